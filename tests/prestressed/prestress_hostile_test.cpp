// The prestressed members under hostile input: the bad values of the shared table in
// every field of dialogs 148 and 149, from a case that each module calculates.
#include "support/hostile.h"

namespace zoq::test {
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

}  // namespace
}  // namespace zoq::test
