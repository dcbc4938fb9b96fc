// The Qt frontend driven through its real widgets: the main window, a dialog built
// from a resource, the user's edits and the events they post, message boxes, the
// picture field and the report viewer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <functional>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "kit/kit.h"
#include "kit/qt/painting.h"
#include "kit/qt/qt_frontend.h"
#include "qt/qt_kit.h"
#include "support/test_support.h"

namespace zoq {
namespace {

constexpr int kDialog = 105;
constexpr int kWin = kDialogWindowBase + kDialog;

// A dialog in the form of the module dialogs: inputs and the preview above the
// closed height 133, the report below it.
DialogResource test_dialog() {
  DialogBuilder d(kDialog, "ZOQ-测试对话框", 420, 300, 1105);
  d.column(170, 6, 120)
      .group(1013, "截面尺寸/mm(输入)")
      .field(1004, "b", 1086, ControlKind::Integer, 50, 1000)
      .field(1008, "h", 1089, ControlKind::Integer, 0, 2147483647)
      .field(1016, "a", 1057, ControlKind::Spin, 0, 2147483647)
      .end_group()
      .group(1009, "强度/MPa(输入)")
      .field(1018, "混凝土", 1035, ControlKind::Menu)
      .field(1020, "受拉纵筋", 1036, ControlKind::Menu)
      .end_group();
  d.column(296, 6, 118)
      .group(1012, "作用弯矩(输入)")
      .field_unit(1022, "M", 1015, ControlKind::Real, 1031, "kN·m", {0.0, 0.34028E+39, "(F9.2)"})
      .row(1060, ControlKind::CheckBox, "抗震设计")
      .row(1061, ControlKind::Radio, "一级", 1061, true)
      .row(1062, ControlKind::Radio, "二级", 1061)
      .end_group();
  d.add(1003, ControlKind::Picture, "", 6, 6, 158, 104);
  d.add(1104, ControlKind::PushButton, "计算", 170, 112, 50, 14);
  d.add(1124, ControlKind::PushButton, "打开简报", 226, 112, 60, 14);
  d.add(1105, ControlKind::PushButton, "关闭", 292, 112, 50, 14);
  d.add(1025, ControlKind::Result, "等待计算", 6, 112, 158, 12);
  d.add(1028, ControlKind::Report, "等待计算", 6, 136, 408, 158);
  return d.build();
}

MenuResource test_menu() {
  MenuResource m;
  MenuEntry file{40002, "文件&I", {{40001, "退出E&xit", {}, false}}, true};
  MenuEntry module{40023, "101单筋矩形梁", {{40092, "输入及计算", {}, false}, {40025, "查看简报", {}, false}}, true};
  MenuEntry group{40284, "1梁配筋&A", {module, {40285, "119无腹筋板", {}, true}}, true};
  m.top = {file, group};
  return m;
}

struct Box {
  std::string title, text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
};

class QtKit : public testing::Test {
 protected:
  void SetUp() override {
    fe_ = install_qt_kit();
    fe_->set_message_box_hook([this](QMessageBox& b) {
      boxes_.push_back({b.windowTitle().toStdString(), b.text().toStdString(), b.icon(), b.standardButtons()});
    });
    kit().add_dialog_resource(test_dialog());
  }
  void TearDown() override {
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  // Opens the test dialog as the shell opens a module: loaded, cut to its closed
  // height, shown at the kit's default x and y 125.
  QWidget* open_dialog() {
    WDialogLoad(kDialog);
    WDialogSize(-1, 133);
    WDialogShow(-1, 125, 0, 2);
    QWidget* w = fe_->dialog_window(kDialog);
    EXPECT_NE(w, nullptr);
    if (w != nullptr) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    events();
    return w;
  }

  template <class T>
  T* field(int id) {
    auto* w = qobject_cast<T*>(fe_->field_widget(kDialog, id));
    EXPECT_NE(w, nullptr) << "field " << id;
    return w;
  }

  // The events queued since the last call.
  std::vector<Event> events() {
    std::vector<Event> out;
    while (kit().has_event()) out.push_back(kit().next_event());
    return out;
  }

  // Only the edits: field changes that name one field twice.
  std::vector<Event> edits() {
    std::vector<Event> out;
    for (const Event& e : events()) {
      if (e.type == kFieldChanged && e.msg.value1 == e.msg.value2) out.push_back(e);
    }
    return out;
  }

  std::string text_of(int id) {
    std::string s;
    WDialogGetString(id, s);
    return s;
  }

  QtFrontend* fe_ = nullptr;
  std::vector<Box> boxes_;
};

bool is(const Event& e, int type, int win, int v1, int v2) {
  return e.type == type && e.msg.win == win && e.msg.value1 == v1 && e.msg.value2 == v2;
}

std::string describe_events(const std::vector<Event>& es) {
  std::string s;
  for (const Event& e : es) {
    s += test::cat({"{", std::to_string(e.type), ", ", std::to_string(e.msg.win), ", ", std::to_string(e.msg.value1),
                    ", ", std::to_string(e.msg.value2), "} "});
  }
  return s;
}

QRect dialog_rect(const Control& c) {
  auto px = [](int u) { return static_cast<int>(std::lround(u * kDialogUnit)); };
  return QRect(px(c.x), px(c.y), px(c.w), px(c.h));
}

// ---------------------------------------------------------------- main window

TEST_F(QtKit, MainWindowHasTheMenuTheStatusBarAndAsksBeforeClosing) {
  kit().WindowOpen2(39, 1250, test_menu(), "钢筋混凝土构件配筋软件 ZOQ");
  QMainWindow* w = fe_->main_window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle().toStdString(), "钢筋混凝土构件配筋软件 ZOQ");
  EXPECT_EQ(w->width(), 1250);

  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({"文件&I", "1梁配筋&A"}));
  ASSERT_EQ(fe_->menu_actions(40023).size(), 1u);
  QMenu* module = fe_->menu_actions(40023)[0]->menu();
  ASSERT_NE(module, nullptr);
  QStringList items;
  for (QAction* a : module->actions()) items << a->text();
  EXPECT_EQ(items, QStringList({"输入及计算", "查看简报"}));

