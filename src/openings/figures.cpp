// The pictures of the beams with an opening in the web: the picture of the calculation
// book of 1301 (that of 1302 is among the book's member pictures) and the screen
// previews of both modules, an elevation beside the section.
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

void TEXFIGBHOLE(int b, int h, int hh, int l, int e) {
  // Chords by the integer half of h - hh.
  const int c0 = (h - hh) / 2;
  const int upper = c0 + e;
  const int lower = c0 - e;
  // A tenth of a unit per millimetre, less for long openings, wide or deep beams.
  float t = 0.1f;
  if (l > 400) t = 80.0f / static_cast<float>(l + 400);
  if (b > 350) t = static_cast<float>(t * 350.0 / b);
  if (h > 500) t = static_cast<float>(t * 500.0 / h);
  const double st = t;
  const int bs = ifix(st * b);
  const int hs = ifix(st * h);
  const int hhs = ifix(st * hh);
  const int ls = ifix(st * l);
  const int es = ifix(st * e);
  const int los = ifix(st * lower);
  const int ups = ifix(st * upper);
  const int b2 = bs / 2;
  const int h2 = hs / 2;
  const int hh2 = hhs / 2;
  const int l2 = ls / 2;
  const int e2 = es / 2;
  // Bottom and top of the opening.
  const int op_b = 50 - (hh2 + es);
  const int op_t = hh2 - es + 50;

  Unit& book = unit(9);
  auto label = [&](int x, int y, int value, int wx) {
    book << "\\put(" << widened(wx, x) << "," << widened(3, y) << "){\\shortstack{" << widened(4, value) << "}}"
         << endl;
  };
  auto axis = [&](int x, int y, int count) {
    book << "\\multiput(" << widened(3, x) << "," << widened(3, y) << ")(3,0){" << widened(3, count)
         << "}{\\line(1,0){2}}" << endl;
  };
  auto bar = [&](int x, int y) {
    book << "\\put(" << widened(5, x) << "," << widened(5, y) << "){\\circle*{3}}" << endl;
  };

  book << R"(\begin{picture}(220,120)(0,0))" << endl;
  book << R"(\thicklines)" << endl;
  book << R"(\color{blue})" << endl;
  // The opening in the elevation centred on x = 70, the section on x = 170, the
  // opening seen in the section.
  TEXRECTANGLE(70 - l2, op_b, 70 + l2, op_t);
  TEXRECTANGLE(170 - b2, 50 - h2, 170 + b2, 50 + h2);
  TEXRECTANGLE(170 - b2, op_b, 170 + b2, op_t);
  segment(10, 50 + h2, "1,0", 120);
  segment(10, 50 - h2, "1,0", 120);
  WAVELINE(10, 50 - h2, 10, 50 + h2);
  WAVELINE(130, 50 - h2, 130, 50 + h2);
  book << R"(\color{black})" << endl;
  book << R"(\thinlines)" << endl;
  segment(65 - l2, 92, "1,0", ls + 10);
  segment(70 - l2, 87, "0,1", 11);
  segment(70 + l2, 87, "0,1", 11);
  book << R"(\put(63,99){\shortstack{)" << widened(4, l) << "}}" << endl;
  segment(165 - b2, 92, "1,0", bs + 10);
  segment(170 - b2, 87, "0,1", 11);
  segment(170 + b2, 87, "0,1", 11);
  book << R"(\put(163,99){\shortstack{)" << widened(4, b) << "}}" << endl;
  for (int y : {50 - h2, op_b, op_t, 50 + h2}) segment(135, y, "1,0", 15);
  segment(145, 45 - h2, "0,1", hs + 10);
  book << R"(\put(141,)" << widened(3, 47 - es) << R"(){\shortstack{)" << widened(4, hh) << "}}" << endl;
  book << R"(\put(141,)" << widened(3, (hs - ups) / 2 - e2 + 47) << R"(){\shortstack{)" << widened(4, upper) << "}}"
       << endl;
  book << R"(\put(141,)" << widened(3, 47 - ((hs - ups) / 2 + e2)) << R"(){\shortstack{)" << widened(4, lower) << "}}"
       << endl;
  segment(187, 50 - h2, "1,0", 11);
  segment(187, 50 + h2, "1,0", 11);
  segment(196, 45 - h2, "0,1", hs + 10);
  book << R"(\put(198,)" << widened(3, 48) << R"(){\shortstack{)" << widened(4, h) << "}}" << endl;
  axis(0, 50, 47);
  if (e != 0) {
    // The axis of an eccentric opening and its offset.
    axis(40, 50 - es, 24);
    if (e > 0) {
      segment(l2 + 80, 45 - es, "0,1", es + 10);
    } else {
      segment(l2 + 80, 45, "0,1", 10 - es);
    }
    label(l2 + 85, 47 - e2, std::abs(e), 4);
  }
  // Reinforcement in red: the stirrups and bars of the chords in the section, the bars
  // of the elevation.
  book << R"(\color{red})" << endl;
  book << R"(\thicklines)" << endl;
  TEXRECTANGLE(172 - b2, op_t + 2, 168 + b2, h2 + 48);
  TEXRECTANGLE(172 - b2, 52 - h2, 168 + b2, op_b - 2);
  bar(174 - b2, h2 + 46);
  bar(174 - b2, op_t + 4);
  bar(166 + b2, h2 + 46);
  bar(166 + b2, op_t + 4);
  bar(174 - b2, op_b - 4);
  bar(174 - b2, 54 - h2);
  bar(166 + b2, op_b - 4);
  bar(166 + b2, 54 - h2);
  segment(10, h2 + 48, "1,0", 120);
  segment(48 - l2, op_b - 2, "1,0", ls + 44);
  segment(48 - l2, op_t + 2, "1,0", ls + 44);
  segment(10, 52 - h2, "1,0", 120);
  // Two pairs of inclined bars crossing beside the opening, with their end pieces.
  const int k = ifix(static_cast<double>(0.7071f) * (hh2 + 3));
  const int x0 = l2 - h2 + k + e2 + 76;
  const int xl = los - l2 - e2 + 67;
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
  // Three stirrups on each side of the opening at 50 mm, then the stirrups of the
  // chords over the opening's length, split by it.
  const int s50 = ifix(50.0 * st);
  for (int i = 0; i <= 2; ++i) {
    segment(l2 + 72 + i * s50, 51 - h2, "0,1", hs - 2);
    segment(69 - l2 - e2 - i * s50, 51 - h2, "0,1", hs - 2);
  }
  const int xb = 68 - l2;
  const int w = (l2 + 72) - xb;
  const int n = w / 4;
  for (int j = 1; j <= n - 2; ++j) {
    const int x = (j * w) / (n - 1) + xb;
    segment(x, 51 - h2, "0,1", (hs - hhs) / 2 - es - 2);
    segment(x, h2 + 49, "0,-1", (hs - hhs) / 2 + es - 2);
  }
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

}  // namespace

