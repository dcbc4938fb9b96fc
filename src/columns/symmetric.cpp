// Module 208, the rectangular column with symmetric bars in eccentric compression or
// tension: the design RECPJSN as its named steps, and the registry row.
#include "columns/symmetric.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figcircle.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/stability.h"
#include "columns/secondorder.h"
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

// The warning of lc/i above 100, as the first result line gives it.
constexpr const char* kSlender208 = "lc/i>100.0, 应按细长柱计算，这里以下计算不正确！";

// The section, strengths and factors of one calculation.
struct Column208 {
  int a = 0, b = 0, h = 0, h0 = 0;
  float fc = 0, ft = 0, fy = 0;
  float as_min = 0;     // one face
  bool by_tension_term = false;  // as_min is 0.45 ft b h / fy, above 0.002 b h (a tie)
  bool seismic = false;
  float n = 0;          // the axial ratio N / (fc b h)
  float gamma = 1.0f;   // γRE; 1.0 without seismic design
  StressBlock block;    // set on the compression road
  float xib = 0;        // likewise
};

// What the second-order step leaves for the design of the bars.
struct Bending208 {
  float m = 0;          // design moment, N·mm
  float e0 = 0, ea = 0, ei = 0;
  float eta = 1.0f;     // ηns
  bool slender = false; // lc/i above 100
};

// Steps 1 to 8 of the start: the lines of the inputs, the strengths and γRE.
Column208 start_208(const CgpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Column208 c;
  c.a = v.a;
  c.b = v.b;
  c.h = v.h;
  c.h0 = v.h - v.a;
  report << " 对称配筋矩形偏心受压（拉）柱承载力计算Lc=" << widened(7, 0, v.lc) << "mm,L0=" << widened(6, v.l0) << "mm"
         << endl;
  report << " b=" << widened(5, 0, real(c.b)) << "mm; h=" << widened(6, 0, real(c.h))
         << "mm; h0=" << widened(6, 0, real(c.h0)) << "mm" << endl;
  c.fc = GETFC(real(v.CC));
  c.ft = GETFT(real(v.CC));
  report << " C" << widened(2, v.CC) << " 两方向上下支撑点间距离=" << widened(9, 0, v.lc) << " mm" << endl;
  if (v.JS < 400) {
    c.fy = 300.0f;
  } else if (v.JS < 500) {
    c.fy = 360.0f;
  } else if (v.JS < 600) {
    c.fy = 435.0f;
  } else {
    c.fy = 520.0f;
  }
  report << R"( Fy=F"y= )" << widened(3, static_cast<int>(c.fy)) << " N/mm^2" << endl;
  const float bh = real(c.b) * real(c.h);
  c.as_min = 0.002f * bh;
  // Members in tension: the larger of 0.2 % and 0.45 ft/fy (GB 50010 8.5.1).
  if (v.N < 0.0f && 0.45f * c.ft * bh / c.fy > c.as_min) {
    c.as_min = 0.45f * c.ft * bh / c.fy;
    c.by_tension_term = true;
  }
  TEXHEADR(208, "zoq0208.pdf", "对称配筋矩形偏心受压（拉）柱承载力计算");
  TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, c.b) << R"(mm$,\ $h=)" << widened(5, c.h) << R"(mm,\ a_s=a"_s=)" << widened(3, c.a) << R"(mm,\ l_c=)"
       << widened(7, 0, v.lc) << R"(mm,\ l_0=)" << widened(6, v.l0) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << widened(2, v.CC) << R"(,\ 钢筋)" << widened(3, v.JS) << R"(MPa\\[9pt])" << endl;
  c.seismic = v.KDZ > 0;
  book << "轴力(压为正)$N=" << widened(12, 2, v.N) << R"(kN,\ M_2=)" << widened(8, 2, v.M2) << R"(kN\bullet m,\ M_1=)"
       << widened(8, 2, v.M1)
       << (c.seismic ? R"(kN\bullet m$,\ 抗震设计\\[9pt])" : R"(kN\bullet m$,\ 非抗震设计\\[9pt])") << endl;
  c.n = 1000.0f * v.N / (c.fc * bh);
  if (c.seismic) c.gamma = seismic_factor_book(c.n);
  return c;
}

// ------------------------------------------------------------------ tension

