#include "shared/bar_stress.h"

#include <algorithm>

namespace zoq {

float stress_by_depth(float xi, float beta1, float xib, float fy) { return fy * (xi - beta1) / (xib - beta1); }

float held_bar_stress(float sigma, float fy, float fyp) { return std::clamp(sigma, -fyp, fy); }

}  // namespace zoq
