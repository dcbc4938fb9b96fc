// zoq: the desktop program. With ZOQ_SCRIPT naming a script file it runs headless and
// takes its events from the script (see the README).
//
// The window is the Qt frontend, a module that the program loads when it opens a
// window: zoq-qt.so beside the program (the build folder), or in lib/zoq of the
// prefix it is installed under. A scripted run loads no Qt library.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/program.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (const char* script = std::getenv("ZOQ_SCRIPT"); script != nullptr && *script != '\0') {
    return zoq::run_script(script);
  }
  return open_window(argc, argv);
}
