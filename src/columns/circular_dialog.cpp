// Dialog 154 of modules 214, 215 and 221: the resource and the dialog routine GPDLGC.
#include "columns/circular_dialog.h"

#include <cmath>
#include <string>

#include "book/figsection.h"
#include "columns/common.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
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

  d.add(1001, ControlKind::GroupBox, "尺寸/mm（输入）", 107, 3, 76, 58);
  d.add(1002, ControlKind::Label, "直径D", 111, 16, 31, 10);
  d.add(dlg154::kD, ControlKind::Integer, "0", 143, 14, 36, 12);
  d.add(1016, ControlKind::Label, "a", 111, 30, 6, 10);
  d.add(1041, ControlKind::Label, "s", 117, 33, 6, 8);
  d.add(dlg154::kA, ControlKind::Spin, "40", 143, 28, 36, 12);
  d.add(1005, ControlKind::Label, "长l", 111, 44, 14, 10);
  d.add(1012, ControlKind::Label, "c", 125, 47, 6, 8);
  d.add(dlg154::kLc, ControlKind::Integer, "0", 143, 42, 36, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa（输入）", 187, 3, 70, 44);
  d.add(1010, ControlKind::Label, "混凝土", 191, 16, 28, 10);
  d.add(dlg154::kConcrete, ControlKind::Menu, "", 220, 14, 33, 12);
  d.add(1011, ControlKind::Label, "纵筋", 191, 30, 28, 10);
  d.add(dlg154::kSteel, ControlKind::Menu, "", 220, 28, 33, 12);

  d.add(dlg154::kRatioGroup, ControlKind::GroupBox, "最小配筋率(输入)", 187, 49, 70, 26);
  d.add(dlg154::kRatio, ControlKind::Menu, "", 191, 60, 40, 12);
  d.add(1006, ControlKind::Label, "/%", 234, 62, 18, 10);
  d.add(dlg154::kAs, ControlKind::Real, "0.0", 191, 60, 58, 12);

  d.add(1013, ControlKind::GroupBox, "作用力/kN，kN·m（输入）", 261, 3, 94, 72);
  d.add(1014, ControlKind::Label, "N(压为正)", 265, 16, 38, 10);
  d.add(dlg154::kN, ControlKind::Real, "0.00", 305, 14, 46, 12);
  d.add(dlg154::kM2Label, ControlKind::Label, "M2", 265, 30, 38, 10);
  d.add(dlg154::kM2, ControlKind::Real, "0.00", 305, 28, 46, 12);
  d.add(dlg154::kM1Label, ControlKind::Label, "M1", 265, 44, 38, 10);
  d.add(dlg154::kM1, ControlKind::Real, "0.00", 305, 42, 46, 12);
  d.add(dlg154::kSeismic, ControlKind::CheckBox, "抗震设计", 265, 59, 85, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 107, 77, 248, 41);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 111, 86, 240, 10);
  d.add(dlg::kResult2, ControlKind::Result, "", 111, 96, 240, 10);
  d.add(dlg154::kCalculate, ControlKind::PushButton, "计算", 111, 106, 76, 11);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 192, 106, 76, 11);
  d.add(dlg154::kClose, ControlKind::PushButton, "关闭", 273, 106, 78, 11);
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

const char* data_file(int module) {
  switch (module) {
    case 214: return "zoq-0214.TXT";
    case 215: return "zoq-0215.TXT";
    case 221: return "zoq-0221.TXT";
    default: return nullptr;
  }
}

