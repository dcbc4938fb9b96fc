#pragma once
// Module 706: punching of a flat slab at a column that also transfers an unbalanced
// moment (GB 50010-2010, Appendix F, with 6.5.1 and 11.9.4): the equivalent
// concentrated reaction Fl,eq of the critical section at an interior, an edge or a
// corner column, checked like a column reaction of module 701. Dialog 109 with the
// dialog routine GPDLGDPUJ.
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGDPUJ, in the order of the input data file.
struct PujVars {
  int IB = 0;    // column side bc, mm
  int IH = 0;    // column side hc, in the plane of the moment, mm
  int IA = 0;    // as, slab bars' centre to the slab surface, mm
  int ICS = 0;   // concrete grade number
  int JSS = 0;   // steel grade of the stirrups
  int KB = 0;    // edge column: 0 the moment plane perpendicular to the free edge, 1 parallel
  int KZHU = 0;  // column position and αs: 40 interior, 30 edge, 20 corner
  int NF = 0;    // seismic grade 1-4, 5 non-seismic
  int IBH = 0;   // slab thickness h, mm
  float FL = 0;  // column reaction Fl, kN
  float XM = 0;  // unbalanced moment Munb, kN·m
  int LNG = 0;   // length deducted from the critical perimeter, mm
};

// Dialog routine of dialog 109 for module 706: fills, or reads back, checks, rewrites the
// input data file and draws the preview.
void GPDLGDPUJ(DialogContext& c, PujVars& v);

// The punching check of the slab-column joint.
void ZOQPUJ(const PujVars& v);

// The fixed sketch of a slab-column joint in the preview and in the book.
void FIGPUJ(int ib, int ih);
void TEXFIGPUJ(int ib, int ih);

void register_slab_joint(Registry& r);

}  // namespace zoq
