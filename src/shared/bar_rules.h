#pragma once
// The rules on the bars that a check is given, which the check modules of crack widths and
// deflections, of fatigue and of prestressed members state and go past: the least ratio of
// the tension bars (GB 50010 table 8.5.1) and the cover of the bars (8.2.1-1). Each names
// the rule in the book and the brief report where it is not met and returns the note of
// the result field (empty where it is met).
#include <string>

namespace zoq {

// GB 50010 table 8.5.1: the ratio of the bars `steel` / `area`, at least the larger of
// 0.20 % and 45 ft/fy (ft of the concrete, fy of the bars; fy 0 where the table asks the
// 0.20 % alone, the bars of one side of a member in compression). `name` names the bars
// ("受拉钢筋", "一侧受拉钢筋"), the symbols write the ratio in each file ("\rho" and "ρ"),
// the formulas as the module takes it ("\frac{A_s}{bh}" and "As/(bh)"), `book_values`
// its numbers; `fy_note` says in the book how fy was taken where the bars' grade is no
// input.
struct TensionRatio {
  float steel = 0, area = 0;
  std::string name, book_symbol, brief_symbol, book_formula, brief_formula, book_values;
  float ft = 0, fy = 0;
  std::string fy_note;
};
std::string least_tension_ratio(const TensionRatio& r);

// fy of the term 45 ft/fy where the module takes the bars' modulus Es and not their grade:
// the largest fy of the ordinary bars of that modulus (GB 50010 tables 4.2.3-1 and 4.2.5),
// the term that asks the least: 270 (HPB300) for 2.10e5, 435 (HRB500) for 2.00e5, which
// the bars of 335 to 500 MPa share. 1.95e5 and 2.05e5 are the moduli of strands and
// wires (fpy from 1040), whose term stays below 0.20 % at every grade: fy 0, the 0.20 %
// alone. Sets fy, and the book's note of how it was taken.
void fy_of_modulus(float es, TensionRatio& r);

// GB 50010 8.2.1-1: the cover of the tension bars not less than their diameter, deq being
// the one diameter that the module knows: the cover c as given and, where `a` is given
// (the centre of the bars to the face; 0: not given), the cover a − deq/2 of bars whose
// centre lies a from the face. The first that falls short is named in the book and the
// brief report; returns the note of the result field (empty where both meet the clause).
std::string cover_of_the_bars(int c, int a, float deq);

// ------------------------------------------------------------------ bars as placed

// GB 50010 8.2.1-1 for bars whose centre lies `a` from a face: the cover a − d/2 not less
// than the diameter d, that is a ≥ 1.5 d.
bool cover_holds(float a, float d);

// The least a, in whole millimetres, at which bars of d mm keep that cover.
int cover_needs(int d);

// GB 50010 9.2.1-3: the least clear spacing of a beam's (or a coupling beam's) longitudinal
// bars of diameter d: the top bars 30 mm and 1.5 d, the bottom bars 25 mm and d; `layer`
// counts the layers of the bottom bars from the face: beyond the second the clause doubles
// the centre-to-centre spacing of the lower two, 2 (s + d), a clear spacing of 2 s + d.
float beam_clear_spacing(bool top, float d, int layer = 1);

// GB 50010 9.3.1-1: the clear spacing of a column's longitudinal bars, 50 mm at least.
inline constexpr float kColumnClearSpacing = 50.0f;

// GB 50010 9.3.1-1 for n bars set evenly in a row whose outer bars' centres lie `span` mm
// apart, the two outer bars of dc mm and the others of d: whether every clear spacing keeps
// kColumnClearSpacing, decided in whole millimetres (twice each length) so that a spacing of
// exactly 50 mm holds. Between an outer bar and its neighbour the half of each; between two
// inner bars a whole d. A row of fewer than two bars holds.
bool row_keeps_column_spacing(int span, int n, int d, int dc);

// The clear spacing of n bars of diameter d set evenly in a row whose outer bars' centres
// lie `span` apart: span / (n − 1) − d; n < 2 has no neighbour (a large value).
float clear_spacing_in_row(float span, int n, float d);

// The clear spacing of n bars of diameter d set evenly on a circle of radius r through
// their centres, measured on the straight chord between two neighbours: 2 r sin(π/n) − d;
// n < 2 has no neighbour (a large value).
float clear_spacing_on_circle(float r, int n, float d);

// The decimals, `least` and up to 6, that write a value below a limit as below it, both
// written with as many, so that no line prints a comparison false for the numbers it
// shows (a ratio of 0.19992 % is "0.1999%<0.20%", not "0.200%<0.20%").
int decimals_below(double value, double limit, int least);
// The same, up to `most` decimals: for a value of single precision below its limit, 12 tell
// any two apart.
int decimals_below(double value, double limit, int least, int most);

// The result with the notes of the rules after it.
std::string with_notes(const std::string& result, const std::string& notes);
// Two notes, or one, or none, in one text.
std::string joined(const std::string& a, const std::string& b);

}  // namespace zoq
