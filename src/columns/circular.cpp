// Modules 214 and 221, circular columns: the α search of the circular section, the
// mechanical reinforcement ratio, the bars on the circle, and the registry rows.
#include "columns/circular.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <span>
#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/circle_capacity.h"
#include "columns/circlebars.h"
#include "columns/common.h"
#include "columns/secondorder.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

constexpr float kCirclePi = 3.1415925f;

// The bars of the circle: diameters and the area of one bar (the last is 1256.1).
constexpr int kCircleDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr float kCircleBarAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};

// The bisection of the depth of the compression zone stops after this many steps.
constexpr int kCircleHalvings = 1000;

// fy of the bars of the circular column (the dialog offers 335, 400 and 500).
float circle_fy(int grade) {
  if (grade < 400) return 300.0f;
  if (grade <= 405) return 360.0f;
  return 435.0f;
}

// The section and the forces as the steps use them.
struct CircleColumn {
  int flag = 0;
  int a = 0;
  int d = 0;
  float r = 0;    // 0.5 D
  float rs = 0;   // radius of the bar circle, r − a
  float ac = 0;   // area of the section
  float fc = 0;
  float fy = 0;
  float gamma = 1.0f;     // γRE of a seismic design, else 1
  float nn = 0;           // the force of the static problem, γRE N, in newtons
  float n = 0;            // its ratio γRE N/(fc Ac)
  float nn_actual = 0;    // N in newtons, as the second-order effects take it
  float n_actual = 0;     // N/(fc Ac)
  float lcmm = 0; // Lc in mm
  float rho_min = 0;  // the minimum ratio of all bars, a fraction (Table 8.5.1 under compression)
  float ft = 0;
  float least_half = 0;  // the least area of the bars of one half of the circle in tension, mm² (Table 8.5.1)
  float ratio = 0;    // the dialog's, per cent
  float m = 0;    // the first-order moment, N·mm
  double m_exact = 0;  // the same carried in double, in kN·m, as its lines print it where it passes single precision
  float m1 = 0, m2 = 0;  // the end moments after γRE, kN·m
  float lc = 0;   // Lc in m, and the seismic axial ratio, as the design was given them
  float ne = 0;
  bool trial = false;  // a design worked again at another a: it writes no result and closes no file
};

// ------------------------------------------------------------------ inputs and seismic design

void input_lines(const CircleVars& v, float lc) {
  Unit& book = calc_book();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$D=" << I(5, v.D) << R"(mm,\ a_s=)" << I(3, v.a) << R"(mm,\ h_0=)" << I(5, v.D - v.a) << R"(mm$,\ 混凝土C)"
       << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"($MPa$\\[9pt])" << endl;
  book << "$l_c=" << widened(7, 2, lc) << R"(m,\ N=)" << widened(12, 2, v.N) << R"(kN,\ M_{x2}=)" << widened(11, 2, v.M2)
       << R"(,\ M_{y2}=)" << widened(11, 2, v.M1) << R"(kN\bullet m$\\[9pt])" << endl;
}

// The target ratio and, with seismic design, the axial ratio nE = N/(fc π r²).
float target_ratio_lines(const CircleVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float ne = 0.0f;
  if (v.KDZ > 0) {
    const float fc = GETFC(static_cast<float>(v.CC));
    const float d2 = static_cast<float>(static_cast<long long>(v.D) * v.D);
    ne = 1000.0f * v.N / (fc * 3.1416f * d2 * 0.25f);
    report << " 抗震设计。目标最小配筋率ρ=" << widened(7, 2, v.ratio) << "%, n=N/(Fc×pi×r^2)=" << widened(12, 2, v.N) << "/(3.1416×"
           << widened(5, 1, fc) << "×" << I(4, v.D / 2) << "^2)=" << widened(6, 3, ne) << endl;
    book << R"(抗震设计。目标最小配筋率$\rho=)" << widened(7, 2, v.ratio) << R"(\%$\\[9pt])" << endl;
    book << R"($n=N/(f_c\pi r^2)=)" << widened(12, 2, v.N) << R"(/(3.1416\times)" << widened(5, 1, fc) << R"(\times)"
         << I(4, v.D / 2) << "^2)=" << widened(6, 3, ne) << R"($\\[9pt])" << endl;
  } else if (v.KDZ == 0) {
    report << " 非抗震设计。目标最小配筋率ρ=" << widened(7, 2, v.ratio) << "%" << endl;
    book << R"(非抗震设计。目标最小配筋率$\rho=)" << widened(7, 2, v.ratio) << R"(\% $\\[9pt])" << endl;
  }
  return ne;
}

// γRE on the end moments and on N; returns γRE.
// Mended (GB 50010 11.1.6): S ≤ R/γRE is solved as the static problem γRE S ≤ R, the
// force multiplied by γRE as well as the moments, as the check 215 does; the moments alone
// were multiplied and N kept whole, which below the balanced point credits the section
// with more moment than it carries (221: D 900, C35, bars 500, Lc 7 m, N 3338, Mx 836.2,
// My 535.7 kept 13φ12, which take 954.45 kN·m at γRE N of the 971.65 that E.0.4 asks).
// The second-order effects stay those of the actual forces (6.2.4: ζc of N).
float seismic_actions(float ne, float n_kn, float& m1, float& m2) {
  const float gamma = seismic_factor(ne);
  scaled_moments_heading();
  m1 = gamma * m1;
  m2 = gamma * m2;
  brief_report() << " Mx2=" << widened(11, 2, m2) << ", Mx1=" << widened(11, 2, m1) << "kN·m" << endl;
  calc_book() << "$M_{x2}=" << widened(11, 2, m2) << R"(,\ M_{x1}=)" << widened(11, 2, m1) << R"(kN\bullet m$\\[9pt])" << endl;
  scaled_force_line(gamma, n_kn);
  static_problem_follows();
  return gamma;
}

// ------------------------------------------------------------------ the relative eccentricity

// Module 214: ηns from Cm ηns of the column (of the actual forces `actual`), e0 = M2/N
// and ea; X = (ηns e0 + ea)/rs. `n_kn` is the force of the static problem (γRE N).
// `load` gets the load of the check by Appendix E.0.4: Cm ηns M2 and ea.
float eccentricity_214(const CircleColumn& s, float i, const EndActions& actual, float n_kn, CircleDemand& load) {
  Unit& book = calc_book();
  const SecondOrder so = SCPDELTA({s.a, s.ac, 0.0f, s.d, s.fc, s.lcmm, i}, actual);
  const float e0 = 1000.0f * s.m2 / n_kn;
  // e0 of a large moment, of more than eight digits: as the printed numbers give it.
  book << "$e_0=M_2/N=" << widened(12, 2, s.m2) << R"(\times10^3/)" << widened(10, 2, n_kn) << "="
       << widened_exact(10, 1, e0, 1000.0 * shown(12, 2, s.m2) / shown(10, 2, n_kn)) << R"(mm$\\[9pt])" << endl;
  brief_report() << " AN=" << widened(15, 0, s.nn) << " N,M=" << widened(15, 0, s.m) << "N·mm" << endl;
  float ea = static_cast<float>(s.d) / 30.0f;
  if (ea < 20.0f) ea = 20.0f;
  book << "$e_i=e_0+e_a=" << widened(7, 1, e0) << "+" << widened(7, 1, ea) << "=" << widened_exact(7, 1, e0 + ea, static_cast<double>(e0) + ea) << R"(mm$\\[9pt])" << endl;
  load = {s.nn, so.factor, s.m, ea, {}};
  const float x = (so.eta_ns * e0 + ea) / s.rs;
  book << R"($(\eta_{ns} e_0+e_a)/r_s=()" << widened(7, 3, so.eta_ns) << R"(\times)" << widened(7, 1, e0) << "+" << widened(7, 1, ea)
       << ")/" << widened(7, 1, s.rs) << "="
       << widened_exact(7, 3, x, (shown(7, 3, so.eta_ns) * shown(7, 1, e0) + shown(7, 1, ea)) / shown(7, 1, s.rs))
       << R"($\\[9pt])" << endl;
  return x;
}

