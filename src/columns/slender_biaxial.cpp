// Module 220: the slender-column design BSLESQRPJ by the curvature of the section, and
// the registry row.
#include "columns/slender_biaxial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/biaxial.h"
#include "columns/biaxial_dialog.h"
#include "columns/biaxial_moments.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
#include "kernel/bars.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/biaxial_design.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
namespace {

// fy of the bars in the curvature and the steel class of the database.
struct SlenderSteel {
  float fy;
  int kss;
};
SlenderSteel slender_steel(int grade) {
  if (grade < 310) return {270.0f, 1};
  if (grade <= 335) return {300.0f, 2};
  if (grade <= 400) return {360.0f, 3};
  // Mended: bars of grade 500 take fy = 435 N/mm² (GB 50010 Table 4.2.3-1); 400 gave
  // the section a smaller curvature and the column a smaller second-order moment.
  return {435.0f, 4};
}

void end_files() {
  put_result(dlg153::kResult3, " ", 0);
  finish_files();
}

// No arrangement can be given: none within 5 % carries N by 6.2.21 and as an axial member.
void failure_block(float nu) {
  ERRI(2502, " ", 1, 1, 4);
  calc_book() << R"(ERROR ! 细长柱截面太小，正截面承载力不足! \\[9pt])" << endl;
  brief_report() << " ERROR ! 细长柱截面太小，正截面承载力不足! " << endl;
  // Mended: the status "计算中。。。" stayed in the first result line.
  put_result(dlg::kResult, "错误信息 ! 细长柱截面太小，正截面承载力不足 !", 0);
  put_result(dlg::kResult2, " ERROR ! 细长柱截面太小，正截面承载力不足! ", 0);
  brief_report() << " Uc=" << widened(6, 3, nu) << endl;
  end_files();
}

// The values of the column that the steps share.
struct Slender {
  const SlenderColumn& c;
  float b = 0, h = 0, area = 0, l0 = 0, fc = 0, fy = 0;
  int key = 0, kss = 0;
  float mx2 = 0, my2 = 0;  // the end moments, kN·m, times γRE in a seismic design
  float gamma = 1.0f;      // γRE of a seismic design, else 1
};

// The section, the concrete and the steel of the curvature.
Slender slender_section(const SlenderColumn& c) {
  Slender k{c};
  k.b = static_cast<float>(c.b);
  k.h = static_cast<float>(c.h);
  k.key = column_key(c.b, c.h);
  k.area = k.b * k.h;
  k.l0 = 1000.0f * c.lc;
  k.fc = GETFC(static_cast<float>(c.grade));
  const SlenderSteel steel = slender_steel(c.steel);
  k.fy = steel.fy;
  k.kss = steel.kss;
  k.mx2 = c.mx2;
  k.my2 = c.my2;
  return k;
}

// The inputs in both files; returns the axial ratio of the seismic design.
float input_lines(const Slender& k) {
  const SlenderColumn& c = k.c;
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float b = k.b, h = k.h, fc = k.fc;
  brief << " 细长柱Lc=" << widened(10, 3, c.lc) << "(m), lo/b,lo/h=" << widened(7, 2, k.l0 / b) << widened(7, 2, k.l0 / h) << endl;
  brief << " BC,HC,AC,FC,FCAC=" << widened(6, 1, b) << widened(6, 1, h) << widened(10, 1, k.area) << widened(6, 2, fc) << widened(12, 0, fc * k.area)
        << " Fy=" << widened(5, 0, k.fy) << endl;

  TEXHEADR(220, "zoq0220.pdf", "细长柱双偏压设计");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, c.b) << R"(mm,\ h=)" << I(5, c.h) << R"(mm,\ a=)" << I(3, 40) << R"(mm,\ l_0=)" << widened(6, 2, c.lc)
       << R"(m$\\[9pt])" << endl;
  book << "混凝土C" << I(2, c.grade) << R"(,\ 纵筋)" << I(3, c.steel) << R"(MPa\\[9pt])" << endl;
  book << "$N=" << widened(12, 2, c.n) << R"(kN,\ M_x=)" << widened(12, 2, c.mx2) << R"(kN\bullet m,\ M_y=)" << widened(12, 2, c.my2)
       << R"(kN\bullet m$\\[9pt])" << endl;
  const float n_seismic = 1000.0f * c.n / (b * h * fc);
  if (c.seismic > 0) {
    brief << " 抗震设计。目标最小配筋率ρ=" << widened(7, 2, c.rho_min) << "%, n=N/(Fc×b×h)=" << widened(12, 2, c.n) << "/("
          << widened(5, 1, fc) << "×" << I(4, c.b) << "×" << I(4, c.h) << ")=" << widened(5, 3, n_seismic) << endl;
    book << R"(抗震设计。目标最小配筋率$\rho=)" << widened(7, 2, c.rho_min) << R"(\%$\\[9pt])" << endl;
    book << "$n=N/(f_cbh)=" << widened(12, 2, c.n) << "/(" << widened(5, 1, fc) << R"(\times)" << I(4, c.b) << R"(\times)"
         << I(4, c.h) << ")=" << widened(5, 3, n_seismic) << R"($\\[9pt])" << endl;
  } else if (c.seismic == 0) {
    brief << " 非抗震设计。目标最小配筋率ρ=" << widened(7, 2, c.rho_min) << "%" << endl;
    book << R"(非抗震设计。目标最小配筋率$\rho=)" << widened(7, 2, c.rho_min) << R"(\% $\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  return n_seismic;
}

// The seismic design: the end moments and N times γRE of the axial ratio.
// Mended (GB 50010 11.1.6): S ≤ R/γRE is solved as the static problem γRE S ≤ R, the
// force multiplied by γRE as well as the moments, as the circular designs do; the
// moments alone were multiplied and N kept whole, which below the balanced point credits
// the section with more moment than it carries (600 x 600, C30, bars 400, lc 2 m, N 1029.6,
// Mx 190, My 96 kept 12φ16, whose 371.8 kN·m at γRE N fall short of the 374.1 asked; now
// 12φ18). The additional moments of the slender column stay those of the actual force
// (6.2.4: the curvature and μ2 of N) and, part of the action S, are multiplied by γRE as
// the first-order ones are, as the circular design 221 does its own; they were kept whole.
void seismic_actions(Slender& k, float n_seismic) {
  k.gamma = seismic_factor(n_seismic);
  scaled_moments_heading();
  k.my2 *= k.gamma;
  k.mx2 *= k.gamma;
  brief_report() << " Mx2=" << widened(11, 2, k.mx2) << ", My2=" << widened(11, 2, k.my2) << "kN·m" << endl;
  calc_book() << "$M_{x2}=" << widened(11, 2, k.mx2) << R"(,\ M_{y2}=)" << widened(11, 2, k.my2) << R"(kN\bullet m$\\[9pt])"
              << endl;
  scaled_force_line(k.gamma, k.c.n);
  static_problem_follows();
}

// The stored arrangements of the section and the first bar that meets the minimum
// ratios of the whole section and of one side.
struct Arrangements {
  int m1 = 0, n1 = 0, n2 = 0, top = 0, start = 0;
  float rho_min = 0;  // the minimum ratio of the whole section, per cent
};
Arrangements arrangements(const RecordStore& bank, const Slender& k) {
  Unit& book = calc_book();
  Arrangements r;
  r.m1 = KFDMXNR(bank, k.key);
  r.n1 = KFDND1(bank, k.key);
  r.n2 = second_arrangement_count(bank, k.key);
  book << "摆法一纵筋根数=" << I(2, r.n1) << R"(,\ 最大直径序号=)" << I(2, r.m1) << R"(\\[9pt])" << endl;
  if (r.n2 > 0) {
    book << "摆法二纵筋根数=" << I(2, r.n2) << R"(,\ 包括摆法一最大直径序号=)" << I(2, r.m1) << R"(\\[9pt])" << endl;
  }
  r.top = r.n2 > 0 ? r.m1 + 1 : r.m1;
  r.rho_min = least_ratio(k.c.rho_min, k.c.steel, k.c.grade);
  float ratio_copy = k.c.rho_min;
  const int idx1 = BCHECKPR(r.m1, k.b, k.h, ratio_copy, r.n1);
  book << "满足全截面最小配筋率的纵筋直径序号=" << I(2, idx1) << R"(\\[9pt])" << endl;
  r.start = std::max(idx1, CEKPSIDE(k.b, k.h));
  book << "满足全截面和一侧最小配筋率的纵筋直径序号=" << I(2, r.start) << R"(\\[9pt])" << endl;
  return r;
}

// The relative axial force υ and first-order moments μx, μy with the curvature 1/r of
// the section, (εcu + εy) / b, reduced by 2υ above υ = 0.5. υ and the curvature are those
// of the actual force; `nn_static` and `nu_static` those of the static problem, γRE N in
// a seismic design, with which μx and μy take N ea.
struct Relative {
  float nn = 0, nu = 0, mu_x = 0, mu_y = 0, curvature = 0;
  float nn_static = 0, nu_static = 0;
};
Relative relative_forces(const Slender& k, int n1) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float b = k.b, h = k.h, fc = k.fc, area = k.area;
  Relative r;
  float curvature = (0.0033f + k.fy / 200000.0f) / b;
  book << R"($\frac{1}{r}=\frac{0.0033+f_y/E_s}{h}=\frac{0.0033+)" << widened(4, 0, k.fy) << "/200000}{" << I(4, k.c.b)
       << "}=" << widened(9, 7, curvature) << R"($\\[9pt])" << endl;
  brief << " ND1=" << I(2, n1) << endl;

