#pragma once
// What the beam families share beside the module toolkit.
#include "modules/toolkit.h"
#include "shell/registry.h"

namespace zoq {

// The ratio ρ of given bars against the minimum ratio ρmin, in the brief report and the
// book. Below ρmin the section counts as plain concrete and has no capacity: the book
// and field 1025 say so, field 1026 is blanked, both files are finished, and the result
// is true.
bool stopped_below_minimum_ratio(float rho, float rho_min);

// Mended: a value that an input data file field with `d` decimals would keep as zero
// (0.001 in F12.2) is refused with "输入的 <name> 太小！", not calculated and then lost on
// reopening; true when the value is kept.
bool kept_or_refused(int d, float v, const char* name, int& ierr);

// The minimum ratio of the tension steel of a beam (8.5.1): 0.2 %, or 45 ft/fy % if
// larger, as a ratio.
float beam_minimum_ratio(float ft, float fy);

// The tension steel As of a design against the minimum of clause 8.5.1, ρmin times the
// section b × h (less the corner strips (b - b'f) × h'f that a narrower top part leaves
// out, where `bf` is given). Below it As is raised to the minimum with the lines of
// module 101 in both files and in fields 1025 and 1026, and the raised As is returned;
// otherwise As comes back as it was and nothing is written.
float raised_to_minimum(float as, float ft, float fy, int b, int h, int h0, int bf = 0, float hf = 0.0f);

// The same against a least ratio `rho_min` of another clause, on the rectangle b × h.
float raised_to_ratio(float as, float rho_min, float ft, float fy, int b, int h, int h0);

// A value that a beam calculation works out in double precision, in Fw.d or in the
// narrowest wider field (up to 20) that holds it, as `widened` does for a REAL: a
// result beyond the usual widens its field instead of showing asterisks, and a value
// that fits keeps the bytes of its Fw.d.
Field widened(int w, int d, double v);
// The same for a whole number printed in Fw.d (a size in mm as F7.0).
inline Field widened(int w, int d, int v) { return widened(w, d, static_cast<double>(v)); }

// The display format "(Fw.d)" of a dialog field, or a wider one that shows the value
// whole, so that a value that the input data file keeps comes back into its field.
std::string shown_format(int w, int d, double v);

}  // namespace zoq
