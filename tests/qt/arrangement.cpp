#include "qt/arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>

#include "columns/isection_simplebiaxial_dialog.h"
#include "corbels/corbel.h"
#include "modules/toolkit.h"
#include "qt/capacity.h"
#include "qt/report_lines.h"
#include "shared/ring_dialog.h"
#include "torsion/torsion_dialog.h"
#include "walls/coupling.h"
#include "walls/wall.h"

namespace zoq::arrangement {

namespace {

// A length worked out from exact figures is held to its limit within a hair's breadth.
constexpr double kHair = 1e-6;

// ------------------------------------------------------------------ the words

using report_lines::compiled;
using report_lines::lines_of;
using report_lines::numbers;
using report_lines::Numbers;

// A calculation's report and result lines; a field's number is read as the whole field
// reads (a length typed), where the detailing readers take the number a list's item
// starts with.
class Text : public report_lines::Report {
 public:
  using Report::Report;
  std::optional<double> field(int id) const {
    const std::string typed = text(id);
    if (typed.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    return std::atof(typed.c_str());
  }
};

// Whether a field (a result line) has the pattern.
bool said(const Fields& f, const std::regex& pattern) {
  return std::any_of(f.begin(), f.end(), [&](const auto& kv) { return std::regex_search(kv.second, pattern); });
}

// The largest number that a result line gives after the pattern (its one group); none
// where no line has it.
std::optional<double> said_figure(const Fields& f, const std::regex& pattern) {
  std::optional<double> best;
  for (const auto& [id, text] : f) {
    for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) {
      const double v = std::atof((*m).str(1).c_str());
      if (!best || v > *best) best = v;
    }
  }
  return best;
}

std::string named(int n, double d) {
  std::ostringstream os;
  os << n << "φ" << d;
  return os.str();
}

// ------------------------------------------------------------------ the placements

double area_of(double d) { return M_PI / 4 * d * d; }

// n bars set evenly from `from` to `to` along one line (one bar: in the middle).
std::vector<double> evenly(int n, double from, double to) {
  std::vector<double> at;
  if (n == 1) return {(from + to) / 2};
  for (int i = 0; i < n; ++i) at.push_back(from + (to - from) * i / (n - 1));
  return at;
}

// The bars of a rectangle b × h at a from the faces: `bottom` and `top` bars on the faces
// of width b, `side` bars on each face of height h, the corner bars shared and of `corner`
// mm (0: of d).
std::vector<Bar> on_the_faces(double b, double h, double a, int bottom, int top, int side, double d,
                              double corner = 0) {
  const double dc = corner > 0 ? corner : d;
  std::vector<Bar> bars;
  const std::vector<double> across_bottom = evenly(bottom, a, b - a), across_top = evenly(top, a, b - a);
  for (size_t i = 0; i < across_bottom.size(); ++i) {
    const bool end = i == 0 || i + 1 == across_bottom.size();
    bars.push_back({across_bottom[i], a, end ? dc : d});
  }
  for (size_t i = 0; i < across_top.size(); ++i) {
    const bool end = i == 0 || i + 1 == across_top.size();
    bars.push_back({across_top[i], h - a, end ? dc : d});
  }
  const std::vector<double> up = evenly(side, a, h - a);
  for (size_t i = 1; i + 1 < up.size(); ++i) {
    bars.push_back({a, up[i], d});
    bars.push_back({b - a, up[i], d});
  }
  return bars;
}

// The least clear spacing of the bars less what their clause asks (negative: short).
double clear_margin(const Placed& p);

// Of the ways to set n bars on the four faces of a rectangle (the bars of the two faces of
// width b differing by one at most, the two faces of height h alike), those that `fits`
// lets, the one that leaves the most clear room. Empty where none.
std::vector<Bar> most_room(const Placed& shape, int n, double a, double d,
                           const std::function<bool(int across, int up)>& fits = nullptr, double corner = 0) {
  std::vector<Bar> best;
  double margin = -std::numeric_limits<double>::infinity();
  for (int side = 2; side <= n; ++side) {
    const int rest = n - 2 * (side - 2);  // the bars of the two faces of width b
    if (rest < 4) break;
    const int bottom = rest / 2, top = rest - bottom;
    if (fits && !fits(bottom, side)) continue;
    Placed p = shape;
    p.bars = on_the_faces(p.section.b, p.section.h, a, bottom, top, side, d, corner);
    const double m = clear_margin(p);
    if (best.empty() || m > margin) {
      best = p.bars;
      margin = m;
    }
  }
  return best;
}

// n bars evenly on a circle of radius r about the centre of the section.
std::vector<Bar> on_a_circle(int n, double r, double d) {
  std::vector<Bar> bars;
  for (int i = 0; i < n; ++i) bars.push_back({r * std::cos(2 * M_PI * i / n), r * std::sin(2 * M_PI * i / n), d});
  return bars;
}

// ------------------------------------------------------------------ the checks

// The distances from a bar's centre to the faces of its section: the outer faces, and
// the inner faces of a box or a ring (negative where the centre lies outside).
struct Distances {
  double outer = 0;
  std::optional<double> inner;
};

// The distance from (x, y) to a rectangle's boundary, negative inside it.
double to_rectangle(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = std::max({x1 - x, 0.0, x - x2}), dy = std::max({y1 - y, 0.0, y - y2});
  if (dx > 0 || dy > 0) return std::hypot(dx, dy);
  return -std::min({x - x1, x2 - x, y - y1, y2 - y});
}

Distances distances(const Section& s, const Bar& bar) {
  switch (s.shape) {
    case Shape::Rectangle:
      return {std::min({bar.x, s.b - bar.x, bar.y, s.h - bar.y}), std::nullopt};
    case Shape::Box:
      return {std::min({bar.x, s.b - bar.x, bar.y, s.h - bar.y}),
              to_rectangle(bar.x, bar.y, s.t, s.t, s.b - s.t, s.h - s.t)};
    case Shape::Circle:
      return {s.b / 2 - std::hypot(bar.x, bar.y), std::nullopt};
    case Shape::Ring:
      return {s.b / 2 - std::hypot(bar.x, bar.y), std::hypot(bar.x, bar.y) - s.t / 2};
  }
  return {};
}

// The clear spacing a clause asks between two bars, the larger diameter deciding; a
// beam's bars above the middle of its section are top bars, and bars of two layers keep
// the layers' 25 mm and d (9.2.1-3).
double needed_between(const Placed& p, const Bar& u, const Bar& v) {
  const double d = std::max(u.d, v.d);
  if (!p.beam) return least_clear(p.spacing, d);
  if (std::abs(u.y - v.y) > kHair) return least_clear(Spacing::BeamBottom, d);
  const bool top = u.y > p.section.h / 2 && v.y > p.section.h / 2;
  return least_clear(top ? Spacing::BeamTop : Spacing::BeamBottom, d);
}

// The worst pair: its clear spacing and what its clause asks.
struct Pair {
  double clear = std::numeric_limits<double>::infinity();
  double needed = 0;
};

Pair tightest(const Placed& p) {
  Pair worst;
  double margin = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < p.bars.size(); ++i) {
    for (size_t j = i + 1; j < p.bars.size(); ++j) {
      const Bar &u = p.bars[i], &v = p.bars[j];
      const double clear = std::hypot(u.x - v.x, u.y - v.y) - (u.d + v.d) / 2;
      const double needed = needed_between(p, u, v);
      if (clear - needed < margin) {
        margin = clear - needed;
        worst = {clear, needed};
      }
    }
  }
  return worst;
}

double clear_margin(const Placed& p) {
  const Pair w = tightest(p);
  return w.clear - w.needed;
}

// The cover a − d/2 of the bars to the faces, the least of them: to the outer faces and
// to the inner ones, and its bar's diameter.
struct Cover {
  double cover = std::numeric_limits<double>::infinity();
  double d = 0;
};

// The words of the result lines that excuse a rule not met: the cover's with an a of at
// least 1.5 d ("…8.2.1条…需a≥48mm", "保护层不满足,需a≥37.5mm", a wall's "保护层,净距不满足,需
// b≥350mm,a≥195mm"), or, in a design that fixes a (no field holds it) or where no a mends,
// with the section it needs ("…8.2.1条,需加大截面", "保护层不满足,应加大截面", 201's side
// that mends where a larger section does not, "…8.2.1条,需h≥305mm", "需b≤2945mm", or "请修
// 改截面" where no one side does); the cover of an inner face named with its clause; the
// clear spacing with its clause ("净距" and "9.3.1条"); a centroid with the a it needs, or
// with the wall's thickness that mends it with its a.
bool cover_named(const Fields& f, double d) {
  static const std::regex named("(?:8\\.2\\.1条|保护层[^|;]*不满足)[^|]*a≥ *([0-9.]+)");
  static const std::regex section("(?:8\\.2\\.1条|保护层不满足)[^|;]*(?:[需应]加大截面|需[bh][≥≤]|请修改截面)");
  const std::optional<double> a = said_figure(f, named);
  return (a && *a >= 1.5 * d - kHair) || said(f, section);
}

bool inner_cover_named(const Fields& f) { return said(f, compiled("保护层.*8\\.2\\.1|8\\.2\\.1.*保护层")); }

bool spacing_named(const Fields& f, Spacing s) {
  return said(f, compiled(s == Spacing::Column ? "净距.*9\\.3\\.1条|9\\.3\\.1条.*净距"
                                                 : "净距.*9\\.2\\.1条|9\\.2\\.1条.*净距"));
}

}  // namespace

