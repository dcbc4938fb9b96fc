// The faults that the tests of the verdicts find on main as it stands, each left to its
// family's mend: the module, the setting (a spread's, as the spread names it, or a golden
// case's name) and what it is ("verdict": a verdict of not met of the report or the book
// that the result lines do not carry; "report": a verdict of the results or the book that
// the brief report does not carry; "comparison": a comparison printed false for its own
// numbers; "pane": a report pane that does not hold the whole brief report; "miss": a rule
// shown missed that results which say what is missed leave out; "cut": a verdict cut by
// its result field). A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/verdicts.h"

namespace zoq::verdicts {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 1301's chord force Nc = Nt = M/(0.5hc + hh + 0.55ht) under a moment of 10^5 kN·m
      // prints single precision's digits (242898256. N); the chord's lines are being
      // reworked with its x ≥ 2a' (issue 180), where this print goes with them.
      {1301, "module 1301 with 1017 99588.281", "comparison"},
  };
  return table;
}

}  // namespace zoq::verdicts
