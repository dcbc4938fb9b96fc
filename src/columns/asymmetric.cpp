// Module 207, the rectangular column in eccentric compression with unequal bars: the
// small-eccentricity bars SMALLP, the design ZOQRPJSN and the registry row.
#include "columns/asymmetric.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figcircle.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/secondorder.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/axial_capacity.h"
#include "shared/bar_stress.h"
#include "shared/eccentric_depth.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// Mended: lc/i above 100 (the warning of the second-order step) was said in the brief
// report and the book alone; the first result line says it in the report's words, in
// place of ηns and the eccentricities, and a stop that takes that line for its own puts
// it into the third, which the stop leaves empty.
constexpr const char* kSlender207 = "lc/i>100., 应按细长柱计算，这里以下计算不正确！";

// The stop of a small-eccentricity quadratic without a real root.
void no_real_root(bool slender) {
  brief_report() << " 小偏压方程无实数解，请加大截面后再算" << endl;
  calc_book() << R"(小偏压方程无实数解，请加大截面后再算\\[9pt])" << endl;
  put_result(dlg::kResult, "小偏压方程无实数解，请加大截面后再算", 0);
  if (slender) put_result(dlg140::kResult3, kSlender207, 0);
  finish_files();
}

// A's from the moments about As with the compression depth x (6.2.17-2).
float near_bars_by_depth(const EccentricSection& s, float nn, float e, float x) {
  const int h0 = s.h - s.a;
  const float asp = (nn * e - s.block.alpha1 * s.fc * real(s.b) * x * (real(h0) - 0.5f * x)) / (s.fy * real(h0 - s.a));
  calc_book() << R"($A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
  calc_book() << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, e) << "-"
              << widened(4, 2, s.block.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b)
              << R"(\times)" << widened(6, 1, x) << R"(\times()" << widened(4, h0) << R"(-0.5\times)" << widened(6, 1, x)
              << ")}{" << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << R"()}$\\[9pt])"
              << endl;
  calc_book() << R"(\indent$=)" << widened(12, 1, asp) << R"(mm^2$\\[9pt])" << endl;
  return asp;
}

// ------------------------------------------------------------------ SMALLP's steps

// σs held within −f'y ≤ σs ≤ fy (GB 50010 6.2.8; f'y = fy in this calculation): where
// formula 6.2.8-3 gives more, the line of the bound taken. Returns σs taken.
float stress_held(const EccentricSection& s, float sigma) {
  const float held = held_bar_stress(sigma, s.fy, s.fy);
  if (held == sigma) return sigma;
  if (held > 0.0f) {
    brief_report() << " ξ≤ξb, 取σs=Fy=" << widened(8, 2, held) << "MPa" << endl;
    calc_book() << R"($\xi\leq\xi_b$,\ 取$\sigma_s=f_y=)" << widened(8, 2, held) << R"(MPa$\\[9pt])" << endl;
  } else {
    brief_report() << R"( ξ≥ξcy, 取σs=-F"y=)" << widened(8, 2, held) << "MPa" << endl;
    calc_book() << R"($\xi\geq\xi_{cy}$,\ 取$\sigma_s=-f"_y=)" << widened(8, 2, held) << R"(MPa$\\[9pt])" << endl;
  }
  return held;
}

