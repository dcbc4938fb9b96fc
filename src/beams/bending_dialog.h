#pragma once
// Dialog 105: the rectangular and flanged beams in bending (modules 101, 102, 105-108).
#include "kit/resource.h"

namespace zoq {

// The fields of dialog 105 (the shared ones are in namespace dlg of the toolkit).
namespace dlg105 {
constexpr int kB = 1086;           // b, mm
constexpr int kH = 1089;           // h, mm
constexpr int kA = 1057;           // a, mm
constexpr int kAp = 1059;          // a', mm
constexpr int kConcrete = 1035;    // concrete grade list
constexpr int kSteel = 1036;       // grade list of the tension bars
constexpr int kSteelP = 1037;      // grade list of the compression bars
constexpr int kM = 1015;           // M, kN·m (designs), or As, mm² (checks)
constexpr int kAsp = 1021;         // A's, mm²
constexpr int kBf = 1042;          // b'f, mm
constexpr int kHf = 1019;          // h'f, mm
constexpr int kSeismic = 1060;     // seismic design check box
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1028;      // the brief report
// Labels that the modules set or blank.
constexpr int kSteelPLabel = 1004;
constexpr int kApLabel = 1008;
constexpr int kInputGroup = 1013;
constexpr int kMLabel = 1014;
constexpr int kBfLabel = 1016;
constexpr int kBfIndex = 1018;
constexpr int kHfIndex = 1020;
constexpr int kHfLabel = 1022;
constexpr int kAspLabel = 1031;
}  // namespace dlg105

DialogResource dialog105();

}  // namespace zoq
