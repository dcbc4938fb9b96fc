#pragma once
// The pictures of a book read as xelatex draws them (one unit a point): the outlines in
// thick lines, the dimension and extension lines in thin ones (straight or sloped, and
// the vectors of the moments), the bars as filled circles, the outlines of round
// sections as circles, and the labels, each on the white ground that typesetting lays
// under its letters (half a point round them), which hides whatever it covers. What a
// reader of the printed picture sees is measured: the bars that no label hides, a label
// on an edge, a dimension line along a face or across the section, bars that run into
// one another.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace zoq::test::book_picture {

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A straight line from (x0, y0) to (x1, y1), as \line or \vector draws it.
struct Line {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool thick = false;
  bool vector = false;  // an arrow (\vector), its head at (x1, y1)
  bool level() const { return y0 == y1 && x0 != x1; }
  bool upright() const { return x0 == x1 && y0 != y1; }
};

// A filled circle: a bar.
struct Dot {
  double x = 0, y = 0, d = 0;
};

// A circle drawn round (\circle): the outline of a round section or of a hole.
struct Rim {
  double x = 0, y = 0, d = 0;
  bool thick = false;
};

struct Label {
  std::string text;
  double x = 0, y = 0;
  bool stacked = false;  // in a \shortstack, whose blanks before the letters take no room
  Box ground;            // the white ground under its letters
};

// A line as the book writes it with a negative length, which LaTeX draws the other way
// or not at all: where it starts and its length.
struct Backward {
  double x = 0, y = 0, length = 0;
};

struct Picture {
  std::string before;  // the book's line before the picture
  Box box;             // the picture's own box, \begin{picture}(w,h)(x0,y0)
  std::vector<Backward> backward;
  std::vector<Line> lines;
  std::vector<Dot> dots;
  std::vector<Rim> rims;
  std::vector<Label> labels;
};

// The room of a letter of the books' labels, Latin Modern Roman at 10 pt (its widths,
// the heights above the base line and the depths below it), as TeX sets it.
struct Letter {
  double width = 9.167, height = 6.944, depth = 1.944;  // a letter it does not know: an M with a descender
};

inline Letter letter_of(char c) {
  if (c >= '0' && c <= '9') return {5.0, 6.444, 0};
  if (c == ' ') return {3.333, 0, 0};
  if (c == '.') return {2.778, 1.056, 0};
  if (c == '-') return {3.333, 4.306, 0};
  if (c == ',') return {2.778, 1.056, 1.944};
  if (c >= 'A' && c <= 'Z') {
    static const double widths[] = {7.5,   7.083, 7.222, 7.639, 6.806,  6.528, 7.847, 7.5,   3.611,
                                    5.139, 7.778, 6.25,  9.167, 7.5,    7.778, 6.806, 7.778, 7.361,
                                    5.556, 7.222, 7.5,   7.5,   10.278, 7.5,   7.5,   6.111};
    return {widths[c - 'A'], 6.833, c == 'Q' ? 1.944 : 0.0};
  }
  if (c >= 'a' && c <= 'z') {
    static const double widths[] = {5.0,   5.556, 4.444, 5.556, 4.444, 3.056, 5.0,   5.556, 2.778,
                                    3.056, 5.278, 2.778, 8.333, 5.556, 5.0,   5.556, 5.278, 3.917,
                                    3.944, 3.889, 5.556, 5.278, 7.222, 5.278, 5.278, 4.444};
    const std::string tall = "bdfhkl", deep = "gjpqy";
    const double height = tall.find(c) != std::string::npos ? 6.944
                          : c == 't'                        ? 6.151
                          : (c == 'i' || c == 'j')          ? 6.679
                                                            : 4.306;
    return {widths[c - 'a'], height, deep.find(c) != std::string::npos ? 1.944 : 0.0};
  }
  return {};
}

// The ground of a label put at (x, y), as the typesetting lays it (scripts/typeset-book,
// \zoqground): its letters from their base line, in the books' 10.5 pt, the blanks
// before them bare (a \shortstack drops them), and half a point round them.
inline Box ground_of(const std::string& text, double x, double y, bool stacked) {
  constexpr double kSize = 1.05, kGround = 0.5;
  const size_t first = std::min(text.find_first_not_of(' '), text.size());
  double left = x, width = 0, above = 0, below = 0;
  if (!stacked) left += static_cast<double>(first) * letter_of(' ').width * kSize;
  for (size_t i = first; i < text.size(); ++i) {
    const Letter l = letter_of(text[i]);
    width += l.width * kSize;
    above = std::max(above, l.height * kSize);
    below = std::max(below, l.depth * kSize);
  }
  return {left - kGround, y - below - kGround, left + width + kGround, y + above + kGround};
}

