// The concrete and axial-force terms of the shear resistance of a column section: the
// seismic demand of CALVCRE and the non-seismic capacity of CALCRVNE with their lines.
#include "shared/shear_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"

namespace zoq::shear_terms_test {
namespace {

using Lines = std::vector<std::string>;
using ShearTermsTest = test::CalculationFixture;

// The worked column: b 400, h 600, a 40 (h0 560), C30 (fc 14.3, ft 1.43), ties of grade
// 300 (fyv 270), Hn 2.4 m: ft b h0 = 320320 N, λ = 1200 / 560 = 2.1429, A = 240000.
constexpr float kA = 240000.0f;
constexpr float kFc = 14.3f;
constexpr float kTerm = 1.43f * 400.0f * 560.0f;
constexpr float kFyv = 270.0f;
constexpr float kH0 = 560.0f;
float lambda_of_column() { return 0.5f * 2400.0f / 560.0f; }

// Non-seismic capacity of the worked column with 2 legs of 8 mm (Asv 101) at 150.
float capacity(float hn, float n_kn) {
  return CALCRVNE({kA, 400.0f, kH0, kFc, 1.43f, kFyv}, {8, 2, 101.0f, 150.0f}, hn, n_kn);
}

TEST_F(ShearTermsTest, SeismicDemandUnderCompressionWithItsLines) {
  // Vc = 1.05 x 320320 / 3.1429 = 107016; VcN = Vc + 0.056 x 500000 = 135016;
  // Asv/s = (0.85 x 300000 - 135016) / (270 x 560) = 0.7935.
  float lx = lambda_of_column();
  float ly = lx;
  const TieDemand t = CALVCRE(1, {kA, kFc, kFyv, -500000.0f}, {lx, kTerm, kH0, 0.0f}, {ly, kTerm, kH0, 300000.0f});
  EXPECT_EQ(t.asvx_s, 0.0f);
  EXPECT_NEAR(t.asvy_s, 0.79354f, 1e-5f);
  EXPECT_EQ(report(), (Lines{
                          " VCx=1.05Ft×h×bo/(λ+1)=   107016.0; VCy=1.05Ft×b×ho/(λ+1)=   107016.0",
                          " 考虑轴压力修正后 Vcnx=   135016.0; Vcny=   135016.0",
                          " Vx=         0.; 0.85Vx-Vc=   -135016.; Asvx/s= 0.00",
                          "               ; 0.85Vy-Vc=    119984.; Asvy/s= 0.79",
                      }));
  EXPECT_EQ(book(), (Lines{
                        R"(轴向力：$N=     500000.N$\\[9pt])",
                        R"($0.3f_cA=0.3\times14.3\times     240000.=    1029600.N$\\[9pt])",
                        R"($N<0.3f_cA$\\[9pt])",
                        R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{ 2.14+1}\times  320320.+0.056\times  )"
                        R"(500000.=     135016.N$\\[9pt])",
                        R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     300000.-     )"
                        R"(135016.}{270.\times 560.}= 0.794mm^2/mm$\\[9pt])",
                    }));
}

TEST_F(ShearTermsTest, ShearSpanRatiosAreClampedInTheCallersVariables) {
  float lx = 0.8f;
  float ly = 3.5f;
  CALVCRE(0, {kA, kFc, kFyv, -500000.0f}, {lx, kTerm, kH0, 0.0f}, {ly, kTerm, kH0, 300000.0f});
  EXPECT_EQ(lx, 1.0f);
  EXPECT_EQ(ly, 3.0f);
  // Vc = 0.525 and 0.2625 times the term; the book shows the clamped λy.
  const Lines r = report();
  EXPECT_EQ(r, Lines{" VCx=1.05Ft×h×bo/(λ+1)=   168168.0; VCy=1.05Ft×b×ho/(λ+1)=    84084.0"});
  const Lines b = book();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_NE(b[3].find(R"(\frac{1.05}{ 3.00+1})"), std::string::npos);

  // One variable for both directions, as a uniaxial design passes it.
  float lambda = 0.5f;
  CALVCRE(0, {kA, kFc, kFyv, 0.0f}, {lambda, kTerm, kH0, 0.0f}, {lambda, kTerm, kH0, 0.0f});
  EXPECT_EQ(lambda, 1.0f);
}

