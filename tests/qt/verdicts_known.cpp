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
      // 112 (beams): V beyond the deep beam's section limit (1021 at its greatest), said in the results
      // and the book ("梁端剪力不满足截面限制条件！[V]=3593.2kN"); the brief report prints [V] and no verdict.
      {112, "module 112 with 1021 995953.125", "report"},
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
      // 602 (torsion): ζ below 0.6 (6.4.4, 1119 at its greatest: ζ 0.04), "ζ= 0.04＜0.6,应增加纵筋面积！" in
      // the report and the book; the result lines say the least ratio of the torsion bars and the
      // section, not ζ.
      {602, "module 602 with 1119 9989", "verdict"},
      // 1504 (prestressed): the book's "$f_l\leq l_0/200=…=25.00mm$满足变形要求" (or >) where the f_l it
      // printed is the whole deflection (31.62 mm) and the comparison is of f_l − f_pl.
      {1504, "module 1504 with 1017 9939.235", "comparison"},
      {1504, "module 1504 from 1504-worked with 1086 400, 1087 80, 1019 900, 1021 10, 1023 150, 1066 120, 1048 1.0",
       "comparison"},
      {1504, "1504-deflection-above-100mm", "comparison"},
      {1504, "1504-pane-whole-report", "comparison"},
  };
  return table;
}

}  // namespace zoq::verdicts
