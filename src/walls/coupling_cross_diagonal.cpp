// Module 905, the cross-diagonal coupling beam check: dialog 134, its dialog routine,
// the calculation ZOQLBCC and the registry row.
#include "walls/coupling_cross_diagonal.h"

#include <algorithm>

#include <cmath>
#include <string>

#include "book/texheader.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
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
  constexpr double kInt = 2147483647.0;
  DialogBuilder d(134, "ZOQ-905一、二级抗震交叉斜筋配筋连梁受剪承载力复核", 430, 300, 1105);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 130, 88);

  d.frame(1001, "尺寸/mm(输入)", 140, 3, 90).cells({{0, 20}, {1, 58}});
  d.pair(1002, "b", kB, ControlKind::Integer, "50").range(0, kInt);
  d.pair(1004, "h", kH, ControlKind::Integer, "50").range(0, kInt);
  d.pair(1005, "a", kA, ControlKind::Spin, "40").range(0, kInt);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 234, 3, 90).cells({{0, 30}, {1, 48}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "斜筋", kDiagonalSteel, ControlKind::Menu);
  d.pair(1012, "箍筋", kStirrupSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1013, "箍筋(输入)", 328, 3, 97).cells({{0, 36}, {1, 50}});
  d.pair(1014, "φ/mm", kStirrupDiameter, ControlKind::Menu);
  d.pair(1015, "肢数n", kLegs, ControlKind::Spin, "0").range(0, kInt);
  d.pair(1016, "s/mm", kSpacing, ControlKind::Menu);
  d.end_frame();

  d.frame(1017, "斜筋(输入)", 140, 63, 184).cells({{0, 22}, {1, 36}, {4, 24}, {1, 30}, {4, 26}, {1, 26}});
  d.pair(1018, "φ/mm", kDiagonalDiameter, ControlKind::Menu);
  d.pair(1019, "根数m", kDiagonalBars, ControlKind::Spin, "0").range(0, kInt);
  d.pair(1020, "倾角α°", kAngle, ControlKind::Real, "0.0").range(0.0, 0.34028e39);
  d.end_frame();
  // The clear span under its label, right of the frame of the diagonals.
  d.add(1021, ControlKind::Label, "梁净跨/mm(输入)", 328, 65, 97, 10);
  d.add(kSpan, ControlKind::Integer, "200", 370, 77, 50, 12).range(0, 90000);

  // The two result lines, the buttons in a band beside them.
  d.frame(1024, "输出结果", 5, 96, 420, 46).rows(11, 14).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(9, 16).cells({{5, 50, 13}, {3, 52, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(1105, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 148, 420, 148);

  d.control(kAngle).format = "(F8.1)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(const LbccVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGLBCC(v.IH, v.ALF, v.LN);
}

// The diagonals, the legs and the sizes, after the last field.
void diagonal_checks(FieldTable<LbccVars>& t) {
  using namespace dlg134;
  using V = LbccVars;
  // Mended: a non-finite value: a diagonal group without bars divides η by 0; outside
  // the method: an angle of 0 (the field's initial text) or of 90 degrees and more is no
  // diagonal; asterisks: the bars and the stirrup legs are echoed in one digit (a blank
  // field reads -999). No stirrup legs, the field's initial value, checks the beam on its
  // diagonals and concrete alone.
  t.check({kDiagonalBars}, [](V& v, int& ierr) { refuse_if(v.LKD < 1 || v.LKD > 9, "斜筋根数m应为 1 ～ 9 ！", ierr); });
  t.check({kLegs}, [](V& v, int& ierr) { refuse_if(v.JZS < 0 || v.JZS > 9, "箍筋肢数n应为 0 ～ 9 ！", ierr); });
  t.check({kAngle}, [](V& v, int& ierr) {
    refuse_if(!(v.ALF > 0.0f && v.ALF < 90.0f), "斜筋倾角α应大于 0 且小于 90° ！", ierr);
  });
  // Mended: sizes and spans of 10 m and more printed asterisks in the four digits of the
  // lines and the book's picture, and an a of 1 m or more in the three digits of a; they
  // are refused.
  t.check({kB, kH, kSpan}, [](V& v, int& ierr) {
    refuse_if(std::max({v.IB, v.IH, v.LN}) > 9999, "输入的尺寸不能大于允许值 9999 mm！", ierr);
  });
  t.check({kA}, [](V& v, int& ierr) { refuse_if(v.IA > 999, "钢筋中心至混凝土近边距离不能大于 999 mm！", ierr); });
}

// The fields in the order they are read back, at their places in the record of the
// input data file; the checks across fields at their places.
FieldTable<LbccVars> make_fields134() {
  using namespace dlg134;
  using V = LbccVars;
  FieldTable<V> t("zoq-0905.TXT");
  // Mended: α is calculated as the input data file keeps it (F5.1): 1e-30° was
  // calculated and saved as 0.0, which the dialog opened again refused.
  t.calculated_as_kept();
  t.integer(kB, &V::IB, I_(7), "IB").at(1, 1).preset(300).at_least(250, "交叉斜筋连梁宽不能< 250mm ！");
  t.integer(kH, &V::IH, I_(7), "IH").at(1, 2).preset(600).at_least(50, "输入的 h 不能小于允许值 50 mm！");
  t.grade(kConcrete, &V::ICS, I_(7), "ICS", concrete_grades()).at(1, 3);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kDiagonalSteel, &V::JSS, I_(7), "JSS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 5);
  t.grade(kStirrupSteel, &V::ISS, I_(7), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 1}).at(1, 4);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kStirrupSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ++ierr;
  });
  t.check({kConcrete, kDiagonalSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ++ierr;
  });
  // Mended: the stirrups opened at 6 mm, below the 10 mm and 8 mm that Table 11.3.6-2
  // asks of grades one and two (by 11.7.11-3), so that the default was not met; they
  // open at 10 mm.
  t.grade(kStirrupDiameter, &V::IDG, I_(7), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 4})
      .at(1, 6);
  t.grade(kDiagonalDiameter, &V::JDS, I_(7), "JDS", Choice<int>{STCOMDIA, GTCOMDIA, kBarDiameterList, 3, 12, 1})
      .at(1, 9);
  t.control(
       kSpacing, &V::JS, I_(7), "JS", [](const V& v) { PUTSPANP(kSpacing, v.JS); },
       [](V& v) { GETPLSPN(kSpacing, v.JS); })
      .at(1, 7)
      .otherwise([](const V&) { PUTSPANP(kSpacing, 100); });
  t.integer(kA, &V::IA, I_(7), "IA").at(1, 0).preset(40);
  t.check({kA}, [](V& v, int& ierr) { check_coupling_a(v.IA, ierr); });
  t.check({kA, kH}, [](V& v, int& ierr) { check_coupling_depth(v.IA, v.IH, ierr); });
  t.integer(kLegs, &V::JZS, I_(7), "JZS").at(1, 8).preset(2);
  t.integer(kDiagonalBars, &V::LKD, I_(7), "LKD").at(1, 10).preset(2);
  t.integer(kSpan, &V::LN, I_(7), "LN").at(1, 11).at_least(250, "输入的 跨度 不能小于允许值 250mm ！");
  t.real(kAngle, &V::ALF, F_(5, 1), "ALF", "(F5.1)").at(1, 12);
  diagonal_checks(t);
  t.note(" 这是ZOQ-LBCC屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<LbccVars>& fields134() {
  static const FieldTable<LbccVars> t = make_fields134();
  return t;
}

}  // namespace

