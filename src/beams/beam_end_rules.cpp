#include "beams/beam_end_rules.h"

#include "kernel/bars.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "text/units.h"

namespace zoq {

SeismicEndBars seismic_end_bars(int grade) {
  if (grade < 1 || grade > 4) return {};
  const float ratio = grade == 1 ? 0.5f : grade <= 3 ? 0.3f : 0.0f;
  const int d = grade <= 2 ? 14 : 12;
  return {ratio, d, 2.0f * FASGJ(d)};
}

bool reminded_of_most_end_steel(float rho) {
  if (!(rho > 0.025f)) return false;
  brief_report() << " 梁端纵向受拉钢筋配筋率ρ=" << widened(5, 2, 100.0f * rho) << "%＞2.5%, 不宜大于2.5%(11.3.7条)"
                 << endl;
  calc_book() << R"(梁端纵向受拉钢筋配筋率$\rho=)" << widened(5, 2, 100.0f * rho)
              << R"(\%>2.5\%$,\ 按《混凝土结构设计规范》11.3.7条不宜大于2.5\%\\[9pt])" << endl;
  return true;
}

}  // namespace zoq
