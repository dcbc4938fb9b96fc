// Module 904, the shear check of an ordinary coupling beam: dialog 133, its dialog
// routine, the calculation ZOQLBC and the registry row.
#include "walls/coupling_check.h"

#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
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
#include "walls/coupling_steps.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left, the sizes and the strengths to its right, the results under
// them; the brief report fills the pane below the closed height of 120.
DialogResource dialog133() {
  using namespace dlg133;
  // Mended: the dialog is wider by 170 units, its result lines with it, so that the second
  // holds the verdicts of the stirrups after the capacity (some 600 pixels).
  DialogBuilder d(133, "ZOQ-904普通连梁受剪承载力复核", 600, 300, 1105);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 100, 110);

  d.frame(1001, "截面, 净跨尺寸/mm(输入)", 110, 3, 120).cells({{0, 50}, {3, 56}});
  d.pair(1002, "b", kB, ControlKind::Integer, "50").range(0, 900000);
  d.pair(1004, "h", kH, ControlKind::Integer, "50").range(0, 900000);
  d.pair(1005, "a", kA, ControlKind::Spin, "40").range(0, 2147483647.0);
  d.pair(1006, "连梁净跨度", kSpan, ControlKind::Integer, "0").range(0, 900000);
  d.end_frame();

  // Two columns, each read top to bottom, and the check box under the first.
  d.frame(1009, "强度/MPa(输入)", 234, 3, 361, 72).cells({{0, 40}, {1, 44}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu).pair(1011, "箍筋", kSteel, ControlKind::Menu);
  d.beside().cells({{5, 48}, {1, 42}});
  d.pair(1012, "箍筋直径/mm", kDiameter, ControlKind::Menu);
  // Mended: the count of legs goes into an I1 echo of the files; it keeps to 9. No legs,
  // the field's initial value, is in its range: a value of the file beyond the range is
  // refused, and the press saves 0.
  d.pair(1013, "箍筋肢数n", kLegs, ControlKind::Spin, "0").range(0, 9);
  d.pair(1014, "箍筋间距/mm", kSpacing, ControlKind::Menu);
  // Under the first column, but after the second in the order: placed as it stands.
  d.add(kSeismic, ControlKind::CheckBox, "抗震设计", 239, 57, 80, 12);
  d.end_frame();

  // The two result lines, the buttons in a band beside them. The lines take the room of
  // the longest, the capacity of the largest section with the verdicts of its stirrups.
  d.frame(1024, "输出结果", 110, 77, 485, 40).rows(11, 13).cells({{0, 356, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(9, 14).cells({{5, 56, 13}, {4, 56, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(1105, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 124, 590, 172);
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview_check(int b, int h) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(1, 4, b, h, 0);
}

// GB 50010 9.2.9: a beam deeper than 800 mm needs stirrups of 8 mm or more (7 is the
// code of the 6.5 mm bar). A reminder only: the check goes on with the stirrups given.
void remind_stirrup_diameter(int h, int d) {
  if (h > 800 && d < 8) message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
}

// The legs, the stirrup rule and the span, after the last field.
void legs_and_span_checks(FieldTable<LbcVars>& t) {
  using namespace dlg133;
  using V = LbcVars;
  // Mended: asterisks: the count is echoed in one digit (i1), so ten legs and more are
  // refused, as is a count below 0 (a blank field reads -999). No legs is the field's own
  // initial value and checks the beam on its concrete alone.
  t.check({kLegs}, [](V& v, int& ierr) { refuse_if(v.JZS < 0 || v.JZS > 9, "箍筋肢数n应为 0 ～ 9 ！", ierr); });
  // Mended: the rule for beams deeper than 800 mm was recalled only when a file was
  // loaded; typed values are reminded of it too. A check module reminds and still
  // checks the beam with the stirrups it has, so the count is not raised.
  t.informs([](const V& v) { remind_stirrup_diameter(v.IH, v.IDG); });
  // Mended: a blank span (-999) gave a negative ratio ln/h, and spans beyond the six
  // digits of the book's line printed asterisks; a is written in three digits.
  t.check({kSpan}, [](V& v, int& ierr) {
    if (v.LKD < 50) {
      refuse_if(true, "输入的 跨度 不能小于允许值 50 mm！", ierr);
    } else {
      refuse_if(v.LKD > 99999, "输入的 跨度 不能大于允许值 99999 mm！", ierr);
    }
  });
  t.check({kA}, [](V& v, int& ierr) { refuse_if(v.IA > 999, "钢筋中心至混凝土近边距离不能大于 999 mm！", ierr); });
}

// The fields in the order they are read back, at their places in the record of the
// input data file; the checks across fields at their places.
FieldTable<LbcVars> make_fields133() {
  using namespace dlg133;
  using V = LbcVars;
  FieldTable<V> t("zoq-0904.TXT");
  // Mended: sizes of 10 m and more printed asterisks in the four digits of the lines and
  // the book's picture; they are refused.
  t.integer(kB, &V::IB, I_(7), "IB").at(1, 0).preset(300);
  t.check({kB}, [](V& v, int& ierr) {
    if (!size_accepted("b", v.IB, 9999)) ++ierr;
  });
  t.integer(kH, &V::IH, I_(7), "IH").at(1, 1).preset(600);
  t.check({kH}, [](V& v, int& ierr) {
    if (!size_accepted("h", v.IH, 9999)) ++ierr;
  });
  t.grade(kConcrete, &V::ICS, I_(7), "ICS", concrete_grades()).at(1, 2);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kSteel, &V::ISS, I_(7), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 3);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ++ierr;
  });
  t.grade(kDiameter, &V::IDG, I_(7), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1}).at(1, 5);
  t.control(
       kSpacing, &V::JS, I_(7), "JS", [](const V& v) { PUTSPANP(kSpacing, v.JS); },
       [](V& v) { GETPLSPN(kSpacing, v.JS); })
      .at(1, 6)
      .otherwise([](const V&) { PUTSPANP(kSpacing, 100); });
  t.control(
       kSeismic, &V::KDZ, I_(7), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
      .at(1, 8)
      .otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
  t.integer(kA, &V::IA, I_(7), "IA").at(1, 4).preset(40);
  t.check({kA}, [](V& v, int& ierr) { check_coupling_a(v.IA, ierr); });
  t.check({kA, kH}, [](V& v, int& ierr) { check_coupling_depth(v.IA, v.IH, ierr); });
  t.integer(kSpan, &V::LKD, I_(7), "LKD").at(1, 9).preset(1000);
  t.integer(kLegs, &V::JZS, I_(7), "JZS").at(1, 7).preset(2);
  legs_and_span_checks(t);
  t.note(" 这是ZOQ-LBC屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<LbcVars>& fields133() {
  static const FieldTable<LbcVars> t = make_fields133();
  return t;
}

}  // namespace

void GPDLGLBC(DialogContext& c, LbcVars& v) {
  const bool from_file = fields133().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview_check(v.IB, v.IH);
      remind_stirrup_diameter(v.IH, v.IDG);
    }
    return;
  }
  fields133().read_back(c, v);
  WDialogSelect(133);
  preview_check(v.IB, v.IH);
}

// ------------------------------------------------------------------ calculation

namespace {

// GB 50010 9.2.9-3: stirrups counted in a capacity above 0.7 ft b h0 hold ρsv = Asv/(b s)
// ≥ 0.24 ft/fyv. Stirrups below it are said to fail in the files and both result lines,
// as the shear check of a beam says it, and the check stops; a beam without stirrups is
// not held to the ratio. True where it stops.
// Mended: the capacity counted stirrups of any ratio without seismic design (φ6@150 in
// 399 mm: ρsv 0.0945 % for 0.113 %).
bool stopped_below_least_ratio(const LbcVars& v, float asv, float ft, float fyv) {
  const float rho = asv / (static_cast<float>(v.IB) * static_cast<float>(v.JS)) * 100.0f;
  const float rho_min = 24.0f * ft / fyv;
  if (v.JZS <= 0 || rho >= rho_min) return false;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 配箍率ρsv=" << F(7, 3, rho) << "%；规定的最小配箍率ρsv,min=0.24Ft/Fyv=" << F(7, 3, rho_min) << "%" << endl;
  report << " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！" << endl;
  book << R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)" << F(7, 1, asv) << "}{" << I(4, v.IB) << R"(\times)" << I(3, v.JS)
       << "}=" << F(7, 3, rho) << R"(\%$,\ 据混凝土规范9.2.9条,\ 规定的最小配箍率$\rho_{sv,min}=0.24f_t/f_{yv}=0.24\times)"
       << F(4, 2, ft) << "/" << F(4, 0, fyv) << "=" << F(7, 3, rho_min) << R"(\%$\\[9pt])" << endl;
  book << R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, fixed("配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", 95));
  WDialogPutString(dlg::kResult2, fixed("配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", 95));
  finish_files();
  return true;
}

}  // namespace

