// The faults that the property of the columns against 6.2.15 and 6.2.4 finds on main as it
// stands, each left to its family's mend: the module, the setting (a spread's, as the spread
// names it, or a golden case's name) and the rule as the property names it. A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/column_axial.h"

namespace zoq::column_axial {

const std::vector<Known>& known() {
  // The columns that choose or check their bars without 6.2.15 or its note, or take another
  // ζc than 6.2.4's, at the settings where they fall short.
  static const std::vector<Known> table = {
      {201, "201-large-bars", "6.2.15 with the bars printed"},
      {201, "201-ratio-at-3pct", "6.2.15 with the bars printed"},
      {207,
       "module 207 from 207-slender with 1086 600, 1089 600, 1057 6000, 1059 6000, 1035 item 13, 1036 item 3, 1015 "
       "15082.2, 1017 1050, 1019 1050",
       "6.2.15 with the bars printed"},
      {208, "module 208 from 208-large with 1086 500, 1089 500, 1035 item 9, 1015 8148.1, 1017 69.26, 1019 69.26",
       "6.2.15 with the bars printed"},
      {209, "module 209 with 1086 50", "the capacity printed above 6.2.15"},
      {209, "module 209 with 1021 0.994", "ζc of 6.2.4-4, 0.5 fc A/N"},
      {209, "module 209 from 209-worked with 1057 12000, 1017 3000, 1019 3000, 1015 0", "ζc of 6.2.4-4, 0.5 fc A/N"},
      {209, "module 209 from 209-worked with 1057 12000, 1017 3000, 1019 3000, 1015 0",
       "the capacity printed above 6.2.15"},
      {209, "module 209 from 209-worked with 1057 1200, 1017 4000, 1019 4000, 1015 0",
       "the capacity printed above 6.2.15"},
      {209, "module 209 from 209-worked with 1057 9000, 1015 20, 1021 1.0", "ζc of 6.2.4-4, 0.5 fc A/N"},
      {209, "module 209 from 209-worked with 1057 9000, 1015 20, 1021 1.0", "the capacity printed above 6.2.15"},
      {210,
       "module 210 from 210-worked with 1086 300, 1089 700, 1042 50, 1057 3500, 1017 6300, 1019 2520, 1015 5869.3",
       "a moment or 足够 printed at N above 6.2.15"},
      {211, "module 211 with 1059 100", "6.2.15 with the bars printed"},
      {211, "module 211 with 1065 0.053", "6.2.15 with the bars printed"},
      {211, "module 211 from 211-worked with 1007 15, 1015 800, 1017 10, 1019 10", "6.2.15 with the bars printed"},
      {218, "module 218 from 218-worked with 1057 12000, 1015 2000, 1017 10", "6.2.15 with the bars printed"},
      {219,
       "module 219 from 219-worked with 1086 200, 1119 500, 1065 150, 1057 3000, 1059 3000, 1035 item 11, 1015 9500, "
       "1017 40",
       "6.2.15 with the bars printed"},
  };
  return table;
}

}  // namespace zoq::column_axial
