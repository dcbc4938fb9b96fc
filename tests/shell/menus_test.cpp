// Module input items, menu locking, view items, the report pane and closing.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/menu.h"
#include "shell/registry.h"
#include "shell_fixture.h"
#include "text/units.h"

namespace zoq::test::menus_test {
namespace {

bool has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }

std::string joined_lines(const std::vector<std::string>& l) {
  std::string s;
  for (const std::string& x : l) s += x + "\n";
  return s;
}

TEST_F(ShellTest, InputItemOpensTheDialogAndLocksTheOtherGroups) {
  registry.add(row(101, "R O E C P"));
  std::string out = answers(run(
      "menu 40092\n"
      "print dialog\nprint title\nprint size\nprint 1086\n"
      "print menu 40284\nprint menu 40003\nprint menu 40023\nprint menu 40091\nprint menu 40285\nprint menu 40002\n"
      "button 1105\n"
      "print dialog\nprint menu 40003\nprint menu 40023\n"));
  EXPECT_TRUE(has(out, "dialog: 199 shown\ntitle: ZOQ-TEST\nsize: 133\n1086: 250\n")) << out;
  EXPECT_TRUE(has(out, "menu 40284: enabled\nmenu 40003: greyed\nmenu 40023: greyed\nmenu 40091: greyed\n"
                       "menu 40285: enabled\nmenu 40002: enabled\n"))
      << out;
  EXPECT_TRUE(has(out, "dialog: 0\nmenu 40003: enabled\nmenu 40023: enabled\n")) << out;
  EXPECT_EQ(log, (std::vector<std::string>{"fill"}));
}

TEST_F(ShellTest, GreyedItemsCannotBePicked) {
  registry.add(row(101, "R O E C P"));
  std::string out = run("menu 40092\nmenu 40007\nmenu 40024\n");
  EXPECT_TRUE(has(out, "refused: menu item 40007 is under popup 40003, which is greyed")) << out;
  EXPECT_TRUE(has(out, "refused: menu item 40024 is under popup 40091, which is greyed")) << out;
  // An item that is enabled itself under a greyed popup: "print menu" and the refusal
  // both name the popup.
  out_.str("");
  out = run("menu 40092\nprint menu 40092\nmenu 40092\n");
  EXPECT_TRUE(has(out, "menu 40092: enabled, under popup 40023, which is greyed\n> menu 40092\n"
                       "refused: menu item 40092 is under popup 40023, which is greyed"))
      << out;
}

TEST_F(ShellTest, PopupsCarryTheMenuNamesOfTheirModules) {
  const std::pair<int, std::string_view> names[] = {
      {504, "504圆环形柱单向受剪设计"},
      {1002, "1002直筋预埋件"},
      {1003, "1003弯筋和直筋预埋件计算"},
      {1004, "1004弯筋和直筋预埋件复核"},
      {1101, "1101矩形或圆形柱配箍特征值"},
      {1102, "1102剪力墙边缘构件配箍特征值"},
      {1401, "1401线弹性方法"},
      {1402, "1402塑性铰线法"},
      {1501, "1501先张法轴心受拉构件预应力损失计算"},
      {1502, "1502后张法轴心受拉构件"},
      {1503, "1503偏心受拉构件"},
      {1504, "1504先张法PC梁(板)"},
      {1506, "1506后张法PC梁(板)筋有圆弧段"},
  };
  for (const auto& [code, name] : names) {
    const MenuModule* m = menu_module(code);
    ASSERT_NE(m, nullptr) << code;
    EXPECT_EQ(m->caption, name) << code;
  }
}

TEST_F(ShellTest, ModulesNotBuiltAndModule217OnlyShowAMessage) {
  registry.add(row(101, "R O E C P"));
  std::string out = run("menu 40092\nmenu 40286\nprint dialog\nmenu 40025\n");
  // 119 is selectable during the lock of group 1; without a row the dialog of 101 stays.
  EXPECT_TRUE(has(out, "message: 请等待。: 无腹筋板类受弯构件的受剪承载力尚在开发中！\n> print dialog\ndialog: 199 shown"))
      << out;
  out_.str("");
  std::string out2 = run("menu 40161\nmenu 40164\nprint dialog\n");
  EXPECT_TRUE(has(out2, "message: 请等待。: 环形偏心受压短中长柱承载力复核沿在开发中！\n> menu 40164\n> print dialog\ndialog: 0"))
      << out2;
}

TEST_F(ShellTest, OpeningAnotherModuleClosesTheOpenDialogFirst) {
  registry.add(row(101, "R O E C P"));
  ModuleRow r119 = row(119, "R O E C P");
  r119.item.lock = 1;
  registry.add(r119);
  std::string out = run("menu 40092\nset 1086 300\nmenu 40286\nprint dialog\nprint 1086\nprint menu 40023\n");
  EXPECT_TRUE(has(out, "dialog: 199 shown\n> print 1086\n1086: 250\n")) << out;
  EXPECT_EQ(log, (std::vector<std::string>{"fill", "draw", "fill"}));
}

TEST_F(ShellTest, ExitWithADialogOpenEndsTheProgram) {
  registry.add(row(101, "R O E C P"));
  std::string out = run("menu 40092\nmenu 40001\nprint dialog\n");
  EXPECT_FALSE(has(out, "print dialog")) << out;
}

TEST_F(ShellTest, ViewItemWithoutReportShowsTwoBoxes) {
  registry.add(row(101, "R O E C P"));
  std::string out = run("menu 40025\nprint window\n");
  EXPECT_TRUE(has(out, "message: 请重新选择路径。: 工作路径中找不到文件 单筋梁正截面设计.OUT请重新选择路径。\n"
                       "message: 请重新选择路径。: 工作路径中找不到报告：单筋梁正截面设计.out！\n"
                       "> print window\nwindow: none\n"))
      << out;
}

TEST_F(ShellTest, ViewItemShowsTheReportInAModalWindow) {
  registry.add(row(101, "R O E C P"));
  // 119's popup stays selectable while a dialog of group 1 is open; its report name is
  // spelled ".out" here, and the viewer finds the ".OUT" that 101 wrote.
  ModuleRow r119 = row(119, "R O E C P");
  r119.view = "单筋梁正截面设计.out";
  registry.add(r119);
  std::string out = run(
      "menu 40092\nbutton 1104\nmenu 40287\nprint window\nbutton 1104\nclose\nprint window\nclose child\n"
      "print dialog\n");
  EXPECT_TRUE(has(out, "window: 查看详细结果：单筋梁正截面设计.out\n> print window\nwindow: 查看详细结果：单筋梁正截面设计.out\n"
                       "|  b=  250; h=  500\n"))
      << out;
  // While the viewer is open the dialog takes no input and the main window's close is dropped.
  EXPECT_TRUE(has(out, "> button 1104\nrefused: a window is open\n")) << out;
  EXPECT_TRUE(has(out, "> close\n> print window\nwindow: 查看详细结果")) << out;
  // The viewer does not unload the module's dialog.
  EXPECT_TRUE(has(out, "closed window\n> print dialog\ndialog: 199 shown\n")) << out;
}

TEST_F(ShellTest, ReportPaneButtonSwitchesHeightAndCaption) {
  registry.add(row(101, "R O E C P"));
  std::string out = run(
      "menu 40092\nprint state 1028\nbutton 1124\nprint size\nprint 1124\nprint state 1028\n"
      "button 1124\nprint size\nprint 1124\nbutton 1124\nset 1086 300\nprint size\nprint 1124\n");
  EXPECT_TRUE(has(out, "state 1028: 4\n> button 1124\n> print size\nsize: 300\n> print 1124\n1124: 关闭简报\n"
                       "> print state 1028\nstate 1028: 1\n"))
      << out;
  EXPECT_TRUE(has(out, "> print size\nsize: 133\n> print 1124\n1124: 打开简报\n")) << out;
  // A field change closes an open pane.
  EXPECT_TRUE(has(out, "> set 1086 300\n> print size\nsize: 133\n> print 1124\n1124: 打开简报\n")) << out;
}

TEST_F(ShellTest, FieldChangeWithdrawsResultsAndRedraws) {
  ModuleRow r = row(101, "R O E C P");
  r.preview.focus = [this](Shell&) { log.push_back("focus"); };
  registry.add(r);
  std::string out = run("menu 40092\nbutton 1104\nprint 1025\nset 1089 600\nprint 1025\nprint 1026\nfocus 1086 1089\n");
  EXPECT_TRUE(has(out, "1025: As=1019.6mm^2\n")) << out;
  EXPECT_TRUE(has(out, "> set 1089 600\n> print 1025\n1025: 等待计算。。。\n> print 1026\n1026: \n")) << out;
  EXPECT_EQ(log, (std::vector<std::string>{"fill", "read 250", "calc", "draw", "focus"}));
}

// A dialog routine that fills its dialog without drawing leaves the picture to the
// field-change redraw, which draws it as the dialog opens.
TEST_F(ShellTest, APictureTheFillLeavesBlankIsDrawnAsTheDialogOpens) {
  ModuleRow r = row(101, "R O E C P");
  r.item.fill = [this](Shell&) { log.push_back("fill"); };
  registry.add(r);
  run("menu 40092\nbutton 1105\n");
  EXPECT_EQ(log, (std::vector<std::string>{"fill", "draw"}));
}

// Every dialog with a picture shows the section of the values it opens with on a fresh
// project folder, where it shows its defaults.
TEST_F(ShellTest, EveryDialogWithAPictureDrawsItAsItOpens) {
  register_all_modules(registry);
  std::string script;
  std::vector<int> pictured;
  for (const auto& [code, row] : registry.rows()) {
    const DialogResource* d = nullptr;
    for (const DialogResource& r : registry.dialogs()) d = r.id == row.item.dialog ? &r : d;
    if (d == nullptr || d->find(1003) == nullptr || d->find(1003)->kind != ControlKind::Picture) continue;
    pictured.push_back(code);
    script += "menu " + std::to_string(menu_module(code)->input) + "\nprint draw 1003\nclose dialog\n";
  }
  ASSERT_GT(pictured.size(), 90u);
  const std::string out = run(script);
  std::istringstream lines(out);
  std::string line, opened;
  std::vector<std::string> blank;
  int drawn = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("> menu ", 0) == 0) opened = line.substr(2);
    if (line.rfind("draw 1003: ", 0) != 0) continue;
    ++drawn;
    if (line == "draw 1003: 0 items") blank.push_back(opened);
  }
  EXPECT_EQ(drawn, static_cast<int>(pictured.size()));
  EXPECT_TRUE(blank.empty()) << blank.size() << " dialogs open with a blank picture:\n" << joined_lines(blank);
}

}  // namespace
}  // namespace zoq::test::menus_test
