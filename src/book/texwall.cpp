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
  const float s = 130.0f / (std::max(lt, bf) + 20);
  const double ss = s;
  const int w = ifix(bw * ss);
  const int f = ifix(bf * ss);
  const int a = ifix(arm * ss);
  const int h = ifix(reg * ss);
  return StripPlan{cv, arm, reg, lcd, lf, ss, w, f, a, h};
}

void constrained_hidden_column(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const double ss = p.ss;
  const int cv = p.cv;
  const int lcd = p.lcd;
  const int w = p.w;
  const int bw = e.bw;
  const int i2 = e.ties2;
  const int i3 = e.ties3;
  const int lc = e.lc;
  const int l = ifix(lcd * ss);
  const int x0 = 70 - l / 2;
  // The hoop spans half the element; the other half is the wall beyond it.
  const int h = l / 2;
  const int x = x0 + cv;
  TEXRECTANGLE(x, 20 + cv, x + h, 20 + w);
  ties(i2, h, [&](int o) { vline(x + o, 20 + cv, w - cv); });
  if (i3 == 1) {
    hline(x, cv / 2 + w / 2 + 20, h);
  } else {
    ties(i3, w - cv, [&](int o) { hline(x, 20 + cv + o, h); });
  }
  book << "\\color{blue}" << endl;
  book << "\\thinlines" << endl;
  hline(x0, 20, l);
  hline(x0, 20 + w + cv, l);
  vline(x0, 20, w + cv);
  WAVELINE(x0 + l, 20, x0 + l, 28 + w);
  book << "\\color{black}" << endl;
  hline(x0 - 5, 10, h + 10);
  vline(x0, -3, 20);
  vline(x0 + h + cv, 5, 12);
  hline(x0 - 5, 0, l + 5);
  vline(x0 + l, -3, 15);
  number(h / 2 + x0, 12, lc / 2);
  number(l / 2 + x0 + 10, 2, lc);
  number(x0 + l + 15, w / 2 + 20, bw);
}

void constructional_hidden_column(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const double ss = p.ss;
  const int reg = p.reg;
  const int lcd = p.lcd;
  const int w = p.w;
  const int h = p.h;
  const int bw = e.bw;
  const int l = ifix(lcd * ss);
  const int x0 = 70 - l / 2;
  const int tt = w / 2;  // the wall axis lies at y = 60
  book << "\\color{blue}" << endl;
  TEXRECTANGLE(x0, 60 - tt, x0 + h, 60 + tt);
  for (int k = 1; k <= 8; ++k) hline(x0, 60 + tt - k * (w / 8), h);
  book << "\\color{black}" << endl;
  hline(x0, 60 - tt, l);
  hline(x0, 60 + tt, l);
  book << "\\thinlines" << endl;
  WAVELINE(x0 + l, 60 - tt, x0 + l, 60 + tt);
  hline(x0 - 5, 50 - tt, h + 10);
  vline(x0, 45 - tt, 12);
  vline(x0 + h, 45 - tt, 12);
  number(x0 + h / 2 - 5, 40 - tt, reg);
  vline(x0 - 8, 55 - tt, w + 15);
  hline(x0 - 12, 60 - tt, 10);
  hline(x0 - 12, 60 + tt, 10);
  number(x0 - 25, 60, bw);
}

