// Modules 209 and 210, the checks of a rectangular column in eccentric compression with
// given bars: ZOQEN (the axial capacity at a given e0), ZOQENM (the moment capacity at a
// given N) and their registry rows.
#include "columns/compression_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/secondorder.h"
#include "columns/stability.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/axial_capacity.h"
#include "shared/axial_ratio.h"
#include "shared/bar_stress.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// The section, the bars and the strengths of both checks; f'y = fy.
struct Column {
  int a = 0, b = 0, h = 0, h0 = 0, lc = 0;
  float as = 0, asp = 0, ratio = 0;  // As, A's, M1/M2
  float fc = 0, fy = 0, xib = 0, xiy = 0;
  StressBlock block;
  float ea = 0, i = 0;
};

Column column_of(const EnmVars& v) {
  Column c;
  c.a = v.a;
  c.b = v.b;
  c.h = v.h;
  c.h0 = v.h - v.a;
  c.lc = v.lc;
  c.as = v.As;
  c.asp = v.Asp;
  c.ratio = v.moment;
  const float fcu = real(v.CC);
  c.fc = GETFC(fcu);
  c.fy = GETFY(v.JS);
  c.xib = CKMAX(fcu, v.JS);
  c.block = column_stress_block(v.CC);
  c.xiy = 2.0f * c.block.beta1 - c.xib;
  c.ea = std::max(real(c.h) / 30.0f, 20.0f);
  c.i = 0.289f * real(c.h);
  return c;
}

// Step 1 of both checks: the brief line of the inputs.
void input_line(const Column& c, int grade) {
  brief_report() << " b=" << widened(6, 0, real(c.b)) << "; h=" << widened(6, 0, real(c.h)) << "; a=" << I(3, c.a) << "mm; C"
                 << I(2, grade) << "; Fy=" << widened(4, 0, c.fy) << "MPa; As=" << widened(7, 1, c.as) << R"(; A"s=)"
                 << widened(7, 1, c.asp) << "mm^2" << endl;
}

void h0_and_ea_lines(const Column& c) {
  calc_book() << R"($h_0=h-a_s=)" << I(5, c.h) << "-" << I(3, c.a) << "=" << I(5, c.h0) << R"(mm$\\[9pt])" << endl;
}

void ea_line(const Column& c) {
  calc_book() << R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)" << I(4, c.h) << R"(}{30},\ 20\}=)" << widened(7, 1, c.ea)
              << R"(mm$\\[9pt])" << endl;
}

// The lines of the second-order decision of 210, which applies the magnifier whatever the
// decision and says so (GB 50010 6.2.3: M1/M2 against 0.9, lc/i against 34 − 12 M1/M2, and
// the axial compression ratio n = N/(fc A) of the force given against 0.9).
// Mended (GB 50010 6.2.3): the line said that the effect may be left out by M1/M2 and lc/i
// alone, where an axial ratio above 0.9 asks for it; it now says that it is to be taken.
void second_order_lines_210(const Column& c, float n) {
  Unit& book = calc_book();
  if (!(c.ratio <= 0.9f)) {
    book << R"($M_1/M_2>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])" << endl;
    return;
  }
  book << R"($M_1/M_2 \leq 0.9$\\[9pt])" << endl;
  const float limit = slenderness_limit(c.ratio);
  const float slender = real(c.lc) / c.i;
  if (deflection_effect_left_out(c.ratio, n, slender)) {
    book << R"(且$\frac{l_c}{i}=\frac{)" << I(7, c.lc) << "}{" << widened(7, 2, c.i) << "}=" << widened(6, 2, slender)
         << R"(\leq 34-12(M_1/M_2)=)" << widened(6, 2, limit);
    // Mended: the book said that the effect is not considered while the check applies
    // the magnifier all the same; it now says what is done.
    book << R"($可不考虑自身挠曲二阶效应,\ 以下仍偏安全地按$M=C_m\eta_{ns}M_2$求$M_2$\\[9pt])" << endl;
    return;
  }
  if (slender <= limit) {
    book << R"(且$\frac{l_c}{i}=\frac{)" << I(7, c.lc) << "}{" << widened(7, 2, c.i) << "}=" << widened(6, 2, slender)
         << R"(\leq 34-12(M_1/M_2)=)" << widened(6, 2, limit) << R"($\\[9pt])" << endl;
    book << R"(但轴压比$\frac{N}{f_cA}=)" << apart(5, 3, n, 0.9f) << R"(>0.9$须考虑自身挠曲二阶效应\\[9pt])" << endl;
    return;
  }
  book << R"(但$\frac{l_c}{i}=\frac{)" << I(7, c.lc) << "}{" << widened(7, 2, c.i) << "}=" << widened(9, 2, slender)
       << R"(>34-12(M_1/M_2)=)" << widened(6, 2, limit) << R"($须考虑自身挠曲二阶效应\\[9pt])" << endl;
}

// The given bars against GB 50010 Table 8.5.1 (all bars at least ρmin, each face 0.2 % of
// b h: 不应小于) and 9.3.1 (all bars 不宜大于5%): a line in both files for each least not
// met and above 5 %; the words for the result line where a least is not met or the bars
// pass 5 %.
std::string given_bars_lines(const Column& c, int steel, int grade) {
  // Mended (GB 50010 Table 8.5.1): the checks gave the capacity of any bars without a word
  // on the least ratios (As 400 mm² on 400 x 600, 0.17 % of a face).
  const float area = real(c.b) * real(c.h);
  const float total = 100.0f * (c.as + c.asp) / area;
  std::string words = least_ratio_short_of(c.as + c.asp, area, least_total_percent(steel, grade), "全部纵向钢筋", "全部纵向钢筋");
  const std::string far = least_ratio_short_of(c.as, area, 0.2, R"(一侧纵向钢筋$A_s$)", "一侧纵向钢筋As");
  const std::string near = least_ratio_short_of(c.asp, area, 0.2, R"(一侧纵向钢筋$A"_s$)", R"(一侧纵向钢筋A"s)");
  if (words.empty()) words = far.empty() ? near : far;
  return both_words(words, largest_ratio_reminder(total));
}

// ------------------------------------------------------------------ 209, the axial capacity

// Cm of 209 (0.7 + 0.3 M1/M2 within 0.7 to 1.0) with its lines, after the brief line of
// the inputs of the magnifier.
float moment_factor_209(const Column& c, float e0) {
  Unit& book = calc_book();
  brief_report() << " Lc=" << I(7, c.lc) << "mm; e0=" << widened(8, 2, e0) << " mm; M1/M2=" << widened(6, 3, c.ratio)
                 << "; ea=" << widened(8, 2, c.ea) << " mm" << endl;
  float cm = 0.7f + 0.3f * c.ratio;
  book << R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)" << widened(6, 3, c.ratio) << "=" << widened(7, 3, cm);
  if (cm < 0.7f) {
    book << R"(<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
    cm = 0.7f;
  } else if (cm > 1.0f) {
    book << R"(>1$,\ 取$C_m=1$\\[9pt])" << endl;
    cm = 1.0f;
  } else {
    book << R"($\\[9pt])" << endl;
  }
  return cm;
}

// ηns of formula 6.2.4-3 with M2/N = e0 (the force and the moment of the check are those of
// the eccentricity given): 1 + (lc/h)² ζc h0 / (1300 (e0 + ea)).
float eta_209(const Column& c, float ei, float zc) {
  const float slender = real(c.lc) / real(c.h);
  return 1.0f + slender * slender * zc * real(c.h0) / (1300.0f * ei);
}

// The lines of ηns at the ζc taken.
void eta_lines_209(const Column& c, float e0, float ei, float zc, float eta) {
  Unit& book = calc_book();
  book << R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
  book << R"(\indent$=1+\frac{1}{1300\times()" << widened(6, 1, e0) << "+" << widened(6, 1, c.ea) << ")/" << I(4, c.h0)
       << R"(}(\frac{)" << I(7, c.lc) << "}{" << I(4, c.h) << R"(})^2\times)" << widened(5, 3, zc) << "=" << widened(5, 3, eta)
       << R"($\\[9pt])" << endl;
  brief_report() << " h0/[1300×(e0+ea)]=" << widened(5, 0, real(c.h0)) << "/[1300×(" << widened(7, 2, e0) << "+"
                 << widened(6, 2, c.ea) << ")]=" << widened(7, 5, real(c.h0) / (1300.0f * ei)) << endl;
}

// The large-eccentricity capacity Nu = α1 fc b x + fy (A's − As) with its lines.
float large_capacity(const Column& c, float x) {
  Unit& book = calc_book();
  const float nu = (c.block.alpha1 * c.fc * real(c.b) * x + c.fy * (c.asp - c.as)) / 1000.0f;
  book << R"($N_u=\alpha_1f_cbx+f_y(A"_s-A_s)$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 2, c.block.alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times)" << widened(6, 1, x) << "+" << widened(4, 0, c.fy) << R"(\times()" << widened(7, 1, c.asp) << "-" << widened(7, 1, c.as)
       << ")=" << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
  brief_report() << R"( Nu=α1×Fc×b×x+Fy(A"s-As))" << endl;
  brief_report() << " =" << widened(4, 2, c.block.alpha1) << "×" << widened(4, 1, c.fc) << "×" << I(4, c.b) << "×" << widened(6, 1, x)
                 << "+" << widened(4, 0, c.fy) << "×(" << widened(7, 1, c.asp) << "-" << widened(7, 1, c.as) << ")=" << widened(8, 2, nu)
                 << "kN" << endl;
  return nu;
}

// σs of the bars As far from the force at the depth x, GB 50010 6.2.8-3 within
// −f'y ≤ σs ≤ fy (f'y = fy here).
float far_bar_stress(const Column& c, float x) {
  return held_bar_stress(stress_by_depth(x / real(c.h0), c.block.beta1, c.xib, c.fy), c.fy, c.fy);
}

