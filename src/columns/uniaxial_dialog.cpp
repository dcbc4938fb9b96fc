// Dialog 140 of modules 207, 208, 218 and 219: the resource and the dialog routine
// CGPDLGR.
#include "columns/uniaxial_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figcircle.h"
#include "book/figio.h"
#include "book/figsection.h"
#include "columns/common.h"
#include "columns/width_checks.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; sizes, strengths and forces to its right; the results and
// the buttons under them. The brief report fills the pane below the closed height.
DialogResource dialog140() {
  DialogBuilder d(140, "ZOQ-207非对称配筋矩形截面柱单向偏心受压承载力计算", 435, dlg140::kOpenHeight, dlg140::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 160);

  // The flange rows set their subscript f after the letter; the fields line up.
  d.frame(1001, "尺寸/mm(输入)", 130, 3, 100, 100).rows(11, 14).cells({{0, 30}, {10, 50}});
  d.pair(1002, "b", dlg140::kB, ControlKind::Integer, "50");
  d.pair(1005, "h", dlg140::kH, ControlKind::Integer, "50");
  d.pair(1006, "a=a\"", dlg140::kA, ControlKind::Spin, "40");
  d.cells({{0, 8}, {0, 8}, {24, 50}});
  d.cell(dlg140::kBfLabel, "b").sub(dlg140::kBfIndex, "f").cell(dlg140::kBf, ControlKind::Integer, "50");
  d.cell(dlg140::kHfLabel, "h").sub(dlg140::kHfIndex, "f").cell(dlg140::kHf, ControlKind::Real, "0.0");
  d.cells({{0, 30}, {10, 50}});
  d.pair(dlg140::kLcLabel, "lc", dlg140::kLc, ControlKind::Integer, "40");
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 235, 3, 95, 44).rows(11, 14).cells({{0, 35}, {5, 45}});
  d.pair(1010, "混凝土", dlg140::kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", dlg140::kSteel, ControlKind::Menu);
  d.end_frame();
  d.add(dlg140::kL0Label, ControlKind::Label, "轴压长度lo/mm(输入)", 235, 52, 95, 10);
  d.add(dlg140::kL0, ControlKind::Integer, "40", 280, 63, 45, 12);
  d.add(dlg140::kAspLabel, ControlKind::Label, "已知A\"s/mm^2", 235, 79, 95, 10);
  d.add(dlg140::kAsp, ControlKind::Real, "0.0", 280, 90, 45, 12);

  d.frame(1013, "内力/kN，kN·m(输入)", 335, 3, 95, 72).rows(11, 14).cells({{0, 40}, {0, 45}});
  d.pair(1014, "轴力(压为正)", dlg140::kN, ControlKind::Real, "0.00");
  d.pair(dlg140::kM2Label, "M2", dlg140::kM2, ControlKind::Real, "0.00");
  d.pair(dlg140::kM1Label, "M1", dlg140::kM1, ControlKind::Real, "0.00");
  d.end_frame();
  d.add(dlg140::kSeismic, ControlKind::CheckBox, "抗震设计", 340, 80, 85, 12);

  d.frame(1024, "输出结果", 130, 105, 300, 62).rows(10, 12).cells({{0, 290, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(dlg140::kResult3, ControlKind::Result, "等待计算");
  d.gap(1).cells({{0, 90}, {5, 90}, {5, 100}});
  d.cell(dlg140::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg140::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg140::kReport, ControlKind::Report, "", 5, 176, 425, 160);

  for (int id : {dlg140::kB, dlg140::kH, dlg140::kBf, dlg140::kLc, dlg140::kL0}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  d.control(dlg140::kA).lo = 0;
  d.control(dlg140::kA).hi = 999;
  Control& hf = d.control(dlg140::kHf);
  hf.lo = 0.0;
  hf.hi = 0.34028e39;
  hf.format = "(F7.1)";
  d.control(dlg140::kAsp).format = "(F7.1)";
  d.control(dlg140::kN).format = "(F8.2)";
  Control& m2 = d.control(dlg140::kM2);
  m2.lo = 0.0;
  m2.hi = 0.34028e39;
  m2.format = "(F7.2)";
  d.control(dlg140::kM1).format = "(F7.2)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

const char* data_file(int module) {
  switch (module) {
    case 207: return "zoq-0207.TXT";
    case 208: return "zoq-0208.TXT";
    case 218: return "zoq-0218.TXT";
    default: return "zoq-0219.TXT";
  }
}

// A refusal of the read-back: the box and the count set to 1.
void refuse_uniaxial(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

// Mended: the forces and areas are calculated as the input data file keeps them (F9.2,
// A"s F9.1), so that the dialog opened again gives the same result: 209.441 is taken as
// 209.44. A value that the file would keep as 0 while it is none (1e-6) came back as 0
// after reopening and was calculated otherwise: where 0 is a value of its own, such a
// value is refused (`too_small`).
void kept(int d, float& value, const char* too_small, int& ierr) {
  if (too_small != nullptr && !kept_by_file(d, value)) refuse_uniaxial(too_small, ierr);
  value = as_kept(d, value);
}

// Values that the record of the module's layout could not keep (they would be saved as
// asterisks and the next fill could not read the file): one row a message, each over
// its field.
void check_widths(FieldTable<CgpVars>& t, int module) {
  using namespace dlg140;
  using V = CgpVars;
  const int wide = module == 219 ? 7 : 6;
  check_section_widths(t, kA, kB, kH);
  t.check({kLc}, [wide](V& v, int& ierr) {
    if (!fits_int(wide, v.lc_field)) {
      refuse_uniaxial(wide == 7 ? "输入的 lc 不能大于允许值 9999999 mm！" : "输入的 lc 不能大于允许值 999999 mm！", ierr);
    }
  });
  t.check({kL0}, [module, wide](V& v, int& ierr) {
    if (module != 218 && !fits_int(wide, v.l0)) {
      refuse_uniaxial(wide == 7 ? "输入的 lo 不能大于允许值 9999999 mm！" : "输入的 lo 不能大于允许值 999999 mm！", ierr);
    }
  });
  t.check({kN}, [](V& v, int& ierr) {
    if (!fits(9, 2, v.N)) refuse_uniaxial("输入的轴力超出允许范围！", ierr);
  });
  t.check({kM2}, [](V& v, int& ierr) {
    if (!fits(9, 2, v.M2)) refuse_uniaxial("输入的弯矩M2超出允许范围！", ierr);
  });
  t.check({kM1}, [module](V& v, int& ierr) {
    if ((module == 207 || module == 208) && !fits(9, 2, v.M1)) refuse_uniaxial("输入的弯矩M1超出允许范围！", ierr);
  });
  t.check({kAsp}, [module](V& v, int& ierr) {
    if (module == 207 && !fits(9, 1, v.Asp)) refuse_uniaxial("输入的A\"s超出允许范围！", ierr);
  });
  if (module == 219) {
    t.check({kBf}, [](V& v, int& ierr) {
      if (v.bf > 9999) refuse_uniaxial("输入的 bf 不能大于允许值 9999 mm！", ierr);
    });
    t.check({kHf}, [](V& v, int& ierr) {
      if (!fits(7, 1, v.hf)) refuse_uniaxial("输入的 hf 超出允许范围！", ierr);
    });
  }
}

// A value of the input data file on no control (218 keeps two at the end of its second
// record): read from the file and written back as it was read.
FieldRow<CgpVars> unshown_row(float CgpVars::*m, std::string name, int slot) {
  FieldRow<CgpVars> r;
  r.name = std::move(name);
  r.format = F_(9, 2);
  r.line = 2;
  r.slot = slot;
  r.get = [](CgpVars&) {};
  r.write = [m](Unit& u, const CgpVars& v) { u << F(9, 2, v.*m); };
  r.target = [m](CgpVars& v) { return ListReader::Target(&(v.*m)); };
  return r;
}

using V = CgpVars;

bool eccentric(int module) { return module == 207 || module == 208; }
int wide(int module) { return module == 219 ? 7 : 6; }    // the width of the integers after h'f
int forces(int module) { return module == 219 ? 1 : 2; }  // the record of N and M

// a, lc and l0, each with its checks.
void length_rows(FieldTable<V>& t, int module) {
  using namespace dlg140;
  const bool isection = module == 219;
  t.integer(kA, &V::a, I_(6), "a").at(1, 0);
  // Mended: a blank a (read as -999) passed the check of a = 0 and reached the
  // calculation.
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.a)) ierr = 1;
  });
  t.integer(kLc, &V::lc_field, I_(wide(module)), "lc").at(1, isection ? 8 : 6);
  t.check({kLc}, [](V& v, int& ierr) {
    if (v.lc_field <= 0) refuse_uniaxial("柱高度不能是 0 ！", ierr);
    v.lc = static_cast<float>(v.lc_field);
  });
  if (module != 218) {
    t.integer(kL0, &V::l0, I_(wide(module)), "l0").at(1, isection ? 9 : 7);
    t.check({kL0, kLc}, [eccentric = eccentric(module)](V& v, int& ierr) {
      if (eccentric && v.l0 < v.lc_field) refuse_uniaxial("柱L0不能小于Lc ！", ierr);
    });
    t.check({kL0}, [isection](V& v, int& ierr) {
      // Mended: an out-of-plane length of 0 or below gave a slenderness l0/ix of 0 or
      // below in the axial check of the bent-frame column (outside the method).
      if (isection && v.l0 <= 0) refuse_uniaxial("柱L0不能小于等于 0 ！", ierr);
      v.Asp = 0.0f;  // no given A's but where 207 reads it below
    });
  }
}

// N and M2 (218, 219: M), each checked as the input data file keeps it.
void force_rows(FieldTable<V>& t, int module) {
  using namespace dlg140;
  const bool isection = module == 219;
  const bool eccentric = zoq::eccentric(module);
  const int forces = zoq::forces(module);
  // Mended: the reals are checked and calculated as the input data file keeps them
  // (F9.2, F9.1, F7.1): N or M of 1e-6 was calculated and saved as 0.00, and the dialog
  // opened again refused it or gave another result.
  t.real(kN, &V::N, F_(9, 2), "N", "(F9.2)").at(forces, isection ? 10 : 0);
  t.check({kN}, [eccentric](V& v, int& ierr) {
    kept(2, v.N, nullptr, ierr);
    if (!eccentric && v.N < 0.001f) refuse_uniaxial("排架柱不能用于受拉计算！", ierr);
    // Mended: N = 0 (e0 = M/N) and M1 = M2 = 0 (M1/M2) reached the calculation.
    if (eccentric && !(std::fabs(v.N) >= 0.001f)) refuse_uniaxial("轴力不能是 0 ！", ierr);
  });
  t.real(kM2, &V::M2, F_(9, 2), "M2", "(F9.2)").at(forces, isection ? 11 : 2);
  t.check({kM2}, [eccentric](V& v, int& ierr) {
    if (eccentric) {
      if (!(v.M2 >= 0.01f)) refuse_uniaxial("弯矩M2不能小于 0.01 kN·m！", ierr);
      kept(2, v.M2, nullptr, ierr);
      return;
    }
    kept(2, v.M2, "输入的弯矩M太小！", ierr);
    // Mended: a blank M of the bent-frame columns (read as -999) was calculated.
    if (!(v.M2 >= 0.0f)) refuse_uniaxial("弯矩M不能小于 0 ！", ierr);
  });
}

// b and h, then the section's own values: M1 (207, 208), A"s (207), b'f and h'f (219).
void section_rows(FieldTable<V>& t, int module) {
  using namespace dlg140;
  const bool isection = module == 219;
  const bool eccentric = zoq::eccentric(module);
  const int forces = zoq::forces(module);
  t.integer(kB, &V::b, I_(6), "b").at(1, 1).preset(400);
  t.check({kB}, [](V& v, int& ierr) {
    if (v.b < 50) {
      message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
      ++ierr;
    }
  });
  t.integer(kH, &V::h, I_(6), "h").at(1, isection ? 3 : 2).preset(600);
  t.check({kH}, [](V& v, int& ierr) {
    if (v.h < 50) {
      message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
      ++ierr;
    }
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    // Mended: with a ≥ h/2 the lever arm h0 − a' is not positive and the formulas
    // divide by it. Half of an odd h was taken in whole millimetres, so that a below h/2
    // was refused (h 601, a 300).
    if (v.a > 0 && v.h >= 50 && 2LL * v.a >= v.h) refuse_uniaxial("钢筋中心至混凝土近边距离不能大于等于h/2 ！", ierr);
  });
  // M1: the bent-frame columns take none (218 keeps the file's, 219 the record's).
  t.real(kM1, &V::M1, F_(9, 2), isection ? "" : "M1", "(F9.2)").at(forces, 1);
  if (eccentric) {
    t.check({kM1}, [](V& v, int& ierr) { kept(2, v.M1, "输入的弯矩M1太小！", ierr); });
    t.check({kM1, kM2}, [](V& v, int& ierr) {
      if (std::fabs(v.M1) > v.M2) refuse_uniaxial("M2不是截面最大弯矩！", ierr);
    });
  } else {
    t.reads([](V&) {});
  }
  if (eccentric) {
    t.real(kAsp, &V::Asp, F_(9, 1), "Asp", "(F7.1)").at(2, 3);
    if (module == 207) {
      t.check({kAsp}, [](V& v, int& ierr) {
        kept(1, v.Asp, "输入的A\"s太小！", ierr);
        // Mended: a negative A"s was designed as given steel; 0 stays no given bars.
        if (v.Asp < 0.0f) refuse_uniaxial("输入的A\"s不能小于 0 ！", ierr);
      });
    } else {
      t.reads([](V&) {});
    }
  }
  if (isection) {
    t.integer(kBf, &V::bf, I_(6), "bf").at(1, 2).preset(400);
    t.real(kHf, &V::hf, F_(7, 1), "hf", "(F7.1)").at(1, 4);
    t.check({kHf}, [](V& v, int& ierr) {
      kept(1, v.hf, "输入的 hf 太小！", ierr);
      // Mended: a blank h'f (read as -999) was calculated.
      if (v.hf < 0.0f) refuse_uniaxial("输入的 hf 不能小于 0 ！", ierr);
    });
    // Mended: a flange narrower than the web, or one of half the height or more (no web
    // left between the flanges), only informed; Iy, Ix and the web formulas have no
    // meaning then.
    t.check({kBf, kB}, [](V& v, int& ierr) {
      if (v.bf < v.b) refuse_uniaxial("翼缘宽度不得小于腹板宽度！", ierr);
    });
    t.check({kHf, kH}, [](V& v, int& ierr) {
      // Mended: the words accept half the height itself, which the check refused, and
      // half of an odd h was taken in whole millimetres.
      if (v.h >= 50 && flange_too_thick(v.h, v.hf)) refuse_uniaxial("翼缘厚度不得大于截面高度的一半！", ierr);
    });
  }
  t.check({kB, kH}, [](V& v, int& ierr) {
    if (v.b == 0 && v.h < 300) refuse_uniaxial("圆截面直径 D 不得小于 300 mm！", ierr);
  });
}

// The fields of module 207, 208, 218 or 219 in the order they are read back. The input
// data file keeps them in the module's layout without name lines: 207 and 208 two
// records (sizes and lengths I6; N, M1, M2 F9.2 and A"s F9.1), 218 two records (its
// second ends with two values on no control), 219 one record (I6, h'f F7.1, I7, F9.2).
FieldTable<V> make_fields140(int module) {
  using namespace dlg140;
  const bool isection = module == 219;
  const int wide = zoq::wide(module);
  FieldTable<V> t(data_file(module));
  length_rows(t, module);
  force_rows(t, module);
  section_rows(t, module);
  t.grade(kConcrete, &V::CC, I_(wide), "CC", concrete_grades()).at(1, isection ? 5 : 3);
  t.informs([](const V& v) { note_concrete_grade(v.CC); });
  t.grade(kSteel, &V::JS, I_(wide), "JS", Choice<int>{STCOMBJH, GTCOMBJH, kBarGradeListTo600, 3, 4, 2})
      .at(1, isection ? 6 : 4);
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.CC, v.JS)) ierr = 1;
  });
  t.check({kB, kH, kSteel}, [eccentric = eccentric(module)](V& v, int& ierr) {
    if (!eccentric && v.JS < 360 && v.b > v.h && !(v.b == 1000 && v.h <= 400)) refuse_uniaxial("H 不得小于 B！", ierr);
  });
  // The check box: 207 keeps the flag for itself (its design takes none) and shows none.
  t.control(
      kSeismic, &V::KDZ, I_(wide), "KDZ",
      [](const V& v) {
        if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
        if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
      },
      [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); });
  t.at(1, isection ? 7 : 5);
  if (module == 207) t.reads([](V&) {});
  if (module != 207) t.otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
  if (module == 218) {
    t.row(unshown_row(&V::spare1, "v1", 3));
    t.row(unshown_row(&V::spare2, "v2", 4));
  }
  check_widths(t, module);
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件").without_name_lines();
  return t;
}