float tension_bars(const CgpVars& v, const Column208& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float n_abs = std::fabs(v.N);
  book << R"(①求偏心距\\[9pt])" << endl;
  const float e0 = 1000.0f * v.M2 / n_abs;
  const float ep = 0.5f * real(c.h) + e0 - real(c.a);
  book << R"($e_0=\frac{M}{N}=\frac{)" << widened(9, 0, 1000.0f * v.M2) << "}{" << widened(9, 2, n_abs)
       << "}=" << widened(9, 1, e0) << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, e0) << R"(mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
  book << R"(②计算配筋\\[9pt])" << endl;
  // Large eccentric tension when the force lies outside the bars (6.2.23); the formula
  // of symmetric bars is the same either way.
  if (e0 > 0.5f * real(c.h0 - c.a)) {
    book << R"($e_0>0.5(h_0-a"_s)=0.5\times()" << widened(4, c.h0) << "-" << widened(3, c.a) << ")=" << widened(4, c.h / 2 - c.a)
         << R"(mm$属于大偏心受拉\\[9pt])" << endl;
  }
  put_result(dlg::kResult, Line() << "柱受拉 e0=" << widened(8, 1, e0) << R"(mm; e"=)" << widened(6, 1, ep) << "mm", 1);
  book << R"($e"=e_0+h/2-a"_s=)" << widened(4, 0, e0) << "+" << widened(4, c.h) << "/2-" << widened(4, c.a) << "="
       << widened(6, 1, ep) << R"(mm$\\[9pt])" << endl;
  const float nn = 1000.0f * n_abs;
  if (!c.seismic) {
    const float as = nn * ep / (c.fy * real(c.h0 - c.a));
    book << R"($A_s=A"_s=\frac{Ne"}{f_y(h"_0-a_s)}=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(6, 1, ep)
         << "}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a) << ")}=" << widened(8, 1, as)
         << R"(mm^2$\\[9pt])" << endl;
    report << R"( As=A"s=Ne"/[Fy(h"0-as)])" << endl;
    report << "=" << widened(9, 0, nn) << "×" << widened(6, 1, ep) << "/[" << widened(4, 0, c.fy) << "×(" << widened(4, c.h0)
           << "-" << widened(3, c.a) << ")]=" << widened(8, 1, as) << "mm^2" << endl;
    put_result(dlg::kResult2, R"(A"s=As=N×e"/(Fy×(h0-a)))", 1);
    return as;
  }
  const float as = 850.0f * n_abs * ep / (c.fy * real(c.h0 - c.a));
  book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne"}{f_y(h"_0-a_s)}=\frac{)" << widened(5, 2, c.gamma) << R"(\times)"
       << widened(9, 0, nn) << R"(\times)" << widened(6, 1, ep) << "}{" << widened(4, 0, c.fy) << R"(\times()"
       << widened(4, c.h0) << "-" << widened(3, c.a) << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << R"( As=A"s=γRE×N×e"/[Fy(h"0-as)])" << endl;
  report << " =" << widened(4, 2, c.gamma) << "×" << widened(9, 0, nn) << "×" << widened(6, 1, ep) << "/["
         << widened(4, 0, c.fy) << "×(" << widened(4, c.h0) << "-" << widened(3, c.a) << ")]=" << widened(8, 1, as) << "mm^2"
         << endl;
  put_result(dlg::kResult2, R"(A"s=As=γRE×N×e"/(Fy×(h0-a)))", 1);
  return as;
}

// ------------------------------------------------------------------ second order

// Cm ηns of GB 50010 6.2.4 where the second order is to be considered (steps 11-13).
// The moment eccentricity inside ηns is M2/N: with γRE on N and M alike (11.1.6) the
// seismic design does not change it.
void magnified_moment(const CgpVars& v, const Column208& c, float r, Bending208& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = 1000.0f * v.N;
  const float area = real(c.b) * real(c.h);
  float zeta = 0.5f * c.fc * area / nn;
  book << R"($\zeta_c=\frac{0.5f_cA}{N}=\frac{0.5\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(8, 0, area)
       << "}{" << widened(12, 0, nn) << "}=" << widened(6, 3, zeta) << "$" << endl;
  if (zeta > 1.0f) {
    book << R"($>1$取,\ $\zeta_c=1$\\[9pt])" << endl;
    zeta = 1.0f;
  } else {
    book << R"(\\[9pt])" << endl;
  }
  report << " ζc=" << widened(9, 3, zeta) << "; M2/N=" << widened(7, 1, 1000.0f * v.M2 / v.N) << " mm" << endl;
  float cm = 0.7f + 0.3f * r;
  book << "$C_m=0.7+0.3M_1/M_2=" << widened(5, 2, cm) << R"($\\[9pt])" << endl;
  if (cm < 0.7f) {
    book << R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
    cm = 0.7f;
  }
  const float lh = v.lc / real(c.h);
  report << " lc/h=" << widened(5, 1, lh) << endl;
  const float e_star = 1000.0f * v.M2 / v.N;
  const float lever = real(c.h0) / (1300.0f * (e_star + g.ea));
  g.eta = 1.0f + real(c.h0) * (lh * lh) * zeta / (1300.0f * (e_star + g.ea));
  report << " h0/[1300×(e0+ea)]=" << widened(5, 0, real(c.h0)) << "/[1300×(" << widened(7, 2, e_star) << "+"
         << widened(6, 2, g.ea) << ")]=" << widened(7, 5, lever) << endl;
  book << R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
  book << R"($=1+\frac{1}{1300()" << widened(9, 2, v.M2) << R"(\times10^3/)" << widened(9, 2, v.N) << "+"
       << widened(6, 1, g.ea) << ")/" << widened(4, c.h0) << R"(}(\frac{)" << widened(6, 0, v.lc) << "}{" << widened(4, c.h)
       << R"(})^2\times)" << widened(5, 3, zeta) << "=" << widened(5, 3, g.eta) << R"($\\[9pt])" << endl;
  float factor = cm * g.eta;
  if (factor <= 1.0f) {
    book << R"($C_m\eta_{ns}=)" << widened(5, 2, factor) << R"(\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])" << endl;
    factor = 1.0f;
  } else {
    book << R"($C_m\eta_{ns}=)" << widened(5, 2, factor) << R"(,\ M=C_m\eta_{ns}M_2=)" << widened(12, 2, factor * v.M2)
         << R"(kN\bullet m$\\[9pt])" << endl;
  }
  g.m = factor * 1.0e6f * v.M2;
  book << R"(②判断大小偏心\\[9pt])" << endl;
  g.e0 = g.m / nn;
  g.ei = g.e0 + g.ea;
  book << R"($e_0=\frac{M}{N}=\frac{)" << widened(9, 2, g.m / 1.0e6f) << R"(\times10^6}{)" << widened(12, 0, nn)
       << "}=" << widened(6, 1, g.e0) << R"(mm,\ e_i=e_0+e_a=)" << widened(6, 1, g.e0) << "+" << widened(6, 1, g.ea)
       << "=" << widened(6, 1, g.ei) << R"(mm$\\[9pt])" << endl;
  const std::string line = Line() << "ea=" << widened(6, 1, g.ea) << "mm;ei=" << widened(6, 1, g.ei)
                                  << "mm;ηns=" << widened(9, 3, g.eta) << ";Cm=" << widened(7, 3, cm);
  report << " " << line << endl;
  if (!g.slender) put_result(dlg::kResult, line, 1);
}

