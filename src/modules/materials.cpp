/*
 * Builds a set of strengths in steps. A static call stores the grade in fcu, which later concrete
 * lookups read, so it must come first. Chained calls return a reference, so copy the result before
 * the temporary ends.
 */
#include "modules/materials.h"

namespace zoq {

Materials Materials::compressive(int grade) {
  Materials m;
  m.fcu = static_cast<float>(grade);
  m.fc = GETFC(m.fcu);
  m.alpha1 = alpha1_of(m.fcu);
  m.beta1 = beta1_of(m.fcu);
  m.betac = betac_of(m.fcu);
  return m;
}

Materials Materials::concrete(int grade) {
  Materials m = compressive(grade);
  m.ft = GETFT(m.fcu);
  return m;
}

Materials& Materials::tensile() {
  ft = GETFT(fcu);
  return *this;
}

Materials& Materials::characteristic() {
  fck = GETFCK(fcu);
  ftk = GETFTK(fcu);
  return *this;
}

Materials& Materials::modulus() {
  Ec = GETEC(fcu);
  return *this;
}

Materials& Materials::bars(int grade, int compression_grade) {
  fy = GETFY(grade);
  // Only fyp follows compression_grade: bars(400, 335) looks up fyp for 335 and the other values
  // for 400.
  fyp = GETFY(compression_grade == 0 ? grade : compression_grade);
  Es = GETES(grade);
  xib = CKMAX(fcu, grade);
  alpha_smax = ALFSMAX(fcu, grade);
  return *this;
}

Materials& Materials::stirrups(int grade) {
  fyv = GETFYV(grade);
  return *this;
}

}  // namespace zoq