// The value of a number as a line prints it: the terms of a chain that go on to its result.
double printed(const Field& f) { return std::strtod(f.text.c_str(), nullptr); }

// Module 221: the deflection of the model column f = 0.1 l²/r and the second-order
// moment N f (divided by 2n above n = 0.5); X = (M + Nf)/(N rs), no ea.
float eccentricity_221(const CircleColumn& s, float kappa) {
  Unit& book = calc_book();
  book << R"(模型柱顶点的变位\\[9pt])" << endl;
  const float f = 0.1f * kappa * s.lcmm * s.lcmm;
  // The deflection, the second-order moment and their sum as the lines print them: carried in
  // double where a print passes single precision (a column of 10^8 mm).
  const double f_exact = 0.1 * kappa * static_cast<double>(s.lcmm) * s.lcmm;
  book << R"($f=0.1\times l^2/r=0.1\times)" << widened(7, 0, s.lcmm) << R"(^2\times)" << widened(9, 7, kappa) << "="
       << widened_exact(7, 2, f, f_exact) << R"(mm$\\[9pt])" << endl;
  book << R"(细长柱二阶弯矩\\[9pt])" << endl;
  const Field f_shown = widened_exact(9, 2, f, f_exact);
  const double f_printed = printed(f_shown);
  float m2nd = s.nn_actual * f;
  double m2nd_exact = static_cast<double>(s.nn_actual) * f_printed / 1.0e6;
  book << "$M_2=Nf=" << widened(12, 0, s.nn_actual) << R"(\times)" << f_shown << "=" << widened_exact(12, 2, m2nd / 1.0e6f, m2nd_exact)
       << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
  // The moment taken, N f of the deflection unrounded, for the brief report's lines that
  // print it in N·mm with more digits than a REAL holds.
  double m2nd_taken = static_cast<double>(s.nn_actual) * f_exact;
  if (s.n_actual > 0.5f) {
    m2nd = m2nd / (2.0f * s.n_actual);
    m2nd_exact = m2nd_exact / (2.0 * s.n_actual);
    m2nd_taken = m2nd_taken / (2.0 * s.n_actual);
  }
  brief_report() << " 轴力=" << widened(12, 1, s.nn_actual) << " (N) (n=" << widened(5, 2, s.n_actual) << ") 二阶M2="
                 << widened_exact(17, 1, m2nd, m2nd_taken) << "N·mm" << endl;
  if (s.gamma != 1.0f) {
    // The second-order moment of the actual force joins the moments of the static problem.
    const Field term = widened_exact(12, 2, m2nd / 1.0e6f, m2nd_exact);
    book << R"($\gamma_{RE}M_2=)" << widened(4, 2, s.gamma) << R"(\times)" << term << "="
         << widened_exact(12, 2, s.gamma * m2nd / 1.0e6f, s.gamma * printed(term)) << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
    // Mended: the brief report's product was in single precision ("0.80×104128136.0=
    // 83302512.0" for 83302508.8); it is that of its printed numbers.
    const Field moment = widened_exact(17, 1, m2nd, m2nd_taken);
    brief_report() << " γRE×M2=" << widened(4, 2, s.gamma) << "×" << moment << "="
                   << widened_exact(17, 1, s.gamma * m2nd, shown(4, 2, s.gamma) * printed(moment)) << "N·mm" << endl;
    m2nd = s.gamma * m2nd;
    m2nd_exact = s.gamma * m2nd_exact;
    m2nd_taken = static_cast<double>(s.gamma) * m2nd_taken;
  }
  const Field first = widened_exact(9, 2, s.m / 1.0e6f, s.m_exact);
  const Field second = widened_exact(9, 2, m2nd / 1.0e6f, m2nd_exact);
  const double sum = printed(first) + printed(second);
  book << "$M=M_1+M_2=" << first << "+" << second << "=" << widened_exact(9, 2, (s.m + m2nd) / 1.0e6f, sum)
       << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
  const float mt = s.m + m2nd;
  brief_report() << " 一阶+二阶M1+M2=" << widened_exact(17, 1, mt, s.m_exact * 1.0e6 + m2nd_taken) << "N·mm" << endl;
  return mt / (s.nn * s.rs);
}

// ------------------------------------------------------------------ the α search

struct CircleSearch {
  bool found = false;
  float alpha = 0;
  float nk = 0;  // the resistance of the last trial
};

// Bisection of the depth x of the compression zone between 0.1 r and the upper end
// 0.9 r (lowered until its resistance is no longer below the lower end's) to
// |n − n(α)| < 0.0001.
CircleSearch search_alpha(const CircleColumn& s, float x_rel) {
  Unit& book = calc_book();
  float x1 = 0.1f * s.r;
  float beta = GETBETA(s.r, x1);
  float alpha = beta / kCirclePi;
  const float na = GETRN(0, alpha, x_rel);
  if (s.flag == 1) {
    brief_report() << R"( 柱下端吕(5")β,b,α=)" << widened(10, 4, beta) << widened(10, 4, x_rel) << widened(10, 4, alpha) << " RN1="
                   << widened(9, 2, na) << endl;
  }
  float x2 = 0.9f * s.r;
  float nb = GETRN(1, GETBETA(s.r, x2) / kCirclePi, x_rel);
  // The upper end comes down by 0.01 r at a time, at the latest to the lower end.
  for (int step = 0; nb < na && step < 80; ++step) {
    x2 = x2 - 0.01f * s.r;
    nb = GETRN(1, GETBETA(s.r, x2) / kCirclePi, x_rel);
  }
  CircleSearch out;
  float last = -1.0f;
  for (int k = 1; k <= kCircleHalvings; ++k) {
    const float x = (x1 + x2) / 2.0f;
    // A depth that no longer moves cannot come nearer to the force: the search ends.
    if (x == last) break;
    last = x;
    beta = GETBETA(s.r, x);
    alpha = beta / kCirclePi;
    out.nk = GETRN(k, alpha, x_rel);
    book << "$x=" << widened(7, 1, x) << R"(,\ \beta=)" << widened(6, 3, beta) << R"(,\ \alpha=)" << widened(6, 4, alpha) << R"(,\ n=)"
         << widened(6, 3, out.nk) << R"($\\[9pt])" << endl;
    const float d = s.n - out.nk;
    if (std::fabs(d) < 0.0001f) {
      out.found = true;
      break;
    }
    if (d > 0.0001f) x1 = x;
    if (d < -0.0001f) x2 = x;
  }
  out.alpha = alpha;
  book << R"(迭代后得$\alpha=)" << widened(10, 4, alpha) << R"($\\[9pt])" << endl;
  return out;
}

