// The reader of the input data file: the records as a READ takes them, each value that
// cannot be read named with its line and its name, and a file that cannot be read as its
// records stand named with the file.
#include "modules/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/file_names.h"
#include "kit/kit.h"
#include "support/test_support.h"
#include "text/paths.h"

namespace zoq::test::input_file_test {
namespace {

// Two records: a depth, a grade and a bar count (integers), then a load (a real); each
// variable starts at a value that no file gives, so that one left unread shows.
struct Values {
  int d = -1;
  int c = -1;
  int n = -1;
  float q = -1.0f;
};

InputFile toy_file(Values& v) {
  InputRecord first;
  first.line = 1;
  first.values = {&v.d, &v.c, &v.n};
  first.names = {"ID", "IC", "N"};
  InputRecord second;
  second.line = 2;
  second.values = {&v.q};
  second.names = {"Q"};
  return InputFile("zoq-0990.TXT", {first, second}, {" toy file", " ID,IC,N", " Q"});
}

class InputFileTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    PATHANDNAMEF(11, "zoq-0990.TXT", path_);
  }
  std::filesystem::path file() const { return *host_path(path_.text()); }
  // What the reader makes of the file as it stands: what it found, the values it took and
  // the message boxes that name the rest, each counted.
  struct Seen {
    InputFile::Found found;
    Values v;
    std::vector<std::string> boxes;
  };
  Seen seen() {
    Seen s;
    const InputFile f = toy_file(s.v);
    const InputFile::Read got = f.read(path_);
    s.found = got.found;
    const size_t before = kit().message_log().size();
    int ierr = 0;
    f.name(got, ierr);
    const auto& log = kit().message_log();
    int errors = 0;
    for (size_t i = before; i < log.size(); ++i) {
      s.boxes.push_back(log[i].second);
      if (log[i].first == "错误！") ++errors;
    }
    EXPECT_EQ(ierr, errors) << "each error counted, each reminder not";
    return s;
  }
  WorkingPath path_{"D:\\ZOQPROJ\\"};
};

std::string named(int line, const char* name) {
  return cat({"输入数据文件 zoq-0990.TXT 第 ", std::to_string(line), " 行的 ", name, " 无法读取！"});
}

// Mended: a value that cannot be read was shown empty without a word, and a record none
// of whose values could be read (302's integers written "600.") gave the whole file up
// for the defaults. Each such value costs itself alone and is named; the others are read.
TEST_F(InputFileTest, EachValueThatCannotBeReadIsNamedWithItsLine) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> boxes;
    Values v;  // as read
  };
  const std::string rest = "   12.50\r\n toy file\r\n ID,IC,N\r\n Q\r\n";
  const Case cases[] = {
      {"whole", "    250, 25,  3\r\n" + rest, {}, {250, 25, 3, 12.5f}},
      {"an integer with a point", "    250., 25,  3\r\n" + rest, {named(1, "ID")}, {-1, 25, 3, 12.5f}},
      {"an integer with an exponent", "    250, 25e0,  3\r\n" + rest, {named(1, "IC")}, {250, -1, 3, 12.5f}},
      {"no integer of the record readable", "250.,25.,3.\r\n" + rest,
       {named(1, "ID"), named(1, "IC"), named(1, "N")}, {-1, -1, -1, 12.5f}},
      {"a word, hexadecimal, a NUL byte", "abc, 0x19, 3" + std::string(1, '\0') + "\r\n" + rest,
       {named(1, "ID"), named(1, "IC"), named(1, "N")}, {-1, -1, -1, 12.5f}},
      {"a semicolon for a comma", "    250; 25,  3\r\n" + rest, {named(1, "ID")}, {-1, 25, 3, 12.5f}},
      {"a word alone on its record", "    250, 25,  3\r\nabc\r\n toy file\r\n", {named(2, "Q")}, {250, 25, 3, -1.0f}},
      {"a record on two lines", "    250, 25\r\n  3.\r\n   12.50\r\n", {named(2, "N")}, {250, 25, -1, 12.5f}},
      {"a word alone on the second line of a record", "    250, 25\r\nabc\r\n   12.50\r\n", {named(2, "N")},
       {250, 25, -1, 12.5f}},
      {"a real in its Fortran forms", "    250, 25,  3\r\n  1.25+1\r\n", {}, {250, 25, 3, 12.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file(), c.bytes);
    const Seen s = seen();
    EXPECT_EQ(s.found, InputFile::Found::Records);
    EXPECT_EQ(s.boxes, c.boxes);
    EXPECT_EQ(s.v.d, c.v.d);
    EXPECT_EQ(s.v.c, c.v.c);
    EXPECT_EQ(s.v.n, c.v.n);
    EXPECT_FLOAT_EQ(s.v.q, c.v.q);
  }
}

