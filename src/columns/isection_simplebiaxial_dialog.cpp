// Dialog 101 of modules 211 and 213: the resource and the dialog routine BGPDLGR.
#include "columns/isection_simplebiaxial_dialog.h"

#include <cmath>
#include <functional>
#include <string>

#include "book/figio.h"
#include "book/figsection.h"
#include "columns/common.h"
#include "columns/simplebiaxial.h"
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
// the buttons under them; the brief report in the pane below the closed height. The
// template also holds controls of other column dialogs (1038 … 1079), which the input
// items of 211 and 213 hide or blank.
DialogResource dialog101() {
  DialogBuilder d(101, "ZOQ-211对称配筋工形截面柱单向偏心受压（拉）计算", 440, dlg101::kOpenHeight, dlg101::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 155);

  // The flange rows set their subscript f below the row, between the letter and its unit.
  d.frame(1001, "截面尺寸(输入)", 130, 3, 93, 100).rows(11, 14).cells({{0, 38}, {2, 43}});
  d.pair(dlg101::kALabel, "a/mm", dlg101::kA, ControlKind::Spin, "40");
  d.pair(1002, "b/mm", dlg101::kB, ControlKind::Integer);
  d.pair(1005, "h/mm", dlg101::kH, ControlKind::Integer);
  d.cells({{0, 8}, {0, 6}, {0, 24}, {2, 43}});
  d.cell(1041, "b").sub(1012, "f").cell(1030, "/mm").cell(dlg101::kBf, ControlKind::Integer);
  d.cell(1045, "h").sub(1044, "f").cell(1047, "/mm").cell(dlg101::kHf, ControlKind::Real, "0.0");
  d.cells({{0, 38}, {2, 43}});
  d.pair(1006, "lc/m", dlg101::kLc, ControlKind::Real);
  d.end_frame();

  // The corner bar's list sits on the row under its label.
  d.frame(1009, "强度/MPa(输入)", 227, 3, 108, 100).rows(11, 14).cells({{0, 40}, {3, 55}});
  d.pair(1010, "混凝土", dlg101::kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", dlg101::kSteel, ControlKind::Menu);
  d.cells({{0, 35}, {1, 31}, {1, 34}});
  d.pair(dlg101::kRatioLabel, "最小配筋率", dlg101::kRatio, ControlKind::Menu).cell(dlg101::kRatioUnit, "%（输入）");
  d.cells({{0, 98}});
  d.cell(dlg101::kCornerLabel, "指定角筋直径/mm");
  d.cells({{43, 55}});
  d.cell(dlg101::kCorner, ControlKind::Menu);
  d.gap(2).cells({{0, 98}}).cell(dlg101::kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  d.frame(1013, "内力/kN，kN·m(输入)", 340, 3, 95, 100).rows(11, 14).cells({{0, 40}, {0, 45}});
  d.pair(1014, "轴力(压为正)", dlg101::kN, ControlKind::Real, "0.00");
  d.pair(dlg101::kM2Label, "强轴M2", dlg101::kM2, ControlKind::Real, "0.00");
  d.pair(dlg101::kM1Label, "M1", dlg101::kM1, ControlKind::Real, "0.00");
  d.pair(dlg101::kMy2Label, "弱轴M2", dlg101::kMy2, ControlKind::Real, "0.00");
  d.pair(dlg101::kMy1Label, "M1", dlg101::kMy1, ControlKind::Real, "0.00");
  d.end_frame();
  // Controls of other column dialogs in the same template; no module of this dialog
  // shows them.
  int x = 345;
  for (int id : {1055, 1056, 1058, 1071, 1072, 1079, 1075}) {
    d.add(id, ControlKind::Label, "", x, 86, 6, 8);
    x += 6;
  }
  x = 390;
  for (int id : {1038, 1043, 1046, 1051, 1057, 1064}) {
    d.add(id, ControlKind::Integer, "", x, 86, 6, 8);
    x += 7;
  }

  d.frame(1024, "输出结果", 130, 105, 305, 57).rows(9, 12).cells({{0, 295, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(dlg101::kResult3, ControlKind::Result, "等待计算");
  d.cells({{0, 90}, {5, 90}, {5, 105}});
  d.cell(dlg101::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg101::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg101::kReport, ControlKind::Report, "", 5, 168, 430, 158);

  for (int id : {dlg101::kB, dlg101::kH, dlg101::kBf, dlg101::kA}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  d.control(dlg101::kLc).format = "(F7.3)";
  d.control(dlg101::kN).format = "(F8.2)";
  for (int id : {dlg101::kM2, dlg101::kM1, dlg101::kMy2, dlg101::kMy1}) d.control(id).format = "(F7.2)";
  d.control(dlg101::kHf).format = "(F7.1)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(int module, const BgpVars& v) {
  WDialogSelect(101);
  IGrSelect(3, dlg::kPreview);
  if (module == 211) {
    FIGIO({-1, v.b, v.h, static_cast<float>(v.bf), v.hf, static_cast<float>(v.bf), v.hf, 0.0f});
  } else {
    simplified_biaxial_preview(1, v.NBAR, v.a, v.b, v.h);
  }
}

// A refusal of the read-back: the box and the count set to 1.
void refuse_isection(const std::string& text, int& ierr, const char* title = "错误！") {
  message_box(text, title);
  ierr = 1;
}

// A size below 50 mm: the box, and one more in the count.
void at_least_50(const char* name, int value, int& ierr) {
  if (value >= 50) return;
  message_box(std::string("输入的 ") + name + " 不能小于允许值 50 mm！", "错误！");
  ++ierr;
}

// Mended: the reals are calculated as the dialog opened again shows them from the input
// data file (the forces and lc in two decimals, h'f in one), so that it gives the same
// result: 209.441 is taken as 209.44. A value that the file would keep as 0 while it is none (1e-6) came
// back as 0 after reopening and was calculated otherwise: where 0 is a value of its own,
// such a value is refused (`too_small`).
std::function<void(BgpVars&, int&)> kept(int d, float BgpVars::*m, const char* too_small) {
  return [d, m, too_small](BgpVars& v, int& ierr) {
    if (too_small != nullptr && !kept_by_file(d, v.*m)) refuse_isection(too_small, ierr);
    v.*m = as_kept(d, v.*m);
  };
}

// Sections for which no bars can be arranged.
void check_arrangements(int module, const BgpVars& v, int& ierr) {
  if (module == 213 && v.b == 200 && v.h > 900) refuse_isection("b=200mm,h>900mm的柱暂不能配筋！", ierr, "警告！");
  if (v.b == 300 && v.h > 1200) refuse_isection("b=300mm,h>1200mm的柱暂不能配筋！", ierr, "警告！");
  if (v.b == 350 && v.h > 1200) refuse_isection("b=350mm,h>1200mm的柱暂不能配筋！", ierr, "警告！");
  if (v.b == 250 && v.h > 900) refuse_isection("B=250mm,H>900mm的柱暂不能配筋！", ierr, "警告！");
}

// Values that the records could not keep (they would be saved as asterisks): one row a
// message, each over the fields it names.
void check_widths(FieldTable<BgpVars>& t, int module) {
  using namespace dlg101;
  using V = BgpVars;
  check_section_widths(t, kA, kB, kH);
  if (module == 211) {
    t.check({kBf}, [](V& v, int& ierr) {
      if (v.bf > 9999) refuse_isection("输入的 bf 不能大于允许值 9999 mm！", ierr);
    });
    t.check({kHf}, [](V& v, int& ierr) {
      if (!fits(7, 1, v.hf)) refuse_isection("输入的 hf 超出允许范围！", ierr);
    });
  }
  t.check({kLc}, [](V& v, int& ierr) {
    if (!fits(9, 4, v.lc)) refuse_isection("输入的 lc 超出允许范围！", ierr);
  });
  t.check({kN}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.N)) refuse_isection("输入的轴力超出允许范围！", ierr);
  });
  t.check({kM2, kM1}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.M2) || !fits(12, 2, v.M1)) refuse_isection("输入的弯矩超出允许范围！", ierr);
  });
  if (module == 213) {
    t.check({kMy2, kMy1}, [](V& v, int& ierr) {
      if (!fits(12, 2, v.My2) || !fits(12, 2, v.My1)) refuse_isection("输入的弯矩超出允许范围！", ierr);
    });
  }
}

