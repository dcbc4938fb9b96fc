#pragma once
// A number field of the lines of the crack widths and deflections, of the
// post-tensioned beams and of the bar checks of circular and annular columns: Fw.d as the line gives it, and, for a value that does not fit, as
// many places wider as it needs (up to 40, beyond the toolkit's `widened`), so that a
// calculated value is never written as a row of asterisks.
#include <string>

#include "text/fortran.h"

namespace zoq {

inline Field R(int w, int d, double v) {
  std::string t = format_f(w, d, v);
  while (t.find('*') != std::string::npos && w < 40) t = format_f(++w, d, v);
  return {t};
}

inline Field N(int w, long long v) {
  std::string t = format_i(w, v);
  while (t.find('*') != std::string::npos && w < 24) t = format_i(++w, v);
  return {t};
}

}  // namespace zoq
