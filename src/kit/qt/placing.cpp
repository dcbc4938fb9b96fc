#include "kit/qt/placing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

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
MapBuffers& map_buffers() {
  thread_local MapBuffers buffers;
  return buffers;
}

// Where the lines, bars and shapes of a picture lie: a pixel is taken where any of them
// touches it, as a table of sums that tells at once whether a box holds any.
class DrawnMap {
 public:
  DrawnMap(const QRectF& area, const DisplayList& list, size_t from, size_t to)
      : origin_(area.topLeft()), sums_(map_buffers().sums) {
    w_ = std::max(1, static_cast<int>(std::ceil(area.width())));
    h_ = std::max(1, static_cast<int>(std::ceil(area.height())));
    QImage& img = map_buffers().image;
    if (img.width() != w_ || img.height() != h_) img = QImage(w_, h_, QImage::Format_Grayscale8);
    img.fill(0);
    {
      // Without smoothing: a pixel is taken where its centre lies within a line widened
      // by a pixel either side, so that one the line only touches is taken too.
      QPainter p(&img);
      p.translate(-origin_);
      for (size_t i = from; i < to; ++i) {
        if (!is_text(list[i])) draw(p, area, list[i]);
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
  bool holds(const QRectF& box) const {
    const int x0 = std::clamp(static_cast<int>(std::floor(box.left() - origin_.x())), 0, w_);
    const int y0 = std::clamp(static_cast<int>(std::floor(box.top() - origin_.y())), 0, h_);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.right() - origin_.x())), 0, w_);
    const int y1 = std::clamp(static_cast<int>(std::ceil(box.bottom() - origin_.y())), 0, h_);
    if (x1 <= x0 || y1 <= y0) return false;
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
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

// A text as the figure puts it, in pixels.
struct Letters {
  size_t op = 0;
  QRectF ink;      // its letters
  QPointF point;   // the point it is written at
  bool across = true;  // written across (not turned)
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
      // A value that a line of the drawing runs through is left out as well.
      if (a % step != 0 || drawn.holds(inks[a].adjusted(-kTouch, -kTouch, kTouch, kTouch))) at.shown = false;
      if (at.shown) kept.push_back(inks[a]);
    }
  }
}

// The texts of one picture, from one clearing of the field to the next.
void place_picture(const QRectF& area, const DisplayList& list, size_t from, size_t to,
                   std::vector<TextPlace>& places) {
  const DrawnMap drawn(area, list, from, to);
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
    const QRectF ink = text_ink(area, op, true);
    if (ink.isEmpty()) continue;
    const QPointF point = user_to_pixels(area, op.gs, true).map(QPointF(op.v[0], op.v[1]));
    const Letters l{i, ink, point, op.gs.text_angle == 0};
    if (op.role == TextRole::Caption) {
      // A diagram's caption stands where the diagram puts it, inside the picture.
      places[i].move = QTransform::fromTranslate(inside(ink).x(), inside(ink).y());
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
  for (size_t k = 1; k < order.size(); ++k) {
    const size_t a = order[k - 1], b = order[k];
    const Letters& prev = texts[a];
    const Letters& cur = texts[b];
    if (!prev.across || !cur.across || std::abs(prev.point.y() - cur.point.y()) > 0.5) continue;
    const QRectF before = prev.ink.translated(along[a]);
    const double line = std::max(before.height(), cur.ink.height());
    if (cur.ink.left() > before.right() + 1.5 * line) continue;
    phrase[b] = phrase[a];
    // Only texts that touch are moved along; a gap that the figure left stays.
    if (cur.ink.left() <= before.right() + 2 * kTouch && cur.ink.right() > before.left()) {
      along[b] = QPointF(before.right() + std::max(2 * kMovedClear, 0.25 * line) - cur.ink.left(), 0);
    }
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
    auto clear = [&](const QPointF& d, double margin) {
      if (!room.contains(box.translated(d).adjusted(-kTouch, -kTouch, kTouch, kTouch))) return false;
      return std::all_of(members.begin(), members.end(), [&](size_t k) {
        const QRectF wide = texts[k].ink.translated(along[k] + d).adjusted(-margin, -margin, margin, margin);
        return !drawn.holds(wide) && !meets_kept(wide);
      });
    };
    // Where the figure puts it, when that is clear; else the least move that clears it,
    // from the nearest place inside the picture: ring by ring of whole pixels outwards,
    // and within a ring the move that takes it furthest from the middle of the picture,
    // where the drawing is, so that a size pushed off an edge goes out from the section.
    QPointF shift;
    if (moved_along || !clear(shift, kTouch)) {
      const QPointF start = inside(box);
      const QPointF out = box.center() - area.center();
      const double reach = std::min(area.width(), area.height()) / 2;
      bool found = clear(start, kMovedClear);
      shift = start;
      for (int r = 1; r <= reach && !found; ++r) {
        double best_score = 0;
        for (int dx = -r; dx <= r; ++dx) {
          const int lo = static_cast<int>(std::sqrt(std::max(0.0, double(r - 1) * (r - 1) - dx * dx)));
          for (int dy = lo; dx * dx + dy * dy <= r * r; ++dy) {
            if (dx * dx + dy * dy <= (r - 1) * (r - 1)) continue;
            for (int sign : {1, -1}) {
              if (dy == 0 && sign < 0) continue;
              const QPointF d(dx, sign * dy);
              const double score = d.x() * out.x() + d.y() * out.y();
              if (found && score <= best_score) continue;
              if (!clear(start + d, kMovedClear)) continue;
              shift = start + d;
              best_score = score;
              found = true;
            }
          }
        }
      }
      // A phrase that finds no clear place stays where the figure put it.
      if (!found) shift = {};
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
