#include <gtest/gtest.h>

#include <functional>

#include "book/book_fixture.h"
#include "book/sketch_faults.h"
#include "book/texwall.h"

namespace zoq::texwall_test {
namespace {
using test::count_containing;
using test::has_run;
using test::joined;
using test::lines;
using test::same_lines;

class WallElement : public test::BookTest {};

TEST_F(WallElement, ConstrainedHiddenColumn) {
  const auto got = book([] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 800}); });
  const auto want = lines({
      "\\begin{picture}(120,120)(0,0)",
      "\\color{black}",
      "\\thicklines",
      "\\color{black}",
      "\\put(   30,   22){\\line(1,0){   42}}",
      "\\put(   72,   22){\\line(0,1){   19}}",
      "\\put(   72,   41){\\line(-1,0){   42}}",
      "\\put(   30,   41){\\line(0,-1){   19}}",
      "\\put(  44,  22){\\line(0,1){ 19}}",
      "\\put(  58,  22){\\line(0,1){ 19}}",
      "\\put(  30,  31){\\line(1,0){ 42}}",
      "\\color{blue}",
      "\\thinlines",
      "\\put(  28,  20){\\line(1,0){ 85}}",
      "\\put(  28,  43){\\line(1,0){ 85}}",
      "\\put(  28,  20){\\line(0,1){ 23}}",
      "\\put( 113,  15){\\line(0,1){ 11}}",
      "\\put( 113,  26){\\line(5,2){ 10}}",
      "\\put( 122,  30){\\line(-5,2){ 18}}",
      "\\put( 104,  38){\\line(5,2){ 10}}",
      "\\put( 113,  42){\\line(0,1){ 11}}",
      "\\color{black}",
      "\\put(  23,  10){\\line(1,0){ 52}}",
      "\\put(  28,  -3){\\line(0,1){ 20}}",
      "\\put(  72,   5){\\line(0,1){ 12}}",
      "\\put(  23,   0){\\line(1,0){ 90}}",
      "\\put( 113,  -3){\\line(0,1){ 15}}",
      "\\put(  49,  12){\\shortstack{ 400}}",
      "\\put(  80,   2){\\shortstack{ 800}}",
      "\\put( 128,  30){\\shortstack{ 200}}",
      "\\end{picture}",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(WallElement, ElementCases) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"shorter hidden column keeps the scale", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 400}); },
       lines({"\\color{black}", "\\put(   51,   22){\\line(1,0){   21}}"})},
      {"shorter hidden column: half its length under the hoop", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 400}); },
       lines({"\\put(  59,  12){\\shortstack{ 200}}", "\\put(  80,   2){\\shortstack{ 400}}"})},
      {"four ties along the hidden column", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 0, 4, 0, 0, 800}); },
       lines({
           "\\put(   30,   41){\\line(0,-1){   19}}",
           "\\put(  30,  25){\\line(1,0){ 42}}",
           "\\put(  30,  29){\\line(1,0){ 42}}",
           "\\put(  30,  33){\\line(1,0){ 42}}",
           "\\put(  30,  37){\\line(1,0){ 42}}",
           "\\color{blue}",
       })},
      {"six ties of a group draw none", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 6, 6, 0, 0, 800}); },
       lines({"\\put(   30,   41){\\line(0,-1){   19}}", "\\color{blue}"})},
      {"a wall of 750 insets the hoop by 3", [] { TEXFSTRIPW({1, 1, 0, 750, 0, 0, 0, 0, 0, 1500}); },
       lines({"\\color{black}", "\\put(    9,   23){\\line(1,0){   64}}"})},
      {"a flange of 900 on a wall of 600 insets it by 3", [] { TEXFSTRIPW({1, 1, 0, 600, 900, 0, 0, 0, 0, 1200}); },
       lines({"\\color{black}", "\\put(   10,   23){\\line(1,0){   63}}"})},
      {"600 and 600 keep the inset of 2", [] { TEXFSTRIPW({1, 1, 0, 600, 600, 0, 0, 0, 0, 1200}); },
       lines({"\\color{black}", "\\put(    9,   22){\\line(1,0){   63}}"})},
      // The flange wall at 122/1400 a unit a millimetre (its height with the sizes under
      // its lower break line held within the picture; 130/1420 drew it 128 high): w 17, f
      // 26, the flange 121 long, drawn 48.4 each side of the web's axis, which rises to
      // y = 62 so that the sizes stand at -10 (ya = 13, the sizes 23 below it).
      {"constrained flange wall: flange and web", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); },
       lines({
           "\\color{black}",
           "\\put(  36,  13){\\line(0,1){ 97}}",
           "\\put(  62,  13){\\line(0,1){ 41}}",
           "\\put(  62,  54){\\line(1,0){ 80}}",
           "\\put(  62,  70){\\line(1,0){ 80}}",
           "\\put(  62,  70){\\line(0,1){ 40}}",
           "\\put( 142,  49){\\line(0,1){  5}}",
       })},
      {"constrained flange wall: hoops and ties", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); },
       lines({
           "\\put(   38,   28){\\line(1,0){   22}}",
           "\\put(   60,   28){\\line(0,1){   68}}",
           "\\put(   60,   96){\\line(-1,0){   22}}",
           "\\put(   38,   96){\\line(0,-1){   68}}",
           "\\put(   38,   56){\\line(1,0){   48}}",
           "\\put(   86,   56){\\line(0,1){   12}}",
           "\\put(   86,   68){\\line(-1,0){   48}}",
           "\\put(   38,   68){\\line(0,-1){   12}}",
           "\\put(  75,  56){\\line(0,1){ 13}}",
           "\\put(  38,  83){\\line(1,0){ 22}}",
           "\\put(  38,  41){\\line(1,0){ 22}}",
           "\\put(  49,  28){\\line(0,1){ 69}}",
           "\\put(  38,  62){\\line(1,0){ 48}}",
           "\\put(  31,  -1){\\line(1,0){ 58}}",
       })},
      {"constrained flange wall: dimensions", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); },
       lines({
           "\\put(  31,  -1){\\line(1,0){ 58}}",
           "\\put(  36,  -7){\\line(0,1){ 10}}",
           "\\put(  62,  -7){\\line(0,1){ 10}}",
           "\\put(  86,  -7){\\line(0,1){ 30}}",
           "\\put(  44, -10){\\shortstack{ 300}}",
           "\\put(  67, -10){\\shortstack{ 300}}",
           "\\put(   3,  54){\\line(1,0){ 10}}",
           "\\put(   3,  70){\\line(1,0){ 10}}",
           "\\put( -11,  83){\\shortstack{ 300}}",
           "\\put( -11,  41){\\shortstack{ 300}}",
           "\\put(   6,  23){\\line(0,1){ 79}}",
           "\\put( -11,  62){\\shortstack{ 200}}",
           "\\put(   3,  28){\\line(1,0){ 10}}",
           "\\put(   3,  96){\\line(1,0){ 10}}",
           "\\end{picture}",
       })},
      {"five ties across the flange wall, symmetric", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 0, 0, 0, 5, 800}); },
       lines({
           "\\put(   38,   68){\\line(0,-1){   12}}",
           "\\put(  38,  62){\\line(1,0){ 48}}",
           "\\put(  38,  67){\\line(1,0){ 48}}",
           "\\put(  38,  57){\\line(1,0){ 48}}",
           "\\put(  38,  64){\\line(1,0){ 48}}",
           "\\put(  38,  60){\\line(1,0){ 48}}",
           "\\put(  31,  -1){\\line(1,0){ 58}}",
       })},
      {"constrained corner wall", [] { TEXFSTRIPW({1, 3, 0, 200, 300, 0, 0, 0, 0, 800}); },
       lines({
           "\\color{black}",
           "\\put(  44,  24){\\line(0,1){ 58}}",
           "\\put(  75,  45){\\line(0,1){ 37}}",
           "\\put(  75,  45){\\line(1,0){ 89}}",
           "\\put(  44,  24){\\line(1,0){120}}",
           "\\put( 164,  19){\\line(0,1){  7}}",
       })},
      {"constructional hidden column: region of 400 whatever lc", [] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 1234}); },
       lines({
           "\\color{black}",
           "\\color{blue}",
           "\\put(   28,   45){\\line(1,0){   42}}",
           "\\put(   70,   45){\\line(0,1){   30}}",
           "\\put(   70,   75){\\line(-1,0){   42}}",
           "\\put(   28,   75){\\line(0,-1){   30}}",
           "\\put(  28,  72){\\line(1,0){ 42}}",
       })},
      {"constructional hidden column: dimensions", [] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 1234}); },
       lines({
           "\\put(  23,  35){\\line(1,0){ 52}}",
           "\\put(  28,  30){\\line(0,1){ 12}}",
           "\\put(  70,  30){\\line(0,1){ 12}}",
           "\\put(  44,  25){\\shortstack{ 400}}",
           "\\put(  20,  40){\\line(0,1){ 46}}",
       })},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
  EXPECT_EQ(book([] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 1234}); }),
            book([] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800}); }));
}