  // Greying a popup and an item, and enabling them again.
  WMenuSetState(40023, 1, 0);
  WMenuSetState(40025, 1, 0);
  EXPECT_FALSE(fe_->menu_actions(40023)[0]->isEnabled());
  EXPECT_FALSE(fe_->menu_actions(40025)[0]->isEnabled());
  EXPECT_TRUE(fe_->menu_actions(40092)[0]->isEnabled());
  EXPECT_TRUE(fe_->menu_actions(40284)[0]->isEnabled());
  WMenuSetState(40023, 1, 1);
  EXPECT_TRUE(fe_->menu_actions(40023)[0]->isEnabled());

  fe_->menu_actions(40092)[0]->trigger();
  fe_->menu_actions(40001)[0]->trigger();
  std::vector<Event> es = events();
  ASSERT_EQ(es.size(), 2u) << describe_events(es);
  EXPECT_TRUE(is(es[0], kMenuSelect, kMainWindow, 40092, 0));
  EXPECT_TRUE(is(es[1], kMenuSelect, kMainWindow, 40001, 0));

  // Three parts: 600 and 5000 ten-thousandths of the bar, then the rest.
  kit().WindowStatusBarParts({600, 5000, -1});
  kit().WindowOutStatusBar(1, "工程路径");
  kit().WindowOutStatusBar(2, "D:\\ZOQPROJ\\");
  std::vector<QLabel*> parts = fe_->status_parts();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->text().toStdString(), "工程路径");
  EXPECT_EQ(parts[1]->text().toStdString(), "D:\\ZOQPROJ\\");
  EXPECT_EQ(parts[2]->text().toStdString(), "");
  int bar = parts[0]->parentWidget()->width();
  EXPECT_NEAR(parts[0]->width(), bar * 0.06, 1.5);
  EXPECT_NEAR(parts[1]->width(), bar * 0.5, 1.5);
  EXPECT_NEAR(parts[0]->width() + parts[1]->width() + parts[2]->width(), bar, 1.5);
  // The Chinese text of part 1 fits its part.
  EXPECT_LE(QFontMetrics(parts[0]->font()).horizontalAdvance(parts[0]->text()), parts[0]->contentsRect().width());

  // The close box asks the program; the window stays until the program closes all.
  w->close();
  es = events();
  ASSERT_EQ(es.size(), 1u);
  EXPECT_TRUE(is(es[0], kCloseRequest, kMainWindow, 0, 0));
  EXPECT_TRUE(w->isVisible());
  kit().WindowCloseAll();
  EXPECT_FALSE(fe_->main_window() != nullptr && fe_->main_window()->isVisible());
}

TEST_F(QtKit, TitleScreenIsPaintedFromTheDisplayList) {
  kit().WindowOpen2(39, 1250, test_menu(), "钢筋混凝土构件配筋软件 ZOQ");
  IGrUnits(-10, -10, 90, 54);
  IGrAreaClear();
  IGrColourN(20);
  IGrCharSize(1.5, 1.5);
  WGrTextString(40, 40, "钢筋混凝土构件配筋软件 ZOQ");
  IGrColourN(160);
  IGrCharSize(1.0, 1.0);
  WGrTextString(40, 1, "2023年2月3日");
  QImage img = fe_->graphics_area()->grab().toImage();
  ASSERT_FALSE(img.isNull());
  int red = 0, blue = 0, other = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 80 && c.blue() < 80) {
        ++red;
        // The title stands at 50 of 64 units up: the upper half of the area.
        EXPECT_LT(y, img.height() / 2);
      } else if (c.blue() > 90 && c.red() < 60 && c.green() < 60) {
        ++blue;
        EXPECT_GT(y, img.height() / 2);
      } else if (c != Qt::white) {
        ++other;
      }
    }
  }
  EXPECT_GT(red, 500);
  EXPECT_GT(blue, 100);
}

TEST(QtFonts, ChineseHasGlyphsAndTheFixedFontKeepsColumns) {
  QFontMetricsF ui(ui_font());
  QFontMetricsF fixed(fixed_font());
  for (char32_t c : {U'钢', U'筋', U'ξ', U'α', U'＞'}) {
    EXPECT_TRUE(ui.inFontUcs4(c)) << static_cast<unsigned>(c);
    EXPECT_TRUE(fixed.inFontUcs4(c)) << static_cast<unsigned>(c);
  }
  EXPECT_TRUE(QFontInfo(ui_font()).family().contains("CJK"));
  EXPECT_TRUE(QFontInfo(fixed_font()).family().contains("Mono CJK"));
  // A Chinese character takes two GBK bytes and two columns.
  EXPECT_DOUBLE_EQ(fixed.horizontalAdvance(QStringLiteral("混凝土")), fixed.horizontalAdvance(QStringLiteral("C30 C35")) - fixed.horizontalAdvance(QStringLiteral("0")));
  EXPECT_DOUBLE_EQ(fixed.horizontalAdvance(QStringLiteral("钢")), 2 * fixed.horizontalAdvance(QStringLiteral("b")));
}

