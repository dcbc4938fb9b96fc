// Module 1505, the prestressing steel of a post-tensioned beam: dialog 152 with its
// dialog routine GPDPC5, the calculation ZOQ1505P in its numbered steps and the
// registry row.
#include "prestressed/posttensioned_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/materials.h"
#include "modules/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_input.h"
#include "prestressed/prestress_lists.h"
#include "prestressed/pretensioned.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ resource

// The section on the left; the sizes, the materials and the other inputs in three
// columns, the result under the materials; the brief report below the closed height of
// 135.
DialogResource dialog152() {
  constexpr double kInt = 2147483647.0;
  constexpr double kReal = 0.34028e39;
  DialogBuilder d(152, "ZOQ-1505后张法预应力混凝土梁预应力钢筋计算", 600, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 125, 125);

  d.column(135, 3, 130).labels(80).group(1301, "截面尺寸/mm(输入)");
  d.field(1201, "b", dlg152::kB, ControlKind::Integer, 0, kInt);
  d.field(1202, "h", dlg152::kH, ControlKind::Integer, 0, kInt);
  d.field(1203, "b'f", dlg152::kBfa, ControlKind::Integer, 0, kInt);
  d.field(1204, "h'f", dlg152::kHfa, ControlKind::Integer, 0, kInt);
  d.field(1205, "bf", dlg152::kBf, ControlKind::Integer, 0, kInt);
  d.field(1206, "hf", dlg152::kHf, ControlKind::Integer, 0, kInt);
  d.field(1207, "ap", dlg152::kAp, ControlKind::Spin, 0, kInt);
  d.field(1208, "跨中Ap距截面重心ep/mm", dlg152::kEp, ControlKind::Integer, 0, kInt);
  d.end_group();

  d.column(270, 3, 105).labels(42).group(1302, "强度,弹模/MPa(输入)");
  d.field(1209, "混凝土", dlg152::kConcrete, ControlKind::Menu);
  d.field(1210, "预应力筋", dlg152::kTendon, ControlKind::Menu);
  d.field(1211, "预应力筋Ep", dlg152::kModulus, ControlKind::Menu);
  d.field(1212, "裂缝控制等级", dlg152::kCrack, ControlKind::Menu);
  d.end_group();

  d.column(380, 3, 215).group(1303, "其他参数(输入)");
  d.field(1213, "计算跨度lo/m", dlg152::kL0, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1214, "筋张拉投影长度l/m", dlg152::kL, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1215, "预应力筋张拉系数 ψ", dlg152::kPsi, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1216, "荷载(kN/m) gk", dlg152::kGk, ControlKind::Real, 0, kReal, "(F8.2)");
  d.field(1217, "qk", dlg152::kQk, ControlKind::Real, 0, kReal, "(F8.2)");
  d.end_group();

  d.frame(1304, "输出结果", 270, 86, 325, 44).rows(12, 15).cells({{0, 315}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70, 13}, {10, 70, 13}, {10, 70, 13}});
  d.cell(dlg152::kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg152::kReport, ControlKind::Report, "等待计算", 5, 138, 590, 158);

  for (int id : {dlg152::kB, dlg152::kBfa, dlg152::kBf, dlg152::kH, dlg152::kHfa, dlg152::kHf, dlg152::kEp}) {
    d.control(id).text = "1000";
  }
  d.control(dlg152::kAp).text = "10";
  for (int id : {dlg152::kL0, dlg152::kL, dlg152::kPsi, dlg152::kGk, dlg152::kQk}) d.control(id).text = "0.00";
  return d.build();
}

