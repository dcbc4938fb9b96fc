#include "book/figsection.h"

#include <functional>

#include "book/fig_support.h"

namespace zoq::test::figsection_test {
namespace {

using SectionPreview = PreviewTest;

struct BarCase {
  const char* name;
  int type, count, b, h, extra;
  std::vector<Pt> bars;
};

TEST_F(SectionPreview, BarsByCountAndWidth) {
  const BarCase cases[] = {
      {"B200 H500 count 2: the two bottom corner bars only", 1, 2, 200, 500, 0, {{440, 290}, {560, 290}}},
      {"B300 H600 count 4", 1, 4, 300, 600, 0, {{390, 240}, {390, 760}, {610, 240}, {610, 760}}},
      {"B801 H100 is scaled by 1000/901",
       1,
       4,
       801,
       100,
       0,
       {{99.89, 488.90}, {99.89, 511.10}, {900.11, 488.90}, {900.11, 511.10}}},
      {"count 8, B250 H300: two bars on each side face by the edge rule",
       1,
       8,
       250,
       300,
       0,
       {{415, 390}, {415, 610}, {585, 390}, {585, 610}, {415, 449}, {585, 449}, {415, 551}, {585, 551}}},
      {"count 8, B251 H300: one bar at the middle of each face",
       1,
       8,
       251,
       300,
       0,
       {{414.5, 390}, {414.5, 610}, {585.5, 390}, {585.5, 610}, {414.5, 500}, {585.5, 500}, {500, 390}, {500, 610}}},
      {"count 8, B250 H200 lying flat: the two bars go to the bottom and top faces",
       1,
       8,
       250,
       200,
       0,
       {{415, 440}, {415, 560}, {585, 440}, {585, 560}, {457.5, 440}, {457.5, 560}, {542.5, 440}, {542.5, 560}}},
      {"count 16, B620 H800: four bars on each side, two on bottom and top by the corner rule",
       1,
       16,
       620,
       800,
       0,
       {{230, 140}, {230, 860}, {770, 140}, {770, 860}, {230, 284}, {770, 284}, {230, 428}, {770, 428},
        {230, 572}, {770, 572}, {230, 716}, {770, 716}, {408.2, 140}, {408.2, 860}, {591.8, 140}, {591.8, 860}}},
      {"count 16, B621 H800: the row B > 620",
       1,
       16,
       621,
       800,
       0,
       {{229.5, 140}, {229.5, 860}, {770.5, 140}, {770.5, 860}, {229.5, 300}, {770.5, 300}, {229.5, 500},
        {770.5, 500}, {229.5, 700}, {770.5, 700}, {364.75, 140}, {364.75, 860}, {500, 140}, {500, 860},
        {635.25, 140}, {635.25, 860}}},
      {"count 20, B610: no row, the corner bars only",
       1,
       20,
       610,
       800,
       0,
       {{235, 140}, {235, 860}, {765, 140}, {765, 860}}},
      {"count 20, B500 H700: six bars on each side, two on bottom and top, by the edge rule",
       1,
       20,
       500,
       700,
       0,
       {{290, 190}, {290, 810}, {710, 190}, {710, 810}, {290, 248}, {710, 248}, {290, 353}, {710, 353},
        {290, 451}, {710, 451}, {290, 549}, {710, 549}, {290, 647}, {710, 647}, {290, 752}, {710, 752},
        {415, 190}, {415, 810}, {585, 190}, {585, 810}}},
      {"count 36, B1000 H1000: eight bars on every face",
       1,
       36,
       1000,
       1000,
       0,
       {{81.82, 81.82},   {81.82, 918.18},  {918.18, 81.82},  {918.18, 918.18},  {81.82, 174.65},  {918.18, 174.65},
        {81.82, 267.49},  {918.18, 267.49}, {81.82, 360.33},  {918.18, 360.33},  {81.82, 453.16},  {918.18, 453.16},
        {81.82, 546.84},  {918.18, 546.84}, {81.82, 639.67},  {918.18, 639.67},  {81.82, 732.51},  {918.18, 732.51},
        {81.82, 825.35},  {918.18, 825.35}, {174.65, 81.82},  {174.65, 918.18},  {267.49, 81.82},  {267.49, 918.18},
        {360.33, 81.82},  {360.33, 918.18}, {453.16, 81.82},  {453.16, 918.18},  {546.84, 81.82},  {546.84, 918.18},
        {639.67, 81.82},  {639.67, 918.18}, {732.51, 81.82},  {732.51, 918.18},  {825.35, 81.82},  {825.35, 918.18}}},
      {"odd count 5: the corner bars only", 1, 5, 300, 600, 0, {{390, 240}, {390, 760}, {610, 240}, {610, 760}}},
      {"negative count: the corner bars only", 1, -4, 300, 600, 0, {{390, 240}, {390, 760}, {610, 240}, {610, 760}}},
      {"H0: the corner bars cross over", 1, 4, 300, 0, 0, {{390, 540}, {390, 460}, {610, 540}, {610, 460}}},
      {"box type 7, count 16, B500 H800 t100",
       7,
       16,
       500,
       800,
       100,
       {{290, 140}, {290, 860}, {710, 140}, {710, 860}, {290, 284}, {710, 284}, {290, 428}, {710, 428},
        {290, 572}, {710, 572}, {290, 716}, {710, 716}, {428.6, 140}, {428.6, 860}, {571.4, 140}, {571.4, 860}}},
      {"circle type 2, B0 H500: six bars whatever the count",
       2,
       4,
       0,
       500,
       0,
       {{500, 200}, {500, 800}, {269.07, 666.67}, {269.07, 333.33}, {730.93, 666.67}, {730.93, 333.33}}},
      {"circle type 7, B0 H500: the bars without an outline",
       7,
       16,
       0,
       500,
       0,
       {{500, 200}, {500, 800}, {269.07, 666.67}, {269.07, 333.33}, {730.93, 666.67}, {730.93, 333.33}}},
      {"B0 H0: the six bars meet at the centre",
       1,
       4,
       0,
       0,
       0,
       {{500, 500}, {500, 500}, {500, 500}, {500, 500}, {500, 500}, {500, 500}}},
      {"count 0: no bars", 1, 0, 300, 600, 0, {}},
  };
  for (const BarCase& c : cases) {
    BPUTFIG1(c.type, c.count, c.b, c.h, c.extra);
    expect_same_points(dots(12.0), c.bars, c.name);
    // The corner bars come first, bottom left, top left, bottom right, top right.
    for (size_t i = 0; i < 4 && c.count != 2 && c.b > 0 && c.bars.size() >= 4; ++i) {
      const std::vector<Pt> bars = dots(12.0);
      EXPECT_NEAR(bars[i].x, c.bars[i].x, kTol) << c.name << ", corner bar " << i + 1;
      EXPECT_NEAR(bars[i].y, c.bars[i].y, kTol) << c.name << ", corner bar " << i + 1;
    }
  }
}

TEST_F(SectionPreview, OutlineNumbersAndBarsOfA200By500Beam) {
  BPUTFIG1(1, 2, 200, 500, 0);
  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 5u);
  expect_op(l[0], DrawKind::Rectangle, {400, 250, 600, 750}, "outline");
  EXPECT_EQ(l[0].gs.colour, 48);
  EXPECT_EQ(l[0].gs.fill_style, 1) << "the outline is hatched";
  EXPECT_EQ(l[0].gs.fill_density, 2);
  EXPECT_EQ(l[0].gs.fill_angle, 1);
  EXPECT_DOUBLE_EQ(l[0].gs.line_width, 2.0);
  EXPECT_DOUBLE_EQ(l[0].gs.ux2, 1000.0);
  EXPECT_DOUBLE_EQ(l[0].gs.uy2, 1000.0);
  EXPECT_DOUBLE_EQ(l[0].gs.px1, 0.05);
  EXPECT_DOUBLE_EQ(l[0].gs.py2, 0.95);
  EXPECT_EQ(l[0].gs.font_family, 102);
  EXPECT_EQ(l[0].gs.font_style, 1);
  EXPECT_DOUBLE_EQ(l[0].gs.char_width, 0.05);
  EXPECT_DOUBLE_EQ(l[0].gs.char_height, 0.11);