namespace detail {

// The end of a \line or \vector from (x, y) along (dx, dy) for `length`: the length is
// the horizontal extent, or the vertical one of an upright line, as LaTeX takes it; a
// negative length runs the other way (as scripts/typeset-book has pict2e draw it).
inline void end_of(double x, double y, int dx, int dy, double length, double& x1, double& y1) {
  if (dx == 0) {
    x1 = x;
    y1 = y + (dy > 0 ? length : dy < 0 ? -length : 0);
  } else {
    x1 = x + (dx > 0 ? length : -length);
    y1 = y + static_cast<double>(dy) / std::abs(dx) * length;
  }
}

// Reads the object of a \put or \multiput at (x, y) into the picture; false where it is
// none of those read.
inline bool read_object(const std::string& object, double x, double y, bool thick, Picture& p) {
  int dx = 0, dy = 0, n = 0;
  double length = 0, d = 0;
  char text[256] = {};
  for (const char* kind : {"line", "vector"}) {
    const std::string format = std::string("{\\") + kind + "(%d,%d){%lf}}%n";
    if (std::sscanf(object.c_str(), format.c_str(), &dx, &dy, &length, &n) == 3 && n > 0) {
      if (length < 0) p.backward.push_back({x, y, length});
      Line l{x, y, x, y, thick, kind[0] == 'v'};
      end_of(x, y, dx, dy, length, l.x1, l.y1);
      if (l.x1 != l.x0 || l.y1 != l.y0) p.lines.push_back(l);
      return true;
    }
  }
  if (std::sscanf(object.c_str(), "{\\circle*{%lf}}%n", &d, &n) == 1 && n > 0) {
    p.dots.push_back({x, y, d});
    return true;
  }
  if (std::sscanf(object.c_str(), "{\\circle{%lf}}%n", &d, &n) == 1 && n > 0) {
    p.rims.push_back({x, y, d, thick});
    return true;
  }
  if (std::sscanf(object.c_str(), "{\\shortstack{%255[^}]}}", text) == 1) {
    p.labels.push_back({text, x, y, true, ground_of(text, x, y, true)});
    return true;
  }
  if (object.size() > 2 && object.front() == '{' && object.find_first_of("\\{}", 1) == object.size() - 1 &&
      object.back() == '}') {
    const std::string t = object.substr(1, object.size() - 2);
    p.labels.push_back({t, x, y, false, ground_of(t, x, y, false)});
    return true;
  }
  return false;
}

}  // namespace detail

// The pictures of a book's text (lines ended by LF or CR LF), in order.
inline std::vector<Picture> pictures_of(const std::string& book) {
  std::vector<Picture> out;
  std::istringstream in(book);
  std::string line, previous;
  Picture* p = nullptr;
  bool thick = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("\\begin{picture}", 0) == 0) {
      out.push_back({});
      p = &out.back();
      p->before = previous;
      double w = 0, h = 0, x0 = 0, y0 = 0;
      const int read = std::sscanf(line.c_str(), "\\begin{picture}(%lf,%lf)(%lf,%lf)", &w, &h, &x0, &y0);
      if (read >= 2) p->box = {x0, y0, x0 + w, y0 + h};
      thick = false;
    } else if (p != nullptr && line.rfind("\\end{picture}", 0) == 0) {
      p = nullptr;
    } else if (p != nullptr) {
      double x = 0, y = 0, sx = 0, sy = 0;
      int count = 0, n = 0;
      if (line == "\\thicklines") {
        thick = true;
      } else if (line == "\\thinlines") {
        thick = false;
      } else if (std::sscanf(line.c_str(), "\\multiput(%lf,%lf)(%lf,%lf){%d}%n", &x, &y, &sx, &sy, &count, &n) == 5 &&
                 n > 0) {
        for (int k = 0; k < count; ++k)
          detail::read_object(line.substr(static_cast<size_t>(n)), x + k * sx, y + k * sy, thick, *p);
      } else if (std::sscanf(line.c_str(), "\\put(%lf,%lf)%n", &x, &y, &n) == 2 && n > 0) {
        detail::read_object(line.substr(static_cast<size_t>(n)), x, y, thick, *p);
      }
    }
    previous = line;
  }
  return out;
}

