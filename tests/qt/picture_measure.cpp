#include "qt/picture_measure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QFontInfo>
#include <QFrame>
#include <QLineF>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <set>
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


namespace {
bool is_size(const DrawOp& op);
std::string trimmed(const std::string& s);
}  // namespace

PaintedPicture painted(const QRectF& area, const DisplayList& list, const std::vector<TextPlace>& places) {
  PaintedPicture pic;
  // The texts stand where the painter places them (a scale value it leaves out is not
  // painted at all).
  auto from = list.begin();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->kind == DrawKind::Clear) from = std::next(it);
  }
  // The user units map to the area the painter draws into: the picture, or less where
  // the drawing would run past it.
  const QRectF drawn = drawing_area(area, list, static_cast<size_t>(from - list.begin()), list.size());
  for (auto it = from; it != list.end(); ++it) {
    const DrawOp& op = *it;
    const TextPlace& place = places[static_cast<size_t>(it - list.begin())];
    const QTransform to = user_to_pixels(drawn, op.gs, true);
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
        if (v.size() >= 4) {
          pic.strokes.push_back({at(v[0], v[1]), at(v[2], v[3]), half, what});
        }
        break;
      case DrawKind::Arrow:
        if (v.size() >= 4) {
          pic.strokes.push_back({at(v[0], v[1]), at(v[2], v[3]), half, what});
          const QPolygonF head = arrow_head(drawn, op, true);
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
        const QRectF ink = text_ink(drawn, op, true);
        if (!ink.isEmpty() && place.shown) {
          const bool across = std::abs(op.gs.text_angle) < 0.5;
          const double letters = static_cast<double>(std::max<size_t>(1, trimmed(op.text).size()));
          pic.texts.push_back({place.move.mapRect(ink), place.move.map(text_ground(drawn, op, true, place.rim)), what,
                               across, is_size(op), (across ? ink.width() : ink.height()) / letters});
          if (place.leader.size() >= 2) pic.leaders.push_back({place.leader, leader_width() / 2, pic.texts.size() - 1});
        }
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

// Whether the segment a-b, painted `half` wide on either side with flat ends, meets
// the area.
bool meets(QPointF a, QPointF b, double half, const QPainterPath& area) {
  const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
  QPainterPath stroke;
  if (len < 1e-9) {
    stroke.addRect(QRectF(a.x() - half, a.y() - half, 2 * half, 2 * half));
  } else {
    const QPointF across((a.y() - b.y()) / len * half, (b.x() - a.x()) / len * half);
    stroke.addPolygon(QPolygonF{a + across, b + across, b - across, a - across});
    stroke.closeSubpath();
  }
  return stroke.intersects(area);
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

// Whether the rim of a circle, `half` and `more` either side of its radius, meets the
// area.
bool meets(const PaintedPicture::Rim& rim, double more, const QPainterPath& area) {
  if (!meets(rim, area.boundingRect().adjusted(-more, -more, more, more))) return false;
  const double out = rim.r + rim.half + more, in = rim.r - rim.half - more;
  QPainterPath ring;
  ring.addEllipse(rim.centre, out, out);
  if (in > 0) {
    QPainterPath hole;
    hole.addEllipse(rim.centre, in, in);
    ring = ring.subtracted(hole);
  }
  return ring.intersects(area);
}

// Half a pixel round the letters: a text that touches a line stands on it.
constexpr double kTouch = 0.5;
// Two leaders whose ends are closer than this (their widths and half a pixel) end on
// one point: the eye cannot part them.
constexpr double kFeetApart = 1.5;

bool is_text(const DrawOp& op) {
  return op.kind == DrawKind::Text || op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText;
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A letter that names a span of the drawing, as a size does: a small Latin letter, and
// up to two letters or digits after it ("a", "h1", "b1", "lc").
bool is_label(const DrawOp& op) {
  if (op.kind != DrawKind::Text) return false;
  const std::string t = trimmed(op.text);
  return !t.empty() && t.size() <= 3 && std::islower(static_cast<unsigned char>(t[0])) != 0 &&
         std::all_of(t.begin(), t.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A size of the drawing: a number, written by the kit's number texts or as a text, or a
// letter that names a span.
bool is_size(const DrawOp& op) {
  if (is_label(op)) return true;
  if (op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText) return true;
  const std::string t = trimmed(op.text);
  return !t.empty() && t.find_first_not_of("0123456789.-") == std::string::npos &&
         t.find_first_of("0123456789") != std::string::npos;
}

// The first primitive of the picture painted last: the one after the last clearing.
size_t first_of_last_picture(const DisplayList& list) {
  size_t from = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == DrawKind::Clear) from = i + 1;
  }
  return from;
}

// Every text is painted, at least as large as the window's own words, and whole: a
// number too wide for its field (a row of asterisks) is no size.
void painted_size_faults(const QRectF& drawn, const DisplayList& list, const std::string& where,
                         std::vector<std::string>& faults) {
  const double least = QFontInfo(ui_font()).pixelSize();
  for (size_t i = first_of_last_picture(list); i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (!is_text(op) || trimmed(op.text).empty()) continue;
    const std::string name = where + ": " + described(op);
    const TextSize size = text_size(drawn, op, true);
    if (size.pixels <= 0) {
      faults.push_back(name + ": not painted");
    } else if (size.pixels < least) {
      std::ostringstream os;
      os << name << ": painted " << size.pixels << " px high, less than the window's " << least;
      faults.push_back(os.str());
    }
    if (op.text.find("**") != std::string::npos) faults.push_back(name + ": a number too wide for its field");
  }
}

// The values of a diagram's scale, axis by axis: an axis shows at least two of its
// values, and leaves a value out only where the values of the axis would meet each
// other, or where a line of the drawing other than its own tick runs through it.
void scale_faults(const QRectF& drawn, const DisplayList& list, const std::vector<TextPlace>& places,
                  const PaintedPicture& pic, const std::string& where, std::vector<std::string>& faults) {
  struct Value {
    size_t op;
    QPointF point;
    QRectF ink;  // where it is painted, or would be
  };
  std::vector<Value> values;
  for (size_t i = first_of_last_picture(list); i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.role != TextRole::ScaleValue) continue;
    const QRectF ink = text_ink(drawn, op, true);
    if (ink.isEmpty()) continue;
    values.push_back({i, user_to_pixels(drawn, op.gs, true).map(QPointF(op.v[0], op.v[1])), places[i].move.mapRect(ink)});
  }
  auto on_a_line = [&](const Value& v) {
    const std::string tick = v.op > 0 ? described(list[v.op - 1]) : std::string();
    const QRectF ink = v.ink.adjusted(-kTouch, -kTouch, kTouch, kTouch);
    return std::any_of(pic.strokes.begin(), pic.strokes.end(),
                       [&](const PaintedPicture::Stroke& s) { return s.what != tick && meets(s.a, s.b, s.half, ink); });
  };
  while (!values.empty()) {
    const Value first = values.front();
    auto same_axis = [&](const Value& v) {
      return std::abs(v.point.y() - first.point.y()) < 0.5 || std::abs(v.point.x() - first.point.x()) < 0.5;
    };
    std::vector<Value> axis;
    std::copy_if(values.begin(), values.end(), std::back_inserter(axis), same_axis);
    values.erase(std::remove_if(values.begin(), values.end(), same_axis), values.end());
    const bool across = axis.size() > 1 && std::abs(axis[1].point.y() - axis[0].point.y()) < 0.5;
    const std::string name = where + ": the scale " + (across ? "across" : "upwards") + " from " + described(list[first.op]);
    int shown = 0;
    bool crowded = false;
    for (size_t k = 0; k < axis.size(); ++k) {
      shown += places[axis[k].op].shown ? 1 : 0;
      if (k + 1 < axis.size()) {
        const double gap = 0.5 * std::max(axis[k].ink.height(), axis[k + 1].ink.height());
        crowded = crowded || axis[k].ink.adjusted(-gap, -gap, gap, gap).intersects(axis[k + 1].ink);
      }
    }
    if (shown < std::min<int>(2, static_cast<int>(axis.size()))) {
      faults.push_back(name + ": shows " + std::to_string(shown) + " of its " + std::to_string(axis.size()) + " values");
      continue;
    }
    for (const Value& v : axis) {
      if (!places[v.op].shown && !crowded && !on_a_line(v)) {
        faults.push_back(name + ": " + described(list[v.op]) + " left out, though it meets no line and no other value");
      }
    }
  }
}

// A diagram's caption keeps its letters with their white rim clear of the lines.
void caption_faults(const QRectF& drawn, const DisplayList& list, const std::vector<TextPlace>& places,
                    const PaintedPicture& pic, const std::string& where, std::vector<std::string>& faults) {
  for (size_t i = first_of_last_picture(list); i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.role != TextRole::Caption) continue;
    const QRectF ink = text_ink(drawn, op, true);
    if (ink.isEmpty()) continue;
    const double r = text_size(drawn, op, true).rim / 2;
    const QRectF ground = places[i].move.mapRect(ink).adjusted(-r, -r, r, r);
    for (const auto& s : pic.strokes) {
      if (meets(s.a, s.b, s.half, ground)) faults.push_back(where + ": " + described(op) + ": its rim on the line of " + s.what);
    }
  }
}

// The level and upright lines of a picture, in pixels: `a` to `b` along, at `off` across.
struct Straight {
  double a, b, off;
  bool level;
  size_t op;
};

// The leader of a size: the end of it, the span it names (the index of its line and the
// span's ends along it), and whether it comes from the size's ground and ends as near to
// the line as the size was written.
struct Reach {
  size_t op;
  int line;
  QPointF end;
  double lo, hi;
  bool near;
  double letter;  // the width of a letter of the size
};

// A leader reaches its span (within three quarters of a pixel of it), at its middle, so
// that a reader tells which of two spans side by side each size names; and no two
// leaders end at one point, where neither would show which is whose. Only sizes of
// spans of no length at one point (less than half a pixel long, their middles within a
// pixel and a half), which the drawing's scale draws as nothing, share it.
void reach_faults(const DisplayList& list, const std::vector<Straight>& lines, const std::vector<Reach>& reaches,
                  const std::string& where, std::vector<std::string>& faults) {
  for (size_t k = 0; k < reaches.size(); ++k) {
    const Reach& r = reaches[k];
    const bool level = lines[static_cast<size_t>(r.line)].level;
    const double at = level ? r.end.x() : r.end.y(), middle = (r.lo + r.hi) / 2;
    const std::string name = where + ": " + described(list[r.op]) + ": its leader ";
    const std::string span = described(list[lines[static_cast<size_t>(r.line)].op]);
    if (!r.near || at < r.lo - 0.75 || at > r.hi + 0.75) {
      faults.push_back(name + "does not reach its span of " + span);
      continue;
    }
    // At the middle, within a pixel and a quarter where two feet of spans of a pixel or
    // two side by side part, or a quarter of a longer span.
    if (std::abs(at - middle) > std::max(1.25, (r.hi - r.lo) / 4)) {
      std::ostringstream os;
      os << name << "ends " << std::lround(std::abs(at - middle) * 10) / 10.0 << " px from the middle of its span of "
         << span;
      faults.push_back(os.str());
    }
    for (size_t j = k + 1; j < reaches.size(); ++j) {
      const Reach& o = reaches[j];
      if (QLineF(o.end, r.end).length() > kFeetApart) continue;
      const bool one_point = std::abs((o.lo + o.hi) / 2 - middle) <= kFeetApart && std::abs(o.hi - o.lo) <= 0.5 &&
                             std::abs(r.hi - r.lo) <= 0.5;
      if (!one_point) faults.push_back(name + "ends on the foot of the leader of " + described(list[o.op]));
    }
  }
}

// The lines that end the span of each size (ticks, extension lines), by the size.
using SpanEnds = std::map<std::string, std::set<std::string>>;

// A size stays beside the dimension line it is written beside, and in its span, or
// stands on a leader that reaches its span. Its dimension line is the line of the
// drawing nearest to it that runs along it past its middle, within three of its
// thicknesses (where two are as near, the one under a size written across, right of a
// turned one); a letter written across may also name the span of an upright line
// beside it (the heights of a section written beside their chain), whichever line
// leaves the lesser gap to its letters. Its span is the part of that line between the
// ticks or extension lines on either side of it. Moved, it keeps that line the nearest
// of its kind and stays in the span; a size longer than its span stays next to it,
// within its own length of its ends. A size moved further stands on a leader drawn from
// its ground to a point of its span beside the line.
void dimension_faults(const QRectF& drawn, const DisplayList& list, const std::vector<TextPlace>& places,
                      const std::string& where, std::vector<std::string>& faults, SpanEnds& ends) {
  std::vector<Straight> lines;
  std::vector<Reach> reaches;
  const size_t from = first_of_last_picture(list);
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if ((op.kind != DrawKind::Line && op.kind != DrawKind::Arrow) || op.v.size() < 4) continue;
    const QTransform to = user_to_pixels(drawn, op.gs, true);
    const QPointF p = to.map(QPointF(op.v[0], op.v[1])), q = to.map(QPointF(op.v[2], op.v[3]));
    if (std::abs(p.y() - q.y()) <= 0.5) lines.push_back({std::min(p.x(), q.x()), std::max(p.x(), q.x()), p.y(), true, i});
    if (std::abs(p.x() - q.x()) <= 0.5) lines.push_back({std::min(p.y(), q.y()), std::max(p.y(), q.y()), p.x(), false, i});
  }
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (!is_text(op) || !is_size(op) || op.role != TextRole::Drawing || !places[i].shown) continue;
    const bool across_written = std::abs(op.gs.text_angle) < 0.5;
    if (!across_written && std::abs(op.gs.text_angle - 90) > 0.5) continue;
    const QRectF ink = text_ink(drawn, op, true);
    if (ink.isEmpty()) continue;
    // The line beside a box of letters among the lines of one kind: its index among
    // `lines` and the gap between it and the letters, or -1.
    auto beside = [&](const QRectF& box, bool level) {
      const QPointF p = box.center();
      const double along = level ? p.x() : p.y(), across = level ? p.y() : p.x();
      const double thick = level ? box.height() : box.width();
      int best = -1;
      double best_d = 0;
      for (size_t k = 0; k < lines.size(); ++k) {
        const Straight& s = lines[k];
        if (s.level != level || along < s.a - 0.5 || along > s.b + 0.5) continue;
        const double d = std::abs(s.off - across);
        if (d > 3 * thick) continue;
        if (best < 0 || d < best_d - 0.5 || (std::abs(d - best_d) <= 0.5 && s.off > across)) {
          best = static_cast<int>(k);
          best_d = d;
        }
      }
      return std::pair<int, double>(best, best_d - thick / 2);
    };
    auto [own, gap] = beside(ink, across_written);
    if (is_label(op) && across_written) {
      const auto [up, up_gap] = beside(ink, false);
      if (up >= 0 && (own < 0 || up_gap < gap)) own = up;
    }
    if (own < 0) continue;
    const Straight& line = lines[static_cast<size_t>(own)];
    const bool level = line.level;
    auto along = [&](const QPointF& p) { return level ? p.x() : p.y(); };
    auto across = [&](const QPointF& p) { return level ? p.y() : p.x(); };
    const double length = level ? ink.width() : ink.height(), thick = level ? ink.height() : ink.width();
    const QPointF was = ink.center(), now = places[i].move.mapRect(ink).center();
    // Its place along the line: the point it is written at, the middle of its span (its
    // letters may sit low or high on their line), but for a text not centred the middle
    // of its letters where the line runs along them.
    const bool along_letters = level == across_written && op.gs.text_align != 1;
    const QPointF point = user_to_pixels(drawn, op.gs, true).map(QPointF(op.v[0], op.v[1]));
    const double written = level ? (along_letters ? was.x() : std::clamp(point.x(), ink.left(), ink.right()))
                                 : (along_letters ? was.y() : std::clamp(point.y(), ink.top(), ink.bottom()));
    double lo = line.a, hi = line.b;
    for (const Straight& t : lines) {
      if (t.level == level || t.off < line.a || t.off > line.b || t.a > line.off + 1 || t.b < line.off - 1) continue;
      if (t.off <= written) lo = std::max(lo, t.off);
      if (t.off >= written) hi = std::min(hi, t.off);
    }
    for (const Straight& t : lines) {
      if (t.level != level && (std::abs(t.off - lo) < 1e-9 || std::abs(t.off - hi) < 1e-9) && t.a <= line.off + 1 &&
          t.b >= line.off - 1) {
        ends[described(op)].insert(described(list[t.op]));
      }
    }
    const int next = beside(places[i].move.mapRect(ink), level).first;
    const bool fits = length <= hi - lo;
    bool kept = std::abs(across(now) - line.off) <= 3 * thick &&
                (fits ? next == own && along(now) - length / 2 >= lo - kTouch && along(now) + length / 2 <= hi + kTouch
                      : (next == own || next < 0) && along(now) - length / 2 <= hi + length &&
                            along(now) + length / 2 >= lo - length);
    const QPolygonF& leader = places[i].leader;
    if (!kept && leader.size() >= 2) {
      // The leader runs from the ground of the size to a point of its span, as near to
      // its line as the size was written (judged below, with the leaders that share its
      // foot).
      const QPainterPath ground = places[i].move.map(text_ground(drawn, op, true, places[i].rim));
      const QPointF end = leader.back();
      const bool from_ground = ground.boundingRect().adjusted(-1, -1, 1, 1).contains(leader.front());
      reaches.push_back({i, own, end, lo, hi, from_ground && std::abs(across(end) - line.off) <= std::abs(across(was) - line.off) + 0.5,
                         length / static_cast<double>(std::max<size_t>(1, trimmed(op.text).size()))});
      continue;
    }
    if (!kept) {
      faults.push_back(where + ": " + described(op) + ": moved away from its dimension, " + described(list[line.op]) +
                       (next < 0 || next == own ? std::string() : ", to " + described(list[lines[static_cast<size_t>(next)].op])));
    }
  }
  reach_faults(list, lines, reaches, where, faults);
}