  expect_op(l[1], DrawKind::IntegerText, {500, 70, 200}, "width");
  EXPECT_EQ(l[1].text, "  200");
  EXPECT_DOUBLE_EQ(l[1].gs.text_angle, 0.0);
  EXPECT_EQ(l[1].gs.colour, 32);
  expect_op(l[2], DrawKind::IntegerText, {920, 500, 500}, "depth");
  EXPECT_EQ(l[2].text, "  500");
  EXPECT_DOUBLE_EQ(l[2].gs.text_angle, 90.0) << "the depth reads upwards";
  EXPECT_EQ(l[2].gs.text_align, 1);
  EXPECT_EQ(l[2].gs.text_valign, 1);

  for (size_t i = 3; i < 5; ++i) {
    EXPECT_EQ(l[i].gs.colour, 32);
    EXPECT_EQ(l[i].gs.fill_style, 3) << "bars are filled dots";
    EXPECT_EQ(l[i].gs.fill_angle, 2);
  }
  const GraphicsState left = state_left();
  EXPECT_EQ(left.colour, 48);
  EXPECT_EQ(left.fill_style, 1);
  EXPECT_EQ(left.fill_density, 2);
  EXPECT_EQ(left.fill_angle, 1);
  EXPECT_DOUBLE_EQ(left.text_angle, 0.0);
}

TEST_F(SectionPreview, OutlinesOfScaledBoxedAndCircularSections) {
  BPUTFIG1(1, 4, 801, 100, 0);
  ASSERT_FALSE(drawn().empty());
  expect_op(drawn()[0], DrawKind::Rectangle, {55.49, 444.51, 944.51, 555.49}, "B801 H100 outline");

  BPUTFIG1(7, 16, 500, 800, 100);
  auto rects = of_kind(DrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  expect_op(rects[0], DrawKind::Rectangle, {250, 100, 750, 900}, "box outer");
  expect_op(rects[1], DrawKind::Rectangle, {350, 200, 650, 800}, "box inner, inset by the wall");
  EXPECT_EQ(rects[0].gs.fill_style, 0) << "a box is not hatched";
  EXPECT_EQ(rects[1].gs.fill_style, 0);
  EXPECT_EQ(dots(12.0).size(), 16u);

  BPUTFIG1(2, 4, 0, 500, 0);
  EXPECT_TRUE(of_kind(DrawKind::Rectangle).empty());
  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 8u);
  expect_op(l[0], DrawKind::Circle, {500, 500, 366.67}, "type 2 outline of radius 1.1 h");
  EXPECT_EQ(l[0].gs.colour, 48);
  expect_op(l[1], DrawKind::IntegerText, {500, 70, 500}, "diameter");
  EXPECT_DOUBLE_EQ(l[1].gs.text_angle, 0.0);
  EXPECT_EQ(l[2].gs.fill_style, 1) << "the bars keep the outline's fill style";
  EXPECT_EQ(l[2].gs.colour, 32);

  BPUTFIG1(1, 4, 0, 500, 0);
  expect_op(drawn()[0], DrawKind::Circle, {500, 500, 333.33}, "type 1 outline of radius h");

  BPUTFIG1(7, 4, 0, 500, 0);
  EXPECT_EQ(of_kind(DrawKind::Circle).size(), 6u) << "type 7 has no circular outline";
  EXPECT_EQ(of_kind(DrawKind::IntegerText).size(), 1u);
  EXPECT_EQ(of_kind(DrawKind::IntegerText)[0].gs.fill_style, 0) << "type 7 keeps the outline fill style";

  BPUTFIG1(1, 4, 0, 0, 0);
  expect_op(drawn()[0], DrawKind::Circle, {500, 500, 0}, "B0 H0 outline of radius 0");
}

TEST_F(SectionPreview, CountZeroDrawsTheOutlineOnly) {
  BPUTFIG1(1, 0, 300, 600, 0);
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].kind, DrawKind::Rectangle);
}

