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

  d.add(1063, ControlKind::GroupBox, "输出结果", 240, 80, 235, 44);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 245, 92, 225, 12);
  d.add(dlg147::kCalculate, ControlKind::PushButton, "计算", 245, 107, 70, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 322, 107, 70, 13);
  d.add(dlg::kClose, ControlKind::PushButton, "关闭", 399, 107, 70, 13);
  d.add(dlg147::kReport, ControlKind::Report, "等待计算", 5, 130, 470, 146);

  for (int id : {dlg147::kAreaP, dlg147::kAreaPp, dlg147::kAreaS, dlg147::kAreaSp}) d.control(id).text = "0.0";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

float real(int v) { return static_cast<float>(v); }

// The preview: the rectangle, drawn as a section whose flanges are as wide as the web
// and 0 high.
void draw_rectangle(int b, int h) { draw_flanged_section(b, h, b, 0, b, 0); }

void fill(bool from_file, const P1Vars& v) {
  if (!from_file) {
    // The areas keep the "0.0" of the resource.
    WDialogPutInteger(dlg147::kB, 300);
    WDialogPutInteger(dlg147::kH, 400);
    STCOMBPC(30, dlg147::kConcrete, kPrestressConcreteList);
    STCOMBGJ(300, dlg147::kBars, kSteelGradeList);
    STCOMGJX(1720, dlg147::kTendon, kTendonStrengthList);
    WDialogPutInteger(dlg147::kAs, 40);
    WDialogPutInteger(dlg147::kAsp, 40);
    WDialogPutInteger(dlg147::kAp, 80);
    WDialogPutInteger(dlg147::kApp, 80);
    WDialogPutInteger(dlg147::kE, 10);
    WDialogPutInteger(dlg147::kSigmaPe, 800);
    return;
  }
  WDialogPutInteger(dlg147::kB, v.IB);
  WDialogPutInteger(dlg147::kH, v.IH);
  STCOMBPC(v.ICS, dlg147::kConcrete, kPrestressConcreteList);
  STCOMBGJ(v.ISS, dlg147::kBars, kSteelGradeList);
  STCOMGJX(v.JSS, dlg147::kTendon, kTendonStrengthList);
  WDialogPutInteger(dlg147::kAs, v.IA);
  WDialogPutInteger(dlg147::kAsp, v.IAB);
  WDialogPutInteger(dlg147::kAp, v.IAP);
  WDialogPutInteger(dlg147::kApp, v.IAPB);
  WDialogPutInteger(dlg147::kE, v.IE);
  WDialogPutInteger(dlg147::kSigmaPe, v.IXGM);
  WDialogPutReal(dlg147::kAreaSp, v.ASBAR, "(F7.1)");
  WDialogPutReal(dlg147::kAreaPp, v.APB, "(F7.1)");
  WDialogPutReal(dlg147::kAreaP, v.AP, "(F7.1)");
  WDialogPutReal(dlg147::kAreaS, v.AS, "(F7.1)");
  draw_rectangle(v.IB, v.IH);
}

// An area: not negative (a blank field reads -999) and narrow enough for its F8.1
// field of the input data file.
void area(int& ierr, float v, const char* name) { real_input(ierr, v, name, false, 8, 1); }

