#pragma once
// Module 205: the bars As (the face near the force) and A's (the far face) of a
// rectangular member in eccentric tension with unequal bars, GB 50010 (6.2.23-1) to
// (6.2.23-4); A's may be given. Dialog 128 (columns/two_faces_dialog.h).
#include "columns/two_faces_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The design of module 205 with N (kN, tension positive) in v.axial and M (kN·m) in
// v.moment; a given A's below 0.002bh is dropped and v.Asp set to 0. Writes both files,
// field 1025, and closes the files.
void ZOQRPJSL(EnmVars& v);

// Registers dialog 128 and module 205.
void register_tension_design(Registry& r);

}  // namespace zoq