// The root x = −B + √(B² − 2C) of 0.5 x² + B x + C = 0, the moments about the force
// divided by α1 fc b, with its line.
float depth_root(float qb, float qc) {
  const float x = -qb + std::sqrt(std::max(qb * qb - 2.0f * qc, 0.0f));
  // the root of a B of 10^8 mm (an e0 beyond any member) prints all its digits as carried in double
  const double exact = -static_cast<double>(qb) + std::sqrt(std::max(static_cast<double>(qb) * qb - 2.0 * qc, 0.0));
  calc_book() << R"($x=-B+\sqrt{B^2-2C}=-()" << widened(8, 1, qb) << R"()+\sqrt{()" << widened(8, 1, qb) << R"()^2-2\times()"
              << widened(11, 0, qc) << ")}=" << widened_exact(6, 1, x, exact) << R"(mm$\\[9pt])" << endl;
  return x;
}

// The depth of the small eccentricity from the moments about the force (6.2.17-1 and
// 6.2.17-2 with N taken out), α1 fc b x (e − h0 + 0.5x) + f'y A's e' − σs As e = 0, with
// σs of 6.2.8-3; where ξ reaches ξy = 2β1 − ξb, σs = −f'y and the equation again.
float small_depth(const Column& c, float e, float ep) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  const float beta1 = c.block.beta1;
  const float h0 = real(c.h0);
  const float fcb = alpha1 * c.fc * real(c.b);
  book << R"(对轴向压力作用点取矩,\ $\alpha_1f_cbx(e-h_0+0.5x)+f"_yA"_se"-\sigma_sA_se=0$,\ )"
       << R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}$\\[9pt])" << endl;
  const float qb = (1.0f - c.fy * c.as / ((c.xib - beta1) * fcb * h0)) * e - h0;
  const float qc = (beta1 / (c.xib - beta1) * c.fy * c.as * e + c.fy * c.asp * ep) / fcb;
  book << R"(⑤再次确定方程$Ax^2+Bx+C=0$的系数,\ $A=1/2$\\[9pt])" << endl;
  book << R"($B=(1-\frac{1}{\xi_b-\beta_1}\frac{f_yA_s}{\alpha_1f_cbh_0})e-h_0$\\[9pt])" << endl;
  book << R"(\indent$=(1-\frac{1}{)" << widened(5, 3, c.xib) << "-" << widened(4, 2, beta1) << R"(}\frac{)" << widened(4, 0, c.fy)
       << R"(\times)" << widened(6, 1, c.as) << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)"
       << I(4, c.b) << R"(\times)" << I(4, c.h0) << "})" << widened(6, 1, e) << "-" << I(4, c.h0) << "=" << widened(6, 1, qb)
       << R"($\\[9pt])" << endl;
  book << R"($C=\frac{1}{\alpha_1f_cb}(\frac{\beta_1}{\xi_b-\beta_1}f_yA_se+f"_yA"_se")$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, 0, c.fy) << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc)
       << R"(\times)" << I(4, c.b) << R"(}(\frac{)" << widened(4, 2, beta1) << "}{" << widened(5, 3, c.xib) << "-"
       << widened(4, 2, beta1) << "}" << widened(6, 1, c.as) << R"(\times)" << widened(6, 1, e) << "+" << widened(6, 1, c.asp)
       << R"(\times)" << widened(6, 1, ep) << ")=" << widened(9, 0, qc) << R"($\\[9pt])" << endl;
  report << " B=" << widened(8, 1, qb) << "; C=" << widened(11, 0, qc) << endl;
  float x = depth_root(qb, qc);
  if (x < c.xiy * h0) return x;
  book << R"($\xi=)" << widened(5, 3, x / h0) << R"(\geq\xi_y=2\beta_1-\xi_b=)" << widened(5, 3, c.xiy)
       << R"($,\ 取$\sigma_s=-f"_y$重新求解\\[9pt])" << endl;
  const float qb2 = e - h0;
  const float qc2 = c.fy * (c.asp * ep + c.as * e) / fcb;
  book << R"($B=e-h_0=)" << widened(6, 1, e) << "-" << I(4, c.h0) << "=" << widened(6, 1, qb2) << R"(,\ C=\frac{f"_y(A"_se"+A_se)}{\alpha_1f_cb}=)"
       << widened(9, 0, qc2) << R"($\\[9pt])" << endl;
  report << " ξ≥ξy, σs=-F\"y; B=" << widened(8, 1, qb2) << "; C=" << widened(11, 0, qc2) << endl;
  x = depth_root(qb2, qc2);
  return x;
}

// The capacity of the small eccentricity at the depth x: Nu by the force equation
// (6.2.17-1) and by the moment equation (6.2.17-2); they agree at the depth found, and
// where x was held to h (`held`) the smaller holds. Returns Nu in kN.
float small_capacity(const Column& c, float x, float e, bool held) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  const float h0 = real(c.h0);
  const float sigma = far_bar_stress(c, x);
  // The stress of 6.2.8-3 as its numbers give it, then the bound −f'y ≤ σs ≤ fy where taken.
  const float by_depth = stress_by_depth(x / h0, c.block.beta1, c.xib, c.fy);
  std::string bound;
  if (sigma != by_depth) {
    bound = Line() << (sigma < 0.0f ? R"(,\ 取$\sigma_s=-f"_y=)" : R"(,\ 取$\sigma_s=f_y=)") << widened(7, 1, sigma) << "N/mm^2$";
  }
  book << R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=)" << widened(4, 0, c.fy) << R"(\times\frac{)" << widened(5, 3, x / h0) << "-"
       << widened(4, 2, c.block.beta1) << "}{" << widened(5, 3, c.xib) << "-" << widened(4, 2, c.block.beta1) << "}="
       << widened(7, 1, by_depth) << R"(N/mm^2$)" << bound << R"(\\[9pt])" << endl;
  const float by_force = (alpha1 * c.fc * real(c.b) * x + c.fy * c.asp - sigma * c.as) / 1000.0f;
  book << R"($N_u=\alpha_1f_cbx+f"_yA"_s-\sigma_sA_s$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)"
       << widened(6, 1, x) << "+" << widened(4, 0, c.fy) << R"(\times)" << widened(6, 1, c.asp) << "-(" << widened(7, 1, sigma)
       << R"()\times)" << widened(6, 1, c.as) << "=" << widened(8, 2, by_force) << R"(kN$\\[9pt])" << endl;
  const float by_moment = (alpha1 * c.fc * real(c.b) * x * (h0 - 0.5f * x) + c.fy * c.asp * real(c.h0 - c.a)) / e / 1000.0f;
  book << R"($N_u=\frac{\alpha_1f_cbx(h_0-0.5x)+f"_yA"_s(h_0-a"_s)}{e}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times)" << widened(6, 1, x) << R"(\times()" << I(4, c.h0) << R"(-0.5\times)" << widened(6, 1, x) << ")+"
       << widened(4, 0, c.fy) << R"(\times)" << widened(6, 1, c.asp) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a) << ")}{"
       << widened(7, 1, e) << "}=" << widened(8, 2, by_moment) << R"(kN$\\[9pt])" << endl;
  report << " σs=" << widened(7, 1, sigma) << "N/mm^2; Nu=α1×Fc×b×x+F\"y×A\"s-σs×As=" << widened(8, 2, by_force) << "kN" << endl;
  report << " Nu=[α1×Fc×b×x(h0-0.5x)+F\"y×A\"s(h0-a\")]/e=" << widened(8, 2, by_moment) << "kN" << endl;
  if (!held) return by_force;
  const float nu = std::min(by_force, by_moment);
  book << R"(两式取小值,\ $N_u=)" << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
  return nu;
}

