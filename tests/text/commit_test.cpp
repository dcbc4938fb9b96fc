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

#include "support/test_support.h"
#include "text/press_cases.h"

namespace zoq::commit_test {
namespace {
namespace fs = std::filesystem;
using namespace press_cases;

class Commit : public Fixture {};

// ------------------------------------------------------------------ a press put in place

// The files of a press: none takes its place where one of them cannot be opened or
// written, and each old file keeps its bytes; where all can, they take their places
// together as the press ends.
//
// Mended: the opening of one file closed, and so put in its place, the empty file that
// the unit before had opened: a book that could not be opened cut the brief report of
// the last calculation to nothing.
TEST_F(Commit, APressWritesAllItsFilesOrNone) {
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
TEST_F(Commit, AUnitOpenAfterItsPressTakesItsPlaceWithTheNext) {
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
TEST_F(Commit, APressMakesNoFolder) {
  FileBatch files;
  EXPECT_FALSE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
  ASSERT_EQ(write_failures().size(), 1u);
  EXPECT_EQ(failure_reason(write_failures()[0].error), "文件夹不存在");
  EXPECT_FALSE(fs::exists(drives_ / "d"));
}

// Mended: a hidden file removed (or replaced) by another program after its unit had
// written it whole, before the press put it in place, was named "文件夹不存在". The press
// names what happened, and every old file keeps its bytes.
TEST_F(Commit, AHiddenFileRemovedUnderAPressIsNamed) {
  fs::create_directories(project());
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "removed");
    for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
    write_failures().clear();
    {
      FileBatch press;
      write_press("new");
      const fs::path hidden = hidden_name_of(project() / "a.OUT");
      ASSERT_TRUE(fs::exists(hidden));
      fs::remove(hidden);
      if (replaced) test::write_bytes(hidden, "another program's\r\n");
    }
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_EQ(write_failures()[0].file, "D:\\ZOQPROJ\\a.OUT");
    EXPECT_TRUE(write_failures()[0].placing);
    EXPECT_EQ(failure_reason(write_failures()[0].error), "写好的临时文件被删除或替换");
    for (const char* f : kPressFiles) EXPECT_EQ(test::read_bytes(project() / f), test::cat({"old ", f, "\r\n"}));
    fs::remove(hidden_name_of(project() / "a.OUT"));
    EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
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
TEST_F(Commit, ARenameRefusedAtAnyFileOfAPressKeepsEveryOldFile) {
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
TEST_F(Commit, HiddenFilesThatCannotBeRemovedAreEmptiedAndNamed) {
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
    // The three hidden files and the record of the commit (in an append-only folder the
    // record being written cannot take its whole name either: the press stops there).
    ASSERT_EQ(left_behind().size(), 4u);
    const fs::path record = project() / ((real ? ".zoq-writing." : ".zoq-commit.") + std::to_string(::getpid()));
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

// Mended: the first stage of a calculation in two stages put its input data file in
// place as it ended; where the second stage's files could not be written, the input data
// file held the new case beside the brief report and the book of the last. The input
// data file accepted in the first stage waits for the second, and all the press's files
// take their places together or none does; meanwhile the program reads the file accepted.
TEST_F(Commit, AFirstStageWaitsForTheSecondAllOrNone) {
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
TEST_F(Commit, APressOnARealFatDisk) {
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

}  // namespace
}  // namespace zoq::commit_test
