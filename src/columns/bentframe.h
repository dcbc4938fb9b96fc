#pragma once
// Modules 218 and 219: columns of a bent frame (an industrial shed) with symmetric bars,
// rectangular (218) and I-section (219), under an axial compression and a moment, with
// the moment magnifier ηs of GB 50010 Appendix B (B.0.4-2). Dialog 140
// (columns/uniaxial_dialog.h).
#include "columns/uniaxial_dialog.h"
#include "shell/registry.h"

namespace zoq {

// Module 218: ηs with l0 = lc, large or small eccentricity (6.2.17 with the 0.43
// approximation), the one-face minimum 0.2 % reported beside the computed As.
void RECPJSNP(const CgpVars& v);

// Module 219: the I-section with ηs, the depth in the flange or in the web, the minimum
// 0.002 Ac and the axial check out of the bending plane by l0/ix (6.2.15).
void ZOQPJPI(const CgpVars& v);

void register_bentframe_columns(Registry& r);

}  // namespace zoq
