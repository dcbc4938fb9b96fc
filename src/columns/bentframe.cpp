// Modules 218 and 219, the bent-frame columns with symmetric bars: the rectangular
// design RECPJSNP, the I-section design ZOQPJPI, and their registry rows.
//
// Seismic design: GB 50010 11.1.6 puts γRE on the load effects N and M together, so the
// eccentricity e0 = M/N and ηs are those of the static case and γRE multiplies N in
// every equilibrium formula (the depth, ξ and As).
#include "columns/bentframe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "book/figcircle.h"
#include "book/figio.h"
#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/out_of_plane.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/axial_capacity.h"
#include "shared/bar_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// fy (in the plane, for both faces) by the steel grade.
float steel_fy(int grade) {
  if (grade < 400) return 300.0f;
  if (grade < 500) return 360.0f;
  if (grade < 600) return 435.0f;
  return 520.0f;
}

// The additional eccentricity (6.2.5): h/30, at least 20 mm, with its book lines.
// Mended: h/30 just below 20 mm was printed in one decimal against its least ("599/30=
// 20.0mm <20mm"); it takes the decimals that show it below (19.97).
float additional_eccentricity(int h, int field) {
  const float ea = real(h) / 30.0f;
  const int places = ea < 20.0f ? decimals_below(ea, 20.0, 1) : 1;
  calc_book() << R"($e_a=\frac{h}{30}=\frac{)" << widened(5, h) << "}{30}=" << widened(field + places - 1, places, ea)
              << "mm" << endl;
  if (ea < 20.0f) {
    calc_book() << R"(<20mm$,\ 取$e_a=20mm$\\[9pt])" << endl;
    return 20.0f;
  }
  calc_book() << R"($\\[9pt])" << endl;
  return ea;
}

// Whether ζc = 0.5 fc A / N is cut to 1: a quotient above 1 in some decimals (up to six);
// one that no such decimals show above 1 is 1.0 itself and needs no cut.
bool curvature_above_one(float zeta) { return zeta > 1.0f && std::stod(format_f(20, 6, zeta)) > 1.0; }

// ζc as its book line prints it, in Fw.d, or where it is cut in the decimals that show it
// above 1. Mended: ζc just above 1 was printed against ">1.0" in the decimals of the
// field ("0.5×14.3×240000./1709200.= 1.00 >1.0" for 1.004), as 213 prints it.
Field curvature_shown(int w, int d, float zeta) {
  if (!curvature_above_one(zeta)) return widened(w, d, zeta);
  const int places = decimals_below(1.0, zeta, d);
  return widened(w + places - d, places, zeta);
}

// ζc = 0.5 fc A / N, at most 1; the first part of its book line is the caller's.
float curvature_factor(float zeta, const char* clamp_tail, const char* plain_tail) {
  if (curvature_above_one(zeta)) {
    calc_book() << clamp_tail << endl;
    return 1.0f;
  }
  calc_book() << plain_tail << endl;
  return std::min(zeta, 1.0f);
}

// The line of the one-face minimum: As itself is kept, the text names the minimum.
std::string minimum_line(float as, float as_min, bool blank_before_take) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(检验最小配筋率\\[5pt])" << endl;
  std::string line;
  if (as >= as_min) {
    book << R"($A_s=A"_s=)" << widened(11, 1, as) << R"(mm^2\geq 0.002bh=)" << widened(11, 1, as_min)
         << R"(mm^2$\\[9pt])" << endl;
    line = Line() << R"(As=A"s=)" << widened(11, 1, as) << "mm^2≥0.002b×h=" << widened(11, 1, as_min) << "mm^2";
    report << " " << line << endl;
  } else {
    book << R"($A_s=A"_s=)" << widened(11, 1, as) << R"(mm^2$取$0.002bh=)" << widened(11, 1, as_min)
         << R"(mm^2$\\[9pt])" << endl;
    line = Line() << R"(As=A"s=)" << widened(11, 1, as) << "mm^2取0.002b×h=" << widened(11, 1, as_min) << "mm^2";
    report << R"( As=A"s=)" << widened(11, 1, as) << (blank_before_take ? " mm^2取0.002b×h=" : "mm^2取0.002b×h=")
           << widened(11, 1, as_min) << "mm^2" << endl;
  }
  return line;
}

// ================================================================== module 218

struct Rect218 {
  int a = 0, b = 0, h = 0, h0 = 0;
  float fc = 0, fy = 0;
  StressBlock block;
  float xib = 0;
  bool seismic = false;
  float gamma = 1.0f;
};

