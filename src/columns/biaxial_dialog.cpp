// Dialog 153 of modules 212 and 220: the resource and the dialog routine GPDLGR.
#include "columns/biaxial_dialog.h"

#include <cmath>
#include <string>

#include "book/figsection.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/biaxial_design.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; sizes, strengths, the minimum ratio and the forces to its
// right; the results and the buttons under them. The brief report fills the pane below
// the closed height of 150.
DialogResource dialog153() {
  using namespace dlg153;
  DialogBuilder d(153, "ZOQ-212矩形截面柱双向偏心受压（拉）计算", 544, kOpenHeight, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 140, 140);

  d.add(1001, ControlKind::GroupBox, "尺寸（输入）", 150, 3, 105, 72);
  d.add(1002, ControlKind::Label, "b/mm", 155, 16, 40, 10);
  d.add(kB, ControlKind::Menu, "", 200, 14, 50, 12);
  d.add(1005, ControlKind::Label, "h/mm", 155, 30, 40, 10);
  d.add(kH, ControlKind::Menu, "", 200, 28, 50, 12);
  d.add(1006, ControlKind::Label, "lc/m", 155, 44, 40, 10);
  d.add(kLc, ControlKind::Real, "10.00", 200, 42, 50, 12);
  d.add(1008, ControlKind::Label, "纵筋保护层厚30mm", 155, 60, 95, 10);

  d.add(1009, ControlKind::GroupBox, "强度/MPa（输入）", 260, 3, 90, 44);
  d.add(1010, ControlKind::Label, "混凝土", 265, 16, 35, 10);
  d.add(kConcrete, ControlKind::Menu, "", 300, 14, 45, 12);
  d.add(1011, ControlKind::Label, "纵筋", 265, 30, 35, 10);
  d.add(kSteel, ControlKind::Menu, "", 300, 28, 45, 12);

  d.add(1063, ControlKind::GroupBox, "最小配筋率", 260, 49, 90, 26);
  d.add(kRatio, ControlKind::Menu, "", 265, 60, 40, 12);
  d.add(1004, ControlKind::Label, "%（输入）", 307, 62, 40, 10);

  d.add(1013, ControlKind::GroupBox, "内力(输入)/kN，kN·m", 355, 3, 184, 72);
  d.add(1014, ControlKind::Label, "轴力(压为正)", 360, 16, 55, 10);
  d.add(kN, ControlKind::Real, "0.00", 415, 14, 55, 12);
  d.add(1016, ControlKind::Label, "强轴M2", 360, 30, 30, 10);
  d.add(kMx2, ControlKind::Real, "0.00", 390, 28, 55, 12);
  d.add(kMx1Label, ControlKind::Label, "M1", 450, 30, 20, 10);
  d.add(kMx1, ControlKind::Real, "0.00", 470, 28, 55, 12);
  d.add(1020, ControlKind::Label, "弱轴M2", 360, 44, 30, 10);
  d.add(kMy2, ControlKind::Real, "0.00", 390, 42, 55, 12);
  d.add(kMy1Label, ControlKind::Label, "M1", 450, 44, 20, 10);
  d.add(kMy1, ControlKind::Real, "0.00", 470, 42, 55, 12);
  d.add(kSeismic, ControlKind::CheckBox, "抗震设计", 360, 58, 80, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 150, 77, 389, 68);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 155, 88, 379, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 155, 100, 379, 11);
  d.add(kResult3, ControlKind::Result, "", 155, 112, 379, 11);
  d.add(kCalculate, ControlKind::PushButton, "计算", 155, 128, 110, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 290, 128, 110, 13);
  d.add(kClose, ControlKind::PushButton, "关闭", 425, 128, 109, 13);
  d.add(kReport, ControlKind::Report, "", 5, 152, 534, 143);

  for (int id : {kLc, kMx2}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  d.control(kLc).format = "(F7.3)";
  d.control(kN).format = "(F8.2)";
  d.control(kMx1).format = "(F8.2)";
  for (int id : {kMx2, kMy2, kMy1}) d.control(id).format = "(F7.2)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

void biaxial_preview(int type, const RecordStore& bank, int b, int h) {
  BPUTFIG1(type, KFDND1(bank, column_key(b, h)), b, h, b == 0 ? 0 : 212);
}

namespace {

const char* data_file(int module) {
  if (module == 212) return "zoq-0212.TXT";
  if (module == 220) return "zoq-0220.TXT";
  return nullptr;
}

void draw(int nbar, int b, int h) {
  if (b < 0) return;
  BPUTFIG1(1, nbar, b, h, b == 0 ? 0 : 212);
}

void fill_defaults(GpdlgrVars& v) {
  using namespace dlg153;
  WDialogPutMenu(kRatio, kRatioList, 4, 18, 1);
  WDialogPutMenu(kB, kSectionSizeList, 4, 22, 6);
  WDialogPutMenu(kH, kSectionSizeList, 4, 22, 6);
  WDialogPutMenu(kConcrete, kShortConcreteGradeList, 3, 6, 1);
  WDialogPutMenu(kSteel, kBarGradeList, 3, 3, 2);
  WDialogPutCheckBox(kSeismic, 0);
  v.KDZ = 0;
  WDialogPutReal(kLc, 10.0, "(F7.2)");
}

// A force or moment field: a blank one reads -999 and is refused; a value too wide for
// the F12.2 of the input data file is refused too.
void check_force(float value, const char* blank, const char* wide, int& ierr) {
  if (value == -999.0f) {
    message_box(blank, "错误！");
    ++ierr;
  } else if (!fits(12, 2, value)) {
    message_box(wide, "错误！");
    ++ierr;
  }
}

}  // namespace

void GPDLGR(int mode, int lpath, WorkingPath& path, int module, const RecordStore& bank, GpdlgrVars& v, int& ierr) {
  using namespace dlg153;
  v.AS = 40;
  ierr = 0;
  if (const char* name = data_file(module)) PATHANDNAMEF(lpath, name, path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    GpdlgrVars f = v;
    ListReader file = ListReader::from_file(path.text());
    const bool from_file = size > 0 && file.read(f.AS, f.B, f.H, f.ICC, f.ISS, f.KDZ, f.LC, f.PJLMIN) &&
                           file.read(f.N, f.MX1, f.MX2, f.MY1, f.MY2);
    if (!from_file) {
      // No file, or one that cannot be read as the two records: the defaults.
      fill_defaults(v);
      return;
    }
    v = f;
    v.AS = 40;
    WDialogPutReal(kLc, v.LC, "(F9.2)");
    if (v.LC < 0.01f && std::fabs(v.N) > 0.1f) message_box("柱高度 HE0 有误！", "严重错误!");
    SETCOMBO(v.B, kB, kSectionSizeList);
    SETCOMBO(v.H, kH, kSectionSizeList);
    IGrSelect(3, dlg::kPreview);
    v.NBAR = KFDND1(bank, column_key(v.B, v.H));
    draw(v.NBAR, v.B, v.H);
    STCOMBCC(v.ICC, kConcrete, kShortConcreteGradeList);
    STCOMBJQ(v.ISS, kSteel, kBarGradeList);
    STCOMBPJL(v.PJLMIN, kRatio, kRatioList);
    WDialogPutReal(kLc, v.LC, "(F9.2)");
    WDialogPutReal(kN, v.N, "(F11.2)");
    WDialogPutReal(kMx2, v.MX2, "(F11.2)");
    WDialogPutReal(kMx1, v.MX1, "(F11.2)");
    WDialogPutReal(kMy2, v.MY2, "(F11.2)");
    WDialogPutReal(kMy1, v.MY1, "(F11.2)");
    if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
    if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
    return;
  }
  if (mode != 0) return;

  WDialogGetReal(kLc, v.LC);
  if (v.LC < 0.1f) {
    message_box("柱高度不能是 0 ！", "错误！");
    ierr = 1;
  } else if (!fits(9, 4, v.LC)) {
    message_box("柱高度太大！", "错误！");
    ierr = 1;
  }
  WDialogGetReal(kN, v.N);
  if (module == 220 && v.N < 0.001f) {
    message_box("双向偏心受压矩形细长柱不能用于受拉柱计算！", "错误！");
    ierr = 1;
  } else {
    // Mended: a blank N read -999 and was designed as a tension of 999 kN.
    check_force(v.N, "轴力N不能空白，无轴力时输入 0 ！", "轴力太大！", ierr);
  }
  // Mended: the moments are checked and calculated as the input data file keeps them
  // (F12.2): 1e-30 was calculated and saved as 0.00, which the dialog opened again
  // refused.
  WDialogGetReal(kMx2, v.MX2);
  v.MX2 = as_kept(2, v.MX2);
  WDialogGetReal(kMy2, v.MY2);
  v.MY2 = as_kept(2, v.MY2);
  if (v.MX2 < 0.01f && v.MY2 < 0.01f) {
    message_box("Mx2 和 My2 不能同时为 0！", "错误！");
    ++ierr;
    return;
  }
  // Mended: a blank moment (-999) was taken as a moment of 999 kN·m.
  check_force(v.MX2, "弯矩Mx2不能空白，无此内力时输入 0 ！", "弯矩Mx2太大！", ierr);
  check_force(v.MY2, "弯矩My2不能空白，无此内力时输入 0 ！", "弯矩My2太大！", ierr);
  GETCOMBO(kB, kSectionSizeList, v.B);
  GETCOMBO(kH, kSectionSizeList, v.H);
  if (module == 212) {
    WDialogGetReal(kMx1, v.MX1);
    WDialogGetReal(kMy1, v.MY1);
    check_force(v.MX1, "弯矩Mx1不能空白，无此内力时输入 0 ！", "弯矩Mx1太大！", ierr);
    check_force(v.MY1, "弯矩My1不能空白，无此内力时输入 0 ！", "弯矩My1太大！", ierr);
  } else {
    v.MX1 = 0.0f;
    v.MY1 = 0.0f;
  }
  if (v.B == 200 && v.H > 900) {
    message_box("b=200mm,h>900mm的柱暂不能配筋！", "警告！");
    ierr = 1;
  }
  if (v.B == 300 && v.H > 1200) {
    message_box("b=300mm,h>1200mm的柱暂不能配筋！", "警告！");
    ierr = 1;
  }
  if (v.B == 350 && v.H > 1200) {
    message_box("b=350mm,h>1200mm的柱暂不能配筋！", "警告！");
    ierr = 1;
  }
  if (v.B == 250 && v.H > 900) {
    message_box("B=250mm,H>900mm的柱暂不能配筋！", "警告！");
    ierr = 1;
  }
  GTCOMBCC(kConcrete, kShortConcreteGradeList, v.ICC);
  GTCOMBJQ(kSteel, kBarGradeList, v.ISS);
  if (v.ICC < 30 && v.ISS >= 500) {
    message_box("500级和以上钢筋不能用在低于C30混凝土中 ！", "错误！");
    ierr = 1;
  }
  WDialogGetCheckBox(kSeismic, v.KDZ);
  GETCMPJL(kRatio, kRatioList, v.PJLMIN);

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(6, v.AS) << "," << I(6, v.B) << "," << I(6, v.H) << "," << I(6, v.ICC) << "," << I(6, v.ISS) << ","
         << I(2, v.KDZ) << "," << F(9, 4, v.LC) << "," << F(9, 4, v.PJLMIN) << endl;
    file << F(12, 2, v.N) << "," << F(12, 2, v.MX1) << "," << F(12, 2, v.MX2) << "," << F(12, 2, v.MY1) << ","
         << F(12, 2, v.MY2) << endl;
    file << " 这是ZOQ屏幕交互输入形成的输入数据文件" << endl;
  });
  WDialogSelect(153);
  IGrSelect(3, dlg::kPreview);
  draw(v.NBAR, v.B, v.H);
}

void dialog153_steps(Sequence& q, int module, const char* title) {
  q.button = dlg153::kCalculate;
  // The section refusal follows the read-back, as for the joints: one box, and the
  // values refused are those just read.
  q.order = "R F T Z O E S C P";
  q.read = [module, title](Shell& s) {
    WDialogTitle(title);
    GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    GPDLGR(0, s.lpath, s.path, module, s.bank, v, s.ierr);
    v.NBAR = KFDND1(s.bank, column_key(v.B, v.H));
  };
  q.figures = {[](Shell& s) {
    const GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    if (v.B >= 0) BPUTFIG1(1, v.NBAR, v.B, v.H, v.B == 0 ? 0 : 212);
  }};
  q.checks = [](Shell& s) {
    const GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    check_h_not_less_than_b(v.B, v.H);
  };
  q.refuse = [](Shell& s) {
    const GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    return section_refusal(v.B, v.H);
  };
}

}  // namespace zoq
