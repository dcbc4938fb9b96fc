#include "book/texmembers.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "book/texlabels.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
using book_lines::end_picture;
using book_lines::ifix;
using book_lines::segment;
using book_lines::segment5;

namespace {

// A dashed run of 3-unit strokes along an edge of the slab panel.
void dashed_run(int x, int y, const char* step, int count, const char* dir) {
  unit(9) << "\\multiput(" << I(4, x) << "," << I(4, y) << ")(" << step << "){" << I(4, count) << "}{\\line(" << dir
          << "){3}}" << endl;
}

// A number label of the slab panel.
void panel_label(int x, int y, int value) {
  unit(9) << "\\put(" << I(3, x) << "," << I(3, y) << "){\\shortstack{" << I(4, value) << "}}" << endl;
}

}  // namespace

void TEXFIGPL(int lx, int ly, int k1, int k2, int k3, int k4) {
  const float s = (lx <= 800 && ly <= 800) ? 0.1f : 100.0f / (std::max(lx, ly) + 300);
  const int w = ifix(static_cast<double>(s) * lx);
  const int h = ifix(static_cast<double>(s) * ly);
  const int hw = w / 2;
  const int hh = h / 2;
  const int x0 = 50 - hw;
  const int x1 = 50 + hw;
  const int y0 = 50 - hh;
  const int y1 = 50 + hh;

  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(0,0)" << endl;
  book << "\\thicklines" << endl;
  TEXRECTANGLE(x0, y0, x1, y1);
  book << "\\thinlines" << endl;
  segment(x0, y1 + 5, "0,1", 10);
  segment(x1, y1 + 5, "0,1", 10);
  segment(45 - hw, hh + 58, "1,0", w + 10);
  panel_label(45, hh + 61, lx);
  segment(hw + 58, y1, "1,0", 30);
  segment(hw + 58, y0, "1,0", 30);
  segment(hw + 82, 45 - hh, "0,1", h + 10);
  panel_label(hw + 58, 48, ly);
  // Edge conditions: a simply supported edge (0) gets a dashed line 4 units inside,
  // a fixed edge (1) short ticks outside.
  book << "\\thicklines" << endl;
  if (k1 == 0) dashed_run(x0 + 4, y0, "0,5", (h + 4) / 5, "0,1");
  if (k1 == 1) dashed_run(x0 - 4, y0, "0,5", h / 5 + 1, "1,0");
  if (k2 == 0) dashed_run(x0, y1 - 4, "5,0", w / 5, "1,0");
  if (k2 == 1) dashed_run(x0, y1, "5,0", w / 5 + 1, "0,1");
  if (k3 == 0) dashed_run(x1 - 4, y0, "0,5", (h + 4) / 5, "0,1");
  if (k3 == 1) dashed_run(x1, y0, "0,5", h / 5 + 1, "1,0");
  if (k4 == 0) dashed_run(x0, y0 + 4, "5,0", w / 5, "1,0");
  if (k4 == 1) dashed_run(x0, y0 - 4, "5,0", w / 5 + 1, "0,1");
  book << "\\put(50,50){\\vector(0,1){15}}" << endl;
  book << "\\put(50,60){\\vector(0,1){10}}" << endl;
  book << "\\put(50,50){\\vector(1,0){15}}" << endl;
  book << "\\put(55,50){\\vector(1,0){15}}" << endl;
  book << "\\put( 55, 38){\\shortstack{My}}" << endl;
  book << "\\put( 33, 58){\\shortstack{Mx}}" << endl;
  end_picture();
}

void TEXFIGDB() {
  // A member 80 wide and 75 high standing on two supports 10 wide and 10 high.
  Unit& book = unit(9);
  book << "\\begin{picture}(100,100)(0,0)" << endl;
  book << "\\put(  10,  85){\\line(1,0){ 80}}" << endl;
  book << "\\put(  90,  85){\\line(0,-1){ 75}}" << endl;
  book << "\\put(  90,  10){\\line(-1,0){ 10}}" << endl;
  book << "\\put(  80,  10){\\line(0,1){ 10}}" << endl;
  book << "\\put(  80,  20){\\line(-1,0){ 60}}" << endl;
  book << "\\put(  20,  20){\\line(0,-1){ 10}}" << endl;
  book << "\\put(  20,  10){\\line(-1,0){ 10}}" << endl;
  book << "\\put(  10,  10){\\line(0, 1){ 75}}" << endl;
  end_picture();
}

