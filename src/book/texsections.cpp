#include "book/texsections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "book/bar_dots.h"
#include "book/texlabels.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
using book_lines::end_picture;
using book_lines::ifix;
using book_lines::segment;
using book_lines::size_label;

namespace {

// Where the two sizes of a picture of a section stand. As in the schematic, the width
// under the section above its dimension line at -5 between ticks at its faces, and the
// depth right of it on its dimension line at 98 between extension lines from 75.
// A section drawn down or out to them (deep or wide, drawn nearly across the picture)
// moves them out of its way, so that each size keeps its white ground clear of the
// section's edges and bars and no line runs along a face: the width down with its line,
// the depth beside the section as the preview writes it, its line 6 right of the right
// edge and its letters after the line, level with the middle of the section, where its
// ground hides no end of its lines however flat the section. A width drawn narrower than
// its digits (a slender section) is written after the right end of its line, level with
// it, where it hides no tick.
struct PlacedSizes {
  int width_x = 40, width_y = 0;        // where the width's label is put
  int width_line = -5;                  // the width's dimension line; its ticks from 3 below it
  int depth_line = 98;                  // the depth's dimension line
  int depth_x = 85, depth_y = 50;       // where the depth's label is put
  int depth_from = 75, depth_to = 103;  // the depth's extension lines
};

// Latin Modern's digits at 10.5 pt: 5.25 points wide and 6.77 high, a blank 3.5 wide;
// the white ground 0.5 round the letters.
constexpr double kSizeDigit = 5.0 * 1.05, kSizeDigitHeight = 6.444 * 1.05, kSizeBlank = 3.333 * 1.05, kSizeGround = 0.5;

// The room of a size's leading blanks, and of its digits.
double blanks_of(const std::string& size) {
  return static_cast<double>(std::min(size.find_first_not_of(' '), size.size())) * kSizeBlank;
}
double digits_of(const std::string& size) {
  return static_cast<double>(size.size() - std::min(size.find_first_not_of(' '), size.size())) * kSizeDigit;
}

// The white ground of a size put at (x, y): its digits from their base line, the blanks
// before them bare, and half a point round them.
PictureBox size_ground(const std::string& size, int x, int y) {
  const double left = x + blanks_of(size);
  return {left - kSizeGround, y - kSizeGround, left + digits_of(size) + kSizeGround,
          y + kSizeDigitHeight + kSizeGround};
}

// The sizes of a section drawn b x h, its half width c, its right edge at xr and its
// bottom at y0, moved out of its way where it is drawn down or out to them (above).
PlacedSizes moved_sizes(int b, int h, int c, int xr, int y0) {
  // Half an edge's line (0.8 pt) and a point between it and a size's ground.
  constexpr double kClear = 0.4 + 1.0;
  PlacedSizes p;
  const std::string width = size_label(b).text, depth = size_label(h).text;
  p.width_y = std::min(0, static_cast<int>(std::floor(y0 - kClear - kSizeGround - kSizeDigitHeight)));
  p.width_line = p.width_y - 5;
  const double ground_left = p.width_x + blanks_of(width) - kSizeGround;
  const double ground_right = p.width_x + blanks_of(width) + digits_of(width) + kSizeGround;
  if (50 - c > ground_left - 0.2 || 50 + c < ground_right + 0.2) {
    // After the line's end at 55 + c, its ground 1 clear; the digits' middle on the line.
    p.width_x = static_cast<int>(std::ceil(55 + c + 1.0 + kSizeGround - blanks_of(width)));
    p.width_y = p.width_line - 3;
  }
  // The extension lines begin 2 right of the right edge where it reaches past 73, not on
  // the section's top and bottom edges.
  p.depth_from = std::max(75, xr + 2);
  if (xr + kClear + kSizeGround - blanks_of(depth) > p.depth_x) {
    p.depth_line = xr + 6;
    p.depth_to = p.depth_line + 1;
    // The letters 2 right of the line, their ground 1.5 and 0.5 past the extension lines.
    p.depth_x = static_cast<int>(std::ceil(p.depth_line + 2 - blanks_of(depth)));
    p.depth_y = 47;
  }
  return p;
}

// The sizes of the picture of the bars as placed, moved as above, and the depth after
// its line wherever it stands: on its line (at 85, across the line at 98) the depth of
// a section narrower than the picture read as a size cut in two. Its extension lines end
// 1 past the line where its letters, level with the middle, would hide their ends (a
// flat section).
PlacedSizes placed_sizes(int b, int h, int c, int y0, int yt) {
  PlacedSizes p = moved_sizes(b, h, c, 50 + c, y0);
  if (p.depth_y == 50) {
    p.depth_x = static_cast<int>(std::ceil(p.depth_line + 2 - blanks_of(size_label(h).text)));
    p.depth_y = 47;
    const PictureBox ground = size_ground(size_label(h).text, p.depth_x, p.depth_y);
    for (int y : {y0, yt}) {
      if (y > ground.y0 - 0.2 && y < ground.y1 + 0.2) p.depth_to = p.depth_line + 1;
    }
  }
  return p;
}

// The bars of the picture of the bars as placed: the centres of the corner bars and the
// dots' diameter.
struct PlacedDots {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double diameter = 3;
};

// The bars' centres on the drawn outline (its half width c, its bottom at y0 and its top
// at yt), `cover` from its faces, nh on the faces across and nv on the faces up, in dots
// of at most 3 that a reader can count (bar_dots.h).
// Mended: the bars of a face drawn closer together than their dots of 3 ran into one
// dot (213's 8000 x 600: the five bars of a face of 600 drawn 1.5 apart, on the edges of
// a section 7 deep, a 40 drawn 0.48). Where the nearest two bars of a face are drawn
// less than 4.65 apart, every dot of the picture is drawn smaller; a bar whose cover as
// drawn would put its dot on an edge is drawn far enough in to show whole.
PlacedDots placed_dots(int c, int y0, int yt, double cover, int nh, int nv) {
  auto dots = [&](double in_x, double in_y) {
    PlacedDots d{50 - c + in_x, 50 + c - in_x, y0 + in_y, yt - in_y, 3};
    double pitch = 4.65;
    if (nh > 1) pitch = std::min(pitch, std::abs(d.x2 - d.x1) / (nh - 1));
    if (nv > 1) pitch = std::min(pitch, std::abs(d.y2 - d.y1) / (nv - 1));
    d.diameter = bar_dots::diameter(pitch, 3.0);
    return d;
  };
  const PlacedDots first = dots(cover, cover);
  return dots(bar_dots::inset(cover, first.diameter, 2 * c), bar_dots::inset(cover, first.diameter, yt - y0));
}

// The bars of the sketch on the drawn outline (its half width c, its bottom at y0 and its
// top at yt, a notch notch_half either side of its middle and notch_depth deep in its
// top edge where it has one): two at the bottom, or the five of a one-metre strip of slab
// 17 apart, and two at the top where `top`. Writes them and gives their dots.
// Mended: the bars stood 5 units in from the sides and the bottom (the strip's 3 up) in
// dots of 4 whatever the scale, so that the sketch of a deep or narrow section drew two
// bars touching or as one dot (101's 200 x 1000: two dots of 4 drawn 4 apart, a figure
// 8; 200 x 1500 one dot for two bars), and a section drawn narrower than 10 units (h/b
// from about 12.5) put them outside its sides (80 x 1250). They stand 5 in (the strip's
// 3 up), a third of what is drawn across or up where that is less, so that two rows part
// it in thirds; their dots are as the picture of the bars as placed draws its own
// (bar_dots.h): of 4 (the strip's 1) where the bars stand far enough apart, smaller where
// they stand closer, each whole inside the outline. Bars that keep their place and dot
// are written as before.
std::vector<PictureBox> sketch_bars(int c, int y0, int yt, bool slab_strip, bool top, int notch_half, int notch_depth) {
  const double largest = slab_strip ? 1.0 : 4.0, bottom_wanted = slab_strip ? 3.0 : 5.0;
  // The strip's five bars 17 apart from 5 in, or spread evenly where a flange drawn
  // wider narrows the strip so that the last would leave it.
  const double along = !slab_strip ? 0.0 : 5 + 4 * 17 + 1.1 <= 2 * c ? 17.0 : (2 * c - 10) / 4.0;
  bar_dots::Rows rows = bar_dots::two_rows(2 * c, yt - y0, 5.0, bottom_wanted, top, 5.0, largest, along);
  // A notch in the top edge that would take the top bars (a groove wider than the
  // shoulders leave them, deeper than they stand): both rows as in the section below it.
  if (top && notch_half > 0 && c - rows.in_x - rows.d / 2 - 0.6 < notch_half &&
      rows.in_top - rows.d / 2 - 0.6 < notch_depth) {
    rows = bar_dots::two_rows(2 * c, yt - notch_depth - y0, 5.0, bottom_wanted, top, 5.0, largest, along);
    rows.in_top += notch_depth;
  }
  const double d = rows.d, in_x = rows.in_x, in_bottom = rows.in_bottom, in_top = rows.in_top;
  std::vector<PictureBox> dots;
  Unit& book = unit(9);
  if (d == largest && in_x == 5.0 && in_bottom == bottom_wanted && (!top || in_top == 5.0) &&
      (!slab_strip || along == 17.0)) {
    // The schematic's own places and dots.
    if (slab_strip) {
      book << "\\multiput(" << I(3, 55 - c) << "," << I(3, y0 + 3) << ")(17,0){5}{\\circle*{1}}" << endl;
      for (int k = 0; k < 5; ++k) dots.push_back(dot_box(55 - c + 17 * k, y0 + 3, 1));
    } else {
      book << "\\put(" << I(3, 55 - c) << "," << I(3, y0 + 5) << "){\\circle*{4}}" << endl;
      book << "\\put(" << I(3, c + 45) << "," << I(3, y0 + 5) << "){\\circle*{4}}" << endl;
      dots.push_back(dot_box(55 - c, y0 + 5, 4));
      dots.push_back(dot_box(c + 45, y0 + 5, 4));
    }
    if (top) {
      book << "\\put(" << I(3, 55 - c) << "," << I(3, yt - 5) << "){\\circle*{4}}" << endl;
      book << "\\put(" << I(3, c + 45) << "," << I(3, yt - 5) << "){\\circle*{4}}" << endl;
      dots.push_back(dot_box(55 - c, yt - 5, 4));
      dots.push_back(dot_box(c + 45, yt - 5, 4));
    }
    return dots;
  }
  const std::string diameter = d >= largest ? std::to_string(static_cast<int>(largest)) : F(3, 1, d).text;
  auto dot = [&](double x, double y) {
    book << "\\put(" << F(6, 1, static_cast<float>(x)) << "," << F(6, 1, static_cast<float>(y)) << "){\\circle*{"
         << diameter << "}}" << endl;
    dots.push_back(dot_box(x, y, d));
  };
  if (slab_strip) {
    for (int k = 0; k < 5; ++k) dot(55 - c + along * k, y0 + in_bottom);
  } else {
    dot(50 - c + in_x, y0 + in_bottom);
    dot(50 + c - in_x, y0 + in_bottom);
  }
  if (top) {
    dot(50 - c + in_x, yt - in_top);
    dot(50 + c - in_x, yt - in_top);
  }
  return dots;
}

}  // namespace

