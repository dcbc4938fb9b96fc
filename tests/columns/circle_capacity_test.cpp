// The capacity of circular and annular sections by GB 50010 Appendix E (E.0.4, E.0.3),
// and the check of the bars that the designs of modules 214, 221 and 216 have chosen:
// the values of α and Mu worked by hand (the two equations of each clause solved
// directly, outside the program), the walk to the next arrangement of the bar rules, its
// limit of 5 %, and the lines it writes.
#include "columns/circle_capacity.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit.h"
#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::circle_capacity_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr float kAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};

// A solid circle of diameter d, bars a from the face (π as the program takes it).
CircleSection circle(float d, float a, float fc, float fy) {
  CircleSection s;
  s.r = 0.5f * d;
  s.rs = s.r - a;
  s.area = 3.1415925f * s.r * s.r;
  s.fc = fc;
  s.fy = fy;
  return s;
}

CircleSection ring(float d2, float d1, float a, float fc, float fy) {
  CircleSection s;
  s.ring = true;
  s.r = 0.5f * d2;
  s.r1 = 0.5f * d1;
  s.rs = s.r - a;
  s.area = 3.1415925f * (s.r * s.r - s.r1 * s.r1);
  s.fc = fc;
  s.fy = fy;
  return s;
}

// Worked by hand: α from the force equation, then Mu, in double precision; the program
// computes in float, so α within 2E-4 and Mu within 0.05 %.
TEST(CircleCapacity, BothClausesOnBothSidesOfTheirBend) {
  struct Row {
    const char* what;
    CircleSection s;
    float as, n_kn;
    float alpha, mu_knm;
  };
  const Row rows[] = {
      // E.0.4, D 500, a 40, C30, fy 360, 7 bars of 28: αt = 1.25 − 2α above 0, ...
      {"circle, bars in tension", circle(500, 40, 14.3f, 360), 4310.6f, 1500, 0.47154f, 335.723f},
      // ... and above α = 0.625 none in tension.
      {"circle, all in compression", circle(500, 40, 14.3f, 360), 4310.6f, 3500, 0.70448f, 159.508f},
      {"circle, a light force", circle(500, 40, 14.3f, 360), 4310.6f, 200, 0.33772f, 290.488f},
      // E.0.3, 600/300, a 30, C35, fy 435, 9 bars of 18: αt = 1 − 1.5α below 2/3, ...
      {"ring, bars in tension", ring(600, 300, 30, 16.7f, 435), 2290.5f, 2200, 0.52988f, 389.224f},
      {"ring, just below 2/3", ring(600, 300, 30, 16.7f, 435), 2290.5f, 3000, 0.66250f, 297.689f},
      // ... and none above.
      {"ring, all in compression", ring(600, 300, 30, 16.7f, 435), 2290.5f, 3400, 0.74927f, 240.442f},
      {"ring, a light force", ring(600, 300, 30, 16.7f, 435), 2290.5f, 200, 0.19833f, 266.847f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const CircleCapacity c = circle_capacity(r.s, r.as, 1000.0f * r.n_kn);
    ASSERT_TRUE(c.held);
    EXPECT_NEAR(c.alpha, r.alpha, 2e-4f);
    EXPECT_NEAR(c.mu / 1.0e6f, r.mu_knm, 5e-4f * r.mu_knm);
  }
}

// Above α1 fc A + fy As (4359.6 kN for the circle, 4537.7 kN for the ring) the section
// does not take the force at all.
TEST(CircleCapacity, AForceBeyondTheWholeSection) {
  EXPECT_TRUE(circle_capacity(circle(500, 40, 14.3f, 360), 4310.6f, 4359.0e3f).held);
  EXPECT_FALSE(circle_capacity(circle(500, 40, 14.3f, 360), 4310.6f, 4360.5e3f).held);
  EXPECT_TRUE(circle_capacity(ring(600, 300, 30, 16.7f, 435), 2290.5f, 4537.0e3f).held);
  EXPECT_FALSE(circle_capacity(ring(600, 300, 30, 16.7f, 435), 2290.5f, 4538.5e3f).held);
}

class CircleCheck : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  std::string file(const char* name, int u) {
    unit(u).close();
    std::string all;
    for (const std::string& l : read_lines(*host_path(std::string("D:\\ZOQPROJ\\") + name))) all += l + "\n";
    return all;
  }
};

