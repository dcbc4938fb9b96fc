// The faults that the property of the arrangements finds on main as it stands, each left to
// its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the rule as the property names it (with the bars it holds to it)
// and the figures needed and found. A mend that meets one makes the test name it as met:
// its entry goes.
#include "qt/arrangement.h"

namespace zoq::arrangement {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {};
  return table;
}

}  // namespace zoq::arrangement
