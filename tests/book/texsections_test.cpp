#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "book/book_fixture.h"
#include "book/book_picture.h"
#include "book/texsections.h"

namespace zoq::texsections_test {
namespace {
using test::count_containing;
using test::has_run;
using test::joined;
using test::lines;
using test::same_lines;

class Sections : public test::BookTest {};

const std::vector<std::string> kEnd = lines({"\\end{picture}", "\\ \\\\[9pt]"});

// ---------------------------------------------------------------- TEXFIG0101

TEST_F(Sections, RectangularBeamWithBottomBarsAndLabels) {
  const auto got = book([] { TEXFIG0101(2, 200, 500, 0, 0, 0, 1, 0.0f); });
  // h 500 puts the bottom at 24, one below the half-way value, by the single-precision tenth.
  const auto want = lines({
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  40,  74){\\line(1,0){ 20}}",
      "\\put(  60,  74){\\line(0,-1){ 50}}",
      "\\put(  60,  24){\\line(-1,0){ 20}}",
      "\\put(  40,  24){\\line(0,1){ 50}}",
      "\\put( 45, 29){\\circle*{4}}",
      "\\put( 55, 29){\\circle*{4}}",
      "\\put(40,0){ 200}",
      "\\thinlines",
      "\\put(  35,  -5){\\line(1,0){ 30}}",
      "\\put(  40,  -8){\\line(0,1){ 10}}",
      "\\put(  60,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  16){\\line(0,1){ 66}}",
      "\\put(  75,  24){\\line(1,0){ 28}}",
      "\\put(  75,  74){\\line(1,0){ 28}}",
      "\\put(85,50){ 500}",
      "\\thicklines",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(Sections, SectionOutlinesAndScales) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> run;  // consecutive lines the picture must hold
  };
  const Case cases[] = {
      {"T with a top flange closes with \"0, 1\"", [] { TEXFIG0101(2, 250, 600, 600, 100, 0, 1, 0.0f); },
       lines({
           "\\thicklines",
           "\\put(  20,  79){\\line(1,0){ 60}}",
           "\\put(  80,  79){\\line(0,-1){ 10}}",
           "\\put(  80,  69){\\line(-1,0){ 18}}",
           "\\put(  62,  69){\\line(0,-1){ 50}}",
           "\\put(  62,  19){\\line(-1,0){ 25}}",
           "\\put(  38,  19){\\line(0, 1){ 50}}",
           "\\put(  38,  69){\\line(-1,0){ 18}}",
           "\\put(  20,  69){\\line(0, 1){ 10}}",
       })},
      {"notch in the top edge", [] { TEXFIG0101(8, 400, 500, 200, 100, 0, 1, 1.0f); },
       lines({
           "\\thicklines",
           "\\put(  30,  74){\\line(1,0){ 10}}",
           "\\put(  40,  74){\\line(0,-1){ 10}}",
           "\\put(  40,  64){\\line(1,0){ 20}}",
           "\\put(  60,  64){\\line(0,1){ 10}}",
           "\\put(  60,  74){\\line(1,0){ 10}}",
           "\\put(  70,  74){\\line(0,-1){ 50}}",
           "\\put(  70,  24){\\line(-1,0){ 40}}",
           "\\put(  30,  24){\\line(0, 1){ 50}}",
           "\\put( 35, 29){\\circle*{4}}",
           "\\put( 65, 29){\\circle*{4}}",
           "\\put( 35, 69){\\circle*{4}}",
           "\\put( 65, 69){\\circle*{4}}",
       })},
      {"slab strip of one metre", [] { TEXFIG0101(2, 1000, 120, 0, 0, 0, 1, 0.0f); },
       lines({
           "\\multiput( 17, 48)(17,0){5}{\\circle*{1}}",
           "\\put(40,0){1000}",
           "\\thinlines",
           "\\put(   7,  -5){\\line(1,0){ 86}}",
           "\\put(  12,  -8){\\line(0,1){ 10}}",
           "\\put(  88,  -8){\\line(0,1){ 10}}",
           "\\put(  98,  37){\\line(0,1){ 25}}",
           "\\put(  90,  45){\\line(1,0){ 12}}",
           "\\put(  90,  54){\\line(1,0){ 12}}",
           "\\put(105,50){ 120}",
       })},
      {"a width over 800 mm rescales a shallow section", [] { TEXFIG0101(2, 900, 500, 0, 0, 0, 1, 0.0f); },
       lines({"\\thicklines", "\\put(  13,  70){\\line(1,0){ 75}}", "\\put(  87,  70){\\line(0,-1){ 41}}"})},
      {"biaxial bending adds the arrows", [] { TEXFIG0101(8, 400, 400, 0, 0, 0, 1, 212.0f); },
       lines({
           "\\thicklines",
           "\\put(50,50){\\vector(0,1){15}}",
           "\\put(50,60){\\vector(0,1){10}}",
           "\\put(50,50){\\vector(1,0){15}}",
           "\\put(55,50){\\vector(1,0){15}}",
           "\\put( 53, 38){\\shortstack{Mx}}",
           "\\put( 33, 54){\\shortstack{My}}",
           "\\end{picture}",
       })},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
}

// The names of the moments of modules 212 and 213 (10.5 pt Latin Modern: Mx 15.2 wide,
// 7.2 high; My as wide, 2.0 more below its base line) keep clear of every edge and bar
// of the section, of the vectors and of the sizes, by half a point: where the picture's
// own places (55, 38) and (33, 58) are clear they stay, else the name moves to the
// nearest clear place, near its vector.
TEST_F(Sections, NamesOfTheMomentsKeepClearOfTheSection) {
  struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  struct Case {
    int b, h;
    bool stays;  // both names clear where the picture puts them
  };
  const Case cases[] = {{240, 400, false}, {300, 300, false}, {400, 400, false}, {400, 600, false},
                        {450, 900, false}, {640, 1500, false}, {600, 400, true},   {500, 500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.h));
    const auto got = book([&] { TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 212.0f); });
    std::vector<Box> drawn;
    Box mx{}, my{};
    int names = 0;
    for (const std::string& l : got) {
      int x = 0, y = 0, dx = 0, dy = 0, len = 0;
      char name[3] = {};
      if (std::sscanf(l.c_str(), "\\put(%d,%d){\\line(%d,%d){%d}}", &x, &y, &dx, &dy, &len) == 5) {
        const double x2 = x + dx * len, y2 = y + dy * len;
        drawn.push_back({std::min<double>(x, x2) - 0.4, std::min<double>(y, y2) - 0.4, std::max<double>(x, x2) + 0.4,
                         std::max<double>(y, y2) + 0.4});
      } else if (l.find("\\circle*{4}") != std::string::npos && std::sscanf(l.c_str(), "\\put(%d,%d)", &x, &y) == 2) {
        drawn.push_back({x - 2.0, y - 2.0, x + 2.0, y + 2.0});
      } else if (std::sscanf(l.c_str(), "\\put(%d,%d){\\vector(%d,%d){%d}}", &x, &y, &dx, &dy, &len) == 5) {
        const double tx = x + dx * len, ty = y + dy * len;  // the tip; the head 5 long, 2.5 across
        drawn.push_back({std::min<double>(x, tx) - 0.4, std::min<double>(y, ty) - 0.4, std::max<double>(x, tx) + 0.4,
                         std::max<double>(y, ty) + 0.4});
        drawn.push_back({std::min(tx, tx - 5.0 * dx) - (dx == 0 ? 1.25 : 0), std::min(ty, ty - 5.0 * dy) - (dy == 0 ? 1.25 : 0),
                         std::max(tx, tx - 5.0 * dx) + (dx == 0 ? 1.25 : 0), std::max(ty, ty - 5.0 * dy) + (dy == 0 ? 1.25 : 0)});
      } else if (std::sscanf(l.c_str(), "\\put(%d,%d){\\shortstack{%2[Mxy]}}", &x, &y, name) == 3) {
        ++names;
        (std::string(name) == "Mx" ? mx : my) = {x - 0.5, y - (name[1] == 'y' ? 2.04 : 0.0) - 0.5, x + 15.16 + 0.5,
                                                 y + 7.17 + 0.5};
        if (c.stays) {
          EXPECT_TRUE(l == "\\put( 55, 38){\\shortstack{Mx}}" || l == "\\put( 33, 58){\\shortstack{My}}") << l;
        }
      } else if (std::sscanf(l.c_str(), "\\put(%d,%d){", &x, &y) == 2) {
        drawn.push_back({x + 0.0, y + 0.0, x + 21.0, y + 6.8});  // a size: a blank and four digits
      }
    }
    ASSERT_EQ(names, 2);
    EXPECT_FALSE(mx.meets(my));
    for (const Box& d : drawn) {
      EXPECT_FALSE(mx.meets(d)) << "Mx meets " << d.x0 << " " << d.y0 << " " << d.x1 << " " << d.y1;
      EXPECT_FALSE(my.meets(d)) << "My meets " << d.x0 << " " << d.y0 << " " << d.x1 << " " << d.y1;
    }
  }
}

TEST_F(Sections, BarAndMomentCodeThresholds) {
  struct Case {
    const char* name;
    float code;
    int dots;
    int arrows;
  };
  const Case cases[] = {
      {"bottom bars only", 0.0f, 2, 0},
      {"exactly 0.1 draws no top bars", 0.1f, 2, 0},
      {"1.0 draws the top bars", 1.0f, 4, 0},
      {"211.4 draws no arrows", 211.4f, 4, 0},
      {"211.5 draws the arrows", 211.5f, 4, 4},
  };
  for (const Case& c : cases) {
    const auto got = book([&] { TEXFIG0101(8, 300, 600, 0, 0, 0, 1, c.code); });
    EXPECT_EQ(count_containing(got, "\\circle*{4}"), c.dots) << c.name;
    EXPECT_EQ(count_containing(got, "\\vector"), c.arrows) << c.name;
  }
}

TEST_F(Sections, WithoutLabelsOnlyOutlineAndBars) {
  const auto got = book([] { TEXFIG0101(8, 300, 600, 0, 0, 0, 0, 1.0f); });
  ASSERT_EQ(got.size(), 2u + 4u + 4u + 2u);
  EXPECT_EQ(count_containing(got, "\\thinlines"), 0);
}

// ---------------------------------------------------------------- TEXZDCFIG

TEST_F(Sections, SolidCircularColumn) {
  const auto got = book([] { TEXZDCFIG(0, 500, 0, 500, 0); });
  const auto want = lines({
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put( 50, 50){\\circle{ 28}}",
      "\\color{blue}",
      "\\put( 50, 50){\\circle{ 28}}",
      "\\color{black}",
      "\\put(107,45){ 500}",
      "\\put(  98,  31){\\line(0,1){ 38}}",
      "\\put(  90,  36){\\line(1,0){ 18}}",
      "\\put(  90,  64){\\line(1,0){ 18}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(Sections, CircularSectionTiesAndInnerDiameter) {
  struct Case {
    const char* name;
    int d, label, outer, pattern;
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"module 501 column of 500: a cross", 450, 50, 500, (500 - 190) / 200 + 2,
       lines({
           "\\put(  40,-4){ 450}",
           "\\thinlines",
           "\\put(  33,  -5){\\line(1,0){ 35}}",
           "\\put(  38,  -8){\\line(0,1){ 10}}",
           "\\put(  62,  -8){\\line(0,1){ 10}}",
           "\\thicklines",
           "\\put(  38,  50){\\line(1,0){ 25}}",
           "\\put(  50,  38){\\line(0,1){ 25}}",
           "\\put(107,45){ 500}",
       })},
      {"column of 600: a grid", 550, 50, 600, (600 - 190) / 200 + 2,
       lines({
           "\\thicklines",
           "\\put(  39,  44){\\line(1,0){ 24}}",
           "\\put(  39,  51){\\line(1,0){ 24}}",
           "\\put(  47,  38){\\line(0,1){ 24}}",
           "\\put(  53,  38){\\line(0,1){ 24}}",
           "\\put(107,45){ 600}",
       })},
      {"column of 800: cross and grid", 750, 50, 800, (800 - 190) / 200 + 2,
       lines({
           "\\thicklines",
           "\\put(  35,  51){\\line(1,0){ 30}}",
           "\\put(  50,  36){\\line(0,1){ 30}}",
           "\\put(  37,  43){\\line(1,0){ 27}}",
           "\\put(  37,  58){\\line(1,0){ 27}}",
           "\\put(  43,  38){\\line(0,1){ 27}}",
           "\\put(  57,  38){\\line(0,1){ 27}}",
           "\\put(107,45){ 800}",
       })},
  };
  for (const Case& c : cases) {
    const auto got = book([&] { TEXZDCFIG(0, c.d, c.label, c.outer, c.pattern); });
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
  // Other patterns draw no ties.
  const auto plain = book([] { TEXZDCFIG(0, 550, 50, 600, 0); });
  for (int pattern : {1, 2, 6, 7}) {
    EXPECT_EQ(book([&] { TEXZDCFIG(0, 550, 50, 600, pattern); }), plain) << "pattern " << pattern;
  }
}

// ---------------------------------------------------------------- TEXFIGIO

TEST_F(Sections, RectangleWithDashedUpperPart) {
  int h2 = 500;
  const auto got = book([&] { h2 = TEXFIGIO({4, 240, 400, 0.0f, 0.0f, 0.0f, 0.0f, static_cast<float>(h2)}); });
  const auto want = lines({
      "\\begin{picture}(120,120)(0,0)",
      "\\color{black}",
      "\\thicklines",
      "\\put(  38,  65){\\line(1,0){ 24}}",
      "\\put(  62,  65){\\line(0,-1){  0}}",
      "\\put(  62,  65){\\line(-1,0){  0}}",
      "\\put(  62,  65){\\line(0,-1){ 40}}",
      "\\put(  62,  25){\\line(1,0){  0}}",
      "\\put(  62,  25){\\line(0,-1){  0}}",
      "\\put(  62,  25){\\line(-1,0){ 24}}",
      "\\put(  38,  25){\\line(0,1){  0}}",
      "\\put(  38,  25){\\line(1,0){  0}}",
      "\\put(  38,  25){\\line(0,1){ 40}}",
      "\\put(  38,  65){\\line(-1,0){  0}}",
      "\\put(  38,  65){\\line(0,1){  0}}",
      "\\multiput( 38, 75)(5,0){ 5}{\\line(1,0){3}}",
      "\\multiput( 38, 65)(0,5){ 2}{\\line(0,1){3}}",
      "\\multiput( 62, 65)(0,5){ 2}{\\line(0,1){3}}",
      "\\put(   42,   29){\\circle*{3}}",
      "\\put(   42,   61){\\circle*{3}}",
      "\\put(   58,   29){\\circle*{3}}",
      "\\put(   58,   61){\\circle*{3}}",
      "\\put(43,-3){\\shortstack{ 240}}",
      "\\put(90, 41){\\shortstack{ 400}}",
      "\\put(90, 64){\\shortstack{ 100}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
  EXPECT_EQ(h2, 100);  // the added height comes back to the caller
}

// 806's composite beam, a web of 1250 x 2000 under a flange of 3000 on an overall depth
// of 5000: at 100/5200 a unit a millimetre the section stands from y0 = 2, its bars on
// its edges (40 mm of cover comes to no unit), and the width written at y = -3 hid the
// web's bottom edge and its right bar (at b 100, both bars). It stands 10 under the
// section's foot, at -8, where its letters (up to 0.27) keep clear of the bars' dots
// (from 0.5). Sections whose foot stands higher keep it at -3.
TEST_F(Sections, ISectionWidthStandsUnderItsFoot) {
  for (int b : {1250, 100}) {
    const auto got = book([&] { TEXFIGIO({4, b, 2000, 0.0f, 0.0f, 3000.0f, 100.0f, 5000.0f}); });
    const std::string width = b == 100 ? " 100" : "1250";
    EXPECT_TRUE(has_run(got, {"\\put(43,-8){\\shortstack{" + width + "}}"})) << joined(got);
    const auto read = test::book_picture::pictures_of(joined(got));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(test::book_picture::label_faults(read[0]).empty()) << joined(got);
  }
  const auto usual = book([] { TEXFIGIO({4, 250, 400, 0.0f, 0.0f, 600.0f, 100.0f, 1000.0f}); });
  EXPECT_TRUE(has_run(usual, lines({"\\put(43,-3){\\shortstack{ 250}}"}))) << joined(usual);
}

// Worked: a web of 100 x 600 (806's narrowest) at a tenth of a unit a millimetre is
// drawn 10 across (c 5, from 45 to 55), 40 mm drawn 4: the bars stood at 49 and 51 in
// dots of 3, one blot for two. They now stand a third of the web in, 3.333 (48.3 and
// 51.7), in dots of 2.1, 4 up from the bottom at 20 and down from the top at 80.
TEST_F(Sections, BarsOfANarrowWebStandApart) {
  const auto got = book([] { TEXFIGIO({4, 100, 600, 0.0f, 0.0f, 0.0f, 0.0f, 600.0f}); });
  EXPECT_TRUE(has_run(got, lines({
                               "\\put(  48.3,  24.0){\\circle*{2.1}}",
                               "\\put(  48.3,  76.0){\\circle*{2.1}}",
                               "\\put(  51.7,  24.0){\\circle*{2.1}}",
                               "\\put(  51.7,  76.0){\\circle*{2.1}}",
                           })))
      << joined(got);
}

TEST_F(Sections, ISectionWithBarsCases) {
  struct Case {
    const char* name;
    int b, h;
    int top_width, top_thickness;
    int h2;
    int h2_after;
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"odd web width: a dropped flange spans 37 to 62", 250, 400, 0, 0, 500, 100,
       lines({
           "\\put(  37,  65){\\line(1,0){ 25}}",
           "\\put(  62,  65){\\line(0,-1){  0}}",
           "\\put(  62,  65){\\line(-1,0){  0}}",
           "\\put(  62,  65){\\line(0,-1){ 40}}",
           "\\put(  62,  25){\\line(1,0){  0}}",
           "\\put(  62,  25){\\line(0,-1){  0}}",
           "\\put(  62,  25){\\line(-1,0){ 25}}",
           "\\put(  37,  25){\\line(0,1){  0}}",
           "\\put(  37,  25){\\line(1,0){  1}}",
           "\\put(  38,  25){\\line(0,1){ 40}}",
           "\\put(  38,  65){\\line(-1,0){  1}}",
           "\\put(  37,  65){\\line(0,1){  0}}",
       })},
      {"overall height below the outline: centred on its own height", 240, 400, 0, 0, 300, -99,
       lines({
           "\\multiput( 38, 60)(5,0){ 5}{\\line(1,0){3}}",
           "\\multiput( 38, 70)(0,5){-2}{\\line(0,1){3}}",
           "\\multiput( 62, 70)(0,5){-2}{\\line(0,1){3}}",
       })},
      {"no overall height: no dashed part, the label goes negative", 240, 400, 0, 0, 0, -399,
       lines({
           "\\put(   58,   66){\\circle*{3}}",
           "\\put(43,-3){\\shortstack{ 240}}",
           "\\put(90, 46){\\shortstack{ 400}}",
           "\\put(90, 19){\\shortstack{-399}}",
       })},
      {"slab of 600 on a 250 web rescales at 850", 250, 800, 600, 100, 850, 50,
       lines({
           "\\put(  21,  86){\\line(1,0){ 57}}",
           "\\put(  78,  86){\\line(0,-1){ 10}}",
           "\\put(  78,  76){\\line(-1,0){ 17}}",
           "\\put(  61,  76){\\line(0,-1){ 66}}",
       })},
  };
  for (const Case& c : cases) {
    int h2 = c.h2;
    const auto got = book([&] {
      h2 = TEXFIGIO({4, c.b, c.h, 0.0f, 0.0f, static_cast<float>(c.top_width), static_cast<float>(c.top_thickness),
                     static_cast<float>(h2)});
    });
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
    EXPECT_EQ(h2, c.h2_after) << c.name;
  }
}

// ---------------------------------------------------------------- TEXFIGI

TEST_F(Sections, ISectionOutlineAndLabels) {
  struct Case {
    const char* name;
    int b, h, bf, hf, bft, hft;
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"I section with both flanges", 200, 600, 500, 100, 400, 120,
       lines({
           "\\begin{picture}(120,120)(0,0)",
           "\\put(  28,  86){\\line(1,0){ 44}}",
           "\\put(  72,  86){\\line(0,-1){ 13}}",
           "\\put(  72,  73){\\line(-1,0){ 11}}",
           "\\put(  61,  73){\\line(0,-1){ 42}}",
           "\\put(  61,  31){\\line(1,0){ 16}}",
           "\\put(  77,  31){\\line(0,-1){ 11}}",
           "\\put(  77,  20){\\line(-1,0){ 54}}",
           "\\put(  23,  20){\\line(0,1){ 11}}",
           "\\put(  23,  31){\\line(1,0){ 16}}",
           "\\put(  39,  31){\\line(0,1){ 42}}",
           "\\put(  39,  73){\\line(-1,0){ 11}}",
           "\\put(  28,  73){\\line(0,1){ 13}}",
           "\\thinlines",
           "\\put(  39,  -2){\\line(0,1){ 18}}",
           "\\put(  61,  -2){\\line(0,1){ 18}}",
           "\\put(  34,   2){\\line(1,0){ 32}}",
           "\\put( 43,  6){\\shortstack{ 200}}",
           "\\put( 143,  86){\\line(1,0){ 30}}",
           "\\put( 143,  20){\\line(1,0){ 30}}",
           "\\put( 161,  15){\\line(0,1){ 76}}",
           "\\put(135, 48){\\shortstack{ 600}}",
           "\\end{picture}",
           "\\ \\\\[9pt]",
       })},
      {"rectangle: eight segments of length 0", 300, 600, 0, 0, 0, 0,
       lines({
           "\\put(  32,  95){\\line(1,0){ 36}}",
           "\\put(  68,  95){\\line(0,-1){  0}}",
           "\\put(  68,  95){\\line(-1,0){  0}}",
           "\\put(  68,  95){\\line(0,-1){ 75}}",
           "\\put(  68,  20){\\line(1,0){  0}}",
           "\\put(  68,  20){\\line(0,-1){  0}}",
           "\\put(  68,  20){\\line(-1,0){ 36}}",
           "\\put(  32,  20){\\line(0,1){  0}}",
           "\\put(  32,  20){\\line(1,0){  0}}",
           "\\put(  32,  20){\\line(0,1){ 75}}",
           "\\put(  32,  95){\\line(-1,0){  0}}",
           "\\put(  32,  95){\\line(0,1){  0}}",
       })},
      {"top flange of 1200 on a 200 x 500 web stays within 13 to 87", 200, 500, 0, 0, 1200, 100,
       lines({"\\begin{picture}(120,120)(0,0)", "\\put(  13,  51){\\line(1,0){ 74}}"})},
      {"a flange five times the depth lifts the base line to 30", 200, 100, 600, 50, 0, 0,
       lines({"\\begin{picture}(120,120)(0,0)", "\\put(  40,  40){\\line(1,0){ 20}}"})},
      {"a section of no depth stays on the base line 20", 300, 0, 1500, 100, 0, 0,
       lines({"\\begin{picture}(120,120)(0,0)", "\\put(  43,  20){\\line(1,0){ 14}}"})},
  };
  for (const Case& c : cases) {
    const auto got = book([&] { TEXFIGI(4, c.b, c.h, c.bf, c.hf, c.bft, c.hft); });
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
    EXPECT_TRUE(has_run(got, kEnd)) << c.name;
  }
}

// ---------------------------------------------------------------- TEXFIGBOX

TEST_F(Sections, BoxSection) {
  const auto want = lines({
      "\\begin{picture}(100,100)(0,0)",
      "\\put(   20,   10){\\line(1,0){   60}}",
      "\\put(   80,   10){\\line(0,1){   80}}",
      "\\put(   80,   90){\\line(-1,0){   60}}",
      "\\put(   20,   90){\\line(0,-1){   80}}",
      "\\put(   35,   25){\\line(1,0){   30}}",
      "\\put(   65,   25){\\line(0,1){   50}}",
      "\\put(   65,   75){\\line(-1,0){   30}}",
      "\\put(   35,   75){\\line(0,-1){   50}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(book([] { TEXFIGBOX(600, 800, 150); }))));
  EXPECT_TRUE(same_lines(joined(want), joined(book([] { TEXFIGBOX(600, 800, 155); }))));
}

// ---------------------------------------------------------------- TEXFIGST

TEST_F(Sections, ConfinedColumnWithHoopLegs) {
  const auto got = book([] { TEXFIGST(500, 600, 4, 3); });
  const auto want = lines({
      "\\begin{picture}(150,120)(-10,-10)",
      "\\thicklines",
      "\\color{blue}",
      "\\put(  10,  80){\\line(1,0){ 50}}",
      "\\put(  60,  80){\\line(0,-1){ 60}}",
      "\\put(  60,  20){\\line(-1,0){ 50}}",
      "\\put(  10,  20){\\line(0,1){ 60}}",
      "\\color{black}",
      "\\put(  13,  77){\\line(1,0){ 44}}",
      "\\put(  57,  77){\\line(0,-1){ 54}}",
      "\\put(  57,  23){\\line(-1,0){ 44}}",
      "\\put(  13,  23){\\line(0,1){ 54}}",
      "\\put(  27,  23){\\line(0,1){ 54}}",
      "\\put(  41,  23){\\line(0,1){ 54}}",
      "\\put(  13,  50){\\line(1,0){ 44}}",
      "\\color{black}",
      "\\put(  25,-4){ 500}",
      "\\put(  67,50){ 600}",
      "\\thinlines",
      "\\put(   5,  -5){\\line(1,0){ 60}}",
      "\\put(  10,  -8){\\line(0,1){ 10}}",
      "\\put(  60,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  15){\\line(0,1){ 70}}",
      "\\put(  75,  20){\\line(1,0){ 28}}",
      "\\put(  75,  80){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(Sections, ConfinedColumnDiamondAndLegCounts) {
  const auto diamond = book([] { TEXFIGST(300, 300, 4, 4); });
  EXPECT_TRUE(has_run(diamond, lines({
                                   "\\put(  13,  50){\\line(1,1){ 12}}",
                                   "\\put(  13,  50){\\line(1,-1){ 12}}",
                                   "\\put(  25,  38){\\line(1,1){ 12}}",
                                   "\\put(  25,  62){\\line(1,-1){ 12}}",
                                   "\\color{black}",
                               })))
      << joined(diamond);
  // 250 mm is below the diamond's range: legs instead.
  const auto legs = book([] { TEXFIGST(400, 250, 4, 4); });
  EXPECT_EQ(count_containing(legs, "\\line(1,1)"), 0);
  EXPECT_TRUE(has_run(legs, lines({
                                "\\put(  24,  41){\\line(0,1){ 19}}",
                                "\\put(  35,  41){\\line(0,1){ 19}}",
                                "\\put(  13,  47){\\line(1,0){ 34}}",
                                "\\put(  13,  53){\\line(1,0){ 34}}",
                            })))
      << joined(legs);
  // More than nine legs count as nine; fewer than three give none.
  EXPECT_EQ(book([] { TEXFIGST(600, 600, 12, 3); }), book([] { TEXFIGST(600, 600, 9, 3); }));
  EXPECT_EQ(book([] { TEXFIGST(600, 600, 2, 1); }), book([] { TEXFIGST(600, 600, 0, -4); }));
  EXPECT_EQ(book([] { TEXFIGST(600, 600, 2, 2); }).size(), 24u);
}

// Worked: 213's 8000 x 600 (golden 213-one-face-of-600) at 100/8300 a unit a millimetre
// is drawn 96 x 7 from (2, 46), its right edge at 98 and its top at 53, its bars 5 in
// at (93, 48) and (93, 51): " 600" at (85, 50) (its digits 88.5 to 104.3, 50 to 56.8)
// lay over the top right bar and both right edges. It moves as the picture of the bars
// as placed moves it: its line at 104, 6 right of the edge, its extension lines from
// 100 to 105, " 600" at 103 (digits from 106.5), level with the middle. 300 x 2400 at
// 100/2700 comes down to 5 (88 deep, 11 wide from 45), where " 300" at (40, 0) (digits
// from 43.5 to 59.3, 0 to 6.8) lay across both sides: its line at -9 (its letters above
// it would reach -1.3, within 1.4 of the bottom edge), and, the section narrower than
// its digits, " 300" after the line's end at 61, put at 59 (ceil of 58.0004: digits from
// 62.5), its base 3 below the line. 400 x 400 keeps both where the schematic puts them.
TEST_F(Sections, SketchSizesMoveOutOfTheirSection) {
  const auto flat = book([] { TEXFIG0101(8, 8000, 600, 0, 0, 0, 1, 212.0f); });
  EXPECT_TRUE(has_run(flat, lines({
                                "\\put( 104,  38){\\line(0,1){ 23}}",
                                "\\put( 100,  46){\\line(1,0){  5}}",
                                "\\put( 100,  53){\\line(1,0){  5}}",
                                "\\put(103,47){ 600}",
                            })))
      << joined(flat);
  EXPECT_TRUE(has_run(flat, lines({"\\put(40,0){8000}"}))) << joined(flat);
  const auto deep = book([] { TEXFIG0101(8, 300, 2400, 0, 0, 0, 1, 1.0f); });
  EXPECT_TRUE(has_run(deep, lines({
                                "\\put(59,-12){ 300}",
                                "\\thinlines",
                                "\\put(  40,  -9){\\line(1,0){ 21}}",
                                "\\put(  45, -12){\\line(0,1){ 10}}",
                                "\\put(  55, -12){\\line(0,1){ 10}}",
                            })))
      << joined(deep);
  const auto square = book([] { TEXFIG0101(8, 400, 400, 0, 0, 0, 1, 212.0f); });
  EXPECT_TRUE(has_run(square, lines({"\\put(40,0){ 400}"}))) << joined(square);
  EXPECT_TRUE(has_run(square, lines({"\\put(85,50){ 400}"}))) << joined(square);
}

// Every section that the sketch of a book takes, from 100 to 99,087 mm (118's wide beam),
// square and slender either way (212's 1400 and 800 square, 213's 2000 and 4000 square
// and 400 x 4000, 903's 1000 x 3000, 202's 9944 square among them), as a beam (its
// bottom bars, and its top bars), a column (its four bars), a biaxial column (with its
// vectors and their names), a T with a flange twice its web and a top with a notch half
// its width: as typeset, no label's ground over a bar or on an edge of the section
// (book/book_picture.h).
TEST_F(Sections, SketchSizesStandClearOfEverySection) {
  const int sizes[] = {100,  200,  250,  300,  400,  500,  600,  700,  800,  900,  1000,  1100,
                       1200, 1400, 1500, 2000, 3000, 4000, 6000, 8000, 9944, 10000, 99087};
  struct Kind {
    const char* name;
    int bar_flag;
    float code;
    int flange;  // 2: a flange twice the web, 1: a notch half the width, 0: none
  };
  const Kind kinds[] = {{"a beam", 2, 0.0f, 0},
                        {"a beam with top bars", 2, 10.0f, 0},
                        {"a column", 8, 1.0f, 0},
                        {"a biaxial column", 8, 212.0f, 0},
                        {"a T with a flange", 2, 0.0f, 2},
                        {"a notched top", 8, 1.0f, 1}};
  std::vector<std::string> faults;
  int pictures = 0;
  for (int b : sizes) {
    for (int h : sizes) {
      for (const Kind& k : kinds) {
        const int bf = k.flange == 2 ? 2 * b : k.flange == 1 ? b / 2 : 0, hf = k.flange != 0 ? h / 5 : 0;
        const auto got = book([&] { TEXFIG0101(k.bar_flag, b, h, bf, hf, 0, 1, k.code); });
        const auto read = test::book_picture::pictures_of(joined(got));
        ASSERT_EQ(read.size(), 1u);
        ++pictures;
        const std::string where = std::string(k.name) + " " + std::to_string(b) + " x " + std::to_string(h) + ": ";
        for (const std::string& f : test::book_picture::label_faults(read[0])) faults.push_back(where + f);
      }
    }
  }
  EXPECT_EQ(pictures, 23 * 23 * 6);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << joined(faults);
}

// Worked, 101's beam (bottom bars, dots of 4 five units in from the sides): 200 x 1000
// at 100/1300 a unit a millimetre is drawn 14 across (c 7, from 43 to 57), where the
// dots stood at 48 and 52, a figure 8; the bars now stand a third of the width in,
// 4.667 (printed 47.7 and 52.3), 4.667 apart, in dots of two thirds of that less a
// tenth, 3.0 (a gap of 1.67), 5 up from the bottom at 11. 200 x 1500 at 100/1800 is
// drawn 10 across (c 5): 3.333 in (48.3, 51.7), dots of 2.1 (2.222 less a tenth), 5 up
// from 8, where both stood at 50 as one dot. 80 x 1250 at 100/1550 is drawn 4 across (c 2, from 48 to
// 52), where the dots stood at 53 and 47, outside both sides: 1.333 in (49.3, 50.7),
// dots of 0.7, each 0.58 clear of its side's line, 5 up from 9. 250 x 1000, drawn 18
// across, keeps its dots of 4 at 46 and 54, 8 apart.
TEST_F(Sections, SketchBarsOfADeepOrNarrowBeamStandApart) {
  struct Case {
    int b, h;
    std::vector<std::string> bars;
  };
  const Case cases[] = {
      {200, 1000, lines({"\\put(  47.7,  16.0){\\circle*{3.0}}", "\\put(  52.3,  16.0){\\circle*{3.0}}"})},
      {200, 1500, lines({"\\put(  48.3,  13.0){\\circle*{2.1}}", "\\put(  51.7,  13.0){\\circle*{2.1}}"})},
      {80, 1250, lines({"\\put(  49.3,  14.0){\\circle*{0.7}}", "\\put(  50.7,  14.0){\\circle*{0.7}}"})},
      {250, 1000, lines({"\\put( 46, 16){\\circle*{4}}", "\\put( 54, 16){\\circle*{4}}"})},
  };
  for (const Case& c : cases) {
    const auto got = book([&] { TEXFIG0101(2, c.b, c.h, 0, 0, 0, 1, 0.0f); });
    EXPECT_TRUE(has_run(got, c.bars)) << c.b << " x " << c.h << "\n" << joined(got);
  }
}

// The sketch of every section from 100 to 10,000 mm whose depth over its width, or
// width over its depth, is 15 or less, as a beam (its bottom bars, and its top bars), a
// column, a T with a flange twice its web and a notched top, and every strip of slab of
// 50 to 150 mm; and the picture of the I and T sections with its four bars, with a top
// flange twice its web: as typeset, every bar a dot of its own, no two touching, each
// whole inside the outline, but where a section is drawn too thin to hold two bars apart
// (book/book_picture.h).
TEST_F(Sections, SketchBarsStandApartInsideEverySection) {
  const int sizes[] = {100, 120, 150, 200, 250, 300, 400, 500, 600, 700,  800,  900,  1000, 1100,
                       1200, 1250, 1400, 1500, 1800, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000};
  struct Kind {
    const char* name;
    int bar_flag;
    float code;
    int flange;  // 2: a flange twice the web, 1: a notch half the width, 0: none
  };
  const Kind kinds[] = {{"a beam", 2, 0.0f, 0},         {"a beam with top bars", 2, 10.0f, 0},
                        {"a column", 8, 1.0f, 0},       {"a T with a flange", 2, 0.0f, 2},
                        {"a notched top", 8, 1.0f, 1}};
  std::vector<std::string> faults;
  int pictures = 0;
  auto read = [&](const std::string& where, const std::function<void()>& write) {
    const auto got = book(write);
    const auto pictures_read = test::book_picture::pictures_of(joined(got));
    ASSERT_EQ(pictures_read.size(), 1u);
    ++pictures;
    for (const std::string& f : test::book_picture::touching_bars(pictures_read[0])) faults.push_back(where + f);
    for (const std::string& f : test::book_picture::bars_outside(pictures_read[0])) faults.push_back(where + f);
  };
  for (int b : sizes) {
    for (int h : sizes) {
      if (h > 15 * b || b > 15 * h) continue;
      for (const Kind& k : kinds) {
        const int bf = k.flange == 2 ? 2 * b : k.flange == 1 ? b / 2 : 0, hf = k.flange != 0 ? h / 5 : 0;
        read(std::string(k.name) + " " + std::to_string(b) + " x " + std::to_string(h) + ": ",
             [&] { TEXFIG0101(k.bar_flag, b, h, bf, hf, 0, 1, k.code); });
      }
    }
  }
  for (int h = 50; h <= 150; h += 5) {
    read("a strip of slab " + std::to_string(h) + ": ", [&] { TEXFIG0101(2, 1000, h, 0, 0, 0, 1, 0.0f); });
  }
  for (int b : sizes) {
    for (int h : sizes) {
      if (h > 15 * b || b > 15 * h) continue;
      read("an I section " + std::to_string(b) + " x " + std::to_string(h) + ": ", [&] {
        TEXFIGIO({4, b, h, 0.0f, 0.0f, static_cast<float>(2 * b), static_cast<float>(h / 5), static_cast<float>(h)});
      });
    }
  }
  EXPECT_GT(pictures, 3000);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << pictures << " pictures:\n" << joined(faults);
}

// The I section's picture (its dimension lines 5 beyond their ticks) and the confined
// column's (its hoop 3 inside the outline) of every section from 100 to 10,000 mm: as
// typeset, nothing beyond the picture's room (no line into the margin or the line above)
// and no line of negative length (book/book_picture.h).
TEST_F(Sections, SectionPicturesStayInTheirRoom) {
  const int sizes[] = {100, 200, 300, 500, 800, 1000, 1500, 1800, 2000, 3000, 4000, 6000, 10000};
  std::vector<std::string> faults;
  auto read = [&](const std::string& where, const std::function<void()>& write) {
    const auto got = book(write);
    const auto pictures = test::book_picture::pictures_of(joined(got));
    ASSERT_EQ(pictures.size(), 1u);
    for (const std::string& f : test::book_picture::beyond_room(pictures[0])) faults.push_back(where + f);
    for (const auto& b : pictures[0].backward) {
      faults.push_back(where + "a line of negative length " + std::to_string(b.length));
    }
  };
  for (int b : sizes) {
    for (int h : sizes) {
      const std::string size = std::to_string(b) + " x " + std::to_string(h) + ": ";
      read("an I section " + size, [&] { TEXFIGI(4, b, h, 0, 0, 0, 0); });
      read("a confined column " + size, [&] { TEXFIGST(b, h, 4, 4); });
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << joined(faults);
}

// ---------------------------------------------------------------- placed_bars_picture

// The picture of the bars as placed, worked for a section of 300 x 600 at the
// single-precision tenth of a unit a millimetre (the outline 30 x 60 from (35, 19), its
// bottom one low as in the schematic; the bars 4 in from its faces, the side bars at
// 23 + 52/3 and 23 + 104/3): the width where the schematic puts it, clear of a section
// this small; the depth after its dimension line at 98, not across it: " 600" put at
// 97 (its digits from 97 + 3.5, 2.5 right of the line), level with the middle (47 to
// 53.8), its extension lines at 19 and 79 as in the schematic.
TEST_F(Sections, PlacedBarsOfASmallSection) {
  const auto got = book([] { placed_bars_picture(300, 600, 40, 3, 4); });
  const auto want = lines({
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  35,  79){\\line(1,0){ 30}}",
      "\\put(  65,  79){\\line(0,-1){ 60}}",
      "\\put(  65,  19){\\line(-1,0){ 30}}",
      "\\put(  35,  19){\\line(0,1){ 60}}",
      "\\put(  39.0,  23.0){\\circle*{3}}",
      "\\put(  39.0,  75.0){\\circle*{3}}",
      "\\put(  50.0,  23.0){\\circle*{3}}",
      "\\put(  50.0,  75.0){\\circle*{3}}",
      "\\put(  61.0,  23.0){\\circle*{3}}",
      "\\put(  61.0,  75.0){\\circle*{3}}",
      "\\put(  39.0,  40.3){\\circle*{3}}",
      "\\put(  61.0,  40.3){\\circle*{3}}",
      "\\put(  39.0,  57.7){\\circle*{3}}",
      "\\put(  61.0,  57.7){\\circle*{3}}",
      "\\put(40,0){ 300}",
      "\\thinlines",
      "\\put(  30,  -5){\\line(1,0){ 40}}",
      "\\put(  35,  -8){\\line(0,1){ 10}}",
      "\\put(  65,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  11){\\line(0,1){ 76}}",
      "\\put(  75,  19){\\line(1,0){ 28}}",
      "\\put(  75,  79){\\line(1,0){ 28}}",
      "\\put(97,47){ 600}",
      "\\thicklines",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  });
  ASSERT_FALSE(got.empty());
  EXPECT_TRUE(same_lines(joined(want), joined({got.begin() + 1, got.end()})));
}

// Worked: the section of 1100 x 1100 at 100/1400 a unit a millimetre is 78 units
// across, its right edge at 89, where the depth at 85 hid the bars of the right face at
// 54.2: the depth now stands beside the section, its line at 95 (6 right of the edge),
// its extension lines from 91 to 96, its letters from 97 level with the middle. 8000 x
// 600 at 100/8300 is 96 units across and 7 deep, its right edge at 98 on the depth's
// line, "600" over the top right bars: the line at 104, " 600" put at 103 (its digits
// from 106.5). 600 x 8000 comes down to 1, where the width's letters stood on the bottom
// edge: its line now at -13 (were its letters above it, their ground's top would be at
// -0.73, the edge's foot at 0.6); the section is 7 units across, narrower than " 600",
// which goes after the end of its line at 58, level with it (its digits from 60.5, from
// -16 up). 250 x 3000 comes down to 4: its line at -10, " 250" after its end, from -13.
TEST_F(Sections, PlacedBarsSizesMoveOutOfALargeSection) {
  const auto wide = book([] { placed_bars_picture(1100, 1100, 40, 8, 8); });
  EXPECT_TRUE(has_run(wide, lines({
                                "\\put(40,0){1100}",
                                "\\thinlines",
                                "\\put(   6,  -5){\\line(1,0){ 88}}",
                                "\\put(  11,  -8){\\line(0,1){ 10}}",
                                "\\put(  89,  -8){\\line(0,1){ 10}}",
                                "\\put(  95,   2){\\line(0,1){ 94}}",
                                "\\put(  91,  10){\\line(1,0){  5}}",
                                "\\put(  91,  88){\\line(1,0){  5}}",
                                "\\put(97,47){1100}",
                            })))
      << joined(wide);
  const auto flat = book([] { placed_bars_picture(8000, 600, 40, 20, 2); });
  EXPECT_TRUE(has_run(flat, lines({
                                "\\put( 104,  38){\\line(0,1){ 23}}",
                                "\\put( 100,  46){\\line(1,0){  5}}",
                                "\\put( 100,  53){\\line(1,0){  5}}",
                                "\\put(103,47){ 600}",
                            })))
      << joined(flat);
  const auto deep = book([] { placed_bars_picture(600, 8000, 40, 2, 20); });
  EXPECT_TRUE(has_run(deep, lines({
                                "\\put(57,-16){ 600}",
                                "\\thinlines",
                                "\\put(  42, -13){\\line(1,0){ 17}}",
                                "\\put(  47, -16){\\line(0,1){ 10}}",
                                "\\put(  53, -16){\\line(0,1){ 10}}",
                            })))
      << joined(deep);
  const auto slender = book([] { placed_bars_picture(250, 3000, 40, 2, 20); });
  EXPECT_TRUE(has_run(slender, lines({
                                   "\\put(57,-13){ 250}",
                                   "\\thinlines",
                                   "\\put(  42, -10){\\line(1,0){ 17}}",
                               })))
      << joined(slender);
}

// Worked: 213's 8000 x 600 with 17 bars on each face of 8000 and 5 on each face of 600
// (golden 213-one-face-of-600), a 40, at 100/8300 a unit a millimetre: the outline 96 x 7
// from (2, 46), the cover drawn 0.48, the bars of the faces of 600 from 46.48 to 52.52,
// 1.51 apart, ran into one as dots of 3, on the edges. Dots of two thirds of 1.51 less
// a tenth, 0.9, would still lie on the edges (0.48 < 0.45 + 0.4 + 0.2): the centres go
// 1.05 in from the faces, the faces of 600 then hold their bars 4.9 / 4 = 1.225 apart,
// and the dots are 0.7 (two thirds of 1.225 less a tenth, 0.717): at (3.05, 47.05),
// printed (3.0, 47.0), then 48.3, 49.5, 50.7 and 52.0 up, 96.9 across; 0.5 parts two.
// A section whose bars are drawn 4.65 or more apart, a cover drawn whole outside its
// dots, keeps its dots of 3 where they were.
TEST_F(Sections, PlacedBarsOfAFlatSectionCanBeCounted) {
  const auto flat = book([] { placed_bars_picture(8000, 600, 40, 17, 5); });
  EXPECT_TRUE(has_run(flat, lines({
                                "\\put(   3.0,  47.0){\\circle*{0.7}}",
                                "\\put(   3.0,  52.0){\\circle*{0.7}}",
                                "\\put(   8.9,  47.0){\\circle*{0.7}}",
                            })))
      << joined(flat);
  EXPECT_TRUE(has_run(flat, lines({
                                "\\put(   3.0,  48.3){\\circle*{0.7}}",
                                "\\put(  96.9,  48.3){\\circle*{0.7}}",
                                "\\put(   3.0,  49.5){\\circle*{0.7}}",
                                "\\put(  96.9,  49.5){\\circle*{0.7}}",
                                "\\put(   3.0,  50.7){\\circle*{0.7}}",
                                "\\put(  96.9,  50.7){\\circle*{0.7}}",
                            })))
      << joined(flat);
  EXPECT_EQ(count_containing(flat, "\\circle*{0.7}"), 40);
  const auto read = test::book_picture::pictures_of(joined(flat));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(test::book_picture::merged_bars(read[0]).empty()) << joined(flat);
  const auto square = book([] { placed_bars_picture(300, 600, 40, 3, 4); });
  EXPECT_TRUE(has_run(square, lines({"\\put(  39.0,  23.0){\\circle*{3}}"}))) << joined(square);
  EXPECT_EQ(count_containing(square, "\\circle*{3}"), 10);
}

// Every section that the designs take, from 250 to 10,000 mm, square and slender either
// way, with the bars a design of it could place (about one every 150 mm, two a face at
// least) at a cover of 20, 40 and 70 mm: as typeset, every bar in sight (no size's
// ground over it), no size on an edge of the section, no dimension or extension line
// along a face, across the section or through a bar.
TEST_F(Sections, PlacedBarsSizesStandClearOfEverySection) {
  const int sizes[] = {250, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1500, 2000, 3000, 4000, 6000, 8000, 9944, 10000};
  std::vector<std::string> faults;
  int pictures = 0;
  for (int b : sizes) {
    for (int h : sizes) {
      for (int a : {20, 40, 70}) {
        const int nh = std::clamp(b / 150, 2, 36), nv = std::clamp(h / 150, 2, 36);
        const auto got = book([&] { placed_bars_picture(b, h, a, nh, nv); });
        const auto read = test::book_picture::pictures_of(joined(got));
        ASSERT_EQ(read.size(), 1u);
        ++pictures;
        const std::string where = std::to_string(b) + " x " + std::to_string(h) + " at a " + std::to_string(a) + ": ";
        for (const std::string& f : test::book_picture::faults_of(read[0])) faults.push_back(where + f);
        const int named = test::book_picture::bars_named(read[0].before);
        if (test::book_picture::bars_seen(read[0]) != named || static_cast<int>(read[0].dots.size()) != named) {
          faults.push_back(where + std::to_string(test::book_picture::bars_seen(read[0])) + " bars in sight of " +
                           std::to_string(read[0].dots.size()) + " drawn, " + std::to_string(named) + " named");
        }
      }
    }
  }
  EXPECT_EQ(pictures, 18 * 18 * 3);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << joined(faults);
}

// The labels of the pictures of other families' books that this reading finds on a
// label or an edge, left to their figures' mends: the golden case and the label. A mend
// that clears one makes the test name it: its entry goes.
struct KnownLabel {
  const char* golden;
  const char* label;
};
// None today.
const std::vector<KnownLabel> kKnownLabels = {};

// Whether a golden case's name matches a pattern of the known list ("*" any run, "?" one
// character).
bool matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') return matches(pattern + 1, name) || (*name != '\0' && matches(pattern, name + 1));
  return *name != '\0' && (*pattern == '?' || *pattern == *name) && matches(pattern + 1, name + 1);
}

// Every picture of every golden book of every family, the sketches of the input
// (三、示意图) among them: no label's ground over a bar or on an edge of what it draws;
// in a picture of the bars as placed, every bar that its line names in sight, no size on
// its own dimension line or over an end of one, no dimension or extension line along a
// face, across the section or through a bar, and no two bars drawn into one.
TEST(BookPictures, EveryGoldenPictureKeepsItsLabelsOffBarsAndEdges) {
  std::vector<std::string> faults;
  std::vector<bool> seen(kKnownLabels.size(), false);
  int pictures = 0, placed = 0;
  for (const auto& family : std::filesystem::directory_iterator(test::test_dir())) {
    const std::filesystem::path golden = family.path() / "golden";
    if (!std::filesystem::is_directory(golden)) continue;
    for (const auto& c : std::filesystem::directory_iterator(golden)) {
      const std::filesystem::path file = c.path() / "book.tex";
      if (!std::filesystem::exists(file)) continue;
      const std::string name = c.path().filename().string();
      for (const test::book_picture::Picture& p : test::book_picture::pictures_of(test::read_bytes(file))) {
        ++pictures;
        const int named = test::book_picture::bars_named(p.before);
        const std::string where = name + ": ";
        if (named < 0) {
          for (const std::string& f : test::book_picture::label_faults(p)) {
            bool known = false;
            for (size_t k = 0; k < kKnownLabels.size(); ++k) {
              if (matches(kKnownLabels[k].golden, name.c_str()) &&
                  f.rfind("the label \"" + std::string(kKnownLabels[k].label) + "\"", 0) == 0) {
                seen[k] = known = true;
              }
            }
            if (!known) faults.push_back(where + f);
          }
          continue;
        }
        ++placed;
        for (const std::string& f : test::book_picture::faults_of(p)) faults.push_back(where + f);
        if (test::book_picture::bars_seen(p) != named) {
          faults.push_back(where + std::to_string(test::book_picture::bars_seen(p)) + " bars in sight of " +
                           std::to_string(named) + " named");
        }
      }
    }
  }
  for (size_t k = 0; k < kKnownLabels.size(); ++k) {
    if (!seen[k]) {
      faults.push_back(std::string(kKnownLabels[k].golden) + ": \"" + kKnownLabels[k].label +
                       "\" is on the known list and is clear now");
    }
  }
  EXPECT_GT(pictures, 1000);
  EXPECT_GT(placed, 40);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << pictures << " pictures:\n" << joined(faults);
}

}  // namespace
}  // namespace zoq::texsections_test
