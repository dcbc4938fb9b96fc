#include "torsion/readback.h"

#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

void check_bar_distance(int ia, int& ierr) {
  if (!cover_accepted(ia)) {
    ierr = 1;
  } else if (ia > 999) {
    message_box("钢筋中心至混凝土近边距离不能大于 999 mm！", "错误！");
    ++ierr;
  }
}

void check_effective_depth(int ia, int ih, bool h_ok, int& ierr) {
  if (ia > 0 && ia <= 999 && h_ok && !depth_accepted(ih, ia)) ++ierr;
}

void check_legs(int legs, int& ierr) {
  if (legs < 1) {
    // Mended: a non-finite value: the ties of one leg are the ties per unit length
    // divided by the legs.
    message_box("箍筋肢数不能小于 1 ！", "错误！");
    ++ierr;
  } else if (legs > 9) {
    message_box("箍筋肢数不能大于 9 ！", "错误！");
    ++ierr;
  }
}

void check_tie_diameter(int ih, int idg, int& ierr) {
  if (ih > 800 && idg < 8) {
    message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    ierr = 1;
  }
}

bool field_blank(int field) {
  std::string text;
  WDialogGetString(field, text);
  return text.find_first_not_of(' ') == std::string::npos;
}

void put_force_field(int field, float value) { WDialogPutReal(field, value, "(F9.2)"); }

}  // namespace zoq
