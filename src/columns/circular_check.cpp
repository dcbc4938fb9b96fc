// Module 215, the check of a circular column: the α at which the section's resistance
// meets N, its moment capacity, the second-order factor, and the verdict on M2.
#include "columns/circular_check.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/axial_member.h"
#include "columns/common.h"
#include "columns/secondorder.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

constexpr float kCheckPi = 3.1415925f;

// The halving of α ends at the latest after this many steps.
constexpr int kCheckHalvings = 100;

// fy of the bars (the dialog offers 335, 400 and 500).
float check_fy(int grade) {
  if (grade < 400) return 300.0f;
  if (grade <= 405) return 360.0f;
  return 435.0f;
}

const char* fy_text(float fy) {
  if (fy == 300.0f) return " 300 N/mm^2";
  if (fy == 360.0f) return " 360 N/mm^2";
  return " 435 N/mm^2";
}

struct Halving {
  bool found = false;
  float alpha = 0;
  float nk = 0;
};

// Halves [lo, hi] from α until the resistance lies within 20 N of the force.
Halving halve(float alpha, float lo, float hi, float nk, float nn, float fc_force, float fs_force) {
  Halving h;
  h.alpha = alpha;
  h.nk = nk;
  for (int k = 0; std::fabs(h.nk - nn) > 20.0f; ++k) {
    if (k >= kCheckHalvings) return h;
    if (nn - h.nk > 20.0f) {
      lo = h.alpha;
      h.alpha = (h.alpha + hi) / 2.0f;
    } else {
      hi = h.alpha;
      h.alpha = (h.alpha + lo) / 2.0f;
    }
    h.nk = CALZLK(h.alpha, fc_force, fs_force);
  }
  h.found = true;
  brief_report() << " 迭代至抗力与作用力相差不到20N, α=" << widened(7, 4, h.alpha) << endl;
  calc_book() << R"(抗力与作用力相差不到$20N,\ \alpha=)" << widened(7, 4, h.alpha) << R"($\\[9pt])" << endl;
  return h;
}

// Mended: the halving had no step limit, and a root below α = 0.1 (a small force with
// little steel) is never reached from above it: the program hung. After 100 halvings
// the check now stops here.
void no_root(const Halving& h, float nn) {
  brief_report() << " 迭代" << I(3, kCheckHalvings) << "次后α=" << widened(7, 4, h.alpha) << ", Nk=" << widened(12, 0, h.nk)
                 << "N, N=" << widened(12, 0, nn) << "N, 抗力与作用力仍相差20N以上，不能求得α" << endl;
  calc_book() << R"(迭代)" << I(3, kCheckHalvings) << R"(次后$\alpha=)" << widened(7, 4, h.alpha) << R"(,\ N_k=)"
              << widened(12, 0, h.nk) << R"(N,\ N=)" << widened(12, 0, nn) << R"(N$,\ 抗力与作用力仍相差20N以上，不能求得$\alpha$\\[9pt])"
              << endl;
  put_result(dlg::kResult, "迭代不收敛，不能求得α，请修改截面后再算", 2);
  finish_files();
}

// The listed bars of the circle: diameters and the area of one bar (the last is 1256.1).
constexpr int kGivenDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr float kGivenBarAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};

