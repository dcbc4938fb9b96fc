// The coupling-beam elevations of modules 905 and 906 on screen and in the book.
#include "walls/coupling_figures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "book/figframe.h"
#include "book/texprimitives.h"
#include "kit/kit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// A line of the elevation, kept as it is drawn, so that the depth can be written
// where no line runs.
struct Stroke {
  float x1, y1, x2, y2;
};
using Strokes = std::vector<Stroke>;

void join(Strokes& drawn, float x1, float y1, float x2, float y2) {
  IGrJoin(x1, y1, x2, y2);
  drawn.push_back({x1, y1, x2, y2});
}

void polyline(Strokes& drawn, const std::vector<float>& xs, const std::vector<float>& ys) {
  for (size_t i = 0; i + 1 < xs.size(); ++i) join(drawn, xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

// Mended: an angle typed beyond any turn (3e38°) overflowed to an infinity in degrees
// times π and drew the lines at NaN; the angle is taken within one turn first, which
// leaves every angle below 360° as it was.
float sine(float alpha) { return std::sin(std::fmod(alpha, 360.0f) * 3.1416f / 180.0f); }

// The widest stretch, between the heights lo and hi, of the column that a number
// turned upright at x takes, where no line crosses it or passes within kNumberClear
// above or below; as its two ends.
std::pair<float, float> widest_free(const Strokes& drawn, float x, float lo, float hi) {
  const float left = x - kNumberAbove, right = x + kNumberBelow;
  std::vector<std::pair<float, float>> taken;
  for (const Stroke& s : drawn) {
    // The part of the line within the column, as the heights it takes.
    const float xa = std::min(s.x1, s.x2), xb = std::max(s.x1, s.x2);
    if (xb < left || xa > right) continue;
    float ya = s.y1, yb = s.y2;
    if (s.x2 != s.x1) {
      const auto y_at = [&](float px) { return s.y1 + (s.y2 - s.y1) * (px - s.x1) / (s.x2 - s.x1); };
      ya = y_at(std::clamp(left, xa, xb));
      yb = y_at(std::clamp(right, xa, xb));
    }
    taken.emplace_back(std::min(ya, yb) - kNumberClear, std::max(ya, yb) + kNumberClear);
  }
  std::sort(taken.begin(), taken.end());
  std::pair<float, float> best{lo, lo};
  float from = lo;
  for (const auto& [a, b] : taken) {
    if (std::min(a, hi) - from > best.second - best.first) best = {from, std::min(a, hi)};
    from = std::max(from, b);
  }
  if (hi - from > best.second - best.first) best = {from, hi};
  return best;
}

// The depth h of the beam, upright. At (890, 500) it would stand on the right pier's
// break line and, at most angles, on the diagonal bars, which cross the pier about
// that height. It stands in the right pier at `pier_x`, left of the break line's tip at
// 920, in the middle of the widest stretch that the bars leave it; where that is too
// short for its digits (a depth of four digits, bars at a flat angle), in the right end
// of the beam, above or below the bars, if they leave room there.
void write_depth(const Strokes& drawn, int h, float yb, float yt, float pier_x) {
  const float half = number_half_length(h);
  auto [a, b] = widest_free(drawn, pier_x, 100.0f, 900.0f);
  float x = pier_x;
  if (b - a < 2.0f * half) {
    const auto [c, d] = widest_free(drawn, 655.0f, std::max(yb, 0.0f), std::min(yt, 1000.0f));
    if (d - c >= 2.0f * half) {
      x = 655.0f;
      a = c;
      b = d;
    }
  }
  IGrColourN(32);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(x, (a + b) / 2.0f, h, 5);
  WGrTextOrientation(1, 0.0, 0, 1);
}

// Where the depth stands in the right pier: at 866 its digits keep clear of the break
// line's tip in the smaller picture of 906; the crossing bars of 905 close in on the
// pier's middle, where it stands as far right as the tip leaves it in its picture.
constexpr float kPierX = 866.0f;
constexpr float kPierXCrossing = 870.0f;

struct Elevation {
  Strokes drawn;
  float yb = 0, yt = 0;
};

// The piers, the beam and the break lines, and the span under the beam.
Elevation elevation(int h, int ln) {
  // Mended: a span of 1 mm kept the scale of the previous drawing; every span up to
  // 1 mm is drawn at one unit a millimetre, and nothing is kept between drawings.
  // Mended: a beam deeper than 1.6 times its span ran past the piers and the picture;
  // as in the book, it is drawn at most 780 units deep, between the piers' cut ends.
  const float s = ln > 1 ? 500.0f / static_cast<float>(ln) : 1.0f;
  const float hs = std::min(static_cast<float>(h) * s, 780.0f);
  Elevation e;
  e.yb = 500.0f - hs / 2.0f;
  e.yt = 500.0f + hs / 2.0f;
  Strokes& d = e.drawn;
  preview_frame();
  join(d, 250, e.yb, 750, e.yb);
  join(d, 250, e.yt, 750, e.yt);
  join(d, 250, 900, 250, e.yt);
  join(d, 250, e.yb, 250, 100);
  join(d, 750, 900, 750, e.yt);
  join(d, 750, e.yb, 750, 100);
  IGrLineWidth(1.0);
  polyline(d, {50, 50, 80, 20, 50, 50}, {900, 530, 510, 490, 470, 100});
  polyline(d, {950, 950, 980, 920, 950, 950}, {900, 530, 510, 490, 470, 100});
  polyline(d, {10, 120, 140, 160, 180, 290}, {900, 900, 930, 870, 900, 900});
  polyline(d, {990, 880, 860, 840, 820, 710}, {900, 900, 930, 870, 900, 900});
  polyline(d, {10, 120, 140, 160, 180, 290}, {100, 100, 130, 70, 100, 100});
  polyline(d, {990, 880, 860, 840, 820, 710}, {100, 100, 130, 70, 100, 100});
  IGrColourN(32);
  // The span under the beam, at 70 or lower, clear of its soffit; a beam that comes
  // down so far that the span would leave the field has it inside, over the soffit.
  float span_at = std::min(70.0f, e.yb - kNumberAbove - kNumberClear);
  if (span_at < kNumberBelow) span_at = e.yb + kNumberClear + kNumberBelow;
  WGrTextInteger(500, span_at, ln, 5);
  // Its digits, kept as the lines of a box round them, for the depth to keep clear of.
  const float span = number_half_length(ln) + kNumberClear, left = 500.0f - span, right = 500.0f + span;
  const float bottom = span_at - kNumberBelow, top = span_at + kNumberAbove;
  d.insert(d.end(), {{left, bottom, right, bottom}, {left, top, right, top}, {left, bottom, left, top},
                     {right, bottom, right, top}});
  return e;
}

}  // namespace

// ------------------------------------------------------------------ screen

void FIGLBX0(int h, float /*alpha*/, int ln) {
  const Elevation e = elevation(h, ln);
  write_depth(e.drawn, h, e.yb, e.yt, kPierX);
}

void FIGLBX(int h, float alpha, int ln) {
  Elevation e = elevation(h, ln);
  IGrColourN(160);
  IGrLineWidth(2.0);
  const float u = 400.0f * sine(alpha);
  const float w = 450.0f * sine(alpha);
  join(e.drawn, 100, 450.0f - u, 950, 450.0f + w);
  join(e.drawn, 50, 550.0f - w, 900, 550.0f + u);
  join(e.drawn, 50, 450.0f + w, 900, 450.0f - u);
  join(e.drawn, 100, 550.0f + u, 950, 550.0f - w);
  write_depth(e.drawn, h, e.yb, e.yt, kPierX);
}

void FIGLBCC(int h, float alpha, int ln) {
  Elevation e = elevation(h, ln);
  IGrColourN(160);
  IGrLineWidth(2.0);
  const float v = 500.0f * sine(alpha);
  const float a = 500.0f - v / 2.0f;
  const float b = 500.0f + v / 2.0f;
  Strokes& d = e.drawn;
  join(d, 100, 500.0f - v, 900, 500.0f + v);
  join(d, 100, 500.0f + v, 900, 500.0f - v);
  join(d, 100, a, 500, b);
  join(d, 500, b, 900, a);
  join(d, 80, b, 920, b);
  join(d, 100, b, 500, a);
  join(d, 500, a, 900, b);
  join(d, 80, a, 920, a);
  write_depth(e.drawn, h, e.yb, e.yt, kPierXCrossing);
}

// ------------------------------------------------------------------ book

void TEXFIGLBX0(int h, float /*alpha*/, int ln) {
  Unit& book = unit(9);
  // Mended: spans of 1 to 100 mm kept the scale of the previous picture; they take the
  // scale of a span up to 0. A deep beam on a short span is drawn at most 78 units deep
  // (k 39), so that the pier lines keep a length and their fields their digits.
  const float t = ln > 100 ? 50.0f / static_cast<float>(ln) : 0.1f;
  const int hh = std::min(static_cast<int>(static_cast<float>(h) * t), 78);
  const int k = hh / 2;
  book << "\\color{black}" << endl;
  book << "\\thicklines" << endl;
  book << "\\put(" << I(3, 25) << "," << I(7, 50 - k) << "){\\line(1,0){" << I(3, 50) << "}}" << endl;
  book << "\\put(" << I(3, 25) << "," << I(3, 50 + k) << "){\\line(1,0){" << I(3, 50) << "}}" << endl;
  book << "\\put(" << I(3, 25) << "," << I(7, 50 + k) << "){\\line(0,1){" << I(3, 40 - k) << "}}" << endl;
  book << "\\put(" << I(3, 75) << "," << I(7, 50 + k) << "){\\line(0,1){" << I(3, 40 - k) << "}}" << endl;
  book << "\\put(" << I(3, 25) << "," << I(7, 10) << "){\\line(0,1){" << I(3, 40 - k) << "}}" << endl;
  book << "\\put(" << I(3, 75) << "," << I(7, 10) << "){\\line(0,1){" << I(3, 40 - k) << "}}" << endl;
  book << "\\thinlines" << endl;
  WAVELINE(5, 10, 5, 90);
  WAVELINE(95, 10, 95, 90);
  WAVELINE(1, 90, 99, 90);
  WAVELINE(1, 10, 99, 10);
}

namespace {

void labels(int h, int ln) {
  Unit& book = unit(9);
  book << "\\put(" << I(4, 40) << "," << I(4, -10) << "){\\shortstack{" << I(4, ln) << "}}" << endl;
  book << "\\put(" << I(4, 100) << "," << I(4, 50) << "){\\shortstack{" << I(4, h) << "}}" << endl;
  book << "\\color{blue}" << endl;
  book << "\\thicklines" << endl;
}

void bar(int x, int y, const char* dir, int len) {
  unit(9) << "\\put(" << I(3, x) << "," << I(3, y) << "){\\line(" << dir << "){" << I(3, len) << "}}" << endl;
}

void end_picture() {
  unit(9) << "\\end{picture}" << endl;
  unit(9) << "\\ \\\\[9pt]" << endl;
}

}  // namespace

void TEXFIGLBX(int h, float alpha, int ln) {
  unit(9) << "\\begin{picture}(120,120)(-10,-10)" << endl;
  TEXFIGLBX0(h, alpha, ln);
  labels(h, ln);
  bar(14, 20, "3,2", 80);
  bar(7, 26, "3,2", 80);
  bar(14, 80, "3,-2", 80);
  bar(7, 74, "3,-2", 80);
  end_picture();
}

void TEXFIGLBCC(int h, float alpha, int ln) {
  unit(9) << "\\begin{picture}(120,120)(-10,-10)" << endl;
  // The elevation of a fixed beam, labelled with the beam's own sizes.
  TEXFIGLBX0(1800, 30.0f, 2600);
  labels(h, ln);
  bar(10, 25, "3,2", 80);
  bar(10, 75, "3,-2", 80);
  bar(8, 62, "1,0", 84);
  bar(8, 38, "1,0", 84);
  bar(10, 38, "3,2", 37);
  bar(50, 62, "3,-2", 37);
  bar(10, 62, "3,-2", 37);
  bar(50, 38, "3,2", 37);
  end_picture();
  (void)alpha;
}

}  // namespace zoq
