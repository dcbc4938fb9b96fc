#pragma once
// A run of the program whose project folder holds given files before it starts (an
// input data file that the dialog fills from, as a user leaves it from an earlier
// session).
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq::test {

// `files`: name and UTF-8 text of each file; the text is written as GBK.
inline ProgramRun run_with_files(const std::string& script,
                                 const std::vector<std::pair<std::string, std::string>>& files) {
  ProgramRun run;
  run.drives = fresh_drives();
  for (const auto& [name, text] : files) write_bytes(run.drives / "d" / "ZOQPROJ" / name, to_gbk(text));
  std::filesystem::path script_file = run.drives / "script.txt";
  write_bytes(script_file, script);
  std::filesystem::path out_file = run.drives / "transcript.txt";
  std::string cmd = "ZOQ_DRIVES='" + run.drives.string() + "' ZOQ_DATE=2023-02-03 ZOQ_SCRIPT='" +
                    script_file.string() + "' '" + std::string(ZOQ_BINARY) + "' > '" + out_file.string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  run.transcript = read_bytes(out_file);
  return run;
}

}  // namespace zoq::test
