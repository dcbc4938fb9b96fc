// Module 905, the cross-diagonal coupling beam check: dialog 134, its dialog routine,
// the calculation ZOQLBCC and the registry row.
#include "walls/coupling_cross_diagonal.h"

#include <cmath>
#include <string>

#include "book/texheader.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/spacing_lists.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"
#include "walls/coupling_figures.h"
#include "walls/coupling_steps.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The elevation on the left, the sizes, strengths, stirrups and diagonals to its
// right, the results under them; the brief report fills the pane below the closed
// height of 144.
DialogResource dialog134() {
  using namespace dlg134;
  DialogBuilder d(134, "ZOQ-905一、二级抗震交叉斜筋配筋连梁受剪承载力复核", 430, 300, 1105);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 130, 88);

  d.add(1001, ControlKind::GroupBox, "尺寸/mm(输入)", 140, 3, 90, 58);
  d.add(1002, ControlKind::Label, "b", 145, 17, 20, 10);
  d.add(kB, ControlKind::Integer, "50", 166, 15, 58, 12);
  d.add(1004, ControlKind::Label, "h", 145, 31, 20, 10);
  d.add(kH, ControlKind::Integer, "50", 166, 29, 58, 12);
  d.add(1005, ControlKind::Label, "a", 145, 45, 20, 10);
  d.add(kA, ControlKind::Spin, "40", 166, 43, 58, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 234, 3, 90, 58);
  d.add(1010, ControlKind::Label, "混凝土", 239, 17, 30, 10);
  d.add(kConcrete, ControlKind::Menu, "", 270, 15, 48, 12);
  d.add(1011, ControlKind::Label, "斜筋", 239, 31, 30, 10);
  d.add(kDiagonalSteel, ControlKind::Menu, "", 270, 29, 48, 12);
  d.add(1012, ControlKind::Label, "箍筋", 239, 45, 30, 10);
  d.add(kStirrupSteel, ControlKind::Menu, "", 270, 43, 48, 12);

  d.add(1013, ControlKind::GroupBox, "箍筋(输入)", 328, 3, 97, 58);
  d.add(1014, ControlKind::Label, "φ/mm", 333, 17, 36, 10);
  d.add(kStirrupDiameter, ControlKind::Menu, "", 370, 15, 50, 12);
  d.add(1015, ControlKind::Label, "肢数n", 333, 31, 36, 10);
  d.add(kLegs, ControlKind::Spin, "0", 370, 29, 50, 12);
  d.add(1016, ControlKind::Label, "s/mm", 333, 45, 36, 10);
  d.add(kSpacing, ControlKind::Menu, "", 370, 43, 50, 12);

  d.add(1017, ControlKind::GroupBox, "斜筋(输入)", 140, 63, 184, 30);
  d.add(1018, ControlKind::Label, "φ/mm", 145, 77, 22, 10);
  d.add(kDiagonalDiameter, ControlKind::Menu, "", 168, 75, 36, 12);
  d.add(1019, ControlKind::Label, "根数m", 208, 77, 24, 10);
  d.add(kDiagonalBars, ControlKind::Spin, "0", 233, 75, 30, 12);
  d.add(1020, ControlKind::Label, "倾角α°", 267, 77, 26, 10);
  d.add(kAngle, ControlKind::Real, "0.0", 294, 75, 26, 12);
  d.add(1021, ControlKind::Label, "梁净跨/mm(输入)", 328, 65, 97, 10);
  d.add(kSpan, ControlKind::Integer, "200", 370, 77, 50, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 5, 96, 420, 46);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 107, 300, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 121, 300, 11);
  d.add(kCalculate, ControlKind::PushButton, "计算", 315, 105, 50, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 368, 105, 52, 13);
  d.add(1105, ControlKind::PushButton, "关闭", 315, 121, 50, 13);
  d.add(kReport, ControlKind::Report, "等待计算", 5, 148, 420, 148);

  for (int id : {kB, kH, kA, kLegs, kDiagonalBars}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  d.control(kSpan).lo = 0;
  d.control(kSpan).hi = 90000;
  d.control(kAngle).lo = 0.0;
  d.control(kAngle).hi = 0.34028e39;
  d.control(kAngle).format = "(F8.1)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(const LbccVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGLBCC(v.IH, v.ALF, v.LN);
}

}  // namespace

