#pragma once
// Module 906: the design of the concentrated diagonal bars (hidden diagonal brace) of a
// coupling beam (GB 50010 11.7.8, 11.7.10). Dialog 132 with the dialog routine GPDLGLBX
// and the calculation ZOQLBX.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 132.
namespace dlg132 {
constexpr int kB = 1042;         // beam width b, mm
constexpr int kH = 1086;         // beam depth h, mm
constexpr int kA = 1057;         // a = a', mm
constexpr int kSpan = 1059;      // clear span ln, mm
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kSteel = 1036;     // grade of the diagonal bars
constexpr int kGrade = 1053;     // seismic grade list (NF = position)
constexpr int kMl = 1007;        // end moment at the left end, kN·m
constexpr int kMr = 1015;        // end moment at the right end, kN·m
constexpr int kVg = 1017;        // shear of the gravity load, kN
constexpr int kAngle = 1019;     // angle α of the diagonals, degrees
constexpr int kCalculate = 1113;
constexpr int kReport = 1050;    // the brief report
}  // namespace dlg132

DialogResource dialog132();

// The variables of GPDLGLBX, in the order of the input data file.
struct LbxVars {
  int KHIGH = 0;  // no role in this module; always 0
  int IC = 0;     // concrete grade number
  int IS = 0;     // steel grade of the diagonal bars
  int IA = 0;     // a = a', mm
  int NF = 0;     // 1 grade one at intensity 9, 2-5 grades one to four, 6 non-seismic
  int B = 0;      // beam width b, mm
  int H = 0;      // beam depth h, mm
  int Ln = 0;     // clear span ln, mm
  float Ml = 0;   // end moment M^l_b, kN·m
  float Mr = 0;   // end moment M^r_b, kN·m
  float Vg = 0;   // shear V_Gb of the gravity load on the simply supported beam, kN
  float ALF = 0;  // angle α of the diagonals to the beam axis, degrees
};

// Dialog routine of dialog 132: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGLBX(DialogContext& c, LbxVars& v);

// The design shear, the section limit and the area of one diagonal group with its bars.
void ZOQLBX(const LbxVars& v);

void register_diagonal_braced_beams(Registry& r);

}  // namespace zoq
