#include "kit/qt/placing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include "kit/qt/painting.h"

namespace zoq {
namespace {

// A text stands on what comes within half a pixel of its letters; one that is moved
// keeps 2.5 pixels from every line and text, so that its white ground hides none of
// them and the eye does not take it for a part of the drawing.
constexpr double kTouch = 0.5;
constexpr double kMovedClear = 2.5;
// The lines of the drawing are widened by a pixel either side in the map of what is
// drawn, more than the 0.71 from a pixel's centre to its corner: a text clear of them
// by the map is clear of the lines as painted.
constexpr double kMapRim = 1.0;
// The feet of two leaders side by side stay this far apart (their widths and a little
// more: the eye parts them), each within kFootSpare of its span.
constexpr double kFeetApart = 1.6;
constexpr double kFootSpare = 0.7;
// Spans of no length whose middles lie within this of each other name one point.
constexpr double kOnePoint = 1.4;

bool is_text(const DrawOp& op) {
  return op.kind == DrawKind::Text || op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText;
}

// The image and the table of sums of DrawnMap, kept from one picture to the next, so
// that placing the texts of a preview each time it is painted asks for no new memory.
struct MapBuffers {
  QImage image;
  std::vector<int> sums;
};
MapBuffers& map_buffers() {
  thread_local MapBuffers buffers;
  return buffers;
}

// Where the lines, bars and shapes of a picture lie: a pixel is taken where any of them
// touches it, as a table of sums that tells at once whether a box holds any.
class DrawnMap {
 public:
  // `area` the picture, `drawn` the area its user units map to (drawing_area). Dashed
  // lines count as drawn: a centre line or an axis is as much a line as an edge.
  DrawnMap(const QRectF& area, const QRectF& drawn, const DisplayList& list, size_t from, size_t to)
      : origin_(area.topLeft()), sums_(map_buffers().sums) {
    w_ = std::max(1, static_cast<int>(std::ceil(area.width())));
    h_ = std::max(1, static_cast<int>(std::ceil(area.height())));
    QImage& img = map_buffers().image;
    // Pixels of 32 bits, which the painter paints into as they are: into pixels of a
    // byte it paints by way of conversions, handed to other threads, several times the
    // time on a busy machine (the 9,801 bars of a mesh of 99 by 99).
    if (img.width() != w_ || img.height() != h_) img = QImage(w_, h_, QImage::Format_RGB32);
    img.fill(0);
    {
      // Without smoothing: a pixel is taken where its centre lies within a line widened
      // by a pixel either side, so that one the line only touches is taken too.
      QPainter p(&img);
      p.translate(-origin_);
      for (size_t i = from; i < to; ++i) {
        if (!is_text(list[i])) draw(p, drawn, list[i]);
      }
    }
    sums_.resize(static_cast<size_t>(w_ + 1) * static_cast<size_t>(h_ + 1));
    for (int x = 0; x <= w_; ++x) at(x, 0) = 0;
    for (int y = 0; y < h_; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      int run = 0;
      at(0, y + 1) = 0;
      for (int x = 0; x < w_; ++x) {
        run += (row[x] & 0xffffff) != 0 ? 1 : 0;
        at(x + 1, y + 1) = at(x + 1, y) + run;
      }
    }
  }

  // Whether any drawn pixel lies in the box (pixels of the widget).
  bool holds(const QRectF& box) const { return count(box) > 0; }

  // Whether the straight way from `a` to `b` crosses a line of the drawing: runs onto
  // drawn pixels from blank ones and off them again (a way that begins on a line and
  // leaves it crosses none).
  bool crossed(const QPointF& a, const QPointF& b) const {
    const double length = QLineF(a, b).length();
    const int steps = static_cast<int>(std::ceil(length));
    bool blank_before = false, on = false;
    for (int k = 0; k <= steps; ++k) {
      const QPointF p = steps == 0 ? a : a + (b - a) * (static_cast<double>(k) / steps);
      const bool drawn = holds(QRectF(p.x() - 0.5, p.y() - 0.5, 1, 1));
      if (drawn && !on) on = true;
      if (!drawn && on) {
        if (blank_before) return true;
        on = false;
      }
      if (!drawn) blank_before = true;
    }
    return false;
  }

  // The drawn pixels in the box.
  int count(const QRectF& box) const {
    const int x0 = std::clamp(static_cast<int>(std::floor(box.left() - origin_.x())), 0, w_);
    const int y0 = std::clamp(static_cast<int>(std::floor(box.top() - origin_.y())), 0, h_);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.right() - origin_.x())), 0, w_);
    const int y1 = std::clamp(static_cast<int>(std::ceil(box.bottom() - origin_.y())), 0, h_);
    if (x1 <= x0 || y1 <= y0) return 0;
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
  }

 private:
  int& at(int x, int y) { return sums_[static_cast<size_t>(y) * static_cast<size_t>(w_ + 1) + static_cast<size_t>(x)]; }
  int at(int x, int y) const {
    return sums_[static_cast<size_t>(y) * static_cast<size_t>(w_ + 1) + static_cast<size_t>(x)];
  }

  static void draw(QPainter& p, const QRectF& area, const DrawOp& op) {
    const GraphicsState& g = op.gs;
    if (g.ux2 == g.ux1 || g.uy2 == g.uy1) return;
    const QTransform to = user_to_pixels(area, g, true);
    const std::vector<double>& v = op.v;
    QPen pen(Qt::white, pen_width(g) + 2 * kMapRim);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // A hatched area is drawn by its edges, as the painter's white ground under a text
    // keeps the text readable over the hatching; a filled one whole.
    const bool solid = g.fill_style == 3 || g.fill_style == 4;
    p.setBrush(solid ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    auto at = [&](double x, double y) { return to.map(QPointF(x, y)); };
    switch (op.kind) {
      case DrawKind::Line:
        if (v.size() >= 4) p.drawLine(at(v[0], v[1]), at(v[2], v[3]));
        break;
      case DrawKind::Arrow:
        if (v.size() >= 4) {
          p.drawLine(at(v[0], v[1]), at(v[2], v[3]));
          const QPolygonF head = arrow_head(area, op, true);
          if (!head.isEmpty()) {
            p.setBrush(Qt::white);
            p.drawPolygon(head);
          }
        }
        break;
      case DrawKind::Rectangle:
        if (v.size() >= 4) p.drawPolygon(QPolygonF(QRectF(at(v[0], v[1]), at(v[2], v[3])).normalized()));
        break;
      case DrawKind::Polygon: {
        QPolygonF poly;
        for (size_t i = 0; i + 1 < v.size(); i += 2) poly << at(v[i], v[i + 1]);
        if (poly.size() >= 2) p.drawPolygon(poly);
        break;
      }
      case DrawKind::Circle:
        if (v.size() >= 3 && v[2] > 0) {
          const double r = v[2] * std::abs(to.m11());
          p.drawEllipse(at(v[0], v[1]), r, r);
        }
        break;
      case DrawKind::Arc:
        if (v.size() >= 5 && v[2] > 0) {
          const QPointF c = at(v[0], v[1]);
          const double rx = v[2] * std::abs(to.m11()), ry = v[2] * std::abs(to.m22());
          p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), static_cast<int>(std::lround(v[3] * 16)),
                    static_cast<int>(std::lround(v[4] * 16)));
        }
        break;
      default:
        break;
    }
  }

  QPointF origin_;
  int w_ = 1, h_ = 1;
  std::vector<int>& sums_;
};

