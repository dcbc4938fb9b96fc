#pragma once
// What the beam families share beside the module toolkit.
#include "modules/toolkit.h"

namespace zoq {

// The ratio ρ of given bars against the minimum ratio ρmin, in the brief report and the
// book. Below ρmin the section counts as plain concrete and has no capacity: the book
// and field 1025 say so, field 1026 is blanked, both files are finished, and the result
// is true.
bool stopped_below_minimum_ratio(float rho, float rho_min);

}  // namespace zoq
