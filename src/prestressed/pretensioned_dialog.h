#pragma once
// Dialog 149 of the pretensioned beam or slab 1504: the resource, the input record and
// the dialog routine GPDPC3, which fills the dialog from "zoq-1504.TXT" or with
// defaults, reads it back, checks it, rewrites the file and draws the section.
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

namespace dlg149 {
// Section, mm.
constexpr int kB = 1059;      // web width b
constexpr int kH = 1086;      // section height h
constexpr int kBfa = 1089;    // top (compression) flange b'f, 0: none
constexpr int kHfa = 1007;    // its height h'f
constexpr int kBf = 1119;     // bottom (tension) flange bf, 0: none
constexpr int kHf = 1015;     // its height hf
constexpr int kAp = 1087;     // ap, lower tendons to the bottom face
constexpr int kApp = 1057;    // a'p, upper tendons to the top face
constexpr int kAs = 1121;     // as, lower bars to the bottom face
constexpr int kAsp = 1091;    // a's, upper bars to the top face
// Materials.
constexpr int kConcrete = 1035;  // C30 … C80
constexpr int kTendon = 1037;    // fptk code of the tendons
constexpr int kBars = 1036;      // grade of the ordinary bars
constexpr int kEp = 1051;        // modulus of the tendons
// Areas, mm².
constexpr int kAreaPp = 1017;  // A'p
constexpr int kAreaP = 1019;   // Ap
constexpr int kAreaS = 1088;   // As
constexpr int kAreaSp = 1061;  // A's
// Span in m and moments in kN·m.
constexpr int kL0 = 1065;
constexpr int kM = 1021;
constexpr int kMk = 1023;
constexpr int kMq = 1066;
// Coefficients.
constexpr int kPsi = 1043;     // ψ = σcon / fptk
constexpr int kDrawIn = 1120;  // a, anchorage deformation and draw-in, mm
constexpr int kZeta = 1046;    // ζ, relaxation loss / σcon
constexpr int kDt = 1060;      // Δt, tendons against the bed, degrees
constexpr int kL = 1064;       // tensioning length l, m
constexpr int kBeta = 1048;    // β, concrete strength at release / design grade
constexpr int kEta = 1049;     // η, share of the relaxation before release
constexpr int kDeq = 1050;     // deq of the lower bars, mm
constexpr int kCs = 1122;      // cs, cover of the lower bars, mm
constexpr int kCalculate = 6;
constexpr int kReport = 1028;
}  // namespace dlg149

DialogResource dialog149();

// The variables of GPDPC3 and ZOQ1504P, in the order of their arguments (lengths mm,
// areas mm², stresses N/mm², moments kN·m, spans m).
struct Pc3Vars {
  int IB = 0;        // b
  int IH = 0;        // h
  int IA = 0;        // as
  int IAB = 0;       // a's
  int IBF = 0;       // bf, 0: no bottom flange
  int IBB = 0;       // b'f, 0: no top flange
  float AD = 0;      // ap
  int IAPB = 0;      // a'p
  int IC = 0;        // cs
  int ICS = 0;       // concrete grade number, 30 … 80
  int ISS = 0;       // grade of the ordinary bars
  int JSS = 0;       // fptk code of the tendons
  int IT = 0;        // Δt
  int NA = 0;        // a, anchorage deformation and draw-in
  float ARP = 0;     // Ap
  float APB = 0;     // A'p
  float AS = 0;      // As
  float ASB = 0;     // A's
  float CS = 0;      // η
  float DELT = 0;    // ζ
  float DEQ = 0;     // deq
  float EP = 0;      // Ep
  float HF = 0;      // hf
  float HFA = 0;     // h'f
  float PSI = 0;     // ψ
  float SCC = 0;     // β
  float XL = 0;      // l0, m
  float XLENG = 0;   // l, m
  float XM = 0;      // M
  float XMK = 0;     // Mk
  float XMQ = 0;     // Mq
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file and
// draws the section.
void GPDPC3(DialogContext& c, Pc3Vars& v);

// The section of the fields as they stand (the redraw on a change and a focus move).
void preview149();

}  // namespace zoq
