// Module 503: RCVPJ, the ties of a rectangular column for an oblique shear of components
// Vx and Vy, each direction designed for the whole shear (GB 50010 6.3.17 to 6.3.19 for
// the directions, 6.3.12 and 11.4.7 for their terms); the detailing as in module 501.
#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "column_shear/column_shear.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/column_terms.h"
#include "shared/frame_concrete.h"
#include "shared/shear_terms.h"
#include "shared/tie_spacing.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (N, Vx and Vy of
// 99999999 kN, the terms of a section of 10 m) was written as asterisks: every value of
// the brief report, the book and the result lines takes the narrowest wider field that
// holds it (R and N of widening_fields.h), and a value that fits keeps its bytes.

namespace {

struct Oblique {
  int b = 0, h = 0, a = 0, b0 = 0, h0 = 0, grade = 5, cs = 0;
  float fc = 0, ft = 0, betac = 1, fyv = 0;
  float bf = 0, hf = 0, b0f = 0, h0f = 0, area = 0, n = 0, hn_mm = 0, lx = 0, ly = 0;
  float n_kn = 0, vx_kn = 0, vy_kn = 0, n_n = 0, vx_n = 0, vy_n = 0;
  float theta = 0, sin_t = 0, cos_t = 0, vux = 0, vuy = 0;
  float ft_h_b0 = 0, ft_b_h0 = 0, bmin = 0, bmax = 0;
  bool seismic() const { return grade >= 1 && grade <= 4; }
};

// Field 1025: the limits of both directions, the blanks after "=" and after the ","
// between them squeezed out.
void limits_result(const Oblique& o, float vxlim, float vylim) {
  std::string line = fixed(Line() << "θ=" << R(4, 1, o.theta) << "度;满足尺寸条件[Vx,Vy]=" << R(9, 0, vxlim / 1000.0f) << ","
                                  << R(9, 0, vylim / 1000.0f) << "kN",
                           95);
  std::string other;
  ACOMP(line, other);
  ACOMP(other, line);
  ACOMPDH(line, other);
  ACOMPDH(other, line);
  WDialogPutString(dlg::kResult, line);
}

// 8e, 8f: Asv/s of one direction without seismic action (6.3.12, 6.3.14).
struct Direction {
  const char* name;      // "x" or "y"
  float lambda;          // unclamped
  int depth;             // b0 or h0 (printed)
  float depth_f;
  int width;             // h or b
  float ft_term;         // ft h b0 or ft b h0
  float vu;              // the whole shear, N
};

float static_direction(const Oblique& o, const Direction& d, bool x, float n_used, float& vc, float& vcn) {
  Unit& book = calc_book();
  float lc = d.lambda;
  book << R"($\lambda_)" << d.name << R"(=\frac{H_n}{2)" << (x ? "b_0" : "h_0") << R"(}=\frac{)" << R(7, 0, o.hn_mm)
       << R"(}{2\times)" << N(4, d.depth) << "}=" << R(6, 2, d.lambda) << endl;
  if (d.lambda < 1.0f) {
    lc = 1.0f;
    book << R"(<1$,\ 取$\lambda_)" << d.name << R"(=1$\\[9pt])" << endl;
  } else if (d.lambda > 3.0f) {
    lc = 3.0f;
    book << R"(>3$,\ 取$\lambda_)" << d.name << R"(=3$\\[9pt])" << endl;
  } else {
    book << R"($\\[9pt])" << endl;
  }
  vc = 1.75f * d.ft_term / (lc + 1.0f);
  const bool tension = o.n_kn < 0.0f;
  if (x) {
    const float cap = 0.3f * o.fc * o.area;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, o.fc) << R"(\times)" << N(4, o.b) << R"(\times)" << N(4, o.h)
         << "=" << widened_exact(12, 0, cap, 0.3 * shown(4, 1, o.fc) * o.b * static_cast<double>(o.h)) << "N" << (o.n_n <= cap ? R"(\geq N$\\[9pt])" : "");
    if (o.n_n > cap) book << R"(<N$,\ 取$N=0.3f_cA=)" << widened_exact(9, 0, cap, 0.3 * shown(4, 1, o.fc) * o.b * static_cast<double>(o.h)) << R"(N$\\[9pt])";
    book << endl;
  }
  vcn = tension ? std::max(vc - 0.2f * std::fabs(o.n_n), 0.0f) : vc + 0.07f * n_used;
  if (x) {
    book << R"($\frac{A_{svx}}{s}=\frac{1}{f_{yv}b_0}(V_{ux}-\frac{1.75}{\lambda_x+1}f_thb_0)";
  } else {
    book << R"($\frac{A_{svy}}{s}=\frac{1}{f_{yv}b_0}(V_{uy}-\frac{1.75}{\lambda_y+1}f_tbh_0)";
  }
  // Mended: under tension the substituted line printed "-0.07\times" with the signed N
  // while the value takes -0.2|N| (the formula line says "-0.2N"): the line shows the term used.
  book << (tension ? R"(-0.2N)$\\[9pt])" : R"(-0.07N)$\\[9pt])") << endl;
  book << R"(\indent$=\frac{1}{)" << R(4, 0, o.fyv) << R"(\times)" << N(4, d.depth) << "}(" << R(6, 1, d.vu / 1000.0f)
       << R"(\times10^3-\frac{1.75}{)" << R(4, 2, lc) << R"(+1}\times)" << R(4, 2, o.ft) << R"(\times)" << N(4, d.width)
       << R"(\times)" << N(4, d.depth) << (tension ? R"(-0.2\times)" : R"(-0.07\times)")
       << R(9, 0, tension ? std::fabs(n_used) : n_used) << R"()$\\[9pt])" << endl;
  const float diff = d.vu - vcn;
  const float asv_s = diff > 0.0f ? diff / (o.fyv * d.depth_f) : 0.0f;
  book << R"(\indent$=)" << R(5, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
  return asv_s;
}

// Steps 1 and 2: the section and the forces as given.
Oblique oblique_of(const VcVars& v) {
  Oblique o;
  o.b = v.IB;
  o.h = v.IH;
  o.a = v.IA;
  o.b0 = v.IB - v.IA;
  o.h0 = v.IH - v.IA;
  o.grade = v.NF;
  o.cs = v.ICS;
  o.n_kn = v.N;
  o.vx_kn = v.VX;
  o.vy_kn = v.VY;
  o.hn_mm = 1000.0f * v.HN;
  o.theta = std::fabs(o.vx_kn) >= 0.01f ? std::atan2(o.vy_kn, o.vx_kn) * 180.0f / 3.1416f : 90.0f;
  return o;
}

void input_lines(const VcVars& v, const Oblique& o) {
  Unit& book = calc_book();
  TEXHEADR(503, "zoq0503.pdf", "柱斜向受剪承载力设计");
  TEXFIG0101(8, o.b, o.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << N(5, o.b) << R"(mm,\ h=)" << N(5, o.h) << R"(mm,\ a=)" << N(3, o.a) << R"(mm,\ H_n=)" << R(6, 2, v.HN)
       << R"(m$\\[9pt])" << endl;
  if (o.seismic()) {
    book << "混凝土C" << N(2, v.ICS) << R"(,\ 钢筋)" << N(3, v.ISS) << R"(MPa,\ 抗震等级=)" << N(2, o.grade) << R"(\\[9pt])"
         << endl;
  } else {
    book << "混凝土C" << N(2, v.ICS) << R"(,\ 钢筋)" << N(3, v.ISS) << R"(MPa,\ 非抗震设计\\[9pt])" << endl;
  }
  book << "轴向压力$N=" << R(11, 2, o.n_kn) << R"(kN$,\ 剪力$V_x=)" << R(11, 2, o.vx_kn) << R"(kN,\ V_y=)" << R(11, 2, o.vy_kn)
       << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// Steps 3 and 4: within 10° of an axis the design of one direction (module 501)
// applies; the calculation stops here with that advice.
bool along_an_axis(const Oblique& o) {
  if (!(std::fabs(o.theta) < 10.0f || std::fabs(o.theta) > 80.0f)) return false;
  const float shown = std::min(o.theta, 90.0f);
  calc_book() << R"($\theta=)" << R(8, 1, shown) << R"(^\circ$,\ 请退出,\ 再按单向受剪计算。\\[9pt])" << endl;
  brief_report() << " θ=" << R(4, 1, shown) << "请退出, 再按单向受剪计算。" << endl;
  WDialogPutString(dlg::kResult, fixed(Line() << "θ=" << R(4, 1, shown) << "请退出, 再按单向受剪计算。", 95));
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
  return true;
}

// Steps 5 to 7: the materials, the section's derived values and the shear spans.
void section_lines(const VcVars& v, Oblique& o) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 按斜向受剪计算" << endl;
  report << (o.n_kn < 0.0f ? " 轴向拉力N=" : " 轴向压力N=") << R(11, 3, std::fabs(o.n_kn)) << "; 剪力Vx=" << R(11, 3, o.vx_kn)
         << "; 剪力Vy=" << R(11, 3, o.vy_kn) << "kN" << endl;
  const Materials m = Materials::concrete(v.ICS);
  o.fc = m.fc;
  o.ft = m.ft;
  o.betac = column_betac(v.ICS);
  o.fyv = column_fyv(v.ISS);
  report << " C" << N(2, v.ICS) << "; Fc=" << R(5, 1, o.fc) << "; Ft=" << R(5, 2, o.ft) << "; βc=" << R(5, 2, o.betac)
         << "; Fyv=" << R(4, 0, o.fyv) << "MPa" << endl;
  o.bf = static_cast<float>(o.b);
  o.hf = static_cast<float>(o.h);
  o.b0f = static_cast<float>(o.b0);
  o.h0f = static_cast<float>(o.h0);
  o.area = o.bf * o.hf;
  o.n_n = 1000.0f * o.n_kn;
  o.vx_n = 1000.0f * o.vx_kn;
  o.vy_n = 1000.0f * o.vy_kn;
  o.n = o.n_n / (o.fc * o.area);
  o.lx = 0.5f * o.hn_mm / o.b0f;
  o.ly = 0.5f * o.hn_mm / o.h0f;
  o.sin_t = std::sin(o.theta * 3.1416f / 180.0f);
  o.cos_t = std::cos(o.theta * 3.1416f / 180.0f);
  o.vux = o.vx_n / o.cos_t;
  o.vuy = o.vy_n / o.sin_t;
  o.ft_h_b0 = o.ft * o.hf * o.b0f;
  o.ft_b_h0 = o.ft * o.bf * o.h0f;
  o.bmin = std::min(o.bf, o.hf);
  o.bmax = std::max(o.bf, o.hf);
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " 轴压比n=" << widened(6, 3, o.n) << " 柱截面x,y方向尺寸=" << widened(6, 0, o.bf) << "mm;"
         << widened(6, 0, o.hf) << "mm; a=" << N(3, o.a) << " mm" << endl;
  book << R"($\theta=)" << R(8, 1, o.theta) << R"(^\circ,\ b_0=)" << N(4, o.b) << "-" << N(3, o.a) << "=" << N(5, o.b0)
       << R"(mm,\ h_0=)" << N(4, o.h) << "-" << N(3, o.a) << "=" << N(5, o.h0) << R"(mm$\\[9pt])" << endl;
  report << " 抗震等级=" << N(1, o.grade) << ";柱净高,Bc,Hc=" << R(9, 2, v.HN) << R(9, 2, o.bf) << R(9, 2, o.hf) << endl;
  report << " 假定纵筋直径20mm,柱净高=" << R(8, 1, v.HN) << " (m); λx,λy=" << R(7, 2, o.lx) << R(7, 2, o.ly) << endl;
}

// Asv/s of the two directions.
struct Demand {
  float x = 0.0f, y = 0.0f;
};

// 8a to 8d: the limits of both directions without seismic action (6.3.1 with the
// components of 6.3.17); false, with the lines of a section too small, where one fails.
bool static_limits(const Oblique& o) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 检验静载下柱斜截面受剪尺寸限制条件" << endl;
  book << R"(①验算静载下柱斜截面受剪尺寸限制条件\\[9pt])" << endl;
  const float vxlim = 0.25f * o.betac * o.fc * o.hf * o.b0f * o.cos_t;
  const float vylim = 0.25f * o.betac * o.fc * o.bf * o.h0f * o.sin_t;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " θ=" << widened(6, 1, o.theta) << "度; 0.25βc×Fc×B×Ho×cosθ=" << widened(9, 1, vxlim)
         << "; 0.25βc×Fc×H×Bo×sinθ=" << widened(9, 1, vylim) << endl;
  book << R"($0.25\beta_cf_chb_0con\theta=0.25\times)" << betac_field(4, o.betac) << R"(\times)" << widened(4, 1, o.fc)
       << R"(\times)" << N(4, o.h) << R"(\times)" << N(4, o.b0) << R"(\times con)" << widened(5, 1, o.theta)
       << R"(^\circ=)" << widened(7, 1, vxlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  book << R"($0.25\beta_cf_cbh_0sin\theta=0.25\times)" << betac_field(4, o.betac) << R"(\times)" << widened(4, 1, o.fc)
       << R"(\times)" << N(4, o.b) << R"(\times)" << N(4, o.h0) << R"(\times sin)" << widened(5, 1, o.theta)
       << R"(^\circ=)" << widened(7, 1, vylim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  const bool x_fails = o.vx_n > vxlim;
  const bool y_fails = o.vy_n > vylim;
  if (x_fails) {
    // Mended: βc and cos θ (sin θ) were left out of the numbers (θ 45°: "0.25×14.3× 600.×
    // 41.= 62186.5", whose product is 87945.0); they stand as the limit takes them.
    report << " V=" << R(12, 1, o.vx_n) << ">Fv=Av×βc×Fc×B×Ho×cosθ=" << R(4, 2, 0.25f) << "×" << betac_field(4, o.betac)
           << "×" << R(4, 1, o.fc) << "×" << R(5, 0, o.hf) << "×" << R(5, 0, o.b0f) << "×" << R(5, 3, o.cos_t) << "="
           << R(12, 1, vxlim) << endl;
  }
  if (y_fails) {
    report << " V=" << R(12, 1, o.vy_n) << ">Fv=AvβcFcHBosinθ=" << R(4, 2, 0.25f) << "*" << betac_field(4, o.betac) << "*"
           << R(4, 1, o.fc) << "*" << R(5, 0, o.bf) << "*" << R(5, 0, o.h0f) << "*" << R(5, 3, o.sin_t) << "="
           << R(12, 1, vylim) << endl;
  }
  if (x_fails || y_fails) {
    section_too_small();
    return false;
  }
  limits_result(o, vxlim, vylim);
  book << R"($V_x\leq0.25\beta_cf_chb_0con\theta,\ V_y\leq0.25\beta_cf_cbh_0sin\theta$,\ 满足截面限制条件!\\[9pt])" << endl;
  return true;
}

// 8e to 8g: the whole shear of each direction, Vux = Vx / cosθ and Vuy = Vy / sinθ,
// and the ties it needs; under tension not less than 0.36 ft b h0 / fyv (6.3.14).
Demand static_demand(const Oblique& o) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(②求$V_{ux},\ V_{uy}$\\[9pt])" << endl;
  report << " Vux=" << R(9, 1, o.vux / 1000.0f) << "; Vuy=" << R(9, 1, o.vuy / 1000.0f) << "kN" << endl;
  book << R"($V_{ux}=\frac{V_x}{con\theta}=)" << R(9, 1, o.vux / 1000.0f) << R"(kN,\ V_{uy}=\frac{V_y}{sin\theta}=)"
       << R(9, 1, o.vuy / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " N/(Fc×A)=" << R(6, 3, o.n) << "; Ft×B×Hx,Ft×B×Hy=" << R(9, 1, o.ft_h_b0) << "," << R(9, 1, o.ft_b_h0) << endl;
  book << R"(③求$A_{sv}/s$\\[9pt])" << endl;
  const float cap = 0.3f * o.fc * o.area;
  const float n_used = o.n_n <= cap ? o.n_n : cap;
  float vcx = 0, vcnx = 0, vcy = 0, vcny = 0;
  Demand d;
  d.x = static_direction(o, {"x", o.lx, o.b0, o.b0f, o.h, o.ft_h_b0, o.vux}, true, n_used, vcx, vcnx);
  d.y = static_direction(o, {"y", o.ly, o.h0, o.h0f, o.b, o.ft_b_h0, o.vuy}, false, n_used, vcy, vcny);
  report << " 0.3Fc×A=" << R(9, 0, cap) << "; VcX,VcXn=" << R(9, 0, vcx) << R(9, 0, vcnx) << "; VcY,VcYn=" << R(9, 0, vcy)
         << R(9, 0, vcny) << endl;
  report << " Asv/sX=" << R(5, 3, d.x) << "; Asv/sY=" << R(5, 3, d.y) << endl;
  if (o.n_kn < 0.0f) {
    if (o.vx_n > 1.0f && o.fyv * d.x * o.b0f < 0.36f * o.ft_h_b0) {
      d.x = 0.36f * o.ft_h_b0 / (o.fyv * o.b0f);
      report << " x方向不满足0.36Ft×b×ho,按此配箍, Asv/sX=" << R(5, 3, d.x) << endl;
    }
    if (o.vy_n > 1.0f && o.fyv * d.y * o.h0f < 0.36f * o.ft_b_h0) {
      d.y = 0.36f * o.ft_b_h0 / (o.fyv * o.h0f);
      report << " y方向不满足0.36Ft×b×ho,按此配箍, Asv/sY=" << R(5, 3, d.y) << endl;
    }
  }
  return d;
}

// 9a to 9c: the limits of both directions under seismic action (11.4.6 with γRE 0.85);
// false, with the lines of a section too small, where one fails.
bool seismic_limits(const Oblique& o) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float lm = std::min(o.lx, o.ly);
  const float av = lm > 2.0f ? 0.2f : 0.15f;
  const float vxlim = av * o.betac * o.fc * o.hf * o.b0f * o.cos_t / 0.85f;
  const float vylim = av * o.betac * o.fc * o.bf * o.h0f * o.sin_t / 0.85f;
  book << R"($\theta=)" << R(6, 2, o.theta) << "$度$;" << R(5, 2, av) << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << R(12, 1, vxlim)
       << ";" << R(5, 2, av) << R"(\beta_cf_chb_0/\gamma_{RE}=)" << R(12, 1, vylim) << R"($\\[9pt])" << endl;
  report << " θ=" << R(6, 2, o.theta) << "度; " << R(5, 2, av) << "βc×Fc×B×Ho×cosθ/γRE=" << R(12, 1, vxlim) << endl;
  report << X(14) << R(5, 2, av) << "βc×Fc×H×Bo×sinθ/γRE=" << R(12, 1, vylim) << endl;
  const bool x_fails = o.vx_n > vxlim;
  const bool y_fails = o.vy_n > vylim;
  if (x_fails) {
    book << "$V=" << R(12, 1, o.vx_n) << R"(H>a_v\beta_cf_chb_0cos\theta/\gamma_{RE}=)" << R(12, 1, vxlim) << R"($\\[9pt])"
         << endl;
    report << " V=" << R(12, 1, o.vx_n) << ">Fv=Av×βc×Fc×H×Bo×cosθ/γRE=" << R(12, 1, vxlim) << endl;
  }
  if (y_fails) {
    book << "$V=" << R(12, 1, o.vy_n) << R"(H>a_v\beta_cf_cbh_0sin\theta/\gamma_{RE}=)" << R(12, 1, vylim) << R"($\\[9pt])"
         << endl;
    report << " V=" << R(12, 1, o.vy_n) << ">Fv=Av×βc×Fc×B×Ho×sinθ/γRE=" << R(12, 1, vylim) << endl;
  }
  if (x_fails || y_fails) {
    section_too_small();
    return false;
  }
  book << R"($\theta=)" << R(6, 2, o.theta) << "$度;满足尺寸条件$[V_x,V_y]=" << R(9, 0, vxlim / 1000.0f) << ","
       << R(9, 0, vylim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  limits_result(o, vxlim, vylim);
  return true;
}

// 9d and 9e: the ties of both directions under seismic action (11.4.7); under tension
// not less than 0.36 ft b h0 / fyv. r is the clear height over the longer side.
Demand seismic_demand(const Oblique& o, float r) {
  Unit& report = brief_report();
  const float lm = std::min(o.lx, o.ly);
  report << " 柱净高/柱截面高Hj/B=" << R(6, 2, r) << "; Bc,Hc=" << R(7, 0, o.bf) << R(7, 0, o.hf) << "mm,λ=" << R(5, 2, lm)
         << endl;
  report << " Ft×B×Hx,Ft×B×Hy=" << R(12, 0, o.ft_h_b0) << R(12, 0, o.ft_b_h0) << " N=" << R(12, 0, o.n_n)
         << " FYV=" << R(6, 0, o.fyv) << endl;
  if (r <= 4.0f) report << " 号柱净高/柱截面高=" << R(4, 1, r) << " ≤ 4.0 !" << endl;
  report << " Vux=" << R(9, 1, o.vux / 1000.0f) << "; Vuy=" << R(9, 1, o.vuy / 1000.0f) << "kN" << endl;
  float lx = o.lx, ly = o.ly;
  const TieDemand t =
      CALVCRE(1, {o.area, o.fc, o.fyv, -o.n_n}, {lx, o.ft_h_b0, o.b0f, o.vux}, {ly, o.ft_b_h0, o.h0f, o.vuy});
  Demand d{t.asvx_s, t.asvy_s};
  if (o.n_kn < 0.0f) {
    if (o.fyv * d.x * o.b0f < 0.36f * o.ft_h_b0) d.x = 0.36f * o.ft_h_b0 / (o.fyv * o.b0f);
    if (o.fyv * d.y * o.h0f < 0.36f * o.ft_b_h0) d.y = 0.36f * o.ft_b_h0 / (o.fyv * o.h0f);
    report << " 拉ASVDXE,ASVDYE=" << R(8, 2, d.x) << R(8, 2, d.y) << endl;
  }
  report << " 抗震等级=" << N(1, o.grade) << ";Asv/sX=" << R(9, 3, d.x) << "; Asv/sY=" << R(9, 3, d.y) << endl;
  return d;
}

// The tie set: legs of each direction, the diameter and the largest spacing.
struct ObliqueTies {
  int nx = 0, ny = 0;
  int d = 6;
  float smax = 300.0f;
  float area(int legs) const { return static_cast<float>(legs * d * d) * 3.1416f / 4.0f; }
};

// Step 10: the legs from the section, the first diameter and the dense-zone limit
// (11.4.12; 100 mm for a short column).
ObliqueTies first_ties(const Oblique& o, float r) {
  Unit& book = calc_book();
  ObliqueTies t;
  t.nx = legs_within_spacing(o.hf, o.grade, "x");
  t.ny = legs_within_spacing(o.bf, o.grade, "y");
  book << "根据截面尺寸确定箍筋肢数：x向" << N(2, t.nx) << "肢，y向" << N(2, t.ny) << "肢" << endl;
  if (o.seismic()) {
    const TieRule rule = SMAXDENR(o.grade, 20, o.bf, o.hf, 0.0f);
    t.d = rule.d;
    t.smax = rule.s;
    book << "抗震设计，初设箍筋直径" << N(2, t.d) << R"(mm\\[9pt])" << endl;
    t.d = short_column_tie(o.grade, std::min(o.lx, o.ly), t.d);
    if (r <= 3.99f && t.smax > 100.0f) t.smax = 100.0f;
  } else {
    book << R"(非抗震设计，初设箍筋直径6mm\\[9pt])" << endl;
  }
  brief_report() << " 初选箍筋直径=" << N(2, t.d) << "mm; X,Y向箍筋肢数为：" << N(3, t.nx) << "," << N(3, t.ny) << endl;
  book << R"(根据箍筋肢数，箍筋直径算出$A_{svx}=)" << R(6, 1, t.area(t.nx)) << R"(mm^2,\ A_{svy}=)" << R(6, 1, t.area(t.ny))
       << R"(mm^2$\\[9pt])" << endl;
  return t;
}

// Steps 11 and 12: the spacing that serves both directions, with a larger diameter while
// it is below 100 mm (four steps at most).
float spacing_for_both(const Demand& dem, ObliqueTies& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float s = 0.0f;
  for (int pass = 0; pass <= 4; ++pass) {
    if (pass > 0) {
      if (s >= 100.0f) break;
      t.d += 2;
      report << " 箍筋间距太小，改选箍筋直径=" << N(2, t.d) << " mm" << endl;
      book << "箍筋间距太小，改选箍筋直径$d=" << N(2, t.d) << R"(mm$\\[9pt])" << endl;
    }
    const float asvx = t.area(t.nx), asvy = t.area(t.ny);
    const float sx = dem.x > 0.1f ? asvx / dem.x : 300.0f;
    const float sy = dem.y > 0.1f ? asvy / dem.y : 300.0f;
    if (pass == 0) {
      if (dem.x > 0.1f) {
        book << R"(x向箍筋间距$s_x=\frac{)" << R(6, 1, asvx) << "}{" << R(9, 3, dem.x) << "}=" << R(6, 1, sx) << R"(mm,\ $)"
             << endl;
      }
      if (dem.y > 0.1f) {
        book << R"(y向箍筋间距$s_y=\frac{)" << R(6, 1, asvy) << "}{" << R(9, 3, dem.y) << "}=" << R(6, 1, sy)
             << R"(mm$\\[9pt])" << endl;
      }
    } else {
      book << "算得X向箍筋截面积和间距为：$" << R(9, 1, asvx) << "mm^2;" << R(6, 1, sx) << "mm; Y$向为：$" << R(9, 1, asvy)
           << "mm^2;" << R(6, 1, sy) << R"(mm$\\[9pt])" << endl;
    }
    report << " 计算得X向箍筋截面积和间距分别为：" << R(9, 1, asvx) << "mm^2;" << R(6, 1, sx) << "mm; Y向为：" << R(9, 1, asvy)
           << "mm^2;" << R(6, 1, sy) << "mm" << endl;
    s = std::min(sx, sy);
    const bool outside = s >= 100.0f || pass == 4;
    report << (outside ? " 取二者较小值得非加密区箍筋间距=" : " 取二者较小值得箍筋间距=") << R(6, 1, s) << " mm" << endl;
    if (pass == 0) {
      book << R"( 取二者较小值得箍筋间距$s=)" << R(6, 1, s) << R"(mm$\\[9pt])" << endl;
    } else {
      book << (outside ? "取二者较小值得非加密区箍筋间距$s=" : "取二者较小值得箍筋间距$s=") << R(6, 1, s) << R"(mm$\\[9pt])"
           << endl;
    }
  }
  return s;
}

// Steps 14 to 17: the least volumetric ratio of a seismic column (11.4.17) and the
// spacing of the dense zone; returns ρv of the ties taken, or a negative value where the
// axial ratio is beyond Table 11.4.17 and the files are ended.
float seismic_detailing(const Oblique& o, float r, float s_shear, ObliqueTies& t, float& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 以下按规范11.4.17确定普通箍配箍特征值λv和最小配箍率" << endl;
  book << R"(以下按规范11.4.17确定普通箍配箍特征值λv和最小配箍率\\[9pt])" << endl;
  book << R"(轴压比$n=\frac{N}{f_cA}=\frac{)" << R(9, 2, o.n_kn) << R"(\times10^3}{)" << R(4, 1, o.fc) << R"(\times)"
       << R(9, 0, o.area) << "}=" << R(9, 3, o.n) << R"($\\[9pt])" << endl;
  if (axial_ratio_check(o.grade, o.n, o.cs, std::min(o.lx, o.ly)) == AxialRatio::BeyondTable) {
    axial_ratio_too_large(o.n);
    return -1.0f;
  }
  const int short_column = r <= 3.99f ? 1 : 0;
  const MinimumTies mt = PVMINR1(o.grade, t.d, short_column, o.fc, o.fyv, o.n, o.bmin, o.bmax);
  float rho_min = mt.rho_v;
  float lambda_v = mt.lambda_v;
  // Mended: the minimum-ratio spacing replaced the shear's even where it was wider; the
  // dense zone takes the least of the three (11.4.7).
  if (mt.s <= t.smax) {
    s = std::min(s_shear, mt.s);
  } else {
    s = std::min(s_shear, t.smax);
    lambda_v = lambda_v * mt.s / s;
    rho_min = rho_min * mt.s / s;
  }
  t.d = std::max(t.d, mt.d_out);
  // The spacing taken in whole millimetres, cut down, so that the ties at the spacing
  // shown hold what the lines ask.
  s = std::floor(s);
  const float zone = std::max({500.0f, o.hf, o.bf, o.hn_mm / 6.0f});
  const float rho_v = CALRSV(t.d, o.bmin, o.bmax, 30.0f, s);
  if (rho_v > rho_min) lambda_v = lambda_v * rho_v / rho_min;
  if (r <= 4.0f || o.hn_mm / 2.0f - 150.0f <= zone) {
    report << " 全高加密,dg=" << N(2, t.d) << ", s=" << R(5, 0, s) << "mm; λv=" << R(5, 2, lambda_v)
           << " ρv=" << R(4, 2, 100.0f * rho_v) << "%,Hj/B=" << R(4, 1, r) << endl;
  } else {
    // Mended (GB 50010 11.4.7: the design shear holds over the clear height): the spacing
    // outside the dense zone was that of 11.4.18 alone, up to twice the dense one where
    // the shear asked less of it (2.759 mm²/mm each way and 246 mm, 1.379); it is held to
    // the shear's, as module 501 holds it.
    const float s18 = SMAXRND(o.grade, 20, t.d, 0.0f, s);
    // The value after " ASVDSS" is the spacing the shear needs.
    report << " 砼11.4.18NFSJ=" << N(3, o.grade) << " ID1=" << N(3, 20) << " SMAX0=" << R(7, 1, s18) << "SMAX0="
           << R(7, 1, s18) << " ASVDSS" << R(7, 1, s_shear) << endl;
    const float snd = std::floor(std::min(s18, s_shear));
    report << " 非加密区,dg=" << N(2, t.d) << " s" << R(5, 0, s) << "; λv=" << R(5, 2, lambda_v)
           << " ρv=" << R(4, 2, 100.0f * rho_v) << "%,Hj/B=" << R(4, 1, r) << ", s=" << R(5, 0, snd) << "mm" << endl;
  }
  return rho_v;
}

// Step 18: without seismic action the tie diameter and the spacing by 9.3.2; returns ρv
// of the spacing used.
float static_detailing(const Oblique& o, ObliqueTies& t, float& s) {
  const int s5 = SMAXR5(20, o.bf, o.hf, 0.0f, t.d);
  // Mended, as in module 501: the spacing is held to s5 (GB 50010 9.3.2: not above the
  // shorter side and 15 d), and ρv is that of the spacing used.
  s = std::floor(std::min(s, static_cast<float>(s5)));
  const float as1 = FASGJ(t.d);
  const float sum_l = FNDCL(o.bmin, o.bmax);
  return as1 * sum_l / (s * (o.bf - 60.0f) * (o.hf - 60.0f));
}

}  // namespace

void RCVPJ(const VcVars& v) {
  Oblique o = oblique_of(v);
  input_lines(v, o);
  if (along_an_axis(o)) return;
  section_lines(v, o);
  if (stopped_below_frame_concrete(v.NF, v.ICS, "框架柱")) return;
  const float r = o.hn_mm / o.bmax;
  Demand demand;
  if (!o.seismic()) {
    if (!static_limits(o)) return;
    demand = static_demand(o);
  } else {
    if (!seismic_limits(o)) return;
    demand = seismic_demand(o, r);
  }
  ObliqueTies t = first_ties(o, r);
  const float s_shear = spacing_for_both(demand, t);
  float s = std::min(s_shear, t.smax);
  const float rho_v = o.seismic() ? seismic_detailing(o, r, s_shear, t, s) : static_detailing(o, t, s);
  if (rho_v < 0.0f) return;
  // Step 19.
  WDialogPutString(dlg::kResult2, fixed(Line() << "箍筋直径" << N(2, t.d) << ";x,y向箍筋肢数=" << N(2, t.nx) << ","
                                               << N(2, t.ny) << "; 间距" << R(4, 0, s) << "mm; ρv="
                                               << R(4, 2, 100.0f * rho_v) << "%",
                                        95));
  finish_files();
}

}  // namespace zoq
