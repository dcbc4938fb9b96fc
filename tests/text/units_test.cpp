#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq::units_test {
namespace {
namespace fs = std::filesystem;

class Units : public testing::Test {
 protected:
  void SetUp() override { drives_ = test::fresh_drives(); }
  void TearDown() override { close_all_units(); }
  fs::path project() const { return drives_ / "d" / "ZOQPROJ"; }
  fs::path drives_;
};

TEST_F(Units, ALineIsGbkEndedByCrLf) {
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\单筋梁正截面设计.OUT"));
  EXPECT_TRUE(u.is_open());
  EXPECT_TRUE(u.writing());
  u << " 单筋梁正截面设计.out;b=" << I(5, 250) << "; h=" << I(5, 500) << endl;
  u.write_line(" C30; α1=1.000");
  u << "" << endl;
  u.write_bytes_line("\xB5\xA5");
  u.close();
  EXPECT_FALSE(u.is_open());
  EXPECT_FALSE(u.failed());
  EXPECT_EQ(test::read_bytes(project() / "单筋梁正截面设计.OUT"),
            to_gbk(" 单筋梁正截面设计.out;b=  250; h=  500") + "\r\n" + to_gbk(" C30; α1=1.000") + "\r\n\r\n" +
                "\xB5\xA5\r\n");
}

TEST_F(Units, OpeningForWritingEmptiesTheFileAndCreatesItsFolders) {
  Unit& u = unit(9);
  ASSERT_TRUE(u.open_write("d:\\zoqproj\\sub\\zoq0101.tex"));
  u << "line 1" << endl << "line 2" << endl << "line 3" << endl;
  u.close();
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\SUB\\ZOQ0101.TEX"));
  u << "new" << endl;
  u.close();
  // The second path names the same file in other letter case.
  EXPECT_EQ(test::read_bytes(drives_ / "d" / "zoqproj" / "sub" / "zoq0101.tex"), "new\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(drives_ / "d" / "zoqproj" / "sub"), fs::directory_iterator()), 1);
}

TEST_F(Units, AnUnfinishedLineIsWrittenAtClose) {
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\a.OUT"));
  u << "first" << endl << "no end " << F(5, 1, 2.5);
  u.close();
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "first\r\nno end   2.5\r\n");
}

TEST_F(Units, OpeningAnotherFileClosesTheFirst) {
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\a.OUT"));
  u << "half";
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\b.OUT"));
  u << "b" << endl;
  u.close();
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "half\r\n");
  EXPECT_EQ(test::read_bytes(project() / "b.OUT"), "b\r\n");
}

// Kernel lookups write their error lines to unit 8 even when no report is open.
TEST_F(Units, WritingToAUnitThatIsNotOpenDoesNothing) {
  Unit& u = unit(8);
  u << " 混凝土强度等级超出C15-C80" << I(5, 90) << endl;
  u.write_line("x");
  u.write_bytes_line("x");
  EXPECT_FALSE(u.failed());
  EXPECT_FALSE(fs::exists(drives_ / "d"));

  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\a.OUT"));
  u << "kept" << endl;
  u.close();
  u << "after close" << endl;
  u.close();
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "kept\r\n");
}

TEST_F(Units, AFileThatCannotBeOpenedIsReported) {
  test::write_bytes(drives_ / "e" / "ZOQPROJ", "a file where the folder should be");
  fs::create_directories(project() / "folder.OUT");
  struct Case {
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"the folder is a file", "E:\\ZOQPROJ\\单筋梁正截面设计.OUT"},
      {"the name is a folder", "D:\\ZOQPROJ\\folder.OUT"},
      {"no drive letter", "ZOQPROJ\\a.OUT"},
      {"a way out of the drives folder", "D:\\ZOQPROJ\\..\\..\\a.OUT"},
      {"an empty name", ""},
  };
  for (const Case& c : cases) {
    Unit& u = unit(8);
    EXPECT_FALSE(u.open_write(c.path)) << c.name;
    EXPECT_FALSE(u.is_open()) << c.name;
    u << "lost" << endl;  // does nothing
    u.close();
    EXPECT_FALSE(u.open_read(c.path)) << c.name;
  }
  EXPECT_FALSE(unit(6).open_read("D:\\ZOQPROJ\\missing.OUT"));
  EXPECT_EQ(test::read_bytes(drives_ / "e" / "ZOQPROJ"), "a file where the folder should be");
}

