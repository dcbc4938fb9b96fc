// Start-up: the project folder from the path file, the status bar, the title screen.
#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "text/paths.h"

namespace zoq::test {
namespace {

struct PathCase {
  const char* name;
  const char* content;  // nullptr: no path file
  const char* folder;
};

TEST_F(ShellTest, PathFileChoosesTheProjectFolder) {
  const PathCase cases[] = {
      {"missing file", nullptr, "D:\\ZOQPROJ\\"},
      {"empty file", "", "D:\\ZOQPROJ\\"},
      {"C", "C\r\n", "C:\\ZOQPROJ\\"},
      {"lower c", "c:\\zoqproj\r\n", "C:\\ZOQPROJ\\"},
      {"e", "e\r\n", "E:\\ZOQPROJ\\"},
      {"F", "F\r\n", "F:\\ZOQPROJ\\"},
      {"D", "D\r\n", "D:\\ZOQPROJ\\"},
      {"G", "G\r\n", "D:\\ZOQPROJ\\"},
      {"blank first", " E\r\n", "D:\\ZOQPROJ\\"},
      {"digit", "7\r\n", "D:\\ZOQPROJ\\"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path drives = fresh_drives();
    if (c.content != nullptr) write_bytes(drives / "c" / "zoqpath.txt", c.content);
    install_kit(std::make_unique<Kit>(std::make_unique<HeadlessFrontend>(), std::make_unique<FixedClock>(kTestDate)));
    std::string out = run("print status\n");
    EXPECT_NE(out.find(std::string("status 2: ") + c.folder + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("status 1: 工程路径\n"), std::string::npos);
    // The project folder exists, so that its files can be written.
    EXPECT_TRUE(std::filesystem::is_directory(*host_path(c.folder)));
    out_.str("");
  }
}

TEST_F(ShellTest, TitleScreenIsDrawnIntoTheMainWindow) {
  run("");
  // After the shutdown the kit keeps what the main window showed.
  std::string out = run("print draw main\n");
  EXPECT_NE(out.find("text 40.00 40.00 \"钢筋混凝土构件配筋软件 ZOQ\" colour 20"), std::string::npos) << out;
  EXPECT_NE(out.find("text 40.00 1.00 \"2023年2月3日\" colour 160"), std::string::npos) << out;
}

}  // namespace
}  // namespace zoq::test

namespace zoq::test {
namespace {

TEST_F(ShellTest, DataBankIsBuiltInTheProjectFolderAtEveryStart) {
  std::filesystem::path drives = fresh_drives();
  write_bytes(drives / "c" / "zoqpath.txt", "e\r\n");
  // A bank left by an earlier run, longer than a fresh one: reused, its tail kept.
  write_bytes(drives / "e" / "ZOQPROJ" / "bank.yeq", std::string(7 * 8192, '\x7f'));
  run("");
  std::string bytes = read_bytes(drives / "e" / "ZOQPROJ" / "bank.yeq");
  ASSERT_EQ(bytes.size(), 7u * 8192u);
  EXPECT_EQ(bytes.substr(5 * 8192), std::string(2 * 8192, '\x7f'));
  EXPECT_EQ(bytes.substr(2048, 6144), std::string(6144, '\0'));
}

// The bank file of a start-up in an empty project folder, byte for byte: the file that
// the program has always written, whatever part of the workspace it holds in memory.
TEST_F(ShellTest, DataBankFileOfAFreshStartIsTheSameEveryTime) {
  run("");
  EXPECT_TRUE(matches_golden(project() / "BANK.YEQ", test_dir() / "shell" / "golden" / "BANK.YEQ"));
}

TEST_F(ShellTest, ABankThatCannotBeOpenedIsReportedAndTheProgramGoesOn) {
  std::filesystem::create_directories(project() / "BANK.YEQ");
  std::string out = run("print status\n");
  EXPECT_NE(out.find("message: 错误！: 无法打开文件 D:\\ZOQPROJ\\BANK.YEQ ！"), std::string::npos) << out;
  EXPECT_NE(out.find("status 2: D:\\ZOQPROJ\\"), std::string::npos) << out;
}

}  // namespace
}  // namespace zoq::test
