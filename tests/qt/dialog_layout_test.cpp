// Every dialog of the program as the desktop builds it, measured with the desktop's own
// font and scale: each caption readable in full in its box, no frame title or caption
// covered by another control, each dialog on a 1366 x 768 screen with its report pane
// open. Then one golden case of every module played on the real windows, the dialog
// measured again with the texts its routine put in, and photographed after the
// calculation with its pane open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/headless/headless.h"
#include "kit/kit.h"
#include "kit/qt/painting.h"
#include "kit/qt/qt_frontend.h"
#include "app/program.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "support/test_support.h"
#include "text/units.h"

namespace zoq {
namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------------ measures

// The room a caption takes in its widget and the room the widget gives it. A line of
// text needs the width of its advance and the height of its ink (the font's line
// spacing holds a margin above and below it); each further line of a wrapped caption
// adds the line spacing.
struct Room {
  QSize need, have;
  QRect ink;  // where the text stands, in the widget's coordinates
};

Room caption_room(QWidget* w) {
  QFontMetrics fm(w->font());
  // The ink of a line of text centred upright in `box`, from the left.
  auto ink_in = [&](const QString& t, const QRect& box) {
    int baseline = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
    QRect tight = fm.tightBoundingRect(t);
    return QRect(box.left(), baseline + tight.top(), fm.horizontalAdvance(t), tight.height());
  };
  if (auto* l = qobject_cast<QLabel*>(w)) {
    QRect box = l->contentsRect();
    const QString t = l->text();
    if (t.trimmed().isEmpty()) return {};
    QRect ink = ink_in(t, box);
    QSize need = ink.size();
    if (l->wordWrap()) {
      QRect r = fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, t);
      int lines = std::max(1, (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
      need = QSize(r.width(), (lines - 1) * fm.lineSpacing() + ink.height());
      ink = QRect(box.left(), box.top() + (box.height() - need.height()) / 2, need.width(), need.height());
    }
    return {need, box.size(), ink & box};
  }
  if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
    auto* a = static_cast<QAbstractButton*>(w);
    if (a->text().trimmed().isEmpty()) return {};
    QStyleOptionButton opt;
    opt.initFrom(a);
    opt.text = a->text();
    bool check = qobject_cast<QCheckBox*>(w) != nullptr;
    QRect contents = a->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                &opt, a);
    QRect ink = ink_in(a->text(), contents);
    return {QSize(a->sizeHint().width(), ink.height()), a->size(), ink & a->rect()};
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    if (b->text().trimmed().isEmpty()) return {};
    return {QSize(fm.horizontalAdvance(b->text()) + 8, fm.tightBoundingRect(b->text()).height()), b->size(), QRect()};
  }
  if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && e->isReadOnly()) {
    // A result line shows its text whole, from its first character to its last that
    // is not a blank, between the frame and the margins of the line.
    QString t = e->text();
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    if (t.trimmed().isEmpty()) return {};
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    // The line edit keeps two pixels either side of its text.
    contents.adjust(2, 0, -2, 0);
    return {QSize(fm.horizontalAdvance(t), fm.tightBoundingRect(t).height()), contents.size(), QRect()};
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    // A list shows each of its items whole, beside its arrow.
    int widest = 0;
    for (int i = 0; i < c->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(c->itemText(i).trimmed()));
    if (widest == 0) return {};
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    QSize need = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), c);
    return {QSize(need.width(), fm.height()), QSize(c->width(), std::max(c->height(), fm.height())), QRect()};
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().trimmed().isEmpty()) return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    QRect ink = ink_in(g->title(), label);
    return {QSize(label.right() + 1, ink.height()), g->size(), ink};
  }
  return {};
}

// The height of the builder's subscript cells, in dialog units.
constexpr int kSubscriptHeight = 8;

