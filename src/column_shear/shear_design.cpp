// Module 501 for a rectangular column: RCVPJ1, the ties of a column for the shear Vy
// along the depth h with the axial force N, non-seismic (GB 50010 6.3.12, 6.3.14, 9.3.2)
// or for seismic grades 1 to 4 (11.4.6 to 11.4.8, 11.4.12, 11.4.17, 11.4.18).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "column_shear/column_shear.h"
#include "kernel/bars.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/column_terms.h"
#include "shared/frame_concrete.h"
#include "shared/section_limit.h"
#include "shared/shear_terms.h"
#include "shared/tie_spacing.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (N and V of 99999999 kN,
// the terms of a section of 10 m, the ratio of a core of ties of 1 mm) was written as
// asterisks: every value of the brief report, the book and the result lines takes the
// narrowest wider field that holds it (R and N of widening_fields.h), and a value that
// fits keeps its bytes.

namespace {

// The quantities of the calculation, from the dialog's values.
struct Column {
  int b = 0, h = 0, a = 0, h0 = 0;
  int cs = 0, steel = 0, grade = 5;
  float fc = 0, ft = 0, betac = 1, fyv = 0;
  float bf = 0, hf = 0, h0f = 0;  // b, h, h0 as reals
  float area = 0;                 // A = b h
  float n = 0;                    // axial ratio N / (fc A), negative in tension
  float hn_mm = 0;                // clear height, mm
  float lambda = 0;               // λ = Hn / (2 h0)
  float n_n = 0, v_n = 0;         // N and V in newtons
  float n_kn = 0, v_kn = 0;       // N and V in kN
  float ft_b_h0 = 0;
  float bmin = 0, bmax = 0;
  bool seismic() const { return grade >= 1 && grade <= 4; }
};

// The tie design: its demand and its choice.
struct DesignTies {
  float asv_s = 0;  // Asv/s, mm²/mm
  int nx = 0, ny = 0;
  int d = 0;          // tie diameter, mm
  float smax = 0;     // dense-zone limit of the spacing
  float s_shear = 0;  // the spacing the shear needs
  float s = 0;        // the spacing taken
  float r = 0;        // clear height over the larger side
  int short_column = 0;
  float rho_v = 0, lambda_v = 0;
};

// Steps 1-3: the opening of the brief report, the book header with the section, the input.
void opening(const Column& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 按y单向受剪计算" << endl;
  if (c.n_kn < 0.0f) {
    report << " 轴向拉力N=" << R(11, 2, std::fabs(c.n_kn)) << "kN; 剪力Vy=" << R(11, 2, c.v_kn) << "kN" << endl;
  } else {
    report << " 轴向压力N=" << R(11, 2, c.n_kn) << "kN; 剪力Vy=" << R(11, 2, c.v_kn) << "kN" << endl;
  }
  TEXHEADR(501, "zoq0501.pdf", "柱单向受剪承载力设计");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[7pt])" << endl;
  book << "$b=" << N(5, c.b) << R"(mm,\ h=)" << N(5, c.h) << R"(mm,\ a=)" << N(3, c.a) << R"(mm,\ H_n=)"
       << R(6, 2, c.hn_mm / 1000.0f) << R"(m$\\[7pt])" << endl;
  if (c.seismic()) {
    book << "混凝土C" << N(2, c.cs) << R"(,\ 钢筋)" << N(3, c.steel) << R"(MPa,\ 抗震等级=)" << N(2, c.grade)
         << R"(\\[7pt])" << endl;
  } else {
    book << "混凝土C" << N(2, c.cs) << R"(,\ 钢筋)" << N(3, c.steel) << R"(MPa,\ 非抗震设计\\[7pt])" << endl;
  }
  book << "轴向压力$N=" << R(11, 2, c.n_kn) << R"(kN$,\ 剪力$V_y=)" << R(11, 2, c.v_kn) << R"(kN$\\[7pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[7pt])" << endl;
}

