/*
 * Checks the LaTeX picture code that TEXFLOCC and TEXFIGLOC write for loaded areas, anchorage
 * plates, ducts and reinforcement meshes. Each test wraps a call in a lambda, hands it to book,
 * gets the written lines back as strings, and compares the whole listing or an excerpt of it with
 * the expected text. The expected places follow from the millimetre input, usually at a tenth of a
 * unit per millimetre about the centre (50,50), so a change of scale, rounding or drawing order
 * shows up as changed text. Two tests sweep extreme sizes, and there the checks are rules on the
 * drawing, such as staying in a frame or keeping labels clear, next to a few exact lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "book/book_fixture.h"
#include "book/sketch_faults.h"
#include "book/texlocal.h"

namespace zoq::texlocal_test {
namespace {
using test::count_containing;
using test::has_run;
using test::joined;
using test::lines;
using test::same_lines;

// Adds nothing to the shared fixture; it only gives the tests below one suite name.
class LocalCompression : public test::BookTest {};

// ---------------------------------------------------------------- TEXFLOCC

TEST_F(LocalCompression, SquareAreaWithFourByFourMesh) {
  const auto got = book([] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, 4, 150, 4}); });
  // At a tenth of a unit per millimetre the 200 mm loaded area is 20 units wide, so it runs from
  // 40 to 60. With 200 mm free on either side the dashed area and the member both span 20 to 80.
  // The 150 mm mesh starts at 50 - 7.5 = 42.5, printed as 43, and its bars stand at 45, 48.33,
  // 51.67 and 55, printed as 45, 48, 52 and 55. Number widths matter too: rectangles pad to five
  // characters and bars to three, which later tests use to tell them apart.
  const auto want = lines({
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\color{blue}",
      "\\put(   40,   40){\\line(1,0){   20}}",
      "\\put(   60,   40){\\line(0,1){   20}}",
      "\\put(   60,   60){\\line(-1,0){   20}}",
      "\\put(   40,   60){\\line(0,-1){   20}}",
      "\\color{black}",
      "\\multiput( 20, 20)(3,0){ 20}{\\line(1,0){2}}",
      "\\multiput( 20, 80)(3,0){ 20}{\\line(1,0){2}}",
      "\\multiput( 20, 20)(0,3){ 20}{\\line(0,1){2}}",
      "\\multiput( 80, 20)(0,3){ 20}{\\line(0,1){2}}",
      "\\put(   20,   20){\\line(1,0){   60}}",
      "\\put(   80,   20){\\line(0,1){   60}}",
      "\\put(   80,   80){\\line(-1,0){   60}}",
      "\\put(   20,   80){\\line(0,-1){   60}}",
      "\\put( 43, 45){\\line(1,0){ 15}}",
      "\\put( 43, 48){\\line(1,0){ 15}}",
      "\\put( 43, 52){\\line(1,0){ 15}}",
      "\\put( 43, 55){\\line(1,0){ 15}}",
      "\\put( 45, 43){\\line(0,1){ 15}}",
      "\\put( 48, 43){\\line(0,1){ 15}}",
      "\\put( 52, 43){\\line(0,1){ 15}}",
      "\\put( 55, 43){\\line(0,1){ 15}}",
      "\\put(42,-3){\\shortstack{ 200}}",
      "\\put(105,46){\\shortstack{ 200}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

// Each case names one branch of the drawing and gives an excerpt that only has to occur in the
// output, so lines outside the excerpt may change without failing it.
TEST_F(LocalCompression, LoadedAreaCases) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> run;
  };
  // The first two cases make the same call and differ only in the part they look at. The next two
  // sit on either side of the scale limit: 400 + 200 + 200 = 800 mm still draws the 400 mm area 40
  // units wide, while 401 + 200 + 200 = 801 mm changes the scale and draws 401 mm as 48 units. In
  // the last case the zero distance above also stops the dashed area from growing downward, so it
  // keeps the loaded area's 40 to 60 in height, although the member still reaches down to 20.
  const Case cases[] = {
      {"large member rescaled: areas", [] { TEXFLOCC({400, 300, 300, 200, 200, 300}, {350, 5, 250, 4}); },
       lines({
           "\\put(   31,   36){\\line(1,0){   38}}",
           "\\put(   69,   36){\\line(0,1){   28}}",
           "\\put(   69,   64){\\line(-1,0){   38}}",
           "\\put(   31,   64){\\line(0,-1){   28}}",
           "\\color{black}",
           "\\multiput(  1, 16)(3,0){ 32}{\\line(1,0){2}}",
           "\\multiput(  1, 84)(3,0){ 32}{\\line(1,0){2}}",
           "\\multiput(  1, 16)(0,3){ 22}{\\line(0,1){2}}",
           "\\multiput( 99, 16)(0,3){ 22}{\\line(0,1){2}}",
           "\\put(    2,   17){\\line(1,0){   96}}",
           "\\put(   98,   17){\\line(0,1){   66}}",
       })},
      {"large member rescaled: mesh", [] { TEXFLOCC({400, 300, 300, 200, 200, 300}, {350, 5, 250, 4}); },
       lines({
           "\\put( 33, 40){\\line(1,0){ 34}}",
           "\\put( 33, 47){\\line(1,0){ 34}}",
           "\\put( 33, 53){\\line(1,0){ 34}}",
           "\\put( 33, 60){\\line(1,0){ 34}}",
           "\\put( 35, 38){\\line(0,1){ 24}}",
           "\\put( 43, 38){\\line(0,1){ 24}}",
           "\\put( 50, 38){\\line(0,1){ 24}}",
           "\\put( 57, 38){\\line(0,1){ 24}}",
           "\\put( 65, 38){\\line(0,1){ 24}}",
           "\\put(42,-3){\\shortstack{ 400}}",
           "\\put(105,46){\\shortstack{ 300}}",
       })},
      {"800 mm keeps the tenth", [] { TEXFLOCC({400, 200, 200, 100, 100, 200}, {150, 4, 150, 4}); },
       lines({"\\color{blue}", "\\put(   30,   40){\\line(1,0){   40}}"})},
      {"801 mm rescales", [] { TEXFLOCC({401, 200, 200, 100, 100, 200}, {150, 4, 150, 4}); },
       lines({"\\color{blue}", "\\put(   26,   38){\\line(1,0){   48}}"})},
      {"no distance above: no extension up or down", [] { TEXFLOCC({200, 200, 200, 0, 200, 200}, {150, 4, 150, 4}); },
       lines({
           "\\multiput( 20, 40)(3,0){ 20}{\\line(1,0){2}}",
           "\\multiput( 20, 60)(3,0){ 20}{\\line(1,0){2}}",
           "\\multiput( 20, 40)(0,3){  6}{\\line(0,1){2}}",
           "\\multiput( 80, 40)(0,3){  6}{\\line(0,1){2}}",
           "\\put(   20,   20){\\line(1,0){   60}}",
           "\\put(   80,   20){\\line(0,1){   40}}",
       })},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
}

// The two bar counts are judged together, not one by one: {3, 0} suppresses the areas as well as
// the bars, while {0, 0} suppresses the bars alone. Treating every count below one alike would
// break one half of this test.
TEST_F(LocalCompression, MeshCounts) {
  // A pair that is not both positive draws only the frame and the labels...
  for (auto counts : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 4}, std::pair{4, -2}}) {
    const auto got = book([&] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, counts.first, 150, counts.second}); });
    // Both colour commands are still written with nothing between them, and the two size labels
    // stay, so the picture environment is opened and closed as usual.
    EXPECT_TRUE(same_lines(joined(lines({
                               "\\begin{picture}(120,120)(-10,-10)",
                               "\\thicklines",
                               "\\color{blue}",
                               "\\color{black}",
                               "\\put(42,-3){\\shortstack{ 200}}",
                               "\\put(105,46){\\shortstack{ 200}}",
                               "\\end{picture}",
                               "\\ \\\\[9pt]",
                           })),
                           joined(got)))
        << counts.first << ", " << counts.second;
  }
  // ...no mesh at all (both 0) draws the loaded area, Ab and the member without bars.
  const auto no_mesh = book([] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, 0, 150, 0}); });
  const auto with_mesh = book([] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, 4, 150, 4}); });
  // The first 16 lines of the full drawing are the three opening commands, four sides of the
  // loaded area, the change to black, four dashed sides and four sides of the member. The last 4
  // are two labels and the closing lines. What is left out between them is the eight bars, so a
  // line added before or after the mesh means adjusting these numbers.
  std::vector<std::string> without_bars(with_mesh.begin(), with_mesh.begin() + 16);
  without_bars.insert(without_bars.end(), with_mesh.end() - 4, with_mesh.end());
  EXPECT_TRUE(same_lines(joined(without_bars), joined(no_mesh)));
}

TEST_F(LocalCompression, SingleBarOfAFamilyStandsAtTheFirstPlace) {
  // One level bar: the spacing (l - 5)/(n - 1) has no value and is not used.
  const auto one_level = book([] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, 4, 150, 1}); });
  // The pattern needs a length padded to three characters, so the rectangles' sides, padded to
  // five, are not counted, and neither are the dashed sides, whose \line does not follow a closing
  // parenthesis.
  EXPECT_EQ(count_containing(one_level, "){\\line(1,0){ 15}}"), 1);
  EXPECT_TRUE(has_run(one_level, lines({"\\put( 43, 45){\\line(1,0){ 15}}", "\\put( 45, 43){\\line(0,1){ 15}}"})))
      << joined(one_level);
  const auto one_upright = book([] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, 1, 150, 4}); });
  EXPECT_EQ(count_containing(one_upright, "){\\line(0,1){ 15}}"), 1);
  // Level bars are written before upright ones, so the last level bar at 55 is followed by the
  // single upright at 45, the place the first of four would take.
  EXPECT_TRUE(has_run(one_upright, lines({"\\put( 43, 55){\\line(1,0){ 15}}", "\\put( 45, 43){\\line(0,1){ 15}}"})))
      << joined(one_upright);
  // An asterisk in the output stands for a number that did not fit its field, which is how an
  // unusable spacing would show.
  for (const auto& l : one_level) EXPECT_EQ(l.find('*'), std::string::npos) << l;
}

// The start and the end of each drawn line of a picture, as "\put(x,y){\line(dx,dy){len}}"
// (a "\multiput" gives its start only).
std::vector<std::pair<int, int>> drawn_points(const std::vector<std::string>& book) {
  // The search also finds the "put(" inside "\multiput(". The part with direction and length is
  // optional, so a size label still yields its place, and only an unsigned length is accepted. The
  // pattern is static so that it is compiled once for all calls.
  static const std::regex put(R"(put\(\s*(-?\d+),\s*(-?\d+)\)(?:\{\\line\((-?\d),(-?\d)\)\{\s*(\d+)\}\})?)");
  std::vector<std::pair<int, int>> points;
  for (const auto& l : book) {
    std::smatch m;
    // Lines without a place, such as colour and line-width commands, add no point.
    if (!std::regex_search(l, m, put)) continue;
    const int x = std::stoi(m[1]);
    const int y = std::stoi(m[2]);
    points.emplace_back(x, y);
    if (m[5].matched && l.find("multiput") == std::string::npos) {
      const int len = std::stoi(m[5]);
      // The direction is a unit step along one axis here, so the end is the start plus direction
      // times length: "\put(   80,   80){\line(-1,0){   60}}" gives (80,80) and (20,80).
      points.emplace_back(x + std::stoi(m[3]) * len, y + std::stoi(m[4]) * len);
    }
  }
  return points;
}

TEST_F(LocalCompression, MeshLargerThanThePictureSetsTheScale) {
  // Meshes far larger than the member: at the member's scale their places ran to
  // asterisks; now the whole drawing, mesh and member, stays in the 120-unit frame.
  struct Case {
    int ib, ih, jl, ju, jd, jr, l1, n1, l2, n2;
  };
  // The second case is 400 + 200 + 200 = 800 mm wide and 200 + 300 + 300 = 800 mm high, so only
  // its mesh can force a smaller scale. The third has a large extent in one direction only, which
  // must be enough to shrink both.
  const Case cases[] = {
      {50, 50, 0, 0, 0, 0, 9999, 99, 9999, 99},         // the largest mesh on the smallest area
      {400, 200, 200, 300, 300, 200, 2990, 4, 9999, 99},  // a member of 800 mm, the old scale's last
      {280, 280, 0, 0, 0, 0, 3000, 99, 400, 2},          // one side alone too large
  };
  for (const Case& c : cases) {
    const auto got = book([&] { TEXFLOCC({c.ib, c.ih, c.jl, c.ju, c.jd, c.jr}, {c.l1, c.n1, c.l2, c.n2}); });
    const std::string text = joined(got);
    EXPECT_EQ(text.find('*'), std::string::npos) << text;
    // Each rectangle has one side drawn with (1,0), its lower one, because the upper side is drawn
    // backwards with (-1,0). Two rectangles therefore add two to the count, and in the next check
    // their right-hand sides do the same for (0,1).
    EXPECT_EQ(count_containing(got, "){\\line(1,0){") - 2, c.n2) << text;  // two rectangles besides the bars
    EXPECT_EQ(count_containing(got, "){\\line(0,1){") - 2, c.n1) << text;
    for (const auto& [x, y] : drawn_points(got)) {
      // The limits are those of the picture's own frame: it is 120 units each way with its corner
      // at -10, so it ends at 110.
      EXPECT_TRUE(x >= -10 && x <= 110 && y >= -10 && y <= 110) << x << ", " << y << "\n" << text;
    }
  }
  // The mesh sets the scale as a member of its size would: 100/(9999 + 20) puts the
  // 9999 mm mesh 99 units wide from x 1, and the 50 mm loaded area truncates to nothing.
  const auto got = book([] { TEXFLOCC({50, 50, 0, 0, 0, 0}, {9999, 99, 9999, 99}); });
  EXPECT_TRUE(has_run(got, lines({"\\color{blue}", "\\put(   50,   50){\\line(1,0){    0}}"}))) << joined(got);
  // The 99 bars share 99 - 5 = 94 units in 98 steps, about 0.96 each, so the first two land at 3
  // and 3.96 and print as 3 and 4.
  EXPECT_TRUE(has_run(got, lines({"\\put(  1,  3){\\line(1,0){ 99}}", "\\put(  1,  4){\\line(1,0){ 99}}"})))
      << joined(got);
  // A mesh that fits the frame at the member's scale keeps it: 1190 mm at a tenth of a
  // unit per millimetre reaches from x -9 to 110, the member still 60 units wide.
  const auto within = book([] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {1190, 2, 1190, 2}); });
  EXPECT_TRUE(has_run(within, lines({
                                  "\\put(   20,   20){\\line(1,0){   60}}",
                                  "\\put(   80,   20){\\line(0,1){   60}}",
                                  "\\put(   80,   80){\\line(-1,0){   60}}",
                                  "\\put(   20,   80){\\line(0,-1){   60}}",
                                  "\\put( -9, -6){\\line(1,0){119}}",
                              })))
      << joined(within);
}

// ---------------------------------------------------------------- TEXFIGLOC

TEST_F(LocalCompression, AnchoragePlateWithDuctAndMesh) {
  const auto got = book([] { TEXFIGLOC({711, 300, 200, 500, 1, 50, {400, 5, 450, 6}}); });
  // The 300 x 500 mm base area becomes 30 x 50 units, the 200 mm high plate lies across it from 40
  // to 60, and the 50 mm duct is a circle of 5. Level bars are (45 - 5)/5 = 8 units apart from 30.
  // Upright bars are (40 - 5)/4 = 8.75 apart from 32.5, and their fractions are dropped, so 58.75
  // prints as 58. The height's dimension starts at 73, three units right of the mesh's edge at 70.
  const auto want = lines({
      "\\begin{picture}(100,100)(0,0)",
      "\\thicklines",
      "\\color{black}",
      "\\put(   35,   25){\\line(1,0){   30}}",
      "\\put(   65,   25){\\line(0,1){   50}}",
      "\\put(   65,   75){\\line(-1,0){   30}}",
      "\\put(   35,   75){\\line(0,-1){   50}}",
      "\\put(   35,   40){\\line(1,0){   30}}",
      "\\put(   65,   40){\\line(0,1){   20}}",
      "\\put(   65,   60){\\line(-1,0){   30}}",
      "\\put(   35,   60){\\line(0,-1){   20}}",
      "\\put( 50, 50){\\circle{  5}}",
      "\\put(   30,   30){\\line(1,0){   40}}",
      "\\put(   30,   38){\\line(1,0){   40}}",
      "\\put(   30,   46){\\line(1,0){   40}}",
      "\\put(   30,   54){\\line(1,0){   40}}",
      "\\put(   30,   62){\\line(1,0){   40}}",
      "\\put(   30,   70){\\line(1,0){   40}}",
      "\\put(   32,   28){\\line(0,1){   45}}",
      "\\put(   41,   28){\\line(0,1){   45}}",
      "\\put(   50,   28){\\line(0,1){   45}}",
      "\\put(   58,   28){\\line(0,1){   45}}",
      "\\put(   67,   28){\\line(0,1){   45}}",
      "\\put( 43, 10){\\shortstack{ 300}}",
      "\\thinlines",
      "\\put(  35,  15){\\line(0,1){ 15}}",
      "\\put(  65,  15){\\line(0,1){ 15}}",
      "\\put(  30,  22){\\line(1,0){ 40}}",
      "\\put(  73,  60){\\line(1,0){ 30}}",
      "\\put(  73,  40){\\line(1,0){ 30}}",
      "\\put(  97,  35){\\line(0,1){ 30}}",
      "\\put( 73, 48){\\shortstack{ 200}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(LocalCompression, AnchorageCases) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> run;
  };
  // In the first case the step is (47 - 5)/5 = 8.4 from 29, which gives 71 for the sixth bar on
  // paper. The computed value falls just short and is cut to 70, so reordering that arithmetic can
  // change the text. The module number selects what is drawn: 712 puts circular plates before the
  // base area and the ducts after it, 1501 has ducts without circular plates, and 999 goes from
  // the colour straight to the mesh.
  const Case cases[] = {
      {"the sixth of six bars lies at 70, not 71", [] { TEXFIGLOC({711, 300, 200, 500, 1, 50, {400, 5, 470, 6}}); },
       lines({
           "\\put(   30,   29){\\line(1,0){   40}}",
           "\\put(   30,   37){\\line(1,0){   40}}",
           "\\put(   30,   45){\\line(1,0){   40}}",
           "\\put(   30,   54){\\line(1,0){   40}}",
           "\\put(   30,   62){\\line(1,0){   40}}",
           "\\put(   30,   70){\\line(1,0){   40}}",
       })},
      {"two circular plates with their ducts", [] { TEXFIGLOC({712, 300, 200, 500, 2, 50, {400, 5, 450, 6}}); },
       lines({
           "\\color{black}",
           "\\put( 38, 50){\\circle{ 20}}",
           "\\put( 62, 50){\\circle{ 20}}",
           "\\put(   35,   25){\\line(1,0){   30}}",
           "\\put(   65,   25){\\line(0,1){   50}}",
           "\\put(   65,   75){\\line(-1,0){   30}}",
           "\\put(   35,   75){\\line(0,-1){   50}}",
           "\\put( 38, 50){\\circle{  5}}",
           "\\put( 62, 50){\\circle{  5}}",
           "\\put(   30,   30){\\line(1,0){   40}}",
       })},
      {"two ducts in a rectangular plate", [] { TEXFIGLOC({1501, 300, 500, 500, 2, 50, {0, 0, 0, 0}}); },
       lines({
           "\\put(   35,   75){\\line(0,-1){   50}}",
           "\\put( 43, 50){\\circle{  5}}",
           "\\put( 57, 50){\\circle{  5}}",
           "\\put( 43, 10){\\shortstack{ 300}}",
       })},
      {"another module: only the mesh, labels and dimensions",
       [] { TEXFIGLOC({999, 300, 200, 500, 1, 50, {400, 5, 450, 6}}); },
       lines({"\\color{black}", "\\put(   30,   30){\\line(1,0){   40}}"})},
      {"a single level bar stands at the first place", [] { TEXFIGLOC({711, 300, 200, 500, 1, 50, {400, 5, 450, 1}}); },
       lines({"\\put( 50, 50){\\circle{  5}}", "\\put(   30,   30){\\line(1,0){   40}}", "\\put(   32,   28){\\line(0,1){   45}}"})},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
  const auto one_upright = book([] { TEXFIGLOC({711, 300, 200, 500, 1, 50, {400, 1, 450, 6}}); });
  // The mesh is 45 units high while the base area is 50 and the plate 20, so a five-character
  // length of 45 identifies upright mesh bars alone.
  EXPECT_EQ(count_containing(one_upright, "){\\line(0,1){   45}}"), 1);
  EXPECT_TRUE(has_run(one_upright, lines({"\\put(   30,   70){\\line(1,0){   40}}", "\\put(   32,   28){\\line(0,1){   45}}"})))
      << joined(one_upright);
}

// 712's two plates of 400 on a base area 200 wide (golden 712-two-plates) reach 78 units
// right, past the height's dimension that stood 8 right of the base area at 68: " 400"
// lay on the right plate, its extension lines across it. The dimension stands 3 units
// beyond the plate: its size from 81. Over plates, base areas and meshes wider and
// narrower than each other: no size on a plate, an edge or another size.
TEST_F(LocalCompression, ZoneSizesStandBeyondThePlatesAndTheMesh) {
  // The plate's size is read at 50 - 20 = 30 and 50 + 20 = 70, and the dimension line overshoots
  // both by 5 units, from 25 to 75.
  const auto two = book([] { TEXFIGLOC({712, 200, 400, 500, 2, 50, {300, 5, 250, 5}}); });
  EXPECT_TRUE(has_run(two, lines({"\\put(  81,  70){\\line(1,0){ 30}}", "\\put(  81,  30){\\line(1,0){ 30}}",
                                  "\\put( 105,  25){\\line(0,1){ 50}}", "\\put( 81, 48){\\shortstack{ 400}}"})))
      << joined(two);
  for (int module : {711, 712}) {
    for (int ducts : {1, 2}) {
      for (int b : {200, 600}) {
        for (int h1 : {150, 400, 900}) {
          for (int mesh : {0, 150, 800}) {
            const auto got = book([&] {
              // The base area's height is taken 100 mm above the larger of width and plate height,
              // so a plate is never higher than the area it stands on. A mesh of 0 also gets bar
              // counts of 0, which covers the drawing without a mesh.
              TEXFIGLOC({module, b, h1, std::max(b, h1) + 100, ducts, 50, {mesh, mesh > 0 ? 5 : 0, mesh, mesh > 0 ? 5 : 0}});
            });
            // The allowed box reaches to 140 on the right, past the picture's declared width of
            // 100, because the dimension moves outward with the plates: the lines starting at 81
            // above already end at 111.
            const auto faults = test::book_picture::sketch_faults(joined(got), {-10, -10, 140, 110});
            EXPECT_TRUE(faults.empty()) << module << ": " << ducts << " x " << b << " x " << h1 << ", mesh " << mesh
                                        << ":\n" << joined(faults) << joined(got);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zoq::texlocal_test
