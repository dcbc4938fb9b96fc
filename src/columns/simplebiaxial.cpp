// Module 213, the simplified design of a rectangular column under biaxial bending: the
// bars per side, the start, the two uniaxial iterations and their coupling.
//
// Axis x belongs to Mx and to the depth h: its bars lie along the two sides of width b
// (NH bars each). Axis y belongs to My and to the width b: its bars lie along the two
// sides of height h (NV bars each).
#include "columns/simplebiaxial.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/biaxial_moments.h"
#include "columns/common.h"
#include "columns/rectangle_capacity.h"
#include "kernel/bank.h"
#include "kernel/barlayout.h"
#include "kernel/bars.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

int KFDNDL(int side) {
  if (side <= 250) return 2;
  if (side <= 400) return 3;
  for (int n = 4, limit = 600; n <= 16; ++n, limit += 200) {
    if (side <= limit) return n;
  }
  return 17;
}

float GETGAM(int side) {
  static constexpr float kShare[] = {0.3333f,    0.5f, 0.6f,       0.6667f,    0.7142857f, 0.75f,
                                     0.7777778f, 0.8f, 0.8181818f, 0.8333333f, 0.8461539f, 0.8571429f};
  if (side <= 250) return 0.0f;
  if (side <= 400) return kShare[0];
  int limit = 600;
  for (std::size_t i = 1; i < std::size(kShare); ++i, limit += 200) {
    if (side <= limit) return kShare[i];
  }
  return 0.8666667f;
}

namespace {

// Each iteration stops here when two capacities have not come within 1 %.
constexpr int kMaxPasses = 100;

// fy = f'y by the steel grade number.
float bar_fy(int grade) {
  if (grade <= 235) return 210.0f;
  if (grade < 335) return 270.0f;
  if (grade < 400) return 300.0f;
  if (grade < 500) return 360.0f;
  if (grade < 600) return 435.0f;
  return 520.0f;
}

// The bars of the section: NH along each side of width b, NV along each side of
// height h, n in all.
struct SimpleBars {
  int nh = 0, nv = 0, n = 0;
};
SimpleBars section_bars(int b, int h) {
  SimpleBars s;
  s.nh = KFDNDL(b);
  s.nv = KFDNDL(h);
  s.n = 2 * (s.nh + s.nv) - 4;
  return s;
}

// The largest ratio of the whole section (GB 50010 9.3.1), a fraction.
constexpr float kMostRatio = 0.05f;

// The diameters of the section's arrangements, the lightest first: the list of the
// arrangement search of the standard sections, and 50 mm, the largest bar of the design.
constexpr int kSimpleDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};

// A result line of the design, which a design worked again does not put.
void put_213(const Biaxial213& c, int field, const std::string& text, int passes) {
  if (!c.trial) put_result(field, text, passes);
}

// The end of the files, which a design worked again leaves open.
void finish_213(const Biaxial213& c) {
  if (!c.trial) finish_files();
}

// The end of a calculation that cannot give bars: the section is too small. The ratio
// shown is the largest the section's arrangement can give: n bars of one diameter up to
// 50 mm over b h, not above 5 %.
void error_end(const Biaxial213& c) {
  const int b = c.b, h = c.h;
  const SimpleBars s = section_bars(b, h);
  // Mended: the ratio printed here was never computed by the failing calculation.
  // Mended: n bars of 50 mm were shown as the largest arrangement whatever their ratio;
  // beyond 5 % (GB 50010 9.3.1) the program gives none, so the largest diameter within it.
  float most = 0.0f;
  for (auto d = std::rbegin(kSimpleDiameters); d != std::rend(kSimpleDiameters); ++d) {
    most = real(s.n) * 0.7853981f * real(*d) * real(*d) / (real(b) * real(h));
    if (most <= kMostRatio) break;
  }
  most *= 100.0f;
  ERRI(2502, " ", 1, 1, 1);
  brief_report() << " ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率=" << widened(5, 2, most) << " %" << endl;
  put_213(c, dlg::kResult, "错误信息 ! 柱截面太小，正截面承载力不足 !", 2);
  put_213(c, dlg::kResult2, Line() << "该截面本软件能配的最大配筋率=" << widened(5, 2, most) << " %", 2);
  put_213(c, dlg101::kResult3, " ", 0);
  finish_213(c);
}

// The end of an iteration that did not come within 1 % in its passes.
// Mended: the line said the calculation stopped (仍不收敛，停止计算) where the walk by
// 6.2.21 then gives the bars (a 300 on 640 x 1500: twenty-four of 25 mm); it says the step.
void no_convergence(const char* axis) {
  brief_report() << " " << axis << "方向迭代" << I(3, kMaxPasses) << "次未收敛，改按第6.2.21条选配" << endl;
  calc_book() << "$" << axis << "$方向迭代" << I(3, kMaxPasses) << R"(次未收敛,\ 改按第6.2.21条选配\\[9pt])" << endl;
}

// The eccentricities and the shares of N of the two axes.
struct Eccentricity {
  float eix = 0, eiy = 0;  // initial eccentricities, mm
  float ex = 0, ey = 0;    // of N from the far bars, mm
  float zx = 0, zy = 0;    // ζx, ζy
  float psi = 0;           // ψ0
  float nex = 0, ney = 0;  // the uniaxial forces, N
};

Eccentricity eccentricities(const Biaxial213& c, float mx, float my) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Eccentricity g;
  const float h0 = real(c.h0);
  const float b0 = real(c.b0);
  const float e0x = mx / c.nn;
  const float e0y = my / c.nn;
  // e0 of a large moment, of more than eight digits: as the printed moment and force give it.
  book << R"($e_{0x}=M_x/N=)" << widened(10, 3, mx / 1.0e6f) << R"(\times10^6/)" << widened(10, 0, c.nn) << "="
       << widened_exact(7, 2, e0x, shown(10, 3, mx / 1.0e6f) * 1.0e6 / c.nn) << R"(mm$\\[9pt])" << endl;
  book << R"($e_{0y}=M_y/N=)" << widened(10, 3, my / 1.0e6f) << R"(\times10^6/)" << widened(10, 0, c.nn) << "="
       << widened_exact(7, 2, e0y, shown(10, 3, my / 1.0e6f) * 1.0e6 / c.nn) << R"(mm$\\[9pt])" << endl;
  const float eax = mx > 0.01f ? std::max(real(c.h) / 30.0f, 20.0f) : 0.0f;
  const float eay = my > 0.01f ? std::max(real(c.b) / 30.0f, 20.0f) : 0.0f;
  book << "$e_{ax}=" << widened(7, 2, eax) << R"(mm,\ e_{ay}=)" << widened(7, 2, eay) << R"(mm$\\[9pt])" << endl;
  report << " e0x=" << widened(7, 2, e0x) << "; e0y=" << widened(7, 2, e0y) << "; eax=" << widened(6, 2, eax)
         << "; eay=" << widened(6, 2, eay) << "mm" << endl;
  g.eix = e0x + eax;
  g.eiy = e0y + eay;
  const float rx = g.eix / h0;
  const float ry = g.eiy / b0;
  book << "$e_{ix}=" << widened(7, 2, g.eix) << R"(mm,\ e_{iy}=)" << widened(7, 2, g.eiy) << R"(mm,\ e_{ix}/h_0=)"
       << widened(6, 3, rx) << R"(,\ e_{iy}/b_0=)" << widened(6, 3, ry) << R"($\\[9pt])" << endl;
  report << " eix=" << widened(7, 2, g.eix) << "; eiy=" << widened(7, 2, g.eiy) << "mm; eix/h0=" << widened(6, 3, rx)
         << "; eiy/b0=" << widened(6, 3, ry) << endl;
  g.ex = g.eix + 0.5f * real(c.h) - real(c.a);
  g.ey = g.eiy + 0.5f * real(c.b) - real(c.a);
  book << "$e_x=e_{ix}+h/2-a=" << widened(6, 1, g.eix) << "+" << I(5, c.h) << "/2-" << I(4, c.a) << "="
       << widened_exact(7, 1, g.ex, static_cast<double>(g.eix) + 0.5 * c.h - c.a) << R"(mm$\\[9pt])" << endl;
  book << "$e_y=e_{iy}+b/2-a=" << widened(6, 1, g.eiy) << "+" << I(5, c.b) << "/2-" << I(4, c.a) << "="
       << widened_exact(7, 1, g.ey, static_cast<double>(g.eiy) + 0.5 * c.b - c.a) << R"(mm$\\[9pt])" << endl;
  if (rx <= 0.5f) {
    g.zx = 0.5f - 0.8f * g.eix / h0;
    book << R"($\zeta_x=0.5-0.8e_{ix}/h_0=0.5-0.8\times)" << widened(7, 3, g.eix) << "/" << I(5, c.h0) << "="
         << widened(7, 3, g.zx) << R"($\\[9pt])" << endl;
  } else {
    g.zx = 0.36f - 0.13f * h0 / g.eix;
    book << R"($\zeta_x=0.36-0.13h_0/e_{ix}=0.36-0.13\times)" << I(5, c.h0) << "/" << widened(7, 3, g.eix) << "="
         << widened(7, 3, g.zx) << R"($\\[9pt])" << endl;
  }
  if (ry <= 0.5f) {
    g.zy = 0.5f - 0.8f * g.eiy / b0;
    book << R"($\zeta_y=0.5-0.8e_{iy}/b_0=0.5-0.8\times)" << widened(7, 3, g.eiy) << "/" << I(5, c.b0) << "="
         << widened(7, 3, g.zy) << R"($\\[9pt])" << endl;
  } else {
    g.zy = 0.36f - 0.13f * b0 / g.eiy;
    book << R"($\zeta_y=0.36-0.13b_0/e_{iy}=0.36-0.13\times)" << I(5, c.b0) << "/" << widened(7, 3, g.eiy) << "="
         << widened(7, 3, g.zy) << R"($\\[9pt])" << endl;
  }
  // Both eccentricities are nil only when the moments are below what the second-order
  // step converts; the axes then share N equally.
  g.psi = rx + ry > 0.0f ? rx / (rx + ry) : 0.5f;
  book << R"($\psi_0=\frac{e_{ix}/h_0}{e_{ix}/h_0+e_{iy}/b_0}=\frac{)" << widened(8, 1, g.eix) << "/" << I(4, c.h0)
       << "}{" << widened(8, 1, g.eix) << "/" << I(4, c.h0) << "+" << widened(8, 1, g.eiy) << "/" << I(4, c.b0)
       << "}=" << widened(7, 3, g.psi) << R"($\\[9pt])" << endl;
  report << " ζx=" << widened(5, 3, g.zx) << "; ζy=" << widened(5, 3, g.zy) << "; ψ0=" << widened(5, 3, g.psi) << endl;
  // Mended: with Mx2 = 0, ψ0 = 0 and N/ψ0 had no bound; the x axis is then taken like
  // the y axis with ψ0 near 1, by N/0.01.
  if (g.psi > 0.01f) {
    g.nex = c.nn / g.psi;
    book << R"($N_{ex}=N/\psi_0=)" << widened(9, 0, c.nn) << "/" << widened(7, 3, g.psi) << "=" << widened(9, 0, g.nex)
         << R"(N$\\[9pt])" << endl;
  } else {
    g.nex = c.nn / 0.01f;
    book << R"($N_{ex}=N/\psi_0=)" << widened(9, 0, c.nn) << "/0.01=" << widened(11, 0, g.nex) << R"(N$\\[9pt])"
         << endl;
  }
  if (g.psi < 0.99f) {
    g.ney = c.nn / (1.0f - g.psi);
    book << R"($N_{ey}=N/(1-\psi_0)=)" << widened(9, 0, c.nn) << "/(1-" << widened(7, 3, g.psi)
         << ")=" << widened(11, 0, g.ney) << R"(N$\\[9pt])" << endl;
  } else {
    g.ney = c.nn / 0.01f;
    book << R"($N_{ey}=N/(1-\psi_0)=)" << widened(9, 0, c.nn) << "/(1-0.99)=" << widened(11, 0, g.ney) << R"(N$\\[9pt])"
         << endl;
  }
  return g;
}

