// Module 504 from the menu item to its files, as a user goes: dialog 155 with the edits
// of 504, the calculate button, the result line, the brief report, the book and the
// input data file, each compared with its golden file; the checks of the read-back, the
// fill from the file, and module 216 on the same dialog afterwards.
#include "column_shear/ring_shear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test::ring_shear_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The values typed into dialog 155. List positions: concrete C25 1, C30 2 ... C50 6;
// hoop steel 235 1, 300 2, 335 3, 400 4, 500 5, 600 6.
struct Input {
  int d2, d1, lc;
  int concrete, steel;
  bool seismic;
  const char *n, *v;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg155::kD2, in.d2)
      .set(dlg155::kD1, in.d1)
      .set(dlg155::kLc, in.lc)
      .pick(dlg155::kConcrete, in.concrete)
      .pick(dlg155::kSteel, in.steel)
      .check(dlg155::kSeismic, in.seismic)
      .set(dlg155::kN, in.n)
      .set(dlg155::kM2, in.v);
}

const ModuleFiles kFiles = {"圆环形柱受剪设计.OUT", "zoq0504.tex", "zoq-0504.TXT"};

const GoldenCase kCases[] = {
    // The dialog defaults: bh0 33792, h0 320, [V] 100.5 kN, λ 4.69 → 3, N' = 0.3 fc A.
    {"504-defaults", typed({400, 280, 3000, 1, 2, false, "500", "72"}),
     {" a=  0; D=  400; Lc=   3000 mm", " 假定纵筋直径20mm,柱净高Hn=  3000.0mm; λy=0.5Hn/h0=   4.69",
      " 满足截面限制条件! [Vy]=       100.5kN",
      " =[    72.00×10^3-1.75× 1.27×  33792.0/(3.00+1)-0.07×  228796.]/(270.× 320.0)", " =  0.431mm^2/mm",
      "1025: Asv/s=0.431按构造配2肢φ 6＠131.3mm"}},
    // γRE 0.85: V_cN = 1.05 ft bh0 / 4 + 0.056 × 0.3 fc A. The dense zone of 11.4.12 for
    // grade 1 (the dialog gives no grade), worked by hand: 10 mm, A_svy = 157.1, s =
    // 157.08 / 0.42965 = 365.59 (taken down to the 0.1 mm shown) above 100 (and 0.88 × 400 =
    // 352): φ10 at 100 (φ8 at 234.0 before).
    {"504-seismic", typed({400, 280, 3000, 1, 2, true, "500", "72"}),
     {" 0.20βcFcBHo/γRE=     94617.6", " 箍筋间距s= 365.5mm>100mm, 取s=100mm", "1025: Asv/s=0.430按构造配2肢φ10＠100.0mm"}},
    // λ 3.125 is taken as 3.
    {"504-d600", typed({600, 400, 3000, 1, 2, false, "500", "150"}), {" λy=0.5Hn/h0=   3.13"}},
    // Worked by hand (GB 50010 11.4.16, 调整后的柱轴压比限值不应大于1.05, whatever the grade,
    // which the dialog does not give): the ring of the defaults, C25, seismic, N 900: A =
    // π (200² - 140²) = 64088.5, n = 900000 / (11.9 × 64088.5) = 1.180; the design stops
    // after the section's lines (before: Asv/s 0.213 without a word).
    {"504-seismic-axial-ratio-above-1-05", typed({400, 280, 3000, 1, 2, true, "900", "72"}),
     {" 轴压比n= 1.180", " 轴压比n=1.180>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!",
      "1025: 轴压比n=1.180大于规范11.4.16条的上限1.05,不满足,不能设计！"}},
    // V_N exactly [V] = 209440 N passes; above it stops.
    // Worked by hand: Asv/s = (209440 − 39116 − 0.07 × 448619.5) / (270 × 400) = 1.2863; 6 mm
    // at 43.96 and 8 mm at 78.16 are below 100, 10 mm at 122.12 is not (the single step
    // stopped at 8 mm and 78.2); each spacing shown taken down to its 0.1 mm.
    {"504-at-the-limit", typed({500, 300, 3000, 1, 2, false, "500", "209.44"}),
     {" 满足截面限制条件! [Vy]=       209.4kN", " 箍筋间距太小，改选箍筋直径=10 mm", "1025: Asv/s=1.286按构造配2肢φ10＠122.1mm"}},
    // 10 N above (209.441, 1 N above, is kept in the input data file as 209.44 and is
    // calculated as it is kept, so that a reopened case gives the same verdict).
    {"504-above-the-limit", typed({500, 300, 3000, 1, 2, false, "500", "209.45"}),
     {"1025: 不满足截面限制条件! [Vy]=209.4kN"}},
    // 6 mm at 74.9 mm: one step to 8 mm.
    {"504-small-spacing", typed({400, 280, 3000, 1, 2, false, "500", "100"}),
     {" 箍筋间距太小，改选箍筋直径= 8 mm", "1025: Asv/s=0.755按构造配2肢φ 8＠133.2mm"}},
    // Asv/s 0.110: 513.8 mm capped at 300.
    {"504-spacing-cap", typed({400, 280, 3000, 1, 2, false, "500", "44.3"}),
     {" 箍筋间距s= 513.8mm>300mm, 取s=300mm", "1025: Asv/s=0.110按构造配2肢φ 6＠300.0mm"}},
    // A ring of 300: the spacing also within the least side, 0.88 × 300 = 264 (9.3.2), worked
    // by hand: V_cN = 1.75 × 1.27 × 31680 / 4 + 0.07 × 189261 = 30850 above V 20 kN, the
    // detailing spacing 300 cut to 264 (300 before).
    {"504-small-ring", typed({300, 150, 3000, 1, 2, false, "200", "20"}),
     {" ≤0，取其=0mm^2/mm", " 箍筋间距s= 300.0mm>264mm, 取s=264mm", "1025: Asv/s=0.000按构造配2肢φ 6＠264.0mm"}},
    // Worked by hand (GB 50010 6.3.15 puts b and h0 of the equivalent rectangle into 6.3.1,
    // whose coefficient falls with hw/b): D2 1000, D1 900, C30: bh0 = 2.816 × 500 × 50 =
    // 70400, h0 = 800, b = 88.0, hw/b = 9.09 ≥ 6: [V] = 0.20 × 14.3 × 70400 = 201.3 kN, which
    // V 230 passes no more (0.25: 251.7).
    {"504-thin-ring-section-limit", typed({1000, 900, 3000, 2, 2, false, "500", "230"}),
     {" b=bh0/h0=  88.0mm; hw/b=h0/b= 800.0/  88.0= 9.09≥6, 按混凝土规范式(6.3.1-2)", "1025: 不满足截面限制条件! [Vy]=201.3kN"}},
    {"504-concrete-carries", typed({400, 280, 3000, 1, 2, false, "500", "30"}),
     {" ≤0，取其=0mm^2/mm", "1025: Asv/s=0.000按构造配2肢φ 6＠300.0mm"}},
    // Seismic λ exactly 2 takes 0.15, 2.01 takes 0.2.
    {"504-seismic-lambda-2", typed({400, 280, 1280, 1, 2, true, "500", "30"}), {"0.15βcFcBHo/γRE="}},
    {"504-seismic-lambda-2-01", typed({400, 280, 1287, 1, 2, true, "500", "30"}), {"0.20βcFcBHo/γRE="}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program(Script().menu(40313).str() + c.fields +
                                Script().button(dlg155::kCalculate).print(dlg::kResult).print(dlg155::kReport).str()),
                    "column_shear", c, kFiles);
}

