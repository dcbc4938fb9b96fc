#pragma once
// The Qt frontend of the kit: the main window with its menu, graphics area and status
// bar, the modeless dialogs built from their resources, the message boxes and the
// report viewer. It shows the kit's model and turns the user's actions into the kit's
// events; the program itself runs in the one thread and waits in the Qt event loop
// whenever it asks the kit for the next event.
#include <QPointer>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/kit.h"

class QAction;
class QApplication;
class QEventLoop;
class QLabel;
class QMainWindow;
class QMessageBox;
class QObject;
class QScreen;
class QWidget;

namespace zoq {

class MainView;
class DialogView;
class ChildView;

// Pixels of one dialog unit.
inline constexpr double kDialogUnit = 1.75;

// The smallest screen the dialogs are laid out for, the pixels that a task bar and a
// window's title bar and frame take of its height, and the least height in pixels that
// a report pane keeps when a dialog gives up part of it to fit the screen.
inline constexpr QSize kLeastScreen{1366, 768};
inline constexpr int kTaskBar = 40;
inline constexpr int kTitleBar = 30;
inline constexpr int kLeastReportHeight = 120;

// The least stretch, in per cent of its letters' own width, that a result line is set
// in to fit its field: narrower, Chinese characters run into one another and the line is
// no longer read. A line that would need less stays at it, its end beyond the field, and
// shows whole in its tooltip (and as the field scrolls).
inline constexpr int kLeastResultStretch = 60;

// The room for a dialog's client area on a screen: its available area less a title bar
// and, where the desktop does not say what its task bar takes, a task bar.
QSize dialog_room(const QScreen* screen);

class QtFrontend : public Frontend {
 public:
  QtFrontend();
  ~QtFrontend() override;

  void wait_event(Kit& kit) override;
  void message_box(Kit& kit, const std::string& title, const std::string& text) override;
  void wait(Kit& kit, int hundredths) override;
  void changed(Kit& kit, Change what, int id, int id2) override;

  // The windows as shown (null when not open), for tests.
  QMainWindow* main_window() const;
  QWidget* graphics_area() const;
  std::vector<QLabel*> status_parts() const;
  std::vector<QAction*> menu_actions(int id) const;
  QWidget* dialog_window(int dialog_id) const;
  QWidget* field_widget(int dialog_id, int field_id) const;
  QWidget* child_window(int handle) const;

  // A test installs this to answer the message boxes: it gets each box as built,
  // instead of the box being run modal.
  using MessageBoxHook = std::function<void(QMessageBox&)>;
  void set_message_box_hook(MessageBoxHook hook) { message_box_hook_ = std::move(hook); }
  // A test installs this to play the user: it is called each time the program starts
  // to wait for an event and none is queued.
  using IdleHook = std::function<void()>;
  void set_idle_hook(IdleHook hook) { idle_hook_ = std::move(hook); }

  // ------------------------------------------------ used by the views
  Kit* kit() const { return kit_; }
  // Posts an event and ends the wait for it.
  void post(Event e);
  // Runs a user's edit of a field of dialog `dialog` through the kit, which stores the
  // value and posts the field change.
  void user_edit(int dialog, const std::function<void(Kit&)>& edit);
  bool updating() const { return updating_ > 0; }

 private:
  void show_main_window(Kit& kit);
  void close_everything();
  void on_focus_changed(QWidget* old, QWidget* now);
  void finish_hiding();
  void wake();

  Kit* kit_ = nullptr;
  int updating_ = 0;
  std::unique_ptr<QObject> context_;  // owns the connections to the application
  QPointer<MainView> main_;
  std::map<int, QPointer<DialogView>> dialogs_;
  std::set<int> hiding_;  // dialogs hidden by the program, still on screen
  std::map<int, QPointer<ChildView>> children_;
  QEventLoop* event_loop_ = nullptr;
  bool quitting_ = false;
  MessageBoxHook message_box_hook_;
  IdleHook idle_hook_;
};

// Gives the application the look of the desktop program: the Fusion style, the CJK
// font and the "C" locale (numbers with a decimal point whatever the desktop's
// language).
void prepare_application(QApplication& app);

}  // namespace zoq