  r.nn = 1000.0f * k.c.n;
  r.nu = r.nn / (fc * area);
  r.nn_static = 1000.0f * (k.gamma * k.c.n);
  r.nu_static = r.nn_static / (fc * area);
  float mx = 1.0e6f * k.mx2;
  float my = 1.0e6f * k.my2;
  brief << " AMX0,AMY0=" << E(12, 3, mx) << E(12, 3, my) << "N·mm" << endl;
  // Mended (GB 50010 6.2.5 and 6.2.17): the first-order moments of the model column take
  // N·ea about each axis that bends (e_i = e0 + ea); they were the end moments alone. In a
  // seismic design N is γRE N, the moments' own.
  if (r.nn > 0.0f) accidental_eccentricity(b, h, r.nn_static, mx, my);
  r.mu_x = std::fabs(mx) / (fc * area * h);
  r.mu_y = std::fabs(my) / (fc * area * b);
  if (r.nu > 0.5f) curvature = curvature / (2.0f * r.nu);
  r.curvature = curvature;
  book << R"($\upsilon=N/(f_cA_c)=)" << widened(6, 3, r.nu) << R"(,\ \mu_x=\frac{M_x}{f_cA_ch}=)" << widened(7, 4, r.mu_x)
       << R"(,\ \mu_y=\frac{M_y}{f_cA_cb}=)" << widened(7, 4, r.mu_y) << R"($\\[9pt])" << endl;
  brief << " V=" << widened(6, 3, r.nu) << " μx,μy=" << widened(9, 5, r.mu_x) << widened(9, 5, r.mu_y) << " 1/r=" << E(10, 3, curvature) << endl;
  return r;
}