void STCOMCRK(int grade, int field, std::string_view list) {
  WDialogPutMenu(field, list, 4, 3, grade == 2 || grade == 3 ? grade : 1);
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The crack-control grade of the list: 1, 2 or 3 (1 for nothing selected).
void GTCOMCRK(int field, std::string_view /*list*/, int& grade) {
  int position = 0;
  WDialogGetMenu(field, position);
  grade = position == 2 || position == 3 ? position : 1;
}

// The height y of the centroid of the gross section above its bottom face, mm, as the
// crack control of step 5 works it.
float gross_centroid(const Pc5Vars& v) {
  const float h = real(v.IH), b = real(v.IB), bfa = real(v.IBB), hfa = real(v.IHFA), bf = real(v.IBF),
              hf = real(v.IHF);
  const float fhb = real(v.IH - v.IHFA - v.IHF);
  const float Ac = bfa * hfa + b * fhb + bf * hf;
  const float top = bfa * hfa * (h - hfa / 2.0f);
  const float web = b * fhb * (hf + fhb / 2.0f);
  const float bottom = bf * hf * hf / 2.0f;
  return (top + web + bottom) / Ac;
}

// ep of the tendons at mid-span against the section and ap, once the sizes, ap and ep
// have passed their own checks: the tendons lie inside the section (ep below y) and at
// the level ap gives them (ep = y − ap, to the whole millimetre that ep is kept in).
//
// Mended: ep was held below h alone, and ap and ep are two inputs for one point, the
// centroid of the tendons at mid-span: ap sets h0 of the strength, ep the precompression
// of the crack control and of Mcr. The defaults (h 800, ap 80, ep 625) put the tendons
// 225 mm below the bottom face and stopped on Mu < Mcr; an ep between y − ap and y
// overstated Mcr and understated the crack-control area (ep 399: Ap,k 52 for 61 at ep
// 320, −15 %), one below y − ap understated Mcr for a capacity taken at h − ap.
void tendons_at_ap(Pc5Vars& v, int& ierr) {
  const bool sizes = v.IB >= 50 && v.IH >= 50 && v.IB <= 9999 && v.IH <= 9999 && v.IBB >= 0 && v.IHFA >= 0 &&
                     v.IBF >= 0 && v.IHF >= 0 && v.IBB <= 9999 && v.IBF <= 9999 &&
                     static_cast<long long>(v.IHFA) + v.IHF <= v.IH && (v.IBB == 0) == (v.IHFA == 0) &&
                     (v.IBF == 0) == (v.IHF == 0);
  const bool inside = v.IAP >= 0 && v.IAP < v.IH && v.IEP >= 0 && v.IEP < v.IH;
  if (!sizes || !inside) return;
  const float y = gross_centroid(v);
  if (!(y > 0.0f)) return;
  // Mended: a section whose centroid lies more than a millimetre below ap (an inverted T
  // 120 × 300 on a bottom flange 1500 × 120, ap 80: y 76.1) refused every ep the field
  // takes and asked "ep应等于y-ap=-3.9mm", which no ep ≥ 0 can be: the tendons at ap lie
  // above the centroid, so that their prestress cannot stand below it as the design of
  // the bending (ep ≥ 0) takes it; the section or ap is what is wrong, and is named.
  if (y - real(v.IAP) <= -1.0f) {
    refuse_input(ierr, Line() << "截面重心至底边距离y=" << widened(1, 1, y) << "mm小于ap=" << widened(1, v.IAP)
                              << "mm，预应力筋在截面重心以上，不能产生向下的偏心距ep，请修改截面或ap！");
    return;
  }
  if (real(v.IEP) >= y) {
    refuse_input(ierr, Line() << "ep≥y=" << widened(1, 1, y) << "mm，跨中预应力筋在截面以外！");
  } else if (std::fabs(real(v.IEP) - (y - real(v.IAP))) >= 1.0f) {
    refuse_input(ierr, Line() << "ep应等于y-ap=" << widened(1, 1, y) << "-" << widened(1, v.IAP) << "="
                              << widened(1, 1, y - real(v.IAP)) << "mm，与ap所定的预应力筋位置一致！");
  }
}

// The fields in the order they are read back (the input data file keeps them in the
// order of the record); the checks across fields at their places.
const FieldTable<Pc5Vars>& fields152() {
  using namespace dlg152;
  using V = Pc5Vars;
  static const FieldTable<V> t = [] {
    FieldTable<V> f("zoq-1505.TXT");
    f.integer(kAp, &V::IAP, I_(6), "IAP").at(1, 6).preset(80)
        .integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(200).at_least(50, "输入的 b 不能小于允许值 50 mm！")
        .integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(800).at_least(50, "输入的 h 不能小于允许值 50 mm！")
        .integer(kBfa, &V::IBB, I_(6), "IBB").at(1, 4).preset(0)
        .integer(kBf, &V::IBF, I_(6), "IBF").at(1, 2).preset(0)
        .grade(kConcrete, &V::ICS, I_(6), "ICS", Choice<int>{STCOMBPC, GTCOMBPC, kPrestressConcreteList})
        .at(1, 8).preset(30)
        .grade(kCrack, &V::KZY, I_(6), "KZY", Choice<int>{STCOMCRK, GTCOMCRK, kCrackGradeList})
        .at(1, 10).preset(2)
        .at_least(2, "裂缝控制等级暂时不能更改！").at_most(2, "裂缝控制等级暂时不能更改！")
        .grade(kTendon, &V::JSS, I_(6), "JSS", Choice<int>{STCOMPCJ, GTCOMPCJ, kPrestressSteelList})
        .at(1, 9).preset(1470)
        .grade(kModulus, &V::EP, F_(9, 0), "EP", Choice<float>{STCOMBEP, GTCOMBEP, kTendonModulusList})
        .at(2, 0).preset(190000.0)
        .integer(kHfa, &V::IHFA, I_(6), "IHFA").at(1, 5).preset(0)
        .integer(kHf, &V::IHF, I_(6), "IHF").at(1, 3).preset(0);
    f.check({kBfa, kHfa}, [](V& v, int& ierr) {
      if ((v.IBB == 0 && v.IHFA > 0) || (v.IBB > 0 && v.IHFA == 0)) {
        refuse_input(ierr, "b'f与h'f应同为0或同＞0！");
        WDialogPutString(dlg::kResult, "等待计算。。。");
      }
    });
    f.check({kBf, kHf}, [](V& v, int& ierr) {
      if ((v.IBF == 0 && v.IHF > 0) || (v.IBF > 0 && v.IHF == 0)) {
        refuse_input(ierr, "bf与hf应同为0或同＞0！");
        WDialogPutString(dlg::kResult, "等待计算。。。");
      }
    });
    f.integer(kEp, &V::IEP, I_(6), "IEP").at(1, 7).preset(320)
        // Mended: the reals are calculated as the input data file keeps them, ψ as
        // the dialog shows it again (two places): a ψ of 0.705, kept as 0.705 and
        // shown as 0.70 or 0.71, was calculated otherwise after reopening; a load that
        // is not 0 but that the file keeps as 0.00 is refused.
        .real(kPsi, &V::PSI, F_(7, 3), "PSI", "(F4.2)").at(2, 1).preset(0.7).reads_own(read_as_shown(kPsi, &V::PSI, 2))
        .real(kL0, &V::XL, F_(10, 2), "XL", "(F7.2)").at(2, 2).preset(5.0)
        .real(kL, &V::XLENG, F_(10, 2), "XLENG", "(F7.2)").at(2, 3).preset(5.0)
        .real(kGk, &V::GK, F_(10, 2), "GK", "(F8.2)").at(2, 4)
        .check({kGk}, unkept_refused<V>(kGk, 2, "gk"))
        .real(kQk, &V::QK, F_(10, 2), "QK", "(F8.2)").at(2, 5).preset(20.5)
        .check({kQk}, unkept_refused<V>(kQk, 2, "qk"));
    f.check({kL, kL0}, [](V& v, int& ierr) {
      if (v.XLENG < v.XL) refuse_input(ierr, "钢筋张拉长度不能小于构件的长度！");
    });
    // Mended: sizes that the lines cannot hold, a blank (-999) flange, flanges as high
    // as the section (no web), ap at or beyond h (no lever arm: αs divided by h0² = 0),
    // a blank ep, ψ ≤ 0 (σpe = 0 divides Ap,k) and values too wide for the input data
    // file went into the calculation.
    flanged_section_checks(f, {kB, kH, kBfa, kHfa, kBf, kHf});
    distance_checks(f, kAp, kH, &V::IAP, "ap");
    distance_checks(f, kEp, kH, &V::IEP, "ep");
    f.check({kEp, kAp, kB, kH, kBfa, kHfa, kBf, kHf}, tendons_at_ap);
    f.check({kPsi}, [](V& v, int& ierr) { real_input(ierr, v.PSI, "ψ", true, 7, 3); });
    // Mended: l0, l, gk and qk stop where the dialog can show them again (F7.2, F8.2):
    // an l of 99999 m was kept in the file but came back as asterisks.
    f.check({kL0}, [](V& v, int& ierr) { real_input(ierr, v.XL, "l0", true, 7, 2); });
    f.check({kL}, [](V& v, int& ierr) { real_input(ierr, v.XLENG, "l", true, 7, 2); });
    f.check({kGk}, [](V& v, int& ierr) { real_input(ierr, v.GK, "gk", false, 8, 2); });
    f.check({kQk}, [](V& v, int& ierr) { real_input(ierr, v.QK, "qk", false, 8, 2); });
    f.calculated_as_kept().note(" 这是ZOQ-PC3屏幕交互输入形成的输入数据文件");
    return f;
  }();
  return t;
}

}  // namespace