// One uniaxial column of the iteration: its width across the bending (bw), its depth
// in the bending (d), the effective depth d0 = d − a, the eccentricities and the force.
struct Axis {
  const char* name;  // "x" or "y"
  int bw = 0, d = 0, d0 = 0;
  float ei = 0, e = 0;
  float ne = 0;  // Nex or Ney
};

// The capacity of the section with As on each side: Nu0 = α1 fc b h + 2 fy As and
// Nu = 1 / (1/Ne + 0.5/Nu0), with its book lines (`nu` names Nux, Nux1 …).
float capacity(const Biaxial213& c, const Axis& ax, float as, int as_width, const char* nu, float& nu0) {
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  nu0 = alpha1 * c.fc * real(c.b) * real(c.h) + 2.0f * c.fy * as;
  const float u = 1.0f / (1.0f / ax.ne + 0.5f / nu0);
  // Nu0 and Nu of a large section, of more than eight digits: as their printed numbers give
  // them.
  const double nu0_exact = shown(4, 2, alpha1) * shown(4, 1, c.fc) * c.b * static_cast<double>(c.h) +
                           2.0 * shown(4, 0, c.fy) * shown(as_width, 1, as);
  const double u_exact = 1.0 / (1.0 / ax.ne + 0.5 / exact_where_long(11, 0, nu0, nu0_exact));
  book << "$N_{u0" << ax.name << R"(}=\alpha_1f_cbh+2f"_yA_{se)" << ax.name << R"(}$\\[9pt])" << endl;
  book << "$=" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)"
       << I(4, c.h) << R"(+2\times)" << widened(4, 0, c.fy) << R"(\times)" << widened(as_width, 1, as) << "="
       << widened_exact(11, 0, nu0, nu0_exact) << R"(N$\\[9pt])" << endl;
  book << "$N_{" << nu << R"(}=\frac{1}{\frac{1}{N_{e)" << ax.name << R"(}}+\frac{0.5}{N_{u0)" << ax.name << "}}}$"
       << endl;
  book << R"($=\frac{1}{\frac{1}{)" << widened(11, 0, ax.ne) << R"(}+\frac{0.5}{)" << widened_exact(11, 0, nu0, nu0_exact)
       << "}}=" << widened_exact(11, 0, u, u_exact) << R"(N$\\[9pt])" << endl;
  return u;
}

// The area of one side for the capacity nu (6.2.17 with the 0.43 approximation in the
// small eccentricity); ξ by N/(α1 fc b d0) and then by the small-eccentricity formula.
// Writes the book lines of the x axis; the y axis has lines for the middle case only.
float side_area(const Biaxial213& c, const Axis& ax, float nu, float& xi) {
  Unit& book = calc_book();
  const bool x = ax.name[0] == 'x';
  const float alpha1 = c.block.alpha1;
  const float a = real(c.a);
  const float d0 = real(ax.d0);
  const float fcb = alpha1 * c.fc * real(ax.bw);
  float as = 0.0f;
  if (xi < 2.0f * a / d0) {
    as = nu * (ax.ei - 0.5f * real(ax.d) + a) / (c.fy * (d0 - a));
    if (x) {
      book << R"($\xi < 2a_s/h_0$\\[9pt])" << endl;
      book << R"($A_{sex}=\frac{N_{ux}(e_{ix}-0.5h_c+a_s)}{f_y(h_0-a_s)}$)" << endl;
      book << R"($=\frac{)" << widened(12, 0, nu) << R"(\times()" << widened(7, 3, ax.ei) << R"(-0.5\times)"
           << I(4, ax.d) << "+" << I(3, c.a) << ")}{" << widened(4, 0, c.fy) << R"(\times()" << I(4, ax.d0) << "-"
           << I(3, c.a) << ")}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
    }
  } else if (xi <= c.xib) {
    as = (nu * ax.e - fcb * xi * (1.0f - 0.5f * xi) * d0 * d0) / (c.fy * (d0 - a));
    if (x) {
      book << R"($2a_s/h_0\leq \xi \leq \xi_{b}$\\[9pt])" << endl;
      book << R"($A_{sex}=\frac{N_{ux}e_x-\alpha_1f_c\xi(1-0.5\xi)bh^2_0}{f_y(h_0-a_s)}$\\[9pt])" << endl;
    } else {
      book << R"($2a_s/b_0\leq \xi \leq \xi_{b}$\\[9pt])" << endl;
      book << R"($A_{sey}=\frac{N_{uy}e_y-\alpha_1f_c\xi(1-0.5\xi)hb^2_0}{f_y(b_0-a_s)}$\\[9pt])" << endl;
    }
    book << R"($=\frac{)" << widened(11, 0, nu) << R"(\times)" << widened(7, 1, ax.e) << "-" << widened(4, 2, alpha1)
         << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(5, 3, xi) << R"(\times(1-0.5\times)"
         << widened(5, 3, xi) << R"()\times)" << I(4, ax.bw) << R"(\times)" << I(4, ax.d0) << "^2}{"
         << widened(4, 0, c.fy) << R"(\times()" << I(4, ax.d0) << "-" << I(3, c.a) << R"()}$\\[9pt])" << endl;
    book << "$=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  } else {
    if (x) book << R"($\xi > \xi_{b}$\\[9pt])" << endl;
    xi = (nu - c.xib * fcb * d0) /
             ((nu * ax.e - 0.43f * fcb * d0 * d0) / ((c.block.beta1 - c.xib) * (d0 - a)) + fcb * d0) +
         c.xib;
    as = (nu * ax.e - fcb * d0 * d0 * xi * (1.0f - 0.5f * xi)) / (c.fy * (d0 - a));
  }
  // Mended: the y axis took a negative area into the coupling; both are floored at 0.
  return std::max(as, 0.0f);
}

