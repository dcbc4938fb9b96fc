#pragma once
// Module 211: a symmetric I-section column (equal flanges, As = A's) under an axial force
// and end moments about the strong axis. Dialog 101 (columns/isection_simplebiaxial_dialog.h).
#include "columns/isection_simplebiaxial_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The design of module 211: the second-order step of GB 50010 6.2.3 and 6.2.4 with the
// axial ratio over b h, the compression depth in the flange or in the web, large or
// small eccentricity (6.2.17 with the 0.43 approximation), the tension of a member
// without seismic design (6.2.23) and the minimum 0.002 A. Writes both files and fields
// 1025, 1026 and 1028, and closes the files.
void ZOQPJI(const BgpVars& v);

void register_isection_columns(Registry& r);

}  // namespace zoq