TEST_F(SectionPreview, MomentVectorsOfTheBiaxialColumns) {
  for (int extra : {212, 221}) {
    BPUTFIG1(1, 0, 300, 600, extra);
    const auto arrows = of_kind(DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 4u) << extra;
    expect_op(arrows[0], DrawKind::Arrow, {500, 500, 500, 650, 1}, "My, first head");
    expect_op(arrows[1], DrawKind::Arrow, {500, 550, 500, 700, 1}, "My, second head");
    expect_op(arrows[2], DrawKind::Arrow, {500, 500, 650, 500, 1}, "Mx, first head");
    expect_op(arrows[3], DrawKind::Arrow, {550, 500, 700, 500, 1}, "Mx, second head");
    for (const DrawOp& a : arrows) EXPECT_EQ(a.gs.colour, 160);
    const auto texts = of_kind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // Without bars Mx stands under the tip of its vector; My 10 units left of 430,
    // clear of the heads of its vector.
    expect_op(texts[0], DrawKind::Text, {600, 430}, "Mx label");
    EXPECT_EQ(texts[0].text, "Mx");
    expect_op(texts[1], DrawKind::Text, {420, 620}, "My label");
    EXPECT_EQ(texts[1].text, "My");
    EXPECT_EQ(texts[1].gs.colour, 160);
    EXPECT_DOUBLE_EQ(texts[1].gs.text_angle, 0.0);
    EXPECT_EQ(state_left().colour, 48);
  }
  // A box whose wall happens to be 212 mm thick gets them too.
  BPUTFIG1(7, 4, 600, 800, 212);
  EXPECT_EQ(of_kind(DrawKind::Arrow).size(), 4u);
  expect_op(of_kind(DrawKind::Rectangle)[1], DrawKind::Rectangle, {412, 312, 588, 688}, "inner wall of 212");
  // A circular section too.
  BPUTFIG1(1, 4, 0, 500, 221);
  EXPECT_EQ(of_kind(DrawKind::Arrow).size(), 4u);
  BPUTFIG1(1, 4, 300, 600, 0);
  EXPECT_TRUE(of_kind(DrawKind::Arrow).empty());
}