// The axial ratio outside the method (above 1.1, or a tension): the stop in both files
// and the fields; false then.
bool axial_ratio_accepted(const Slender& k, float nu) {
  Unit& brief = brief_report();
  if (nu >= 1.1f) {
    calc_book() << "此柱轴压比=" << widened(7, 3, nu) << R"(过大! 软件不能配筋,请修改截面。\\[9pt])" << endl;
    brief << " 此柱轴压比=" << widened(7, 3, nu) << " 过大! 软件不能配筋,请修改截面。" << endl;
    // Mended: the status "计算中。。。" stayed in the result lines.
    put_result(dlg::kResult, Line() << "此柱轴压比=" << widened(7, 3, nu) << " 过大! 软件不能配筋,请修改截面。", 1);
    put_result(dlg::kResult2, " ", 0);
    end_files();
    return false;
  }
  if (nu < 0.0f) {
    const std::string line = Line() << "N=" << widened(8, 2, k.c.n) << " kN 柱受拉可用非细长柱计算配筋！";
    brief << " " << line << endl;
    put_result(dlg::kResult, line, 0);
    put_result(dlg::kResult2, " ", 0);
    end_files();
    return false;
  }
  return true;
}

// The design moments Mdx, Mdy of the slender column, kN·m, and the angle α of their
// resultant.
struct DesignMoments {
  float mdx = 0, mdy = 0, alpha = 0;
  // The additional moments μ2 fc A h and μ2 fc A b of the static problem, N·mm.
  float m2x = 0, m2y = 0;
};

