#pragma once
// A registry with one test dialog and test rows, and the main program run on it with a
// script, in process.
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "shell/handlers.h"
#include "shell/registry.h"
#include "support/test_support.h"

namespace zoq::test {

inline constexpr int kTestDialog = 199;

// Dialog 199: a picture, b and h, a status and a result line above height 133, the
// report below it, the calculate button 1104, close 1105 and the pane button 1124.
DialogResource test_dialog();

struct TestVars {
  int b = 0, h = 0;
};

class ShellTest : public KitFixture {
 protected:
  // A row for `code` on dialog 199 whose steps log what they do into `log`.
  ModuleRow row(int code, std::string order);
  // Runs the main program on the registry with the script; returns the transcript.
  std::string run(const std::string& script);
  // The transcript without the echoed commands.
  static std::string answers(const std::string& out);
  // The project folder "D:\ZOQPROJ\" on this host.
  std::filesystem::path project() const;

  Registry registry;
  std::vector<std::string> log;
};

}  // namespace zoq::test
