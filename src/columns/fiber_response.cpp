// The response of the fiber section to a strain plane: strains, stresses, resultants.
//
// The concrete law of GB 50010 6.2.1 for the grade of the section: σc = fc[1 − (1 − εc/ε0)^n]
// up to ε0, plateau fc beyond (no limit on the plateau), no tension; the compressed face at
// εcu. Up to C50 n = 2, ε0 = 0.002, εcu = 0.0033. The bars: elastic to fy/Es with
// Es = 200000, then fy; a compressed bar gives up the concrete it displaces.
//
// This is the one hot path of the program: an M-N curve evaluates thousands of planes.
// The cell centroids lie on a grid of columns and rows, and along any grid line the
// compressed depth is linear, so the cells of a line fall into at most three runs:
// plateau, parabola, tension. The concrete resultant is summed run by run in closed form
// from running sums of the coordinates (double precision), which matches the cell-by-cell
// sum to its last digits at a few dozen operations per line instead of per cell.
#include <algorithm>
#include <cmath>

#include "columns/fiber_powers.h"
#include "columns/fiber_section.h"

namespace zoq {

namespace {

constexpr float kEs = 200000;      // N/mm², modulus of the bars
constexpr float kEpsSu = 0.01f;    // largest tension strain of a bar

// Concrete stress of a compressive strain (LC3; 6.2.1-1, 6.2.1-2).
inline float concrete_stress(float eps, float fc, const ConcreteLaw& law) {
  const float eps0 = law.eps0;
  if (eps >= eps0) return fc;
  if (law.n == 2.0f) return fc * (2 * eps / eps0 - (eps / eps0) * (eps / eps0));
  return fc * (1 - std::pow(1 - eps / eps0, law.n));
}

}  // namespace

// ------------------------------------------------------------------ the grid

// The coordinates are nearly evenly spaced: a first guess from the mean spacing, then
// the exact count by stepping over the few values the guess missed.
inline int FiberSection::Axis::count_below(double v) const {
  const int n = int(t.size());
  const double e = (v - t0) * inv_step;
  int k = e <= 0 ? 0 : e >= n ? n : int(e);
  while (k > 0 && t[k - 1] >= v) --k;
  while (k < n && t[k] < v) ++k;
  return k;
}

inline int FiberSection::Axis::count_upto(double v) const {
  const int n = int(t.size());
  const double e = (v - t0) * inv_step;
  int k = e <= 0 ? 0 : e >= n ? n : int(e);
  while (k > 0 && t[k - 1] > v) --k;
  while (k < n && t[k] <= v) ++k;
  return k;
}

void FiberSection::build_grid() {
  LC0();
  LC2(int(cx_.size()), xr_, yr_, cx_.data(), cy_.data());
  grid_ok_ = true;
  // The corners of the section: the extreme nodes.
  node_x_lo_ = node_x_hi_ = node_y_lo_ = node_y_hi_ = 0;
  if (!node_x_.empty()) {
    const auto [xl, xh] = std::minmax_element(node_x_.begin(), node_x_.end());
    const auto [yl, yh] = std::minmax_element(node_y_.begin(), node_y_.end());
    node_x_lo_ = *xl;
    node_x_hi_ = *xh;
    node_y_lo_ = *yl;
    node_y_hi_ = *yh;
  }
  tensor_ = false;
  ax_ = Axis();
  ay_ = Axis();
  if (NE == 0 || nx * ny != NE || int(cx_.size()) != NE) return;

  // In the unturned section (and after two turns) the x of a centroid follows its grid
  // column i; after one or three turns it follows its row j.
  auto cell = [&](int i, int j) { return i * ny + j; };
  std::vector<float> xs, ys;
  bool by_column = true;
  for (int i = 0; i < nx && by_column; ++i)
    for (int j = 0; j < ny; ++j)
      if (cx_[cell(i, j)] != cx_[cell(i, 0)] || cy_[cell(i, j)] != cy_[cell(0, j)]) {
        by_column = false;
        break;
      }
  if (by_column) {
    for (int i = 0; i < nx; ++i) xs.push_back(cx_[cell(i, 0)]);
    for (int j = 0; j < ny; ++j) ys.push_back(cy_[cell(0, j)]);
  } else {
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j)
        if (cx_[cell(i, j)] != cx_[cell(0, j)] || cy_[cell(i, j)] != cy_[cell(i, 0)]) return;
    for (int j = 0; j < ny; ++j) xs.push_back(cx_[cell(0, j)]);
    for (int i = 0; i < nx; ++i) ys.push_back(cy_[cell(i, 0)]);
  }

