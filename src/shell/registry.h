#pragma once
// The registry of modules: each module family registers, beside its own code, the
// rows of the shell's tables for its modules — the input item, the field-change
// preview, the calculate sequence and the brief report. The shell's code is generic
// and reads these rows.
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "kit/resource.h"
#include "text/recovery.h"

namespace zoq {

class Shell;

// A field edit that an input item makes after loading its dialog.
struct FieldEdit {
  enum Kind { Text, Blank, Hide, Enable, ReadOnly };
  Kind kind;
  int field;
  std::string text;
};

using ShellStep = std::function<void(Shell&)>;
// A step that may end the sequence: false ends it.
using ShellCheck = std::function<bool(Shell&)>;

// The menu item "输入及计算".
struct InputItem {
  int dialog = 0;
  int height = -1;     // closed height given to WDialogSize; -1: the dialog keeps its size
  std::string title;   // empty: the dialog keeps the caption of its resource
  std::vector<FieldEdit> edits;
  int lock = -1;       // the group passed to CLSERMENU; -1: no lock
  bool title_after_show = false;
  bool edits_after_show = false;
  bool sized_after_edits = false;
  bool sized_after_show = false;
  bool select_before_show = false;  // IGrSelect(3, 1003) just before the show
  bool keep_pane = false;           // the report-pane flag keeps its value
  ShellStep fill;                   // the dialog routine in fill mode
};

// The field-change redraw.
struct Preview {
  int pane_height = 0;  // closes the report pane to this height; 0: no pane to close
  // Fields that the common part blanks, as far as the dialog has them as results.
  std::vector<int> blank = {1026, 1028, 1049, 1050};
  ShellStep draw;   // reads the fields the preview needs and draws it
  ShellStep focus;  // the redraw on a focus move (the prestressed modules)
  // A field change that works its own way (1102: the field states of its type, and the
  // results of the last calculation kept): replaces the common part and `draw`.
  ShellStep change;
};

// The calculate sequence: the steps of `order` are, each separated by a blank,
//   R read-back, F preview, W show again, O open the files, S status "计算中。。。",
//   S2 status and a blank in 1026, M status in 1049 and 1050, N status in 1049,
//   E error test, C calculation, P brief report into the report field,
//   T the shell's own checks, L the shell's first report lines, Z section refusal.
struct Sequence {
  int button = 0;                 // the calculate button
  std::string order;
  ShellStep read;                 // R: the dialog routine in read-back mode
  std::vector<ShellStep> figures; // F: the k-th F draws figures[k] (the last one repeats)
  ShellStep calc;                 // C
  ShellStep checks;               // T
  ShellStep lines;                // L
  ShellCheck refuse;              // Z: false ends the sequence
  ShellStep on_error;             // runs before the input-error book (225, 226)
  int report_field = 1028;        // P; 0: the report is not read back
  bool book_first = false;        // O opens the book before the brief report
  bool no_book = false;           // O opens the brief report only
  // A sequence that the steps cannot express (two stages, branches): replaces the
  // interpreter for this module; it receives the button.
  std::function<void(Shell&, int)> custom;
  // Further calculate buttons that a custom sequence answers (a second dialog's).
  std::vector<int> more_buttons;
};

struct ModuleRow {
  int code = 0;
  std::string report;  // brief report name, 20 bytes, as the calculation writes it
  std::string view;    // the name the view item looks for (20 bytes); empty: `report`
  // Caption of the report viewer and text of the second box when the report is
  // missing; empty: "查看详细结果：" and "工作路径中找不到报告：" with the name spelled ".out".
  std::string view_title;
  std::string view_missing;
  int pane_open = 0;   // heights of the report-pane button 1124
  int pane_closed = 0;
  // Button 1125 shows the brief report in a window of its own (401, 1301, 1302);
  // then this redraws the preview.
  ShellStep after_report_window;
  // The files that a press of the module writes beside its input data file, its brief
  // report and its book, each by the shape of its name ("?" stands for any one character):
  // the data files of the fiber curves (225, 226), written with the input data file and
  // the brief report where the section is meshed. And the files that the press of its
  // further menu item writes with its input data file (225's fit: the fitted curve).
  std::vector<std::string> more_files;
  std::vector<std::string> item_files;
  InputItem item;
  Preview preview;
  Sequence seq;
};

class Registry {
 public:
  // Takes the row of a module. A row whose calculate order names a step that the
  // interpreter does not know is a programming error: it throws std::invalid_argument.
  void add(ModuleRow row);
  // Takes a dialog resource; one that gives two controls the same id is a programming
  // error: it throws std::invalid_argument.
  void add_dialog(DialogResource r);
  const ModuleRow* find(int code) const;
  // Whether a push button is the calculate button of some module's row.
  bool is_calculate_button(int id) const;
  // A menu item of a module beyond its two (the M-N fit item of module 225).
  void add_menu_item(int id, ShellStep step);
  const ShellStep* menu_item(int id) const;
  // The dialogs, each kept once: shared with the kit at the program's start rather than
  // copied (shared_dialogs), read here as resources.
  auto dialogs() const {
    return shared_dialogs_ | std::views::transform([](const std::shared_ptr<const DialogResource>& d)
                                                       -> const DialogResource& { return *d; });
  }
  const std::vector<std::shared_ptr<const DialogResource>>& shared_dialogs() const { return shared_dialogs_; }
  const std::map<int, ModuleRow>& rows() const { return rows_; }
  // Whether names (host names of files in one folder, matched without regard to the case
  // of letters) are the files that one press of a module writes together (all of them),
  // or some of them: its brief report and its book (a press that its read-back refuses),
  // with its input data file (one that it accepts) and, of a fiber curve, the data files
  // of the curve; or its further item's files with its input data file. For the look
  // after a crash (text/recovery.h), which keeps it beyond the registry.
  PressFiles press_files() const;

 private:
  std::map<int, ModuleRow> rows_;
  std::vector<std::shared_ptr<const DialogResource>> shared_dialogs_;
  std::map<int, ShellStep> menu_items_;
};

// Registers every module family that is built (src/app/all_modules.cpp).
void register_all_modules(Registry& r);

}  // namespace zoq