double least_clear(Spacing s, double d) {
  switch (s) {
    case Spacing::Column:
      return 50;
    case Spacing::BeamTop:
      return std::max(30.0, 1.5 * d);
    case Spacing::BeamBottom:
      return std::max(25.0, d);
  }
  return 0;
}

std::vector<Fault> check(const Placed& p, const Fields& fields) {
  std::vector<Fault> faults;
  Cover outer, inner;
  for (const Bar& bar : p.bars) {
    const Distances to = distances(p.section, bar);
    if (to.outer - bar.d / 2 - bar.d < outer.cover - outer.d) outer = {to.outer - bar.d / 2, bar.d};
    if (to.inner && *to.inner - bar.d / 2 - bar.d < inner.cover - inner.d) inner = {*to.inner - bar.d / 2, bar.d};
  }
  // A bar not wholly in the concrete is outside the section; one in it short of its cover
  // keeps the cover's name.
  if (outer.cover < outer.d - kHair && !cover_named(fields, outer.d)) {
    faults.push_back({outer.cover < 0 ? "inside the section" : "the cover of 8.2.1", outer.d, outer.cover});
  }
  if (inner.d > 0 && inner.cover < inner.d - kHair && !inner_cover_named(fields)) {
    faults.push_back({inner.cover < 0 ? "inside the section (the inner face)" : "the cover of 8.2.1 to the inner face",
                      inner.d, inner.cover});
  }
  const Pair w = tightest(p);
  const bool column = p.spacing == Spacing::Column && !p.beam;
  if (w.clear < w.needed - kHair && !spacing_named(fields, column ? Spacing::Column : Spacing::BeamTop)) {
    faults.push_back({column ? "the clear spacing of 9.3.1" : "the clear spacing of 9.2.1", w.needed, w.clear});
  }
  if (p.centroid_a && !p.bars.empty()) {
    double area = 0, moment = 0;
    for (const Bar& bar : p.bars) {
      if (p.centroid_of_lower_face && bar.y > p.section.h / 2) continue;
      area += area_of(bar.d);
      moment += area_of(bar.d) * bar.y;
    }
    const double centroid = moment / area;
    // Not met with the a that mends it, or, where no a does, with what must change instead.
    const std::optional<double> needed = said_figure(fields, compiled("需a≥ *([0-9.]+)"));
    const bool otherwise = said(fields, compiled("合力点不满足,(?:应加大墙厚|请修改截面|需b≥)|净距不满足,(?:请修改截面|需b≥)"));
    if (centroid > *p.centroid_a + p.centroid_rounding + kHair && !(needed && *needed >= centroid - 0.5) && !otherwise) {
      faults.push_back({"the centroid within a", *p.centroid_a, centroid});
    }
  }
  return faults;
}