void GPDLBCC(DialogContext& c, LbccVars& v) {
  const bool from_file = fields134().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) preview(v);
    return;
  }
  fields134().read_back(c, v);
  WDialogSelect(134);
  preview(v);
}

// ------------------------------------------------------------------ calculation

// Mended: [V] of a section of 10 m printed asterisks in the result line; every value of
// the lines is written by `widened` (its Fw.d where it fits, whole in a wider field
// otherwise).

namespace {

// The detailing that GB 50010 11.7.11 asks of a coupling beam with crossing diagonal bars
// and that the inputs reach, after the capacity: the stirrups over the whole length as
// those of the end zones of a frame beam (11.7.11-3, "应", Table 11.3.6-2: at least 10 mm
// at grade one and 8 mm at grade two, 100 mm and hb/4 apart at most), not met where they
// miss it, and each diagonal direction of at least 2φ12 (11.7.11-1, "宜"), a reminder.
// The dialog takes grade one or two without saying which: 8 mm is the least of both,
// 10 mm that of grade one. The spacing of 6d or 8d of the longitudinal bars is not
// reached (their diameter is no input). Returns the words of the result line where the
// stirrups are not met.
// Mended: stirrups below these diameters (φ6@100) were credited without a word, where
// the design of an ordinary coupling beam (903) applies them.
std::string cross_diagonal_detailing(const LbccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const std::string verdict =
      stirrup_rules(StirrupGrades::OneOrTwo, v.IDG == 7 ? 6.5f : static_cast<float>(v.IDG), v.JS, static_cast<float>(v.IH));
  if (v.LKD < 2 || v.JDS < 12) {
    report << " 提示：单向对角斜筋" << I(1, v.LKD) << "φ" << I(2, v.JDS) << "少于2φ12(混凝土规范11.7.11条)" << endl;
    book << "提示：单向对角斜筋" << I(1, v.LKD) << "$\\phi$" << I(2, v.JDS) << R"(少于2$\phi$12(混凝土规范11.7.11条)\\[9pt])"
         << endl;
  }
  return verdict;
}

}  // namespace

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
  report << " b=" << I(4, v.IB) << "; h=" << I(4, v.IH) << "; a=" << I(3, v.IA) << "; h0=" << widened(7, 0, fh0)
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
  // The beams of this check are of grade one or two.
  if (!within_diagonal_clause(true, ratio)) {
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
  report << " [V]=0.25βc×Fc×b×h0/0.85=0.25×" << widened(4, 2, betac) << "×" << widened(4, 1, fc) << "×" << I(4, v.IB) << "×"
         << widened(5, 0, fh0) << "/0.85=" << widened(9, 1, limit / 1000.0f) << "kN" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①截面限制条件所允许的剪力\\[9pt])" << endl;
  book << R"(据混凝土规范式(11.7.10-1)\\[9pt])" << endl;
  book << R"($[V]=\frac{0.25\beta_cf_cbh_0}{\gamma_{RE}}=\frac{0.25\times)" << endl;
  book << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << I(4, v.IB) << R"(\times)" << widened(5, 0, fh0)
       << "}{0.85}=" << widened(9, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=0.25βc×Fc×b×h0/γRE=" << widened(7, 1, limit / 1000.0f) << "kN", 2));

  const float as1 = FASGJ(v.IDG);
  const float ad1 = FASGJ(v.JDS);
  const float asv = static_cast<float>(v.JZS) * as1;
  const float asd = static_cast<float>(v.LKD) * ad1;
  report << " ②受剪承载力计算" << endl;
  report << " 箍筋截面积Asv=nAsv1=" << I(2, v.JZS) << "×" << widened(6, 1, as1) << "=" << widened(7, 1, asv) << "mm^2" << endl;
  report << " 单向斜筋截面积Asd=nAsd1=" << I(2, v.LKD) << "×" << widened(6, 1, ad1) << "=" << widened(7, 1, asd) << "mm^2" << endl;
  book << R"(②受剪承载力计算\\[9pt])" << endl;
  book << "箍筋截面积$A_{sv}=nA_{sv1}=" << I(2, v.JZS) << R"(\times)" << widened(6, 1, as1) << "=" << widened(7, 1, asv)
       << R"(mm^2$\\[9pt])" << endl;
  book << "单向斜筋截面积$A_{sd}=nA_{sd1}=" << I(2, v.LKD) << R"(\times)" << widened(6, 1, ad1) << "=" << widened(7, 1, asd)
       << R"(mm^2$\\[9pt])" << endl;

  const float s = static_cast<float>(v.JS);
  float eta = fyv * asv * fh0 / (s * fyd * asd);
  report << " η=fyv×Asv×h0/(s×fyd×Asd)=" << widened(4, 0, fyv) << "×" << widened(7, 1, asv) << "×" << I(4, h0) << "/(" << I(3, v.JS)
         << "×" << widened(4, 0, fyd) << "×" << widened(7, 1, asd) << ")=" << widened(6, 2, eta) << endl;
  book << R"($\eta=\frac{f_{yv}A_{sv}h_0}{sf_{yd}A_{sd}}=\frac{)" << widened(4, 0, fyv) << R"(\times)" << widened(7, 1, asv)
       << R"(\times)" << I(4, h0) << "}{" << I(3, v.JS) << R"(\times)" << widened(4, 0, fyd) << R"(\times)" << widened(7, 1, asd)
       << "}=" << widened(6, 2, eta) << R"($\\[9pt])" << endl;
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
  report << " V=[0.4×Ft×b×h0+(2sinα+0.6η)×Fyd×Asd]/0.85=" << widened(9, 1, cap / 1000.0f) << "kN" << endl;
  book << R"($V=\frac{0.4f_tbh_0+(2sin\alpha+0.6\eta)f_{yd}A_{sd}})" << R"({\gamma_{RE}}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{0.4\times)" << widened(4, 2, ft) << R"(\times)" << I(4, v.IB) << R"(\times)" << I(4, h0)
       << "+(2sin" << widened(5, 1, v.ALF) << R"(^\circ+0.6\times)" << widened(7, 2, eta) << R"()\times)" << widened(4, 0, fyd)
       << R"(\times)" << widened(7, 1, asd) << "}{0.85}=" << widened(9, 1, cap / 1000.0f) << R"(kN$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=0.25βc×Fc×b×h0/γRE=" << widened(7, 1, limit / 1000.0f) << "kN;V="
                                                 << widened(7, 1, cap / 1000.0f) << "kN",
                                          2));
  const std::string text = lesser_capacity(limit, cap, 7);
  add_verdict(dlg::kResult2, text, cross_diagonal_detailing(v));
  side_bar_lines(true, ratio, b, fh0);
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
  item.fill = fill_hook<LbccVars>(905, GPDLBCC);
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
  q.read = read_hook<LbccVars>(905, GPDLBCC);
  q.calc = [](Shell& s) { ZOQLBCC(s.calc_vars<LbccVars>()); };
  q.report_field = dlg134::kReport;
  r.add(m);
}

}  // namespace zoq
