// Modules 502 (the check of a rectangular column with given ties) and 503 (the design for
// an oblique shear) from the menu item to their files, their edges and the checks of 502's
// read-back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "column_shear/column_shear.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::shear_check_test {
namespace {

const ModuleFiles kFiles502{"柱单向受剪的复核.OUT", "zoq0502.tex", "zoq-0502.TXT"};
const ModuleFiles kFiles503{"柱受剪承载力设计.OUT", "zoq0503.tex", "zoq-0503.TXT"};

std::string lines_of(const std::filesystem::path& file) {
  std::string text;
  for (const std::string& l : read_lines(file)) text += l + "\n";
  return text;
}

// A column of 502: a 40, ties of grade 300 (position 2) unless given; the rest as each
// case gives it. Concrete positions: C30 3, C60 9. Tie diameters: 6 1, 6.5 2, 8 3, 10 4.
struct Check {
  int b = 400, h = 600, a = 40;
  const char* hn = "2.4";
  int concrete = 3, steel = 2, grade = 5, diameter = 3, legs = 2;
  const char* n = "500";
  const char* s = "150";
};

std::string check(const Check& c, bool calculate = true) {
  Script s;
  s.menu(40218)
      .set(dlg131::kB, c.b)
      .set(dlg131::kH, c.h)
      .set(dlg131::kA, c.a)
      .set(dlg131::kHn, c.hn)
      .pick(dlg131::kConcrete, c.concrete)
      .pick(dlg131::kTieGrade, c.steel)
      .pick(dlg131::kSeismic, c.grade)
      .pick(dlg131::kTieDiameter, c.diameter)
      .set(dlg131::kLegs, c.legs)
      .set(dlg131::kN, c.n)
      .set(dlg131::kVy, c.s);
  if (calculate) s.button(dlg131::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg131::kReport);
  return s;
}

Check with(void (*change)(Check&)) {
  Check c;
  change(c);
  return c;
}

// A column of 503: b 400, h 600, a 40, C30, ties of grade 300.
std::string oblique(int b, int h, const char* hn, int grade, const char* n, const char* vx, const char* vy) {
  return Script()
      .menu(40241)
      .set(dlg131::kB, b)
      .set(dlg131::kH, h)
      .set(dlg131::kA, 40)
      .set(dlg131::kHn, hn)
      .pick(dlg131::kConcrete, 3)
      .pick(dlg131::kTieGrade, 2)
      .pick(dlg131::kSeismic, grade)
      .set(dlg131::kN, n)
      .set(dlg131::kVx, vx)
      .set(dlg131::kVy, vy)
      .button(dlg131::kCalculate)
      .print(dlg::kResult)
      .print(dlg::kResult2)
      .print(dlg131::kReport);
}

struct Case {
  const char* name;
  std::string script;
  std::vector<const char*> expect;
};

const Case kCases[] = {
    // Asv 2 × 101 / 2 = 101, λ 2.14, Vc 178360, V_N 35000, V_s 270 × 101 × 560 / 150 = 101808:
    // Vcal 315.17 kN < [V] 800.8 kN.
    {"502-worked", check(Check{}),
     {"1026: Vu取[Vy]和Vcal的较小者,即Vu=315.17kN", R"(A_{sv}= 2\times  50.5= 101.0mm^2$)"}},
    // Grade 2: [V] = 0.2 × 14.3 × 400 × 560 / 0.85 = 753.7 kN; Vcal = (107016 + 28000 +
    // 270 × 100.6 × 560 / 150) / 0.85 = 278.14 kN.
    {"502-seismic-2", check(with([](Check& c) { c.grade = 2; })), {"1026: Vu=278.14kN;加密区箍筋不满足"}},
    // λ = 4000 / (2 × 550) = 3.64, taken as 3: Vc = 1.05 × 1.71 × 600 × 550 / 4 = 148128.75 N
    // (C40), printed with the ft it takes (it printed 1.7, whose product is 147262.5).
    {"502-lambda-above-3", check(with([](Check& c) {
       c.b = 600;
       c.h = 590;
       c.hn = "4.0";
       c.concrete = 5;
       c.grade = 2;
     })),
     {" Vc=1.05×Ft×b×h0/(4.0)=1.05×1.71× 600.× 550./(4.0)=    148128.8N"}},
    // N -1500: 178360 - 300000 + 101808 < V_s; held at V_s = 101.81 kN.
    {"502-large-tension", check(with([](Check& c) { c.n = "-1500"; })),
     {" y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=0.763", " 公式右端小于FyvAsvh0/sY=   101.81kN, 取此值做为抗力值",
      "1026: Vu=101.81kN;箍筋<0.36ftbh0不满足"}},
    {"502-limit-governs", check(with([](Check& c) {
       c.b = 250;
       c.h = 300;
       c.hn = "1.0";
       c.diameter = 4;
       c.legs = 4;
       c.s = "100";
     })),
     {"1026: Vu取[Vy]和Vcal的较小者,即Vu=232.38kN"}},
    // Worked by hand from GB 50010 6.3.12 with 6.3.1 (python3 in single precision): b 250,
    // h 1500, a 60, C30 (fc 14.3), φ10 four legs (4 × 78.5) at 100, N 500, Hn 2.4. hw/b =
    // 1440/250 = 5.76 between 4 and 6: 0.35 - 0.025 × 5.76 = 0.206, [V] = 0.206 × 14.3 ×
    // 250 × 1440 = 1060.49 kN (before 0.25 and 1287.0); Vcal = 1.75/2 × 1.43 × 250 × 1440 +
    // 0.07 × 500000 + 270 × 314 × 1440/100 = 1706.3 kN: Vu 1060.5 kN (before 1287.0).
    {"502-deep-section", check(with([](Check& c) {
       c.b = 250;
       c.h = 1500;
       c.a = 60;
       c.diameter = 4;
       c.legs = 4;
       c.s = "100";
     })),
     {" hw/b=h0/b=1440./ 250= 5.76>4, 按混凝土规范6.3.1条线性内插: 0.35-0.025hw/b=0.2060",
      "1026: Vu取[Vy]和Vcal的较小者,即Vu=1060.49kN"}},
    // Worked by hand (GB 50010 9.3.2): 400 × 600 without seismic design, ties at 400.01 mm,
    // beyond 400 mm and the least side 400 by a hundredth, printed with its hundredths (it
    // printed "400." beside the limit 400.); Vcal = 178360 + 35000 + 270 × 101 × 560 /
    // 400.01 = 178360 + 35000 + 38177 = 251.54 kN.
    {"502-spacing-a-hundredth-beyond-9-3-2", check(with([](Check& c) { c.s = "400.01"; })),
     {" 箍筋间距s=  400.01mm大于规范9.3.2条的限值 400.mm(400mm及截面短边),不满足构造要求",
      "1026: Vu=251.54kN;箍距>9.3.2限值不满足"}},
    {"502-6mm5-seismic", check(with([](Check& c) {
       c.diameter = 2;
       c.grade = 3;
     })),
     {R"(MPa,\ 直径6.5mm,\ 2肢)", R"(A_{sv}= 2\times  33.2=  66.4mm^2$)"}},
    // Worked by hand (GB 50010 11.4.16, 调整后的柱轴压比限值不应大于1.05): 600 x 600, C30,
    // grade 1, N 6178: n = 6178000 / (14.3 × 360000) = 1.200, above the ceiling at every
    // grade: the check goes on and says it is not met (before: Vu alone, without a word).
    // φ10 four legs at 100 (Asv 314, within the 10 mm at 100 of grade 1); λ 2.14, [V] = 0.2
    // × 14.3 × 600 × 560 / 0.85 = 1130.5 kN; Vc = 1.05 × 1.43 × 600 × 560 / 3.143 = 160524,
    // 0.056 × 0.3 × 14.3 × 360000 = 86486, Vs = 270 × 314 × 560 / 100 = 474768: Vcal =
    // 721778 / 0.85 = 849.15 kN.
    {"502-axial-ratio-above-1-05", check(with([](Check& c) {
       c.b = 600;
       c.h = 600;
       c.grade = 1;
       c.diameter = 4;
       c.legs = 4;
       c.s = "100";
       c.n = "6178";
     })),
     {" 轴压比n=1.200>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足要求!",
      "1026: Vu=849.15kN;轴压比>1.05不满足"}},
    // Worked by hand (GB 50010 11.4.12-2, 应): grade 1 asks ties of 10 mm at most 100 mm
    // apart at the column ends; φ6 at 100 are not fit there, and the result line says so
    // (before: "不宜" in the brief report and the book only). Vs = 270 × 2 × 28.3 × 560 / 100
    // = 85579, Vc 107016, 0.056 × 500000 = 28000: Vcal = 220595 / 0.85 = 259.52 kN.
    {"502-grade-1-ties-of-6", check(with([](Check& c) {
       c.grade = 1;
       c.diameter = 1;
       c.s = "100";
     })),
     {" 箍筋( 6.0mm@ 100.mm)不满足表11.4.12-2柱端加密区要求(直径≥10mm,间距≤ 100.mm),不应用作加密区箍筋",
      "1026: Vu=259.52kN;加密区箍筋不满足"}},
    {"502-c60-grade-600", check(with([](Check& c) {
       c.concrete = 9;
       c.steel = 6;
     })),
     {"βc= 0.93; Fyv=360.MPa", "0.25×0.9333×27.5× 400.× 560.=   1437282.0N"}},
    // 45°: Vxlim 546.0, Vylim 566.3 kN; Vux = Vuy = 212.1 kN; x: (212132 - 170135) / 97200
    // = 0.432, y: VcN 213360 covers 212132; 4 legs of 6 mm at 113.1 / 0.432 = 261.8, taken as
    // 261 (262 shown before gave 0.4317).
    {"503-45-degrees", oblique(400, 600, "2.4", 5, "500", "150", "150"),
     {"1025: θ=45.0度;满足尺寸条件[Vx,Vy]=546.,566.kN", "1026: 箍筋直径 6;x,y向箍筋肢数= 4, 3; 间距261.mm; ρv=0.18%"}},
    {"503-45-degrees-seismic", oblique(400, 600, "2.4", 2, "500", "150", "150"),
     {"1025: θ=45.0度;满足尺寸条件[Vx,Vy]=514.,533.kN"}},
    {"503-78-degrees", oblique(400, 600, "2.4", 5, "500", "40", "200"), {"1025: θ=78.7度;满足尺寸条件"}},
    {"503-90-degrees", oblique(400, 600, "2.4", 5, "500", "0", "100"),
     {"1025: θ=90.0请退出, 再按单向受剪计算。", R"($\theta=    90.0^\circ$,\ 请退出,\ 再按单向受剪计算。\\[9pt])"}},
    {"503-84-degrees", oblique(400, 600, "2.4", 5, "500", "20", "200"), {"1025: θ=84.3请退出, 再按单向受剪计算。"}},
    // r = 3000 / 500 = 6, L 500, 1500 - 150 > 500: the zone outside the ends.
    {"503-seismic-outside-the-ends", oblique(500, 500, "3", 2, "500", "150", "150"),
     {" 非加密区,dg= 8 s 100.; λv= 0.15 ρv=0.93%,Hj/B= 6.0, s= 200.mm"}},
    // Worked by hand (GB 50010 11.4.7: the design shear holds over the clear height, also
    // outside the dense zone): 500 x 500, Hn 3, grade 3, N 500, Vx = Vy = 300: Vux = Vuy =
    // 424.26 kN; b0 = h0 = 460, λ 3.26 → 3: V_cN = 1.05 × 1.43 × 500 × 460 / 4 + 0.056 ×
    // 500000 = 114336; Asv/s = (360624 - 114336) / (270 × 460) = 1.983 each way; 4 legs of
    // 8 mm at 201.06 / 1.983 = 101.4; the least ratio 0.4 % asks 232.8, the dense rule 150:
    // the dense zone 101 mm, ρv = 50.27 × 3584 / (193600 × 101) = 0.92 %; outside it 11.4.18
    // allows min(300, 2 × 101) = 202 mm, the shear 101.4: 101 mm (202 before, 0.99 of the
    // 1.983 asked).
    {"503-seismic-outside-held-to-the-shear", oblique(500, 500, "3", 3, "500", "300", "300"),
     {" 非加密区,dg= 8 s 101.; λv= 0.15 ρv=0.92%,Hj/B= 6.0, s= 101.mm", "1026: 箍筋直径 8;x,y向箍筋肢数= 4, 4; 间距101.mm; ρv=0.92%"}},
    // r 4.8, L 500, 600 - 150 = 450 ≤ 500: dense over the whole height.
    {"503-whole-height-dense", oblique(250, 250, "1.2", 2, "300", "50", "50"), {" 全高加密,dg= 8, s= 100.mm"}},
    // Mended: the substituted lines show -0.2 × |N| in tension.
    {"503-tension", oblique(400, 600, "2.4", 5, "-300", "150", "150"),
     {R"(-0.2\times  300000.)$\\[9pt])", "VcX,VcXn=  135135.   75135."}},
};

class ShearCheckTest : public testing::TestWithParam<Case> {};

TEST_P(ShearCheckTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(c.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = std::string(c.name).rfind("502", 0) == 0 ? kFiles502 : kFiles503;
  expect_shows(run.transcript + lines_of(run.file(files.book)), c.expect);
  expect_golden_files(run, golden_folder("column_shear", c.name), files);
}

ZOQ_BOOK_CASES(ShearCheck, "column_shear", kCases);

INSTANTIATE_TEST_SUITE_P(Joints, ShearCheckTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ edges

struct Edge {
  const char* name;
  std::string script;
  std::vector<const char*> shows;
};

const Edge kEdges[] = {
    // λ = 0.5 × 2240 / 560 = 2: k 0.15; above it 0.2.
    {"502 λ of 2", check(with([](Check& c) {
       c.grade = 2;
       c.hn = "2.24";
     })),
     {"[Vy]=s×βc×Fc×b×h0/γRE=0.15×"}},
    {"502 λ above 2", check(with([](Check& c) {
       c.grade = 2;
       c.hn = "2.241";
     })),
     {"[Vy]=s×βc×Fc×b×h0/γRE=0.20×"}},
    // Hn = 2 h0 / 1000: λ 1 with the plain line end.
    {"502 λ of 1", check(with([](Check& c) {
       c.grade = 2;
       c.hn = "1.12";
     })),
     {R"(}{2\times 560.0}=  1.00$\\[9pt])"}},
    // tan 10.01° = 0.17651, tan 9.99° = 0.17615.
    {"503 θ above 10", oblique(400, 600, "2.4", 5, "500", "200", "35.31"), {"1025: θ=10.0度;满足尺寸条件"}},
    {"503 θ below 10", oblique(400, 600, "2.4", 5, "500", "200", "35.22"), {"1025: θ=10.0请退出"}},
    // λx = 900 / 360 = 2.5, λy = 900 / 500 = 1.8: αv 0.15 from the smaller.
    {"503 the smaller λ", oblique(400, 540, "1.8", 2, "500", "100", "100"), {" 0.15βc×Fc×B×Ho×cosθ/γRE="}},
};

void check_edge(const Edge& e) {
  ProgramRun run = run_program(e.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = std::string(e.name).rfind("502", 0) == 0 ? kFiles502 : kFiles503;
  expect_shows(run.transcript + lines_of(run.file(files.book)), e.shows);
}
ZOQ_CASE_TESTS(ShearCheckEdges, EachShowsItsLines, kEdges, check_edge);

// ------------------------------------------------------------------ βc in the lines of numbers

// The product of a line of numbers ("0.25×0.9333×27.5× 400.× 560./0.85") taken as printed.
double printed_product(const std::string& formula) {
  double v = 1.0;
  size_t at = 0;
  while (at < formula.size()) {
    const size_t next = formula.find("×", at);
    std::string factor = formula.substr(at, next == std::string::npos ? std::string::npos : next - at);
    double divisor = 1.0;
    if (const size_t slash = factor.find('/'); slash != std::string::npos) {
      divisor = std::atof(factor.c_str() + slash + 1);
      factor.resize(slash);
    }
    v *= std::atof(factor.c_str()) / divisor;
    if (next == std::string::npos) break;
    at = next + std::string("×").size();
  }
  return v;
}

// Worked by hand (GB 50010 6.3.1): βc = 1 − 0.00667 (fcu − 50), 0.96665 at C55, 0.9333 at
// C60, 0.89995, 0.8666, 0.83325 and 0.7999 at C80; at C60 on 400 × 600 (a 40): 0.25 ×
// 0.9333 × 27.5 × 400 × 560 = 1437282.0 N. The section limits of 502, with and without
// seismic design, print numbers that give their value at every grade from C50 to C80
// (before: "0.25×0.93×27.5× 400.× 560.=   1437282.0N", whose numbers give 1432200).
TEST(ShearCheckBetaC, TheNumbersOfTheSectionLimitGiveItsValue) {
  for (int position = 7; position <= 13; ++position) {
    for (int grade : {5, 2}) {
      Check c;
      c.concrete = position;
      c.grade = grade;
      const ProgramRun run = run_in_process(check(c));
      const std::string report = lines_of(run.file(kFiles502.report));
      const size_t line_at = report.find(grade == 5 ? " [V]=" : " [Vy]=");
      ASSERT_NE(line_at, std::string::npos) << report;
      const std::string line = report.substr(line_at, report.find('\n', line_at) - line_at);
      const size_t first = line.find('=', line.find('=') + 1);
      const size_t last = line.rfind('=');
      ASSERT_LT(first, last) << line;
      const double product = printed_product(line.substr(first + 1, last - first - 1));
      const double value = std::atof(line.c_str() + last + 1);
      EXPECT_NEAR(product, value, 0.05 + 1.0e-6 * value) << line;
    }
  }
}

// ------------------------------------------------------------------ 503's ties by the clauses

// The ties of 503 by GB 50010, worked here from the clauses for a 500 x 500 column, a 40,
// Hn 3 m, C30 (fc 14.3, ft 1.43), ties of grade 300 (fyv 270), N 500 kN and Vx = Vy: at
// 45° each direction takes the whole shear V / cos 45°; 11.4.7 asks Asv/s = (0.85 V -
// 1.05 ft b h0 / (λ + 1) - 0.056 N) / (fyv h0) with b0 = h0 = 460, λ 3.26 held to 3; the
// design shear holds over the clear height, in the dense zone and outside it, where
// 11.4.18 allows twice the dense spacing and 10 d (grades 1, 2) or 15 d (3, 4) of the 20-mm
// bars. The four legs of the diameter shown, at the dense spacing of field 1026 and at the
// spacing outside, hold Asv/s; the shear asks more than 11.4.18's spacing gives on one
// side of each pair and less on the other.
struct OutsideRow {
  const char* name;
  int grade;
  const char* v;
  bool shear_governs;  // outside the dense zone the shear's spacing is below 11.4.18's
};

const OutsideRow kOutsideRows[] = {
    {"grade 3, V 300", 3, "300", true},  {"grade 3, V 150", 3, "150", false},
    {"grade 2, V 300", 2, "300", true},  {"grade 2, V 150", 2, "150", false},
    {"grade 4, V 250", 4, "250", true},  {"grade 4, V 120", 4, "120", false},
};

void check_outside_row(const OutsideRow& r) {
  const ProgramRun run = run_in_process(oblique(500, 500, "3", r.grade, "500", r.v, r.v));
  const std::string& t = run.transcript;
  int d = 0, nx = 0, ny = 0;
  double s = 0.0;
  const size_t at = t.find("1026: 箍筋直径");
  ASSERT_NE(at, std::string::npos) << t;
  ASSERT_EQ(std::sscanf(t.c_str() + at + std::string("1026: 箍筋直径").size(), "%d;x,y向箍筋肢数=%d,%d; 间距%lf", &d, &nx, &ny, &s),
            4)
      << t;
  const std::string outside = ",Hj/B= 6.0, s=";
  const size_t o = t.find(outside);
  ASSERT_NE(o, std::string::npos) << t;
  const double s_out = std::atof(t.c_str() + o + outside.size());
  const double v = std::atof(r.v) * 1000.0 / std::cos(3.14159265358979 / 4.0);
  const double demand = (0.85 * v - 1.05 * 1.43 * 500.0 * 460.0 / 4.0 - 0.056 * 500000.0) / (270.0 * 460.0);
  const double area = 4.0 * 3.14159265 * d * d / 4.0;
  EXPECT_EQ(nx, 4);
  EXPECT_EQ(ny, 4);
  EXPECT_GE(area / s, demand) << t.substr(at, 80);
  EXPECT_GE(area / s_out, demand) << s_out;
  const double s18 = std::min(2.0 * s, r.grade <= 2 ? 200.0 : 300.0);
  EXPECT_LE(s_out, s18);
  EXPECT_EQ(area / demand < s18, r.shear_governs) << "Asv/s " << demand << " s " << s << " outside " << s_out;
}
ZOQ_CASE_TESTS(ObliqueShearClauses, TiesOutsideTheDenseZoneHoldTheShear, kOutsideRows, check_outside_row);

// ------------------------------------------------------------------ 502's given ties by the clauses

// The given ties of 502 against the rules its inputs reach, worked here from the clauses:
// without seismic design 9.3.2 asks a spacing not above 400 mm nor the section's least side
// (应: "不满足构造要求"); with a grade, Table 11.4.12-2 asks of the dense zone at most 100,
// 100, 150, 150 mm (6 d of 20-mm bars at grade 1 is 120) and the least side, and at least
// 10, 8, 8 and 6 mm (6 at grade 3 where neither side exceeds 400), 应: not fit for the
// column ends. Either is said in the result line of the capacity too.
struct GivenRow {
  const char* name;
  int b, h, grade;
  int diameter;  // list position: 6 1, 6.5 2, 8 3, 10 4
  const char* s;
};

const GivenRow kGivenRows[] = {
    {"300 x 300 at 300", 300, 300, 5, 3, "300"}, {"300 x 300 at 301", 300, 300, 5, 3, "301"},
    {"600 x 600 at 400", 600, 600, 5, 1, "400"}, {"600 x 600 at 410", 600, 600, 5, 1, "410"},
    {"grade 1, 10 mm at 100", 400, 600, 1, 4, "100"}, {"grade 1, 8 mm at 100", 400, 600, 1, 3, "100"},
    {"grade 2, 8 mm at 110", 400, 600, 2, 3, "110"}, {"grade 3, 6 mm, 400 x 400", 400, 400, 3, 1, "150"},
    {"grade 3, 6 mm, 400 x 401", 400, 401, 3, 1, "150"}, {"grade 4, 6 mm at 160", 400, 600, 4, 1, "160"},
};

void check_given(const GivenRow& r) {
  Check c;
  c.b = r.b;
  c.h = r.h;
  c.grade = r.grade;
  c.diameter = r.diameter;
  c.s = r.s;
  c.n = "0";
  const ProgramRun run = run_in_process(check(c));
  const std::string book = lines_of(run.file(kFiles502.book));
  const double s = std::atof(r.s);
  const double d = r.diameter == 1 ? 6.0 : r.diameter == 2 ? 6.5 : r.diameter == 3 ? 8.0 : 10.0;
  const double least = std::min(r.b, r.h);
  if (r.grade > 4) {
    EXPECT_EQ(book.find("不满足构造要求") != std::string::npos, s > std::min(400.0, least)) << book;
    EXPECT_EQ(run.transcript.find(";箍距>9.3.2限值不满足") != std::string::npos, s > std::min(400.0, least));
    return;
  }
  const double s_most = std::min(r.grade <= 2 ? 100.0 : 150.0, least);
  const double d_least = r.grade == 1 ? 10.0 : r.grade == 2 ? 8.0 : r.grade == 4 ? 6.0 : (r.b <= 400 && r.h <= 400 ? 6.0 : 8.0);
  const bool short_of_the_table = s > s_most || d < d_least;
  EXPECT_EQ(book.find("不应用作柱端加密区箍筋") != std::string::npos, short_of_the_table) << book;
  EXPECT_EQ(run.transcript.find("1026: Vu=") != std::string::npos, short_of_the_table) << run.transcript;
  EXPECT_EQ(run.transcript.find(";加密区箍筋不满足") != std::string::npos, short_of_the_table) << run.transcript;
}
ZOQ_CASE_TESTS(ShearCheckGivenTies, TheGivenTiesAgainstTheRules, kGivenRows, check_given);

// ------------------------------------------------------------------ the section limit by the clause

// A rectangular column of C30 without seismic design, designed by 501 for the shear V or
// checked by 502 (φ8 two legs at 150), and the section's hw/b = (h - a)/b.
struct LimitCase {
  const char* name;
  int module;
  int b, h, a;
  const char* v;  // 501: the shear, kN
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// [V] = k βc fc b h0 by GB 50010 6.3.12 with 6.3.1, kN: k = 0.25 up to hw/b = 4 (formula
// 6.3.1-1), 0.20 from hw/b = 6 (6.3.1-2), by straight interpolation between; hw of a
// rectangle is h0; C30, fc 14.3, βc 1.0.
double limit_by_the_clause(const LimitCase& c) {
  const double h0 = c.h - c.a;
  const double r = h0 / c.b;
  double k = 0.25;
  if (r >= 6.0) {
    k = 0.20;
  } else if (r > 4.0) {
    k = 0.25 + (0.20 - 0.25) * (r - 4.0) / (6.0 - 4.0);
  }
  return k * 14.3 * c.b * h0 / 1000.0;
}

// hw/b 2 and 4 (below and at 4), 5 and 5.76 (between 4 and 6), 6 and 7.5 (at and above 6);
// a shear of 501 between the limit of the clause and the 0.25 βc fc b h0 of before.
const LimitCase kLimitCases[] = {
    {"502 hw/b 2", 502, 250, 540, 40, "0"},        {"502 hw/b 4", 502, 250, 1040, 40, "0"},
    {"502 hw/b 5", 502, 250, 1290, 40, "0"},       {"502 hw/b 5.76", 502, 250, 1500, 60, "0"},
    {"502 hw/b 6", 502, 250, 1540, 40, "0"},       {"502 hw/b 7.5", 502, 250, 1915, 40, "0"},
    {"501 hw/b 2", 501, 250, 540, 40, "100"},      {"501 hw/b 5", 501, 250, 1290, 40, "100"},
    {"501 hw/b 7.5", 501, 250, 1915, 40, "100"},   {"501 hw/b 5 beyond the clause's limit", 501, 250, 1290, 40, "1050"},
};

void check_limit(const LimitCase& c) {
  Check given;
  given.b = c.b;
  given.h = c.h;
  given.a = c.a;
  std::string script = check(given);
  if (c.module == 501) {
    script = Script()
                 .menu(40217)
                 .set(dlg131::kB, c.b)
                 .set(dlg131::kH, c.h)
                 .set(dlg131::kA, c.a)
                 .set(dlg131::kHn, "2.4")
                 .pick(dlg131::kConcrete, 3)
                 .pick(dlg131::kTieGrade, 2)
                 .pick(dlg131::kSeismic, 5)
                 .set(dlg131::kN, "500")
                 .set(dlg131::kVy, c.v)
                 .button(dlg131::kCalculate)
                 .print(dlg::kResult)
                 .str();
  }
  const ProgramRun run = run_in_process(script);
  const double limit = limit_by_the_clause(c);
  if (std::strtod(c.v, nullptr) > limit) {
    EXPECT_NE(run.transcript.find("1025: 截面尺寸偏小，承载力不够 !"), std::string::npos) << run.transcript;
    return;
  }
  const size_t at = run.transcript.find("1025: ");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const size_t vy = run.transcript.find("[Vy]=", at);
  ASSERT_NE(vy, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + vy + 5, nullptr), limit, 0.1) << run.transcript;
}
ZOQ_CASE_TESTS(ShearLimits, AsTheClauseAsks, kLimitCases, check_limit);

// ------------------------------------------------------------------ read-back of 502

const ReadBackCase kSpacingInput[] = {
    {"given ties", check(Check{}, false), {}, true},
    {"spacing of 0", check(with([](Check& c) { c.s = "0"; }), false), {"message: 错误！: 箍筋间距 s 必须大于 0 ！"}, false},
    {"spacing below 10 mm", check(with([](Check& c) { c.s = "9.9"; }), false),
     {"message: 错误！: 箍筋间距 s 不能小于 10 mm！"}, false},
    {"spacing of 10 mm", check(with([](Check& c) { c.s = "10"; }), false), {}, true},
    {"spacing of 10 m", check(with([](Check& c) { c.s = "10000"; }), false), {"message: 错误！: 箍筋间距 s 太大 ！"}, false},
    {"one leg", check(with([](Check& c) { c.legs = 1; }), false),
     {"message: 错误！: 箍筋肢数应为 0（无箍筋）或在 2 至 9 之间！"}, false},
    {"ten legs", check(with([](Check& c) { c.legs = 10; }), false),
     {"message: 错误！: 箍筋肢数应为 0（无箍筋）或在 2 至 9 之间！"}, false},
    // No legs informs only: the section is checked on its concrete alone.
    {"no legs", check(with([](Check& c) { c.legs = 0; }), false), {"message: 错误！: 箍筋肢数不能是 0！"}, true},
    {"no legs in a circle", check(with([](Check& c) {
                                      c.b = 0;
                                      c.legs = 0;
                                    }),
                                    false),
     {"message: 错误！: 箍筋肢数不能是 0！"}, true},
};

void check_spacing(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles502.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_CASE_TESTS(ShearCheckSpacing, TheSpacingAndTheLegsAreCounted, kSpacingInput, check_spacing);

TEST(ShearCheckDialog, EachModuleRelabelsAndHides) {
  ProgramRun run = run_program(
      "menu 40218\nprint title\nprint 1018\nprint 1020\nprint state 1017\nprint state 1057\nbutton 2\n"
      "menu 40241\nprint title\nprint 1022\nprint 1004\nprint 1031\nprint state 1039\nprint state 1057\n"
      "print state 1017\n");
  EXPECT_NE(run.transcript.find("title: ZOQ-502柱单向受剪承载力复核\n> print 1018\n1018: 箍筋信息\n> print 1020\n"
                                "1020: 间距s\n> print state 1017\nstate 1017: 3\n> print state 1057\nstate 1057: 1\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("title: ZOQ-503柱双向受剪承载力计算\n> print 1022\n1022: \n> print 1004\n1004: \n"
                                "> print 1031\n1031: \n> print state 1039\nstate 1039: 3\n> print state 1057\n"
                                "state 1057: 3\n> print state 1017\nstate 1017: 1\n"),
            std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::shear_check_test