// D 600, a 40, C30, fy 360 under 3000 kN, worked by hand: 9 bars of 36 take 712.3 kN·m,
// 9 of 40 835.2, 11 of 40 979.7. The 5 % of A = 282743 mm² is 14137 mm²: 11 of 40 (13817)
// lie within it, 13 of 40 (16329) do not. M2 of 850 kN·m with ea 20 asks N ei = 910 kN·m:
// past 40 mm the walk goes to two bars more, 11 of 40.
TEST_F(CircleCheck, PastTheLargestBarTwoBarsMore) {
  CircleBars bars{9, 9};
  const CircleDemand load{3.0e6f, 1.0f, 850.0e6f, 20.0f, {}};
  EXPECT_TRUE(check_circle_bars(circle(600, 40, 14.3f, 360), load, bars, kDiameters, kAreas, false));
  EXPECT_EQ(bars.count, 11);
  EXPECT_EQ(bars.index, 10);
  const std::string brief = file("r.OUT", 8);
  EXPECT_TRUE(has(brief, " 按附录E.0.4验算: ei=CmηnsM2/N+ea=1.000×    850.00×10^3/   3000.00+ 20.0=   303.3mm, N×ei=    910.00kN·m"))
      << brief;
  EXPECT_TRUE(has(brief, "  9根36mm As=  9161.1 α=0.5086 Mu=    712.31kN·m 不满足")) << brief;
  EXPECT_TRUE(has(brief, " 11根40mm As= 13817.1 α=0.4885 Mu=    979.68kN·m 满足")) << brief;
  EXPECT_TRUE(has(brief, " 所配纵筋不满足附录E.0.4，增配为11根40mm直径钢筋")) << brief;
  // Only the bars given and the ones found are written, not the 9 of 40 between.
  EXPECT_FALSE(has(brief, "9根40mm")) << brief;
  const std::string book = file("b.tex", 9);
  EXPECT_TRUE(has(book, R"( 11根40mm钢筋,\ $A_s= 13817.1mm^2,\ \alpha=0.4885,\ M_u=    979.68kN\bullet m\geq Ne_i$,\ 满足\\[9pt])"))
      << book;
}

// A load beyond 11 of 40 (N ei 1000 kN·m): no arrangement within 5 % carries it; the last
// one within is written with the refusal. The bars are the last tried.
TEST_F(CircleCheck, NothingWithinFivePercent) {
  CircleBars bars{9, 9};
  const CircleDemand load{3.0e6f, 1.0f, 940.0e6f, 20.0f, {}};
  EXPECT_FALSE(check_circle_bars(circle(600, 40, 14.3f, 360), load, bars, kDiameters, kAreas, false));
  EXPECT_EQ(bars.count, 11);
  const std::string brief = file("r.OUT", 8);
  EXPECT_TRUE(has(brief, " 11根40mm As= 13817.1 α=0.4885 Mu=    979.68kN·m 不满足")) << brief;
  EXPECT_TRUE(has(brief, " 配筋率达5%仍不满足附录E.0.4，请加大截面再算")) << brief;
  EXPECT_FALSE(has(brief, "增配为")) << brief;
}

// Bars that carry the load write nothing, unless the caller asks (the least bars of a
// design whose own method found no α); the ring names E.0.3.
TEST_F(CircleCheck, LinesOnlyWhereTheyTellSomething) {
  const CircleDemand load{2.2e6f, 1.0f, 300.0e6f, 20.0f, {}};
  CircleBars bars{9, 3};
  bool explained = false;
  EXPECT_TRUE(check_circle_bars(ring(600, 300, 30, 16.7f, 435), load, bars, kDiameters, kAreas, false,
                                [&] { explained = true; }));
  EXPECT_FALSE(explained);
  EXPECT_EQ(file("r.OUT", 8), "");

  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
  EXPECT_TRUE(check_circle_bars(ring(600, 300, 30, 16.7f, 435), load, bars, kDiameters, kAreas, true,
                                [&] { explained = true; }));
  EXPECT_TRUE(explained);
  const std::string brief = file("r.OUT", 8);
  EXPECT_TRUE(has(brief, " 按附录E.0.3验算")) << brief;
  EXPECT_TRUE(has(brief, "  9根18mm As=  2290.5 α=0.5299 Mu=    389.22kN·m 满足")) << brief;
  EXPECT_FALSE(has(brief, "增配为")) << brief;
}

// GB 50010 9.3.1-1 on the chord between neighbours: 2 rs sin(π/n) − d not below 50 mm.
// Worked by hand: eight bars on rs 90 stand 68.9 apart, 50.9 in the clear for 18 mm and
// 48.9 for 20; six on rs 75 stand 75.0 apart, exactly 50 for 25 mm, which meets it. One
// side of a circle holds half the bars, the fewer half of an odd count.
TEST(CircleSpacing, TheChordLessTheBar) {
  struct Row {
    float rs;
    int count, d;
    bool spaced;
  } rows[] = {{90, 8, 18, true}, {90, 8, 20, false}, {90, 7, 20, true}, {75, 6, 25, true}, {75, 6, 28, false}, {80, 8, 12, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.count << " of " << r.d << " on " << r.rs);
    EXPECT_EQ(spaced_on_circle(r.rs, r.count, r.d), r.spaced);
  }
  EXPECT_EQ(half_of_circle(8), 4);
  EXPECT_EQ(half_of_circle(15), 7);
}