TEST_F(WallElement, ConstructionalCornerWallShowsOneRegionLength) {
  // The concrete-code rule: the calculation takes the length from the flange thickness
  // (200 here) for both arms, and the picture draws and labels that region: hatch lines
  // across the arm above the web, through to the region's end below it.
  const auto got = book([] { TEXFSTRIPW({2, 3, 0, 180, 250, 0, 0, 0, 0, 800}); });
  EXPECT_TRUE(has_run(got, lines({
                               "\\color{blue}",
                               "\\put(  93,  35){\\line(0,1){ 20}}",
                               "\\put(  44,  77){\\line(1,0){ 27}}",
                               "\\put(  44,  73){\\line(1,0){ 27}}",
                               "\\put(  44,  69){\\line(1,0){ 27}}",
                               "\\put(  44,  65){\\line(1,0){ 27}}",
                               "\\put(  44,  61){\\line(1,0){ 27}}",
                               "\\put(  44,  57){\\line(1,0){ 27}}",
                               "\\put(  44,  53){\\line(1,0){ 49}}",
                               "\\put(  44,  49){\\line(1,0){ 49}}",
                               "\\put(  44,  45){\\line(1,0){ 49}}",
                               "\\put(  44,  41){\\line(1,0){ 49}}",
                               "\\put(  44,  37){\\line(1,0){ 49}}",
                               "\\color{black}",
                           })))
      << joined(got);
  EXPECT_TRUE(has_run(got, lines({"\\put(  54,  18){\\shortstack{ 250}}", "\\put(  75,  18){\\shortstack{ 200}}"})))
      << joined(got);
  EXPECT_TRUE(has_run(got, lines({"\\put(  17,  45){\\shortstack{ 180}}", "\\put(  17,  61){\\shortstack{ 200}}"})))
      << joined(got);
  // The tall-building rule: 300 for both arms.
  const auto tall = book([] { TEXFSTRIPW({2, 3, 1, 200, 200, 0, 0, 0, 0, 800}); });
  EXPECT_EQ(count_containing(tall, "\\shortstack{ 300}"), 2);
}

