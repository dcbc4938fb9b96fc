#pragma once
// Flanged beams in bending, all four on dialog 105 with the dialog routine GPDLGBMT:
// module 105 designs the tension steel of a T beam for a moment, 106 checks the moment
// capacity of a T beam with given steel, 107 and 108 do the same for a beam whose top
// part is narrower than its web (the two corner strips of the rectangle are left out).
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGBMT, in its order (the seismic flag, then the eleven values
// that follow the module code and the error count).
struct BmtVars {
  int DZ = 0;     // 1 seismic design, 0 not
  int Bb = 0;     // web width b, mm
  int Hb = 0;     // total height h, mm
  int CC = 0;     // concrete grade number (20 to 80)
  int Fy = 0;     // grade of the tension steel
  int Fyp = 0;    // grade of the compression steel
  int a = 0;      // centroid of the tension bars to the near edge, mm
  int ap = 0;     // centroid of the compression bars to the near edge a', mm
  int bf = 0;     // b'f: flange width (105, 106) or width of the top part (107, 108), mm
  float hf = 0;   // h'f: thickness of the flange or of the top part, mm
  float Asp = 0;  // given compression steel A's, mm²
  float M = 0;    // design moment, kN·m (105, 107), or the tension steel As, mm² (106, 108)
};

// Dialog routine of dialog 105 for modules 105-108: sets up the flange labels, then
// fills the dialog from the input data file (or the defaults) and draws the preview, or
// reads it back, checks it, draws the preview and rewrites the file.
void GPDLGBMT(DialogContext& c, BmtVars& v);

// Module 105: tension steel of a T beam (GB 50010-2010 formulas 6.2.10-2, 6.2.11-2,
// 6.2.11-3); a second-type section whose compression zone passes ξb h0 gets designed
// compression steel.
void ZOQBMT(int module, const BmtVars& v);

// Module 106: moment capacity of a T beam with given tension and compression steel.
void ZOQBMTC(int module, const BmtVars& v);

// Module 107: tension steel of a beam with a narrower top part.
void ZOQBMT7(int module, const BmtVars& v);

// Module 108: moment capacity of a beam with a narrower top part.
void ZOQBMTC8(int module, const BmtVars& v);

void register_flanged_beams(Registry& r);

}  // namespace zoq
