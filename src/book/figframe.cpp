#include "book/figframe.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kit/kit.h"

namespace zoq {

void preview_frame() {
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  WGrTextFont(-1, -1, 0.05, 0.11);  // the character size alone; family and style kept
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
}

SectionFrame section_frame(int b, int h) {
  SectionFrame f;
  // The sums are formed in 64 bits: a typed size near the integer limit must not wrap.
  if (b > 0) {
    if (b > 800 || h > 800) f.s = 1000.0f / static_cast<float>(std::max<long long>(b, h) + 100);
    f.c = 40.0f * f.s;
  } else if (h > 400) {
    f.s = 400.0f / static_cast<float>(static_cast<long long>(h) + 100);
  }
  f.b = static_cast<float>(b) * f.s;
  f.h = static_cast<float>(h) * f.s;
  f.xl = 500.0f - f.b / 2.0f;
  f.xr = 500.0f + f.b / 2.0f;
  f.yb = 500.0f - f.h / 2.0f;
  f.yt = 500.0f + f.h / 2.0f;
  return f;
}

float side_y(const SectionFrame& f, BarSpot p) {
  switch (p.rule) {
    case BarRule::Middle: return 500.0f;
    case BarRule::Edge: return f.yb + p.f * f.h;
    case BarRule::Corner: return f.yb + f.c + p.f * (f.h - 2.0f * f.c);
  }
  return 500.0f;
}

float across_x(const SectionFrame& f, BarSpot p) {
  switch (p.rule) {
    case BarRule::Middle: return 500.0f;
    case BarRule::Edge: return f.xl + p.f * f.b;
    case BarRule::Corner: return f.xl + f.c + p.f * (f.b - 2.0f * f.c);
  }
  return 500.0f;
}

float number_half_length(int value) {
  int digits = value < 0 ? 2 : 1;
  for (long long v = std::llabs(static_cast<long long>(value)); v >= 10; v /= 10) ++digits;
  return 28.0f * static_cast<float>(std::min(digits, 5)) + 5.0f;
}

namespace {

// The field of a size written beside a section: five characters, or as many as the
// value needs. Mended: a size of 100 m and more was written as five asterisks.
int size_field(int value) { return std::max(5, static_cast<int>(std::to_string(value).size())); }

}  // namespace

void draw_section_numbers(int b, int h, const SectionFrame& f) {
  // Inside, a number keeps clear of the bars along the face (12 units round their
  // centres), and needs a section wide enough to hold its digits between the bars of
  // the two faces across it; a narrower section keeps it where the field puts it, as
  // there is no better place.
  const float inset = f.c + 12.0f + kNumberClear;
  IGrColourN(32);
  WGrTextOrientation(1, 0.0, 0, 1);
  // The width under the section, at 70 or lower, below its bottom edge; a section
  // that comes down so far that the width would leave the field has it inside, over
  // its bottom bars, the digits on the hatching rather than across the edge.
  float width_at = std::min(70.0f, f.yb - kNumberAbove - kNumberClear);
  if (width_at < kNumberBelow) {
    width_at = f.b - 2.0f * inset >= 2.0f * number_half_length(b) ? f.yb + inset + kNumberBelow : 70.0f;
  }
  WGrTextInteger(500.0, width_at, b, size_field(b));
  // The depth upright right of the section, at 920 or further right, clear of its
  // right edge; or inside, left of its right bars.
  WGrTextOrientation(1, 90.0, 0, 1);
  float depth_at = std::max(920.0f, f.xr + kNumberAbove + kNumberClear);
  if (depth_at > 1000.0f - kNumberBelow) {
    depth_at = f.h - 2.0f * inset >= 2.0f * number_half_length(h) ? f.xr - inset - kNumberBelow : 920.0f;
  }
  WGrTextInteger(depth_at, 500.0, h, size_field(h));
  WGrTextOrientation(1, 0.0, 0, 1);
}

void draw_bar(float x, float y) { IGrCircle(x, y, 12.0); }

std::vector<BarCentre> draw_circular_section(int type, int h, const SectionFrame& f) {
  const float x0 = 500.0f - f.b / 2.0f;
  if (type == 1) IGrCircle(x0, 500.0, f.h);
  if (type == 2) IGrCircle(x0, 500.0, 1.1f * f.h);
  IGrColourN(32);
  WGrTextInteger(500.0, 70.0, h, size_field(h));
  const float dx = 0.6928f * f.h;
  const std::vector<BarCentre> bars = {{x0, 500.0f - 0.9f * f.h},      {x0, 500.0f + 0.9f * f.h},
                                       {x0 - dx, 500.0f + 0.5f * f.h}, {x0 - dx, 500.0f - 0.5f * f.h},
                                       {x0 + dx, 500.0f + 0.5f * f.h}, {x0 + dx, 500.0f - 0.5f * f.h}};
  for (const BarCentre& c : bars) draw_bar(c.x, c.y);
  return bars;
}

}  // namespace zoq
