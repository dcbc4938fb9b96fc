// The shortfalls that the tests of the provision find on main as it stands, each left
// to its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the requirement as its rule names it, and the figures required
// and provided. A mend that meets one makes the test name it as met: its entry goes.
#include "qt/provision.h"

namespace zoq::provision {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // Columns, 213: 38φ50 on 9944 × 600 and 36φ50 on 400 × 9994, 1.25 % and 1.77 % in
      // all, a face 0.13 % and 0.15 % for Table 8.5.1's 0.2 %.
      {213, "module 213 from 213-worked with 1086 9944", "one face's ratio 0.2 %", 0.2, 0.13},
      {213, "module 213 from 213-worked with 1089 9994", "one face's ratio 0.2 %", 0.2, 0.15},
      {213, "module 213 with 1086 9944", "one face's ratio 0.2 %", 0.2, 0.13},
      {213, "module 213 with 1089 9994", "one face's ratio 0.2 %", 0.2, 0.15},
      // Column shear, 501: a cover of 298 on D 600 is taken, its hoops' ratio printed
      // negative (-3.09 %).
      {501, "module 501 from 501-circle-seismic-3-short with 1042 298", "ρv of λv", 0.371, -3.09},
      {501, "module 501 from 501-circle-seismic-3-short with 1042 298", "ρv,min of 11.4.17", 1.2, -3.09},
      // Torsion, 601: with 9 legs the outer leg at 100 mm carries 0.503 mm²/mm for the
      // torsion's Ast1/s and its share of the shear, 0.479 + 0.394 / 9.
      {601, "module 601 from 601-shear-torsion-bending with 1059 9", "Ast1/s + Asv/s / n", 0.5228, 0.503},
  };
  return table;
}

}  // namespace zoq::provision
