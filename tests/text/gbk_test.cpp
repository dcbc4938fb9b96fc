#include <gtest/gtest.h>

#include <string>

#include "text/gbk.h"

namespace zoq::gbk_test {
namespace {

// The GBK bytes of a text written as hex pairs.
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s.push_back(' ');
    s.push_back(digits[c >> 4]);
    s.push_back(digits[c & 15]);
  }
  return s;
}

TEST(Gbk, TextsTheFilesHoldRoundTrip) {
  struct Case {
    const char* text;
    const char* gbk;  // hex
    int width;
  };
  const Case cases[] = {
      {"单筋梁", "B5 A5 BD EE C1 BA", 6},
      {"Ｔ形梁正截面设计.OUT", "A3 D4 D0 CE C1 BA D5 FD BD D8 C3 E6 C9 E8 BC C6 2E 4F 55 54", 20},
      {"①②③", "A2 D9 A2 DA A2 DB", 6},
      {"α ξ · × ＞ ≤", "A6 C1 20 A6 CE 20 A1 A4 20 A1 C1 20 A3 BE 20 A1 DC", 17},
      {"kN·m", "6B 4E A1 A4 6D", 5},
      {"b=  250mm", "62 3D 20 20 32 35 30 6D 6D", 9},
      {"", "", 0},
      {"【输入信息】", "A1 BE CA E4 C8 EB D0 C5 CF A2 A1 BF", 12},
  };
  for (const Case& c : cases) {
    std::string g = to_gbk(c.text);
    EXPECT_EQ(hex(g), c.gbk) << c.text;
    EXPECT_EQ(from_gbk(g), c.text) << c.text;
    EXPECT_EQ(gbk_width(c.text), c.width) << c.text;
    EXPECT_EQ(static_cast<int>(g.size()), c.width) << c.text;
  }
}

TEST(Gbk, ACharacterGbkLacksBecomesOneQuestionMark) {
  EXPECT_EQ(to_gbk("a😀b"), "a?b");
  EXPECT_EQ(gbk_width("a😀b"), 3);
  // Broken UTF-8: a lone continuation byte and a cut-off sequence.
  EXPECT_EQ(to_gbk("a\x80z"), "a?z");
  EXPECT_EQ(to_gbk("单\xE5\x8D"), "\xB5\xA5??");
}

TEST(Gbk, InvalidBytesFromDiskBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::string gbk;
    const char* want;
  };
  const Case cases[] = {
      {"a lead byte at the end", "ab\xB5", "ab?"},
      {"a lead byte before a blank keeps the blank", "\x81 abc", "? abc"},
      {"a lead byte before a control byte", "\xB5\x7F" "x", "?\x7F" "x"},
      {"byte FF", "\xFF" "a", "?a"},
      {"a valid character after a bad one", "\xFF\xB5\xA5", "?单"},
      {"a lead and trail pair that is no character", "\xA2\xA0" "x", "?x"},
  };
  for (const Case& c : cases) EXPECT_EQ(from_gbk(c.gbk), c.want) << c.name;
}

TEST(Gbk, FixedAndCutCountGbkBytesAndNeverSplitACharacter) {
  struct Case {
    const char* name;
    const char* text;
    int width;
    const char* fixed;
    const char* cut;
  };
  const Case cases[] = {
      {"ASCII padded", "abc", 5, "abc  ", "abc"},
      {"ASCII cut", "abcdef", 4, "abcd", "abcd"},
      {"report name exactly 20 bytes", "单筋梁正截面设计.OUT", 20, "单筋梁正截面设计.OUT", "单筋梁正截面设计.OUT"},
      {"report name in a 21-byte slot", "单筋梁正截面设计.OUT", 21, "单筋梁正截面设计.OUT ", "单筋梁正截面设计.OUT"},
      {"cut between two characters", "单筋梁", 4, "单筋", "单筋"},
      {"a character straddling the end gives a blank", "单筋梁", 5, "单筋 ", "单筋"},
      {"width 1 before a Chinese character", "单", 1, " ", ""},
      {"mixed text", "C30混凝土", 6, "C30混 ", "C30混"},
      {"fullwidth letter", "Ｔ形", 3, "Ｔ ", "Ｔ"},
      {"circled numbers", "①②③", 5, "①② ", "①②"},
      {"empty text", "", 3, "   ", ""},
      {"width 0", "abc", 0, "", ""},
      {"negative width", "abc", -2, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed(c.text, c.width), c.fixed) << c.name;
    EXPECT_EQ(cut(c.text, c.width), c.cut) << c.name;
    if (c.width >= 0) {
      EXPECT_EQ(static_cast<int>(to_gbk(fixed(c.text, c.width)).size()), c.width) << c.name;
    }
  }
}

TEST(Gbk, RtrimDropsTrailingBlanksOnly) {
  EXPECT_EQ(rtrim("zoq0101.tex   "), "zoq0101.tex");
  EXPECT_EQ(rtrim("  a b  "), "  a b");
  EXPECT_EQ(rtrim("   "), "");
  EXPECT_EQ(rtrim("tab\t"), "tab\t");
}

}  // namespace
}  // namespace zoq::gbk_test
