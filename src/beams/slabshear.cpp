// Module 119, the shear of slabs without web reinforcement: dialog 151, its dialog
// routine, the calculation and the registry row.
#include "beams/slabshear.h"

#include <cmath>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left, the inputs and the result to its right; the brief report
// fills the pane below the closed height of 120.
DialogResource dialog151() {
  DialogBuilder d(151, "ZOQ-119无腹筋板类受弯构件的受剪承载力", 360, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 110, 110);

  d.add(1001, ControlKind::GroupBox, "截面尺寸/mm(输入)", 120, 3, 235, 44);
  d.add(1002, ControlKind::Label, "宽b", 125, 17, 60, 10);
  d.add(dlg151::kWidth, ControlKind::Integer, "1000", 190, 15, 60, 12);
  d.add(1004, ControlKind::Label, "有效高度h0", 125, 31, 60, 10);
  d.add(dlg151::kH0, ControlKind::Integer, "", 190, 29, 60, 12);

  d.add(1009, ControlKind::GroupBox, "材料/MPa(输入)", 120, 49, 235, 30);
  d.add(1010, ControlKind::Label, "混凝土", 125, 63, 60, 10);
  d.add(dlg151::kConcrete, ControlKind::Menu, "", 190, 61, 60, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 120, 81, 235, 37);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 125, 91, 225, 11);
  d.add(dlg151::kCalculate, ControlKind::PushButton, "计算", 125, 104, 70, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 200, 104, 70, 12);
  d.add(dlg::kClose, ControlKind::PushButton, "关闭", 275, 104, 75, 12);
  d.add(dlg151::kReport, ControlKind::Report, "等待计算", 5, 124, 350, 172);

  for (int id : {dlg151::kWidth, dlg151::kH0}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The preview: the one-metre strip with four corner bars.
void preview(int h0) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(2, 4, 1000, h0, 0);
}

}  // namespace

void TKPGPDLG(int mode, int lpath, WorkingPath& path, int /*module*/, TkpVars& v, int& ierr) {
  ierr = 0;
  PATHANDNAMEF(lpath, "zoq-0119.TXT", path);
  long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    TkpVars f = v;
    bool from_file = size >= 1 && ListReader::from_file(path.text()).read(f.IH0, f.ICC);
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults.
      WDialogPutMenu(dlg151::kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutInteger(dlg151::kH0, 1550);
      return;
    }
    v = f;
    WDialogPutInteger(dlg151::kH0, v.IH0);
    if (v.IH0 < 1) {
      message_box("有效高度 h0 有误！", "严重错误!");
      ++ierr;
    }
    preview(v.IH0);
    STCOMBCT(v.ICC, dlg151::kConcrete, kConcreteGradeList);
    return;
  }
  if (mode != 0) return;

  // h0 below 50 mm is no slab; zero (or a blank field, read as -999) would give no
  // capacity at all. Both are counted, so that no such value is calculated.
  WDialogGetInteger(dlg151::kH0, v.IH0);
  if (v.IH0 < 50) {
    message_box("输入的 h0 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  if (v.IH0 < 1) {
    message_box("有效高度不能是 0 ！", "错误！");
    ++ierr;
  }
  if (v.IH0 > 9999999) {
    // The input data file keeps h0 in I7: a wider value could not be read again.
    message_box("输入的 h0 不能大于允许值 9999999 mm！", "错误！");
    ++ierr;
  }
  GTCOMBCT(dlg151::kConcrete, kConcreteGradeList, v.ICC);

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(7, v.IH0) << "," << I(3, v.ICC) << endl;
    file << " IH0,ICC" << endl;
  });
  WDialogSelect(151);
  preview(v.IH0);
}

// ------------------------------------------------------------------ calculation