namespace {

// A number label of the web-opening picture.
void opening_label(int x, int y, int value) {
  unit(9) << "\\put(" << I(4, x) << "," << I(3, y) << "){\\shortstack{" << book_lines::size_label(value) << "}}"
          << endl;
}

// The scale that bounds the flange of the web-opening beam: a tenth of a unit per
// millimetre, 35/b for b of 351 mm and more, then times 500/h for h of 501 and more.
double flange_bound_scale(int b, int h) {
  float g = 0.1f;
  if (b >= 351) g = 35.0f / b;
  if (h >= 501) g = static_cast<float>(g * 500.0 / h);
  return g;
}

// A chord of the web-opening picture as drawn holds its stirrup (4 units inside its
// faces) and the bars of the elevation (2 units inside the stirrup) apart.
constexpr int kLeastChord = 8;
// The narrowest web drawn: its chords' stirrups 2 units inside its faces and apart.
constexpr int kNarrowestWeb = 8;
// The widest flange drawn: it keeps clear of the size of its thickness at x = 115 to 123
// and of the heights beside the section at x = 187.
constexpr int kWidestFlange = 50;
// Two sizes one above the other at least this far apart keep their letters apart.
constexpr int kSizeHeight = 8;

// The scales of the web-opening picture: the widths at the least of a tenth of a unit
// per millimetre, 35/b for b of 351 mm and more and 50/h for h of 501 and more; the
// depths at the same, but never under 30 units (the depth of a beam of 300 mm at a
// tenth).
struct OpeningScales {
  double width = 0, depth = 0;
};

OpeningScales opening_scales(int b, int h) {
  float g = 0.1f;
  if (b >= 351) g = std::min(g, 35.0f / b);
  if (h >= 501) g = std::min(g, static_cast<float>(0.1f * 500.0 / h));
  return {g, h > 300 ? std::max(g, 30.0f / static_cast<float>(h)) : 0.1f};
}

}  // namespace

int widest_drawn_flange(int b, int h) {
  const double sg = flange_bound_scale(b, h);
  // The flange drawn at most 989 units wide; a step or two down from the quotient where
  // its rounding lands on the next unit.
  int bf = static_cast<int>(990.0 / sg);
  for (int step = 0; step < 4 && ifix(sg * bf) > 989; ++step) --bf;
  return bf;
}