void ZOQLBC(const LbcVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = static_cast<float>(v.ICS);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float betac = betac_of(fcu);
  const int h0 = v.IH - v.IA;
  const float b = static_cast<float>(v.IB);
  const float fh0 = static_cast<float>(h0);
  const bool seismic = v.KDZ == 1;
  report << " b=" << I(4, v.IB) << "; h=" << I(4, v.IH) << "; a=" << I(3, v.IA) << "; h0=" << F(7, 0, fh0)
         << "; Ln=" << I(7, v.LKD) << " mm" << endl;

  TEXHEADR(904, "zoq0904.pdf", "剪力墙连梁的复核");
  TEXFIG0101(8, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ a=a"=)" << I(3, v.IA) << R"(mm$,\ 连梁净跨$l_n=)"
       << I(7, v.LKD) << R"(mm$\\[9pt])" << endl;
  concrete_and_stirrup_lines(v.ICS, v.ISS, v.IDG, v.JZS, v.JS);

  const float ratio = static_cast<float>(v.LKD) / static_cast<float>(v.IH);
  report << (seismic ? " 抗震设计; Ln/H=" : " 非抗震设计; Ln/H=") << widened(4, 2, ratio) << endl;
  book << (seismic ? R"(,\ 抗震设计\\[9pt])" : R"(,\ 非抗震设计\\[9pt])") << endl;
  // Stirrups above grade 400 count with 360 N/mm².
  const float fyv = std::min(GETFY(v.ISS), 360.0f);

  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①截面限制条件所允许的剪力\\[9pt])" << endl;
  book << R"(据高规式(7.2.22)\\[9pt])" << endl;
  report << " ①截面限制条件所允许的剪力" << endl;
  book << "跨高比$l_n/h=" << I(6, v.LKD) << "/" << I(4, v.IH) << "=" << widened(5, 2, ratio) << R"($\\[9pt])" << endl;
  // Mended: ln/h of 5 itself gave no hint; JGJ 3-2010 7.1.3 designs coupling beams of a
  // span-to-depth ratio not below 5 ("不小于5") as frame beams.
  if (ratio >= 5.0f) {
    book << (ratio > 5.0f ? R"(提示！跨高比$l_n/h>5$)" : R"(提示！跨高比$l_n/h=5$)") << R"(,\ 建议退出，然后按框架梁计算。\\[9pt])"
         << endl;
  }

  float limit = 0.0f;
  float k = 0.25f;
  std::string kt = "0.25";
  if (!seismic) {
    // Mended: the limit was a flat 0.25 βc fc b h0, so that a deep, narrow beam passed
    // the check with up to a quarter more shear than its design (903) allows; GB 50010
    // 6.3.1 lowers the coefficient for hw/b above 4, as the design takes it.
    const SectionCoefficient c = non_seismic_section_coefficient(fh0, v.IB);
    k = c.k;
    kt = c.text;
    limit = k * betac * fc * b * fh0;
    report << " [V]=scale×βc×Fc×b×h0=" << kt << "×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×" << I(4, v.IB)
           << "×" << F(5, 0, fh0) << "=" << F(9, 1, limit / 1000.0f) << "kN" << endl;
    book << "$[V]=" << kt << R"(\beta_cf_cbh_0=)" << kt << R"(\times)" << endl;
    book << F(4, 2, betac) << R"(\times)" << F(4, 1, fc) << R"(\times)" << I(4, v.IB) << R"(\times)" << F(5, 0, fh0)
         << "=" << F(9, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=" << kt << "βc×Fc×b×h0=" << F(9, 2, limit / 1000.0f) << "kN", 2));
  } else {
    const SeismicCouplingLimit l = seismic_coupling_limit(ratio);
    k = l.k;
    kt = l.text;
    limit = k * betac * fc * b * fh0 / 0.85f;
    report << " [V]=a×βc×Fc×b×h0/0.85=" << F(4, 2, k) << "×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×"
           << I(4, v.IB) << "×" << F(5, 0, fh0) << "/0.85=" << F(9, 1, limit / 1000.0f) << "kN" << endl;
    book << R"($[V]=\frac{)" << kt << R"(\beta_cf_cbh_0}{\gamma_{RE}}=\frac{)" << kt << R"(\times)" << endl;
    book << F(4, 2, betac) << R"(\times)" << F(4, 1, fc) << R"(\times)" << I(4, v.IB) << R"(\times)" << F(5, 0, fh0)
         << "}{0.85}=" << F(9, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=" << kt << "βc×Fc×b×h0/γRE=" << F(9, 1, limit / 1000.0f)
                                                   << "kN",
                                            2));
  }

  book << R"(②受剪承载力计算\\[9pt])" << endl;
  report << " ②受剪承载力计算" << endl;
  const float as1 = FASGJ(v.IDG);
  const float asv = static_cast<float>(v.JZS) * as1;
  report << " 箍筋截面积Asv=nAsv1=" << I(2, v.JZS) << "×" << F(6, 1, as1) << "=" << F(7, 1, asv) << "mm^2" << endl;
  book << "箍筋截面积$A_{sv}=nA_{sv1}=" << I(2, v.JZS) << R"(\times)" << F(6, 1, as1) << "=" << F(7, 1, asv)
       << R"(mm^2$\\[9pt])" << endl;
  const float s = static_cast<float>(v.JS);
  if (!seismic && stopped_below_least_ratio(v, asv, ft, fyv)) return;
  const float bars = fyv * asv * fh0 / s;
  float cap = 0.0f;
  if (!seismic) {
    cap = 0.7f * ft * b * fh0 + bars;
    report << " V=0.7×Ft×b×h0+Fyv×Asv×h0/S=" << F(9, 1, cap / 1000.0f) << "kN" << endl;
    book << R"($V=0.7f_tbh_0+f_{yv}A_{sv}h_0/s$\\[9pt])" << endl;
    book << R"(\indent$=0.7\times)";
  } else if (ratio > 2.5f) {
    cap = (0.42f * ft * b * fh0 + bars) / 0.85f;
    report << " V=(0.42×Ft×b×h0+Fyv×Asv×h0/s)/0.85=" << F(9, 1, cap / 1000.0f) << "kN" << endl;
    book << R"($V=\frac{0.42f_tbh_0+f_{yv}A_{sv}h_0/s}{\gamma_{RE}}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{0.42\times)";
  } else {
    cap = (0.38f * ft * b * fh0 + 0.9f * bars) / 0.85f;
    report << " V=(0.38×Ft×b×h0+0.9×Fyv×Asv×h0/s)/0.85=" << F(9, 1, cap / 1000.0f) << "kN" << endl;
    book << R"($V=\frac{0.38f_tbh_0+0.9f_{yv}A_{sv}h_0/s}{\gamma_{RE}}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{0.38\times)";
  }
  book << F(4, 2, ft) << R"(\times)" << I(4, v.IB) << R"(\times)" << I(4, h0) << (seismic && ratio <= 2.5f ? R"(+0.9\times)" : "+")
       << F(4, 0, fyv) << R"(\times)" << F(7, 1, asv) << R"(\times)" << I(4, h0) << "/" << I(3, v.JS)
       << (seismic ? "}{0.85}=" : "=") << F(9, 1, cap / 1000.0f) << R"(kN$\\[9pt])" << endl;
  if (seismic) {
    WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=" << F(4, 2, k) << "βc×Fc×b×h0/γRE=" << F(8, 1, limit / 1000.0f)
                                                   << "kN; V=" << F(8, 1, cap / 1000.0f) << "kN",
                                            2));
  } else {
    WDialogPutString(dlg::kResult, squeezed(Line() << "[V]=" << kt << "βc×Fc×b×h0=" << F(9, 1, limit / 1000.0f)
                                                   << "kN; V=" << F(9, 1, cap / 1000.0f) << "kN",
                                            2));
  }
  const std::string text = lesser_capacity(limit, cap, 9);
  // Mended: stirrups below the diameters and above the spacings that the design (903)
  // applies were credited without a word; they are named (GB 50010 11.7.11-3, 9.4.7).
  add_verdict(dlg::kResult2, text,
              stirrup_rules(seismic ? StirrupGrades::OneToFour : StirrupGrades::NonSeismic,
                            v.IDG == 7 ? 6.5f : static_cast<float>(v.IDG), v.JS, static_cast<float>(v.IH)));
  side_bar_lines(seismic, ratio, b, fh0);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_coupling_beam_check(Registry& r) {
  r.add_dialog(dialog133());

  ModuleRow m;
  m.code = 904;
  m.report = "剪力墙连梁的复核.OUT";
  m.pane_open = 300;
  m.pane_closed = 120;
  InputItem& item = m.item;
  item.dialog = 133;
  item.height = 120;
  item.lock = 9;
  item.fill = fill_hook<LbcVars>(904, GPDLGLBC);
  m.preview.pane_height = 120;
  m.preview.draw = [](Shell& s) {
    LbcVars& v = s.fill_vars<LbcVars>();
    WDialogGetInteger(dlg133::kB, v.IB);
    WDialogGetInteger(dlg133::kH, v.IH);
    BPUTFIG1(1, 4, v.IB, v.IH, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg133::kCalculate;
  q.order = "O S R E C P";
  q.read = read_hook<LbcVars>(904, GPDLGLBC);
  q.calc = [](Shell& s) { ZOQLBC(s.calc_vars<LbcVars>()); };
  q.report_field = dlg133::kReport;
  r.add(m);
}

}  // namespace zoq
