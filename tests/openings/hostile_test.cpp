// The beams with web openings under hostile input: the bad values of the shared table in
// every field of dialogs 127 and 137, from a case that each module calculates.
#include "openings/openings.h"
#include "support/hostile.h"
#include "support/script.h"

namespace zoq::test::hostile_test {
namespace {

// List positions: concrete C25 2; steel 400 4; stirrups of grade 300 2.
Script opening() {
  Script s;
  s.set(dlg127::kB, 250).set(dlg127::kH, 600).set(dlg127::kHole, 200).set(dlg127::kLength, 400);
  s.set(dlg127::kE, 0).set(dlg127::kA, 40);
  s.pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2);
  s.set(dlg127::kSpacing, 100).set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150);
  return s;
}

Script circular_opening() {
  Script s;
  s.set(dlg127::kB, 250).set(dlg127::kH, 700).set(dlg137::kDiameter, 200).set(dlg137::kE, 0).set(dlg127::kA, 40);
  s.pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2);
  s.set(dlg127::kSpacing, 100).set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100);
  s.set(dlg137::kAv, 120).set(dlg137::kAd, 300);
  return s;
}

// The eccentricity e of the opening is signed: below 0 the opening lies above the
// beam's axis, which the dialog names in a warning and calculates.
const HostileModule kOpenings[] = {
    {1301, opening(), {}, {}, {dlg127::kE}},
    {1302, circular_opening(), {}, {}, {dlg137::kE}},
};

ZOQ_HOSTILE_INPUT(Openings, kOpenings);

// The largest values that each dialog accepts, together: the lines and the book, its
// section picture included, hold every value that they give (no asterisks). 1302 with
// the widest flange that its picture draws for b 500, h 700 (19799 mm, 989 units at 0.05
// units per mm); 1301, whose picture scales with b, h and the opening's length, at the
// largest sizes of its input data file.
const LimitsCase kLimits[] = {
    {"1302 widest flange", 40197, 1122,
     "set 1090 500\nset 1120 700\nset 1086 200\nset 1121 70\nset 1057 40\npick 1035 2\npick 1036 4\npick 1037 2\n"
     "set 1119 100\nset 1007 2\nset 1015 150\nset 1017 100\nset 1042 19799\nset 1059 100\n",
     {"梁腹圆形孔边配筋.OUT", "zoq1302.tex", "zoq-1302.TXT"}},
    {"1301 largest", 40196, 1122,
     "set 1090 99999\nset 1120 99999\nset 1086 94000\nset 1089 99999\nset 1059 100\nset 1057 40\npick 1035 2\n"
     "pick 1036 4\npick 1037 2\nset 1119 99999\nset 1007 99999.99\nset 1015 99999.99\nset 1017 99999.99\n",
     {"梁腹矩形孔边配筋.OUT", "zoq1301.tex", "zoq-1301.TXT"}},
};

ZOQ_CASE_TESTS(OpeningsLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test
