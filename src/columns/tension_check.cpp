// Modules 206 and 223, the checks of a rectangular member in eccentric tension with given
// bars: ZOQRSLC, ZOQSLE0C and their registry rows.
#include "columns/tension_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// What both checks work with; forces in N.
struct Check {
  int module = 0;
  int a = 0, b = 0, h = 0, h0 = 0;
  float as = 0, asp = 0;
  float fc = 0, xib = 0, alpha1 = 1.0f;
  float fy = 0, fyp = 0, ft = 0;
  bool seismic = false;  // 206 with the flag exactly 1
  float gamma = 1.0f;    // γRE: 0.85 in a seismic check
};

// fy and f'y by the steel grade, each routine with its own table; the text of the brief
// line of the strengths, empty for a grade that the table does not list.
std::string strengths(Check& c, int grade) {
  if (grade < 250) {
    c.fy = c.fyp = 210.0f;
    return R"(; Fy=F"y= 210 N/mm^2; Fc=)";
  }
  if (grade < 310) {
    c.fy = c.fyp = 270.0f;
    return R"(; Fy=F"y= 270 N/mm^2; Fc=)";
  }
  if (grade < 340) {
    c.fy = c.fyp = 300.0f;
    return R"(; Fy=F"y= 300 N/mm^2; Fc=)";
  }
  if (grade <= 400 || (c.module == 223 && grade <= 405)) {
    c.fy = c.fyp = 360.0f;
    return grade == 400 ? R"( Fy=F"y= 360 N/mm^2; Fc=)" : "";
  }
  if (c.module == 223 || grade <= 500) {
    c.fy = 435.0f;
    c.fyp = 410.0f;
    return c.module == 223 || grade == 500 ? R"( Fy= 435, F"y= 410 N/mm^2; Fc=)" : "";
  }
  c.fy = 520.0f;
  c.fyp = 410.0f;
  return grade >= 600 ? R"( Fy= 520, F"y= 410 N/mm^2; Fc=)" : "";
}

// The closing lines of a check: 1025 and both files.
// The result line, after the given bars against the least ratios of GB 50010 Table 8.5.1
// (不应小于): a face in tension at least max(0.2 %, 45 ft/fy %) of b h (As always, A's in
// small eccentric tension), A's of large eccentric tension at least 0.2 %.
void finish(const Check& c, bool small, std::string result) {
  // Mended (GB 50010 Table 8.5.1): the checks gave the capacity of any bars without a word
  // on the least ratios of the faces.
  const float area = real(c.b) * real(c.h);
  const double tension_least = std::max(0.2, 45.0 * static_cast<double>(c.ft) / static_cast<double>(c.fy));
  const std::string far = least_ratio_short_of(c.as, area, tension_least, R"(一侧受拉钢筋$A_s$)", "一侧受拉钢筋As");
  const std::string near = small ? least_ratio_short_of(c.asp, area, tension_least, R"(一侧受拉钢筋$A"_s$)", R"(一侧受拉钢筋A"s)")
                                 : least_ratio_short_of(c.asp, area, 0.2, R"(一侧纵向钢筋$A"_s$)", R"(一侧纵向钢筋A"s)");
  put_result(dlg::kResult, verdict_with(result, far.empty() ? near : far), 1);
  finish_files();
}

// "\frac{...}{" or, in a seismic check, "\frac{...}{0.85\times".
const char* over_gamma(const Check& c) { return c.seismic ? R"()}{0.85\times)" : ")}{"; }

// ------------------------------------------------------------------ small eccentric tension