// The second-order step of the compression road (steps 1 to 14).
Bending208 second_order(const CgpVars& v, const Column208& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Bending208 g;
  book << R"(①考虑二阶效应的弯矩值\\[9pt])" << endl;
  const float r = v.M1 / v.M2;
  const float n = 1000.0f * v.N / (c.fc * real(c.b) * real(c.h));
  const float i = 0.289f * real(c.h);
  book << "由于$M_1/M_2=" << widened(8, 2, v.M1) << "/" << widened(8, 2, v.M2) << "=" << widened(6, 2, r)
       << R"(,\ i=0.289h=0.289\times)" << widened(5, c.h) << "=" << widened(7, 1, i) << R"(mm$\\[9pt])" << endl;
  const float slenderness = v.lc / i;
  const float limit = slenderness_limit(r);
  report << " 作用弯矩M2=" << widened(12, 1, 1.0e6f * v.M2) << " N·mm; 长细比lc/i=" << widened(5, 1, slenderness)
         << endl;
  g.slender = slenderness > 100.0f;
  if (g.slender) {
    book << R"($l_c/i>100.0$,\ 应按细长柱计算，这里以下计算不正确！\\[9pt])" << endl;
    report << " lc/i>100.0, 应按细长柱计算，这里以下计算不正确！" << endl;
    put_result(dlg::kResult, kSlender208, 1);
  }
  book << "$[l_c/i]=34-12M_1/M_2=" << widened(5, 1, limit) << R"($\\[9pt])" << endl;
  report << " [lc/i]=34-12M_1/M_2=" << widened(5, 1, limit) << endl;
  // Mended: the seismic e0 was γRE M/N; with γRE on N and M alike (GB 50010 11.1.6) the
  // eccentricity is M/N.
  g.e0 = 1000.0f * v.M2 / v.N;
  book << "$e_0=M/N=" << widened(12, 0, 1000.0f * v.M2) << "/" << widened(9, 2, std::fabs(v.N)) << "="
       << widened(7, 1, g.e0) << R"(mm$\\[9pt])" << endl;
  // The additional eccentricity (6.2.5): h/30, at least 20 mm.
  // Mended: h/30 just below 20 mm was printed in one decimal against its least
  // ("599/30= 20.0mm <20mm"); it takes the decimals that show it below (19.97).
  g.ea = real(c.h) / 30.0f;
  const int ea_places = g.ea < 20.0f ? decimals_below(g.ea, 20.0, 1) : 1;
  book << R"($e_a=\frac{h}{30}=\frac{)" << widened(5, c.h) << "}{30}=" << widened(4 + ea_places, ea_places, g.ea) << "mm"
       << endl;
  if (g.ea < 20.0f) {
    g.ea = 20.0f;
    book << R"(<20mm$,\ 取$e_a=20mm$\\[9pt])" << endl;
  } else {
    book << R"($\\[9pt])" << endl;
  }
  g.ei = g.e0 + g.ea;
  book << "$e_i=e_0+e_a=" << widened(6, 1, g.e0) << "+" << widened(6, 1, g.ea) << "=" << widened(7, 1, g.ei)
       << R"(mm$\\[9pt])" << endl;
  const bool consider = !deflection_effect_left_out(r, n, slenderness);
  if (r <= 0.9f && n <= 0.9f) {
    book << R"($M_1/M_2 \leq 0.9$\\[9pt])" << endl;
    if (consider) {
      book << R"(但$\frac{l_c}{i}=\frac{)" << widened(9, 0, v.lc) << "}{" << widened(7, 2, i)
           << "}=" << widened(6, 2, slenderness) << ">34-12(M_1/M_2)=" << widened(6, 2, limit)
           << R"($须考虑自身挠曲二阶效应\\[9pt])" << endl;
    }
  }
  if (consider) {
    magnified_moment(v, c, r, g);
    return g;
  }
  book << R"(因为$\frac{l_c}{i}=\frac{)" << widened(9, 0, v.lc) << "}{" << widened(7, 2, i)
       << "}=" << widened(6, 2, slenderness) << R"(\leq 34-12(M_1/M_2)=)" << widened(6, 2, limit)
       << R"($不考虑自身挠曲二阶效应\\[9pt])" << endl;
  report << " M1/M2≤0.9,N/(Fc×b×h)≤0.9,lc/i≤[lc/i],不考虑二阶效应" << endl;
  g.m = 1.0e6f * v.M2;
  const std::string line = Line() << "ea=" << widened(6, 1, g.ea) << "mm; ei=" << widened(6, 1, g.ei)
                                  << "mm; 不考虑二阶效应";
  report << " " << line << endl;
  if (!g.slender) put_result(dlg::kResult, line, 1);
  return g;
}

