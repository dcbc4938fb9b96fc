#include "cracks/readback.h"

#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

bool positive_accepted(float v, const char* zero_text, int w, int d, const char* wide_text) {
  // Mended: a value the file keeps as 0 (0.04 in F9.1) was calculated, and came back
  // as 0 when the dialog was opened again.
  if (v < 0.01f || !kept_by_file(d, v)) {
    message_box(zero_text, "错误！");
    return false;
  }
  if (!fits(w, d, v)) {
    message_box(wide_text, "错误！");
    return false;
  }
  return true;
}

bool nonnegative_accepted(float v, const char* negative_text, int w, int d, const char* wide_text,
                          const char* small_text) {
  if (v < 0.0f) {
    message_box(negative_text, "错误！");
    return false;
  }
  if (!fits(w, d, v)) {
    message_box(wide_text, "错误！");
    return false;
  }
  // Mended: a value above 0 that the file keeps as 0 was calculated, and came back as 0
  // when the dialog was opened again.
  if (!kept_by_file(d, v)) {
    message_box(small_text, "错误！");
    return false;
  }
  return true;
}

bool clear_cover_accepted(int c, int most, const char* zero_text, const char* negative_text) {
  if (c == 0) {
    message_box(zero_text, "错误！");
    return false;
  }
  if (c < 0) {
    message_box(negative_text, "错误！");
    return false;
  }
  if (c > most) {
    message_box("输入的 c 不能大于允许值 " + std::to_string(most) + " mm！", "错误！");
    return false;
  }
  return true;
}

}  // namespace zoq
