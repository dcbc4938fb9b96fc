#pragma once
// The handlers of the event loop and the services of the shell.
#include <functional>
#include <string>
#include <string_view>

#include "shell/menu.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "text/paths.h"

namespace zoq {

// A menu selection (identifiers 40001 to 40314); false for Exit.
bool dispatch_menu(Shell& s, int id);

// The input item of a module, the item of module 217, the view item of a module.
void input_item(Shell& s, const MenuModule& m);
void view_item(Shell& s, const MenuModule& m);

// Whether the file `name` (20 bytes) exists in the project folder; writes the name into
// the working path; with imsg 1 a missing file is reported in a message box.
int KHAVETDATA(int lpath, WorkingPath& full, int imsg, std::string_view name);

// A push button of a module dialog.
void PROCESSBUTTON(Shell& s, int button);

// The calculate sequence of the current module's row.
void run_sequence(Shell& s, int button);

// A calculation as the calculate button makes it: `calculate` writes the input data
// file only where its read-back accepts the values (DataFileHold), and then each file
// whose write failed is named in one message box (its Windows path, and why) and the
// result fields and the report field of the current dialog say that the files were not
// written.
void as_a_press(const std::function<void()>& calculate);

// Looks at the project folder for what a press that no longer runs (the program killed,
// the machine losing power in the middle of its commit) left there, puts the case back
// whole and says in one message box what was found and done (text/units.h,
// recover_folder). Before a module's dialog reads its files, and before its brief report
// is shown.
void look_at_project_folder(const Shell& s);

// Closes the module dialog as its close button does: hides and unloads it, unlocks
// the menus and draws the title screen.
void close_dialog(Shell& s);

// The field-change redraw: two equal identifiers for a change inside a field,
// different ones for a focus move.
void field_changed(Shell& s, int value1, int value2);

// Loads the brief report named by the working path into the buffer of the report field:
// a slot per line, the line padded with blanks to 120 bytes, or whole where it is
// longer, and CR LF; every line of the report, blanks after them up to 6,000 bytes.
void RDPUTSTR(const WorkingPath& fname, std::string& buf);

// The title screen in the main window.
void ZOQTITLE();

// The nested wait of a window that shows a report: every event is dropped until the
// window's own close request comes; then the window is closed.
void wait_for_close(int handle);

}  // namespace zoq
