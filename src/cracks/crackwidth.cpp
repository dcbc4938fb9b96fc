// The steps of the crack width that the serviceability modules share, and the list of
// bar moduli.
#include "cracks/crackwidth.h"

#include <array>
#include <cmath>
#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ the Es list

namespace {

constexpr std::array<float, 4> kModuli{195000.0f, 200000.0f, 205000.0f, 210000.0f};

}  // namespace

void GTCOMBES(int field, std::string_view, float& es) {
  // A field that the current dialog lacks gives the position of the previous reading.
  int& position = kit().kept("GTCOMBES");
  WDialogGetMenu(field, position);
  es = position >= 1 && position <= 4 ? kModuli[static_cast<size_t>(position - 1)] : 200000.0f;
}

void STCOMBES(float es, int field, std::string_view list) {
  int position = 2;
  if (std::fabs(es - 195000.0f) < 10.2f) {
    position = 1;
  } else if (std::fabs(es - 200000.0f) < 0.2f) {
    position = 2;
  } else if (std::fabs(es - 205000.0f) < 0.2f) {
    position = 3;
  } else if (std::fabs(es - 210000.0f) < 0.2f) {
    position = 4;
  }
  WDialogPutMenu(field, list, 6, 4, position);
}

// ------------------------------------------------------------------ the steps

bool floor_rho_te(float& rho_te, const char* brief_line) {
  if (rho_te >= 0.01f) return false;
  rho_te = 0.01f;
  calc_book() << R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])" << endl;
  if (brief_line != nullptr) brief_report() << brief_line << endl;
  return true;
}

float psi_formula(float ftk, float rho_te, float sigma_sq) { return 1.1f - 0.65f * ftk / (rho_te * sigma_sq); }

const PsiBoundLines kPsiBoundLines{R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])", " ψ<0.2,取ψ=0.2",
                                   R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])", " ψ>1.0$,取ψ=1.0"};

void limit_psi(float& psi, const PsiBoundLines& lines) {
  const char* book = nullptr;
  const char* brief = nullptr;
  if (psi < 0.2f) {
    psi = 0.2f;
    book = lines.book_low;
    brief = lines.brief_low;
  } else if (psi > 1.0f) {
    psi = 1.0f;
    book = lines.book_high;
    brief = lines.brief_high;
  } else {
    return;
  }
  calc_book() << book << endl;
  if (brief != nullptr) brief_report() << brief << endl;
}

int crack_cover(int c) {
  if (c < 20) return 20;
  if (c > 65) return 65;
  return c;
}

float crack_width(float alpha_cr, float psi, float sigma_sq, float es, int cs, float deq, float rho_te) {
  return alpha_cr * psi * (sigma_sq / es) * (1.9f * static_cast<float>(cs) + 0.08f * deq / rho_te);
}

float compression_flange_ratio(int b, int h0, float bfa, float hfa) {
  Unit& book = calc_book();
  const float rb = static_cast<float>(b);
  const float rh0 = static_cast<float>(h0);
  const float ratio = hfa / rh0;
  book << R"($h"_f/h_0=)" << R(6, 1, hfa) << "/" << I(4, h0) << "=" << R(5, 3, ratio) << R"($\\[9pt])" << endl;
  float gamma = 0.0f;
  if (ratio <= 0.2f) {
    // Adding 0 keeps a flange of no size from printing as -0.000.
    gamma = (bfa - rb) * hfa / (rb * rh0) + 0.0f;
    book << R"($\gamma"_f=\frac{h"_f(b"_f-b)}{bh_0}=\frac{)" << R(6, 1, hfa) << R"(\times()" << R(6, 1, bfa) << "-"
         << I(4, b) << ")}{" << I(4, b) << R"(\times)" << I(4, h0) << "}=" << R(5, 3, gamma) << R"($\\[9pt])" << endl;
  } else {
    gamma = 0.2f * (bfa - rb) / rb;
    book << R"($h"_f/h_0>0.2$,\ 取$h"_f=0.2h_0$\\[9pt])" << endl;
    book << R"($\gamma"_f=\frac{0.2(b"_f-b)}{b}=\frac{0.2\times()" << R(6, 1, bfa) << "-" << I(4, b) << ")}{" << I(4, b)
         << "}=" << R(5, 3, gamma) << R"($\\[9pt])" << endl;
  }
  return gamma;
}

// Mended (GB 50010 4.1.2: 承受重复荷载的钢筋混凝土构件，混凝土强度等级不应低于C30): a
// member under repeated load in C25 was checked without a word (803: wmax 0.2582 mm).
std::string repeated_load_grade(int kzy, int grade) {
  if (kzy != 1 || grade >= 30) return {};
  calc_book() << "受重复荷载作用的钢筋混凝土构件，混凝土强度等级不应低于C30（GB50010-2010第4.1.2条），本构件为C"
              << widened(2, grade) << R"(\\[9pt])" << endl;
  brief_report() << " 受重复荷载构件,混凝土强度等级不应低于C30(GB50010-2010第4.1.2条),本构件为C" << widened(2, grade)
                 << endl;
  return "不应低于C30";
}

TensionRatio tension_bars_ratio(float as, int b, int h, float bf, float hf, const std::string& bf_text) {
  const float web = static_cast<float>(b);
  const bool flange = bf > web;
  TensionRatio r;
  r.steel = as;
  r.area = web * static_cast<float>(h) + (flange ? (bf - web) * hf : 0.0f);
  r.name = "受拉钢筋";
  r.book_symbol = R"(\rho)";
  r.brief_symbol = "ρ";
  r.book_formula = flange ? R"(\frac{A_s}{bh+(b_f-b)h_f})" : R"(\frac{A_s}{bh})";
  r.brief_formula = flange ? "As/[bh+(bf-b)hf]" : "As/(bh)";
  Line values;
  values << R"(\frac{)" << R(7, 1, as) << "}{" << I(4, b) << R"(\times)" << I(4, h);
  if (flange) values << "+(" << bf_text << "-" << I(4, b) << R"()\times)" << R(5, 1, hf);
  r.book_values = values << "}";
  return r;
}

bool deflection_beyond_limit(float f, float l0m, int n) {
  // l0 in m over n/1000: 0.3, 0.25 and 0.2 as single-precision constants.
  const float limit = l0m / (static_cast<float>(n) / 1000.0f);
  const std::string ratio = format_i(3, n);
  const bool fails = f > limit;
  if (!fails) {
    brief_report() << " fmax ≤ Lo/" << ratio << "=" << R(7, 3, limit) << "mm，满足要求！" << endl;
    calc_book() << R"($f_{max}\leq l_0/)" << ratio << "=" << R(6, 1, limit) << R"(mm$满足要求！\\[9pt])" << endl;
  } else {
    brief_report() << " fmax > Lo/" << ratio << "=" << R(7, 3, limit) << "mm，不满足要求！" << endl;
    calc_book() << R"($f_{max}> l_0/)" << ratio << "=" << R(6, 1, limit) << R"(mm$不满足要求！\\[9pt])" << endl;
  }
  return fails;
}

void finish_book_first() {
  calc_book() << R"(\end{document})" << endl;
  calc_book().close();
  brief_report().close();
}

}  // namespace zoq
