// The faces in tension short of Table 8.5.1 that the least-ratio property finds on main as
// it stands, each left to its family's mend: the module, the setting (a spread's, as the
// spread names it, or a golden case's name), the face as the property names it and the
// ratios needed and provided (per cent). A mend that meets one makes the test name it as
// met: its entry goes.
#include "qt/least_ratio.h"

namespace zoq::least_ratio {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 901: a wall of 9919 mm in tension: the end bars and half the web's 0.077 % for 0.212 %.
      {901, "module 901 with 1086 9919", "Table 8.5.1 (the end bars and half the web's)", 0.212, 0.077},
  };
  return table;
}

}  // namespace zoq::least_ratio