void FIGBHOLE(int b, int h, int hh, int l, int e) {
  // Sums in 64 bits: a typed size near the integer limit must not wrap.
  const long long c0 = (static_cast<long long>(h) - hh) / 2;
  const long long hc = c0 + e;
  const long long ht = c0 - e;
  float s = 1.0f;
  if (l > 400) s = 800.0f / (static_cast<float>(l) + 400.0f);
  if (b > 350) s = s * 350.0f / static_cast<float>(b);
  if (h > 500) s = s * 500.0f / static_cast<float>(h);
  const float c = 20.0f * s;  // cover of the stirrups
  const float d = 32.0f * s;  // inset of the bars
  const float bs = static_cast<float>(b) * s;
  const float hs = static_cast<float>(h) * s;
  const float hhs = static_cast<float>(hh) * s;
  const float ls = static_cast<float>(l) * s;
  const float es = static_cast<float>(e) * s;
  const float hcs = static_cast<float>(hc) * s;
  const float hts = static_cast<float>(ht) * s;

  opening_frame();
  // The opening in the elevation centred on x 700, the section on x 1700.
  const float xl = 700.0f - ls / 2.0f;
  const float xr = 700.0f + ls / 2.0f;
  const float yb = 500.0f - hhs / 2.0f - es;
  const float yt = 500.0f + hhs / 2.0f - es;
  const float x_left = 1700.0f - bs / 2.0f;
  const float x_right = 1700.0f + bs / 2.0f;
  const float y_bottom = 500.0f - hs / 2.0f;
  const float y_top = 500.0f + hs / 2.0f;

  IGrRectangle(xl, yb, xr, yt);
  IGrRectangle(x_left, y_bottom, x_right, y_top);
  IGrRectangle(x_left, yb, x_right, yt);
  IGrJoin(100.0, y_top, 1300.0, y_top);
  IGrJoin(100.0, y_bottom, 1300.0, y_bottom);
  break_mark(100.0f, y_bottom, y_top);
  break_mark(1300.0f, y_bottom, y_top);

  IGrColourN(223);
  width_dimension(xl, xr);
  WGrTextInteger(700.0, 940.0, l, 5);
  width_dimension(x_left, x_right);
  WGrTextInteger(1700.0, 940.0, b, 5);
  for (float y : {y_bottom, yb, yt, y_top}) IGrJoin(1450.0, y, 1500.0, y);
  IGrJoin(1480.0, y_bottom - 50.0f, 1480.0, y_top + 50.0f);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(1410.0, 500.0f - es, hh, 5);
  WGrTextInteger(1410.0, 500.0f + (hs - hcs) / 2.0f, hc, 5);
  WGrTextInteger(1410.0, 500.0f - (hs - hts) / 2.0f, ht, 5);
  IGrJoin(1870.0, y_bottom, 1980.0, y_bottom);
  IGrJoin(1870.0, y_top, 1980.0, y_top);
  IGrJoin(1960.0, y_bottom - 50.0f, 1960.0, y_top + 50.0f);
  WGrTextInteger(1930.0, 500.0, h, 5);
  IGrLineType(3);
  IGrJoin(50.0, 500.0, 1450.0, 500.0);
  if (e != 0) {
    // The axis of an eccentric opening, and its offset beside the opening.
    IGrJoin(400.0, 500.0f - es, 1050.0, 500.0f - es);
    IGrLineType(0);
    if (e > 0) {
      IGrJoin(xr + 100.0f, 550.0, xr + 100.0f, 450.0f - es);
    } else {
      IGrJoin(xr + 100.0f, 450.0, xr + 100.0f, 550.0f - es);
    }
    WGrTextInteger(xr + 150.0f, 500.0f - es / 2.0f + 10.0f, std::llabs(e), 5);
  } else {
    IGrLineType(0);
  }

  // Reinforcement: the stirrups and bars of both chords in the section, the bars and
  // stirrups of the elevation.
  IGrColourN(32);
  IGrLineWidth(3.0);
  IGrRectangle(x_left + c, y_top - c, x_right - c, yt + c);
  IGrRectangle(x_left + c, y_bottom + c, x_right - c, yb - c);
  IGrFillPattern(3, 2, 2);
  IGrCircle(x_left + d, y_top - d, 9.0);
  IGrCircle(x_left + d, yt + d, 9.0);
  IGrCircle(x_right - d, y_top - d, 9.0);
  IGrCircle(x_right - d, yt + d, 9.0);
  IGrCircle(x_left + d, y_bottom + d, 9.0);
  IGrCircle(x_left + d, yb - d, 9.0);
  IGrCircle(x_right - d, y_bottom + d, 9.0);
  IGrCircle(x_right - d, yb - d, 9.0);
  IGrJoin(100.0, y_top - c, 1300.0, y_top - c);
  IGrJoin(xl - 220.0f, yb - c, xr + 220.0f, yb - c);
  IGrJoin(xl - 220.0f, yt + c, xr + 220.0f, yt + c);
  IGrJoin(100.0, y_bottom + c, 1300.0, y_bottom + c);

  // Two pairs of inclined bars crossing beside the opening, joined along the beam.
  const float k = 0.7071f * (d + hhs / 2.0f);
  const float rise = hs - 2.0f * d;
  const float lo = y_bottom + d;
  const float hi = y_top - d;
  const float xa = 700.0f + ls / 2.0f + k + d - (hs / 2.0f - d);
  const float xa2 = xa + es / 2.0f;
  IGrJoin(xa2, lo, xa2 + rise, hi);
  IGrJoin(xa, hi, xa2 + rise, lo);
  IGrJoin(xa2 + rise, lo, xa2 + rise + 90.0f, lo);
  IGrJoin(xa2 + rise, hi, xa2 + rise + 50.0f, hi);
  const float xm = 700.0f - ls / 2.0f - k - d + (hs / 2.0f - d);
  IGrJoin(xm, lo, xa2, lo);
  IGrJoin(xa2, hi, xm, hi);
  IGrJoin(xm, lo, xm - rise, hi);
  IGrJoin(xm, hi, xm - rise, lo);
  IGrJoin(xm - rise, lo, xm - rise - 90.0f, lo);
  IGrJoin(xm - rise, hi, xm - rise - 50.0f, hi);

  // Three stirrups at 50 mm on each side of the opening, then the stirrups of the
  // chords along it, split by the opening.
  for (int i = 0; i <= 2; ++i) {
    const float step = 50.0f * s * static_cast<float>(i);
    IGrJoin(xr + c + step, y_bottom + c, xr + c + step, y_top - c);
    IGrJoin(xl - c - step, y_bottom + c, xl - c - step, y_top - c);
  }
  const float span = ls + 2.0f * c;
  // More pieces than the picture has units could not be told apart: the count is
  // capped, so that an absurd length cannot flood the drawing.
  const float spans = span / (50.0f * s);
  const int n = spans >= 1000.0f ? 1000 : spans > 0.0f ? static_cast<int>(spans) : 0;
  for (int j = 1; j <= n - 2; ++j) {
    const float x = (xl - c) + static_cast<float>(j) * span / static_cast<float>(n - 1);
    IGrJoin(x, y_bottom + c, x, yb - c);
    IGrJoin(x, yt + c, x, y_top - c);
  }
  IGrFillPattern(0, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(48);
  IGrLineWidth(2.0);
}

void FIGBHOLC(int b, int h, int d, int hf, int bf, int e) {
  const long long c0 = (static_cast<long long>(h) - d) / 2;
  float s = 1.0f;
  if (b > 350) s = 350.0f / static_cast<float>(b);
  if (h > 500) s = s * 500.0f / static_cast<float>(h);
  const float c = 16.5f * s;  // cover of the stirrups
  const float dd = 31.0f * s;  // inset of the bars
  const float bs = static_cast<float>(b) * s;
  const float hs = static_cast<float>(h) * s;
  const float ds = static_cast<float>(d) * s;
  const float es = static_cast<float>(e) * s;
  const float hfs = static_cast<float>(hf) * s;
  const float bfs = std::max(static_cast<float>(bf) * s, bs);
  const bool flange = hf >= 11 && bf >= 11;

  opening_frame();
  // The opening in the elevation centred on x 550, the section on x 1500.
  const float x_left = 1500.0f - bs / 2.0f;
  const float x_right = 1500.0f + bs / 2.0f;
  const float f_left = 1500.0f - bfs / 2.0f;
  const float f_right = 1500.0f + bfs / 2.0f;
  const float y_bottom = 500.0f - hs / 2.0f;
  const float y_top = 500.0f + hs / 2.0f;
  const float yb = 500.0f - ds / 2.0f - es;
  const float yt = 500.0f + ds / 2.0f - es;

  IGrCircle(550.0, 500.0f - es, ds / 2.0f);
  IGrLineType(3);
  IGrJoin(60.0, 500.0, 1850.0, 500.0);
  if (e != 0) IGrJoin(100.0, 500.0f - es, 1810.0, 500.0f - es);
  IGrLineType(0);
  if (flange) {
    IGrPolygon({f_left, f_left, f_right, f_right, x_right, x_right, x_left, x_left},
               {y_top - hfs, y_top, y_top, y_top - hfs, y_top - hfs, y_bottom, y_bottom, y_top - hfs});
    IGrJoin(x_left, yb, x_right, yb);
    IGrJoin(x_left, yt, x_right, yt);
  } else {
    IGrRectangle(x_left, y_bottom, x_right, y_top);
    IGrRectangle(x_left, yb, x_right, yt);
  }
  IGrJoin(100.0, y_top, 1000.0, y_top);
  IGrJoin(100.0, y_bottom, 1000.0, y_bottom);
  break_mark(100.0f, y_bottom, y_top);
  break_mark(1000.0f, y_bottom, y_top);

  IGrColourN(223);
  if (b < bf) {
    // The flange's width above the section and its thickness beside it.
    width_dimension(f_left, f_right);
    WGrTextInteger(1455.0, 940.0, bf, 5);
    IGrJoin(1155.0, y_top, 1230.0, y_top);
    IGrJoin(1155.0, y_top - hfs, 1230.0, y_top - hfs);
    IGrJoin(1170.0, y_top - hfs - 30.0f, 1170.0, y_top + 30.0f);
    WGrTextOrientation(1, 90.0, 0, 1);
    WGrTextInteger(1140.0, y_top - hfs / 2.0f, hf, 5);
    WGrTextOrientation(1, 0.0, 0, 1);
  }
  if (e != 0) {
    if (e < 0) {
      IGrJoin(1170.0, 470.0, 1170.0, 500.0f - es + 30.0f);
    } else {
      IGrJoin(1170.0, 530.0, 1170.0, 500.0f - es - 30.0f);
    }
    WGrTextOrientation(1, 90.0, 0, 1);
    WGrTextInteger(1140.0, 500.0f + 1.5f * es, std::llabs(e), 5);
    WGrTextOrientation(1, 0.0, 0, 1);
  }
  IGrJoin(x_left - 50.0f, 80.0, x_right + 50.0f, 80.0);
  IGrJoin(x_left, 130.0, x_left, 20.0);
  IGrJoin(x_right, 130.0, x_right, 20.0);
  WGrTextInteger(1500.0, 50.0, b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  for (float y : {y_bottom, y_top, yb, yt}) IGrJoin(1870.0, y, 1980.0, y);
  IGrJoin(1960.0, y_bottom - 30.0f, 1960.0, y_top + 30.0f);
  const float c0s = static_cast<float>(c0) * s;
  WGrTextInteger(1930.0, 500.0f - es, d, 5);
  WGrTextInteger(1930.0, 500.0f - es + (hs - c0s) / 2.0f, c0 + e, 5);
  WGrTextInteger(1930.0, 500.0f - es - (hs - c0s) / 2.0f, c0 - e, 5);
  IGrJoin(30.0, y_top, 80.0, y_top);
  IGrJoin(30.0, y_bottom, 80.0, y_bottom);
  IGrJoin(58.0, y_top + 30.0f, 58.0, y_bottom - 30.0f);
  WGrTextInteger(30.0, 500.0, h, 5);

  // Reinforcement: the stirrups and bars of the chords (and of the flange) in the
  // section, the bars and stirrups of the elevation.
  IGrColourN(32);
  IGrLineWidth(3.0);
  IGrRectangle(x_left + c, y_top - c, x_right - c, yt + c);
  IGrRectangle(x_left + c, y_bottom + c, x_right - c, yb - c);
  if (flange) IGrRectangle(f_left + c, y_top - c, f_right - c, y_top - hfs + c);
  IGrFillPattern(3, 2, 2);
  IGrCircle(x_left + dd, y_top - dd, 9.0);
  IGrCircle(x_left + dd, yt + dd, 9.0);
  IGrCircle(x_right - dd, y_top - dd, 9.0);
  IGrCircle(x_right - dd, yt + dd, 9.0);
  IGrCircle(x_left + dd, y_bottom + dd, 9.0);
  IGrCircle(x_left + dd, yb - dd, 9.0);
  IGrCircle(x_right - dd, y_bottom + dd, 9.0);
  IGrCircle(x_right - dd, yb - dd, 9.0);
  if (flange) {
    IGrCircle(f_left + dd, y_top - dd, 9.0);
    IGrCircle(f_right - dd, y_top - dd, 9.0);
    IGrCircle(f_left + dd, y_top - hfs + dd, 9.0);
    IGrCircle(f_right - dd, y_top - hfs + dd, 9.0);
  }
  IGrJoin(100.0, y_top - c, 1000.0, y_top - c);
  if (flange) IGrJoin(100.0, y_top - hfs + c, 1000.0, y_top - hfs + c);
  IGrJoin(270.0, yb - c, 830.0, yb - c);
  IGrJoin(270.0, yt + c, 830.0, yt + c);
  IGrJoin(100.0, y_bottom + c, 1000.0, y_bottom + c);

  // Two crossing pairs of inclined bars beside the opening, with their end pieces.
  const float k = 1.414f * (dd + ds / 2.0f);
  const float base = 500.0f - hs / 2.0f + dd;
  const float rise = hs - 2.0f * dd;
  const float lo = y_bottom + dd;
  const float hi = y_top - dd;
  for (float x : {base + k + es + 1.5f * dd, base - k + es + 2.2f * dd}) {
    IGrJoin(x, lo, x + rise, hi);
    IGrJoin(x - 2.0f * es, hi, x - 2.0f * es + rise, lo);
    IGrJoin(x, lo, x - 90.0f, lo);
    IGrJoin(x - 2.0f * es, hi, x - 2.0f * es - 50.0f, hi);
    IGrJoin(x + rise - 2.0f * es, lo, x + rise - 2.0f * es + 90.0f, lo);
    IGrJoin(x + rise, hi, x + rise + 50.0f, hi);
  }

  // Four stirrups at 60 mm on each side of the opening, four across it split by it.
  const float xr = 550.0f + ds / 2.0f + c;
  const float xl = 550.0f - ds / 2.0f - c;
  for (int i = 0; i <= 3; ++i) {
    const float step = 60.0f * s * static_cast<float>(i);
    IGrJoin(xr + step, y_bottom + c, xr + step, y_top - c);
    IGrJoin(xl - step, y_bottom + c, xl - step, y_top - c);
  }
  for (int i = 1; i <= 4; ++i) {
    const float x = xl + 0.2f * static_cast<float>(i) * (xr - xl);
    IGrJoin(x, y_bottom + c, x, yb - c);
    IGrJoin(x, yt + c, x, y_top - c);
  }
  IGrFillPattern(0, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(223);
  IGrLineWidth(2.0);
}

}  // namespace zoq
