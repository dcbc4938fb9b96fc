#pragma once
// The machinery that the tests of the module families share: runs of the program with
// files already in the project folder, the comparison of a run with its golden files,
// the names of the parameterised cases, the checks of a read-back, the typesetting of
// the golden books and the input data file that cannot be written.
//
//   TEST_P(SinglyTest, FromTheMenuToTheFiles) {
//     ProgramRun run = run_program(script);
//     ASSERT_EQ(run.status, 0) << run.transcript;
//     expect_shows(run.transcript, c.expect);
//     expect_golden_files(run, golden_folder("beams", c.name), {"单筋梁正截面设计.OUT", "zoq0101.tex", "zoq-0101.TXT"});
//   }
//   INSTANTIATE_TEST_SUITE_P(Beams, SinglyTest, testing::ValuesIn(kCases), CaseName());
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/latex.h"
#include "support/test_support.h"
#include "text/paths.h"

namespace zoq::test {

// ------------------------------------------------------------------ runs

// A run of the program whose project folder holds given files before it starts (an
// input data file that the dialog fills from, as a user leaves it from an earlier
// session). `files`: name and UTF-8 text of each file; the text is written as GBK.
ProgramRun run_with_files(const std::string& script, const std::vector<std::pair<std::string, std::string>>& files);

// ------------------------------------------------------------------ golden runs

// The files that a module writes into the project folder.
struct ModuleFiles {
  std::string report;  // the brief report
  std::string book;    // the calculation book
  std::string input;   // the input data file
};

// The folder of the golden files of a case: tests/<family>/golden/<name>.
std::filesystem::path golden_folder(const std::string& family, const std::string& name);

// The transcript and the three files of a run, each compared with its golden file in
// `golden` (transcript.txt, report.OUT, book.tex, input.TXT).
void expect_golden_files(const ProgramRun& run, const std::filesystem::path& golden, const ModuleFiles& files);

// Each text shows in `text` (the worked values of a case in its transcript).
void expect_shows(const std::string& text, const std::vector<const char*>& expect);

// The test name of a case: its name with '-' written '_'.
std::string test_name(std::string name);
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return test_name(info.param.name);
  }
};

// Every golden book of the cases of a family typesets; skipped without xelatex.
template <class Case, std::size_t N>
void expect_books_typeset(const std::string& family, const Case (&cases)[N]) {
  if (!xelatex_available()) GTEST_SKIP() << "xelatex is not installed";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(typesets(golden_folder(family, c.name) / "book.tex"));
  }
}

// ------------------------------------------------------------------ read-back checks

// The checks of a read-back run: the message boxes in the order given, each found after
// the one before it (from `from` in the transcript on), and, where none is given, no
// `unwanted` anywhere (any box, unless the module informs as it goes); the input-error
// book exactly where the case is not calculated; and the input data file rewritten
// whatever the checks say.
void expect_read_back(const ProgramRun& run, const std::vector<const char*>& messages, bool calculated,
                      const std::string& input_file, std::size_t from = 0, const char* unwanted = "message:");

// How many message boxes the transcript shows.
std::size_t boxes(const std::string& transcript);

// ------------------------------------------------------------------ the dialog routines

// Puts a folder in the place of the input data file that the working path names, so
// that the file cannot be written.
void block_data_file(const WorkingPath& path);

// The text of the last message box the kit showed.
void expect_last_box(const std::string& text);

}  // namespace zoq::test