ZOQ_GOLDEN_CASES(RingShear, "column_shear", kCases, golden_run);

// The section limit without seismic action by GB 50010 6.3.15 and 6.3.1, worked here from
// the clauses: the ring's equivalent rectangle b h0 = 2.816 r2 (r2 - r1), h0 = 1.6 r2, so
// b = 1.76 (r2 - r1) and hw = h0; [V] = k βc fc b h0 with k 0.25 up to hw/b = 4, 0.20 from
// 6 and 0.35 - 0.025 hw/b between; C30 (fc 14.3). Rings at hw/b 3.33, 4, 5, 6 and 7.06.
struct WebCase {
  const char* name;
  int d2, d1;
};

const WebCase kWebCases[] = {
    {"hw/b 3.33", 1100, 800}, {"hw/b 4", 1100, 850}, {"hw/b 5", 1100, 900}, {"hw/b 6", 1320, 1120}, {"hw/b 7.06", 1320, 1150},
};

void check_web(const WebCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40313).str() + typed({c.d2, c.d1, 3000, 2, 2, false, "500", "50"}) +
                                        Script().button(dlg155::kCalculate).print(dlg155::kReport).str());
  const double r2 = c.d2 / 2.0, r1 = c.d1 / 2.0;
  const double bh0 = 2.816 * r2 * (r2 - r1), h0 = 1.6 * r2;
  const double ratio = h0 / (bh0 / h0);
  const double k = ratio <= 4.0 ? 0.25 : ratio >= 6.0 ? 0.20 : 0.35 - 0.025 * ratio;
  const std::string label = " 满足截面限制条件! [Vy]=";
  const size_t at = run.transcript.find(label);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::atof(run.transcript.c_str() + at + label.size()), k * 14.3 * bh0 / 1000.0, 0.051) << run.transcript;
  EXPECT_EQ(has(run.transcript, " hw/b=h0/b="), ratio > 4.0 + 1.0e-4) << run.transcript;
}
ZOQ_CASE_TESTS(RingShearClauses, SectionLimitByHwOverB, kWebCases, check_web);

