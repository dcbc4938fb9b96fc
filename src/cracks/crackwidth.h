#pragma once
// The steps of a maximum crack width under the quasi-permanent combination of loads
// (GB 50010-2010, 7.1.2), which the crack-width, composite-beam and deflection modules
// 801-808 share, and the list of bar moduli of their dialogs:
//
//   W1  ρte = As / Ate, not below 0.01                      floor_rho_te
//   W2  σsq by the module's own formula
//   W3  ftk of the concrete                                 GETFTK
//   W4  ψ = 1.1 − 0.65 ftk / (ρte σsq), within 0.2 … 1.0     psi_formula, limit_psi
//   W5  cs within 20 … 65 mm, for the crack width only      crack_cover
//   W6  wmax = αcr ψ (σsq / Es)(1.9 cs + 0.08 deq / ρte)    crack_width
//
// and γ'f of a compression flange, which the lever arm of 805 and the stiffness of 807
// take (compression_flange_ratio).
// Each module writes the lines of its own formulas; the helpers write the lines that
// the modules share (the floor line of W1, the bound lines of W4).
#include <string>
#include <string_view>

#include "shared/bar_rules.h"

namespace zoq {

// ------------------------------------------------------------------ the Es list

// The moduli of the bars, N/mm²: positions 1 … 4 give 195000, 200000, 205000, 210000.
inline constexpr std::string_view kModulusList = "195000200000205000210000";

// Getter: the selected position of the list field as Es; any other position, none
// selected included, gives 200000.
void GTCOMBES(int field, std::string_view list, float& es);
// Setter: fills the field with the four moduli and selects 195000 within 10.2, the
// others within 0.2, and 200000 for any other value.
void STCOMBES(float es, int field, std::string_view list);

// ------------------------------------------------------------------ the steps

// W1: ρte below 0.01 is taken as 0.01, with the book's line
// "$\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt]" and, where a module writes one, its
// brief-report line. True when the floor acted.
bool floor_rho_te(float& rho_te, const char* brief_line = nullptr);

// W4: the formula value of ψ (7.1.2-2).
float psi_formula(float ftk, float rho_te, float sigma_sq);

// The lines a module writes when ψ is bounded: the book's line, then the brief
// report's (none where it is null).
struct PsiBoundLines {
  const char* book_low;
  const char* brief_low;
  const char* book_high;
  const char* brief_high;
};

// The lines of the crack widths of rectangular members (801-803). The brief line of the
// upper bound carries a stray "$", as the brief reports have always shown it.
extern const PsiBoundLines kPsiBoundLines;

// W4: ψ below 0.2 is taken as 0.2, above 1.0 as 1.0, each with its lines.
void limit_psi(float& psi, const PsiBoundLines& lines);

// W5: the cover cs that enters the crack width, 20 … 65 mm.
int crack_cover(int c);

// W6: wmax in mm (7.1.2-1).
float crack_width(float alpha_cr, float psi, float sigma_sq, float es, int cs, float deq, float rho_te);

// The compression flange b'f × h'f of an I or T section against its web b (7.1.4-7):
// γ'f = (b'f − b) h'f / (b h0), with h'f taken as 0.2 h0 when h'f / h0 is above 0.2;
// the book's lines of the ratio h'f / h0 and of the formula that applies.
float compression_flange_ratio(int b, int h0, float bfa, float hfa);

// The end of the files of the crack-width calculations: "\end{document}", the book
// closed before the brief report.
void finish_book_first();

// ------------------------------------------------------------------ rules on the inputs

// The rules on the inputs that a check states and goes on past, each with its line in the
// book and the brief report where it is not met and the note that the result field adds
// (empty where it is met), short enough to stand beside the module's own result in its
// field ("不应低于C30", "配筋率不足"). The result is the module's own, followed by the notes.

// GB 50010 4.1.2: a member under directly repeated load, concrete not below C30 (不应).
std::string repeated_load_grade(int kzy, int grade);

// The ratio of the tension bars As of a web b × h with a tension flange bf × hf (none
// where bf is not wider than b) on bh + (bf − b)hf, note 5 of table 8.5.1; `bf_text`
// writes bf as the module's lines write it.
TensionRatio tension_bars_ratio(float as, int b, int h, float bf, float hf, const std::string& bf_text);


// GB 50010 Table 3.4.3: the deflection f of a flexural member against l0/n (l0 in m),
// with the lines "fmax ≤ Lo/n=…，满足要求！" or "fmax > Lo/n=…，不满足要求！" in both
// files; true where the limit is passed.
bool deflection_beyond_limit(float f, float l0m, int n);

}  // namespace zoq
