#pragma once
// The moment coefficients of elastic two-way slab panels under a uniform load, shared by
// the two-way slab modules: TWPBASE stores them in the data bank at every start as the
// multi-item record (1, 16); SOFM and SM2 interpolate one coefficient for a span ratio;
// IFDITYP names the slab type of the four edge conditions.
//
// A coefficient column has 21 values: value k (k = 1..11) for lx/ly = 0.50 + 0.05(k-1)
// (the x span the shorter one, or both equal), value k (k = 11..21) for
// ly/lx = 1.00 - 0.05(k-11) (the y span the shorter one); value 11 is the square panel.
// The moment per metre width is the coefficient times (g+q) l^2, l the shorter span.
//
// Record (1, 16), kind 20, 16 item slots; each stored item is its columns one after the
// other, 21 REALs each, span columns positive, support columns negative, a column of an
// edge pair without a fixed edge 21 zeros:
//   item 1 (42 words)  mx, my                 four edges simply supported
//   item 4 (63)        mx, my, m'x            one fixed edge across x (left or right)
//   item 5 (84)        mx, my, 0, m'y         one fixed edge across y (top or bottom)
//   item 7 (84)        mx, my, m'x, 0         left and right fixed
//   item 8 (84)        mx, my, m'x, m'y       two adjacent edges fixed
//   item 10 (84)       mx, my, 0, m'y         top and bottom fixed
//   item 12 (84)       mx, my, m'x, m'y       left and right fixed with top or bottom
//   item 14 (84)       mx, my, m'x, m'y       top and bottom fixed with left or right
//   item 16 (84)       mx, my, m'x, m'y       all four fixed
// The other slots stay empty. A caller reads an item with
// bank.INFRET(1, 1, 16, item, values, length).
#include <span>

#include "kernel/bank.h"

namespace zoq {

inline constexpr int kCoefficientValues = 21;

// Builds record (1, 16): MNAREC(20, 16, 1, 16, append position), then SAVMST of the
// items 1, 4, 5, 7, 8, 10, 12, 14 and 16 in this order at the append position.
void TWPBASE(RecordStore& bank);

// The coefficient of a column for R = lx/ly, 0.50 <= R <= 1.00: the tabulated value when
// R equals a tabulated ratio in single precision, else the linear interpolation over
// 0.05. Writes " 据Lx/Ly=" R(F4.2) ",查表得ScaleofM=" result(F7.4) to the brief report.
float SOFM(float r, std::span<const float, kCoefficientValues> col);

// The coefficient of a column for R = ly/lx, 0.50 <= R < 1.00. Writes
// " 据Ly/Lx=" R(F4.2) "查表,得ScaleofM=" result(F7.4) for a tabulated ratio, else
// " ydx=" R(F5.3) "; r1=" lower(F5.2) "; r2=" upper(F5.2) "; I=" i(I2) "; xm(10+i)="
// upper value(F8.4) "; sm2=" result(F8.4).
float SM2(float r, std::span<const float, kCoefficientValues> col);

// A ratio outside these ranges (a panel whose shorter span is less than half the longer
// one) has no coefficient: both lookups return 0.0 and write nothing; the dialogs are
// the place to refuse such panels.

// The slab type 1 to 16 of the edge flags of the left, top, right and bottom edge (0
// simply supported, 1 fixed); writes the type line, e.g. " 7.\ 上下边简支,左,右边固支\\[9pt]",
// to the calculation book (unit 9). Flags other than 0 and 1 give 0 and no line.
int IFDITYP(int kl, int ku, int kr, int kd);

}  // namespace zoq
