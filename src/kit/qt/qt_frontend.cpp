#include "kit/qt/qt_frontend.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QKeyEvent>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <locale>

#include "kit/qt/painting.h"

namespace zoq {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int px(double units) { return static_cast<int>(std::lround(units * kDialogUnit)); }

// A report as shown: lines without their CR and without the blanks that pad them, and
// no run of empty lines at the end. The report field gets the whole report buffer,
// lines padded to 120 bytes and blanks up to its 6,000 bytes after the last one; shown
// as they are, the blanks would stretch the pane's scroll range over thousands of
// empty columns.
QString report_text(const std::string& text) {
  QStringList lines = qs(text).split(QLatin1Char('\n'));
  for (QString& l : lines) {
    qsizetype n = l.size();
    while (n > 0 && (l[n - 1] == QLatin1Char(' ') || l[n - 1] == QLatin1Char('\r'))) --n;
    l.truncate(n);
  }
  while (lines.size() > 1 && lines.back().isEmpty() && lines[lines.size() - 2].isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n'));
}

const char* const kFieldProperty = "zoq_field";
const char* const kDialogProperty = "zoq_dialog";

// The numeric fields refuse, while the user types, a text that is no number or that
// no further typing can bring back into the field's range, as a Windows numeric field
// does. A blank field stays possible: the program reads it as -999.
class NumberValidator : public QValidator {
 public:
  NumberValidator(bool integer, double lo, double hi, QObject* parent)
      : QValidator(parent), integer_(integer), ranged_(lo != hi), lo_(lo), hi_(hi) {
    if (integer_ && !ranged_) {
      ranged_ = true;
      lo_ = INT_MIN;
      hi_ = INT_MAX;
    }
  }

  State validate(QString& input, int&) const override {
    static const QRegularExpression integer_form(QStringLiteral("^[+-]?[0-9]*$"));
    static const QRegularExpression real_form(QStringLiteral("^[+-]?([0-9]*)\\.?([0-9]*)([eE][+-]?[0-9]*)?$"));
    QString t = input.trimmed();
    if (t.isEmpty()) return Intermediate;
    QRegularExpressionMatch m = (integer_ ? integer_form : real_form).match(t);
    if (!m.hasMatch()) return Invalid;
    bool negative = t.startsWith(QLatin1Char('-'));
    if (negative && ranged_ && lo_ >= 0) return Invalid;
    static const QRegularExpression digit_first(QStringLiteral("^[+-]?\\.?[0-9]"));
    bool has_digit = t.contains(digit_first);
    if (!integer_) {
      bool exponent = !m.captured(3).isEmpty();
      if (exponent && !has_digit) return Invalid;
      if (exponent && !m.captured(3).back().isDigit()) return Intermediate;
    }
    if (!has_digit) return Intermediate;
    bool ok = false;
    double v = integer_ ? static_cast<double>(t.toLongLong(&ok)) : t.toDouble(&ok);
    if (!ok) return integer_ ? Invalid : Intermediate;
    if (!ranged_ || (v >= lo_ && v <= hi_)) return Acceptable;
    // More digits only move a number further from zero.
    if (v > hi_ && v >= 0) return Invalid;
    if (v < lo_ && v < 0) return Invalid;
    return Intermediate;
  }

 private:
  bool integer_;
  bool ranged_;
  double lo_, hi_;
};

// An integer field with up and down arrows. Unlike a QSpinBox it can be left blank,
// which the program reads as -999, as it reads any blank integer field.
class SpinField : public QWidget {
 public:
  SpinField(const Control& c, QWidget* parent) : QWidget(parent) {
    lo_ = c.lo != c.hi ? std::max<double>(c.lo, INT_MIN) : INT_MIN;
    hi_ = c.lo != c.hi ? std::min<double>(c.hi, INT_MAX) : INT_MAX;
    edit = new QLineEdit(this);
    auto* v = new NumberValidator(true, lo_, hi_, edit);
    v->setLocale(QLocale::c());
    edit->setValidator(v);
    edit->installEventFilter(this);
    up_ = make_arrow(Qt::UpArrow, 1);
    down_ = make_arrow(Qt::DownArrow, -1);
    setFocusProxy(edit);
    QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) {
      if (edited) edited(t);
    });
  }

  void set_read_only(bool on) {
    edit->setReadOnly(on);
    up_->setEnabled(!on);
    down_->setEnabled(!on);
  }

  QLineEdit* edit = nullptr;
  std::function<void(const QString&)> edited;

 protected:
  void resizeEvent(QResizeEvent*) override {
    int bw = std::min(16, width() / 3);
    edit->setGeometry(0, 0, width() - bw, height());
    up_->setGeometry(width() - bw, 0, bw, height() / 2);
    down_->setGeometry(width() - bw, height() / 2, bw, height() - height() / 2);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == edit && e->type() == QEvent::KeyPress) {
      int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        step(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    return QWidget::eventFilter(o, e);
  }

 private:
  QToolButton* make_arrow(Qt::ArrowType arrow, int delta) {
    auto* b = new QToolButton(this);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, this, [this, delta] { step(delta); });
    return b;
  }