// The moments: for 213 M2 about both axes, then both zero ends the read-back; 211 bends
// about the strong axis alone.
void moment_rows(FieldTable<BgpVars>& t, int module) {
  using namespace dlg101;
  using V = BgpVars;
  t.real(kM2, &V::M2, F_(12, 2), "M2", "(F11.2)").at(2, 2);
  if (module == 213) {
    t.check({kM2}, kept(2, &V::M2, "输入的弯矩Mx2太小！"));
    t.real(kMy2, &V::My2, F_(12, 2), "My2", "(F11.2)").at(2, 4);
    t.check({kMy2}, kept(2, &V::My2, "输入的弯矩My2太小！"));
    t.ends_if({kM2, kMy2}, [](V& v, int& ierr) {
      if (!(v.M2 < 0.01f && v.My2 < 0.01f)) return false;
      message_box("Mx2 和 My2 不能同时为 0！", "错误！");
      ++ierr;
      return true;
    });
    return;
  }
  t.check({kM2}, [](V& v, int& ierr) {
    // Mended: M2 = 0 gave M1/M2 = 0/0 in the second-order step.
    if (!(v.M2 >= 0.01f)) refuse_isection("弯矩M2不能小于 0.01 kN·m！", ierr);
  });
  t.check({kM2}, kept(2, &V::M2, nullptr));
}

