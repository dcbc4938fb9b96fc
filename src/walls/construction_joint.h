#pragma once
// Module 907: the slip capacity of a horizontal construction joint of a shear wall, by
// GB 50010 formula 11.7.6 or JGJ 1-2014 (precast concrete structures) formula 8.3.7.
// Dialog 141 with the dialog routine GPDLGSL, the calculation ZOQSLIDE and the preview
// FIGSLIDE.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 141.
namespace dlg141 {
constexpr int kEndSteel = 1036;     // grade of the wall-end bars
constexpr int kEndDiameter = 1070;  // their diameter
constexpr int kEndBars = 1042;      // their number at one wall end
constexpr int kWebSteel = 1037;     // grade of the vertical distributed bars
constexpr int kWebDiameter = 1076;  // their diameter
constexpr int kRows = 1057;         // rows of distributed bars
constexpr int kPerRow = 1059;       // distributed bars in each row
constexpr int kN = 1007;            // axial force, kN, tension negative
constexpr int kPrecast = 1060;      // check box: by the precast code
constexpr int kCalculate = 1;
constexpr int kReport = 1028;       // the brief report
}  // namespace dlg141

DialogResource dialog141();

// The variables of GPDLGSL, in the order of the input data file.
struct SlideVars {
  int ISS = 0;   // steel grade of the wall-end bars
  int JSS = 0;   // steel grade of the distributed bars
  int IB = 0;    // diameter of the wall-end bars, mm
  int ID = 0;    // diameter of the distributed bars, mm (7 for 6.5 mm)
  int NBAR = 0;  // wall-end bars at one end
  int NP = 0;    // rows of distributed bars
  int NG = 0;    // distributed bars in each row
  int KDZ = 0;   // 0 GB 50010 11.7.6, 1 the precast code 8.3.7
  float ZL = 0;  // axial force N, kN, compression positive
};

// Dialog routine of dialog 141: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGSL(DialogContext& c, SlideVars& v);

// The slip capacity Vu of the joint.
void ZOQSLIDE(const SlideVars& v);

// The preview: a wall segment d1 thick and d2 long with eight bars, the same picture
// whatever the dialog holds (every caller passes 200 and 2000).
void FIGSLIDE(int d1, int d2);

void register_construction_joints(Registry& r);

}  // namespace zoq
