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
#include "modules/fields.h"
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
  constexpr double kInt = 2147483647.0;
  DialogBuilder d(151, "ZOQ-119无腹筋板类受弯构件的受剪承载力", 360, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 110, 110);

  d.frame(1001, "截面尺寸/mm(输入)", 120, 3, 235).cells({{0, 60}, {5, 60}});
  d.pair(1002, "宽b", dlg151::kWidth, ControlKind::Integer, "1000").range(0, kInt);
  d.pair(1004, "有效高度h0", dlg151::kH0, ControlKind::Integer).range(0, kInt);
  d.end_frame();

  d.frame(1009, "材料/MPa(输入)", 120, 49, 235).cells({{0, 60}, {5, 60}});
  d.pair(1010, "混凝土", dlg151::kConcrete, ControlKind::Menu);
  d.end_frame();

  d.frame(1024, "输出结果", 120, 81, 235, 37).rows(10, 13).cells({{0, 225, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70}, {5, 70}, {5, 75}});
  d.cell(dlg151::kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(dlg151::kReport, ControlKind::Report, "等待计算", 5, 124, 350, 172);
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

// The fields in the order they are read back; the strip width b is shown only.
const FieldTable<TkpVars>& fields151() {
  // h0 below 50 mm is no slab; zero (or a blank field, read as -999) would give no
  // capacity at all; the input data file keeps h0 in I7, so a wider value could not be
  // read again. Each is counted, so that no such value is calculated.
  static const FieldTable<TkpVars> t =
      FieldTable<TkpVars>("zoq-0119.TXT")
          .integer(dlg151::kH0, &TkpVars::IH0, I_(7), "IH0")
          .preset(1550)
          .file_at_least(1, "有效高度 h0 有误！", "严重错误!")
          .at_least(50, "输入的 h0 不能小于允许值 50 mm！")
          .at_least(1, "有效高度不能是 0 ！")
          .at_most(9999999, "输入的 h0 不能大于允许值 9999999 mm！")
          .grade(dlg151::kConcrete, &TkpVars::ICC, I_(3), "ICC", concrete_grades());
  return t;
}

void TKPGPDLG(DialogContext& c, TkpVars& v) {
  const bool from_file = fields151().open(c, v);
  if (c.mode == DialogMode::Fill) {
    // Mended: the strip was drawn only from an input data file; with the defaults the
    // picture stayed blank (the dialog has no redraw on a change). It is drawn at the h0
    // shown.
    TkpVars shown = v;
    if (!from_file) WDialogGetInteger(dlg151::kH0, shown.IH0);
    strip_figure(2, shown);
    return;
  }
  fields151().read_back(c, v);
  WDialogSelect(151);
  strip_figure(2, v);
}

// ------------------------------------------------------------------ calculation

// The one-metre strip with four corner bars: the preview (mode 2) and the book's
// picture (mode 1).
void strip_figure(int mode, const TkpVars& v) {
  if (mode == 2) IGrSelect(3, dlg::kPreview);
  BPUTFIG1(mode, 4, 1000, v.IH0, 0);
}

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
  // Mended: the strip is 1000 mm wide whatever field 1042 shows: a width typed there
  // (-1 as well as 500) was ignored without a word while the result held for 1000 mm.
  // The field shows the width and takes no input.
  item.edits = {{FieldEdit::ReadOnly, dlg151::kWidth, ""}};
  item.fill = fill_hook<TkpVars>(119, TKPGPDLG);
  // A change in a field only withdraws the results: no pane to close, no redraw.
  Sequence& q = m.seq;
  q.button = dlg151::kCalculate;
  q.order = "R F O E C P";
  q.read = read_hook<TkpVars>(119, TKPGPDLG);
  q.figures = {[](Shell& s) { strip_figure(1, s.calc_vars<TkpVars>()); }};
  q.calc = [](Shell& s) { ZOQTKPL(s.calc_vars<TkpVars>()); };
  r.add(m);
}

}  // namespace zoq
