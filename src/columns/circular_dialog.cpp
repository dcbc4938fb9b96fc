// Dialog 154 of modules 214, 215 and 221: the resource and the dialog routine GPDLGC.
#include "columns/circular_dialog.h"

#include <cmath>
#include <functional>
#include <string>

#include "book/figsection.h"
#include "columns/common.h"
#include "columns/width_checks.h"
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

// The section on the left; sizes, strengths, the ratio and the forces to its right; the
// two result lines and the buttons under them. The brief report fills the pane below
// the closed height of 120.
DialogResource dialog154() {
  DialogBuilder d(154, "ZOQ-214短或中长圆柱偏心受压设计", 360, dlg154::kOpenHeight, dlg154::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 98, 110);

  // The subscripts s and c follow their letters, the fields line up after them.
  d.frame(1001, "尺寸/mm（输入）", 107, 3, 76, 58).rows(11, 14, 4).cells({{0, 31}, {1, 36}});
  d.pair(1002, "直径D", dlg154::kD, ControlKind::Integer, "0");
  d.cells({{0, 6}, {0, 6}, {20, 36}});
  d.cell(1016, "a").sub(1041, "s").cell(dlg154::kA, ControlKind::Spin, "40");
  d.cells({{0, 14}, {0, 6}, {12, 36}});
  d.cell(1005, "长l").sub(1012, "c").cell(dlg154::kLc, ControlKind::Integer, "0");
  d.end_frame();

  d.frame(1009, "强度/MPa（输入）", 187, 3, 70, 44).rows(11, 14, 4).cells({{0, 28}, {1, 33}});
  d.pair(1010, "混凝土", dlg154::kConcrete, ControlKind::Menu).pair(1011, "纵筋", dlg154::kSteel, ControlKind::Menu);
  d.end_frame();

  // The ratio's list, or the steel area that replaces it in a check.
  d.frame(dlg154::kRatioGroup, "最小配筋率(输入)", 187, 49, 70, 26).rows(11, 14, 4).cells({{0, 40}, {3, 18}});
  d.cell(dlg154::kRatio, ControlKind::Menu).cell(1006, "/%");
  d.end_frame();
  d.add(dlg154::kAs, ControlKind::Real, "0.0", 191, 60, 58, 12);

  d.frame(1013, "作用力/kN，kN·m（输入）", 261, 3, 94, 72).rows(11, 14, 4).cells({{0, 38}, {2, 46}});
  d.pair(1014, "N(压为正)", dlg154::kN, ControlKind::Real, "0.00");
  d.pair(dlg154::kM2Label, "M2", dlg154::kM2, ControlKind::Real, "0.00");
  d.pair(dlg154::kM1Label, "M1", dlg154::kM1, ControlKind::Real, "0.00");
  d.gap(3).cells({{0, 85}}).cell(dlg154::kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  d.frame(1024, "输出结果", 107, 77, 248, 41).rows(9, 10, 4).cells({{0, 240, 10}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result);
  d.cells({{0, 76, 11}, {5, 76, 11}, {5, 78, 11}});
  d.cell(dlg154::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg154::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg154::kReport, ControlKind::Report, "", 5, 124, 350, 172);

  for (int id : {dlg154::kD, dlg154::kA, dlg154::kLc}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {dlg154::kN, dlg154::kM2, dlg154::kM1}) d.control(id).format = "(F8.2)";
  d.control(dlg154::kAs).format = "(F9.1)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// A refusal of the read-back: the box and the count.
void refuse_circle(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

// The cover against the diameter. Mended: a blank a (read as -999) passed the check of
// a = 0; outside the method: with 2a ≥ D the circle of the bars, of radius D/2 - a, has
// no radius or a negative one; a cover of a metre and more passed within a large circle,
// but the brief report writes a in three digits and printed it as asterisks.
void check_cover(CircleVars& v, int& ierr) {
  if (!cover_accepted(v.a)) ierr = 1;
}
void check_cover_in_circle(CircleVars& v, int& ierr) {
  if (v.a > 0 && v.D >= 300 && 2LL * v.a >= v.D) refuse_circle("钢筋中心至混凝土近边距离不能大于等于D/2 ！", ierr);
}
void check_cover_written(CircleVars& v, int& ierr) {
  if (v.a > 999) refuse_circle("输入的 a 不能大于允许值 999 mm！", ierr);
}

// N of each module. Mended: 214 let N = 0 through, and e0 = M2/N is then undefined; the
// check 215 took any N: N = 0 leaves e2 = M2/N undefined and a tension is no case of it.
void check_force(int module, CircleVars& v, int& ierr) {
  if (module == 221 && v.N < 0.001f) refuse_circle("偏心受压圆形细长柱不能用于受拉柱计算！", ierr);
  if (module == 214 && !(std::fabs(v.N) >= 0.001f)) refuse_circle("轴力不能是 0 ！", ierr);
  if (module != 215) return;
  if (!(std::fabs(v.N) >= 0.001f)) {
    refuse_circle("轴力不能是 0 ！", ierr);
  } else if (v.N < 0.0f) {
    refuse_circle("偏心受压圆柱复核不能用于受拉柱计算！", ierr);
  }
}

// The values that the records of the input data file could not keep: one row a
// message, each over its field.
void check_widths(FieldTable<CircleVars>& t) {
  using V = CircleVars;
  check_length_and_forces(t, dlg154::kLc, dlg154::kN, dlg154::kM2, dlg154::kM1);
  t.check({dlg154::kAs}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.As)) refuse_circle("输入的纵筋面积超出允许范围！", ierr);
  });
}

// Mended: a real is calculated as the input data file keeps it (F12.2), so that the
// dialog opened again gives the same result: 209.441 is taken as 209.44. A value that the
// file would keep as 0 while it is none (1e-6) came back as 0 after reopening and was
// calculated otherwise: where 0 is a value of its own, such a value is refused.
std::function<void(CircleVars&, int&)> kept(float CircleVars::*m, const char* too_small) {
  return [m, too_small](CircleVars& v, int& ierr) {
    if (too_small != nullptr && !kept_by_file(2, v.*m)) refuse_circle(too_small, ierr);
    v.*m = as_kept(2, v.*m);
  };
}

const Choice<int> kCircleConcreteChoice{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 1};
const Choice<int> kCircleSteelChoice{STCOMBJQ, GTCOMBJQ, kBarGradeList, 3, 3, 2};
const Choice<float> kCircleRatioChoice{STCOMBPJL, GETCMPJL, kRatioList, 4, 18, 1};
// Module 215 hides the list: the place of the ratio in its input data file holds the
// module's own 0.005 (read back as such), which the list is not asked to offer.
const Choice<float> kCircleHiddenRatioChoice{STCOMBPJL, [](int, std::string_view, float& ratio) { ratio = 0.005f; }, kRatioList, 4,
                                 18, 1};

// The fields of dialog 154 for module 214, 215 or 221, in the order they are read back.
// The input data file keeps a, D, the grades, the seismic flag, Lc and the ratio on its
// first record, As and the forces on its second.
FieldTable<CircleVars> table154(int module, const char* file) {
  using V = CircleVars;
  FieldTable<V> t(file);
  // Mended: D was never checked: D = 0 divided by zero. The circle is refused below
  // 300 mm as the spiral columns refuse_circle it; the books write D in four digits.
  t.integer(dlg154::kD, &V::D, I_(6), "D").at(1, 1).preset(400)
      .at_least(300, "圆截面直径 D 不得小于 300 mm！")
      .at_most(9999, "输入的 D 不能大于允许值 9999 mm！");
  t.integer(dlg154::kA, &V::a, I_(6), "a").at(1, 0).preset(40);
  t.check({dlg154::kA}, check_cover);
  t.check({dlg154::kA, dlg154::kD}, check_cover_in_circle);
  t.check({dlg154::kA}, check_cover_written);
  t.integer(dlg154::kLc, &V::Lc, I_(8), "Lc").at(1, 5).preset(3000)
      .file_at_least(1, "柱高度 Lc 有误！", "严重错误!")
      .at_least(1, "柱高度不能是 0 ！");
  t.real(dlg154::kN, &V::N, F_(12, 2), "N", "(F11.2)").at(2, 1).preset(1000.0, "(F7.2)");
  t.check({dlg154::kN}, kept(&V::N, nullptr));
  t.check({dlg154::kN}, [module](V& v, int& ierr) { check_force(module, v, ierr); });
  if (module == 215) {
    t.real(dlg154::kAs, &V::As, F_(12, 2), "As", "(F11.1)").at(2, 0);
    // Mended: As is checked and calculated as the dialog opened again shows it (the file
    // keeps F12.2, the fill shows F11.1): 1e-45 passed as an area, gave a negative M2max
    // and was saved as 0.00. As of 0 or less has no root of the equilibrium above α = 0.1.
    t.check({dlg154::kAs}, [](V& v, int& ierr) {
      v.As = as_kept(1, v.As);
      if (!(v.As > 0.0f)) refuse_circle("纵筋面积 As 必须大于 0 ！", ierr);
    });
    // Mended: the verdict compares M2 in both signs.
    t.real(dlg154::kM2, &V::M2, F_(12, 2), "M2", "(F11.2)").at(2, 2);
    t.check({dlg154::kM2}, kept(&V::M2, "输入的 M2 太小！"));
    t.check({dlg154::kM2}, [](V& v, int& ierr) {
      if (!(v.M2 >= 0.0f)) refuse_circle("M2 不能小于 0 ！", ierr);
    });
    t.real(dlg154::kM1, &V::M1, F_(12, 2), "M1", "(F11.2)").at(2, 3);
    t.check({dlg154::kM1}, kept(&V::M1, "输入的 M1 太小！"));
  } else {
    t.real(dlg154::kM2, &V::M2, F_(12, 2), "M2", "(F11.2)").at(2, 2);
    t.check({dlg154::kM2}, kept(&V::M2, nullptr));
    // Mended (GB 50010 6.2.3): a negative M2 was refused as "M2 不能为 0！". For 214 M2 is
    // the end moment of the larger absolute value, which the sign of M1 is taken against;
    // 221 takes the magnitude of Mx in its place (the two moments add as a vector).
    t.ends_if({dlg154::kM2}, [module](V& v, int& ierr) {
      if (v.M2 >= 0.01f) return false;
      const char* negative = module == 221 ? "Mx 按绝对值输入，不能小于 0 ！" : "M2 为绝对值较大端的弯矩，不能小于 0 ！";
      message_box(v.M2 < 0.0f ? negative : "M2 不能为 0！", "错误！");
      ++ierr;
      return true;
    });
    t.real(dlg154::kM1, &V::M1, F_(12, 2), "M1", "(F11.2)").at(2, 3);
    t.check({dlg154::kM1}, kept(&V::M1, "输入的 M1 太小！"));
    // The area of the check is no field of the designs: the file keeps 0.
    t.real(dlg154::kAs, &V::As, F_(12, 2), "As", "(F11.1)").at(2, 0).fills({}).reads([](V& v) { v.As = 0.0f; });
  }
  // Mended: M1 is the end moment of the smaller absolute value (GB 50010 6.2.3); a larger
  // one (or a field that is no number, read as -999) gave M1/M2 beyond its lines. 221
  // takes My here, which no such rule binds.
  if (module != 221) {
    t.check({dlg154::kM1, dlg154::kM2}, [](V& v, int& ierr) {
      if (!(std::fabs(v.M1) <= std::fabs(v.M2))) refuse_circle("M1 的绝对值不能大于 M2 ！", ierr);
    });
  }
  t.grade(dlg154::kConcrete, &V::CC, I_(6), "CC", kCircleConcreteChoice).at(1, 2);
  t.informs([](const V& v) { note_concrete_grade(v.CC); });
  t.grade(dlg154::kSteel, &V::JS, I_(6), "JS", kCircleSteelChoice).at(1, 3);
  t.check({dlg154::kConcrete, dlg154::kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.CC, v.JS)) ierr = 1;
  });
  t.control(
       dlg154::kSeismic, &V::KDZ, I_(6), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(dlg154::kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(dlg154::kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(dlg154::kSeismic, v.KDZ); })
      .at(1, 4)
      .otherwise([](const V&) { WDialogPutCheckBox(dlg154::kSeismic, 0); });
  t.grade(dlg154::kRatio, &V::ratio, F_(9, 4), "ratio", module == 215 ? kCircleHiddenRatioChoice : kCircleRatioChoice).at(1, 6);
  // The check keeps the ratio of its bars apart: the file holds 0.005 in its place.
  if (module == 215) t.reads([](V& v) { v.ratio = 0.005f; });
  check_widths(t);
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件").without_name_lines();
  return t;
}

const FieldTable<CircleVars>& fields154(int module) {
  static const FieldTable<CircleVars> t214 = table154(214, "zoq-0214.TXT");
  static const FieldTable<CircleVars> t215 = table154(215, "zoq-0215.TXT");
  static const FieldTable<CircleVars> t221 = table154(221, "zoq-0221.TXT");
  if (module == 215) return t215;
  return module == 221 ? t221 : t214;
}

}  // namespace

void dialog154_preview(int module, int d) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(1, 6, 0, d, module == 221 ? 221 : 0);
}

void GPDLGC(DialogContext& c, CircleVars& v) {
  v.a = 40;
  const FieldTable<CircleVars>& fields = fields154(c.module);
  const bool from_file = fields.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      WDialogSelect(154);
      dialog154_preview(c.module, v.D);
    } else {
      v.KDZ = 0;
    }
    return;
  }
  if (!fields.read_back(c, v)) return;
  WDialogSelect(154);
  dialog154_preview(c.module, v.D);
}

}  // namespace zoq
