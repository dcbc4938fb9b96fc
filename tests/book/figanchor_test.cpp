// The preview of anchorage zones and tie sections: the plate, the zone, the ducts, the
// mesh and the labels at their places and scale.
#include "book/figanchor.h"

#include <gtest/gtest.h>

#include "book/fig_support.h"

namespace zoq::test::figanchor_test {
namespace {

class AnchoragePreview : public PreviewTest {
 protected:
  std::vector<std::vector<double>> shapes(DrawKind k) const {
    std::vector<std::vector<double>> out;
    for (const DrawOp& op : of_kind(k)) out.push_back(op.v);
    return out;
  }
  std::vector<double> labels() const {
    std::vector<double> out;
    for (const DrawOp& op : of_kind(DrawKind::IntegerText)) out.push_back(op.v[2]);
    return out;
  }
};

using V = std::vector<double>;

TEST_F(AnchoragePreview, RectangularPlateWithOneOrTwoDucts) {
  FIGLOC({711, 200, 200, 300, 1, 50, {200, 6, 300, 6}});
  EXPECT_EQ(shapes(DrawKind::Rectangle), (std::vector<V>{{400, 350, 600, 650}, {400, 400, 600, 600}}));
  EXPECT_EQ(shapes(DrawKind::Circle), (std::vector<V>{{500, 500, 25}}));
  // Six level bars 200 long from y = 375 to 625, six upright ones 300 long; then the
  // dimension lines of the two heights, each ticked at its ends, left of its number:
  // the plate's 200 at x 800, the zone's 300 at x 900.
  std::vector<V> lines = shapes(DrawKind::Line);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(std::vector<V>(lines.begin() + 12, lines.end()),
            (std::vector<V>{{800, 400, 800, 600}, {785, 400, 815, 400}, {785, 600, 815, 600},
                            {900, 350, 900, 650}, {885, 350, 915, 350}, {885, 650, 915, 650}}));
  EXPECT_EQ(labels(), (std::vector<double>{200, 200, 300}));
  EXPECT_EQ(of_kind(DrawKind::IntegerText)[1].v[0], 840);
  EXPECT_EQ(of_kind(DrawKind::IntegerText)[2].v[0], 940);
  FIGLOC({711, 200, 200, 300, 2, 50, {200, 6, 300, 6}});
  EXPECT_EQ(shapes(DrawKind::Circle), (std::vector<V>{{450, 500, 25}, {550, 500, 25}}));
}

TEST_F(AnchoragePreview, CircularPlatesAtFourTenthsOfTheirDiameter) {
  FIGLOC({712, 200, 500, 400, 2, 50, {400, 6, 300, 6}});
  EXPECT_EQ(shapes(DrawKind::Circle),
            (std::vector<V>{{420, 500, 100}, {580, 500, 100}, {420, 500, 25}, {580, 500, 25}}));
  EXPECT_EQ(shapes(DrawKind::Rectangle), (std::vector<V>{{250, 300, 750, 700}}));
  // 712 labels h1 below and b upright, the plates' diameter on its dimension line at
  // x 800 and the zone's height on its own at x 900.
  EXPECT_EQ(labels(), (std::vector<double>{500, 200, 400}));
  const std::vector<V> lines = shapes(DrawKind::Line);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[12], (V{800, 400, 800, 600}));
  EXPECT_EQ(lines[15], (V{900, 300, 900, 700}));
}

TEST_F(AnchoragePreview, TheTieSectionHasOneRectangleAndNoThirdLabel) {
  FIGLOC({1501, 300, 200, 200, 1, 30, {0, 0, 0, 0}});
  EXPECT_EQ(shapes(DrawKind::Rectangle), (std::vector<V>{{350, 400, 650, 600}, {350, 400, 650, 600}}));
  EXPECT_TRUE(of_kind(DrawKind::Line).empty()) << "one height: no dimension lines";
  EXPECT_EQ(labels(), (std::vector<double>{300, 200}));
}

TEST_F(AnchoragePreview, ScaledAboveEightHundredMillimetresAndNoBarsForOne) {
  // B 1000, H2 600: 1000/1200.
  FIGLOC({711, 1000, 400, 600, 1, 60, {900, 1, 500, 4}});
  const std::vector<V> r = shapes(DrawKind::Rectangle);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0][0], 500.0 - 1000.0 / 1.2 / 2.0, kTol);
  EXPECT_NEAR(r[0][1], 500.0 - 600.0 / 1.2 / 2.0, kTol);
  // One upright bar: only the four level bars are drawn, and the six lines of the two
  // heights' dimensions.
  EXPECT_EQ(of_kind(DrawKind::Line).size(), 10u);
}

}  // namespace
}  // namespace zoq::test::figanchor_test
