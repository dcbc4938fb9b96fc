// The faults that the property of the arrangements finds on main as it stands, each left to
// its family's mend: the module, the setting (a spread's, as the spread names it, or a
// golden case's name), the rule as the property names it (with the bars it holds to it)
// and the figures needed and found. A mend that meets one makes the test name it as met:
// its entry goes.
#include "qt/arrangement.h"

namespace zoq::arrangement {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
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
      // 213 (found after main's column mends were merged): the bars its preview draws after
      // the design, read at the a printed, leave the fewest face short of the one-side ratio
      // that the report prints (213-standard-arrangement-at-a-70: twelve of 28 mm, 一侧配筋率=
      // 1.03%, 0.0 % as drawn) and closer than 9.3.1-1's 50 mm in the clear (30.2 mm).
      {213, "module 213 from 213-worked with 1042 1", "the one-face ratio as drawn", 0.8, 0.0},
      {213, "213-corner-bars-face-of-451", "the one-face ratio as drawn", 0.2, -0.1},
      {213, "213-every-bar-counted", "the one-face ratio as drawn", 0.8, -0.3},
      {213, "213-every-bar-counted", "the clear spacing of 9.3.1 (16φ28)", 50.0, 49.2},
      {213, "213-method-bars-short", "the one-face ratio as drawn", 1.4, 0.0},
      {213, "213-no-convergence", "the one-face ratio as drawn", 0.3, 0.0},
      {213, "213-standard-arrangement-at-a-70", "the one-face ratio as drawn", 1.0, 0.0},
      {213, "213-standard-arrangement-at-a-70", "the clear spacing of 9.3.1 (12φ28)", 50.0, 30.2},
      {213,
       "module 213 from 213-worked with 1042 70, 1086 300, 1089 600, 1007 3.0, 1035 item 4, 1015 1500, 1017 300, "
       "1021 100",
       "the one-face ratio as drawn", 1.0, 0.0},
      {213,
       "module 213 from 213-worked with 1042 70, 1086 300, 1089 600, 1007 3.0, 1035 item 4, 1015 1500, 1017 300, "
       "1021 100",
       "the clear spacing of 9.3.1 (12φ28)", 50.0, 30.2},
      {213,
       "module 213 from 213-worked with 1042 75, 1086 300, 1089 600, 1007 3.0, 1035 item 4, 1015 1500, 1017 300, "
       "1021 100",
       "the one-face ratio as drawn", 0.8, 0.0},
      {213,
       "module 213 from 213-worked with 1042 75, 1086 300, 1089 600, 1007 3.0, 1035 item 4, 1015 1500, 1017 300, "
       "1021 100",
       "the clear spacing of 9.3.1 (14φ25)", 50.0, 26.1},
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
