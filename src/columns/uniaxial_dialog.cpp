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
// the buttons under them. The brief report fills the pane below the closed height.
DialogResource dialog140() {
  DialogBuilder d(140, "ZOQ-207非对称配筋矩形截面柱单向偏心受压承载力计算", 435, dlg140::kOpenHeight, dlg140::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 160);

  d.add(1001, ControlKind::GroupBox, "尺寸/mm(输入)", 130, 3, 100, 100);
  d.add(1002, ControlKind::Label, "b", 135, 16, 30, 10);
  d.add(dlg140::kB, ControlKind::Integer, "50", 175, 14, 50, 12);
  d.add(1005, ControlKind::Label, "h", 135, 30, 30, 10);
  d.add(dlg140::kH, ControlKind::Integer, "50", 175, 28, 50, 12);
  d.add(1006, ControlKind::Label, "a=a\"", 135, 44, 30, 10);
  d.add(dlg140::kA, ControlKind::Spin, "40", 175, 42, 50, 12);
  d.add(dlg140::kBfLabel, ControlKind::Label, "b", 135, 58, 8, 10);
  d.add(dlg140::kBfIndex, ControlKind::Label, "f", 143, 61, 8, 8);
  d.add(dlg140::kBf, ControlKind::Integer, "50", 175, 56, 50, 12);
  d.add(dlg140::kHfLabel, ControlKind::Label, "h", 135, 72, 8, 10);
  d.add(dlg140::kHfIndex, ControlKind::Label, "f", 143, 75, 8, 8);
  d.add(dlg140::kHf, ControlKind::Real, "0.0", 175, 70, 50, 12);
  d.add(dlg140::kLcLabel, ControlKind::Label, "lc", 135, 86, 30, 10);
  d.add(dlg140::kLc, ControlKind::Integer, "40", 175, 84, 50, 12);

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

  d.add(1024, ControlKind::GroupBox, "输出结果", 130, 105, 300, 62);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 135, 115, 290, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 135, 127, 290, 11);
  d.add(dlg140::kResult3, ControlKind::Result, "等待计算", 135, 139, 290, 11);
  d.add(dlg140::kCalculate, ControlKind::PushButton, "计算", 135, 152, 90, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 230, 152, 90, 12);
  d.add(dlg140::kClose, ControlKind::PushButton, "关闭", 325, 152, 100, 12);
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
    case 219: return "zoq-0219.TXT";
    default: return nullptr;
  }
}

// The records of the module's layout, value by value; false when they cannot be read.
bool read_records(int module, const WorkingPath& path, CgpVars& v, int& lc, Spare218& spare) {
  ListReader file = ListReader::from_file(path.text());
  if (module == 219) {
    return file.read(v.a, v.b, v.bf, v.h, v.hf, v.CC, v.JS, v.KDZ, lc, v.l0, v.N, v.M2);
  }
  if (module == 218) {
    return file.read(v.a, v.b, v.h, v.CC, v.JS, v.KDZ, lc) && file.read(v.N, v.M1, v.M2, spare.v1, spare.v2);
  }
  return file.read(v.a, v.b, v.h, v.CC, v.JS, v.KDZ, lc, v.l0) && file.read(v.N, v.M1, v.M2, v.Asp);
}

