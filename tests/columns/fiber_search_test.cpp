// The searches of the fiber section: the depth of a given axial force, the moment
// direction, the axis angle of a load direction with its quarter turns, the M-N curve and
// the Mx-My depth search, checked on a 400 × 400 column whose balanced point and pure
// bending are worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "columns/fiber_curves.h"
#include "columns/fiber_section.h"

namespace zoq::test::fiber_search_test {
namespace {

constexpr float kFc = 14.3f, kFy = 360;
constexpr float kPi = 3.1415925f;

struct SectionSize {
  float b, h, dxy;
  int kan = 30, nh = 2, nv = 2;
  float d1 = 25, d2 = 25;
};
const SectionSize k400{400, 400, 25};

struct Texts {
  std::vector<std::string> report;
  std::string progress;
  FiberOutput out() {
    FiberOutput o;
    o.report = [this](std::string_view s) { report.emplace_back(s); };
    o.progress = [this](std::string_view s) { progress.append(s); };
    return o;
  }
};

FiberSection built(const SectionSize& sp) {
  FiberSection s;
  const float wxy[4][2] = {{sp.b, sp.h}}, xy0[4][2] = {};
  EXPECT_EQ(s.MESH(0, sp.dxy, wxy, xy0, FiberOutput{}), 0);
  s.STEELR(sp.kan, sp.nh, sp.nv, sp.d1, sp.d2);
  s.set_bar_areas(sp.d1 * 3.14159f * sp.d1 * 0.25f, sp.d2 * 3.14159f * sp.d2 * 0.25f);
  return s;
}

float squash_load(const FiberSection& s) {
  float as = 4 * s.corner_bar_area + float(s.NBAR - 4) * s.side_bar_area;
  return as * kFy + kFc * float(s.NE) * s.cell_area;
}

// The quadrant of a load angle, as module 225 takes it.
int quadrant(float theta) {
  if (theta >= 0 && theta <= 90) return 1;
  if (theta > 90 && theta <= 180) return 2;
  if (theta > 180 && theta <= 270) return 3;
  return 4;
}

// A section prepared as module 225 prepares it for the load angle theta.
FiberSection for_angle(const SectionSize& sp, float theta) {
  FiberSection s = built(sp);
  s.L1 = quadrant(theta);
  for (int t = 0; t < 2 + s.L1 - 1; ++t) s.ZHAOXY();
  return s;
}

// ------------------------------------------------------------------ SDJ

TEST(FiberDepthSearch, StepsFiftyMillimetresFromJustAboveTheCorner) {
  // The first trial (X = 0.001) leaves every cell outside the compressed strip, so the
  // search steps on; with PN the force of the plane at 50.001 it stops at the second.
  FiberSection s = built(k400);
  s.L1 = 3;
  s.PN = s.LC5(50.001f, 0, kFc, kFy).N;
  s.evaluations = 0;
  float N = 0, Mx = 0, My = 0;
  s.SDJ(0, kFc, kFy, 50, N, Mx, My);
  EXPECT_EQ(s.evaluations, 2);
  EXPECT_EQ(s.X, 50.001f);
  EXPECT_EQ(N, s.PN);
  EXPECT_FALSE(s.stopped_at_cap);
}

TEST(FiberDepthSearch, BalancedForceGivesTheBalancedMoment) {
  // PN = N_b = 1042.18 kN at α = 0 (the face at 0.0033, the far bars at −0.0018): M_b =
  // 219.57 kN·m at X = 231.32 mm (worked by hand) within 0.2 %.
  FiberSection s = for_angle(k400, 0);
  s.PN = 1042180;
  float N = 0, Mx = 0, My = 0;
  s.SDJ(0, kFc, kFy, 50, N, Mx, My);
  EXPECT_FALSE(s.stopped_at_cap);
  EXPECT_LE(std::fabs(N - s.PN), 1e-4f * s.PN);
  EXPECT_NEAR(std::hypot(Mx, My) * 1e-6f, 219.57f, 0.002f * 219.57f);
  EXPECT_NEAR(s.X, 231.32f, 0.5f);
}

TEST(FiberDepthSearch, ForceBeyondTheSectionStopsAtTheCap) {
  FiberSection s = built({200, 200, 100, 25, 2, 2, 12, 12});
  s.L1 = 3;
  s.PN = 10 * squash_load(s);
  float N = 0, Mx = 0, My = 0;
  s.SDJ(30, kFc, kFy, 50, N, Mx, My);
  EXPECT_TRUE(s.stopped_at_cap);
  EXPECT_GT(s.evaluations, 1000);
  EXPECT_LT(N, s.PN);
}

// ------------------------------------------------------------------ BTA

TEST(FiberMomentDirection, AnglesAndTheirAdjustments) {
  struct Case {
    const char* name;
    int L1, L0;
    float Mx, My;
    float beta, My_after;
  } cases[] = {
      {"no moment: My becomes 0.001", 2, 2, 0, 0, 0, 0.001f},
      {"tiny negative My also becomes 0.001", 2, 2, 1, -0.0005f, std::atan(1000.0f), 0.001f},
      {"first quadrant", 2, 2, 1, 1, 0.7853982f, 1},
      {"My negative: second and third quadrants", 2, 2, 1, -1, -0.7853982f + kPi, -1},
      {"fourth quadrant goes round", 2, 2, -1, 1, -0.7853982f + 6.283185f, 1},
      {"theta 0: just below 2π comes back below 0", 1, 1, -0.01f, 1, -0.01f, 1},
      {"quadrant 4: below π goes round", 4, 4, 1, 1, 0.7853982f + 6.283185f, 1},
      {"quadrant 4 of a first-quadrant load comes back", 4, 1, -1, 1, -0.7853982f, 1},
      {"quadrant 1 of a fourth-quadrant load goes round", 1, 4, 1, 1, 0.7853982f + 6.283185f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float beta = -99, My = c.My;
    FiberSection::BTA(c.L1, c.L0, beta, c.Mx, My);
    EXPECT_NEAR(beta, c.beta, 2e-6f);
    EXPECT_EQ(My, c.My_after);
  }
}

// ------------------------------------------------------------------ MQ

TEST(FiberAngleSearch, ConvergesForEveryLoadDirection) {
  // A 400 × 600 column with 3 × 4 bars at a third of its squash load: the moment of the
  // point found points in the load direction within the angle tolerance of 0.3°.
  const SectionSize sp{400, 600, 25, 30, 3, 4, 22, 18};
  for (float theta : {0.0f, 22.5f, 45.0f, 67.5f, 90.0f, 135.0f, 180.0f, 202.5f, 270.0f, 292.5f,
                      337.5f, 360.0f}) {
    SCOPED_TRACE("theta " + std::to_string(theta));
    FiberSection s = for_angle(sp, theta);
    const int L0 = s.L1;
    s.PN = squash_load(s) / 3;
    float a = theta - float(s.L1 - 1) * 90, Mx = 0, My = 0, M[1] = {}, N[1] = {};
    Texts t;
    s.MQ({1, theta, 10, L0, kFc, kFy, 50}, a, Mx, My, M, N, t.out());
    EXPECT_FALSE(s.stopped_at_cap);
    ASSERT_EQ(t.report.size(), 1u) << t.report.back();
    double dir = std::atan2(double(Mx), double(My)) * 180 / M_PI;
    double gap = std::remainder(dir - theta, 360.0);
    EXPECT_LE(std::fabs(gap), 0.3) << "moment direction " << dir;
    EXPECT_NEAR(M[0], std::hypot(Mx, My), 1e-3f * M[0]);
    EXPECT_FLOAT_EQ(N[0], s.PN * 0.001f);
    EXPECT_EQ(t.progress.rfind(" MQ…\r\n   1", 0), 0u) << t.progress;
  }
}

TEST(FiberAngleSearch, SearchStoppedAtItsCapWritesItsLine) {
  // With a tolerance that no direction meets the halving runs to its 400th step.
  FiberSection s = for_angle({300, 300, 50, 25, 2, 2, 16, 16}, 30);
  s.PN = squash_load(s) / 3;
  s.angle_tolerance = -1;
  float a = 30, Mx = 0, My = 0, M[3] = {}, N[3] = {};
  Texts t;
  s.MQ({3, 30, 10, 1, kFc, kFy, 50}, a, Mx, My, M, N, t.out());
  EXPECT_TRUE(s.stopped_at_cap);
  ASSERT_EQ(t.report.size(), 2u);
  EXPECT_EQ(t.report[1], " 第  3点的搜索达到次数上限而未收敛，取最后一次试算的结果。");
  EXPECT_GT(M[2], 0);
}

// ------------------------------------------------------------------ the M-N curve

TEST(FiberMnCurve, SquareColumnAtZeroDegrees) {
  // 18 computed points at 10 N + (k − 1)·N0/20; the first is pure bending, governed by
  // the far bars at −0.01: M = 115.97 kN·m (worked by hand).
  FiberSection s = built(k400);
  s.L1 = quadrant(0);
  const float N0 = squash_load(s);
  EXPECT_NEAR(N0 * 1e-3f, 2994.86f, 0.01f);
  std::vector<float> M(kMnPoints + 1, -1), N(kMnPoints + 1, -1);
  Texts t;
  int k = mn_curve_points(s, 0, kFc, kFy, N0, M.data(), N.data(), t.out());
  ASSERT_EQ(k, 18);
  ASSERT_EQ(t.report.size(), 18u);
  EXPECT_NEAR(M[0], 115.97f, 0.001f * 115.97f);
  EXPECT_FLOAT_EQ(N[0], 0.01f);
  EXPECT_NEAR(N[17], 2545.6f, 0.05f);
  EXPECT_EQ(M[18], -1);  // the entry after the last point is left alone
  EXPECT_EQ(t.report[0].substr(0, 40), "   0.1159681E+03       0.1000000E-01    ");
  // The curve rises to the balanced region and falls towards the squash load.
  float top = *std::max_element(M.begin(), M.begin() + 18);
  EXPECT_NEAR(top, 220.0f, 2.0f);
  EXPECT_LT(M[17], M[0]);
}

TEST(FiberMnCurve, EveryQuadrantGivesTheSameCurveOfASymmetricSection) {
  // A doubly symmetric square column has one curve for 0°, 90°, 180°, 270° and 360°, and
  // one for the four diagonals, whichever quadrant the angle search works in.
  auto curve = [](float theta, std::vector<float>& M) {
    FiberSection s = built(k400);
    s.L1 = quadrant(theta);
    M.assign(kMnPoints + 1, 0);
    std::vector<float> N(kMnPoints + 1);
    Texts t;
    int k = mn_curve_points(s, theta, kFc, kFy, squash_load(s), M.data(), N.data(), t.out());
    EXPECT_EQ(k, 18);
    EXPECT_EQ(t.report.size(), 18u) << "a point stopped at its cap";
  };
  std::vector<float> axis, diagonal, M;
  curve(0, axis);
  curve(45, diagonal);
  for (float theta : {90.0f, 180.0f, 270.0f, 360.0f, 135.0f, 225.0f, 315.0f}) {
    SCOPED_TRACE("theta " + std::to_string(theta));
    curve(theta, M);
    const std::vector<float>& ref = std::fmod(theta, 90.0f) == 0 ? axis : diagonal;
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(M[i], ref[i], 0.002f * ref[i]) << "point " << i + 1;
  }
}

// ------------------------------------------------------------------ the Mx-My depth search

TEST(FiberMxMyDepth, BalancedRatioGivesTheBalancedMomentAboutBothAxes) {
  // n = N_b/(fc·b·h) = 0.4555: the direction 90° (normal along y) gives |MX'| = M_b and the
  // direction 0° gives |MY'| = M_b, within 0.2 %.
  FiberSection s = built(k400);
  const float n = 1042180.0f / (kFc * 400 * 400), Nt = n * kFc * 400 * 400;
  Texts t;
  MxMyDepth d90 = mxmy_depth_search(s, 90, n, Nt, kFc, kFy, t.out());
  MxMyDepth d0 = mxmy_depth_search(s, 0, n, Nt, kFc, kFy, t.out());
  EXPECT_TRUE(d90.converged);
  EXPECT_TRUE(d0.converged);
  EXPECT_NEAR(std::fabs(d90.MXp) * 1e-6f, 219.57f, 0.002f * 219.57f);
  EXPECT_NEAR(std::fabs(d0.MYp) * 1e-6f, 219.57f, 0.002f * 219.57f);
  EXPECT_LE(d0.MYp, 0);  // compression towards the corner at the origin
  EXPECT_LE(std::fabs(d0.N - Nt), 1.0f);
  // The direction line, then per rising step its line and the force after it.
  ASSERT_GE(t.report.size(), 3u);
  EXPECT_EQ(t.report[0], " 角度= 90.; RQ=    665.7; DR=    33.28mm");
  EXPECT_EQ(t.report[1], " 角度= 90.; i= 1; R=     0.00mm");
  EXPECT_EQ(t.report[2], " WN= -586851. N");  // the bars alone, the far ones at −0.01
}

TEST(FiberMxMyDepth, LowRatioSearchesDownwardsWithoutStepLines) {
  // n = 0: falling steps from the diagonal; only the direction line is written. The 90°
  // point is pure bending of the square column (115.97 kN·m).
  FiberSection s = built(k400);
  Texts t;
  MxMyDepth d = mxmy_depth_search(s, 90, 0, 0, kFc, kFy, t.out());
  EXPECT_TRUE(d.converged);
  EXPECT_EQ(t.report.size(), 1u);
  EXPECT_NEAR(std::fabs(d.MXp) * 1e-6f, 115.97f, 0.001f * 115.97f);
}

}  // namespace
}  // namespace zoq::test::fiber_search_test
