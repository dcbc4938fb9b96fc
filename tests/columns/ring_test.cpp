// Module 216 from the menu item to its files, as a user goes: dialog 155, the calculate
// button, the result line, the brief report, the book and the input data file, each
// compared with its golden file; the relative force of the ring and the second-order
// factor on their own; the checks of the read-back, the fill from the file.
#include "columns/ring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::ring_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The values typed into dialog 155. List positions: concrete C25 1, C30 2 ... C50 6;
// steel 335 1, 400 2, 500 3; ratio 0.00 1, 0.50 2 ... 1.30 18.
struct Input {
  int d2, d1, a, lc;
  int concrete, steel, ratio;
  bool seismic;
  const char *n, *m2, *m1;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg155::kD2, in.d2)
      .set(dlg155::kD1, in.d1)
      .set(dlg155::kA, in.a)
      .set(dlg155::kLc, in.lc)
      .pick(dlg155::kConcrete, in.concrete)
      .pick(dlg155::kSteel, in.steel)
      .pick(dlg155::kRatio, in.ratio)
      .check(dlg155::kSeismic, in.seismic)
      .set(dlg155::kN, in.n)
      .set(dlg155::kM2, in.m2)
      .set(dlg155::kM1, in.m1);
}

const ModuleFiles kFiles = {"环形短中长柱设计.OUT", "zoq0216.tex", "zoq-0216.TXT"};