// ------------------------------------------------------------------ the bars in the plane of bending

// Large eccentricity with x ≥ 2a: the moments about As.
float large_bars(const Column208& c, float nn, float x, const Bending208& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  book << R"(③计算配筋\\[9pt])" << endl;
  const float e = g.ei + 0.5f * real(c.h) - real(c.a);
  book << "$e=e_i+h/2-a_s=" << widened(6, 1, g.ei) << "+" << widened(4, c.h) << "/2-" << widened(4, c.a) << "=" << widened(7, 1, e)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, g.e0) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
  // Mended: γRE multiplies N here as in ξ (GB 50010 11.1.6); the design took N alone.
  const float as = (c.gamma * nn * e - alpha1 * c.fc * real(c.b) * x * (real(c.h0) - 0.5f * x)) /
                   (c.fy * real(c.h0 - c.a));
  const Line numbers = Line() << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b)
                              << R"(\times)" << widened(7, 1, x) << R"(\times()" << widened(4, c.h0) << R"(-0.5\times)"
                              << widened(6, 1, x) << ")}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-"
                              << widened(3, c.a) << ")}";
  const Line brief_numbers = Line() << widened(4, 2, alpha1) << "×" << widened(4, 1, c.fc) << "×" << widened(4, c.b) << "×"
                                    << widened(7, 1, x) << "×(" << widened(4, c.h0) << "-0.5×" << widened(6, 1, x) << ")]/["
                                    << widened(4, 0, c.fy) << "×(" << widened(4, c.h0) << "-" << widened(3, c.a)
                                    << ")]=" << widened(8, 1, as) << "mm^2";
  if (!c.seismic) {
    book << R"($A_s=A"_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    report << R"( As=A"s=[Ne-α1×Fc×b×x×(h0-0.5x)]/[F"y×(h0-a"s)])" << endl;
    report << "   =[" << widened(12, 0, nn) << "×" << widened(6, 1, e) << "-" << brief_numbers << endl;
    book << R"(\indent$=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(6, 1, e) << "-" << numbers
         << R"($\\[9pt])" << endl;
  } else {
    book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne-\alpha_1f_cbx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    report << R"( As=A"s=[γRE×Ne-α1×Fc×b×x×(h0-0.5x)]/[F"y×(h0-a"s)])" << endl;
    report << "   =[" << widened(4, 2, c.gamma) << "×" << widened(12, 0, nn) << "×" << widened(6, 1, e) << "-"
           << brief_numbers << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, nn) << R"(\times)"
         << widened(6, 1, e) << "-" << numbers << R"($\\[9pt])" << endl;
  }
  book << R"(\indent$=)" << widened(12, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// Large eccentricity with x < 2a: the moments about A's.
float large_bars_below_2a(const Column208& c, float nn, const Bending208& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(③计算配筋\\[9pt])" << endl;
  const float ep = g.ei - 0.5f * real(c.h) + real(c.a);
  book << "$e=e_i-h/2+a_s=" << widened(6, 1, g.ei) << "-" << widened(4, c.h) << "/2+" << widened(4, c.a) << "=" << widened(7, 1, ep)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, g.e0) << R"(mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
  const float as = c.gamma * nn * ep / (c.fy * real(c.h0 - c.a));
  if (!c.seismic) {
    report << R"( As=A"s=(Ne)/[fy(h0-a"s)])" << endl;
    report << "   =" << widened(9, 0, nn) << "×" << widened(6, 1, ep) << "/[" << widened(4, 0, c.fy) << "×("
           << widened(4, c.h0) << "-" << widened(3, c.a) << ")]=" << widened(8, 1, as) << "mm^2" << endl;
    book << R"($A_s=A"_s=\frac{Ne}{f_y(h_0-a"_s)}=\frac{)" << widened(9, 0, nn) << R"(\times)" << widened(6, 1, ep)
         << "}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a) << ")}=" << widened(8, 1, as)
         << R"(mm^2$\\[9pt])" << endl;
  } else {
    report << R"( As=(γRE×N×e)/[Fy(h0-a"s)]=)" << widened(8, 1, as) << "mm^2" << endl;
    book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne}{f_y(h_0-a"_s)}=\frac{)" << widened(4, 2, c.gamma) << R"(\times)"
         << widened(9, 0, nn) << R"(\times)" << widened(6, 1, ep) << "}{" << widened(4, 0, c.fy) << R"(\times()"
         << widened(4, c.h0) << "-" << widened(3, c.a) << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  return as;
}

// Small eccentricity: ξ by the approximation of symmetric bars (6.2.17-8) with 0.43.
float small_bars(const Column208& c, float nn, float e) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = c.block.alpha1;
  const float beta1 = c.block.beta1;
  const float h0 = real(c.h0);
  const float n_star = c.gamma * nn;
  const float fcbh0 = alpha1 * c.fc * real(c.b) * h0;
  const float t = (n_star * e - 0.43f * alpha1 * c.fc * real(c.b) * h0 * h0) / ((beta1 - c.xib) * real(c.h0 - c.a));
  const float xi = (n_star - c.xib * fcbh0) / (t + fcbh0) + c.xib;
  const float as = (n_star * e - alpha1 * c.fc * real(c.b) * h0 * h0 * xi * (1.0f - 0.5f * xi)) / (c.fy * real(c.h0 - c.a));
  const Line tail = Line() << "-0.43\\times" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc)
                           << R"(\times)" << widened(4, c.b) << R"(\times)" << widened(4, c.h0) << "^2}{(" << widened(4, 2, beta1)
                           << "-" << widened(5, 3, c.xib) << ")(" << widened(4, c.h0) << "-" << widened(3, c.a) << ")}+"
                           << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b)
                           << R"(\times)" << widened(4, c.h0) << "}+" << widened(5, 3, c.xib) << R"($\\[9pt])";
  const Line head = Line() << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b)
                           << R"(\times)" << widened(4, c.h0) << R"(\times)" << widened(5, 3, c.xib);
  if (!c.seismic) {
    book << R"($\xi=\frac{N-\alpha_1f_cbh_0\xi_b}{\frac{Ne-0.43\alpha_1f_cbh^2_0}{(\beta_1-\xi_b)(h_0-a"_s)}+\alpha_1f_cbh_0}+\xi_b$\\[9pt])"
         << endl;
    report << " x=(Ne-0.43α1×Fc×b×h0^2)/[(β1-ξb)×(h0-a)]=" << widened(16, 1, t) << "mm" << endl;
    book << R"(\indent$=\frac{)" << widened(12, 0, nn) << "-" << head << R"(}{\frac{)" << widened(12, 0, nn)
         << R"(\times)" << widened(7, 1, e) << tail << endl;
  } else {
    // The numerator of T holds γRE N as the formula computes it.
    book << R"($\xi=\frac{\gamma_{RE}N-\alpha_1f_cbh_0\xi_b}{\frac{\gamma_{RE}Ne-0.43\alpha_1f_cbh^2_0}{(\beta_1-\xi_b)(h_0-a"_s)}+\alpha_1f_cbh_0}+\xi_b$\\[9pt])"
         << endl;
    report << " x=(γRE×N×e-0.43α1×Fc×b×h0^2)/[(β1-ξb)×(h0-a)]=" << widened(16, 1, t) << "mm" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, nn) << "-" << head
         << R"(}{\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, nn) << R"(\times)"
         << widened(7, 1, e) << tail << endl;
  }
  book << R"(\indent$=)" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  report << " ξ=" << widened(16, 3, xi) << endl;
  if (!c.seismic) {
    book << R"($A_s=A"_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    report << R"( As=[N×e-α1×Fc×b×x(h0-0.5x)]/[Fy×(h0-a"s)])" << endl;
    report << " =[" << widened(12, 0, nn) << "×" << widened(6, 1, e) << "-" << widened(4, 2, alpha1) << "×"
           << widened(4, 1, c.fc) << "×" << widened(4, c.b) << "×" << widened(4, c.h0) << "^2×" << widened(5, 3, xi) << "×(1-"
           << widened(5, 3, xi) << "/2)]/[" << widened(4, 0, c.fy) << "×(" << widened(4, c.h0) << "-" << widened(3, c.a)
           << ")]=" << widened(8, 1, as) << "mm^2" << endl;
    book << R"(\indent$=\frac{)" << widened(12, 0, nn) << R"(\times)" << widened(6, 1, e) << "-"
         << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << R"(\times)"
         << widened(4, c.h0) << R"(^2\times)" << widened(5, 3, xi) << R"(\times(1-)" << widened(5, 3, xi) << "/2)}{"
         << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a) << R"()}$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(12, 1, as) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
    // Mended: the numbers left out the square of h0 (0.80 × 2500000. × 410.8 − … × 560 ×
    // 0.614 × (1 − 0.614/2) gave 4381.6 for 311.4 mm²).
    report << R"( As=[γRE×N×e-α1×Fc×b×x(h0-0.5x)]/[Fy×(h0-a"s)]=)" << widened(8, 1, as) << "mm^2" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, c.gamma) << R"(\times)" << widened(9, 0, nn) << R"(\times)"
         << widened(6, 1, e) << "-" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)"
         << widened(4, c.b) << R"(\times)" << widened(4, c.h0) << R"(^2\times)" << widened(5, 3, xi) << R"(\times(1-)"
         << widened(5, 3, xi) << "/2)}{" << widened(4, 0, c.fy) << R"(\times()" << widened(4, c.h0) << "-" << widened(3, c.a)
         << ")}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  return as;
}

