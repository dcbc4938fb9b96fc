// Dialog 131 of the column shear modules: the checks of the read-back with their counts,
// the fill from defaults and from the input data file, the preview and the way from the
// menu item through calculate to the view item.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "column_shear/column_shear.h"
#include "kernel/bank.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test::column_shear_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles501{"柱单向受剪的设计.OUT", "zoq0501.tex", "zoq-0501.TXT"};

// ------------------------------------------------------------------ read-back checks

// The dialog of 501 with a shear of 100 kN, then the fields of a case.
std::string dialog501(const Script& fields = Script()) {
  return Script().menu(40217).set(dlg131::kVy, "100").str() + fields.str();
}

const ReadBackCase kInputCases[] = {
    {"defaults", dialog501(), {}, true},
    {"a of zero", dialog501(Script().set(dlg131::kA, 0)), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    // Mended: a blank a read -999 and gave h0 = h + 999.
    {"blank a", dialog501(Script().blank(dlg131::kA)), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    // b of 300 beside a of 300 leaves no core either.
    {"a equal to h", dialog501(Script().set(dlg131::kA, 300)),
     {"message: 错误！: h必须大于 a ！", "message: 错误！: 截面宽度 b 必须大于 2a ！"}, false},
    {"Hn below 0.01", dialog501(Script().set(dlg131::kHn, "0.009")), {"message: 严重错误!: 柱高度 HE0 有误！"}, false},
    {"Hn of 0.01", dialog501(Script().set(dlg131::kHn, "0.01")), {}, true},
    {"blank Hn", dialog501(Script().blank(dlg131::kHn)), {"message: 严重错误!: 柱高度 HE0 有误！"}, false},
    {"Hn too wide for the file", dialog501(Script().set(dlg131::kHn, "123456")), {"message: 严重错误!: 柱高度 HE0 太大 ！"}, false},
    {"shear too wide for the file", dialog501(Script().set(dlg131::kVy, "1e12")), {"message: 错误！: 剪力 Vy 太大 ！"}, false},
    {"axial force not a number", dialog501(Script().set(dlg131::kN, "nan")), {"message: 错误！: 轴力 N 太大 ！"}, false},
    {"b of 40", dialog501(Script().set(dlg131::kB, 40)), {"message: 错误！: 矩形截面输入的 b 不能小于允许值 50 mm！"}, false},
    {"b and h of 40", dialog501(Script().set(dlg131::kB, 40).set(dlg131::kH, 40)),
     {"message: 错误！: 矩形截面输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    // A blank b is no circle.
    {"blank b", dialog501(Script().blank(dlg131::kB)), {"message: 错误！: 矩形截面输入的 b 不能小于允许值 50 mm！"}, false},
    {"b too wide for the lines", dialog501(Script().set(dlg131::kB, 10000)),
     {"message: 错误！: 矩形截面输入的 b 不能大于允许值 9999 mm！"}, false},
    {"h too wide for the lines", dialog501(Script().set(dlg131::kH, 10000)),
     {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"Hn too wide for the book", dialog501(Script().set(dlg131::kHn, "1000")), {"message: 严重错误!: 柱高度 HE0 太大 ！"}, false},
    {"a blank shear", dialog501(Script().blank(dlg131::kVy)), {"message: 错误！: 剪力 Vy 不能小于 0 ！"}, false},
    // The core of the ties (b - 60)(h - 60) must be there.
    {"b of 60", dialog501(Script().set(dlg131::kB, 60).set(dlg131::kA, 30)),
     {"message: 错误！: 矩形截面的边长须大于 60 mm（箍筋核心区）！"}, false},
    {"b of 61", dialog501(Script().set(dlg131::kB, 61).set(dlg131::kA, 30)), {}, true},
    // The core between the bars, b - 2a and h - 2a (D - 2c of a circle), must be there.
    {"b of 2a", dialog501(Script().set(dlg131::kB, 80)), {"message: 错误！: 截面宽度 b 必须大于 2a ！"}, false},
    {"b of 2a and a millimetre", dialog501(Script().set(dlg131::kB, 81)), {}, true},
    {"h of 2a", dialog501(Script().set(dlg131::kH, 80)), {"message: 错误！: 截面高度 h 必须大于 2a ！"}, false},
    {"b and h below 2a", dialog501(Script().set(dlg131::kB, 70).set(dlg131::kH, 70)),
     {"message: 错误！: 截面宽度 b 必须大于 2a ！", "message: 错误！: 截面高度 h 必须大于 2a ！"}, false},
    // h not greater than a is named once, by its own check.
    {"h of a", dialog501(Script().set(dlg131::kB, 150).set(dlg131::kH, 80).set(dlg131::kA, 80)),
     {"message: 错误！: h必须大于 a ！", "message: 错误！: 截面宽度 b 必须大于 2a ！"}, false},
    // A circle's hoops of 6 mm at least lie inside the cover: the core D - 2c - 2 × 6.
    {"circle of 2c", dialog501(Script().set(dlg131::kB, 0).set(dlg131::kH, 300).set(dlg131::kA, 150)),
     {"message: 错误！: 圆截面直径 D 必须大于 2c+12 mm（箍筋核心区）！"}, false},
    {"circle of 2c and 12 mm", dialog501(Script().set(dlg131::kB, 0).set(dlg131::kH, 312).set(dlg131::kA, 150)),
     {"message: 错误！: 圆截面直径 D 必须大于 2c+12 mm（箍筋核心区）！"}, false},
    {"circle of 2c and 13 mm", dialog501(Script().set(dlg131::kB, 0).set(dlg131::kH, 313).set(dlg131::kA, 150)),
     {}, true},
    // D 600 with c 298 left a core of -12 mm inside hoops of 8 and printed ρv -3.09 %.
    {"cover of 298 on 600", dialog501(Script().set(dlg131::kB, 0).set(dlg131::kH, 600).set(dlg131::kA, 298)),
     {"message: 错误！: 圆截面直径 D 必须大于 2c+12 mm（箍筋核心区）！"}, false},
    {"circle of 250", dialog501(Script().set(dlg131::kB, 0).set(dlg131::kH, 250)),
     {"message: 错误！: 圆截面直径 D 不得小于 300 mm！"}, false},
    {"C20 only informs", dialog501(Script().pick(dlg131::kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with grade 400 ties", dialog501(Script().pick(dlg131::kConcrete, 1).pick(dlg131::kTieGrade, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles501.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(ColumnShear, kInputCases, check_read_back);

// The error count of the read-back, as the dialog routine gives it.
class ColumnShearCount : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // The bar-layout table of the preview, as the start-up builds it.
    std::filesystem::create_directories(*host_path(path_.text()));
    ASSERT_TRUE(build_data_bank(bank_, 11, path_, [](RecordStore&) {}));
    kit().add_dialog_resource(dialog131());
    WDialogLoad(131);
    DialogContext c{DialogMode::Fill, 11, path_, 501, ierr_, &bank_};
    GPDLGVC(c, v_);
    WDialogPutReal(dlg131::kVy, 100.0);
  }
  int count() {
    DialogContext c{DialogMode::ReadBack, 11, path_, 501, ierr_, &bank_};
    GPDLGVC(c, v_);
    return ierr_;
  }
  WorkingPath path_{"D:\\ZOQPROJ\\"};
  RecordStore bank_;
  VcVars v_;
  int ierr_ = 0;
};

TEST_F(ColumnShearCount, EachRefusedValueCounts) {
  EXPECT_EQ(count(), 0);
  WDialogPutInteger(dlg131::kB, 40);
  EXPECT_EQ(count(), 1);
  WDialogPutInteger(dlg131::kH, 40);
  EXPECT_EQ(count(), 2);
  WDialogPutInteger(dlg131::kB, 400);
  WDialogPutInteger(dlg131::kH, 600);
  WDialogPutMenu(dlg131::kConcrete, kConcreteGradeList, 3, 13, 1);
  WDialogPutMenu(dlg131::kTieGrade, kSteelGradeList, 3, 6, 5);
  EXPECT_EQ(count(), 1);
}

TEST_F(ColumnShearCount, TheFileOfTheDesignKeepsSixMillimetresAndTwoLegs) {
  WDialogPutMenu(dlg131::kTieDiameter, kStirrupDiameterList, 3, 7, 4);
  WDialogPutInteger(dlg131::kLegs, 5);
  ASSERT_EQ(count(), 0);
  std::vector<std::string> lines = read_lines(*host_path(path_.text()));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  300,  300,   40,   25,  300,   10.000,    3,    6,    2");
  EXPECT_EQ(lines[1], "        0.00,        0.00,      100.00");
  EXPECT_EQ(lines[2], " 这是YEQ屏幕交互输入形成的输入数据文件");
}

TEST_F(ColumnShearCount, AnInputDataFileThatCannotBeWrittenCounts) {
  ASSERT_EQ(count(), 0);
  block_data_file(path_);
  EXPECT_EQ(count(), 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0501.TXT ！");
}

// ------------------------------------------------------------------ the dialog

TEST(ColumnShearDialog, DefaultsWithTheirPreview) {
  ProgramRun run = run_program(
      "menu 40217\nprint title\nprint size\nprint 1059\nprint 1086\nprint 1042\nprint 1007\nprint 1035\nprint 1036\n"
      "print 1037\nprint 1015\nprint 1021\nprint 1018\nprint 1022\nprint 1004\nprint state 1017\nprint state 1039\n"
      "print state 1057\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-501柱单向受剪承载力设计\n> print size\nsize: 150\n> print 1059\n1059: 300\n> print 1086\n"
                  "1086: 300\n> print 1042\n1042: 40\n> print 1007\n1007: 10.00\n> print 1035\n1035: C25\n"
                  "> print 1036\n1036: 300\n> print 1037\n1037:   三级\n> print 1015\n1015: 0.00\n> print 1021\n1021: 0.00\n"
                  "> print 1018\n1018: \n> print 1022\n1022: \n> print 1004\n1004: \n> print state 1017\nstate 1017: 3\n"
                  "> print state 1039\nstate 1039: 3\n> print state 1057\nstate 1057: 3\n> print draw 1003\n"
                  "draw 1003: 11 items\n"))
      << run.transcript;
}

TEST(ColumnShearDialog, TheValuesOfTheFileAndThePreviewAtOnce) {
  ProgramRun run = run_with_files(
      "menu 40217\nprint 1059\nprint 1086\nprint 1042\nprint 1007\nprint 1035\nprint 1036\nprint 1037\nprint 1015\n"
      "print 1021\nprint 1079\nprint draw 1003\n",
      {{"zoq-0501.TXT", "  400,  600,   40,   30,  300,    2.400,    7,    6,    2\n"
                        "      500.00,        0.00,      300.00\n 这是YEQ屏幕交互输入形成的输入数据文件\n"}});
  // A seismic grade outside 1-5 is named and shows no item (it was shown as the second,
  // 二级, and calculated so); Hn shows the three decimals that the file keeps.
  EXPECT_TRUE(has(run.transcript, "> menu 40217\nmessage: 错误！: 输入数据文件中的 NF 不是下拉列表中的值！\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1059: 400\n> print 1086\n1086: 600\n> print 1042\n1042: 40\n> print 1007\n"
                                  "1007: 2.400\n> print 1035\n1035: C30\n> print 1036\n1036: 300\n> print 1037\n"
                                  "1037: \n> print 1015\n1015: 500.00\n> print 1021\n1021: 300.00\n"
                                  "> print 1079\n1079: x是水平向,y竖直向\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "draw 1003: 0 items")) << run.transcript;
}

TEST(ColumnShearDialog, AClearHeightBelowTheLeastInTheFileIsShownAtOnce) {
  ProgramRun run = run_with_files("menu 40217\nprint 1007\n",
                                  {{"zoq-0501.TXT", "  400,  600,   40,   30,  300,    0.000,    5,    6,    2\n"
                                                    "      500.00,        0.00,      300.00\n"}});
  EXPECT_TRUE(has(run.transcript, "> menu 40217\nmessage: 严重错误!: 柱高度 HE0 有误！\n> print 1007\n1007: 0.000\n"))
      << run.transcript;
}

TEST(ColumnShearDialog, ThePreviewFollowsTheFields) {
  ProgramRun run = run_program(
      "menu 40217\nset 1059 400\nprint 1025\nprint 1079\nprint draw 1003\nset 1059 0\nset 1086 600\nprint 1079\n"
      "print draw 1003\n");
  // The rectangle with the bars of the first standard arrangement, then the circle.
  EXPECT_TRUE(has(run.transcript, "1025: 等待计算。。。\n> print 1079\n1079: x是水平向,y竖直向\n> print draw 1003\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1079\n1079: b=0,a填保护层厚c\n> print draw 1003\n")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "draw 1003: 0 items")) << run.transcript;
}

TEST(ColumnShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40217\nset 1021 100\nbutton 1\nbutton 1124\nprint 1124\nprint size\nprint 1025\nset 1021 120\n"
      "print size\nprint 1025\nprint 1026\nbutton 2\nmenu 40219\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "1124: 关闭简报\n> print size\nsize: 350\n> print 1025\n1025:  满足截面限制条件!"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 150\n> print 1025\n1025: 等待计算。。。\n> print 1026\n1026: \n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：柱单向受剪的设计.out\n|  按y单向受剪计算\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::column_shear_test
