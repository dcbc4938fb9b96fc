// zoq: the desktop program. With ZOQ_SCRIPT naming a script file it runs headless and
// takes its events from the script (see the README).
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#ifdef ZOQ_HAVE_QT
#include "kit/qt/desktop.h"
#endif

int main(int argc, char** argv) {
  if (const char* script = std::getenv("ZOQ_SCRIPT"); script != nullptr && *script != '\0') {
    return zoq::run_script(script);
  }
#ifdef ZOQ_HAVE_QT
  return zoq::run_desktop(argc, argv, zoq::ZOQ);
#else
  (void)argc;
  (void)argv;
  std::fprintf(stderr, "zoq was built without Qt; set ZOQ_SCRIPT to run a script.\n");
  return 1;
#endif
}