// ---------------------------------------------------------------- dialogs

TEST_F(QtKit, DialogIsBuiltFromItsResourceAndCutAtItsHeight) {
  QWidget* w = open_dialog();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle().toStdString(), "ZOQ-测试对话框");
  WDialogTitle("ZOQ-101单筋矩形截面梁正截面配筋计算");
  EXPECT_EQ(w->windowTitle().toStdString(), "ZOQ-101单筋矩形截面梁正截面配筋计算");
  EXPECT_EQ(w->size(), QSize(735, 233));

  // Position: centred across, 125 ten-thousandths of the screen down.
  QRect avail = w->screen()->availableGeometry();
  EXPECT_EQ(w->pos().y(), avail.y() + 125 * avail.height() / 10000);
  EXPECT_NEAR(w->pos().x(), avail.x() + (avail.width() - w->width()) / 2, 1);

  const DialogResource& res = *kit().dialog_resource(kDialog);
  for (int id : {1086, 1015, 1035, 1060, 1003, 1104, 1025, 1013}) {
    EXPECT_EQ(fe_->field_widget(kDialog, id)->geometry(), dialog_rect(*res.find(id))) << id;
  }
  EXPECT_EQ(field<QGroupBox>(1013)->title().toStdString(), "截面尺寸/mm(输入)");
  EXPECT_EQ(field<QLabel>(1031)->text().toStdString(), "kN·m");
  EXPECT_EQ(field<QLineEdit>(1025)->text().toStdString(), "等待计算");
  EXPECT_TRUE(field<QLineEdit>(1025)->isReadOnly());

  // The report pane opens and closes with the height.
  auto* report = field<QPlainTextEdit>(1028);
  EXPECT_FALSE(report->isVisible());
  WDialogSize(-1, 300);
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(w->height(), 525);
  EXPECT_TRUE(report->isReadOnly());
  EXPECT_EQ(report->toPlainText().toStdString(), "等待计算");
  WDialogSize(-1, 133);
  EXPECT_FALSE(report->isVisible());
  EXPECT_TRUE(field<QLineEdit>(1086)->isVisible());

  // The shell relabels the fields.
  WDialogPutString(1013, "作用弯矩(输入)");
  EXPECT_EQ(field<QGroupBox>(1013)->title().toStdString(), "作用弯矩(输入)");
  WDialogPutString(1124, "关闭简报");
  EXPECT_EQ(field<QPushButton>(1124)->text().toStdString(), "关闭简报");

  // A hide and a show in one go leave the window as it stands, where the user moved
  // it; a hide is carried out once the program is back in the event loop.
  QPoint moved = w->pos() + QPoint(20, 10);
  w->move(moved);
  WDialogHide();
  WDialogShow(-1, 125, 0, 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->pos(), moved);
  WDialogHide();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
  WDialogShow(-1, 125, 0, 2);
  EXPECT_TRUE(w->isVisible());
  WDialogUnload();
  EXPECT_EQ(fe_->dialog_window(kDialog), nullptr);
  EXPECT_TRUE(events().empty());
}

TEST_F(QtKit, FieldStatesDisableMakeReadOnlyAndHide) {
  open_dialog();
  auto* h = field<QLineEdit>(1089);
  auto* list = field<QComboBox>(1035);
  struct Case {
    int state;
    bool enabled, read_only, visible;
    bool list_enabled;
  };
  const Case cases[] = {
      {0, false, false, true, false},
      {2, true, true, true, false},
      {3, true, false, false, true},
      {1, true, false, true, true},
  };
  for (const Case& c : cases) {
    WDialogFieldState(1089, c.state);
    WDialogFieldState(1035, c.state);
    EXPECT_EQ(h->isEnabled(), c.enabled) << c.state;
    EXPECT_EQ(h->isReadOnly(), c.read_only) << c.state;
    EXPECT_EQ(h->isVisible(), c.visible) << c.state;
    EXPECT_EQ(list->isEnabled(), c.list_enabled) << c.state;
    EXPECT_EQ(list->isVisible(), c.visible) << c.state;
  }
  EXPECT_TRUE(events().empty());
}

TEST_F(QtKit, ReportKeepsTheColumnsOfItsGbkBytes) {
  open_dialog();
  WDialogSize(-1, 300);
  // Greek letters and the degree sign are two GBK bytes, as Chinese characters are.
  WDialogPutString(1028, " α= 0.238; ρ=1.096%\r\n ab= 0.238; cd=1.096%\r\n 受= 0.238; °=1.096%\r\n");
  auto* report = field<QPlainTextEdit>(1028);
  report->grab();
  auto x_of = [&](int line, int index) {
    QTextBlock b = report->document()->findBlockByNumber(line);
    return b.layout()->lineAt(0).cursorToX(index);
  };
  struct Column {
    const char* what;
    int index[3];
  };
  const Column columns[] = {{"0.238", {4, 5, 4}}, {"1.096", {13, 15, 13}}};
  for (const Column& c : columns) {
    EXPECT_NEAR(x_of(1, c.index[1]), x_of(0, c.index[0]), 0.5) << c.what;
    EXPECT_NEAR(x_of(2, c.index[2]), x_of(0, c.index[0]), 0.5) << c.what;
  }
}

