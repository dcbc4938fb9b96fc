#pragma once
// The fiber section of modules 225 and 226: a rectangular column section cut into small
// concrete cells plus its longitudinal bars, turned by quarter turns so that the compressed
// corner lies at the origin; its response to a strain plane (compression positive, mm, N,
// N·mm) and the searches for the plane of a given axial force and load direction.
//
// One object is one model: no storage is shared between objects, so several sections can
// be worked on at once (the biaxial-data generator runs one per thread). The tables are
// sized per mesh. Texts go to the two callbacks of FiberOutput, never to a file or window.
//
//   FiberSection s;
//   if (s.MESH(0, 25, wxy, xy0, out) != 0) ...     // more than 4500 cells
//   s.STEELR(30, 2, 2, 25, 25);
//   s.set_bar_areas(490.87f, 490.87f);
//   PlaneForces f = s.evaluate(x, alpha, fc, fy);  // LC1, LC3, LC4, LM5, LM6
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "kernel/materials.h"

namespace zoq {

class PowerSums;

// Where the engine's texts go: report gets whole lines of the brief report; progress
// gets pieces of the progress text ("\r\n" where a line ends). Either may be left empty.
struct FiberOutput {
  std::function<void(std::string_view)> report;
  std::function<void(std::string_view)> progress;

  void line(std::string_view s) const {
    if (report) report(s);
  }
  void text(std::string_view s) const {
    if (progress) progress(s);
  }
  // Whether report lines go anywhere (a line need not be made where they do not).
  bool reports() const { return bool(report); }
  bool shows_progress() const { return bool(progress); }
};

// Axial force and the two moments of one strain plane.
struct PlaneForces {
  float N = 0;   // N, compression positive
  float Mx = 0;  // N·mm, Σ F·(y − yr)
  float My = 0;  // N·mm, Σ F·(x − xr)
};

class FiberSection {
 public:
  static constexpr int kMaxCells = 4500;
  static constexpr int kMaxBars = 40;

  // The cell limit of MESH: the modules' 4500; the generator of the biaxial database,
  // which needs cells of 10 mm on sections up to 1600 × 1600, raises it.
  int max_cells = kMaxCells;

  // Where εcu lies: at the compressed face (GB 50010 6.2.1), or, for the generator of the
  // biaxial tables, which the program ships as they were generated, at the centre of the
  // most compressed cell.
  bool strain_at_cell_centroid = false;

  // The stress-strain curve of the concrete (GB 50010 6.2.1): n, ε0 and εcu of its grade;
  // that of C50 and below unless set.
  ConcreteLaw law;

  // ---------------------------------------------------------------- the model

  // MESH: the cells and nodes of the rectangles (shape code 0: one rectangle, row 1 of
  // wxy and xy0); writes its three report lines. Returns the error flag: 0, or 1 when
  // the mesh would pass 4500 cells (no cell is then laid out).
  int MESH(int KST, float DXY, const float wxy[4][2], const float xy0[4][2],
           const FiberOutput& out);
  // STEELR: the bars of rectangle 1, corner bars 1-4 then the side bars face by face.
  void STEELR(int KAN, int NH, int NV, float d1, float d2);
  // The area of one corner bar (bars 1-4) and of one side bar, mm².
  void set_bar_areas(float corner, float side);
  // LC0: the cell centroids from the nodes (mean of the four).
  void LC0();
  // LC2: the means of two lists of n reals.
  static void LC2(int n, float& mean1, float& mean2, const float* list1, const float* list2);
  // ZHAOXY: one quarter turn, (x, y) -> (y, W − x) for nodes and bars; the extents swap.
  void ZHAOXY();

