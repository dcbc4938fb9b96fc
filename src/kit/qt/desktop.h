#pragma once
// The desktop program: the kit with the Qt frontend.

namespace zoq {

// Starts Qt, installs a kit with the Qt frontend and the system clock, and runs the
// main program on it.
int run_desktop(int argc, char** argv, int (*main_program)());

}  // namespace zoq

// The same, as the entry that the program finds in the frontend's module.
extern "C" int zoq_run_desktop(int argc, char** argv, int (*main_program)());
