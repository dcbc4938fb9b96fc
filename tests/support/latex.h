#pragma once
// Typesetting a finished calculation book the way a user does: through
// scripts/typeset-book, which converts the GBK book to UTF-8, prepares it for today's
// xelatex (the script says how) and typesets it in a temporary folder. The tests and
// the user's command share that one preparation. The program itself never typesets.
//
//   if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
//   EXPECT_TRUE(test::typesets(book_file));
//
// A machine without TeX, or without one of the files the books load, skips these
// checks; the message names the Debian packages that bring them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zoq::test {

// Why the books cannot be typeset here: "" when xelatex and every file the books load
// are installed, else what is missing and the Debian packages that bring it.
std::string cannot_typeset();

// What scripts/typeset-book printed (standard output and error) and its exit status.
struct ScriptRun {
  int status = -1;
  std::string output;
};
ScriptRun typeset_book(const std::vector<std::string>& args);

// The argument quoted for the shell.
std::string shell_quoted(const std::string& arg);

// What a shell command printed (standard output and error, no standard input) and its
// exit status.
ScriptRun run_command(const std::string& command);

// Success when the book (a GBK file) typesets without a TeX error and without a
// character that no font has. The verdict is the one that the typesetting of all the
// golden books of a family left in the build folder (a ctest fixture), where it was
// left for the same book; otherwise the book is typeset here. The failure names the
// first error with the lines after it, and the missing characters.
testing::AssertionResult typesets(const std::filesystem::path& gbk_book);

// The same for several books, typeset together in one run of TeX where they have no
// verdict: success when every one typesets; the failure names each book that does not.
testing::AssertionResult typesets(const std::vector<std::filesystem::path>& gbk_books);

}  // namespace zoq::test
