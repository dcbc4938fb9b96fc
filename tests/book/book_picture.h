#pragma once
// The pictures of a book read as xelatex draws them (one unit a point): the outline of a
// section in thick lines, the dimension and extension lines in thin ones, the bars as
// filled circles, and the labels, each on the white ground that typesetting lays under
// its letters (half a point round them), which hides whatever it covers. What a reader
// of the printed picture sees is measured: the bars that no label hides, a label on an
// edge of the section, a dimension line along a face or across the section.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace zoq::test::book_picture {

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A straight line from (x, y) along (dx, dy), one of them 0.
struct Line {
  double x = 0, y = 0;
  int dx = 0, dy = 0;
  double length = 0;
  bool thick = false;
  double x_end() const { return x + dx * length; }
  double y_end() const { return y + dy * length; }
};

struct Dot {
  double x = 0, y = 0, d = 0;
};

struct Label {
  std::string text;
  double x = 0, y = 0;
  Box ground;  // the white ground under its letters
};

struct Picture {
  std::string before;  // the book's line before the picture
  std::vector<Line> lines;
  std::vector<Dot> dots;
  std::vector<Label> labels;
};

// The ground of a label put at (x, y): its letters from their base line, in the books'
// 10.5 pt (Latin Modern's digits 5 points wide and 6.444 high at 10 pt, a blank 3.333,
// a letter taken as wide as an M with a descender), the blanks before them bare, and
// half a point round them.
inline Box ground_of(const std::string& text, double x, double y) {
  constexpr double kSize = 1.05, kGround = 0.5;
  const size_t first = std::min(text.find_first_not_of(' '), text.size());
  double left = x + static_cast<double>(first) * 3.333 * kSize, width = 0, above = 0, below = 0;
  for (size_t i = first; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = (c >= '0' && c <= '9') || c == '-' || c == '.';
    width += (c == ' ' ? 3.333 : digit ? 5.0 : 9.167) * kSize;
    above = std::max(above, (digit ? 6.444 : 6.944) * kSize);
    below = std::max(below, digit ? 0.0 : 1.944 * kSize);
  }
  return {left - kGround, y - below - kGround, left + width + kGround, y + above + kGround};
}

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
      thick = false;
    } else if (p != nullptr && line.rfind("\\end{picture}", 0) == 0) {
      p = nullptr;
    } else if (p != nullptr) {
      double x = 0, y = 0, length = 0, d = 0;
      int dx = 0, dy = 0, n = 0;
      char text[256] = {};
      if (line == "\\thicklines") {
        thick = true;
      } else if (line == "\\thinlines") {
        thick = false;
      } else if (std::sscanf(line.c_str(), "\\put(%lf,%lf){\\line(%d,%d){%lf}}%n", &x, &y, &dx, &dy, &length, &n) == 5 &&
                 n > 0) {
        // A line of a negative length runs the other way, as typesetting draws it.
        if (length < 0) {
          dx = -dx;
          dy = -dy;
          length = -length;
        }
        if (length > 0) p->lines.push_back({x, y, dx, dy, length, thick});
      } else if (std::sscanf(line.c_str(), "\\put(%lf,%lf){\\circle*{%lf}}%n", &x, &y, &d, &n) == 3 && n > 0) {
        p->dots.push_back({x, y, d});
      } else if (std::sscanf(line.c_str(), "\\put(%lf,%lf){\\shortstack{%255[^}]}}", &x, &y, text) == 3 ||
                 (std::sscanf(line.c_str(), "\\put(%lf,%lf){%255[^\\{}]}", &x, &y, text) == 3 &&
                  line.find('\\', 1) == std::string::npos)) {
        p->labels.push_back({text, x, y, ground_of(text, x, y)});
      }
    }
    previous = line;
  }
  return out;
}