// x again with the stress of As held at its bound σs (fy or −f'y), from the moments about
// A's (GB 50010 6.2.17-1, -2): α1 fc b x (x/2 − a') = N e" + σs As (h0 − a'), e" = h/2 −
// ei − a'. With σs = fy a zone below 2a' (6.2.17-3) leaves A's short of f'y: As is then
// raised to carry N about A's (6.2.14) and x = 2a', where both equations hold with both
// faces at their strengths. (With σs = −f'y, beyond ξcy h0, the root is beyond it too.)
float depth_with_held_stress(const EccentricSection& s, float nn, float ei, float sigma, float& as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float alpha1 = s.block.alpha1;
  const float fcb = alpha1 * s.fc * real(s.b);
  const float ep = 0.5f * real(s.h) - ei - real(s.a);
  const float r = nn * ep + sigma * as * real(h0 - s.a);
  book << R"(对$A"_s$取矩重新求解,\ $e"=h/2-e_i-a"_s=)" << widened(5, s.h) << "/2-" << widened(6, 1, ei) << "-"
       << widened(4, s.a) << "=" << widened(6, 1, ep) << R"(mm$\\[9pt])" << endl;
  if (r >= 0.0f || sigma < 0.0f) {
    // r ≥ 0 gives x ≥ 2a'.
    const float x = real(s.a) + std::sqrt(std::max(real(s.a) * real(s.a) + 2.0f * r / fcb, 0.0f));
    book << R"($x=a"_s+\sqrt{a"^2_s+\frac{2[Ne"+\sigma_sA_s(h_0-a"_s)]}{\alpha_1f_cb}}$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(3, s.a) << R"(+\sqrt{)" << widened(3, s.a) << R"(^2+\frac{2[)" << widened(9, 0, nn)
         << R"(\times()" << widened(6, 1, ep) << ")+(" << widened(8, 2, sigma) << R"()\times)" << widened(7, 1, as)
         << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << ")]}{" << widened(4, 2, alpha1) << R"(\times)"
         << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << "}}=" << widened(7, 2, x) << R"(mm,\ \xi=)"
         << widened(5, 3, x / real(h0)) << R"($\\[9pt])" << endl;
    report << R"( x=a"+√{a"^2+2[N×e"+σs×As(h0-a")]/(α1×Fc×b)}=)" << widened(7, 2, x) << "mm; ξ="
           << widened(5, 3, x / real(h0)) << endl;
    return x;
  }
  book << R"($Ne"+f_yA_s(h_0-a"_s)=)" << widened(12, 0, r) << R"(N\bullet mm$为负值,\ 受压区高度$x<2a"_s$\\[9pt])"
       << endl;
  const float eo = ei - 0.5f * real(s.h) + real(s.a);
  as = bars_about_compression_bars(nn, eo, s.fy, real(h0), real(s.a));
  book << R"($e"=e_i-h/2+a"_s=)" << widened(7, 1, ei) << "-" << widened(4, s.h) << "/2+" << widened(4, s.a) << "="
       << widened(7, 1, eo) << R"(mm$\\[9pt])" << endl;
  book << R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, eo) << "}{"
       << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << ")}=" << widened(7, 1, as)
       << R"(mm^2$\\[9pt])" << endl;
  const float x = 2.0f * real(s.a);
  book << R"(取$x=2a"_s=)" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  report << R"( x<2a"; e"=)" << widened(7, 1, eo) << "mm; As=Ne\"/[Fy(h0-a\")]=" << widened(7, 1, as) << R"(mm^2; 取x=2a"=)"
         << widened(6, 1, x) << "mm" << endl;
  return x;
}

// The reverse failure where N > fc b h (6.2.17-7): true when it governs As, and then
// the routine ends with it.
bool reverse_failure(const EccentricSection& s, float nn, float e, float e0, float ea, float as_min, float& as,
                     float& asp) {
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float fcbh = s.fc * real(s.b) * real(s.h);
  book << R"(由于$N>f_cbh=)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h) << "="
       << widened(8, 1, fcbh / 1000.0f) << R"(kN$\\[9pt])" << endl;
  book << R"(尚须验算反向承载力\\[9pt])" << endl;
  const float er = 0.5f * real(s.h) - real(s.a) - e0 + ea;
  book << R"($e"=0.5h_c-e_0+e_a-a"_s=0.5\times)" << widened(4, s.h) << "-" << widened(7, 1, e0) << "+" << widened(7, 1, ea)
       << "-" << widened(3, s.a) << "=" << widened(7, 1, er) << R"(mm$\\[9pt])" << endl;
  float as_r = (nn * er - fcbh * (real(h0) - 0.5f * real(s.h))) / (s.fy * real(h0 - s.a));
  book << R"($A_s=\frac{Ne"-f_cbh(h"_0-0.5h)}{f"_y(h"_0-a_s)}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(6, 1, er) << "-" << widened(4, 1, s.fc)
       << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(5, s.h) << R"(\times()" << widened(4, h0) << R"(-0.5\times)"
       << widened(5, s.h) << ")}{" << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a)
       << ")}=" << widened(8, 1, as_r) << R"(mm^2$\\[9pt])" << endl;
  book << "按反向破坏算$A_s=" << widened(7, 1, as_r) << R"(mm^2$\\[9pt])" << endl;
  as_r = std::max(as_r, as_min);
  asp = (nn * e - s.block.alpha1 * fcbh * (real(h0) - 0.5f * real(s.h))) / (s.fy * real(h0 - s.a));
  book << R"($A"_s=\frac{Ne-\alpha_1f_cbh(h_0-0.5h)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, e) << "-"
       << widened(4, 2, s.block.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)"
       << widened(4, s.h) << R"(\times()" << widened(4, h0) << R"(-0.5\times)" << widened(4, s.h) << ")}{" << widened(4, 0, s.fy)
       << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << R"()}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(7, 1, asp) << R"(mm^2$\\[9pt])" << endl;
  asp = std::max(asp, as_min);
  if (!(as_r > as_min)) return false;
  as = as_r;
  return true;
}

// The quadratic A x² + B x + C = 0 of the moments about A's with
// σs = fy (x/h0 − β1)/(ξb − β1): x, or false without a real root.
bool depth_of_quadratic(const EccentricSection& s, float nn, float n, float e, float as, float& x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float alpha1 = s.block.alpha1;
  const float beta1 = s.block.beta1;
  const float k = as * s.fy * real(h0 - s.a) / (beta1 - s.xib);
  report << " As=" << widened(6, 1, as) << R"(mm^2; h0-a"=)" << widened(5, 0, real(h0 - s.a))
         << "mm;β1=" << widened(5, 1, beta1) << "; ξb=" << widened(6, 3, s.xib) << endl;
  const float qa = 0.5f * alpha1 * s.fc * real(s.b);
  const float qb = k / real(h0) - alpha1 * s.fc * real(s.b) * real(s.a);
  const float qc = nn * (e - real(h0) + real(s.a)) - beta1 * k;
  // V, B and C printed whole, of more than eight digits under a large force: as their
  // formulas give them from the numbers printed.
  const double concrete = shown(4, 2, alpha1) * shown(4, 1, s.fc) * s.b;
  const double k_exact = static_cast<double>(as) * shown(4, 0, s.fy) * (h0 - s.a) / (shown(4, 2, beta1) - shown(5, 3, s.xib));
  const double qa_exact = 0.5 * concrete;
  const double qb_exact = k_exact / h0 - concrete * s.a;
  const double qc_exact = 1000.0 * static_cast<double>(n) * (static_cast<double>(e) - h0 + s.a) - shown(4, 2, beta1) * k_exact;
  book << R"(代入公式，经整理得方程$Ax^2+Bx+C=0$\\[9pt])" << endl;
  book << R"($A=0.5\alpha_1f_cb=0.5\times)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc)
       << R"(\times)" << widened(4, s.b) << "=" << widened(9, 2, qa) << R"($\\[9pt])" << endl;
  book << R"($B=\frac{A_sf_y(h_0-a)}{h_0(\beta_1-\xi_b)}-\alpha_1f_cba=\frac{)" << widened(7, 1, as) << R"(\times)"
       << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << ")}{" << widened(4, h0) << R"(\times()"
       << widened(4, 2, beta1) << "-" << widened(5, 3, s.xib) << ")}-" << widened(4, 2, alpha1) << R"(\times)"
       << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(3, s.a) << R"($\\[9pt])" << endl;
  book << "$=" << widened_exact(9, 0, qb, qb_exact) << R"($\\[9pt])" << endl;
  book << R"($C=\frac{-\beta_1A_sf_y(h_0-a)}{\beta_1-\xi_b}+N(e-h_0+a")$\\[9pt])" << endl;
  book << R"(\indent$=\frac{-)" << widened(4, 2, beta1) << R"(\times)" << widened(7, 1, as) << R"(\times)"
       << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << ")}{" << widened(4, 2, beta1) << "-"
       << widened(5, 3, s.xib) << "}+" << widened_exact(10, 0, nn, 1000.0 * static_cast<double>(n)) << R"(\times()"
       << widened(7, 2, e) << "-" << widened(5, h0) << "+" << widened(3, s.a) << R"()$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened_exact(12, 0, qc, qc_exact) << R"($\\[9pt])" << endl;
  report << " N=" << widened(10, 0, n) << "kN; V=" << widened_exact(11, 0, k, k_exact) << "kN" << endl;
  report << " 方程Ax^2+Bx+C=0; A=" << widened(6, 0, qa) << "; B=" << widened_exact(12, 1, qb, qb_exact)
         << "; C=" << widened_exact(13, 0, qc, qc_exact) << endl;
  const float b1 = qb / qa;
  const float c1 = qc / qa;
  const double b1_exact = exact_where_long(12, 1, qb, qb_exact) / qa_exact;
  const double c1_exact = exact_where_long(13, 0, qc, qc_exact) / qa_exact;
  book << "化为A=1标准式：$x^2+" << widened_exact(9, 2, b1, b1_exact) << "x" << widened_exact(12, 1, c1, c1_exact)
       << R"(=0$\\[9pt])" << endl;
  report << " 方程A=1.0; B=" << widened_exact(8, 0, b1, b1_exact) << "; C=" << widened_exact(10, 1, c1, c1_exact) << endl;
  const float disc = b1 * b1 - 4.0f * c1;
  // Mended: a negative discriminant left x undefined.
  if (!(disc >= 0.0f)) return false;
  x = (std::sqrt(disc) - b1) / 2.0f;
  book << "解上面一元二次方程，得$x=" << widened(8, 1, x) << R"(mm$\\[9pt])" << endl;
  return true;
}

// The depth found and the stress of As, with the force (N) and the least area of the
// small case.
struct DepthFound {
  float nn = 0, e = 0, x = 0, xi = 0, sigma = 0, as_min = 0;
};

// The bars by the stress σs and ξ (step 12 of the small case).
void bars_by_stress(const EccentricSection& s, const DepthFound& f, float& as, float& asp) {
  const float nn = f.nn, e = f.e, x = f.x, xi = f.xi, sigma = f.sigma, as_min = f.as_min;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float alpha1 = s.block.alpha1;
  const float fcbh = s.fc * real(s.b) * real(s.h);
  if (sigma >= 0.0f) {
    asp = std::max(near_bars_by_depth(s, nn, e, x), as_min);
  } else if (xi < s.xicy && x <= real(s.h)) {
    asp = (nn - alpha1 * s.fc * real(s.b) * x + as * sigma) / s.fy;
    book << R"($A"_s=\frac{N-\alpha_1f_cbx+A_s \sigma_s}{f_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(11, 0, nn) << "-" << widened(4, 2, alpha1) << R"(\times)"
         << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(7, 1, x) << "+"
         << widened(7, 1, as) << R"(\times()" << widened(6, 1, sigma) << ")}{" << widened(5, 0, s.fy)
         << "}=" << widened(7, 1, asp) << R"(mm^2$\\[9pt])" << endl;
    asp = std::max(asp, as_min);
  } else if (xi < s.xicy) {
    asp = (nn * e - alpha1 * s.fc * real(s.b) * real(h0) * real(h0) * xi * (1.0f - 0.5f * xi)) / (s.fy * real(h0 - s.a));
    book << R"($A"_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, e) << "-" << widened(4, 2, alpha1)
         << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(5, h0) << R"(^2\times)"
         << widened(5, 3, xi) << R"(\times(1-0.5\times)" << widened(6, 3, xi) << ")}{" << widened(4, 0, s.fy)
         << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << R"()}$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(7, 1, asp) << R"(mm^2$\\[9pt])" << endl;
    asp = std::max(asp, as_min);
    as = std::max((nn - alpha1 * fcbh - s.fy * asp) / std::fabs(sigma), as_min);
  } else {
    const float depth = std::min(s.xicy * real(h0), real(s.h));
    asp = near_bars_by_depth(s, nn, e, depth);
    report << " x=" << widened(6, 1, depth) << R"(; A"s=)" << widened(12, 1, asp) << endl;
    asp = std::max(asp, as_min);
    // Where the reverse failure was not checked (N not above fc b h, 6.2.17), As by
    // equilibrium.
    if (!(nn > fcbh)) {
      as = (nn - alpha1 * s.fc * real(s.b) * depth - s.fy * asp) / s.fy;
      book << R"($A_s=\frac{N-\alpha_1f_cbx-f_yA"_s}{f_y}$\\[9pt])" << endl;
      book << R"(\indent$=\frac{)" << widened(9, 0, nn) << "-" << widened(4, 2, alpha1) << R"(\times)"
           << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(6, 1, depth) << "-"
           << widened(4, 0, s.fy) << R"(\times)" << widened(6, 1, asp) << "}{" << widened(4, 0, s.fy)
           << "}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
      report << " Fy=" << widened(5, 0, s.fy) << "MPa; As=" << widened(7, 1, as) << endl;
      if (as < as_min) {
        as = as_min;
        book << R"(算出的$A_s$小于最小配筋,\ 取$A_s$为最小配筋$A_s=)" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])"
             << endl;
        report << " 算出的As小于最小配筋, 取As为最小配筋As=" << widened(7, 1, as_min) << "mm^2" << endl;
      }
    }
  }
}

}  // namespace

