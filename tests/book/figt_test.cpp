// The preview of T sections and of sections with a groove in their top face: outline,
// scale, labels and bars, drawn into a picture field.
#include "book/figt.h"

#include "book/fig_support.h"

namespace zoq::test::figt_test {
namespace {

using TPreview = PreviewTest;

std::vector<DrawOp> lines_of(const std::vector<DrawOp>& ops) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawKind::Line) out.push_back(op);
  }
  return out;
}

TEST_F(TPreview, TeeOfTheWorkedExample) {
  FIGT(105, 4, 300, 600, 800, 100, 0.0f);
  const std::vector<DrawOp> lines = lines_of(drawn());
  ASSERT_EQ(lines.size(), 8u);
  expect_op(lines[0], DrawKind::Line, {100, 800, 900, 800}, "top edge");
  expect_op(lines[1], DrawKind::Line, {900, 800, 900, 700}, "right flange end");
  expect_op(lines[2], DrawKind::Line, {900, 700, 650, 700}, "right flange underside");
  expect_op(lines[3], DrawKind::Line, {650, 700, 650, 200}, "right web face");
  expect_op(lines[4], DrawKind::Line, {350, 200, 650, 200}, "bottom");
  expect_op(lines[5], DrawKind::Line, {350, 700, 350, 200}, "left web face");
  expect_op(lines[6], DrawKind::Line, {350, 700, 100, 700}, "left flange underside");
  expect_op(lines[7], DrawKind::Line, {100, 700, 100, 800}, "left flange end");
  EXPECT_EQ(lines[0].gs.colour, 160);
  EXPECT_DOUBLE_EQ(lines[0].gs.line_width, 2.0);
  EXPECT_DOUBLE_EQ(lines[0].gs.ux2, 1000.0);
  EXPECT_DOUBLE_EQ(lines[0].gs.px1, 0.05);
  EXPECT_EQ(lines[0].gs.font_family, 102);
  EXPECT_DOUBLE_EQ(lines[0].gs.char_height, 0.11);

  const std::vector<DrawOp> numbers = of_kind(DrawKind::IntegerText);
  ASSERT_EQ(numbers.size(), 2u);
  expect_op(numbers[0], DrawKind::IntegerText, {800, 70, 300}, "b, at 500 + B");
  EXPECT_EQ(numbers[0].text, "  300");
  EXPECT_DOUBLE_EQ(numbers[0].gs.text_angle, 0.0);
  EXPECT_EQ(numbers[0].gs.colour, 32);
  expect_op(numbers[1], DrawKind::IntegerText, {850, 500, 600}, "h");
  EXPECT_DOUBLE_EQ(numbers[1].gs.text_angle, 90.0);
  EXPECT_DOUBLE_EQ(state_left().text_angle, 0.0) << "the angle is set back";

  expect_same_points(dots(12.0), {{390, 240}, {610, 240}, {390, 760}, {610, 760}}, "bars");
  EXPECT_EQ(of_kind(DrawKind::Circle)[0].gs.fill_style, 3);
}

TEST_F(TPreview, BarsBySwitchAndShape) {
  struct BarCase {
    const char* name;
    int selector, bars, b, h, top, thick;
    float asp;
    std::vector<Pt> dots;
  };
  const BarCase cases[] = {
      {"T, switch 2: bottom bars only", 105, 2, 300, 600, 800, 100, 0.0f, {{390, 240}, {610, 240}}},
      {"T, switch 0: no bars", 106, 0, 300, 600, 800, 100, 0.0f, {}},
      {"T ignores A's", 603, 2, 300, 600, 800, 100, 500.0f, {{390, 240}, {610, 240}}},
      {"groove with A's 0.02: top bars whatever the switch", 107, 2, 300, 600, 50, 150, 0.02f,
       {{390, 240}, {610, 240}, {390, 760}, {610, 760}}},
      {"groove with A's 0.01: no top bars", 108, 4, 300, 600, 50, 150, 0.01f, {{390, 240}, {610, 240}}},
  };
  for (const BarCase& c : cases) {
    FIGT(c.selector, c.bars, c.b, c.h, c.top, c.thick, c.asp);
    expect_same_points(dots(12.0), c.dots, c.name);
  }
}