inline bool meet(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The box of a line with its pen: 0.8 point thick, 0.4 thin.
inline Box box_of(const Line& l) {
  const double half = l.thick ? 0.4 : 0.2;
  return {std::min(l.x, l.x_end()) - half, std::min(l.y, l.y_end()) - half, std::max(l.x, l.x_end()) + half,
          std::max(l.y, l.y_end()) + half};
}

// Whether a box covers any of a dot's disc.
inline bool covers(const Box& b, const Dot& d) {
  const double nx = std::clamp(d.x, b.x0, b.x1), ny = std::clamp(d.y, b.y0, b.y1);
  return std::hypot(d.x - nx, d.y - ny) < d.d / 2;
}

// A thin line along a thick one (the two on one line, sharing a length) or crossing it
// inside both: a dimension line drawn on a face or through the section. A line that
// begins or ends on the other (an extension line from the face it measures) is neither.
inline bool runs_on(const Line& thin, const Line& thick) {
  constexpr double kTouch = 0.01;
  const Box a = box_of(thin), b = box_of(thick);
  if (!meet(a, b)) return false;
  const bool thin_level = thin.dy == 0, thick_level = thick.dy == 0;
  auto inside = [&](double v, double from, double to) {
    return v > std::min(from, to) + kTouch && v < std::max(from, to) - kTouch;
  };
  if (thin_level == thick_level) {
    // On one line: the lengths they share.
    const bool same = thin_level ? std::abs(thin.y - thick.y) < 0.4 : std::abs(thin.x - thick.x) < 0.4;
    if (!same) return false;
    const double lo = thin_level ? std::max(std::min(thin.x, thin.x_end()), std::min(thick.x, thick.x_end()))
                                 : std::max(std::min(thin.y, thin.y_end()), std::min(thick.y, thick.y_end()));
    const double hi = thin_level ? std::min(std::max(thin.x, thin.x_end()), std::max(thick.x, thick.x_end()))
                                 : std::min(std::max(thin.y, thin.y_end()), std::max(thick.y, thick.y_end()));
    return hi - lo > kTouch;
  }
  // Across: the crossing strictly inside the thin line and inside the thick one.
  const Line& level = thin_level ? thin : thick;
  const Line& upright = thin_level ? thick : thin;
  const double cx = upright.x, cy = level.y;
  return inside(cx, level.x, level.x_end()) && inside(cy, upright.y, upright.y_end()) &&
         (thin_level ? inside(cx, thin.x, thin.x_end()) : inside(cy, thin.y, thin.y_end()));
}

// The faults of a picture as a reader sees them, one line each: a label's ground over a
// bar, an edge of the section or an end of a dimension or extension line, a thin line
// along or across an edge or through a bar.
inline std::vector<std::string> faults_of(const Picture& p) {
  std::vector<std::string> faults;
  auto at = [](double x, double y) {
    std::ostringstream os;
    os << "(" << x << ", " << y << ")";
    return os.str();
  };
  for (const Label& l : p.labels) {
    int hidden = 0;
    for (const Dot& d : p.dots) hidden += covers(l.ground, d) ? 1 : 0;
    if (hidden > 0) {
      faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " hides " + std::to_string(hidden) + " bars");
    }
    for (const Line& e : p.lines) {
      if (e.thick && meet(l.ground, box_of(e))) {
        faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " lies on the edge from " + at(e.x, e.y));
        break;
      }
    }
    // The ends of the dimension and extension lines show what a size measures.
    for (const Line& e : p.lines) {
      const Box end_box = box_of({e.x_end(), e.y_end(), 0, 0, 0, false});
      if (!e.thick && (meet(l.ground, box_of({e.x, e.y, 0, 0, 0, false})) || meet(l.ground, end_box))) {
        faults.push_back("the label \"" + l.text + "\" at " + at(l.x, l.y) + " hides an end of the line from " +
                         at(e.x, e.y));
      }
    }
  }
  for (const Line& t : p.lines) {
    if (t.thick) continue;
    for (const Line& e : p.lines) {
      if (e.thick && runs_on(t, e)) {
        faults.push_back("the thin line from " + at(t.x, t.y) + " runs on the edge from " + at(e.x, e.y));
        break;
      }
    }
    for (const Dot& d : p.dots) {
      if (covers(box_of(t), d)) {
        faults.push_back("the thin line from " + at(t.x, t.y) + " runs through the bar at " + at(d.x, d.y));
        break;
      }
    }
  }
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

}  // namespace zoq::test::book_picture