// Steps 4 and 5: the strengths and the section.
Column column_of(const VcVars& v) {
  Column c;
  c.b = v.IB;
  c.h = v.IH;
  c.a = v.IA;
  c.h0 = v.IH - v.IA;
  c.cs = v.ICS;
  c.steel = v.ISS;
  c.grade = v.NF;
  c.n_kn = v.N;
  c.v_kn = v.VY;
  c.hn_mm = 1000.0f * v.HN;
  return c;
}

void materials_and_section(Column& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Materials m = Materials::concrete(c.cs);
  c.fc = m.fc;
  c.ft = m.ft;
  c.betac = column_betac(c.cs);
  c.fyv = column_fyv(c.steel);
  report << " C" << N(2, c.cs) << "; Fc=" << R(5, 1, c.fc) << "; Ft=" << R(5, 2, c.ft) << "MPa; βc=" << R(5, 2, c.betac)
         << "; Fyv=" << R(4, 0, c.fyv) << "MPa" << endl;

  c.bf = static_cast<float>(c.b);
  c.hf = static_cast<float>(c.h);
  c.h0f = static_cast<float>(c.h0);
  c.area = c.bf * c.hf;
  c.n_n = 1000.0f * c.n_kn;
  c.v_n = 1000.0f * c.v_kn;
  c.n = c.n_n / (c.fc * c.area);
  c.lambda = 0.5f * c.hn_mm / c.h0f;
  c.ft_b_h0 = c.ft * c.bf * c.h0f;
  c.bmin = std::min(c.bf, c.hf);
  c.bmax = std::max(c.bf, c.hf);
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " 轴压比n=" << widened(6, 3, c.n) << " 柱截面x,y方向尺寸=" << widened(6, 0, c.bf) << "mm;"
         << widened(6, 0, c.hf) << "mm; a=" << N(3, c.a) << "mm" << endl;
  report << " 假定纵筋直径20mm,柱净高Hn=" << R(8, 1, c.hn_mm) << "mm; λy=0.5Hn/h0=" << R(7, 2, c.lambda) << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << "$h_0=" << N(4, c.h) << "-" << N(3, c.a) << "=" << N(5, c.h0) << R"(mm,\ \lambda=H_n/(2h_0)=)"
       << widened(9, 0, c.hn_mm) << R"(/(2\times)" << N(4, c.h0) << ")=" << widened(6, 2, c.lambda) << R"($\\[9pt])"
       << endl;
}

// ------------------------------------------------------------------ non-seismic design

