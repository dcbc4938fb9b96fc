#pragma once
// Module 504: the shear design of an annular (hollow circular) column for one direction
// of shear, on dialog 155 (shared/ring_dialog.h), which it shares with module 216. The
// ring is taken as the equivalent rectangle of GB 50010 6.3.15, b h0 = 2.816 r2 (r2 − r1)
// and h0 = 1.6 r2, with the static terms of 6.3.12 or the seismic ones of 11.4.7.
#include "modules/fields.h"
#include "shared/ring_dialog.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLRINGV, in its order after the error count.
struct RingShearVars {
  int D2 = 0;     // outer diameter, mm
  int D1 = 0;     // inner diameter, mm
  int CC = 0;     // concrete grade number (25 to 50)
  int ISS = 0;    // hoop steel grade (235 to 600)
  int KDZ = 0;    // seismic flag: 1 seismic design
  int Lc = 0;     // clear height of the column, mm
  float N = 0;    // axial compression, kN
  float V = 0;    // design shear force, kN
};

// Dialog routine of dialog 155 for module 504: filling, it fills the dialog from the input
// data file (or the defaults) and draws the preview; reading back, it reads the fields,
// checks them (a message box and a count for each failure; the check of V ends the
// read-back at once), rewrites the file and redraws the preview.
void GPDLRINGV(DialogContext& c, RingShearVars& v);

// The design of module 504; `hn` is the clear height in metres. Writes the brief report
// and the book, which the shell has opened, puts the result into field 1025 and closes
// both files.
void ZOQRINGV(const RingShearVars& v, float hn);

void register_ring_shear(Registry& r);

}  // namespace zoq
