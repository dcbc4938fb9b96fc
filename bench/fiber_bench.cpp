// Timing of the fiber engine on the largest mesh the dialog allows: b 850, h 1200, cells of
// 15 mm (56 × 80 = 4480 cells, 4617 nodes), 9 × 9 bars of 25 mm (32 bars), cover 30,
// fy 360, with the concrete of C30 (fc 14.3, the parabola of n = 2) and of C80 (fc 35.9,
// n = 1.5, ε0 0.00215, εcu 0.003, GB 50010 6.2.1). It computes the M-N curve of module 225
// at a load angle of 30° and the first quadrant of the Mx-My curve of module 226 at an
// axial ratio of 0.5, each many times with the texts dropped, and the same curves with the
// concrete summed cell by cell (the plain scalar loop) between them, and prints the times
// side by side.
//
//   fiber_bench [repeats]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "columns/fiber_curves.h"

using namespace zoq;

namespace {

constexpr float kB = 850, kH = 1200, kDXY = 15, kD = 25, kFy = 360;
constexpr int kKAN = 30, kNH = 9, kNV = 9;

// The concrete of a run: its name, fc and the curve of its grade.
struct Grade {
  const char* name;
  float fc;
  ConcreteLaw law;
};

void build(FiberSection& s, const FiberOutput& out) {
  const float wxy[4][2] = {{kB, kH}}, xy0[4][2] = {};
  if (s.MESH(0, kDXY, wxy, xy0, out) != 0) {
    std::fprintf(stderr, "mesh refused\n");
    std::exit(1);
  }
  s.STEELR(kKAN, kNH, kNV, kD, kD);
  const float as = kD * 3.14159f * kD * 0.25f;
  s.set_bar_areas(as, as);
}

struct Run {
  double ms = 0;
  long long evaluations = 0;
  std::vector<float> values;  // the curve, to compare the two sums
};

Run mn_curve(const Grade& g, bool cell_sum) {
  FiberOutput none;
  FiberSection s;
  auto t0 = std::chrono::steady_clock::now();
  s.L1 = 1;  // 0 < θ ≤ 90
  build(s, none);
  s.law = g.law;
  s.use_cell_sum(cell_sum);
  const float as = kD * 3.14159f * kD * 0.25f;
  const float area = float(s.NE) * s.cell_area;
  const float N0 = float(s.NBAR) * as * kFy + g.fc * area;
  std::vector<float> M(kMnPoints + 1), N(kMnPoints + 1);
  int k = mn_curve_points(s, 30, g.fc, kFy, N0, M.data(), N.data(), none);
  auto t1 = std::chrono::steady_clock::now();
  Run r;
  r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
  r.evaluations = s.evaluations;
  r.values.assign(M.begin(), M.begin() + k);
  return r;
}

Run mxmy_curve(const Grade& g, bool cell_sum) {
  FiberOutput none;
  FiberSection s;
  auto t0 = std::chrono::steady_clock::now();
  build(s, none);
  s.law = g.law;
  s.use_cell_sum(cell_sum);
  const float n = 0.5f, Nt = n * g.fc * kB * kH;
  Run r;
  for (int p = 1; p <= 16; ++p) {
    float theta = 96 - 6 * float(p);
    MxMyDepth d = mxmy_depth_search(s, theta, n, Nt, g.fc, kFy, none);
    r.values.push_back(d.MYp * 1e-6f);
    r.values.push_back(d.MXp * 1e-6f);
  }
  auto t1 = std::chrono::steady_clock::now();
  r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
  r.evaluations = s.evaluations;
  return r;
}

struct Stats {
  double median = 0, min = 0;
  Run last;
};

Stats stats(std::vector<double> ms, Run last) {
  Stats st;
  std::sort(ms.begin(), ms.end());
  st.median = ms[ms.size() / 2];
  st.min = ms.front();
  st.last = std::move(last);
  return st;
}

// The engine `times` times and the cell loop every fifth time between them, so that a
// machine whose load changes slows both alike.
template <class F>
void repeat(F f, int times, Stats& fast, Stats& ref) {
  std::vector<double> fast_ms, ref_ms;
  Run fast_last, ref_last;
  for (int i = 0; i < times; ++i) {
    fast_last = f(false);
    fast_ms.push_back(fast_last.ms);
    if (i % 5 == 0) {
      ref_last = f(true);
      ref_ms.push_back(ref_last.ms);
    }
  }
  fast = stats(fast_ms, fast_last);
  ref = stats(ref_ms, ref_last);
}

double largest_gap(const Run& a, const Run& b) {
  double g = 0, m = 0;
  for (size_t i = 0; i < a.values.size() && i < b.values.size(); ++i) {
    g = std::max(g, double(std::fabs(a.values[i] - b.values[i])));
    m = std::max(m, double(std::fabs(b.values[i])));
  }
  return m > 0 ? g / m : g;
}

void report(const char* name, const Stats& fast, const Stats& ref, int cells, double target) {
  const long long ce = fast.last.evaluations * cells;
  const long long ref_ce = ref.last.evaluations * cells;
  std::printf("%s\n", name);
  std::printf("  engine:     median %8.3f ms  min %8.3f ms  (target < %.0f ms)\n", fast.median,
              fast.min, target);
  std::printf("              %lld evaluations, %lld cell-evaluations, %.1f ns per evaluation\n",
              fast.last.evaluations, ce, fast.median * 1e6 / double(fast.last.evaluations));
  std::printf("  cell loop:  median %8.3f ms  min %8.3f ms  (%lld evaluations, %.2f ns per cell)\n",
              ref.median, ref.min, ref.last.evaluations, ref.median * 1e6 / double(ref_ce));
  std::printf("  ratio (cell loop / engine, medians): %.1f\n", ref.median / fast.median);
  std::printf("  largest gap between the two curves: %.2e of the largest value\n",
              largest_gap(fast.last, ref.last));
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
  if (repeats < 1) repeats = 1;
  FiberSection probe;
  build(probe, FiberOutput{});
  std::printf("section 850 x 1200, cells of 15 mm: %d cells, %d nodes, %d bars; %d repeats\n",
              probe.NE, probe.NJ, probe.NBAR, repeats);

  const Grade grades[] = {{"C30", 14.3f, concrete_law_of(30)}, {"C80", 35.9f, concrete_law_of(80)}};
  for (const Grade& g : grades) {
    std::printf("%s: fc %.1f, n %.3f, eps0 %.5f, ecu %.4f\n", g.name, double(g.fc), double(g.law.n),
                double(g.law.eps0), double(g.law.ecu));
    Stats mn, mn_ref, mxmy, mxmy_ref;
    repeat([&](bool cells) { return mn_curve(g, cells); }, repeats, mn, mn_ref);
    report("M-N curve, load angle 30 deg (module 225)", mn, mn_ref, probe.NE, 5);
    repeat([&](bool cells) { return mxmy_curve(g, cells); }, repeats, mxmy, mxmy_ref);
    report("Mx-My curve, axial ratio 0.5, 16 directions (module 226)", mxmy, mxmy_ref, probe.NE, 20);
  }
  return 0;
}
