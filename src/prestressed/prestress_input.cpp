#include "prestressed/prestress_input.h"

#include <cmath>

#include "book/figio.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"

namespace zoq {

void refuse_input(int& ierr, const std::string& text) {
  message_box(text, "错误！");
  ++ierr;
}

bool kept_as_zero(int w, int d, float v) {
  if (!fits(w, d, v)) return false;
  return std::stod(format_f(w, d, v)) == 0.0;
}

void refuse_unkept(int& ierr, int id, int d, const char* name) {
  float typed = 0.0f;
  WDialogGetReal(id, typed);
  if (std::isfinite(typed) && !kept_by_file(d, typed)) refuse_input(ierr, std::string("输入的") + name + "太小 ！");
}

void real_input(int& ierr, float v, const char* name, bool positive, int w, int d) {
  if (positive && (v <= 0.0f || kept_as_zero(w, d, v))) {
    refuse_input(ierr, std::string(name) + " 不能≤ 0 ！");
  } else if (v < 0.0f) {
    refuse_input(ierr, std::string(name) + " 不能< 0 ！");
  } else if (!fits(w, d, v)) {
    refuse_input(ierr, std::string("输入的") + name + "太大 ！");
  }
}

void draw_flanged_section(int b, int h, int bf, int hf, int bfa, int hfa) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({0, b, h, real(bf), real(hf), real(bfa), real(hfa), 0.0f});
}

}  // namespace zoq
