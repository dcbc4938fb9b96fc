#include "shared/tie_spacing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the spacings and ratios
// of a core of ties of 1 mm) was written as asterisks: every value of the brief report,
// the book and the result lines takes the narrowest wider field that holds it (R and N of
// widening_fields.h), and a value that fits keeps its bytes.

namespace {

// λv,min of ordinary hoops by the axial ratio (table 11.4.17): the upper bound of each
// band of n and the values of grades 1, 2 and 3-4; a ratio between two columns of the
// table takes the higher one, allowing 0.001 over each column above ≤0.3.
// Mended (table 11.4.17, "≤0.3" includes 0.3 and no more): grade 1 kept the 0.10 of n ≤
// 0.3 up to n = 0.301, where the other grades take the next column; it takes 0.11.
struct LambdaBand {
  float n_max;
  float grade1;
  float grade2;
  float grade34;
};
constexpr std::array<LambdaBand, 11> kLambdaBands{{
    {0.3f, 0.10f, 0.08f, 0.06f},
    {0.301f, 0.11f, 0.09f, 0.07f},
    {0.401f, 0.11f, 0.09f, 0.07f},
    {0.501f, 0.13f, 0.11f, 0.09f},
    {0.601f, 0.15f, 0.13f, 0.11f},
    {0.701f, 0.17f, 0.15f, 0.13f},
    {0.801f, 0.20f, 0.17f, 0.15f},
    {0.901f, 0.23f, 0.19f, 0.17f},
    {1.001f, 0.30f, 0.22f, 0.20f},
    {1.051f, 0.30f, 0.24f, 0.22f},
    {std::numeric_limits<float>::max(), 0.30f, 0.30f, 0.30f},
}};

// One tie bar as the minimum-ratio spacing writes it: the diameter and the area in the
// book as they stand in this list.
// Mended: 6.5 mm and 18 mm were missing, and the spacing of such a tie was left unset
// while the callers went on with it.
struct TieBar {
  int d;
  float area;
  const char* diameter;
  const char* area_text;
};
constexpr std::array<TieBar, 8> kTieBars{{
    {6, 28.3f, "6", "28.3"},
    {7, 33.2f, "6.5", "33.2"},
    {8, 50.3f, "8", "50.3"},
    {10, 78.5f, "10", "78.5"},
    {12, 113.1f, "12", "113.1"},
    {14, 153.9f, "14", "153.9"},
    {16, 201.1f, "16", "201.1"},
    {18, 254.5f, "18", "254.5"},
}};

const TieBar* tie_bar(int d) {
  for (const TieBar& t : kTieBars) {
    if (t.d == d) return &t;
  }
  return nullptr;
}

}  // namespace

TieRule SMAXDENR(int grade, int d_bar, float b, float h, float rho) {
  const float d = static_cast<float>(d_bar);
  TieRule r;
  switch (grade) {
    case 1: r = {10, std::min(6.0f * d, 100.0f)}; break;
    case 2: r = {8, std::min(8.0f * d, 100.0f)}; break;
    // Mended (note 3 of table 11.4.12-2: 6 mm where the section is not larger than 400
    // mm, 不大于): a column of 400 mm took 8 mm.
    case 3: r = {b <= 400.0f && h <= 400.0f ? 6 : 8, std::min(8.0f * d, 150.0f)}; break;
    case 4: r = {6, std::min(8.0f * d, 150.0f)}; break;
    default: r = {d_bar > 40 ? 10 : d_bar > 24 ? 8 : 6, std::min(15.0f * d, 400.0f)}; break;
  }
  if (rho > 3.0f) {
    r.d = std::max(r.d, 8);
    r.s = std::min(r.s, 10.0f * d);
    r.s = std::min(r.s, 200.0f);
  }
  r.s = std::min(r.s, std::min(b, h));
  return r;
}

float SMAXRND(int grade, int d_bar, int& d_tie, float rho, float s_dense) {
  const float d = static_cast<float>(d_bar);
  float s = grade <= 2 ? 10.0f * d : 15.0f * d;
  s = std::min(s, 2.0f * s_dense);
  if (rho > 3.0f) {
    d_tie = std::max(d_tie, 8);
    s = std::min(s, 10.0f * d);
    s = std::min(s, 200.0f);
  }
  return s;
}

int SMAXR5(int d_bar, float b, float h, float rho, int& d_tie) {
  int s = 400;
  if (h < 400.0f) s = static_cast<int>(std::lround(h));
  if (static_cast<float>(s) > b) s = static_cast<int>(std::lround(b));
  if (rho <= 3.0f) {
    d_tie = std::max(d_tie, 6);
    s = std::min(s, 15 * d_bar);
  } else {
    d_tie = std::max(d_tie, 8);
    s = std::min({s, 10 * d_bar, 200});
  }
  // A tie of at least a quarter of the bar diameter (9.3.2), in two steps at most.
  const float quarter = static_cast<float>(d_bar) / 4.0f;
  if (d_tie == 6 && 6.0f < quarter) d_tie = 8;
  if (d_tie == 8 && 8.0f < quarter) d_tie = 10;
  return s;
}