// Mended (GB 50010 9.3.1-1): the bars given were never held to their clear spacing; an
// area that no bars can give 50 mm apart on the circle of rs = D/2 − a was checked as if
// they could (D 300, a 75, As 3000: six bars of 28 mm stand 47.0 mm apart in the clear,
// more bars of a smaller one closer still). The check takes the arrangement that the
// area leaves most room between, as many of a listed bar as give As, six at least (9.3.1:
// 不应少于6根); where even that one falls short, a line in both files and the words of
// the result.
std::string given_bars_spacing(const CircleVars& v) {
  const float rs = 0.5f * static_cast<float>(v.D) - static_cast<float>(v.a);
  float widest = -1.0e30f;
  int count = 0;
  int d = 0;
  for (std::size_t i = 0; i < std::size(kGivenDiameters); ++i) {
    const double bars = std::ceil(static_cast<double>(v.As) / static_cast<double>(kGivenBarAreas[i]));
    // More bars than this stand far closer than 50 mm on any circle the dialog takes.
    if (!(bars < 100000.0)) continue;
    const int n = std::max(6, static_cast<int>(bars));
    const float clear = clear_spacing_on_circle(rs, n, static_cast<float>(kGivenDiameters[i]));
    if (clear > widest) {
      widest = clear;
      count = n;
      d = kGivenDiameters[i];
    }
  }
  if (count == 0) {
    calc_book() << R"(纵筋面积过大,\ 圆周上放不下净距50mm的钢筋,\ 不满足GB50010-2010第9.3.1条\\[9pt])" << endl;
    brief_report() << " 纵筋面积过大, 圆周上放不下净距50mm的钢筋, 不满足GB50010-2010第9.3.1条" << endl;
    return "钢筋净距<50mm,不满足9.3.1条";
  }
  if (widest >= kColumnClearSpacing) return {};
  const int places = decimals_below(widest, kColumnClearSpacing, 1);
  const Field shown = widened(places + 3, places, widest);
  calc_book() << R"(纵筋$A_s=)" << widened(9, 1, v.As) << R"(mm^2$在$r_s=)" << widened(6, 1, rs)
              << R"(mm$的圆周上以任一直径(12至40mm,\ 至少6根)布置,\ 净距以)" << N(2, count) << "根" << I(2, d) << R"(mm时最大,\ 为$)"
              << shown << R"(mm<50mm$,\ 不满足GB50010-2010第9.3.1条\\[9pt])" << endl;
  brief_report() << " 纵筋As=" << widened(9, 1, v.As) << "mm^2在rs=" << widened(6, 1, rs) << "mm的圆周上以任一直径(12至40mm, 至少6根)布置, 净距以"
                 << N(2, count) << "根" << I(2, d) << "mm时最大, 为" << shown << "mm＜50mm, 不满足GB50010-2010第9.3.1条" << endl;
  // The result line takes the number in its narrowest field, without the blanks of the report's.
  return Line() << "钢筋净距至多" << widened(1, places, widest) << "mm<50mm,不满足9.3.1条";
}

}  // namespace

float CALZLK(float alpha, float fc_force, float fs_force) {
  const float pa2 = 2.0f * kCheckPi * alpha;
  const float k = alpha <= 0.625f ? 3.0f * alpha - 1.25f : alpha;
  return alpha * fc_force * (1.0f - std::sin(pa2) / pa2) + k * fs_force;
}

