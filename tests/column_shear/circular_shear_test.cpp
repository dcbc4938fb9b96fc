// Modules 501 and 502 for circular columns (b = 0) from the menu item to their files,
// the edges of the hoop choice, and the diameter refused by 502's read-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "column_shear/column_shear.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::circular_shear_test {
namespace {

const ModuleFiles kFiles501{"柱单向受剪的设计.OUT", "zoq0501.tex", "zoq-0501.TXT"};
const ModuleFiles kFiles502{"柱单向受剪的复核.OUT", "zoq0502.tex", "zoq-0502.TXT"};

std::string lines_of(const std::filesystem::path& file) {
  std::string text;
  for (const std::string& l : read_lines(file)) text += l + "\n";
  return text;
}

// A circular column: c 30, C30 (position 3), ties of grade 300 (2); module 502 with its
// hoop diameter position (6 1, 6.5 2, 8 3), legs and the spacing in the shear field.
struct Column {
  int module = 501;
  int d = 600;
  const char* hn = "3";
  int grade = 5;
  const char* n = "500";
  const char* v = "260";
  int diameter = 3, legs = 4;
  int cover = 30;
};

std::string script(const Column& c, bool calculate = true) {
  Script s;
  s.menu(c.module == 501 ? 40217 : 40218)
      .set(dlg131::kB, 0)
      .set(dlg131::kH, c.d)
      .set(dlg131::kA, c.cover)
      .set(dlg131::kHn, c.hn)
      .pick(dlg131::kConcrete, 3)
      .pick(dlg131::kTieGrade, 2)
      .pick(dlg131::kSeismic, c.grade)
      .set(dlg131::kN, c.n)
      .set(dlg131::kVy, c.v);
  if (c.module == 502) s.pick(dlg131::kTieDiameter, c.diameter).set(dlg131::kLegs, c.legs);
  if (calculate) s.button(dlg131::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg131::kReport);
  return s;
}

Column column(void (*change)(Column&)) {
  Column c;
  change(c);
  return c;
}

struct Case {
  const char* name;
  std::string script;
  std::vector<const char*> expect;
};

const Case kCases[] = {
    // D 600: b 528, h0 480, A 282744, λ 3.125 → 3: Vc = 1.75 × 1.43 × 528 × 480 / 4 =
    // 158558; VcN + 35000; Asv/s = (260000 - 193558) / 129600 = 0.513; 4 legs of 6 mm
    // (113.1) at 220.6; pattern 4; CCPVE at 220 mm: 0.2053 %.
    {"501-circle-worked", script(Column{}),
     {"1026: Asv/s=0.513配4肢φ 6＠220.ρv=0.21%", R"($\lambda>3$,\ 取$\lambda=3,\ A=\pi D^2/4=3.1416\times  600^2/4=     282744.mm^2$)"}},
    {"501-circle-seismic-1", script(column([](Column& c) { c.grade = 1; })), {"抗震设计，初设箍筋直径10mm"}},
    // Grade 3 with Hn 2.0: 2000 / 528 ≤ 3.99, a short column: s_max 100.
    {"501-circle-seismic-3-short", script(column([](Column& c) {
       c.grade = 3;
       c.hn = "2.0";
     })),
     {" 号柱净高/柱截面高= 3.8 ≤ 4.0 !"}},
    // A cover of 293 on D 600 passes (D - 2c = 14 > 12), but the hoops of 8 mm that
    // grade 3 begins with leave d_cor = 600 - 586 - 16 = -2 mm: the calculation stops
    // with the line of no core (it printed a core area of 3 mm² and a negative ratio).
    {"501-circle-no-core-inside-hoops", script(column([](Column& c) {
       c.grade = 3;
       c.hn = "2.0";
       c.cover = 293;
     })),
     {"1026: 保护层厚度过大，圆柱箍筋内无核心区，不能计算体积配箍率"}},
    {"501-circle-tension-minimum", script(column([](Column& c) {
       c.n = "-300";
       c.v = "150";
     })),
     {"取$\\frac{A_{sv}}{s}=0.36b"}},
    {"501-circle-concrete-covers", script(column([](Column& c) { c.v = "150"; })), {"1026: Asv/s=0.000按构造配4肢φ 6＠300."}},
    {"501-circle-section-limit", script(column([](Column& c) { c.v = "1000"; })),
     {"1025: 截面尺寸偏小，承载力不够 !", "1026: \n"}},
    // Code 7: 33.2 mm² a leg in the seismic branch.
    {"502-circle-6mm5-seismic", script(column([](Column& c) {
       c.module = 502;
       c.grade = 2;
       c.diameter = 2;
       c.v = "100";
     })),
     {R"($A_{sv}/s= 4\times   33.2/ 100.0=    1.328$)"}},
    // Code 7 without seismic action: 66.4 / 2 per leg.
    {"502-circle-6mm5", script(column([](Column& c) {
       c.module = 502;
       c.diameter = 2;
       c.v = "100";
     })),
     {"直径$d_g=6.5mm$"}},
    {"502-circle-limit-governs", script(column([](Column& c) {
       c.module = 502;
       c.grade = 2;
       c.d = 300;
       c.hn = "1.0";
       c.legs = 6;
       c.v = "50";
     })),
     {"Vu不能大于[Vy]，取Vu=[Vy]="}},
    // Mended: a large tension holds Vcal at the hoops' own term / 0.85.
    {"502-circle-large-tension", script(column([](Column& c) {
       c.module = 502;
       c.grade = 2;
       c.n = "-2000";
       c.v = "100";
     })),
     {" 公式右端小于FyvAsvh0/sY="}},
    // Worked by hand (GB 50010 6.3.15 with 6.3.14): D 600, c 30, C30, ties of grade 300
    // (fyv 270), N -2000 kN, 4 legs of 6.5 mm at 300 without seismic design: b 528, h0 480,
    // ft b h0 = 1.43 x 528 x 480 = 362419 N; the legs' 66.4 / 2 mm² give fyv Asv h0 / s =
    // 270 x 132.8 x 480 / 300 = 57370 N, below 0.36 ft b h0 = 130471 N (Asv/s 1.007 asked).
    // The resistance is the ties' own term, Vu 57.37 kN, and the ties are not met.
    {"502-circle-ties-below-0-36-ft-b-h0", script(column([](Column& c) {
       c.module = 502;
       c.diameter = 2;
       c.n = "-2000";
       c.v = "300";
     })),
     {" y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=1.007", "1026: Vu=57.37kN;箍筋<0.36ftbh0不满足"}},
    // At grade 2 (11.4.8) two legs of 8 mm at 100 (Table 11.4.12-2 met): 270 x 2 x 50.3 x
    // 480 / 100 = 130378 N, 93 N below 130471; Vcal held at 130378 / 0.85 = 153385 N.
    {"502-circle-seismic-ties-just-below-0-36-ft-b-h0", script(column([](Column& c) {
       c.module = 502;
       c.grade = 2;
       c.legs = 2;
       c.n = "-2000";
       c.v = "100";
     })),
     {" y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=1.007", "1026: Vu=153.39kN;箍筋<0.36ftbh0不满足"}},
};

// Worked by hand (GB 50010 11.4.7 with 6.3.15: the dense spacing holds the shear too):
// D 500, c 30, Hn 3.0, C30, grade 3, N 842, V 384.9: b 440, h0 400, λ 3.75 → 3; V_cN =
// 1.05 × 1.43 × 440 × 400 / 4 + 0.056 × 842000 = 113218; Asv/s = (327165 - 113218) /
// (270 × 400) = 1.981. The hoop set of D 500 is the hoop and two full ties crossing
// (pattern 3): a section crosses 3 legs (6.3.15 with 6.3.4; 4 were counted, as for a
// rectangle of 0.88 D, and 4φ8@101 gave 1.992 where its 3 legs give 1.494). 3 legs of 8 mm
// at 150.8 / 1.981 = 76.1 mm, below 100: 10 mm, 235.6 / 1.981 = 118.9 mm. The least ratio
// 0.4 % asks 78.5 × 2231 / (138545 × 0.004) = 316.0 mm, the dense rule 150; the shear 118
// (cut down): 3φ10@118, Asv/s = 3 × 78.5 / 118 = 1.996, ρv = 2231 × 100π / (4 × 138545 ×
// 118) = 1.07 %.
const Case kDenseCases[] = {
    {"501-circle-dense-spacing-by-the-shear", script(column([](Column& c) {
       c.d = 500;
       c.grade = 3;
       c.n = "842";
       c.v = "384.9";
     })),
     {"1026: Asv/s=1.996按构造配3肢φ10＠118.ρv=1.07%", " 加密区箍筋间距尚应满足受剪要求s≤ 118.9mm，取s= 118.mm"}},
};

class CircularShearTest : public testing::TestWithParam<Case> {};

TEST_P(CircularShearTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(c.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = std::string(c.name).rfind("501", 0) == 0 ? kFiles501 : kFiles502;
  expect_shows(run.transcript + lines_of(run.file(files.book)), c.expect);
  expect_golden_files(run, golden_folder("column_shear", c.name), files);
}

ZOQ_BOOK_CASES(CircularShear, "column_shear", kCases);

INSTANTIATE_TEST_SUITE_P(Joints, CircularShearTest, testing::ValuesIn(kCases), CaseName());
ZOQ_BOOK_CASES(CircularShearDense, "column_shear", kDenseCases);
INSTANTIATE_TEST_SUITE_P(Dense, CircularShearTest, testing::ValuesIn(kDenseCases), CaseName());

// The dense hoops of a seismic circular column by GB 50010, worked here from the clauses
// for D 500, c 30, Hn 3.0, C30, hoops of grade 300 (fyv 270), N 842 kN: 6.3.15 gives b =
// 1.76 r = 440 and h0 = 1.6 r = 400; 11.4.7 asks Asv/s = (0.85 V - 1.05 ft b h0 / (λ + 1)
// - 0.056 N) / (fyv h0), λ 3.75 held to 3, N not above 0.3 fc A; 11.4.12 a dense spacing
// of 150 at most at grades 3 and 4 (100 at 1 and 2); 11.4.17 ρv not below λv fc / fyv
// (fc taken as 16.7; n 0.2999: λv 0.10, 0.08, 0.06, 0.06) nor 0.8, 0.6, 0.4, 0.4 %. The
// hoop set of D 500 (pattern (500 - 190) / 200 + 2 = 3) is the hoop and two full ties
// crossing at right angles: a section crosses its 2 legs and the one tie along the shear,
// 3 legs (6.3.15 with 6.3.4). The hoops shown, 3 legs of π d²/4 at the spacing shown, hold
// Asv/s; the shear asks more than the hoops of the least ratio and the dense rule give (3
// legs of 8 mm at 150 at grade 3, of 6 mm at 150 at grade 4) on one side of each pair and
// less on the other.
struct DenseRow {
  const char* name;
  int grade;
  const char* v;
  bool shear_governs;
};

const DenseRow kDenseRows[] = {
    {"grade 3, V 384.9", 3, "384.9", true}, {"grade 3, V 250", 3, "250", false},
    {"grade 3, V 265", 3, "265", true},     {"grade 3, V 255", 3, "255", false},
    {"grade 4, V 384.9", 4, "384.9", true}, {"grade 4, V 200", 4, "200", false},
    {"grade 2, V 400", 2, "400", true}, {"grade 1, V 250", 1, "250", false},
};

void check_dense_row(const DenseRow& r) {
  Column k;
  k.d = 500;
  k.grade = r.grade;
  k.n = "842";
  k.v = r.v;
  const ProgramRun run = run_in_process(script(k));
  const std::string label = "1026: Asv/s=";
  const size_t at = run.transcript.find(label);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  int legs = 0, d = 0;
  double s = 0.0, rho = 0.0;
  const std::string line = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  const size_t p = line.find("配");
  ASSERT_NE(p, std::string::npos) << line;
  ASSERT_EQ(std::sscanf(line.c_str() + p + std::string("配").size(), "%d肢φ%d＠%lf", &legs, &d, &s), 3) << line;
  const size_t r_at = line.find("ρv=");
  ASSERT_NE(r_at, std::string::npos) << line;
  rho = std::atof(line.c_str() + r_at + std::string("ρv=").size());
  const double b = 440.0, h0 = 400.0, fyv = 270.0;
  const double n = std::min(842000.0, 0.3 * 14.3 * 0.7854 * 500.0 * 500.0);
  const double demand = (0.85 * std::atof(r.v) * 1000.0 - 1.05 * 1.43 * b * h0 / 4.0 - 0.056 * n) / (fyv * h0);
  const double lambda_v[] = {0.10, 0.08, 0.06, 0.06};
  const double floor_rho[] = {0.008, 0.006, 0.004, 0.004};
  const double rho_min = std::max(lambda_v[r.grade - 1] * 16.7 / fyv, floor_rho[r.grade - 1]);
  const double s_max = r.grade <= 2 ? 100.0 : 150.0;
  EXPECT_EQ(legs, 3) << line;
  EXPECT_LE(s, s_max) << line;
  EXPECT_GE(legs * 3.14159265 * d * d / 4.0 / s, demand) << line;
  EXPECT_GE(rho, 100.0 * rho_min - 0.005) << line;
  const int d_least = r.grade == 1 ? 10 : r.grade == 4 ? 6 : 8;
  EXPECT_EQ(demand > 3.0 * 3.14159265 * d_least * d_least / 4.0 / s_max, r.shear_governs) << line << " Asv/s " << demand;
}
ZOQ_CASE_TESTS(CircularShearDenseClauses, DenseHoopsHoldTheShear, kDenseRows, check_dense_row);

// ------------------------------------------------------------------ the hoop choice

TEST(CircularShearEdges, TheDiameterSearchStopsWhereTheSpacingPasses100) {
  // D 600, V 700: Asv/s 4.36; 6, 8, 10 mm stay below 100 mm, 12 mm passes in the third pass.
  ProgramRun run = run_program(script(column([](Column& c) { c.v = "700"; })));
  EXPECT_NE(run.transcript.find(" 箍筋间距太小，改选箍筋直径=12 mm"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find(" 箍筋间距太小，改选箍筋直径=14 mm"), std::string::npos) << run.transcript;
}

TEST(CircularShearEdges, AMinimumRatioSpacingAboveTheLimitTakesTheLimit) {
  ProgramRun run = run_program(script(column([](Column& c) {
    c.grade = 3;
    c.v = "100";
  })));
  EXPECT_NE(lines_of(run.file(kFiles501.book)).find("箍筋间距大于构造要求的s= 150.mm，则取s= 150.mm"), std::string::npos)
      << run.transcript;
}

// Note 3 of table 11.4.12-2: grade-3 hoops of 6 mm only where the section, a circle's
// diameter, is not larger than 400 mm. Mended: the width 0.88 D of the shear formulas
// was compared, so that circles up to 454 mm took 6 mm.
struct DiameterCase {
  const char* name;
  int d;
};

const DiameterCase kGrade3Diameters[] = {{"D 400", 400}, {"D 401", 401}, {"D 454", 454}, {"D 455", 455}};

void check_grade3_diameter(const DiameterCase& c) {
  Column k;
  k.grade = 3;
  k.v = "100";
  k.d = c.d;
  const ProgramRun r = run_in_process(script(k));
  const char* line = c.d <= 400 ? "抗震设计，初设箍筋直径 6mm" : "抗震设计，初设箍筋直径 8mm";
  EXPECT_NE(lines_of(r.file(kFiles501.book)).find(line), std::string::npos) << r.transcript;
}
ZOQ_CASE_TESTS(CircularShearClauses, Grade3HoopsByDiameter, kGrade3Diameters, check_grade3_diameter);

TEST(CircularShearInput, ACircleBelow300IsRefusedIn502) {
  ProgramRun run = run_program(script(column([](Column& c) {
                                 c.module = 502;
                                 c.d = 250;
                               }),
                                      false) +
                               "button 1\nprint 1025\n");
  expect_read_back(run, {"message: 错误！: 圆截面直径 D 不得小于 300 mm！"}, false, kFiles502.input);
}

}  // namespace
}  // namespace zoq::test::circular_shear_test
