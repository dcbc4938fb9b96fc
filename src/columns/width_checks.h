#pragma once
// Rows of the column dialogs' field tables that refuse a value the input data file or
// the brief report could not keep (it would be saved or printed as asterisks), for the
// dialogs whose records hold the same fields under the same names.
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"

namespace zoq {

// The box of these dialogs' refusals; the count set to 1, as their routines set it.
inline void refuse_width(const char* text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

// The cover a (six digits in the file) and the section's b and h, over the fields `a`,
// `b` and `h`. Mended: sizes of five digits were kept by the file but printed as
// asterisks in the brief report, the book and its figure; a section is at most 9999 mm.
template <class V>
void check_section_widths(FieldTable<V>& t, int a, int b, int h) {
  t.check({a}, [](V& v, int& ierr) {
    if (!fits_int(6, v.a)) refuse_width("输入的 a 不能大于允许值 999999 mm！", ierr);
  });
  t.check({b}, [](V& v, int& ierr) {
    if (v.b > 9999) refuse_width("输入的 b 不能大于允许值 9999 mm！", ierr);
  });
  t.check({h}, [](V& v, int& ierr) {
    if (v.h > 9999) refuse_width("输入的 h 不能大于允许值 9999 mm！", ierr);
  });
}

// The length Lc (eight digits) and the forces N, M2 and M1 (F12.2) of a circular
// column, over the fields `lc`, `n`, `m2` and `m1`.
template <class V>
void check_length_and_forces(FieldTable<V>& t, int lc, int n, int m2, int m1) {
  t.check({lc}, [](V& v, int& ierr) {
    if (!fits_int(8, v.Lc)) refuse_width("输入的 Lc 不能大于允许值 99999999 mm！", ierr);
  });
  t.check({n}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.N)) refuse_width("输入的轴力超出允许范围！", ierr);
  });
  t.check({m2}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.M2)) refuse_width("输入的弯矩M2超出允许范围！", ierr);
  });
  t.check({m1}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.M1)) refuse_width("输入的弯矩M1超出允许范围！", ierr);
  });
}

}  // namespace zoq
