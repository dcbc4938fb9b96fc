// The fiber section model: the cell mesh, the bars, the centroids and the quarter turn.
#include "columns/fiber_section.h"

#include <algorithm>
#include <cmath>

#include "text/fortran.h"

namespace zoq {

int FiberSection::MESH(int KST, float DXY, const float wxy[4][2], const float xy0[4][2],
                       const FiberOutput& out) {
  NE = NJ = 0;
  nx = ny = 0;
  x_extent = y_extent = 0;
  cell_area = 0;
  section_b = section_h = 0;
  node_x_.clear();
  node_y_.clear();
  cell_nodes_.clear();
  cx_.clear();
  cy_.clear();
  evaluations = 0;
  invalidate();

  int rectangles = 1;  // shape code 0, the only one the modules pass
  out.line(Line() << " mesh,WXY(1,1;1,2)=" << F(7, 0, wxy[0][0]) << F(7, 0, wxy[0][1]));
  out.line(Line() << " MESH KST=" << I(2, KST) << " NB=" << I(2, rectangles));

  const float width = wxy[0][0], height = wxy[0][1];
  const float x0 = xy0[0][0], y0 = xy0[0][1];
  section_b = width;
  section_h = height;
  out.line(Line() << " WDX=" << F(7, 2, width / DXY) << "; WDY=" << F(7, 2, height / DXY));
  // A cell size of nothing, or a count too large to hold, is a mesh past the limit.
  double cols = DXY > 0 ? std::trunc(double(width / DXY)) : 1e18;
  double rows = DXY > 0 ? std::trunc(double(height / DXY)) : 1e18;
  if (cols < 0) cols = 0;
  if (rows < 0) rows = 0;
  if (cols * rows > max_cells) {
    NE = cols * rows > 1e9 ? 1000000000 : int(cols * rows);
    NJ = int(std::min((cols + 1) * (rows + 1), 1e9));
    return 1;
  }
  nx = int(cols);
  ny = int(rows);
  NJ = (nx + 1) * (ny + 1);
  NE = nx * ny;

  node_x_.resize(NJ);
  node_y_.resize(NJ);
  for (int i = 1; i <= nx + 1; ++i) {
    for (int j = 1; j <= ny + 1; ++j) {
      int n = (i - 1) * (ny + 1) + j;
      node_x_[n - 1] = x0 + float(i - 1) * width / float(nx);
      node_y_[n - 1] = y0 + float(j - 1) * height / float(ny);
    }
  }
  x_extent = std::max(x_extent, x0 + width);
  y_extent = std::max(y_extent, y0 + height);

  cell_nodes_.resize(NE);
  for (int i = 1; i <= nx; ++i) {
    for (int j = 1; j <= ny; ++j) {
      auto node = [&](int a, int b) { return (a - 1) * (ny + 1) + b; };
      cell_nodes_[(i - 1) * ny + j - 1] = {node(i, j), node(i, j + 1), node(i + 1, j),
                                           node(i + 1, j + 1)};
    }
  }
  // Each cell carries its own area: the grid is stretched to fill the rectangle, so a
  // cell measures (B/nx) by (H/ny) and the cells together cover b·h.
  if (NE > 0) cell_area = (width / float(nx)) * (height / float(ny));
  LC0();
  return 0;
}

namespace {

// Fractions of the side-bar table that are not decimal constants.
constexpr float kHalf = -1, kThird = -2, kTwoThirds = -3;

struct SideBar {
  char face;  // L, R left and right (along h), D, T bottom and top (along b)
  float f;    // fraction of the corner-to-corner distance
};
struct BarRow {
  int nh, nv;
  std::vector<SideBar> bars;
};

// Side bars 5, 6, ... of each pair of bar counts, in their order.
const std::vector<BarRow>& bar_rows() {
  static const std::vector<BarRow> rows = {
    {2, 3, {{'L', kHalf}, {'R', kHalf}}},
    {2, 4, {{'L', 0.67f}, {'R', 0.67f}, {'L', 0.33f}, {'R', 0.33f}}},
    {2, 5, {{'L', 0.75f}, {'R', 0.75f}, {'L', 0.25f}, {'R', 0.25f}, {'L', kHalf}, {'R', kHalf}}},
    {2, 6, {{'L', 0.8f}, {'R', 0.8f}, {'L', 0.2f}, {'R', 0.2f}, {'L', 0.4f}, {'R', 0.4f}, {'L', 0.6f}, {'R', 0.6f}}},
    {3, 3, {{'L', kHalf}, {'D', kHalf}, {'T', kHalf}, {'R', kHalf}}},
    {3, 4, {{'L', 0.333f}, {'L', 0.667f}, {'D', kHalf}, {'T', kHalf}, {'R', 0.333f}, {'R', 0.667f}}},
    {3, 5, {{'L', 0.75f}, {'R', 0.75f}, {'L', 0.25f}, {'R', 0.25f}, {'L', kHalf}, {'R', kHalf}, {'T', kHalf}, {'D', kHalf}}},
    {3, 6, {{'L', 0.8f}, {'R', 0.8f}, {'L', 0.2f}, {'R', 0.2f}, {'L', 0.6f}, {'R', 0.6f}, {'L', 0.4f}, {'R', 0.4f}, {'T', kHalf}, {'D', kHalf}}},
    {3, 7, {{'L', 0.17f}, {'L', 0.33f}, {'L', kHalf}, {'L', 0.67f}, {'L', 0.83f}, {'D', kHalf}, {'T', kHalf}, {'R', 0.17f}, {'R', 0.33f}, {'R', kHalf}, {'R', 0.67f}, {'R', 0.83f}}},
    {3, 8, {{'L', 0.14f}, {'L', 0.29f}, {'L', 0.43f}, {'L', 0.57f}, {'L', 0.71f}, {'L', 0.86f}, {'D', kHalf}, {'T', kHalf}, {'R', 0.14f}, {'R', 0.29f}, {'R', 0.43f}, {'R', 0.57f}, {'R', 0.71f}, {'R', 0.86f}}},
    {4, 4, {{'L', kThird}, {'L', kTwoThirds}, {'D', kThird}, {'D', kTwoThirds}, {'T', kThird}, {'T', kTwoThirds}, {'R', kThird}, {'R', kTwoThirds}}},
    {4, 5, {{'L', 0.25f}, {'L', kHalf}, {'L', 0.75f}, {'D', kThird}, {'D', kTwoThirds}, {'T', kThird}, {'T', kTwoThirds}, {'R', 0.25f}, {'R', kHalf}, {'R', 0.75f}}},
    {4, 6, {{'L', 0.2f}, {'L', 0.4f}, {'L', 0.6f}, {'L', 0.8f}, {'D', 0.333f}, {'D', 0.667f}, {'T', 0.333f}, {'T', 0.667f}, {'R', 0.2f}, {'R', 0.4f}, {'R', 0.6f}, {'R', 0.8f}}},
    {4, 7, {{'L', 0.17f}, {'L', 0.33f}, {'L', kHalf}, {'L', 0.67f}, {'L', 0.83f}, {'D', 0.333f}, {'D', 0.667f}, {'T', 0.333f}, {'T', 0.667f}, {'R', 0.17f}, {'R', 0.33f}, {'R', kHalf}, {'R', 0.67f}, {'R', 0.83f}}},
    {4, 8, {{'L', 0.143f}, {'L', 0.286f}, {'L', 0.429f}, {'L', 0.571f}, {'L', 0.714f}, {'L', 0.857f}, {'D', 0.333f}, {'D', 0.667f}, {'T', 0.333f}, {'T', 0.667f}, {'R', 0.143f}, {'R', 0.286f}, {'R', 0.429f}, {'R', 0.571f}, {'R', 0.714f}, {'R', 0.857f}}},
    {4, 9, {{'L', 0.125f}, {'L', 0.25f}, {'L', 0.375f}, {'L', kHalf}, {'L', 0.625f}, {'L', 0.75f}, {'L', 0.875f}, {'D', 0.333f}, {'D', 0.667f}, {'T', 0.333f}, {'T', 0.667f}, {'R', 0.125f}, {'R', 0.25f}, {'R', 0.375f}, {'R', kHalf}, {'R', 0.625f}, {'R', 0.75f}, {'R', 0.875f}}},
    {5, 5, {{'L', 0.25f}, {'L', kHalf}, {'L', 0.75f}, {'D', 0.25f}, {'D', kHalf}, {'D', 0.75f}, {'T', 0.25f}, {'T', kHalf}, {'T', 0.75f}, {'R', 0.25f}, {'R', kHalf}, {'R', 0.75f}}},
    {5, 6, {{'L', 0.2f}, {'L', 0.4f}, {'L', 0.6f}, {'L', 0.8f}, {'D', 0.25f}, {'D', kHalf}, {'D', 0.75f}, {'T', 0.25f}, {'T', kHalf}, {'T', 0.75f}, {'R', 0.2f}, {'R', 0.4f}, {'R', 0.6f}, {'R', 0.8f}}},
    {5, 7, {{'L', 0.17f}, {'L', 0.33f}, {'L', kHalf}, {'L', 0.67f}, {'L', 0.83f}, {'D', 0.25f}, {'D', kHalf}, {'D', 0.75f}, {'T', 0.25f}, {'T', kHalf}, {'T', 0.75f}, {'R', 0.17f}, {'R', 0.33f}, {'R', kHalf}, {'R', 0.67f}, {'R', 0.83f}}},
    {5, 8, {{'L', 0.14f}, {'L', 0.29f}, {'L', 0.43f}, {'L', 0.57f}, {'L', 0.71f}, {'L', 0.86f}, {'D', 0.25f}, {'D', kHalf}, {'D', 0.75f}, {'T', 0.25f}, {'T', kHalf}, {'T', 0.75f}, {'R', 0.14f}, {'R', 0.29f}, {'R', 0.43f}, {'R', 0.57f}, {'R', 0.71f}, {'R', 0.86f}}},
    {5, 9, {{'L', 0.125f}, {'L', 0.25f}, {'L', 0.375f}, {'L', kHalf}, {'L', 0.625f}, {'L', 0.75f}, {'L', 0.875f}, {'D', 0.25f}, {'D', kHalf}, {'D', 0.75f}, {'T', 0.25f}, {'T', kHalf}, {'T', 0.75f}, {'R', 0.125f}, {'R', 0.25f}, {'R', 0.375f}, {'R', kHalf}, {'R', 0.625f}, {'R', 0.75f}, {'R', 0.875f}}},
    {6, 6, {{'L', 0.2f}, {'L', 0.4f}, {'L', 0.6f}, {'L', 0.8f}, {'D', 0.2f}, {'D', 0.4f}, {'D', 0.6f}, {'D', 0.8f}, {'T', 0.2f}, {'T', 0.4f}, {'T', 0.6f}, {'T', 0.8f}, {'R', 0.2f}, {'R', 0.4f}, {'R', 0.6f}, {'R', 0.8f}}},
    {6, 7, {{'L', 0.17f}, {'L', 0.33f}, {'L', kHalf}, {'L', 0.67f}, {'L', 0.83f}, {'D', 0.2f}, {'D', 0.4f}, {'D', 0.6f}, {'D', 0.8f}, {'T', 0.2f}, {'T', 0.4f}, {'T', 0.6f}, {'T', 0.8f}, {'R', 0.17f}, {'R', 0.33f}, {'R', kHalf}, {'R', 0.67f}, {'R', 0.83f}}},
    {6, 8, {{'L', 0.14f}, {'L', 0.29f}, {'L', 0.43f}, {'L', 0.57f}, {'L', 0.71f}, {'L', 0.86f}, {'D', 0.2f}, {'D', 0.4f}, {'D', 0.6f}, {'D', 0.8f}, {'T', 0.2f}, {'T', 0.4f}, {'T', 0.6f}, {'T', 0.8f}, {'R', 0.14f}, {'R', 0.29f}, {'R', 0.43f}, {'R', 0.57f}, {'R', 0.71f}, {'R', 0.86f}}},
    {6, 9, {{'L', 0.125f}, {'L', 0.25f}, {'L', 0.375f}, {'L', kHalf}, {'L', 0.625f}, {'L', 0.75f}, {'L', 0.875f}, {'D', 0.2f}, {'D', 0.4f}, {'D', 0.6f}, {'D', 0.8f}, {'T', 0.2f}, {'T', 0.4f}, {'T', 0.6f}, {'T', 0.8f}, {'R', 0.125f}, {'R', 0.25f}, {'R', 0.375f}, {'R', kHalf}, {'R', 0.625f}, {'R', 0.75f}, {'R', 0.875f}}},
    {7, 7, {{'L', 0.17f}, {'L', 0.33f}, {'L', kHalf}, {'L', 0.67f}, {'L', 0.83f}, {'D', 0.17f}, {'D', 0.33f}, {'D', kHalf}, {'D', 0.67f}, {'D', 0.83f}, {'T', 0.17f}, {'T', 0.33f}, {'T', kHalf}, {'T', 0.67f}, {'T', 0.83f}, {'R', 0.17f}, {'R', 0.33f}, {'R', kHalf}, {'R', 0.67f}, {'R', 0.83f}}},
    {7, 8, {{'L', 0.14f}, {'L', 0.29f}, {'L', 0.43f}, {'L', 0.57f}, {'L', 0.71f}, {'L', 0.86f}, {'D', 0.17f}, {'D', 0.33f}, {'D', kHalf}, {'D', 0.67f}, {'D', 0.83f}, {'T', 0.17f}, {'T', 0.33f}, {'T', kHalf}, {'T', 0.67f}, {'T', 0.83f}, {'R', 0.14f}, {'R', 0.29f}, {'R', 0.43f}, {'R', 0.57f}, {'R', 0.71f}, {'R', 0.86f}}},
    {8, 8, {{'L', 0.14f}, {'L', 0.29f}, {'L', 0.43f}, {'L', 0.57f}, {'L', 0.71f}, {'L', 0.86f}, {'D', 0.14f}, {'D', 0.29f}, {'D', 0.43f}, {'D', 0.57f}, {'D', 0.71f}, {'D', 0.86f}, {'T', 0.14f}, {'T', 0.29f}, {'T', 0.43f}, {'T', 0.57f}, {'T', 0.71f}, {'T', 0.86f}, {'R', 0.14f}, {'R', 0.29f}, {'R', 0.43f}, {'R', 0.57f}, {'R', 0.71f}, {'R', 0.86f}}},
    {9, 9, {{'L', 0.125f}, {'L', 0.25f}, {'L', 0.375f}, {'L', kHalf}, {'L', 0.625f}, {'L', 0.75f}, {'L', 0.875f}, {'D', 0.125f}, {'D', 0.25f}, {'D', 0.375f}, {'D', kHalf}, {'D', 0.625f}, {'D', 0.75f}, {'D', 0.875f}, {'T', 0.125f}, {'T', 0.25f}, {'T', 0.375f}, {'T', kHalf}, {'T', 0.625f}, {'T', 0.75f}, {'T', 0.875f}, {'R', 0.125f}, {'R', 0.25f}, {'R', 0.375f}, {'R', kHalf}, {'R', 0.625f}, {'R', 0.75f}, {'R', 0.875f}}},
  };
  return rows;
}

// The pairs the dialog admits without a row of the table (3×9, 7×9, 8×9): the side bars
// of each face evenly between its corner bars, j/(n − 1), faces in the order L, D, T, R.
std::vector<SideBar> even_row(int nh, int nv) {
  std::vector<SideBar> bars;
  auto face = [&](char f, int n) {
    for (int j = 1; j <= n - 2; ++j) bars.push_back({f, 2 * j == n - 1 ? kHalf : float(j) / float(n - 1)});
  };
  face('L', nv);
  face('D', nh);
  face('T', nh);
  face('R', nv);
  return bars;
}

}  // namespace

void FiberSection::STEELR(int KAN, int NH, int NV, float d1, float d2) {
  NBAR = 2 * (NH + NV) - 4;
  if (NBAR < 4) NBAR = 4;
  if (NBAR > kMaxBars) NBAR = kMaxBars;
  bar_x_.fill(0);
  bar_y_.fill(0);
  // Rectangle 1 with its corner at the origin.
  const float B = section_b, H = section_h;
  const float c1 = float(KAN) + d1 / 2;  // centre of a corner bar from both faces
  const float c2 = float(KAN) + d2 / 2;  // centre of a side bar from its face
  const float b1 = B - 2 * c1, h1 = H - 2 * c1;
  const float cx[4] = {c1, c1, B - c1, B - c1}, cy[4] = {c1, H - c1, c1, H - c1};
  for (int j = 0; j < 4; ++j) {
    bar_x_[j] = cx[j];
    bar_y_[j] = cy[j];
  }
  if (NH <= 2 && NV <= 2) return;

  std::vector<SideBar> bars;
  for (const BarRow& r : bar_rows()) {
    if (r.nh == NH && r.nv == NV) bars = r.bars;
  }
  if (bars.empty()) bars = even_row(NH, NV);

  // Position along a face, measured from the corner bar centre line.
  auto along = [](float c, float length, float whole, float f) {
    if (f == kHalf) return whole / 2;
    if (f == kThird) return c + length / 3;
    if (f == kTwoThirds) return c + 2 * length / 3;
    return c + f * length;
  };
  int j = 4;
  for (const SideBar& s : bars) {
    if (j >= NBAR) break;
    switch (s.face) {
      case 'L': bar_x_[j] = c2; bar_y_[j] = along(c1, h1, H, s.f); break;
      case 'R': bar_x_[j] = B - c2; bar_y_[j] = along(c1, h1, H, s.f); break;
      case 'D': bar_x_[j] = along(c1, b1, B, s.f); bar_y_[j] = c2; break;
      default: bar_x_[j] = along(c1, b1, B, s.f); bar_y_[j] = H - c2; break;
    }
    ++j;
  }
}

void FiberSection::set_bar_areas(float corner, float side) {
  corner_bar_area = corner;
  side_bar_area = side;
}

void FiberSection::LC0() {
  // After a refused mesh no cell is laid out.
  const int cells = int(cell_nodes_.size());
  cx_.resize(cells);
  cy_.resize(cells);
  for (int i = 0; i < cells; ++i) {
    const auto& n = cell_nodes_[i];
    cx_[i] = (node_x_[n[0] - 1] + node_x_[n[1] - 1] + node_x_[n[2] - 1] + node_x_[n[3] - 1]) * 0.25f;
    cy_[i] = (node_y_[n[0] - 1] + node_y_[n[1] - 1] + node_y_[n[2] - 1] + node_y_[n[3] - 1]) * 0.25f;
  }
}

void FiberSection::LC2(int n, float& mean1, float& mean2, const float* list1, const float* list2) {
  float s1 = 0, s2 = 0;
  for (int i = 0; i < n; ++i) {
    s1 += list1[i];
    s2 += list2[i];
  }
  // A section without cells has no centroid; its resultants are those of the bars.
  mean1 = n > 0 ? s1 / float(n) : 0;
  mean2 = n > 0 ? s2 / float(n) : 0;
}

void FiberSection::ZHAOXY() {
  const float W = x_extent;
  for (int n = 0; n < NJ && n < int(node_x_.size()); ++n) {
    float x = node_x_[n];
    node_x_[n] = node_y_[n];
    node_y_[n] = W - x;
  }
  for (int j = 0; j < NBAR; ++j) {
    float x = bar_x_[j];
    bar_x_[j] = bar_y_[j];
    bar_y_[j] = W - x;
  }
  std::swap(x_extent, y_extent);
  invalidate();
}

void FiberSection::reference_point(float& xr, float& yr) {
  if (!grid_ok_) build_grid();
  xr = xr_;
  yr = yr_;
}

void FiberSection::wrap_forward(float& alpha_deg) {
  alpha_deg = alpha_deg - 90;
  ZHAOXY();
  L1 = L1 + 1;
  if (L1 > 4) L1 = 1;
}

void FiberSection::wrap_back(float& alpha_deg) {
  alpha_deg = alpha_deg + 90;
  L1 = L1 - 1;
  if (L1 < 1) L1 = 4;
  for (int t = 0; t < 3; ++t) ZHAOXY();
}

}  // namespace zoq
