// The pictures of the beams with an opening in the web: the picture of the calculation
// book of 1301 (that of 1302 is among the book's member pictures) and the screen
// previews of both modules, an elevation beside the section.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "book/bar_dots.h"
#include "book/texlabels.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "openings/openings.h"
#include "shared/beam_rules.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

using book_lines::end_picture;
using book_lines::ifix;
using book_lines::segment;

// ------------------------------------------------------------------ book picture

namespace {

// The book picture of a rectangular opening in picture units: the depths at a tenth of
// a unit per millimetre, less for a deep beam, the lengths along the beam at the same
// scale as far as the elevation holds them; the elevation centred on x = 70, the
// section on x = 170, the beam's axis at y = 50.
struct BookHole {
  int b = 0, h = 0, hh = 0, l = 0, e = 0;
  int upper = 0, lower = 0;  // the chords, by the integer half of h - hh
  double st = 0;             // the scale of the depths and the section
  double sx = 0;             // the scale of the lengths along the beam
  int bs = 0, hs = 0, hhs = 0, ls = 0, es = 0, los = 0, ups = 0, s50 = 0;
  int b2 = 0, h2 = 0, hh2 = 0, l2 = 0, e2 = 0;
  int op_b = 0, op_t = 0;  // bottom and top of the opening
};

// A chord as drawn holds its stirrup 2 units and its bars 4 units inside its faces: two
// rows of bars of 3 a point apart.
constexpr int kLeastChord = 12;
// The elevation's bars keep within its break marks at x = 10 and 130.
constexpr int kElevationLeft = 12, kElevationRight = 128;
// Two sizes one above the other at least this far apart keep their letters (10.5 pt
// digits, 6.8 high, on their white ground) apart.
constexpr int kSizeHeight = 8;

// The scale at which the elevation shows the beam in its proportions: a tenth of a unit
// per millimetre, 80/(L + 400) for an opening longer than 400 mm, 35/b for a beam wider
// than 350 mm and 50/h for one deeper than 500 mm, whichever is least.
float true_scale(int b, int h, int l) {
  float t = 0.1f;
  if (l > 400) t = std::min(t, 80.0f / static_cast<float>(l + 400));
  if (b > 350) t = std::min(t, static_cast<float>(0.1f * 350.0 / b));
  if (h > 500) t = std::min(t, static_cast<float>(0.1f * 500.0 / h));
  return t;
}

// The least and the greatest x of the bars of the elevation (the inclined bars with
// their end pieces, the bars of the chords and the stirrups).
std::pair<int, int> elevation_reach(const BookHole& p) {
  const int k = ifix(static_cast<double>(0.7071f) * (p.hh2 + 3));
  const int x0 = p.l2 - p.h2 + k + p.e2 + 76;
  const int xl = p.los - p.l2 - p.e2 + 67;
  const int len = p.hs - 9;
  const int right = std::max({x0 + len, x0 - p.es + len, p.hs + x0 - p.es - 2, p.hs + x0 + p.es - 3,
                              p.l2 + 72 + 2 * p.s50, 92 - p.l2 + p.ls});
  const int left = std::min({xl - len, xl + p.es - len, xl - p.hs + p.es + 1, xl - p.hs - p.es + 3,
                             69 - p.l2 - p.e2 - 2 * p.s50, 48 - p.l2});
  return {left, right};
}

// Mended: the scale was the product of the factors of a long opening, a wide beam and a
// deep one, so that a beam of 1250 x 3000 with an opening of 1000 x 2000 was drawn 4
// units deep: its three heights of 1000 written a unit apart, the stirrups of its chords
// lines of negative length, the eight bars of its section one lump. The depths are drawn
// at the least of the factors, and never under 30 units (the depth of a beam of 300 mm
// at a tenth), where a long opening or a wide beam would bring them lower; each chord at
// least kLeastChord, the opening taking what is left; the lengths along the beam at the
// same scale where the elevation holds them, else as much smaller as it needs; the
// section's width as drawn at most what leaves its heights' sizes room beside it and at
// least what holds two bars of each chord apart.
BookHole book_hole(int b, int h, int hh, int l, int e) {
  BookHole p{.b = b, .h = h, .hh = hh, .l = l, .e = e};
  const int c0 = (h - hh) / 2;
  p.upper = c0 + e;
  p.lower = c0 - e;
  const float t = true_scale(b, h, l);
  p.st = h > 300 ? std::max(t, 30.0f / static_cast<float>(h)) : 0.1f;  // single precision, widened
  p.hs = ifix(p.st * h);
  p.hhs = ifix(p.st * hh);
  p.es = ifix(p.st * e);
  p.los = ifix(p.st * p.lower);
  p.ups = ifix(p.st * p.upper);
  p.h2 = p.hs / 2;
  p.hh2 = p.hhs / 2;
  p.e2 = p.es / 2;
  const int room = p.h2 - kLeastChord - std::abs(p.es);
  if (p.hh2 > room) {
    p.hh2 = std::max(room, 0);
    p.hhs = 2 * p.hh2;
    p.ups = p.h2 - p.hh2 + p.es;
    p.los = p.h2 - p.hh2 - p.es;
  }
  p.op_b = 50 - (p.hh2 + p.es);
  p.op_t = p.hh2 - p.es + 50;
  // The section between the heights' sizes, their left ends at x = 141, and the depth's
  // line at x = 187.
  int widest = 0;
  for (int v : {hh, p.upper, p.lower}) widest = std::max(widest, ifix(label_box(std::to_string(v), 141, 0).x1 + 1.5));
  const int half_room = std::min(17, 169 - widest);
  p.bs = std::max(std::min(ifix(static_cast<double>(t) * b), 2 * half_room + 1), kLeastChord);
  p.b2 = p.bs / 2;
  // The lengths, brought down a unit of the opening at a time until the elevation holds
  // its bars.
  p.sx = std::min(static_cast<double>(t), p.st);
  for (;;) {
    p.ls = ifix(p.sx * l);
    p.l2 = p.ls / 2;
    p.s50 = ifix(50.0 * p.sx);
    const auto [left, right] = elevation_reach(p);
    if ((left >= kElevationLeft && right <= kElevationRight) || p.ls == 0) break;
    p.sx = static_cast<double>(static_cast<float>(p.ls - 1) / static_cast<float>(l));
  }
  return p;
}

void tex_label(int x, int y, int value, int wx) {
  calc_book() << "\\put(" << widened(wx, x) << "," << widened(3, y) << "){\\shortstack{" << widened(4, value) << "}}"
              << endl;
}

void tex_axis(int x, int y, int count) {
  calc_book() << "\\multiput(" << widened(3, x) << "," << widened(3, y) << ")(3,0){" << widened(3, count)
              << "}{\\line(1,0){2}}" << endl;
}

void tex_bar(int x, int y) {
  calc_book() << "\\put(" << widened(5, x) << "," << widened(5, y) << "){\\circle*{3}}" << endl;
}

// The four bars of a chord in the section, in the corners of its stirrup (from 172 - b2
// to 168 + b2 across, from y1 up to y2): top left, bottom left, top right, bottom right.
// Mended: they stood 2 units in from the stirrup's lines in dots of 3 whatever the
// scale, so that a beam drawn narrow or a chord drawn thin (250 x 1250, 3000 x 600) drew
// the bars of a chord touching or as one dot. Where they stand closer than their dots of
// 3 allow, they stand and are drawn as the bars of every picture of a section are
// (bar_dots.h): 2 in, or a third of the stirrup where that is less, in dots that a reader
// can count, each clear of the stirrup's lines.
void chord_bars(int b2, int y1, int y2) {
  const int across = 2 * b2 - 4, up = y2 - y1;
  if (bar_dots::diameter(std::min(across, up) - 4, 3.0) == 3.0) {
    tex_bar(174 - b2, y2 - 2);
    tex_bar(174 - b2, y1 + 2);
    tex_bar(166 + b2, y2 - 2);
    tex_bar(166 + b2, y1 + 2);
    return;
  }
  const bar_dots::Rows rows = bar_dots::two_rows(across, up, 2.0, 2.0, true, 2.0, 3.0);
  const std::string diameter = rows.d >= 3.0 ? std::string("3") : F(3, 1, rows.d).text;
  for (double x : {172.0 - b2 + rows.in_x, 168.0 + b2 - rows.in_x}) {
    for (double y : {y2 - rows.in_top, y1 + rows.in_bottom}) {
      calc_book() << "\\put(" << F(6, 1, static_cast<float>(x)) << "," << F(6, 1, static_cast<float>(y))
                  << "){\\circle*{" << diameter << "}}" << endl;
    }
  }
}

// The concrete in blue: the opening in the elevation, the section and the opening seen
// in it, the beam's edges and break marks.
void book_outline(const BookHole& p) {
  Unit& book = calc_book();
  book << R"(\begin{picture}(220,120)(0,0))" << endl;
  book << R"(\thicklines)" << endl;
  book << R"(\color{blue})" << endl;
  TEXRECTANGLE(70 - p.l2, p.op_b, 70 + p.l2, p.op_t);
  TEXRECTANGLE(170 - p.b2, 50 - p.h2, 170 + p.b2, 50 + p.h2);
  TEXRECTANGLE(170 - p.b2, p.op_b, 170 + p.b2, p.op_t);
  segment(10, 50 + p.h2, "1,0", 120);
  segment(10, 50 - p.h2, "1,0", 120);
  WAVELINE(10, 50 - p.h2, 10, 50 + p.h2);
  WAVELINE(130, 50 - p.h2, 130, 50 + p.h2);
}

// The dimensions in black: L and b above, hh and the chords beside the section, h
// right of it, the axis and an eccentric opening's offset.
void book_dimensions(const BookHole& p) {
  Unit& book = calc_book();
  book << R"(\color{black})" << endl;
  book << R"(\thinlines)" << endl;
  segment(65 - p.l2, 92, "1,0", p.ls + 10);
  segment(70 - p.l2, 87, "0,1", 11);
  segment(70 + p.l2, 87, "0,1", 11);
  book << R"(\put(63,99){\shortstack{)" << widened(4, p.l) << "}}" << endl;
  segment(165 - p.b2, 92, "1,0", p.bs + 10);
  segment(170 - p.b2, 87, "0,1", 11);
  segment(170 + p.b2, 87, "0,1", 11);
  book << R"(\put(163,99){\shortstack{)" << widened(4, p.b) << "}}" << endl;
  for (int y : {50 - p.h2, p.op_b, p.op_t, 50 + p.h2}) segment(135, y, "1,0", 15);
  segment(145, 45 - p.h2, "0,1", p.hs + 10);
  // The three heights, each level with its part of the depth; a chord's size that its
  // neighbour's letters would meet stands off from it, clear of the section.
  const int mid = 47 - p.es;
  const int up = std::max((p.hs - p.ups) / 2 - p.e2 + 47, mid + kSizeHeight);
  const int low = std::min(47 - ((p.hs - p.ups) / 2 + p.e2), mid - kSizeHeight);
  // A chord's size moved left of x = 141 (five digits beside a section drawn no
  // narrower than its chords' bars allow) reaches the elevation's right break mark (x 121
  // to 140, y 42 to 58): it stands below the mark, or above it.
  for (const auto& [at, v, side] : {std::tuple{mid, p.hh, 0}, {up, p.upper, 1}, {low, p.lower, -1}}) {
    const int x = std::min(141, ifix(170 - p.b2 - 1.0 - label_box(std::to_string(v), 0, 0).x1));
    const int y = x >= 141 || side == 0 ? at : side < 0 ? std::min(at, 34) : std::max(at, 59);
    book << R"(\put()" << widened(3, x) << "," << widened(3, y) << R"(){\shortstack{)" << widened(4, v) << "}}" << endl;
  }
  segment(187, 50 - p.h2, "1,0", 11);
  segment(187, 50 + p.h2, "1,0", 11);
  segment(196, 45 - p.h2, "0,1", p.hs + 10);
  book << R"(\put(198,)" << widened(3, 48) << R"(){\shortstack{)" << widened(4, p.h) << "}}" << endl;
  tex_axis(0, 50, 47);
  if (p.e != 0) {
    // The axis of an eccentric opening and its offset.
    tex_axis(40, 50 - p.es, 24);
    if (p.e > 0) {
      segment(p.l2 + 80, 45 - p.es, "0,1", p.es + 10);
    } else {
      segment(p.l2 + 80, 45, "0,1", 10 - p.es);
    }
    tex_label(p.l2 + 85, 47 - p.e2, std::abs(p.e), 4);
  }
}

// The reinforcement in red: the stirrups and bars of the chords in the section, the
// bars of the elevation and two pairs of inclined bars crossing beside the opening,
// with their end pieces.
void book_bars(const BookHole& p) {
  Unit& book = calc_book();
  const int b2 = p.b2;
  const int h2 = p.h2;
  book << R"(\color{red})" << endl;
  book << R"(\thicklines)" << endl;
  TEXRECTANGLE(172 - b2, p.op_t + 2, 168 + b2, h2 + 48);
  TEXRECTANGLE(172 - b2, 52 - h2, 168 + b2, p.op_b - 2);
  chord_bars(b2, p.op_t + 2, h2 + 48);
  chord_bars(b2, 52 - h2, p.op_b - 2);
  segment(10, h2 + 48, "1,0", 120);
  segment(48 - p.l2, p.op_b - 2, "1,0", p.ls + 44);
  segment(48 - p.l2, p.op_t + 2, "1,0", p.ls + 44);
  segment(10, 52 - h2, "1,0", 120);
  const int hs = p.hs;
  const int es = p.es;
  const int k = ifix(static_cast<double>(0.7071f) * (p.hh2 + 3));
  const int x0 = p.l2 - h2 + k + p.e2 + 76;
  const int xl = p.los - p.l2 - p.e2 + 67;
  const int yb = 54 - h2;
  const int yt = hs + 45 - h2;
  const int len = hs - 9;
  segment(x0, yb, "1,1", len);
  segment(x0 - es, yt, "1,-1", len);
  segment(hs + x0 - es - 10, yb, "1,0", 8);
  segment(hs + x0 + es - 11, yt, "1,0", 8);
  segment(xl, yb, "-1,1", len);
  if (xl < x0) segment(xl, yb, "1,0", std::abs(x0 - xl));
  segment(xl + es, yt, "-1,-1", len);
  if (xl + es < x0 - es) segment(xl + es, yt, "1,0", std::abs(x0 - xl - 2 * es));
  segment(xl - hs + es + 1, yb, "1,0", 8);
  segment(xl - hs - es + 3, yt, "1,0", 8);
}

// Three stirrups on each side of the opening at 50 mm, then the stirrups of the chords
// over the opening's length, split by it.
void book_stirrups(const BookHole& p) {
  const int h2 = p.h2;
  const int s50 = p.s50;
  for (int i = 0; i <= 2; ++i) {
    segment(p.l2 + 72 + i * s50, 51 - h2, "0,1", p.hs - 2);
    segment(69 - p.l2 - p.e2 - i * s50, 51 - h2, "0,1", p.hs - 2);
  }
  const int xb = 68 - p.l2;
  const int w = (p.l2 + 72) - xb;
  const int n = w / 4;
  for (int j = 1; j <= n - 2; ++j) {
    const int x = (j * w) / (n - 1) + xb;
    segment(x, 51 - h2, "0,1", (p.hs - p.hhs) / 2 - p.es - 2);
    segment(x, h2 + 49, "0,-1", (p.hs - p.hhs) / 2 + p.es - 2);
  }
}

}  // namespace

