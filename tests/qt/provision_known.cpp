// The shortfalls that the tests of the provision find on main as it stands, each left
// to its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the requirement as its rule names it, and the figures required
// and provided. A mend that meets one makes the test name it as met: its entry goes.
#include "qt/provision.h"

namespace zoq::provision {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // Torsion, 601: with 9 legs the outer leg at 100 mm carries 0.503 mm²/mm for the
      // torsion's Ast1/s and its share of the shear, 0.479 + 0.394 / 9.
      {601, "module 601 from 601-shear-torsion-bending with 1059 9", "Ast1/s + Asv/s / n", 0.5228, 0.503},
  };
  return table;
}

}  // namespace zoq::provision
