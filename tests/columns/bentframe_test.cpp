// Modules 218 and 219 from the menu item to their files, as a user goes: dialog 140, the
// calculate button, the result lines, the brief report, the book and the input data
// file, each compared with its golden file; the tension stops by direct calls.
#include "columns/bentframe.h"

#include <gtest/gtest.h>

#include <ostream>

#include "columns/uniaxial_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::bentframe_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

ModuleFiles files_of(int menu) {
  if (menu == 40163) return {"矩形排架柱单偏压.OUT", "zoq0218.tex", "zoq-0218.TXT"};
  return {"工形排架柱单偏压.OUT", "zoq0219.tex", "zoq-0219.TXT"};
}

// The values typed into dialog 140. List positions: concrete C30 3; steel 335 1, 400 2,
// 500 3, 600 4. 218 has no flange and no l0 of its own.
struct Input {
  int a, b, bf, h;
  const char* hf;
  int lc, l0;
  int concrete, steel;
  const char *n, *m;
  bool seismic;
};

std::string typed(int menu, const Input& in) {
  Script s;
  s.set(dlg140::kA, in.a).set(dlg140::kB, in.b).set(dlg140::kH, in.h).set(dlg140::kLc, in.lc);
  if (menu == 40254) s.set(dlg140::kBf, in.bf).set(dlg140::kHf, in.hf).set(dlg140::kL0, in.l0);
  s.pick(dlg140::kConcrete, in.concrete)
      .pick(dlg140::kSteel, in.steel)
      .set(dlg140::kN, in.n)
      .set(dlg140::kM2, in.m)
      .check(dlg140::kSeismic, in.seismic);
  return s.str();
}

struct Case {
  const char* name;  // also the folder of the golden files
  int menu;
  Input in;
  std::vector<const char*> expect;  // worked values the transcript must show
};

