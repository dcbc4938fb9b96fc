#include "columns/circlebars.h"

#include <cmath>

#include "modules/toolkit.h"
#include "text/fortran.h"

namespace zoq {

int IFDNBAR(int d, float c) {
  const float n = (static_cast<float>(d) - 2.0f * c) * 3.1415925f / 200.0f + 1.0f;
  const int count = static_cast<int>(n);
  return count > 6 ? count : 6;
}

bool FDASD1T(int& n, float& as, int& d, float& area_provided, std::span<const int> diameters,
             std::span<const float> areas) {
  d = 0;
  area_provided = 0.0f;
  // Mended: an area that is not a finite number of 0 or more never fits a bar, and the
  // search for one never ended.
  if (!std::isfinite(as) || as < 0.0f) {
    brief_report() << " 每根钢筋所需面积有误，不能选配钢筋" << endl;
    return false;
  }
  for (;;) {
    for (std::size_t i = 0; i < areas.size() && i < diameters.size(); ++i) {
      if (as <= areas[i]) {
        d = diameters[i];
        area_provided = static_cast<float>(n) * areas[i];
        return true;
      }
    }
    if (n + 2 > 1000) {
      brief_report() << " 钢筋根数增至" << I(4, n) << "根仍选不出钢筋，请加大截面再算" << endl;
      return false;
    }
    as = as * static_cast<float>(n) / static_cast<float>(n + 2);
    n += 2;
  }
}

}  // namespace zoq
