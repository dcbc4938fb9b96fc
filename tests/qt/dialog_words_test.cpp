// The words of the dialogs laid out for the font the window uses (their resources were
// spaced for a font of fixed width): a heading over a row of fields stands word by word
// over its own fields, and a subscript right after the letter it belongs to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainterPath>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "column_bars/column_bars.h"
#include "confinement/boundary.h"
#include "kit/kit.h"
#include "kit/qt/painting.h"
#include "kit/qt/placing.h"
#include "kit/qt/qt_frontend.h"
#include "modules/toolkit.h"
#include "punching/stepped_footing.h"
#include "qt/picture_measure.h"
#include "qt/qt_kit.h"
#include "support/test_support.h"

namespace zoq {
namespace {

class DialogWords : public testing::Test {
 protected:
  void SetUp() override {
    fe_ = install_qt_kit();
  }
  void TearDown() override {
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  QWidget* open(const DialogResource& r) {
    kit().add_dialog_resource(r);
    WDialogLoad(r.id);
    WDialogShow(-1, 125, 0, 2);
    QCoreApplication::processEvents();
    return fe_->dialog_window(r.id);
  }

  QWidget* field(int dialog, int id) const { return fe_->field_widget(dialog, id); }

  // The left of a widget in its dialog.
  static int left_in(QWidget* dialog, QWidget* w) { return w->mapTo(dialog, QPoint(0, 0)).x(); }

  // Where the letters of a label end, in its dialog: its text starts at the left of its
  // contents and runs the advance of the window's font.
  static int letters_end(QWidget* dialog, QLabel* l) {
    return left_in(dialog, l) + l->contentsRect().left() + QFontMetrics(l->font()).horizontalAdvance(l->text());
  }

  // The words of a heading as shown, from the left.
  static std::vector<QLabel*> words(QWidget* heading) {
    std::vector<QLabel*> out;
    for (QLabel* l : heading->findChildren<QLabel*>()) {
      if (l->isVisibleTo(heading)) out.push_back(l);
    }
    std::sort(out.begin(), out.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return out;
  }

  QtFrontend* fe_ = nullptr;
};

// Dialog 104 of module 401: the heading of the column's four lists and those of the
// two slab rows; each word starts where its field does and ends before the next word's
// field. A scripted run still sees the heading as the resource writes it.
TEST_F(DialogWords, EachWordOfAHeadingStandsOverItsOwnField) {
  QWidget* dialog = open(dialog104());
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* name;
    int heading;  // 0: the heading of the slab row whose top bars are `fields[0]`
    std::vector<std::string> words;
    std::vector<int> fields;
  };
  using namespace dlg104;
  const Case cases[] = {
      {"the column's lists", 1010, {"混凝土", "纵筋强度", "箍筋强度", "箍筋直径"}, {kConcrete, kSteel, kTieGrade, kTieD}},
      {"the slab at the column top", 0, {"楼板上部筋：", "楼板下部筋", "板厚"}, {kDut, kDub, kTu}},
      {"the slab at the column bottom", 0, {"楼板上部筋：", "楼板下部筋", "板厚"}, {kDdt, kDdb, kTd}},
  };
  const DialogResource res = dialog104();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int id = c.heading;
    for (const Control& ctl : res.controls) {
      if (id == 0 && !ctl.heads.empty() && ctl.heads.front() == c.fields.front()) id = ctl.id;
    }
    ASSERT_NE(id, 0);
    const std::vector<QLabel*> shown = words(field(104, id));
    ASSERT_EQ(shown.size(), c.words.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(c.words[i]);
      EXPECT_EQ(shown[i]->text().toStdString(), c.words[i]);
      EXPECT_EQ(left_in(dialog, shown[i]) + shown[i]->contentsRect().left(), left_in(dialog, field(104, c.fields[i])));
      if (i + 1 < shown.size()) {
        EXPECT_LT(letters_end(dialog, shown[i]), left_in(dialog, field(104, c.fields[i + 1])));
      }
    }
    EXPECT_EQ(kit().dialog(104)->fields.at(id).text, res.find(id)->text);
  }
}

// The names in 401's preview ("lc", "Bc", "Hc") are drawn in a character far narrower
// than it is high; raised to the size that can be read, they take the size and the
// proportions of the window's font, as the dialog's own labels do: squeezed to half
// their width, "lc" read as "Ic". For a squat section and a slender one.
TEST_F(DialogWords, ThePreviewsNamesTakeTheWindowsFont) {
  QWidget* dialog = open(dialog104());
  ASSERT_NE(dialog, nullptr);
  auto* picture = qobject_cast<QFrame*>(field(104, dlg::kPreview));
  ASSERT_NE(picture, nullptr);
  QFont bold = ui_font();
  bold.setBold(true);
  for (int b : {200, 1500}) {
    SCOPED_TRACE(b);
    IGrSelect(3, dlg::kPreview);
    BPUTFIG4(4, b, 400, 0, 0, 0, 0);
    const DisplayList& list = kit().display_list(104, dlg::kPreview);
    const QRectF area = picture->contentsRect();
    const PaintedPicture shown = painted(area, list, text_places(area, list));
    for (const char* name : {"lc", "Bc", "Hc"}) {
      SCOPED_TRACE(name);
      const auto t = std::find_if(shown.texts.begin(), shown.texts.end(), [&](const PaintedPicture::Letters& l) {
        return l.what.find(std::string("\"") + name + "\"") != std::string::npos;
      });
      ASSERT_NE(t, shown.texts.end());
      QPainterPath letters;
      letters.addText(0, 0, bold, QString::fromUtf8(name));
      const QRectF window = letters.boundingRect();
      EXPECT_NEAR(t->ink.height(), window.height(), 1.0);
      EXPECT_NEAR(t->ink.width(), window.width(), 1.0);
    }
  }
}

// The subscripts of 705 (a t, b t, a s) and of 1102 (墙厚b w, 翼墙厚b f) stand right
// after their letters, also after a label's text changes.
TEST_F(DialogWords, ASubscriptFollowsItsLetter) {
  struct Case {
    const char* name;
    DialogResource (*resource)();
    int dialog, label, sub;
  };
  const Case cases[] = {
      {"705 a t", dialog110, 110, 1002, 1014},
      {"705 b t", dialog110, 110, 1005, 1016},
      {"705 a s", dialog110, 110, 1012, 1018},
      {"1102 bw", dialog123, 123, 1002, 1038},
      {"1102 bf", dialog123, 123, 1005, 1041},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* dialog = open(c.resource());
    ASSERT_NE(dialog, nullptr);
    auto* label = qobject_cast<QLabel*>(field(c.dialog, c.label));
    auto* sub = qobject_cast<QLabel*>(field(c.dialog, c.sub));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(sub, nullptr);
    // Right after the letters: past their advance by the pixel of ink that a last
    // letter may reach beyond it, no more.
    auto gap = [&] { return left_in(dialog, sub) + sub->contentsRect().left() - letters_end(dialog, label); };
    EXPECT_GE(gap(), 0);
    EXPECT_LE(gap(), 1);
    WDialogSelect(c.dialog);
    WDialogPutString(c.label, "长a");
    EXPECT_GE(gap(), 0);
    EXPECT_LE(gap(), 1);
    WDialogUnload();
  }
}

}  // namespace
}  // namespace zoq
