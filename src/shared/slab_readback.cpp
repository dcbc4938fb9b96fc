#include "shared/slab_readback.h"

#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

void check_spacing(int js, int& ierr) {
  if (js == 0) {
    message_box("箍筋间距不能是 0 ！", "错误！");
    ierr = 1;
  } else if (js < 0) {
    // Mended: a negative spacing (a blank reads -999) passed.
    message_box("箍筋间距不能小于 0 ！", "错误！");
    ierr = 1;
  } else if (js > 999) {
    // Mended: the lines write the spacing in three digits.
    message_box("箍筋间距不能大于 999 mm！", "错误！");
    ierr = 1;
  }
}

void check_f2(float value, int w, bool low, const std::string& name, const std::string& low_text, int& ierr) {
  if (low) {
    message_box(name + low_text, "错误！");
    ierr = 1;
  } else if (!fits(w, 2, value)) {
    // The largest value of the field: w − 3 nines, the point and two more.
    message_box(name + "不能大于 " + std::string(w - 3, '9') + ".99 ！", "错误！");
    ierr = 1;
  } else if (!kept_by_file(2, value)) {
    // Mended: nor a value that F<w>.2 writes as 0.00, which came back as 0.
    message_box(name + "太小 ！", "错误！");
    ierr = 1;
  }
}

}  // namespace zoq
