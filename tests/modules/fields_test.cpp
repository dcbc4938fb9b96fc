// The field table of a dialog: one row a field drives the fill, the read-back with its
// limits and the routine's own checks in their order, and the input data file with its
// name lines.
#include "modules/fields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit/resource.h"
#include "support/test_support.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::fields_test {
namespace {

constexpr int kDepth = 1101;
constexpr int kLoad = 1102;
constexpr int kGrade = 1103;

struct Toy {
  int ID = 0;   // depth, mm
  int IC = 0;   // concrete grade
  float Q = 0;  // load, kN/m
  int K = 0;    // a value that the module sets itself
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
          .check({kDepth, kGrade}, [](Toy& v, int& ierr) {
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
  // What a press of the toy dialog left: its message boxes and the file's first record.
  struct Pressed {
    std::vector<std::string> boxes;
    std::string record;
  };
  // A press of table `t` with d and q typed, in a project folder whose input data file was
  // saved before with d 600 and q 100.0 where `earlier` (else none). Where there was a
  // file, the dialog opened again on what the press left is accepted: the file holds no
  // pair that a check refuses.
  Pressed press_over(const FieldTable<Toy>& t, bool earlier, const char* depth, const char* load) {
    Toy v;
    t.open(read_, v);  // names the file in the working path
    std::filesystem::remove(*host_path(path_.text()));
    t.open(fill_, v);
    if (earlier) {
      kit().user_set_text(kDepth, "600");
      kit().user_set_text(kLoad, "100");
      t.read_back(read_, v);
      EXPECT_EQ(ierr_, 0) << "the case saved before";
    }
    kit().user_set_text(kDepth, depth);
    kit().user_set_text(kLoad, load);
    const size_t before = kit().message_log().size();
    t.read_back(read_, v);
    Pressed p{boxes_since(before), read_lines(*host_path(path_.text())).front()};
    if (earlier) {
      Toy w;
      t.open(fill_, w);
      t.read_back(read_, w);
      EXPECT_EQ(ierr_, 0) << "the dialog opened again";
    }
    return p;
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
      // A depth refused by its own limit is refused alone: no check across fields runs on it.
      {"too deep, refused alone", "10000", 1, "5", {"d too deep"}},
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
      {"deep and weak over an earlier file: the check keeps both its fields", true, "2000", 1, "3.00",
       {"    3.00", "    300, 25"}, "300", "3.00"},
      {"deep and weak, no file before: both null", false, "2000", 1, "3.00", {"    3.00", "       ,   ,"}, "",
       "3.00"},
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
    EXPECT_EQ(field_gives_value(kGrade), c.records[1].find(", 25") != std::string::npos);
  }
}

// A flange h'f (F8.1 in the file) below the depth h: the limit is tested on the value as
// the file keeps it, so that the press and the dialog opened again agree on both sides of
// it; and where h is refused by its own limit in the same press, h'f is compared with the
// h that the file keeps (the earlier one), or with none where the file has none.
const FieldTable<Toy>& flange_fields() {
  static const FieldTable<Toy> t =
      FieldTable<Toy>("zoq-0990.TXT")
          .integer(kDepth, &Toy::ID, I_(7), "ID").at(1, 0).at_least(50, "d below 50").at_most(9999, "d too deep")
          .real(kLoad, &Toy::Q, F_(8, 1), "Q", "(F8.1)").at(1, 1).at_least(0.0, "hf below 0")
          .check({kDepth, kLoad}, [](Toy& v, int& ierr) {
            if (v.Q >= static_cast<float>(v.ID)) {
              message_box("flange as deep as the section", "错误！");
              ++ierr;
            }
          });
  return t;
}

TEST_F(FieldTableTest, ALimitIsTestedAsTheFileKeepsTheValue) {
  const struct {
    const char* flange;
    bool refused;
    float calculated;
  } cases[] = {
      {"599.9", false, 599.9f},  {"599.94", false, 599.9f}, {"599.949", false, 599.9f},
      {"599.95", true, 0.0f},    {"599.96", true, 0.0f},    {"600.04", true, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flange);
    Toy v;
    flange_fields().open(read_, v);  // names the file in the working path
    std::filesystem::remove(*host_path(path_.text()));
    flange_fields().open(fill_, v);
    kit().user_set_text(kDepth, "600");
    kit().user_set_text(kLoad, c.flange);
    const size_t before = kit().message_log().size();
    flange_fields().read_back(read_, v);
    EXPECT_EQ(ierr_ > 0, c.refused);
    EXPECT_EQ(boxes_since(before), c.refused ? std::vector<std::string>{"flange as deep as the section"}
                                             : std::vector<std::string>{});
    if (c.refused) continue;
    EXPECT_FLOAT_EQ(v.Q, c.calculated);
    // The dialog opened again calculates the same.
    Toy w;
    flange_fields().open(fill_, w);
    flange_fields().read_back(read_, w);
    EXPECT_EQ(ierr_, 0);
    EXPECT_FLOAT_EQ(w.Q, c.calculated);
  }
}

TEST_F(FieldTableTest, ACheckComparesWithAPartnerRefusedAloneAsTheFileKeepsIt) {
  const struct {
    const char* name;
    bool earlier;  // a file saved before with h 600 and h'f 100.0
    const char* flange;
    std::vector<std::string> boxes;
    const char* record;
  } cases[] = {
      {"h'f beyond the kept h: refused with h", true, "650", {"d too deep", "flange as deep as the section"},
       "    600,   100.0"},
      {"h'f within the kept h: kept", true, "500", {"d too deep"}, "    600,   500.0"},
      {"no h kept: the check does not run", false, "650", {"d too deep"}, "       ,   650.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pressed p = press_over(flange_fields(), c.earlier, "10000", c.flange);
    EXPECT_EQ(p.boxes, c.boxes);
    EXPECT_EQ(p.record, c.record);
  }
}

// The flange pair checked before the flange's own check: where that refuses h'f, the
// pair is checked again with the h'f that the file keeps.
const FieldTable<Toy>& flange_checked_after() {
  static const FieldTable<Toy> t =
      FieldTable<Toy>("zoq-0990.TXT")
          .integer(kDepth, &Toy::ID, I_(7), "ID").at(1, 0).at_least(50, "d below 50")
          .real(kLoad, &Toy::Q, F_(8, 1), "Q", "(F8.1)").at(1, 1)
          .check({kDepth, kLoad}, [](Toy& v, int& ierr) {
            if (v.Q >= static_cast<float>(v.ID)) {
              message_box("flange as deep as the section", "错误！");
              ++ierr;
            }
          })
          .check({kLoad}, [](Toy& v, int& ierr) {
            if (v.Q < 0.0f) {
              message_box("hf below 0", "错误！");
              ++ierr;
            }
          });
  return t;
}

TEST_F(FieldTableTest, ACheckPassedIsCheckedAgainWithAPartnerRefusedAfterIt) {
  const struct {
    const char* name;
    bool earlier;  // a file saved before with h 600 and h'f 100.0
    const char* depth;
    std::vector<std::string> boxes;
    const char* record;
  } cases[] = {
      {"h at the kept h'f: refused with it", true, "100", {"hf below 0", "flange as deep as the section"},
       "    600,   100.0"},
      {"h just over the kept h'f: kept", true, "101", {"hf below 0"}, "    101,   100.0"},
      {"no h'f kept: h kept as typed", false, "100", {"hf below 0"}, "    100,        ,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pressed p = press_over(flange_checked_after(), c.earlier, c.depth, "-1");
    EXPECT_EQ(p.boxes, c.boxes);
    EXPECT_EQ(p.record, c.record);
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

// Mended: a real that the press takes to fewer decimals than its field of the file keeps
// (an area to a tenth in an F12.2) was shown with the file's decimals: "2000.004999"
// written by hand showed 2000.01, was calculated and saved as 2000.00 and opened again as
// 2000.0. The field shows what its press calculates, from the first opening on.
TEST_F(FieldTableTest, ARealIsShownAsItsPressCalculatesIt) {
  static const FieldTable<Toy> t = FieldTable<Toy>("zoq-0990.TXT")
                                       .real(kLoad, &Toy::Q, F_(12, 2), "Q", "(F8.1)")
                                       .reads_own([](Toy& v) {
                                         WDialogGetReal(kLoad, v.Q);
                                         v.Q = as_kept(1, v.Q);
                                       });
  struct Case {
    const char* in_file;
    const char* shown;
    const char* saved;
  };
  const Case cases[] = {
      {"2000.004999", "2000.0", "     2000.00"},
      {"2000.01", "2000.0", "     2000.00"},
      {"2000.05", "2000.1", "     2000.10"},
      {"2000.10", "2000.1", "     2000.10"},
      {"99999.99", "100000.0", "   100000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in_file);
    Toy v;
    t.open(read_, v);  // names the file in the working path
    write_bytes(*host_path(path_.text()), std::string(c.in_file) + "\r\n");
    EXPECT_TRUE(t.open(fill_, v));
    EXPECT_EQ(kit().current_dialog()->fields[kLoad].text, c.shown);
    Toy w;
    t.open(read_, w);
    t.read_back(read_, w);
    EXPECT_EQ(ierr_, 0);
    EXPECT_EQ(read_lines(*host_path(path_.text())).front(), c.saved);
    t.open(fill_, v);
    EXPECT_EQ(kit().current_dialog()->fields[kLoad].text, c.shown) << "opened again";
  }
}

// A message that only informs refuses nothing, whatever was refused before it; a check
// that ends the read-back names its fields, and the values after it are still read
// (silently, their limits as well) into the input data file, so that the dialog opened
// again shows what was typed.
TEST_F(FieldTableTest, AnEndingCheckStillSavesWhatWasTyped) {
  static const FieldTable<Toy> t =
      FieldTable<Toy>("zoq-0990.TXT")
          .real(kLoad, &Toy::Q, F_(8, 2), "Q", "(F8.2)").at(1, 0)
          .ends_if({kLoad}, [](Toy& v, int& ierr) {
            if (v.Q >= 0.01f) return false;
            message_box("no load ends", "错误！");
            ++ierr;
            return true;
          })
          .integer(kDepth, &Toy::ID, I_(7), "ID").at(2, 0).at_least(50, "d below 50")
          .grade(kGrade, &Toy::IC, I_(3), "IC", concrete_grades()).at(2, 1)
          .check({kDepth}, [](Toy& v, int& ierr) {
            if (v.ID > 5000) {
              message_box("too deep", "错误！");
              ++ierr;
            }
          })
          .informs([](const Toy& v) {
            if (v.ID > 1000) message_box("deep", "提示！");
          });
  struct Case {
    const char* name;
    const char* load;
    const char* depth;
    std::vector<std::string> boxes;
    int counted;
    bool read_on;  // the read-back went on to its end
    std::vector<std::string> records;
  };
  const Case cases[] = {
      {"accepted", "2.00", "400", {}, 0, true, {"    2.00", "    400, 30"}},
      {"a box that informs after a refusal counts nothing", "2.00", "7000", {"too deep", "deep"}, 1, true,
       {"    2.00", "       , 30"}},
      {"no load: the values after it are saved, no check runs", "0", "7000", {"no load ends"}, 1, false,
       {"        ,", "   7000, 30"}},
      {"no load: a limit after it refuses without a box", "0", "20", {"no load ends"}, 1, false,
       {"        ,", "       , 30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toy v;
    t.open(read_, v);  // names the file in the working path
    std::filesystem::remove(*host_path(path_.text()));
    t.open(fill_, v);
    kit().user_set_text(kLoad, c.load);
    kit().user_set_text(kDepth, c.depth);
    kit().user_pick(kGrade, 3);
    const size_t before = kit().message_log().size();
    t.open(read_, v);
    EXPECT_EQ(t.read_back(read_, v), c.read_on);
    EXPECT_EQ(boxes_since(before), c.boxes);
    EXPECT_EQ(ierr_, c.counted);
    std::vector<std::string> lines = read_lines(*host_path(path_.text()));
    lines.resize(2);
    EXPECT_EQ(lines, c.records);
  }
}

// A file edited by hand shows what the press calculates: a real with more decimals than
// its field of the file keeps shows the value kept, and a value that its list does not
// offer is named and counted, its list showing no item, so that the press refuses it.
TEST_F(FieldTableTest, AFileEditedByHandIsShownAsItIsCalculated) {
  static const FieldTable<Toy> t = FieldTable<Toy>("zoq-0990.TXT")
                                       .real(kLoad, &Toy::Q, F_(9, 1), "Q", "(F10.2)").at(1, 0)
                                       .grade(kGrade, &Toy::IC, I_(3), "IC", concrete_grades()).at(1, 1);
  struct Case {
    const char* line;
    const char* load;
    float calculated;
    const char* grade;  // "" no item
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"1256.0, 30", "1256.00", 1256.0f, "C30", {}},
      {"1256.04, 30", "1256.00", 1256.0f, "C30", {}},
      {"1256.06, 30", "1256.10", 1256.1f, "C30", {}},
      {"1256.0, 37", "1256.00", 1256.0f, "", {"输入数据文件中的 IC 不是下拉列表中的值！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Toy v;
    t.open(read_, v);  // names the file in the working path
    write_bytes(*host_path(path_.text()), std::string(c.line) + "\r\n");
    const size_t before = kit().message_log().size();
    EXPECT_TRUE(t.open(fill_, v));
    EXPECT_EQ(boxes_since(before), c.boxes);
    EXPECT_EQ(ierr_, static_cast<int>(c.boxes.size()));
    const Dialog& d = *kit().current_dialog();
    EXPECT_EQ(d.fields.at(kLoad).text, c.load);
    const FieldValue& grade = d.fields.at(kGrade);
    EXPECT_EQ(grade.selected >= 1 ? std::string(rtrim(grade.items[static_cast<size_t>(grade.selected - 1)])) : "",
              c.grade);
    EXPECT_FLOAT_EQ(v.Q, c.calculated);
  }
}

// Mended: a list whose setter selects nothing for a value it does not know (the file's
// null, written after the list was refused) was left without items, which no press
// refused; the getter gave its default. It shows its items with none chosen.
TEST_F(FieldTableTest, AListWithoutAnItemIsRefusedOnEveryPress) {
  static const Choice<int> known_only{[](int value, int field, std::string_view list) {
                                        if (value == 25) WDialogPutMenu(field, list, 3, 2, 1);
                                        if (value == 30) WDialogPutMenu(field, list, 3, 2, 2);
                                      },
                                      [](int field, std::string_view, int& value) {
                                        int p = -999;
                                        WDialogGetMenu(field, p);
                                        value = p == 2 ? 30 : 25;
                                      },
                                      "C25C30", 3, 2, 1};
  static const FieldTable<Toy> t = FieldTable<Toy>("zoq-0990.TXT")
                                       .real(kLoad, &Toy::Q, F_(8, 2), "Q", "(F8.2)").at(1, 0)
                                       .grade(kGrade, &Toy::IC, I_(3), "IC", known_only).at(1, 1);
  Toy v;
  t.open(read_, v);  // names the file in the working path
  write_bytes(*host_path(path_.text()), "    2.00,   ,\r\n");
  v.IC = 0;  // what the record holds where the file gives no value
  EXPECT_TRUE(t.open(fill_, v));
  EXPECT_EQ(kit().current_dialog()->fields.at(kGrade).items.size(), 2u);
  EXPECT_FALSE(field_gives_value(kGrade));
}

// Mended: a blank value (",," or blanks between two commas) was never named: a field shown
// opened empty, but a hidden field's blank and a flag's took the routine's default at the
// press, written over the blank. A record with a value more gave the defaults for the
// whole file, and a readable value that the module sets itself (99999 by hand) was
// replaced by the module's own at the press. What a file holds stays in its place: a
// blank is named as a missing value, refused by the press until it is set, and kept in
// the file meanwhile; a record's surplus is named and the values before it shown and
// calculated; a value that the module sets itself keeps its text, read or not.
//
// Mended: a blank that the module sets itself was named as missing, and the press went on
// and wrote the blank back. It is no value missing: no box, and the press writes the value
// that the module sets.
TEST_F(FieldTableTest, WhatTheFileHoldsStaysInItsPlace) {
  static const FieldTable<Toy> t = FieldTable<Toy>("zoq-0990.TXT")
                                       .real(kLoad, &Toy::Q, F_(8, 2), "Q", "(F8.2)").at(1, 0)
                                       .grade(kGrade, &Toy::IC, I_(3), "IC", concrete_grades()).at(1, 1)
                                       .integer(kDepth, &Toy::ID, I_(5), "ID").at(1, 2)
                                       .integer(0, &Toy::K, I_(5), "K").at(1, 3).reads([](Toy& v) { v.K = 7; });
  const std::string file = "输入数据文件 zoq-0990.TXT ";
  struct Case {
    const char* name;
    const char* record;
    bool hidden;  // the depth's field hidden by the case
    std::vector<std::string> opened;
    const char* depth_shown;
    std::vector<std::string> pressed;
    const char* written;  // the record after the press ("": the file as it was)
  };
  const Case cases[] = {
      {"a value appended", "    2.00, 30,  300,    5,    9", false, {file + "第 1 行有 5 个数据，应为 4 个！"}, "300",
       {}, "    2.00, 30,  300,    5"},
      {"a note after the last value", "    2.00, 30,  300,    5 ! note", false,
       {file + "第 1 行有 6 个数据，应为 4 个！"}, "300", {}, "    2.00, 30,  300,    5"},
      {"a blank in a field shown", "    2.00, 30,     ,    5", false, {file + "第 1 行缺少 ID！"}, "",
       {"输入数据文件中的 ID 有误，请重新输入！"}, ""},
      {"a blank in a field hidden", "    2.00, 30,,    5", true, {file + "第 1 行缺少 ID！"}, "",
       {"输入数据文件中的 ID 有误，它的输入框现在不显示：请先选定显示它的选项，再输入它！"}, ""},
      {"a blank list", "    2.00,   ,  300,    5", false, {file + "第 1 行缺少 IC！"}, "300",
       {"输入数据文件中的 IC 有误，请重新选择！"}, ""},
      {"a blank that the module sets itself, at the end of its record", "    2.00, 30,  300,     ,", false, {},
       "300", {}, "    2.00, 30,  300,    7"},
      {"a blank that the module sets itself, between commas", "    2.00, 30,  300,,", false, {}, "300", {},
       "    2.00, 30,  300,    7"},
      {"a readable value that the module sets itself", "    2.00, 30,  300,99999", false, {}, "300", {},
       "    2.00, 30,  300,99999"},
      {"a readable value in a field hidden", "    2.00, 30,   -1,    5", true, {}, "-1", {},
       "    2.00, 30,   -1,    5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toy v;
    t.open(read_, v);  // names the file in the working path
    const std::string bytes = std::string(c.record) + "\r\n toy names\r\n";
    write_bytes(*host_path(path_.text()), bytes);
    WDialogFieldState(kDepth, 1);
    size_t before = kit().message_log().size();
    EXPECT_TRUE(t.open(fill_, v));
    if (c.hidden) WDialogFieldState(kDepth, 3);
    EXPECT_EQ(boxes_since(before), c.opened);
    EXPECT_EQ(ierr_, static_cast<int>(c.opened.size()));
    EXPECT_EQ(kit().current_dialog()->fields[kDepth].text, c.depth_shown);
    before = kit().message_log().size();
    Toy w;
    t.open(read_, w);
    t.read_back(read_, w);
    EXPECT_EQ(boxes_since(before), c.pressed);
    if (std::string(c.written).empty()) {
      EXPECT_EQ(read_bytes(*host_path(path_.text())), bytes) << "written over";
      continue;
    }
    EXPECT_EQ(read_lines(*host_path(path_.text())).front(), c.written);
    EXPECT_FLOAT_EQ(w.Q, 2.0f);
    EXPECT_EQ(w.IC, 30);
    EXPECT_EQ(w.K, 7) << "the module's own value calculated";
  }
}

// Mended: a value that the dialog named as it opened was replaced by the press wherever
// no open field held it: a hidden field's was written as a null and calculated as the
// routine's default, a list that its routine filled again was calculated at the item it
// chose, and a value that the module sets itself was written over with the module's
// value; every later opening was silent. A field named holds no value of the file's until
// the user sets it, and the press is refused meanwhile, naming it (by the choice that
// shows a field hidden); a value that the module sets itself is calculated as the module
// sets it and keeps its text in the file, byte for byte, or stays missing (the values
// before it may stand shifted).
TEST_F(FieldTableTest, AValueNamedAsTheDialogOpenedIsNeverReplacedByThePress) {
  static const FieldTable<Toy> t = FieldTable<Toy>("zoq-0990.TXT")
                                       .real(kLoad, &Toy::Q, F_(8, 2), "Q", "(F8.2)").at(1, 0)
                                       .grade(kGrade, &Toy::IC, I_(3), "IC", concrete_grades()).at(1, 1)
                                       .integer(kDepth, &Toy::ID, I_(5), "ID").at(1, 2)
                                       .integer(0, &Toy::K, I_(5), "K").at(1, 3).reads([](Toy& v) { v.K = 7; });
  struct Case {
    const char* name;
    const char* record;
    std::function<void()> between;  // what happens between the opening and the press
    std::vector<std::string> pressed;
    const char* written;  // the record after the press ("": the file as it was)
    bool named = true;    // named as the dialog opens
  };
  const Case cases[] = {
      {"a hidden field's value that cannot be read", "    2.00, 30,  abc,    5",
       [] { WDialogFieldState(kDepth, 3); },
       {"输入数据文件中的 ID 有误，它的输入框现在不显示：请先选定显示它的选项，再输入它！"}, ""},
      {"a list off its values that the routine fills again", "    2.00, 37,  300,    5",
       [] { WDialogPutOption(kGrade, 3); }, {"输入数据文件中的 IC 有误，请重新选择！"}, ""},
      {"the same list chosen by the user", "    2.00, 37,  300,    5", [] { kit().user_pick(kGrade, 3); }, {},
       "    2.00, 30,  300,    5"},
      {"a hidden field's value set by the user before it was hidden", "    2.00, 30,  abc,    5",
       [] {
         kit().user_set_text(kDepth, "400");
         WDialogFieldState(kDepth, 3);
       },
       {}, "    2.00, 30,  400,    5"},
      {"a value that the module sets itself", "    2.00, 30,  300,  xyz", [] {}, {}, "    2.00, 30,  300,  xyz"},
      {"a value that the module sets itself, missing", "    2.00, 30,  300", [] {}, {}, "    2.00, 30,  300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toy v;
    t.open(read_, v);  // names the file in the working path
    const std::string file = std::string(c.record) + "\r\n toy names\r\n";
    write_bytes(*host_path(path_.text()), file);
    EXPECT_TRUE(t.open(fill_, v));
    EXPECT_EQ(ierr_ >= 1, c.named) << "named as the dialog opens";
    WDialogFieldState(kDepth, 1);
    c.between();
    const size_t before = kit().message_log().size();
    Toy w;
    t.open(read_, w);
    t.read_back(read_, w);
    EXPECT_EQ(boxes_since(before), c.pressed);
    const std::string now = read_bytes(*host_path(path_.text()));
    if (std::string(c.written).empty()) {
      EXPECT_EQ(now, file) << "written over";
    } else {
      EXPECT_EQ(read_lines(*host_path(path_.text())).front(), c.written);
      EXPECT_EQ(w.K, 7);
    }
  }
}

}  // namespace
}  // namespace zoq::test::fields_test
