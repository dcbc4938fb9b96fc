#pragma once
// The capacity of a rectangular column section with given bars under an axial
// compression and moments about both axes, by the approximate formula of GB 50010 6.2.21:
//
//   1/Nu = 1/Nux + 1/Nuy − 1/Nu0,
//
// Nux and Nuy the capacities of 6.2.17 (equalities, f'y = fy) with the bars of the two
// faces across each bending, at e_i = e0 + ea of that direction (6.2.5); Nu0 the axial
// capacity of 6.2.15 as an equality without φ and without the factor 0.9 (A − A's where
// the bars pass 3 % of A). The bars along the faces parallel to the bending are left out
// of Nux and Nuy, on the safe side.
//
// And the walk over the arrangements of a section from the lightest up, for the design
// of module 213 where its simplified method gives no bars.
#include <span>
#include <string>

namespace zoq {

// The section and its strengths as 6.2.17 takes them.
struct RectangleSection {
  int b = 0, h = 0;     // mm; x bends across h, y across b
  int a = 0;            // a = a', mm
  float alpha1 = 1.0f;  // of the stress block (6.2.6)
  float beta1 = 0.8f;
  float fc = 0.0f;      // N/mm²
  float fy = 0.0f;      // N/mm², f'y alike
  float xib = 0.0f;     // ξb (6.2.7)
};

// The bars of an arrangement: nh on each face of width b and nv on each face of height
// h, corners included; the four corner bars of dc and the others of d (mm).
struct RectangleBars {
  int nh = 0, nv = 0;
  int dc = 0, d = 0;
};

// One bar of d mm (0.7853981 d², as the designs count their areas).
float bar_area(int d);

// The bars of one face of width b (x) or of height h (y), and of the section.
float face_area_x(const RectangleBars& s);
float face_area_y(const RectangleBars& s);
float total_area(const RectangleBars& s);
// The bars of the face that holds fewer of them (the one-side ratio of the designs).
float fewer_face_area(const RectangleBars& s);

// The bars as the result lines name them: "12根28mm", "4根20+ 8根25mm".
std::string bars_name(const RectangleBars& s);

// The capacity of 6.2.17 of a section `width` wide and `depth` deep in the bending, with
// as_face (mm²) on each of its two faces, at the eccentricity ei (mm): N (N), by the range
// of the compression depth x (large eccentricity; x < 2a', 6.2.14; σs of 6.2.8-3; σs =
// −f'y; x = h).
float uniaxial_capacity(const RectangleSection& s, int width, int depth, float as_face, float ei);

// What the section gives with its bars (N).
struct RectangleCapacity {
  float nux = 0.0f, nuy = 0.0f;  // 6.2.17, not above nu0
  float nu0 = 0.0f;              // 6.2.15
  float nu = 0.0f;               // 6.2.21
};
RectangleCapacity rectangle_capacity(const RectangleSection& s, const RectangleBars& bars, float eix, float eiy);

// The load: N and the moments about x and y after the second-order step.
struct RectangleDemand {
  float nn = 0.0f;  // N
  float mx = 0.0f;  // N·mm
  float my = 0.0f;  // N·mm
};

// The walk: the middle bars (all bars when bars.dc is 0) of the listed diameters, the
// lightest first, from the first arrangement that reaches the minimum ratios (rho_min of
// the whole section, per cent, and 0.2 % of b h on the face with fewer bars) while the
// bars stay within 5 % (GB 50010 9.3.1); the first whose Nu reaches N is taken. Writes
// its lines into both files (the arrangement taken, or the last one tried). False, with
// its line, when none within 5 % carries N; bars.d is then that of the last one tried.
bool check_rectangle_bars(const RectangleSection& s, const RectangleDemand& m, float rho_min,
                          std::span<const int> diameters, RectangleBars& bars);

}  // namespace zoq
