#include "beams/shear_section_limit.h"

#include "shared/beam_rules.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

float DEFVSCALE(int b, int hw) {
  Unit& book = unit(9);
  const float r = static_cast<float>(hw) / static_cast<float>(b);
  if (r <= 4.0f) {
    book << "$h_w/b=" << widened(5, hw) << "/" << widened(4, b) << "=" << widened(5, 2, r) << R"(\leq4$\\[9pt])"
         << endl;
    return 0.25f;
  }
  if (r < 6.0f) {
    book << "$4< h_w/b=" << widened(5, hw) << "/" << widened(4, b) << "=" << widened(5, 2, r) << R"(<6$\\[9pt])"
         << endl;
    return (14.0f - r) * 0.025f;
  }
  book << "$h_w/b=" << widened(5, hw) << "/" << widened(4, b) << "=" << widened(5, 2, r) << R"(\geq6$\\[9pt])" << endl;
  return 0.20f;
}

}  // namespace zoq
