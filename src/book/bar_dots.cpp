#include "book/bar_dots.h"

#include <algorithm>
#include <cmath>

namespace zoq::bar_dots {

double diameter(double pitch, double largest) {
  return std::clamp(std::floor((2.0 * pitch / 3.0 - 0.1) * 10.0 + 1e-9) / 10.0, 0.6, largest);
}

double inset(double wanted, double d, double across) {
  const double in = 0.4 + d / 2 + 0.2;
  return wanted < in && across - 2 * in >= 1.0 ? in : wanted;
}

}  // namespace zoq::bar_dots
