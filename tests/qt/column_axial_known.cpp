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
      {212,
       "module 212 from 212-lightest-arrangement with 1033 item 6, 1034 item 6, 1007 12, 1015 2059.2, 1017 1.65, "
       "1021 1.65",
       "6.2.15 with the bars printed"},
      {213, "module 213 from 213-worked with 1086 400, 1089 400, 1007 12, 1015 2059.2, 1017 1.65, 1021 1.65",
       "6.2.15 with the bars printed"},
      {214, "module 214 from 214-worked with 1042 400, 1059 8000, 1007 1797, 1015 1.44, 1017 1.44",
       "6.2.15 with the bars printed"},
      {215, "module 215 from 215-worked with 1042 400, 1059 8000, 1007 1797, 1015 1.44, 1017 1.44, 1019 904.8",
       "a moment or 足够 printed at N above 6.2.15"},
      {216, "module 216 from 216-defaults with 1086 12000, 1007 600, 1015 1", "6.2.15 with the bars printed"},
      {221, "module 221 from 221-worked with 1042 600, 1059 18000, 1007 5400.4, 1015 6.48, 1017 6.48",
       "6.2.15 with the bars printed"},
      {221, "module 221 from 221-worked with 1059 15000, 1007 2000, 1015 10, 1017 10", "6.2.15 with the bars printed"},
  };
  return table;
}

}  // namespace zoq::column_axial