  auto make = [](std::vector<float> v, float ref, Axis& a) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    a.t.resize(n);
    a.p1.assign(n + 1, 0);
    a.p2.assign(n + 1, 0);
    a.p3.assign(n + 1, 0);
    for (size_t k = 0; k < n; ++k) {
      double t = double(v[k]) - double(ref);
      a.t[k] = t;
      a.p1[k + 1] = a.p1[k] + t;
      a.p2[k + 1] = a.p2[k] + t * t;
      a.p3[k + 1] = a.p3[k] + t * t * t;
    }
    a.t0 = a.t.front();
    a.inv_step = n > 1 && a.t.back() > a.t0 ? double(n - 1) / (a.t.back() - a.t0) : 0;
  };
  make(xs, xr_, ax_);
  make(ys, yr_, ay_);
  x_lo_ = *std::min_element(xs.begin(), xs.end());
  x_hi_ = *std::max_element(xs.begin(), xs.end());
  y_lo_ = *std::min_element(ys.begin(), ys.end());
  y_hi_ = *std::max_element(ys.begin(), ys.end());
  tensor_ = true;
}

// ------------------------------------------------------------------ LC1

FiberSection::Plane FiberSection::LC1(float X, float alpha) {
  if (!grid_ok_) build_grid();
  if (law.n != 2.0f && (powers_ == nullptr || powers_->n() != double(law.n))) {
    powers_ = std::make_shared<const PowerSums>(law.n);
  }
  Plane p;
  p.X = X;
  p.alpha = alpha;
  p.c = std::cos(alpha);
  p.s = std::sin(alpha);

  // The most compressed cell centroid. Rounding is monotonic, so on a grid it is the
  // corner cell that the normal points away from, to the last bit.
  float dmax = 0;
  if (tensor_ && !cell_sum_) {
    float xc = p.c >= 0 ? x_lo_ : x_hi_;
    float yc = p.s >= 0 ? y_lo_ : y_hi_;
    float d = X - (xc * p.c + yc * p.s);
    dmax = d > 0 ? d : 0;
  } else {
    for (size_t i = 0; i < cx_.size(); ++i) {
      float d = X - (cx_[i] * p.c + cy_[i] * p.s);
      float di = d > 0 ? d : 0;
      dmax = std::max(dmax, di);
    }
  }
  p.Dmax = dmax;
  // Mended (GB 50010 6.2.1, E.0.1): εcu belongs to the compressed face, the extreme corner
  // of the section for a skew axis, not to the centre of the most compressed cell half a
  // cell inside it, which credited the section with more moment the coarser the mesh (400 x
  // 400, four bars of 25 mm, cells of 100 mm: 215.35 kN·m at 1198 kN where the face gives
  // 208.38). The biaxial tables as they were generated keep the centre of the cell.
  if (strain_at_cell_centroid) {
    p.Dface = dmax;
  } else {
    const float xc = p.c >= 0 ? node_x_lo_ : node_x_hi_;
    const float yc = p.s >= 0 ? node_y_lo_ : node_y_hi_;
    const float d = X - (xc * p.c + yc * p.s);
    p.Dface = d > 0 ? d : 0;
  }
  p.kappa = p.Dface != 0 ? law.ecu * X / p.Dface : 0;
  bar_strains(p);
  return p;
}