  // One step up or down, kept in the range; a step on a blank field gives the bottom
  // of the range, or 0 when the range takes it.
  void step(int delta) {
    if (edit->isReadOnly() || !isEnabled()) return;
    bool ok = false;
    long long v = edit->text().trimmed().toLongLong(&ok);
    if (!ok) v = lo_ > 0 ? static_cast<long long>(lo_) - delta : 0 - delta;
    v = std::clamp<long long>(v + delta, static_cast<long long>(lo_), static_cast<long long>(hi_));
    QString t = QString::number(v);
    if (t == edit->text()) return;
    edit->setText(t);
    if (edited) edited(t);
  }

  double lo_, hi_;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};

// The room that a frame's title takes at the top of its box: the ink of a Chinese
// character from a pixel below the box's top, the text from 7 pixels in.
QRect frame_title(const QFontMetrics& fm, const QString& title) {
  int baseline = 1 - fm.tightBoundingRect(QStringLiteral("国")).top();
  return {7, baseline - fm.ascent(), title.isEmpty() ? 0 : fm.horizontalAdvance(title), fm.height()};
}

// The parts of a heading that stands over a row of fields: divided by "｜" or by a run
// of blanks, as the resource spaced them for a font of fixed width.
QStringList heading_parts(const QString& text) {
  static const QRegularExpression divider(QStringLiteral("｜|\\s{2,}"));
  QStringList parts;
  for (const QString& p : text.split(divider)) {
    if (!p.trimmed().isEmpty()) parts << p.trimmed();
  }
  return parts;
}

// A result line: the program's text, read-only, shown whole in its field. A line wider
// than the field keeps the window's size and is set narrower, its letters drawn closer
// across until its end is in the field, as a preview narrows a number too wide for its
// place: the end of a line is often its verdict and what to change ("…,钢筋净距32.0mm<42.0mm,
// 不满足9.2.1条"), which a field cut at its edge hides, and a smaller size could not be read
// in a field one line high. It is set no narrower than kLeastResultStretch: a line that
// would need less (a field made narrow by the user's font) keeps that stretch and shows
// whole in its tooltip, and the field scrolls to its end as any line edit does.
class ResultField : public QLineEdit {
 public:
  explicit ResultField(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

  void show_text(const QString& text) {
    if (this->text() != text) {
      setText(text);
      if (!hasFocus()) setCursorPosition(0);
    }
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLineEdit::resizeEvent(e);
    fit();
  }
  // The window's font may change on another screen: the stretch follows it.
  void changeEvent(QEvent* e) override {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange && !fitting_) fit();
  }

 private:
  // The width between the frame and the margins of the line, less the two pixels that a
  // line edit keeps either side of its text.
  int room() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins()).width() - 4;
  }

  // Sets the text in the greatest stretch, in per cent of the font's own width, that
  // shows it whole (its blanks at the end aside): 100 where it fits as it is, and not
  // less than kLeastResultStretch; a text that does not fit even so is given whole to
  // the tooltip (none where it fits).
  void fit() {
    fitting_ = true;
    QString shown = text();
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    QFont f = font();
    f.setStretch(QFont::Unstretched);
    const int space = room();
    int stretch = QFont::Unstretched;
    const double natural = QFontMetricsF(f).horizontalAdvance(shown);
    bool whole = true;
    if (space > 0 && natural > space) {
      stretch = std::max(kLeastResultStretch, static_cast<int>(std::floor(100.0 * space / natural)));
      // The advances of a stretched font are rounded to its pixels: a step narrower
      // where they round past the field.
      for (f.setStretch(stretch); stretch > kLeastResultStretch && QFontMetricsF(f).horizontalAdvance(shown) > space;
           f.setStretch(--stretch)) {
      }
      whole = QFontMetricsF(f).horizontalAdvance(shown) <= space;
    }
    const QString tip = whole ? QString() : shown;
    if (toolTip() != tip) setToolTip(tip);
    const int now = font().stretch() == QFont::AnyStretch ? QFont::Unstretched : font().stretch();
    if (now != stretch) {
      QFont only;
      only.setStretch(stretch);
      setFont(only);
    }
    fitting_ = false;
  }

  bool fitting_ = false;
};

// A heading over a row of fields, laid out for the window's font: each of its parts
// starts where its own field does. A text whose parts do not match its fields stands
// whole, as a label does.
class HeadingLabel : public QWidget {
 public:
  HeadingLabel(std::vector<int> lefts, QWidget* parent) : QWidget(parent), lefts_(std::move(lefts)) {}

