// Every slab module under hostile input: the bad values of the shared table in every
// field of its dialog, from a case that each module calculates.
#include "support/hostile.h"

namespace zoq::test {
namespace {

#define COLUMN_500 "set 1086 500\nset 1089 500\nset 1057 250\npick 1035 3\npick 1039 3\n"
#define COLUMN_400 "pick 1035 3\nset 1057 200\npick 1039 3\n"
#define SLAB_200 "pick 1035 3\nset 1057 200\npick 1040 5\n"
#define PANEL "set 1042 4000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\n"
#define ALL_FIXED "radio 1110 2\nradio 1112 2\nradio 1116 2\nradio 1121 2\n"

const HostileModule kSlabs[] = {
    // Punching of slabs (dialog 109).
    {701, COLUMN_500 "pick 1040 2\nset 1007 900\n"},
    {702, COLUMN_400},
    {703, COLUMN_400 "set 1007 2000\n"},
    {704, "set 1086 400\nset 1089 1000\nset 1057 2000\npick 1035 3\npick 1039 3\npick 1036 4\npick 1040 3\n"
          "set 1059 200\nset 1007 800\n"},
    // The stepped footing with a moment.
    {705, "set 1007 100\nset 1021 15\n"},
    // The slab-column joint with an unbalanced moment.
    {706, SLAB_200 "pick 1039 3\nset 1007 500\nset 1021 20\n"},
    // Local compression: mesh, spiral, plain rectangle and plain circle.
    {707, "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 400\n"
          "set 1042 5\nset 1086 300\nset 1057 4\nset 1119 80\nset 1007 1500\n"},
    {708, "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
          "pick 1054 3\nset 1119 50\nset 1007 800\n"},
    {709, "set 1090 300\nset 1120 200\npick 1037 19\npick 1039 7\npick 1040 4\npick 1051 21\npick 1035 3\n"
          "set 1007 1000\n"},
    {710, "set 1090 300\npick 1037 17\npick 1039 17\npick 1040 17\npick 1051 17\npick 1035 3\nset 1007 1500\n"},
    // Anchorage zones of prestressed members.
    {711, "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\nset 1007 500\n"},
    {712, "set 1120 300\nset 1121 300\nset 1059 1\npick 1035 3\nset 1089 250\nset 1042 5\nset 1086 250\n"
          "set 1057 5\nset 1119 80\nset 1007 600\n"},
    // Two-way slabs: elastic tables, yield lines with two edge moments given.
    {1401, PANEL "set 1007 5\nset 1015 3\n" ALL_FIXED},
    {1402, PANEL "set 1007 10\nradio 1110 2\nradio 1112 2\nset 1015 -3\nset 1019 -2\n"},
};

ZOQ_HOSTILE_INPUT(Slabs, kSlabs);

}  // namespace
}  // namespace zoq::test
