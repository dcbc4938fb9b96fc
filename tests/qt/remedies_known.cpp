// The remedies that the remedy property finds on main as it stands not to do what they
// promise, each left to its family's mend: the module, the setting (a spread's, as the spread
// names it, or a golden case's name) and what it is ("cannot change", "figure", "refused",
// "not mended", "breaks": remedies.h). A mend that meets one makes the test name it as met:
// its entry goes.
#include "qt/remedies.h"

namespace zoq::remedies {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
  };
  return table;
}

}  // namespace zoq::remedies