const Case kCases[] = {
    // The check out of the plane (GB 50010 6.2.17 with 6.2.15) with the l0 given, worked by
    // hand: 700 × 800, C30, bars of 400, l0 24000 (l0/b 34.29, φ = 0.6 − 0.02 × 8.29 = 0.4343):
    // N/(0.9φ) = 7607600/0.39086 = 19463887 N, (19463887 − 8008000)/360 = 31821.9 mm², 5.68 %,
    // so by the net area 11455887/345.7 = 33138.4 mm², 5.92 %: not even 5 % carries N.
    {"218-out-of-plane-too-small", 40163, {40, 700, 0, 800, "0", 24000, 0, 3, 2, "7607.6", "6.09", false},
     {"1026: 配筋率=5.92%大于5%, 截面太小，请增大后再算", "1028: 截面尺寸偏小，承载力不够 !"}},
    // The same at N 4000, M 100: (4000000/0.39086 − 8008000)/360 = 6183.1 mm² against 2 ×
    // 1115.1 in the plane: 3091.6 a face.
    {"218-out-of-plane-raised", 40163, {40, 700, 0, 800, "0", 24000, 0, 3, 2, "4000", "100", false},
     {" 取As=A\"s=   3091.6mm^2", "1028: As=A\"s=3091.6mm^2≥0.002b×h=     1120.0mm^2"}},
    {"218-worked", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "1000", "400", false},
     {"1025: ea=20.0mm;ηs=    1.089", "1026: x=174.8mm;ξ=0.312≤ξb=0.518,属于大偏心受压",
      "1028: As=A\"s=1297.9mm^2≥0.002b×h=      480.0mm^2", " 计入ηs后ei= 455.6 mm"}},
    {"218-ea-below-20", 40163, {40, 400, 0, 500, "0", 6000, 0, 3, 2, "1000", "400", false}, {"1025: ea=20.0mm;ηs="}},
    {"218-zeta-exactly-one", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "1716", "400", false}, {"ζc=    1.000"}},
    {"218-small", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "2500", "300", false}, {"属于小偏心受压"}},
    {"218-x-below-2a", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "300", "100", false}, {" As=A\"s=(Ne\")/[fy(h0-as)]=("}},
    {"218-x-exactly-2a", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "457.6", "100", false}, {"1026: x=80.0mm"}},
    {"218-below-minimum", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "1000", "50", false}, {"取0.002b×h=      480.0mm^2"}},
    // Table 8.5.1 with bars of 335 (GB 50010 8.5.1), worked by hand: 0.2 % of 400 × 600 is
    // 480.0 mm² a face, 0.60 % of all bars 720.0 mm² a face (was 480.0).
    {"218-least-total-335", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 1, "1000", "50", false},
     {" 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.60%", "取ρmin×A/2=    720.0mm^2"}},
    // n = 0.15 exactly: γRE 0.80 (Table 11.1.6, 不小于0.15), worked by hand: x = 0.80 × 514800
    // / (14.3 × 400) = 72.0 mm < 2a, As = 0.80 × 514800 × 184.0 / (360 × 520) = 404.8 mm².
    {"218-seismic-ratio-at-15-percent", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "514.8", "200", true},
     {"1026: x=72.0mm;ξ=0.129≤ξb=0.518,属于大偏心受压", "(0.80×  514800.× 184.0)/[360.×( 560- 40)]=   404.8mm^2"}},
    {"218-seismic", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "1000", "400", true},
     {"1026: x=139.9mm;ξ=0.250≤ξb=0.518,属于大偏心受压"}},
    {"218-seismic-small", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 2, "2500", "300", true}, {"属于小偏心受压"}},
    {"218-steel-500", 40163, {40, 400, 0, 600, "0", 6000, 0, 3, 3, "1000", "400", false}, {" Fy= 435. N/mm^2"}},
    {"219-worked", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "1000", "400", false},
     {"1025: ea=26.7mm;ei=ηs×e0+ea= 474.2mm;ηs=    1.119", "1028: As=A\"s=722.9mm^2≥0.002b×h=      304.0mm^2",
      " Lo/ix=  64.22", " 满足垂直弯矩作用平面的承载力复核。", "1026: x=339.3mm;ξ= 0.446≤ξb= 0.518,属于大偏心受压"}},
    {"219-flange", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "500", "400", false}, {"1026: x=87.4;计入ηs后ei="}},
    {"219-flange-below-2a", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "300", "400", false},
     {" As=(Ne\")/[Fy×(h\"0-as)]=("}},
    {"219-x-at-the-flange", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "686.4", "400", false}, {"1026: x=120.0;"}},
    {"219-small", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "3000", "400", false}, {"属于小偏心受压"}},
    // n = 171600 / (14.3 × 100 × 800) = 0.15 exactly: γRE 0.80, worked by hand: x = 0.80 × 171600
    // / (14.3 × 400) = 24.0 mm, As = 0.80 × 171600 × 297.9 / (360 × 720) = 157.8 mm².
    {"219-seismic-ratio-at-15-percent", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "171.6", "100", true},
     {"1026: x=24.0;", "(0.80×  171600.×  297.9)/[360.×( 760- 40)]=   157.8mm^2"}},
    {"219-seismic", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "1000", "400", true}, {"γRE×N"}},
    {"219-seismic-small", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "3000", "400", true}, {" FM="}},
    {"219-steel-500", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 3, "1000", "400", false}, {" Fy= 435. N/mm^2"}},
    {"219-ea-below-20", 40254, {40, 100, 400, 500, "100", 8000, 6000, 3, 2, "1000", "300", false}, {"1025: ea=20.0mm;ei=ηs×e0+ea= 377.9mm;ηs=    1.193"}},
    // Table 8.5.1 with bars of 400 at C30 (GB 50010 8.5.1), worked by hand: Ac = 100 × 800 +
    // 2 × 300 × 120 = 152000 mm², 0.2 % is 304.0 mm² a face, 0.55 % of all bars 418.0 mm² a
    // face (was 304.0).
    {"219-below-minimum", 40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "500", "20", false},
     {"取0.002b×h=", " 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取0.55%", "1028: As=A\"s=-500.1mm^2取ρmin×A/2=    418.0mm^2"}},
    {"219-axial-shortfall", 40254, {40, 100, 400, 800, "120", 8000, 12000, 3, 2, "1000", "400", false},
     {" 为满足垂直弯矩作用平面的稳定,As应增加至"}},
    {"219-axial-3-to-5-percent", 40254, {40, 100, 400, 800, "120", 8000, 14000, 3, 2, "1000", "400", false},
     {"截面积扣除钢筋面积再算"}},
    // Bars of both flanges past 3 % checked by the net area out of the plane (GB 50010 6.2.15,
    // its note), worked by hand: b 200, h 800, b'f 500, h'f 150, C70 (fc 31.8), bars of 400,
    // l0 3000 (i 117.6 mm, φ 1): Ac = 250000 mm², (10555555.6 − 7950000)/360 = 7237.7 mm²,
    // 2.90 %; the design in the plane gives 2 × 3910.8 = 7821.5 mm², 3.13 %, which carry 0.9 ×
    // (31.8 × 242178.5 + 360 × 7821.5) = 9465.3 kN < 9500 with A − A's; bars carry it from
    // 2605555.6/328.2 = 7938.9 mm² on: 3969.5 a flange.
    {"219-bars-past-3pct", 40254, {40, 200, 500, 800, "150", 3000, 3000, 11, 2, "9500", "40", false},
     {"=    9465.33kN＜N=    9500.00kN", "1028: As=A\"s=3969.5mm^2≥0.002b×h=      500.0mm^2"}},
    {"219-axial-5-percent-stop", 40254, {40, 100, 400, 800, "120", 8000, 16000, 3, 2, "1000", "400", false},
     {"大于5%, 截面太小，请增大后再算"}},
    // Worked by hand: M 5000, e0 5000, ηs 1.0101, ei 5077.1, e 5437.1; x = (1000000 − 14.3 ×
    // 300 × 120) / (14.3 × 100) = 339.3 below the flange: As = [N e − 514800 × 700 − 1430 ×
    // 339.3 × 590.35] / (360 × 720) = 18481.0 mm² a flange, 24.32 % of 152000 on both; the
    // axial check asks 9564.1 (6.29 %); the stop names the heavier, 24.32 %.
    {"219-axial-stop-design-heavier", 40254, {40, 100, 400, 800, "120", 8000, 16000, 3, 2, "1000", "5000", false},
     {"1026: 配筋率=24.32%大于5%, 截面太小，请增大后再算", " As=A\"s=    18481.0mm^2≥0.002b×h=      304.0mm^2"}},
};

