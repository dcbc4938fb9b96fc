#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "book/book_fixture.h"
#include "book/sketch_faults.h"
#include "book/texmembers.h"

namespace zoq::texmembers_test {
namespace {
using test::count_containing;
using test::has_run;
using test::joined;
using test::lines;
using test::same_lines;

class Members : public test::BookTest {};

// ---------------------------------------------------------------- TEXFIGPL

TEST_F(Members, SlabPanelWithFourContinuousEdges) {
  const auto got = book([] { TEXFIGPL(4000, 6000, 2, 2, 2, 2); });
  const auto want = lines({
      "\\begin{picture}(120,120)(0,0)",
      "\\thicklines",
      "\\put(   19,    3){\\line(1,0){   62}}",
      "\\put(   81,    3){\\line(0,1){   94}}",
      "\\put(   81,   97){\\line(-1,0){   62}}",
      "\\put(   19,   97){\\line(0,-1){   94}}",
      "\\thinlines",
      "\\put(  19, 102){\\line(0,1){ 10}}",
      "\\put(  81, 102){\\line(0,1){ 10}}",
      "\\put(  14, 105){\\line(1,0){ 73}}",
      "\\put( 45,108){\\shortstack{4000}}",
      "\\put(  89,  97){\\line(1,0){ 30}}",
      "\\put(  89,   3){\\line(1,0){ 30}}",
      "\\put( 113,  -2){\\line(0,1){105}}",
      "\\put( 89, 48){\\shortstack{6000}}",
      "\\thicklines",
      "\\put(50,50){\\vector(0,1){15}}",
      "\\put(50,60){\\vector(0,1){10}}",
      "\\put(50,50){\\vector(1,0){15}}",
      "\\put(55,50){\\vector(1,0){15}}",
      "\\put( 55, 38){\\shortstack{My}}",
      "\\put( 33, 58){\\shortstack{Mx}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(Members, SlabPanelEdgeMarksAndScale) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"left edge simply supported", [] { TEXFIGPL(4000, 6000, 0, 2, 2, 2); },
       lines({"\\thicklines", "\\multiput(  23,   3)(0,5){  19}{\\line(0,1){3}}", "\\put(50,50){\\vector(0,1){15}}"})},
      {"left edge fixed", [] { TEXFIGPL(4000, 6000, 1, 2, 2, 2); },
       lines({"\\thicklines", "\\multiput(  15,   3)(0,5){  20}{\\line(1,0){3}}", "\\put(50,50){\\vector(0,1){15}}"})},
      {"edges in the order left, top, right, bottom", [] { TEXFIGPL(4000, 6000, 0, 1, 0, 1); },
       lines({
           "\\thicklines",
           "\\multiput(  23,   3)(0,5){  19}{\\line(0,1){3}}",
           "\\multiput(  19,  97)(5,0){  13}{\\line(0,1){3}}",
           "\\multiput(  77,   3)(0,5){  19}{\\line(0,1){3}}",
           "\\multiput(  19,  -1)(5,0){  13}{\\line(0,1){3}}",
           "\\put(50,50){\\vector(0,1){15}}",
       })},
      {"top and bottom simply supported, left and right fixed", [] { TEXFIGPL(4000, 6000, 1, 0, 1, 0); },
       lines({
           "\\thicklines",
           "\\multiput(  15,   3)(0,5){  20}{\\line(1,0){3}}",
           "\\multiput(  19,  93)(5,0){  12}{\\line(1,0){3}}",
           "\\multiput(  81,   3)(0,5){  20}{\\line(1,0){3}}",
           "\\multiput(  19,   7)(5,0){  12}{\\line(1,0){3}}",
           "\\put(50,50){\\vector(0,1){15}}",
       })},
      {"spans up to 800 mm at a tenth", [] { TEXFIGPL(600, 800, 1, 1, 1, 1); },
       lines({"\\thicklines", "\\put(   20,   10){\\line(1,0){   60}}", "\\put(   80,   10){\\line(0,1){   80}}"})},
      {"801 mm switches to the second rule", [] { TEXFIGPL(600, 801, 1, 1, 1, 1); },
       lines({"\\thicklines", "\\put(   23,   14){\\line(1,0){   54}}", "\\put(   77,   14){\\line(0,1){   72}}"})},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
}

// ---------------------------------------------------------------- TEXFIGDB

TEST_F(Members, DeepMemberOnTwoSupports) {
  const auto want = lines({
      "\\begin{picture}(100,100)(0,0)",
      "\\put(  10,  85){\\line(1,0){ 80}}",
      "\\put(  90,  85){\\line(0,-1){ 75}}",
      "\\put(  90,  10){\\line(-1,0){ 10}}",
      "\\put(  80,  10){\\line(0,1){ 10}}",
      "\\put(  80,  20){\\line(-1,0){ 60}}",
      "\\put(  20,  20){\\line(0,-1){ 10}}",
      "\\put(  20,  10){\\line(-1,0){ 10}}",
      "\\put(  10,  10){\\line(0, 1){ 75}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(book([] { TEXFIGDB(); }))));
}

// ---------------------------------------------------------------- TEXFIGBHOLC

TEST_F(Members, FlangedBeamWithCircularOpening) {
  const auto got = book([] { TEXFIGBHOLC(200, 600, 200, 100, 500, 50); });
  const std::vector<std::vector<std::string>> runs = {
      lines({
          "\\begin{picture}(200,120)(0,0)",
          "\\thicklines",
          "\\color{blue}",
          "\\put(55,  46){\\circle{ 16}}",
          "\\put( 130,  75){\\line(1,0){ 41}}",
          "\\put( 170,  75){\\line(0,-1){  8}}",
          "\\put( 170,  67){\\line(-1,0){ 12}}",
          "\\put( 158,  67){\\line(0,-1){ 42}}",
          "\\put( 158,  25){\\line(-1,0){ 16}}",
          "\\put( 142,  25){\\line(0, 1){ 42}}",
          "\\put( 142,  67){\\line(-1,0){ 12}}",
          "\\put( 130,  67){\\line(0, 1){  8}}",
          "\\put(142, 38){\\line(1,0){ 16}}",
          "\\put(142, 54){\\line(1,0){ 16}}",
          "\\put(  10,  75){\\line(1,0){ 90}}",
          "\\put(  10,  25){\\line(1,0){ 90}}",
          "\\thinlines",
      }),
      lines({
          "\\color{black}",
          "\\put( 125,  92){\\line(1,0){ 51}}",
          "\\put( 130,  87){\\line(0,1){ 12}}",
          "\\put( 170,  87){\\line(0, 1){ 12}}",
          "\\put( 143, 94){\\shortstack{ 500}}",
          "\\put( 115,  75){\\line(1,0){  8}}",
          "\\put( 115,  67){\\line(1,0){  8}}",
          "\\put( 117,  64){\\line(0,1){ 14}}",
          "\\put( 104, 77){\\shortstack{ 100}}",
          "\\multiput(  6, 50)(3,0){ 60}{\\line(1,0){2}}",
          "\\multiput( 10, 46)(3,0){ 56}{\\line(1,0){2}}",
          "\\put( 117,  43){\\line(0,1){ 10}}",
          "\\put( 120, 52){\\shortstack{  50}}",
          "\\put( 137,   8){\\line(1,0){ 26}}",
          "\\put( 142,   2){\\line(0,1){ 11}}",
          "\\put( 158,   2){\\line(0,1){ 11}}",
          "\\put( 143, -3){\\shortstack{ 200}}",
      }),
      lines({
          "\\put( 198, 44){\\shortstack{ 200}}",
          "\\put( 198, 62){\\shortstack{ 250}}",
          "\\put( 198, 31){\\shortstack{ 150}}",
      }),
      lines({
          "\\put(   1,  75){\\line(1,0){  8}}",
          "\\put(   1,  25){\\line(1,0){  8}}",
          "\\put(   5,  22){\\line(0,1){ 56}}",
          "\\put( -12, 47){\\shortstack{ 600}}",
          "\\color{red}",
          "\\thicklines",
          "\\put(  144,   56){\\line(1,0){   12}}",
      }),
      lines({
          "\\put(  53,  29){\\line(1,1){ 42}}",
          "\\put(  45,  71){\\line(1,-1){ 42}}",
          "\\put(  44,  29){\\line(1,0){  9}}",
          "\\put(  36,  71){\\line(1,0){  9}}",
          "\\put(  87,  29){\\line(1,0){  9}}",
          "\\put(  95,  71){\\line(1,0){  5}}",
      }),
      lines({
          "\\put(  65,  27){\\line(0,1){ 46}}",
          "\\put(  69,  27){\\line(0,1){ 46}}",
          "\\put(  73,  27){\\line(0,1){ 46}}",
          "\\put(  77,  27){\\line(0,1){ 46}}",
          "\\put(  45,  27){\\line(0,1){ 46}}",
          "\\put(  41,  27){\\line(0,1){ 46}}",
          "\\put(  37,  27){\\line(0,1){ 46}}",
          "\\put(  33,  27){\\line(0,1){ 46}}",
          "\\put(  49,  27){\\line(0,1){  9}}",
          "\\put(  49,  56){\\line(0,1){ 17}}",
          "\\put(  53,  27){\\line(0,1){  9}}",
          "\\put(  53,  56){\\line(0,1){ 17}}",
          "\\put(  57,  27){\\line(0,1){  9}}",
          "\\put(  57,  56){\\line(0,1){ 17}}",
          "\\put(  61,  27){\\line(0,1){  9}}",
          "\\put(  61,  56){\\line(0,1){ 17}}",
          "\\end{picture}",
          "\\ \\\\[9pt]",
      }),
  };
  for (const auto& run : runs) EXPECT_TRUE(has_run(got, run)) << run.front() << "\n" << joined(got);
}

TEST_F(Members, OpeningAboveTheAxisWithoutFlange) {
  const auto got = book([] { TEXFIGBHOLC(400, 450, 150, 0, 0, -60); });
  EXPECT_EQ(got[3], "\\put(55,  55){\\circle{ 13}}");
  EXPECT_TRUE(has_run(got, lines({
                               "\\multiput( 10, 55)(3,0){ 56}{\\line(1,0){2}}",
                               "\\put( 117,  47){\\line(0,1){ 11}}",
                               "\\put( 120, 43){\\shortstack{  60}}",
                           })))
      << joined(got);
  // No flange: no flange dimensions, and the section and the opening's band are rectangles.
  EXPECT_EQ(count_containing(got, "\\shortstack{ 100}"), 0);
  EXPECT_EQ(count_containing(got, "\\line(0, 1)"), 0);
}

// Worked: a beam of 1250 x 3500 with an opening of 1000 was drawn at 35/1250 x 500/3500
// = 0.004 a unit a millimetre, 14 deep, its chords of 1250 written at y = 51 and 46 on
// the opening's 1000 at 48. At the least of the factors, 500/3500 x 0.1, it is 50 deep,
// the opening 14 across, the chords' sizes 15 and 14 from it (at 63 and 34). The
// spread: flat and deep to 15, chords of 150 in a beam of 3500, an opening off the axis,
// a flange: every size apart and clear, no line of negative length, the depth 30 units
// at least, and every chord's stirrup drawn upward.
TEST_F(Members, OpeningBeamKeepsItsDepthAndItsSizesApart) {
  const auto big = book([] { TEXFIGBHOLC(1250, 3500, 1000, 0, 0, 0); });
  EXPECT_TRUE(has_run(big, lines({"\\put(  10,  75){\\line(1,0){ 90}}", "\\put(  10,  25){\\line(1,0){ 90}}"})))
      << joined(big);
  EXPECT_TRUE(has_run(big, lines({"\\put( 198, 48){\\shortstack{1000}}", "\\put( 198, 63){\\shortstack{1250}}",
                                  "\\put( 198, 34){\\shortstack{1250}}"})))
      << joined(big);
  struct Size {
    int b, h, d, hf, bf, e;
  };
  const Size sizes[] = {{1250, 3500, 1000, 0, 0, 0}, {250, 700, 200, 0, 0, 0},     {10500, 700, 200, 0, 0, 0},
                        {250, 3750, 200, 0, 0, 0},   {1250, 3500, 3200, 0, 0, 0},  {250, 700, 200, 0, 0, -70},
                        {250, 700, 200, 100, 600, 0}, {1250, 3500, 1000, 500, 3000, 0}, {400, 450, 150, 0, 0, -60}};
  for (const Size& c : sizes) {
    const auto got = book([&] { TEXFIGBHOLC(c.b, c.h, c.d, c.hf, c.bf, c.e); });
    const std::string at = std::to_string(c.b) + " x " + std::to_string(c.h) + ", d " + std::to_string(c.d) +
                           ", flange " + std::to_string(c.bf) + " x " + std::to_string(c.hf) + ", e " + std::to_string(c.e);
    // The elevation's edges: its first two lines of 90 from x = 10 (its bars follow).
    std::vector<int> edges;
    for (const std::string& l : got) {
      int y = 0;
      if (edges.size() < 2 && std::sscanf(l.c_str(), "\\put(  10,%d){\\line(1,0){ 90}}", &y) == 1) edges.push_back(y);
    }
    ASSERT_EQ(edges.size(), 2u) << at;
    EXPECT_GE(std::abs(edges[0] - edges[1]), 30) << at;
    // The box of 200 x 120 as the picture declares it, its depth's size at x = -12 before
    // it, its heights' at 198 beyond it and its width's at y = -3 under it, as the books
    // put them.
    const std::vector<std::string> faults = test::book_picture::sketch_faults(joined(got), {-13, -4, 226, 120});
    EXPECT_TRUE(faults.empty()) << at << ":\n" << joined(faults) << joined(got);
  }
}

// ---------------------------------------------------------------- TEXFIG4

TEST_F(Members, ColumnBetweenFloors) {
  const auto got = book([] { TEXFIG4(500, 600, 0, 0, 0, 0); });
  const auto want = lines({
      "\\begin{picture}(200,200)(0,0)",
      "\\color{black}",
      "\\thicklines",
      "\\put(   30,   84){\\line(1,0){   40}}",
      "\\put(   70,   84){\\line(0,1){   32}}",
      "\\put(   70,  116){\\line(-1,0){   40}}",
      "\\put(   30,  116){\\line(0,-1){   32}}",
      "\\put(   30,    5){\\line(0,1){   74}}",
      "\\put(   70,    5){\\line(0,1){   74}}",
      "\\put(   30,  121){\\line(0,1){   74}}",
      "\\put(   70,  121){\\line(0,1){   74}}",
      "\\put(   10,   15){\\line(1,0){   20}}",
      "\\put(   10,   35){\\line(1,0){   20}}",
      "\\put(   10,   12){\\line(0,1){   25}}",
      "\\put(   10,  185){\\line(1,0){   20}}",
      "\\put(   10,  165){\\line(1,0){   20}}",
      "\\put(   10,  162){\\line(0,1){   25}}",
      "\\put(   70,   15){\\line(1,0){   20}}",
      "\\put(   70,   35){\\line(1,0){   20}}",
      "\\put(   90,   12){\\line(0,1){   25}}",
      "\\put(   70,  165){\\line(1,0){   20}}",
      "\\put(   70,  185){\\line(1,0){   20}}",
      "\\put(   90,  162){\\line(0,1){   25}}",
      "\\thinlines",
      "\\color{blue}",
      "\\put(    0,   35){\\line(1,0){    9}}",
      "\\put(    0,  185){\\line(1,0){    9}}",
      "\\put(    5,   35){\\line(0,1){  150}}",
      "\\put(    9,   98){lc}",
      "\\put(   49,   75){Hc}",
      "\\put(   78,   97){Bc}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));

  // Without the right-hand beams.
  const auto one_side = book([] { TEXFIG4(500, 600, 0, 0, 1, 1); });
  EXPECT_EQ(one_side.size(), want.size() - 6);
  EXPECT_EQ(count_containing(one_side, "\\put(   70,   15)") + count_containing(one_side, "\\put(   70,  165)"), 0);

  // A circular column: the circle and column pieces of 70.
  const auto circle = book([] { TEXFIG4(0, 600, 0, 0, 0, 0); });
  EXPECT_TRUE(has_run(circle, lines({
                                  "\\put(   50,  100){\\circle{40}}",
                                  "\\put(   30,    5){\\line(0,1){   70}}",
                                  "\\put(   70,    5){\\line(0,1){   70}}",
                                  "\\put(   30,  125){\\line(0,1){   70}}",
                                  "\\put(   70,  125){\\line(0,1){   70}}",
                              })))
      << joined(circle);
}

TEST_F(Members, ColumnOfNoDepthKeepsBeamsAndNames) {
  // bc/hc has no value: the section and the pieces that hang on it are left out.
  const auto got = book([] { TEXFIG4(500, 0, 0, 0, 0, 0); });
  const auto full = book([] { TEXFIG4(500, 600, 0, 0, 0, 0); });
  EXPECT_EQ(got.size(), full.size() - 8);
  EXPECT_EQ(count_containing(got, "\\put(   30,"), 0);
  EXPECT_TRUE(has_run(got, lines({"\\thicklines", "\\put(   10,   15){\\line(1,0){   20}}"}))) << joined(got);
  EXPECT_EQ(count_containing(got, "*"), 0);
}

// ---------------------------------------------------------------- TEXFIGJ0

TEST_F(Members, JointWithEccentricBeamsOnBothSides) {
  const auto got = book([] { TEXFIGJ0(400, 500, 250, 600, 50, 0); });
  const std::vector<std::vector<std::string>> runs = {
      lines({
          "\\begin{picture}(120,200)(-10,-10)",
          "\\thicklines",
          "\\color{blue}",
          "\\put(   28,  113){\\line(1,0){   44}}",
          "\\put(   72,  113){\\line(0,1){   34}}",
          "\\put(   72,  147){\\line(-1,0){   44}}",
          "\\put(   28,  147){\\line(0,-1){   34}}",
          "\\put(  39, 148){\\line(0,1){ 15}}",
          "\\put(  61, 148){\\line(0,1){ 15}}",
          "\\put(  34, 163){\\line(1,0){  8}}",
      }),
      lines({
          "\\put(  -2, 123){\\line(1,0){ 30}}",
          "\\put(  -2, 145){\\line(1,0){ 30}}",
          "\\put(  -2, 118){\\line(0,1){  8}}",
      }),
      lines({"\\put(  72, 123){\\line(1,0){ 30}}", "\\put(  72, 145){\\line(1,0){ 30}}", "\\put( 102, 118){\\line(0,1){  8}}"}),
      lines({
          "\\put(   39,   -8){\\line(1,0){   22}}",
          "\\put(   61,   -8){\\line(0,1){   53}}",
          "\\put(   61,   45){\\line(-1,0){   22}}",
          "\\put(   39,   45){\\line(0,-1){   53}}",
          "\\put(  23,  68){\\line(1,0){ 19}}",
      }),
      lines({"\\put(  28, -30){\\line(0,1){ 98}}", "\\put(  72,  68){\\line(0,-1){ 98}}"}),
      lines({
          "\\color{red}",
          "\\thinlines",
          "\\multiput(   3, 130)(11,0){   9}{\\line(1,0){8}}",
          "\\multiput(  12, 130)(11,0){   8}{\\line(1,0){1}}",
          "\\multiput(   3, 134)(11,0){   9}{\\line(1,0){8}}",
          "\\multiput(  12, 134)(11,0){   8}{\\line(1,0){1}}",
          "\\put(45, 116){Hc}",
          "\\put(  57, 128){Bc}",
          "\\put( -11, 151){Bb}",
          "\\put(   9,  19){Hb}",
          "\\end{picture}",
          "\\ \\\\[9pt]",
      }),
  };
  for (const auto& run : runs) EXPECT_TRUE(has_run(got, run)) << run.front() << "\n" << joined(got);
}

TEST_F(Members, CircularColumnJoints) {
  float s = 0;
  const auto got = book([&] { TEXFIGJB(0, 600, 250, 600, 0, 1, s); });
  EXPECT_EQ(s, 40.0f / 1000);
  // 600 times the single-precision 0.04 lies just below 24.
  EXPECT_EQ(got[1], "\\put( 50,130){\\circle{ 23}}");
  EXPECT_EQ(count_containing(got, "){\\line(1,0){ 30}}"), 4);  // left beams only
  EXPECT_EQ(count_containing(got, "\\multiput"), 2);           // no beam axis
  EXPECT_EQ(count_containing(got, "Hc") + count_containing(got, "Bc"), 0);

  struct Case {
    int hc;
    const char* circle;
  };
  for (const Case& c : {Case{400, "\\put( 50,130){\\circle{ 40}}"}, Case{401, "\\put( 50,130){\\circle{ 20}}"}}) {
    EXPECT_EQ(book([&] { TEXFIGJ0(0, c.hc, 250, 600, 0, 0); })[3], c.circle) << c.hc;
  }
}

TEST_F(Members, JointVariants) {
  // Any one-sided flag but 0 leaves out the right beams.
  EXPECT_EQ(book([] { TEXFIGJ0(400, 500, 250, 600, 50, 2); }), book([] { TEXFIGJ0(400, 500, 250, 600, 50, 1); }));
  // An eccentricity too small to show draws the beam axis over the column axis.
  const auto small = book([] { TEXFIGJ0(400, 500, 250, 600, 5, 0); });
  EXPECT_EQ(count_containing(small, "\\multiput(   3, 130)(11,0){   9}{\\line(1,0){8}}"), 2);
  // A negative width draws no plan, only the elevation, the axis and the beam labels.
  const auto no_plan = book([] { TEXFIGJ0(-1, 500, 250, 600, 0, 0); });
  EXPECT_TRUE(has_run(no_plan, lines({
                                   "\\thicklines",
                                   "\\color{blue}",
                                   "\\put(   45,   19){\\line(1,0){   10}}",
                               })))
      << joined(no_plan);
  EXPECT_EQ(count_containing(no_plan, "Hc"), 0);
  EXPECT_EQ(count_containing(no_plan, "Bb"), 1);
}

// A column as deep across as along and deeper (400 x 400, 300 x 300 drawn 40 high) had
// its "Hc" on the section's lower edge at y = 80; one four times as deep across (1600 x
// 400) rose past the floors, its column lines of negative length. Over the sizes the
// dialog takes (200 to 1600 either way, and a circle): "Hc" under the section, the
// section at most 90 high, no line of negative length.
TEST_F(Members, ColumnBetweenFloorsKeepsHcOffTheSection) {
  const auto square = book([] { TEXFIG4(400, 400, 0, 0, 0, 0); });
  EXPECT_TRUE(has_run(square, lines({"\\put(   49,   71){Hc}"}))) << joined(square);
  for (int bc : {0, 200, 300, 400, 800, 1600}) {
    for (int hc : {200, 300, 400, 800, 1600}) {
      const auto got = book([&] { TEXFIG4(bc, hc, 0, 0, 0, 0); });
      const auto faults = test::book_picture::sketch_faults(joined(got), {0, 0, 200, 200});
      EXPECT_TRUE(faults.empty()) << bc << " x " << hc << ":\n" << joined(faults) << joined(got);
    }
  }
}

// A column of hc 50 or 75 mm, narrower than "Hc" and "Bc", had both across its sides and
// on each other, and its transverse beams' break lines drew halves of -1 (a stub 4 units
// wide): each name now stands where it is clear, the halves of no length. Over columns of
// 50 to 800 mm either way, on beams of 200 x 500 and as wide as the column: every name
// clear of the lines and of the others, no line of negative length.
TEST_F(Members, JointNamesStandClearOfASmallColumn) {
  const auto small = book([] { TEXFIGJ0(400, 50, 250, 750, 0, 0); });
  EXPECT_TRUE(has_run(small, lines({"\\put(53, 108){Hc}", "\\put(  34, 128){Bc}"}))) << joined(small);
  EXPECT_EQ(count_containing(small, "){ -"), 0);
  for (int bc : {50, 75, 400, 800}) {
    for (int hc : {50, 75, 400, 800}) {
      for (int bb : {200, std::min(bc, hc)}) {
        const auto got = book([&] { TEXFIGJ0(bc, hc, bb, 500, 0, 0); });
        const auto faults = test::book_picture::sketch_faults(joined(got), {-20, -100, 200, 200});
        EXPECT_TRUE(faults.empty()) << bc << " x " << hc << ", beam " << bb << ":\n"
                                    << joined(faults) << joined(got);
      }
    }
  }
}

TEST_F(Members, JointBeamLargerThanThePictureSetsTheScale) {
  // A beam some two hundred times the column's size ran out of the places of the
  // elevation's lines at the column's scale; its size now enters the scale's formula.
  struct Case {
    int bc, hc, bb, hb, one_sided;
    float s;
  };
  const Case cases[] = {
      {50, 50, 50, 9999, 0, 80.0f / 10399},   // deep beam on a slender column
      {50, 50, 9999, 50, 0, 80.0f / 10399},   // wide beam
      {400, 9999, 9999, 9999, 1, 80.0f / 10399},  // the column's depth already the largest
      {0, 50, 250, 9999, 0, 40.0f / 10399},   // circular column, at the circles' 40
      {-1, 50, 50, 9999, 0, 40.0f / 10399},   // no plan
      {400, 400, 250, 1900, 0, 80.0f / 800},  // 190 units deep fits: the column's scale kept
  };
  for (const Case& c : cases) {
    float s = 0;
    const auto got = book([&] { TEXFIGJB(c.bc, c.hc, c.bb, c.hb, 0, c.one_sided, s); });
    EXPECT_EQ(s, c.s) << c.bc << " " << c.hc << " " << c.bb << " " << c.hb;
    EXPECT_EQ(joined(got).find('*'), std::string::npos) << joined(got);
  }
  // 9999 mm at 80/10399 is 76 units: the elevation's column runs from 23 - 76 up to 68,
  // the 50 mm column itself truncating to nothing.
  const auto deep = book([] { TEXFIGJ0(50, 50, 50, 9999, 0, 0); });
  EXPECT_TRUE(has_run(deep, lines({"\\put(  50, -53){\\line(0,1){121}}", "\\put(  50,  68){\\line(0,-1){121}}"})))
      << joined(deep);
  EXPECT_TRUE(has_run(deep, lines({"\\put( -11, 128){Bb}", "\\put( -11,   7){Hb}"}))) << joined(deep);
}

}  // namespace
}  // namespace zoq::texmembers_test