inline bool meet(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Half the pen of a line: 0.8 point thick, 0.4 thin.
inline double half_pen(bool thick) { return thick ? 0.4 : 0.2; }

// The box of a line with its pen.
inline Box box_of(const Line& l) {
  const double half = half_pen(l.thick);
  return {std::min(l.x0, l.x1) - half, std::min(l.y0, l.y1) - half, std::max(l.x0, l.x1) + half,
          std::max(l.y0, l.y1) + half};
}

// Whether a line, with its pen, passes through the inside of a box (a sloped line cut
// to the box, Liang and Barsky's way).
inline bool crosses(const Line& l, const Box& b) {
  const double half = half_pen(l.thick);
  const Box in{b.x0 - half, b.y0 - half, b.x1 + half, b.y1 + half};
  double t0 = 0, t1 = 1;
  const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
  auto clip = [&](double p, double q) {
    if (p == 0) return q > 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return clip(-dx, l.x0 - in.x0) && clip(dx, in.x1 - l.x0) && clip(-dy, l.y0 - in.y0) && clip(dy, in.y1 - l.y0) &&
         t1 - t0 > 1e-9;
}

// Whether a box covers any of a dot's disc.
inline bool covers(const Box& b, const Dot& d) {
  const double nx = std::clamp(d.x, b.x0, b.x1), ny = std::clamp(d.y, b.y0, b.y1);
  return std::hypot(d.x - nx, d.y - ny) < d.d / 2;
}

// Whether a box meets a circle's line, with its pen.
inline bool covers(const Box& b, const Rim& r) {
  const double half = half_pen(r.thick), radius = r.d / 2;
  const double nx = std::clamp(r.x, b.x0, b.x1), ny = std::clamp(r.y, b.y0, b.y1);
  double farthest = 0;
  for (double x : {b.x0, b.x1}) {
    for (double y : {b.y0, b.y1}) farthest = std::max(farthest, std::hypot(x - r.x, y - r.y));
  }
  return std::hypot(r.x - nx, r.y - ny) < radius + half && farthest > radius - half;
}

// A thin line along a thick one (the two on one line, sharing a length) or crossing it
// inside both: a dimension line drawn on a face or through the section. A line that
// begins or ends on the other (an extension line from the face it measures) is neither.
// Straight lines alone: a sloped one is a leader or a break mark.
inline bool runs_on(const Line& thin, const Line& thick) {
  constexpr double kTouch = 0.01;
  if (!(thin.level() || thin.upright()) || !(thick.level() || thick.upright())) return false;
  if (!meet(box_of(thin), box_of(thick))) return false;
  auto inside = [&](double v, double from, double to) {
    return v > std::min(from, to) + kTouch && v < std::max(from, to) - kTouch;
  };
  if (thin.level() == thick.level()) {
    // On one line: the lengths they share.
    const bool level = thin.level();
    const bool same = level ? std::abs(thin.y0 - thick.y0) < 0.4 : std::abs(thin.x0 - thick.x0) < 0.4;
    if (!same) return false;
    auto lo_of = [&](const Line& l) { return level ? std::min(l.x0, l.x1) : std::min(l.y0, l.y1); };
    auto hi_of = [&](const Line& l) { return level ? std::max(l.x0, l.x1) : std::max(l.y0, l.y1); };
    return std::min(hi_of(thin), hi_of(thick)) - std::max(lo_of(thin), lo_of(thick)) > kTouch;
  }
  // Across: the crossing strictly inside the thin line and inside the thick one.
  const Line& level = thin.level() ? thin : thick;
  const Line& upright = thin.level() ? thick : thin;
  const double cx = upright.x0, cy = level.y0;
  return inside(cx, level.x0, level.x1) && inside(cy, upright.y0, upright.y1) &&
         (thin.level() ? inside(cx, thin.x0, thin.x1) : inside(cy, thin.y0, thin.y1));
}

namespace detail {
inline std::string at(double x, double y) {
  std::ostringstream os;
  os << "(" << x << ", " << y << ")";
  return os.str();
}
}  // namespace detail

// What any picture of a book must not do, as a reader sees it, one line a fault: put a
// label's ground over a bar, or on an edge of what it draws (a thick line or circle
// other than a moment's vector).
inline std::vector<std::string> label_faults(const Picture& p) {
  using detail::at;
  std::vector<std::string> faults;
  for (const Label& l : p.labels) {
    int hidden = 0;
    for (const Dot& d : p.dots) hidden += covers(l.ground, d) ? 1 : 0;
    if (hidden > 0) {
      faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " hides " + std::to_string(hidden) + " bars");
    }
    for (const Line& e : p.lines) {
      if (e.thick && !e.vector && crosses(e, l.ground)) {
        faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " lies on the edge from " +
                         at(e.x0, e.y0));
        break;
      }
    }
    for (const Rim& r : p.rims) {
      if (r.thick && covers(l.ground, r)) {
        faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " lies on the circle at " + at(r.x, r.y));
        break;
      }
    }
  }
  return faults;
}

