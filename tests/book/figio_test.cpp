#include "book/figio.h"

#include <limits>

#include "book/fig_support.h"

namespace zoq::test::figio_test {
namespace {

using FlangedPreview = PreviewTest;

void expect_outline(const DrawOp& op, const std::vector<Pt>& want, const std::string& what) {
  ASSERT_EQ(op.kind, DrawKind::Polygon) << what;
  ASSERT_EQ(op.v.size(), 2 * want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(op.v[2 * i], want[i].x, kTol) << what << ", point " << i + 1 << " x";
    EXPECT_NEAR(op.v[2 * i + 1], want[i].y, kTol) << what << ", point " << i + 1 << " y";
  }
}

TEST_F(FlangedPreview, BeamWithItsSlabScaledByTheSlabWidth) {
  // Module 114: b 250, h 600, slab 800 wide and 100 thick; the widest part is
  // 250 + 800 = 1050 mm, so 0.8 units per mm.
  FIGIO({4, 250, 600, 0.0f, 0.0f, 800.0f, 100.0f, 0.0f});
  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 7u);
  expect_outline(l[0],
                 {{180, 740},
                  {820, 740},
                  {820, 660},
                  {600, 660},
                  {600, 260},
                  {600, 260},
                  {600, 260},
                  {400, 260},
                  {400, 260},
                  {400, 260},
                  {400, 660},
                  {180, 660}},
                 "T outline, the dropped bottom flange giving coinciding points");
  EXPECT_EQ(l[0].gs.colour, 223);
  EXPECT_EQ(l[0].gs.line_type, 0);
  EXPECT_DOUBLE_EQ(l[0].gs.line_width, 2.0);
  EXPECT_DOUBLE_EQ(l[0].gs.ux2, 1000.0);
  EXPECT_DOUBLE_EQ(l[0].gs.px1, 0.05);
  EXPECT_EQ(l[0].gs.font_family, 102);
  EXPECT_DOUBLE_EQ(l[0].gs.char_height, 0.11);
  expect_op(l[1], DrawKind::Circle, {432, 292, 12}, "bar bottom left");
  expect_op(l[2], DrawKind::Circle, {432, 708, 12}, "bar top left");
  expect_op(l[3], DrawKind::Circle, {568, 292, 12}, "bar bottom right");
  expect_op(l[4], DrawKind::Circle, {568, 708, 12}, "bar top right");
  EXPECT_EQ(l[1].gs.colour, 32);
  EXPECT_EQ(l[1].gs.fill_style, 3);
  EXPECT_EQ(l[1].gs.fill_density, 2);
  EXPECT_EQ(l[1].gs.fill_angle, 2);
  expect_op(l[5], DrawKind::IntegerText, {500, 180, 250}, "width below the section");
  EXPECT_EQ(l[5].text, "  250");
  EXPECT_DOUBLE_EQ(l[5].gs.text_angle, 0.0);
  EXPECT_EQ(l[5].gs.colour, 32);
  expect_op(l[6], DrawKind::IntegerText, {900, 468, 600}, "height, upright");
  EXPECT_DOUBLE_EQ(l[6].gs.text_angle, 90.0);
  const GraphicsState left = state_left();
  EXPECT_DOUBLE_EQ(left.text_angle, 0.0);
  EXPECT_EQ(left.fill_style, 0);
  EXPECT_EQ(left.colour, 32);

