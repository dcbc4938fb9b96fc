// The field table of a dialog: one row a field drives the fill, the read-back with its
// limits and the routine's own checks in their order, and the input data file with its
// name lines.
#include "modules/fields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/resource.h"
#include "support/test_support.h"
#include "text/paths.h"

namespace zoq::test {
namespace {

constexpr int kDepth = 1101;
constexpr int kLoad = 1102;
constexpr int kGrade = 1103;

struct Toy {
  int ID = 0;   // depth, mm
  int IC = 0;   // concrete grade
  float Q = 0;  // load, kN/m
};

DialogResource toy_dialog() {
  DialogBuilder d(990, "toy", 200, 100);
  d.frame(1001, "toy", 5, 3, 190).cells({{0, 60}, {5, 60}});
  d.pair(1002, "d", kDepth, ControlKind::Integer).range(0, 2147483647.0);
  d.pair(1003, "q", kLoad, ControlKind::Real);
  d.pair(1004, "C", kGrade, ControlKind::Menu);
  d.end_frame();
  return d.build();
}

// The load is first in the file but read back last; a check across fields stands
// between the depth and the load.
const FieldTable<Toy>& toy_fields() {
  static const FieldTable<Toy> t =
      FieldTable<Toy>("zoq-0990.TXT")
          .integer(kDepth, &Toy::ID, I_(7), "ID").at(2, 0).preset(300)
          .at_least(50, "d below 50").at_least(1, "d not positive").at_most(9999, "d too deep")
          .grade(kGrade, &Toy::IC, I_(3), "IC", concrete_grades()).at(2, 1)
          .check([](Toy& v, int& ierr) {
            if (v.ID > 1000 && v.IC < 30) {
              message_box("deep and weak", "错误！");
              ++ierr;
            }
          })
          .real(kLoad, &Toy::Q, F_(8, 2), "Q", "(F8.2)").at(1, 0).at_least(0.01, "no load")
          .note(" toy file");
  return t;
}

void TOYDLG(DialogContext& c, Toy& v) {
  toy_fields().open(c, v);
  if (c.mode == DialogMode::ReadBack) toy_fields().read_back(c, v);
}

class FieldTableTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(toy_dialog());
    WDialogLoad(990);
  }
  std::vector<std::string> boxes_since(size_t from) const {
    std::vector<std::string> texts;
    const auto& log = kit().message_log();
    for (size_t i = from; i < log.size(); ++i) texts.push_back(log[i].second);
    return texts;
  }
  WorkingPath path_{"D:\\ZOQPROJ\\"};
  int ierr_ = 0;
  DialogContext fill_{DialogMode::Fill, 11, path_, 990, ierr_};
  DialogContext read_{DialogMode::ReadBack, 11, path_, 990, ierr_};
};

TEST_F(FieldTableTest, RecordsInTheirOrderThenTheNoteAndTheNameLines) {
  Toy v;
  TOYDLG(fill_, v);  // no file: the presets
  WDialogPutReal(kLoad, 12.5);
  TOYDLG(read_, v);
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(v.ID, 300);
  EXPECT_EQ(v.IC, 25);  // the list's default position, C25
  EXPECT_EQ(read_lines(*host_path(path_.text())),
            (std::vector<std::string>{"   12.50", "    300, 25", " toy file", " Q", " ID,IC"}));

  // The file fills the dialog and the record again, whatever the record held.
  Toy w;
  WDialogPutInteger(kDepth, 0);
  TOYDLG(fill_, w);
  EXPECT_EQ(w.ID, 300);
  EXPECT_EQ(w.IC, 25);
  EXPECT_FLOAT_EQ(w.Q, 12.5f);
  int depth = 0;
  WDialogGetInteger(kDepth, depth);
  EXPECT_EQ(depth, 300);
}

TEST_F(FieldTableTest, LimitsAndChecksRefuseInTheOrderOfTheRows) {
  struct Case {
    const char* name;
    const char* depth;
    int grade_position;  // 1: C20, 3: C30
    const char* load;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"accepted", "300", 3, "1.00", {}},
      {"blank depth: both lower limits, then the load", "", 3, "0", {"d below 50", "d not positive", "no load"}},
      {"deep and weak, then too deep", "10000", 1, "5", {"d too deep", "deep and weak"}},
      {"REAL bound held as REAL: 0.01 itself is accepted", "300", 3, "0.01", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toy v;
    TOYDLG(fill_, v);
    kit().user_set_text(kDepth, c.depth);
    kit().user_pick(kGrade, c.grade_position);
    kit().user_set_text(kLoad, c.load);
    const size_t before = kit().message_log().size();
    TOYDLG(read_, v);
    EXPECT_EQ(boxes_since(before), c.boxes);
    EXPECT_EQ(ierr_, static_cast<int>(c.boxes.size()));
  }
}