bool RCCPJFH(int a, int d, float fc, float fy, float n, float as, float& emax) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = 1000.0f * n;
  const int ri = d / 2;
  const int rsi = ri - a;
  // Mended (GB 50010 E.0.4): the bars enter with their own area at their own radius rs;
  // the area was also scaled by (rs/r)/0.86, which took the moment up to some 5 % too
  // high where the cover is small and the diameter large.
  const float fs_force = fy * as;
  const float dr = static_cast<float>(d);
  const float ac = dr * kCheckPi * dr * 0.25f;
  book << R"($A=0.25\pi D^2=0.25\times3.1416\times)" << I(5, d) << "^2=" << widened(12, 0, ac) << R"(mm^2$\\[9pt])" << endl;
  report << " A=0.25πD^2=0.25×3.1416×" << I(5, d) << "^2=" << widened(12, 0, ac) << "mm^2" << endl;
  const float fc_force = 1.0f * ac * fc;
  // The forces of a large circle or area, of more than eight digits: as their numbers give
  // them.
  book << R"($\alpha_1Af_c=)" << widened(5, 2, 1.0f) << R"(\times)" << widened(12, 0, ac) << R"(\times)" << widened(5, 1, fc) << "="
       << widened_exact(12, 0, fc_force, static_cast<double>(ac) * shown(5, 1, fc)) << R"(N$\\[9pt])" << endl;
  book << "$f_yA_s=" << widened(5, 0, fy) << R"(\times)" << widened(9, 1, as) << "="
       << widened_exact(12, 0, fs_force, shown(5, 0, fy) * static_cast<double>(as)) << R"(N$\\[9pt])" << endl;

  // CALZLK at 0.625, with its constants.
  // Mended: the lines said Nk ≥ N whatever Nk was; where Nk < N (the root above 0.625, or
  // none) they say so.
  const float n0 = 0.7375395f * fc_force + 0.625f * fs_force;
  const bool lower = n0 >= nn;
  report << " 设α2=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα}+(3α-1.25)Fy×As=" << widened(9, 2, n0 / 1000.0f)
         << (lower ? "kN≥N" : "kN＜N") << endl;
  book << R"(设$\alpha_2=0.625$则$N_k=\alpha\alpha_1f_cA(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_yA_s=)"
       << widened(9, 2, n0 / 1000.0f) << (lower ? R"(kN\geq N$\\[9pt])" : R"(kN<N$\\[9pt])") << endl;

  Halving h;
  if (lower) {
    h = halve(0.625f, 0.1f, 0.625f, n0, nn, fc_force, fs_force);
  } else {
    const float n1 = CALZLK(1.0f, fc_force, fs_force);
    if (n1 < nn) {
      book << "抗力$N_R=" << widened(9, 2, n1 / 1000.0f) << R"(kN$＜作用力,\ $\alpha=)" << widened(7, 4, 1.0f) << R"($\\[9pt])"
           << endl;
      book << R"(圆柱截面太小，承载力不足！\\[9pt])" << endl;
      report << " 圆柱截面太小，承载力不足！" << endl;
      put_result(dlg::kResult, " 圆柱截面太小，承载力不足！", 2);
      emax = 0.0f;
      return true;
    }
    h = halve(0.875f, 0.625f, 1.0f, CALZLK(0.875f, fc_force, fs_force), nn, fc_force, fs_force);
  }
  if (!h.found) {
    no_root(h, nn);
    return false;
  }
  const float alpha = h.alpha;
  book << R"(求解得$\alpha=)" << widened(10, 4, alpha) << R"(,\ N_R=)" << widened(12, 0, h.nk) << R"(N$\\[9pt])" << endl;
  report << " 求解得α=" << widened(10, 4, alpha) << ", Nr=" << widened(12, 0, h.nk) << "N" << endl;

  const float pa = kCheckPi * alpha;
  const float s1 = std::sin(pa);
  const float s3 = s1 * s1 * s1;
  const float r = 0.5f * dr;
  float mmax = 0.0f;
  if (alpha <= 0.625f) {
    const float at = 1.25f - 2.0f * alpha;
    const float st = std::sin(kCheckPi * at);
    book << R"($\pi\alpha=)" << widened(6, 3, pa) << R"(,\ sin\pi\alpha=)" << widened(6, 3, s1) << R"(,\ \alpha_t=1.25-2\alpha=)"
         << widened(6, 3, at) << R"(,\ sin\pi\alpha_t=)" << widened(6, 3, st) << R"($\\[9pt])" << endl;
    mmax = 0.667f * fc_force * r * s3 / kCheckPi + (r - static_cast<float>(a)) * fs_force * (s1 + st) / kCheckPi;
    report << " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π" << endl;
    book << R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha+sin\pi\alpha_t}{\pi}$\\[9pt])"
         << endl;
    book << R"($=(0.667\times1.00\times)" << widened(5, 2, fc) << R"(\times)" << widened(12, 0, ac) << R"(\times)" << I(4, ri)
         << R"(\times)" << widened(6, 3, s1) << R"(^3+)" << widened(5, 0, fy) << R"(\times)" << widened(9, 1, as) << R"(\times)" << I(4, rsi)
         << R"(\times[)" << widened(6, 3, s1) << "+(" << widened(6, 3, st) << R"()])/3.1416$\\[9pt])" << endl;
    report << " =(0.667×1.00×" << widened(5, 2, fc) << "×" << widened(12, 0, ac) << "×" << I(4, ri) << "×" << widened(6, 3, s1) << "^3+"
           << widened(5, 0, fy) << "×" << widened(9, 1, as) << "×" << I(4, rsi) << "×[" << widened(6, 3, s1) << "+(" << widened(6, 3, st)
           << ")])/3.1416" << endl;
    report << " =" << widened(12, 2, mmax / 1.0e6f) << "kN·m" << endl;
    book << "$=" << widened(12, 2, mmax / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    book << R"($\pi\alpha=)" << widened(6, 3, pa) << R"(,\ sin\pi\alpha=)" << widened(6, 3, s1) << R"(,\ \alpha_t=0$\\[9pt])" << endl;
    mmax = 0.667f * fc_force * r * s3 / kCheckPi + (r - static_cast<float>(a)) * fs_force * s1 / kCheckPi;
    book << R"($M=\frac{2}{3}\alpha_1f_cAr\frac{sin^3\pi\alpha}{\pi}+f_yA_sr_s\frac{sin\pi\alpha}{\pi}$\\[9pt])" << endl;
    report << " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π" << endl;
    book << R"($=[0.667\times1.00\times)" << widened(5, 2, fc) << R"(\times)" << widened(12, 0, ac) << R"(\times)" << I(4, ri)
         << R"(\times)" << widened(6, 3, s1) << R"(^3+)" << widened(5, 0, fy) << R"(\times)" << widened(9, 1, as) << R"(\times)" << I(4, rsi)
         << R"(\times)" << widened(6, 3, s1) << R"(]/3.1416$\\[9pt])" << endl;
    book << "$=" << widened(12, 2, mmax / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    report << " =(0.667×1.00×" << widened(5, 2, fc) << "×" << widened(12, 0, ac) << "×" << I(4, ri) << "×" << widened(6, 3, s1) << "^3+"
           << widened(5, 0, fy) << "×" << widened(9, 1, as) << "×" << I(4, rsi) << "×" << widened(6, 3, s1) << ")/3.1416" << endl;
    report << " =" << widened(12, 2, mmax / 1.0e6f) << "kN·m" << endl;
  }
  report << " α=" << widened(6, 4, alpha) << endl;

  emax = mmax / nn;
  book << R"(偏安全取$e_1=e_2$则\\[9pt])" << endl;
  book << R"($e_{max}(=\eta e_2+e_a)=M_{max}/N=)" << widened(12, 1, mmax / 1.0e6f) << R"(\times10^6/)" << widened(12, 0, nn) << "="
       << widened(9, 1, emax) << R"(mm$\\[9pt])" << endl;
  report << " Emax(=η×e0+ea)=Mmax/N=" << widened(12, 1, mmax / 1.0e6f) << "×10^6/" << widened(12, 0, nn) << "=" << widened(9, 1, emax)
         << "mm" << endl;
  put_result(dlg::kResult,
             Line() << "可承担Mmax=" << widened(9, 2, mmax / 1.0e6f) << "kN·m或Emax=" << widened(9, 1, emax) << "mm", 2);
  return true;
}