const FieldTable<CgpVars>& fields140(int module) {
  static const FieldTable<CgpVars> t207 = make_fields140(207);
  static const FieldTable<CgpVars> t208 = make_fields140(208);
  static const FieldTable<CgpVars> t218 = make_fields140(218);
  static const FieldTable<CgpVars> t219 = make_fields140(219);
  switch (module) {
    case 207: return t207;
    case 208: return t208;
    case 218: return t218;
    default: return t219;
  }
}

}  // namespace

int dialog140_bars(const RecordStore& bank, int b, int h) { return std::min(12, preview_bars(bank, b, h)); }

void dialog140_preview(int module, int nbar, int b, int h, int bf, float hf) {
  IGrSelect(3, dlg::kPreview);
  if (module == 218) {
    BPUTFIG1(1, nbar, b, h, 0);
  } else if (module == 219) {
    FIGIO({-1, b, h, static_cast<float>(bf), hf, static_cast<float>(bf), hf, 0.0f});
  } else {
    BPUTFIG(1, nbar, b, h);
  }
}

void CGPDLGR(DialogContext& c, CgpVars& v) {
  v.a = 40;
  const FieldTable<CgpVars>& t = fields140(c.module);
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    if (v.lc_field <= 0 && std::fabs(v.N) > 0.1f) {
      message_box("柱高度 HE0 有误！", "严重错误!");
      c.ierr = 1;
    }
    if ((c.module == 207 || c.module == 208) && v.l0 <= 0) {
      message_box("柱高度 L0 有误！", "严重错误!");
      c.ierr = 1;
    }
    v.NBAR = dialog140_bars(*c.bank, v.b, v.h);
    dialog140_preview(c.module, v.NBAR, v.b, v.h, v.bf, v.hf);
    if (c.module == 218) {
      WDialogPutString(dlg140::kM1Label, " ");
      WDialogFieldState(dlg140::kM1, 3);
    }
    return;
  }
  t.read_back(c, v);
  WDialogSelect(140);
  // The bars of the section just read (the count an earlier calculation left is not
  // drawn).
  v.NBAR = dialog140_bars(*c.bank, v.b, v.h);
  dialog140_preview(c.module, v.NBAR, v.b, v.h, v.bf, v.hf);
}

}  // namespace zoq
