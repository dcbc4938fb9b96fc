#include <gtest/gtest.h>

#include "book/book_fixture.h"
#include "book/texheader.h"
#include "book/texrhead.h"
#include "text/gbk.h"

namespace zoq::texheader_test {
namespace {
using test::joined;
using test::lines;
using test::same_lines;

class Header : public test::BookTest {};

std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST_F(Header, TodaysBookHeaderOfModule101) {
  const auto got = book([] { TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计"); });
  const std::vector<std::string> want = {
      "% !Mode:: \"TeX:ACP:Hard\"",
      "\\documentclass{article}",
      "\\usepackage[paperwidth=210mm,paperheight=297mm,text={170mm,275mm},left=25.0mm,top=20pt]{geometry}",
      "\\renewcommand{\\rmdefault}{ptm}",
      "\\usepackage[space,fntef]{ctex}",
      "\\everymath{\\displaystyle}",
      "\\usepackage{graphpap,xcolor}",
      "\\begin{document}",
      "\\begin{flushright}",
      "\\CJKunderdblline{混凝土结构设计计算软件ZOQ计算书}\\\\",
      " {文件名：zoq0101.pdf}\\\\",
      "\\end{flushright}",
      "\\raggedright",
      "\\large \\kaishu",
      "{单筋矩形梁正截面设计" + std::string(50, ' ') + "}\\\\",
      "\\zihao{5} \\songti",
      "一、工程信息\\\\",
      "\\indent工程名称：" + repeat("\\ ", 50) + "构件编号：\\\\[9pt]",
      "\\indent设计人：" + repeat("\\ ", 30) + "校对人：\\\\[9pt]",
      "\\indent审定人：" + repeat("\\ ", 30) + "负责人：\\\\[9pt]",
      "\\indent日期：2023年 2月 3日\\\\[9pt]",
      "二、依据规范\\\\",
      "\\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\\\",
      "三、示意图\\\\",
  };
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
  // The circled one is a GBK character of its own, not a '?' of a failed conversion.
  EXPECT_NE(test::read_bytes(book_file()).find(to_gbk("①")), std::string::npos);
}

TEST_F(Header, DateFieldsAndTitleField) {
  struct Case {
    const char* name;
    int year, month, day;
    const char* title;
    const char* date_line;
  };
  const Case cases[] = {
      {"one-digit month and day stand right in their fields", 2023, 2, 3, "T形梁正截面设计",
       "\\indent日期：2023年 2月 3日\\\\[9pt]"},
      {"two-digit month and day fill them", 2024, 11, 25, "单筋矩形梁正截面复核",
       "\\indent日期：2024年11月25日\\\\[9pt]"},
  };
  for (const Case& c : cases) {
    const auto got = book([&] { TEXHEADR(c.year, c.month, c.day, 0, "zoq0105.pdf", c.title); });
    ASSERT_EQ(got.size(), 24u) << c.name;
    EXPECT_EQ(got[20], c.date_line) << c.name;
    // The title is written in a field of 70 bytes, trailing blanks included.
    EXPECT_EQ(gbk_width(got[14]), 1 + 70 + 3) << c.name;
    EXPECT_EQ(got[14], test::cat({"{", fixed(c.title, 70), "}\\\\"})) << c.name;
  }
}

TEST_F(Header, ModuleCodeDoesNotChangeTheHeader) {
  const auto with_code = book([] { TEXHEADR(2023, 2, 3, 101, "zoq0101.pdf", "单筋矩形梁正截面设计"); });
  const auto with_zero = book([] { TEXHEADR(2023, 2, 3, 0, "zoq0101.pdf", "单筋矩形梁正截面设计"); });
  const auto with_other = book([] { TEXHEADR(2023, 2, 3, 1302, "zoq0101.pdf", "单筋矩形梁正截面设计"); });
  EXPECT_EQ(with_code, with_zero);
  EXPECT_EQ(with_code, with_other);
}

TEST_F(Header, InputErrorPreamble) {
  const auto got = book([] { TEXRHEAD(297); });
  const auto want = lines({
      "% !Mode:: \"TeX:ACP:Hard\"",
      "\\documentclass{article}",
      "\\usepackage[paperwidth=210mm,paperheight=297mm,text={180mm,275mm},left=25.0mm,top=20pt]{geometry}",
      "\\renewcommand{\\rmdefault}{ptm}",
      "\\usepackage[space,fntef]{ctex}",
      "\\everymath{\\displaystyle}",
      "\\usepackage{graphpap,xcolor}",
      "\\begin{document}",
      "\\centering",
      "\\CJKunderdblline{混凝土结构构件设计计算软件ZOQ计算书}\\\\",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

}  // namespace
}  // namespace zoq::texheader_test
