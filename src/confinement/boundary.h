#pragma once
// Module 1102: the boundary element at the end of a shear wall — a hidden column, a
// flange wall or a corner wall — constrained (the volumetric ratio and characteristic
// value of its hoops and ties) or constructional (the shaded zone and its least steel,
// by GB 50010 11.7.19 or JGJ 3 7.2.16). Dialog 123 with the dialog routine GPDCHARW, the
// spacing list pair GTCMBSGJ/STCMBSGJ, the preview FIGSTRIPW and the calculation CHARAW.
#include <string_view>

#include "book/texwall.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 123.
namespace dlg123 {
constexpr int kConstrained = 1110;     // type: constrained boundary element
constexpr int kConstructional = 1111;  // type: constructional boundary element
constexpr int kHiddenColumn = 1112;    // shape
constexpr int kFlangeWall = 1115;
constexpr int kCornerWall = 1116;
constexpr int kTallBuilding = 1120;    // the constructional zone by JGJ 3
constexpr int kConcreteCode = 1121;    // the constructional zone by GB 50010
constexpr int kCodeGroup = 1063;
constexpr int kBw = 1090;        // wall thickness bw, mm
constexpr int kBf = 1060;        // thickness bf of the flange wall (the other wall), mm
constexpr int kLc = 1119;        // length lc of the constrained element, mm
constexpr int kCover = 1042;     // cover c of the longitudinal bars, mm
constexpr int kConcrete = 1036;
constexpr int kSteel = 1037;     // grade of the horizontal bars and ties
constexpr int kBarDiameter = 1035;  // horizontal bars (the outer hoop)
constexpr int kTieDiameter = 1039;
constexpr int kSpacing = 1040;   // vertical spacing of the horizontal bars
constexpr int kBars2 = 1057;     // counts of the bar groups ② to ⑤
constexpr int kBars3 = 1059;
constexpr int kBars4 = 1086;
constexpr int kBars5 = 1089;
constexpr int kCalculate = 1118;
constexpr int kReport = 1028;
}  // namespace dlg123

DialogResource dialog123();

// The spacing list "100150200250300" of the horizontal bars.
inline constexpr std::string_view kBoundarySpacingList = "100150200250300";
void GTCMBSGJ(int field, std::string_view list, int& spacing);
void STCMBSGJ(int spacing, int field, std::string_view list);

// The variables of GPDCHARW, in the order of its input data file.
struct CharwVars {
  int KTYPE = 0;  // 1 constrained, 2 constructional
  int KBW = 0;    // 1 hidden column, 2 flange wall, 3 corner wall
  int IB = 0;     // bw, mm
  int IH = 0;     // bf, mm
  int ICS = 0;
  int ISS = 0;
  int IA = 0;     // cover c, mm
  int ID = 0;     // diameter code of the horizontal bars (7: 6.5 mm)
  int IDL = 0;    // diameter code of the ties
  int JSJ = 0;    // spacing s, mm
  int I2 = 0, I3 = 0, I4 = 0, I5 = 0;
  int LC = 0;     // lc, mm
  int KG = 0;     // 1 JGJ 3, 0 GB 50010
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file and
// draws the plan.
void GPDCHARW(DialogContext& c, CharwVars& v);

// The element as its pictures (the preview and the book's) take it.
inline StripSection strip_of(const CharwVars& v) {
  return {v.KTYPE, v.KBW, v.KG, v.IB, v.IH, v.I2, v.I3, v.I4, v.I5, v.LC};
}

// The plan of the wall end with its boundary element in the picture field selected last.
// The zone of a constructional hidden column is worked out here; lc is not changed.
void FIGSTRIPW(const StripSection& e);

// The calculation: both files are open and are closed on return; the result goes into 1025.
void CHARAW(const CharwVars& v);

void register_boundary(Registry& r);

}  // namespace zoq
