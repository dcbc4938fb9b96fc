#pragma once
// Module 207: a rectangular column in eccentric compression with unequal bars, As on the
// side far from the force and A's on the near side; A's given, or found with As.
// Dialog 140 (columns/uniaxial_dialog.h).
#include "columns/common.h"
#include "columns/uniaxial_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The section and the strengths of an eccentric column calculation: a = a', b, h in
// mm; fy serves the bars on both faces in the plane of bending.
struct EccentricSection {
  int a = 0, b = 0, h = 0;
  StressBlock block;
  float fc = 0;
  float xib = 0;   // ξb (CKMAX)
  float xicy = 0;  // ξcy = 2β1 − ξb
  float fy = 0;
};

// The bars of the small-eccentricity case (GB 50010 6.2.17 with σs of 6.2.8-3): As
// starts at the minimum, the reverse failure is checked where N ≥ fc b h, x comes from
// the quadratic of the moments about A's. e, e0, ea, ei in mm, As,min = 0.002bh, N in
// kN. False when the quadratic has no real root; the caller then ends the calculation
// with a line saying so.
struct SmallEccentricity {
  float e = 0.0f;
  float e0 = 0.0f;
  float ea = 0.0f;
  float ei = 0.0f;
  float as_min = 0.0f;
  float n = 0.0f;
};
// The bars found, mm², and σs, N/mm².
struct SmallBars {
  float as = 0.0f;
  float asp = 0.0f;
  float sigma_s = 0.0f;
};
bool SMALLP(const EccentricSection& s, const SmallEccentricity& q, SmallBars& bars);

// The design of module 207 (GB 50010 6.2.17), with the second-order moment (SCPDELTA),
// the axial check perpendicular to the plane of bending (6.2.15) and the minimum bars
// (8.5.1). Writes both files and fields 1025, 1026 and 1028, and closes the files.
void ZOQRPJSN(const CgpVars& v);

void register_asymmetric_columns(Registry& r);

}  // namespace zoq
