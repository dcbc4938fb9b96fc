#pragma once
// Helpers shared by the tests: a fresh headless kit per test, a temporary drives
// folder, file reading and comparison of texts line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kit/headless/headless.h"
#include "kit/kit.h"

namespace zoq::test {

// The date that every test's clock shows.
inline constexpr Date kTestDate{2023, 2, 3};

// Installs the global test set-up (a private drives folder for the whole run).
class Environment : public testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
};

// A headless kit with the fixed clock, installed for the duration of a test. With a
// script, its transcript collects in `out`.
class KitFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Replaces the kit by one that runs `script`.
  void use_script(const std::string& script);

  std::istringstream script_;
  std::ostringstream out_;
  HeadlessFrontend* frontend_ = nullptr;
};

// An empty drives folder for the current test; returns its path. Drive letters
// become folders under it.
std::filesystem::path fresh_drives();

// The pieces joined into one string. The expected texts are built with it rather than by
// chains of + on temporary strings, which GCC 12 at -O3 takes for copies beyond their
// bounds (-Wstringop-overflow, -Warray-bounds).
std::string cat(std::initializer_list<std::string_view> pieces);

// The bytes of a host file ("" when missing).
std::string read_bytes(const std::filesystem::path& p);
// The lines of a GBK file with CR LF line ends, as UTF-8; fails the test when a line
// does not end in CR LF.
std::vector<std::string> read_lines(const std::filesystem::path& p);
// Writes bytes to a host file, creating its folder.
void write_bytes(const std::filesystem::path& p, const std::string& bytes);

// Source folder of the tests, for golden files.
std::filesystem::path test_dir();

// Compares two texts line by line; the message names the first line that differs.
testing::AssertionResult same_lines(const std::string& expected, const std::string& actual);

// Runs the program on a script in a fresh drives folder (the path file picks drive
// D unless `path_file` is given) and returns the transcript.
struct ProgramRun {
  int status = 0;
  std::string transcript;
  std::filesystem::path drives;
  // The project folder "D:\ZOQPROJ\" of the run, whatever the case of its name.
  std::filesystem::path project() const;
  // A file of the project folder, found whatever the case of its name.
  std::filesystem::path file(const std::string& name) const;
};
ProgramRun run_program(const std::string& script);
// The same in a drives folder that the caller has made with fresh_drives() and filled
// with the files the run is to find.
ProgramRun run_program_in(const std::filesystem::path& drives, const std::string& script);

// How run_program runs the program. A test program that carries the program's code runs
// it in its own process, as the program runs a script (support/module_test.cpp installs
// that runner): a start of the sanitized program as a process costs more than most of
// the cases that it runs. Elsewhere the program built beside the tests runs as a process.
using ProgramRunner = ProgramRun (*)(const std::filesystem::path& drives, const std::string& script);
void set_program_runner(ProgramRunner runner);
// The program built beside the tests, started as a process on a script (what
// run_program does where no runner is installed).
ProgramRun run_program_as_process(const std::filesystem::path& drives, const std::string& script);

// Compares a file the program wrote with a golden file, byte for byte; the message
// names the first line that differs (shown as UTF-8). With ZOQ_WRITE_GOLDEN=1 a
// missing golden file is written from the actual one (to be checked by hand against
// the worked example before it is committed).
testing::AssertionResult matches_golden(const std::filesystem::path& actual, const std::filesystem::path& golden);

// A second process that holds the advisory lock on a folder, as the press of another
// instance of the program holds its project folder, from its construction until it ends.
class FolderHeldElsewhere {
 public:
  explicit FolderHeldElsewhere(const std::filesystem::path& folder);
  ~FolderHeldElsewhere();
  FolderHeldElsewhere(const FolderHeldElsewhere&) = delete;
  FolderHeldElsewhere& operator=(const FolderHeldElsewhere&) = delete;
  // Whether the other process holds it.
  bool held() const { return pid_ > 0; }

 private:
  int pid_ = -1;
  int release_ = -1;  // the pipe whose end the other process waits for
};

}  // namespace zoq::test