void TEXFIG0101(int bar_flag, int b, int h, int bf, int hf, int /*reserved*/, int label_flag, float code) {
  // Up to 800 mm a tenth of a unit per millimetre; the constant is the single-precision
  // tenth, a hair above 0.1, so y0 comes out one low when h*s/2 is whole.
  const double s = (std::max(b, bf) <= 800 && h <= 800) ? static_cast<double>(0.1f)
                                                         : 100.0 / (std::max({b, bf, h}) + 300);
  const int bs = ifix(b * s);
  const int hs = ifix(h * s);
  const int fs = ifix(bf * s);
  const int ts = ifix(hf * s);
  const int y0 = ifix(50 - h * s / 2);
  const int yt = y0 + hs;
  const int c = bs / 2;
  const int cf = fs / 2;
  // A one-metre strip of slab gets small dots and its height label further out.
  const bool slab_strip = b == 1000 && h <= 150;

  // What the names of the moments keep clear of: every line, dot and size drawn.
  std::vector<PictureBox> drawn;
  auto line = [&drawn](int x, int y, const char* dir, int len) {
    segment(x, y, dir, len);
    drawn.push_back(line_box(x, y, dir, len));
  };

  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(-10,-10)" << endl;
  book << "\\thicklines" << endl;
  if (bf > b) {
    line(50 - cf, yt, "1,0", fs);
    line(50 + cf, yt, "0,-1", ts);
    line(50 + cf, yt - ts, "-1,0", cf - c);
    line(50 + c, yt - ts, "0,-1", hs - ts);
    line(50 + c, y0, "-1,0", bs);
    line(50 - c, y0, "0, 1", hs - ts);
    line(50 - c, yt - ts, "-1,0", cf - c);
    line(50 - cf, yt - ts, "0, 1", ts);
  } else if (bf > 0 && bf < b) {
    line(50 - c, yt, "1,0", c - cf);
    line(50 - cf, yt, "0,-1", ts);
    line(50 - cf, yt - ts, "1,0", fs);
    line(50 - cf + fs, yt - ts, "0,1", ts);
    line(50 - cf + fs, yt, "1,0", c - cf);
    line(50 + c, yt, "0,-1", hs);
    line(50 + c, y0, "-1,0", bs);
    line(50 - c, y0, "0, 1", hs);
  } else {
    line(50 - c, yt, "1,0", bs);
    line(50 + c, yt, "0,-1", hs);
    line(50 + c, y0, "-1,0", bs);
    line(50 - c, y0, "0,1", hs);
  }
  if (bar_flag > 0) {
    const bool notch = bf > 0 && bf < b;
    // The notch's wider half: from the middle to its left side at 50 - cf, or to its
    // right side at 50 - cf + fs.
    const int notch_half = notch ? std::max(cf, fs - cf) : 0;
    for (const PictureBox& bar : sketch_bars(c, y0, yt, slab_strip, code > 0.1f, notch_half, notch ? ts : 0)) {
      drawn.push_back(bar);
    }
  }
  if (label_flag > 0) {
    // Mended: the sizes stood at (40, 0) and (85, 50) whatever the section, so that a
    // section drawn down to the width (deep) or out to the depth (wide or flat, a flange
    // reaching past 84) had a size on its edge or over its bars: 213's 8000 x 600 its
    // "600" over the top right bar and the right edge, 110's 300 x 2400 its "300" across
    // both sides. A size whose ground would meet an edge or a bar is moved out of the
    // section's way as the picture of the bars as placed moves it; the others stay.
    PlacedSizes at;
    const std::string width = size_label(b).text, depth = size_label(h).text;
    auto clear = [&drawn](const PictureBox& g) {
      return std::none_of(drawn.begin(), drawn.end(), [&](const PictureBox& d) {
        return g.x0 < d.x1 && d.x0 < g.x1 && g.y0 < d.y1 && d.y0 < g.y1;
      });
    };
    if (!slab_strip) {
      const PlacedSizes out = moved_sizes(b, h, c, 50 + std::max(c, cf), y0);
      if (!clear(size_ground(width, at.width_x, at.width_y))) {
        at.width_x = out.width_x;
        at.width_y = out.width_y;
        at.width_line = out.width_line;
      }
      if (!clear(size_ground(depth, at.depth_x, at.depth_y))) {
        at.depth_line = out.depth_line;
        at.depth_x = out.depth_x;
        at.depth_y = out.depth_y;
        at.depth_from = out.depth_from;
        at.depth_to = out.depth_to;
      }
    }
    book << "\\put(" << std::to_string(at.width_x) << "," << std::to_string(at.width_y) << "){" << size_label(b) << "}"
         << endl;
    drawn.push_back(label_box(width, at.width_x, at.width_y));
    book << "\\thinlines" << endl;
    line(45 - c, at.width_line, "1,0", bs + 10);
    line(50 - c, at.width_line - 3, "0,1", 10);
    line(c + 50, at.width_line - 3, "0,1", 10);
    if (slab_strip) {
      line(98, y0 - 8, "0,1", hs + 16);
      line(90, y0, "1,0", 12);
      line(90, yt, "1,0", 12);
      book << "\\put(105,50){" << size_label(h) << "}" << endl;
      drawn.push_back(label_box(depth, 105, 50));
    } else {
      line(at.depth_line, y0 - 8, "0,1", hs + 16);
      line(at.depth_from, y0, "1,0", at.depth_to - at.depth_from);
      line(at.depth_from, yt, "1,0", at.depth_to - at.depth_from);
      book << "\\put(" << std::to_string(at.depth_x) << "," << std::to_string(at.depth_y) << "){" << size_label(h)
           << "}" << endl;
      drawn.push_back(label_box(depth, at.depth_x, at.depth_y));
    }
    book << "\\thicklines" << endl;
  }
  if (code >= 211.5f) {
    // Biaxial bending: double-headed arrows for Mx and My from the centre.
    book << "\\put(50,50){\\vector(0,1){15}}" << endl;
    book << "\\put(50,60){\\vector(0,1){10}}" << endl;
    book << "\\put(50,50){\\vector(1,0){15}}" << endl;
    book << "\\put(55,50){\\vector(1,0){15}}" << endl;
    // Mended: the names stood at (55, 38) and (33, 58) whatever the section, so that
    // on a small section they ran over its edges and its bars (Mx across the right
    // face of 450 x 900, both over the bars of 300 x 300). Each stands where the
    // picture puts it when that is clear of the drawing, else at the nearest place
    // that is.
    for (const PictureBox& arrow : {line_box(50, 50, 0, 1, 20), line_box(50, 50, 1, 0, 20),
                                    arrow_head_box(50, 65, 0, 1), arrow_head_box(50, 70, 0, 1),
                                    arrow_head_box(65, 50, 1, 0), arrow_head_box(70, 50, 1, 0)}) {
      drawn.push_back(arrow);
    }
    const PictureBox frame{-10, -10, 110, 110};
    const LabelPlace my = clear_place("My", 33, 58, drawn, frame);
    drawn.push_back(label_box("My", my.x, my.y));
    const LabelPlace mx = clear_place("Mx", 55, 38, drawn, frame);
    book << "\\put(" << I(3, mx.x) << "," << I(3, mx.y) << "){\\shortstack{Mx}}" << endl;
    book << "\\put(" << I(3, my.x) << "," << I(3, my.y) << "){\\shortstack{My}}" << endl;
  }
  end_picture();
}

