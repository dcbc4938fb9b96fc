#include "kit/qt/painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QTextCharFormat>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/qt/placing.h"
#include "text/gbk.h"

namespace zoq {

QFont ui_font() {
  QFont f;
  f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP"),
                 QStringLiteral("Noto Sans")});
  f.setPointSizeF(9.0);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

QFont fixed_font() {
  QFont f;
  f.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans Mono CJK JP"),
                 QStringLiteral("DejaVu Sans Mono")});
  f.setPointSizeF(9.5);
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  return f;
}

QColor palette_colour(int n) {
  Rgb c = palette(n);
  return QColor(c.r, c.g, c.b);
}

GbkColumns::GbkColumns(const QFont& font, QTextDocument* doc) : QSyntaxHighlighter(doc), font_(font) {
  column_ = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
}

void GbkColumns::highlightBlock(const QString& text) {
  QFontMetricsF fm(font_);
  for (qsizetype i = 0; i < text.size();) {
    qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QString c = text.mid(i, n);
    if (c.at(0).unicode() >= 0x80) {
      double want = gbk_width(c.toStdString()) * column_;
      double got = fm.horizontalAdvance(c);
      if (std::abs(want - got) > 0.01) {
        QTextCharFormat f;
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(want - got);
        setFormat(static_cast<int>(i), static_cast<int>(n), f);
      }
    }
    i += n;
  }
}

