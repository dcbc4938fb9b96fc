#include "book/texwall.h"

#include <algorithm>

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

// A group of n ties spread evenly over a span: draw(offset) for offsets k*span/(n+1).
// A count outside 1 to 5 draws none of the group.
template <class Draw>
void ties(int n, int span, Draw draw) {
  if (n < 1 || n > 5) return;
  for (int k = 1; k <= n; ++k) draw((k * span) / (n + 1));
}

bool drawn_count(int n) { return n >= 1 && n <= 5; }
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
  const float s = 130.0f / (std::max({lt, bf, bw}) + 20);
  const double ss = s;
  const int w = ifix(bw * ss);
  const int f = ifix(bf * ss);
  const int a = ifix(arm * ss);
  const int h = ifix(reg * ss);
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
void constrained_flange_wall(const StripSection& e, const StripPlan& p) {
  const int lfs = ifix(p.lf * p.ss);
  const int lts = ifix((p.lf + 600) * p.ss);
  const int x0 = 70 - lfs / 2;
  const int ww = p.w / 2;
  const int hl = lfs / 2;
  const int ya = ifix(50 - static_cast<double>(0.4f) * lts);
  const int yb = ifix(50 + static_cast<double>(0.4f) * lts);
  vline(x0, ya, yb - ya);
  vline(x0 + p.f, ya, 50 - ww - ya);
  hline(x0 + p.f, 50 - ww, p.f - x0 + 90);
  hline(x0 + p.f, 50 + ww, p.f - x0 + 90);
  vline(x0 + p.f, 50 + ww, yb - 50 - ww);
  WAVELINE(2 * p.f + 90, 50 - ww, 2 * p.f + 90, 50 + ww);
  WAVELINE(x0, yb, x0 + p.f, yb);
  WAVELINE(x0, ya, x0 + p.f, ya);
  TEXRECTANGLE(x0 + p.cv, 50 - hl, x0 + p.f - p.cv, 50 + hl);
  TEXRECTANGLE(x0 + p.cv, 50 - ww + p.cv, x0 + p.f + p.h - p.cv, 50 + ww - p.cv);
  ties(e.ties2, p.h, [&](int o) { vline(x0 + p.f + o, 50 - ww + p.cv, p.w - 2 * p.cv); });
  // The ③ ties are shared out between the two flange arms.
  if (drawn_count(e.ties3)) {
    ties(e.ties3 / 2, p.a, [&](int o) {
      hline(x0 + p.cv, 50 + ww + o, p.f - 2 * p.cv);
      hline(x0 + p.cv, 50 - ww - o, p.f - 2 * p.cv);
    });
  }
  ties(e.ties4, p.f, [&](int o) { vline(x0 + o, 50 - hl, lfs); });
  if (drawn_count(e.ties5)) {
    // Symmetric about the web axis.
    if (e.ties5 % 2 == 1) hline(x0 + p.cv, 50, p.f + p.h - 2 * p.cv);
    for (int j = 1; j <= e.ties5 / 2; ++j) {
      const int o = ((e.ties5 + 1 - 2 * j) * p.w) / (2 * (e.ties5 + 1));
      hline(x0 + p.cv, 50 + o, p.f + p.h - 2 * p.cv);
      hline(x0 + p.cv, 50 - o, p.f + p.h - 2 * p.cv);
    }
  }
  hline(x0 - 5, -9, p.f + p.h - 2 * p.cv + 10);
  vline(x0, -15, 10);
  vline(x0 + p.f, -15, 10);
  vline(x0 + p.f + p.h - p.cv, -15, 30);
  number(p.f / 2 + x0 - 5, -18, e.bf);
  number(p.h / 2 + x0 + p.f - 8, -18, p.reg);
  hline(3, 50 - ww, 10);
  hline(3, 50 + ww, 10);
  number(-11, 50 + ww + p.a / 2, p.arm);
  number(-11, 50 - ww - p.a / 2, p.arm);
  vline(6, 50 - hl - 5, lfs + 10);
  number(-11, 50, e.bw);
  hline(3, 50 - hl, 10);
  hline(3, 50 + hl, 10);
}