// A result line narrows its letters as far as it needs to fit its field, and no
// further than 60 % of their width, where Chinese characters would run into one another:
// a line that needs less keeps 60 % and is whole in its tooltip; a line that fits has
// none. The field is 158 units wide (about 270 pixels).
TEST_F(QtKit, ResultLineNarrowsToSixtyPerCentAndShowsTheRestInItsTooltip) {
  open_dialog();
  auto* line = field<QLineEdit>(1025);
  auto stretch = [&] { return line->font().stretch() == QFont::AnyStretch ? 100 : line->font().stretch(); };
  auto natural = [&](const QString& t) {
    QFont f = line->font();
    f.setStretch(QFont::Unstretched);
    return QFontMetricsF(f).horizontalAdvance(t);
  };
  const QString verdict = QStringLiteral("核心区箍筋不满足11.6.8条");
  // A line a little wider than its field: narrowed to fit, no tooltip.
  QString wide = verdict;
  while (natural(wide) < 1.2 * line->width()) wide = QStringLiteral("轴压比>1.05,") + wide;
  WDialogPutString(1025, wide.toStdString());
  EXPECT_LT(stretch(), 100);
  EXPECT_GE(stretch(), 60);
  EXPECT_TRUE(line->toolTip().isEmpty()) << line->toolTip().toStdString();
  // A line of three times its field would need some 30 %: held at 60, whole in the tooltip.
  QString long_line = verdict;
  while (natural(long_line) < 3.0 * line->width()) long_line = QStringLiteral("轴压比>1.05,") + long_line;
  WDialogPutString(1025, long_line.toStdString() + "   ");
  EXPECT_EQ(stretch(), 60);
  EXPECT_EQ(line->toolTip(), long_line);
  EXPECT_EQ(line->text().trimmed(), long_line);
  // Short again: its own width, the tooltip gone.
  WDialogPutString(1025, "As=1093.4mm^2");
  EXPECT_EQ(stretch(), 100);
  EXPECT_TRUE(line->toolTip().isEmpty());
}

// ---------------------------------------------------------------- the user's edits

TEST_F(QtKit, TypingPostsAFieldChangePerEditAndRefusesValuesOutOfRange) {
  open_dialog();
  struct Case {
    const char* name;
    int id;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"b in range", 1086, "300", "300"},
      {"b below the range while typing", 1086, "7", "7"},
      {"b above the range refused", 1086, "5000", "500"},
      {"b negative refused", 1086, "-5", "5"},
      {"h letters refused", 1089, "12a3", "123"},
      {"h beyond the integers refused", 1089, "99999999999", "999999999"},
      {"M with decimals", 1015, "12.5", "12.5"},
      {"M second point refused", 1015, "1.2.3", "1.23"},
      {"M with exponent", 1015, "1e3", "1e3"},
      {"M letters refused", 1015, "abc", ""},
  };
  for (const Case& c : cases) {
    auto* e = field<QLineEdit>(c.id);
    WDialogPutString(c.id, "");
    EXPECT_TRUE(events().empty()) << c.name;
    QTest::keyClicks(e, c.typed);
    std::string shown = c.shown;
    EXPECT_EQ(e->text().toStdString(), shown) << c.name;
    EXPECT_EQ(text_of(c.id), shown) << c.name;
    std::vector<Event> es = events();
    EXPECT_EQ(es.size(), shown.size()) << c.name << ": " << describe_events(es);
    for (const Event& ev : es) EXPECT_TRUE(is(ev, kFieldChanged, kWin, c.id, c.id)) << c.name;
  }

  // What the program reads back.
  WDialogPutString(1086, "");
  QTest::keyClicks(field<QLineEdit>(1086), "250");
  int b = 0;
  WDialogGetInteger(1086, b);
  EXPECT_EQ(b, 250);
  QTest::keyClick(field<QLineEdit>(1086), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field<QLineEdit>(1086), Qt::Key_Delete);
  WDialogGetInteger(1086, b);
  EXPECT_EQ(b, -999);

  // The program's own puts show without any event.
  events();
  WDialogPutReal(1015, 25.0);
  EXPECT_EQ(field<QLineEdit>(1015)->text().toStdString(), "25.00");
  WDialogPutInteger(1086, 200);
  EXPECT_EQ(field<QLineEdit>(1086)->text().toStdString(), "200");
  EXPECT_TRUE(events().empty());
}

