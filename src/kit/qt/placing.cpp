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

bool is_text(const DrawOp& op) {
  return op.kind == DrawKind::Text || op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText;
}

// The image and the table of sums of DrawnMap, kept from one picture to the next, so
// that placing the texts of a preview each time it is painted asks for no new memory.
struct MapBuffers {
  QImage image;
  std::vector<int> sums;
};
// Two sets: the map of everything drawn, and that of the drawing without its centre
// lines.
MapBuffers& map_buffers(bool centre_lines) {
  thread_local MapBuffers all, solid;
  return centre_lines ? all : solid;
}

// A centre line or axis: drawn dashed (line types 2 and 3).
bool is_centre_line(const DrawOp& op) {
  return (op.kind == DrawKind::Line || op.kind == DrawKind::Arrow) && (op.gs.line_type == 2 || op.gs.line_type == 3);
}

// Where the lines, bars and shapes of a picture lie: a pixel is taken where any of them
// touches it, as a table of sums that tells at once whether a box holds any.
class DrawnMap {
 public:
  // `area` the picture, `drawn` the area its user units map to (drawing_area);
  // `centre_lines`: the dashed lines are taken too.
  DrawnMap(const QRectF& area, const QRectF& drawn, const DisplayList& list, size_t from, size_t to,
           bool centre_lines = true)
      : origin_(area.topLeft()), sums_(map_buffers(centre_lines).sums) {
    w_ = std::max(1, static_cast<int>(std::ceil(area.width())));
    h_ = std::max(1, static_cast<int>(std::ceil(area.height())));
    QImage& img = map_buffers(centre_lines).image;
    if (img.width() != w_ || img.height() != h_) img = QImage(w_, h_, QImage::Format_Grayscale8);
    img.fill(0);
    {
      // Without smoothing: a pixel is taken where its centre lies within a line widened
      // by a pixel either side, so that one the line only touches is taken too.
      QPainter p(&img);
      p.translate(-origin_);
      for (size_t i = from; i < to; ++i) {
        if (!is_text(list[i]) && (centre_lines || !is_centre_line(list[i]))) draw(p, drawn, list[i]);
      }
    }
    sums_.resize(static_cast<size_t>(w_ + 1) * static_cast<size_t>(h_ + 1));
    for (int x = 0; x <= w_; ++x) at(x, 0) = 0;
    for (int y = 0; y < h_; ++y) {
      const uchar* row = img.constScanLine(y);
      int run = 0;
      at(0, y + 1) = 0;
      for (int x = 0; x < w_; ++x) {
        run += row[x] != 0 ? 1 : 0;
        at(x + 1, y + 1) = at(x + 1, y) + run;
      }
    }
  }

  // Whether any drawn pixel lies in the box (pixels of the widget).
  bool holds(const QRectF& box) const { return count(box) > 0; }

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

// The dimension lines of a picture. A size that the figure writes beside a line of the
// drawing running along it (its dimension line) reads as the size of its span, the part
// of that line between the ticks or extension lines on either side of it: it stays
// beside that line, no other line along it nearer, and within that span; a size longer
// than its span (a narrow part) stays next to it, within its own length of its ends.
class Dimensions {
 public:
  // The dimension line of a text (an index, -1 for none) and its span along the line.
  struct Of {
    int line = -1;
    double lo = 0, hi = 0;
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

  // A size (a number written across or turned upright) as the figure writes it.
  Of of(const DrawOp& op, const QRectF& ink) const {
    Of d;
    const bool across = op.gs.text_angle == 0;
    if ((!across && op.gs.text_angle != 90) || !is_size(op)) return d;
    const QPointF c = ink.center();
    d.line = nearest(across, c, reach(ink, across));
    if (d.line < 0) return d;
    const Segment& l = lines_[static_cast<size_t>(d.line)];
    const double at = across ? c.x() : c.y();
    d.lo = l.from;
    d.hi = l.to;
    for (const Segment& t : lines_) {
      // A tick or an extension line: across the dimension line, touching it.
      if (t.across == l.across || t.off < l.from || t.off > l.to || t.from > l.off + 1 || t.to < l.off - 1) continue;
      if (t.off <= at) d.lo = std::max(d.lo, t.off);
      if (t.off >= at) d.hi = std::min(d.hi, t.off);
    }
    return d;
  }

