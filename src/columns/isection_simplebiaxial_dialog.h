#pragma once
// Dialog 101 of the I-section column 211 and the simplified biaxial design 213 (the
// template also holds controls of other column dialogs, which the input items hide or
// blank). BGPDLGR is its dialog routine; the module code chooses the input data file,
// the fields read, the checks and the record layout. The resource is registered once,
// with module 211's row.
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 101.
namespace dlg101 {
constexpr int kA = 1042;           // a (= a'), mm
constexpr int kALabel = 1032;
constexpr int kB = 1086;           // b (211: web width), mm
constexpr int kH = 1089;           // h, mm
constexpr int kBf = 1059;          // b'f, mm (211)
constexpr int kHf = 1065;          // h'f, mm (211)
constexpr int kLc = 1007;          // lc, m
constexpr int kConcrete = 1035;    // concrete grade list
constexpr int kSteel = 1036;       // steel grade list
constexpr int kRatio = 1037;       // minimum ratio list (213)
constexpr int kCorner = 1040;      // corner bar diameter list (213)
constexpr int kSeismic = 1060;     // check box "抗震设计"
constexpr int kN = 1015;           // N, kN, compression positive
constexpr int kM2 = 1017;          // M2 (213: Mx2), kN·m
constexpr int kM1 = 1019;          // M1 (213: Mx1), kN·m
constexpr int kMy2 = 1021;         // My2, kN·m (213)
constexpr int kMy1 = 1023;         // My1, kN·m (213)
constexpr int kM2Label = 1016, kM1Label = 1018, kMy2Label = 1020, kMy1Label = 1022;
constexpr int kRatioLabel = 1031, kRatioUnit = 1004, kCornerLabel = 1080;
constexpr int kResult3 = 1028;     // the third result line (211)
constexpr int kReport = 1050;      // the brief report
constexpr int kCalculate = 1;
constexpr int kClose = 2;
constexpr int kClosedHeight = 164;
constexpr int kOpenHeight = 330;
}  // namespace dlg101

DialogResource dialog101();

// The variables of BGPDLGR, in its order after the module code and the error count.
struct BgpVars {
  int NBAR = 0;      // bars of the first standard arrangement of b × h (the 213 preview)
  int a = 40;        // a = a', mm
  int b = 0;         // b (211: web width), mm
  int bf = 0;        // b'f, mm (211)
  int h = 0;         // h, mm
  float hf = 0;      // h'f, mm (211)
  int CC = 0;        // concrete grade number (20 to 80)
  int JS = 0;        // steel grade (335, 400, 500, 600)
  int JD = 0;        // corner bar diameter, mm; 0 none (213)
  int KDZ = 0;       // seismic flag: 1 seismic design
  float lc = 0;      // column length, m
  float PJLMIN = 0;  // minimum ratio, per cent (213)
  float N = 0;       // kN, compression positive
  float M1 = 0;      // M1 (213: Mx1), kN·m
  float M2 = 0;      // M2 (213: Mx2), kN·m
  float My1 = 0;     // My1, kN·m (213); 211 carries a here
  float My2 = 0;     // My2, kN·m (213); 211 carries a here
};

// Dialog routine of dialog 101 for modules 211 and 213: filling, it fills the dialog
// from the module's input data file (or the defaults) and draws the preview; reading
// back, it reads the fields, checks them (a message box and a count for each failure),
// rewrites the file and redraws the preview. 213 with neither moment returns after its
// box, the file unchanged.
void BGPDLGR(DialogContext& c, BgpVars& v);

}  // namespace zoq