// The sizes, the end moments M1 and the flange (211) or the corner bars (213), in the
// order of each module's read-back.
void size_rows(FieldTable<BgpVars>& t, int module) {
  using namespace dlg101;
  using V = BgpVars;
  if (module == 213) {
    t.integer(kB, &V::b, I_(6), "b").at(1, 1).preset(400);
    t.check({kB}, [](V& v, int& ierr) {
      if (v.b == 0) {
        refuse_isection("柱双偏压(简捷法)不适用于圆截面柱！", ierr);
      } else {
        at_least_50("b", v.b, ierr);
      }
    });
    t.integer(kH, &V::h, I_(6), "h").at(1, 2).preset(600);
    t.check({kH}, [](V& v, int& ierr) { at_least_50("h", v.h, ierr); });
    t.grade(kCorner, &V::JD, I_(4), "JD", Choice<int>{STCOMDIN, GTCOMDIN, kCornerBarDiameterList, 3, 13, 1})
        .at(1, 6);
    t.real(kM1, &V::M1, F_(12, 2), "M1", "(F11.2)").at(2, 1);
    t.check({kM1}, kept(2, &V::M1, "输入的弯矩Mx1太小！"));
    t.real(kMy1, &V::My1, F_(12, 2), "My1", "(F11.2)").at(2, 3);
    t.check({kMy1}, kept(2, &V::My1, "输入的弯矩My1太小！"));
    t.check({kM1, kM2}, [](V& v, int& ierr) {
      if (std::fabs(v.M1) > v.M2) refuse_isection("M2不是截面最大弯矩！", ierr);
    });
    t.check({kMy1, kMy2}, [](V& v, int& ierr) {
      if (std::fabs(v.My1) > v.My2) refuse_isection("My2不是截面最大弯矩！", ierr);
    });
    return;
  }
  t.real(kM1, &V::M1, F_(12, 2), "M1", "(F11.2)").at(2, 1);
  t.check({kM1}, kept(2, &V::M1, "输入的弯矩M1太小！"));
  t.check({kM1, kM2}, [](V& v, int& ierr) {
    if (std::fabs(v.M1) > v.M2) refuse_isection("M2不是截面最大弯矩！", ierr);
  });
  // 211 keeps a in the fourth and fifth values of its second record; its input item
  // hides the fields of My.
  t.real(kMy1, &V::My1, F_(12, 2), "My1", "(F11.2)").at(2, 3).fills({}).reads([](V& v) {
    v.My1 = static_cast<float>(v.a);
  }).copy_of(kA);
  t.real(kMy2, &V::My2, F_(12, 2), "My2", "(F11.2)").at(2, 4).fills({}).reads([](V& v) {
    v.My2 = static_cast<float>(v.a);
  }).copy_of(kA);
  t.integer(kB, &V::b, I_(6), "b").at(1, 1).preset(400);
  t.check({kB}, [](V& v, int& ierr) { at_least_50("b", v.b, ierr); });
  t.integer(kH, &V::h, I_(6), "h").at(1, 3).preset(600);
  t.check({kH}, [](V& v, int& ierr) { at_least_50("h", v.h, ierr); });
  t.integer(kBf, &V::bf, I_(6), "bf").at(1, 2).preset(200);
  t.real(kHf, &V::hf, F_(7, 1), "hf", "(F7.1)").at(1, 4);
  t.check({kHf}, kept(1, &V::hf, "输入的 hf 太小！"));
  t.check({kHf}, [](V& v, int& ierr) {
    // Mended: a blank h'f (read as -999) was calculated.
    if (v.hf < 0.0f) refuse_isection("输入的 hf 不能小于 0 ！", ierr);
  });
  t.check({kBf, kB}, [](V& v, int& ierr) {
    if (v.bf < v.b) refuse_isection("翼缘宽度不得小于腹板宽度！", ierr);
  });
  t.check({kH, kHf}, [](V& v, int& ierr) {
    // Mended: with h'f above h/2 the flanges overlap and I, i and the web formulas have
    // no meaning; the box only informed. Its words accept half the height itself (no web
    // left, a rectangle b'f × h), which the check refused, and half of an odd h was taken
    // in whole millimetres.
    if (v.h >= 50 && flange_too_thick(v.h, v.hf)) refuse_isection("翼缘厚度不得大于截面高度的一半！", ierr);
  });
}