void GPDPC5(DialogContext& c, Pc5Vars& v) {
  const bool from_file = fields152().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_flanged_section(v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
    return;
  }
  fields152().read_back(c, v);
  WDialogSelect(152);
  draw_flanged_section(v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
}

// ------------------------------------------------------------------ calculation

namespace {

// What the steps hand on (N/mm², mm, kN/m, kN·m).
struct Design {
  float fcu = 0, fc = 0, ftk = 0, alpha1 = 0, beta1 = 0, fpy = 0, fptk = 0;
  int h0 = 0;
  float alpha_smax = 0, ecu = 0, xib = 0;
  float q = 0, M = 0, Mk = 0;
  float Ap = 0;
  // The gross section, the effective prestress 0.75σcon and the steel for crack control
  // (mm², mm³, N/mm²), and γ of GB 50010 7.2.4.
  float Ac = 0, W = 0, sigma_pe = 0, Apk = 0, gamma = 0;
  std::string text;  // the result for field 1025
};

// Step 1 and 2: the materials, the first brief lines, the book header with the section
// and the echo of the inputs.
void entry(const Pc5Vars& v, Design& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  s.fcu = real(v.ICS);
  const Materials m = Materials::compressive(v.ICS);
  s.fc = m.fc;
  s.ftk = GETFTK(s.fcu);
  s.alpha1 = m.alpha1;
  s.beta1 = m.beta1;
  s.fpy = GETFPY(v.JSS);
  s.fptk = fptk_of(v.JSS);
  s.h0 = v.IH - v.IAP;
  s.alpha_smax = ALFSMAX(s.fcu, 300);
  // Mended (GB 50010 6.2.6): εcu = 0.0033 − (fcu − 50)·10⁻⁵ above C50, as the balanced
  // depths of the pretensioned beam and of the existing beam take it; 0.0033 was taken at
  // every grade, a ξb too large above C50 (C80, strand 1860: 0.227 for 0.243).
  s.ecu = s.fcu > 50.0f ? 0.0033f - (s.fcu - 50.0f) * 1.0e-5f : 0.0033f;
  s.xib = s.beta1 * s.ecu / (s.ecu + s.fpy / v.EP);
  s.q = 1.3f * v.GK + 1.5f * v.QK;
  s.M = s.q * v.XL * v.XL / 8.0f;
  s.Mk = (v.GK + v.QK) * v.XL * v.XL / 8.0f;

  report << " b=" << I(4, v.IB) << ";h=" << I(4, v.IH) << "mm,荷载gk=" << R(8, 1, v.GK) << ",qk=" << R(8, 1, v.QK)
         << "kN/m" << endl;
  report << " C" << I(2, v.ICS) << ";Fpy=" << R(5, 0, s.fpy) << "MPa;ψ=" << R(4, 2, v.PSI) << endl;
  TEXHEADR(1505, "zoq1505.pdf", "后张法PC梁板纵筋计算（根据承载力或抗裂要求）");
  TEXFIGI(4, v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "截面尺寸$b=" << I(5, v.IB) << R"(,\ h=)" << I(5, v.IH) << R"(,\ b^’_f=)" << I(5, v.IBB) << R"(,\ h^’_f=)"
       << I(5, v.IHFA) << R"(,\ b_f=)" << I(5, v.IBF) << R"(,\ h_f=)" << I(5, v.IHF) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 预应力筋到截面近边的距离$a_p=)" << I(3, v.IAP) << R"(mm$\\[9pt])" << endl;
  book << "跨中预应力筋到截面重心的偏心距$e_p=" << I(5, v.IEP) << R"(mm$\\[9pt])" << endl;
  book << "预应力钢绞线$f_{pyk}=" << I(4, static_cast<long long>(s.fptk)) << R"(MPa$,\ 张拉控制应力比$\psi=)"
       << R(4, 2, v.PSI) << R"($,\ 弹性模量$E_p=)" << R(9, 0, v.EP) << R"(MPa$\\[9pt])" << endl;
  book << "受弯构件计算长度$l_0=" << R(7, 2, v.XL) << R"(m$,\ 筋的张拉投影长度$l=)" << R(8, 2, v.XLENG)
       << R"(m$\\[9pt])" << endl;
  book << "均布荷载标准值：恒载$g_k=" << R(8, 1, v.GK) << R"($,\ 活载$q_k=)" << R(8, 1, v.QK)
       << R"(kN/m$,\ 二级裂缝控制\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// Step 3: the moments at mid-span.
void moments(const Pc5Vars& v, const Design& s) {
  Unit& book = calc_book();
  brief_report() << " 一、梁跨中弯矩计算" << endl;
  book << R"(一、梁跨中弯矩计算\\[5pt])" << endl;
  book << R"(均布荷载设计值$q=1.3g_k+1.5q_k=1.3\times)" << R(8, 1, v.GK) << R"(+1.5\times)" << R(7, 1, v.QK) << "="
       << R(8, 2, s.q) << R"(kN/m$\\[9pt])" << endl;
  book << R"(梁跨中弯矩设计值$M=\frac{1}{8}ql^2=\frac{1}{8}\times)" << R(8, 2, s.q) << R"(\times)" << R(7, 1, v.XL)
       << "^2=" << R(12, 2, s.M) << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(荷载标准组合跨中弯矩$M_k=\frac{1}{8}(g_k+q_k)l^2=\frac{1}{8}\times()" << R(8, 1, v.GK) << "+"
       << R(8, 1, v.QK) << R"()\times)" << R(7, 1, v.XL) << "^2=" << R(12, 2, s.Mk) << R"(kN\bullet m$\\[9pt])"
       << endl;
  brief_report() << " 二、承载力设计" << endl;
  book << R"(二、承载力设计\\[5pt])" << endl;
}

// The stop of a section too small for its moment.
void too_small(Design& s) { s.text = (Line() << "ξ＞ξb=" << R(5, 3, s.xib) << "; 须加大截面").str(); }

// Step 4, the first type and the rectangle: the width `width` (b'f or b) takes the
// whole compression zone (formula 6.2.10-2). False when the section is too small.
bool rectangle_of(const Pc5Vars& v, Design& s, int width, bool flange) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = real(s.h0);
  const float alpha_s = s.M * 1.0e6f / (s.alpha1 * s.fc * real(width) * h0 * h0);
  report << " ②受拉钢筋截面积：" << endl;
  if (flange) {
    book << R"($M\leq M_f$属于第一种类型T形梁，按宽度为$b″_f$的矩形梁计算\\[9pt])" << endl;
    report << " αs=M/(α1×Fc×b″f×h0^2)=" << R(9, 2, s.M) << "×10^6/(" << R(4, 2, s.alpha1) << "×" << R(4, 1, s.fc)
           << "×" << I(6, width) << "×" << I(4, s.h0) << "^2)=" << R(5, 3, alpha_s) << endl;
  } else {
    book << R"(宽度为$b$的矩形梁\\[9pt])" << endl;
    report << " αs=M/(α1×Fc×b×h0^2)=" << R(12, 2, s.M) << "×10^6/(" << R(4, 2, s.alpha1) << "×" << R(4, 1, s.fc)
           << "×" << I(6, width) << "×" << I(4, s.h0) << "^2)=" << R(9, 3, alpha_s) << endl;
  }
  book << R"(②受拉钢筋截面积：\\[9pt])" << endl;
  book << R"(截面弹塑性抵抗矩系数\\[9pt])" << endl;
  if (flange) {
    book << R"($\alpha_s=\frac{M}{\alpha_1f_cb″_fh_0^2}=\frac{)" << R(9, 2, s.M) << R"(\times10^6}{)"
         << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(6, width) << R"(\times)"
         << I(4, s.h0) << "^2}=" << R(5, 3, alpha_s) << R"($\\[9pt])" << endl;
  } else {
    book << R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)" << R(11, 2, s.M) << R"(\times10^6}{)" << R(4, 2, s.alpha1)
         << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(6, width) << R"(\times)" << I(4, s.h0) << "^2}="
         << R(9, 3, alpha_s) << R"($\\[9pt])" << endl;
  }
  const Field ecu = s.fcu > 50.0f ? R(7, 5, s.ecu) : Field{"0.0033"};
  book << R"($\xi_b=\frac{\beta_1\varepsilon_{cu}}{\varepsilon_{cu}+f_{py}/E_p}=\frac{)" << R(4, 2, s.beta1)
       << R"(\times)" << ecu << "}{" << ecu << "+" << R(7, 0, s.fpy) << "/" << R(9, 0, v.EP) << "}="
       << R(5, 3, s.xib) << R"($\\[9pt])" << endl;
  // Mended: αs was tested against αs,max = 0.41 of bars while ξb is the tendons' (0.262
  // for strand 1860 at C40), so that ξ up to 0.58 passed, and αs ≥ αs,max only capped ξ
  // at ξb; GB 50010 6.2.10 asks x ≤ ξb h0: a larger ξ stops the design.
  if (alpha_s >= 0.5f) {
    book << R"($1-2\alpha_s\leq 0$,\ $\xi>\xi_b$,\ 须加大截面\\[9pt])" << endl;
    too_small(s);
    report << " " << s.text << endl;
    return false;
  }
  const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alpha_s);
  report << " ξ=1-√(1-2αs)=1-√(1-2×" << R(5, 3, alpha_s) << ")=" << R(5, 3, xi) << endl;
  // ξ and ξb take the decimals that show their comparison as it falls (ξ 0.2619 below ξb
  // 0.2621 is not "0.262<0.262").
  if (alpha_s >= s.alpha_smax || xi > s.xib) {
    const int d = decimals_below(s.xib, xi, 3);
    book << R"(相对界限受压区高度$\xi=1-\sqrt{1-2\alpha_s}=)" << R(d + 2, d, xi) << R"(>\xi_b=)" << R(d + 2, d, s.xib)
         << R"($,\ 须加大截面\\[9pt])" << endl;
    too_small(s);
    report << " " << s.text << endl;
    return false;
  }
  const float x = xi * h0;
  report << " x=" << R(7, 2, x) << "mm; αs=" << R(6, 3, alpha_s) << "; αsmax=" << R(6, 3, s.alpha_smax)
         << "; ξb=" << R(6, 3, s.xib) << endl;
  report << " 按照《混凝土结构设计规范》式(6.2.10-2)" << endl;
  const int d = decimals_below(xi, s.xib, 3);
  book << R"(相对界限受压区高度$\xi=1-\sqrt{1-2\alpha_s}=)" << R(d + 2, d, xi) << R"(<\xi_b=)" << R(d + 2, d, s.xib)
       << R"($\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])" << endl;
  s.Ap = s.alpha1 * xi * s.fc * real(width) * h0 / s.fpy;
  report << (flange ? " Ap=ξ×α1×Fc×b″f×h0/Fpy=" : " Ap=ξ×α1×Fc×b×h0/Fpy=") << R(5, 3, xi) << "×" << R(4, 2, s.alpha1)
         << "×" << R(4, 1, s.fc) << "×" << I(5, width) << "×" << I(4, s.h0) << "/" << R(5, 0, s.fpy) << "="
         << R(7, 1, s.Ap) << "mm^2" << endl;
  book << (flange ? R"($A_p=\alpha_1\xi f_cb″_fh_0/f_{py}=)" : R"($A_p=\alpha_1\xi f_cbh_0/f_{py}=)")
       << R(4, 2, s.alpha1) << R"(\times)" << R(5, 3, xi) << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(6, width)
       << R"(\times)" << I(4, s.h0) << "/" << R(5, 0, s.fpy) << "=" << R(7, 1, s.Ap) << R"(mm^2$\\[9pt])" << endl;
  return true;
}

// Step 4, the second type: the flange overhangs take M2 (formulas 6.2.11-2 and -3).
bool second_type(const Pc5Vars& v, Design& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = real(s.h0);
  const float hfa = real(v.IHFA);
  const float M2 = s.alpha1 * s.fc * real(v.IBB - v.IB) * hfa * (h0 - 0.5f * hfa);
  const float alpha_s = (s.M * 1.0e6f - M2) / (s.alpha1 * s.fc * real(v.IB) * h0 * h0);
  report << " M>Mf属于第二种类型T形梁" << endl;
  report << " ②计算受拉钢筋截面积As" << endl;
  report << " 翼缘挑出部分承担的弯矩M2=α1×Fc(b″f-b)h″f(h0-0.5h″f)" << endl;
  report << " αs=(M-M2)/(α1×Fc×b×h0^2)=" << R(5, 3, alpha_s) << endl;
  book << R"($M>M_f$属于第二种类型T形梁\\[9pt])" << endl;
  book << R"(②计算受拉钢筋截面积$A_s$：\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])" << endl;
  if (alpha_s >= s.alpha_smax - 0.001f) {
    too_small(s);
    report << " " << s.text << endl;
    book << R"($\alpha_s=)" << R(5, 3, alpha_s) << R"(>\alpha_{s,max}=)" << R(5, 3, s.alpha_smax) << R"($\\[9pt])"
         << endl;
    book << R"($\xi>\xi_b$,\ 须加大截面\\[9pt])" << endl;
    return false;
  }
  const float x = (1.0f - std::sqrt(1.0f - 2.0f * alpha_s)) * h0;
  report << " x=ξh0=[1-√(1-2αs)]h0=" << R(7, 1, x) << "mm" << endl;
  book << R"($x=h_0(1-\sqrt{1-\frac{2[M-\alpha_1f_c(b″_f-b)h″_f(h_0-0.5h″_f)]}{\alpha_1f_cbh^2_0}})$\\[9pt])" << endl;
  book << "$=" << I(4, s.h0) << R"((1-\sqrt{1-\frac{2[)" << R(6, 2, s.M) << R"(\times10^6-)" << R(4, 2, s.alpha1)
       << R"(\times)" << R(4, 1, s.fc) << R"(\times()" << I(6, v.IBB) << "-" << I(4, v.IB) << R"()\times)"
       << I(5, v.IHFA) << R"(\times()" << I(4, s.h0) << R"(-0.5\times)" << I(6, v.IHFA) << ")]}{" << R(4, 2, s.alpha1)
       << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(4, v.IB) << R"(\times)" << I(4, s.h0) << R"(^2}})$\\[9pt])"
       << endl;
  book << "$=" << R(7, 2, x) << R"(mm$\\[9pt])" << endl;
  const float limit = s.xib * h0;
  if (x > limit) {
    s.text = "x>ξbh0截面高度太小，请增大后再算！";
    report << " x>ξb×ho=" << R(5, 3, s.xib) << "×" << I(4, s.h0) << "=" << R(6, 1, limit)
           << R"(mm,截面高度太小，请增大后再算！\\[9pt])" << endl;
    book << R"($x>\xi_bh_0=)" << R(5, 3, s.xib) << R"(\times)" << I(4, s.h0) << "=" << R(6, 1, limit)
         << R"(mm$截面高度太小，请增大后再算！\\[9pt])" << endl;
    return false;
  }
  s.Ap = s.alpha1 * s.fc * (real(v.IB) * x + real(v.IBB - v.IB) * hfa) / s.fpy;
  report << " 按照《混凝土结构设计规范》式(6.2.11-3)" << endl;
  report << " As=α1×Fc[b×x+(b″f-b)h″f]/Fy=" << R(7, 1, s.Ap) << "mm^2" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.11-3)\\[9pt])" << endl;
  book << R"($A_s=\frac{\alpha_1f_c[bx+(b″_f-b)h″_f]}{f_y}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc) << R"(\times[)" << I(4, v.IB)
       << R"(\times)" << R(6, 1, x) << "+(" << I(6, v.IBB) << "-" << I(4, v.IB) << R"()\times)" << I(5, v.IHFA)
       << "]}{" << R(5, 0, s.fpy) << "}=" << R(7, 1, s.Ap) << R"(mm^2$\\[9pt])" << endl;
  return true;
}

