#pragma once
// Module 208: a rectangular column with symmetric bars (As = A's on the two faces across
// h) under an axial force, compression or tension, and end moments in one plane,
// non-seismic or seismic. Dialog 140 (columns/uniaxial_dialog.h).
#include "columns/uniaxial_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The design of module 208 (GB 50010 6.2.17 with the 0.43 approximation of ξ for
// symmetric bars, 6.2.23 for tension), with the second-order moment computed in its
// own steps, the axial check perpendicular to the plane of bending (6.2.15) and the
// minimum of one face (8.5.1). Writes both files and fields 1025, 1026 and 1028, and
// closes the files.
void RECPJSN(const CgpVars& v);

void register_symmetric_columns(Registry& r);

}  // namespace zoq
