#pragma once
// Module 1505: the prestressing steel of a simply supported post-tensioned beam of
// rectangular, T or I section under uniform loads, for its flexural strength (GB 50010
// 6.2.10 and 6.2.11) and for crack control of grade two; dialog 152, its dialog routine
// GPDPC5 and the calculation ZOQ1505P.
#include <string_view>

#include "kit/resource.h"
#include "shell/registry.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

namespace dlg152 {
// Section, mm.
constexpr int kB = 1059;
constexpr int kH = 1086;
constexpr int kBfa = 1089;  // top (compression) flange b'f, 0: none
constexpr int kHfa = 1091;  // its height h'f
constexpr int kBf = 1119;   // bottom (tension) flange bf, 0: none
constexpr int kHf = 1093;   // its height hf
constexpr int kAp = 1057;   // ap, the tendons' centroid to the near face
constexpr int kEp = 1061;   // ep, the tendons at mid-span to the section's centroid
// Materials.
constexpr int kConcrete = 1035;  // C30 … C80
constexpr int kTendon = 1037;    // the ten prestressing steels
constexpr int kModulus = 1051;   // Ep
constexpr int kCrack = 1036;     // crack-control grade
// Span, m, and loads, kN/m.
constexpr int kPsi = 1043;  // ψ = σcon / fptk
constexpr int kL0 = 1065;
constexpr int kL = 1066;    // projected length of the tensioned tendon
constexpr int kGk = 1048;
constexpr int kQk = 1087;
constexpr int kCalculate = 6;
constexpr int kReport = 1028;
}  // namespace dlg152

DialogResource dialog152();

// The crack-control grades, four GBK bytes each.
inline constexpr std::string_view kCrackGradeList = "一级二级三级";

// Fills the crack-control list and selects grade 1, 2 or 3 (1 for any other value).
void STCOMCRK(int grade, int field, std::string_view list);

// The variables of GPDPC5 in the order of the input data file (mm, m, kN/m, N/mm²).
struct Pc5Vars {
  int IB = 0;
  int IH = 0;
  int IBF = 0;
  int IHF = 0;
  int IBB = 0;
  int IHFA = 0;
  int IAP = 0;
  int IEP = 0;
  int ICS = 0;   // concrete grade number
  int JSS = 0;   // fptk code of the tendons
  int KZY = 0;   // crack-control grade
  float EP = 0;
  float PSI = 0;
  float XL = 0;     // l0
  float XLENG = 0;  // l
  float GK = 0;
  float QK = 0;
};

// Fills the dialog, or reads it back, checks it, rewrites the input data file and
// draws the section.
void GPDPC5(DialogContext& c, Pc5Vars& v);

// The calculation of 1505: writes the brief report and the book, the result into field
// 1025, and closes both files.
void ZOQ1505P(const Pc5Vars& v);

void register_posttensioned_design(Registry& r);

}  // namespace zoq
