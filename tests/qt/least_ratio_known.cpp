// The faces in tension short of Table 8.5.1 that the least-ratio property finds on main as
// it stands, each left to its family's mend: the module, the setting (a spread's, as the
// spread names it, or a golden case's name), the face as the property names it and the
// ratios needed and provided (per cent). A mend that meets one makes the test name it as
// met: its entry goes.
#include "qt/least_ratio.h"

namespace zoq::least_ratio {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 205: small eccentric tension holds A's to 0.20 % alone at C50 and C60 (567.0 and 612.0 mm²).
      {205, "module 205 from 205-small with 1035 item 7, 1015 345, 1021 20", "Table 8.5.1 (A's)", 0.236, 0.200},
      // 205: small eccentric tension holds A's to 0.20 % alone at C50 and C60 (567.0 and 612.0 mm²).
      {205, "module 205 from 205-small with 1035 item 9, 1015 345, 1021 20", "Table 8.5.1 (A's)", 0.255, 0.200},
      // 901: a wall of 9919 mm in tension: the end bars and half the web's 0.077 % for 0.212 %.
      {901, "module 901 with 1086 9919", "Table 8.5.1 (the end bars and half the web's)", 0.212, 0.077},
  };
  return table;
}

}  // namespace zoq::least_ratio
