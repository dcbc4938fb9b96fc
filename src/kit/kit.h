#pragma once
// The GUI kit: windows, dialogs, menus, message boxes, the report viewer and the
// drawings of the previews. The program calls the operations below by the names its
// design uses; they work on one model of the windows (this file), which a frontend
// shows: the headless frontend for tests and scripted runs, the Qt frontend for the
// desktop. Drawings are kept as display lists in user units.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/resource.h"

namespace zoq {

// ---------------------------------------------------------------- events

enum EventType {
  kMenuSelect = 2,
  kPushButton = 3,
  kCloseRequest = 9,
  kFieldChanged = 10,
};

// The words of the event record that the program reads.
struct WinMessage {
  int win = 0;     // the window the event belongs to
  int value1 = 0;  // menu, button or field identifier
  int value2 = 0;  // second field identifier of a field change
};

struct Event {
  int type = 0;
  WinMessage msg;
};

// Window handles: the main window is 1; child windows get 2, 3, ...; a dialog's
// events carry the dialog's identifier plus kDialogWindowBase.
inline constexpr int kMainWindow = 1;
inline constexpr int kDialogWindowBase = 100000;

// ---------------------------------------------------------------- drawing

enum class DrawKind {
  Clear, Rectangle, Circle, Arc, Line, Polygon, Arrow, Text, IntegerText, RealText,
};

// The kit's graphics state when a primitive was drawn.
struct GraphicsState {
  double ux1 = 0, uy1 = 0, ux2 = 1, uy2 = 1;  // user units
  double px1 = 0, py1 = 0, px2 = 1, py2 = 1;  // plot area (fractions of the target)
  int colour = 223;
  int fill_style = 0, fill_density = 1, fill_angle = 1;
  int line_type = 0;
  double line_width = 1;
  int font_family = 102, font_style = 0;
  double char_width = 0.05, char_height = 0.11;  // fractions of the target
  int text_align = 1, text_valign = 1, text_direction = 0;
  double text_angle = 0;
  // The diagram of the presentation graphics: its plot area in fractions of the user
  // units' range (so that a figure drawing in user units finds its curve on the axes),
  // and the data values at the plot area's corners.
  double pg_x1 = 0, pg_y1 = 0, pg_x2 = 1, pg_y2 = 1;
  double pg_ux1 = 0, pg_uy1 = 0, pg_ux2 = 1, pg_uy2 = 1;
};

// What a text is to a frontend that lays out the texts of a picture: a text of the
// drawing may be moved off a line or a text that it would stand on; a value of a
// diagram's scale stands at its tick, and is left out where it would meet the value
// before it; a diagram's caption stands where the diagram puts it.
enum class TextRole { Drawing, ScaleValue, Caption };

struct DrawOp {
  DrawKind kind = DrawKind::Clear;
  std::vector<double> v;  // coordinates and sizes, in user units (angles in degrees)
  std::string text;       // the text drawn, for texts
  GraphicsState gs;
  TextRole role = TextRole::Drawing;
};

using DisplayList = std::vector<DrawOp>;

// RGB of a palette number (0 to 255).
struct Rgb {
  int r, g, b;
};
Rgb palette(int n);

// ---------------------------------------------------------------- clock

struct Date {
  int year = 2000, month = 1, day = 1;
};
struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// Today's date, the time and the timed wait. Tests inject a fixed clock so that books
// carry a known date and nobody waits.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() = 0;
  virtual TimeOfDay now() = 0;
  // True when waits are only recorded, not waited.
  virtual bool fake() const { return false; }
};

class SystemClock : public Clock {
 public:
  Date today() override;
  TimeOfDay now() override;
};

class FixedClock : public Clock {
 public:
  FixedClock(Date d, TimeOfDay t = {}) : date_(d), time_(t) {}
  Date today() override { return date_; }
  TimeOfDay now() override { return time_; }
  bool fake() const override { return true; }

 private:
  Date date_;
  TimeOfDay time_;
};

// ---------------------------------------------------------------- model