// The bars drawn so close that they run together: two dots whose gap is less than 0.3
// of a point (or which overlap) read as one bar, and a reader counts too few. In a
// picture of many bars, bars drawn within `beyond_drawing` of each other are let be: no
// dot a reader can see parts them (a section of 10 m drawn 97 units across, its bars
// 100 mm apart; bars that overlap). The sketch of the input lets none be but the bars of
// a section drawn too thin to hold them (touching_bars).
inline std::vector<std::string> merged_bars(const Picture& p, double beyond_drawing = 1.0) {
  constexpr double kGap = 0.3;
  std::vector<std::string> faults;
  for (size_t i = 0; i < p.dots.size(); ++i) {
    for (size_t j = i + 1; j < p.dots.size(); ++j) {
      const Dot &a = p.dots[i], &b = p.dots[j];
      const double apart = std::hypot(a.x - b.x, a.y - b.y);
      if (apart >= beyond_drawing && apart < (a.d + b.d) / 2 + kGap) {
        faults.push_back("the bars at " + detail::at(a.x, a.y) + " and " + detail::at(b.x, b.y) + " run together");
      }
    }
  }
  return faults;
}

// The faults of a picture of the bars as placed as a reader sees them, one line each:
// those of every picture (label_faults), a label's ground over an end of a dimension or
// extension line or across one (a size on its own dimension line), a thin line along or
// across an edge or through a bar, and bars that run together.
inline std::vector<std::string> faults_of(const Picture& p) {
  using detail::at;
  std::vector<std::string> faults = label_faults(p);
  for (const Label& l : p.labels) {
    // The ends of the dimension and extension lines show what a size measures.
    for (const Line& e : p.lines) {
      if (e.thick) continue;
      const Box start = box_of({e.x0, e.y0, e.x0, e.y0}), end = box_of({e.x1, e.y1, e.x1, e.y1});
      if (meet(l.ground, start) || meet(l.ground, end)) {
        faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " hides an end of the line from " +
                         at(e.x0, e.y0));
      } else if (crosses(e, l.ground)) {
        faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " stands on the line from " +
                         at(e.x0, e.y0));
      }
    }
  }
  for (const Line& t : p.lines) {
    if (t.thick) continue;
    for (const Line& e : p.lines) {
      if (e.thick && runs_on(t, e)) {
        faults.push_back("the thin line from " + at(t.x0, t.y0) + " runs on the edge from " + at(e.x0, e.y0));
        break;
      }
    }
    for (const Dot& d : p.dots) {
      if (covers(box_of(t), d)) {
        faults.push_back("the thin line from " + at(t.x0, t.y0) + " runs through the bar at " + at(d.x, d.y));
        break;
      }
    }
  }
  for (std::string& f : merged_bars(p)) faults.push_back(std::move(f));
  return faults;
}

// The bars that no label hides.
inline int bars_seen(const Picture& p) {
  int seen = 0;
  for (const Dot& d : p.dots) {
    seen += std::none_of(p.labels.begin(), p.labels.end(), [&](const Label& l) { return covers(l.ground, d); }) ? 1 : 0;
  }
  return seen;
}