// The fields of dialog 101 for module 211 or 213, in the order they are read back. The
// input data file keeps the sizes, grades, the seismic flag, lc and the ratio on its
// first record (211 with b'f and h'f, 213 with the corner bars), N and the moments on
// its second; 211 keeps a there in the place of My1 and My2.
FieldTable<BgpVars> make_fields101(int module) {
  using namespace dlg101;
  using V = BgpVars;
  const bool isection = module == 211;
  FieldTable<V> t(isection ? "zoq-0211.TXT" : "zoq-0213.TXT");
  t.integer(kA, &V::a, I_(6), "a").at(1, 0);
  // 211 shows the a that its second record keeps.
  if (isection) t.fills([](const V& v) { WDialogPutInteger(kA, static_cast<int>(v.My1)); });
  t.check({kA}, [](V& v, int& ierr) {
    // Mended: a blank a (read as -999) passed the check of a = 0.
    if (!cover_accepted(v.a)) ierr = 1;
  });
  // Mended: the reals are checked and calculated as the input data file keeps them
  // (F9.4, F12.2, F7.1): N or a moment of 1e-6 was calculated and saved as 0.00, and
  // the dialog opened again gave another result or refused it.
  t.real(kLc, &V::lc, F_(9, 4), "lc", "(F9.2)").at(1, isection ? 8 : 7).preset(10.0, "(F7.2)");
  t.check({kLc}, kept(isection ? 2 : 4, &V::lc, nullptr));
  t.check({kLc}, [](V& v, int& ierr) {
    if (!(v.lc >= 0.1f)) refuse_isection("柱高度不能是 0 ！", ierr);
  });
  t.real(kN, &V::N, F_(12, 2), "N", "(F11.2)").at(2, 0);
  t.check({kN}, kept(2, &V::N, nullptr));
  t.check({kN}, [module](V& v, int& ierr) {
    if (module == 213 && !(v.N >= 0.001f)) refuse_isection("双向偏心受压矩形柱（简捷法）不能用于受拉柱计算！", ierr);
    // Mended: N = 0 (e0 = M/N) and a blank N (read as -999) reached the calculation of 211.
    if (module == 211 && !(std::fabs(v.N) >= 0.001f && v.N > -999.0f)) refuse_isection("轴力不能是 0 ！", ierr);
  });
  moment_rows(t, module);
  size_rows(t, module);
  t.check({kA, kH}, [](V& v, int& ierr) {
    // Mended: with a ≥ h/2 the lever arm h0 − a' is not positive. Half of an odd h was
    // taken in whole millimetres, so that a below h/2 was refused (h 601, a 300).
    if (v.a > 0 && v.h >= 50 && 2LL * v.a >= v.h) refuse_isection("钢筋中心至混凝土近边距离不能大于等于h/2 ！", ierr);
  });
  t.check({kA, kB}, [module](V& v, int& ierr) {
    // Mended: 213 bends about both axes; with a ≥ b/2 the lever arm b0 − a of the y axis
    // is not positive and the bars of the y sides came out infinite.
    if (module == 213 && v.a > 0 && v.b >= 50 && 2LL * v.a >= v.b) {
      refuse_isection("钢筋中心至混凝土近边距离不能大于等于b/2 ！", ierr);
    }
  });
  t.check({kB, kH}, [module](V& v, int& ierr) {
    if (v.b == 0 && v.h < 300) refuse_isection("圆截面直径 D 不得小于 300 mm！", ierr);
    check_arrangements(module, v, ierr);
  });
  t.grade(kConcrete, &V::CC, I_(6), "CC", concrete_grades()).at(1, isection ? 5 : 3);
  t.informs([](const V& v) { note_concrete_grade(v.CC); });
  t.grade(kSteel, &V::JS, I_(6), "JS", Choice<int>{STCOMBJH, GTCOMBJH, kBarGradeListTo600, 3, 4, 2})
      .at(1, isection ? 6 : 4);
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.CC, v.JS)) ierr = 1;
  });
  t.grade(kRatio, &V::PJLMIN, F_(9, 4), "PJLMIN", Choice<float>{STCOMBPJL, GETCMPJL, kRatioList, 4, 18, 1})
      .at(1, isection ? 9 : 8);
  t.control(
       kSeismic, &V::KDZ, I_(isection ? 6 : 2), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
      .at(1, isection ? 7 : 5)
      .otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
  check_widths(t, module);
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件").without_name_lines();
  return t;
}

