#pragma once
// Anchorage zones under the bearing plates of post-tensioned tendons (GB 50010-2010,
// 6.6.1 and 6.6.3): module 711 a rectangular plate, 712 one or two circular plates, each
// with one or two ducts and a bar mesh. Dialogs 145 and 146 (the same fields) with the
// dialog routine DLG711P.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialogs 145 and 146.
namespace dlg145 {
constexpr int kB = 1090;         // b1 (711), the plate's diameter D (712)
constexpr int kH = 1120;         // h1 (711), the zone's width b (712)
constexpr int kH2 = 1121;        // h2, the zone's height (711: its width is b1), h (712)
constexpr int kDucts = 1059;     // count of ducts (and of plates in 712), 1 or 2
constexpr int kDuct = 1060;      // duct diameter
constexpr int kConcrete = 1035;
constexpr int kSteel = 1036;
constexpr int kDiameter = 1054;  // mesh bar diameter
constexpr int kLength1 = 1089;   // L1, length of the level bars
constexpr int kCount1 = 1042;    // N1, count of the upright bars
constexpr int kLength2 = 1086;   // L2, length of the upright bars
constexpr int kCount2 = 1057;    // N2, count of the level bars
constexpr int kSpacing = 1119;   // mesh spacing s
constexpr int kLoad = 1007;      // Fl, kN
constexpr int kCalculate = 6;
constexpr int kClose = 2;
constexpr int kReport = 1028;
}  // namespace dlg145

DialogResource dialog145();
DialogResource dialog146();

// The variables of DLG711P, in its order; the input data file keeps IB, IH, IH2, JU,
// JD, ICS, JSS, IDG, L1, N1, L2, N2, JS, FL.
struct AncVars {
  int IB = 0, IH = 0, IH2 = 0;  // 711: b1, h1, h2; 712: D, b, h (mm)
  int IDG = 0;                  // mesh bar diameter (7 stands for 6.5 mm)
  int JU = 0;                   // count of ducts (712: of plates and ducts)
  int JD = 0;                   // duct diameter, mm
  int ICS = 0, JSS = 0;         // concrete grade number, steel grade of the mesh
  int L1 = 0, N1 = 0, L2 = 0, N2 = 0;  // mesh width and its upright bars, height and its level bars
  int JS = 0;                   // mesh spacing s, mm
  float FL = 0;                 // Fl, kN
};

// Dialog routine of dialogs 145 (711) and 146 (712): fills, or reads back, checks,
// rewrites the input data file and draws the preview.
void DLG711P(DialogContext& c, AncVars& v);

// The section limit Fl ≤ 1.35 βc βl fc Aln and the capacity of the meshes.
void ZOQ711P(int module, const AncVars& v);

void register_anchorage_zones(Registry& r);

}  // namespace zoq
