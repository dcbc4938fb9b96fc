// Modules 101 and 102 from the menu item to their files, as a user goes: the dialog,
// the calculate button, the result lines, the brief report, the book and the input
// data file, each compared with its golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beams/bending_dialog.h"
#include "beams/shear.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::singly_test {
namespace {

ModuleFiles files_of(int menu) {
  if (menu == 40092) return {"单筋梁正截面设计.OUT", "zoq0101.tex", "zoq-0101.TXT"};
  return {"单筋梁正截面复核.OUT", "zoq0102.tex", "zoq-0102.TXT"};
}

// A section b x h with the bars a from its face and the list positions of its concrete
// and steel; the cases add M (101) or As (102).
Script beam(int b, int h, int a, int concrete, int steel) {
  Script s;
  s.set(dlg105::kB, b).set(dlg105::kH, h).set(dlg105::kA, a);
  s.pick(dlg105::kConcrete, concrete).pick(dlg105::kSteel, steel);
  return s;
}

// Positions in the lists: concrete C20 1, C25 2, C30 3, ..., C60 9; steel 235 1,
// 300 2, 335 3, 400 4, 500 5.
const GoldenCase kCases[] = {
    {"101-c30-400-m150", 40092,
     beam(250, 500, 40, 3, 4).set(dlg105::kM, 150),
     {"1025: As=1019.6mm^2;ξ=0.223;ρ=0.887%", "1026: ρmin=0.2%,0.45Ft/Fy=0.179%"}},
    {"101-seismic", 40092,
     beam(250, 500, 40, 3, 4).set(dlg105::kM, 150).check(dlg105::kSeismic, true),
     {"1025: As=739.1mm^2"}},
    {"101-c25-300-m30", 40092,
     beam(200, 500, 40, 2, 2).set(dlg105::kM, 30),
     {"1025: As=249.2mm^2", "1026: ρmin=0.45Ft/Fy=0.212%"}},
    {"101-minimum-raised", 40092,
     beam(250, 500, 40, 3, 4).set(dlg105::kM, 20),
     {"1025: 计算出As=", "<最小配筋,取As=250.0mm^2"}},
    {"101-slab-500", 40092,
     beam(1000, 120, 20, 3, 5).set(dlg105::kM, 8),
     {"1026: "}},
    {"101-section-too-small", 40092,
     beam(200, 400, 40, 2, 2).set(dlg105::kM, 400),
     {"1025: ξ＞ξb=0.576; 须加大截面"}},
    {"101-c60", 40092,
     beam(300, 600, 40, 9, 4).set(dlg105::kM, 300),
     {"1025: As="}},
    {"102-c30-400", 40024,
     beam(250, 500, 40, 3, 4).set(dlg105::kM, "1019.6"),
     {"1025: x=102.67mm;ξ=0.223;ξb=0.518", "1026: Mu=150.00kN·m"}},
    {"102-seismic", 40024,
     beam(250, 500, 40, 3, 4).set(dlg105::kM, "739.1").check(dlg105::kSeismic, true),
     {"1025: x=74.43mm", "1026: Mu=149.99kN·m", " Mu=α1×Fc×b×x×(h0-0.5x)/0.75=", "=  150.0kN·m"}},
    {"102-unusable", 40024,
     beam(200, 500, 40, 2, 2).set(dlg105::kM, 150),
     {"此梁不可用！"}},
    // Worked by hand: C25, bars of 300, 200 × 500, a 40: ρ = 211.65 / (200 × 460) = 0.23005 %
    // below ρmin h / h0 = 45 × 1.27 / 270 × 500 / 460 = 0.23007 %, which three decimals wrote
    // as "0.230%<0.230%".
    {"102-unusable-in-the-last-digit", 40024,
     beam(200, 500, 40, 2, 2).set(dlg105::kM, "211.65"),
     {" 配筋率ρ=0.23005%<ρmin*h/h0=0.23007%此梁不可用！", "1026: ρ=0.23005%<ρmin*h/h0=0.23007%此梁不可用！"}},
    {"102-over-reinforced", 40024,
     beam(200, 500, 40, 2, 2).set(dlg105::kM, 4000),
     {";取ξ=ξb"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script =
      "menu " + std::to_string(c.menu) + "\n" + c.fields +
      Script().button(dlg105::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg105::kReport).str();
  expect_golden_run(run_program(script), "beams", c, files_of(c.menu));
}

ZOQ_GOLDEN_CASES(Singly, "beams", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    {"zero moment", 40092, Script().set(dlg105::kM, 0),
     {"message: 严重错误!: 输入的弯矩设计值应大于零！", "message: 输入数据有错!: 请改正错误后，再进行下一步操作！"}, false},
    {"zero steel area", 40024, Script().set(dlg105::kM, 0), {"message: 严重错误!: 输入的纵筋截面积值应大于零！"}, false},
    {"narrow and low", 40092, Script().set(dlg105::kM, 100).set(dlg105::kB, 40).set(dlg105::kH, 40).set(dlg105::kA, 20),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"C20 only informs", 40092, Script().set(dlg105::kM, 30).pick(dlg105::kConcrete, 1),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"400 bars in C20", 40092, Script().set(dlg105::kM, 30).pick(dlg105::kConcrete, 1).pick(dlg105::kSteel, 4),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"a of zero", 40092, Script().set(dlg105::kM, 30).set(dlg105::kA, 0), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", 40092, Script().set(dlg105::kM, 30).blank(dlg105::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", 40092, Script().set(dlg105::kM, 30).set(dlg105::kA, 500), {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", 40092, Script().set(dlg105::kM, 30).set(dlg105::kA, 600), {"message: 错误！: h不能小于 a ！"}, false},
    {"b too wide for the file", 40092, Script().set(dlg105::kM, 30).set(dlg105::kB, 12345),
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"moment too wide for the file", 40092, Script().set(dlg105::kM, 1234567890),
     {"message: 严重错误!: 输入的弯矩设计值太大！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                        Script().button(dlg105::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, files_of(c.menu).input);
}
ZOQ_READ_BACK_CASES(Singly, kInputCases, check_read_back);

// ------------------------------------------------------------------ seismic design without a grade

// The seismic design of dialogs 105 and 106 takes no seismic grade: 11.3.1, Table
// 11.3.6-1, Table 11.3.6-2 and 11.3.8, which the grade decides, are not applied. The
// results stay; the third result line says so, naming the modules that take the grade
// (103 and 104 for the bending of the end, 115 for its stirrups), and so do the brief
// report and the book; without seismic design the line is blank.
struct NoGradeCase {
  const char* name;
  int menu;
  int button;
  std::string fields;
  bool seismic;
  const char* line;  // result 1049
};
void PrintTo(const NoGradeCase& c, std::ostream* os) { *os << c.name; }

const char* const kBendingNote = "1049: 无抗震等级:未按11.3.1条、表11.3.6-1,见103/104";
const char* const kShearNote = "1049: 无抗震等级:未按表11.3.6-2、11.3.8条,见115";

Script flanged(bool seismic) {
  Script s = beam(300, 600, 40, 3, 4);
  s.set(dlg105::kAp, 0).set(dlg105::kBf, 800).set(dlg105::kHf, 100).pick(dlg105::kSteelP, 4).set(dlg105::kAsp, 0);
  s.check(dlg105::kSeismic, seismic);
  return s;
}
Script stirrups(bool seismic) {
  Script s;
  s.set(dlg106::kB, 200).set(dlg106::kH, 500).set(dlg106::kA, 40).pick(dlg106::kConcrete, 2);
  s.pick(dlg106::kStirrupSteel, 2).pick(dlg106::kStirrupDiameter, 3).set(dlg106::kLegs, 2);
  s.check(dlg106::kSeismic, seismic).check(dlg106::kSlender, seismic);
  return s;
}

const NoGradeCase kNoGradeCases[] = {
    {"101 seismic", 40092, dlg105::kCalculate, beam(250, 500, 40, 3, 4).set(dlg105::kM, 150).check(dlg105::kSeismic, true),
     true, kBendingNote},
    {"101 not seismic", 40092, dlg105::kCalculate, beam(250, 500, 40, 3, 4).set(dlg105::kM, 150), false, "1049: \n"},
    {"102 seismic", 40024, dlg105::kCalculate,
     beam(250, 500, 40, 3, 4).set(dlg105::kM, "739.1").check(dlg105::kSeismic, true), true, kBendingNote},
    {"102 not seismic", 40024, dlg105::kCalculate, beam(250, 500, 40, 3, 4).set(dlg105::kM, "739.1"), false, "1049: \n"},
    {"105 seismic", 40099, dlg105::kCalculate, flanged(true).set(dlg105::kM, 200), true, kBendingNote},
    {"105 not seismic", 40099, dlg105::kCalculate, flanged(false).set(dlg105::kM, 200), false, "1049: \n"},
    {"106 seismic", 40030, dlg105::kCalculate, flanged(true).set(dlg105::kM, 1500), true, kBendingNote},
    {"106 not seismic", 40030, dlg105::kCalculate, flanged(false).set(dlg105::kM, 1500), false, "1049: \n"},
    {"109 seismic", 40033, dlg106::kCalculate, stirrups(true).set(dlg106::kV, 150), true, kShearNote},
    {"109 not seismic", 40033, dlg106::kCalculate, stirrups(false).set(dlg106::kV, 150), false, "1049: \n"},
    {"110 seismic", 40101, dlg106::kCalculate, stirrups(true).set(dlg106::kV, 200), true, kShearNote},
    {"110 not seismic", 40101, dlg106::kCalculate, stirrups(false).set(dlg106::kV, 200), false, "1049: \n"},
};

void check_no_grade(const NoGradeCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                        Script().button(c.button).print(dlg::kResult).print(dlg::kResult3).str());
  const std::string& t = run.transcript;
  EXPECT_EQ(t.find("输入数据有误"), std::string::npos) << t;
  EXPECT_NE(t.find(c.line), std::string::npos) << t;
  const char* name = c.menu == 40092   ? "单筋梁正截面设计.OUT"
                     : c.menu == 40024 ? "单筋梁正截面复核.OUT"
                     : c.menu == 40099 ? "Ｔ形梁正截面设计.OUT"
                     : c.menu == 40030 ? "Ｔ形梁正截面复核.OUT"
                     : c.menu == 40033 ? "矩形梁斜截面设计.OUT"
                                       : "矩形梁斜截面复核.OUT";
  const std::vector<std::string> report = read_lines(run.file(name));
  const bool said = std::find(report.begin(), report.end(),
                              " 未输入抗震等级: 11.3.1条、表11.3.6-1、表11.3.6-2和11.3.8条未予考虑") != report.end();
  EXPECT_EQ(said, c.seismic) << name;
}
ZOQ_CASE_TESTS(SeismicWithoutGrade, SaysWhatTheGradeWouldDecide, kNoGradeCases, check_no_grade);

TEST(SinglyDialog, FillsFromTheInputDataFileAndRedrawsOnEveryChange) {
  ProgramRun first = run_program(Script()
                                     .menu(40092)
                                     .print(dlg105::kB)
                                     .print(dlg105::kH)
                                     .print(dlg105::kA)
                                     .print(dlg105::kConcrete)
                                     .print(dlg105::kSteel)
                                     .print(dlg105::kSeismic)
                                     .draw(dlg::kPreview)
                                     .set(dlg105::kB, 300)
                                     .draw(dlg::kPreview));
  // Defaults, and their preview (200 x 500) as the dialog opens.
  EXPECT_NE(first.transcript.find("1086: 200\n> print 1089\n1089: 500\n> print 1057\n1057: 40\n> print 1035\n1035: C25\n"
                                  "> print 1036\n1036: 300\n> print 1060\n1060: 0\n> print draw 1003\ndraw 1003: 7 items"),
            std::string::npos)
      << first.transcript;
  EXPECT_NE(first.transcript.find("rectangle 350.00 250.00 650.00 750.00"), std::string::npos) << first.transcript;
}

TEST(SinglyDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(40092)
                                   .set(dlg105::kM, 150)
                                   .button(dlg105::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .button(dlg105::kClose)
                                   .menu(40025)
                                   .raw("print window")
                                   .raw("close child")
                                   .menu(40024)
                                   .raw("print title")
                                   .print(dlg105::kInputGroup)
                                   .print(dlg105::kMLabel)
                                   .state(dlg105::kBf));
  EXPECT_NE(run.transcript.find("1124: 关闭简报"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：单筋梁正截面设计.OUT\n> print window\n"
                                "window: 查看详细结果：单筋梁正截面设计.OUT\n|  单筋梁正截面设计.out;b=  200;"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("title: ZOQ-102单筋矩形截面梁正截面承载力复核\n> print 1013\n1013: 纵筋面积(输入)\n"
                                "> print 1014\n1014: As/mm^2\n> print state 1042\nstate 1042: 3"),
            std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::singly_test
