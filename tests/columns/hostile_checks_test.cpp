// The axial checks, the spiral columns, the eccentric tension and compression checks and
// the precast column base under hostile input: the bad values of the shared table in
// every field of their dialogs, from a case that each module calculates.
#include "support/hostile.h"

namespace zoq::test {
namespace {

const HostileModule kChecks[] = {
    {202, "set 1042 4000\nset 1015 2000\n"},
    {203, "set 1057 4000\nset 1021 2000\nset 1015 3500\n"},
    {204, "set 1057 4000\nset 1021 2000\n"},
    {205, "set 1015 500\nset 1021 100\n"},
    {206,
     "set 1017 1300\nset 1019 200\nset 1015 200\nset 1021 100\n"},
    {209,
     "set 1017 1500\nset 1019 1000\nset 1015 400\nset 1021 0.5\n"},
    {210,
     "set 1017 1500\nset 1019 1000\nset 1015 800\nset 1021 1.0\n"},
    {222, ""},
    {223, "set 1017 1300\nset 1019 200\nset 1015 500\n"},
};

ZOQ_HOSTILE_INPUT(ColumnChecks, kChecks);

}  // namespace
}  // namespace zoq::test