// The design of the bars, with x = ξ h0 and ei = ηs e0 + ea.
float bars_218(const Rect218& c, float nn, float e0, float ea, float eta, float ei, float ep) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  const float h0 = real(c.h0);
  const float n_star = c.gamma * nn;
  const float xi = n_star / (alpha1 * c.fc * real(c.b) * h0);
  if (!c.seismic) {
    book << R"(相对界限受压区高度$\xi=\frac{N}{\alpha_1f_cbh_0}=\frac{)" << widened(9, 0, nn) << "}{"
         << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << R"(\times)"
         << widened(4, c.h0) << "}=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  } else {
    book << R"(相对界限受压区高度$\xi=\frac{\gamma_{RE}N}{\alpha_1f_cbh_0}=\frac{)" << widened(4, 2, c.gamma)
         << R"(\times)" << widened(9, 0, nn) << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc)
         << R"(\times)" << widened(4, c.b) << R"(\times)" << widened(4, c.h0) << "}=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  }
  book << R"($e_i=\eta_se_0+e_a=)" << widened(5, 3, eta) << R"(\times)" << widened(7, 1, e0) << "+" << widened(5, 1, ea)
       << "=" << widened(7, 2, ei) << R"(mm$\\[9pt])" << endl;
  const float x = xi * h0;
  if (xi <= c.xib) {
    report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(6, 3, xi) << " ≤ξb=" << widened(5, 3, c.xib)
           << ",属于大偏心受压" << endl;
    put_result(dlg::kResult2,
               Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi) << "≤ξb=" << widened(5, 3, c.xib)
                      << ",属于大偏心受压",
               1);
    if (x >= 2.0f * real(c.a)) {
      book << "$x=" << widened(6, 1, x) << R"(mm\geq 2a"=)" << widened(4, 2 * c.a) << R"(mm,\ \xi=)" << widened(5, 3, xi)
           << R"(\leq\xi_b$,\ 是大偏心受压\\[9pt])" << endl;
      const float e = ei + 0.5f * real(c.h) - real(c.a);
      book << R"($e=\eta_se_0+e_a+0.5h-a_s=)" << widened(5, 3, eta) << R"(\times)" << widened(7, 1, e0) << "+"
           << widened(5, 1, ea) << R"(+0.5\times)" << widened(4, c.h) << "-" << widened(3, c.a) << "=" << widened(7, 2, e)
           << R"(mm$\\[9pt])" << endl;
      report << " 计入ηs后ei=" << widened(6, 1, ei) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
      const float as =
          (n_star * e - alpha1 * c.fc * real(c.b) * x * (h0 - 0.5f * x)) / (c.fy * real(c.h0 - c.a));
      const Line rest = Line() << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)"
                               << widened(4, c.b) << R"(\times)" << widened(6, 1, x) << R"(\times()" << widened(4, c.h0)
                               << R"(-0.5\times)" << widened(6, 1, x) << ")}{" << widened(4, 0, c.fy) << R"(\times()"
                               << widened(4, c.h0) << "-" << widened(3, c.a) << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])";
      if (!c.seismic) {
        book << R"($A_s=A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a_s)}$\\[9pt])" << endl;
        book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(6, 1, e) << "-" << rest << endl;
      } else {
        book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a_s)}$\\[9pt])" << endl;
        book << R"(\indent$=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, nn) << R"(\times)"
             << widened(6, 1, e) << "-" << rest << endl;
      }
      return as;
    }
    book << "$x=" << widened(6, 1, x) << R"(mm<2a"=)" << widened(4, 2 * c.a) << R"(mm,\ \xi=)" << widened(5, 3, xi)
         << R"(\leq\xi_b$,\ 是大偏心受压\\[9pt])" << endl;
    const float as = n_star * ep / (c.fy * real(c.h0 - c.a));
    const Line values = Line() << widened(6, 1, ep) << "}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-"
                               << widened(3, c.a) << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])";
    const Line brief_values = Line() << widened(6, 1, ep) << ")/[" << widened(4, 0, c.fy) << "×(" << widened(4, c.h0) << "-"
                                     << widened(3, c.a) << ")]=" << widened(8, 1, as) << "mm^2";
    if (!c.seismic) {
      book << R"($A_s=A"_s=\frac{Ne"}{f_y(h_0-a_s)}=\frac{)" << widened(9, 0, nn) << R"(\times)" << values << endl;
      report << R"( As=A"s=(Ne")/[fy(h0-as)]=()" << widened(9, 0, nn) << "×" << brief_values << endl;
    } else {
      book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne"}{f_y(h_0-a_s)}=\frac{)" << widened(4, 2, c.gamma) << R"(\times)"
           << widened(9, 0, nn) << R"(\times)" << values << endl;
      report << R"( As=A"s=(γRE×Ne")/[fy(h0-as)]=()" << widened(4, 2, c.gamma) << "×" << widened(9, 0, nn) << "×"
             << brief_values << endl;
    }
    return as;
  }
  book << "$x=" << widened(7, 1, x) << R"(mm;\xi=)" << widened(6, 3, xi) << R"(>\xi_b=)" << widened(5, 3, c.xib)
       << R"($,\ 属于小偏心受压\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm;ξ=" << widened(6, 3, xi) << "＞ξb=" << widened(5, 3, c.xib)
         << ",属于小偏心受压" << endl;
  put_result(dlg::kResult2,
             Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(6, 3, xi) << "＞ξb=" << widened(5, 3, c.xib)
                    << ",属于小偏心受压",
             1);
  const float e = ei + 0.5f * real(c.h) - real(c.a);
  book << "$e=e_i+h/2-a_s=" << widened(6, 1, ei) << "+" << widened(4, c.h) << "/2-" << widened(4, c.a) << "=" << widened(7, 1, e)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, e0) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
  const float fcb = alpha1 * c.fc * real(c.b);
  const float t = (n_star * e - 0.43f * fcb * h0 * h0) / ((c.block.beta1 - c.xib) * real(c.h0 - c.a));
  const float xi2 = (n_star - c.xib * fcb * h0) / (t + fcb * h0) + c.xib;
  const float as = (n_star * e - fcb * h0 * h0 * xi2 * (1.0f - 0.5f * xi2)) / (c.fy * real(c.h0 - c.a));
  report << " ξ=" << widened(16, 3, xi2) << endl;
  const Line rest = Line() << widened(6, 1, e) << "-" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc)
                           << R"(\times)" << widened(4, c.b) << R"(\times)" << widened(4, c.h0) << R"(^2\times)"
                           << widened(5, 3, xi2) << R"(\times(1-)" << widened(5, 3, xi2) << "/2)}{"
                           << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a) << R"()}$\\[9pt])";
  if (!c.seismic) {
    book << R"($A_s=A"_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f_y(h_0-a_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << rest << endl;
  } else {
    book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f_y(h_0-a_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, nn) << R"(\times)" << rest
         << endl;
  }
  book << R"(\indent$=)" << widened(12, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// The check out of the plane of bending (GB 50010 6.2.17 with 6.2.15), with the length l0
// given, as the I section's sibling takes it: the dialog gives no other. False after the
// stop of a section too small (the files are closed).
// Mended (GB 50010 6.2.17): the design had no check out of the plane (700 x 800, C30, bars
// of 400, l0 24 m, N 7607.6, M 6.09: As = A's = 1540 mm², which carry 0.9 x 0.434 x (14.3
// x 560000 + 360 x 3080) = 3563 kN, and even 5 % of bars carries less than N).
bool axial_check_218(const CgpVars& v, const Rect218& c, float l0, float& as) {
  Unit& book = calc_book();
  book << R"(验算垂直弯矩作用平面的承载力(取排架柱计算长度$l_0$)\\[5pt])" << endl;
  const int side = std::min(c.b, c.h);
  OutOfPlaneLength l{"l_0/b", "Lo/b", l0, real(side), 0, GETRPHI(1, 1, l0 / real(side))};
  const AxialMember m{1000.0f * v.N, 1000.0 * static_cast<double>(v.N), real(c.b) * real(c.h), c.fc, std::min(c.fy, 400.0f)};
  float rho = 0.0f;
  if (out_of_plane_check(l, m, as, rho) != OutOfPlane::TooSmall) return true;
  out_of_plane_too_small(rho, dlg140::kResult3);
  return false;
}

}  // namespace

void RECPJSNP(const CgpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Rect218 c;
  c.a = v.a;
  c.b = v.b;
  c.h = v.h;
  c.h0 = v.h - v.a;
  c.seismic = v.KDZ > 0;
  const float l0 = v.lc;
  report << " 对称配筋矩形偏心受压排架柱承载力计算" << endl;
  report << " b=" << widened(5, 0, real(c.b)) << "mm; h=" << widened(6, 0, real(c.h)) << "mm; a=" << widened(3, c.a)
         << "mm; h0=" << widened(6, 0, real(c.h0)) << "mm" << endl;
  TEXHEADR(218, "zoq0218.pdf", "矩形截面对称配筋偏心受压排架柱承载力计算");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, c.b) << R"(mm$,\ $h=)" << widened(5, c.h) << R"(mm,\ a_s=a"_s=)" << widened(3, c.a) << R"(mm,\ l_0=)"
       << widened(7, 0, l0) << R"(mm$,\ 混凝土C)" << widened(2, v.CC) << R"(,\ 钢筋)" << widened(3, v.JS) << R"(MPa\\[9pt])"
       << endl;
  const float area = real(c.b) * real(c.h);
  const float as_min = 0.002f * area;
  c.fc = GETFC(real(v.CC));
  c.fy = steel_fy(v.JS);
  report << " M=" << widened(7, 2, v.M2) << " kN-m; N=" << widened(12, 2, v.N) << " kN; Fy=" << widened(5, 0, c.fy)
         << " N/mm^2" << endl;
  book << "轴力(压为正)$N=" << widened(12, 2, v.N) << R"(kN,\ M_2=)" << widened(7, 2, v.M2)
       << (c.seismic ? R"(kN\bullet m$,\ 抗震设计\\[9pt])" : R"(kN\bullet m$,\ 非抗震设计\\[9pt])") << endl;
  report << " C" << widened(2, v.CC) << " 计算长度lo=" << widened(7, 0, l0)
         << (c.seismic ? " mm, 抗震设计" : " mm, 非抗震设计") << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  if (v.N < 0.0f) {
    book << R"(柱受拉不能算\\[9pt])" << endl;
    report << " 柱受拉不能算" << endl;
    put_result(dlg::kResult, "柱受拉不能算", 0);
    put_result(dlg::kResult2, " ", 0);
    finish_files();
    return;
  }
  c.block = column_stress_block(v.CC);
  c.xib = CKMAX(real(v.CC), v.JS);
  const float nn = 1000.0f * v.N;
  if (c.seismic) c.gamma = seismic_factor_book(nn / (c.fc * area));
  const float alpha1 = c.block.alpha1;
  const float x = c.gamma * nn / (alpha1 * c.fc * real(c.b));
  if (!c.seismic) {
    book << R"(受压区高度$x=\frac{N}{\alpha_1f_cb}=\frac{)" << widened(9, 0, nn) << "}{" << widened(4, 2, alpha1)
         << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << "}=" << widened(7, 1, x)
         << R"(mm$\\[9pt])" << endl;
  } else {
    book << R"(受压区高度$x=\frac{\gamma_{RE}N}{\alpha_1f_cb}=\frac{)" << widened(4, 2, c.gamma) << R"(\times)"
         << widened(9, 0, nn) << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)"
         << widened(4, c.b) << "}=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
  }
  const float i = 0.289f * real(c.h);
  const float ea = std::max(real(c.h) / 30.0f, 20.0f);
  // Mended: the seismic e0 was γRE M/N (see the head of this file).
  const float e0 = 1000.0f * v.M2 / v.N;
  book << R"($e_0=\frac{M}{N}=\frac{)" << widened(9, 2, v.M2) << R"(\times10^3}{)" << widened(9, 1, v.N)
       << "}=" << widened(7, 1, e0) << R"(mm,\ e_a=)" << widened(5, 1, ea) << R"(mm$\\[9pt])" << endl;
  const float zeta0 = 0.5f * c.fc * area / nn;
  book << R"($\zeta_c=0.5f_cA/N=0.5\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(9, 0, area) << "/"
       << widened(9, 0, nn) << "=" << curvature_shown(6, 2, zeta0) << endl;
  const float zeta = curvature_factor(zeta0, R"(>1.0$,\ 取$\zeta_c=1.0$\\[9pt])", R"($\\[9pt])");
  report << " 长细比lo/i=" << widened(5, 1, l0 / i) << "; lo/h=" << widened(5, 1, l0 / real(c.h))
         << "; ζc=" << widened(9, 3, zeta) << "; M/N=" << widened(7, 1, 1000.0f * v.M2 / v.N) << " mm" << endl;
  book << R"(根据混凝土规范式(B.0.4-2)\\[5pt])" << endl;
  book << R"($\eta_{s}=1+\frac{1}{1500(e_0+e_a)/h_0}(\frac{l_0}{h})^2\zeta_c$\\[9pt])" << endl;
  report << " ea=" << widened(9, 1, ea) << "mm; ei=e0+ea=" << widened(9, 1, e0 + ea) << " mm" << endl;
  const float lh = l0 / real(c.h);
  const float eta = 1.0f + lh * lh * zeta / (1500.0f * (e0 + ea) / real(c.h0));
  book << R"(\indent$=1+\frac{1}{1500\times()" << widened(6, 1, e0) << "+" << widened(6, 1, ea) << ")/" << widened(4, c.h0)
       << R"(}(\frac{)" << widened(7, 0, l0) << "}{" << widened(4, c.h) << R"(})^2\times)" << widened(5, 3, zeta) << "="
       << widened(5, 3, eta) << R"($\\[9pt])" << endl;
  const float ei = eta * e0 + ea;
  report << " ηs=1+(lo/h)^2ζc×h0/(1500ei)=" << widened(9, 3, eta) << endl;
  put_result(dlg::kResult, Line() << "ea=" << widened(6, 1, ea) << "mm;ηs=" << widened(9, 3, eta), 1);
  const float ep = ei - 0.5f * real(c.h) + real(c.a);
  book << R"($e"=\eta_se_0+e_a-0.5h+a_s=)" << widened(5, 3, eta) << R"(\times)" << widened(7, 1, e0) << "+"
       << widened(5, 1, ea) << R"(-0.5\times)" << widened(4, c.h) << "+" << widened(3, c.a) << "=" << widened(7, 2, ep)
       << R"(mm$\\[9pt])" << endl;
  report << " 计入ηs后ei=" << widened(6, 1, ei) << R"(mm; e"=)" << widened(7, 2, ep) << " mm" << endl;
  float as = bars_218(c, nn, e0, ea, eta, ei, ep);
  if (!axial_check_218(v, c, l0, as)) return;
  std::string line = minimum_line(as, as_min, false);
  const std::string least = least_total_of_faces(as, area, v.JS, v.CC);
  if (!least.empty()) line = least;
  // Mended (GB 50010 9.3.1): bars of both faces above 5 % of the section were given
  // without a word; the design keeps them and says so.
  const std::string most = largest_ratio_line(100.0f * 2.0f * std::max(as, as_min) / area);
  if (!most.empty()) line = most;
  if (v.N > 0.0f) side_bars_reminder(v.h);
  put_result(dlg140::kResult3, line, 1);
  finish_files();
}