void placed_bars_picture(int b, int h, int a, int nh, int nv) {
  // The scale of TEXFIG0101, so that the two pictures of a book agree.
  const double s = (b <= 800 && h <= 800) ? static_cast<double>(0.1f) : 100.0 / (std::max(b, h) + 300);
  const int bs = ifix(b * s);
  const int hs = ifix(h * s);
  const int y0 = ifix(50 - h * s / 2);
  const int yt = y0 + hs;
  const int c = bs / 2;
  Unit& book = unit(9);
  book << R"(纵筋布置:\ $b$边每边)" << I(2, nh) << R"(根,\ $h$边每边)" << I(2, nv) << R"(根(均含角筋),\ 纵筋中心至截面边缘)"
       << I(3, a) << R"(mm\\[9pt])" << endl;
  book << "\\begin{picture}(120,120)(-10,-10)" << endl;
  book << "\\thicklines" << endl;
  segment(50 - c, yt, "1,0", bs);
  segment(50 + c, yt, "0,-1", hs);
  segment(50 + c, y0, "-1,0", bs);
  segment(50 - c, y0, "0,1", hs);
  const PlacedDots bars = placed_dots(c, y0, yt, a * s, nh, nv);
  const double x1 = bars.x1, x2 = bars.x2, y1 = bars.y1, y2 = bars.y2;
  const std::string diameter = bars.diameter >= 3.0 ? std::string("3") : F(3, 1, bars.diameter).text;
  auto dot = [&book, &diameter](double x, double y) {
    book << "\\put(" << F(6, 1, static_cast<float>(x)) << "," << F(6, 1, static_cast<float>(y)) << "){\\circle*{"
         << diameter << "}}" << endl;
  };
  for (int i = 0; i < nh; ++i) {
    const double x = nh > 1 ? x1 + (x2 - x1) * i / (nh - 1) : x1;
    dot(x, y1);
    dot(x, y2);
  }
  for (int j = 1; j + 1 < nv; ++j) {
    const double y = y1 + (y2 - y1) * j / (nv - 1);
    dot(x1, y);
    dot(x2, y);
  }
  const PlacedSizes at = placed_sizes(b, h, c, y0, yt);
  book << "\\put(" << std::to_string(at.width_x) << "," << std::to_string(at.width_y) << "){" << size_label(b) << "}"
       << endl;
  book << "\\thinlines" << endl;
  segment(45 - c, at.width_line, "1,0", bs + 10);
  segment(50 - c, at.width_line - 3, "0,1", 10);
  segment(c + 50, at.width_line - 3, "0,1", 10);
  segment(at.depth_line, y0 - 8, "0,1", hs + 16);
  segment(at.depth_from, y0, "1,0", at.depth_to - at.depth_from);
  segment(at.depth_from, yt, "1,0", at.depth_to - at.depth_from);
  book << "\\put(" << std::to_string(at.depth_x) << "," << std::to_string(at.depth_y) << "){" << size_label(h) << "}"
       << endl;
  book << "\\thicklines" << endl;
  end_picture();
}