// Step 4: the strength design by the top flange. False when the design stops.
bool strength(const Pc5Vars& v, Design& s) {
  if (v.IBB <= v.IB) return rectangle_of(v, s, v.IB, false);
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float Mf = s.alpha1 * s.fc * real(v.IBB) * real(v.IHFA) * real(s.h0 - v.IHFA / 2);
  report << " ①判别类型：" << endl;
  report << " A″s=0, Mf=α1×Fc×b″f×h″f×(h0-0.5h″f)" << endl;
  report << " =" << R(4, 2, s.alpha1) << "×" << R(4, 1, s.fc) << "×" << I(6, v.IBB) << "×" << I(4, v.IHFA) << "×("
         << I(4, s.h0) << "-0.5×" << I(4, v.IHFA) << ")=" << R(7, 2, Mf / 1.0e6f) << "kN·m" << endl;
  book << R"(①判别类型：\\[9pt])" << endl;
  book << R"($M_f=\alpha_1f_cb″_fh″_f(h_0-0.5h″_f)$\\[9pt])" << endl;
  book << R"(\indent$=)" << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(6, v.IBB)
       << R"(\times)" << I(6, v.IHFA) << R"(\times()" << I(4, s.h0) << R"(-0.5\times)" << I(5, v.IHFA) << ")="
       << R(7, 2, Mf / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  if (s.M * 1.0e6f <= Mf) {
    WDialogPutString(dlg::kResult, "单筋截面梁就可承担给定的弯矩");
    report << " 属于第一种类型T形梁，即截面翼缘就可承担给定的弯矩" << endl;
    return rectangle_of(v, s, v.IBB, true);
  }
  WDialogPutString(dlg::kResult, "M>Mf属第二种类型T形梁");
  return second_type(v, s);
}

// Steps 5 to 7: the gross section, the control stress and the steel for crack control
// of grade two. False when the control stress stops the design.
bool crack_control(const Pc5Vars& v, Design& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h = real(v.IH), b = real(v.IB), bfa = real(v.IBB), hfa = real(v.IHFA), bf = real(v.IBF),
              hf = real(v.IHF);
  const int hb = v.IH - v.IHFA - v.IHF;
  const float fhb = real(hb);
  const float Ac = bfa * hfa + b * fhb + bf * hf;
  const float top = bfa * hfa * (h - hfa / 2.0f);
  const float web = b * fhb * (hf + fhb / 2.0f);
  const float bottom = bf * hf * hf / 2.0f;
  const float y = gross_centroid(v);
  const float yp = h - y;
  // The second moments are printed whole, with more digits than a REAL holds (5716666667
  // mm⁴ came out 5716666880.): they are worked in double, about the centroid worked in
  // double, and W is worked from them as REAL again.
  const double area = double(v.IBB) * v.IHFA + double(v.IB) * hb + double(v.IBF) * v.IHF;
  const double centroid = (double(v.IBB) * v.IHFA * (v.IH - v.IHFA / 2.0) + double(v.IB) * hb * (v.IHF + hb / 2.0) +
                           double(v.IBF) * v.IHF * v.IHF / 2.0) /
                          area;
  const double own_top = double(v.IBB) * v.IHFA * v.IHFA * v.IHFA / 12.0;
  const double own_web = double(v.IB) * hb * hb * hb / 12.0;
  const double own_bottom = double(v.IBF) * v.IHF * v.IHF * v.IHF / 12.0;
  const double Iown = own_top + own_web + own_bottom;
  const double dt = v.IH - v.IHFA / 2.0 - centroid;
  const double dw = v.IHF + hb / 2.0 - centroid;
  const double db = v.IHF / 2.0 - centroid;
  const double tt = double(v.IBB) * v.IHFA * dt * dt;
  const double tw = double(v.IB) * hb * dw * dw;
  const double tb = double(v.IBF) * v.IHF * db * db;
  const double Itot = Iown + tt + tw + tb;
  const float W = static_cast<float>(Itot) / y;

  report << " 三、使用阶段抗裂验算" << endl;
  report << " 1)截面几何特性计算" << endl;
  report << " ①混凝土截面面积Ac" << endl;
  book << R"(三、使用阶段抗裂验算\\[5pt])" << endl;
  book << R"(1)截面几何特性计算\\[5pt])" << endl;
  book << R"(①混凝土截面面积\\[5pt])" << endl;
  book << R"(令\ $h_b=h-h^’_f-h_f=)" << I(4, v.IH) << "-" << I(5, v.IHFA) << "-" << I(5, v.IHF) << "=" << I(4, hb)
       << R"(mm$\\[9pt])" << endl;
  book << R"($A_c=b^’_fh^’_f+bh_b+b_fh_f$\\[9pt])" << endl;
  book << "$=" << I(4, v.IBB) << R"(\times)" << I(5, v.IHFA) << "+" << I(4, v.IB) << R"(\times)" << I(4, hb) << "+"
       << I(4, v.IBF) << R"(\times)" << I(5, v.IHF) << "=" << R(9, 0, Ac) << R"(mm^2$\\[9pt])" << endl;
  report << " Ac=B″f×H″f+B×(H-H″f-Hf)+Bf×Hf-Ap-A″p=" << I(4, v.IBB) << "×" << I(4, v.IHFA) << "+" << I(4, v.IB) << "×"
         << I(4, hb) << "+" << I(4, v.IBF) << "×" << I(4, v.IHF) << "=" << R(9, 0, Ac) << "mm^2" << endl;
  book << R"(②截面重心至截面下边缘、上边缘距离\\[5pt])" << endl;
  book << R"($y=\frac{b^’_fh^’_f(h-h^’_f/2)+bh_b(h_f+h_b/2)+b_fh_f^2/2}{A_c}$\\[9pt])" << endl;
  book << R"($=\frac{)" << I(4, v.IBB) << R"(\times)" << I(4, v.IHFA) << R"(\times)" << I(4, v.IH - v.IHFA / 2) << "+"
       << I(4, v.IB) << R"(\times)" << I(4, hb) << R"(\times)" << I(4, v.IHF + hb / 2) << "+" << I(4, v.IBF)
       << R"(\times)" << I(4, v.IHF) << R"(\times)" << I(4, v.IHF / 2) << "}{" << R(10, 0, Ac) << R"(}$\\[9pt])"
       << endl;
  book << R"($=\frac{)" << R(7, 2, (top + web + bottom) / 1.0e6f) << R"(\times10^6}{)" << R(10, 0, Ac) << "}="
       << R(5, 1, y) << R"(mm$\\[9pt])" << endl;
  book << "$y^’=h-y=" << I(4, v.IH) << "-" << R(6, 1, y) << "=" << R(6, 1, yp) << R"(mm$\\[9pt])" << endl;
  report << " y=" << R(6, 1, y) << "; y″=" << R(6, 1, yp) << "mm" << endl;
  book << R"(③截面混凝土各部分对自身中心的惯性矩之和\\[5pt])" << endl;
  book << R"($I″=\frac{1}{12}\times()" << I(4, v.IBB) << R"(\times)" << R(5, 1, hfa) << "^3+" << I(4, v.IB)
       << R"(\times)" << I(4, hb) << "^3+" << I(4, v.IBF) << R"(\times)" << I(4, v.IHF) << R"(^3)$\\[9pt])" << endl;
  book << "$=" << R(12, 0, own_top) << "+" << R(12, 0, own_web) << "+" << R(12, 0, own_bottom) << "=" << R(12, 0, Iown)
       << R"(mm^4$\\[9pt])" << endl;
  book << R"(④截面惯性矩（对截面重心的静截面惯性矩）\\[5pt])" << endl;
  book << "$I=I″+" << I(4, v.IBB) << R"(\times)" << R(6, 1, hfa) << R"(\times()" << I(4, v.IH) << "-"
       << R(5, 1, hfa / 2.0f) << "-" << R(6, 1, y) << ")^2+" << I(4, v.IB) << R"(\times)" << I(4, hb) << R"(\times()"
       << I(4, v.IHF) << "+" << R(5, 1, fhb / 2.0f) << "-" << R(6, 1, y) << R"()^2$\\[9pt])" << endl;
  book << "$+" << I(4, v.IBF) << R"(\times)" << I(4, v.IHF) << R"(\times()" << I(4, v.IHF / 2) << "-" << R(6, 1, y)
       << R"()^2$\\[9pt])" << endl;
  book << "$=I″+" << R(12, 0, tt) << "+" << R(12, 0, tw) << "+" << R(12, 0, tb) << "=" << R(12, 0, Itot)
       << R"(mm^4$\\[9pt])" << endl;
  book << R"(⑤截面抗弯模量\\[5pt])" << endl;
  book << R"($W=\frac{I}{y}=\frac{)" << R(7, 2, Itot / 1.0e9f) << R"(\times10^9}{)" << R(7, 1, y) << "}="
       << R(7, 2, W / 1.0e6f) << R"(\times10^6mm^3$\\[9pt])" << endl;
  report << " W=I/y=" << R(7, 2, Itot / 1.0e9f) << "×10^9/" << R(7, 1, y) << "=" << R(7, 2, W / 1.0e6f) << "×10^6 mm^3"
         << endl;

  const float sigma_con = v.PSI * s.fptk;
  const float sigma_pe = 0.75f * sigma_con;
  book << R"(2)张拉控制应力计算\\[5pt])" << endl;
  book << R"($\sigma_{con}=\psi f_{ptk}=)" << R(4, 2, v.PSI) << R"(\times)" << R(5, 0, s.fptk) << "="
       << R(5, 0, sigma_con) << R"(MPa$\\[9pt])" << endl;
  const std::string beyond = control_stress_beyond_limit(v.JSS, v.PSI, s.fptk);
  if (!beyond.empty()) {
    s.text = beyond;
    return false;
  }
  book << R"($\sigma_{pe}=0.75\sigma_{con}=0.75\times)" << R(5, 0, sigma_con) << "=" << R(7, 1, sigma_pe)
       << R"(MPa$\\[9pt])" << endl;

  const float Apk = (s.Mk * 1.0e6f / W - s.ftk) / ((1.0f / Ac + real(v.IEP) / W) * sigma_pe);
  book << R"(3)根据二级抗裂要求估算预应力筋的用量\\[5pt])" << endl;
  book << R"($A_{p,k}=\frac{M_k/W-f_{tk}}{(\frac{1}{A}+\frac{e_p}{W})\sigma_{pe}}=\frac{)" << R(7, 1, s.Mk)
       << R"(\times10^6/)" << R(7, 2, W / 1.0e6f) << R"(\times10^6-)" << R(5, 2, s.ftk) << R"(}{(\frac{1}{)"
       << R(9, 0, Ac) << R"(}+\frac{)" << I(5, v.IEP) << "}{" << R(7, 2, W / 1.0e6f) << R"(\times10^6,})\times)"
       << R(7, 1, sigma_pe) << "}=" << R(7, 0, Apk) << R"(mm^2$\\[9pt])" << endl;
  if (Apk <= 0.0f) {
    // Mended: a negative Ap,k (Mk/W below ftk) was reported as a steel area; the gross
    // section alone meets the crack control of grade two.
    book << R"($A_{p,k}\leq 0$,\ 抗裂要求不需配置预应力筋\\[9pt])" << endl;
    s.text = (Line() << "承载要求Ap=" << R(7, 0, s.Ap) << ",抗裂要求不需配置预应力筋").str();
  } else {
    s.text = (Line() << "承载要求Ap=" << R(7, 0, s.Ap) << ",抗裂要求Ap,k=" << R(7, 0, Apk) << "mm^2").str();
  }
  s.Ac = Ac;
  s.W = W;
  s.sigma_pe = sigma_pe;
  s.Apk = Apk;
  return true;
}

// The flexural capacity of the tendons Ap alone at mid-span (GB 50010 6.2.10-1 and
// 6.2.11-2), N·mm, with the depth x, mm, cut at ξb h0 (6.2.10-3).
struct Flexure {
  float x = 0, Mu = 0;
  bool second_type = false, cut = false;
};

Flexure flexure(const Pc5Vars& v, const Design& s, float Ap) {
  Flexure f;
  const float a1fc = s.alpha1 * s.fc;
  const float h0 = real(s.h0);
  const float hfa = real(v.IHFA);
  const float force = s.fpy * Ap;
  const bool flange = v.IBB > v.IB;
  const float overhang = flange ? a1fc * real(v.IBB - v.IB) * hfa : 0.0f;
  f.x = force / (a1fc * real(flange ? v.IBB : v.IB));
  if (flange && f.x > hfa) f.x = (force - overhang) / (a1fc * real(v.IB));
  const float xb = s.xib * h0;
  if (f.x > xb) {
    f.x = xb;
    f.cut = true;
  }
  f.second_type = flange && f.x > hfa;
  f.Mu = f.second_type ? a1fc * real(v.IB) * f.x * (h0 - f.x / 2.0f) + overhang * (h0 - hfa / 2.0f)
                       : a1fc * real(flange ? v.IBB : v.IB) * f.x * (h0 - f.x / 2.0f);
  return f;
}

// The precompression of the bottom face by Ap at its effective prestress σpe = 0.75σcon
// on the gross section, as the crack control takes it, N/mm².
float precompression(const Pc5Vars& v, const Design& s, float Ap) {
  return s.sigma_pe * Ap * (1.0f / s.Ac + real(v.IEP) / s.W);
}

// The cracking moment (GB 50010 7.2.3-6) with that precompression, N·mm.
float cracking_of(const Pc5Vars& v, const Design& s, float Ap) {
  return (precompression(v, s, Ap) + s.gamma * s.ftk) * s.W;
}

// The lines of Mcr and Mu with the area Ap; true where Mu ≥ Mcr.
bool write_against_cracking(const Pc5Vars& v, const Design& s, float Ap) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float sigma_pc = precompression(v, s, Ap);
  const float mcr = cracking_of(v, s, Ap);
  const Flexure f = flexure(v, s, Ap);
  book << R"($\sigma_{pc}=\sigma_{pe}A_p(\frac{1}{A}+\frac{e_p}{W})=)" << R(7, 1, s.sigma_pe) << R"(\times)"
       << R(7, 1, Ap) << R"(\times(\frac{1}{)" << R(9, 0, s.Ac) << R"(}+\frac{)" << I(5, v.IEP) << "}{"
       << R(7, 2, s.W / 1.0e6f) << R"(\times10^6})=)" << R(6, 2, sigma_pc) << R"(MPa$\\[9pt])" << endl;
  book << R"($M_{cr}=(\sigma_{pc}+\gamma f_{tk})W=()" << R(6, 2, sigma_pc) << "+" << R(5, 2, s.gamma) << R"(\times)"
       << R(5, 2, s.ftk) << R"()\times)" << R(7, 2, s.W / 1.0e6f) << R"(\times10^6=)" << R(8, 2, mcr / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  const bool flange = v.IBB > v.IB;
  if (f.cut) {
    book << R"($x>\xi_bh_0$,\ 取$x=\xi_bh_0=)" << R(7, 1, f.x) << R"(mm$\\[9pt])" << endl;
  } else if (f.second_type) {
    book << R"($x=\frac{f_{py}A_p-\alpha_1f_c(b″_f-b)h″_f}{\alpha_1f_cb}=\frac{)" << R(5, 0, s.fpy) << R"(\times)"
         << R(7, 1, Ap) << "-" << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc) << R"(\times()" << I(6, v.IBB) << "-"
         << I(4, v.IB) << R"()\times)" << I(5, v.IHFA) << "}{" << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc)
         << R"(\times)" << I(4, v.IB) << "}=" << R(7, 1, f.x) << R"(mm$\\[9pt])" << endl;
  } else {
    book << (flange ? R"($x=\frac{f_{py}A_p}{\alpha_1f_cb″_f}=\frac{)" : R"($x=\frac{f_{py}A_p}{\alpha_1f_cb}=\frac{)")
         << R(5, 0, s.fpy) << R"(\times)" << R(7, 1, Ap) << "}{" << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc)
         << R"(\times)" << I(6, flange ? v.IBB : v.IB) << "}=" << R(7, 1, f.x) << R"(mm$\\[9pt])" << endl;
  }
  if (f.second_type) {
    book << R"($M_u=\alpha_1f_cbx(h_0-x/2)+\alpha_1f_c(b″_f-b)h″_f(h_0-h″_f/2)$\\[9pt])" << endl;
    book << R"(\indent$=)" << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(4, v.IB)
         << R"(\times)" << R(7, 1, f.x) << R"(\times()" << I(4, s.h0) << "-" << R(7, 1, f.x) << "/2)+"
         << R(4, 2, s.alpha1) << R"(\times)" << R(4, 1, s.fc) << R"(\times()" << I(6, v.IBB) << "-" << I(4, v.IB)
         << R"()\times)" << I(5, v.IHFA) << R"(\times()" << I(4, s.h0) << "-" << I(5, v.IHFA) << "/2)="
         << R(8, 2, f.Mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    book << (flange ? R"($M_u=\alpha_1f_cb″_fx(h_0-x/2)=)" : R"($M_u=\alpha_1f_cbx(h_0-x/2)=)") << R(4, 2, s.alpha1)
         << R"(\times)" << R(4, 1, s.fc) << R"(\times)" << I(6, flange ? v.IBB : v.IB) << R"(\times)" << R(7, 1, f.x)
         << R"(\times()" << I(4, s.h0) << "-" << R(7, 1, f.x) << "/2)=" << R(8, 2, f.Mu / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
  }
  report << " Ap=" << R(7, 1, Ap) << "mm^2: Mcr=(σpc+γFtk)W=" << R(8, 2, mcr / 1.0e6f) << "kN·m; Mu="
         << R(8, 2, f.Mu / 1.0e6f) << "kN·m" << endl;
  return f.Mu >= mcr;
}

// Step 8: the flexural capacity against the cracking moment (GB 50010 10.1.17, Mu ≥ Mcr)
// with the area that the strength and the crack control ask, raised where it falls
// short to the least area that meets it.
//
// Mended (GB 50010 10.1.17): the design gave the area of the strength alone, below the
// cracking moment under small loads (the worked beam under gk 2, qk 1: Ap 35 with Mu
// 32.8 kN·m for Mcr 83.7); Mu grows with Ap faster than Mcr does up to the peak of Mu −
// Mcr (x = h0 − σpe(W/A + ep)/fpy, or ξb h0 before it), and the least area meeting it
// is found by halving between the two, sixty times at most.
void cracking_moment(const Pc5Vars& v, Design& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 四、受弯承载力与开裂弯矩" << endl;
  book << R"(四、受弯承载力与开裂弯矩\\[5pt])" << endl;
  book << R"(预应力混凝土受弯构件的正截面受弯承载力应符合$M_u\geq M_{cr}$(GB50010-2010第10.1.17条)\\[9pt])" << endl;
  s.gamma = resistance_moment_factor(v.IB, v.IBB, v.IBF, v.IH, real(v.IHF));
  const float provided = std::max(s.Ap, s.Apk);
  book << R"(按承载力和抗裂要求取$A_p=)" << R(7, 1, provided) << R"(mm^2$\\[9pt])" << endl;
  if (write_against_cracking(v, s, provided)) {
    report << " Mu≥Mcr, 满足GB50010-2010第10.1.17条要求" << endl;
    book << R"($M_u\geq M_{cr}$,\ 满足要求\\[9pt])" << endl;
    return;
  }
  book << R"($M_u<M_{cr}$,\ 须增大预应力筋面积\\[9pt])" << endl;
  report << " Mu<Mcr, 须按GB50010-2010第10.1.17条增大Ap" << endl;
  // The area at the peak of Mu − Mcr: where dMu/dAp = fpy(h0 − x) falls to the rate of
  // Mcr, σpe(W/A + ep), or where x reaches ξb h0.
  const float rate = s.sigma_pe * (s.W / s.Ac + real(v.IEP));
  const float h0 = real(s.h0);
  const float x_peak = std::clamp(h0 - rate / s.fpy, 0.0f, s.xib * h0);
  const float a1fc = s.alpha1 * s.fc;
  const bool flange = v.IBB > v.IB;
  const float hfa = real(v.IHFA);
  const float peak = flange && x_peak > hfa ? a1fc * (real(v.IB) * x_peak + real(v.IBB - v.IB) * hfa) / s.fpy
                                            : a1fc * real(flange ? v.IBB : v.IB) * x_peak / s.fpy;
  auto meets = [&](float Ap) { return flexure(v, s, Ap).Mu >= cracking_of(v, s, Ap); };
  if (peak <= provided || !meets(peak)) {
    book << R"(增大$A_p$至$M_u-M_{cr}$的最大值仍$M_u<M_{cr}$,\ 须加大截面\\[9pt])" << endl;
    report << " 增大Ap不能满足Mu≥Mcr, 须加大截面" << endl;
    s.text = "Mu<Mcr不满足GB50010-2010第10.1.17条，须加大截面！";
    return;
  }
  float low = provided, high = peak;
  for (int i = 0; i < 60 && high - low > 0.01f; ++i) {
    const float mid = 0.5f * (low + high);
    (meets(mid) ? high : low) = mid;
  }
  // The area taken up to the whole mm² that the result line shows, where that still
  // meets it, so that the area shown is never below the one found.
  const float whole = std::ceil(high);
  s.Ap = meets(whole) ? whole : high;
  book << R"(按$M_u\geq M_{cr}$增大预应力筋面积，取$A_p=)" << R(7, 1, s.Ap) << R"(mm^2$\\[9pt])" << endl;
  write_against_cracking(v, s, s.Ap);
  report << " 按Mu≥Mcr取Ap=" << R(7, 1, s.Ap) << "mm^2" << endl;
  book << R"($M_u\geq M_{cr}$,\ 满足要求\\[9pt])" << endl;
  s.text += squeezed(Line() << ",Mu≥Mcr要求Ap=" << R(7, 0, s.Ap) << "mm^2", 1);
}

}  // namespace