// ------------------------------------------------------------------ SMALLP

bool SMALLP(const EccentricSection& s, const SmallEccentricity& q, SmallBars& bars) {
  const float e = q.e, e0 = q.e0, ea = q.ea, ei = q.ei, as_min = q.as_min, n = q.n;
  float& as = bars.as;
  float& asp = bars.asp;
  float& sigma_s = bars.sigma_s;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float nn = 1000.0f * n;
  const float half = 0.5f * real(s.h);
  report << R"( ei<0.3ho, 属于小偏心受压; e"=)" << widened(6, 2, half - real(s.a) - ei) << " mm" << endl;
  as = as_min;
  book << R"(先配远侧钢筋$A_s=0.2\%bh=0.002\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h) << "=" << widened(6, 1, as)
       << R"(mm^2$\\[9pt])" << endl;
  // Mended (GB 50010 6.2.17: 当N大于fcbh时，尚应按下列公式进行验算): N exactly fc b h ran the
  // check of the reverse failure; it runs above fc b h.
  if (nn > s.fc * real(s.b) * real(s.h) && reverse_failure(s, nn, e, e0, ea, as_min, as, asp)) return true;

  book << R"($e"=h/2-e_i-a"_s=)" << widened(5, s.h) << "/2-" << widened(6, 1, ei) << "-" << widened(4, s.a) << "="
       << widened(6, 1, half - ei - real(s.a)) << R"(mm$\\[9pt])" << endl;
  float x = 0.0f;
  if (!depth_of_quadratic(s, nn, n, e, as, x)) return false;
  const float xi = x / real(h0);
  book << R"($\xi_y=2\beta_1-\xi_b=2\times)" << widened(4, 2, s.block.beta1) << "-" << widened(5, 3, s.xib) << "="
       << widened(5, 3, s.xicy) << R"($\\[9pt])" << endl;
  book << R"($\xi=\frac{x}{h_0}=\frac{)" << widened(7, 1, x) << "}{" << widened(4, h0) << "}=" << widened(5, 3, xi) << endl;
  // Mended: the line said "ξ>ξb" whatever ξ was.
  if (xi > s.xib) {
    book << R"(>\xi_b$,\ 属于小偏心受压\\[9pt])" << endl;
    report << " ξ>ξb, 属于小偏心受压" << endl;
  } else {
    book << R"(\leq\xi_b$\\[9pt])" << endl;
  }
  sigma_s = stress_by_depth(xi, s.block.beta1, s.xib, s.fy);
  report << " x=" << widened(8, 2, x) << "mm;ξ=" << widened(5, 3, xi) << "; σs=" << widened(8, 2, sigma_s)
         << "MPa;ξcy=" << widened(5, 3, s.xicy) << endl;
  book << "$x=" << widened(8, 2, x) << R"(mm,\ \xi=)" << widened(5, 3, xi) << R"(,\ \sigma_s=)"
       << widened(8, 2, sigma_s) << R"(MPa,\ \xi_{cy}=)" << widened(5, 3, s.xicy) << R"($\\[9pt])" << endl;
  // Mended (GB 50010 6.2.8, −f'y ≤ σs ≤ fy): σs of 6.2.8-3 was taken as it came. Below ξb
  // it passes fy, and the root, found with the bars As pulling harder than they can, was
  // deeper than the zone of bars at fy, so that A's fell short (C50, HRB335, 500 × 1200, a 20,
  // N 7675 kN at ei 353.69: x 634.10, σs 315.15 and A's 2430.9, 0.14 % short of N e, where
  // x 631.12 with σs = fy asks 2485.0); x is found again with σs = fy. Beyond ξcy the
  // deepest case already takes x at ξcy h0, where σs = −f'y; the line says so.
  const float held = stress_held(s, sigma_s);
  if (held != sigma_s && held > 0.0f) x = depth_with_held_stress(s, nn, ei, held, as);
  sigma_s = held;
  bars_by_stress(s, {nn, e, x, x / real(h0), sigma_s, as_min}, as, asp);
  return true;
}

// ------------------------------------------------------------------ ZOQRPJSN

