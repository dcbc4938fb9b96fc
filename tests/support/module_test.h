#pragma once
// The machinery that the tests of the module families share: the cases of a family
// (golden runs and read-back checks), runs of the program as a process or in this
// process, the comparison of a run with its golden files, the typesetting of the
// golden books and the input data file that cannot be written.
//
// A family's test file holds its tables and says how one case runs:
//
//   const ModuleFiles kFiles{"无腹筋板受剪设计.OUT", "zoq0119.tex", "zoq-0119.TXT"};
//
//   const GoldenCase kCases[] = {
//       {"119-h0-800", "set 1057 800\npick 1035 3\n", {"1025: [V]=0.7βh×Ft×b×h0=   800.80kN"}},
//   };
//   void golden_run(const GoldenCase& c) {
//     expect_golden_run(run_program("menu 40286\n" + c.fields + "button 1104\nprint 1025\n"), "beams", c, kFiles);
//   }
//   ZOQ_GOLDEN_CASES(SlabShear, "beams", kCases, golden_run);
//
//   const ReadBackCase kInputCases[] = {
//       {"h0 below the least", "set 1057 49\n", {"message: 错误！: 输入的 h0 不能小于允许值 50 mm！"}, false},
//   };
//   void read_back(const ReadBackCase& c) {
//     const ProgramRun run = run_in_process("menu 40286\n" + c.fields + "button 1104\nprint 1025\n");
//     expect_read_back(run, c, kFiles.input);
//   }
//   ZOQ_READ_BACK_CASES(SlabShear, kInputCases, read_back);
//
// ZOQ_GOLDEN_CASES makes one test per case that runs the program as a process
// (SlabShearTest.FromTheMenuToTheFiles/119_h0_800) and one that typesets the case's
// golden book (SlabShearBooks.Typeset/119_h0_800, the ctest label "typeset"); a family
// whose golden cases are of a type of its own gives its books the same tests with
// ZOQ_BOOK_CASES(Prefix, family, kCases).
// ZOQ_READ_BACK_CASES makes one test per read-back case
// (SlabShearReadBack.ChecksOfTheReadBack/h0_below_the_least), each run in this process
// from a fresh project folder; ctest spreads both kinds over the cores.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/latex.h"
#include "support/test_support.h"
#include "text/paths.h"

namespace zoq::test {

// ------------------------------------------------------------------ the cases

// A golden case: a run from the menu item to the files, compared with the golden files
// in tests/<family>/golden/<name>/. A family with one input item leaves out the menu.
struct GoldenCase {
  GoldenCase(const char* name, std::string fields, std::vector<const char*> expect)
      : name(name), fields(std::move(fields)), expect(std::move(expect)) {}
  GoldenCase(const char* name, int menu, std::string fields, std::vector<const char*> expect)
      : name(name), menu(menu), fields(std::move(fields)), expect(std::move(expect)) {}

  const char* name;                 // also the folder of the golden files
  int menu = 0;                     // the input item
  std::string fields;               // the script lines that fill the dialog
  std::vector<const char*> expect;  // worked values the transcript must show
};

// A read-back case: values typed into the dialog and the calculate button pressed; the
// message boxes the checks show and whether the calculation goes on. A family with one
// input item leaves out the menu.
struct ReadBackCase {
  ReadBackCase(const char* name, std::string fields, std::vector<const char*> messages, bool calculated,
               std::vector<const char*> absent = {})
      : name(name), fields(std::move(fields)), messages(std::move(messages)), calculated(calculated),
        absent(std::move(absent)) {}
  ReadBackCase(const char* name, int menu, std::string fields, std::vector<const char*> messages, bool calculated,
               std::vector<const char*> absent = {})
      : name(name), menu(menu), fields(std::move(fields)), messages(std::move(messages)), calculated(calculated),
        absent(std::move(absent)) {}

  const char* name;
  int menu = 0;                       // the input item
  std::string fields;                 // the script lines typed before the button
  std::vector<const char*> messages;  // the boxes, in order
  bool calculated;                    // false: the input-error book
  std::vector<const char*> absent;    // texts the transcript must not show
};

// A case shows by its name in the test list and the failures.
inline void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

// The test name of a case: its name with '-' written '_'.
std::string test_name(std::string name);
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return test_name(info.param.name);
  }
};

// The test name of a case named in words ("a' of zero"): its ASCII letters and digits,
// every other run of characters written '_'.
std::string words_test_name(const std::string& name);

// The test name of case `index` of a table: its words_test_name, and where an earlier
// case of the table gives the same, the number of its kind ("_2", "_3" …).
template <class Cases>
std::string unique_test_name(const Cases& cases, std::size_t index) {
  const std::string name = words_test_name(std::begin(cases)[index].name);
  int same = 1;
  for (std::size_t i = 0; i < index; ++i) {
    if (words_test_name(std::begin(cases)[i].name) == name) ++same;
  }
  return same == 1 ? name : name + "_" + std::to_string(same);
}

