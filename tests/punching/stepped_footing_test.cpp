// Module 705, the punching of a stepped footing, from the menu item to its files: dialog
// 110, the result lines, the brief report, the book and the input data file against
// their golden files; the read-back checks, the dialog and the preview.
#include "punching/stepped_footing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::stepped_footing_test {
namespace {

constexpr int kFooting = 40170;
constexpr int kView = 40171;
const ModuleFiles kFiles{"矩形柱基础受冲切.out", "zoq0705.tex", "zoq-0705.TXT"};

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The defaults: at = bt = 300, a = b = 600, h 100, as 45, C25, N 10 kN on the top, M 0.
// The cases with as 30 (h0 70), the default before, say that it leaves the bars a cover
// below the 40 mm of Table 8.2.1's note 2.
#define AS_30 "set 1042 30\n"
const GoldenCase kCases[] = {
    // h0 55, bb 410, bm 355, A = 95 × 600 − 95² = 47975, ps = 10000/360000 N/mm²,
    // Fl = 1.33 kN; [Flu] = 0.7 × 1.27 × 355 × 55 = 17.4 kN.
    {"705-default", "", {"1025: Fl=1.3kN≤[Flu]=17.4kN", "1026: 满足要求。", " e0=    0.; ps=   0.0278"}},
    // Worked by hand (GB 50010 Table 8.2.1, note 2): the defaults with as 30 (the default
    // before): h0 70, bb 440, bm 370, A = 80 × 600 − 80² = 41600, ps = 10000/360000 N/mm²,
    // [Flu] = 0.7 × 1.27 × 370 × 70 = 23.0 kN, met; the cover of bars of 10 mm at least is
    // c = 30 − 10/2 = 25 mm or less, below the 40 mm of a footing on its cushion: not met,
    // in the second result line and both files (it said nothing).
    {"705-cover-30", AS_30,
     {"1025: Fl=1.2kN≤[Flu]=23.0kN", "1026: 冲切满足要求。保护层c≤25mm<40mm,不满足表8.2.1注2",
      " 保护层c=as-d/2≤ 30-5= 25mm<40mm,不满足表8.2.1注2(基础有垫层时不应小于40mm,as应≥45mm)"}},
    // Worked by hand (GB 50010 Table 8.2.1 note 2 and 6.5.5-1): as 30 under N 90, M 8.
    // e0 = 8000/90 = 88.9 mm ≤ a/6 = 100: ps = 90000 × (1 + 6 × 88.9/600)/360000 = 0.4722
    // N/mm². At h0 70: A = 80 × 600 − 80² = 41600, Fl = 19.6 kN ≤ [Flu] = 23.0 kN, met.
    // At the as of 45 that the cover asks, h0 55: A = 95 × 600 − 95² = 47975, Fl = 22.7 >
    // [Flu] = 0.7 × 1.27 × 355 × 55 = 17.4 kN: the remedy "as应≥45mm" broke punching. With
    // h0 = h − 45: h 110 (h0 65, bm 365, A = 85 × 600 − 85² = 43775): Fl = 20.67 ≤ 0.7 ×
    // 1.27 × 365 × 65 = 21.09, met; h 109 (h0 64, bm 364, A = 86 × 600 − 86² = 44204): Fl =
    // 20.87 > 0.7 × 1.27 × 364 × 64 = 20.71, not met: the remedy names h ≥ 110 mm beside as
    // ≥ 45 (before: as alone).
    {"705-cover-remedy-keeps-punching", AS_30 "set 1007 90\nset 1021 8\n",
     {"1025: Fl=19.6kN≤[Flu]=23.0kN",
      " 保护层c=as-d/2≤ 30-5= 25mm<40mm,不满足表8.2.1注2(基础有垫层时不应小于40mm,as应≥45mm且h≥110mm,冲切方仍满足)"}},
    // The net base pressure 150 kN/m²: Fl = 150 × 41600/1000 N = 6.24 kN.
    {"705-base-pressure", AS_30 "radio 1110 2\nset 1007 150\n",
     {"1025: Fl=6.2kN≤[Flu]=23.0kN", " A=(a/2-at/2-h0)×b-(b/2-bt/2-h0)^2=      41600.mm^2"}},
    // e0 = 15000/100 = 150 mm > a/6 = 100: part of the base lifts,
    // pmax = 2 × 100000/(3 × 600 × 150) = 0.741 N/mm², Fl = 30.8 kN.
    {"705-uplift", AS_30 "set 1007 100\nset 1021 15\n",
     {"1025: Fl=30.8kN＞[Flu]=23.0kN", "1026: 不满足要求。保护层c≤25mm<40mm,不满足表8.2.1注2", "e0>a/6,基础底面部分脱开"}},
    // The cover's verdict stands in the second result line where the check stops too.
    {"705-no-bearing", AS_30 "set 1007 100\nset 1021 40\n",
     {"1025: e0≥a/2,基础底面无受压区，无法验算！", "1026: 保护层c≤25mm<40mm,不满足表8.2.1注2", " e0=  400.≥a/2"}},
    // b = 400 < bb = 440: bm = 350, A = 280 × 400 = 112000; ps = 50000/400000.
    {"705-narrow-base", AS_30 "set 1059 1000\nset 1086 400\nset 1007 50\n",
     {"1025: Fl=14.0kN≤[Flu]=21.8kN", " A=(a/2-at/2-h0)×b=     112000.mm^2"}},
    // h 1400: βh 0.95; h0 1350, bm 1950, A = 1350 × 6000 − 1350².
    {"705-thick", "set 1089 600\nset 1119 600\nset 1059 6000\nset 1086 6000\nset 1057 1400\nset 1042 50\n"
                  "set 1007 10000\n",
     {"1025: Fl=1743.8kN≤[Flu]=2223.3kN", " at= 600.; bt= 600.; ho=1350.; bb= 3300.mm; βh=0.9500"}},
    // at 500 on a base of 600 with h0 70: the cone reaches past the base in x, not in y.
    // The side in y: 80 mm of base beyond the slope's bottom (300 − 150 − 70), the slope
    // 500 at the top and 640 at the bottom, cut to the base's 600: bm = 550, A = 80 × 600
    // = 48000, Fl = 10000 × 48000/360000 = 1.3 kN ≤ 0.7 × 1.27 × 550 × 70 = 34.2 kN.
    {"705-cone-outside", AS_30 "set 1089 500\n", {"1025: Fl=1.3kN≤[Flu]=34.2kN", " 基础底面y方向一侧冲切更不利:"}},
    // Worked by hand: a column 400 × 400 on a base 2000 × 3000, h 550, as 50 (h0 500),
    // C25, net base pressure 300 kN/m². The side in x: 300 mm of base beyond the slope,
    // which the base outreaches along it (800 > 300), A = 300 × 1400 + 300² = 510000; the
    // side in y: 800 mm beyond, A = 800 × 2000 − 300² = 1510000, on the same bm = (400 +
    // 1400)/2 = 900, so it governs: Fl = 300 × 1.51 = 453.0 kN > [Flu] = 0.7 × 1.27 × 900
    // × 500 = 400.05 kN (400.0 printed), which fails. The side in x alone, with A = 300 × 3000 − 800² =
    // 260000, gave Fl 78.0 kN, a pass.
    {"705-long-in-y", "set 1089 400\nset 1119 400\nset 1059 2000\nset 1086 3000\nset 1057 550\nset 1042 50\n"
                      "radio 1110 2\nset 1007 300\n",
     {"1025: Fl=453.0kN＞[Flu]=400.0kN", "1026: 不满足要求。", " A=(a/2-at/2-h0)×bb+(a/2-at/2-h0)^2=     510000.mm^2",
      " A=(b/2-bt/2-h0)×a-(a/2-at/2-h0)^2=    1510000.mm^2"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(kFooting).raw(c.fields).button(dlg110::kCalculate).print(dlg::kResult)
                                   .print(dlg::kResult2).print(dlg110::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(Footing, "punching", kCases, golden_run);

TEST(FootingCalculation, WidthAtBtPlusTwiceH0AndTheSizeFactor) {
  // b = bt + 2h0 = 440 takes the case b ≥ bb: A = 80 × 440 − 0².
  ProgramRun equal = run_program(Script().menu(kFooting).raw(AS_30).set(dlg110::kBaseY, 440).button(dlg110::kCalculate)
                                     .print(dlg110::kReport));
  EXPECT_TRUE(has(equal.transcript, " A=(a/2-at/2-h0)×b-(b/2-bt/2-h0)^2=      35200.mm^2")) << equal.transcript;
  struct Row {
    int h;
    const char* line;
  };
  for (const Row& r : {Row{800, "βh=1.0000"}, Row{1400, "βh=0.9500"}, Row{2000, "βh=0.9000"}}) {
    ProgramRun run = run_program(Script()
                                     .menu(kFooting)
                                     .raw("set 1059 9000\nset 1086 9000\n")
                                     .set(dlg110::kStep, r.h)
                                     .button(dlg110::kCalculate)
                                     .print(dlg110::kReport));
    EXPECT_TRUE(has(run.transcript, r.line)) << r.h << run.transcript;
  }
}

// Fl equal to [Flu] passes (6.5.5-1: Fl ≤ 0.7 βh ft bm h0), a hundredth of a kN/m² more
// fails. The defaults with as 30 on a base 1054 long in x: A = (527 − 150 − 70) × 600 −
// 80² = 177800 mm², bm 370, so that a net pressure of 129.50 kN/m² gives Fl = 23025.1 N,
// [Flu] = 0.7 × 1.27 × 370 × 70 = 23025.1 N, the same number in single precision too. The
// load above prints the decimals that tell it from [Flu] (one decimal gave "23.0＞23.0").
TEST(FootingCalculation, TheLoadEqualToTheCapacityPasses) {
  struct Row {
    const char* pressure;
    const char* result;
    const char* verdict;
  };
  for (const Row& r : {Row{"129.50", "1025: Fl=23.0kN≤[Flu]=23.0kN", "1026: 冲切满足要求。"},
                       Row{"129.51", "1025: Fl=23.027kN＞[Flu]=23.025kN", "1026: 不满足要求。"}}) {
    ProgramRun run = run_in_process(Script()
                                        .menu(kFooting)
                                        .raw(AS_30 "set 1059 1054\nradio 1110 2\n")
                                        .set(dlg110::kLoad, r.pressure)
                                        .button(dlg110::kCalculate)
                                        .print(dlg::kResult)
                                        .print(dlg::kResult2));
    EXPECT_TRUE(has(run.transcript, r.result)) << run.transcript;
    EXPECT_TRUE(has(run.transcript, r.verdict)) << run.transcript;
  }
}

// GB 50010 Table 8.2.1, note 2: the bars of a footing on its cushion take a cover of at
// least 40 mm. as is to the bars' centre; with bars of 10 mm at least (the least of a
// footing's bars) the cover as − 5 is below 40 wherever as is below 45, which is said in
// the second result line and the brief report, the check going on.
TEST(FootingCalculation, TheCoverOfNote2) {
  for (const int as : {30, 44, 45, 46}) {
    SCOPED_TRACE(as);
    const bool fails = as - 10 / 2 < 40;
    ProgramRun run = run_in_process(
        Script().menu(kFooting).set(dlg110::kCover, as).button(dlg110::kCalculate).print(dlg::kResult2));
    EXPECT_EQ(has(run.transcript, "mm<40mm,不满足表8.2.1注2"), fails) << run.transcript;
    const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
    EXPECT_EQ(has(report, " 保护层c=as-d/2≤ " + std::to_string(as) + "-5="), fails) << report;
  }
}

// ------------------------------------------------------------------ the side that governs

// The punching of a stepped footing by GB 50010 6.5.5, worked here from the clause: on
// each side of the cone the base beyond the slope's bottom (at/2 + h0 from the centre)
// within the 45° spread of the slope's ends, found here by summing strips across it,
// width min(b, bt + 2h0 + 2t) at a distance t (and likewise in y); bm the mean of the
// slope's top and bottom sides, the bottom cut to the base; Fl = ps A against 0.7 βh ft
// bm h0 (βh 1 up to 800, C25 ft 1.27), on the side where Fl/[Flu] is the larger. ps the
// given net pressure, or the largest pressure N(1 + 6e0/a)/(ab) of N and M.
struct SideCase {
  const char* name;
  int at, bt, a, b, h, as;
  double pressure;  // kN/m²; 0: N and M below
  double n, m;      // kN, kN·m
};

const SideCase kSideCases[] = {
    {"square", 300, 300, 600, 600, 100, 30, 150, 0, 0},
    {"long in y", 400, 400, 2000, 3000, 550, 50, 300, 0, 0},
    {"long in x", 400, 400, 3000, 2000, 550, 50, 300, 0, 0},
    {"cone past the base in x only", 500, 300, 600, 600, 100, 30, 150, 0, 0},
    {"x governs, the base past its spread", 2400, 300, 3600, 1800, 350, 50, 200, 0, 0},
    {"narrow in y", 300, 300, 1000, 400, 100, 30, 150, 0, 0},
    {"long in y under N and M", 400, 400, 2000, 3000, 550, 50, 0, 2000, 200},
};

// The base beyond a slope: `reach` mm beyond its bottom, the bottom `bottom` long, the
// base `side` wide along it.
double base_beyond(double reach, double bottom, double side) {
  const int n = 20000;
  double area = 0.0;
  for (int i = 0; i < n; ++i) area += std::min(side, bottom + 2.0 * (i + 0.5) * reach / n) * reach / n;
  return area;
}

void check_side(const SideCase& c) {
  const double h0 = c.h - c.as;
  const double ps = c.pressure > 0 ? c.pressure / 1000.0 : c.n * 1000.0 * (1.0 + 6.0 * (c.m * 1000.0 / c.n) / c.a) / (double(c.a) * c.b);
  double fl = 0.0, flu = 0.0, worst = -1.0;
  for (int side = 0; side < 2; ++side) {
    const double across = side == 0 ? c.a : c.b, top_across = side == 0 ? c.at : c.bt;
    const double along = side == 0 ? c.b : c.a, top = side == 0 ? c.bt : c.at;
    const double reach = across / 2.0 - top_across / 2.0 - h0;
    const double bottom = std::min(along, top + 2.0 * h0);
    const double area = reach > 0 ? base_beyond(reach, bottom, along) : 0.0;
    const double resist = 0.7 * 1.27 * (top + bottom) / 2.0 * h0;
    if (ps * area / resist > worst) {
      worst = ps * area / resist;
      fl = ps * area / 1000.0;
      flu = resist / 1000.0;
    }
  }
  Script s;
  s.menu(kFooting).set(dlg110::kTopX, c.at).set(dlg110::kTopY, c.bt).set(dlg110::kBaseX, c.a);
  s.set(dlg110::kBaseY, c.b).set(dlg110::kStep, c.h).set(dlg110::kCover, c.as);
  if (c.pressure > 0) {
    s.raw("radio 1110 2\n").set(dlg110::kLoad, std::to_string(c.pressure));
  } else {
    s.set(dlg110::kLoad, std::to_string(c.n)).set(dlg110::kMoment, std::to_string(c.m));
  }
  ProgramRun run = run_in_process(s.button(dlg110::kCalculate).print(dlg::kResult));
  const std::string& t = run.transcript;
  const size_t at = t.find("1025: Fl=");
  ASSERT_NE(at, std::string::npos) << t;
  EXPECT_NEAR(std::strtod(t.c_str() + at + 9, nullptr), fl, 0.06 + 1e-4 * fl) << t;
  const size_t limit = t.find("[Flu]=", at);
  ASSERT_NE(limit, std::string::npos) << t;
  EXPECT_NEAR(std::strtod(t.c_str() + limit + 6, nullptr), flu, 0.06 + 1e-4 * flu) << t;
}
ZOQ_CASE_TESTS(FootingSide, TheLeastFavourableSideIsChecked, kSideCases, check_side);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"load of 0.01 passes", "set 1007 0.01\n", {}, true},
    {"load that the file keeps as 0.00", "set 1007 0.001\n", {"message: 错误！: 力设计值太小 ！"}, false},
    {"moment that the file keeps as 0.00", "set 1021 0.001\n", {"message: 错误！: 基础顶弯矩M太小 ！"}, false},
    {"load of 0.0009", "set 1007 0.0009\n", {"message: 错误！: 力设计值不能≤ 0 ！"}, false},
    {"step of 49", "set 1057 49\n", {"message: 错误！: 板厚不能≤50 mm ！"}, false},
    // The message refuses a step of 50 mm or less (≤50); 51 passes.
    {"step of 50", "set 1057 50\nset 1042 20\n", {"message: 错误！: 板厚不能≤50 mm ！"}, false},
    {"step of 51 passes", "set 1057 51\nset 1042 20\n", {}, true},
    {"a of 49", "set 1059 49\n", {"message: 错误！: 输入的 a 不能小于允许值 50 mm！"}, false},
    {"b of 49", "set 1086 49\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"at of 49", "set 1089 49\n", {"message: 错误！: 输入的 at 不能小于允许值 50 mm！"}, false},
    {"bt of 49", "set 1119 49\n", {"message: 错误！: 输入的 bt 不能小于允许值 50 mm！"}, false},
    {"at of 10 m", "set 1059 20000\nset 1086 20000\nset 1089 10000\n", {"message: 错误！: 输入的 at 不能大于允许值 9999 mm！"}, false},
    {"b of 100 m", "set 1086 100000\n", {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"step of 10 m", "set 1057 10000\n", {"message: 错误！: 板厚不能大于 9999 mm ！"}, false},
    {"at as wide as a", "set 1089 600\n", {"message: 错误！: 基础顶面at不能大于或等于基础底面a ！"}, false},
    {"bt wider than b", "set 1119 700\n", {"message: 错误！: 基础顶面bt不能大于或等于基础底面b ！"}, false},
    {"blank moment", "set 1021\n", {"message: 错误！: 基础顶弯矩M不能是空白 ！"}, false},
    {"a of zero", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a above h", "set 1042 150\n", {"message: 错误！: h不能小于 a ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(kFooting).raw(c.fields).button(dlg110::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(Footing, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(FootingDialog, DefaultsThenTheValuesAndTheLoadKindComeBack) {
  ProgramRun run = run_program(
      "menu 40170\nprint title\nprint size\nprint 1089\nprint 1119\nprint 1059\nprint 1086\nprint 1057\n"
      "print 1042\nprint 1035\nprint 1110\nprint 1007\nprint 1021\nprint draw 1003\n"
      "radio 1110 2\nset 1007 150.5\nset 1059 900\nbutton 1106\nbutton 1105\nmenu 40170\nprint 1111\nprint 1007\n"
      "print 1059\n");
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-705矩形柱下阶形基础冲切计算\n> print size\nsize: 195\n> print 1089\n1089: 300\n"
                                  "> print 1119\n1119: 300\n> print 1059\n1059: 600\n> print 1086\n1086: 600\n"
                                  "> print 1057\n1057: 100\n> print 1042\n1042: 45\n> print 1035\n1035: C25\n"
                                  "> print 1110\n1110: 1\n> print 1007\n1007: 10.00\n> print 1021\n1021: 0.00\n"
                                  "> print draw 1003\ndraw 1003: 29 items\n"))
      << run.transcript;
  const size_t reopened = run.transcript.rfind("> menu 40170");
  EXPECT_NE(run.transcript.find("1111: 1\n> print 1007\n1007: 150.50\n> print 1059\n1059: 900\n", reopened),
            std::string::npos)
      << run.transcript;
  EXPECT_TRUE(has(read_bytes(run.file("zoq-0705.TXT")),
                  "   300,   300,  45,  25,   1,     900,     600,     100,   150.50,     0.00\r\n"));
}

TEST(FootingDialog, ThePreviewScales) {
  // at = bt = 2000: s = 1000/3600; with h 600 also × 300/600; a 6000 above 4000 × 4000/6000.
  ProgramRun run = run_program("menu 40170\nset 1089 2000\nset 1119 2000\nset 1059 3000\nset 1086 3000\n"
                               "print draw 1003\nset 1057 600\nprint draw 1003\nset 1059 6000\nprint draw 1003\n");
  const std::string& t = run.transcript;
  // The base 3000 wide at 1000/3600: 833.3 units; the plan is 0.54 as deep.
  EXPECT_TRUE(has(t, "rectangle 83.33 135.00 916.67 585.00")) << t;
  // h 600: 416.7 units.
  EXPECT_TRUE(has(t, "rectangle 291.67 247.50 708.33 472.50")) << t;
  // a 6000: × 2/3 again.
  EXPECT_TRUE(has(t, "rectangle 222.22 285.00 777.78 435.00")) << t;
}

TEST(FootingDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(kFooting)
                                   .button(dlg110::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .raw("print size\n")
                                   .set(dlg110::kStep, 120)
                                   .raw("print size\nprint 1025\n")
                                   .button(dlg110::kClose)
                                   .menu(kView)
                                   .raw("print window\nclose child\n"));
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 392\n> set 1057 120\n> print size\nsize: 195\n"
                                  "> print 1025\n1025: 等待计算。。。\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：矩形柱基础受冲切.out\n|  at= 300.; bt= 300.;")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::stepped_footing_test

// The test files of a program are compiled together: its macros end with it.
#undef AS_30