// The iteration of one axis: the area of each of its two sides, from a start of
// 0.2 α1 fc b d0 / fy, until two successive capacities differ by 1 % at most. False
// when the passes run out (the error end follows).
bool iterate(const Biaxial213& c, const Axis& ax, float& as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool x = ax.name[0] == 'x';
  const float alpha1 = c.block.alpha1;
  const float fcb0 = alpha1 * c.fc * real(ax.bw) * real(ax.d0);
  const std::string tag = ax.name;
  as = 0.2f * fcb0 / c.fy;
  if (x) {
    book << R"(假设$A_{sex}=0.2\alpha_1f_cbh_0/f_y=0.2\times)" << widened(4, 2, alpha1) << R"(\times)"
         << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h0) << "/" << widened(4, 0, c.fy)
         << "=" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"(假设$A_{sey}=0.2\alpha_1f_chb_0/f_y=0.2\times)" << widened(4, 2, alpha1) << R"(\times)"
         << widened(4, 1, c.fc) << R"(\times)" << I(4, c.h) << R"(\times)" << I(4, c.b0) << "/" << widened(4, 0, c.fy)
         << "=" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  float nu0 = 0.0f;
  // The x axis prints the capacity at the head of each pass, the y axis once.
  float nu = x ? 0.0f : capacity(c, ax, as, 9, "uy", nu0);
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    if (x) nu = capacity(c, ax, as, 9, "ux", nu0);
    float xi = nu / fcb0;
    if (x) {
      report << " Asex0=" << widened(12, 1, as) << " mm^2; ξ=" << widened(6, 3, xi) << "; Nux0=" << widened(19, 1, nu)
             << " N" << endl;
      book << R"($\xi=\frac{N_{ux}}{\alpha_1f_cbh_0}=\frac{)" << widened(12, 0, nu) << "}{" << widened(4, 2, alpha1)
           << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b) << R"(\times)" << I(4, c.h0)
           << "}=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
    } else {
      book << R"($\xi=\frac{N_{uy}}{\alpha_1f_cb_0h}=\frac{)" << widened(9, 0, nu) << "}{" << widened(4, 2, alpha1)
           << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << I(4, c.b0) << R"(\times)" << I(4, c.h)
           << "}=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
      report << " Asey0=" << widened(12, 1, as) << " mm^2; ξ=" << widened(6, 3, xi) << "; Nuy0=" << widened(19, 1, nu)
             << " N" << endl;
    }
    as = side_area(c, ax, nu, xi);
    const float nu1 = capacity(c, ax, as, x ? 7 : 9, x ? "ux1" : "uy1", nu0);
    report << " Nu" << tag << "1=" << widened(19, 1, nu1) << " N; Ase" << tag << "=" << widened(x ? 7 : 12, 1, as)
           << " mm^2" << endl;
    if (std::fabs(nu1 - nu) > 0.01f * nu) {
      book << "相邻两次$N_{u" << tag << R"(}$计算结果相差超过百分之一,\ 继续迭代\\[9pt])" << endl;
      nu = nu1;
      continue;
    }
    book << "相邻两次$N_{u" << tag << R"(}$计算结果相差不超过百分之一,\ 停止迭代\\[9pt])" << endl;
    report << " ξ=" << widened(6, 3, xi) << "; Nu" << tag << "1=" << widened(19, 1, nu1) << " N; Ase" << tag << "="
           << widened(x ? 7 : 12, 1, as) << " mm^2" << endl;
    return true;
  }
  // Mended: the iteration had no cap; a pair that swings between the ranges of ξ
  // looped for ever.
  no_convergence(ax.name);
  return false;
}

// An axis without eccentricity: the minimum area, no iteration; the closing line shows
// no ξ and no capacity.
float no_moment(const Biaxial213& c, const Axis& ax) {
  const bool x = ax.name[0] == 'x';
  const float as = 0.002f * c.area;
  calc_book() << "$e_{i" << ax.name << "}<0.01,\\ A_{se" << ax.name << "}=0.002bh=" << widened(7, 1, as)
              << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " ξ=" << widened(6, 3, 0.0f) << "; Nu" << ax.name << "1=" << widened(19, 1, 0.0f) << " N; Ase"
                 << ax.name << "=" << widened(x ? 7 : 12, 1, as) << " mm^2" << endl;
  return as;
}

// The areas of one bar of the diameters that the minimum-ratio steps try.
struct Trial {
  int d;
  float area;
};
constexpr Trial kTrials[] = {{12, 113.1f}, {14, 153.9f}, {16, 201.1f}, {18, 254.5f}, {20, 314.2f}, {22, 380.1f}};

// The smallest trial diameter whose bar covers a1; 0 when none does.
int trial_diameter(float a1) {
  for (const Trial& t : kTrials) {
    if (t.area >= a1) return t.d;
  }
  return 0;
}

// The result of an arrangement.
struct SimpleArrangement {
  int d = 0;       // the diameter (of the middle bars beside the corner bars)
  float as = 0;    // total area
  float rho = 0;   // As / A
  float rho1 = 0;  // one side
};

// The bars without corner bars: the areas of the sides by γ and ζ, one diameter for
// the section, the two minimum-ratio steps. False at a bar above 50 mm.
bool arrangement_by_gamma(const Biaxial213& c, const Eccentricity& g, const SimpleBars& s, float as_ex, float as_ey, float mx,
                          float my, SimpleArrangement& r) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float a_min = 0.002f * c.area;
  const float gx = GETGAM(c.b);
  const float gy = GETGAM(c.h);
  book << R"($\gamma_x=)" << widened(7, 4, gx) << R"(,\ \gamma_y=)" << widened(7, 4, gy) << R"($\\[9pt])" << endl;
  report << " γx=" << widened(7, 4, gx) << "; γy=" << widened(7, 4, gy) << endl;
  const float d = 1.0f - 4.0f * g.zx * g.zy * gx * gy;
  float as_x = (as_ex - 2.0f * gx * g.zx * as_ey) / d;
  // The areas of a large section, of more than eight digits: as their formulas give them.
  const double d_exact = 1.0 - 4.0 * g.zx * static_cast<double>(g.zy) * gx * gy;
  book << R"($A_{sx}=\frac{A_{sex}-2\gamma_x\zeta_xA_{sey}}{1-4\zeta_x\zeta_y\gamma_x\gamma_y}=)" << endl;
  book << R"(\frac{)" << widened(9, 1, as_ex) << R"(-2\times)" << widened(7, 3, gx) << R"(\times)"
       << widened(6, 4, g.zx) << R"(\times)" << widened(9, 1, as_ey) << R"(}{1-4\times)" << widened(7, 3, g.zx)
       << R"(\times)" << widened(7, 3, g.zy) << R"(\times)" << widened(6, 4, gx) << R"(\times)" << widened(6, 4, gy)
       << "}=" << widened_exact(9, 1, as_x, (as_ex - 2.0 * gx * g.zx * static_cast<double>(as_ey)) / d_exact)
       << R"(mm^2$\\[9pt])" << endl;
  if (as_x > as_ex) {
    as_x = as_ex;
    book << R"(算出的$A_{sx}>A_{sex}$,\ 取$A_{sx}=A_{sex}$\\[9pt])" << endl;
  }
  if (as_x < a_min) {
    as_x = a_min;
    book << "取$A_{sx}=0.002bh=" << widened(7, 1, as_x) << R"(mm^2$\\[9pt])" << endl;
  }
  float as_y = (as_ey - 2.0f * gy * g.zy * as_ex) / d;
  book << R"($A_{sy}=\frac{A_{sey}-2\gamma_y\zeta_yA_{sex}}{1-4\zeta_x\zeta_y\gamma_x\gamma_y}=)" << endl;
  book << R"(\frac{)" << widened(9, 1, as_ey) << R"(-2\times)" << widened(7, 3, gy) << R"(\times)"
       << widened(6, 4, g.zy) << R"(\times)" << widened(7, 1, as_ex) << R"(}{1-4\times)" << widened(7, 3, g.zx)
       << R"(\times)" << widened(7, 3, g.zy) << R"(\times)" << widened(6, 4, gx) << R"(\times)" << widened(6, 4, gy)
       << "}=" << widened_exact(9, 1, as_y, (as_ey - 2.0 * gy * g.zy * static_cast<double>(as_ex)) / d_exact)
       << R"(mm^2$\\[9pt])" << endl;
  if (as_y > as_ey) {
    as_y = as_ey;
    book << R"(算出的$A_{sy}>A_{sey}$,\ 取$A_{sy}=A_{sey}$\\[9pt])" << endl;
  }
  if (as_y < a_min) {
    as_y = a_min;
    book << "取$A_{sy}=0.002bh=" << widened(9, 1, as_y) << R"(mm^2$\\[9pt])" << endl;
  }
  const float as1x = as_x / real(s.nh);
  const float as1y = as_y / real(s.nv);
  const int dx = std::max(IFINDSD(as1x), 12);
  const int dy = std::max(IFINDSD(as1y), 12);
  if (dx > 50 || dy > 50) return false;
  report << " 截面上、下边纵筋根数NH=" << I(2, s.nh) << "; As1x=" << widened(7, 1, as1x) << " mm^2" << endl;
  report << " 截面左、右边纵筋根数NV=" << I(2, s.nv) << "; As1y=" << widened(7, 1, as1y) << " mm^2" << endl;
  book << "由截面尺寸确定，截面上、下边纵筋根数NH=" << I(2, s.nh) << "截面左、右边纵筋根数NV=" << I(2, s.nv)
       << R"(\\[9pt])" << endl;
  book << "再由截面各边纵筋根数确定每根筋最小面积$A_{sx1}=" << widened(6, 1, as1x) << "A_{sy1}=" << widened(6, 1, as1y)
       << R"(mm^2$\\[9pt])" << endl;
  r.d = std::max(dx, dy);
  book << "再确定截面上、下边纵筋直径dx=" << I(2, dx) << R"(,\ 左、右边纵筋直径dy=)" << I(2, dy) << R"(,\ 全截面取d=)"
       << I(2, r.d) << R"(mm\\[9pt])" << endl;
  report << " 上、下边纵筋直径dx=" << I(2, dx) << "; 左、右边纵筋直径dy=" << I(2, dy) << "; 全截面取d=" << I(2, r.d)
         << endl;
  const int fewer = std::min(s.nh, s.nv);
  const float dd = real(r.d) * real(r.d);
  r.as = 0.7853981f * real(s.n) * dd;
  r.rho = r.as / c.area;
  r.rho1 = 0.7853981f * real(fewer) * dd / c.area;
  book << R"(全截面配筋率，$\rho=\frac{A_s}{A_c}=\frac{)" << widened(7, 1, r.as) << "}{" << widened(10, 0, c.area)
       << "}=" << widened(4, 2, 100.0f * r.rho) << R"(\%$\\[9pt])" << endl;
  report << " N=" << widened(8, 1, c.n) << " Mx=" << widened(7, 1, mx / 1.0e6f) << " My=" << widened(7, 1, my / 1.0e6f)
         << " bars" << I(2, s.n) << "D" << I(2, r.d) << " As=" << widened(7, 1, r.as)
         << " ρs=" << widened(4, 2, 100.0f * r.rho) << "%,ρss=" << widened(4, 2, 100.0f * r.rho1) << "(%)" << endl;
  // The minimum ratios of the whole section (the user's) and of one side (0.2 %): the
  // smallest bar of 12 … 22 mm that reaches them, else the arrangement stays.
  auto raise = [&](float a_req, int bars, const char* tag, const char* why) {
    const float a1 = a_req / real(bars);
    report << " 要求" << tag << ",AS1=" << widened(20, 1, a_req) << widened(20, 1, a1) << " mm^2" << endl;
    const int d1 = trial_diameter(a1);
    if (d1 == 0) return;
    const float d1d1 = real(d1) * real(d1);
    r.as = 0.25f * 3.141593f * real(s.n) * d1d1;
    r.rho = r.as / c.area;
    r.rho1 = 0.7853981f * real(fewer) * d1d1 / c.area;
    r.d = d1;
    report << why << endl;
    report << " bars" << I(2, s.n) << "D" << I(2, r.d) << " As=" << widened(7, 1, r.as)
           << " ρ=" << widened(4, 2, 100.0f * r.rho) << "(%) ρs=" << widened(4, 2, 100.0f * r.rho1) << "%" << endl;
  };
  if (100.0f * r.rho < c.rho_min) {
    least_ratio_line(c.rho_min, c.ratio_given);
    raise(0.01f * c.rho_min * c.area, s.n, "PJMIN", " 计算结果小于配筋率要求，按全截面最小配筋率配筋，结果为:");
  }
  if (r.rho1 < 0.002f) {
    raise(0.002f * c.area, fewer, "PJSMIN", " 计算结果小于配筋率要求，按截面一侧最小配筋率配筋，结果为:");
  }
  put_213(c, dlg::kResult, Line() << I(2, s.n) << "根" << I(2, r.d) << "mm直径钢筋，As=" << widened(7, 1, r.as) << "mm^2", 2);
  return true;
}