// The eccentricity by ξ against ξb and the bars of the compression road.
float compression_bars(const CgpVars& v, const Column208& c, const Bending208& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nn = 1000.0f * v.N;
  const float alpha1 = c.block.alpha1;
  // Mended: ξ took N without γRE while the small case took γRE N and 1026 printed
  // "ξ=γRE×N/…"; γRE multiplies N throughout (GB 50010 11.1.6).
  const float xi = c.gamma * nn / (alpha1 * c.fc * real(c.b) * real(c.h0));
  if (!c.seismic) {
    book << R"(相对界限受压区高度$\xi=\frac{N}{\alpha_1f_cbh_0}=\frac{)" << widened(12, 0, nn) << "}{"
         << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << R"(\times)"
         << widened(4, c.h0) << "}=" << widened(5, 3, xi) << endl;
  } else {
    book << R"(相对界限受压区高度$\xi=\frac{\gamma_{RE}N}{\alpha_1f_cbh_0}=\frac{)" << widened(4, 2, c.gamma)
         << R"(\times)" << widened(12, 0, nn) << "}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, c.fc)
         << R"(\times)" << widened(4, c.b) << R"(\times)" << widened(4, c.h0) << "}=" << widened(5, 3, xi) << endl;
  }
  const float x = xi * real(c.h0);
  if (xi <= c.xib) {
    book << R"(\leq \xi_b=)" << widened(5, 3, c.xib) << R"($\\[9pt])" << endl;
    book << R"(属于大偏心受压，且$x=\xi h_0=)" << widened(5, 3, xi) << R"(\times)" << widened(4, c.h0) << "="
         << widened(6, 1, x) << endl;
    report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(6, 3, xi) << " ≤ξb=" << widened(6, 3, c.xib)
           << ",属于大偏心受压" << endl;
    if (!g.slender) {
      put_result(dlg::kResult2,
                 Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi) << "≤ξb=" << widened(5, 3, c.xib)
                        << ",属于大偏心受压",
                 1);
    } else {
      put_result(dlg::kResult2,
                 Line() << "ηns=" << widened(5, 2, g.eta) << ";x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi)
                        << "≤ξb=" << widened(5, 3, c.xib) << "为大偏心受压",
                 1);
    }
    report << " AM=" << widened(16, 1, g.m) << " N·mm; N=" << widened(16, 1, nn) << " N" << endl;
    if (x >= 2.0f * real(c.a)) {
      book << R"(\geq 2a"_s=)" << widened(3, 2 * c.a) << R"(mm$\\[9pt])" << endl;
      return large_bars(c, nn, x, g);
    }
    book << R"(<2a"_s=)" << widened(3, 2 * c.a) << R"(mm$\\[9pt])" << endl;
    return large_bars_below_2a(c, nn, g);
  }
  book << R"(>\xi_b=)" << widened(5, 3, c.xib) << R"($\\[9pt])" << endl;
  book << R"(属于小偏心受压，且$x=\xi h_0=)" << widened(5, 3, xi) << R"(\times)" << widened(4, c.h0) << "="
       << widened(9, 1, x) << R"($\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(6, 3, xi) << " ＞ξb=" << widened(6, 3, c.xib)
         << ",属于小偏心受压" << endl;
  if (g.slender) {
    put_result(dlg::kResult2,
               Line() << "ηns=" << widened(5, 2, g.eta) << ";x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi)
                      << "＞ξb=" << widened(5, 3, c.xib) << "为小偏心受压",
               1);
  } else if (!c.seismic) {
    put_result(
        dlg::kResult2,
        Line() << "ξ=N/(α1×Fc×b×h0)=" << widened(5, 3, xi) << "＞ξb=" << widened(5, 3, c.xib) << ",属于小偏心受压", 1);
  } else {
    put_result(
        dlg::kResult2,
        Line() << "ξ=γRE×N/(α1×Fc×b×h0)=" << widened(5, 3, xi) << "＞ξb=" << widened(5, 3, c.xib) << ",属小偏心受压",
        1);
  }
  const float e = g.ei + 0.5f * real(c.h) - real(c.a);
  book << "$e=e_i+h/2-a_s=" << widened(6, 1, g.ei) << "+" << widened(4, c.h) << "/2-" << widened(4, c.a) << "=" << widened(7, 1, e)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, g.e0) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
  book << R"(③计算配筋\\[9pt])" << endl;
  return small_bars(c, nn, e);
}

