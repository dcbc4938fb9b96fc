#pragma once
// Module 202: the axial capacity of a rectangular or circular column with given
// longitudinal bars, N = 0.9φ(fc A + f'y A's) of GB 50010 6.2.15 and the same with the
// characteristic strengths. Dialog 102 (columns/axial_dialog.h).
#include "columns/axial_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The check of module 202 with A's (mm²) in v.ZL; b of 10 mm or less is a circle of
// diameter h. Writes both files and fields 1017 and 1025, and closes the files.
void CENTPJC(const BccVars& v);

// Registers module 202 (dialog 102 comes with module 201).
void register_axial_check(Registry& r);

}  // namespace zoq
