#pragma once
// A second road to the capacity of a rectangular column with given bars under biaxial
// eccentric compression, for the tests of module 213 and of its capacity: GB 50010
// 6.2.17 solved by halving the compression depth x (the program solves the quadratic
// of each range), in double, and 6.2.21 with Nu0 of 6.2.15.
#include <algorithm>

#include "columns/rectangle_capacity.h"

namespace zoq::test {

// 6.2.17 with `as` on each of the two faces across the bending: the moment of the
// resistance about the far bars less N(x) e changes sign at the x of the capacity; σs of
// 6.2.8-3 held within ±fy; below x = 2a' the moments about A's (6.2.14), or the concrete
// alone where the force lies inside the bars' line; beyond x = h the moment equation at
// x = h. N in N.
inline double by_halving(const RectangleSection& s, int width, int depth, double as, double ei) {
  const double a = s.a, d = depth, h0 = d - a, e = ei + d / 2 - a;
  const double c = s.alpha1 * s.fc * width, fy = s.fy;
  const auto sigma = [&](double x) {
    const double xi = x / h0;
    const double v = xi <= s.xib ? fy : fy * (xi - s.beta1) / (s.xib - s.beta1);
    return std::clamp(v, -fy, fy);
  };
  const auto force = [&](double x) { return c * x + fy * as - sigma(x) * as; };
  const auto excess = [&](double x) { return c * x * (h0 - x / 2) + fy * as * (h0 - a) - force(x) * e; };
  double lo = 2 * a, hi = d;
  if (excess(lo) < 0) {
    const double ep = ei - d / 2 + a;
    return ep > 0 ? fy * as * (h0 - a) / ep : c * (d - 2 * ei);
  }
  if (excess(hi) > 0) return (c * d * (h0 - d / 2) + fy * as * (h0 - a)) / e;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2;
    (excess(mid) > 0 ? lo : hi) = mid;
  }
  return force(lo);
}

// 6.2.21 for nh bars on each side of width b and nv on each side of height h (corners
// of dc, 0 for d, the others of d) under nn (N) and the moments mx, my (N·mm) after the
// second-order step: e_i = e0 + max(20, side / 30) about each axis; Nu (N).
inline double nu_6221(const RectangleSection& s, int nh, int nv, int dc, int d, double nn, double mx, double my) {
  const double pi4 = 3.14159265358979 / 4;
  const double corner = pi4 * (dc > 0 ? dc : d) * (dc > 0 ? dc : d);
  const double bar = pi4 * d * d;
  const double as = 4 * corner + (2 * (nh + nv) - 8) * bar;
  const double area = double(s.b) * s.h;
  const double nu0 = s.fc * (as > 0.03 * area ? area - as : area) + s.fy * as;
  const double eix = mx / nn + std::max(s.h / 30.0, 20.0);
  const double eiy = my / nn + std::max(s.b / 30.0, 20.0);
  const double nux = std::min(by_halving(s, s.b, s.h, 2 * corner + (nh - 2) * bar, eix), nu0);
  const double nuy = std::min(by_halving(s, s.h, s.b, 2 * corner + (nv - 2) * bar, eiy), nu0);
  return 1 / (1 / nux + 1 / nuy - 1 / nu0);
}

}  // namespace zoq::test
