// The previews of every module over a spread of the values its dialog takes, measured
// on the real windows with the desktop's font: no text of a preview meets a line, bar,
// rim, arrow or another text, and every text stays inside its picture, for the smallest
// and the largest sections, slender either way, and the longest numbers.
//
// The spread is generated from the dialog itself. Each field that the user can change
// is changed once: a field whose change redraws the preview otherwise is one that the
// preview draws. For each such field the least and the greatest value that the read-back
// takes, the others as the dialog opens, are found from the field's limits (the rows of
// its field table and the checks of its dialog routine, which the read-back holds it
// against) by stepping out from the value it opens with and halving the gap to the first
// value refused; a list goes to its first and its last item, a check box both ways, a
// radio group to each button. Then every value alone, every pair of fields at their
// extremes, and all of them at their least and at their greatest, as far as the
// read-back takes them together. The curves of 225 and 226 are drawn by a calculation:
// they are tried at the extremes of their section, bars and strengths.
//
// Pictures are photographed only where a person should look: a picture with a fault,
// and for each module the one whose texts the painter had to move the furthest. With
// ZOQ_SPREAD_PHOTOS naming a folder, every picture measured is photographed there as
// well, under a name made of its module and its setting, so that the pictures of two
// versions of the program can be compared one by one. With ZOQ_SPREAD_LISTS naming a
// folder, every picture measured is kept there as its display list, module by module,
// for the preview benchmark (bench/preview_bench.cpp) to paint again.
//
//   ZOQ_SPREAD_PHOTOS=/tmp/after build/test/tests/test_qt --gtest_filter='*PreviewSpread*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QMessageBox>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "columns/fibercurve.h"
#include "kernel/bank.h"
#include "kit/kit.h"
#include "kit/qt/placing.h"
#include "kit/qt/qt_frontend.h"
#include "kit/headless/headless.h"
#include "qt/dialog_setting.h"
#include "support/golden_cases.h"
#include "qt/picture_file.h"
#include "qt/picture_measure.h"
#include "qt/qt_kit.h"
#include "shell/handlers.h"
#include "shell/menu.h"
#include "qt/picture_settings.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "support/test_support.h"
#include "text/paths.h"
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
using spread::extremes;
using spread::shown;

constexpr int kPicture = 1003;

// ------------------------------------------------------------------ the values of a field

// Photographs the picture field into $ZOQ_SPREAD_PHOTOS, where it is set, as
// <what>-<a hash of the setting>.png, and lists the setting in index.txt there.
void photograph_setting(QWidget* picture, const std::string& what, const std::string& setting) {
  const char* dir = std::getenv("ZOQ_SPREAD_PHOTOS");
  if (dir == nullptr || *dir == '\0') return;
  const std::string name = what + "-" + std::to_string(std::hash<std::string>{}(setting) % 1000000007u) + ".png";
  QDir().mkpath(QString::fromUtf8(dir));
  picture->grab().toImage().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
  std::FILE* index = std::fopen((std::string(dir) + "/index.txt").c_str(), "a");
  if (index == nullptr) return;
  std::fprintf(index, "%s\t%s\n", name.c_str(), setting.c_str());
  std::fclose(index);
}

// Keeps the picture in $ZOQ_SPREAD_LISTS, where it is set, as the next picture of
// <what>.txt there, for the preview benchmark to paint again (bench/preview_bench.cpp),
// under the name of its setting: "its defaults", "its largest inputs: ..." for every
// field at the greatest value the read-back takes with the others, or the setting.
void keep_setting(QWidget* picture, const DisplayList& list, const std::string& what, const std::string& setting,
                  bool largest = false) {
  const char* dir = std::getenv("ZOQ_SPREAD_LISTS");
  if (dir == nullptr || *dir == '\0') return;
  QDir().mkpath(QString::fromUtf8(dir));
  std::ofstream out(std::string(dir) + "/" + what + ".txt", std::ios::app | std::ios::binary);
  const std::string name = largest ? "its largest inputs: " + setting : setting.empty() ? "its defaults" : setting;
  write_picture(out, {what + " with " + name, static_cast<QFrame*>(picture)->contentsRect(), list});
}

// The display list as a text, to tell two pictures apart.
std::string signature(const DisplayList& list) {
  std::ostringstream os;
  for (const DrawOp& op : list) {
    os << static_cast<int>(op.kind) << ' ' << op.text;
    for (double x : op.v) os << ' ' << std::lround(x * 100);
    os << ';';
  }
  return os.str();
}

