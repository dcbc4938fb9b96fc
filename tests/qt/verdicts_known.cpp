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
      // 201 keeps 10φ36 in 400 × 500, ρ 5.09 % beyond the 5 % of 9.3.1, which the brief
      // report says, and the result names the cover alone; left to 201's mend of its
      // result, which takes this entry away.
      {201, "module 201 from 201-ratio-above-5pct with 1059 500, 1042 3000, 1035 item 2, 1036 item 3, 1015 4721",
       "miss"},
  };
  return table;
}

}  // namespace zoq::verdicts