// A refusal of the read-back: the box and the count set to 1.
void refuse(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

void fill_defaults(CircleVars& v) {
  WDialogPutInteger(dlg154::kD, 400);
  WDialogPutInteger(dlg154::kA, 40);
  WDialogPutInteger(dlg154::kLc, 3000);
  WDialogPutMenu(dlg154::kRatio, kRatioList, 4, 18, 1);
  WDialogPutMenu(dlg154::kConcrete, kShortConcreteGradeList, 3, 6, 1);
  WDialogPutMenu(dlg154::kSteel, kBarGradeList, 3, 3, 2);
  WDialogPutCheckBox(dlg154::kSeismic, 0);
  v.KDZ = 0;
  WDialogPutReal(dlg154::kN, 1000.0, "(F7.2)");
}

void fill_from_file(int module, const CircleVars& v) {
  WDialogSelect(154);
  dialog154_preview(module, v.D);
  WDialogPutInteger(dlg154::kD, v.D);
  WDialogPutInteger(dlg154::kA, v.a);
  WDialogPutInteger(dlg154::kLc, v.Lc);
  if (v.Lc <= 0) message_box("柱高度 Lc 有误！", "严重错误!");
  STCOMBCC(v.CC, dlg154::kConcrete, kShortConcreteGradeList);
  STCOMBJQ(v.JS, dlg154::kSteel, kBarGradeList);
  STCOMBPJL(v.ratio, dlg154::kRatio, kRatioList);
  WDialogPutReal(dlg154::kN, v.N, "(F11.2)");
  if (module == 215) WDialogPutReal(dlg154::kAs, v.As, "(F11.1)");
  WDialogPutReal(dlg154::kM2, v.M2, "(F11.2)");
  WDialogPutReal(dlg154::kM1, v.M1, "(F11.2)");
  if (v.KDZ == 1) WDialogPutCheckBox(dlg154::kSeismic, 1);
  if (v.KDZ == 0) WDialogPutCheckBox(dlg154::kSeismic, 0);
}

// The diameter and the cover. Mended: D was never checked (D = 0 divided by zero, and
// D ≤ 2a left no radius for the bars), and a blank a (read as -999) passed the check of
// a = 0. The circle is refused below 300 mm as the spiral columns refuse it.
void read_section(CircleVars& v, int& ierr) {
  WDialogGetInteger(dlg154::kD, v.D);
  if (v.D < 300) refuse("圆截面直径 D 不得小于 300 mm！", ierr);
  // The books write D in four digits.
  if (v.D > 9999) refuse("输入的 D 不能大于允许值 9999 mm！", ierr);
  WDialogGetInteger(dlg154::kA, v.a);
  if (!cover_accepted(v.a)) {
    ierr = 1;
  } else if (v.D >= 300 && 2LL * v.a >= v.D) {
    // Mended: outside the method: the circle of the bars, of radius D/2 - a, would have
    // no radius or a negative one.
    refuse("钢筋中心至混凝土近边距离不能大于等于D/2 ！", ierr);
  }
  // Mended: a cover of a metre and more passed within a large circle, but the brief
  // report writes a in three digits and printed it as asterisks.
  if (v.a > 999) refuse("输入的 a 不能大于允许值 999 mm！", ierr);
}

// The values that the records of the input data file could not keep.
void check_widths(const CircleVars& v, int& ierr) {
  if (!fits_int(8, v.Lc)) refuse("输入的 Lc 不能大于允许值 99999999 mm！", ierr);
  if (!fits(12, 2, v.N)) refuse("输入的轴力超出允许范围！", ierr);
  if (!fits(12, 2, v.M2)) refuse("输入的弯矩M2超出允许范围！", ierr);
  if (!fits(12, 2, v.M1)) refuse("输入的弯矩M1超出允许范围！", ierr);
  if (!fits(12, 2, v.As)) refuse("输入的纵筋面积超出允许范围！", ierr);
}

// The records, in the order the fill reads them. False when M2 ends the read-back.
bool read_back(int module, CircleVars& v, int& ierr) {
  read_section(v, ierr);
  WDialogGetInteger(dlg154::kLc, v.Lc);
  if (v.Lc <= 0) refuse("柱高度不能是 0 ！", ierr);
  WDialogGetReal(dlg154::kN, v.N);
  if (module == 221 && v.N < 0.001f) refuse("偏心受压圆形细长柱不能用于受拉柱计算！", ierr);
  // Mended: 214 let N = 0 through, and e0 = M2/N is then undefined.
  if (module == 214 && !(std::fabs(v.N) >= 0.001f)) refuse("轴力不能是 0 ！", ierr);
  if (module == 215) {
    // Mended: the check took any N, As and M2. N = 0 leaves e2 = M2/N undefined and a
    // tension is no case of this check; As of 0 or less has no root of the equilibrium
    // above α = 0.1; the verdict compares M2 in both signs.
    if (!(std::fabs(v.N) >= 0.001f)) {
      refuse("轴力不能是 0 ！", ierr);
    } else if (v.N < 0.0f) {
      refuse("偏心受压圆柱复核不能用于受拉柱计算！", ierr);
    }
    WDialogGetReal(dlg154::kAs, v.As);
    // Mended: As is checked and calculated as the input data file keeps it (F12.2):
    // 1e-45 passed as an area, gave a negative M2max and was saved as 0.00.
    v.As = as_kept(2, v.As);
    if (!(v.As > 0.0f)) refuse("纵筋面积 As 必须大于 0 ！", ierr);
    WDialogGetReal(dlg154::kM2, v.M2);
    if (!(v.M2 >= 0.0f)) refuse("M2 不能小于 0 ！", ierr);
    WDialogGetReal(dlg154::kM1, v.M1);
  } else {
    WDialogGetReal(dlg154::kM2, v.M2);
    if (!(v.M2 >= 0.01f)) {
      message_box("M2 不能为 0！", "错误！");
      ++ierr;
      return false;
    }
    WDialogGetReal(dlg154::kM1, v.M1);
    v.As = 0.0f;
  }
  // Mended: M1 is the end moment of the smaller absolute value (GB 50010 6.2.3); a larger
  // one (or a field that is no number, read as -999) gave M1/M2 beyond its lines. 221 takes
  // My here, which no such rule binds.
  if (module != 221 && !(std::fabs(v.M1) <= std::fabs(v.M2))) refuse("M1 的绝对值不能大于 M2 ！", ierr);
  GTCOMBCC(dlg154::kConcrete, kShortConcreteGradeList, v.CC);
  note_concrete_grade(v.CC);
  GTCOMBJQ(dlg154::kSteel, kBarGradeList, v.JS);
  if (!grade_accepted(v.CC, v.JS)) ierr = 1;
  WDialogGetCheckBox(dlg154::kSeismic, v.KDZ);
  if (module == 215) {
    v.ratio = 0.005f;
  } else {
    GETCMPJL(dlg154::kRatio, kRatioList, v.ratio);
  }
  check_widths(v, ierr);
  return true;
}

}  // namespace