  void set_text(const QString& text) {
    QStringList parts = heading_parts(text);
    split_ = parts.size() == static_cast<qsizetype>(lefts_.size());
    if (!split_) parts = QStringList{text};
    while (labels_.size() < static_cast<size_t>(parts.size())) {
      auto* l = new QLabel(this);
      l->setTextFormat(Qt::PlainText);
      l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      labels_.push_back(l);
    }
    while (labels_.size() > static_cast<size_t>(parts.size())) {
      delete labels_.back();
      labels_.pop_back();
    }
    for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(parts[static_cast<qsizetype>(i)]);
    place();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { place(); }

 private:
  void place() {
    for (size_t i = 0; i < labels_.size(); ++i) {
      const int left = split_ ? lefts_[i] : 0;
      const int right = split_ && i + 1 < lefts_.size() ? lefts_[i + 1] : width();
      labels_[i]->setGeometry(left, 0, std::max(1, right - left), height());
    }
  }

  std::vector<int> lefts_;  // pixels of each part's field from the heading's left
  bool split_ = false;
  std::vector<QLabel*> labels_;
};

// The Fusion look, with the frames drawn as the dialogs were laid out for: the title
// stands on the frame's top line, which runs through its middle and leaves a gap for
// it, so that the first row inside needs no more than the height of the title's ink
// below the frame's top.
class DialogStyle : public QProxyStyle {
 public:
  explicit DialogStyle(QStyle* base) : QProxyStyle(base) {}

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (cc != CC_GroupBox || g == nullptr) return QProxyStyle::subControlRect(cc, opt, sc, w);
    QRect title = frame_title(g->fontMetrics, g->text);
    int line = title.center().y();
    switch (sc) {
      case SC_GroupBoxLabel: return title;
      case SC_GroupBoxFrame: return opt->rect.adjusted(0, line, 0, 0);
      case SC_GroupBoxContents: return opt->rect.adjusted(3, title.bottom() + 1, -3, -3);
      default: return QProxyStyle::subControlRect(cc, opt, sc, w);
    }
  }

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (cc != CC_GroupBox || g == nullptr) return QProxyStyle::drawComplexControl(cc, opt, p, w);
    QRect title = subControlRect(cc, opt, SC_GroupBoxLabel, w);
    // The frame in the colours of Fusion's own: a dark line with a light one inside.
    QRectF frame = QRectF(subControlRect(cc, opt, SC_GroupBoxFrame, w)).adjusted(0.5, 0.5, -1.5, -1.5);
    QColor window = opt->palette.color(QPalette::Window);
    p->save();
    if (!g->text.isEmpty()) {
      QRegion outside(opt->rect);
      p->setClipRegion(outside.subtracted(QRegion(title.adjusted(-3, 0, 3, 0))));
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(window.lighter(108), 1));
    p->drawRoundedRect(frame.translated(1, 1), 2, 2);
    p->setPen(QPen(window.darker(140), 1));
    p->drawRoundedRect(frame, 2, 2);
    p->restore();
    if (!g->text.isEmpty()) {
      p->save();
      p->setPen(QPen(opt->palette.windowText(), 1));
      proxy()->drawItemText(p, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, g->palette,
                            (g->state & State_Enabled) != 0, g->text, QPalette::WindowText);
      p->restore();
    }
  }
};

}  // namespace

QSize dialog_room(const QScreen* screen) {
  if (screen == nullptr) return {kLeastScreen.width(), kLeastScreen.height() - kTaskBar - kTitleBar};
  QRect avail = screen->availableGeometry();
  // A desktop that does not say what its task bar takes is given one.
  int bar = avail.height() == screen->geometry().height() ? kTaskBar : 0;
  return {avail.width(), avail.height() - bar - kTitleBar};
}

// ---------------------------------------------------------------- graphics area

// The main window's graphics area or a picture field: paints the display list of its
// target.
class GraphicsArea : public QFrame {
 public:
  GraphicsArea(QtFrontend& fe, int dialog, int field, QWidget* parent)
      : QFrame(parent), fe_(fe), dialog_(dialog), field_(field) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    static const DisplayList none;
    const DisplayList& list = fe_.kit() != nullptr ? fe_.kit()->display_list(dialog_, field_) : none;
    paint_display_list(p, contentsRect(), list, dialog_ != 0);
    drawFrame(&p);
  }

 private:
  QtFrontend& fe_;
  int dialog_, field_;
};

// ---------------------------------------------------------------- status bar

// The parts of the status bar; their widths are given in ten-thousandths of the bar,
// -1 for the rest of it.
class StatusParts : public QWidget {
 public:
  explicit StatusParts(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(QFontMetrics(font()).height() + 6);
  }

  void set(const std::vector<int>& parts, const std::vector<std::string>& texts) {
    size_t n = std::max(parts.size(), texts.size());
    while (labels_.size() < n) {
      auto* l = new QLabel(this);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      l->setTextFormat(Qt::PlainText);
      l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
      l->show();
      labels_.push_back(l);
    }
    while (labels_.size() > n) {
      delete labels_.back();
      labels_.pop_back();
    }
    parts_ = parts;
    for (size_t i = 0; i < n; ++i) labels_[i]->setText(i < texts.size() ? qs(texts[i]) : QString());
    relayout();
  }

  const std::vector<QLabel*>& labels() const { return labels_; }

 protected:
  void resizeEvent(QResizeEvent*) override { relayout(); }

 private:
  void relayout() {
    int x = 0;
    for (size_t i = 0; i < labels_.size(); ++i) {
      int w = width() - x;
      if (i < parts_.size() && parts_[i] >= 0 && i + 1 < labels_.size()) {
        w = std::min(w, static_cast<int>(static_cast<long long>(parts_[i]) * width() / 10000));
      }
      labels_[i]->setGeometry(x, 0, std::max(0, w), height());
      x += std::max(0, w);
    }
  }

