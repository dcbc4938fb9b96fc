// Dialog 101 of modules 211 and 213: the resource and the dialog routine BGPDLGR.
#include "columns/isection_simplebiaxial_dialog.h"

#include <cmath>
#include <string>

#include "book/figio.h"
#include "book/figsection.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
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

  d.add(1001, ControlKind::GroupBox, "截面尺寸(输入)", 130, 3, 93, 100);
  d.add(dlg101::kALabel, ControlKind::Label, "a/mm", 135, 16, 38, 10);
  d.add(dlg101::kA, ControlKind::Spin, "40", 175, 14, 43, 12);
  d.add(1002, ControlKind::Label, "b/mm", 135, 30, 38, 10);
  d.add(dlg101::kB, ControlKind::Integer, "", 175, 28, 43, 12);
  d.add(1005, ControlKind::Label, "h/mm", 135, 44, 38, 10);
  d.add(dlg101::kH, ControlKind::Integer, "", 175, 42, 43, 12);
  d.add(1041, ControlKind::Label, "b", 135, 58, 8, 10);
  d.add(1012, ControlKind::Label, "f", 143, 61, 6, 8);
  d.add(1030, ControlKind::Label, "/mm", 149, 58, 24, 10);
  d.add(dlg101::kBf, ControlKind::Integer, "", 175, 56, 43, 12);
  d.add(1045, ControlKind::Label, "h", 135, 72, 8, 10);
  d.add(1044, ControlKind::Label, "f", 143, 75, 6, 8);
  d.add(1047, ControlKind::Label, "/mm", 149, 72, 24, 10);
  d.add(dlg101::kHf, ControlKind::Real, "0.0", 175, 70, 43, 12);
  d.add(1006, ControlKind::Label, "lc/m", 135, 86, 38, 10);
  d.add(dlg101::kLc, ControlKind::Real, "", 175, 84, 43, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 227, 3, 108, 100);
  d.add(1010, ControlKind::Label, "混凝土", 232, 16, 40, 10);
  d.add(dlg101::kConcrete, ControlKind::Menu, "", 275, 14, 55, 12);
  d.add(1011, ControlKind::Label, "纵筋", 232, 30, 40, 10);
  d.add(dlg101::kSteel, ControlKind::Menu, "", 275, 28, 55, 12);
  d.add(dlg101::kRatioLabel, ControlKind::Label, "最小配筋率", 232, 44, 35, 10);
  d.add(dlg101::kRatio, ControlKind::Menu, "", 268, 42, 31, 12);
  d.add(dlg101::kRatioUnit, ControlKind::Label, "%（输入）", 300, 44, 34, 10);
  d.add(dlg101::kCornerLabel, ControlKind::Label, "指定角筋直径/mm", 232, 58, 98, 10);
  d.add(dlg101::kCorner, ControlKind::Menu, "", 275, 70, 55, 12);
  d.add(dlg101::kSeismic, ControlKind::CheckBox, "抗震设计", 232, 86, 98, 12);

  d.add(1013, ControlKind::GroupBox, "内力/kN，kN·m(输入)", 340, 3, 95, 100);
  d.add(1014, ControlKind::Label, "轴力(压为正)", 345, 16, 40, 10);
  d.add(dlg101::kN, ControlKind::Real, "0.00", 385, 14, 45, 12);
  d.add(dlg101::kM2Label, ControlKind::Label, "强轴M2", 345, 30, 40, 10);
  d.add(dlg101::kM2, ControlKind::Real, "0.00", 385, 28, 45, 12);
  d.add(dlg101::kM1Label, ControlKind::Label, "M1", 345, 44, 40, 10);
  d.add(dlg101::kM1, ControlKind::Real, "0.00", 385, 42, 45, 12);
  d.add(dlg101::kMy2Label, ControlKind::Label, "弱轴M2", 345, 58, 40, 10);
  d.add(dlg101::kMy2, ControlKind::Real, "0.00", 385, 56, 45, 12);
  d.add(dlg101::kMy1Label, ControlKind::Label, "M1", 345, 72, 40, 10);
  d.add(dlg101::kMy1, ControlKind::Real, "0.00", 385, 70, 45, 12);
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

  d.add(1024, ControlKind::GroupBox, "输出结果", 130, 105, 305, 57);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 135, 114, 295, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 135, 126, 295, 11);
  d.add(dlg101::kResult3, ControlKind::Result, "等待计算", 135, 138, 295, 11);
  d.add(dlg101::kCalculate, ControlKind::PushButton, "计算", 135, 150, 90, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 230, 150, 90, 12);
  d.add(dlg101::kClose, ControlKind::PushButton, "关闭", 325, 150, 105, 12);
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

