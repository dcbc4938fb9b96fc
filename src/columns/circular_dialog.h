#pragma once
// Dialog 154 of the solid circular columns: 214 designs a short or medium-length column
// under eccentric compression or tension, 215 checks one with given bars, 221 designs a
// slender column under moments about two axes (columns/circular.h). GPDLGC is its
// dialog routine; the module code chooses the input data file, the fields read and the
// preview. The resource is registered once, with module 214's row.
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 154.
namespace dlg154 {
constexpr int kD = 1042;           // diameter D, mm
constexpr int kA = 1057;           // a, the bar centres to the near face, mm
constexpr int kLc = 1059;          // column length Lc between the supports, mm
constexpr int kConcrete = 1035;    // concrete grade list (C25 to C50)
constexpr int kSteel = 1036;       // steel grade list (335, 400, 500)
constexpr int kN = 1007;           // N, kN, compression positive
constexpr int kM2 = 1015;          // M2 (221: Mx), kN·m
constexpr int kM1 = 1017;          // M1 (221: My), kN·m
constexpr int kRatio = 1037;       // target minimum ratio list (214, 221)
constexpr int kAs = 1019;          // area As of the bars, mm² (215)
constexpr int kSeismic = 1060;     // check box "抗震设计"
constexpr int kRatioGroup = 1063;  // the group box of the ratio (215: of As)
constexpr int kM2Label = 1018;
constexpr int kM1Label = 1020;
constexpr int kReport = 1050;      // the brief report
constexpr int kCalculate = 1;
constexpr int kClose = 2;
constexpr int kClosedHeight = 120;
constexpr int kOpenHeight = 300;
}  // namespace dlg154

DialogResource dialog154();

// The variables of GPDLGC, in its order after the error count.
struct CircleVars {
  int a = 40;        // a, mm
  int D = 0;         // diameter D, mm
  int CC = 0;        // concrete grade number (25 to 50)
  int JS = 0;        // steel grade (335, 400, 500)
  int KDZ = 0;       // seismic flag: 1 seismic design
  int Lc = 0;        // Lc, mm
  float As = 0;      // area of the bars, mm² (215); 0 for 214 and 221
  float ratio = 0;   // target minimum ratio, per cent (215: 0.005)
  float N = 0;       // kN, compression positive
  float M1 = 0;      // kN·m (221: My)
  float M2 = 0;      // kN·m (221: Mx)
};

// Dialog routine of dialog 154 for modules 214, 215 and 221 (the module of the
// context chooses the input data file and the fields read): fill puts the file (or the
// defaults) into the dialog and draws the preview; read-back checks the fields (a
// message box and a count for each failure, every check run but the one of M2 in 214
// and 221, which ends the read-back at once), rewrites the file and redraws the preview.
void GPDLGC(DialogContext& c, CircleVars& v);

// The preview of dialog 154: the circle of diameter D with 6 bars, for 221 with the
// moment arrows. Draws into the picture field selected last.
void dialog154_preview(int module, int d);

}  // namespace zoq
