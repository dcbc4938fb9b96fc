#pragma once
// Module 213: the simplified design of a rectangular column under an axial compression
// and end moments about both axes. Each axis is designed as a uniaxial column whose
// capacity is tied to N by the load share ψ0 (an iteration on its bars until two
// capacities differ by 1 % at most); the two areas are coupled into the areas of the
// four sides, and one bar diameter is chosen for the section (or for the middle bars
// beside the user's corner bars). The bars it gives are checked by GB 50010 6.2.21 and
// the next listed diameter taken while they fall short of N; where the method gives no
// bars (an iteration without end, a bar above 50 mm, more than 5 %), the section's
// arrangement is checked from the lightest bar up (columns/rectangle_capacity.h). Dialog
// 101 (columns/isection_simplebiaxial_dialog.h).
#include "columns/common.h"
#include "columns/rectangle_capacity.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The bars along a side of L mm: 2 up to 250, 3 up to 400, then one more for each
// further 200 mm up to 16 (3000), 17 above.
int KFDNDL(int side);

// The share of the middle bars of a side of L mm, (n − 2)/n for the bar count n of
// KFDNDL: 0 up to 250, 0.3333 up to 400, 0.5, 0.6, 0.6667 … 0.8571429 up to 2600 and
// 0.8666667 above.
float GETGAM(int side);

// What the design works with after the start of a calculation: the section, the
// strengths, N and the moments as the start left them (the moments with γRE applied,
// kN·m; N as given, scaled by γRE after the second-order step).
struct Biaxial213 {
  int a = 0, b = 0, h = 0, h0 = 0, b0 = 0;
  int grade = 0, steel = 0;
  int dc = 0;            // corner bar diameter, mm; 0 none
  float area = 0;        // b h
  float fc = 0, fy = 0;  // fy = f'y
  StressBlock block;
  float xib = 0;
  float rho_min = 0;                         // minimum ratio, per cent: the user's, at least Table 8.5.1's
  float ratio_given = 0;                     // the user's, per cent
  float n = 0;                               // N, kN
  float nn = 0;                              // N' = 1000 N, N
  float lc = 0;                              // m
  float lambda_x = 0, lambda_y = 0;          // 1000 lc / ix, 1000 lc / iy
  float mx1 = 0, mx2 = 0, my1 = 0, my2 = 0;  // kN·m
  float gamma = 1;                           // γRE of a seismic design, else 1
  // A design worked again at another a, for the remedy of a cover: it puts no result line
  // and closes no file (its lines are put back after it). `typed` holds the inputs, for
  // such a design.
  bool trial = false;
  const BgpVars* typed = nullptr;
};

// The start of module 213: the header and the inputs of the book, γRE of a seismic
// design on the four moments (and its product with N), the radii of gyration and the
// axial ratio. False when the axial ratio is above 1.1: the calculation has then ended
// (files closed).
bool simplified_biaxial_start(const BgpVars& v, Biaxial213& c);

// The design for the moments about x and y after the second-order step (N·mm, as the
// second-order step leaves them, times γRE in a seismic design) and for γRE N:
// eccentricities, ψ0, the two iterations, the bars of the sides and the arrangement, and
// its check by 6.2.21 (or the walk by 6.2.21 where they give none); fields 1025, 1026 and
// 1028; closes the files. The bars given as placed, a from the faces (none, nh 0, where
// no bars are given).
RectangleBars simplified_biaxial_design(const Biaxial213& c, float mx, float my);

// The calculation of module 213: the start, the second-order moments of both axes
// (YEQPDELTA; in a seismic design of the forces as they act, then times γRE) and the
// design. Writes both files, fields 1025, 1026 and 1028, and closes
// the files. The bars given as placed (none, nh 0, where no bars are given).
RectangleBars RECPJ213(const BgpVars& v);

// The preview of module 213: the section b x h with the bars of its arrangement, KFDNDL(b)
// on each face of width b and KFDNDL(h) on each face of height h, a from the faces, as the
// design places them (the section without bars where nbar, the count of the preview, is
// 0); the arrows of Mx and My.
void simplified_biaxial_preview(int type, int nbar, int a, int b, int h);

void register_simplified_biaxial(Registry& r);

}  // namespace zoq
