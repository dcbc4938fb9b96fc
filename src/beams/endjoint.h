#pragma once
// Module 117: the vertical joint at the end of a precast composite beam. The precast
// part (height h1) meets the support with two shear keys recessed into its end face; a
// cast-in-place layer (height h2) lies on top, and bars of total area Asd cross the
// joint. Dialog 142 with the dialog routine GPDLGBM, the screen preview FIGBMD, the
// book picture TEXFIGBMD and the calculation KUVBMD.
#include <string_view>

#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 142 (the shared ones are in namespace dlg of the toolkit).
namespace dlg142 {
constexpr int kB = 1120;        // b, mm
constexpr int kH1 = 1042;       // height of the precast part h1, mm
constexpr int kH2 = 1057;       // cast-in-place layer h2, mm
constexpr int kB1 = 1059;       // width of the keys b1, mm
constexpr int kA = 1086;        // a, mm
constexpr int kC = 1089;        // c, mm
constexpr int kD = 1119;        // d, mm
constexpr int kE = 1090;        // e, mm
constexpr int kConcrete = 1035; // concrete grade list
constexpr int kSteel = 1036;    // grade list of the bars
constexpr int kAsd = 1007;      // Asd, mm²
constexpr int kSeismic = 1069;  // seismic design
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1028;   // the brief report
}  // namespace dlg142

DialogResource dialog142();

// The variables of GPDLGBM, in its order (lengths in mm).
struct BmdVars {
  int B = 0;        // beam width
  int H1 = 0;       // height of the precast part
  int H2 = 0;       // height of the cast-in-place layer
  int B1 = 0;       // width of the shear keys
  int A = 0;        // from the joint level down to the upper key
  int C = 0;        // width of the sloping rim of a key
  int D = 0;        // height of the flat face of a key
  int E = 0;        // between the two keys
  int CS = 0;       // concrete grade number (30 to 80)
  int JS = 0;       // grade of the bars crossing the joint
  int KDZ = 0;      // 1 seismic design, 0 not
  float ASD = 0;    // area of the bars crossing the joint, mm²
  int G = 0;        // kept in the input data file as 80 and not read
};

// Concrete grades C30 to C80 of dialog 142; values 30, 35, ..., 80.
inline constexpr std::string_view kConcreteGradeListC30 = "C30C35C40C45C50C55C60C65C70C75C80";

// The list pair of dialog 142: position 1 to 11 is C30 to C80; the getter gives 30 for
// any other position, the setter selects position 1 for any other grade.
void GTCOMBC3(int field, std::string_view list, int& grade);
void STCOMBC3(int grade, int field, std::string_view list);

// Dialog routine of dialog 142: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGBM(DialogContext& c, BmdVars& v);

// The preview: the end view of the section with its keys beside an elevation of the
// beam end at the support, in user units 2000 × 1000.
void FIGBMD(int b, int h1, int h2, int b1, int a, int c, int d, int e);

// The book picture of the same, without labels.
void TEXFIGBMD(int b, int h1, int h2, int b1, int a, int c, int d, int e);

// Shear capacity of the joint from the cast-in-place layer, the key roots and the bars
// crossing the joint; smaller concrete factors in seismic design.
void KUVBMD(const BmdVars& v);

void register_endjoint_beams(Registry& r);

}  // namespace zoq