// ------------------------------------------------------------------ checks

// The axial check perpendicular to the plane of bending (6.2.15). False after the 5 %
// stop (the files are closed).
bool axial_check(const CgpVars& v, const Column208& c, bool slender, float& as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(④验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
  const float nn = 1000.0f * v.N;
  if (nn <= 0.0f) {
    book << R"(\indent受拉不验算垂直弯矩作用平面的承载力\\[9pt])" << endl;
    return true;
  }
  const int bmin = std::min(c.b, c.h);
  const float area = real(c.b) * real(c.h);
  const float lambda = real(v.l0) / real(bmin);
  const float phi = GETRPHI(1, 1, lambda);
  book << R"(长细比$l_0/b=)" << widened(7, v.l0) << "/" << widened(4, bmin) << "=" << widened(6, 1, lambda) << R"(,\ \varphi=)"
       << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  report << " Lo/b=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, phi) << endl;
  report << " Ac=" << widened(9, 0, area) << "mm^2,Fc×Ac=" << widened(11, 1, c.fc * area) << "N" << endl;
  // Members in axial compression take f'y at most 400 (GB 50010 4.2.3).
  const float fyp = std::min(c.fy, 400.0f);
  const float nphi = nn / (0.9f * phi);
  float axial = (nphi - c.fc * area) / fyp;
  // N, N/(0.9φ) and A's of a large force, of more than eight digits: as their numbers give
  // them.
  const double nn_exact = 1000.0 * static_cast<double>(v.N);
  const double nphi_exact = nn_exact / (0.9 * shown(5, 3, phi));
  const double concrete = shown(4, 1, c.fc) * c.b * static_cast<double>(c.h);
  const double axial_exact = (nphi_exact - concrete) / shown(5, 0, fyp);
  report << " N/(0.9φ)=" << widened_exact(11, 1, nphi, nphi_exact) << "N, As=" << widened_exact(12, 1, axial, axial_exact)
         << "mm^2" << endl;
  book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{)" << widened_exact(12, 0, nn, nn_exact)
       << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b) << R"(\times)"
       << widened(4, c.h) << "}{" << widened(5, 0, fyp) << "}=" << widened_exact(12, 2, axial, axial_exact)
       << R"(\ mm^2$\\[9pt])" << endl;
  const float rho = axial / area;
  auto shortfall = [&] {
    book << "为满足垂直弯矩作用平面的稳定,$A_s$应增加至$" << widened(9, 1, axial) << R"(mm^2$\\[9pt])" << endl;
    report << " N/(0.9φ)=" << widened(11, 1, nphi) << "N,轴压As=" << widened(9, 1, axial) << "＞2×" << widened(9, 1, as)
           << "mm^2" << endl;
    report << " 为满足垂直弯矩作用平面的稳定,As应增加至" << widened(9, 1, axial) << "mm^2" << endl;
    // Mended: the shortfall was reported and the smaller As kept; each face now takes
    // half the total that the axial check asks for.
    as = 0.5f * axial;
    book << R"(取$A_s=A"_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
    report << R"( 取As=A"s=)" << widened(9, 1, as) << "mm^2" << endl;
  };
  // A's of the net area (the note to 6.2.15), with its book line.
  const auto net_axial = [&] {
    axial = (nphi - c.fc * area) / (fyp - c.fc);
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened_exact(9, 0, nn, nn_exact)
         << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, c.fc) << R"(\times)" << widened(4, c.b)
         << R"(\times)" << widened(4, c.h) << "}{" << widened(5, 0, fyp) << "-" << widened(4, 1, c.fc) << "}="
         << widened_exact(7, 2, axial, (nphi_exact - concrete) / (shown(5, 0, fyp) - shown(4, 1, c.fc)))
         << R"(\ mm^2$\\[9pt])" << endl;
  };
  // Mended (GB 50010 6.2.15, its note): the net area was decided by the ratio of the area
  // the section needs, so that bars of both faces past 3 % whose gross area looked enough
  // were passed (500 x 500, C60, bars of 400, l0 = lc = 6 m, N 8148.1, M1 = M2 = 69.26:
  // As = A's = 3870.4 mm², 3.10 %, carry 8078.7 kN with A − A's); the bars given decide it.
  if (rho <= 0.03f && axial <= 2.0f * as && 2.0f * as / area > kNetAreaRatio) {
    if (net_area_lines(phi, c.fc, area, fyp, 2.0f * as, nn) >= nn) {
      book << R"(满足垂直弯矩作用平面的承载力复核。\\[5pt])" << endl;
      report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    } else {
      net_axial();
      shortfall();
    }
  } else if (rho <= 0.03f && axial <= 2.0f * as) {
    book << R"(满足垂直弯矩作用平面的承载力复核。\\[5pt])" << endl;
    report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
  } else if (rho >= 0.0f && rho <= 0.03f) {
    shortfall();
  } else if (rho > 0.03f && rho <= 0.05f) {
    report << " 配筋率=" << widened(5, 2, 100.0f * rho) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * rho) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
    net_axial();
    if (axial <= 2.0f * as) {
      report << " N/(0.9φ)=" << widened(11, 1, nphi) << "N,轴压As=" << widened(9, 1, axial) << "≤2×"
             << widened(9, 1, as) << "mm^2" << endl;
      book << "轴压$A_s=" << widened(9, 1, axial) << R"(\leq)" << widened(9, 1, 2.0f * as)
           << R"(mm^2$满足垂直弯矩作用平面的承载力复核。\\[9pt])" << endl;
      report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    } else {
      shortfall();
    }
  } else if (rho > 0.05f) {
    // Mended: the stop named the ratio of the axial check alone where the bars of the
    // design in the bending plane were heavier; it names the ratio of the heavier.
    const float named = std::max(rho, 2.0f * std::max(as, 0.0f) / area);
    report << " 配筋率=" << widened(5, 2, 100.0f * named) << "% 大于 5%, 截面太小，请增大后再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * named) << R"(\%$>$5\%, 截面太小，请增大后再算\\[9pt])" << endl;
    put_result(dlg::kResult, Line() << "配筋率=" << widened(5, 2, 100.0f * named) << "% 大于 5%, 截面太小，请增大后再算",
               1);
    finish_files();
    if (!slender) put_result(dlg::kResult, " ", 0);
    put_result(dlg::kResult2, "截面尺寸偏小，承载力不够 !", 1);
    // Mended: past lc/i of 100 the ratio took the first line, where the warning of the
    // slender column stood, and the warning was said in the brief report and the book
    // alone; the third line, which the stop leaves empty, keeps it.
    put_result(dlg140::kResult3, slender ? kSlender208 : " ", slender ? 1 : 0);
    return false;
  }
  return true;
}