// ------------------------------------------------------------------ a module's dialog

// The program as it stands after its start-up (the project folder, the data bank) on
// the Qt frontend, without its event loop: the test opens a module's dialog, types, and
// lets the shell redraw and read back as the loop would.
class PreviewDialog : public testing::Test {
 protected:
  void SetUp() override {
    fe_ = install_qt_kit();
    fe_->set_message_box_hook([](QMessageBox&) {});
    registry_ = all_modules_registered();
    for (const DialogResource& d : registry_.dialogs()) {
      if (kit().dialog_resource(d.id) == nullptr) kit().add_dialog_resource(d);
    }
    shell_ = std::make_unique<Shell>(registry_);
    kit().WindowOpen2(39, 1250, main_menu(), "ZOQ");
    shell_->path = WorkingPath("D:\\ZOQPROJ\\");
    shell_->lpath = 11;
    IOsDirChange("D:\\ZOQPROJ\\");
    ASSERT_TRUE(build_data_bank(shell_->bank, shell_->lpath, shell_->path, TWPBASE));
    OPENRMENU();
  }
  void TearDown() override {
    close_all_units();
    shell_.reset();
    install_kit(nullptr);
    QCoreApplication::processEvents();
  }

  // Opens the module's dialog by its menu item and fills it as its golden case played on
  // the windows does (a case that calculates), or as the golden case `name` does, short
  // of the calculation; a module without one keeps what the dialog opens with.
  bool open(int code, const std::string& name = {}) {
    const MenuModule* m = menu_module(code);
    if (m == nullptr) return false;
    static const std::vector<PlayedCase> cases = played_cases();
    static const std::vector<PlayedCase> goldens = golden_cases();
    std::string script;
    for (const PlayedCase& c : name.empty() ? cases : goldens) {
      if (c.module == code && (name.empty() || c.name == name)) script = c.script;
    }
    if (!name.empty() && script.empty()) return false;
    std::istringstream all(script), commands;
    std::string line, kept;
    while (std::getline(all, line)) {
      if (line.rfind("button", 0) == 0 && registry_.is_calculate_button(std::atoi(line.c_str() + 6))) break;
      if (line.rfind("button", 0) == 0 || line.rfind("print", 0) == 0 || line.rfind("close", 0) == 0) continue;
      kept += line + "\n";
    }
    if (kept.empty()) {
      input_item(*shell_, *m);
    } else {
      commands.str(kept);
      ScriptPlayer player(commands, nullptr);
      while (player.step(kit())) drain();
    }
    drain();
    row_ = registry_.find(code);
    dialog_ = row_ != nullptr ? row_->item.dialog : 0;
    return dialog_ != 0 && kit().dialog(dialog_) != nullptr;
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

  // The fields that the user can change, each with the choice it opens with.
  Setting inputs() { return choices_of(*kit().dialog(dialog_)); }

  // The other choices of a list, a check box or a radio group.
  std::vector<Choice> others(const Choice& c) { return other_choices(*kit().dialog(dialog_), c); }

  // Puts the choices into the dialog, then (`redraw`) lets the shell redraw as after the
  // last one: a change inside that field, or for the modules that redraw as the focus
  // moves, a move of the focus from it.
  void apply(const Setting& s, bool redraw = true) {
    put_choices(s);
    if (s.empty() || !redraw) return;
    const int last = s.back().kind == ControlKind::Radio && s.back().n != 0 ? s.back().n : s.back().field;
    if (row_->preview.focus && !row_->preview.draw) {
      field_changed(*shell_, last, last);
      field_changed(*shell_, last, 1);
    } else {
      field_changed(*shell_, last, last);
    }
    drain();
    // A module that draws its preview only as the dialog is read back (119): the
    // read-back, as the calculate button begins with it.
    if (!row_->preview.draw && !row_->preview.focus && !row_->preview.change) taken();
  }

  // Whether the read-back takes the dialog as it stands: no value refused.
  bool taken() {
    if (!row_->seq.read) return true;
    row_->seq.read(*shell_);
    close_all_units();
    return shell_->ierr == 0;
  }

  QWidget* picture(int id) { return fe_->field_widget(dialog_, id); }

  QtFrontend* fe_ = nullptr;
  Registry registry_;
  std::unique_ptr<Shell> shell_;
  const ModuleRow* row_ = nullptr;
  int dialog_ = 0;
};

class PreviewSpread : public PreviewDialog, public testing::WithParamInterface<int> {
 protected:
  // The spread of the module's fields from the played case, or from the golden case
  // `base_case`, measured.
  void spread_from(int code, const std::string& base_case);
  // The settings where a preview was found at fault (picture_settings.h), measured, and
  // the names of the moments' vectors of the columns.
  void measure_settings(int code);
  // The project folder emptied, as the program finds it at its first start, so that a
  // dialog opens with the defaults its case types over, not with the input data file the
  // settings before it left.
  void empty_project_folder() {
    close_all_units();
    if (auto folder = host_path("D:\\ZOQPROJ\\")) {
      for (const std::filesystem::directory_entry& f : std::filesystem::directory_iterator(*folder)) {
        std::filesystem::remove_all(f.path());
      }
    }
    ASSERT_TRUE(build_data_bank(shell_->bank, shell_->lpath, shell_->path, TWPBASE));
  }
};

// The modules whose dialog shows a preview.
std::vector<int> previewed_modules() {
  Registry registry;
  register_all_modules(registry);
  std::vector<int> codes;
  for (const auto& [code, row] : registry.rows()) {
    if (row.item.dialog == 0) continue;
    for (const DialogResource& d : registry.dialogs()) {
      if (d.id == row.item.dialog && d.find(kPicture) != nullptr && d.find(kPicture)->kind == ControlKind::Picture) {
        codes.push_back(code);
        break;
      }
    }
  }
  return codes;
}

// The golden cases whose pictures hold what the spread from the played case cannot
// reach, each the base of a spread of its own: 712's two plates in a zone whose height
// differs from its width (the played case has one plate in a square zone, which draws
// no dimension lines; a spread changes at most two fields of it at once).
const std::map<int, std::vector<std::string>> kFurtherBases = {{712, {"712-two-plates"}}};

std::vector<std::string> bases_of(int code) {
  std::vector<std::string> bases = {""};
  if (const auto it = kFurtherBases.find(code); it != kFurtherBases.end()) {
    bases.insert(bases.end(), it->second.begin(), it->second.end());
  }
  return bases;
}

TEST_P(PreviewSpread, NoTextOfThePreviewMeetsTheDrawingOrLeavesIt) {
  const int code = GetParam();
  for (const std::string& base_case : bases_of(code)) {
    SCOPED_TRACE(base_case.empty() ? "the played case" : base_case);
    spread_from(code, base_case);
  }
  measure_settings(code);
}

void PreviewSpread::measure_settings(int code) {
  std::vector<std::string> faults;
  int measured = 0;
  for (const provision::FurtherSetting& further : pictures::preview_settings(code)) {
    empty_project_folder();
    ASSERT_TRUE(open(code, further.base)) << code << " " << further.base;
    const Setting base = inputs();
    Setting changes;
    for (const auto& [field, value] : further.values) {
      const auto c = std::find_if(base.begin(), base.end(), [&](const Choice& b) { return b.field == field; });
      ASSERT_NE(c, base.end()) << "module " << code << " has no field " << field;
      changes.push_back(is_number(c->kind) ? Choice{field, c->kind, value, 0}
                                           : Choice{field, c->kind, {}, std::atoi(value.c_str())});
    }
    // Measured as the dialog draws it once the values are typed, whether or not the
    // read-back takes them (212 draws 250 x 1400 before it refuses the size).
    apply(over(base, changes));
    ++measured;
    const std::string from = further.base.empty() ? "" : " from " + further.base;
    const std::string named = "module " + std::to_string(code) + from + " with " + shown(changes);
    const DisplayList& list = kit().display_list(dialog_, kPicture);
    for (const std::string& f : picture_faults(picture(kPicture), list, named)) faults.push_back(f);
    const QRectF area = static_cast<QFrame*>(picture(kPicture))->contentsRect();
    for (const std::string& f : vector_name_faults(area, list, named)) faults.push_back(f);
    photograph_setting(picture(kPicture), "module-" + std::to_string(code), further.base + " " + shown(changes));
    close_dialog(*shell_);
    drain();
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << measured << " settings:\n" << lines(faults);
}

void PreviewSpread::spread_from(int code, const std::string& base_case) {
  // A further base starts from an empty project folder, as the program does, so that the
  // dialog opens with the defaults its case types over, not with the input data file
  // the spread before it left.
  if (!base_case.empty()) empty_project_folder();
  ASSERT_TRUE(open(code, base_case)) << code << " " << base_case;
  const Setting base = inputs();
  apply(base);
  const std::string first = signature(kit().display_list(dialog_, kPicture));

  // The fields that the preview draws, and the values of each to try.
  std::vector<std::vector<Choice>> drawn;
  for (const Choice& c : base) {
    std::vector<Choice> tried;
    if (is_number(c.kind)) {
      const double v = std::atof(c.text.c_str());
      for (double x : {2 * v + 10, v / 2}) tried.push_back({c.field, c.kind, typed(c.kind, x), 0});
    } else {
      tried = others(c);
    }
    bool draws = false;
    for (const Choice& t : tried) {
      apply(over(base, {t}));
      draws = draws || signature(kit().display_list(dialog_, kPicture)) != first;
    }
    apply(base);
    if (!draws) continue;
    if (!is_number(c.kind)) {
      drawn.push_back(others(c));
      continue;
    }
    const auto [lo, hi] = extremes(c, [&](double x) {
      apply(over(base, {{c.field, c.kind, typed(c.kind, x), 0}}), false);
      return taken();
    });
    apply(base);
    std::vector<Choice> ends = {{c.field, c.kind, typed(c.kind, lo), 0}};
    if (hi != lo) ends.push_back({c.field, c.kind, typed(c.kind, hi), 0});
    drawn.push_back(ends);
  }

  // The settings: the dialog as it opens, each value alone, each pair of fields at
  // their extremes, and all of them at their least and at their greatest.
  std::vector<Setting> settings = {{}};
  for (const auto& values : drawn) {
    for (const Choice& v : values) settings.push_back({v});
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      for (const Choice& a : drawn[i]) {
        for (const Choice& b : drawn[j]) settings.push_back({a, b});
      }
    }
  }
  Setting least, greatest;
  for (const auto& values : drawn) {
    least.push_back(values.front());
    greatest.push_back(values.back());
  }
  if (drawn.size() > 2) {
    settings.push_back(least);
    settings.push_back(greatest);
  }

  std::vector<std::string> faults;
  int measured = 0, photographed = 0;
  double furthest = 0;
  Setting furthest_at;
  std::set<std::string> seen;
  for (const Setting& changes : settings) {
    // A picture measured once is not measured again; one not yet seen is measured where
    // the read-back takes the setting.
    const Setting s = over(base, changes);
    apply(s);
    if (seen.count(signature(kit().display_list(dialog_, kPicture))) != 0) continue;
    if (!taken()) continue;
    apply(s);
    const DisplayList& list = kit().display_list(dialog_, kPicture);
    if (!seen.insert(signature(list)).second) continue;
    ++measured;
    QWidget* pic = picture(kPicture);
    ASSERT_NE(pic, nullptr);
    double moved = 0;
    const std::string from = base_case.empty() ? "" : " from " + base_case;
    const std::string named = changes.empty() ? "its defaults" : shown(changes);
    const std::vector<std::string> found =
        picture_faults(pic, list, "module " + std::to_string(code) + from + " with " + named, &moved);
    faults.insert(faults.end(), found.begin(), found.end());
    photograph_setting(pic, "module-" + std::to_string(code), shown(changes));
    keep_setting(pic, list, "module-" + std::to_string(code), shown(changes));
    if (!found.empty() && photographed < 3) {
      save_artifact(fe_->dialog_window(dialog_)->grab().toImage(),
                    "spread-" + std::to_string(code) + "-fault-" + std::to_string(++photographed) + ".png");
    }
    if (moved > furthest) {
      furthest = moved;
      furthest_at = s;
    }
  }
  // For the preview benchmark, the picture of every field at its greatest, as far as the
  // read-back takes them together: the last fields are put back as the dialog opens, one
  // by one, until it does.
  if (std::getenv("ZOQ_SPREAD_LISTS") != nullptr) {
    for (size_t n = greatest.size() + 1; n-- > 0;) {
      const Setting largest(greatest.begin(), greatest.begin() + static_cast<std::ptrdiff_t>(n));
      apply(over(base, largest));
      if (!taken()) continue;
      apply(over(base, largest));
      keep_setting(picture(kPicture), kit().display_list(dialog_, kPicture), "module-" + std::to_string(code),
                   shown(largest), true);
      break;
    }
  }
  EXPECT_GT(measured, 0) << "module " << code << ": no setting that the read-back takes";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << measured << " pictures:\n" << lines(faults);
  if (furthest > 0) {
    apply(furthest_at);
    save_artifact(fe_->dialog_window(dialog_)->grab().toImage(), "spread-" + std::to_string(code) + "-moved.png");
  }
  close_dialog(*shell_);
  drain();
}

// The curves of the fiber section (225: M-N, 226: Mx-My, and the cubic fit of the M-N
// curve), drawn by a calculation, at the extremes of the section: the first and the last
// size of each side, the fewest and the most bars, and everything else at the greatest
// value the read-back takes (the largest bars, the strongest materials, the coarsest
// mesh), where the curves print their longest numbers; at two load angles (axial ratios).
class PreviewSpreadCurves : public PreviewDialog {
 protected:
  // The choices of the curves' settings: each field at its greatest, or at its least for
  // `least`, as far as the read-back takes it with the others as the dialog opens.
  std::map<int, std::pair<Choice, Choice>> field_ends(const Setting& base) {
    std::map<int, std::pair<Choice, Choice>> ends;
    for (const Choice& c : base) {
      if (c.kind == ControlKind::Menu) {
        const int last = static_cast<int>(kit().dialog(dialog_)->fields[c.field].items.size());
        ends[c.field] = {{c.field, c.kind, {}, 1}, {c.field, c.kind, {}, last}};
      } else if (is_number(c.kind)) {
        const auto [lo, hi] = extremes(c, [&](double x) {
          apply(over(base, {{c.field, c.kind, typed(c.kind, x), 0}}), false);
          return taken();
        });
        ends[c.field] = {{c.field, c.kind, typed(c.kind, lo), 0}, {c.field, c.kind, typed(c.kind, hi), 0}};
      }
    }
    apply(base, false);
    return ends;
  }
};

TEST_F(PreviewSpreadCurves, NoTextOfTheCurvesMeetsTheDrawingOrLeavesIt) {
  using namespace dlg111;
  std::vector<std::string> faults;
  int measured = 0;
  for (int code : {225, 226, 0}) {
    ASSERT_TRUE(open(code == 0 ? 225 : code));
    const Setting base = inputs();
    auto ends = field_ends(base);
    // The most bars: as many on the horizontal faces as on the vertical ones (never more).
    const auto [fewest, most] = extremes(ends[kNV].first, [&](double x) {
      const std::string n = typed(ControlKind::Integer, x);
      apply(over(base, {{kNH, ControlKind::Integer, n, 0}, {kNV, ControlKind::Integer, n, 0}}), false);
      return taken();
    });
    ends[kNH].second.text = ends[kNV].second.text = typed(ControlKind::Integer, most);
    apply(base, false);
    const int angles = static_cast<int>(kit().dialog(dialog_)->fields[kAngle].items.size());
    for (int b : {0, 1}) {
      for (int h : {0, 1}) {
        for (int bars : {0, 1}) {
          for (int angle : {1, 3, (angles + 1) / 2}) {
            Setting changes;
            for (const auto& [field, e] : ends) changes.push_back(e.second);
            auto pick = [&](int field, int end) {
              for (Choice& c : changes) {
                if (c.field == field) c = end == 0 ? ends[field].first : ends[field].second;
              }
            };
            pick(kB, b);
            pick(kH, h);
            pick(kNH, bars);
            pick(kNV, bars);
            for (Choice& c : changes) {
              if (c.field == kAngle) c.n = angle;
            }
            const Setting s = over(base, changes);
            apply(s, false);
            if (!taken()) continue;
            const std::string where = (code == 0 ? std::string("fit") : "module " + std::to_string(code)) + " with " +
                                      shown(changes);
            if (code == 0) {
              // The fit takes the section that module 225 saved last.
              (*registry_.menu_item(kMenuFit225))(*shell_);
              dialog_ = 111;
            } else {
              PROCESSBUTTON(*shell_, kCalculate);
            }
            drain();
            ++measured;
            std::vector<std::string> found;
            for (int id : {kPicture, kCurve}) {
              const std::string what = (code == 0 ? std::string("fit") : "module-" + std::to_string(code)) +
                                       "-picture-" + std::to_string(id);
              photograph_setting(picture(id), what, shown(changes));
              keep_setting(picture(id), kit().display_list(dialog_, id), what, shown(changes));
              const std::vector<std::string> f =
                  picture_faults(picture(id), kit().display_list(dialog_, id), where + ", picture " + std::to_string(id));
              found.insert(found.end(), f.begin(), f.end());
            }
            if (!found.empty()) {
              save_artifact(fe_->dialog_window(dialog_)->grab().toImage(),
                            "spread-curves-" + std::to_string(code) + "-" + std::to_string(measured) + ".png");
            }
            faults.insert(faults.end(), found.begin(), found.end());
            if (code == 0) {
              close_dialog(*shell_);
              ASSERT_TRUE(open(225));
            }
          }
        }
      }
    }
    close_dialog(*shell_);
  }
  EXPECT_GT(measured, 0);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << measured << " calculations:\n" << lines(faults);
}

// The first size of an anchorage zone's preview (711's plate height, 712's plate
// diameter) over a span shorter than its digits stands where the figure writes it, on
// the side of its dimension line that has room for it (or on the line's axis beyond its
// tick), on no leader and moved at most a pixel, whatever the zone and the plates: a
// zone of 400 × 500 with two plates of 51 drew "51" on a leader across its own end tick.
struct ShortSpanCase {
  const char* name;
  int code;
  std::vector<std::pair<int, std::string>> fields;
  const char* size;  // the size's digits
};

void PrintTo(const ShortSpanCase& c, std::ostream* os) { *os << c.name; }

const ShortSpanCase kShortSpans[] = {
    {"712: two plates of 51 in a zone 400 x 500", 712, {{1059, "2"}, {1120, "400"}, {1121, "500"}, {1090, "51"}}, "51"},
    {"712: two plates of 139 in a zone 400 x 500", 712, {{1059, "2"}, {1120, "400"}, {1121, "500"}, {1090, "139"}}, "139"},
    {"712: two plates of 51 in a zone 300 x 500", 712, {{1059, "2"}, {1120, "300"}, {1121, "500"}, {1090, "51"}}, "51"},
    {"712: one plate of 99 in a zone 400 x 500", 712, {{1059, "1"}, {1120, "400"}, {1121, "500"}, {1090, "99"}}, "99"},
    {"711: a plate 400 x 51 in a zone 400 x 500", 711, {{1090, "400"}, {1120, "51"}, {1121, "500"}}, "51"},
    {"711: a plate 200 x 51 in a zone 200 x 500", 711, {{1090, "200"}, {1120, "51"}, {1121, "500"}}, "51"},
};

class PreviewShortSpans : public PreviewDialog, public testing::WithParamInterface<ShortSpanCase> {};

TEST_P(PreviewShortSpans, StandWhereTheFigureWritesThem) {
  const ShortSpanCase& c = GetParam();
  ASSERT_TRUE(open(c.code)) << c.code;
  const Setting base = inputs();
  Setting changes;
  for (const auto& [field, value] : c.fields) {
    for (const Choice& b : base) {
      if (b.field == field) changes.push_back({field, b.kind, value, 0});
    }
  }
  ASSERT_EQ(changes.size(), c.fields.size());
  apply(over(base, changes));
  ASSERT_TRUE(taken()) << c.name;
  apply(over(base, changes));
  QWidget* pic = picture(kPicture);
  ASSERT_NE(pic, nullptr);
  const DisplayList& list = kit().display_list(dialog_, kPicture);
  EXPECT_EQ(lines(picture_faults(pic, list, c.name)), "");
  const std::vector<TextPlace> places = text_places(static_cast<QFrame*>(pic)->contentsRect(), list);
  bool found = false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind != DrawKind::IntegerText || QString::fromStdString(list[i].text).trimmed().toStdString() != c.size) {
      continue;
    }
    found = true;
    const QPointF shift = places[i].shift();
    EXPECT_LT(places[i].leader.size(), 2) << described(list[i]) << " stands on a leader";
    EXPECT_LE(std::hypot(shift.x(), shift.y()), 1.5) << described(list[i]) << " moved " << shift.x() << ", " << shift.y();
  }
  EXPECT_TRUE(found) << c.size;
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewShortSpans, testing::ValuesIn(kShortSpans));

INSTANTIATE_TEST_SUITE_P(Modules, PreviewSpread, testing::ValuesIn(previewed_modules()),
                         [](const testing::TestParamInfo<int>& info) { return "module_" + std::to_string(info.param); });

}  // namespace
}  // namespace zoq
