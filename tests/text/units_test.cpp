#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <map>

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
  void TearDown() override {
    close_all_units();
    fail_writes_for_tests(0);
    fail_opens_for_tests("", 0);
    fail_renames_for_tests("", 0);
    fail_removals_for_tests(0);
    no_exchange_for_tests(false);
    write_failures().clear();
    left_behind().clear();
    recoveries().clear();
    unlocked_folders().clear();
    no_links_for_tests(false);
    fail_locks_for_tests(0, 0);
    fail_put_backs_for_tests("", 0);
    crash_at_for_tests(0);
  }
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

// What stands in the project folder beside the file (a file written beside its place
// and left there shows here).
std::string others_than(const fs::path& folder, const std::string& name) {
  std::string out;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.path().filename() != name) out += e.path().filename().string() + " ";
  }
  return out;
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
// longer runs (left by a crash) is removed as the folder is taken, and named.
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
  EXPECT_FALSE(fs::exists(hidden_name_of(file, 3)));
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

// The files of a press: none takes its place where one of them cannot be opened or
// written, and each old file keeps its bytes; where all can, they take their places
// together as the press ends.
//
// Mended: the opening of one file closed, and so put in its place, the empty file that
// the unit before had opened: a book that could not be opened cut the brief report of
// the last calculation to nothing.
TEST_F(Units, APressWritesAllItsFilesOrNone) {
  struct Case {
    const char* name;
    std::function<void()> harm;  // what keeps the book from being written
    const char* reason;          // "" where nothing does
  };
  const fs::path report = project() / "a.OUT";
  const fs::path book = project() / "zoq0101.tex";
  const Case cases[] = {
      {"no free inode for the book's hidden file", [] { fail_opens_for_tests("ZOQ0101.TEX", ENOSPC); }, "磁盘空间已满"},
      {"a folder in the book's place", [&] {
         fs::remove(book);
         fs::create_directories(book);
       }, "同名的文件夹占用了文件名"},
      {"the book made read-only", [&] { fs::permissions(book, fs::perms::owner_read); }, "没有写入权限"},
      {"a full disk as the book is written", [] { fail_writes_for_tests(ENOSPC); }, "磁盘空间已满"},
      {"nothing", [] {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(project());
    test::write_bytes(report, "the last report\r\n");
    test::write_bytes(book, "the last book\r\n");
    write_failures().clear();
    {
      FileBatch files;
      ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
      unit(8) << "report" << endl;
      c.harm();
      if (unit(9).open_write("D:\\ZOQPROJ\\zoq0101.tex")) {
        unit(9) << "book" << endl;
        unit(9).close();
      }
      unit(8).close();
      EXPECT_EQ(test::read_bytes(report), "the last report\r\n") << "in place before the press ends";
    }
    fail_opens_for_tests("", 0);
    fail_writes_for_tests(0);
    const bool failed = *c.reason != '\0';
    EXPECT_EQ(test::read_bytes(report), failed ? "the last report\r\n" : "report\r\n");
    if (fs::is_regular_file(book)) {
      fs::permissions(book, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(test::read_bytes(book), failed ? "the last book\r\n" : "book\r\n");
    }
    EXPECT_EQ(others_than(project(), "a.OUT"), "zoq0101.tex ");
    ASSERT_EQ(write_failures().empty(), !failed);
    if (failed) {
      EXPECT_EQ(failure_reason(write_failures()[0].error), c.reason);
    }
  }
}

// A unit left open as its press ends well (the first stage of a calculation in two
// stages) takes its place as the press in which it is closed ends; where its own press
// failed it is gone, and the old file keeps its bytes.
TEST_F(Units, AUnitOpenAfterItsPressTakesItsPlaceWithTheNext) {
  const fs::path report = project() / "a.OUT";
  test::write_bytes(report, "the last report\r\n");
  {
    FileBatch first;
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
    unit(8) << "stage 1" << endl;
  }
  EXPECT_TRUE(unit(8).writing());
  {
    FileBatch second;
    unit(8) << "stage 2" << endl;
    unit(8).close();
    EXPECT_EQ(test::read_bytes(report), "the last report\r\n");
  }
  EXPECT_EQ(test::read_bytes(report), "stage 1\r\nstage 2\r\n");
  {
    FileBatch failing;
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
    unit(8) << "stage 1" << endl;
    EXPECT_FALSE(unit(9).open_write("D:\\ZOQPROJ\\..\\..\\b.tex"));
  }
  EXPECT_FALSE(unit(8).writing());
  EXPECT_EQ(test::read_bytes(report), "stage 1\r\nstage 2\r\n");
  EXPECT_EQ(others_than(project(), "a.OUT"), "");
}

// Mended: the project folder removed while a dialog was open was made again by the next
// press, without a word and without the data bank. A press makes no folder: its files
// are refused, the folder named as missing.
TEST_F(Units, APressMakesNoFolder) {
  FileBatch files;
  EXPECT_FALSE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
  ASSERT_EQ(write_failures().size(), 1u);
  EXPECT_EQ(failure_reason(write_failures()[0].error), "文件夹不存在");
  EXPECT_FALSE(fs::exists(drives_ / "d"));
}

// ------------------------------------------------------------------ a press put in place

// A file as it stands: its bytes and its inode (a file put in its place is another one).
struct Standing {
  std::string bytes;
  ino_t ino = 0;
  bool operator==(const Standing&) const = default;
};
Standing standing(const fs::path& p) {
  struct stat st {};
  return {test::read_bytes(p), ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0};
}

// The names in a folder, in order.
std::string names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += n + " ";
  return out;
}

// The three files of a press, as a calculation writes them: the input data file held
// and kept, then the brief report and the book.
const char* const kPressFiles[] = {"zoq-0101.TXT", "a.OUT", "zoq0101.tex"};

void write_press(const std::string& what) {
  if (!unit(5).open_write("D:\\ZOQPROJ\\zoq-0101.TXT")) return;
  unit(5).hold();
  unit(5) << what << " data" << endl;
  unit(5).close();
  keep_held_files();
  for (const int n : {8, 9}) {
    if (!unit(n).open_write(n == 8 ? "D:\\ZOQPROJ\\a.OUT" : "D:\\ZOQPROJ\\zoq0101.tex")) return;
    unit(n) << what << " " << std::to_string(n) << endl;
    unit(n).close();
  }
}

// Mended: a rename refused after others of the same press had gone through (a book of
// another user in a folder with the sticky bit, an append-only book) left those in their
// places: the input data file held the new case beside the brief report and the book of
// the last. The rename of each file of the press refused in turn, on files of an earlier
// press and on a first entry (no input data file): every old file keeps its bytes and its
// inode, a file that was not there is not there, no hidden file is left, and the file
// refused is named.
// The same where the file system cannot exchange two names (each old file then kept
// aside under a second name of its own, a hard link), and where it holds no hard link
// either (exFAT, FAT: each old file moved aside by a plain rename).
// Mended: where the file system could neither exchange two names nor hold a hard link,
// every press over a saved case was refused with link's error, "没有写入权限".
TEST_F(Units, ARenameRefusedAtAnyFileOfAPressKeepsEveryOldFile) {
  for (const int disk : {0, 1, 2}) {
  const bool exchange = disk == 0;
  no_exchange_for_tests(disk > 0);
  no_links_for_tests(disk > 1);
  for (const bool first_entry : {false, true}) {
    for (const char* refused : kPressFiles) {
      SCOPED_TRACE(test::cat({refused, first_entry ? ", first entry" : "", exchange ? "" : ", no exchange",
                              disk > 1 ? ", no link" : ""}));
      fs::remove_all(project());
      fs::create_directories(project());
      std::map<std::string, Standing> before;
      for (const char* f : kPressFiles) {
        if (first_entry && f == kPressFiles[0]) continue;
        test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
        before[f] = standing(project() / f);
      }
      write_failures().clear();
      fail_renames_for_tests(refused, EPERM);
      {
        FileBatch press;
        write_press("new");
      }
      fail_renames_for_tests("", 0);
      for (const char* f : kPressFiles) {
        if (before.count(f) > 0) {
          EXPECT_TRUE(standing(project() / f) == before[f]) << f << " replaced";
        } else {
          EXPECT_FALSE(fs::exists(project() / f)) << f;
        }
      }
      std::string names;
      for (const auto& [name, was] : before) names += name + " ";
      EXPECT_EQ(names_in(project()), names);
      ASSERT_EQ(write_failures().size(), 1u);
      EXPECT_EQ(write_failures()[0].file, test::cat({"D:\\ZOQPROJ\\", refused}));
      EXPECT_TRUE(write_failures()[0].placing);
      EXPECT_EQ(failure_reason(write_failures()[0].error), "没有写入权限");
      EXPECT_TRUE(left_behind().empty());
    }
  }
  fs::remove_all(project());
  for (const char* f : kPressFiles) test::write_bytes(project() / f, "old\r\n");
  write_failures().clear();
  {
    FileBatch press;
    write_press("new");
  }
  EXPECT_TRUE(write_failures().empty()) << failure_reason(write_failures().empty() ? 0 : write_failures()[0].error);
  EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), "new data\r\n");
  EXPECT_EQ(test::read_bytes(project() / "zoq0101.tex"), "new 9\r\n");
  EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
  }
  no_exchange_for_tests(false);
  no_links_for_tests(false);
}