struct FieldValue {
  const Control* ctl = nullptr;
  std::string text;                // edit content, label text, button caption, result
  bool checked = false;            // check box, radio button
  // A check box in neither state, or a radio button of a group with none chosen: the value
  // it was filled with is none of its own (a flag saved as 2 or -1), so that the
  // read-back refuses it until it is ticked, cleared or chosen.
  bool unset = false;
  // A value of the input data file that the dialog named as it opened (one that cannot be
  // read, is missing, off its list or beyond its range): the field holds no value of the
  // file's until the user sets it, whatever a routine puts into it meanwhile.
  bool named = false;
  std::vector<std::string> items;  // drop-down list
  int selected = -999;             // position from 1; -999 none
  int state = 1;                   // 0 disabled, 1 enabled, 2 read-only, 3 hidden
};

struct Dialog {
  const DialogResource* res = nullptr;
  std::string title;
  int width = 0, height = 0;
  bool shown = false;
  int x = -1, y = -1;
  std::map<int, FieldValue> fields;

  // Whether the control is on screen: not hidden, and not cut off by the height.
  bool visible(int id) const;
};

struct ChildWindow {
  int handle = 0;
  std::string title;
  int flags = 0;
  std::string file;  // Windows path of the text shown
  std::string text;  // the text shown (UTF-8)
  int width = 0, height = 0;  // size asked for, in pixels; 0 or less: the kit's default
};

// What changed in the model, for the frontend.
enum class Change {
  MainWindow, Menu, StatusBar, DialogLoaded, DialogShown, DialogHidden, DialogUnloaded, DialogResized,
  DialogTitle, Field, Drawing, ChildOpened, ChildClosed, ChildText,
};

class Kit;

// The frontend shows the model and produces the events.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // Blocks until at least one event is queued in the kit.
  virtual void wait_event(Kit& kit) = 0;
  // A modal message box with one OK button and the exclamation icon.
  virtual void message_box(Kit& kit, const std::string& title, const std::string& text) = 0;
  // A timed wait of the given hundredths of a second, window messages dispatched.
  virtual void wait(Kit& kit, int hundredths) = 0;
  // The model changed; `id` names the dialog, field, target or window concerned.
  virtual void changed(Kit& kit, Change what, int id, int id2) = 0;
};

class Kit {
 public:
  Kit(std::unique_ptr<Frontend> frontend, std::unique_ptr<Clock> clock);
  ~Kit();