// ------------------------------------------------------------------ the mechanical ratio s

float mechanical_ratio(const CircleColumn& s, float alpha, float nk, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float pa = kCirclePi * alpha;
  const float pa2 = 2.0f * pa;
  const float s1 = std::sin(pa);
  const float s3 = s1 * s1 * s1;
  const float s2 = std::sin(pa2);
  const float c2 = std::cos(pa2);
  const float t = alpha * (1.0f - s2 / pa2);
  if (s.flag == 0) {
    book << R"($\pi\alpha=)" << widened(6, 3, pa) << R"(,\ sin\pi\alpha=)" << widened(6, 3, s1) << R"(,\ 0.775sin^3\pi\alpha=)"
         << widened(6, 3, s3) << R"(,\ 2\pi\alpha=)" << widened(6, 3, pa2) << R"(,\ sin2\pi\alpha=)" << widened(6, 3, s2)
         << R"(,\ cos2\pi\alpha=)" << widened(6, 3, c2) << R"($\\[9pt])" << endl;
  } else {
    book << R"($\pi\alpha=)" << widened(6, 3, pa) << R"(,\ sin\pi\alpha=)" << widened(6, 3, s1) << R"(,\ 2\pi\alpha=)" << widened(6, 3, pa2)
         << R"(,\ sin2\pi\alpha=)" << widened(6, 3, s2) << R"(,\ \alpha(1-sin2\pi\alpha/2\pi\alpha)=)" << widened(6, 3, t)
         << R"($\\[9pt])" << endl;
  }
  float sr = 0.0f;
  if (alpha <= 0.625f) {
    const float bracket = 0.707f * (s2 - c2) + s1;
    if (s.flag == 0) {
      book << R"($\pi\alpha(1-sin2\pi\alpha/2\pi\alpha)=)" << widened(6, 3, kCirclePi * t)
           << R"(,\ [A]=0.707(sin2\pi\alpha-cos2\pi\alpha)+sin\pi\alpha=)" << widened(9, 3, bracket) << R"($\\[9pt])" << endl;
    } else {
      book << R"($cos2\pi\alpha=)" << widened(6, 3, c2) << R"(,\ [A]=0.707(sin2\pi\alpha-cos2\pi\alpha)+sin\pi\alpha=)"
           << widened(9, 3, bracket) << R"($\\[9pt])" << endl;
    }
    sr = (0.775f * s3 - x * kCirclePi * t) / (x * kCirclePi * (3.0f * alpha - 1.25f) - bracket);
    book << R"($s=\frac{0.775sin^3\pi\alpha-\pi\alpha(1-sin2\pi\alpha/2\pi\alpha))"
         << R"((\eta e_0+e_a)/r_s}{[(\eta e_0+e_a)/r_s]\pi(3\alpha-1.25)-[A]}=)" << widened(7, 3, sr) << R"($\\[9pt])" << endl;
    report << " α=" << widened(6, 4, alpha) << ", s=" << widened(7, 3, sr) << ", n=" << widened(5, 3, nk) << endl;
    return sr;
  }
  sr = (0.775f * s3 - kCirclePi * t * x) / (x * pa - s1);
  book << R"($s=\frac{0.775sin^3\pi\alpha-\pi\alpha(1-sin2\pi\alpha/2\pi\alpha))"
       << R"((\eta e_0+e_a)/r_s}{[(\eta e_0+e_a)/r_s]\pi\alpha-sin\pi\alpha}$\\[9pt])" << endl;
  book << R"($=\frac{0.775\times)" << widened(6, 3, s3) << "-" << widened(6, 3, kCirclePi) << R"(\times)" << widened(6, 3, t) << R"(\times)"
       << widened(6, 3, x) << "}{" << widened(6, 3, x) << R"(\times)" << widened(6, 3, pa) << "-" << widened(6, 3, s1) << "}=" << widened(7, 3, sr)
       << R"($\\[9pt])" << endl;
  const float np = (0.775f * alpha * s3 - t * s1) / (x * pa - s1);
  book << R"($n=\frac{0.775\alpha sin^3\pi\alpha-)" << R"(\alpha(1-sin2\pi\alpha/2\pi\alpha)sin\pi\alpha})"
       << R"({[(\eta e_0+e_a)/r_s]\pi\alpha-sin\pi\alpha}$\\[9pt])" << endl;
  book << R"($=\frac{0.775\times)" << widened(6, 4, alpha) << R"(\times)" << widened(6, 3, s3) << "-" << widened(6, 3, t) << R"(\times)"
       << widened(6, 3, s1) << "}{" << widened(6, 3, x) << R"(\times)" << widened(6, 3, pa) << "-" << widened(6, 3, s1) << "}=" << widened(7, 3, np)
       << R"($\\[9pt])" << endl;
  report << " α=" << widened(6, 4, alpha) << ", s=" << widened(7, 3, sr) << ", n=" << widened(5, 3, np) << endl;
  return sr;
}

// As = fc Ac s / fy, corrected for the bar circle at rs instead of 0.86 r: As × 0.86/q.
float steel_area(const CircleColumn& s, float sr) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float as = s.fc * s.ac * sr / s.fy;
  book << R"($A_s=f_cA_cs/f_y=)" << widened(5, 1, s.fc) << R"(\times)" << widened(12, 0, s.ac) << R"(\times)" << widened(12, 3, sr) << "/"
       << widened(5, 0, s.fy) << "=" << widened(12, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << " As=Fc×Ac×s/Fy=" << widened(5, 1, s.fc) << "×" << widened(12, 0, s.ac) << "×" << widened(12, 3, sr) << "/" << widened(5, 0, s.fy)
         << "=" << widened(12, 1, as) << "mm^2" << endl;
  const float q = s.rs / s.r;
  const int half = s.d / 2;
  book << R"(折减系数$C=0.86/(r_s/r)=0.86/()" << I(6, half - s.a) << "/" << I(6, half) << ")=0.86/" << widened(12, 3, q)
       << R"($\\[9pt])" << endl;
  report << " 折减系数C=0.86/(rs/r)=0.86/(" << I(6, half - s.a) << "/" << I(6, half) << ")=0.86/" << widened(5, 3, q) << endl;
  const float before = as;
  as = 0.86f * as / q;
  book << R"(折减后纵筋面积$A_s=0.86\times)" << widened(12, 1, before) << "/" << widened(7, 3, q) << "=" << widened(12, 1, as)
       << R"(mm^2$\\[9pt])" << endl;
  report << " 折减后纵筋面积As=0.86×" << widened(12, 1, before) << "/" << widened(7, 3, q) << "=" << widened(12, 1, as) << "mm^2" << endl;
  return as;
}

// ------------------------------------------------------------------ the bars and the results

// The section as Appendix E.0.4 takes it.
CircleSection appendix_section(const CircleColumn& s) {
  CircleSection c;
  c.r = s.r;
  c.rs = s.rs;
  c.area = s.ac;
  c.fc = s.fc;
  c.fy = s.fy;
  c.least_half = s.least_half;
  return c;
}

// All the bars of the tables.
constexpr int kAllBars = static_cast<int>(std::size(kCircleDiameters));