// Both faces in tension at fy: the moments about each face, the smaller capacity.
void small_tension(const Check& c, float e0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float e = 0.5f * real(c.h) - e0 - real(c.a);
  const float ep = e0 + 0.5f * real(c.h) - real(c.a);
  book << R"($e=h/2-e_0-a_s=0.5\times)" << I(5, c.h) << "-" << widened(7, 1, e0) << "-" << I(3, c.a) << "=" << widened(6, 1, e)
       << R"(mm$\\[9pt])" << endl;
  book << R"($e"=h/2+e_0-a_s=0.5\times)" << I(5, c.h) << "+" << widened(7, 1, e0) << "-" << I(3, c.a) << "=" << widened(6, 1, ep)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, e0) << " mm; e=" << widened(6, 1, e) << R"( mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
  const float lever = real(c.h0 - c.a);
  float nu = c.fy * c.asp * lever / (c.gamma * e);
  float nu1 = c.fy * c.as * lever / (c.gamma * ep);
  // Mended: with the force on the line of a face's bars (e or e' of nothing) the moments
  // about those bars bound nothing, and the capacity came out infinite; the moments
  // about the other face govern.
  if (e > 0.0f) {
    book << (c.seismic ? R"($N_u=\frac{f_yA"_s(h_0-a_s)}{\gamma_{RE}e}=\frac{)" : R"($N_u=\frac{f_yA"_s(h_0-a_s)}{e}=\frac{)")
         << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.asp) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a)
         << over_gamma(c) << widened(7, 1, e) << "}=" << widened(8, 2, nu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  if (ep > 0.0f) {
    book << (c.seismic ? R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{\gamma_{RE}e"}=\frac{)" : R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e"}=\frac{)")
         << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.as) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a)
         << over_gamma(c) << widened(7, 1, ep) << "}=" << widened(8, 2, nu1 / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  if (!(e > 0.0f)) {
    book << R"($e\leq0$,\ 取$N_u=N_{u1}$\\[9pt])" << endl;
    report << " e≤0, Nu=Nu1=" << widened(12, 1, nu1) << "N" << endl;
    nu = nu1;
  } else if (!(ep > 0.0f)) {
    book << R"($e"\leq0$,\ 取$N_{u1}=N_u$\\[9pt])" << endl;
    report << R"( e"≤0, Nu1=Nu=)" << widened(12, 1, nu) << "N" << endl;
    nu1 = nu;
  } else {
    report << " Nu=" << widened(12, 1, nu) << ",Nu1=" << widened(12, 1, nu1) << "N, 取小者" << endl;
  }
  nu = std::min(nu, nu1) / 1000.0f;
  book << "取两者较小者，得$N_u=" << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
  const std::string line = Line() << "小偏心受拉e0=" << widened(8, 1, e0) << " mm; Nu=" << widened(12, 2, nu) << "kN";
  report << " " << line << endl;
  finish(c, true, line);
}

// ------------------------------------------------------------------ large eccentric tension

