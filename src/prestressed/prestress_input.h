#pragma once
// The read-back checks and the section preview that the dialog routines of the
// prestressed members 1503, 1505 and 1506 share. Each refusal is a message box under
// "错误！" and raises the routine's count by 1.
#include <functional>
#include <string>

#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"

namespace zoq {

// A refusal under "错误！", counted.
void refuse_input(int& ierr, const std::string& text);

// Whether an Fw.d field of the input data file writes the value as 0.
bool kept_as_zero(int w, int d, float v);

// A real input: not negative (positive where `positive`), and narrow enough for its
// Fw.d field of the input data file. A positive value that its field writes as 0 is
// refused as 0.
void real_input(int& ierr, float v, const char* name, bool positive, int w, int d);

// The read-back of a real to d places, fewer than its field of the input data file
// keeps: as the dialog shows it when it is filled again from that file (ψ kept in F7.3
// and shown in F4.2), so that the dialog opened again calculates what was calculated.
template <class V>
std::function<void(V&)> read_as_shown(int id, float V::*m, int d) {
  return [id, m, d](V& v) {
    WDialogGetReal(id, v.*m);
    v.*m = as_kept(d, v.*m);
  };
}

// A real typed into field `id` that is not 0 but that d places keep as 0 is refused as
// too small ("输入的As太小 ！"): calculated as the input data file keeps it, it would be
// calculated as no value at all, and the dialog opened again would show 0.
void refuse_unkept(int& ierr, int id, int d, const char* name);
template <class V>
std::function<void(V&, int&)> unkept_refused(int id, int d, const char* name) {
  return [id, d, name](V&, int& ierr) { refuse_unkept(ierr, id, d, name); };
}

// A distance from a face, mm, the member `m` of field `id`, named `name`: not negative,
// then inside a section of height h, field `h_id` (a height below 50 is refused on its
// own). The second check names h too.
template <class V>
void distance_checks(FieldTable<V>& t, int id, int h_id, int V::*m, const char* name) {
  t.check({id}, [m, name](V& v, int& ierr) {
    if (v.*m < 0) refuse_input(ierr, std::string(name) + " 不能< 0 ！");
  });
  t.check({id, h_id}, [m, name](V& v, int& ierr) {
    if (v.*m >= 0 && v.IH >= 50 && v.*m >= v.IH) refuse_input(ierr, std::string(name) + " 必须小于 h ！");
  });
}

// The fields of a flanged section: b, h, and the flanges b'f × h'f and bf × hf.
struct FlangedSectionIds {
  int b, h, bfa, hfa, bf, hf;
};

// The sizes of a flanged section, mm (the members IB, IH, IBB, IHFA, IBF and IHF): b and
// h at most 9999, which the book writes in four digits; no flange size negative, no
// flange wider than 9999, and the flanges together not higher than h. Each check names
// the sizes it holds.
//
// Mended: flanges as high together as the section were refused, while the message
// refuses only flanges higher (不得大于); they leave a web of no height, hb = 0, with
// which the section calculates.
template <class V>
void flanged_section_checks(FieldTable<V>& t, FlangedSectionIds f) {
  t.check({f.b}, [](V& v, int& ierr) {
    if (v.IB > 9999) refuse_input(ierr, "输入的 b 不能大于允许值 9999 mm！");
  });
  t.check({f.h}, [](V& v, int& ierr) {
    if (v.IH > 9999) refuse_input(ierr, "输入的 h 不能大于允许值 9999 mm！");
  });
  t.check({f.bfa, f.hfa, f.bf, f.hf}, [](V& v, int& ierr) {
    if (v.IBB < 0 || v.IHFA < 0 || v.IBF < 0 || v.IHF < 0) refuse_input(ierr, "翼缘尺寸不能< 0 ！");
  });
  t.check({f.bfa, f.bf}, [](V& v, int& ierr) {
    const bool signed_ok = v.IBB >= 0 && v.IHFA >= 0 && v.IBF >= 0 && v.IHF >= 0;
    if (signed_ok && (v.IBB > 9999 || v.IBF > 9999)) refuse_input(ierr, "输入的翼缘宽度不能大于允许值 9999 mm！");
  });
  t.check({f.hfa, f.hf, f.h}, [](V& v, int& ierr) {
    const bool widths_ok = v.IBB >= 0 && v.IHFA >= 0 && v.IBF >= 0 && v.IHF >= 0 && v.IBB <= 9999 && v.IBF <= 9999;
    if (widths_ok && v.IH >= 50 && static_cast<long long>(v.IHFA) + v.IHF > v.IH) refuse_input(ierr, "翼缘总厚度不得大于截面高度！");
  });
}

// The preview of the section b × h with the tension flange bf × hf and the compression
// flange b'f × h'f (widths of 0: none).
void draw_flanged_section(int b, int h, int bf, int hf, int bfa, int hfa);

}  // namespace zoq
