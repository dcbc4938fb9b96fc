#pragma once
// Module 114: the positive and negative flexural capacities of a rectangular beam with
// its actual bottom and top bars and a cast-in slab, whose two layers of bars within a
// slab width set as a multiple of its thickness act with the top bars. Dialog 112 and
// the dialog routine GPDLGBMY; the strengths are typed as design values.
#include "kit/resource.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGBMY, in its order.
struct BmyVars {
  int b = 0;      // beam width, mm
  int h = 0;      // beam height, mm
  int a = 0;      // centroid of the bottom bars to the bottom face, mm
  int ap = 0;     // a': centroid of the top bars to the top face, mm
  int hf = 0;     // slab thickness, mm
  int KDPU = 0;   // diameter of the slab's top bars, mm
  int KSPU = 0;   // spacing of the slab's top bars, mm
  int KDPD = 0;   // diameter of the slab's bottom bars, mm
  int KSPD = 0;   // spacing of the slab's bottom bars, mm
  int ratio = 0;  // slab width over slab thickness
  float As = 0;   // bottom bars of the beam, mm²
  float Asp = 0;  // A's: top bars of the beam, mm²
  float FC = 0;   // design compressive strength of the concrete, N/mm²
  float FY = 0;   // design strength of the beam bars, N/mm²
  float FYP = 0;  // design strength of the slab bars, N/mm²
};

// Dialog 112 of module 114.
DialogResource dialog112();

// Dialog routine of dialog 112: mode 1 fills the dialog from the input data file (or
// defaults), mode 0 reads it back, checks it and rewrites the file.
void GPDLGBMY(int mode, int lpath, WorkingPath& path, int module, BmyVars& v, int& ierr);

// +Mu and -Mu of the beam with the slab of width ratio × hf beside the web (without a
// slab a doubly reinforced rectangle); α1 is taken as 1.0.
void CALBMY(const BmyVars& v);

void register_slab_beams(Registry& r);

}  // namespace zoq