// The first `listed` bars of the tables.
std::span<const int> diameters_of(int listed) {
  return std::span<const int>(kCircleDiameters).first(static_cast<std::size_t>(listed));
}
std::span<const float> areas_of(int listed) {
  return std::span<const float>(kCircleBarAreas).first(static_cast<std::size_t>(listed));
}

// Bars that would stand closer than 50 mm in the clear on the circle (GB 50010 9.3.1-1):
// fewer, larger ones of the first `listed` bars that give `area` within 5 %, with the line
// that says so; the bars as they were where none does.
void fewer_on_the_circle(const CircleColumn& s, CircleBars& bars, float area, int listed) {
  const int d = kCircleDiameters[bars.index];
  if (spaced_on_circle(s.rs, bars.count, d)) return;
  const CircleBars close = bars;
  if (!fewer_larger_bars(appendix_section(s), bars, diameters_of(listed), areas_of(listed), area, false, 0.05f * s.ac)) {
    return;
  }
  fewer_bars_line(s.rs, close.count, d, bars.count, kCircleDiameters[bars.index]);
}

// The least area of the bars of one half of the circle of a member in tension (GB 50010
// Table 8.5.1), where the bars chosen fall short of it.
void least_half_line(const CircleColumn& s, int nbar) {
  const float term = 45.0f * s.ft / s.fy;
  const Field least = widened(9, 1, s.least_half);
  const Field percent = widened(5, 3, 100.0f * s.least_half / s.ac);
  calc_book() << R"(受拉构件一侧受拉钢筋(圆周上一半的钢筋,\ )" << N(2, half_of_circle(nbar))
              << R"(根)最小配筋率按GB50010-2010表8.5.1取$max(0.20\%,\ 45f_t/f_y=45\times)" << widened(4, 2, s.ft) << "/"
              << I(3, static_cast<int>(s.fy)) << "=" << widened(5, 3, term) << R"(\%)=)" << percent << R"(\%$,\ 即)" << least
              << R"($mm^2$\\[9pt])" << endl;
  brief_report() << " 受拉构件一侧受拉钢筋(圆周上一半的钢筋, " << N(2, half_of_circle(nbar))
                 << "根)最小配筋率按GB50010-2010表8.5.1取max(0.20%,45ft/fy=45×" << widened(4, 2, s.ft) << "/"
                 << I(3, static_cast<int>(s.fy)) << "=" << widened(5, 3, term) << "%)=" << percent << "%, 即" << least << "mm^2"
                 << endl;
}

// The bars for the area `as` (0 or more): the count of the circle (at least 8), the first
// listed bar that gives the area per bar, then the target ratio and the least half of a
// member in tension; `again` for a later choice of a design, which does not repeat the
// line of the eight bars; of the first `rules.listed` bars of the tables only (those that
// fit a: more of them where a thicker one would give the area, with the line that says
// so), fewer larger ones where `rules.spaced` and they would stand closer than 50 mm in
// the clear. False when no bar can be chosen (its lines and the result written, both
// files closed).
// Mended: a circle of more than 99 bars printed its count as asterisks; the fields of the
// count widen just enough.
bool choose_bars(const CircleColumn& s, float as, CircleBars& bars, bool again, BarsRules rules) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int listed = rules.listed;
  const float required = as > 0.0f ? as : 0.0f;
  // The line of GB 50010 9.3.1's eight bars once, where the estimate is chosen again.
  int nbar = again ? std::max(IFDNBAR(s.d, 40.0f), 8) : circular_column_bars(s.d);
  book << "试配的纵筋根数Nbar=" << N(2, nbar) << R"(\\[9pt])" << endl;
  report << " 试配的纵筋根数 NBAR=" << N(2, nbar) << endl;
  const std::span<const int> diameters = diameters_of(listed);
  const std::span<const float> areas = areas_of(listed);
  // Where a bar thicker than those listed would give the area per bar at this count.
  const auto thicker = [&](float per_bar) {
    if (listed >= kAllBars || !(per_bar > areas.back())) return;
    const float* at = std::find_if(std::begin(kCircleBarAreas), std::end(kCircleBarAreas),
                                   [&](float a) { return !(a < per_bar); });
    const int d = at != std::end(kCircleBarAreas) ? kCircleDiameters[at - std::begin(kCircleBarAreas)]
                                                  : kCircleDiameters[kAllBars - 1];
    fitting_bars_line(s.a, d, diameters.back());
  };
  float per_bar = required / static_cast<float>(nbar);
  thicker(per_bar);
  int d = 0;
  float provided = 0.0f;
  bool chosen = FDASD1T(nbar, per_bar, d, provided, diameters, areas);
  const float rho = provided / s.ac;
  const float rho_min = s.rho_min;
  if (chosen && rho < rho_min) {
    least_ratio_line(100.0f * rho_min, s.ratio);
    book << R"(计算配筋小于目标最小配筋率，采用以下最小配筋\\[9pt])" << endl;
    report << " 计算配筋小于目标最小配筋率，采用以下最小配筋" << endl;
    per_bar = s.ac * rho_min / static_cast<float>(nbar);
    thicker(per_bar);
    chosen = FDASD1T(nbar, per_bar, d, provided, diameters, areas);
  }
  if (chosen && static_cast<float>(half_of_circle(nbar)) * provided / static_cast<float>(nbar) < s.least_half) {
    least_half_line(s, nbar);
    per_bar = s.least_half / static_cast<float>(half_of_circle(nbar));
    thicker(per_bar);
    chosen = FDASD1T(nbar, per_bar, d, provided, diameters, areas);
  }
  if (!chosen) {
    book << R"(钢筋无法选配，请加大截面再算\\[9pt])" << endl;
    if (s.trial) return false;
    put_result(dlg::kResult, "钢筋无法选配，请加大截面再算", 2);
    put_result(dlg::kResult2, " ", 0);
    finish_files();
    return false;
  }
  bars.count = nbar;
  bars.index = static_cast<int>(std::find(std::begin(kCircleDiameters), std::end(kCircleDiameters), d) - std::begin(kCircleDiameters));
  return true;
}

// Bars that the circle does not hold 50 mm apart in the clear (GB 50010 9.3.1-1), where
// the choice keeps them so: fewer larger ones that give the area `as` asked (or the least
// ratio) within 5 %, or, where none does, true.
bool beyond_the_circle(const CircleColumn& s, CircleBars& bars, float as, BarsRules rules) {
  if (!rules.spaced) return false;
  fewer_on_the_circle(s, bars, std::max(as, s.ac * s.rho_min), rules.listed);
  return !spaced_on_circle(s.rs, bars.count, kCircleDiameters[bars.index]);
}

// How the bars of a choice stand on the circle: 50 mm apart in the clear, or not, or the
// calculation has ended (no bar could be chosen; its result written, both files closed).
enum class Placed { spaced, close, closed };

// The bars of a choice on the circle where it keeps them 50 mm apart in the clear (GB
// 50010 9.3.1-1): fewer larger ones where they would stand closer; where none give the
// area of the estimate, the least bars, which the check of `rule` then raises (with the
// line that says so), fewer larger ones of those where they too stand closer.
Placed on_the_circle(const CircleColumn& s, CircleBars& bars, float as, BarsRules rules, bool& from_least, const char* rule) {
  if (!beyond_the_circle(s, bars, from_least ? 0.0f : as, rules)) return Placed::spaced;
  if (from_least) return Placed::close;
  estimate_beyond_the_circle_line(s.rs, bars.count, kCircleDiameters[bars.index], rule);
  from_least = true;
  if (!choose_bars(s, 0.0f, bars, true, rules)) return Placed::closed;
  return beyond_the_circle(s, bars, 0.0f, rules) ? Placed::close : Placed::spaced;
}

