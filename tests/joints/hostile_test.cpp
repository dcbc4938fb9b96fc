// The joints under hostile input: the bad values of the shared table in every field that
// modules 301-303 leave open on dialog 103, each from a case of its golden runs.
#include "support/hostile.h"

namespace zoq::test::hostile_test {
namespace {

// Dialog 103: C30, ties of grade 300 and 8 mm, ηj 1.00, a = a' = 40, e0 0.
#define JOINT(bc, hc, bb, hb) \
  "set 1089 " #bc "\nset 1119 " #hc "\nset 1090 " #bb "\nset 1120 " #hb \
  "\nset 1042 0\nset 1057 40\nset 1059 40\npick 1035 3\npick 1052 2\npick 1054 3\npick 1039 1\n"

// The eccentricity e0 of the beam axis lies on either side of the column's; the axial
// force N of 302 and 303 is positive in compression, a tension counting as none.
const HostileModule kJoints[] = {
    // The worked joint of 301: As 1000, A's 1500, Hc 4.0 m.
    {301, JOINT(600, 600, 300, 500) "set 1007 4.0\npick 1053 2\ncheck 1060 0\nset 1043 1000\nset 1046 1500\n",
     {}, {}, {1042}},
    // 302 on a circular column of 500 (the legs are open to input only there): 3 legs,
    // Vj 900 kN.
    // On a circular column the design takes no eccentricity: it says so and designs the
    // joint with e0 = 0, which the input data file keeps.
    {302, JOINT(0, 500, 250, 500) "set 1086 3\nset 1043 1000\npick 1053 2\nset 1046 900\n",
     {{1042, "-1"},
      {1042, "-9999"},
      {1042, "99999"},
      {1042, "2147483647"},
      {1042, "-1001"},
      {1042, "-1000"},
      {1042, "1000"},
      {1042, "1001"}},
     {},
     {1042, 1043}},
    // The worked check of 303: 4 legs at 100, N 1000 kN. Its hidden grade list (1053)
    // shows what 302 would make of the spacing's place in the file, not a value of 303's.
    {303, JOINT(400, 400, 250, 500) "set 1086 4\nset 1043 1000\npick 1097 1\ncheck 1103 0\n", {}, {1053},
     {1042, 1043}},
};

ZOQ_HOSTILE_INPUT(Joints, kJoints);

// Values that the dialog accepts and that the lines must print whole.
const LimitsCase kLimits[] = {
    // As = A's = 505.5 mm² leave the ties of the worked joint of 301 a shear of 0.5 kN:
    // s = 202.0 × 270 × 420 / 500 ≈ 45800 mm before the 100 mm of the detailing.
    {"301 ties of tens of metres", 40082, 1048,
     JOINT(600, 600, 300, 500) "set 1007 4.0\npick 1053 2\ncheck 1060 0\nset 1043 505.5\nset 1046 505.5\n",
     {"九度一级节点计算.OUT", "zoq0301.tex", "zoq-0301.TXT"}},
};

ZOQ_CASE_TESTS(JointLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef JOINT