// Whether the folder could be made append-only (as root, on a file system that has the
// flag), or again not.
bool set_append_only(const fs::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// Mended: in a folder where the hidden files could be neither put in place nor removed
// (an append-only folder), each press left its hidden files at full size, one more set
// with each press, without a word. Each old file keeps its bytes; each hidden file is
// emptied and named with its reason. The folder made append-only where the system lets
// the tests do it (as root), and its refusals injected always.
TEST_F(Units, HiddenFilesThatCannotBeRemovedAreEmptiedAndNamed) {
  for (const bool real : {false, true}) {
    SCOPED_TRACE(real ? "an append-only folder" : "renames and removals refused");
    fs::remove_all(project());
    for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
    if (real && !set_append_only(project(), true)) continue;
    if (!real) {
      fail_renames_for_tests("zoq-0101.TXT", EPERM);
      fail_removals_for_tests(EPERM);
    }
    write_failures().clear();
    left_behind().clear();
    {
      FileBatch press;
      write_press("new");
    }
    fail_renames_for_tests("", 0);
    fail_removals_for_tests(0);
    if (real) set_append_only(project(), false);
    for (const char* f : kPressFiles) EXPECT_EQ(test::read_bytes(project() / f), test::cat({"old ", f, "\r\n"}));
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_TRUE(write_failures()[0].placing);
    // The three hidden files and the record of the commit.
    ASSERT_EQ(left_behind().size(), 4u);
    const fs::path record = project() / (".zoq-commit." + std::to_string(::getpid()));
    EXPECT_EQ(left_behind()[3].file, "D:\\ZOQPROJ\\" + record.filename().string());
    EXPECT_TRUE(left_behind()[3].emptied);
    EXPECT_EQ(fs::file_size(record), 0u);
    for (size_t k = 0; k < 3; ++k) {
      const fs::path hidden = hidden_name_of(project() / kPressFiles[k]);
      EXPECT_EQ(left_behind()[k].file, "D:\\ZOQPROJ\\" + hidden.filename().string());
      EXPECT_EQ(failure_reason(left_behind()[k].error), "没有写入权限");
      EXPECT_TRUE(left_behind()[k].emptied);
      EXPECT_TRUE(left_behind()[k].holds.empty());
      EXPECT_TRUE(fs::exists(hidden));
      EXPECT_EQ(fs::file_size(hidden), 0u);
    }
  }
}

// Mended: two presses in one project folder at once could each put some of their files
// in place, so that the input data file of one stood beside the brief report and the
// book of the other. A press holds the folder from its first open to its last file in
// place: a press whose folder another process holds waits a moment in the program's
// waits, then writes nothing and says why; once the folder is free the press goes
// through, and holds it as it writes.
TEST_F(Units, OnePressAtATimeWritesAFolder) {
  fs::create_directories(project());
  for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
  {
    test::FolderHeldElsewhere other(project());
    ASSERT_TRUE(other.held());
    int waited = 0;
    {
      FileBatch press([&](int hundredths) { waited += hundredths; });
      write_press("new");
    }
    EXPECT_EQ(waited, 300);
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_EQ(write_failures()[0].error, kFolderBusy);
    EXPECT_EQ(failure_reason(write_failures()[0].error), "另一个计算正在写入工程文件夹");
    for (const char* f : kPressFiles) EXPECT_EQ(test::read_bytes(project() / f), test::cat({"old ", f, "\r\n"}));
    EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
  }
  write_failures().clear();
  {
    FileBatch press;
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
    const int fd = ::open(project().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the folder is not held";
    ::close(fd);
    write_press("new");
  }
  EXPECT_TRUE(write_failures().empty());
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "new 8\r\n");
  const int fd = ::open(project().c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the folder is held after the press";
  ::close(fd);
}

// Mended: the first stage of a calculation in two stages put its input data file in
// place as it ended; where the second stage's files could not be written, the input data
// file held the new case beside the brief report and the book of the last. The input
// data file accepted in the first stage waits for the second, and all the press's files
// take their places together or none does; meanwhile the program reads the file accepted.
TEST_F(Units, AFirstStageWaitsForTheSecondAllOrNone) {
  for (const bool second_fails : {false, true}) {
    SCOPED_TRACE(second_fails ? "the second stage fails" : "both stages written");
    fs::remove_all(project());
    for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
    write_failures().clear();
    {
      FileBatch first;
      ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
      unit(5).hold();
      unit(5) << "Fv 300" << endl;
      unit(5).close();
      EXPECT_TRUE(keep_held_files());
      ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
      ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\zoq0101.tex"));
      unit(8) << "stage 1" << endl;
    }
    EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), "old zoq-0101.TXT\r\n");
    EXPECT_EQ(image_of("D:\\ZOQPROJ\\zoq-0101.TXT").bytes, "Fv 300\r\n");
    {
      FileBatch second;
      unit(8) << "stage 2" << endl;
      unit(8).close();
      if (second_fails) fail_writes_for_tests(ENOSPC);
      unit(9).close();
      fail_writes_for_tests(0);
    }
    EXPECT_EQ(write_failures().size(), second_fails ? 1u : 0u);
    EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), second_fails ? "old zoq-0101.TXT\r\n" : "Fv 300\r\n");
    EXPECT_EQ(test::read_bytes(project() / "a.OUT"), second_fails ? "old a.OUT\r\n" : "stage 1\r\nstage 2\r\n");
    EXPECT_EQ(test::read_bytes(project() / "zoq0101.tex"), second_fails ? "old zoq0101.tex\r\n" : "");
    EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
  }
}