// The words of the result line, the number without the blanks of its field but with its
// leading digit: eight bars of 30 on rs 50 stand 2 × 50 × sin 22.5° − 30 = 8.3 mm apart in
// the clear, on rs 39.3 2 × 39.3 × 0.38268 − 30 = 0.08 mm (".1mm" before); on rs 30 they
// overlap, their centres 2 × 30 × 0.38268 = 23.0 mm apart for 30: the bars do not fit
// (it said a clear spacing of −7.0 mm); bars 50 mm apart say nothing.
TEST_F(CircleCheck, SpacingNotMetInTheResultLine) {
  EXPECT_EQ(circle_spacing_not_met(50, 8, 30), "钢筋净距8.3mm<50mm,不满足9.3.1条");
  EXPECT_EQ(circle_spacing_not_met(39.3f, 8, 30), "钢筋净距0.1mm<50mm,不满足9.3.1条");
  EXPECT_EQ(circle_spacing_not_met(30, 8, 30), "钢筋放不下,不满足9.3.1条");
  EXPECT_TRUE(has(file("r.OUT", 8), "  8根30mm钢筋在rs=  30.0mm的圆周上, 中距2rs×sin(π/n)=23.0mm＜d=30mm, 钢筋放不下, 不满足GB50010-2010第9.3.1条"));
  EXPECT_EQ(circle_spacing_not_met(90, 8, 18), "");
  const std::string brief = file("r.OUT", 8);
  EXPECT_TRUE(has(brief, "  8根30mm钢筋在rs=  50.0mm的圆周上, 中距2rs×sin(π/n)=38.3mm, 净距 8.3mm＜50mm, 不满足GB50010-2010第9.3.1条"))
      << brief;
}

// The walk of bars kept 50 mm apart, worked by hand (E.0.4 and E.0.3 in python from the
// clauses). D 300, a 70 (rs 80), C50, fy 360, N 1398 kN, N ei = 75.76 kN·m: from 7 of 12 the
// next bar at seven stands too close past 18 mm (7 of 20: 49.4 mm), so are nine bars; six
// larger ones follow, and 6 of 22 (58.0 mm clear) take 76.69. The ring 400/300, a 30 (rs
// 170), C25, fy 360, with 12 mm bars alone, N 600 kN, N ei = 92 kN·m: 16 of 12 take 89.55;
// 18 stand 47.0 mm apart in the clear, so one bar more, 17 of 12 (50.5 mm), take 94.04.
TEST_F(CircleCheck, SpacedBarsFewerLargerOrOneMore) {
  CircleSection s = circle(300, 70, 23.1f, 360);
  s.spaced = true;
  CircleBars bars{7, 0};
  EXPECT_TRUE(check_circle_bars(s, {1.398e6f, 1.0f, 47.8e6f, 20.0f, {}}, bars, kDiameters, kAreas, false));
  EXPECT_EQ(bars.count, 6);
  EXPECT_EQ(kDiameters[bars.index], 22);

  CircleSection r = ring(400, 300, 30, 11.9f, 360);
  r.spaced = true;
  bars = {6, 0};
  EXPECT_TRUE(check_circle_bars(r, {0.6e6f, 1.0f, 80.0e6f, 20.0f, {}}, bars, std::span<const int>(kDiameters).first(1),
                                std::span<const float>(kAreas).first(1), false));
  EXPECT_EQ(bars.count, 17);
  const std::string brief = file("r.OUT", 8);
  EXPECT_TRUE(has(brief, " 17根12mm As=  1922.7 α=0.5419 Mu=     94.04kN·m 满足")) << brief;
}

// The choices of a design, in order: the bars that fit the cover, 50 mm apart; all bars 50
// mm apart; the bars that fit, without the spacing (all of them where none fits), each
// after a line; the first that does not fall short ends them.
TEST_F(CircleCheck, TheRulesGivenUpOneAtATime) {
  struct Row {
    int fitting;
    std::vector<std::pair<int, bool>> stages;
  } rows[] = {{7, {{7, true}, {11, true}, {7, false}}}, {11, {{11, true}, {11, false}}}, {0, {{11, true}, {11, false}}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fitting);
    std::vector<std::pair<int, bool>> seen;
    EXPECT_FALSE(bars_of_the_rules(r.fitting, kDiameters, [&](BarsRules rules, bool again) {
      EXPECT_EQ(again, !seen.empty());
      seen.emplace_back(rules.listed, rules.spaced);
      return BarsStage::short_of;
    }));
    EXPECT_EQ(seen, r.stages);
  }
  const std::string brief = file("r.OUT", 8);
  EXPECT_TRUE(has(brief, " 直径不大于25mm、净距不小于50mm的配筋均未能承受作用力, 改用较粗的钢筋")) << brief;
  EXPECT_TRUE(has(brief, " 按净距不小于50mm(GB50010-2010第9.3.1条)选配的钢筋均未能承受作用力, 以下选配不计净距")) << brief;
}

}  // namespace
}  // namespace zoq::test::circle_capacity_test
