#pragma once
// The steps of stirrup design that the beam shear modules share: 109 and 110 (shear.cpp)
// and 118 under an axial force (axialshear.cpp) take the same strengths and detailing
// rules, and 109 and 118 space the stirrups in the same way once Asv/s is known; the
// distribution bars of the deep members (deep.cpp) take the stirrups' strengths. The
// lines go to the brief report (unit 8), the book (unit 9) and result field 1026.
#include <string>
#include <string_view>

namespace zoq {

// The strength fyv of stirrups and other transverse bars by grade; they are not taken
// above 360 N/mm².
float fyv_of(int grade);

// Largest stirrup spacing and smallest stirrup diameter by the beam height (9.2.9):
// the first spacing where V ≤ 0.7 ft b h0, the second above it.
struct Detailing {
  float smax_low;
  float smax_high;
  int dmin;
};
Detailing detailing_of(int h);

// A beam higher than 800 mm takes stirrups of 8 mm at least (9.2.9): a thinner
// diameter is named in the brief report and raised to 8 mm, with the area of one leg.
void raise_thin_stirrups(int h, int& idg, float& asv1);

// The brief report's line of the section and the stirrup diameter (7 is 6.5 mm).
void report_section(int b, int h, int h0, int t, int hw, int idg);

// The book's input line of the concrete and the stirrups: grade, diameter, legs.
void book_stirrups(int cs, int iss, int idg, int n);

// Stirrups by calculation with no legs to space them: the lines that say so, both files
// finished, and true; false where there is nothing to say.
bool stopped_without_legs(int n, float asv_s, float vc);

// The spacing s = n Asv1 / (Asv/s) and the ratio ρsv = (Asv/s) / b in per cent, with
// their book lines and the heading of step ④. Where Asv/s is 0 the calculation sets
// no bound: s stays 0 and the book says that the minimum ratio and the detailing rules
// decide it.
struct Spacing {
  bool bounded;
  float s;
  float rho;
};
Spacing stirrup_spacing(int n, float asv1, float asv_s, int b);

// Stirrups by detailing at the largest spacing smax, with the detailing minimum dmin
// where the diameter is thinner: the brief-report line and the book line, ρsv of that
// spacing in `rho`, and the result line for field 1026, which starts with `lead`.
std::string stirrups_by_detailing(float smax, int dmin, int n, int b, int& idg, float& rho, std::string_view lead);

}  // namespace zoq
