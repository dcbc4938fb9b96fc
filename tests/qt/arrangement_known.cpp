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
      // 214, 221: bars on a circle closer than 50 mm on the chord (9.3.1-1).
      {214, "module 214 with 1042 9944", "the clear spacing of 9.3.1 (371φ40)", 50.0, 43.5},
      {214, "214-from-the-least-bars", "the clear spacing of 9.3.1 (8φ20)", 50.0, 48.9},
      {214, "module 214 from 214-from-the-least-bars with 1057 75", "the clear spacing of 9.3.1 (8φ20)", 50.0, 37.4},
      // 216: the bars on rs = r2 − a nearer the inner face than their diameter (8.2.1-1).
      {216, "module 216 from 216-defaults with 1057 300, 1007 600, 1015 90",
       "the cover of 8.2.1 to the inner face (8φ20)", 20.0, 10.0},
      {216, "module 216 from 216-defaults with 1042 420, 1057 300, 1059 31, 1007 600, 1015 90",
       "the cover of 8.2.1 to the inner face (6φ20)", 20.0, 19.0},
      {216, "module 216 from 216-defaults with 1042 420, 1057 300, 1059 35, 1007 600, 1015 90",
       "the cover of 8.2.1 to the inner face (6φ20)", 20.0, 15.0},
      {221, "module 221 with 1042 9944", "the clear spacing of 9.3.1 (371φ40)", 50.0, 43.5},
      // 604: a cover c of 149 mm puts the box's bars in its hollow.
      {604, "module 604 with 1042 149", "inside the section (the inner face) (4φ10)", 10.0, -71.0},
      {604, "module 604 with 1042 149", "the clear spacing of 9.2.1 (4φ10)", 30.0, -2.0},
      // 901: an end group whose centroid, placed across b with cover d and 50 mm clear, lies
      // beyond the a that h0 takes.
      {901, "module 901 with 1042 1", "the centroid within a (6φ16)", 1.0, 57.0},
      {901, "901-end-bars-cover", "the centroid within a (12φ16)", 25.0, 123.0},
      {901, "901-small-eccentricity", "the centroid within a (10φ40)", 150.0, 168.0},
      {901, "module 901 from 901-end-bars-beyond-50 with 1059 160, 1086 1500, 1042 150, 1007 4500, 1064 500",
       "the centroid within a (10φ40)", 150.0, 465.0},
      {901, "module 901 from 901-end-bars-beyond-50 with 1059 200, 1086 2000, 1042 200, 1007 8000, 1064 1500",
       "the centroid within a (10φ50)", 200.0, 525.0},
      // 903: a row of four bars of 28 closer than 1.5 d (9.2.1-3).
      {903, "module 903 from 903-grade-one with 1059 300, 1086 600, 1057 50, 1017 400",
       "the clear spacing of 9.2.1 (4φ28)", 42.0, 38.7},
      {903, "module 903 from 903-grade-one with 1059 260, 1086 600, 1057 50, 1017 400",
       "the clear spacing of 9.2.1 (4φ28)", 42.0, 25.3},
      {903, "module 903 from 903-grade-one with 1059 260, 1086 600, 1057 55, 1017 400",
       "the clear spacing of 9.2.1 (4φ28)", 42.0, 22.0},
  };
  return table;
}

}  // namespace zoq::arrangement