// The reverse failure of an asymmetric section where Nu > fc b h (GB 50010 6.2.17-5 and
// 6.2.17-6): N e' ≤ fc b h (h'0 − h/2) + f'y As (h'0 − as), e' = h/2 − a' − (e0 − ea).
// Up to fc b h the clause asks nothing; above it Nu is held to what the reverse side
// carries. Returns Nu in kN.
float reverse_failure_209(const Column& c, float e0, float nu) {
  const float fcbh = c.fc * real(c.b) * real(c.h);
  if (!(1000.0f * nu > fcbh)) return nu;
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"($N_u>f_cbh=)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h) << "="
       << widened(8, 2, fcbh / 1000.0f) << R"(kN$,\ 尚应按式(6.2.17-5)验算反向破坏\\[9pt])" << endl;
  const float er = 0.5f * real(c.h) - real(c.a) - (e0 - c.ea);
  const int h0r = c.h - c.a;
  book << R"($e"=h/2-a"_s-(e_0-e_a)=0.5\times)" << I(4, c.h) << "-" << I(3, c.a) << "-(" << widened(7, 1, e0) << "-"
       << widened(6, 1, c.ea) << ")=" << widened(7, 1, er) << R"(mm$\\[9pt])" << endl;
  if (!(er > 0.0f)) {
    book << R"($e"\leq0$,\ 反向破坏不控制\\[9pt])" << endl;
    report << " Nu>Fc×b×h, e\"=" << widened(7, 1, er) << "mm≤0, 反向破坏不控制" << endl;
    return nu;
  }
  const float nr = (fcbh * (real(h0r) - 0.5f * real(c.h)) + c.fy * c.as * real(h0r - c.a)) / er / 1000.0f;
  book << R"($N_u\leq\frac{f_cbh(h"_0-0.5h)+f"_yA_s(h"_0-a_s)}{e"}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h) << R"(\times()"
       << I(4, h0r) << R"(-0.5\times)" << I(4, c.h) << ")+" << widened(4, 0, c.fy) << R"(\times)" << widened(6, 1, c.as)
       << R"(\times()" << I(4, h0r) << "-" << I(3, c.a) << ")}{" << widened(7, 1, er) << "}=" << widened(8, 2, nr)
       << R"(kN$\\[9pt])" << endl;
  report << " Nu>Fc×b×h; 反向破坏 Nu≤[Fc×b×h(h\"0-0.5h)+F\"y×As(h\"0-as)]/e\"=" << widened(8, 2, nr) << "kN" << endl;
  if (!(nr < nu)) {
    book << R"(反向破坏不控制\\[9pt])" << endl;
    return nu;
  }
  const float held = std::max(nr, fcbh / 1000.0f);
  book << R"(反向破坏控制,\ $N_u=)" << widened(8, 2, held) << R"(kN$\\[9pt])" << endl;
  return held;
}

// The small eccentricity by GB 50010 6.2.17 with σs of 6.2.8-3: both equations of
// equilibrium, the depth not above h, the reverse failure above fc b h. `result`
// receives the result text. Returns Nu in kN.
// `ei_shown` and `e_shown` are ei and e as the lines before printed them.
float small_eccentricity(const Column& c, float e0, float ei, double ei_shown, float e, double e_shown,
                         std::string& result) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float xb = c.xib * real(c.h0);
  report << " x>ξb×h0, 小偏心受压" << endl;
  book << R"($x>\xi_bh_0=)" << widened(5, 3, c.xib) << R"(\times)" << I(4, c.h0) << "=" << widened(7, 1, xb)
       << R"(mm$,\ 小偏心受压\\[9pt])" << endl;
  // Mended (GB 50010 6.2.17, 6.2.8): the small case solved the moment equation alone with
  // the lever of A's written h/2 − ei − a' (it is ei − h/2 + a', the distance of A's from
  // the force) and h for h0 in B, and where the first x passed ξy h0 it took the moment
  // equation at x = h without the force equation; both equations are now solved together
  // with σs of 6.2.8-3 (−f'y beyond ξy), x not above h.
  book << R"(④按式(6.2.17-1)、(6.2.17-2)和式(6.2.8-3)重新计算受压区高度\\[9pt])" << endl;
  const float ep = ei - 0.5f * real(c.h) + real(c.a);
  // ei, e and e' as printed, of more than eight digits under a large eccentricity: carried
  // in double from ei as printed.
  const Field ei_f = widened_exact(7, 1, ei, ei_shown);
  const Field e_f = widened_exact(7, 1, e, e_shown);
  const Field ep_f = widened_exact(7, 1, ep, ei_shown - 0.5 * c.h + c.a);
  report << " e=ei+0.5hc-as=" << ei_f << "+0.5×" << I(4, c.h) << "-" << I(3, c.a) << "=" << e_f << "mm" << endl;
  book << R"($e=e_i+0.5h_c-a_s=)" << ei_f << R"(+0.5\times)" << I(4, c.h) << "-" << I(3, c.a) << "=" << e_f << R"(mm$\\[9pt])"
       << endl;
  book << R"($e"=e_i-0.5h_c+a"_s=)" << ei_f << R"(-0.5\times)" << I(4, c.h) << "+" << I(3, c.a) << "=" << ep_f
       << R"(mm$\\[9pt])" << endl;
  report << R"( e"=ei-0.5hc+a"s=)" << ei_f << "-0.5×" << I(4, c.h) << "+" << I(3, c.a) << "=" << ep_f << "mm" << endl;
  float x = small_depth(c, e, ep);
  const bool held = x > real(c.h);
  if (held) {
    book << "$x=" << widened(7, 1, x) << R"(mm>h$,\ 取$x=h=)" << I(4, c.h) << R"(mm$\\[9pt])" << endl;
    report << " x=" << widened(9, 2, x) << "mm>h, 取x=h" << endl;
    x = real(c.h);
  }
  float nu = small_capacity(c, x, e, held);
  nu = reverse_failure_209(c, e0, nu);
  report << " x=" << widened(9, 2, x) << "mm; Nu=" << widened(12, 2, nu) << "kN" << endl;
  result = Line() << "x=" << widened(7, 1, x) << "mm, Nu=" << widened(12, 2, nu) << "kN";
  return nu;
}

// ------------------------------------------------------------------ 210, the moment capacity

// The seismic factor of 210 by the axial ratio: 0.8 from n = 0.15 on, 0.75 below.
float gamma_210(float n) { return n >= 0.15f ? 0.8f : 0.75f; }

// Step 7 of 210: M2 from M = Cm ηns M2 solved backwards; returns the smaller of M2 and M
// (N·mm) and sets ηns = M/M2.
// nn = 1000 N, the design force of the magnifier; np = γRE 1000 N, the type of ζc.
float end_moment(const Column& c, float m, float nn, float np, float nb, float fcbh, float& eta) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(⑤计算柱端弯矩$M_2$\\[9pt])" << endl;
  float cm = 0.7f + 0.3f * c.ratio;
  book << R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)" << widened(6, 3, c.ratio) << "=" << widened(7, 3, cm) << "$";
  if (cm < 0.7f) {
    book << R"($<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
    cm = 0.7f;
  } else {
    book << R"(\\[9pt])" << endl;
  }
  float zc = 1.0f;
  if (np <= nb) {
    book << R"(由大偏心受压,\ $\zeta_c=1.0,\ M=C_m\eta_{ns}M_2$得：)" << endl;
  } else {
    zc = 0.5f * fcbh / nn;
    if (zc > 1.0f) {
      // Mended (GB 50010 6.2.4: ζc ≤ 1): the small case took 0.5 fc A / N without its
      // bound.
      book << R"(由小偏心受压,\ $\zeta_c=0.5f_cA/N=)" << widened(5, 3, zc) << R"(>1.0$,\ 取$\zeta_c=1.0,\ M=C_m\eta_{ns}M_2$得：)"
           << endl;
      zc = 1.0f;
    } else {
      book << R"(由小偏心受压,\ $\zeta_c=)" << widened(5, 3, zc) << R"(,\ M=C_m\eta_{ns}M_2$得：)" << endl;
    }
  }
  book << R"($\frac{M}{M_2}=C_m\eta_{ns}$\\[9pt])" << endl;
  book << R"(将上面数据代入，得\\[9pt])" << endl;
  book << R"($\frac{)" << widened(12, 2, m / 1.0e6f) << R"(\times10^6}{M_2}=1+\frac{)" << I(4, c.h0)
       << R"(}{1300\times(\frac{M_2}{)" << widened(11, 0, nn) << "}+" << widened(6, 1, c.ea) << R"()}(\frac{)" << I(7, c.lc) << "}{"
       << I(4, c.h) << R"(})^2\times1$\\[9pt])" << endl;
  book << R"(经整理，得\\[9pt])" << endl;
  const float lc = real(c.lc);
  const float h = real(c.h);
  // Mended (GB 50010 6.2.4 with 11.1.6): ηns took M2/(γRE N), the design eccentricity
  // widened by 1/γRE, while the line shows M2/N; γRE belongs to the capacity, the
  // magnifier takes the design force.
  const float qa = 1300.0f * cm / nn;
  const float qb = 1300.0f * (cm * c.ea - m / nn) + cm * zc * real(c.h0) * lc * lc / (h * h);
  const float qc = -1300.0f * c.ea * m;
  const float root = std::sqrt(qb * qb - 4.0f * qa * qc);
  // Mended: the coefficient B was always written with a minus sign before its absolute
  // value; it is written with its own sign.
  book << "$" << widened(11, 7, qa) << "M^2_2" << (qb < 0.0f ? "-" : "+") << widened(9, 0, std::fabs(qb)) << "M_2-"
       << widened(12, 5, std::fabs(qc) / 1.0e12f) << R"(\times10^{12}=0$\\[9pt])" << endl;
  report << " 解方程A=" << widened(10, 7, qa) << "; B=" << widened(11, 0, qb) << "; C=" << E(15, 6, qc) << "; Sq=" << widened(11, 0, root)
         << endl;
  const float m2 = (root - qb) / (2.0f * qa);
  book << "解方程，得$M=" << widened(12, 2, m2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  // Mended: with M = 0 (the advice to check the column under axial load) ηns = M/M2 was
  // 0/0; it is shown as 1.
  eta = m2 > 0.0f ? m / m2 : 1.0f;
  return std::min(m2, m);
}

}  // namespace

// ------------------------------------------------------------------ ZOQEN

