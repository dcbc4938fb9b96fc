// The normal section of a wall pier under M and N >= 0 by the concrete code GB 50010
// (6.2.19): the web with its distributed vertical bars over hsw, the end bars As = A's
// and the flange at the compression end. Large eccentricity closed form, small
// eccentricity by iteration on the depth x of the compression zone.
#include <cmath>
#include <optional>

#include "kernel/materials.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"
#include "walls/wall.h"
#include "walls/wallsteps.h"

namespace zoq {

// Mended: asterisks of the lines of a wall of 9998-9999 mm: every value prints whole
// (widened), as in wallcalc.cpp.

namespace {

using wall::eccentricity;
using wall::seismic;

// What the steps of one section share.
struct CmSection {
  const WallVars& v;
  float hsw, h0, omega, asw, fc, fy, fyw, xib, alpha1, beta1;
  float ea, e0, ei, e, ffl;
  int ap;  // a'
  bool in_flange = false;  // the compression zone lies within the flange: a rectangle b'f wide
};

// Step 1: the shadow area of a rectangular end and the section's own values.
void section_lines(const CmSection& s) {
  if (s.v.BF <= static_cast<float>(s.v.B)) {
    const float b = static_cast<float>(s.v.B);
    // Mended: the shaded length was max(b, 400) whatever the wall's length; a constrained
    // end takes max(b, lc/2, 400) with lc of Table 11.7.18 (plain_end).
    const float ac = b * wall::plain_end(s.v, s.fc).length;
    brief_report() << " 高规7.2.15-16阴影面积AZD=" << widened(9, 0, ac) << " mm^2" << endl;
    calc_book() << "高规7.2.15-16阴影面积$A_c=" << widened(9, 0, ac) << R"(mm^2$\\[9pt])" << endl;
  }
}

// Step 4: the eccentricities.
void eccentricity_lines(const CmSection& s) {
  if (wall::pure_bending(s.v)) {
    wall::pure_bending_lines(s.v);
    return;
  }
  brief_report() << " 偏心距e=" << eccentricity(10, 1, s.e) << "mm; e0,ea=" << eccentricity(10, 1, s.e0)
                 << widened(10, 1, s.ea) << " mm" << endl;
  calc_book() << "$e_i=e_0+e_a=" << eccentricity(7, 1, s.e0) << "+" << widened(7, 1, s.ea) << "="
              << eccentricity(7, 1, s.ei) << R"(mm$\\[9pt])" << endl;
  calc_book() << "$e=e_i+h/2-a_s=" << eccentricity(7, 1, s.ei) << "+" << widened(7, s.v.H) << "/2-"
              << widened(4, s.v.IA) << "=" << eccentricity(7, 1, s.e) << R"(mm$\\[9pt])" << endl;
}

// γRE N (γ0 N) as the lines print it: 0.85 or γ0 times 1000 N carried in double.
double printed_force(const WallVars& v) {
  return (seismic(v) ? 0.85 : shown(3, 1, v.CIM)) * 1000.0 * static_cast<double>(v.N);
}

// Step 6: the relative depth of the compression zone.
float relative_depth(const CmSection& s) {
  const float gn = wall::factored_force(s.v);
  const float b = static_cast<float>(s.v.B);
  const float xi = (gn - (1.0f - 2.0f / s.omega) * s.fyw * s.asw - s.ffl) /
                   (s.alpha1 * s.fc * b * s.h0 + s.fyw * s.asw / (0.5f * s.beta1 * s.omega));
  // ξ under a large force, of more than eight digits: as the printed numbers give it.
  const double xi_exact = (printed_force(s.v) - (1.0 - 2.0 / shown(5, 3, s.omega)) * shown(4, 0, s.fyw) * s.asw - s.ffl) /
                          (shown(4, 2, s.alpha1) * shown(4, 1, s.fc) * s.v.B * static_cast<double>(s.h0) +
                           2.0 * shown(4, 0, s.fyw) * s.asw / (shown(3, 1, s.beta1) * shown(5, 3, s.omega)));
  Unit& book = calc_book();
  book << (seismic(s.v) ? R"($\xi=\frac{\gamma_{RE}N-(1-\frac{2}{\omega})f_{yw}A_{sw}-)"
                        : R"($\xi=\frac{\gamma_0N-(1-\frac{2}{\omega})f_{yw}A_{sw}-)")
       << R"(\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cbh_0+\frac{2f_{yw}A_{sw}})" << R"({\beta_1 \omega}}$\\[9pt])" << endl;
  if (seismic(s.v)) {
    book << R"(\indent$=\frac{0.85\times)";
  } else {
    book << R"(\indent$=\frac{)" << widened(3, 1, s.v.CIM) << R"(\times)";
  }
  book << widened_exact(12, 0, 1000.0f * s.v.N, 1000.0 * static_cast<double>(s.v.N)) << R"(-(1-\frac{2}{)" << widened(5, 3, s.omega) << R"(})\times)"
       << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "-" << widened(9, 1, s.ffl) << "}{"
       << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(5, s.v.B)
       << R"(\times)" << widened(7, 0, s.h0) << R"(+\frac{2\times)" << widened(4, 0, s.fyw) << R"(\times)"
       << widened(7, 1, s.asw) << "}{" << widened(3, 1, s.beta1) << R"(\times)" << widened(5, 3, s.omega)
       << "}}=" << widened_exact(5, 3, xi, xi_exact) << R"($\\[9pt])" << endl;
  return xi;
}

// Step 6 continued: a compression zone within the flange (x <= h'f) takes the section
// as a rectangle b'f wide, its force and its moment alike (GB 50010 6.2.19 with 6.2.18,
// as 6.2.11 for flexure). Mended: the flange's whole force (b'f - b) h'f stayed in the
// equation for ξ while its moment was left out of Mc, so that As came out many times
// what the section needs; such a depth may also be negative.
float depth_in_flange(const CmSection& s) {
  const float gn = wall::factored_force(s.v);
  const float xi = (gn - (1.0f - 2.0f / s.omega) * s.fyw * s.asw) /
                   (s.alpha1 * s.fc * s.v.BFB * s.h0 + s.fyw * s.asw / (0.5f * s.beta1 * s.omega));
  // ξ under a large force, of more than eight digits: as the printed numbers give it.
  const double xi_exact = (printed_force(s.v) - (1.0 - 2.0 / shown(5, 3, s.omega)) * shown(4, 0, s.fyw) * s.asw) /
                          (shown(4, 2, s.alpha1) * shown(4, 1, s.fc) * shown(5, 0, s.v.BFB) * static_cast<double>(s.h0) +
                           2.0 * shown(4, 0, s.fyw) * s.asw / (shown(3, 1, s.beta1) * shown(5, 3, s.omega)));
  Unit& book = calc_book();
  book << R"($x\leq h"_f$,\ 按宽度为$b"_f$的矩形截面重新计算$\xi$\\[9pt])" << endl;
  book << (seismic(s.v) ? R"($\xi=\frac{\gamma_{RE}N-(1-\frac{2}{\omega})f_{yw}A_{sw}})"
                        : R"($\xi=\frac{\gamma_0N-(1-\frac{2}{\omega})f_{yw}A_{sw}})")
       << R"({\alpha_1f_cb"_fh_0+\frac{2f_{yw}A_{sw}}{\beta_1 \omega}}$\\[9pt])" << endl;
  if (seismic(s.v)) {
    book << R"(\indent$=\frac{0.85\times)";
  } else {
    book << R"(\indent$=\frac{)" << widened(3, 1, s.v.CIM) << R"(\times)";
  }
  book << widened_exact(12, 0, 1000.0f * s.v.N, 1000.0 * static_cast<double>(s.v.N)) << R"(-(1-\frac{2}{)" << widened(5, 3, s.omega) << R"(})\times)"
       << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{" << widened(4, 2, s.alpha1) << R"(\times)"
       << widened(4, 1, s.fc) << R"(\times)" << widened(5, 0, s.v.BFB) << R"(\times)" << widened(7, 0, s.h0)
       << R"(+\frac{2\times)" << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{"
       << widened(3, 1, s.beta1) << R"(\times)" << widened(5, 3, s.omega) << "}}=" << widened_exact(5, 3, xi, xi_exact) << R"($\\[9pt])"
       << endl;
  brief_report() << " x≤h\"f, 按宽度b\"f的矩形截面重新计算ξ=" << widened(5, 3, xi) << endl;
  return xi;
}

// A moment after a minus sign of a book line: "-" and the value, or "+" and its size
// when it is negative.
void signed_moment(Unit& book, int w, float m) { book << (m >= 0.0f ? "-" : "+") << widened(w, 0, std::fabs(m)); }

// Step 8: the compression zone shallower than 2a'.
float shallow_zone(const CmSection& s, float xi) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float x = xi * s.h0;
  report << " x=" << widened(6, 1, x) << " mm<2a\"=" << widened(4, 2 * s.ap) << " mm; ξ=" << widened(5, 3, xi)
         << "≤ξb,是大偏心受压" << endl;
  book << "$x=" << widened(6, 1, x) << R"(mm<2a"=)" << widened(4, 2 * s.ap) << R"(mm,\ \xi=)" << widened(5, 3, xi)
       << R"(\leq\xi_b$,\ 是大偏心受压\\[9pt])" << endl;
  const float half = static_cast<float>(s.v.H) / 2.0f;
  const float ep = s.ei - half + static_cast<float>(s.ap);
  if (!wall::pure_bending(s.v)) {
    book << R"($e"=e_i-h/2+a"_s=)" << eccentricity(7, 1, s.ei) << "-" << widened(7, s.v.H) << "/2+" << widened(4, s.ap)
         << "=" << eccentricity(7, 1, ep) << R"(mm$\\[9pt])" << endl;
  }
  const float r1 = (2.0f - s.beta1) / s.beta1;
  const float r2 = (1.0f - s.omega) / s.omega;
  const float msw = (0.5f - r1 * r1 * r2 * r2) * s.fyw * s.asw * s.hsw;
  book << R"($M"_{sw}=[0.5-(\frac{2-\beta_1}{\beta_1})^2()" << R"(\frac{1-\omega}{\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])"
       << endl;
  book << R"(\indent$=[0.5-(\frac{2-)" << widened(4, 2, s.beta1) << "}{" << widened(4, 1, s.beta1) << R"(})^2(\frac{1-)"
       << widened(5, 3, s.omega) << "}{" << widened(5, 3, s.omega) << R"(})^2]\times)" << widened(4, 0, s.fyw)
       << R"(\times)" << widened(7, 1, s.asw) << R"(\times)" << widened(6, 0, s.hsw) << "="
       << widened(9, 2, msw / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  const float gne = wall::factored_moment(s.v, s.ea - half + static_cast<float>(s.ap));
  const float as = (gne - msw) / (s.fy * (s.h0 - static_cast<float>(s.ap)));
  if (seismic(s.v)) {
    book << R"($A_s=\frac{\gamma_{RE}Ne"-M"_{sw}}{f_y(h_0-a"_s)})" << endl;
    book << R"(=\frac{0.85\times)";
  } else {
    book << R"($A_s=\frac{\gamma_0Ne"-M"_{sw}}{f_y(h_0-a"_s)})" << endl;
    book << R"(=\frac{)" << widened(3, 1, s.v.CIM) << R"(\times)";
  }
  book << wall::force_times_eccentricity(9, 7, ep, s.v);
  signed_moment(book, 12, msw);
  book << "}{" << widened(4, 0, s.fy) << R"(\times()" << widened(6, 0, s.h0) << "-" << widened(4, s.ap)
       << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// Step 9: large eccentricity.
