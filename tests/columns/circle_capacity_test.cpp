// The capacity of circular and annular sections by GB 50010 Appendix E (E.0.4, E.0.3),
// and the check of the bars that the designs of modules 214, 221 and 216 have chosen:
// the values of α and Mu worked by hand (the two equations of each clause solved
// directly, outside the program), the walk to the next arrangement of the bar rules, its
// limit of 5 %, and the lines it writes.
#include "columns/circle_capacity.h"

#include <gtest/gtest.h>

#include <string>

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
  const CircleDemand load{3.0e6f, 1.0f, 850.0e6f, 20.0f};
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
  const CircleDemand load{3.0e6f, 1.0f, 940.0e6f, 20.0f};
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
  const CircleDemand load{2.2e6f, 1.0f, 300.0e6f, 20.0f};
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

}  // namespace
}  // namespace zoq::test::circle_capacity_test
