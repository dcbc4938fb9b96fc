// The annular column shear under hostile input: the bad values of the shared table in
// every field that module 504 leaves open on dialog 155.
#include "shared/ring_dialog.h"
#include "support/hostile.h"
#include "support/script.h"

namespace zoq::test {
namespace {

// A ring other than the dialog's defaults, so that a refusal on a first entry shows
// whether the values typed were saved.
const HostileModule kRingShear[] = {
    // V of 209.441 failed the section limit, and reopened as the 209.44 that the input
    // data file keeps, passed it.
    {504, Script().set(dlg155::kD2, 500).set(dlg155::kD1, 350), {}, {}, {}, {{dlg155::kM2, "209.441"}}},
};

ZOQ_HOSTILE_INPUT(RingShear, kRingShear);

}  // namespace
}  // namespace zoq::test
