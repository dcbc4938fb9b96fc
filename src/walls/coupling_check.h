#pragma once
// Module 904: the shear check of an ordinary coupling beam with given stirrups
// (JGJ 3-2010 7.2.22). Dialog 133 with the dialog routine GPDLGLBC and the calculation
// ZOQLBC.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 133.
namespace dlg133 {
constexpr int kB = 1086;         // beam width b, mm
constexpr int kH = 1089;         // beam depth h, mm
constexpr int kA = 1042;         // a, mm
constexpr int kSpan = 1057;      // clear span ln, mm
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kSteel = 1036;     // grade of the stirrups
constexpr int kDiameter = 1037;  // stirrup diameter
constexpr int kLegs = 1059;      // number of stirrup legs n
constexpr int kSpacing = 1039;   // stirrup spacing
constexpr int kSeismic = 1060;   // check box: seismic design
constexpr int kCalculate = 1113;
constexpr int kReport = 1050;    // the brief report
}  // namespace dlg133

DialogResource dialog133();

// The variables of GPDLGLBC, in the order of the input data file.
struct LbcVars {
  int IB = 0;   // beam width b, mm
  int IH = 0;   // beam depth h, mm
  int ICS = 0;  // concrete grade number
  int ISS = 0;  // steel grade of the stirrups
  int IA = 0;   // a, mm
  int IDG = 0;  // stirrup diameter, mm (7 for 6.5 mm)
  int JS = 0;   // stirrup spacing s, mm
  int JZS = 0;  // number of stirrup legs n
  int KDZ = 0;  // 1 seismic design, 0 not
  int LKD = 0;  // clear span ln, mm
};

// Dialog routine of dialog 133: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGLBC(DialogContext& c, LbcVars& v);

// The smaller of the section limit and the capacity of concrete and stirrups.
void ZOQLBC(const LbcVars& v);

void register_coupling_beam_check(Registry& r);

}  // namespace zoq
