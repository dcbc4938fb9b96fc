#pragma once
// Read-back checks that the slab dialogs (punching, local compression, anchorage zones,
// two-way slabs) share as rows of their field tables; each refusal shows the routine's
// message box and sets ierr to 1. A `..._check` is a `FieldTable::check` row that takes
// the member as the row before it has read it back.
#include <functional>
#include <string>

#include "modules/fields.h"

namespace zoq {

// The stirrup spacing: neither 0 nor negative (a blank reads -999), and at most 999 mm.
void check_spacing(int js, int& ierr);

// A value that the input data file keeps in F<w>.2, named `name` in the messages: refused
// where `low` (with `low_text` after the name), where F<w>.2 cannot hold it, and where
// F<w>.2 writes it as 0.00.
void check_f2(float value, int w, bool low, const std::string& name, const std::string& low_text, int& ierr);

// The check of `check_f2` on a real of the record; `low` tells the value that the
// dialog refuses first (a force not above 0, a blank).
template <class V>
std::function<void(V&, int&)> f2_check(float V::*m, int w, bool (*low)(float), std::string name,
                                       std::string low_text) {
  return [=](V& v, int& ierr) { check_f2(v.*m, w, low(v.*m), name, low_text, ierr); };
}

// The check of `check_spacing` on a spacing of the record.
template <class V>
std::function<void(V&, int&)> spacing_check(int V::*m) {
  return [m](V& v, int& ierr) { check_spacing(v.*m, ierr); };
}

// The grade lists of the slab dialogs' steel: 235 to 600, 300 selected by default.
inline Choice<int> slab_steel_grades() { return {STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}; }

}  // namespace zoq
