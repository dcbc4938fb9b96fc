// Module 211 from the menu item to its files, as a user goes: dialog 101, the calculate
// button, the result lines, the brief report, the book and the input data file, each
// compared with its golden file; the dialog routine for both of its modules.
#include "columns/isection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "columns/isection_simplebiaxial_dialog.h"
#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::isection_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"工形柱单偏压(拉).OUT", "zoq0211.tex", "zoq-0211.TXT"};

// The values typed into dialog 101. List positions: concrete C30 3; steel 335 1, 400 2,
// 500 3, 600 4.
struct Input {
  int a, b, bf, h;
  const char *hf, *lc;
  int concrete, steel;
  const char *n, *m2, *m1;
  bool seismic;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg101::kA, in.a)
      .set(dlg101::kB, in.b)
      .set(dlg101::kBf, in.bf)
      .set(dlg101::kH, in.h)
      .set(dlg101::kHf, in.hf)
      .set(dlg101::kLc, in.lc)
      .pick(dlg101::kConcrete, in.concrete)
      .pick(dlg101::kSteel, in.steel)
      .set(dlg101::kN, in.n)
      .set(dlg101::kM2, in.m2)
      .set(dlg101::kM1, in.m1)
      .check(dlg101::kSeismic, in.seismic);
}

struct Case {
  const char* name;  // also the folder of the golden files
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    // The check out of the plane (GB 50010 6.2.17 with 6.2.15), worked by hand: b 200, b'f =
    // bf 300, h'f = hf 150, h 700, a 50, C80 (fc 35.9), bars of 400, lc 4.2 m about both axes:
    // A = 170000 mm², about the web I = (2 × 150 × 300³ + 400 × 200³)/12 = 941.7 × 10⁶ mm⁴, i =
    // 74.43 mm, lc/i = 56.43, φ = 0.87 − 1.43 × 0.06/7 = 0.8577; N/(0.9φ) = 5492700/0.77195 =
    // 7115321 N, (7115321 − 6103000)/360 = 2812.0 mm² against 2 × 474.0 in the plane: each
    // flange 1406.0 mm².
    {"211-out-of-plane", {50, 200, 300, 700, "150", "4.2", 13, 2, "5492.7", "38.4", "-19.2", false},
     {" Lc/ix=  56.43; φ= 0.8577", " 为满足垂直弯矩作用平面的稳定,As应增加至   2812.0mm^2",
      "1028: As=A\"s=1406.0mm^2≥0.002b×h=340.0mm^2"}},
    {"211-worked", {40, 100, 400, 600, "100", "6", 3, 2, "1000", "300", "300", false},
     {"1025: ea=20.0mm;ei=354.6mm;ηns=1.115,Cm=1.000", "1026: x=399.3mm;ξ=0.713＞ξb=0.518,属于小偏心受压",
      "1028: As=A\"s=1118.7mm^2≥0.002b×h=240.0mm^2", " ea=  20.0mm;ei=e0+ea= 334.6+  20.0= 354.6mm;ηns=    1.115,Cm=  1.000"}},
    {"211-no-second-order", {40, 200, 500, 800, "120", "3", 3, 2, "1000", "400", "200", false},
     {"1025: ea=26.7mm; ei=426.7mm; 不考虑二阶效应"}},
    {"211-flange-large", {40, 100, 400, 600, "150", "3", 3, 2, "600", "300", "150", false},
     {"1026: x=104.9mm;ξ=0.187≤ξb=0.518,属于大偏心受压"}},
    {"211-flange-below-2a", {40, 100, 400, 600, "150", "3", 3, 2, "300", "300", "150", false},
     {" A\"s=As=Ne\"/[Fy(h0-a\"s)]="}},
    {"211-flange-then-small", {40, 100, 600, 400, "190", "3", 3, 2, "1613", "100", "50", false},
     {"1026: x=188.0mm;ξ=0.522＞ξb=0.518,属于小偏心受压"}},
    {"211-web-large", {40, 100, 400, 600, "100", "3", 3, 2, "700", "300", "150", false},
     {"1026: x=189.5mm;ξ=0.338≤ξb=0.518,属于大偏心受压"}},
    // Out of the plane lc/i = 22000/95.74 = 229.8, beyond Table 6.2.15: φ 0.19 with its line;
    // (1000000/0.171 − 14.3 × 120000)/360 = 11477.6 mm², 9.56 %, by the net area
    // 4131953.5/345.7 = 11952.4 mm², 9.96 %: not even 5 % carries N.
    {"211-slender", {40, 100, 400, 600, "100", "22", 3, 2, "1000", "300", "300", false},
     {"1025: lc/i>100, 应按细长柱计算，这里以下计算不正确！", "1026: 配筋率=9.96%大于5%, 截面太小，请增大后再算",
      " 砼轴心受压构件长细比=  229.8 >174 超出规范,取=174计算"}},
    // γRE on N and M together (GB 50010 11.1.6), worked by hand: the second order of
    // the worked case stands (ηns 1.115, ei 354.6); γRE N = 800 kN gives x = (800000 −
    // 14.3 × 300 × 100)/(14.3 × 100) = 259.4 in the web, ξ 0.463 ≤ ξb: As = [800000 ×
    // 614.7 − 14.3(300 × 100 × 510 + 100 × 259.4 × 430.3)]/(360 × 520) = 605.2 mm².
    // γRE on the moments alone made it a small eccentricity of 779.3 mm².
    {"211-seismic", {40, 100, 400, 600, "100", "6", 3, 2, "1000", "300", "300", true},
     {" 抗震设计, n≥0.15, γRE=0.80", " N=     800.00kN, Mx2=     240.00, Mx1=     240.00kN·m",
      "1025: ea=20.0mm;ei=354.6mm;ηns=1.115,Cm=1.000", "1026: x=259.4mm;ξ=0.463≤ξb=0.518,属于大偏心受压",
      "1028: As=A\"s=605.2mm^2≥0.002b×h=240.0mm^2"}},
    {"211-tension", {40, 100, 400, 600, "100", "6", 3, 2, "-500", "100", "50", false},
     {"1025: 柱受拉 e0=200.0mm; e\"=460.0mm", "1026: A\"s=As=N×e\"/(Fy×(h0-a))"}},
    {"211-tension-seismic", {40, 100, 400, 600, "100", "6", 3, 2, "-500", "100", "50", true},
     {"1025: 受拉，暂不能进行抗震设计"}},
    {"211-below-minimum", {40, 100, 400, 600, "150", "3", 3, 2, "600", "10", "5", false},
     {"取0.002b×h="}},
    // Table 8.5.1 with bars of 500 (GB 50010 8.5.1), worked by hand: A = 100 × 600 + 2 × (400
    // − 100) × 150 = 150000 mm²; 0.2 % of a face 300.0 mm², 0.50 % of all bars 375.0 mm² a
    // face (was 300.0).
    {"211-least-total-500", {40, 100, 400, 600, "150", "3", 3, 3, "600", "10", "5", false},
     {" 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.50%", "取ρmin×A/2=    375.0mm^2"}},
    // A tie at C40 with bars of 335 (GB 50010 8.5.1), worked by hand: e0 = 50 mm, e' = 300 −
    // 40 + 50 = 310 mm, As = 100000 × 310 / (300 × 520) = 198.7 mm²; A = 120000 mm², 0.2 %
    // 240.0 mm², 0.45 × 1.71 / 300 = 0.2565 %, 307.8 mm² a face (was 240.0).
    {"211-tension-045ft", {40, 100, 400, 600, "100", "6", 5, 1, "-100", "5", "0", false},
     {"1028: As=A\"s=198.7mm^2取0.45Ft×A/Fy=307.8mm^2"}},
    {"211-steel-500", {40, 100, 400, 600, "100", "6", 3, 3, "1000", "300", "300", false},
     {" C30 两方向上下支撑点间距离=    6000. mm; Fy=435.N/mm^2"}},
};

