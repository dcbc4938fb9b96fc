#pragma once
// Module 901: the design of a shear wall pier. Dialog 115 with the dialog routine
// GPDLGDWL, the calculation ZOQWALL and the normal-section routines of the concrete
// code (WALLCM) and of the tall-building code JGJ 3-2010 (WALLHM).
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 115.
namespace dlg115 {
constexpr int kConcreteCode = 1110;   // radio "混规方法" (KH 0), first of its pair
constexpr int kTallBuilding = 1111;   // radio "高规方法" (KH 1)
constexpr int kHswOneSide = 1112;     // radio "hsw=h0-a'" (KSW 1), first of its pair
constexpr int kHswBothSides = 1115;   // radio "hsw=h0-a-2a'" (KSW 0)
constexpr int kStrengthened = 1103;   // check box: bottom strengthened part (KR)
constexpr int kFirstStorey = 1069;    // check box: first-storey wall (KSC)
constexpr int kConstrained = 1060;    // check box: constrained boundary element (KY)
constexpr int kConcrete = 1035;       // concrete grade list
constexpr int kEndBars = 1036;        // grade of the end bars
constexpr int kWebBars = 1040;        // grade of the distributed bars
constexpr int kA = 1042;              // a, mm
constexpr int kAp = 1057;             // a', mm
constexpr int kSpacing = 1039;        // spacing of the horizontal bars
constexpr int kGrade = 1053;          // seismic grade list (NF = position)
constexpr int kImportance = 1037;     // importance factor γ0
constexpr int kRatio = 1088;          // ratio of the vertical distributed bars, %
constexpr int kB = 1059;              // wall thickness b, mm
constexpr int kH = 1086;              // wall length h, mm
constexpr int kBf = 1043;             // flange width bf at the first end, mm
constexpr int kHf = 1046;             // flange dimension hf at the first end, mm
constexpr int kBfp = 1021;            // flange width b'f at the second end, mm
constexpr int kHfp = 1023;            // flange dimension h'f at the second end, mm
constexpr int kShearFactor = 1054;    // shear amplification factor list
constexpr int kHeight = 1048;         // wall height, m
constexpr int kV = 1087;              // design shear, kN
constexpr int kM = 1007;              // design moment, kN·m
constexpr int kN = 1064;              // design axial force, kN, compression positive
constexpr int kN0 = 1061;             // axial force under the representative gravity load, kN
constexpr int kCalculate = 1;
constexpr int kReport = 1028;         // the brief report
}  // namespace dlg115

DialogResource dialog115();

// The variables of GPDLGDWL, in the order of the input data file.
struct WallVars {
  int KH = 0;    // method: 0 the concrete code GB 50010, 1 the tall-building code JGJ 3
  int KR = 0;    // 1 bottom strengthened part of the wall
  int KSC = 0;   // 1 first-storey wall
  int KSW = 0;   // hsw under the concrete-code method: 1 h - a - a', 0 h - 2(a + a')
  int KY = 0;    // 1 constrained boundary element, 0 constructional
  int IC = 0;    // concrete grade number
  int IS = 0;    // steel grade of the end bars
  int JS = 0;    // steel grade of the distributed bars (the first JS of the name line)
  int IA = 0;    // a, centre of the end bars to the near face, mm
  int IAB = 0;   // a', the same at the compression end, mm
  int JSP = 0;   // spacing s of the horizontal bars, mm (the second JS of the name line)
  int NF = 0;    // seismic grade: 1-4 grades one to four, 5 non-seismic
  float CIM = 0;  // importance factor γ0
  float PSV = 0;  // ratio of the vertical distributed bars, %
  int B = 0;      // wall thickness b, mm
  int H = 0;      // wall length h, mm
  float BF = 0;   // flange width bf at the first (tension) end, mm
  float HF = 0;   // flange dimension hf at the first end, mm
  float BFB = 0;  // flange width b'f at the second (compression) end, mm
  float HFB = 0;  // flange dimension h'f at the second end, mm
  float SCV = 0;  // shear amplification factor
  float Lo = 0;   // wall height, m
  float V = 0;    // design shear, kN
  float M = 0;    // design moment, kN·m
  float N = 0;    // design axial force, kN, compression positive
  float N0 = 0;   // axial force under the representative gravity load, kN
};

// The height hsw of the zone of uniformly distributed vertical bars, mm: h - a - a'
// by the concrete code's choice KSW = 1, else h - 2(a + a').
int wall_hsw(const WallVars& v);

// Dialog routine of dialog 115: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGDWL(DialogContext& c, WallVars& v);

// Module 901: the end steel of the wall pier from the normal section (or eccentric
// tension), the out-of-plane axial check, the minimum end steel and bar group, and the
// horizontal distributed bars from the shear. Writes both files and closes them; puts
// the results into fields 1025 and 1026.
void ZOQWALL(const WallVars& v);

// What a normal-section routine gives back: α1 of the concrete, the area Asw of the
// distributed vertical bars within hsw and the end steel As = A's of one end (zero or
// negative when the concrete and the distributed bars suffice). `settled` is false when
// the iteration of the small eccentricity reached its cap without a depth: there is no
// As, and the calculation stops.
struct WallSection {
  float alpha1 = 0.0f;
  float asw = 0.0f;
  float as = 0.0f;
  bool settled = true;
};

// The normal section under M and N >= 0 by the concrete code GB 50010 (6.2.19, with the
// distributed bars of the web over the height hsw).
WallSection WALLCM(const WallVars& v, float hsw);

// The normal section under M and N >= 0 by the tall-building code JGJ 3-2010 7.2.8, with
// the distributed bars' area Asw as the caller computed it; unequal flanges are taken.
WallSection WALLHM(const WallVars& v, float asw);

void register_walls(Registry& r);

}  // namespace zoq
