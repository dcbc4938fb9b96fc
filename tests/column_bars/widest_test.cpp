// Module 401 at the widest values that its input data file keeps: forces and beam bar
// areas of 10⁸ (F12.3), together. Every value of the result lines, the brief report and
// the book prints whole, whatever the verdict.
#include "support/hostile.h"

namespace zoq::test::widest_test {
namespace {

// b, h, N, NG, the storey heights above, here and below, As and A's of the beams at the
// top and at the bottom (with no storey below, the moment at the base); C30, bars of 400.
#define COLUMN(b, h, N, NG, HU, HL, HD, AsU, AsUB, AsD, AsDB)                                                   \
  "set 1119 " #b "\nset 1120 " #h "\npick 1035 2\npick 1036 2\nset 1043 " #N "\nset 1061 " #NG "\nset 1064 " #HU \
  "\nset 1065 " #HL "\nset 1066 " #HD "\nset 1046 " #AsU "\nset 1047 " #AsUB "\nset 1048 " #AsD "\nset 1087 " #AsDB "\n"

#define COLUMN_FILES {"按梁实配筋算柱筋.OUT", "zoq0401.tex", "zoq-0401.TXT"}

const LimitsCase kWidest[] = {
    // The upper column's force (F10.2), ΣMbua, ΣMc, Mcu, Mcd and M1, M2 near 10⁸.
    {"401 largest forces and beam bars", 40020, 1081,
     COLUMN(400, 400, 99999992, 99999992, 3, 3, 3, 99999992, 99999992, 99999992, 99999992), COLUMN_FILES},
    {"401 largest moment at the base", 40020, 1081,
     COLUMN(1600, 1600, 99999992, 99999992, 3, 3, 0, 99999992, 99999992, -9999999, 0), COLUMN_FILES},
};

void widest(const LimitsCase& c) { expect_limits_kept(c, {1025}); }

ZOQ_CASE_TESTS(ColumnBarsWidest, EveryValuePrintsWhole, kWidest, widest);

}  // namespace
}  // namespace zoq::test::widest_test

// The test files of a program are compiled together: its macros end with it.
#undef COLUMN
#undef COLUMN_FILES