void ZOQ1505P(const Pc5Vars& v) {
  Design s;
  entry(v, s);
  moments(v, s);
  if (strength(v, s) && crack_control(v, s)) cracking_moment(v, s);
  WDialogPutString(dlg::kResult, squeezed(s.text, 2));
  finish_files();
}

// ------------------------------------------------------------------ registry

void register_posttensioned_design(Registry& r) {
  r.add_dialog(dialog152());

  ModuleRow m;
  m.code = 1505;
  m.report = "后张法PC梁板配筋.OUT";
  m.pane_open = 300;
  m.pane_closed = 135;
  InputItem& item = m.item;
  item.dialog = 152;
  item.height = 135;
  item.lock = 15;
  item.fill = fill_hook<Pc5Vars>(1505, GPDPC5);
  // A change clears the results only; a move of the focus closes the report pane,
  // redraws the section and shows the dialog again.
  m.preview.blank = {dlg152::kReport};
  m.preview.focus = [](Shell& s) {
    WDialogSize(-1, 135);
    WDialogPutString(dlg::kPaneButton, "打开简报");
    s.pane = 0;
    int b = 0, h = 0, bfa = 0, bf = 0, hfa = 0, hf = 0;
    WDialogGetInteger(dlg152::kB, b);
    WDialogGetInteger(dlg152::kH, h);
    WDialogGetInteger(dlg152::kBfa, bfa);
    WDialogGetInteger(dlg152::kBf, bf);
    WDialogGetInteger(dlg152::kHfa, hfa);
    WDialogGetInteger(dlg152::kHf, hf);
    draw_flanged_section(b, h, bf, hf, bfa, hfa);
    WDialogHide();
    WDialogShow(-1, 125, 0, 2);
  };
  Sequence& q = m.seq;
  q.button = dlg152::kCalculate;
  q.order = "R W O E S C P";
  q.read = read_hook<Pc5Vars>(1505, GPDPC5);
  q.calc = [](Shell& s) { ZOQ1505P(s.calc_vars<Pc5Vars>()); };
  r.add(m);
}

}  // namespace zoq
