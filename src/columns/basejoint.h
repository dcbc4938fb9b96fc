#pragma once
// Module 222: the shear capacity of the horizontal joint at the base of a precast column
// under seismic action, JGJ 1-2014 (precast concrete structures) formula 7.2.3:
// V_uE = 0.8N + 1.65 A_sd √(fc fy) in compression,
// 1.65 A_sd √(fc fy [1 − (N/(A_sd fy))²]) in tension. Dialog 143 with its dialog routine
// GPDLGZHUDI, the calculation KUVZHUDI, the preview FIGZHUDI and the book picture
// TEXFIGZHUDI.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 143.
namespace dlg143 {
constexpr int kConcrete = 1035;  // concrete grade list C25-C50
constexpr int kSteel = 1036;     // steel grade list 235-600
constexpr int kAsd = 1007;       // A_sd, mm²
constexpr int kN = 1015;         // N, kN, compression positive, tension negative
constexpr int kCalculate = 1113;
constexpr int kClose = 1105;
constexpr int kReport = 1028;    // the brief report
constexpr int kClosedHeight = 176;
constexpr int kOpenHeight = 280;
}  // namespace dlg143

DialogResource dialog143();

// The variables of GPDLGZHUDI, in its order after the error count.
struct ZhudiVars {
  int ICC = 0;    // concrete grade number (25 to 50)
  int ISS = 0;    // steel grade (235 to 600)
  float ASD = 0;  // A_sd, mm²
  float ZL = 0;   // N, kN, compression positive
};

// Dialog routine of dialog 143: fill takes "zoq-0222.TXT" (or the defaults) and draws
// the preview; read-back checks the fields (a message box for each failure, every
// check run; the error count at least 1 after a failure) and rewrites the file.
void GPDLGZHUDI(DialogContext& c, ZhudiVars& v);

// The capacity V_uE. Writes both files and field 1025 and closes the files.
void KUVZHUDI(const ZhudiVars& v);

// The preview into the picture field selected last: the column in its socket, the three
// bars across the joint, the joint, and the arrow of N (down for compression, N ≥ 0).
void FIGZHUDI(float n);

// The fixed picture of the joint in the book (unit 9); N is not used.
void TEXFIGZHUDI(float n);

void register_base_joint(Registry& r);

}  // namespace zoq