namespace {

// What one calculation finds; set afresh for each (none of it is kept for the next).
struct Design207 {
  float as = 0.0f;        // far side
  float asp = 0.0f;       // near side
  float as_axial = 0.0f;  // total asked by the axial check out of the plane of bending
  std::string line;       // the one-line text of field 1028
  bool slender = false;   // lc/i above 100
};

// f'y of the axial check perpendicular to the plane of bending: grade 500 and 600 take
// 400 (GB 50010 4.2.3).
float compression_fy(int grade) {
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  return 400.0f;
}

EccentricSection section_207(const CgpVars& v) {
  EccentricSection s;
  s.a = v.a;
  s.b = v.b;
  s.h = v.h;
  s.block = column_stress_block(v.CC);
  s.fc = GETFC(real(v.CC));
  s.xib = CKMAX(real(v.CC), v.JS);
  s.xicy = 2.0f * s.block.beta1 - s.xib;
  const char* fy_text = "Fy=520";
  if (v.JS <= 335) {
    s.fy = 300.0f;
    fy_text = "Fy=300";
  } else if (v.JS <= 400) {
    s.fy = 360.0f;
    fy_text = "Fy=360";
  } else if (v.JS <= 500) {
    s.fy = 435.0f;
    fy_text = "Fy=435";
  } else {
    s.fy = 520.0f;
  }
  brief_report() << " C" << widened(2, v.CC) << "; α1=" << widened(4, 2, s.block.alpha1)
                 << "; β1=" << widened(4, 2, s.block.beta1) << "; " << fy_text << " N/mm^2; Fc=" << widened(4, 1, s.fc)
                 << " N/mm^2; ξb=" << widened(5, 3, s.xib) << endl;
  return s;
}

void input_lines_207(const CgpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Mended: an l0 of six digits (up to 999999 mm, which the input data file keeps) was
  // written as asterisks in the I5 of this line; it takes the narrowest field that holds it.
  report << " 非对称配筋矩形偏心受压柱承载力计算Lc=" << widened(7, 0, v.lc) << "mm,L0=" << widened(5, v.l0) << "mm" << endl;
  report << " N=" << widened(12, 2, v.N) << " kN; M2=" << widened(8, 2, v.M2) << " kN-m; M1=" << widened(8, 2, v.M1)
         << "kN·m" << endl;
  report << " b=" << widened(5, 0, real(v.b)) << R"(mm; a=a"=)" << widened(3, v.a) << "mm; h=" << widened(4, v.h)
         << "mm; h0=" << widened(4, v.h - v.a) << "mm" << endl;
  TEXHEADR(207, "zoq0207.pdf", "非对称配筋矩形偏心受压柱承载力计算");
  TEXFIG0101(8, v.b, v.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.b) << R"(mm,\ h=)" << widened(5, v.h) << R"(mm,\ a_s=a"_s=)" << widened(3, v.a) << R"(mm,\ l_c=)"
       << widened(7, 0, v.lc) << R"(mm$,\ 混凝土C)" << widened(2, v.CC) << R"(,\ 钢筋)" << widened(3, v.JS) << R"(MPa\\[9pt])"
       << endl;
  book << "$N=" << widened(12, 2, v.N) << R"(kN,\ M_2=)" << widened(8, 2, v.M2) << R"(kN\bullet m,\ M_1=)"
       << widened(8, 2, v.M1) << R"(kN\bullet m,\ A"_s=)" << widened(9, 1, v.Asp) << R"(mm^2$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// Case L1: large eccentricity, A's found with x = ξb h0.
void large_to_find(const EccentricSection& s, float nn, float ei, float e, float as_min, Design207& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float alpha1 = s.block.alpha1;
  book << R"($e_i>0.3h_0=0.3\times)" << widened(4, h0) << "=" << widened(6, 1, 0.3f * real(h0))
       << R"(mm$,\ 可先按大偏压计算\\[9pt])" << endl;
  report << " ei>0.3ho, 属于大偏心受压" << endl;
  put_result(dlg::kResult2, "ei>0.3ho, 可先按大偏压计算", 0);
  float x = s.xib * real(h0);
  book << R"(取$x=\xi_bh_0=)" << widened(5, 3, s.xib) << R"(\times)" << widened(5, h0) << "=" << widened(6, 1, x)
       << R"(mm$\\[9pt])" << endl;
  report << " 取x=ξb×h0=," << widened(5, 3, s.xib) << "×" << widened(5, h0) << "=" << widened(6, 1, x) << "mm" << endl;
  d.asp = (nn * e - alpha1 * s.fc * real(s.b) * real(h0) * real(h0) * s.xib * (1.0f - 0.5f * s.xib)) /
          (s.fy * real(h0 - s.a));
  book << R"($A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, e) << "-" << widened(4, 2, alpha1)
       << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(6, 1, x)
       << R"(\times()" << widened(4, h0) << R"(-0.5\times)" << widened(6, 1, x) << ")}{" << widened(4, 0, s.fy)
       << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << R"()}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(12, 1, d.asp) << R"(mm^2$\\[9pt])" << endl;
  report << R"( A"s=[N×e-α1×Fc×b×h0×h0×ξb(1-0.5ξb)]/[Fy(h0-a)]=)" << widened(12, 1, d.asp) << "mm^2" << endl;

  if (d.asp >= as_min) {
    d.as = (alpha1 * s.fc * real(s.b) * real(h0) * s.xib + s.fy * d.asp - nn) / s.fy;
    book << R"($A_s=\frac{\alpha_1f_cbh_0\xi+A"_sf"_y-N}{f_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
         << widened(4, s.b) << R"(\times)" << widened(4, h0) << R"(\times)" << widened(5, 3, s.xib) << "+" << widened(7, 1, d.asp)
         << R"(\times)" << widened(4, 0, s.fy) << "-" << widened(9, 0, nn) << "}{" << widened(4, 0, s.fy)
         << R"(}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(11, 0, alpha1 * s.fc * real(s.b) * real(h0) * s.xib) << "+"
         << widened(11, 0, s.fy * d.asp) << "-" << widened(11, 0, nn) << "}{" << widened(4, 0, s.fy)
         << "}=" << widened(7, 1, d.as) << R"(mm^2$\\[9pt])" << endl;
    report << R"( As=(α1×Fc×b×h0×ξb+A"s×F"y-N)/Fy=)" << widened(7, 1, d.as) << "mm^2" << endl;
    return;
  }
  d.asp = as_min;
  report << R"( A"s<A"s,min, 取A"s=A"s,min=)" << widened(9, 1, d.asp) << "mm^2" << endl;
  book << R"($A"_s<A"_{s,min}$,\ 取$A"_s<A"_{s,min}=)" << widened(9, 1, d.asp) << R"(mm^2$\\[9pt])" << endl;
  report << R"( x=h0-√{h0^2-{2[N×e-Fy×A"s(h0-a"s)]}/(α×Fc×b)})" << endl;
  book << R"($x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA"_s(h_0-a"_s)]}{\alpha_1f_cb}}$\\[9pt])" << endl;
  // With A's above the value of x = ξb h0 the root is real and x below ξb h0.
  x = real(h0) - std::sqrt(real(h0) * real(h0) -
                           2.0f * (nn * e - s.fy * d.asp * real(h0 - s.a)) / (alpha1 * s.fc * real(s.b)));
  book << R"(\indent$=)" << widened(4, h0) << R"(-\sqrt{)" << widened(4, h0) << R"(^2-\frac{2[)" << widened(9, 0, nn) << R"(\times)"
       << widened(7, 1, e) << "-" << widened(4, 0, s.fy) << R"(\times)" << widened(7, 1, d.asp) << R"(\times()"
       << widened(4, h0) << "-" << widened(3, s.a) << ")]}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc)
       << R"(\times)" << widened(4, s.b) << "}}=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
  if (x < 2.0f * real(s.a)) {
    const float ep = ei - 0.5f * real(s.h) + real(s.a);
    book << R"($e"=e_i-h/2+a"_s=)" << widened(7, 1, ei) << "-" << widened(4, s.h) << "/2+" << widened(4, s.a) << "="
         << widened(7, 1, ep) << R"(mm$\\[9pt])" << endl;
    d.as = nn * ep / (s.fy * real(h0 - s.a));
    book << R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, ep) << "}{"
         << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << ")}=" << widened(7, 1, d.as)
         << R"(mm^2$\\[9pt])" << endl;
  } else {
    const float xi = x / real(h0);
    book << R"($\xi=x/h_0=)" << widened(7, 1, x) << "/" << widened(4, h0) << "=" << widened(5, 3, xi) << R"($\\[9pt])"
         << endl;
    d.as = (alpha1 * s.fc * real(s.b) * x + s.fy * d.asp - nn) / s.fy;
    book << R"($A_s=\frac{\alpha_1f_cb\xi h_0+f"_yA"_s-N}{f_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
         << widened(4, s.b) << R"(\times)" << widened(5, 3, xi) << R"(\times)" << widened(4, h0) << "+" << widened(4, 0, s.fy)
         << R"(\times)" << widened(7, 1, d.asp) << "-" << widened(9, 0, nn) << "}{" << widened(4, 0, s.fy)
         << "}=" << widened(8, 1, d.as) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " ei>0.3ho,属于大偏心受压,x=" << widened(7, 2, x) << "mm,As=" << widened(7, 1, d.as) << "mm^2" << endl;
}

// Case L2, D ≤ 0: no large-eccentricity solution at the given A's. As = A's and x
// from the moments about A's with σs from ξ. False when that quadratic has no real
// root (the stop is written).
bool given_too_small(const EccentricSection& s, float nn, float ei, float e, Design207& d) {
  const int h0 = s.h - s.a;
  const float alpha1 = s.block.alpha1;
  const float beta1 = s.block.beta1;
  d.as = d.asp;
  const float qb = s.fy * d.asp * (1.0f - real(s.a) / real(h0)) / (beta1 - s.xib) - alpha1 * s.fc * real(s.b) * real(s.a);
  const float qc = nn * (0.5f * real(s.h) - real(s.a) - ei) + beta1 * s.fy * d.asp * real(h0 - s.a) / (beta1 - s.xib);
  const float disc = qb * qb + 2.0f * alpha1 * s.fc * real(s.b) * qc;
  if (!(disc >= 0.0f)) {
    no_real_root(d.slender);
    return false;
  }
  const float x = (std::sqrt(disc) - qb) / (alpha1 * s.fc * real(s.b));
  // Mended: the lines said "ξ > ξb, 属于小偏心受压" whatever ξ was.
  const float xi = x / real(h0);
  const bool small = xi > s.xib;
  brief_report() << " x=" << widened(7, 2, x) << "mm; ξ=" << widened(5, 3, xi) << (small ? " > ξb=" : " ≤ ξb=")
                 << widened(5, 3, s.xib) << (small ? ", 属于小偏心受压" : "") << endl;
  // Mended: this case wrote no book lines, so the book showed other bars than the
  // result.
  calc_book() << "$x=" << widened(7, 2, x) << R"(mm,\ \xi=)" << widened(5, 3, xi)
              << (small ? R"(>\xi_b=)" : R"(\leq\xi_b=)") << widened(5, 3, s.xib)
              << (small ? R"($,\ 属于小偏心受压\\[9pt])" : R"($\\[9pt])") << endl;
  calc_book() << R"(取$A_s=A"_s=)" << widened(7, 1, d.as) << R"(mm^2$\\[9pt])" << endl;
  // Mended (GB 50010 6.2.8, 6.2.17): σs of 6.2.8-3 was taken as it came, beyond fy where
  // ξ ≤ ξb: N 2000 kN at ei 245 on 400 × 600, C30, HRB400, A's 500 gave x 264.07 (ξ 0.472,
  // σs 419.29) and A's 1942.1, whose moment about As falls short of N e by 0.9 %. σs is
  // held within −f'y ≤ σs ≤ fy and x found again with it: x 251.70, A's 2056.3.
  float depth = x;
  const float sigma = stress_by_depth(xi, beta1, s.xib, s.fy);
  if (held_bar_stress(sigma, s.fy, s.fy) != sigma) {
    brief_report() << " σs=Fy(ξ-β1)/(ξb-β1)=" << widened(8, 2, sigma) << "MPa" << endl;
    calc_book() << R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=)" << widened(4, 0, s.fy) << R"(\times\frac{)"
                << widened(5, 3, xi) << "-" << widened(4, 2, beta1) << "}{" << widened(5, 3, s.xib) << "-"
                << widened(4, 2, beta1) << "}=" << widened(8, 2, sigma) << R"(MPa$\\[9pt])" << endl;
    depth = depth_with_held_stress(s, nn, ei, stress_held(s, sigma), d.as);
  }
  d.asp = near_bars_by_depth(s, nn, e, depth);
  return true;
}

// Case L2: large eccentricity, A's given. False when the calculation has ended (the
// given A's is too small for ξ ≤ ξb, or no real root).
bool large_given(const EccentricSection& s, float given, float nn, float ei, float e, float as_min, Design207& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = s.h - s.a;
  const float alpha1 = s.block.alpha1;
  d.asp = given;
  book << R"($e_i>0.3h_0=0.3\times)" << widened(4, h0) << "=" << widened(6, 1, 0.3f * real(h0))
       << R"(mm$,\ 可先按大偏压计算\\[9pt])" << endl;
  report << " As知,ei>0.3ho, 先按大偏心受压计算" << endl;
  put_result(dlg::kResult2, "ei>0.3ho, 先按大偏心受压计算", 0);
  if (given < as_min) {
    d.asp = as_min;
    book << R"(输入的Asb小于最小配筋率，取$A"_s=0.002bh=)" << widened(6, 0, d.asp) << R"(mm^2$\\[9pt])" << endl;
    report << " 输入的Asb小于最小配筋率，取Asb=0.002b×h=" << widened(6, 0, d.asp) << endl;
  }
  book << R"(③计算配筋\\[9pt])" << endl;
  const float d2 = real(h0) * real(h0) - 2.0f * (nn * e - s.fy * d.asp * real(h0 - s.a)) / (alpha1 * s.fc * real(s.b));
  if (d2 <= 0.0f) return given_too_small(s, nn, ei, e, d);

  book << R"($e=e_i+0.5h_c-a"_s=)" << widened(7, 1, ei) << R"(+0.5\times)" << widened(4, s.h) << "-" << widened(3, s.a) << "="
       << widened(7, 1, e) << R"(mm$\\[9pt])" << endl;
  book << R"($x=h_0-\sqrt{h^2_0-\frac{2[Ne-f_yA"_s(h_0-a"_s)]}{\alpha_1f_cb}}$\\[9pt])" << endl;
  const float x = real(h0) - std::sqrt(d2);
  book << R"(\indent$=)" << widened(4, h0) << R"(-\sqrt{)" << widened(4, h0) << R"(^2-\frac{2[)" << widened(9, 0, nn) << R"(\times)"
       << widened(7, 1, e) << "-" << widened(4, 0, s.fy) << R"(\times)" << widened(7, 1, d.asp) << R"(\times()"
       << widened(4, h0) << "-" << widened(3, s.a) << ")]}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc)
       << R"(\times)" << widened(4, s.b) << "}}=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
  const float xi = x / real(h0);
  if (x > s.xib * real(h0)) {
    book << "$x=" << widened(7, 1, x) << R"(mm$,\ 属于小偏压,\ $A"_s$配置不足，请输入$A"_s=0$再算！\\[9pt])" << endl;
    report << " x=" << widened(7, 1, x) << R"(mm,小偏压,A"s配置不足，请输入A"s=0再算！)" << endl;
    d.line = Line() << "x=" << widened(7, 1, x) << R"(mm,小偏压,A"s配置不足，请输入A"s=0再算！)";
    put_result(dlg140::kResult3, d.line, 4);
    finish_files();
    return false;
  }
  if (x < 2.0f * real(s.a)) {
    book << R"($x<2a"_s$\\[9pt])" << endl;
    const float ep = ei - 0.5f * real(s.h) + real(s.a);
    book << R"($e"=e_i-h/2+a"_s=)" << widened(7, 1, ei) << "-" << widened(4, s.h) << "/2+" << widened(4, s.a) << "="
         << widened(7, 1, ep) << R"(mm$\\[9pt])" << endl;
    d.as = nn * ep / (s.fy * real(h0 - s.a));
    book << R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(7, 1, ep) << "}{"
         << widened(4, 0, s.fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, s.a) << ")}=" << widened(7, 1, d.as)
         << R"(mm^2$\\[9pt])" << endl;
    report << " x=" << widened(7, 1, x) << R"(; e"=)" << widened(7, 1, ep) << "mm" << endl;
    return true;
  }
  d.as = (alpha1 * s.fc * real(s.b) * x + s.fy * d.asp - nn) / s.fy;
  book << R"($A_s=\frac{\alpha_1f_cb\xi h_0+f"_yA"_s-N}{f_y}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
       << widened(4, s.b) << R"(\times)" << widened(5, 3, xi) << R"(\times)" << widened(4, h0) << "+" << widened(4, 0, s.fy)
       << R"(\times)" << widened(7, 1, d.asp) << "-" << widened(9, 0, nn) << "}{" << widened(4, 0, s.fy)
       << "}=" << widened(8, 1, d.as) << R"(mm^2$\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(5, 3, xi) << endl;
  return true;
}

