#pragma once
// The stress σs of the bars of the face far from the force, as an eccentric calculation
// prints it, against GB 50010 6.2.8: −f'y ≤ σs ≤ fy. Formula 6.2.8-3 gives σs by the depth
// of the zone, fy (ξ − β1)/(ξb − β1), which passes fy where ξ < ξb and −f'y where ξ > 2β1 −
// ξb; a calculation may print the formula's figure, but then the bound it takes, on that
// line or the next ("σs= -451.7N/mm^2, 取σs=-f'y= -360.0N/mm^2"). Every σs printed with
// its unit in a brief report or a book (σs=, \sigma_s=, up to the first figure with MPa
// or N/mm^2) is read, each figure with the half of its last printed digit in the
// calculation's favour. fy and f'y come from the steel grade of the dialog (Table 4.2.3-1:
// 335 300, 400 360, 500 435; the 600 of the programme 520), f'y = fy, as in the eccentric
// calculations of these modules. The golden cases of 207 reach both bounds (207-given-
// no-large-root, 207-given-zone-below-2a and 207-small-zone-within-balanced fy, 207-small-
// deepest and 207-given-beyond-xicy −f'y), those of 209 −f'y, without settings of their own.
// Read: the eccentric compression of a rectangle or an I section that 6.2.8 governs: the
// designs 205 (tension: no σs), 207, 208, 211, 218 and 219 and the checks 209 and 210.
// 208, 211, 218 and 219 take the small eccentricity of symmetric bars by ξ of 6.2.17-8 and
// print no σs; 207, 209 and 210 print it, 207 and 209 the formula's figure beyond a bound
// too. 210 prints σs only as taken, at x = h, where not even the whole section carries N:
// its check as an axial member (6.2.15) before it stops such a force first, so that a
// spread of 210 need read none.
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::zone_stress {

struct Outcome {
  int read = 0;  // σs figures read
  int held = 0;  // those beyond a bound that the next figure takes
  std::vector<std::string> faults;
};

// Every σs of a text (a brief report or a book), in order, against fy and f'y (N/mm²).
Outcome check(const std::string& text, double fy, double fyp);

// One calculation of `module`: its brief report and book (UTF-8) and its fields.
Outcome compare(int module, const std::string& report, const std::string& book, const provision::Fields& fields);

bool has_rule(int module);

// Whether the module's calculations print σs (a spread that reads none is a fault).
bool prints_stress(int module);

// Whether they print the figure of 6.2.8-3 beyond a bound and then the bound (a spread that
// takes none is a fault).
bool prints_bound(int module);

}  // namespace zoq::zone_stress