void TEXZDCFIG(int /*first*/, int d, int label, int outer_d, int pattern) {
  const double s = 40.0 / (outer_d + 200);
  const int ds = ifix(outer_d * s);
  const int h4 = ifix(outer_d * s / 2);
  const int a = ifix(d * s);
  const int h2 = ifix(d * s / 2);
  const int y0 = 50 - h4;  // bottom of the outer circle

  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(-10,-10)" << endl;
  book << "\\thicklines" << endl;
  book << "\\put(" << I(3, 50) << "," << I(3, 50) << "){\\circle{" << I(3, ds) << "}}" << endl;
  book << "\\color{blue}" << endl;
  book << "\\put(" << I(3, 50) << "," << I(3, 50) << "){\\circle{" << I(3, a) << "}}" << endl;
  book << "\\color{black}" << endl;
  if (label > 0) {
    book << "\\put(" << I(4, 40) << ",-4){" << I(4, d) << "}" << endl;
    book << "\\thinlines" << endl;
    segment(45 - h2, -5, "1,0", a + 10);
    segment(50 - h2, -8, "0,1", 10);
    segment(h2 + 50, -8, "0,1", 10);
  }
  // Internal ties of confined and column-shear sections.
  const int x1 = 50 - (9 * h2) / 10;
  const int tie = (9 * a) / 10;
  switch (pattern) {
    case 3:
      book << "\\thicklines" << endl;
      segment(50 - h2, y0 + h2 + 2, "1,0", a);
      segment(50, y0 + 2, "0,1", a);
      break;
    case 4:
      book << "\\thicklines" << endl;
      segment(x1, y0 + (3 * h2) / 4, "1,0", tie);
      segment(x1, y0 + (5 * h2) / 4, "1,0", tie);
      segment(50 - h2 / 4, y0 + h2 / 4, "0,1", tie);
      segment(50 + h2 / 4, y0 + h2 / 4, "0,1", tie);
      break;
    case 5:
      book << "\\thicklines" << endl;
      segment(50 - h2, y0 + h2 + 2, "1,0", a);
      segment(50, y0 + 2, "0,1", a);
      segment(x1, y0 + h2 / 2 + 2, "1,0", tie);
      segment(x1, y0 + (3 * h2) / 2 + 2, "1,0", tie);
      segment(50 - h2 / 2, y0 + (3 * h2) / 10, "0,1", tie);
      segment(50 + h2 / 2, y0 + (3 * h2) / 10, "0,1", tie);
      break;
    default:
      break;
  }
  book << "\\put(107,45){" << I(4, outer_d) << "}" << endl;
  segment(98, y0 - 5, "0,1", ds + 10);
  segment(90, y0, "1,0", 18);
  segment(90, y0 + ds, "1,0", 18);
  end_picture();
}