// The bars that the line before a picture of the bars as placed names ("纵筋布置:\ $b$边
// 每边 N根,\ $h$边每边 M根(均含角筋)…", GBK or UTF-8): N on each face of width b and M
// on each face of height h, the four corner bars counted once; -1 where the line names
// none.
inline int bars_named(const std::string& before) {
  const size_t b = before.find("$b$");
  const size_t h = before.find("$h$");
  if (b == std::string::npos || h == std::string::npos) return -1;
  auto count_after = [&](size_t from) {
    const size_t digit = before.find_first_of("0123456789", from);
    return digit == std::string::npos ? -1 : std::atoi(before.c_str() + digit);
  };
  const int nh = count_after(b), nv = count_after(h);
  if (nh < 1 || nv < 1) return -1;
  return 2 * nh + 2 * std::max(0, nv - 2);
}

// ------------------------------------------------------------------ the sketch of the input

// Whether a picture is the sketch of a book's input, the one right after the heading
// "三、示意图" (in GBK as the program writes it, or in UTF-8).
inline bool is_sketch(const Picture& p) {
  return p.before.find("三、示意图") != std::string::npos ||
         p.before.find("\xc8\xfd\xa1\xa2\xca\xbe\xd2\xe2\xcd\xbc") != std::string::npos;
}

// Where the outline round a bar is drawn: on the level line through its centre the
// nearest edges left and right of it, on the upright line the nearest below and above
// it (thick lines other than vectors; infinity where there is none on that side).
struct Surround {
  double left = -INFINITY, right = INFINITY, below = -INFINITY, above = INFINITY;
  bool round = false;  // inside a thick circle
};

inline Surround surround_of(const Picture& p, const Dot& d) {
  Surround s;
  // an edge through the centre bounds it on both sides
  auto beyond = [](double v, double at, double& lo, double& hi) {
    if (v <= at) lo = std::max(lo, v);
    if (v >= at) hi = std::min(hi, v);
  };
  for (const Line& e : p.lines) {
    if (!e.thick || e.vector) continue;
    const double dx = e.x1 - e.x0, dy = e.y1 - e.y0;
    if (dy != 0 && (e.y0 - d.y) * (e.y1 - d.y) <= 0) beyond(e.x0 + (d.y - e.y0) / dy * dx, d.x, s.left, s.right);
    if (dx != 0 && (e.x0 - d.x) * (e.x1 - d.x) <= 0) beyond(e.y0 + (d.x - e.x0) / dx * dy, d.y, s.below, s.above);
  }
  for (const Rim& r : p.rims) s.round = s.round || (r.thick && std::hypot(d.x - r.x, d.y - r.y) < r.d / 2);
  return s;
}

// Whether a bar stands in an outline drawn less than 3 units across or up at it, which
// holds no two bars apart as dots that a reader sees, nor one clear of its edges (a
// section some 30 times as deep as it is wide, or as wide as it is deep): such bars are
// let be.
inline bool too_thin_for_bars(const Picture& p, const Dot& d) {
  constexpr double kThinnest = 3.0;
  const Surround s = surround_of(p, d);
  return s.right - s.left < kThinnest || s.above - s.below < kThinnest;
}