// One test per golden book of a table of cases, which typesets it (Prefix##Books.Typeset,
// the ctest label "typeset"). `cases` is an array of a case type with `name`; `family`
// the folder of the golden files ("beams").
#define ZOQ_BOOK_CASES(Prefix, family, cases)                                                              \
  class Prefix##Books : public testing::TestWithParam<std::remove_cvref_t<decltype((cases)[0])>> {};        \
  TEST_P(Prefix##Books, Typeset) { ::zoq::test::expect_book_typesets(family, GetParam().name); }            \
  INSTANTIATE_TEST_SUITE_P(Cases, Prefix##Books, testing::ValuesIn(cases), ::zoq::test::CaseName())

// One test per golden case, `run(c)` checking the case (Prefix##Test.FromTheMenuToTheFiles),
// and one per golden book, which typesets (Prefix##Books.Typeset). `cases` is an array of
// a case type with `name`; `family` the folder of the golden files ("beams").
#define ZOQ_GOLDEN_CASES(Prefix, family, cases, run)                                                        \
  class Prefix##Test : public testing::TestWithParam<std::remove_cvref_t<decltype((cases)[0])>> {};         \
  TEST_P(Prefix##Test, FromTheMenuToTheFiles) { run(GetParam()); }                                        \
  INSTANTIATE_TEST_SUITE_P(Cases, Prefix##Test, testing::ValuesIn(cases), ::zoq::test::CaseName());       \
  ZOQ_BOOK_CASES(Prefix, family, cases)

// One test per case of a table, `check(c)` checking the case (Suite.Name/<name in
// words>), so that ctest spreads the cases over the cores. `cases` is an array or a
// vector of a case type with `name`.
#define ZOQ_CASE_TESTS(Suite, Name, cases, check)                                                          \
  class Suite : public testing::TestWithParam<std::remove_cvref_t<decltype(*std::begin(cases))>> {};        \
  TEST_P(Suite, Name) { check(GetParam()); }                                                              \
  INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(cases),                                        \
                           [](const auto& info) { return ::zoq::test::unique_test_name(cases, info.index); })

// One test per read-back case (Prefix##ReadBack.ChecksOfTheReadBack/<name in words>);
// the cases are as a rule ReadBackCase.
#define ZOQ_READ_BACK_CASES(Prefix, cases, check) ZOQ_CASE_TESTS(Prefix##ReadBack, ChecksOfTheReadBack, cases, check)

// ------------------------------------------------------------------ runs

// A run of the program whose project folder holds given files before it starts (an
// input data file that the dialog fills from, as a user leaves it from an earlier
// session). `files`: name and UTF-8 text of each file; the text is written as GBK.
ProgramRun run_with_files(const std::string& script, const std::vector<std::pair<std::string, std::string>>& files);

// The main program run in this process on a script, as run_program runs it as a
// process: a fresh drives folder, a headless kit on the tests' date, the transcript of
// the kit's frontend (also written to transcript.txt of the drives folder). For the
// many short runs of the read-back checks, where starting a process would cost more
// than the run. Not inside a test that has a kit of its own (KitFixture).
ProgramRun run_in_process(const std::string& script);

// The same with `before` called just before each line of the script is handed to the
// program, that is after every line before it has run (a calculation included): a test
// looks at the files of the project folder (in `drives`) and the kit in the middle of a run.
using BeforeLine = std::function<void(const std::string& line, const std::filesystem::path& drives)>;
ProgramRun run_in_process(const std::string& script, const BeforeLine& before);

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

// A golden run: the program ended well, the case's worked values show in the
// transcript, and the transcript and the files match the case's golden files.
void expect_golden_run(const ProgramRun& run, const std::string& family, const GoldenCase& c, const ModuleFiles& files);

// The golden book of a case typesets; skipped where xelatex or a package the books load
// is not installed.
void expect_book_typesets(const std::string& family, const std::string& name);

// ------------------------------------------------------------------ read-back checks

// The checks of a read-back run: the message boxes in the order given, each found after
// the one before it (from `from` in the transcript on), and, where none is given, no
// `unwanted` anywhere (any box, unless the module informs as it goes); the input-error
// book exactly where the case is not calculated; and the input data file written exactly
// where it is calculated.
void expect_read_back(const ProgramRun& run, const std::vector<const char*>& messages, bool calculated,
                      const std::string& input_file, std::size_t from = 0, const char* unwanted = "message:");

// The same for a read-back case, and none of its `absent` texts in the transcript.
void expect_read_back(const ProgramRun& run, const ReadBackCase& c, const std::string& input_file);

// How many message boxes the transcript shows.
std::size_t boxes(const std::string& transcript);

// ------------------------------------------------------------------ the dialog routines

// Puts a folder in the place of the input data file that the working path names, so
// that the file cannot be written.
void block_data_file(const WorkingPath& path);

// The text of the last message box the kit showed.
void expect_last_box(const std::string& text);

}  // namespace zoq::test