int TEXFIGIO(const SectionOutline& section) {
  const int bar_flag = section.bars, b = section.b, h = section.h;
  const float bottom_width = section.bf, bottom_thickness = section.hf;
  const int top_width = static_cast<int>(section.bf2), top_thickness = static_cast<int>(section.hf2);
  const int h2 = static_cast<int>(section.h2);
  const float m = std::max({static_cast<float>(std::max({b, h, h2})), bottom_width + b, static_cast<float>(top_width + b)});
  const float s = m <= 800 ? 0.1f : 100.0f / (m + 200);
  const int c40 = ifix(40.0 * s);  // bar centres 40 mm in from the faces
  const int bs = ifix(static_cast<double>(b) * s);
  const int hs = ifix(static_cast<double>(h) * s);
  const int h2s = ifix(static_cast<double>(h2) * s);
  const int c = bs / 2;
  const int y0 = h2 > h ? 50 - h2s / 2 : 50 - hs / 2;
  const int yt = y0 + hs;
  // A flange narrower than the web is dropped; two flanges deeper together than the
  // section share its height.
  float wt = static_cast<float>(top_width * static_cast<double>(s));
  float tt = static_cast<float>(top_thickness * static_cast<double>(s));
  if (wt < bs) {
    tt = 0;
    wt = static_cast<float>(bs);
  }
  float wb = static_cast<float>(bottom_width * static_cast<double>(s));
  float tb = static_cast<float>(bottom_thickness * static_cast<double>(s));
  if (wb < bs) {
    tb = 0;
    wb = static_cast<float>(bs);
  }
  if (tb + tt > hs) {
    tb = hs / 2.0f;
    tt = hs / 2.0f;
  }
  const int xl2 = ifix(50 - wt / 2.0);
  const int xr2 = ifix(50 + wt / 2.0);
  const int y_top = ifix(yt - static_cast<double>(tt));
  const int xl1 = ifix(50 - wb / 2.0);
  const int xr1 = ifix(50 + wb / 2.0);
  const int y_bottom = ifix(y0 + static_cast<double>(tb));
  const int xwl = 50 - c;
  const int xwr = 50 + c;

  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(0,0)" << endl;
  book << "\\color{black}" << endl;
  book << "\\thicklines" << endl;
  segment(xl2, yt, "1,0", xr2 - xl2);
  segment(xr2, yt, "0,-1", yt - y_top);
  segment(xr2, y_top, "-1,0", std::abs(xr2 - xwr));
  segment(xwr, y_top, "0,-1", y_top - y_bottom);
  segment(xwr, y_bottom, "1,0", xr1 - xwr);
  segment(xr1, y_bottom, "0,-1", y_bottom - y0);
  segment(xr1, y0, "-1,0", xr1 - xl1);
  segment(xl1, y0, "0,1", y_bottom - y0);
  segment(xl1, y_bottom, "1,0", xwl - xl1);
  segment(xwl, y_bottom, "0,1", y_top - y_bottom);
  segment(xwl, y_top, "-1,0", std::abs(xwl - xl2));
  segment(xl2, y_top, "0,1", yt - y_top);
  if (h2 > 1) {
    // The web carried up to the overall height, dashed.
    book << "\\multiput(" << I(3, xwl) << "," << I(3, y0 + h2s) << ")(5,0){" << I(2, (xwr - xwl) / 5 + 1)
         << "}{\\line(1,0){3}}" << endl;
    book << "\\multiput(" << I(3, xwl) << "," << I(3, yt) << ")(0,5){" << I(2, (h2s - hs) / 5) << "}{\\line(0,1){3}}"
         << endl;
    book << "\\multiput(" << I(3, xwr) << "," << I(3, yt) << ")(0,5){" << I(2, (h2s - hs) / 5) << "}{\\line(0,1){3}}"
         << endl;
  }
  if (bar_flag > 0) {
    // Mended: the four bars stood 40 mm in from the web's faces in dots of 3 whatever
    // the scale, so that a web drawn narrower than 10 (806's 100 wide, 40 mm drawn 4) drew
    // its bars 2 apart, one blot for two, and a large section (40 mm drawn 1) put them on
    // its edges. They stand 40 mm in, or a third of the web where that is less, in dots
    // that a reader can count, each inside the outline (bar_dots.h); bars that keep their
    // place and dot are written as before.
    const bar_dots::Rows rows = bar_dots::two_rows(2 * c, hs, c40, c40, true, c40, 3.0);
    if (rows.d == 3.0 && rows.in_x == c40 && rows.in_bottom == c40 && rows.in_top == c40) {
      book << "\\put(" << I(5, 50 - c + c40) << "," << I(5, y0 + c40) << "){\\circle*{3}}" << endl;
      book << "\\put(" << I(5, 50 - c + c40) << "," << I(5, yt - c40) << "){\\circle*{3}}" << endl;
      book << "\\put(" << I(5, 50 + c - c40) << "," << I(5, y0 + c40) << "){\\circle*{3}}" << endl;
      book << "\\put(" << I(5, 50 + c - c40) << "," << I(5, yt - c40) << "){\\circle*{3}}" << endl;
    } else {
      const std::string diameter = rows.d >= 3.0 ? std::string("3") : F(3, 1, rows.d).text;
      for (double x : {50 - c + rows.in_x, 50 + c - rows.in_x}) {
        for (double y : {y0 + rows.in_bottom, yt - rows.in_top}) {
          book << "\\put(" << F(6, 1, static_cast<float>(x)) << "," << F(6, 1, static_cast<float>(y)) << "){\\circle*{"
               << diameter << "}}" << endl;
        }
      }
    }
  }
  const int yl = y0 + (hs - 2 * c40) / 2;
  const int added = ifix(h2 + 0.5 - h);  // the added height, to the nearest millimetre
  // Mended: the width stood at y = -3 whatever the section, over the bottom edge and
  // bars of one drawn down to the foot of the picture (a web of 1250 under a flange of
  // 3000, 5000 deep). It stands below the section and a bar drawn on its edge.
  book << "\\put(43," << std::to_string(std::min(-3, y0 - 10)) << "){\\shortstack{" << size_label(b) << "}}" << endl;
  book << "\\put(90," << I(3, yl) << "){\\shortstack{" << size_label(h) << "}}" << endl;
  book << "\\put(90," << I(3, yl + h2s - hs + 2 * c40 + 5) << "){\\shortstack{" << I(4, added) << "}}" << endl;
  end_picture();
  return added;
}

