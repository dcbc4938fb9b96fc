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
  static const std::vector<Known> table = {};
  return table;
}

}  // namespace zoq::verdicts
