#include "book/bar_dots.h"

#include <algorithm>
#include <cmath>

namespace zoq::bar_dots {

double diameter(double pitch, double largest) {
  return std::clamp(std::floor((2.0 * pitch / 3.0 - 0.1) * 10.0 + 1e-9) / 10.0, 0.6, largest);
}

namespace {

// The largest dot, to a tenth, whose centre `in` from an edge keeps it whole inside the
// outline: clear of the edge's half width 0.4 by 0.2.
double room(double in) { return std::floor(2 * (in - 0.6) * 10.0 + 1e-9) / 10.0; }

}  // namespace

double inset(double wanted, double d, double across) {
  const double in = 0.4 + d / 2 + 0.2;
  return wanted < in && across - 2 * in >= 1.0 ? in : wanted;
}

Rows two_rows(double across, double up, double want_x, double want_bottom, bool top, double want_top,
              double largest, double along) {
  Rows r{std::min(want_x, across / 3), std::min(want_bottom, up / 3), top ? std::min(want_top, up / 3) : 0, 0};
  // The nearest two bars, along a row and from row to row; and no dot larger than its
  // place leaves it room to show whole inside the outline.
  auto fitting = [&] {
    double pitch = across - 2 * r.in_x;
    if (along > 0) pitch = std::min(pitch, along);
    if (top) pitch = std::min(pitch, up - r.in_bottom - r.in_top);
    double d = diameter(pitch, largest);
    for (double in : {r.in_x, r.in_bottom, top ? r.in_top : r.in_bottom}) d = std::min(d, room(in));
    return std::max(d, 0.6);
  };
  r.d = fitting();
  r.in_x = inset(r.in_x, r.d, across);
  r.in_bottom = inset(r.in_bottom, r.d, up);
  if (top) r.in_top = inset(r.in_top, r.d, up);
  r.d = fitting();
  return r;
}

}  // namespace zoq::bar_dots