// A letter that names a span of the drawing as a size does: a small Latin letter, and
// up to two letters or digits after it ("a", "h1", "b1", "lc").
bool is_label(const DrawOp& op) {
  if (op.kind != DrawKind::Text) return false;
  const QString t = QString::fromStdString(op.text).trimmed();
  if (t.isEmpty() || t.size() > 3 || t[0].unicode() > 127 || !t[0].isLower()) return false;
  return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

// The dimension lines of a picture. A size that the figure writes beside a line of the
// drawing running along it (its dimension line) reads as the size of its span, the part
// of that line between the ticks or extension lines on either side of it: it stays
// beside that line, no other line along it nearer, and within that span; a size longer
// than its span (a narrow part) stays next to it, within its own length of its ends. A
// letter that names a span is a size too; written across, it may name the span of an
// upright line beside it (the heights of a section beside their chain), where that line
// leaves less of a gap to its letters than a level one.
class Dimensions {
 public:
  // The dimension line of a text (an index, -1 for none), its span along the line, and
  // the point of the span that a leader reaches: the middle of the span, at the text's
  // edge towards the line as written.
  struct Of {
    int line = -1;
    double lo = 0, hi = 0;
    QPointF foot;
    bool level = true;  // the line runs across
    double off = 0;     // where the line lies across its run
  };

  Dimensions(const QRectF& drawing, const DisplayList& list, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      const DrawOp& op = list[i];
      if ((op.kind != DrawKind::Line && op.kind != DrawKind::Arrow) || op.v.size() < 4) continue;
      const QTransform to_px = user_to_pixels(drawing, op.gs, true);
      const QPointF a = to_px.map(QPointF(op.v[0], op.v[1])), b = to_px.map(QPointF(op.v[2], op.v[3]));
      if (std::abs(a.y() - b.y()) <= 0.5) lines_.push_back({std::min(a.x(), b.x()), std::max(a.x(), b.x()), a.y(), true});
      if (std::abs(a.x() - b.x()) <= 0.5) lines_.push_back({std::min(a.y(), b.y()), std::max(a.y(), b.y()), a.x(), false});
    }
  }

  // A size (a number or a letter written across or turned upright) as the figure writes it.
  Of of(const DrawOp& op, const QRectF& ink, const QPointF& point) const {
    Of d;
    const bool across = op.gs.text_angle == 0;
    if ((!across && op.gs.text_angle != 90) || !is_size(op)) return d;
    auto [line, gap] = nearest(across, ink);
    if (is_label(op) && across) {
      const auto [up, up_gap] = nearest(false, ink);
      if (up >= 0 && (line < 0 || up_gap < gap)) line = up;
    }
    d.line = line;
    if (d.line < 0) return d;
    const Segment& l = lines_[static_cast<size_t>(d.line)];
    // Its place along the line: the point it is written at, the middle of its span (its
    // letters may sit low or high on their line, and a centred text's point is the middle
    // of its blanks and letters), but for a text not centred the middle of its letters
    // where the line runs along them.
    const bool along_letters = l.level == across && op.gs.text_align != 1;
    const QPointF c = ink.center();
    const double at = l.level ? (along_letters ? c.x() : std::clamp(point.x(), ink.left(), ink.right()))
                              : (along_letters ? c.y() : std::clamp(point.y(), ink.top(), ink.bottom()));
    d.lo = l.from;
    d.hi = l.to;
    d.level = l.level;
    d.off = l.off;
    for (const Segment& t : lines_) {
      // A tick or an extension line: across the dimension line, touching it.
      if (t.level == l.level || t.off < l.from || t.off > l.to || t.from > l.off + 1 || t.to < l.off - 1) continue;
      if (t.off <= at) d.lo = std::max(d.lo, t.off);
      if (t.off >= at) d.hi = std::min(d.hi, t.off);
    }
    // The foot stands at the middle of the span.
    const double foot_at = (d.lo + d.hi) / 2;
    if (l.level) {
      d.foot = {foot_at, std::clamp(l.off, ink.top(), ink.bottom())};
    } else {
      d.foot = {std::clamp(l.off, ink.left(), ink.right()), foot_at};
    }
    return d;
  }

  // A size: a number written by the kit's number texts or as a text, or a letter that
  // names a span.
  static bool is_size(const DrawOp& op) {
    if (op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText || is_label(op)) return true;
    const QString t = QString::fromStdString(op.text).trimmed();
    bool number = false;
    t.toDouble(&number);
    return number;
  }

  // Whether a size, moved by `shift`, still stands beside its dimension line and in its
  // span: its letters within the span where they fit it, so that it does not read as
  // the size of the span beside.
  bool keeps(const Of& d, const QRectF& ink, const QPointF& shift) const {
    if (d.line < 0) return true;
    const Segment& l = lines_[static_cast<size_t>(d.line)];
    const QRectF moved = ink.translated(shift);
    const QPointF c = moved.center();
    const double at = l.level ? c.x() : c.y(), off = l.level ? c.y() : c.x();
    const double length = l.level ? ink.width() : ink.height();
    if (std::abs(off - l.off) > reach(ink, l.level)) return false;
    const int now = nearest(l.level, moved).first;
    if (length <= d.hi - d.lo) return now == d.line && at - length / 2 >= d.lo - kTouch && at + length / 2 <= d.hi + kTouch;
    return (now == d.line || now < 0) && at - length / 2 <= d.hi + length && at + length / 2 >= d.lo - length;
  }

 private:
  // A level or upright line: from..to along it, at `off` across it.
  struct Segment {
    double from, to, off;
    bool level;
  };

  // How far from a size its dimension line may lie: three of its thicknesses across
  // the line.
  static double reach(const QRectF& ink, bool level) { return 3 * (level ? ink.height() : ink.width()); }

  // The line of a kind nearest to a box of letters that runs past its middle, within
  // `reach`, and the gap between it and the letters: of two as near, the one under a
  // text written across, right of a turned one.
  std::pair<int, double> nearest(bool level, const QRectF& ink) const {
    int best = -1;
    double best_d = 0;
    const QPointF p = ink.center();
    const double at = level ? p.x() : p.y(), off = level ? p.y() : p.x();
    const double within = reach(ink, level);
    for (size_t k = 0; k < lines_.size(); ++k) {
      const Segment& l = lines_[k];
      if (l.level != level || at < l.from - 0.5 || at > l.to + 0.5) continue;
      const double d = std::abs(l.off - off);
      if (d > within) continue;
      if (best < 0 || d < best_d - 0.5 || (std::abs(d - best_d) <= 0.5 && l.off > off)) {
        best = static_cast<int>(k);
        best_d = d;
      }
    }
    return {best, best_d - (level ? ink.height() : ink.width()) / 2};
  }

  std::vector<Segment> lines_;
};

// A text as the figure puts it, in pixels.
struct Letters {
  size_t op = 0;
  QRectF ink;      // its letters
  QPointF point;   // the point it is written at
  bool across = true;  // written across (not turned)
  QRectF tick;     // a value of a scale: the pixels its tick takes in the map of the drawing
  QLineF tick_line;  // and its tick, from the frame out, with half its pen
  double tick_half = 0;
  Dimensions::Of dimension;  // a size: its dimension line
  QRectF ground;             // the white ground it is painted on (the box of it)
  QRectF narrow;             // and that ground with a narrow rim
  bool size = false;         // a number or a letter naming a span
  double em = 0;             // the height of its letters: the em of its font, in pixels
  double letter = 0;         // the width of one of its letters, along its line
  // The point it names: where it is written, or where the figure writes it outside the
  // picture the point of the drawing nearest to that; and the parts of the drawing's
  // lines within a letter's height of it (what is drawn there: a label may stand across
  // the edge it names, beside it), with their box.
  QPointF anchor;
  std::vector<QLineF> there;
  QRectF there_box;
};

// The values of a diagram's scale, axis by axis (those written at one height across,
// or ending at one place beside the frame), each kept inside the picture: a value that
// reaches past the picture's edge beside the frame is narrowed about its point to fit,
// down to 0.6 of its width, else left out; along an axis, every k-th value from the
// first is kept, k the least that leaves a gap of half a line between any two of them.
void place_scales(const QRectF& room, const DrawnMap& drawn, std::vector<Letters> values,
                  std::vector<TextPlace>& places, std::vector<QRectF>& kept) {
  while (!values.empty()) {
    const Letters first = values.front();
    std::vector<Letters> axis;
    auto same_axis = [&](const Letters& v) {
      return std::abs(v.point.y() - first.point.y()) < 0.5 || std::abs(v.point.x() - first.point.x()) < 0.5;
    };
    std::copy_if(values.begin(), values.end(), std::back_inserter(axis), same_axis);
    values.erase(std::remove_if(values.begin(), values.end(), same_axis), values.end());
    std::vector<QRectF> inks;
    for (Letters& v : axis) {
      TextPlace& at = places[v.op];
      // A value stands by its tick, where no line of the drawing may run through it: it
      // keeps a narrow rim, which ends clear of the end of its tick (moved on along the
      // tick where the diagram writes it closer).
      at.rim = narrow_rim();
      QTransform away;
      if (v.tick_line.length() > 0) {
        const QPointF dir = (v.tick_line.p2() - v.tick_line.p1()) / v.tick_line.length();
        double nearest = std::numeric_limits<double>::max();
        for (const QPointF& c : {v.narrow.topLeft(), v.narrow.topRight(), v.narrow.bottomLeft(), v.narrow.bottomRight()}) {
          const QPointF d = c - v.tick_line.p2();
          nearest = std::min(nearest, d.x() * dir.x() + d.y() * dir.y());
        }
        const double more = v.tick_half + kMapRim - nearest;
        if (more > 0) away = QTransform::fromTranslate(more * dir.x(), more * dir.y());
      }
      const QRectF from = away.mapRect(v.ink);
      const QPointF point = away.map(v.point);
      QTransform move = away;
      if (from.left() < room.left() && point.x() > room.left()) {
        // Narrowed towards its point, which stays at the tick.
        const double squeeze = (point.x() - room.left()) / (point.x() - from.left());
        if (squeeze < 0.6) at.shown = false;
        move = away * QTransform::fromTranslate(-point.x(), 0) * QTransform::fromScale(squeeze, 1) *
               QTransform::fromTranslate(point.x(), 0);
      }
      QRectF ink = move.mapRect(v.ink);
      double dx = 0, dy = 0;
      if (ink.left() < room.left()) dx = room.left() - ink.left();
      if (ink.right() > room.right()) dx = room.right() - ink.right();
      if (ink.top() < room.top()) dy = room.top() - ink.top();
      if (ink.bottom() > room.bottom()) dy = room.bottom() - ink.bottom();
      at.move = move * QTransform::fromTranslate(dx, dy);
      inks.push_back(at.move.mapRect(v.ink));
    }
    size_t step = 1;
    for (; step < axis.size(); ++step) {
      bool apart = true;
      for (size_t a = 0; apart && a + step < axis.size(); a += step) {
        const QRectF& one = inks[a];
        const QRectF& next = inks[a + step];
        const double gap = 0.5 * std::max(one.height(), next.height());
        apart = !one.adjusted(-gap, -gap, gap, gap).intersects(next);
      }
      if (apart) break;
    }
    for (size_t a = 0; a < axis.size(); ++a) {
      TextPlace& at = places[axis[a].op];
      // A value that a line of the drawing runs through is left out as well; its own
      // tick, which ends beside it, is no such line.
      const QRectF box = inks[a].adjusted(-kTouch, -kTouch, kTouch, kTouch);
      const int on = drawn.count(box) - drawn.count(box & axis[a].tick);
      if (a % step != 0 || on > 0) at.shown = false;
      if (at.shown) kept.push_back(inks[a]);
    }
  }
}

