#pragma once
// Dialog 108: the torsion modules 601-604. The rectangular design and check (601,
// 602) and the box section (604) fill it with GPDLGDT, the T section (603) with
// GPDLGDTT; each module hides and relabels the fields it does not use.
#include <string_view>

#include "kit/resource.h"

namespace zoq {

// The fields of dialog 108.
namespace dlg108 {
constexpr int kB = 1089;           // b, the web width of the T, the outer width of the box, mm
constexpr int kH = 1119;           // h, mm
constexpr int kA = 1057;           // a, centre of the tension bars to the near face, mm
constexpr int kCover = 1042;       // c, cover of the longitudinal bars, mm
constexpr int kFlangeWidth = 1090; // b'f of the T, mm
constexpr int kFlangeThick = 1120; // h'f of the T, or the wall thickness t of the box, mm
constexpr int kConcrete = 1035;    // concrete grade list
constexpr int kBarGrade = 1036;    // grade of the longitudinal bars
constexpr int kTieGrade = 1037;    // grade of the ties
constexpr int kTieDiameter = 1054; // tie diameter list
constexpr int kLegs = 1059;        // number of tie legs
constexpr int kSpacing = 1086;     // tie spacing s of the check 602, mm
constexpr int kZeta = 1051;        // strength ratio ζ of bars and ties
constexpr int kZetaFlange = 1052;  // ζ of the flange of the T
constexpr int kT = 1015;           // torque, kN·m
constexpr int kN = 1017;           // axial force, kN, compression positive
constexpr int kV = 1019;           // shear force, kN
constexpr int kM = 1021;           // bending moment, kN·m
constexpr int kConcentrated = 1060;  // check box: mainly a concentrated load
constexpr int kLoadDistance = 1046;  // the load's distance from the support (m), or Astl of 602 (mm²)
constexpr int kCalculate = 1106;
constexpr int kClose = 1105;
constexpr int kReport = 1053;      // the brief report
// The result lines between those of every dialog: mostly the ties and the verdicts of
// the section (between kResult2 and kResult3), and the longitudinal bars (the last).
constexpr int kTieLine = 1028;
constexpr int kBarLine = 1050;
// Labels that the modules blank or rewrite.
constexpr int kLabelFlangeB = 1008;     // "b'" of b'f
constexpr int kLabelFlangeBSub = 1041;  // its "f"
constexpr int kLabelFlangeH = 1018;     // "h'" of h'f, "壁厚t" for the box
constexpr int kLabelFlangeHSub = 1038;  // its "f"
constexpr int kLabelZeta = 1030;
constexpr int kLabelZetaFlange = 1045;
constexpr int kLabelZetaFlangeSub = 1044;
constexpr int kLabelT = 1020;
constexpr int kLabelN = 1022;
constexpr int kLabelM = 1031;
constexpr int kLabelSpacing = 1047;
constexpr int kLabelLoadDistance = 1055;
}  // namespace dlg108

DialogResource dialog108();

// The strength ratios ζ of the list fields 1051 and 1052: 1.0, 1.1, ..., 1.7.
inline constexpr std::string_view kZetaList = "1.01.11.21.31.41.51.61.7";

// Selects in the ζ list of `field` the item within 0.04 of ζ (the first, 1.0, when
// none is).
void STCOMBZT(float zeta, int field, std::string_view list);
// The ζ of the selected item; 1.2 when nothing is selected.
void GTCOMBZT(int field, std::string_view list, float& zeta);

}  // namespace zoq
