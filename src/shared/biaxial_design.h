#pragma once
// The design of the longitudinal bars of a rectangular column bent about both axes, as
// families other than the columns call it (the joint design of module 401): the columns
// family installs its design (YEQPJ of module 212) when it registers, and a caller
// finds it here without including the columns family.
#include <functional>

#include "kernel/bank.h"

namespace zoq {

// What the design takes: b ≤ h in mm, lc in m, the minimum ratio in per cent, N in kN
// (compression positive), the end moments in kN·m. A seismic design multiplies the
// moments by γRE, and the second-order step leaves the design moments (N·mm) in mx2 and
// my2: the caller passes its own copy.
struct BiaxialColumn {
  int b = 0;
  int h = 0;
  int grade = 0;    // concrete grade number
  int steel = 0;    // steel grade of the bars
  int seismic = 0;  // above 0: seismic design
  float lc = 0.0f;
  float rho_min = 0.0f;
  float n = 0.0f;
  float mx1 = 0.0f;
  float mx2 = 0.0f;
  float my1 = 0.0f;
  float my2 = 0.0f;
  // Under compression the design moments take N·ea about each axis that bends (GB 50010
  // 6.2.5): modules 212 and 401 ask for it.
  bool accidental = false;
};

// The bars found: count bars of diameter d (mm), as placed: nh on each face of width b
// and nv on each face of height h (b and h as the design took them), corners included,
// evenly between the corner bars (0 where no bars were given).
struct BiaxialBars {
  int d = 0;
  int count = 0;
  int nh = 0;
  int nv = 0;
};

// (bank, module code, column, error flag out, bars out). The error flag is set to 1 when
// no bars can be given.
using BiaxialDesign = std::function<void(const RecordStore&, int, BiaxialColumn&, int&, BiaxialBars&)>;

// The section refusal of the rectangular biaxial columns (212, 220) and the joints that
// design their column's bars (401): b = 250 mm with h > 900 mm has no bar layout; a
// message box says so and the result is false.
bool section_refusal(int b, int h);

// Installs the design (the columns family at its registration; a test its own).
void install_biaxial_design(BiaxialDesign design);

// The design installed; empty while none is.
const BiaxialDesign& biaxial_design();

}  // namespace zoq
