#pragma once
// Modules 209 and 210: checks of a rectangular column with given bars As (the far face)
// and A's (the near face) in eccentric compression, GB 50010 6.2.4 and 6.2.17. 209 finds
// the axial capacity at a given e0, 210 the moment capacity at a given N. Dialog 128
// (columns/two_faces_dialog.h).
#include "columns/two_faces_dialog.h"
#include "shell/registry.h"

namespace zoq {

// Module 209: e0 (mm) in v.axial, lc (mm) in v.lc, M1/M2 in v.moment. Writes both files
// and field 1025 and closes the files.
void ZOQEN(const EnmVars& v);

// Module 210: N (kN, compression) in v.axial, the seismic flag in v.KDZ (1: seismic; any
// other value: not), lc and M1/M2 as for 209.
void ZOQENM(const EnmVars& v);

// Registers modules 209 and 210 (dialog 128 comes with module 205).
void register_compression_checks(Registry& r);

}  // namespace zoq