void minimum_check(const CgpVars& v, const Column208& c, float as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (as < 0.0f) {
    book << R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)" << widened(11, 1, c.as_min)
         << R"(mm^2$\\[9pt])" << endl;
    report << " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=" << widened(11, 1, c.as_min)
           << "mm^2" << endl;
  }
  book << R"(⑤检查纵筋最小配筋限值:\ \\[9pt])" << endl;
  book << R"(每侧最小配筋$A_{s,min}=A"_{s,min}=)" << widened(7, 1, c.as_min) << R"(mm^2$\\[9pt])" << endl;
  const float a2 = 0.002f * real(c.b) * real(c.h);
  // Mended (GB 50010 Table 8.5.1, 偏心受拉构件一侧的受拉钢筋: the larger of 0.20 % and 45
  // ft/fy): a tie whose term 45 ft/fy governs took it, while its lines named the minimum
  // taken 0.2 % of b h (C30, bars of 335, 400 x 600: "取As=A"s=0.002b×h=   514.8mm^2",
  // where 0.002 b h is 480.0); they name the term taken, and the brief line both terms.
  if (c.by_tension_term) {
    report << " 每侧纵筋最小配筋限值, 0.002b×h=" << widened(7, 1, a2) << " mm^2; 0.45Ft×b×h/Fy=" << widened(7, 1, c.as_min)
           << " mm^2" << endl;
  } else {
    report << " 每侧纵筋最小配筋限值, 0.002b×h=" << widened(7, 1, a2) << " mm^2" << endl;
  }
  std::string line;
  if (as < c.as_min) {
    book << "算出的每侧配筋小于最小配筋，取$A_s=A_{s,min}=" << widened(7, 1, c.as_min) << R"(mm^2$\\[9pt])" << endl;
    report << R"( As=A"s=)" << widened(9, 1, as) << (c.by_tension_term ? R"(mm^2取As=A"s=0.45Ft×b×h/Fy=)" : R"(mm^2取As=A"s=0.002b×h=)")
           << widened(8, 1, c.as_min) << "mm^2" << endl;
    line = Line() << R"(As=A"s=)" << widened(9, 1, as) << (c.by_tension_term ? R"(mm^2取As=A"s=0.45Ft×bh/Fy=)" : R"(mm^2取As=A"s=0.2%b×h=)")
                  << widened(7, 1, c.as_min) << "mm^2";
  } else {
    book << R"(算出的每侧配筋满足最小配筋率要求。\\[9pt])" << endl;
    report << R"( As=A"s=)" << widened(11, 1, as) << " mm^2≥ρmin=" << widened(11, 1, c.as_min) << " mm^2" << endl;
    line = Line() << R"(As=A"s=)" << widened(11, 1, as) << "mm^2≥ρmin=" << widened(11, 1, c.as_min) << "mm^2";
  }
  const float area = real(c.b) * real(c.h);
  if (v.N >= 0.0f) {
    const std::string least = least_total_of_faces(as, area, v.JS, v.CC);
    if (!least.empty()) line = least;
  }
  // Mended (GB 50010 9.3.1): bars of both faces above 5 % of the section (350 x 450, C75,
  // bars of 500, lc 3 m, N 5567.2, M2 2324.9: 16769.7 mm² a face, 21.29 %) were given
  // without a word; the design keeps them and says so.
  const std::string most = largest_ratio_line(100.0f * 2.0f * std::max(as, c.as_min) / area);
  if (!most.empty()) line = most;
  if (v.N > 0.0f) side_bars_reminder(c.h);
  put_result(dlg140::kResult3, line, 1);
  finish_files();
}

}  // namespace