// ------------------------------------------------------------------ a crash in a commit

// The three files of a press after a crash: "old" where each keeps its bytes and its
// inode, "new" where each holds the new press's bytes in another file, else "mixed".
std::string case_state(const fs::path& project, const std::map<std::string, Standing>& before) {
  const std::map<std::string, std::string> fresh = {
      {"zoq-0101.TXT", "new data\r\n"}, {"a.OUT", "new 8\r\n"}, {"zoq0101.tex", "new 9\r\n"}};
  bool old = true, now_new = true;
  for (const char* f : kPressFiles) {
    const Standing now = standing(project / f);
    old = old && now == before.at(f);
    now_new = now_new && now.bytes == fresh.at(f) && now.ino != before.at(f).ino;
  }
  return old ? "old" : (now_new ? "new" : "mixed");
}

// A press in a child process, killed (SIGKILL) before step `step` of its commit: whether
// it was.
bool press_killed_at(int step) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    crash_at_for_tests(step, true);
    {
      FileBatch press;
      write_press("new");
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Mended: a crash in the middle of a commit (the program killed, the machine losing
// power) between two renames left a mixed case, the input data file of the new press
// beside the brief report and the book of the old, and the old files under hidden names
// for good, which nothing found. A press over the files of an earlier one, stopped dead
// before each step of its commit in turn (the record written; each file's exchange, or
// its old file linked or moved aside and its new file renamed in; the record marked; each
// old file removed; the records removed), by a kill of its process and within this
// process, on a disk that exchanges two names, one that holds hard links only, and one
// that holds neither (exFAT): the next look at the folder finds the case wholly old where
// the commit had not passed its mark, wholly new where it had, leaves no hidden file and
// says what it did; a press after it writes its files.
// The press over the files of an earlier one in `project` ("D:\\ZOQPROJ\\"), stopped
// dead before each step of its commit in turn, by a kill of its process or within this
// process, and the folder looked at after each: the case wholly old before the mark (the
// commit's last `steps` - 4 steps are the mark, the removal of each old file and of the
// records), wholly new after it, no hidden file, what was done said; then a press goes
// through. Gives the steps of the commit.
int stop_at_each_step(const fs::path& project, bool kill, int steps) {
  int counted = 0;
  for (int step = 1; step < 20; ++step) {
    SCOPED_TRACE(test::cat({"stopped before step ", std::to_string(step)}));
    for (const fs::directory_entry& e : fs::directory_iterator(project)) fs::remove_all(e.path());
    std::map<std::string, Standing> before;
    for (const char* f : kPressFiles) {
      test::write_bytes(project / f, test::cat({"old ", f, "\r\n"}));
      before[f] = standing(project / f);
    }
    bool stopped = false;
    if (kill) {
      stopped = press_killed_at(step);
    } else {
      crash_at_for_tests(step);
      {
        FileBatch press;
        write_press("new");
      }
      stopped = crashed_for_tests();
      crash_at_for_tests(0);
    }
    if (!stopped) {
      counted = step - 1;
      EXPECT_EQ(case_state(project, before), "new");
      EXPECT_EQ(names_in(project), "a.OUT zoq-0101.TXT zoq0101.tex ");
      break;
    }
    recoveries().clear();
    write_failures().clear();
    left_behind().clear();
    recover_folder("D:\\ZOQPROJ\\");
    const bool finished = step > steps - 4;
    EXPECT_EQ(case_state(project, before), finished ? "new" : "old");
    EXPECT_EQ(names_in(project), "a.OUT zoq-0101.TXT zoq0101.tex ");
    EXPECT_EQ(recoveries().size(), 1u);
    if (recoveries().size() != 1) continue;
    const Recovery& r = recoveries()[0];
    EXPECT_EQ(r.folder, "D:\\ZOQPROJ\\");
    EXPECT_EQ(r.found_commit, step > 1);
    EXPECT_EQ(r.finished, finished);
    EXPECT_TRUE(r.left.empty());
    if (step > 1) {
      EXPECT_EQ(r.files, (std::vector<std::string>{"zoq-0101.TXT", "a.OUT", "zoq0101.tex"}));
    } else {
      EXPECT_EQ(r.hidden, 3);
    }
    // Found once: a second look finds nothing.
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_TRUE(recoveries().empty());
    {
      FileBatch press;
      write_press("new");
    }
    EXPECT_TRUE(write_failures().empty());
    EXPECT_EQ(case_state(project, before), "new");
    EXPECT_EQ(names_in(project), "a.OUT zoq-0101.TXT zoq0101.tex ");
  }
  return counted;
}

TEST_F(Units, ACrashAtAnyStepOfACommitLeavesTheCaseWhole) {
  struct Disk {
    const char* name;
    bool exchange, links, kill;
    int steps;  // of a commit of three files
  };
  const Disk disks[] = {{"exchanged, the process killed", true, true, true, 9},
                        {"exchanged", true, true, false, 9},
                        {"old files linked aside", false, true, false, 12},
                        {"old files moved aside", false, false, false, 12}};
  fs::create_directories(project());
  for (const Disk& d : disks) {
    SCOPED_TRACE(d.name);
    no_exchange_for_tests(!d.exchange);
    no_links_for_tests(!d.links);
    EXPECT_EQ(stop_at_each_step(project(), d.kill, d.steps), d.steps);
  }
}

// A hidden file of a press that runs (another unit of this process writing) is never
// taken for one of a dead press; the record of a commit is cut before it was whole (its
// press stopped as it wrote it): removed with the hidden files of its press, the old
// files kept.
TEST_F(Units, ALookAtTheFolderTakesOnlyWhatADeadPressLeft) {
  fs::create_directories(project());
  for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
  test::write_bytes(project() / ".zoq-commit.99999999", "ZOQ-COMMIT 0\nR\t/nowhere/.zoq-commit.99999999\nF\t0\t5");
  test::write_bytes(project() / ".a.OUT.99999999.part", "a new report\r\n");
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
  unit(8) << "new 8" << endl;
  ASSERT_EQ(recoveries().size(), 1u);
  EXPECT_FALSE(recoveries()[0].found_commit);
  EXPECT_EQ(recoveries()[0].hidden, 1);
  recoveries().clear();
  {
    FileBatch press;
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\zoq0101.tex"));
    unit(9) << "new 9" << endl;
    unit(9).close();
  }
  EXPECT_TRUE(recoveries().empty());
  EXPECT_EQ(test::read_bytes(project() / "zoq0101.tex"), "new 9\r\n");
  EXPECT_TRUE(fs::exists(hidden_name_of(project() / "a.OUT"))) << "the unit still writing keeps its hidden file";
  unit(8).close();
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "new 8\r\n");
  EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
}

// ------------------------------------------------------------------ the lock

// The name of this machine, as a lock file names it.
std::string this_host() {
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  return name;
}

// Mended: where the file system refused flock (ENOLCK; on a network disk flock of a
// folder opened for reading fails with EBADF), a press went on unlocked without a word,
// and two presses at once could mix their files. The folder is held by a lock file made
// afresh in it, naming the process: a press whose folder another live process holds so
// waits and writes nothing; one that a process of this machine that no longer runs left
// (or this process, as a press of it stopped dead) is stale and removed. Where no lock
// can be had at all, the press goes on and the folder is named once.
TEST_F(Units, WhereFlockIsRefusedALockFileHoldsTheFolder) {
  const fs::path lock = project() / ".zoq-lock";
  for (const int refusal : {ENOLCK, EBADF}) {
    SCOPED_TRACE(refusal);
    fs::remove_all(project());
    fs::create_directories(project());
    for (const char* f : kPressFiles) test::write_bytes(project() / f, "old\r\n");
    fail_locks_for_tests(refusal);
    write_failures().clear();
    {
      FileBatch press;
      ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
      EXPECT_EQ(test::read_bytes(lock), test::cat({std::to_string(::getpid()), " ", this_host(), "\n"}));
      unit(8) << "new 8" << endl;
      unit(8).close();
    }
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "new 8\r\n");
    // Another live process of this machine holds the folder.
    test::write_bytes(lock, test::cat({std::to_string(::getppid()), " ", this_host(), "\n"}));
    int waited = 0;
    {
      FileBatch press([&](int hundredths) { waited += hundredths; });
      write_press("newer");
    }
    EXPECT_EQ(waited, 300);
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_EQ(write_failures()[0].error, kFolderBusy);
    EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), "old\r\n");
    EXPECT_EQ(names_in(project()), ".zoq-lock a.OUT zoq-0101.TXT zoq0101.tex ");
    // A lock file of a process that no longer runs, and one of this process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    for (const pid_t pid : {gone, ::getpid()}) {
      test::write_bytes(lock, test::cat({std::to_string(pid), " ", this_host(), "\n"}));
      write_failures().clear();
      {
        FileBatch press;
        write_press(std::to_string(pid));
      }
      EXPECT_TRUE(write_failures().empty()) << pid;
      EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), std::to_string(pid) + " data\r\n");
      EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
    }
    EXPECT_TRUE(unlocked_folders().empty());
  }
  // No lock at all: the flock refused and no lock file made.
  fail_locks_for_tests(ENOLCK, EACCES);
  for (const char* press : {"first", "second"}) {
    SCOPED_TRACE(press);
    write_failures().clear();
    unlocked_folders().clear();
    {
      FileBatch files;
      write_press(press);
    }
    EXPECT_TRUE(write_failures().empty());
    EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), test::cat({press, " data\r\n"}));
    if (std::string(press) == "first") {
      ASSERT_EQ(unlocked_folders().size(), 1u);
      EXPECT_EQ(unlocked_folders()[0].folder, "D:\\ZOQPROJ\\");
      EXPECT_EQ(failure_reason(unlocked_folders()[0].error), "文件系统不支持加锁");
    } else {
      EXPECT_TRUE(unlocked_folders().empty()) << "named once a run";
    }
  }
}