  std::vector<QLabel*> labels_;
  std::vector<int> parts_;
};

// ---------------------------------------------------------------- main window

class MainView : public QMainWindow {
 public:
  explicit MainView(QtFrontend& fe) : fe_(fe) {
    graphics = new GraphicsArea(fe, 0, 0, this);
    setCentralWidget(graphics);
    status = new StatusParts(this);
    statusBar()->addWidget(status, 1);
    statusBar()->setSizeGripEnabled(true);
    menuBar()->setNativeMenuBar(false);
  }

  void build_menu(const Kit& kit) {
    for (QMenu* m : menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) m->deleteLater();
    menuBar()->clear();
    actions.clear();
    for (const MenuEntry& e : kit.menu().top) {
      if (e.popup) {
        QMenu* m = menuBar()->addMenu(qs(e.caption));
        add_entry(kit, e.id, m->menuAction());
        add_children(kit, m, e.children);
      } else {
        QAction* a = menuBar()->addAction(qs(e.caption));
        add_item(kit, e.id, a);
      }
    }
  }

  GraphicsArea* graphics = nullptr;
  StatusParts* status = nullptr;
  std::multimap<int, QAction*> actions;

 protected:
  // Only the program ends itself: the close box asks it to.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    fe_.post({kCloseRequest, {kMainWindow, 0, 0}});
  }

 private:
  void add_children(const Kit& kit, QMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
      if (e.popup) {
        QMenu* m = menu->addMenu(qs(e.caption));
        add_entry(kit, e.id, m->menuAction());
        add_children(kit, m, e.children);
      } else if (e.caption.empty()) {
        menu->addSeparator();
      } else {
        add_item(kit, e.id, menu->addAction(qs(e.caption)));
      }
    }
  }

  void add_item(const Kit& kit, int id, QAction* a) {
    add_entry(kit, id, a);
    QObject::connect(a, &QAction::triggered, this, [this, id] { fe_.post({kMenuSelect, {kMainWindow, id, 0}}); });
  }

  void add_entry(const Kit& kit, int id, QAction* a) {
    a->setEnabled(kit.menu_enabled(id));
    actions.emplace(id, a);
  }

  QtFrontend& fe_;
};

// ---------------------------------------------------------------- dialogs