// The additional relative moments of the slender column, and the relative design
// moment μd, the larger root of μd² − μS μd + μT = 0; the design moments from it.
DesignMoments design_moments(const Slender& k, const Relative& r, const Arrangements& a) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float b = k.b, h = k.h, fc = k.fc, area = k.area;
  const float nu = r.nu, mu_x = r.mu_x, mu_y = r.mu_y, curvature = r.curvature;
  if (k.gamma != 1.0f) second_order_of_actual_forces_line();
  book << R"(双向偏心受压柱受到的附加相对弯矩：\\[9pt])" << endl;
  const float slender_h = k.l0 / h;
  const float slender_b = k.l0 / b;
  float mu_2x = 0.1f * nu * curvature * h * (slender_h * slender_h);
  float mu_2y = 0.1f * nu * curvature * b * (slender_b * slender_b);
  book << R"($\mu_{2x}=)" << widened(7, 4, mu_2x) << R"(,\ \mu_{2y}=)" << widened(7, 4, mu_2y) << R"($\\[9pt])" << endl;
  brief << " μ2x,μ2y=" << widened(7, 4, mu_2x) << widened(7, 4, mu_2y) << endl;
  if (k.gamma != 1.0f) {
    // The additional moments of the actual force join the moments of the static problem.
    book << R"($\gamma_{RE}\mu_{2x}=)" << widened(4, 2, k.gamma) << R"(\times)" << widened(7, 4, mu_2x) << "="
         << widened(7, 4, k.gamma * mu_2x) << R"(,\ \gamma_{RE}\mu_{2y}=)" << widened(4, 2, k.gamma) << R"(\times)"
         << widened(7, 4, mu_2y) << "=" << widened(7, 4, k.gamma * mu_2y) << R"($\\[9pt])" << endl;
    brief << " γRE×μ2x,μ2y=" << widened(4, 2, k.gamma) << "×" << widened(7, 4, mu_2x) << widened(7, 4, mu_2y) << "="
          << widened(7, 4, k.gamma * mu_2x) << widened(7, 4, k.gamma * mu_2y) << endl;
    mu_2x = k.gamma * mu_2x;
    mu_2y = k.gamma * mu_2y;
  }
  const float mu_s = mu_x + mu_y + mu_2x + mu_2y;
  const float mu_t = mu_2x * (mu_y + mu_2y) + mu_2y * mu_x;
  // The chain's μS, μT and μd carried in double: a moment at the spread's extremes gives terms
  // of five digits before the four decimals, past single precision.
  const double sum = static_cast<double>(mu_x) + mu_y + mu_2x + mu_2y;
  const double product = static_cast<double>(mu_2x) * (static_cast<double>(mu_y) + mu_2y) + static_cast<double>(mu_2y) * mu_x;
  const double root = std::max({0.5 * sum + std::sqrt(std::max(0.25 * sum * sum - product, 0.0)), static_cast<double>(mu_x),
                                static_cast<double>(mu_y)});
  book << R"($\mu_S=\mu_x+\mu_y+\mu_{2x}+\mu_{2y}=)" << widened(7, 4, mu_x) << "+" << widened(7, 4, mu_y) << "+" << widened(7, 4, mu_2x)
       << "+" << widened(7, 4, mu_2y) << "=" << widened_exact(7, 4, mu_s, sum) << R"($\\[9pt])" << endl;
  book << R"($\mu_T=\mu_{2x}(\mu_y+\mu_{2y})+\mu_{2y}\mu_x=)" << widened(7, 4, mu_2x) << "(" << widened(7, 4, mu_y) << "+"
       << widened(7, 4, mu_2y) << ")+" << widened(7, 4, mu_2y) << R"(\times)" << widened(7, 4, mu_x) << "=" << widened_exact(7, 4, mu_t, product)
       << R"($\\[9pt])" << endl;
  const float half = mu_s / 2.0f;
  const float discriminant = half * half - mu_t;
  // Mended: with a discriminant of 0.001 or less the root was dropped and μd = μS/2,
  // often below μx or μy: a design moment below the applied first-order one. The
  // discriminant is (μx + μ2x − μy − μ2y)²/4 + μx μy ≥ 0 and the larger root is never below
  // μx + μ2x nor μy + μ2y (the quadratic is −μx μy there), so Mdx and Mdy never fall below
  // the applied moments (GB 50010 6.2.3, 6.2.4); the bounds hold that against rounding.
  const float mu_d = std::max({half + std::sqrt(std::max(discriminant, 0.0f)), mu_x, mu_y});
  book << R"(解方程$\mu_d=\frac{\mu_S}{2}+\sqrt{(\frac{\mu_S}{2})^2-\mu_T}=\frac{)" << widened_exact(6, 4, mu_s, sum)
       << R"(}{2}+\sqrt{(\frac{)" << widened_exact(6, 4, mu_s, sum) << "}{2})^2-" << widened_exact(6, 4, mu_t, product) << "}=" << widened_exact(6, 4, mu_d, root)
       << R"($\\[9pt])" << endl;
  brief << " μs,μt=" << widened(9, 3, mu_s) << widened(9, 3, mu_t) << " μssud=" << widened(9, 3, discriminant) << " μd=" << widened(7, 2, mu_d)
        << endl;

  DesignMoments d;
  d.m2x = mu_2x * fc * area * h;
  d.m2y = mu_2y * fc * area * b;
  d.mdx = mu_d * fc * area * h / 1.0e6f;
  d.mdy = mu_d * fc * area * b / 1.0e6f;
  const float mdx = d.mdx, mdy = d.mdy;
  book << R"($M_{dx}=\mu_df_cA_ch=)" << widened(6, 4, mu_d) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(10, 0, area)
       << R"(\times)" << I(4, k.c.h) << "=" << widened(11, 2, mdx) << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"($M_{dy}=\mu_df_cA_cb=)" << widened(6, 4, mu_d) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(10, 0, area)
       << R"(\times)" << I(4, k.c.b) << "=" << widened(11, 2, mdy) << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " ACTMx,y=Aμd×Fc×Ac×h,b=" << widened(8, 2, mdx) << widened(8, 2, mdy) << "kN·m" << " IDB,MAXNA" << I(3, a.start)
        << I(3, a.top) << endl;
  if (std::fabs(mdx) < 0.01f) {
    d.alpha = std::fabs(mdy) >= 0.1f ? 1.5708f : 0.0f;
  } else {
    d.alpha = std::atan(std::fabs(mdy) / std::fabs(mdx));
  }
  book << "$M_x=" << widened(10, 3, mdx) << R"(,\ M_y=)" << widened(10, 3, mdy) << R"(kN\bullet m,\ \alpha=\arctan\frac{M_y}{M_x}=)"
       << widened(5, 1, d.alpha * 180.0f / 3.1416f) << R"(^\circ$\\[9pt])" << endl;
  const float ms = std::sqrt(mdx * mdx + mdy * mdy);
  book << R"(作用弯矩$M_s=\sqrt{M^2_x+M^2_y}=)" << widened(11, 1, ms) << R"(kN\bullet m$\\[9pt])" << endl;
  return d;
}