void GPDLBCC(int mode, int lpath, WorkingPath& path, LbccVars& v, int& ierr) {
  using namespace dlg134;
  ierr = 0;
  PATHANDNAMEF(lpath, "zoq-0905.TXT", path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    LbccVars f = v;
    const bool from_file = size >= 1 && ListReader::from_file(path.text())
                                            .read(f.IA, f.IB, f.IH, f.ICS, f.ISS, f.JSS, f.IDG, f.JS, f.JZS, f.JDS,
                                                  f.LKD, f.LN, f.ALF);
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults.
      WDialogPutInteger(kB, 300);
      WDialogPutInteger(kH, 600);
      WDialogPutMenu(kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutMenu(kDiagonalSteel, kSteelGradeList, 3, 6, 2);
      WDialogPutMenu(kStirrupSteel, kSteelGradeList, 3, 6, 1);
      WDialogPutMenu(kStirrupDiameter, kStirrupDiameterList, 3, 7, 1);
      WDialogPutMenu(kDiagonalDiameter, kBarDiameterList, 3, 12, 1);
      PUTSPANP(kSpacing, 100);
      WDialogPutInteger(kA, 40);
      WDialogPutInteger(kLegs, 2);
      WDialogPutInteger(kDiagonalBars, 2);
      return;
    }
    v = f;
    preview(v);
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    STCOMBCT(v.ICS, kConcrete, kConcreteGradeList);
    STCOMBGJ(v.JSS, kDiagonalSteel, kSteelGradeList);
    STCOMBGJ(v.ISS, kStirrupSteel, kSteelGradeList);
    STCOMBGD(v.IDG, kStirrupDiameter, kStirrupDiameterList);
    STCOMDIA(v.JDS, kDiagonalDiameter, kBarDiameterList);
    PUTSPANP(kSpacing, v.JS);
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kLegs, v.JZS);
    WDialogPutInteger(kDiagonalBars, v.LKD);
    WDialogPutInteger(kSpan, v.LN);
    WDialogPutReal(kAngle, v.ALF, "(F5.1)");
    return;
  }
  if (mode != 0) return;

  WDialogGetInteger(kB, v.IB);
  if (v.IB < 250) {
    message_box("交叉斜筋连梁宽不能< 250mm ！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(kH, v.IH);
  if (v.IH < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  GTCOMBCT(kConcrete, kConcreteGradeList, v.ICS);
  note_concrete_grade(v.ICS);
  GTCOMBGJ(kDiagonalSteel, kSteelGradeList, v.JSS);
  GTCOMBGJ(kStirrupSteel, kSteelGradeList, v.ISS);
  if (!grade_accepted(v.ICS, v.ISS)) ++ierr;
  if (!grade_accepted(v.ICS, v.JSS)) ++ierr;
  GTCOMBGD(kStirrupDiameter, kStirrupDiameterList, v.IDG);
  GTCOMDIA(kDiagonalDiameter, kBarDiameterList, v.JDS);
  GETPLSPN(kSpacing, v.JS);
  WDialogGetInteger(kA, v.IA);
  check_coupling_a(v.IA, v.IH, ierr);
  WDialogGetInteger(kLegs, v.JZS);
  WDialogGetInteger(kDiagonalBars, v.LKD);
  WDialogGetInteger(kSpan, v.LN);
  if (v.LN < 250) {
    message_box("输入的 跨度 不能小于允许值 250mm ！", "错误！");
    ++ierr;
  }
  WDialogGetReal(kAngle, v.ALF);
  // Mended: α is calculated as the input data file keeps it (F5.1): 1e-30° was
  // calculated and saved as 0.0, which the dialog opened again refused.
  v.ALF = as_kept(1, v.ALF);
  // Mended: a non-finite value: a diagonal group without bars divides η by 0; outside
  // the method: an angle of 0 (the field's initial text) or of 90 degrees and more is no
  // diagonal; asterisks: the bars and the stirrup legs are echoed in one digit (a blank
  // field reads -999). No stirrup legs, the field's initial value, checks the beam on its
  // diagonals and concrete alone.
  if (v.LKD < 1 || v.LKD > 9) {
    message_box("斜筋根数m应为 1 ～ 9 ！", "错误！");
    ++ierr;
  }
  if (v.JZS < 0 || v.JZS > 9) {
    message_box("箍筋肢数n应为 0 ～ 9 ！", "错误！");
    ++ierr;
  }
  if (!(v.ALF > 0.0f && v.ALF < 90.0f)) {
    message_box("斜筋倾角α应大于 0 且小于 90° ！", "错误！");
    ++ierr;
  }
  // Mended: sizes and spans of 10 m and more printed asterisks in the four digits of the
  // lines and the book's picture, and an a of 1 m or more in the three digits of a; they
  // are refused.
  for (int n : {v.IB, v.IH, v.LN}) {
    if (n > 9999) {
      message_box("输入的尺寸不能大于允许值 9999 mm！", "错误！");
      ++ierr;
      break;
    }
  }
  if (v.IA > 999) {
    message_box("钢筋中心至混凝土近边距离不能大于 999 mm！", "错误！");
    ++ierr;
  }

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(7, v.IA) << "," << I(7, v.IB) << "," << I(7, v.IH) << "," << I(7, v.ICS) << "," << I(7, v.ISS) << ","
         << I(7, v.JSS) << "," << I(7, v.IDG) << "," << I(7, v.JS) << "," << I(7, v.JZS) << "," << I(7, v.JDS) << ","
         << I(7, v.LKD) << "," << I(7, v.LN) << "," << F(5, 1, v.ALF) << endl;
    file << " 这是ZOQ-LBCC屏幕交互输入形成的输入数据文件" << endl;
    file << " IA,IB,IH,ICS,ISS,JSS,IDG,JS,JZS,JDS,LKD,LN,ALF" << endl;
  });
  WDialogSelect(134);
  preview(v);
}