std::string missing(int line, const char* name) {
  return cat({"输入数据文件 zoq-0990.TXT 第 ", std::to_string(line), " 行缺少 ", name, "！"});
}

// Mended: a record one value short, a file without its last record or cut short gave up
// the whole file for the defaults; a slash ended its record and left the values after it
// unread without a word; a file cut inside its last number was read as it stood. A value
// missing costs itself alone and is named, and so is each value from a slash on; a record
// missing is named; a last record without its line end is named as possibly cut, its
// values taken (a reminder, not counted).
TEST_F(InputFileTest, AMissingValueCostsItselfAloneAndIsNamed) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> boxes;
    Values v;  // as read
  };
  const std::string rest = "   12.50\r\n toy file\r\n ID,IC,N\r\n Q\r\n";
  const Case cases[] = {
      {"a record one value short", "    250, 25\r\n" + rest, {missing(1, "N")}, {250, 25, -1, 12.5f}},
      {"a record two values short", "    250\r\n" + rest, {missing(1, "IC"), missing(1, "N")}, {250, -1, -1, 12.5f}},
      {"a slash after the first value", "    250 /, 25,  3\r\n" + rest,
       {named(1, "ID"), named(1, "IC"), named(1, "N")}, {-1, -1, -1, 12.5f}},
      {"a slash for the second value", "    250, /,  3\r\n" + rest, {named(1, "IC"), named(1, "N")},
       {250, -1, -1, 12.5f}},
      {"a slash between blanks", "    250 25 / 3\r\n" + rest, {named(1, "N")}, {250, 25, -1, 12.5f}},
      {"cut after its first record", "    250, 25,  3\r\n", {"输入数据文件 zoq-0990.TXT 缺少第 2 行（Q）！"},
       {250, 25, 3, -1.0f}},
      {"its note after the first record", "    250, 25,  3\r\n toy file\r\n",
       {"输入数据文件 zoq-0990.TXT 缺少第 2 行（Q）！"}, {250, 25, 3, -1.0f}},
      {"cut inside its last number", "    250, 25,  3\r\n   12.5",
       {"输入数据文件 zoq-0990.TXT 第 2 行没有行尾，文件可能不完整：请核对 Q 的值！"}, {250, 25, 3, 12.5f}},
      {"cut inside its first record", "    250, 2", {missing(1, "N"),
       "输入数据文件 zoq-0990.TXT 缺少第 2 行（Q）！",
       "输入数据文件 zoq-0990.TXT 第 1 行没有行尾，文件可能不完整：请核对 IC 的值！"}, {250, 2, -1, -1.0f}},
      {"a record on two lines, the last without its line end", "    250, 25\r\n  3\r\n   12.50",
       {"输入数据文件 zoq-0990.TXT 第 3 行没有行尾，文件可能不完整：请核对 Q 的值！"}, {250, 25, 3, 12.5f}},
      {"a short record before a record of as many values as it lacks", "    250, 25\r\n 7\r\n", {missing(1, "N")},
       {250, 25, -1, 7.0f}},
      // A blank is a value missing from its place, never the variable's value before.
      {"two commas", "    250,, 3\r\n" + rest, {missing(1, "IC")}, {250, -1, 3, 12.5f}},
      {"blanks between two commas", "    250,    ,  3\r\n" + rest, {missing(1, "IC")}, {250, -1, 3, 12.5f}},
      {"blanks and a comma ending the record", "    250, 25,    ,\r\n" + rest, {missing(1, "N")},
       {250, 25, -1, 12.5f}},
      {"a record of blanks and a comma", "    250, 25,  3\r\n        ,\r\n toy file\r\n", {missing(2, "Q")},
       {250, 25, 3, -1.0f}},
      {"a blank alone on a record's second line", "    250, 25\r\n    ,\r\n   12.50\r\n", {missing(2, "N")},
       {250, 25, -1, 12.5f}},
      {"null values by a repeat", "    250, 2*\r\n" + rest, {missing(1, "IC"), missing(1, "N")},
       {250, -1, -1, 12.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file(), c.bytes);
    const Seen s = seen();
    EXPECT_EQ(s.found, InputFile::Found::Records);
    EXPECT_EQ(s.boxes, c.boxes);
    EXPECT_EQ(s.v.d, c.v.d);
    EXPECT_EQ(s.v.c, c.v.c);
    EXPECT_EQ(s.v.n, c.v.n);
    EXPECT_FLOAT_EQ(s.v.q, c.v.q);
  }
}

