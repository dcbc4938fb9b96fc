#include "walls/coupling_steps.h"

#include <algorithm>

#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a was refused only when exactly 0; a blank field (-999) and an a of the
// beam's depth or more (no h0) are refused too.
void check_coupling_a(int ia, int& ierr) {
  if (ia == 0) {
    message_box("钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
    ++ierr;
  } else if (!cover_accepted(ia)) {
    ++ierr;
  }
}

void check_coupling_depth(int ia, int ih, int& ierr) {
  if (ia > 0 && !depth_accepted(ih, ia)) ++ierr;
}

void concrete_and_stirrup_lines(int ics, int iss, int idg, int legs, int js) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (idg == 7) {
    report << " 混凝土C" << I(2, ics) << ", 箍筋：强度" << I(3, iss) << "MPa,直径6.5mm, 肢数=" << I(1, legs)
           << ", 间距" << I(3, js) << "mm" << endl;
    book << "混凝土C" << I(2, ics) << R"(,\ 箍筋：强度)" << I(3, iss) << R"(MPa,直径6.5mm,\ 肢数=)" << I(1, legs)
         << R"(,\ 间距)" << I(3, js) << R"(mm\\[9pt])" << endl;
  } else {
    report << " 混凝土C" << I(2, ics) << ", 箍筋：强度" << I(3, iss) << "MPa,直径" << I(2, idg) << "mm, 肢数="
           << I(1, legs) << ", 间距" << I(3, js) << "mm" << endl;
    book << "混凝土C" << I(2, ics) << R"(,\ 箍筋：强度)" << I(3, iss) << "MPa,直径" << I(2, idg) << R"(mm,\ 肢数=)"
         << I(1, legs) << R"(,\ 间距)" << I(3, js) << R"(mm\\[9pt])" << endl;
  }
}

void stirrup_reminders(StirrupGrades grades, float d, int s, float h) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float spacing = static_cast<float>(s);
  const float quarter = h / 4.0f;
  if (grades == StirrupGrades::NonSeismic) {
    if (spacing > 150.0f) {
      report << " 提示：箍筋间距" << widened(3, s) << "mm大于150mm(混凝土规范9.4.7条，连梁箍筋间距不宜大于150mm)" << endl;
      book << "提示：箍筋间距" << widened(3, s) << R"(mm大于150mm(混凝土规范9.4.7条，连梁箍筋间距不宜大于150mm)\\[9pt])" << endl;
    }
    return;
  }
  const bool one_or_two = grades == StirrupGrades::OneOrTwo;
  const char* scope = nullptr;
  const char* least = nullptr;
  if (d < 8.0f) {
    scope = one_or_two ? "一、二级" : "一、二、三级";
    least = one_or_two ? "一级10mm、二级8mm" : "一级10mm、二、三级8mm";
  } else if (d < 10.0f) {
    scope = "一级";
    least = "10mm";
  }
  if (scope != nullptr) {
    report << " 提示：箍筋直径" << widened(3, 1, d) << "mm小于" << scope << "抗震等级的箍筋最小直径" << least
           << "(混凝土规范11.7.11条、表11.3.6-2)" << endl;
    book << "提示：箍筋直径" << widened(3, 1, d) << "mm小于" << scope << "抗震等级的箍筋最小直径" << least
         << R"((混凝土规范11.7.11条、表11.3.6-2)\\[9pt])" << endl;
  }
  const float most = std::min(one_or_two ? 100.0f : 150.0f, quarter);
  const float tight = std::min(100.0f, quarter);
  float bound = 0.0f;
  const char* within = nullptr;
  if (spacing > most) {
    bound = most;
    within = one_or_two ? "一、二级抗震等级的min(100,h/4)" : "各抗震等级的min(150,h/4)";
  } else if (spacing > tight) {
    bound = tight;
    within = "一、二级抗震等级的min(100,h/4)";
  }
  if (within != nullptr) {
    report << " 提示：箍筋间距" << widened(3, s) << "mm大于" << within << "=" << widened(5, 1, bound)
           << "mm(混凝土规范11.7.11条、表11.3.6-2)" << endl;
    book << "提示：箍筋间距" << widened(3, s) << "mm大于$" << within << "=" << widened(5, 1, bound)
         << R"(mm$(混凝土规范11.7.11条、表11.3.6-2)\\[9pt])" << endl;
  }
}

void lesser_capacity(float limit, float cap, int w) {
  const float vu = limit < cap ? limit : cap;
  brief_report() << " 取截面限制条件和计算的承载力较小值Vu=" << widened(9, 1, vu / 1000.0f) << "kN" << endl;
  calc_book() << "取截面限制条件和上述计算的受剪承载力二者较小值，即为所求$V_u=" << widened(9, 1, vu / 1000.0f)
              << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "取截面限制和计算的承载力较小值Vu=" << widened(w, 1, vu / 1000.0f) << "kN", 2));
}

}  // namespace zoq
