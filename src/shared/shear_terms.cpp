#include "shared/shear_terms.h"

#include <algorithm>
#include <cmath>

#include "kernel/bars.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the terms of a section
// of 10 m or of forces of 99999999 kN) was written as asterisks: every value of the brief
// report, the book and the result lines takes the narrowest wider field that holds it (R
// and N of widening_fields.h), and a value that fits keeps its bytes.

namespace {

void clamp_shear_span(float& lambda) {
  if (lambda < 1.0f) lambda = 1.0f;
  if (lambda > 3.0f) lambda = 3.0f;
}

}  // namespace

TieDemand CALVCRE(int report_flag, const SeismicShearSection& s, const ShearDirection& x, const ShearDirection& y) {
  const float a = s.area;
  const float fc = s.fc;
  const float fyv = s.fyv;
  const float nt = s.nt;
  float& lambda_x = x.lambda;
  float& lambda_y = y.lambda;
  const float ft_h_b0 = x.ft_term;
  const float ft_b_h0 = y.ft_term;
  const float b0 = x.depth;
  const float h0 = y.depth;
  const float vx = x.v;
  const float vy = y.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  clamp_shear_span(lambda_x);
  clamp_shear_span(lambda_y);
  const float vcx = 1.05f * ft_h_b0 / (lambda_x + 1.0f);
  const float vcy = 1.05f * ft_b_h0 / (lambda_y + 1.0f);
  report << " VCx=1.05Ft×h×bo/(λ+1)=" << R(11, 1, vcx) << "; VCy=1.05Ft×b×ho/(λ+1)=" << R(11, 1, vcy) << endl;
  // 0 - nt: no axial force shows as 0., not -0.
  book << "轴向力：$N=" << R(12, 0, 0.0f - nt) << R"(N$\\[9pt])" << endl;

  float vcnx = 0.0f;
  float vcny = 0.0f;
  if (nt > 0.0f) {
    vcnx = std::max(vcx - 0.2f * nt, 0.0f);
    vcny = std::max(vcy - 0.2f * nt, 0.0f);
    book << R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{)" << R(5, 2, lambda_y) << R"(+1}\times)"
         << R(9, 0, ft_b_h0) << R"(-0.2\times)" << R(9, 0, nt) << "=" << R(12, 0, vcny) << R"(N$\\[9pt])" << endl;
  } else {
    // The compression counts up to 0.3 fc A (11.4.7).
    const float cap = 0.3f * fc * a;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, fc) << R"(\times)" << widened(12, 0, a) << "="
         << widened_exact(12, 0, cap, 0.3 * shown(4, 1, fc) * static_cast<double>(a)) << R"(N$\\[9pt])" << endl;
    float n_used = std::fabs(nt);
    if (-nt < cap) {
      book << R"($N<0.3f_cA$\\[9pt])" << endl;
    } else {
      book << R"($N\ge 0.3f_cA$,\ 取$N=0.3f_cA$\\[9pt])" << endl;
      n_used = cap;
    }
    vcnx = vcx + 0.056f * n_used;
    vcny = vcy + 0.056f * n_used;
    book << R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{)" << R(5, 2, lambda_y) << R"(+1}\times)"
         << R(9, 0, ft_b_h0) << R"(+0.056\times)" << R(9, 0, n_used) << "=" << R(12, 0, vcny) << R"(N$\\[9pt])"
         << endl;
  }
  if (report_flag > 0) report << " 考虑轴压力修正后 Vcnx=" << R(11, 1, vcnx) << "; Vcny=" << R(11, 1, vcny) << endl;

  // γRE = 0.85 for shear.
  TieDemand t;
  const float ex = 0.85f * vx - vcnx;
  if (ex > 0.0f) t.asvx_s = ex / (fyv * b0);
  const float ey = 0.85f * vy - vcny;
  if (ey > 0.0f) t.asvy_s = ey / (fyv * h0);
  // Mended: a demand of the concrete alone (γRE V ≤ VcN), held at 0, was written as the
  // quotient it is not (Ng 99544837.5 kN in 401: the numbers gave −1.036 × 10¹⁰ for 0.000); it is
  // written max(0, …), as it is worked.
  const bool held = ey <= 0.0f;
  book << R"($\frac{A_{sv}}{s}=)" << (held ? R"(\max(0,\ )" : "") << R"(\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0})"
       << (held ? R"()=\max(0,\ )" : "=") << R"(\frac{0.85\times)" << R(12, 0, vy) << "-" << R(12, 0, vcny) << "}{"
       << R(4, 0, fyv) << R"(\times)" << R(5, 0, h0) << "}" << (held ? ")" : "") << "=" << R(6, 3, t.asvy_s)
       << R"(mm^2/mm$\\[9pt])" << endl;
  if (report_flag > 0) {
    report << " Vx=" << R(11, 0, vx) << "; 0.85Vx-Vc=" << R(11, 0, ex) << "; Asvx/s=" << R(5, 2, t.asvx_s) << endl;
    report << X(15) << "; 0.85Vy-Vc=" << R(11, 0, ey) << "; Asvy/s=" << R(5, 2, t.asvy_s) << endl;
  }
  return t;
}

