// Module 1503, the prestressed member under an eccentric tension, from the menu item to
// its files: dialog 147, the calculate button, the brief report, the book and the
// input data file, each compared with its golden file; the checks of the read-back and
// the dialog.
#include "prestressed/eccentric_tension.h"

#include <gtest/gtest.h>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::eccentric_tension_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book) {
  std::string text = run.transcript;
  for (const std::string& line : read_lines(run.file(book))) text += line + "\n";
  return text;
}

const ModuleFiles kFiles{"预应力偏拉杆复核.OUT", "zoq1503.tex", "zoq-1503.TXT"};

// The member of the worked example on the defaults of the dialog: b 300, h 400, C30,
// bars 300, tendon 1720, as 40, a's 40, ap 80, a'p 80, e 10, σpe 800, with Ap 500,
// As 400 and A's 200.
Script member() {
  Script s;
  s.set(dlg147::kAreaP, "500").set(dlg147::kAreaS, "400").set(dlg147::kAreaSp, "200");
  return s;
}

const GoldenCase kCases[] = {
    // a = (1220 × 500 × 80 + 270 × 400 × 40) / (610000 + 108000) = 73.98; h0 = 326.0;
    // a' = 40; e' = 400 − 73.98 − 10 − 40 = 276.0; Nu1 = 270 × 200 × 286.0 / 10 = 1544.5 kN;
    // Nu2 = (270 × 400 × 320 + 1220 × 500 × 280) / 276.0 = 744.01 kN.
    {"1503-worked", "", {"1025: 小偏心受拉，Nu=744.01kN", "= 74.0mm", "=  276.0mm", "= 1544490.N", "=  744013.N"}},
    // Tendons alone near the face: a = 80, and the tension at the far resultant, e = 400
    // − 80 − 40 = 280: e' = 0 is still a small eccentricity, Nu = Nu1 = 270 × 200 × 280 /
    // 280 = 54.00 kN.
    {"1503-tension-at-far-resultant", Script().set(dlg147::kAreaS, "0").set(dlg147::kE, 280).str(),
     {"=    0.0mm", "取Nu=Nu1", "1025: 小偏心受拉，Nu=54.00kN"}},
    // e = 300 lies between h − a − a's = 286 and h − a' = 360: beyond the far resultant,
    // a large eccentricity (e' = −14.0) after the steps up to the resultants.
    {"1503-beyond-far-resultant", Script().set(dlg147::kE, 300).str(),
     {"=  -14.0mm", " IH/2-A=  126.0;IH/2-IAB=  160.0mm", "1025: 大偏心受拉，暂不能算！"}},
    // No far-face steel (A's = A'p = 0 with a's = 0): a' = 0, nothing takes the moment
    // about the near resultant, Nu1 = 0 and Nu = 0.
    {"1503-no-far-steel", Script().set(dlg147::kAreaSp, "0").set(dlg147::kAsp, 0).str(),
     {"取a\"=0", "Nu1=0", "1025: 小偏心受拉，Nu=0.00kN"}},
    // The tension at the near resultant: Nu = Nu2 = (270 × 400 × 320 + 1220 × 500 × 280)
    // / 286.0 = 718.0 kN.
    {"1503-e-zero", Script().set(dlg147::kE, 0).str(), {"取Nu=Nu2", "1025: 小偏心受拉，Nu=718.00kN"}},
    // A'p 100 typed at a'p 60: a' = (1220 × 100 × 60 + 270 × 200 × 40) / 176000 = 53.86,
    // h'0 = 346.1 and e' = 400 − 73.98 − 20 − 53.86 = 252.2.
    {"1503-far-tendons", Script().set(dlg147::kAreaPp, "100").set(dlg147::kApp, 60).set(dlg147::kE, 20).str(),
     {"= 53.9mm", "=  252.2mm", "( 346.1-  40)"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(40282).str() + member().str() + c.fields +
                               Script().button(dlg147::kCalculate).print(dlg::kResult).print(dlg147::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(EccentricTension, "prestressed", kCases, golden_run);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b and h below the least", Script().set(dlg147::kB, 49).set(dlg147::kH, 49).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b and h of 50 pass", Script().set(dlg147::kB, 50).set(dlg147::kH, 50).set(dlg147::kAs, 10).set(dlg147::kAsp, 10)
                               .set(dlg147::kAp, 20).set(dlg147::kApp, 20).str(), {}, true},
    {"h too high for the lines", Script().set(dlg147::kH, 10000).str(),
     {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"as of 0", Script().set(dlg147::kAs, 0).str(), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"A's without a's", Script().set(dlg147::kAsp, 0).str(), {"message: 错误！: A's＞0，a's不能等于0！"}, false},
    {"a's without A's", Script().set(dlg147::kAreaSp, "0").str(), {"message: 错误！: A's=0.0，a'应填 0 ！"}, false},
    {"no near-face steel", Script().set(dlg147::kAreaP, "0").set(dlg147::kAreaS, "0").str(),
     {"message: 错误！: Ap与As不能同为0！"}, false},
    {"blank areas", Script().blank(dlg147::kAreaP).blank(dlg147::kAreaPp).str(),
     {"message: 错误！: Ap 不能< 0 ！", "message: 错误！: A'p 不能< 0 ！"}, false},
    {"area too wide for the file", Script().set(dlg147::kAreaS, "1234567").str(),
     {"message: 错误！: 输入的As太大 ！"}, false},
    {"blank as and ap", Script().blank(dlg147::kAs).blank(dlg147::kAp).str(),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！", "message: 错误！: ap 不能< 0 ！"}, false},
    {"a'p at the near face", Script().set(dlg147::kApp, 400).str(), {"message: 错误！: a'p 必须小于 h ！"}, false},
    {"negative e", Script().set(dlg147::kE, -1).str(), {"message: 错误！: 拉力偏心距e 不能< 0 ！"}, false},
    {"σpe above fptk", Script().set(dlg147::kSigmaPe, 1721).str(),
     {"message: 错误！: 有效预应力 不能大于预应力筋强度标准值 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40282).str() + member().str() + c.fields +
                                        Script().button(dlg147::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(EccentricTension, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(EccentricTensionDialog, DefaultsWithoutAFileAndTheirSection) {
  Script s;
  s.menu(40282).raw("print title").raw("print size");
  for (int id : {dlg147::kB, dlg147::kH, dlg147::kConcrete, dlg147::kBars, dlg147::kTendon, dlg147::kAs, dlg147::kAsp,
                 dlg147::kAp, dlg147::kApp, dlg147::kE, dlg147::kSigmaPe, dlg147::kAreaPp}) {
    s.print(id);
  }
  s.raw("print draw 1003");
  ProgramRun run = run_program(s.str());
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ 1503预应力混凝土受拉构件承载力复核\n> print size\nsize: 128\n> print 1090\n1090: 300\n"
                  "> print 1120\n1120: 400\n> print 1035\n1035: C30\n> print 1036\n1036: 300\n> print 1037\n1037: 1720\n"
                  "> print 1042\n1042: 40\n> print 1057\n1057: 40\n> print 1059\n1059: 80\n> print 1086\n1086: 80\n"
                  "> print 1089\n1089: 10\n> print 1119\n1119: 800\n> print 1015\n1015: 0.0\n"
                  "> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
}

// A'p is typed in the dialog, saved and shown again; the lists keep their items.
TEST(EccentricTensionDialog, ReopensWithTheInputDataFile) {
  ProgramRun run = run_program(Script().menu(40282).str() + member().str() +
                               Script().set(dlg147::kAreaPp, "150.25").pick(dlg147::kTendon, 4)
                                   .pick(dlg147::kConcrete, 3).pick(dlg147::kBars, 4).str() +
                               "button 6\nbutton 2\nmenu 40282\nprint 1015\nprint 1037\nprint 1035\nprint 1036\n"
                               "print draw 1003\n");
  EXPECT_TRUE(has(run.transcript, "> print 1015\n1015: 150.3\n> print 1037\n1037: 1960\n> print 1035\n1035: C40\n"
                                  "> print 1036\n1036: 400\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "draw 1003: 0 items")) << run.transcript;
}

// From the menu through the calculation to the view item; a change inside a field
// clears the results and draws nothing, a move of the focus redraws the section.
TEST(EccentricTensionDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40283\nmenu 40282\n" + member().str() +
                               "button 6\nbutton 1124\nprint size\nset 1120 500\nprint 1025\nprint draw 1003\n"
                               "focus 1120 1090\nprint 1025\nprint draw 1003\nbutton 2\nmenu 40283\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：预应力偏拉杆复核.out！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 280\n> set 1120 500\n> print 1025\n1025: 等待计算。。。\n"))
      << run.transcript;
  const std::size_t focus = run.transcript.find("> focus 1120 1090");
  ASSERT_NE(focus, std::string::npos);
  EXPECT_TRUE(has(run.transcript.substr(0, focus), "460.00 400.00 \"  400\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(focus), "460.00 500.00 \"  500\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(focus), "> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：预应力偏拉杆复核.out\n|  b= 300;h= 400;")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::eccentric_tension_test
