// The searches of the fiber section: the neutral-axis depth of a given axial force (SDJ),
// the direction of the moment (BTA), the axis angle of a given load direction (MQ) with
// its quarter turns (TN), and the two curve drivers built on them.
#include <algorithm>
#include <cmath>
#include <string>

#include "columns/fiber_curves.h"
#include "columns/fiber_section.h"
#include "text/fortran.h"

namespace zoq {

namespace {
constexpr float kSearchPi = 3.1415925f;  // π as the search takes it
}

// ------------------------------------------------------------------ SDJ

void FiberSection::SDJ(float alpha_deg, float fc, float fy, float depth_step, float& N,
                       float& Mx, float& My) {
  const float a = alpha_deg * kSearchPi / 180;
  auto trial = [&](float x) {
    PlaneForces f = LC5(x, a, fc, fy);
    N = f.N;
    Mx = f.Mx;
    My = f.My;
    return N - PN;
  };
  auto met = [&](float r) { return PN != 0 ? std::fabs(r / PN) <= force_tolerance : r == 0; };

  // Steps of depth_step from just above the corner until the force changes side.
  float x = 0.001f, x_prev = 0, r_prev = 0;
  bool bracket = false;
  for (int k = 1; k <= 1000; ++k) {
    float r = trial(x);
    if (met(r)) {
      stopped_at_cap = false;
      return;
    }
    if (r * r_prev < 0) {
      bracket = true;
      break;
    }
    x_prev = x;
    r_prev = r;
    x = x + depth_step;
  }
  // Halving; without a bracket it closes in on the deepest step and the force is not met.
  for (int h = 1; h <= 350; ++h) {
    float xm = (x_prev + x) / 2;
    float r = trial(xm);
    if (std::fabs(xm - x_prev) < 0.01f || met(r)) {
      stopped_at_cap = !bracket && !met(r);
      return;
    }
    if (r * r_prev >= 0) {
      r_prev = r;
      x_prev = xm;
    } else {
      x = xm;
    }
  }
  stopped_at_cap = true;
}

// ------------------------------------------------------------------ BTA, TN

void FiberSection::BTA(int L1, int L0, float& beta, float Mx, float& My) {
  if (std::fabs(My) < 0.001f) My = 0.001f;
  const float t = std::atan(Mx / My);
  if (My > 0) {
    beta = t >= 0 ? t : t + 6.283185f;
  } else {
    beta = t + kSearchPi;
  }
  if (L1 == 1 && L0 == 1) {
    if (beta > 4.712389f) beta = beta - 6.283185f;
    if (beta > kSearchPi && beta < 4.712389f) beta = beta - kSearchPi;
  }
  if (L1 == 4 && beta < kSearchPi) beta = beta + 6.283185f;
  if (L0 == 1 && L1 == 4 && beta > 4.712389f) beta = beta - 6.283185f;
  if (L0 == 4 && L1 == 1 && beta < kSearchPi) beta = beta + 6.283185f;
}

void FiberSection::TN(int mode) {
  if (mode == 1 && forward != 1) return;
  if (mode == 1 || mode == 2) {
    L1 = L1 - 1;
    if (L1 < 1) L1 = 4;
    for (int t = 0; t < 3; ++t) ZHAOXY();
  } else {
    ZHAOXY();
    L1 = L1 + 1;
    if (L1 > 4) L1 = 1;
  }
}

// ------------------------------------------------------------------ MQ

void FiberSection::MQ(const MqRequest& q, float& a, float& Mx, float& My, float* M_list, float* N_list,
                      const FiberOutput& out) {
  const int k = q.k, L0 = q.L0;
  const float theta = q.theta, step = q.angle_step, fc = q.fc, fy = q.fy, depth_step = q.depth_step;
  out.text(" MQ…\r\n");
  const float target = theta * kSearchPi / 180;
  float d = 0, d_prev = 0, N = 0;
  bool sdj_capped = false;
  // One trial: the plane of force PN at the current axis angle and its moment direction.
  auto accepted = [&] {
    SDJ(a, fc, fy, depth_step, N, Mx, My);
    sdj_capped = stopped_at_cap;
    float beta = 0;
    BTA(L1, L0, beta, Mx, My);
    d = beta - target;
    return std::fabs(d) <= angle_tolerance;
  };
  bool done = false, capped = false;

  // Forward scan in angle steps.
  bool halve = false;
  for (int t = 1; t <= 400; ++t) {
    if (t % 20 == 0) out.text(" \r\n");
    if (out.shows_progress()) out.text(I(4, t).text);
    if (accepted()) {
      done = true;
      break;
    }
    if (d * d_prev > 0 && std::fabs(d) > std::fabs(d_prev)) {  // moving away
      d_prev = d;
      break;
    }
    if (d * d_prev < 0) {  // passed the target
      a = a - step;
      if (a < 0) wrap_back(a);
      halve = true;
      break;
    }
    d_prev = d;
    a = a + step;
    if (a > 90) wrap_forward(a);
  }

  // Backward scan.
  if (!done && !halve) {
    a = a - 2 * step;
    if (a < 0) wrap_back(a);
    for (int t = 1; t <= 400; ++t) {
      if (accepted()) {
        done = true;
        break;
      }
      if (d * d_prev < 0) {
        d_prev = d;
        break;
      }
      d_prev = d;
      a = a - step;
      if (a < 0) wrap_back(a);
    }
  }

  // Halving between lo (where d_prev was found) and hi = lo + step.
  if (!done) {
    float lo = a, hi = a + step;
    int h = 1;
    for (; h <= 400; ++h) {
      a = (lo + hi) / 2;
      // The two ends lie on either side of a quadrant boundary.
      if (h > 1 && ((hi >= 81 && lo <= 9) || (lo >= 81 && hi <= 9))) {
        crossing = 1;
        a = (lo + hi + 90) / 2;
      }
      if (a > 90) {
        L1 = L1 + 1;
        forward = 1;
        a = a - 90;
        ZHAOXY();
        if (L1 > 4) L1 = 1;
      }
      if (crossing == 1) {
        // Bring the section back to the quadrant that the angle belongs to.
        auto settle = [&](int upper, int lower) {
          TN(1);
          if (L1 == upper && a > 81) TN(2);
          if (L1 == lower && a <= 9) TN(3);
        };
        if (theta > 46 && theta < 134) {
          settle(2, 1);
        } else if (theta > 136 && theta < 224) {
          settle(3, 2);
        } else if (theta > 226 && theta < 314) {
          settle(4, 3);
        }
        if (theta < 44 && L0 == 1) settle(1, 4);
        if (theta > 316 && L0 == 4) settle(1, 4);
      }
      crossing = 0;
      forward = 0;
      if (accepted()) break;
      if (d * d_prev <= 0) {
        hi = a;
      } else {
        d_prev = d;
        lo = a;
      }
    }
    capped = h > 400;
  }
  stopped_at_cap = capped || sdj_capped;

  const float M = std::sqrt(Mx * Mx + My * My);
  N_list[k - 1] = PN * 0.001f;
  M_list[k - 1] = M * 1e-6f;
  Mx = Mx * 1e-6f;
  My = My * 1e-6f;
  // Mended: a moment along one axis alone (θ = 0) leaves Mx zero, and every row printed
  // a field of asterisks for My/Mx; a ratio that has no value, or none that the field
  // holds, is named so in the width of the field.
  const std::string ratio_text = Mx != 0 ? F(13, 1, My / Mx).text : std::string();
  const bool no_ratio = ratio_text.empty() || ratio_text.find('*') != std::string::npos ||
                        ratio_text.find_first_of("0123456789") == std::string::npos;
  const std::string ratio = no_ratio ? std::string(7, ' ') + "无比值" : ratio_text;
  out.line(Line() << E(16, 7, M_list[k - 1]) << zoq::X(4) << E(16, 7, N_list[k - 1]) << zoq::X(4)
                  << E(16, 7, Mx) << zoq::X(4) << E(16, 7, My) << zoq::X(4) << ratio);
  if (stopped_at_cap)
    out.line(Line() << " 第" << I(3, k) << "点的搜索达到次数上限而未收敛，取最后一次试算的结果。");
}

// ------------------------------------------------------------------ the curve drivers

int mn_curve_points(FiberSection& s, float theta, float fc, float fy, float N0, float* M_list,
                    float* N_list, const FiberOutput& out) {
  const int L0 = s.L1;
  // Two quarter turns and L1 − 1 more bring the corner in the load direction to the origin.
  for (int t = 0; t < 2 + s.L1 - 1; ++t) s.ZHAOXY();
  s.force_tolerance = 0.0001f;
  s.angle_tolerance = 0.0052359877f;
  const float depth_step = 50, angle_step = 10;

  const float dN = N0 / 20;
  float N = 10;
  int k = 1;
  for (int i = 1; i <= kMnPoints; ++i) {
    s.PN = N;
    float a0 = theta - float(s.L1 - 1) * 90;
    float Mx = 0, My = 0;
    s.MQ({k, theta, angle_step, L0, fc, fy, depth_step}, a0, Mx, My, M_list, N_list, out);
    N = N + dN;
    if (N / N0 > 0.9f || i == kMnPoints) break;
    k = k + 1;
  }
  return k;
}

MxMyDepth mxmy_depth_search(FiberSection& s, float theta, float n, float Nt, float fc, float fy,
                            const FiberOutput& out) {
  const float XX = s.x_extent, YY = s.y_extent;
  const float RQ = std::sqrt(XX * XX + YY * YY) + 100;
  const float DR = RQ / 20;
  const float a = theta * kSearchPi / 180;
  if (out.reports()) {
    out.line(Line() << " 角度=" << F(4, 0, theta) << "; RQ=" << F(9, 1, RQ) << "; DR=" << F(9, 2, DR) << "mm");
  }
  const float tolerance = 1.0f;  // N

  MxMyDepth res;
  auto trial = [&](float x) {
    PlaneForces f = s.evaluate(x, a, fc, fy);
    res.N = f.N;
    res.MXp = f.Mx;
    res.MYp = f.My;
    res.X = x;
    // Mended: a depth short of the nearest cell centroid compresses no cell, so the plane
    // has no strain at all and its force is 0. At the axial ratio 0 that force met the
    // target and the point of the direction became (0, 0): the falling steps of a coarse
    // mesh (centroids 25 mm in on cells of 50 mm) reach such a depth before the force
    // changes sign. No plane that compresses the concrete lies so shallow, so such a
    // depth counts as short of the target, never as meeting it.
    if (s.Dmax == 0) return -std::max(Nt, 2 * tolerance);
    return f.N - Nt;
  };

  float x = 0, x_prev = 0, r_prev = 0;
  bool rising = n >= 0.05f;
  float from = rising ? 0.0001f : std::sqrt(XX * XX + YY * YY);
  float dx = rising ? DR : -(std::sqrt(XX * XX + YY * YY) / 50);
  x = from;
  for (int i = 1; i <= 51; ++i) {
    if (rising && out.reports()) {
      out.line(Line() << " 角度=" << F(4, 0, theta) << "; i=" << I(2, i) << "; R=" << F(9, 2, x) << "mm");
    }
    float r = trial(x);
    if (rising && out.reports()) out.line(Line() << " WN=" << F(9, 0, res.N) << " N");
    if (std::fabs(r) <= tolerance) {
      res.converged = true;
      return res;
    }
    if (r * r_prev < 0) break;
    x_prev = x;
    r_prev = r;
    if (i < 51) x = x + dx;
  }
  for (int h = 1; h <= 100; ++h) {
    float xm = (x + x_prev) / 2;
    float r = trial(xm);
    if (std::fabs(r) <= tolerance) {
      res.converged = true;
      return res;
    }
    if (r * r_prev < 0) {
      x = xm;
    } else {
      x_prev = xm;
      r_prev = r;
    }
  }
  return res;
}

}  // namespace zoq