class DialogView : public QWidget {
 public:
  DialogView(QtFrontend& fe, int id, const Dialog& d, QWidget* parent)
      : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::WindowSystemMenuHint),
        fe_(fe),
        id_(id),
        close_button_(d.res->close_button) {
    for (const Control& c : d.res->controls) {
      QWidget* w = c.heads.empty() ? make_control(c) : make_heading(c, *d.res);
      if (w == nullptr) continue;
      if (c.heads.empty()) w->setGeometry(px(c.x), px(c.y), std::max(1, px(c.w)), std::max(1, px(c.h)));
      w->setProperty(kFieldProperty, c.id);
      w->setProperty(kDialogProperty, id);
      fields_[c.id] = w;
      if (c.follows != 0) subscripts_.push_back({c.id, c.follows, px(c.x)});
    }
    // Frames stay behind the fields they enclose.
    for (auto& [fid, w] : fields_) {
      if (qobject_cast<QGroupBox*>(w) != nullptr) w->lower();
    }
    setWindowTitle(qs(d.title));
    for (const auto& [fid, f] : d.fields) update_field(d, fid);
    apply_size(d);
  }

  QWidget* field(int id) const {
    auto it = fields_.find(id);
    return it == fields_.end() ? nullptr : it->second;
  }

  // The size the program gives, in dialog units. A dialog taller than the room the
  // screen leaves it (its report pane open on a small screen) gives up the lower part
  // of its report pane, which scrolls; every other control stays where its resource
  // puts it.
  void apply_size(const Dialog& d) {
    int height = std::max(1, px(d.height));
    int excess = std::max(0, height - dialog_room(screen_of()).height());
    int given = 0;
    for (const Control& c : d.res->controls) {
      QWidget* w = field(c.id);
      if (w == nullptr) continue;
      int h = std::max(1, px(c.h));
      // A control that ends within the dialog's height ends within its pixels too: its
      // top and height rounded apart can take it one past the dialog's last row (806's
      // "输出结果" at 134 + 41 units in a dialog a field change sizes to 175).
      if (c.y + c.h <= d.height) h = std::max(1, std::min(h, height - px(c.y)));
      if (c.kind == ControlKind::Report && d.visible(c.id) && excess > 0) {
        int cut = std::clamp(excess, 0, std::max(0, h - kLeastReportHeight));
        h -= cut;
        given = std::max(given, cut);
      }
      if (w->height() != h) w->resize(w->width(), h);
    }
    setFixedSize(std::max(1, px(d.width)), height - given);
    for (auto& [fid, w] : fields_) w->setVisible(d.visible(fid));
  }

  QScreen* screen_of() const {
    return parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  }

  // Places the dialog in the kit's screen units (0 to 9999 of the screen; -1 the
  // default, centred) and shows it.
  void show_at(int x, int y) {
    QScreen* screen = screen_of();
    QRect avail = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    int left = x < 0 ? avail.x() + (avail.width() - width()) / 2 : avail.x() + x * avail.width() / 10000;
    int top = y < 0 ? avail.y() + (avail.height() - height()) / 2 : avail.y() + y * avail.height() / 10000;
    move(std::max(avail.x(), left), std::max(avail.y(), top));
    show();
    raise();
    activateWindow();
  }

  // Shows the field's value and state from the model. Signals are blocked: only the
  // user's own edits post events.
  void update_field(const Dialog& d, int id) {
    auto fit = d.fields.find(id);
    QWidget* w = field(id);
    if (fit == d.fields.end() || w == nullptr) return;
    const FieldValue& f = fit->second;
    QSignalBlocker block(w);
    QString text = qs(f.text);
    bool editable = false;
    switch (f.ctl->kind) {
      case ControlKind::Label:
        if (auto* h = dynamic_cast<HeadingLabel*>(w)) {
          h->set_text(text);
        } else {
          static_cast<QLabel*>(w)->setText(text);
          place_subscripts();
        }
        break;
      case ControlKind::GroupBox: static_cast<QGroupBox*>(w)->setTitle(text); break;
      case ControlKind::Integer:
      case ControlKind::Real:
      case ControlKind::Text:
      case ControlKind::Result: {
        auto* e = static_cast<QLineEdit*>(w);
        if (auto* r = dynamic_cast<ResultField*>(w)) {
          r->show_text(text);
        } else if (e->text() != text) {
          e->setText(text);
          if (!e->hasFocus()) e->setCursorPosition(0);
        }
        bool read_only = f.ctl->kind == ControlKind::Result || f.state == 2;
        e->setReadOnly(read_only);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, read_only ? QApplication::palette().color(QPalette::Window)
                                               : QApplication::palette().color(QPalette::Base));
        e->setPalette(pal);
        editable = true;
        break;
      }
      case ControlKind::Spin: {
        auto* s = static_cast<SpinField*>(w);
        if (s->edit->text() != text) {
          QSignalBlocker block_edit(s->edit);
          s->edit->setText(text);
          if (!s->edit->hasFocus()) s->edit->setCursorPosition(0);
        }
        s->set_read_only(f.state == 2);
        editable = true;
        break;
      }
      case ControlKind::CheckBox: {
        auto* c = static_cast<QCheckBox*>(w);
        c->setText(text);
        // A check box in neither state shows partly ticked until it is clicked.
        c->setTristate(f.unset);
        c->setCheckState(f.unset ? Qt::PartiallyChecked : f.checked ? Qt::Checked : Qt::Unchecked);
        break;
      }
      case ControlKind::Radio: {
        auto* r = static_cast<QRadioButton*>(w);
        r->setText(text);
        // A group whose buttons are all off is possible in the model.
        QButtonGroup* g = r->group();
        if (g != nullptr) g->setExclusive(false);
        r->setChecked(f.checked);
        if (g != nullptr) g->setExclusive(true);
        break;
      }
      case ControlKind::Menu: {
        auto* c = static_cast<QComboBox*>(w);
        QStringList items;
        for (const std::string& s : f.items) items << qs(s);
        QStringList shown;
        for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
        if (shown != items) {
          c->clear();
          c->addItems(items);
        }
        c->setCurrentIndex(f.selected >= 1 && f.selected <= c->count() ? f.selected - 1 : -1);
        break;
      }
      case ControlKind::PushButton: static_cast<QPushButton*>(w)->setText(text); break;
      case ControlKind::Picture: w->update(); break;
      case ControlKind::Report: {
        auto* e = static_cast<QPlainTextEdit*>(w);
        QString plain = report_text(f.text);
        if (e->toPlainText() != plain) e->setPlainText(plain);
        editable = true;
        break;
      }
    }
    // State 0 disabled, 2 read-only (other controls than texts cannot be read-only:
    // they are disabled), 3 hidden.
    w->setEnabled(f.state != 0 && (f.state != 2 || editable));
    w->setVisible(d.visible(id));
  }

 protected:
  // The title-bar close presses the dialog's close button.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    fe_.post({kPushButton, {kDialogWindowBase + id_, close_button_, 0}});
  }
  // The font a label is set in is the one of its screen once the window is shown, and
  // may change there: the subscripts follow it.
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    place_subscripts();
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) place_subscripts();
  }

 private:
  // A subscript and the label whose letters it follows; its place in the resource.
  struct Subscript {
    int id, label, resource_x;
  };

  // A heading over the fields of c.heads: as wide as the heading's box and those
  // fields together, each part starting where its field does.
  QWidget* make_heading(const Control& c, const DialogResource& res) {
    int left = c.x, right = c.x + c.w;
    for (int f : c.heads) {
      if (const Control* field = res.find(f)) {
        left = std::min(left, field->x);
        right = std::max(right, field->x + field->w);
      }
    }
    std::vector<int> lefts;
    for (int f : c.heads) {
      const Control* field = res.find(f);
      lefts.push_back(field != nullptr ? px(field->x) - px(left) : 0);
    }
    auto* h = new HeadingLabel(std::move(lefts), this);
    h->setGeometry(px(left), px(c.y), std::max(1, px(right) - px(left)), std::max(1, px(c.h)));
    return h;
  }

  // A subscript stands right after the last letter of its label, wherever the window's
  // font ends it; where the label takes more than a line, at its place in the resource.
  void place_subscripts() {
    for (const Subscript& s : subscripts_) {
      QWidget* sub = field(s.id);
      auto* label = qobject_cast<QLabel*>(field(s.label));
      if (sub == nullptr || label == nullptr) continue;
      const QRect box = label->contentsRect();
      // The end of the letters as the label draws them: past the last letter's advance
      // where its ink reaches further (b, h of a small font by a pixel).
      const QFontMetrics fm(label->font());
      const int advance = fm.horizontalAdvance(label->text());
      const int drawn = fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft,
                                        label->text()).width();
      const bool one_line = !label->text().isEmpty() && advance <= box.width();
      sub->move(one_line ? label->x() + box.left() + std::max(advance, drawn) : s.resource_x, sub->y());
    }
  }

  QWidget* make_control(const Control& c) {
    int id = c.id;
    switch (c.kind) {
      case ControlKind::Label: {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A caption wider than its box goes on in the lines that the box's height holds.
        l->setWordWrap(true);
        return l;
      }
      case ControlKind::GroupBox: return new QGroupBox(this);
      case ControlKind::Result: return new ResultField(this);
      case ControlKind::Integer:
      case ControlKind::Real:
      case ControlKind::Text: {
        auto* e = new QLineEdit(this);
        if (c.kind == ControlKind::Integer || c.kind == ControlKind::Real) {
          auto* v = new NumberValidator(c.kind == ControlKind::Integer, c.lo, c.hi, e);
          v->setLocale(QLocale::c());
          e->setValidator(v);
        }
        QObject::connect(e, &QLineEdit::textEdited, this, [this, id](const QString& t) {
          std::string s = t.toStdString();
          fe_.user_edit(id_, [&](Kit& k) { k.user_set_text(id, s); });
        });
        return e;
      }
      case ControlKind::Spin: {
        auto* s = new SpinField(c, this);
        s->edited = [this, id](const QString& t) {
          std::string v = t.toStdString();
          fe_.user_edit(id_, [&](Kit& k) { k.user_set_text(id, v); });
        };
        return s;
      }
      case ControlKind::CheckBox: {
        auto* b = new QCheckBox(this);
        QObject::connect(b, &QCheckBox::clicked, this, [this, id](bool on) {
          fe_.user_edit(id_, [&](Kit& k) { k.user_check(id, on); });
        });
        return b;
      }
      case ControlKind::Radio: {
        auto* r = new QRadioButton(this);
        r->setAutoExclusive(false);
        int gid = c.group != 0 ? c.group : c.id;
        QButtonGroup*& g = groups_[gid];
        if (g == nullptr) g = new QButtonGroup(this);
        g->addButton(r);
        QObject::connect(r, &QRadioButton::toggled, this, [this, id](bool on) {
          if (on) fe_.user_edit(id_, [&](Kit& k) { k.user_radio(id); });
        });
        return r;
      }
      case ControlKind::Menu: {
        auto* b = new QComboBox(this);
        QObject::connect(b, &QComboBox::currentIndexChanged, this, [this, id](int index) {
          if (index >= 0) fe_.user_edit(id_, [&](Kit& k) { k.user_pick(id, index + 1); });
        });
        return b;
      }
      case ControlKind::PushButton: {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, this,
                         [this, id] { fe_.post({kPushButton, {kDialogWindowBase + id_, id, 0}}); });
        return b;
      }
      case ControlKind::Picture: {
        auto* g = new GraphicsArea(fe_, id_, id, this);
        g->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return g;
      }
      case ControlKind::Report: {
        // A line wider than the field goes on under itself, broken after a blank where
        // it can be, so that the field shows every line whole: a part past its right
        // edge (a result "= 250.50kN·m" at the end of a formula) would be seen only by
        // one who scrolls for it. The report viewer keeps the lines as the file has them.
        auto* e = new QPlainTextEdit(this);
        e->setReadOnly(true);
        e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        e->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        e->setFont(fixed_font());
        new GbkColumns(fixed_font(), e->document());
        return e;
      }
    }
    return nullptr;
  }

  QtFrontend& fe_;
  int id_;
  int close_button_;
  std::map<int, QWidget*> fields_;
  std::map<int, QButtonGroup*> groups_;
  std::vector<Subscript> subscripts_;
};

