#include "book/figsection.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "book/figframe.h"
#include "kit/kit.h"

namespace zoq {
namespace {

// A row of the bar layout: the further bars, besides the four corner bars, of a bar
// count on sections with lo < B <= hi (mm).
struct LayoutRow {
  int count;
  int lo, hi;
  Stance stance;
  BarSpots side;    // y positions, on the left and on the right face alike
  BarSpots across;  // x positions, on the bottom and on the top face alike
};

constexpr int kNoMost = INT_MAX;
constexpr int kNoLeast = INT_MIN;

using spot::edge;
using spot::inner;
using spot::mid;

const std::vector<LayoutRow>& layout_rows() {
  static const std::vector<LayoutRow> rows = {
      {4, kNoLeast, kNoMost, Stance::Any, {}, {}},
      {6, kNoLeast, kNoMost, Stance::Upright, {mid}, {}},
      {6, kNoLeast, kNoMost, Stance::Flat, {}, {mid}},
      {8, kNoLeast, 250, Stance::Upright, {edge(0.33f), edge(0.67f)}, {}},
      {8, kNoLeast, 250, Stance::Flat, {}, {edge(0.33f), edge(0.67f)}},
      {8, 250, kNoMost, Stance::Any, {mid}, {mid}},
      {10, kNoLeast, 250, Stance::Upright, {edge(0.25f), mid, edge(0.75f)}, {}},
      {10, kNoLeast, 250, Stance::Flat, {}, {edge(0.25f), mid, edge(0.75f)}},
      {10, 250, kNoMost, Stance::Upright, {inner(0.33f), inner(0.67f)}, {mid}},
      {10, 250, kNoMost, Stance::Flat, {mid}, {inner(0.33f), inner(0.67f)}},
      {12, kNoLeast, 250, Stance::Upright, {edge(0.2f), edge(0.4f), edge(0.6f), edge(0.8f)}, {}},
      {12, kNoLeast, 250, Stance::Flat, {}, {edge(0.2f), edge(0.4f), edge(0.6f), edge(0.8f)}},
      {12, 250, 400, Stance::Any, {edge(0.25f), mid, edge(0.75f)}, {mid}},
      {12, 400, kNoMost, Stance::Any, {inner(0.33f), inner(0.67f)}, {inner(0.33f), inner(0.67f)}},
      {14, 250, 400, Stance::Any, {edge(0.2f), edge(0.4f), edge(0.6f), edge(0.8f)}, {mid}},
      {14, 400, kNoMost, Stance::Any, {edge(0.25f), mid, edge(0.75f)}, {inner(0.33f), inner(0.67f)}},
      {16, 250, 400, Stance::Any, {edge(0.17f), edge(0.33f), mid, edge(0.67f), edge(0.83f)}, {mid}},
      {16, 400, 620, Stance::Any, {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)},
       {inner(0.33f), inner(0.67f)}},
      {16, 620, kNoMost, Stance::Any, {edge(0.25f), mid, edge(0.75f)}, {inner(0.25f), mid, inner(0.75f)}},
      {18, 250, 400, Stance::Any,
       {edge(0.14f), edge(0.29f), edge(0.43f), edge(0.57f), edge(0.71f), edge(0.86f)}, {mid}},
      {18, 400, 620, Stance::Any, {inner(0.17f), inner(0.33f), mid, inner(0.67f), inner(0.83f)},
       {inner(0.33f), inner(0.67f)}},
      {18, 620, kNoMost, Stance::Any, {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)},
       {inner(0.25f), mid, inner(0.75f)}},
      {20, 400, 600, Stance::Any,
       {edge(0.14f), edge(0.29f), edge(0.43f), edge(0.57f), edge(0.71f), edge(0.86f)},
       {edge(0.33f), edge(0.67f)}},
      {20, 620, 800, Stance::Any, {inner(0.17f), inner(0.33f), mid, inner(0.67f), inner(0.83f)},
       {inner(0.25f), mid, inner(0.75f)}},
      {20, 800, kNoMost, Stance::Any, {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)},
       {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)}},
      {22, 620, 800, Stance::Any,
       {inner(0.14f), inner(0.29f), inner(0.43f), inner(0.57f), inner(0.71f), inner(0.86f)},
       {inner(0.25f), mid, inner(0.75f)}},
      {22, 800, kNoMost, Stance::Any, {inner(0.17f), inner(0.33f), mid, inner(0.67f), inner(0.83f)},
       {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)}},
      {24, 800, 1000, Stance::Any,
       {inner(0.14f), inner(0.29f), inner(0.43f), inner(0.57f), inner(0.71f), inner(0.86f)},
       {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)}},
      {24, 1000, kNoMost, Stance::Any, {inner(0.17f), inner(0.33f), mid, inner(0.67f), inner(0.83f)},
       {inner(0.17f), inner(0.33f), mid, inner(0.67f), inner(0.83f)}},
      {26, 800, 1000, Stance::Any,
       {inner(0.125f), inner(0.25f), inner(0.375f), mid, inner(0.625f), inner(0.75f), inner(0.875f)},
       {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)}},
      {26, 1000, kNoMost, Stance::Any,
       {inner(0.14f), inner(0.29f), inner(0.43f), inner(0.57f), inner(0.71f), inner(0.86f)},
       {inner(0.17f), inner(0.33f), mid, inner(0.67f), inner(0.83f)}},
      {28, kNoLeast, kNoMost, Stance::Any,
       {inner(0.14f), inner(0.29f), inner(0.43f), inner(0.57f), inner(0.71f), inner(0.86f)},
       {inner(0.14f), inner(0.29f), inner(0.43f), inner(0.57f), inner(0.71f), inner(0.86f)}},
      {32, kNoLeast, kNoMost, Stance::Any,
       {inner(0.125f), inner(0.25f), inner(0.375f), mid, inner(0.625f), inner(0.75f), inner(0.875f)},
       {inner(0.125f), inner(0.25f), inner(0.375f), mid, inner(0.625f), inner(0.75f), inner(0.875f)}},
      {36, kNoLeast, kNoMost, Stance::Any,
       {inner(0.111f), inner(0.222f), inner(0.333f), inner(0.444f), inner(0.556f), inner(0.667f), inner(0.778f),
        inner(0.889f)},
       {inner(0.111f), inner(0.222f), inner(0.333f), inner(0.444f), inner(0.556f), inner(0.667f), inner(0.778f),
        inner(0.889f)}},
  };
  return rows;
}

