// The annular column shear under hostile input: the bad values of the shared table in
// every field that module 504 leaves open on dialog 155.
#include "support/hostile.h"

namespace zoq::test {
namespace {

const HostileModule kRingShear[] = {
    {504, ""},
};

ZOQ_HOSTILE_INPUT(RingShear, kRingShear);

}  // namespace
}  // namespace zoq::test
