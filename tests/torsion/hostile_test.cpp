// The torsion modules under hostile input: the bad values of the shared table in every
// field that 601-604 leave open on dialog 108, each from a case of its golden runs.
#include "support/hostile.h"

namespace zoq::test {
namespace {

// N (1017) and M (1021) are signed: a tension and a reversed moment are negative.
const HostileModule kTorsion[] = {
    // The worked design of 601 on the defaults: T 20, V 100, M 50, ties of 8 mm.
    {601, "set 1015 20\nset 1019 100\nset 1021 50\npick 1054 3\n", {}, {}, {1017, 1021}},
    // 602 with shear: ties of 8 mm at 100, Astl 600, V 60.
    {602, "pick 1054 3\nset 1086 100\nset 1046 600\nset 1019 60\n"},
    // 603 with shear, torsion and a moment in the first type.
    {603, "set 1015 10\nset 1019 100\nset 1021 50\n", {}, {}, {1021}},
    // The box of 604: 400 × 600, walls of 80, T 20, V 100.
    {604, "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 20\nset 1019 100\npick 1054 3\n"},
};

ZOQ_HOSTILE_INPUT(Torsion, kTorsion);

}  // namespace
}  // namespace zoq::test
