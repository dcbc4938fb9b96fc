// The bars of an eccentric design held to GB 50010 6.2.17 and 6.2.14: figures worked by
// hand that the property passes, and the faults it is made for caught. The spread is in
// dialog_layout_test.cpp (ZoneDepthSpread).
#include "qt/zone_depth.h"

#include <gtest/gtest.h>

#include <string>

namespace zoq {
namespace {

// A rectangle b × h with a = a' = 40 of C30 and HRB400 (fc 14.3, fy 360, ξb 0.518) under N
// at e, with As = A's.
zone_depth::Member rectangle(double n, double e, double b, double h, double as) {
  zone_depth::Member m;
  m.n = n;
  m.e = e;
  m.b = b;
  m.h = h;
  m.h0 = h - 40;
  m.a = m.ap = 40;
  m.fc = 14.3;
  m.fy = m.fyp = 360;
  m.xib = 0.518;
  m.as = m.asp = as;
  return m;
}

// The compression chord of 1301 (b 250, h 600, an opening 200 × 400, e 0, a 40, C30,
// HRB400, V 80, M 60): b × hc = 250 × 200, hc0 160, Nc = 60e6 / 410 = 146,341.5 N at ei =
// e0c + ea = 98.4 + 20 = 118.4 mm. x = Nc / (fc b) = 40.9 < 2a' = 80: As1 = As2 = Nc e' /
// (fy (hc0 − a')) = 146,341.5 × 58.4 / (360 × 120) = 197.8 mm² (6.2.14); 137.5 carries
// neither about A's nor, A's not counted, by 6.2.17-2 (x0 = 54.8, 2.598e7 < N e =
// 2.611e7 N·mm).
zone_depth::Member chord(double as) { return rectangle(146341.5, 118.4, 250, 200, as); }

TEST(ZoneDepth, ZoneBelowTwiceTheCoverTakesTheBarsAboutTheCompressionBars) {
  const zone_depth::Outcome right = zone_depth::check(chord(197.8));
  EXPECT_EQ(right.compared, 1);
  EXPECT_EQ(right.shallow, 1);
  EXPECT_TRUE(right.faults.empty());
  const zone_depth::Outcome short_bars = zone_depth::check(chord(137.5));
  ASSERT_EQ(short_bars.faults.size(), 1u);
  EXPECT_EQ(short_bars.faults[0].what, "the bars of a zone below 2a' by 6.2.14 (6.2.17-3)");
  EXPECT_NEAR(short_bars.faults[0].needed / 1e6, 146341.5 * 58.4 / 1e6, 0.01);
}

// 208-x-exactly-2a: 400 × 600, a 40, C30, HRB400, N 457.6 kN, ei 675.6: x = 457600 /
// (14.3 × 400) = 80.0 = 2a'; As = A's = 1015.9 mm² (6.2.17-2, the same as 6.2.14 at x =
// 2a'). A millimetre of the zone either side, M 300 kN·m: N 451.9 kN (x 79.0, ei 683.9)
// by 6.2.14, As = 451900 × (683.9 − 260) / (360 × 520) = 1023.2; N 463.3 kN (x 81.0, ei
// 667.5) by 6.2.17-2, As = (463300 × 927.5 − 14.3 × 400 × 81.0 × 519.5) / (360 × 520) =
// 1009.8. Each carries its N; 2 % less does not.
zone_depth::Member column(double n, double ei, double as) { return rectangle(n, ei, 400, 600, as); }

TEST(ZoneDepth, EitherSideOfTwiceTheCover) {
  struct Case {
    const char* name;
    double n, ei, as;
    bool shallow;
  };
  const Case cases[] = {{"x 80.0", 457600, 675.6, 1015.9, false},
                        {"x 79.0", 451900, 683.9, 1023.2, true},
                        {"x 81.0", 463300, 667.5, 1009.8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const zone_depth::Outcome right = zone_depth::check(column(c.n, c.ei, c.as));
    EXPECT_EQ(right.compared, 1);
    EXPECT_EQ(right.shallow, c.shallow ? 1 : 0);
    EXPECT_TRUE(right.faults.empty()) << right.faults[0].what;
    EXPECT_EQ(zone_depth::check(column(c.n, c.ei, 0.98 * c.as)).faults.size(), 1u);
  }
}

// 205-large-raised-below-2a: N 200 kN in tension at e0 500 mm on 400 × 600, a 40: As = N
// e' / (fy (h0 − a')) = 200000 × 760 / (360 × 520) = 812.0 mm² (6.2.23-3 with 6.2.14),
// A's 480; 700 mm² falls short. The small eccentric tension of 208-tension (N 500 kN at
// e0 40 ≤ h/2 − a): As = A's = 500000 × 300 / (360 × 520) = 801.3 by 6.2.23-2.
TEST(ZoneDepth, Tension) {
  zone_depth::Member large = column(-200000, 500, 812.0);
  large.asp = 480;
  EXPECT_TRUE(zone_depth::check(large).faults.empty());
  large.as = 700;
  EXPECT_EQ(zone_depth::check(large).faults.size(), 1u);
  zone_depth::Member small = column(-500000, 40, 801.3);
  EXPECT_TRUE(zone_depth::check(small).faults.empty());
  small.as = small.asp = 780;
  EXPECT_FALSE(zone_depth::check(small).faults.empty());
}

// A zone beyond ξb h0 is not this rule's: 208-small's N 2500 kN gives x 437.1 > 0.518 ×
// 560.
TEST(ZoneDepth, BeyondTheBalancedZoneIsNotCompared) {
  EXPECT_EQ(zone_depth::check(column(2500000, 150.8, 1161.7)).compared, 0);
}

}  // namespace
}  // namespace zoq