// The bars found: their count and diameter as placed (nh on each face of width b, nv on
// each face of height h), and the moments of their check (N·mm); the largest bar that fits
// the cover and the clear spacing (GB 50010 8.2.1-1, 9.3.1-1).
struct FoundBars {
  int count = 0, d = 0;
  int nh = 0, nv = 0;
  float as = 0;
  float mx = 0, my = 0;
  int largest = 0;
};

// The result: the bars with the ratios of the section and of one side, in both files
// and the fields.
void result_lines(const Slender& k, const FoundBars& bars, float nu) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const SlenderColumn& c = k.c;
  const int count = bars.count, d = bars.d;
  const float as = bars.as, area = k.area;
  const float rho = as / area;
  // Mended: the one-side ratio took a share of the bars by their count alone (sixteen
  // bars four to a side, where 700 x 700 lays five: 0.16 % for 0.205 %); it is that of the
  // face with fewer bars as the section lays them.
  const RectangleBars placed{bars.nh, bars.nv, 0, d};
  const float rho_side = fewer_face_area(placed) / area;
  brief << " N=" << widened(12, 1, c.n) << " Mx=" << widened(6, 1, k.mx2) << " My=" << widened(6, 1, k.my2) << " bars" << I(2, count) << "D"
        << I(2, d) << " As=" << widened(7, 1, as) << " ρ=" << widened(4, 2, 100.0f * rho) << "%,ρs=" << widened(4, 2, 100.0f * rho_side)
        << "%" << endl;
  book << R"(全截面配筋率，$\rho=\frac{A_s}{A_c}=\frac{)" << widened(7, 1, as) << "}{" << widened(10, 0, area) << "}="
       << widened(4, 2, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  book << R"(截面一侧配筋率，$\rho_s=)" << widened(4, 2, 100.0f * rho_side) << R"(\%$\\[9pt])" << endl;
  brief << " Uc=" << widened(6, 3, nu) << endl;
  // Mended (GB 50010 9.3.1): the bars of the axial check (6.2.15), up to 50 mm, passed 5 %
  // of the section without a word (400 x 600, C25, bars of 335, lc 11.2 m, N 3080, Mx2 and
  // My2 5: fourteen bars of 36 mm, 5.94 %). The walk now takes none past 5 % (that column is
  // too small); bars past it would be said so in the line of the ratio.
  const std::string most = largest_ratio_line(100.0f * rho);
  // No bars that fit the cover and keep 50 mm in the clear carry N (GB 50010 8.2.1-1,
  // 9.3.1-1): those taken are said not to meet them, with the a they need or the spacing
  // they keep, in place of their area in field 1025.
  std::string cover;
  if (!cover_fits(40, d)) {
    if (bars.largest > 0) thicker_bars_line(bars.largest);
    cover = fixed_cover_not_met(40, d);
  } else if (!spacing_holds({placed, c.b, c.h, 40})) {
    closer_bars_line(bars.largest);
  }
  const std::string rules = joined(cover, spacing_not_met({placed, c.b, c.h, 40}));
  if (!rules.empty()) {
    put_result(dlg::kResult, Line() << I(2, count) << "根" << I(2, d) << "mm直径钢筋," << rules, 0);
  } else {
    put_result(dlg::kResult, Line() << I(2, count) << "根" << I(2, d) << "mm直径钢筋，As=" << widened(7, 1, as) << "mm^2", 1);
  }
  put_result(dlg::kResult2,
             most.empty() ? std::string(Line() << "配筋率=" << widened(5, 2, 100.0f * rho) << "%,一侧配筋率="
                                               << widened(5, 2, 100.0f * rho_side) << " %")
                          : most,
             1);
  // The moments the bars were checked for, with Cm = 1.0 where M1 is not known.
  put_result(dlg153::kResult3,
             Line() << "无M1取Cm=1.0,验算弯矩Mx=" << widened(10, 1, bars.mx / 1.0e6f) << ",My=" << widened(10, 1, bars.my / 1.0e6f)
                    << "kN·m",
             2);
  // The book's picture of the bars where the design placed them.
  placed_bars_picture(c.b, c.h, 40, bars.nh, bars.nv);
  finish_files();
}

// The moments of the check by 6.2.21 (N·mm, of the static problem): about each axis the
// larger of the module's own, the end moment with the additional moment of the model
// column, and Cm ηns M2 of 6.2.4 with Cm = 1.0.
struct CheckMoments {
  float mx = 0, my = 0;
};