namespace {

// What the capacity in the plane of bending finds: Nu (kN) and the result line, or the
// stop of a force between the two faces of bars, whose line is the result.
struct InPlane209 {
  float nu = 0.0f;
  std::string result;
  bool stop = false;
};

// ② to ④ of 209: ei = Cm ηns e0 + ea (e0 + ea where Cm ηns < 1), the depth of the large
// eccentricity from the moments about the force, then Nu by the range of x.
InPlane209 in_plane_209(const Column& c, float e0, float cm, float eta) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  InPlane209 found;
  float ei = e0 + c.ea;
  // ei as printed: carried in double where it passes eight digits, into every line after.
  double ei_shown = exact_where_long(7, 1, ei, static_cast<double>(e0) + c.ea);
  book << R"(②计算受压区高度\\[9pt])" << endl;
  book << R"( 先按大偏压建立方程，对压力作用点取矩\\[9pt])" << endl;
  if (cm * eta >= 1.0f) {
    ei = cm * eta * e0 + c.ea;
    ei_shown = exact_where_long(7, 1, ei, shown(5, 3, cm) * shown(5, 3, eta) * shown(6, 1, e0) + shown(6, 1, c.ea));
    book << R"($e_i=C_m\eta_{ns}e_0+e_a=)" << widened(5, 3, cm) << R"(\times)" << widened(5, 3, eta) << R"(\times)" << widened(6, 1, e0)
         << "+" << widened(6, 1, c.ea) << "=" << widened_exact(7, 1, ei, ei_shown) << R"(mm$\\[9pt])" << endl;
  } else {
    book << R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a=)" << widened(6, 1, e0) << "+" << widened(6, 1, c.ea) << "="
         << widened_exact(7, 1, ei, ei_shown) << R"(mm$\\[9pt])" << endl;
  }
  const float e = ei + 0.5f * real(c.h) - real(c.a);
  const double e_shown = exact_where_long(7, 1, e, ei_shown + 0.5 * c.h - c.a);
  book << R"($e=e_i+h/2-a_s=)" << widened_exact(9, 1, ei, ei_shown) << "+" << I(4, c.h) << "/2-" << I(4, c.a) << "="
       << widened_exact(7, 1, e, e_shown) << R"(mm$\\[9pt])" << endl;
  report << " Cm=" << widened(5, 3, cm) << "; ηns=" << widened(6, 3, eta) << "; ea=" << widened(6, 1, c.ea) << "mm; ei=e0+ea="
         << widened_exact(9, 1, ei, ei_shown) << "mm" << endl;
  put_result(dlg::kResult,
             Line() << "Cm=" << widened(5, 3, cm) << ";ηns=" << widened(6, 3, eta) << "; ea=" << widened(6, 1, c.ea) << "mm; ei=e0+ea="
                    << widened_exact(9, 1, ei, ei_shown) << "mm",
             0);

  // The equation of the large eccentricity, moments about the force.
  const float alpha1 = c.block.alpha1;
  const float h = real(c.h);
  const float qa = 0.5f * alpha1 * c.fc * real(c.b);
  const float qb = alpha1 * c.fc * real(c.b) * (ei - 0.5f * h);
  const float qc = c.fy * (c.asp * (ei - 0.5f * h + real(c.a)) - c.as * (ei + 0.5f * h - real(c.a)));
  // B and C of more than eight digits under a large eccentricity: from ei as printed.
  const double qb_exact = shown(4, 2, alpha1) * shown(4, 1, c.fc) * c.b * (ei_shown - 0.5 * c.h);
  const double qc_exact = shown(4, 0, c.fy) * (static_cast<double>(c.asp) * (ei_shown - 0.5 * c.h + c.a) -
                                                static_cast<double>(c.as) * (ei_shown + 0.5 * c.h - c.a));
  book << R"(③确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])" << endl;
  book << R"($A=0.5\alpha_1f_cb=0.5\times)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << "=" << widened(7, 1, qa) << R"($\\[9pt])" << endl;
  book << R"($B=\alpha_1f_cb(e_i-0.5h)=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times()" << widened_exact(9, 1, ei, ei_shown) << R"(-0.5\times)" << I(4, c.h) << ")="
       << widened_exact(10, 0, qb, qb_exact) << R"($\\[9pt])" << endl;
  book << R"($C=f_y[A"_s(e_i-0.5h+a"_s)-A_s(e_i+0.5h-a_s)]$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 0, c.fy) << R"(\times[)" << widened(9, 1, c.asp) << R"(\times()"
       << widened_exact(9, 1, ei, ei_shown) << R"(-0.5\times)" << I(4, c.h) << "+" << I(3, c.a) << ")-" << widened(9, 1, c.as)
       << R"(\times()" << widened_exact(9, 1, ei, ei_shown) << R"(+0.5\times)" << I(4, c.h) << "-" << I(4, c.a)
       << R"()]$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened_exact(15, 0, qc, qc_exact) << R"($\\[9pt])" << endl;
  const float b1 = qb / qa;
  const float c1 = qc / qa;
  const float disc = b1 * b1 - 4.0f * c1;
  book << R"(化为标准二次方程$x^2+Bx+C=0$\\[9pt])" << endl;
  std::string result;
  float x = 0.0f;
  const float xb = c.xib * real(c.h0);
  if (!(disc >= 0.0f)) {
    // Mended (GB 50010 6.2.17-3, 6.2.14): without a real root no depth lets A's reach f'y
    // in compression (A's near a force beyond the section outweighs As), and the fully
    // compressed section was taken with x = ξy h0, a capacity far above what As carries
    // (As 0 gave thousands of kN); the capacity is that of x < 2a', moments about A's.
    book << R"($A=1,\ B=)" << widened(8, 1, b1) << R"(,\ C=)" << widened(11, 0, c1) << R"($\\[9pt])" << endl;
    report << " 首次解方程A=1; B=" << widened(11, 0, b1) << "; C=" << widened(15, 0, c1) << "; 无实数解" << endl;
    book << R"(方程无实数解,\ 受压钢筋达不到屈服,\ 按$x<2a"_s$计算\\[9pt])" << endl;
  } else {
    const float root = std::sqrt(disc);
    book << R"($A=1,\ B=)" << widened(8, 1, b1) << R"(,\ C=)" << widened(11, 0, c1) << R"(,\ \sqrt{B^2-4C}=)" << widened(15, 1, root)
         << R"($\\[9pt])" << endl;
    report << " 首次解方程A=1; B=" << widened(11, 0, b1) << "; C=" << widened(15, 0, c1) << "; Sq=" << widened(15, 1, root) << endl;
    x = (-b1 + root) / 2.0f;
    book << R"($x=\frac{-B+\sqrt{B^2-4C}}{2}=\frac{-()" << widened(8, 1, b1) << R"()+\sqrt{()" << widened(8, 1, b1)
         << R"()^2-4\times()" << widened(11, 0, c1) << ")}}{2}=" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  }
  const bool no_root = !(disc >= 0.0f);
  if (no_root || x <= real(2 * c.a)) {
    book << R"(④计算承载力$N_u$\\[9pt])" << endl;
    if (!no_root) book << R"($x\leq2a"_s$,\ 大偏心受压\\[9pt])" << endl;
    const float ep = ei - 0.5f * h + real(c.a);
    if (!(ep > 0.0f)) {
      // Mended: with the force between the two faces of bars (e' ≤ 0) the capacity came
      // out negative and was reported with its sign.
      const std::string line = Line() << R"(e"=)" << widened(7, 1, ep) << "mm≤0, 轴力作用于两侧钢筋之间, 超出本方法适用范围";
      book << R"($e"=e_i-h/2+a"_s=)" << widened(7, 1, ep) << R"(mm\leq0$,\ 轴力作用于两侧钢筋之间,\ 超出本方法适用范围\\[9pt])"
           << endl;
      report << " " << line << endl;
      return {0.0f, line, true};
    }
    const float nu = c.fy * c.as * real(c.h0 - c.a) / ep / 1000.0f;
    book << R"($N_u=\frac{f_yA_s(h_0-a"_s)}{e"}=\frac{)" << widened(4, 0, c.fy) << R"(\times)" << widened(6, 1, c.as) << R"(\times()"
         << I(4, c.h0) << "-" << I(3, c.a) << ")}{" << widened(7, 1, ep) << "}=" << widened(8, 2, nu) << R"(kN$\\[9pt])" << endl;
    report << " Nu=" << widened(8, 2, nu) << "kN" << endl;
    found.nu = nu;
    result = no_root ? std::string(Line() << "Nu=" << widened(8, 2, nu) << "kN")
                     : std::string(Line() << "x=" << widened(7, 1, x) << "mm, Nu=" << widened(8, 2, nu) << "kN");
  } else if (x <= xb) {
    book << R"(④计算承载力$N_u$\\[9pt])" << endl;
    book << R"($x>2a"_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])" << endl;
    const float nu = large_capacity(c, x);
    found.nu = nu;
    report << " x=" << widened(9, 2, x) << "mm; Nu=" << widened(12, 2, nu) << "kN" << endl;
    result = Line() << "x=" << widened(7, 1, x) << "mm, Nu=" << widened(12, 2, nu) << "kN";
  } else {
    found.nu = small_eccentricity(c, e0, ei, ei_shown, e, e_shown, result);
  }
  found.result = result;
  return found;
}

// The most passes of the capacity with ζc of the Nu found before (below).
constexpr int kMostZetaPasses = 50;

// How 209 takes the second-order effect of member deflection (GB 50010 6.2.3, 6.2.4).
enum class Deflection209 {
  LeftOut,     // ηns 1: M1/M2, lc/i and the axial ratio of the capacity all within 6.2.3
  Considered,  // Cm and ηns of the capacity found
  AtTheLimit,  // the effect asked above an axial ratio of 0.9, and the capacity with it
               // not even 0.9 fc A: Nu is 0.9 fc A, where 6.2.3 lets it go (ηns 1)
  Stopped,     // the passes reached their most (the lines say so)
};

// Where the passes below start and what each decides: from ζc 1, the effect asked by
// M1/M2 or lc/i whatever the force; or, where only the axial ratio asks for it, from the
// force 0.9 fc A (ζc = 0.5/0.9), each pass deciding 6.2.3 with its Nu.
struct ZetaStart {
  float zc = 1.0f;
  bool by_axial_ratio = false;
};