// The points of the drawing, every half pixel along its lines, rims and the edges of its
// bars and areas, within `reach` of a point.
std::vector<QPointF> drawn_near(const PaintedPicture& pic, const QPointF& p, double reach) {
  std::vector<QPointF> near;
  auto along = [&](const QPointF& a, const QPointF& b) {
    const double len = QLineF(a, b).length();
    const int steps = std::max(1, static_cast<int>(std::ceil(len / 0.5)));
    for (int k = 0; k <= steps; ++k) {
      const QPointF q = a + (b - a) * (static_cast<double>(k) / steps);
      if (QLineF(p, q).length() <= reach) near.push_back(q);
    }
  };
  for (const auto& s : pic.strokes) along(s.a, s.b);
  for (const auto& r : pic.rims) {
    const int steps = std::max(8, static_cast<int>(std::ceil(2 * M_PI * r.r / 0.5)));
    for (int k = 0; k < steps; ++k) {
      const double t = 2 * M_PI * k / steps;
      const QPointF q = r.centre + QPointF(r.r * std::cos(t), r.r * std::sin(t));
      if (QLineF(p, q).length() <= reach) near.push_back(q);
    }
  }
  for (const auto& s : pic.solids) {
    for (const QPolygonF& poly : s.shape.toFillPolygons()) {
      for (qsizetype k = 0; k + 1 < poly.size(); ++k) along(poly[k], poly[k + 1]);
    }
  }
  return near;
}