// The lattice of the moves tried in the ring of radius r: every pixel, or for a coarse
// search every 2 pixels past 12 and every 4 past 40.
int lattice(int r, bool coarse) { return !coarse || r <= 12 ? 1 : r <= 40 ? 2 : 4; }

// The least move from `start` (a move of no length first) that `fits`: ring by ring of
// whole pixels outwards, and within a ring the move that goes furthest along `out`.
// `coarse`: far out the rings are tried on a coarser lattice, for the searches that may
// go far (a leader's, a diagram's note's), where a pixel more or less matters less than
// the time a preview takes to paint.
std::optional<QPointF> nearest_place(const QPointF& start, const QPointF& out, double reach,
                                     const std::function<bool(const QPointF&)>& fits, bool coarse = false) {
  if (fits(start)) return start;
  for (int r = 1; r <= reach; ++r) {
    const int step = lattice(r, coarse);
    std::optional<QPointF> best;
    double best_score = 0;
    for (int dx = -(r / step) * step; dx <= r; dx += step) {
      const int lo = static_cast<int>(std::sqrt(std::max(0.0, double(r - 1) * (r - 1) - dx * dx)));
      for (int dy = (lo + step - 1) / step * step; dx * dx + dy * dy <= r * r; dy += step) {
        if (dx * dx + dy * dy <= (r - 1) * (r - 1)) continue;
        for (int sign : {1, -1}) {
          if (dy == 0 && sign < 0) continue;
          const QPointF d(dx, sign * dy);
          const double score = d.x() * out.x() + d.y() * out.y();
          if (best && score <= best_score) continue;
          if (!fits(start + d)) continue;
          best = start + d;
          best_score = score;
        }
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

// The move of the best rank from `start`, and its rank: ring by ring outwards as
// nearest_place takes them, the least rank that any move within `reach` has (0 the
// best), and of the moves of that rank the one in the nearest ring that goes furthest
// along `out`; as if nearest_place were asked for a move of rank 0, then of rank 1, and
// so on, at the cost of one search. `rank(d, below)` is the rank of the move `d`, or
// `below` where it has none less than `below`; `ranks` is the number of ranks.
std::optional<std::pair<QPointF, int>> ranked_place(const QPointF& start, const QPointF& out, double reach, int ranks,
                                                    const std::function<int(const QPointF&, int)>& rank,
                                                    bool coarse = false) {
  int best_rank = ranks, best_ring = -1;
  QPointF best;
  double best_score = 0;
  auto consider = [&](const QPointF& d, int ring) {
    const double score = d.x() * out.x() + d.y() * out.y();
    const bool same_ring = ring == best_ring;
    const int r = rank(start + d, same_ring && score > best_score ? best_rank + 1 : best_rank);
    if (r < best_rank || (same_ring && r == best_rank && score > best_score)) {
      best_rank = r;
      best_ring = ring;
      best = start + d;
      best_score = score;
    }
  };
  consider(QPointF(), 0);
  for (int r = 1; r <= reach && best_rank > 0; ++r) {
    const int step = lattice(r, coarse);
    for (int dx = -(r / step) * step; dx <= r; dx += step) {
      const int lo = static_cast<int>(std::sqrt(std::max(0.0, double(r - 1) * (r - 1) - dx * dx)));
      for (int dy = (lo + step - 1) / step * step; dx * dx + dy * dy <= r * r; dy += step) {
        if (dx * dx + dy * dy <= (r - 1) * (r - 1)) continue;
        for (int sign : {1, -1}) {
          if (dy == 0 && sign < 0) continue;
          consider(QPointF(dx, sign * dy), r);
        }
      }
    }
  }
  if (best_rank >= ranks) return std::nullopt;
  return std::make_pair(best, best_rank);
}

// The point of a segment nearest to a point, and the distance between them.
QPointF nearest_on(const QPointF& p, const QLineF& l) {
  const QPointF d = l.p2() - l.p1();
  const double len2 = d.x() * d.x() + d.y() * d.y();
  const double t = len2 > 0 ? std::clamp(((p.x() - l.x1()) * d.x() + (p.y() - l.y1()) * d.y()) / len2, 0.0, 1.0) : 0.0;
  return l.p1() + t * d;
}

double point_apart(const QPointF& p, const QLineF& l) { return QLineF(p, nearest_on(p, l)).length(); }

// The square of the distance between a box and a segment (0 where they meet).
double box_apart2(const QRectF& box, const QLineF& l) {
  auto off = [&](const QPointF& a) {
    const double dx = std::max({box.left() - a.x(), 0.0, a.x() - box.right()});
    const double dy = std::max({box.top() - a.y(), 0.0, a.y() - box.bottom()});
    return dx * dx + dy * dy;
  };
  auto to_line = [&](const QPointF& p) {
    const QPointF q = nearest_on(p, l);
    return (p.x() - q.x()) * (p.x() - q.x()) + (p.y() - q.y()) * (p.y() - q.y());
  };
  // Where the boxes of the two lie apart, the nearest is an end of the segment or a
  // corner of the box.
  const double gx = std::max({box.left() - std::max(l.x1(), l.x2()), 0.0, std::min(l.x1(), l.x2()) - box.right()});
  const double gy = std::max({box.top() - std::max(l.y1(), l.y2()), 0.0, std::min(l.y1(), l.y2()) - box.bottom()});
  if (gx > 0 || gy > 0) {
    double nearest = std::min(off(l.p1()), off(l.p2()));
    if (nearest <= gx * gx + gy * gy) return nearest;
    for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}) nearest = std::min(nearest, to_line(c));
    return nearest;
  }
  if (box.contains(l.p1()) || box.contains(l.p2())) return 0;
  const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  double nearest = std::min(off(l.p1()), off(l.p2()));
  for (int k = 0; k < 4; ++k) {
    const QLineF side(corners[k], corners[(k + 1) % 4]);
    if (l.p1() != l.p2() && l.intersects(side, nullptr) == QLineF::BoundedIntersection) return 0;
    nearest = std::min(nearest, to_line(corners[k]));
  }
  return nearest;
}

// Whether the segment, `half` wide either side (and round at its ends), meets the box.
bool segment_meets(const QLineF& l, double half, const QRectF& box) {
  const QRectF wide = box.adjusted(-half, -half, half, half);
  if (wide.contains(l.p1()) || wide.contains(l.p2())) return true;
  if (std::max(l.x1(), l.x2()) < wide.left() || std::min(l.x1(), l.x2()) > wide.right() ||
      std::max(l.y1(), l.y2()) < wide.top() || std::min(l.y1(), l.y2()) > wide.bottom()) {
    return false;
  }
  const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  for (int k = 0; k < 4; ++k) {
    const QLineF side(corners[k], corners[(k + 1) % 4]);
    if (l.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
    if (point_apart(corners[k], l) <= half || point_apart(l.p1(), side) <= half || point_apart(l.p2(), side) <= half) {
      return true;
    }
  }
  return box.contains(l.p1());
}

// Whether a leader (a line of a few pieces), `half` wide either side, meets the box.
bool polyline_meets(const QPolygonF& l, double half, const QRectF& box) {
  for (qsizetype i = 0; i + 1 < l.size(); ++i) {
    if (segment_meets(QLineF(l[i], l[i + 1]), half, box)) return true;
  }
  return false;
}

// Whether two leaders cross (two that end at one point only meet there).
bool polylines_cross(const QPolygonF& a, const QPolygonF& b) {
  for (qsizetype i = 0; i + 1 < a.size(); ++i) {
    for (qsizetype j = 0; j + 1 < b.size(); ++j) {
      QPointF at;
      if (QLineF(a[i], a[i + 1]).intersects(QLineF(b[j], b[j + 1]), &at) == QLineF::BoundedIntersection &&
          QLineF(at, a.back()).length() > 0.5) {
        return true;
      }
    }
  }
  return false;
}

// A leader from the ground of a size to the foot of its span: from the side of the
// ground that faces the line of the span (from its middle, or from the point nearest
// the foot), a short shoulder straight out, then to the foot.
QPolygonF leader_of(const QRectF& ground, const QPointF& foot, bool level, bool middle = false) {
  // The shoulder leaves the side that faces the line of the span: below or above the
  // ground for a level line, beside it for an upright one.
  const double shoulder = 3;
  QPointF from, elbow;
  if (level) {
    const double y = foot.y() < ground.center().y() ? ground.top() : ground.bottom();
    from = {middle ? ground.center().x() : std::clamp(foot.x(), ground.left(), ground.right()), y};
    elbow = from + QPointF(0, foot.y() < y ? -shoulder : shoulder);
  } else {
    const double x = foot.x() < ground.center().x() ? ground.left() : ground.right();
    from = {x, middle ? ground.center().y() : std::clamp(foot.y(), ground.top(), ground.bottom())};
    elbow = from + QPointF(foot.x() < x ? -shoulder : shoulder, 0);
  }
  // No shoulder where the foot lies within it.
  const bool short_run = level ? std::abs(foot.y() - from.y()) <= shoulder : std::abs(foot.x() - from.x()) <= shoulder;
  if (short_run) return {from, foot};
  return {from, elbow, foot};
}

// A leader of a crowded chain, from the middle of the side of a size's ground that faces
// the chain: a shoulder straight out from the ground, a slant, and a last piece of
// `last` pixels straight into the foot, so that two leaders side by side reach their
// spans as far apart as their feet are.
QPolygonF fan_leader(const QRectF& ground, const QPointF& foot, bool level, double last) {
  const double shoulder = 3;
  if (level) {
    const double y = foot.y() < ground.center().y() ? ground.top() : ground.bottom();
    const double way = foot.y() < y ? -1 : 1;
    const QPointF from(ground.center().x(), y);
    // Straight in where the size stands level with its foot.
    if (std::abs(foot.x() - from.x()) <= 0.5) return {QPointF(foot.x(), y), foot};
    return {from, from + QPointF(0, way * shoulder), foot - QPointF(0, way * last), foot};
  }
  const double x = foot.x() < ground.center().x() ? ground.left() : ground.right();
  const double way = foot.x() < x ? -1 : 1;
  const QPointF from(x, ground.center().y());
  if (std::abs(foot.y() - from.y()) <= 0.5) return {QPointF(x, foot.y()), foot};
  return {from, from + QPointF(way * shoulder, 0), foot - QPointF(way * last, 0), foot};
}

// The distance between two leaders.
double leaders_apart(const QPolygonF& a, const QPolygonF& b) {
  double nearest = std::numeric_limits<double>::max();
  for (qsizetype i = 0; i + 1 < a.size(); ++i) {
    const QLineF one(a[i], a[i + 1]);
    for (qsizetype j = 0; j + 1 < b.size(); ++j) {
      const QLineF other(b[j], b[j + 1]);
      if (one.intersects(other, nullptr) == QLineF::BoundedIntersection) return 0;
      nearest = std::min({nearest, point_apart(one.p1(), other), point_apart(one.p2(), other), point_apart(other.p1(), one),
                          point_apart(other.p2(), one)});
    }
  }
  return nearest;
}

// A line of a picture as painted, in pixels, and half the width of its pen.
struct Drawn {
  QLineF line;
  double half;
};

// The lines of a picture as painted: lines, arrows with their heads, the edges of
// rectangles and polygons, and circles and arcs as chords of a pixel or two.
std::vector<Drawn> drawn_lines(const QRectF& drawing, const DisplayList& list, size_t from, size_t to) {
  std::vector<Drawn> lines;
  double half = 0.5;
  auto ring = [&](const QPolygonF& poly, bool closed) {
    for (qsizetype k = 0; k + 1 < poly.size(); ++k) lines.push_back({QLineF(poly[k], poly[k + 1]), half});
    if (closed && poly.size() > 2) lines.push_back({QLineF(poly.back(), poly.front()), half});
  };
  for (size_t i = from; i < to; ++i) {
    const DrawOp& op = list[i];
    const std::vector<double>& v = op.v;
    const QTransform px = user_to_pixels(drawing, op.gs, true);
    auto at = [&](double x, double y) { return px.map(QPointF(x, y)); };
    half = pen_width(op.gs) / 2;
    switch (op.kind) {
      case DrawKind::Line:
        if (v.size() >= 4) lines.push_back({QLineF(at(v[0], v[1]), at(v[2], v[3])), half});
        break;
      case DrawKind::Arrow:
        if (v.size() >= 4) {
          lines.push_back({QLineF(at(v[0], v[1]), at(v[2], v[3])), half});
          ring(arrow_head(drawing, op, true), true);
        }
        break;
      case DrawKind::Rectangle:
        if (v.size() >= 4) ring(QPolygonF(QRectF(at(v[0], v[1]), at(v[2], v[3])).normalized()), true);
        break;
      case DrawKind::Polygon: {
        QPolygonF poly;
        for (size_t k = 0; k + 1 < v.size(); k += 2) poly << at(v[k], v[k + 1]);
        ring(poly, true);
        break;
      }
      case DrawKind::Circle:
      case DrawKind::Arc:
        if (v.size() >= 3 && v[2] > 0) {
          const QPointF c = at(v[0], v[1]);
          const double r = v[2] * std::abs(px.m11());
          const bool arc = op.kind == DrawKind::Arc && v.size() >= 5;
          const double start = arc ? v[3] : 0, sweep = arc ? v[4] : 360;
          const int steps = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) * M_PI / 180 * r / 1.5)));
          QPolygonF poly;
          for (int k = 0; k <= steps; ++k) {
            const double t = (start + sweep * k / steps) * M_PI / 180;
            poly << c + QPointF(r * std::cos(t), -r * std::sin(t));
          }
          ring(poly, false);
        }
        break;
      default:
        break;
    }
  }
  return lines;
}