// ζc of formula 6.2.4-4, 0.5 fc A / N at most 1, with N the capacity Nu being found: Nu and
// ζc solved together, from ζc of the start, each pass taking ζc of the Nu of the pass
// before, until ζc moves less than 0.0001. ζc only falls from pass to pass (a larger Nu
// takes a smaller ζc), so that every Nu of the passes is on the safe side of the one
// found. Where the start is the axial ratio's, a pass whose Nu is not above 0.9 fc A ends
// the passes: 6.2.3 lets the effect go at that force (AtTheLimit). The lines of the passes
// and of ζc and ηns taken.
// Mended (GB 50010 6.2.4): ζc was taken as 0.2 + 2.7 ei/h0, GB 50010-2002's ζ1, which the
// code of 2010 replaced by 0.5 fc A/N (600 x 800, a 40, C50, bars of 500, As 3840, A's 1920,
// e0 45.4, lc 16 m, M1/M2 1: ζc 0.456 and Nu 8800.87 kN, where 0.5 fc A/Nu gives 0.688
// and Nu about 8061).
Deflection209 curvature_by_capacity(const Column& c, float e0, float cm, const ZetaStart& start, float& zc, float& eta) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ei = e0 + c.ea;
  const float fca = c.fc * real(c.b) * real(c.h);
  const float half_fca = 0.5f * fca;
  const float slender = real(c.lc) / c.i;
  zc = start.zc;
  if (start.by_axial_ratio) {
    book << R"($\zeta_c=0.5f_cA/N$,\ $N$为待求的$N_u$,\ 自$N=0.9f_cA$即$\zeta_c=)" << widened(5, 3, zc)
         << R"($起与$N_u$联立迭代求解\\[9pt])" << endl;
    report << " ζc=0.5Fc×A/N, N取待求的Nu, 自N=0.9Fc×A即ζc=" << widened(5, 3, zc) << "起迭代" << endl;
  } else {
    book << R"($\zeta_c=0.5f_cA/N$,\ $N$为待求的$N_u$,\ 自$\zeta_c=1.0$起与$N_u$联立迭代求解\\[9pt])" << endl;
    report << " ζc=0.5Fc×A/N, N取待求的Nu, 自ζc=1.0起迭代" << endl;
  }
  for (int pass = 1; pass <= kMostZetaPasses; ++pass) {
    eta = eta_209(c, ei, zc);
    InPlane209 found;
    {
      const LinesKept kept;
      found = in_plane_209(c, e0, cm, eta);
    }
    book << "第" << I(2, pass) << R"(次:\ $\zeta_c=)" << widened(5, 3, zc) << R"(,\ \eta_{ns}=)" << widened(5, 3, eta);
    report << " 第" << I(2, pass) << "次: ζc=" << widened(5, 3, zc) << "; ηns=" << widened(6, 3, eta);
    if (found.stop) {
      book << R"($\\[9pt])" << endl;
      report << endl;
      return Deflection209::Considered;
    }
    book << R"(,\ N_u=)" << widened(12, 2, found.nu) << R"(kN$\\[9pt])" << endl;
    report << "; Nu=" << widened(12, 2, found.nu) << "kN" << endl;
    if (start.by_axial_ratio && deflection_effect_left_out(c.ratio, 1000.0f * found.nu / fca, slender)) {
      // The force 0.9 fc A is carried with the effect left out (the capacity at ηns 1 is
      // above it); a force above it asks for the effect, and with it the section carries
      // less than the force.
      book << R"($N_u\leq0.9f_cA=)" << widened(12, 2, 0.9f * fca / 1000.0f)
           << R"(kN$,\ 轴压比大于0.9时考虑二阶效应后承载力不足,\ 不大于0.9时可不考虑\\[9pt])" << endl;
      report << " Nu≤0.9Fc×A=" << widened(12, 2, 0.9f * fca / 1000.0f) << "kN, 轴压比大于0.9时考虑二阶效应后承载力不足" << endl;
      eta = 1.0f;
      return Deflection209::AtTheLimit;
    }
    const float next = found.nu > 0.0f ? std::min(half_fca / (1000.0f * found.nu), 1.0f) : 1.0f;
    if (std::fabs(next - zc) < 1.0e-4f) {
      // ζc of the Nu it gave, the line as formula 6.2.4-4 writes it.
      const float quotient = found.nu > 0.0f ? half_fca / (1000.0f * found.nu) : 1.0f;
      book << R"($\zeta_c=0.5f_cA/N_u=0.5\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h)
           << "/(" << widened(12, 2, found.nu) << R"(\times10^3)=)" << widened(5, 3, quotient);
      if (quotient > 1.0f) {
        book << R"(>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
        report << " Cm=" << widened(5, 3, cm) << "; ζc=0.5Fc×A/Nu=" << widened(6, 3, quotient) << "; 取ζc=1.0" << endl;
      } else {
        book << R"($\\[9pt])" << endl;
        report << " Cm=" << widened(5, 3, cm) << "; ζc=0.5Fc×A/Nu=" << widened(6, 3, zc) << endl;
      }
      eta_lines_209(c, e0, ei, zc, eta);
      return Deflection209::Considered;
    }
    zc = next;
  }
  const std::string line = Line() << "ζc与Nu迭代" << I(2, kMostZetaPasses) << "次未收敛, 未能求得Nu";
  book << line << R"(\\[9pt])" << endl;
  report << " " << line << endl;
  put_result(dlg::kResult, line, 0);
  return Deflection209::Stopped;
}

// ① of 209: whether the second-order effect is taken (GB 50010 6.2.3: M1/M2 ≤ 0.9, the
// axial compression ratio N/(fc A) ≤ 0.9 and lc/i ≤ 34 − 12 M1/M2 let it go), with N the
// capacity being found, as in ζc: the axial ratio is that of the capacity with ηns 1
// (found without lines); where it passes 0.9 the effect is taken from the force 0.9 fc A
// up. Cm and ηns of what is taken; its lines.
// Mended (GB 50010 6.2.3): the decision left the axial ratio out, and a column whose
// capacity passes 0.9 fc A went without the effect (b 800, h 600, a 40, C30, bars of 400,
// As = A's = 1500, e0 30, lc 7970, M1/M2 −1: Nu 6654.13 kN at ηns 1, 0.969 fc A, where
// with the effect ηns is 1.807 and Nu 6463.80 kN).
Deflection209 deflection_209(const Column& c, float e0, float& cm, float& eta) {
  Unit& book = calc_book();
  const float limit = slenderness_limit(c.ratio);
  const float slender = real(c.lc) / c.i;
  const float fca = c.fc * real(c.b) * real(c.h);
  cm = 0.7f + 0.3f * c.ratio;
  eta = 1.0f;
  InPlane209 plain;  // Nu with ηns 1
  {
    const LinesKept kept;
    plain = in_plane_209(c, e0, cm, eta);
  }
  const float n = 1000.0f * plain.nu / fca;
  ZetaStart start;
  if (!(c.ratio <= 0.9f)) {
    book << R"($M_1/M_2>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])" << endl;
  } else if (!(slender <= limit)) {
    book << R"($M_1/M_2 \leq 0.9$\\[9pt])" << endl;
    book << R"(但$\frac{l_c}{i}=\frac{)" << I(7, c.lc) << "}{" << widened(7, 2, c.i) << "}=" << widened(9, 2, slender)
         << R"(>34-12(M_1/M_2)=)" << widened(6, 2, limit) << R"($须考虑自身挠曲二阶效应\\[9pt])" << endl;
  } else {
    book << R"($M_1/M_2 \leq 0.9$\\[9pt])" << endl;
    book << R"(且$\frac{l_c}{i}=\frac{)" << I(7, c.lc) << "}{" << widened(7, 2, c.i) << "}=" << widened(6, 2, slender)
         << R"(\leq 34-12(M_1/M_2)=)" << widened(6, 2, limit) << R"($\\[9pt])" << endl;
    if (plain.stop) {
      // No capacity at ηns 1 (the force between the two faces of bars): the pass below
      // stops with its line whatever the effect.
      book << R"($\eta_{ns}=1.0$\\[9pt])" << endl;
      return Deflection209::LeftOut;
    }
    const Line ratio = Line() << R"(轴压比$\frac{N}{f_cA}=\frac{)" << widened(12, 2, plain.nu) << R"(\times10^3}{)" << widened(4, 1, c.fc)
                              << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h) << "}=";
    if (deflection_effect_left_out(c.ratio, n, slender)) {
      book << "且" << ratio << widened(5, 3, n) << R"(\leq0.9$($N$取$\eta_{ns}=1.0$时的$N_u$),\ 不考虑自身挠曲二阶效应\\[9pt])"
           << endl;
      book << R"($\eta_{ns}=1.0$\\[9pt])" << endl;
      return Deflection209::LeftOut;
    }
    book << "但" << ratio << apart(5, 3, n, 0.9f) << R"(>0.9$($N$取$\eta_{ns}=1.0$时的$N_u$),\ 须考虑自身挠曲二阶效应\\[9pt])"
         << endl;
    brief_report() << " 轴压比N/(Fc×A)=" << apart(6, 3, n, 0.9f) << ">0.9(N取ηns=1.0时的Nu), 须考虑二阶效应" << endl;
    start = {0.5f / 0.9f, true};
  }
  cm = moment_factor_209(c, e0);
  float zc = start.zc;
  return curvature_by_capacity(c, e0, cm, start, zc, eta);
}

// The capacity where the effect is asked above an axial ratio of 0.9 and with it not even
// 0.9 fc A is carried: 0.9 fc A, carried with the effect left out; the lines.
InPlane209 held_at_the_limit(const Column& c) {
  const float nu = 0.9f * c.fc * real(c.b) * real(c.h) / 1000.0f;
  calc_book() << R"(取$N_u=0.9f_cA=0.9\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h) << "="
              << widened(12, 2, nu) << R"(kN$\\[9pt])" << endl;
  brief_report() << " 取Nu=0.9Fc×A=" << widened(12, 2, nu) << "kN" << endl;
  return {nu, Line() << "Nu=0.9fcA=" << widened(12, 2, nu) << "kN", false};
}

// The capacity out of the plane of bending (GB 50010 6.2.17, 6.2.15: the moment left out,
// φ of lc over the smaller side, f'y at most 400 for axial compression by 4.2.3, the net
// area where all the bars pass 3 %), with its lines; Nu in kN.
float out_of_plane_capacity(const Column& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int side = std::min(c.b, c.h);
  const float lambda = real(c.lc) / real(side);
  const float phi = GETRPHI(1, 1, lambda);
  const float area = real(c.b) * real(c.h);
  const float total = c.as + c.asp;
  const float fyp = std::min(c.fy, 400.0f);
  book << R"(验算垂直弯矩作用平面的受压承载力(第6.2.17条、第6.2.15条)\\[9pt])" << endl;
  book << R"(长细比$l_c/b=)" << I(7, c.lc) << "/" << I(4, side) << "=" << widened(6, 1, lambda) << R"(,\ \varphi=)"
       << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  report << " 垂直弯矩作用平面: lc/b=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, phi) << endl;
  if (fyp < c.fy) book << R"(轴心受压取$f"_y=400N/mm^2$(第4.2.3条)\\[9pt])" << endl;
  const AxialCapacity cap = axial_capacity(phi, c.fc, area, fyp, total);
  const float nu = cap.nu / 1000.0f;
  if (cap.net) {
    const Field rho = apart(5, 2, 100.0f * total / area, 3.0f);
    report << " 纵筋配筋率=" << rho << "% 大于 3%, 截面积扣除钢筋面积计算" << endl;
    book << " 纵筋配筋率=" << rho << R"(\%$>$3\%, 截面积扣除钢筋面积计算\\[9pt])" << endl;
    book << R"($N_u=0.9\varphi[f_c(A-A_s-A"_s)+f"_y(A_s+A"_s)]$\\[9pt])" << endl;
    book << R"(\indent$=0.9\times)" << widened(5, 3, phi) << R"(\times[)" << widened(4, 1, c.fc) << R"(\times()" << widened(9, 0, area)
         << "-" << widened(9, 1, total) << ")+" << widened(4, 0, fyp) << R"(\times)" << widened(9, 1, total) << "]="
         << widened(12, 2, nu) << R"(kN$\\[9pt])" << endl;
    report << R"( Nu=0.9φ[Fc×(A-As-A"s)+F"y×(As+A"s)]=)" << widened(12, 2, nu) << "kN" << endl;
  } else {
    book << R"($N_u=0.9\varphi[f_cA+f"_y(A_s+A"_s)]$\\[9pt])" << endl;
    book << R"(\indent$=0.9\times)" << widened(5, 3, phi) << R"(\times()" << widened(4, 1, c.fc) << R"(\times)" << widened(9, 0, area)
         << "+" << widened(4, 0, fyp) << R"(\times)" << widened(9, 1, total) << ")=" << widened(12, 2, nu) << R"(kN$\\[9pt])" << endl;
    report << R"( Nu=0.9φ[Fc×A+F"y×(As+A"s)]=)" << widened(12, 2, nu) << "kN" << endl;
  }
  return nu;
}

// 209's capacity: the lesser of that in the plane and that out of it; the result line says
// which governs.
// Mended (GB 50010 6.2.17): the check gave the capacity in the plane alone, which may pass
// what the column carries as an axial member (750 x 650, C25, bars of 400, As = A's = 9750,
// lc 3250, e0 0: Nu 11915.40 kN, where 0.9(11.9 (487500 − 19500) + 360 x 19500) = 11330.3
// kN).
std::string lesser_capacity_209(const Column& c, const InPlane209& in) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nu = out_of_plane_capacity(c);
  if (nu < in.nu) {
    const auto [out_shown, in_shown] = told_apart(12, 2, nu, in.nu);
    book << R"(垂直弯矩作用平面控制,\ $N_u=)" << out_shown << "kN<" << in_shown << R"(kN$\\[9pt])" << endl;
    report << " 垂直弯矩作用平面控制, Nu=" << out_shown << "kN＜" << in_shown << "kN" << endl;
    return Line() << "平面外Nu=" << out_shown << "kN<平面内" << in_shown << "kN,平面外控制";
  }
  book << R"(弯矩作用平面内控制,\ $N_u=)" << widened(12, 2, in.nu) << R"(kN\leq)" << widened(12, 2, nu) << R"(kN$\\[9pt])" << endl;
  report << " 弯矩作用平面内控制, Nu=" << widened(12, 2, in.nu) << "kN≤" << widened(12, 2, nu) << "kN" << endl;
  return in.result + ",平面内控制";
}

}  // namespace

