#pragma once
// Two-stage composite beams (GB 50010-2010, Appendix H): dialog 139 and its dialog
// routine GPDLGSP, which serve the bar stresses and crack width of module 806 and the
// deflection of module 808, and the calculation ZOQSPCRK of module 806.
#include <string>

#include "book/section_outline.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 139.
namespace dlg139 {
constexpr int kB = 1059;          // web width b, mm
constexpr int kH = 1119;          // height h of the composite section, mm
constexpr int kH1 = 1086;         // height h1 of the precast beam, mm
constexpr int kBf = 1089;         // flange width b'f of the precast beam, mm
constexpr int kHf = 1065;         // flange height h'f of the precast beam, mm
constexpr int kPrecast = 1035;    // grade of the precast concrete, C20 … C80
constexpr int kCastInPlace = 1037;  // grade of the concrete cast on site (808)
constexpr int kSteel = 1036;      // steel grade list 335, 400, 500
constexpr int kA = 1042;          // a, centre of the bars to the tension face, mm
constexpr int kCover = 1057;      // clear cover cs of the bars, mm (806)
constexpr int kAs = 1043;         // area As of the tension bars, mm²
constexpr int kDeqL0 = 1064;      // 806: deq, mm; 808: the span l0, m
constexpr int kEs = 1051;         // modulus Es of the bars, the Es list
constexpr int kPsi = 1015;        // ψq of the second-stage live load
constexpr int kM1g = 1017;        // M1Gk, kN·m
constexpr int kM1q = 1019;        // M1Qk, kN·m (808)
constexpr int kM2g = 1021;        // M2Gk, kN·m
constexpr int kM2q = 1023;        // M2Qk, kN·m
constexpr int kResult3 = 1028;    // the third result line
constexpr int kCalculate = 1;
constexpr int kReport = 1050;     // the brief report
// The labels that the input items edit.
constexpr int kCastInPlaceLabel = 1022;
constexpr int kM1qLabel = 1018;
constexpr int kDeqL0Label = 1075;
constexpr int kCoverLabel = 1038;
}  // namespace dlg139

DialogResource dialog139();

// The variables of GPDLGSP, in the order of its input data file.
struct SpVars {
  int IB = 0;      // web width b, mm
  int IH = 0;      // composite height h, mm
  int IH1 = 0;     // precast height h1, mm
  int IBF = 0;     // flange width b'f, mm
  int ICS = 0;     // precast concrete grade number
  int JCS = 0;     // cast-in-place concrete grade number (806 keeps 25)
  int ISS = 0;     // steel grade 335, 400 or 500
  int Ia = 0;      // a, mm
  int Ic = 0;      // clear cover cs, mm (806)
  float AS = 0;    // As, mm²
  float DEQ = 0;   // 806: deq, mm; 808: l0, m
  float ES = 0;    // Es, N/mm²
  float HF = 0;    // flange height h'f, mm
  float PSI = 0;   // ψq
  float XM1g = 0;  // M1Gk, kN·m
  float XM1q = 0;  // M1Qk, kN·m (806 keeps 0)
  float XM2g = 0;  // M2Gk, kN·m
  float XM2q = 0;  // M2Qk, kN·m
};

// Module 808 keeps its variables apart from those of 806, so that neither module's
// file carries a value of the other.
struct SpDefVars : SpVars {};

// Dialog routine of dialog 139 for module 806 or 808: fills the dialog from the module's
// input data file (or the defaults), or reads it back, checks it, rewrites the file and
// redraws the preview, counting the refused values. For 808 the cast-in-place grade is
// read into JCS, which the deflection takes.
void GPDLGSP(DialogContext& c, SpVars& v);

// The preview of the composite section: the precast beam b × h1 with its flange and
// the cast-in-place part up to h.
// The section b × h1 with the slab bf × hf of the cast-in-place layer up to h, as the
// preview and the book picture draw it.
SectionOutline composite_section(const SpVars& v);
void composite_preview(const SpVars& v);

// 806: M1u of the precast section, k, σs1k and σs2q, the check σsq ≤ 0.9 fy of formula
// H.0.7-1, ψ and wmax with αcr = 2.0.
void ZOQSPCRK(const SpVars& v);

// The bar stresses of a composite beam under the quasi-permanent combination and their
// check (GB 50010 H.0.7): M1u of the precast section (kN·m), k, M2q, σs1k, σs2q and σsq
// (N/mm²) against 0.9 fy, and the verdict's text.
struct CompositeStress {
  float mu = 0, k = 0, m2q = 0, s1 = 0, s2 = 0, sq = 0, limit = 0;
  bool met = false;
  std::string verdict;
};

// Works the stresses of H.0.7 with the brief report's lines of the capacity, k, the
// stresses (806's with deq) and the verdict, and the book's lines of σs1k, M2q and σs2q.
CompositeStress composite_bar_stress(const SpVars& v, bool with_deq);
// The book's line of the check σsq ≤ 0.9 fy (H.0.7-1).
void composite_stress_book_line(const CompositeStress& c);

// A precast beam lower than 0.4 h (GB 50010 9.5.1, 施工阶段应有可靠的支撑): the clause's
// lines in the brief report and the book where it applies, and the note of 806's third
// result line (empty where it does not; 808's holds its verdict, with no room beside it).
void propping_reminder(const SpVars& v);
std::string propping_note(const SpVars& v);

// The rules on the bars of 806 and 808 at the end of every path: the least ratio of table
// 8.5.1 of the tension bars on the composite section b × h (its note 5: the flange of the
// precast beam lies in the compression zone of the composite beam), ft of the precast
// concrete around the bars and fy of their grade, and, `with_cover` (806, which is given
// the cover and deq), their cover (8.2.1-1): the lines in both files where a rule is not
// met, and the notes of the result line.
std::string composite_bar_rules(const SpVars& v, bool with_cover);

void register_composite_crack_width(Registry& r);

// What the rows of 806 and 808 on dialog 139 have in common: the panes, the input
// item's dialog, lock and fill, the preview of the composite section, and the
// calculate sequence with its figure. `fill_vars` and `calc_vars` give the module's own
// variables in the shell (SpVars or SpDefVars), `calculate` is its calculation; the
// caller adds the report's name, the item's height, title and edits.
ModuleRow composite_row(int code, SpVars& (*fill_vars)(Shell&), SpVars& (*calc_vars)(Shell&),
                        void (*calculate)(const SpVars&));

}  // namespace zoq