namespace {

// The inputs in the book.
void check_input_lines(const CircleVars& v, float lc) {
  Unit& book = calc_book();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$D=" << I(5, v.D) << R"(mm,\ a_s=)" << I(3, v.a) << R"(mm,\ h_0=)" << I(5, v.D - v.a) << R"(mm$,\ 混凝土C)"
       << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"($MPa$\\[9pt])" << endl;
  book << "$l_c=" << widened(7, 2, lc) << R"(m,\ N=)" << widened(12, 2, v.N) << R"(kN,\ M_2=)" << widened(12, 2, v.M2)
       << R"(kN\bullet m,\ M_1=)" << widened(11, 2, v.M1) << R"(kN\bullet m,\ A_s=)" << widened(11, 1, v.As) << R"(mm^2$\\[9pt])"
       << endl;
}

// The line of a seismic design or not; returns the axial ratio nE = N / (fc π r²) of a
// seismic design (0 without).
float seismic_design_line(const CircleVars& v, float fc) {
  Unit& book = calc_book();
  float ne = 0.0f;
  if (v.KDZ == 1) {
    const float d2 = static_cast<float>(static_cast<long long>(v.D) * v.D);
    ne = 1000.0f * v.N / (fc * 3.1416f * d2 * 0.25f);
    brief_report() << " 抗震设计" << endl;
    book << R"(抗震设计。\\[9pt])" << endl;
  } else if (v.KDZ == 0) {
    brief_report() << " 非抗震设计。" << endl;
    book << R"(非抗震设计。\\[9pt])" << endl;
  }
  return ne;
}

// The second-order factor worked out once more with ζc at most 1.0, lc in mm (from a
// factor of 1.01 on); returns it.
float eta_with_zeta_cut(const CircleVars& v, float fc, float ac, float nn, float lcmm, float e2, float ea) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float dr = static_cast<float>(v.D);
  const float h0 = static_cast<float>(v.D - v.a);
  float zeta = 0.5f * fc * ac / nn;
  book << R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times)" << widened(6, 3, fc) << R"(\times)" << widened(12, 0, ac) << "}{"
       << widened(12, 0, nn) << "}=" << widened(10, 3, zeta) << "$";
  if (zeta <= 1.0f) {
    book << R"(\\[9pt])" << endl;
    report << " ζc=0.5×Fc×Ac/N=" << widened(8, 3, zeta) << endl;
  } else {
    book << R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
    report << " ζc=0.5×Fc×Ac/N=" << widened(8, 3, zeta) << "; 取ζc=1.0" << endl;
    zeta = 1.0f;
  }
  book << R"($\eta_{ns}=1+\frac{1}{1300(e_2+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
  const float lh = lcmm / dr;
  const float eta = 1.0f + h0 * (lh * lh) * zeta / (1300.0f * (e2 + ea));
  book << R"(\indent$=1+\frac{1}{1300\times()" << widened(9, 1, e2) << "+" << widened(6, 1, ea) << ")/" << I(4, v.D - v.a)
       << R"(}(\frac{)" << widened(7, 0, lcmm) << "}{" << I(4, v.D) << R"(})^2\times)" << widened(5, 3, zeta) << "="
       << widened(5, 3, eta) << R"($\\[9pt])" << endl;
  report << " h0/[1300×(e2+ea)]=" << widened(5, 0, h0) << "/[1300×(" << widened(9, 2, e2) << "+" << widened(6, 2, ea)
         << ")]=" << widened(7, 5, h0 / (1300.0f * (e2 + ea))) << endl;
  return eta;
}

