// The walls and coupling beams at the widest values that their input data files keep:
// loads of 10⁶ and 10⁷, the most bars a field holds and the largest sections, together.
// Every value of the result lines, the brief report and the book prints whole, whatever
// the verdict.
#include "support/hostile.h"

namespace zoq::test::widest_test {
namespace {

#define WALL_SHEAR_FILES {"剪力墙斜截面复核.OUT", "zoq0902.tex", "zoq-0902.TXT"}
#define COUPLING_FILES {"剪力墙连梁的配筋.OUT", "zoq0903.tex", "zoq-0903.TXT"}
#define CROSS_FILES {"交叉斜筋连梁复核.OUT", "zoq0905.tex", "zoq-0905.TXT"}
#define BRACE_FILES {"集中对角斜筋连梁.OUT", "zoq0906.tex", "zoq-0906.TXT"}

// 902: a 100, bw, hw, b'f, h'f, bf, hf; C80, the bars' grade, diameter and spacing; n; the
// seismic box and the shear factor; N, V, M (F9.2: 999999.94 is the widest REAL it keeps).
#define WALL(bw, flange, n, seismic, factor, N, V, M)                                                         \
  "set 1042 100\nset 1059 " #bw "\nset 1086 9999\nset 1089 " #flange "\nset 1119 " #flange "\nset 1090 " #flange \
  "\nset 1120 " #flange "\npick 1035 13\npick 1040 4\npick 1037 7\npick 1039 1\nset 1057 " #n "\ncheck 1060 " #seismic \
  "\npick 1054 " #factor "\nset 1015 " #N "\nset 1017 " #V "\nset 1007 " #M "\n"

// 903: b, h, a, ln, C80, the seismic grade, M (F9.2) and V (F7.2).
#define COUPLING(b, h, a, span, grade, M, V)                                                                  \
  "set 1059 " #b "\nset 1086 " #h "\nset 1057 " #a "\nset 1042 " #span "\npick 1035 13\npick 1053 " #grade     \
  "\nset 1017 " #M "\nset 1019 " #V "\n"

// 906: b 2000, h 2000, a 40, ln 201, Ml, Mr, VGb (F9.1: 9999999 is the widest REAL it
// keeps), α, the seismic grade.
#define BRACE(Ml, Mr, grade)                                                                                  \
  "set 1042 2000\nset 1086 2000\nset 1057 40\nset 1059 201\nset 1007 " #Ml "\nset 1015 " #Mr                  \
  "\nset 1017 9999999\nset 1019 89.9\npick 1053 " #grade "\n"

const LimitsCase kWidest[] = {
    // ρsh of 9 legs of 14 mm (the most of the spin box) in a web of 51, the thinnest
    // accepted (F6.4 of the per cent), M in the book's λ.
    {"902 9 legs under the largest moment", 40246, 1113, WALL(51, 0, 9, 0, 1, 0, 999999.94, 999999.94),
     WALL_SHEAR_FILES},
    {"902 flanged and seismic under the largest forces", 40246, 1113,
     WALL(51, 9999, 9, 1, 4, 999999.94, 999999.94, 999999.94), WALL_SHEAR_FILES},
    // M × 10⁶ in N·mm in the A"s line (F12.0), seismic and not.
    {"903 largest moment grade two", 40086, 1113, COUPLING(9999, 9999, 999, 99999, 2, 999999.94, 9999.99),
     COUPLING_FILES},
    {"903 largest moment on the least section", 40086, 1113, COUPLING(51, 102, 50, 50, 6, 999999.94, 9999.99),
     COUPLING_FILES},
    // [V] of a section of 10 m by 10 m, 10⁶ kN, in the F7.1 of line 1025.
    {"905 largest section", 40238, 1113,
     "set 1089 9999\nset 1119 9999\nset 1042 40\nset 1086 9999\npick 1035 13\nset 1057 9\nset 1059 9\n"
     "set 1007 89.9\npick 1040 12\n",
     CROSS_FILES},
    // ML, MR and VGb in the F9.2 of the brief report, |ML|, |MR| and VGb in the F7.1 of
    // the lines of Vwb; grade one at intensity 9, grade one and without seismic design.
    {"906 largest moments at intensity 9", 40232, 1113, BRACE(9999999, 999999, 1), BRACE_FILES},
    {"906 largest moments of opposite signs", 40232, 1113, BRACE(9999999, -999999.9, 2), BRACE_FILES},
    {"906 both moments negative", 40232, 1113, BRACE(-999999.9, -999999.8, 2), BRACE_FILES},
    {"906 largest moments without seismic design", 40232, 1113, BRACE(9999999, 999999, 6), BRACE_FILES},
};

void widest(const LimitsCase& c) { expect_limits_kept(c, {1025, 1026, 1028}); }

ZOQ_CASE_TESTS(WallsWidest, EveryValuePrintsWhole, kWidest, widest);

}  // namespace
}  // namespace zoq::test::widest_test

// The test files of a program are compiled together: its macros end with it.
#undef WALL_SHEAR_FILES
#undef COUPLING_FILES
#undef CROSS_FILES
#undef BRACE_FILES
#undef WALL
#undef COUPLING
#undef BRACE
