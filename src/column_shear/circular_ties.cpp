#include "column_shear/circular_ties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "modules/toolkit.h"
#include "shared/tie_spacing.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the hoops of a circle
// of 10 m) was written as asterisks: every value of the brief report, the book and the
// result lines takes the narrowest wider field that holds it (R and N of
// widening_fields.h), and a value that fits keeps its bytes.

namespace {

// One hoop bar as the minimum-ratio spacing writes it.
// Mended: the list held 6 to 12 mm (14 mm as the next size only); the diameter search
// of the circular design reaches 18 mm, and such a hoop got no spacing at all.
struct HoopBar {
  int d;
  float area;
  const char* area_text;
};
constexpr std::array<HoopBar, 7> kHoopBars{{
    {6, 28.3f, "28.3"},
    {8, 50.3f, "50.3"},
    {10, 78.5f, "78.5"},
    {12, 113.1f, "113.1"},
    {14, 153.9f, "153.9"},
    {16, 201.1f, "201.1"},
    {18, 254.5f, "254.5"},
}};

const HoopBar* hoop_bar(int d) {
  for (const HoopBar& b : kHoopBars) {
    if (b.d == d) return &b;
  }
  return nullptr;
}

}  // namespace

CircularMinimum PVMINC(int grade, int diameter, int c, int d_in, int short_flag, float fc, float fyv, float n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  CircularMinimum m;
  m.lambda_v = FDALMDR(grade, n);
  // Mended: the axial ratio of a force beyond the section is written wider than F5.3,
  // not as asterisks.
  book << N(1, grade) << R"(级抗震,\ n=)" << widened(5, 3, n) << R"(的圆形柱$\lambda_{v,min}=)" << R(4, 2, m.lambda_v)
       << R"($\\[9pt])" << endl;
  // 11.4.17 takes no concrete below C35.
  const float fcc = std::max(fc, 16.7f);
  const float rho_min = m.lambda_v * fcc / fyv;
  book << R"(相应的配箍率$\rho_{min}=\lambda_vf_c/f_{yv}=)" << R(4, 2, m.lambda_v) << R"(\times)" << R(4, 1, fcc) << "/"
       << R(4, 0, fyv) << "=" << R(6, 4, rho_min) << R"($\\[9pt])" << endl;
  report << N(2, grade) << "级抗震等级要求加密区的λv=" << R(5, 3, m.lambda_v) << " 相应的配箍率ρv=" << R(5, 3, 100.0f * rho_min)
         << "%" << endl;
  m.rho_v = FDPVMINR(short_flag, grade);
  book << R"(再据规范11.4.17-2和11.4.17-4确定最小配箍率$\rho_{min}=)" << R(7, 4, m.rho_v) << R"($\\[9pt])" << endl;
  report << " 再据规范11.4.17-2和11.4.17-4确定最小配箍率ρv,min=" << R(7, 4, m.rho_v) << endl;
  if (rho_min > m.rho_v) {
    m.rho_v = rho_min;
    book << R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=)" << R(8, 4, m.rho_v) << R"($\\[9pt])" << endl;
  } else if (rho_min < m.rho_v) {
    m.lambda_v = m.rho_v * fyv / fcc;
  }
  const float d_cor = static_cast<float>(diameter - 2 * c - 2 * d_in);
  // Mended: a core of no diameter or less inside the hoops (D 600, c 293, hoops of 8:
  // -2 mm) gave a core area of its square, positive, and a negative ratio; the caller
  // stops on the core area of nothing.
  if (d_cor <= 0.0f) return m;
  const float sum_l = FNDCLC(c, diameter, static_cast<float>(d_in));
  report << " dcor=D-2c-2d=" << N(5, diameter) << "-2×" << N(3, c) << "-2×" << N(3, d_in) << "=" << R(9, 0, d_cor) << "mm"
         << endl;
  book << R"($d_{cor}=D-2c-2d=)" << N(5, diameter) << R"(-2\times)" << N(3, c) << R"(-2\times)" << N(3, d_in) << "="
       << R(9, 0, d_cor) << R"(mm$\\[9pt])" << endl;
  m.a_cor = 0.7854f * d_cor * d_cor;
  book << R"($\sum l=)" << R(12, 0, sum_l) << R"(mm,\ )" << endl;
  book << R"(A_{cor}=\frac{\pi d_{cor}^2}{4}=\frac{3.1416\times)" << R(5, 0, d_cor) << "^2}{4}=" << R(9, 0, m.a_cor)
       << R"(mm^2$\\[9pt])" << endl;

  m.d_out = d_in;
  const HoopBar* bar = hoop_bar(d_in);
  if (bar == nullptr || m.a_cor <= 0.0f) return m;
  float as = bar->area;
  m.s = as * sum_l / (m.a_cor * m.rho_v);
  book << "箍筋直径" << std::to_string(d_in) << R"(mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{)" << bar->area_text << R"(\times)"
       << R(9, 0, sum_l) << "}{" << R(9, 0, m.a_cor) << R"(\times)" << R(6, 4, m.rho_v) << "}=" << R(6, 1, m.s)
       << R"(mm$\\[9pt])" << endl;
  if (m.s < 80.0f && d_in < 18) {
    const HoopBar* up = hoop_bar(d_in + 2);
    m.d_out = up->d;
    m.s = m.s * up->area / as;
    as = up->area;
  }
  if (short_flag == 1 && m.s > 100.0f) {
    m.s = 100.0f;
    m.rho_v = as * sum_l / (m.a_cor * 100.0f);
    m.lambda_v = m.rho_v * fyv / fcc;
    if (d_in == 10) book << R"(短柱且箍筋间距s>100mm，则取$s=100mm$\\[9pt])" << endl;
  }
  return m;
}