  int NE = 0;     // cells
  int NJ = 0;     // nodes
  int NBAR = 0;   // bars
  int nx = 0;     // grid columns of the unturned section (x direction)
  int ny = 0;     // grid rows
  int L1 = 1;     // quadrant number: L1 + 1 quarter turns since the mesh was built
  float section_b = 0, section_h = 0;  // width and height of rectangle 1, mm
  float x_extent = 0, y_extent = 0;  // size of the section in its current orientation
  float cell_area = 0;               // area of one (stretched) cell, mm²
  float corner_bar_area = 0, side_bar_area = 0;

  // Node coordinates (index 0 is node 1) and the four nodes of each cell (node numbers
  // from 1, in the order (i, j), (i, j+1), (i+1, j), (i+1, j+1) of the grid).
  const std::vector<float>& node_x() const { return node_x_; }
  const std::vector<float>& node_y() const { return node_y_; }
  const std::vector<std::array<int, 4>>& cell_nodes() const { return cell_nodes_; }
  // Cell centroids as LC0 last computed them.
  const std::vector<float>& centroid_x() const { return cx_; }
  const std::vector<float>& centroid_y() const { return cy_; }
  const std::array<float, kMaxBars>& bar_x() const { return bar_x_; }
  const std::array<float, kMaxBars>& bar_y() const { return bar_y_; }
  float bar_area(int j) const { return j < 4 ? corner_bar_area : side_bar_area; }

  // The reference point of the resultants: the mean of the cell centroids in the current
  // orientation (LC0 and LC2, recomputed after a turn).
  void reference_point(float& xr, float& yr);

  // ---------------------------------------------------------------- the response

  // The strain plane: X the depth of the neutral axis (mm) and alpha the angle of its
  // normal (radians), both in the current orientation.
  struct Plane {
    float X = 0, alpha = 0;
    float c = 0, s = 0;   // cos alpha, sin alpha
    float Dmax = 0;       // largest compressed depth of a cell centroid
    float Dface = 0;      // depth of the compressed face (its extreme corner), where εcu lies
    float Dt = 0;         // distance of the most stretched bar, when one passed −0.01
    float kappa = 0;      // plane factor: strain = kappa·s/X
  };

  // LC1: the plane factor from the compressed face (εcu) or the most stretched bar
  // (−0.01), and the bar strains.
  Plane LC1(float X, float alpha);
  // LC4: the bar stresses (elastic-plastic, compressed bars less the concrete stress).
  void LC4(float fc, float fy);
  // LM5 with the stress law of LC3: the concrete resultant about (xr, yr).
  PlaneForces LM5(const Plane& p, float fc, float xr, float yr) const;
  // LM6: adds the bars to the resultant.
  void LM6(float xr, float yr, PlaneForces& f) const;
  // The turn back of LC5: the moments into the orientation of the unturned section.
  void turn_back(PlaneForces& f) const;

  // LC1, LC4, LM5, LM6 at (X, alpha) about the reference point: the resultant in the
  // current orientation. LC5 is this followed by turn_back().
  PlaneForces evaluate(float X, float alpha, float fc, float fy);
  PlaneForces LC5(float X, float alpha, float fc, float fy) {
    PlaneForces f = evaluate(X, alpha, fc, fy);
    turn_back(f);
    return f;
  }

  // The concrete resultant summed cell by cell, each step in single precision as the
  // formulas stand (the reference the fast sum is checked and timed against).
  PlaneForces LM5_cells(const Plane& p, float fc, float xr, float yr) const;
  // Makes evaluate() sum the concrete cell by cell.
  void use_cell_sum(bool on) { cell_sum_ = on; }

  // Bar lists of the last LC1/LC4: signed distance, strain, stress.
  const std::array<float, kMaxBars>& bar_distance() const { return bar_s_; }
  const std::array<float, kMaxBars>& bar_strain() const { return bar_eps_; }
  const std::array<float, kMaxBars>& bar_stress() const { return bar_sig_; }

  // Planes evaluated since the mesh was built (each evaluate() counts one).
  long long evaluations = 0;

  // ---------------------------------------------------------------- the searches

