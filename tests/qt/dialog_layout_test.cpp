// Every dialog of the program as the desktop builds it, measured with the desktop's own
// font and scale: each caption readable in full in its box, no frame title or caption
// covered by another control, each dialog on a 1366 x 768 screen with its report pane
// open. Then one golden case of every module played on the real windows, the dialog
// measured again with the texts its routine put in, and photographed after the
// calculation with its pane open. Last, the result lines of every golden case and of
// every module calculated over the spread of its fields, each shown whole in its field.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QGlyphRun>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kit/headless/headless.h"
#include "kit/kit.h"
#include "kit/qt/painting.h"
#include "kit/qt/qt_frontend.h"
#include "qt/dialog_setting.h"
#include "support/golden_cases.h"
#include "qt/picture_measure.h"
#include "qt/picture_settings.h"
#include "qt/sketch_sizes.h"
#include "qt/arrangement.h"
#include "qt/detailing.h"
#include "qt/zone_depth.h"
#include "qt/column_axial.h"
#include "qt/zone_stress.h"
#include "qt/least_ratio.h"
#include "book/book_picture.h"
#include "qt/provision.h"
#include "qt/remedies.h"
#include "qt/verdicts.h"
#include "qt/verdicts_text.h"
#include "app/program.h"
#include "qt/qt_kit.h"
#include "kernel/bank.h"
#include "modules/toolkit.h"
#include "shell/handlers.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "support/test_support.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"
#include "twoway_slabs/twoway_tables.h"

