#pragma once
// Typesetting a finished calculation book the way a user of today's TeX does: the GBK
// file is converted to UTF-8, a blank is put after every control word that a Chinese
// character follows directly (the GBK engines ended the control word there; under
// xelatex "\indent工程名称" would be one undefined command), and the book is run
// through `xelatex -interaction=nonstopmode` in a temporary folder. The program itself
// never typesets.
//
//   if (!test::xelatex_available()) GTEST_SKIP() << "xelatex is not installed";
//   EXPECT_TRUE(test::typesets(book_file));
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace zoq::test {

// True when xelatex can be run.
bool xelatex_available();

// The book text (UTF-8) with a blank after each control word that a non-ASCII
// character follows directly.
std::string for_xelatex(std::string_view utf8);

// Success when the book (a GBK file) typesets: xelatex writes no error line ("! ...")
// and makes the pdf. The failure names the error lines with the lines after them.
testing::AssertionResult typesets(const std::filesystem::path& gbk_book);

}  // namespace zoq::test