void dialog154_preview(int module, int d) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(1, 6, 0, d, module == 221 ? 221 : 0);
}

void GPDLGC(int mode, int lpath, WorkingPath& path, int module, int& ierr, CircleVars& v) {
  v.a = 40;
  ierr = 0;
  if (const char* name = data_file(module)) PATHANDNAMEF(lpath, name, path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    CircleVars f = v;
    ListReader file = ListReader::from_file(path.text());
    const bool from_file = size > 0 && file.read(f.a, f.D, f.CC, f.JS, f.KDZ, f.Lc, f.ratio) &&
                           file.read(f.As, f.N, f.M2, f.M1);
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults, no preview.
      fill_defaults(v);
      return;
    }
    v = f;
    fill_from_file(module, v);
    return;
  }
  if (mode != 0) return;

  if (!read_back(module, v, ierr)) return;
  write_data_file(path, ierr, [&](Unit& file) {
    file << I(6, v.a) << "," << I(6, v.D) << "," << I(6, v.CC) << "," << I(6, v.JS) << "," << I(6, v.KDZ) << ","
         << I(8, v.Lc) << "," << F(9, 4, v.ratio) << endl;
    file << F(12, 2, v.As) << "," << F(12, 2, v.N) << "," << F(12, 2, v.M2) << "," << F(12, 2, v.M1) << endl;
    file << " 这是ZOQ屏幕交互输入形成的输入数据文件" << endl;
  });
  WDialogSelect(154);
  dialog154_preview(module, v.D);
}

}  // namespace zoq
