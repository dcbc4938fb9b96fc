#pragma once
// What the coupling-beam modules (903 to 906) read back and write alike.
#include <string>

#include "shared/section_limit.h"

namespace zoq {

// GB 50010 11.7.10 gives its section limit (11.7.10-1, 0.25 βc fc b h0 / γRE) and the
// capacities of diagonal bars (11.7.10-2 to -4) for coupling beams of seismic grades one
// and two whose span-to-depth ratio ln/h is not above 2.5.
bool within_diagonal_clause(bool grade_one_or_two, float ratio);

// The section limit that GB 50010 11.7.9 sets a seismic coupling beam (k βc fc b h0 /
// γRE) and that it keeps outside 11.7.10: 0.20 where ln/h is above 2.5 (11.7.9-1), 0.15
// where it is not (11.7.9-3); the coefficient as the lines print it and the formula.
struct SeismicCouplingLimit {
  float k = 0.15f;
  const char* text = "0.15";
  const char* formula = "11.7.9-3";
};
SeismicCouplingLimit seismic_coupling_limit(float ratio);

// The distance a from the bars' centre to the near face: not 0, accepted as a cover;
// each refusal counts in ierr.
void check_coupling_a(int ia, int& ierr);

// An a accepted on its own against the depth h: it leaves an effective depth h − a.
void check_coupling_depth(int ia, int ih, int& ierr);

// The concrete and the stirrups of the input (grade, diameter, legs, spacing), into the
// brief report and the book; list position 7 of the diameters is the 6.5 mm bar.
void concrete_and_stirrup_lines(int ics, int iss, int idg, int legs, int js);

// Vu, the lesser of the section limit and the calculated capacity (both in N), into the
// brief report, the book and the second result line (its value in F<w>.1); returns the
// text of that line.
std::string lesser_capacity(float limit, float cap, int w);

// The words of a verdict of not met after a result line's text, into its field; nothing
// where there are none.
void add_verdict(int field, const std::string& text, const std::string& verdict);

// Which seismic grades a coupling beam's stirrups are held to: any of one to four (904
// takes no grade), one or two (905's beams with crossing diagonal bars), or none
// (without seismic design).
enum class StirrupGrades { OneToFour, OneOrTwo, NonSeismic };

// The stirrups that GB 50010 11.7.11-3 asks ("应") of a coupling beam over its whole
// length, those of a frame beam's end zone (Table 11.3.6-2: least diameter 10 mm at
// grade one, 8 mm at two and three, 6 mm at four; spacing at most hb/4 and 100 mm at
// grades one and two, 150 mm at three and four; the 6d or 8d of the longitudinal bars is
// not reached, their diameter being no input): stirrups that every grade in scope misses
// are not met, those that some grades miss are not met at those grades, in the brief
// report and the book. Without seismic design 9.4.7's spacing of 150 mm at most ("不宜")
// is a reminder. d is the diameter (6.5 for the list's 6.5 mm), s the spacing and h the
// depth, mm. Returns the words of the result line where a rule is not met, else "".
std::string stirrup_rules(StirrupGrades grades, float d, int s, float h);

// The side bars (腰筋) of a web 450 mm deep or more, hw taken as h0, into the brief
// report and the book: in seismic design (GB 50010 11.7.11) at least 8 mm, at most 200
// mm apart, both faces together at least 0.3 % of b hw where ln/h is not above 2.5;
// without it (9.2.13) each face at least 0.1 % of b hw, at most 200 mm apart ("不宜").
void side_bar_lines(bool seismic, float ratio, float b, float h0);

}  // namespace zoq