// The distance from a point to a box (0 inside it).
double off_box(const QPointF& p, const QRectF& box) {
  return std::hypot(std::max({box.left() - p.x(), 0.0, p.x() - box.right()}),
                    std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()}));
}

// A text stands by what it names (a bar, an arrow, a span, a ring's diameter, an edge):
// its letters within a letter's height (the em of its font) of the point the figure
// writes it at, or beside what is drawn there (within a letter's height of a line, rim
// or bar that passes within a letter's height of that point: a label across the edge it
// names), or on a leader that ends as near. Where the figure writes a text outside the
// picture, it names the part of the drawing nearest to where it is written. A leader of
// a size reaches its span (dimension_faults). The notes of a diagram (a picture with a
// scale or a caption: its values and their names) name no object of the drawing; they
// stand where its curves leave them room.
void anchor_faults(const QRectF& area, const QRectF& drawn, const DisplayList& list, const PaintedPicture& pic,
                   const std::vector<TextPlace>& places, const std::string& where, std::vector<std::string>& faults) {
  const size_t from = first_of_last_picture(list);
  if (std::any_of(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                  [](const DrawOp& op) { return is_text(op) && op.role != TextRole::Drawing; })) {
    return;
  }
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (!is_text(op) || !places[i].shown || op.v.size() < 2) continue;
    const QRectF ink = text_ink(drawn, op, true);
    if (ink.isEmpty()) continue;
    const double reach = text_size(drawn, op, true).pixels;
    const QPointF written = user_to_pixels(drawn, op.gs, true).map(QPointF(op.v[0], op.v[1]));
    QPointF point = written;
    if (!area.contains(written)) {
      double nearest = std::numeric_limits<double>::max();
      for (const QPointF& q : drawn_near(pic, written, std::numeric_limits<double>::max())) {
        if (QLineF(written, q).length() < nearest) {
          nearest = QLineF(written, q).length();
          point = q;
        }
      }
      if (nearest == std::numeric_limits<double>::max()) continue;
    }
    const std::vector<QPointF> there = drawn_near(pic, point, reach);
    // How far the box lies from the point, or from what is drawn at it.
    auto off = [&](const QRectF& box) {
      double d = off_box(point, box);
      for (const QPointF& q : there) d = std::min(d, off_box(q, box));
      return d;
    };
    const QPolygonF& leader = places[i].leader;
    if (leader.size() >= 2) {
      if (is_size(op)) continue;
      const QPointF end = leader.back();
      const double d = off(QRectF(end, end));
      if (d > reach) {
        std::ostringstream os;
        os << where << ": " << described(op) << ": its leader ends " << std::lround(d) << " px from the point it names";
        faults.push_back(os.str());
      }
      continue;
    }
    const double d = off(places[i].move.mapRect(ink));
    if (d > reach) {
      std::ostringstream os;
      os << where << ": " << described(op) << ": stands " << std::lround(d) << " px from the point it names, without a leader (its letters "
         << std::lround(reach) << " px high)";
      faults.push_back(os.str());
    }
  }
}

