// The whole program on the Qt frontend, driven through its real widgets as a user
// goes: the menu item of module 101, the fields typed, the grades picked from the
// lists, the calculate button, the results and the report read from the widgets.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "kit/kit.h"
#include "kit/qt/qt_frontend.h"
#include "qt/qt_kit.h"
#include "support/test_support.h"
#include "text/gbk.h"
#include "text/units.h"

// The names of this file apart from those of qt_frontend_test.cpp, which a unity build may
// compile with it (kDialog, Box).
namespace zoq::program_test {
namespace {

constexpr int kDialog = 105;
constexpr int kInput101 = 40092;
constexpr int kView101 = 40025;

// Keeps a picture in $ZOQ_ARTIFACTS for a person to look at (not compared).
void save_artifact(const QImage& img, const char* name) {
  EXPECT_FALSE(img.isNull()) << name;
  const char* dir = std::getenv("ZOQ_ARTIFACTS");
  if (dir == nullptr || *dir == '\0') return;
  QDir().mkpath(QString::fromUtf8(dir));
  QString path = QString::fromUtf8(dir) + "/" + name;
  EXPECT_TRUE(img.save(path)) << path.toStdString();
}

// Counts the times a window is hidden.
class HideCounter : public QObject {
 public:
  HideCounter(QObject* parent, int& count) : QObject(parent), count_(count) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide) ++count_;
    return false;
  }

 private:
  int& count_;
};

struct Box {
  std::string title, text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
};

// Runs the main program with the Qt frontend; the user's actions are played one at a
// time, each when the program waits for the next event, as a person would act on
// what the screen shows.
class QtProgram : public testing::Test {
 protected:
  void SetUp() override {
    fe_ = install_qt_kit();
    fe_->set_message_box_hook([this](QMessageBox& b) {
      boxes_.push_back({b.windowTitle().toStdString(), b.text().toStdString(), b.icon(), b.standardButtons()});
      if (on_box_) on_box_(b);
    });
    fe_->set_idle_hook([this] { schedule(); });
  }
  void TearDown() override {
    close_all_units();
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  // The next action of the user.
  void then(std::function<void()> act) { acts_.push_back(std::move(act)); }

  // Starts the program and plays the actions; the last one should end the program.
  int run() {
    // A program that hangs is ended rather than waited for.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the program did not end";
      fe_->post({kCloseRequest, {kMainWindow, 0, 0}});
    });
    watchdog.start(30000);
    int status = ZOQ();
    EXPECT_TRUE(acts_.empty()) << acts_.size() << " actions not played";
    return status;
  }

  // ------------------------------------------------ what the user does

  void menu(int id) {
    std::vector<QAction*> a = fe_->menu_actions(id);
    ASSERT_EQ(a.size(), 1u) << id;
    ASSERT_TRUE(a[0]->isEnabled()) << id;
    a[0]->trigger();
  }

  // Clicks into the field, selects its text and types over it.
  void type(int id, const char* text) {
    auto* e = field<QLineEdit>(id);
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
  }

  // Opens the drop-down list with a click and walks to the item with the arrow keys
  // (the list ignores a click that comes right after it opened).
  void pick(int id, const char* item) {
    auto* c = field<QComboBox>(id);
    ASSERT_NE(c, nullptr);
    int index = c->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    QTest::mouseClick(c, Qt::LeftButton);
    QAbstractItemView* view = c->view();
    ASSERT_TRUE(view->isVisible());
    int at = view->currentIndex().row();
    for (; at < index; ++at) QTest::keyClick(view, Qt::Key_Down);
    for (; at > index; --at) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(c->currentText().toStdString(), item);
  }

  void press(int id) {
    auto* b = field<QPushButton>(id);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // ------------------------------------------------ what the screen shows

  template <class T>
  T* field(int id) {
    auto* w = qobject_cast<T*>(fe_->field_widget(kDialog, id));
    EXPECT_NE(w, nullptr) << "field " << id;
    return w;
  }

  std::string shown(int id) {
    if (auto* e = qobject_cast<QLineEdit*>(fe_->field_widget(kDialog, id))) return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(fe_->field_widget(kDialog, id))) return c->currentText().toStdString();
    if (auto* b = qobject_cast<QPushButton*>(fe_->field_widget(kDialog, id))) return b->text().toStdString();
    ADD_FAILURE() << "no text field " << id;
    return {};
  }

  // A result line as shown, without the blanks that pad it.
  std::string result(int id) { return std::string(rtrim(shown(id))); }

  // The lines of the report field as shown.
  std::vector<std::string> report_lines() {
    std::vector<std::string> out;
    if (auto* r = field<QPlainTextEdit>(1028)) {
      for (const QString& l : r->toPlainText().split(QLatin1Char('\n'))) out.push_back(l.toStdString());
    }
    return out;
  }

  QtFrontend* fe_ = nullptr;
  std::vector<Box> boxes_;
  std::function<void(QMessageBox&)> on_box_;  // also sees each box, after it is noted

 private:
  // One action per wait; a wait that starts while an action is still due adds none.
  void schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, [this] {
      scheduled_ = false;
      if (acts_.empty()) {
        ADD_FAILURE() << "the program waits and the user has nothing left to do";
        fe_->post({kCloseRequest, {kMainWindow, 0, 0}});
        return;
      }
      std::function<void()> act = std::move(acts_.front());
      acts_.pop_front();
      act();
      // An action that asks nothing of the program is followed by the next at once.
      if (!kit().has_event()) schedule();
    });
  }

  std::deque<std::function<void()>> acts_;
  bool scheduled_ = false;
};