// No arrangement within 5 % carries the load of the check (its lines are written): the
// words of what the last one tried misses.
void no_arrangement(const CircleColumn& s, const std::string& missed) {
  if (s.trial) return;
  put_result(dlg::kResult, "配筋率达5%仍不满足" + missed + "，请加大截面再算", 2);
  put_result(dlg::kResult2, " ", 0);
  finish_files();
}

// Fewer than the eight bars of GB 50010 9.3.1 (不宜少于8根), which the clear spacing of
// 9.3.1-1 (不应小于50mm) leaves no room for, but not fewer than six (不应少于6根).
void fewer_than_eight_line(const CircleColumn& s, int nbar, int d) {
  const float clear = clear_spacing_on_circle(s.rs, 8, static_cast<float>(d));
  const int places = decimals_below(clear, kColumnClearSpacing, 1);
  const Field shown = widened(places + 3, places, clear);
  calc_book() << R"(8根)" << I(2, d) << R"(mm钢筋在$r_s=)" << widened(6, 1, s.rs) << R"(mm$的圆周上净距$)" << shown
              << R"(mm<50mm$,\ 取)" << N(2, nbar) << R"(根(GB50010-2010第9.3.1条:\ 圆柱中纵向钢筋不宜少于8根,\ 不应少于6根)\\[9pt])" << endl;
  brief_report() << " 8根" << I(2, d) << "mm钢筋在rs=" << widened(6, 1, s.rs) << "mm的圆周上净距" << shown << "mm＜50mm, 取" << N(2, nbar)
                 << "根(GB50010-2010第9.3.1条: 圆柱中纵向钢筋不宜少于8根, 不应少于6根)" << endl;
}

std::string compression_cover_not_met(const CircleColumn& s, const CircleVars& v, int d);

void write_results(const CircleColumn& s, const CircleVars& v, const CircleBars& bars) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int nbar = bars.count;
  const int d = kCircleDiameters[bars.index];
  if (nbar < 8) fewer_than_eight_line(s, nbar, d);
  const float provided = static_cast<float>(nbar) * kCircleBarAreas[bars.index];
  const float rho = provided / s.ac;
  book << " 配筋结果：" << N(3, nbar) << "根，直径D" << I(2, d) << "钢筋，$A_s=" << widened(7, 1, provided)
       << R"(mm^2,\ \rho_s=)" << widened(4, 2, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  report << " N=" << widened(8, 1, v.N) << " M2=" << widened(8, 1, s.m2) << " bars" << N(2, nbar) << "D" << I(2, d)
         << " As=" << widened(7, 1, provided) << "mm^2,ρ=" << widened(4, 2, 100.0f * rho) << "%" << endl;
  // Bars that do not fit the cover a (GB 50010 8.2.1-1), or stand closer than 50 mm in the
  // clear on their circle (9.3.1-1), where none that meets both carries the load, are said
  // not to meet them with what they need, in place of their area.
  const std::string cover = v.N >= 0.0f ? compression_cover_not_met(s, v, d) : cover_not_met(s.a, d);
  const std::string spacing = circle_spacing_not_met(s.rs, nbar, d);
  const std::string notes = both_words(cover, spacing);
  if (!notes.empty()) {
    put_result(dlg::kResult, Line() << N(2, nbar) << "根" << I(2, d) << "mm直径钢筋," << notes, 0);
  } else {
    put_result(dlg::kResult,
               Line() << N(2, nbar) << "根" << I(2, d) << "mm直径钢筋,As=" << widened(7, 1, provided) << "mm^2,ρ="
                      << widened(5, 2, 100.0f * rho) << "%",
               2);
  }
  std::string second;
  if (rho > 0.05f) {
    second = Line() << "配筋率ρ=" << widened(5, 2, 100.0f * rho) << "%,超过最大配筋率了！";
    // Mended: a ratio above 5 % (GB 50010 9.3.1) was said in the second result line only;
    // it now stands in the brief report and the book as well, and for 214, whose first
    // line showed the bars as a design, in the first line too. The model column (221)
    // keeps its bars in field 1025 beside the message in 1026.
    report << " " << second << endl;
    book << R"(配筋率$\rho=)" << widened(5, 2, 100.0f * rho) << R"(\%$,超过最大配筋率了！\\[9pt])" << endl;
    if (s.flag == 0 && spacing.empty()) put_result(dlg::kResult, cover.empty() ? second : both_words(second, cover), 2);
  } else if (s.flag == 1) {
    report << " 配筋率ρ=" << widened(5, 2, 100.0f * rho) << " %" << endl;
    second = Line() << "配筋率ρ=" << widened(5, 2, 100.0f * rho) << " %";
  } else {
    const float lambda = s.lcmm / static_cast<float>(s.d);
    if (lambda < 25.0f) {
      report << " 配筋率ρ=" << widened(5, 2, 100.0f * rho) << " %" << endl;
      second = Line() << "配筋率ρ=" << widened(5, 2, 100.0f * rho) << " %";
    } else {
      second = Line() << "配筋率ρ=" << widened(5, 2, 100.0f * rho) << " %, 柱细长比=" << widened(5, 1, lambda)
                      << " 建议用模型柱法再计算。";
      report << " " << second << endl;
    }
  }
  put_result(dlg::kResult2, second, 2);
  finish_files();
}

// Mended (GB 50010 E.0.4, 9.3.1): the design refused where the estimate of its method
// passed the limits of the section (s > 1, or bars above the largest ratio of 5 %) before
// E.0.4 was asked, and that estimate (its factor 0.86/(rs/r), the form 0.775 sin³πα) can
// ask for twice the steel that E.0.4 needs (214: D 300, a 60, C50, bars 400, Lc 3147,
// N 1398, M2 47.8 gave 6φ32 = 6.83 %, where 6φ22 = 3.23 % carries the load). The
// arrangements of the bar rules are then checked by E.0.4 from the least bars up and the
// first that carries the load is taken; the section is refused as too small only where
// none within 5 % carries it.
void estimate_s_beyond_one(float sr, float alpha) {
  calc_book() << "$s=" << widened(7, 3, sr) << R"(,\ \alpha=)" << widened(6, 4, alpha)
              << R"(,\ s>1.0$,\ 由最小配筋起按附录E.0.4配筋\\[9pt])" << endl;
  brief_report() << " s=" << widened(7, 3, sr) << ",α=" << widened(6, 4, alpha) << " s＞1.0，由最小配筋起按附录E.0.4配筋" << endl;
}

float ratio_of(const CircleColumn& s, const CircleBars& bars) {
  return static_cast<float>(bars.count) * kCircleBarAreas[bars.index] / s.ac;
}

void estimate_above_largest_ratio(const CircleColumn& s, const CircleBars& bars) {
  estimate_above_largest_ratio_line(bars.count, kCircleDiameters[bars.index], static_cast<float>(bars.count) * kCircleBarAreas[bars.index],
                                    100.0f * ratio_of(s, bars), "E.0.4");
}

