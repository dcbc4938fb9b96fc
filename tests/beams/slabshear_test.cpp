// Module 119 from the menu item to its files: the dialog, the calculate button, the
// result line, the brief report, the book and the input data file, each compared with
// its golden file; the checks of the read-back and the dialog.
#include "beams/slabshear.h"

#include <gtest/gtest.h>

#include "beams/bending_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test::slabshear_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"无腹筋板受剪设计.OUT", "zoq0119.tex", "zoq-0119.TXT"};

// Concrete positions: C20 1, C25 2, C30 3, ..., C80 13.
// The fields of a case change the default dialog (h0 1550, C25).
const GoldenCase kCases[] = {
    {"119-default", "", {"1025: [V]=0.7βh×Ft×b×h0=  1167.95kN", "800<h0<2000, βh=(800/1550)^(1/4)=0.848"}},
    {"119-h0-800", Script().set(dlg151::kH0, 800).pick(dlg151::kConcrete, 3),
     {"1025: [V]=0.7βh×Ft×b×h0=   800.80kN", " h0<=800, βh=1.0"}},
    {"119-h0-801", Script().set(dlg151::kH0, 801).pick(dlg151::kConcrete, 3),
     {"800<h0<2000, βh=(800/ 801)^(1/4)=1.000"}},
    {"119-h0-2000", Script().set(dlg151::kH0, 2000).pick(dlg151::kConcrete, 6),
     {"800<h0<2000, βh=(800/2000)^(1/4)=0.795"}},
    {"119-h0-2001", Script().set(dlg151::kH0, 2001).pick(dlg151::kConcrete, 6),
     {" h0>2000, βh=(800/2000)^(1/4)=0.795"}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program("menu 40286\n" + c.fields +
                                Script().button(dlg151::kCalculate).print(dlg::kResult).print(dlg151::kReport).str()),
                    "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(SlabShear, "beams", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    // Below 50 mm the value was only reported and calculated (h0 = 0 gave Vu = 0).
    {"h0 below the least", Script().set(dlg151::kH0, 49), {"message: 错误！: 输入的 h0 不能小于允许值 50 mm！"}, false},
    {"h0 at the least", Script().set(dlg151::kH0, 50), {}, true},
    {"h0 of zero", Script().set(dlg151::kH0, 0),
     {"message: 错误！: 输入的 h0 不能小于允许值 50 mm！", "message: 错误！: 有效高度不能是 0 ！"}, false},
    {"blank h0", Script().blank(dlg151::kH0),
     {"message: 错误！: 输入的 h0 不能小于允许值 50 mm！", "message: 错误！: 有效高度不能是 0 ！"}, false},
    {"h0 too wide for the file", Script().set(dlg151::kH0, 10000000),
     {"message: 错误！: 输入的 h0 不能大于允许值 9999999 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run =
      run_in_process("menu 40286\n" + c.fields + Script().button(dlg151::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(has(run.transcript, "1025: [V]="), c.calculated) << run.transcript;
}
ZOQ_READ_BACK_CASES(SlabShear, kInputCases, check_read_back);

TEST(SlabShearInput, ErrorBookNamesTheModule) {
  ProgramRun run = run_program(Script().menu(40286).set(dlg151::kH0, 0).button(dlg151::kCalculate));
  std::vector<std::string> book = read_lines(run.file("zoq0119.tex"));
  bool titled = false;
  for (const std::string& l : book) titled = titled || has(l, "zoq0119.pdf; 无腹筋板受剪设计");
  EXPECT_TRUE(titled) << run.transcript;
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that a value that was not saved is not calculated.
class SlabShearDataFileTest : public KitFixture {};

TEST_F(SlabShearDataFileTest, IsCountedAsAnInputError) {
  kit().add_dialog_resource(dialog151());
  WDialogLoad(151);
  WorkingPath path("D:\\ZOQPROJ\\");
  TkpVars v;
  int ierr = 0;
  DialogContext fill{DialogMode::Fill, 11, path, 119, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 119, ierr};
  TKPGPDLG(fill, v);
  TKPGPDLG(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  TKPGPDLG(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0119.TXT ！");
}

TEST(SlabShearDialog, DefaultsThenTheInputDataFile) {
  ProgramRun run = run_program(Script()
                                   .menu(40286)
                                   .raw("print title")
                                   .raw("print size")
                                   .print(dlg151::kWidth)
                                   .print(dlg151::kH0)
                                   .print(dlg151::kConcrete)
                                   .draw(dlg::kPreview)
                                   .set(dlg151::kWidth, 500)
                                   .set(dlg151::kH0, 900)
                                   .pick(dlg151::kConcrete, 4)
                                   .draw(dlg::kPreview)
                                   .button(dlg151::kCalculate)
                                   .print(dlg151::kReport)
                                   .draw(dlg::kPreview)
                                   .button(dlg::kClose)
                                   .menu(40286)
                                   .print(dlg151::kH0)
                                   .print(dlg151::kConcrete)
                                   .draw(dlg::kPreview));
  // Defaults, and the strip of their h0 as the dialog opens, not redrawn after a change.
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-119无腹筋板类受弯构件的受剪承载力\n> print size\nsize: 120\n"
                                  "> print 1042\n1042: 1000\n> print 1057\n1057: 1550\n> print 1035\n1035: C25\n"
                                  "> print draw 1003\ndraw 1003: 7 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> pick 1035 4\n> print draw 1003\ndraw 1003: 7 items\n")) << run.transcript;
  // The width field shows the strip's 1000 mm and takes no input; the calculation draws
  // the strip.
  EXPECT_TRUE(has(run.transcript, "> set 1042 500\nrefused: field 1042 does not take input\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1028:  b=1000; h0= 900 mm, C35, 非抗震设计\n")) << run.transcript;
  const std::string strip = "draw 1003: 7 items\n  rectangle 45.45 90.91 954.55 909.09";
  EXPECT_TRUE(has(run.transcript, "1028:  [V]=0.7βh×Ft×b×h0=0.7×0.971×1.57×1000× 900=   960.40kN\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print draw 1003\n" + strip)) << run.transcript;
  // Reopened: the values of the file and the preview at once.
  EXPECT_TRUE(has(run.transcript, "> print 1057\n1057: 900\n> print 1035\n1035: C35\n> print draw 1003\n" + strip))
      << run.transcript;
}

// An input data file of an earlier session that holds h0 = 0 is named as the dialog
// fills from it; a refused h0 of 0 never reaches the file: the refused press writes none,
// so the dialog opened again shows its default and names nothing.
TEST(SlabShearDialog, ZeroDepthInTheInputDataFile) {
  ProgramRun earlier = run_with_files(Script().menu(40286).print(dlg151::kH0).str(),
                                      {{"zoq-0119.TXT", "      0, 30\n IH0,ICC\n"}});
  EXPECT_TRUE(has(earlier.transcript, "> menu 40286\nmessage: 严重错误!: 有效高度 h0 有误！\n> print 1057\n1057: 0\n"))
      << earlier.transcript;
  ProgramRun run = run_program(Script()
                                   .menu(40286)
                                   .set(dlg151::kH0, 0)
                                   .button(dlg151::kCalculate)
                                   .button(dlg::kClose)
                                   .menu(40286)
                                   .print(dlg151::kH0));
  EXPECT_TRUE(has(run.transcript, "> menu 40286\n> print 1057\n1057: 1550\n")) << run.transcript;
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0119.TXT"))) << run.transcript;
}

TEST(SlabShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  // A failed press of module 101 leaves no error count behind for 119.
  ProgramRun run = run_program(Script()
                                   .menu(40092)
                                   .set(dlg105::kM, 0)
                                   .button(dlg105::kCalculate)
                                   .button(dlg105::kClose)
                                   .menu(40287)
                                   .menu(40286)
                                   .button(dlg::kPaneButton)
                                   .button(dlg151::kCalculate)
                                   .set(dlg151::kH0, 1000)
                                   .raw("print size")
                                   .print(dlg::kResult)
                                   .print(dlg151::kReport)
                                   .button(dlg::kClose)
                                   .menu(40287)
                                   .raw("print window")
                                   .raw("close child")
                                   .raw("print dialog"));
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：无腹筋板受剪设计.OUT！\n"))
      << run.transcript;
  // A change clears the results but leaves the pane open: the module has no preview row.
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n> print 1025\n1025: 等待计算。。。\n> print 1028\n1028: \n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：无腹筋板受剪设计.OUT\n> print window\n"
                                  "window: 查看详细结果：无腹筋板受剪设计.OUT\n|  b=1000; h0=1550 mm, C25, 非抗震设计\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "closed window\n> print dialog\ndialog: 0\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::slabshear_test
