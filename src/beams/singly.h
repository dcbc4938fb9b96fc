#pragma once
// Singly reinforced rectangular beams in bending: module 101 designs the tension steel
// for a moment, module 102 checks the moment capacity of a given steel area. Both use
// dialog 105 and the dialog routine GPDLGBM1.
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGBM1, in its order.
struct Bm1Vars {
  int B = 0;    // section width, mm
  int H = 0;    // section height, mm
  int CS = 0;   // concrete grade number (20 to 80)
  int JS = 0;   // steel grade number
  int KDZ = 0;  // 1 seismic design, 0 not
  float M = 0;  // design moment, kN·m (101), or the area of the tension steel, mm² (102)
  int a = 0;    // centroid of the tension bars to the near edge, mm
};

// Dialog routine of dialog 105 for modules 101 and 102: fills the dialog from the input
// data file (or the defaults), or reads it back, checks it and rewrites the file.
void GPDLGBM1(DialogContext& c, Bm1Vars& v);

// Module 101: the tension steel of a singly reinforced section (GB 50010-2010
// formulas 6.2.10-1, 6.2.10-2), with the minimum ratio of clause 8.5.1.
void ZOQBM1(const Bm1Vars& v);

// Module 102: the moment capacity of a singly reinforced section.
void ZOQBM1C(const Bm1Vars& v);

void register_singly_beams(Registry& r);

}  // namespace zoq
