#pragma once
// Module 902: the shear check of a wall pier on its inclined section (GB 50010 6.3.21,
// 6.3.22 and their seismic forms 11.7.4, 11.7.5). Dialog 136 with the dialog routine
// GPDLGWVC and the calculation ZOQWVC.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 136.
namespace dlg136 {
constexpr int kA = 1042;            // a = a', mm
constexpr int kB = 1059;            // web thickness bw, mm
constexpr int kH = 1086;            // wall length hw, mm
constexpr int kBfp = 1089;          // flange width b'f, mm
constexpr int kHfp = 1119;          // flange dimension h'f, mm
constexpr int kBf = 1090;           // flange width bf, mm
constexpr int kHf = 1120;           // flange dimension hf, mm
constexpr int kConcrete = 1035;     // concrete grade list
constexpr int kSteel = 1040;        // grade of the horizontal bars
constexpr int kDiameter = 1037;     // diameter of the horizontal bars
constexpr int kSpacing = 1039;      // spacing of the horizontal bars
constexpr int kSeismic = 1060;      // check box: seismic design
constexpr int kBars = 1057;         // number n of horizontal bars in one layer
constexpr int kShearFactor = 1054;  // shear amplification factor list
constexpr int kN = 1015;            // design axial force, kN, tension negative
constexpr int kV = 1017;            // design shear, kN
constexpr int kM = 1007;            // design moment, kN·m
constexpr int kCalculate = 1113;
constexpr int kReport = 1050;       // the brief report
}  // namespace dlg136

DialogResource dialog136();

// The variables of GPDLGWVC, in the order of the input data file.
struct WvcVars {
  int IA = 0;    // a = a', mm
  int IB = 0;    // web thickness bw, mm
  int IH = 0;    // wall length hw, mm
  int IBF = 0;   // flange width b'f, mm
  int IHF = 0;   // flange dimension h'f, mm
  int IBB = 0;   // flange width bf, mm
  int IHB = 0;   // flange dimension hf, mm
  int ICS = 0;   // concrete grade number
  int ISS = 0;   // steel grade of the horizontal bars
  int IDG = 0;   // their diameter, mm (7 for 6.5 mm)
  int JS = 0;    // their spacing s, mm
  int KDZ = 0;   // 1 seismic design, 0 not
  int MZS = 0;   // number n of horizontal bars in one layer
  float SCV = 0;  // shear amplification factor
  float ZL = 0;   // design axial force N, kN, compression positive
  float V = 0;    // design shear, kN
  float M = 0;    // design moment, kN·m
};

// Dialog routine of dialog 136: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGWVC(DialogContext& c, WvcVars& v);

// The section limit [V], the capacity Vu of the concrete and the horizontal bars, the
// smaller of the two against V. A shear factor below 1.0 is raised to 1.0 in `v`.
void ZOQWVC(WvcVars& v);

void register_wall_shear_check(Registry& r);

}  // namespace zoq