  float PN = 0;                          // target axial force, N
  float force_tolerance = 0.0001f;       // relative
  float angle_tolerance = 0.0052359877f; // rad (0.3°)
  float X = 0;                           // depth of the last plane, mm
  float alpha = 0;                       // axis angle of the last plane, rad
  float Dmax = 0;                        // its largest compressed depth: 0, no cell compressed
  int crossing = 0;                      // flags of MQ, clear outside its halving
  int forward = 0;
  bool stopped_at_cap = false;           // the last SDJ or MQ ran out of trials

  // SDJ: the depth of the plane of force PN at axis angle alpha (degrees); N, Mx, My
  // of the last plane tried (unturned orientation).
  void SDJ(float alpha_deg, float fc, float fy, float depth_step, float& N, float& Mx,
           float& My);
  // BTA: the direction of the moment vector (My, Mx), brought next to the target
  // quadrant. My below 0.001 in size becomes 0.001.
  static void BTA(int L1, int L0, float& beta, float Mx, float& My);
  // TN: the turn operations of the search (mode 1 back if turned forward, 2 back,
  // 3 forward).
  void TN(int mode);
  // What MQ is asked: point k (from 1) of the M-N curve at the load angle theta
  // (degrees), the step of the axis angle in the scans (degrees), the orientation L0 of
  // the load direction, the strengths (N/mm²) and the depth step of SDJ (mm).
  struct MqRequest {
    int k = 1;
    float theta = 0;
    float angle_step = 10;
    int L0 = 1;
    float fc = 0;
    float fy = 0;
    float depth_step = 50;
  };
  // MQ: the point of the request at the force PN; alpha (degrees) is the starting axis
  // angle and comes back as the last one; Mx, My (kN·m) of the plane found. Stores N
  // (kN) and M (kN·m) at index k − 1 of the lists, writes the report row, and a line
  // when the search stopped at its cap.
  void MQ(const MqRequest& q, float& alpha_deg, float& Mx, float& My, float* M_list, float* N_list,
          const FiberOutput& out);

  // Quarter turns forward and back, keeping L1 with the orientation.
  void wrap_forward(float& alpha_deg);
  void wrap_back(float& alpha_deg);

 private:
  void invalidate() { grid_ok_ = false; }
  void build_grid();
  void bar_strains(Plane& p);

  std::vector<float> node_x_, node_y_;
  std::vector<std::array<int, 4>> cell_nodes_;
  std::vector<float> cx_, cy_;
  std::array<float, kMaxBars> bar_x_{}, bar_y_{};
  std::array<float, kMaxBars> bar_s_{}, bar_eps_{}, bar_sig_{};
  bool cell_sum_ = false;

  // The cell grid of the current orientation: the centroids lie on lines of equal x
  // (columns) and equal y (rows); their coordinates about the reference point, sorted,
  // with running sums of their powers for the closed-form sums along a line.
  struct Axis {
    std::vector<double> t;          // sorted coordinates about the reference point
    std::vector<double> p1, p2, p3; // running sums of t, t², t³ (size n + 1)
    double t0 = 0, inv_step = 0;    // first value and 1 / mean spacing
    int count_below(double v) const;  // how many t < v
    int count_upto(double v) const;   // how many t <= v
  };
  bool grid_ok_ = false;
  bool tensor_ = false;  // the centroids lie on such a grid (always, for one rectangle)
  float xr_ = 0, yr_ = 0;
  float x_lo_ = 0, x_hi_ = 0, y_lo_ = 0, y_hi_ = 0;  // extreme centroid coordinates
  float node_x_lo_ = 0, node_x_hi_ = 0, node_y_lo_ = 0, node_y_hi_ = 0;  // extreme nodes
  Axis ax_, ay_;
  // The sums of the concrete curve of a grade above C50 (n below 2), made for its n.
  std::shared_ptr<const PowerSums> powers_;
};

}  // namespace zoq
