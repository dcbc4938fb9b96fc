#pragma once
// A second road to the capacity of a rectangular column with given bars under biaxial
// eccentric compression, for the tests of the biaxial designs and of their capacity:
// GB 50010 6.2.21 with Nux and Nuy of every bar, each at its strain (6.2.1, 6.2.6,
// 6.2.8-1), in double. The program finds the depth of the neutral axis at which the
// moment of the resultant is ei times it; this road lays out each bar by its two
// coordinates, finds for a force N the depth that gives it, and halves N until the
// moment of that plane is ei N.
#include <algorithm>
#include <cmath>
#include <vector>

#include "columns/rectangle_capacity.h"

namespace zoq::test {

struct ReferenceBar {
  double x, y, area;  // x across b, y across h, from a corner of the section
};

// nh bars on each face of width b and nv on each face of height h, corners included and
// evenly spaced from corner to corner, a from the faces; the corners of dc (0: of d).
inline std::vector<ReferenceBar> reference_bars(const RectangleSection& s, int nh, int nv, int dc, int d) {
  const double pi = 3.14159265358979;
  const double a = s.a, b = s.b, h = s.h;
  std::vector<ReferenceBar> bars;
  for (int i = 0; i < nh; ++i) {
    for (int j = 0; j < nv; ++j) {
      const bool edge_x = i == 0 || i == nh - 1, edge_y = j == 0 || j == nv - 1;
      if (!edge_x && !edge_y) continue;  // inside the section: no bar
      const int dia = edge_x && edge_y && dc > 0 ? dc : d;
      bars.push_back({a + (b - 2 * a) * i / (nh - 1), a + (h - 2 * a) * j / (nv - 1), pi * dia * dia / 4});
    }
  }
  return bars;
}

// The force and the moment about the centre of the plane through εcu at the compressed
// face with the neutral axis c below it; `across_h` bends in the plane of h.
struct ReferencePlane {
  double n, m;
};
inline ReferencePlane reference_plane(const RectangleSection& s, const std::vector<ReferenceBar>& bars, bool across_h,
                                      double c) {
  const double width = across_h ? s.b : s.h, depth = across_h ? s.h : s.b;
  const double block = std::min(s.beta1 * c, depth);
  ReferencePlane p{s.alpha1 * s.fc * width * block, s.alpha1 * s.fc * width * block * (depth - block) / 2};
  for (const ReferenceBar& bar : bars) {
    const double y = depth - (across_h ? bar.y : bar.x);  // below the compressed face
    const double stress = std::clamp(s.es * s.ecu * (c - y) / c, -double(s.fy), double(s.fy));
    p.n += stress * bar.area;
    p.m += stress * bar.area * (depth / 2 - y);
  }
  return p;
}

// Nux (across h) or Nuy at the eccentricity ei from the centre, N.
inline double reference_uniaxial(const RectangleSection& s, const std::vector<ReferenceBar>& bars, bool across_h,
                                 double ei) {
  const double depth = across_h ? s.h : s.b;
  // The plane that carries the force n: the force grows with c.
  const auto plane_of = [&](double n) {
    double lo = 1e-6, hi = 100 * depth;
    for (int k = 0; k < 100; ++k) {
      const double mid = (lo + hi) / 2;
      (reference_plane(s, bars, across_h, mid).n < n ? lo : hi) = mid;
    }
    return reference_plane(s, bars, across_h, (lo + hi) / 2);
  };
  double lo = 0, hi = reference_plane(s, bars, across_h, 100 * depth).n;
  for (int k = 0; k < 100; ++k) {
    const double mid = (lo + hi) / 2;
    (plane_of(mid).m > ei * mid ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// 6.2.21 for nh bars on each side of width b and nv on each side of height h (corners of
// dc, 0 for d, the others of d) under nn (N) and the moments mx, my (N·mm) after the
// second-order step: e_i = e0 + max(20, side / 30) about each axis that bends (the force
// on an axis without a moment: Nu0); Nu (N).
inline double nu_6221(const RectangleSection& s, int nh, int nv, int dc, int d, double nn, double mx, double my) {
  const std::vector<ReferenceBar> bars = reference_bars(s, nh, nv, dc, d);
  double as = 0;
  for (const ReferenceBar& bar : bars) as += bar.area;
  const double area = double(s.b) * s.h;
  const double nu0 = s.fc * (as > 0.03 * area ? area - as : area) + s.fy * as;
  const double eix = std::fabs(mx) / nn + (std::fabs(mx) > 0.01 ? std::max(s.h / 30.0, 20.0) : 0.0);
  const double eiy = std::fabs(my) / nn + (std::fabs(my) > 0.01 ? std::max(s.b / 30.0, 20.0) : 0.0);
  const double nux = eix > 0 ? std::min(reference_uniaxial(s, bars, true, eix), nu0) : nu0;
  const double nuy = eiy > 0 ? std::min(reference_uniaxial(s, bars, false, eiy), nu0) : nu0;
  return 1 / (1 / nux + 1 / nuy - 1 / nu0);
}

// The flexural capacity without an axial force in the plane of the moments mx (across h)
// and my (across b), N·mm: the neutral axis turned (its normal at theta from b toward h,
// the compressed corner at b, h) until the moment of the plane lies in that plane; the
// concrete of the stress block summed over 400 strips across b, each bar at its strain.
inline double reference_bending(const RectangleSection& s, const std::vector<ReferenceBar>& bars, double mx, double my) {
  const double b = s.b, h = s.h;
  const auto plane = [&](double theta, double c, double& mxr, double& myr) {
    const double cs = std::cos(theta), sn = std::sin(theta);
    const double block = s.beta1 * c;
    double n = 0;
    mxr = myr = 0;
    const int strips = 400;
    const double w = b / strips;
    for (int k = 0; k < strips; ++k) {
      const double x = (k + 0.5) * w;  // from the corner at 0, 0
      // The strip lies within the block from the top face down to the depth of the block.
      double top = h, bottom = h;
      if (sn > 1e-12) bottom = std::max(0.0, h - (block - (b - x) * cs) / sn);
      else if ((b - x) * cs <= block) bottom = 0;
      if (bottom >= top) continue;
      const double f = s.alpha1 * s.fc * w * (top - bottom);
      n += f;
      mxr += f * ((top + bottom) / 2 - h / 2);
      myr += f * (x - b / 2);
    }
    for (const ReferenceBar& bar : bars) {
      const double depth = (b - bar.x) * cs + (h - bar.y) * sn;
      const double stress = std::clamp(s.es * s.ecu * (c - depth) / c, -double(s.fy), double(s.fy));
      n += stress * bar.area;
      mxr += stress * bar.area * (bar.y - h / 2);
      myr += stress * bar.area * (bar.x - b / 2);
    }
    return n;
  };
  // The depth without an axial force at theta, and the moments of that plane.
  const auto unforced = [&](double theta, double& mxr, double& myr) {
    double lo = 1e-3, hi = 10 * (b + h);
    for (int k = 0; k < 60; ++k) {
      const double mid = (lo + hi) / 2;
      (plane(theta, mid, mxr, myr) < 0 ? lo : hi) = mid;
    }
    plane(theta, (lo + hi) / 2, mxr, myr);
  };
  const double pi = 3.14159265358979;
  const double target = std::atan2(std::fabs(mx), std::fabs(my));
  double theta = std::fabs(my) == 0 ? pi / 2 : std::fabs(mx) == 0 ? 0 : 0;
  double mxr = 0, myr = 0;
  if (std::fabs(mx) > 0 && std::fabs(my) > 0) {
    double lo = 0, hi = pi / 2;
    for (int k = 0; k < 40; ++k) {
      theta = (lo + hi) / 2;
      unforced(theta, mxr, myr);
      (std::atan2(mxr, myr) < target ? lo : hi) = theta;
    }
    theta = (lo + hi) / 2;
  }
  unforced(theta, mxr, myr);
  const double m = std::hypot(mx, my);
  return m > 0 ? (mxr * std::fabs(mx) + myr * std::fabs(my)) / m : mxr;
}

}  // namespace zoq::test