// The faults of a dialog as shown: captions that do not fit their box (result lines
// included) or are lower than a line, and captions or frame titles that another
// control covers. Only what is on screen counts.
std::vector<std::string> layout_faults(QWidget* dialog, const DialogResource& r, QtFrontend& fe) {
  std::vector<std::string> faults;
  std::vector<std::pair<const Control*, QWidget*>> shown;
  for (const Control& c : r.controls) {
    QWidget* w = fe.field_widget(r.id, c.id);
    if (w != nullptr && w->isVisibleTo(dialog)) shown.emplace_back(&c, w);
  }
  auto name = [&](const Control& c, QWidget* w) {
    QString text = w->property("text").toString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    return "dialog " + std::to_string(r.id) + " control " + std::to_string(c.id) + " \"" + text.toStdString() + "\"";
  };
  for (auto [c, w] : shown) {
    Room room = caption_room(w);
    if (room.need.isEmpty()) continue;
    if (room.need.width() > room.have.width() || room.need.height() > room.have.height()) {
      std::ostringstream os;
      os << name(*c, w) << ": needs " << room.need.width() << " x " << room.need.height() << " px, has "
         << room.have.width() << " x " << room.have.height();
      faults.push_back(os.str());
    }
    // A label is a line of its font high, from its ascent to its descent, so that its
    // letters keep clear of the controls above and below it; a subscript (a cell 8
    // units high) is set low and small on purpose.
    if (qobject_cast<QLabel*>(w) != nullptr && c->h > kSubscriptHeight &&
        room.have.height() < QFontMetrics(w->font()).height()) {
      faults.push_back(name(*c, w) + ": " + std::to_string(room.have.height()) + " px high, lower than a line of " +
                       std::to_string(QFontMetrics(w->font()).height()));
    }
    if (room.ink.isEmpty()) continue;
    // The caption's text against what every other control shows: the text of a label,
    // the box and text of a check box or radio button, the whole of a field. A frame
    // shows its lines behind everything, and its title, which is measured as a caption.
    // A field laid wholly over a caption after it is the resource's way of showing the
    // one or the other.
    QRect ink = room.ink.translated(w->pos());
    bool after = false;
    for (auto [c2, w2] : shown) {
      after = after || w2 == w;
      if (w2 == w || qobject_cast<QGroupBox*>(w2) != nullptr) continue;
      QRect other = w2->geometry();
      bool field = true;
      if (qobject_cast<QLabel*>(w2) != nullptr) {
        other = caption_room(w2).ink.translated(w2->pos());
        field = false;
      } else if (qobject_cast<QCheckBox*>(w2) != nullptr || qobject_cast<QRadioButton*>(w2) != nullptr) {
        other.setWidth(std::min(other.width(), w2->sizeHint().width()));
        field = false;
      }
      if (field && after && other.contains(ink)) continue;
      if (ink.intersects(other)) faults.push_back(name(*c, w) + ": its text lies under " + name(*c2, w2));
    }
    // No line of a frame runs through the text.
    for (auto [c2, w2] : shown) {
      auto* g = qobject_cast<QGroupBox*>(w2);
      if (g == nullptr || w2 == w) continue;
      QStyleOptionGroupBox opt;
      opt.initFrom(g);
      opt.text = g->title();
      opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      QRect f = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g).translated(g->pos());
      QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g).translated(g->pos());
      const QRect lines[] = {QRect(f.left(), f.top(), std::max(0, title.left() - 3 - f.left()), 1),
                             QRect(title.right() + 4, f.top(), std::max(0, f.right() - title.right() - 3), 1),
                             QRect(f.left(), f.bottom(), f.width(), 1), QRect(f.left(), f.top(), 1, f.height()),
                             QRect(f.right(), f.top(), 1, f.height())};
      for (const QRect& l : lines) {
        if (!l.isEmpty() && ink.intersects(l)) {
          faults.push_back(name(*c, w) + ": a line of " + name(*c2, w2) + " runs through its text");
          break;
        }
      }
    }
  }
  // A field that stands in a frame keeps two pixels between its edge and the frame's
  // lines, so that the one is not taken for the other.
  auto is_field = [](const Control& c) {
    switch (c.kind) {
      case ControlKind::Integer:
      case ControlKind::Real:
      case ControlKind::Text:
      case ControlKind::Spin:
      case ControlKind::Menu:
      case ControlKind::Result: return true;
      default: return false;
    }
  };
  for (auto [c, w] : shown) {
    auto* g = qobject_cast<QGroupBox*>(w);
    if (g == nullptr) continue;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect f = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g).translated(g->pos());
    const QRect inside = f.adjusted(3, 3, -3, -3);
    for (auto [c2, w2] : shown) {
      if (!is_field(*c2) || !f.contains(w2->geometry().topLeft())) continue;
      if (!inside.contains(w2->geometry())) faults.push_back(name(*c2, w2) + ": on a line of " + name(*c, w));
    }
  }
  return faults;
}

