#include "beams/common.h"

#include <cmath>
#include <string>

#include "book/figsection.h"
#include "kit/kit.h"
#include "text/fortran.h"
#include "text/gbk.h"

namespace zoq {

// ------------------------------------------------------------------ read-back checks

bool size_accepted(const char* name, int value, int most) {
  if (value < 50) {
    message_box(std::string("输入的 ") + name + " 不能小于允许值 50 mm！", "错误！");
    return false;
  }
  if (value > most) {
    message_box(std::string("输入的 ") + name + " 不能大于允许值 " + std::to_string(most) + " mm！", "错误！");
    return false;
  }
  return true;
}

bool cover_accepted(int a) {
  if (a == 0) {
    message_box("钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
    return false;
  }
  if (a < 0) {
    message_box("钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
    return false;
  }
  return true;
}

bool depth_accepted(int h, int a) {
  if (h < a) {
    message_box("h不能小于 a ！", "错误！");
    return false;
  }
  if (h == a) {
    message_box("h必须大于 a ！", "错误！");
    return false;
  }
  return true;
}

void note_concrete_grade(int cs) {
  if (cs < 25) message_box("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "错误！");
}

bool grade_accepted(int cs, int grade) {
  if (cs < 30 && grade >= 500) {
    message_box("500级和以上钢筋不能用在低于C30混凝土中 ！", "错误！");
    return false;
  }
  return true;
}

bool fits(int w, int d, float v) { return std::isfinite(v) && format_f(w, d, v).find('*') == std::string::npos; }

// ------------------------------------------------------------------ calculation steps

bool stopped_below_minimum_ratio(float rho, float rho_min) {
  unit(8) << " ρ=" << F(7, 4, rho) << ", ρmin=" << F(7, 4, rho_min) << endl;
  unit(9) << R"($\rho=)" << F(7, 4, rho) << R"(,\ \rho_{min}=)" << F(7, 4, rho_min) << R"($\\[9pt])" << endl;
  if (!(rho < rho_min)) return false;
  unit(9) << R"($\rho=)" << F(7, 4, rho) << R"(<\rho_{min}=)" << F(7, 4, rho_min) << R"($\ 此梁承载力为0！\\[9pt])"
          << endl;
  WDialogPutString(1025,
                   fixed(Line() << " ρ=" << F(7, 4, rho) << "<ρmin=" << F(7, 4, rho_min) << " 此梁承载力为0！", 95));
  WDialogPutString(1026, " ");
  finish_files();
  return true;
}

// ------------------------------------------------------------------ files

void finish_files() {
  unit(9) << R"(\end{document})" << endl;
  unit(8).close();
  unit(9).close();
}

// ------------------------------------------------------------------ preview

void rectangle_preview(int b, int h) {
  IGrSelect(3, 1003);
  BPUTFIG1(1, 4, b, h, 0);
}

}  // namespace zoq