  // A number written as a size: by the kit's number texts, or as a text.
  static bool is_size(const DrawOp& op) {
    if (op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText) return true;
    const QString t = QString::fromStdString(op.text).trimmed();
    bool number = false;
    t.toDouble(&number);
    return number;
  }

  // Whether a size, moved by `shift`, still stands beside its dimension line and in its
  // span.
  bool keeps(const Of& d, const QRectF& ink, bool across, const QPointF& shift) const {
    if (d.line < 0) return true;
    const Segment& l = lines_[static_cast<size_t>(d.line)];
    const QPointF c = ink.center() + shift;
    const double at = across ? c.x() : c.y(), off = across ? c.y() : c.x();
    const double length = across ? ink.width() : ink.height();
    if (std::abs(off - l.off) > reach(ink, across)) return false;
    const int now = nearest(across, c, reach(ink, across));
    if (length <= d.hi - d.lo) return now == d.line && at >= d.lo && at <= d.hi;
    return (now == d.line || now < 0) && at - length / 2 <= d.hi + length && at + length / 2 >= d.lo - length;
  }

 private:
  // A level (across) or upright line: from..to along it, at `off` across it.
  struct Segment {
    double from, to, off;
    bool across;
  };

  // How far from a size its dimension line may lie: three of its heights.
  static double reach(const QRectF& ink, bool across) { return 3 * (across ? ink.height() : ink.width()); }

