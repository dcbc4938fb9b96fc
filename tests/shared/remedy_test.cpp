// The figure of a remedy: on the safe side of the need, with the decimals of its field.
#include "shared/remedy.h"

#include <gtest/gtest.h>

namespace zoq::remedy_test {
namespace {

TEST(RemedyFigure, RoundedUpToTheDecimalsOfItsField) {
  struct Case {
    double need;
    int decimals;
    double printed;
  };
  const Case cases[] = {
      {37.5, 0, 38.0},        // 1.5 × 25 mm bars: a field of whole millimetres
      {42.0, 0, 42.0},        // a whole need stays
      {5954.04, 1, 5954.1},   // an area at one decimal: never rounded down
      {5954.0, 1, 5954.0},
      {0.30000001, 2, 0.31},  // above the step, however little
      {-2.5, 0, -2.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(need_up(c.need, c.decimals), c.printed) << c.need;
}

}  // namespace
}  // namespace zoq::remedy_test