// Mended: the scale was the product of the factors of a wide beam and a deep one, so
// that a beam of 1250 x 3500 with an opening of 1000 was drawn 14 units deep, its chords
// of 1250 written 5 units apart on the one of 1000; and a flat beam was drawn as flat as
// its width made it. The depths are drawn at the least of the factors, never under 30
// units; each chord at least kLeastChord, the opening taking what is left; the heights'
// sizes beside the section at least kSizeHeight apart; the web at least kNarrowestWeb
// wide (a web of 250 under a depth of 3750 was drawn 3 wide, its chords' stirrups of
// -2), a flange at most kWidestFlange.
void TEXFIGBHOLC(int b, int h, int d0, int hf, int bf, int e0) {
  const int hc = e0 + (h - d0) / 2;  // chord above the opening
  const int ht = (h - d0) / 2 - e0;  // chord below it
  const OpeningScales sg = opening_scales(b, h);
  const int bs = std::max(ifix(sg.width * b), kNarrowestWeb);
  const int hs = ifix(sg.depth * h);
  int ds = ifix(sg.depth * d0);
  const int hfs = ifix(sg.depth * hf);
  const int bfs = std::min(ifix(sg.width * bf), kWidestFlange);
  const int wt = std::max(bs, bfs);
  const int es = ifix(sg.depth * e0);
  int hcs = ifix(sg.depth * hc);
  int hts = ifix(sg.depth * ht);
  const int hh = hs / 2;
  const int hb = bs / 2;
  const int room = hh - kLeastChord - std::abs(es);
  if (ds / 2 > room) {
    ds = 2 * std::max(room, 0);
    hcs = hh - ds / 2 + es;
    hts = hh - ds / 2 - es;
  }
  const int r = ds / 2;
  const int j = wt / 2;
  const int y_top = 50 + hh;
  const int y_bottom = 50 - hh;
  const int y_flange = y_top - hfs;
  const bool flanged = hf >= 11 && bf >= 11;

  Unit& book = unit(9);
  book << "\\begin{picture}(200,120)(0,0)" << endl;
  book << "\\thicklines" << endl;
  book << "\\color{blue}" << endl;
  book << "\\put(55," << I(4, 50 - es) << "){\\circle{" << I(3, ds) << "}}" << endl;
  // The cross-section, centred on x = 150, with the band of the opening through the web.
  if (!flanged) {
    TEXRECTANGLE(150 - hb, y_bottom, 150 + hb, y_top);
    TEXRECTANGLE(150 - hb, 50 - es - r, 150 + hb, 50 - es + r);
  } else {
    segment(150 - j, y_top, "1,0", wt);
    segment(150 + j, y_top, "0,-1", hfs);
    segment(150 + j, y_flange, "-1,0", j - hb);
    segment(150 + hb, y_flange, "0,-1", hs - hfs);
    segment(150 + hb, y_bottom, "-1,0", bs);
    segment(150 - hb, y_bottom, "0, 1", hs - hfs);
    segment(150 - hb, y_flange, "-1,0", j - hb);
    segment(150 - j, y_flange, "0, 1", hfs);
    book << "\\put(" << I(3, 150 - hb) << "," << I(3, 50 - es - r) << "){\\line(1,0){" << I(3, bs) << "}}" << endl;
    book << "\\put(" << I(3, 150 - hb) << "," << I(3, 50 - es + r) << "){\\line(1,0){" << I(3, bs) << "}}" << endl;
  }
  segment(10, y_top, "1,0", 90);
  segment(10, y_bottom, "1,0", 90);
  book << "\\thinlines" << endl;
  WAVELINE(10, y_bottom, 10, y_top);
  WAVELINE(100, y_bottom, 100, y_top);
  book << "\\color{black}" << endl;
  if (b < bf) {
    segment(145 - j, 92, "1,0", wt + 10);
    segment(150 - j, 87, "0,1", 12);
    segment(150 + j, 87, "0, 1", 12);
    opening_label(143, 94, bf);
    segment(115, y_top, "1,0", 8);
    segment(115, y_flange, "1,0", 8);
    segment(117, y_flange - 3, "0,1", hfs + 6);
    opening_label(104, hh + 52, hf);
  }
  book << "\\multiput(  6, 50)(3,0){ 60}{\\line(1,0){2}}" << endl;
  if (std::abs(e0) >= 1) {
    // The axis of an eccentric opening and its offset from the member axis.
    book << "\\multiput(" << I(3, 10) << "," << I(3, 50 - es) << ")(3,0){" << I(3, 56) << "}{\\line(1,0){2}}" << endl;
    if (e0 >= 1) {
      segment(117, 47 - es, "0,1", es + 6);
    } else {
      segment(117, 47, "0,1", 6 - es);
    }
    opening_label(120, es + 48, std::abs(e0));
  }
  segment(145 - hb, 8, "1,0", bs + 10);
  segment(150 - hb, 2, "0,1", 11);
  segment(150 + hb, 2, "0,1", 11);
  opening_label(143, -3, b);
  segment(187, y_bottom, "1,0", 12);
  segment(187, y_top, "1,0", 12);
  segment(187, 50 - es - r, "1,0", 12);
  segment(187, 50 - es + r, "1,0", 12);
  segment(196, 47 - hh, "0,1", hs + 6);
  const int mid = 48 - es;
  opening_label(198, mid, d0);
  opening_label(198, std::max(47 + (hs - hcs) / 2, mid + kSizeHeight), hc);
  opening_label(198, std::min(50 - (hs - hts) / 2, mid - kSizeHeight), ht);
  segment(1, y_top, "1,0", 8);
  segment(1, y_bottom, "1,0", 8);
  segment(5, 47 - hh, "0,1", hs + 6);
  opening_label(-12, 47, h);
  // Reinforcement in red: the stirrups of the two chords (and of the flange) in the
  // section, then the bars of the elevation.
  book << "\\color{red}" << endl;
  book << "\\thicklines" << endl;
  TEXRECTANGLE(152 - hb, 52 + r - es, 148 + hb, 48 + hh);
  TEXRECTANGLE(152 - hb, 52 - hh, 148 + hb, 48 - es - r);
  if (flanged) TEXRECTANGLE(152 - j, 52 + hh - hfs, 148 + j, 48 + hh);
  segment(10, 48 + hh, "1,0", 90);
  if (flanged) segment(10, 52 + hh - hfs, "1,0", 90);
  segment(27, 46 - es - r, "1,0", 56);
  segment(27, 54 + r - es, "1,0", 56);
  segment(10, 52 - hh, "1,0", 90);
  // Two pairs of diagonal bars crossing beside the opening, with their hooks.
  const int q = ifix(static_cast<double>(1.414f) * (r + 4));
  const int y1 = 54 - hh;
  const int len = hs - 8;
  const int y2 = y1 + len;
  const int x1 = 58 - hh + es + q;
  segment(x1, y1, "1,1", len);
  segment(x1 - 2 * es, y2, "1,-1", len);
  segment(x1 - 9, y1, "1,0", 9);
  segment(x1 - 2 * es - 9, y2, "1,0", 9);
  segment(x1 + len - 2 * es, y1, "1,0", 9);
  segment(x1 + len, y2, "1,0", 5);
  const int x2 = 61 - hh + es - q;
  segment(x2, y1, "1,1", len);
  segment(x2 - 2 * es, y2, "1,-1", len);
  segment(x2 - 9, y1, "1,0", 9);
  segment(x2 - 2 * es - 5, y2, "1,0", 5);
  segment(x2 + len - 2 * es, y1, "1,0", 9);
  segment(x2 + len, y2, "1,0", 9);
  // Stirrups beside the opening, then four split by it.
  for (int x : {57 + r, 61 + r, 65 + r, 69 + r, 53 - r, 49 - r, 45 - r, 41 - r}) segment(x, 52 - hh, "0,1", hs - 4);
  const int xl = 53 - r;
  const int xr = 57 + r;
  for (int k = 1; k <= 4; ++k) {
    const int xk = ifix(xl + static_cast<double>(0.2f) * k * (xr - xl));
    segment(xk, 52 - hh, "0,1", hh - r - es - 4);
    segment(xk, 52 + r - es, "0,1", hh - r + es - 4);
  }
  end_picture();
}

