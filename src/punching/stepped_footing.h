#pragma once
// Module 705: punching of the lower step of a stepped footing under a rectangular
// column (GB 50010-2010, 6.5.5): the load on the part of the base outside the punching
// cone against 0.7 βh ft bm h0. Dialog 110 with the dialog routine GPDLGDPBASE.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 110.
namespace dlg110 {
constexpr int kTopX = 1089;          // at, the upper step's top face in x
constexpr int kTopY = 1119;          // bt, in y
constexpr int kBaseX = 1059;         // a, the base in x
constexpr int kBaseY = 1086;         // b, the base in y
constexpr int kStep = 1057;          // h, height of the lower step
constexpr int kCover = 1042;         // as
constexpr int kConcrete = 1035;      // concrete grade list
constexpr int kOnTop = 1110;         // radio: N and M on the footing top
constexpr int kBasePressure = 1111;  // radio: the net base pressure
constexpr int kLoad = 1007;          // N, kN, or ps, kN/m²
constexpr int kMoment = 1021;        // M, kN·m
constexpr int kCalculate = 1106;
constexpr int kClose = 1105;
constexpr int kReport = 1028;
}  // namespace dlg110

DialogResource dialog110();

// The variables of GPDLGDPBASE, in the order of the input data file.
struct FootVars {
  int IB = 0;    // at, length of the upper step's top face in x, mm
  int IH = 0;    // bt, its length in y, mm
  int IA = 0;    // as, bar centre to the near concrete face, mm
  int ICS = 0;   // concrete grade number
  int KDF = 0;   // 0 N and M on the footing top, 1 the net base pressure ps
  int JA = 0;    // a, the base in x, mm
  int JB = 0;    // b, the base in y, mm
  int IBH = 0;   // h, height of the lower step, mm
  float FL = 0;  // N, kN (KDF 0), or ps, kN/m² (KDF 1)
  float XM = 0;  // M, kN·m (KDF 0)
};

// Dialog routine of dialog 110: fills, or reads back, checks, rewrites the input data
// file and draws the preview.
void GPDLGDPBASE(DialogContext& c, FootVars& v);

void ZOQPBASE(const FootVars& v);

// The footing in plan and section: the preview (kdf chooses the load sketch) and the
// book picture.
void FIGPBASE(int at, int bt, int kdf, int a, int b, int h);
void TEXFIGPBASE(int at, int bt, int kdf, int a, int b, int h);

void register_stepped_footing(Registry& r);

}  // namespace zoq