  // A slab 550 wide makes 800 mm, not above 800: one unit per mm.
  FIGIO({4, 250, 600, 0.0f, 0.0f, 550.0f, 100.0f, 0.0f});
  expect_outline(drawn()[0],
                 {{225, 800},
                  {775, 800},
                  {775, 700},
                  {625, 700},
                  {625, 200},
                  {625, 200},
                  {625, 200},
                  {375, 200},
                  {375, 200},
                  {375, 200},
                  {375, 700},
                  {225, 700}},
                 "slab 550");
  expect_op(drawn()[1], DrawKind::Circle, {415, 240, 12}, "bar 40 mm in at one unit per mm");
}

TEST_F(FlangedPreview, CompositeBeamWithTheWebCarriedUpDashed) {
  FIGIO({4, 200, 400, 0.0f, 0.0f, 0.0f, 0.0f, 600.0f});
  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 9u);
  expect_outline(l[0],
                 {{400, 600},
                  {600, 600},
                  {600, 600},
                  {600, 600},
                  {600, 200},
                  {600, 200},
                  {600, 200},
                  {400, 200},
                  {400, 200},
                  {400, 200},
                  {400, 600},
                  {400, 600}},
                 "web centred on the overall height");
  EXPECT_EQ(l[0].gs.line_type, 0);
  expect_op(l[1], DrawKind::Rectangle, {400, 600, 600, 800}, "dashed upper part");
  EXPECT_EQ(l[1].gs.line_type, 2);
  EXPECT_EQ(l[1].gs.colour, 223);
  expect_same_points({{l[2].v[0], l[2].v[1]}, {l[3].v[0], l[3].v[1]}, {l[4].v[0], l[4].v[1]}, {l[5].v[0], l[5].v[1]}},
                     {{440, 240}, {440, 560}, {560, 240}, {560, 560}}, "bars");
  EXPECT_EQ(l[2].gs.line_type, 0);
  expect_op(l[6], DrawKind::IntegerText, {500, 120, 200}, "width");
  expect_op(l[7], DrawKind::IntegerText, {900, 360, 400}, "height");
  expect_op(l[8], DrawKind::IntegerText, {850, 710, 200}, "added height");
  EXPECT_EQ(l[8].text, "  200");
  EXPECT_DOUBLE_EQ(l[8].gs.text_angle, 90.0);
}