// The moments' vectors keep off the bars as the frontend paints them: a head 40 units
// back from its tip and 14 either side, a shaft 7, a bar 19 round its centre (its dot and
// its pen's pixel in the smallest fields), and 16 more apart (2.5 pixels there), in
// units at 1 a millimetre up to 800 mm.
//   400 x 400, 8 bars: the middle bars of the top and right faces at 660 on the vectors'
//   lines; the second tip 85 short of them (35 and 40 + 35 - 50 of its head), 575 and
//   625, where the heads were at 650 and 700, the second on the bar.
//   800 x 250, 8 bars: the middle bar of the top face at (500, 585) on My's line: no
//   tip clears it along the line; beside it at 545 (45: the shaft's 7, 19 and 16 make
//   42), its heads clear from 660 up (585 + 40 + 35): 660 and 710. Mx's line holds the
//   middle bar of the right face at 860, beyond its heads: 650 and 700.
//   250 x 1400 (1000/1500), 8 bars by the edge rule: the vectors clear of the bars, Mx
//   whose middle the bars of the right face put at 476.7, behind the tail at 500, stands
//   right of the section: 583.3 + 15 + 55 = 653.3.
//   9944 x 600 as placed, 17 x 5 bars (1000/10044): the top row 61.4 apart at 525.9,
//   the bottom one at 474.1, no line within 300 of My's holds a shaft clear of both:
//   My starts along its line beyond the bar at (500, 525.9), from 565 (560.9 up),
//   tips 715 and 765; Mx goes above the top row by 75 (its heads 14 + 35 from 525.9),
//   its tips where they were.
//   A circle of 250: the top bar at (500, 725), 25 from My's second tip at 700: the tips
//   at 640 and 690.
TEST_F(SectionPreview, MomentVectorsKeepClearOfTheBarsAsPainted) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::vector<std::vector<double>> arrows;  // My's two, then Mx's two
    double mx;                                // where Mx is written across
  };
  const Case cases[] = {
      {"400 x 400",
       [] { BPUTFIG1(1, 8, 400, 400, 212); },
       {{500, 500, 500, 575}, {500, 550, 500, 625}, {500, 500, 575, 500}, {550, 500, 625, 500}},
       580},
      {"800 x 250",
       [] { BPUTFIG1(1, 8, 800, 250, 212); },
       {{545, 500, 545, 660}, {545, 550, 545, 710}, {500, 500, 650, 500}, {550, 500, 700, 500}},
       600},
      {"250 x 1400",
       [] { BPUTFIG1(1, 8, 250, 1400, 212); },
       {{500, 500, 500, 650}, {500, 550, 500, 700}, {500, 500, 650, 500}, {550, 500, 700, 500}},
       653.333},
      {"9944 x 600 as placed",
       [] { placed_bars_preview(1, 9944, 600, 40, 17, 5, 212); },
       {{500, 565, 500, 715}, {500, 615, 500, 765}, {500, 575, 650, 575}, {550, 575, 700, 575}},
       600},
      {"a circle of 250",
       [] { BPUTFIG1(1, 6, 0, 250, 221); },
       {{500, 500, 500, 640}, {500, 550, 500, 690}, {500, 500, 650, 500}, {550, 500, 700, 500}},
       600},
  };
  for (const Case& c : cases) {
    c.draw();
    const auto arrows = of_kind(DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 4u) << c.name;
    for (size_t k = 0; k < 4; ++k) expect_op(arrows[k], DrawKind::Arrow, c.arrows[k], c.name, 0.01);
    const auto texts = of_kind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u) << c.name;
    expect_op(texts[0], DrawKind::Text, {c.mx, 430}, std::string(c.name) + ": Mx", 0.01);
  }
}

