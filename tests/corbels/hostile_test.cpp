// The corbel and the embedded parts under hostile input: the bad values of the shared
// table in every field of their dialogs, from a worked case that each module calculates.
#include "support/hostile.h"

namespace zoq::test {
namespace {

const HostileModule kCorbels[] = {
    // The corbel's worked case: a 150, a_s 40, b 400, b1 300, C30, 400, β 0.65, Fvk 400, Fv 540.
    {1001,
     "set 1059 150\nset 1042 40\nset 1086 400\nset 1089 300\npick 1035 3\npick 1036 2\nradio 1115 1\n"
     "set 1007 400\nset 1015 0\nset 1017 540\nset 1019 0\n"},
    // Compression, shear and moment on four rows of straight bars.
    // N (field 1015) is signed: a tension is negative.
    {1002, "set 1007 30\nset 1015 50\nset 1017 8\nset 1057 3\nset 1086 3\n", {}, {}, {1015}},
    {1003, "set 1007 60\n"},
    {1004, ""},
};

ZOQ_HOSTILE_INPUT(Corbels, kCorbels);

}  // namespace
}  // namespace zoq::test
