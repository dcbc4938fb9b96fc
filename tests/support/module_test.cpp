#include "support/module_test.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>

#include "app/program.h"
#include "kit/headless/headless.h"
#include "kit/kit.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq::test {
namespace fs = std::filesystem;

// ------------------------------------------------------------------ the cases

std::string test_name(std::string name) {
  for (char& ch : name) {
    if (ch == '-') ch = '_';
  }
  return name;
}

std::string words_test_name(const std::string& name) {
  std::string out;
  bool gap = false;
  for (const char ch : name) {
    const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!word) {
      gap = true;
      continue;
    }
    if (gap && !out.empty()) out += '_';
    gap = false;
    out += ch;
  }
  return out.empty() ? "case" : out;
}

// ------------------------------------------------------------------ runs

ProgramRun run_with_files(const std::string& script, const std::vector<std::pair<std::string, std::string>>& files) {
  const fs::path drives = fresh_drives();
  for (const auto& [name, text] : files) write_bytes(drives / "d" / "ZOQPROJ" / name, to_gbk(text));
  return run_program_in(drives, script);
}

namespace {

// A script served to the frontend one line at a time, with a call before each line.
class LineByLine : public std::streambuf {
 public:
  LineByLine(const std::string& script, const BeforeLine& before, const fs::path& drives)
      : script_(script), before_(before), drives_(drives) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (at_ >= script_.size()) return traits_type::eof();
    size_t end = script_.find('\n', at_);
    end = end == std::string::npos ? script_.size() : end + 1;
    line_ = script_.substr(at_, end - at_);
    at_ = end;
    if (before_) {
      std::string line = line_;
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      before_(line, drives_);
    }
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  const std::string& script_;
  const BeforeLine& before_;
  fs::path drives_;
  size_t at_ = 0;
  std::string line_;
};

// The program run in this process on a script in the drives folder `drives`, as
// run_script runs it in its own: a headless kit on the tests' date, the transcript of
// its frontend. The files that the run left open are closed after it, as the end of
// the program's process closes them.
ProgramRun run_here(const fs::path& drives, const std::string& script, const BeforeLine& before) {
  ProgramRun run;
  run.drives = drives;
  setenv("ZOQ_DRIVES", drives.c_str(), 1);
  LineByLine lines(script, before, run.drives);
  std::istream in(&lines);
  std::ostringstream out;
  auto frontend = std::make_unique<HeadlessFrontend>(in, out);
  HeadlessFrontend* f = frontend.get();
  install_kit(std::make_unique<Kit>(std::move(frontend), std::make_unique<FixedClock>(kTestDate)));
  const int status = ZOQ();
  // As the program's own scripted run: a line that cannot be read fails the run.
  run.status = f->malformed() ? 2 : status;
  install_kit(nullptr);
  close_all_units();
  run.transcript = out.str();
  write_bytes(run.drives / "transcript.txt", run.transcript);
  return run;
}

// run_program in this process (see set_program_runner).
[[maybe_unused]] const bool g_runs_here = (set_program_runner([](const fs::path& drives, const std::string& script) {
                            return run_here(drives, script, BeforeLine());
                          }),
                          true);

}  // namespace

ProgramRun run_in_process(const std::string& script) { return run_in_process(script, BeforeLine()); }

ProgramRun run_in_process(const std::string& script, const BeforeLine& before) {
  return run_here(fresh_drives(), script, before);
}

// ------------------------------------------------------------------ golden runs

fs::path golden_folder(const std::string& family, const std::string& name) {
  return test_dir() / family / "golden" / name;
}

void expect_golden_files(const ProgramRun& run, const fs::path& golden, const ModuleFiles& files) {
  EXPECT_TRUE(matches_golden(run.drives / "transcript.txt", golden / "transcript.txt"));
  EXPECT_TRUE(matches_golden(run.file(files.report), golden / "report.OUT"));
  EXPECT_TRUE(matches_golden(run.file(files.book), golden / "book.tex"));
  // A case whose press is refused writes no input data file, and its golden folder holds none.
  if (fs::exists(golden / "input.TXT") || fs::exists(run.file(files.input))) {
    EXPECT_TRUE(matches_golden(run.file(files.input), golden / "input.TXT"));
  }
}

void expect_shows(const std::string& text, const std::vector<const char*>& expect) {
  for (const char* e : expect) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
}

void expect_golden_run(const ProgramRun& run, const std::string& family, const GoldenCase& c, const ModuleFiles& files) {
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder(family, c.name), files);
}

namespace {

// Whether every golden book of the family typesets, by one run of the script for all of
// them (the verdicts that the family's fixture recorded, or one run of TeX for those it
// did not), found once per process: the check of each book then needs no run of its own
// where all of them typeset.
bool family_books_typeset(const std::string& family) {
  static std::map<std::string, bool> found;
  if (const auto it = found.find(family); it != found.end()) return it->second;
  std::vector<fs::path> books;
  std::error_code ec;
  for (const fs::directory_entry& c : fs::directory_iterator(test_dir() / family / "golden", ec)) {
    if (fs::exists(c.path() / "book.tex")) books.push_back(c.path() / "book.tex");
  }
  std::sort(books.begin(), books.end());
  return found[family] = !books.empty() && typesets(books);
}

}  // namespace

void expect_book_typesets(const std::string& family, const std::string& name) {
  if (const std::string why = cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  const fs::path book = golden_folder(family, name) / "book.tex";
  // A family with a book that does not typeset: each book checked alone, so that its
  // verdict is its own.
  if (fs::exists(book) && family_books_typeset(family)) return;
  EXPECT_TRUE(typesets(book));
}

// ------------------------------------------------------------------ read-back checks

void expect_read_back(const ProgramRun& run, const std::vector<const char*>& messages, bool calculated,
                      const std::string& input_file, std::size_t from, const char* unwanted) {
  const std::string& t = run.transcript;
  std::size_t at = from;
  for (const char* m : messages) {
    const std::size_t found = t.find(m, at);
    EXPECT_NE(found, std::string::npos) << m << "\n" << t;
    if (found != std::string::npos) at = found + 1;
  }
  if (messages.empty()) {
    EXPECT_EQ(t.find(unwanted), std::string::npos) << t;
  }
  const bool error_book = t.find("1025: 输入数据有误，或超出软件能力！") != std::string::npos;
  EXPECT_EQ(error_book, !calculated) << t;
  // A refused press writes no input data file (the run starts in an empty folder).
  EXPECT_EQ(fs::exists(run.file(input_file)), calculated) << input_file << "\n" << t;
}

void expect_read_back(const ProgramRun& run, const ReadBackCase& c, const std::string& input_file) {
  expect_read_back(run, c.messages, c.calculated, input_file);
  for (const char* a : c.absent) EXPECT_EQ(run.transcript.find(a), std::string::npos) << a << "\n" << run.transcript;
}

std::size_t boxes(const std::string& transcript) {
  std::size_t n = 0;
  for (std::size_t p = transcript.find("message: "); p != std::string::npos; p = transcript.find("message: ", p + 1)) {
    ++n;
  }
  return n;
}

// ------------------------------------------------------------------ the dialog routines

void block_data_file(const WorkingPath& path) {
  fs::remove(*host_path(path.text()));
  fs::create_directories(*host_path(path.text()));
}

void expect_last_box(const std::string& text) {
  ASSERT_FALSE(kit().message_log().empty());
  EXPECT_EQ(kit().message_log().back().second, text);
}

}  // namespace zoq::test