const char* data_file(int module) {
  if (module == 211) return "zoq-0211.TXT";
  if (module == 213) return "zoq-0213.TXT";
  return nullptr;
}

void preview(int module, const BgpVars& v) {
  WDialogSelect(101);
  IGrSelect(3, dlg::kPreview);
  if (module == 211) {
    FIGIO({-1, v.b, v.h, static_cast<float>(v.bf), v.hf, static_cast<float>(v.bf), v.hf, 0.0f});
  } else {
    BPUTFIG1(1, v.NBAR, v.b, v.h, 212);
  }
}

bool read_records(int module, const WorkingPath& path, BgpVars& v) {
  ListReader file = ListReader::from_file(path.text());
  if (module == 211) {
    return file.read(v.a, v.b, v.bf, v.h, v.hf, v.CC, v.JS, v.KDZ, v.lc, v.PJLMIN) &&
           file.read(v.N, v.M1, v.M2, v.My1, v.My2);
  }
  return file.read(v.a, v.b, v.h, v.CC, v.JS, v.KDZ, v.JD, v.lc, v.PJLMIN) &&
         file.read(v.N, v.M1, v.M2, v.My1, v.My2);
}

void write_records(int module, const BgpVars& v, Unit& file) {
  if (module == 211) {
    file << I(6, v.a) << "," << I(6, v.b) << "," << I(6, v.bf) << "," << I(6, v.h) << "," << F(7, 1, v.hf) << ","
         << I(6, v.CC) << "," << I(6, v.JS) << "," << I(6, v.KDZ) << "," << F(9, 4, v.lc) << "," << F(9, 4, v.PJLMIN)
         << endl;
  } else {
    file << I(6, v.a) << "," << I(6, v.b) << "," << I(6, v.h) << "," << I(6, v.CC) << "," << I(6, v.JS) << ","
         << I(2, v.KDZ) << "," << I(4, v.JD) << "," << F(9, 4, v.lc) << "," << F(9, 4, v.PJLMIN) << endl;
  }
  file << F(12, 2, v.N) << "," << F(12, 2, v.M1) << "," << F(12, 2, v.M2) << "," << F(12, 2, v.My1) << ","
       << F(12, 2, v.My2) << endl;
  file << " 这是ZOQ屏幕交互输入形成的输入数据文件" << endl;
}

void fill_defaults(int module) {
  WDialogPutMenu(dlg101::kRatio, kRatioList, 4, 18, 1);
  WDialogPutInteger(dlg101::kB, 400);
  WDialogPutInteger(dlg101::kH, 600);
  WDialogPutMenu(dlg101::kConcrete, kConcreteGradeList, 3, 13, 2);
  WDialogPutMenu(dlg101::kSteel, kBarGradeListTo600, 3, 4, 2);
  WDialogPutReal(dlg101::kLc, 10.0, "(F7.2)");
  if (module == 211) {
    WDialogPutInteger(dlg101::kBf, 200);
  } else {
    WDialogPutMenu(dlg101::kCorner, kCornerBarDiameterList, 3, 13, 1);
  }
  WDialogPutCheckBox(dlg101::kSeismic, 0);
}

