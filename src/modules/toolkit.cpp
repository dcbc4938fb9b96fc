#include "modules/toolkit.h"

#include <cmath>
#include <string>

#include "book/figsection.h"
#include "kit/kit.h"
#include "text/fortran.h"

namespace zoq {

// ------------------------------------------------------------------ the two files

void finish_files() {
  calc_book() << R"(\end{document})" << endl;
  brief_report().close();
  calc_book().close();
}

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

bool kept_by_file(int d, float v) {
  if (v == 0.0f) return true;
  if (!std::isfinite(v)) return false;
  // Written with d decimals, the value keeps a digit that is not zero.
  return format_f(60, d, v).find_first_of("123456789") != std::string::npos;
}

bool fits_int(int w, long long v) {
  if (w <= 0) return false;
  long long most = 1;
  for (int k = 0; k < w && most < 1000000000000000000LL; ++k) most *= 10;
  // Iw holds w digits, or a minus sign and w - 1 digits.
  return v < most && -v < most / 10;
}

Field widened(int w, int d, float v) {
  while (!fits(w, d, v) && w < 20) ++w;
  return F(w, d, v);
}

// ------------------------------------------------------------------ preview

void rectangle_preview(int b, int h) {
  IGrSelect(3, 1003);
  BPUTFIG1(1, 4, b, h, 0);
}

}  // namespace zoq
