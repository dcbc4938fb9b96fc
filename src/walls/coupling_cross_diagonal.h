#pragma once
// Module 905: the shear check of a coupling beam of seismic grade one or two with
// crossing diagonal bars (GB 50010 11.7.10). Dialog 134 with the dialog routine GPDLBCC
// and the calculation ZOQLBCC.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 134.
namespace dlg134 {
constexpr int kB = 1089;             // beam width b, mm
constexpr int kH = 1119;             // beam depth h, mm
constexpr int kA = 1042;             // a, mm
constexpr int kSpan = 1086;          // clear span ln, mm
constexpr int kConcrete = 1035;      // concrete grade list
constexpr int kDiagonalSteel = 1036; // grade of the diagonal bars
constexpr int kStirrupSteel = 1037;  // grade of the stirrups
constexpr int kStirrupDiameter = 1039;
constexpr int kLegs = 1057;          // stirrup legs n
constexpr int kSpacing = 1051;       // stirrup spacing
constexpr int kDiagonalDiameter = 1040;
constexpr int kDiagonalBars = 1059;  // bars m of one diagonal group
constexpr int kAngle = 1007;         // angle α of the diagonals, degrees
constexpr int kCalculate = 1113;
constexpr int kReport = 1050;        // the brief report
}  // namespace dlg134

DialogResource dialog134();

// The variables of GPDLBCC, in the order of the input data file.
struct LbccVars {
  int IA = 0;    // a, mm
  int IB = 0;    // beam width b, mm
  int IH = 0;    // beam depth h, mm
  int ICS = 0;   // concrete grade number
  int ISS = 0;   // steel grade of the stirrups
  int JSS = 0;   // steel grade of the diagonal bars
  int IDG = 0;   // stirrup diameter, mm (7 for 6.5 mm)
  int JS = 0;    // stirrup spacing s, mm
  int JZS = 0;   // stirrup legs n
  int JDS = 0;   // diameter of the diagonal bars, mm
  int LKD = 0;   // bars m of one diagonal group
  int LN = 0;    // clear span ln, mm
  float ALF = 0; // angle α of the diagonals to the beam axis, degrees
};

// Dialog routine of dialog 134: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLBCC(DialogContext& c, LbccVars& v);

// The section limit of 11.7.10-1 and the capacity of concrete, stirrups and diagonals;
// beams with ln/h above 2.5 are outside the clause.
void ZOQLBCC(const LbccVars& v);

void register_cross_diagonal_beams(Registry& r);

}  // namespace zoq