float large_eccentricity(const CmSection& s, float xi) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float x = xi * s.h0;
  const float b = static_cast<float>(s.v.B);
  report << " x=" << widened(6, 1, x) << " mm; ξ=" << widened(5, 3, xi) << "≤ξb,是大偏心受压" << endl;
  const float r = (xi - s.beta1) / (s.beta1 * s.omega);
  const float msw = (0.5f - r * r) * s.fyw * s.asw * s.hsw;
  book << R"($M_{sw}=[0.5-(\frac{\xi-\beta_1}{\beta_1\omega})^2])" << R"(f_{yw}A_{sw}h_{sw}$\\[9pt])" << endl;
  book << R"(\indent$=[0.5-(\frac{)" << widened(5, 3, xi) << "-" << widened(4, 2, s.beta1) << "}{"
       << widened(4, 1, s.beta1) << R"(\times)" << widened(5, 3, s.omega) << R"(})^2]\times)" << widened(4, 0, s.fyw)
       << R"(\times)" << widened(7, 1, s.asw) << R"(\times)" << widened(7, 0, s.hsw) << "="
       << widened(9, 2, msw / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  float mc = s.alpha1 * s.fc * b * s.h0 * s.h0 * xi * (1.0f - 0.5f * xi);
  if (s.in_flange) {
    mc = s.alpha1 * s.fc * s.v.BFB * s.h0 * s.h0 * xi * (1.0f - 0.5f * xi);
    book << R"($M_c=\alpha_1f_c\xi(1-0.5\xi)b"_fh^2_0$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
         << widened(5, 3, xi) << R"(\times(1-0.5\times)" << widened(5, 3, xi) << R"()\times)" << widened(5, 0, s.v.BFB)
         << R"(\times)" << widened(5, 0, s.h0) << "^2=" << widened(9, 2, mc / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
         << endl;
  } else if (!wall::compression_flange(s.v)) {
    report << " Msw=" << widened(13, 0, msw) << " N·mm" << endl;
    book << R"($M_c=\alpha_1f_c\xi(1-0.5\xi)bh^2_0$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
         << widened(5, 3, xi) << R"(\times(1-0.5\times)" << widened(5, 3, xi) << R"()\times)" << widened(5, s.v.B)
         << R"(\times)" << widened(5, 0, s.h0) << "^2=" << widened(9, 2, mc / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
         << endl;
  } else if (x > s.v.HFB) {
    mc += s.alpha1 * s.fc * (s.v.BFB - b) * s.v.HFB * (s.h0 - s.v.HFB / 2.0f);
  }
  report << " Msw=" << widened(9, 2, msw / 1.0e6f) << "; Mc=" << widened(9, 2, mc / 1.0e6f) << " kN-m" << endl;
  const float gne = wall::factored_moment(s.v, wall::to_tension_steel(s.v, s.ea));
  const float as = (gne - mc - msw) / (s.fy * (s.h0 - static_cast<float>(s.ap)));
  if (seismic(s.v)) {
    book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne-M_c-M_{sw}}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
  } else {
    book << R"($A_s=A"_s=\frac{\gamma_0Ne-M_c-M_{sw}}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(3, 1, s.v.CIM) << R"(\times)"
         << wall::force_times_eccentricity(9, 7, s.e, s.v) << "-" << widened(12, 0, mc);
    signed_moment(book, 11, msw);
    book << "}{" << widened(4, 0, s.fy) << R"(\times()" << widened(5, 0, s.h0) << "-" << widened(3, s.ap)
         << ")}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " A\"s=" << widened(12, 1, as) << " mm^2" << endl;
  return as;
}

// The steps of the small-eccentricity iteration, at most.
constexpr int kMostSteps = 100;

// Step 10: small eccentricity, by iteration on x until two depths differ by less than
// 0.5 mm. Mended: the iteration stopped once two depths came within 50 mm and took A's
// of that step, some per cent off that of the settled depth; it goes on until x
// settles. No A's when the depths do not settle within the cap.
std::optional<float> small_eccentricity(const CmSection& s, float xi) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float b = static_cast<float>(s.v.B);
  const float a0 = static_cast<float>(s.ap);
  const float mfl =
      wall::compression_flange(s.v) ? s.alpha1 * s.fc * (s.v.BFB - b) * s.v.HFB * (s.h0 - 0.5f * s.v.HFB) : 0.0f;
  book << R"($\xi>\xi_b=)" << widened(5, 3, s.xib) << R"($,\ 是小偏心受压,\ 以下迭代求解\\[9pt])" << endl;
  report << " ξ=" << widened(5, 3, xi) << "＞ξb,是小偏心受压" << endl;
  float x1 = (xi + s.xib) * s.h0 / 2.0f;
  float xi1 = x1 / s.h0;
  report << " X1=" << widened(18, 3, x1) << "; ξ1=" << widened(8, 3, xi1) << endl;
  book << "$x_1=(\\xi+\\xi_b)h_0/2=" << widened(7, 1, x1) << R"(mm,\ \xi_1=)" << widened(6, 3, xi1) << R"($\\[9pt])"
       << endl;
  const float gn = wall::factored_force(s.v);
  const float gne = wall::factored_moment(s.v, wall::to_tension_steel(s.v, s.ea));
  float asp = 0.0f;
  for (int step = 1;; ++step) {
    const float r = (xi1 - s.beta1) / (s.beta1 * s.omega);
    const float msw = (0.5f - r * r) * s.fyw * s.asw * s.hsw;
    book << R"($M_{sw}=[0.5-(\frac{\xi_1-\beta_1}{\beta_1\omega})^2]f_{yw}A_{sw}h_{sw}$\\[9pt])" << endl;
    book << R"($=[0.5-(\frac{)" << widened(6, 3, xi1) << "-" << widened(6, 3, s.beta1) << "}{" << widened(6, 3, s.beta1)
         << R"(\times)" << widened(6, 3, s.omega) << R"(})^2]\times)" << widened(5, 0, s.fyw) << R"(\times)"
         << widened(9, 1, s.asw) << R"(\times)" << widened(8, 1, s.hsw) << "=" << widened(9, 2, msw / 1.0e6f)
         << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
    report << " Msw=" << widened(13, 0, msw) << " N·mm" << endl;
    asp = (gne - s.alpha1 * s.fc * b * s.h0 * s.h0 * xi1 * (1.0f - 0.5f * xi1) - mfl - msw) /
          (s.fy * (s.h0 - a0));
    book << (seismic(s.v) ? R"($A"_s=\frac{\gamma_{RE}Ne)" : R"($A"_s=\frac{\gamma_0Ne)")
         << R"(-\alpha_1f_cbh^2_0\xi(1-0.5\xi)-M_{sw}}{f"_y(h_0-a")}=)" << widened(12, 1, asp) << R"(mm^2$\\[9pt])"
         << endl;
    report << " A\"s=" << widened(12, 1, asp) << " mm^2" << endl;
    const float k = s.fy * asp / (s.xib - s.beta1);
    const float x2 = (gn - s.xib * k - (1.0f - 2.0f / s.omega) * s.fyw * s.asw - s.ffl) * s.h0 /
                     (s.alpha1 * s.fc * b * s.h0 + s.fyw * s.asw / (0.5f * s.beta1 * s.omega) - k);
    if (!seismic(s.v)) {
      book << R"($x_2=\frac{\gamma_0N-\xi_bf_yA"_s/(\xi_b-\beta_1)-(1-2/\omega)f_{yw}A_{sw}})"
           << R"({\alpha_1f_cbh_0+f_{yw}A_{sw}/(0.5\beta_1\omega)-f_yA"_s/(\xi_b-\beta_1)}h_0=)" << widened(12, 1, x2)
           << R"(mm$\\[9pt])" << endl;
    }
    report << " X2=" << widened(18, 3, x2) << "; ξ1=" << widened(8, 3, xi1) << endl;
    if (std::fabs(x2 - x1) < 0.5f) {
      book << R"($x_2$与$x_1$相差小于0.5mm,\ 停止迭代\\[9pt])" << endl;
      break;
    }
    if (step == kMostSteps) {
      // Mended: after 100 steps the A's of the last one was taken as the design.
      report << " 迭代" << widened(3, kMostSteps) << "次后x2与x1仍相差0.5mm以上，不能求得A\"s，停止计算" << endl;
      book << "迭代" << widened(3, kMostSteps)
           << R"(次后$x_2$与$x_1$仍相差0.5mm以上,\ 不能求得$A"_s$,\ 停止计算\\[9pt])" << endl;
      return std::nullopt;
    }
    x1 = x2;
    xi1 = x2 / s.h0;
    book << R"($x_2$与$x_1$相差不小于0.5mm,\ 取$x_1=x_2$继续迭代\\[9pt])" << endl;
  }
  return asp;
}

}  // namespace

