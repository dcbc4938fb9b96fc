// The circular and annular columns under hostile input: the bad values of the shared
// table in every field of dialogs 154 and 155, from a case that each module calculates.
#include "support/hostile.h"

namespace zoq::test::circular_hostile_test {
namespace {

// N of 214 (compression or tension) and M1 (My of 221) are signed.
const HostileModule kCircular[] = {
    {214, "set 1015 250\nset 1017 100\nset 1042 500\nset 1059 4000\npick 1035 2\n", {}, {}, {1007, 1017}},
    {215,
     "set 1019 4000\nset 1007 1500\nset 1015 250\nset 1017 100\nset 1042 500\nset 1059 4000\npick 1035 2\n",
     {},
     {},
     {1017},
     // As shown again in one decimal, M2 kept in two.
     {{1019, "4000.06"}, {1015, "209.441"}}},
    // A ring other than the dialog's defaults, so that a refusal on a first entry shows
    // whether the values typed were saved.
    {216, "set 1042 500\nset 1057 350\n", {}, {}, {1017}},
    {221, "set 1007 1500\nset 1015 120\nset 1017 80\nset 1042 500\nset 1059 8000\npick 1035 2\n", {}, {}, {1017}},
};

ZOQ_HOSTILE_INPUT(Circular, kCircular);

}  // namespace
}  // namespace zoq::test::circular_hostile_test
