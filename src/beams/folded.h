#pragma once
// Module 116: the stirrups added at the inner corner of a folded beam (GB 50010-2010
// clause 9.2.12) and the length along the member axis over which they are placed.
// Dialog 138, its dialog routine GPDLGFOLD, the preview FIGFOLDER and the book
// picture TEXFIGZBM serve this module alone.
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 138 (the shared ones are in namespace dlg of the toolkit).
namespace dlg138 {
constexpr int kH = 1086;           // section height H, mm
constexpr int kAngle = 1042;       // inner angle, degrees
constexpr int kStirrupSteel = 1035;// grade list of the stirrups
constexpr int kSteel = 1036;       // grade list of the bars
constexpr int kDiameter = 1037;    // bar diameter list
constexpr int kBars = 1057;        // tension bars
constexpr int kUnanchored = 1059;  // bars not anchored in the compression zone
constexpr int kCalculate = 1113;
constexpr int kClose = 1105;
constexpr int kReport = 1050;      // the brief report
}  // namespace dlg138

DialogResource dialog138();

// The variables of GPDLGFOLD, in its order.
struct FoldVars {
  int IA = 0;   // inner angle α, degrees
  int IDG = 0;  // diameter of the longitudinal bars, mm
  int IH = 0;   // section height H, mm
  int ISS = 0;  // grade of the stirrups
  int JSS = 0;  // grade of the longitudinal bars
  int ISL = 0;  // number of all tension bars n
  int ISY = 0;  // number of tension bars not anchored in the compression zone nu
};

// Dialog routine of dialog 138: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it and rewrites the file.
void GPDLGFOLD(DialogContext& c, FoldVars& v);

// The fixed schematic of the folded beam, drawn into the picture selected last.
void FIGFOLDER();

// The book picture of the folded beam of section height H (unit 9).
void TEXFIGZBM(int h);

// The calculation of module 116; `flag` is set to 0.
void ZOQFOLDER(const FoldVars& v, int& flag);

void register_folded_beams(Registry& r);

}  // namespace zoq