// Mended (209 and 210): a length, an e0 or bars beyond the usual gave lc/i, ηns, ei and
// the capacities too wide for their fields, printed as asterisks; the routine has no
// stop for so slender a column, and the fields of the lines widen just enough.
void ZOQEN(const EnmVars& v) {
  Unit& book = calc_book();
  const Column c = column_of(v);
  const float e0 = v.axial;
  input_line(c, v.CC);
  TEXHEADR(209, "zoq0209.pdf", "单偏压柱复核轴力(已知e0求N)");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, c.b) << R"(mm$,\ $h=)" << I(5, c.h) << R"(mm,\ a_s=)" << I(3, c.a) << R"(mm,\ l_0=)" << I(7, c.lc)
       << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"(MPa,\ $A_s=)" << widened(7, 1, c.as)
       << R"(mm^2,\ A"_s=)" << widened(7, 1, c.asp) << R"(mm^2$\\[9pt])" << endl;
  book << "$M_1/M_2=" << widened(6, 3, c.ratio) << R"(,\ e_0=)" << widened(7, 1, e0) << R"(mm$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  h0_and_ea_lines(c);
  ea_line(c);
  const float ei = e0 + c.ea;
  book << R"($e_i=e_0+e_a=)" << widened(7, 1, e0) << "+" << widened(7, 1, c.ea) << "="
       << widened_exact(7, 1, ei, exact_where_long(7, 1, ei, static_cast<double>(e0) + c.ea)) << R"(mm$\\[9pt])" << endl;

  book << R"(①确定是否考虑自身挠曲二阶效应\\[9pt])" << endl;
  float cm = 0.7f;
  float eta = 1.0f;
  const Deflection209 taken = deflection_209(c, e0, cm, eta);
  if (taken == Deflection209::Stopped) {
    finish_files();
    return;
  }
  InPlane209 found = in_plane_209(c, e0, cm, eta);
  if (found.stop) {
    put_result(dlg::kResult, found.result, 1);
    finish_files();
    return;
  }
  if (taken == Deflection209::AtTheLimit) found = held_at_the_limit(c);
  std::string result = lesser_capacity_209(c, found);
  const std::string short_of = given_bars_lines(c, v.JS, v.CC);
  result = verdict_with(result, short_of);
  put_result(dlg::kResult, result, 1);
  finish_files();
}

// ------------------------------------------------------------------ ZOQENM

namespace {

// The axial force of module 210 and its seismic factor.
struct AxialForce {
  float n = 0;      // kN
  float nn = 0;     // N
  float fcbh = 0;   // fc b h, N
  float ratio = 0;  // n = N / (fc b h)
  bool seismic = false;
  float gamma = 1;  // γRE of the axial ratio, 1 without seismic action
  float np = 0;     // γRE N, N: what the section's equations carry (GB 50010 11.1.6)
  double np_exact = 0;  // the same carried in double, for a line that prints it whole
};

// The force of the section's equations as the formulas write it.
const char* force_symbol(const AxialForce& f) { return f.seismic ? R"(\gamma_{RE}N)" : "N"; }

// The inputs of module 210 in both files.
void input_lines_210(const Column& c, const EnmVars& v, const AxialForce& f) {
  Unit& book = calc_book();
  input_line(c, v.CC);
  TEXHEADR(210, "zoq0210.pdf", "单偏压柱复核弯矩(已知N求Mu)");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, c.b) << R"(mm$,\ $h=)" << I(5, c.h) << R"(mm,\ a_s=)" << I(3, c.a) << R"(mm,\ l_c=)" << I(7, c.lc)
       << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"(MPa,\ $A_s=)" << widened(7, 1, c.as)
       << R"(mm^2,\ A"_s=)" << widened(7, 1, c.asp) << R"(mm^2$\\[9pt])" << endl;
  if (f.seismic) {
    book << "$M_1/M_2=" << widened(6, 3, c.ratio) << R"(,\ N=)" << widened(12, 2, f.n) << R"(kN$\\[9pt])" << endl;
    book << R"(抗震设计,\ $n=\frac{N}{f_cbh}=\frac{)" << widened(12, 0, f.nn) << "}{" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
         << R"(\times)" << I(4, c.h) << "}=" << widened(5, 2, f.ratio)
         << (f.gamma == 0.8f ? R"(,\ \gamma_{RE}=0.8$\\[9pt])" : R"(,\ \gamma_{RE}=0.75$\\[9pt])") << endl;
  } else {
    book << "$M_1/M_2=" << widened(6, 3, c.ratio) << R"(,\ N=)" << widened(12, 2, f.n) << R"(kN$,\ 非抗震设计\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// ①: the balanced axial force Nb = α1 fc b h0 ξb + fy (A's − As), N.
float balanced_force(const Column& c) {
  Unit& book = calc_book();
  book << R"(①判断大小偏压\\[9pt])" << endl;
  book << R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A"_s-A_s)$\\[9pt])" << endl;
  const float alpha1 = c.block.alpha1;
  const float nb = alpha1 * c.fc * real(c.b) * real(c.h0) * c.xib + c.fy * (c.asp - c.as);
  book << R"(\indent$=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)"
       << I(4, c.h0) << R"(\times)" << widened(5, 3, c.xib) << "+" << widened(4, 0, c.fy) << R"(\times()" << widened(7, 1, c.asp) << "-"
       << widened(7, 1, c.as) << ")=" << widened(12, 2, nb / 1000.0f) << R"(kN$\\[9pt])" << endl;
  brief_report() << " Nb=" << widened(8, 1, nb / 1000.0f) << " kN" << endl;
  return nb;
}

// What the moment steps find: x, M (N·mm) and ei of the small eccentricity.
struct MomentFound {
  float x = 0, m = 0, ei_small = 0;
  bool reversed = false;  // ei < 0: the moment the section carries turns the other way
  std::string stop;       // the result where the section cannot carry the force
};

// The type of the eccentricity by the force the section carries against Nb.
void type_line(const AxialForce& f, const char* relation, const char* words) {
  Unit& book = calc_book();
  if (f.seismic) {
    book << R"($\gamma_{RE}N=)" << widened(12, 2, f.np / 1000.0f) << "kN" << relation << R"(N_b$,\ )" << words << R"(\\[9pt])" << endl;
  } else {
    book << "$N" << relation << R"(N_b$,\ )" << words << R"(\\[9pt])" << endl;
  }
}

// ③ and ④ of a large eccentricity with x ≤ 2a's: moments about A's (6.2.14), N·mm.
float moment_about_compression_steel(const Column& c, const AxialForce& f, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = f.nn, gamma = f.gamma, h = real(c.h);
  book << R"(③计算偏心距$e"$\\[9pt])" << endl;
  const float ep = c.fy * c.as * real(c.h0 - c.a) / (gamma * nn);
  book << (f.seismic ? R"($e"=\frac{f_yA_s(h_0-a"_s)}{\gamma_{RE}N}=\frac{)" : R"($e"=\frac{f_yA_s(h_0-a"_s)}{N}=\frac{)")
       << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.as) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a) << ")}{"
       << widened(9, 0, gamma * nn) << "}=" << widened(7, 1, ep) << R"(mm$\\[9pt])" << endl;
  const float ei = ep + 0.5f * h - real(c.a);
  const float e0 = ei - c.ea;
  book << R"($e_i=e"+h/2-a_s=)" << widened(7, 1, ep) << "+" << I(4, c.h) << "/2-" << I(3, c.a) << "=" << widened(7, 1, ei)
       << R"(mm$\\[9pt])" << endl;
  book << R"($e_0=e_i-e_a=)" << widened(7, 1, ei) << "-" << widened(6, 1, c.ea) << "=" << widened(7, 1, e0) << R"(mm$\\[9pt])" << endl;
  book << R"(④计算弯矩\\[9pt])" << endl;
  const float m = nn * e0;
  book << "$M=Ne_0=" << widened(9, 0, nn) << R"(\times)" << widened(6, 1, e0) << "=" << widened_exact(16, 0, m, static_cast<double>(nn) * e0)
       << "=" << widened(12, 2, m / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " x=" << widened(8, 2, x) << R"(mm; e"=)" << widened(8, 2, ep) << "mm; e0=" << widened(8, 2, e0) << "mm; M="
         << widened(12, 2, m / 1.0e6f) << " kN-m" << endl;
  return m;
}

// ③ and ④ of a large eccentricity with x > 2a's: e from moments about As (6.2.17-2),
// N·mm.
float moment_of_large_eccentricity(const Column& c, const AxialForce& f, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = f.nn, h = real(c.h), h0 = real(c.h0), alpha1 = c.block.alpha1;
  book << R"(③计算偏心距$e_0$\\[9pt])" << endl;
  book << R"($e=\frac{\alpha_1f_cbx(h_0-0.5x)+f"_yA"_s(h_0-a"_s)})" << endl;
  report << R"( e=[α1×Fc×b×x(h0-0.5x)+F"y×A"s(h0-a"s)]/)" << (f.seismic ? "(γRE×N)" : "N") << endl;
  book << "{" << force_symbol(f) << R"(}$\\[9pt])" << endl;
  const float e = (alpha1 * c.fc * real(c.b) * x * (h0 - 0.5f * x) + c.fy * c.asp * real(c.h0 - c.a)) / f.np;
  book << R"(\indent$=\frac{)" << widened(4, 1, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times)" << widened(6, 1, x) << R"(\times()" << I(4, c.h0) << R"(-0.5\times)" << widened(6, 1, x) << ")+"
       << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.asp) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a) << ")}{"
       << widened(9, 0, f.np) << R"(}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(7, 1, e) << R"(mm$\\[9pt])" << endl;
  ea_line(c);
  const float e0 = e + real(c.a) - 0.5f * h - c.ea;
  book << R"($e_0=e+a_s-h/2-e_a=)" << widened(7, 1, e) << "+" << I(3, c.a) << "-" << I(4, c.h) << "/2-" << widened(6, 1, c.ea)
       << "=" << widened(7, 1, e0) << R"(mm$\\[9pt])" << endl;
  book << R"(④计算弯矩$M$\\[9pt])" << endl;
  // Mended (GB 50010 11.1.6): in seismic design x and e were found at N and the moment
  // N e0 divided by γRE, which gives the section γRE of its moment and none of its force
  // (M 561.07 for 530.24 kN·m on 400 x 600, C30, As = A's 1500, N 800, γRE 0.8); both
  // equations now carry γRE N, and the moment of the design force is N e0.
  const float m = nn * e0;
  // N e0 printed whole: of more than eight digits, as its formula gives it.
  book << "$M=Ne_0=" << widened(12, 0, nn) << R"(\times)" << widened(6, 1, e0) << "="
       << widened_exact(16, 0, m, static_cast<double>(nn) * e0) << "=" << widened(12, 2, m / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
       << endl;
  report << " x=" << widened(8, 2, x) << "mm; e=" << widened(8, 2, e) << "mm; e0=" << widened(8, 2, e0) << "mm; M="
         << widened(12, 2, m / 1.0e6f) << " kN-m" << endl;
  return m;
}

