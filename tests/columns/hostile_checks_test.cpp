// The axial checks, the spiral columns, the eccentric tension and compression checks and
// the precast column base under hostile input: the bad values of the shared table in
// every field of their dialogs, from a case that each module calculates.
#include "support/hostile.h"

namespace zoq::test {
namespace {

// Known faults, to be mended: values that the checks accept but that print as asterisks
// in the fields of the lines (99999 in b or h of dialog 102, whose book picture keeps four
// digits; in A's or As, the ratio and the capacities; in e0 or N of 222 and 223; in the
// moment of 205 and 206, e0 = M/N and the F6.2 of M in 206's book; in lc of 209 and 210,
// lc/i).
const HostileModule kChecks[] = {
    {202, "set 1042 4000\nset 1015 2000\n", {{1015, "99999"}, {1057, "99999"}, {1059, "99999"}}},
    {203, "set 1057 4000\nset 1021 2000\nset 1015 3500\n", {{1021, "99999"}}},
    {204, "set 1057 4000\nset 1021 2000\n"},
    {205, "set 1015 500\nset 1021 100\n", {{1021, "99999"}}},
    {206,
     "set 1017 1300\nset 1019 200\nset 1015 200\nset 1021 100\n",
     {{1015, "99999"}, {1019, "99999"}, {1021, "99999"}}},
    {209,
     "set 1017 1500\nset 1019 1000\nset 1015 400\nset 1021 0.5\n",
     {{1015, "99999"}, {1019, "99999"}, {1057, "99999"}}},
    {210,
     "set 1017 1500\nset 1019 1000\nset 1015 800\nset 1021 1.0\n",
     {{1019, "99999"}, {1057, "99999"}}},
    {222, "", {{1007, "99999"}, {1015, "99999"}}},
    {223, "set 1017 1300\nset 1019 200\nset 1015 500\n", {{1015, "99999"}, {1019, "99999"}}},
};

ZOQ_HOSTILE_INPUT(ColumnChecks, kChecks);

}  // namespace
}  // namespace zoq::test