// ------------------------------------------------------------------ pictures

// What a picture paints, in its pixels, as the texts are measured against it: the
// lines (a rectangle's and a polygon's edges, an arrow's shaft and head, a circle's
// rim), the solid shapes (filled bars and areas; a hatched area counts by its edges,
// as a text's white rim keeps it readable over the hatching) and the texts' letters.
struct PaintedPicture {
  struct Stroke {
    QPointF a, b;
    double half = 0.5;  // half the pen's width
    std::string what;
  };
  struct Rim {
    QPointF centre;
    double r = 0, half = 0.5;
    std::string what;
  };
  struct Solid {
    QPainterPath shape;
    std::string what;
  };
  struct Letters {
    QRectF ink;
    std::string what;
  };
  std::vector<Stroke> strokes;
  std::vector<Rim> rims;
  std::vector<Solid> solids;
  std::vector<Letters> texts;
};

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

// The primitives painted last into `area`: those after the last clearing of the field.
PaintedPicture painted(const QRectF& area, const DisplayList& list) {
  PaintedPicture pic;
  auto from = list.begin();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->kind == DrawKind::Clear) from = std::next(it);
  }
  for (auto it = from; it != list.end(); ++it) {
    const DrawOp& op = *it;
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
        if (!ink.isEmpty()) pic.texts.push_back({ink, what});
        break;
      }
      case DrawKind::Clear:
        break;
    }
  }
  return pic;
}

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

// The texts of a picture against everything else it paints: a text's letters meet no
// line, bar or other text, and stay inside the picture.
std::vector<std::string> picture_faults(QWidget* picture, const DisplayList& list, const std::string& where) {
  std::vector<std::string> faults;
  const QRectF area = static_cast<QFrame*>(picture)->contentsRect();
  const PaintedPicture pic = painted(area, list);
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
  return faults;
}

std::string lines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\n";
  return s;
}

// Keeps a picture in $ZOQ_ARTIFACTS for a person to look at (not compared).
void save_artifact(const QImage& img, const std::string& name) {
  EXPECT_FALSE(img.isNull()) << name;
  const char* dir = std::getenv("ZOQ_ARTIFACTS");
  if (dir == nullptr || *dir == '\0') return;
  QDir().mkpath(QString::fromUtf8(dir));
  QString path = QString::fromUtf8(dir) + "/" + QString::fromStdString(name);
  EXPECT_TRUE(img.save(path)) << path.toStdString();
}

// ------------------------------------------------------------------ every resource