// Mx keeps 80 units (20 from a bar's centre, 60 its own reach) left of the bars of the
// right face; My stands at 420 where 75 units (20 and its reach of 55) right of the bars
// of the left face leave it there, else 75 units (15 from the edge, 60) left of the
// section.
TEST_F(SectionPreview, MomentLabelsKeepClearOfTheBars) {
  struct Case {
    const char* name;
    int count, b, h;
    double mx, my;
  };
  const Case cases[] = {
      {"450 wide: both where they were drawn", 18, 450, 900, 600, 420},
      {"400 wide: Mx left of the right bars at 660", 10, 400, 600, 580, 420},
      {"300 wide: My left of the section, its bars at 390 leave no room", 8, 300, 600, 530, 275},
      {"a circle: where they were drawn", 4, 0, 500, 600, 420},
  };
  for (const Case& c : cases) {
    BPUTFIG1(1, c.count, c.b, c.h, 212);
    const auto texts = of_kind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u) << c.name;
    expect_op(texts[0], DrawKind::Text, {c.mx, 430}, c.name);
    expect_op(texts[1], DrawKind::Text, {c.my, 620}, c.name);
  }
}

// The width stands at 70 under the section and the depth at 920 right of it where the
// section leaves them room, clear of its edges by their digits' reach and 15; where
// the field has no room left outside, inside over the bars; a section too narrow to
// hold the digits between its bars keeps them where the field puts them.
TEST_F(SectionPreview, SizesStandClearOfTheSectionEdges) {
  struct Case {
    const char* name;
    int count, b, h;
    double width_y, depth_x;
  };
  const Case cases[] = {
      {"300 x 600 at one unit a mm: room outside", 4, 300, 600, 70, 920},
      // yB 50: inside over the bottom bars, 50 + 40 + 12 + 15 + 45.
      {"450 x 900 down to 50: the width inside", 18, 450, 900, 162, 920},
      // xR 954.55, c 36.36: 954.55 - 36.36 - 12 - 15 - 45 = 846.19.
      {"1000 x 400 out to 954.55: the depth inside", 4, 1000, 400, 70, 846.19},
      // 71.43 wide at 1000/2100: no room between the bars for three digits.
      {"150 x 2000: too narrow for the width inside", 4, 150, 2000, 70, 920},
  };
  for (const Case& c : cases) {
    BPUTFIG1(1, c.count, c.b, c.h, 0);
    const auto numbers = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(numbers.size(), 2u) << c.name;
    expect_op(numbers[0], DrawKind::IntegerText, {500, c.width_y, static_cast<double>(c.b)}, c.name);
    expect_op(numbers[1], DrawKind::IntegerText, {c.depth_x, 500, static_cast<double>(c.h)}, c.name);
  }
}

