// The faults that the property of the arrangements finds on main as it stands, each left to
// its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the rule as the property names it (with the bars it holds to it)
// and the figures needed and found. A mend that meets one makes the test name it as met:
// its entry goes.
#include "qt/arrangement.h"

namespace zoq::arrangement {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 201: the bars at the preview's and the circle's 40 mm from the faces, thicker than 40/1.5 mm,
      // with nothing said (8.2.1-1).
      {201, "module 201 with 1059 9989", "the cover of 8.2.1 (344φ40)", 40.0, 20.0},
      {201, "201-large-bars", "the cover of 8.2.1 (32φ50)", 50.0, 15.0},
      {201, "201-ratio-at-3pct", "the cover of 8.2.1 (8φ28)", 28.0, 26.0},
      {201, "module 201 from 201-rectangle with 1036 item 1", "the cover of 8.2.1 (8φ32)", 32.0, 24.0},
      {201, "module 201 from 201-tension with 1036 item 1", "the cover of 8.2.1 (8φ28)", 28.0, 26.0},
      // 604: a cover c of 149 mm puts the box's bars in its hollow.
      {604, "module 604 with 1042 149", "inside the section (the inner face) (4φ10)", 10.0, -71.0},
      {604, "module 604 with 1042 149", "the clear spacing of 9.2.1 (4φ10)", 30.0, -2.0},
  };
  return table;
}

}  // namespace zoq::arrangement
