// The confinement of columns and of wall boundary elements under hostile input: the bad
// values of the shared table in every field of dialogs 121 and 123, from a case that each
// module calculates.
#include "support/hostile.h"

namespace zoq::test::confinement_hostile_test {
namespace {

const HostileModule kConfinement[] = {
    {1101, "set 1089 300\nset 1119 300\nset 1042 30\n"},
    {1102, "radio 1110 1\nradio 1112 1\nset 1090 200\nset 1119 900\n"},
};

ZOQ_HOSTILE_INPUT(Confinement, kConfinement);

}  // namespace
}  // namespace zoq::test::confinement_hostile_test