std::vector<Bar> drawn_bars(const DisplayList& list, double b, double h, double a, double d) {
  size_t from = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == DrawKind::Clear) from = i + 1;
  }
  const DrawOp* outline = nullptr;
  std::vector<const DrawOp*> dots;
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.kind == DrawKind::Rectangle && outline == nullptr && op.v.size() == 4) outline = &op;
    if (op.kind == DrawKind::Circle && op.gs.fill_style == 3 && op.v.size() == 3) dots.push_back(&op);
  }
  if (outline == nullptr || dots.empty() || b <= 0 || h <= 0) return {};
  const double x1 = std::min(outline->v[0], outline->v[2]), x2 = std::max(outline->v[0], outline->v[2]);
  const double y1 = std::min(outline->v[1], outline->v[3]), y2 = std::max(outline->v[1], outline->v[3]);
  const double s = (x2 - x1) / b;
  // Another drawing than this section's (a preview of other figures).
  if (s <= 0 || std::abs((y2 - y1) / s - h) > 0.01 * h + 1) return {};
  // The corner bars lie nearest the faces: the preview of a layout table draws them 40 mm
  // from the faces, the preview of bars as a design placed them at its a. Bars drawn at
  // another distance than the calculation's a are moved to it, the faces' bars spread
  // between the corners as drawn.
  double cx = std::numeric_limits<double>::infinity(), cy = cx;
  for (const DrawOp* dot : dots) {
    cx = std::min(cx, (dot->v[0] - x1) / s);
    cy = std::min(cy, (dot->v[1] - y1) / s);
  }
  auto moved = [&](double u, double side, double c) {
    return std::abs(c - a) > 0.5 && side > 2 * c + 1 ? a + (u - c) * (side - 2 * a) / (side - 2 * c) : u;
  };
  std::vector<Bar> bars;
  for (const DrawOp* dot : dots) {
    bars.push_back({moved((dot->v[0] - x1) / s, b, cx), moved((dot->v[1] - y1) / s, h, cy), d});
  }
  return bars;
}

std::optional<double> drawn_offset(const DisplayList& list, double b, double h) {
  size_t from = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == DrawKind::Clear) from = i + 1;
  }
  const DrawOp* outline = nullptr;
  std::optional<double> least;
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.kind == DrawKind::Rectangle && outline == nullptr && op.v.size() == 4) outline = &op;
  }
  if (outline == nullptr || b <= 0 || h <= 0) return std::nullopt;
  const double x1 = std::min(outline->v[0], outline->v[2]), x2 = std::max(outline->v[0], outline->v[2]);
  const double y1 = std::min(outline->v[1], outline->v[3]), y2 = std::max(outline->v[1], outline->v[3]);
  const double s = (x2 - x1) / b;
  if (s <= 0 || std::abs((y2 - y1) / s - h) > 0.01 * h + 1) return std::nullopt;
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.kind != DrawKind::Circle || op.gs.fill_style != 3 || op.v.size() != 3) continue;
    const double x = (op.v[0] - x1) / s, y = (op.v[1] - y1) / s;
    const double nearest = std::min({x, b - x, y, h - y});
    if (!least || nearest < *least) least = nearest;
  }
  return least;
}