TEST_F(ShearTermsTest, TensionBeyondTheConcreteTermLeavesTheTiesAlone) {
  // Vc - 0.2 x 800000 < 0: VcN = 0 and Asv/s = 0.85 x 300000 / (270 x 560) = 1.6865.
  float lx = lambda_of_column();
  float ly = lx;
  const TieDemand t = CALVCRE(1, {kA, kFc, kFyv, 800000.0f}, {lx, kTerm, kH0, 0.0f}, {ly, kTerm, kH0, 300000.0f});
  EXPECT_NEAR(t.asvy_s, 0.85f * 300000.0f / (kFyv * kH0), 1e-6f);
  EXPECT_EQ(report()[1], " 考虑轴压力修正后 Vcnx=        0.0; Vcny=        0.0");
  EXPECT_EQ(book(), (Lines{
                        R"(轴向力：$N=    -800000.N$\\[9pt])",
                        R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{ 2.14+1}\times  320320.-0.2\times  )"
                        R"(800000.=          0.N$\\[9pt])",
                        R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0}=\frac{0.85\times     300000.-          )"
                        R"(0.}{270.\times 560.}= 1.687mm^2/mm$\\[9pt])",
                    }));
}

TEST_F(ShearTermsTest, CompressionCountsUpTo03fcA) {
  const float cap = 0.3f * kFc * kA;
  struct Case {
    float n;
    const char* line;
    float n_used;
  };
  const Case cases[] = {
      {cap, R"($N\ge 0.3f_cA$,\ 取$N=0.3f_cA$\\[9pt])", cap},
      {2.0f * cap, R"($N\ge 0.3f_cA$,\ 取$N=0.3f_cA$\\[9pt])", cap},
      {1029000.0f, R"($N<0.3f_cA$\\[9pt])", 1029000.0f},
  };
  for (const Case& c : cases) {
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    float lx = lambda_of_column();
    float ly = lx;
    const TieDemand t = CALVCRE(0, {kA, kFc, kFyv, -c.n}, {lx, kTerm, kH0, 0.0f}, {ly, kTerm, kH0, 300000.0f});
    const float vcn = 1.05f * kTerm / (ly + 1.0f) + 0.056f * c.n_used;
    EXPECT_FLOAT_EQ(t.asvy_s, (0.85f * 300000.0f - vcn) / (kFyv * kH0)) << c.n;
    const Lines b = book();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[2], c.line) << c.n;
  }
}

TEST_F(ShearTermsTest, NoAxialForceShowsAsZero) {
  float lx = lambda_of_column();
  float ly = lx;
  CALVCRE(0, {kA, kFc, kFyv, 0.0f}, {lx, kTerm, kH0, 0.0f}, {ly, kTerm, kH0, 300000.0f});
  const Lines b = book();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0], R"(轴向力：$N=          0.N$\\[9pt])");
  EXPECT_NE(b[3].find(R"(+0.056\times       0.=     107016.N$)"), std::string::npos) << b[3];
  unit(9).open_write("D:\\ZOQPROJ\\book.tex");
  capacity(2400.0f, -0.0f);
  EXPECT_NE(book()[4].find(R"(+0.07\times          0.$)"), std::string::npos);
}

TEST_F(ShearTermsTest, ConcreteCarryingTheShearNeedsNoTies) {
  float lx = lambda_of_column();
  float ly = lx;
  const TieDemand t = CALVCRE(0, {kA, kFc, kFyv, -500000.0f}, {lx, kTerm, kH0, 0.0f}, {ly, kTerm, kH0, 100000.0f});
  EXPECT_EQ(t.asvx_s, 0.0f);
  EXPECT_EQ(t.asvy_s, 0.0f);
  // Report flag 0: the Vc line alone.
  EXPECT_EQ(report().size(), 1u);
  // The demand held at 0 is written as the max(0, …) it is, not as the quotient (−0.0x).
  EXPECT_EQ(book().back(),
            R"($\frac{A_{sv}}{s}=\max(0,\ \frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0})=\max(0,\ \frac{0.85\times     100000.-     )"
            R"(135016.}{270.\times 560.})= 0.000mm^2/mm$\\[9pt])");
}

