#pragma once
// Dialog 148 of the prestressed ties 1501 (pretensioned) and 1502 (post-tensioned): the
// resource, the input record and the dialog routine GPDPC1, which fills the dialog from
// "zoq-1501.TXT" or "zoq-1502.TXT" or with defaults, reads it back, checks it, rewrites
// the file and draws the section with its ducts.
#include "book/local_zone.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

namespace dlg148 {
// Section, mm.
constexpr int kB = 1042;       // width b
constexpr int kH = 1057;       // height h
constexpr int kDucts = 1119;   // number of ducts n, 1 or 2 (1502)
constexpr int kDuct = 1059;    // duct diameter D (1502)
// Materials.
constexpr int kConcrete = 1035;  // C30 … C80
constexpr int kBars = 1036;      // grade of the ordinary bars
constexpr int kTendon = 1037;    // fptk code of the tendons
constexpr int kEp = 1051;        // modulus of the tendons
// Coefficients and lengths.
constexpr int kPsi = 1007;      // ψ = σcon / fptk
constexpr int kLength = 1086;   // member length l, mm
constexpr int kDrawIn = 1089;   // a, anchorage deformation and draw-in, mm
constexpr int kDt = 1120;       // Δt (1501) or the loss d at the anchor mouth (1502)
constexpr int kFcu = 1090;      // f'cu, cube strength at tensioning
constexpr int kBed = 1023;      // distance between the anchorages of the bed, m (1501)
// Areas, mm².
constexpr int kAs = 1015;
constexpr int kAp = 1017;
// Relaxation: radio group of "普通松弛" and "低松弛".
constexpr int kOrdinary = 1112;
constexpr int kLow = 1115;
// The post-tensioned tie only.
constexpr int kKind = 1039;        // kind of duct
constexpr int kN = 1019;           // design tension N, kN
constexpr int kNk = 1021;          // characteristic tension Nk, kN
constexpr int kKappa = 1043;       // κ per metre of duct
constexpr int kMu = 1046;          // μ
constexpr int kImportance = 1060;  // γ0 = 1.1 when ticked
// Labels and captions that the menu items change.
constexpr int kDuctLabel = 1006;
constexpr int kNLabel = 1004;
constexpr int kNkLabel = 1031;
constexpr int kMuLabel = 1032;
constexpr int kKappaLabel = 1045;
constexpr int kDtLabel = 1030;
constexpr int kBedLabel = 1041;
constexpr int kCoefficients = 1012;  // group "系数、长度等/mm(输入)"
constexpr int kKindGroup = 1067;     // group "孔成型方式(输入)"
constexpr int kLoadGroup = 1077;     // group "N/kN(输入)"
constexpr int kCalculate = 6;
constexpr int kReport = 1028;
}  // namespace dlg148

DialogResource dialog148();

// The section of a tie b × h with n ducts of diameter d, as the preview and the book
// picture draw it (the picture of 1501 serves both ties).
inline AnchorZone tie_section(int b, int h, int n, int d) { return {1501, b, h, h, n, d, {}}; }

// The variables of GPDPC1, ZOQ1501P and ZOQ1502P (lengths mm, areas mm², stresses N/mm²,
// forces kN, the bed in m).
struct Pc1Vars {
  int IB = 0;      // b
  int IH = 0;      // h
  int IA = 0;      // a, anchorage deformation and draw-in
  int IFUK = 0;    // f'cu at tensioning
  int IDG = 0;     // duct diameter D
  int ICS = 0;     // concrete grade number
  int ISS = 0;     // grade of the ordinary bars
  int JSS = 0;     // fptk code of the tendons
  int JZS = 0;     // number of ducts n
  int IT = 0;      // Δt (1501) or d (1502)
  int KD = 0;      // kind of duct
  int KSC = 0;     // 1 ordinary relaxation, other low
  int KZY = 0;     // 1: γ0 = 1.1
  int LENGTH = 0;  // member length l
  float AP = 0;    // Ap
  float AS = 0;    // As
  float CK = 0;    // κ
  float CMU = 0;   // μ
  float EP = 0;    // Ep
  float PSI = 0;   // ψ
  float XLENG = 0; // bed length, m
  float ZL = 0;    // N
  float ZLK = 0;   // Nk
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file of the
// module (1501 or 1502) and draws the section.
void GPDPC1(DialogContext& c, Pc1Vars& v);

// The section of the fields as they stand (the redraw on a focus move).
void preview148(int module);

}  // namespace zoq
