#include <gtest/gtest.h>

#include <cmath>

#include "text/fortran.h"
#include "text/gbk.h"

namespace zoq::format_test {
namespace {

struct Case {
  const char* name;
  std::string got;
  const char* want;
};

TEST(Fortran, FieldsAsTheBooksWriteThem) {
  const Case cases[] = {
      {"I5 right-aligned", format_i(5, 250), "  250"},
      {"I3 overflow", format_i(3, 1000), "***"},
      {"I4.3 zero padding", format_i(4, 7, 3), " 007"},
      {"F7.1", format_f(7, 1, 460.0), "  460.0"},
      {"F4.0 keeps the point", format_f(4, 0, 300.0), "300."},
      {"F5.3 leading zero with room", format_f(5, 3, 0.913), "0.913"},
      {"F5.3 negative drops the zero", format_f(5, 3, -0.123), "-.123"},
      {"F5.2 negative zero", format_f(5, 2, -0.0), "-0.00"},
      {"F5.0 tie away from zero", format_f(5, 0, 100.5), " 101."},
      {"F6.2 overflow", format_f(6, 2, 1234.5), "******"},
      {"E11.4", format_e(11, 4, 32000.0), " 0.3200E+05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Aw counts GBK bytes: a longer text keeps its first w bytes without splitting a
// character, a shorter one stands right-aligned.
TEST(Fortran, TextFieldsCountGbkBytes) {
  const Case cases[] = {
      {"A keeps the text", A("单筋梁正截面设计.OUT").text, "单筋梁正截面设计.OUT"},
      {"A20 of a 20-byte name", A(20, "单筋梁正截面设计.OUT").text, "单筋梁正截面设计.OUT"},
      {"A22 right-aligns", A(22, "单筋梁正截面设计.OUT").text, "  单筋梁正截面设计.OUT"},
      {"A4 keeps two characters", A(4, "单筋梁").text, "单筋"},
      {"A5 never splits a character", A(5, "单筋梁").text, "单筋 "},
      {"A3 of a 3-byte list item", A(3, "C30").text, "C30"},
      {"A0", A(0, "abc").text, ""},
      {"3X", X(3).text, "   "},
      {"0X", X(0).text, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  EXPECT_EQ(gbk_width(A(5, "单筋梁").text), 5);
}

// A line reads as the record it writes.
TEST(Fortran, LineJoinsTextsAndFields) {
  Line line;
  line << " 单筋梁正截面设计.out;b=" << I(5, 250) << "; h=" << I(5, 500) << "; h0=" << F(7, 1, 460.0f)
       << "mm,非抗震设计";
  EXPECT_EQ(line.str(), " 单筋梁正截面设计.out;b=  250; h=  500; h0=  460.0mm,非抗震设计");
  std::string as_text = Line() << "As=" << F(9, 1, 1019.6f) << "mm^2;ξ=" << F(5, 3, 0.223f) << X(2) << A(4, "%");
  EXPECT_EQ(as_text, "As=   1019.6mm^2;ξ=0.223     %");
}

// The kit's display formats go through format_by.
TEST(Fortran, FormatByTakesADescriptorText) {
  const Case cases[] = {
      {"(F9.2)", format_by("(F9.2)", 150.0), "   150.00"},
      {"F9.2 without parentheses", format_by("F9.2", 150.0), "   150.00"},
      {"lower case and blanks", format_by("( f7.1 )", 460.0), "  460.0"},
      {"(F5.0) keeps the point", format_by("(F5.0)", 300.0), " 300."},
      {"(E11.4)", format_by("(E11.4)", 32000.0), " 0.3200E+05"},
      {"(I5)", format_by("(I5)", 250.0), "  250"},
      {"(I5) beyond the integers", format_by("(I5)", 1e30), "*****"},
      {"(I5) of NaN", format_by("(I5)", std::nan("")), "*****"},
      {"unknown format", format_by("(G12.5)", 0.125), "0.125"},
      {"empty format", format_by("", 2.5), "2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

}  // namespace
}  // namespace zoq::format_test