void write_records(int module, const CgpVars& v, int lc, const Spare218& spare, Unit& file) {
  if (module == 219) {
    file << I(6, v.a) << "," << I(6, v.b) << "," << I(6, v.bf) << "," << I(6, v.h) << "," << F(7, 1, v.hf) << ","
         << I(7, v.CC) << "," << I(7, v.JS) << "," << I(7, v.KDZ) << "," << I(7, lc) << "," << I(7, v.l0) << ","
         << F(9, 2, v.N) << "," << F(9, 2, v.M2) << endl;
  } else if (module == 218) {
    file << I(6, v.a) << "," << I(6, v.b) << "," << I(6, v.h) << "," << I(6, v.CC) << "," << I(6, v.JS) << ","
         << I(6, v.KDZ) << "," << I(6, lc) << endl;
    file << F(9, 2, v.N) << "," << F(9, 2, v.M1) << "," << F(9, 2, v.M2) << "," << F(9, 2, spare.v1) << ","
         << F(9, 2, spare.v2) << endl;
  } else {
    file << I(6, v.a) << "," << I(6, v.b) << "," << I(6, v.h) << "," << I(6, v.CC) << "," << I(6, v.JS) << ","
         << I(6, v.KDZ) << "," << I(6, lc) << "," << I(6, v.l0) << endl;
    file << F(9, 2, v.N) << "," << F(9, 2, v.M1) << "," << F(9, 2, v.M2) << "," << F(9, 1, v.Asp) << endl;
  }
  file << " 这是ZOQ屏幕交互输入形成的输入数据文件" << endl;
}

void fill_from_file(int module, const RecordStore& bank, CgpVars& v, int lc, int& ierr) {
  WDialogPutInteger(dlg140::kLc, lc);
  if (lc <= 0 && std::fabs(v.N) > 0.1f) {
    message_box("柱高度 HE0 有误！", "严重错误!");
    ierr = 1;
  }
  WDialogPutInteger(dlg140::kB, v.b);
  WDialogPutInteger(dlg140::kH, v.h);
  if (module == 207 || module == 208) {
    WDialogPutInteger(dlg140::kL0, v.l0);
    if (v.l0 <= 0) {
      message_box("柱高度 L0 有误！", "严重错误!");
      ierr = 1;
    }
    WDialogPutReal(dlg140::kAsp, v.Asp, "(F7.1)");
  } else if (module == 219) {
    WDialogPutInteger(dlg140::kBf, v.bf);
    WDialogPutReal(dlg140::kHf, v.hf, "(F7.1)");
    WDialogPutInteger(dlg140::kL0, v.l0);
  }
  v.NBAR = dialog140_bars(bank, v.b, v.h);
  dialog140_preview(module, v.NBAR, v.b, v.h, v.bf, v.hf);
  STCOMBCT(v.CC, dlg140::kConcrete, kConcreteGradeList);
  STCOMBJH(v.JS, dlg140::kSteel, kBarGradeListTo600);
  if (v.KDZ == 1) WDialogPutCheckBox(dlg140::kSeismic, 1);
  if (v.KDZ == 0) WDialogPutCheckBox(dlg140::kSeismic, 0);
  WDialogPutInteger(dlg140::kA, v.a);
  WDialogPutReal(dlg140::kN, v.N, "(F9.2)");
  WDialogPutReal(dlg140::kM2, v.M2, "(F9.2)");
  WDialogPutReal(dlg140::kM1, v.M1, "(F9.2)");
  if (module == 218) {
    WDialogPutString(dlg140::kM1Label, " ");
    WDialogFieldState(dlg140::kM1, 3);
  }
}