// At 122/1400 a unit a millimetre, as the constrained flange wall: the region 52 x 16
// about the web's axis, which rises from 60 to 61 so that the sizes under the lower break
// line (its ya at 12) stand at -10, 22 below it.
TEST_F(WallElement, ConstructionalFlangeWall) {
  const auto got = book([] { TEXFSTRIPW({2, 2, 1, 200, 300, 0, 0, 0, 0, 800}); });
  EXPECT_TRUE(has_run(got, lines({
                               "\\thicklines",
                               "\\color{blue}",
                               "\\put(   36,   53){\\line(1,0){   52}}",
                               "\\put(   88,   53){\\line(0,1){   16}}",
                               "\\put(   88,   69){\\line(-1,0){   52}}",
                               "\\put(   36,   69){\\line(0,-1){   16}}",
                               "\\put(  36,  67){\\line(1,0){ 52}}",
                           })))
      << joined(got);
  EXPECT_TRUE(has_run(got, lines({"\\put(  44, -10){\\shortstack{ 300}}", "\\put(  70, -10){\\shortstack{ 300}}"})))
      << joined(got);
}

TEST_F(WallElement, OtherTypesDrawOnlyTheFrame) {
  const auto frame = lines({
      "\\begin{picture}(120,120)(0,0)",
      "\\color{black}",
      "\\thicklines",
      "\\color{black}",
      "\\end{picture}",
  });
  EXPECT_TRUE(same_lines(joined(frame), joined(book([] { TEXFSTRIPW({3, 1, 0, 200, 0, 0, 0, 0, 0, 800}); }))));
  EXPECT_TRUE(same_lines(joined(frame), joined(book([] { TEXFSTRIPW({1, 4, 0, 200, 0, 0, 0, 0, 0, 800}); }))));
}