const FieldTable<BgpVars>& fields101(int module) {
  static const FieldTable<BgpVars> t211 = make_fields101(211);
  static const FieldTable<BgpVars> t213 = make_fields101(213);
  return module == 211 ? t211 : t213;
}

// The labels and fields of the moments, as the module filled from its file shows them.
void moment_fields(int module) {
  using namespace dlg101;
  if (module == 213) {
    WDialogPutString(kM1Label, "M1");
    WDialogPutString(kMy1Label, "M1");
    WDialogFieldState(kM1, 1);
    WDialogFieldState(kMy1, 1);
    return;
  }
  for (int id : {kMy2Label, kMy1Label, kRatioUnit, kRatioLabel}) WDialogPutString(id, "");
  for (int id : {kMy2, kMy1, kRatio}) WDialogFieldState(id, 3);
}

}  // namespace

void BGPDLGR(DialogContext& c, BgpVars& v) {
  v.a = 40;
  const FieldTable<BgpVars>& t = fields101(c.module);
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    if (v.lc < 0.01f && std::fabs(v.N) > 0.1f) {
      message_box("柱高度 HE0 有误！", "严重错误!");
      c.ierr = 1;
    }
    v.NBAR = preview_bars(*c.bank, v.b, v.h);
    preview(c.module, v);
    moment_fields(c.module);
    // 211 keeps a in the fourth value of its second record.
    if (c.module == 211) v.a = static_cast<int>(v.My1);
    return;
  }
  if (!t.read_back(c, v)) return;  // neither moment: no preview
  if (c.module == 213) v.NBAR = preview_bars(*c.bank, v.b, v.h);
  preview(c.module, v);
}

}  // namespace zoq