// The bars with the user's corner bars: the middle bars of the sides by ζ, one diameter
// for them. False at a bar above 50 mm.
bool arrangement_with_corners(const Biaxial213& c, const Eccentricity& g, const SimpleBars& s, float as_ex, float as_ey,
                              SimpleArrangement& r) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float dc2 = real(c.dc) * real(c.dc);
  const float asc = 0.7853981f * dc2;
  book << "用户指定的角部纵向钢筋直径是" << I(3, c.dc) << "mm,截面积$A_{sc}=" << widened(7, 1, asc) << R"(mm^2$\\[9pt])"
       << endl;
  const float d = 1.0f - 4.0f * g.zx * g.zy;
  const float asw_x = (as_ex - 2.0f * g.zx * as_ey - 2.0f * (1.0f - 2.0f * g.zx) * asc) / d;
  book << R"($A_{swx}=\frac{A_{sex}-2\zeta_xA_{sey}-2(1-2\zeta_x)A_{sc}}{1-4\zeta_x\zeta_y}$\\[9pt])" << endl;
  book << R"($=\frac{)" << widened(7, 1, as_ex) << R"(-2\times)" << widened(6, 3, g.zx) << R"(\times)"
       << widened(7, 1, as_ey) << R"(-2\times(1-2\times)" << widened(6, 3, g.zx) << R"()\times)" << widened(7, 1, asc)
       << R"(}{1-4\times)" << widened(7, 3, g.zx) << R"(\times)" << widened(7, 3, g.zy) << "}=" << widened(7, 1, asw_x)
       << R"(mm^2$\\[9pt])" << endl;
  const float asw_y = (as_ey - 2.0f * g.zy * as_ex - 2.0f * (1.0f - 2.0f * g.zy) * asc) / d;
  book << R"($A_{swy}=\frac{A_{sey}-2\zeta_yA_{sex}-2(1-2\zeta_y)A_{sc}}{1-4\zeta_x\zeta_y}$\\[9pt])" << endl;
  book << R"($=\frac{)" << widened(7, 1, as_ey) << R"(-2\times)" << widened(6, 3, g.zy) << R"(\times)"
       << widened(7, 1, as_ex) << R"(-2\times(1-2\times)" << widened(6, 3, g.zy) << R"()\times)" << widened(7, 1, asc)
       << R"(}{1-4\times)" << widened(7, 3, g.zx) << R"(\times)" << widened(7, 3, g.zy) << "}=" << widened(7, 1, asw_y)
       << R"(mm^2$\\[9pt])" << endl;
  // The middle bars of a side of width b (x bars) and of a side of height h (y bars).
  // Mended: a side below 350 mm gave no middle bar and As1 divided by zero; one is
  // taken. Mended: the middle area of a side of width b was divided among the middle
  // bars of a side of height h and the other way round, so that the side with fewer
  // middle bars got too small a bar; each side's area now goes to its own bars.
  const int m_b = std::max((c.b - 150) / 200, 1);
  const int m_h = std::max((c.h - 150) / 200, 1);
  const float as1 = std::max(asw_x / real(m_b), asw_y / real(m_h));
  book << "单根纵筋截面积较大值$A_{s1}=" << widened(7, 1, as1) << R"(mm^2$\\[9pt])" << endl;
  r.d = std::max(IFINDSD(as1), 12);
  if (r.d > 50) return false;
  book << "矩形边中部纵筋直径d=" << I(2, r.d) << R"(mm\\[9pt])" << endl;
  const int n_mid = s.n - 4;
  // Mended (GB 50010 Table 8.5.1, 一侧纵向钢筋 0.2 %): the one-side ratio and its least step
  // counted m_b middle bars on a face of width b, the count that sizes them, where the
  // arrangement lays NH − 2 there (b 451: one counted, two laid, "一侧配筋率=0.17%" for the
  // 0.25 % of 2φ20 + 2φ25, and a requirement of 1309.7 mm² that the report left unmet).
  // Both now take the face of the arrangement that holds fewer bars, as the check of
  // 6.2.21 and the field of the bars do.
  const int fewer_middle = std::min(s.nh, s.nv) - 2;
  auto totals = [&]() {
    const float dd = real(r.d) * real(r.d);
    r.as = 0.7853981f * (real(n_mid) * dd + 4.0f * dc2);
    r.rho = r.as / c.area;
    r.rho1 = fewer_face_area({s.nh, s.nv, c.dc, r.d}) / c.area;
  };
  auto arrangement_lines = [&]() {
    book << "4根" << I(2, c.dc) << "+" << I(2, n_mid) << "根" << I(2, r.d) << "mm直径钢筋，$A_s=" << widened(7, 1, r.as)
         << R"(mm^2$\\[9pt])" << endl;
    report << " 4根" << I(2, c.dc) << "+" << I(2, n_mid) << "根" << I(2, r.d)
           << "mm直径钢筋，As=" << widened(7, 1, r.as) << "mm^2" << endl;
    book << "配筋率=" << widened(5, 2, 100.0f * r.rho) << R"(\%,\ 一侧配筋率=)" << widened(5, 2, 100.0f * r.rho1)
         << R"(\%)" << endl;
    report << " 配筋率=" << widened(5, 2, 100.0f * r.rho) << "%, 一侧配筋率=" << widened(5, 2, 100.0f * r.rho1) << "%"
           << endl;
  };
  totals();
  arrangement_lines();
  // The book's line of the ratios above is left open; a line that follows it ends it once.
  bool ended = false;
  auto end_line = [&]() {
    if (!ended) book << R"(\\[9pt])" << endl;
    ended = true;
  };
  // Mended (GB 50010 8.5.1): the minimum ratios of the whole section and of one side
  // were not applied beside corner bars. The middle bars take what the corner bars
  // leave, by the smallest bar of 12 … 22 mm; without middle bars, or with none that
  // reaches, the arrangement stays.
  auto raise = [&](float a_req, float corners, int bars, const char* tag, const char* why) {
    if (bars <= 0) return;
    const float a1 = (a_req - corners * asc) / real(bars);
    report << " 要求" << tag << ",AS1=" << widened(20, 1, a_req) << widened(20, 1, a1) << " mm^2" << endl;
    const int d1 = trial_diameter(a1);
    if (d1 == 0 || d1 <= r.d) return;
    r.d = d1;
    totals();
    report << why << endl;
    end_line();
    book << why + 1 << R"(\\[9pt])" << endl;
    arrangement_lines();
    ended = false;
  };
  if (100.0f * r.rho < c.rho_min) {
    if (c.ratio_given < c.rho_min) end_line();
    least_ratio_line(c.rho_min, c.ratio_given);
    raise(0.01f * c.rho_min * c.area, 4.0f, n_mid, "PJMIN", " 计算结果小于配筋率要求，按全截面最小配筋率配筋，结果为:");
  }
  if (r.rho1 < 0.002f) {
    raise(0.002f * c.area, 2.0f, fewer_middle, "PJSMIN", " 计算结果小于配筋率要求，按截面一侧最小配筋率配筋，结果为:");
  }
  put_213(c, dlg::kResult,
          Line() << "4根" << I(2, c.dc) << "+" << I(2, n_mid) << "根" << I(2, r.d) << "mm直径钢筋，As="
                 << widened(7, 1, r.as) << "mm^2",
          2);
  return true;
}

