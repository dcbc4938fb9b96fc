// Module 1503, the prestressed member under an eccentric tension: dialog 147, its
// dialog routine GPDP1, the calculation ZOQ1503P in its numbered steps and the
// registry row.
#include "prestressed/eccentric_tension.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_input.h"
#include "prestressed/prestress_lists.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ resource

// The section on the left; the sizes, the strengths and the areas in three columns,
// the result with the buttons under the strengths; the brief report below the closed
// height of 128.
DialogResource dialog147() {
  constexpr double kInt = 2147483647.0;
  constexpr double kReal = 0.34028e39;
  DialogBuilder d(147, "ZOQ 1503预应力混凝土受拉构件承载力复核", 480, 280);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 118);

  d.column(130, 3, 105).group(1001, "截面尺寸/mm(输入)");
  d.field(1201, "b", dlg147::kB, ControlKind::Integer, 0, kInt);
  d.field(1202, "h", dlg147::kH, ControlKind::Integer, 0, kInt);
  d.field(1203, "as", dlg147::kAs, ControlKind::Integer, 0, kInt);
  d.field(1204, "a's", dlg147::kAsp, ControlKind::Integer, 0, kInt);
  d.field(1205, "ap", dlg147::kAp, ControlKind::Integer, 0, kInt);
  d.field(1206, "a'p", dlg147::kApp, ControlKind::Integer, 0, kInt);
  d.field(1207, "拉力偏心距e", dlg147::kE, ControlKind::Integer, 0, kInt);
  d.end_group();

  d.column(240, 3, 115).group(1009, "强度/MPa(输入)");
  d.field(1208, "混凝土", dlg147::kConcrete, ControlKind::Menu);
  d.field(1209, "普通纵筋", dlg147::kBars, ControlKind::Menu);
  d.field(1210, "预应力筋", dlg147::kTendon, ControlKind::Menu);
  d.field(1211, "有效预应力", dlg147::kSigmaPe, ControlKind::Integer, 0, kInt);
  d.end_group();

  d.column(360, 3, 115).group(1012, "钢筋/mm^2(输入)");
  d.field(1212, "Ap", dlg147::kAreaP, ControlKind::Real, 0, kReal, "(F7.1)");
  // Mended: A'p was disabled, so that far-face tendons came only from an edited file.
  d.field(1213, "A'p", dlg147::kAreaPp, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1214, "As", dlg147::kAreaS, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1215, "A's", dlg147::kAreaSp, ControlKind::Real, 0, kReal, "(F7.1)");
  d.end_group();

  d.frame(1063, "输出结果", 240, 80, 235, 44).rows(12, 15).cells({{0, 225}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70, 13}, {7, 70, 13}, {7, 70, 13}});
  d.cell(dlg147::kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg147::kReport, ControlKind::Report, "等待计算", 5, 130, 470, 146);

  for (int id : {dlg147::kAreaP, dlg147::kAreaPp, dlg147::kAreaS, dlg147::kAreaSp}) d.control(id).text = "0.0";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The preview: the rectangle, drawn as a section whose flanges are as wide as the web
// and 0 high.
void draw_rectangle(int b, int h) { draw_flanged_section(b, h, b, 0, b, 0); }

// An area: not negative (a blank field reads -999) and narrow enough for its F8.1
// field of the input data file and the F7.1 that the dialog shows it in again.
void area(int& ierr, float v, const char* name) { real_input(ierr, v, name, false, 7, 1); }

void tendon_strength(int field, std::string_view /*list*/, int& strength) { read_tendon_strength(field, strength); }

