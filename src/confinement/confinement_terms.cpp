#include "confinement/confinement_terms.h"

#include "kernel/materials.h"

namespace zoq {

float confinement_fc(int fcu) {
  const float fc = GETFC(static_cast<float>(fcu));
  return fc < 16.7f ? 16.7f : fc;
}

float confinement_fyv(int grade) {
  if (grade <= 235) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 435.0f;
  return 520.0f;
}

}  // namespace zoq