// 6b, 6c: the section limit k βc fc b h0 (6.3.12 with 6.3.1); false at the stop.
bool static_limit(const Column& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 非抗震设计" << endl;
  book << R"(非抗震设计\\[7pt])" << endl;
  report << " 检验静载下柱斜截面受剪尺寸限制条件" << endl;
  book << R"(①验算静载下柱斜截面受剪尺寸限制条件\\[7pt])" << endl;
  // Mended: the limit was 0.25 βc fc b h0 whatever hw/b; 6.3.12 holds the section of a
  // column to 6.3.1, whose coefficient falls from 0.25 at hw/b = 4 to 0.20 at 6.
  const SectionCoefficient k = non_seismic_section_coefficient(c.h0f, c.b);
  const float vlim = k.k * c.betac * c.fc * c.bf * c.h0f;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << "$" << k.text << R"(\beta_cf_cbh_0=)" << k.text << R"(\times)" << betac_field(4, c.betac) << R"(\times)"
       << widened(4, 1, c.fc) << R"(\times)" << N(4, c.b) << R"(\times)" << N(4, c.h0) << "="
       << widened(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  if (c.v_n > vlim) {
    book << "$V=" << R(12, 1, c.v_kn) << ">[Vy]=" << R(12, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
    // Mended: βc was left out of the numbers of this line and the seismic one (C80: "0.25×
    // 35.9×9989.×9741.= 698547200.0", whose product is 873293070); it stands as in the book.
    // Fv of a large section, of more than eight digits: as its printed numbers give it.
    const double vlim_exact = std::atof(k.text.c_str()) * std::atof(betac_field(4, c.betac).text.c_str()) *
                              shown(4, 1, c.fc) * c.bf * static_cast<double>(c.h0f);
    report << " V=" << R(12, 1, c.v_n) << ">Fv=Av×βc×Fc×b×h0=" << k.text << "×" << betac_field(4, c.betac) << "×"
           << R(4, 1, c.fc) << "×" << R(5, 0, c.bf) << "×" << R(5, 0, c.h0f) << "=" << widened_exact(12, 1, vlim, vlim_exact)
           << endl;
    section_too_small();
    return false;
  }
  report << " 满足截面限制条件! [Vy]=" << k.text << "βc×Fc×b×h0=" << R(12, 1, vlim / 1000.0f) << "kN" << endl;
  put_shear_result(dlg::kResult, Line() << " 满足截面限制条件! [Vy]=" << R(12, 1, vlim / 1000.0f) << "kN", 2);
  book << R"($V_y\leq)" << k.text << R"(\beta_cf_cbh_0$,\ 满足截面限制条件!\\[9pt])" << endl;
  report << " N/(Fc×A)=" << R(6, 3, c.n) << "; Ft×b×hy=" << R(9, 1, c.ft_b_h0 / 1000.0f) << "kN" << endl;
  book << R"(②求$A_{sv}/s$\\[7pt])" << endl;
  return true;
}

// The concrete term of 6d: Vc = 1.75 ft b h0 / (λ + 1) with λ held within 1 and 3, and the
// axial force that counts, at most 0.3 fc A (6.3.12).
struct ConcreteTerm {
  float lambda = 0;
  float vc = 0;
  float n_used = 0;
};

ConcreteTerm static_concrete_term(const Column& c) {
  Unit& book = calc_book();
  ConcreteTerm t;
  t.lambda = c.lambda;
  if (c.lambda < 1.0f) {
    t.lambda = 1.0f;
    book << R"($\lambda<1$,\ 取$\lambda=1$\\[7pt])" << endl;
  } else if (c.lambda > 3.0f) {
    t.lambda = 3.0f;
    book << R"($\lambda>3$,\ 取$\lambda=3$\\[7pt])" << endl;
  }
  t.vc = 1.75f * c.ft_b_h0 / (t.lambda + 1.0f);
  const float cap = 0.3f * c.fc * c.area;
  if (c.n_n <= cap) {
    t.n_used = c.n_n;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, c.fc) << R"(\times)" << N(4, c.b) << R"(\times)" << N(4, c.h)
         << "=" << widened_exact(9, 0, cap, 0.3 * shown(4, 1, c.fc) * c.b * static_cast<double>(c.h)) << R"(N\geq N$\\[7pt])" << endl;
  } else {
    t.n_used = cap;
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, c.fc) << R"(\times)" << N(4, c.b) << R"(\times)" << N(4, c.h)
         << "=" << widened_exact(9, 0, cap, 0.3 * shown(4, 1, c.fc) * c.b * static_cast<double>(c.h)) << R"(N<N$,\ 取$N=0.3f_cA=)" << widened_exact(9, 0, cap, 0.3 * shown(4, 1, c.fc) * c.b * static_cast<double>(c.h)) << R"(N$\\[7pt])" << endl;
  }
  return t;
}