// An older file's layout that a table reads on purpose (a record that it lacks, the last
// items of a record) takes the table's values for them, and names them with the values.
TEST_F(InputFileTest, WhatAnOlderFileLacksIsTakenAndNamed) {
  Values v;
  InputRecord first;
  first.line = 1;
  first.values = {&v.d, &v.c, &v.n};
  first.names = {"ID", "IC", "N"};
  first.may_lack = 1;
  first.before = [&v] { v.n = 2; };
  InputRecord second;
  second.line = 2;
  second.values = {&v.q};
  second.names = {"Q"};
  second.unread = [&v] { v.q = 0.5f; };
  const InputFile f("zoq-0990.TXT", {first, second}, {" toy file"});
  write_bytes(file(), "    250, 25\r\n toy file\r\n");
  const InputFile::Read got = f.read(path_);
  const size_t before = kit().message_log().size();
  int ierr = 0;
  f.name(got, ierr);
  EXPECT_TRUE(got.whole());
  EXPECT_EQ(ierr, 0);
  const auto& log = kit().message_log();
  ASSERT_EQ(log.size(), before + 2);
  EXPECT_EQ(log[before].second, "输入数据文件 zoq-0990.TXT 第 1 行缺少数据，取为 N=2！");
  EXPECT_EQ(log[before + 1].second, "输入数据文件 zoq-0990.TXT 缺少第 2 行，取为 Q=0.5！");
  EXPECT_EQ(log[before].first, "提醒！");
  EXPECT_EQ(v.d, 250);
  EXPECT_EQ(v.n, 2);
  EXPECT_FLOAT_EQ(v.q, 0.5f);
}