void fill_from_file(int module, const RecordStore& bank, BgpVars& v, int& ierr) {
  WDialogPutReal(dlg101::kLc, v.lc, "(F9.2)");
  if (v.lc < 0.01f && std::fabs(v.N) > 0.1f) {
    message_box("柱高度 HE0 有误！", "严重错误!");
    ierr = 1;
  }
  WDialogPutInteger(dlg101::kB, v.b);
  WDialogPutInteger(dlg101::kH, v.h);
  if (module == 211) {
    WDialogPutInteger(dlg101::kBf, v.bf);
    WDialogPutReal(dlg101::kHf, v.hf, "(F7.1)");
  } else {
    STCOMDIN(v.JD, dlg101::kCorner, kCornerBarDiameterList);
  }
  v.NBAR = preview_bars(bank, v.b, v.h);
  preview(module, v);
  STCOMBCT(v.CC, dlg101::kConcrete, kConcreteGradeList);
  STCOMBJH(v.JS, dlg101::kSteel, kBarGradeListTo600);
  STCOMBPJL(v.PJLMIN, dlg101::kRatio, kRatioList);
  WDialogPutReal(dlg101::kLc, v.lc, "(F9.2)");
  WDialogPutReal(dlg101::kN, v.N, "(F11.2)");
  WDialogPutReal(dlg101::kM2, v.M2, "(F11.2)");
  WDialogPutReal(dlg101::kM1, v.M1, "(F11.2)");
  // 211 keeps its cover in these two values; its input item hides their fields.
  if (module == 213) {
    WDialogPutReal(dlg101::kMy2, v.My2, "(F11.2)");
    WDialogPutReal(dlg101::kMy1, v.My1, "(F11.2)");
  }
  if (module == 213) {
    WDialogPutString(dlg101::kM1Label, "M1");
    WDialogPutString(dlg101::kMy1Label, "M1");
    WDialogFieldState(dlg101::kM1, 1);
    WDialogFieldState(dlg101::kMy1, 1);
  } else {
    for (int id : {dlg101::kMy2Label, dlg101::kMy1Label, dlg101::kRatioUnit, dlg101::kRatioLabel}) {
      WDialogPutString(id, "");
    }
    for (int id : {dlg101::kMy2, dlg101::kMy1, dlg101::kRatio}) WDialogFieldState(id, 3);
    // 211 keeps a in the fourth value of its second record.
    v.a = static_cast<int>(v.My1);
  }
  WDialogPutInteger(dlg101::kA, v.a);
  if (v.KDZ == 1) WDialogPutCheckBox(dlg101::kSeismic, 1);
  if (v.KDZ == 0) WDialogPutCheckBox(dlg101::kSeismic, 0);
}

// A refusal of the read-back: the box and the count set to 1.
void refuse(const std::string& text, int& ierr, const char* title = "错误！") {
  message_box(text, title);
  ierr = 1;
}

// Mended: the reals are calculated as the dialog opened again shows them from the input
// data file (the forces and lc in two decimals, h'f in one), so that it gives the same
// result: 209.441 is taken as 209.44. A value that the file would keep as 0 while it is none (1e-6) came
// back as 0 after reopening and was calculated otherwise: where 0 is a value of its own,
// such a value is refused (`too_small`).
void kept(int d, float& value, const char* too_small, int& ierr) {
  if (too_small != nullptr && !kept_by_file(d, value)) refuse(too_small, ierr);
  value = as_kept(d, value);
}

