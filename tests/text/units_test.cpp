#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "support/test_support.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/press_cases.h"

namespace zoq::units_test {
namespace {
namespace fs = std::filesystem;
using namespace press_cases;

class Units : public Fixture {};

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

// Mended: a folder that could not be looked at (a drive that cannot be read, EIO) was
// named "文件夹不存在", in a press and outside one. The system's reason is named: a read
// error of the drive (injected), a loop of links where the drive's folder should be (a
// real one), a file where the folder should be; a folder that is not there is named so
// in a press, and made outside one.
TEST_F(Units, AFolderThatCannotBeLookedAtIsNamedWithItsReason) {
  struct Case {
    const char* name;
    std::function<void()> harm;
    const char* reason;
  };
  const Case cases[] = {
      {"a drive that cannot be read", [] { fail_folder_looks_for_tests(EIO); }, "读写错误"},
      {"a loop of links as the drive's folder",
       [&] {
         fs::remove_all(drives_ / "d");
         fs::create_symlink("d", drives_ / "d");
       },
       "链接层数太多"},
      {"a file in the place of the folder",
       [&] {
         fs::remove_all(drives_ / "d");
         test::write_bytes(project(), "a file");
       },
       "路径中的文件夹被同名的文件占用"},
      {"no folder", [&] { fs::remove_all(drives_ / "d"); }, "文件夹不存在"},
  };
  for (const bool press : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(test::cat({c.name, press ? ", in a press" : ", outside a press"}));
      fs::remove_all(drives_ / "d");
      fs::create_directories(project());
      c.harm();
      write_failures().clear();
      bool opened = false;
      {
        std::unique_ptr<FileBatch> files = press ? std::make_unique<FileBatch>() : nullptr;
        opened = unit(8).open_write("D:\\ZOQPROJ\\a.OUT");
      }
      fail_folder_looks_for_tests(0);
      unit(8).close();
      if (!press && std::string(c.reason) == "文件夹不存在") {
        EXPECT_TRUE(opened) << "made outside a press";
        continue;
      }
      EXPECT_FALSE(opened);
      ASSERT_EQ(write_failures().size(), 1u);
      EXPECT_EQ(failure_reason(write_failures()[0].error), c.reason);
    }
  }
}

TEST_F(Units, AWriteThatFailsLeavesTheFileAsItWasAndIsRemembered) {
  test::write_bytes(project() / "a.OUT", "the last report\r\n");
  fail_writes_for_tests(ENOSPC);
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\a.OUT"));
  for (int i = 0; i < 20; ++i) u << "a line that will not fit on the disk" << endl;
  u.close();
  fail_writes_for_tests(0);
  EXPECT_TRUE(u.failed());
  EXPECT_EQ(u.error(), ENOSPC);
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "the last report\r\n");
  EXPECT_EQ(others_than(project(), "a.OUT"), "");
  ASSERT_EQ(write_failures().size(), 1u);
  EXPECT_EQ(write_failures()[0].file, "D:\\ZOQPROJ\\a.OUT");
  EXPECT_EQ(failure_reason(write_failures()[0].error), "磁盘空间已满");
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\fine.OUT"));
  EXPECT_FALSE(u.failed()) << "a new file starts without the old failure";
  u.close();
  EXPECT_EQ(write_failures().size(), 1u);
}

// The limit of a file's size, as a full disk, in a child process that the limit ends
// with: the write fails at the system's call and the file keeps its bytes.
TEST_F(Units, AFileSizeLimitFailsTheWriteAndTheFileKeepsItsBytes) {
  const std::string old = "250,500\r\n";
  test::write_bytes(project() / "zoq-0101.TXT", old);
  auto limited = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    r.rlim_cur = r.rlim_max = 8;
    setrlimit(RLIMIT_FSIZE, &r);
    Unit& u = unit(5);
    const bool opened = u.open_write("D:\\ZOQPROJ\\zoq-0101.TXT");
    u << "300,600,40" << endl;
    u.close();
    return opened && u.failed() && u.error() == EFBIG;
  };
  EXPECT_EXIT(std::_Exit(limited() ? 0 : 1), testing::ExitedWithCode(0), "");
  EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), old);
  EXPECT_EQ(others_than(project(), "zoq-0101.TXT"), "");
}

