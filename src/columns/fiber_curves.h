#pragma once
// The two curves built on the fiber section: the points of the M-N curve at a load angle
// (module 225) and the depth search of one neutral-axis direction of the Mx-My curve at an
// axial ratio (module 226). The modules write their own heads and files around them.
#include "columns/fiber_section.h"

namespace zoq {

// Most computed points of one M-N curve (the lists hold one more: the squash load).
inline constexpr int kMnPoints = 200;

// The force loop of the M-N curve on a section whose mesh, bars and bar areas are set and
// whose L1 is the quadrant of theta (degrees): turns the section so that the corner in the
// load direction lies at the origin, then finds point k = 1, 2, ... at the forces
// 10 + (k − 1)·N0/20 N up to 0.9·N0 (MQ: one report row per point). The lists (at least
// kMnPoints entries) get N in kN and M in kN·m. Returns the number of points computed.
int mn_curve_points(FiberSection& s, float theta, float fc, float fy, float N0, float* M_list,
                    float* N_list, const FiberOutput& out);

// The plane of one direction of the Mx-My curve: neutral-axis normal at theta degrees, axial
// force Nt (N) to within 1 N, by rising steps of (diagonal + 100)/20 from 0.0001 mm when
// n >= 0.05, else by falling steps of diagonal/50 from the diagonal, then up to 100
// halvings. Writes the direction line, and for the rising search its step lines.
struct MxMyDepth {
  float MXp = 0;  // Σ F·(y − yr), N·mm, about the centroid of the cells
  float MYp = 0;  // Σ F·(x − xr), N·mm
  float N = 0;    // axial force of the plane, N
  float X = 0;    // depth of the neutral axis, mm
  bool converged = false;  // false: the search ran out of steps and keeps its last plane
};
MxMyDepth mxmy_depth_search(FiberSection& s, float theta, float n, float Nt, float fc, float fy,
                            const FiberOutput& out);

}  // namespace zoq
