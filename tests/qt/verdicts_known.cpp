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