// ② to ④ of a large eccentricity, N ≤ Nb: x from the force equation (6.2.17-1), then
// the moment.
MomentFound large_eccentricity(const Column& c, const AxialForce& f) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1, h0 = real(c.h0);
  MomentFound r;
  type_line(f, R"(\leq )", "是大偏心受压。");
  book << R"(②计算截面受压区高度\\[9pt])" << endl;
  const float x = (f.np + c.fy * (c.as - c.asp)) / (alpha1 * c.fc * real(c.b));
  r.x = x;
  report << (f.seismic ? R"( x=(γRE×N-F"y×A"s+Fy×As)/(α1×Fcb))" : R"( x=(N-F"y×A"s+Fy×As)/(α1×Fcb))") << endl;
  book << R"($x=\frac{)" << force_symbol(f) << R"(-f"_yA"_s+f_yA_s}{\alpha_1f_cb}=\frac{)" << endl;
  book << widened(12, 0, f.np) << "+" << widened(4, 0, c.fy) << R"(\times()" << widened(7, 1, c.as) << "-" << widened(7, 1, c.asp) << ")}{"
       << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << "}=" << widened(6, 1, x)
       << R"(mm$\\[9pt])" << endl;
  book << R"($x\leq \xi_bh_0=)" << widened(5, 3, c.xib) << R"(\times)" << I(4, c.h0) << "=" << widened(6, 1, c.xib * h0)
       << R"(mm$,\ 且)";
  const float two_a = real(2 * c.a);
  if (x <= two_a) {
    book << R"($x\leq 2a"_s=)" << widened(4, 0, two_a) << R"(mm$\\[9pt])" << endl;
    r.m = moment_about_compression_steel(c, f, x);
  } else {
    book << R"($x>2a"_s=)" << widened(4, 0, two_a) << R"(mm$\\[9pt])" << endl;
    r.m = moment_of_large_eccentricity(c, f, x);
  }
  return r;
}

// β1 of formula 6.2.8-3 as the lines print it: 0.8 up to C50 (GB 50010 6.2.6), its two
// decimals above.
std::string beta1_text(float beta1) { return beta1 == 0.8f ? std::string("0.8") : std::string(Line() << widened(4, 2, beta1)); }

// ② of a small eccentricity: x from the force equation (6.2.17-1) with σs of 6.2.8-3; true
// when the depth is within the section. Where ξ reaches ξy = 2β1 − ξb, σs = −f'y and the
// equation again; where x passes h, not even the whole section in compression carries the
// force: the lines say so and `r.stop` the result.
bool small_depth_210(const Column& c, const AxialForce& f, MomentFound& r) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = real(c.h0), alpha1 = c.block.alpha1, beta1 = c.block.beta1;
  const float fcb = alpha1 * c.fc * real(c.b);
  // Mended (GB 50010 6.2.6, 6.2.8, 6.2.17, 11.1.6): β1 was 0.8 at every grade (0.78 at
  // C60), σs was not held to −f'y, x was not held to h, and in seismic design x was found
  // at N while e took γRE N.
  const std::string b1 = beta1_text(beta1);
  book << R"(②计算截面受压区高度\\[9pt])" << endl;
  book << R"($x=(\frac{)" << force_symbol(f) << R"(-f"_yA"_s-\frac{)" << b1 << R"(}{\xi_b-)" << b1 << "}f_yA_s}" << endl;
  book << R"({\alpha_1f_cbh_0-\frac{1}{\xi_b-)" << b1 << R"(}f_yA_s})h_0$\\[9pt])" << endl;
  float x = (f.np - c.fy * c.asp - beta1 * c.fy * c.as / (c.xib - beta1)) * h0 / (fcb * h0 - c.fy * c.as / (c.xib - beta1));
  // x under a large force, of more than eight digits: as its numbers give it.
  const double fy = shown(4, 0, c.fy), tail = shown(5, 3, c.xib) - shown(4, 2, beta1);
  const double x_exact =
      (f.np_exact - fy * c.asp - shown(4, 2, beta1) * fy * c.as / tail) * c.h0 /
      (shown(4, 2, alpha1) * shown(4, 1, c.fc) * c.b * static_cast<double>(c.h0) - fy * c.as / tail);
  book << R"(\indent$=(\frac{)" << widened_exact(12, 1, f.np, f.np_exact) << "-" << widened(4, 0, c.fy) << R"(\times)"
       << widened(7, 1, c.asp)
       << R"(-\frac{)" << b1 << "}{" << widened(5, 3, c.xib) << "-" << b1 << R"(}\times)" << widened(4, 0, c.fy) << R"(\times)"
       << widened(7, 1, c.as) << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times)" << I(4, c.h0) << R"(-\frac{1}{)" << widened(5, 3, c.xib) << "-" << b1 << R"(}\times)" << widened(4, 0, c.fy)
       << R"(\times)" << widened(7, 1, c.as) << R"(})\times)" << I(4, c.h0) << "=" << widened_exact(7, 1, x, x_exact)
       << R"($mm\\[9pt])" << endl;
  if (x >= c.xiy * h0) {
    book << R"($\xi=)" << widened(5, 3, x / h0) << R"(\geq\xi_y=2\beta_1-\xi_b=)" << widened(5, 3, c.xiy)
         << R"($,\ 取$\sigma_s=-f"_y$,\ $x=\frac{)" << force_symbol(f) << R"(-f"_y(A"_s+A_s)}{\alpha_1f_cb}=)";
    x = (f.np - c.fy * (c.asp + c.as)) / fcb;
    book << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
    report << " ξ≥ξy, σs=-F\"y; x=" << widened(8, 2, x) << "mm" << endl;
  }
  r.x = x;
  if (!(x > real(c.h))) return true;
  const float sigma = far_bar_stress(c, real(c.h));
  const float most = (fcb * real(c.h) + c.fy * c.asp - sigma * c.as) / 1000.0f;
  book << "$x=" << widened(7, 1, x) << R"(mm>h=)" << I(4, c.h) << R"(mm$,\ 取$x=h$,\ $\sigma_s=)" << widened(7, 1, sigma)
       << R"(N/mm^2$\\[9pt])" << endl;
  book << R"($\alpha_1f_cbh+f"_yA"_s-\sigma_sA_s=)" << widened(12, 2, most) << "kN<" << force_symbol(f) << "="
       << widened(12, 2, f.np / 1000.0f) << R"(kN$,\ 全截面受压也不能承受该轴力\\[9pt])" << endl;
  report << " x=" << widened(8, 2, x) << "mm>h; x=h时Nu=" << widened(12, 2, most) << "kN<" << (f.seismic ? "γRE×N" : "N")
         << ", 全截面受压也不能承受该轴力" << endl;
  r.stop = Line() << "小偏心受压,x>h, Nu=" << widened(12, 2, most) << "kN<" << (f.seismic ? "γRE×N" : "N") << ", 不能承受该轴力";
  return false;
}

