#pragma once
// Module 216: the longitudinal bars of a short or medium-length annular (hollow
// circular) column under eccentric compression, spread evenly on a circle of radius
// rs, from dialog 155 (shared/ring_dialog.h). The second-order factor comes from the
// column's own RCPDELTA, the relative angle α of the compression zone from the
// equilibrium of the ring (GB 50010 E.0.3); the bars chosen are checked by E.0.3 itself
// (columns/circle_capacity.h), and added while they fall short.
#include "columns/secondorder.h"
#include "modules/fields.h"
#include "shared/ring_dialog.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLRING, in its order after the error count.
struct RingVars {
  int a = 40;       // a, the bar centres to the outer face, mm
  int D2 = 0;       // outer diameter, mm
  int D1 = 0;       // inner diameter, mm
  int CC = 0;       // concrete grade number (25 to 50)
  int JS = 0;       // steel grade (335, 400, 500)
  int KDZ = 0;      // seismic flag: 1 seismic design
  int Lc = 0;       // Lc, mm
  float ratio = 0;  // target minimum ratio, per cent
  float N = 0;      // kN, compression positive
  float M1 = 0;     // kN·m
  float M2 = 0;     // kN·m
};

// Dialog routine of dialog 155 for module 216 (and the check 217, whose menu item only
// shows a message): fill puts the input data file (or the defaults) into the dialog and
// draws the preview; read-back checks the fields (a message box and a count for each
// failure; the check of M2 ends the read-back at once), rewrites the file and redraws
// the preview.
void GPDLRING(DialogContext& c, RingVars& v);

// n1 of the ring for a trial α at the relative eccentricity x = ei/rs; writes its three
// book lines.
float GETRN1(float alpha, float x);

// The second-order factor of the annular column: ηns (formula 6.2.4-3 of GB 50010),
// with Cm and Cm ηns, writing its book and brief lines. lc, i in mm; N in kN; M1, M2
// in kN·m.
struct RingSecondOrder {
  float eta_ns = 1.0f;
  float cm = 0.0f;      // set only when the second-order effect is considered
  float cm_eta = 1.0f;  // Cm ηns, at least 1.0
};
// `s.h` is the outer diameter D2; `s.shape` is not used.
RingSecondOrder RCPDELTA(const SlenderSection& s, const EndActions& f);

// The design of module 216. `lc` is the length in metres as the shell passes it.
// Writes the brief report and the book, which the shell has opened, puts the result
// into field 1025 and closes both files.
void RCRINGPJ(const RingVars& v, float lc);

void register_annular_columns(Registry& r);

}  // namespace zoq