// The texts of one picture, from one clearing of the field to the next, as they are
// placed: what the drawing takes (the map of its lines and its dimension lines), the
// room inside the picture, and what the texts placed so far take (their letters and
// grounds, the rows of sizes, the leaders). The passes place the captions, the values
// of the scales, the crowded chains of sizes and then the phrases, in this order: each
// keeps clear of what those before it placed.
class PicturePlacer {
 public:
  PicturePlacer(const QRectF& area, const DisplayList& list, size_t from, size_t to, std::vector<TextPlace>& places)
      : area_(area),
        list_(list),
        from_(from),
        to_(to),
        places_(places),
        drawing_(drawing_area(area, list, from, to)),
        drawn_(area, drawing_, list, from, to),
        dimensions_(drawing_, list, from, to),
        room_(area.adjusted(kTouch, kTouch, -kTouch, -kTouch)),
        lines_(drawn_lines(drawing_, list, from, to)) {}

  void place() {
    read_texts();
    place_scales(room_, drawn_, values_, places_, kept_);
    find_phrases();
    spread_chains();
    // The phrases already clear where the figure puts them stay there; then those whose
    // sizes fit their spans move the least that clears them, and last a size longer than
    // its span (a part that the drawing's scale makes too short for it), which may stand
    // beside its span, takes the room the others leave.
    for (size_t first = 0; first < texts_.size(); ++first) {
      if (phrase_[first] != first || done_[first]) continue;
      const Phrase p = phrase_of(first);
      if (!p.moved_along && phrase_clear(p, QPointF(), kTouch, true, false)) place_at(p, Spot{});
    }
    for (bool overlong : {false, true}) {
      for (size_t first = 0; first < texts_.size(); ++first) {
        if (phrase_[first] == first && !done_[first] && has_overlong(first) == overlong) place_phrase(first);
      }
    }
  }

 private:
  // Two sizes written the same way keep a gap of half their letters' height (a word's
  // space) between them in one row, and a quarter of it one above the other, so that two
  // end to end ("170" and "200", "c" and "b1") or two turned side by side do not read as
  // one ("170200").
  struct Row {
    QRectF ink;
    bool across;
  };

  // The texts of a phrase (indices into texts_) and the box of their letters as moved
  // along the line.
  struct Phrase {
    std::vector<size_t> members;
    QRectF box;
    bool moved_along = false;
  };

  // ---------------------------------------------------------------- what is taken

  bool meets_kept(const QRectF& box) const {
    return std::any_of(kept_.begin(), kept_.end(), [&](const QRectF& k) { return k.intersects(box); });
  }

