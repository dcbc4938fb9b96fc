#pragma once
// The main program and the ways to start it.

namespace zoq {

// The main program: start-up, then the event loop until the shutdown. Runs on the kit
// that is installed. Returns the process's exit status.
int ZOQ();

class Registry;
// The main program on the modules of a registry (tests use registries of their own).
int run_shell(const Registry& registry);

// Every module family that is built, registered once for the life of the process: the
// rows and dialog resources never change after it, and a test that starts the program
// a few thousand times in its process would otherwise build them anew at each start.
const Registry& all_modules();

// Installs a headless kit that takes its events from the script file and prints the
// transcript on standard output, then runs ZOQ. Exit status 0, or 2 when the script
// has a line that cannot be read. ZOQ_DATE=YYYY-MM-DD fixes the kit's date (and makes
// the timed waits return at once).
int run_script(const char* script_path);

}  // namespace zoq