class DialogLayout : public testing::Test {
 protected:
  void SetUp() override {
    test::fresh_drives();
    auto f = std::make_unique<QtFrontend>();
    fe_ = f.get();
    install_kit(std::make_unique<Kit>(std::move(f), std::make_unique<FixedClock>(test::kTestDate)));
    register_all_modules(registry_);
    for (const DialogResource& d : registry_.dialogs()) {
      if (kit().dialog_resource(d.id) == nullptr) kit().add_dialog_resource(d);
    }
  }
  void TearDown() override {
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  Registry registry_;
  QtFrontend* fe_ = nullptr;
};

TEST_F(DialogLayout, EveryCaptionFitsItsBoxAndNoControlCoversAnother) {
  std::vector<std::string> faults;
  std::set<int> seen;
  for (const DialogResource& r : registry_.dialogs()) {
    if (!seen.insert(r.id).second) continue;
    WDialogLoad(r.id);
    QWidget* w = fe_->dialog_window(r.id);
    ASSERT_NE(w, nullptr) << r.id;
    for (const std::string& f : layout_faults(w, r, *fe_)) faults.push_back(f);
    // The whole resource, every control with its own text, before any module fills it.
    save_artifact(w->grab().toImage(), "resource-" + std::to_string(r.id) + ".png");
    WDialogUnload();
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << lines(faults);
}

// Every dialog at every height a module gives it (the resource's, the closed and the
// open report pane) fits the room a 1366 x 768 screen leaves it, with every control it
// shows inside it.
TEST_F(DialogLayout, EveryDialogWithItsPaneFitsTheLeastScreen) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), kLeastScreen);
  const QSize room = dialog_room(screen);
  EXPECT_EQ(room, QSize(1366, 768 - kTaskBar - kTitleBar));
  std::vector<std::string> faults;
  for (const auto& [code, row] : registry_.rows()) {
    const DialogResource* r = kit().dialog_resource(row.item.dialog);
    if (r == nullptr) continue;
    WDialogLoad(r->id);
    QWidget* w = fe_->dialog_window(r->id);
    ASSERT_NE(w, nullptr);
    for (int height : {r->height, row.pane_open, row.item.height}) {
      if (height <= 0) continue;
      WDialogSize(-1, height);
      std::string where = "module " + std::to_string(code) + " dialog " + std::to_string(r->id) + " at " +
                          std::to_string(height) + " units";
      if (w->width() > room.width() || w->height() > room.height()) {
        faults.push_back(where + ": " + std::to_string(w->width()) + " x " + std::to_string(w->height()) + " px");
      }
      for (const Control& c : r->controls) {
        QWidget* f = fe_->field_widget(r->id, c.id);
        if (f != nullptr && f->isVisibleTo(w) && !w->rect().contains(f->geometry())) {
          faults.push_back(where + ": control " + std::to_string(c.id) + " reaches beyond the dialog");
        }
      }
    }
    WDialogUnload();
  }
  EXPECT_TRUE(faults.empty()) << lines(faults);
}

// ------------------------------------------------------------------ every module played

// A golden case of a module, played on the Qt frontend.
struct PlayedCase {
  int module = 0;
  int dialog = 0;
  std::string name;     // the golden case
  std::string script;   // its commands
  bool boxed = false;   // it shows a message box
  std::string picture;  // the name of the dialog's picture among the artifacts
};

void PrintTo(const PlayedCase& c, std::ostream* os) { *os << c.name; }

// Every golden case that opens a module's dialog and calculates, in the order of the
// names; the commands are those of the case's transcript up to the dialog's close.
std::vector<PlayedCase> golden_cases() {
  Registry registry;
  register_all_modules(registry);
  std::vector<fs::path> transcripts;
  for (const fs::directory_entry& family : fs::directory_iterator(test::test_dir())) {
    fs::path golden = family.path() / "golden";
    if (!fs::is_directory(golden)) continue;
    for (const fs::directory_entry& c : fs::directory_iterator(golden)) {
      if (fs::exists(c.path() / "transcript.txt")) transcripts.push_back(c.path() / "transcript.txt");
    }
  }
  std::sort(transcripts.begin(), transcripts.end());
  std::vector<PlayedCase> cases;
  for (const fs::path& t : transcripts) {
    std::ifstream in(t);
    std::string line, script;
    bool calculated = false, boxed = false;
    const ModuleRow* row = nullptr;
    // The commands up to the dialog's close or the next menu item.
    while (std::getline(in, line)) {
      if (line.rfind("message:", 0) == 0) boxed = true;
      if (line.rfind("> ", 0) != 0) continue;
      std::istringstream cmd(line.substr(2));
      std::string verb;
      int id = 0;
      cmd >> verb >> id;
      if (verb == "close" || (verb == "menu" && row != nullptr)) break;
      if (verb == "menu") {
        const MenuModule* m = module_by_input(id);
        if (m == nullptr) break;
        row = registry.find(m->code);
        if (row == nullptr) break;
      }
      if (verb == "button" && (id == 2 || id == 1105)) break;
      if (verb == "button" && registry.is_calculate_button(id)) calculated = true;
      script += line.substr(2) + "\n";
    }
    if (row == nullptr || row->item.dialog == 0 || !calculated) continue;
    cases.push_back({row->code, row->item.dialog, t.parent_path().filename().string(), script, boxed, {}});
  }
  return cases;
}

