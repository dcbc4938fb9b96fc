// The second-order moments of a column bent about both axes: the worked 400 x 600
// column, the axes that must take the moment although their slenderness is within the
// limit, a negative weak-axis moment, and an axis without a moment.
#include "columns/biaxial_moments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"

namespace zoq::test::biaxial_moments_test {
namespace {

struct Moments {
  float mx1, mx2, my1, my2;
};

class BiaxialMomentsTest : public CalculationFixture {
 protected:
  // A 400 x 600 column with a_s 40 and fc 14.3 (C30), as the designs call it.
  Moments run(float lc, float n, Moments m, float b = 400.0f, float h = 600.0f) {
    const float area = b * h;
    const float ix = std::sqrt(b * h * h * h / 12.0f / area);
    const float iy = std::sqrt(h * b * b * b / 12.0f / area);
    YEQPDELTA({40, area, b, h, lc / ix, lc / iy, 14.3f, lc}, n, m.mx1, m.mx2, m.my1, m.my2);
    return m;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool mentions(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
  }
};

// Mx1 100, Mx2 200, N 1000, lc 6000: λx = 34.6 above [λx] = 28, so x takes the moment
// (Cmx 0.85, ηnsx = 1 + 10² × 1.0 × 560 / (1300 × 220) = 1.196, Cm ηns = 1.016); y has
// no moment and λy = 52 above 46: Cm 0.7 and nothing more.
TEST_F(BiaxialMomentsTest, WorkedColumn) {
  const Moments m = run(6000.0f, 1000.0f, {100.0f, 200.0f, 0.0f, 0.0f});
  EXPECT_NEAR(m.mx2, 203.2867e6f, 100.0f);
  EXPECT_NEAR(m.mx1, 100.0e6f, 1.0f);
  EXPECT_EQ(m.my2, 0.0f);
  const auto book = this->book();
  const auto brief = report();
  EXPECT_TRUE(has(book, R"($M_{x1}/M_{x2}=   100.00/   200.00= 0.500,\ [l_c/i_x]= 28.00$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($M_{y1}/M_{y2}= 0.000,\ [l_c/i_y]= 46.00$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($\zeta_c=0.5f_cA/N=0.5\times14.3\times  240000./ 1000000.=  1.72$)"));
  EXPECT_TRUE(has(book, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($l_c/i_x\geq [l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])"));
  EXPECT_TRUE(has(book, R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times 0.500=  0.850$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($=1+\frac{1}{1300(         200.00\times10^3/  1000.00+  20.0)/  560.}(\frac{ 6000.}{  600.})^2\times1.000=1.196$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($C_{mx}\eta_{nsx}=  1.016$\\[9pt])"));
  EXPECT_TRUE(has(book, R"(考虑P-δ效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=   203.287kN\bullet m$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($l_c/i_y\geq [l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])"));
  EXPECT_TRUE(has(book, R"($M_{y2}=0$,\ 取$C_m=0.7$\\[9pt])"));
  EXPECT_FALSE(mentions(book, "M_y=C_{my}"));
  EXPECT_TRUE(has(brief, " Mx1,Mx2,My1,My2=      100.000      200.000        0.000        0.000 kN-m"));
  EXPECT_TRUE(has(brief, " Mx1,Mx2,My1,My2=   100000000.   200000000.           0.           0. N-m"));
  // The quotient it cut, 0.5 × 14.3 × 240000 / 1000000 = 1.716, against ">1".
  EXPECT_TRUE(has(brief, " ζc=     1.716 >1取1"));
  EXPECT_TRUE(has(brief, " h0/[1300×(e0+ea)]= 560./[1300×( 200.00+ 20.00)]=0.00196"));
  EXPECT_TRUE(has(brief, " Cmx=  0.850 ηnsx=  1.196"));
  EXPECT_TRUE(has(brief, " Cmx×ηnsx,Cmy×ηnsy=  1.016  2.881"));
}

// GB 50010 6.2.3 leaves the moment out only when M1/M2 ≤ 0.9 and n ≤ 0.9 as well: a
// short column (λx 17.3, λy 26.0) with equal end moments, or with n = 0.93, takes it
// about x; with M1/M2 0.5 and n 0.29 it does not.
TEST_F(BiaxialMomentsTest, WithinTheSlendernessLimitOnlyBelowBothRatios) {
  struct Case {
    const char* name;
    float n, mx1;
    bool second_order;
    const char* reason;
  };
  const Case cases[] = {
      {"equal end moments", 1000.0f, 200.0f, true, R"($M_{x1}/M_{x2}= 1.000>0.9$,\ 考虑$P-\delta$效应\\[9pt])"},
      {"axial ratio 0.93", 3200.0f, 100.0f, true, R"($n=N/(f_cA)= 0.932>0.9$,\ 考虑$P-\delta$效应\\[9pt])"},
      {"neither", 1000.0f, 100.0f, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    const Moments m = run(3000.0f, c.n, {c.mx1, 200.0f, 0.0f, 0.0f});
    const auto book = this->book();
    EXPECT_EQ(has(book, R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])"), !c.second_order);
    if (c.second_order) {
      EXPECT_TRUE(has(book, c.reason));
      EXPECT_TRUE(mentions(book, R"(C_{mx}=0.7+0.3\frac)"));
    } else {
      EXPECT_EQ(m.mx2, 200.0e6f);
    }
  }
}

// About y: a moment of −50 kN·m gets Cm from its ratio like a positive one and comes
// back positive, magnified; a ratio of 1 about y takes the moment within its limit.
TEST_F(BiaxialMomentsTest, WeakAxis) {
  const Moments negative = run(6000.0f, 1000.0f, {100.0f, 200.0f, 0.0f, -50.0f});
  // ηnsy = 1 + 15² × 1.0 × 360 / (1300 × (50 + 20)) = 1.890, Cm 0.7: 1.323 × 50.
  EXPECT_NEAR(negative.my2, 1.3231f * 50.0e6f, 0.001f * 50.0e6f);
  EXPECT_TRUE(has(book(), R"(考虑P-δ效应后$M_y=C_{my}\eta_{nsy}M_{y2}=    66.154kN\bullet m$\\[9pt])"));

  unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
  unit(9).open_write("D:\\ZOQPROJ\\book.tex");
  // lc 1500: λx 8.7 within 28; λy 13.0 within [λy] = 34 − 12 = 22, but My1/My2 = 1.
  const Moments equal = run(1500.0f, 1000.0f, {100.0f, 200.0f, 50.0f, 50.0f});
  const auto book = this->book();
  EXPECT_TRUE(has(book, R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($M_{y1}/M_{y2}= 1.000>0.9$,\ 考虑$P-\delta$效应\\[9pt])"));
  EXPECT_TRUE(has(book, R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times 1.000=  1.000$\\[9pt])"));
  EXPECT_GT(equal.my2, 50.0e6f);
}

// GB 50010 6.2.3: an axis with lc/i ≤ 34 − 12 M1/M2 (M1 = 0: 34) takes no second-order
// moment, its limit itself included, whether or not the other axis takes one. The
// slenderness is given as the designs pass it, exactly on the limit and either side.
TEST_F(BiaxialMomentsTest, SlendernessOnItsLimitTakesNoSecondOrderMoment) {
  struct Case {
    float lambda_x, lambda_y;
  } cases[] = {{34.0f, 30.0f}, {34.01f, 30.0f}, {30.0f, 34.0f}, {30.0f, 34.01f},
               {40.0f, 33.99f}, {40.0f, 34.0f}, {40.0f, 34.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lambda_x << " " << c.lambda_y);
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    float mx1 = 0.0f, mx2 = 200.0f, my1 = 0.0f, my2 = 50.0f;
    YEQPDELTA({40, 240000.0f, 400.0f, 600.0f, c.lambda_x, c.lambda_y, 14.3f, 6000.0f}, 1000.0f, mx1, mx2, my1, my2);
    const auto book = this->book();
    const bool x_second = !(c.lambda_x <= 34.0f);
    const bool y_second = !(c.lambda_y <= 34.0f);
    EXPECT_EQ(has(book, R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])"), !x_second);
    EXPECT_EQ(has(book, R"($l_c/i_y\leq [l_c/i_y],\ C_{my}\eta_{nsy}=1.0$\\[9pt])"), !x_second && !y_second);
    EXPECT_EQ(mentions(book, "C_{my}=0.7+0.3"), y_second);
  }
}

// Without a moment about x the ratio is 0 and the limit 46 (no quotient by zero in the
// book); the moment about y alone is designed.
TEST_F(BiaxialMomentsTest, NoMomentAboutX) {
  const Moments m = run(3000.0f, 1000.0f, {0.0f, 0.0f, 0.0f, 80.0f});
  EXPECT_EQ(m.mx2, 0.0f);
  EXPECT_EQ(m.my2, 80.0e6f);
  const auto book = this->book();
  EXPECT_TRUE(has(book, R"($M_{x1}/M_{x2}=     0.00/     0.00= 0.000,\ [l_c/i_x]= 46.00$\\[9pt])"));
  EXPECT_FALSE(mentions(book, "*"));
  EXPECT_FALSE(mentions(report(), "*"));
}

// Without an axial force ζc takes its upper limit 1.0, said so, and e0 is M2 itself.
TEST_F(BiaxialMomentsTest, NoAxialForce) {
  const Moments m = run(6000.0f, 0.0f, {100.0f, 200.0f, 0.0f, 0.0f});
  EXPECT_TRUE(std::isfinite(m.mx2));
  const auto book = this->book();
  EXPECT_TRUE(has(book, R"($\zeta_c=0.5f_cA/N$,\ $N=0$,\ 取$\zeta_c=1.0$\\[9pt])"));
  EXPECT_FALSE(mentions(book, "*"));
}

}  // namespace
}  // namespace zoq::test::biaxial_moments_test