// A case shows by its name in the test list and the failures.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void golden_run(const Case& c) {
  ProgramRun run = run_program(Script().menu(c.menu).str() + typed(c.menu, c.in) +
                               Script()
                                   .button(dlg140::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .print(dlg140::kResult3)
                                   .print(dlg140::kReport)
                                   .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), files_of(c.menu));
}

ZOQ_GOLDEN_CASES(BentFrame, "columns", kCases, golden_run);

TEST(BentFrameDialog, FromTheMenusThroughCalculateToTheViewItems) {
  for (int menu : {40163, 40254}) {
    SCOPED_TRACE(menu);
    const int view = menu == 40163 ? 40165 : 40255;
    ProgramRun run = run_program(Script().menu(menu).str() + "print title\nprint 1008\nprint 1016\nprint state 1019\n" +
                                 typed(menu, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "1000", "400", false}) +
                                 "button 1\nbutton 1124\nprint size\nbutton 2\nmenu " + std::to_string(view) +
                                 "\nprint window\nclose child\n");
    EXPECT_TRUE(has(run.transcript, menu == 40163 ? "> print 1008\n1008: Lo\n> print 1016\n1016: M\n"
                                                  : "> print 1008\n1008: lo\n> print 1016\n1016: M\n"))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, "state 1019: 3")) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "> print size\nsize: 340\n")) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：" + files_of(menu).report.substr(0, files_of(menu).report.size() - 4) +
                                        ".out\n"))
        << run.transcript;
  }
}

// The routine counts the flanges of 219 (the calculation is not made; the shell's
// boxes inform after it), a blank moment or flange and a size beyond four digits.
const std::string kFields219 = typed(40254, {40, 100, 400, 800, "120", 8000, 6000, 3, 2, "1000", "400", false});
const ReadBackCase kInputCases219[] = {
    {"b'f below b", kFields219 + "set 1119 90\n",
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！", "message: 错误！: 翼缘宽度不得小于腹板宽度！"}, false},
    // "不得大于截面高度的一半": half the height itself is accepted (a rectangle b'f × h),
    // and half of an odd h is not taken in whole millimetres.
    {"h'f of half h", kFields219 + "set 1065 400\n", {}, true},
    {"h'f just above half h", kFields219 + "set 1065 400.1\n",
     {"message: 错误！: 翼缘厚度不得大于截面高度的一半！", "message: 错误！: 翼缘厚度不得大于截面高度的一半！"}, false},
    {"h'f just below half h", kFields219 + "set 1065 399.9\n", {}, true},
    {"h'f of half an odd h", kFields219 + "set 1089 801\nset 1065 400.5\n", {}, true},
    // Mended: a blank M and a blank h'f (-999) were calculated, a size of five digits
    // printed as asterisks.
    {"blank M", kFields219 + "set 1017\n", {"message: 错误！: 弯矩M不能小于 0 ！"}, false},
    {"M of 0", kFields219 + "set 1017 0\n", {}, true},
    {"blank h'f", kFields219 + "set 1065\n", {"message: 错误！: 输入的 hf 不能小于 0 ！"}, false},
    {"h of five digits", kFields219 + "set 1089 10000\n", {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
};

void check_read_back_219(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40254).str() + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c, files_of(40254).input);
}
ZOQ_READ_BACK_CASES(BentFrame219, kInputCases219, check_read_back_219);

// GB 50010 Table 11.1.6: γRE 0.75 below an axial ratio of 0.15 (小于0.15), 0.80 from it on
// (不小于0.15); n of the bent-frame columns is N / (fc b h), the web's b for 219. At 0.15
// exactly in float: 218, 400 × 600 of C30, N 514.8 kN; 219, web 100 × 800, N 171.6 kN.
struct SeismicCase {
  const char* name;
  int menu;
  const char* n;
  float kn, bh;
};
void PrintTo(const SeismicCase& c, std::ostream* os) { *os << c.name; }
const SeismicCase kSeismicCases[] = {
    {"218 just below", 40163, "514.7", 514.7f, 240000.0f},  {"218 at 0.15", 40163, "514.8", 514.8f, 240000.0f},
    {"218 just above", 40163, "514.9", 514.9f, 240000.0f},  {"219 just below", 40254, "171.5", 171.5f, 80000.0f},
    {"219 at 0.15", 40254, "171.6", 171.6f, 80000.0f},      {"219 just above", 40254, "171.7", 171.7f, 80000.0f},
};

void check_seismic(const SeismicCase& c) {
  const Input in = c.menu == 40163 ? Input{40, 400, 0, 600, "0", 6000, 0, 3, 2, c.n, "200", true}
                                   : Input{40, 100, 400, 800, "120", 8000, 6000, 3, 2, c.n, "100", true};
  const ProgramRun run = run_in_process(Script().menu(c.menu).str() + typed(c.menu, in) +
                                        Script().button(dlg140::kCalculate).print(dlg140::kResult3).str());
  std::string book;
  for (const std::string& l : read_lines(run.file(files_of(c.menu).book))) book += l + "\n";
  const bool below = 1000.0f * c.kn / (14.3f * c.bh) < 0.15f;
  EXPECT_TRUE(has(book, below ? R"(轴压比小于0.15,\ 取$\gamma_{RE}=0.75$\\[9pt])"
                              : R"(轴压比不小于0.15,\ 取$\gamma_{RE}=0.80$\\[9pt])"))
      << book;
}
ZOQ_CASE_TESTS(BentFrameSeismicFactor, BelowAndFromFifteenHundredths, kSeismicCases, check_seismic);

// Tension never comes from the dialog; the routines stop on it with their lines.
class BentFrameTensionTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog140());
    WDialogLoad(140);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
    v_.a = 40;
    v_.b = 100;
    v_.bf = 400;
    v_.h = 800;
    v_.hf = 120.0f;
    v_.CC = 30;
    v_.JS = 400;
    v_.lc = 8000.0f;
    v_.l0 = 6000;
    v_.N = -100.0f;
    v_.M2 = 100.0f;
  }
  CgpVars v_;
};