// ------------------------------------------------------------------ calculation

void ZOQLBCC(const LbccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = static_cast<float>(v.ICS);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float betac = betac_of(fcu);
  const int h0 = v.IH - v.IA;
  const float fh0 = static_cast<float>(h0);
  const float b = static_cast<float>(v.IB);
  report << " b=" << I(4, v.IB) << "; h=" << I(4, v.IH) << "; a=" << I(3, v.IA) << "; h0=" << F(7, 0, fh0)
         << "; Ln=" << I(7, v.LN) << "mm" << endl;

  TEXHEADR(905, "zoq0905.pdf", "交叉斜筋连梁复核");
  TEXFIGLBCC(v.IH, v.ALF, v.LN);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ a=a"=)" << I(3, v.IA) << R"(mm$,\ 连梁净跨$l_n=)"
       << I(7, v.LN) << R"(mm$\\[9pt])" << endl;
  concrete_and_stirrup_lines(v.ICS, v.ISS, v.IDG, v.JZS, v.JS);
  book << "交叉斜筋：强度" << I(3, v.JSS) << "MPa,直径" << I(2, v.JDS) << R"(mm,\ 根数=)" << I(1, v.LKD) << endl;
  book << R"(,\ 一、二级抗震设计\\[9pt])" << endl;

  const float ratio = static_cast<float>(v.LN) / static_cast<float>(v.IH);
  report << " 一、二级抗震设计; Ln/H=" << widened(4, 2, ratio) << endl;
  if (ratio > 2.5f) {
    // Outside GB 50010 11.7.10: no capacity is given.
    report << " Ln/H>2.5, 不符合混凝土规范第11.7.10条要求！" << endl;
    // Mended: the book line opened math mode and never closed it, so that the book did
    // not typeset; the "$" closes after 2.5.
    book << R"($L_n/h>2.5$,\ 不符合混凝土规范第11.7.10条要求！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, fixed(Line() << " Ln/H=" << widened(5, 2, ratio), 95));
    WDialogPutString(dlg::kResult2, fixed("Ln/H>2.5, 不符合混凝土规范第11.7.10条要求！", 95));
    finish_files();
    return;
  }
  const float fyv = GETFYV(v.ISS);
  const float fyd = GETFY(v.JSS);
  // Formula 11.7.10-1, γRE = 0.85.
  const float limit = 0.25f * betac * fc * b * fh0 / 0.85f;
  report << " ①截面限制条件所允许的剪力" << endl;
  report << " [V]=0.25βc×Fc×b×h0/0.85=0.25×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×" << I(4, v.IB) << "×"
         << F(5, 0, fh0) << "/0.85=" << F(9, 1, limit / 1000.0f) << "kN" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①截面限制条件所允许的剪力\\[9pt])" << endl;
  book << R"(据混凝土规范式(11.7.10-1)\\[9pt])" << endl;
  book << R"($[V]=\frac{0.25\beta_cf_cbh_0}{\gamma_{RE}}=\frac{0.25\times)" << endl;
  book << F(4, 2, betac) << R"(\times)" << F(4, 1, fc) << R"(\times)" << I(4, v.IB) << R"(\times)" << F(5, 0, fh0)
       << "}{0.85}=" << F(9, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=0.25βc×Fc×b×h0/γRE=" << F(7, 1, limit / 1000.0f) << "kN", 2));

  const float as1 = FASGJ(v.IDG);
  const float ad1 = FASGJ(v.JDS);
  const float asv = static_cast<float>(v.JZS) * as1;
  const float asd = static_cast<float>(v.LKD) * ad1;
  report << " ②受剪承载力计算" << endl;
  report << " 箍筋截面积Asv=nAsv1=" << I(2, v.JZS) << "×" << F(6, 1, as1) << "=" << F(7, 1, asv) << "mm^2" << endl;
  report << " 单向斜筋截面积Asd=nAsd1=" << I(2, v.LKD) << "×" << F(6, 1, ad1) << "=" << F(7, 1, asd) << "mm^2" << endl;
  book << R"(②受剪承载力计算\\[9pt])" << endl;
  book << "箍筋截面积$A_{sv}=nA_{sv1}=" << I(2, v.JZS) << R"(\times)" << F(6, 1, as1) << "=" << F(7, 1, asv)
       << R"(mm^2$\\[9pt])" << endl;
  book << "单向斜筋截面积$A_{sd}=nA_{sd1}=" << I(2, v.LKD) << R"(\times)" << F(6, 1, ad1) << "=" << F(7, 1, asd)
       << R"(mm^2$\\[9pt])" << endl;

  const float s = static_cast<float>(v.JS);
  float eta = fyv * asv * fh0 / (s * fyd * asd);
  report << " η=fyv×Asv×h0/(s×fyd×Asd)=" << F(4, 0, fyv) << "×" << F(7, 1, asv) << "×" << I(4, h0) << "/(" << I(3, v.JS)
         << "×" << F(4, 0, fyd) << "×" << F(7, 1, asd) << ")=" << F(6, 2, eta) << endl;
  book << R"($\eta=\frac{f_{yv}A_{sv}h_0}{sf_{yd}A_{sd}}=\frac{)" << F(4, 0, fyv) << R"(\times)" << F(7, 1, asv)
       << R"(\times)" << I(4, h0) << "}{" << I(3, v.JS) << R"(\times)" << F(4, 0, fyd) << R"(\times)" << F(7, 1, asd)
       << "}=" << F(6, 2, eta) << R"($\\[9pt])" << endl;
  if (eta < 0.6f) {
    eta = 0.6f;
    report << " 取η=0.6" << endl;
    book << R"(取$\eta=0.6$\\[9pt])" << endl;
  } else if (eta > 1.2f) {
    eta = 1.2f;
    report << " 取η=1.2" << endl;
    book << R"(取$\eta=1.2$\\[9pt])" << endl;
  }
  const float sin_alpha = std::sin(v.ALF * 3.1416f / 180.0f);
  const float cap = (0.4f * ft * b * fh0 + (2.0f * sin_alpha + 0.6f * eta) * fyd * asd) / 0.85f;
  report << " V=[0.4×Ft×b×h0+(2sinα+0.6η)×Fyd×Asd]/0.85=" << F(9, 1, cap / 1000.0f) << "kN" << endl;
  book << R"($V=\frac{0.4f_tbh_0+(2sin\alpha+0.6\eta)f_{yd}A_{sd}})" << R"({\gamma_{RE}}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{0.4\times)" << F(4, 2, ft) << R"(\times)" << I(4, v.IB) << R"(\times)" << I(4, h0)
       << "+(2sin" << F(5, 1, v.ALF) << R"(^\circ+0.6\times)" << F(7, 2, eta) << R"()\times)" << F(4, 0, fyd)
       << R"(\times)" << F(7, 1, asd) << "}{0.85}=" << F(9, 1, cap / 1000.0f) << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=0.25βc×Fc×b×h0/γRE=" << F(7, 1, limit / 1000.0f) << "kN;V="
                                                 << F(7, 1, cap / 1000.0f) << "kN",
                                          2));
  lesser_capacity(limit, cap, 7);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_cross_diagonal_beams(Registry& r) {
  r.add_dialog(dialog134());

  ModuleRow m;
  m.code = 905;
  m.report = "交叉斜筋连梁复核.OUT";
  m.pane_open = 300;
  m.pane_closed = 144;
  InputItem& item = m.item;
  item.dialog = 134;
  item.height = 144;
  item.lock = 9;
  item.fill = [](Shell& s) { GPDLBCC(1, s.lpath, s.path, s.fill_vars<LbccVars>(), s.shell_ierr); };
  m.preview.pane_height = 144;
  // The angle is taken from its field like the sizes.
  m.preview.draw = [](Shell& s) {
    LbccVars& v = s.fill_vars<LbccVars>();
    WDialogGetInteger(dlg134::kB, v.IB);
    WDialogGetInteger(dlg134::kH, v.IH);
    WDialogGetInteger(dlg134::kSpan, v.LN);
    WDialogGetReal(dlg134::kAngle, v.ALF);
    FIGLBCC(v.IH, v.ALF, v.LN);
  };
  Sequence& q = m.seq;
  q.button = dlg134::kCalculate;
  q.order = "O S R E C P";
  q.read = [](Shell& s) { GPDLBCC(0, s.lpath, s.path, s.calc_vars<LbccVars>(), s.ierr); };
  q.calc = [](Shell& s) { ZOQLBCC(s.calc_vars<LbccVars>()); };
  q.report_field = dlg134::kReport;
  r.add(m);
}

}  // namespace zoq