// The flange stands upright at the left, the web runs to the right.
void constrained_flange_wall(const StripSection& e, const StripPlan& p) {
  const double ss = p.ss;
  const int cv = p.cv;
  const int arm = p.arm;
  const int reg = p.reg;
  const int lf = p.lf;
  const int w = p.w;
  const int f = p.f;
  const int a = p.a;
  const int h = p.h;
  const int bw = e.bw;
  const int bf = e.bf;
  const int i2 = e.ties2;
  const int i3 = e.ties3;
  const int i4 = e.ties4;
  const int i5 = e.ties5;
  const int lfs = ifix(lf * ss);
  const int lts = ifix((lf + 600) * ss);
  const int x0 = 70 - lfs / 2;
  const int ww = w / 2;
  const int hl = lfs / 2;
  const int ya = ifix(50 - static_cast<double>(0.4f) * lts);
  const int yb = ifix(50 + static_cast<double>(0.4f) * lts);
  vline(x0, ya, yb - ya);
  vline(x0 + f, ya, 50 - ww - ya);
  hline(x0 + f, 50 - ww, f - x0 + 90);
  hline(x0 + f, 50 + ww, f - x0 + 90);
  vline(x0 + f, 50 + ww, yb - 50 - ww);
  WAVELINE(2 * f + 90, 50 - ww, 2 * f + 90, 50 + ww);
  WAVELINE(x0, yb, x0 + f, yb);
  WAVELINE(x0, ya, x0 + f, ya);
  TEXRECTANGLE(x0 + cv, 50 - hl, x0 + f - cv, 50 + hl);
  TEXRECTANGLE(x0 + cv, 50 - ww + cv, x0 + f + h - cv, 50 + ww - cv);
  ties(i2, h, [&](int o) { vline(x0 + f + o, 50 - ww + cv, w - 2 * cv); });
  // The ③ ties are shared out between the two flange arms.
  if (drawn_count(i3)) {
    ties(i3 / 2, a, [&](int o) {
      hline(x0 + cv, 50 + ww + o, f - 2 * cv);
      hline(x0 + cv, 50 - ww - o, f - 2 * cv);
    });
  }
  ties(i4, f, [&](int o) { vline(x0 + o, 50 - hl, lfs); });
  if (drawn_count(i5)) {
    // Symmetric about the web axis.
    if (i5 % 2 == 1) hline(x0 + cv, 50, f + h - 2 * cv);
    for (int j = 1; j <= i5 / 2; ++j) {
      const int o = ((i5 + 1 - 2 * j) * w) / (2 * (i5 + 1));
      hline(x0 + cv, 50 + o, f + h - 2 * cv);
      hline(x0 + cv, 50 - o, f + h - 2 * cv);
    }
  }
  hline(x0 - 5, -9, f + h - 2 * cv + 10);
  vline(x0, -15, 10);
  vline(x0 + f, -15, 10);
  vline(x0 + f + h - cv, -15, 30);
  number(f / 2 + x0 - 5, -18, bf);
  number(h / 2 + x0 + f - 8, -18, reg);
  hline(3, 50 - ww, 10);
  hline(3, 50 + ww, 10);
  number(-11, 50 + ww + a / 2, arm);
  number(-11, 50 - ww - a / 2, arm);
  vline(6, 50 - hl - 5, lfs + 10);
  number(-11, 50, bw);
  hline(3, 50 - hl, 10);
  hline(3, 50 + hl, 10);
}

// The flange stands upright at the left, the web runs to the right.
void constructional_flange_wall(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const double ss = p.ss;
  const int reg = p.reg;
  const int lf = p.lf;
  const int w = p.w;
  const int f = p.f;
  const int h = p.h;
  const int bw = e.bw;
  const int bf = e.bf;
  const int lfs = ifix(lf * ss);
  const int lts = ifix((lf + 600) * ss);
  const int x0 = 70 - lfs / 2;
  const int ww = w / 2;
  const int ya = ifix(60 - static_cast<double>(0.4f) * lts);
  const int yb = ifix(static_cast<double>(0.4f) * lts + 60);
  vline(x0, ya, yb - ya);
  vline(x0 + f, ya, 60 - (ya + ww));
  hline(x0 + f, 60 - ww, 90);
  hline(x0 + f, ww + 60, 90);
  vline(x0 + f, ww + 60, yb - ww - 60);
  book << "\\thinlines" << endl;
  WAVELINE(x0 + f + 90, 60 - ww, x0 + f + 90, 60 + ww);
  WAVELINE(x0, yb, x0 + f, yb);
  WAVELINE(x0, ya, x0 + f, ya);
  book << "\\thicklines" << endl;
  book << "\\color{blue}" << endl;
  TEXRECTANGLE(x0, 60 - ww, x0 + f + h, 60 + ww);
  for (int k = 1; k <= 8; ++k) hline(x0, ww - k * (w / 8) + 60, f + h);
  book << "\\color{black}" << endl;
  book << "\\thinlines" << endl;
  hline(x0 - 5, -4, f + h + 10);
  vline(x0, -8, 10);
  vline(x0 + f, -8, 10);
  vline(x0 + f + h, -8, 10);
  number(f / 2 + x0 - 5, -14, bf);
  number(h / 2 + x0 + f - 5, -14, reg);
  vline(x0 + f + 105, 55 - ww, w + 10);
  hline(x0 + f + 100, 60 - ww, 10);
  hline(x0 + f + 100, 60 + ww, 10);
  number(x0 + f + 108, 60, bw);
}