void TEXFIGI(int /*itype*/, int b, int h, int bf, int hf, int bft, int hft) {
  // The threshold is 80 mm, so nearly every section takes the second rule.
  const int g = std::max({b, h, bf + b, bft + b});
  const float s = g <= 80 ? 0.1f : 100.0f / (g + 200);
  const int d = ifix(static_cast<double>(s) * b);
  const int e = ifix(static_cast<double>(s) * h);
  int t = ifix(static_cast<double>(s) * bft);
  const int t_top = ifix(static_cast<double>(s) * hft);
  int w = ifix(static_cast<double>(s) * bf);
  int t_bottom = ifix(static_cast<double>(s) * hf);
  if (t < d) t = d;
  if (w < d) {
    w = d;
    t_bottom = 0;
  }
  // A flange five or more times the depth lifts the section to leave room below. A
  // section of no depth has no such ratio and stays on the usual base line.
  int y0 = 20;
  if (h != 0 && (bf / h > 4.5 || bft / h > 4.5)) y0 = 30;
  const int y_top = y0 + e;
  const int y_tf = y_top - t_top;
  const int y_bf = y0 + t_bottom;
  const int xtl = 50 - t / 2;
  const int xtr = 50 + t / 2;
  const int xwl = 50 - d / 2;
  const int xwr = 50 + d / 2;
  const int xbl = 50 - w / 2;
  const int xbr = 50 + w / 2;

  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(0,0)" << endl;
  segment(xtl, y_top, "1,0", xtr - xtl);
  segment(xtr, y_top, "0,-1", y_top - y_tf);
  segment(xtr, y_tf, "-1,0", std::abs(xtr - xwr));
  segment(xwr, y_tf, "0,-1", y_tf - y_bf);
  segment(xwr, y_bf, "1,0", xbr - xwr);
  segment(xbr, y_bf, "0,-1", y_bf - y0);
  segment(xbr, y0, "-1,0", xbr - xbl);
  segment(xbl, y0, "0,1", y_bf - y0);
  segment(xbl, y_bf, "1,0", xwl - xbl);
  segment(xwl, y_bf, "0,1", y_tf - y_bf);
  segment(xwl, y_tf, "-1,0", std::abs(xwl - xtl));
  segment(xtl, y_tf, "0,1", y_top - y_tf);
  book << "\\thinlines" << endl;
  segment(xwl, -2, "0,1", 18);
  segment(xwr, -2, "0,1", 18);
  // Mended: the dimension lines reach 5 beyond their ticks, so that a web drawn more
  // than 90 across (a wall 2 m thick) began its width's line left of the picture, in
  // the margin, and a section drawn more than 95 deep ran its depth's line above the
  // picture, into the line over it. Each stops at the picture's edge.
  const int width_from = std::max(0, 45 - d / 2);
  segment(width_from, 2, "1,0", 55 + d - d / 2 - width_from);
  book << "\\put(" << I(3, 43) << "," << I(3, 6) << "){\\shortstack{" << size_label(b) << "}}" << endl;
  segment(w + 88, y_top, "1,0", 30);
  segment(w + 88, y0, "1,0", 30);
  segment(w + 106, y0 - 5, "0,1", std::min(e + 10, 125 - y0));
  book << "\\put(" << I(3, w + 80) << "," << I(3, y0 + e / 2 - 5) << "){\\shortstack{" << size_label(h) << "}}" << endl;
  end_picture();
}