  Frontend& frontend() { return *frontend_; }
  void set_frontend(std::unique_ptr<Frontend> f) { frontend_ = std::move(f); }
  Clock& clock() { return *clock_; }
  void set_clock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }

  // Resources known to the kit: a copy, or one shared with whoever made it (the
  // program's start adds the hundred dialogs of the registry without a copy each).
  void add_dialog_resource(DialogResource r);
  void add_dialog_resource(std::shared_ptr<const DialogResource> r);
  const DialogResource* dialog_resource(int id) const;

  // Events.
  void post(Event e) { queue_.push_back(e); }
  Event next_event();
  bool has_event() const { return !queue_.empty(); }

  // State, for frontends and tests.
  Dialog* current_dialog();
  Dialog* dialog(int id);
  const std::map<int, Dialog>& dialogs() const { return dialogs_; }
  int current_dialog_id() const { return current_; }
  const MenuResource& menu() const { return menu_; }
  bool menu_enabled(int id) const;
  const std::string& window_title() const { return title_; }
  bool main_window_open() const { return main_open_; }
  const std::vector<std::string>& status_bar() const { return status_; }
  const std::vector<int>& status_parts() const { return status_parts_; }
  const DisplayList& display_list(int dialog_id, int field_id) const;
  const std::map<int, ChildWindow>& children() const { return children_; }
  const std::vector<std::pair<std::string, std::string>>& message_log() const { return messages_; }
  const std::vector<int>& wait_log() const { return waits_; }
  std::string current_editor_text() const;
  bool quit_requested() const { return quit_; }

  // What a routine keeps from one call to the next, by the routine's name (the option
  // getters keep the list position they read last). 0 until first set; it lasts as long
  // as the kit, that is one run of the program.
  int& kept(std::string_view routine);

  // A user's edit from the frontend: the value is stored and the field change posted.
  void user_set_text(int field, const std::string& text);
  void user_pick(int field, int position);
  void user_check(int field, bool on);
  void user_radio(int field);

  // ------------------------------------------------ the kit's operations
  void WindowOpen2(int flags, int width, const MenuResource& menu, const std::string& title);
  void WindowStatusBarParts(const std::vector<int>& parts);
  void WindowOutStatusBar(int part, const std::string& text);
  void WMenuSetState(int id, int what, int state);
  void WindowCloseAll();

  void WDialogLoad(int id);
  void WDialogSelect(int id);
  void WDialogSize(int width, int height);
  void WDialogTitle(const std::string& title);
  void WDialogShow(int x, int y, int focus, int type);
  void WDialogHide();
  void WDialogUnload();
  void WDialogFieldState(int field, int state);

  void WDialogGetInteger(int field, int& value);
  void WDialogGetReal(int field, float& value);
  void WDialogGetReal(int field, double& value);
  void WDialogGetString(int field, std::string& value);
  void WDialogGetCheckBox(int field, int& state);
  void WDialogGetRadioButton(int field, int& position);
  void WDialogGetMenu(int field, int& position);
  void WDialogPutInteger(int field, long long value);
  void WDialogPutReal(int field, double value, std::string_view format = {});
  void WDialogPutString(int field, std::string_view text);
  void WDialogPutCheckBox(int field, int state);
  // Shows a check box in neither state, or a radio group with no button chosen
  // (FieldValue::unset).
  void show_unset(int field);
  void WDialogPutRadioButton(int field);
  void WDialogPutMenu(int field, const std::vector<std::string>& items, int position);
  // Selects item `position` of a list as it stands (none for a position outside it).
  void WDialogPutOption(int field, int position);

  void WMessageBox(int buttons, int icon, int def, const std::string& text, const std::string& title);

  int WindowOpenChild2(int flags, int x, int y, int width, int height, const std::string& title);
  void WEditFile(const std::string& windows_path, int mode, int menu, int flags, int font);
  void WEditPutTextPart(const std::string& text);
  void WindowCloseChild(int handle);

  void IOsWait(int hundredths);

  // Graphics.
  void IGrSelect(int target, int field);
  void IGrAreaClear();
  void IGrUnits(double x1, double y1, double x2, double y2);
  void IGrPlotArea(double x1, double y1, double x2, double y2);
  void IGrColourN(int n);
  void IGrFillPattern(int style, int density, int angle);
  void IGrLineType(int type);
  void IGrLineWidth(double width);
  void IGrCharSize(double width, double height);
  void WGrTextFont(int family, int style, double width, double height);
  void WGrTextOrientation(int align, double angle, int direction, int valign);
  void IGrRectangle(double x1, double y1, double x2, double y2);
  void IGrCircle(double x, double y, double r);
  void IGrArc(double x, double y, double r, double start, double angle);
  void IGrJoin(double x1, double y1, double x2, double y2);
  void IGrPolygon(const std::vector<double>& xs, const std::vector<double>& ys);
  void IGrArrowJoin(double x1, double y1, double x2, double y2, int type);
  void WGrTextString(double x, double y, const std::string& text);
  void WGrTextInteger(double x, double y, long long value, int width);
  void WGrTextReal(double x, double y, double value, std::string_view format);

  // Presentation graphics (src/kit/plot.cpp): a diagram over the drawing units, drawn
  // as frames, lines and texts of the display list in user units.
  void IPgArea(double x1, double y1, double x2, double y2);
  void IPgUnits(double x1, double y1, double x2, double y2);
  void IPgBorder();
  void IPgXScale();
  void IPgYScale();
  void IPgTitle(const std::string& text, char placement);

 private:
  FieldValue* field(int id);
  void draw(DrawKind k, std::vector<double> v, std::string text = {}, TextRole role = TextRole::Drawing);
  DisplayList& target_list();

  std::unique_ptr<Frontend> frontend_;
  std::unique_ptr<Clock> clock_;
  std::map<int, std::shared_ptr<const DialogResource>> resources_;
  std::map<int, Dialog> dialogs_;
  int current_ = 0;
  std::deque<Event> queue_;
  MenuResource menu_;
  std::map<int, bool> menu_state_;
  std::string title_;
  bool main_open_ = false;
  bool quit_ = false;
  std::vector<int> status_parts_;
  std::vector<std::string> status_;
  std::map<std::pair<int, int>, DisplayList> lists_;
  std::pair<int, int> target_{0, 0};
  GraphicsState gs_;
  std::map<int, ChildWindow> children_;
  int next_child_ = 2;
  int editor_ = 0;  // the child window whose editor is current
  std::vector<std::pair<std::string, std::string>> messages_;
  std::vector<int> waits_;
  std::map<std::string, int, std::less<>> kept_;
};