// ================================================================== module 219

namespace {

struct Bent219 {
  int a = 0, b = 0, bf = 0, h = 0, h0 = 0;
  float hf = 0;
  float ac = 0;      // Ac = b h + 2(b'f − b)h'f
  float fc = 0, fy = 0, fyp = 0;
  StressBlock block;
  float xib = 0;
  bool seismic = false;
  float gamma = 1.0f;
  float f = 0;       // the force of the flange overhangs α1 fc (b'f − b)h'f
  float mf = 0;      // its moment F (h0 − 0.5h'f)
};

struct Load219 {
  float nn = 0;      // 1000 N
  float e0 = 0, ea = 0, eta = 1.0f, ei = 0;
};

// The result line of the flange cases in field 1026 and the As line.
void flange_result(const std::string& line, float as) {
  put_result(dlg::kResult2, line, 1);
  brief_report() << " As=" << widened(7, 1, as) << "mm^2" << endl;
}

// The compression depth within the flange (x ≤ h'f).
float flange_bars_219(const Bent219& c, const Load219& g, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  const float n_star = c.gamma * g.nn;
  if (x < 2.0f * real(c.a)) {
    book << R"($x<2a"_s$,\ 属于大偏心受压\\[9pt])" << endl;
    const float ep = g.ei - 0.5f * real(c.h) + real(c.a);
    book << R"($e"=e_i-0.5h+a_s=)" << widened(7, 1, g.ei) << R"(-0.5\times)" << widened(4, c.h) << "+" << widened(3, c.a) << "="
         << widened(7, 2, ep) << R"(mm$\\[9pt])" << endl;
    // Mended: the brief line of a seismic design printed γRE where the value had none;
    // the value now has it and the book shows it too.
    const float as = n_star * ep / (c.fy * real(c.h0 - c.a));
    const Line tail = Line() << widened(7, 1, ep) << "}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-"
                             << widened(3, c.a) << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])";
    const Line brief_tail = Line() << widened(7, 1, ep) << ")/[" << widened(4, 0, c.fy) << "×(" << widened(4, c.h0) << "-"
                                   << widened(3, c.a) << ")]=" << widened(8, 1, as) << "mm^2";
    if (!c.seismic) {
      book << R"($A_s=\frac{Ne"}{f_y(h"_0-a_s)}=\frac{)" << widened(9, 0, g.nn) << R"(\times)" << tail << endl;
      report << R"( As=(Ne")/[Fy×(h"0-as)]=()" << widened(9, 0, g.nn) << "×" << brief_tail << endl;
    } else {
      book << R"($A_s=\frac{\gamma_{RE}Ne"}{f_y(h"_0-a_s)}=\frac{)" << widened(4, 2, c.gamma) << R"(\times)"
           << widened(9, 0, g.nn) << R"(\times)" << tail << endl;
      report << R"( As=(γRE×N×e")/[Fy×(h"0-as)]=()" << widened(4, 2, c.gamma) << "×" << widened(9, 0, g.nn) << "×"
             << brief_tail << endl;
    }
    report << " 计入ηs后ei=" << widened(6, 1, g.ei) << R"(mm;e"=)" << widened(6, 1, ep) << " mm" << endl;
    flange_result(Line() << "x=" << widened(7, 1, x) << ";计入ηs后ei=" << widened(6, 1, g.ei) << R"(;e"=)"
                         << widened(6, 1, ep) << " mm",
                  as);
    return as;
  }
  book << R"($x\leq h"_f,\ x\geq 2a"_s$,\ 属于大偏心受压\\[9pt])" << endl;
  const float e = g.ei + 0.5f * real(c.h) - real(c.a);
  book << R"($e=e_i+0.5h-a_s=)" << widened(7, 1, g.ei) << R"(+0.5\times)" << widened(4, c.h) << "-" << widened(3, c.a) << "="
       << widened(7, 2, e) << R"(mm$\\[9pt])" << endl;
  const float as = (n_star * e - alpha1 * c.fc * real(c.bf) * x * (real(c.h0) - 0.5f * x)) / (c.fy * real(c.h0 - c.a));
  if (!c.seismic) {
    report << R"( A"s=[Ne-α1×Fc×b"f×x(h0-0.5x)]/[F"y(h0-a"s)])" << endl;
    book << R"($A"_s=\frac{Ne-\alpha_1f_cb"_fx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(9, 0, g.nn) << R"(\times)" << widened(6, 1, e) << "-"
         << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.bf) << R"(\times)"
         << widened(6, 1, x) << R"(\times()" << widened(4, c.h0) << R"(-0.5\times)" << widened(6, 1, x) << ")}{"
         << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a) << ")}=" << widened(7, 1, as)
         << R"(mm^2$\\[9pt])" << endl;
    report << " =[" << widened(9, 0, g.nn) << "×" << widened(6, 1, e) << "-" << widened(4, 2, alpha1) << "×"
           << widened(4, 1, c.fc) << "×" << widened(4, c.bf) << "×" << widened(6, 1, x) << "×(" << widened(4, c.h0) << "-0.5×"
           << widened(6, 1, x) << ")]/[" << widened(4, 0, c.fy) << "×(" << widened(4, c.h0) << "-" << widened(3, c.a)
           << ")]=" << widened(7, 1, as) << "mm^2" << endl;
  } else {
    book << R"($A"_s=\frac{\gamma_{RE}Ne-\alpha_1f_cb"_fx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, g.nn) << R"(\times)"
         << widened(6, 1, e) << "-" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)"
         << widened(4, c.bf) << R"(\times)" << widened(6, 1, x) << R"(\times()" << widened(4, c.h0) << "-" << widened(6, 1, x)
         << "/2)}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a)
         << ")}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " 计入ηs后ei=" << widened(6, 1, g.ei) << " mm; e=" << widened(6, 1, e) << "mm" << endl;
  flange_result(
      Line() << "x=" << widened(7, 1, x) << ";计入ηs后ei=" << widened(6, 1, g.ei) << ";e=" << widened(6, 1, e) << "mm",
      as);
  return as;
}

// The compression depth in the web (x > h'f): large or small eccentricity.
float web_bars_219(const Bent219& c, const Load219& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  const float h0 = real(c.h0);
  const float n_star = c.gamma * g.nn;
  const float fcb = alpha1 * c.fc * real(c.b);
  book << R"(重新计算受压区高度\\[9pt])" << endl;
  report << R"( x>b"f, 重新计算受压区高度)" << endl;
  float x = (n_star - c.f) / fcb;
  if (!c.seismic) {
    book << R"($x=\frac{N-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$\\[9pt])" << endl;
    book << R"($=\frac{)" << widened(12, 0, g.nn);
  } else {
    book << R"($x=\frac{\gamma_{RE}N-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$\\[9pt])" << endl;
    book << R"($=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(12, 0, g.nn);
  }
  // Mended: a web of 1000 mm and more was written as asterisks in the I3 of b.
  book << "-" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times()" << widened(4, c.bf) << "-"
       << widened(3, c.b) << R"()\times)" << widened(6, 1, c.hf) << "}{" << widened(4, 2, alpha1) << R"(\times)"
       << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << "}=" << widened(9, 1, x) << R"(mm$\\[9pt])" << endl;
  float xi = x / h0;
  book << R"(相对界限受压区高度$\xi=\frac{x}{h_0}=\frac{)" << widened(9, 1, x) << "}{" << widened(4, c.h0)
       << "}=" << widened(5, 3, xi) << endl;
  if (xi <= c.xib) {
    report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(6, 3, xi) << " ≤ξb=" << widened(6, 3, c.xib)
           << ",属于大偏心受压" << endl;
    put_result(dlg::kResult2,
               Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(6, 3, xi) << "≤ξb=" << widened(6, 3, c.xib)
                      << ",属于大偏心受压",
               1);
    book << R"(\leq \xi_b=)" << widened(5, 3, c.xib) << R"($大偏压\\[9pt])" << endl;
    const float e = g.ei + 0.5f * real(c.h) - real(c.a);
    book << R"($e=e_i+0.5h-a_s=)" << widened(7, 1, g.ei) << R"(+0.5\times)" << widened(4, c.h) << "-" << widened(3, c.a) << "="
         << widened(7, 1, e) << R"(mm$\\[9pt])" << endl;
    report << " 计入ηs后ei=" << widened(6, 1, g.ei) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
    const float mw = fcb * x * (h0 - 0.5f * x);
    const float as = (n_star * e - c.mf - mw) / (c.fy * real(c.h0 - c.a));
    book << (c.seismic ? R"($A_s=\frac{\gamma_{RE}Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a"_s)}$\\[9pt])"
                       : R"($A_s=\frac{Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a"_s)}$\\[9pt])")
         << endl;
    if (!c.seismic) {
      book << R"($=\frac{)" << widened(9, 0, g.nn);
    } else {
      book << R"($=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, g.nn);
    }
    book << R"(\times)" << widened(6, 1, e) << "}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-"
         << widened(3, c.a) << R"()}$\\[9pt])" << endl;
    book << R"($-\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times[()" << widened(4, c.bf)
         << "-" << widened(4, c.b) << R"()\times)" << widened(6, 1, c.hf) << R"(\times()" << widened(4, c.h0) << "-"
         << widened(6, 1, c.hf) << "/2)+" << widened(4, c.b) << R"(\times)" << widened(6, 1, x) << R"(\times()" << widened(4, c.h0)
         << "-" << widened(6, 1, x) << "/2)]}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a)
         << R"()}$\\[9pt])" << endl;
    // The moments printed whole, of more than eight digits, and As: as their formulas give
    // them (single precision printed 667333312. for 0.80 × 1000000 × 834.2).
    const double concrete = shown(4, 2, alpha1) * shown(4, 1, c.fc);
    const double ne_exact = (c.seismic ? shown(4, 2, c.gamma) : 1.0) * static_cast<double>(g.nn) * e;
    const double mf_exact = concrete * (c.bf - c.b) * static_cast<double>(c.hf) * (c.h0 - 0.5 * static_cast<double>(c.hf));
    const double mw_exact = concrete * c.b * static_cast<double>(x) * (c.h0 - 0.5 * static_cast<double>(x));
    const double lever = shown(4, 0, c.fy) * (c.h0 - c.a);
    const double as_exact = (exact_where_long(12, 0, n_star * e, ne_exact) - exact_where_long(12, 0, c.mf, mf_exact) -
                             exact_where_long(12, 0, mw, mw_exact)) /
                            lever;
    if (c.seismic) {
      book << R"($=\frac{)" << widened_exact(12, 0, n_star * e, ne_exact) << "-" << widened_exact(12, 0, c.mf, mf_exact) << "-"
           << widened_exact(12, 0, mw, mw_exact) << "}{" << widened(9, 0, c.fy * real(c.h0 - c.a)) << R"(}$\\[9pt])" << endl;
    }
    book << "$=" << widened_exact(7, 1, as, as_exact) << R"(mm^2$\\[9pt])" << endl;
    return as;
  }
  book << R"(>\xi_b=)" << widened(5, 3, c.xib) << R"($小偏压\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm;ξ=" << widened(6, 3, xi) << "＞ξb=" << widened(6, 3, c.xib)
         << ",属于小偏心受压" << endl;
  put_result(dlg::kResult2,
             Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(6, 3, xi) << "＞ξb=" << widened(6, 3, c.xib)
                    << ",属于小偏心受压",
             1);
  const float e = g.ei + 0.5f * real(c.h) - real(c.a);
  book << "$e=e_i+h/2-a_s=" << widened(6, 1, g.ei) << "+" << widened(4, c.h) << "/2-" << widened(4, c.a) << "=" << widened(7, 1, e)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, g.e0) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
  const float d = fcb * h0 + (n_star * e - c.mf - 0.43f * fcb * h0 * h0) / ((c.block.beta1 - c.xib) * real(c.h0 - c.a));
  const float z = n_star - c.f - c.xib * fcb * h0;
  xi = z / d + c.xib;
  x = xi * h0;
  const float mw = fcb * x * (h0 - 0.5f * x);
  // Mended: the bars of a seismic design took N without γRE while ξ took γRE N.
  const float as = (n_star * e - c.mf - mw) / (c.fy * real(c.h0 - c.a));
  report << " FM=" << widened(17, 1, d) << "; FZ=" << widened(16, 1, z) << endl;
  report << " ξ=" << widened(16, 3, xi) << endl;
  if (!c.seismic) {
    book << "$Ne=" << widened(9, 0, g.nn) << R"(\times)" << widened(6, 1, e) << "=" << widened(9, 2, g.nn * e / 1.0e6f)
         << R"(\times10^6$\\[9pt])" << endl;
  } else {
    book << R"($\gamma_{RE}Ne=)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, g.nn) << R"(\times)"
         << widened(6, 1, e) << "=" << widened(9, 2, n_star * e / 1.0e6f) << R"(\times10^6$\\[9pt])" << endl;
  }
  book << R"($\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)$\\[9pt])" << endl;
  book << "$=" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.bf - c.b)
       << R"(\times)" << widened(5, 1, c.hf) << R"(\times()" << widened(4, c.h0) << "-" << widened(5, 1, 0.5f * c.hf)
       << ")=" << widened(9, 2, c.mf / 1.0e6f) << R"(\times10^6$\\[9pt])" << endl;
  book << R"($\alpha_1f_cbx(h_0-0.5x)$\\[9pt])" << endl;
  book << "$=" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << R"(\times)"
       << widened(9, 1, x) << R"(\times()" << widened(4, c.h0) << R"(-0.5\times)" << widened(9, 1, x)
       << ")=" << widened(9, 2, mw / 1.0e6f) << R"(\times10^6$\\[9pt])" << endl;
  book << (c.seismic ? R"($A_s=\frac{\gamma_{RE}Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])"
                     : R"($A_s=\frac{Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])")
       << endl;
  // As of a large moment, of more than eight digits: the difference of its printed terms
  // over the lever.
  const double as_exact = (shown(9, 2, n_star * e / 1.0e6f) - shown(9, 2, c.mf / 1.0e6f) - shown(9, 2, mw / 1.0e6f)) *
                          1.0e6 / (shown(4, 0, c.fy) * (c.h0 - c.a));
  book << R"(\indent$=\frac{()" << widened(9, 2, n_star * e / 1.0e6f) << "-" << widened(9, 2, c.mf / 1.0e6f) << "-"
       << widened(9, 2, mw / 1.0e6f) << R"()\times10^6}{)" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-"
       << widened(3, c.a) << ")}=" << widened_exact(7, 1, as, as_exact) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// The axial check out of the bending plane by l0/ix (6.2.15). False after the 5 % stop.