// The distance between two segments.
double apart(const QLineF& a, const QLineF& b) {
  if (a.intersects(b, nullptr) == QLineF::BoundedIntersection) return 0;
  auto to_segment = [](const QPointF& p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = len2 > 0 ? std::clamp(((p.x() - l.x1()) * d.x() + (p.y() - l.y1()) * d.y()) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, l.p1() + t * d).length();
  };
  return std::min({to_segment(a.p1(), b), to_segment(a.p2(), b), to_segment(b.p1(), a), to_segment(b.p2(), a)});
}

// The leaders: each inside the picture; no two cross or touch, so that a reader follows
// each from its text to what it names (two that end on one point are judged by
// reach_faults and anchor_faults).
void leader_faults(const QRectF& area, const PaintedPicture& pic, const std::string& where,
                   std::vector<std::string>& faults) {
  for (size_t a = 0; a < pic.leaders.size(); ++a) {
    const PaintedPicture::Leader& one = pic.leaders[a];
    const std::string name = pic.texts[one.text].what;
    const QRectF room = area.adjusted(-kTouch, -kTouch, kTouch, kTouch);
    if (!std::all_of(one.line.begin(), one.line.end(), [&](const QPointF& p) { return room.contains(p); })) {
      faults.push_back(where + ": the leader of " + name + " leaves the picture");
    }
    for (size_t b = a + 1; b < pic.leaders.size(); ++b) {
      const PaintedPicture::Leader& other = pic.leaders[b];
      if (QLineF(one.line.back(), other.line.back()).length() <= kFeetApart) continue;
      double nearest = std::numeric_limits<double>::max();
      for (qsizetype i = 0; i + 1 < one.line.size(); ++i) {
        for (qsizetype j = 0; j + 1 < other.line.size(); ++j) {
          nearest = std::min(nearest, apart(QLineF(one.line[i], one.line[i + 1]), QLineF(other.line[j], other.line[j + 1])));
        }
      }
      if (nearest <= one.half + other.half + kTouch) {
        faults.push_back(where + ": the leaders of " + name + " and " + pic.texts[other.text].what + " cross");
      }
    }
  }
}

