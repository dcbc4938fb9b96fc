// Presentation graphics of the kit: a diagram with a frame, scaled axes and a caption,
// laid over a picture field's drawing units.
//
// The plot area is given in fractions of the user units' range, not of the field: a
// figure that sets plot area 0.15-0.95 over user units 0-1000 and draws its curve at
// 150 + 800·M/Mmax finds the curve on the axes whatever part of the field the user units
// cover. Everything is drawn as ordinary primitives in user units (a rectangle for the
// frame, lines for the ticks, texts for their values), so that every frontend shows it
// and the display list records it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace zoq {

namespace {

// The values of a scale from a to b: steps of 1, 2 or 5 times a power of ten, about
// five to eight of them. None when the range is empty or not finite.
std::vector<double> scale_values(double a, double b, double& step) {
  std::vector<double> v;
  const double lo = std::min(a, b), hi = std::max(a, b);
  const double range = hi - lo;
  if (!std::isfinite(range) || !(range > 0)) return v;
  const double raw = range / 8;
  const double mag = std::pow(10.0, std::floor(std::log10(raw)));
  step = 10 * mag;
  for (double f : {1.0, 2.0, 5.0}) {
    if (f * mag >= raw * (1 - 1e-9)) {
      step = f * mag;
      break;
    }
  }
  const double eps = step * 1e-6;
  const double k0 = std::ceil((lo - eps) / step), k1 = std::floor((hi + eps) / step);
  for (double k = k0; k <= k1 && v.size() <= 20; k += 1) {
    double x = k * step;
    if (std::fabs(x) < eps) x = 0;
    v.push_back(x);
  }
  return v;
}

// A scale value as written beside its tick: as many decimals as the step needs.
std::string scale_text(double x, double step) {
  int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return s;
}

}  // namespace

void Kit::IPgArea(double x1, double y1, double x2, double y2) {
  gs_.pg_x1 = x1;
  gs_.pg_y1 = y1;
  gs_.pg_x2 = x2;
  gs_.pg_y2 = y2;
}

void Kit::IPgUnits(double x1, double y1, double x2, double y2) {
  gs_.pg_ux1 = x1;
  gs_.pg_uy1 = y1;
  gs_.pg_ux2 = x2;
  gs_.pg_uy2 = y2;
}

namespace {

// The corners of the plot area in user units.
struct Frame {
  double x1, y1, x2, y2;
  double w, h;  // the user units' range across and upwards
};

Frame frame_of(const GraphicsState& g) {
  const double w = g.ux2 - g.ux1, h = g.uy2 - g.uy1;
  return {g.ux1 + g.pg_x1 * w, g.uy1 + g.pg_y1 * h, g.ux1 + g.pg_x2 * w, g.uy1 + g.pg_y2 * h, w, h};
}

}  // namespace

void Kit::IPgBorder() {
  const Frame f = frame_of(gs_);
  const int fill = gs_.fill_style;
  gs_.fill_style = 0;
  draw(DrawKind::Rectangle, {f.x1, f.y1, f.x2, f.y2});
  gs_.fill_style = fill;
}

void Kit::IPgXScale() {
  const Frame f = frame_of(gs_);
  double step = 0;
  const std::vector<double> values = scale_values(gs_.pg_ux1, gs_.pg_ux2, step);
  const double span = gs_.pg_ux2 - gs_.pg_ux1;
  const GraphicsState keep = gs_;
  gs_.text_align = 1;   // centred under the tick
  gs_.text_valign = 2;  // hanging from its top
  gs_.text_angle = 0;
  for (double v : values) {
    const double x = f.x1 + (v - gs_.pg_ux1) / span * (f.x2 - f.x1);
    draw(DrawKind::Line, {x, f.y1, x, f.y1 - 0.012 * f.h});
    draw(DrawKind::Text, {x, f.y1 - 0.02 * f.h}, scale_text(v, step), TextRole::ScaleValue);
  }
  gs_ = keep;
}

void Kit::IPgYScale() {
  const Frame f = frame_of(gs_);
  double step = 0;
  const std::vector<double> values = scale_values(gs_.pg_uy1, gs_.pg_uy2, step);
  const double span = gs_.pg_uy2 - gs_.pg_uy1;
  const GraphicsState keep = gs_;
  gs_.text_align = 2;   // ending left of the tick
  gs_.text_valign = 1;  // centred on it
  gs_.text_angle = 0;
  for (double v : values) {
    const double y = f.y1 + (v - gs_.pg_uy1) / span * (f.y2 - f.y1);
    draw(DrawKind::Line, {f.x1, y, f.x1 - 0.012 * f.w, y});
    draw(DrawKind::Text, {f.x1 - 0.016 * f.w, y}, scale_text(v, step), TextRole::ScaleValue);
  }
  gs_ = keep;
}

void Kit::IPgTitle(const std::string& text, char placement) {
  const Frame f = frame_of(gs_);
  const GraphicsState keep = gs_;
  double x = (f.x1 + f.x2) / 2;
  gs_.text_align = 1;
  if (placement == 'L') {
    x = f.x1;
    gs_.text_align = 0;
  } else if (placement == 'R') {
    x = f.x2;
    gs_.text_align = 2;
  }
  gs_.text_valign = 0;
  gs_.text_angle = 0;
  draw(DrawKind::Text, {x, f.y2 + 0.02 * f.h}, text, TextRole::Caption);
  gs_ = keep;
}

}  // namespace zoq
