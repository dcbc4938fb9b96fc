#pragma once
// Module 1101: the volumetric hoop ratio ρv and the confinement characteristic value
// λv = fyv·ρv/fc of a rectangular column, or of a circular one (b = 0, diameter h),
// from its hoop arrangement (GB 50010-2010, 6.6.3 and 11.4.17). The values are reported
// for the engineer to compare with the code; no verdict. Dialog 121 with the dialog
// routine GPDCHARA, the preview FIGSTRIP and the calculation CHARA.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 121.
namespace dlg121 {
constexpr int kB = 1089;          // width b, mm; 0 for a circular column of diameter h
constexpr int kH = 1119;          // height h (the diameter D when b = 0), mm
constexpr int kDiameter = 1035;   // hoop bar diameter list
constexpr int kSpacing = 1086;    // hoop spacing s, mm
constexpr int kCover = 1042;      // cover c of the longitudinal bars, mm
constexpr int kLegsB = 1057;      // n, the legs within the width b (parallel to h)
constexpr int kLegsH = 1059;      // m, the legs within the height h (parallel to b)
constexpr int kConcrete = 1036;   // C20 to C80
constexpr int kSteel = 1037;      // hoop steel grade
constexpr int kCalculate = 1118;
constexpr int kReport = 1028;
}  // namespace dlg121

DialogResource dialog121();

// The variables of GPDCHARA, in the order of its input data file.
struct CharaVars {
  int B = 0;    // width b, mm (0: circular)
  int H = 0;    // height h or diameter D, mm
  int ICS = 0;  // concrete grade number
  int JSS = 0;  // hoop steel grade
  int C = 0;    // cover c, mm
  int D = 0;    // hoop diameter code: 6, 7 (6.5 mm), 8 … 16
  int S = 0;    // hoop spacing s, mm
  int N = 0;    // legs within b
  int M = 0;    // legs within h
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file and
// draws the section.
void GPDCHARA(DialogContext& c, CharaVars& v);
void FIGSTRIP(int b, int h, int n, int m);
void CHARA(const CharaVars& v);

void register_confinement(Registry& r);

}  // namespace zoq
