// Module 208 from the menu item to its files, as a user goes: dialog 140, the calculate
// button, the result lines, the brief report, the book and the input data file, each
// compared with its golden file.
#include "columns/symmetric.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "columns/uniaxial_dialog.h"
#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::symmetric_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"对称筋单偏压(拉).OUT", "zoq0208.tex", "zoq-0208.TXT"};

// The values typed into dialog 140. List positions: concrete C30 3, C35 4; steel 335 1,
// 400 2, 500 3, 600 4.
struct Input {
  int b, h, a, lc, l0;
  int concrete, steel;
  const char *n, *m2, *m1;
  bool seismic;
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
      .check(dlg140::kSeismic, in.seismic);
}

struct Case {
  const char* name;  // also the folder of the golden files
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    // Bars of both faces past 3 % checked by the net area out of the plane (GB 50010 6.2.15,
    // its note), worked by hand: 500 × 500, C60 (fc 27.5), bars of 400, l0 6000 (φ 0.95):
    // N/(0.9φ) = 9529941.5 N, (9529941.5 − 6875000)/360 = 7374.8 mm², 2.95 %; the design in
    // the plane gives As = A's = 3870.4 mm², 7740.8 in all, 3.10 %, which carry 0.855 × (27.5 ×
    // 242259.2 + 360 × 7740.8) = 8078.74 kN < 8148.1 with A − A's; bars carry it from
    // 2654941.5/332.5 = 7984.8 mm² on: 3992.4 a face.
    {"208-bars-past-3pct", {500, 500, 40, 6000, 6000, 9, 2, "8148.1", "69.26", "69.26", false},
     {"=    8078.74kN＜N=    8148.10kN", " 为满足垂直弯矩作用平面的稳定,As应增加至   7984.8mm^2",
      "1028: As=A\"s=3992.4mm^2≥ρmin=      500.0mm^2"}},
    {"208-large", {400, 600, 40, 6000, 6000, 3, 2, "1000", "400", "300", false},
     {"1025: ea=20.0mm;ei= 427.9mm;ηns=    1.103;Cm=  0.925", "1026: x=174.8mm;ξ=0.312≤ξb=0.518,属于大偏心受压",
      "1028: As=A\"s=1150.4mm^2≥ρmin=      480.0mm^2"}},
    // The least ratio of all bars of Table 8.5.1 at C60 (GB 50010 8.5.1), worked by hand:
    // x = 1E6 / (0.98 × 27.5 × 400) = 92.8 mm, e = 100 + 20 + 300 − 40 = 380 mm, As = (1E6
    // × 380 − 1E6 × (560 − 46.4)) / (360 × 520) = −713.8 mm²; 0.2 % of a face is 480.0 mm²,
    // 0.55 % + 0.10 % of all bars 0.65 % × 240000 / 2 = 780.0 mm² a face (was 480.0).
    {"208-least-total-c60", {400, 600, 40, 3000, 3000, 9, 2, "1000", "100", "0", false},
     {" 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.65%", "取ρmin×A/2=    780.0mm^2"}},
    {"208-small", {400, 600, 40, 6000, 6000, 3, 2, "2500", "300", "200", false},
     {"1026: ξ=N/(α1×Fc×b×h0)=0.780＞ξb=0.518,属于小偏心受压", " ξ=           0.688",
      "1028: As=A\"s=1161.7mm^2≥ρmin=      480.0mm^2"}},
    {"208-tension", {400, 600, 40, 6000, 6000, 3, 2, "-500", "200", "0", false},
     {"1025: 柱受拉 e0=400.0mm; e\"= 660.0mm", "1028: As=A\"s=1762.8mm^2≥ρmin=      480.0mm^2"}},
    {"208-tension-at-the-bars", {400, 600, 40, 6000, 6000, 3, 2, "-500", "130", "0", false},
     {"1025: 柱受拉 e0=260.0mm; e\"= 520.0mm", "1028: As=A\"s=1388.9mm^2"}},
    // Worked by hand: C30, bars of 335 (fy 300), N −100, M 10: e0 100, e' = 360, As = A's =
    // 100000 × 360 / (300 × 520) = 230.8 mm²; each face at least max(0.2 %, 45 × 1.43 / 300 =
    // 0.2145 %) of 240000 = 514.8 mm² (Table 8.5.1, 偏心受拉构件一侧的受拉钢筋), which the lines
    // named 0.2 % of b h (0.002 b h is 480.0).
    {"208-tension-minimum", {400, 600, 40, 6000, 6000, 3, 1, "-100", "10", "0", false},
     {" 每侧纵筋最小配筋限值, 0.002b×h=  480.0 mm^2; 0.45Ft×b×h/Fy=  514.8 mm^2",
      "1028: As=A\"s=230.8mm^2取As=A\"s=0.45Ft×bh/Fy=  514.8mm^2"}},
    // n = 514800 / (14.3 × 240000) = 0.15 exactly: γRE 0.80 (GB 50010 Table 11.1.6, 不小于0.15),
    // worked by hand: ξ = 0.80 × 514800 / (14.3 × 400 × 560) = 0.129, x = 72.0 < 2a; e' = 408.50 −
    // 300 + 40 = 148.50, As = 0.80 × 514800 × 148.50 / (360 × 520) = 326.7 mm² (0.75 gave 306.3).
    {"208-seismic-ratio-at-15-percent", {400, 600, 40, 6000, 6000, 3, 2, "514.8", "200", "100", true},
     {"1026: x=72.0mm;ξ=0.129≤ξb=0.518,属于大偏心受压", " As=(γRE×N×e)/[Fy(h0-a\"s)]=   326.7mm^2"}},
    {"208-seismic-large", {400, 600, 40, 6000, 6000, 3, 2, "1000", "400", "300", true},
     {"1026: x=139.9mm;ξ=0.250≤ξb=0.518,属于大偏心受压", "1028: As=A\"s=845.6mm^2≥ρmin=      480.0mm^2"}},
    {"208-seismic-small", {400, 600, 40, 6000, 6000, 3, 2, "2500", "300", "200", true},
     {"1026: ξ=γRE×N/(α1×Fc×b×h0)=0.624＞ξb=0.518,属小偏心受压", " ξ=           0.614",
      "1028: As=A\"s=311.4mm^2取ρmin×A/2=    660.0mm^2"}},
    // Worked by hand (GB 50010 11.4.16, Table 11.4.16 and its notes): n = 6178000 / (14.3 ×
    // 600 × 600) = 1.2001 > 1.05, the ceiling at every grade after every note's increase:
    // the design stops (it gave As = A's = 2578.5 mm² without a word).
    {"208-seismic-axial-ratio-above-the-ceiling", {600, 600, 40, 6000, 6000, 3, 2, "6178", "400", "300", true},
     {"1025: 轴压比n=1.200大于规范11.4.16条的上限1.05,不满足,不能设计！",
      " 轴压比n=1.200>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!应加大截面或提高混凝土等级"}},
    {"208-seismic-tension", {400, 600, 40, 6000, 6000, 3, 2, "-500", "200", "0", true},
     {"1026: A\"s=As=γRE×N×e\"/(Fy×(h0-a))", "1028: As=A\"s=1498.4mm^2"}},
    {"208-ea-below-20", {400, 500, 40, 6000, 6000, 3, 2, "1000", "300", "200", false},
     {"1025: ea=20.0mm;ei= 333.0mm;ηns=    1.159;Cm=  0.900", "1028: As=A\"s=1127.0mm^2"}},
    {"208-zeta-exactly-one", {400, 600, 40, 6000, 6000, 3, 2, "1716", "400", "300", false},
     {" ζc=    1.000; M2/N=  233.1 mm", "1028: As=A\"s=1139.6mm^2"}},
    {"208-cm-exactly-seven-tenths", {400, 600, 40, 6000, 6000, 3, 2, "1000", "300", "0", false},
     {"1025: ea=20.0mm;ei= 320.0mm;ηns=    1.135;Cm=  0.700", "1028: As=A\"s=573.8mm^2"}},
    {"208-ratio-nine-tenths", {400, 600, 40, 3000, 3000, 3, 2, "1000", "500", "450", false},
     {"1025: ea=20.0mm; ei= 520.0mm; 不考虑二阶效应", "1028: As=A\"s=1642.2mm^2"}},
    {"208-slenderness-at-the-limit", {400, 1000, 40, 8092, 8092, 3, 2, "1000", "200", "100", false},
     {" 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=      800.0mm^2",
      "1028: As=A\"s=-541.2mm^2取ρmin×A/2=   1100.0mm^2"}},
    {"208-slenderness-100", {400, 1000, 40, 28900, 28900, 3, 2, "1000", "200", "100", false},
     {"1025: ea=33.3mm;ei= 652.7mm;ηns=    3.643;Cm=  0.850"}},
    {"208-slenderness-above-100", {400, 1000, 40, 28901, 28901, 3, 2, "1000", "200", "100", false},
     {"1025: lc/i>100.0, 应按细长柱计算，这里以下计算不正确！", "1026: ηns=3.64;x=  174.8mm;ξ=0.182≤ξb=0.518为大偏心受压"}},
    // Worked by hand: 300 x 300, lc = l0 = 9 m: lc/i = 9000 / 86.7 = 103.8 > 100; the axial
    // check at l0/b 30 (φ 0.52) asks (3E6 / (0.9 × 0.52) − 14.3 × 90000) / 360 = 14231.3 mm²,
    // 15.81 % > 5 %: the stop's ratio takes the first line, where the warning stood, and the
    // warning goes to the third, which the stop left blank.
    {"208-slender-5pct-stop", {300, 300, 40, 9000, 9000, 3, 2, "3000", "100", "0", false},
     {"1025: 配筋率=15.81% 大于 5%, 截面太小，请增大后再算", "1026: 截面尺寸偏小，承载力不够 !",
      "1028: lc/i>100.0, 应按细长柱计算，这里以下计算不正确！"}},
    {"208-x-exactly-2a", {400, 600, 40, 3000, 3000, 3, 2, "457.6", "300", "0", false},
     {"1026: x=80.0mm;ξ=0.143≤ξb=0.518,属于大偏心受压", "1028: As=A\"s=1015.9mm^2"}},
    {"208-axial-shortfall", {300, 600, 40, 3000, 9000, 3, 2, "2000", "100", "0", false},
     {" 为满足垂直弯矩作用平面的稳定,As应增加至   4720.8mm^2", " 取As=A\"s=   2360.4mm^2",
      "1028: As=A\"s=2360.4mm^2≥ρmin=      360.0mm^2"}},
    {"208-axial-3-to-5-percent", {300, 600, 40, 3000, 9000, 3, 2, "2500", "100", "0", false},
     {" 配筋率= 4.27% 大于 3%, 截面积扣除钢筋面积再算", "1028: As=A\"s=4003.3mm^2"}},
    {"208-axial-5-percent-stop", {300, 600, 40, 3000, 9000, 3, 2, "3000", "100", "0", false},
     {"1026: 截面尺寸偏小，承载力不够 !", " 配筋率= 5.92% 大于 5%, 截面太小，请增大后再算"}},
    // Worked by hand: M2 1500, e 780, ξ by 6.2.17-8 = 1755557 / (12012431 + 2402400) + 0.518
    // = 0.640; As = A's = [2.34E9 − 4290 × 560² × 0.640 × 0.680] / (360 × 520) = 9372.9 mm²,
    // 10.41 % of 180000 on both faces; the axial check asks 5.92 %: the stop names 10.41 %.
    {"208-axial-stop-design-heavier", {300, 600, 40, 3000, 9000, 3, 2, "3000", "1500", "0", false},
     {" 配筋率=10.41% 大于 5%, 截面太小，请增大后再算"}},
    {"208-steel-500", {400, 600, 40, 6000, 16000, 3, 3, "1200", "500", "300", false},
     {" N/(0.9φ)=  4166666.5N, As=      1836.7mm^2", "1028: As=A\"s=1281.5mm^2"}},
    {"208-steel-600", {400, 600, 40, 6000, 6000, 4, 4, "1000", "400", "300", false},
     {" Fy=F\"y= 520 N/mm^2", "1028: As=A\"s=750.0mm^2"}},
    {"208-b-above-h", {600, 400, 40, 6000, 6000, 3, 2, "1000", "200", "100", false},
     {" Lo/b=  15.00; φ= 0.8950", "1028: As=A\"s=837.0mm^2"}},
    // Worked by hand (GB 50010 6.2.3, 6.2.4, 6.2.17, 9.3.1), the column of the issue: 350 ×
    // 450, a 40, C75 (fc 33.8, α1 0.95, β1 0.75), bars of 500 (fy 435, ξb 0.438), lc = l0 =
    // 3 m, N 5567.2, M2 2324.9, M1 0: n = 1.046 > 0.9, Cm ηns = 0.7 × 1.0153 → 1.0, ei =
    // 437.61, ξ = 5567200 / (0.95 × 33.8 × 350 × 410) = 1.208 > ξb; e = 622.61, T = 22973972,
    // ξ = 0.5665, As = (5567200 × 622.61 − 0.95 × 33.8 × 350 × 410² × 0.5665 × (1 − 0.2833)) /
    // (435 × 370) = 16769.7 mm² a face; φ(8.57) = 0.9943, the axial check 2244.6 ≤ 2 As.
    // 2 × 16769.7 / 157500 = 21.29 % above 5 %: the bars stand and the lines say so.
    {"208-ratio-above-5pct", {350, 450, 40, 3000, 3000, 12, 3, "5567.2", "2324.9", "0", false},
     {" As=A\"s=    16769.7 mm^2≥ρmin=      315.0 mm^2", " ρ=21.29%,超过5%表明截面太小，承载力不足！",
      "1028: ρ=21.29%,超过5%表明截面太小，承载力不足！"}},
};

