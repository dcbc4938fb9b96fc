#include "shared/eccentric_depth.h"

namespace zoq {

bool compression_bars_yield(float x, float a_compression) { return x >= 2.0f * a_compression; }

float bars_about_compression_bars(float n, float e_prime, float fy, float h0, float a_compression) {
  return n * e_prime / (fy * (h0 - a_compression));
}

}  // namespace zoq
