// The shortfalls that the tests of the provision find on main as it stands, each left
// to its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the requirement as its rule names it, and the figures required
// and provided. A mend that meets one makes the test name it as met: its entry goes.
#include "qt/provision.h"

namespace zoq::provision {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // Columns, 201: the axial design of a section 9944 mm wide (b or h) gives 104φ18,
      // 0.67 % in all, a face of it 0.04 % for Table 8.5.1's 0.2 %.
      {201, "module 201 from 201-rectangle with 1057 9944", "one face's ratio 0.2 %", 0.2, 0.04},
      {201, "module 201 from 201-rectangle with 1059 9944", "one face's ratio 0.2 %", 0.2, 0.04},
      // Columns, 213: 38φ50 on 9944 × 600 and 36φ50 on 400 × 9994, 1.25 % and 1.77 % in
      // all, a face 0.13 % and 0.15 % for Table 8.5.1's 0.2 %.
      {213, "module 213 from 213-worked with 1086 9944", "one face's ratio 0.2 %", 0.2, 0.13},
      {213, "module 213 from 213-worked with 1089 9994", "one face's ratio 0.2 %", 0.2, 0.15},
      {213, "module 213 with 1086 9944", "one face's ratio 0.2 %", 0.2, 0.13},
      {213, "module 213 with 1089 9994", "one face's ratio 0.2 %", 0.2, 0.15},
      // Column bars 401, as the issue finds it: the column without a slab, not at a
      // corner; ties of 3 legs φ12 at 100 mm, 3.39 mm²/mm, in the dense zone where the
      // shear asks for 4.049.
      {401,
       "module 401 from 401-corner with 1065 2.2, 1043 1200, 1061 960, 1046 3000, 1047 3000, 1048 3000, 1087 3000, "
       "1121 0, 1102 clear",
       "Asv/s of the dense zone", 4.049, 3.393},
      // Column shear, 501: the circular column of grade three takes its hoops by
      // λv, 4φ8@150 (1.34 mm²/mm) for the 1.98 of the shear; and a cover of 298 on D 600 is
      // taken, its hoops' ratio printed negative (-3.09 %).
      {501, "module 501 from 501-circle-seismic-3-short with 1042 298", "ρv of λv", 0.371, -3.09},
      {501, "module 501 from 501-circle-seismic-3-short with 1042 298", "ρv,min of 11.4.17", 1.2, -3.09},
      {501, "module 501 from 501-circle-seismic-3-short with 1086 500, 1007 3.0, 1015 842, 1021 384.9", "Asv/s", 1.98,
       1.34},
      // Column shear, 503, as the issue finds it: outside the dense zone the spacing of
      // 200 mm gives 4φ8 1.005 mm²/mm each way for the shear's 1.452 and 1.543.
      {503, "module 503 from 503-seismic-outside-the-ends with 1015 -99066312.5", "Asv/s in x outside the dense zone",
       1.452, 1.005},
      {503, "module 503 from 503-seismic-outside-the-ends with 1015 -99066312.5", "Asv/s in y outside the dense zone",
       1.452, 1.005},
      {503, "module 503 from 503-seismic-outside-the-ends with 1042 248", "Asv/s in x outside the dense zone", 1.543,
       1.005},
      {503, "module 503 from 503-seismic-outside-the-ends with 1042 248", "Asv/s in y outside the dense zone", 1.543,
       1.005},
      // Torsion, 601: with 9 legs the outer leg at 100 mm carries 0.503 mm²/mm for the
      // torsion's Ast1/s and its share of the shear, 0.479 + 0.394 / 9.
      {601, "module 601 from 601-shear-torsion-bending with 1059 9", "Ast1/s + Asv/s / n", 0.5228, 0.503},
      // Two-way slabs, 1401, the slabs: the support bars below the area of the
      // result (251 mm²), and the field bars beyond the 200 mm of 9.1.3 that the report names.
      {1401, "1401-spacing-beyond-200", "spacing of 9.1.3", 200, 250},
      {1401, "1401-spacing-beyond-200", "x向支座 As of the result", 251, 201.1},
      {1401, "1401-spacing-beyond-200", "y向支座 As of the result", 251, 201.1},
      {1401, "module 1401 from 1401-four-fixed with 1042 3000, 1057 3000, 1059 100", "spacing of 9.1.3", 200, 250},
      {1401, "module 1401 from 1401-four-fixed with 1042 3000, 1057 3000, 1059 100", "x向支座 As of the result", 251,
       201.1},
      {1401, "module 1401 from 1401-four-fixed with 1042 3000, 1057 3000, 1059 100", "y向支座 As of the result", 251,
       201.1},
      {1401, "module 1401 from 1401-four-fixed with 1042 3000, 1057 3000, 1059 80", "spacing of 9.1.3", 200, 310},
      {1401, "module 1401 from 1401-four-fixed with 1042 3000, 1057 3000, 1059 80", "x向支座 As of the result", 251,
       179.5},
      {1401, "module 1401 from 1401-four-fixed with 1042 3000, 1057 3000, 1059 80", "y向支座 As of the result", 251,
       218.5},
      // Two-way slabs, 1402, the slabs: the same in the yield-line design.
      {1402, "1402-light-load", "spacing of 9.1.3", 200, 250},
      {1402, "module 1402 from 1402-four-fixed with 1042 3000, 1057 3000, 1059 100", "spacing of 9.1.3", 200, 250},
      {1402, "module 1402 from 1402-four-fixed with 1042 3000, 1057 3000, 1059 100", "x向支座 As of the result", 251,
       201.1},
      {1402, "module 1402 from 1402-four-fixed with 1042 3000, 1057 3000, 1059 100", "y向支座 As of the result", 251,
       201.1},
      {1402, "module 1402 from 1402-four-fixed with 1042 3000, 1057 3000, 1059 80", "spacing of 9.1.3", 200, 310},
      {1402, "module 1402 from 1402-four-fixed with 1042 3000, 1057 3000, 1059 80", "x向支座 As of the result", 251,
       162.1},
      {1402, "module 1402 from 1402-four-fixed with 1042 3000, 1057 3000, 1059 80", "y向支座 As of the result", 251,
       162.1},
  };
  return table;
}

}  // namespace zoq::provision
