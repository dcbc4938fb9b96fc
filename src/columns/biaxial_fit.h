#pragma once
// The biaxial capacity database computed on the fiber engine (what tools/biaxial writes
// into the compiled tables, and what the tests derive again): the uniaxial capacities of
// a standard section and their fits in the database's form, and the load-contour
// exponents of its arrangements.
//
// Choices: net cover 30 mm (bar centres at 30 + d/2); the first arrangement is N1 bars
// of d with the kernel's side count per face (2 bars to 250 mm, 3 to 400, one more per
// 200 mm); the second is N2 bars of D2 with one bar more on each face, evenly spaced
// between the corners; fc 11.9 (C25) and 23.1 (C50); compressed bars displace concrete;
// N = n·fc·b·h; cells of 10 mm (sides are multiples of 50 mm: the cells fit exactly).
// Mx0: neutral axis parallel to b (bending in the plane of h); My0 the other axis.
#include <vector>

#include "columns/biaxial_tables.h"

namespace zoq {

// A section of the column bar-layout table.
struct BiaxialSection {
  int key = 0, b = 0, h = 0;
  int n1 = 0, m1 = 0;  // bars of the first arrangement, its highest diameter position
  int n2 = 0, d2 = 0;  // bars and diameter of the second arrangement (0: none)
};
// The row of the bar-layout table (key 0 when the section is not there).
BiaxialSection biaxial_section(int key);

// Bars on each face of a side (corners included).
int biaxial_side_count(int side);

// What the fits leave: the entry, its largest gap to the engine over the grid (a
// fraction of the largest capacity), and the engine's capacities on the grid.
struct Layout1Fit {
  Layout1Entry entry;
  double residual = 0;
  std::vector<double> grid;  // [grade C25, C50][x, y][diameter position][n 0.0 … 1.0]
};
struct Layout2Fit {
  Layout2Entry entry;
  double residual = 0;
  std::vector<double> grid;  // [grade][x, y][n]
};

// M(n, d) = A(n) + d·B(n) by least squares over n = 0.0 … 1.0 and d = 12 … DIA(M1).
Layout1Fit biaxial_layout1_fit(const BiaxialSection& s, float fy);
// One quadratic in n per grade and direction (a section without a second arrangement
// gives key 0).
Layout2Fit biaxial_layout2_fit(const BiaxialSection& s, float fy);
// The exponent row of an arrangement (1 … M1 the first arrangement with DIA(nid), M1 + 1
// the second) at fc: for n = 0.0 … 1.0 the value of 1.0, 1.1 … 2.4 whose contour
// x^e + y^e = 1 lies closest (least squared radial gaps) to the engine's Mx-My curve
// (neutral axis every 3°) over its own Mx0, My0.
ExponentRow biaxial_exponent_row(const BiaxialSection& s, int nid, float fc, float fy);

}  // namespace zoq