TEST_F(QtKit, ListsSpinFieldCheckBoxesAndRadioButtonsPostFieldChanges) {
  open_dialog();
  WDialogPutMenu(1035, "C20C25C30", 3, 3, 2);
  WDialogPutInteger(1057, 40);
  auto* list = field<QComboBox>(1035);
  auto* spin = fe_->field_widget(kDialog, 1057)->findChild<QLineEdit*>();
  auto arrows = fe_->field_widget(kDialog, 1057)->findChildren<QToolButton*>();
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(arrows.size(), 2);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(2).toStdString(), "C30");
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(spin->text().toStdString(), "40");
  EXPECT_TRUE(events().empty());

  QTest::keyClick(list, Qt::Key_Down);
  std::vector<Event> es = edits();
  ASSERT_EQ(es.size(), 1u);
  EXPECT_TRUE(is(es[0], kFieldChanged, kWin, 1035, 1035));
  int pos = 0;
  WDialogGetMenu(1035, pos);
  EXPECT_EQ(pos, 3);

  struct Step {
    const char* name;
    std::function<void()> act;
    const char* shown;
    int read;
  };
  const Step steps[] = {
      {"up key", [&] { QTest::keyClick(spin, Qt::Key_Up); }, "41", 41},
      {"down arrow", [&] { arrows[1]->click(); }, "40", 40},
      {"typed", [&] { QTest::keyClicks(spin, "5"); }, "405", 405},
      {"blank", [&] { spin->selectAll(); QTest::keyClick(spin, Qt::Key_Delete); }, "", -999},
      {"up from blank", [&] { arrows[0]->click(); }, "0", 0},
  };
  for (const Step& st : steps) {
    st.act();
    EXPECT_EQ(spin->text().toStdString(), st.shown) << st.name;
    es = edits();
    ASSERT_EQ(es.size(), 1u) << st.name << ": " << describe_events(es);
    EXPECT_TRUE(is(es[0], kFieldChanged, kWin, 1057, 1057)) << st.name;
    int a = 0;
    WDialogGetInteger(1057, a);
    EXPECT_EQ(a, st.read) << st.name;
  }
  // The blank stays when the focus leaves.
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Delete);
  field<QLineEdit>(1086)->setFocus();
  EXPECT_EQ(spin->text().toStdString(), "");
  EXPECT_EQ(text_of(1057), "");
  events();

  auto* check = field<QCheckBox>(1060);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
  es = events();
  int state = 0;
  WDialogGetCheckBox(1060, state);
  EXPECT_EQ(state, 1);

  auto* first = field<QRadioButton>(1061);
  auto* second = field<QRadioButton>(1062);
  EXPECT_TRUE(first->isChecked());
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, second->height() / 2));
  std::vector<Event> radio = events();
  es.insert(es.end(), radio.begin(), radio.end());
  EXPECT_TRUE(second->isChecked());
  EXPECT_FALSE(first->isChecked());
  WDialogGetRadioButton(1061, pos);
  EXPECT_EQ(pos, 2);
  // Field changes only, never a push button.
  int check_edits = 0, radio_edits = 0;
  for (const Event& e : es) {
    EXPECT_EQ(e.type, kFieldChanged) << describe_events(es);
    if (is(e, kFieldChanged, kWin, 1060, 1060)) ++check_edits;
    if (is(e, kFieldChanged, kWin, 1062, 1062)) ++radio_edits;
  }
  EXPECT_EQ(check_edits, 1);
  EXPECT_EQ(radio_edits, 1);

  // The program selects the other button: the widgets follow, no event.
  WDialogPutRadioButton(1061);
  EXPECT_TRUE(first->isChecked());
  EXPECT_FALSE(second->isChecked());
  WDialogPutCheckBox(1060, 0);
  EXPECT_FALSE(check->isChecked());
  WDialogPutMenu(1035, "C20C25C30", 3, 3, -999);
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_TRUE(events().empty());
}

TEST_F(QtKit, PushButtonsAndTheTitleBarClosePostPushButtons) {
  QWidget* w = open_dialog();
  QTest::mouseClick(field<QPushButton>(1104), Qt::LeftButton);
  w->close();
  std::vector<Event> es;
  for (const Event& e : events()) {
    if (e.type != kFieldChanged) es.push_back(e);
  }
  ASSERT_EQ(es.size(), 2u) << describe_events(es);
  EXPECT_TRUE(is(es[0], kPushButton, kWin, 1104, 0));
  // The dialog's close button of the resource, 1105.
  EXPECT_TRUE(is(es[1], kPushButton, kWin, 1105, 0));
  EXPECT_TRUE(w->isVisible());
}

TEST_F(QtKit, FocusMovesPostTheFieldLeftAndTheFieldEntered) {
  open_dialog();
  field<QLineEdit>(1086)->setFocus();
  events();
  field<QLineEdit>(1089)->setFocus();
  std::vector<Event> es = events();
  ASSERT_EQ(es.size(), 1u) << describe_events(es);
  EXPECT_TRUE(is(es[0], kFieldChanged, kWin, 1086, 1089));
  field<QComboBox>(1035)->setFocus();
  es = events();
  ASSERT_EQ(es.size(), 1u) << describe_events(es);
  EXPECT_TRUE(is(es[0], kFieldChanged, kWin, 1089, 1035));
  // Hiding the focused field from the program moves the focus without an event.
  WDialogFieldState(1035, 3);
  EXPECT_TRUE(events().empty());
}

TEST_F(QtKit, WaitingForAnEventRunsTheEventLoopUntilTheUserActs) {
  open_dialog();
  QTimer::singleShot(30, [this] { QTest::keyClicks(field<QLineEdit>(1086), "4"); });
  Event e = kit().next_event();
  EXPECT_TRUE(e.type == kFieldChanged) << e.type;
  events();
  QTimer::singleShot(30, [this] { field<QPushButton>(1104)->click(); });
  e = kit().next_event();
  EXPECT_TRUE(is(e, kPushButton, kWin, 1104, 0));
}

TEST_F(QtKit, TimedWaitKeepsDispatchingWindowMessages) {
  kit().set_clock(std::make_unique<SystemClock>());
  bool fired = false;
  QTimer::singleShot(20, [&] { fired = true; });
  QElapsedTimer t;
  t.start();
  IOsWait(10);
  EXPECT_GE(t.elapsed(), 95);
  EXPECT_TRUE(fired);
}

// ---------------------------------------------------------------- message boxes