TEST_F(ShearTermsTest, NonSeismicCapacityWithItsLines) {
  // Vc = 1.75 x 320320 / 3.1429 = 178360, VN = 0.07 x 500000 = 35000,
  // Vs = 270 x 101 x 560 / 150 = 101808: Vcal = 315168 N.
  EXPECT_FLOAT_EQ(capacity(2400.0f, 500.0f), 315168.0f);
  EXPECT_EQ(report(), (Lines{
                          " N/(Fc×A)= 0.146; Ft×b×h0y= 320320.0",
                          " Vcal=Vc+Vn+Vs=   178.36+    35.00+   101.81=   315.17kN",
                      }));
  // The book shows the ties as 2 x 50.3 of the kernel's bar table.
  EXPECT_EQ(book(), (Lines{
                        R"($\lambda=\frac{H_n}{2h_0}=\frac{  2400.}{2\times 560.0}=  2.14)",
                        R"($\\[9pt])",
                        R"($0.3f_cA=0.3\times14.3\times    240000.0= 1029600.N$\\[9pt])",
                        R"($V_{cal}=\frac{1.75}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0+0.07N$\\[9pt])",
                        R"(\indent$=\frac{1.75}{2.14+1}\times1.43\times 400.0\times 560.0+270.\times\frac{  100.6}{150.})"
                        R"(\times 560.0+0.07\times     500000.$\\[9pt])",
                        R"(\indent$=   315.17kN$\\[9pt])",
                    }));
}

TEST_F(ShearTermsTest, ShearSpanRatioOfTheClearHeight) {
  struct Case {
    float hn;
    const char* line_end;
    float vcal;
  };
  // λ = 1: Vc = 0.875 x 320320 = 280280; λ = 3: Vc = 0.4375 x 320320 = 140140.
  const Case cases[] = {
      {1120.0f, R"($\\[9pt])", 280280.0f + 35000.0f + 101808.0f},
      {1000.0f, R"(<1$,\ 取$\lambda=1$\\[9pt])", 280280.0f + 35000.0f + 101808.0f},
      {4000.0f, R"(>3$,\ 取$\lambda=3$\\[9pt])", 140140.0f + 35000.0f + 101808.0f},
  };
  for (const Case& c : cases) {
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    EXPECT_FLOAT_EQ(capacity(c.hn, 500.0f), c.vcal) << c.hn;
    const Lines b = book();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[1], c.line_end) << c.hn;
  }
}

TEST_F(ShearTermsTest, CompressionCountsUpTo03fcAInTheCapacity) {
  const float cap = 0.3f * kFc * kA;
  const float at_cap = capacity(2400.0f, cap / 1000.0f);
  EXPECT_FLOAT_EQ(at_cap, 178360.0f + 0.07f * cap + 101808.0f);
  EXPECT_EQ(capacity(2400.0f, 2.0f * cap / 1000.0f), at_cap);
  EXPECT_LT(capacity(2400.0f, 1000.0f), at_cap);
}

TEST_F(ShearTermsTest, LargeTensionLeavesTheTiesTerm) {
  // 178360 - 0.2 x 1500000 + 101808 < 101808: the capacity is the ties' term
  // (GB 50010 6.3.14), and both files say so after the sum.
  EXPECT_FLOAT_EQ(capacity(2400.0f, -1500.0f), 101808.0f);
  EXPECT_EQ(report(), (Lines{
                          " N/(Fc×A)=-0.437; Ft×b×h0y= 320320.0",
                          " Vcal=Vc+Vn+Vs=   178.36-   300.00+   101.81=   -19.83kN",
                          " 公式右端小于FyvAsvh0/sY=   101.81kN, 取此值做为抗力值",
                      }));
  const Lines b = book();
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[3], R"($V_{cal}=\frac{1.75}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0-0.2N$\\[9pt])");
  EXPECT_EQ(b[4], R"(\indent$=\frac{1.75}{2.14+1}\times1.43\times 400.0\times 560.0+270.\times\frac{  100.6}{150.})"
                  R"(\times 560.0-0.2\times    1500000.$\\[9pt])");
  EXPECT_EQ(b[5], R"(\indent$=   -19.83kN$\\[9pt])");
  EXPECT_EQ(b[6], R"(公式右端小于$f_{yv}A_{sv}h_0/s=   101.81kN$,\ 取此值做为抗力值\\[9pt])");
}

TEST_F(ShearTermsTest, ModerateTensionKeepsTheSum) {
  // 178360 - 0.2 x 300000 + 101808 = 220168 stays above the ties' term.
  EXPECT_FLOAT_EQ(capacity(2400.0f, -300.0f), 220168.0f);
  EXPECT_EQ(report().size(), 2u);
}

}  // namespace
}  // namespace zoq::shear_terms_test
