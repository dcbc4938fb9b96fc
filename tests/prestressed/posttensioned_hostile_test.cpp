// The eccentric tension member 1503 and the post-tensioned beams 1505 and 1506 under
// hostile input: the bad values of the shared table in every field of their dialogs, from a
// case that each module calculates.
#include "support/hostile.h"

namespace zoq::test::posttensioned_hostile_test {
namespace {

const HostileModule kTensionAndPostTensioned[] = {
    {1503, "set 1017 500\nset 1019 400\nset 1007 200\n"},
    {1505, "pick 1037 6\npick 1051 2\npick 1035 3\nset 1043 0.75\nset 1065 8\nset 1066 8\nset 1048 20\n"
           "set 1087 10\nset 1061 320\n",
     // ψ of 0.705, which the F7.3 field keeps and the dialog shows again as 0.70 or 0.71.
     {}, {}, {}, {{1043, "0.705"}}},
    {1506, "set 1120 40\npick 1035 3\npick 1036 4\npick 1037 6\npick 1051 2\nset 1060 5\nradio 1110 2\n"
           "set 1017 1112\nset 1021 402\nset 1049 0.0015\nset 1050 0.25\nset 1043 0.6\nset 1046 20\n"
           "set 1064 0.4\nset 1065 10\nset 1066 10\nset 1048 20\nset 1087 10\nset 1061 60\nset 1122 2\n",
     // rc and gk with more places than the dialog shows again (F7.2, F7.1).
     {}, {}, {}, {{1046, "20.004"}, {1048, "20.04"}}},
};

ZOQ_HOSTILE_INPUT(TensionAndPostTensioned, kTensionAndPostTensioned);

}  // namespace
}  // namespace zoq::test::posttensioned_hostile_test