// 6e: Asv/s under tension (6.3.14), not below 0.36 ft b / fyv.
float static_demand_in_tension(const Column& c, const ConcreteTerm& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << "Asv/s=[Vu-1.75Ft×b×h0/(λ+1)+0.2N]/(Fyv×h0)" << endl;
  const float tension = std::fabs(t.n_used);
  float vcn = t.vc - 0.2f * std::fabs(c.n_n);
  book << R"($V_{cN}=\frac{1.75}{\lambda+1}f_tbh_0-0.2N=)" << R(12, 0, vcn) << R"(N$\\[9pt])" << endl;
  if (vcn < 0.0f) {
    book << R"($\frac{1.75}{\lambda+1}f_tbh_0-0.2N<0$,\ 取$\frac{1.75}{\lambda+1}f_tbh_0-0.2N=0$\\[9pt])" << endl;
    vcn = 0.0f;
  }
  book << R"($\frac{A_{sv}}{s}=\frac{1}{f_{yv}h_0}(V_{u}-\frac{1.75}{\lambda+1}f_tbh_0+0.2N)$\\[9pt])" << endl;
  book << R"(\indent$=\frac{1}{)" << R(4, 0, c.fyv) << R"(\times)" << N(4, c.h0) << "}(" << R(9, 1, c.v_kn)
       << R"(\times10^3-\frac{1.75}{)" << R(4, 2, t.lambda) << R"(+1}\times)" << R(4, 2, c.ft) << R"(\times)"
       << N(4, c.b) << R"(\times)" << N(4, c.h0) << R"(+0.2\times)" << R(9, 0, tension) << R"()$\\[9pt])" << endl;
  const float least = 0.36f * c.bf * c.ft / c.fyv;
  const float d = c.v_n - vcn;
  float asv_s = least;
  if (d > 0.0f) {
    book << R"(\indent$=\frac{1}{)" << R(8, 0, c.fyv * c.h0f) << "}(" << R(9, 1, c.v_kn) << R"(\times10^3-)"
         << R(8, 0, t.vc) << "+" << R(9, 0, 0.2f * tension) << R"()$\\[9pt])" << endl;
    asv_s = d / (c.fyv * c.h0f);
    book << R"(\indent$=)" << R(9, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    if (asv_s < least) {
      asv_s = least;
      book << R"($\frac{A_{sv}}{s}<0.36b\frac{f_t}{f_{yv}}$取$\frac{A_{sv}}{s}=0.36b\frac{f_t}{f_{yv}}=0.36\times)"
           << N(4, c.b) << R"(\times\frac{)" << R(4, 2, c.ft) << "}{" << R(4, 0, c.fyv) << "}=" << R(9, 3, least)
           << R"($\\[9pt])" << endl;
    }
  } else {
    book << R"(\indent$=\frac{1}{)" << R(8, 0, c.fyv * c.h0f) << "}(" << R(9, 1, c.v_kn) << R"(\times10^3-)"
         << R(8, 0, t.vc) << "+" << R(9, 0, 0.2f * tension) << R"()\leq 0$\\[9pt])" << endl;
    book << R"(取$\frac{A_{sv}}{s}=0.36b\frac{f_t}{f_{yv}}=0.36\times)" << N(4, c.b) << R"(\times\frac{)"
         << R(4, 2, c.ft) << "}{" << R(4, 0, c.fyv) << "}=" << R(9, 3, least) << R"($\\[9pt])" << endl;
  }
  report << " Asv/s=" << R(9, 3, asv_s) << "mm^2/mm" << endl;
  return asv_s;
}

// 6f: Asv/s under compression (6.3.12); no minimum.
float static_demand_in_compression(const Column& c, const ConcreteTerm& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float vcn = t.vc + 0.07f * t.n_used;
  book << R"($V_{cN}=\frac{1.75}{\lambda+1}f_tbh_0+0.07N=)" << R(12, 0, vcn) << R"(N$\\[9pt])" << endl;
  book << R"($\frac{A_{sv}}{s}=\frac{1}{f_{yv}h_0}(V_{u}-\frac{1.75}{\lambda+1}f_tbh_0-0.07N)$\\[9pt])" << endl;
  report << " Asv/s=[Vu-1.75Ft×b×h0/(λ+1)-0.07N]/(Fyv×h0)" << endl;
  report << " =[" << R(9, 1, c.v_kn) << "×10^3-1.75×" << R(4, 2, c.ft) << "×" << N(4, c.b) << "×" << N(4, c.h0) << "/("
         << R(4, 2, t.lambda) << "+1)-0.07×" << R(9, 0, t.n_used) << "]/(" << R(4, 0, c.fyv) << "×" << N(4, c.h0) << ")"
         << endl;
  book << R"(\indent$=\frac{1}{)" << R(4, 0, c.fyv) << R"(\times)" << N(4, c.h0) << "}(" << R(9, 1, c.v_kn)
       << R"(\times10^3-\frac{1.75}{)" << R(4, 2, t.lambda) << R"(+1}\times)" << R(4, 2, c.ft) << R"(\times)"
       << N(4, c.b) << R"(\times)" << N(4, c.h0) << R"(-0.07\times)" << R(9, 0, t.n_used) << R"()$\\[9pt])" << endl;
  book << R"(\indent$=\frac{1}{)" << R(8, 0, c.fyv * c.h0f) << "}(" << R(9, 1, c.v_kn) << R"(\times10^3-)"
       << R(8, 0, t.vc) << "-" << R(9, 0, 0.07f * t.n_used) << R"()$\\[9pt])" << endl;
  const float d = c.v_n - vcn;
  if (d > 0.0f) {
    const float asv_s = d / (c.fyv * c.h0f);
    book << R"(\indent$=)" << R(9, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " =" << R(7, 3, asv_s) << "mm^2/mm" << endl;
    return asv_s;
  }
  book << R"(\indent$\leq 0$,\ 取其$=0mm^2/mm$\\[9pt])" << endl;
  report << " ≤0，取其=0mm^2/mm" << endl;
  return 0.0f;
}

// ------------------------------------------------------------------ seismic design

// 7a, 7b: the section limit αv βc fc b h0 / γRE (11.4.6); false at the stop.
bool seismic_limit(const Column& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 抗震等级=" << N(2, c.grade) << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($\lambda=\frac{H_n}{2h_0}=\frac{)" << widened(7, 0, c.hn_mm) << R"(}{2\times)" << N(4, c.h0)
       << "}=" << widened(6, 2, c.lambda) << R"($\\[9pt])" << endl;
  const float alpha_v = c.lambda > 2.0f ? 0.2f : 0.15f;
  const float vlim = alpha_v * c.betac * c.fc * c.bf * c.h0f / 0.85f;
  report << R(5, 2, alpha_v) << "βcFcBHo/γRE=" << R(12, 1, vlim) << endl;
  if (c.v_n > vlim) {
    const double vlim_exact = shown(4, 2, alpha_v) * std::atof(betac_field(4, c.betac).text.c_str()) *
                              shown(4, 1, c.fc) * c.bf * static_cast<double>(c.h0f) / 0.85;
    report << " V=" << R(12, 1, c.v_n) << ">Fv=AvβcFcBHo/γRE=" << R(4, 2, alpha_v) << "*" << betac_field(4, c.betac) << "*"
           << R(4, 1, c.fc) << "*" << R(5, 0, c.bf) << "*" << R(5, 0, c.h0f) << "/0.85=" << widened_exact(12, 1, vlim, vlim_exact)
           << endl;
    section_too_small();
    return false;
  }
  put_shear_result(dlg::kResult, Line() << " 满足截面限制条件! [Vy]=" << R(12, 1, vlim / 1000.0f) << "kN", 2);
  return true;
}

// 7c: the proportions of the column.
void proportions(const Column& c, DesignTies& t) {
  Unit& report = brief_report();
  t.r = c.hn_mm / c.bmax;
  t.short_column = c.hn_mm / c.hf <= 3.99f ? 1 : 0;
  report << " 柱净高/柱截面高Hj/B=" << R(6, 2, t.r) << "; Bc,Hc=" << R(7, 0, c.bf) << R(7, 0, c.hf)
         << "mm,λ=" << R(5, 2, c.lambda) << endl;
  report << " Ft×B×Hy=" << R(12, 0, c.ft_b_h0) << " N=" << R(12, 0, c.n_n) << " FYV=" << R(6, 0, c.fyv) << endl;
  if (t.r <= 4.0f) report << " 号柱净高/柱截面高=" << R(4, 1, t.r) << " ≤ 4.0 !" << endl;
}

// 7d, 7e: Asv/s of the seismic formula (11.4.7, 11.4.8), under tension not below
// 0.36 ft b h0 / (fyv h0).
float seismic_demand(const Column& c) {
  Unit& report = brief_report();
  float lambda = c.lambda;
  const TieDemand d = CALVCRE(1, {c.area, c.fc, c.fyv, -c.n_n}, {lambda, c.ft_b_h0, c.h0f, 0.0f},
                              {lambda, c.ft_b_h0, c.h0f, c.v_n});
  float asv_s = d.asvy_s;
  if (c.n_kn < 0.0f) {
    const float least = 0.36f * c.ft_b_h0 / (c.fyv * c.h0f);
    if (c.fyv * asv_s * c.h0f < 0.36f * c.ft_b_h0) asv_s = least;
    report << " 拉,0.36×Ft×b×hy/(Fyv×h0)=" << R(8, 2, least) << endl;
  }
  report << " 抗震等级=" << N(1, c.grade) << ";Asv/sY=" << R(5, 3, asv_s) << endl;
  return asv_s;
}

// ------------------------------------------------------------------ the ties

// Steps 8 and 9: the legs of both directions, the first diameter and the dense-zone limit
// of the spacing.
void legs_and_first_diameter(const Column& c, DesignTies& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  t.nx = legs_within_spacing(c.hf, c.grade, "x");
  t.ny = legs_within_spacing(c.bf, c.grade, "y");
  book << "根据截面尺寸确定箍筋肢数：x向" << N(2, t.nx) << "肢，y向" << N(2, t.ny) << "肢" << endl;
  if (c.seismic()) {
    const TieRule rule = SMAXDENR(c.grade, 20, c.bf, c.hf, 0.0f);
    t.d = rule.d;
    t.smax = rule.s;
    book << "抗震设计，初设箍筋直径" << N(2, t.d) << R"(mm\\[6pt])" << endl;
    t.d = short_column_tie(c.grade, c.lambda, t.d);
    if (t.r <= 3.99f && t.smax > 100.0f) t.smax = 100.0f;
  } else {
    t.d = 6;
    t.smax = 300.0f;
    book << R"(非抗震设计，初设箍筋直径6mm\\[6pt])" << endl;
  }
  report << " 初选箍筋直径=" << N(2, t.d) << "mm; X,Y向箍筋肢数为：" << N(3, t.nx) << "," << N(3, t.ny) << endl;
  const float asvy = static_cast<float>(t.ny * t.d * t.d) * 3.1416f / 4.0f;
  book << R"(根据箍筋肢数，箍筋直径算出$A_{svy}=)" << R(6, 1, asvy) << R"(mm^2$\\[9pt])" << endl;
}

// Steps 10 and 11: the spacing of the ties for Asv/s, with a larger diameter (2 mm at a
// time, four times at most) while the spacing comes out below 100 mm.
void spacing_for_shear(DesignTies& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float asvy = 0.0f;
  auto evaluate = [&](int pass) {
    asvy = static_cast<float>(t.ny * t.d * t.d) * 3.1416f / 4.0f;
    if (t.asv_s > 0.1f) {
      t.s = asvy / t.asv_s;
      book << R"(y向箍筋间距$s_y=\frac{)" << R(6, 1, asvy) << "}{" << R(9, 3, t.asv_s) << "}=" << R(6, 1, t.s) << "mm$"
           << (pass == 0 ? R"(\\[6pt])" : R"(\\[9pt])") << endl;
    } else {
      t.s = 300.0f;
    }
  };
  evaluate(0);
  report << " 计算得Y向箍筋截面积=" << R(9, 1, asvy) << "mm^2,间距s=" << R(6, 1, t.s) << "mm" << endl;
  for (int pass = 1; pass <= 4 && t.s < 100.0f; ++pass) {
    t.d += 2;
    book << "箍筋间距太小，改选箍筋直径=" << N(2, t.d) << R"(mm\\[9pt])" << endl;
    report << " 箍筋间距太小，改选箍筋直径=" << N(2, t.d) << " mm" << endl;
    evaluate(pass);
    if (pass == 2) {
      report << " 计算得Y向箍筋截面积和间距分别为：" << R(9, 1, asvy) << "mm^2;" << R(6, 1, t.s) << "mm" << endl;
      report << " 取二者较小值得箍筋间距=" << R(6, 1, t.s) << " mm" << endl;
    } else if (pass == 3) {
      report << " 计算得Y向箍筋截面积和间距为：" << R(9, 1, asvy) << "mm^2;" << R(6, 1, t.s) << "mm" << endl;
    } else {
      report << " 计算得Y向箍筋截面积=" << R(9, 1, asvy) << "mm^2,间距s=" << R(6, 1, t.s) << "mm" << endl;
    }
  }
  t.s_shear = t.s;
  report << " 非加密间距=受剪需要的间距s=" << R(6, 1, t.s_shear) << "mm" << endl;
  t.s = std::min(t.s, t.smax);
}

// Steps 12 to 16: the dense zone of a seismic column, its minimum volumetric ratio
// (11.4.17) and the spacing outside it (11.4.18); false, the files ended, where the axial
// ratio is beyond Table 11.4.17.
bool seismic_detailing(const Column& c, DesignTies& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(以下按规范11.4.17确定普通箍配箍特征值λv和最小配箍率\\[9pt])" << endl;
  if (axial_ratio_check(c.grade, c.n, c.cs, c.lambda) == AxialRatio::BeyondTable) {
    axial_ratio_too_large(c.n);
    return false;
  }
  const MinimumTies m = PVMINR1(c.grade, t.d, t.short_column, c.fc, c.fyv, c.n, c.bmin, c.bmax);
  float rho_min = m.rho_v;
  t.lambda_v = m.lambda_v;
  // Mended: the spacing of the minimum ratio replaced that of the shear even where it was
  // wider, so that the dense zone, where the shear is largest, lacked ties (11.4.7).
  // The dense zone takes the least of the three spacings.
  if (m.s <= t.smax) {
    t.s = std::min(t.s_shear, m.s);
  } else {
    t.s = std::min(t.s_shear, t.smax);
    report << " 箍筋间距大于构造要求的s=" << R(5, 0, t.smax) << "mm，则取s=" << R(5, 0, t.s) << "mm" << endl;
    book << "箍筋间距大于构造要求的s=" << R(5, 0, t.smax) << "mm，则取s=" << R(5, 0, t.s) << R"(mm\\[9pt])" << endl;
    t.lambda_v = t.lambda_v * m.s / t.s;
    rho_min = rho_min * m.s / t.s;
    book << R"(最终$\rho_v=\frac{A_s\sum l}{A_{cor}s}=)" << R(5, 3, 100.0f * rho_min) << R"(\%$\\[9pt])" << endl;
    // Mended: the line divided by the grade's own fc (C30: "0.01125×270./14.3=0.18", whose
    // quotient is 0.21); λv takes fc not below C35's 16.7 (11.4.17), as it is worked.
    book << R"($\lambda_v=\rho_vf_{yv}/f_c=)" << R(7, 5, rho_min) << R"(\times)" << R(4, 0, c.fyv) << "/"
         << R(4, 1, std::max(c.fc, 16.7f)) << "=" << R(4, 2, t.lambda_v) << R"($\\[9pt])" << endl;
  }
  t.d = std::max(t.d, m.d_out);
  // Mended: the spacings were shown rounded, up to half a millimetre wider than the shear
  // or the least ratio allows (outside the dense zone 159.5 showed 160.); they are taken
  // whole, cut down.
  t.s = std::floor(t.s);
  const bool whole_height = t.r <= 4.0f;
  const float zone = std::max({500.0f, c.hf, c.bf, c.hn_mm / 6.0f});
  t.rho_v = CALRSV(t.d, c.bmin, c.bmax, 30.0f, t.s);
  if (t.rho_v > rho_min) t.lambda_v = t.lambda_v * t.rho_v / rho_min;
  if (whole_height) {
    // Mended: with no zone outside the dense one, the last value of the line had none; it
    // is the dense spacing, kept over the whole height.
    report << " HDZ" << R(7, 0, c.hn_mm) << " d" << N(2, t.d) << " s" << R(5, 0, t.s) << "; λv=" << R(5, 2, t.lambda_v)
           << " ρv=" << R(4, 2, 100.0f * t.rho_v) << "%,Hj/B=" << R(4, 1, t.r) << ",非加密区s=" << R(4, 0, t.s) << "mm"
           << endl;
    return true;
  }
  float snd = SMAXRND(c.grade, 20, t.d, 0.0f, t.s);
  report << " 砼11.4.18NFSJ=" << N(3, c.grade) << " ID1=" << N(3, 20) << " SMAX0=" << R(7, 1, snd) << endl;
  snd = std::floor(std::min(snd, t.s_shear));
  report << " HDZ" << R(7, 0, zone) << " d" << N(2, t.d) << " s" << R(5, 0, t.s) << "; λv=" << R(5, 2, t.lambda_v)
         << " ρv=" << R(4, 2, 100.0f * t.rho_v) << "%,Hj/B=" << R(4, 1, t.r) << ",非加密区s=" << R(5, 0, snd) << "mm"
         << endl;
  book << "非加密区$s=" << R(5, 0, snd) << R"(mm$\\[9pt])" << endl;
  return true;
}

// Step 17: a non-seismic column (9.3.2): the spacing not above the shorter side and
// 15 times the bars, and the volumetric ratio of the ties at it.
void static_detailing(const Column& c, DesignTies& t) {
  const int s5 = SMAXR5(20, c.bf, c.hf, 0.0f, t.d);
  // Mended: the spacing of the result was the shear's, up to 300 mm, past the limits of
  // 9.3.2 that s5 holds, while ρv was given at s5; both now take the spacing used.
  t.s = std::min(t.s_shear, static_cast<float>(s5));
  const float as1 = FASGJ(t.d);
  const float sum_l = FNDCL(c.bmin, c.bmax);
  t.rho_v = as1 * sum_l / (t.s * (c.bf - 60.0f) * (c.hf - 60.0f));
}

// Step 18: field 1026.
void result_line(const DesignTies& t) {
  Line line;
  line << "Asv/s=" << R(9, 3, t.asv_s) << (t.asv_s < 0.001f ? "按构造配" : "配") << N(1, t.ny) << "肢φ" << N(2, t.d) << "＠"
       << R(4, 0, t.s - 0.5f) << "ρv=" << R(4, 2, 100.0f * t.rho_v) << "%";
  put_shear_result(dlg::kResult2, line, 4);
}

}  // namespace

void RCVPJ1(const VcVars& v) {
  Column c = column_of(v);
  opening(c);
  materials_and_section(c);
  if (stopped_below_frame_concrete(v.NF, v.ICS, "框架柱")) return;
  DesignTies t;
  if (c.seismic()) {
    if (!seismic_limit(c)) return;
    proportions(c, t);
    t.asv_s = seismic_demand(c);
  } else {
    if (!static_limit(c)) return;
    const ConcreteTerm term = static_concrete_term(c);
    t.asv_s = c.n_kn < 0.0f ? static_demand_in_tension(c, term) : static_demand_in_compression(c, term);
  }
  legs_and_first_diameter(c, t);
  spacing_for_shear(t);
  if (c.seismic()) {
    if (!seismic_detailing(c, t)) return;
  } else {
    static_detailing(c, t);
  }
  result_line(t);
  finish_files();
}

}  // namespace zoq
