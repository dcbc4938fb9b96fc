// The kit's rules that the dialog routines rely on, and the headless frontend.
#include <gtest/gtest.h>

#include "kit/headless/headless.h"
#include "kit/kit.h"
#include "support/test_support.h"

namespace zoq::test::kit_test {
namespace {

DialogResource sample() {
  DialogBuilder d(300, "SAMPLE", 200, 200, 1105);
  d.add(1003, ControlKind::Picture, "", 5, 5, 100, 100);
  d.add(1086, ControlKind::Integer, "", 110, 5, 40, 12);
  d.add(1015, ControlKind::Real, "0.00", 110, 20, 40, 12);
  d.add(1035, ControlKind::Menu, "", 110, 35, 40, 12);
  d.add(1060, ControlKind::CheckBox, "抗震设计", 110, 50, 60, 12);
  d.add(1110, ControlKind::Radio, "一", 110, 65, 30, 12);
  d.add(1111, ControlKind::Radio, "二", 140, 65, 30, 12);
  d.control(1110).group = 1110;
  d.control(1111).group = 1110;
  d.add(1025, ControlKind::Result, "等待计算", 5, 110, 190, 10);
  d.add(1104, ControlKind::PushButton, "计算", 5, 125, 40, 12);
  d.add(1105, ControlKind::PushButton, "关闭", 50, 125, 40, 12);
  d.add(1028, ControlKind::Report, "等待计算", 5, 150, 190, 45);
  d.control(1015).format = "(F9.2)";
  return d.build();
}

class KitTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(sample());
    WDialogLoad(300);
  }
};