// The flange stands upright at the left, the web runs to the right.
void constructional_flange_wall(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const int lfs = ifix(p.lf * p.ss);
  const int lts = ifix((p.lf + 600) * p.ss);
  const int x0 = 70 - lfs / 2;
  const int ww = p.w / 2;
  const int ya = ifix(60 - static_cast<double>(0.4f) * lts);
  const int yb = ifix(static_cast<double>(0.4f) * lts + 60);
  vline(x0, ya, yb - ya);
  vline(x0 + p.f, ya, 60 - (ya + ww));
  hline(x0 + p.f, 60 - ww, 90);
  hline(x0 + p.f, ww + 60, 90);
  vline(x0 + p.f, ww + 60, yb - ww - 60);
  book << "\\thinlines" << endl;
  WAVELINE(x0 + p.f + 90, 60 - ww, x0 + p.f + 90, 60 + ww);
  WAVELINE(x0, yb, x0 + p.f, yb);
  WAVELINE(x0, ya, x0 + p.f, ya);
  book << "\\thicklines" << endl;
  book << "\\color{blue}" << endl;
  TEXRECTANGLE(x0, 60 - ww, x0 + p.f + p.h, 60 + ww);
  for (int k = 1; k <= 8; ++k) hline(x0, ww - k * (p.w / 8) + 60, p.f + p.h);
  book << "\\color{black}" << endl;
  book << "\\thinlines" << endl;
  hline(x0 - 5, -4, p.f + p.h + 10);
  vline(x0, -8, 10);
  vline(x0 + p.f, -8, 10);
  vline(x0 + p.f + p.h, -8, 10);
  number(p.f / 2 + x0 - 5, -14, e.bf);
  number(p.h / 2 + x0 + p.f - 5, -14, p.reg);
  vline(x0 + p.f + 105, 55 - ww, p.w + 10);
  hline(x0 + p.f + 100, 60 - ww, 10);
  hline(x0 + p.f + 100, 60 + ww, 10);
  number(x0 + p.f + 108, 60, e.bw);
}

// The web runs along the bottom to the right, the flange rises at the left.
void constrained_corner_wall(const StripSection& e, const StripPlan& p) {
  const int lfs = ifix(p.lf * p.ss);
  const int x0 = 70 - lfs / 2;
  const int yb = 45 - p.w;
  const int top = ifix(45 + p.a + 60 * p.ss);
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
  hline(x0 - 5, yb - 10, p.f + p.h + 10);
  vline(x0, yb - 15, 10);
  vline(x0 + p.f, yb - 15, 10);
  vline(x0 + p.f + p.h, yb - 15, 10);
  number(p.f / 2 + x0 - 5, yb - 20, e.bf);
  number(p.h / 2 + x0 + p.f - 5, yb - 20, p.reg);
  vline(x0 - 10, yb - 5, p.w + p.a + 10);
  number(x0 - 30, p.w / 2 + yb, e.bw);
  number(x0 - 30, p.a / 2 + 40, p.arm);
  hline(x0 - 15, yb + p.w + p.a, 10);
  hline(x0 - 15, yb + p.w, 10);
  hline(x0 - 15, yb, 10);
}

// The web runs along the bottom to the right, the flange rises at the left.
void constructional_corner_wall(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const int lfs = ifix(p.lf * p.ss);
  const int x0 = 70 - lfs / 2;
  const int yb = 55 - p.w;
  const int top = yb + p.w + p.a;
  vline(x0, yb, p.a + 90 - yb);
  vline(x0 + p.f, yb + p.w, p.a + 90 - yb - p.w);
  hline(x0 + p.f, yb + p.w, 90);
  hline(x0, yb, p.f + 90);
  WAVELINE(x0 + p.f + 90, yb, x0 + p.f + 90, yb + p.w);
  WAVELINE(x0, p.a + 90, x0 + p.f, p.a + 90);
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
  number(p.f / 2 + x0 - 3, yb - 17, e.bf);
  number(p.h / 2 + x0 + p.f - 7, yb - 17, p.reg);
  vline(x0 - 10, yb - 5, p.w + p.a + 10);
  number(x0 - 27, p.w / 2 + yb, e.bw);
  number(x0 - 27, p.a / 2 + 50, p.arm);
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
