// The annular column shear under hostile input: the bad values of the shared table in
// every field that module 504 leaves open on dialog 155.
#include "support/hostile.h"

namespace zoq::test {
namespace {

// Known fault, to be mended: an N of 99999 kN on the default ring gives an axial ratio of
// 10 and more, too wide for its brief line.
const HostileModule kRingShear[] = {
    {504, "", {{1007, "99999"}}},
};

ZOQ_HOSTILE_INPUT(RingShear, kRingShear);

}  // namespace
}  // namespace zoq::test
