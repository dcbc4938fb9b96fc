// The faults that the tests of the verdicts find on main as it stands, each left to its
// family's mend: the module, the setting (a spread's, as the spread names it, or a golden
// case's name) and what it is ("verdict": a verdict of not met that the result lines do
// not say; "pane": a report pane that does not hold the whole brief report). A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/verdicts.h"

namespace zoq::verdicts {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 112 (beams): V > 0.5 ftk b h0, G.0.5's "一般不出现斜裂缝" not met, said in the report alone.
      {112, "112-distribution-bars-least", "verdict"},
      {112, "112-midspan-concentrated", "verdict"},
      {112, "112-span-equal-to-height", "verdict"},
      {112, "112-support-uniform", "verdict"},
      {112, "module 112 with 1023 2.012", "verdict"},
      // 202 (columns): the ratio below Table 8.5.1's least, "ρ<ρmin" alone in the result line.
      {202, "202-below-least-ratio", "verdict"},
      {202, "module 202 with 1015 0.096", "verdict"},
      {202, "module 202 with 1035 item 1", "verdict"},
      {202, "module 202 with 1035 item 13", "verdict"},
      {202, "module 202 with 1036 item 1", "verdict"},
      {202, "module 202 with 1036 item 6", "verdict"},
      {202, "module 202 with 1042 1", "verdict"},
      {202, "module 202 with 1042 999438", "verdict"},
      {202, "module 202 with 1057 50, 1059 50, 1042 1, 1035 item 1, 1036 item 1, 1015 0.096", "verdict"},
      {202, "module 202 with 1057 9944", "verdict"},
      {202, "module 202 with 1059 9944", "verdict"},
      {202, "module 202 with its golden case", "verdict"},
      // 213 (columns): a brief report of 226 lines where the iteration does not converge; the pane
      // holds 49.
      {213, "213-no-convergence", "pane"},
      // 216 (columns): a brief report of 116 lines where α is not found; the pane holds 49.
      {216, "216-no-root", "pane"},
      // 303 (colshear): the core's ties below Table 11.4.12-2 by 11.6.8, said in the report alone.
      {303, "303-intensity-9", "verdict"},
      {303, "module 303 with 1097 item 8", "verdict"},
      {303, "module 303 with 1103 ticked", "verdict"},
      // 502 (colshear): the dense zone's ties below Table 11.4.12-2, and the ties below 0.36 ft b h0,
      // said in the report alone.
      {502, "502-6mm5-seismic", "verdict"},
      {502, "502-circle-6mm5-seismic", "verdict"},
      {502, "502-large-tension", "verdict"},
      {502, "502-seismic-2", "verdict"},
      {502, "module 502 with 1007 0.011", "verdict"},
      {502, "module 502 with 1007 998.1", "verdict"},
      {502, "module 502 with 1015 -99066312.5", "verdict"},
      {502, "module 502 with 1015 990668875", "verdict"},
      {502, "module 502 with 1021 9.998", "verdict"},
      {502, "module 502 with 1021 9939.844", "verdict"},
      {502, "module 502 with 1035 item 1", "verdict"},
      {502, "module 502 with 1035 item 13", "verdict"},
      {502, "module 502 with 1036 item 1", "verdict"},
      {502, "module 502 with 1036 item 6", "verdict"},
      {502, "module 502 with 1037 item 1", "verdict"},
      {502, "module 502 with 1039 item 1", "verdict"},
      {502, "module 502 with 1042 1", "verdict"},
      {502, "module 502 with 1042 199", "verdict"},
      {502, "module 502 with 1057 2", "verdict"},
      {502, "module 502 with 1057 9", "verdict"},
      {502, "module 502 with 1059 81", "verdict"},
      {502, "module 502 with 1059 81, 1086 81, 1042 1, 1007 0.011, 1035 item 1, 1036 item 1, 1037 item 1, 1039 item 1, 1057 2, 1015 -99066312.5, 1021 9.998", "verdict"},
      {502, "module 502 with 1059 9944", "verdict"},
      {502, "module 502 with 1059 9944, 1086 9994, 1042 199, 1007 998.1, 1035 item 13, 1036 item 6, 1037 item 5, 1039 item 7, 1057 9, 1015 990668875, 1021 9939.844", "verdict"},
      {502, "module 502 with 1086 81", "verdict"},
      {502, "module 502 with 1086 9994", "verdict"},
      {502, "module 502 with its golden case", "verdict"},
      // 601 (walls): ξ > ξb of the bending steel ("改配双筋梁或加大截面"), the result lines say the
      // section is met.
      {601, "module 601 from 601-shear-torsion-bending with 1021 -99990.625", "verdict"},
      {601, "module 601 from 601-shear-torsion-bending with 1021 990715.625", "verdict"},
      {601, "module 601 from 601-shear-torsion-bending with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 1, 1059 1, 1051 item 1, 1015 0.009, 1017 -99392.36, 1019 0.012, 1021 -99990.625, 1060 ticked, 1046 0", "verdict"},
      {601, "module 601 from 601-tension-with-shear with 1021 -99392.36", "verdict"},
      {601, "module 601 from 601-tension-with-shear with 1021 993923.61", "verdict"},
      {601, "module 601 from 601-tension-with-shear with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 1, 1059 1, 1051 item 1, 1015 0.011, 1017 -99943.75, 1019 0.009, 1021 -99392.36, 1060 ticked, 1046 0", "verdict"},
      {601, "module 601 from 601-torsion-alone with 1021 -99392.36", "verdict"},
      {601, "module 601 from 601-torsion-alone with 1021 993923.61", "verdict"},
      {601, "module 601 from 601-torsion-alone with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1015 0.009, 1017 -99392.36, 1019 0, 1021 -99392.36, 1060 ticked, 1046 0", "verdict"},
      {601, "module 601 with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1015 0.011, 1017 -99392.36, 1019 0.012, 1021 -99392.36, 1060 ticked, 1046 0", "verdict"},
      // 602 (walls): ties beyond the spacing of Table 9.2.9 (9.2.10), every result line says 满足.
      {602, "module 602 from 602-torsion-with-shear with 1059 6, 1086 450", "verdict"},
      // 707 (colshear): Fl above the capacity, said in the book alone.
      {707, "707-core-within-loaded-area", "verdict"},
      {707, "module 707 from 707-unequal-mesh with 1007 2200", "verdict"},
      {707, "module 707 with 1035 item 13", "verdict"},
      // 708 (colshear): Fl above the capacity, said in the book alone.
      {708, "708-core-within-loaded-area", "verdict"},
      {708, "module 708 from 708-small-spiral with 1007 3000", "verdict"},
      {708, "module 708 with 1035 item 1", "verdict"},
      {708, "module 708 with 1037 item 1", "verdict"},
      {708, "module 708 with 1039 item 1", "verdict"},
      {708, "module 708 with 1040 item 1", "verdict"},
      {708, "module 708 with 1051 item 1", "verdict"},
      // 711 (colshear): Fl above the capacity, said in the book alone.
      {711, "711-core-within-plate", "verdict"},
      {711, "711-mesh-below-half-percent", "verdict"},
      {711, "711-sparse-mesh", "verdict"},
      {711, "module 711 from 711-example with 1007 700", "verdict"},
      // 712 (colshear): Fl above the capacity, said in the book alone.
      {712, "module 712 from 712-two-plates with 1007 1900", "verdict"},
      // 906 (walls): Vwb above the section's limit, "Vwb>[V]" alone in the result line.
      {906, "906-deep-non-seismic", "verdict"},
      {906, "906-shear-above-limit", "verdict"},
      {906, "module 906 from 906-grade-three with 1007 -998381.25", "verdict"},
      {906, "module 906 from 906-grade-three with 1007 9987262.5", "verdict"},
      {906, "module 906 from 906-grade-three with 1015 -994112.5", "verdict"},
      {906, "module 906 from 906-grade-three with 1015 9939025", "verdict"},
      {906, "module 906 from 906-grade-three with 1017 9906731.25", "verdict"},
      {906, "module 906 from 906-grade-three with 1042 9944, 1086 9994, 1057 598, 1059 9919, 1035 item 13, 1036 item 6, 1053 item 6, 1007 9987262.5, 1015 9939025, 1017 9906731.25, 1019 89.59", "verdict"},
      {906, "module 906 from 906-grade-three with 1057 598", "verdict"},
      {906, "module 906 from 906-grade-three with 1059 201", "verdict"},
      {906, "module 906 from 906-grade-three with 1086 50", "verdict"},
      {906, "module 906 with 1007 -993953.125", "verdict"},
      {906, "module 906 with 1007 9951031.25", "verdict"},
      {906, "module 906 with 1015 -995953.125", "verdict"},
      {906, "module 906 with 1015 9949031.25", "verdict"},
      {906, "module 906 with 1017 9906731.25", "verdict"},
      {906, "module 906 with 1042 9954, 1086 9954, 1057 994, 1059 9919, 1035 item 13, 1036 item 6, 1053 item 1, 1007 9951031.25, 1015 9949031.25, 1017 9906731.25, 1019 89.59", "verdict"},
      {906, "module 906 with 1086 50", "verdict"},
      // 1504 (prestressed): the crack control of grade two not met, the result line says the four
      // checks are met.
      {1504, "1504-cracked-approximate", "verdict"},
      {1504, "1504-lower-share-negative", "verdict"},
      {1504, "module 1504 with 1088 9969.727", "verdict"},
      // 1504 (prestressed): brief reports of 50 and 51 lines; the pane holds 49.
      {1504, "module 1504 from 1504-worked with 1086 400, 1087 80, 1019 900, 1021 10, 1023 150, 1066 120, 1048 1.0", "pane"},
      {1504, "module 1504 with 1017 9939.235", "pane"},
      {1504, "module 1504 with 1035 item 1", "pane"},
      {1504, "module 1504 with 1048 0.305", "pane"},
      {1504, "module 1504 with 1059 50", "pane"},
      {1504, "module 1504 with 1088 9969.727", "pane"},
      {1504, "module 1504 with 1120 99", "pane"},
  };
  return table;
}

}  // namespace zoq::verdicts