float CALCRVNE(const ShearSection& c, const TieSet& t, float hn, float n_kn) {
  const float a = c.area;
  const float b = c.b;
  const float h0 = c.h0;
  const float fc = c.fc;
  const float ft = c.ft;
  const float fyv = c.fyv;
  const int code = t.code;
  const int legs = t.legs;
  const float asv = t.asv;
  const float s = t.s;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ft_b_h0 = ft * b * h0;
  float lambda = hn / (2.0f * h0);
  const float n = 1000.0f * n_kn + 0.0f;  // + 0: a force of -0 shows as 0
  const bool tension = n_kn < 0.0f;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " N/(Fc×A)=" << widened(6, 3, n / (fc * a)) << "; Ft×b×h0y=" << widened(9, 1, ft_b_h0) << endl;

  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($\lambda=\frac{H_n}{2h_0}=\frac{)" << widened(7, 0, hn) << R"(}{2\times)" << widened(6, 1, h0)
       << "}=" << widened(6, 2, lambda) << endl;
  if (lambda < 1.0f) {
    lambda = 1.0f;
    book << R"(<1$,\ 取$\lambda=1$\\[9pt])" << endl;
  } else if (lambda > 3.0f) {
    lambda = 3.0f;
    book << R"(>3$,\ 取$\lambda=3$\\[9pt])" << endl;
  } else {
    book << R"($\\[9pt])" << endl;
  }
  const float vc = 1.75f * ft_b_h0 / (lambda + 1.0f);

  // The compression counts up to 0.3 fc A (6.3.12).
  const float cap = 0.3f * fc * a;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  // 0.3 fc A of a large section, of more than eight digits: as its numbers give it.
  book << R"($0.3f_cA=0.3\times)" << widened(4, 1, fc) << R"(\times)" << widened(12, 1, a) << "="
       << widened_exact(9, 0, cap, 0.3 * shown(4, 1, fc) * static_cast<double>(a)) << R"(N$\\[9pt])" << endl;
  book << R"($V_{cal}=\frac{1.75}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)"
       << (tension ? R"(-0.2N$\\[9pt])" : R"(+0.07N$\\[9pt])") << endl;

  const float n_used = tension ? std::fabs(n) : std::min(n, cap);
  const float vn = tension ? -0.2f * n_used : 0.07f * n_used;
  const float bars = static_cast<float>(legs) * FASGJ(code);
  book << R"(\indent$=\frac{1.75}{)" << R(4, 2, lambda) << R"(+1}\times)" << R(4, 2, ft) << R"(\times)" << R(6, 1, b)
       << R"(\times)" << R(6, 1, h0) << "+" << R(4, 0, fyv) << R"(\times\frac{)" << R(7, 1, bars) << "}{"
       << R(4, 0, s) << R"(}\times)" << R(6, 1, h0) << (tension ? R"(-0.2\times)" : R"(+0.07\times)")
       << R(12, 0, n_used) << R"($\\[9pt])" << endl;

  const float vs = fyv * asv * h0 / s;
  float vcal = vc + vn + vs;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"(\indent$=)" << widened(9, 2, vcal / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " Vcal=Vc+Vn+Vs=" << widened(9, 2, vc / 1000.0f) << (tension ? "-" : "+")
         << widened(9, 2, std::fabs(vn) / 1000.0f) << "+" << widened(9, 2, vs / 1000.0f) << "="
         << widened(9, 2, vcal / 1000.0f) << "kN" << endl;

  // Mended: under tension the right-hand side is not taken below fyv Asv h0 / s (GB 50010
  // 6.3.14); a large tension gave a capacity below the ties' own or below zero.
  if (tension && vcal < vs) {
    vcal = vs;
    report << " 公式右端小于FyvAsvh0/sY=" << R(9, 2, vs / 1000.0f) << "kN, 取此值做为抗力值" << endl;
    book << "公式右端小于$f_{yv}A_{sv}h_0/s=" << R(9, 2, vs / 1000.0f) << R"(kN$,\ 取此值做为抗力值\\[9pt])" << endl;
  }
  return vcal;
}

}  // namespace zoq
