#include "qt/picture_measure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "kit/qt/painting.h"
#include "kit/qt/placing.h"

namespace zoq {

std::string described(const DrawOp& op) {
  static const char* const kinds[] = {"clear",   "rectangle", "circle", "arc",     "line",
                                      "polygon", "arrow",     "text",   "integer", "real"};
  std::ostringstream os;
  os << kinds[static_cast<int>(op.kind)];
  if (!op.text.empty()) os << " \"" << op.text << "\"";
  os << " at";
  for (size_t i = 0; i < op.v.size() && i < 4; ++i) os << " " << std::lround(op.v[i]);
  return os.str();
}

PaintedPicture painted(const QRectF& area, const DisplayList& list, const std::vector<TextPlace>& places) {
  PaintedPicture pic;
  // The texts stand where the painter places them (a scale value it leaves out is not
  // painted at all).
  auto from = list.begin();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->kind == DrawKind::Clear) from = std::next(it);
  }
  for (auto it = from; it != list.end(); ++it) {
    const DrawOp& op = *it;
    const TextPlace& place = places[static_cast<size_t>(it - list.begin())];
    const QTransform to = user_to_pixels(area, op.gs, true);
    const std::vector<double>& v = op.v;
    const double half = pen_width(op.gs) / 2;
    const bool solid = op.gs.fill_style == 3 || op.gs.fill_style == 4;
    const std::string what = described(op);
    auto at = [&](double x, double y) { return to.map(QPointF(x, y)); };
    auto outline = [&](const QPolygonF& poly) {
      for (qsizetype i = 0; i < poly.size(); ++i) pic.strokes.push_back({poly[i], poly[(i + 1) % poly.size()], half, what});
      if (solid) {
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        pic.solids.push_back({path, what});
      }
    };
    switch (op.kind) {
      case DrawKind::Line:
        if (v.size() >= 4) pic.strokes.push_back({at(v[0], v[1]), at(v[2], v[3]), half, what});
        break;
      case DrawKind::Arrow:
        if (v.size() >= 4) {
          pic.strokes.push_back({at(v[0], v[1]), at(v[2], v[3]), half, what});
          const QPolygonF head = arrow_head(area, op, true);
          if (!head.isEmpty()) {
            QPainterPath tri;
            tri.addPolygon(head);
            tri.closeSubpath();
            pic.solids.push_back({tri, what});
          }
        }
        break;
      case DrawKind::Rectangle:
        if (v.size() >= 4) {
          const QRectF r = QRectF(at(v[0], v[1]), at(v[2], v[3])).normalized();
          outline(QPolygonF(r));
        }
        break;
      case DrawKind::Polygon: {
        QPolygonF poly;
        for (size_t i = 0; i + 1 < v.size(); i += 2) poly << at(v[i], v[i + 1]);
        if (poly.size() >= 2) outline(poly);
        break;
      }
      case DrawKind::Circle:
      case DrawKind::Arc:
        if (v.size() >= 3 && v[2] > 0) {
          const QPointF c = at(v[0], v[1]);
          const double r = v[2] * std::abs(to.m11());
          if (op.kind == DrawKind::Arc && v.size() >= 5) {
            // An arc as the chords of its every degree.
            const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(v[4]))));
            for (int i = 0; i < steps; ++i) {
              const double t0 = (v[3] + v[4] * i / steps) * M_PI / 180, t1 = (v[3] + v[4] * (i + 1) / steps) * M_PI / 180;
              pic.strokes.push_back({c + QPointF(r * std::cos(t0), -r * std::sin(t0)),
                                     c + QPointF(r * std::cos(t1), -r * std::sin(t1)), half, what});
            }
          } else if (solid) {
            QPainterPath disc;
            disc.addEllipse(c, r, r);
            pic.solids.push_back({disc, what});
          } else {
            pic.rims.push_back({c, r, half, what});
          }
        }
        break;
      case DrawKind::Text:
      case DrawKind::IntegerText:
      case DrawKind::RealText: {
        const QRectF ink = text_ink(area, op, true);
        if (!ink.isEmpty() && place.shown) pic.texts.push_back({place.move.mapRect(ink), what});
        break;
      }
      case DrawKind::Clear:
        break;
    }
  }
  return pic;
}

