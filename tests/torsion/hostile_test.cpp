// The torsion modules under hostile input: the bad values of the shared table in every
// field that 601-604 leave open on dialog 108, each from a case of its golden runs; and
// the largest sizes and forces that the dialog accepts, whose values every line holds.
#include <string>

#include "modules/toolkit.h"
#include "support/hostile.h"
#include "torsion/torsion_dialog.h"

namespace zoq::test::hostile_test {
namespace {

// N (1017) and M (1021) are signed: a tension and a reversed moment are negative.
const HostileModule kTorsion[] = {
    // The worked design of 601 on the defaults: T 20, V 100, M 50, ties of 8 mm.
    {601, "set 1015 20\nset 1019 100\nset 1021 50\npick 1054 3\n", {}, {}, {1017, 1021}},
    // 602 with shear: ties of 8 mm at 100, Astl 600, V 60.
    {602, "pick 1054 3\nset 1086 100\nset 1046 600\nset 1019 60\n"},
    // 603 with shear, torsion and a moment in the first type.
    {603, "set 1015 10\nset 1019 100\nset 1021 50\n", {}, {}, {1021}},
    // The box of 604: 400 × 600, walls of 80, T 20, V 100.
    {604, "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 20\nset 1019 100\npick 1054 3\n"},
};

ZOQ_HOSTILE_INPUT(Torsion, kTorsion);

// The largest values that dialog 108 accepts: sections of 9998 and 9999 mm, alone or
// with the least other side, under the greatest torque, shear, axial force or moment.
// Each value is written whole in the five result lines, the brief report and the book
// (it was written as asterisks: Wt, Astl,min, As, Tcr of 601; Tu, Ast1/s of 602; the
// terms of Wt of 604; the load's distance of 603), and nothing is refused.
const ModuleFiles k601{"矩形截面受扭设计.OUT", "zoq0601.tex", "zoq-0601.TXT"};
const ModuleFiles k602{"矩形截面纯扭复核.OUT", "zoq0602.tex", "zoq-0602.TXT"};
const ModuleFiles k603{"Ｔ形截面受扭设计.OUT", "zoq0603.tex", "zoq-0603.TXT"};
const ModuleFiles k604{"箱形截面受扭设计.OUT", "zoq0604.tex", "zoq-0604.TXT"};

#define TORSION_SECTION(b, h) "pick 1054 7\nset 1089 " #b "\nset 1119 " #h "\nset 1042 20\nset 1057 20\n"

const LimitsCase kLimits[] = {
    {"601 9999 by 9999 under the greatest torque", 40058, 1106,
     TORSION_SECTION(9999, 9999) "set 1015 999999\nset 1019 0\nset 1017 0\nset 1021 0\n", k601},
    {"601 9999 by 9999 under the greatest torque and shear", 40058, 1106,
     TORSION_SECTION(9999, 9999) "set 1015 999999\nset 1019 999999\nset 1017 0\nset 1021 0\n", k601},
    {"601 9999 wide within 6.4.2 with a moment", 40058, 1106,
     TORSION_SECTION(9999, 500) "set 1015 500\nset 1019 0\nset 1017 5000\nset 1021 9999\n", k601},
    {"601 9998 wide below the torque threshold", 40058, 1106,
     TORSION_SECTION(9998, 500) "set 1015 20\nset 1019 100\nset 1017 0\nset 1021 0\n", k601},
    {"601 9999 wide and 50 deep", 40058, 1106,
     TORSION_SECTION(9999, 50) "set 1015 20\nset 1019 100\nset 1017 0\nset 1021 0\n", k601},
    {"602 9999 wide with the most ties and bars", 40152, 1106,
     TORSION_SECTION(9999, 500) "set 1059 9\nset 1086 50\nset 1046 99999\nset 1019 0\n", k602},
    {"602 9999 wide and 50 deep with the fewest ties", 40152, 1106,
     "pick 1054 1\nset 1059 1\nset 1089 9999\nset 1119 50\nset 1042 20\nset 1057 20\nset 1086 1\nset 1046 0.01\n"
     "set 1019 60\n",
     k602},
    {"603 a load far from the support", 40061, 1106,
     "pick 1054 7\nset 1089 50\nset 1119 9999\nset 1090 9999\nset 1120 100\nset 1042 20\nset 1057 20\n"
     "set 1015 10\nset 1019 50\nset 1021 0\ncheck 1060 1\nset 1046 999\n",
     k603},
    {"604 a box of 2100 under the greatest torque", 40222, 1106,
     TORSION_SECTION(2100, 2100) "set 1120 300\nset 1015 999999\nset 1019 0\n", k604},
};

// The five result lines of the dialog printed.
void expect_every_value_whole(const LimitsCase& c) {
  expect_limits_kept(c, {dlg::kResult, dlg::kResult2, dlg108::kTieLine, dlg::kResult3, dlg108::kBarLine});
}
ZOQ_CASE_TESTS(TorsionLimits, EveryValueIsWrittenWhole, kLimits, expect_every_value_whole);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef TORSION_SECTION