TEST_F(QtKit, MessageBoxHasOneOkButtonTheWarningIconAndTheTitleGiven) {
  open_dialog();
  WMessageBox(0, 3, 1, "输入的 b 不能小于允许值 50 mm！", "错误！");
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].title, "错误！");
  EXPECT_EQ(boxes_[0].text, "输入的 b 不能小于允许值 50 mm！");
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Warning);
  EXPECT_EQ(boxes_[0].buttons, QMessageBox::Ok);

  // Without the hook the box runs modal until OK is pressed.
  fe_->set_message_box_hook(nullptr);
  bool was_modal = false;
  std::string title;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    was_modal = true;
    title = box->windowTitle().toStdString();
    box->button(QMessageBox::Ok)->click();
  });
  WMessageBox(0, 3, 1, "请改正错误后，再进行下一步操作！", "输入数据有错!");
  EXPECT_TRUE(was_modal);
  EXPECT_EQ(title, "输入数据有错!");
  EXPECT_EQ(kit().message_log().size(), 2u);
  EXPECT_TRUE(edits().empty());
}

// ---------------------------------------------------------------- drawings

TEST_F(QtKit, PictureFieldPaintsUserUnitsUpwardsWithFillStyles) {
  open_dialog();
  IGrSelect(3, 1003);
  IGrAreaClear();
  IGrUnits(0, 0, 1000, 1000);
  IGrColourN(160);
  IGrFillPattern(3, 2, 2);
  IGrRectangle(100, 100, 400, 400);  // filled, lower left
  IGrFillPattern(0, 2, 2);
  IGrLineWidth(2);
  IGrRectangle(600, 600, 900, 900);  // outline, upper right
  IGrColourN(20);
  IGrFillPattern(3, 2, 2);
  IGrCircle(750, 250, 100);  // filled circle, lower right
  auto* pic = fe_->field_widget(kDialog, 1003);
  QImage img = pic->grab().toImage();
  // The field is wider than high: the drawing keeps its proportions, the square of the
  // user units centred in it.
  QRectF area = static_cast<QFrame*>(pic)->contentsRect();
  ASSERT_GT(area.width(), area.height() * 1.3);
  const double side = area.height();
  const QPointF corner(area.center().x() - side / 2, area.top());
  auto pixel = [&](double ux, double uy) {
    return QPoint(static_cast<int>(corner.x() + ux / 1000 * side), static_cast<int>(corner.y() + (1 - uy / 1000) * side));
  };
  auto at = [&](double ux, double uy) { return img.pixelColor(pixel(ux, uy)); };
  EXPECT_EQ(at(250, 250), QColor(0, 0, 131));
  EXPECT_EQ(at(250, 750), QColor(Qt::white));
  EXPECT_EQ(at(750, 750), QColor(Qt::white));  // inside the outline
  EXPECT_EQ(at(750, 250), QColor(211, 0, 0));
  int border = 0;
  for (int uy = 650; uy < 850; uy += 10) border += at(600, uy) != QColor(Qt::white) ? 1 : 0;
  EXPECT_GT(border, 15);
  // The circle is round: as wide as it is high.
  auto run = [&](QPoint from, QPoint step) {
    int n = 0;
    for (QPoint q = from; img.rect().contains(q) && img.pixelColor(q) == QColor(211, 0, 0); q += step) ++n;
    for (QPoint q = from - step; img.rect().contains(q) && img.pixelColor(q) == QColor(211, 0, 0); q -= step) ++n;
    return n;
  };
  QPoint centre = pixel(750, 250);
  EXPECT_NEAR(run(centre, QPoint(1, 0)), run(centre, QPoint(0, 1)), 2);
  EXPECT_NEAR(run(centre, QPoint(1, 0)), 0.2 * side, 3);
  // Nothing is drawn beside the square.
  EXPECT_EQ(img.pixelColor(QPoint(static_cast<int>(area.left()) + 2, static_cast<int>(area.center().y()))),
            QColor(Qt::white));

  // Line types 2 and 3 are dashed, 0 solid: count the gaps along a horizontal line.
  for (int type : {0, 2, 3}) {
    IGrAreaClear();
    IGrColourN(223);
    IGrLineWidth(1);
    IGrLineType(type);
    IGrJoin(100, 500, 900, 500);
    img = pic->grab().toImage();
    int gaps = 0;
    for (int ux = 150; ux < 850; ux += 2) gaps += at(ux, 500) == QColor(Qt::white) ? 1 : 0;
    if (type == 0) {
      EXPECT_EQ(gaps, 0) << type;
    } else {
      EXPECT_GT(gaps, 20) << type;
    }
  }
  IGrLineType(0);

  // A cleared field is white again.
  IGrAreaClear();
  img = pic->grab().toImage();
  EXPECT_EQ(at(250, 250), QColor(Qt::white));
}

