// The remedies that the remedy property finds on main as it stands not to do what they
// promise, each left to its family's mend: the module, the setting (a spread's, as the spread
// names it, or a golden case's name) and what it is ("cannot change", "figure", "refused",
// "not mended", "breaks": remedies.h). A mend that meets one makes the test name it as met:
// its entry goes.
#include "qt/remedies.h"

namespace zoq::remedies {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      {201, "201-large-bars", "cannot change"},
      {201, "201-tension-count-raised", "cannot change"},
      {201, "module 201 from 201-large-bars with 1057 3500, 1059 1400, 1042 11200, 1015 21820.68", "cannot change"},
      {201, "module 201 with 1059 9989", "cannot change"},
      {212, "212-grade-500", "cannot change"},
      {212, "212-second-arrangement-850", "cannot change"},
      {220, "220-equal-end-moments", "cannot change"},
      {220, "220-second-arrangement-850", "cannot change"},
      {221, "module 221 with 1057 1", "breaks"},
      {601, "module 601 from 601-shear-torsion-bending with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 1, 1059 1, 1051 item 1, 1015 0.009, 1017 -99392.36, 1019 0.012, 1021 -99990.625, 1060 ticked, 1046 0", "breaks"},
      {601, "module 601 from 601-tension-with-shear with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 1, 1059 1, 1051 item 1, 1015 0.011, 1017 -99943.75, 1019 0.009, 1021 -99392.36, 1060 ticked, 1046 0", "breaks"},
      {601, "module 601 from 601-torsion-alone with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1015 0.009, 1017 -99392.36, 1019 0, 1021 -99392.36, 1060 ticked, 1046 0", "refused"},
      {601, "module 601 with 1089 61, 1119 61, 1057 1, 1042 1, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1015 0.011, 1017 -99392.36, 1019 0.012, 1021 -99392.36, 1060 ticked, 1046 0", "refused"},
      {603, "module 603 with 1089 61, 1119 101, 1057 1, 1042 1, 1090 311, 1120 61, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1052 item 1, 1015 0.007, 1019 0.012, 1021 -9951.562, 1060 ticked, 1046 0", "refused"},
      {604, "604-inner-cover-short", "breaks"},
      {604, "module 604 from 604-wall-too-thin with 1089 800, 1119 400, 1120 60, 1042 40", "breaks"},
      {604, "module 604 with 1042 1", "breaks"},
      {604, "module 604 with 1042 149", "refused"},
      {604, "module 604 with 1054 item 7", "breaks"},
      {604, "module 604 with 1057 1", "breaks"},
      {604, "module 604 with 1089 161, 1119 161, 1057 1, 1042 1, 1120 50, 1035 item 1, 1036 item 1, 1037 item 1, 1054 item 7, 1059 1, 1051 item 1, 1015 0.006, 1019 0.013", "breaks"},
      {705, "module 705 from 705-cover-30 with 1042 30, 1007 90, 1021 8", "breaks"},
      {705, "module 705 with 1089 50", "breaks"},
      {705, "module 705 with 1119 50", "breaks"},
      {705, "module 705 with radio 1110", "breaks"},
      {901, "901-end-bars-cover", "breaks"},
      {901, "901-end-bars-cover", "figure"},
      {901, "901-end-bars-cover", "not mended"},
      {901, "901-end-group-beyond-a", "breaks"},
      {901, "901-small-eccentricity", "breaks"},
      {901, "module 901 with 1042 1", "breaks"},
      {901, "module 901 with 1057 1", "breaks"},
      {901, "module 901 with 1057 1", "not mended"},
      {901, "module 901 with 1086 9919", "breaks"},
      {903, "903-cover-not-met", "figure"},
      {903, "module 903 from 903-bars-do-not-fit with 1059 312, 1086 240, 1042 3000, 1017 150, 1019 400", "breaks"},
      {903, "module 903 from 903-bars-do-not-fit with 1059 95, 1042 3000, 1017 100, 1019 100", "figure"},
  };
  return table;
}

}  // namespace zoq::remedies
