#pragma once
// Dialog 129: the doubly reinforced rectangular beams in bending (modules 103, 104).
#include "kit/resource.h"

namespace zoq {

// The fields of dialog 129 (the shared ones are in namespace dlg of the toolkit).
namespace dlg129 {
constexpr int kB = 1086;             // b, mm
constexpr int kH = 1089;             // h, mm
constexpr int kA = 1057;             // a, mm
constexpr int kAp = 1059;            // a', mm
constexpr int kConcrete = 1035;      // concrete grade list
constexpr int kSteel = 1036;         // grade list of the tension bars
constexpr int kSteelP = 1039;        // grade list of the compression bars
constexpr int kSeismicGrade = 1037;  // seismic grade list
constexpr int kM = 1015;             // M, kN·m (103), or As, mm² (104)
constexpr int kAsp = 1021;           // A's, mm²
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1028;        // the brief report
// Texts that module 104 sets or blanks.
constexpr int kInputGroup = 1013;
constexpr int kMLabel = 1014;
constexpr int kAspNote = 1032;
}  // namespace dlg129

DialogResource dialog129();

}  // namespace zoq