// The axial check perpendicular to the plane of bending (6.2.15). False after the 5 %
// stop (the files are closed).
bool axial_check(const CgpVars& v, const EccentricSection& s, float nn, float as_min, Design207& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (nn <= 0.0f) {
    book << R"(\indent受拉不验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
    return true;
  }
  book << R"(④验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
  const int bmin = std::min(v.b, v.h);
  const float area = real(v.b) * real(v.h);
  const float fyp = compression_fy(v.JS);
  const float lambda = real(v.l0) / real(bmin);
  const float phi = GETRPHI(1, 1, lambda);
  book << R"(长细比$l_0/b=)" << widened(7, v.l0) << "/" << widened(4, bmin) << "=" << widened(6, 1, lambda) << R"(,\ \varphi=)"
       << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  report << " Lo/b=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, phi) << endl;
  report << " Ac=" << widened(9, 0, area) << "mm^2, Fc×Ac=" << widened(11, 1, s.fc * area) << " N" << endl;
  const float nphi = nn / (0.9f * phi);
  d.as_axial = (nphi - s.fc * area) / fyp;
  // N, N/(0.9φ) and A's of a large force, of more than eight digits: as their numbers give
  // them.
  const double nn_exact = 1000.0 * static_cast<double>(v.N);
  const double nphi_exact = nn_exact / (0.9 * shown(5, 3, phi));
  const double concrete = shown(4, 1, s.fc) * v.b * static_cast<double>(v.h);
  const double axial_exact = (nphi_exact - concrete) / shown(5, 0, fyp);
  report << " N/(0.9φ)=" << widened_exact(11, 1, nphi, nphi_exact) << "N, As="
         << widened_exact(12, 1, d.as_axial, axial_exact) << "mm^2" << endl;
  book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{)" << widened_exact(12, 0, nn, nn_exact)
       << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.b) << R"(\times)"
       << widened(4, v.h) << "}{" << widened(5, 0, fyp) << "}=" << widened_exact(12, 2, d.as_axial, axial_exact)
       << R"(\ mm^2$\\[9pt])" << endl;
  if (d.as_axial < 0.0f) {
    book << R"(满足垂直弯矩作用平面的承载力复核。\\[9pt])" << endl;
    report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
  } else {
    const float rho = d.as_axial / area;
    if (rho > 0.05f) {
      // Mended: the stop named the ratio of the axial check alone where the bars of the
      // design in the bending plane were heavier; it names the ratio of the heavier.
      const float named = std::max(rho, (std::max(d.as, 0.0f) + std::max(d.asp, 0.0f)) / area);
      report << " 配筋率=" << widened(5, 2, 100.0f * named) << "%大于5%, 截面太小，请增大后再算" << endl;
      book << " 配筋率=" << widened(5, 2, 100.0f * named) << R"(\%$>$5\%, 截面太小，请增大后再算\\[5pt])" << endl;
      put_result(dlg::kResult, Line() << "配筋率=" << widened(5, 2, 100.0f * named) << "%大于5%, 截面太小，请增大后再算",
                 0);
      if (d.slender) put_result(dlg140::kResult3, kSlender207, 0);
      finish_files();
      return false;
    }
    // A's of the net area (the note to 6.2.15), with its book line.
    const auto net_axial = [&] {
      d.as_axial = (nphi - s.fc * area) / (fyp - s.fc);
      book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened_exact(9, 0, nn, nn_exact)
           << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.b)
           << R"(\times)" << widened(4, v.h) << "}{" << widened(5, 0, fyp) << "-" << widened(4, 1, s.fc) << "}="
           << widened_exact(7, 2, d.as_axial, (nphi_exact - concrete) / (shown(5, 0, fyp) - shown(4, 1, s.fc)))
           << R"(\ mm^2$\\[9pt])" << endl;
    };
    const float total = d.as + d.asp;
    if (rho > 0.03f) {
      report << " 配筋率=" << widened(5, 2, 100.0f * rho) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
      book << " 配筋率=" << widened(5, 2, 100.0f * rho) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
      net_axial();
    } else if (d.as_axial <= total && total / area > kNetAreaRatio &&
               net_area_lines(phi, s.fc, area, fyp, total, nn) < nn) {
      // Mended (GB 50010 6.2.15, its note): the net area was decided by the ratio of the
      // area the section needs, so that bars past 3 % whose gross area looked enough were
      // passed (600 x 600, C80, bars of 500, N 15082.2: 1.11 % short); the bars given
      // decide it, and where they fall short the net area's total is shared out.
      net_axial();
    }
    if (d.as_axial <= total) {
      report << " N/(0.9φ)=" << widened(11, 1, nphi) << "N,轴压As=" << widened(9, 1, d.as_axial) << "≤"
             << widened(9, 1, total) << "mm^2" << endl;
      book << "轴压$A_s=" << widened(9, 1, d.as_axial) << R"(\leq)" << widened(9, 1, total)
           << R"(mm^2$满足垂直弯矩作用平面的承载力复核。\\[9pt])" << endl;
      report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    } else {
      book << "为满足垂直弯矩作用平面的稳定,$A_s$应增加至$" << widened(9, 1, d.as_axial) << R"(mm^2$\\[9pt])" << endl;
      report << " N/(0.9φ)=" << widened(11, 1, nphi) << "N,轴压As=" << widened(9, 1, d.as_axial) << "＞"
             << widened(9, 1, total) << "mm^2" << endl;
      report << " 为满足垂直弯矩作用平面的稳定,As应增加至" << widened(9, 1, d.as_axial) << "mm^2" << endl;
    }
  }
  if (d.as < 0.0f) {
    d.as_axial = as_min;
    book << R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)" << widened(11, 1, as_min)
         << R"(mm^2$\\[9pt])" << endl;
    report << " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=" << widened(11, 1, as_min) << "mm^2"
           << endl;
  }
  return true;
}

