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

SectionCoefficient non_seismic_section_coefficient(float h0, int b) {
  // Mended: the limit was 0.25 βc fc b h0 whatever hw/b, up to a quarter too high for a
  // deep, narrow beam (GB 50010 6.3.1; hw of a rectangle is h0).
  const float ratio = h0 / static_cast<float>(b);
  SectionCoefficient c;
  if (ratio >= 6.0f) {
    c.k = 0.20f;
    c.text = "0.20";
    brief_report() << " hw/b=h0/b=" << F(5, 0, h0) << "/" << I(4, b) << "=" << widened(5, 2, ratio)
                   << "≥6, 按混凝土规范式(6.3.1-2)" << endl;
    calc_book() << "$h_w/b=h_0/b=" << F(5, 0, h0) << "/" << I(5, b) << "=" << widened(5, 2, ratio)
                << R"(\geq 6$,\ 按混凝土规范式(6.3.1-2)\\[9pt])" << endl;
  } else if (ratio > 4.0f) {
    c.k = 0.35f - 0.025f * ratio;
    c.text = F(6, 4, c.k).text;
    brief_report() << " hw/b=h0/b=" << F(5, 0, h0) << "/" << I(4, b) << "=" << F(5, 2, ratio)
                   << ">4, 按混凝土规范6.3.1条线性内插: 0.35-0.025hw/b=" << c.text << endl;
    calc_book() << "$h_w/b=h_0/b=" << F(5, 0, h0) << "/" << I(5, b) << "=" << F(5, 2, ratio)
                << R"(>4$,\ 按混凝土规范6.3.1条线性内插:\ $0.35-0.025h_w/b=)" << c.text << R"($\\[9pt])" << endl;
  }
  return c;
}

void lesser_capacity(float limit, float cap, int w) {
  const float vu = limit < cap ? limit : cap;
  brief_report() << " 取截面限制条件和计算的承载力较小值Vu=" << F(9, 1, vu / 1000.0f) << "kN" << endl;
  calc_book() << "取截面限制条件和上述计算的受剪承载力二者较小值，即为所求$V_u=" << F(9, 1, vu / 1000.0f)
              << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "取截面限制和计算的承载力较小值Vu=" << F(w, 1, vu / 1000.0f) << "kN", 2));
}

}  // namespace zoq
