// The biaxial capacity database computed on the fiber engine: the capacity fits and the
// exponents of the standard sections.
#include "columns/biaxial_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "columns/fiber_curves.h"
#include "kernel/barlayout.h"

namespace zoq {

namespace {

const int kDiameters[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const float kFitFc[2] = {11.9f, 23.1f};  // C25, C50

struct Arrangement {
  int nh, nv, d;  // bars per horizontal and per vertical face, corners included; mm
};

void build(FiberSection& s, const BiaxialSection& c, const Arrangement& a) {
  FiberOutput none;
  const float wxy[4][2] = {{float(c.b), float(c.h)}}, xy0[4][2] = {};
  s.max_cells = 1 << 20;
  // The tables were generated with εcu at the centre of the most compressed cell (of 10
  // mm), and ship as they were: the designs check their bars by GB 50010 6.2.21 and
  // 6.2.25 with every bar, and the tables only choose where those checks begin.
  s.strain_at_cell_centroid = true;
  s.MESH(0, 10.0f, wxy, xy0, none);
  s.STEELR(30, a.nh, a.nv, float(a.d), float(a.d));
  const float as = float(a.d) * float(a.d) * 3.1415926f * 0.25f;
  s.set_bar_areas(as, as);
}

// |MX'|, |MY'| (kN·m) of the plane at the axis angle theta (degrees) with force n·fc·b·h.
void plane(FiberSection& s, const BiaxialSection& c, float theta, float fc, float fy, float n, double& mx,
           double& my) {
  FiberOutput none;
  const float Nt = n * fc * float(c.b) * float(c.h);
  MxMyDepth p = mxmy_depth_search(s, theta, n, Nt, fc, fy, none);
  mx = std::fabs(p.MXp) * 1e-6;
  my = std::fabs(p.MYp) * 1e-6;
}

void capacities(FiberSection& s, const BiaxialSection& c, float fc, float fy, float n, double& mx0, double& my0) {
  double dummy = 0;
  plane(s, c, 90, fc, fy, n, mx0, dummy);
  plane(s, c, 0, fc, fy, n, dummy, my0);
}

float exponent(FiberSection& s, const BiaxialSection& c, float fc, float fy, float n) {
  double mx0 = 0, my0 = 0;
  capacities(s, c, fc, fy, n, mx0, my0);
  std::vector<double> r, phi;
  for (int k = 1; k < 30; ++k) {
    double mx = 0, my = 0;
    plane(s, c, 3.0f * float(k), fc, fy, n, mx, my);
    const double x = mx / mx0, y = my / my0;
    r.push_back(std::hypot(x, y));
    phi.push_back(std::atan2(y, x));
  }
  int best = 10;
  double least = 1e300;
  for (int e10 = 10; e10 <= 24; ++e10) {
    const double e = e10 / 10.0;
    double sum = 0;
    for (size_t k = 0; k < r.size(); ++k) {
      const double rc = std::pow(std::pow(std::cos(phi[k]), e) + std::pow(std::sin(phi[k]), e), -1.0 / e);
      sum += (r[k] - rc) * (r[k] - rc);
    }
    if (sum < least) {
      least = sum;
      best = e10;
    }
  }
  return float(best) / 10.0f;
}

// Least squares (double, normal equations with partial pivoting).
std::vector<double> least_squares(const std::vector<std::vector<double>>& phi, const std::vector<double>& m) {
  const size_t p = phi[0].size();
  std::vector<std::vector<double>> a(p, std::vector<double>(p + 1, 0.0));
  for (size_t k = 0; k < m.size(); ++k) {
    for (size_t i = 0; i < p; ++i) {
      for (size_t j = 0; j < p; ++j) a[i][j] += phi[k][i] * phi[k][j];
      a[i][p] += phi[k][i] * m[k];
    }
  }
  for (size_t i = 0; i < p; ++i) {
    size_t r = i;
    for (size_t q = i + 1; q < p; ++q) {
      if (std::fabs(a[q][i]) > std::fabs(a[r][i])) r = q;
    }
    std::swap(a[i], a[r]);
    for (size_t q = i + 1; q < p; ++q) {
      const double f = a[q][i] / a[i][i];
      for (size_t j = i; j <= p; ++j) a[q][j] -= f * a[i][j];
    }
  }
  std::vector<double> c(p);
  for (size_t i = p; i-- > 0;) {
    double v = a[i][p];
    for (size_t j = i + 1; j < p; ++j) v -= a[i][j] * c[j];
    c[i] = v / a[i][i];
  }
  return c;
}

// A coefficient with at most three decimals.
float three(double v) { return float(std::round(v * 1000.0) / 1000.0); }
Quadratic quadratic(double a0, double a1, double a2) { return {three(a0), three(a1), three(a2)}; }
double at(const Quadratic& q, double n) { return q.a0 + q.a1 * n + q.a2 * n * n; }

}  // namespace

int biaxial_side_count(int side) {
  if (side <= 250) return 2;
  if (side <= 400) return 3;
  return 3 + (side - 400 + 199) / 200;
}

BiaxialSection biaxial_section(int key) {
  std::vector<std::int32_t> tab(kBarLayoutWords);
  PUTPJBSE(tab);
  for (int r = 0; r < kBarLayoutRows; ++r) {
    const std::int32_t* w = &tab[size_t(5 * r)];
    if (w[0] == key) return {w[0], w[0] / 1000, 10 * (w[0] % 1000), w[1] / 100, w[1] % 100, w[2] / 100, w[2] % 100};
  }
  return {};
}

Layout1Fit biaxial_layout1_fit(const BiaxialSection& c, float fy) {
  Layout1Fit g;
  g.entry.key = c.key;
  Quadratic* out[2][2][2] = {{{&g.entry.xa2, &g.entry.xb2}, {&g.entry.ya2, &g.entry.yb2}},
                             {{&g.entry.xa5, &g.entry.xb5}, {&g.entry.ya5, &g.entry.yb5}}};
  for (int grade = 0; grade < 2; ++grade) {
    std::vector<std::vector<double>> phi;
    std::vector<double> m[2];
    for (int i = 0; i < c.m1; ++i) {
      const Arrangement a{biaxial_side_count(c.b), biaxial_side_count(c.h), kDiameters[i]};
      FiberSection s;
      build(s, c, a);
      for (int k = 0; k <= 10; ++k) {
        const float n = 0.1f * float(k);
        double x = 0, y = 0;
        capacities(s, c, kFitFc[grade], fy, n, x, y);
        const double d = a.d, nn = n;
        phi.push_back({1, nn, nn * nn, d, d * nn, d * nn * nn});
        m[0].push_back(x);
        m[1].push_back(y);
      }
    }
    for (int dir = 0; dir < 2; ++dir) {
      std::vector<double> q = least_squares(phi, m[dir]);
      *out[grade][dir][0] = quadratic(q[0], q[1], q[2]);
      *out[grade][dir][1] = quadratic(q[3], q[4], q[5]);
      double worst = 0, top = 0;
      for (size_t k = 0; k < m[dir].size(); ++k) {
        const double n = phi[k][1], d = phi[k][3];
        const double v = at(*out[grade][dir][0], n) + d * at(*out[grade][dir][1], n);
        worst = std::max(worst, std::fabs(v - m[dir][k]));
        top = std::max(top, m[dir][k]);
      }
      g.residual = std::max(g.residual, worst / top);
      g.grid.insert(g.grid.end(), m[dir].begin(), m[dir].end());
    }
  }
  return g;
}

Layout2Fit biaxial_layout2_fit(const BiaxialSection& c, float fy) {
  Layout2Fit g;
  if (c.n2 == 0) return g;
  g.entry.key = c.key;
  Quadratic* out[2][2] = {{&g.entry.rmx2, &g.entry.rmy2}, {&g.entry.rmx5, &g.entry.rmy5}};
  FiberSection s;
  build(s, c, {biaxial_side_count(c.b) + 1, biaxial_side_count(c.h) + 1, c.d2});
  for (int grade = 0; grade < 2; ++grade) {
    std::vector<std::vector<double>> phi;
    std::vector<double> m[2];
    for (int k = 0; k <= 10; ++k) {
      const float n = 0.1f * float(k);
      double x = 0, y = 0;
      capacities(s, c, kFitFc[grade], fy, n, x, y);
      phi.push_back({1, double(n), double(n) * n});
      m[0].push_back(x);
      m[1].push_back(y);
    }
    for (int dir = 0; dir < 2; ++dir) {
      std::vector<double> q = least_squares(phi, m[dir]);
      *out[grade][dir] = quadratic(q[0], q[1], q[2]);
      double worst = 0, top = 0;
      for (size_t k = 0; k < m[dir].size(); ++k) {
        worst = std::max(worst, std::fabs(at(*out[grade][dir], phi[k][1]) - m[dir][k]));
        top = std::max(top, m[dir][k]);
      }
      g.residual = std::max(g.residual, worst / top);
      g.grid.insert(g.grid.end(), m[dir].begin(), m[dir].end());
    }
  }
  return g;
}

ExponentRow biaxial_exponent_row(const BiaxialSection& c, int nid, float fc, float fy) {
  const Arrangement a = nid <= c.m1 ? Arrangement{biaxial_side_count(c.b), biaxial_side_count(c.h), kDiameters[nid - 1]}
                                    : Arrangement{biaxial_side_count(c.b) + 1, biaxial_side_count(c.h) + 1, c.d2};
  FiberSection s;
  build(s, c, a);
  ExponentRow row{};
  for (int k = 0; k <= 10; ++k) row[size_t(k)] = exponent(s, c, fc, fy, 0.1f * float(k));
  return row;
}

}  // namespace zoq