class SymmetricTest : public testing::TestWithParam<Case> {};

TEST_P(SymmetricTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40106).str() + typed(c.in) +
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

ZOQ_BOOK_CASES(Symmetric, "columns", kCases);

INSTANTIATE_TEST_SUITE_P(Columns, SymmetricTest, testing::ValuesIn(kCases), CaseName());

TEST(SymmetricDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40106\nprint title\nprint size\nprint state 1021\nprint 1056\nprint draw 1003\n" +
      typed({400, 600, 40, 6000, 6000, 3, 2, "1000", "400", "300", false}) +
      "button 1\nprint draw 1003\nbutton 1124\nprint size\nbutton 2\nmenu 40107\nprint window\nclose child\n");
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-208对称配筋矩形截面柱单向偏心受压（拉）设计\n> print size\nsize: 170\n"
                                  "> print state 1021\nstate 1021: 3\n> print 1056\n1056: \n"
                                  "> print draw 1003\ndraw 1003: 9 items\n"))
      << run.transcript;
  // The calculate button redraws the section with the bars of its first arrangement.
  EXPECT_TRUE(has(run.transcript, "> button 1\n> print draw 1003\ndraw 1003: ")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> button 1\n> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 340\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：对称筋单偏压(拉).out\n")) << run.transcript;
}

