// The prestressed members under hostile input: the bad values of the shared table in
// every field of dialogs 148 and 149, from a case that each module calculates; and the
// extreme values that the dialogs accept, which the lines print whole.
#include "support/hostile.h"
#include "support/module_test.h"

namespace zoq::test::prestress_hostile_test {
namespace {

const HostileModule kPrestressed[] = {
    // The pretensioned tie on the defaults with Ap 500; a bed of 50.04 m, which its
    // F8.1 field keeps as 50.0.
    {1501, "set 1017 500\n", {}, {}, {}, {{1023, "50.04"}}},
    // The post-tensioned tie: Ap 500, d 20, κ 0.0015, μ 0.25, N 400, Nk 300, l 8500.
    // κ of 0.00153, which its F8.4 field keeps as 0.0015.
    {1502, "set 1017 500\nset 1120 20\nset 1043 0.0015\nset 1046 0.25\nset 1019 400\nset 1021 300\nset 1086 8500\n",
     {}, {}, {}, {{1043, "0.00153"}}},
    // The pretensioned beam of the worked example.
    // l of 50.004 m, which its F12.3 field keeps and the dialog shows again as 50.00.
    {1504, "set 1087 300\nset 1019 400\nset 1021 90\nset 1023 60\nset 1066 50\nset 1048 1.00\n", {}, {}, {},
     {{1064, "50.004"}}},
};
ZOQ_HOSTILE_INPUT(Prestressed, kPrestressed);

// The extreme values that each dialog accepts: the lines and the book hold every value
// that they give (no asterisks), whatever the verdict.
const LimitsCase kLimits[] = {
    // A bed of 0.1 m with a draw-in of 99 mm: σl1 = 99 × 205000 / 100 = 202950.
    {"1501 shortest bed", 40276, 6, "set 1017 500\nset 1086 100\nset 1023 0.1\nset 1089 99\npick 1051 4\n",
     {"先张PC轴拉杆损失.OUT", "zoq1501.tex", "zoq-1501.TXT"}},
    // A member of 1 mm: σl1 = 5 × 190000 / 1 = 950000.
    {"1502 shortest member", 40279, 6,
     "set 1017 500\nset 1120 20\nset 1043 0.0015\nset 1046 0.25\nset 1019 400\nset 1021 300\nset 1086 1\n",
     {"后张PC轴拉杆复核.OUT", "zoq1502.tex", "zoq-1502.TXT"}},
    // A section 1800 deep: I0 = 2.47e11 mm⁴ (F12.0 holds less than 1e11) and y0 = 1082.7
    // (F5.1 of the y'p line holds less than 1000).
    {"1504 deep section", 40289, 6,
     "set 1087 100\nset 1059 300\nset 1086 1800\nset 1089 1200\nset 1007 200\nset 1019 3000\nset 1017 300\n"
     "set 1021 3000\nset 1023 2000\nset 1066 1500\nset 1048 1.00\nset 1065 20\npick 1037 11\npick 1035 5\n",
     {"先张法PC梁板复核.OUT", "zoq1504.tex", "zoq-1504.TXT"}},
    // The largest sizes, areas, moments and lengths together, the steel at the far faces.
    {"1504 largest", 40289, 6,
     "set 1087 9998.9\nset 1057 9998\nset 1059 9999\nset 1086 9999\nset 1089 9999\nset 1007 4999.9\n"
     "set 1119 9999\nset 1015 999.9\nset 1121 9998\nset 1091 9998\npick 1035 11\npick 1037 12\npick 1036 6\n"
     "pick 1051 4\nset 1017 9999.99\nset 1019 9999.99\nset 1088 9999.9\nset 1061 9999.9\nset 1065 9999.99\n"
     "set 1021 9999.999\nset 1023 9999.999\nset 1066 9999.999\nset 1043 1\nset 1120 99\nset 1046 0.08\n"
     "set 1060 99\nset 1064 9999.99\nset 1048 1\nset 1049 1\nset 1050 99.99\nset 1122 99\n",
     {"先张法PC梁板复核.OUT", "zoq1504.tex", "zoq-1504.TXT"}},
};

ZOQ_CASE_TESTS(PrestressedLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::prestress_hostile_test