// The minimum bars of each side and of the section, and the share of the axial
// requirement; the one-line text of field 1028.
void minimum_bars(const CgpVars& v, float as_min, Design207& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(⑤检查纵筋最小配筋限值:\ \\[5pt])" << endl;
  book << "受拉侧最小配筋$A_{s,min}=" << widened(7, 1, as_min) << R"(mm^2$,\ 受压侧最小配筋$A"_{s,min}=)"
       << widened(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  report << " 纵筋最小配筋限值, 0.002b×h=" << widened(7, 1, as_min) << " mm^2" << endl;
  const bool as_raised = d.as < as_min;
  if (as_raised) {
    book << "算出的受拉侧配筋小于最小配筋，取$A_s=A_{s,min}=" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"(算出的受拉侧配筋满足最小配筋率要求。\\[9pt])" << endl;
  }
  bool asp_raised = false;
  if (v.Asp < as_min) {
    asp_raised = d.asp < as_min;
    if (asp_raised) {
      book << R"(算出的受压侧配筋小于最小配筋，取$A"_s=A_{s,min}=)" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])"
           << endl;
    } else {
      book << R"(算出的受压侧配筋满足最小配筋率要求。\\[9pt])" << endl;
    }
  }
  if (as_raised) {
    report << " As=" << widened(8, 1, d.as) << " 取0.002b×h=" << widened(7, 1, as_min) << R"( mm^2; A"s=)"
           << widened(8, 1, d.asp) << "mm^2" << endl;
    d.line = Line() << "As=" << widened(8, 1, d.as) << ",取0.002b×h=" << widened(7, 1, as_min) << R"(mm^2;A"s=)"
                    << widened(8, 1, d.asp) << "mm^2";
  } else {
    report << " As=" << widened(8, 1, d.as) << R"(mm^2; A"s=)" << widened(8, 1, d.asp)
           << " mm^2≥0.002b×h=" << widened(7, 1, as_min) << "mm^2" << endl;
    d.line = Line() << "As=" << widened(8, 1, d.as) << R"(;A"s=)" << widened(8, 1, d.asp)
                    << "mm^2≥0.002b×h=" << widened(7, 1, as_min) << "mm^2";
  }
  if (as_raised) d.as = as_min;
  if (asp_raised) d.asp = as_min;

  const float rho = (d.as + d.asp) / (real(v.b) * real(v.h));
  report << R"( 全截面纵筋配筋率: (As+A"s)/(b×h)=()" << widened(9, 1, d.as) << "+" << widened(9, 1, d.asp) << ")/("
         << widened(5, v.b) << "×" << widened(5, v.h) << ")=" << widened(9, 5, rho) << endl;
  book << R"(全截面纵筋配筋率:\ $(A_s+A"_s)/(bh)=()" << widened(9, 1, d.as) << "+" << widened(9, 1, d.asp) << ")/("
       << widened(5, v.b) << R"(\times)" << widened(5, v.h) << ")=" << widened(9, 5, rho) << R"($\\[5pt])" << endl;
  // Mended (GB 50010 8.5.1): from C60 on the table's least ratio is 0.10 % higher.
  const float rho_min = 0.01f * least_total_percent(v.JS, v.CC);
  if (rho < rho_min) {
    report << R"( 全截面纵筋配筋率应满足: (As+A"s)/(b×h)≥)" << widened(6, 4, rho_min) << endl;
    book << R"(全截面纵筋配筋率应满足:\ $(A_s+A"_s)/(bh)\geq )" << widened(6, 4, rho_min) << R"($\\[5pt])" << endl;
    // Mended (GB 50010 Table 8.5.1, 不应小于): the design named the least ratio of all bars
    // and gave less (As = A's = 480 on 400 x 600, 0.40 % for 0.55 %); both faces are raised
    // in proportion to the least, as the axial requirement below is shared.
    const float factor = rho_min / rho;
    d.as *= factor;
    d.asp *= factor;
    book << R"(按比例加大两侧钢筋,\ $A_s=)" << widened(8, 1, d.as) << R"(mm^2,\ A"_s=)" << widened(8, 1, d.asp) << R"(mm^2$\\[5pt])"
         << endl;
    report << R"( 按比例加大两侧钢筋, As=)" << widened(8, 1, d.as) << R"(mm^2, A"s=)" << widened(8, 1, d.asp) << "mm^2" << endl;
    d.line = Line() << "As=" << widened(8, 1, d.as) << R"(;A"s=)" << widened(8, 1, d.asp)
                    << R"(mm^2,(As+A"s)/(bh)=)" << widened(6, 4, rho_min);
  }
  if (d.as_axial > d.as + d.asp) {
    book << R"(垂直弯矩作用方向轴心受压控制,\ 总配筋面积$A"_s=)" << widened(8, 1, d.as_axial) << R"(mm^2$\\[9pt])"
         << endl;
    report << R"( 垂直弯矩作用方向轴心受压控制, 总配筋面积A"s=)" << widened(8, 1, d.as_axial) << "mm^2" << endl;
    book << R"(按比例分配到两侧边\\[9pt])" << endl;
    const float as2 = d.as_axial * d.as / (d.as + d.asp);
    const float asp2 = d.as_axial * d.asp / (d.as + d.asp);
    book << R"($A_s=\frac{)" << widened(8, 1, d.as_axial) << R"(\times)" << widened(7, 1, d.as) << "}{"
         << widened(7, 1, d.as) << "+" << widened(7, 1, d.asp) << "}=" << widened(8, 1, as2) << R"(mm^2$\\[9pt])"
         << endl;
    book << R"($A"_s=\frac{)" << widened(8, 1, d.as_axial) << R"(\times)" << widened(7, 1, d.asp) << "}{"
         << widened(7, 1, d.as) << "+" << widened(7, 1, d.asp) << "}=" << widened(8, 1, asp2) << R"(mm^2$\\[9pt])"
         << endl;
    report << " 平面外轴心受压控制,配筋As=" << widened(8, 1, as2) << R"(mm^2,A"s=)" << widened(8, 1, asp2) << "mm^2"
           << endl;
    d.line = Line() << "平面外轴压控制,配As=" << widened(8, 1, as2) << R"(mm^2,A"s=)" << widened(8, 1, asp2) << "mm^2";
  }
  // Mended (GB 50010 9.3.1): bars above 5 % of the section (350 x 450, C75, bars of 500,
  // lc 3 m, N 5567.2, M2 2324.9: 17.07 % of b h) were given without a word; the design keeps
  // them and says so.
  const std::string most =
      largest_ratio_line(100.0f * std::max(d.as + d.asp, d.as_axial) / (real(v.b) * real(v.h)));
  if (!most.empty()) d.line = most;
  if (v.N > 0.0f) side_bars_reminder(v.h);
  put_result(dlg140::kResult3, d.line, 4);
  finish_files();
}

