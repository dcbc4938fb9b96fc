#include "shared/biaxial_design.h"

#include <utility>

#include "kit/kit.h"

namespace zoq {
namespace {

BiaxialDesign& installed() {
  static BiaxialDesign design;
  return design;
}

}  // namespace

void install_biaxial_design(BiaxialDesign design) { installed() = std::move(design); }

const BiaxialDesign& biaxial_design() { return installed(); }

bool section_refusal(int b, int h) {
  if (b == 250 && h > 900) {
    WMessageBox(0, 3, 1, "b=250mm,h>900mm的柱暂不能配筋！", "警告！");
    return false;
  }
  return true;
}

}  // namespace zoq
