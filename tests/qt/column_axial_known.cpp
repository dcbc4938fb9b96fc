// The faults that the property of the columns against 6.2.15 and 6.2.4 finds on main as it
// stands, each left to its family's mend: the module, the setting (a spread's, as the spread
// names it, or a golden case's name) and the rule as the property names it. A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/column_axial.h"

namespace zoq::column_axial {

const std::vector<Known>& known() {
  // None left: every column chooses or checks its bars by 6.2.15 and its note, and takes
  // 6.2.4's ζc.
  static const std::vector<Known> table = {};
  return table;
}

}  // namespace zoq::column_axial