float CALVCRCE(int report_flag, const SeismicShearSection& s, float lambda, float ft_b_h0, float h0, float v) {
  const float area = s.area;
  const float fc = s.fc;
  const float fyv = s.fyv;
  const float nt = s.nt;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float held = std::clamp(lambda, 1.0f, 3.0f);
  const float vc = 1.05f * ft_b_h0 / (held + 1.0f);
  if (report_flag > 0) report << " VCy=1.05Ft×b×ho/(λ+1)=" << R(11, 1, vc) << endl;
  float vcn = 0.0f;
  if (nt > 0.0f) {
    vcn = std::max(vc - 0.2f * nt, 0.0f);
    book << R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0-0.2N=\frac{1.05}{)" << R(5, 2, held) << R"(+1}\times)"
         << R(9, 0, ft_b_h0) << R"(-0.2\times)" << R(9, 0, nt) << "=" << R(12, 0, vcn) << R"(N$\\[9pt])" << endl;
  } else {
    // The compression counts up to 0.3 fc A (11.4.7).
    const float n = 0.0f - nt;
    const float cap = 0.3f * fc * area;
    const float used = n < cap ? n : cap;
    vcn = vc + 0.056f * used;
    book << R"($V_{cN}=\frac{1.05}{\lambda+1}f_tbh_0+0.056N=\frac{1.05}{)" << R(5, 2, held) << R"(+1}\times)"
         << R(9, 0, ft_b_h0) << R"(+0.056\times)" << R(9, 0, used) << "=" << R(12, 0, vcn) << R"(N$\\[9pt])" << endl;
  }
  if (report_flag > 0) report << " 考虑轴压力修正后 Vcny=" << R(11, 1, vcn) << endl;
  // γRE = 0.85 for shear.
  const float e = 0.85f * v - vcn;
  const float asv_s = e > 0.0f ? e / (fyv * h0) : 0.0f;
  // Mended: a demand held at 0 was written as the quotient it is not (0.85×30000.−27833.
  // over fyv h0 "= 0.000"); it is written max(0, …), as the other columns' ties write it.
  const bool held_at_zero = e <= 0.0f;
  book << R"($\frac{A_{sv}}{s}=)" << (held_at_zero ? R"(\max(0,\ )" : "")
       << R"(\frac{\gamma_{RE}V-V_{cN}}{f_{yv}h_0})" << (held_at_zero ? R"()=\max(0,\ )" : "=")
       << R"(\frac{0.85\times)" << R(12, 0, v) << "-" << R(12, 0, vcn) << "}{" << R(4, 0, fyv) << R"(\times)"
       << R(5, 0, h0) << "}" << (held_at_zero ? ")" : "") << "=" << R(6, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
  if (report_flag > 0) {
    report << " Vy=" << R(11, 0, v) << " 0.85Vy-Vc,Asvy/s=" << R(11, 0, e) << ";" << R(5, 2, asv_s) << endl;
  }
  return asv_s;
}

}  // namespace zoq
