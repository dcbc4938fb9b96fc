#pragma once
// Beam shear with stirrups and bent-up bars: module 109 designs the stirrup spacing for
// a shear force, module 110 checks the shear capacity of given stirrups, module 111
// checks the interface of a composite beam. The three share dialog 106 and its dialog
// routine GPDLGBMV.
#include <string_view>

#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 106 (the shared ones are in namespace dlg of the toolkit).
namespace dlg106 {
constexpr int kConcentrated = 1060;     // mainly concentrated load
constexpr int kLoadDistance = 1042;     // concentrated load to the support, mm
constexpr int kSeismic = 1103;          // seismic design
constexpr int kSlender = 1069;          // span over depth above 2.5
constexpr int kB = 1119;                // b, mm
constexpr int kH = 1090;                // h, mm
constexpr int kA = 1057;                // a, mm
constexpr int kT = 1089;                // flange height t, mm
constexpr int kConcrete = 1035;         // concrete grade list
constexpr int kStirrupSteel = 1036;     // grade list of the stirrups
constexpr int kBentSteel = 1037;        // grade list of the bent-up bars
constexpr int kStirrupDiameter = 1054;  // stirrup diameter list
constexpr int kLegs = 1059;             // legs
constexpr int kBentDiameter = 1070;     // bent-up bar diameter list
constexpr int kBentCount = 1086;        // bent-up bars
constexpr int kBentAngle = 1076;        // bent-up angle list
constexpr int kV = 1015;                // V, kN (109), or s, mm (110, 111)
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1028;           // the brief report
constexpr int kBentSteelLabel = 1004;
constexpr int kLoadDistanceLabel = 1016;
constexpr int kInputGroup = 1020;
constexpr int kBentAngleLabel = 1022;
constexpr int kBentGroup = 1023;        // the group box of the bent-up bars
constexpr int kBentDiameterLabel = 1032;
constexpr int kBentCountLabel = 1038;
constexpr int kLoadGroup = 1063;
constexpr int kTLabel = 1109;
}  // namespace dlg106

DialogResource dialog106();

// The variables of GPDLGBMV, in its order. The number of stirrup legs, which the input
// data file keeps between IDG and JIZONG, is the shell's JZS: the registry rows hand it
// to the dialog routine and take it back.
struct BmvVars {
  int KDZ = 0;     // 1 seismic design, 0 not
  int KGB = 0;     // 1 when the clear span exceeds 2.5 times the depth (seismic design)
  int IB = 0;      // web width b, mm
  int IH = 0;      // section height h, mm
  int IT = 0;      // flange allowance t, mm: h'f (T), hf + h'f - a (I), 0 (rectangle)
  int ICS = 0;     // concrete grade number
  int ISS = 0;     // stirrup steel grade number
  int IA = 0;      // centroid of the tension bars to the near edge, mm
  int IDG = 0;     // stirrup diameter, mm (7 stands for 6.5 mm)
  int JIZONG = 0;  // 1 when a concentrated load dominates
  int MSS = 0;     // bent-bar steel grade number
  int MDG = 0;     // bent-bar diameter, mm
  int MZS = 0;     // number of bent bars
  int MAG = 0;     // bent-up angle, degrees
  int LDIS = 0;    // distance of the concentrated load from the support, mm
  float V = 0;     // shear force, kN (109), or stirrup spacing s, mm (110, 111)
  int JZS = 0;     // stirrup legs, the shell's own (the calculation takes them from there)
};

// The bent-up angle list " 45 60": option 1 is 45°, option 2 is 60°.
inline constexpr std::string_view kBentAngleList = " 45 60";
// Option 1 gives 45, option 2 gives 60; any other selection leaves the angle as it is.
void GTCOMBAG(int field, std::string_view list, int& angle);
// An angle up to 45 selects option 1, exactly 60 option 2; any other angle changes
// nothing (the list is not even filled).
void STCOMBAG(int angle, int field, std::string_view list);

// Dialog routine of dialog 106: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it and rewrites the file.
void GPDLGBMV(DialogContext& c, BmvVars& v);

// Module 109: stirrup spacing for the shear force V (kN) by GB 50010-2010 clauses
// 6.3.1 to 6.3.4, or 11.3.4 in seismic design, for n legs. The stirrup diameter may be
// raised (to 8 mm for beams above 800 mm, or to the detailing minimum).
void ZOQBMV(const BmvVars& in, int n);

// Module 110: shear capacity of a section with n legs of diameter idg at spacing s and
// mzs bent-up bars.
void ZOQBMVC(const BmvVars& in, int n);

// Module 111: shear capacity of the interface of a composite beam,
// V = 1.2 ft b h0 + 0.85 fyv (Asv / s) h0, within the section limit, for n legs at the
// spacing s that the record keeps in V.
void SPOSEDV(const BmvVars& in, int n);

void register_shear_beams(Registry& r);

}  // namespace zoq