namespace {

// The book's line of a rectangular column's bars as placed (the count on each face of b
// and of h, corners included, and the distance of their centres from the faces) against
// the bars placed.
std::vector<Fault> book_placement(const std::string& book, const Placed& p) {
  static const std::regex line("纵筋布置:.*b\\$边每边 *([0-9]+)根,.*h\\$边每边 *([0-9]+)根.*纵筋中心至截面边缘 *([0-9]+)mm");
  std::vector<Fault> faults;
  std::optional<Numbers> said;
  for (const std::string& l : lines_of(book)) {
    if (std::optional<Numbers> n = numbers(l, line)) said = n;
  }
  if (!said || p.bars.empty()) return faults;
  double a = std::numeric_limits<double>::infinity();
  for (const Bar& bar : p.bars) a = std::min({a, bar.x, bar.y});
  int across = 0, up = 0;
  for (const Bar& bar : p.bars) {
    across += std::abs(bar.y - a) < 1 ? 1 : 0;
    up += std::abs(bar.x - a) < 1 ? 1 : 0;
  }
  if (std::abs((*said)[2] - a) > 0.5) faults.push_back({"the book's placement: a", a, (*said)[2]});
  if (static_cast<int>((*said)[0]) != across) faults.push_back({"the book's placement: bars on b", double(across), (*said)[0]});
  if (static_cast<int>((*said)[1]) != up) faults.push_back({"the book's placement: bars on h", double(up), (*said)[1]});
  return faults;
}

// A coupling beam's two layers as the book words them: the report's.
std::vector<Fault> book_layers(const std::string& report, const std::string& book) {
  static const std::regex layers("外排 *([0-9]+)φ *[0-9]+，内排 *([0-9]+)φ *[0-9]+，外排中心距边缘 *([0-9.]+)mm，排间净距 *([0-9.]+)mm");
  std::optional<Numbers> in_report, in_book;
  for (const std::string& l : lines_of(report)) {
    if (std::optional<Numbers> n = numbers(l, layers)) in_report = n;
  }
  for (const std::string& l : lines_of(book)) {
    if (std::optional<Numbers> n = numbers(l, layers)) in_book = n;
  }
  if (!in_report) return {};
  if (!in_book) return {{"the book's two layers", 1, 0}};
  for (size_t i = 0; i < in_report->size(); ++i) {
    if (std::abs((*in_report)[i] - (*in_book)[i]) > 1e-9) return {{"the book's two layers", (*in_report)[i], (*in_book)[i]}};
  }
  return {};
}

// ------------------------------------------------------------------ the modules

// What the arrangements of one calculation make: the placements to check, and the
// faults of the drawing and of the ratio that the result prints.
struct Found {
  std::vector<Placed> placed;
  std::vector<Fault> faults;
};

using Reader = std::function<void(const Text&, const Fields&, const DisplayList*, Found&)>;

// The bars on each face of a rectangle as placed, corners included, each of its own
// diameter: the area of the face that holds the least (none on a face: 0).
double least_face_steel(const std::vector<Bar>& bars, double b, double h, double a) {
  double bottom = 0, top = 0, left = 0, right = 0;
  for (const Bar& bar : bars) {
    bottom += std::abs(bar.y - a) < 1 ? area_of(bar.d) : 0;
    top += std::abs(bar.y - (h - a)) < 1 ? area_of(bar.d) : 0;
    left += std::abs(bar.x - a) < 1 ? area_of(bar.d) : 0;
    right += std::abs(bar.x - (b - a)) < 1 ? area_of(bar.d) : 0;
  }
  return std::min({bottom, top, left, right});
}

// The bars of a face that a ratio of one face printed with two decimals (per cent of b h)
// stands for, the bars of d mm (`corner`: the two corner bars of that face of another
// diameter); none where no count rounds to it.
std::optional<int> bars_of_a_ratio(double ratio, double b, double h, double d, double corner = 0) {
  const double lo = (ratio - 0.005) / 100 * b * h, hi = (ratio + 0.005) / 100 * b * h;
  const double corners = corner > 0 ? 2 * area_of(corner) : 0;
  for (int k = corner > 0 ? 2 : 1; k < 200; ++k) {
    const double steel = corner > 0 ? corners + (k - 2) * area_of(d) : k * area_of(d);
    if (steel >= lo - 0.05 && steel <= hi + 0.05) return k;
    if (steel > hi) break;
  }
  return std::nullopt;
}

// A rectangular column's bars: placed as the preview draws them where it draws the count
// printed, else on the faces as the ratio of one face printed counts them (the fewest
// face, the other faces as many as the count leaves, the way round that gives the most
// room), else in the way that gives the most room. The preview's count and the ratio of
// one face are held to the bars as drawn.
void rectangular_column(const Placed& shape, int n, double d, double a, const DisplayList* drawing,
                        std::optional<double> face_ratio, Found& out, double corner = 0,
                        const std::function<bool(int, int)>& fits = nullptr) {
  Placed p = shape;
  const double b = p.section.b, h = p.section.h;
  if (drawing != nullptr) {
    std::vector<Bar> drawn = drawn_bars(*drawing, b, h, a, d);
    // The preview draws the bars of a design where the calculation took them, a from the
    // faces (a layout table's preview before a calculation draws them at its 40 mm).
    if (const std::optional<double> at = drawn_offset(*drawing, b, h); at && std::abs(*at - a) > 0.5) {
      out.faults.push_back({"the preview's bars at the calculation's a", a, *at});
    }
    if (!drawn.empty() && static_cast<int>(drawn.size()) != n) {
      out.faults.push_back({"the count the preview draws", static_cast<double>(n), static_cast<double>(drawn.size())});
    } else if (!drawn.empty()) {
      if (corner > 0) {
        for (Bar& bar : drawn) {
          const bool at_corner = (std::abs(bar.x - a) < 1 || std::abs(bar.x - (b - a)) < 1) &&
                                 (std::abs(bar.y - a) < 1 || std::abs(bar.y - (h - a)) < 1);
          if (at_corner) bar.d = corner;
        }
      }
      p.bars = drawn;
      if (face_ratio) {
        const double placed = 100 * least_face_steel(drawn, b, h, a) / (b * h);
        if (*face_ratio - 0.005 > placed + kHair)
          out.faults.push_back({"the one-face ratio as drawn", *face_ratio, placed});
      }
    }
  }
  if (p.bars.empty() && face_ratio) {
    if (const std::optional<int> k = bars_of_a_ratio(*face_ratio, b, h, d, corner)) {
      const int other = n / 2 + 2 - *k;
      p.bars = most_room(
          p, n, a, d,
          [&](int across, int up) {
            const bool counted = (std::min(across, up) == *k && std::max(across, up) == other);
            return counted && (!fits || fits(across, up));
          },
          corner);
    }
  }
  if (p.bars.empty()) p.bars = most_room(p, n, a, d, fits, corner);
  if (!p.bars.empty()) out.placed.push_back(p);
}

Placed rectangle(const std::string& name, double b, double h, Spacing s = Spacing::Column) {
  Placed p;
  p.name = name;
  p.section = {Shape::Rectangle, b, h, 0};
  p.spacing = s;
  return p;
}

Placed circle(const std::string& name, double diameter, double inner = 0) {
  Placed p;
  p.name = name;
  p.section = {inner > 0 ? Shape::Ring : Shape::Circle, diameter, diameter, inner};
  return p;
}

// The bars of a column design's result line: "12根28mm直径钢筋", "4根20+ 6根25mm直径钢筋".
struct ColumnBars {
  int n = 0;
  double d = 0;
  double corner = 0;  // the four corner bars' diameter where they differ
};
std::optional<ColumnBars> column_bars(const Text& t) {
  if (const std::optional<Numbers> m =
          t.in_field(dlg::kResult, compiled("([0-9]+)根([0-9]+)\\+ *([0-9]+)根([0-9]+)mm直径钢筋"))) {
    return ColumnBars{static_cast<int>((*m)[0] + (*m)[2]), (*m)[3], (*m)[1]};
  }
  if (const std::optional<Numbers> m = t.in_field(dlg::kResult, compiled("([0-9]+)根([0-9]+)mm直径钢筋"))) {
    return ColumnBars{static_cast<int>((*m)[0]), (*m)[1], 0};
  }
  return std::nullopt;
}

// Axial columns (201): the rectangle's bars of the layout table, 40 mm from the faces to
// their centres (the tables' and the preview's a), the preview drawing the count chosen
// after the calculation; a circle's on the circle 40 mm inside its face (the bars' count
// of the circle is worked at that cover).
void axial_column(const Text& t, const Fields&, const DisplayList* drawing, Found& out) {
  constexpr double a = 40;
  const std::optional<Numbers> rect = t.first(compiled("B,H= *([0-9.]+), *([0-9.]+) *mm"));
  std::optional<Numbers> round = t.first(compiled("DC= *([0-9.]+) *mm"));
  if (!round) round = t.first(compiled("^ *D= *([0-9.]+) *mm; *Ac="));
  std::optional<Numbers> bars = t.in_field(dlg::kResult, compiled("([0-9]+)根([0-9]+)mm直径钢筋"));
  if (!bars) bars = t.in_field(dlg::kResult, compiled("配 *([0-9]+)根直径([0-9]+)mm的钢筋"));
  if (!bars) return;
  const int n = static_cast<int>((*bars)[0]);
  const double d = (*bars)[1];
  if (round) {
    Placed p = circle(named(n, d), (*round)[0]);
    p.bars = on_a_circle(n, (*round)[0] / 2 - a, d);
    out.placed.push_back(p);
  } else if (rect) {
    std::optional<double> face;
    if (const std::optional<Numbers> r = t.last(compiled("单侧配筋率ρs= *([0-9.]+)%"))) face = (*r)[0];
    const bool compression = t.in_field(dlg::kResult, compiled("直径钢筋")).has_value();
    rectangular_column(rectangle(named(n, d), (*rect)[0], (*rect)[1]), n, d, a, compression ? drawing : nullptr, face,
                       out);
  }
}

// The biaxial designs by the capacity tables (212, 220): the bars at 40 mm from the faces
// to their centres (the tables' a), as the preview draws them.
void table_column(const Text& t, const Fields&, const DisplayList* drawing, Found& out) {
  std::optional<Numbers> bh = t.first(compiled("Bc,Hc= *([0-9.]+) +([0-9.]+)"));
  // 220's line writes b and h in six columns each, run together from 1000 mm up
  // ("BC,HC,AC,FC,FCAC=1200.01200.0").
  if (!bh) bh = t.first(compiled("BC,HC,AC,FC,FCAC=(.{6})(.{6})"));
  const std::optional<ColumnBars> bars = column_bars(t);
  if (!bh || !bars) return;
  std::optional<double> face;
  if (const std::optional<Numbers> r = t.in_field(dlg::kResult2, compiled("一侧配筋率= *([0-9.]+)"))) face = (*r)[0];
  rectangular_column(rectangle(named(bars->n, bars->d), (*bh)[0], (*bh)[1]), bars->n, bars->d, 40, drawing, face, out);
}

// Columns from the beams' bars (401): the bars as the biaxial design gives them, the
// report naming the bars of each face.
void beam_bars_column(const Text& t, const Fields&, const DisplayList*, Found& out) {
  const std::optional<Numbers> bh = t.first(compiled("b×h= *([0-9]+)× *([0-9]+)"));
  const std::optional<ColumnBars> bars = column_bars(t);
  if (!bh || !bars) return;
  std::function<bool(int, int)> fits;
  if (const std::optional<Numbers> side = t.last(compiled("柱每侧纵筋根数NSBar= *([0-9]+)"))) {
    const int k = static_cast<int>((*side)[0]);
    if (4 * k - 4 == bars->n) fits = [k](int across, int up) { return across == k && up == k; };
  }
  rectangular_column(rectangle(named(bars->n, bars->d), (*bh)[0], (*bh)[1]), bars->n, bars->d, 40, nullptr,
                     std::nullopt, out, 0, fits);
}

// The simplified biaxial design (213): NH bars on each face of width b and NV on each face
// of height h at the dialog's a; an arrangement of 6.2.21 with more bars has at least as
// many on each face.
void simplified_column(const Text& t, const Fields&, const DisplayList* drawing, Found& out) {
  const std::optional<Numbers> abh = t.first(compiled("a= *([0-9]+); *b= *([0-9]+); *h= *([0-9]+) *mm"));
  const std::optional<ColumnBars> bars = column_bars(t);
  if (!abh || !bars) return;
  const double a = t.field(dlg101::kA).value_or((*abh)[0]), b = (*abh)[1], h = (*abh)[2];
  const std::optional<Numbers> nh = t.first(compiled("截面上、下边纵筋根数NH= *([0-9]+)"));
  const std::optional<Numbers> nv = t.first(compiled("截面左、右边纵筋根数NV= *([0-9]+)"));
  std::function<bool(int, int)> fits;
  if (nh && nv) {
    const int least_across = static_cast<int>((*nh)[0]), least_up = static_cast<int>((*nv)[0]);
    fits = [=](int across, int up) { return across >= least_across && up >= least_up; };
  }
  std::optional<double> face;
  if (const std::optional<Numbers> r = t.in_field(dlg::kResult2, compiled("一侧配筋率= *([0-9.]+)"))) face = (*r)[0];
  rectangular_column(rectangle(named(bars->n, bars->d), b, h), bars->n, bars->d, a, drawing, face, out, bars->corner,
                     fits);
}

// Circular columns (214, 221): the bars on the circle a from the face to their centres.
void circular_column(const Text& t, const Fields&, const DisplayList*, Found& out) {
  const std::optional<Numbers> ad = t.first(compiled("a= *([0-9]+); *D= *([0-9]+)"));
  const std::optional<ColumnBars> bars = column_bars(t);
  if (!ad || !bars) return;
  Placed p = circle(named(bars->n, bars->d), (*ad)[1]);
  p.bars = on_a_circle(bars->n, (*ad)[1] / 2 - (*ad)[0], bars->d);
  out.placed.push_back(p);
}

// Annular columns (216): the bars on the circle a inside the outer face, the inner face of
// the ring D1 across.
void annular_column(const Text& t, const Fields&, const DisplayList*, Found& out) {
  const std::optional<Numbers> ad = t.first(compiled("a= *([0-9]+); *D= *([0-9]+)"));
  const std::optional<ColumnBars> bars = column_bars(t);
  const std::optional<double> inner = t.field(dlg155::kD1);
  if (!ad || !bars || !inner) return;
  Placed p = circle(named(bars->n, bars->d), (*ad)[1], *inner);
  p.bars = on_a_circle(bars->n, (*ad)[1] / 2 - (*ad)[0], bars->d);
  out.placed.push_back(p);
}

// Walls (901): the end group across the wall's thickness (or the flange's width at that
// end), as many bars in a row as keep the cover d to both faces and 50 mm clear between
// them, the rows along the wall from the end at the cover d, 50 mm clear apart: the
// placement that brings the group's centroid nearest the end, against the a that h0 takes.
void wall_ends(const Text& t, const Fields&, const DisplayList*, Found& out) {
  const std::optional<Numbers> group = t.in_field(dlg::kResult, compiled("墙端配 *([0-9]+)φ([0-9]+)"));
  const std::optional<Numbers> bh = t.first(compiled("b= *([0-9]+); *h= *([0-9]+); *hw0= *([0-9.]+)mm"));
  if (!group || !bh) return;
  const int n = static_cast<int>((*group)[0]);
  const double d = (*group)[1];
  double width = (*bh)[0];
  if (const std::optional<Numbers> flange = t.first(compiled("翼缘尺寸bf= *([0-9.]+);"))) {
    width = std::max(width, (*flange)[0]);
  }
  const double a = t.field(dlg115::kA).value_or((*bh)[1] - (*bh)[2]);
  const double pitch = d + least_clear(Spacing::Column, d);
  const int across = width >= 3 * d ? 1 + static_cast<int>(std::floor((width - 3 * d) / pitch + kHair)) : 1;
  Placed p = rectangle(named(n, d), width, (*bh)[1]);
  p.centroid_a = a;
  for (int row = 0, left = n; left > 0; ++row) {
    const int k = std::min(across, left);
    for (double x : evenly(k, k == 1 ? width / 2 : 1.5 * d, k == 1 ? width / 2 : width - 1.5 * d)) {
      p.bars.push_back({x, 1.5 * d + row * pitch, d});
    }
    left -= k;
  }
  out.placed.push_back(p);
}

// Coupling beams (903): the bars of each face in one row across b at a from the faces to
// the centres, top and bottom alike (9.2.1-3's top and bottom spacings); where the result
// says two layers, the outer layer as the report places it from the face and the inner
// layer the clear distance it prints inside it, the corner bars of both a from the sides.
void coupling_beam(const Text& t, const Fields&, const DisplayList*, Found& out) {
  std::optional<Numbers> bars = t.in_field(dlg::kResult, compiled("配 *([0-9]+)φ([0-9]+),As"));
  if (!bars) bars = t.last(compiled("配置 *([0-9]+)φ([0-9]+),As="));
  const std::optional<Numbers> bha =
      t.first(compiled("b= *([0-9]+); *h= *([0-9.]+); *a= *([0-9.]+);(?: *h0= *([0-9.]+) mm)?"));
  if (!bars || !bha) return;
  const int n = static_cast<int>((*bars)[0]);
  const double d = (*bars)[1], b = (*bha)[0], h = (*bha)[1], a = t.field(dlg116::kA).value_or((*bha)[2]);
  Placed p = rectangle(named(n, d), b, h);
  p.beam = true;
  // The bars of each face have their centroid at the a that h0 = h − a takes (the report's
  // h0 to a tenth, the layers' figures to a tenth each).
  p.centroid_a = (*bha)[3] > 0 ? h - (*bha)[3] : a;
  p.centroid_of_lower_face = true;
  p.centroid_rounding = 0.15;
  const std::optional<Numbers> layers =
      t.in_field(dlg::kResult, compiled("两排([0-9]+)\\+([0-9]+)"))
          ? t.last(compiled("外排 *([0-9]+)φ *[0-9]+，内排 *([0-9]+)φ *[0-9]+，外排中心距边缘 *([0-9.]+)mm，排间净距 *([0-9.]+)mm"))
          : std::nullopt;
  if (!layers) {
    for (double x : evenly(n, a, b - a)) {
      p.bars.push_back({x, a, d});
      p.bars.push_back({x, h - a, d});
    }
  } else {
    const int outer = static_cast<int>((*layers)[0]), inner = static_cast<int>((*layers)[1]);
    const double from = (*layers)[2], pitch = d + (*layers)[3];
    for (const auto& [k, y] : {std::pair{outer, from}, std::pair{inner, from + pitch}}) {
      for (double x : evenly(k, a, b - a)) {
        p.bars.push_back({x, y, d});
        p.bars.push_back({x, h - y, d});
      }
    }
  }
  out.placed.push_back(p);
}

// Concentrated diagonals (906): a group across b, as many bars in a row as keep the cover
// d and the bottom bars' clear spacing of 9.2.1-3 (the least a beam's bars take), the
// rows as far apart.
void diagonal_groups(const Text& t, const Fields&, const DisplayList*, Found& out) {
  std::optional<Numbers> group = t.in_field(dlg::kResult2, compiled("可配([0-9]+)直径([0-9]+)mm"));
  if (!group) group = t.last(compiled("可配([0-9]+)根直径= *([0-9]+)mm钢筋"));
  const std::optional<Numbers> b = t.first(compiled("^ *b= *([0-9]+);"));
  if (!group || !b) return;
  const int n = static_cast<int>((*group)[0]);
  const double d = (*group)[1], width = (*b)[0];
  const double pitch = d + least_clear(Spacing::BeamBottom, d);
  const int across = width >= 3 * d ? 1 + static_cast<int>(std::floor((width - 3 * d) / pitch + kHair)) : 1;
  const int rows = (n + across - 1) / across;
  Placed p = rectangle(named(n, d), width, 3 * d + (rows - 1) * pitch, Spacing::BeamBottom);
  for (int row = 0, left = n; left > 0; ++row) {
    const int k = std::min(across, left);
    for (double x : evenly(k, k == 1 ? width / 2 : 1.5 * d, k == 1 ? width / 2 : width - 1.5 * d)) {
      p.bars.push_back({x, 1.5 * d + row * pitch, d});
    }
    left -= k;
  }
  out.placed.push_back(p);
}

// Torsion (601, 604): the torsion bars by detailing round the section (the box's outer
// faces), their cover c to the faces, the most room between them; a box's bars keep their
// cover to its inner faces too.
void torsion_bars(int module, const Text& t, const Fields&, Found& out) {
  const std::optional<Numbers> bars = t.last(compiled("配 *([0-9]+)根纵筋，直径= *([0-9]+) mm"));
  const std::optional<double> b = t.field(dlg108::kB), h = t.field(dlg108::kH), c = t.field(dlg108::kCover);
  if (!bars || !b || !h || !c) return;
  const int n = static_cast<int>((*bars)[0]);
  const double d = (*bars)[1];
  Placed p = rectangle(named(n, d), *b, *h);
  p.beam = true;
  if (module == 604) {
    const std::optional<double> wall = t.field(dlg108::kFlangeThick);
    if (!wall) return;
    p.section = {Shape::Box, *b, *h, *wall};
  }
  p.bars = most_room(p, n, *c + d / 2, d);
  if (!p.bars.empty()) out.placed.push_back(p);
}

// Corbels (1001): the least bars of 9.3.12 where the design takes them (4φ12), in one row
// across the corbel's width at a_s from its top face and from its sides.
void corbel_bars(const Text& t, const Fields&, const DisplayList*, Found& out) {
  const std::optional<Numbers> bars = t.last(compiled("<([0-9]+)φ([0-9]+)=[0-9.]+mm\\^2, 按第9\\.3\\.12条取As="));
  const std::optional<Numbers> h = t.in_field(dlg::kResult, compiled("h= *([0-9.]+)mm;"));
  const std::optional<double> b = t.field(dlg119::kB), a = t.field(dlg119::kAs);
  if (!bars || !h || !b || !a) return;
  const int n = static_cast<int>((*bars)[0]);
  const double d = (*bars)[1];
  Placed p = rectangle(named(n, d), *b, (*h)[0]);
  p.beam = true;
  for (double x : evenly(n, *a, *b - *a)) p.bars.push_back({x, (*h)[0] - *a, d});
  out.placed.push_back(p);
}

const std::map<int, Reader>& readers() {
  static const std::map<int, Reader> table = {
      {201, axial_column},
      {212, table_column},
      {220, table_column},
      {213, simplified_column},
      {214, circular_column},
      {221, circular_column},
      {216, annular_column},
      {401, beam_bars_column},
      {601, [](const Text& t, const Fields& f, const DisplayList*, Found& o) { torsion_bars(601, t, f, o); }},
      {604, [](const Text& t, const Fields& f, const DisplayList*, Found& o) { torsion_bars(604, t, f, o); }},
      {901, wall_ends},
      {1001, corbel_bars},
      {903, coupling_beam},
      {906, diagonal_groups},
  };
  return table;
}

}  // namespace

