#pragma once
// Sums of powers along a run of evenly spaced cells, for the concrete curve of a grade above
// C50 (GB 50010 6.2.1-1, σc = fc[1 − s^n] with s = 1 − εc/ε0 and n below 2). Along a grid
// line of the fiber section s changes by the same step from cell to cell, so the sums
// Σ s^n and Σ s^n·t of a run of cells are differences of the Hurwitz zeta function
// ζ(−n, x): read from tables near the plateau, from its asymptotic series far from it, or
// from a short Taylor series where s hardly changes along the run. A few dozen operations
// a run, whatever its number of cells, to about 1e-11 of the sums.
//
//   PowerSums p(1.5);
//   PowerSums::Lines lines(p, step, t_step);
//   lines.add(s_end, m, t_end, t_sum, ta);  // each run
//   lines.totals(sn, snt, snta);
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zoq {

class PowerSums {
 public:
  explicit PowerSums(double n);

  double n() const { return n_; }

  // s^n for s > 0, to about 1e-14 of its value; 0 for s ≤ 0.
  inline double pow(double s) const;

  // ζ(−n, x) and ζ(−n − 1, x) for x ≥ 0: the functions whose differences
  // z(x) − z(x + m) are Σ (x + k)^n and Σ (x + k)^(n+1) over k = 0 … m − 1.
  inline void zeta(double x, double& zn, double& zn1) const;

  // The sums over the runs of the grid lines of one plane, whose cells all rise in s by
  // the same step from one to the next along their line, and whose coordinate along the
  // line changes by the same t_step (signed) from cell to cell.
  class Lines {
   public:
    Lines(const PowerSums& p, double step, double t_step);
    // A run of m cells counted from its end nearest the plateau (the least s): s_end is
    // s = 1 − εc/ε0 of that cell, t_end its coordinate along the line, t_sum the sum of
    // the coordinates of the run's cells, ta the coordinate of the line across.
    void add(double s_end, int m, double t_end, double t_sum, double ta);
    // Σ s^n, Σ s^n·t along and Σ s^n·ta over every run added.
    void totals(double& sn, double& snt, double& snta);

   private:
    static constexpr int kBatch = 64;
    const PowerSums& p_;
    double step_, step_pow_, step_inv_, t_step_;
    // Runs far enough from constant s, summed by zeta differences in batches (their
    // evaluations independent of one another): x at both ends, the coordinate where s
    // would be 0, the coordinate across.
    double x0_[kBatch], x1_[kBatch], tb_[kBatch], ta_[kBatch];
    int pending_ = 0;
    double z0_ = 0, z1_ = 0, zb_ = 0, za_ = 0;  // Σ Δζn, Σ Δζn+1, Σ tb·Δζn, Σ ta·Δζn
    double sn_ = 0, snt_ = 0, snta_ = 0;        // runs summed by their Taylor series
    void flush();
  };

 private:
  double n_;
  // s^n: the mantissa of s in 128 cells of [1, 2), a polynomial of degree 5 each, and
  // 2^(e·n) for the exponents e from −200 to 200.
  std::vector<double> mantissa_;
  std::vector<double> exponent_;
  // ζ(−p, x) on [1, 9) for p = n and n + 1: 128 intervals of 1/16, a polynomial of
  // degree 6 in the interval's own variable each; the asymptotic series from 9 on.
  std::vector<double> table_n_, table_n1_;
  std::array<double, 6> series_n_{}, series_n1_{};
  std::array<double, 7> binomial_{};  // binomial coefficients of n, for the Taylor series
  void build_tables();
  static double series(const std::array<double, 6>& a, double x, double xp1);
  static double table(const std::vector<double>& t, double x);
  void taylor(double middle, double step, int m, double t_sum, double t_step, double& sn, double& snt) const;

  static constexpr int kCells = 128;  // cells of the mantissa [1, 2)
  static constexpr int kMantissaTerms = 6;
  static constexpr int kExponentLo = -200, kExponentHi = 200;
  static constexpr double kTableFrom = 1, kSeriesFrom = 9;
  static constexpr int kPerUnit = 16;              // table intervals of 1/16
  static constexpr int kIntervals = 8 * kPerUnit;  // [1, 9)
  static constexpr int kTerms = 7;                 // degree 6
  // Where the cells of a run differ in s by less than this share of its middle value, a
  // Taylor series about the middle cell gives the sums (the zeta differences would lose
  // digits to cancellation there).
  static constexpr double kSpread = 0.02;
};

// ------------------------------------------------------------------ the hot path

double PowerSums::pow(double s) const {
  if (!(s > 0)) return 0;
  const std::uint64_t b = std::bit_cast<std::uint64_t>(s);
  const int e = int((b >> 52) & 0x7ff) - 1023;
  if (e < kExponentLo || e > kExponentHi) return std::pow(s, n_);
  const int k = int((b >> 45) & (kCells - 1));
  const double m = std::bit_cast<double>((b & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
  const double r = m - (1 + (k + 0.5) / kCells);
  const double* a = &mantissa_[size_t(k * kMantissaTerms)];
  return (a[0] + r * (a[1] + r * (a[2] + r * (a[3] + r * (a[4] + r * a[5]))))) * exponent_[size_t(e - kExponentLo)];
}

inline double PowerSums::series(const std::array<double, 6>& a, double x, double xp1) {
  const double r = 1 / x, r2 = r * r;
  return xp1 * (a[0] + r * a[1] + r2 * (a[2] + r2 * (a[3] + r2 * (a[4] + r2 * a[5]))));
}

inline double PowerSums::table(const std::vector<double>& t, double x) {
  int i = int((x - kTableFrom) * kPerUnit);
  if (i > kIntervals - 1) i = kIntervals - 1;
  const double u = (x - kTableFrom) * (2 * kPerUnit) - 2 * i - 1;
  const double* c = &t[size_t(i * kTerms)];
  return c[0] + u * (c[1] + u * (c[2] + u * (c[3] + u * (c[4] + u * (c[5] + u * c[6])))));
}

void PowerSums::zeta(double x, double& zn, double& zn1) const {
  if (!(x > 0)) x = 0;
  if (x >= kSeriesFrom) {
    const double xn1 = pow(x) * x;
    zn = series(series_n_, x, xn1);
    zn1 = series(series_n1_, x, xn1 * x);
  } else if (x >= kTableFrom) {
    zn = table(table_n_, x);
    zn1 = table(table_n1_, x);
  } else {
    const double xn = pow(x);
    zn = xn + table(table_n_, x + 1);
    zn1 = xn * x + table(table_n1_, x + 1);
  }
}

inline void PowerSums::Lines::add(double s_end, int m, double t_end, double t_sum, double ta) {
  if (m <= 0) return;
  const double middle = s_end + step_ * (m - 1) / 2;
  if (m * step_ <= kSpread * middle) {
    double sn = 0, snt = 0;
    p_.taylor(middle, step_, m, t_sum, t_step_, sn, snt);
    sn_ += sn;
    snt_ += snt;
    snta_ += sn * ta;
    return;
  }
  const double x0 = s_end * step_inv_;
  x0_[pending_] = x0;
  x1_[pending_] = x0 + m;
  // t = t_end + (x − x0)·t_step over the cells.
  tb_[pending_] = t_end - t_step_ * x0;
  ta_[pending_] = ta;
  if (++pending_ == kBatch) flush();
}

}  // namespace zoq