namespace {

// The least size of a text in a picture, in pixels of its em.
constexpr int kLeastTextPixels = 12;

// User units of one primitive to pixels of the area. A drawing to scale keeps its
// proportions: where the area is not of the shape of its user units, the drawing is
// the largest of that shape the area holds, centred in it, as if the area had that
// shape (its texts sized to it as well).
class Mapper {
 public:
  Mapper(const QRectF& area, const GraphicsState& g, bool to_scale) : area_(area), g_(g), to_scale_(to_scale) {
    if (!to_scale || !valid()) return;
    double pw = std::abs(g.px2 - g.px1) * area.width(), ph = std::abs(g.py2 - g.py1) * area.height();
    double uw = std::abs(g.ux2 - g.ux1), uh = std::abs(g.uy2 - g.uy1);
    if (pw <= 0 || ph <= 0) return;
    double s = std::min(pw / uw, ph / uh);
    double w = area.width() * (uw * s / pw), h = area.height() * (uh * s / ph);
    area_ = QRectF(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
  }

  bool valid() const { return g_.ux2 != g_.ux1 && g_.uy2 != g_.uy1; }

  // The area that the drawing takes.
  const QRectF& area() const { return area_; }
  // True for a drawing to scale (a preview of a dialog).
  bool to_scale() const { return to_scale_; }

  QPointF at(double x, double y) const {
    double fx = g_.px1 + (x - g_.ux1) / (g_.ux2 - g_.ux1) * (g_.px2 - g_.px1);
    double fy = g_.py1 + (y - g_.uy1) / (g_.uy2 - g_.uy1) * (g_.py2 - g_.py1);
    return {area_.left() + fx * area_.width(), area_.top() + (1.0 - fy) * area_.height()};
  }
  // Pixels per user unit across and upwards.
  double sx() const { return std::abs((g_.px2 - g_.px1) * area_.width() / (g_.ux2 - g_.ux1)); }
  double sy() const { return std::abs((g_.py2 - g_.py1) * area_.height() / (g_.uy2 - g_.uy1)); }

 private:
  QRectF area_;
  const GraphicsState& g_;
  bool to_scale_ = false;
};

// The width of the pen of a line, in pixels.
double width_of(const GraphicsState& g) { return std::max(1.0, g.line_width); }

QPen pen_of(const GraphicsState& g) {
  QPen pen(palette_colour(g.colour));
  pen.setWidthF(width_of(g));
  // The figures draw their dashed lines with line type 2 or 3; every other type is solid.
  pen.setStyle(g.line_type == 2 || g.line_type == 3 ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// Fill styles: 0 outline, 1 hatched, 2 cross-hatched, 3 and 4 filled.
QBrush brush_of(const GraphicsState& g) {
  QColor c = palette_colour(g.colour);
  switch (g.fill_style) {
    case 1: return QBrush(c, Qt::BDiagPattern);
    case 2: return QBrush(c, Qt::DiagCrossPattern);
    case 3:
    case 4: return QBrush(c, Qt::SolidPattern);
    default: return Qt::NoBrush;
  }
}

// The head of an arrow at its end point, a triangle scaled with the target; empty for
// an arrow of no length.
QPolygonF head_of_arrow(const Mapper& m, const DrawOp& op) {
  const QRectF& area = m.area();
  QPointF a = m.at(op.v[0], op.v[1]);
  QPointF b = m.at(op.v[2], op.v[3]);
  double dx = b.x() - a.x();
  double dy = b.y() - a.y();
  double len = std::hypot(dx, dy);
  if (len < 1e-9) return {};
  double head = std::clamp(0.03 * std::min(area.width(), area.height()), 5.0, 14.0);
  double ux = dx / len, uy = dy / len;
  double half = head * 0.35;
  QPointF base(b.x() - ux * head, b.y() - uy * head);
  return QPolygonF{b, QPointF(base.x() - uy * half, base.y() + ux * half),
                   QPointF(base.x() + uy * half, base.y() - ux * half)};
}

// An arrow: its shaft up to the base of its head, and the head filled, without an
// outline, so that the arrow as painted ends at its point. Mended: the head was outlined
// with the pen, whose mitred corner reached some 3 pixels past the point, and the shaft
// ran to the point with its square end a pixel either side of it: a head drawn to stop
// short of a bar (a moment's vector of a column) was painted on it.
void paint_arrow(QPainter& p, const Mapper& m, const DrawOp& op) {
  const QPointF a = m.at(op.v[0], op.v[1]), b = m.at(op.v[2], op.v[3]);
  const QPolygonF tri = head_of_arrow(m, op);
  if (tri.isEmpty()) {
    p.drawLine(a, b);
    return;
  }
  // The shaft ends a pixel inside the head's base, where the head is wider than it.
  const QPointF base = (tri[1] + tri[2]) / 2.0;
  const double len = QLineF(a, b).length(), head = QLineF(base, b).length();
  if (len > head) p.drawLine(a, a + (b - a) * ((len - head + 1.0) / len));
  const QColor colour = p.pen().color();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(tri);
  p.restore();
}

// What of a text to paint: the white ground under it (its rim or plate), its letters, or
// both. The texts of a preview paint their grounds first and their letters after, so
// that the ground of a text never hides the letters of a text beside it.
enum class TextLayer { Both, Ground, Letters };

// The letters of a text in its font, as a path about its point (aligned as the figure
// asks), with what it is set at, and the rims round them as painted, by width: a
// preview lays out and paints the same texts again at every keystroke, and laying out
// letters, and the rim round them, costs more than all the rest of placing them.
struct Letterforms {
  QPainterPath path;
  QRectF box;  // the box of the path
  double stretch = 1;
  int pixels = 0;
  double rim_width = 0;
  std::vector<std::pair<double, QPainterPath>> rims;
  // Its grounds and letters as painted into a device's pixels (Stamp, below).
  std::vector<struct Stamp> stamps;
};

// A path filled into a device's pixels, kept as an image: a text painted again where it
// stood (every keystroke repaints the preview) is put down as that image, at whole
// pixels, in place of filling its outlines again, which for the rim round a word costs
// more than all the rest of the picture. Kept by what it was painted with: the path (a
// rim's width, or none for the letters), the colour, the turn and stretch, and the
// fraction of a pixel the text stood at.
struct Stamp {
  double rim = 0;  // 0: the letters
  QRgb colour = 0;
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
  double fx = 0, fy = 0;  // the fraction of a pixel
  QImage image;
  QPoint at;  // its top left corner, from the whole pixel the text stands at
};

// The letterforms laid out so far, by the text and all that sets it. Kept by the
// thread that paints, and begun afresh when it grows large.
std::unordered_map<std::string, Letterforms>& letterforms() {
  thread_local std::unordered_map<std::string, Letterforms> kept;
  return kept;
}

// A text as painted: its letters (their path about the text's point), the turn, stretch
// and place that put them into the area, and the width of the white rim round them.
struct TextLayout {
  Letterforms* letters = nullptr;  // null where the text is not painted
  QTransform place;  // from the path's coordinates to the area's pixels
  double rim_width = 0;
  TextSize size;

  const QPainterPath& path() const {
    static const QPainterPath none;
    return letters != nullptr ? letters->path : none;
  }
  bool empty() const { return letters == nullptr || letters->path.isEmpty(); }
};

// The letters of a text set at the height `h` and width `w` of its characters, in
// pixels. A text however small its size is painted at least at the least readable size:
// a figure that sets its labels small, or a drawing scaled down to lie whole in its
// picture, still shows them.
Letterforms set_letters(const DrawOp& op, double h, double w) {
  const GraphicsState& g = op.gs;
  Letterforms l;
  QFont f = ui_font();
  f.setBold(g.font_style == 1);
  // The character height is the height of the character cell, the font's line from
  // the top of its ascent to the bottom of its descent; in a small picture a text keeps
  // the size that can still be read.
  f.setPixelSize(100);
  double cell = QFontMetricsF(f).height() / 100.0;
  const int pixels = std::max(kLeastTextPixels, static_cast<int>(std::lround(std::min(h / cell, 1000.0))));
  f.setPixelSize(pixels);
  QFontMetricsF fm(f);
  // A text keeps the font's proportions; the character width only narrows it, where a
  // digit would be wider than it. A text raised to the least readable size is set as
  // the window sets its own words, in the font's size and proportions: the width asked
  // for belongs to a smaller character, and squeezed to it the letters run together
  // ("lc" reads "Ic").
  double digit = fm.horizontalAdvance(QLatin1Char('0'));
  const bool raised = pixels * cell > h;
  l.stretch = raised || digit <= 0 ? 1.0 : std::clamp(w / digit, 0.5, 1.0);
  QString s = QString::fromStdString(op.text);
  // A number stands where its digits are: the blanks that pad it to the width of its
  // field take no room, so that it keeps clear of the texts beside it.
  if (op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText) s = s.trimmed();
  double tw = fm.horizontalAdvance(s);
  // Alignment 0 left, 1 centred, 2 right; vertical 0 on the base line, 1 centred, 2 top.
  double x = g.text_align == 1 ? -tw / 2 : g.text_align == 2 ? -tw : 0.0;
  double y = g.text_valign == 1 ? (fm.ascent() - fm.descent()) / 2 : g.text_valign == 2 ? fm.ascent() : 0.0;
  l.path.addText(QPointF(x, y), f, s);
  l.box = l.path.boundingRect();
  l.pixels = pixels;
  l.rim_width = std::max(2.0, 0.25 * fm.height());
  return l;
}

// Empty (no letters) where the text has no letters or the figure gives it no size.
TextLayout lay_out_text(const Mapper& m, const DrawOp& op) {
  TextLayout t;
  const GraphicsState& g = op.gs;
  const QRectF& area = m.area();
  double h = g.char_height * area.height();
  double w = g.char_width * area.width();
  if (!(h > 0) || op.text.empty()) return t;
  std::string key = op.text;
  for (double x : {h, w}) key.append(reinterpret_cast<const char*>(&x), sizeof x);
  const bool number = op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText;
  for (int x : {g.font_style == 1 ? 1 : 0, number ? 1 : 0, g.text_align, g.text_valign}) {
    key.append(reinterpret_cast<const char*>(&x), sizeof x);
  }
  auto& kept = letterforms();
  auto found = kept.find(key);
  if (found == kept.end()) {
    if (kept.size() >= 1024) kept.clear();
    found = kept.emplace(std::move(key), set_letters(op, h, w)).first;
  }
  t.letters = &found->second;
  const QPointF at = m.at(op.v[0], op.v[1]);
  t.place.translate(at.x(), at.y());
  t.place.rotate(-g.text_angle);
  t.place.scale(t.letters->stretch, 1.0);
  t.rim_width = t.letters->rim_width;
  t.size = {static_cast<double>(t.letters->pixels), t.letters->stretch, t.rim_width};
  return t;
}

// The white ground under a text, in the coordinates of its letters. A white rim round
// the letters keeps a text readable where it stands on the lines or the hatching of the
// drawing. A number of a preview stands on a white plate as large as its ink with that
// rim, so that no line runs through its digits either; a word keeps the rim alone and
// leaves the bars beside it in sight. The ground hides what it covers: the texts are
// placed by it, not by their letters.
// `rim`, where positive, is the width of the rim in place of the text's own (a size
// that the placer fits between two lines close together).
QPainterPath ground_of(const Mapper& m, const DrawOp& op, const TextLayout& t, double rim_width) {
  const double width = rim_width > 0 ? rim_width : t.rim_width;
  QPainterPath ground;
  if (m.to_scale() && op.kind != DrawKind::Text) {
    const double r = width / 2;
    ground.addRect(t.letters->box.adjusted(-r, -r, r, r));
    return ground;
  }
  for (const auto& [kept_width, rim] : t.letters->rims) {
    if (kept_width == width) return rim;
  }
  QPainterPathStroker rim;
  rim.setWidth(width);
  rim.setJoinStyle(Qt::RoundJoin);
  rim.setCapStyle(Qt::SquareCap);
  ground = rim.createStroke(t.path());
  t.letters->rims.emplace_back(width, ground);
  return ground;
}

// Fills the path of a text (its ground, of the rim `rim`, or its letters, rim 0) with
// the painter's transform, as a stamp where the painter paints into whole pixels of its
// device (no scale of the device's own), else by filling the path.
void fill_text_path(QPainter& p, Letterforms& letters, const QPainterPath& path, double rim, const QColor& colour) {
  // The painter's own coordinates go into the device by `into` (a window's child paints
  // at its place in the window): a stamp is put down where a whole pixel of the device
  // is a whole unit of them.
  const QTransform full = p.deviceTransform();
  p.save();
  p.resetTransform();
  const QTransform into = p.deviceTransform();
  p.restore();
  if (p.device() == nullptr || p.device()->devicePixelRatio() != 1 || !full.isAffine() ||
      into.type() > QTransform::TxTranslate || into.dx() != std::floor(into.dx()) || into.dy() != std::floor(into.dy())) {
    p.fillPath(path, colour);
    return;
  }
  const double ix = std::floor(full.dx()), iy = std::floor(full.dy());
  const double fx = full.dx() - ix, fy = full.dy() - iy;
  const QRgb rgb = colour.rgba();
  Stamp* found = nullptr;
  for (Stamp& k : letters.stamps) {
    if (k.rim == rim && k.colour == rgb && k.m11 == full.m11() && k.m12 == full.m12() && k.m21 == full.m21() &&
        k.m22 == full.m22() && k.fx == fx && k.fy == fy) {
      found = &k;
      break;
    }
  }
  if (found == nullptr) {
    if (letters.stamps.size() >= 4) letters.stamps.erase(letters.stamps.begin());
    Stamp k{rim, rgb, full.m11(), full.m12(), full.m21(), full.m22(), fx, fy, {}, {}};
    const QTransform local(full.m11(), full.m12(), full.m21(), full.m22(), fx, fy);
    const QRect box = local.map(path).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    k.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    k.image.fill(Qt::transparent);
    k.at = box.topLeft();
    {
      QPainter q(&k.image);
      q.setRenderHint(QPainter::Antialiasing, true);
      q.translate(-box.left(), -box.top());
      q.setTransform(local, true);
      q.fillPath(path, colour);
    }
    letters.stamps.push_back(std::move(k));
    found = &letters.stamps.back();
  }
  p.save();
  p.resetTransform();
  p.drawImage(QPointF(ix + found->at.x() - into.dx(), iy + found->at.y() - into.dy()), found->image);
  p.restore();
}

void paint_text(QPainter& p, const Mapper& m, const DrawOp& op, TextLayer layer, const QTransform& move,
                double rim) {
  const TextLayout t = lay_out_text(m, op);
  if (t.empty()) return;
  p.save();
  p.setTransform(t.place * move, true);
  if (layer != TextLayer::Letters) {
    fill_text_path(p, *t.letters, ground_of(m, op, t, rim), rim > 0 ? rim : t.rim_width, Qt::white);
  }
  if (layer != TextLayer::Ground) fill_text_path(p, *t.letters, t.path(), 0, palette_colour(op.gs.colour));
  p.restore();
}

void paint_op(QPainter& p, const QRectF& area, const DrawOp& op, bool to_scale,
              TextLayer layer = TextLayer::Both, const QTransform& move = {}, double rim = 0) {
  Mapper m(area, op.gs, to_scale);
  if (!m.valid()) return;
  const std::vector<double>& v = op.v;
  p.setPen(pen_of(op.gs));
  p.setBrush(Qt::NoBrush);
  switch (op.kind) {
    case DrawKind::Clear:
      p.fillRect(area, Qt::white);
      break;
    case DrawKind::Rectangle:
      if (v.size() < 4) return;
      p.setBrush(brush_of(op.gs));
      p.drawRect(QRectF(m.at(v[0], v[1]), m.at(v[2], v[3])).normalized());
      break;
    case DrawKind::Circle:
      if (v.size() < 3) return;
      p.setBrush(brush_of(op.gs));
      p.drawEllipse(m.at(v[0], v[1]), v[2] * m.sx(), v[2] * m.sy());
      break;
    case DrawKind::Arc: {
      if (v.size() < 5) return;
      QPointF c = m.at(v[0], v[1]);
      double rx = v[2] * m.sx(), ry = v[2] * m.sy();
      // Angles count anticlockwise from the x axis, as QPainter's do on screen.
      p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), static_cast<int>(std::lround(v[3] * 16)),
                static_cast<int>(std::lround(v[4] * 16)));
      break;
    }
    case DrawKind::Line:
      if (v.size() < 4) return;
      p.drawLine(m.at(v[0], v[1]), m.at(v[2], v[3]));
      break;
    case DrawKind::Polygon: {
      QPolygonF poly;
      for (size_t i = 0; i + 1 < v.size(); i += 2) poly << m.at(v[i], v[i + 1]);
      if (poly.size() < 2) return;
      p.setBrush(brush_of(op.gs));
      p.drawPolygon(poly);
      break;
    }
    case DrawKind::Arrow:
      if (v.size() < 4) return;
      paint_arrow(p, m, op);
      break;
    case DrawKind::Text:
    case DrawKind::IntegerText:
    case DrawKind::RealText:
      if (v.size() < 2) return;
      paint_text(p, m, op, layer, move, rim);
      break;
  }
}

}  // namespace

void paint_display_list(QPainter& p, const QRectF& area, const DisplayList& list, bool to_scale) {
  p.save();
  p.setClipRect(area);
  p.fillRect(area, Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  if (!to_scale) {
    for (const DrawOp& op : list) paint_op(p, area, op, to_scale);
  } else {
    // In a preview the texts stand over the drawing: between two clearings of the
    // area, the lines and fills first, then the texts, so that a line drawn after a
    // size (a centre line through a column of sizes) does not run through it; the
    // grounds of all texts before their letters; each text where text_places puts it.
    const std::vector<TextPlace> places = text_places(area, list);
    auto is_text = [](const DrawOp& op) {
      return op.kind == DrawKind::Text || op.kind == DrawKind::IntegerText || op.kind == DrawKind::RealText;
    };
    auto from = list.begin();
    while (from != list.end()) {
      auto to = std::find_if(std::next(from), list.end(), [](const DrawOp& op) { return op.kind == DrawKind::Clear; });
      const QRectF drawn = drawing_area(area, list, static_cast<size_t>(from - list.begin()),
                                        static_cast<size_t>(to - list.begin()));
      for (auto it = from; it != to; ++it) {
        if (!is_text(*it)) paint_op(p, it->kind == DrawKind::Clear ? area : drawn, *it, to_scale);
      }
      // The leaders of sizes moved off their spans, thin, in the colour of their sizes.
      for (auto it = from; it != to; ++it) {
        const TextPlace& at = places[static_cast<size_t>(it - list.begin())];
        if (!is_text(*it) || !at.shown || at.leader.size() < 2) continue;
        QPen pen(palette_colour(it->gs.colour), leader_width());
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawPolyline(at.leader);
      }
      for (TextLayer layer : {TextLayer::Ground, TextLayer::Letters}) {
        for (auto it = from; it != to; ++it) {
          const TextPlace& at = places[static_cast<size_t>(it - list.begin())];
          if (is_text(*it) && at.shown) paint_op(p, drawn, *it, to_scale, layer, at.move, at.rim);
        }
      }
      from = to;
    }
  }
  p.restore();
}

QRectF drawing_area(const QRectF& area, const DisplayList& list, size_t from, size_t to) {
  // Where the lines and shapes of the picture fall in the area as it is, each with
  // half its pen.
  QRectF extent;
  auto take = [&](const QPointF& p, double half) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    const QRectF r(p.x() - half, p.y() - half, 2 * half, 2 * half);
    extent = extent.isNull() ? r : extent.united(r);
  };
  for (size_t i = from; i < to && i < list.size(); ++i) {
    const DrawOp& op = list[i];
    const std::vector<double>& v = op.v;
    Mapper m(area, op.gs, true);
    if (!m.valid()) continue;
    const double half = width_of(op.gs) / 2;
    switch (op.kind) {
      case DrawKind::Circle:
      case DrawKind::Arc:
        if (v.size() >= 3) {
          // A circle by its box; an arc by its points, a degree apart.
          const bool arc = op.kind == DrawKind::Arc && v.size() >= 5;
          const double start = arc ? v[3] : 0, sweep = arc ? v[4] : 360;
          const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep))), 4, 360);
          for (int k = 0; k <= steps; ++k) {
            const double t = (start + sweep * k / steps) * M_PI / 180;
            take(m.at(v[0] + std::abs(v[2]) * std::cos(t), v[1] + std::abs(v[2]) * std::sin(t)), half);
          }
        }
        break;
      case DrawKind::Rectangle:
      case DrawKind::Line:
      case DrawKind::Polygon:
      case DrawKind::Arrow: {
        const size_t n = op.kind == DrawKind::Polygon ? v.size() : std::min<size_t>(v.size(), 4);
        for (size_t k = 0; k + 1 < n; k += 2) take(m.at(v[k], v[k + 1]), half);
        break;
      }
      default:
        break;
    }
  }
  if (extent.isNull() || area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(extent)) return area;
  // A drawing that runs past its picture (a member far larger than its figure's scale
  // foresees) is shown whole: scaled down about its middle, and moved the least, to lie
  // in the picture a twentieth of it from the edges, as the figures keep their own.
  const double margin = 0.05 * std::min(area.width(), area.height());
  const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
  double k = 1;
  if (extent.width() > 0) k = std::min(k, inner.width() / extent.width());
  if (extent.height() > 0) k = std::min(k, inner.height() / extent.height());
  const double half_w = k * extent.width() / 2, half_h = k * extent.height() / 2;
  const QPointF centre(std::clamp(extent.center().x(), inner.left() + half_w, std::max(inner.left() + half_w, inner.right() - half_w)),
                       std::clamp(extent.center().y(), inner.top() + half_h, std::max(inner.top() + half_h, inner.bottom() - half_h)));
  QTransform fit;
  fit.translate(centre.x(), centre.y());
  fit.scale(k, k);
  fit.translate(-extent.center().x(), -extent.center().y());
  return fit.mapRect(area);
}