const GoldenCase kCases[] = {
    // The first-opening values: ηns 1, X 0.965, the root of the ring at α 0.504.
    {"216-defaults", typed({400, 280, 30, 3000, 1, 2, 1, false, "500", "72", "0"}),
     {" 圆环截面惯性矩i=√{D^2_2+D^2_1}/4=  122.1mm, lc/i=    24.58",
      " e_i=ηns×e_0+e_a=1.000×    144.0+  20.0=    164.0mm", " e_i/r_s=    164.0/    170.0=    0.965",
      " RN1B=n_{1b}=N/(α1×Fc×A)= 500000.0/(  1.00× 11.9×  64088.5)=   0.6556", " α = 0.5500，RN2=          1.2316",
      " 解出α=0.504 抗力=    0.655 RN1B=    0.656", "1025:  6根18mm直径钢筋,As=1527.0mm^2,ρ=2.38%"}},
    // X of 6: the method cannot hold the force at α 0.55 whatever it is; E.0.3 worked by
    // hand from the least bars: N ei = 100 × (1000 + 20) = 102.00 kN·m, 6 of 12 take 50.84,
    // 6 of 20 102.02 (α 0.3166).
    {"216-upper-end", typed({400, 280, 30, 3000, 1, 2, 1, false, "100", "100", "0"}),
     {" α = 0.5500，RN2=         -0.0828", "  6根20mm As=  1885.2 α=0.3166 Mu=    102.02kN·m 满足",
      "1025:  6根20mm直径钢筋,As=1885.2mm^2,ρ=2.94%"}},
    // The method stops at α 0.55 (n1b 0.289 above RN2); E.0.3 worked by hand: Cm ηns 0.935
    // taken as 1.0, N ei = 150 + 520 × 0.020 = 160.40 kN·m; 7 of 16 take 153.57, 7 of 18
    // 169.67 (α 0.3365).
    {"216-beyond-55-hundredths", typed({500, 300, 30, 6000, 2, 1, 1, false, "520", "150", "50"}),
     {" α=0.55，轴向抗力仍偏小，建议使用轴心受压计算。", " 由最小配筋起按附录E.0.3配筋",
      "  7根18mm As=  1781.5 α=0.3365 Mu=    169.67kN·m 满足", "1025:  7根18mm直径钢筋,As=1781.5mm^2,ρ=1.42%"}},
    // No arrangement within 5 % (4382.5 mm² of A 87650) carries it, worked by hand: Cm ηns
    // = 0.975 × 1.169 = 1.140, N ei = 1.140 × 240 + 1100 × 0.020 = 295.60 kN·m; past 6 of
    // 28 (6 of 32 would pass 5 %) two bars more, 8 of 25 (3927.2 mm²), take 164.82: the
    // refusal stays.
    {"216-beyond-5pct", typed({400, 220, 50, 6000, 3, 1, 1, false, "1100", "240", "220"}),
     {"  8根25mm As=  3927.2 α=0.5167 Mu=    164.82kN·m 不满足", "1025: 配筋率达5%仍不满足附录E.0.3，请加大截面再算"}},
    // The method asks for 9 bars of 18 mm; E.0.3 worked by hand: no second order, N ei =
    // 370 + 2200 × 0.020 = 414.00 kN·m; 9 of 18 take 389.22 (α 0.5299), 9 of 20 426.75
    // (α 0.5184).
    {"216-short-of-e03", typed({600, 300, 30, 3000, 3, 3, 1, false, "2200", "370", "0"}),
     {" 按附录E.0.3验算: ei=CmηnsM2/N+ea=1.000×    370.00×10^3/   2200.00+ 20.0=   188.2mm, N×ei=    414.00kN·m",
      "  9根18mm As=  2290.5 α=0.5299 Mu=    389.22kN·m 不满足", "  9根20mm As=  2827.8 α=0.5184 Mu=    426.75kN·m 满足",
      " 所配纵筋不满足附录E.0.3，增配为 9根20mm直径钢筋", "1025:  9根20mm直径钢筋,As=2827.8mm^2,ρ=1.33%"}},
    // D2 900: ea = 30 in both places; M1 = M2 brings in the second-order effect.
    {"216-second-order", typed({900, 600, 40, 9000, 1, 2, 1, false, "1000", "300", "300"}),
     {" e_i=ηns×e_0+e_a=1.200×    300.0+  30.0=    390.1mm"}},
    // A slender ring at small moments checked as an axial member too (GB 50010 6.2.15),
    // worked by hand: 600/400, a 40, C30, bars of 400, Lc 20 m: i = √(600² + 400²)/4 = 180.3,
    // l0/i 110.9, φ = 0.52 − 6.94 × 0.005714 = 0.480; A = π (300² − 200²) = 157080 mm². Nine
    // bars of 12 mm carry N e_i by E.0.3 (230.96 ≥ 121.68 kN·m) but 0.9 × 0.480 × (14.3 ×
    // 157080 + 360 × 1017.9) = 1129.5 kN as an axial member (they were given); nine of 16 mm
    // 1252.7 ≥ 1200.
    {"216-slender-axial-member", typed({600, 400, 40, 20000, 2, 2, 1, false, "1200", "5", "5"}),
     {" 按GB50010-2010第6.2.15条按轴心受压构件验算: 长细比lc/i= 20000/ 180.3=110.9, φ=0.480",
      " 所配纵筋不满足第6.2.15条，增配为 9根16mm直径钢筋", "1025:  9根16mm直径钢筋,As=1809.9mm^2,ρ=1.15%"}},
    // Seismic design, n 0.53: γRE 0.80 on the moments and on N; D2 600 keeps ea at 20. E.0.3
    // worked by hand (python, from the clause): no second order (lc/i 33.3 ≤ 36.4), γRE N =
    // 960 kN, N ei = 200 + 960 × 0.020 = 219.20 kN·m; 9 of 12 take 230.28 (α 0.4194).
    // Worked by hand (GB 50010 11.4.16 and Table 11.4.16): the ring 400/280,
    // C25 (fc 11.9), A = π (200² − 140²) = 64088.5 mm², n = 900000 / (11.9 × 64088.5) =
    // 1.1801 > 1.05: the design stops (it gave six bars of 12 mm).
    {"216-seismic-axial-ratio-above-the-ceiling", typed({400, 280, 40, 4000, 1, 2, 1, true, "900", "50", "0"}),
     {" 轴压比n=1.180>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!应加大截面或提高混凝土等级",
      "1025: 轴压比n=1.180大于规范11.4.16条的上限1.05,不满足,不能设计！"}},
    {"216-seismic", typed({600, 400, 40, 6000, 2, 2, 1, true, "1200", "250", "-50"}),
     {" 抗震设计, n≥0.15, γRE=0.80", " Mx2=     200.00, Mx1=     -40.00kN·m",
      " 抗震计算将轴力N和弯矩M同乘以γRE=0.80, γRE×N=   960.00kN用于计算",
      " e_i=ηns×e_0+e_a=1.000×    208.3+  20.0=    228.3mm", "  9根12mm As=  1017.9 α=0.4194 Mu=    230.28kN·m 满足"}},
    // A small eccentricity: s1 below 0, the minimum ratio gives the bars: 0.55 % of Table
    // 8.5.1 above the 0.50 % typed, 352.5 mm² of 64088 (worked by hand).
    {"216-minimum", typed({400, 280, 30, 3000, 1, 2, 2, false, "300", "20", "0"}),
     {" 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.55%(输入0.50%)", ",按最小配筋率取As=    352.5mm^2"}},
    // The method asks 6 of 28 (5.77 %); E.0.3 worked by hand (python, from the clause), no
    // second order (lc/i 24.6): N ei = 150 + 1000 × 0.020 = 170.00 kN·m; from the least
    // bars, 6 of 12 take 89.37, the last within 5 % (3204.4 mm²), 10 of 20, 166.07 (α
    // 0.5063): refused. Bars above 20 mm do not fit a 30 (GB 50010 8.2.1-1: 30 − 14 = 16 <
    // 28): the estimate takes 12 of 20 (5.88 %) and the walk from the least bars ends as before.
    {"216-above-5pct", typed({400, 280, 30, 3000, 6, 1, 1, false, "1000", "150", "0"}),
     {" 纵筋直径28mm时保护层厚度a-d/2＜d(GB50010-2010第8.2.1条, a= 30mm), 改用直径不大于20mm的钢筋",
      " 估算配筋12根20mm As=  3770.4 ρ= 5.88%＞5%，由最小配筋起按附录E.0.3配筋",
      " 10根20mm As=  3142.0 α=0.5063 Mu=    166.07kN·m 不满足", "1025: 配筋率达5%仍不满足附录E.0.3，请加大截面再算"}},
    // A light force: the root lies below α 0.1, the search finds none; E.0.3 worked by hand
    // from the least bars: N ei = 30 × (100 + 20) = 3.60 kN·m, 6 of 12 take 42.67.
    {"216-no-root", typed({400, 280, 30, 3000, 1, 2, 1, false, "30", "3", "0"}),
     {"1025:  6根12mm直径钢筋,As=678.6mm^2,ρ=1.06%"}},
    // Worked by hand (GB 50010 8.2.1-1 on both faces, 9.3.1-1, E.0.3 in python from the
    // clause): the wall of 400/300 is 50 mm; bars 30 mm from the outer face stand 20 from the
    // inner one, where 12 mm alone keep their diameter (20 − 6 = 14; 14 mm: 13). The estimate,
    // 2269.3 mm², asks 22 of 12, 2 × 170 × sin(π/22) − 12 = 36.4 mm apart in the clear; from
    // the least bars, N ei = 90 + 600 × 0.020 = 102.00 kN·m: 17 of 12, the most the circle
    // holds 50 mm apart (50.5; 18: 47.0), take 94.04 (α 0.5419). Of all bars 50 mm apart the
    // estimate's 6 of 22 take 108.13 (α 0.5250), and fit neither face: 30 − 11 = 19 and
    // 20 − 11 = 9 mm < 22; a wall of 33 + 33 = 66 mm would hold them. Before: 8 of 20 without
    // a word, 20 − 10 = 10 mm from the inner face.
    {"216-inner-cover", typed({400, 300, 30, 3000, 1, 2, 1, false, "600", "90", "0"}),
     {" 纵筋直径22mm时内侧保护层厚度(D2-D1)/2-a-d/2＜d(GB50010-2010第8.2.1条, (D2-D1)/2-a= 20.0mm), 改用直径不大于12mm的钢筋",
      " 估算配筋22根12mm在rs= 170.0mm的圆周上净距36.4mm＜50mm(GB50010-2010第9.3.1条)，由最小配筋起按附录E.0.3配筋",
      " 17根12mm As=  1922.7 α=0.5419 Mu=     94.04kN·m 不满足",
      " 纵筋直径d=22mm, 内侧保护层厚度(D2-D1)/2-a-d/2= 20.0-11.0=  9.0mm＜d, 不满足GB50010-2010第8.2.1条, 需a≥33mm且壁厚≥66mm",
      // the outer face's line names the wall too: its a alone, 33, leaves 17 − 11 = 6 mm inside
      " 纵筋直径d=22mm, 保护层厚度a-d/2= 30-11.0= 19.0mm＜d, 不满足GB50010-2010第8.2.1条, 需a≥33mm且壁厚≥66mm",
      "1025:  6根22mm,内外侧保护层厚度<d,不满足8.2.1条,需a≥33mm且壁厚≥66mm"}},
    // Worked by hand: the same ring at a 35, which bars of 22 fit outside (35 − 11 = 24 ≥ 22); the
    // inner face keeps 15 − 11 = 4 mm, and no a keeps 33 mm to both faces of a wall of 50. At the
    // a given the wall must be 35 + 33 = 68 mm (68 − 35 − 11 = 22); the 66 of a 33 named before
    // leaves 66 − 35 − 11 = 20 mm.
    {"216-inner-cover-wall-at-a", typed({400, 300, 35, 3000, 1, 2, 1, false, "600", "90", "0"}),
     {"需壁厚≥68mm"}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program(Script().menu(40201).str() + c.fields +
                                Script().button(dlg155::kCalculate).print(dlg::kResult).print(dlg155::kReport).str()),
                    "columns", c, kFiles);
}

