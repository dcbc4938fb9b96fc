// Module 902, the shear check of a wall pier, from the menu item to its files as a user
// goes: dialog 136, its read-back checks, the fill from the input data file, and the
// calculation with its golden files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/wallshear.h"

namespace zoq::test::wallshear_test {
namespace {

const ModuleFiles kFiles{"剪力墙斜截面复核.OUT", "zoq0902.tex", "zoq-0902.TXT"};

// The menu item, then `more`.
std::string typed(const Script& more) { return "menu 40246\n" + more.str(); }

// List positions: concrete C25 2, C30 3, C50 7, C80 13; steel 300 2, 400 4; diameter
// 6 1, 6.5 2, 8 3, 10 4; spacing 100 1, 150 2, 200 3; shear factor 1.0 1, 1.4 3.
Script wall(int b, int h, int a, const char* n, const char* v, const char* m) {
  Script s;
  s.set(dlg136::kB, b).set(dlg136::kH, h).set(dlg136::kA, a).set(dlg136::kN, n).set(dlg136::kV, v).set(dlg136::kM, m);
  return s;
}

const GoldenCase kCases[] = {
    // The worked case: bw 200, hw 3000, a 100, C30, 300, 2Φ8 at 200, non-seismic, N 0.
    {"902-worked",
     typed(wall(200, 3000, 100, "0", "300", "600").pick(dlg136::kConcrete, 3).pick(dlg136::kDiameter, 3)),
     {"1025: λ=M/(V×h0)=0.69;截面限制条件[V]=2073.50kN,水平分布筋的配筋率ρ_sh=0.2515%",
      "1026: 取[V]和Vu较小值, 得剪力墙受剪承载力=808.55kN≥V=300.00kN，满足要求！"}},
    // Seismic with the shear factor 1.4: λ from V/1.4, V itself compared.
    {"902-seismic-factor",
     typed(wall(200, 3000, 100, "1000", "300", "1500")
               .pick(dlg136::kConcrete, 3)
               .pick(dlg136::kDiameter, 4)
               .check(dlg136::kSeismic, true)
               .pick(dlg136::kShearFactor, 3)),
     {"剪力计算值：$V_j=V/1.4=      214.29kN$"}},
    // Tension that takes away the concrete share: the bars alone.
    {"902-tension-bars-alone",
     typed(wall(200, 1000, 100, "-1500", "100", "100").pick(dlg136::kConcrete, 3).pick(dlg136::kDiameter, 3)),
     {"$\\ 取\\ $"}},
    {"902-tension-seismic",
     typed(wall(200, 1000, 100, "-1500", "100", "100")
               .pick(dlg136::kConcrete, 3)
               .pick(dlg136::kDiameter, 3)
               .check(dlg136::kSeismic, true)),
     {"]$\\ 取\\ $V_u=\\frac{1}{0.85}["}},
    // Flanges (only in A), an axial force above 0.2 fc bw hw, 6.5 mm bars, a failing wall.
    {"902-flanges-fails",
     typed(wall(200, 3000, 100, "5000", "2000", "3000")
               .set(dlg136::kBfp, 600)
               .set(dlg136::kHfp, 200)
               .set(dlg136::kBf, 600)
               .set(dlg136::kHf, 200)
               .pick(dlg136::kConcrete, 3)
               .pick(dlg136::kDiameter, 2)
               .pick(dlg136::kSpacing, 1)),
     {"水平筋直径=6.5mm", "+0.13\\times 1716000.", "1026: 取[V]和Vu较小值, 得剪力墙受剪承载力=", "，不满足要求！"}},
    // C80 (βc 0.7999), seismic, λ 3.0: the 0.20 limit, λ used as 2.2.
    {"902-c80-slender",
     typed(wall(250, 2000, 150, "2000", "500", "2775")
               .pick(dlg136::kConcrete, 13)
               .pick(dlg136::kSteel, 4)
               .pick(dlg136::kDiameter, 4)
               .check(dlg136::kSeismic, true)),
     {" [V]=0.20βcf_cb_wh_w0/γ_RE=0.20×0.80×35.9×", ";取λ=2.2"}},
    // Without seismic design, 2φ6 at 200 in a wall of 200 (bw 200, hw 3000, a 100, C30,
    // HPB300, N 0, V 300, M 600). Mended: the bars were never compared with the least
    // ratio. Worked by hand: ρsh = 2 × 28.3/(200 × 200) = 0.1415 % < 0.20 % and d 6 < 8
    // mm: two reminders of GB 50010 9.4.4 ("不宜"), the capacity's verdict stands.
    {"902-below-least-ratio",
     typed(wall(200, 3000, 100, "0", "300", "600").pick(dlg136::kConcrete, 3)),
     {" 提示：水平分布筋配筋率ρ_sh=0.1415%<0.20%，据混凝土规范9.4.4条，不宜小于0.20%",
      " 提示：水平分布筋直径d=6.0mm<8mm，据混凝土规范9.4.4条，不宜小于8mm", "kN，满足要求！"}},
    // The same in seismic design with 2φ8 at 250: ρsh = 2 × 50.3/(200 × 250) = 0.2012 %
    // < 0.25 % of grades one to three (GB 50010 11.7.14, "不应"): not met.
    {"902-seismic-below-least-ratio",
     typed(wall(200, 3000, 100, "0", "300", "600")
               .pick(dlg136::kConcrete, 3)
               .pick(dlg136::kDiameter, 3)
               .pick(dlg136::kSpacing, 4)
               .check(dlg136::kSeismic, true)),
     {" 水平分布筋配筋率ρ_sh=0.2012%<0.25%，据混凝土规范11.7.14条，一、二、三级抗震等级不应小于0.25%，四级不应小于0.20%",
      "，但水平筋不满足构造要求！"}},
    // The list's 1000 mm: 2φ10 a metre (bw 200, hw 3000, a 100, C30, N 0, V 300, M 600),
    // checked as they are. Mended: the press refused it. Worked by hand: λ 0.69 is taken
    // as 1.5; Vu = 0.5 × 1.43 × 200 × 2900/(1.5 - 0.5) + 270 × 157.0 × 2900/1000 = 414700
    // + 122931 = 537631 N; ρsh = 157.0/(200 × 1000) = 0.0785 %, and the reminders of
    // 9.4.4's least ratio and spacing.
    {"902-spacing-per-metre",
     typed(wall(200, 3000, 100, "0", "300", "600")
               .pick(dlg136::kConcrete, 3)
               .pick(dlg136::kDiameter, 4)
               .pick(dlg136::kSpacing, 6)),
     {" 提示：水平分布筋间距s=1000mm>300mm，据混凝土规范9.4.4条，间距不宜大于300mm", "得剪力墙受剪承载力=537.63kN"}},
    // GB 50010 11.7.12-1: a seismic wall is at least 140 mm thick at every grade (bw 120,
    // hw 3000, a 100, C30, 2φ8@200, N 0, V 300, M 600). Mended: it was "满足要求". Worked by
    // hand: λ = 600/(300 × 2.9) = 0.69, taken as 1.5; Vu = (0.4 × 1.43 × 120 × 2900 + 0.8 ×
    // 270 × 100.6 × 2900/200)/0.85 = (199056 + 315079)/0.85 = 604.86 kN below [V] = 0.15
    // × 14.3 × 120 × 2900/0.85 = 878.19 kN, above V; 120 < 140: not met for the wall's
    // thickness.
    {"902-seismic-below-140",
     typed(wall(120, 3000, 100, "0", "300", "600").pick(dlg136::kConcrete, 3).pick(dlg136::kDiameter, 3)
               .check(dlg136::kSeismic, true)),
     {" 墙厚bw= 120mm<140mm，据混凝土规范11.7.12条，剪力墙墙厚不应小于140mm(一、二级抗震等级不应小于160mm，底部加强部位不应小于200mm)",
      "1026: 取[V]和Vu较小值, 得剪力墙受剪承载力=604.86kN≥V=300.00kN，但墙厚不满足构造要求！"}},
    // A seismic wall whose capacity and horizontal bars both fall short (bw 600, hw 3000, a
    // 100, C30, HPB300, 2φ8@200, N 0, V 2000, M 600). Mended: with the capacity short the
    // verdict said that alone, and the least ratio of 11.7.14 stood in its own line only.
    // Worked by hand: ρsh = 2 × 50.3/(600 × 200) = 0.0838 % < 0.25 % ("不应"); λ 0.10 taken
    // as 1.5; Vu = (0.4 × 1.43 × 600 × 2900 + 0.8 × 270 × 100.6 × 2900/200)/0.85 =
    // (995280 + 315079)/0.85 = 1541.6 kN < V: not met, and the bars not met with it.
    {"902-capacity-and-ratio-fail",
     typed(wall(600, 3000, 100, "0", "2000", "600").pick(dlg136::kConcrete, 3).pick(dlg136::kDiameter, 3)
               .check(dlg136::kSeismic, true)),
     {" 水平分布筋配筋率ρ_sh=0.0838%<0.25%，据混凝土规范11.7.14条",
      "kN，不满足要求！水平筋不满足构造要求！", "1026: 剪力墙受剪承载力="}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields + Script()
                                              .button(dlg136::kCalculate)
                                              .print(dlg::kResult)
                                              .print(dlg::kResult2)
                                              .print(dlg136::kReport)
                                              .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.book))), c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(WallShear, "walls", kCases, golden_run);

// The seismic section limit by the shear span ratio (GB 50010 11.7.3): 0.20 βc fc b h0 /
// γRE for λ above 2.5 ("大于2.5"), 0.15 for λ not above it. bw 200, hw 3000, a 100 (hw0
// 2900), V 100: λ = M/290, exactly 2.5 at M 725 (also in single precision).
struct SpanRatioCase {
  const char* name;
  const char* m;  // kN·m, two decimals
};

const SpanRatioCase kSpanRatios[] = {
    {"λ just below 2.5", "724.99"},
    {"λ of 2.5", "725.00"},
    {"λ just above 2.5", "725.01"},
};

void check_span_ratio(const SpanRatioCase& c) {
  const ProgramRun run = run_in_process(typed(wall(200, 3000, 100, "0", "100", c.m).check(dlg136::kSeismic, true)) +
                                        Script().button(dlg136::kCalculate).str());
  // λ > 2.5 ⟺ M > 2.5 V hw0 = 725 kN·m, in hundredths.
  const bool above = std::llround(std::stod(c.m) * 100.0) > 72500;
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  EXPECT_NE(report.find(above ? " [V]=0.20βcf_cb_wh_w0/γ_RE=" : " [V]=0.15βcf_cb_wh_w0/γ_RE="), std::string::npos)
      << report;
}
ZOQ_CASE_TESTS(WallShearSpanRatio, SeismicLimitAbove2_5, kSpanRatios, check_span_ratio);

// The least ratio of the horizontal bars on both sides of 0.20 % and 0.25 % and at
// them, seismic and not (bw 200, hw 3000, a 100, C30, N 0, V 300, M 600). The ratio is
// formed here from the bars (n bars of d at s): seismic design misses 11.7.14 below 0.25
// % ("不应": not met), design without it is reminded of 9.4.4 below 0.20 % ("不宜").
struct LeastRatioCase {
  const char* name;
  int diameter;  // list position: 6 1, 6.5 2, 8 3, 10 4
  int spacing;   // list position: 100 1, 150 2, 200 3, 250 4, 300 5
  int bars;      // in one layer
  bool seismic;
};

const LeastRatioCase kLeastRatios[] = {
    {"2φ8@250 seismic, 0.201 %", 3, 4, 2, true},  {"2φ10@300 seismic, 0.262 %", 4, 5, 2, true},
    {"5φ8@200 seismic, 0.629 %", 3, 3, 5, true},  {"2φ8@200 seismic, 0.2515 %", 3, 3, 2, true},
    {"2φ8@300 seismic, 0.168 %", 3, 5, 2, true},  {"2φ8@250 non-seismic, 0.201 %", 3, 4, 2, false},
    {"2φ8@300 non-seismic, 0.168 %", 3, 5, 2, false}, {"3φ6@250 seismic, 0.170 %", 1, 4, 3, true},
};

void check_least_ratio(const LeastRatioCase& c) {
  Script fields = wall(200, 3000, 100, "0", "300", "600");
  fields.pick(dlg136::kConcrete, 3).pick(dlg136::kDiameter, c.diameter).pick(dlg136::kSpacing, c.spacing)
      .set(dlg136::kBars, c.bars).check(dlg136::kSeismic, c.seismic);
  const ProgramRun run = run_in_process(typed(fields) + Script().button(dlg136::kCalculate).print(dlg::kResult2).str());
  const double areas[] = {28.27, 33.18, 50.27, 78.54};
  const int spacings[] = {100, 150, 200, 250, 300};
  const double rho = 100.0 * c.bars * areas[c.diameter - 1] / (200.0 * spacings[c.spacing - 1]);
  const double d = c.diameter == 1 ? 6.0 : c.diameter == 2 ? 6.5 : c.diameter == 3 ? 8.0 : 10.0;
  const bool missed = c.seismic && (rho < 0.25 || d < 8.0);
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  EXPECT_EQ(run.transcript.find("，但水平筋不满足构造要求！") != std::string::npos, missed) << run.transcript;
  EXPECT_EQ(report.find("水平分布筋配筋率ρ_sh=") != std::string::npos, rho < (c.seismic ? 0.25 : 0.20)) << report;
  EXPECT_EQ(report.find("提示：水平分布筋配筋率") != std::string::npos, !c.seismic && rho < 0.20) << report;
}
ZOQ_CASE_TESTS(WallShearBars, LeastRatioOfTheHorizontalBars, kLeastRatios, check_least_ratio);

// The least thickness of GB 50010 11.7.12-1 in seismic design, without the grade: 140 mm
// at every grade ("不应小于": not met below it), 160 mm at grades one and two and 200 mm in
// their bottom strengthened part (reminded below 200 mm); nothing without seismic design.
// At 140, 160 and 200 mm and a millimetre either side (hw 3000, a 100, C30, 2φ8@200 of
// grade 300, N 0, V 300, M 600: the capacity holds V at every thickness).
struct ShearThicknessCase {
  const char* name;
  int b;
  bool seismic;
};

const ShearThicknessCase kShearThicknesses[] = {
    {"seismic 139", 139, true},  {"seismic 140", 140, true},  {"seismic 141", 141, true},
    {"seismic 159", 159, true},  {"seismic 160", 160, true},  {"seismic 161", 161, true},
    {"seismic 199", 199, true},  {"seismic 200", 200, true},  {"seismic 201", 201, true},
    {"non-seismic 139", 139, false}, {"non-seismic 199", 199, false},
};

void check_shear_thickness(const ShearThicknessCase& c) {
  const ProgramRun run =
      run_in_process(typed(wall(c.b, 3000, 100, "0", "300", "600").pick(dlg136::kConcrete, 3).pick(dlg136::kDiameter, 3)
                               .check(dlg136::kSeismic, c.seismic)) +
                     Script().button(dlg136::kCalculate).print(dlg::kResult2).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const bool not_met = c.seismic && c.b < 140;
  const bool reminded = c.seismic && !not_met && c.b < 200;
  EXPECT_EQ(run.transcript.find("，但墙厚不满足构造要求！") != std::string::npos, not_met) << run.transcript;
  EXPECT_EQ(run.transcript.find("，满足要求！") != std::string::npos, !not_met) << run.transcript;
  EXPECT_EQ(report.find(" 提示：墙厚bw=") != std::string::npos, reminded) << report;
  EXPECT_EQ(report.find("至少200mm") != std::string::npos, reminded) << report;
  EXPECT_EQ(report.find("墙厚至少160mm") != std::string::npos, reminded && c.b < 160) << report;
}
ZOQ_CASE_TESTS(WallShearThickness, LeastOf11_7_12, kShearThicknesses, check_shear_thickness);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    // Mended: the messages refuse 50 itself ("不能≤ 50mm"), which was accepted.
    {"wall 51 thick", typed(wall(51, 3000, 100, "0", "300", "600")), {}, true},
    {"wall 50 thick", typed(wall(50, 3000, 100, "0", "300", "600")), {"message: 错误！: 墙厚不能≤ 50mm ！"}, false},
    {"wall 50 long", typed(wall(200, 50, 10, "0", "300", "600")), {"message: 错误！: 墙长不能≤ 50mm ！"}, false},
    {"wall 49 thick", typed(wall(49, 3000, 100, "0", "300", "600")), {"message: 错误！: 墙厚不能≤ 50mm ！"}, false},
    {"wall 49 long", typed(wall(200, 49, 10, "0", "300", "600")), {"message: 错误！: 墙长不能≤ 50mm ！"}, false},
    {"a of zero", typed(wall(200, 3000, 0, "0", "300", "600")),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"},
     false},
    // Mended: a blank a, an a of the wall's length, n of 0 or blank and V of 0 are refused.
    {"blank a", typed(wall(200, 3000, 100, "0", "300", "600").blank(dlg136::kA)),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"},
     false},
    {"a as long as the wall", typed(wall(200, 3000, 3000, "0", "300", "600")), {"message: 错误！: h必须大于 a ！"}, false},
    {"no bars in a layer", typed(wall(200, 3000, 100, "0", "300", "600").set(dlg136::kBars, 0)),
     {"message: 错误！: 一层内水平筋根数不能是 0 ！"},
     false},
    {"blank bar count", typed(wall(200, 3000, 100, "0", "300", "600").blank(dlg136::kBars)),
     {"message: 错误！: 一层内水平筋根数不能小于 0 ！"},
     false},
    {"no shear", typed(wall(200, 3000, 100, "0", "0", "600")), {"message: 错误！: 剪力设计值V必须大于 0 ！"}, false},
    // Mended: a V that the file keeps as 0 (λ of infinity), and sizes beyond the four
    // digits of the book, are refused.
    {"shear below the file's last digit", typed(wall(200, 3000, 100, "0", "0.001", "600")),
     {"message: 错误！: 剪力设计值V必须大于 0 ！"},
     false},
    {"wall 10 m long", typed(wall(200, 10000, 100, "0", "300", "600")),
     {"message: 错误！: 输入的尺寸不能大于允许值 9999 mm！"},
     false},
    {"flange width alone", typed(wall(200, 3000, 100, "0", "300", "600").set(dlg136::kBf, 500)),
     {"message: 错误！: bf与hf应同为0或同＞0！"},
     false},
    {"flange thickness alone", typed(wall(200, 3000, 100, "0", "300", "600").set(dlg136::kHfp, 200)),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"},
     false},
    {"C20 only informs", typed(wall(200, 3000, 100, "0", "300", "600").pick(dlg136::kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"400 bars in C20", typed(wall(200, 3000, 100, "0", "300", "600").pick(dlg136::kConcrete, 1).pick(dlg136::kSteel, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"axial force too wide for the file", typed(wall(200, 3000, 100, "-1234567", "300", "600")),
     {"message: 错误！: 输入的数据太大，输入数据文件不能保存！"},
     false},
    {"axial force the file writes as 0", typed(wall(200, 3000, 100, "0.004", "300", "600")),
     {"message: 错误！: 轴力设计值应为 0 或其绝对值不小于 0.01 kN！"},
     false},
    {"spacing of 300 mm", typed(wall(200, 3000, 100, "0", "300", "600").pick(dlg136::kSpacing, 5)), {}, true},
    // Mended: the list's 1000 mm was refused; it is checked as the bars of a metre.
    {"spacing of 1000 mm", typed(wall(200, 3000, 100, "0", "300", "600").pick(dlg136::kSpacing, 6)), {}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg136::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(WallShear, kInputCases, check_read_back);

TEST(WallShearInput, AFlangePairRefusalWithdrawsTheResults) {
  ProgramRun run = run_program(typed(wall(200, 3000, 100, "0", "300", "600").set(dlg136::kBf, 500)) +
                               Script().button(dlg136::kCalculate).print(dlg::kResult).str());
  EXPECT_NE(run.transcript.find("1025: 输入数据有误"), std::string::npos) << run.transcript;
}

// ------------------------------------------------------------------ fill mode

TEST(WallShearDialog, DefaultsWithoutAFileAndFromTheFile) {
  ProgramRun first = run_program(Script()
                                     .menu(40246)
                                     .print(dlg136::kA)
                                     .print(dlg136::kBars)
                                     .print(dlg136::kB)
                                     .print(dlg136::kH)
                                     .print(dlg136::kConcrete)
                                     .print(dlg136::kDiameter)
                                     .print(dlg136::kSpacing)
                                     .print(dlg136::kSeismic)
                                     .raw("print draw 1003")
                                     .print(dlg::kPreview)
                                     .print(dlg136::kM));
  EXPECT_NE(first.transcript.find("1042: 100\n> print 1057\n1057: 2\n> print 1059\n1059: 200\n> print 1086\n1086: 3000\n"
                                  "> print 1035\n1035: C25\n> print 1037\n1037:   6\n> print 1039\n1039:  200\n"
                                  "> print 1060\n1060: 0\n> print draw 1003\ndraw 1003: 3 items"),
            std::string::npos)
      << first.transcript;
  // The preview and the moment field are theirs alone: no label shares their ids.
  EXPECT_NE(first.transcript.find("> print 1003\n1003: \n> print 1007\n1007: 0.00\n"), std::string::npos)
      << first.transcript;

  ProgramRun second = run_with_files(
      Script().menu(40246).print(dlg136::kDiameter).print(dlg136::kSeismic).print(dlg136::kN).raw("print draw 1003"),
      {{kFiles.input, "    100,    200,   3000,    600,    200,      0,      0,     30,    300,      7\r\n"
                      " 200,   1,   4,  1.4, -500.00,  300.00,  600.00\r\n"
                      " 这是ZOQ-WLB屏幕交互输入形成的输入数据文件\r\n IA,IB,IH,IBF,IHF,IBB,IHB,ICS,ISS,IDG\r\n"
                      " JS,KDZ,MZS,SCV,ZL,V,M\r\n"}});
  EXPECT_NE(second.transcript.find("1037: 6.5\n> print 1060\n1060: 1\n> print 1015\n1015: -500.00\n"
                                   "> print draw 1003\ndraw 1003: 3 items"),
            std::string::npos)
      << second.transcript;
}

// ------------------------------------------------------------------ the calculation alone

class WallShearCalculation : public CalculationFixture {};

TEST_F(WallShearCalculation, AShearFactorBelowOneIsRaisedInTheCallersVariable) {
  WvcVars v;
  v.IA = 100;
  v.IB = 200;
  v.IH = 3000;
  v.ICS = 30;
  v.ISS = 300;
  v.IDG = 8;
  v.JS = 200;
  v.KDZ = 1;
  v.MZS = 2;
  v.SCV = 0.8f;
  v.V = 300;
  v.M = 600;
  ZOQWVC(v);
  EXPECT_FLOAT_EQ(v.SCV, 1.0f);
  bool shown = false;
  for (const std::string& line : book()) shown = shown || line.find("强剪系数=1.0") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zoq::test::wallshear_test
