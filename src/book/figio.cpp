#include "book/figio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "book/figframe.h"
#include "kit/kit.h"

namespace zoq {

void FIGIO(const SectionOutline& section) {
  const auto& [k, b, h, bf, hf, bf2, hf2, h2] = section;
  preview_frame();
  IGrLineType(0);
  // A real field read as infinite or not a number leaves no size to draw.
  for (float v : {bf, hf, bf2, hf2, h2}) {
    if (!std::isfinite(v)) return;
  }

  const float web = static_cast<float>(b);
  const float height = static_cast<float>(h);
  // One unit per mm up to 800 mm; the flange widths are added to the web as given.
  const float m = std::max({web, height, h2, web + bf, web + bf2});
  float a = 1.0f;
  float c = 40.0f;
  if (m > 800.0f) {
    a = 1000.0f / (m + 200.0f);
    c = 40.0f * a;
  }
  const float bs = web * a;
  const float hs = height * a;
  const float h2s = h2 * a;
  float wt = bf2 * a, tt = hf2 * a;
  float wb = bf * a, tb = hf * a;
  const float yb = h2 > height ? 500.0f - h2s / 2.0f : 500.0f - hs / 2.0f;
  const float yt = yb + hs;
  if (wt < bs) {
    wt = bs;
    tt = 0.0f;
  }
  if (wb < bs) {
    wb = bs;
    tb = 0.0f;
  }
  if (tt + tb >= hs) {
    tt = hs / 2.0f;
    tb = hs / 2.0f;
  }

  if (k < 0) IGrFillPattern(0, 2, 2);
  IGrPolygon({500.0f - wt / 2.0f, 500.0f + wt / 2.0f, 500.0f + wt / 2.0f, 500.0f + bs / 2.0f, 500.0f + bs / 2.0f,
              500.0f + wb / 2.0f, 500.0f + wb / 2.0f, 500.0f - wb / 2.0f, 500.0f - wb / 2.0f, 500.0f - bs / 2.0f,
              500.0f - bs / 2.0f, 500.0f - wt / 2.0f},
             {yt, yt, yt - tt, yt - tt, yb + tb, yb + tb, yb, yb, yb + tb, yb + tb, yt - tt, yt - tt});
  if (h2 > 1.0f) {
    // The web of a composite member carried up to its overall height.
    IGrLineType(2);
    IGrRectangle(500.0f - bs / 2.0f, yt, 500.0f + bs / 2.0f, yb + h2s);
    IGrLineType(0);
  }
  IGrColourN(32);
  if (k > 0) {
    IGrFillPattern(3, 2, 2);
    IGrCircle(500.0f - bs / 2.0f + c, yb + c, 12.0);
    IGrCircle(500.0f - bs / 2.0f + c, yt - c, 12.0);
    IGrCircle(500.0f + bs / 2.0f - c, yb + c, 12.0);
    IGrCircle(500.0f + bs / 2.0f - c, yt - c, 12.0);
    IGrFillPattern(0, 2, 2);
  }

  // Mended: a section too deep to leave the width its place under it had it at (700, 70),
  // beside the corner, where it reads as the size of nothing; it stays centred under the
  // web, as low as the picture leaves it (the painter moves it clear of the edge).
  WGrTextInteger(500.0, std::max(yb - 80.0f, 70.0f), b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  // The depth at 900 would stand on the end of a flange that reaches past 850: it
  // stands right of the widest part of the section, as far as the field allows; a
  // flange wider still leaves it beside the web, under or over that flange.
  const float widest = 500.0f + std::max({bs, wt, wb}) / 2.0f;
  const float depth_x = std::clamp(widest + kNumberAbove + kNumberClear, 900.0f, 1000.0f - kNumberBelow);
  const float reach = depth_x - kNumberAbove - kNumberClear;
  const float half = number_half_length(h) + kNumberClear;
  float depth_y = yb + (hs - 2.0f * c) / 2.0f;
  if (tt > 0.0f && 500.0f + wt / 2.0f > reach) depth_y = std::min(depth_y, yt - tt - half);
  if (tb > 0.0f && 500.0f + wb / 2.0f > reach) depth_y = std::max(depth_y, yb + tb + half);
  WGrTextInteger(depth_x, depth_y, h, 5);
  if (h2 > 1.0f) {
    // The added height, rounded to the nearest mm; kept within the integer range (the
    // five-character field shows asterisks all the same) before it is made an integer.
    const float added = std::clamp(h2 + 0.5f - height, -1.0e9f, 1.0e9f);
    WGrTextInteger(850.0, yb + 50.0f + (hs - 2.0f * c + h2s) / 2.0f, static_cast<long long>(added), 5);
  }
  WGrTextOrientation(1, 0.0, 0, 1);
}

}  // namespace zoq