// Mended: a line of blanks in the place of a record that an older file lacks, and a
// last value that a record holds as blanks after its comma (115's LL flag "…, 0,    "),
// were taken for the older file: the values it lacks were taken with a reminder, and the
// press wrote them over the values blanked. A record or a value that the file holds as
// blanks is a blank: named, counted, its variable unread; only a file that ends before
// the record or the value is the older file.
TEST_F(InputFileTest, OnlyAFileThatEndsBeforeARecordIsAnOlderFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> boxes;
    int d;
    int n;
    float q;
  };
  const std::string taken_n = "输入数据文件 zoq-0990.TXT 第 1 行缺少数据，取为 N=2！";
  const std::string taken_q = "输入数据文件 zoq-0990.TXT 缺少第 2 行，取为 Q=0.5！";
  const Case cases[] = {
      {"both ended before", "    250, 25\r\n toy file\r\n", {taken_n, taken_q}, 250, 2, 0.5f},
      {"a blank after the last comma", "    250, 25,     \r\n    1.5\r\n toy file\r\n",
       {"输入数据文件 zoq-0990.TXT 第 1 行缺少 N！"}, 250, -1, 1.5f},
      {"a last comma, then a line of blanks", "    250, 25,\r\n     \r\n    1.5\r\n toy file\r\n",
       {"输入数据文件 zoq-0990.TXT 第 1 行缺少 N！"}, 250, -1, 1.5f},
      {"a line of blanks for the second record", "    250, 25, 3\r\n          \r\n toy file\r\n",
       {"输入数据文件 zoq-0990.TXT 第 2 行缺少 Q！"}, 250, 3, -1.0f},
      {"an empty line for the second record", "    250, 25, 3\r\n\r\n toy file\r\n",
       {"输入数据文件 zoq-0990.TXT 第 2 行缺少 Q！"}, 250, 3, -1.0f},
      {"a line of blanks for the first record", "              \r\n    1.5\r\n toy file\r\n",
       {"输入数据文件 zoq-0990.TXT 第 1 行缺少 ID！", "输入数据文件 zoq-0990.TXT 第 1 行缺少 IC！",
        "输入数据文件 zoq-0990.TXT 第 1 行缺少 N！"},
       -1, -1, 1.5f},
      {"a line of blanks between two records", "    250, 25, 3\r\n      \r\n    1.5\r\n toy file\r\n", {}, 250, 3, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Values v;
    InputRecord first;
    first.line = 1;
    first.values = {&v.d, &v.c, &v.n};
    first.names = {"ID", "IC", "N"};
    first.may_lack = 1;
    first.before = [&v] { v.n = 2; };
    InputRecord second;
    second.line = 2;
    second.values = {&v.q};
    second.names = {"Q"};
    second.unread = [&v] { v.q = 0.5f; };
    const InputFile f("zoq-0990.TXT", {first, second}, {" toy file"});
    write_bytes(file(), c.bytes);
    const InputFile::Read got = f.read(path_);
    const size_t before = kit().message_log().size();
    int ierr = 0;
    f.name(got, ierr);
    std::vector<std::string> boxes;
    int errors = 0;
    for (size_t i = before; i < kit().message_log().size(); ++i) {
      boxes.push_back(kit().message_log()[i].second);
      if (kit().message_log()[i].first == "错误！") ++errors;
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(ierr, errors);
    EXPECT_EQ(v.d, c.d);
    EXPECT_EQ(v.n, c.n);
    EXPECT_FLOAT_EQ(v.q, c.q);
  }
}

std::string more(int line, int got, int want) {
  return cat({"输入数据文件 zoq-0990.TXT 第 ", std::to_string(line), " 行有 ", std::to_string(got), " 个数据，应为 ",
              std::to_string(want), " 个！"});
}

// Mended: a record with a value more than its fields, text after its last value or a line
// of values after the last record gave up the whole file for the defaults. As a READ
// does, each record takes its values in their places; what it leaves is named with its
// line as not read, and counted.
TEST_F(InputFileTest, WhatARecordHoldsBeyondItsFieldsIsNamedAndItsValuesTaken) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> boxes;
    Values v;  // as read
  };
  const std::string notes = " toy file\r\n ID,IC,N\r\n Q\r\n";
  const std::string extra = "输入数据文件 zoq-0990.TXT 第 3 行的数据多余，没有读取！";
  const Case cases[] = {
      {"a value appended", "    250, 25,  3,    1\r\n   12.50\r\n" + notes, {more(1, 4, 3)}, {250, 25, 3, 12.5f}},
      {"a value inserted: the values shifted, shown as read", "    250, 99, 25,  3\r\n   12.50\r\n" + notes,
       {more(1, 4, 3)}, {250, 99, 25, 12.5f}},
      {"a note after the last value", "    250, 25,  3\r\n   12.50  ! note\r\n" + notes, {more(2, 3, 1)},
       {250, 25, 3, 12.5f}},
      {"a value more on a record of two lines' first", "    250, 25,  3, 7\r\n   12.50\r\n", {more(1, 4, 3)},
       {250, 25, 3, 12.5f}},
      {"an extra record", "    250, 25,  3\r\n   12.50\r\n    7\r\n" + notes, {extra}, {250, 25, 3, 12.5f}},
      {"an extra record of blanks", "    250, 25,  3\r\n   12.50\r\n   ,\r\n" + notes, {extra},
       {250, 25, 3, 12.5f}},
      {"a value more on each record, a blank line between", "    250, 25,  3,    1\r\n        \r\n   12.50, 4\r\n",
       {more(1, 4, 3), more(3, 2, 1)}, {250, 25, 3, 12.5f}},
      {"a blank line and a note after the records", "    250, 25,  3\r\n   12.50\r\n\r\n ! a note\r\n", {},
       {250, 25, 3, 12.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file(), c.bytes);
    const Seen s = seen();
    EXPECT_EQ(s.found, InputFile::Found::Records);
    EXPECT_EQ(s.boxes, c.boxes);
    EXPECT_EQ(s.v.d, c.v.d);
    EXPECT_EQ(s.v.c, c.v.c);
    EXPECT_EQ(s.v.n, c.v.n);
    EXPECT_FLOAT_EQ(s.v.q, c.v.q);
  }
}

// Mended: an empty file, a folder or a file that cannot be opened in its place gave the
// defaults without a word. Each is named; a file that is not there is no fault. An empty
// file holds no value of the user's: it is named as a reminder, not counted, and the
// dialog opens as where there is no file.
TEST_F(InputFileTest, AFileThatCannotBeReadAsItsRecordsStandIsNamed) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> place;
    InputFile::Found found;
    std::vector<std::string> boxes;
  };
  namespace fs = std::filesystem;
  const Case cases[] = {
      {"no file", [](const fs::path&) {}, InputFile::Found::None, {}},
      {"an empty file", [](const fs::path& p) { write_bytes(p, ""); }, InputFile::Found::Empty,
       {"输入数据文件 zoq-0990.TXT 是空文件，显示的是默认值！"}},
      {"a folder", [](const fs::path& p) { fs::create_directories(p); }, InputFile::Found::Unreadable,
       {"输入数据文件 zoq-0990.TXT 无法读取！"}},
      {"a link that leads nowhere", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
       InputFile::Found::Unreadable, {"输入数据文件 zoq-0990.TXT 无法读取！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(file(), ec);
    c.place(file());
    EXPECT_EQ(InputFile::present(path_), c.found != InputFile::Found::None);
    const Seen s = seen();
    EXPECT_EQ(s.found, c.found);
    EXPECT_EQ(s.boxes, c.boxes);
    EXPECT_EQ(s.v.d, -1) << "no value taken";
  }
}

}  // namespace
}  // namespace zoq::test::input_file_test