float FDALMDR(int grade, float n) {
  const LambdaBand* band = &kLambdaBands.back();
  for (const LambdaBand& b : kLambdaBands) {
    if (n <= b.n_max) {
      band = &b;
      break;
    }
  }
  if (grade == 1) return band->grade1;
  if (grade == 2) return band->grade2;
  // Grades 3 and 4, and a grade outside 1-4 (no caller asks for one) as grade 4.
  return band->grade34;
}

float FDPVMINR(int short_flag, int grade) {
  if (short_flag == 0) {
    if (grade == 1) return 0.008f;
    if (grade == 2) return 0.006f;
    return 0.004f;
  }
  if (short_flag == 1) {
    if (grade == 1) return 0.015f;
    if (grade >= 2 && grade <= 4) return 0.012f;
  }
  return 0.004f;
}

MinimumTies PVMINR1(int grade, int d_in, int short_flag, float fc, float fyv, float n, float b, float h) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  MinimumTies m;

  m.lambda_v = FDALMDR(grade, n);
  // Mended: the axial ratio of a force beyond the section is written wider than F5.3,
  // not as asterisks.
  report << N(2, grade) << "级抗震, n=" << widened(5, 3, n) << "的柱λv,min=" << R(4, 2, m.lambda_v) << endl;
  book << N(1, grade) << R"(级抗震,\ n=)" << widened(5, 3, n) << R"(的柱$\lambda_{v,min}=)" << R(4, 2, m.lambda_v)
       << endl;

  // The ratio of 11.4.17 takes no concrete below C35 and no tie strength below 210.
  const float fcc = std::max(fc, 16.7f);
  float fyvc = fyv;
  if (fyv < 210.0f) {
    WEditPutTextPart(" ERROR! FJC小于210 in PVMINR\r\n");
    report << " ERROR!!! FJC<210.0 in PVMINR,软件取210" << endl;
    fyvc = 210.0f;
  }

  const float rho_min = m.lambda_v * fcc / fyvc;
  book << R"(,\ \rho_{min}=\lambda_vf_c/f_{yv}=)" << R(4, 2, m.lambda_v) << R"(\times)" << R(4, 1, fcc) << "/"
       << R(4, 0, fyvc) << "=" << R(6, 4, rho_min) << R"($\\[9pt])" << endl;
  report << N(2, grade) << "级抗震等级要求加密区的λv=" << R(5, 3, m.lambda_v) << " 相应的配箍率ρv="
         << R(5, 3, 100.0f * rho_min) << " %" << endl;

  m.rho_v = FDPVMINR(short_flag, grade);
  if (rho_min > m.rho_v) {
    m.rho_v = rho_min;
    book << R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=)" << R(8, 4, m.rho_v) << R"($\\[9pt])" << endl;
  } else if (rho_min < m.rho_v) {
    // The floor governs; λv is stated back from it.
    m.lambda_v = m.rho_v * fyvc / fcc;
  }

  m.sum_l = FINDCL(b, h);
  const float acor = (b - 60.0f) * (h - 60.0f);
  report << " Σl=" << R(12, 0, m.sum_l) << "mm" << endl;
  book << R"($\sum l=)" << R(12, 0, m.sum_l) << R"(mm,\ A_{cor}=(h-60)\times(b-60)=)" << R(12, 0, acor)
       << R"(mm^2$\\[9pt])" << endl;

  m.d_out = d_in;
  const TieBar* bar = tie_bar(d_in);
  if (bar == nullptr) return m;
  float as = bar->area;
  m.s = as * m.sum_l / (acor * m.rho_v);
  book << "箍筋直径" << bar->diameter << R"(mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{)" << bar->area_text
       << R"(\times)" << R(9, 0, m.sum_l) << "}{" << R(9, 0, acor) << R"(\times)" << R(6, 4, m.rho_v) << "}="
       << R(6, 1, m.s) << R"(mm$\\[9pt])" << endl;

  // Ties closer than 80 mm leave too little room for the concrete: one size up.
  if (m.s < 80.0f && d_in < 16) {
    const TieBar* up = tie_bar(d_in <= 7 ? 8 : d_in + 2);
    m.d_out = up->d;
    m.s = m.s * up->area / as;
    as = up->area;
  }

  // A short column keeps its ties at 100 mm at most over its whole height.
  if (short_flag == 1 && m.s > 100.0f) {
    m.s = 100.0f;
    m.rho_v = as * m.sum_l / (acor * 100.0f);
    m.lambda_v = m.rho_v * fyvc / fcc;
    if (d_in == 10) book << R"(短柱且箍筋间距s>100mm，则取$s=100mm$\\[9pt])" << endl;
  }
  return m;
}

}  // namespace zoq
