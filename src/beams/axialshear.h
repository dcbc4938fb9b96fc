#pragma once
// Shear design of beams under an axial force (module 118): the stirrups of a
// rectangular beam that carries N (tension positive) with M and V, by GB 50010-2010
// clauses 6.3.12 to 6.3.14. Dialog 144 and its dialog routine GPDLGBMVL.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 144 (the shared ones are in namespace dlg of the toolkit).
namespace dlg144 {
constexpr int kB = 1119;              // b, mm
constexpr int kH = 1090;              // h, mm
constexpr int kA = 1057;              // a, mm
constexpr int kT = 1089;              // flange height t, mm
constexpr int kConcrete = 1035;       // concrete grade list
constexpr int kStirrupSteel = 1036;   // grade list of the stirrups
constexpr int kStirrupDiameter = 1054;// stirrup diameter list
constexpr int kLegs = 1059;           // legs
constexpr int kN = 1007;              // N, kN, tension positive
constexpr int kM = 1015;              // M, kN·m
constexpr int kV = 1017;              // V, kN
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1028;         // the brief report
constexpr int kTLabel = 1109;
constexpr int kTNote = 1110;
}  // namespace dlg144

DialogResource dialog144();

// The variables of GPDLGBMVL, in its order. The number of stirrup legs, which the
// input data file keeps between IDG and ZL, is the shell's JZS: the registry row hands
// it to the dialog routine and takes it back.
struct BmvlVars {
  int IB = 0;     // section width b, mm
  int IH = 0;     // section height h, mm
  int IT = 0;     // flange allowance t, mm; always 0 here
  int ICS = 0;    // concrete grade number
  int ISS = 0;    // stirrup steel grade number
  int IA = 0;     // centroid of the tension bars to the near edge, mm
  int IDG = 0;    // stirrup diameter, mm (7 stands for 6.5 mm)
  float ZL = 0;   // axial force N, kN, tension positive
  float XM = 0;   // moment M, kN·m
  float VB = 0;   // shear force V, kN
  int JZS = 0;    // stirrup legs, the shell's own (the calculation takes them from there)
};

// Dialog routine of dialog 144: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it and rewrites the file.
void GPDLGBMVL(DialogContext& c, BmvlVars& v);

// Module 118: stirrup spacing for V (kN) with the axial force N and the moment M,
// non-seismic design, for n legs. The stirrup diameter may be raised.
void ZOQBMVL(const BmvlVars& in, int n);

void register_axial_shear_beams(Registry& r);

}  // namespace zoq
