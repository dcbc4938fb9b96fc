#pragma once
// Module 115: the design shear at the end of a beam of a seismic frame, or of a
// coupling beam of a shear wall, from the bars actually placed in it (GB 50010-2010
// formula 11.3.2-1), the section check against it and the stirrups of the end zone.
// Dialog 117 and its dialog routine GPDLGBMV9 serve this module alone.
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 117 (the shared ones are in namespace dlg of the toolkit).
namespace dlg117 {
constexpr int kB = 1086;             // b, mm
constexpr int kH = 1089;             // h, mm
constexpr int kA = 1042;             // a, mm
constexpr int kAp = 1057;            // a', mm
constexpr int kSpan = 1059;          // clear span ln, mm
constexpr int kSlab = 1119;          // slab thickness, mm
constexpr int kConcrete = 1035;      // concrete grade list
constexpr int kSteel = 1036;         // grade list of the bars
constexpr int kStirrupSteel = 1037;  // grade list of the stirrups
constexpr int kAs = 1017;            // As, mm²
constexpr int kAsp = 1015;           // A's, mm²
constexpr int kSlabSteel = 1039;     // grade list of the slab bars
constexpr int kTopDiameter = 1040;   // slab top bars: diameter
constexpr int kTopSpacing = 1054;    // slab top bars: spacing
constexpr int kBottomDiameter = 1052;// slab bottom bars: diameter
constexpr int kBottomSpacing = 1070; // slab bottom bars: spacing
constexpr int kGravityShear = 1019;  // end shear of the gravity load, kN
constexpr int kDetailGrade = 1053;   // seismic detailing grade list
constexpr int kOneSidedSlab = 1060;  // slab on one side
constexpr int kCouplingBeam = 1103;  // coupling beam of a shear wall
constexpr int kCalculate = 1113;
constexpr int kClose = 1105;
constexpr int kReport = 1028;        // the brief report
}  // namespace dlg117

DialogResource dialog117();

// The variables of GPDLGBMV9, in its order.
struct Bmv9Vars {
  int IB = 0;      // beam width b, mm
  int IH = 0;      // beam depth h, mm
  int IA = 0;      // centroid of the bottom bars to the near face a, mm
  int IAB = 0;     // centroid of the top bars to the near face a', mm
  int ICS = 0;     // concrete grade number (20 to 80)
  int ISS = 0;     // grade of the longitudinal bars
  int JSS = 0;     // grade of the stirrups
  int JSP = 0;     // grade of the slab bars
  int IPU = 0;     // diameter of the slab's top bars (7: the 6.5 mm bar)
  int IPD = 0;     // diameter of the slab's bottom bars
  int JSU = 0;     // spacing of the slab's top bars, mm
  int JSD = 0;     // spacing of the slab's bottom bars, mm
  int IHF = 0;     // slab thickness, mm (0: no slab)
  int NH = 0;      // construction seismic grade, 1 or 2
  int JIZONG = 0;  // 1: slab on one side of the beam only
  int LL = 0;      // 1: coupling beam of a shear wall (连梁)
  float AS = 0;    // area of the bottom bars As, mm²
  float ASB = 0;   // area of the top bars A's, mm²
  int LJL = 0;     // clear span ln, mm
  float VB = 0;    // beam-end shear under the representative gravity load VGb, kN
};

// Dialog routine of dialog 117: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it and rewrites the file.
void GPDLGBMV9(DialogContext& c, Bmv9Vars& v);

// The calculation of module 115; `flag` becomes 1 when the section is too small.
void ZOQBMV9(const Bmv9Vars& v, int& flag);

void register_end_shear(Registry& r);

}  // namespace zoq