// A leader crosses no line, rim or bar of the drawing on its way (least of all the break
// mark of a member cut off): where a text cannot stand by what it names without a
// leader through the drawing, it stands beside it. What the leader ends on (the bar or
// the line it names, the dimension line of a size) it reaches, and does not cross; the
// leader of a size may pass a line that ends its own span, into a span too short for it.
void leader_crossing_faults(const PaintedPicture& pic, const SpanEnds& ends, const std::string& where,
                            std::vector<std::string>& faults) {
  for (const PaintedPicture::Leader& l : pic.leaders) {
    const auto own = ends.find(pic.texts[l.text].what);
    const QPointF foot = l.line.back();
    const std::string name = where + ": the leader of " + pic.texts[l.text].what + " crosses ";
    // The part of the leader short of its foot by the width of what it might end on.
    auto way = [&](double spare) {
      QPolygonF w = l.line;
      const QLineF last(w[w.size() - 2], foot);
      if (last.length() <= spare) {
        w.removeLast();
      } else {
        w.last() = last.pointAt(1 - spare / last.length());
      }
      return w;
    };
    std::set<std::string> named;
    for (const auto& s : pic.strokes) {
      if (own != ends.end() && own->second.count(s.what) != 0) continue;
      const double spare = s.half + l.half + kTouch;
      // The line it ends on, or runs along into its foot.
      if (apart(QLineF(s.a, s.b), QLineF(foot, foot)) <= spare) continue;
      const QPolygonF w = way(spare);
      for (qsizetype i = 0; i + 1 < w.size(); ++i) {
        if (QLineF(w[i], w[i + 1]).intersects(QLineF(s.a, s.b), nullptr) == QLineF::BoundedIntersection &&
            named.insert(s.what).second) {
          faults.push_back(name + "the line of " + s.what);
        }
      }
    }
    for (const auto& r : pic.rims) {
      const double d = QLineF(r.centre, foot).length();
      if (std::abs(d - r.r) <= r.half + l.half + kTouch || d < r.r) continue;
      const QPolygonF w = way(0);
      for (qsizetype i = 0; i + 1 < w.size(); ++i) {
        const bool in1 = QLineF(r.centre, w[i]).length() < r.r, in2 = QLineF(r.centre, w[i + 1]).length() < r.r;
        const QLineF seg(w[i], w[i + 1]);
        const QPointF d2 = seg.p2() - seg.p1();
        const double len2 = d2.x() * d2.x() + d2.y() * d2.y();
        const double t = len2 > 0 ? std::clamp(((r.centre.x() - seg.x1()) * d2.x() + (r.centre.y() - seg.y1()) * d2.y()) / len2, 0.0, 1.0) : 0.0;
        const bool through = QLineF(r.centre, seg.p1() + t * d2).length() < r.r;
        if ((in1 != in2 || through) && named.insert(r.what).second) faults.push_back(name + "the rim of " + r.what);
      }
    }
    for (const auto& s : pic.solids) {
      if (s.shape.contains(foot) || s.shape.intersects(QRectF(foot.x() - 1.5, foot.y() - 1.5, 3, 3))) continue;
      const QPolygonF w = way(0);
      for (qsizetype i = 0; i + 1 < w.size(); ++i) {
        if (meets(w[i], w[i + 1], l.half, s.shape) && named.insert(s.what).second) faults.push_back(name + s.what);
      }
    }
  }
}