// The fields in the order they are read back (the input data file keeps them in the
// order of the record); the checks across fields after them.
const FieldTable<P1Vars>& fields147() {
  using namespace dlg147;
  using V = P1Vars;
  static const FieldTable<V> t = [] {
    FieldTable<V> f("zoq-1503.TXT");
    f.integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(300)
        .at_least(50, "输入的 b 不能小于允许值 50 mm！").at_most(9999, "输入的 b 不能大于允许值 9999 mm！")
        .integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(400)
        .at_least(50, "输入的 h 不能小于允许值 50 mm！").at_most(9999, "输入的 h 不能大于允许值 9999 mm！")
        .grade(kConcrete, &V::ICS, I_(6), "ICS", Choice<int>{STCOMBPC, GTCOMBPC, kPrestressConcreteList})
        .at(1, 2).preset(30)
        .grade(kBars, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList}).at(1, 3).preset(300)
        .grade(kTendon, &V::JSS, I_(6), "JSS", Choice<int>{STCOMGJX, tendon_strength, kTendonStrengthList})
        .at(1, 4).preset(1720)
        // Mended: the areas are checked and calculated as the input data file keeps
        // them (F8.1): an A's of 1e-30 was calculated and saved as 0.0, and the dialog
        // opened again calculated otherwise; an area that is not 0 but that the file
        // keeps as 0.0 is refused (calculated as 0 it came back as no steel). Without
        // a file they keep the "0.0" of the resource.
        .real(kAreaSp, &V::ASBAR, F_(8, 1), "ASBAR", "(F7.1)").at(1, 14)
        .check({kAreaSp}, unkept_refused<V>(kAreaSp, 1, "A's"))
        .real(kAreaPp, &V::APB, F_(8, 1), "APB", "(F7.1)").at(1, 12)
        .check({kAreaPp}, unkept_refused<V>(kAreaPp, 1, "A'p"))
        .real(kAreaP, &V::AP, F_(8, 1), "AP", "(F7.1)").at(1, 11)
        .check({kAreaP}, unkept_refused<V>(kAreaP, 1, "Ap"))
        .real(kAreaS, &V::AS, F_(8, 1), "AS", "(F7.1)").at(1, 13)
        .check({kAreaS}, unkept_refused<V>(kAreaS, 1, "As"))
        .integer(kAs, &V::IA, I_(6), "IA").at(1, 5).preset(40)
        .integer(kAsp, &V::IAB, I_(6), "IAB").at(1, 6).preset(40)
        .integer(kAp, &V::IAP, I_(6), "IAP").at(1, 7).preset(80)
        .integer(kApp, &V::IAPB, I_(6), "IAPB").at(1, 8).preset(80)
        .integer(kE, &V::IE, I_(6), "IE").at(1, 9).preset(10)
        .integer(kSigmaPe, &V::IXGM, I_(6), "IXGM").at(1, 10).preset(800);
    f.check({kAs}, [](V& v, int& ierr) {
      if (!cover_accepted(v.IA)) ++ierr;
    });
    f.check({kAreaSp, kAsp}, [](V& v, int& ierr) {
      if (v.ASBAR > 0.0f && v.IAB == 0) refuse_input(ierr, "A's＞0，a's不能等于0！");
      if (v.ASBAR <= 0.0f && v.IAB != 0) refuse_input(ierr, "A's=0.0，a'应填 0 ！");
    });
    // Mended: blank fields (-999), distances outside the section, a member without
    // near-face steel (whose resultant was 0/0) and values that the input data file
    // cannot hold went into the calculation.
    f.check({kAs, kH}, [](V& v, int& ierr) {
      if (v.IA > 0 && v.IA >= v.IH && v.IH >= 50) refuse_input(ierr, "as 必须小于 h ！");
    });
    distance_checks(f, kAsp, kH, &V::IAB, "a's");
    distance_checks(f, kAp, kH, &V::IAP, "ap");
    distance_checks(f, kApp, kH, &V::IAPB, "a'p");
    f.check({kE}, [](V& v, int& ierr) {
      if (v.IE < 0) {
        refuse_input(ierr, "拉力偏心距e 不能< 0 ！");
      } else if (v.IE > 9999) {
        refuse_input(ierr, "拉力偏心距e 不能大于 9999 mm！");
      }
    });
    f.check({kSigmaPe}, [](V& v, int& ierr) {
      if (v.IXGM < 0) refuse_input(ierr, "有效预应力 不能< 0 ！");
    });
    f.check({kSigmaPe, kTendon}, [](V& v, int& ierr) {
      if (v.IXGM >= 0 && v.IXGM > v.JSS) refuse_input(ierr, "有效预应力 不能大于预应力筋强度标准值 ！");
    });
    f.check({kAreaP}, [](V& v, int& ierr) { area(ierr, v.AP, "Ap"); });
    f.check({kAreaPp}, [](V& v, int& ierr) { area(ierr, v.APB, "A'p"); });
    f.check({kAreaS}, [](V& v, int& ierr) { area(ierr, v.AS, "As"); });
    f.check({kAreaSp}, [](V& v, int& ierr) { area(ierr, v.ASBAR, "A's"); });
    f.check({kAreaP, kAreaS}, [](V& v, int& ierr) {
      if (v.AP >= 0.0f && v.AS >= 0.0f && v.AP + v.AS <= 0.0f) refuse_input(ierr, "Ap与As不能同为0！");
    });
    f.calculated_as_kept().note(" 这是ZOQ-P1屏幕交互输入形成的输入数据文件");
    return f;
  }();
  return t;
}

}  // namespace