// The web runs along the bottom to the right, the flange rises at the left.
void constrained_corner_wall(const StripSection& e, const StripPlan& p) {
  const double ss = p.ss;
  const int cv = p.cv;
  const int arm = p.arm;
  const int reg = p.reg;
  const int lf = p.lf;
  const int w = p.w;
  const int f = p.f;
  const int a = p.a;
  const int h = p.h;
  const int bw = e.bw;
  const int bf = e.bf;
  const int i2 = e.ties2;
  const int i3 = e.ties3;
  const int i4 = e.ties4;
  const int i5 = e.ties5;
  const int lfs = ifix(lf * ss);
  const int x0 = 70 - lfs / 2;
  const int yb = 45 - w;
  const int top = ifix(45 + a + 60 * ss);
  vline(x0, yb, top - yb);
  vline(x0 + f, yb + w, top - yb - w);
  hline(x0 + f, yb + w, 120 - f);
  hline(x0, yb, 120);
  WAVELINE(x0 + 120, yb, x0 + 120, yb + w);
  WAVELINE(x0, top, x0 + f, top);
  TEXRECTANGLE(x0 + cv, yb + cv, x0 + f - cv, yb + w + a);
  TEXRECTANGLE(x0 + cv, yb + cv, x0 + f + h, yb + w - cv);
  ties(i2, h, [&](int o) { vline(x0 + f + o, yb + cv, w - 2 * cv); });
  ties(i3, a, [&](int o) { hline(x0 + cv, yb + w + o, f - 2 * cv); });
  ties(i4, f, [&](int o) { vline(x0 + o, yb + cv, w + a - cv); });
  ties(i5, w, [&](int o) { hline(x0 + cv, yb + o, f + h - cv); });
  hline(x0 - 5, yb - 10, f + h + 10);
  vline(x0, yb - 15, 10);
  vline(x0 + f, yb - 15, 10);
  vline(x0 + f + h, yb - 15, 10);
  number(f / 2 + x0 - 5, yb - 20, bf);
  number(h / 2 + x0 + f - 5, yb - 20, reg);
  vline(x0 - 10, yb - 5, w + a + 10);
  number(x0 - 30, w / 2 + yb, bw);
  number(x0 - 30, a / 2 + 40, arm);
  hline(x0 - 15, yb + w + a, 10);
  hline(x0 - 15, yb + w, 10);
  hline(x0 - 15, yb, 10);
}

// The web runs along the bottom to the right, the flange rises at the left.
void constructional_corner_wall(const StripSection& e, const StripPlan& p) {
  Unit& book = unit(9);
  const double ss = p.ss;
  const int arm = p.arm;
  const int reg = p.reg;
  const int lf = p.lf;
  const int w = p.w;
  const int f = p.f;
  const int a = p.a;
  const int h = p.h;
  const int bw = e.bw;
  const int bf = e.bf;
  const int lfs = ifix(lf * ss);
  const int x0 = 70 - lfs / 2;
  const int yb = 55 - w;
  const int top = yb + w + a;
  vline(x0, yb, a + 90 - yb);
  vline(x0 + f, yb + w, a + 90 - yb - w);
  hline(x0 + f, yb + w, 90);
  hline(x0, yb, f + 90);
  WAVELINE(x0 + f + 90, yb, x0 + f + 90, yb + w);
  WAVELINE(x0, a + 90, x0 + f, a + 90);
  // The region: its end in the web, its top in the flange arm, and ten hatch lines,
  // across the arm above the web and through to the region's end below.
  book << "\\color{blue}" << endl;
  vline(x0 + f + h, yb, w);
  hline(x0, top, f);
  const int step = (w + a) / 10;
  for (int k = 1; k <= 10; ++k) {
    const int d = k * step;
    hline(x0, top - d, d <= a ? f : f + h);
  }
  book << "\\color{black}" << endl;
  book << "\\thinlines" << endl;
  hline(x0 - 5, yb - 20, f + h + 10);
  vline(x0, yb - 25, 15);
  vline(x0 + f, yb - 25, 15);
  vline(x0 + f + h, yb - 25, 15);
  number(f / 2 + x0 - 3, yb - 17, bf);
  number(h / 2 + x0 + f - 7, yb - 17, reg);
  vline(x0 - 10, yb - 5, w + a + 10);
  number(x0 - 27, w / 2 + yb, bw);
  number(x0 - 27, a / 2 + 50, arm);
  hline(x0 - 15, top, 10);
  hline(x0 - 15, yb + w, 10);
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
