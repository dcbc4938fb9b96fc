#include "book/figframe.h"

#include <algorithm>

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

void draw_section_numbers(int b, int h) {
  IGrColourN(32);
  WGrTextOrientation(1, 0.0, 0, 1);
  WGrTextInteger(500.0, 70.0, b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(920.0, 500.0, h, 5);
  WGrTextOrientation(1, 0.0, 0, 1);
}

void draw_bar(float x, float y) { IGrCircle(x, y, 12.0); }

void draw_circular_section(int type, int h, const SectionFrame& f) {
  const float x0 = 500.0f - f.b / 2.0f;
  if (type == 1) IGrCircle(x0, 500.0, f.h);
  if (type == 2) IGrCircle(x0, 500.0, 1.1f * f.h);
  IGrColourN(32);
  WGrTextInteger(500.0, 70.0, h, 5);
  const float dx = 0.6928f * f.h;
  draw_bar(x0, 500.0f - 0.9f * f.h);
  draw_bar(x0, 500.0f + 0.9f * f.h);
  draw_bar(x0 - dx, 500.0f + 0.5f * f.h);
  draw_bar(x0 - dx, 500.0f - 0.5f * f.h);
  draw_bar(x0 + dx, 500.0f + 0.5f * f.h);
  draw_bar(x0 + dx, 500.0f - 0.5f * f.h);
}

}  // namespace zoq