void GPDP1(DialogContext& c, P1Vars& v) {
  const bool from_file = fields147().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_rectangle(v.IB, v.IH);
    return;
  }
  fields147().read_back(c, v);
  WDialogSelect(147);
  draw_rectangle(v.IB, v.IH);
}

// ------------------------------------------------------------------ calculation

namespace {

// What the steps hand on (N/mm², mm, N).
struct Tension {
  float fpy = 0, fy = 0;
  float a = 0, h0 = 0, ap = 0, ep = 0;  // the two resultants and e'
  bool far_steel = false;
};

// A length that is a whole number of millimetres as Iw, any other in F(w+2).1.
Field whole_or_real(int w, float v) {
  return std::floor(v) == v ? N(w, static_cast<long long>(v)) : R(w + 2, 1, v);
}

// Steps 1 to 3: the echo of the inputs, the book header and the section.
void entry(const P1Vars& v, Tension& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  t.fpy = GETFPY(v.JSS);
  report << " b=" << I(4, v.IB) << ";h=" << I(4, v.IH) << ";as=" << I(3, v.IA) << ";a\"s=" << I(3, v.IAB)
         << ";ap=" << I(3, v.IAP) << ";a\"p=" << I(3, v.IAPB) << "mm" << endl;
  report << " C" << I(2, v.ICS) << "; Fyv=" << R(5, 0, t.fpy) << "MPa; e=" << I(4, v.IE) << "mm;σpe=" << I(5, v.IXGM)
         << "MPa" << endl;
  t.fy = GETFY(v.ISS);
  TEXHEADR(1503, "zoq1503.pdf", "预应力偏拉杆复核");
  TEXFIG0101(8, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "边长$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 普通纵筋)" << I(4, v.ISS) << R"(,\ 预应力筋)" << I(4, v.JSS)
       << R"($MPa$,\ 有效预应力$\sigma=)" << R(9, 1, real(v.IXGM)) << R"(MPa$\\[9pt])" << endl;
  book << "$a_s=" << I(3, v.IA) << R"(,\ a"_s=)" << I(3, v.IAB) << R"(,\ a_p=)" << I(7, v.IAP) << R"(,\ a"_p=)"
       << I(3, v.IAPB) << R"(mm$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// Steps 4 and 5: the resultant of the near-face steel and h0.
void near_resultant(const P1Vars& v, Tension& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  t.a = (t.fpy * v.AP * real(v.IAP) + t.fy * v.AS * real(v.IA)) / (t.fpy * v.AP + t.fy * v.AS);
  book << R"(①确定$A_s$与$A_p$的合力点距底边距离\\[9pt])" << endl;
  book << R"($a=\frac{F_{py}A_pa_p+F_yA_sa_s}{F_{py}A_p+F_yA_s}=\frac{)" << R(5, 0, t.fpy) << R"(\times)"
       << R(7, 1, v.AP) << R"(\times)" << I(7, v.IAP) << "+" << R(4, 0, t.fy) << R"(\times)" << R(7, 1, v.AS)
       << R"(\times)" << I(3, v.IA) << "}{" << R(5, 0, t.fpy) << R"(\times)" << R(7, 1, v.AP) << "+" << R(4, 0, t.fy)
       << R"(\times)" << R(7, 1, v.AS) << "}=" << R(5, 1, t.a) << R"(mm$\\[9pt])" << endl;
  report << " ①确定As与Ap的合力点距底边距离" << endl;
  report << " a=(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)" << endl;
  report << " =(" << R(5, 0, t.fpy) << "×" << R(7, 1, v.AP) << "×" << I(3, v.IAP) << "+" << R(4, 0, t.fy) << "×"
         << R(7, 1, v.AS) << "×" << I(3, v.IA) << ")/(" << R(5, 0, t.fpy) << "×" << R(7, 1, v.AP) << "+"
         << R(4, 0, t.fy) << "×" << R(7, 1, v.AS) << ")=" << R(5, 1, t.a) << "mm" << endl;
  t.h0 = real(v.IH) - t.a;
  book << "$h_0=h-a=" << I(4, v.IH) << "-" << R(5, 1, t.a) << "=" << R(6, 1, t.h0) << R"(mm$\\[9pt])" << endl;
  report << " h0=h-a=" << I(4, v.IH) << "-" << R(5, 1, t.a) << "=" << R(6, 1, t.h0) << "mm" << endl;
}

// Step 7, then e': the resultant of the far-face steel and the distance of the tension
// from it.
void far_resultant(const P1Vars& v, Tension& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float pull = t.fpy * v.APB + t.fy * v.ASBAR;
  t.far_steel = pull > 0.0f;
  if (t.far_steel) {
    t.ap = (t.fpy * v.APB * real(v.IAPB) + t.fy * v.ASBAR * real(v.IAB)) / pull;
    book << R"($a"=\frac{F_{py}A"_pa"_p+F_yA"_sa"_s}{F_{py}A"_p+F_yA"_s}=\frac{)" << R(5, 0, t.fpy) << R"(\times)"
         << R(7, 1, v.APB) << R"(\times)" << I(7, v.IAPB) << "+" << R(4, 0, t.fy) << R"(\times)" << R(7, 1, v.ASBAR)
         << R"(\times)" << I(3, v.IAB) << "}{" << R(5, 0, t.fpy) << R"(\times)" << R(7, 1, v.APB) << "+"
         << R(4, 0, t.fy) << R"(\times)" << R(7, 1, v.ASBAR) << "}=" << R(5, 1, t.ap) << R"(mm$\\[9pt])" << endl;
    report << " a\"=(Fpy×A\"p×a\"p+Fy×A\"s×a\"s)/(Fpy×A\"p+Fy×A\"s)" << endl;
    report << " =(" << R(5, 0, t.fpy) << "×" << R(7, 1, v.APB) << "×" << I(3, v.IAPB) << "+" << R(4, 0, t.fy) << "×"
           << R(7, 1, v.ASBAR) << "×" << I(3, v.IAB) << ")/(" << R(5, 0, t.fpy) << "×" << R(7, 1, v.APB) << "+"
           << R(4, 0, t.fy) << "×" << R(7, 1, v.ASBAR) << ")=" << R(5, 1, t.ap) << "mm" << endl;
  } else {
    // Mended: without far-face steel the resultant was 0/0; the far face stands for it.
    t.ap = 0.0f;
    book << R"($A"_s=A"_p=0$,\ 取$a"=0$\\[9pt])" << endl;
    report << " A\"s=A\"p=0, 取a\"=0" << endl;
  }
  // Mended: e' was taken as h0 − e − a's, to the bars A's rather than to the resultant of
  // the far-face steel, and came out negative for a tension between h − a − a's and
  // h − a'; it is the distance to the far resultant (GB 50010 6.2.23).
  t.ep = real(v.IH) - t.a - real(v.IE) - t.ap;
  book << R"($e"=h-a-e-a"=)" << I(4, v.IH) << "-" << R(6, 1, t.a) << "-" << I(4, v.IE) << "-" << R(5, 1, t.ap) << "="
       << R(7, 1, t.ep) << R"(mm$\\[9pt])" << endl;
  report << " e\"=h-a-e-a\"=" << I(4, v.IH) << "-" << R(6, 1, t.a) << "-" << I(4, v.IE) << "-" << R(5, 1, t.ap) << "="
         << R(7, 1, t.ep) << "mm" << endl;
}

// Step 10: the small eccentricity, Nu the smaller of the moments about the two
// resultants. Returns Nu in N.
float small_eccentricity(const P1Vars& v, const Tension& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"($e\leq h-a-a"$,\ 属于小偏心受拉\\[9pt])" << endl;
  bool has1 = true;
  float nu1 = 0.0f;
  if (v.IE == 0) {
    // Mended: with the tension at the near resultant Nu1 divided by e = 0; the near
    // steel takes the whole tension, Nu = Nu2.
    has1 = false;
    book << R"($e=0$,\ 拉力作用于$A_s$与$A_p$的合力点,\ 取$N_u=N_{u2}$\\[9pt])" << endl;
    report << " e=0, 拉力作用于As与Ap的合力点, 取Nu=Nu2" << endl;
  } else if (!t.far_steel) {
    // Mended: without far-face steel nothing takes the moment about the near resultant.
    book << R"(无$A"_s$和$A"_p$,\ $N_{u1}=0$\\[9pt])" << endl;
    report << " 无A\"s和A\"p, Nu1=0" << endl;
  } else {
    nu1 = (t.fy * v.ASBAR * (t.h0 - real(v.IAB)) + t.fpy * v.APB * (t.h0 - real(v.IAPB))) / real(v.IE);
    book << R"($N_{u1}=\frac{F_yA"_s(h_0-a"_s)+F_{py}A"_p(h_0-a"_p)}{e}$\\[9pt])" << endl;
    book << R"($=\frac{)" << R(4, 0, t.fy) << R"(\times)" << R(7, 1, v.ASBAR) << R"(\times()" << R(6, 1, t.h0) << "-"
         << I(3, v.IAB) << ")+" << R(5, 0, t.fpy) << R"(\times)" << R(7, 1, v.APB) << R"(\times()" << R(6, 1, t.h0)
         << "-" << I(4, v.IAPB) << ")}{" << I(5, v.IE) << "}=" << R(9, 0, nu1) << R"(N$\\[9pt])" << endl;
    report << " Nu1=[Fy×A\"s×(h0-a\"s)+Fpy×A\"p×(h0-a\"p)]/e" << endl;
    report << " =[" << R(4, 0, t.fy) << "×" << R(7, 1, v.ASBAR) << "×(" << R(6, 1, t.h0) << "-" << I(4, v.IAB) << ")+"
           << R(5, 0, t.fpy) << "×" << R(7, 1, v.APB) << "×(" << R(6, 1, t.h0) << "-" << I(4, v.IAPB) << ")]/"
           << I(5, v.IE) << "=" << R(9, 0, nu1) << "N" << endl;
  }
  if (t.ep <= 0.0f) {
    // Mended: with the tension at the far resultant Nu2 divided by e' = 0.
    book << R"($e"=0$,\ 拉力作用于$A"_s$与$A"_p$的合力点,\ 取$N_u=N_{u1}$\\[9pt])" << endl;
    report << " e\"=0, 拉力作用于A\"s与A\"p的合力点, 取Nu=Nu1" << endl;
  } else {
    // The moments about the far resultant, h'0 = h − a' (h − a's without far tendons).
    const float h0p = real(v.IH) - t.ap;
    const float nu2 = (t.fy * v.AS * (h0p - real(v.IA)) + t.fpy * v.AP * (h0p - real(v.IAP))) / t.ep;
    book << R"($N_{u2}=\frac{F_yA_s(h"_0-a_s)+F_{py}A_p(h"_0-a_p)}{e"}$\\[9pt])" << endl;
    book << R"($=\frac{)" << R(4, 0, t.fy) << R"(\times)" << R(7, 1, v.AS) << R"(\times()" << whole_or_real(4, h0p)
         << "-" << I(3, v.IA) << ")+" << R(5, 0, t.fpy) << R"(\times)" << R(7, 1, v.AP) << R"(\times()"
         << whole_or_real(4, h0p) << "-" << R(7, 1, real(v.IAP)) << ")}{" << R(9, 1, t.ep) << "}=" << R(9, 0, nu2)
         << R"(N$\\[9pt])" << endl;
    report << " Nu2=[Fy×As×(h\"0-as)+Fpy×Ap×(h\"0-ap)]/e\"" << endl;
    report << " =[" << R(4, 0, t.fy) << "×" << R(7, 1, v.AS) << "×(" << whole_or_real(4, h0p) << "-" << I(4, v.IA)
           << ")+" << R(5, 0, t.fpy) << "×" << R(7, 1, v.AP) << "×(" << whole_or_real(4, h0p) << "-"
           << R(4, 1, real(v.IAP)) << ")]/" << R(9, 1, t.ep) << "=" << R(9, 0, nu2) << "N" << endl;
    return has1 ? std::min(nu1, nu2) : nu2;
  }
  return nu1;
}

}  // namespace