// For every module with a dialog, its first golden case by name that calculates
// without a message box (or with one, where every case of the module shows one).
std::vector<PlayedCase> played_cases() {
  std::map<int, PlayedCase> by_module;
  for (const PlayedCase& c : golden_cases()) {
    auto it = by_module.find(c.module);
    if (it == by_module.end() || (it->second.boxed && !c.boxed)) by_module[c.module] = c;
  }
  std::vector<PlayedCase> cases;
  for (auto& [code, c] : by_module) {
    c.picture = "dialog-" + std::to_string(c.dialog) + "-module-" + std::to_string(c.module) + ".png";
    cases.push_back(c);
  }
  return cases;
}

// The modules whose previews keep every text clear of the drawing's lines and bars,
// of the other texts and of the picture's edge. The previews of the other modules
// still write some of their sizes on a line of the drawing, where a white plate breaks
// the line under the digits.
const std::set<int> kMeasuredPictures = {212, 225, 226, 401, 503, 707, 805, 905, 906, 1201};

// The further golden cases of those modules whose pictures differ from that of the
// case played above in where a line, a bar or a text stands (another section, a flange,
// another angle of the diagonal bars, another mesh); a case that only changes values
// draws the same picture and is left to the played one.
const std::set<std::string> kFurtherPictures = {
    "212-absent-240", "212-absent-450-1100", "212-accidental-eccentricity", "212-grade-500", "212-h-below-b",
    "212-lightest-arrangement", "fit-400-mesh25", "401-base-moment", "503-seismic-outside-the-ends",
    "503-whole-height-dense", "707-small-core", "707-unequal-mesh", "805-e0-at-055", "805-i-section",
    "805-wide-compression-flange", "905-eta-raised", "905-too-slender", "906-grade-one-negative-moments",
    "906-grade-three", "1201-t-section", "1201-t-section-resolved-in-the-flange"};

// Those further cases, each photographed under its own name.
std::vector<PlayedCase> measured_cases() {
  std::vector<PlayedCase> cases;
  for (PlayedCase& c : golden_cases()) {
    if (kFurtherPictures.count(c.name) == 0) continue;
    c.picture = "dialog-" + std::to_string(c.dialog) + "-" + c.name + ".png";
    cases.push_back(c);
  }
  return cases;
}

