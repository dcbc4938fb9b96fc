#pragma once
// Module 114: the positive and negative flexural capacities of a rectangular beam with
// its actual bottom and top bars and a cast-in slab, whose two layers of bars within a
// slab width set as a multiple of its thickness act with the top bars. Dialog 112 and
// the dialog routine GPDLGBMY; the strengths are typed as design values.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGBMY, in its order.
struct BmyVars {
  int b = 0;      // beam width, mm
  int h = 0;      // beam height, mm
  int a = 0;      // centroid of the bottom bars to the bottom face, mm
  int ap = 0;     // a': centroid of the top bars to the top face, mm
  int hf = 0;     // slab thickness, mm
  int KDPU = 0;   // diameter of the slab's top bars, mm
  int KSPU = 0;   // spacing of the slab's top bars, mm
  int KDPD = 0;   // diameter of the slab's bottom bars, mm
  int KSPD = 0;   // spacing of the slab's bottom bars, mm
  int ratio = 0;  // slab width over slab thickness
  float As = 0;   // bottom bars of the beam, mm²
  float Asp = 0;  // A's: top bars of the beam, mm²
  float FC = 0;   // design compressive strength of the concrete, N/mm²
  float FY = 0;   // design strength of the beam bars, N/mm²
  float FYP = 0;  // design strength of the slab bars, N/mm²
};

// Dialog 112 of module 114.
// The fields of dialog 112 (the shared ones are in namespace dlg of the toolkit).
namespace dlg112 {
constexpr int kB = 1086;             // b, mm
constexpr int kH = 1089;             // h, mm
constexpr int kA = 1057;             // a, mm
constexpr int kAp = 1059;            // a', mm
constexpr int kSlab = 1119;          // slab thickness, mm
constexpr int kWidthRatio = 1051;    // slab width over thickness list
constexpr int kTopDiameter = 1035;   // slab top bars: diameter
constexpr int kTopSpacing = 1037;    // slab top bars: spacing
constexpr int kBottomDiameter = 1036;// slab bottom bars: diameter
constexpr int kBottomSpacing = 1039; // slab bottom bars: spacing
constexpr int kAsp = 1047;           // A's of the beam, mm²
constexpr int kAs = 1046;            // As of the beam, mm²
constexpr int kFc = 1007;            // fc, N/mm²
constexpr int kFy = 1015;            // fy of the beam bars, N/mm²
constexpr int kFySlab = 1017;        // fy of the slab bars, N/mm²
constexpr int kCalculate = 1;  // the calculate button of this dialog is 1
constexpr int kClose = 1105;
constexpr int kReport = 1028;        // the brief report
}  // namespace dlg112

DialogResource dialog112();

// Dialog routine of dialog 112: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it and rewrites the file.
void GPDLGBMY(DialogContext& c, BmyVars& v);

// +Mu and -Mu of the beam with the slab of width ratio × hf beside the web (without a
// slab a doubly reinforced rectangle); α1 is taken as 1.0.
void CALBMY(const BmyVars& v);

void register_slab_beams(Registry& r);

}  // namespace zoq
