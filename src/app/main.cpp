// zoq: the desktop program. With ZOQ_SCRIPT naming a script file it runs headless and
// takes its events from the script (see the README).
//
// The window is the Qt frontend, a module that the program loads when it opens a
// window: zoq-qt.so beside the program (the build folder), or in lib/zoq of the
// prefix it is installed under. A scripted run loads no Qt library. Without a display
// the program says so in one sentence and ends with status 1 before it loads the
// module.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/program.h"
#include "text/paths.h"

namespace {

// The module's entry: starts Qt, installs the kit with the Qt frontend and runs the
// main program on it (kit/qt/desktop.h).
using RunDesktop = int (*)(int argc, char** argv, int (*main_program)());

int open_window(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path bin = fs::read_symlink("/proc/self/exe", ec).parent_path();
  std::string why = "its Qt frontend " ZOQ_QT_MODULE " is not installed beside the program";
  for (const fs::path& module : {bin / ZOQ_QT_MODULE, bin / ZOQ_QT_MODULE_FROM_BIN / ZOQ_QT_MODULE}) {
    if (!fs::exists(module, ec)) continue;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      why = dlerror();
      break;
    }
    // Never closed: Qt stays loaded until the process ends.
    if (const auto run = reinterpret_cast<RunDesktop>(dlsym(handle, "zoq_run_desktop")); run != nullptr) {
      return run(argc, argv, zoq::ZOQ);
    }
    why = dlerror();
    break;
  }
  std::fprintf(stderr, "zoq: the window cannot be opened: %s. Set ZOQ_SCRIPT to run a script.\n", why.c_str());
  return 1;
}

bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// A window needs an X or Wayland display, or a Qt platform named for it (offscreen, as
// the tests run it). Mended: without one, Qt ended the program with its abort ("no Qt
// platform plugin could be initialized. Reinstalling the application may fix this
// problem.", SIGABRT), which says nothing of what the user can do.
bool has_display() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"); }

}  // namespace

int main(int argc, char** argv) {
  if (set("ZOQ_SCRIPT")) return zoq::run_script(std::getenv("ZOQ_SCRIPT"));
  if (!has_display()) {
    // The command is the one that runs from where the user stands (./build/run/zoq before
    // the install, not the installed name).
    std::fprintf(stderr,
                 "zoq: the window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; without one, "
                 "run a script instead: ZOQ_SCRIPT=script.txt %s (see the README, Scripted runs).\n",
                 zoq::command_as_invoked(argv[0]).c_str());
    return 1;
  }
  return open_window(argc, argv);
}