// Every line and shape of the drawing stays inside its picture.
void extent_faults(const QRectF& area, const QRectF& drawn, const DisplayList& list, const std::string& where,
                   std::vector<std::string>& faults) {
  const QRectF room = area.adjusted(-1, -1, 1, 1);
  for (size_t i = first_of_last_picture(list); i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (is_text(op) || op.kind == DrawKind::Clear) continue;
    const QTransform to = user_to_pixels(drawn, op.gs, true);
    const std::vector<double>& v = op.v;
    const double half = pen_width(op.gs) / 2;
    QRectF box;
    auto take = [&](double x, double y) {
      const QPointF p = to.map(QPointF(x, y));
      const QRectF r(p.x() - half, p.y() - half, 2 * half, 2 * half);
      box = box.isNull() ? r : box.united(r);
    };
    switch (op.kind) {
      case DrawKind::Circle:
      case DrawKind::Arc:
        if (v.size() >= 3) {
          const double r = std::abs(v[2]);
          const int steps = op.kind == DrawKind::Arc && v.size() >= 5 ? std::max(1, static_cast<int>(std::abs(v[4]))) : 360;
          const double start = op.kind == DrawKind::Arc && v.size() >= 5 ? v[3] : 0;
          const double sweep = op.kind == DrawKind::Arc && v.size() >= 5 ? v[4] : 360;
          for (int k = 0; k <= steps; ++k) {
            const double t = (start + sweep * k / steps) * M_PI / 180;
            take(v[0] + r * std::cos(t), v[1] + r * std::sin(t));
          }
        }
        break;
      case DrawKind::Arrow:
        if (v.size() >= 4) {
          take(v[0], v[1]);
          take(v[2], v[3]);
        }
        break;
      default:
        for (size_t k = 0; k + 1 < v.size(); k += 2) take(v[k], v[k + 1]);
        break;
    }
    if (!box.isNull() && !room.contains(box)) faults.push_back(where + ": " + described(op) + ": leaves the picture");
  }
}

}  // namespace

