// Dialog 153 of modules 212 and 220: the resource and the dialog routine GPDLGR.
#include "columns/biaxial_dialog.h"

#include <cmath>
#include <string>

#include "book/figsection.h"
#include "columns/biaxial_fit.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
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

  d.frame(1001, "尺寸（输入）", 150, 3, 105, 72).rows(11, 14).cells({{0, 40}, {5, 50}});
  d.pair(1002, "b/mm", kB, ControlKind::Menu).pair(1005, "h/mm", kH, ControlKind::Menu);
  d.pair(1006, "lc/m", kLc, ControlKind::Real, "10.00");
  d.gap(2).cells({{0, 95}}).cell(1008, "纵筋保护层厚30mm");
  d.end_frame();

  d.frame(1009, "强度/MPa（输入）", 260, 3, 90, 44).rows(11, 14).cells({{0, 35}, {0, 45}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu).pair(1011, "纵筋", kSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1063, "最小配筋率", 260, 49, 90, 26).rows(11, 14).cells({{0, 40}, {2, 40}});
  d.cell(kRatio, ControlKind::Menu).cell(1004, "%（输入）");
  d.end_frame();

  // N alone on the first row, the moments M2 and M1 of each axis on the next two.
  d.frame(1013, "内力(输入)/kN，kN·m", 355, 3, 184, 72).rows(11, 14).cells({{0, 55}, {0, 55}});
  d.pair(1014, "轴力(压为正)", kN, ControlKind::Real, "0.00");
  d.cells({{0, 30}, {0, 55}, {5, 20}, {0, 55}});
  d.pair(1016, "强轴M2", kMx2, ControlKind::Real, "0.00").pair(kMx1Label, "M1", kMx1, ControlKind::Real, "0.00");
  d.pair(1020, "弱轴M2", kMy2, ControlKind::Real, "0.00").pair(kMy1Label, "M1", kMy1, ControlKind::Real, "0.00");
  d.gap(2).cells({{0, 80}}).cell(kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  d.frame(1024, "输出结果", 150, 77, 389, 68).rows(11, 12).cells({{0, 379, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kResult3, ControlKind::Result);
  d.gap(4).cells({{0, 110, 13}, {25, 110, 13}, {25, 109, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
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

void first_arrangement_preview(int type, int nbar, int b, int h) {
  const int nh = biaxial_side_count(b), nv = biaxial_side_count(h);
  if (nbar == 0 || b <= 0 || nbar != 2 * (nh + nv) - 4) {
    BPUTFIG1(type, nbar, b, h, b == 0 ? 0 : 212);
    return;
  }
  placed_bars_preview(type, b, h, 40, nh, nv, 212);
}

void biaxial_preview(int type, const RecordStore& bank, int b, int h) {
  first_arrangement_preview(type, KFDND1(bank, column_key(b, h)), b, h);
}

namespace {

void draw(int nbar, int b, int h) {
  if (b < 0) return;
  first_arrangement_preview(1, nbar, b, h);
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

// a_s, always 40 mm: the first value of the input data file, on no control.
FieldRow<GpdlgrVars> cover_row() {
  FieldRow<GpdlgrVars> r;
  r.name = "AS";
  r.format = I_(6);
  r.get = [](GpdlgrVars& v) { v.AS = 40; };
  r.write = [](Unit& u, const GpdlgrVars& v) { u << I(6, v.AS); };
  r.target = [](GpdlgrVars& v) { return ListReader::Target(&v.AS); };
  return r;
}

// The fields of module 212 or 220 in the order they are read back; the input data file
// keeps them in the order of its two records, without name lines. Module 220 takes no
// M1 moments: their hidden fields are filled from the file, and the file keeps 0.
FieldTable<GpdlgrVars> make_fields153(int module) {
  using namespace dlg153;
  using V = GpdlgrVars;
  const bool end_moments = module != 220;
  FieldTable<V> t(module == 220 ? "zoq-0220.TXT" : "zoq-0212.TXT");
  // Mended: every real is checked and calculated as the input data file keeps it
  // (F9.4, F12.2), the moments M2 as before and now lc, N and the moments M1 too: N of
  // 1e-6 was designed and saved as 0.00, and the dialog opened again gave another
  // result (220: refused it as tension). A force or moment that the file would keep as
  // 0 while it is not 0 is refused.
  t.calculated_as_kept();
  t.row(cover_row()).at(1, 0);
  t.real(kLc, &V::LC, F_(9, 4), "LC", "(F9.2)").at(1, 6).preset(10.0, "(F7.2)");
  t.check({kLc}, [](V& v, int& ierr) {
    if (v.LC < 0.1f) {
      message_box("柱高度不能是 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(9, 4, v.LC)) {
      message_box("柱高度太大！", "错误！");
      ierr = 1;
    }
  });
  t.real(kN, &V::N, F_(12, 2), "N", "(F11.2)").at(2, 0);
  t.refused_unless_kept("输入的轴力太小！");
  t.check({kN}, [module](V& v, int& ierr) {
    if (module == 220 && v.N < 0.001f) {
      message_box("双向偏心受压矩形细长柱不能用于受拉柱计算！", "错误！");
      ierr = 1;
    } else {
      // Mended: a blank N read -999 and was designed as a tension of 999 kN.
      check_force(v.N, "轴力N不能空白，无轴力时输入 0 ！", "轴力太大！", ierr);
    }
  });
  t.real(kMx2, &V::MX2, F_(12, 2), "MX2", "(F11.2)").at(2, 2);
  t.refused_unless_kept("输入的弯矩Mx2太小！");
  t.real(kMy2, &V::MY2, F_(12, 2), "MY2", "(F11.2)").at(2, 4);
  t.refused_unless_kept("输入的弯矩My2太小！");
  t.ends_if({kMx2, kMy2}, [](V& v, int& ierr) {
    if (!(v.MX2 < 0.01f && v.MY2 < 0.01f)) return false;
    message_box("Mx2 和 My2 不能同时为 0！", "错误！");
    ++ierr;
    return true;
  });
  // Mended: a blank moment (-999) was taken as a moment of 999 kN·m.
  t.check({kMx2}, [](V& v, int& ierr) {
    check_force(v.MX2, "弯矩Mx2不能空白，无此内力时输入 0 ！", "弯矩Mx2太大！", ierr);
  });
  t.check({kMy2}, [](V& v, int& ierr) {
    check_force(v.MY2, "弯矩My2不能空白，无此内力时输入 0 ！", "弯矩My2太大！", ierr);
  });
  t.grade(kB, &V::B, I_(6), "B", Choice<int>{SETCOMBO, GETCOMBO, kSectionSizeList, 4, 22, 6}).at(1, 1);
  t.grade(kH, &V::H, I_(6), "H", Choice<int>{SETCOMBO, GETCOMBO, kSectionSizeList, 4, 22, 6}).at(1, 2);
  t.real(kMx1, &V::MX1, F_(12, 2), "MX1", "(F11.2)").at(2, 1);
  if (!end_moments) t.reads([](V& v) { v.MX1 = 0.0f; });
  if (end_moments) t.refused_unless_kept("输入的弯矩Mx1太小！");
  t.real(kMy1, &V::MY1, F_(12, 2), "MY1", "(F11.2)").at(2, 3);
  if (!end_moments) t.reads([](V& v) { v.MY1 = 0.0f; });
  if (end_moments) t.refused_unless_kept("输入的弯矩My1太小！");
  if (end_moments) {
    t.check({kMx1}, [](V& v, int& ierr) {
      check_force(v.MX1, "弯矩Mx1不能空白，无此内力时输入 0 ！", "弯矩Mx1太大！", ierr);
    });
    t.check({kMy1}, [](V& v, int& ierr) {
      check_force(v.MY1, "弯矩My1不能空白，无此内力时输入 0 ！", "弯矩My1太大！", ierr);
    });
  }
  // Sections for which no bars can be arranged.
  t.check({kB, kH}, [](V& v, int& ierr) {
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
  });
  t.grade(kConcrete, &V::ICC, I_(6), "ICC", Choice<int>{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 1})
      .at(1, 3);
  t.grade(kSteel, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBJQ, GTCOMBJQ, kBarGradeList, 3, 3, 2}).at(1, 4);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which takes bars of 400 MPa
  // and above; the capacity tables hold C25 for them.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICC, v.ISS)) ierr = 1;
  });
  t.control(
       kSeismic, &V::KDZ, I_(2), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
      .at(1, 5)
      .otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
  t.grade(kRatio, &V::PJLMIN, F_(9, 4), "PJLMIN", Choice<float>{STCOMBPJL, GETCMPJL, kRatioList, 4, 18, 1}).at(1, 7);
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件").without_name_lines();
  return t;
}

const FieldTable<GpdlgrVars>& fields153(int module) {
  static const FieldTable<GpdlgrVars> t212 = make_fields153(212);
  static const FieldTable<GpdlgrVars> t220 = make_fields153(220);
  return module == 220 ? t220 : t212;
}

}  // namespace

void GPDLGR(DialogContext& c, GpdlgrVars& v) {
  v.AS = 40;
  const FieldTable<GpdlgrVars>& t = fields153(c.module);
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) {
      v.KDZ = 0;  // the defaults
      return;
    }
    v.AS = 40;
    if (v.LC < 0.01f && std::fabs(v.N) > 0.1f) message_box("柱高度 HE0 有误！", "严重错误!");
    IGrSelect(3, dlg::kPreview);
    v.NBAR = KFDND1(*c.bank, column_key(v.B, v.H));
    draw(v.NBAR, v.B, v.H);
    return;
  }
  if (!t.read_back(c, v)) return;  // both M2 refused: no preview
  WDialogSelect(153);
  IGrSelect(3, dlg::kPreview);
  draw(v.NBAR, v.B, v.H);
}

void dialog153_steps(Sequence& q, int module, const char* title) {
  q.button = dlg153::kCalculate;
  // The section refusal follows the read-back, as for the joints: one box, and the
  // values refused are those just read.
  q.order = "R F T Z O E S C P";
  q.read = [title, read = read_hook<GpdlgrVars>(module, GPDLGR)](Shell& s) {
    WDialogTitle(title);
    read(s);
    GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    v.NBAR = KFDND1(s.bank, column_key(v.B, v.H));
  };
  q.figures = {[](Shell& s) {
    const GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    if (v.B >= 0) first_arrangement_preview(1, v.NBAR, v.B, v.H);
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
