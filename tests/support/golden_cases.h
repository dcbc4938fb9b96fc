#pragma once
// The golden cases of the modules, as the desktop tests play them on the real windows:
// the commands of each case's transcript from its menu item to its calculation.
#include <ostream>
#include <string>
#include <vector>

namespace zoq {

// A golden case of a module, played on the Qt frontend.
struct PlayedCase {
  int module = 0;
  int dialog = 0;
  std::string name;     // the golden case
  std::string script;   // its commands
  bool boxed = false;   // it shows a message box
  std::string picture;  // the name of the dialog's picture among the artifacts
};

void PrintTo(const PlayedCase& c, std::ostream* os);

// Every golden case that opens a module's dialog and calculates, in the order of the
// names; the commands are those of the case's transcript up to the dialog's close.
std::vector<PlayedCase> golden_cases();

// For every module with a dialog, its first golden case by name that calculates
// without a message box (or with one, where every case of the module shows one).
std::vector<PlayedCase> played_cases();

}  // namespace zoq