TEST_F(TPreview, GroovedRectangle) {
  // b = 300 with a top part 250 wide: a groove 50 wide and h'f deep in the middle.
  FIGT(107, 2, 300, 600, 50, 150, 0.0f);
  const std::vector<DrawOp> lines = lines_of(drawn());
  ASSERT_EQ(lines.size(), 8u);
  expect_op(lines[0], DrawKind::Line, {525, 800, 650, 800}, "right top lip");
  expect_op(lines[1], DrawKind::Line, {650, 800, 650, 200}, "right face");
  expect_op(lines[2], DrawKind::Line, {650, 200, 350, 200}, "bottom");
  expect_op(lines[3], DrawKind::Line, {350, 200, 350, 800}, "left face");
  expect_op(lines[4], DrawKind::Line, {350, 800, 475, 800}, "left top lip");
  expect_op(lines[5], DrawKind::Line, {475, 800, 475, 650}, "left groove wall");
  expect_op(lines[6], DrawKind::Line, {475, 650, 525, 650}, "groove bottom");
  expect_op(lines[7], DrawKind::Line, {525, 650, 525, 800}, "right groove wall");
}

TEST_F(TPreview, ScaleByTheLargestSize) {
  struct ScaleCase {
    const char* name;
    int b, h, top;
    double s;
  };
  const ScaleCase cases[] = {
      {"600 x 800 with b'f 600: not scaled", 600, 800, 600, 1.0},
      {"h 801: 1000/901", 600, 801, 600, 1000.0 / 901.0},
      {"b'f 1600 and h 1200: 1000/1700", 300, 1200, 1600, 1000.0 / 1700.0},
      {"b'f 1000 over small b and h", 200, 400, 1000, 1000.0 / 1100.0},
  };
  for (const ScaleCase& c : cases) {
    FIGT(105, 4, c.b, c.h, c.top, 100, 0.0f);
    const std::vector<DrawOp> lines = lines_of(drawn());
    ASSERT_EQ(lines.size(), 8u) << c.name;
    const double yt = 500.0 + c.h * c.s / 2.0;
    expect_op(lines[0], DrawKind::Line, {500 - c.top * c.s / 2, yt, 500 + c.top * c.s / 2, yt}, c.name);
    expect_op(lines[4], DrawKind::Line, {500 - c.b * c.s / 2, 500 - c.h * c.s / 2, 500 + c.b * c.s / 2,
                                         500 - c.h * c.s / 2},
              c.name);
    // The bar offset of 40 mm scales, the dot radius does not.
    expect_same_points(dots(12.0),
                       {{500 - c.b * c.s / 2 + 40 * c.s, 500 - c.h * c.s / 2 + 40 * c.s},
                        {500 + c.b * c.s / 2 - 40 * c.s, 500 - c.h * c.s / 2 + 40 * c.s},
                        {500 - c.b * c.s / 2 + 40 * c.s, yt - 40 * c.s},
                        {500 + c.b * c.s / 2 - 40 * c.s, yt - 40 * c.s}},
                       c.name);
    expect_op(of_kind(DrawKind::IntegerText)[0], DrawKind::IntegerText, {500 + c.b * c.s, 70}, c.name);
  }
}

TEST_F(TPreview, BlankAndHugeSizesDrawWithoutFault) {
  EXPECT_FALSE(faults_in([] { FIGT(105, 4, -999, -999, -999, -999, -999.0f); }));
  EXPECT_FALSE(faults_in([] { FIGT(107, 4, 2147483647, 2147483647, 2147483647, 2147483647, 1.0e30f); }));
}

}  // namespace
}  // namespace zoq::test::figt_test