bool axial_check_219(const CgpVars& v, const Bent219& c, float ix, float& as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = 1000.0f * v.N;
  if (nn <= 0.0f) {
    book << R"(\indent受拉不验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
    return true;
  }
  book << R"(④验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
  const float lambda = real(v.l0) / ix;
  const float phi = GTRPHI(lambda);
  // Mended: the book substituted b for ix and b h for Ac while the values use them.
  book << R"(长细比$l_0/i_x=)" << widened(7, v.l0) << "/" << widened(6, 1, ix) << "=" << widened(6, 1, lambda)
       << R"(,\ \varphi=)" << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  report << " Lo/ix=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, phi) << endl;
  report << " Ac=" << widened(9, 0, c.ac) << "mm^2, Fc×Ac=" << widened(11, 1, c.fc * c.ac) << " N" << endl;
  const float nphi = nn / (0.9f * phi);
  float axial = (nphi - c.fc * c.ac) / c.fyp;
  // N, N/(0.9φ) and A's of a large force, of more than eight digits: as their numbers give
  // them.
  const double nn_exact = 1000.0 * static_cast<double>(v.N);
  const double nphi_exact = nn_exact / (0.9 * shown(5, 3, phi));
  const double concrete = shown(4, 1, c.fc) * static_cast<double>(c.ac);
  const double axial_exact = (nphi_exact - concrete) / shown(5, 0, c.fyp);
  report << " N/(0.9φ)=" << widened_exact(11, 1, nphi, nphi_exact) << "N, As=" << widened_exact(12, 1, axial, axial_exact)
         << "mm^2" << endl;
  book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y}=\frac{\frac{)" << widened_exact(12, 0, nn, nn_exact)
       << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, c.fc) << R"(\times)" << widened(9, 0, c.ac) << "}{"
       << widened(5, 0, c.fyp) << "}=" << widened_exact(12, 2, axial, axial_exact) << R"(\ mm^2$\\[9pt])" << endl;
  if (axial < 0.0f) {
    book << R"(满足垂直弯矩作用平面的承载力复核。\\[5pt])" << endl;
    report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    return true;
  }
  const float rho = axial / c.ac;
  if (rho > 0.05f) {
    // Mended: the stop named the ratio of the axial check alone where the bars of the
    // design in the bending plane were heavier (2 × 18481.0 mm² on 152000, 24.32 %, named
    // 6.29 %); it names the ratio of the heavier.
    const float named = std::max(rho, 2.0f * as / c.ac);
    report << " 配筋率=" << widened(5, 2, 100.0f * named) << "%大于5%, 截面太小，请增大后再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * named) << R"(\%$>$5\%, 截面太小，请增大后再算\\[5pt])" << endl;
    put_result(dlg::kResult2, Line() << "配筋率=" << widened(5, 2, 100.0f * named) << "%大于5%, 截面太小，请增大后再算",
               1);
    put_result(dlg140::kResult3, " ", 0);
    finish_files();
    return false;
  }
  // A's of the net area (the note to 6.2.15), with its book line.
  const auto net_axial = [&] {
    axial = (nphi - c.fc * c.ac) / (c.fyp - c.fc);
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened_exact(9, 0, nn, nn_exact)
         << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, c.fc) << R"(\times)" << widened(9, 0, c.ac)
         << "}{" << widened(5, 0, c.fyp) << "-" << widened(4, 1, c.fc) << "}="
         << widened_exact(7, 2, axial, (nphi_exact - concrete) / (shown(5, 0, c.fyp) - shown(4, 1, c.fc)))
         << R"(\ mm^2$\\[9pt])" << endl;
  };
  if (rho > 0.03f) {
    report << " 配筋率=" << widened(5, 2, 100.0f * rho) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * rho) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
    net_axial();
  } else if (axial <= 2.0f * as && 2.0f * as / c.ac > kNetAreaRatio &&
             net_area_lines(phi, c.fc, c.ac, c.fyp, 2.0f * as, nn) < nn) {
    // Mended (GB 50010 6.2.15, its note): the net area was decided by the ratio of the area
    // the section needs, so that bars of both flanges past 3 % whose gross area looked
    // enough were passed; the bars given decide it, and where they fall short both flanges
    // take half of what the net area asks.
    net_axial();
  }
  if (axial <= 2.0f * as) {
    report << " N/(0.9φ)=" << widened(11, 1, nphi) << "N,轴压As=" << widened(9, 1, axial) << "≤2×" << widened(9, 1, as)
           << "mm^2" << endl;
    book << "轴压$A_s=" << widened(9, 1, axial) << R"(\leq)" << widened(9, 1, 2.0f * as)
         << R"(mm^2$满足垂直弯矩作用平面的承载力复核。\\[9pt])" << endl;
    report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    return true;
  }
  book << "为满足垂直弯矩作用平面的稳定,$A_s$应增加至$" << widened(9, 1, axial) << R"(mm^2$\\[9pt])" << endl;
  report << " N/(0.9φ)=" << widened(11, 1, nphi) << "N,轴压As=" << widened(9, 1, axial) << "＞2×" << widened(9, 1, as)
         << "mm^2" << endl;
  report << " 为满足垂直弯矩作用平面的稳定,As应增加至" << widened(9, 1, axial) << "mm^2" << endl;
  // Mended: the shortfall was reported and the smaller As kept; each face now takes half
  // the total that the axial check asks for, and field 1028 shows it.
  as = 0.5f * axial;
  book << R"(取$A_s=A"_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << R"( 取As=A"s=)" << widened(9, 1, as) << "mm^2" << endl;
  return true;
}

}  // namespace