class ISectionTest : public testing::TestWithParam<Case> {};

TEST_P(ISectionTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40129).str() + typed(c.in) +
                               Script()
                                   .button(dlg101::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .print(dlg101::kResult3)
                                   .print(dlg101::kReport)
                                   .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_BOOK_CASES(ISection, "columns", kCases);

INSTANTIATE_TEST_SUITE_P(Columns, ISectionTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ read-back of 211

// The default dialog of 211: b 400, b'f 200, h 600, lc 10.00, a 40, C25, 400, forces 0.
const char* const kLoads = "set 1059 400\nset 1086 100\nset 1065 100\nset 1015 1000\nset 1017 300\n";

const ReadBackCase kInputCases[] = {
    {"the defaults", "", {"message: 错误！: 弯矩M2不能小于 0.01 kN·m！", "message: 错误！: 翼缘宽度不得小于腹板宽度！",
                          "message: 错误！: 翼缘宽度不得小于腹板宽度！"}, false},
    {"loads given", "", {}, true},
    {"M2 below 0.01", "set 1017 0.004\n", {"message: 错误！: 弯矩M2不能小于 0.01 kN·m！"}, false},
    // "不得大于截面高度的一半": half the height itself is accepted (a rectangle b'f × h).
    {"h'f of half h", "set 1065 300\n", {}, true},
    {"h'f just above half h", "set 1065 300.1\n",
     {"message: 错误！: 翼缘厚度不得大于截面高度的一半！", "message: 错误！: 翼缘厚度不得大于截面高度的一半！"}, false},
    {"h'f just below half h", "set 1065 299.9\n", {}, true},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a of half h", "set 1042 300\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于h/2 ！"}, false},
    // Half of an odd h is 300.5 mm: 300 lies below it, 301 above.
    {"a below half an odd h", "set 1089 601\nset 1042 300\n", {}, true},
    {"a above half an odd h", "set 1089 601\nset 1042 301\n",
     {"message: 错误！: 钢筋中心至混凝土近边距离不能大于等于h/2 ！"}, false},
    {"blank lc", "set 1007\n", {"message: 错误！: 柱高度不能是 0 ！"}, false},
    {"M1 above M2", "set 1019 300.01\n", {"message: 错误！: M2不是截面最大弯矩！"}, false},
    {"250 × 950", "set 1086 250\nset 1089 950\n", {"message: 警告！: B=250mm,H>900mm的柱暂不能配筋！"}, false},
    {"200 × 950", "set 1086 200\nset 1089 950\n", {}, true},
    // GB 50010 4.1.2: C20 takes bars below 400 MPa, bars of 400 MPa and above C25 and above.
    {"C20 with 335 informs", "pick 1035 1\npick 1036 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with 400 blocks", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C25 with 500 passes", "pick 1035 2\npick 1036 3\n", {}, true},
    {"b above h informs", "set 1086 650\nset 1059 700\nset 1089 600\n", {"message: 错误！: H 不得小于 B！"}, true},
    {"N too wide for the file", "set 1015 1000000000\n", {"message: 错误！: 输入的轴力超出允许范围！"}, false},
    // Mended: N = 0 divided M by it, a blank N (-999) and a blank h'f were calculated,
    // sizes of five digits printed as asterisks.
    {"N of 0", "set 1015 0\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"blank N", "set 1015\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"blank h'f", "set 1065\n", {"message: 错误！: 输入的 hf 不能小于 0 ！"}, false},
    {"b'f of five digits", "set 1059 10000\n", {"message: 错误！: 输入的 bf 不能大于允许值 9999 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const std::string loads = std::string(c.name) == "the defaults" ? "" : kLoads;
  ProgramRun run = run_program(std::string("menu 40129\n") + loads + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(ISection, kInputCases, check_read_back);

TEST(ISectionDialog, DefaultsThenTheInputDataFile) {
  ProgramRun run = run_program(
      "menu 40129\nprint size\nprint 1086\nprint 1089\nprint 1059\nprint 1007\nprint 1042\nprint 1035\nprint 1036\n"
      "print 1032\nprint 1016\nprint state 1037\nprint state 1040\nprint state 1021\nprint draw 1003\n" +
      std::string(kLoads) + "button 1\nbutton 2\nmenu 40129\nprint 1059\nprint 1065\nprint 1007\nprint 1017\n");
  EXPECT_TRUE(has(run.transcript, "size: 164\n> print 1086\n1086: 400\n> print 1089\n1089: 600\n> print 1059\n1059: 200\n"
                                  "> print 1007\n1007: 10.00\n> print 1042\n1042: 40\n> print 1035\n1035: C25\n"
                                  "> print 1036\n1036: 400\n> print 1032\n1032: a=a\"/mm\n> print 1016\n1016:   M2\n"
                                  "> print state 1037\nstate 1037: 3\n> print state 1040\nstate 1040: 3\n"
                                  "> print state 1021\nstate 1021: 3\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1059\n1059: 400\n> print 1065\n1065: 100.0\n> print 1007\n1007: 10.00\n"
                                  "> print 1017\n1017: 300.00\n"))
      << run.transcript;
}

TEST(ISectionDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40129).str() +
                               typed({40, 100, 400, 600, "100", "6", 3, 2, "1000", "300", "300", false}) +
                               "button 1\nprint draw 1003\nbutton 1124\nprint size\nbutton 2\nmenu 40130\n"
                               "print window\nclose child\n");
  EXPECT_FALSE(has(run.transcript, "> button 1\n> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 330\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：工形柱单偏压(拉).out\n")) << run.transcript;
}

// ------------------------------------------------------------------ the routine for both modules

class Dialog101Test : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    kit().add_dialog_resource(dialog101());
    WDialogLoad(101);
  }
  std::vector<std::string> boxes_since(std::size_t mark) {
    std::vector<std::string> texts;
    const auto& log = kit().message_log();
    for (std::size_t k = mark; k < log.size(); ++k) texts.push_back(log[k].second);
    return texts;
  }
  std::string file(int module) { return read_bytes(*host_path("D:\\ZOQPROJ\\zoq-0" + std::to_string(module) + ".TXT")); }
  // The dialog routine in the mode given, with this fixture's folder, bank and count.
  void dialog(DialogMode mode, int module) {
    DialogContext c{mode, 11, path_, module, ierr_, &bank_};
    BGPDLGR(c, v_);
  }

  RecordStore bank_;
  WorkingPath path_{"D:\\ZOQPROJ\\"};
  BgpVars v_;
  int ierr_ = 0;
};

TEST_F(Dialog101Test, Module213DefaultsAndTheMomentCheck) {
  dialog(DialogMode::Fill, 213);
  int ratio = 0, corner = 0;
  WDialogGetMenu(dlg101::kRatio, ratio);
  WDialogGetMenu(dlg101::kCorner, corner);
  EXPECT_EQ(ratio, 1);
  EXPECT_EQ(corner, 1);
  WDialogPutReal(dlg101::kN, 1000.0);
  WDialogPutReal(dlg101::kM2, 100.0);
  dialog(DialogMode::ReadBack, 213);
  ASSERT_EQ(ierr_, 0);
  const std::string saved = file(213);
  EXPECT_EQ(saved.substr(0, saved.find('\r')), "    40,   400,   600,    25,   400, 0,   0,  10.0000,   0.0000");
  // Neither moment: the routine's checks end after its first box; the file keeps the
  // moments as they were and the other values typed (a b of 300).
  WDialogPutReal(dlg101::kM2, 0.0);
  const std::size_t mark = kit().message_log().size();
  WDialogPutInteger(dlg101::kB, 300);
  dialog(DialogMode::ReadBack, 213);
  EXPECT_EQ(ierr_, 1);
  EXPECT_EQ(boxes_since(mark), (std::vector<std::string>{"Mx2 和 My2 不能同时为 0！"}));
  std::string typed = saved;
  typed.replace(typed.find("   400,   600"), 13, "   300,   600");
  EXPECT_EQ(file(213), typed);
}

TEST_F(Dialog101Test, Module213Refusals) {
  struct Case {
    const char* name;
    int b, h;
    double n;
    std::vector<std::string> boxes;
  } cases[] = {
      {"N of 0", 400, 600, 0.0, {"双向偏心受压矩形柱（简捷法）不能用于受拉柱计算！"}},
      {"a circle", 0, 600, 1000, {"柱双偏压(简捷法)不适用于圆截面柱！"}},
      {"200 × 950", 200, 950, 1000, {"b=200mm,h>900mm的柱暂不能配筋！"}},
      {"250 × 950", 250, 950, 1000, {"B=250mm,H>900mm的柱暂不能配筋！"}},
      {"300 × 1250", 300, 1250, 1000, {"b=300mm,h>1200mm的柱暂不能配筋！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case from a first entry: no file of the case before.
    std::error_code gone;
    std::filesystem::remove(*host_path("D:\\ZOQPROJ\\zoq-0213.TXT"), gone);
    dialog(DialogMode::Fill, 213);
    WDialogPutInteger(dlg101::kB, c.b);
    WDialogPutInteger(dlg101::kH, c.h);
    WDialogPutReal(dlg101::kN, c.n);
    WDialogPutReal(dlg101::kMy2, 50.0);
    const std::size_t mark = kit().message_log().size();
    dialog(DialogMode::ReadBack, 213);
    EXPECT_EQ(ierr_, 1);
    EXPECT_EQ(boxes_since(mark), c.boxes);
  }
}

TEST_F(Dialog101Test, Module211TakesAFromTheSecondRecord) {
  ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0211.TXT"));
  unit(5) << "    40,   100,   400,   600,  100.0,    30,   400,     0,   6.0000,   0.0000" << endl
          << "     1000.00,      300.00,      300.00,       55.70,       55.70" << endl;
  unit(5).close();
  dialog(DialogMode::Fill, 211);
  EXPECT_EQ(v_.a, 55);
  int a = 0;
  WDialogGetInteger(dlg101::kA, a);
  EXPECT_EQ(a, 55);
  EXPECT_FALSE(kit().display_list(101, dlg::kPreview).empty());
  // The read-back writes a into both last values of the second record.
  dialog(DialogMode::ReadBack, 211);
  ASSERT_EQ(ierr_, 0);
  const std::string saved = file(211);
  EXPECT_TRUE(has(saved, "    55,   100,   400,   600,  100.0,    30,   400,     0,   6.0000,   0.0000\r\n"
                         "     1000.00,      300.00,      300.00,       55.00,       55.00\r\n"))
      << saved;
}

// Bad values in every field of dialog 101, from the worked case of 211.
const HostileModule kISectionHostile[] = {
    {211,
     "set 1042 40\nset 1086 100\nset 1059 400\nset 1089 600\nset 1065 100\nset 1007 6\npick 1035 3\npick 1036 2\n"
     "set 1015 1000\nset 1017 300\nset 1019 300\n",
     {},
     {},
     {1015, 1019},  // N (compression positive) and M1 are signed
     {{1007, "6.005"}}},  // lc, m, shown again in two decimals
};
ZOQ_HOSTILE_INPUT(ISection, kISectionHostile);

}  // namespace
}  // namespace zoq::test::isection_test
