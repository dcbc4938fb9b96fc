#include <gtest/gtest.h>

#include "text/fortran.h"

namespace zoq {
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

}  // namespace
}  // namespace zoq