// A size too wide for the field of five is written whole, not as asterisks.
TEST_F(SectionPreview, SizesTooWideForTheFieldAreWrittenWhole) {
  BPUTFIG1(1, 4, 100000, -10000, 0);
  const auto texts = of_kind(DrawKind::IntegerText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "100000");
  EXPECT_EQ(texts[1].text, "-10000");
  BPUTFIG1(1, 4, 99999, -9999, 0);
  EXPECT_EQ(of_kind(DrawKind::IntegerText)[0].text, "99999");
  EXPECT_EQ(of_kind(DrawKind::IntegerText)[1].text, "-9999");
  BPUTFIG1(1, 4, 0, 9974881, 0);
  EXPECT_EQ(of_kind(DrawKind::IntegerText)[0].text, "9974881") << "the diameter of a circular section";
}

// A section of any width is the rectangle: a slab strip 50 mm wide and 99.5 m deep, at
// a scale that draws its width as half a unit, is a strip, not a disc of the depth's
// radius running past the picture.
TEST_F(SectionPreview, ANarrowSectionIsAStrip) {
  BPUTFIG1(1, 4, 50, 99540, 0);
  ASSERT_FALSE(drawn().empty());
  EXPECT_EQ(drawn()[0].kind, DrawKind::Rectangle);
  EXPECT_EQ(of_kind(DrawKind::Circle).size(), 4u) << "the four corner bars, no outline circle";
  EXPECT_EQ(of_kind(DrawKind::IntegerText).size(), 2u);
}

TEST_F(SectionPreview, EveryCallRepaintsTheWholeField) {
  BPUTFIG1(1, 36, 1000, 1000, 212);
  BPUTFIG1(1, 2, 200, 500, 0);
  EXPECT_EQ(drawn().size(), 5u);
}

TEST_F(SectionPreview, BlankOrHugeSizesGiveFiniteCoordinates) {
  // Blank fields read -999; a size near the integer limit must not wrap the scale.
  const int sizes[] = {-999, 0, 1, 2147483647, -2147483647 - 1};
  for (int b : sizes) {
    for (int h : sizes) {
      EXPECT_FALSE(faults_in([&] { BPUTFIG1(1, 8, b, h, 0); })) << "B " << b << " H " << h;
      for (const DrawOp& op : drawn()) {
        for (double v : op.v) EXPECT_TRUE(std::isfinite(v)) << "B " << b << " H " << h;
      }
    }
  }
}

}  // namespace
}  // namespace zoq::test::figsection_test
