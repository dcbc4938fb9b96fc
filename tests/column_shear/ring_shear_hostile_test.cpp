// The annular column shear under hostile input: the bad values of the shared table in
// every field that module 504 leaves open on dialog 155.
#include "shared/ring_dialog.h"
#include "support/hostile.h"
#include "support/script.h"

namespace zoq::test::ring_shear_hostile_test {
namespace {

// A ring other than the dialog's defaults, so that a refusal on a first entry shows
// whether the values typed were saved.
const HostileModule kRingShear[] = {
    // V of 209.441 failed the section limit, and reopened as the 209.44 that the input
    // data file keeps, passed it.
    {504, Script().set(dlg155::kD2, 500).set(dlg155::kD1, 350), {}, {}, {}, {{dlg155::kM2, "209.441"}}},
};

ZOQ_HOSTILE_INPUT(RingShear, kRingShear);

// The largest values that dialog 155 accepts for 504, together: a clear height of 10 km,
// N and V of 99999999 kN, and the largest ring of least wall: every value of the result
// lines, the brief report and the book prints whole.
const LimitsCase kLimits[] = {
    {"504 largest forces", 40313, 1,
     "set 1042 400\nset 1057 280\nset 1059 40\nset 1086 9999999\ncheck 1060 1\nset 1007 99999999\nset 1015 99999999\n",
     {"圆环形柱受剪设计.OUT", "zoq0504.tex", "zoq-0504.TXT"}},
    {"504 largest ring", 40313, 1,
     "set 1042 9999\nset 1057 9998\nset 1059 40\nset 1086 9999999\nset 1007 99999999\nset 1015 0.01\n",
     {"圆环形柱受剪设计.OUT", "zoq0504.tex", "zoq-0504.TXT"}},
};

ZOQ_CASE_TESTS(RingShearLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::ring_shear_hostile_test