TEST_F(WallElement, SecondPictureKeepsNothingFromTheFirst) {
  const auto first = book([] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); });
  const auto second = book([] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800}); });
  auto both = first;
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(book([] {
              TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800});
              TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800});
            }),
            both);
}

// A wall of 1000 mm drew its corner wall's web from y = -22 and the sizes under it at -42,
// on the heading that follows the picture; its hidden column rose to 139, past the
// heading above; the flange wall's sizes stood on the zigzag of its lower break line at
// y = -18 whatever the wall. Worked, the corner wall of 1000 on a flange of 200: at
// 130/1920 (w 67, f 13, the element 67), its web's foot at 18, not 45 - 67; the
// dimension line at 8 from x0 - 5 = 21, its ticks at 26, 39 and 106 from 3; " 200",
// wider than the 13 of its span, beside it on the left (its digits from 8 to 23.75, the
// tick at 26), "1000" centred on the element's 67. Over every element and shape, walls
// and flanges of 120 to 2000 mm: the picture from 10 units under its foot to its top
// (its right side may run on), no size on an edge, a break line or another size, no line
// of negative length.
TEST_F(WallElement, ElementsKeepWithinTheirBoxAtAnyThickness) {
  const auto corner = book([] { TEXFSTRIPW({1, 3, 0, 1000, 200, 0, 0, 0, 0, 600}); });
  EXPECT_TRUE(has_run(corner, lines({"\\thinlines", "\\put(  21,   8){\\line(1,0){ 90}}", "\\put(  26,   3){\\line(0,1){ 10}}",
                                     "\\put(  39,   3){\\line(0,1){ 10}}", "\\put( 106,   3){\\line(0,1){ 10}}",
                                     "\\put(   8,  -2){\\shortstack{ 200}}", "\\put(  67,  -2){\\shortstack{1000}}"})))
      << joined(corner);
  for (int type : {1, 2}) {
    for (int shape : {1, 2, 3}) {
      for (int code : {0, 1}) {
        for (int bw : {120, 200, 1000, 2000}) {
          for (int bf : {150, 250, 1000}) {
            const StripSection e{type, shape, code, bw, bf, 2, 2, 2, 2, std::max(2 * bw, 600)};
            const auto got = book([&] { TEXFSTRIPW(e); });
            const auto faults = test::book_picture::sketch_faults(joined(got), {-40, -10, 250, 121});
            EXPECT_TRUE(faults.empty()) << type << "," << shape << "," << code << ": wall " << bw << ", flange " << bf
                                        << ":\n" << joined(faults) << joined(got);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zoq::texwall_test
