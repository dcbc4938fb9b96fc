#pragma once
// Module 1201: the fatigue check of a flexural member of rectangular or T section (the
// flange on top) under repeated load (GB 50010-2010, 6.7): the concrete stress at the
// compression edge, the stress range of the tension steel and the shear at the neutral
// axis with the stirrups, on the transformed section with the fatigue modulus of the
// concrete. Dialog 124 with the dialog routine GPDFTGM, the calculation ZOQFTGM and the
// fatigue tables of 4.1.6 and 4.2.6.
#include <optional>

#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 124.
namespace dlg124 {
constexpr int kB = 1090;         // web width b, mm
constexpr int kH = 1120;         // height h, mm
constexpr int kTopWidth = 1089;  // b'f of the top flange, mm
constexpr int kTopThick = 1023;  // h'f, mm
constexpr int kBotWidth = 1119;  // bf of a bottom flange, mm (refused)
constexpr int kBotThick = 1046;  // hf, mm
constexpr int kA = 1042;         // a, mm
constexpr int kAp = 1057;        // a', mm
constexpr int kConcrete = 1035;  // C25 to C50
constexpr int kBarGrade = 1036;
constexpr int kTieGrade = 1037;
constexpr int kAs = 1007;        // As, mm²
constexpr int kAsp = 1015;       // A's, mm²
constexpr int kLegs = 1059;
constexpr int kTieDiameter = 1054;
constexpr int kSpacing = 1086;   // stirrup spacing s, mm
constexpr int kMmax = 1017;      // M^f_max, kN·m
constexpr int kMmin = 1019;      // M^f_min, kN·m
constexpr int kVmax = 1064;      // V^f_max, kN
constexpr int kVmin = 1065;      // V^f_min, kN
constexpr int kCalculate = 1;
constexpr int kReport = 1050;
}  // namespace dlg124

DialogResource dialog124();

// The variables of GPDFTGM, in its order.
struct FtgVars {
  int IB = 0, IH = 0, IA = 0, IAB = 0, ICS = 0, ISS = 0, JSS = 0, IDG = 0, JZS = 0, KS = 0;
  int BF = 0;       // bottom flange width bf, mm
  float HF = 0;     // bottom flange height hf, mm
  int BFA = 0;      // top flange width b'f, mm
  float HFA = 0;    // top flange height h'f, mm
  float AS = 0;     // As, mm²
  float ASBAR = 0;  // A's, mm²
  float XM2 = 0;    // M^f_max, kN·m
  float XM1 = 0;    // M^f_min, kN·m
  float VM2 = 0;    // V^f_max, kN
  float VM1 = 0;    // V^f_min, kN
};

void GPDFTGM(DialogContext& c, FtgVars& v);
void ZOQFTGM(const FtgVars& v);

// The permitted fatigue stress range Δf^f_y of grades 335 and 400 by the stress ratio ρ
// (table 4.2.6-1), N/mm². Nothing for ρ above 0.9 (with the line " ρ>0.9,超出规范可用范围"
// in the brief report), for another grade and for a ratio that is not a number.
std::optional<float> GTDETY(float rho, int grade);
// γp of the concrete in compression (table 4.1.6-1; a reversal, ρ below 0, 0.60).
std::optional<float> GTGAMP(float rho);
// γp of the concrete in tension (table 4.1.6-2; a reversal, ρ below 0, 0.60).
std::optional<float> GTGAMPT(float rho);
// E^f_c, the fatigue modulus of the concrete (table 4.1.6-3), N/mm².
float GETECF(float fcu);

void register_fatigue(Registry& r);

}  // namespace zoq
