// The fatigue check under hostile input: the bad values of the shared table in every
// field of dialog 124, from its worked case.
#include "support/hostile.h"

namespace zoq::test::hostile_test {
namespace {

const HostileModule kFatigue[] = {
    // The worked case: b 250, h 500, C30, 335/335, As 1256, M 120/50, V 100/50, φ8 at 150.
    {1201,
     "set 1090 250\nset 1120 500\npick 1035 2\npick 1036 3\npick 1037 3\nset 1007 1256\nset 1017 120\n"
     "set 1019 50\nset 1064 100\nset 1065 50\npick 1054 3\n",
     {},
     {},
     // The smallest moment and shear of the cycle change sign under a reversal.
     {1019, 1065}},
};

ZOQ_HOSTILE_INPUT(Fatigue, kFatigue);

}  // namespace
}  // namespace zoq::test::hostile_test
