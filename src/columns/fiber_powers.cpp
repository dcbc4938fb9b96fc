// Sums of powers along a run of evenly spaced cells (the parabola of a grade above C50).
//
// With x = s/step the cells of a run lie at x0, x0 + 1, …, x0 + m − 1, so
//   Σ s^n = step^n · [ζ(−n, x0) − ζ(−n, x0 + m)]
// with ζ the Hurwitz zeta function, whose difference of neighbours is the power itself:
// ζ(−n, x) − ζ(−n, x + 1) = x^n. From x = 9 on its asymptotic (Euler-Maclaurin) series
// to the Bernoulli number B8 holds to about 1e-14 of its value; below, the function is
// tabled on [1, 9), its values at the nodes carried down from the series by that
// difference, and below 1 it is x^n plus its value at x + 1. Σ s^n·t follows from the sums
// of x^n and x^(n+1), t being linear in x.
#include "columns/fiber_powers.h"

#include <cmath>
#include <numbers>

namespace zoq {

namespace fiber_powers {

// The binomial coefficient of a real exponent.
double binomial(double n, int i) {
  double b = 1;
  for (int k = 0; k < i; ++k) b *= (n - k) / (k + 1);
  return b;
}

// ζ(−p, x) ≈ x^(p+1)·(a0 + a1/x + a2/x² + a3/x⁴ + a4/x⁶ + a5/x⁸).
std::array<double, 6> series_of(double p) {
  const double p2 = p * (p - 1) * (p - 2);
  const double p4 = p2 * (p - 3) * (p - 4);
  const double p6 = p4 * (p - 5) * (p - 6);
  return {-1 / (p + 1), 0.5, -p / 12, p2 / 720, -p4 / 30240, p6 / 1209600};
}

// The coefficients of the Chebyshev polynomials T0 … T6 by powers.
constexpr double kChebyshev[7][7] = {
    {1, 0, 0, 0, 0, 0, 0},          {0, 1, 0, 0, 0, 0, 0},     {-1, 0, 2, 0, 0, 0, 0},
    {0, -3, 0, 4, 0, 0, 0},         {1, 0, -8, 0, 8, 0, 0},    {0, 5, 0, -20, 0, 16, 0},
    {-1, 0, 18, 0, -48, 0, 32}};

}  // namespace fiber_powers

PowerSums::PowerSums(double n) : n_(n) {
  mantissa_.resize(kCells * kMantissaTerms);
  for (int k = 0; k < kCells; ++k) {
    const double c = 1 + (k + 0.5) / kCells;
    const double cn = std::pow(c, n);
    for (int i = 0; i < kMantissaTerms; ++i) {
      mantissa_[size_t(k * kMantissaTerms + i)] = cn * fiber_powers::binomial(n, i) / std::pow(c, i);
    }
  }
  for (int e = kExponentLo; e <= kExponentHi; ++e) exponent_.push_back(std::exp2(e * n));
  for (int i = 0; i < 7; ++i) binomial_[size_t(i)] = fiber_powers::binomial(n, i);
  series_n_ = fiber_powers::series_of(n);
  series_n1_ = fiber_powers::series_of(n + 1);
  build_tables();
}

void PowerSums::build_tables() {
  double node[kTerms], cosines[kTerms][kTerms];
  for (int k = 0; k < kTerms; ++k) {
    node[k] = std::cos(std::numbers::pi * (k + 0.5) / kTerms);
    for (int j = 0; j < kTerms; ++j) cosines[j][k] = std::cos(j * std::numbers::pi * (k + 0.5) / kTerms);
  }
  for (int which = 0; which < 2; ++which) {
    const double p = which == 0 ? n_ : n_ + 1;
    const std::array<double, 6>& a = which == 0 ? series_n_ : series_n1_;
    std::vector<double>& table = which == 0 ? table_n_ : table_n1_;
    table.assign(size_t(kIntervals * kTerms), 0);
    std::vector<double> values(size_t(kIntervals * kTerms));
    // The nodes of the intervals of [9, 10) from the series, then down a unit at a time.
    for (int r = 0; r < kPerUnit; ++r) {
      for (int k = 0; k < kTerms; ++k) {
        double x = kSeriesFrom + (r + (node[k] + 1) / 2) / kPerUnit;
        double z = series(a, x, std::pow(x, p + 1));
        for (int unit = int(kSeriesFrom) - 1; unit >= int(kTableFrom); --unit) {
          x -= 1;
          z += std::pow(x, p);
          values[size_t(((unit - 1) * kPerUnit + r) * kTerms + k)] = z;
        }
      }
    }
    // Each interval's polynomial through its nodes, by powers of its own variable.
    for (int i = 0; i < kIntervals; ++i) {
      double c[kTerms];
      for (int j = 0; j < kTerms; ++j) {
        double sum = 0;
        for (int k = 0; k < kTerms; ++k) sum += values[size_t(i * kTerms + k)] * cosines[j][k];
        c[j] = 2 * sum / kTerms;
      }
      c[0] /= 2;
      for (int j = 0; j < kTerms; ++j) {
        for (int d = 0; d < kTerms; ++d) table[size_t(i * kTerms + d)] += c[j] * fiber_powers::kChebyshev[j][d];
      }
    }
  }
}

void PowerSums::taylor(double middle, double step, int cells, double t_sum, double t_step, double& sn,
                       double& snt) const {
  // (s_mid + j·step)^n summed over j = −(m − 1)/2 … (m − 1)/2, whose odd powers cancel.
  sn = snt = 0;
  if (!(middle > 0)) return;
  const double m = cells;
  const double e = step / middle, e2 = e * e, m2 = m * m;
  const double j2 = m * (m2 - 1) / 12;
  const double j4 = m * (m2 - 1) * (3 * m2 - 7) / 240;
  const double j6 = m * (m2 - 1) * (3 * m2 * m2 - 18 * m2 + 31) / 1344;
  const double c = pow(middle);
  const std::array<double, 7>& b = binomial_;
  sn = c * (m + e2 * (b[2] * j2 + e2 * (b[4] * j4 + e2 * b[6] * j6)));
  const double sj = c * e * (b[1] * j2 + e2 * (b[3] * j4 + e2 * b[5] * j6));
  snt = t_sum / m * sn + t_step * sj;
}

PowerSums::Lines::Lines(const PowerSums& p, double step, double t_step)
    : p_(p), step_(step), step_pow_(p.pow(step)), step_inv_(step > 0 ? 1 / step : 0), t_step_(t_step) {}

void PowerSums::Lines::flush() {
  double z0 = 0, z1 = 0, zb = 0, za = 0;
  for (int k = 0; k < pending_; ++k) {
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    p_.zeta(x0_[k], a0, a1);
    p_.zeta(x1_[k], b0, b1);
    const double d0 = a0 - b0;
    z0 += d0;
    z1 += a1 - b1;
    zb += tb_[k] * d0;
    za += ta_[k] * d0;
  }
  z0_ += z0;
  z1_ += z1;
  zb_ += zb;
  za_ += za;
  pending_ = 0;
}

void PowerSums::Lines::totals(double& sn, double& snt, double& snta) {
  flush();
  sn = sn_ + step_pow_ * z0_;
  snt = snt_ + step_pow_ * (zb_ + t_step_ * z1_);
  snta = snta_ + step_pow_ * za_;
}

}  // namespace zoq
