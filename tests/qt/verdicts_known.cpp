// The faults that the tests of the verdicts find on main as it stands, each left to its
// family's mend: the module, the setting (a spread's, as the spread names it, or a golden
// case's name) and what it is ("verdict": a verdict of not met that the result lines do
// not say; "pane": a report pane that does not hold the whole brief report). A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/verdicts.h"

namespace zoq::verdicts {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 213 (columns): a brief report of 226 lines where the iteration does not converge; the pane
      // holds 49.
      {213, "213-no-convergence", "pane"},
      // 216 (columns): a brief report of 116 lines where α is not found; the pane holds 49.
      {216, "216-no-root", "pane"},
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