// The capacity of the large case in kN, or false when ξ has no real value (the stop is
// written).
bool large_tension(const Check& c, float e0, float& nu) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float e = e0 - 0.5f * real(c.h) + real(c.a);
  const float ep = e0 + 0.5f * real(c.h) - real(c.a);
  // e and e' of a large eccentricity, of more than eight digits: as the printed e0 gives them.
  book << R"($e=e_0-h/2+a"_s=)" << widened(7, 1, e0) << R"(-0.5\times)" << I(5, c.h) << "+" << I(3, c.a) << "="
       << widened_exact(6, 1, e, static_cast<double>(e0) - 0.5 * c.h + c.a) << R"(mm$\\[9pt])" << endl;
  book << R"($e"=e_0+h/2-a"_s=)" << widened(7, 1, e0) << R"(+0.5\times)" << I(5, c.h) << "-" << I(3, c.a) << "="
       << widened_exact(6, 1, ep, static_cast<double>(e0) + 0.5 * c.h - c.a) << R"(mm$\\[9pt])" << endl;
  const float h0 = real(c.h0);
  const float k = 1.0f + e / h0;
  const float radicand = k * k - 2.0f * (c.fy * c.as * e - c.fyp * c.asp * ep) / (c.alpha1 * c.fc * real(c.b) * h0 * h0);
  book << R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-\frac{2(f_yA_se-f"_yA"_se")}{\alpha_1f_cbh^2_0}}$\\[9pt])"
       << endl;
  book << R"(\indent$=(1+\frac{)" << widened(7, 1, e) << "}{" << I(4, c.h0) << R"(})-\sqrt{(1+\frac{)" << widened(7, 1, e) << "}{"
       << I(4, c.h0) << R"(})^2-\frac{2()" << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.as) << R"(\times)" << widened(7, 1, e)
       << "-" << widened(4, 0, c.fyp) << R"(\times)" << widened(7, 1, c.asp) << R"(\times)" << widened(7, 1, ep) << ")}{"
       << widened(4, 2, c.alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h0)
       << R"(^2}}$\\[9pt])" << endl;
  if (!(radicand >= 0.0f)) {
    // Mended: without a real root every range test failed and ξ was printed undefined.
    report << " e0=" << widened(6, 1, e0) << " mm; e=" << widened(6, 1, e) << R"( mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
    report << " 根号下小于0, ξ无实数解" << endl;
    book << R"(根号下小于0,\ $\xi$无实数解\\[9pt])" << endl;
    put_result(dlg::kResult, "根号下小于0, ξ无实数解", 0);
    finish_files();
    return false;
  }
  const float xi = k - std::sqrt(radicand);
  book << R"(\indent$=)" << widened(7, 3, xi);
  report << " e0=" << widened(6, 1, e0) << " mm; e=" << widened(6, 1, e) << R"( mm; e"=)" << widened(6, 1, ep) << " mm,ξ=" << widened(5, 3, xi)
         << endl;
  const float two_a = 2.0f * real(c.a) / h0;
  if (xi < two_a) {
    book << R"(<\frac{2a"_s}{h_0}=\frac{2\times)" << I(3, c.a) << "}{" << I(4, c.h0) << "}=" << widened(7, 3, two_a)
         << R"($\\[9pt])" << endl;
    nu = c.fy * c.as * real(c.h0 - c.a) / (c.gamma * ep) / 1000.0f;
    book << (c.seismic ? R"($N_u=\frac{f_yA_s(h_0-a"_s)}{\gamma_{RE}e"}=\frac{)" : R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{)")
         << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.as) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a)
         << over_gamma(c) << widened(7, 1, ep) << "}=" << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
    if (c.module == 223) {
      report << R"( Nu=[Fy×As×(h0-a"s)]/e"=[)" << widened(4, 0, c.fy) << "×" << widened(7, 1, c.as) << "×(" << I(4, c.h0) << "-"
             << I(3, c.a) << ")]/" << widened(7, 1, ep) << "=" << widened(8, 2, nu) << "kN" << endl;
    }
    return true;
  }
  const float area = c.fy * c.as - c.fyp * c.asp;
  const char* close = c.seismic ? ")/0.85=" : "=";
  if (xi <= c.xib) {
    book << R"(\geq\frac{2a"_s}{h_0}=\frac{2\times)" << I(3, c.a) << "}{" << I(4, c.h0) << "}=" << widened(7, 3, two_a)
         << R"($,\ 且$\leq\xi_b=)" << widened(5, 3, c.xib) << R"($\\[9pt])" << endl;
    nu = (area - c.alpha1 * c.fc * real(c.b) * xi * h0) / c.gamma / 1000.0f;
    book << (c.seismic ? R"($N_u=(f_yA_s-f"_yA"_s-\alpha_1f_cb\xi h_0)/\gamma_{RE}=()"
                       : R"($N_u=f_yA_s-f"_yA"_s-\alpha_1f_cb\xi h_0=)")
         << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.as) << "-" << widened(4, 0, c.fyp) << R"(\times)" << widened(7, 1, c.asp) << "-"
         << widened(4, 2, c.alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << widened(5, 3, xi)
         << R"(\times)" << I(4, c.h0) << close << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
    return true;
  }
  book << R"(>\xi_b=)" << widened(5, 3, c.xib) << R"($\\[9pt])" << endl;
  nu = (area - c.alpha1 * c.fc * real(c.b) * c.xib * h0) / c.gamma / 1000.0f;
  book << (c.seismic ? R"($N_u=(f_yA_s-f"_yA"_s-\alpha_1f_cb\xi_bh_0)/\gamma_{RE}=()"
                     : R"($N_u=f_yA_s-f"_yA"_s-\alpha_1f_cb\xi_bh_0=)")
       << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.as) << "-" << widened(4, 0, c.fyp) << R"(\times)" << widened(7, 1, c.asp) << "-"
       << widened(4, 2, c.alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)"
       << widened(5, 3, c.xib) << R"(\times)" << I(4, c.h0) << close << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
  // Mended: the second capacity was the moment α1 fc b ξb h0² (1 − 0.5ξb) compared with a
  // force. It is now the force of (6.2.23-4) with x = ξb h0:
  // N e ≤ α1 fc b x (h0 − x/2) + f'y A's (h0 − a's).
  const float nu1 = (c.alpha1 * c.fc * real(c.b) * c.xib * h0 * h0 * (1.0f - 0.5f * c.xib) +
                     c.fyp * c.asp * real(c.h0 - c.a)) /
                    (c.gamma * e) / 1000.0f;
  book << (c.seismic ? R"($N_{u1}=\frac{\alpha_1f_cb\xi_bh^2_0(1-0.5\xi_b)+f"_yA"_s(h_0-a"_s)}{\gamma_{RE}e}$\\[9pt])"
                     : R"($N_{u1}=\frac{\alpha_1f_cb\xi_bh^2_0(1-0.5\xi_b)+f"_yA"_s(h_0-a"_s)}{e}$\\[9pt])")
       << endl;
  book << R"(\indent$=\frac{)" << widened(4, 2, c.alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times)" << widened(5, 3, c.xib) << R"(\times)" << I(4, c.h0) << R"(^2(1-0.5\times)" << widened(5, 3, c.xib) << ")+"
       << widened(4, 0, c.fyp) << R"(\times)" << widened(7, 1, c.asp) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a)
       << over_gamma(c) << widened(7, 1, e) << "}=" << widened(8, 2, nu1) << R"(kN$\\[9pt])" << endl;
  nu = std::min(nu, nu1);
  book << "取两者较小者，得$N_u=" << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
  return true;
}