// GB 50010 Table 11.1.6: γRE of a column in compression is 0.75 where the axial ratio is
// below 0.15 (小于0.15) and 0.80 from 0.15 on (不小于0.15). 400 × 600 of C30: n = 0.15 at N
// = 0.15 × 14.3 × 240000 = 514.8 kN, exactly in float; 514.7 and 514.9 lie either side.
struct SeismicCase {
  const char* name;  // N as typed, kN
  float kn;
};
void PrintTo(const SeismicCase& c, std::ostream* os) { *os << c.name; }
const SeismicCase kSeismicCases[] = {{"514.7", 514.7f}, {"514.8", 514.8f}, {"514.9", 514.9f}};

void check_seismic(const SeismicCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40106).str() +
                                        typed({400, 600, 40, 6000, 6000, 3, 2, c.name, "200", "100", true}) +
                                        Script().button(dlg140::kCalculate).print(dlg140::kResult3).str());
  std::string book;
  for (const std::string& l : read_lines(run.file(kFiles.book))) book += l + "\n";
  const bool below = 1000.0f * c.kn / (14.3f * 400.0f * 600.0f) < 0.15f;
  EXPECT_TRUE(has(book, below ? R"(轴压比小于0.15,\ 取$\gamma_{RE}=0.75$\\[9pt])"
                              : R"(轴压比不小于0.15,\ 取$\gamma_{RE}=0.80$\\[9pt])"))
      << book;
}
ZOQ_CASE_TESTS(SymmetricSeismicFactor, BelowAndFromFifteenHundredths, kSeismicCases, check_seismic);

TEST(SymmetricInput, RefusesNoForceAndNoMoment) {
  ProgramRun run = run_program("menu 40106\nset 1057 3000\nset 1059 3000\nbutton 1\nprint 1025\n");
  expect_read_back(run, {"message: 错误！: 轴力不能是 0 ！", "message: 错误！: 弯矩M2不能小于 0.01 kN·m！"}, false,
                   kFiles.input);
}

// Bad values in every field of dialog 140, from the large-eccentricity case of 208.
const HostileModule kSymmetricHostile[] = {
    // N (compression positive) and M1 are signed.
    {208, typed({400, 600, 40, 6000, 6000, 3, 2, "1000", "400", "300", false}), {}, {}, {1015, 1019}},
};
ZOQ_HOSTILE_INPUT(Symmetric, kSymmetricHostile);

}  // namespace
}  // namespace zoq::test::symmetric_test