// A refusal of the read-back: the box and the count set to 1.
void refuse(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

// Values that the record of the module's layout could not keep (they would be saved as
// asterisks and the next fill could not read the file).
void check_widths(int module, const CgpVars& v, int lc, int& ierr) {
  const int wide = module == 219 ? 7 : 6;
  if (!fits_int(6, v.a)) refuse("输入的 a 不能大于允许值 999999 mm！", ierr);
  // Mended: sizes of five digits were kept by the file but printed as asterisks in the
  // brief report, the book and its figure; a section is at most 9999 mm.
  if (v.b > 9999) refuse("输入的 b 不能大于允许值 9999 mm！", ierr);
  if (v.h > 9999) refuse("输入的 h 不能大于允许值 9999 mm！", ierr);
  if (!fits_int(wide, lc)) refuse(wide == 7 ? "输入的 lc 不能大于允许值 9999999 mm！" : "输入的 lc 不能大于允许值 999999 mm！", ierr);
  if (module != 218 && !fits_int(wide, v.l0)) {
    refuse(wide == 7 ? "输入的 lo 不能大于允许值 9999999 mm！" : "输入的 lo 不能大于允许值 999999 mm！", ierr);
  }
  if (!fits(9, 2, v.N)) refuse("输入的轴力超出允许范围！", ierr);
  if (!fits(9, 2, v.M2)) refuse("输入的弯矩M2超出允许范围！", ierr);
  if ((module == 207 || module == 208) && !fits(9, 2, v.M1)) refuse("输入的弯矩M1超出允许范围！", ierr);
  if (module == 207 && !fits(9, 1, v.Asp)) refuse("输入的A\"s超出允许范围！", ierr);
  if (module == 219) {
    if (v.bf > 9999) refuse("输入的 bf 不能大于允许值 9999 mm！", ierr);
    if (!fits(7, 1, v.hf)) refuse("输入的 hf 超出允许范围！", ierr);
  }
}

// Mended: the forces and areas are calculated as the input data file keeps them (F9.2,
// A"s F9.1), so that the dialog opened again gives the same result: 209.441 is taken as
// 209.44. A value that the file would keep as 0 while it is none (1e-6) came back as 0
// after reopening and was calculated otherwise: where 0 is a value of its own, such a
// value is refused (`too_small`).
void kept(int d, float& value, const char* too_small, int& ierr) {
  if (too_small != nullptr && !kept_by_file(d, value)) refuse(too_small, ierr);
  value = as_kept(d, value);
}

void read_back(int module, CgpVars& v, int& lc, int& ierr) {
  const bool eccentric = module == 207 || module == 208;
  WDialogGetInteger(dlg140::kA, v.a);
  // Mended: a blank a (read as -999) passed the check of a = 0 and reached the
  // calculation.
  if (!cover_accepted(v.a)) ierr = 1;
  WDialogGetInteger(dlg140::kLc, lc);
  if (lc <= 0) refuse("柱高度不能是 0 ！", ierr);
  v.lc = static_cast<float>(lc);
  if (module != 218) {
    WDialogGetInteger(dlg140::kL0, v.l0);
    if (eccentric && v.l0 < lc) refuse("柱L0不能小于Lc ！", ierr);
    // Mended: an out-of-plane length of 0 or below gave a slenderness l0/ix of 0 or below
    // in the axial check of the bent-frame column (outside the method).
    if (module == 219 && v.l0 <= 0) refuse("柱L0不能小于等于 0 ！", ierr);
    v.Asp = 0.0f;
    if (module == 207) WDialogGetReal(dlg140::kAsp, v.Asp);
  }
  // Mended: the reals are checked and calculated as the input data file keeps them
  // (F9.2, F9.1, F7.1): N or M of 1e-6 was calculated and saved as 0.00, and the dialog
  // opened again refused it or gave another result.
  WDialogGetReal(dlg140::kN, v.N);
  kept(2, v.N, nullptr, ierr);
  if (!eccentric && v.N < 0.001f) refuse("排架柱不能用于受拉计算！", ierr);
  // Mended: N = 0 (e0 = M/N) and M1 = M2 = 0 (M1/M2) reached the calculation.
  if (eccentric && !(std::fabs(v.N) >= 0.001f)) refuse("轴力不能是 0 ！", ierr);
  WDialogGetReal(dlg140::kM2, v.M2);
  if (!eccentric) kept(2, v.M2, "输入的弯矩M太小！", ierr);
  if (eccentric && !(v.M2 >= 0.01f)) refuse("弯矩M2不能小于 0.01 kN·m！", ierr);
  if (eccentric) kept(2, v.M2, nullptr, ierr);
  // Mended: a blank M of the bent-frame columns (read as -999) was calculated.
  if (!eccentric && !(v.M2 >= 0.0f)) refuse("弯矩M不能小于 0 ！", ierr);
  WDialogGetInteger(dlg140::kB, v.b);
  if (v.b < 50) {
    message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(dlg140::kH, v.h);
  if (v.h < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  // Mended: with a ≥ h/2 the lever arm h0 − a' is not positive and the formulas divide
  // by it.
  if (v.a > 0 && v.h >= 50 && v.a >= v.h / 2) refuse("钢筋中心至混凝土近边距离不能大于等于h/2 ！", ierr);
  if (eccentric) {
    WDialogGetReal(dlg140::kM1, v.M1);
    kept(2, v.M1, "输入的弯矩M1太小！", ierr);
    if (std::fabs(v.M1) > v.M2) refuse("M2不是截面最大弯矩！", ierr);
  }
  if (module == 207) {
    WDialogGetReal(dlg140::kAsp, v.Asp);
    kept(1, v.Asp, "输入的A\"s太小！", ierr);
    // Mended: a negative A"s was designed as given steel; 0 stays no given bars.
    if (v.Asp < 0.0f) refuse("输入的A\"s不能小于 0 ！", ierr);
  }
  if (module == 219) {
    WDialogGetInteger(dlg140::kBf, v.bf);
    WDialogGetReal(dlg140::kHf, v.hf);
    kept(1, v.hf, "输入的 hf 太小！", ierr);
    // Mended: a blank h'f (read as -999) was calculated.
    if (v.hf < 0.0f) refuse("输入的 hf 不能小于 0 ！", ierr);
    // Mended: a flange narrower than the web, or one of half the height or more (no web
    // left between the flanges), only informed; Iy, Ix and the web formulas have no
    // meaning then.
    if (v.bf < v.b) refuse("翼缘宽度不得小于腹板宽度！", ierr);
    if (v.h >= 50 && static_cast<float>(v.h / 2) <= v.hf) refuse("翼缘厚度不得大于截面高度的一半！", ierr);
  }
  if (v.b == 0 && v.h < 300) refuse("圆截面直径 D 不得小于 300 mm！", ierr);
  GTCOMBCT(dlg140::kConcrete, kConcreteGradeList, v.CC);
  note_concrete_grade(v.CC);
  GTCOMBJH(dlg140::kSteel, kBarGradeListTo600, v.JS);
  if (!grade_accepted(v.CC, v.JS)) ierr = 1;
  if (!eccentric && v.JS < 360 && v.b > v.h && !(v.b == 1000 && v.h <= 400)) refuse("H 不得小于 B！", ierr);
  if (module != 207) WDialogGetCheckBox(dlg140::kSeismic, v.KDZ);
  check_widths(module, v, lc, ierr);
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

void CGPDLGR(int mode, int lpath, WorkingPath& path, int module, const RecordStore& bank, CgpVars& v, int& ierr,
             Spare218& spare) {
  v.a = 40;
  ierr = 0;
  if (const char* name = data_file(module)) PATHANDNAMEF(lpath, name, path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    CgpVars f = v;
    Spare218 s = spare;
    int lc = 0;
    if (size <= 0 || !read_records(module, path, f, lc, s)) {
      // No file, an empty one, or one that cannot be read: the defaults, no preview.
      WDialogPutMenu(dlg140::kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutMenu(dlg140::kSteel, kBarGradeListTo600, 3, 4, 2);
      WDialogPutInteger(dlg140::kB, 400);
      WDialogPutInteger(dlg140::kH, 600);
      if (module == 219) WDialogPutInteger(dlg140::kBf, 400);
      if (module != 207) WDialogPutCheckBox(dlg140::kSeismic, 0);
      return;
    }
    v = f;
    if (module == 218) spare = s;
    fill_from_file(module, bank, v, lc, ierr);
    return;
  }
  if (mode != 0) return;

  int lc = 0;
  read_back(module, v, lc, ierr);
  write_data_file(path, ierr, [&](Unit& file) { write_records(module, v, lc, spare, file); });
  WDialogSelect(140);
  // The bars of the section just read (the count an earlier calculation left is not
  // drawn).
  v.NBAR = dialog140_bars(bank, v.b, v.h);
  dialog140_preview(module, v.NBAR, v.b, v.h, v.bf, v.hf);
}

}  // namespace zoq