// ------------------------------------------------------------------ the check

// Steps 1 to 3 of both checks: the inputs in both files and the strengths.
Check begin(int module, const EnmVars& v, float e0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Check c;
  c.module = module;
  c.a = v.a;
  c.b = v.b;
  c.h = v.h;
  c.h0 = v.h - v.a;
  c.as = v.As;
  c.asp = v.Asp;
  c.seismic = module == 206 && v.KDZ == 1;
  c.gamma = c.seismic ? 0.85f : 1.0f;
  report << " 矩形单向偏心受拉构件承载力复核" << endl;
  if (module == 206) {
    report << " N=" << widened(8, 2, v.axial) << " kN; M=" << widened(8, 2, v.moment) << " kN-m; As=" << widened(7, 1, v.As) << R"(; A"s=)"
           << widened(7, 1, v.Asp) << " mm^2" << endl;
  } else {
    report << " As=" << widened(7, 1, v.As) << R"(; A"s=)" << widened(7, 1, v.Asp) << " mm^2, e0=" << widened(7, 1, e0) << "mm" << endl;
  }
  report << " b=" << widened(5, 0, real(c.b)) << R"(mm; a=a"=)" << widened(4, 0, real(c.a)) << "mm; h=" << widened(6, 0, real(c.h))
         << "mm; h0=" << widened(6, 0, real(c.h0)) << "mm" << endl;

  TEXHEADR(module, module == 206 ? "zoq0206.pdf" : "zoq0223.pdf", "矩形单向偏心受拉构件承载力复核");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, c.b) << R"(mm,\ h=)" << I(5, c.h) << R"(mm,\ a_s=a"_s=)" << I(3, c.a) << R"(mm$,\ 混凝土C)"
       << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"(MPa\\[9pt])" << endl;
  if (module == 206) {
    book << "$A_s=" << widened(7, 1, v.As) << R"(mm^2,\ A"_s=)" << widened(7, 1, v.Asp) << R"(mm^2,\ N=)" << widened(7, 2, v.axial)
         << R"(kN,\ M_2=)" << widened(6, 2, v.moment)
         << (c.seismic ? R"(kN\bullet m$,\ 抗震设计\\[9pt])" : R"(kN\bullet m$,\ 非抗震设计\\[9pt])") << endl;
  } else {
    book << "$A_s=" << widened(7, 1, v.As) << R"(mm^2,\ A"_s=)" << widened(7, 1, v.Asp) << R"(mm^2,\ e_0=)" << widened(7, 1, e0)
         << R"(mm$\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  const float fcu = real(v.CC);
  c.fc = GETFC(fcu);
  c.xib = CKMAX(fcu, v.JS);
  c.ft = GETFT(fcu);
  c.alpha1 = column_stress_block(v.CC).alpha1;
  const std::string line = strengths(c, v.JS);
  if (!line.empty()) {
    report << " C" << I(2, v.CC) << line << widened(4, 1, c.fc) << " N/mm^2; ξb=" << widened(5, 3, c.xib) << endl;
  }
  return c;
}

