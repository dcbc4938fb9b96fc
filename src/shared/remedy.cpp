#include "shared/remedy.h"

#include <cmath>

namespace zoq {

double need_up(double need, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // A need that is a whole number of the field's steps stays as it is: the rounding error
  // of the scaling (1e-9 of a step) is no part of it.
  return std::ceil(need * scale - 1e-9) / scale;
}

}  // namespace zoq