// ---------------------------------------------------------------- report viewer

class ChildView : public QWidget {
 public:
  ChildView(QtFrontend& fe, int handle, QWidget* parent) : QWidget(parent, Qt::Window), fe_(fe), handle_(handle) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(fixed_font());
    new GbkColumns(fixed_font(), text->document());
    layout->addWidget(text);
    // The program waits for this window's close request and drops everything else.
    setWindowModality(Qt::ApplicationModal);
  }

  void set_text(const std::string& t) {
    QString plain = report_text(t);
    if (text->toPlainText() != plain) text->setPlainText(plain);
  }

  QPlainTextEdit* text = nullptr;

 protected:
  // The window goes when the program closes it.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    fe_.post({kCloseRequest, {handle_, 0, 0}});
  }

 private:
  QtFrontend& fe_;
  int handle_;
};

// ---------------------------------------------------------------- the frontend

QtFrontend::QtFrontend() : context_(std::make_unique<QObject>()) {
  QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                   [this](QWidget* old, QWidget* now) { on_focus_changed(old, now); });
}

QtFrontend::~QtFrontend() {
  context_.reset();
  ++updating_;
  for (auto& [h, v] : children_) delete v.data();
  for (auto& [id, v] : dialogs_) delete v.data();
  delete main_.data();
}