  bool runs_into(const QRectF& ink, bool across) const {
    return std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) {
      if (r.across != across) return false;
      const double letters = across ? std::max(ink.height(), r.ink.height()) : std::max(ink.width(), r.ink.width());
      const bool level = ink.top() < r.ink.bottom() && r.ink.top() < ink.bottom();
      const bool upright = ink.left() < r.ink.right() && r.ink.left() < ink.right();
      const double along = std::max(ink.left() - r.ink.right(), r.ink.left() - ink.right());
      const double upwards = std::max(ink.top() - r.ink.bottom(), r.ink.top() - ink.bottom());
      const double in_row = across ? along : upwards, in_column = across ? upwards : along;
      return ((across ? level : upright) && in_row < 0.5 * letters) || ((across ? upright : level) && in_column < 0.25 * letters);
    });
  }

  // The leaders drawn so far, each as wide as it is painted and a pixel more either side.
  static double leader_half() { return leader_width() / 2 + kMapRim; }

  bool meets_leaders(const QRectF& box) const {
    return std::any_of(leaders_.begin(), leaders_.end(),
                       [&](const QPolygonF& l) { return polyline_meets(l, leader_half(), box); });
  }

  // A leader that runs from a text's ground meets no ground of another text, crosses no
  // other leader, and crosses no line of the drawing on its way to what it names.
  bool leader_clear(const QPolygonF& l, const Dimensions::Of& span) const {
    for (const QRectF& k : grounds_) {
      if (polyline_meets(l, leader_half(), k)) return false;
    }
    return std::none_of(leaders_.begin(), leaders_.end(), [&](const QPolygonF& o) { return polylines_cross(l, o); }) &&
           !crosses_drawing(l, span);
  }

  // Whether a leader crosses a line of the drawing on its way: what it ends on (within
  // the widths of the two lines and half a pixel of its foot) it reaches, and the leader
  // of a size may pass a line that ends its span (`span`, of no line for another text),
  // into a span too short for the size.
  bool crosses_drawing(const QPolygonF& l, const Dimensions::Of& span) const {
    const QPointF foot = l.back();
    const QRectF reach = l.boundingRect().adjusted(-1, -1, 1, 1);
    for (const Drawn& d : lines_) {
      const QLineF& line = d.line;
      if (std::max(line.x1(), line.x2()) < reach.left() || std::min(line.x1(), line.x2()) > reach.right() ||
          std::max(line.y1(), line.y2()) < reach.top() || std::min(line.y1(), line.y2()) > reach.bottom()) {
        continue;
      }
      const double spare = d.half + leader_width() / 2 + kTouch;
      if (point_apart(foot, line) <= spare || ends_span(line, span)) continue;
      for (qsizetype i = 0; i + 1 < l.size(); ++i) {
        QLineF piece(l[i], l[i + 1]);
        if (i + 2 == l.size()) {
          if (piece.length() <= spare) break;
          piece.setP2(piece.pointAt(1 - spare / piece.length()));
        }
        if (piece.intersects(line, nullptr) == QLineF::BoundedIntersection) return true;
      }
    }
    return false;
  }

  // Whether a line ends a span: it runs across its dimension line at one of its ends,
  // touching the dimension line.
  static bool ends_span(const QLineF& line, const Dimensions::Of& span) {
    if (span.line < 0) return false;
    const double along = span.level ? line.x1() : line.y1();
    const bool across = span.level ? std::abs(line.dx()) <= 0.5 : std::abs(line.dy()) <= 0.5;
    const double from = span.level ? std::min(line.y1(), line.y2()) : std::min(line.x1(), line.x2());
    const double to = span.level ? std::max(line.y1(), line.y2()) : std::max(line.x1(), line.x2());
    return across && (std::abs(along - span.lo) < 0.01 || std::abs(along - span.hi) < 0.01) && from <= span.off + 1 &&
           to >= span.off - 1;
  }

  // The least move that brings a box inside the picture.
  QPointF inside(const QRectF& box) const {
    double dx = 0, dy = 0;
    if (box.left() < room_.left()) dx = room_.left() - box.left();
    if (box.right() > room_.right()) dx = room_.right() - box.right();
    if (box.top() < room_.top()) dy = room_.top() - box.top();
    if (box.bottom() > room_.bottom()) dy = room_.bottom() - box.bottom();
    return QPointF(dx, dy);
  }

  // A text placed, moved by `d` on the ground `ground` (moved already): its letters, a
  // size's row and its ground are taken.
  void keep(const Letters& t, const QPointF& d, const QRectF& ground) {
    places_[t.op].move = QTransform::fromTranslate(d.x(), d.y());
    kept_.push_back(t.ink.translated(d));
    if (t.size) rows_.push_back({t.ink.translated(d), t.across});
    grounds_.push_back(ground);
  }

  // ---------------------------------------------------------------- the texts

  // A text as the figure puts it.
  Letters letters_of(size_t i, const TextBoxes& boxes) const {
    const DrawOp& op = list_[i];
    const QRectF& ink = boxes.ink;
    Letters l;
    l.op = i;
    l.ink = ink;
    l.point = user_to_pixels(drawing_, op.gs, true).map(QPointF(op.v[0], op.v[1]));
    l.across = op.gs.text_angle == 0;
    l.dimension = dimensions_.of(op, ink, l.point);
    l.ground = boxes.ground;
    l.narrow = boxes.narrow;
    l.size = Dimensions::is_size(op);
    l.em = boxes.size.pixels;
    const qsizetype letters = std::max<qsizetype>(1, QString::fromStdString(op.text).trimmed().size());
    l.letter = (l.across ? ink.width() : ink.height()) / static_cast<double>(letters);
    name_of(l);
    if (op.role == TextRole::ScaleValue && i > from_ && list_[i - 1].kind == DrawKind::Line &&
        list_[i - 1].v.size() >= 4) {
      // The tick drawn just before its value, as the map has it: widened by the rim and
      // half its pen, and its square ends.
      const DrawOp& tick = list_[i - 1];
      const QTransform to = user_to_pixels(drawing_, tick.gs, true);
      const double r = pen_width(tick.gs) / 2 + kMapRim + 1;
      l.tick = QRectF(to.map(QPointF(tick.v[0], tick.v[1])), to.map(QPointF(tick.v[2], tick.v[3])))
                   .normalized()
                   .adjusted(-r, -r, r, r);
      l.tick_line = QLineF(to.map(QPointF(tick.v[0], tick.v[1])), to.map(QPointF(tick.v[2], tick.v[3])));
      l.tick_half = pen_width(tick.gs) / 2;
    }
    return l;
  }

  // The texts stand where the drawing puts them, inside the picture: the captions are
  // placed at once, the values of the scales and the other texts are read for the
  // passes after.
  void read_texts() {
    for (size_t i = from_; i < to_; ++i) {
      const DrawOp& op = list_[i];
      if (!is_text(op)) continue;
      const TextBoxes boxes = text_boxes(drawing_, op, true, narrow_rim());
      if (boxes.ink.isEmpty()) continue;
      const Letters l = letters_of(i, boxes);
      // A picture with a scale or a caption is a diagram: its other texts are its notes.
      diagram_ = diagram_ || op.role != TextRole::Drawing;
      if (op.role == TextRole::Caption) {
        place_caption(i, boxes);
      } else if (op.role == TextRole::ScaleValue) {
        values_.push_back(l);
      } else {
        texts_.push_back(l);
      }
    }
  }

  // A diagram's caption stands where the diagram puts it, inside the picture, and over
  // its frame: raised the least that lets its letters and their white rim leave the
  // frame's top line whole (a descender would notch it), where the picture has the room.
  void place_caption(size_t i, const TextBoxes& boxes) {
    const QRectF& ink = boxes.ink;
    const QPointF start = inside(ink);
    const double r = boxes.size.rim / 2 + kTouch;
    QPointF d = start;
    while (drawn_.holds(ink.translated(d).adjusted(-r, -r, r, r)) && ink.top() + d.y() - 1 >= room_.top()) d.ry() -= 1;
    if (drawn_.holds(ink.translated(d).adjusted(-r, -r, r, r))) d = start;
    places_[i].move = QTransform::fromTranslate(d.x(), d.y());
    kept_.push_back(places_[i].move.mapRect(ink));
  }

  // ---------------------------------------------------------------- phrases

  // Phrases: texts written across on one line, each less than a line and a half from
  // the one before it. Where two run into each other, the later moves on along the line
  // to keep a gap from the one before it.
  void find_phrases() {
    std::vector<size_t> order(texts_.size());
    phrase_.resize(texts_.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = phrase_[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      const Letters& ta = texts_[a];
      const Letters& tb = texts_[b];
      return ta.point.y() != tb.point.y() ? ta.point.y() < tb.point.y() : ta.ink.left() < tb.ink.left();
    });
    along_.assign(texts_.size(), QPointF());
    // The right end of the phrase so far, at each of its texts: where the figure writes
    // several texts at one point (the sizes of parts that its scale draws as nothing),
    // each goes after all those before it.
    std::vector<double> end(texts_.size());
    for (size_t k = 0; k < texts_.size(); ++k) end[k] = texts_[k].ink.right();
    for (size_t k = 1; k < order.size(); ++k) {
      const size_t a = order[k - 1], b = order[k];
      const Letters& prev = texts_[a];
      const Letters& cur = texts_[b];
      if (!prev.across || !cur.across || std::abs(prev.point.y() - cur.point.y()) > 0.5) continue;
      // Two sizes of a dimension line, each of its own span, are placed each by its span.
      if (prev.dimension.line >= 0 && cur.dimension.line >= 0) continue;
      const QRectF before = prev.ink.translated(along_[a]);
      const double line = std::max(before.height(), cur.ink.height());
      if (cur.ink.left() > end[a] + 1.5 * line) continue;
      phrase_[b] = phrase_[a];
      // Only texts that touch are moved along; a gap that the figure left stays, but that
      // two sizes keep a word's space (half a line) between them, as a row of sizes does
      // (a value and its unit written at fixed points, "88013.0" and "kN", read as one).
      const double space = prev.size && cur.size ? 0.5 * line : 0;
      if (cur.ink.left() <= end[a] + std::max(2 * kTouch, space)) {
        along_[b] = QPointF(end[a] + std::max({2 * kMovedClear, 0.25 * line, space}) - cur.ink.left(), 0);
      }
      end[b] = std::max(end[a], cur.ink.right() + along_[b].x());
    }
    join_stacks();
    done_.assign(texts_.size(), false);
  }

  // Stacks: texts written across one above the other, centred on one point across, each
  // less than a line and a half below the one before it (the two diameters of a ring
  // written under it), none of them a size beside a dimension line. A stack moves as
  // one, so that its texts keep their order whatever the size of the drawing.
  void join_stacks() {
    std::vector<size_t> order(texts_.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return texts_[a].point.y() < texts_[b].point.y(); });
    auto alone = [&](size_t k) {
      const Letters& t = texts_[k];
      return t.across && t.dimension.line < 0 && list_[t.op].gs.text_align == 1 &&
             std::count(phrase_.begin(), phrase_.end(), phrase_[k]) == 1;
    };
    std::vector<bool> stacked(texts_.size(), false);
    for (size_t i = 0; i < order.size(); ++i) {
      const size_t a = order[i];
      if (!stacked[a] && !alone(a)) continue;
      for (size_t j = i + 1; j < order.size(); ++j) {
        const size_t b = order[j];
        const Letters& upper = texts_[a];
        const Letters& lower = texts_[b];
        if (std::abs(upper.point.x() - lower.point.x()) > 0.5 || !alone(b)) continue;
        const double dy = lower.point.y() - upper.point.y();
        if (dy <= 0.5 || dy > 1.5 * std::max(upper.ink.height(), lower.ink.height())) continue;
        phrase_[b] = phrase_[a];
        stacked[a] = stacked[b] = true;
        break;
      }
    }
  }

  // Whether a text of the phrase is a size longer than its span.
  bool has_overlong(size_t first) const {
    for (size_t k = 0; k < texts_.size(); ++k) {
      if (phrase_[k] != first) continue;
      const Letters& t = texts_[k];
      const double length = t.dimension.level ? t.ink.width() : t.ink.height();
      if (t.dimension.line >= 0 && length > std::abs(t.dimension.hi - t.dimension.lo)) return true;
    }
    return false;
  }

  // The texts of the phrase whose first text is `first`.
  Phrase phrase_of(size_t first) const {
    Phrase p;
    for (size_t k = 0; k < texts_.size(); ++k) {
      if (phrase_[k] != first) continue;
      p.members.push_back(k);
      const QRectF ink = texts_[k].ink.translated(along_[k]);
      p.box = p.box.isNull() ? ink : p.box.united(ink);
      p.moved_along = p.moved_along || along_[k] != QPointF();
    }
    return p;
  }

  // Clear, moved by `d`: the ground of each text of the phrase, with the margin, hides
  // no line, bar or leader, its letters meet no text placed before it, and a size stays
  // beside its dimension (`beside`). `narrow`: the sizes keep a narrow rim.
  bool phrase_clear(const Phrase& p, const QPointF& d, double margin, bool beside, bool narrow) const {
    if (!room_.contains(p.box.translated(d).adjusted(-kTouch, -kTouch, kTouch, kTouch))) return false;
    return std::all_of(p.members.begin(), p.members.end(), [&](size_t k) {
      const Letters& t = texts_[k];
      const QPointF at = along_[k] + d;
      const QRectF ground = (narrow ? t.narrow : t.ground).translated(at).adjusted(-margin, -margin, margin, margin);
      const QRectF wide = t.ink.translated(at).adjusted(-margin, -margin, margin, margin);
      return !drawn_.holds(ground) && !meets_kept(wide) && !(t.size && runs_into(t.ink.translated(at), t.across)) &&
             !meets_leaders(ground) && (!beside || dimensions_.keeps(t.dimension, t.ink, at));
    });
  }

  // Where a phrase goes: a move, whether its sizes keep a narrow rim, and the leader of
  // its text, where it stands on one.
  struct Spot {
    QPointF shift;
    bool narrow = false;
    std::optional<QPolygonF> leader;
  };

  // The point a text names: where the figure writes it, or where the figure writes it
  // outside the picture the nearest point of the drawing (a size that the drawing's
  // scale has carried out of it names the part of the drawing it was written by).
  QPointF anchor(const Letters& t) const { return t.anchor; }

  // Whether a box stands by what a text names: within a letter's height of its point, or
  // of what is drawn there (a label across the edge it names). The points drawn are
  // taken a little nearer, as they lie on the lines' middles.
  static bool by(const Letters& t, const QRectF& box, bool beside) {
    auto off = [&](const QPointF& a) {
      const double dx = std::max({box.left() - a.x(), 0.0, a.x() - box.right()});
      const double dy = std::max({box.top() - a.y(), 0.0, a.y() - box.bottom()});
      return dx * dx + dy * dy;
    };
    if (off(t.anchor) <= (t.em - 0.01) * (t.em - 0.01)) return true;
    if (!beside) return false;
    const double within = t.em - 0.5;
    if (t.there.empty() || !t.there_box.adjusted(-within, -within, within, within).intersects(box)) return false;
    return std::any_of(t.there.begin(), t.there.end(), [&](const QLineF& l) {
      const double gx = std::max({box.left() - std::max(l.x1(), l.x2()), 0.0, std::min(l.x1(), l.x2()) - box.right()});
      const double gy = std::max({box.top() - std::max(l.y1(), l.y2()), 0.0, std::min(l.y1(), l.y2()) - box.bottom()});
      return gx * gx + gy * gy <= within * within && box_apart2(box, l) <= within * within;
    });
  }

  // Whether every text of the phrase, moved by `d`, stands by its point, or `beside`
  // by what is drawn there.
  bool near(const Phrase& p, const QPointF& d, bool beside) const {
    return std::all_of(p.members.begin(), p.members.end(),
                       [&](size_t k) { return by(texts_[k], texts_[k].ink.translated(along_[k] + d), beside); });
  }

  // The point a text names, and the points of the drawing within a letter's height of it.
  void name_of(Letters& t) const {
    t.anchor = t.point;
    if (!area_.contains(t.point)) {
      double nearest = std::numeric_limits<double>::max();
      for (const Drawn& drawn : lines_) {
        const QPointF q = nearest_on(t.point, drawn.line);
        if (QLineF(t.point, q).length() < nearest) {
          nearest = QLineF(t.point, q).length();
          t.anchor = q;
        }
      }
      if (nearest == std::numeric_limits<double>::max()) {
        t.anchor = {std::clamp(t.point.x(), area_.left(), area_.right()), std::clamp(t.point.y(), area_.top(), area_.bottom())};
      }
    }
    // Each line's part within a letter's height of the point.
    for (const Drawn& drawn : lines_) {
      const QLineF& l = drawn.line;
      const QPointF d = l.p2() - l.p1(), f = l.p1() - t.anchor;
      const double a = d.x() * d.x() + d.y() * d.y(), b = 2 * (f.x() * d.x() + f.y() * d.y());
      const double c = f.x() * f.x() + f.y() * f.y() - t.em * t.em;
      if (a < 1e-12) {
        if (c <= 0) t.there.emplace_back(l.p1(), l.p1());
        continue;
      }
      const double disc = b * b - 4 * a * c;
      if (disc < 0) continue;
      const double t0 = std::max(0.0, (-b - std::sqrt(disc)) / (2 * a)), t1 = std::min(1.0, (-b + std::sqrt(disc)) / (2 * a));
      if (t0 <= t1) t.there.emplace_back(l.pointAt(t0), l.pointAt(t1));
    }
    for (const QLineF& l : t.there) t.there_box = t.there_box.united(QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 1e-6, 1e-6));
  }

  void place_phrase(size_t first) {
    const Phrase p = phrase_of(first);
    Spot spot;
    if (p.moved_along || !phrase_clear(p, spot.shift, kTouch, true, false)) {
      if (diagram_) {
        spot = spot_of_note(p);
      } else if (const std::optional<Spot> by = spot_by(p)) {
        spot = *by;
      } else if (p.members.size() > 1) {
        // Texts of a phrase that find no place together by what they name (two names
        // written on one line, each of its own part) are placed one by one.
        for (size_t k : p.members) {
          along_[k] = QPointF();
          phrase_[k] = k;
        }
        for (size_t k : p.members) place_phrase(k);
        return;
      } else {
        spot = spot_of_note(p);
      }
    }
    place_at(p, spot);
  }

  void place_at(const Phrase& p, const Spot& spot) {
    for (size_t k : p.members) {
      const Letters& t = texts_[k];
      const QPointF d = along_[k] + spot.shift;
      keep(t, d, (spot.narrow ? t.narrow : t.ground).translated(d));
      if (spot.narrow) places_[t.op].rim = narrow_rim();
      done_[k] = true;
    }
    if (spot.leader) {
      places_[texts_[p.members.front()].op].leader = *spot.leader;
      leaders_.push_back(*spot.leader);
    }
  }

  // A text of the drawing names what it stands by (a bar, an arrow, a span, a ring's
  // diameter, an edge): moved, it stays within a letter's height of its point, the least
  // move that clears it, keeping its distance from the lines where it finds room for it,
  // else only clearing them, and for sizes between two lines closer than their rims leave
  // room for, with a narrow rim; where no place by its point is clear, beside what is
  // drawn there, across the edge it names. Where it finds no such place, it stands clear
  // further off, on a leader to what it names: a size to the middle of its span, another
  // text to its point; a leader crosses no line of the drawing, no text and no other
  // leader.
  std::optional<Spot> spot_by(const Phrase& p) const {
    QPointF start = inside(p.box);
    // A text that the figure writes away from what it names (outside the picture) is
    // sought from beside the point it names.
    const Letters& head = texts_[p.members.front()];
    const QRectF written_box = head.ink.translated(along_[p.members.front()] + start);
    const bool away = !by(head, written_box, false);
    if (away) {
      const QPointF a = head.anchor;
      start += a - QPointF(std::clamp(a.x(), written_box.left(), written_box.right()),
                           std::clamp(a.y(), written_box.top(), written_box.bottom()));
      start += inside(p.box.translated(start));
    }
    const QPointF out = p.box.center() - area_.center();
    double em = 0;
    for (size_t k : p.members) em = std::max(em, texts_[k].em);
    const bool sizes = std::all_of(p.members.begin(), p.members.end(), [&](size_t k) { return texts_[k].size; });
    // Near its point first; where no place is clear there, beside what is drawn at it.
    for (bool beside : {false, true}) {
      if (beside && std::all_of(p.members.begin(), p.members.end(), [&](size_t k) { return texts_[k].there.empty(); })) break;
      // No move takes a text further than a letter's height past the farthest corner of
      // its letters from its point (or than that from what is drawn there) and still
      // leaves it near.
      double reach = std::numeric_limits<double>::max();
      for (size_t k : p.members) {
        const Letters& t = texts_[k];
        const QRectF box = t.ink.translated(along_[k] + (away ? start : QPointF()));
        double far = 0;
        for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
          far = std::max(far, QLineF(c, anchor(t)).length());
        }
        reach = std::min(reach, t.em + far + (beside ? t.em : 0));
      }
      if (!away) reach += std::hypot(start.x(), start.y());
      // The ranks of a place: keeping its distance from the lines, only clearing them,
      // and for sizes with a narrow rim; each first on the side of the lines where the
      // figure writes it (a text moved across an edge leaves what it names), then across.
      const QPointF written = p.box.center();
      auto rank = [&](const QPointF& d, int below) {
        if (below == 0 || !near(p, d, beside)) return below;
        const bool clear = phrase_clear(p, d, kTouch, true, false);
        if (!clear && (!sizes || below <= 2 || !phrase_clear(p, d, kTouch, true, true))) return below;
        const int across = drawn_.crossed(written, written + d) ? 3 : 0;
        const int r = across + (!clear ? 2 : phrase_clear(p, d, kMovedClear, true, false) ? 0 : 1);
        return std::min(r, below);
      };
      if (const auto at = ranked_place(start, out, reach, 6, rank)) {
        return Spot{at->first, at->second % 3 == 2, std::nullopt};
      }
    }
    if (p.members.size() == 1) {
      const Letters& t = texts_[p.members.front()];
      const QPointF from = along_[p.members.front()];
      auto leader_to = [&](const QPointF& d) {
        const QRectF ground = t.ground.translated(from + d);
        if (t.dimension.line >= 0) return leader_of(ground, t.dimension.foot, t.dimension.level);
        const QPointF a = anchor(t);
        return QPolygonF{QPointF(std::clamp(a.x(), ground.left(), ground.right()), std::clamp(a.y(), ground.top(), ground.bottom())), a};
      };
      const auto at = nearest_place(
          start, out, 8 * em,
          [&](const QPointF& d) {
            return phrase_clear(p, d, kMovedClear, false, false) && leader_clear(leader_to(d), t.dimension);
          },
          true);
      if (at) return Spot{*at, false, leader_to(*at)};
    }
    return std::nullopt;
  }

  // A note of a diagram (its values and their names) names no object of the drawing: it
  // stands where the figure puts it, when that is clear, else the least move that clears
  // it, from the nearest place inside the picture, out from the middle of the picture,
  // where the curves are. It keeps its distance from the lines where it finds room for
  // it, else only clears them; a size with no clear place beside its span stands further
  // off on a leader to it. A phrase that finds no clear place stays where the figure put
  // it.
  Spot spot_of_note(const Phrase& p) const {
    const QPointF start = inside(p.box);
    const QPointF out = p.box.center() - area_.center();
    const double reach = std::min(area_.width(), area_.height()) / 2;
    const bool sizes = std::all_of(p.members.begin(), p.members.end(), [&](size_t k) { return texts_[k].size; });
    // The ranks of a place: keeping its distance from the lines, only clearing them, and
    // for sizes with a narrow rim.
    auto rank = [&](const QPointF& d, int below) {
      if (below == 0) return below;
      if (phrase_clear(p, d, kTouch, true, false)) return std::min(phrase_clear(p, d, kMovedClear, true, false) ? 0 : 1, below);
      return sizes && below > 2 && phrase_clear(p, d, kTouch, true, true) ? 2 : below;
    };
    if (const auto at = ranked_place(start, out, reach, 3, rank, true)) return {at->first, at->second == 2, std::nullopt};
    const Letters& t = texts_[p.members.front()];
    if (p.members.size() == 1 && t.dimension.line >= 0) {
      const QPointF from = along_[p.members.front()];
      auto leader_to = [&](const QPointF& d) { return leader_of(t.ground.translated(from + d), t.dimension.foot, t.dimension.level); };
      const auto at = nearest_place(
          start, out, std::max(area_.width(), area_.height()),
          [&](const QPointF& d) {
            return phrase_clear(p, d, kMovedClear, false, false) && leader_clear(leader_to(d), t.dimension);
          },
          true);
      if (at) return {*at, false, leader_to(*at)};
    }
    return {};
  }

  // ---------------------------------------------------------------- chains of sizes

  // Sizes of one chain of spans written side by side where the spans are narrower than
  // they are (the keys of a joint beside their chain of heights): spread along the chain
  // in their order, as little as they can, and each joined to its span by a leader.
  void spread_chains() {
    for (std::vector<size_t>& chain : chains()) {
      if (chain.size() >= 2) spread_chain(chain);
    }
  }

  // The sizes written beside one dimension line, at one distance from it, each a phrase
  // of its own and not moved along.
  std::vector<std::vector<size_t>> chains() const {
    std::vector<std::vector<size_t>> found;
    for (size_t k = 0; k < texts_.size(); ++k) {
      const Letters& t = texts_[k];
      if (!t.size || t.dimension.line < 0 || along_[k] != QPointF()) continue;
      if (std::count(phrase_.begin(), phrase_.end(), phrase_[k]) != 1) continue;
      const double at = t.dimension.level ? t.ink.center().y() : t.ink.center().x();
      auto same = [&](const std::vector<size_t>& c) {
        const Letters& o = texts_[c.front()];
        const double o_at = o.dimension.level ? o.ink.center().y() : o.ink.center().x();
        return o.dimension.level == t.dimension.level && std::abs(o.dimension.off - t.dimension.off) < 0.5 &&
               std::abs(o_at - at) < 1;
      };
      auto c = std::find_if(found.begin(), found.end(), same);
      if (c == found.end()) {
        found.push_back({k});
      } else {
        c->push_back(k);
      }
    }
    return found;
  }

  // Puts a chain in the order of its spans along the line: the order the figure writes
  // them in where that follows the chain (spans of no length, drawn at one point, keep
  // it), else the order of the points they are written at.
  void order_chain(std::vector<size_t>& chain) const {
    const bool level = texts_[chain.front()].dimension.level;
    auto run = [&](const QPointF& p) { return level ? p.x() : p.y(); };
    auto follows = [&](double sign) {
      for (size_t k = 0; k + 1 < chain.size(); ++k) {
        if (sign * (run(texts_[chain[k + 1]].point) - run(texts_[chain[k]].point)) < -0.5) return false;
      }
      return true;
    };
    if (follows(-1) && !follows(1)) {
      std::reverse(chain.begin(), chain.end());
    } else if (!follows(1)) {
      std::stable_sort(chain.begin(), chain.end(),
                       [&](size_t a, size_t b) { return run(texts_[a].point) < run(texts_[b].point); });
    }
  }

  // The places of a chain's sizes along it (the middles of their grounds): each the
  // least way from where it is written, with a gap of `gap` between two (clusters that
  // meet are spread about the mean of their places), all inside the picture.
  std::vector<double> places_along(const std::vector<size_t>& chain, double gap) const {
    const bool level = texts_[chain.front()].dimension.level;
    auto run = [&](const QPointF& p) { return level ? p.x() : p.y(); };
    auto length = [&](const QRectF& r) { return level ? r.width() : r.height(); };
    std::vector<double> want, half;
    for (size_t k : chain) {
      want.push_back(run(texts_[k].ground.center()));
      half.push_back(length(texts_[k].ground) / 2);
    }
    struct Cluster {
      size_t first, last;
      double start;  // the place of its first member
    };
    std::vector<double> offset(chain.size(), 0);  // from the first member of its cluster
    std::vector<Cluster> clusters;
    for (size_t k = 0; k < chain.size(); ++k) {
      clusters.push_back({k, k, want[k]});
      offset[k] = 0;
      while (clusters.size() > 1) {
        Cluster& b = clusters.back();
        Cluster& a = clusters[clusters.size() - 2];
        const double a_end = a.start + offset[a.last] + half[a.last];
        const double b_begin = b.start - half[b.first];
        if (b_begin >= a_end + gap) break;
        // Merged: the members of b follow those of a; the cluster stands at the mean.
        double next = offset[a.last] + half[a.last] + gap + half[b.first];
        for (size_t m = b.first; m <= b.last; ++m) {
          const double inner = offset[m];
          offset[m] = next + inner;
        }
        a.last = b.last;
        double sum = 0;
        for (size_t m = a.first; m <= a.last; ++m) sum += want[m] - offset[m];
        a.start = sum / static_cast<double>(a.last - a.first + 1);
        clusters.pop_back();
      }
    }
    const double lo_room = level ? room_.left() : room_.top(), hi_room = level ? room_.right() : room_.bottom();
    std::vector<double> place(chain.size());
    for (Cluster& c : clusters) {
      const double first_at = c.start + offset[c.first] - half[c.first];
      const double last_at = c.start + offset[c.last] + half[c.last];
      if (last_at > hi_room) c.start -= last_at - hi_room;
      if (first_at < lo_room) c.start += lo_room - first_at;
      for (size_t m = c.first; m <= c.last; ++m) place[m] = c.start + offset[m];
    }
    return place;
  }

  // The feet of a chain's leaders along it, in the chain's order: each at the middle of
  // its own span, so that a reader tells which of two spans side by side each size names;
  // two closer than the leaders need to stay apart move apart, each within its span (a
  // span of a pixel or less and the two beside it). Spans of no length at one point
  // (parts that the drawing's scale draws as nothing, less than half a pixel long and
  // within a pixel and a half together) name one point, and their sizes share it; no
  // other two share a foot.
  std::vector<double> feet_along(const std::vector<size_t>& chain) const {
    struct Foot {
      double lo, hi, at;
      bool point;                 // of spans of no length
      double first, last;         // the middles of its first and last span
      std::vector<size_t> sizes;  // by their place in the chain
    };
    std::vector<Foot> one;
    for (size_t k = 0; k < chain.size(); ++k) {
      const Dimensions::Of& d = texts_[chain[k]].dimension;
      const double a = std::min(d.lo, d.hi), b = std::max(d.lo, d.hi), middle = (a + b) / 2;
      one.push_back({a - kFootSpare, b + kFootSpare, middle, b - a <= 0.5, middle, middle, {k}});
    }
    std::stable_sort(one.begin(), one.end(), [](const Foot& a, const Foot& b) { return a.at < b.at; });
    std::vector<Foot> feet;
    for (const Foot& f : one) {
      if (!feet.empty() && feet.back().point && f.point && f.last - feet.back().first <= kOnePoint) {
        Foot& g = feet.back();
        g.lo = std::max(g.lo, f.lo);
        g.hi = std::min(g.hi, f.hi);
        g.last = f.last;
        g.at = (g.first + g.last) / 2;
        g.sizes.push_back(f.sizes.front());
      } else {
        feet.push_back(f);
      }
    }
    for (int round = 0; round < 100; ++round) {
      bool moved = false;
      for (size_t j = 0; j + 1 < feet.size(); ++j) {
        Foot& a = feet[j];
        Foot& b = feet[j + 1];
        const double need = kFeetApart - (b.at - a.at);
        if (need <= 1e-6) continue;
        double back = std::min(need / 2, a.at - a.lo);
        const double on = std::min(need - back, b.hi - b.at);
        back = std::min(need - on, a.at - a.lo);
        if (back + on < 1e-6) continue;
        a.at -= back;
        b.at += on;
        moved = true;
      }
      if (!moved) break;
    }
    std::vector<double> at(chain.size());
    for (const Foot& f : feet) {
      for (size_t k : f.sizes) at[k] = f.at;
    }
    return at;
  }

  // The straight last pieces of a fan of leaders, from their feet out: 3 pixels, and
  // where feet close together lead to sizes on one side (two spans of a pixel or two
  // side by side), each leader nearer the middle of the fan a little longer than the one
  // outside it, so that the slants part where they leave their last pieces.
  static std::vector<double> last_pieces(const std::vector<double>& place, const std::vector<double>& feet) {
    constexpr double kStraight = 3, kStep = 2, kClose = 4;
    std::vector<double> last(feet.size(), kStraight);
    std::vector<size_t> order(feet.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return feet[a] < feet[b]; });
    // Outwards of a fan lie the sizes before their feet at its start, after them at its end.
    for (int way : {1, -1}) {
      size_t prev = order.size();
      for (size_t n = 0; n < order.size(); ++n) {
        const size_t k = way > 0 ? order[n] : order[order.size() - 1 - n];
        if (way * (feet[k] - place[k]) <= 0.5) {
          prev = order.size();
          continue;
        }
        if (prev < order.size() && std::abs(feet[k] - feet[prev]) < kClose) last[k] = last[prev] + kStep;
        prev = k;
      }
    }
    return last;
  }

  void spread_chain(std::vector<size_t>& chain) {
    const bool level = texts_[chain.front()].dimension.level;
    auto run = [&](const QPointF& q) { return level ? q.x() : q.y(); };
    order_chain(chain);
    // Only where two of them run into each other.
    bool crowded = false;
    for (size_t k = 0; k + 1 < chain.size(); ++k) {
      crowded = crowded || texts_[chain[k]].ground.intersects(texts_[chain[k + 1]].ground);
    }
    if (!crowded) return;
    // The height of their letters: across a text written across, along a turned one.
    const Letters& head = texts_[chain.front()];
    const double letters = head.across ? head.ink.height() : head.ink.width();
    const std::vector<double> place = places_along(chain, 0.25 * letters);
    const std::vector<double> feet = feet_along(chain);
    const double side = (level ? head.ink.center().y() : head.ink.center().x()) < head.dimension.off ? -1 : 1;
    // Their grounds in line on the side of the chain, so that the leaders run clear of
    // the sizes beside their own.
    auto inner = [&](const QRectF& g) {
      return level ? (side > 0 ? g.top() : g.bottom()) : (side > 0 ? g.left() : g.right());
    };
    double edge = inner(texts_[chain.front()].ground);
    for (size_t k : chain) edge = side > 0 ? std::max(edge, inner(texts_[k].ground)) : std::min(edge, inner(texts_[k].ground));
    // The feet of the leaders in line as well, as near to the chain as the nearest.
    double foot_off = level ? head.dimension.foot.y() : head.dimension.foot.x();
    for (size_t k : chain) {
      const QPointF f = texts_[k].dimension.foot;
      const double o = level ? f.y() : f.x();
      if (std::abs(o - head.dimension.off) < std::abs(foot_off - head.dimension.off)) foot_off = o;
    }
    // Out from the chain by the room the leaders take: a line's height at least, and
    // enough that no leader runs steeper than about 60 degrees between its shoulder and
    // its last piece, so that two beside each other stay apart; as far as the picture
    // allows.
    double steepest = 0;
    for (size_t k = 0; k < chain.size(); ++k) steepest = std::max(steepest, std::abs(place[k] - feet[k]));
    const std::vector<double> last = last_pieces(place, feet);
    const double longest = *std::max_element(last.begin(), last.end());
    double out = std::max(letters, 0.6 * steepest + 3 + longest - std::abs(edge - foot_off));
    for (size_t k : chain) {
      const QRectF& g = texts_[k].ground;
      const double room_left = side > 0 ? (level ? room_.bottom() - g.bottom() : room_.right() - g.right())
                                        : (level ? g.top() - room_.top() : g.left() - room_.left());
      out = std::min(out, room_left - kTouch);
    }
    if (out < 0.5 * letters) return;
    edge += side * out;
    std::vector<QPointF> shifts;
    std::vector<QPolygonF> fan;
    bool fits = true;
    for (size_t k = 0; k < chain.size() && fits; ++k) {
      const Letters& t = texts_[chain[k]];
      const double d_run = place[k] - run(t.ground.center());
      const double d_out = edge - inner(t.ground);
      const QPointF d = level ? QPointF(d_run, d_out) : QPointF(d_out, d_run);
      const QRectF ground = t.ground.translated(d);
      const QPointF foot = level ? QPointF(feet[k], foot_off) : QPointF(foot_off, feet[k]);
      const QPolygonF l = fan_leader(ground, foot, level, last[k]);
      fits = room_.contains(ground) && !drawn_.holds(ground.adjusted(-kTouch, -kTouch, kTouch, kTouch)) &&
             !meets_kept(t.ink.translated(d)) && !runs_into(t.ink.translated(d), t.across) && !meets_leaders(ground) &&
             leader_clear(l, t.dimension);
      shifts.push_back(d);
      fan.push_back(l);
    }
    // No leader of the chain meets the ground of another size of it, and two with feet
    // of their own stay apart.
    for (size_t k = 0; k < chain.size() && fits; ++k) {
      for (size_t j = 0; j < chain.size() && fits; ++j) {
        if (j == k) continue;
        const QRectF other = texts_[chain[j]].ground.translated(shifts[j]);
        fits = !polyline_meets(fan[k], leader_half(), other) &&
               (j < k || QLineF(fan[k].back(), fan[j].back()).length() <= 0.5 || leaders_apart(fan[k], fan[j]) > kFeetApart - 0.05);
      }
    }
    if (!fits) return;
    for (size_t k = 0; k < chain.size(); ++k) {
      const Letters& t = texts_[chain[k]];
      keep(t, shifts[k], t.ground.translated(shifts[k]));  // a chain holds sizes only
      places_[t.op].leader = fan[k];
      leaders_.push_back(fan[k]);
      done_[chain[k]] = true;
    }
  }

  const QRectF area_;
  const DisplayList& list_;
  const size_t from_, to_;
  std::vector<TextPlace>& places_;
  const QRectF drawing_;
  const DrawnMap drawn_;
  const Dimensions dimensions_;
  const QRectF room_;
  const std::vector<Drawn> lines_;  // the lines of the drawing, in pixels

  std::vector<Letters> texts_, values_;
  bool diagram_ = false;  // a picture with a scale or a caption
  // The phrase of each text (the index of its first text) and its move along the line.
  std::vector<size_t> phrase_;
  std::vector<QPointF> along_;
  std::vector<bool> done_;  // placed (with its chain, or its phrase)

  std::vector<QRectF> kept_;     // the letters of the texts placed so far
  std::vector<QRectF> grounds_;  // and their grounds
  std::vector<Row> rows_;        // the sizes placed so far
  std::vector<QPolygonF> leaders_;
};

}  // namespace

double leader_width() { return 1.0; }

double narrow_rim() { return 1.0; }

std::vector<TextPlace> text_places(const QRectF& area, const DisplayList& list) {
  std::vector<TextPlace> places(list.size());
  size_t from = 0;
  while (from < list.size()) {
    size_t to = from + 1;
    while (to < list.size() && list[to].kind != DrawKind::Clear) ++to;
    PicturePlacer(area, list, from, to, places).place();
    from = to;
  }
  return places;
}

}  // namespace zoq
