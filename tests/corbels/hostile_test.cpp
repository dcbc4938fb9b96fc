// The corbel and the embedded parts under hostile input: the bad values of the shared
// table in every field of their dialogs, from a worked case that each module calculates.
#include "support/hostile.h"

namespace zoq::test::hostile_test {
namespace {

const HostileModule kCorbels[] = {
    // The corbel's worked case: a 150, a_s 40, b 400, b1 300, C30, 400, β 0.65, Fvk 400, Fv 540.
    {1001,
     "set 1059 150\nset 1042 40\nset 1086 400\nset 1089 300\npick 1035 3\npick 1036 2\nradio 1115 1\n"
     "set 1007 400\nset 1015 0\nset 1017 540\nset 1019 0\n",
     // The edge rule keeps h1 itself where it is 3 mm or more: 9999 is h1 given, a value
     // of its own (the rule's field is its group's first button, 1110).
     {{1110, "saved as 9999"}, {1111, "saved as 9999"}}},
    // Compression, shear and moment on four rows of straight bars.
    // N (field 1015) is signed: a tension is negative.
    {1002, "set 1007 30\nset 1015 50\nset 1017 8\nset 1057 3\nset 1086 3\n", {}, {}, {1015}},
    // The count of bent bars shares the plate thickness's field and its range of 0 to 100:
    // the preview puts a count above 3 back as 3, with its message, and the press calculates
    // the 3 that the field then shows.
    {1003, "set 1007 60\n", {{1059, "101"}, {1059, "99999"}, {1059, "2147483647"}}},
    {1004, ""},
};

ZOQ_HOSTILE_INPUT(Corbels, kCorbels);

// The largest loads and sizes that the corbel's dialog accepts, through both stages with
// the height offered: every value of the result lines, the brief report and the book
// prints whole.
#define CORBEL(a, as, b, b1, fvk, fhk, fv, fh)                                                            \
  "set 1059 " #a "\nset 1042 " #as "\nset 1086 " #b "\nset 1089 " #b1 "\npick 1035 13\npick 1036 2\nradio 1115 1\n" \
  "set 1007 " #fvk "\nset 1015 " #fhk "\nset 1017 " #fv "\nset 1019 " #fh "\nbutton 1114\n"

const LimitsCase kLimits[] = {
    // A far load on a narrow rib: a height of metres and a bearing stress beyond fc.
    {"1001 largest loads far out", 40011, 1117, CORBEL(9999, 30, 50, 300, 9999.99, 0, 9999.99, 0),
     {"牛腿配筋构造设计.OUT", "zoq1001.tex", "zoq-1001.TXT"}},
    // The largest horizontal forces at the column face: bars and bent bars of square metres.
    {"1001 largest horizontal forces", 40011, 1117, CORBEL(0, 99, 400, 9999, 100, 199, 9999.99, 9999.99),
     {"牛腿配筋构造设计.OUT", "zoq1001.tex", "zoq-1001.TXT"}},
    {"1001 largest corbel", 40011, 1117, CORBEL(9999, 30, 9999, 9999, 400, 0, 540, 0),
     {"牛腿配筋构造设计.OUT", "zoq1001.tex", "zoq-1001.TXT"}},
};

ZOQ_CASE_TESTS(CorbelLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef CORBEL
