#pragma once
// Module 215: the check of a short or medium-length solid circular column with a given
// area of bars spread evenly on its circumference, from dialog 154 (columns/circular_dialog.h):
// the largest end moment M2 that the section carries at the given axial force, against
// the acting M2 (GB 50010 E.0.4, with the second-order factor of 6.2.4).
#include "columns/circular_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The axial resistance Nk(α) of the circular section for the forces Fc = α1 fc Ac and
// Fs = fy As: α Fc (1 − sin 2πα / 2πα) + (3α − 1.25) Fs up to α = 0.625, α Fs above.
float CALZLK(float alpha, float fc_force, float fs_force);

// The core of the check (GB 50010 E.0.4, the bars As on their radius rs): the α at
// which the resistance meets N (kN; γRE N in seismic design) to 20 N, the moment
// capacity there and emax = Mmax / N (mm; 0 when the section cannot carry N at all).
// False when the halving found no α: the stop is written and both files are closed.
bool RCCPJFH(int a, int d, float fc, float fy, float n, float as, float& emax);

// Module 215: the check written into the brief report and the book, which the shell
// has opened; the verdict into field 1025; both files closed. `lc` in metres.
void ZOQCPJFH(const CircleVars& v, float lc);

void register_circular_check(Registry& r);

}  // namespace zoq