namespace {

// Where an arrow of a picture ends, as the painter places it: its tail, its point and its
// head, in pixels of the area.
struct ArrowAt {
  QPointF tail, point;
  QPolygonF head;
  std::string what;
};

double to_segment(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF d = b - a;
  const double len2 = d.x() * d.x() + d.y() * d.y();
  const double t = len2 > 0 ? std::clamp(((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / len2, 0.0, 1.0) : 0.0;
  return QLineF(p, a + t * d).length();
}

double to_polygon(const QPointF& p, const QPolygonF& poly) {
  if (poly.containsPoint(p, Qt::OddEvenFill)) return 0;
  double d = std::numeric_limits<double>::max();
  for (qsizetype i = 0; i < poly.size(); ++i) d = std::min(d, to_segment(p, poly[i], poly[(i + 1) % poly.size()]));
  return d;
}

// The arrows of a picture and their bars as painted, apart: every arrow's shaft and head
// keep this far (between the centres of the pixels that show them) from the pixels of
// every bar, a pixel and a half of white between them, so that a reader sees the bar
// whole and the head as a head (the moment's vector of a column on the middle bar of a
// face hid it, 0 or 1 pixel off: the head painted larger than its outline, the dot
// larger than its circle).
constexpr double kArrowClear = 2.5;
// A pixel shows an arrow or a bar where a quarter of its colour or more is theirs.
constexpr int kInk = 64;

// The arrows of the last picture of a list, where the painter places them.
std::vector<ArrowAt> arrows_of(const QRectF& drawn, const DisplayList& list) {
  std::vector<ArrowAt> arrows;
  for (size_t i = first_of_last_picture(list); i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.kind != DrawKind::Arrow || op.v.size() < 4) continue;
    const QTransform to = user_to_pixels(drawn, op.gs, true);
    arrows.push_back({to.map(QPointF(op.v[0], op.v[1])), to.map(QPointF(op.v[2], op.v[3])), arrow_head(drawn, op, true),
                      described(op)});
  }
  return arrows;
}

// The radius of a bar of the previews, in user units, whatever its fill (the six bars of
// a circular section take the hatching of the section).
constexpr double kBarRadius = 12.0;

// The arrows against the bars, measured on the picture as the painter paints it: its
// texts left out, every arrow in blue, every bar (a filled circle, or a circle of a
// bar's radius) in red and every other line in black, so that the pixels of each tell
// apart (a head painted over a bar leaves the bar's pixels beside it).
void arrow_faults(const QRectF& area, const DisplayList& list, const std::string& where,
                  std::vector<std::string>& faults) {
  const size_t from = first_of_last_picture(list);
  const QRectF drawn = drawing_area(area, list, from, list.size());
  const std::vector<ArrowAt> arrows = arrows_of(drawn, list);
  std::vector<std::pair<QPointF, std::string>> bars;
  DisplayList inked;
  for (size_t i = 0; i < list.size(); ++i) {
    DrawOp op = list[i];
    if (is_text(op)) continue;
    const bool solid = op.gs.fill_style == 3 || op.gs.fill_style == 4;
    if (op.kind == DrawKind::Arrow) {
      op.gs.colour = 128;
    } else if (op.kind == DrawKind::Circle && op.v.size() >= 3 && (solid || std::abs(op.v[2] - kBarRadius) < 0.01)) {
      op.gs.colour = 1;
      if (i >= from && op.v.size() >= 3)
        bars.push_back({user_to_pixels(drawn, op.gs, true).map(QPointF(op.v[0], op.v[1])), described(op)});
    } else if (op.kind != DrawKind::Clear) {
      op.gs.colour = 223;
    }
    inked.push_back(op);
  }
  if (!arrows.empty() && !bars.empty()) {
    QImage img(static_cast<int>(std::ceil(area.right())) + 1, static_cast<int>(std::ceil(area.bottom())) + 1,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      paint_display_list(p, area, inked, true);
    }
    auto ink = [&](int x, int y, int own) {
      if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
      const QRgb c = img.pixel(x, y);
      const int r = qRed(c), g = qGreen(c), b = qBlue(c);
      return own == 0 ? b - std::max(r, g) >= kInk : r - std::max(g, b) >= kInk;
    };
    // The nearest a pixel of each part of each arrow comes to each bar.
    std::map<std::pair<std::string, std::string>, double> nearest;
    const int reach = static_cast<int>(std::ceil(kArrowClear));
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        if (!ink(x, y, 0)) continue;
        double closest = std::numeric_limits<double>::max();
        for (int dy = -reach; dy <= reach; ++dy) {
          for (int dx = -reach; dx <= reach; ++dx) {
            if (ink(x + dx, y + dy, 1)) closest = std::min(closest, std::hypot(dx, dy));
          }
        }
        if (closest >= kArrowClear) continue;
        const QPointF at(x + 0.5, y + 0.5);
        const ArrowAt* arrow = nullptr;
        double off = std::numeric_limits<double>::max();
        for (const ArrowAt& a : arrows) {
          const double d = std::min(to_segment(at, a.tail, a.point), to_polygon(at, a.head));
          if (d < off) {
            off = d;
            arrow = &a;
          }
        }
        const std::pair<QPointF, std::string>* bar = nullptr;
        double bar_off = std::numeric_limits<double>::max();
        for (const auto& b : bars) {
          if (QLineF(at, b.first).length() < bar_off) {
            bar_off = QLineF(at, b.first).length();
            bar = &b;
          }
        }
        if (arrow == nullptr || bar == nullptr) continue;
        // Beyond the base of its head along the arrow, or by it: the head.
        const QPointF way = arrow->point - arrow->tail;
        const bool head =
            arrow->head.size() == 3 && (to_polygon(at, arrow->head) <= 1.5 ||
                                        QPointF::dotProduct(at - (arrow->head[1] + arrow->head[2]) / 2.0, way) >= 0);
        const std::string part = (head ? "the head of " : "the shaft of ") + arrow->what;
        auto [it, added] = nearest.insert({{part, bar->second}, closest});
        if (!added) it->second = std::min(it->second, closest);
      }
    }
    for (const auto& [which, d] : nearest) {
      std::ostringstream os;
      os << where << ": " << which.first << " " << d << " px from " << which.second << " as painted (" << kArrowClear
         << " needed)";
      faults.push_back(os.str());
    }
  }
}

}  // namespace

std::vector<std::string> arrow_faults(const QRectF& area, const DisplayList& list, const std::string& where) {
  std::vector<std::string> faults;
  arrow_faults(area, list, where, faults);
  return faults;
}

