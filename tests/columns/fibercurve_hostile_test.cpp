// The fiber curves under hostile input: the bad values of the shared table in every field
// of dialog 111, for the M-N curve (225) and the Mx-My curve (226) of a small section.
#include "columns/fibercurve.h"
#include "support/hostile.h"

namespace zoq::test {
namespace {

// The dialog's defaults: 200 x 200 at cells of 20 mm, 4 bars of 12 mm.
const HostileModule kHostile[] = {
    // With a cover of 0, Mx at the load angle 0 comes out exactly 0, and the fiber
    // engine writes the ratio My/Mx of its report rows as 13 asterisks, its choice for a
    // ratio without divisor (other sections at 0° show them too; not mended yet).
    {225, "", {{dlg111::kCover, "0"}}},
    {226, ""},
};
ZOQ_HOSTILE_INPUT(FiberCurves, kHostile);

}  // namespace
}  // namespace zoq::test