// The column as an axial member (GB 50010 6.2.15), φ by Lc/D: N of the static problem (γRE N
// of a seismic check) against 0.9 φ (fc A + f'y A's) of the bars given, with A − A's past
// 3 %, in both files; whether they carry it. A member in tension is not checked so.
// Mended (GB 50010 6.2.15, 6.2.17): the bars given were never checked as those of an axial
// member, which a circle is in every plane, and the check said "柱承载力足够" of a slender
// column at a small moment whose bars carry far less than N so (D 400, a 40, C30, bars of
// 400, Lc 8 m, As 904.8, N 1797, M1 = M2 = 1.44: 0.9 × 0.675 × (14.3 × 125664 + 360 ×
// 904.8) = 1289.6 kN).
bool carried_as_axial_member(const CircleVars& v, float fc, float ac, float fy, float nn, float lcmm) {
  if (!(nn > 0.0f)) return true;
  const AxialCheck m = circle_axial_check(lcmm, v.D, fy);
  axial_check_heading(m);
  return axial_check_line(m, fc, ac, v.As, nn);
}

// The words after the comparison of M2max with M2 where the bars do not carry N as an axial
// member: in the book, the brief report and the result line.
struct AxialWords {
  const char* book;
  const char* brief;
  const char* result;
};
AxialWords axial_words(bool carried, bool m2_met) {
  if (carried) return {"", "", ""};
  if (m2_met) return {"但轴心受压承载力不满足第6.2.15条，", "但轴心受压承载力不满足第6.2.15条, ", "但不满足6.2.15条,"};
  return {"且轴心受压承载力不满足第6.2.15条，", "且轴心受压承载力不满足第6.2.15条, ", "且不满足6.2.15条,"};
}