TEST_F(Units, AWriteThatFailsIsRemembered) {
  std::error_code ec;
  fs::create_directories(project(), ec);
  fs::create_symlink("/dev/full", project() / "full.OUT", ec);
  if (ec || !fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\full.OUT"));
  for (int i = 0; i < 2000; ++i) u << "a line that will not fit on the device" << endl;
  u.close();
  EXPECT_TRUE(u.failed());
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\fine.OUT"));
  EXPECT_FALSE(u.failed()) << "a new file starts without the old failure";
}

TEST_F(Units, ReadingTakesCrLfAndBareLf) {
  test::write_bytes(project() / "zoq-0101.TXT", "250,500\r\n" + to_gbk(" 这是单筋梁") + "\nlast\r\n\nend");
  Unit& u = unit(5);
  ASSERT_TRUE(u.open_read("d:\\zoqproj\\ZOQ-0101.txt"));
  EXPECT_FALSE(u.writing());
  std::string line;
  std::vector<std::string> lines;
  while (u.read_line(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"250,500", " 这是单筋梁", "last", "", "end"}));
  u.close();

  ASSERT_TRUE(u.open_read("D:\\ZOQPROJ\\zoq-0101.TXT"));
  std::string bytes;
  EXPECT_TRUE(u.read_bytes_line(bytes));
  EXPECT_TRUE(u.read_bytes_line(bytes));
  EXPECT_EQ(bytes, to_gbk(" 这是单筋梁"));
  // A unit open for reading takes no writes.
  u << "x" << endl;
  u.close();
  EXPECT_FALSE(u.read_line(line)) << "a closed unit reads nothing";
  EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT").size(), 9u + 11u + 7u + 1u + 3u);
}

// A file edited by hand: a lone CR ends a line as CR LF and LF do, and a UTF-8 byte-order
// mark before the first line is no part of it (only there).
TEST_F(Units, ReadingTakesALoneCrAndSkipsAByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"CR alone", "250,500\r 40\r\rend\r", {"250,500", " 40", "", "end"}},
      {"CR alone, CR LF and LF mixed", "1\r2\r\n3\n\r4", {"1", "2", "3", "", "4"}},
      {"a byte-order mark", bom + "250,500\r\n" + bom + "40\r\n", {"250,500", bom + "40"}},
      {"a byte-order mark and CR alone", bom + "250\r500\r", {"250", "500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::write_bytes(project() / "zoq-0101.TXT", c.bytes);
    Unit& u = unit(5);
    ASSERT_TRUE(u.open_read("D:\\ZOQPROJ\\zoq-0101.TXT"));
    std::string line;
    std::vector<std::string> lines;
    while (u.read_bytes_line(line)) lines.push_back(line);
    u.close();
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(Units, ABriefReportWrittenUpperCaseIsReadLowerCase) {
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\Ｔ形梁正截面设计.OUT"));
  unit(8) << " Ｔ形梁" << endl;
  unit(8).close();
  ASSERT_TRUE(unit(6).open_read("d:\\zoqproj\\Ｔ形梁正截面设计.out"));
  std::string line;
  EXPECT_TRUE(unit(6).read_line(line));
  EXPECT_EQ(line, " Ｔ形梁");
  std::string bytes;
  EXPECT_TRUE(read_file_bytes("D:\\ZOQPROJ\\Ｔ形梁正截面设计.out", bytes));
  EXPECT_EQ(bytes, to_gbk(" Ｔ形梁") + "\r\n");
  EXPECT_FALSE(read_file_bytes("D:\\ZOQPROJ\\missing.out", bytes));
}

TEST_F(Units, CloseAllUnitsClosesEveryUnit) {
  for (int n : {3, 8, 9, 11, 27, 40}) {
    ASSERT_TRUE(unit(n).open_write("D:\\ZOQPROJ\\u" + std::to_string(n) + ".DAT")) << n;
    unit(n) << "unit " << I(2, n);
  }
  close_all_units();
  for (int n : {3, 8, 9, 11, 27, 40}) {
    EXPECT_FALSE(unit(n).is_open()) << n;
    EXPECT_EQ(test::read_bytes(project() / test::cat({"u", std::to_string(n), ".DAT"})), test::cat({"unit ", format_i(2, n), "\r\n"}));
  }
  EXPECT_EQ(&unit(8), &unit(8));
  EXPECT_EQ(unit(9).number(), 9);
}

}  // namespace
}  // namespace zoq::units_test