// Module 221: the load of the check by Appendix E.0.4 with the clauses 6.2.3 to 6.2.5:
// the vector moment M as M2, and as no other end moment is given, M1 = M2, so Cm = 1.0
// and ηns = 1 + (lc/D)² ζc h0 / (1300 (M/N + ea)) with h0 = D − a = r + rs; ea = D/30, at
// least 20 mm. `explain` writes how, for the lines of the check.
CircleDemand load_221(const CircleColumn& s, std::function<void()>& explain) {
  float ea = static_cast<float>(s.d) / 30.0f;
  if (ea < 20.0f) ea = 20.0f;
  const float zeta = std::min(0.5f * s.fc * s.ac / s.nn_actual, 1.0f);
  const float slender = s.lcmm / static_cast<float>(s.d);
  const float h0 = static_cast<float>(s.d - s.a);
  const float eta = 1.0f + slender * slender * zeta * h0 / (1300.0f * (s.m / s.nn + ea));
  explain = [zeta, eta]() {
    calc_book() << R"(验算取矢量弯矩为$M_2$，$M_1=M_2,\ C_m=1.0,\ \zeta_c=)" << widened(5, 3, zeta)
                << R"(,\ \eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{D})^2\zeta_c=)" << widened(6, 3, eta)
                << R"($\\[9pt])" << endl;
    brief_report() << " 验算取矢量弯矩为M2, M1=M2, Cm=1.0, ζc=" << widened(5, 3, zeta) << ", ηns=" << widened(6, 3, eta) << endl;
  };
  return {s.nn, std::max(eta, 1.0f), s.m, ea, {}};
}

// Mended (GB 50010 E.0.4): modules 214 and 221 stopped where their search found no α (its
// bisection ended at one end of its trial depths), at a low axial ratio with a large e0,
// where E.0.4 needs no steel; the design goes on from the least bars of the bar rules,
// which the check below raises until they carry the load.
void least_bars_instead(const CircleColumn& s, float nk) {
  brief_report() << " 迭代后n=" << widened(6, 3, s.n) << ",抗力n=" << widened(6, 3, nk) << ",不能求得α，由最小配筋起按附录E.0.4配筋"
                 << endl;
  calc_book() << R"(迭代后$n=)" << widened(6, 3, s.n) << R"(,\ n_k=)" << widened(6, 3, nk)
              << R"($,\ 不能求得$\alpha$，由最小配筋起按附录E.0.4配筋\\[9pt])" << endl;
}

}  // namespace

// ------------------------------------------------------------------ GETBETA, GETRN

float GETBETA(float r, float b) { return 4.0f * std::atan2(b, std::sqrt(2.0f * r * b - b * b)); }

float GETRN(int icall, float alpha, float x) {
  if (x < 0.0f) brief_report() << " GETRN B=" << widened(7, 3, x) << endl;
  Unit& book = calc_book();
  const float pa = kCirclePi * alpha;
  const float pa2 = 2.0f * pa;
  const float s1 = std::sin(pa);
  const float s3 = s1 * s1 * s1;
  const float s2 = std::sin(pa2);
  const float c2 = std::cos(pa2);
  const float t = alpha * (1.0f - s2 / pa2);
  if (icall == 0) {
    book << R"(初设$\alpha=)" << widened(6, 3, alpha) << R"(,\ \pi\alpha=)" << widened(6, 3, pa) << R"(,\ sin\pi\alpha=)"
         << widened(6, 3, s1) << R"(,\ sin2\pi\alpha=)" << widened(6, 3, s2) << R"(,\ cos2\pi\alpha=)" << widened(6, 3, c2)
         << R"($\\[9pt])" << endl;
  }
  if (alpha > 0.625f) {
    const float n = (0.775f * alpha * s3 - t * s1) / (kCirclePi * alpha * x - s1);
    if (icall == 0) {
      book << R"($n=\frac{0.775\alpha sin^3\pi\alpha-)" << R"(\alpha(1-sin2\pi\alpha/2\pi\alpha)sin\pi\alpha})"
           << R"({\eta e_i\pi\alpha/r_s-sin\pi\alpha}$\\[9pt])" << endl;
    }
    return n;
  }
  const float bracket = 0.707f * (s2 - c2) + s1;
  const float n = (0.775f * s3 * (3.0f * alpha - 1.25f) - t * bracket) / (x * kCirclePi * (3.0f * alpha - 1.25f) - bracket);
  if (icall == 0) {
    book << R"($[A]=0.707(sin2\pi\alpha-cos2\pi\alpha)+sin\pi\alpha=)" << widened(20, 3, bracket) << R"($\\[9pt])" << endl;
    book << R"($n=\frac{0.775sin^3\pi\alpha(3\alpha-1.25)-\alpha[1-(sin2\pi\alpha/2\pi\alpha)][A]})"
         << R"({[(\eta e_0+e_a)/r_s]\pi(3\alpha-1.25)-[A]}$\\[9pt])" << endl;
  }
  return n;
}

// ------------------------------------------------------------------ RCCPJ

