#pragma once
// Modules 214 and 221: the longitudinal bars of a solid circular column, spread evenly
// along its circumference, from dialog 154 (columns/circular_dialog.h). 214 designs a short or
// medium-length column under eccentric compression (second order by Cm ηns of
// columns/secondorder.h) or tension; 221 a slender column under moments about two axes
// (second order by the curvature of a model column). Both find the relative angle α of
// the compression zone by the equilibrium of the circular section (GB 50010 E.0.4), and
// check the bars they choose under compression by E.0.4 itself
// (columns/circle_capacity.h), adding bars while they fall short.
#include "columns/circular_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The central angle, in radians, of the segment of depth b cut from a circle of radius
// r: 4 atan2(b, √(2rb − b²)).
float GETBETA(float r, float b);

// The relative axial force n(α) that the equilibrium of the circular section gives for
// a trial α at the relative eccentricity x = (ηns e0 + ea)/rs; `icall` 0 writes its book
// lines. A negative x writes the brief line " GETRN B=".
float GETRN(int icall, float alpha, float x);

// The design of modules 214 (flag 0) and 221 (flag 1). `lc` is the length in metres as
// the shell passes it. Writes the brief report and the book, which the shell has opened,
// puts the results into fields 1025 and 1026 and closes both files.
void RCCPJ(int flag, const CircleVars& v, float lc);

void register_circular_columns(Registry& r);

}  // namespace zoq