// Plays the case's commands on the real windows, then opens the report pane, checks
// the dialog as it now stands and photographs it.
class PlayedModule : public testing::TestWithParam<PlayedCase> {
 protected:
  void SetUp() override {
    test::fresh_drives();
    auto f = std::make_unique<QtFrontend>();
    fe_ = f.get();
    install_kit(std::make_unique<Kit>(std::move(f), std::make_unique<FixedClock>(test::kTestDate)));
  }
  void TearDown() override {
    close_all_units();
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  QtFrontend* fe_ = nullptr;
};

TEST_P(PlayedModule, DialogAfterTheCalculationWithItsPane) {
  const PlayedCase& c = GetParam();
  std::istringstream script(c.script);
  std::ostringstream transcript;
  ScriptPlayer player(script, &transcript);
  Registry registry;
  register_all_modules(registry);
  const DialogResource* res = nullptr;
  for (const DialogResource& d : registry.dialogs()) {
    if (d.id == c.dialog) res = &d;
  }
  ASSERT_NE(res, nullptr);
  enum { Playing, Pane, Look, Done } stage = Playing;
  fe_->set_message_box_hook([](QMessageBox&) {});
  // A program that hangs is ended rather than waited for.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the program did not end\n" << transcript.str();
    stage = Done;
    fe_->post({kCloseRequest, {kMainWindow, 0, 0}});
  });
  watchdog.start(60000);
  // The commands run as the program waits for the user. At the end of the script the
  // windows the case opened are closed, the pane is opened, and at the next wait the
  // dialog is looked at; then the program is closed.
  fe_->set_idle_hook([&] {
    while (stage == Playing && !kit().has_event()) {
      if (!player.step(kit())) stage = Pane;
    }
    if (kit().has_event()) return;
    if (!kit().children().empty()) {
      kit().post({kCloseRequest, {kit().children().rbegin()->first, 0, 0}});
      return;
    }
    Dialog* d = kit().dialog(c.dialog);
    if (stage == Pane) {
      stage = Look;
      auto pane = d != nullptr ? d->fields.find(1124) : std::map<int, FieldValue>::iterator();
      if (d != nullptr && d->visible(1124) && pane->second.text == "打开简报") {
        kit().WDialogSelect(c.dialog);
        kit().post({kPushButton, {kDialogWindowBase + c.dialog, 1124, 0}});
        return;
      }
    }
    if (stage == Look) {
      stage = Done;
      QCoreApplication::processEvents();
      QWidget* w = fe_->dialog_window(c.dialog);
      if (d == nullptr || w == nullptr || !w->isVisible()) {
        ADD_FAILURE() << "the dialog is not on screen\n" << transcript.str();
      } else {
        std::vector<std::string> faults = layout_faults(w, *res, *fe_);
        EXPECT_TRUE(faults.empty()) << lines(faults);
        std::vector<std::string> drawn;
        for (const Control& ctl : res->controls) {
          QWidget* f = fe_->field_widget(c.dialog, ctl.id);
          if (kMeasuredPictures.count(c.module) == 0 || ctl.kind != ControlKind::Picture || f == nullptr ||
              !f->isVisibleTo(w)) {
            continue;
          }
          for (const std::string& fault :
               picture_faults(f, kit().display_list(c.dialog, ctl.id), "picture " + std::to_string(ctl.id))) {
            drawn.push_back(fault);
          }
        }
        EXPECT_TRUE(drawn.empty()) << lines(drawn);
        save_artifact(w->grab().toImage(), c.picture);
      }
    }
    kit().post({kCloseRequest, {kMainWindow, 0, 0}});
  });
  EXPECT_EQ(ZOQ(), 0);
  EXPECT_EQ(stage, Done) << transcript.str();
  EXPECT_FALSE(player.malformed());
}

// Every dialog is looked at: every module that opens one has a golden case to play.
TEST(PlayedModules, EveryModuleWithADialogHasACase) {
  Registry registry;
  register_all_modules(registry);
  std::set<int> played;
  for (const PlayedCase& c : played_cases()) played.insert(c.module);
  std::vector<int> missing;
  for (const auto& [code, row] : registry.rows()) {
    if (row.item.dialog != 0 && played.count(code) == 0) missing.push_back(code);
  }
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

// Every further case measured is a golden case of a measured module, played apart from
// the one played for its module: a case renamed or gone is not silently left out.
TEST(PlayedModules, EveryFurtherPictureIsAGoldenCaseOfAMeasuredModule) {
  std::set<std::string> played;
  for (const PlayedCase& c : played_cases()) played.insert(c.name);
  std::set<std::string> found;
  for (const PlayedCase& c : measured_cases()) {
    EXPECT_EQ(kMeasuredPictures.count(c.module), 1u) << c.name;
    EXPECT_EQ(played.count(c.name), 0u) << c.name;
    found.insert(c.name);
  }
  std::vector<std::string> missing;
  for (const std::string& n : kFurtherPictures) {
    if (found.count(n) == 0) missing.push_back(n);
  }
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(GoldenCases, PlayedModule, testing::ValuesIn(played_cases()),
                         [](const testing::TestParamInfo<PlayedCase>& info) {
                           return "module_" + std::to_string(info.param.module);
                         });

// The measured pictures after the further cases of their modules.
INSTANTIATE_TEST_SUITE_P(MeasuredPictures, PlayedModule, testing::ValuesIn(measured_cases()),
                         [](const testing::TestParamInfo<PlayedCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace zoq