namespace {

// The section, the strengths and the forces of the static problem (γRE N with γRE M in a
// seismic design), with their lines.
CircleColumn circle_column(int flag, const CircleVars& v, float lc, float ne) {
  Unit& report = brief_report();
  CircleColumn s;
  s.flag = flag;
  s.a = v.a;
  s.d = v.D;
  s.m1 = v.M1;
  s.m2 = v.M2;
  s.rho_min = 0.01f * (v.N >= 0.0f ? least_ratio(v.ratio, v.JS, v.CC) : v.ratio);
  s.ratio = v.ratio;
  if (v.KDZ > 0) s.gamma = seismic_actions(ne, v.N, s.m1, s.m2);

  s.lc = lc;
  s.ne = ne;
  s.lcmm = 1000.0f * lc;
  s.fc = GETFC(static_cast<float>(v.CC));
  report << " CC=" << widened(5, 1, static_cast<float>(v.CC)) << " 两方向上下支撑点间距离=" << widened(9, 0, s.lcmm) << " mm" << endl;
  s.fy = circle_fy(v.JS);
  report << " DC=" << widened(7, 0, static_cast<float>(v.D)) << " mm,Fy= " << I(3, static_cast<int>(s.fy)) << " N/mm^2"
         << endl;
  s.m = 1.0e6f * s.m2;
  report << " 作用弯矩M1=" << widened(15, 1, s.m) << "N·mm" << endl;

  const float dr = static_cast<float>(v.D);
  s.ac = dr * kCirclePi * dr * 0.25f;
  s.r = 0.5f * dr;
  s.rs = s.r - static_cast<float>(v.a);
  s.nn_actual = 1000.0f * v.N;
  s.n_actual = s.nn_actual / (s.fc * s.ac);
  s.nn = 1000.0f * (s.gamma * v.N);
  s.n = s.nn / (s.fc * s.ac);
  calc_book() << R"($A_c=0.25\pi D^2=0.25\times3.1416\times)" << I(5, v.D) << "^2=" << widened(12, 0, s.ac) << R"(mm^2$\\[9pt])"
              << endl;
  return s;
}

// Module 221: the vector moment of Mx and My, and the curvature 1/r of the model column;
// returns 1/r.
float model_column_curvature(CircleColumn& s) {
  Unit& book = calc_book();
  s.m = 1.0e6f * std::sqrt(s.m1 * s.m1 + s.m2 * s.m2);
  s.m_exact = std::sqrt(static_cast<double>(s.m1) * s.m1 + static_cast<double>(s.m2) * s.m2);
  book << R"(矢量弯矩$M_1=\sqrt{M^2_x+M^2_y}=\sqrt{)" << widened(9, 2, s.m2) << "^2+" << widened(9, 2, s.m1) << "^2}="
       << widened_exact(9, 2, s.m / 1.0e6f, s.m_exact) << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
  const float kappa = (0.0033f + s.fy / 200000.0f) / static_cast<float>(s.d - s.a);
  book << R"($\frac{1}{r}=\frac{0.0033+f_y/E_s}{D-a}=\frac{0.0033+)" << widened(4, 0, s.fy) << "/200000}{"
       << widened(5, 0, static_cast<float>(s.d - s.a)) << "}=" << widened(9, 7, kappa) << R"($\\[9pt])" << endl;
  brief_report() << " 曲率RDR1=1/r=" << widened(12, 8, kappa) << endl;
  book << R"($\upsilon=N/(f_cA_c)=)" << widened(12, 0, s.nn_actual) << "/(" << widened(4, 1, s.fc) << R"(\times)"
       << widened(9, 0, s.ac) << ")=" << widened(6, 3, s.n_actual) << R"($\\[9pt])" << endl;
  return kappa;
}

// Eccentric tension (214, N < 0): the area of both eccentricities by one formula with the
// bars 40 mm in, then the bars, checked by 6.2.25.
void design_in_tension(CircleColumn& s, const CircleVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float n_abs = std::fabs(s.nn);
  // Mended (GB 50010 Table 8.5.1: 偏心受拉构件一侧的受拉钢筋 max(0.20 %, 45 ft/fy) of the
  // section): the bars in tension were held to the dialog's ratio alone (D 1000, C30, bars
  // of 400, N −100, M2 10: fifteen bars of 12 mm, seven of them on a half, 0.101 %). The
  // bars of each half of the circle are held to it.
  s.ft = GETFT(static_cast<float>(v.CC));
  s.least_half = std::max(0.002f, 0.45f * s.ft / s.fy) * s.ac;
  const float e0 = s.m / n_abs;
  book << "$e_0=M/N=" << widened(9, 1, e0) << R"(mm$,\ 判断大小偏拉\\[9pt])" << endl;
  report << " e0=M/N=" << widened(9, 1, e0) << " mm, 判断大小偏拉" << endl;
  float as = 0.86f * n_abs * (1.42f * e0 + s.r) / (s.fy * (s.r - 40.0f));
  if (!(as > 0.0f)) as = 0.0f;
  if (e0 <= s.r) {
    book << R"($e_O\leq R$,\ 小偏拉，计算出的$A_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
    report << " eO ≤ R 小偏拉，计算出的As=" << widened(9, 1, as) << endl;
  } else {
    // Mended: the line wrote "\gt", which LaTeX does not know, and the book stopped there.
    book << R"($e_0>R$,\ 大偏拉，计算出的$A_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
    report << " e0 ＞ R 大偏拉，计算出的As=" << widened(9, 1, as) << endl;
  }
  // Mended (GB 50010 6.2.25, Appendix E): the area of the formula above, 0.86 N (1.42 e0
  // + r) / (fy (r − 40)), is an estimate that falls short of 6.2.25-1 with Mu of E.0.4
  // (D 800, a 60, C35, bars of 500, N −2000, M2 100: 5173.2 mm² carry 0.967 of N), and the
  // bars chosen for it were not checked. They are checked, and while short the next
  // arrangement of the bar rules is taken.
  const auto tension_bars = [&](BarsRules rules, bool again, CircleBars& bars) {
    if (!choose_bars(s, as, bars, again, rules)) return BarsStage::closed;
    bool from_least = false;
    const Placed placed = on_the_circle(s, bars, as, rules, from_least, "第6.2.25条");
    if (placed != Placed::spaced) return placed == Placed::closed ? BarsStage::closed : BarsStage::short_of;
    CircleSection c = appendix_section(s);
    c.spaced = rules.spaced;
    bool spacing = false;
    if (check_circle_bars_in_tension(c, n_abs, s.m, bars, diameters_of(rules.listed), areas_of(rules.listed), &spacing)) {
      return BarsStage::carried;
    }
    if (spacing) return BarsStage::short_of;
    put_result(dlg::kResult, "配筋率达5%仍不满足第6.2.25条，请加大截面再算", 2);
    put_result(dlg::kResult2, " ", 0);
    finish_files();
    return BarsStage::closed;
  };
  CircleBars bars;
  if (bars_of_the_rules(fitting_count(s.a, kCircleDiameters), kCircleDiameters,
                        [&](BarsRules rules, bool again) { return tension_bars(rules, again, bars); })) {
    write_results(s, v, bars);
  }
}

// Eccentric compression (214 with N ≥ 0, 221): the relative eccentricity, α, the
// mechanical ratio s and the area of the method, then the bars, checked by E.0.4.
bool design_in_compression(const CircleColumn& s, const CircleVars& v, float kappa, CircleBars* taken) {
  const float i = 0.25f * static_cast<float>(s.d);
  calc_book() << R"(圆截面惯性矩$i=D/4=)" << widened(7, 1, i) << R"(mm,\ l_c/i=)" << widened(9, 2, s.lcmm / i) << R"($\\[9pt])"
              << endl;
  brief_report() << " 圆截面惯性矩i=D/4=" << widened(7, 1, i) << "mm, lc/i=" << widened(9, 2, s.lcmm / i) << endl;

  float x = 0.0f;
  CircleDemand load;
  std::function<void()> explain;
  if (s.flag == 0) {
    if (v.KDZ > 0) second_order_of_actual_forces_line();
    x = eccentricity_214(s, i, {v.N, v.M1, v.M2}, s.gamma * v.N, load);
  } else {
    x = eccentricity_221(s, kappa);
    load = load_221(s, explain);
  }
  // Mended (GB 50010 6.2.15, 6.2.17): the bars were never checked as those of an axial
  // member, which a circle is in every plane: at small moments E.0.4 asks little more than
  // the section at e_a, and a slender column got a short column's bars (D 400, a 40, C30,
  // bars of 400, Lc 8 m, N 1797, M1 = M2 = 1.44: eight bars of 12 mm, which carry 0.9 ×
  // 0.675 × (14.3 × 125664 + 360 × 904.8) = 1289.6 kN). The check of E.0.4 asks it too, φ by
  // Lc/D of Table 6.2.15.
  load.axial = circle_axial_check(s.lcmm, s.d, s.fy);

  const CircleSearch found = search_alpha(s, x);
  float as = 0.0f;
  bool least = false;
  if (!found.found) {
    least_bars_instead(s, found.nk);
    least = true;
  } else {
    const float sr = mechanical_ratio(s, found.alpha, found.nk, x);
    if (sr > 1.0f) {
      estimate_s_beyond_one(sr, found.alpha);
      least = true;
    } else {
      as = steel_area(s, sr);
    }
  }
  const auto compression_bars = [&](BarsRules rules, bool again, CircleBars& bars) {
    bool from_least = least;
    if (!choose_bars(s, as, bars, again, rules)) return BarsStage::closed;
    if (!from_least && ratio_of(s, bars) > 0.05f) {
      estimate_above_largest_ratio(s, bars);
      from_least = true;
      if (!choose_bars(s, 0.0f, bars, true, rules)) return BarsStage::closed;
    }
    const Placed placed = on_the_circle(s, bars, as, rules, from_least, "附录E.0.4");
    if (placed != Placed::spaced) return placed == Placed::closed ? BarsStage::closed : BarsStage::short_of;
    // Mended (GB 50010 E.0.4, 6.2.3-6.2.5, 6.2.17): the bars of the design above (its factor
    // 0.86/(rs/r), ηns on e0 without Cm, the form 0.775 sin³πα) fell short of E.0.4 with
    // e_i = Cm ηns M2/N + ea at high axial ratios; they are checked, and while short the
    // next arrangement of the bar rules is taken.
    // A seismic design shows the check of its bars whatever it finds: the load of E.0.4 is
    // then γRE N with γRE M, which the lines of the method above do not show. So does a
    // later choice, whose bars the lines before it left as falling short.
    CircleSection c = appendix_section(s);
    c.spaced = rules.spaced;
    const bool tell = from_least || again || v.KDZ > 0;
    bool spacing = false;
    if (check_circle_bars(c, load, bars, diameters_of(rules.listed), areas_of(rules.listed), tell, explain, &spacing)) {
      return BarsStage::carried;
    }
    if (spacing) return BarsStage::short_of;
    no_arrangement(s, circle_rules_missed(c, load, static_cast<float>(bars.count) * kCircleBarAreas[bars.index]));
    return BarsStage::closed;
  };
  CircleBars bars;
  if (bars_of_the_rules(fitting_count(s.a, kCircleDiameters), kCircleDiameters,
                        [&](BarsRules rules, bool again) { return compression_bars(rules, again, bars); })) {
    if (taken != nullptr) {
      *taken = bars;
      return true;
    }
    write_results(s, v, bars);
  }
  return false;
}

// The diameter of the bars that the design takes at the cover a, its lines written nowhere
// (the files' lines are put back as they were); 0 where it takes none.
int diameter_at(const CircleColumn& taken, const CircleVars& typed, int a) {
  CircleVars v = typed;
  v.a = a;
  const LinesKept kept;
  CircleColumn s = circle_column(taken.flag, v, taken.lc, taken.ne);
  s.trial = true;
  const float kappa = s.flag == 1 ? model_column_curvature(s) : 0.0f;
  CircleBars bars;
  const bool found = design_in_compression(s, v, kappa, &bars);
  return found ? kCircleDiameters[bars.index] : 0;
}

// The a that mends the cover of bars of d mm (GB 50010 8.2.1-1): the design worked again at
// the a they need, then at the a that the bars it takes there need, until they fit (at most
// eight times); 0 where at some a the dialog refuses or the design takes no bars.
int mending_cover(const CircleColumn& s, const CircleVars& v, int d) {
  int a = cover_needs(d);
  for (int step = 0; step < 8; ++step) {
    if (a > 999 || 2LL * a >= v.D) return 0;
    const int again = diameter_at(s, v, a);
    if (again == 0) return 0;
    if (cover_fits(a, again)) return a;
    a = cover_needs(again);
  }
  return 0;
}

// Bars of d mm that do not fit the cover a of a compression design: the lines and words of
// cover_not_met where the design worked again at the a they need takes bars that fit it (at
// that a), else lines naming the section, which that a does not carry the load with.
std::string compression_cover_not_met(const CircleColumn& s, const CircleVars& v, int d) {
  if (cover_fits(s.a, d)) return {};
  return cover_not_met_mended(s.a, d, mending_cover(s, v, d));
}

}  // namespace

