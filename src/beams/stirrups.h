#pragma once
// The steps of stirrup design that the beam shear modules share: 109 and 110 (shear.cpp)
// and 118 under an axial force (axialshear.cpp) build one shear section (strengths,
// h0, hw, detailing rules, stirrups), take the same section limit, and 109 and 118
// space the stirrups in the same way once Asv/s is known; the distribution bars of the
// deep members (deep.cpp) take the stirrups' strengths. The lines go to the brief
// report, the book and result field 1026.
#include <string>
#include <string_view>

#include "modules/materials.h"
#include "modules/toolkit.h"

namespace zoq {

// The strength fyv of stirrups and other transverse bars by grade; they are not taken
// above 360 N/mm².
float fyv_of(int grade);


// A beam section in shear, built once from the input: the sizes, h0 = h - a, the web
// height hw = h0 - t, the strengths of the concrete and the stirrups, the detailing
// rules of the height and the stirrups.
struct ShearSection {
  int b = 0;
  int h = 0;
  int a = 0;
  int t = 0;         // flange allowance, mm
  int h0 = 0;
  int hw = 0;
  float bf = 0.0f;   // b as a real
  float h0f = 0.0f;  // h0 as a real
  int cs = 0;        // concrete grade number
  int iss = 0;       // stirrup steel grade
  Materials m;       // fc, ft, α1 and βc of the concrete
  float fyv = 0.0f;
  float rho_coef = 0.24f;  // ρsv,min over ft / fyv: 0.24 (9.2.9), in seismic design that of 11.3.9
  float rho_min = 0.0f;    // ρsv,min = 0.24 ft / fyv, in per cent
  Detailing dt{};
  int idg = 0;        // stirrup diameter, mm (7 stands for 6.5 mm)
  float asv1 = 0.0f;  // area of one leg, mm²
  int n = 0;          // legs
};
ShearSection shear_section(int b, int h, int a, int t, int cs, int iss, int idg, int n);

// The least stirrup ratio of a frame beam in seismic design over ft / fyv (11.3.9):
// 0.30 for seismic grade one, 0.28 for grade two, 0.26 for grades three and four.
float seismic_stirrup_ratio(int grade);

// The least stirrup ratio of a beam in seismic design, along its whole length (11.3.9),
// in place of the 0.24 ft / fyv of 9.2.9. The seismic design of dialog 106 names no
// seismic grade: the ratio of grade one, the largest, holds for every grade.
void hold_seismic_minimum_ratio(ShearSection& s);

// A beam higher than 800 mm takes stirrups of 8 mm at least (9.2.9): a thinner
// diameter is named in the brief report and raised to 8 mm, with the area of one leg.
void raise_thin_stirrups(ShearSection& s);

// The brief report's line of the section and the stirrup diameter, then that of the
// strengths, which `tail` ends.
void report_shear_input(const ShearSection& s, std::string_view tail);

// The book's input lines of the designs: the heading, the sizes with h0 and hw, the
// concrete and the stirrups.
void book_shear_input(const ShearSection& s);

// The book's input line of the concrete and the stirrups: grade, diameter, legs.
void book_stirrups(int cs, int iss, int idg, int n);

// The designs' book lines of ρsv,min, the heading of the solution and step ①.
void book_minimum_ratio(const ShearSection& s);

// The section limit [V] = β βc fc b h0 (6.3.1), divided by γRE = 0.85 in seismic design
// (11.3.3), in N, with its book line: [V] in kN `width` wide, followed by `tail`.
float section_limit(const ShearSection& s, float beta, bool seismic, int width, std::string_view tail);

// The designs stop where V passes [V]: `book_line` in the book, the brief-report line
// and result 1025 (squeezed, or 95 columns wide), both files finished, and true. Where
// V is within [V], the book says so with the heading of step ②, and false.
bool stopped_above_limit(float v, float beta, float vlim, std::string_view book_line, bool squeeze);

// The λ line's end: the value held within 1.5 and 3 (6.3.4).
const char* lambda_limit(float lambda);
float limited(float lambda);

// The book line and the brief-report line of Vc = 1.75 ft b h0 / (λ + 1) for a
// concentrated load (6.3.4), `vc` in N.
void concentrated_share_book(const ShearSection& s, float lambda, float vc);
void concentrated_share_report(const ShearSection& s, float lambda, float vc);

// Stirrups by calculation with no legs to space them: the lines that say so, both files
// finished, and true; false where there is nothing to say. `v_vc` is "V＞Vc=" or "V≤Vc=".
bool stopped_without_legs(int n, float asv_s, float vc, const char* v_vc);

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

// How the designs word the spacing: 109 without a concentrated load writes its own
// lines where the minimum ratio governs, 118 writes Asv/s wider where there are no
// legs and names the least stirrups of a member in tension that the concrete would
// carry, and 109 leads the detailing result with the Asv/s found.
struct SpacingWords {
  bool general;       // 109 without a concentrated load
  int none_width;     // width of Asv/s in the result where there are no legs
  bool asv_s_leads;   // the detailing result begins with "算出Asv/s="
  bool least_in_tension = false;  // 118: Asv/s is the least of a member in tension, V ≤ Vcn
  // 118: the axial force asks for stirrups where V is not above Vc, and the lines compare V
  // with Vc as they stand ("V＞Vc=" or "V≤Vc="); 109 comes here only with V above Vc.
  bool v_against_vc = false;
  // 109 in seismic design, which knows no grade: the spacing given is held against that
  // of an end zone at any grade (Table 11.3.6-2).
  bool seismic_end_zone = false;
};

// The designs' last steps once Asv/s (mm²/mm) is known: the stop where there are no
// legs, the spacing and its ratio, the minimum ratio and the largest spacing of the
// detailing rules, the result 1026 and the brief report's last line; both files
// finished.
void space_stirrups(const ShearSection& s, float v, float vc, float asv_s, SpacingWords words);

}  // namespace zoq