namespace zoq {
namespace {

// The choices of the spread, typed into the dialog.
using spread::Choice;
using spread::choices_of;
using spread::is_number;
using spread::other_choices;
using spread::over;
using spread::put_choices;
using spread::Setting;
using spread::typed;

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

// The lines of a report field that it does not show whole: each row that its text takes
// in the field's own layout (the window's font, the Chinese characters two columns
// wide) against the width between the field's margins, where the part past its right
// edge could only be reached with the scroll bar; and the letters of a row near that
// edge as painted, whose ink may reach past their advance, against the right margin, in
// the field's own coordinates (a row begins at the left margin).
std::vector<std::string> report_faults(QPlainTextEdit* e, const std::string& where) {
  std::vector<std::string> faults;
  QTextDocument* doc = e->document();
  const double room = e->viewport()->width() - 2 * doc->documentMargin();
  const double right_margin = e->viewport()->width() - doc->documentMargin();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    // The layout of a block is made as it is first needed.
    doc->documentLayout()->blockBoundingRect(b);
    const QTextLayout* layout = b.layout();
    for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      double ink = 0;
      if (line.naturalTextWidth() > room - 2 * QFontMetricsF(e->font()).averageCharWidth()) {
        for (const QGlyphRun& run : line.glyphRuns()) ink = std::max(ink, run.boundingRect().right());
      }
      if (line.naturalTextWidth() <= room + 0.5 && ink <= right_margin + 0.5) continue;
      std::ostringstream os;
      os << where << ": report line " << b.blockNumber() + 1 << " \""
         << b.text().mid(line.textStart(), line.textLength()).trimmed().toStdString() << "\" is "
         << std::lround(line.naturalTextWidth()) << " px wide in a field of " << std::lround(room)
         << ", its letters reach " << std::lround(ink) << " of the margin at " << std::lround(right_margin);
      faults.push_back(os.str());
    }
  }
  return faults;
}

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
  for (auto [c, w] : shown) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(w); e != nullptr && c->kind == ControlKind::Report) {
      for (const std::string& f : report_faults(e, name(*c, w))) faults.push_back(f);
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

// ------------------------------------------------------------------ every resource

class DialogLayout : public testing::Test {
 protected:
  void SetUp() override {
    fe_ = install_qt_kit();
    registry_ = all_modules_registered();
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

// The brief report of every golden case in the report field of its module's dialog:
// every line shown whole in the window's font, as the field shows it after the
// calculation. The report file stays as the program writes it; only the field shows it.
TEST_F(DialogLayout, EveryLineOfEveryGoldenReportShownWhole) {
  std::map<int, std::vector<std::pair<std::string, std::string>>> reports;  // dialog: (case, report)
  std::map<int, int> field_of;
  for (const PlayedCase& c : golden_cases()) {
    const ModuleRow* row = registry_.find(c.module);
    if (row == nullptr || row->seq.report_field == 0) continue;
    for (const fs::directory_entry& family : fs::directory_iterator(test::test_dir())) {
      const fs::path file = family.path() / "golden" / c.name / "report.OUT";
      if (!fs::exists(file)) continue;
      reports[c.dialog].emplace_back(c.name, from_gbk(test::read_bytes(file)));
      field_of[c.dialog] = row->seq.report_field;
    }
  }
  std::vector<std::string> faults;
  int measured = 0;
  for (const auto& [dialog, cases] : reports) {
    WDialogLoad(dialog);
    QWidget* w = fe_->dialog_window(dialog);
    ASSERT_NE(w, nullptr) << dialog;
    w->show();
    QCoreApplication::processEvents();
    auto* e = qobject_cast<QPlainTextEdit*>(fe_->field_widget(dialog, field_of[dialog]));
    if (e != nullptr) {
      for (const auto& [name, report] : cases) {
        WDialogPutString(field_of[dialog], report);
        QCoreApplication::processEvents();
        ++measured;
        for (const std::string& f : report_faults(e, name)) faults.push_back(f);
      }
    }
    WDialogUnload();
  }
  EXPECT_GT(measured, 0);
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines cut over " << measured << " reports:\n" << lines(faults);
}

// Every dialog at every height a module gives it (the resource's, the closed and the
// open report pane, and the height a field change closes the pane to) fits the room a
// 1366 x 768 screen leaves it, with every control it shows inside it.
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
    for (int height : {r->height, row.pane_open, row.pane_closed, row.item.height, row.preview.pane_height}) {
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
    fe_ = install_qt_kit();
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


// ------------------------------------------------------------------ every result line

// The result lines that the dialog shows (the status line 1025, the results 1026 and
// 1049, the third line 1028 of dialog 103, and the others that a module writes), each
// against the room of its field in the font it is shown in, as a caption is measured: a
// line wider than its field hides its end (a verdict, a clause, the unit of a ratio). A
// long line is set narrower to fit; narrower than kLeastStretch of its letters' width,
// Chinese characters run into one another and the line is no longer read.
constexpr int kLeastStretch = 60;

std::vector<std::string> result_faults(int dialog, QtFrontend& fe, const std::string& where) {
  std::vector<std::string> faults;
  const Dialog* d = kit().dialog(dialog);
  if (d == nullptr) return faults;
  for (const Control& c : d->res->controls) {
    auto* e = qobject_cast<QLineEdit*>(fe.field_widget(dialog, c.id));
    if (c.kind != ControlKind::Result || e == nullptr || !d->visible(c.id)) continue;
    const Room room = caption_room(e);
    const int stretch = e->font().stretch() == QFont::AnyStretch ? QFont::Unstretched : e->font().stretch();
    const bool fits = room.need.width() <= room.have.width() && room.need.height() <= room.have.height();
    if (fits && stretch >= kLeastStretch) continue;
    std::ostringstream os;
    os << where << ": dialog " << dialog << " field " << c.id << " \"" << e->text().trimmed().toStdString()
       << "\" needs " << room.need.width() << " x " << room.need.height() << " px, has " << room.have.width() << " x "
       << room.have.height() << ", its letters at " << stretch << " % of their width";
    faults.push_back(os.str());
  }
  return faults;
}

// A calculation that the read-back took: where it stands, the fields of its dialogs
// (the inputs and, after it, the result lines), its brief report and book as written,
// and the text of the report pane after it (empty where the module has none).
struct SpreadCalculation {
  std::string where;
  provision::Fields fields;
  std::string report;
  std::string book;
  std::string pane;
  bool has_pane = false;
  provision::Fields results;  // the result lines among the fields
  DisplayList drawing;        // the preview's display list after it
  std::string base;           // the golden case its dialog was filled from; empty: the one played
  Setting inputs;             // the choices of its dialog as it was pressed
};

// Whether the module is one of this process's where the result tests run in shards
// (ZOQ_MODULE_SHARD="k/n", k from 1): every n-th module of the registry from the k-th,
// so that the golden cases, spread, reports, provision and verdicts of a module, which
// share its calculations, are the work of one process. Without the variable every
// module is.
bool in_module_shard(int code) {
  static const std::pair<int, int> shard = [] {
    int k = 1, n = 1;
    if (const char* v = std::getenv("ZOQ_MODULE_SHARD")) {
      if (std::sscanf(v, "%d/%d", &k, &n) != 2 || n < 1 || k < 1 || k > n) k = n = 1;
    }
    return std::make_pair(k, n);
  }();
  if (shard.second == 1) return true;
  static const std::vector<int> codes = [] {
    Registry registry;
    register_all_modules(registry);
    std::vector<int> all;
    for (const auto& [code, row] : registry.rows()) all.push_back(code);
    std::sort(all.begin(), all.end());
    return all;
  }();
  const auto at = std::find(codes.begin(), codes.end(), code);
  return at != codes.end() && (at - codes.begin()) % shard.second == shard.first - 1;
}

// The calculations of every golden case, each module's, kept for the tests that read
// them after the one that played them.
std::map<int, std::vector<SpreadCalculation>>& golden_made() {
  static std::map<int, std::vector<SpreadCalculation>> made;
  return made;
}

// Whether every golden case has been played in this process.
bool& goldens_played() {
  static bool played = false;
  return played;
}

// The program after its start-up on the Qt frontend, without its event loop: a test
// plays a module's commands and lets the shell handle the events they make as the loop
// would, then measures the dialogs that are open.
class ResultLines : public testing::Test {
 protected:
  void SetUp() override {
    fe_ = install_qt_kit();
    fe_->set_message_box_hook([](QMessageBox&) {});
    // A window that shows the brief report (button 1125 of 401, 1301 and 1302) is read
    // and closed.
    fe_->set_idle_hook([] {
      if (!kit().children().empty()) kit().post({kCloseRequest, {kit().children().rbegin()->first, 0, 0}});
    });
    registry_ = all_modules_registered();
    for (const DialogResource& d : registry_.dialogs()) {
      if (kit().dialog_resource(d.id) == nullptr) kit().add_dialog_resource(d);
      dialogs_.insert(d.id);
    }
    kit().WindowOpen2(39, 1250, main_menu(), "ZOQ");
  }
  void TearDown() override {
    close_all_units();
    shell_.reset();
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  // The program as it starts: no dialog open, the shell's state fresh and the project
  // folder empty but for the data bank, so that a case never finds the input data file
  // of the one before it.
  void start() {
    close_all_units();
    for (int id : dialogs_) {
      while (kit().dialog(id) != nullptr) {
        WDialogSelect(id);
        WDialogUnload();
      }
    }
    shell_ = std::make_unique<Shell>(registry_);
    shell_->path = WorkingPath("D:\\ZOQPROJ\\");
    shell_->lpath = 11;
    IOsDirChange("D:\\ZOQPROJ\\");
    if (auto folder = host_path("D:\\ZOQPROJ\\")) {
      for (const fs::directory_entry& f : fs::directory_iterator(*folder)) fs::remove_all(f.path());
    }
    ASSERT_TRUE(build_data_bank(shell_->bank, shell_->lpath, shell_->path, TWPBASE));
    OPENRMENU();
  }

  // The events that the kit holds, handled as the event loop handles them.
  void drain() {
    while (kit().has_event()) {
      const Event e = kit().next_event();
      if (e.type == kMenuSelect) dispatch_menu(*shell_, e.msg.value1);
      if (e.type == kFieldChanged) field_changed(*shell_, e.msg.value1, e.msg.value2);
      if (e.type == kPushButton) PROCESSBUTTON(*shell_, e.msg.value1);
    }
  }

  // Plays the commands; false where one is not understood.
  bool play(const std::string& script) {
    std::istringstream commands(script);
    ScriptPlayer player(commands, nullptr);
    while (player.step(kit())) drain();
    drain();
    return !player.malformed();
  }

  // The fields of the dialogs open, the module's own (`dialog`) last, over those taken
  // before: the inputs as a stage starts, and after the calculation its result lines.
  void take_fields(int dialog, provision::Fields& fields) {
    for (int id : dialogs_) {
      if (id == dialog) continue;
      if (const Dialog* d = kit().dialog(id)) {
        for (auto& [field, text] : provision::fields_of(*d)) fields[field] = text;
      }
    }
    if (const Dialog* d = kit().dialog(dialog)) {
      for (auto& [field, text] : provision::fields_of(*d)) fields[field] = text;
    }
  }

  // The brief report and the book of the module, as the last calculation left them in
  // the project folder, and the text of its report pane (where its dialog has one);
  // false where the calculation wrote no brief report.
  bool files_of(const ModuleRow& row, int dialog, SpreadCalculation& done) {
    const std::optional<fs::path> report = host_path("D:\\ZOQPROJ\\" + std::string(rtrim(row.report)));
    if (!report || !fs::exists(*report)) return false;
    done.report = from_gbk(test::read_bytes(*report));
    if (const std::optional<fs::path> book = host_path(book_of(row.code)); book && fs::exists(*book)) {
      done.book = from_gbk(test::read_bytes(*book));
    }
    for (int id : dialogs_) {
      const Dialog* open = kit().dialog(id);
      if (open == nullptr) continue;
      for (const Control& c : open->res->controls) {
        if (c.kind != ControlKind::Result) continue;
        const auto f = open->fields.find(c.id);
        if (f != open->fields.end() && open->visible(c.id)) done.results[c.id] = f->second.text;
      }
    }
    const Dialog* d = kit().dialog(dialog);
    if (row.seq.report_field != 0 && d != nullptr) {
      if (const auto f = d->fields.find(row.seq.report_field); f != d->fields.end()) {
        done.pane = f->second.text;
        done.has_pane = true;
      }
    }
    return true;
  }

  // The book of a module in the project folder.
  static std::string book_of(int code) {
    char name[32];
    std::snprintf(name, sizeof name, "D:\\ZOQPROJ\\zoq%04d.tex", code);
    return name;
  }

  // Removes the brief report and the book of the module, so that what a calculation
  // leaves is its own.
  void remove_files(const ModuleRow& row) {
    for (const std::string& name : {"D:\\ZOQPROJ\\" + std::string(rtrim(row.report)), book_of(row.code)}) {
      if (const std::optional<fs::path> file = host_path(name)) fs::remove(*file);
    }
  }

  // Keeps the golden case just played with what its last calculation left.
  void keep_golden(const PlayedCase& c) {
    SpreadCalculation done;
    done.where = c.name;
    done.base = c.name;
    if (const Dialog* d = kit().dialog(c.dialog)) done.inputs = choices_of(*d);
    take_fields(c.dialog, done.fields);
    done.drawing = kit().display_list(c.dialog, dlg::kPreview);
    const ModuleRow* row = registry_.find(c.module);
    if (row != nullptr && shell_->ierr == 0 && files_of(*row, c.dialog, done)) {
      golden_made()[c.module].push_back(std::move(done));
    }
  }

  // The result lines of every dialog that is open.
  std::vector<std::string> open_dialogs_faults(const std::string& where) {
    std::vector<std::string> faults;
    for (int id : dialogs_) {
      for (const std::string& f : result_faults(id, *fe_, where)) faults.push_back(f);
    }
    return faults;
  }

  QtFrontend* fe_ = nullptr;
  Registry registry_;
  std::set<int> dialogs_;
  std::unique_ptr<Shell> shell_;
};

// Every golden case played as its transcript goes, from the menu item to the last
// calculation: the lines that the calculation put into the result fields are shown
// whole. The result lines stay as the program writes them; only their fields show them.
TEST_F(ResultLines, EveryGoldenCaseShowsItsResultLinesWhole) {
  std::vector<std::string> faults;
  int measured = 0;
  golden_made().clear();
  goldens_played() = false;
  for (const PlayedCase& c : golden_cases()) {
    if (!in_module_shard(c.module)) continue;
    start();
    EXPECT_TRUE(play(c.script)) << c.name;
    ++measured;
    for (const std::string& f : open_dialogs_faults(c.name)) faults.push_back(f);
    keep_golden(c);
  }
  goldens_played() = true;
  EXPECT_GT(measured, 0);
  EXPECT_TRUE(faults.empty()) << faults.size() << " result lines cut over " << measured << " golden cases:\n"
                              << lines(faults);
}

// Every module with a dialog calculated over the spread of the values its dialog
// takes: the dialog as its golden case fills it, then each field that the user can
// change alone at the least and at the greatest value that the read-back takes (found
// from the value it opens with outwards by steps that grow tenfold, then by halving the
// gap to the first value refused, within 1 %), each list at its first and last item,
// each check box turned, each radio button chosen, and all of them at once at their
// least and at their greatest. Every calculation's result lines are shown whole.
class ResultSpread : public ResultLines, public testing::WithParamInterface<int> {
 protected:
  // Opens the module's dialog by its menu item and fills it as its golden case does
  // (the one played for it, or the golden case `base_` where one is named), short of
  // the calculation.
  void open(int code) {
    start();
    static const std::vector<PlayedCase> played = played_cases();
    static const std::vector<PlayedCase> golden = golden_cases();
    std::string script;
    for (const PlayedCase& c : base_.empty() ? played : golden) {
      if (c.module == code && (base_.empty() || c.name == base_)) script = c.script;
    }
    std::istringstream all(script);
    std::string line, kept;
    while (std::getline(all, line)) {
      if (line.rfind("button", 0) == 0 && registry_.is_calculate_button(std::atoi(line.c_str() + 6))) break;
      if (line.rfind("button", 0) == 0 || line.rfind("print", 0) == 0) continue;
      kept += line + "\n";
    }
    ASSERT_FALSE(kept.empty()) << "module " << code << " has no golden case " << base_;
    ASSERT_TRUE(play(kept));
    row_ = registry_.find(code);
    ASSERT_NE(row_, nullptr);
    dialog_ = row_->item.dialog;
    ASSERT_NE(kit().dialog(dialog_), nullptr);
  }

  // The fields that the user can change, each with the choice it opens with.
  Setting inputs() { return choices_of(*kit().dialog(dialog_)); }

  // The other choices of a list (its first and last item), a check box or a radio group.
  std::vector<Choice> others(const Choice& c) { return other_choices(*kit().dialog(dialog_), c); }

  // Puts the choices into the dialog, as typed.
  void apply(const Setting& s) {
    WDialogSelect(dialog_);
    put_choices(s);
  }

  // Whether the read-back takes the dialog as it stands: no value refused.
  bool taken() {
    if (!row_->seq.read) return true;
    row_->seq.read(*shell_);
    close_all_units();
    return shell_->ierr == 0;
  }

  // The least and the greatest value of a number field that the read-back takes with
  // the other fields as they open.
  std::pair<double, double> extremes(const Setting& base, const Choice& c) {
    return spread::extremes(c, [&](double x) {
      apply(over(base, {{c.field, c.kind, typed(c.kind, x), 0}}));
      return taken();
    });
  }

  // Presses the calculate button (and the button of a second dialog that the first
  // stage opens, 1001's "确定") and measures every dialog open after each. A calculation
  // that the read-back takes is kept with its fields and its brief report.
  std::vector<std::string> calculate(const std::string& where) {
    SpreadCalculation done;
    done.where = where;
    done.base = base_;
    done.inputs = inputs();
    remove_files(*row_);
    take_fields(dialog_, done.fields);
    PROCESSBUTTON(*shell_, row_->seq.button);
    drain();
    std::vector<std::string> faults = open_dialogs_faults(where);
    for (int button : row_->seq.more_buttons) {
      if (kit().dialog(dialog_) != nullptr) break;
      take_fields(dialog_, done.fields);
      PROCESSBUTTON(*shell_, button);
      drain();
      for (const std::string& f : open_dialogs_faults(where)) faults.push_back(f);
    }
    take_fields(dialog_, done.fields);
    done.drawing = kit().display_list(dialog_, dlg::kPreview);
    if (shell_->ierr == 0 && files_of(*row_, dialog_, done)) calculations_.push_back(std::move(done));
    return faults;
  }

  // The settings of the spread of a module: its golden case, each field alone at its
  // ends, all fields at their least and all at their greatest. Each is calculated;
  // returns the result lines cut.
  std::vector<std::string> spread(int code);

  // The golden case `base` with the values typed over it, calculated.
  void calculate_over(int code, const provision::FurtherSetting& further);

  // The spread of the module and, beside the spread of the golden case played, the spreads
  // of further golden cases where that one leaves a branch of the design out (a section the
  // tables lack, the concrete alone sufficient) and the settings of known faults of the
  // provision that no spread reaches: made once in this process (by the first test that
  // asks), so that every test after it reads the same calculations whichever ran before.
  const std::vector<SpreadCalculation>& with_further(int code);

  const ModuleRow* row_ = nullptr;
  int dialog_ = 0;
  std::string base_;  // the golden case the spread starts from; empty: the one played
  int tried_ = 0;     // the settings of the spread
  std::vector<SpreadCalculation> calculations_;
};

// The modules whose input item opens a dialog (of this process's shard).
std::vector<int> modules_with_a_dialog() {
  Registry registry;
  register_all_modules(registry);
  std::vector<int> codes;
  for (const auto& [code, row] : registry.rows()) {
    if (row.item.dialog != 0 && in_module_shard(code)) codes.push_back(code);
  }
  return codes;
}

std::vector<std::string> ResultSpread::spread(int code) {
  open(code);
  if (HasFatalFailure()) return {};
  const Setting base = inputs();
  std::vector<std::vector<Choice>> ends;
  for (const Choice& c : base) {
    if (!is_number(c.kind)) {
      if (std::vector<Choice> o = others(c); !o.empty()) ends.push_back(o);
      continue;
    }
    const auto [lo, hi] = extremes(base, c);
    std::vector<Choice> e = {{c.field, c.kind, typed(c.kind, lo), 0}};
    if (hi != lo) e.push_back({c.field, c.kind, typed(c.kind, hi), 0});
    ends.push_back(e);
  }
  std::vector<Setting> settings = {{}};
  Setting least, greatest;
  for (const auto& values : ends) {
    for (const Choice& v : values) settings.push_back({v});
    least.push_back(values.front());
    greatest.push_back(values.back());
  }
  settings.push_back(least);
  settings.push_back(greatest);

  std::vector<std::string> faults;
  int calculated = 0;
  for (const Setting& changes : settings) {
    if (kit().dialog(dialog_) == nullptr) open(code);
    apply(over(base, changes));
    std::string where = "module " + std::to_string(code) + (base_.empty() ? "" : " from " + base_) + " with ";
    for (const Choice& c : changes) where += c.shown() + (&c == &changes.back() ? "" : ", ");
    if (changes.empty()) where += "its golden case";
    const std::vector<std::string> found = calculate(where);
    calculated += shell_->ierr == 0 ? 1 : 0;
    faults.insert(faults.end(), found.begin(), found.end());
  }
  EXPECT_GT(calculated, 0) << "module " << code << ": no setting that the read-back takes";
  tried_ = static_cast<int>(settings.size());
  return faults;
}

void ResultSpread::calculate_over(int code, const provision::FurtherSetting& further) {
  base_ = further.base;
  open(code);
  if (HasFatalFailure()) return;
  const Setting base = inputs();
  Setting changes;
  for (const auto& [field, value] : further.values) {
    const auto c = std::find_if(base.begin(), base.end(), [&](const Choice& b) { return b.field == field; });
    ASSERT_NE(c, base.end()) << "module " << code << " has no field " << field << " to change";
    changes.push_back(is_number(c->kind) ? Choice{field, c->kind, value, 0}
                                         : Choice{field, c->kind, {}, std::atoi(value.c_str())});
  }
  apply(over(base, changes));
  calculate("module " + std::to_string(code) + " from " + further.base + " with " + zoq::spread::shown(changes));
}

// The result lines that grow longest, from several rules failing at once or from values
// that grow together beyond what the spread of one value at a time reaches, each from
// a golden case with the values typed over it (a list's item or a check box's state by
// its number): each shown whole, at no less than
// the least stretch of its letters, and the brief report of each whole in its field.
class WidestResultLines : public ResultSpread {};

TEST_F(WidestResultLines, AreShownWhole) {
  struct Case {
    int code;
    std::string golden;
    std::vector<std::pair<int, std::string>> values;
  };
  const std::vector<Case> cases = {
      // The capacity and Nk of a section of 9944 x 9944 with the least ratio's warning.
      {202, "202-below-least-ratio", {{1057, "9944"}, {1059, "9944"}}},
      // 2φ28 with the cover and the clear spacing not met in a web of 140.
      {903,
       "903-cover-not-met",
       {{1059, "140"}, {1086, "800"}, {1057, "40"}, {1042, "2000"}, {1017, "300"}, {1019, "100"}}},
      // 812 bars of 40 with the clear spacing and the cover not met.
      {201, "201-circle", {{1059, "9989"}, {1037, "18"}}},
      // The capacity short, the ratio above 5 % and the clear spacing under 50 mm.
      {215,
       "215-bars-above-5pct",
       {{1042, "300"}, {1057, "120"}, {1059, "6000"}, {1035, "1"}, {1007, "1050"}, {1017, "249.609"}, {1060, "1"}}},
      // The joint of C20 with the axial ratio above its limit and the core's ties.
      {303,
       "303-axial-ratio-above-1-05",
       {{1119, "50"}, {1120, "750"}, {1035, "1"}, {1103, "1"}, {1039, "3"}, {1042, "0"}, {1057, "39"}}},
      // Local compression: the ratio of the mesh, the mesh not counted and C20.
      {711, "711-beyond-limit", {{1060, "75"}, {1035, "1"}, {1007, "126.557"}, {1054, "1"}, {1119, "993"}}},
      {712, "712-load-above-the-capacity", {{1120, "279"}, {1121, "4951"}, {1035, "1"}, {1086, "300"}, {1119, "300"}}},
      // A wall whose thickness and horizontal bars miss the detailing rules.
      {902,
       "902-below-least-ratio",
       {{1059, "51"}, {1089, "0"}, {1120, "0"}, {1035, "13"}, {1040, "1"}, {1057, "2"}, {1007, "300"}, {1054, "4"},
        {1060, "1"}}},
  };
  struct Report {
    int dialog, field;
    std::string name, report;
  };
  std::vector<Report> reports;
  std::vector<std::string> faults;
  for (const Case& c : cases) {
    if (!in_module_shard(c.code)) continue;
    base_ = c.golden;
    open(c.code);
    ASSERT_FALSE(HasFatalFailure());
    const std::string& name = c.golden;
    const Setting base = inputs();
    Setting changes;
    for (const auto& [field, value] : c.values) {
      const auto b = std::find_if(base.begin(), base.end(), [&](const Choice& x) { return x.field == field; });
      ASSERT_NE(b, base.end()) << name << " has no field " << field;
      changes.push_back(is_number(b->kind) ? Choice{field, b->kind, value, 0}
                                           : Choice{field, b->kind, {}, std::atoi(value.c_str())});
    }
    apply(over(base, changes));
    calculations_.clear();
    const std::vector<std::string> found = calculate(name + " with " + zoq::spread::shown(changes));
    EXPECT_EQ(shell_->ierr, 0) << name;
    faults.insert(faults.end(), found.begin(), found.end());
    if (!calculations_.empty() && row_->seq.report_field != 0) {
      reports.push_back({dialog_, row_->seq.report_field, name, calculations_.back().report});
    }
  }
  // Each brief report in its dialog's report field, as the reports of the spread are shown.
  for (const Report& r : reports) {
    start();
    WDialogLoad(r.dialog);
    QWidget* w = fe_->dialog_window(r.dialog);
    auto* e = qobject_cast<QPlainTextEdit*>(fe_->field_widget(r.dialog, r.field));
    ASSERT_TRUE(w != nullptr && e != nullptr) << r.name;
    w->show();
    QCoreApplication::processEvents();
    WDialogPutString(r.field, r.report);
    QCoreApplication::processEvents();
    for (const std::string& f : report_faults(e, r.name)) faults.push_back(f);
    WDialogUnload();
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines cut:\n" << lines(faults);
}

// The calculations of the spread of each module, kept for the tests that read them
// after the one that made them.
std::map<int, std::vector<SpreadCalculation>>& spread_made() {
  static std::map<int, std::vector<SpreadCalculation>> made;
  return made;
}

const std::vector<SpreadCalculation>& ResultSpread::with_further(int code) {
  static std::set<int> done;
  if (spread_made().count(code) == 0) {
    spread(code);
    spread_made()[code] = std::move(calculations_);
  }
  if (!done.insert(code).second) return spread_made()[code];
  calculations_ = spread_made()[code];
  for (const std::string& base : provision::further_bases(code)) {
    base_ = base;
    spread(code);
  }
  for (const provision::FurtherSetting& further : provision::further_settings(code)) calculate_over(code, further);
  base_.clear();
  spread_made()[code] = std::move(calculations_);
  calculations_.clear();
  return spread_made()[code];
}

TEST_P(ResultSpread, EveryCalculationShowsItsResultLinesWhole) {
  const int code = GetParam();
  const std::vector<std::string> faults = spread(code);
  EXPECT_TRUE(faults.empty()) << faults.size() << " result lines cut over " << tried_ << " calculations:\n"
                              << lines(faults);
  spread_made()[code] = std::move(calculations_);
}

INSTANTIATE_TEST_SUITE_P(Modules, ResultSpread, testing::ValuesIn(modules_with_a_dialog()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// The brief report of every calculation of the same spread in the report field of its
// module's dialog, as the golden reports are measured above: every line shown whole.
// The spread is the one calculated above where that test has run in the same process.
class ResultSpreadReports : public ResultSpread {};

TEST_P(ResultSpreadReports, EveryLineOfEveryReportShownWhole) {
  const int code = GetParam();
  if (spread_made().count(code) == 0) {
    spread(code);
    spread_made()[code] = std::move(calculations_);
  }
  const std::vector<SpreadCalculation>& made = spread_made()[code];
  const ModuleRow* row = registry_.find(code);
  ASSERT_NE(row, nullptr);
  start();
  WDialogLoad(row->item.dialog);
  QWidget* w = fe_->dialog_window(row->item.dialog);
  ASSERT_NE(w, nullptr) << code;
  w->show();
  QCoreApplication::processEvents();
  auto* e = qobject_cast<QPlainTextEdit*>(fe_->field_widget(row->item.dialog, row->seq.report_field));
  ASSERT_NE(e, nullptr) << code;
  std::vector<std::string> faults;
  for (const SpreadCalculation& c : made) {
    WDialogPutString(row->seq.report_field, c.report);
    QCoreApplication::processEvents();
    for (const std::string& f : report_faults(e, c.where)) faults.push_back(f);
  }
  WDialogUnload();
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines cut over " << made.size() << " reports:\n" << lines(faults);
}

// The modules whose dialog shows their brief report (of this process's shard).
std::vector<int> modules_with_a_report_field() {
  Registry registry;
  register_all_modules(registry);
  std::vector<int> codes;
  for (const auto& [code, row] : registry.rows()) {
    if (row.item.dialog != 0 && row.seq.report_field != 0 && in_module_shard(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, ResultSpreadReports, testing::ValuesIn(modules_with_a_report_field()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// Every design over the same spread provides what its own brief report requires: the
// bars, legs, spacings and meshes it gives, turned into the quantity of each requirement
// that the report prints, are not less than it (a spacing not more than its limit), and
// each bar, tie and stirrup it chooses is not thinner than its clause allows. The
// spread is the one calculated above where that test has run in the same process. A
// shortfall already known on its family's list of mends (provision::known) is let pass;
// a known one that the spread no longer finds is named, so that the list stays true.
class ProvisionSpread : public ResultSpread {};

TEST_P(ProvisionSpread, EveryDesignProvidesWhatItsReportRequires) {
  const int code = GetParam();
  calculations_ = with_further(code);

  std::set<const provision::Known*> met;
  std::vector<std::string> faults;
  int compared = 0;
  for (const SpreadCalculation& c : calculations_) {
    const provision::Outcome out = provision::compare(code, c.report, c.fields);
    compared += out.compared;
    for (const provision::Shortfall& s : out.shortfalls) {
      if (const provision::Known* k = provision::known_shortfall(code, c.where, s.what)) {
        met.insert(k);
        continue;
      }
      std::ostringstream os;
      os << c.where << ": " << s.what << " provided " << s.provided << " for " << s.required << " required\n"
         << c.report;
      faults.push_back(os.str());
    }
  }
  for (const provision::Known& k : provision::known()) {
    if (k.module == code && k.setting.rfind("module ", 0) == 0 && met.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  EXPECT_GT(compared, 0) << "module " << code << ": no requirement compared over " << calculations_.size()
                         << " calculations with a brief report";
  EXPECT_TRUE(faults.empty()) << faults.size() << " shortfalls over " << calculations_.size() << " calculations:\n"
                              << lines(faults);
}

// The modules that design bars, legs, spacings or meshes and have a rule.
std::vector<int> design_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (provision::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, ProvisionSpread, testing::ValuesIn(design_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every verdict

// Every module with a dialog over the calculations made above (the spread of its fields,
// the further spreads and settings of the provision, every golden case) and the settings
// where a fault that no spread reaches is known: each distinct check that the brief report
// or the book finds not met is carried by the dialog's result lines, each one that the
// result lines or the book say is carried by the brief report, no comparison that the
// report or the book prints is false for its own numbers, and the report pane holds every
// line of the brief report as the read-back gives it (verdicts.h says how a verdict is
// told from a step of the calculation, which lines carry it, and how a printed number is
// read). A fault on the known list (verdicts::known) is let pass; a known one no longer
// found is named, so that the list stays true.
class VerdictSpread : public ResultSpread {
 protected:
  // What the readers find in one calculation, read once for the tests that ask.
  struct Read {
    std::vector<verdicts::Verdict> said;                 // the verdicts of the brief report and the book
    std::vector<verdicts::Verdict> book;                 // those of the book
    std::vector<std::string> results;                    // the parts of the result lines that say not met
    std::string results_named;                           // the result lines, named
    std::vector<verdicts::FalseComparison> comparisons;  // the report's, the book's, the pane's own, the result lines'
    size_t report_comparisons = 0, book_comparisons = 0, pane_comparisons = 0;
  };

  // The calculations of the module (made()) as the readers read them.
  const std::vector<Read>& read(int code) {
    static std::map<int, std::vector<Read>> all;
    if (const auto it = all.find(code); it != all.end()) return it->second;
    std::vector<Read> out;
    for (const SpreadCalculation& c : made(code)) {
      Read r;
      r.said = verdicts::verdicts_of(c.report);
      r.book = verdicts::verdicts_of(c.book);
      r.said.insert(r.said.end(), r.book.begin(), r.book.end());
      r.results = verdicts::result_verdicts(result_texts(c, &r.results_named));
      r.comparisons = verdicts::false_comparisons(c.report);
      r.report_comparisons = r.comparisons.size();
      for (verdicts::FalseComparison& f : verdicts::false_comparisons(c.book)) r.comparisons.push_back(std::move(f));
      r.book_comparisons = r.comparisons.size();
      // the pane's, where they are not the report's own lines
      if (c.has_pane) {
        for (verdicts::FalseComparison& f : verdicts::false_comparisons(c.pane)) {
          const auto report_end = r.comparisons.begin() + static_cast<std::ptrdiff_t>(r.report_comparisons);
          const bool reported = std::any_of(r.comparisons.begin(), report_end, [&](const verdicts::FalseComparison& g) {
            return rtrim(g.line) == rtrim(f.line) && g.left == f.left && g.sign == f.sign && g.right == f.right;
          });
          if (!reported) r.comparisons.push_back(std::move(f));
        }
      }
      // the result lines' own
      r.pane_comparisons = r.comparisons.size();
      std::string results;
      for (const std::string& t : result_texts(c)) results += t + "\n";
      for (verdicts::FalseComparison& f : verdicts::false_comparisons(results)) r.comparisons.push_back(std::move(f));
      out.push_back(std::move(r));
    }
    return all[code] = std::move(out);
  }

  // The calculations of the module: those that the tests above made in this process
  // (made again where none did), and those of the settings of known verdicts.
  const std::vector<SpreadCalculation>& made(int code) {
    static std::map<int, std::vector<SpreadCalculation>> all;
    if (const auto it = all.find(code); it != all.end()) return it->second;
    calculations_ = with_further(code);
    for (const provision::FurtherSetting& further : verdicts::further_settings(code)) calculate_over(code, further);
    for (const provision::FurtherSetting& further : remedies::further_settings(code)) calculate_over(code, further);
    base_.clear();
    if (!goldens_played()) {
      for (const PlayedCase& c : golden_cases()) {
        if (c.module != code) continue;
        start();
        play(c.script);
        keep_golden(c);
      }
    }
    for (const SpreadCalculation& c : golden_made()[code]) calculations_.push_back(c);
    return all[code] = std::move(calculations_);
  }

  // The faults found against the known list of `what`, with the known ones that are met
  // now.
  std::vector<std::string> against_known(int code, const std::vector<std::pair<std::string, std::string>>& found,
                                         const std::string& what) {
    std::set<const verdicts::Known*> seen;
    std::vector<std::string> faults;
    for (const auto& [where, fault] : found) {
      if (const verdicts::Known* k = verdicts::known_fault(code, where, what)) {
        seen.insert(k);
      } else {
        faults.push_back(fault);
      }
    }
    for (const verdicts::Known& k : verdicts::known()) {
      if (k.module == code && k.what == what && seen.count(&k) == 0) {
        faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
      }
    }
    return faults;
  }

  // The result lines of a calculation, as they read, and as one text to name them by.
  static std::vector<std::string> result_texts(const SpreadCalculation& c, std::string* named = nullptr) {
    std::vector<std::string> texts;
    for (const auto& [id, text] : c.results) {
      texts.push_back(text);
      if (named != nullptr) {
        *named += (named->empty() ? "" : " | ") + std::to_string(id) + ": " + std::string(rtrim(text));
      }
    }
    return texts;
  }

  // The verdicts not carried, named: the lines of each that the brief report prints (a
  // verdict of the book alone by its first line).
  static std::string named(const std::vector<verdicts::Verdict>& missed) {
    std::string out;
    for (const verdicts::Verdict& v : missed) {
      std::string lines_of_verdict;
      for (const std::string& l : v) {
        if (l.find_first_of("$\\") == std::string::npos) {
          lines_of_verdict += (lines_of_verdict.empty() ? "" : " / ") + l;
        }
      }
      out += (out.empty() ? "\"" : ", \"") + (lines_of_verdict.empty() ? v.front() : lines_of_verdict) + "\"";
    }
    return out;
  }
};

TEST_P(VerdictSpread, EveryVerdictOfNotMetIsSaidInTheResultFields) {
  const int code = GetParam();
  const std::vector<SpreadCalculation>& calculations = made(code);
  const std::vector<Read>& reads = read(code);
  std::vector<std::pair<std::string, std::string>> found;
  int with_verdict = 0;
  for (size_t k = 0; k < calculations.size(); ++k) {
    const Read& r = reads[k];
    if (r.said.empty()) continue;
    ++with_verdict;
    const std::vector<verdicts::Verdict> missed = verdicts::not_carried(r.said, r.results);
    if (missed.empty()) continue;
    const std::string& where = calculations[k].where;
    found.emplace_back(where, where + ": the report or the book says " + named(missed) +
                                  " and the result lines do not: " + r.results_named);
  }
  const std::vector<std::string> faults = against_known(code, found, "verdict");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations, "
                              << with_verdict << " with a verdict of not met:\n"
                              << lines(faults);
}

TEST_P(VerdictSpread, EveryVerdictOfTheResultsOrTheBookIsInTheBriefReport) {
  const int code = GetParam();
  const std::vector<SpreadCalculation>& calculations = made(code);
  const std::vector<Read>& reads = read(code);
  std::vector<std::pair<std::string, std::string>> found;
  for (size_t k = 0; k < calculations.size(); ++k) {
    const Read& r = reads[k];
    std::vector<verdicts::Verdict> said = r.book;
    for (const std::string& part : r.results) said.push_back({part});
    const std::vector<verdicts::Verdict> missed =
        verdicts::not_carried(said, verdicts::report_checks(calculations[k].report));
    if (missed.empty()) continue;
    const std::string& where = calculations[k].where;
    found.emplace_back(
        where, where + ": the result lines or the book say " + named(missed) + " and the brief report does not");
  }
  const std::vector<std::string> faults = against_known(code, found, "report");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

TEST_P(VerdictSpread, EveryComparisonPrintedHoldsForItsNumbers) {
  const int code = GetParam();
  const std::vector<SpreadCalculation>& calculations = made(code);
  const std::vector<Read>& reads = read(code);
  std::vector<std::pair<std::string, std::string>> found;
  for (size_t k = 0; k < calculations.size(); ++k) {
    const Read& r = reads[k];
    std::string said;
    for (size_t j = 0; j < r.comparisons.size(); ++j) {
      const verdicts::FalseComparison& f = r.comparisons[j];
      const char* where = j < r.report_comparisons  ? "report"
                          : j < r.book_comparisons  ? "book"
                          : j < r.pane_comparisons ? "pane"
                                                   : "result line";
      said += std::string(said.empty() ? "" : "; ") + "the " + where + " prints " + f.left + " " + f.sign + " " +
              f.right + " in \"" + std::string(rtrim(f.line)) + "\"";
    }
    if (!said.empty()) found.emplace_back(calculations[k].where, calculations[k].where + ": " + said);
  }
  const std::vector<std::string> faults = against_known(code, found, "comparison");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

// Where the result lines say what the design misses, they say every rule that the brief
// report or the book shows missed, a rule of 宜 shown beyond its value too where the module
// holds it binding elsewhere (201: 10φ36 of 5.09 % with a cover short of d said the cover
// alone, where the report says ρ ＞ 5 % of 9.3.1 and the design stops at "配筋率=5.31%大于
// 5%, 截面太小"): the user who mends what the result names meets the rest unwarned.
TEST_P(VerdictSpread, EveryRuleMissedIsInResultsThatSayWhatIsMissed) {
  const int code = GetParam();
  const std::vector<SpreadCalculation>& calculations = made(code);
  const std::vector<Read>& reads = read(code);
  std::vector<std::string> said;
  for (const SpreadCalculation& c : calculations) {
    for (const std::string* text : {&c.report, &c.book}) {
      for (const std::string_view l : verdicts::text::lines_of(*text)) said.emplace_back(verdicts::text::trimmed(l));
    }
    for (std::string& p : verdicts::result_parts(result_texts(c))) said.push_back(std::move(p));
  }
  const std::vector<verdicts::Limit> binding = verdicts::binding_limits(said);
  std::vector<std::pair<std::string, std::string>> found;
  int saying = 0;
  for (size_t k = 0; k < calculations.size(); ++k) {
    const Read& r = reads[k];
    if (r.results.empty()) continue;
    ++saying;
    std::vector<verdicts::Verdict> misses = verdicts::misses_of(calculations[k].report, binding);
    for (verdicts::Verdict& v : verdicts::misses_of(calculations[k].book, binding)) misses.push_back(std::move(v));
    std::vector<verdicts::Verdict> missed;
    for (verdicts::Verdict& v : verdicts::not_carried(misses, r.results)) {
      // the verdicts of not met alone are the test above's
      const bool said = std::any_of(v.begin(), v.end(), [&](const std::string& l) {
        return std::any_of(r.said.begin(), r.said.end(), [&](const verdicts::Verdict& w) {
          return std::find(w.begin(), w.end(), l) != w.end();
        });
      });
      if (!said) missed.push_back(std::move(v));
    }
    if (missed.empty()) continue;
    const std::string& where = calculations[k].where;
    found.emplace_back(where, where + ": the report or the book shows " + named(missed) +
                                  " missed and the result lines, which say what is missed, do not: " + r.results_named);
  }
  const std::vector<std::string> faults = against_known(code, found, "miss");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations, " << saying
                              << " whose results say a rule missed:\n"
                              << lines(faults);
}

// Every verdict of a result line is whole in the 95 bytes that its field keeps: a line's
// last part that begins a longer verdict that the module says elsewhere, which in its
// place would run past the field, was cut there (303: "…;轴压比>1.05,不满足11.4.16条;核心
// 区箍筋", the field keeping 95 bytes of "核心区箍筋不满足11.6.8条"). The calculations are
// those above: every field at its extremes, the further settings where several rules
// fail at once (WidestResultLines' among them), every golden case.
TEST_P(VerdictSpread, EveryVerdictOfAResultLineIsWholeInItsField) {
  const int code = GetParam();
  const std::vector<SpreadCalculation>& calculations = made(code);
  std::vector<std::string> parts;
  for (const SpreadCalculation& c : calculations) {
    for (std::string& p : verdicts::result_parts(result_texts(c))) parts.push_back(std::move(p));
  }
  std::sort(parts.begin(), parts.end());
  parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
  std::vector<std::pair<std::string, std::string>> found;
  for (const SpreadCalculation& c : calculations) {
    for (const verdicts::CutLine& cut : verdicts::cut_lines(result_texts(c), parts)) {
      found.emplace_back(c.where, c.where + ": \"" + cut.line + "\" ends in \"" + cut.kept + "\" of \"" + cut.whole +
                                      "\", which its field cannot hold there");
    }
  }
  const std::vector<std::string> faults = against_known(code, found, "cut");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

TEST_P(VerdictSpread, EveryReportPaneHoldsTheWholeBriefReport) {
  const int code = GetParam();
  const std::vector<SpreadCalculation>& calculations = made(code);
  std::vector<std::pair<std::string, std::string>> found;
  for (const SpreadCalculation& c : calculations) {
    if (!c.has_pane) continue;
    const std::vector<std::string> missed = verdicts::pane_misses(c.report, c.pane);
    if (missed.empty()) continue;
    found.emplace_back(c.where, c.where + ": the pane lacks " + std::to_string(missed.size()) +
                                    " lines of the brief report, the first \"" + missed.front() + "\"");
  }
  const std::vector<std::string> faults = against_known(code, found, "pane");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Modules, VerdictSpread, testing::ValuesIn(modules_with_a_dialog()),
                         [](const testing::TestParamInfo<int>& info) {
                           return "module_" + std::to_string(info.param);
                         });

// ------------------------------------------------------------------ every arrangement

// The calculations of the verdicts above (the spread, the provision's further spreads and
// settings, every golden case) and the settings where a fault that none of them reaches is
// known, each held to a property; a fault on the property's known list is let pass, and a
// known one no longer found is named, so that the list stays true.
class PropertySpread : public VerdictSpread {
 protected:
  std::vector<SpreadCalculation> with_settings(int code, const std::vector<provision::FurtherSetting>& settings) {
    std::vector<SpreadCalculation> all = made(code);
    calculations_.clear();
    for (const provision::FurtherSetting& further : settings) calculate_over(code, further);
    base_.clear();
    all.insert(all.end(), calculations_.begin(), calculations_.end());
    calculations_.clear();
    return all;
  }

  // The comparisons that the report or the book of a setting calculated beside the spread
  // (a setting at a limit) prints false for its own numbers ("0.24%＜0.24%"): the settings
  // of a property are the calculations of `all` after those of made().
  std::vector<std::string> false_at_limits(int code, const std::vector<SpreadCalculation>& all) {
    std::vector<std::string> faults;
    for (size_t k = made(code).size(); k < all.size(); ++k) {
      for (const std::string* text : {&all[k].report, &all[k].book}) {
        for (const verdicts::FalseComparison& f : verdicts::false_comparisons(*text)) {
          faults.push_back(all[k].where + ": prints " + f.left + " " + f.sign + " " + f.right + " in \"" +
                           std::string(rtrim(f.line)) + "\"");
        }
      }
    }
    return faults;
  }

  static std::string figure(double v) {
    std::ostringstream os;
    os.setf(std::ios::fixed);
    os.precision(1);
    os << v;
    return os.str();
  }
};

// Every design that prints an arrangement: each placed as its preview draws it or as its
// report describes it, every bar inside the section with the cover of its diameter to every
// face (inner faces too), the clear spacing of its clause to its neighbours, a group's
// centroid within the a the calculation took, the preview's count and a face's ratio those
// of the bars placed; or the result lines say which rule fails and what it needs
// (arrangement.h).
class ArrangementSpread : public PropertySpread {};

TEST_P(ArrangementSpread, EveryBarPrintedLiesWhereItCan) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, arrangement::further_settings(code));
  std::set<const arrangement::Known*> seen;
  std::vector<std::string> faults;
  int placed = 0, capacities = 0;
  for (const SpreadCalculation& c : calculations) {
    const arrangement::Outcome out =
        arrangement::compare(code, c.report, c.fields, c.drawing.empty() ? nullptr : &c.drawing, c.book);
    placed += out.placed;
    capacities += out.capacities;
    for (const arrangement::Fault& f : out.faults) {
      if (const arrangement::Known* k = arrangement::known_fault(code, c.where, f.what)) {
        seen.insert(k);
        continue;
      }
      faults.push_back(c.where + ": " + f.what + " needs " + figure(f.needed) + ", has " + figure(f.found));
    }
  }
  for (const arrangement::Known& k : arrangement::known()) {
    if (k.module == code && seen.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  for (std::string& f : false_at_limits(code, calculations)) faults.push_back(std::move(f));
  EXPECT_GT(placed, 0) << "module " << code << ": no arrangement placed over " << calculations.size()
                        << " calculations";
  // The rectangular columns that check their bars by 6.2.21 or by Mu have their capacities
  // worked out again for the bars placed.
  if (code == 212 || code == 213 || code == 220 || code == 401) {
    EXPECT_GT(capacities, 0) << "module " << code << ": no capacity compared";
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

// The modules that print an arrangement and have a rule.
std::vector<int> arranging_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (arrangement::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, ArrangementSpread, testing::ValuesIn(arranging_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every face in tension

// Every module with a face in tension, design or check: each such face's bars not below
// both terms of Table 8.5.1 on the area its notes take, or the module says it is not met
// (least_ratio.h).
class LeastRatioSpread : public PropertySpread {};

TEST_P(LeastRatioSpread, EveryFaceInTensionHoldsBothTerms) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, least_ratio::further_settings(code));
  std::set<const least_ratio::Known*> seen;
  std::vector<std::string> faults;
  int compared = 0;
  for (const SpreadCalculation& c : calculations) {
    const least_ratio::Outcome out = least_ratio::compare(code, c.report, c.fields);
    compared += out.compared;
    for (const least_ratio::Shortfall& s : out.shortfalls) {
      if (const least_ratio::Known* k = least_ratio::known_shortfall(code, c.where, s.what)) {
        seen.insert(k);
        continue;
      }
      std::ostringstream os;
      os.setf(std::ios::fixed);
      os.precision(3);
      os << c.where << ": " << s.what << " provides " << s.provided << " % for " << s.needed << " %";
      faults.push_back(os.str());
    }
  }
  for (const least_ratio::Known& k : least_ratio::known()) {
    if (k.module == code && seen.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  for (std::string& f : false_at_limits(code, calculations)) faults.push_back(std::move(f));
  EXPECT_GT(compared, 0) << "module " << code << ": no face in tension compared over " << calculations.size()
                         << " calculations";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faces short over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

// The modules with a face in tension and a rule.
std::vector<int> tension_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (least_ratio::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, LeastRatioSpread, testing::ValuesIn(tension_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every rule of detailing

// Every design or check whose report or book prints a rule of detailing for the bars,
// anchors, meshes or spirals it names: the ratio of a column's bars within 5 % and not
// below the least ratio named (Table 11.4.12-1 worked out for 401), a coupling beam's ratio
// printed as its bars' and within JGJ 3 7.2.25, an embedded part's spacings of 9.7.4, a
// mesh's or a spiral's rules of 6.6.3; or the result lines name the rule missed
// (detailing.h).
class DetailingSpread : public PropertySpread {};

TEST_P(DetailingSpread, EveryRulePrintedIsMetOrNamed) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, detailing::further_settings(code));
  std::set<const detailing::Known*> seen;
  std::vector<std::string> faults;
  int compared = 0;
  for (const SpreadCalculation& c : calculations) {
    const detailing::Outcome out = detailing::compare(code, c.report, c.fields);
    compared += out.compared;
    for (const detailing::Fault& f : out.faults) {
      if (const detailing::Known* k = detailing::known_fault(code, c.where, f.what)) {
        seen.insert(k);
        continue;
      }
      std::ostringstream os;
      os.setf(std::ios::fixed);
      os.precision(3);
      os << c.where << ": " << f.what << " needs " << f.needed << ", has " << f.found;
      faults.push_back(os.str());
    }
  }
  for (const detailing::Known& k : detailing::known()) {
    if (k.module == code && seen.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  for (std::string& f : false_at_limits(code, calculations)) faults.push_back(std::move(f));
  EXPECT_GT(compared, 0) << "module " << code << ": no rule compared over " << calculations.size() << " calculations";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

// The modules with a rule of detailing.
std::vector<int> detailing_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (detailing::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, DetailingSpread, testing::ValuesIn(detailing_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every eccentric design

// Every eccentric design that 6.2.17 (6.2.18, 6.2.23) governs: the bars it gives carry its
// N at its eccentricity by the clauses, a zone shallower than 2a' by the moments about the
// compression bars (6.2.14), a deeper one by 6.2.17-2 (zone_depth.h). The spread reaches
// the zone at 2a' and a millimetre either side of it in each module.
class ZoneDepthSpread : public PropertySpread {};

TEST_P(ZoneDepthSpread, EveryDesignsBarsCarryItsLoadEitherSideOfTwiceTheCover) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, zone_depth::further_settings(code));
  std::set<const zone_depth::Known*> seen;
  std::vector<std::string> faults;
  int compared = 0, shallow = 0;
  for (const SpreadCalculation& c : calculations) {
    const zone_depth::Outcome out = zone_depth::compare(code, c.report, c.fields);
    compared += out.compared;
    shallow += out.shallow;
    for (const zone_depth::Fault& f : out.faults) {
      if (const zone_depth::Known* k = zone_depth::known_fault(code, c.where, f.what)) {
        seen.insert(k);
        continue;
      }
      std::ostringstream os;
      os.setf(std::ios::fixed);
      os.precision(0);
      os << c.where << ": " << f.what << " needs " << f.needed << " N·mm, has " << f.found;
      faults.push_back(os.str());
    }
  }
  for (const zone_depth::Known& k : zone_depth::known()) {
    if (k.module == code && seen.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  for (std::string& f : false_at_limits(code, calculations)) faults.push_back(std::move(f));
  // Both sides of 2a' are reached in every module.
  EXPECT_GT(shallow, 0) << "module " << code << ": no zone below 2a' over " << calculations.size() << " calculations";
  EXPECT_GT(compared, shallow) << "module " << code << ": no zone of 2a' or more over " << calculations.size()
                               << " calculations";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

// The eccentric designs with a rule.
std::vector<int> zone_depth_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (zone_depth::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, ZoneDepthSpread, testing::ValuesIn(zone_depth_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every column as an axial member

// Every column against 6.2.15 with its own length and 6.2.4's ζc = 0.5 fc A/N
// (column_axial.h): the bars a design prints carry N as an axial member, with A − A's where
// they pass 3 %; a check prints no capacity above it, and no moment at a force above it.
// The spread reaches l0/b and l0/d from about 3 to 30 and bars either side of 3 %, seismic
// and not.
class AxialCapacitySpread : public PropertySpread {};

TEST_P(AxialCapacitySpread, EveryColumnCarriesItsForceAsAnAxialMember) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, column_axial::further_settings(code));
  std::set<const column_axial::Known*> seen;
  std::vector<std::string> faults;
  int compared = 0, past_3 = 0, zeta = 0;
  for (const SpreadCalculation& c : calculations) {
    const column_axial::Outcome out = column_axial::compare(code, c.report, c.fields);
    compared += out.compared;
    past_3 += out.past_3;
    zeta += out.zeta;
    for (const column_axial::Fault& f : out.faults) {
      if (const column_axial::Known* k = column_axial::known_fault(code, c.where, f.what)) {
        seen.insert(k);
        continue;
      }
      std::ostringstream os;
      os.setf(std::ios::fixed);
      os.precision(3);
      os << c.where << ": " << f.what << " needs " << f.needed << ", has " << f.found;
      faults.push_back(os.str());
    }
  }
  for (const column_axial::Known& k : column_axial::known()) {
    if (k.module == code && seen.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  EXPECT_GT(compared, 0) << "module " << code << ": no column compared over " << calculations.size() << " calculations";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations (" << compared
                              << " compared, " << past_3 << " past 3 %, " << zeta << " ζc):\n"
                              << lines(faults);
}

// The columns with the rule.
std::vector<int> column_axial_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (column_axial::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, AxialCapacitySpread, testing::ValuesIn(column_axial_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every far bar's stress

// Every eccentric compression that 6.2.8 governs: each stress σs of the far bars that it
// prints is within −f'y ≤ σs ≤ fy, or the bound it passes is taken after it (zone_stress.h).
// The modules that print σs reach it over their spread, and those that print the formula's
// figure a bound taken.
class BarStressSpread : public PropertySpread {};

TEST_P(BarStressSpread, EveryFarBarsStressIsWithinItsBounds) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, {});
  std::vector<std::string> faults;
  int read = 0, held = 0;
  for (const SpreadCalculation& c : calculations) {
    const zone_stress::Outcome out = zone_stress::compare(code, c.report, c.book, c.fields);
    read += out.read;
    held += out.held;
    for (const std::string& f : out.faults) faults.push_back(c.where + ": " + f);
  }
  for (std::string& f : false_at_limits(code, calculations)) faults.push_back(std::move(f));
  if (zone_stress::prints_stress(code)) {
    EXPECT_GT(read, 0) << "module " << code << ": no σs over " << calculations.size() << " calculations";
  }
  if (zone_stress::prints_bound(code)) {
    EXPECT_GT(held, 0) << "module " << code << ": no bound taken over " << calculations.size() << " calculations";
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations:\n"
                              << lines(faults);
}

// The eccentric compressions with the rule.
std::vector<int> zone_stress_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (zone_stress::has_rule(code)) codes.push_back(code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Modules, BarStressSpread, testing::ValuesIn(zone_stress_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ every remedy

// Every remedy with a figure that a calculation of the verdicts above prints (its result
// lines, its brief report, its book: "需a≥60mm", "应取t≥62mm", "需A"s≥5954.0mm^2") applied at
// its figure, rounded as its field takes it, to the field it names, every figure of it at
// once, and the module pressed again: the check it names passes, no check that passed
// fails, the figure is one its field takes, and it names only what the dialog can change
// (remedies.h). A remedy without a figure ("改配双筋梁或加大截面", "需要加厚楼板") grows the sizes it
// names until its check is met, within their fields' limits (remedies::growths). Each
// remedy is typed at every figure (the least) and as a user reads it (a field that already
// meets its figure keeps its value); a remedy mends in one step, and where it does not, the
// chain that a user would follow from it (the remedies printed anew, typed in turn) is
// followed to its end and named in the fault. Only the calculations that print a remedy
// are pressed again: the spread, the settings of every property, and the settings where
// remedies led on to others (remedies::chain_settings). A fault on the known list
// (remedies::known) is let pass; a known one no longer found is named.
class RemedySpread : public PropertySpread {
 protected:
  // What a second press found: the checks not met (each shape with its line), or why no
  // calculation was made (the boxes of the read-back).
  struct Again {
    bool made = false;
    std::string refused;
    std::map<std::string, std::string> checks;
    std::vector<std::string> lines;  // every line, as remedies::all_lines gives them
  };

  // The calculation `c` pressed again with `changes` typed over the choices it was pressed
  // with (a field that they do not hold put last).
  Again press_again(int code, const SpreadCalculation& c, const Setting& changes) {
    Again out;
    std::string boxes;
    fe_->set_message_box_hook([&boxes](QMessageBox& b) { boxes += b.text().toStdString() + " "; });
    if (kit().dialog(dialog_) == nullptr || row_ == nullptr || opened_ != c.base) {
      base_ = c.base;
      open(code);
      base_.clear();
      opened_ = c.base;
    }
    if (!HasFatalFailure()) {
      Setting typed_in = over(c.inputs, changes);
      for (const Choice& ch : changes) {
        const bool held = std::any_of(c.inputs.begin(), c.inputs.end(), [&](const Choice& i) { return i.field == ch.field; });
        if (!held) typed_in.push_back(ch);
      }
      apply(typed_in);
      calculations_.clear();
      calculate(c.where + " again");
      if (!calculations_.empty()) {
        const SpreadCalculation& after = calculations_.back();
        out.made = true;
        out.checks = remedies::checks_not_met(result_texts(after), after.report, after.book);
        out.lines = remedies::all_lines(result_texts(after), after.report, after.book);
      } else {
        out.refused = boxes.empty() ? "no brief report written" : "refused: " + boxes;
      }
      calculations_.clear();
    }
    fe_->set_message_box_hook([](QMessageBox&) {});
    ++pressed_;
    return out;
  }

  // The changes that a remedy asks of the calculation's dialog, the faults of its names and
  // figures said in `faults` (what, message).
  Setting changes_of(int code, const SpreadCalculation& c, const remedies::Remedy& r,
                     std::vector<std::pair<std::string, std::string>>& faults) {
    const std::map<std::string, remedies::Target>& targets = remedies::targets(code);
    const DialogResource* res = kit().dialog_resource(registry_.find(code)->item.dialog);
    Setting changes;
    auto held = [&](int field) -> const Choice* {
      const auto it = std::find_if(c.inputs.begin(), c.inputs.end(), [&](const Choice& i) { return i.field == field; });
      return it == c.inputs.end() ? nullptr : &*it;
    };
    for (const remedies::Need& n : r.needs) {
      const auto t = targets.find(n.name);
      const Choice* field = t == targets.end() ? nullptr : held(t->second.field);
      if (field == nullptr || (t->second.outer != 0 && held(t->second.outer) == nullptr)) {
        faults.emplace_back("cannot change", "\"" + r.line + "\" names " + n.name + ", which no field of its dialog holds");
        return {};
      }
      if (!t->second.items.empty()) {
        // a list: its item that meets the need, where the list offers the figure printed
        const int item = remedies::list_item(t->second, n);
        if (item == 0 || !remedies::list_offers(t->second, n)) {
          faults.emplace_back("figure",
                              "\"" + r.line + "\" names " + n.name + " " + n.digits + ", which its list does not offer");
          if (item == 0) return {};
        }
        if (std::none_of(changes.begin(), changes.end(), [&](const Choice& ch) { return ch.field == field->field; })) {
          changes.push_back({field->field, field->kind, {}, item});
        }
        continue;
      }
      const Control* control = res == nullptr ? nullptr : res->find(t->second.outer != 0 ? t->second.outer : t->second.field);
      const int decimals = control == nullptr ? 0 : remedies::decimals_of(*control);
      if (!remedies::field_takes(n, decimals)) {
        faults.emplace_back("figure", "\"" + r.line + "\" names " + n.name + " " + n.digits + ", which its field of " +
                                          std::to_string(decimals) + " decimals cannot take");
      }
      std::string text = remedies::typed_figure(n, decimals);
      // a field that a need of at least and one of at most both name takes the least
      if (std::any_of(changes.begin(), changes.end(), [&](const Choice& ch) { return ch.field == field->field; })) continue;
      if (t->second.outer != 0) {
        // a ring's wall: the inner diameter D1 = D2 − 2 × wall
        const double outer = std::atof(held(t->second.outer)->text.c_str());
        text = typed(field->kind, outer - 2.0 * std::atof(text.c_str()));
      }
      changes.push_back({field->field, field->kind, text, 0});
    }
    return changes;
  }

  // The changes of the remedy `r` (`changes`, as changes_of gives them) without those whose
  // field already meets its need as the calculation `c` was pressed: a figure of at least
  // that the field holds or passes, of at most that it holds or stays below (a ring's wall,
  // typed as its inner diameter, is typed always).
  Setting meeting_kept(int code, const SpreadCalculation& c, const remedies::Remedy& r, const Setting& changes) {
    const std::map<std::string, remedies::Target>& targets = remedies::targets(code);
    Setting kept;
    for (const Choice& ch : changes) {
      const auto given = std::find_if(c.inputs.begin(), c.inputs.end(), [&](const Choice& i) { return i.field == ch.field; });
      bool met = false;
      for (const remedies::Need& n : r.needs) {
        const auto t = targets.find(n.name);
        if (t == targets.end() || t->second.field != ch.field || t->second.outer != 0 || given == c.inputs.end()) continue;
        // a list's item by the value it offers
        const auto value = [&](const Choice& x) {
          const std::vector<double>& items = t->second.items;
          if (items.empty()) return std::atof(x.text.c_str());
          return x.n >= 1 && x.n <= static_cast<int>(items.size()) ? items[static_cast<size_t>(x.n - 1)] : 0.0;
        };
        const double now = value(*given);
        const double asked = value(ch);
        met = n.at_least ? now >= asked : now <= asked;
        if (!met) break;
      }
      if (!met) kept.push_back(ch);
    }
    return kept;
  }

  // A remedy without a figure (`growth`, printed by `lines`) of the calculation `c`: its
  // sizes grown step by step (remedies::grown) and the module pressed again at each, until
  // no line of the shape of its lines is printed any more; the faults said in `faults`
  // (what, message): its sizes held by no field, a size refused, the check never met
  // within the fields' limits, the check growing further beyond its limit, or a verdict of
  // not met absent before (`before`) where it is met.
  void grow(int code, const SpreadCalculation& c, const remedies::Growth& growth, const std::vector<std::string>& lines,
            const std::map<std::string, std::string>& before, const std::vector<remedies::Remedy>& printed,
            std::vector<std::pair<std::string, std::string>>& faults) {
    const std::string head = "\"" + lines.front() + "\" (" + growth.words + ")";
    std::vector<double> from;
    std::vector<const Choice*> fields;
    for (const remedies::Size& size : growth.sizes) {
      const auto it = std::find_if(c.inputs.begin(), c.inputs.end(), [&](const Choice& i) { return i.field == size.field; });
      if (it == c.inputs.end()) {
        faults.emplace_back("cannot change", head + " grows field " + std::to_string(size.field) + ", which its dialog lacks");
        return;
      }
      fields.push_back(&*it);
      from.push_back(std::atof(it->text.c_str()));
    }
    std::set<std::string> shapes;
    for (const std::string& l : lines) shapes.insert(remedies::shape(l));
    // how far the check is beyond its limit: the most that its lines print
    const auto beyond = [&](const std::vector<std::string>& printed) {
      std::optional<double> most;
      for (const std::string& l : printed) {
        if (shapes.count(remedies::shape(l)) == 0) continue;
        if (const std::optional<double> e = remedies::excess(l); e && (!most || *e > *most)) most = e;
      }
      return most;
    };
    std::optional<double> last = beyond(lines);
    std::vector<remedies::Size> limits = growth.sizes;
    std::vector<double> taken = from;  // the sizes of the last step that the read-back took
    const auto setting = [&](const std::vector<double>& sizes) {
      Setting changes;
      for (size_t k = 0; k < fields.size(); ++k) {
        changes.push_back({fields[k]->field, fields[k]->kind, typed(fields[k]->kind, sizes[k]), 0});
      }
      return changes;
    };
    for (int step = 1; step < 200; ++step) {
      // grown a step from the sizes last taken, within the limits found so far
      std::optional<std::vector<double>> sizes = remedies::grown(taken, limits, 1);
      if (!sizes) {
        faults.emplace_back("never mends", head + " grown to the most its fields take (" +
                                               zoq::spread::shown(setting(taken)) + "), still not met");
        return;
      }
      Setting changes = setting(*sizes);
      Again again = press_again(code, c, changes);
      if (HasFatalFailure()) return;
      if (!again.made) {
        // a size that the read-back refuses there stays at its figure last taken (its limit
        // in this setting) while the others grow on
        bool held = false;
        for (size_t k = 0; k < fields.size() && !held; ++k) {
          if ((*sizes)[k] == taken[k]) continue;
          std::vector<double> other = *sizes;
          other[k] = taken[k];
          const Setting tried = setting(other);
          Again kept = press_again(code, c, tried);
          if (HasFatalFailure()) return;
          if (kept.made) {
            limits[k].most = taken[k];
            changes = tried;
            again = std::move(kept);
            *sizes = other;
            held = true;
          }
        }
        if (!held) {
          faults.emplace_back("refused", head + " at " + zoq::spread::shown(changes) + ": " + again.refused);
          return;
        }
      }
      taken = *sizes;
      const std::string at = " at " + zoq::spread::shown(changes);
      // the check, or the same check said as another remedy that grows the same sizes
      const bool still = std::any_of(again.lines.begin(), again.lines.end(), [&](const std::string& l) {
        return shapes.count(remedies::shape(l)) != 0 || remedies::grows_the_same(code, growth, l);
      });
      if (!still) {
        std::string broken;
        for (const auto& [shape, line] : again.checks) {
          if (before.count(shape) == 0 && !remedies::printed_before(line, printed, false)) broken += " \"" + line + "\"";
        }
        if (!broken.empty()) {
          const std::string chain = chain_from(code, c, changes, again, printed, true);
          faults.emplace_back("breaks", head + at + ": now" + broken + chain);
        }
        return;
      }
      const std::optional<double> now = beyond(again.lines);
      if (last && now && *now > *last * (1.0 + 1e-6)) {
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "%.4f for %.4f", *now, *last);
        faults.emplace_back("grows", head + at + ": further beyond its limit (" + ratio + " of it)");
        return;
      }
      if (now) last = now;
    }
    // 200 steps of a tenth pass every field's limit long before
    faults.emplace_back("never mends", head + " grown 200 times, still not met");
  }

  // Where a remedy typed leaves a check not met or breaks one, the chain that a user follows
  // from there: the remedies that the calculation pressed again (`now`, with `typed` over
  // the calculation `c`) prints anew, by their names and figures (none of `seen`), typed in
  // turn as the first was (every figure at once, or as a user reads them: `as_read`, a
  // field that already meets its figure kept), and the module pressed again, until no new
  // remedy is printed or five steps more are taken. Where and how it ends, for the fault's
  // message: clean, at a check still not met, at a refusal.
  std::string chain_from(int code, const SpreadCalculation& c, Setting typed, Again now,
                         std::vector<remedies::Remedy> seen, bool as_read) {
    std::string out = " — its chain:";
    for (int step = 2;; ++step) {
      const std::string after = " after " + std::to_string(step - 1) + " steps";
      if (!now.made) return out + " ends" + after + ", " + now.refused;
      std::vector<remedies::Remedy> fresh;
      for (const std::string& l : now.lines) {
        if (remedies::printed_before(l, seen, true)) continue;
        for (remedies::Remedy& r : remedies::remedies_in(l)) fresh.push_back(std::move(r));
      }
      if (fresh.empty()) {
        if (now.checks.empty()) return out + " ends" + after + ", clean";
        return out + " ends" + after + " at \"" + now.checks.begin()->second + "\"";
      }
      if (step > 6) return out + " goes on beyond 6 steps";
      SpreadCalculation at = c;
      at.inputs = over(c.inputs, typed);
      Setting changes;
      for (const remedies::Remedy& r : fresh) {
        std::vector<std::pair<std::string, std::string>> ignored;
        Setting asked = remedies_changes(code, at, r, ignored, as_read);
        for (const Choice& ch : asked) {
          if (std::none_of(changes.begin(), changes.end(), [&](const Choice& x) { return x.field == ch.field; })) {
            changes.push_back(ch);
          }
        }
        seen.push_back(r);
      }
      if (changes.empty()) {
        return out + " ends" + after + " at \"" + fresh.front().line + "\", whose figures its fields meet";
      }
      for (const Choice& ch : changes) {
        const auto it = std::find_if(typed.begin(), typed.end(), [&](const Choice& x) { return x.field == ch.field; });
        if (it != typed.end()) {
          *it = ch;
        } else {
          typed.push_back(ch);
        }
      }
      now = press_again(code, c, typed);
      if (HasFatalFailure()) return out;
      out += " step " + std::to_string(step) + " types " + zoq::spread::shown(changes) + ";";
    }
  }

  // The changes that a remedy asks, every figure (`as_read` false) or as a user reads it:
  // those whose field does not meet them already.
  Setting remedies_changes(int code, const SpreadCalculation& c, const remedies::Remedy& r,
                           std::vector<std::pair<std::string, std::string>>& faults, bool as_read) {
    const Setting changes = changes_of(code, c, r, faults);
    return as_read ? meeting_kept(code, c, r, changes) : changes;
  }

  std::string opened_;  // the golden case the open dialog was filled from
  int pressed_ = 0;     // the second presses made
};

TEST_P(RemedySpread, EveryRemedyMendsWhatItNames) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, remedies::chain_settings(code));
  std::vector<std::pair<std::string, std::string>> found;  // (setting, what), the message in `said`
  std::vector<std::string> said;
  int with_remedy = 0;
  auto fault = [&](const SpreadCalculation& c, const std::string& what, const std::string& message) {
    found.emplace_back(c.where, what);
    said.push_back(c.where + ": " + what + ": " + message);
  };
  for (const SpreadCalculation& c : calculations) {
    const std::vector<std::string> results = result_texts(c);
    const std::vector<remedies::Remedy> all = remedies::printed(results, c.report, c.book);
    const std::vector<remedies::Unfigured> loose = remedies::unfigured(code, results, c.report, c.book);
    if (all.empty() && loose.empty()) continue;
    ++with_remedy;
    const std::map<std::string, std::string> before = remedies::checks_not_met(results, c.report, c.book);
    // the remedies without a figure, by what they grow: one walk for those that grow the same
    std::map<const remedies::Growth*, std::vector<std::string>> growing;
    for (const remedies::Unfigured& u : loose) growing[u.growth].push_back(u.line);
    for (const auto& [growth, lines] : growing) {
      std::vector<std::pair<std::string, std::string>> faults;
      grow(code, c, *growth, lines, before, all, faults);
      ASSERT_FALSE(HasFatalFailure());
      for (const auto& [what, message] : faults) fault(c, what, message);
    }
    // the remedies by the changes they ask: one press for those that ask the same, and
    // whether they are typed as a user reads them
    struct Press {
      Setting changes;
      std::vector<const remedies::Remedy*> remedies;
      bool as_read = true;
    };
    std::map<std::string, Press> presses;
    std::set<std::pair<std::string, std::string>> reported;
    for (const remedies::Remedy& r : all) {
      std::vector<std::pair<std::string, std::string>> faults;
      const Setting changes = changes_of(code, c, r, faults);
      for (const auto& [what, message] : faults) {
        if (reported.insert({what, message}).second) fault(c, what, message);
      }
      if (changes.empty()) continue;
      Press& press = presses[zoq::spread::shown(changes)];
      press.changes = changes;
      press.remedies.push_back(&r);
      press.as_read = false;
      // read as a user reads it: a field that already meets its need keeps its figure
      // ("应c≥12mm,a≥35mm" with c 30: c stays 30, a 35 typed), pressed as well
      const Setting kept = meeting_kept(code, c, r, changes);
      if (!kept.empty() && kept.size() < changes.size()) {
        Press& as_read = presses[zoq::spread::shown(kept)];
        as_read.changes = kept;
        as_read.remedies.push_back(&r);
      }
    }
    for (const auto& [shown, press] : presses) {
      const Again again = press_again(code, c, press.changes);
      ASSERT_FALSE(HasFatalFailure());
      const std::string head = "\"" + press.remedies.front()->line + "\" typed as " + shown + ": ";
      if (!again.made) {
        fault(c, "refused", head + again.refused);
        continue;
      }
      std::string still, broken;
      for (const remedies::Remedy* r : press.remedies) {
        const auto it = again.checks.find(remedies::shape(r->line));
        if (it != again.checks.end() && still.find(it->second) == std::string::npos) still += " \"" + it->second + "\"";
        // the verdicts said beside the remedy, wherever the calculation says them again
        for (const std::string& verdict : remedies::said_beside(r->line)) {
          for (const std::string& l : again.lines) {
            if (remedies::shape(l).find(verdict) != std::string::npos && still.find(l) == std::string::npos) {
              still += " \"" + l + "\"";
              break;
            }
          }
        }
      }
      for (const auto& [shape, line] : again.checks) {
        if (before.count(shape) == 0 && !remedies::printed_before(line, all, true)) broken += " \"" + line + "\"";
      }
      if (!still.empty() || !broken.empty()) {
        // the calculation made again as it was finds what it found: the faults are the remedy's
        const Again same = press_again(code, c, {});
        ASSERT_FALSE(HasFatalFailure());
        std::set<std::string> shapes_before, shapes_same;
        for (const auto& b : before) shapes_before.insert(b.first);
        for (const auto& b : same.checks) shapes_same.insert(b.first);
        if (!same.made || shapes_same != shapes_before) {
          fault(c, "not made again", head + "pressed again unchanged it finds other checks not met");
          continue;
        }
      }
      const std::string chain =
          still.empty() && broken.empty() ? "" : chain_from(code, c, press.changes, again, all, press.as_read);
      ASSERT_FALSE(HasFatalFailure());
      if (!still.empty()) fault(c, "not mended", head + "still" + still + chain);
      if (!broken.empty()) fault(c, "breaks", head + "now" + broken + chain);
    }
  }
  std::set<const remedies::Known*> seen;
  std::vector<std::string> faults;
  for (size_t k = 0; k < found.size(); ++k) {
    if (const remedies::Known* known = remedies::known_fault(code, found[k].first, found[k].second)) {
      seen.insert(known);
    } else {
      faults.push_back(said[k]);
    }
  }
  for (const remedies::Known& k : remedies::known()) {
    if (k.module == code && seen.count(&k) == 0) faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << calculations.size() << " calculations, "
                              << with_remedy << " with a remedy, " << pressed_ << " pressed again:\n"
                              << lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Modules, RemedySpread, testing::ValuesIn(modules_with_a_dialog()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

// ------------------------------------------------------------------ the pictures of the book

// Every module whose book begins with the sketch of its input (三、示意图), or draws the
// bars as placed, over the calculations above (the spread, the provision's further
// spreads and settings, every golden case), the settings where a sketch's size lay on an
// edge or a bar (picture_settings.h), and the sizes of its sketch (sketch_sizes.h): every
// size of the golden case at a fifth and at five times, and its section tall and flat,
// depth over width and width over depth at each ratio up to 15, each within what its
// dialog takes. As a reader of the typeset book sees it: in the sketch every bar a dot of
// its own inside its outline, every label clear of the bars, the edges and the other
// labels, no line of negative length, nothing drawn beyond the picture's room on its page
// (book/book_picture.h: sketch_faults); in the picture of the bars as placed, every bar
// its line names in sight, its sizes clear of the section's edges and bars and beside
// their own lines, no line along a face, no two bars drawn into one. A fault of a sketch
// on the known list (sketch_sizes.h) is let pass; a known one that the spread no longer
// finds is named, so that the list stays true.
class ResultSpreadBookPictures : public PropertySpread {
 protected:
  // A size field of the dialog: its choice as the golden case fills it, its value, and
  // the least and greatest value that the read-back takes with the other fields as they
  // open (of a list of sizes, its items).
  struct SizeField {
    Choice choice;
    double value = 0, least = 0, greatest = 0;
    std::vector<double> items;  // a list's sizes, by position from 1
  };

  std::optional<SizeField> size_field(const Setting& base, int field) {
    const auto c = std::find_if(base.begin(), base.end(), [&](const Choice& b) { return b.field == field; });
    if (c == base.end()) return std::nullopt;  // not shown to this module
    SizeField f;
    f.choice = *c;
    if (c->kind == ControlKind::Menu) {
      for (const std::string& item : kit().dialog(dialog_)->fields.at(field).items) {
        f.items.push_back(std::atof(item.c_str()));
      }
      if (f.items.empty() || c->n < 1 || c->n > static_cast<int>(f.items.size())) return std::nullopt;
      f.value = f.items[static_cast<size_t>(c->n - 1)];
      f.least = *std::min_element(f.items.begin(), f.items.end());
      f.greatest = *std::max_element(f.items.begin(), f.items.end());
      return f;
    }
    if (!is_number(c->kind)) return std::nullopt;
    f.value = std::atof(c->text.c_str());
    std::tie(f.least, f.greatest) = extremes(base, *c);
    return f;
  }

  // A size as its field takes it: within its least and greatest, typed (of a list, the
  // position of the nearest item).
  static Choice typed_in(const SizeField& f, double v) {
    v = std::clamp(v, f.least, f.greatest);
    Choice c = f.choice;
    if (f.items.empty()) {
      c.text = typed(c.kind, v);
      return c;
    }
    size_t nearest = 0;
    for (size_t k = 1; k < f.items.size(); ++k) {
      if (std::fabs(f.items[k] - v) < std::fabs(f.items[nearest] - v)) nearest = k;
    }
    c.n = static_cast<int>(nearest) + 1;
    return c;
  }

  // The sizes of the module's sketch typed over the golden case played, each setting
  // calculated, the dialog opened once: every size at each factor, and the section at
  // each ratio tall (from the golden width, or from the greatest depth where that depth
  // would pass it) and flat (from the golden depth, or from the greatest width), each
  // size within what its field takes. Gives how many settings were typed.
  int calculate_sizes(int code) {
    const sketches::Sizes* z = sketches::sizes_of(code);
    if (z == nullptr || (z->b == 0 && z->h == 0)) return 0;
    base_.clear();
    open(code);
    if (HasFatalFailure()) return 0;
    const Setting base = inputs();
    const std::optional<SizeField> b = z->b != 0 ? size_field(base, z->b) : std::nullopt;
    const std::optional<SizeField> h = z->h != 0 ? size_field(base, z->h) : std::nullopt;
    std::vector<SizeField> all;
    for (const std::optional<SizeField>& f : {b, h}) {
      if (f) all.push_back(*f);
    }
    for (int field : z->with) {
      if (std::optional<SizeField> f = size_field(base, field)) all.push_back(*f);
    }
    std::vector<Setting> settings;
    auto add = [&settings](Setting s) {
      if (std::find(settings.begin(), settings.end(), s) == settings.end()) settings.push_back(std::move(s));
    };
    for (double k : sketches::kFactors) {
      Setting s;
      for (const SizeField& f : all) s.push_back(typed_in(f, f.value * k));
      add(s);
    }
    if (b && h) {
      for (double r : sketches::kRatios) {
        double width = b->value, depth = r * width;
        if (depth > h->greatest) depth = h->greatest, width = depth / r;
        add({typed_in(*b, width), typed_in(*h, depth)});
        depth = h->value, width = r * depth;
        if (width > b->greatest) width = b->greatest, depth = width / r;
        add({typed_in(*b, width), typed_in(*h, depth)});
      }
    }
    for (const Setting& changes : settings) {
      if (kit().dialog(dialog_) == nullptr) open(code);
      apply(over(base, changes));
      calculate("module " + std::to_string(code) + " with the sizes " + zoq::spread::shown(changes));
    }
    return static_cast<int>(settings.size());
  }
};

TEST_P(ResultSpreadBookPictures, EverySketchAndPictureOfTheBarsReadsRight) {
  const int code = GetParam();
  std::vector<SpreadCalculation> calculations = with_settings(code, pictures::book_settings(code));
  const int sizes = calculate_sizes(code);
  ASSERT_FALSE(HasFatalFailure());
  calculations.insert(calculations.end(), calculations_.begin(), calculations_.end());
  calculations_.clear();
  std::vector<std::string> faults;
  std::set<const sketches::Known*> seen;
  int sketches = 0, placed = 0;
  for (const SpreadCalculation& c : calculations) {
    for (const test::book_picture::Picture& p : test::book_picture::pictures_of(c.book)) {
      const int named = test::book_picture::bars_named(p.before);
      if (named < 0) {
        if (!test::book_picture::is_sketch(p)) continue;
        ++sketches;
        for (const std::string& f : test::book_picture::sketch_faults(p)) {
          if (const sketches::Known* k = sketches::known_fault(code, c.where, f)) {
            seen.insert(k);
          } else {
            faults.push_back(c.where + ": the sketch: " + f);
          }
        }
        continue;
      }
      ++placed;
      for (const std::string& f : test::book_picture::faults_of(p)) faults.push_back(c.where + ": " + f);
      if (const int seen_bars = test::book_picture::bars_seen(p); seen_bars != named) {
        faults.push_back(c.where + ": " + std::to_string(seen_bars) + " bars in sight of " + std::to_string(named) +
                         " named");
      }
    }
  }
  for (const sketches::Known& k : sketches::known()) {
    if (k.module == code && seen.count(&k) == 0) {
      faults.push_back("module " + std::to_string(code) + " (" + k.setting + "): \"" + k.fault + "\" (" + k.why +
                       ") is on the known list and is met now");
    }
  }
  if (sketches::sizes_of(code) != nullptr) {
    EXPECT_GT(sketches, 0) << "module " << code << ": no sketch over " << calculations.size() << " calculations";
  }
  if (pictures::places_bars(code)) {
    EXPECT_GT(placed, 0) << "module " << code << ": no picture of the bars as placed over " << calculations.size()
                         << " calculations";
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << sketches << " sketches (" << sizes
                              << " settings of their sizes) and " << placed << " pictures of the bars as placed:\n"
                              << lines(faults);
}

// The modules whose books draw the sketch or the bars as placed (of this process's shard).
std::vector<int> picturing_modules() {
  std::vector<int> codes;
  for (int code : modules_with_a_dialog()) {
    if (sketches::sizes_of(code) != nullptr || pictures::places_bars(code)) codes.push_back(code);
  }
  return codes;
}

// A shard of modules may hold none of them.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ResultSpreadBookPictures);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ResultSpreadPreviewArrows);

INSTANTIATE_TEST_SUITE_P(Modules, ResultSpreadBookPictures, testing::ValuesIn(picturing_modules()),
                         [](const testing::TestParamInfo<int>& info) {
                           return "module_" + std::to_string(info.param);
                         });

// The preview of every biaxial column after each of the same calculations and of the
// settings where a vector met a bar (picture_settings.h), as its picture field paints it:
// no head or shaft of the moments' vectors on a bar as painted (the middle bar of a face
// of an odd count stands on a vector's line), each moment's name on the side its vector
// points to (picture_measure.h: arrow_faults, vector_name_faults).
class ResultSpreadPreviewArrows : public PropertySpread {};

TEST_P(ResultSpreadPreviewArrows, NoVectorOnABar) {
  const int code = GetParam();
  const std::vector<SpreadCalculation> calculations = with_settings(code, pictures::preview_settings(code));
  const ModuleRow* row = registry_.find(code);
  ASSERT_NE(row, nullptr);
  start();
  WDialogLoad(row->item.dialog);
  auto* field = qobject_cast<QFrame*>(fe_->field_widget(row->item.dialog, dlg::kPreview));
  ASSERT_NE(field, nullptr) << code;
  const QRectF area = field->contentsRect();
  WDialogUnload();
  std::vector<std::string> faults;
  int drawn = 0;
  for (const SpreadCalculation& c : calculations) {
    if (c.drawing.empty()) continue;
    ++drawn;
    for (const std::string& f : arrow_faults(area, c.drawing, c.where)) faults.push_back(f);
    for (const std::string& f : vector_name_faults(area, c.drawing, c.where)) faults.push_back(f);
  }
  EXPECT_GT(drawn, 0) << "module " << code << ": no preview over " << calculations.size() << " calculations";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << drawn << " previews:\n" << lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Modules, ResultSpreadPreviewArrows, testing::ValuesIn([] {
                           std::vector<int> codes;
                           for (int code : modules_with_a_dialog()) {
                             if (code == 212 || code == 213 || code == 220 || code == 221) codes.push_back(code);
                           }
                           return codes;
                         }()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

}  // namespace
}  // namespace zoq
