#include "support/latex.h"

#include <sys/wait.h>

#include <cstddef>
#include <cstdio>

namespace zoq::test {
namespace fs = std::filesystem;

std::string shell_quoted(const std::string& arg) {
  std::string q = "'";
  for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

ScriptRun typeset_book(const std::vector<std::string>& args) {
  std::string cmd = shell_quoted(ZOQ_TYPESET_BOOK);
  for (const std::string& a : args) {
    cmd += ' ';
    cmd += shell_quoted(a);
  }
  return run_command(cmd);
}

ScriptRun run_command(const std::string& command) {
  const std::string cmd = command + " 2>&1 < /dev/null";
  ScriptRun run;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return run;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.output.append(buf, n);
  const int status = pclose(p);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string cannot_typeset() {
  static const std::string why = [] {
    const ScriptRun run = typeset_book({"--missing"});
    if (run.status == 0) return std::string();
    std::string text = run.output.empty() ? "scripts/typeset-book cannot be run" : run.output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }();
  return why;
}

testing::AssertionResult typesets(const fs::path& gbk_book) { return typesets(std::vector<fs::path>{gbk_book}); }

testing::AssertionResult typesets(const std::vector<fs::path>& gbk_books) {
  std::vector<std::string> args = {"--check", "--from", ZOQ_TYPESET_VERDICTS};
  for (const fs::path& b : gbk_books) args.push_back(b.string());
  const ScriptRun run = typeset_book(args);
  if (run.status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "scripts/typeset-book --check (exit " << run.status << "):\n" << run.output;
}

}  // namespace zoq::test