void ZOQTKPL(const TkpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.IH0;
  const int icc = v.ICC;
  const float ft = Materials::concrete(icc).ft;
  const int b = 1000;
  report << " b=" << widened(4, b) << "; h0=" << widened(4, h0) << " mm, C" << widened(2, icc) << ", 非抗震设计"
         << endl;

  TEXHEADR(119, "zoq0119.pdf", "无腹筋板受剪设计");
  TEXFIG0101(2, 1000, h0, 0, 0, 0, 1, 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h_0=)" << widened(5, h0) << R"(mm$,\ 混凝土C)" << widened(2, icc)
       << R"(\\[9pt])" << endl;
  book << R"(非抗震设计\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  // Size factor βh (formula 6.3.3-2): h0 below 800 mm counts as 800, above 2000 mm as 2000.
  float beta_h = 1.0f;
  if (h0 <= 800) {
    beta_h = 1.0f;
    book << R"($h_0\leq 800,\ \beta_h=1.0$\\[9pt])" << endl;
    report << " h0<=800, βh=1.0" << endl;
  } else if (h0 <= 2000) {
    beta_h = std::pow(800.0f / static_cast<float>(h0), 0.25f);
    book << R"($800 < h_0 < 2000,\ \beta_h=(\frac{800}{)" << widened(4, h0) << "})^{1/4}=" << widened(5, 3, beta_h)
         << R"($\\[9pt])" << endl;
    report << " 800<h0<2000, βh=(800/" << widened(4, h0) << ")^(1/4)=" << widened(5, 3, beta_h) << endl;
  } else {
    beta_h = 0.79527f;
    book << R"($h_0> 2000,\ \beta_h=(\frac{800}{2000})^{1/4}=)" << widened(5, 3, beta_h) << R"($\\[9pt])" << endl;
    report << " h0>2000, βh=(800/2000)^(1/4)=" << widened(5, 3, beta_h) << endl;
  }

  const float vu = 0.7f * beta_h * ft * static_cast<float>(b) * static_cast<float>(h0);
  book << R"($V_u=0.7\beta_hf_tbh_0=0.7\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft)
       << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "=" << widened(9, 2, vu / 1000.0f) << "kN$"
       << endl;
  report << " [V]=0.7βh×Ft×b×h0=0.7×" << widened(5, 3, beta_h) << "×" << widened(4, 2, ft) << "×" << widened(4, b)
         << "×" << widened(4, h0) << "=" << widened(9, 2, vu / 1000.0f) << "kN" << endl;
  const std::string result = fixed(Line() << "[V]=0.7βh×Ft×b×h0=" << widened(9, 2, vu / 1000.0f) << "kN", 95);
  WDialogPutString(dlg::kResult, result);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_slab_shear(Registry& r) {
  r.add_dialog(dialog151());

  ModuleRow m;
  m.code = 119;
  m.report = "无腹筋板受剪设计.OUT";
  m.view_title = "查看详细结果：无腹筋板受剪设计.OUT";
  m.view_missing = "工作路径中找不到报告：无腹筋板受剪设计.OUT！";
  m.pane_open = 300;
  m.pane_closed = 120;
  InputItem& item = m.item;
  item.dialog = 151;
  item.height = 120;
  item.lock = 1;
  item.fill = [](Shell& s) { TKPGPDLG(1, s.lpath, s.path, 119, s.fill_vars<TkpVars>(), s.shell_ierr); };
  // A change in a field only withdraws the results: no pane to close, no redraw.
  Sequence& q = m.seq;
  q.button = dlg151::kCalculate;
  q.order = "R F O E C P";
  q.read = [](Shell& s) { TKPGPDLG(0, s.lpath, s.path, 119, s.calc_vars<TkpVars>(), s.ierr); };
  q.figures = {[](Shell& s) { BPUTFIG1(1, 4, 1000, s.calc_vars<TkpVars>().IH0, 0); }};
  q.calc = [](Shell& s) { ZOQTKPL(s.calc_vars<TkpVars>()); };
  r.add(m);
}

}  // namespace zoq
