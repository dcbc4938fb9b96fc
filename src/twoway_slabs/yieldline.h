#pragma once
// Module 1402: a two-way slab panel designed by the yield-line (limit equilibrium)
// method. The span moment mx follows from the work equation of the panel,
// 2Mx + 2My + M'x + M''x + M'y + M''y = q lx²(3ly − lx)/12, in which every fixed edge
// carries either the moment given for it or β = 2 times the span moment of its
// direction; my = α mx. Dialog 135 with the dialog routine GPDLGTWPP (twoway.h).
#include "shell/registry.h"
#include "twoway_slabs/twoway.h"

namespace zoq {

// The calculation; the support moments of the case stay inside it.
void ZOQTWPP(const TwppVars& v);

void register_yield_line_slab(Registry& r);

}  // namespace zoq