// Mended (214 and 221): a force, a moment or a length beyond the usual gave N/(fc A), ei,
// the deflection f and the areas too wide for their fields, printed as asterisks; the
// routine has no stop for so slender a column, and the fields of the lines widen just
// enough (a section too small for the force still ends in its own stop).
void RCCPJ(int flag, const CircleVars& v, float lc) {
  if (flag == 0) {
    TEXHEADR(214, "zoq0214.pdf", "圆形柱承载力计算");
  } else {
    TEXHEADR(221, "zoq0221.pdf", "圆形细长柱承载力计算");
  }
  TEXZDCFIG(0, v.D, 0, v.D, 0);
  input_lines(v, lc);
  const float ne = target_ratio_lines(v);
  calc_book() << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  if (v.KDZ > 0 && stopped_at_axial_ratio_ceiling(ne, {dlg::kResult2})) {
    finish_files();
    return;
  }
  CircleColumn s = circle_column(flag, v, lc, ne);
  const float kappa = flag == 1 ? model_column_curvature(s) : 0.0f;
  if (v.N < 0.0f) {
    design_in_tension(s, v);
  } else {
    design_in_compression(s, v, kappa, nullptr);
  }
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow circular_row(int code) {
  ModuleRow m;
  m.code = code;
  m.report = code == 214 ? "圆形短中长柱设计.OUT" : "圆截面细长柱配筋.OUT";
  m.pane_open = dlg154::kOpenHeight;
  m.pane_closed = dlg154::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 154;
  item.height = dlg154::kClosedHeight;
  item.lock = 2;
  if (code == 214) {
    item.edits = {{FieldEdit::Hide, dlg154::kAs, ""}};
    item.sized_after_edits = true;
  } else {
    item.title = "ZOQ-221圆形截面细长柱偏心受压计算";
    item.edits = {{FieldEdit::Text, dlg154::kM2Label, "Mx"},
                  {FieldEdit::Text, dlg154::kM1Label, "My"},
                  {FieldEdit::Hide, dlg154::kAs, ""}};
  }
  item.fill = fill_hook<CircleVars>(code, GPDLGC);
  m.preview.pane_height = dlg154::kClosedHeight;
  m.preview.draw = [code](Shell& s) {
    CircleVars& v = s.fill_vars<CircleVars>();
    WDialogGetInteger(dlg154::kD, v.D);
    BPUTFIG1(1, 6, 0, v.D, code == 221 ? 221 : 0);
  };
  Sequence& q = m.seq;
  q.button = dlg154::kCalculate;
  q.order = "R O E S L C P";
  q.read = read_hook<CircleVars>(code, GPDLGC);
  q.lines = [](Shell& s) {
    const CircleVars& v = s.calc_vars<CircleVars>();
    // Mended: an Lc of eight digits, which the file keeps, printed as asterisks in I7.
    brief_report() << " a=" << I(3, v.a) << "; D=" << I(5, v.D) << "; Lc=" << I(fits_int(7, v.Lc) ? 7 : 8, v.Lc) << " mm"
                   << endl;
  };
  q.calc = [code](Shell& s) {
    const CircleVars& v = s.calc_vars<CircleVars>();
    // The shell hands the calculation the length in metres.
    RCCPJ(code == 214 ? 0 : 1, v, static_cast<float>(v.Lc) / 1000.0f);
  };
  q.report_field = dlg154::kReport;
  return m;
}

}  // namespace

void register_circular_columns(Registry& r) {
  r.add_dialog(dialog154());
  r.add(circular_row(214));
  r.add(circular_row(221));
}

}  // namespace zoq
