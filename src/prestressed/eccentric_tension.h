#pragma once
// Module 1503: the tensile capacity Nu of a rectangular prestressed member under an
// eccentric tension (GB 50010 6.2.23), with dialog 147, its dialog routine GPDP1 and
// the calculation ZOQ1503P.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

namespace dlg147 {
// Section, mm.
constexpr int kB = 1090;
constexpr int kH = 1120;
constexpr int kAs = 1042;   // as, bars As to the near face
constexpr int kAsp = 1057;  // a's, bars A's to the far face
constexpr int kAp = 1059;   // ap, tendons Ap to the near face
constexpr int kApp = 1086;  // a'p, tendons A'p to the far face
constexpr int kE = 1089;    // e, the tension to the resultant of the near-face steel
// Strengths.
constexpr int kConcrete = 1035;  // C30 … C80
constexpr int kBars = 1036;      // grade of the ordinary bars
constexpr int kTendon = 1037;    // fptk of the tendons: 1570, 1720, 1860, 1960
constexpr int kSigmaPe = 1119;   // effective prestress σpe, echoed only
// Areas, mm².
constexpr int kAreaP = 1017;   // Ap
constexpr int kAreaPp = 1015;  // A'p
constexpr int kAreaS = 1019;   // As
constexpr int kAreaSp = 1007;  // A's
constexpr int kCalculate = 6;
constexpr int kReport = 1028;
}  // namespace dlg147

DialogResource dialog147();

// The variables of GPDP1 and ZOQ1503P in the order of the input data file (lengths mm,
// areas mm², stresses N/mm²).
struct P1Vars {
  int IB = 0;
  int IH = 0;
  int ICS = 0;   // concrete grade number
  int ISS = 0;   // grade of the ordinary bars
  int JSS = 0;   // fptk of the tendons
  int IA = 0;    // as
  int IAB = 0;   // a's
  int IAP = 0;   // ap
  int IAPB = 0;  // a'p
  int IE = 0;    // e
  int IXGM = 0;  // σpe
  float AP = 0;
  float APB = 0;
  float AS = 0;
  float ASBAR = 0;
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file and
// draws the section.
void GPDP1(DialogContext& c, P1Vars& v);

// The calculation of 1503: writes the brief report and the book, the result into field
// 1025, and closes both files.
void ZOQ1503P(const P1Vars& v);

void register_eccentric_tension(Registry& r);

}  // namespace zoq
