#pragma once
// The capacity of a rectangular column section with given bars under an axial
// compression and moments about both axes, by the approximate formula of GB 50010 6.2.21:
//
//   1/Nu = 1/Nux + 1/Nuy − 1/Nu0,
//
// Nux and Nuy the capacities under the eccentric force alone about each axis, at
// e_i = e0 + ea of that direction (6.2.5; Nu0 about an axis without a moment), with
// every bar of the section ("按全部纵向普通钢筋计算"): plane sections (6.2.1), the rectangular stress block (6.2.6) and each bar at
// its stress by 6.2.8-1 within ±fy; Nu0 the axial capacity of 6.2.15 as an equality
// without φ and without the factor 0.9 (A − A's where the bars pass 3 % of A).
//
// And the walk over the arrangements of a section, the lightest first: the biaxial
// designs (modules 212, 213 and 220) check the bars they give by 6.2.21 and walk up
// while these fall short, or walk from their lightest arrangement where their own
// method gives none.
#include <span>
#include <string>

#include "columns/axial_member.h"

namespace zoq {

// The section and its strengths.
struct RectangleSection {
  int b = 0, h = 0;     // mm; x bends across h, y across b
  int a = 0;            // the bars' centres from the near faces, mm
  float alpha1 = 1.0f;  // of the stress block (6.2.6)
  float beta1 = 0.8f;
  float fc = 0.0f;      // N/mm²
  float fy = 0.0f;      // N/mm², f'y alike
  float es = 2.0e5f;    // N/mm²
  float ecu = 0.0033f;  // the ultimate strain of the concrete (6.2.1-5)
};

// The section of a concrete grade (α1, β1, fc, εcu) and a steel grade (Es) with the
// design's own fy.
RectangleSection rectangle_section(int b, int h, int a, int grade, int steel, float fy);

// The bars of an arrangement: nh on each face of width b and nv on each face of height
// h, corners included, evenly spaced between the corner bars; the four corner bars of
// dc (0: of d) and the others of d (mm).
struct RectangleBars {
  int nh = 0, nv = 0;
  int dc = 0, d = 0;
  bool operator==(const RectangleBars&) const = default;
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

// How many bars the section holds, 2 (nh + nv) − 4.
int bar_count(const RectangleBars& s);

// The bars of a design of b × h (mm) as placed, their centres a from the faces: the one
// placement that the check by 6.2.21, the one-side ratio, the spacing, the preview and the
// book's picture share.
struct PlacedBars {
  RectangleBars bars;
  int b = 0, h = 0, a = 0;
};

// The clear spacing of one face as placed (GB 50010 9.3.1-1, 50 mm at least): the face of
// width b (nh bars) or of height h (nv bars), corners included and the others evenly
// between them; between a corner bar of dc and its neighbour of d the half of each.
struct FaceSpacing {
  int side = 0;        // the face's length, mm
  int n = 0;           // its bars, corners included
  float pitch = 0.0f;  // centre to centre, mm
  float clear = 0.0f;  // the least clear spacing, mm
  // Whether the face keeps 50 mm in the clear, decided in whole millimetres so that a
  // spacing of exactly 50 mm holds.
  bool holds = true;
};
FaceSpacing face_spacing(const PlacedBars& p, bool width_face);
// The face of the two whose clear spacing is the less.
FaceSpacing closest_face(const PlacedBars& p);

// Whether the bars as placed keep 50 mm in the clear on every face (GB 50010 9.3.1-1), and
// on the faces of width b (width_face) or of height h alone.
bool spacing_holds(const PlacedBars& p);
bool face_keeps_spacing(const PlacedBars& p, bool width_face);

// Bars that keep less than 50 mm in the clear: a line in both files naming the face, the
// spacing and the clause, and the words of a result line ("钢筋净距48.3mm<50mm,不满足
// 9.3.1条"); nothing written and "" where every face keeps it.
std::string spacing_not_met(const PlacedBars& p);

// The line of a design whose bars (as the capacity tables lay them) keep less than 50 mm in
// the clear, before it takes an arrangement that keeps it instead.
void spaced_bars_line(const PlacedBars& p);

// The line of a design that found no bars keeping 50 mm in the clear (of at most
// `largest` mm, the largest that fit; none written where none fit) to carry the load and
// takes bars closer than that, which the line of spacing_not_met then names.
void closer_bars_line(int largest);

// The capacity N (N) of the section with its bars under a force at the eccentricity ei
// (mm) from the centre, bending across h (`across_h`, Nux) or across b (Nuy): the depth
// of the neutral axis at which the moment of the resultant about the centre is ei times
// the resultant, each bar at its strain.
float uniaxial_capacity(const RectangleSection& s, const RectangleBars& bars, bool across_h, float ei);

// What the section gives with its bars (N).
struct RectangleCapacity {
  float nux = 0.0f, nuy = 0.0f;  // not above nu0
  float nu0 = 0.0f;              // 6.2.15
  float nu = 0.0f;               // 6.2.21
};
RectangleCapacity rectangle_capacity(const RectangleSection& s, const RectangleBars& bars, float eix, float eiy);

// The flexural capacity (N·mm) of the section with every bar, without an axial force,
// in the plane of the moments mx (bending across h) and my (across b): the plane of the
// force of GB 50010 6.2.25 ("按通过轴向拉力作用点的弯矩平面计算的正截面受弯承载力"). The neutral
// axis turns until the moment of the section lies in that plane; the concrete by the
// stress block α1 fc over β1 xn from the compressed corner (6.2.6), each bar at the
// strain of the plane through εcu at that corner (6.2.1) within ±fy (6.2.8-1).
float bending_capacity(const RectangleSection& s, const RectangleBars& bars, float mx, float my);

// The load: γRE N of a seismic design, and the design moments about x and y after the
// second-order step, without N ea (the walk adds ea about each axis); and the column as an
// axial member of 6.2.15, which the bars carry N as too (φ 0: not asked).
struct RectangleDemand {
  float nn = 0.0f;  // N
  float mx = 0.0f;  // N·mm
  float my = 0.0f;  // N·mm
  AxialCheck axial;
};

// The arrangements of a design, the lightest first, and where the walk begins.
struct RectangleLadder {
  std::span<const RectangleBars> bars;
  std::size_t start = 0;
  // true: the design's own bars are checked (they stand at `start`); false: the design
  // gave none, and the walk begins at its lightest arrangement.
  bool given = false;
  // What the walk says when nothing within the ladder and 5 % carries N, before the clauses
  // that the last arrangement tried does not meet ("…仍不满足" and "GB50010-2010第6.2.21条").
  const char* exhausted = "";
  // The least steel of an arrangement that the walk takes (mm²; the least ratio of all the
  // bars over b h): those below it are passed over.
  float least_area = 0.0f;
};

// The walk: from `start` up, each arrangement that is not the one before it, within 5 %
// of b h (GB 50010 9.3.1) and not below `least_area` (those beyond are passed over), the first whose Nu reaches N is
// taken, where the demand asks it, the first that carries N as an axial member too
// (6.2.15, with the heading of that check where the concrete alone falls short of N, and its
// line beside each arrangement written). Writes its lines into
// both files: e_ix and e_iy, the arrangement it begins with, and the ones on either side
// of where it stops (or the last one tried and the line `exhausted`). The index taken,
// or −1 when none carries N.
int walk_rectangle_bars(const RectangleSection& s, const RectangleDemand& m, const RectangleLadder& ladder);

// The clauses by which the walk takes its bars, as a design names them: "第6.2.21条", and
// "第6.2.21条和第6.2.15条" where it checks them as an axial member's too (the concrete alone
// short of N).
std::string walk_clauses(const RectangleSection& s, const RectangleDemand& m);

}  // namespace zoq
