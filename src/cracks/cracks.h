#pragma once
// Crack widths of members under the quasi-permanent combination of loads (GB 50010-2010,
// 7.1.2): rectangular members in axial tension (801), eccentric tension (802) and bending
// (803) with dialog 113, the dialog routine GPDLGDCR and the calculations ZOQCRAN,
// ZOQCRANE and ZOQCRACK; I and inverted-T flexural members (804) with dialog 125, the
// dialog routine GPDLGDCVT and the calculation ZOQCRKVT. The modules report wmax; they
// compare it with no limit.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 113 (801-803).
namespace dlg113 {
constexpr int kB = 1059;          // section width b, mm
constexpr int kH = 1086;          // section height h, mm
constexpr int kA = 1057;          // a, centre of the tension bars to the near face, mm
constexpr int kConcrete = 1035;   // concrete grade list C20 … C80
constexpr int kCover = 1042;      // cover c of the tension bars, mm
constexpr int kRepeated = 1060;   // member under directly repeated load (ψ = 1)
constexpr int kAs = 1017;         // area As of the tension bars, mm²
constexpr int kDeq = 1015;        // equivalent diameter deq, mm
constexpr int kEs = 1036;         // modulus Es of the bars, the Es list
constexpr int kLoad = 1007;       // Nq (801, 802), kN, or Mq (803), kN·m
constexpr int kE0 = 1019;         // eccentricity e0 of Nq (802), mm
constexpr int kCalculate = 1;
constexpr int kReport = 1028;
// The labels that the input items edit.
constexpr int kALabel = 1006;     // a
constexpr int kE0Label = 1008;    // e0, in three pieces
constexpr int kE0Index = 1055;
constexpr int kE0Unit = 1056;
constexpr int kLoadGroup = 1012;  // the caption of the load group
constexpr int kLoadLabel = 1044;  // the load
}  // namespace dlg113

// The fields of dialog 125 (804).
namespace dlg125 {
constexpr int kB = 1059;          // web width b, mm
constexpr int kH = 1089;          // section height h, mm
constexpr int kBf = 1086;         // width bf of the tension flange, mm (0: none)
constexpr int kHf = 1019;         // height hf of the tension flange, mm (0: none)
constexpr int kA = 1057;          // a, centre of the tension bars to the tension face, mm
constexpr int kConcrete = 1035;   // concrete grade list C20 … C80
constexpr int kCover = 1042;      // cover c of the tension bars, mm
constexpr int kRepeated = 1060;   // member under directly repeated load (ψ = 1)
constexpr int kAs = 1017;         // area As of the tension bars, mm²
constexpr int kDeq = 1015;        // equivalent diameter deq, mm
constexpr int kEs = 1036;         // modulus Es of the bars, the Es list
constexpr int kMq = 1007;         // moment Mq, kN·m
constexpr int kCalculate = 1;
constexpr int kReport = 1028;
}  // namespace dlg125

DialogResource dialog113();
DialogResource dialog125();

// The variables of GPDLGDCR, in the order of the input data file.
struct CrackVars {
  int IB = 0;      // b, mm
  int IH = 0;      // h, mm
  int IA = 0;      // a, mm (802 also a's at the other face)
  int ICS = 0;     // concrete grade number
  int IC = 0;      // cover c of the tension bars, mm
  int KZY = 0;     // 1: directly repeated load
  float AS = 0;    // As, mm²
  float DEQ = 0;   // deq, mm
  float ES = 0;    // Es, N/mm²
  float MorN = 0;  // Nq, kN (801, 802); Mq, kN·m (803)
  float E0 = 0;    // e0, mm (802; 0 for 801 and 803)
};

// The variables of GPDLGDCVT, in the order of the input data file.
struct CrackTVars {
  int IB = 0;      // web width b, mm
  int IH = 0;      // h, mm
  int IBF = 0;     // tension flange width bf, mm
  float HF = 0;    // tension flange height hf, mm
  int IA = 0;      // a, mm
  int ICS = 0;     // concrete grade number
  int IC = 0;      // cover c, mm
  int KZY = 0;     // 1: directly repeated load
  float AS = 0;    // As, mm²
  float DEQ = 0;   // deq, mm
  float ES = 0;    // Es, N/mm²
  float MorN = 0;  // Mq, kN·m
};

// Dialog routine of dialog 113 for module 801, 802 or 803: fills the dialog from the
// module's input data file (or the defaults), or reads it back, checks it, rewrites the
// file and redraws the preview, counting the refused values in the context.
void GPDLGDCR(DialogContext& c, CrackVars& v);
// Dialog routine of dialog 125 (804).
void GPDLGDCVT(DialogContext& c, CrackTVars& v);

// 801: axial tension, Ate = bh, σsq = Nq / As, αcr = 2.7.
void ZOQCRAN(const CrackVars& v);
// 802: eccentric tension, Ate = 0.5bh, σsq = Nq e' / (As (h0 − a's)), αcr = 2.4.
void ZOQCRANE(const CrackVars& v);
// 803: bending, Ate = 0.5bh, σsq = Mq / (0.87 h0 As), αcr = 1.9.
void ZOQCRACK(const CrackVars& v);
// 804: bending with a tension flange, Ate = 0.5bh + (bf − b)hf, αcr = 1.9.
void ZOQCRKVT(const CrackTVars& v);

void register_crack_widths(Registry& r);

}  // namespace zoq