// Mended: a file that a link names was written in the link's target folder while the
// press held the link's folder, so that a press there at the same time went unseen; and
// a folder reached by two paths (a link to it) was held twice, the second hold waiting
// for the first. The folder written is held, once whatever path reaches it.
TEST_F(Units, APressHoldsTheFolderThatItWrites) {
  const fs::path other = drives_ / "d" / "OTHER";
  fs::create_directories(project());
  fs::create_directories(other);
  test::write_bytes(other / "zoq-0101.TXT", "old\r\n");
  fs::create_symlink(other / "zoq-0101.TXT", project() / "zoq-0101.TXT");
  {
    test::FolderHeldElsewhere held(other);
    ASSERT_TRUE(held.held());
    int waited = 0;
    {
      FileBatch press([&](int hundredths) { waited += hundredths; });
      EXPECT_FALSE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
    }
    EXPECT_EQ(waited, 300);
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_EQ(write_failures()[0].error, kFolderBusy);
  }
  write_failures().clear();
  {
    FileBatch press;
    ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0101.TXT"));
    unit(5) << "new" << endl;
    unit(5).close();
  }
  EXPECT_TRUE(write_failures().empty());
  EXPECT_TRUE(fs::is_symlink(project() / "zoq-0101.TXT"));
  EXPECT_EQ(test::read_bytes(other / "zoq-0101.TXT"), "new\r\n");
  EXPECT_EQ(names_in(other), "zoq-0101.TXT ");
  fs::create_directory_symlink(project(), drives_ / "d" / "LINKED");
  int waited = 0;
  {
    FileBatch press([&](int hundredths) { waited += hundredths; });
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\LINKED\\b.tex"));
    unit(8) << "a" << endl;
    unit(9) << "b" << endl;
    unit(8).close();
    unit(9).close();
  }
  EXPECT_EQ(waited, 0);
  EXPECT_TRUE(write_failures().empty());
  EXPECT_EQ(test::read_bytes(project() / "b.tex"), "b\r\n");
}

