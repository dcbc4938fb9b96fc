// Module 207 from the menu item to its files, as a user goes: dialog 140, the calculate
// button, the result lines, the brief report, the book and the input data file, each
// compared with its golden file; the small-eccentricity bars on their own; the checks
// of the read-back.
#include "columns/asymmetric.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "columns/uniaxial_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::asymmetric_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"单偏压非对称筋柱.OUT", "zoq0207.tex", "zoq-0207.TXT"};

// The values typed into dialog 140. List positions: concrete C20 1, C25 2, C30 3, C35 4;
// steel 335 1, 400 2, 500 3, 600 4.
struct Input {
  int b, h, a, lc, l0;
  int concrete, steel;
  const char *n, *m2, *m1, *asp;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg140::kB, in.b)
      .set(dlg140::kH, in.h)
      .set(dlg140::kA, in.a)
      .set(dlg140::kLc, in.lc)
      .set(dlg140::kL0, in.l0)
      .pick(dlg140::kConcrete, in.concrete)
      .pick(dlg140::kSteel, in.steel)
      .set(dlg140::kN, in.n)
      .set(dlg140::kM2, in.m2)
      .set(dlg140::kM1, in.m1)
      .set(dlg140::kAsp, in.asp);
}

struct Case {
  const char* name;  // also the folder of the golden files
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    {"207-large-find", {400, 600, 40, 6000, 6000, 3, 2, "1200", "500", "300", "0"},
     {"1025: ηns=1.099;Cm=0.880;e0=416.7;ei= 436.7;e=696.67mm", "1026: ei>0.3ho, 可先按大偏压计算",
      "1028: As=2063.5;A\"s=787.8mm^2≥0.002b×h=480.0mm^2"}},
    {"207-ei-at-three-tenths-h0", {400, 600, 40, 3000, 3000, 3, 2, "1000", "148", "0", "0"},
     {"1025: ηns=1.000;Cm=0.700;e0=148.0;ei= 168.0;e=428.00mm", "1026: ei<0.3ho, 属于小偏心受压",
      " x=  293.84mm;ξ=0.525; σs=  351.42MPa", "1028: As=660.0;A\"s=660.0mm^2,(As+A\"s)/(bh)=0.0055"}},
    {"207-raised-x-above-2a", {400, 600, 40, 3000, 3000, 3, 2, "500", "250", "125", "0"},
     {"A\"s<A\"s,min, 取A\"s=A\"s,min=    480.0mm^2", "x= 103.21mm,As=  731.0mm^2"}},
    {"207-raised-x-below-2a", {400, 600, 40, 3000, 3000, 3, 2, "200", "150", "75", "0"},
     {"x=  37.52mm,As=  544.9mm^2"}},
    {"207-given-below-minimum", {400, 600, 40, 3000, 3000, 3, 2, "500", "250", "125", "300"},
     {" 输入的Asb小于最小配筋率，取Asb=0.002b×h=  480.", " x=  103.2mm; ξ=0.184", "1028: As=796.8;A\"s=523.2mm^2"}},
    // Worked by hand (GB 50010 6.2.8, 6.2.17): A's 500 given, N 2000 kN at ei 245 (e 505):
    // D = 560² − 2 (2E6 × 505 − 360 × 500 × 520) / (14.3 × 400) = −6819 ≤ 0, no large
    // eccentricity at the A's given; As = 500 and x from the moments about A's with σs of
    // 6.2.8-3 gives 264.07, ξ 0.472 ≤ ξb, where σs = 360 × (0.4716 − 0.8) / (0.518 − 0.8) =
    // 419.29 > fy: σs = fy, and x = 40 + √(40² + 2 (2E6 × 15 + 360 × 500 × 520) / 5720) =
    // 251.70 (ξ 0.449); A's = (2E6 × 505 − 5720 × 251.70 × (560 − 125.85)) / (360 × 520) =
    // 2056.3 (1942.1 with σs 419.29, whose moment about As fell 0.9 % short of N e).
    {"207-given-no-large-root", {400, 600, 40, 3000, 3000, 3, 2, "2000", "450", "0", "500"},
     {" x= 264.07mm; ξ=0.472 ≤ ξb=0.518", " σs=Fy(ξ-β1)/(ξb-β1)=  419.29MPa", " ξ≤ξb, 取σs=Fy=  360.00MPa",
      "= 251.70mm; ξ=0.449", "1028: As=500.0;A\"s=2056.3mm^2≥0.002b×h=480.0mm^2"}},
    // Worked by hand: the same at M2 600 (ei 320, e 580): D = 313600 − 2 (1.16E9 − 9.36E7) /
    // 5720 < 0; the root of 6.2.8-3, x 170.76 (ξ 0.305), takes σs = 632.01; with σs = fy the
    // moments about A's, 5720 x (x/2 − 40) = 2E6 × (−60) + 360 × 500 × 520 = −2.64E7 < 0,
    // put the zone below 2a': As = N e" / (fy (h0 − a')) = 2E6 × 60 / (360 × 520) = 641.0
    // (6.2.14) and x = 2a' = 80, A's = (2E6 × 580 − 5720 × 80 × 520) / 187200 = 4925.5; the
    // force equation gives back x = (2E6 − 360 × 4925.5 + 360 × 641.0) / 5720 = 80.0. (As 500
    // and A's 3720.2 before, which carry neither about A's nor by 6.2.17-2.)
    {"207-given-zone-below-2a", {400, 600, 40, 3000, 3000, 3, 2, "2000", "600", "0", "500"},
     {" σs=Fy(ξ-β1)/(ξb-β1)=  632.01MPa", " x<2a\"; e\"=   60.0mm; As=Ne\"/[Fy(h0-a\")]=  641.0mm^2; 取x=2a\"=  80.0mm",
      "1028: As=641.0;A\"s=4925.5mm^2≥0.002b×h=480.0mm^2"}},
    // Worked by hand: the same with N 12000 kN at ei 168.5 (e" = 91.5): the root of 6.2.8-3,
    // x 629.78 (ξ 1.125), passes ξcy = 1.082 with σs = 360 × (1.1246 − 0.8) / (0.518 − 0.8) =
    // −414.40; with σs = −f'y, x = 40 + √(40² + 2 (12E6 × 91.5 − 360 × 500 × 520) / 5720) =
    // 633.96; the axial check then stops the design (11.46 % of b h).
    {"207-given-beyond-xicy", {400, 600, 40, 3000, 3000, 3, 2, "12000", "1782", "0", "500"},
     {" σs=Fy(ξ-β1)/(ξb-β1)= -414.40MPa", " ξ≥ξcy, 取σs=-F\"y= -360.00MPa", "= 633.96mm; ξ=1.132",
      "1025: 配筋率=11.46%大于5%, 截面太小，请增大后再算"}},
    // Worked by hand (GB 50010 6.2.8, 6.2.17): 500 × 1200, a 20, C50 (fc 23.1), HRB335 (fy
    // 300, ξb 0.550), N 7675 kN, M2 2407.6: ei = 313.69 + 40 = 353.69 ≤ 0.3 h0 = 354.0, As =
    // 1200; the quadratic of the small eccentricity gives x 634.10, ξ 0.537 < ξb, σs = 300 ×
    // (0.5374 − 0.8) / (0.55 − 0.8) = 315.15 > fy. With σs = fy: x = 20 + √(20² + 2 (7675000
    // × 226.31 + 300 × 1200 × 1160) / 11550) = 631.12; A's = (7675000 × 933.69 − 11550 ×
    // 631.12 × (1180 − 315.56)) / (300 × 1160) = 2485.0, where x 634.10 gave 2430.9, whose
    // moment about As falls 0.14 % short of N e; (1200 + 2485.0) / 600000 = 0.614 % ≥ 0.6 %.
    {"207-small-zone-within-balanced", {500, 1200, 20, 3000, 3000, 7, 1, "7675", "2407.6", "0", "0"},
     {" x=  634.10mm;ξ=0.537; σs=  315.15MPa;ξcy=1.050", " ξ≤ξb, 取σs=Fy=  300.00MPa", "= 631.12mm; ξ=0.535",
      "1028: As=1200.0;A\"s=2485.0mm^2≥0.002b×h=1200.0mm^2"}},
    {"207-given-too-small", {400, 600, 40, 3000, 3000, 3, 2, "1500", "500", "0", "600"},
     {"1028: x=383.4mm,小偏压,A\"s配置不足，请输入A\"s=0再算！"}},
    {"207-given", {400, 600, 40, 6000, 6000, 3, 2, "1200", "500", "300", "1000"},
     {" x=  265.5mm; ξ=0.474", "1028: As=1884.7;A\"s=1000.0mm^2≥0.002b×h=480.0mm^2"}},
    {"207-small-given-unused", {400, 600, 40, 3000, 3000, 3, 2, "1000", "100", "0", "800"},
     {"1026: ei<0.3ho, 属于小偏心受压,输入的A’s不起作用。"}},
    {"207-h-below-b", {600, 400, 40, 3000, 6000, 3, 2, "1200", "300", "150", "0"},
     {" Lo/b=  15.00; φ= 0.8950", "1028: As=1885.3;A\"s=774.2mm^2≥0.002b×h=480.0mm^2"}},
    {"207-steel-500-axial-within", {400, 600, 40, 6000, 16000, 3, 3, "1200", "500", "300", "0"},
     {"Fy=435 N/mm^2", "取x=ξb×h0=,0.482×  560= 269.9mm", " N/(0.9φ)=  4166666.5N,轴压As=   1836.7≤   2380.1mm^2",
      "1028: As=1585.4;A\"s=794.7mm^2≥0.002b×h=480.0mm^2"}},
    {"207-axial-shortfall", {300, 600, 40, 3000, 9000, 3, 2, "2500", "100", "0", "0"},
     {" 配筋率= 4.27% 大于 3%, 截面积扣除钢筋面积再算", " 为满足垂直弯矩作用平面的稳定,As应增加至   8006.6mm^2",
      "1028: 平面外轴压控制,配As=2700.5mm^2,A\"s=5306.1mm^2"}},
    {"207-axial-5pct-stop", {300, 600, 40, 3000, 9000, 3, 2, "3000", "100", "0", "0"},
     {"1025: 配筋率= 5.92%大于5%, 截面太小，请增大后再算", "1026: ei<0.3ho, 属于小偏心受压"}},
    // Worked by hand: M2 1500 (e0 500, ei 520, e 780): A's = [3E6 × 780 − 14.3 × 300 × 560²
    // × 0.518 × 0.741] / (360 × 520) = 9741.5, As = (1244443 + 9741.5 × 360 − 3E6) / 360 =
    // 4864.9 mm², 8.11 % of 180000 together; the axial check asks 5.92 %: the stop names the
    // heavier, 8.11 %.
    {"207-axial-stop-design-heavier", {300, 600, 40, 3000, 9000, 3, 2, "3000", "1500", "0", "0"},
     {"1025: 配筋率= 8.11%大于5%, 截面太小，请增大后再算"}},
    {"207-tension", {400, 600, 40, 3000, 3000, 3, 2, "-500", "100", "0", "0"},
     {"1025: 压力应填正数！", " As=     0.0 取0.002b×h=  480.0 mm^2; A\"s=     0.0mm^2"}},
    {"207-steel-600", {400, 600, 40, 3000, 3000, 4, 4, "300", "100", "0", "0"},
     {"x=  14.68mm,As=  103.6mm^2", "1028: As=600.0;A\"s=600.0mm^2,(As+A\"s)/(bh)=0.0050"}},
    {"207-slender", {400, 600, 40, 9000, 9000, 3, 2, "1200", "500", "450", "0"},
     {"1025: ηns=1.222;Cm=0.970;e0=493.9;ei= 513.9;e=773.88mm", "1028: As=2558.4;A\"s=1282.7mm^2"}},
    // Worked by hand (the second-order step, GB 50010 6.2.3): 400 x 400, lc 12 m: i = 0.289 ×
    // 400 = 115.6 mm, lc/i = 103.8 > 100: the column is to be taken as a slender one, and the
    // first result line says so (it stood in the brief report and the book alone) in place
    // of ηns = 1 + 360 × 30² × 1.0 / (1300 × 220) = 2.133 and the eccentricities.
    {"207-slender-above-100", {400, 400, 40, 12000, 12000, 3, 2, "1000", "200", "0", "0"},
     {"1025: lc/i>100., 应按细长柱计算，这里以下计算不正确！", " lc/i>100., 应按细长柱计算，这里以下计算不正确！",
      "1028: As=1869.7;A\"s=1684.5mm^2≥0.002b×h=320.0mm^2"}},
    // Worked by hand: 300 x 300, lc = l0 = 9 m: lc/i = 9000 / 86.7 = 103.8 > 100; the axial
    // check at l0/b 30 (φ 0.52) asks (3E6 / (0.9 × 0.52) − 14.3 × 90000) / 360 = 14231.3 mm²,
    // 15.81 % > 5 %: the stop takes the first line, and the warning goes to the third.
    {"207-slender-5pct-stop", {300, 300, 40, 9000, 9000, 3, 2, "3000", "100", "0", "0"},
     {"1025: 配筋率=15.81%大于5%, 截面太小，请增大后再算", "1028: lc/i>100., 应按细长柱计算，这里以下计算不正确！"}},
    // ξ 1.091 beyond ξcy 1.082: σs of 6.2.8-3, −371.84, is held at −f'y, where the deepest
    // case takes x = ξcy h0 = 238.0.
    {"207-small-deepest", {200, 300, 80, 2000, 2000, 3, 2, "675", "0.01", "0", "0"},
     {" ξ≥ξcy, 取σs=-F\"y= -360.00MPa", " x= 238.0; A\"s=      -158.5", " Fy= 360.MPa; As= -136.1", " 算出的As小于最小配筋, 取As为最小配筋As=  120.0mm^2"}},
    {"207-small-deepest-reverse", {200, 400, 100, 2000, 2000, 3, 2, "1294", "32.35", "0", "0"},
     {" x= 324.6; A\"s=       830.5", "1028: As=160.0;A\"s=830.5mm^2≥0.002b×h=160.0mm^2"}},
    {"207-small-no-root", {200, 300, 120, 2000, 2000, 3, 2, "1125", "33.75", "0", "0"},
     {"1025: 小偏压方程无实数解，请加大截面后再算"}},
    {"207-small-reverse", {400, 600, 40, 3000, 3000, 3, 2, "4500", "45", "0", "0"},
     {"1028: 平面外轴压控制,配As=1911.2mm^2,A\"s=2444.3mm^2"}},
    // N = fc b h = 14.3 × 400 × 600 = 3432 kN exactly: GB 50010 6.2.17 asks for the check of
    // the reverse failure only where N is above fc b h; the book has no lines of it.
    {"207-small-at-fcbh", {400, 600, 40, 3000, 3000, 3, 2, "3432", "40", "0", "0"},
     {" x=  546.07mm;ξ=0.975; σs= -223.56MPa", "1028: As=609.9;A\"s=710.1mm^2,(As+A\"s)/(bh)=0.0055"}},
    // Worked by hand (GB 50010 6.2.3, 6.2.4, 6.2.17, 9.3.1), the column of the issue: 350 ×
    // 450, a 40, C75 (fc 33.8, α1 0.95, β1 0.75), bars of 500 (fy 435, ξb = 0.75 / (1 + 435 /
    // (2E5 × 0.00305)) = 0.438), lc = l0 = 3 m, N 5567.2, M2 2324.9, M1 0: n = 1.046 > 0.9,
    // ζc 0.478, ηns = 1 + 410 × (3000/450)² × 0.478 / (1300 × (417.61 + 20)) = 1.0153, Cm ηns
    // 0.711 → 1.0; ei = 437.61 > 0.3 h0; x = ξb h0 = 179.5; A's = (5567200 × 622.61 − 0.95 ×
    // 33.8 × 350 × 410² × 0.438 × (1 − 0.219)) / (435 × 370) = 17521.8; As = (0.95 × 33.8 ×
    // 350 × 410 × 0.438 + 435 × 17521.8 − 5567200) / 435 = 9361.1; (As + A's) / (b h) =
    // 26882.9 / 157500 = 17.07 % above 5 %: the bars stand and the lines say so.
    {"207-ratio-above-5pct", {350, 450, 40, 3000, 3000, 12, 3, "5567.2", "2324.9", "0", "0"},
     {" As=  9361.1mm^2; A\"s= 17521.8 mm^2≥0.002b×h=  315.0mm^2", " ρ=17.07%,超过5%表明截面太小，承载力不足！",
      "1028: ρ=17.07%,超过5%表明截面太小，承载力不足！"}},
    // Bars past 3 % checked by the net area out of the plane (GB 50010 6.2.15, its note),
    // worked by hand: 600 × 600, C80 (fc 35.9), bars of 500 (f'y 400 as an axial member,
    // 4.2.3), l0 6000 (φ 0.98): N/(0.9φ) = 17100000 N, (17100000 − 12924000)/400 = 10440.0
    // mm², 2.90 %; the design in the plane gives As 720.0 and A's 10325.7, 11045.7 mm², 3.07 %,
    // which carry 0.882 × (35.9 × 348954.3 + 400 × 11045.7) = 14946.1 kN < 15082.2 with A −
    // A's; bars carry it from 4176000/364.1 = 11469.4 mm² on, shared in proportion: As =
    // 11469.4 × 720.0/11045.7 = 747.6, A's 10721.8.
    {"207-bars-past-3pct", {600, 600, 40, 6000, 6000, 13, 3, "15082.2", "1050", "1050", "0"},
     {"=   14946.15kN＜N=   15082.20kN", " N/(0.9φ)= 17100000.0N,轴压As=  11469.4＞  11045.7mm^2",
      "1028: 平面外轴压控制,配As=747.6mm^2,A\"s=10721.8mm^2"}},
};

