// The shortfalls that the tests of the provision find on main as it stands, each left
// to its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the requirement as its rule names it, and the figures required
// and provided. A mend that meets one makes the test name it as met: its entry goes.
#include "qt/provision.h"

namespace zoq::provision {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {};
  return table;
}

}  // namespace zoq::provision
