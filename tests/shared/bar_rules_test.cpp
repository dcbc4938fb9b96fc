// The rules on bars as placed: the cover of a bar against its diameter (GB 50010 8.2.1-1)
// and the least clear spacing of beam and column bars (9.2.1-3, 9.3.1-1).
#include "shared/bar_rules.h"

#include <gtest/gtest.h>

#include <utility>

namespace zoq::bar_rules_test {
namespace {

TEST(BarsAsPlaced, CoverOfABarAgainstItsDiameter) {
  // a − d/2 ≥ d: 28 mm bars need a 42, 25 mm bars 37.5.
  EXPECT_TRUE(cover_holds(42.0f, 28.0f));
  EXPECT_FALSE(cover_holds(41.9f, 28.0f));
  EXPECT_TRUE(cover_holds(37.5f, 25.0f));
  EXPECT_FALSE(cover_holds(37.0f, 25.0f));
}

TEST(BarsAsPlaced, LeastCentreDistanceOfABar) {
  // 1.5 d up to the whole millimetre: 40 mm bars 60, 25 mm bars 37.5 → 38, 28 mm bars 42;
  // one millimetre less does not keep the cover.
  const std::pair<int, int> cases[] = {{40, 60}, {25, 38}, {28, 42}, {1, 2}, {0, 0}};
  for (const auto& [d, a] : cases) {
    EXPECT_EQ(cover_needs(d), a) << d;
    EXPECT_TRUE(cover_holds(static_cast<float>(a), static_cast<float>(d))) << d;
    if (a > 0) {
      EXPECT_FALSE(cover_holds(static_cast<float>(a - 1), static_cast<float>(d))) << d;
    }
  }
}

TEST(BarsAsPlaced, ColumnBarsInARowKeepFiftyMillimetres) {
  struct Case {
    int span, n, d, dc;
    bool holds;
  };
  const Case cases[] = {
      {220, 3, 28, 28, true},    // 110 − 28 = 82
      {220, 4, 28, 28, false},   // 73.3 − 28 = 45.3
      {234, 4, 28, 28, true},    // exactly 78 − 28 = 50 holds
      {233, 4, 28, 28, false},   // 77.67 − 28 = 49.67
      {150, 2, 25, 100, true},   // two corner bars of 100: 150 − 100 = 50
      {149, 2, 25, 100, false},
      {200, 3, 20, 32, true},    // 100 − (32 + 20)/2 = 74
      {228, 4, 32, 20, false},   // 76 − 32 = 44 between the two middle bars of 32
      {264, 4, 32, 20, true},    // 88 − 32 = 56
      {0, 1, 40, 40, true},      // one bar has no neighbour
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row_keeps_column_spacing(c.span, c.n, c.d, c.dc), c.holds) << c.span << " " << c.n;
  }
}

TEST(BarsAsPlaced, LeastClearSpacingOfBeamBars) {
  struct Case {
    bool top;
    float d;
    int layer;
    float least;
  };
  const Case cases[] = {
      {true, 16.0f, 1, 30.0f},   // 1.5 × 16 = 24 below 30
      {true, 28.0f, 1, 42.0f},   // 1.5 d above 30
      {false, 20.0f, 1, 25.0f},  // d below 25
      {false, 28.0f, 2, 28.0f},  // d above 25, the second layer as the first
      // Beyond two layers the centre-to-centre spacing doubled: 2 × (25 + 20) − 20 = 70 clear.
      {false, 20.0f, 3, 70.0f},
      {false, 28.0f, 3, 84.0f},  // 2 × (28 + 28) − 28
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(beam_clear_spacing(c.top, c.d, c.layer), c.least) << c.d;
}

TEST(BarsAsPlaced, ClearSpacingInARowAndOnACircle) {
  // 903's row: b 300, a 50, 4φ28: (300 − 2 × 50)/3 − 28 = 38.7 mm.
  EXPECT_NEAR(clear_spacing_in_row(200.0f, 4, 28.0f), 38.67f, 0.01f);
  // 214's circle: r 90, 8φ20: chord 2 × 90 × sin(22.5°) = 68.9, clear 48.9 mm.
  EXPECT_NEAR(clear_spacing_on_circle(90.0f, 8, 20.0f), 48.88f, 0.01f);
  // One bar has no neighbour.
  EXPECT_GT(clear_spacing_in_row(200.0f, 1, 28.0f), 1000.0f);
  EXPECT_GT(clear_spacing_on_circle(90.0f, 1, 20.0f), 1000.0f);
  EXPECT_FLOAT_EQ(kColumnClearSpacing, 50.0f);
}

}  // namespace
}  // namespace zoq::bar_rules_test