TEST_F(QtProgram, Module101FromTheMenuToTheReport) {
  // The same input as the scripted run of this golden case.
  const std::filesystem::path golden = test::test_dir() / "beams" / "golden" / "101-c30-400-m150";
  then([&] {
    QMainWindow* w = fe_->main_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "钢筋混凝土构件配筋软件 ZOQ");
    menu(kInput101);
  });
  then([&] {
    QWidget* d = fe_->dialog_window(kDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle().toStdString(), "ZOQ-101单筋矩形截面梁正截面配筋计算");
    // The defaults of a first run, and the moment field with its resource text.
    EXPECT_EQ(shown(1086), "200");
    EXPECT_EQ(shown(1089), "500");
    EXPECT_EQ(shown(1035), "C25");
    EXPECT_EQ(shown(1036), "300");
    EXPECT_EQ(shown(1015), "0.00");
    EXPECT_FALSE(field<QPlainTextEdit>(1028)->isVisible());
    type(1086, "250");
  });
  then([&] { type(1089, "500"); });
  then([&] { type(1015, "150"); });
  then([&] { pick(1035, "C30"); });
  then([&] { pick(1036, "400"); });
  then([&] {
    EXPECT_EQ(shown(1025), "等待计算。。。");
    press(1104);
  });
  then([&] {
    EXPECT_EQ(result(1025), "As=1019.6mm^2;ξ=0.223;ρ=0.887%");
    EXPECT_EQ(result(1026), "ρmin=0.2%,0.45Ft/Fy=0.179%");
    // The report field shows the brief report line by line, and nothing after it.
    std::vector<std::string> expected;
    for (const std::string& l : test::read_lines(golden / "report.OUT")) expected.emplace_back(rtrim(l));
    expected.emplace_back();
    EXPECT_EQ(report_lines(), expected);
    EXPECT_EQ(report_lines()[5], " As=α1×ξ×b×h0×Fc/Fy=1.000×0.223× 250× 460×14.3/360.= 1019.6mm^2");
    EXPECT_TRUE(boxes_.empty());
    press(1124);
  });
  then([&] {
    auto* report = field<QPlainTextEdit>(1028);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(shown(1124), "关闭简报");
    save_artifact(fe_->dialog_window(kDialog)->grab().toImage(), "module-101-dialog.png");
    press(1105);
  });
  then([&] {
    EXPECT_EQ(fe_->dialog_window(kDialog), nullptr);
    menu(kView101);
  });
  then([&] {
    // The report viewer, modal, with the brief report; its close box ends it.
    ASSERT_EQ(kit().children().size(), 1u);
    QWidget* v = fe_->child_window(kit().children().begin()->first);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), v);
    EXPECT_EQ(v->windowTitle().toStdString(), "查看详细结果：单筋梁正截面设计.OUT");
    auto* text = v->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().split(QLatin1Char('\n')).size(), 10);
    EXPECT_EQ(text->toPlainText().split(QLatin1Char('\n'))[6].toStdString(), " x=   102.67mm;ξ= 0.223;ρ=0.887%");
    save_artifact(v->grab().toImage(), "module-101-report-viewer.png");
    v->close();
  });
  then([&] {
    EXPECT_TRUE(kit().children().empty());
    fe_->main_window()->close();
  });
  EXPECT_EQ(run(), 0);
}