// Steps 5 to 8 from e0 on.
void check_at(const Check& c, float e0, float n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool large = e0 > 0.5f * real(c.h) - real(c.a);
  book << (large ? R"($e_0>0.5(h_0-a"_s)=0.5\times()" : R"($e_0\leq 0.5(h_0-a"_s)=0.5\times()") << I(4, c.h0) << "-"
       << I(3, c.a) << ")=" << I(4, c.h / 2 - c.a) << (large ? R"(mm$属于大偏心受拉\\[9pt])" : R"(mm$属于小偏心受拉\\[9pt])")
       << endl;
  book << (c.module == 206 ? R"(②计算配筋\\[9pt])" : R"(②计算受拉承载力\\[9pt])") << endl;
  if (!large) {
    small_tension(c, e0);
    return;
  }
  float nu = 0.0f;
  if (!large_tension(c, e0, nu)) return;
  std::string line;
  if (c.module == 206) {
    line = Line() << "大偏拉e0=" << widened(8, 1, e0) << "mm;Nu=" << widened(7, 2, nu) << (nu >= n ? "kN≥N满足。" : "kN＜N不满足。");
  } else {
    line = Line() << "大偏心受拉e0=" << widened(8, 1, e0) << " mm; Nu=" << widened(12, 2, nu) << "kN";
  }
  report << " " << line << endl;
  finish(c, false, line);
}

}  // namespace

// Mended (206 and 223): a force, an e0, a moment or bars beyond the usual gave e0 = M/N, ξ
// and the capacities too wide for their fields, printed as asterisks; the fields of the
// lines widen just enough.
void ZOQRSLC(const EnmVars& v) {
  const Check c = begin(206, v, 0.0f);
  // Mended: a force of next to nothing (below 0.01 kN) put e0 = M/N beyond every field of
  // the lines; it stops as a force of nothing does.
  if (v.axial <= 0.01f) {
    brief_report() << " 受拉复核，拉力应填正数！" << endl;
    put_result(dlg::kResult, "受拉复核，拉力应填正数！", 0);
    finish_files();
    return;
  }
  calc_book() << R"(①求偏心距\\[9pt])" << endl;
  const float e0 = 1000.0f * v.moment / v.axial;
  calc_book() << R"($e_0=\frac{M}{N}=\frac{)" << widened(9, 2, v.moment) << R"(\times10^3}{)" << widened(9, 1, v.axial) << "}="
              << widened(7, 1, e0) << R"(mm$\\[9pt])" << endl;
  check_at(c, e0, v.axial);
}

void ZOQSLE0C(const EnmVars& v) {
  const Check c = begin(223, v, v.axial);
  calc_book() << R"(①判断大小偏拉\\[9pt])" << endl;
  check_at(c, v.axial, 0.0f);
}

// ------------------------------------------------------------------ registry rows

void register_tension_checks(Registry& r) {
  r.add(dialog128_row(206, "矩形受拉构件复核.out", "ZOQ-206矩形截面单向偏心受拉构件承载力复核",
                      {{FieldEdit::Text, dlg128::kMomentLabel, "M/kN·m"},
                       {FieldEdit::Text, dlg128::kAxialLabel, "N拉为正/kN"},
                       {FieldEdit::Blank, dlg128::kLcLabel, " "},
                       {FieldEdit::Hide, dlg128::kSeismic, ""},
                       {FieldEdit::Hide, dlg128::kLc, ""}},
                      true, [](EnmVars& v) { ZOQRSLC(v); }));
  r.add(dialog128_row(223, "矩形受拉杆e0复核.out", "ZOQ-223矩形截面单偏拉杆承载力复核（已知e0求N）",
                      {{FieldEdit::Text, dlg128::kAxialLabel, "e0/mm"},
                       {FieldEdit::Blank, dlg128::kLcLabel, " "},
                       {FieldEdit::Blank, dlg128::kMomentLabel, " "},
                       {FieldEdit::Hide, dlg128::kSeismic, ""},
                       {FieldEdit::Hide, dlg128::kLc, ""},
                       {FieldEdit::Hide, dlg128::kMoment, ""}},
                      true, [](EnmVars& v) { ZOQSLE0C(v); }));
}

}  // namespace zoq
