#pragma once
// Module 1506: the check of a simply supported post-tensioned beam of I, T or
// rectangular section whose tendons run in ducts that follow a circular arc over half
// the span: the flexural capacity, the net and the transformed section, the control
// stress and the losses (the anchorage loss over the reverse-friction length of GB 50010
// appendix J), crack resistance of grade two and the concrete stresses at transfer;
// dialog 150, its dialog routine GPDPC6 and the calculation ZOQ1506P.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

namespace dlg150 {
// Section, mm.
constexpr int kB = 1059;
constexpr int kH = 1086;
constexpr int kBfa = 1089;  // top (compression) flange b'f, 0: none
constexpr int kHfa = 1091;  // its height h'f
constexpr int kBf = 1119;   // bottom flange bf, 0: none
constexpr int kHf = 1093;   // its height hf
constexpr int kAp = 1057;   // ap, tendons Ap to the bottom face
constexpr int kApp = 1090;  // a'p, tendons A'p to the top face
constexpr int kAs = 1120;   // as, bars As to the bottom face
constexpr int kAsp = 1121;  // a's, bars A's to the top face
// Materials.
constexpr int kConcrete = 1035;  // C30 … C80
constexpr int kBars = 1036;      // grade of the ordinary bars
constexpr int kTendon = 1037;    // the ten prestressing steels
constexpr int kModulus = 1051;   // Ep
constexpr int kDuct = 1040;      // kind of duct
constexpr int kOrdinary = 1110;  // relaxation: ordinary
constexpr int kLow = 1111;       // relaxation: low
// Steel and ducts.
constexpr int kAreaP = 1017;   // Ap, mm²
constexpr int kAreaPp = 1019;  // A'p
constexpr int kAreaS = 1021;   // As
constexpr int kAreaSp = 1023;  // A's
constexpr int kDiameter = 1061;  // D of a duct, mm
constexpr int kDucts = 1122;     // number of ducts, 0 … 5
constexpr int kDrawIn = 1060;    // a, anchorage deformation and draw-in, mm
// Coefficients, span (m) and loads (kN/m).
constexpr int kKappa = 1049;
constexpr int kMu = 1050;
constexpr int kPsi = 1043;
constexpr int kRadius = 1046;  // rc of the tendons' arc, m
constexpr int kTheta = 1064;   // θ, the angles of the curved duct, rad
constexpr int kL0 = 1065;
constexpr int kL = 1066;       // projected length of the tensioned tendon
constexpr int kGk = 1048;
constexpr int kQk = 1087;
constexpr int kCalculate = 6;
constexpr int kReport = 1028;
}  // namespace dlg150

DialogResource dialog150();

// The variables of GPDPC6 and ZOQ1506P (mm, mm², m, kN/m, N/mm²).
struct Pc6Vars {
  int IB = 0;
  int IH = 0;
  int IA = 0;     // as
  int IAB = 0;    // a's
  int IBF = 0;    // bf
  int IBB = 0;    // b'f
  int IAP = 0;    // ap
  int IAPB = 0;   // a'p
  int IDUCT = 0;  // D
  int ICS = 0;    // concrete grade number
  int ISS = 0;    // grade of the ordinary bars
  int JSS = 0;    // fptk code of the tendons
  int IT = 0;     // a
  int KD = 0;     // kind of duct
  int KSC = 0;    // relaxation: 1 ordinary, 2 low
  float AP = 0;
  float APB = 0;
  int NDUCT = 0;  // n
  float AS = 0;
  float ASB = 0;
  float CK = 0;   // κ
  float CMU = 0;  // μ
  float EP = 0;
  int IHF = 0;    // hf
  int IHFA = 0;   // h'f
  float PSI = 0;
  float RC = 0;
  float THE = 0;
  float XL = 0;     // l0
  float XLENG = 0;  // l
  float GK = 0;
  float QK = 0;
};

// The values of the calculation (N/mm², mm, mm², mm⁴, N; loads kN/m, moments kN·m,
// lengths of the tendon m).
struct PosttensionedBeam {
  // Materials.
  float fcu = 0, ftk = 0, fck = 0, Ec = 0, fy = 0, Es = 0, fpy = 0, fptk = 0, alpha_ep = 0, alpha_es = 0;
  // Moments.
  float q = 0, M = 0, MG = 0, Mk = 0;
  // The section.
  int hb = 0;
  float duct = 0;  // the ducts' area n πD²/4
  float Ac = 0, An = 0, A0 = 0;
  float Sc = 0, Sd = 0, Ss = 0, Sn = 0, S0 = 0;
  float yn = 0, ynp = 0, y0 = 0, y0p = 0;
  double own_top = 0, own_web = 0, own_bottom = 0, own_ducts = 0, Iown = 0, I = 0;  // printed whole
  float In = 0, I0 = 0;
  bool section = true;  // An, A0, In and I0 above 0
  // Control stress and losses.
  float sigma_con = 0, straight = 0, k = 0, lf = 0, x = 0, sigma_l1 = 0;
  float s = 0, sigma_l2 = 0, sigma_lI = 0, NpI = 0, epnI = 0;
  float sigma_l4 = 0, rho = 0, sigma_pcI = 0, sigma_l5 = 0, sigma_lII = 0, sigma_l = 0, total = 0;
  float sigma_pII = 0, Np = 0, ysn = 0, epn = 0, sigma_pcII = 0;
  bool resultant = true;  // the resultant Np not 0
  float sigma_pcp = 0, sigma_p0 = 0;  // the precompression at the tendons and σp0
  // The upper tendons A'p (GB 50010 10.1.6, 10.1.7 and 6.2.10): their distances from the
  // net centroid and those of the bars, their stresses and losses.
  float fpyp = 0;                   // f'py
  float ypn = 0, yppn = 0, yspn = 0;  // ypn = yn − ap, y'pn = h − a'p − yn, y'sn = h − a's − yn
  float sigma_ppcI = 0, rho_p = 0, sigma_l5p = 0, sigma_lIIp = 0, total_p = 0, sigma_lp = 0, sigma_ppII = 0;
  float sigma_ppcp = 0, sigma_p0p = 0;  // σ'pc at A'p after all losses and σ'p0
  // Checks: the capacity (N·mm) and the stresses.
  float Mu = 0;
  // γ of GB 50010 7.2.4, W0 = I0/y0 and the cracking moment Mcr (N·mm) of formula
  // 7.2.3-6, and whether Mu falls below it (10.1.17).
  float gamma = 0, W0 = 0, Mcr = 0;
  bool below_cracking = false;
  float sigma_ck = 0, delta = 0, sigma_cc = 0, sigma_ct = 0;
  int failures = 0;
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file and
// draws the section.
void GPDPC6(DialogContext& c, Pc6Vars& v);

// The calculation of 1506: writes the brief report and the book, the verdict into field
// 1025, and closes both files.
void ZOQ1506P(const Pc6Vars& v);
// The same, with the values it worked (those of the steps it reached).
PosttensionedBeam check_posttensioned_beam(const Pc6Vars& v);

void register_posttensioned_check(Registry& r);

}  // namespace zoq