void ZOQPJPI(const CgpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Bent219 c;
  c.a = v.a;
  c.b = v.b;
  c.bf = v.bf;
  c.h = v.h;
  c.h0 = v.h - v.a;
  c.hf = v.hf;
  c.seismic = v.KDZ > 0;
  const int hf = static_cast<int>(v.hf);
  TEXHEADR(219, "zoq0219.pdf", "工字形单向偏心受压排架柱承载力计算");
  TEXFIGI(4, c.b, c.h, c.bf, hf, c.bf, hf);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, c.b) << R"(mm,\ h=)" << widened(5, c.h) << R"(mm,\ b_f=)" << widened(5, c.bf) << R"(mm,\ h_f=)"
       << widened(5, 1, c.hf) << R"(mm,\ a_s=)" << widened(3, c.a) << R"(mm,\ h_0=)" << widened(4, c.h0) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << widened(2, v.CC) << R"(,\ 钢筋)" << widened(3, v.JS) << R"(MPa,\ 柱计算长度$l_0=)" << widened(7, 0, v.lc)
       << "mm$,面外轴心受压计算长度$l_0=" << widened(7, v.l0) << R"(mm$\\[9pt])" << endl;
  book << "轴力(压为正)$N=" << widened(12, 2, v.N) << R"(kN,\ M_2=)" << widened(7, 2, v.M2)
       << (c.seismic ? R"(kN\bullet m$,\ 抗震设计\\[9pt])" : R"(kN\bullet m$,\ 非抗震设计\\[9pt])") << endl;
  report << " C" << widened(2, v.CC) << " 计算长度lo=" << widened(7, 0, v.lc)
         << (c.seismic ? " mm, 抗震设计" : " mm, 非抗震设计") << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  report << " 工字形单向偏心受压排架柱承载力计算" << endl;
  report << " b=" << widened(5, c.b) << "; h=" << widened(5, c.h) << "; bf=" << widened(5, c.bf) << "; hf=" << widened(6, 1, c.hf)
         << "; h0=" << widened(6, 0, real(c.h0)) << "mm" << endl;
  c.ac = real(c.b) * real(c.h) + 2.0f * real(c.bf - c.b) * c.hf;
  book << "柱截面积$A_c=bh+2(b_f-b)h_f=" << widened(4, c.b) << R"(\times)" << widened(4, c.h) << R"(+2\times()" << widened(5, c.bf) << "-"
       << widened(4, c.b) << R"()\times)" << widened(5, 1, c.hf) << "=" << widened(12, 0, c.ac) << R"(mm^2$\\[9pt])" << endl;
  const float as_min = 0.002f * c.ac;
  c.fc = GETFC(real(v.CC));
  c.xib = CKMAX(real(v.CC), v.JS);
  c.fy = steel_fy(v.JS);
  // Members in axial compression take f'y at most 400 (GB 50010 4.2.3).
  c.fyp = std::min(c.fy, 400.0f);
  Load219 g;
  g.nn = 1000.0f * v.N;
  if (c.seismic) c.gamma = seismic_factor_book(g.nn / (c.fc * real(c.b) * real(c.h)));
  if (v.N < 0.0f) {
    book << R"(柱受拉，不能算\\[9pt])" << endl;
    report << " 柱受拉，不能算" << endl;
    put_result(dlg::kResult, "柱受拉，不能算", 0);
    put_result(dlg140::kResult3, " ", 0);
    finish_files();
    return;
  }
  report << " C" << widened(2, v.CC) << " 计算长度=" << widened(6, 0, v.lc) << " mm; Fy=" << widened(5, 0, c.fy) << " N/mm^2"
         << " Ac=" << widened(13, 0, c.ac) << "mm^2" << endl;
  c.block = column_stress_block(v.CC);
  const float alpha1 = c.block.alpha1;
  const float dh = real(c.h) - 2.0f * c.hf;
  const float iy_inertia = (real(c.bf) * real(c.h) * real(c.h) * real(c.h) - real(c.bf - c.b) * dh * dh * dh) / 12.0f;
  const float iy = std::sqrt(iy_inertia / c.ac);
  const float ix_inertia = (dh * real(c.b) * real(c.b) * real(c.b) + 2.0f * c.hf * real(c.bf) * real(c.bf) * real(c.bf)) / 12.0f;
  const float ix = std::sqrt(ix_inertia / c.ac);
  book << R"($I_y=\frac{b_fh^3-(b_f-b)(h-2h_f)^3}{12}=)" << widened(9, 0, iy_inertia / 1.0e6f)
       << R"(\times10^6mm^4$\\[9pt])" << endl;
  book << R"($i_y=\sqrt{\frac{I_y}{A}}=\sqrt{\frac{)" << widened(9, 0, iy_inertia / 1.0e6f) << R"(\times10^6}{)"
       << widened(9, 0, c.ac) << "}}=" << widened(8, 1, iy) << R"(mm$\\[9pt])" << endl;
  book << R"($I_x=\frac{(h-2h_f)b^3+2h_fb_f^3}{12}=)" << widened(9, 0, ix_inertia / 1.0e6f)
       << R"(\times10^6mm^4$\\[9pt])" << endl;
  book << R"($i_x=\sqrt{\frac{I_x}{A}}=\sqrt{\frac{)" << widened(9, 0, ix_inertia / 1.0e6f) << R"(\times10^6}{)"
       << widened(9, 0, c.ac) << "}}=" << widened(8, 1, ix) << R"(mm$\\[9pt])" << endl;

  // The balanced force Nb, for information; the formulas below go by x and ξ.
  const float nb = alpha1 * c.fc * (real(c.b) * real(c.h0) * c.xib + real(c.bf - c.b) * c.hf) / 1000.0f;
  book << R"($N_b=\alpha_1f_c[bh_0\xi_b+(b_f-b)h_f]$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times[)" << widened(4, c.b)
       << R"(\times)" << widened(5, c.h0) << R"(\times)" << widened(5, 3, c.xib) << "+(" << widened(5, c.bf) << "-" << widened(4, c.b)
       << R"()\times)" << widened(6, 1, c.hf) << "]=" << widened(9, 2, nb) << R"(kN$\\[9pt])" << endl;
  const float n_design = c.gamma * v.N;
  const char* force = c.seismic ? "\\gamma_{RE}N" : "N";
  if (n_design <= nb) {
    book << "$" << force << R"(\leq N_b$; 属大偏心受压\\[9pt])" << endl;
    report << (c.seismic ? " γRE×N≤Nb=" : " N≤Nb=") << widened(9, 2, nb) << "kN; 属大偏心受压" << endl;
  } else {
    book << "$" << force << R"(>N_b$; 属小偏心受压\\[9pt])" << endl;
    report << (c.seismic ? " γRE×N>Nb=" : " N>Nb=") << widened(9, 2, nb) << "kN; 属小偏心受压" << endl;
  }
  report << " 作用弯矩M=" << widened(12, 1, 1.0e6f * v.M2) << " N·mm; 长细比lo/i=" << widened(5, 1, v.lc / iy) << endl;
  g.ea = additional_eccentricity(c.h, 6);
  g.e0 = 1000.0f * v.M2 / v.N;
  book << "$e_0=M_q/N_q=" << widened(11, 0, 1000.0f * v.M2) << "/" << widened(8, 2, v.N) << "=" << widened(7, 2, g.e0)
       << R"(mm$\\[9pt])" << endl;
  const float zeta0 = 0.5f * c.fc * c.ac / g.nn;
  book << R"($\zeta_c=0.5f_cA/N=0.5\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(9, 0, c.ac) << "/"
       << widened(9, 0, g.nn) << "=" << curvature_shown(7, 3, zeta0) << "$" << endl;
  const float zeta = curvature_factor(zeta0, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])", R"(\\[9pt])");
  report << " ζc=" << widened(9, 3, zeta) << "; M2/N=" << widened(7, 1, 1000.0f * v.M2 / v.N)
         << " mm; lo/h=" << widened(5, 1, v.lc / real(c.h)) << endl;
  report << " ηs=1+ζc×(l0/h)^2×h0/[1500(e0+ea)]" << endl;
  book << R"(根据混凝土规范式(B.0.4-2)\\[5pt])" << endl;
  book << R"($\eta_{s}=1+\frac{1}{1500(e_0+e_a)/h_0}(\frac{l_0}{h})^2\zeta_c$\\[9pt])" << endl;
  const float lh = v.lc / real(c.h);
  g.eta = 1.0f + real(c.h0) * (lh * lh) * zeta / (1500.0f * (g.e0 + g.ea));
  book << R"(\indent$=1+\frac{1}{1500\times()" << widened(6, 1, g.e0) << "+" << widened(6, 1, g.ea) << ")/"
       << widened(4, c.h0) << R"(}(\frac{)" << widened(7, 0, v.lc) << "}{" << widened(4, c.h) << R"(})^2\times)"
       << widened(5, 3, zeta) << "=" << widened(5, 3, g.eta) << R"($\\[9pt])" << endl;
  report << " =1+" << widened(5, 3, zeta) << "×(" << widened(7, 0, v.lc) << "/" << widened(4, c.h) << ")^2×" << widened(4, c.h0)
         << "/[1500(" << widened(6, 1, g.e0) << "+" << widened(6, 1, g.ea) << ")]=" << widened(5, 3, g.eta) << endl;
  g.ei = g.eta * g.e0 + g.ea;
  // ei of a large eccentricity, of more than eight digits: as the printed numbers give it.
  book << R"($e_i=\eta_se_0+e_a=)" << widened(5, 3, g.eta) << R"(\times)" << widened(7, 2, g.e0) << "+"
       << widened(7, 2, g.ea) << "="
       << widened_exact(7, 2, g.ei, shown(5, 3, g.eta) * shown(7, 2, g.e0) + shown(7, 2, g.ea)) << R"(mm$\\[9pt])" << endl;
  const std::string line = Line() << "ea=" << widened(6, 1, g.ea) << "mm;ei=ηs×e0+ea=" << widened(6, 1, g.ei)
                                  << "mm;ηs=" << widened(9, 3, g.eta);
  report << " " << line << endl;
  put_result(dlg::kResult, line, 1);

  c.f = alpha1 * c.fc * real(c.bf - c.b) * c.hf;
  c.mf = c.f * (real(c.h0) - 0.5f * c.hf);
  const float n_star = c.gamma * g.nn;
  const float x = n_star / (alpha1 * c.fc * real(c.bf));
  if (!c.seismic) {
    book << R"(受压区高度$x=\frac{N}{\alpha_1f_cb"_f}=\frac{)" << widened(9, 0, g.nn);
    report << " N=" << widened(16, 1, g.nn);
  } else {
    book << R"(受压区高度$x=\frac{\gamma_{RE}N}{\alpha_1f_cb"_f}=\frac{)" << widened(4, 2, c.gamma) << R"(\times)"
         << widened(9, 0, g.nn);
    report << " γRE×N=" << widened(16, 1, n_star);
  }
  book << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.bf)
       << "}=" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  report << "; a1×Fc×bf=" << widened(16, 1, alpha1 * c.fc * real(c.bf)) << "N; x=" << widened(9, 1, x) << "mm" << endl;
  float as = x <= c.hf ? flange_bars_219(c, g, x) : web_bars_219(c, g);
  put_result(dlg140::kResult3, minimum_line(as, as_min, true), 1);
  const float before = as;
  if (!axial_check_219(v, c, ix, as)) return;
  if (as != before) {
    // The 1028 line with the bars the axial check asked for.
    const std::string raised = as >= as_min
                                   ? std::string(Line() << R"(As=A"s=)" << widened(11, 1, as)
                                                        << "mm^2≥0.002b×h=" << widened(11, 1, as_min) << "mm^2")
                                   : std::string(Line() << R"(As=A"s=)" << widened(11, 1, as)
                                                        << "mm^2取0.002b×h=" << widened(11, 1, as_min) << "mm^2");
    put_result(dlg140::kResult3, raised, 1);
  }
  // Mended (GB 50010 8.5.1): each face held to 0.2 % of the section alone, 0.40 % on both,
  // below the least ratio of all longitudinal bars; checked on the bars the axial check kept.
  const std::string least = least_total_of_faces(as, c.ac, v.JS, v.CC);
  if (!least.empty()) put_result(dlg140::kResult3, least, 1);
  // Mended (GB 50010 9.3.1): bars of both flanges above 5 % of the I section were given
  // without a word; the design keeps them and says so.
  const std::string most = largest_ratio_line(100.0f * 2.0f * std::max(as, as_min) / c.ac);
  if (!most.empty()) put_result(dlg140::kResult3, most, 1);
  side_bars_reminder(c.h);
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