// The program's kit.
Kit& kit();
// Installs a kit (the program at start-up, each test for itself).
void install_kit(std::unique_ptr<Kit> k);

// The operations, called by the names the program's design uses.
inline void WDialogLoad(int id) { kit().WDialogLoad(id); }
inline void WDialogSelect(int id) { kit().WDialogSelect(id); }
inline void WDialogSize(int width, int height) { kit().WDialogSize(width, height); }
inline void WDialogTitle(const std::string& t) { kit().WDialogTitle(t); }
inline void WDialogShow(int x, int y, int focus, int type) { kit().WDialogShow(x, y, focus, type); }
inline void WDialogHide() { kit().WDialogHide(); }
inline void WDialogUnload() { kit().WDialogUnload(); }
inline void WDialogFieldState(int field, int state) { kit().WDialogFieldState(field, state); }
inline void WDialogGetInteger(int field, int& v) { kit().WDialogGetInteger(field, v); }
inline void WDialogGetReal(int field, float& v) { kit().WDialogGetReal(field, v); }
inline void WDialogGetReal(int field, double& v) { kit().WDialogGetReal(field, v); }
inline void WDialogGetString(int field, std::string& v) { kit().WDialogGetString(field, v); }
inline void WDialogGetCheckBox(int field, int& v) { kit().WDialogGetCheckBox(field, v); }
inline void WDialogGetRadioButton(int field, int& v) { kit().WDialogGetRadioButton(field, v); }
inline void WDialogGetMenu(int field, int& v) { kit().WDialogGetMenu(field, v); }
inline void WDialogPutInteger(int field, long long v) { kit().WDialogPutInteger(field, v); }
inline void WDialogPutReal(int field, double v, std::string_view format = {}) {
  kit().WDialogPutReal(field, v, format);
}
inline void WDialogPutString(int field, std::string_view t) { kit().WDialogPutString(field, t); }
inline void WDialogPutCheckBox(int field, int v) { kit().WDialogPutCheckBox(field, v); }
inline void show_unset(int field) { kit().show_unset(field); }
inline void WDialogPutRadioButton(int field) { kit().WDialogPutRadioButton(field); }
// Fills a drop-down list from a list text of `count` items of `width` GBK bytes each
// (the dialog routines' option lists, "C20C25C30…") and selects `position`.
void WDialogPutMenu(int field, std::string_view list, int width, int count, int position);
inline void WDialogPutOption(int field, int position) { kit().WDialogPutOption(field, position); }
inline void WMessageBox(int buttons, int icon, int def, const std::string& text, const std::string& title) {
  kit().WMessageBox(buttons, icon, def, text, title);
}
// The message box of the dialog routines: one OK button and the exclamation icon.
inline void message_box(const std::string& text, const std::string& title) { kit().WMessageBox(0, 3, 1, text, title); }
inline void WMenuSetState(int id, int what, int state) { kit().WMenuSetState(id, what, state); }
inline void WEditPutTextPart(const std::string& t) { kit().WEditPutTextPart(t); }
inline void IOsWait(int hundredths) { kit().IOsWait(hundredths); }
inline void IGrSelect(int target, int field) { kit().IGrSelect(target, field); }
inline void IGrAreaClear() { kit().IGrAreaClear(); }
inline void IGrUnits(double x1, double y1, double x2, double y2) { kit().IGrUnits(x1, y1, x2, y2); }
inline void IGrPlotArea(double x1, double y1, double x2, double y2) { kit().IGrPlotArea(x1, y1, x2, y2); }
inline void IGrColourN(int n) { kit().IGrColourN(n); }
inline void IGrFillPattern(int style, int density, int angle) { kit().IGrFillPattern(style, density, angle); }
inline void IGrLineType(int t) { kit().IGrLineType(t); }
inline void IGrLineWidth(double w) { kit().IGrLineWidth(w); }
inline void IGrCharSize(double w, double h) { kit().IGrCharSize(w, h); }
inline void WGrTextFont(int family, int style, double w, double h) { kit().WGrTextFont(family, style, w, h); }
inline void WGrTextOrientation(int align, double angle, int direction, int valign) {
  kit().WGrTextOrientation(align, angle, direction, valign);
}
inline void IGrRectangle(double x1, double y1, double x2, double y2) { kit().IGrRectangle(x1, y1, x2, y2); }
inline void IGrCircle(double x, double y, double r) { kit().IGrCircle(x, y, r); }
inline void IGrArc(double x, double y, double r, double start, double angle) { kit().IGrArc(x, y, r, start, angle); }
inline void IGrJoin(double x1, double y1, double x2, double y2) { kit().IGrJoin(x1, y1, x2, y2); }
inline void IGrPolygon(const std::vector<double>& xs, const std::vector<double>& ys) { kit().IGrPolygon(xs, ys); }
inline void IGrArrowJoin(double x1, double y1, double x2, double y2, int type) {
  kit().IGrArrowJoin(x1, y1, x2, y2, type);
}
inline void WGrTextString(double x, double y, const std::string& t) { kit().WGrTextString(x, y, t); }
inline void WGrTextInteger(double x, double y, long long v, int width) { kit().WGrTextInteger(x, y, v, width); }
inline void WGrTextReal(double x, double y, double v, std::string_view format) { kit().WGrTextReal(x, y, v, format); }
// The plot area of a diagram, fractions of the user units' range (left, bottom, right, top).
inline void IPgArea(double x1, double y1, double x2, double y2) { kit().IPgArea(x1, y1, x2, y2); }
// The data values at the plot area's corners.
inline void IPgUnits(double x1, double y1, double x2, double y2) { kit().IPgUnits(x1, y1, x2, y2); }
// The frame of the plot area.
inline void IPgBorder() { kit().IPgBorder(); }
// The scale of the x axis along the bottom of the frame: ticks and their values.
inline void IPgXScale() { kit().IPgXScale(); }
// The scale of the y axis along the left of the frame.
inline void IPgYScale() { kit().IPgYScale(); }
// The caption of the diagram above its frame; placement 'L', 'C' or 'R'.
inline void IPgTitle(const std::string& text, char placement) { kit().IPgTitle(text, placement); }

// Whether the text of a real field reads as a number: a finite decimal number, blanks
// around it allowed (WDialogGetReal gives -999 for any other text).
bool reads_as_real(std::string_view text);

// Whether the text of an integer field reads as a number (WDialogGetInteger gives -999
// for any other text).
bool reads_as_integer(std::string_view text);

// Whether a field of the current dialog gives its read-back a value: an integer or real
// field whose text reads as a number (within a REAL's range for a real field), a list
// with one of its items selected, a check box in one of its two states, a radio group
// with a button chosen. Other controls,
// and fields the dialog lacks, do.
bool field_gives_value(int id);

// Today's date and the time of the kit's clock.
inline Date IOsDate() { return kit().clock().today(); }
inline TimeOfDay IOsTime() { return kit().clock().now(); }

// Size of a file named by a Windows path, -1 when it does not exist.
long long WInfoFileSize(std::string_view windows_path);

// Changes the current folder of the process to a Windows path (created when missing).
void IOsDirChange(std::string_view windows_path);

}  // namespace zoq
