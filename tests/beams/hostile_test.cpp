// Every beam module under hostile input: the bad values of the shared table in every
// field of its dialog.
#include "support/hostile.h"

namespace zoq::test {
namespace {

const HostileModule kBeams[] = {
    {101, "set 1015 150\n"},
    {102, "set 1015 1019.6\n"},
};

ZOQ_HOSTILE_INPUT(Beams, kBeams);

}  // namespace
}  // namespace zoq::test
