#pragma once
// Module 1001: the column corbel under a crane beam (GB 50010-2010, 9.3), in two stages:
// dialog 119 takes the inputs and the first stage finds the least corbel height from
// the crack-control condition (formula 9.3.10); dialog 120 takes the chosen height and
// the second stage checks the local bearing and designs the tension bars, the
// horizontal stirrups and the bent bars (9.3.11 to 9.3.13).
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 119.
namespace dlg119 {
constexpr int kFvk = 1007;       // Fvk, characteristic vertical force, kN
constexpr int kFhk = 1015;       // Fhk, characteristic horizontal tension, kN
constexpr int kFv = 1017;        // Fv, design vertical force, kN
constexpr int kFh = 1019;        // Fh, design horizontal tension, kN
constexpr int kA = 1059;         // a, the load's distance from the column face, mm
constexpr int kAs = 1042;        // a_s, centre of the tension bars to the top face, mm
constexpr int kB = 1086;         // corbel width b, mm
constexpr int kRib = 1089;       // rib width b1 of the crane beam, mm
constexpr int kHalf = 1110;      // radio: h1 half the corbel height (first of its group)
constexpr int kThird = 1111;     // radio: h1 a third of it
constexpr int kGiven = 1112;     // radio: h1 given in field 1057
constexpr int kEdge = 1057;      // the given h1, mm
constexpr int kBeta065 = 1115;   // radio: β = 0.65 (first of its group)
constexpr int kBeta08 = 1116;    // radio: β = 0.8
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kBarGrade = 1036;  // grade of the tension bars, 335 400 500
constexpr int kCalculate = 1114;
constexpr int kReport = 1050;
}  // namespace dlg119

// The fields of dialog 120, the chosen corbel height.
namespace dlg120 {
constexpr int kMinimum = 1002;  // the least height found
constexpr int kHeight = 1007;   // the chosen height, mm
constexpr int kConfirm = 1117;
}  // namespace dlg120

DialogResource dialog119();
DialogResource dialog120();

// The variables of GPDLGCOR, in its order.
struct CorbelVars {
  int IA = 0;     // a, mm
  int IAS = 0;    // a_s, mm
  int IB = 0;     // b, mm
  int IHL = 0;    // b1, rib width of the crane beam, mm
  int ICH = 0;    // h1 rule: 1 half the height, 2 a third, 3 or more the given h1 in mm
  int ICC = 0;    // concrete grade number
  int ISS = 0;    // grade of the tension bars
  int JSS = 0;    // grade of the stirrups (300: the dialog has no field for it)
  float BETA = 0; // crack-control coefficient β, 0.65 or 0.8
  float FH = 0;   // Fh, kN
  float FHK = 0;  // Fhk, kN
  float FV = 0;   // Fv, kN
  float FVK = 0;  // Fvk, kN
};

// Dialog routine of dialog 119: fills it from "zoq-1001.TXT" (or the defaults), or reads
// it back, checks it and rewrites the file; both draw the preview.
void GPDLGCOR(DialogContext& c, CorbelVars& v);

// Stage 1: the least corbel height h = h0 + a_s, in `height`. False when the
// calculation stopped (both files are then finished).
bool ZOQCORB1(const CorbelVars& v, float& height);

// Stage 2 with the chosen height: first the sizes of 9.3.10 at that height (a ≤ h0, the
// crack control, h1), then the bearing and the bars. Finishes both files.
void ZOQCORB2(const CorbelVars& v, float height);

// The preview of dialog 119 and the picture of the book: fixed schematics of the
// corbel with its loads and bars.
void FIGCORBEL();
void TEXFIGCORBEL();

void register_corbel(Registry& r);

}  // namespace zoq