ZOQ_GOLDEN_CASES(Ring, "columns", kCases, golden_run);

// ------------------------------------------------------------------ rings the estimate refused

// GB 50010 E.0.3 in double, apart from the program's own routine: α from E.0.3-1 by
// halving, then the moment of E.0.3-2 at that α, in kN·m; -1 where α = 1 does not hold N.
double e03_moment(double d2, double d1, double a, double fc, double fy, double as, double n_kn) {
  const double pi = 3.14159265358979;
  const double r2 = d2 / 2.0, r1 = d1 / 2.0, rs = r2 - a, area = pi * (r2 * r2 - r1 * r1), nn = 1000.0 * n_kn;
  const auto at = [](double alpha) { return alpha <= 2.0 / 3.0 ? 1.0 - 1.5 * alpha : 0.0; };
  const auto force = [&](double alpha) { return alpha * fc * area + (alpha - at(alpha)) * fy * as; };
  if (force(1.0) < nn) return -1.0;
  double lo = 0.0, hi = 1.0;
  for (int k = 0; k < 100; ++k) (force(0.5 * (lo + hi)) < nn ? lo : hi) = 0.5 * (lo + hi);
  return (fc * area * (r1 + r2) * std::sin(pi * hi) / (2.0 * pi) + fy * as * rs * (std::sin(pi * hi) + std::sin(pi * at(hi))) / pi) /
         1.0e6;
}

