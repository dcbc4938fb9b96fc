// The shortfalls that the tests of the provision find on main as it stands, each left
// to its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the requirement as its rule names it, and the figures required
// and provided. A mend that meets one makes the test name it as met: its entry goes.
#include "qt/provision.h"

namespace zoq::provision {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // GB 50010 8.2.1-1, a bar's cover not below its diameter, in the modules of other
      // families (the column designs choose bars that fit their a, or name the a they need).
      // Torsion 604: the cover c of 1 mm with the torsion bars of 10 mm that it gives by
      // detailing.
      {604, "module 604 with 1042 1", "the cover of 8.2.1", 10, 1},
      // Coupling beams 903: two bars of 25 mm at a 35 (cover 22.5 mm), three in the second.
      {903, "903-grade-one", "the cover of 8.2.1", 25, 22.5},
      {903, "903-grade-two-short", "the cover of 8.2.1", 25, 22.5},
      {903, "903-shear-above-limit", "the cover of 8.2.1", 25, 22.5},
      // Two-way slabs 1401 and 1402: bars of 14 mm at a 20 (13 mm), at an a of 1 mm below
      // bars of 8 and 10 mm, and the slab at the dialog's first a of 10 mm with bars of 8 (6
      // mm).
      {1401, "module 1401 with 1059 998", "the cover of 8.2.1", 14, 13},
      {1401, "module 1401 with 1089 1", "the cover of 8.2.1", 8, -3},
      {1401, "module 1401 from 1401-four-fixed with 1089 10", "the cover of 8.2.1", 8, 6},
      {1402, "module 1402 with 1057 9919", "the cover of 8.2.1", 14, 13},
      {1402, "module 1402 with 1059 994", "the cover of 8.2.1", 14, 13},
      {1402, "module 1402 with 1089 1", "the cover of 8.2.1", 10, -4},
      {1402, "module 1402 with 1036 item 1", "the cover of 8.2.1", 14, 13},
      {1402, "module 1402 with 1007 99.727", "the cover of 8.2.1", 14, 13},
      {1402, "module 1402 with 1023 9.938", "the cover of 8.2.1", 14, 13},
  };
  return table;
}

}  // namespace zoq::provision
