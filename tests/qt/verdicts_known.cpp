// The faults that the tests of the verdicts find on main as it stands, each left to its
// family's mend: the module, the setting (a spread's, as the spread names it, or a golden
// case's name) and what it is ("verdict": a verdict of not met of the report or the book
// that the result lines do not carry; "report": a verdict of the results or the book that
// the brief report does not carry; "comparison": a comparison printed false for its own
// numbers; "pane": a report pane that does not hold the whole brief report). A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/verdicts.h"

namespace zoq::verdicts {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 109 (beams): the book's stirrup step prints ρsv below ρsv,min and then "ρsv ≥ ρsv,min"; the spacing
      // that ρsv,min sets, which the design takes, is not in the book.
      {109, "109-minimum-ratio-spacing", "comparison"},
      {109, "109-seismic-light-shear", "comparison"},
      {109, "109-seismic-minimum-ratio", "comparison"},
      // 112 (beams): V beyond the deep beam's section limit, said in the results and the book
      // ("梁端剪力不满足截面限制条件"); the brief report prints [V] and no verdict.
      {112, "module 112 with 1021 995953.125", "report"},
      // 113 (beams): the least ratio not met in the results and the book; the brief report ends on
      // "最小配筋率验算ρ=As/(b×h)=…" without it.
      {113, "module 113 with its golden case", "report"},
      {113, "module 113 with 1019 0.012", "report"},
      {113, "module 113 with 1019 7.172", "report"},
      {113, "module 113 with 1023 3.009", "report"},
      {113, "module 113 with 1023 994534.65", "report"},
      {113, "module 113 with 1043 998698.2", "report"},
      {113, "module 113 with 1039 item 2", "report"},
      {113, "module 113 with 1017 0.008", "report"},
      {113, "module 113 with 1046 0", "report"},
      {113, "module 113 with 1046 993923.61", "report"},
      {113, "module 113 with 1035 item 13", "report"},
      {113, "module 113 with 1036 item 1", "report"},
      {113, "113-below-minimum", "report"},
      {113, "113-minimum-on-the-whole-section", "report"},
      // 207 (columns): lc/i > 100, "应按细长柱计算，这里以下计算不正确" in the report and the book alone.
      {207, "module 207 with 1089 81", "verdict"},
      // 208 (columns): lc/i > 100, "应按细长柱计算，这里以下计算不正确" in the report and the book alone.
      {208, "module 208 with 1089 81", "verdict"},
      // 215 (columns): "设α2=0.625则Nk=…≥N" printed whatever Nk is against N (1327.92 ≥ 5000).
      {215, "module 215 with 1007 994467562.5", "comparison"},
      {215, "215-too-small", "comparison"},
      {215, "215-upper-range", "comparison"},
      // 215 (columns): lc/i > 100, "应按细长柱计算，这里以下计算不正确" in the report and the book alone.
      {215, "module 215 with 1059 99569750", "verdict"},
      {215,
       "module 215 with 1042 9989, 1057 248, 1059 99569750, 1035 item 6, 1036 item 3, 1019 995018125, 1007 "
       "994467562.5, 1015 998264125, 1017 249.609, 1060 ticked",
       "verdict"},
      // 225 (columns): a mesh of more than 4500 cells, said in the result line; the brief report
      // ends without the reason.
      {225,
       "module 225 with 1033 item 22, 1034 item 22, 1035 item 1, 1059 150, 1037 item 12, 1039 item 12, 1042 2, 1057 6, "
       "1007 996.475, 1015 9933.75, 1040 item 17",
       "report"},
      // 602 (torsion): ζ < 0.6 (6.4.4) "应增加纵筋面积", and the spacing beyond Table 9.2.9 where ρsv
      // fails too, in the report and the book alone.
      {602, "module 602 with 1119 9989", "verdict"},
      {602, "module 602 with 1086 9940", "verdict"},
      // 701 (punching): Fl above 1.2 ft η um h0 (6.5.3), said in the results and the book, not the report.
      {701, "module 701 with its golden case", "report"},
      {701, "module 701 with radio 1111", "report"},
      {701, "module 701 with 1060 ticked", "report"},
      {701, "module 701 with 1086 50", "report"},
      {701, "module 701 with 1089 50", "report"},
      {701, "module 701 with 1042 248", "report"},
      {701, "module 701 with 1059 0", "report"},
      {701, "module 701 with 1059 2869", "report"},
      {701, "module 701 with 1035 item 1", "report"},
      {701, "module 701 with 1036 item 1", "report"},
      {701, "module 701 with 1037 item 1", "report"},
      {701, "module 701 with 1037 item 6", "report"},
      {701, "module 701 with 1039 item 1", "report"},
      {701, "module 701 with 1039 item 4", "report"},
      {701, "module 701 with 1040 item 3", "report"},
      {701, "module 701 with 1007 99440.625", "report"},
      {701, "701-beyond-limit", "report"},
      // 706 (punching): Fl,eq above 1.2 ft η um h0, said in the results and the book, not the report.
      {706, "module 706 with its golden case", "report"},
      {706, "module 706 with radio 1111", "report"},
      {706, "module 706 with 1086 50", "report"},
      {706, "module 706 with 1089 50", "report"},
      {706, "module 706 with 1042 199", "report"},
      {706, "module 706 with 1059 0", "report"},
      {706, "module 706 with 1059 2264", "report"},
      {706, "module 706 with 1035 item 1", "report"},
      {706, "module 706 with 1037 item 1", "report"},
      {706, "module 706 with 1037 item 6", "report"},
      {706, "module 706 with 1039 item 1", "report"},
      {706, "module 706 with 1040 item 1", "report"},
      {706, "module 706 with 1007 997287987.5", "report"},
      {706, "module 706 with 1021 -99392340", "report"},
      {706, "module 706 with 1021 993923630", "report"},
      {706,
       "module 706 with radio 1111, 1086 9944, 1089 9944, 1057 9972, 1042 199, 1059 2264, 1035 item 13, 1037 item 6, "
       "1039 item 1, 1040 item 1, 1007 997287987.5, 1021 993923630",
       "report"},
      {706, "706-beyond-limit", "report"},
      // 707 (punching): Fl above the section's limit (6.6.1), said in the results and the book, not the
      // report.
      {707, "module 707 with its golden case", "report"},
      {707, "module 707 with 1090 50", "report"},
      {707, "module 707 with 1120 50", "report"},
      {707, "module 707 with 1037 item 1", "report"},
      {707, "module 707 with 1037 item 31", "report"},
      {707, "module 707 with 1039 item 1", "report"},
      {707, "module 707 with 1039 item 31", "report"},
      {707, "module 707 with 1040 item 1", "report"},
      {707, "module 707 with 1040 item 31", "report"},
      {707, "module 707 with 1051 item 1", "report"},
      {707, "module 707 with 1051 item 31", "report"},
      {707, "module 707 with 1035 item 1", "report"},
      {707, "module 707 with 1036 item 1", "report"},
      {707, "module 707 with 1036 item 6", "report"},
      {707, "module 707 with 1007 993925500", "report"},
      {707, "module 707 with 1054 item 1", "report"},
      {707, "module 707 with 1054 item 7", "report"},
      {707, "module 707 with 1119 1", "report"},
      {707, "module 707 with 1119 993", "report"},
      {707, "module 707 with 1089 1", "report"},
      {707, "module 707 with 1089 9978", "report"},
      {707, "module 707 with 1042 2", "report"},
      {707, "module 707 with 1042 99", "report"},
      {707, "module 707 with 1086 1", "report"},
      {707, "module 707 with 1086 9944", "report"},
      {707, "module 707 with 1057 2", "report"},
      {707, "module 707 with 1057 99", "report"},
      {707,
       "module 707 with 1090 9972, 1120 9972, 1037 item 31, 1039 item 31, 1040 item 31, 1051 item 31, 1035 item 13, "
       "1036 item 6, 1007 993925500, 1054 item 7, 1119 993, 1089 9978, 1042 99, 1086 9944, 1057 99",
       "report"},
      {707, "707-beyond-limit", "report"},
      // 708 (punching): Fl above the section's limit (6.6.1), said in the results and the book, not the
      // report.
      {708, "module 708 with 1090 50", "report"},
      {708, "module 708 with 1007 998700750", "report"},
      {708,
       "module 708 with 1090 9944, 1120 9967, 1037 item 31, 1039 item 31, 1040 item 31, 1051 item 31, 1035 item 13, "
       "1036 item 6, 1007 998700750, 1054 item 7, 1119 995",
       "report"},
      // 709 (punching): Fl above βl fcc Al, said in the results and the book, not the report.
      {709, "module 709 with 1090 50", "report"},
      {709, "module 709 with 1120 50", "report"},
      {709, "module 709 with 1037 item 1", "report"},
      {709, "module 709 with 1051 item 1", "report"},
      {709, "module 709 with 1035 item 1", "report"},
      {709, "module 709 with 1007 995009625", "report"},
      {709,
       "module 709 with 1090 9978, 1120 9972, 1037 item 31, 1039 item 31, 1040 item 31, 1051 item 31, 1035 item 13, "
       "1007 995009625",
       "report"},
      // 710 (punching): Fl above βl fcc Al, said in the results and the book, not the report.
      {710, "module 710 with 1090 50", "report"},
      {710, "module 710 with 1037 item 1", "report"},
      {710, "module 710 with 1039 item 1", "report"},
      {710, "module 710 with 1040 item 1", "report"},
      {710, "module 710 with 1051 item 1", "report"},
      {710, "module 710 with 1007 994467562.5", "report"},
      {710,
       "module 710 with 1090 9978, 1037 item 31, 1039 item 31, 1040 item 31, 1051 item 31, 1035 item 13, 1007 "
       "994467562.5",
       "report"},
      // 711 (punching): Fl above the anchorage zone's limit, said in the results and the book, not the
      // report.
      {711, "module 711 with its golden case", "report"},
      {711, "module 711 with 1090 200", "report"},
      {711, "module 711 with 1120 50", "report"},
      {711, "module 711 with 1120 300", "report"},
      {711, "module 711 with 1121 300", "report"},
      {711, "module 711 with 1059 1", "report"},
      {711, "module 711 with 1059 2", "report"},
      {711, "module 711 with 1060 2", "report"},
      {711, "module 711 with 1060 159", "report"},
      {711, "module 711 with 1035 item 1", "report"},
      {711, "module 711 with 1035 item 13", "report"},
      {711, "module 711 with 1036 item 1", "report"},
      {711, "module 711 with 1036 item 6", "report"},
      {711, "module 711 with 1007 99718.75", "report"},
      {711, "module 711 with 1054 item 1", "report"},
      {711, "module 711 with 1054 item 7", "report"},
      {711, "module 711 with 1089 1", "report"},
      {711, "module 711 with 1089 200", "report"},
      {711, "module 711 with 1042 2", "report"},
      {711, "module 711 with 1042 99", "report"},
      {711, "module 711 with 1086 1", "report"},
      {711, "module 711 with 1086 300", "report"},
      {711, "module 711 with 1057 2", "report"},
      {711, "module 711 with 1057 99", "report"},
      {711, "module 711 with 1119 1", "report"},
      {711, "711-beyond-limit", "report"},
      // 711 (punching): ρv < 0.5 % (10.3.8) dropped from the results where Fl > [F].
      {711, "module 711 with 1119 993", "verdict"},
      // 712 (punching): Fl above the anchorage zone's limit, said in the results and the book, not the
      // report.
      {712, "module 712 with 1090 51", "report"},
      {712, "module 712 with 1121 403", "report"},
      {712, "module 712 with 1059 1", "report"},
      {712, "module 712 with 1060 199", "report"},
      {712, "module 712 with 1035 item 1", "report"},
      {712, "module 712 with 1007 99928.125", "report"},
      // 808 (cracks): h1 < 0.4 h (9.5.1) "施工阶段应有可靠的支撑" in the report and the book alone, where
      // 806 says it in its result.
      {808, "module 808 with 1119 9994", "verdict"},
      {808, "808-precast-below-04h", "verdict"},
      // 901 (walls): "竖向分布筋应按ρsv=0.25%配置" (11.7.14), and "应设置约束边缘构件" (11.7.17) beside it, in
      // the report and the book alone.
      {901, "module 901 with its golden case", "verdict"},
      {901, "module 901 with 1059 9972", "verdict"},
      {901, "module 901 with 1086 401", "verdict"},
      {901, "module 901 with 1086 9919", "verdict"},
      {901, "module 901 with 1043 -0.493", "verdict"},
      {901, "module 901 with 1043 0.493", "verdict"},
      {901, "module 901 with 1046 -0.493", "verdict"},
      {901, "module 901 with 1046 0.493", "verdict"},
      {901, "module 901 with 1021 -0.493", "verdict"},
      {901, "module 901 with 1021 0.493", "verdict"},
      {901, "module 901 with 1023 -0.493", "verdict"},
      {901, "module 901 with 1023 0.493", "verdict"},
      {901, "module 901 with 1042 1", "verdict"},
      {901, "module 901 with 1042 397", "verdict"},
      {901, "module 901 with 1057 1", "verdict"},
      {901, "module 901 with 1057 397", "verdict"},
      {901, "module 901 with radio 1111", "verdict"},
      {901, "module 901 with radio 1112", "verdict"},
      {901, "module 901 with 1035 item 1", "verdict"},
      {901, "module 901 with 1035 item 13", "verdict"},
      {901, "module 901 with 1036 item 1", "verdict"},
      {901, "module 901 with 1036 item 6", "verdict"},
      {901, "module 901 with 1040 item 1", "verdict"},
      {901, "module 901 with 1040 item 6", "verdict"},
      {901, "module 901 with 1039 item 1", "verdict"},
      {901, "module 901 with 1039 item 6", "verdict"},
      {901, "module 901 with 1088 0", "verdict"},
      {901, "module 901 with 1053 item 1", "verdict"},
      {901, "module 901 with 1037 item 2", "verdict"},
      {901, "module 901 with 1054 item 4", "verdict"},
      {901, "module 901 with 1007 0.012", "verdict"},
      {901, "module 901 with 1007 995008775", "verdict"},
      {901, "module 901 with 1064 -99500962.5", "verdict"},
      {901, "module 901 with 1064 995008575", "verdict"},
      {901, "module 901 with 1087 0", "verdict"},
      {901, "module 901 with 1087 993923611.11", "verdict"},
      {901, "module 901 with 1061 0.012", "verdict"},
      {901, "module 901 with 1061 995412702.375", "verdict"},
      {901, "module 901 with 1048 0.006", "verdict"},
      {901, "module 901 with 1048 99.773", "verdict"},
      {901, "module 901 with 1060 clear", "verdict"},
      {901, "module 901 with 1103 ticked", "verdict"},
      {901, "module 901 with 1069 ticked", "verdict"},
      {901, "901-axial-ratio-in-tension", "verdict"},
      {901, "901-constructional", "verdict"},
      {901, "901-constructional-above-limit", "verdict"},
      {901, "901-flanged-end-diameter", "verdict"},
      {901, "901-hm-unequal-flanges", "verdict"},
      {901, "901-shear-above-limit", "verdict"},
      {901, "901-storey-height-share", "verdict"},
      // 902 (walls): ρsh below 11.7.14's least dropped from the results where the capacity fails.
      {902,
       "module 902 with 1042 2994, 1059 9972, 1086 9950, 1089 0, 1119 0, 1090 0, 1120 0, 1035 item 13, 1040 item 6, "
       "1037 item 7, 1039 item 6, 1057 9, 1015 993923.61, 1017 998981.25, 1007 996009.375, 1054 item 4, 1060 ticked",
       "verdict"},
      // 904 (walls): given stirrups below Table 11.3.6-2's diameter or beyond its spacing, a 提示 in
      // the report and the book alone.
      {904, "module 904 with 1060 ticked", "verdict"},
      {904,
       "module 904 with 1086 50, 1089 50, 1042 1, 1057 50, 1035 item 1, 1036 item 1, 1037 item 7, 1059 0, 1039 item 1, "
       "1060 ticked",
       "verdict"},
      {904,
       "module 904 with 1086 9998, 1089 9994, 1042 597, 1057 99338, 1035 item 13, 1036 item 6, 1037 item 7, 1059 9, "
       "1039 item 12, 1060 ticked",
       "verdict"},
      {904, "904-seismic-short", "verdict"},
      {904, "904-seismic-slender", "verdict"},
      // 905 (walls): given stirrups below Table 11.3.6-2's diameter or beyond its spacing, a 提示 in
      // the report and the book alone.
      {905, "module 905 with its golden case", "verdict"},
      {905, "module 905 with 1089 251", "verdict"},
      {905, "module 905 with 1089 9978", "verdict"},
      {905, "module 905 with 1119 9994", "verdict"},
      {905, "module 905 with 1042 1", "verdict"},
      {905, "module 905 with 1042 597", "verdict"},
      {905, "module 905 with 1035 item 1", "verdict"},
      {905, "module 905 with 1035 item 13", "verdict"},
      {905, "module 905 with 1036 item 1", "verdict"},
      {905, "module 905 with 1036 item 6", "verdict"},
      {905, "module 905 with 1037 item 6", "verdict"},
      {905, "module 905 with 1057 0", "verdict"},
      {905, "module 905 with 1057 9", "verdict"},
      {905, "module 905 with 1051 item 12", "verdict"},
      {905, "module 905 with 1040 item 12", "verdict"},
      {905, "module 905 with 1059 1", "verdict"},
      {905, "module 905 with 1059 9", "verdict"},
      {905, "module 905 with 1007 0.059", "verdict"},
      {905, "module 905 with 1007 89.531", "verdict"},
      {905, "module 905 with 1086 250", "verdict"},
      {905,
       "module 905 with 1089 9978, 1119 9994, 1042 597, 1035 item 13, 1036 item 6, 1037 item 6, 1039 item 7, 1057 9, "
       "1051 item 12, 1040 item 12, 1059 9, 1007 89.531, 1086 9919",
       "verdict"},
      {905, "905-defaults", "verdict"},
      {905, "905-eta-raised", "verdict"},
      {905, "905-stirrups-below-table", "verdict"},
      // 1002 (corbels): the anchor bars' area, the plate's t/d and the 9.7.1 grade dropped beside the
      // verdict the result keeps.
      {1002, "module 1002 with 1035 item 10", "verdict"},
      {1002, "module 1002 with 1037 item 1", "verdict"},
      {1002, "module 1002 with 1037 item 6", "verdict"},
      {1002, "module 1002 with 1042 50", "verdict"},
      {1002,
       "module 1002 with 1059 1, 1035 item 10, 1036 item 1, 1037 item 1, 1042 50, 1057 2, 1086 2, 1017 0.006, 1007 "
       "0.013, 1015 -996.484",
       "verdict"},
      {1002,
       "module 1002 with 1059 99, 1035 item 10, 1036 item 13, 1037 item 6, 1042 9948, 1057 5, 1086 4, 1017 9998.875, "
       "1007 9956.719, 1015 9953.906",
       "verdict"},
      // 1201 (fatigue): stirrups beyond Table 9.2.9's spacing, a 提示 in the report and the book alone.
      {1201, "module 1201 with 1086 998", "verdict"},
      {1201, "1201-spacing-where-the-shear-passes", "verdict"},
      // 1504 (prestressed): "f_l ≤ l0/200" (or >) where the book's f_l is the whole deflection and
      // the comparison is of f_l − f_pl.
      {1504, "module 1504 with 1017 9939.235", "comparison"},
      {1504, "module 1504 from 1504-worked with 1086 400, 1087 80, 1019 900, 1021 10, 1023 150, 1066 120, 1048 1.0",
       "comparison"},
      {1504, "1504-deflection-above-100mm", "comparison"},
      {1504, "1504-pane-whole-report", "comparison"},
      // 1506 (prestressed): Mu < M dropped from the result beside σpc > f'cu/2 (10.2.5).
      {1506, "module 1506 with 1059 61", "verdict"},
      {1506, "module 1506 with 1086 654", "verdict"},
      {1506, "module 1506 with 1057 798", "verdict"},
      {1506, "module 1506 with 1120 796", "verdict"},
      {1506, "module 1506 with 1035 item 1", "verdict"},
      {1506, "module 1506 with 1017 998906.125", "verdict"},
      {1506, "module 1506 with 1048 99411.25", "verdict"},
      {1506, "module 1506 with 1087 99510.312", "verdict"},
  };
  return table;
}

}  // namespace zoq::verdicts