// The method asks 6φ28 (5.77 %) of this ring, beyond the largest ratio; it is designed now by
// E.0.3 from the least bars up. The load, worked by hand: no second order (lc/i 24.6), N ei
// = 150 + 1000 × 0.020 = 170 kN·m. The bars of field 1025, 10φ20, are checked by E.0.3 here,
// and 8φ22, the arrangement before them, falls short. They stand (120 − 100)/2 = 10 mm from
// the inner face, where no listed bar keeps its diameter (GB 50010 8.2.1-1): the result
// says so, and the a that would leave 20 mm bars 30 mm to both faces.
TEST(RingDesign, AboveFivePercentByTheMethodDesignedByE03) {
  ProgramRun run = run_program(Script().menu(40201).str() + typed({400, 280, 50, 3000, 6, 2, 1, false, "1000", "150", "0"}) +
                               "button 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "1025: 10根20mm,内侧保护层厚度<d,不满足8.2.1条,需a≤30mm\n")) << run.transcript;
  EXPECT_GE(e03_moment(400, 280, 50, 23.1, 360.0, 10 * 314.2, 1000.0), 170.0);
  EXPECT_LT(e03_moment(400, 280, 50, 23.1, 360.0, 8 * 380.1, 1000.0), 170.0);
}

// No arrangement within 5 % carries the ring of "216-above-5pct": E.0.3 at the full 5 %
// (3204.4 mm²) takes less than N ei = 170 kN·m, and the ring is refused as too small.
TEST(RingDesign, NoArrangementWithinFivePercent) {
  const double area = 3.14159265358979 * (200.0 * 200.0 - 140.0 * 140.0);
  EXPECT_LT(e03_moment(400, 280, 30, 23.1, 300.0, 0.05 * area, 1000.0), 170.0);
  ProgramRun run = run_program(Script().menu(40201).str() + typed({400, 280, 30, 3000, 6, 1, 1, false, "1000", "150", "0"}) +
                               "button 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "1025: 配筋率达5%仍不满足附录E.0.3，请加大截面再算\n")) << run.transcript;
}

// GB 50010 8.2.1-1 on both faces of the wall: the bars keep their diameter to the outer
// face (a − d/2) and to the inner one ((D2 − D1)/2 − a − d/2). Worked by hand, N 600, M2 90
// (no second order, lc/i 23.2; N ei = 102.00 kN·m, E.0.3 in python from the clause): on
// 420/300 at a 31 the inner face leaves 29 mm, 18 mm bars at most (29 − 9 = 20), and 8 of 18
// take 116.86; at a 35, 25 mm, 16 at most (25 − 8 = 17; 18: 16), and 10 of 16 take 114.30
// (8 of 16: 98.56). Before, 6 of 18 at a 35 stood 16 mm from the inner face.
TEST(RingDesign, BarsKeepTheirCoverOnBothFaces) {
  struct Case {
    const char* what;
    Input in;
    const char* line;    // of the brief report
    const char* result;  // field 1025
  };
  const Case cases[] = {
      {"a of 31 fits 18 mm on both faces", {420, 300, 31, 3000, 1, 2, 1, false, "600", "90", "0"},
       "(D2-D1)/2-a= 29.0mm), 改用直径不大于18mm的钢筋", "1025:  8根18mm直径钢筋,As=2036.0mm^2,ρ=3.00%\n"},
      {"a of 35 leaves 16 mm to the inner face", {420, 300, 35, 3000, 1, 2, 1, false, "600", "90", "0"},
       "(D2-D1)/2-a= 25.0mm), 改用直径不大于16mm的钢筋", "1025: 10根16mm直径钢筋,As=2011.0mm^2,ρ=2.96%\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = run_in_process(Script().menu(40201).str() + typed(c.in) + "button 1\nprint 1025\nprint 1050\n");
    EXPECT_TRUE(has(run.transcript, c.line)) << run.transcript;
    EXPECT_TRUE(has(run.transcript, c.result)) << run.transcript;
  }
}

// ------------------------------------------------------------------ n1 and ηns on their own

class RingCalculation : public KitFixture {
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

TEST_F(RingCalculation, RelativeForceOfTheRing) {
  // At α = 0.4 the factor 2.5α − 1 vanishes and n1 = α whatever the eccentricity.
  for (float x : {0.1f, 1.0f, 6.0f}) EXPECT_FLOAT_EQ(GETRN1(0.4f, x), 0.4f) << x;
  EXPECT_NEAR(GETRN1(0.55f, 1.0f), 1.386f, 0.001f);
  const std::string book = file("b.tex", 9);
  EXPECT_TRUE(has(book, R"(GETRN1,\ $\alpha= 0.550,\ \pi \alpha= 1.728,\ 1.5\pi \alpha= 2.592,\ (2.5\alpha-1)= 0.375$\\[9pt])"))
      << book;
}

// M1/M2 = 0.9, n = 0.9 and lc/i at its limit 34 − 12 × 0.9: no second-order effect.
TEST_F(RingCalculation, NoSecondOrderEffectAtTheThreeLimits) {
  const float limit = 34.0f - 12.0f * 0.9f;
  const RingSecondOrder so = RCPDELTA({40, 100000.0f, 0.0f, 500, 10.0f, limit, 1.0f}, {900.0f, 90.0f, 100.0f});
  EXPECT_EQ(so.eta_ns, 1.0f);
  EXPECT_EQ(so.cm_eta, 1.0f);
  EXPECT_EQ(file("r.OUT", 8), "");
  const std::string book = file("b.tex", 9);
  EXPECT_TRUE(has(book, R"(,\ 不必考虑挠曲二阶效应\\[9pt])")) << book;
  EXPECT_FALSE(has(book, "需考虑二阶效应")) << book;
}

// A light force makes ζc above 1; it is taken as 1.0.
TEST_F(RingCalculation, ZetaCutToOne) {
  const RingSecondOrder so = RCPDELTA({30, 64088.5f, 0.0f, 400, 11.9f, 6000.0f, 122.07f}, {100.0f, 50.0f, 50.0f});
  const std::string book = file("b.tex", 9);
  EXPECT_TRUE(has(book, R"(=  3.813$$>1.0$,\ 取$\zeta_c=1.0$\\[9pt])")) << book;
  EXPECT_TRUE(has(book, R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])")) << book;
  // 1 + 370 × 15² × 1.0 / (1300 × (500 + 20))
  EXPECT_NEAR(so.eta_ns, 1.0f + 370.0f * 225.0f / (1300.0f * 520.0f), 1e-5f);
  EXPECT_NEAR(so.cm_eta, so.eta_ns, 1e-6f);
}

// ------------------------------------------------------------------ read-back

// The default dialog: D2 400, D1 280, a 30, Lc 3000, C25, 400, ratio 0.00, N 500, M2 72.
const ReadBackCase kInputCases[] = {
    {"defaults", "", {}, true},
    {"D1 200 of D2 400", "set 1057 200\nset 1059 90\n", {}, true},
    {"D1 199 of D2 400", "set 1057 199\n", {"message: 错误！: （内直径/外直径）不能小于 0.5 ！"}, false},
    // GB 50010 E.0.3 holds for r1/r2 not below 0.5: 200/401 = 0.4988 lies below it
    // (half of an odd D2 is not taken in whole millimetres), 201/401 = 0.5012 above.
    {"D1 200 of D2 401", "set 1042 401\nset 1057 200\nset 1059 90\n", {"message: 错误！: （内直径/外直径）不能小于 0.5 ！"},
     false},
    {"D1 201 of D2 401", "set 1042 401\nset 1057 201\nset 1059 90\n", {}, true},
    {"D1 of D2", "set 1057 400\n", {"message: 错误！: 内直径 D1 必须小于外直径 D2 ！"}, false},
    {"D1 above D2", "set 1057 500\n", {"message: 错误！: 内直径 D1 必须小于外直径 D2 ！"}, false},
    {"D2 49", "set 1042 49\nset 1057 30\nset 1059 5\n", {"message: 错误！: 输入的 D2 不能小于允许值 50 mm！"}, false},
    {"a 0", "set 1059 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1059\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a of the wall", "set 1059 60\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于壁厚 (D2-D1)/2 ！"}, false},
    {"a just inside the wall", "set 1059 59\n", {}, true},
    {"a above three digits", "set 1042 9999\nset 1057 5000\nset 1059 1000\n",
     {"message: 错误！: 输入的 a 不能大于允许值 999 mm！"}, false},
    {"Lc 0", "set 1086 0\n", {"message: 错误！: 柱高度不能是 0 ！"}, false},
    {"M1 above M2", "set 1017 -80\n", {"message: 错误！: M1 的绝对值不能大于 M2 ！"}, false},
    {"M1 of M2", "set 1017 -72\n", {}, true},
    {"N 0.0005", "set 1007 0.0005\n", {"message: 错误！: 偏心受力环形截面柱不能用于受拉柱计算！"}, false},
    // GB 50010 4.1.2: C25 takes bars of 400 MPa and above.
    {"C25 with 500", "pick 1035 1\npick 1036 3\n", {}, true},
    {"N too wide for the file", "set 1007 1000000000\n", {"message: 错误！: 输入的轴力超出允许范围！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu 40201\n" + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(Ring, kInputCases, check_read_back);

TEST(RingDialog, DefaultsAndTheEarlyReturnOnM2) {
  ProgramRun run = run_program(
      "menu 40201\nprint title\nprint size\nprint 1042\nprint 1057\nprint 1059\nprint 1086\nprint 1035\nprint 1036\n"
      "print 1037\nprint 1007\nprint 1015\nprint 1017\nprint state 1019\nprint draw 1003\nset 1015 0\nbutton 1\n"
      "print 1025\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-216环形截面短或中长柱偏心受压设计\n> print size\nsize: 130\n> print 1042\n1042: 400\n"
                  "> print 1057\n1057: 280\n> print 1059\n1059: 30\n> print 1086\n1086: 3000\n> print 1035\n1035: C25\n"
                  "> print 1036\n1036: 400\n> print 1037\n1037: 0.00\n> print 1007\n1007: 500.00\n"
                  "> print 1015\n1015: 72.00\n> print 1017\n1017: 0.00\n> print state 1019\nstate 1019: 3\n"
                  "> print draw 1003\ndraw 1003: 4 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: M2 不能为 0！\n> print 1025\n1025: 输入数据有误，或超出软件能力！"))
      << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0216.TXT")));  // a refused first press saves nothing
  // A negative M2 is refused with its own reason: M2 is the end moment of the larger
  // absolute value (GB 50010 6.2.3).
  run = run_program("menu 40201\nset 1015 -1\nbutton 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript,
                  "message: 错误！: M2 为绝对值较大端的弯矩，不能小于 0 ！\n> print 1025\n1025: 输入数据有误，或超出软件能力！"))
      << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 1u) << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0216.TXT")));  // a refused first press saves nothing
}

TEST(RingDialog, TheFileFillsTheDialog) {
  ProgramRun run = run_program(Script().menu(40201).str() + typed({600, 400, 50, 6000, 3, 3, 5, true, "2000", "150", "90"}) +
                               "button 1\nbutton 2\nmenu 40201\nprint 1042\nprint 1057\nprint 1059\nprint 1086\n"
                               "print 1035\nprint 1036\nprint 1037\nprint 1060\nprint 1007\nprint 1015\nprint 1017\n"
                               "print draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "> print 1042\n1042: 600\n> print 1057\n1057: 400\n> print 1059\n1059: 50\n> print 1086\n1086: 6000\n"
                  "> print 1035\n1035: C35\n> print 1036\n1036: 500\n> print 1037\n1037: 0.65\n> print 1060\n1060: 1\n"
                  "> print 1007\n1007: 2000.00\n> print 1015\n1015: 150.00\n> print 1017\n1017: 90.00\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  const std::vector<std::string> lines = read_lines(run.file("zoq-0216.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "    50,   600,   400,    35,   500,     1,    6000,   0.6500");
  EXPECT_EQ(lines[1], "     2000.00,      150.00,       90.00");
  EXPECT_EQ(lines[2], " 这是ZOQ屏幕交互输入形成的输入数据文件");
}

// A saved Lc of 0 is named on opening; the values stand as saved.
TEST(RingDialog, SavedLcOfZero) {
  ProgramRun run = run_with_files("menu 40201\nprint 1086\nprint 1042\n",
                                  {{"zoq-0216.TXT", "30,500,300,30,400,0,0,0.0\n800.0,100.0,20.0\n"}});
  EXPECT_TRUE(has(run.transcript, "message: 严重错误!: 柱高度 Lc 有误！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1086\n1086: 0\n> print 1042\n1042: 500\n")) << run.transcript;
}

TEST(RingDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40201\nbutton 1\nbutton 1124\nprint size\nset 1042 500\nprint size\nprint 1025\nprint draw 1003\n"
      "button 2\nmenu 40202\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n")) << run.transcript;
  // The field change keeps the pane open and redraws the ring.
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "draw 1003: 0 items")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：环形短中长柱设计.out\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, " a= 30; D=  400; Lc=   3000 mm\n")) << run.transcript;
}

// Module 217 (a check whose menu item only shows a message) on the same routine: M1 in
// field 1019, the ratio 0.005 and a file of its own.
class Dialog155Test : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
    kit().add_dialog_resource(dialog155());
    WDialogLoad(155);
  }
  WorkingPath path_{"D:\\ZOQPROJ\\"};
  RingVars v_;
  int ierr_ = 0;
  void dialog(DialogMode mode, int module) {
    DialogContext c{mode, 11, path_, module, ierr_};
    GPDLRING(c, v_);
  }
};

TEST_F(Dialog155Test, TheCheckVariant) {
  dialog(DialogMode::Fill, 217);
  WDialogPutReal(dlg155::kM1Check, 35.0);
  WDialogPutReal(dlg155::kM2, 0.0);
  dialog(DialogMode::ReadBack, 217);
  EXPECT_EQ(ierr_, 0);
  EXPECT_FLOAT_EQ(v_.M1, 35.0f);
  EXPECT_FLOAT_EQ(v_.ratio, 0.005f);
  const std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\zoq-0217.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "    30,   400,   280,    25,   400,     0,    3000,   0.0050");
  EXPECT_EQ(lines[1], "      500.00,        0.00,       35.00");
}

}  // namespace
}  // namespace zoq::test::ring_test