// An arrow as painted ends at its point, whatever its pen: no ink beyond the point
// along the arrow, and none either side of the point wider than the head there (its
// head was outlined with the pen, whose mitred corner reached some 3 pixels past the
// point, and its shaft ran to the point with a square end a pixel either side).
TEST_F(QtKit, PictureFieldArrowEndsAtItsPoint) {
  open_dialog();
  IGrSelect(3, 1003);
  IGrAreaClear();
  IGrUnits(0, 0, 1000, 1000);
  IGrColourN(160);
  IGrLineWidth(2);
  IGrArrowJoin(200, 500, 700, 500, 1);  // to the right
  IGrArrowJoin(500, 200, 500, 300, 1);  // upwards, short
  auto* pic = fe_->field_widget(kDialog, 1003);
  const QImage img = pic->grab().toImage();
  const QRectF area = static_cast<QFrame*>(pic)->contentsRect();
  const double side = area.height();
  const QPointF corner(area.center().x() - side / 2, area.top());
  auto pixel = [&](double ux, double uy) {
    return QPointF(corner.x() + ux / 1000 * side, corner.y() + (1 - uy / 1000) * side);
  };
  // A pixel that shows the arrow: a quarter of its colour or more.
  auto ink = [&](int x, int y) {
    const QColor c = img.pixelColor(x, y);
    return c.blue() - std::max(c.red(), c.green()) >= 64;
  };
  const QPointF right = pixel(700, 500), up = pixel(500, 300);
  int beyond = 0, inked = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!ink(x, y)) continue;
      ++inked;
      const QPointF c(x + 0.5, y + 0.5);
      // Within 20 pixels past either point.
      if (std::abs(c.y() - right.y()) < 20 && c.x() > right.x() + 0.5 && c.x() < right.x() + 20) ++beyond;
      if (std::abs(c.x() - up.x()) < 20 && c.y() < up.y() - 0.5 && c.y() > up.y() - 20) ++beyond;
    }
  }
  EXPECT_GT(inked, 50);
  EXPECT_EQ(beyond, 0) << "pixels of ink beyond the points";
  // The shaft is painted up to the head: no gap along the arrow.
  for (int ux = 210; ux < 690; ux += 5) {
    const QPointF q = pixel(ux, 500);
    EXPECT_TRUE(ink(static_cast<int>(q.x()), static_cast<int>(q.y()))) << ux;
  }
}

// The box of the red ink of a picture: left, right, top, bottom (left > right where
// there is none).
std::tuple<int, int, int, int> red_ink(const QImage& img) {
  int left = img.width(), right = 0, top = img.height(), bottom = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.red() > 80 && c.green() < 60 && c.blue() < 60) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return {left, right, top, bottom};
}

TEST_F(QtKit, PictureFieldWritesNumbersAtTheirPoint) {
  open_dialog();
  IGrSelect(3, 1003);
  IGrUnits(0, 0, 1000, 1000);
  IGrColourN(32);
  WGrTextOrientation(1, 0, 0, 1);
  WGrTextInteger(500, 500, 250, 5);
  auto* pic = fe_->field_widget(kDialog, 1003);
  QImage img = pic->grab().toImage();
  auto [left, right, top, bottom] = red_ink(img);
  ASSERT_LT(left, right);
  // "  250" centred on the middle: the digits stand right of it, at its height.
  EXPECT_GT(right, img.width() / 2);
  EXPECT_LT(top, img.height() / 2);
  EXPECT_GT(bottom, img.height() / 2);

  // A line drawn after the number, through its middle (a centre line through a column
  // of sizes), and a hatched section under it leave its digits clear: the number moves
  // off the line, and no pixel of the line or the hatching lies between its first and
  // its last digit where it now stands.
  IGrAreaClear();
  IGrColourN(48);
  IGrFillPattern(1, 2, 1);
  IGrRectangle(300, 300, 700, 700);
  IGrColourN(32);
  WGrTextInteger(500, 500, 250, 5);
  IGrColourN(160);
  IGrLineWidth(2);
  IGrJoin(0, 500, 1000, 500);
  img = pic->grab().toImage();
  std::tie(left, right, top, bottom) = red_ink(img);
  ASSERT_LT(left, right);
  int foreign = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      QColor c = img.pixelColor(x, y);
      bool red = c.red() > c.blue() && c.red() > c.green();
      bool white = c.red() > 240 && c.green() > 240 && c.blue() > 240;
      if (!red && !white) ++foreign;
    }
  }
  EXPECT_EQ(foreign, 0);
}

// A text of a picture stands at the same pixels in the dialog's window as in the field
// alone (the field paints into the window at its own place there), and where it is
// painted again.
TEST_F(QtKit, PictureFieldTextsStandAtTheirPlaceInTheWindow) {
  open_dialog();
  IGrSelect(3, 1003);
  IGrUnits(0, 0, 1000, 1000);
  IGrColourN(32);
  WGrTextOrientation(1, 0, 0, 1);
  WGrTextInteger(500, 500, 250, 5);
  auto* pic = fe_->field_widget(kDialog, 1003);
  const QImage alone = pic->grab().toImage();
  const QPoint at = pic->mapTo(pic->window(), QPoint(0, 0));
  ASSERT_NE(at, QPoint(0, 0));
  for (int time = 0; time < 2; ++time) {
    const QImage in_window = pic->window()->grab().toImage().copy(QRect(at, alone.size()));
    EXPECT_EQ(red_ink(in_window), red_ink(alone)) << "painting " << time + 1;
  }
  EXPECT_EQ(red_ink(pic->grab().toImage()), red_ink(alone));
}

// ---------------------------------------------------------------- report viewer