TEST_F(QtProgram, Module101WithAnInputError) {
  on_box_ = [](QMessageBox& b) {
    if (b.text() != QStringLiteral("输入的 b 不能小于允许值 50 mm！")) return;
    b.show();
    save_artifact(b.grab().toImage(), "message-box.png");
    b.hide();
  };
  then([&] { menu(kInput101); });
  then([&] { type(1086, "40"); });
  then([&] { press(1104); });
  then([&] {
    // The moment was left at 0.00 and b is too narrow.
    ASSERT_EQ(boxes_.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"严重错误!", "输入的弯矩设计值应大于零！"},
        {"错误！", "输入的 b 不能小于允许值 50 mm！"},
        {"输入数据有错!", "请改正错误后，再进行下一步操作！"},
    };
    for (size_t i = 0; i < boxes_.size(); ++i) {
      EXPECT_EQ(boxes_[i].title, expected[i].first);
      EXPECT_EQ(boxes_[i].text, expected[i].second);
      EXPECT_EQ(boxes_[i].icon, QMessageBox::Warning);
      EXPECT_EQ(boxes_[i].buttons, QMessageBox::Ok);
    }
    for (int id : {1025, 1026}) EXPECT_EQ(result(id), "输入数据有误，或超出软件能力！") << id;
    EXPECT_EQ(report_lines(), std::vector<std::string>{"输入数据有误，或超出软件能力！"});
    press(1105);
  });
  then([&] { fe_->main_window()->close(); });
  EXPECT_EQ(run(), 0);
}

// Every edit makes the program hide and show the dialog again to redraw it. The user
// sees none of that: the dialog stays where the user moved it, and keys typed one by
// one all reach the field.
TEST_F(QtProgram, TypingKeepsTheDialogInPlaceAndTheFocusInTheField) {
  QPoint moved;
  int hidden = 0;
  then([&] { menu(kInput101); });
  then([&] {
    QWidget* d = fe_->dialog_window(kDialog);
    ASSERT_NE(d, nullptr);
    moved = d->pos() + QPoint(40, 30);
    d->move(moved);
    d->installEventFilter(new HideCounter(d, hidden));
    QTest::mouseClick(field<QLineEdit>(1086), Qt::LeftButton);
    QTest::keyClick(field<QLineEdit>(1086), Qt::Key_A, Qt::ControlModifier);
  });
  for (char c : std::string("315")) {
    then([c] {
      QWidget* w = QApplication::focusWidget();
      ASSERT_NE(w, nullptr);
      QTest::keyClick(w, c);
    });
  }
  then([&] {
    EXPECT_EQ(shown(1086), "315");
    EXPECT_EQ(QApplication::focusWidget(), field<QLineEdit>(1086));
    EXPECT_EQ(fe_->dialog_window(kDialog)->pos(), moved);
    EXPECT_EQ(hidden, 0);
    // The preview was redrawn for the new width all the same.
    EXPECT_FALSE(kit().display_list(kDialog, 1003).empty());
    press(1105);
  });
  then([&] { fe_->main_window()->close(); });
  EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace zoq::program_test