void QtFrontend::wait_event(Kit& kit) {
  kit_ = &kit;
  finish_hiding();
  if (!kit.has_event() && idle_hook_) idle_hook_();
  while (!kit.has_event() && !quitting_) {
    QEventLoop loop;
    event_loop_ = &loop;
    // Our own posts end the loop at once; this also catches an event put into the
    // kit by other means.
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
      if (kit.has_event()) loop.quit();
    });
    check.start(100);
    // A loop that does not end by our own quit ends because the application quits.
    if (loop.exec() != 0) quitting_ = true;
    event_loop_ = nullptr;
  }
  if (!kit.has_event()) kit.post({kCloseRequest, {kMainWindow, 0, 0}});
}

void QtFrontend::message_box(Kit& kit, const std::string& title, const std::string& text) {
  kit_ = &kit;
  finish_hiding();
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  if (parent == nullptr) parent = main_.data();
  QMessageBox box(QMessageBox::Warning, qs(title), qs(text), QMessageBox::Ok, parent);
  if (message_box_hook_) {
    message_box_hook_(box);
  } else {
    box.exec();
  }
}

void QtFrontend::wait(Kit& kit, int hundredths) {
  kit_ = &kit;
  finish_hiding();
  QEventLoop loop;
  QTimer::singleShot(std::max(0, hundredths) * 10, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtFrontend::changed(Kit& kit, Change what, int id, int id2) {
  kit_ = &kit;
  ++updating_;
  auto dialog_view = [&](int d) -> DialogView* {
    auto it = dialogs_.find(d);
    return it == dialogs_.end() ? nullptr : it->second.data();
  };
  switch (what) {
    case Change::MainWindow:
      if (kit.main_window_open()) {
        show_main_window(kit);
      } else {
        close_everything();
      }
      break;
    case Change::Menu:
      if (main_) {
        auto range = main_->actions.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) it->second->setEnabled(kit.menu_enabled(id));
      }
      break;
    case Change::StatusBar:
      if (main_) main_->status->set(kit.status_parts(), kit.status_bar());
      break;
    case Change::DialogLoaded:
      if (const Dialog* d = kit.dialog(id)) {
        delete dialog_view(id);
        dialogs_[id] = new DialogView(*this, id, *d, main_.data());
      }
      break;
    // The program hides and shows its dialog again after every edit, to redraw it. A
    // hide is carried out only when the program waits with the dialog still hidden:
    // a window taken off the screen and put back at every key would flicker, lose the
    // keyboard focus (and the keys typed meanwhile) and jump back from where the user
    // moved it.
    case Change::DialogShown:
      hiding_.erase(id);
      if (DialogView* v = dialog_view(id); v != nullptr && kit.dialog(id) != nullptr && !v->isVisible()) {
        v->show_at(kit.dialog(id)->x, kit.dialog(id)->y);
      }
      break;
    case Change::DialogHidden:
      if (DialogView* v = dialog_view(id); v != nullptr && v->isVisible()) {
        hiding_.insert(id);
        QTimer::singleShot(0, context_.get(), [this] { finish_hiding(); });
      }
      break;
    case Change::DialogUnloaded:
      hiding_.erase(id);
      delete dialog_view(id);
      dialogs_.erase(id);
      break;
    case Change::DialogResized:
      if (DialogView* v = dialog_view(id); v != nullptr && kit.dialog(id) != nullptr) v->apply_size(*kit.dialog(id));
      break;
    case Change::DialogTitle:
      if (DialogView* v = dialog_view(id); v != nullptr && kit.dialog(id) != nullptr) {
        v->setWindowTitle(qs(kit.dialog(id)->title));
      }
      break;
    case Change::Field:
      if (DialogView* v = dialog_view(id); v != nullptr && kit.dialog(id) != nullptr) {
        v->update_field(*kit.dialog(id), id2);
      }
      break;
    case Change::Drawing:
      if (id == 0 && id2 == 0) {
        if (main_) main_->graphics->update();
      } else if (DialogView* v = dialog_view(id)) {
        if (QWidget* f = v->field(id2)) f->update();
      }
      break;
    case Change::ChildOpened: {
      auto it = kit.children().find(id);
      if (it == kit.children().end()) break;
      const ChildWindow& c = it->second;
      auto* v = new ChildView(*this, id, main_.data());
      v->setWindowTitle(qs(c.title));
      v->set_text(c.text);
      // Centred over the main window's client area, 80% of it unless a size is asked.
      QRect client;
      if (main_ && main_->isVisible()) {
        QWidget* area = main_->centralWidget();
        client = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
      } else {
        QScreen* s = QGuiApplication::primaryScreen();
        client = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
      }
      QSize size(c.width > 0 ? c.width : client.width() * 8 / 10, c.height > 0 ? c.height : client.height() * 8 / 10);
      v->resize(size);
      v->move(client.center() - QPoint(size.width() / 2, size.height() / 2));
      children_[id] = v;
      v->show();
      v->raise();
      v->activateWindow();
      break;
    }
    case Change::ChildText: {
      auto it = kit.children().find(id);
      auto v = children_.find(id);
      if (it != kit.children().end() && v != children_.end() && v->second) v->second->set_text(it->second.text);
      break;
    }
    case Change::ChildClosed: {
      auto v = children_.find(id);
      if (v != children_.end()) {
        delete v->second.data();
        children_.erase(v);
      }
      break;
    }
  }
  --updating_;
}

void QtFrontend::show_main_window(Kit& kit) {
  if (!main_) main_ = new MainView(*this);
  main_->setWindowTitle(qs(kit.window_title()));
  main_->build_menu(kit);
  main_->status->set(kit.status_parts(), kit.status_bar());
  if (!main_->isVisible()) {
    QScreen* s = QGuiApplication::primaryScreen();
    QRect avail = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    // 1250 pixels wide; the height is the kit's default, most of the screen.
    int w = std::min(1250, avail.width());
    int h = std::min(avail.height() * 85 / 100, 900);
    main_->resize(w, h);
    main_->move(avail.x() + (avail.width() - w) / 2, avail.y() + (avail.height() - h) / 2);
    main_->show();
  }
}

void QtFrontend::finish_hiding() {
  if (kit_ == nullptr) return;
  ++updating_;
  for (int id : hiding_) {
    auto it = dialogs_.find(id);
    const Dialog* d = kit_->dialog(id);
    if (it != dialogs_.end() && it->second && (d == nullptr || !d->shown)) it->second->hide();
  }
  hiding_.clear();
  --updating_;
}

void QtFrontend::close_everything() {
  for (auto& [h, v] : children_) delete v.data();
  children_.clear();
  for (auto& [id, v] : dialogs_) delete v.data();
  dialogs_.clear();
  hiding_.clear();
  if (main_) main_->hide();
}

void QtFrontend::post(Event e) {
  if (kit_ == nullptr) return;
  kit_->post(e);
  wake();
}

void QtFrontend::user_edit(int dialog, const std::function<void(Kit&)>& edit) {
  if (kit_ == nullptr || updating_ > 0 || kit_->dialog(dialog) == nullptr) return;
  // The edit belongs to the dialog it was made in, whichever dialog the program has
  // selected; the selection is given back afterwards.
  int selected = kit_->current_dialog_id();
  kit_->WDialogSelect(dialog);
  edit(*kit_);
  if (selected != dialog) kit_->WDialogSelect(selected);
  wake();
}

void QtFrontend::on_focus_changed(QWidget* old, QWidget* now) {
  if (kit_ == nullptr || updating_ > 0) return;
  auto where = [](QWidget* w) -> std::pair<int, int> {
    for (; w != nullptr; w = w->parentWidget()) {
      QVariant f = w->property(kFieldProperty);
      if (f.isValid()) return {w->property(kDialogProperty).toInt(), f.toInt()};
      if (w->isWindow()) break;
    }
    return {-1, -1};
  };
  auto [d1, left] = where(old);
  auto [d2, entered] = where(now);
  if (d1 < 0 || d1 != d2 || left == entered || kit_->dialog(d1) == nullptr) return;
  post({kFieldChanged, {kDialogWindowBase + d1, left, entered}});
}

void QtFrontend::wake() {
  if (event_loop_ != nullptr) event_loop_->quit();
}

// ---------------------------------------------------------------- for tests

QMainWindow* QtFrontend::main_window() const { return main_.data(); }

QWidget* QtFrontend::graphics_area() const { return main_ ? main_->graphics : nullptr; }

std::vector<QLabel*> QtFrontend::status_parts() const {
  return main_ ? main_->status->labels() : std::vector<QLabel*>();
}

std::vector<QAction*> QtFrontend::menu_actions(int id) const {
  std::vector<QAction*> out;
  if (!main_) return out;
  auto range = main_->actions.equal_range(id);
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  return out;
}

QWidget* QtFrontend::dialog_window(int dialog_id) const {
  auto it = dialogs_.find(dialog_id);
  return it == dialogs_.end() ? nullptr : it->second.data();
}

QWidget* QtFrontend::field_widget(int dialog_id, int field_id) const {
  auto it = dialogs_.find(dialog_id);
  return it == dialogs_.end() || !it->second ? nullptr : it->second->field(field_id);
}

QWidget* QtFrontend::child_window(int handle) const {
  auto it = children_.find(handle);
  return it == children_.end() ? nullptr : it->second.data();
}

// ---------------------------------------------------------------- the application

void prepare_application(QApplication& app) {
  // QApplication takes the desktop's locale; numbers are read and written with a
  // decimal point whatever it is.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  QLocale::setDefault(QLocale::c());
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(new DialogStyle(fusion));
  app.setFont(ui_font());
  // The program ends when it says so, not when a window happens to close.
  app.setQuitOnLastWindowClosed(false);
}

}  // namespace zoq