void ZOQ1503P(const P1Vars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Tension t;
  entry(v, t);
  near_resultant(v, t);
  far_resultant(v, t);
  report << " IH/2-A=" << R(7, 1, real(v.IH / 2) - t.a) << ";IH/2-IAB=" << R(7, 1, 0.5f * real(v.IH) - real(v.IAB))
         << "mm" << endl;
  std::string text;
  if (real(v.IH) - t.a - t.ap <= 0.0f) {
    // Mended: resultants that meet or cross leave no lever arm between them.
    text = "两侧钢筋合力点重合或交叉，请检查输入！";
    book << text << R"(\\[9pt])" << endl;
    report << " " << text << endl;
  } else if (t.ep >= 0.0f) {
    const float nu = small_eccentricity(v, t) / 1000.0f;
    book << "小偏心受拉，取二者较小值，$N_u=" << R(9, 2, nu) << R"(kN$\\[9pt])" << endl;
    report << " 小偏心受拉，取二者较小值，Nu=" << R(9, 2, nu) << "kN" << endl;
    text = (Line() << "小偏心受拉，Nu=" << R(9, 2, nu) << "kN").str();
  } else {
    book << R"(大偏心受拉，暂不能算！\\[9pt])" << endl;
    report << " 大偏心受拉，暂不能算！" << endl;
    text = "大偏心受拉，暂不能算！";
  }
  WDialogPutString(dlg::kResult, squeezed(text, 2));
  finish_files();
}

// ------------------------------------------------------------------ registry

void register_eccentric_tension(Registry& r) {
  r.add_dialog(dialog147());

  ModuleRow m;
  m.code = 1503;
  m.report = "预应力偏拉杆复核.OUT";
  m.pane_open = 280;
  m.pane_closed = 128;
  InputItem& item = m.item;
  item.dialog = 147;
  item.height = 128;
  item.lock = 15;
  item.fill = fill_hook<P1Vars>(1503, GPDP1);
  // A change clears the results only; a move of the focus redraws the section.
  m.preview.blank = {dlg147::kReport};
  m.preview.focus = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg147::kB, b);
    WDialogGetInteger(dlg147::kH, h);
    draw_rectangle(b, h);
  };
  Sequence& q = m.seq;
  q.button = dlg147::kCalculate;
  q.order = "R W O E S C P";
  q.read = read_hook<P1Vars>(1503, GPDP1);
  q.calc = [](Shell& s) { ZOQ1503P(s.calc_vars<P1Vars>()); };
  r.add(m);
}

}  // namespace zoq