WallSection WALLCM(const WallVars& v, float hsw) {
  const Materials m = Materials::compressive(v.IC).bars(v.IS);
  const float h0 = static_cast<float>(v.H - v.IA);
  const float omega = hsw / h0;
  CmSection s{v,
              hsw,
              h0,
              omega,
              v.PSV * 0.01f * hsw * static_cast<float>(v.B),
              m.fc,
              m.fy,
              GETFY(v.JS),
              m.xib,
              m.alpha1,
              m.beta1,
              0,
              0,
              0,
              0,
              0,
              v.IAB};
  section_lines(s);

  const wall::Equivalent q = wall::equivalent_section(v);
  brief_report() << " Ac=" << widened(11, 0, q.area) << "mm^2; 截面等效Be=" << widened(7, 0, q.be) << "mm" << endl;

  s.ea = wall::accidental_eccentricity(v.H);
  s.e0 = v.N == 0.0f ? 0.0f : std::fabs(1000.0f * v.M / v.N);
  s.ei = s.e0 + s.ea;
  s.e = wall::to_tension_steel(v, s.ei);
  eccentricity_lines(s);

  // Mended: a compression flange of exactly 1 mm set no flange force; up to 1 mm there
  // is no flange.
  if (wall::compression_flange(v)) {
    s.ffl = s.alpha1 * s.fc * (v.BFB - static_cast<float>(v.B)) * v.HFB;
    brief_report() << " α1×Fc(Bf-B)Hf=" << widened(10, 0, s.ffl) << endl;
  }
  float xi = relative_depth(s);
  if (wall::compression_flange(v) && v.BFB > static_cast<float>(v.B) && xi * h0 <= v.HFB) {
    s.in_flange = true;
    xi = depth_in_flange(s);
  }
  WallSection out;
  out.alpha1 = s.alpha1;
  out.asw = s.asw;
  if (2.0f * static_cast<float>(v.IAB) / h0 > xi) {
    out.as = shallow_zone(s, xi);
  } else if (xi <= s.xib) {
    out.as = large_eccentricity(s, xi);
  } else {
    const std::optional<float> as = small_eccentricity(s, xi);
    out.settled = as.has_value();
    out.as = as.value_or(0.0f);
  }
  return out;
}

}  // namespace zoq
