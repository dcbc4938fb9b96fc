// The fiber section: its mesh, its bars, the quarter turn, and its response to a strain
// plane, with the closed-form values of a 400 × 400 column with four bars of 25 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "columns/fiber_powers.h"
#include "columns/fiber_section.h"

namespace zoq::test::fiber_section_test {
namespace {

constexpr float kFc = 14.3f, kFy = 360;

struct SectionSize {
  float b, h, dxy;
  int kan = 30, nh = 2, nv = 2;
  float d1 = 25, d2 = 25;
};

FiberSection built(const SectionSize& sp, std::vector<std::string>* lines = nullptr) {
  FiberOutput out;
  if (lines) out.report = [lines](std::string_view s) { lines->emplace_back(s); };
  FiberSection s;
  const float wxy[4][2] = {{sp.b, sp.h}}, xy0[4][2] = {};
  EXPECT_EQ(s.MESH(0, sp.dxy, wxy, xy0, out), 0);
  s.STEELR(sp.kan, sp.nh, sp.nv, sp.d1, sp.d2);
  s.set_bar_areas(sp.d1 * 3.14159f * sp.d1 * 0.25f, sp.d2 * 3.14159f * sp.d2 * 0.25f);
  return s;
}

const SectionSize k400{400, 400, 25};

// ------------------------------------------------------------------ mesh

TEST(FiberMesh, GridSizesNodesAndTheCellLimit) {
  struct Case {
    const char* name;
    float b, h, dxy;
    int flag, nx, ny, ne, nj;
  } cases[] = {
      {"400 x 600 at 25", 400, 600, 25, 0, 16, 24, 384, 425},
      {"400 x 400 at 30, stretched cells", 400, 400, 30, 0, 13, 13, 169, 196},
      {"1000 x 1000 at 15, accepted", 1000, 1000, 15, 0, 66, 66, 4356, 4489},
      {"850 x 1200 at 15, 4617 nodes", 850, 1200, 15, 0, 56, 80, 4480, 4617},
      {"900 x 1100 at 15, 4514 nodes", 900, 1100, 15, 0, 60, 73, 4380, 4514},
      {"1000 x 1100 at 15, past the limit", 1000, 1100, 15, 1, 0, 0, 4818, 4958},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FiberSection s;
    const float wxy[4][2] = {{c.b, c.h}}, xy0[4][2] = {};
    EXPECT_EQ(s.MESH(0, c.dxy, wxy, xy0, FiberOutput{}), c.flag);
    EXPECT_EQ(s.NE, c.ne);
    EXPECT_EQ(s.NJ, c.nj);
    EXPECT_EQ(s.nx, c.nx);
    EXPECT_EQ(s.ny, c.ny);
    if (c.flag != 0) {
      EXPECT_TRUE(s.node_x().empty());
      PlaneForces f = s.evaluate(100, 0.3f, kFc, kFy);  // nothing to stress
      EXPECT_EQ(f.N, 0);
      continue;
    }
    ASSERT_EQ(int(s.node_x().size()), c.nj);
    ASSERT_EQ(int(s.cell_nodes().size()), c.ne);
    // The stretched cells cover the whole rectangle.
    EXPECT_NEAR(double(s.NE) * s.cell_area, double(c.b) * c.h, 1e-3 * c.b * c.h);
    EXPECT_FLOAT_EQ(s.node_x().back(), c.b);
    EXPECT_FLOAT_EQ(s.node_y().back(), c.h);
    EXPECT_FLOAT_EQ(s.x_extent, c.b);
    EXPECT_FLOAT_EQ(s.y_extent, c.h);
  }
}

TEST(FiberMesh, NumberingOfNodesAndCells) {
  FiberSection s = built({400, 600, 25});
  // Node (i, j) is (i − 1)(ny + 1) + j: node 26 is the first of the second grid line.
  EXPECT_FLOAT_EQ(s.node_x()[25], 25);
  EXPECT_FLOAT_EQ(s.node_y()[25], 0);
  EXPECT_FLOAT_EQ(s.node_y()[24], 600);
  // Cell (i, j) is (i − 1)·ny + j with the nodes (i, j), (i, j+1), (i+1, j), (i+1, j+1).
  const std::array<int, 4> second_column_first_row = {26, 27, 51, 52};
  EXPECT_EQ(s.cell_nodes()[24], second_column_first_row);
  EXPECT_FLOAT_EQ(s.centroid_x()[24], 37.5f);
  EXPECT_FLOAT_EQ(s.centroid_y()[24], 12.5f);
}

TEST(FiberMesh, StretchedCellsCarryTheirOwnArea) {
  // b 400 at 30 mm: 13 columns of 30.77 mm; each cell is (400/13)·(h/ny), not 30².
  FiberSection s = built({400, 600, 30});
  EXPECT_NEAR(s.node_x()[21] - s.node_x()[0], 30.77f, 0.005f);  // ny + 1 = 21 nodes a line
  EXPECT_FLOAT_EQ(s.cell_area, (400.0f / 13) * (600.0f / 20));
  // 240 × 250 at 100 mm: four cells of 120 × 125, 60000 mm² together.
  FiberSection t = built({240, 250, 100, 20, 2, 2, 12, 12});
  EXPECT_EQ(t.NE, 4);
  EXPECT_FLOAT_EQ(float(t.NE) * t.cell_area, 60000);
}

TEST(FiberMesh, ReportLines) {
  std::vector<std::string> lines;
  built({400, 600, 25}, &lines);
  const std::vector<std::string> expected = {" mesh,WXY(1,1;1,2)=   400.   600.",
                                             " MESH KST= 0 NB= 1", " WDX=  16.00; WDY=  24.00"};
  EXPECT_EQ(lines, expected);
}

// ------------------------------------------------------------------ bars

TEST(FiberBars, CornerBarsAndTheSideBarsOfTwoBySix) {
  FiberSection s = built({400, 600, 25, 30, 2, 6, 25, 20});
  ASSERT_EQ(s.NBAR, 12);
  const float c1 = 42.5f, c2 = 40, h1 = 600 - 2 * c1;
  const float cx[4] = {c1, c1, 400 - c1, 400 - c1}, cy[4] = {c1, 600 - c1, c1, 600 - c1};
  for (int j = 0; j < 4; ++j) {
    EXPECT_FLOAT_EQ(s.bar_x()[j], cx[j]);
    EXPECT_FLOAT_EQ(s.bar_y()[j], cy[j]);
  }
  // Bars 7 to 12: L 0.2, R 0.2, L 0.4, R 0.4, L 0.6, R 0.6 of h1 above c1, at c2 from
  // their face.
  const float f[6] = {0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f};
  for (int j = 6; j < 12; ++j) {
    EXPECT_FLOAT_EQ(s.bar_y()[j], c1 + f[j - 6] * h1) << "bar " << j + 1;
    EXPECT_FLOAT_EQ(s.bar_x()[j], j % 2 == 0 ? c2 : 400 - c2) << "bar " << j + 1;
  }
}

TEST(FiberBars, PairsWithoutARowAreSpacedEvenly) {
  // 3 × 9: seven bars up each vertical face at j/8, one at mid-width on the bottom and
  // the top, numbered left, bottom, top, right.
  FiberSection s = built({400, 800, 25, 30, 3, 9, 25, 25});
  ASSERT_EQ(s.NBAR, 20);
  const float c = 42.5f, h1 = 800 - 2 * c;
  for (int j = 1; j <= 7; ++j) {
    EXPECT_FLOAT_EQ(s.bar_x()[3 + j], c);
    EXPECT_NEAR(s.bar_y()[3 + j], c + h1 * float(j) / 8, 1e-3f);
    EXPECT_FLOAT_EQ(s.bar_x()[12 + j], 400 - c);
    EXPECT_NEAR(s.bar_y()[12 + j], c + h1 * float(j) / 8, 1e-3f);
  }
  EXPECT_FLOAT_EQ(s.bar_x()[11], 200);
  EXPECT_FLOAT_EQ(s.bar_y()[11], c);
  EXPECT_FLOAT_EQ(s.bar_x()[12], 200);
  EXPECT_FLOAT_EQ(s.bar_y()[12], 800 - c);
}

TEST(FiberBars, EveryPairTheDialogAdmitsPlacesItsBarsOnTheFaces) {
  // For every NH ≤ NV from 2 to 9 (NV ≤ 6 with NH = 2): NBAR bars, each side bar on its
  // face, no two at one place, and the bars of a face evenly spaced to within the
  // rounding of the printed fractions (0.33 for a third).
  const float B = 700, H = 900, c = 42.5f;
  for (int nh = 2; nh <= 9; ++nh) {
    for (int nv = nh; nv <= 9; ++nv) {
      if (nh == 2 && nv > 6) continue;
      SCOPED_TRACE("NH " + std::to_string(nh) + " NV " + std::to_string(nv));
      FiberSection s = built({B, H, 50, 30, nh, nv, 25, 25});
      ASSERT_EQ(s.NBAR, 2 * (nh + nv) - 4);
      std::vector<float> left, right, bottom, top;
      for (int j = 0; j < s.NBAR; ++j) {
        float x = s.bar_x()[j], y = s.bar_y()[j];
        for (int k = 0; k < j; ++k)
          EXPECT_FALSE(x == s.bar_x()[k] && y == s.bar_y()[k]) << "bars " << k + 1 << ", " << j + 1;
        if (x == c) left.push_back(y);
        if (x == B - c) right.push_back(y);
        if (y == c) bottom.push_back(x);
        if (y == H - c) top.push_back(x);
      }
      auto even = [&](std::vector<float> v, int n, float length) {
        ASSERT_EQ(int(v.size()), n);
        std::sort(v.begin(), v.end());
        for (int k = 0; k < n; ++k)
          EXPECT_NEAR(v[k], c + (length - 2 * c) * float(k) / float(n - 1), 0.005f * length);
      };
      even(left, nv, H);
      even(right, nv, H);
      even(bottom, nh, B);
      even(top, nh, B);
    }
  }
}

// ------------------------------------------------------------------ quarter turn

TEST(FiberTurn, FourQuarterTurnsRestoreTheModel) {
  FiberSection s = built({850, 1200, 15, 30, 9, 9, 25, 25});
  const std::vector<float> x0 = s.node_x(), y0 = s.node_y();
  const auto bx = s.bar_x(), by = s.bar_y();
  s.ZHAOXY();
  // One turn maps the corner (W, 0) to the origin and swaps the extents.
  EXPECT_FLOAT_EQ(s.x_extent, 1200);
  EXPECT_FLOAT_EQ(s.y_extent, 850);
  EXPECT_FLOAT_EQ(s.node_x()[s.NJ - 81], 0);  // node (nx + 1, 1) was at (850, 0)
  EXPECT_FLOAT_EQ(s.node_y()[s.NJ - 81], 0);
  s.ZHAOXY();
  for (int j = 0; j < s.NBAR; ++j) {
    EXPECT_NEAR(s.bar_x()[j], 850 - bx[j], 1e-3f);
    EXPECT_NEAR(s.bar_y()[j], 1200 - by[j], 1e-3f);
  }
  s.ZHAOXY();
  s.ZHAOXY();
  EXPECT_FLOAT_EQ(s.x_extent, 850);
  EXPECT_FLOAT_EQ(s.y_extent, 1200);
  for (int n = 0; n < s.NJ; ++n) {
    ASSERT_NEAR(s.node_x()[n], x0[n], 1e-3f) << "node " << n + 1;
    ASSERT_NEAR(s.node_y()[n], y0[n], 1e-3f) << "node " << n + 1;
  }
  for (int j = 0; j < s.NBAR; ++j) {
    EXPECT_NEAR(s.bar_x()[j], bx[j], 1e-3f);
    EXPECT_NEAR(s.bar_y()[j], by[j], 1e-3f);
  }
}

// ------------------------------------------------------------------ response

TEST(FiberResponse, FirstTrialDepthCompressesNoCell) {
  // εcu lies at the compressed face (GB 50010 6.2.1): at X = 0.001 mm no cell centroid is
  // compressed, and the plane through the face turns about the neutral axis until the far
  // bars sit at −0.01; the near bars at −0.01 × 42.499 / 357.499 = −0.0011888 (−237.76);
  // N = 981.75 × (−237.76 − 360) = −586.85 kN, worked by hand.
  FiberSection s = built(k400);
  PlaneForces f = s.evaluate(0.001f, 0, kFc, kFy);
  EXPECT_NEAR(f.N * 1e-3f, -586.85f, 0.01f);
  EXPECT_NEAR(s.bar_strain()[0], -0.0011888f, 1e-7f);
  EXPECT_NEAR(s.bar_strain()[2], -0.01f, 1e-8f);
  EXPECT_EQ(s.Dmax, 0);
  // The biaxial tables, generated with εcu at the most compressed cell centroid, keep
  // that rule: there the plane has no strain at all.
  FiberSection t = built(k400);
  t.strain_at_cell_centroid = true;
  f = t.evaluate(0.001f, 0, kFc, kFy);
  EXPECT_EQ(f.N, 0);
  EXPECT_EQ(f.Mx, 0);
  EXPECT_EQ(f.My, 0);
  for (int j = 0; j < t.NBAR; ++j) {
    EXPECT_EQ(t.bar_strain()[j], 0);
    EXPECT_EQ(t.bar_stress()[j], 0);
  }
}

TEST(FiberResponse, BarStresses) {
  // α = 0: cell centroids from x = 12.5, bars at x = 42.5 (compressed) and 357.5. fy 360
  // gives the yield strain 0.0018; a compressed bar gives up the concrete stress of its
  // strain, a stretched bar keeps its full stress.
  struct Case {
    const char* name;
    float X;
    double near_strain, far_strain;
    float near_stress, far_stress;
  } cases[] = {
      // Far bars at −0.01 fix the plane (X below 0.0033 × 357.5 / 0.0133 = 88.7): near strain
      // 0.01·(X − 42.5)/(357.5 − X).
      {"elastic, 0.0015", 83.58696f, 0.0015, -0.01, float(300 - 14.3 * 0.9375), -360},
      // The compressed face at 0.0033 fixes the plane: strain 0.0033·(X − x)/X.
      {"at 0.002: fy less fc", 107.884615f, 0.002, -0.0033 * 249.615385 / 107.884615, 360 - 14.3f, -360},
      {"on the concrete plateau", 210.5f, 0.0033 * 168 / 210.5, -0.0033 * 147 / 210.5, 360 - 14.3f, -360},
      {"stretched bars still elastic", 300, 0.0033 * 257.5 / 300, -0.0033 * 57.5 / 300, 360 - 14.3f,
       float(-200000 * 0.0033 * 57.5 / 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FiberSection s = built(k400);
    s.evaluate(c.X, 0, kFc, kFy);
    for (int j : {0, 1}) {
      EXPECT_NEAR(s.bar_strain()[j], c.near_strain, 2e-7);
      EXPECT_NEAR(s.bar_stress()[j], c.near_stress, 0.01f);
    }
    for (int j : {2, 3}) {
      EXPECT_NEAR(s.bar_strain()[j], c.far_strain, 2e-7);
      EXPECT_NEAR(s.bar_stress()[j], c.far_stress, 0.01f);
    }
  }
}

TEST(FiberResponse, TensionBarLimitsThePlane) {
  // A shallow plane would stretch the far bars past 0.01: the plane turns about the
  // neutral axis until they sit at −0.01 and the concrete stays below 0.0033.
  FiberSection s = built(k400);
  s.evaluate(40, 0, kFc, kFy);
  EXPECT_NEAR(s.bar_strain()[2], -0.01f, 1e-8f);
  EXPECT_NEAR(s.bar_strain()[3], -0.01f, 1e-8f);
  EXPECT_NEAR(s.bar_strain()[0], -0.01f * 2.5f / 317.5f, 1e-8f);  // just past the axis
}

TEST(FiberResponse, TurnBackOfTheMoments) {
  struct Case {
    int L1;
    float Mx, My;
  } cases[] = {{3, 3, 5}, {1, -3, -5}, {2, -5, 3}, {4, 5, -3}};
  for (const Case& c : cases) {
    FiberSection s;
    s.L1 = c.L1;
    PlaneForces f{7, 3, 5};
    s.turn_back(f);
    EXPECT_EQ(f.N, 7) << "L1 " << c.L1;
    EXPECT_EQ(f.Mx, c.Mx) << "L1 " << c.L1;
    EXPECT_EQ(f.My, c.My) << "L1 " << c.L1;
  }
}

TEST(FiberResponse, TurnedSectionGivesTheMomentsOfTheUnturnedOne) {
  // Compression at x = 0 of the unturned section pushes My negative; after two turns
  // (L1 = 1) the same plane in the turned section compresses the face x = b, and the
  // turned-back moment is positive.
  FiberSection s = built({400, 600, 25, 30, 2, 3, 25, 25});
  s.L1 = 3;  // four turns: none
  PlaneForces a = s.LC5(150, 0, kFc, kFy);
  s.ZHAOXY();
  s.ZHAOXY();
  s.L1 = 1;
  PlaneForces b = s.LC5(150, 0, kFc, kFy);
  EXPECT_LT(a.My, 0);
  EXPECT_NEAR(b.N, a.N, 1e-5 * std::fabs(a.N));
  EXPECT_NEAR(b.My, -a.My, 1e-5 * std::fabs(a.My));
  EXPECT_NEAR(b.Mx, a.Mx, 1e-4 * std::fabs(a.My));
}

// The concrete resultant of the plane summed cell by cell in double precision, plus the
// bars as the section stressed them: the exact value of the formulas for each centroid,
// with the curve of GB 50010 6.2.1-1 of exponent n up to ε0 (`eps0`).
PlaneForces exact_sum(FiberSection& s, float X, float a, double n = 2, double eps0 = 0.002) {
  FiberSection::Plane p = s.LC1(X, a);
  s.LC4(kFc, kFy);
  float xr = 0, yr = 0;
  s.reference_point(xr, yr);
  double N = 0, Mx = 0, My = 0;
  for (int i = 0; i < s.NE; ++i) {
    double d = double(X) - (double(s.centroid_x()[i]) * p.c + double(s.centroid_y()[i]) * p.s);
    if (d <= 0) continue;
    double u = double(p.kappa) * d / X / eps0;
    double F = kFc * (u >= 1 ? 1 : 1 - std::pow(1 - u, n)) * s.cell_area;
    N += F;
    Mx += F * (s.centroid_y()[i] - double(yr));
    My += F * (s.centroid_x()[i] - double(xr));
  }
  for (int j = 0; j < s.NBAR; ++j) {
    double F = double(s.bar_area(j)) * s.bar_stress()[j];
    N += F;
    Mx += F * (s.bar_y()[j] - double(yr));
    My += F * (s.bar_x()[j] - double(xr));
  }
  return {float(N), float(Mx), float(My)};
}

TEST(FiberResponse, ClosedFormSumsMatchTheCellByCellSum) {
  // The grid sum against the exact cell-by-cell sum (to the rounding of the 32 bar forces
  // added in single precision) and against the plain single-precision loop (whose own
  // rounding over 4480 cells reaches a few parts in 10⁵), over sections,
  // orientations, depths and angles (90° as the search forms it lands just past π/2; and
  // normals beyond the first quadrant, whose runs climb against the coordinates), and
  // over the curves of GB 50010 6.2.1: C30 (n 2), C80 (n 1.5, ε0 0.00215, εcu 0.003) and
  // the cube strength 65.71 of fc 30.0 (n 1.738, ε0 0.0020786, εcu 0.0031429).
  struct Law {
    const char* name;
    ConcreteLaw law;
  } laws[] = {{"C30", {2, 0.002f, 0.0033f}},
              {"C80", {1.5f, 0.00215f, 0.003f}},
              {"fcu 65.71", {1.7380952f, 0.0020785714f, 0.0031428571f}}};
  struct Case {
    const char* name;
    SectionSize sp;
    int turns;
  } cases[] = {
      {"400 x 400 at 25", k400, 0},
      {"240 x 250 at 100, stretched", {240, 250, 100, 20, 2, 2, 12, 12}, 1},
      {"400 x 600 at 30, turned twice", {400, 600, 30, 30, 3, 4, 22, 18}, 2},
      {"850 x 1200 at 15, turned three times", {850, 1200, 15, 30, 9, 9, 25, 25}, 3},
  };
  const float angles[] = {0, 0.1745329f, 0.5f, 0.7853982f, 1.2f, 1.5f, 90 * 3.1415925f / 180, 2.0f, -0.6f, 3.5f};
  for (const Law& l : laws)
  for (const Case& c : cases) {
    FiberSection fast = built(c.sp), cells = built(c.sp);
    fast.law = cells.law = l.law;
    for (int t = 0; t < c.turns; ++t) {
      fast.ZHAOXY();
      cells.ZHAOXY();
    }
    cells.use_cell_sum(true);
    const float scale = kFc * c.sp.b * c.sp.h;  // N
    const float depth = std::hypot(c.sp.b, c.sp.h);
    for (float a : angles) {
      for (float rel : {0.02f, 0.1f, 0.3f, 0.5f, 0.8f, 1.0f, 1.5f, 4.0f}) {
        const float X = rel * depth;
        SCOPED_TRACE(std::string(l.name) + ", " + c.name + ", angle " + std::to_string(a) + ", depth " +
                     std::to_string(X));
        FiberSection::Plane pf = fast.LC1(X, a), pc = cells.LC1(X, a);
        EXPECT_EQ(pf.Dmax, pc.Dmax);  // to the bit
        EXPECT_EQ(pf.kappa, pc.kappa);
        PlaneForces f = fast.evaluate(X, a, kFc, kFy);
        PlaneForces g = cells.evaluate(X, a, kFc, kFy);
        PlaneForces e = exact_sum(cells, X, a, l.law.n, l.law.eps0);
        EXPECT_NEAR(f.N, e.N, 4e-6 * scale);
        EXPECT_NEAR(f.Mx, e.Mx, 4e-6 * scale * depth);
        EXPECT_NEAR(f.My, e.My, 4e-6 * scale * depth);
        EXPECT_NEAR(f.N, g.N, 1e-4 * scale);
        EXPECT_NEAR(f.Mx, g.Mx, 1e-4 * scale * depth);
        EXPECT_NEAR(f.My, g.My, 1e-4 * scale * depth);
      }
    }
  }
}

TEST(FiberResponse, ClosedFormValuesOfTheSquareColumn) {
  // 400 × 400, 4 Φ25 (As = 1963.5), cover 30, fc 14.3, fy 360; both sums.
  for (bool cell_sum : {false, true}) {
    SCOPED_TRACE(cell_sum ? "cell by cell" : "closed form");
    FiberSection s = built(k400);
    s.use_cell_sum(cell_sum);
    // Axial limit: every cell and bar at 0.0033: fc·A + As·(fy − fc) = 2966.8 kN.
    PlaneForces deep = s.evaluate(1e6f, 0, kFc, kFy);
    EXPECT_NEAR(deep.N * 1e-3f, 2966.78f, 0.05f);
    // Balanced plane: the compressed face at 0.0033, far bars at −0.0018: the neutral axis
    // X = 0.0033 × 357.5 / 0.0051 = 231.324 mm from the face; N 1042.18 kN, M 219.57 kN·m
    // (the cells of 25 mm summed by hand, python).
    PlaneForces bal = s.evaluate(231.32353f, 0, kFc, kFy);
    EXPECT_NEAR(s.bar_strain()[2], -0.0018f, 1e-7f);
    EXPECT_NEAR(bal.N * 1e-3f, 1042.18f, 0.0005f * 1042.18f);
    EXPECT_NEAR(-bal.My * 1e-6f, 219.57f, 0.0005f * 219.57f);
    EXPECT_NEAR(bal.Mx, 0, 1e-3f);
  }
}

// ------------------------------------------------------------------ the sums above C50

// The sums of the runs of cells of a grade above C50 against the cells summed one by one
// in long double: runs that reach the plateau (the first cell within a step of it), short
// and long, runs away from it (their ends in the tables and in the series), nearly
// constant runs (the Taylor series) and constant ones, each alone and all of them in one
// plane (more than a batch), for the n of C80, C70, C55 and just below 2.
TEST(FiberPowers, SumsOfRunsAgainstTheCellsOneByOne) {
  struct Run {
    double s_end, step;
    int m;
  };
  std::vector<Run> runs = {{0, 0.05, 20},   {0.013, 0.05, 20}, {0.049, 0.05, 1},  {0.02, 0.3, 3},
                           {0.5, 0.01, 50}, {0.2, 0.02, 1},    {0.3, 0.1, 7},     {0.9, 0.001, 100},
                           {0.7, 1e-7, 80}, {0.6, 0, 40},      {1e-9, 0.004, 250}, {0.15, 0.02, 3},
                           {0.012, 0.013, 77}, {0.31, 0.0061, 9}, {0.5, 0.0002, 50}, {0.3, 0.0001, 60}};
  for (int k = 0; k < 80; ++k) runs.push_back({0.0006 * k, 0.05, 1 + (k * 7) % 70});
  for (const double n : {1.5, 5.0 / 3, 23.0 / 12, 1.999}) {
    SCOPED_TRACE(n);
    const PowerSums p(n);
    for (const double s : {1e-30, 1e-9, 0.001, 0.0123, 0.37, 0.5, 0.99999, 1.0, 1.7, 3.5}) {
      EXPECT_NEAR(p.pow(s), std::pow(s, n), 1e-14 * std::pow(s, n)) << s;
    }
    EXPECT_EQ(p.pow(0), 0);
    EXPECT_EQ(p.pow(-0.1), 0);
    const double t_step = -15, ta = 37.5;
    long double all[3] = {0, 0, 0};
    PowerSums::Lines plane(p, 0.05, t_step);  // the step of the plane, for the runs that share it
    double plane_sum[3] = {0, 0, 0};
    for (const Run& r : runs) {
      SCOPED_TRACE(std::to_string(r.s_end) + " + k × " + std::to_string(r.step) + ", " + std::to_string(r.m) +
                   " cells");
      PowerSums::Lines lines(p, r.step, t_step);
      long double sn = 0, snt = 0, t_sum = 0;
      for (int k = 0; k < r.m; ++k) {
        const long double v = std::pow(static_cast<long double>(r.s_end) + k * static_cast<long double>(r.step), n);
        const long double t = 100 + k * t_step;
        sn += v;
        snt += v * t;
        t_sum += t;
      }
      lines.add(r.s_end, r.m, 100, static_cast<double>(t_sum), ta);
      double got[3];
      lines.totals(got[0], got[1], got[2]);
      // Within 1e-11 of the sum of the powers (each ≥ 0; the coordinates from −3650 to 100 mm).
      EXPECT_NEAR(got[0], static_cast<double>(sn), 1e-11 * static_cast<double>(sn) + 1e-15);
      EXPECT_NEAR(got[1], static_cast<double>(snt), 1e-11 * static_cast<double>(sn) * 4000 + 1e-12);
      EXPECT_NEAR(got[2], static_cast<double>(sn) * ta, 1e-11 * static_cast<double>(sn) * ta + 1e-12);
      if (r.step == 0.05) {
        plane.add(r.s_end, r.m, 100, static_cast<double>(t_sum), ta);
        all[0] += sn;
        all[1] += snt;
        all[2] += sn * ta;
      }
    }
    plane.totals(plane_sum[0], plane_sum[1], plane_sum[2]);
    EXPECT_NEAR(plane_sum[0], static_cast<double>(all[0]), 1e-11 * static_cast<double>(all[0]));
    EXPECT_NEAR(plane_sum[1], static_cast<double>(all[1]), 1e-11 * static_cast<double>(all[0]) * 4000);
    EXPECT_NEAR(plane_sum[2], static_cast<double>(all[2]), 1e-11 * static_cast<double>(all[0]) * ta);
  }
}

}  // namespace
}  // namespace zoq::test::fiber_section_test