// The hoops shown give at least the Asv/s that the shear asks, worked here from the clauses
// (6.3.12 with 6.3.15 on the ring's equivalent rectangle, b h0 = 2.816 r2 (r2 - r1), h0 =
// 1.6 r2; λ = Hn/(2 h0) within 1 and 3; N at most 0.3 fc A): C25 (ft 1.27, fc 11.9), HPB300
// (270), N 500, Hn 3000. The spacing is printed to 0.1 mm; shown rounded it could exceed
// the shear's by up to 0.05 mm (107.7 for 107.68 with 6 mm on the 600 ring at V 150).
struct HoopCase {
  const char* name;
  int d2, d1;
  const char* v;
};

const HoopCase kHoopCases[] = {
    {"400 ring, V 90", 400, 280, "90"},   {"400 ring, V 100", 400, 280, "100"}, {"500 ring, V 100", 500, 300, "100"},
    {"500 ring, V 180", 500, 300, "180"}, {"500 ring, V 200", 500, 300, "200"}, {"600 ring, V 120", 600, 400, "120"},
    {"600 ring, V 150", 600, 400, "150"}, {"600 ring, V 180", 600, 400, "180"}, {"600 ring, V 209.44", 600, 400, "209.44"},
};

void check_hoops(const HoopCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40313).str() + typed({c.d2, c.d1, 3000, 1, 2, false, "500", c.v}) +
                                        Script().button(dlg155::kCalculate).print(dlg::kResult).str());
  const double r2 = c.d2 / 2.0, r1 = c.d1 / 2.0;
  const double bh0 = 2.816 * r2 * (r2 - r1), h0 = 1.6 * r2;
  const double lambda = std::clamp(3000.0 / (2.0 * h0), 1.0, 3.0);
  const double n = std::min(500000.0, 0.3 * 11.9 * 3.1416 * (r2 * r2 - r1 * r1));
  const double required = (std::atof(c.v) * 1000.0 - 1.75 / (lambda + 1.0) * 1.27 * bh0 - 0.07 * n) / (270.0 * h0);
  const std::string label = "按构造配2肢φ";
  const size_t at = run.transcript.find(label);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const double d = std::atof(run.transcript.c_str() + at + label.size());
  const size_t s_at = run.transcript.find("＠", at);
  ASSERT_NE(s_at, std::string::npos) << run.transcript;
  const double s = std::atof(run.transcript.c_str() + s_at + std::string("＠").size());
  ASSERT_GT(required, 0.1) << run.transcript;
  EXPECT_GE(2.0 * 3.1416 * d * d / 4.0 / s, required) << run.transcript;
}
ZOQ_CASE_TESTS(RingShearHoops, CoverTheShear, kHoopCases, check_hoops);