const LayoutRow* layout_row(int count, int b, int h) {
  for (const LayoutRow& r : layout_rows()) {
    if (r.count == count && r.lo < b && b <= r.hi && stands(r.stance, b, h)) return &r;
  }
  return nullptr;
}

}  // namespace

namespace {

// The centre of a bar drawn, in user units.
struct DrawnBar {
  float x, y;
};

// Draws the bar and keeps where it stands.
void put_bar(std::vector<DrawnBar>& drawn, float x, float y) {
  draw_bar(x, y);
  drawn.push_back({x, y});
}

// The bars of a section drawn by the bar-layout rows of BPUTFIG1: a count, placed by the
// count and the width.
std::vector<DrawnBar> draw_counted_bars(int count, int b, int h, const SectionFrame& f) {
  std::vector<DrawnBar> drawn;
  const float x1 = f.xl + f.c, x2 = f.xr - f.c;
  const float y1 = f.yb + f.c, y2 = f.yt - f.c;
  if (count == 2) {
    put_bar(drawn, x1, y1);
    put_bar(drawn, x2, y1);
    return drawn;
  }
  put_bar(drawn, x1, y1);
  put_bar(drawn, x1, y2);
  put_bar(drawn, x2, y1);
  put_bar(drawn, x2, y2);
  if (const LayoutRow* r = layout_row(count, b, h)) {
    for (BarSpot p : r->side) {
      put_bar(drawn, x1, side_y(f, p));
      put_bar(drawn, x2, side_y(f, p));
    }
    for (BarSpot p : r->across) {
      put_bar(drawn, across_x(f, p), y1);
      put_bar(drawn, across_x(f, p), y2);
    }
  }
  return drawn;
}

// The bars of a section as a design places them: nh on the bottom and the top face and nv
// on each side face, corners included, evenly from corner bar to corner bar.
std::vector<DrawnBar> draw_placed_bars(int nh, int nv, const SectionFrame& f) {
  std::vector<DrawnBar> drawn;
  const float x1 = f.xl + f.c, x2 = f.xr - f.c;
  const float y1 = f.yb + f.c, y2 = f.yt - f.c;
  for (int i = 0; i < nh; ++i) {
    const float x = nh > 1 ? x1 + (x2 - x1) * static_cast<float>(i) / static_cast<float>(nh - 1) : x1;
    put_bar(drawn, x, y1);
    put_bar(drawn, x, y2);
  }
  for (int j = 1; j + 1 < nv; ++j) {
    const float y = y1 + (y2 - y1) * static_cast<float>(j) / static_cast<float>(nv - 1);
    put_bar(drawn, x1, y);
    put_bar(drawn, x2, y);
  }
  return drawn;
}

// Where the double-headed vector of a moment is drawn: from the centre, its tips at 650
// and 700 along its line (across for Mx, upwards for My), or, where it would come near a
// bar (the middle bar of a face with an odd count stands on the vector's line, a row of
// bars crosses it in a flat section), at the nearest place along the line, in or out by
// steps of 5, where both heads and the shaft keep clear of every bar. A section drawn
// thinner than the heads' reach about that line (a column of 400 x 9944 drawn 36 units
// across, its bars on both sides of the line all along it), or flat with a bar on the
// line, has no such place: there the vector, a free vector, is drawn on the nearest
// parallel line beside it that has one, above for Mx and right for My, away from their
// names; and where no line within 300 has one (a section of 9944 x 600, a row of bars
// across the whole field 61 units apart, 26 above the centre), it starts further out
// along its line, beyond the bars in its way. A head reaches some 40 units back from its
// tip and 14 either side of its line, its shaft 7 (the frontend draws a head 3 % of its
// field long, a third as wide, filled, and the shaft 2 pixels wide: 33 and 12 units, and
// a pixel is 6.6 units in the smallest fields, some 170 pixels across); a bar as painted
// 19 round its centre (its dot of 12 and the pixel of its pen); and 16 more (2.5 pixels)
// keep the eye from taking a head for a bar or a bar for part of the shaft.
// Mended: a head kept 4 units from the circle of a bar (12 round its centre), where the
// painted dot and head reach a pixel or more beyond their outlines: the heads of 212's
// 400 x 400 ended on the middle bars of the top and right faces, and the shafts crossed
// the bars in their way (800 x 250: My's over the middle bar of the top face).
struct VectorPlace {
  float beside = 0.0f;  // the line's distance from the centre, above or right
  float from = 500.0f;  // where the first shaft starts along the line; the second 50 further
  float tip = 650.0f;   // the first tip along the line; the second 50 further
};

VectorPlace vector_place(const std::vector<DrawnBar>& bars, bool upwards) {
  constexpr float kHeadLength = 40.0f, kHeadHalf = 14.0f, kShaftHalf = 7.0f, kBar = 19.0f, kApart = 16.0f;
  auto clear = [&](float beside, float from, float tip) {
    for (const DrawnBar& bar : bars) {
      const float along = upwards ? bar.y : bar.x;
      const float across = std::abs((upwards ? bar.x : bar.y) - 500.0f - beside);
      // The shaft, from its start to the second tip.
      if (across < kShaftHalf + kBar + kApart && along > from - kBar - kApart && along < tip + 50.0f + kBar + kApart) {
        return false;
      }
      if (across >= kHeadHalf + kBar + kApart) continue;
      for (float t : {tip, tip + 50.0f}) {
        if (along > t - kHeadLength - kBar - kApart && along < t + kBar + kApart) return false;
      }
    }
    return true;
  };
  for (float beside = 0.0f; beside <= 300.0f; beside += 5.0f) {
    for (float step = 0.0f; step <= 250.0f; step += 5.0f) {
      for (float tip : {650.0f - step, 650.0f + step}) {
        if (tip >= 560.0f && tip <= 900.0f && clear(beside, 500.0f, tip)) return {beside, 500.0f, tip};
      }
    }
  }
  for (float from = 505.0f; from + 200.0f <= 950.0f; from += 5.0f) {
    if (clear(0.0f, from, from + 150.0f)) return {0.0f, from, from + 150.0f};
  }
  return {};
}

// The preview of a section: the frame, the outline, the numbers and the bars that `bars`
// draws (none where it is empty), the moment vectors of the biaxial modules.
template <class Bars>
void draw_preview_section(int type, int b, int h, int extra, const SectionFrame& f, bool with_bars, Bars bars) {
  preview_frame();
  if (type == 7) {
    IGrFillPattern(0, 2, 1);
  } else {
    IGrFillPattern(1, 2, 1);
  }
  IGrColourN(48);

  // Mended: a section whose width scaled to less than a unit (a slab strip 50 mm wide
  // and 100 m deep) was drawn as the circular section, a disc of the depth's radius
  // running far past the picture; every section of a width is drawn as the rectangle,
  // a strip however narrow.
  std::vector<DrawnBar> drawn_bars;
  if (b > 0) {
    IGrRectangle(f.xl, f.yb, f.xr, f.yt);
    if (type == 7) {
      const float t = static_cast<float>(extra) * f.s;
      IGrRectangle(f.xl + t, f.yb + t, f.xr - t, f.yt - t);
    }
    if (with_bars) {
      draw_section_numbers(b, h, f);
      IGrFillPattern(3, 2, 2);
      IGrColourN(32);
      drawn_bars = bars();
    }
  } else {
    for (const BarCentre& c : draw_circular_section(type, h, f)) drawn_bars.push_back({c.x, c.y});
  }

  IGrFillPattern(1, 2, 1);
  if (extra == 212 || extra == 221) {
    // Mx and My of the biaxial column modules, each a double-headed vector, its heads
    // clear of the bars.
    IGrColourN(160);
    const VectorPlace my = vector_place(drawn_bars, true), mx = vector_place(drawn_bars, false);
    const float my_x = 500.0f + my.beside, mx_y = 500.0f + mx.beside;
    IGrArrowJoin(my_x, my.from, my_x, my.tip, 1);
    IGrArrowJoin(my_x, my.from + 50.0f, my_x, my.tip + 50.0f, 1);
    IGrArrowJoin(mx.from, mx_y, mx.tip, mx_y, 1);
    IGrArrowJoin(mx.from + 50.0f, mx_y, mx.tip + 50.0f, mx_y, 1);
    // Mx under the tip of its vector, but left of the bars of the right face, which
    // it would cover in a narrower section; My left of its vector, whose heads it
    // would touch at 430, or, in a section too narrow to hold it between the vector and
    // the bars of the left face, left of the section. Either word reaches some 55 units
    // left of its point and 60 right, and keeps 20 from a bar's centre (its 12 and 8).
    // Mended: in a section too narrow to hold Mx right of the vector's tail (its middle
    // less than 30 units, a quarter of it, past the tail), Mx stood left of the tail,
    // under nothing its vector points to (212's 250 x 1400: at 476, the vector pointing
    // right from 500); there it stands right of the section, clear of its right edge.
    constexpr float kLeft = 55.0f, kRight = 60.0f, kBarRoom = 20.0f, kPastTail = 30.0f;
    const bool drawn = b > 0 && with_bars;
    float mx_at = drawn ? std::min(600.0f, f.xr - f.c - kBarRoom - kRight) : 600.0f;
    if (mx_at < mx.from + kPastTail) mx_at = std::max(f.xr + kNumberClear + kLeft, mx.from + kPastTail);
    const bool my_inside = !drawn || f.xl + f.c + kBarRoom + kLeft <= 420.0f;
    WGrTextString(mx_at, 430.0, "Mx");
    WGrTextString(my_inside ? 420.0f : f.xl - kNumberClear - kRight, 620.0, "My");
  }
  IGrColourN(48);
}

}  // namespace

void BPUTFIG1(int type, int count, int b, int h, int extra) {
  const SectionFrame f = section_frame(b, h);
  draw_preview_section(type, b, h, extra, f, count != 0, [&] { return draw_counted_bars(count, b, h, f); });
}

void placed_bars_preview(int type, int b, int h, int a, int nh, int nv, int extra) {
  if (b <= 0 || nh < 2 || nv < 2) {
    BPUTFIG1(type, 2 * (nh + nv) - 4, b, h, extra);
    return;
  }
  SectionFrame f = section_frame(b, h);
  f.c = static_cast<float>(a) * f.s;
  draw_preview_section(type, b, h, extra, f, true, [&] { return draw_placed_bars(nh, nv, f); });
}

}  // namespace zoq