namespace {

// Whether the segment a-b, painted `half` wide on either side with flat ends, meets
// the box.
bool meets(QPointF a, QPointF b, double half, const QRectF& box) {
  const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
  if (len < 1e-9) return box.adjusted(-half, -half, half, half).contains(a);
  const QPointF across((a.y() - b.y()) / len * half, (b.x() - a.x()) / len * half);
  QPainterPath stroke;
  stroke.addPolygon(QPolygonF{a + across, b + across, b - across, a - across});
  stroke.closeSubpath();
  return stroke.intersects(box);
}

// Whether the rim of a circle, `half` either side of its radius, runs through the box.
bool meets(const PaintedPicture::Rim& rim, const QRectF& box) {
  const double nx = std::clamp(rim.centre.x(), box.left(), box.right()) - rim.centre.x();
  const double ny = std::clamp(rim.centre.y(), box.top(), box.bottom()) - rim.centre.y();
  const double nearest = std::hypot(nx, ny);
  double farthest = 0;
  for (QPointF c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
    farthest = std::max(farthest, std::hypot(c.x() - rim.centre.x(), c.y() - rim.centre.y()));
  }
  return nearest <= rim.r + rim.half && farthest >= rim.r - rim.half;
}

// Half a pixel round the letters: a text that touches a line stands on it.
constexpr double kTouch = 0.5;

}  // namespace

std::vector<std::string> picture_faults(QWidget* picture, const DisplayList& list, const std::string& where,
                                        double* moved) {
  std::vector<std::string> faults;
  const QRectF area = static_cast<QFrame*>(picture)->contentsRect();
  const std::vector<TextPlace> places = text_places(area, list);
  if (moved != nullptr) {
    *moved = 0;
    for (const TextPlace& p : places) *moved = std::max(*moved, std::hypot(p.shift().x(), p.shift().y()));
  }
  const PaintedPicture pic = painted(area, list, places);
  for (size_t i = 0; i < pic.texts.size(); ++i) {
    const PaintedPicture::Letters& t = pic.texts[i];
    const std::string name = where + ": " + t.what;
    const QRectF ink = t.ink.adjusted(-kTouch, -kTouch, kTouch, kTouch);
    if (!area.contains(ink)) faults.push_back(name + ": reaches past the picture's edge");
    for (const auto& s : pic.strokes) {
      if (meets(s.a, s.b, s.half, ink)) faults.push_back(name + ": on the line of " + s.what);
    }
    for (const auto& r : pic.rims) {
      if (meets(r, ink)) faults.push_back(name + ": on the rim of " + r.what);
    }
    for (const auto& s : pic.solids) {
      if (s.shape.intersects(ink)) faults.push_back(name + ": on " + s.what);
    }
    for (size_t j = i + 1; j < pic.texts.size(); ++j) {
      if (ink.intersects(pic.texts[j].ink)) faults.push_back(name + ": on " + pic.texts[j].what);
    }
  }
  // A text on two edges of one shape is named once.
  std::vector<std::string> once;
  for (const std::string& f : faults) {
    if (std::find(once.begin(), once.end(), f) == once.end()) once.push_back(f);
  }
  return once;
}

std::string lines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\n";
  return s;
}

void save_artifact(const QImage& img, const std::string& name) {
  EXPECT_FALSE(img.isNull()) << name;
  const char* dir = std::getenv("ZOQ_ARTIFACTS");
  if (dir == nullptr || *dir == '\0') return;
  QDir().mkpath(QString::fromUtf8(dir));
  QString path = QString::fromUtf8(dir) + "/" + QString::fromStdString(name);
  EXPECT_TRUE(img.save(path)) << path.toStdString();
}


}  // namespace zoq