// A compression of exactly 0.3 fc A is taken whole.
class RingShearCalculation : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
};

TEST_F(RingShearCalculation, CompressionOfExactlyTheCap) {
  const float r2 = 200.0f, r1 = 140.0f;
  const float cap = 0.3f * GETFC(25.0f) * (3.1415925f * (r2 * r2 - r1 * r1));
  float n = cap / 1000.0f;
  while (1000.0f * n < cap) n = std::nextafter(n, 1.0e9f);
  while (1000.0f * n > cap) n = std::nextafter(n, 0.0f);
  ASSERT_EQ(1000.0f * n, cap);
  RingShearVars v;
  v.D2 = 400;
  v.D1 = 280;
  v.CC = 25;
  v.ISS = 300;
  v.Lc = 3000;
  v.N = n;
  v.V = 72.0f;
  ZOQRINGV(v, 3.0f);
  std::string book;
  for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\b.tex"))) book += l + "\n";
  EXPECT_TRUE(has(book, "$0.3f_cA\\geq N$\\\\[7pt]\n")) << book;
  EXPECT_FALSE(has(book, "$0.3f_cA<N$")) << book;
}

// ------------------------------------------------------------------ read-back

// The default dialog: D2 400, D1 280, Lc 3000, C25, 300, N 500, V 72.
const ReadBackCase kInputCases[] = {
    {"defaults", "", {}, true},
    {"D1 199 of D2 400", "set 1057 199\n", {"message: 错误！: （内直径/外直径）不能小于 0.5 ！"}, false},
    {"D1 200 of D2 400", "set 1057 200\n", {}, true},
    // The ratio of the diameters, not half of an odd D2 in whole millimetres: 200/401 lies
    // below 0.5, 201/401 above.
    {"D1 200 of D2 401", "set 1042 401\nset 1057 200\n", {"message: 错误！: （内直径/外直径）不能小于 0.5 ！"}, false},
    {"D1 201 of D2 401", "set 1042 401\nset 1057 201\n", {}, true},
    {"D1 of D2", "set 1057 400\n", {"message: 错误！: 内直径 D1 必须小于外直径 D2 ！"}, false},
    {"D1 0 of D2 1", "set 1042 1\nset 1057 0\n",
     {"message: 错误！: 内直径 D1 必须大于 0 ！", "message: 错误！: 输入的 D2 不能小于允许值 50 mm！"}, false},
    {"N 0", "set 1007 0\n", {"message: 错误！: 偏心受力环形截面柱不能用于受拉柱计算！"}, false},
    {"a tension", "set 1007 -100\n", {"message: 错误！: 偏心受力环形截面柱不能用于受拉柱计算！"}, false},
    {"C25 with 500", "pick 1036 5\n", {}, true},
    {"C30 with 500", "pick 1035 2\npick 1036 5\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu 40313\n" + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(RingShear, kInputCases, check_read_back);

// Lc 0 with V 0: two boxes, a count of 2, and the records of the file as they were (both
// refused values keep the file's earlier ones).
TEST(RingShearInput, LcAndVOfZeroLeaveTheFile) {
  const std::string saved = "   400,   280,    25,   300,     0,    3000\r\n      500.00,       72.00\r\n";
  ProgramRun run = run_with_files("menu 40313\nset 1086 0\nset 1015 0\nbutton 1\nprint 1025\n", {{"zoq-0504.TXT", saved}});
  EXPECT_EQ(boxes(run.transcript), 2u) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 柱高度不能是 0 ！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 剪力V 不能为 0！\n> print 1025\n1025: 输入数据有误，或超出软件能力！"))
      << run.transcript;
  const std::vector<std::string> lines = read_lines(run.file("zoq-0504.TXT"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "   400,   280,    25,   300,     0,    3000");
  EXPECT_EQ(lines[1], "      500.00,       72.00");
}

TEST(RingShearDialog, DefaultsWithTheEditsOf504) {
  ProgramRun run = run_program(
      "menu 40313\nprint title\nprint size\nprint 1006\nprint 1011\nprint 1013\nprint 1018\nprint 1041\n"
      "print state 1059\nprint state 1037\nprint state 1017\nprint 1042\nprint 1057\nprint 1086\nprint 1035\n"
      "print 1036\nprint 1007\nprint 1015\nprint draw 1003\nset 1042 500\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-504圆环形柱单向受剪承载力计算\n> print size\nsize: 130\n> print 1006\n1006: 柱净高\n"
                  "> print 1011\n1011: 箍筋\n> print 1013\n1013: 作用力/kN（输入）\n> print 1018\n1018: V\n"
                  "> print 1041\n1041: \n> print state 1059\nstate 1059: 3\n> print state 1037\nstate 1037: 3\n"
                  "> print state 1017\nstate 1017: 3\n> print 1042\n1042: 400\n> print 1057\n1057: 280\n"
                  "> print 1086\n1086: 3000\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n> print 1007\n"
                  "1007: 500.00\n> print 1015\n1015: 72.00\n> print draw 1003\ndraw 1003: 4 items\n"))
      << run.transcript;
  // The ring as the dialog opens, and again after a field change, in the picture of dialog 155.
  EXPECT_FALSE(has(run.transcript, "> set 1042 500\n> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
}

TEST(RingShearDialog, TheFileFillsTheDialog) {
  ProgramRun run = run_program(Script().menu(40313).str() + typed({600, 400, 4500, 3, 4, true, "1200.5", "150.25"}) +
                               "button 1\nbutton 2\nmenu 40313\nprint 1042\nprint 1057\nprint 1086\nprint 1035\n"
                               "print 1036\nprint 1060\nprint 1007\nprint 1015\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "> print 1042\n1042: 600\n> print 1057\n1057: 400\n> print 1086\n1086: 4500\n> print 1035\n"
                  "1035: C35\n> print 1036\n1036: 400\n> print 1060\n1060: 1\n> print 1007\n1007: 1200.50\n"
                  "> print 1015\n1015: 150.25\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  const std::vector<std::string> lines = read_lines(run.file("zoq-0504.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "   600,   400,    35,   400,     1,    4500");
  EXPECT_EQ(lines[1], "     1200.50,      150.25");
  EXPECT_EQ(lines[2], " 这是ZOQ屏幕交互输入形成的输入数据文件");
}

// A saved Lc of 0 is named on opening; a seismic flag of 2 is named too and leaves the
// box in neither state (it showed unchecked and was calculated as non-seismic), which the
// press refuses.
TEST(RingShearDialog, SavedLcOfZeroAndAFlagOfTwo) {
  ProgramRun run = run_with_files("menu 40313\nprint 1086\nprint 1060\nprint 1042\nbutton 1\n",
                                  {{"zoq-0504.TXT", "500,300,30,300,2,0\n800.0,100.0\n"}});
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 输入数据文件中的 KDZ 只能是 0 或 1！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 严重错误!: 柱高度 Lc 有误！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1086\n1086: 0\n> print 1060\n1060: \n> print 1042\n1042: 500\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 复选框没有选定状态，请勾选或取消！")) << run.transcript;
}

// 504 and then 216 on dialog 155: each sees its own edits only.
TEST(RingShearDialog, Module216KeepsItsDialog) {
  ProgramRun run = run_program(
      "menu 40313\nbutton 1\nbutton 2\nmenu 40201\nprint title\nprint 1018\nprint 1006\nprint state 1059\n"
      "print state 1037\nprint 1015\nbutton 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-216环形截面短或中长柱偏心受压设计\n> print 1018\n1018: M2\n> print 1006\n"
                                  "1006: 柱长l\n> print state 1059\nstate 1059: "))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "state 1059: 3")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "state 1037: 3")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025:  6根18mm直径钢筋")) << run.transcript;
}

TEST(RingShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40313\nbutton 1\nbutton 1124\nprint size\nset 1042 500\nprint size\nprint 1025\nbutton 2\n"
      "menu 40314\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：圆环形柱受剪设计.out\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::ring_shear_test