// GB 50010 Table 8.5.1: whether an arrangement reaches the least ratios: that of the whole
// section (the user's, at least the table's) and 0.2 % of b h on each face (一侧纵向钢筋),
// the face with fewer bars deciding.
bool meets_least_ratios(const Biaxial213& c, const RectangleBars& bars) {
  return !(100.0f * total_area(bars) < c.rho_min * c.area) && !(fewer_face_area(bars) < 0.002f * c.area);
}

// The bars on the section, a from the faces.
PlacedBars placed_213(const Biaxial213& c, const RectangleBars& bars) { return {bars, c.b, c.h, c.a}; }

// Whether a face of `bars` (of width b, or of height h) takes one bar more: GB 50010 9.3.1
// keeps the bars of a column 50 mm apart in the clear as placed, between the corner bars
// at a from the faces (a corner bar of dc and its neighbour half of each).
bool face_takes_one_more(const Biaxial213& c, RectangleBars bars, bool width_face) {
  (width_face ? bars.nh : bars.nv) += 1;
  return face_keeps_spacing(placed_213(c, bars), width_face);
}

// Whether the bars fit a (GB 50010 8.2.1-1, the middle bars; the user's corner bars are
// named at the result) and keep 50 mm in the clear on every face as placed (9.3.1-1).
bool method_bars_fit(const Biaxial213& c, const RectangleBars& bars) {
  return cover_fits(c.a, bars.d) && spacing_holds(placed_213(c, bars));
}

// The arrangements of the section that 6.2.21 checks: NH bars on each side of width b and
// NV on each side of height h (the first standard arrangement of every section that the
// column bar-layout table holds), all of one listed diameter or, beside the user's corner
// bars, the middle bars of it; four corner bars alone are one arrangement. The table's
// second arrangement is not among them: the table does not say how its bars lie on the
// faces.
//
// Mended (GB 50010 8.2.1-1): the bars were taken whatever their cover a − d/2 (ten bars
// of 32 mm at a 40: 24 mm); the ladder holds first the diameters that fit a, then more
// bars of each of them, the fewest first (below), and the thicker ones last (where they
// give more steel than all of those), which a design takes only where none before them
// carries N (and says so).
// Mended (GB 50010 9.3.1-1): a diameter fitted by its cover alone, and only the bars added
// to a face were held to 50 mm in the clear (a 70, 300 x 600: ten bars of 32 mm, three on
// a face of 300, 48 mm apart); a diameter fits where the section's arrangement of it keeps
// 50 mm on every face as well, and the thicker ones last are those that do not.
struct SimpleLadder {
  std::vector<RectangleBars> bars;
  std::size_t diameters = 0;  // the entries of the diameters that fit a, the first ones
  std::size_t fitting = 0;    // those and the entries of more bars of them
  int largest = 0;            // the largest bar that fits a; 0 where none does
};

// The faces of `more` (bars of d mm) that take one bar more: those short of the least
// ratios (Table 8.5.1: 0.2 % of b h on a face, every face where the whole section is
// short), or, where the ratios are met, each face that takes one at the clear spacing of
// 9.3.1. False where a face that should take one does not, or none does.
bool one_more_on_the_faces(const Biaxial213& c, RectangleBars& more) {
  const float least_face = 0.002f * c.area;
  const bool x_takes = face_takes_one_more(c, more, true);
  const bool y_takes = face_takes_one_more(c, more, false);
  bool x = x_takes, y = y_takes;
  if (!meets_least_ratios(c, more)) {
    const bool faces_short = fewer_face_area(more) < least_face;
    x = !faces_short || face_area_x(more) < least_face;
    y = !faces_short || face_area_y(more) < least_face;
    if ((x && !x_takes) || (y && !y_takes)) return false;
  }
  if (!x && !y) return false;
  if (x) ++more.nh;
  if (y) ++more.nv;
  return true;
}

SimpleLadder arrangements(const Biaxial213& c) {
  const SimpleBars s = section_bars(c.b, c.h);
  SimpleLadder l;
  if (c.dc > 0 && 2 * (s.nh + s.nv) - 8 <= 0) {
    l.bars.push_back({s.nh, s.nv, c.dc, kSimpleDiameters[0]});
    l.diameters = l.fitting = 1;
    return l;
  }
  for (int d : kSimpleDiameters) {
    if (method_bars_fit(c, {s.nh, s.nv, c.dc, d})) {
      l.bars.push_back({s.nh, s.nv, c.dc, d});
      l.largest = d;
    }
  }
  l.diameters = l.bars.size();
  // More bars of each bar that fits, one on each face that takes it at a time, the fewest
  // bars first (of a count the lightest first), heavier than the largest bar's arrangement
  // and within 5 % of b h (9.3.1).
  if (l.largest > 0) {
    const float standard = total_area(l.bars.back());
    std::vector<RectangleBars> more;
    for (std::size_t i = 0; i < l.diameters; ++i) {
      RectangleBars m = l.bars[i];
      while (one_more_on_the_faces(c, m) && !(total_area(m) > kMostRatio * c.area)) {
        if (total_area(m) > standard) more.push_back(m);
      }
    }
    std::stable_sort(more.begin(), more.end(), [](const RectangleBars& x, const RectangleBars& y) {
      if (bar_count(x) != bar_count(y)) return bar_count(x) < bar_count(y);
      return total_area(x) < total_area(y);
    });
    l.bars.insert(l.bars.end(), more.begin(), more.end());
  }
  l.fitting = l.bars.size();
  // The thicker bars where they give more steel than every arrangement that fits.
  float heaviest = 0.0f;
  for (const RectangleBars& r : l.bars) heaviest = std::max(heaviest, total_area(r));
  for (int d : kSimpleDiameters) {
    const RectangleBars thicker{s.nh, s.nv, c.dc, d};
    if (!method_bars_fit(c, thicker) && total_area(thicker) > heaviest) l.bars.push_back(thicker);
  }
  // Mended (GB 50010 Table 8.5.1, 一侧纵向钢筋 0.2 % of b h): a section much longer than
  // it is deep held its faces to the bars of the layout (four on a face of 600 mm of a
  // section 9944 wide: 0.13 % with bars of 50 mm), and the walk gave them. Beyond the
  // largest bar, the faces short of 0.2 % take one bar of 50 mm more each at a time, or
  // every face where the whole section is short, while the bars keep their clear spacing
  // of 50 mm (9.3.1); a face that takes no more ends the ladder.
  if (l.bars.size() > l.fitting) {
    RectangleBars more = l.bars.back();
    while (!meets_least_ratios(c, more) && one_more_on_the_faces(c, more)) l.bars.push_back(more);
  }
  return l;
}

RectangleSection section_of(const Biaxial213& c) { return rectangle_section(c.b, c.h, c.a, c.grade, c.steel, c.fy); }