// Steps 6 to 9: the design moment, the eccentricities and the bars in the plane of
// bending. False when the calculation has ended.
bool bending_design(const CgpVars& v, const EccentricSection& s, float as_min, Design207& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.h - v.a;
  const float area = real(v.b) * real(v.h);
  report << " ①考虑二阶效应的弯矩值" << endl;
  book << R"(①考虑二阶效应的弯矩值\\[9pt])" << endl;
  const SecondOrder so = SCPDELTA({v.a, area, real(v.b), v.h, s.fc, v.lc, 0.289f * real(v.h)}, {v.N, v.M1, v.M2});
  const float m = so.factor * 1.0e6f * v.M2;
  report << " ②初步判断偏心受压类型" << endl;
  book << R"(②初步判断偏心受压类型\\[9pt])" << endl;
  const float nn = 1000.0f * v.N;
  const float e0 = m / nn;
  const float ea = std::max(real(v.h) / 30.0f, 20.0f);
  const float ei = e0 + ea;
  const float e = ei + 0.5f * real(v.h) - real(v.a);
  book << R"($e_0=\frac{M}{N}=\frac{)" << widened(9, 2, m / 1.0e6f) << R"(\times10^3}{)" << widened(9, 1, v.N)
       << "}=" << widened(7, 1, e0) << R"(mm,\ e_a=)" << widened(5, 1, ea) << R"(mm$\\[9pt])" << endl;
  book << "$e_i=e_0+e_a=" << widened(6, 1, e0) << "+" << widened(6, 1, ea) << "=" << widened(7, 1, ei)
       << R"(mm$\\[9pt])" << endl;
  book << "$e=e_i+h/2-a=" << widened(6, 1, ei) << "+" << widened(5, v.h) << "/2-" << widened(4, v.a) << "=" << widened(7, 1, e)
       << R"(mm$\\[9pt])" << endl;
  report << " ηns=" << widened(5, 3, so.eta_ns) << "; Cm=" << widened(5, 3, so.cm) << "; e0=" << widened(7, 2, e0)
         << "mm; ei=" << widened(7, 2, ei) << "; e=" << widened(7, 2, e) << "mm" << endl;
  d.slender = so.slender;
  if (d.slender) {
    put_result(dlg::kResult, kSlender207, 0);
  } else {
    put_result(dlg::kResult,
               Line() << "ηns=" << widened(5, 3, so.eta_ns) << ";Cm=" << widened(5, 3, so.cm)
                      << ";e0=" << widened(6, 1, e0) << ";ei=" << widened(6, 1, ei)
                      << ";e=" << (std::max(ei, e) < 1000.0f ? widened(6, 2, e) : widened(6, 1, e)) << "mm",
               1);
  }

  // Mended: a given A's of exactly 0.01 took neither branch; up to 0.01 it is found.
  const bool to_find = v.Asp <= 0.01f;
  const bool small = ei <= 0.3f * real(h0);
  if (!small) {
    if (to_find) {
      large_to_find(s, nn, ei, e, as_min, d);
      return true;
    }
    return large_given(s, v.Asp, nn, ei, e, as_min, d);
  }
  if (to_find) {
    book << R"($e_i\leq0.3h_0=0.3\times)" << widened(4, h0) << "=" << widened(6, 1, 0.3f * real(h0))
         << R"(mm$,\ 可先按小偏压计算\\[9pt])" << endl;
    put_result(dlg::kResult2, "ei<0.3ho, 属于小偏心受压", 0);
    book << R"(③计算偏压所需纵筋\\[9pt])" << endl;
  } else {
    d.asp = v.Asp;
    book << R"($e_i<0.3h_0=0.3\times)" << widened(4, h0) << "=" << widened(6, 1, 0.3f * real(h0))
         << R"(mm$,\ 可先按小偏压计算\\[9pt])" << endl;
    report << " ei<0.3ho, 属于小偏心受压,输入的A’s不起作用。" << endl;
    put_result(dlg::kResult2, "ei<0.3ho, 属于小偏心受压,输入的A’s不起作用。", 0);
  }
  SmallBars bars{d.as, d.asp, 0.0f};
  const bool found = SMALLP(s, {e, e0, ea, ei, as_min, v.N}, bars);
  d.as = bars.as;
  d.asp = bars.asp;
  if (!found) {
    no_real_root(d.slender);
    return false;
  }
  return true;
}

}  // namespace