void TEXFIGBOX(int b, int h, int t) {
  const float s = (b > 800 || h > 800) ? 100.0f / (std::max(b, h) + 300) : 0.1f;
  const int hb = ifix(static_cast<double>(s) * b) / 2;
  const int hh = ifix(static_cast<double>(s) * h) / 2;
  const int ts = ifix(static_cast<double>(s) * t);
  unit(9) << "\\begin{picture}(100,100)(0,0)" << endl;
  TEXRECTANGLE(50 - hb, 50 - hh, 50 + hb, 50 + hh);
  TEXRECTANGLE(50 - hb + ts, 50 - hh + ts, 50 + hb - ts, 50 + hh - ts);
  end_picture();
}

namespace {

// The spacing of the inner hoop legs as a fraction of the hoop's inside, by the number
// of legs (outer legs included); more than nine count as nine.
float leg_fraction(int legs) {
  switch (std::min(legs, 9)) {
    case 3: return 0.5f;
    case 4: return 0.33f;
    case 5: return 0.25f;
    case 6: return 0.2f;
    case 7: return 0.167f;
    case 8: return 0.143f;
    case 9: return 0.125f;
    default: return 0.0f;
  }
}

}  // namespace

void TEXFIGST(int b, int h, int nlb, int nlh) {
  const float d = (b >= 801 || h >= 801) ? 100.0f / (std::max(b, h) + 300) : 0.1f;
  const int bs = ifix(static_cast<double>(d) * b);
  const int hs = ifix(static_cast<double>(d) * h);
  const int v = ifix(0.5 * d * b);
  const int w = ifix(0.5 * d * h);
  const int xr = 10 + 2 * v;
  const int yb = 50 - w;
  const int yt = yb + hs;

  Unit& book = unit(9);
  book << "\\begin{picture}(150,120)(-10,-10)" << endl;
  book << "\\thicklines" << endl;
  book << "\\color{blue}" << endl;
  segment(10, yt, "1,0", bs);
  segment(xr, yt, "0,-1", hs);
  segment(xr, yb, "-1,0", bs);
  segment(10, yb, "0,1", hs);
  // The hoop, 3 units inside the outline.
  book << "\\color{black}" << endl;
  // Mended: a section drawn less than 6 across or up (some 20 times as wide as it is
  // deep) drew the hoop's and the legs' lines with negative lengths, lines the other
  // way across the outline. Such lines are of no length: the hoop is not drawn.
  const int hoop_across = std::max(0, bs - 6), hoop_up = std::max(0, hs - 6);
  segment(13, yt - 3, "1,0", hoop_across);
  segment(xr - 3, yt - 3, "0,-1", hoop_up);
  segment(xr - 3, yb + 3, "-1,0", hoop_across);
  segment(13, yb + 3, "0,1", hoop_up);
  if (nlb == 4 && nlh == 4 && b >= 251 && b <= 400 && h >= 251 && h <= 400) {
    // A diamond hoop through the midpoints of the hoop's sides.
    const int t = (bs - 6) / 2;
    segment(13, yb + 3 + t, "1,1", t);
    segment(13, yb + 3 + t, "1,-1", t);
    segment(13 + t, yb + 3, "1,1", t);
    segment(13 + t, yt - 3, "1,-1", t);
  } else {
    const int legs_b = std::min(nlb, 9);
    const int legs_h = std::min(nlh, 9);
    const int sb = ifix((bs - 6) * static_cast<double>(leg_fraction(legs_b)));
    const int sh = ifix((hs - 6) * static_cast<double>(leg_fraction(legs_h)));
    for (int k = 1; k <= legs_b - 2; ++k) segment(13 + k * sb, yb + 3, "0,1", hoop_up);
    for (int k = 1; k <= legs_h - 2; ++k) segment(13, yb + 3 + k * sh, "1,0", hoop_across);
  }
  book << "\\color{black}" << endl;
  book << "\\put(" << I(4, v) << ",-4){" << size_label(b) << "}" << endl;
  book << "\\put(" << I(4, 2 * v + 17) << ",50){" << size_label(h) << "}" << endl;
  book << "\\thinlines" << endl;
  segment(5, -5, "1,0", bs + 10);
  segment(10, -8, "0,1", 10);
  segment(xr, -8, "0,1", 10);
  segment(98, yb - 5, "0,1", hs + 10);
  segment(75, yb, "1,0", 28);
  segment(75, yt, "1,0", 28);
  end_picture();
}

}  // namespace zoq