// The half height of the section of TEXFIG4 at most: the column's pieces above and
// below it stay 45 units long.
constexpr int kHighestColumn = 45;

void TEXFIG4(int bc, int hc, int /*u1*/, int /*u2*/, int ntr, int nbr) {
  Unit& book = unit(9);
  book << "\\begin{picture}(200,200)(0,0)" << endl;
  book << "\\color{black}" << endl;
  book << "\\thicklines" << endl;
  // The section at (50, 100): hc spans 40 units across and bc 2g upward; a bc of 0 (or
  // of a few millimetres) gives a circle. A column of no depth has no proportions to
  // draw: its section and the column pieces above and below it are left out.
  const float d = 1000.0f / (std::max(2 * bc, hc) + 2000);
  bool section = true;
  int g = 20;
  if (bc <= 0 || 2.0 * bc * d < 1) {
    book << "\\put(   50,  100){\\circle{40}}" << endl;
  } else if (hc == 0) {
    section = false;
  } else {
    // Mended: a column deeper across than along (bc 1600, hc 200) rose 2g = 160 units
    // above and below the axis, past the floors, its pieces of column lines of negative
    // length. It is drawn at most 90 units high.
    g = std::min(20 * bc / hc, kHighestColumn);
    TEXRECTANGLE(30, 100 - g, 70, 100 + g);
  }
  if (section) {
    segment5(30, 5, "0,1", 90 - g);
    segment5(70, 5, "0,1", 90 - g);
    segment5(30, g + 105, "0,1", 90 - g);
    segment5(70, g + 105, "0,1", 90 - g);
  }
  segment5(10, 15, "1,0", 20);
  segment5(10, 35, "1,0", 20);
  segment5(10, 12, "0,1", 25);
  segment5(10, 185, "1,0", 20);
  segment5(10, 165, "1,0", 20);
  segment5(10, 162, "0,1", 25);
  if (nbr == 0) {
    segment5(70, 15, "1,0", 20);
    segment5(70, 35, "1,0", 20);
    segment5(90, 12, "0,1", 25);
  }
  if (ntr == 0) {
    segment5(70, 165, "1,0", 20);
    segment5(70, 185, "1,0", 20);
    segment5(90, 162, "0,1", 25);
  }
  book << "\\thinlines" << endl;
  book << "\\color{blue}" << endl;
  segment5(0, 35, "1,0", 9);
  segment5(0, 185, "1,0", 9);
  segment5(5, 35, "0,1", 150);
  book << "\\put(    9,   98){lc}" << endl;
  // Mended: "Hc" stood at y = 75 whatever the section, on its lower edge wherever the
  // section was drawn 2g = 34 units high or more (400 x 400): it stands below the edge.
  book << "\\put(   49," << I(5, std::min(75, 91 - g)) << "){Hc}" << endl;
  book << "\\put(   78,   97){Bc}" << endl;
  end_picture();
}