class AsymmetricTest : public testing::TestWithParam<Case> {};

TEST_P(AsymmetricTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40185).str() + typed(c.in) +
                               Script()
                                   .button(dlg140::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .print(dlg140::kResult3)
                                   .print(dlg140::kReport)
                                   .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_BOOK_CASES(Asymmetric, "columns", kCases);

INSTANTIATE_TEST_SUITE_P(Columns, AsymmetricTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ SMALLP on its own

// The brief report and the book open, as the calculation leaves them for SMALLP.
class SmallEccentricityTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  std::string book() {
    unit(9).close();
    std::string all;
    for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\b.tex"))) all += l + "\n";
    return all;
  }
  static EccentricSection section(int a, int b, int h) {
    EccentricSection s;
    s.a = a;
    s.b = b;
    s.h = h;
    s.fc = 14.3f;
    s.xib = 0.518f;
    s.xicy = 2.0f * 0.8f - 0.518f;
    s.fy = 360.0f;
    return s;
  }
};

// A compression depth beyond h while ξ < ξcy (reachable with the force outside the
// section, e0 < 0): A's from the moments with h0²ξ(1 − 0.5ξ), As from the equilibrium.
TEST_F(SmallEccentricityTest, DepthBeyondTheSection) {
  const EccentricSection s = section(25, 400, 400);
  const float e0 = -290.0f, ea = 20.0f, ei = e0 + ea, e = ei + 200.0f - 25.0f;
  SmallBars bars;
  ASSERT_TRUE(SMALLP(s, {e, e0, ea, ei, 320.0f, 1000.0f}, bars));
  EXPECT_NEAR(bars.sigma_s, -349.12f, 0.01f);
  EXPECT_FLOAT_EQ(bars.asp, 320.0f);
  EXPECT_FLOAT_EQ(bars.as, 320.0f);
  EXPECT_TRUE(has(book(), R"($A"_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])"));
}

// ξ not above ξb: the line no longer claims small eccentricity, and σs is held at fy
// (GB 50010 6.2.8) with x found again from the moments about A's: N 300 kN at ei 80, e" =
// 300 − 80 − 40 = 180, x = 40 + √(40² + 2 (300000 × 180 + 360 × 480 × 520) / 5720) =
// 267.81 (ξ 0.478); A's = (300000 × 340 − 5720 × 267.81 × 426.09) / 187200 < 0, the least.
TEST_F(SmallEccentricityTest, DepthAtMostTheBalancedOne) {
  const EccentricSection s = section(40, 400, 600);
  const float e0 = 60.0f, ea = 20.0f, ei = 80.0f, e = 340.0f;
  SmallBars bars;
  ASSERT_TRUE(SMALLP(s, {e, e0, ea, ei, 480.0f, 300.0f}, bars));
  EXPECT_FLOAT_EQ(bars.sigma_s, 360.0f);
  EXPECT_FLOAT_EQ(bars.as, 480.0f);
  EXPECT_FLOAT_EQ(bars.asp, 480.0f);
  const std::string text = book();
  EXPECT_TRUE(has(text, R"(\leq\xi_b$\\[9pt])")) << text;
  EXPECT_TRUE(has(text, R"(取$\sigma_s=f_y=  360.00MPa$)")) << text;
  EXPECT_TRUE(has(text, "= 267.81mm")) << text;
  EXPECT_FALSE(has(text, "属于小偏心受压")) << text;
}

TEST_F(SmallEccentricityTest, NoRealRoot) {
  const EccentricSection s = section(120, 200, 300);
  SmallBars bars;
  EXPECT_FALSE(SMALLP(s, {80.0f, 30.0f, 20.0f, 50.0f, 120.0f, 1125.0f}, bars));
}

// ------------------------------------------------------------------ read-back

// The default dialog of 207: b 400, h 600, a 40, lc and l0 40, C25, 400, N, M2, M1 0.
const char* const kLoads = "set 1057 3000\nset 1059 3000\nset 1015 1000\nset 1017 100\n";

const ReadBackCase kInputCases[] = {
    {"loads given", "", {}, true},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a of 0", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"a of h/2", "set 1042 300\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于h/2 ！"}, false},
    {"a just below h/2", "set 1042 299\n", {}, true},
    // Half of an odd h is 300.5 mm, not 300: 300 lies below it, 301 above.
    {"a below half an odd h", "set 1089 601\nset 1042 300\n", {}, true},
    {"a above half an odd h", "set 1089 601\nset 1042 301\n",
     {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于h/2 ！"}, false},
    {"blank lc", "set 1057\n", {"message: 错误！: 柱高度不能是 0 ！"}, false},
    {"l0 below lc", "set 1059 2999\n", {"message: 错误！: 柱L0不能小于Lc ！"}, false},
    {"blank M2", "set 1017\n",
     {"message: 错误！: 弯矩M2不能小于 0.01 kN·m！"}, false},
    {"M2 below 0.01", "set 1017 0.004\n", {"message: 错误！: 弯矩M2不能小于 0.01 kN·m！"}, false},
    {"M2 of 0.01", "set 1017 0.01\n", {}, true},
    {"N of 0", "set 1015 0\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    // The input data file keeps N in F9.2: -0.001 would come back as 0.
    {"N of -0.001", "set 1015 -0.001\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"M1 above M2", "set 1019 -100.01\n", {"message: 错误！: M2不是截面最大弯矩！"}, false},
    {"b 0 with h 250", "set 1086 0\nset 1089 250\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    // GB 50010 4.1.2: C20 takes bars below 400 MPa, bars of 400 MPa and above C25 and above.
    {"C20 with 335 informs", "pick 1035 1\npick 1036 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with 400 blocks", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C25 with 500 passes", "pick 1035 2\npick 1036 3\n", {}, true},
    {"N too wide for the file", "set 1015 1000000\n", {"message: 错误！: 输入的轴力超出允许范围！"}, false},
    {"A's too wide for the file", "set 1021 10000000\n", {"message: 错误！: 输入的A\"s超出允许范围！"}, false},
    {"lc too wide for the file", "set 1057 1000000\nset 1059 1000000\n",
     {"message: 错误！: 输入的 lc 不能大于允许值 999999 mm！", "message: 错误！: 输入的 lo 不能大于允许值 999999 mm！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(std::string("menu 40185\n") + kLoads + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(Asymmetric, kInputCases, check_read_back);

// GB 50010 6.2.17: a small eccentricity of unequal bars checks the reverse failure when N
// is above fc b h (大于), 3432 kN for 400 × 600 of C30; N exactly fc b h and just below need
// none, just above does.
struct ReverseCase {
  const char* name;  // N as typed, kN
  float kn;
};
void PrintTo(const ReverseCase& c, std::ostream* os) { *os << c.name; }
const ReverseCase kReverseCases[] = {{"3431.99", 3431.99f}, {"3432", 3432.0f}, {"3432.01", 3432.01f}};

void check_reverse(const ReverseCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40185).str() +
                                        typed({400, 600, 40, 3000, 3000, 3, 2, c.name, "40", "0", "0"}) +
                                        Script().button(dlg140::kCalculate).print(dlg140::kResult3).str());
  std::string book;
  for (const std::string& l : read_lines(run.file(kFiles.book))) book += l + "\n";
  const bool above = 1000.0f * c.kn > 14.3f * 400.0f * 600.0f;
  EXPECT_EQ(has(book, "尚须验算反向承载力"), above) << book;
}
ZOQ_CASE_TESTS(AsymmetricReverseFailure, OnlyAboveFcbh, kReverseCases, check_reverse);

TEST(AsymmetricDialog, DefaultsThenTheInputDataFile) {
  ProgramRun run = run_program(
      "menu 40185\nprint title\nprint size\nprint 1086\nprint 1089\nprint 1042\nprint 1035\nprint 1036\n"
      "print state 1119\nprint state 1065\nprint state 1060\nprint draw 1003\n" +
      std::string(kLoads) +
      "set 1021 500\nprint draw 1003\nbutton 1\nbutton 2\nmenu 40185\nprint 1057\nprint 1059\nprint 1015\n"
      "print 1017\nprint 1021\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript, "size: 170\n> print 1086\n1086: 400\n> print 1089\n1089: 600\n> print 1042\n1042: 40\n"
                                  "> print 1035\n1035: C25\n> print 1036\n1036: 400\n> print state 1119\nstate 1119: 3\n"
                                  "> print state 1065\nstate 1065: 3\n> print state 1060\nstate 1060: 3\n"
                                  "> print draw 1003\ndraw 1003: 9 items\n"))
      << run.transcript;
  // The preview of 400 × 600 draws at most 12 bars along the two faces.
  EXPECT_TRUE(has(run.transcript, "> set 1021 500\n> print draw 1003\ndraw 1003: ")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1057\n1057: 3000\n> print 1059\n1059: 3000\n> print 1015\n1015: 1000.00\n"
                                  "> print 1017\n1017: 100.00\n> print 1021\n1021: 500.0\n"))
      << run.transcript;
}

TEST(AsymmetricDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40185).str() + typed({400, 600, 40, 6000, 6000, 3, 2, "1200", "500", "300", "0"}) +
                               "button 1\nbutton 1124\nprint size\nset 1015 1000\nprint size\nprint 1025\nprint 1028\n"
                               "button 2\nmenu 40186\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 340\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 170\n> print 1025\n1025: 等待计算。。。\n> print 1028\n1028: \n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：单偏压非对称筋柱.out\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "|  非对称配筋矩形偏心受压柱承载力计算Lc=  6000.mm,L0= 6000mm\n")) << run.transcript;
}

// Bad values in every field of dialog 140, from the worked case of 207.
const HostileModule kAsymmetricHostile[] = {
    // N (compression positive) and M1 are signed. A tension stops the design with
    // "压力应填正数！" (207-tension), and so does a force beyond the section: the dialog
    // opened again shows the same lines.
    {207, typed({400, 600, 40, 6000, 6000, 3, 2, "1200", "500", "300", "0"}), {}, {}, {1015, 1019}},
};
ZOQ_HOSTILE_INPUT(Asymmetric, kAsymmetricHostile);

// The longest l0 out of the plane that the dialog accepts (999999 mm, its I6 in the input
// data file), on the worked case and on the largest section: the lines print it whole.
const LimitsCase kLimits[] = {
    // The axial check out of the plane governs: φ of l0/b = 2500, the brief's L0 in six
    // places.
    {"207 longest l0", 40185, 1,
     "set 1086 400\nset 1089 600\nset 1042 40\nset 1057 6000\nset 1059 999999\npick 1035 3\npick 1036 2\n"
     "set 1015 1200\nset 1017 500\nset 1019 300\nset 1021 0\n",
     kFiles},
    {"207 largest", 40185, 1,
     "set 1086 9999\nset 1089 9999\nset 1042 40\nset 1057 999999\nset 1059 999999\npick 1035 13\npick 1036 3\n"
     "set 1015 999999\nset 1017 999999\nset 1019 0\nset 1021 0\n",
     kFiles},
};

ZOQ_CASE_TESTS(AsymmetricLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::asymmetric_test
