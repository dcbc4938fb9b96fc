#pragma once
// Modules 203 and 204: circular columns with spiral (indirect) reinforcement in axial
// compression, GB 50010 6.2.16. 203 designs the pitch of a spiral of a chosen bar for
// the force N, 204 checks a given pitch. Dialog 118 with its dialog routine SGPDLG and
// the calculation CENTPJS.
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 118.
namespace dlg118 {
constexpr int kD = 1059;          // diameter D, mm
constexpr int kL0 = 1057;         // effective length l0, mm
constexpr int kCover = 1042;      // cover a of the longitudinal bars, mm
constexpr int kConcrete = 1035;   // concrete grade list
constexpr int kSteel = 1036;      // steel grade of the longitudinal bars
constexpr int kSpiralSteel = 1037;  // steel grade of the spiral
constexpr int kSpiralBar = 1054;  // spiral bar diameter list (6.5 mm is 7)
constexpr int kAs = 1021;         // A's, mm²
constexpr int kForce = 1015;      // 203: N, kN; 204: the pitch s, mm
constexpr int kForceLabel = 1004;
constexpr int kCalculate = 1027;
constexpr int kClose = 1105;
constexpr int kReport = 1028;     // the brief report
constexpr int kClosedHeight = 120;
constexpr int kOpenHeight = 300;
}  // namespace dlg118

DialogResource dialog118();

// The variables of SGPDLG, in its order after the module code.
struct SgpVars {
  int NBAR = 0;   // bars of the preview (the first standard arrangement of the circle)
  int IH = 0;     // D, mm
  int ICC = 0;    // concrete grade number (20 to 80)
  int ISS = 0;    // steel grade of the longitudinal bars
  int JSS = 0;    // steel grade of the spiral
  int IDG = 0;    // spiral bar diameter, mm; 7 stands for 6.5 mm
  int KAN = 0;    // cover a of the longitudinal bars, mm
  int LH0 = 0;    // l0, mm
  float AS = 0;   // A's, mm²
  float ZL = 0;   // 203: N, kN; 204: the pitch s, mm
};

// Dialog routine of dialog 118: filling, it takes the module's input data file (or the
// defaults) and draws the preview; reading back, it checks the fields (a message box
// and a count for each failure, every check run), rewrites the file and redraws the
// preview.
void SGPDLG(DialogContext& c, SgpVars& v);

// The design (203) or the check (204). Writes both files and field 1025 and closes the
// files.
void CENTPJS(int module, const SgpVars& v);

void register_spiral_columns(Registry& r);

}  // namespace zoq
