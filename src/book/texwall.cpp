#include "book/texwall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texlabels.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
using book_lines::ifix;

namespace {

void hline(int x, int y, int length) {
  unit(9) << "\\put(" << I(4, x) << "," << I(4, y) << "){\\line(1,0){" << I(3, length) << "}}" << endl;
}

void vline(int x, int y, int length) {
  unit(9) << "\\put(" << I(4, x) << "," << I(4, y) << "){\\line(0,1){" << I(3, length) << "}}" << endl;
}

void number(int x, int y, int value) {
  unit(9) << "\\put(" << I(4, x) << "," << I(4, y) << "){\\shortstack{" << I(4, value) << "}}" << endl;
}

// The letters of a size put at (x, y) in a \shortstack (the blanks before them take no
// room), with the white ground round them.
PictureBox size_ground(int x, int y, int value) {
  return ground_box(std::to_string(value), x, y);
}

// A size of the span between the extension lines at x = left and x = right, at (x, y)
// where its letters keep between them, else centred between them, else (a span
// narrower than its digits) beside the span, outside the extension line on the side
// `side` (-1 left, 1 right).
void span_number(int x, int y, int value, int left, int right, int side) {
  auto inside = [&](const PictureBox& g) { return g.x0 > left + 0.4 && g.x1 < right - 0.4; };
  const PictureBox g = size_ground(x, y, value);
  const double width = g.x1 - g.x0;
  if (!inside(g)) {
    x = ifix((left + right) / 2.0 - (width - 1.0) / 2.0);
    if (!inside(size_ground(x, y, value))) x = side < 0 ? ifix(left - 1.0 - width) : right + 1;
  }
  number(x, y, value);
}

// A group of n ties spread evenly over a span: draw(offset) for offsets k*span/(n+1).
// A count outside 1 to 5 draws none of the group.
template <class Draw>
void ties(int n, int span, Draw draw) {
  if (n < 1 || n > 5) return;
  for (int k = 1; k <= n; ++k) draw((k * span) / (n + 1));
}

bool drawn_count(int n) { return n >= 1 && n <= 5; }

// The picture's foot: a size no lower than this keeps off the heading that follows the
// picture (18 units under it touched it).
constexpr int kLowest = -10;
// A size under a level break line stands this far below it: its zigzag (11), the
// dimension line and the size's letters (a thick zigzag, a thin one).
constexpr int kBelowBreak = 23;
constexpr int kUnderBreak = 22;
// The sizes of the picture: the lengths in millimetres, the scale ss that fits them into
// the picture and the thicknesses, arm and region in picture units.
struct StripPlan {
  int cv = 2;
  int arm = 0, reg = 0, lcd = 0, lf = 0;
  double ss = 0;
  int w = 0, f = 0, a = 0, h = 0;
};

StripPlan strip_plan(const StripSection& e) {
  const bool constrained = e.type == 1;
  const bool constructional = e.type == 2;
  const int kbw = e.shape;
  const int kg = e.code;
  const int bw = e.bw;
  const int bf = e.bf;
  const int lc = e.lc;
  // Inset of the hoops, in picture units.
  int cv = 2;
  if (bw > 500) cv = (2 * bw) / 500;
  if (bf > 500) cv = (cv * bf) / 500;
  // Millimetres: the flange arm beyond the web face, the element's length along the
  // web beyond the flange face (reg), the drawn length lcd of a hidden column, the
  // length lf along the flange and the overall length lt that sets the scale.
  int arm = std::max(bf, 300);
  int reg = 0;
  int lcd = 0;
  int lf = 0;
  int lt = 0;
  if (kbw == 1) {
    lcd = constrained ? lc : (bw >= 400 ? 2 * bw : 800);
    reg = std::max(bw, 400);
    lt = std::max(lcd, 1200);
  } else if (kbw == 2) {
    lf = bw + 2 * std::max(bf, 300);
    lt = std::max(bw + bf + 300, lf + 600);
    reg = std::max(bw, 300);
    if (constructional && kg == 0) {
      const int r = bf >= 200 ? 200 : 400 - bf;
      reg = r + bf < bw ? bw - bf : r;
    } else if (constructional && kg == 1) {
      reg = 300;
    }
  } else {
    lf = bw + std::max(bf, 300);
    lt = std::max(lf, bf + std::max(bw, 300)) + 600;
    reg = std::max(bw, 300);
    if (constructional && kg == 0) {
      // The calculation takes one length for both arms of the corner, the one from the
      // flange thickness; the picture shows the same region.
      arm = bf >= 200 ? 200 : 400 - bf;
      reg = arm;
    } else if (constructional && kg == 1) {
      arm = 300;
      reg = 300;
    }
  }
  // Mended: asterisks in the book: the hidden column of a constrained element was drawn
  // at the scale of its length alone, and a wall thicker than that length ran beyond the
  // picture and the three places of its lines. The thickness sets the scale where it is
  // the largest extent; elsewhere the picture is as before.
  float s = 130.0f / (std::max({lt, bf, bw}) + 20);
  // Mended: a thick wall ran out of the picture, over the heading above it or the one
  // below it (a wall of 1000 mm: a hidden column 139 units high, a corner wall's sizes 42
  // under the picture). A picture that would stand higher than the box's 120 units with
  // its sizes and break lines is drawn smaller.
  if (kbw == 1 && constrained) s = std::min(s, 88.0f / static_cast<float>(bw));
  if (kbw == 2) s = std::min(s, 122.0f / static_cast<float>(lf + 600));
  if (kbw == 3 && constrained) {
    s = std::min({s, 66.0f / static_cast<float>(arm + 60), 93.0f / static_cast<float>(bw + arm + 60)});
  }
  if (kbw == 3 && constructional) s = std::min(s, 67.0f / static_cast<float>(bw));
  const double ss = s;
  const int w = ifix(bw * ss);
  const int f = ifix(bf * ss);
  const int a = ifix(arm * ss);
  const int h = ifix(reg * ss);
  // Mended: the inset grows with the thicknesses in millimetres, not as drawn: a wall of
  // 2000 mm drawn 14 units thick took an inset of 8 each side, its hoop's sides lines of
  // negative length. It is at most a quarter of the thinner wall as drawn.
  const int thinnest = (kbw == 1 || f == 0) ? w : std::min(w, f);
  cv = std::min(cv, std::max(thinnest / 4, 1));
  return StripPlan{cv, arm, reg, lcd, lf, ss, w, f, a, h};
}

void constrained_hidden_column(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const int l = ifix(p.lcd * p.ss);
  const int x0 = 70 - l / 2;
  // The hoop spans half the element; the other half is the wall beyond it.
  const int h = l / 2;
  const int x = x0 + p.cv;
  TEXRECTANGLE(x, 20 + p.cv, x + h, 20 + p.w);
  ties(e.ties2, h, [&](int o) { vline(x + o, 20 + p.cv, p.w - p.cv); });
  if (e.ties3 == 1) {
    hline(x, p.cv / 2 + p.w / 2 + 20, h);
  } else {
    ties(e.ties3, p.w - p.cv, [&](int o) { hline(x, 20 + p.cv + o, h); });
  }
  book << "\\color{blue}" << endl;
  book << "\\thinlines" << endl;
  hline(x0, 20, l);
  hline(x0, 20 + p.w + p.cv, l);
  vline(x0, 20, p.w + p.cv);
  WAVELINE(x0 + l, 20, x0 + l, 28 + p.w);
  book << "\\color{black}" << endl;
  hline(x0 - 5, 10, h + 10);
  vline(x0, -3, 20);
  vline(x0 + h + p.cv, 5, 12);
  hline(x0 - 5, 0, l + 5);
  vline(x0 + l, -3, 15);
  number(h / 2 + x0, 12, e.lc / 2);
  number(l / 2 + x0 + 10, 2, e.lc);
  number(x0 + l + 15, p.w / 2 + 20, e.bw);
}

void constructional_hidden_column(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const int l = ifix(p.lcd * p.ss);
  const int x0 = 70 - l / 2;
  const int tt = p.w / 2;  // the wall axis lies at y = 60
  book << "\\color{blue}" << endl;
  TEXRECTANGLE(x0, 60 - tt, x0 + p.h, 60 + tt);
  for (int k = 1; k <= 8; ++k) hline(x0, 60 + tt - k * (p.w / 8), p.h);
  book << "\\color{black}" << endl;
  hline(x0, 60 - tt, l);
  hline(x0, 60 + tt, l);
  book << "\\thinlines" << endl;
  WAVELINE(x0 + l, 60 - tt, x0 + l, 60 + tt);
  hline(x0 - 5, 50 - tt, p.h + 10);
  vline(x0, 45 - tt, 12);
  vline(x0 + p.h, 45 - tt, 12);
  number(x0 + p.h / 2 - 5, 40 - tt, p.reg);
  vline(x0 - 8, 55 - tt, p.w + 15);
  hline(x0 - 12, 60 - tt, 10);
  hline(x0 - 12, 60 + tt, 10);
  number(x0 - 25, 60, e.bw);
}

// The flange stands upright at the left, the web runs to the right.
// Mended: the sizes of the flange's thickness and of the element's length stood at
// y = -18 whatever the flange, across the zigzag of its lower break line (" 250" of a
// flange of 250) and some 18 points under the picture, on the heading that follows it.
// They stand under the break line, and the web's axis rises from y = 50 as far as they
// need to keep within 10 units of the picture's foot; the sizes left of the flange end
// left of its dimension line (a wall of 1000 mm: "1000" across it).
void constrained_flange_wall(const StripSection& e, const StripPlan& p) {
  const int lfs = ifix(p.lf * p.ss);
  const int lts = ifix((p.lf + 600) * p.ss);
  const int x0 = 70 - lfs / 2;
  const int ww = p.w / 2;
  const int hl = lfs / 2;
  const double arm = static_cast<double>(0.4f) * lts;  // the flange drawn each side of the axis
  int ym = 50;
  while (ifix(ym - arm) - kBelowBreak < kLowest) ++ym;
  const int ya = ifix(ym - arm);
  const int yb = ifix(ym + arm);
  vline(x0, ya, yb - ya);
  vline(x0 + p.f, ya, ym - ww - ya);
  hline(x0 + p.f, ym - ww, p.f - x0 + 90);
  hline(x0 + p.f, ym + ww, p.f - x0 + 90);
  vline(x0 + p.f, ym + ww, yb - ym - ww);
  WAVELINE(2 * p.f + 90, ym - ww, 2 * p.f + 90, ym + ww);
  WAVELINE(x0, yb, x0 + p.f, yb);
  WAVELINE(x0, ya, x0 + p.f, ya);
  TEXRECTANGLE(x0 + p.cv, ym - hl, x0 + p.f - p.cv, ym + hl);
  TEXRECTANGLE(x0 + p.cv, ym - ww + p.cv, x0 + p.f + p.h - p.cv, ym + ww - p.cv);
  ties(e.ties2, p.h, [&](int o) { vline(x0 + p.f + o, ym - ww + p.cv, p.w - 2 * p.cv); });
  // The ③ ties are shared out between the two flange arms.
  if (drawn_count(e.ties3)) {
    ties(e.ties3 / 2, p.a, [&](int o) {
      hline(x0 + p.cv, ym + ww + o, p.f - 2 * p.cv);
      hline(x0 + p.cv, ym - ww - o, p.f - 2 * p.cv);
    });
  }
  ties(e.ties4, p.f, [&](int o) { vline(x0 + o, ym - hl, lfs); });
  if (drawn_count(e.ties5)) {
    // Symmetric about the web axis.
    if (e.ties5 % 2 == 1) hline(x0 + p.cv, ym, p.f + p.h - 2 * p.cv);
    for (int j = 1; j <= e.ties5 / 2; ++j) {
      const int o = ((e.ties5 + 1 - 2 * j) * p.w) / (2 * (e.ties5 + 1));
      hline(x0 + p.cv, ym + o, p.f + p.h - 2 * p.cv);
      hline(x0 + p.cv, ym - o, p.f + p.h - 2 * p.cv);
    }
  }
  // Under the lower break line's zigzag, which reaches 11 below it.
  const int dims = ya - 14;
  hline(x0 - 5, dims, p.f + p.h - 2 * p.cv + 10);
  vline(x0, dims - 6, 10);
  vline(x0 + p.f, dims - 6, 10);
  vline(x0 + p.f + p.h - p.cv, dims - 6, 30);
  span_number(p.f / 2 + x0 - 5, dims - 9, e.bf, x0, x0 + p.f, -1);
  span_number(p.h / 2 + x0 + p.f - 8, dims - 9, p.reg, x0 + p.f, x0 + p.f + p.h - p.cv, 1);
  // The sizes left of the dimension line at x = 6, their digits ending 5 units right of
  // x = -11 as three digits do, and left of its ticks (from x = 3) where those run
  // through their height (a wall drawn thinner than its size's digits).
  const int ticks[] = {ym - ww, ym + ww, ym - hl, ym + hl};
  auto left_of_line = [&](int y, int value) {
    const double width = size_ground(0, 0, value).x1 - 0.5;
    const bool on_tick =
        std::any_of(std::begin(ticks), std::end(ticks), [&](int t) { return t + 0.4 > y - 0.5 && t - 0.4 < y + 7.3; });
    return std::min(-11, static_cast<int>(std::floor((on_tick ? 2.0 : 5.0) - width)));
  };
  hline(3, ym - ww, 10);
  hline(3, ym + ww, 10);
  number(left_of_line(ym + ww + p.a / 2, p.arm), ym + ww + p.a / 2, p.arm);
  number(left_of_line(ym - ww - p.a / 2, p.arm), ym - ww - p.a / 2, p.arm);
  vline(6, ym - hl - 5, lfs + 10);
  number(left_of_line(ym, e.bw), ym, e.bw);
  hline(3, ym - hl, 10);
  hline(3, ym + hl, 10);
}

// The flange stands upright at the left, the web runs to the right.
// Mended: the sizes of the flange's thickness and of the element's length stood at
// y = -14 whatever the flange, 14 points under the picture, and on each other where a
// span was narrower than its digits (a wall of 1000 mm on a flange of 150). They stand
// under the lower break line as before and the web's axis rises from y = 60 as far as
// they need to keep within 10 units of the picture's foot; each size between its
// extension lines or beside them.
void constructional_flange_wall(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const int lfs = ifix(p.lf * p.ss);
  const int lts = ifix((p.lf + 600) * p.ss);
  const int x0 = 70 - lfs / 2;
  const int ww = p.w / 2;
  const double arm = static_cast<double>(0.4f) * lts;  // the flange drawn each side of the axis
  int ym = 60;
  while (ifix(ym - arm) - kUnderBreak < kLowest) ++ym;
  const int ya = ifix(ym - arm);
  const int yb = ifix(arm + ym);
  vline(x0, ya, yb - ya);
  vline(x0 + p.f, ya, ym - (ya + ww));
  hline(x0 + p.f, ym - ww, 90);
  hline(x0 + p.f, ww + ym, 90);
  vline(x0 + p.f, ww + ym, yb - ww - ym);
  book << "\\thinlines" << endl;
  WAVELINE(x0 + p.f + 90, ym - ww, x0 + p.f + 90, ym + ww);
  WAVELINE(x0, yb, x0 + p.f, yb);
  WAVELINE(x0, ya, x0 + p.f, ya);
  book << "\\thicklines" << endl;
  book << "\\color{blue}" << endl;
  TEXRECTANGLE(x0, ym - ww, x0 + p.f + p.h, ym + ww);
  for (int k = 1; k <= 8; ++k) hline(x0, ww - k * (p.w / 8) + ym, p.f + p.h);
  book << "\\color{black}" << endl;
  book << "\\thinlines" << endl;
  hline(x0 - 5, ya - 12, p.f + p.h + 10);
  vline(x0, ya - 16, 10);
  vline(x0 + p.f, ya - 16, 10);
  vline(x0 + p.f + p.h, ya - 16, 10);
  span_number(p.f / 2 + x0 - 5, ya - kUnderBreak, e.bf, x0, x0 + p.f, -1);
  span_number(p.h / 2 + x0 + p.f - 5, ya - kUnderBreak, p.reg, x0 + p.f, x0 + p.f + p.h, 1);
  vline(x0 + p.f + 105, ym - 5 - ww, p.w + 10);
  hline(x0 + p.f + 100, ym - ww, 10);
  hline(x0 + p.f + 100, ym + ww, 10);
  number(x0 + p.f + 108, ym, e.bw);
}

// The web runs along the bottom to the right, the flange rises at the left.
// Mended: the web stood with its top at y = 45 whatever its thickness, so that a thick
// wall put it and the sizes under it below the picture (a wall of 1000 mm: " 200" at y =
// -42, on the heading that follows); and the sizes of the flange's thickness and of the
// element's length stood at fixed offsets, on the extension lines of a span narrower than
// their digits. The web's foot stands 18 units up at least; each size between its
// extension lines, or beside them where the span is narrower than its digits.
void constrained_corner_wall(const StripSection& e, const StripPlan& p) {
  const int lfs = ifix(p.lf * p.ss);
  const int x0 = 70 - lfs / 2;
  const int yb = std::max(45 - p.w, 18);
  const int web_top = yb + p.w;
  const int top = ifix(web_top + p.a + 60 * p.ss);
  vline(x0, yb, top - yb);
  vline(x0 + p.f, yb + p.w, top - yb - p.w);
  hline(x0 + p.f, yb + p.w, 120 - p.f);
  hline(x0, yb, 120);
  WAVELINE(x0 + 120, yb, x0 + 120, yb + p.w);
  WAVELINE(x0, top, x0 + p.f, top);
  TEXRECTANGLE(x0 + p.cv, yb + p.cv, x0 + p.f - p.cv, yb + p.w + p.a);
  TEXRECTANGLE(x0 + p.cv, yb + p.cv, x0 + p.f + p.h, yb + p.w - p.cv);
  ties(e.ties2, p.h, [&](int o) { vline(x0 + p.f + o, yb + p.cv, p.w - 2 * p.cv); });
  ties(e.ties3, p.a, [&](int o) { hline(x0 + p.cv, yb + p.w + o, p.f - 2 * p.cv); });
  ties(e.ties4, p.f, [&](int o) { vline(x0 + o, yb + p.cv, p.w + p.a - p.cv); });
  ties(e.ties5, p.w, [&](int o) { hline(x0 + p.cv, yb + o, p.f + p.h - p.cv); });
  unit(9) << "\\thinlines" << endl;
  hline(x0 - 5, yb - 10, p.f + p.h + 10);
  vline(x0, yb - 15, 10);
  vline(x0 + p.f, yb - 15, 10);
  vline(x0 + p.f + p.h, yb - 15, 10);
  span_number(p.f / 2 + x0 - 5, yb - 20, e.bf, x0, x0 + p.f, -1);
  span_number(p.h / 2 + x0 + p.f - 5, yb - 20, p.reg, x0 + p.f, x0 + p.f + p.h, 1);
  vline(x0 - 10, yb - 5, p.w + p.a + 10);
  number(x0 - 30, p.w / 2 + yb, e.bw);
  number(x0 - 30, p.a / 2 + web_top - 5, p.arm);
  hline(x0 - 15, yb + p.w + p.a, 10);
  hline(x0 - 15, yb + p.w, 10);
  hline(x0 - 15, yb, 10);
}

// The web runs along the bottom to the right, the flange rises at the left.
// Mended: as the constrained corner wall's, the web's foot stands 23 units up at least,
// and each size between its extension lines or beside them (" 180" and " 220" of a wall
// of 1000 mm stood over each other 29 units under the picture); the flange's break line
// stands at y = 111 at most, where its zigzag rose 5 units above the picture (a flange
// arm of 220 mm) onto the heading over it.
void constructional_corner_wall(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const int lfs = ifix(p.lf * p.ss);
  const int x0 = 70 - lfs / 2;
  const int yb = std::max(55 - p.w, 23);
  const int web_top = yb + p.w;
  const int top = web_top + p.a;
  const int brk = std::min(p.a + 90, 111);  // the flange's break, its zigzag within the box
  vline(x0, yb, brk - yb);
  vline(x0 + p.f, web_top, brk - web_top);
  hline(x0 + p.f, web_top, 90);
  hline(x0, yb, p.f + 90);
  WAVELINE(x0 + p.f + 90, yb, x0 + p.f + 90, web_top);
  WAVELINE(x0, brk, x0 + p.f, brk);
  // The region: its end in the web, its top in the flange arm, and ten hatch lines,
  // across the arm above the web and through to the region's end below.
  book << "\\color{blue}" << endl;
  vline(x0 + p.f + p.h, yb, p.w);
  hline(x0, top, p.f);
  const int step = (p.w + p.a) / 10;
  for (int k = 1; k <= 10; ++k) {
    const int d = k * step;
    hline(x0, top - d, d <= p.a ? p.f : p.f + p.h);
  }
  book << "\\color{black}" << endl;
  book << "\\thinlines" << endl;
  hline(x0 - 5, yb - 20, p.f + p.h + 10);
  vline(x0, yb - 25, 15);
  vline(x0 + p.f, yb - 25, 15);
  vline(x0 + p.f + p.h, yb - 25, 15);
  span_number(p.f / 2 + x0 - 3, yb - 17, e.bf, x0, x0 + p.f, -1);
  span_number(p.h / 2 + x0 + p.f - 7, yb - 17, p.reg, x0 + p.f, x0 + p.f + p.h, 1);
  vline(x0 - 10, yb - 5, p.w + p.a + 10);
  number(x0 - 27, p.w / 2 + yb, e.bw);
  number(x0 - 27, std::max(p.a / 2 + web_top - 5, p.w / 2 + yb + 8), p.arm);  // clear of the wall's size
  hline(x0 - 15, top, 10);
  hline(x0 - 15, yb + p.w, 10);
  hline(x0 - 15, yb, 10);
}

}  // namespace

void TEXFSTRIPW(const StripSection& e) {
  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(0,0)" << endl;
  book << "\\color{black}" << endl;
  book << "\\thicklines" << endl;
  book << "\\color{black}" << endl;
  const bool constrained = e.type == 1;
  const bool constructional = e.type == 2;
  if (!(constrained || constructional) || e.shape < 1 || e.shape > 3) {
    book << "\\end{picture}" << endl;
    return;
  }
  const StripPlan p = strip_plan(e);
  if (e.shape == 1) {
    if (constrained) {
      constrained_hidden_column(e, p);
    } else {
      constructional_hidden_column(e, p);
    }
  } else if (e.shape == 2) {
    if (constrained) {
      constrained_flange_wall(e, p);
    } else {
      constructional_flange_wall(e, p);
    }
  } else if (constrained) {
    constrained_corner_wall(e, p);
  } else {
    constructional_corner_wall(e, p);
  }
  book << "\\end{picture}" << endl;
}

}  // namespace zoq
