// The preview of an annular section: the two circles at 0.53 of the scaled diameters,
// one unit per millimetre up to an outer diameter of 700 mm, and the two diameters.
#include "shared/ring_dialog.h"

#include "book/fig_support.h"

namespace zoq::test::ring_dialog_test {
namespace {

using RingPreview = PreviewTest;

TEST_F(RingPreview, TwoCirclesAndTheirDiameters) {
  struct Case {
    int d1, d2;
    double outer, inner;
    const char *text2, *text1;
  };
  const Case cases[] = {
      {280, 400, 212.0, 148.4, "  400", "  280"},  // scale 1
      {280, 700, 371.0, 148.4, "  700", "  280"},  // 700 is the last at scale 1
      {600, 900, 333.9, 222.6, "  900", "  600"},  // s = 700 / 1000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d2);
    DBCIRCLE(c.d1, c.d2);
    const std::vector<DrawOp> circles = of_kind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    expect_op(circles[0], DrawKind::Circle, {500, 500, c.outer}, "outer circle", 0.05);
    expect_op(circles[1], DrawKind::Circle, {500, 500, c.inner}, "inner circle", 0.05);
    EXPECT_EQ(circles[0].gs.colour, 192);
    EXPECT_EQ(circles[0].gs.fill_style, 0);
    EXPECT_EQ(circles[0].gs.line_width, 3.0);
    const std::vector<DrawOp> texts = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(texts.size(), 2u);
    expect_op(texts[0], DrawKind::IntegerText, {500, 80, static_cast<double>(c.d2)}, "D2");
    expect_op(texts[1], DrawKind::IntegerText, {500, 170, static_cast<double>(c.d1)}, "D1");
    EXPECT_EQ(texts[0].text, c.text2);
    EXPECT_EQ(texts[1].gs.colour, 160);
  }
}

// A zero diameter draws a circle of radius 0, and nothing divides by it.
TEST_F(RingPreview, ZeroDiameters) {
  EXPECT_FALSE(faults_in([] { DBCIRCLE(0, 0); }));
  ASSERT_EQ(of_kind(DrawKind::Circle).size(), 2u);
  EXPECT_EQ(of_kind(DrawKind::Circle)[0].v[2], 0.0);
}

}  // namespace
}  // namespace zoq::test::ring_dialog_test
