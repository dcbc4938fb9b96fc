// Module 501 for rectangular columns from the menu item to its files: dialog 131, the
// calculate button, the result lines, the brief report, the book and the input data file,
// each compared with its golden file; then the edges of the design, each shown by the
// lines it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "column_shear/column_shear.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::shear_design_test {
namespace {

const ModuleFiles kFiles{"柱单向受剪的设计.OUT", "zoq0501.tex", "zoq-0501.TXT"};

// The worked column: b 400, h 600, a 40, C30 (position 3), ties of grade 300 (position
// 2), N 500 kN; the clear height, the seismic grade (position 5 non-seismic) and the
// shear as each case gives them.
std::string column(int b, int h, const char* hn, int concrete, int grade, const char* n, const char* v) {
  return Script()
      .menu(40217)
      .set(dlg131::kB, b)
      .set(dlg131::kH, h)
      .set(dlg131::kA, 40)
      .set(dlg131::kHn, hn)
      .pick(dlg131::kConcrete, concrete)
      .pick(dlg131::kTieGrade, 2)
      .pick(dlg131::kSeismic, grade)
      .set(dlg131::kN, n)
      .set(dlg131::kVy, v)
      .button(dlg131::kCalculate)
      .print(dlg::kResult)
      .print(dlg::kResult2)
      .print(dlg131::kReport);
}

// The lines of a file that the program wrote, as UTF-8.
std::string lines_of(const std::filesystem::path& file) {
  std::string text;
  for (const std::string& l : read_lines(file)) text += l + "\n";
  return text;
}

struct Case {
  const char* name;  // also the folder of the golden files
  std::string script;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    // h0 560, λ 2.14, Vc = 1.75 × 1.43 × 400 × 560 / 3.1429 = 178360, VcN = 213360,
    // Asv/s = 86640 / 151200 = 0.573; 3 legs of 6 mm (84.8) at 148.0; ρv at 148.0 with
    // Σl 3036: 28.3 × 3036 / (148.03 × 340 × 540) = 0.32 %.
    {"501-worked", column(400, 600, "2.4", 3, 5, "500", "300"),
     {"1026: Asv/s=0.573配3肢φ 6＠148.ρv=0.32%", "- 178360.-   35000.)$", "间距s= 148.0mm"}},
    // Grade 1: αv 0.2, [V] 753.7 kN; CALVCRE Asv/s 0.794; d0 10, s 296.9; ρv,min 0.008
    // gives 162.3 > 100: s 100, the whole height dense (r = 2400 / 600 = 4.0).
    {"501-seismic-1", column(400, 600, "2.4", 3, 1, "500", "300"),
     {"1025:  满足截面限制条件! [Vy]=753.7kN", "1026: Asv/s=0.794配3肢φ10＠100.ρv=1.30%", " 号柱净高/柱截面高= 4.0 ≤ 4.0 !",
      " HDZ  2400. d10 s 100.; λv= 0.21 ρv=1.30%,Hj/B= 4.0,非加密区s=100.mm"}},
    {"501-seismic-3", column(400, 600, "2.4", 3, 3, "500", "300"), {"抗震设计，初设箍筋直径 8mm"}},
    // Grade 2 with Hn 3.6 m: r 6, the zone L = max(500, 600, 400, 600) = 600 mm and the
    // spacing outside it from 11.4.18.
    {"501-seismic-2-outside-zone", column(400, 600, "3.6", 3, 2, "500", "300"), {" HDZ   600. d 8", "非加密区$s="}},
    // Shear spans held within 1 and 3: Vc 0.875 and 0.4375 ft b h0 (280280 and 140140).
    {"501-lambda-below-1", column(400, 600, "0.896", 3, 5, "500", "300"),
     {R"($\lambda<1$,\ 取$\lambda=1$\\[7pt])", "- 280280.-"}},
    {"501-lambda-above-3", column(400, 600, "3.92", 3, 5, "500", "300"),
     {R"($\lambda>3$,\ 取$\lambda=3$\\[7pt])", "- 140140.-"}},
    // Tension carried by the concrete: VcN = 178360 - 20000 > 100000, the "\leq 0" line
    // and Asv/s = 0.36 × 400 × 1.43 / 270 = 0.763.
    {"501-tension-within-concrete", column(400, 600, "2.4", 3, 5, "-100", "100"),
     {R"()\leq 0$\\[9pt])", "0.36\\times 400\\times\\frac{1.43}{270.}=    0.763$", " 轴向拉力N=     100.00kN"}},
    // Tension: (200000 - 118360) / 151200 = 0.540, raised to 0.763.
    {"501-tension-minimum", column(400, 600, "2.4", 3, 5, "-300", "200"),
     {R"(\indent$=    0.540mm^2/mm$\\[9pt])", "取$\\frac{A_{sv}}{s}=0.36b"}},
    {"501-section-limit", column(400, 600, "2.4", 3, 5, "500", "900"),
     {"1025: 截面尺寸偏小，承载力不够 !", "1026: \n", " V=    900000.0>Fv=Av×βc×Fc×b×h0=0.25×1.00×14.3× 400.× 560.=    800800.0"}},
    // Grade 3 with n 0.75: the minimum ratio needs 10 mm at about 139 mm, more than the
    // 110.2 mm that the shear needs; the dense zone keeps the shear's spacing.
    {"501-dense-zone-takes-the-shear-spacing", column(400, 600, "2.4", 3, 3, "2574", "574"),
     {"1026: Asv/s=2.138配3肢φ10＠110.ρv=1.18%", "= 139.9mm$", "s_y=\\frac{ 235.6}{    2.138}= 110.2mm"}},
    // Worked by hand (GB 50010 11.4.16, 11.4.17): 500 x 500, C30, grade 1, N 4290 kN: n =
    // 4290000 / (14.3 × 250000) = 1.200, beyond 0.90, the last column of Table 11.4.17 for
    // grade 1 (and 0.65, the limit of Table 11.4.16): no λv,min; the design stops (λv 0.30,
    // a value the table does not hold, was designed without a word).
    {"501-axial-ratio-beyond-the-table", column(500, 500, "2.4", 3, 1, "4290", "300"),
     {"1025: 轴压比n=1.200超出规范表11.4.17的范围，不能设计！", "1026: \n",
      " 轴压比n=1.200>表11.4.17中1级抗震柱的最大轴压比0.90,无配箍特征值,不能设计!应加大截面或提高混凝土等级"}},
    // Grade 1 in C80 (βc 0.7999): [V] 1513.5 kN, Asv/s 7.149; 10, 12, 14, 16 mm stay
    // below 100 mm; 18 mm ties at 106.8, the dense zone at 100.
    {"501-seismic-1-18mm", column(400, 600, "2.4", 13, 1, "500", "1500"),
     {" 箍筋间距太小，改选箍筋直径=18 mm", "1026: Asv/s=7.149配3肢φ18＠100.ρv=4.21%"}},
};

class ShearDesignTest : public testing::TestWithParam<Case> {};

TEST_P(ShearDesignTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(c.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript + lines_of(run.file(kFiles.book)), c.expect);
  expect_golden_files(run, golden_folder("column_shear", c.name), kFiles);
}

ZOQ_BOOK_CASES(ShearDesign, "column_shear", kCases);

INSTANTIATE_TEST_SUITE_P(Joints, ShearDesignTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ edges of the design

struct Edge {
  const char* name;
  std::string script;
  std::vector<const char*> shows;
  std::vector<const char*> not_shown;
};

const Edge kEdges[] = {
    // λ = 0.5 × 2240 / 560 = 2 exactly: αv 0.15; just above it 0.2.
    {"seismic λ of 2", column(400, 600, "2.24", 3, 3, "500", "300"), {"1028:  0.15βcFcBHo/γRE="}, {}},
    {"seismic λ above 2", column(400, 600, "2.241", 3, 3, "500", "300"), {"1028:  0.20βcFcBHo/γRE="}, {}},
    // (193480 - 178360) / 151200 = 0.1 exactly: no spacing is computed, 300 mm.
    {"Asv/s of 0.1", column(400, 600, "2.4", 3, 5, "0", "193.48"),
     {"1028:  计算得Y向箍筋截面积=     84.8mm^2,间距s= 300.0mm", "1026: Asv/s=0.100配3肢φ 6＠300."},
     {"y向箍筋间距"}},
    {"spacing of 100.002 ends the loop", column(400, 600, "2.4", 3, 5, "0", "306.61"),
     {"间距s= 100.0mm\n1028:  非加密间距"}, {"改选箍筋直径"}},
    {"spacing of 99.994 takes 8 mm", column(400, 600, "2.4", 3, 5, "0", "306.62"),
     {"1028:  箍筋间距太小，改选箍筋直径= 8 mm", "1026: Asv/s=0.848配3肢φ 8＠177."}, {}},
    // Note 3 of Table 11.4.12-2: a column of grade 4 with λ not above 2 takes ties of 8 mm
    // at least (不应); λ = 0.5 × 2240 / 560 = 2 itself, and just above it 6 mm.
    {"grade 4 at λ 2", column(400, 600, "2.24", 3, 4, "500", "100"),
     {"1028:  初选箍筋直径= 8mm", "箍筋直径不应小于8mm（规范表11.4.12-2注3）"}, {}},
    {"grade 4 above λ 2", column(400, 600, "2.241", 3, 4, "500", "100"), {"1028:  初选箍筋直径= 6mm"}, {"注3"}},
    // Grade 3 at 350 × 350: 6 mm first; Hn / 350 of 3.97 is a short column whose dense
    // limit 150 is lowered to 100; at 4.0 it stays.
    {"grade 3 short column", column(350, 350, "1.39", 3, 3, "500", "100"),
     {"1028:  初选箍筋直径= 6mm", "1026: Asv/s=0.081配3肢φ 8＠100."}, {"构造要求的s"}},
    {"grade 3 column of four", column(350, 350, "1.4", 3, 3, "500", "100"), {"1028:  初选箍筋直径= 6mm", "构造要求的s= 150.mm，则取s= 150.mm"},
     {}},
};

void check_edge(const Edge& e) {
  ProgramRun run = run_program(e.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript + lines_of(run.file(kFiles.book)), e.shows);
  for (const char* text : e.not_shown) EXPECT_EQ(run.transcript.find(text), std::string::npos) << text;
}
ZOQ_CASE_TESTS(ShearDesignEdges, EachShowsItsLines, kEdges, check_edge);

// ------------------------------------------------------------------ boundaries of the clauses

// Note 3 of table 11.4.12-2: the ties of a grade-3 column may be 6 mm where its section is
// not larger than 400 mm (不大于: 400 itself), else at least 8 mm. Worked from the note.
struct SizeCase {
  const char* name;
  int b, h;
};

const SizeCase kGrade3Sizes[] = {
    {"400 by 400", 400, 400}, {"400 by 401", 400, 401}, {"401 by 400", 401, 400}, {"399 by 399", 399, 399}};

void check_grade3_size(const SizeCase& c) {
  const ProgramRun run = run_in_process(column(c.b, c.h, "2.4", 3, 3, "500", "100"));
  const int d = c.b <= 400 && c.h <= 400 ? 6 : 8;
  EXPECT_NE(run.transcript.find(" 初选箍筋直径=" + std::string(d == 6 ? " 6" : " 8") + "mm"), std::string::npos)
      << run.transcript;
}
ZOQ_CASE_TESTS(ShearDesignClauses, Grade3TiesBySize, kGrade3Sizes, check_grade3_size);

// Table 11.4.17: λv,min of grade 1 is 0.10 where the axial ratio is not above 0.3 and 0.11
// at the next column (0.4) above it. 500 x 500 of C30: n = N / (14.3 × 250000), 0.3 for
// N 1072.5 kN.
struct RatioCase {
  const char* name;
  const char* n_kn;
};

const RatioCase kGrade1Ratios[] = {{"n of 0.3", "1072.5"}, {"n of 0.30003", "1072.6"}, {"n of 0.3021", "1080"}};

void check_grade1_ratio(const RatioCase& c) {
  const ProgramRun run = run_in_process(column(500, 500, "2.4", 3, 1, c.n_kn, "300"));
  const double n = std::atof(c.n_kn) * 1000.0 / (14.3 * 250000.0);
  const char* lambda = n <= 0.3 + 1e-9 ? "0.10" : "0.11";
  EXPECT_NE(run.transcript.find(std::string("的柱λv,min=") + lambda), std::string::npos) << run.transcript;
}
ZOQ_CASE_TESTS(ShearDesignRatioClauses, Grade1CharacteristicValueByTheAxialRatio, kGrade1Ratios, check_grade1_ratio);

// Table 11.4.16 of GB 50010 and its notes, worked here from the clause: the axial ratio n
// = N / (fc A) of a 500 x 500 column (a 40, h0 460) against the limit of a frame
// structure, 0.65, 0.75, 0.85 and 0.90 for grades 1 to 4, less 0.05 in C65-C70 and 0.10 in
// C75-C80 (note 2) and less 0.05 where λ = Hn / 2h0 is not above 2 (note 3); above it a
// reminder (不宜) and the design goes on; above the last column of Table 11.4.17 (0.90 for
// grade 1, 1.05 for grades 2 to 4) no λv,min, and the design stops. n as the lines show it.
struct AxialCase {
  const char* name;
  int grade, concrete;  // concrete: position in the list (3 C30, 11 C70, 13 C80)
  const char* hn;
  const char* n_kn;
};

const AxialCase kAxialCases[] = {
    {"grade 1, n 0.64", 1, 3, "2.4", "2288"},       {"grade 1, n 0.65", 1, 3, "2.4", "2323.75"},
    {"grade 1, n 0.66", 1, 3, "2.4", "2359.5"},     {"grade 1, n 0.90", 1, 3, "2.4", "3217.5"},
    {"grade 1, n 0.91", 1, 3, "2.4", "3253.25"},    {"grade 2, n 0.80", 2, 3, "2.4", "2860"},
    {"grade 3, λ 1.96, n 0.82", 3, 3, "1.8", "2931.5"}, {"grade 3, λ 1.96, n 0.79", 3, 3, "1.8", "2824.25"},
    {"grade 4, C80, n 0.85", 4, 13, "2.4", "7628.75"},  {"grade 2, C70, n 0.72", 2, 11, "2.4", "5724"},
    {"grade 4, n 1.05", 4, 3, "2.4", "3753.75"},    {"grade 2, n 1.06", 2, 3, "2.4", "3789.5"},
};

void check_axial(const AxialCase& c) {
  const ProgramRun run = run_in_process(column(500, 500, c.hn, c.concrete, c.grade, c.n_kn, "100"));
  const double fc = c.concrete == 3 ? 14.3 : c.concrete == 11 ? 31.8 : 35.9;
  const double n = std::atof(c.n_kn) * 1000.0 / (fc * 250000.0);
  const long shown = std::lround(n * 1000.0);
  const double lambda = std::atof(c.hn) * 1000.0 / (2.0 * 460.0);
  const double frame[] = {0.65, 0.75, 0.85, 0.90};
  double limit = frame[c.grade - 1] - (c.concrete == 13 ? 0.10 : c.concrete == 11 ? 0.05 : 0.0) - (lambda <= 2.0 ? 0.05 : 0.0);
  const bool beyond = shown > (c.grade == 1 ? 900 : 1050);
  const bool above = !beyond && shown > std::lround(limit * 1000.0);
  const std::string& t = run.transcript;
  EXPECT_EQ(t.find(">表11.4.16中") != std::string::npos, above) << t;
  EXPECT_EQ(t.find("无配箍特征值,不能设计!") != std::string::npos, beyond) << t;
  EXPECT_EQ(t.find("超出规范表11.4.17的范围，不能设计！") != std::string::npos, beyond) << t;
  EXPECT_EQ(t.find("1026: Asv/s=") != std::string::npos, !beyond) << t;
}
ZOQ_CASE_TESTS(ShearDesignAxialClauses, AxialRatioAgainstTable11_4_16, kAxialCases, check_axial);

// GB 50010 11.4.15: the legs of the dense zone of a seismic column not farther apart than
// 200 mm (grade 1), 250 mm (grades 2, 3) and 300 mm (grade 4) over the core, (x - 60) /
// (n - 1) with x the side they stand along, worked here from the clause: a side of x asks
// at least 1 + ⌈(x - 60) / limit⌉ legs. The width b of a column of h 600 on either side of
// the width where 8 legs no longer hold it; without seismic design the legs stay at 8.
struct LegCase {
  const char* name;
  int grade, b;
  int legs;  // of the y direction, across b
};

const LegCase kLegCases[] = {
    {"grade 1, b 1460", 1, 1460, 8}, {"grade 1, b 1461", 1, 1461, 9}, {"grade 1, b 2000", 1, 2000, 11},
    {"grade 2, b 1810", 2, 1810, 8}, {"grade 3, b 1811", 3, 1811, 9}, {"grade 4, b 2160", 4, 2160, 8},
    {"grade 4, b 2161", 4, 2161, 9}, {"non-seismic, b 2161", 5, 2161, 8},
};

void check_legs(const LegCase& c) {
  const ProgramRun run = run_in_process(column(c.b, 600, "3.6", 3, c.grade, "500", "100"));
  std::string book;
  for (const std::string& l : read_lines(run.file(kFiles.book))) book += l + "\n";
  const std::string label = "肢，y向";
  const size_t at = book.find(label);
  ASSERT_NE(at, std::string::npos) << book;
  const int legs = std::atoi(book.c_str() + at + label.size());
  EXPECT_EQ(legs, c.legs);
  if (c.grade <= 4) {
    const double limit = c.grade == 1 ? 200.0 : c.grade <= 3 ? 250.0 : 300.0;
    EXPECT_LE((c.b - 60.0) / (legs - 1), limit);
    EXPECT_EQ(legs, std::max(c.b <= 1210 ? 7 : 8, 1 + static_cast<int>(std::ceil((c.b - 60.0) / limit))));
    EXPECT_EQ(book.find("箍筋肢距不宜大于") != std::string::npos, legs > 8);
  }
}
ZOQ_CASE_TESTS(ShearDesignLegClauses, LegsWithinTheirSpacing, kLegCases, check_legs);

}  // namespace
}  // namespace zoq::test::shear_design_test
