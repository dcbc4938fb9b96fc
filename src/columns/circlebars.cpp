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

// Mended (GB 50010 9.3.1): circles up to about 530 mm took six or seven bars, below the
// eight that the clause asks for (不宜少于8根).
int at_least_eight_bars(int count) {
  if (count >= 8) return count;
  calc_book() << "圆柱中纵向钢筋不宜少于8根(GB50010-2010第9.3.1条),\\ 取8根\\\\[9pt]" << endl;
  brief_report() << " 圆柱中纵向钢筋不宜少于8根(GB50010-2010第9.3.1条), 取8根" << endl;
  return 8;
}

int circular_column_bars(int d) { return at_least_eight_bars(IFDNBAR(d, 40.0f)); }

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