Outcome compare(int module, const std::string& report, const Fields& fields, const DisplayList* drawing,
                const std::string& book) {
  Outcome out;
  const auto it = readers().find(module);
  if (it == readers().end()) return out;
  const Text t(report, fields);
  Found found;
  it->second(t, fields, drawing, found);
  out.faults = found.faults;
  for (const Placed& p : found.placed) {
    ++out.placed;
    for (Fault& f : check(p, fields)) {
      f.what += " (" + p.name + ")";
      out.faults.push_back(std::move(f));
    }
  }
  if (found.placed.empty()) return out;
  const Placed& first = found.placed.front();
  if (module == 212 || module == 213 || module == 220 || module == 401) {
    std::vector<capacity::Bar> bars;
    for (const Bar& bar : first.bars) bars.push_back({bar.x, bar.y, bar.d});
    int compared = 0;
    for (const capacity::Fault& f : capacity::compare(report, fields, bars, first.section.b, first.section.h, compared)) {
      out.faults.push_back({f.what + " of the bars as placed", f.worked, f.printed});
    }
    out.capacities = compared;
    if (!book.empty()) {
      for (Fault& f : book_placement(book, first)) out.faults.push_back(std::move(f));
    }
  }
  if (module == 903 && !book.empty()) {
    for (Fault& f : book_layers(report, book)) out.faults.push_back(std::move(f));
  }
  return out;
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      // 300 × 400 with Mx 250 kN·m: 12φ25, whose ratio of one face (1.64 %) counts four
      // bars on the face of 300 (48.3 mm clear), while the preview draws eight bars.
      {212, {{"212-without-axial-force", {{1033, "4"}, {1034, "6"}, {1017, "250"}, {1021, "0"}}}}},
      // 300 × 600, C35, lc 3.0 m, N 1500, Mx 300, My 100 at a 70 and 75: 10φ32, three on
      // each face of 300, (300 − 2a)/2 − 32 = 48 and 43 mm clear.
      {213,
       {{"213-worked",
         {{1042, "70"},
          {1086, "300"},
          {1089, "600"},
          {1007, "3.0"},
          {1035, "4"},
          {1015, "1500"},
          {1017, "300"},
          {1021, "100"}}},
        {"213-worked",
         {{1042, "75"},
          {1086, "300"},
          {1089, "600"},
          {1007, "3.0"},
          {1035, "4"},
          {1015, "1500"},
          {1017, "300"},
          {1021, "100"}}},
        // At a 68, 69 and 67: (300 − 2a)/2 − 32 = 50.0 mm, just at 9.3.1's 50 mm, 49.0 just
        // below and 51.0 just above.
        {"213-worked", {{1042, "68"}, {1086, "300"}, {1089, "600"}, {1007, "3.0"}, {1035, "4"}, {1015, "1500"},
                        {1017, "300"}, {1021, "100"}}},
        {"213-worked", {{1042, "69"}, {1086, "300"}, {1089, "600"}, {1007, "3.0"}, {1035, "4"}, {1015, "1500"},
                        {1017, "300"}, {1021, "100"}}},
        {"213-worked", {{1042, "67"}, {1086, "300"}, {1089, "600"}, {1007, "3.0"}, {1035, "4"}, {1015, "1500"},
                        {1017, "300"}, {1021, "100"}}},
        // b 300, h 500, a 75, C50, N 2000, Mx 400 kN·m: 10φ28 kept, three on each face of
        // 300, (300 − 150)/2 − 28 = 47.0 mm in the clear, said in the brief report and the
        // book.
        {"213-worked", {{1042, "75"}, {1086, "300"}, {1089, "500"}, {1035, "7"}, {1015, "2000"}, {1017, "400"}}},
        {"213-worked",
         {{1042, "75"}, {1086, "300"}, {1089, "500"}, {1035, "7"}, {1015, "2000"}, {1017, "400"}, {1021, "0"}}}}},
      // D 300 at a 75: the bars on r 75, closer than at the golden case's a 60.
      {214, {{"214-from-the-least-bars", {{1057, "75"}}}}},
      // Rings of D2 400 and 420 with D1 300, N 600, M2 90, at a 30, 31 and 35: the bars on
      // rs = r2 − a within 20 to 30 mm of the inner face.
      {216,
       {{"216-defaults", {{1057, "300"}, {1007, "600"}, {1015, "90"}}},
        {"216-defaults", {{1042, "420"}, {1057, "300"}, {1059, "31"}, {1007, "600"}, {1015, "90"}}},
        {"216-defaults", {{1042, "420"}, {1057, "300"}, {1059, "35"}, {1007, "600"}, {1015, "90"}}}}},
      // End groups of bars of 40 and 50 mm across walls of 160 and 200 mm, whose centroid
      // the a of 150 and 200 mm cannot hold.
      {901,
       {{"901-end-bars-beyond-50", {{1059, "160"}, {1086, "1500"}, {1042, "150"}, {1007, "4500"}, {1064, "500"}}},
        {"901-end-bars-beyond-50", {{1059, "200"}, {1086, "2000"}, {1042, "200"}, {1007, "8000"}, {1064, "1500"}}}}},
      // b 300, h 600, a 50, M 400: 4φ28 in a row, (300 − 2 × 50)/3 − 28 = 38.7 mm clear
      // for 1.5 d = 42; b 260 at a 50 and 55.
      {903,
       {{"903-grade-one", {{1059, "300"}, {1086, "600"}, {1057, "50"}, {1017, "400"}}},
        {"903-grade-one", {{1059, "260"}, {1086, "600"}, {1057, "50"}, {1017, "400"}}},
        {"903-grade-one", {{1059, "260"}, {1086, "600"}, {1057, "55"}, {1017, "400"}}},
        // b 310, 309 and 311 at a 50: (b − 100)/3 − 28 = 42.0 mm, just 1.5 d, 41.7 and 42.3.
        {"903-grade-one", {{1059, "310"}, {1086, "600"}, {1057, "50"}, {1017, "400"}}},
        {"903-grade-one", {{1059, "309"}, {1086, "600"}, {1057, "50"}, {1017, "400"}}},
        {"903-grade-one", {{1059, "311"}, {1086, "600"}, {1057, "50"}, {1017, "400"}}},
        // Two layers: b 300, h 700, a 70, M 800 kN·m (5φ28 as 3 + 2).
        {"903-grade-one", {{1059, "300"}, {1086, "700"}, {1057, "70"}, {1017, "800"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

bool has_rule(int module) { return readers().count(module) != 0; }

const std::map<int, std::string>& without_rule() {
  static const std::map<int, std::string> table = {
      {109, "chooses stirrups, which lie round the longitudinal bars"},
      {115, "chooses stirrups, which lie round the longitudinal bars"},
      {118, "chooses stirrups, which lie round the longitudinal bars"},
      {203, "checks the spiral's spacing and the bars' area, and names no bars"},
      {301, "chooses the joint core's ties"},
      {302, "chooses the joint core's ties"},
      {501, "chooses ties"},
      {503, "chooses ties"},
      {504, "chooses hoops"},
      {603, "works out the areas of the web's and the flange's torsion bars, and chooses no bars"},
      {1002, "checks the anchors' spacings and edge distances of 9.7.4 itself"},
      {1003, "checks the anchors' spacings and edge distances of 9.7.4 itself"},
      {1302, "chooses the chords' stirrups"},
      {1401, "spaces a slab's bars by 9.1.3, which the provision and its cover rule hold"},
      {1402, "spaces a slab's bars by 9.1.3, which the provision and its cover rule hold"},
  };
  return table;
}

const Known* known_fault(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && k.setting == setting && k.what == what) return &k;
  }
  return nullptr;
}

}  // namespace zoq::arrangement