TEST_F(Units, AHeldFileTakesItsPlaceOnlyWhenKept) {
  const std::string old = "250,500\r\n";
  const fs::path file = project() / "zoq-0101.TXT";
  test::write_bytes(file, old);
  Unit& u = unit(5);
  auto write_held = [&](const char* line) {
    const std::string before = test::read_bytes(file);
    ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
    u.hold();
    u << line << endl;
    u.close();
    EXPECT_EQ(test::read_bytes(file), before) << "held";
  };
  write_held("300,600");
  drop_held_files();
  EXPECT_EQ(test::read_bytes(file), old);
  EXPECT_EQ(others_than(project(), "zoq-0101.TXT"), "");
  write_held("300,600");
  EXPECT_TRUE(keep_held_files());
  EXPECT_EQ(test::read_bytes(file), "300,600\r\n");
  // A held file whose write failed is not kept.
  fail_writes_for_tests(EFBIG);
  write_held("400,700");
  fail_writes_for_tests(0);
  EXPECT_FALSE(keep_held_files());
  EXPECT_EQ(test::read_bytes(file), "300,600\r\n");
  EXPECT_EQ(others_than(project(), "zoq-0101.TXT"), "");
  EXPECT_EQ(write_failures().size(), 1u);
}

// A unit closed unwritten: what it wrote is gone, the file is as it was.
TEST_F(Units, ADiscardedFileLeavesTheFileAsItWas) {
  test::write_bytes(project() / "a.OUT", "the last report\r\n");
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\a.OUT"));
  u << "half a report";
  u.discard();
  EXPECT_FALSE(u.is_open());
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "the last report\r\n");
  EXPECT_EQ(others_than(project(), "a.OUT"), "");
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

// ------------------------------------------------------------------ the hidden file

// The permission bits of a file or folder.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
}

// Mended: the hidden file beside a file had one name and was opened as it stood: a link
// planted there was followed and the file it names written over, and a stale hidden
// folder left by a crash kept the file from being written. Whatever stands at the hidden
// names (a link, a folder), the file is written and takes its place; each link's target
// keeps its bytes and what stood there stays as it was. A hidden file of a press that no
// longer runs (left by a crash, named in the record that its press was writing) is removed
// as the folder is taken, and named; one that no record names is no press's, and stays.
TEST_F(Units, NothingStandingAtTheHiddenNamesRedirectsOrBlocksTheFile) {
  const fs::path file = project() / "单筋梁正截面设计.OUT";
  const fs::path victim = project() / "victim.txt";
  test::write_bytes(file, "the last report\r\n");
  test::write_bytes(victim, "victim\r\n");
  const fs::path before = project() / ".单筋梁正截面设计.OUT.part";  // the name of the build before
  fs::create_symlink("victim.txt", before);
  fs::create_symlink("victim.txt", hidden_name_of(file, 0));
  fs::create_directories(hidden_name_of(file, 1));
  test::write_bytes(hidden_name_of(file, 2), "left by a crash");
  test::write_bytes(project() / (".zoq-writing." + std::to_string(::getpid())),
                    test::cat({"ZOQ-COMMIT 0\nU\t", std::to_string(::geteuid()), "\nH\t",
                               hidden_name_of(file, 2).filename().string(), "\n"}));
  test::write_bytes(hidden_name_of(file, 3), "no press's");
  Unit& u = unit(8);
  ASSERT_TRUE(u.open_write("D:\\ZOQPROJ\\单筋梁正截面设计.OUT"));
  u << "new" << endl;
  u.close();
  EXPECT_FALSE(u.failed());
  EXPECT_EQ(test::read_bytes(file), "new\r\n");
  EXPECT_EQ(test::read_bytes(victim), "victim\r\n");
  EXPECT_TRUE(fs::is_symlink(before));
  EXPECT_TRUE(fs::is_symlink(hidden_name_of(file, 0)));
  EXPECT_TRUE(fs::is_directory(hidden_name_of(file, 1)));
  EXPECT_FALSE(fs::exists(hidden_name_of(file, 2)));
  EXPECT_EQ(test::read_bytes(hidden_name_of(file, 3)), "no press's");
  EXPECT_FALSE(fs::exists(hidden_name_of(file, 4)));
  ASSERT_EQ(recoveries().size(), 1u);
  EXPECT_FALSE(recoveries()[0].found_commit);
  EXPECT_EQ(recoveries()[0].hidden, 1);
}