// The verdict on the end moment: `carried` (N·mm), named `book_name` in the book and `name` in
// the brief report and the result, against the acting M2 (`acting` N·mm, `m2` kN·m as
// given), with the words of the check as an axial member; the column carries its load only
// where both hold.
std::string m2_verdict(const char* book_name, const char* name, float carried, float acting, float m2, bool axial) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool m2_met = carried >= acting;
  const AxialWords words = axial_words(axial, m2_met);
  if (m2_met && axial) {
    book << "$" << book_name << R"(\geq M_2=)" << widened(9, 2, m2) << R"(kN\bullet m$,\ 柱承载力足够！\\[9pt])" << endl;
    report << " " << name << "≥M2, 柱承载力足够！" << endl;
    return Line() << name << "=" << widened(9, 2, carried / 1.0e6f) << "kN·m≥M2, 柱承载力足够。";
  }
  if (m2_met) {
    book << "$" << book_name << R"(\geq M_2=)" << widened(9, 2, m2) << R"(kN\bullet m$,\ )" << words.book << R"(柱承载力不足！\\[9pt])"
         << endl;
    report << " " << name << "≥M2, " << words.brief << "柱承载力不足！" << endl;
    return Line() << name << "=" << widened(9, 2, carried / 1.0e6f) << "kN·m≥M2," << words.result << "柱承载力不足！";
  }
  book << "$" << book_name << R"(< M_2=)" << widened(9, 2, m2) << R"(kN\bullet m$,\ )" << words.book << R"(柱承载力不足！\\[9pt])" << endl;
  report << " " << name << "＜M2, " << words.brief << "柱承载力不足！" << endl;
  return Line() << name << "=" << widened(9, 2, carried / 1.0e6f) << "kN·m＜M2, " << words.result << "柱承载力不足！";
}

// The end moment that the section carries, M2max (of γRE N, divided by γRE again in a
// seismic design), against the acting M2, and whether the bars carry N as an axial member
// (`axial`): its lines and the words of the result. The column is said to carry its load
// only where both hold.
std::string verdict_on_m2(const CircleVars& v, float gamma, float nn, float e2max, bool axial) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // γRE N of the static problem (N without seismic design).
  const float m2max = gamma * nn * e2max;
  book << R"(柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=)" << widened(12, 1, gamma * nn) << R"(\times)" << widened(9, 1, e2max) << "="
       << widened(9, 2, m2max / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  const float acting = 1.0e6f * v.M2;
  if (v.KDZ == 1) {
    const float m2max_e = m2max / gamma;
    book << R"(抗震设计柱端能承担的最大弯矩$M_{2maxE}=M_{2max}/\gamma_{RE}=)" << widened(9, 2, m2max / 1.0e6f) << "/"
         << widened(5, 2, gamma) << "=" << widened(9, 2, m2max_e / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    report << " 抗震设计柱端能承担的最大弯矩M2maxE=M2max/γRE=" << widened(9, 2, m2max / 1.0e6f) << "/" << widened(5, 2, gamma) << "="
           << widened(9, 2, m2max_e / 1.0e6f) << "kN·m" << endl;
    return m2_verdict("M_{2maxE}", "M2maxE", m2max_e, acting, v.M2, axial);
  }
  return m2_verdict("M_{2max}", "M2max", m2max, acting, v.M2, axial);
}

// The bars given against the rules on them, after the verdict: the least and the largest
// ratio of all bars and their clear spacing; the result lines, both files closed.
// Mended (GB 50010 Table 8.5.1: 不应小于; 9.3.1: 不宜大于5%): the check gave the verdict of
// any bars without a word on the least and the largest ratio of all bars.
void rules_on_the_bars(const CircleVars& v, float ac, const std::string& result, bool second_free) {
  const float rho = 100.0f * v.As / ac;
  const std::string short_of = least_ratio_not_met(rho, least_total_percent(v.JS, v.CC), "全部纵向钢筋", "全部纵向钢筋");
  const std::string most = largest_ratio_reminder(rho);
  // The clear spacing of the bars given (9.3.1-1) in the second line where it is free;
  // beside the verdict of the first, in its fewest words, where the second holds the axial
  // ratio or lc/i.
  const std::string spacing = given_bars_spacing(v);
  if (!spacing.empty() && second_free) put_result(dlg::kResult2, spacing, 0);
  const std::string beside = spacing.empty() || second_free ? "" : "净距<50mm,不满足9.3.1条";
  put_result(dlg::kResult, verdict_with(result, both_words(both_words(short_of, most), beside)), 2);
  finish_files();
}

}  // namespace