void read_back(int& ierr, P1Vars& v) {
  WDialogGetInteger(dlg147::kB, v.IB);
  if (!size_accepted("b", v.IB, 9999)) ++ierr;
  WDialogGetInteger(dlg147::kH, v.IH);
  if (!size_accepted("h", v.IH, 9999)) ++ierr;
  GTCOMBPC(dlg147::kConcrete, kPrestressConcreteList, v.ICS);
  GTCOMBGJ(dlg147::kBars, kSteelGradeList, v.ISS);
  read_tendon_strength(dlg147::kTendon, v.JSS);
  // Mended: the areas are checked and calculated as the input data file keeps them
  // (F8.1): an A's of 1e-30 was calculated and saved as 0.0, and the dialog opened
  // again calculated otherwise.
  WDialogGetReal(dlg147::kAreaSp, v.ASBAR);
  v.ASBAR = as_kept(1, v.ASBAR);
  WDialogGetReal(dlg147::kAreaPp, v.APB);
  v.APB = as_kept(1, v.APB);
  WDialogGetReal(dlg147::kAreaP, v.AP);
  v.AP = as_kept(1, v.AP);
  WDialogGetReal(dlg147::kAreaS, v.AS);
  v.AS = as_kept(1, v.AS);
  WDialogGetInteger(dlg147::kAs, v.IA);
  WDialogGetInteger(dlg147::kAsp, v.IAB);
  WDialogGetInteger(dlg147::kAp, v.IAP);
  WDialogGetInteger(dlg147::kApp, v.IAPB);
  WDialogGetInteger(dlg147::kE, v.IE);
  WDialogGetInteger(dlg147::kSigmaPe, v.IXGM);

  if (!cover_accepted(v.IA)) ++ierr;
  if (v.ASBAR > 0.0f && v.IAB == 0) refuse_input(ierr, "A's＞0，a's不能等于0！");
  if (v.ASBAR <= 0.0f && v.IAB != 0) refuse_input(ierr, "A's=0.0，a'应填 0 ！");
  // Mended: blank fields (-999), distances outside the section, a member without
  // near-face steel (whose resultant was 0/0) and values that the input data file
  // cannot hold went into the calculation.
  if (v.IA > 0 && v.IA >= v.IH && v.IH >= 50) refuse_input(ierr, "as 必须小于 h ！");
  distance_input(ierr, v.IAB, "a's", v.IH);
  distance_input(ierr, v.IAP, "ap", v.IH);
  distance_input(ierr, v.IAPB, "a'p", v.IH);
  if (v.IE < 0) {
    refuse_input(ierr, "拉力偏心距e 不能< 0 ！");
  } else if (v.IE > 9999) {
    refuse_input(ierr, "拉力偏心距e 不能大于 9999 mm！");
  }
  if (v.IXGM < 0) {
    refuse_input(ierr, "有效预应力 不能< 0 ！");
  } else if (v.IXGM > v.JSS) {
    refuse_input(ierr, "有效预应力 不能大于预应力筋强度标准值 ！");
  }
  area(ierr, v.AP, "Ap");
  area(ierr, v.APB, "A'p");
  area(ierr, v.AS, "As");
  area(ierr, v.ASBAR, "A's");
  if (v.AP >= 0.0f && v.AS >= 0.0f && v.AP + v.AS <= 0.0f) refuse_input(ierr, "Ap与As不能同为0！");
}

void write_file(const WorkingPath& path, int& ierr, const P1Vars& v) {
  write_data_file(path, ierr, [&](Unit& file) {
    for (int n : {v.IB, v.IH, v.ICS, v.ISS, v.JSS, v.IA, v.IAB, v.IAP, v.IAPB, v.IE, v.IXGM}) file << I(6, n) << ",";
    file << F(8, 1, v.AP) << "," << F(8, 1, v.APB) << "," << F(8, 1, v.AS) << "," << F(8, 1, v.ASBAR) << endl;
    file << " 这是ZOQ-P1屏幕交互输入形成的输入数据文件" << endl;
    file << " IB,IH,ICS,ISS,JSS,IA,IAB,IAP,IAPB,IE,IXGM,AP,APB,AS,ASBAR" << endl;
  });
}

}  // namespace

void GPDP1(int mode, int lpath, WorkingPath& path, int& ierr, P1Vars& v) {
  ierr = 0;
  PATHANDNAMEF(lpath, "zoq-1503.TXT", path);
  const long long size = WInfoFileSize(path.text());
  if (mode == 1) {
    P1Vars f = v;
    bool from_file = false;
    if (size >= 1) {
      ListReader file = ListReader::from_file(path.text());
      from_file = file.read(f.IB, f.IH, f.ICS, f.ISS, f.JSS, f.IA, f.IAB, f.IAP, f.IAPB, f.IE, f.IXGM, f.AP, f.APB,
                            f.AS, f.ASBAR);
    }
    if (from_file) v = f;
    fill(from_file, v);
    return;
  }
  if (mode != 0) return;
  read_back(ierr, v);
  write_file(path, ierr, v);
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
  item.fill = [](Shell& s) { GPDP1(1, s.lpath, s.path, s.shell_ierr, s.fill_vars<P1Vars>()); };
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
  q.read = [](Shell& s) { GPDP1(0, s.lpath, s.path, s.ierr, s.calc_vars<P1Vars>()); };
  q.calc = [](Shell& s) { ZOQ1503P(s.calc_vars<P1Vars>()); };
  r.add(m);
}

}  // namespace zoq
