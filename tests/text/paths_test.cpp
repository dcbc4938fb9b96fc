#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test_support.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::paths_test {
namespace {
namespace fs = std::filesystem;

class Paths : public testing::Test {
 protected:
  void SetUp() override { drives_ = test::fresh_drives(); }
  fs::path drives_;
};

TEST_F(Paths, DriveLettersAndBackslashes) {
  struct Case {
    const char* path;
    const char* host;  // below the drives folder
  };
  const Case cases[] = {
      {"D:\\ZOQPROJ\\zoq-0101.TXT", "d/ZOQPROJ/zoq-0101.TXT"},
      {"d:\\ZOQPROJ\\zoq-0101.TXT", "d/ZOQPROJ/zoq-0101.TXT"},
      {"c:\\zoqpath.txt", "c/zoqpath.txt"},
      {"C:\\ZOQPROJ\\", "c/ZOQPROJ"},
      {"F:\\ZOQPROJ\\BANK.YEQ", "f/ZOQPROJ/BANK.YEQ"},
      {"E:/ZOQPROJ/a.DAT", "e/ZOQPROJ/a.DAT"},
      {"D:\\ZOQPROJ\\\\double.tex", "d/ZOQPROJ/double.tex"},
      {"D:\\ZOQPROJ\\zoq0101.tex         ", "d/ZOQPROJ/zoq0101.tex"},
      {"D:\\ZOQPROJ\\单筋梁正截面设计.OUT", "d/ZOQPROJ/单筋梁正截面设计.OUT"},
      {"D:", "d"},
  };
  for (const Case& c : cases) {
    std::optional<fs::path> p = host_path(c.path);
    ASSERT_TRUE(p.has_value()) << c.path;
    EXPECT_EQ(*p, drives_ / c.host) << c.path;
  }
}

TEST_F(Paths, PathsOutsideTheDrivesFolderAreRefused) {
  for (const char* path : {"", "ZOQPROJ\\a.OUT", "\\ZOQPROJ\\a.OUT", "/etc/passwd", "1:\\a", ":\\a",
                           "D:\\ZOQPROJ\\..\\..\\etc\\passwd", "D:\\..", "D:\\ZOQPROJ\\.\\a.OUT", "DD:\\a"}) {
    EXPECT_FALSE(host_path(path).has_value()) << path;
  }
}

TEST_F(Paths, ExistingNamesMatchInAnyLetterCase) {
  test::write_bytes(drives_ / "d" / "ZOQPROJ" / "单筋梁正截面设计.OUT", "x");
  test::write_bytes(drives_ / "d" / "ZOQPROJ" / "zoq0101.tex", "x");
  struct Case {
    const char* path;
    const char* host;
  };
  const Case cases[] = {
      {"D:\\ZOQPROJ\\单筋梁正截面设计.out", "d/ZOQPROJ/单筋梁正截面设计.OUT"},
      {"d:\\zoqproj\\ZOQ0101.TEX", "d/ZOQPROJ/zoq0101.tex"},
      // A missing name keeps its own case below the folder that exists.
      {"d:\\zoqproj\\Sub\\New.OUT", "d/ZOQPROJ/Sub/New.OUT"},
  };
  for (const Case& c : cases) EXPECT_EQ(host_path(c.path), drives_ / c.host) << c.path;
  EXPECT_EQ(file_size("D:\\ZOQPROJ\\单筋梁正截面设计.out"), 1);
}

TEST_F(Paths, ExactCaseWinsOverAnotherCase) {
  test::write_bytes(drives_ / "d" / "P" / "a.OUT", "upper");
  test::write_bytes(drives_ / "d" / "P" / "a.out", "lower!");
  EXPECT_EQ(file_size("D:\\P\\a.out"), 6);
  EXPECT_EQ(file_size("D:\\P\\a.OUT"), 5);
}

TEST_F(Paths, FileSize) {
  test::write_bytes(drives_ / "d" / "ZOQPROJ" / "BANK.YEQ", std::string(8192 * 5, '\0'));
  fs::create_directories(drives_ / "d" / "ZOQPROJ" / "folder");
  EXPECT_EQ(file_size("D:\\ZOQPROJ\\bank.yeq"), 8192 * 5);
  EXPECT_EQ(file_size("D:\\ZOQPROJ\\missing.OUT"), -1);
  EXPECT_EQ(file_size("D:\\ZOQPROJ\\folder"), -1);
  EXPECT_EQ(file_size("X:\\nothing\\here"), -1);
  EXPECT_EQ(file_size("ZOQPROJ\\BANK.YEQ"), -1);
}

TEST(PathsRoot, DrivesFolderComesFromTheEnvironment) {
  std::string saved = std::getenv("ZOQ_DRIVES") != nullptr ? std::getenv("ZOQ_DRIVES") : "";
  std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  setenv("ZOQ_DRIVES", "/tmp/somewhere", 1);
  EXPECT_EQ(drives_root(), fs::path("/tmp/somewhere"));
  setenv("ZOQ_DRIVES", "", 1);
  setenv("HOME", "/home/engineer", 1);
  EXPECT_EQ(drives_root(), fs::path("/home/engineer/.local/share/zoq/drives"));
  unsetenv("ZOQ_DRIVES");
  EXPECT_EQ(host_path("D:\\ZOQPROJ\\a.OUT"), fs::path("/home/engineer/.local/share/zoq/drives/d/ZOQPROJ/a.OUT"));
  setenv("HOME", home.c_str(), 1);
  setenv("ZOQ_DRIVES", saved.c_str(), 1);
}

// The working path: the project folder in bytes 1-11, the name slot in bytes 12-31,
// blanks after; all counted in GBK bytes.
TEST(WorkingPathSlot, NamesGoIntoBytes12To31) {
  WorkingPath wp("D:\\ZOQPROJ\\");
  EXPECT_EQ(wp.bytes().size(), 100u);
  EXPECT_EQ(wp.bytes(), test::cat({"D:\\ZOQPROJ\\", std::string(89, ' ')}));
  EXPECT_EQ(wp.text(), "D:\\ZOQPROJ\\");

  wp.put(12, 20, "zoq-0101.TXT");
  EXPECT_EQ(wp.bytes(), test::cat({"D:\\ZOQPROJ\\zoq-0101.TXT", std::string(77, ' ')}));
  EXPECT_EQ(wp.text(), "D:\\ZOQPROJ\\zoq-0101.TXT");
  EXPECT_EQ(wp.slice(12, 20), "zoq-0101.TXT        ");

  wp.put(12, 20, "单筋梁正截面设计.OUT");
  EXPECT_EQ(wp.bytes(), "D:\\ZOQPROJ\\" + to_gbk("单筋梁正截面设计.OUT") + std::string(69, ' '));
  EXPECT_EQ(wp.text(), "D:\\ZOQPROJ\\单筋梁正截面设计.OUT");
  EXPECT_EQ(wp.slice(12, 20), "单筋梁正截面设计.OUT");
  EXPECT_EQ(wp.slice(1, 11), "D:\\ZOQPROJ\\");

  // A shorter name leaves no trace of the longer one.
  wp.put(12, 20, "zoq0101.tex");
  EXPECT_EQ(wp.text(), "D:\\ZOQPROJ\\zoq0101.tex");
  EXPECT_EQ(wp.bytes().size(), 100u);
}

TEST(WorkingPathSlot, TheSlotHoldsTwentyBytes) {
  struct Case {
    const char* name;
    const char* text;
    const char* slot;
  };
  const Case cases[] = {
      {"a 21st byte is lost", "单筋梁正截面设计.OUT ", "单筋梁正截面设计.OUT"},
      {"a 21-byte ASCII name loses its last letter", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},
      {"a Chinese name of 21 bytes loses its last letter", "a单筋梁正截面设计.OUT", "a单筋梁正截面设计.OU"},
      {"a Chinese character across the end of the slot", "abcdefghijklmnopqrs单", "abcdefghijklmnopqrs "},
      {"an empty name blanks the slot", "", "                    "},
  };
  for (const Case& c : cases) {
    WorkingPath wp("D:\\ZOQPROJ\\");
    wp.bytes()[40] = 'x';  // bytes after the slot are left alone
    wp.put(12, 20, c.text);
    EXPECT_EQ(wp.slice(12, 20), c.slot) << c.name;
    EXPECT_EQ(wp.bytes().size(), 100u) << c.name;
    EXPECT_EQ(wp.bytes().substr(0, 11), "D:\\ZOQPROJ\\") << c.name;
    EXPECT_EQ(wp.bytes()[40], 'x') << c.name;
  }
}

TEST(WorkingPathSlot, WritesStayInsideTheHundredBytes) {
  WorkingPath wp("C:\\ZOQPROJ\\");
  wp.put(95, 20, "abcdefghij");
  EXPECT_EQ(wp.bytes().size(), 100u);
  EXPECT_EQ(wp.slice(95, 6), "abcdef");
  EXPECT_EQ(wp.slice(95, 20), "abcdef");
  wp.put(0, 5, "x");
  wp.put(101, 5, "x");
  EXPECT_EQ(wp.slice(101, 5), "");
  EXPECT_EQ(wp.bytes().substr(0, 11), "C:\\ZOQPROJ\\");
  WorkingPath blank;
  EXPECT_EQ(blank.bytes(), std::string(100, ' '));
  EXPECT_EQ(blank.text(), "");
}

TEST_F(Paths, AWorkingPathNamesItsFile) {
  test::write_bytes(drives_ / "e" / "ZOQPROJ" / "单筋梁正截面设计.OUT", "abc");
  WorkingPath wp("E:\\ZOQPROJ\\");
  wp.put(12, 20, "单筋梁正截面设计.out");
  EXPECT_EQ(file_size(wp.text()), 3);
}

}  // namespace
}  // namespace zoq::paths_test
