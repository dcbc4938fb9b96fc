#pragma once
// Typesetting a finished calculation book the way a user of today's TeX does: the GBK
// file is converted to UTF-8, a blank is put after every control word that a Chinese
// character follows directly (the GBK engines ended the control word there; under
// xelatex "\indent工程名称" would be one undefined command), and the book is run
// through `xelatex -interaction=nonstopmode` in a temporary folder. The program itself
// never typesets.
//
//   if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
//   EXPECT_TRUE(test::typesets(book_file));
//
// A machine without TeX, or without one of the packages the books load, skips these
// checks; the README names the Debian packages that bring them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace zoq::test {

// Why the books cannot be typeset here: "" when xelatex and every file the books load
// are installed, else what is missing and the Debian package that brings it.
std::string cannot_typeset();

// The book text (UTF-8) with a blank after each control word that a non-ASCII
// character follows directly.
std::string for_xelatex(std::string_view utf8);

// Success when the book (a GBK file) loads only the packages that cannot_typeset()
// looks for, and typesets: xelatex writes no error line ("! ...")
// and makes the pdf. The failure names the error lines with the lines after them.
testing::AssertionResult typesets(const std::filesystem::path& gbk_book);

}  // namespace zoq::test