void FiberSection::bar_strains(Plane& p) {
  // With no compressed cell there is no plane: every strain is 0.
  auto strain = [&](float s) { return p.kappa != 0 ? p.kappa * s / p.X : 0.0f; };
  float lowest = 0;
  bool stretched = false;
  for (int j = 0; j < NBAR; ++j) {
    bar_s_[j] = p.X - (bar_x_[j] * p.c + bar_y_[j] * p.s);
    bar_eps_[j] = strain(bar_s_[j]);
    if (bar_eps_[j] < -kEpsSu && (!stretched || bar_eps_[j] < lowest)) {
      stretched = true;
      lowest = bar_eps_[j];
      p.Dt = std::fabs(bar_s_[j]);
    }
  }
  // A bar past −0.01: the plane turns about the neutral axis until it has exactly −0.01.
  if (stretched) {
    p.kappa = kEpsSu * p.X / p.Dt;
    for (int j = 0; j < NBAR; ++j) bar_eps_[j] = strain(bar_s_[j]);
  }
}

// ------------------------------------------------------------------ LC4

void FiberSection::LC4(float fc, float fy) {
  const float eps_y = fy / kEs;
  for (int j = 0; j < NBAR; ++j) {
    float e = bar_eps_[j];
    float sig = std::fabs(e) <= eps_y ? kEs * e : std::copysign(fy, e);
    if (e >= 0) sig -= concrete_stress(e, fc, law);
    bar_sig_[j] = sig;
  }
}

// ------------------------------------------------------------------ LM5

PlaneForces FiberSection::LM5_cells(const Plane& p, float fc, float xr, float yr) const {
  PlaneForces f;
  for (size_t i = 0; i < cx_.size(); ++i) {
    float d = p.X - (cx_[i] * p.c + cy_[i] * p.s);
    float di = d > 0 ? d : 0;
    float eps = p.kappa != 0 ? p.kappa * di / p.X : 0.0f;
    float sig = di > 0 ? concrete_stress(eps, fc, law) : 0.0f;
    float F = sig * cell_area;
    f.N += F;
    f.Mx += F * (cy_[i] - yr);
    f.My += F * (cx_[i] - xr);
  }
  return f;
}

