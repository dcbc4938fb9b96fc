// The two-way slabs under hostile input: the bad values of the shared table in every
// field of dialogs 130 and 135, from a case that each module calculates.
#include <string>

#include <gtest/gtest.h>

#include "support/hostile.h"
#include "support/module_test.h"
#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq::test::hostile_test {
namespace {

#define PANEL "set 1042 4000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\n"
#define ALL_FIXED "radio 1110 2\nradio 1112 2\nradio 1116 2\nradio 1121 2\n"

const HostileModule kTwoWaySlabs[] = {
    // The elastic tables, and the yield lines with two edge moments given.
    {1401, PANEL "set 1007 5\nset 1015 3\n" ALL_FIXED},
    // In 1402 an edge moment or an α of 0.01 or less is none given, which the file's 0.00
    // keeps: not a lost value.
    {1402,
     PANEL "set 1007 10\nradio 1110 2\nradio 1112 2\nset 1015 -3\nset 1019 -2\n",
     {{1015, "0.001"}, {1015, "1e-6"}, {1015, "1e-45"}, {1017, "0.001"}, {1017, "1e-6"}, {1017, "1e-45"},
      {1019, "0.001"}, {1019, "1e-6"}, {1019, "1e-45"}, {1021, "0.001"}, {1021, "1e-6"}, {1021, "1e-45"},
      {1023, "0.001"}, {1023, "1e-6"}, {1023, "1e-45"}},
     {},
     // The edge moments of fixed edges are hogging moments, entered negative.
     {1015, 1017, 1019, 1021}},
};

ZOQ_HOSTILE_INPUT(TwoWaySlabs, kTwoWaySlabs);

// The largest values that each dialog accepts, together: the lines and the book hold
// every value that they give (no asterisks), whatever the verdict.

const LimitsCase kLimits[] = {
    {"1401 largest", 40243, 1104,
     "set 1042 9999\nset 1057 9999\nset 1059 999\nset 1089 99\npick 1035 13\nset 1007 99.999\nset 1015 99.999\n"
     "radio 1110 2\nradio 1112 2\nradio 1116 2\nradio 1121 2\n",
     {"线弹性双向板设计.OUT", "zoq1401.tex", "zoq-1401.TXT"}},
    {"1401 long", 40243, 1104,
     "set 1042 5000\nset 1057 9999\nset 1059 999\nset 1089 99\npick 1035 13\nset 1007 99.999\nset 1015 99.999\n",
     {"线弹性双向板设计.OUT", "zoq1401.tex", "zoq-1401.TXT"}},
    {"1402 largest", 40212, 1104,
     "set 1042 9999\nset 1057 9999\nset 1059 999\nset 1089 99\npick 1035 13\nset 1007 99.999\n"
     "radio 1110 2\nradio 1112 2\nradio 1116 2\nradio 1121 2\n",
     {"铰线法双向板设计.OUT", "zoq1402.tex", "zoq-1402.TXT"}},
    {"1402 long", 40212, 1104,
     "set 1042 200\nset 1057 9999\nset 1059 999\nset 1089 99\npick 1035 13\nset 1007 99.999\nset 1023 9.99\n"
     "radio 1110 2\nset 1015 -99999\n",
     {"铰线法双向板设计.OUT", "zoq1402.tex", "zoq-1402.TXT"}},
};

ZOQ_CASE_TESTS(TwoWaySlabsLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef PANEL
#undef ALL_FIXED
