#pragma once
// Modules 1002-1004: embedded steel plates with anchor bars (GB 50010-2010, 9.7.2 and
// 9.7.3) on dialog 122 with the dialog routine GPDLGEMB: 1002 designs the straight
// anchor bars for shear, axial force and moment; 1003 designs the bent anchor bars
// beside straight ones under shear; 1004 checks the shear capacity of given bent and
// straight bars.
#include <string_view>

#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 122.
namespace dlg122 {
constexpr int kThick = 1059;     // plate thickness t (1002) or the number of bent bars (1003, 1004)
constexpr int kDiameter = 1035;  // straight anchor-bar diameter list
constexpr int kConcrete = 1036;  // concrete grade list
constexpr int kSteel = 1037;     // anchor steel grade list
constexpr int kZ = 1042;         // z, the distance of the outer anchor-bar layers (1002), mm
constexpr int kBentDiameter = 1039;  // bent-bar diameter list (1004)
constexpr int kLayers = 1057;    // layers of anchor bars, 2 to 5
constexpr int kRows = 1086;      // rows of anchor bars, 2 to 4
constexpr int kM = 1017;         // M, kN·m
constexpr int kV = 1007;         // V, kN
constexpr int kN = 1015;         // N, kN, compression positive
constexpr int kCalculate = 1118;
constexpr int kReport = 1028;
constexpr int kLabelThick = 1031;
constexpr int kLabelZ = 1022;
constexpr int kLabelN = 1041;
constexpr int kLabelM = 1012;
constexpr int kLabelV = 1032;
}  // namespace dlg122

DialogResource dialog122();

// The anchor-bar diameters of fields 1035 and 1039: 8, 10, ..., 28 mm.
inline constexpr std::string_view kAnchorDiameterList = "  8 10 12 14 16 18 20 22 25 28";
void GTCOMBMJ(int field, std::string_view list, int& d);
void STCOMBMJ(int d, int field, std::string_view list);

// The variables of GPDLGEMB, in its order. Each module keeps a set of its own.
struct EmbVars {
  int T = 0;       // plate thickness t, mm (1002)
  int D = 0;       // straight anchor-bar diameter d, mm
  int ICC = 0;     // concrete grade number
  int ISS = 0;     // anchor steel grade
  int Z = 0;       // z, mm (1002)
  int DB = 0;      // bent-bar diameter, mm (1004)
  int LAYERS = 0;  // layers of anchor bars
  int ROWS = 0;    // rows of anchor bars (1002)
  int K = 0;       // bent bars (1003, 1004)
  float M = 0;     // M, kN·m (1002)
  float V = 0;     // V, kN (1002, 1003)
  float N = 0;     // N, kN, compression positive (1002)
};

void GPDLGEMB(DialogContext& c, EmbVars& v);

// Module 1002: the straight anchor bars.
void EMBEDED(const EmbVars& v);
// Modules 1003 and 1004: the bent anchor bars, designed or checked.
void EMBEDEB(int module, const EmbVars& v);

// The preview and book picture of 1002 and those of 1003 and 1004.
void FIGEMBED(int layers, int rows, float m, float v, float n);
void TEXFIGEMBED(int layers, int rows, float m, float v, float n);
void FIGEMBEB(int module, int layers, int k, float m, float v, float n);
void TEXFIGEMBEB(int module, int layers, int k, float v);

void register_embedded(Registry& r);

}  // namespace zoq