// Mended: a force, bars or a length beyond the usual gave ηns, the eccentricities and
// the capacities too wide for their fields, printed as asterisks; the routine has no stop
// for so slender a column, and the fields of the lines widen just enough.
void ZOQCPJFH(const CircleVars& v, float lc) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float dr = static_cast<float>(v.D);
  const float ac = dr * kCheckPi * dr * 0.25f;
  TEXHEADR(215, "zoq0215.pdf", "短或中长圆柱偏心受压复核");
  TEXZDCFIG(0, v.D, 0, v.D, 0);
  check_input_lines(v, lc);
  const float fc = GETFC(static_cast<float>(v.CC));
  const float ne = seismic_design_line(v, fc);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  float gamma = 1.0f;
  // The second result line holds the verdict of the axial ratio of a seismic column
  // (GB 50010 11.4.16), which the check states and goes on; the first keeps its own.
  std::string ceiling = " ";
  CeilingVerdict verdict;
  if (v.KDZ == 1) {
    verdict = axial_ratio_ceiling(ne, CeilingUse::Check);
    if (verdict.above) ceiling = verdict.result;
    gamma = seismic_factor(ne);
    scaled_moments_heading();
    static_problem_follows();
  }

  const float fy = check_fy(v.JS);
  report << " CC=" << widened(5, 1, static_cast<float>(v.CC)) << "MPa, Fy=" << fy_text(fy) << endl;
  const float nn = 1000.0f * v.N;
  // Mended (GB 50010 11.1.6): γRE divides the resistance, so the section is solved for
  // γRE N and γRE M together, as a static problem, and the end moment it carries is
  // divided by γRE again in the verdict. Only M2max was divided by γRE, its N kept
  // whole: at a low axial force that overstated the capacity.
  if (v.KDZ == 1) scaled_force_line(gamma, v.N);
  put_result(dlg::kResult2, ceiling, 0);

  float emax = 0.0f;
  if (!RCCPJFH(v.a, v.D, fc, fy, gamma * v.N, v.As, emax)) return;

  const float e2 = 1000.0f * v.M2 / v.N;
  book << "$e_2=M_2/N=" << widened(9, 2, v.M2) << R"(\times10^3/)" << widened(9, 2, v.N) << "="
       << widened_exact(9, 1, e2, 1000.0 * shown(9, 2, v.M2) / shown(9, 2, v.N)) << R"(mm$\\[9pt])" << endl;
  float ea = dr / 30.0f;
  if (ea < 20.0f) ea = 20.0f;
  book << R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)" << I(4, v.D) << R"(}{30},\ 20\}=)" << widened(7, 1, ea)
       << R"(mm$\\[9pt])" << endl;
  const float i = 0.25f * dr;
  const float lcmm = 1000.0f * lc;
  book << R"(圆截面惯性矩$i=D/4=)" << widened(7, 1, i) << R"(mm,\ l_c/i=)" << widened(9, 2, lcmm / i) << R"($\\[9pt])" << endl;
  report << " 圆截面惯性矩i=D/4=" << widened(7, 1, i) << "mm, lc/i=" << widened(9, 2, lcmm / i) << endl;

  const SecondOrder so = SCPDELTA({v.a, ac, 0.0f, v.D, fc, lcmm, i}, {v.N, v.M1, v.M2});
  // Mended: lc/i above 100 was said in the brief report and the book alone; the second
  // result line says it in the report's words, after the axial ratio's verdict in the
  // fewest words where the ratio is above its ceiling too (the line holds no more).
  if (so.slender) {
    const std::string slender = "lc/i>100., 应按细长柱计算，这里以下计算不正确！";
    put_result(dlg::kResult2, verdict.above ? "轴压比不满足11.4.16条;" + slender : slender, 0);
  }
  const float eta = so.eta_ns >= 1.01f ? eta_with_zeta_cut(v, fc, ac, nn, lcmm, e2, ea) : so.eta_ns;

  // Mended (GB 50010 6.2.5): every eccentricity of N carries the additional ea, so that
  // ηns e2 + ea ≤ emax. A section whose largest eccentricity at N stays below ea (the
  // section too small, or N beyond what it carries near the axis) cannot carry N at any
  // end moment: (emax − ea)/ηns came out negative and gave a negative M2max. The check
  // stops here with that verdict.
  if (emax < ea) {
    book << "$e_{max}=" << widened(9, 1, emax) << "mm<e_a=" << widened(5, 1, ea)
         << R"(mm$,\ 截面在附加偏心距下已不能承担轴力，柱承载力不足！\\[9pt])" << endl;
    report << " Emax=" << widened(9, 1, emax) << "mm＜ea=" << widened(5, 1, ea) << "mm, 截面在附加偏心距下已不能承担轴力，柱承载力不足！"
           << endl;
    put_result(dlg::kResult, Line() << "Emax=" << widened(9, 1, emax) << "mm＜ea, 柱承载力不足！", 2);
    finish_files();
    return;
  }
  const float e2max = (emax - ea) / eta;
  book << R"(柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta_{ns}=()" << widened(9, 1, emax) << "-" << widened(5, 1, ea) << ")/"
       << widened(5, 3, eta) << "=" << widened(9, 1, e2max) << R"(mm$\\[9pt])" << endl;
  const bool axial = carried_as_axial_member(v, fc, ac, fy, gamma * nn, lcmm);
  rules_on_the_bars(v, ac, verdict_on_m2(v, gamma, nn, e2max, axial), ceiling == " " && !so.slender);
}