TEST_F(FlangedPreview, LabelsAndHeightsAtTheLimits) {
  // A tall section: the width label would fall below 70; it stays centred under the
  // web at 70 (aside at 700 it named no span).
  FIGIO({0, 300, 800, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  auto texts = of_kind(DrawKind::IntegerText);
  ASSERT_EQ(texts.size(), 2u);
  expect_op(texts[0], DrawKind::IntegerText, {500, 70, 300}, "width under the web");
  EXPECT_TRUE(of_kind(DrawKind::Circle).empty()) << "bar flag 0: no bars";

  // H2 of 1 mm or less: no dashed part, no added height.
  FIGIO({4, 200, 400, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_TRUE(of_kind(DrawKind::Rectangle).empty());
  EXPECT_EQ(of_kind(DrawKind::IntegerText).size(), 2u);

  // H2 between 1 and H: the dashed part goes down into the section and the label is
  // negative, truncated toward zero (100 + 0.5 - 400 = -299.5).
  FIGIO({4, 200, 400, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f});
  ASSERT_EQ(of_kind(DrawKind::Rectangle).size(), 1u);
  expect_op(of_kind(DrawKind::Rectangle)[0], DrawKind::Rectangle, {400, 700, 600, 400}, "dashed part downward");
  texts = of_kind(DrawKind::IntegerText);
  ASSERT_EQ(texts.size(), 3u);
  expect_op(texts[0], DrawKind::IntegerText, {500, 220, 200}, "width");
  expect_op(texts[1], DrawKind::IntegerText, {900, 460, 400}, "height");
  expect_op(texts[2], DrawKind::IntegerText, {850, 560, -299}, "added height");
  EXPECT_EQ(texts[2].text, " -299");
}

// The height stands at 900, or right of the widest part 50 units (35 its digits' reach,
// 15 clear), up to 955 where the field ends; a flange that reaches past 905 leaves it
// beside the web, 104 units (89 half its three digits, 15) off that flange's inner face.
TEST_F(FlangedPreview, TheHeightStandsClearOfTheFlangeEnds) {
  struct Case {
    const char* name;
    SectionOutline section;
    double x, y;
  };
  const Case cases[] = {
      // At 1/2: the bottom flange ends at 875; the height at 925, mid-way as before.
      {"bottom flange 1500 wide", {-1, 300, 500, 1500.0f, 150.0f, 0.0f, 0.0f, 0.0f}, 925, 480},
      // At 1/3.5: the top flange 857.14 wide ends at 928.57, its underside at 537.14.
      {"top flange 3000 wide", {-1, 300, 500, 0.0f, 0.0f, 3000.0f, 120.0f, 0.0f}, 955, 433.14},
      {"bottom flange 3000 wide", {-1, 300, 500, 3000.0f, 120.0f, 0.0f, 0.0f, 0.0f}, 955, 566.86},
  };
  for (const Case& c : cases) {
    FIGIO(c.section);
    const auto texts = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(texts.size(), 2u) << c.name;
    expect_op(texts[1], DrawKind::IntegerText, {c.x, c.y, 500}, c.name);
  }
}

TEST_F(FlangedPreview, FlangesThickerThanTheSectionShareItsHeight) {
  FIGIO({-1, 200, 500, 400.0f, 300.0f, 400.0f, 300.0f, 0.0f});
  expect_outline(drawn()[0],
                 {{300, 750},
                  {700, 750},
                  {700, 500},
                  {600, 500},
                  {600, 500},
                  {700, 500},
                  {700, 250},
                  {300, 250},
                  {300, 500},
                  {400, 500},
                  {400, 500},
                  {300, 500}},
                 "each flange half the height, no web between");
}

TEST_F(FlangedPreview, BarFlagSetsBarsOrTheOutlineFill) {
  IGrFillPattern(1, 2, 1);
  FIGIO({0, 250, 600, 500.0f, 100.0f, 500.0f, 100.0f, 0.0f});
  EXPECT_EQ(drawn()[0].gs.fill_style, 1) << "flag 0 keeps the fill style in force";
  EXPECT_TRUE(of_kind(DrawKind::Circle).empty());

  IGrFillPattern(1, 2, 1);
  FIGIO({-1, 250, 600, 500.0f, 100.0f, 500.0f, 100.0f, 0.0f});
  EXPECT_EQ(drawn()[0].gs.fill_style, 0) << "flag -1 draws the outline unfilled";
  EXPECT_EQ(drawn()[0].gs.fill_density, 2);
  EXPECT_EQ(drawn()[0].gs.fill_angle, 2);
  EXPECT_TRUE(of_kind(DrawKind::Circle).empty());
}

TEST_F(FlangedPreview, RealFieldsWithoutAFiniteValueLeaveTheFieldCleared) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float bad : {inf, -inf, nan}) {
    for (int slot = 0; slot < 5; ++slot) {
      float v[5] = {300.0f, 100.0f, 300.0f, 100.0f, 0.0f};
      v[slot] = bad;
      FIGIO({4, 250, 600, 0.0f, 0.0f, 800.0f, 100.0f, 0.0f});
      ASSERT_FALSE(drawn().empty());
      EXPECT_FALSE(faults_in([&] { FIGIO({4, 250, 600, v[0], v[1], v[2], v[3], v[4]}); }))
          << "value " << bad << " in slot " << slot + 1;
      EXPECT_TRUE(drawn().empty()) << "value " << bad << " in slot " << slot + 1;
    }
  }
}

TEST_F(FlangedPreview, TypedValuesGiveFiniteCoordinates) {
  const float big = std::numeric_limits<float>::max();
  const float reals[] = {-999.0f, 0.0f, 1.0f, 550.0f, 3.0e38f, big, -big};
  const int sizes[] = {-999, 0, 400, 2147483647};
  for (int b : sizes) {
    for (float r : reals) {
      EXPECT_FALSE(faults_in([&] { FIGIO({4, b, 600, r, r, r, r, r}); })) << "B " << b << " reals " << r;
      for (const DrawOp& op : drawn()) {
        for (double x : op.v) ASSERT_TRUE(std::isfinite(x)) << "B " << b << " reals " << r;
      }
    }
  }
  // An overall height too large for any field shows asterisks.
  FIGIO({4, 200, 400, 0.0f, 0.0f, 0.0f, 0.0f, 3.0e38f});
  EXPECT_EQ(of_kind(DrawKind::IntegerText).back().text, "*****");
}

}  // namespace
}  // namespace zoq::test::figio_test
