#include "modules/biaxial_design.h"

#include <utility>

namespace zoq {
namespace {

BiaxialDesign& installed() {
  static BiaxialDesign design;
  return design;
}

}  // namespace

void install_biaxial_design(BiaxialDesign design) { installed() = std::move(design); }

const BiaxialDesign& biaxial_design() { return installed(); }

}  // namespace zoq