// Mended (GB 50010 6.2.3, 6.2.4): the module takes no M1, and its second-order moment, the
// end moment with μ2 fc A h of the model column, fell below Cm ηns M2 of 6.2.4 read with
// the only end moments that are safe where M1 is not known, equal ones (Cm = 1.0: single
// curvature, where 6.2.3 always asks for the second-order effect): in 174 of 350 cases,
// down to 0.880 of it, and designs fell short (1200 x 1200, C35, bars of 400, lc 22.31 m,
// N 5307.1, Mx2 5064.1, My2 583.5: Mx 6186.8 where Cm ηns M2 gives 6635.1, and twenty-four
// bars of 40 mm taken that carry 0.937 of N). The check takes the larger of the two about
// each axis. ζc and e0 = M2/N are those of the actual forces; the moment is γRE times it in
// a seismic design, as the end moments are.
CheckMoments check_moments(const Slender& k, const DesignMoments& dm) {
  Unit& book = calc_book();
  Unit& brief = brief_report();
  const float nn = 1000.0f * k.c.n;
  const float zeta = nn > 0.0f ? std::min(1.0f, 0.5f * k.fc * k.area / nn) : 1.0f;
  const float eta_x = magnifier(1.0e6f * k.c.mx2, nn, k.h, 40, k.l0, zeta).eta;
  const float eta_y = magnifier(1.0e6f * k.c.my2, nn, k.b, 40, k.l0, zeta).eta;
  book << R"(无$M_1$,\ 按两端弯矩相等取$C_m=1.0$(GB50010-2010第6.2.4条):\ $\zeta_c=0.5f_cA/N=)" << widened(5, 3, zeta)
       << R"(,\ \eta_{nsx}=1+\frac{(l_0/h)^2\zeta_c}{1300(M_{x2}/N+e_a)/h_0}=)" << widened(6, 3, eta_x)
       << R"(,\ \eta_{nsy}=)" << widened(6, 3, eta_y) << R"($\\[9pt])" << endl;
  brief << " 无M1按两端弯矩相等取Cm=1.0: ζc=" << widened(5, 3, zeta) << " ηnsx,ηnsy=" << widened(6, 3, eta_x) << widened(6, 3, eta_y)
        << endl;
  const float own_x = std::fabs(1.0e6f * k.mx2) + dm.m2x;
  const float own_y = std::fabs(1.0e6f * k.my2) + dm.m2y;
  const float cm_x = eta_x * std::fabs(1.0e6f * k.mx2);
  const float cm_y = eta_y * std::fabs(1.0e6f * k.my2);
  CheckMoments m{std::max(own_x, cm_x), std::max(own_y, cm_y)};
  book << R"(按GB50010-2010第6.2.21条验算时,\ $M_x=\max(M_{x2}+\mu_{2x}f_cA_ch,\ C_m\eta_{nsx}M_{x2})=\max()"
       << widened(10, 3, own_x / 1.0e6f) << "," << widened(10, 3, cm_x / 1.0e6f) << ")=" << widened(10, 3, m.mx / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"($M_y=\max(M_{y2}+\mu_{2y}f_cA_cb,\ C_m\eta_{nsy}M_{y2})=\max()" << widened(10, 3, own_y / 1.0e6f) << ","
       << widened(10, 3, cm_y / 1.0e6f) << ")=" << widened(10, 3, m.my / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " 按6.2.21条验算: Mx=max(Mx2+μ2x×Fc×Ac×h,Cm×ηnsx×Mx2)=max(" << widened(10, 3, own_x / 1.0e6f) << ","
        << widened(10, 3, cm_x / 1.0e6f) << ")=" << widened(10, 3, m.mx / 1.0e6f) << "kN·m" << endl;
  brief << " My=max(My2+μ2y×Fc×Ac×b,Cm×ηnsy×My2)=max(" << widened(10, 3, own_y / 1.0e6f) << "," << widened(10, 3, cm_y / 1.0e6f)
        << ")=" << widened(10, 3, m.my / 1.0e6f) << "kN·m" << endl;
  return m;
}

// The arrangement of the search checked by GB 50010 6.2.21 with every bar, for γRE N and
// the second-order moments of each axis (the end moment and the additional moment of the
// model column, without the combination into μd), and the next stored arrangement taken
// while it falls short; where the search found none, the stored arrangements from the
// start index up. False when none carries N.
bool bars_by_6221(const RecordStore& bank, const Slender& k, const Arrangements& a, const Relative& r,
                  const DesignMoments& dm, const ArrangementSearch& s, FoundBars& bars) {
  // Mended (GB 50010 6.2.21): where the μd method found no stored arrangement strong
  // enough, the section was refused as too small, about a quarter of the sections that
  // the code designs (400 x 550, C45, 500 grade, lc 4.11 m, N 3173.2, Mx2 176.7, My2
  // 133.3, seismic: Mdx 460.2 and Mdy 334.7 from 192.1 and 157.4), while 6.2.21 with every
  // bar carries γRE N with ten bars of 16 mm; and nothing checked the arrangement that it
  // found. The arrangements are now checked by 6.2.21, as 212 and 213 check theirs.
  Unit& book = calc_book();
  const bool found = s.err == 0;
  const std::vector<RectangleBars> stored = stored_arrangements(bank, k.key, k.c.b, k.c.h, 12);
  // Mended (GB 50010 8.2.1-1): the tables' bars were taken whatever their cover, 40 − d/2
  // at a_s 40 (twenty-eight bars of 40 mm on 1000 x 1000: 20 mm); the ladder takes the
  // bars that fit it first, more bars of 25 mm in place of thicker ones, and thicker ones
  // only where none of them carries N (columns/biaxial_search.h).
  const CoverLadder cover = cover_ladder(stored, KFDMXNR(bank, k.key), k.c.b, k.c.h, 40);
  const std::vector<RectangleBars>& ladder = cover.bars;
  const auto entry = [&](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < cover.stored.size() ? cover.stored[static_cast<std::size_t>(i)]
                                                                        : ladder.size();
  };
  const int largest = cover.first_fitting > 0 ? ladder[cover.first_fitting - 1].d : 0;
  if (found) {
    // Mended: the bars named are those of the arrangement as the checks lay it (850 x 850
    // holds twenty-four bars in its second arrangement, where the layout table says 20).
    book << "将$M_{dx},M_{dy}$与数据库中各纵筋直径的压弯承载力比较，得"
         << I(2, bar_count(stored[static_cast<std::size_t>(s.index - 1)])) << "根直径"
         << I(2, s.layout == 1 ? std::max(s.d, 12) : s.d) << R"(mm满足要求\\[9pt])" << endl;
  }
  const RectangleBars asked = found ? stored[static_cast<std::size_t>(s.index - 1)] : RectangleBars{};
  const PlacedBars asked_placed{asked, k.c.b, k.c.h, 40};
  const bool given = found && cover_fits(40, asked.d) && spacing_holds(asked_placed);
  if (found && !given && largest > 0) {
    if (!cover_fits(40, asked.d)) {
      fitting_bars_line(40, asked.d, largest);
    } else {
      spaced_bars_line(asked_placed);
    }
  }
  const CheckMoments m = check_moments(k, dm);
  const float mx = m.mx, my = m.my;
  bars.mx = mx;
  bars.my = my;
  const RectangleSection section = rectangle_section(k.c.b, k.c.h, 40, k.c.grade, k.c.steel, k.fy);
  int start = static_cast<int>(entry((found ? s.index : a.start) - 1));
  // Mended (GB 50010 8.5.1): the module has no step of the minimum ratio after its search,
  // whose start index counts the bars of the steel-area table (often more than the section
  // holds), and gave bars below the minimum ratio it was given or the code's. The walk
  // begins at the first stored arrangement whose own bars reach it.
  int least = 0;
  while (least + 1 < static_cast<int>(ladder.size()) &&
         total_area(ladder[static_cast<std::size_t>(least)]) < 0.01f * a.rho_min * k.area) {
    ++least;
  }
  bool checked = given;
  if (start < least) {
    least_ratio_line(a.rho_min, k.c.rho_min);
    start = least;
    checked = false;
  }
  // Mended (GB 50010 6.2.15, 6.2.17): the bars were checked as those of an axial member only
  // above υ = 0.4, after the walk, by a formula that took A − A's at any ratio, and raised to
  // a thicker bar of any diameter where short; a column bent about both axes is an axial
  // member in every plane at any υ. The walk asks it of each arrangement with the rest, φ by
  // lc over the smaller side, A − A's past 3 % (shared/axial_capacity.h).
  const RectangleDemand demand{r.nn_static, mx, my, rectangle_axial_check(k.l0, k.c.b, k.c.h, k.fy)};
  const int taken = walk_rectangle_bars(section, demand,
                                        {ladder, static_cast<std::size_t>(std::max(start, 0)), checked,
                                         "截面可配的最大配筋仍不满足"});
  if (taken < 0) return false;
  // Mended: the bars named are those the check took, as it laid them; the layout table's
  // count of the second arrangement named twenty bars where twenty-four were checked.
  bars.count = bar_count(ladder[static_cast<std::size_t>(taken)]);
  bars.d = ladder[static_cast<std::size_t>(taken)].d;
  bars.nh = ladder[static_cast<std::size_t>(taken)].nh;
  bars.nv = ladder[static_cast<std::size_t>(taken)].nv;
  bars.largest = largest;
  if (!checked || taken != start) {
    const std::string clauses = walk_clauses(section, demand);
    book << "按GB50010-2010" << clauses << "取" << bars_name(ladder[static_cast<std::size_t>(taken)]) << R"(钢筋\\[9pt])"
         << endl;
    brief_report() << " 按GB50010-2010" << clauses << "取" << bars_name(ladder[static_cast<std::size_t>(taken)]) << "钢筋"
                   << endl;
  }
  return true;
}

}  // namespace

// Mended: moments beyond the usual, which the input data file keeps, gave μS, μd and the
// moments Mdx, Mdy too wide for their fields, printed as asterisks; the fields of the
// lines widen just enough.
RectangleBars BSLESQRPJ(const RecordStore& bank, const CapacityLookup& database, const SlenderColumn& c, int& ierr) {
  Slender k = slender_section(c);
  const float n_seismic = input_lines(k);
  if (c.seismic > 0 && stopped_at_axial_ratio_ceiling(n_seismic, {dlg::kResult2})) {
    ierr = 1;
    end_files();
    return {};
  }
  if (c.seismic > 0) seismic_actions(k, n_seismic);
  const Arrangements a = arrangements(bank, k);
  const Relative r = relative_forces(k, a.n1);
  if (!axial_ratio_accepted(k, r.nu)) {
    ierr = 1;
    return {};
  }
  const DesignMoments dm = design_moments(k, r, a);

  ArrangementSearch s;
  s.kss = k.kss;
  s.key = k.key;
  s.start = a.start;
  s.grade = static_cast<float>(c.grade);
  s.alpha = dm.alpha;
  s.b = k.b;
  s.h = k.h;
  s.n = r.nu_static;
  s.mx = dm.mdx;
  s.my = dm.mdy;
  s.mark = 12;
  SSCPJR(bank, database, s);
  if (s.err == kBiaxialNoData) {
    biaxial_no_data_result(k.key, k.kss, s.layout_tried, s.tried);
    ierr = 1;
    end_files();
    return {};
  }
  if (s.refused) {
    // Mended: a section that the tables of the steel grade do not hold (bars of 335 on
    // 450 x 900) was shown as a slender column too small; the missing data are named, as
    // 212 names them.
    biaxial_refused_result(k.key, c.steel, c.grade);
    ierr = 1;
    end_files();
    return {};
  }
  FoundBars bars;
  if (!bars_by_6221(bank, k, a, r, dm, s, bars)) {
    ierr = 1;
    failure_block(r.nu);
    return {};
  }
  bars.as = static_cast<float>(bars.count) * 0.7853981f * static_cast<float>(bars.d) * static_cast<float>(bars.d);
  brief_report() << " ACTMx,y=" << widened(8, 2, dm.mdx) << widened(8, 2, dm.mdy) << " kN-m, D=" << I(2, bars.d)
                 << " As=" << widened(7, 1, bars.as) << endl;
  result_lines(k, bars, r.nu);
  return {bars.nh, bars.nv, 0, bars.d};
}

// ------------------------------------------------------------------ registry row

void register_slender_biaxial_columns(Registry& r) {
  ModuleRow m;
  m.code = 220;
  m.report = "细长柱双偏压设计.OUT";
  m.pane_open = dlg153::kOpenHeight;
  m.pane_closed = dlg153::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 153;
  item.height = dlg153::kClosedHeight;
  item.title = "ZOQ-220矩形截面细长柱偏心受压计算";
  item.lock = 2;
  item.edits = {{FieldEdit::Blank, dlg153::kMx1Label, ""},
                {FieldEdit::Blank, dlg153::kMy1Label, ""},
                {FieldEdit::Hide, dlg153::kMx1, ""},
                {FieldEdit::Hide, dlg153::kMy1, ""}};
  item.title_after_show = true;
  item.edits_after_show = true;
  item.fill = fill_hook<GpdlgrVars>(220, GPDLGR);
  m.preview.pane_height = dlg153::kClosedHeight;
  m.preview.blank = {dlg::kResult2, dlg153::kResult3, dlg153::kReport};
  m.preview.draw = [](Shell& s) {
    GpdlgrVars& v = s.fill_vars<GpdlgrVars>();
    GETCOMBO(dlg153::kB, kSectionSizeList, v.B);
    GETCOMBO(dlg153::kH, kSectionSizeList, v.H);
    if (v.B == 250 && v.H > 900) WMessageBox(0, 3, 1, "b=250mm ,h>900mm的柱暂不能配筋！", "警告！");
    v.NBAR = KFDND1(s.bank, column_key(v.B, v.H));
    if (v.B >= 0) first_arrangement_preview(2, v.NBAR, v.B, v.H);
  };
  Sequence& q = m.seq;
  dialog153_steps(q, 220, "ZOQ-220矩形截面细长柱偏心受压计算");
  q.calc = [](Shell& s) {
    const GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    SlenderColumn c{v.B, v.H, v.ICC, v.ISS, v.KDZ, v.LC, v.PJLMIN, v.N, v.MX2, v.MY2};
    int ierr = 0;
    const CapacityLookup database;
    const RectangleBars placed = BSLESQRPJ(s.bank, database, c, ierr);
    // The preview shows the bars the design gave, where it placed them.
    if (ierr == 0 && placed.nh > 0) {
      IGrSelect(3, 1003);
      placed_bars_preview(2, v.B, v.H, 40, placed.nh, placed.nv, 212);
    }
  };
  q.report_field = dlg153::kReport;
  r.add(m);
}

}  // namespace zoq