void ZOQRPJSN(const CgpVars& v) {
  input_lines_207(v);
  const EccentricSection s = section_207(v);
  const float as_min = 0.002f * real(v.b) * real(v.h);
  Design207 d;
  if (v.N < 0.0f) {
    calc_book() << R"(压力应填正数！\\[9pt])" << endl;
    brief_report() << " 压力应填正数！" << endl;
    put_result(dlg::kResult, "压力应填正数！", 0);
    calc_book() << R"(\indent受拉不验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
  } else {
    if (!bending_design(v, s, as_min, d)) return;
    if (!axial_check(v, s, 1000.0f * v.N, as_min, d)) return;
  }
  minimum_bars(v, as_min, d);
}

// ------------------------------------------------------------------ registry row

void register_asymmetric_columns(Registry& r) {
  r.add_dialog(dialog140());

  ModuleRow m;
  m.code = 207;
  m.report = "单偏压非对称筋柱.OUT";
  m.pane_open = dlg140::kOpenHeight;
  m.pane_closed = dlg140::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 140;
  item.height = dlg140::kClosedHeight;
  item.title = "ZOQ-207非对称配筋矩形截面柱单向偏心受压承载力计算";
  item.lock = 2;
  item.edits = {{FieldEdit::Blank, dlg140::kBfLabel, ""},  {FieldEdit::Blank, dlg140::kHfLabel, ""},
                {FieldEdit::Blank, dlg140::kBfIndex, ""},  {FieldEdit::Blank, dlg140::kHfIndex, ""},
                {FieldEdit::Hide, dlg140::kBf, ""},        {FieldEdit::Hide, dlg140::kHf, ""},
                {FieldEdit::Hide, dlg140::kSeismic, ""}};
  item.fill = fill_hook<CgpVars>(207, CGPDLGR);
  m.preview.pane_height = dlg140::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    CgpVars& v = s.fill_vars<CgpVars>();
    WDialogGetInteger(dlg140::kB, v.b);
    WDialogGetInteger(dlg140::kH, v.h);
    BPUTFIG(1, dialog140_bars(s.bank, v.b, v.h), v.b, v.h);
  };
  Sequence& q = m.seq;
  q.button = dlg140::kCalculate;
  // Mended: a design that stops with its first result line (a tension, "压力应填正数！",
  // or a force beyond the section) left the second and third lines as the dialog showed
  // them: blank after a change of a field, but "等待计算" in a dialog opened again, so
  // that the same input gave two different results. Both are blanked as the design
  // begins, as a change of a field blanks them.
  q.order = "R O E S2 C P";
  q.read = read_hook<CgpVars>(207, CGPDLGR);
  q.calc = [](Shell& s) {
    WDialogPutString(dlg140::kResult3, " ");
    ZOQRPJSN(s.calc_vars<CgpVars>());
  };
  q.report_field = dlg140::kReport;
  r.add(m);
}

}  // namespace zoq