void TEXFIGBHOLE(int b, int h, int hh, int l, int e) {
  const BookHole p = book_hole(b, h, hh, l, e);
  book_outline(p);
  book_dimensions(p);
  book_bars(p);
  book_stirrups(p);
  end_picture();
}

// ------------------------------------------------------------------ screen previews

namespace {

// The frame of both previews: an elevation beside the section in user units 2000 wide
// and 1000 high.
void opening_frame() {
  IGrAreaClear();
  WGrTextFont(101, 2, 0.005, 0.015);
  WGrTextFont(-1, -1, 0.018, 0.05);  // the character size alone; family and style kept
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 2000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrColourN(160);
}

// The break marks of the elevation's ends at x: a zigzag across the axis and straight
// pieces up to 50 units beyond the beam's edges.
void break_mark(float x, float y_bottom, float y_top) {
  IGrJoin(x, 520.0, x, y_top + 50.0f);
  IGrJoin(x, 480.0, x, y_bottom - 50.0f);
  IGrJoin(x, 520.0, x + 30.0f, 510.0);
  IGrJoin(x + 30.0f, 510.0, x - 30.0f, 490.0);
  IGrJoin(x - 30.0f, 490.0, x, 480.0);
}

// A dimension line across the top at y 920 from x1 to x2 with its ticks.
void width_dimension(float x1, float x2) {
  IGrJoin(x1 - 50.0f, 920.0, x2 + 50.0f, 920.0);
  IGrJoin(x1, 870.0, x1, 980.0);
  IGrJoin(x2, 870.0, x2, 980.0);
}

// The section of a preview: the faces of the web and the opening's bottom yb and top yt.
struct SectionView {
  float x_left = 0, x_right = 0, y_bottom = 0, y_top = 0, yb = 0, yt = 0;
};

// The top and bottom edges of the elevation from x 100 to x_end, with break marks at
// both ends.
void beam_edges(float x_end, const SectionView& v) {
  IGrJoin(100.0, v.y_top, x_end, v.y_top);
  IGrJoin(100.0, v.y_bottom, x_end, v.y_bottom);
  break_mark(100.0f, v.y_bottom, v.y_top);
  break_mark(x_end, v.y_bottom, v.y_top);
}

// The section and the opening seen in it.
void section_outline(const SectionView& v) {
  IGrRectangle(v.x_left, v.y_bottom, v.x_right, v.y_top);
  IGrRectangle(v.x_left, v.yb, v.x_right, v.yt);
}

// The stirrups of both chords in the section, c inside the faces and the opening.
void section_stirrups(const SectionView& v, float c) {
  IGrRectangle(v.x_left + c, v.y_top - c, v.x_right - c, v.yt + c);
  IGrRectangle(v.x_left + c, v.y_bottom + c, v.x_right - c, v.yb - c);
}

// The bars in the corners of both chords' stirrups, d inside the faces and the opening.
void section_bars(const SectionView& v, float d) {
  IGrCircle(v.x_left + d, v.y_top - d, 9.0);
  IGrCircle(v.x_left + d, v.yt + d, 9.0);
  IGrCircle(v.x_right - d, v.y_top - d, 9.0);
  IGrCircle(v.x_right - d, v.yt + d, 9.0);
  IGrCircle(v.x_left + d, v.y_bottom + d, 9.0);
  IGrCircle(v.x_left + d, v.yb - d, 9.0);
  IGrCircle(v.x_right - d, v.y_bottom + d, 9.0);
  IGrCircle(v.x_right - d, v.yb - d, 9.0);
}

// The scale s of the elevation, brought down further for a beam wider than 350 mm or
// deeper than 500 mm.
float section_scale(float s, int b, int h) {
  if (b > 350) s = s * 350.0f / static_cast<float>(b);
  if (h > 500) s = s * 500.0f / static_cast<float>(h);
  return s;
}

// The preview of a rectangular opening in user units: a unit per millimetre, less for
// long openings, wide or deep beams; the elevation's opening centred on x 700 (from xl
// to xr), the section on x 1700.
struct RectView {
  int b = 0, h = 0, hh = 0, l = 0, e = 0;
  // The chords; sums in 64 bits, so that a typed size near the integer limit cannot wrap.
  long long hc = 0, ht = 0;
  float s = 0;
  float c = 0;  // cover of the stirrups
  float d = 0;  // inset of the bars
  float hs = 0, hhs = 0, ls = 0, es = 0, hcs = 0, hts = 0;
  float xl = 0, xr = 0;
  SectionView sec{};
};

RectView rect_view(int b, int h, int hh, int l, int e) {
  RectView p{.b = b, .h = h, .hh = hh, .l = l, .e = e};
  const long long c0 = (static_cast<long long>(h) - hh) / 2;
  p.hc = c0 + e;
  p.ht = c0 - e;
  const float s = section_scale(l > 400 ? 800.0f / (static_cast<float>(l) + 400.0f) : 1.0f, b, h);
  p.s = s;
  p.c = 20.0f * s;
  p.d = 32.0f * s;
  const float bs = static_cast<float>(b) * s;
  p.hs = static_cast<float>(h) * s;
  p.hhs = static_cast<float>(hh) * s;
  p.ls = static_cast<float>(l) * s;
  p.es = static_cast<float>(e) * s;
  p.hcs = static_cast<float>(p.hc) * s;
  p.hts = static_cast<float>(p.ht) * s;
  p.xl = 700.0f - p.ls / 2.0f;
  p.xr = 700.0f + p.ls / 2.0f;
  p.sec = {1700.0f - bs / 2.0f,  1700.0f + bs / 2.0f,          500.0f - p.hs / 2.0f,
           500.0f + p.hs / 2.0f, 500.0f - p.hhs / 2.0f - p.es, 500.0f + p.hhs / 2.0f - p.es};
  return p;
}

// The concrete: the opening in the elevation, the section and the opening seen in it,
// the beam's edges and break marks.
void rect_outline(const RectView& p) {
  const SectionView& v = p.sec;
  IGrRectangle(p.xl, v.yb, p.xr, v.yt);
  section_outline(v);
  beam_edges(1300.0f, v);
}

// The dimensions: L and b above, hh and the chords beside the section, h right of it,
// the axis and an eccentric opening's offset.
void rect_dimensions(const RectView& p) {
  const SectionView& v = p.sec;
  IGrColourN(223);
  width_dimension(p.xl, p.xr);
  WGrTextInteger(700.0, 940.0, p.l, 5);
  width_dimension(v.x_left, v.x_right);
  WGrTextInteger(1700.0, 940.0, p.b, 5);
  for (float y : {v.y_bottom, v.yb, v.yt, v.y_top}) IGrJoin(1450.0, y, 1500.0, y);
  IGrJoin(1480.0, v.y_bottom - 50.0f, 1480.0, v.y_top + 50.0f);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(1410.0, 500.0f - p.es, p.hh, 5);
  WGrTextInteger(1410.0, 500.0f + (p.hs - p.hcs) / 2.0f, p.hc, 5);
  WGrTextInteger(1410.0, 500.0f - (p.hs - p.hts) / 2.0f, p.ht, 5);
  IGrJoin(1870.0, v.y_bottom, 1980.0, v.y_bottom);
  IGrJoin(1870.0, v.y_top, 1980.0, v.y_top);
  IGrJoin(1960.0, v.y_bottom - 50.0f, 1960.0, v.y_top + 50.0f);
  WGrTextInteger(1930.0, 500.0, p.h, 5);
  IGrLineType(3);
  IGrJoin(50.0, 500.0, 1450.0, 500.0);
  if (p.e != 0) {
    // The axis of an eccentric opening, and its offset beside the opening.
    IGrJoin(400.0, 500.0f - p.es, 1050.0, 500.0f - p.es);
    IGrLineType(0);
    if (p.e > 0) {
      IGrJoin(p.xr + 100.0f, 550.0, p.xr + 100.0f, 450.0f - p.es);
    } else {
      IGrJoin(p.xr + 100.0f, 450.0, p.xr + 100.0f, 550.0f - p.es);
    }
    WGrTextInteger(p.xr + 150.0f, 500.0f - p.es / 2.0f + 10.0f, std::llabs(p.e), 5);
  } else {
    IGrLineType(0);
  }
}

// The reinforcement: the stirrups and bars of both chords in the section, the bars of
// the elevation and two pairs of inclined bars crossing beside the opening, joined
// along the beam.
void rect_bars(const RectView& p) {
  const SectionView& v = p.sec;
  IGrColourN(32);
  IGrLineWidth(3.0);
  section_stirrups(v, p.c);
  IGrFillPattern(3, 2, 2);
  section_bars(v, p.d);
  IGrJoin(100.0, v.y_top - p.c, 1300.0, v.y_top - p.c);
  IGrJoin(p.xl - 220.0f, v.yb - p.c, p.xr + 220.0f, v.yb - p.c);
  IGrJoin(p.xl - 220.0f, v.yt + p.c, p.xr + 220.0f, v.yt + p.c);
  IGrJoin(100.0, v.y_bottom + p.c, 1300.0, v.y_bottom + p.c);

  const float k = 0.7071f * (p.d + p.hhs / 2.0f);
  const float rise = p.hs - 2.0f * p.d;
  const float lo = v.y_bottom + p.d;
  const float hi = v.y_top - p.d;
  const float xa = 700.0f + p.ls / 2.0f + k + p.d - (p.hs / 2.0f - p.d);
  const float xa2 = xa + p.es / 2.0f;
  IGrJoin(xa2, lo, xa2 + rise, hi);
  IGrJoin(xa, hi, xa2 + rise, lo);
  IGrJoin(xa2 + rise, lo, xa2 + rise + 90.0f, lo);
  IGrJoin(xa2 + rise, hi, xa2 + rise + 50.0f, hi);
  const float xm = 700.0f - p.ls / 2.0f - k - p.d + (p.hs / 2.0f - p.d);
  IGrJoin(xm, lo, xa2, lo);
  IGrJoin(xa2, hi, xm, hi);
  IGrJoin(xm, lo, xm - rise, hi);
  IGrJoin(xm, hi, xm - rise, lo);
  IGrJoin(xm - rise, lo, xm - rise - 90.0f, lo);
  IGrJoin(xm - rise, hi, xm - rise - 50.0f, hi);
}

// Three stirrups at 50 mm on each side of the opening, then the stirrups of the chords
// along it, split by the opening.
void rect_stirrups(const RectView& p) {
  const SectionView& v = p.sec;
  for (int i = 0; i <= 2; ++i) {
    const float step = 50.0f * p.s * static_cast<float>(i);
    IGrJoin(p.xr + p.c + step, v.y_bottom + p.c, p.xr + p.c + step, v.y_top - p.c);
    IGrJoin(p.xl - p.c - step, v.y_bottom + p.c, p.xl - p.c - step, v.y_top - p.c);
  }
  const float span = p.ls + 2.0f * p.c;
  // More pieces than the picture has units could not be told apart: the count is
  // capped, so that an absurd length cannot flood the drawing.
  const float spans = span / (50.0f * p.s);
  const int n = spans >= 1000.0f ? 1000 : spans > 0.0f ? static_cast<int>(spans) : 0;
  for (int j = 1; j <= n - 2; ++j) {
    const float x = (p.xl - p.c) + static_cast<float>(j) * span / static_cast<float>(n - 1);
    IGrJoin(x, v.y_bottom + p.c, x, v.yb - p.c);
    IGrJoin(x, v.yt + p.c, x, v.y_top - p.c);
  }
}

// The preview of a circular opening in user units: a unit per millimetre, less for
// wide or deep beams; the opening in the elevation centred on x 550, the section on
// x 1500 with the flange from f_left to f_right.
struct CircView {
  int b = 0, h = 0, d = 0, hf = 0, bf = 0, e = 0;
  long long c0 = 0;  // half of h - d, in 64 bits
  float s = 0;
  float c = 0;   // cover of the stirrups
  float dd = 0;  // inset of the bars
  float hs = 0, ds = 0, es = 0, hfs = 0;
  float f_left = 0, f_right = 0;
  bool flange = false;  // drawn where both its sizes are at least 11 mm
  SectionView sec{};
};

CircView circ_view(int b, int h, int d, int hf, int bf, int e) {
  CircView p{.b = b, .h = h, .d = d, .hf = hf, .bf = bf, .e = e};
  p.c0 = (static_cast<long long>(h) - d) / 2;
  float s = section_scale(1.0f, b, h);
  // Mended: a flange wider than the 520 units between the dimensions of its thickness
  // and the heights beside the section ran over both, and past the picture; the member
  // is drawn smaller, so that the flange takes 520 units.
  if (static_cast<float>(bf) * s > 520.0f) s = 520.0f / static_cast<float>(bf);
  p.s = s;
  p.c = 16.5f * s;
  p.dd = 31.0f * s;
  const float bs = static_cast<float>(b) * s;
  p.hs = static_cast<float>(h) * s;
  p.ds = static_cast<float>(d) * s;
  p.es = static_cast<float>(e) * s;
  p.hfs = static_cast<float>(hf) * s;
  const float bfs = std::max(static_cast<float>(bf) * s, bs);
  p.flange = hf >= 11 && bf >= 11;
  p.f_left = 1500.0f - bfs / 2.0f;
  p.f_right = 1500.0f + bfs / 2.0f;
  p.sec = {1500.0f - bs / 2.0f,  1500.0f + bs / 2.0f,         500.0f - p.hs / 2.0f,
           500.0f + p.hs / 2.0f, 500.0f - p.ds / 2.0f - p.es, 500.0f + p.ds / 2.0f - p.es};
  return p;
}

// The concrete: the opening in the elevation and its axis, the section (with its
// flange) and the opening seen in it, the beam's edges and break marks.
void circ_outline(const CircView& p) {
  const SectionView& v = p.sec;
  IGrCircle(550.0, 500.0f - p.es, p.ds / 2.0f);
  IGrLineType(3);
  IGrJoin(60.0, 500.0, 1850.0, 500.0);
  if (p.e != 0) IGrJoin(100.0, 500.0f - p.es, 1810.0, 500.0f - p.es);
  IGrLineType(0);
  if (p.flange) {
    const float flange_bottom = v.y_top - p.hfs;
    IGrPolygon({p.f_left, p.f_left, p.f_right, p.f_right, v.x_right, v.x_right, v.x_left, v.x_left},
               {flange_bottom, v.y_top, v.y_top, flange_bottom, flange_bottom, v.y_bottom, v.y_bottom, flange_bottom});
    IGrJoin(v.x_left, v.yb, v.x_right, v.yb);
    IGrJoin(v.x_left, v.yt, v.x_right, v.yt);
  } else {
    section_outline(v);
  }
  beam_edges(1000.0f, v);
}

// The dimensions: the flange's width and thickness, an eccentric opening's offset, b
// below the section, d and the chords right of it, h left of the elevation.
void circ_dimensions(const CircView& p) {
  const SectionView& v = p.sec;
  IGrColourN(223);
  if (p.b < p.bf) {
    width_dimension(p.f_left, p.f_right);
    WGrTextInteger(1455.0, 940.0, p.bf, 5);
    IGrJoin(1155.0, v.y_top, 1230.0, v.y_top);
    IGrJoin(1155.0, v.y_top - p.hfs, 1230.0, v.y_top - p.hfs);
    IGrJoin(1170.0, v.y_top - p.hfs - 30.0f, 1170.0, v.y_top + 30.0f);
    WGrTextOrientation(1, 90.0, 0, 1);
    WGrTextInteger(1140.0, v.y_top - p.hfs / 2.0f, p.hf, 5);
    WGrTextOrientation(1, 0.0, 0, 1);
  }
  if (p.e != 0) {
    if (p.e < 0) {
      IGrJoin(1170.0, 470.0, 1170.0, 500.0f - p.es + 30.0f);
    } else {
      IGrJoin(1170.0, 530.0, 1170.0, 500.0f - p.es - 30.0f);
    }
    WGrTextOrientation(1, 90.0, 0, 1);
    WGrTextInteger(1140.0, 500.0f + 1.5f * p.es, std::llabs(p.e), 5);
    WGrTextOrientation(1, 0.0, 0, 1);
  }
  IGrJoin(v.x_left - 50.0f, 80.0, v.x_right + 50.0f, 80.0);
  IGrJoin(v.x_left, 130.0, v.x_left, 20.0);
  IGrJoin(v.x_right, 130.0, v.x_right, 20.0);
  WGrTextInteger(1500.0, 50.0, p.b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  for (float y : {v.y_bottom, v.y_top, v.yb, v.yt}) IGrJoin(1870.0, y, 1980.0, y);
  IGrJoin(1960.0, v.y_bottom - 30.0f, 1960.0, v.y_top + 30.0f);
  const float c0s = static_cast<float>(p.c0) * p.s;
  WGrTextInteger(1930.0, 500.0f - p.es, p.d, 5);
  WGrTextInteger(1930.0, 500.0f - p.es + (p.hs - c0s) / 2.0f, p.c0 + p.e, 5);
  WGrTextInteger(1930.0, 500.0f - p.es - (p.hs - c0s) / 2.0f, p.c0 - p.e, 5);
  IGrJoin(30.0, v.y_top, 80.0, v.y_top);
  IGrJoin(30.0, v.y_bottom, 80.0, v.y_bottom);
  IGrJoin(58.0, v.y_top + 30.0f, 58.0, v.y_bottom - 30.0f);
  WGrTextInteger(30.0, 500.0, p.h, 5);
}

// The reinforcement: the stirrups and bars of the chords (and of the flange) in the
// section, the bars of the elevation and two crossing pairs of inclined bars beside
// the opening, with their end pieces.
void circ_bars(const CircView& p) {
  const SectionView& v = p.sec;
  IGrColourN(32);
  IGrLineWidth(3.0);
  section_stirrups(v, p.c);
  if (p.flange) IGrRectangle(p.f_left + p.c, v.y_top - p.c, p.f_right - p.c, v.y_top - p.hfs + p.c);
  IGrFillPattern(3, 2, 2);
  section_bars(v, p.dd);
  if (p.flange) {
    IGrCircle(p.f_left + p.dd, v.y_top - p.dd, 9.0);
    IGrCircle(p.f_right - p.dd, v.y_top - p.dd, 9.0);
    IGrCircle(p.f_left + p.dd, v.y_top - p.hfs + p.dd, 9.0);
    IGrCircle(p.f_right - p.dd, v.y_top - p.hfs + p.dd, 9.0);
  }
  IGrJoin(100.0, v.y_top - p.c, 1000.0, v.y_top - p.c);
  if (p.flange) IGrJoin(100.0, v.y_top - p.hfs + p.c, 1000.0, v.y_top - p.hfs + p.c);
  IGrJoin(270.0, v.yb - p.c, 830.0, v.yb - p.c);
  IGrJoin(270.0, v.yt + p.c, 830.0, v.yt + p.c);
  IGrJoin(100.0, v.y_bottom + p.c, 1000.0, v.y_bottom + p.c);

  const float k = 1.414f * (p.dd + p.ds / 2.0f);
  const float base = 500.0f - p.hs / 2.0f + p.dd;
  const float rise = p.hs - 2.0f * p.dd;
  const float lo = v.y_bottom + p.dd;
  const float hi = v.y_top - p.dd;
  for (float x : {base + k + p.es + 1.5f * p.dd, base - k + p.es + 2.2f * p.dd}) {
    IGrJoin(x, lo, x + rise, hi);
    IGrJoin(x - 2.0f * p.es, hi, x - 2.0f * p.es + rise, lo);
    IGrJoin(x, lo, x - 90.0f, lo);
    IGrJoin(x - 2.0f * p.es, hi, x - 2.0f * p.es - 50.0f, hi);
    IGrJoin(x + rise - 2.0f * p.es, lo, x + rise - 2.0f * p.es + 90.0f, lo);
    IGrJoin(x + rise, hi, x + rise + 50.0f, hi);
  }
}

// Four stirrups at 60 mm on each side of the opening, four across it split by it.
void circ_stirrups(const CircView& p) {
  const SectionView& v = p.sec;
  const float xr = 550.0f + p.ds / 2.0f + p.c;
  const float xl = 550.0f - p.ds / 2.0f - p.c;
  for (int i = 0; i <= 3; ++i) {
    const float step = 60.0f * p.s * static_cast<float>(i);
    IGrJoin(xr + step, v.y_bottom + p.c, xr + step, v.y_top - p.c);
    IGrJoin(xl - step, v.y_bottom + p.c, xl - step, v.y_top - p.c);
  }
  for (int i = 1; i <= 4; ++i) {
    const float x = xl + 0.2f * static_cast<float>(i) * (xr - xl);
    IGrJoin(x, v.y_bottom + p.c, x, v.yb - p.c);
    IGrJoin(x, v.yt + p.c, x, v.y_top - p.c);
  }
}

}  // namespace

void FIGBHOLE(int b, int h, int hh, int l, int e) {
  const RectView p = rect_view(b, h, hh, l, e);
  opening_frame();
  rect_outline(p);
  rect_dimensions(p);
  rect_bars(p);
  rect_stirrups(p);
  IGrFillPattern(0, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(48);
  IGrLineWidth(2.0);
}

void FIGBHOLC(int b, int h, int d, int hf, int bf, int e) {
  const CircView p = circ_view(b, h, d, hf, bf, e);
  opening_frame();
  circ_outline(p);
  circ_dimensions(p);
  circ_bars(p);
  circ_stirrups(p);
  IGrFillPattern(0, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(223);
  IGrLineWidth(2.0);
}

}  // namespace zoq