// Whether the folder is held by a press (flock from another open of it fails).
bool held_by_a_press(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// Mended: a calculation in two stages let its folder go between them, while the files of
// its first stage waited beside their places and another press could write the folder.
// It holds the folder until its one commit.
TEST_F(Units, ACalculationInTwoStagesHoldsItsFolderUntilItsCommit) {
  fs::create_directories(project());
  for (const char* f : kPressFiles) test::write_bytes(project() / f, "old\r\n");
  {
    FileBatch first;
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
    unit(8) << "stage 1" << endl;
  }
  EXPECT_TRUE(held_by_a_press(project()));
  {
    FileBatch second;
    unit(8).close();
  }
  EXPECT_FALSE(held_by_a_press(project()));
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "stage 1\r\n");
}

// ------------------------------------------------------------------ a real FAT disk

// Whether the kernel has a file system of this name.
bool kernel_has(const std::string& type) {
  std::ifstream in("/proc/filesystems");
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() >= type.size() && line.compare(line.size() - type.size(), type.size(), type) == 0 &&
        (line.size() == type.size() || line[line.size() - type.size() - 1] == '\t')) {
      return true;
    }
  }
  return false;
}

// A real FAT disk mounted at a folder from an image: by the kernel (exfat, vfat) on a loop
// device, or where the kernel has neither, exFAT by FUSE on a loop device; `why_not` says
// why none could be (not root, no file system or tool for one, no loop device).
class FatDisk {
 public:
  FatDisk(const fs::path& image, const fs::path& at) : at_(at) {
    auto have = [](const char* tool) {
      return std::system(test::cat({"command -v ", tool, " >/dev/null 2>&1"}).c_str()) == 0;
    };
    std::string type, mkfs;
    if (::geteuid() != 0) {
      why_not = "not root: no loop device can be mounted";
    } else if (kernel_has("exfat") && have("mkfs.exfat")) {
      type = "exfat";
      mkfs = "mkfs.exfat";
    } else if (kernel_has("vfat") && have("mkfs.vfat")) {
      type = "vfat";
      mkfs = "mkfs.vfat";
    } else if (kernel_has("fuseblk") && have("mkfs.exfat") && have("mount.exfat-fuse") && have("losetup")) {
      type = "exfat-fuse";
      mkfs = "mkfs.exfat";
    } else {
      why_not = "neither vfat nor exfat in the kernel, nor exFAT by FUSE with its tools (exfat-fuse, exfatprogs)";
    }
    if (!why_not.empty()) return;
    const std::string img = "'" + image.string() + "'";
    if (std::system(test::cat({"truncate -s 32M ", img, " && ", mkfs, " ", img, " >/dev/null 2>&1"}).c_str()) != 0) {
      why_not = mkfs + " failed";
      return;
    }
    if (FILE* p = ::popen(test::cat({"losetup -f --show ", img, " 2>/dev/null"}).c_str(), "r")) {
      char line[128] = {};
      if (std::fgets(line, sizeof line, p) != nullptr) loop_ = std::string(line).substr(0, std::strcspn(line, "\n"));
      ::pclose(p);
    }
    if (loop_.empty()) {
      why_not = "no loop device";
      return;
    }
    const std::string mount = type == "exfat-fuse" ? "mount.exfat-fuse " + loop_ + " '" + at.string() + "'"
                                                   : "mount -t " + type + " " + loop_ + " '" + at.string() + "'";
    if (std::system((mount + " >/dev/null 2>&1").c_str()) != 0) {
      why_not = type + " could not be mounted";
      return;
    }
    mounted_ = true;
    name = type;
  }
  ~FatDisk() {
    close_all_units();
    if (mounted_) std::system(test::cat({"umount '", at_.string(), "'"}).c_str());
    if (!loop_.empty()) std::system(("losetup -d " + loop_).c_str());
  }
  FatDisk(const FatDisk&) = delete;
  FatDisk& operator=(const FatDisk&) = delete;