TEST_F(BentFrameTensionTest, RectangleStops) {
  RECPJSNP(v_);
  std::string result;
  WDialogGetString(dlg::kResult, result);
  EXPECT_EQ(std::string(rtrim(result)), "柱受拉不能算");
  EXPECT_FALSE(unit(8).is_open());
  EXPECT_TRUE(has(read_bytes(*host_path("D:\\ZOQPROJ\\r.OUT")), to_gbk(" 柱受拉不能算\r\n")));
}

TEST_F(BentFrameTensionTest, ISectionStops) {
  v_.KDZ = 1;
  ZOQPJPI(v_);
  std::string result;
  WDialogGetString(dlg::kResult, result);
  EXPECT_EQ(std::string(rtrim(result)), "柱受拉，不能算");
  const std::string book = from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\b.tex")));
  EXPECT_TRUE(has(book, "受拉力作用取$\\gamma_{RE}=0.85$\\\\[9pt]\r\n柱受拉，不能算\\\\[9pt]\r\n\\end{document}")) << book;
}

// Bad values in every field of dialog 140, from the worked cases of 218 and 219.
const HostileModule kBentFrameHostile[] = {
    {218, "set 1057 6000\npick 1035 3\nset 1015 1000\nset 1017 400\n"},
    {219,
     "set 1086 100\nset 1119 400\nset 1089 800\nset 1065 120\nset 1057 8000\nset 1059 6000\npick 1035 3\n"
     "set 1015 1000\nset 1017 400\n"},
};
ZOQ_HOSTILE_INPUT(BentFrame, kBentFrameHostile);

// The longest l0 out of the plane that 219 accepts (9999999 mm, its I7 in the input data
// file), on the worked section and on the largest one: the lines print l0/i and every
// size whole.
const LimitsCase kLimits[] = {
    {"219 longest l0", 40254, 1,
     "set 1042 40\nset 1086 100\nset 1119 400\nset 1089 800\nset 1065 120\nset 1057 8000\nset 1059 9999999\n"
     "pick 1035 3\npick 1036 2\nset 1015 100\nset 1017 10\n",
     files_of(40254)},
    {"219 largest", 40254, 1,
     "set 1042 40\nset 1086 9999\nset 1119 9999\nset 1089 9999\nset 1065 120\nset 1057 9999999\nset 1059 9999999\n"
     "pick 1035 13\npick 1036 3\nset 1015 999999\nset 1017 999999\n",
     files_of(40254)},
};

ZOQ_CASE_TESTS(BentFrameLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::bentframe_test
