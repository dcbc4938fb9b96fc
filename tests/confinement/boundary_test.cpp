// Module 1102, the boundary elements of shear walls: dialog 123 with its field states by
// type, the checks of its read-back, the input data file, and the plan of the wall end
// that the preview draws.
#include "confinement/boundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq::test::boundary_test {
namespace {

using namespace dlg123;

const ModuleFiles kFiles{"墙边缘构件配箍值.OUT", "zoq1102.tex", "zoq-1102.TXT"};

// A constrained element of the given shape (radio position 1 hidden column, 2 flange
// wall, 3 corner wall), then `more`.
std::string constrained(int shape, const std::string& more = "") {
  return Script().menu(40115).radio(kConstrained, 1).radio(kHiddenColumn, shape).str() + more;
}
std::string constructional(int shape, int code, const std::string& more = "") {
  return Script().menu(40115).radio(kConstrained, 2).radio(kHiddenColumn, shape).radio(kTallBuilding, code).str() +
         more;
}

std::string last_drawing(const std::string& transcript) {
  const size_t at = transcript.rfind("> print draw 1003");
  return at == std::string::npos ? "" : transcript.substr(at);
}

// ------------------------------------------------------------------ the dialog

TEST(BoundaryDialog, DefaultsAndTheRefusalOfNoLength) {
  const ProgramRun run = run_in_process(
      "menu 40115\nprint 1025\nprint 1090\nprint 1060\nprint 1042\nprint 1057\nprint 1059\nprint 1086\nprint 1089\n"
      "print 1119\nprint 1036\nprint 1037\nprint 1040\nprint 1110\nprint 1111\nprint 1112\nprint 1120\n"
      "print draw 1003\nbutton 1118\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1025: 等待计算。。。\n> print 1090\n1090: 400\n> print 1060\n1060: 400\n> print 1042\n1042: 15\n"
                   "> print 1057\n1057: 0\n> print 1059\n1059: 0\n> print 1086\n1086: 0\n> print 1089\n1089: 0\n"
                   "> print 1119\n1119: 0\n> print 1036\n1036: C25\n> print 1037\n1037: 300\n> print 1040\n1040: 100\n"
                   "> print 1110\n1110: 0\n> print 1111\n1111: 0\n> print 1112\n1112: 0\n> print 1120\n1120: 0\n"
                   "> print draw 1003\ndraw 1003: 24 items\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("message: 错误！: 约束边缘构件长度不能是 0 ！"), std::string::npos) << t;
}

TEST(BoundaryDialog, TheTypeHidesAndShowsItsFields) {
  const ProgramRun run = run_in_process(
      Script()
          .menu(40115)
          .radio(kConstrained, 2)
          .raw("print state 1119\nprint state 1042\nprint state 1063\nprint state 1120\nprint 1032\nprint 1010\n"
               "print state 1090\nprint state 1060")
          .radio(kConstrained, 1)
          .raw("print state 1119\nprint state 1063\nprint 1032\nprint 1016")
          .str());
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("state 1119: 3\n> print state 1042\nstate 1042: 3\n> print state 1063\nstate 1063: 1\n"
                   "> print state 1120\nstate 1120: 1\n> print 1032\n1032: \n> print 1010\n1010: \n"
                   "> print state 1090\nstate 1090: 1\n> print state 1060\nstate 1060: 1\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("state 1119: 1\n> print state 1063\nstate 1063: 3\n> print 1032\n1032: 约束边缘构件长lc\n"
                   "> print 1016\n1016: 水平筋竖向间距s\n"),
            std::string::npos)
      << t;
}

TEST(BoundaryDialog, AResultStaysWhileTheFieldsChange) {
  const ProgramRun run = run_in_process(
      constrained(1, Script().set(kLc, 900).button(kCalculate).print(dlg::kResult).set(kBw, 250).print(dlg::kResult)));
  const std::string& t = run.transcript;
  const size_t first = t.find("> print 1025\n");
  const size_t second = t.rfind("> print 1025\n");
  ASSERT_NE(first, second) << t;
  const auto shown = [&t](size_t at) { return t.substr(at, t.find('\n', at + 14) - at); };
  EXPECT_EQ(shown(first), shown(second)) << t;
  EXPECT_EQ(shown(second).find("等待计算"), std::string::npos) << t;
}

const ReadBackCase kInputCases[] = {
    {"a constrained hidden column", constrained(1, Script().set(kLc, 900)), {}, true},
    {"bw 49 refused", constrained(1, Script().set(kLc, 900).set(kBw, 49).set(kCover, 10)),
     {"message: 错误！: 输入的 bw 不能小于允许值 50 mm！"}, false},
    {"bw 50 accepted", constrained(1, Script().set(kLc, 900).set(kBw, 50).set(kCover, 10)), {}, true},
    {"bf 0 of a hidden column accepted", constrained(1, Script().set(kLc, 900).set(kBf, 0)), {}, true},
    {"bf 0 of a flange wall refused", constrained(2, Script().set(kLc, 900).set(kBf, 0)),
     {"message: 错误！: 翼墙或转角墙的 bf 不能是 0 ！"}, false},
    {"a negative bf", constrained(1, Script().set(kLc, 900).set(kBf, -5)),
     {"message: 错误！: 输入的 bf 不能小于允许值 0 mm！"}, false},
    {"three bars ③ of a flange wall", constrained(2, Script().set(kLc, 900).set(kBars3, 3)),
     {"message: 错误！: 对于翼墙③筋根数不能单数 ！"}, false},
    {"three bars ③ of a hidden column", constrained(1, Script().set(kLc, 900).set(kBars3, 3)), {}, true},
    {"three bars ③ of a corner wall", constrained(3, Script().set(kLc, 900).set(kBars3, 3)), {}, true},
    {"C20 informs only", constrained(1, Script().set(kLc, 900).pick(kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with grade 400", constrained(1, Script().set(kLc, 900).pick(kConcrete, 1).pick(kSteel, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"a blank lc", constrained(1, Script().blank(kLc)), {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"a blank cover", constrained(1, Script().set(kLc, 900).blank(kCover)), {"message: 错误！: 输入框中的数据不能识别，请重新输入！"},
     false},
    {"a cover of half the wall", constrained(1, Script().set(kLc, 900).set(kBw, 200).set(kCover, 100)),
     {"message: 错误！: 保护层厚度太大，2c 应小于墙厚 ！"}, false},
    {"a constructional element with a hidden cover of 0 and no lc",
     constructional(1, 1, Script().set(kCover, 0).raw("print state 1042")), {}, true},
    {"a constructional flange wall with odd bars ③ hidden", constructional(2, 2, Script().set(kBars3, 3)), {}, true},
    // The counts within their spin boxes' ranges, 0 to 5 and 0 to 6 for ③, for both types:
    // the brief report of a constructional element prints those of ② and ③ as its legs.
    {"five bars ② of a hidden column", constrained(1, Script().set(kLc, 900).set(kBars2, 5)), {}, true},
    {"six bars ② of a hidden column", constrained(1, Script().set(kLc, 900).set(kBars2, 6)),
     {"message: 错误！: ②④⑤筋根数应在 0 到 5 之间，③筋根数应在 0 到 6 之间 ！"}, false},
    {"six bars ③ of a hidden column", constrained(1, Script().set(kLc, 900).set(kBars3, 6)), {}, true},
    {"seven bars ③ of a hidden column", constrained(1, Script().set(kLc, 900).set(kBars3, 7)),
     {"message: 错误！: ②④⑤筋根数应在 0 到 5 之间，③筋根数应在 0 到 6 之间 ！"}, false},
    {"six bars ⑤ of a corner wall", constrained(3, Script().set(kLc, 900).set(kBars5, 6)),
     {"message: 错误！: ②④⑤筋根数应在 0 到 5 之间，③筋根数应在 0 到 6 之间 ！"}, false},
    // Typed while the element was constrained, then hidden by the type.
    {"a constructional element with 99 bars ② hidden",
     constrained(1, Script().set(kBars2, 99).radio(kConstrained, 2).radio(kTallBuilding, 1).str()),
     {"message: 错误！: ②④⑤筋根数应在 0 到 5 之间，③筋根数应在 0 到 6 之间 ！"}, false},
    {"a constructional element with -1 bars ③ hidden",
     constrained(1, Script().set(kBars3, -1).radio(kConstrained, 2).radio(kTallBuilding, 1).str()),
     {"message: 错误！: ②④⑤筋根数应在 0 到 5 之间，③筋根数应在 0 到 6 之间 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(c.fields + Script().button(kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(Boundary, kInputCases, check_read_back);

TEST(BoundaryDialog, TheFileOfThreeLinesAndASpacingOffItsList) {
  const std::string saved =
      "    2,    1,  300,  400,   30,  300,   15,    6,    6,  175,    0,    0,    0,    0,  700,    0\n";
  const ProgramRun run = run_with_files(
      "menu 40115\nprint 1040\nprint 1111\nprint 1121\nprint state 1119\nprint 1119\nbutton 1118\n",
      {{"zoq-1102.TXT", saved}});
  const std::string& t = run.transcript;
  // A spacing of 175, which the list does not offer, is named and refused; the input data
  // file keeps it as it was.
  EXPECT_NE(t.find("message: 错误！: 输入数据文件中的 JSJ 不是下拉列表中的值！\n> print 1040\n1040: \n"
                   "> print 1111\n1111: 1\n> print 1121\n1121: 1\n> print state 1119\nstate 1119: 3\n"
                   "> print 1119\n1119: 700\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(read_bytes(run.file(kFiles.input)), saved) << "written over";
}

// A constructional element whose file holds hidden counts beyond their spin boxes'
// ranges, as a hand may write them: each is named as the dialog opens and shown as none,
// and the press refuses them; the brief report prints no asterisks. At the ends of the
// ranges the file opens without a word and calculates.
TEST(BoundaryDialog, HiddenCountsOfTheFileAreCheckedAsTyped) {
  const auto file = [](const char* i2, const char* i3) {
    return std::string("    2,    1,  300,  400,   30,  300,   15,    6,    6,  100,") + i2 + "," + i3 +
           ",    0,    0,    0,    1\n";
  };
  const std::string script = "menu 40115\nprint 1057\nprint 1059\nbutton 1118\nprint 1025\n";
  {
    const std::string saved = file(" 9999", "   -1");
    const ProgramRun run = run_with_files(script, {{"zoq-1102.TXT", saved}});
    const std::string& t = run.transcript;
    EXPECT_NE(t.find("message: 错误！: 输入数据文件中的 I2 不能大于 5！\nmessage: 错误！: 输入数据文件中的 I3 不能小于 0！\n"
                     "> print 1057\n1057: \n> print 1059\n1059: \n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("> button 1118\n"
                     "message: 错误！: 输入数据文件中的 I2 有误，它的输入框现在不显示：请先选定“约束边缘构件”，再输入它！\n"
                     "message: 错误！: 输入数据文件中的 I3 有误，它的输入框现在不显示：请先选定“约束边缘构件”，再输入它！\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(read_bytes(run.file(kFiles.report)).find("**"), std::string::npos);
    EXPECT_EQ(read_bytes(run.file(kFiles.input)), saved) << "written over";
  }
  {
    const ProgramRun run = run_with_files(script, {{"zoq-1102.TXT", file("    5", "    6")}});
    EXPECT_EQ(run.transcript.find("message: "), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("1025: "), std::string::npos);
    EXPECT_EQ(run.transcript.find("输入数据有误"), std::string::npos) << run.transcript;
  }
}

TEST(BoundaryDialog, TheScriptedTypeHidesTheLength) {
  const ProgramRun run = run_program("menu 40115\nradio 1110 2\nprint state 1119\n");
  EXPECT_NE(run.transcript.find("state 1119: 3"), std::string::npos) << run.transcript;
}

// ------------------------------------------------------------------ the calculation

std::string calculate() { return Script().button(kCalculate).print(dlg::kResult).str(); }

// Worked by hand (c 15, bars of 8 mm and ties of 6 mm at 100, C30 with fc raised to
// 16.7, grade 300 with fyv 270; Asg = 0.7854·64 = 50.27, Asl = 0.7854·36 = 28.27):
//   hidden column lc 600, bw 200, ② 2, ③ 2: lw = max(300, 200, 400) = 400,
//     Acor = 385·170 = 65450, Vs1 = 50.27·2·(178 + 389) = 57001, Vs2 = 28.27·178 = 5033,
//     Vs3 = 28.27·389 = 10999; the ties give ρvt = (2·5033 + 2·10999)/6545000 = 0.490 %, the
//     horizontal bars of the hoop ρvh = 57001/6545000 = 0.871 %, credited at most as 30 %
//     of the total (JGJ 3 7.2.15 note): 0.3/0.7·0.490 = 0.210 %, ρv = 0.700 %, λv =
//     270·0.0069984/16.7 = 0.113 (mended: the hoop counted wholly, ρv 1.361 %, λv 0.220);
//   flange wall bw 200, bf 250: lw = 300 + 250 = 550, lf = 200 + 600 = 800,
//     Acor = 800·220 + (15 + 550 - 250)·170 = 229550; ties 1·5033 + 2·6447 give ρvt =
//     0.078 %, the hoop and bars ④ 166480 + 2·40212 give 1.076 %, credited 0.033 %: ρv =
//     0.112 %, λv = 0.018;
//   corner wall bw 250, bf 200: lf = 250 + 300 = 550, lw = 300 + 200 = 500,
//     Acor = 535·170 + (15 + 300)·220 = 160250 (mended: 156950, the strip c·(bw - 2c)
//     left out); ties 6447 + 5033 give ρvt = 0.072 %, the hoop and bars ④ and ⑤ 123754 +
//     27093 + 24580 give 1.095 %, credited 0.031 %: ρv = 0.102 %, λv = 0.017;
//   constructional flange wall by GB 50010, bw 200, bf 150: t = 250, L = 400, Ac = 80000;
//   constructional corner wall by GB 50010, bw 200, bf 180: 220 along the wall (from bf),
//     200 along the other wall (from bw), Ac = 36000 + 220·200 + 200·180 = 116000.
const GoldenCase kCases[] = {
    {"1102-hidden-column",
     constrained(1, Script().set(kBw, 200).set(kLc, 600).pick(kBarDiameter, 3).set(kBars2, 2).set(kBars3, 2)
                        .pick(kConcrete, 3)),
     {"1025: 计算结果：ρv=0.700%;特征值λv=0.113"}},
    {"1102-flange-wall",
     constrained(2, Script().set(kBw, 200).set(kBf, 250).set(kLc, 600).pick(kBarDiameter, 3).set(kBars2, 1)
                        .set(kBars3, 2).set(kBars4, 2).pick(kConcrete, 3)),
     {"1025: 计算结果：ρv=0.112%;特征值λv=0.018"}},
    {"1102-corner-wall",
     constrained(3, Script().set(kBw, 250).set(kBf, 200).set(kLc, 600).pick(kBarDiameter, 3).set(kBars2, 1)
                        .set(kBars3, 1).set(kBars4, 1).set(kBars5, 1).pick(kConcrete, 3)),
     {"1025: 计算结果：ρv=0.102%;特征值λv=0.017"}},
    // The corner wall of bw 250, bf 200, lc 600 with c 30 (C30, bars of 8 mm and ties of 6
    // at 100, one bar of each group). Mended: the core left out the strip c × (bw - 2c)
    // where the wall's core meets that of the other wall. Worked by hand: lf = 550, lw =
    // 500, Acor = (550 - 30)·(200 - 60) + (30 + 500 - 200)·(250 - 60) = 72800 + 62700 =
    // 135500 mm² (before: 129800); the ties 5598.3 + 4184.6 give ρvt = 0.072 %, the hoop
    // and bars ④ and ⑤ are credited 0.3/0.7 of it, 0.031 %: ρv = 0.103 % and λv = 270 ×
    // 0.00103/16.7 = 0.017 (before: ρv 0.108 %, 4.4 % higher).
    {"1102-corner-wall-core",
     constrained(3, Script().set(kBw, 250).set(kBf, 200).set(kLc, 600).set(kCover, 30).pick(kBarDiameter, 3)
                        .set(kBars2, 1).set(kBars3, 1).set(kBars4, 1).set(kBars5, 1).pick(kConcrete, 3)),
     {"1025: 计算结果：ρv=0.103%;特征值λv=0.017"}},
    {"1102-constructional-hidden-column", constructional(1, 2, Script().set(kBw, 300)), {"1025: Ac=120000.mm^2"}},
    {"1102-constructional-flange-wall", constructional(2, 2, Script().set(kBw, 200).set(kBf, 150)),
     {"1025: Ac=80000.mm^2"}},
    {"1102-constructional-corner-wall", constructional(3, 2, Script().set(kBw, 200).set(kBf, 180)),
     {"1025: Ac=116000.mm^2"}},
    // A hidden column of a wall 120 mm thick with horizontal bars of 6 mm (lc 600, c 15,
    // ties of 6 mm at 100, ② 2, ③ 2, C30). Mended: the wall's thickness and bars were taken
    // without a word. Worked by hand: a boundary element is a seismic wall's, at least 140
    // mm thick (GB 50010 11.7.12-1) with distributed bars of 8 mm at least (11.7.15): both
    // not met. lw = max(300, 120, 400) = 400, Acor = 385 × 90 = 34650; Asg = Asl = 28.27;
    // Vs1 = 28.27 × 2 × (96 + 388) = 27366, Vs2 = 28.27 × 96 = 2714, Vs3 = 28.27 × 388 =
    // 10969; ρvt = (2 × 2714 + 2 × 10969)/3465000 = 0.790 %, ρvh = 0.790 % credited at 0.3/0.7
    // of ρvt, 0.339 %: ρv = 1.128 %, λv = 270 × 0.01128/16.7 = 0.182.
    {"1102-thin-wall-6mm-bars",
     constrained(1, Script().set(kBw, 120).set(kLc, 600).pick(kBarDiameter, 1).set(kBars2, 2).set(kBars3, 2)
                        .pick(kConcrete, 3)),
     {"1025: 计算结果：ρv=1.128%;特征值λv=0.182;墙厚不满足11.7.12条;墙水平筋直径不满足11.7.15条"}},
};

void golden_run(const GoldenCase& c) { expect_golden_run(run_program(c.fields + calculate()), "confinement", c, kFiles); }

ZOQ_GOLDEN_CASES(Boundary, "confinement", kCases, golden_run);

std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

TEST(BoundaryCalculation, EachShowsWhatItMust) {
  const struct {
    const char* name;
    std::string script;
    std::vector<const char*> expect;
    std::vector<const char*> absent;
  } cases[] = {
      {"lc 1001 halves to 500", constrained(1, Script().set(kBw, 200).set(kLc, 1001)), {")= 500mm"}, {}},
      {"bw 450 above lc/2", constrained(1, Script().set(kBw, 450).set(kLc, 600)), {")= 450mm"}, {}},
      {"a hidden column without ties leaves their lines out", constrained(1, Script().set(kBw, 200).set(kLc, 600)),
       {"i2=0; i3=0"}, {"Vs2=Asl", "Vs3=Asl"}},
      {"a flange of 300", constrained(2, Script().set(kBw, 200).set(kBf, 300).set(kLc, 600)), {")= 800mm"}, {}},
      {"a flange of 350", constrained(2, Script().set(kBw, 200).set(kBf, 350).set(kLc, 600)), {")= 900mm"}, {}},
      {"a flange wall with bars ⑤ writes its ρv in the book only",
       constrained(2, Script().set(kBw, 200).set(kBf, 250).set(kLc, 600).set(kBars5, 1)),
       {R"($\rho_v=\frac{\Sigma V_s}{A_{cor}s}$\\[9pt])", "Vs5=Asg"}, {" ρv=ΣVsi"}},
      {"a corner wall with bars ⑤ writes it in both",
       constrained(3, Script().set(kBw, 250).set(kBf, 200).set(kLc, 600).set(kBars5, 1)), {" ρv=ΣVsi/(Acor×s)\n =("},
       {}},
      {"C30 takes 16.7", constrained(1, Script().set(kLc, 600).pick(kConcrete, 3)), {"; Fc=16.7;"}, {}},
      {"grade 500 at 435", constrained(1, Script().set(kLc, 600).pick(kConcrete, 3).pick(kSteel, 5)),
       {"Fyv= 435. N/mm^2"}, {}},
      {"a wide wall beyond a thin flange", constructional(2, 2, Script().set(kBw, 600).set(kBf, 250)),
       {"阴影区长度$L=  600mm$", "1025: Ac=360000.mm^2"}, {}},
      {"the flange wall by JGJ 3", constructional(2, 1, Script().set(kBw, 600).set(kBf, 250)),
       {"阴影区长度$L=  550mm$", "按高规7.2.16条计算。"}, {}},
      {"a corner wall of 200 by GB 50010", constructional(3, 2, Script().set(kBw, 200).set(kBf, 200)),
       {"阴影区长度$=  400,  400mm$", R"(面积$A_c=b_wb_f+200\times(b_w+b_f)=)"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string all = everything(run_in_process(c.script + calculate()));
    expect_shows(all, c.expect);
    for (const char* a : c.absent) EXPECT_EQ(all.find(a), std::string::npos) << a;
    EXPECT_EQ(all.find("nan"), std::string::npos);
    EXPECT_EQ(all.find("**"), std::string::npos);
  }
}

// The horizontal bars of the wall (the outer hoop of a hidden column) count in ρv at most
// as 30 % of the total (JGJ 3-2010 7.2.15 note; GB 50010 11.7.18 note 2): ρvh ≤ 0.3 (ρvt
// + ρvh), ρvh ≤ 3/7 ρvt. bw 230, lc 600 (lw 400), c 25, s 150, hoop and ties of 10 mm,
// four bars ②, C25 (fc 16.7 for C35), grade 300 (270): Acor = 375 × 180; one bar across
// is 190 long, one along 380; the hoop 2 (190 + 380) = 1140, the ties 4 × 190 + n × 380.
// Three bars ③ put the hoop above 3/7 of the ties, five exactly on it (1140 × 7 = 2660 ×
// 3, also in single precision), six below it. Expectations by the clause.
struct CreditCase {
  const char* name;
  int ties3;
};

const CreditCase kCredits[] = {
    {"horizontal bars above 30 %", 4},
    {"horizontal bars at 30 %", 5},
    {"horizontal bars below 30 %", 6},
};

// The number after `key` in `text`.
double number_after(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  return at == std::string::npos ? -1.0 : std::stod(text.substr(at + key.size()));
}

void check_credit(const CreditCase& c) {
  const ProgramRun run = run_in_process(
      constrained(1, Script().set(kBw, 230).set(kLc, 600).set(kCover, 25).pick(kSpacing, 2).pick(kBarDiameter, 4)
                         .pick(kTieDiameter, 4).set(kBars2, 4).set(kBars3, c.ties3)) +
      calculate());
  const double bar = 3.14159265 / 4.0 * 100.0;
  const double core = 375.0 * 180.0 * 150.0;
  const long long hoop = 2 * (190 + 380);
  const long long ties = 4 * 190 + static_cast<long long>(c.ties3) * 380;
  const bool wholly = hoop * 7 <= ties * 3;
  const double rho_t = bar * static_cast<double>(ties) / core;
  const double rho_h = bar * static_cast<double>(hoop) / core;
  const double rho = rho_t + (wholly ? rho_h : 3.0 / 7.0 * rho_t);
  const std::string all = everything(run);
  EXPECT_NEAR(number_after(all, "1025: 计算结果：ρv="), 100.0 * rho, 0.0006) << all;
  EXPECT_NEAR(number_after(all, "特征值λv="), 270.0 * rho / 16.7, 0.0006) << all;
  EXPECT_NE(all.find(wholly ? ", 全部计入" : ", 只计入ρvh="), std::string::npos) << all;
}
ZOQ_CASE_TESTS(BoundaryCredit, HorizontalBarsAtMostThirtyPerCent, kCredits, check_credit);

// The core of a corner wall, the union of the two walls' cores inside the cover c:
// (lf - c)(bf - 2c) along the other wall and (c + lw - bf)(bw - 2c) along the wall,
// lf = bw + max(bf, 300), lw = max(bw, 300) + bf (JGJ 3-2010 Figure 7.2.15 d), over
// thicknesses either side of 300 and covers; formed here from the figure.
struct CoreCase {
  const char* name;
  int bw, bf, c;
};

const CoreCase kCores[] = {
    {"bw 250, bf 200, c 30", 250, 200, 30}, {"bw 200, bf 250, c 15", 200, 250, 15},
    {"bw 300, bf 300, c 25", 300, 300, 25}, {"bw 400, bf 160, c 20", 400, 160, 20},
    {"bw 180, bf 350, c 40", 180, 350, 40},
};

void check_core(const CoreCase& c) {
  const ProgramRun run = run_in_process(
      constrained(3, Script().set(kBw, c.bw).set(kBf, c.bf).set(kLc, 900).set(kCover, c.c).set(kBars2, 1)) +
      calculate());
  const std::vector<std::string> report = read_lines(run.file(kFiles.report));
  const int lf = c.bw + std::max(c.bf, 300);
  const int lw = std::max(c.bw, 300) + c.bf;
  const double core = double(lf - c.c) * (c.bf - 2 * c.c) + double(c.c + lw - c.bf) * (c.bw - 2 * c.c);
  bool found = false;
  for (size_t i = 0; i + 1 < report.size(); ++i) {
    if (report[i].find(" Acor=") != 0) continue;
    const std::string& next = report[i + 1];
    EXPECT_NEAR(std::stod(next.substr(next.rfind('=') + 1)), core, 0.5) << next;
    found = true;
  }
  EXPECT_TRUE(found) << run.transcript;
}
ZOQ_CASE_TESTS(BoundaryCore, CornerWallCoreIsTheUnionOfTheLegs, kCores, check_core);

// The outer hoop of a flange or corner wall as the module draws it: a closed hoop round
// each leg over its whole length, through the corner (the flange's round the flange zone
// lf, the wall's from the flange's outer face to lw), the hoop line c - d/2 inside the
// faces. Where two hoops lie on one line (the wall's hoop side on the flange's outer side,
// and at a corner the other leg's hoop side on the wall's outer side) the bar is counted
// once, as GB 50010 11.4.17 asks of ρv ("应扣除重叠部分的箍筋体积"); the sides that cross the
// corner's core are bars of their own and count. Vs1 = Asg times the length of the union
// of the hoops' sides, formed here from the plan; 10 mm bars (Asg = 0.7854 × 100).
struct HoopCase {
  const char* name;
  int shape;  // 2 flange wall, 3 corner wall
  int bw, bf, c;
};

const HoopCase kHoops[] = {
    {"corner, bw 250, bf 200, c 30", 3, 250, 200, 30}, {"corner, bw 200, bf 250, c 15", 3, 200, 250, 15},
    {"corner, bw 300, bf 300, c 25", 3, 300, 300, 25}, {"corner, bw 400, bf 160, c 20", 3, 400, 160, 20},
    {"flange, bw 200, bf 200, c 20", 2, 200, 200, 20}, {"flange, bw 250, bf 350, c 30", 2, 250, 350, 30},
};

struct Side {
  bool across;  // a side at x = at (along y), else at y = at (along x)
  double at, from, to;
};

// The length of the union of the sides: collinear sides merged where they overlap.
double union_length(std::vector<Side> sides) {
  std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
    return std::tie(a.across, a.at, a.from) < std::tie(b.across, b.at, b.from);
  });
  double total = 0.0;
  for (size_t i = 0; i < sides.size();) {
    double from = sides[i].from, to = sides[i].to;
    size_t j = i + 1;
    for (; j < sides.size() && sides[j].across == sides[i].across && sides[j].at == sides[i].at && sides[j].from <= to; ++j) {
      to = std::max(to, sides[j].to);
    }
    total += to - from;
    i = j;
  }
  return total;
}

// The four sides of the hoop round x0..x1, y0..y1.
void hoop(std::vector<Side>& sides, double x0, double x1, double y0, double y1) {
  sides.push_back({false, y0, x0, x1});
  sides.push_back({false, y1, x0, x1});
  sides.push_back({true, x0, y0, y1});
  sides.push_back({true, x1, y0, y1});
}

void check_hoops(const HoopCase& c) {
  const ProgramRun run = run_in_process(constrained(c.shape, Script()
                                                                 .set(kBw, c.bw)
                                                                 .set(kBf, c.bf)
                                                                 .set(kLc, 900)
                                                                 .set(kCover, c.c)
                                                                 .pick(kBarDiameter, 4)
                                                                 .pick(kTieDiameter, 4)
                                                                 .set(kBars2, 1)) +
                                        calculate());
  const double d = 10.0, in = c.c - d / 2.0;
  std::vector<Side> sides;
  if (c.shape == 3) {
    const double lw = std::max(c.bw, 300) + c.bf, lf = c.bw + std::max(c.bf, 300);
    hoop(sides, in, lw, in, c.bw - in);  // the wall's leg, x from the other wall's outer face
    hoop(sides, in, c.bf - in, in, lf);  // the other leg, y from the wall's outer face
  } else {
    const double lw = std::max(c.bw, 300) + c.bf, lf = c.bf < 300 ? c.bw + 600 : c.bw + 2 * c.bf;
    hoop(sides, in, c.bf - in, -lf / 2.0, lf / 2.0);             // the flange zone
    hoop(sides, in, lw, -(c.bw / 2.0 - in), c.bw / 2.0 - in);  // the web, from the flange's outer face
  }
  const double vs1 = 0.7854 * d * d * union_length(sides);
  const std::vector<std::string> report = read_lines(run.file(kFiles.report));
  bool found = false;
  for (size_t i = 0; i + 1 < report.size(); ++i) {
    if (report[i].find(" Vs1=Asg") != 0) continue;
    const std::string& next = report[i + 1];
    EXPECT_NEAR(std::stod(next.substr(next.rfind("]=") + 2)), vs1, 0.06 + 1.0e-6 * vs1) << next;
    found = true;
  }
  EXPECT_TRUE(found) << run.transcript;
}
ZOQ_CASE_TESTS(BoundaryHoops, OverlapCountedOnce, kHoops, check_hoops);

// The vertical spacing of a constrained element's hoops against GB 50010 11.7.18-3 (100
// mm at grade one, 150 mm at grades two and three) on both sides of each bound and at it.
// Spacing list positions: 100 1, 150 2, 200 3, 300 5.
struct HoopSpacingCase {
  const char* name;
  int position;
  int s;
};

const HoopSpacingCase kHoopSpacings[] = {{"s 100", 1, 100}, {"s 150", 2, 150}, {"s 200", 3, 200}, {"s 300", 5, 300}};

void check_hoop_spacing(const HoopSpacingCase& c) {
  const ProgramRun run =
      run_in_process(constrained(1, Script().set(kBw, 200).set(kLc, 900).pick(kSpacing, c.position)) + calculate());
  const std::string all = everything(run);
  EXPECT_EQ(all.find("大于一级抗震等级约束边缘构件箍筋间距的限值100mm") != std::string::npos, c.s > 100 && c.s <= 150)
      << all;
  EXPECT_EQ(all.find("大于一、二、三级抗震等级约束边缘构件箍筋间距的限值") != std::string::npos, c.s > 150) << all;
}
ZOQ_CASE_TESTS(BoundarySpacing, HoopsUpTheWallBy11_7_18, kHoopSpacings, check_hoop_spacing);

// A boundary element's wall against GB 50010 11.7.12-1 (at least 140 mm at every grade)
// and its horizontal bars, a constrained element's outer hoop, against 11.7.15 (at least
// 8 mm), at and a step below each bound; a constructional element does not use the bars.
// The expectations are formed here from the clauses.
struct WallRuleCase {
  const char* name;
  bool constrained;
  int bw;
  int position;  // the wall's bars: 6 1, 6.5 2, 8 3
};

const WallRuleCase kWallRules[] = {
    {"bw 139, 6 mm", true, 139, 1},   {"bw 140, 6 mm", true, 140, 1},   {"bw 139, 8 mm", true, 139, 3},
    {"bw 140, 8 mm", true, 140, 3},   {"bw 140, 6.5 mm", true, 140, 2}, {"constructional bw 139, 6 mm", false, 139, 1},
    {"constructional bw 140, 6 mm", false, 140, 1},
};

void check_wall_rules(const WallRuleCase& c) {
  const std::string fields = Script().set(kBw, c.bw).set(kLc, 600).pick(kBarDiameter, c.position).str();
  const ProgramRun run = run_in_process((c.constrained ? constrained(1, fields) : constructional(1, 2, fields)) + calculate());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const double diameters[] = {6.0, 6.5, 8.0};
  const bool thin = c.bw < 140;
  const bool bars = c.constrained && diameters[c.position - 1] < 8.0;
  EXPECT_EQ(report.find("不满足混凝土规范11.7.12条") != std::string::npos, thin) << report;
  EXPECT_EQ(report.find("不满足混凝土规范11.7.15条") != std::string::npos, bars) << report;
  EXPECT_EQ(run.transcript.find("墙厚不满足11.7.12条") != std::string::npos, thin) << run.transcript;
  EXPECT_EQ(run.transcript.find("墙水平筋直径不满足11.7.15条") != std::string::npos, bars) << run.transcript;
}
ZOQ_CASE_TESTS(BoundaryWall, ThicknessAndBarsOf11_7_12And11_7_15, kWallRules, check_wall_rules);

// The least vertical bars of the shaded zone, worked here from GB 50010 11.7.18-2 (a
// constrained element, grades one to three) and Table 11.7.19 (a constructional element,
// the strengthened part and the other parts, grades one to four): the larger of the ratio
// of Ac and the least group (8φ16 is 8 × π/4 × 16² = 1608.5 mm²). Every grade's line is
// read, at shaded areas a step on either side of where its ratio and its group cross:
// hidden columns, the constrained one bw 200 × lw (lc/2), the constructional one 400 × bw;
// a flange and a corner wall of each type besides.
struct LeastRow {
  const char* part;
  const char* grade;
  double ratio;
  int count, diameter;
  double group() const { return count * std::acos(-1.0) / 4.0 * diameter * diameter; }
};

const LeastRow kConstrainedRows[] = {{"", "一级", 0.012, 8, 16}, {"", "二级", 0.010, 6, 16}, {"", "三级", 0.010, 6, 14}};
const LeastRow kConstructionalRows[] = {
    {"底部加强部位", "一级", 0.010, 6, 16}, {"底部加强部位", "二级", 0.008, 6, 14}, {"底部加强部位", "三级", 0.006, 6, 12},
    {"底部加强部位", "四级", 0.005, 4, 12}, {"其他部位", "一级", 0.008, 6, 14},     {"其他部位", "二级", 0.006, 6, 12},
    {"其他部位", "三级", 0.005, 4, 12},     {"其他部位", "四级", 0.004, 4, 12},
};

struct LeastCase {
  std::string name;
  bool constrained;
  int shape;  // 1 hidden column, 2 flange wall, 3 corner wall
  int bw, bf, lc;
  double ac;  // the shaded area of a hidden column, worked here; 0: read from the report
};

std::vector<LeastCase> least_cases() {
  std::vector<LeastCase> r;
  // 0.012 Ac = 1608.5 at Ac 134041, 0.010 Ac = 1206.4 at 120637, 923.6 at 92363.
  for (int lc : {1340, 1342, 1206, 1208, 922, 924}) {
    r.push_back({"constrained lc " + std::to_string(lc), true, 1, 200, 0, lc, 200.0 * (lc / 2)});
  }
  // 1206.4 at 0.010 Ac 120637 (bw 301.6), 923.6 at 0.008 Ac 115454 (288.6), 678.6 at 0.006
  // Ac 113097 (282.7), 452.4 at 0.005 Ac 90478 (226.2) and at 0.004 Ac 113097 (282.7).
  for (int bw : {225, 226, 227, 282, 283, 288, 289, 301, 302}) {
    r.push_back({"constructional bw " + std::to_string(bw), false, 1, bw, 0, 600, 400.0 * bw});
  }
  r.push_back({"constrained flange wall", true, 2, 200, 250, 600, 0.0});
  r.push_back({"constrained corner wall", true, 3, 250, 200, 600, 0.0});
  r.push_back({"constructional flange wall", false, 2, 200, 150, 600, 0.0});
  r.push_back({"constructional corner wall", false, 3, 200, 180, 600, 0.0});
  return r;
}

const std::vector<LeastCase> kLeastCases = least_cases();

void check_least_bars(const LeastCase& c) {
  Script s;
  s.set(kBw, c.bw);
  if (c.shape != 1) s.set(kBf, c.bf);
  if (c.constrained) s.set(kLc, c.lc);
  const std::string fields = s.str();
  const ProgramRun run =
      run_in_process((c.constrained ? constrained(c.shape, fields) : constructional(c.shape, 2, fields)) + calculate());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  double ac = c.ac;
  const size_t at = report.find(" Ac=");
  ASSERT_NE(at, std::string::npos) << report;
  const double printed_ac = std::atof(report.c_str() + at + 4);
  if (ac > 0.0) {
    EXPECT_NEAR(printed_ac, ac, 0.5) << report;
  } else {
    ac = printed_ac;
  }
  const std::vector<LeastRow> rows = c.constrained ? std::vector<LeastRow>(std::begin(kConstrainedRows), std::end(kConstrainedRows))
                                                   : std::vector<LeastRow>(std::begin(kConstructionalRows), std::end(kConstructionalRows));
  for (const LeastRow& row : rows) {
    const std::string head = std::string("  ") + row.part + row.grade + "max(";
    const size_t line = report.find(head);
    ASSERT_NE(line, std::string::npos) << head << "\n" << report;
    const size_t end = report.find("mm^2", line);
    const size_t equals = report.rfind('=', end);
    ASSERT_TRUE(end != std::string::npos && equals != std::string::npos && equals > line) << report;
    const double least = std::max(row.ratio * ac, row.group());
    EXPECT_NEAR(std::atof(report.c_str() + equals + 1), least, 0.51) << head << "\n" << report;
  }
}
ZOQ_CASE_TESTS(BoundaryLeastBars, TheLargerOfTheRatioAndTheGroup, kLeastCases, check_least_bars);

// The spread reaches both sides of every row: somewhere the group governs, somewhere the
// ratio.
TEST(BoundaryLeastBars, TheSpreadCrossesEveryRow) {
  for (bool constrained : {true, false}) {
    const std::vector<LeastRow> rows = constrained ? std::vector<LeastRow>(std::begin(kConstrainedRows), std::end(kConstrainedRows))
                                                   : std::vector<LeastRow>(std::begin(kConstructionalRows), std::end(kConstructionalRows));
    for (const LeastRow& row : rows) {
      bool group = false, ratio = false;
      for (const LeastCase& c : kLeastCases) {
        if (c.constrained != constrained || c.ac == 0.0) continue;
        if (row.ratio * c.ac < row.group()) {
          group = true;
        } else {
          ratio = true;
        }
      }
      EXPECT_TRUE(group && ratio) << row.part << row.grade;
    }
  }
}

TEST(BoundaryCalculation, FromTheMenuThroughBothTypes) {
  const ProgramRun run = run_program(
      "menu 40115\nradio 1110 1\nset 1119 600\nradio 1110 2\nradio 1112 2\nradio 1120 2\nset 1090 200\n"
      "set 1060 150\nbutton 1118\nprint 1025\n");
  EXPECT_NE(run.transcript.find("1025: Ac=80000.mm^2"), std::string::npos) << run.transcript;
}

// ------------------------------------------------------------------ the preview

// Worked by hand: a constrained hidden column of lc 900, bw 200 (bf 400) is drawn on
// L = 1200 at s = 1000/1300 with the inset t = 20s = 15.38: x0 = 500 - 450s = 153.85,
// the hoop from (x0 + t, 500 + t) to (500, 500 + 200s - t) = (500, 638.46), the texts
// 450 at (326.92, 430), 900 at (500, 330) and 200 at (x0 + 0.85·900s, 576.92).
TEST(BoundaryPreview, ThePlanFollowsTheFields) {
  const struct {
    const char* name;
    std::string script;
    std::vector<const char*> expect;
    std::vector<const char*> absent;
  } cases[] = {
      {"a constrained hidden column", constrained(1, Script().set(kBw, 200).set(kLc, 900)),
       {"rectangle 169.23 515.38 500.00 638.46", "text 326.92 430.00 \"450\"", "text 500.00 330.00 \"900\"",
        "text 742.31 576.92 \"200\""},
       {}},
      {"lc 0 draws a wall of no length at 500", constrained(1, Script().set(kBw, 200).set(kLc, 0)),
       {"rectangle 515.38 515.38 500.00 638.46", "line 500.00 500.00 500.00 500.00"}, {}},
      {"lc 1500 breaks near 1009", constrained(1, Script().set(kBw, 200).set(kLc, 1500)),
       {"line 928.75 552.50 1008.75 572.50"}, {}},
      {"bw 600 insets 24 mm", constrained(1, Script().set(kBw, 600).set(kBf, 0).set(kLc, 900)),
       {"rectangle 172.31 518.46"}, {}},
      {"bw and bf 600 inset 28.8 mm", constrained(1, Script().set(kBw, 600).set(kBf, 600).set(kLc, 900)),
       {"rectangle 176.00 522.15"}, {}},
      {"a constructional hidden column of bw 300 shades 400 mm", constructional(1, 1, Script().set(kBw, 300)),
       {"rectangle 264.71 411.76 500.00 588.24 colour 32 fill 1", "text 382.35 341.76 \"400\""}, {}},
      {"a constructional hidden column of bw 450 shades 450 mm", constructional(1, 1, Script().set(kBw, 450)),
       {"text 367.65 "}, {"\"400\""}},
      {"a flange wall with three bars ③ has one in each arm",
       constrained(2, Script().set(kBw, 200).set(kBars3, 3)),
       {"line 217.65 676.47 429.41 676.47", "line 217.65 323.53 429.41 323.53", "\"③\""}, {}},
      {"a flange wall with one bar ③ shows the placeholders", constrained(2, Script().set(kBw, 200).set(kBars3, 1)),
       {"line 217.65 676.47 429.41 676.47", "\"③\""}, {}},
      {"twelve bars ③ draw nothing of the group", constrained(2, Script().set(kBw, 200).set(kBars3, 12)), {},
       {"\"③\""}},
      {"six bars ② draw nothing of the group", constrained(1, Script().set(kLc, 900).set(kBars2, 6)), {}, {"\"②\""}},
      {"no bars ② still draw the leader and the label", constrained(1, Script().set(kLc, 900)), {"\"②\""}, {}},
      {"a constructional corner wall by JGJ 3", constructional(3, 1, Script().set(kBw, 200).set(kBf, 250)),
       {"\"250\"", "\"300\"", "\"550\"", "\"200\"", "\"500\""}, {}},
      {"a constrained corner wall of bw 200, bf 250 at s 0.8",
       constrained(3, Script().set(kBw, 200).set(kBf, 250).set(kLc, 900)),
       {"\"500\"", "rectangle 206.00 306.00 374.00 690.00", "rectangle 206.00 306.00 630.00 434.00"}, {}},
      {"a wall of 1000 mm prints its thickness whole", constrained(2, Script().set(kBw, 1000).set(kLc, 900)),
       {"\"1000\""}, {"\"***\""}},
      {"a blank thickness draws nothing", constrained(1, Script().blank(kBw).set(kLc, 900)), {},
       {"rectangle", "line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(c.script + "print draw 1003\n");
    const std::string last = last_drawing(run.transcript);
    expect_shows(last, c.expect);
    for (const char* a : c.absent) EXPECT_EQ(last.find(a), std::string::npos) << a << "\n" << last;
  }
}

TEST(BoundaryPreview, TheLengthOfAConstrainedElementSurvivesALookAtTheOtherType) {
  const ProgramRun run = run_in_process(
      constrained(1, Script().set(kLc, 1300).radio(kConstrained, 2).radio(kConstrained, 1).print(kLc)));
  EXPECT_NE(run.transcript.find("> print 1119\n1119: 1300\n"), std::string::npos) << run.transcript;
}

// Mended: a leg count that the case hides, left blank in the file, was not named; the
// press took it as none and the brief report printed "箍筋肢数：b边=**" at every opening.
// A blank is a value missing: named as the dialog opens, the press refused, the file kept.
TEST(BoundaryInput, ABlankHiddenLegCountIsNamedAndTheFileKept) {
  std::string file = from_gbk(read_bytes(golden_folder("confinement", "1102-hidden-column") / "input.TXT"));
  // The thirteenth value, I4.
  size_t at = 0;
  for (int k = 0; k < 12; ++k) at = file.find(',', at) + 1;
  ASSERT_EQ(file.substr(at, 5), "    0");
  file.replace(at, 5, "     ");
  const ProgramRun run = run_with_files(Script().menu(40115).button(1118).print(1025), {{"zoq-1102.TXT", file}});
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件 zoq-1102.TXT 第 1 行缺少 I4！\n"), std::string::npos) << t;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件中的 I4 有误"), std::string::npos) << t;
  EXPECT_EQ(t.find("计算结果"), std::string::npos) << "not calculated: " << t;
  EXPECT_EQ(read_bytes(run.file("zoq-1102.TXT")), to_gbk(file));
}
}  // namespace
}  // namespace zoq::test::boundary_test
