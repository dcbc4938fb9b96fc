#pragma once
// Modules 206 and 223: the tensile capacity of a rectangular member with given bars As
// (the face near the force) and A's (the far face) under eccentric tension, GB 50010
// (6.2.23-1) to (6.2.23-4). 206 takes N and M and gives a verdict in the large case;
// 223 takes e0. Dialog 128 (columns/two_faces_dialog.h).
#include "columns/two_faces_dialog.h"
#include "shell/registry.h"

namespace zoq {

// Module 206: N (kN, tension positive) in v.axial, M (kN·m) in v.moment, the seismic
// flag in v.KDZ (exactly 1: γRE = 0.85). Writes both files and field 1025 and closes the
// files.
void ZOQRSLC(const EnmVars& v);

// Module 223: e0 (mm, not negative) in v.axial.
void ZOQSLE0C(const EnmVars& v);

// Registers modules 206 and 223 (dialog 128 comes with module 205).
void register_tension_checks(Registry& r);

}  // namespace zoq
