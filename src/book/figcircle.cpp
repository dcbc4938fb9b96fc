#include "book/figcircle.h"

#include <climits>
#include <vector>

#include "book/figframe.h"
#include "kit/kit.h"

namespace zoq {

void CIRCLEV(int d, int code, int /*unused*/) {
  const float s = d <= 400 ? 1.0f : 400.0f / static_cast<float>(static_cast<long long>(d) + 100);
  const float r = static_cast<float>(d) * s;
  preview_frame();
  IGrFillPattern(0, 2, 1);
  IGrColourN(48);
  IGrCircle(500.0, 500.0, r);
  IGrColourN(160);
  IGrCircle(500.0, 500.0, 0.85f * r);

  // The diagonal ties end on the hoop (0.85 R / sqrt 2); the rhombus's left corner
  // stays at 0.80527 R, short of the hoop.
  const float a = 0.60095f * r;
  const float q = 0.5695f * r;
  const auto diagonals = [a] {
    IGrJoin(500.0f - a, 500.0f - a, 500.0f + a, 500.0f + a);
    IGrJoin(500.0f - a, 500.0f + a, 500.0f + a, 500.0f - a);
  };
  if (code == 3) {
    diagonals();
  } else if (code == 4) {
    IGrJoin(500.0f - q, 500.0f - q, 500.0f + q, 500.0f - q);
    IGrJoin(500.0f - q, 500.0f + q, 500.0f + q, 500.0f + q);
    IGrJoin(500.0f - q, 500.0f - q, 500.0f - q, 500.0f + q);
    IGrJoin(500.0f + q, 500.0f - q, 500.0f + q, 500.0f + q);
  } else if (code >= 5) {
    diagonals();
    const float left = 500.0f - 0.80527f * r;
    const float hoop = 0.85f * r;
    IGrJoin(left, 500.0f, 500.0f, 500.0f - hoop);
    IGrJoin(left, 500.0f, 500.0f, 500.0f + hoop);
    IGrJoin(500.0f, 500.0f + hoop, 500.0f + hoop, 500.0f);
    IGrJoin(500.0f, 500.0f - hoop, 500.0f + hoop, 500.0f);
  }

  IGrColourN(32);
  IGrFillPattern(3, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  WGrTextInteger(500.0f + r / 2.0f, 70.0, d, 5);
  const float dx = 0.6062f * r;
  IGrCircle(500.0, 500.0f - 0.6f * r, 15.0);
  IGrCircle(500.0, 500.0f + 0.65f * r, 15.0);
  IGrCircle(500.0f - dx, 500.0f + 0.4f * r, 15.0);
  IGrCircle(500.0f - dx, 500.0f - 0.35f * r, 15.0);
  IGrCircle(500.0f + dx, 500.0f + 0.4f * r, 15.0);
  IGrCircle(500.0f + dx, 500.0f - 0.35f * r, 15.0);
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

namespace {

// A row of the layout along the bottom and top faces: the further bars, besides the
// four corner bars, of a bar count on sections with lo < B <= hi (mm).
struct FaceRow {
  int count;
  int lo, hi;
  Stance stance;
  BarSpots across;
};

constexpr int kNoLimit = INT_MAX;
constexpr int kNoFloor = INT_MIN;

using spot::edge;
using spot::inner;
using spot::mid;

const std::vector<FaceRow>& face_rows() {
  static const std::vector<FaceRow> rows = {
      {6, kNoFloor, kNoLimit, Stance::Any, {mid}},
      {8, kNoFloor, 250, Stance::Any, {edge(0.33f), edge(0.67f)}},
      {8, 250, kNoLimit, Stance::Any, {mid}},
      {10, kNoFloor, 250, Stance::Any, {edge(0.25f), mid, edge(0.75f)}},
      {10, 250, kNoLimit, Stance::Flat, {inner(0.33f), inner(0.67f)}},
      {10, 250, kNoLimit, Stance::Upright, {mid}},
      {12, 400, kNoLimit, Stance::Any, {inner(0.33f), inner(0.67f)}},
      {14, 400, kNoLimit, Stance::Any, {inner(0.33f), inner(0.67f)}},
      {16, kNoFloor, kNoLimit, Stance::Any,
       {inner(0.14f), inner(0.29f), inner(0.43f), inner(0.57f), inner(0.71f), inner(0.86f)}},
      {18, 250, 400, Stance::Any, {mid}},
      {18, 400, 620, Stance::Any, {inner(0.33f), inner(0.67f)}},
      {18, 620, kNoLimit, Stance::Any, {inner(0.25f), mid, inner(0.75f)}},
      {20, 400, 600, Stance::Any, {edge(0.33f), edge(0.67f)}},
      {20, 620, 800, Stance::Any, {inner(0.25f), mid, inner(0.75f)}},
      {20, 800, kNoLimit, Stance::Any, {inner(0.2f), inner(0.4f), inner(0.6f), inner(0.8f)}},
  };
  return rows;
}

const FaceRow* face_row(int count, int b, int h) {
  for (const FaceRow& r : face_rows()) {
    if (r.count == count && r.lo < b && b <= r.hi && stands(r.stance, b, h)) return &r;
  }
  return nullptr;
}

}  // namespace

void BPUTFIG(int type, int count, int b, int h) {
  const SectionFrame f = section_frame(b, h);
  preview_frame();
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
  // Every section of a width is the rectangle, a strip however narrow (as BPUTFIG1).
  if (b > 0) {
    IGrRectangle(f.xl, f.yb, f.xr, f.yt);
    if (count != 0) {
      draw_section_numbers(b, h, f);
      IGrFillPattern(3, 2, 2);
      IGrColourN(32);
      const float x1 = f.xl + f.c, x2 = f.xr - f.c;
      const float y1 = f.yb + f.c, y2 = f.yt - f.c;
      draw_bar(x1, y1);
      draw_bar(x1, y2);
      draw_bar(x2, y1);
      draw_bar(x2, y2);
      if (const FaceRow* r = face_row(count, b, h)) {
        for (BarSpot p : r->across) {
          draw_bar(across_x(f, p), y1);
          draw_bar(across_x(f, p), y2);
        }
      }
    }
  } else {
    draw_circular_section(type, h, f);
  }
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

}  // namespace zoq