QTransform user_to_pixels(const QRectF& area, const GraphicsState& g, bool to_scale) {
  Mapper m(area, g, to_scale);
  if (!m.valid()) return {};
  const QPointF o = m.at(0, 0), x = m.at(1, 0), y = m.at(0, 1);
  return {x.x() - o.x(), x.y() - o.y(), y.x() - o.x(), y.y() - o.y(), o.x(), o.y()};
}

QRectF text_ink(const QRectF& area, const DrawOp& op, bool to_scale) {
  Mapper m(area, op.gs, to_scale);
  if (!m.valid() || op.v.size() < 2) return {};
  const TextLayout t = lay_out_text(m, op);
  if (t.empty()) return {};
  return t.place.mapRect(t.letters->box);
}

QPainterPath text_ground(const QRectF& area, const DrawOp& op, bool to_scale, double rim) {
  Mapper m(area, op.gs, to_scale);
  if (!m.valid() || op.v.size() < 2) return {};
  const TextLayout t = lay_out_text(m, op);
  if (t.empty()) return {};
  // The letters themselves hide what lies under them as well.
  return t.place.map(ground_of(m, op, t, rim).united(t.path()));
}

TextSize text_size(const QRectF& area, const DrawOp& op, bool to_scale) {
  Mapper m(area, op.gs, to_scale);
  if (!m.valid() || op.v.size() < 2) return {};
  const TextLayout t = lay_out_text(m, op);
  return t.empty() ? TextSize{} : t.size;
}

TextBoxes text_boxes(const QRectF& area, const DrawOp& op, bool to_scale, double narrow) {
  Mapper m(area, op.gs, to_scale);
  if (!m.valid() || op.v.size() < 2) return {};
  const TextLayout t = lay_out_text(m, op);
  if (t.empty()) return {};
  // The rim of a word runs along the outlines of its letters, half its width either
  // side; the plate of a number is its ink with that rim: either way no wider than the
  // letters' box and half the rim all round (without uniting the outlines, which costs
  // more than all the rest of placing a picture's texts).
  const QRectF& letters = t.letters->box;
  auto ground = [&](double rim_width) {
    const double r = (rim_width > 0 ? rim_width : t.rim_width) / 2;
    return t.place.mapRect(letters.adjusted(-r, -r, r, r));
  };
  return {t.place.mapRect(letters), ground(0), ground(narrow), t.size};
}

QPolygonF arrow_head(const QRectF& area, const DrawOp& op, bool to_scale) {
  Mapper m(area, op.gs, to_scale);
  if (!m.valid() || op.v.size() < 4) return {};
  return head_of_arrow(m, op);
}

double pen_width(const GraphicsState& g) { return width_of(g); }

}  // namespace zoq
