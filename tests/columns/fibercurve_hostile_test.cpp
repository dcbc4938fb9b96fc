// The fiber curves under hostile input: the bad values of the shared table in every field
// of dialog 111, for the M-N curve (225) and the Mx-My curve (226) of a small section.
#include "columns/fibercurve.h"
#include "support/hostile.h"

namespace zoq::test::fibercurve_hostile_test {
namespace {

// 200 x 200 at cells of 20 mm, with 8 bars of 12 mm at a cover of 25 and strengths other
// than the dialog's defaults, so that a refusal on a first entry shows whether the
// values typed were saved.
const char* const kCase = "set 1059 25\nset 1042 3\nset 1057 3\nset 1007 14.3\nset 1015 300\n";
const HostileModule kHostile[] = {
    // With a cover of 0, Mx at the load angle 0 comes out exactly 0, and the fiber
    // engine writes the ratio My/Mx of its report rows as 13 asterisks, its choice for a
    // ratio without divisor (other sections at 0° show them too; not mended yet).
    {225, kCase, {{dlg111::kCover, "0"}}},
    {226, kCase},
};
ZOQ_HOSTILE_INPUT(FiberCurves, kHostile);

}  // namespace
}  // namespace zoq::test::fibercurve_hostile_test