// ------------------------------------------------------------------ registry row

void register_circular_check(Registry& r) {
  ModuleRow m;
  m.code = 215;
  m.report = "圆形短中长柱复核.OUT";
  m.pane_open = dlg154::kOpenHeight;
  m.pane_closed = dlg154::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 154;
  item.height = dlg154::kClosedHeight;
  item.lock = 2;
  item.title = "ZOQ-215短或中长圆柱偏心受压复核";
  item.edits = {{FieldEdit::Text, dlg154::kRatioGroup, "纵筋As/mm^2(输入)"}, {FieldEdit::Hide, dlg154::kRatio, ""}};
  item.sized_after_edits = true;
  item.fill = fill_hook<CircleVars>(215, GPDLGC);
  m.preview.pane_height = dlg154::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    CircleVars& v = s.fill_vars<CircleVars>();
    WDialogGetInteger(dlg154::kD, v.D);
    dialog154_preview(215, v.D);
  };
  Sequence& q = m.seq;
  q.button = dlg154::kCalculate;
  q.order = "R O E S L C P";
  q.read = read_hook<CircleVars>(215, GPDLGC);
  q.lines = [](Shell& s) {
    const CircleVars& v = s.calc_vars<CircleVars>();
    // Mended: an Lc of eight digits, which the file keeps, printed as asterisks in I7.
    brief_report() << " a=" << I(3, v.a) << "; D=" << I(5, v.D) << "; Lc=" << I(fits_int(7, v.Lc) ? 7 : 8, v.Lc) << " mm"
                   << endl;
  };
  q.calc = [](Shell& s) {
    const CircleVars& v = s.calc_vars<CircleVars>();
    // The shell hands the calculation the length in metres.
    ZOQCPJFH(v, static_cast<float>(v.Lc) / 1000.0f);
  };
  q.report_field = dlg154::kReport;
  r.add(std::move(m));
}

}  // namespace zoq