// The two further values of a 218 input data file stay in the session while the dialog
// is open; the record carries them through the dialog routine.
std::function<void(Shell&)> carrying_spare(std::function<void(Shell&)> hook, CgpVars& (Shell::*vars)()) {
  return [hook, vars](Shell& s) {
    CgpVars& v = (s.*vars)();
    Spare218& spare = s.session<Spare218>();
    v.spare1 = spare.v1;
    v.spare2 = spare.v2;
    hook(s);
    spare = {v.spare1, v.spare2};
  };
}

}  // namespace

void register_bentframe_columns(Registry& r) {
  ModuleRow m;
  m.code = 218;
  m.report = "矩形排架柱单偏压.OUT";
  m.pane_open = dlg140::kOpenHeight;
  m.pane_closed = dlg140::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 140;
  item.height = dlg140::kClosedHeight;
  item.title = "ZOQ-218对称配筋矩形截面排架柱单向偏心受压计算";
  item.lock = 2;
  item.edits = {{FieldEdit::Text, dlg140::kLcLabel, "Lo"}, {FieldEdit::Text, dlg140::kM2Label, "M"}};
  for (int id : {dlg140::kM1Label, dlg140::kBfLabel, dlg140::kHfLabel, dlg140::kBfIndex, dlg140::kHfIndex,
                 dlg140::kL0Label, dlg140::kAspLabel}) {
    item.edits.push_back({FieldEdit::Blank, id, ""});
  }
  for (int id : {dlg140::kM1, dlg140::kBf, dlg140::kHf, dlg140::kL0, dlg140::kAsp}) {
    item.edits.push_back({FieldEdit::Hide, id, ""});
  }
  item.fill = carrying_spare(fill_hook<CgpVars>(218, CGPDLGR), &Shell::fill_vars<CgpVars>);
  m.preview.pane_height = dlg140::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    CgpVars& v = s.fill_vars<CgpVars>();
    WDialogGetInteger(dlg140::kB, v.b);
    WDialogGetInteger(dlg140::kH, v.h);
    BPUTFIG1(2, preview_bars(s.bank, v.b, v.h), v.b, v.h, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg140::kCalculate;
  q.order = "R F O E S C P";
  q.read = carrying_spare(read_hook<CgpVars>(218, CGPDLGR), &Shell::calc_vars<CgpVars>);
  q.figures = {[](Shell& s) {
    const CgpVars& v = s.calc_vars<CgpVars>();
    BPUTFIG(1, 4, v.b, v.h);
  }};
  q.calc = [](Shell& s) { RECPJSNP(s.calc_vars<CgpVars>()); };
  q.report_field = dlg140::kReport;
  r.add(m);

  ModuleRow i;
  i.code = 219;
  i.report = "工形排架柱单偏压.OUT";
  i.pane_open = dlg140::kOpenHeight;
  i.pane_closed = dlg140::kClosedHeight;
  InputItem& it = i.item;
  it.dialog = 140;
  it.height = dlg140::kClosedHeight;
  it.title = "ZOQ-219对称配筋工形截面排架柱单向偏心受压计算";
  it.lock = 2;
  it.edits = {{FieldEdit::Text, dlg140::kM2Label, "M"},   {FieldEdit::Text, dlg140::kLcLabel, "lo"},
              {FieldEdit::Blank, dlg140::kM1Label, ""},   {FieldEdit::Blank, dlg140::kAspLabel, ""},
              {FieldEdit::Hide, dlg140::kM1, ""},         {FieldEdit::Hide, dlg140::kAsp, ""}};
  it.fill = fill_hook<CgpVars>(219, CGPDLGR);
  i.preview.pane_height = dlg140::kClosedHeight;
  i.preview.draw = [](Shell& s) {
    CgpVars& v = s.fill_vars<CgpVars>();
    WDialogGetInteger(dlg140::kB, v.b);
    WDialogGetInteger(dlg140::kH, v.h);
    WDialogGetInteger(dlg140::kBf, v.bf);
    WDialogGetReal(dlg140::kHf, v.hf);
    FIGIO({-1, v.b, v.h, static_cast<float>(v.bf), v.hf, static_cast<float>(v.bf), v.hf, 0.0f});
  };
  Sequence& iq = i.seq;
  iq.button = dlg140::kCalculate;
  iq.order = "R T O E S C P";
  iq.read = read_hook<CgpVars>(219, CGPDLGR);
  iq.checks = [](Shell& s) {
    const CgpVars& v = s.calc_vars<CgpVars>();
    check_flanges(v.b, v.bf, v.h, v.hf);
  };
  iq.calc = [](Shell& s) { ZOQPJPI(s.calc_vars<CgpVars>()); };
  iq.report_field = dlg140::kReport;
  r.add(i);
}

}  // namespace zoq
