#pragma once
// Module 220, slender rectangular columns under axial compression and moments about
// both axes: the second-order effect by the curvature of the section in relative terms
// (one relative design moment μd for both axes), then the search over the stored bar
// arrangements of module 212, and a check of the axial capacity at high axial ratios.
#include "columns/biaxial_search.h"
#include "kernel/bank.h"

namespace zoq {

class Registry;

// What the design takes: b ≤ h in mm, lc (= l0) in m, the minimum ratio in per cent, N
// in kN (compression), Mx2 and My2 in kN·m (multiplied by γRE in a seismic design).
struct SlenderColumn {
  int b = 0;
  int h = 0;
  int grade = 0;
  int steel = 0;
  int seismic = 0;
  float lc = 0.0f;
  float rho_min = 0.0f;
  float n = 0.0f;
  float mx2 = 0.0f;
  float my2 = 0.0f;
};

// The design (BSLESQRPJ): writes the brief report and the book, which the shell has
// opened, puts the results into fields 1025, 1026 and 1028 and closes both files.
// `ierr` is set to 1 when no bars can be given. Returns the bars given as placed, 40 mm in
// from the faces (none, nh 0, where no bars are given).
RectangleBars BSLESQRPJ(const RecordStore& bank, const CapacityLookup& database, const SlenderColumn& c, int& ierr);

void register_slender_biaxial_columns(Registry& r);

}  // namespace zoq
