#pragma once
// The rules of a beam's stirrups and of a member's torsion bars that their own reports print
// or cite, held to the stirrups and bars each calculation ends with, worked out here from the
// clause and the figures printed (never read back from the program's own figure of the rule):
//   - the largest spacing of a beam's stirrups, GB 50010 Table 9.2.9 by the height h and by
//     whether V exceeds 0.7 ft b h0 (109, 118; the checks 110 and 111 against the column of
//     V > 0.7 ft b h0, which they print as the one not to exceed), and, by 9.2.10, that of
//     the ties of a member in torsion (601, 603, 604 and the check 602), their web's and
//     their flange's;
//   - the stirrups of a seismic beam's end zone (115): not farther apart than Table
//     11.3.6-2's hb/4 and 100 mm in grades one and two, 150 mm in grades three and four,
//     as the report prints it (min(100, h/4));
//   - a column's ties in shear (501, 503): the dense zone's within Table 11.4.12-2 by the
//     grade and the longitudinal bars' diameter the report assumes, those outside it within
//     11.4.18, and all within 9.3.2-2 (400 mm, the shorter side, 15 d);
//   - a joint core's ties (301, 302), by 11.6.8 those of the columns' dense zone: Table
//     11.4.12-2's 100 mm in grades one and two, 150 mm in three and four; a grade-one
//     frame column's (401) min(6 d, 100) with d its thinnest bars;
//   - the torsion bars (601, 604, and 603's web): their area not below ρtl,min b h with the
//     ρtl,min the report prints (9.2.5).
// A rule not met passes where the result lines name it.
#include <string>

#include "qt/detailing.h"

namespace zoq::detailing::spacing {

// The rules of one calculation of `module`, added to `out`.
void compare(int module, const std::string& report, const Fields& fields, Outcome& out);

bool has_rule(int module);

// Table 9.2.9: the largest spacing of a beam's stirrups (mm) by its height, where V exceeds
// 0.7 ft b h0 (`above`) or not.
double beam_largest_spacing(double h, bool above);

}  // namespace zoq::detailing::spacing
