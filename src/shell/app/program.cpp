#include "shell/app/program.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "kit/headless/headless.h"
#include "kit/kit.h"

namespace zoq {

int ZOQ() {
  for (;;) {
    Event e = kit().next_event();
    if (e.type == kCloseRequest) break;
  }
  kit().WindowCloseAll();
  return 0;
}

int run_script(const char* script_path) {
  std::ifstream script(script_path);
  if (!script) {
    std::fprintf(stderr, "zoq: cannot read the script %s\n", script_path);
    return 2;
  }
  std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  if (const char* d = std::getenv("ZOQ_DATE"); d != nullptr) {
    Date date;
    if (std::sscanf(d, "%d-%d-%d", &date.year, &date.month, &date.day) == 3) clock = std::make_unique<FixedClock>(date);
  }
  auto frontend = std::make_unique<HeadlessFrontend>(script, std::cout);
  HeadlessFrontend* f = frontend.get();
  install_kit(std::make_unique<Kit>(std::move(frontend), std::move(clock)));
  int status = ZOQ();
  std::cout.flush();
  bool malformed = f->malformed();
  install_kit(nullptr);
  return malformed ? 2 : status;
}

}  // namespace zoq
