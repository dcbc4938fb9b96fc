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

// Which seismic grades a coupling beam's stirrups are reminded of: any of one to four
// (904 takes no grade), one or two (905's beams with crossing diagonal bars), or none
// (without seismic design).
enum class StirrupGrades { OneToFour, OneOrTwo, NonSeismic };

// Reminders, in the brief report and the book, of the stirrups that GB 50010 11.7.11-3
// asks ("宜") of a coupling beam over its whole length, those of a frame beam's end zone
// (Table 11.3.6-2: least diameter 10 mm at grade one, 8 mm at two and three, 6 mm at
// four; spacing at most hb/4 and 100 mm at grades one and two, 150 mm at three and four;
// the 6d or 8d of the longitudinal bars is not reached, their diameter being no input),
// or without seismic design 9.4.7's spacing of 150 mm at most. d is the diameter (6.5
// for the list's 6.5 mm), s the spacing and h the depth, mm.
void stirrup_reminders(StirrupGrades grades, float d, int s, float h);

}  // namespace zoq