TEST_F(FieldTableTest, AFileValueBelowItsFillLimitIsNamedAndCounted) {
  static const FieldTable<Toy> t = FieldTable<Toy>("zoq-0990.TXT")
                                       .integer(kDepth, &Toy::ID, I_(7), "ID")
                                       .file_at_least(1, "bad depth in file", "严重错误!");
  Toy v;
  v.ID = 0;
  t.open(read_, v);  // names the file in the working path
  t.write_file(path_, v, ierr_);
  EXPECT_TRUE(t.open(fill_, v));
  EXPECT_EQ(ierr_, 1);
  ASSERT_FALSE(boxes_since(0).empty());
  EXPECT_EQ(boxes_since(0).back(), "bad depth in file");
}

// A refused value never reaches the input data file: the file keeps the field's earlier
// value, or a null value where it had none, which the dialog opened again shows empty so
// that the next press refuses it again.
TEST_F(FieldTableTest, ARefusedValueKeepsTheFilesEarlierValueOrNone) {
  struct Case {
    const char* name;
    bool earlier;  // a file written before, from depth 300, C25 and load 12.50
    const char* depth;
    int grade_position;  // 0: none selected
    const char* load;
    std::vector<std::string> records;
    const char* reopened_depth;
    const char* reopened_load;
  };
  const Case cases[] = {
      {"blank load, no file before: a null at the end of its record", false, "400", 2, "", {"        ,", "    400, 25"},
       "400", ""},
      {"blank load over an earlier file: its value kept", true, "400", 2, "", {"   12.50", "    400, 25"}, "400",
       "12.50"},
      {"depth refused by a limit, no file before: a null before the grade", false, "20", 2, "3.00",
       {"    3.00", "       , 25"}, "", "3.00"},
      {"no grade chosen over an earlier file: C25 kept", true, "500", 0, "3.00", {"    3.00", "    500, 25"}, "500",
       "3.00"},
      {"a load too wide for F8.2, no file before", false, "400", 2, "123456.7", {"        ,", "    400, 25"}, "400",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toy v;
    toy_fields().open(read_, v);  // names the file in the working path
    std::filesystem::remove(*host_path(path_.text()));
    TOYDLG(fill_, v);
    if (c.earlier) {
      kit().user_set_text(kDepth, "300");
      kit().user_pick(kGrade, 2);
      kit().user_set_text(kLoad, "12.5");
      TOYDLG(read_, v);
      ASSERT_EQ(ierr_, 0);
    }
    kit().user_set_text(kDepth, c.depth);
    kit().user_pick(kGrade, c.grade_position);
    kit().user_set_text(kLoad, c.load);
    TOYDLG(read_, v);
    EXPECT_GT(ierr_ + (c.grade_position == 0 ? 1 : 0), 0);
    std::vector<std::string> lines = read_lines(*host_path(path_.text()));
    lines.resize(2);
    EXPECT_EQ(lines, c.records);

    Toy w;
    TOYDLG(fill_, w);
    EXPECT_EQ(kit().current_dialog()->fields[kDepth].text, c.reopened_depth);
    EXPECT_EQ(kit().current_dialog()->fields[kLoad].text, c.reopened_load);
    EXPECT_EQ(field_gives_value(kGrade), true);
  }
}

// What the dialog shows on reopening is what was calculated: a real shows the decimals
// that its field of the input data file keeps where its display has fewer, and a value
// wider than its display is shown whole.
TEST_F(FieldTableTest, AReopenedRealShowsTheValueAsTheFileKeepsIt) {
  static const FieldTable<Toy> t =
      FieldTable<Toy>("zoq-0990.TXT").real(kLoad, &Toy::Q, F_(9, 2), "Q", "(F6.1)").at_least(0.01, "no load");
  struct Case {
    const char* typed;
    float calculated;
    const char* reopened;
  };
  const Case cases[] = {
      {"500.15", 500.15f, "500.15"},   // F6.1 alone would show 500.1
      {"500.10", 500.1f, "500.1"},     // no more decimals than the display's own
      {"500.157", 500.16f, "500.16"},  // calculated as the file keeps it
      {"123456.5", 123456.5f, "123456.5"},  // wider than F6.1: shown whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Toy v;
    t.open(fill_, v);
    kit().user_set_text(kLoad, c.typed);
    t.open(read_, v);
    t.read_back(read_, v);
    EXPECT_EQ(ierr_, 0);
    EXPECT_FLOAT_EQ(v.Q, c.calculated);
    Toy w;
    t.open(fill_, w);
    EXPECT_EQ(kit().current_dialog()->fields[kLoad].text, c.reopened);
  }
}

}  // namespace
}  // namespace zoq::test