TEST_F(KitTest, NumericFieldsReadMinus999WhenBlankOrUnreadable) {
  struct Case {
    const char* text;
    int integer;
    float real;
  };
  const Case cases[] = {
      {"250", 250, 250.0f}, {"  42 ", 42, 42.0f}, {"", -999, -999.0f}, {"   ", -999, -999.0f},
      {"12.5", -999, 12.5f}, {"abc", -999, -999.0f}, {"-7", -7, -7.0f},
      // Only decimal text is a number: no NaN, no infinity, no hexadecimal, nothing
      // beyond the range of a REAL.
      {"nan", -999, -999.0f}, {"-NaN", -999, -999.0f}, {"inf", -999, -999.0f}, {"-Infinity", -999, -999.0f},
      {"0x10", -999, -999.0f}, {"-", -999, -999.0f}, {".", -999, -999.0f}, {"1e", -999, -999.0f},
      {"1e+", -999, -999.0f}, {"1e400", -999, -999.0f}, {"1e39", -999, -999.0f}, {"-3.4e38", -999, -3.4e38f},
      {"1.5E3", -999, 1500.0f}, {"+.5", -999, 0.5f}, {"2.", -999, 2.0f}, {"1e-45", -999, 1e-45f},
      {"99999999999", -999, 99999999999.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WDialogPutString(1086, c.text);
    int i = 0;
    float r = 0;
    WDialogGetInteger(1086, i);
    WDialogGetReal(1086, r);
    EXPECT_EQ(i, c.integer);
    EXPECT_EQ(r, c.real);
  }
}

TEST_F(KitTest, AFieldTheDialogLacksLeavesTheVariableAndTakesNoPut) {
  int i = 17;
  float r = 2.5f;
  int pos = 3;
  WDialogGetInteger(4711, i);
  WDialogGetReal(4711, r);
  WDialogGetMenu(4711, pos);
  WDialogPutString(4711, "x");
  EXPECT_EQ(i, 17);
  EXPECT_EQ(r, 2.5f);
  EXPECT_EQ(pos, 3);
  // No current dialog: the same.
  WDialogUnload();
  WDialogGetInteger(1086, i);
  EXPECT_EQ(i, 17);
  WDialogUnload();  // none loaded: nothing happens
}

TEST_F(KitTest, ListsCountFromOneAndSayMinus999WithoutSelection) {
  int pos = 0;
  WDialogGetMenu(1035, pos);
  EXPECT_EQ(pos, -999);
  WDialogPutMenu(1035, "C20C25C30", 3, 3, 2);
  WDialogGetMenu(1035, pos);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(kit().current_dialog()->fields[1035].items, (std::vector<std::string>{"C20", "C25", "C30"}));
  WDialogPutMenu(1035, "C20C25C30", 3, 3, 9);
  WDialogGetMenu(1035, pos);
  EXPECT_EQ(pos, -999);
  // Item widths are GBK bytes.
  WDialogPutMenu(1035, "一级抗震二级抗震非抗震  ", 8, 3, 3);
  EXPECT_EQ(kit().current_dialog()->fields[1035].items[2], "非抗震  ");
}

TEST_F(KitTest, CheckBoxesRadioGroupsAndRealFormats) {
  int v = -1;
  WDialogGetCheckBox(1060, v);
  EXPECT_EQ(v, 0);
  WDialogPutCheckBox(1060, 1);
  WDialogGetCheckBox(1060, v);
  EXPECT_EQ(v, 1);
  WDialogGetRadioButton(1111, v);
  EXPECT_EQ(v, -999);
  WDialogPutRadioButton(1111);
  WDialogGetRadioButton(1110, v);
  EXPECT_EQ(v, 2);
  WDialogPutRadioButton(1110);
  WDialogGetRadioButton(1111, v);
  EXPECT_EQ(v, 1);
  WDialogPutReal(1015, 150.0);
  EXPECT_EQ(kit().current_dialog()->fields[1015].text, "150.00");
  WDialogPutReal(1015, 1019.6, "(F11.2)");
  EXPECT_EQ(kit().current_dialog()->fields[1015].text, "1019.60");
}

TEST_F(KitTest, SizeCutsOffTheControlsBelowTheHeight) {
  Dialog& d = *kit().current_dialog();
  EXPECT_TRUE(d.visible(1028));
  WDialogSize(-1, 140);
  EXPECT_FALSE(d.visible(1028));
  EXPECT_TRUE(d.visible(1104));
  EXPECT_EQ(d.width, 200);
  WDialogSize(-1, 200);
  EXPECT_TRUE(d.visible(1028));
  WDialogFieldState(1028, 3);
  EXPECT_FALSE(d.visible(1028));
}

TEST_F(KitTest, DrawingsAreRecordedInUserUnitsPerPictureField) {
  IGrSelect(3, 1003);
  IGrUnits(0, 0, 1000, 1000);
  IGrColourN(48);
  IGrFillPattern(1, 2, 1);
  IGrRectangle(400, 250, 600, 750);
  WGrTextInteger(500, 70, 123456, 5);
  const DisplayList& list = kit().display_list(300, 1003);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, DrawKind::Rectangle);
  EXPECT_EQ(list[0].v, (std::vector<double>{400, 250, 600, 750}));
  EXPECT_EQ(list[0].gs.colour, 48);
  EXPECT_EQ(list[0].gs.fill_style, 1);
  EXPECT_EQ(list[0].gs.ux2, 1000);
  EXPECT_EQ(list[1].text, "*****");
  IGrAreaClear();
  EXPECT_TRUE(kit().display_list(300, 1003).empty());
  // Unloading the dialog drops its drawings; the target is the main window again.
  IGrRectangle(1, 1, 2, 2);
  WDialogUnload();
  EXPECT_TRUE(kit().display_list(300, 1003).empty());
  IGrRectangle(1, 1, 2, 2);
  EXPECT_EQ(kit().display_list(0, 0).size(), 1u);
  EXPECT_EQ(palette(20).r, 211);
  EXPECT_EQ(palette(160).b, 131);
}

TEST_F(KitTest, MessageBoxesAreLoggedAndWaitsOnlyRecorded) {
  WMessageBox(0, 3, 1, "h不能小于 a ！", "错误！");
  IOsWait(1500);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].first, "错误！");
  EXPECT_EQ(kit().wait_log(), (std::vector<int>{1500}));
}

