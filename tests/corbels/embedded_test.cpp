// Modules 1002-1004 from the menu items to their files: the straight anchor bars of
// 1002, the bent bars designed by 1003 and checked by 1004, the checks of dialog 122's
// read-back and the four pictures.
#include "corbels/embedded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test::embedded_test {
namespace {

const ModuleFiles kFiles1002{"直锚筋预埋件设计.OUT", "zoq1002.tex", "zoq-1002.TXT"};
const ModuleFiles kFiles1003{"弯锚筋预埋件设计.OUT", "zoq1003.tex", "zoq-1003.TXT"};
const ModuleFiles kFiles1004{"弯锚筋预埋件复核.OUT", "zoq1004.tex", "zoq-1004.TXT"};

int menu_of(int code) { return code == 1002 ? 40105 : code == 1003 ? 40109 : 40155; }
const ModuleFiles& files_of(int code) { return code == 1002 ? kFiles1002 : code == 1003 ? kFiles1003 : kFiles1004; }

std::string calculation(int code, const std::string& fields) {
  return Script().menu(menu_of(code)).str() + fields +
         Script().button(dlg122::kCalculate).print(dlg::kResult).raw("print draw 1003").str();
}

std::string everything(const ProgramRun& run, int code) {
  std::string all = run.transcript;
  for (const std::string& name : {files_of(code).report, files_of(code).book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

struct Case {
  const char* name;
  int code;
  const char* fields;
  std::vector<const char*> expect;
};

// The no-file defaults: d 8, C25, 300 (fy 270), 2 layers, 2 rows, z 100, t 10. Checked by
// hand in single precision: αb 0.9125, αv 0.7054 → 0.7; V 20: As = 20000/(0.7 × 270) =
// 105.8 ≤ Ar 201.1. 1003 with V 60 and k 3: Asb = 311.1 − 175.9 = 135.2, Asb/3 = 45.1 →
// 8 mm; 1004 with k 3 of 8 mm: Vu = 270 × (150.8 + 0.875 × 201.1)/1.4 = 63.01 kN.
const Case kCases[] = {
    {"1002-shear", 1002, "set 1007 20\n", {"1025: As=105.8mm^2; 4根锚筋满足要求。t/d=1.25"}},
    // Worked by hand: V 30, N 50 (compression), M 8, three rows of three layers of φ8 (270,
    // αr 0.90), t 10 (αb 0.9125), z 100: (9.7.2-3) gives (30000 − 0.3 × 50000) / (0.9 × 0.7
    // × 270) + (8.00 × 10^6 − 0.4 × 50000 × 100) / (1.3 × 0.9 × 0.9125 × 270 × 100) = 88.2 +
    // 208.1 = 296.3 mm²; (9.7.2-4) gives 6.00 × 10^6 / (0.4 × 0.9 × 0.9125 × 270 × 100) =
    // 676.5 mm², which governs. The brief report printed the (9.7.2-3) line alone and then
    // "计算结果：As=  676.5": it prints the (9.7.2-4) line too, as the book (report.OUT,
    // lines 14 to 16).
    {"1002-compression-and-moment", 1002, "set 1007 30\nset 1015 50\nset 1017 8\nset 1057 3\nset 1086 3\n",
     {"1025: As=676.5mm^2"}},
    {"1002-tension-shear-and-moment", 1002, "set 1007 30\nset 1015 -40\nset 1017 6\nset 1057 4\npick 1035 4\n",
     {"1025: As="}},
    {"1003-worked-case", 1003, "set 1007 60\n", {"1025: Asb=135.2mm^2;3根直径 8mm弯锚筋满足要求。"}},
    {"1003-no-bar-large-enough", 1003, "set 1007 2000\n", {"也不满足要求"}},
    {"1004-worked-case", 1004, "", {"1025: As=201.1;Asb=  150.8mm^2;Vu=  63.01kN"}},
    {"1004-straight-bars-alone", 1004, "set 1059 0\nset 1057 3\n", {"1025: As="}},
    // Worked by hand (GB 50010 9.7.2: N not above 0.5 fc A): the defaults with V 100, N 300.
    // The least plate around 2 × 2 bars of 8 mm with z 100: (100 + 2 × 20) × (45 + 2 × 20)
    // = 140 × 85 = 11900 mm², 0.5 × 11.9 × 11900 = 70805 N < 300000: N = 70805. As =
    // (100000 - 0.3 × 70805)/(1.0 × 0.7 × 270) = 416.7 > Ar 201.1, not enough (52.9 with
    // the whole N, and enough).
    {"1002-compression-capped", 1002, "set 1007 100\nset 1015 300\n",
     {"1025: As=416.7mm^2; 4根锚筋不满足要求。t/d=1.25"}},
    // Worked by hand (GB 50010 9.7.2-1 and 9.7.4): t 14, d 20, grade 400 (fy 300), four
    // layers, two rows, z 60, N -200: αb = 0.6 + 0.25 × 14/20 = 0.775, As = 200000/(0.8 ×
    // 0.775 × 300) = 1075.3 ≤ Ar = 8 × 314.16 = 2513.3. The layers stand 60/3 = 20 mm
    // apart, less than max(3d, 45) = 60 mm: not met (it was "满足要求" with bars that touch).
    {"1002-layers-closer-than-3d", 1002, "set 1059 14\npick 1035 7\npick 1037 4\nset 1057 4\nset 1042 60\nset 1015 -200\n",
     {"1025: As=1075.3mm^2;锚筋层距 20.0mm< 60mm,不满足第9.7.4条"}},
    // Worked by hand (GB 50010 9.7.1, 9.7.2-1, 9.7.4): d 8, two rows of two layers, z 400,
    // C30 (fc 14.3), anchors of 335 (fy 300, at most 300), t 4, V 100. αv = (4 − 0.64) ×
    // √(14.3/300) = 0.734 → 0.7; As = 100000/(1.0 × 0.7 × 300) = 476.2 > Ar = 4 × 50.27 =
    // 201.1 (−57.8 %): not met; t/d = 4/8 = 0.50 < 0.6: not met; the layers 400/1 = 400 mm
    // apart under shear > 300 mm (9.7.4): not met; bars of 335 where 9.7.1 asks HRB400 or
    // HPB300: not met. The result line said the layers alone; it says all four.
    {"1002-each-verdict-said", 1002,
     "pick 1036 3\npick 1037 3\nset 1042 400\nset 1059 4\nset 1007 100\n",
     {"1025: As=476.2mm^2;4根锚筋不满足;t/d=0.50<0.6不满足;层距不满足第9.7.4条;锚筋级别不满足第9.7.1条"}},
    // Worked by hand (GB 50010 9.7.2-1 and 9.7.4): d 20, C30 (fc 14.3), HRB400 (fy 300),
    // three layers of two rows over z 120, t 16, V 100 alone. αr 0.9, αv = (4 − 1.6) ×
    // √(14.3/300) = 0.524, As = 100000/(0.9 × 0.524 × 300) = 706.8 ≤ Ar = 6 × 314.16 =
    // 1885.0. The layers stand 120/2 = 60 mm apart: 3d and 45 mm held, but V acts along z,
    // and the spacing b1 along the shear of a part in shear is not less than 6d and 70 mm
    // = 120 mm: not met (before: "6根锚筋满足要求", the book "本模块未输入，未验算").
    {"1002-layers-along-the-shear", 1002,
     "pick 1035 7\npick 1036 3\npick 1037 4\nset 1057 3\nset 1086 2\nset 1042 120\nset 1059 16\nset 1007 100\n",
     {"1025: As=706.8mm^2;沿剪力方向锚筋层距 60.0mm<120mm,不满足第9.7.4条\n"}},
    // Worked by hand (GB 50010 9.7.3 and 9.7.4): straight bars of 28 mm in five layers, C30
    // (fc 14.3), HRB400 (fy 300), V 1000, three bent bars. αv = (4 − 2.24) × √(14.3/300) =
    // 0.384; As = 2 × 5 × 3.1416 × 28²/4 = 6157.5; Asb = 1.4 × 1000000/300 − 1.25 × 0.384 ×
    // 6157.5 = 4666.7 − 2957.6 = 1709.1, 569.7 a bar: 28 mm (615.8). The bars above 25 mm
    // and the five layers miss 9.7.4 (不宜): not met in the result and both files (before:
    // the book's reminders alone, "弯锚筋满足要求。" the result).
    {"1003-straight-bars-of-28-in-five-layers", 1003, "pick 1035 10\npick 1036 3\npick 1037 4\nset 1057 5\nset 1007 1000\n",
     {"1025: Asb=1709.1mm^2;3根直径28mm弯锚筋满足要求。;d>25,层数>4不满足第9.7.4条\n"}},
    // Worked by hand (GB 50010 9.7.1, 9.7.3 and 9.7.4): the same straight bars of 335 (fy
    // 300), two bent bars of 20 mm: Asb = 2 × 3.1416 × 20²/4 = 628.3; Vu = 300 × (628.3 +
    // 1.25 × 0.384 × 6157.5)/1.4 = 300 × 3585.9/1.4 = 768.41 kN. The diameter, the layers
    // and the grade each missed, each said (before: the grade alone in the result).
    {"1004-straight-bars-of-28-in-five-layers-of-335", 1004, "pick 1035 10\npick 1036 3\npick 1037 3\nset 1057 5\nset 1059 2\npick 1039 7\n",
     {"1025: As=6157.5;Asb=  628.3mm^2;Vu= 768.41kN;d>25,层数>4不满足第9.7.4条;锚筋级别不满足第9.7.1条\n"}},
};

class EmbeddedTest : public testing::TestWithParam<Case> {};

TEST_P(EmbeddedTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(calculation(c.code, c.fields));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("corbels", c.name), files_of(c.code));
}

INSTANTIATE_TEST_SUITE_P(Details, EmbeddedTest, testing::ValuesIn(kCases), CaseName());

ZOQ_BOOK_CASES(Embedded, "corbels", kCases);

struct EdgeCase {
  const char* name;
  int code;
  const char* fields;
  std::vector<const char*> expect;
  std::vector<const char*> absent;
};

const EdgeCase kEdges[] = {
    {"t 10, d 8: αb 0.913", 1002, "set 1007 20\n", {"αb=0.6+0.25t/d=0.6+0.25×10/ 8=0.913"}, {"取αb=1.0"}},
    {"t 16, d 8: αb held at 1.0", 1002, "set 1059 16\nset 1007 20\n", {" 取αb=1.0"}, {}},
    {"d 10, C30, 300: αv 0.736 → 0.7", 1002, "pick 1035 2\npick 1036 3\nset 1007 20\n", {"=0.736", " 取αv=0.7"}, {}},
    {"no loads: no formula lines, As 0", 1002, "", {"计算结果：As=    0.0 mm^2", "满足要求"}, {"按规范式"}},
    {"N of 0.01 is a compression", 1002, "set 1007 20\nset 1015 0.01\n", {"按规范式(9.7.2-3)"}, {"0.8×αb"}},
    {"V of 0.01 forms αv with its lines", 1002, "set 1007 0.01\n", {"αv=(4.0-0.08d)"}, {}},
    {"compression without moment, V within 0.3N", 1002, "set 1007 10\nset 1015 50\n",
     {" 取M-0.4Nz=0", " V≤0.3N, As=0", "满足要求"}, {}},
    {"five layers: αr 0.80, three rows: 15 bars", 1002, "set 1057 5\nset 1086 3\nset 1007 20\n",
     {" αr= 0.80", "配15根锚筋"}, {}},
    {"Ar of 98 % of As", 1002, "set 1007 38.78\n", {"可认为满足要求", "1025: As=205.2mm^2; 4根锚筋近似满足要求"}, {}},
    // At 0.6 the plate passes with "≥" ("t/d=0.60>0.6" read false for its own numbers).
    {"t/d of 0.6 passes", 1002, "pick 1035 2\nset 1059 6\nset 1007 20\n", {"t/d=0.60≥0.6, 满足要求!"}, {">0.6"}},
    {"1003 with a small V: 6 mm and no choice line", 1003, "set 1007 10\n", {"1025: Asb=0.0mm^2;3根直径 6mm"},
     {"选取"}},
    {"1003 Asb/k just below 201.1: 16 mm", 1003, "set 1007 150.2\n", {"根直径16mm"}, {}},
    {"1003 Asb/k just above 201.1: 18 mm", 1003, "set 1007 150.4\n", {"根直径18mm"}, {}},
    {"d 8, C30, 300: αv 0.773 → 0.7", 1003, "pick 1036 3\nset 1007 60\n", {"=0.773", " 取αv=0.7"}, {}},
    {"1004 book line with /1.4", 1004, "", {R"()/1.4=  63.01kN$\\[9pt])"}, {}},
    {"1004 book picture without V", 1004, "", {R"(\end{picture})"}, {R"(\shortstack{V})"}},
    // GB 50010 9.7.1: anchor bars of HRB400 or HPB300 (应); 9.7.4: straight bars not above
    // 25 mm, in at most four layers (不宜, reminders); 9.7.1: the plate of a part in
    // bending thicker than b/8 (尚宜, a reminder).
    {"anchors of 335 do not meet 9.7.1", 1002, "pick 1037 3\nset 1007 20\n",
     {" 锚筋335MPa, 不满足第9.7.1条锚筋应采用HRB400或HPB300钢筋的要求！", "mm^2;锚筋应采用HRB400或HPB300,不满足第9.7.1条"},
     {}},
    {"anchors of 400 meet 9.7.1", 1002, "pick 1037 4\nset 1007 20\n", {"1025: As="}, {"第9.7.1条"}},
    {"1003 with anchors of 335", 1003, "pick 1037 3\nset 1007 60\n", {"锚筋应采用HRB400或HPB300,不满足第9.7.1条"}, {}},
    // Bars of 28 mm and five layers, beyond 9.7.4's 25 mm and four, said not met in the
    // result (before: the book's reminders alone). d 28, t 20 under N −20 (no shear): the
    // layers 100 mm apart hold 3d = 84; five layers of 8 over z 400 under N −20 stand 100
    // apart. Under V 20 the 28 mm bars 100 apart miss 6d = 168 along the shear as well:
    // both in one item.
    {"bars of 28 mm", 1002, "pick 1035 10\nset 1059 20\nset 1015 -20\n",
     {" 锚筋直径d=28mm>25mm, 不满足第9.7.4条受力直锚筋直径不宜大于25mm的要求！", ";锚筋直径28mm>25mm,不满足第9.7.4条\n"},
     {"9.7.4条锚筋间距要求"}},
    {"five layers", 1002, "set 1057 5\nset 1042 400\nset 1015 -20\n",
     {" 锚筋层数 5>4, 不满足第9.7.4条直锚筋不宜多于4排的要求！", ";锚筋5层多于4排,不满足第9.7.4条\n"}, {}},
    {"bars of 28 mm under shear", 1002, "pick 1035 10\nset 1059 20\nset 1007 20\n",
     {" 沿剪力方向锚筋层距b1=s= 100.0mm<max(6d,70)=168mm, 不满足第9.7.4条锚筋间距要求！", "mm^2;层距,d>25不满足第9.7.4条\n"}, {}},
    {"a plate of 10 under bending with layers 80 apart: b/8 reminded", 1002, "set 1042 80\nset 1017 20\n",
     {"锚板厚度尚宜大于$b/8$"}, {}},
    {"a plate of 10 under bending with layers 72 apart: no word", 1002, "set 1042 72\nset 1017 20\n", {"1025: As="},
     {"锚板厚度尚宜大于"}},
    // Each verdict of not met in the result line (GB 50010 9.7.1, 9.7.2, 9.7.4): a plate of
    // t 4 under anchors that suffice (t/d 0.50) said alone, where the line said the anchors'
    // 满足要求 alone; two verdicts said side by side.
    {"a thin plate beside anchors that suffice", 1002, "set 1059 4\nset 1007 20\n",
     {"1025: As=105.8mm^2; 4根锚筋满足要求。t/d=0.50<0.6,锚板厚度不满足要求"}, {}},
    {"anchors short and a thin plate", 1002, "set 1059 4\nset 1007 100\n",
     {"1025: As=529.1mm^2;4根锚筋不满足;t/d=0.50<0.6不满足\n"}, {}},
    {"anchors of 335 and layers 400 apart under shear", 1002, "pick 1037 3\nset 1042 400\nset 1007 20\n",
     {"1025: As=99.6mm^2;层距不满足第9.7.4条;锚筋级别不满足第9.7.1条\n"}, {}},
};

TEST(EmbeddedEdges, EachShowsWhatItMust) {
  for (const EdgeCase& c : kEdges) {
    SCOPED_TRACE(c.name);
    ProgramRun run = run_program(calculation(c.code, c.fields));
    const std::string all = everything(run, c.code);
    expect_shows(all, c.expect);
    for (const char* a : c.absent) EXPECT_EQ(all.find(a), std::string::npos) << a;
    EXPECT_EQ(all.find("NaN"), std::string::npos);
  }
}

// ------------------------------------------------------------------ against the clauses

// Shear V with a compression N on the defaults (d 8, C25: fc 11.9, fy 270, 2 layers
// (αr 1.0), rows as given, z 100, t 10: αv 0.7), no moment.
struct CapCase {
  const char* name;
  int rows;
  double v, n;  // kN
};

// As by GB 50010 9.7.2, worked here from the clause: N at most 0.5 fc A, with A the least
// plate that 9.7.4 allows around the bars (centres 2d and 20 mm from the edges, rows 3d
// and 45 mm apart); formula 9.7.2-3 without moment, As = (V - 0.3N)/(αr αv fy), not below
// 0 (formula 9.7.2-4 gives 0 with M - 0.4Nz taken as 0).
double area_by_the_clause(const CapCase& c) {
  const double edge = std::max(2.0 * 8.0, 20.0);
  const double plate = (100.0 + 2.0 * edge) * ((c.rows - 1) * std::max(3.0 * 8.0, 45.0) + 2.0 * edge);
  const double n = std::min(1000.0 * c.n, 0.5 * 11.9 * plate);
  return std::max(0.0, (1000.0 * c.v - 0.3 * n) / (1.0 * 0.7 * 270.0));
}

// N just below the cap of two rows (70.805 kN), above it, and far above; three rows.
const CapCase kCapCases[] = {
    {"N below 0.5 fc A", 2, 100, 70}, {"N above 0.5 fc A", 2, 100, 72}, {"N of 300", 2, 100, 300},
    {"three rows, N above", 3, 100, 200}, {"three rows, N below", 3, 60, 100},
};

void check_cap(const CapCase& c) {
  std::ostringstream fields;
  fields << "set 1086 " << c.rows << "\nset 1007 " << c.v << "\nset 1015 " << c.n << "\n";
  const ProgramRun run = run_in_process(calculation(1002, fields.str()));
  const std::string line = "计算结果：As=";
  const std::string all = everything(run, 1002);
  const size_t at = all.find(line);
  ASSERT_NE(at, std::string::npos) << all;
  EXPECT_NEAR(std::strtod(all.c_str() + at + line.size(), nullptr), area_by_the_clause(c), 0.06) << all;
}
ZOQ_CASE_TESTS(EmbeddedClauses, CompressionAsTheClauseAllows, kCapCases, check_cap);

// ------------------------------------------------------------------ the spacing of the layers

// GB 50010 9.7.4: the anchor bars of a part in tension or bending, and the spacing b of a
// part in shear, not closer than 3d and 45 mm (不应小于); a part in shear not farther than
// 300 mm (不应大于), and along the shear (b1, the layers' spacing) not closer than 6d and
// 70 mm. The layers of 1002 stand z/(n - 1) apart. Worked here from the
// clause for a tension of 100 kN (or a shear of 20 kN) either side of each bound and at
// it: 45 mm where 3d is smaller (d 8), 3d where larger (d 16, 20), 300 mm under shear.
struct LayerCase {
  const char* name;
  int d_position, d;
  int layers, z;
  bool shear;
};

const LayerCase kLayerCases[] = {
    {"d 8, 44 mm", 1, 8, 3, 88, false},     {"d 8, 45 mm", 1, 8, 3, 90, false},
    {"d 8, 46 mm", 1, 8, 3, 92, false},     {"d 16, 47 mm", 5, 16, 3, 94, false},
    {"d 16, 48 mm", 5, 16, 3, 96, false},   {"d 16, 49 mm", 5, 16, 3, 98, false},
    {"d 20, 59 mm", 7, 20, 2, 59, false},   {"d 20, 60 mm", 7, 20, 2, 60, false},
    {"d 20, 61 mm", 7, 20, 2, 61, false},   {"shear, 299 mm", 1, 8, 2, 299, true},
    {"shear, 300 mm", 1, 8, 2, 300, true},  {"shear, 301 mm", 1, 8, 2, 301, true},
    // Along the shear (V acts along z): 70 mm where 6d is smaller (d 8), 6d where larger.
    {"shear, d 8, 69 mm", 1, 8, 2, 69, true}, {"shear, d 8, 70 mm", 1, 8, 2, 70, true},
    {"shear, d 20, 119 mm", 7, 20, 2, 119, true}, {"shear, d 20, 120 mm", 7, 20, 2, 120, true},
    {"shear, d 20, 59.5 mm", 7, 20, 3, 119, true},
};

void check_layers(const LayerCase& c) {
  const double s = static_cast<double>(c.z) / (c.layers - 1);
  const bool close = s < std::max(3.0 * c.d, 45.0) || (c.shear && s < std::max(6.0 * c.d, 70.0));
  const bool far = c.shear && s > 300.0;
  std::ostringstream fields;
  fields << "pick 1035 " << c.d_position << "\nset 1057 " << c.layers << "\nset 1042 " << c.z << "\n"
         << (c.shear ? "set 1007 20\n" : "set 1015 -100\n");
  const ProgramRun run = run_in_process(calculation(1002, fields.str()));
  const std::string all = everything(run, 1002);
  EXPECT_EQ(all.find("不满足第9.7.4条锚筋间距要求！") != std::string::npos, close || far) << all;
  const size_t result = run.transcript.find("1025: ");
  ASSERT_NE(result, std::string::npos) << run.transcript;
  const std::string line = run.transcript.substr(result, run.transcript.find('\n', result) - result);
  EXPECT_EQ(line.find("不满足第9.7.4条") != std::string::npos, close || far) << line;
}
ZOQ_CASE_TESTS(EmbeddedLayers, SpacedAsTheClauseAsks, kLayerCases, check_layers);

struct InputCase {
  const char* name;
  int code;
  const char* fields;
  std::vector<const char*> messages;
  bool calculated;
};

const InputCase kInputCases[] = {
    {"C25 with 500", 1002, "pick 1037 5\n", {}, true},
    {"C20 with 400 refused", 1002, "pick 1036 1\npick 1037 4\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C20 with 335 informs only", 1002, "pick 1036 1\npick 1037 3\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"z below 50", 1002, "set 1042 40\n", {"message: 错误！: 外锚筋距离不能小于50mm！"}, false},
    {"no plate", 1002, "set 1059 0\n", {"message: 错误！: 锚板层厚度不能小于1！"}, false},
    {"a blank N", 1002, "set 1015\n", {"message: 错误！: 轴力N不能空白，无此内力时输入 0 ！"}, false},
    // The input data file keeps N in F8.2: -0.005 would come back as 0.
    {"N of -0.005, kept as 0", 1002, "set 1007 20\nset 1015 -0.005\n",
     {"message: 错误！: 轴力N应为 0 或其绝对值不小于 0.01 kN！"}, false},
    {"V of 0.001, kept as 0", 1003, "set 1007 0.001\n", {"message: 错误！: 剪力值V应为 0 或不小于 0.01 kN！"}, false},
    // A blank count is not put back as 2: it is refused.
    {"1003 with a blank count", 1003, "set 1059\n", {"message: 错误！: 弯筋根数不能小于2！"}, false},
    {"1004 with one bent bar", 1004, "set 1059 1\n", {"message: 错误！: 弯筋根数不能是1！"}, false},
    {"1004 with none", 1004, "set 1059 0\n", {}, true},
};

void check_read_back(const InputCase& c) {
  ProgramRun run = run_program(calculation(c.code, c.fields));
  expect_read_back(run, c.messages, c.calculated, files_of(c.code).input);
}
ZOQ_READ_BACK_CASES(EmbeddedPlates, kInputCases, check_read_back);

// A change of the count in 1003 is answered at once: the message, and 2 in the field.
TEST(EmbeddedDialog, ACount1Of1003IsAnsweredWhenTyped) {
  ProgramRun run = run_program("menu 40109\nset 1059 1\nprint 1059\nbutton 1118\nprint 1025\n");
  EXPECT_NE(run.transcript.find("message: 错误！: 弯筋根数不能小于2！\n> print 1059\n1059: 2\n"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1025: Asb=0.0mm^2;2根直径 6mm"), std::string::npos) << run.transcript;
}

// The read-back of a count of 1 (as a file or another frontend may leave it): counted,
// saved as typed, drawn with 2 bent bars.
class EmbeddedReadBack : public KitFixture {};

// A count of 1 is refused and drawn as 2; the refused count is not saved (a null value,
// as there was no earlier file).
TEST_F(EmbeddedReadBack, ACount1Of1003IsCountedNotSavedAndDrawnAs2) {
  kit().add_dialog_resource(dialog122());
  WDialogLoad(122);
  WorkingPath path("D:\\ZOQPROJ\\");
  EmbVars v;
  int ierr = 0;
  DialogContext fill{DialogMode::Fill, 11, path, 1003, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 1003, ierr};
  GPDLGEMB(fill, v);
  WDialogPutInteger(dlg122::kThick, 1);
  GPDLGEMB(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("弯筋根数不能小于2！");
  const std::vector<std::string> file = read_lines(*host_path("D:\\ZOQPROJ\\zoq-1003.TXT"));
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file[0].substr(36, 5), "     ") << file[0];
  std::size_t bent = 0;
  for (const DrawOp& op : kit().display_list(122, 1003)) {
    if (op.kind == DrawKind::Rectangle && op.v[0] == 315.0) ++bent;
  }
  EXPECT_EQ(bent, 2u);
}

TEST(EmbeddedDialog, DefaultsAndAFileOf1003WithFiveBars) {
  ProgramRun run = run_program(
      "menu 40105\nprint 1035\nprint 1036\nprint 1037\nprint 1057\nprint 1086\nprint 1042\nprint 1059\nprint 1007\n"
      "print draw 1003\n");
  EXPECT_NE(run.transcript.find("1035:   8\n> print 1036\n1036: C25\n> print 1037\n1037: 300\n> print 1057\n1057: 2\n"
                                "> print 1086\n1086: 2\n> print 1042\n1042: 100\n> print 1059\n1059: 10\n"
                                "> print 1007\n1007: 0.00\n> print draw 1003\ndraw 1003: 80 items\n"),
            std::string::npos)
      << run.transcript;
  ProgramRun refill = run_with_files("menu 40109\nprint 1059\n",
                                     {{"zoq-1003.TXT", "   25,  300,    8,    8,    2,    2,    5,   60.00\r\n"}});
  EXPECT_NE(refill.transcript.find("1059: 3\n"), std::string::npos) << refill.transcript;
}

// The count of bent bars as a hand may write it into the file, either side of what each
// module takes and of the field's range (0 to 100, the plate thickness's): 1003 names a
// count outside 2 to 3 as its preview names one typed and shows the 2 or 3 it puts back;
// 1004 shows the count as saved and its press refuses what it refuses typed; a count
// beyond the range is named and shown as none. No count is calculated that the dialog
// does not show.
TEST(EmbeddedDialog, ACountOfTheFileIsCheckedAsTyped) {
  const struct {
    int menu;
    const char* count;
    const char* named;  // at opening ("" none)
    const char* shown;
    bool calculated;
  } cases[] = {
      {40109, "-1", "输入数据文件中的 K 不能小于 0！", "", false},
      {40109, "1", "弯筋根数不能小于2！", "2", true},
      {40109, "2", "", "2", true},
      {40109, "3", "", "3", true},
      {40109, "4", "弯筋根数不能大于3！", "3", true},
      {40109, "100", "弯筋根数不能大于3！", "3", true},
      {40109, "101", "输入数据文件中的 K 不能大于 100！", "", false},
      {40155, "-1", "输入数据文件中的 K 不能小于 0！", "", false},
      {40155, "0", "", "0", true},
      {40155, "1", "", "1", false},
      {40155, "3", "", "3", true},
      {40155, "4", "", "4", false},
      {40155, "9999", "输入数据文件中的 K 不能大于 100！", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.menu) + " with a count of " + c.count);
    const std::string input = c.menu == 40109 ? "zoq-1003.TXT" : "zoq-1004.TXT";
    char record[80];
    std::snprintf(record, sizeof record, "   25,  300,    8,    8,    2,    2,%5s,   60.00\r\n", c.count);
    const ProgramRun run =
        run_with_files("menu " + std::to_string(c.menu) + "\nprint 1059\nbutton 1118\nprint 1025\n", {{input, record}});
    const std::string& t = run.transcript;
    const std::string opened = t.substr(0, t.find("> print 1059"));
    if (*c.named != '\0') {
      EXPECT_NE(opened.find(std::string("message: 错误！: ") + c.named), std::string::npos) << t;
    } else {
      EXPECT_EQ(opened.find("message: "), std::string::npos) << t;
    }
    EXPECT_NE(t.find(std::string("> print 1059\n1059: ") + c.shown + "\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("1025: 输入数据有误") == std::string::npos, c.calculated) << t;
  }
}

TEST(EmbeddedPictures, LoadsAndBentBarsFollowTheInputs) {
  const struct {
    const char* name;
    int code;
    const char* fields;
    const char* present;
    const char* absent;
  } cases[] = {
      {"no loads", 1002, "", nullptr, "arrow"},
      {"tension", 1002, "set 1015 -0.01\n", "arrow 75.00 500.00 1.00 500.00", nullptr},
      {"compression", 1002, "set 1015 0.01\n", "arrow 1.00 500.00 85.00 500.00", nullptr},
      {"five layers of 1002", 1002, "set 1057 5\n", "circle 735.00 547.00", nullptr},
      {"1004 without V", 1004, "", nullptr, "arrow"},
      {"1004 without bent bars", 1004, "set 1059 0\n", "rectangle 488.00 620.00 512.00 860.00", "rectangle 315.00"},
      {"five layers of 1004", 1004, "set 1057 5\n", "circle 450.00 340.00", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = run_program(calculation(c.code, c.fields));
    const std::string& t = run.transcript;
    const std::size_t at = t.find("draw 1003: ");
    ASSERT_NE(at, std::string::npos) << t;
    const std::string picture = t.substr(at);
    if (c.present != nullptr) {
      EXPECT_NE(picture.find(c.present), std::string::npos) << picture;
    }
    if (c.absent != nullptr) {
      EXPECT_EQ(picture.find(c.absent), std::string::npos) << picture;
    }
  }
  ProgramRun two_rows = run_program(calculation(1002, "set 1007 20\n"));
  bool found = false;
  for (const std::string& line : read_lines(two_rows.file(kFiles1002.book))) {
    if (line.find(R"(\line(1,0){2})") != std::string::npos && line.find(",") != std::string::npos &&
        line.find(R"(\put(75, 41))") == 0) {
      found = true;
      break;
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace zoq::test::embedded_test