PlaneForces FiberSection::LM5(const Plane& p, float fc, float xr, float yr) const {
  const bool parabola = law.n == 2.0f;
  const PowerSums* powers = parabola ? nullptr : powers_.get();
  if (cell_sum_ || !tensor_ || (!parabola && (powers == nullptr || powers->n() != double(law.n)))) {
    return LM5_cells(p, fc, xr, yr);
  }
  PlaneForces f;
  if (p.kappa == 0) return f;

  // Depth of a centroid: D = D0 − c·tx − s·ty with t the coordinates about (xr, yr).
  // Strain κ·D/X; u = strain/ε0 = q·D; stress fc·(2u − u²) below the plateau depth Dp, or
  // fc·(1 − s^n) with s = 1 − u where n is below 2.
  const double X = p.X, c = p.c, s = p.s;
  const double q = double(p.kappa) / (X * double(law.eps0));
  const double Dp = 1 / q;
  const double D0 = X - double(xr) * c - double(yr) * s;

  // Lines across the steeper gradient: each line then crosses the fewest runs.
  const bool columns = std::fabs(c) >= std::fabs(s);
  const Axis& lines = columns ? ax_ : ay_;
  const Axis& along = columns ? ay_ : ax_;
  const double ga = columns ? c : s;  // gradient of D across the lines
  const double gb = columns ? s : c;  // along a line
  const double inv_gb = gb != 0 ? 1 / gb : 0;
  const int n = int(along.t.size());
  const double t_first = along.t.front(), t_last = along.t.back();

  double s0 = 0;  // Σ σ/fc
  double s1 = 0;  // Σ σ/fc · t along
  double s2 = 0;  // Σ σ/fc · t across
  // Each compressed line: its plateau run as fc, its parabola run [q0, q1) as `parabola`
  // adds it to a0 (Σ σ/fc) and a1 (Σ σ/fc · t along).
  auto sum_lines = [&](auto&& parabola) {
    for (double ta : lines.t) {
      const double P = D0 - ga * ta;  // depth where t along = 0
      if (P - gb * (gb >= 0 ? t_first : t_last) <= 0) continue;  // no compressed cell

      int p0, p1, q0, q1;  // plateau run [p0, p1), parabola run [q0, q1)
      if (gb > 0) {
        p0 = 0;
        p1 = along.count_upto((P - Dp) * inv_gb);
        q0 = p1;
        q1 = along.count_below(P * inv_gb);
      } else if (gb < 0) {
        q0 = along.count_upto(P * inv_gb);
        q1 = along.count_below((P - Dp) * inv_gb);
        p0 = q1;
        p1 = n;
      } else if (P >= Dp) {
        p0 = 0, p1 = n, q0 = q1 = 0;
      } else {
        p0 = p1 = 0, q0 = 0, q1 = n;
      }

      double a0 = double(p1 - p0);
      double a1 = along.p1[p1] - along.p1[p0];
      if (q1 > q0) parabola(q0, q1, P, ta, a0, a1);
      s0 += a0;
      s1 += a1;
      s2 += a0 * ta;
    }
  };

  if (powers == nullptr) {
    sum_lines([&](int q0, int q1, double P, double, double& a0, double& a1) {
      const double m = double(q1 - q0);
      const double T1 = along.p1[q1] - along.p1[q0];
      const double T2 = along.p2[q1] - along.p2[q0];
      const double T3 = along.p3[q1] - along.p3[q0];
      const double sD = m * P - gb * T1;
      const double sD2 = m * P * P - 2 * P * gb * T1 + gb * gb * T2;
      const double sDt = P * T1 - gb * T2;
      const double sD2t = P * P * T1 - 2 * P * gb * T2 + gb * gb * T3;
      a0 += 2 * q * sD - q * q * sD2;
      a1 += 2 * q * sDt - q * q * sD2t;
    });
  } else {
    // n below 2: along a line s = 1 − q·D changes by the same step from cell to cell; the
    // parabola runs are counted as if every cell carried fc, and Σ s^n taken off after.
    const double h = along.inv_step > 0 ? 1 / along.inv_step : 0;
    PowerSums::Lines runs(*powers, q * std::fabs(gb) * h, gb < 0 ? -h : h);
    sum_lines([&](int q0, int q1, double P, double ta, double& a0, double& a1) {
      // The run from its cell nearest the plateau, where s is least.
      const double t_end = gb < 0 ? along.t[size_t(q1 - 1)] : along.t[size_t(q0)];
      const double t_sum = along.p1[q1] - along.p1[q0];
      runs.add(std::max(0.0, 1 - q * (P - gb * t_end)), q1 - q0, t_end, t_sum, ta);
      a0 += q1 - q0;
      a1 += t_sum;
    });
    double sn = 0, snt = 0, snta = 0;
    runs.totals(sn, snt, snta);
    s0 -= sn;
    s1 -= snt;
    s2 -= snta;
  }
  const double k = double(fc) * double(cell_area);
  f.N = float(k * s0);
  f.Mx = float(k * (columns ? s1 : s2));
  f.My = float(k * (columns ? s2 : s1));
  return f;
}

// ------------------------------------------------------------------ LM6, LC5

void FiberSection::LM6(float xr, float yr, PlaneForces& f) const {
  for (int j = 0; j < NBAR; ++j) {
    float F = bar_area(j) * bar_sig_[j];
    f.N += F;
    f.Mx += F * (bar_y_[j] - yr);
    f.My += F * (bar_x_[j] - xr);
  }
}

void FiberSection::turn_back(PlaneForces& f) const {
  // One quarter turn maps the moments of the unturned section (Mx, My) to (−My, Mx);
  // the section has been turned L1 + 1 times.
  for (int t = 0; t < L1 + 1; ++t) {
    float mx = f.Mx;
    f.Mx = f.My;
    f.My = -mx;
  }
}

PlaneForces FiberSection::evaluate(float x, float a, float fc, float fy) {
  ++evaluations;
  X = x;
  alpha = a;
  Plane p = LC1(x, a);
  Dmax = p.Dmax;
  LC4(fc, fy);
  PlaneForces f = LM5(p, fc, xr_, yr_);
  LM6(xr_, yr_, f);
  return f;
}

}  // namespace zoq
