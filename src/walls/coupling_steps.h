#pragma once
// What the coupling-beam modules (903 to 906) read back and write alike.
#include <string>

#include "shared/section_limit.h"

namespace zoq {

// The distance a from the bars' centre to the near face: not 0, accepted as a cover;
// each refusal counts in ierr.
void check_coupling_a(int ia, int& ierr);

// An a accepted on its own against the depth h: it leaves an effective depth h − a.
void check_coupling_depth(int ia, int ih, int& ierr);

// The concrete and the stirrups of the input (grade, diameter, legs, spacing), into the
// brief report and the book; list position 7 of the diameters is the 6.5 mm bar.
void concrete_and_stirrup_lines(int ics, int iss, int idg, int legs, int js);

// Vu, the lesser of the section limit and the calculated capacity (both in N), into the
// brief report, the book and the second result line (its value in F<w>.1).
void lesser_capacity(float limit, float cap, int w);

}  // namespace zoq