// The load of the check by 6.2.21: γRE N and the design moments (N·mm), and the column as
// an axial member.
// Mended (GB 50010 6.2.15, 6.2.17): the bars were never checked as those of an axial
// member, which a column bent about both axes is in every plane; at small moments a
// slender column got a short column's bars (400 x 400, C30, bars of 400, lc 12 m, N 2059.2,
// moments 1.65: eight bars of 16 mm, which carry 0.9 × 0.52 × (14.3 × 160000 + 360 × 1608.5)
// = 1341.8 kN). The check by 6.2.21 asks it too, φ by lc over the smaller side.
RectangleDemand demand_of(const Biaxial213& c, float mx, float my) {
  return {c.nn, mx, my, rectangle_axial_check(1000.0f * c.lc, c.b, c.h, c.fy)};
}

// The bars that the design worked again at the cover a takes, its lines written nowhere
// and no result put; none (nh 0) where it gives none there.
RectangleBars bars_at_cover(const Biaxial213& c, int a);

// The thicker of the bars that do not fit the cover a (GB 50010 8.2.1-1): the user's corner
// bars and the others; 0 where all fit.
int thickest_misfit(const Biaxial213& c, const RectangleBars& bars, int a) {
  const bool middle = c.dc == 0 || 2 * (bars.nh + bars.nv) - 8 > 0;
  int worst = 0;
  if (c.dc > 0 && !cover_fits(a, c.dc)) worst = c.dc;
  if (middle && !cover_fits(a, bars.d)) worst = std::max(worst, bars.d);
  return worst;
}

// The a that mends the cover of bars of d mm: the design worked again at the a they need,
// then at the a that the bars it takes there need, until they fit (at most eight times); 0
// where at some a the dialog refuses it (2a not below b and h) or the design gives no bars.
int a_that_mends(const Biaxial213& c, int d) {
  int a = cover_needs(d);
  for (int step = 0; step < 8; ++step) {
    if (2 * a >= std::min(c.b, c.h)) return 0;
    const RectangleBars again = bars_at_cover(c, a);
    if (again.nh == 0) return 0;
    const int worst = thickest_misfit(c, again, a);
    if (worst == 0) return a;
    a = cover_needs(worst);
  }
  return 0;
}

// Bars of d mm that do not fit the cover a: the lines and words of the a at which the
// design worked again takes bars that fit it, or of the section where it carries N with
// none there (a design worked again names the a they need, as its lines go nowhere).
// Mended (GB 50010 8.2.1-1): the a named was that of the bars kept at the a typed, at
// which the design worked again may carry N with none (b 250, h 360, a 24, lc 4.0, C30,
// bars of 400, N 400, Mx2 120, My2 50: "6根28mm…需a≥42mm", at a 42 "柱截面太小，正截面承载力
// 不足"); it is the a at which it does, or the section.
std::string simplified_cover_not_met(const Biaxial213& c, int d) {
  if (c.trial) return cover_not_met(c.a, d);
  return cover_not_met_mended(c.a, d, a_that_mends(c, d));
}

// The bars taken against the cover of GB 50010 8.2.1-1 and the clear spacing of 9.3.1-1:
// where the user's corner bars or the others do not fit a, the lines of both files naming
// the a that the thicker of them needs (and, where the others are thicker than the largest
// that fits, the line that those did not carry N); where the bars keep less than 50 mm in
// the clear, the lines naming the spacing (and, where they fit a, the line that the bars
// that keep it did not carry N); the words, empty where the bars meet both. The a named
// is that at which the design worked again takes bars that fit (simplified_cover_not_met).
std::string cover_words(const Biaxial213& c, const RectangleBars& bars, int largest) {
  const bool middle = c.dc == 0 || 2 * (bars.nh + bars.nv) - 8 > 0;
  if (middle && !cover_fits(c.a, bars.d)) {
    if (largest > 0) thicker_bars_line(largest);
  } else if (!spacing_holds(placed_213(c, bars))) {
    closer_bars_line(largest);
  }
  const int worst = thickest_misfit(c, bars, c.a);
  return joined(worst > 0 ? simplified_cover_not_met(c, worst) : std::string(), spacing_not_met(placed_213(c, bars)));
}

// Mended: bars that miss the cover of 8.2.1-1 or the clear spacing of 9.3.1-1 were said so
// in the brief report, the book and field 1028, while field 1025 named them as met (b 300,
// h 500, a 75, C50, bars of 400, N 2000, Mx 400: "10根28mm直径钢筋，As=6157.5mm^2" with 47.0
// mm in the clear). Field 1025 names the bars with the rules they miss, as the other column
// designs do; field 1028 keeps the words (a blank where they meet both).
void rules_missed_fields(const Biaxial213& c, const RectangleBars& bars, const std::string& words) {
  put_213(c, dlg101::kResult3, words.empty() ? std::string(" ") : words, 0);
  if (!words.empty()) put_213(c, dlg::kResult, bars_name(bars) + "直径钢筋," + words, 0);
}

// The arrangement taken by 6.2.21: its lines, fields 1025, 1026 and 1028. Closes the files.
void result_by_6221(const Biaxial213& c, const RectangleBars& bars, int largest) {
  const float area = c.area;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as = total_area(bars);
  const float rho = as / area;
  const float rho1 = fewer_face_area(bars) / area;
  const std::string name = bars_name(bars);
  // The clauses of the walk: 6.2.21, and 6.2.15 where the concrete alone falls short of N.
  const std::string clauses = walk_clauses(section_of(c), demand_of(c, 0.0f, 0.0f));
  book << "按" << clauses << "取" << name << "直径钢筋，$A_s=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  book << "配筋率=" << widened(5, 2, 100.0f * rho) << R"(\%,\ 一侧配筋率=)" << widened(5, 2, 100.0f * rho1) << R"(\%\\[9pt])"
       << endl;
  report << " 按" << clauses << "取" << name << "直径钢筋，As=" << widened(7, 1, as) << "mm^2" << endl;
  report << " 配筋率=" << widened(5, 2, 100.0f * rho) << "%, 一侧配筋率=" << widened(5, 2, 100.0f * rho1) << "%" << endl;
  put_213(c, dlg::kResult, Line() << name << "直径钢筋，As=" << widened(7, 1, as) << "mm^2", 2);
  put_213(c, dlg::kResult2,
          Line() << "配筋率=" << widened(5, 2, 100.0f * rho) << "%, 一侧配筋率=" << widened(5, 2, 100.0f * rho1) << "%", 2);
  rules_missed_fields(c, bars, cover_words(c, bars, largest));
  placed_bars_picture(c.b, c.h, c.a, bars.nh, bars.nv);
  finish_213(c);
}

// The line of bars that fall short of the least ratios (the whole section's, per cent,
// and 0.2 % of b h on a face; Table 8.5.1), before a heavier arrangement is sought.
void least_ratios_short(const Biaxial213& c) {
  brief_report() << " 计算结果小于最小配筋率要求(全截面" << widened(5, 2, c.rho_min) << "%, 一侧0.20%)" << endl;
  calc_book() << "计算结果小于最小配筋率要求(全截面" << widened(5, 2, c.rho_min) << R"(\%,\ 一侧0.20\%)\\[9pt])" << endl;
}

// The end of a section whose faces cannot take the bars of the least ratios (Table
// 8.5.1) at the clear spacing of 9.3.1. Closes the files.
void beyond_least_ratios(const Biaxial213& c) {
  brief_report() << " 截面各边纵筋按净距不小于50mm(GB50010-2010第9.3.1条)布置，达不到最小配筋率要求(全截面"
                 << widened(5, 2, c.rho_min) << "%, 一侧0.20%)，请修改截面" << endl;
  calc_book() << "截面各边纵筋按净距不小于50mm(GB50010-2010第9.3.1条)布置，达不到最小配筋率要求(全截面"
              << widened(5, 2, c.rho_min) << R"(\%,\ 一侧0.20\%)，请修改截面\\[9pt])" << endl;
  put_213(c, dlg::kResult, "错误信息 ! 截面达不到最小配筋率要求 !", 2);
  put_213(c, dlg::kResult2, " ", 0);
  put_213(c, dlg101::kResult3, " ", 0);
  finish_213(c);
}

// What the walk says when nothing within 5 % carries N.
constexpr const char* kFivePercentExhausted = "配筋率达5%仍不满足";

// Where the simplified method gives no bars, the arrangements of the section checked by
// GB 50010 6.2.21 from the lightest that meets the minimum ratios (the user's of the whole
// section, 0.2 % of b h on the side with fewer bars) up: the first that carries N is the
// result; when none within 5 % does, the error end. Closes the files. The bars taken as
// placed (none, nh 0, at the error end).
RectangleBars bars_by_6221(const Biaxial213& c, float mx, float my) {
  // Mended (GB 50010 6.2.21, 9.3.1): where the iteration of an axis ran out of passes,
  // a bar above 50 mm was asked or the bars passed 5 %, the section was refused as too
  // small although the code's formula 1/Nu = 1/Nux + 1/Nuy − 1/Nu0 carries N with bars
  // well within 5 %; the section's arrangement is now checked in each listed diameter,
  // and the section is too small only where none within 5 % carries N.
  const SimpleLadder l = arrangements(c);
  const std::vector<RectangleBars>& ladder = l.bars;
  std::size_t start = 0;
  while (start < ladder.size() && !meets_least_ratios(c, ladder[start])) ++start;
  if (start == ladder.size()) {
    beyond_least_ratios(c);
    return {};
  }
  const int taken = walk_rectangle_bars(section_of(c), demand_of(c, mx, my), {ladder, start, false, kFivePercentExhausted});
  if (taken < 0) {
    error_end(c);
    return {};
  }
  result_by_6221(c, ladder[static_cast<std::size_t>(taken)], l.largest);
  return ladder[static_cast<std::size_t>(taken)];
}