// The bars drawn outside the outline they stand in, or on it: a dot whose disc meets an
// edge (a thick line other than a vector, with its pen), or that has no edge beyond it
// on one of its four sides, as an outline round it has, nor a thick circle round it.
// Bars in an outline too thin to hold them are let be.
inline std::vector<std::string> bars_outside(const Picture& p) {
  std::vector<std::string> faults;
  for (const Dot& d : p.dots) {
    if (too_thin_for_bars(p, d)) continue;
    bool on_edge = false;
    for (const Line& e : p.lines) {
      if (!e.thick || e.vector) continue;
      const double dx = e.x1 - e.x0, dy = e.y1 - e.y0;
      const double t = std::clamp(((d.x - e.x0) * dx + (d.y - e.y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      if (std::hypot(d.x - e.x0 - t * dx, d.y - e.y0 - t * dy) < d.d / 2 + half_pen(true)) on_edge = true;
    }
    const Surround s = surround_of(p, d);
    const bool enclosed = std::isfinite(s.left) && std::isfinite(s.right) && std::isfinite(s.below) && std::isfinite(s.above);
    if (on_edge) {
      faults.push_back("the bar at " + detail::at(d.x, d.y) + " lies on an edge");
    } else if (!s.round && !enclosed) {
      faults.push_back("the bar at " + detail::at(d.x, d.y) + " lies outside its outline");
    }
  }
  return faults;
}

// Two bars of the sketch touching or drawn as one (merged_bars, none let be), but for
// bars in an outline too thin to hold them.
inline std::vector<std::string> touching_bars(const Picture& p) {
  Picture apart = p;
  apart.dots.clear();
  for (const Dot& d : p.dots) {
    if (!too_thin_for_bars(p, d)) apart.dots.push_back(d);
  }
  return merged_bars(apart, 0.0);
}

// Two labels whose grounds meet: one written over the other.
inline std::vector<std::string> labels_meeting(const Picture& p) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < p.labels.size(); ++i) {
    for (size_t j = i + 1; j < p.labels.size(); ++j) {
      const Label &a = p.labels[i], &b = p.labels[j];
      if (meet(a.ground, b.ground)) {
        faults.push_back("the labels \"" + a.text + "\" at " + detail::at(a.x, a.y) + " and \"" + b.text + "\" at " +
                         detail::at(b.x, b.y) + " meet");
      }
    }
  }
  return faults;
}

// The room a book's picture has on its page, in its units (points): its own box; to the
// right the rest of the text's width (170 mm, 483.7 pt, from the box's left: the picture
// stands alone on its line); below it the white down to the letters of the next line (the
// line break's 9 pt and a line of 16.44 pt, less the 8.29 pt of its letters), less a point
// clear of them; nothing above it (the line before stands a point above its box) nor to
// its left (the margin).
inline Box room_of(const Picture& p) {
  constexpr double kTextWidth = 483.7, kBelow = 9.0 + 16.44 - 8.29 - 1.0;
  return {p.box.x0, p.box.y0 - kBelow, p.box.x0 + kTextWidth, p.box.y1};
}

// What a picture draws beyond its room on the page: a line (from end to end; one drawn
// on the room's edge is within it), a bar, a circle or a label's ground, each named with
// how far it reaches out.
inline std::vector<std::string> beyond_room(const Picture& p) {
  const Box room = room_of(p);
  std::vector<std::string> faults;
  auto out = [&](const std::string& what, const Box& b) {
    const double by = std::max({room.x0 - b.x0, b.x1 - room.x1, room.y0 - b.y0, b.y1 - room.y1});
    if (by > 1e-9) {
      std::ostringstream os;
      os << what << " reaches " << by << " beyond its picture";
      faults.push_back(os.str());
    }
  };
  for (const Line& l : p.lines) {
    out("the line from " + detail::at(l.x0, l.y0),
        {std::min(l.x0, l.x1), std::min(l.y0, l.y1), std::max(l.x0, l.x1), std::max(l.y0, l.y1)});
  }
  for (const Dot& d : p.dots) out("the bar at " + detail::at(d.x, d.y), {d.x - d.d / 2, d.y - d.d / 2, d.x + d.d / 2, d.y + d.d / 2});
  for (const Rim& r : p.rims) {
    const double half = r.d / 2;
    out("the circle at " + detail::at(r.x, r.y), {r.x - half, r.y - half, r.x + half, r.y + half});
  }
  for (const Label& l : p.labels) out("the label \"" + l.text + "\" at " + detail::at(l.x, l.y), l.ground);
  return faults;
}

// What the sketch of a book's input must not do, as a reader sees it, one line a fault:
// what no picture does (label_faults: a label over a bar, on an edge or a circle), two
// labels over each other, two bars touching or drawn as one, a bar outside its outline or
// on it, a line of negative length, and anything drawn beyond the room of the picture.
inline std::vector<std::string> sketch_faults(const Picture& p) {
  std::vector<std::string> faults = label_faults(p);
  for (std::vector<std::string> more : {labels_meeting(p), touching_bars(p), bars_outside(p), beyond_room(p)}) {
    for (std::string& f : more) faults.push_back(std::move(f));
  }
  for (const Backward& b : p.backward) {
    std::ostringstream os;
    os << "the line from " << detail::at(b.x, b.y) << " has the negative length " << b.length;
    faults.push_back(os.str());
  }
  return faults;
}

}  // namespace zoq::test::book_picture