void RECPJSN(const CgpVars& v) {
  Column208 c = start_208(v);
  if (c.seismic && stopped_at_axial_ratio_ceiling(c.n, {dlg::kResult2, dlg140::kResult3})) {
    finish_files();
    return;
  }
  float as = 0.0f;
  bool slender = false;
  if (v.N < 0.0f) {
    as = tension_bars(v, c);
  } else {
    c.block = column_stress_block(v.CC);
    c.xib = CKMAX(real(v.CC), v.JS);
    const Bending208 g = second_order(v, c);
    slender = g.slender;
    as = compression_bars(v, c, g);
  }
  if (!axial_check(v, c, slender, as)) return;
  minimum_check(v, c, as);
}

// ------------------------------------------------------------------ registry row

void register_symmetric_columns(Registry& r) {
  ModuleRow m;
  m.code = 208;
  m.report = "对称筋单偏压(拉).OUT";
  m.pane_open = dlg140::kOpenHeight;
  m.pane_closed = dlg140::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 140;
  item.height = dlg140::kClosedHeight;
  item.title = "ZOQ-208对称配筋矩形截面柱单向偏心受压（拉）设计";
  item.lock = 2;
  item.edits = {{FieldEdit::Blank, dlg140::kBfLabel, ""}, {FieldEdit::Blank, dlg140::kHfLabel, ""},
                {FieldEdit::Blank, dlg140::kBfIndex, ""}, {FieldEdit::Blank, dlg140::kHfIndex, ""},
                {FieldEdit::Blank, dlg140::kAspLabel, ""}, {FieldEdit::Hide, dlg140::kBf, ""},
                {FieldEdit::Hide, dlg140::kHf, ""},       {FieldEdit::Hide, dlg140::kAsp, ""}};
  item.fill = fill_hook<CgpVars>(208, CGPDLGR);
  m.preview.pane_height = dlg140::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    CgpVars& v = s.fill_vars<CgpVars>();
    WDialogGetInteger(dlg140::kB, v.b);
    WDialogGetInteger(dlg140::kH, v.h);
    BPUTFIG(1, dialog140_bars(s.bank, v.b, v.h), v.b, v.h);
  };
  Sequence& q = m.seq;
  q.button = dlg140::kCalculate;
  q.order = "R F O E S C P";
  q.read = read_hook<CgpVars>(208, CGPDLGR);
  q.figures = {[](Shell& s) {
    const CgpVars& v = s.calc_vars<CgpVars>();
    BPUTFIG(1, dialog140_bars(s.bank, v.b, v.h), v.b, v.h);
  }};
  q.calc = [](Shell& s) { RECPJSN(s.calc_vars<CgpVars>()); };
  q.report_field = dlg140::kReport;
  r.add(m);
}

}  // namespace zoq
