// RBMMU0, the flexural capacity of an existing prestressed beam, on its own with the
// brief report and the book open on scratch files: each case of the rectangular and
// the flanged section, the balanced depth above C50 and the lines that tell the cases
// apart.
#include "prestressed/prestressed_capacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"

namespace zoq::test::prestressed_capacity_test {
namespace {

using Capacity = CalculationFixture;

bool any_line_has(const std::vector<std::string>& lines, const std::string& what) {
  for (const std::string& l : lines) {
    if (l.find(what) != std::string::npos) return true;
  }
  return false;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The section of the table: b 300 (200 with a flange), h 600, C30, as 40, ap 60,
// fpy 1320, fy 360, σp0 1000, Ep 195000.
CapacityInput section(int b, int bfp, float hfp, float Ap, float As, float Asp, int asp = 40) {
  CapacityInput in;
  in.as = 40.0f;
  in.asp = asp;
  in.ap = 60;
  in.b = b;
  in.h = 600;
  in.bfp = bfp;
  in.hfp = hfp;
  in.grade = 30;
  in.fpy = 1320.0f;
  in.fy = 360.0f;
  in.Ap = Ap;
  in.As = As;
  in.Asp = Asp;
  in.sigma_p0 = 1000.0f;
  in.Ep = 195000.0f;
  return in;
}

struct Row {
  const char* name;
  CapacityInput in;
  double mu0;         // kN·m, worked by hand from GB 50010
  const char* marks;  // a text of the book that shows the case taken
};

// Worked by hand (float32): fc 14.3; ξb = 0.8 / (1 + 0.002/0.0033 + 320 / (195000 ×
// 0.0033)) = 0.38035 (6.2.7), with h0 = 540 (the tendons alone) ξb h0 = 205.39; the
// compression bars take f'y = fy = 360.
const Row kRows[] = {
    // x = (264000 − 360 × 1000) / 4290 < 2a': Mu0 = 1320 × 200 × (540 − 40) (6.2.14).
    {"R, x below 2a'", section(300, 0, 0, 200, 0, 1000), 132.0, "算出的$x= -22.38mm"},
    // The bars As enter the balance, x = 84000 / 4290 = 19.58 < 2a', and the moment about
    // A's: a = 51.89, Mu0 = (264000 + 180000)(548.11 − 40) = 225.6.
    {"R, x below 2a' with As", section(300, 0, 0, 200, 500, 1000), 225.6, "+f_yA_s(h_0-a^’_p)="},
    // x = 660000 / 4290 = 153.85 ≤ 205.39: Mu0 = 4290 × 153.85 × (540 − 76.92) = 305.63.
    {"R, x within the limit", section(300, 0, 0, 500, 0, 0), 305.631, R"($x\leq\xi_bh_0=0.380\times 540.0mm= 205.4mm$)"},
    // Without A's the small x = 15.38 is not tested against 2a'.
    {"R, A's 0 and a small x", section(300, 0, 0, 50, 0, 0), 35.132, "(6.2.10-1)"},
    // x from the whole balance, (660000 + 180000 − 360 × 200) / 4290 = 179.02 ≤ 0.38035 ×
    // 544.29 = 207.02, a = 55.71: Mu0 = 4290 × 179.02 × (544.29 − 89.51) + 360 × 200 ×
    // 504.29 = 385.58.
    {"R, As and A's in the balance", section(300, 0, 0, 500, 500, 200), 385.576, "=  179.0mm"},
    // x = 461.5 > ξb h0: x = 205.39, Mu0 = 4290 × 205.39 × 437.31 = 385.32.
    {"R, x beyond the limit", section(300, 0, 0, 1500, 0, 0), 385.316, R"(取$x=\xi_bh_0= 205.4mm$)"},
    {"T flange as wide as the web", section(300, 300, 100, 500, 0, 0), 305.631, "(6.2.10-2)"},
    // x = 660000 / 8580 = 76.92 ≤ h'f: Mu0 = 8580 × 76.92 × (540 − 38.46) = 331.02.
    {"T, x in the flange", section(200, 600, 120, 500, 0, 0), 331.015, R"($M_{u}=\alpha_1f_{c0}b^’_fx(h_0-0.5x)$)"},
    // x = (1584000 − 686400) / 2860 = 313.85 > 205.39: web + flange at x = 205.39 = 586.35.
    {"T, x in the web beyond the limit", section(200, 600, 120, 1200, 0, 0), 586.349, R"(\indent$=  586.35kN\bullet m$)"},
    // x = 288.67 > 205.39: web + flange + 360 × 200 × 500 = 622.35.
    {"T, x in the web beyond the limit with A's", section(200, 600, 120, 1200, 0, 200), 622.349,
     R"(\indent$+ 360.\times  200.0\times( 540.0-  40)=  622.35kN\bullet m$)"},
    // h'f 50, a' 100: x = 193.71 < 2a' = 200: Mu0 = 1320 × 800 × (600 − 60 − 100) = 464.64.
    {"T, x below 2a'", section(200, 600, 50, 800, 0, 600, 100), 464.64, R"(M_{u}=f_{py}A_p(h-a_p-a^’_p)+f_yA_s(h-a_s-a^’_p)=1320.)"},
    // x = 913.8 > ξb h0: the same 586.35.
    {"T, x beyond the limit", section(200, 600, 120, 2500, 0, 0), 586.349, R"(\indent$=  586.35kN\bullet m$)"},
    // The same with A's 200 at f'y = 360: 622.35.
    {"T, x beyond the limit with A's", section(200, 600, 120, 2500, 0, 200), 622.349, R"(\indent$+ 360.\times  200.0)"},
    // A's outweighs the tendons in the flange, x = −1.40 < 2a': 1320 × 100 × 500 = 66.0.
    {"T, x in the flange below 2a'", section(200, 600, 120, 100, 0, 400), 66.0, "(6.2.14)"},
    // x = 1980000 / 8580 = 230.77 ≤ h'f 250 but > 205.39: the flange b'f x at x = 205.39,
    // 8580 × 205.39 × 437.31 = 770.63 (the whole depth gave 840.74).
    {"T, x in the flange beyond the limit", section(200, 600, 250, 1500, 0, 0), 770.632,
     R"(\indent$=1.00\times14.3\times  600\times205.39\times( 540.0-0.5\times205.39)=  770.63kN\bullet m$)"},
    // With A's 200, x = 222.38 > 205.39: 770.63 + 360 × 200 × 500 = 806.63.
    {"T, x in the flange beyond the limit with A's", section(200, 600, 250, 1500, 0, 200), 806.632,
     R"(+ 360.\times  200.0\times( 540.0-  40)=  806.63kN\bullet m$)"},
    // x = 384.6 > h'f 220 in the flange, 713.8 in the web, cut to 205.39 < h'f: the flange
    // b'f x again, 770.63 (web and whole flange gave 797.99).
    {"T, x cut to the limit within the flange", section(200, 600, 220, 2500, 0, 0), 770.632, R"(=  770.63kN\bullet m$)"},
};

TEST_F(Capacity, EachCaseOfTheSection) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    float mu0 = -1.0f;
    RBMMU0(r.in, mu0);
    const std::vector<std::string> lines = book();
    EXPECT_NEAR(mu0 / 1.0e6, r.mu0, 0.01);
    EXPECT_TRUE(any_line_has(lines, r.marks)) << joined(lines);
    for (const std::string& l : lines) EXPECT_EQ(l.find('*'), std::string::npos) << l;
    for (const std::string& l : report()) EXPECT_EQ(l.find('*'), std::string::npos) << l;
  }
}

// The rectangular section's texts for field 1025: the depth within the limit, the
// depth raised to 2a', none when x is cut to ξb h0.
TEST_F(Capacity, ResultTextOfTheRectangle) {
  float mu0 = 0;
  EXPECT_EQ(RBMMU0(section(300, 0, 0, 500, 0, 0), mu0), "x= 153.85 mm; ξ=0.285");
  EXPECT_EQ(RBMMU0(section(300, 0, 0, 200, 0, 1000), mu0), "算出的x= -22.38mm,取x=2a\"=  80.00mm");
  EXPECT_EQ(RBMMU0(section(300, 0, 0, 1500, 0, 0), mu0), "");
  EXPECT_EQ(RBMMU0(section(200, 600, 120, 500, 0, 0), mu0), "");
  EXPECT_TRUE(any_line_has(report(), " 原梁能承担弯矩 Mu0=    305.6kN·m"));
}

// C50 writes the factor 1 and a brief line; C55 writes α1 = 0.990 and no brief line.
TEST_F(Capacity, TheDepthLineAtC50AndC55) {
  CapacityInput in = section(300, 0, 0, 500, 0, 0);
  in.grade = 50;
  float mu0 = 0;
  RBMMU0(in, mu0);
  EXPECT_TRUE(any_line_has(book(), R"(}{1\times23.1\times 300}=)"));
  EXPECT_TRUE(any_line_has(report(), " x=fpy×Ap/(α_{10}×Fc0×b)=(1320.× 500.0)/(1×23.1× 300)="));

  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
  in.grade = 55;
  RBMMU0(in, mu0);
  EXPECT_TRUE(any_line_has(book(), R"(}{0.990\times25.3\times 300}=)"));
  EXPECT_FALSE(any_line_has(report(), " x=fpy"));
}

// ξb of the tendons by 6.2.7 at every grade, worked by hand: C30 with σp0 1000 and Ep
// 195000 gives 0.8 / (1 + 0.60606 + 320 / 643.5) = 0.38035 (0.614 of bars before); C60,
// β1 = 0.78 and εcu = 0.0032, 0.78 / (1 + 0.625 + 320 / 624) = 0.36486.
TEST_F(Capacity, BalancedDepthOfTheTendons) {
  EXPECT_NEAR(prestressed_xib(30, 1320.0f, 1000.0f, 195000.0f).xib, 0.38035, 1e-5);
  EXPECT_NEAR(prestressed_xib(60, 1320.0f, 1000.0f, 195000.0f).xib, 0.36486, 1e-5);
  CapacityInput in = section(300, 0, 0, 1500, 0, 0);
  in.grade = 60;
  float mu0 = 0;
  RBMMU0(in, mu0);
  // x = 1980000 / (0.98 × 27.5 × 300) = 244.9 > 0.365 × 540 = 197.0: x is cut there.
  EXPECT_TRUE(any_line_has(report(), " αsmax= 0.401; ξb= 0.365")) << joined(report());
  EXPECT_TRUE(any_line_has(book(), R"($x>\xi_bh_0=0.365\times 540.0= 197.0mm$)")) << joined(book());

  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
  write_prestressed_xib(30, 1320.0f, 1000.0f, 195000.0f);
  write_prestressed_xib(60, 1320.0f, 1000.0f, 195000.0f);
  EXPECT_EQ(joined(book()),
            "$\\xi_b=\\frac{\\beta_1}{1+\\frac{0.002}{\\varepsilon_{cu}}+\\frac{f_{py}-\\sigma_{p0}}{E_p\\varepsilon_{cu}}}="
            "\\frac{0.80}{1+\\frac{0.002}{0.0033}+\\frac{ 1320.- 1000.0}{  195000.\\times0.0033}}=0.380$\\\\[9pt]\n"
            "$\\xi_b=\\frac{\\beta_1}{1+\\frac{0.002}{\\varepsilon_{cu}}+\\frac{f_{py}-\\sigma_{p0}}{E_p\\varepsilon_{cu}}}="
            "\\frac{0.78}{1+\\frac{0.002}{0.00320}+\\frac{ 1320.- 1000.0}{  195000.\\times0.00320}}=0.365$\\\\[9pt]\n");
  EXPECT_TRUE(any_line_has(report(), " ξb=β1/[1+0.002/εcu+(fpy-σp0)/(Ep×εcu)]=0.380")) << joined(report());
}

// x exactly h'f stays in the flange.
TEST_F(Capacity, DepthEqualToTheFlangeStaysInIt) {
  CapacityInput in = section(200, 600, 0, 500, 0, 0);
  in.hfp = (in.fpy * in.Ap + in.fy * (in.As - in.Asp)) / (1.0f * 14.3f * 600.0f);
  float mu0 = 0;
  RBMMU0(in, mu0);
  EXPECT_TRUE(any_line_has(report(), "中和轴在翼缘内")) << joined(report());
  EXPECT_NEAR(mu0 / 1.0e6, 331.015, 0.01);
}

}  // namespace
}  // namespace zoq::test::prestressed_capacity_test