  // The line along a text nearest to the point that runs past it, within `reach`: of
  // two as near, the one under a text written across, right of a turned one.
  int nearest(bool across, const QPointF& p, double within) const {
    int best = -1;
    double best_d = 0;
    const double at = across ? p.x() : p.y(), off = across ? p.y() : p.x();
    for (size_t k = 0; k < lines_.size(); ++k) {
      const Segment& l = lines_[k];
      if (l.across != across || at < l.from - 0.5 || at > l.to + 0.5) continue;
      const double d = std::abs(l.off - off);
      if (d > within) continue;
      if (best < 0 || d < best_d - 0.5 || (std::abs(d - best_d) <= 0.5 && l.off > off)) {
        best = static_cast<int>(k);
        best_d = d;
      }
    }
    return best;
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
  Dimensions::Of dimension;  // a size: its dimension line
  bool size = false;         // a number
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
      QTransform move;
      if (v.ink.left() < room.left() && v.point.x() > room.left()) {
        // Narrowed towards its point, which stays at the tick.
        const double squeeze = (v.point.x() - room.left()) / (v.point.x() - v.ink.left());
        if (squeeze < 0.6) at.shown = false;
        move = QTransform::fromTranslate(-v.point.x(), 0) * QTransform::fromScale(squeeze, 1) *
               QTransform::fromTranslate(v.point.x(), 0);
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

// The least move from `start` (a move of no length first) that `fits`: ring by ring of
// whole pixels outwards, and within a ring the move that goes furthest along `out`.
std::optional<QPointF> nearest_place(const QPointF& start, const QPointF& out, double reach,
                                     const std::function<bool(const QPointF&)>& fits) {
  if (fits(start)) return start;
  for (int r = 1; r <= reach; ++r) {
    std::optional<QPointF> best;
    double best_score = 0;
    for (int dx = -r; dx <= r; ++dx) {
      const int lo = static_cast<int>(std::sqrt(std::max(0.0, double(r - 1) * (r - 1) - dx * dx)));
      for (int dy = lo; dx * dx + dy * dy <= r * r; ++dy) {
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

// The texts of one picture, from one clearing of the field to the next.
void place_picture(const QRectF& area, const DisplayList& list, size_t from, size_t to,
                   std::vector<TextPlace>& places) {
  // The texts stand where the drawing puts them, inside the picture.
  const QRectF drawing = drawing_area(area, list, from, to);
  const DrawnMap drawn(area, drawing, list, from, to);
  std::optional<DrawnMap> solid;  // the drawing without its centre lines, where needed
  const Dimensions dimensions(drawing, list, from, to);
  const QRectF room = area.adjusted(kTouch, kTouch, -kTouch, -kTouch);
  std::vector<QRectF> kept;  // the letters of the texts placed so far
  auto meets_kept = [&](const QRectF& box) {
    return std::any_of(kept.begin(), kept.end(), [&](const QRectF& k) { return k.intersects(box); });
  };
  // The least move that brings a box inside the picture.
  auto inside = [&](const QRectF& box) {
    double dx = 0, dy = 0;
    if (box.left() < room.left()) dx = room.left() - box.left();
    if (box.right() > room.right()) dx = room.right() - box.right();
    if (box.top() < room.top()) dy = room.top() - box.top();
    if (box.bottom() > room.bottom()) dy = room.bottom() - box.bottom();
    return QPointF(dx, dy);
  };

  std::vector<Letters> texts, values;
  for (size_t i = from; i < to; ++i) {
    const DrawOp& op = list[i];
    if (!is_text(op)) continue;
    const QRectF ink = text_ink(drawing, op, true);
    if (ink.isEmpty()) continue;
    const QPointF point = user_to_pixels(drawing, op.gs, true).map(QPointF(op.v[0], op.v[1]));
    Letters l{i, ink, point, op.gs.text_angle == 0, {}, dimensions.of(op, ink), Dimensions::is_size(op)};
    if (op.role == TextRole::ScaleValue && i > from && list[i - 1].kind == DrawKind::Line && list[i - 1].v.size() >= 4) {
      // The tick drawn just before its value, as the map has it: widened by the rim and
      // half its pen, and its square ends.
      const DrawOp& tick = list[i - 1];
      const QTransform to = user_to_pixels(drawing, tick.gs, true);
      const double r = pen_width(tick.gs) / 2 + kMapRim + 1;
      l.tick = QRectF(to.map(QPointF(tick.v[0], tick.v[1])), to.map(QPointF(tick.v[2], tick.v[3])))
                   .normalized()
                   .adjusted(-r, -r, r, r);
    }
    if (op.role == TextRole::Caption) {
      // A diagram's caption stands where the diagram puts it, inside the picture, and
      // over its frame: raised the least that lets its letters and their white rim leave
      // the frame's top line whole (a descender would notch it), where the picture has
      // the room.
      const QPointF start = inside(ink);
      const double r = text_size(drawing, op, true).rim / 2 + kTouch;
      QPointF d = start;
      while (drawn.holds(ink.translated(d).adjusted(-r, -r, r, r)) && ink.top() + d.y() - 1 >= room.top()) d.ry() -= 1;
      if (drawn.holds(ink.translated(d).adjusted(-r, -r, r, r))) d = start;
      places[i].move = QTransform::fromTranslate(d.x(), d.y());
      kept.push_back(places[i].move.mapRect(ink));
    } else if (op.role == TextRole::ScaleValue) {
      values.push_back(l);
    } else {
      texts.push_back(l);
    }
  }
  place_scales(room, drawn, values, places, kept);

  // Phrases: texts written across on one line, each less than a line and a half from
  // the one before it. Where two run into each other, the later moves on along the line
  // to keep a gap from the one before it.
  std::vector<size_t> order(texts.size()), phrase(texts.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = phrase[k] = k;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Letters& ta = texts[a];
    const Letters& tb = texts[b];
    return ta.point.y() != tb.point.y() ? ta.point.y() < tb.point.y() : ta.ink.left() < tb.ink.left();
  });
  std::vector<QPointF> along(texts.size());
  // The right end of the phrase so far, at each of its texts: where the figure writes
  // several texts at one point (the sizes of parts that its scale draws as nothing),
  // each goes after all those before it.
  std::vector<double> end(texts.size());
  for (size_t k = 0; k < texts.size(); ++k) end[k] = texts[k].ink.right();
  for (size_t k = 1; k < order.size(); ++k) {
    const size_t a = order[k - 1], b = order[k];
    const Letters& prev = texts[a];
    const Letters& cur = texts[b];
    if (!prev.across || !cur.across || std::abs(prev.point.y() - cur.point.y()) > 0.5) continue;
    // Two sizes of a dimension line, each of its own span, are placed each by its span.
    if (prev.dimension.line >= 0 && cur.dimension.line >= 0) continue;
    const QRectF before = prev.ink.translated(along[a]);
    const double line = std::max(before.height(), cur.ink.height());
    if (cur.ink.left() > end[a] + 1.5 * line) continue;
    phrase[b] = phrase[a];
    // Only texts that touch are moved along; a gap that the figure left stays.
    if (cur.ink.left() <= end[a] + 2 * kTouch) {
      along[b] = QPointF(end[a] + std::max(2 * kMovedClear, 0.25 * line) - cur.ink.left(), 0);
    }
    end[b] = std::max(end[a], cur.ink.right() + along[b].x());
  }

  for (size_t first = 0; first < texts.size(); ++first) {
    if (phrase[first] != first) continue;
    std::vector<size_t> members;
    QRectF box;
    bool moved_along = false;
    for (size_t k = 0; k < texts.size(); ++k) {
      if (phrase[k] != first) continue;
      members.push_back(k);
      const QRectF ink = texts[k].ink.translated(along[k]);
      box = box.isNull() ? ink : box.united(ink);
      moved_along = moved_along || along[k] != QPointF();
    }
    auto clear = [&](const QPointF& d, double margin, const DrawnMap& map) {
      if (!room.contains(box.translated(d).adjusted(-kTouch, -kTouch, kTouch, kTouch))) return false;
      return std::all_of(members.begin(), members.end(), [&](size_t k) {
        const Letters& t = texts[k];
        const QRectF wide = t.ink.translated(along[k] + d).adjusted(-margin, -margin, margin, margin);
        return !map.holds(wide) && !meets_kept(wide) && dimensions.keeps(t.dimension, t.ink, t.across, along[k] + d);
      });
    };
    // Where the figure puts it, when that is clear; else the least move that clears it,
    // from the nearest place inside the picture, out from the middle of the picture,
    // where the drawing is, so that a size pushed off an edge goes out from the section.
    // A moved text keeps its distance from the lines where it finds room for it, else
    // only clears them (a size between two dimension lines as close as the letters are
    // high).
    QPointF shift;
    if (moved_along || !clear(shift, kTouch, drawn)) {
      const QPointF start = inside(box);
      const QPointF out = box.center() - area.center();
      const double reach = std::min(area.width(), area.height()) / 2;
      std::optional<QPointF> at;
      for (double margin : {kMovedClear, kTouch}) {
        at = nearest_place(start, out, reach, [&](const QPointF& d) { return clear(d, margin, drawn); });
        if (at) break;
      }
      // Sizes that find no place clear of every line beside their dimension may stand
      // on a centre line, which their white plate breaks, as a drawing breaks its centre
      // lines for the figures of a dimension.
      const bool sizes = std::all_of(members.begin(), members.end(), [&](size_t k) { return texts[k].size; });
      if (!at && sizes) {
        if (!solid) solid.emplace(area, drawing, list, from, to, false);
        at = nearest_place(start, out, reach, [&](const QPointF& d) { return clear(d, kTouch, *solid); });
      }
      // A phrase that finds no clear place stays where the figure put it.
      shift = at.value_or(QPointF());
    }
    for (size_t k : members) {
      const QPointF d = along[k] + shift;
      places[texts[k].op].move = QTransform::fromTranslate(d.x(), d.y());
      kept.push_back(texts[k].ink.translated(d));
    }
  }
}

}  // namespace

std::vector<TextPlace> text_places(const QRectF& area, const DisplayList& list) {
  std::vector<TextPlace> places(list.size());
  size_t from = 0;
  while (from < list.size()) {
    size_t to = from + 1;
    while (to < list.size() && list[to].kind != DrawKind::Clear) ++to;
    place_picture(area, list, from, to, places);
    from = to;
  }
  return places;
}

}  // namespace zoq