  std::string why_not;
  std::string name;

 private:
  fs::path at_;
  std::string loop_;
  bool mounted_ = false;
};

// Mended: on a disk that can neither exchange two names nor hold a hard link (exFAT, as
// most USB sticks are), every press over a saved case was refused with link's error. On
// a real one (an image mounted): the press writes every file, a rename refused keeps
// every old file, and a commit stopped before each of its steps leaves the case whole
// for the next look at the folder. Skipped where no such disk can be mounted here.
TEST_F(Units, APressOnARealFatDisk) {
  fs::create_directories(project());
  const FatDisk disk(drives_ / "fat.img", project());
  if (!disk.why_not.empty()) GTEST_SKIP() << "no FAT disk here: " << disk.why_not << "; that disk is emulated only";
  SCOPED_TRACE(disk.name);
  for (const char* f : kPressFiles) test::write_bytes(project() / f, "old\r\n");
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "the book's rename refused" : "written");
    write_failures().clear();
    if (refused) fail_renames_for_tests("zoq0101.tex", EPERM);
    {
      FileBatch press;
      write_press("new");
    }
    fail_renames_for_tests("", 0);
    EXPECT_EQ(write_failures().size(), refused ? 1u : 0u);
    EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), refused ? "old\r\n" : "new data\r\n");
    EXPECT_EQ(test::read_bytes(project() / "zoq0101.tex"), refused ? "old\r\n" : "new 9\r\n");
    EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
  }
  EXPECT_EQ(stop_at_each_step(project(), false, 12), 12);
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
