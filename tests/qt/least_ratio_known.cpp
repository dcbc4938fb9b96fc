// The faces in tension short of Table 8.5.1 that the least-ratio property finds on main as
// it stands, each left to its family's mend: the module, the setting (a spread's, as the
// spread names it, or a golden case's name), the face as the property names it and the
// ratios needed and provided (per cent). A mend that meets one makes the test name it as
// met: its entry goes.
#include "qt/least_ratio.h"

namespace zoq::least_ratio {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {};
  return table;
}

}  // namespace zoq::least_ratio