// The bars of the simplified method (d, of the middle bars beside corner bars) checked by
// GB 50010 6.2.21 and, while they fall short of N, the next listed diameter. True when
// the method's bars stand; otherwise the result or the error end has been written, the
// files are closed and `taken` holds the bars the walk took (none, nh 0, at an end).
bool method_bars_by_6221(const Biaxial213& c, int d, float mx, float my, RectangleBars& taken_bars) {
  // Mended (GB 50010 6.2.21): nothing checked the bars of the simplified method, whose
  // ψ0 share and ζ, γ coupling can leave them short of N (a 45, 350 x 400, C50, 500 grade,
  // lc 3.99 m, N 559.1, Mx2 239.8, My 151.8 at both ends gave eight bars of 28 mm, whose
  // Nu is 526.0 kN: 0.941 of N; eight of 32 mm carry it).
  const SimpleLadder l = arrangements(c);
  const std::vector<RectangleBars>& ladder = l.bars;
  // The method's bars among the diameters that fit a; where they do not fit it, the walk
  // begins at more bars of the largest that does (no line of the least ratios then: the
  // bars are not the method's).
  const SimpleBars s = section_bars(c.b, c.h);
  const bool corners_alone = c.dc > 0 && 2 * (s.nh + s.nv) - 8 <= 0;
  bool own = true;
  std::size_t start = 0;
  const RectangleBars method{s.nh, s.nv, c.dc, d};
  if (corners_alone) {
    start = 0;
  } else if (method_bars_fit(c, method)) {
    while (start + 1 < l.diameters && ladder[start].d < d) ++start;
  } else if (l.largest == 0) {
    while (start + 1 < ladder.size() && ladder[start].d < d) ++start;
  } else {
    if (!cover_fits(c.a, d)) {
      fitting_bars_line(c.a, d, l.largest);
    } else {
      spaced_bars_line(placed_213(c, method));
    }
    start = l.diameters;
    own = false;
  }
  // Mended (GB 50010 Table 8.5.1): the method's least-ratio steps try bars up to 22 mm
  // only and keep its bars where none reaches, short of the least ratios its report
  // names (2000 x 2000 with corner bars of 14: 0.12 % for 0.55 %, a face 0.03 % for 0.2
  // %; a target of 1.30 % given 0.80 %). The walk then begins at the lightest
  // arrangement from them up that reaches both.
  if (start >= ladder.size()) {
    error_end(c);
    return false;
  }
  const bool given = own && meets_least_ratios(c, ladder[start]);
  if (!given) {
    if (own) least_ratios_short(c);
    while (start < ladder.size() && !meets_least_ratios(c, ladder[start])) ++start;
    if (start == ladder.size()) {
      beyond_least_ratios(c);
      return false;
    }
  }
  const int taken = walk_rectangle_bars(section_of(c), demand_of(c, mx, my), {ladder, start, given, kFivePercentExhausted});
  if (given && taken == static_cast<int>(start)) return true;
  if (taken < 0) {
    error_end(c);
  } else {
    result_by_6221(c, ladder[static_cast<std::size_t>(taken)], l.largest);
    taken_bars = ladder[static_cast<std::size_t>(taken)];
  }
  return false;
}

}  // namespace

bool simplified_biaxial_start(const BgpVars& v, Biaxial213& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  c.typed = &v;
  c.a = v.a;
  c.b = v.b;
  c.h = v.h;
  c.h0 = v.h - v.a;
  c.b0 = v.b - v.a;
  c.grade = v.CC;
  c.steel = v.JS;
  c.dc = v.JD;
  c.area = real(v.b) * real(v.h);
  c.fc = GETFC(real(v.CC));
  c.fy = bar_fy(v.JS);
  c.block = column_stress_block(v.CC);
  c.xib = CKMAX(real(v.CC), v.JS);
  c.rho_min = v.PJLMIN;
  c.ratio_given = v.PJLMIN;
  c.n = v.N;
  c.nn = 1000.0f * v.N;
  c.lc = v.lc;
  c.mx1 = v.M1;
  c.mx2 = v.M2;
  c.my1 = v.My1;
  c.my2 = v.My2;
  if (v.JS == 335 || v.JS == 400 || v.JS == 500 || v.JS == 600) {
    report << " Bc,Hc=" << widened(7, 0, real(c.b)) << widened(7, 0, real(c.h))
           << " mm,Fy=" << I(3, static_cast<int>(c.fy)) << " N/mm^2" << endl;
  }
  TEXHEADR(213, "zoq0213.pdf", "简捷法矩形柱承载力计算");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 212.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, c.b) << R"(mm,\ h=)" << I(5, c.h) << R"(mm,\ a_s=)" << I(3, c.a) << R"(mm,\ h_0=)" << I(4, c.h0)
       << R"(mm,\ b_0=)" << I(5, c.b0) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, c.grade) << R"(,\ 钢筋)" << I(3, c.steel) << R"(MPa,\ $l_c=)" << widened(7, 2, c.lc)
       << R"(m,\ N=)" << widened(12, 2, c.n) << R"(kN$\\[9pt])" << endl;
  if (c.dc == 0) {
    book << R"(用户没指定的角部纵向钢筋直径\\[9pt])" << endl;
  } else {
    book << "用户指定的角部纵向钢筋直径是" << I(3, c.dc) << R"(mm\\[9pt])" << endl;
  }
  auto moments = [&]() {
    book << "$M_{x2}=" << widened(11, 2, c.mx2) << R"(,\ M_{x1}=)" << widened(11, 2, c.mx1) << R"(,\ M_{y2}=)"
         << widened(11, 2, c.my2) << R"(,\ M_{y1}=)" << widened(11, 2, c.my1) << R"(kN\bullet m$\\[9pt])" << endl;
  };
  moments();
  const float n_ratio = c.nn / (c.fc * c.area);
  if (v.KDZ == 1) {
    report << " 抗震设计, n=N/(Fc×A)=" << widened(12, 2, c.n) << "/(" << widened(5, 1, c.fc) << "×" << I(4, c.b) << "×"
           << I(4, c.h) << ")=" << widened(6, 3, n_ratio) << endl;
    book << R"(抗震设计,\ $n=N/(f_cA)=)" << widened(12, 2, c.n) << "/(" << widened(5, 1, c.fc) << R"(\times)"
         << I(4, c.b) << R"(\times)" << I(4, c.h) << ")=" << widened(6, 3, n_ratio) << R"($\\[9pt])" << endl;
  } else {
    book << R"(非抗震设计\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  // The axial ratio does not depend on a: a design worked again at another a is past it.
  if (v.KDZ == 1 && !c.trial && stopped_at_axial_ratio_ceiling(n_ratio, {dlg::kResult2, dlg101::kResult3})) {
    finish_files();
    return false;
  }
  report << " C" << I(2, c.grade) << " 两方向上下支撑点间距离=" << widened(9, 0, 1000.0f * c.lc) << " mm" << endl;
  if (c.nn >= 0.0f) c.rho_min = least_ratio(v.PJLMIN, v.JS, v.CC);
  if (v.KDZ == 1) {
    const float gamma = seismic_factor(n_ratio);
    scaled_moments_heading();
    c.mx1 *= gamma;
    c.mx2 *= gamma;
    c.my1 *= gamma;
    c.my2 *= gamma;
    report << " Mx2=" << widened(11, 2, c.mx2) << ", Mx1=" << widened(11, 2, c.mx1) << ", My2=" << widened(11, 2, c.my2)
           << ", My1=" << widened(11, 2, c.my1) << "kN·m" << endl;
    moments();
    // Mended: γRE took the moments alone, so that the section was designed for N with
    // eccentricities γRE times too small; GB 50010 11.1.6 divides the resistance by γRE,
    // N and M together, as the uniaxial columns take γRE N e. The design scales N after
    // the second-order step, which works with the column's own forces.
    c.gamma = gamma;
    scaled_force_line(gamma, c.n);
    static_problem_follows();
  }
  const float ix = std::sqrt(real(c.h) * real(c.h) / 12.0f);
  const float iy = std::sqrt(real(c.b) * real(c.b) / 12.0f);
  c.lambda_x = 1000.0f * c.lc / ix;
  c.lambda_y = 1000.0f * c.lc / iy;
  report << " ix,iy=" << widened(9, 2, ix) << widened(9, 2, iy) << " mm, lc/ix,lc/iy=" << widened(7, 1, c.lambda_x)
         << widened(7, 1, c.lambda_y) << endl;
  const float nu = c.nn / (c.fc * c.area);
  if (nu > 1.1f) {
    book << "轴压比=" << widened(7, 3, nu) << R"(,\ 过大! 软件不能配筋,请修改截面。\\[9pt])" << endl;
    report << " 轴压比=" << widened(7, 3, nu) << " 过大! 软件不能配筋,请修改截面。" << endl;
    error_end(c);
    return false;
  }
  return true;
}

