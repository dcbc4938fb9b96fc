// Module 215 from the menu item to its files, as a user goes: dialog 154 with As in
// place of the ratio, the calculate button, the verdict, the brief report, the book and
// the input data file, each compared with its golden file; the axial resistance and
// the core of the check on their own; the checks of the read-back that 215 adds.
#include "columns/circular_check.h"

#include <gtest/gtest.h>

#include <string>

#include "columns/circular_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The values typed into dialog 154. List positions: concrete C25 1, C30 2 ... C50 6;
// steel 335 1, 400 2, 500 3.
struct Input {
  int d, a, lc;
  int concrete, steel;
  bool seismic;
  const char *as, *n, *m2, *m1;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg154::kD, in.d)
      .set(dlg154::kA, in.a)
      .set(dlg154::kLc, in.lc)
      .pick(dlg154::kConcrete, in.concrete)
      .pick(dlg154::kSteel, in.steel)
      .check(dlg154::kSeismic, in.seismic)
      .set(dlg154::kAs, in.as)
      .set(dlg154::kN, in.n)
      .set(dlg154::kM2, in.m2)
      .set(dlg154::kM1, in.m1);
}

const ModuleFiles kFiles = {"圆形短中长柱复核.OUT", "zoq0215.tex", "zoq-0215.TXT"};

const GoldenCase kCases[] = {
    {"215-worked", typed({500, 40, 4000, 2, 2, false, "4000", "1500", "250", "100"}),
     {" 折减前纵筋面积As=As0×C/0.86=      4000.0×  0.840/0.86=      3907.0mm^2", " 求解得α=    0.4740",
      " =      317.66kN·m", " Emax(=η×e0+ea)=Mmax/N=       317.7×10^6/    1500000.=    211.8mm",
      "1025: M2max=258.33kN·m≥M2, 柱承载力足够。"}},
    {"215-less-steel", typed({500, 40, 4000, 2, 2, false, "3500", "1500", "250", "100"}),
     {"1025: M2max=238.71kN·m＜M2, 柱承载力不足！"}},
    // γRE 0.80 (nE 0.53): the capacity 258.33 / 0.80 against M2.
    {"215-seismic", typed({500, 40, 4000, 2, 2, true, "4000", "1500", "250", "100"}),
     {" 抗震设计, n≥0.15, γRE=0.80", "1025: M2maxE=322.91kN·m≥M2, 柱承载力足够。"}},
    // N above the resistance at α 0.625: the root in the upper range.
    {"215-upper-range", typed({500, 40, 4000, 2, 2, false, "4000", "3000", "100", "100"}),
     {" 求解得α=    0.6"}},
    // A short column: ηns stays at 1, without the second factor.
    {"215-short", typed({500, 40, 2000, 2, 2, false, "4000", "1500", "250", "100"}), {"1025: M2max="}},
    {"215-too-small", typed({400, 40, 3000, 1, 2, false, "1000", "5000", "50", "0"}),
     {" 圆柱截面太小，承载力不足！", "柱承载力不足！"}},
    // Next to no force and no steel: the root lies below α 0.1.
    {"215-no-root", typed({500, 40, 4000, 2, 2, false, "10", "5", "1", "0"}),
     {"1025: 迭代不收敛，不能求得α，请修改截面后再算"}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program(Script().menu(40123).str() + c.fields +
                                Script().button(dlg154::kCalculate).print(dlg::kResult).print(dlg154::kReport).str()),
                    "columns", c, kFiles);
}

ZOQ_GOLDEN_CASES(CircularCheck, "columns", kCases, golden_run);

// ------------------------------------------------------------------ the core on its own

TEST(CircularResistance, AtTheEndsOfTheTwoRanges) {
  const float fc = 2.0e6f;
  const float fs = 1.0e6f;
  EXPECT_NEAR(CALZLK(0.625f, fc, fs), 0.7375395f * fc + 0.625f * fs, 2.0f);
  EXPECT_NEAR(CALZLK(1.0f, fc, fs), fc + fs, 1.0f);
}

class CircularCore : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  std::string report() {
    unit(8).close();
    std::string all;
    for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\r.OUT"))) all += l + "\n";
    return all;
  }
};

// D 401: the integer radii 200 and 160 give q and As'; the moment takes r = 200.5 and
// r − a = 160.5.
TEST_F(CircularCore, IntegerRadiiForQRealRadiiForTheMoment) {
  float as = 3000.0f;
  float emax = 0.0f;
  ASSERT_TRUE(RCCPJFH(40, 401, 14.3f, 360.0f, 1500.0f, as, emax));
  EXPECT_NEAR(as, 2790.7f, 0.05f);
  // α 0.5525 from the halving; Mmax by 0.667 Fc r s³/π + (r − a) Fs (s + sin παt)/π.
  EXPECT_NEAR(emax, 98.014f, 0.01f);
  const std::string r = report();
  EXPECT_TRUE(has(r, " 折减系数C=0.86/(rs/r)=0.86/(   160/   200)=0.86/0.800\n")) << r;
  EXPECT_TRUE(has(r, "/0.86=      2790.7mm^2\n")) << r;
}

// ------------------------------------------------------------------ read-back

// The default dialog: D 400, a 40, Lc 3000, C25, 400, N 1000.00; As typed.
const ReadBackCase kInputCases[] = {
    {"As with M2 0", "set 1019 2000\n", {}, true},
    {"As 0", "set 1019 0\n", {"message: 错误！: 纵筋面积 As 必须大于 0 ！"}, false},
    {"As -100", "set 1019 -100\n", {"message: 错误！: 纵筋面积 As 必须大于 0 ！"}, false},
    {"N 0", "set 1019 2000\nset 1007 0\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"N -300", "set 1019 2000\nset 1007 -300\n", {"message: 错误！: 偏心受压圆柱复核不能用于受拉柱计算！"}, false},
    {"M2 -50", "set 1019 2000\nset 1015 -50\n", {"message: 错误！: M2 不能小于 0 ！"}, false},
    {"M1 above M2", "set 1019 2000\nset 1015 50\nset 1017 60\n", {"message: 错误！: M1 的绝对值不能大于 M2 ！"}, false},
};

TEST(CircularCheckInput, ChecksOfTheReadBack) {
  for_each_case(kInputCases, [](const ReadBackCase& c) {
    const ProgramRun run = run_in_process("menu 40123\n" + c.fields + "button 1\nprint 1025\n");
    expect_read_back(run, c, kFiles.input);
  });
}

TEST(CircularCheckDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40123).str() +
                               "print title\nprint 1063\nprint state 1037\nprint size\n" +
                               typed({500, 40, 4000, 2, 2, false, "4000", "1500", "250", "100"}) +
                               "button 1\nbutton 1124\nprint size\nset 1042 600\nprint size\nprint 1025\n"
                               "button 2\nmenu 40124\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-215短或中长圆柱偏心受压复核\n> print 1063\n1063: 纵筋As/mm^2(输入)\n"
                                  "> print state 1037\nstate 1037: 3\n> print size\nsize: 120\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 120\n> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：圆形短中长柱复核.out\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, " a= 40; D=  500; Lc=   4000 mm\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test
