#pragma once
// The headless frontend: keeps everything in the kit's model, answers message boxes
// with OK and, in a scripted run, takes its events from a script, one command a line:
//
//   menu ID            a menu selection (refused while the item or a popup above it is greyed)
//   button ID          a push button of the current dialog
//   close              the main window's close request
//   close child        the close request of the newest child window
//   close dialog       the title-bar close of the current dialog (its close button)
//   set ID VALUE       types VALUE into an integer, real or text field
//   pick ID N          selects position N of a drop-down list
//   check ID 0|1       a check box
//   radio ID N         the N-th button of the radio group of ID
//   focus ID1 ID2      the focus moves from ID1 to ID2
//   print ID           ID: content (lists print the selected item)
//   print title|status|size|dialog|window   the dialog caption, the status bar, the
//                      dialog height, the current dialog, the newest child window
//   print menu ID      whether a menu entry is enabled, and the greyed popup above an
//                      enabled item ("enabled, under popup 40023, which is greyed")
//   print state ID     the state of a field (0 disabled, 1 enabled, 2 read-only, 3 hidden, 4 cut off)
//   print draw ID|main the display list of a picture field or of the main window
//   # ...              a comment
//
// Each command is echoed with "> "; each message box prints "message: TITLE: TEXT".
// The end of the script closes the open child windows, then the main window.
#include <istream>
#include <optional>
#include <ostream>

#include "kit/kit.h"

namespace zoq {

// Plays a script on a kit, a line at a time: the commands above, each acting on the
// kit's model as the user's action would. The headless frontend plays its script with
// one; a test of another frontend can play a scripted run on that frontend.
class ScriptPlayer {
 public:
  // `out` takes the transcript (none: the commands run unprinted).
  ScriptPlayer(std::istream& script, std::ostream* out) : script_(&script), out_(out) {}

  // Runs one line of the script; false at its end.
  bool step(Kit& kit);
  // True when a line of the script could not be understood.
  bool malformed() const { return malformed_; }

 private:
  void print(Kit& kit, const std::string& what, const std::string& arg);
  void refuse(const std::string& why);

  std::istream* script_ = nullptr;
  std::ostream* out_ = nullptr;
  int line_no_ = 0;
  bool malformed_ = false;
};

class HeadlessFrontend : public Frontend {
 public:
  // Without a script every wait ends with a close request.
  HeadlessFrontend() = default;
  HeadlessFrontend(std::istream& script, std::ostream& out) : player_(std::in_place, script, &out), out_(&out) {}

  void wait_event(Kit& kit) override;
  void message_box(Kit& kit, const std::string& title, const std::string& text) override;
  void wait(Kit& kit, int hundredths) override;
  void changed(Kit& kit, Change what, int id, int id2) override;

  // True when a line of the script could not be understood.
  bool malformed() const { return player_ && player_->malformed(); }

 private:
  std::optional<ScriptPlayer> player_;
  std::ostream* out_ = nullptr;
};

// One line per primitive of a display list, for transcripts and test messages.
std::string describe(const DrawOp& op);

}  // namespace zoq