void read_sizes(int module, BgpVars& v, int& ierr) {
  if (module == 213) {
    WDialogGetInteger(dlg101::kB, v.b);
    if (v.b == 0) {
      refuse("柱双偏压(简捷法)不适用于圆截面柱！", ierr);
    } else if (v.b < 50) {
      message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
      ++ierr;
    }
    WDialogGetInteger(dlg101::kH, v.h);
    if (v.h < 50) {
      message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
      ++ierr;
    }
    GTCOMDIN(dlg101::kCorner, kCornerBarDiameterList, v.JD);
    WDialogGetReal(dlg101::kM1, v.M1);
    kept(2, v.M1, "输入的弯矩Mx1太小！", ierr);
    WDialogGetReal(dlg101::kMy1, v.My1);
    kept(2, v.My1, "输入的弯矩My1太小！", ierr);
    if (std::fabs(v.M1) > v.M2) refuse("M2不是截面最大弯矩！", ierr);
    if (std::fabs(v.My1) > v.My2) refuse("My2不是截面最大弯矩！", ierr);
    return;
  }
  WDialogGetReal(dlg101::kM1, v.M1);
  kept(2, v.M1, "输入的弯矩M1太小！", ierr);
  if (std::fabs(v.M1) > v.M2) refuse("M2不是截面最大弯矩！", ierr);
  v.My1 = static_cast<float>(v.a);
  v.My2 = static_cast<float>(v.a);
  WDialogGetInteger(dlg101::kB, v.b);
  if (v.b < 50) {
    message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(dlg101::kH, v.h);
  if (v.h < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(dlg101::kBf, v.bf);
  WDialogGetReal(dlg101::kHf, v.hf);
  kept(1, v.hf, "输入的 hf 太小！", ierr);
  // Mended: a blank h'f (read as -999) was calculated.
  if (v.hf < 0.0f) refuse("输入的 hf 不能小于 0 ！", ierr);
  if (v.bf < v.b) refuse("翼缘宽度不得小于腹板宽度！", ierr);
  // Mended: with h'f ≥ h/2 the web h − 2h'f is gone and I, i and the web formulas have
  // no meaning; the box only informed.
  if (v.h >= 50 && static_cast<float>(v.h / 2) <= v.hf) refuse("翼缘厚度不得大于截面高度的一半！", ierr);
}

// Sections for which no bars can be arranged.
void check_arrangements(int module, const BgpVars& v, int& ierr) {
  if (module == 213 && v.b == 200 && v.h > 900) refuse("b=200mm,h>900mm的柱暂不能配筋！", ierr, "警告！");
  if (v.b == 300 && v.h > 1200) refuse("b=300mm,h>1200mm的柱暂不能配筋！", ierr, "警告！");
  if (v.b == 350 && v.h > 1200) refuse("b=350mm,h>1200mm的柱暂不能配筋！", ierr, "警告！");
  if (v.b == 250 && v.h > 900) refuse("B=250mm,H>900mm的柱暂不能配筋！", ierr, "警告！");
}

// Values that the records could not keep (they would be saved as asterisks).
void check_widths(int module, const BgpVars& v, int& ierr) {
  if (!fits_int(6, v.a)) refuse("输入的 a 不能大于允许值 999999 mm！", ierr);
  // Mended: sizes of five digits were kept by the file but printed as asterisks in the
  // brief report, the book and its figure; a section is at most 9999 mm.
  if (v.b > 9999) refuse("输入的 b 不能大于允许值 9999 mm！", ierr);
  if (v.h > 9999) refuse("输入的 h 不能大于允许值 9999 mm！", ierr);
  if (module == 211 && v.bf > 9999) refuse("输入的 bf 不能大于允许值 9999 mm！", ierr);
  if (module == 211 && !fits(7, 1, v.hf)) refuse("输入的 hf 超出允许范围！", ierr);
  if (!fits(9, 4, v.lc)) refuse("输入的 lc 超出允许范围！", ierr);
  if (!fits(12, 2, v.N)) refuse("输入的轴力超出允许范围！", ierr);
  if (!fits(12, 2, v.M2) || !fits(12, 2, v.M1)) refuse("输入的弯矩超出允许范围！", ierr);
  if (module == 213 && (!fits(12, 2, v.My2) || !fits(12, 2, v.My1))) refuse("输入的弯矩超出允许范围！", ierr);
}

}  // namespace

void BGPDLGR(int mode, int lpath, WorkingPath& path, int module, const RecordStore& bank, BgpVars& v, int& ierr) {
  v.a = 40;
  ierr = 0;
  if (const char* name = data_file(module)) PATHANDNAMEF(lpath, name, path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    BgpVars f = v;
    if (size <= 0 || !read_records(module, path, f)) {
      // No file, an empty one, or one that cannot be read: the defaults, no preview.
      fill_defaults(module);
      return;
    }
    v = f;
    fill_from_file(module, bank, v, ierr);
    return;
  }
  if (mode != 0) return;

  WDialogGetInteger(dlg101::kA, v.a);
  // Mended: a blank a (read as -999) passed the check of a = 0.
  if (!cover_accepted(v.a)) ierr = 1;
  // Mended: the reals are checked and calculated as the input data file keeps them
  // (F9.4, F12.2, F7.1): N or a moment of 1e-6 was calculated and saved as 0.00, and
  // the dialog opened again gave another result or refused it.
  WDialogGetReal(dlg101::kLc, v.lc);
  if (module == 211) {
    kept(2, v.lc, nullptr, ierr);
  } else {
    v.lc = as_kept(4, v.lc);
  }
  if (!(v.lc >= 0.1f)) refuse("柱高度不能是 0 ！", ierr);
  WDialogGetReal(dlg101::kN, v.N);
  kept(2, v.N, nullptr, ierr);
  if (module == 213 && !(v.N >= 0.001f)) refuse("双向偏心受压矩形柱（简捷法）不能用于受拉柱计算！", ierr);
  // Mended: N = 0 (e0 = M/N) and a blank N (read as -999) reached the calculation of 211.
  if (module == 211 && !(std::fabs(v.N) >= 0.001f && v.N > -999.0f)) refuse("轴力不能是 0 ！", ierr);
  WDialogGetReal(dlg101::kM2, v.M2);
  if (module == 213) {
    kept(2, v.M2, "输入的弯矩Mx2太小！", ierr);
    WDialogGetReal(dlg101::kMy2, v.My2);
    kept(2, v.My2, "输入的弯矩My2太小！", ierr);
    if (v.M2 < 0.01f && v.My2 < 0.01f) {
      message_box("Mx2 和 My2 不能同时为 0！", "错误！");
      ++ierr;
      return;
    }
  } else if (!(v.M2 >= 0.01f)) {
    // Mended: M2 = 0 gave M1/M2 = 0/0 in the second-order step.
    refuse("弯矩M2不能小于 0.01 kN·m！", ierr);
  }
  if (module == 211) kept(2, v.M2, nullptr, ierr);
  read_sizes(module, v, ierr);
  // Mended: with a ≥ h/2 the lever arm h0 − a' is not positive.
  if (v.a > 0 && v.h >= 50 && v.a >= v.h / 2) refuse("钢筋中心至混凝土近边距离不能大于等于h/2 ！", ierr);
  // Mended: 213 bends about both axes; with a ≥ b/2 the lever arm b0 − a of the y axis
  // is not positive and the bars of the y sides came out infinite.
  if (module == 213 && v.a > 0 && v.b >= 50 && v.a >= v.b / 2) {
    refuse("钢筋中心至混凝土近边距离不能大于等于b/2 ！", ierr);
  }
  if (v.b == 0 && v.h < 300) refuse("圆截面直径 D 不得小于 300 mm！", ierr);
  check_arrangements(module, v, ierr);
  GTCOMBCT(dlg101::kConcrete, kConcreteGradeList, v.CC);
  note_concrete_grade(v.CC);
  GTCOMBJH(dlg101::kSteel, kBarGradeListTo600, v.JS);
  if (!grade_accepted(v.CC, v.JS)) ierr = 1;
  GETCMPJL(dlg101::kRatio, kRatioList, v.PJLMIN);
  WDialogGetCheckBox(dlg101::kSeismic, v.KDZ);
  check_widths(module, v, ierr);

  write_data_file(path, ierr, [&](Unit& file) { write_records(module, v, file); });
  if (module == 213) v.NBAR = preview_bars(bank, v.b, v.h);
  preview(module, v);
}

}  // namespace zoq