// Mended: an input data file made read-only by its user (mode 444 in a writable folder)
// was replaced by the rename of its hidden file, which its mode does not stop, and came
// back 644. A file or a folder whose mode keeps it from being written is refused and
// kept; the check is the program's own, so that it binds a run as root as it binds the
// user. A file that is written keeps the mode its user gave it.
TEST_F(Units, AFileOrFolderMadeReadOnlyIsRefusedAndKept) {
  struct Case {
    const char* name;
    fs::path made_read_only;
    unsigned mode;
  };
  const fs::path file = project() / "zoq-0101.TXT";
  const Case cases[] = {{"the file", file, 0444}, {"its folder", project(), 0555}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::write_bytes(file, "250,500\r\n");
    fs::permissions(c.made_read_only, static_cast<fs::perms>(c.mode));
    write_failures().clear();
    Unit& u = unit(5);
    EXPECT_FALSE(u.open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_TRUE(write_failures()[0].opening);
    EXPECT_EQ(failure_reason(write_failures()[0].error), "没有写入权限");
    EXPECT_EQ(mode_of(c.made_read_only), c.mode);
    fs::permissions(c.made_read_only, static_cast<fs::perms>(c.mode | 0200));
    EXPECT_EQ(test::read_bytes(file), "250,500\r\n");
    EXPECT_EQ(others_than(project(), "zoq-0101.TXT"), "");
  }
  fs::permissions(file, static_cast<fs::perms>(0600));
  ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
  unit(5) << "300,600" << endl;
  unit(5).close();
  EXPECT_EQ(test::read_bytes(file), "300,600\r\n");
  EXPECT_EQ(mode_of(file), 0600u);
}

// Mended: a link that names no file in the place of a file was replaced by a file of its
// own. It is not followed to make one either: the open is refused, the link stays.
TEST_F(Units, ALinkThatNamesNoFileIsRefusedAndKept) {
  fs::create_directories(project());
  fs::create_symlink("nowhere.TXT", project() / "zoq-0101.TXT");
  EXPECT_FALSE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
  ASSERT_EQ(write_failures().size(), 1u);
  EXPECT_EQ(failure_reason(write_failures()[0].error), "链接指向的文件不存在");
  EXPECT_TRUE(fs::is_symlink(project() / "zoq-0101.TXT"));
  EXPECT_FALSE(fs::exists(project() / "nowhere.TXT"));
}

// Mended: a reason that the program did not know was shown in the system's English
// ("错误 20：Not a directory" for a project folder replaced by a file). Every reason is
// in Chinese first, the system's words at most after it.
TEST_F(Units, EveryReasonIsInChinese) {
  EXPECT_EQ(failure_reason(ENOTDIR), "路径中的文件夹被同名的文件占用");
  for (int e = 1; e < 134; ++e) {
    const std::string reason = failure_reason(e);
    EXPECT_GE(static_cast<unsigned char>(reason[0]), 0x80u) << e << " " << reason;
  }
}

}  // namespace
}  // namespace zoq::units_test
