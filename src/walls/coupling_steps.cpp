#include "walls/coupling_steps.h"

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

void lesser_capacity(float limit, float cap, int w) {
  const float vu = limit < cap ? limit : cap;
  brief_report() << " 取截面限制条件和计算的承载力较小值Vu=" << widened(9, 1, vu / 1000.0f) << "kN" << endl;
  calc_book() << "取截面限制条件和上述计算的受剪承载力二者较小值，即为所求$V_u=" << widened(9, 1, vu / 1000.0f)
              << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "取截面限制和计算的承载力较小值Vu=" << widened(w, 1, vu / 1000.0f) << "kN", 2));
}

}  // namespace zoq