std::vector<std::string> vector_name_faults(const QRectF& area, const DisplayList& list, const std::string& where) {
  std::vector<std::string> faults;
  const std::vector<TextPlace> places = text_places(area, list);
  const size_t from = first_of_last_picture(list);
  const QRectF drawn = drawing_area(area, list, from, list.size());
  const std::vector<ArrowAt> arrows = arrows_of(drawn, list);
  for (size_t i = from; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    const std::string name = trimmed(op.text);
    if (!is_text(op) || (name != "Mx" && name != "My") || !places[i].shown) continue;
    const QRectF ink = places[i].move.mapRect(text_ink(drawn, op, true));
    if (ink.isEmpty()) continue;
    const bool across = name == "Mx";
    // Its vector: the arrows along x (Mx) or y (My), as the previews of the columns draw
    // them, from the tail furthest back.
    const ArrowAt* tail = nullptr;
    QPointF way;
    for (const ArrowAt& a : arrows) {
      const QPointF d = a.point - a.tail;
      const double len = std::hypot(d.x(), d.y());
      if (len <= 0 || (across ? std::abs(d.y()) > 0.01 * len : std::abs(d.x()) > 0.01 * len)) continue;
      way = d / len;
      if (tail == nullptr || QPointF::dotProduct(a.tail - tail->tail, way) < 0) tail = &a;
    }
    if (tail == nullptr) continue;
    if (QPointF::dotProduct(ink.center() - tail->tail, way) <= 0) {
      std::ostringstream os;
      os << where << ": " << described(op) << " stands behind the tail of its vector " << tail->what
         << ", which points the other way (its middle "
         << std::lround(QPointF::dotProduct(tail->tail - ink.center(), way)) << " px back)";
      faults.push_back(os.str());
    }
  }
  return faults;
}

std::vector<std::string> picture_faults(QWidget* picture, const DisplayList& list, const std::string& where,
                                        double* moved) {
  return picture_faults(static_cast<QFrame*>(picture)->contentsRect(), list, where, moved);
}

std::vector<std::string> picture_faults(const QRectF& area, const DisplayList& list, const std::string& where,
                                        double* moved) {
  std::vector<std::string> faults;
  const std::vector<TextPlace> places = text_places(area, list);
  if (moved != nullptr) {
    *moved = 0;
    for (const TextPlace& p : places) *moved = std::max(*moved, std::hypot(p.shift().x(), p.shift().y()));
  }
  const QRectF drawn = drawing_area(area, list, first_of_last_picture(list), list.size());
  const PaintedPicture pic = painted(area, list, places);
  painted_size_faults(drawn, list, where, faults);
  scale_faults(drawn, list, places, pic, where, faults);
  caption_faults(drawn, list, places, pic, where, faults);
  SpanEnds ends;
  dimension_faults(drawn, list, places, where, faults, ends);
  anchor_faults(area, drawn, list, pic, places, where, faults);
  extent_faults(area, drawn, list, where, faults);
  for (size_t i = 0; i < pic.texts.size(); ++i) {
    const PaintedPicture::Letters& t = pic.texts[i];
    const std::string name = where + ": " + t.what;
    const QRectF ink = t.ink.adjusted(-kTouch, -kTouch, kTouch, kTouch);
    if (!area.contains(ink)) faults.push_back(name + ": reaches past the picture's edge");
    // What the ground of the text hides: a line, dashed or solid, within half a pixel
    // of it is cut.
    for (const auto& s : pic.strokes) {
      if (meets(s.a, s.b, s.half + kTouch, t.ground)) faults.push_back(name + ": on the line of " + s.what);
    }
    for (const auto& r : pic.rims) {
      if (meets(r, kTouch, t.ground)) faults.push_back(name + ": on the rim of " + r.what);
    }
    for (const auto& s : pic.solids) {
      if (s.shape.intersects(t.ground)) faults.push_back(name + ": on " + s.what);
    }
    for (const auto& l : pic.leaders) {
      for (qsizetype k = 0; l.text != i && k + 1 < l.line.size(); ++k) {
        if (meets(l.line[k], l.line[k + 1], l.half + kTouch, t.ground)) {
          faults.push_back(name + ": on the leader of " + pic.texts[l.text].what);
          break;
        }
      }
    }
    for (size_t j = i + 1; j < pic.texts.size(); ++j) {
      const PaintedPicture::Letters& u = pic.texts[j];
      if (ink.intersects(u.ink)) {
        faults.push_back(name + ": on " + u.what);
        continue;
      }
      // Two sizes written the same way keep a gap of half their letters' height (a word's
      // space) in one row, and a quarter of it one above the other: end to end, "170" and
      // "200" read "170200", and two turned side by side read as one too.
      if (t.across != u.across || !t.size || !u.size) continue;
      const QRectF& a = t.ink;
      const QRectF& b = u.ink;
      const bool one_row = t.across ? a.top() < b.bottom() && b.top() < a.bottom() : a.left() < b.right() && b.left() < a.right();
      const bool one_column = t.across ? a.left() < b.right() && b.left() < a.right() : a.top() < b.bottom() && b.top() < a.bottom();
      const double letters = t.across ? std::max(a.height(), b.height()) : std::max(a.width(), b.width());
      const double along = std::max(a.left() - b.right(), b.left() - a.right());
      const double upwards = std::max(a.top() - b.bottom(), b.top() - a.bottom());
      const double in_row = t.across ? along : upwards, in_column = t.across ? upwards : along;
      if (one_row && in_row < 0.5 * letters) faults.push_back(name + ": runs into " + u.what);
      if (one_column && in_column < 0.25 * letters) faults.push_back(name + ": stands against " + u.what);
    }
  }
  arrow_faults(area, list, where, faults);
  leader_faults(area, pic, where, faults);
  leader_crossing_faults(pic, ends, where, faults);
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
