// The coupling-beam elevations of modules 905 and 906 on screen and in the book.
#include "walls/coupling_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "book/figframe.h"
#include "book/texprimitives.h"
#include "kit/kit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

void polyline(const std::vector<double>& xs, const std::vector<double>& ys) {
  for (size_t i = 0; i + 1 < xs.size(); ++i) IGrJoin(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

// Mended: an angle typed beyond any turn (3e38°) overflowed to an infinity in degrees
// times π and drew the lines at NaN; the angle is taken within one turn first, which
// leaves every angle below 360° as it was.
float sine(float alpha) { return std::sin(std::fmod(alpha, 360.0f) * 3.1416f / 180.0f); }

}  // namespace

// ------------------------------------------------------------------ screen

void FIGLBX0(int h, float /*alpha*/, int ln) {
  // Mended: a span of 1 mm kept the scale of the previous drawing; every span up to
  // 1 mm is drawn at one unit a millimetre, and nothing is kept between drawings.
  const float s = ln > 1 ? 500.0f / static_cast<float>(ln) : 1.0f;
  const float hs = static_cast<float>(h) * s;
  const float yb = 500.0f - hs / 2.0f;
  const float yt = 500.0f + hs / 2.0f;
  preview_frame();
  IGrJoin(250, yb, 750, yb);
  IGrJoin(250, yt, 750, yt);
  IGrJoin(250, 900, 250, yt);
  IGrJoin(250, yb, 250, 100);
  IGrJoin(750, 900, 750, yt);
  IGrJoin(750, yb, 750, 100);
  IGrLineWidth(1.0);
  polyline({50, 50, 80, 20, 50, 50}, {900, 530, 510, 490, 470, 100});
  polyline({950, 950, 980, 920, 950, 950}, {900, 530, 510, 490, 470, 100});
  polyline({10, 120, 140, 160, 180, 290}, {900, 900, 930, 870, 900, 900});
  polyline({990, 880, 860, 840, 820, 710}, {900, 900, 930, 870, 900, 900});
  polyline({10, 120, 140, 160, 180, 290}, {100, 100, 130, 70, 100, 100});
  polyline({990, 880, 860, 840, 820, 710}, {100, 100, 130, 70, 100, 100});
  IGrColourN(32);
  WGrTextInteger(500, 70, ln, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(890, 500, h, 5);
  WGrTextOrientation(1, 0.0, 0, 1);
}

void draw_concentrated_diagonals(float alpha) {
  IGrColourN(160);
  IGrLineWidth(2.0);
  const float u = 400.0f * sine(alpha);
  const float w = 450.0f * sine(alpha);
  IGrJoin(100, 450.0f - u, 950, 450.0f + w);
  IGrJoin(50, 550.0f - w, 900, 550.0f + u);
  IGrJoin(50, 450.0f + w, 900, 450.0f - u);
  IGrJoin(100, 550.0f + u, 950, 550.0f - w);
}

void FIGLBX(int h, float alpha, int ln) {
  FIGLBX0(h, alpha, ln);
  draw_concentrated_diagonals(alpha);
}

void FIGLBCC(int h, float alpha, int ln) {
  FIGLBX0(h, alpha, ln);
  IGrColourN(160);
  IGrLineWidth(2.0);
  const float v = 500.0f * sine(alpha);
  const float a = 500.0f - v / 2.0f;
  const float b = 500.0f + v / 2.0f;
  IGrJoin(100, 500.0f - v, 900, 500.0f + v);
  IGrJoin(100, 500.0f + v, 900, 500.0f - v);
  IGrJoin(100, a, 500, b);
  IGrJoin(500, b, 900, a);
  IGrJoin(80, b, 920, b);
  IGrJoin(100, b, 500, a);
  IGrJoin(500, a, 900, b);
  IGrJoin(80, a, 920, a);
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
