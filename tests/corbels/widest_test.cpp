// The embedded plate with straight anchor bars (1002) at the widest values that its input
// data file keeps: the thickest plate (99 mm), the widest z and forces of 10⁴ (F7.2),
// together. Every value of the result lines, the brief report and the book prints whole,
// whatever the verdict.
#include "support/hostile.h"

namespace zoq::test::widest_test {
namespace {

// t, z, the bar diameter, the concrete, the steel, layers, rows, V, N, M.
#define PLATE(t, z, d, concrete, steel, layers, rows, V, N, M)                                                \
  "set 1059 " #t "\nset 1042 " #z "\npick 1035 " #d "\npick 1036 " #concrete "\npick 1037 " #steel            \
  "\nset 1057 " #layers "\nset 1086 " #rows "\nset 1007 " #V "\nset 1015 " #N "\nset 1017 " #M "\n"

#define PLATE_FILES {"直锚筋预埋件设计.OUT", "zoq1002.tex", "zoq-1002.TXT"}

const LimitsCase kWidest[] = {
    // t/d of 99 over 8 (F4.2) and 0.4 N z of the widest z (F9.0).
    {"1002 thickest plate under the largest loads", 40105, 1118, PLATE(99, 9999, 1, 13, 1, 5, 4, 9999.99, 9999.99, 9999.99),
     PLATE_FILES},
    {"1002 thickest plate, compression only", 40105, 1118, PLATE(99, 9999, 1, 13, 3, 2, 2, 0.01, 9999.99, 0), PLATE_FILES},
    // As of the largest moment on the least z, with tension and with compression (F8.1).
    {"1002 largest moment and tension on the least z", 40105, 1118,
     PLATE(99, 50, 10, 13, 4, 2, 2, 9999.99, -999.99, 9999.99), PLATE_FILES},
    {"1002 largest moment on the thinnest plate", 40105, 1118, PLATE(1, 50, 10, 13, 4, 2, 2, 9999.99, 9999.99, 9999.99),
     PLATE_FILES},
};

void widest(const LimitsCase& c) { expect_limits_kept(c, {1025}); }

ZOQ_CASE_TESTS(PlateWidest, EveryValuePrintsWhole, kWidest, widest);

}  // namespace
}  // namespace zoq::test::widest_test

// The test files of a program are compiled together: its macros end with it.
#undef PLATE
#undef PLATE_FILES