RectangleBars simplified_biaxial_design(const Biaxial213& given, float mx, float my) {
  Unit& report = brief_report();
  // The design force γRE N of a seismic design (N alone went through the second-order
  // step).
  Biaxial213 c = given;
  c.n *= c.gamma;
  c.nn *= c.gamma;
  report << " AN=" << widened(15, 0, c.nn) << " Mx2,My2=" << widened(15, 0, mx) << widened(15, 0, my) << "N·mm" << endl;
  report << " 考虑P-δ效应后Mx,My=" << widened(10, 3, mx / 1.0e6f) << widened(10, 3, my / 1.0e6f) << "kN·m" << endl;
  const Eccentricity g = eccentricities(c, mx, my);
  const Axis ax{"x", c.b, c.h, c.h0, g.eix, g.ex, g.nex};
  const Axis ay{"y", c.h, c.b, c.b0, g.eiy, g.ey, g.ney};
  float as_ex = 0.0f;
  float as_ey = 0.0f;
  // Mended: with Mx2 = 0 the x axis iterated with an unbounded Nex; it now takes the
  // minimum area without iteration, as the y axis does.
  if (g.eix < 0.01f) {
    as_ex = no_moment(c, ax);
  } else if (!iterate(c, ax, as_ex)) {
    return bars_by_6221(c, mx, my);
  }
  if (g.eiy < 0.01f) {
    as_ey = no_moment(c, ay);
  } else if (!iterate(c, ay, as_ey)) {
    return bars_by_6221(c, mx, my);
  }
  const SimpleBars s = section_bars(c.b, c.h);
  SimpleArrangement r;
  const bool done = c.dc == 0 ? arrangement_by_gamma(c, g, s, as_ex, as_ey, mx, my, r)
                              : arrangement_with_corners(c, g, s, as_ex, as_ey, r);
  if (!done) {
    return bars_by_6221(c, mx, my);
  }
  if (r.rho > kMostRatio) {
    // Mended: bars up to 50 mm were given whatever their ratio (up to 17 % of the
    // section); GB 50010 9.3.1 allows at most 5 %.
    // Mended: the line said the clause not met (不符合GB50010-2010第9.3.1条！) of the
    // method's estimate, which the walk by 6.2.21 then replaces (4φ20 + 6φ50 on 400 x 600,
    // 5.43 %, before the walk took 4φ20 + 14φ25, 3.39 %); it is worded as the step it is,
    // with the digits that show the ratio above 5 %.
    const int places = decimals_below(5.0, 100.0f * r.rho, 2);
    const Field rho = widened(places + 3, places, 100.0f * r.rho);
    report << " 简捷法所得配筋的全截面配筋率ρ=" << rho << "%>5%(GB50010-2010第9.3.1条)，改按第6.2.21条选配" << endl;
    calc_book() << R"(简捷法所得配筋的全截面配筋率$\rho=)" << rho
                << R"(\%>5\%$(GB50010-2010第9.3.1条)，改按第6.2.21条选配\\[9pt])" << endl;
    return bars_by_6221(c, mx, my);
  }
  RectangleBars taken;
  if (!method_bars_by_6221(c, r.d, mx, my, taken)) return taken;
  put_213(c, dlg::kResult2,
          Line() << "配筋率=" << widened(5, 2, 100.0f * r.rho) << "%, 一侧配筋率=" << widened(5, 2, 100.0f * r.rho1) << "%",
          2);
  const RectangleBars method{s.nh, s.nv, c.dc, r.d};
  rules_missed_fields(c, method, cover_words(c, method, 0));
  placed_bars_picture(c.b, c.h, c.a, method.nh, method.nv);
  finish_213(c);
  return method;
}

namespace {

// RECPJ213 after its start: the second-order moments of both axes and the design.
RectangleBars design_after_start(const BgpVars& v, const Biaxial213& c) {
  const BiaxialSlender slender{c.a, c.area, real(c.b), real(c.h), c.lambda_x, c.lambda_y, c.fc, 1000.0f * c.lc};
  BiaxialEndMoments m{c.mx1, c.mx2, c.my1, c.my2};
  if (v.KDZ == 1) {
    // Mended (GB 50010 6.2.4, 11.1.6): the second-order step took γRE M2 over the whole
    // N, so that e0 = γRE M2 / N and with it ηns were those of no real load: the design
    // moments came out up to 17 % above the code's. Cm ηns are now those of the forces as
    // they act, and the design moments are then multiplied by γRE, as 212 and 220 do.
    m = seismic_design_moments(slender, c.n, c.gamma, {v.M1, v.M2, v.My1, v.My2});
  } else {
    YEQPDELTA(slender, c.n, m.mx1, m.mx2, m.my1, m.my2);
  }
  return simplified_biaxial_design(c, m.mx2, m.my2);
}

RectangleBars bars_at_cover(const Biaxial213& c, int a) {
  BgpVars v = *c.typed;
  v.a = a;
  const LinesKept kept;
  Biaxial213 again;
  again.trial = true;
  if (!simplified_biaxial_start(v, again)) return {};
  return design_after_start(v, again);
}

}  // namespace

RectangleBars RECPJ213(const BgpVars& v) {
  Biaxial213 c;
  if (!simplified_biaxial_start(v, c)) return {};
  return design_after_start(v, c);
}

void simplified_biaxial_preview(int type, int nbar, int a, int b, int h) {
  // A section that cannot hold its bars a from the faces while the sizes are typed, or
  // none, is drawn as BPUTFIG1 draws it.
  if (nbar == 0 || b <= 0 || h <= 0 || a <= 0 || a >= std::min(b, h) / 2) {
    BPUTFIG1(type, nbar, b, h, 212);
    return;
  }
  placed_bars_preview(type, b, h, a, KFDNDL(b), KFDNDL(h), 212);
}

// ------------------------------------------------------------------ registry row

void register_simplified_biaxial(Registry& r) {
  ModuleRow m;
  m.code = 213;
  m.report = "双偏压柱(简捷法).OUT";
  m.pane_open = dlg101::kOpenHeight;
  m.pane_closed = dlg101::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 101;
  item.height = dlg101::kClosedHeight;
  item.title = "ZOQ-213双向偏心受压矩形截面柱（简捷法）计算";
  item.lock = 2;
  for (int id : {1041, 1012, 1030, 1045, 1044, 1047, 1055, 1056, 1058, 1071, 1072, 1079, 1075}) {
    item.edits.push_back({FieldEdit::Blank, id, ""});
  }
  for (int id : {1057, 1059, 1051, 1043, 1046, 1038, 1064, 1065}) item.edits.push_back({FieldEdit::Hide, id, ""});
  item.edits.push_back({FieldEdit::Enable, dlg101::kSeismic, ""});
  item.fill = fill_hook<BgpVars>(213, BGPDLGR);
  m.preview.pane_height = dlg101::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    BgpVars& v = s.fill_vars<BgpVars>();
    WDialogGetInteger(dlg101::kB, v.b);
    WDialogGetInteger(dlg101::kH, v.h);
    int a = 0;
    WDialogGetInteger(dlg101::kA, a);
    simplified_biaxial_preview(2, preview_bars(s.bank, v.b, v.h), a, v.b, v.h);
  };
  Sequence& q = m.seq;
  q.button = dlg101::kCalculate;
  q.order = "R F T O E S L C P";
  q.read = read_hook<BgpVars>(213, BGPDLGR);
  q.figures = {[](Shell& s) {
    const BgpVars& v = s.calc_vars<BgpVars>();
    simplified_biaxial_preview(1, preview_bars(s.bank, v.b, v.h), v.a, v.b, v.h);
  }};
  q.checks = [](Shell& s) {
    const BgpVars& v = s.calc_vars<BgpVars>();
    check_h_not_less_than_b(v.b, v.h);
  };
  q.lines = [](Shell& s) {
    const BgpVars& v = s.calc_vars<BgpVars>();
    brief_report() << " a=" << I(3, v.a) << "; b=" << I(5, v.b) << "; h=" << I(5, v.h) << " mm" << endl;
  };
  q.calc = [](Shell& s) {
    const BgpVars& v = s.calc_vars<BgpVars>();
    const RectangleBars placed = RECPJ213(v);
    // The preview shows the bars the design gave, where it placed them.
    if (placed.nh > 0) {
      IGrSelect(3, 1003);
      placed_bars_preview(1, v.b, v.h, v.a, placed.nh, placed.nv, 212);
    }
  };
  q.report_field = dlg101::kReport;
  r.add(m);
}

}  // namespace zoq
