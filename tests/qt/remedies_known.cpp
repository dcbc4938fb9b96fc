// The remedies that the remedy property finds on main as it stands not to do what they
// promise, each left to its family's mend: the module, the setting (a spread's, as the spread
// names it, or a golden case's name) and what it is ("cannot change", "figure", "refused",
// "not mended", "breaks": remedies.h). A mend that meets one makes the test name it as met:
// its entry goes.
#include "qt/remedies.h"

namespace zoq::remedies {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      {603, "module 603 with 1089 61, 1119 101, 1057 1, 1042 1, 1090 311, 1120 61, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1052 item 1, 1015 0.007, 1019 0.012, 1021 -9951.562, 1060 ticked, 1046 0", "refused"},
  };
  return table;
}

}  // namespace zoq::remedies
