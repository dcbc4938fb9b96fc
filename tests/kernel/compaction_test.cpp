#include "kernel/compaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/gbk.h"

namespace zoq::compaction_test {
namespace {

// A result line as the calculation routines build it: 95 GBK bytes, blank-padded.
std::string line(std::string_view text) { return fixed(text, 95); }

using Compaction = void (*)(std::string_view, std::string&);

TEST(Compaction, OnePassRemovesOneRun) {
  struct Case {
    const char* name;
    Compaction compact;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"the run after the first \"=\"", ACOMP, "As=   12.5mm^2", "As=12.5mm^2"},
      {"Chinese text keeps its characters", ACOMP, "受拉钢筋As=   1256.6mm^2，满足", "受拉钢筋As=1256.6mm^2，满足"},
      {"only the first run goes", ACOMP, "M=   120.0kN.m  V=    80.0kN", "M=120.0kN.m  V=    80.0kN"},
      {"an \"=\" followed by a digit is passed over", ACOMP, "x=1 y=   2", "x=1 y=2"},
      {"a blank before the mark stays", ACOMP, "x =  3", "x =3"},
      {"\"=\" followed only by blanks", ACOMP, "As=", "As="},
      {"no \"=\"", ACOMP, "计算结束  ok", "计算结束  ok"},
      {"ACOMPDH after a comma", ACOMPDH, "N=   100,   200", "N=   100,200"},
      {"ACOMS after a dash", ACOMS, "Mx=   1.5 -   2.5", "Mx=   1.5 -2.5"},
  };
  for (const Case& c : cases) {
    std::string out(95, 'x');
    c.compact(line(c.in), out);
    EXPECT_EQ(out, line(c.out)) << c.name;
    EXPECT_EQ(gbk_width(out), 95) << c.name;
  }
}

TEST(Compaction, TwoPassesBackAndForthRemoveTwoRuns) {
  std::string result = line("b=  250mm, h=   500mm, As=    1256.6mm^2");
  std::string work;
  ACOMP(result, work);
  ACOMP(work, result);
  EXPECT_EQ(result, line("b=250mm, h=500mm, As=    1256.6mm^2"));
  ACOMP(result, work);
  EXPECT_EQ(work, line("b=250mm, h=500mm, As=1256.6mm^2"));
}

TEST(Compaction, EdgesOfTheLine) {
  // The last character is the mark; the mark is followed by blanks up to the end.
  std::string last(94, 'a');
  last += '=';
  std::string out;
  ACOMP(last, out);
  EXPECT_EQ(out, last);
  std::string tail = line("a=");
  ACOMP(tail, out);
  EXPECT_EQ(out, tail);
  ACOMP("", out);
  EXPECT_EQ(out, "");
  // The same text as input and output.
  std::string same = line("k=  7");
  ACOMP(same, same);
  EXPECT_EQ(same, line("k=7"));
}

TEST(Compaction, CharacterCodes) {
  std::vector<int> codes;
  CHTOIN(6, "A=中", codes);
  EXPECT_EQ(codes, (std::vector<int>{65, 61, 0xD6, 0xD0, 32, 32}));
  CHTOIN(2, "=, -", codes);
  EXPECT_EQ(codes, (std::vector<int>{61, 44}));
  CHTOIN(0, "abc", codes);
  EXPECT_TRUE(codes.empty());
}

}  // namespace
}  // namespace zoq::compaction_test