TEST_F(KitTest, ScriptedEventsAndANestedWaitOnOneQueue) {
  use_script(
      "# a comment\n"
      "set 1086 300\n"
      "focus 1086 1015\n"
      "pick 1035 2\n"
      "check 1060 1\n"
      "radio 1110 2\n"
      "button 1104\n"
      "print 1086\n"
      "print 1060\n"
      "print 1110\n"
      "menu 40092\n");
  WDialogShow(-1, 125, 0, 2);
  WDialogPutMenu(1035, "C20C25C30", 3, 3, 1);
  std::vector<Event> events;
  for (int i = 0; i < 6; ++i) events.push_back(kit().next_event());
  EXPECT_EQ(events[0].type, kFieldChanged);
  EXPECT_EQ(events[0].msg.value1, 1086);
  EXPECT_EQ(events[0].msg.value2, 1086);
  EXPECT_EQ(events[1].msg.value1, 1086);
  EXPECT_EQ(events[1].msg.value2, 1015);
  EXPECT_EQ(events[2].msg.value1, 1035);
  EXPECT_EQ(events[3].type, kFieldChanged);  // check boxes report field changes
  EXPECT_EQ(events[4].type, kFieldChanged);  // and radio buttons too
  EXPECT_EQ(events[4].msg.value1, 1111);
  EXPECT_EQ(events[5].type, kPushButton);
  EXPECT_EQ(events[5].msg.value1, 1104);
  // A nested wait takes the next events from the same queue: while the window is open
  // the menu takes no input; the end of the script closes the newest window first.
  int child = kit().WindowOpenChild2(23, -1, -1, -1, -1, "查看详细结果：x");
  Event e = kit().next_event();
  EXPECT_EQ(e.type, kCloseRequest);
  EXPECT_EQ(e.msg.win, child);
  kit().WindowCloseChild(child);
  EXPECT_EQ(kit().next_event().msg.win, kMainWindow);
  EXPECT_EQ(out_.str(),
            "> set 1086 300\n> focus 1086 1015\n> pick 1035 2\n> check 1060 1\n> radio 1110 2\n> button 1104\n"
            "window: 查看详细结果：x\n> print 1086\n1086: 300\n> print 1060\n1060: 1\n> print 1110\n1110: 0\n"
            "> menu 40092\nrefused: a window is open\nclosed window\n");
  EXPECT_FALSE(frontend_->malformed());
}

TEST_F(KitTest, MalformedScriptLine) {
  use_script("bogus 1\n");
  EXPECT_EQ(kit().next_event().type, kCloseRequest);
  EXPECT_TRUE(frontend_->malformed());
}

// A frame's rows from the builder: at the usual places, or where a resource sets its
// first row, its pitch and its inset; a frame without a height ends 18 below its last row.
TEST(DialogBuilderTest, FrameRowsAtTheirPlaces) {
  struct Case {
    int first, pitch, inset;  // 0: the usual rows
    int label_y2, field_x, frame_h;
  };
  const Case cases[] = {{0, 0, 0, 31, 75, 44}, {11, 16, 4, 32, 74, 45}, {10, 14, 5, 29, 75, 42}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.first);
    DialogBuilder d(301, "ROWS", 200, 100);
    d.frame(1001, "rows", 5, 3, 190);
    if (k.first != 0) d.rows(k.first, k.pitch, k.inset);
    d.cells({{0, 60}, {5, 60}});
    d.pair(1002, "b", 1006, ControlKind::Integer).pair(1003, "h", 1007, ControlKind::Integer);
    d.end_frame();
    const DialogResource r = d.build();
    EXPECT_EQ(r.find(1003)->y, k.label_y2);
    EXPECT_EQ(r.find(1003)->h, 10);
    EXPECT_EQ(r.find(1007)->y, k.label_y2 - 2);
    EXPECT_EQ(r.find(1007)->x, k.field_x);
    EXPECT_EQ(r.find(1001)->h, k.frame_h);
  }
}

// A frame that its resource fills column by column, with a subscript, a row set apart
// and lines lower than a field: each control where the resource puts it, in the order
// it is declared (the tab order).
TEST(DialogBuilderTest, FrameBandsGapsAndSubscripts) {
  DialogBuilder d(302, "BANDS", 430, 200);
  d.frame(1001, "尺寸/mm(输入)", 250, 3, 175).cells({{0, 12}, {0, 7}, {0, 60}});
  d.cell(1002, "b'").sub(1003, "f").cell(1004, ControlKind::Integer);
  d.cells({{0, 19}, {0, 60}}).pair(1005, "h1", 1006, ControlKind::Spin);
  d.gap(2).cells({{0, 79, 11}}).cell(1007, ControlKind::CheckBox, "抗震设计");
  d.beside().rows(12, 13).cells({{6, 18}, {1, 60}}).pair(1008, "a", 1009, ControlKind::Spin);
  d.end_frame();
  const DialogResource r = d.build();
  struct Place {
    int id, x, y, w, h;
  };
  const Place places[] = {{1001, 250, 3, 175, 60},  {1002, 255, 17, 12, 10}, {1003, 267, 20, 7, 8},
                          {1004, 274, 15, 60, 12}, {1005, 255, 31, 19, 10}, {1006, 274, 29, 60, 12},
                          {1007, 255, 45, 79, 11}, {1008, 340, 17, 18, 10}, {1009, 359, 15, 60, 12}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.id);
    const Control* c = r.find(p.id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ((std::vector<int>{c->x, c->y, c->w, c->h}), (std::vector<int>{p.x, p.y, p.w, p.h}));
  }
  std::vector<int> order;
  for (const Control& c : r.controls) order.push_back(c.id);
  EXPECT_EQ(order, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
}

}  // namespace
}  // namespace zoq::test::kit_test