TEST_F(QtKit, ReportViewerIsAModalChildWithReadOnlyTextUntilTheProgramClosesIt) {
  kit().WindowOpen2(39, 1250, test_menu(), "钢筋混凝土构件配筋软件 ZOQ");
  int h = kit().WindowOpenChild2(23, -1, -1, -1, -1, "查看详细结果：单筋梁正截面设计.OUT");
  WEditPutTextPart(" 单筋梁正截面设计.out;b=  200; h=  500\r\n ξ＞ξb=0.518; 须加大截面\r\n");
  QWidget* v = fe_->child_window(h);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(v->windowTitle().toStdString(), "查看详细结果：单筋梁正截面设计.OUT");
  auto* text = v->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->toPlainText().toStdString(), " 单筋梁正截面设计.out;b=  200; h=  500\n ξ＞ξb=0.518; 须加大截面\n");
  QWidget* client = fe_->main_window()->centralWidget();
  EXPECT_NEAR(v->width(), client->width() * 0.8, 1);
  EXPECT_NEAR(v->height(), client->height() * 0.8, 1);

  v->close();
  std::vector<Event> es = events();
  ASSERT_EQ(es.size(), 1u);
  EXPECT_TRUE(is(es[0], kCloseRequest, h, 0, 0));
  EXPECT_TRUE(v->isVisible());
  kit().WindowCloseChild(h);
  EXPECT_EQ(fe_->child_window(h), nullptr);

  // The report window of its own size.
  int r = kit().WindowOpenChild2(39, -1, -1, 700, 600, "查看简报：");
  ASSERT_NE(fe_->child_window(r), nullptr);
  EXPECT_EQ(fe_->child_window(r)->size(), QSize(700, 600));
  kit().WindowCloseChild(r);
}

// ---------------------------------------------------------------- look

// Writes a picture of a dialog with its preview and report, and of the main window
// with the viewer, for a person to look at (not compared).
TEST_F(QtKit, PicturesOfADialogAndTheMainWindow) {
  kit().WindowOpen2(39, 1250, test_menu(), "钢筋混凝土构件配筋软件 ZOQ");
  kit().WindowStatusBarParts({600, 5000, -1});
  kit().WindowOutStatusBar(1, "工程路径");
  kit().WindowOutStatusBar(2, "D:\\ZOQPROJ\\");
  IGrUnits(-10, -10, 90, 54);
  IGrAreaClear();
  IGrColourN(20);
  IGrCharSize(1.5, 1.5);
  WGrTextString(40, 40, "钢筋混凝土构件配筋软件 ZOQ");
  IGrColourN(160);
  IGrCharSize(1.0, 1.0);
  WGrTextString(40, 1, "2023年2月3日");

  QWidget* w = open_dialog();
  WDialogTitle("ZOQ-101单筋矩形截面梁正截面配筋计算");
  WDialogPutInteger(1086, 250);
  WDialogPutInteger(1089, 500);
  WDialogPutInteger(1057, 40);
  WDialogPutMenu(1035, "C20C25C30C35C40C45C50C55C60C65C70C75C80", 3, 13, 2);
  WDialogPutMenu(1036, "235300335400500600", 3, 6, 2);
  WDialogPutReal(1015, 150.0, "(F11.2)");
  // The preview as the beam dialogs draw it: the section, four bars, the sizes.
  IGrSelect(3, 1003);
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  WGrTextFont(-1, -1, 0.05, 0.11);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0, 0, 1000, 1000);
  IGrLineWidth(2);
  IGrColourN(160);
  IGrFillPattern(0, 2, 2);
  IGrRectangle(375, 250, 625, 750);
  IGrFillPattern(3, 2, 2);
  for (double x : {415.0, 585.0}) {
    for (double y : {290.0, 710.0}) IGrCircle(x, y, 12);
  }
  IGrFillPattern(0, 2, 2);
  IGrColourN(32);
  WGrTextOrientation(1, 0, 0, 1);
  WGrTextInteger(500, 70, 250, 5);
  WGrTextOrientation(1, 90, 0, 1);
  WGrTextInteger(920, 500, 500, 5);
  WGrTextOrientation(1, 0, 0, 1);
  IGrLineType(3);
  IGrColourN(223);
  IGrJoin(300, 500, 700, 500);
  IGrLineType(0);
  IGrArrowJoin(100, 900, 300, 900, 1);
  WDialogPutString(1025, "As=1093.4mm^2;ξ=0.177;ρ=0.945%");
  WDialogPutString(1028,
                   " 单筋梁正截面设计.out;b=  250; h=  500; h0=  460.0mm,非抗震设计\r\n"
                   " C25; α1=1.000; Fc= 11.9; Fy=  270.MPa; 弯矩设计值M=   150.00kN·m\r\n"
                   " αs=M/(α1×Fc×b×h0^2)=   150.00×10^6/(1.000×11.9× 250× 460^2)=   0.238\r\n"
                   " αs= 0.238; αsmax= 0.410; ξb= 0.576\r\n"
                   " x=    127.20mm;ξ= 0.277;ρ=1.096%\r\n");
  WDialogSize(-1, 300);
  WDialogPutString(1124, "关闭简报");
  QImage dialog = w->grab().toImage();
  QImage main = fe_->main_window()->grab().toImage();
  ASSERT_FALSE(dialog.isNull());
  ASSERT_FALSE(main.isNull());
  int h = kit().WindowOpenChild2(23, -1, -1, -1, -1, "查看详细结果：单筋梁正截面设计.OUT");
  WEditPutTextPart(text_of(1028));
  QImage viewer = fe_->child_window(h)->grab().toImage();

  const char* dir = std::getenv("ZOQ_ARTIFACTS");
  if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "ZOQ_ARTIFACTS is not set";
  QDir().mkpath(QString::fromUtf8(dir));
  for (auto [name, img] : {std::pair{"dialog-with-preview-and-report.png", &dialog},
                           std::pair{"main-window.png", &main}, std::pair{"report-viewer.png", &viewer}}) {
    QString path = QString::fromUtf8(dir) + "/" + name;
    EXPECT_TRUE(img->save(path)) << path.toStdString();
  }
}

}  // namespace
}  // namespace zoq
