// The fatigue check at the widest values that its input data file keeps: areas, moments
// and shears of 10⁶ (F8.1), the largest web and flange, together. Every value of the
// result lines, the brief report and the book prints whole, whatever the verdict.
#include "support/hostile.h"

namespace zoq::test::widest_test {
namespace {

#define FATIGUE_FILES {"受弯构件疲劳验算.OUT", "zoq1201.tex", "zoq-1201.TXT"}

// b, h, b'f, h'f, the concrete, a, As, A's, a', Mmax, Mmin, Vmax, Vmin, the stirrup
// diameter and spacing; bars and stirrups of 400, nine legs.
#define FATIGUE(b, h, bf, hf, concrete, a, As, Asp, ap, Mmax, Mmin, Vmax, Vmin, d, s)                        \
  "set 1090 " #b "\nset 1120 " #h "\nset 1089 " #bf "\nset 1023 " #hf "\npick 1035 " #concrete                \
  "\npick 1036 3\npick 1037 3\nset 1042 " #a "\nset 1007 " #As "\nset 1015 " #Asp "\nset 1057 " #ap            \
  "\nset 1017 " #Mmax "\nset 1019 " #Mmin "\nset 1064 " #Vmax "\nset 1065 " #Vmin "\nset 1059 9\npick 1054 " #d \
  "\nset 1086 " #s "\n"

const LimitsCase kWidest[] = {
    // As, Mfmax and Vfmax in the F7.1 of the brief report and the F7.1 and F5.1 of the book.
    {"1201 largest area and forces on a small beam", 40149, 1,
     FATIGUE(250, 500, 0, 0, 2, 40, 999999.9, 0, 0, 999999.9, 0, 999999.9, 0, 3, 150), FATIGUE_FILES},
    // A's and the reversed smallest forces too, on the narrowest web of the deepest beam.
    {"1201 largest areas with reversal", 40149, 1,
     FATIGUE(50, 9999, 0, 0, 2, 40, 999999.9, 999999.9, 999, 999999.9, -99999.9, 999999.9, -99999.9, 3, 1),
     FATIGUE_FILES},
    // The coefficients of the equation of x0 (F9.1, F12.0) of the widest flange.
    {"1201 widest flange", 40149, 1, FATIGUE(9999, 9999, 99999, 9998, 5, 40, 1, 0, 0, 0.1, 0, 0.1, 0, 7, 1),
     FATIGUE_FILES},
    {"1201 widest flange under the largest forces", 40149, 1,
     FATIGUE(50, 9999, 99999, 9998.9, 5, 999, 999999.9, 999999.9, 999, 999999.9, 999999.9, 999999.9, 999999.9, 1,
             999),
     FATIGUE_FILES},
};

ZOQ_CASE_TESTS(FatigueWidest, EveryValuePrintsWhole, kWidest, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::widest_test

// The test files of a program are compiled together: its macros end with it.
#undef FATIGUE_FILES
#undef FATIGUE