void TEXFIGJ0(int bc, int hc, int bb, int hb, int e, int one_sided) {
  Unit& book = unit(9);
  book << "\\begin{picture}(120,200)(-10,-10)" << endl;
  book << "\\thicklines" << endl;
  float s = 0;
  TEXFIGJB(bc, hc, bb, hb, e, one_sided, s);
  end_picture();
}

void TEXFIGJB(int bc, int hc, int bb, int hb, int e, int one_sided, float& s) {
  // A rectangular column of 400 mm is drawn 40 units wide; a circle of up to 400 mm at
  // a tenth of a unit per millimetre and beyond that at 40/(hc + 400).
  if (bc > 0) {
    s = 80.0f / (std::max(bc, hc) + 400);
  } else {
    s = 0.1f;
    if (hc > 400) s = 40.0f / (hc + 400);
  }
  // Mended: the scale followed the column alone, so a deep or wide beam on a slender
  // column (9999 mm on 50 mm) ran out of the three- and four-digit places of its lines
  // (asterisks in the book). A beam drawn larger than the picture (200 units) at the
  // column's scale puts its size into the scale's formula beside the column's; a
  // beam that fits keeps the picture.
  if (std::max(bb, hb) * static_cast<double>(s) > 200.0) {
    const long long largest = std::max({bc, hc, bb, hb});
    s = (bc > 0 ? 80.0f : 40.0f) / static_cast<float>(largest + 400);
  }
  const double ss = s;
  const int p1 = ifix(bc * ss);
  const int p2 = ifix(hc * ss);
  const int p3 = ifix(bb * ss);
  const int p4 = ifix(hb * ss);
  const int p5 = ifix(e * ss);
  const int m = std::min(p3, p2);  // transverse beams never wider than the column
  const int xl = 50 - p2 / 2;      // column faces in the elevation
  const int xr = xl + p2;

  // What the names of the beam keep clear of: every line drawn and the names of the
  // column (the axes may run through a name, as through Bc).
  std::vector<PictureBox> drawn;
  auto line = [&drawn](int x, int y, const char* dir, int len) {
    segment(x, y, dir, len);
    drawn.push_back(line_box(x, y, dir, len));
  };
  auto rectangle = [&drawn](int x1, int y1, int x2, int y2) {
    TEXRECTANGLE(x1, y1, x2, y2);
    for (const PictureBox& side : {line_box(x1, y1, 1, 0, x2 - x1), line_box(x2, y1, 0, 1, y2 - y1),
                                   line_box(x1, y2, 1, 0, x2 - x1), line_box(x1, y1, 0, 1, y2 - y1)}) {
      drawn.push_back(side);
    }
  };
  auto break_line = [&drawn](int x1, int y1, int x2, int y2) {
    WAVELINE(x1, y1, x2, y2);
    if (y1 == y2) drawn.push_back(level_break_box(x1, x2, y1));
    if (x1 == x2) drawn.push_back(upright_break_box(x1, y1, y2));
  };

  Unit& book = unit(9);
  book << "\\color{blue}" << endl;
  if (bc >= 0) {
    // The plan, centred on (50, 130).
    int across;
    int yb;
    if (bc == 0) {
      book << "\\put(" << I(3, 50) << "," << I(3, 130) << "){\\circle{" << I(3, p2) << "}}" << endl;
      drawn.push_back({50 - p2 / 2.0, 130 - p2 / 2.0, 50 + p2 / 2.0, 130 + p2 / 2.0});
      across = p2;
      yb = 130 - p2 / 2;
    } else {
      rectangle(50 - p2 / 2, 130 - p1 / 2, 50 + p2 / 2, 130 + p1 / 2);
      across = p1;
      yb = 130 - p1 / 2;
    }
    const int yt = yb + across;
    line(50 - m / 2, yt, "0,1", 15);
    line(m / 2 + 50, yt, "0,1", 15);
    break_line(50 - m / 2, yt + 15, 50 + m / 2, yt + 15);
    line(50 - m / 2, yb, "0,-1", 15);
    line(50 + m / 2, yb, "0,-1", 15);
    break_line(50 - m / 2, yb - 15, 50 + m / 2, yb - 15);
    // The beams of the checked direction, their axis p5 above the column axis.
    const int y1 = yb + (across - p3) / 2 + p5;
    const int y2 = y1 + p3;
    const int x_end = 20 - p2 / 2;
    line(x_end, y1, "1,0", 30);
    line(x_end, y2, "1,0", 30);
    break_line(x_end, y1, x_end, y2);
    if (one_sided == 0) {
      line(50 + p2 / 2, y1, "1,0", 30);
      line(50 + p2 / 2, y2, "1,0", 30);
      break_line(80 + p2 / 2, y1, 80 + p2 / 2, y2);
    }
  }
  // The elevation: the transverse beam cut in the joint, the column between two break
  // lines, the beams left and right with the top at y = 45.
  rectangle(50 - m / 2, 45 - p4, 50 + m / 2, 45);
  break_line(xl, 68, xr, 68);
  line(xl, 23 - p4, "0,1", p4 + 45);
  line(xr, 68, "0,-1", p4 + 45);
  break_line(xl, 23 - p4, xr, 23 - p4);
  line(xl - 30, 45, "1,0", 30);
  line(xl - 30, 45 - p4, "1,0", 30);
  break_line(xl - 30, 45 - p4, xl - 30, 45);
  if (one_sided == 0) {
    line(xr, 45, "1,0", 30);
    line(xr, 45 - p4, "1,0", 30);
    break_line(xr + 30, 45 - p4, xr + 30, 45);
  }
  book << "\\color{red}" << endl;
  book << "\\thinlines" << endl;
  DOT81LINEX(xl - 25, 130, xr + 25);
  if (e != 0) DOT81LINEX(xl - 25, 130 + p5, xr + 25);
  // Mended: Bb and Hb stood at x = -11 whatever the column, on the break lines of the
  // left beams, which the column's size moves (20 - P2/2): the zigzag ran through
  // their letters; and Hc and Bc inside the column's lower and right edges, across both
  // sides of a column narrower than their letters (hc of 50 or 75 mm) and on each other.
  // Each stands where it stood where that is clear, else at the nearest place within
  // the picture that is.
  const PictureBox frame{-10, -10, 110, 190};
  if (bc > 0) {
    const LabelPlace hc_at = clear_place("Hc", 45, 133 - p1 / 2, drawn, frame);
    drawn.push_back(ground_box("Hc", hc_at.x, hc_at.y));
    const LabelPlace bc_at = clear_place("Bc", xr - 15, 128, drawn, frame);
    drawn.push_back(ground_box("Bc", bc_at.x, bc_at.y));
    book << "\\put(" << std::to_string(hc_at.x) << "," << I(4, hc_at.y) << "){Hc}" << endl;
    book << "\\put(" << I(4, bc_at.x) << "," << I(4, bc_at.y) << "){Bc}" << endl;
  }
  const LabelPlace bb_at = clear_place("Bb", -11, 128 + p5, drawn, frame);
  drawn.push_back(ground_box("Bb", bb_at.x, bb_at.y));
  const LabelPlace hb_at = clear_place("Hb", -11, 45 - p4 / 2, drawn, frame);
  book << "\\put(" << I(4, bb_at.x) << "," << I(4, bb_at.y) << "){Bb}" << endl;
  book << "\\put(" << I(4, hb_at.x) << "," << I(4, hb_at.y) << "){Hb}" << endl;
}

}  // namespace zoq