// ② to ④ of a small eccentricity, γRE N > Nb: x with σs of formula 6.2.8-3, e, ei and e0
// (reverse bending taken by its absolute value), then M = N e0.
MomentFound small_eccentricity_210(const Column& c, const AxialForce& f) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = f.nn, gamma = f.gamma, h = real(c.h), h0 = real(c.h0), alpha1 = c.block.alpha1;
  MomentFound r;
  type_line(f, ">", "是小偏心受压。");
  if (!small_depth_210(c, f, r)) return r;
  const float x = r.x;
  book << R"(③计算偏心距$e_0$\\[9pt])" << endl;
  const float e = (alpha1 * c.fc * real(c.b) * x * (h0 - 0.5f * x) + c.fy * c.asp * real(c.h0 - c.a)) / (gamma * nn);
  book << (f.seismic ? R"($e=\frac{\alpha_1f_cbx(h_0-0.5x)+f"_yA"_s(h_0-a"_s)}{\gamma_{RE}N}$\\[9pt])"
                     : R"($e=\frac{\alpha_1f_cbx(h_0-0.5x)+f"_yA"_s(h_0-a"_s)}{N}$\\[9pt])")
       << endl;
  book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b)
       << R"(\times)" << widened(7, 1, x) << R"(\times()" << I(4, c.h0) << R"(-0.5\times)" << widened(7, 1, x) << ")+"
       << widened(4, 0, c.fy) << R"(\times)" << widened(7, 1, c.asp) << R"(\times()" << I(4, c.h0) << "-" << I(3, c.a) << ")}{";
  if (f.seismic) book << widened(4, 2, gamma) << R"(\times)";
  book << widened(12, 0, nn) << R"(}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(7, 1, e) << R"(mm$\\[9pt])" << endl;
  float ei = e - 0.5f * h + real(c.a);
  book << R"($e_i=e-h/2+a_s=)" << widened(7, 1, e) << "-" << I(4, c.h) << "/2+" << I(3, c.a) << "=" << widened(7, 1, ei)
       << R"(mm$\\[9pt])" << endl;
  float e0 = 0.0f;
  if (ei < 0.0f) {
    ei = std::fabs(ei);
    book << R"(反向弯曲,\ 取$e_i=)" << widened(7, 1, ei) << R"(mm$\\[9pt])" << endl;
    report << " ei<0, 反向弯曲, 取ei=" << widened(7, 1, ei) << "mm" << endl;
    r.reversed = true;
    if (ei < c.ea) {
      book << R"(偏心距再减去$e_a=)" << widened(6, 1, c.ea) << R"(mm$,\ 建议按轴压计算\\[9pt])" << endl;
    } else {
      e0 = ei - c.ea;
      book << R"(偏心距再减去$e_a=)" << widened(6, 1, c.ea) << R"(mm$\\[9pt])" << endl;
    }
  } else if (ei < c.ea) {
    // Mended: an ei below ea gave a negative e0 and M, and the equation of M2 had no
    // real root; as in reverse bending, e0 is taken as 0 with the advice.
    book << R"($e_0=e_i-e_a=)" << widened(7, 1, ei) << "-" << widened(7, 1, c.ea) << R"(<0$,\ 取$e_0=0$,\ 建议按轴压计算\\[9pt])"
         << endl;
  } else {
    e0 = ei - c.ea;
    book << R"($e_0=e_i-e_a=)" << widened(7, 1, ei) << "-" << widened(7, 1, c.ea) << "=" << widened(7, 1, e0) << R"(mm$\\[9pt])" << endl;
  }
  r.ei_small = ei;
  book << R"(④计算弯矩$M$\\[9pt])" << endl;
  r.m = nn * e0;
  book << "$M=Ne_0=" << widened(12, 0, nn) << R"(\times)" << widened(6, 1, e0) << "="
       << widened_exact(16, 0, r.m, static_cast<double>(nn) * e0) << "=" << widened(12, 2, r.m / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  report << " x=" << widened(8, 2, x) << "mm; e=" << widened(8, 2, e) << "mm; e0=" << widened(8, 2, e0) << "mm; M=" << widened(12, 2, r.m / 1.0e6f)
         << " kN-m" << endl;
  return r;
}

// The force against the capacity out of the plane of bending (6.2.17, 6.2.15), γRE N in a
// seismic check: where it passes, the section carries no moment at it; the lines of both
// files say so and by how much, and the result line is returned (else "").
// Mended (GB 50010 6.2.17): a moment capacity was printed at a force beyond what the
// column carries as an axial member (300 x 700, a 50, C30, bars of 400, As 6300, A's 2520,
// lc 3500, N 5869.3: "小偏心受压Mu=175.72kN·m", where 0.9 x 0.955 x (14.3 (210000 − 8820) +
// 360 x 8820) = 5201.8 kN).
std::string beyond_axial_capacity(const Column& c, const AxialForce& f) {
  Unit& book = calc_book();
  const float nu = out_of_plane_capacity(c);
  const float n = f.np / 1000.0f;
  const char* symbol = f.seismic ? R"(\gamma_{RE}N)" : "N";
  const char* brief = f.seismic ? "γRE×N=" : "N=";
  if (!(n > nu)) {
    book << "$" << symbol << "=" << widened(12, 2, n) << R"(kN\leq N_u$\\[9pt])" << endl;
    return {};
  }
  const auto [n_shown, nu_shown] = told_apart(12, 2, n, nu);
  const Field over = widened(1, 1, 100.0f * (n - nu) / nu);
  book << "$" << symbol << "=" << n_shown << "kN>N_u=" << nu_shown << R"(kN$,\ 超出)" << over
       << R"(\%,\ 轴力超过轴心受压承载力,\ 不能承受弯矩\\[9pt])" << endl;
  brief_report() << " " << brief << n_shown << "kN＞Nu=" << nu_shown << "kN, 超出" << over << "%, 轴力超过轴心受压承载力, 不能承受弯矩"
                 << endl;
  return Line() << brief << n_shown << "kN>Nu=" << nu_shown << "kN,超出" << over << "%,轴压承载力不足";
}

// The words of the result line of 210: those of the given bars and, in a seismic design,
// those of the axial ratio above the ceiling of GB 50010 11.4.16 (N as given over fc b h),
// each with its lines.
std::string check_words_210(const Column& c, const EnmVars& v, const AxialForce& f) {
  const std::string bars = given_bars_lines(c, v.JS, v.CC);
  return both_words(bars, f.seismic ? axial_ratio_ceiling(f.ratio, CeilingUse::Check).note : std::string());
}

}  // namespace

void ZOQENM(const EnmVars& v) {
  const Column c = column_of(v);
  AxialForce f;
  f.n = v.axial;
  f.nn = 1000.0f * f.n;
  f.fcbh = c.fc * real(c.b) * real(c.h);
  f.ratio = f.nn / f.fcbh;
  // Mended: a flag other than 0 or 1 (an edited input data file) left e without a
  // formula in the small case; it is taken as 0, as the read-back takes it.
  f.seismic = v.KDZ == 1;
  f.gamma = f.seismic ? gamma_210(f.ratio) : 1.0f;
  f.np = f.gamma * f.nn;
  f.np_exact = shown(4, 2, f.gamma) * 1000.0 * static_cast<double>(f.n);
  input_lines_210(c, v, f);
  h0_and_ea_lines(c);
  ea_line(c);
  second_order_lines_210(c, f.ratio);
  brief_report() << " Lc=" << I(7, c.lc) << "mm; N=" << widened(12, 2, f.n) << " kN; ea=" << widened(8, 2, c.ea) << " mm"
                 << endl;
  if (const std::string over = beyond_axial_capacity(c, f); !over.empty()) {
    put_result(dlg::kResult, verdict_with(over, check_words_210(c, v, f)), 2);
    finish_files();
    return;
  }
  const float nb = balanced_force(c);
  // Mended (GB 50010 11.1.6): the type was taken by N and the result line by γRE N; both
  // by γRE N now, the force of the section's equations.
  const float np = f.np;
  const MomentFound r = np <= nb ? large_eccentricity(c, f) : small_eccentricity_210(c, f);
  if (!r.stop.empty()) {
    put_result(dlg::kResult, verdict_with(r.stop, check_words_210(c, v, f)), 1);
    finish_files();
    return;
  }

  // The end moment M2 that gives M with the second-order effect.
  float eta = 1.0f;
  const float m2 = end_moment(c, r.m, f.nn, np, nb, f.fcbh, eta);
  brief_report() << " x=" << widened(9, 2, r.x) << "mm; Mu=" << widened(12, 2, m2 / 1.0e6f) << " kN-m" << endl;
  calc_book() << R"($M_2$是两个中较小的, $M_2=)" << widened(12, 2, m2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief_report() << " M2是两个中较小的=" << widened(12, 2, m2 / 1.0e6f) << "kN·m" << endl;
  std::string result;
  if (np <= nb) {
    result = Line() << "大偏心受压Mu=" << widened(8, 2, m2 / 1.0e6f) << "kN·m";
  } else if (r.ei_small > c.ea) {
    // Mended: a moment that the section carries the other way round (ei < 0) was given as a
    // plain Mu; it is said reversed, as the book says it.
    result = Line() << (r.reversed ? "小偏心受压,反向弯曲Mu=" : "小偏心受压Mu=") << widened(12, 2, m2 / 1.0e6f) << "kN·m";
  } else {
    result = "小偏心受压,Mu=0 kN·m, 建议按轴压计算";
  }
  calc_book() << R"($\eta_{ns}=)" << widened(5, 3, eta) << R"($\\[9pt])" << endl;
  result = verdict_with(result, check_words_210(c, v, f));
  put_result(dlg::kResult, result, 1);
  finish_files();
}

// ------------------------------------------------------------------ registry rows

void register_compression_checks(Registry& r) {
  r.add(dialog128_row(209, "单偏压柱复核轴力.out", "ZOQ-209矩形截面柱单向偏心受压复核（已知e0求N）",
                      {{FieldEdit::Hide, dlg128::kSeismic, ""}}, false, [](EnmVars& v) { ZOQEN(v); }));
  r.add(dialog128_row(210, "单偏压柱复核弯矩.out", "ZOQ-210矩形截面柱单向偏心受压复核（已知N求Mu）",
                      {{FieldEdit::Text, dlg128::kAxialLabel, "N（kN）"}}, false, [](EnmVars& v) { ZOQENM(v); }));
}

}  // namespace zoq
