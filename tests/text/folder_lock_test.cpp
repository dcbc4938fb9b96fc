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

namespace zoq::folder_lock_test {
namespace {
namespace fs = std::filesystem;
using namespace press_cases;

class FolderLock : public Fixture {};

// Mended: two presses in one project folder at once could each put some of their files
// in place, so that the input data file of one stood beside the brief report and the
// book of the other. A press holds the folder from its first open to its last file in
// place: a press whose folder another process holds waits a moment in the program's
// waits, then writes nothing and says why; once the folder is free the press goes
// through, and holds it as it writes.
TEST_F(FolderLock, OnePressAtATimeWritesAFolder) {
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
// (or this process, as a press of it stopped dead) is stale and removed, by one instance
// at a time. Where no lock can be had at all, the press goes on and the folder is named
// once.
TEST_F(FolderLock, WhereFlockIsRefusedALockFileHoldsTheFolder) {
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
    // A stale lock file that another instance takes over now (its taking file names a live
    // process): the press waits and writes nothing. One that a process that no longer
    // runs left as it took a lock over (killed then) is moved away, and the press goes
    // through.
    const fs::path taking = project() / ".zoq-lock-taking";
    for (const pid_t taker : {::getppid(), gone}) {
      const bool live = taker != gone;
      SCOPED_TRACE(live ? "another instance taking it over" : "a taking file left by a process gone");
      const std::string data = test::read_bytes(project() / "zoq-0101.TXT");
      test::write_bytes(lock, test::cat({std::to_string(gone), " ", this_host(), "\n"}));
      test::write_bytes(taking, test::cat({std::to_string(taker), " ", this_host(), "\n"}));
      write_failures().clear();
      int waited = 0;
      {
        FileBatch press([&](int hundredths) { waited += hundredths; });
        write_press("taken");
      }
      EXPECT_EQ(write_failures().empty(), !live);
      EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), live ? data : "taken data\r\n");
      EXPECT_EQ(names_in(project()), live ? ".zoq-lock .zoq-lock-taking a.OUT zoq-0101.TXT zoq0101.tex "
                                          : "a.OUT zoq-0101.TXT zoq0101.tex ");
      EXPECT_EQ(waited, live ? 300 : 10);
      fs::remove(taking);
      fs::remove(lock);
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

// An instance of the program in a child process, told by pipes: at "go" it presses in the
// project folder (its waits none), writing a.OUT; where `hold` it says as it holds the
// folder and waits for "go" again before its file takes its place. Its exit status says
// how its press ended: 0 written, 1 refused as the folder held by another press, 2 any
// other failure.
class Instance {
 public:
  Instance(const std::string& what, bool hold) {
    if (::pipe(go_) != 0 || ::pipe(said_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) return;
    char c = 0;
    if (::read(go_[0], &c, 1) != 1) ::_exit(3);
    {
      FileBatch press([](int) {});
      if (unit(8).open_write("D:\\ZOQPROJ\\a.OUT")) {
        unit(8) << what << endl;
        if (hold && (::write(said_[1], &c, 1) != 1 || ::read(go_[0], &c, 1) != 1)) ::_exit(3);
        unit(8).close();
      }
    }
    const bool busy = !write_failures().empty() && write_failures()[0].error == kFolderBusy;
    ::_exit(write_failures().empty() ? 0 : (busy ? 1 : 2));
  }
  ~Instance() {
    for (const int fd : {go_[0], go_[1], said_[0], said_[1]}) ::close(fd);
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  // Tells it to go on; where it holds on, waits until it says that it holds the folder.
  bool go(bool until_held) {
    char c = 0;
    return ::write(go_[1], &c, 1) == 1 && (!until_held || ::read(said_[0], &c, 1) == 1);
  }
  // How its press ended (above).
  int ended() {
    if (status_ < 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 4;
    }
    return status_;
  }
  pid_t pid() const { return pid_; }

 private:
  int go_[2] = {-1, -1}, said_[2] = {-1, -1};
  pid_t pid_ = -1;
  int status_ = -1;
};

// Mended: a stale lock file was read, then removed by its name; between the two another
// instance removed it, made its own and began its commit, and the first then removed that
// live lock, took the folder too and wrote it at the same time. Then it was renamed away
// to be checked and put back where it was another instance's live lock, but while it was
// away a third instance made its own and took the folder: its look took the live
// instance's press for a dead one's ("程序被关闭或断电"), its hidden file removed under it
// ("写好的临时文件被删除或替换"). Three instances on a disk that refuses flock, the timing
// forced: this one finds the lock file stale (its process gone); the second takes it over
// meanwhile, makes its own and holds the folder; the third presses as this one takes the
// lock over (after it moved the lock file away, where it does, else after it gave up).
// This one and the third wait and write nothing; the second's lock file stands as it made
// it, and its press then writes its file.
TEST_F(FolderLock, AStaleLockFileIsTakenOverByOneInstanceOnly) {
  const fs::path lock = project() / ".zoq-lock";
  fs::create_directories(project());
  for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  test::write_bytes(lock, test::cat({std::to_string(gone), " ", this_host(), "\n"}));
  fail_locks_for_tests(ENOLCK);
  Instance second("the second's", true), third("the third's", false);
  ASSERT_GT(second.pid(), 0);
  ASSERT_GT(third.pid(), 0);
  before_stale_lock_taken_for_tests([&] {
    if (!second.go(true)) ADD_FAILURE() << "the second instance did not hold the folder";
  });
  bool third_went = false;
  after_stale_lock_moved_for_tests([&] {
    third_went = third.go(false);
    third.ended();
  });
  int waited = 0;
  {
    FileBatch press([&](int hundredths) { waited += hundredths; });
    write_press("this one's");
  }
  if (!third_went) {
    EXPECT_TRUE(third.go(false));
  }
  const std::string seconds_lock = test::read_bytes(lock);
  EXPECT_EQ(third.ended(), 1) << "the third instance's press not refused as the folder held";
  EXPECT_TRUE(second.go(false));
  EXPECT_EQ(second.ended(), 0) << "the second instance's press failed";
  EXPECT_EQ(seconds_lock, test::cat({std::to_string(second.pid()), " ", this_host(), "\n"}));
  EXPECT_EQ(waited, 300);
  ASSERT_EQ(write_failures().size(), 1u);
  EXPECT_EQ(write_failures()[0].error, kFolderBusy);
  EXPECT_EQ(test::read_bytes(project() / "zoq-0101.TXT"), "old zoq-0101.TXT\r\n");
  EXPECT_EQ(test::read_bytes(project() / "zoq0101.tex"), "old zoq0101.tex\r\n");
  EXPECT_EQ(test::read_bytes(project() / "a.OUT"), "the second's\r\n");
  EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
}

// Mended: a press checked its lock file only as its commit began, so that one taken from
// it after that (by a hand that removed it, and another press that made its own) let it
// replace its files and mark its commit while another press held the folder. A press
// whose lock file was taken from it writes nothing, whenever it is taken: as it writes,
// after its record took its whole name (before its first file takes its place), and after
// its files took their places (before its mark, the files then put back), and its lock
// file written over in place by another's (the same file). The press is refused as one
// whose folder another press holds; every old file keeps its bytes, and nothing of the
// press is left beside the other's lock file.
TEST_F(FolderLock, APressWhoseLockFileWasTakenWritesNothing) {
  const fs::path lock = project() / ".zoq-lock";
  const std::string others = test::cat({std::to_string(::getppid()), " ", this_host(), "\n"});
  struct Case {
    const char* name;
    int check;  // the check of the lock file before which it is taken (0: as the press writes)
    bool in_place = false;  // its bytes written over, the file itself kept
  };
  const Case cases[] = {{"as it writes", 0},
                        {"before its first file takes its place", 2},
                        {"before its mark", 3},
                        {"written over before its first file takes its place", 2, true}};
  fs::create_directories(project());
  fail_locks_for_tests(ENOLCK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::directory_entry& e : fs::directory_iterator(project())) fs::remove_all(e.path());
    for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
    write_failures().clear();
    const auto take_lock = [&] {
      if (!c.in_place) fs::remove(lock);
      std::ofstream(lock, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << others;
    };
    int checks = 0;
    std::function<void()> at_check = [&] {
      if (++checks == c.check) {
        take_lock();
      } else {
        before_lock_checked_for_tests(at_check);
      }
    };
    before_lock_checked_for_tests(at_check);
    {
      FileBatch press;
      ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
      unit(8) << "new 8" << endl;
      if (c.check == 0) take_lock();
      unit(8).close();
    }
    before_lock_checked_for_tests({});
    ASSERT_EQ(write_failures().size(), 1u);
    EXPECT_EQ(write_failures()[0].error, kFolderBusy);
    EXPECT_TRUE(write_failures()[0].placing);
    for (const char* f : kPressFiles) EXPECT_EQ(test::read_bytes(project() / f), test::cat({"old ", f, "\r\n"}));
    EXPECT_EQ(names_in(project()), ".zoq-lock a.OUT zoq-0101.TXT zoq0101.tex ");
    EXPECT_EQ(test::read_bytes(lock), others);
  }
}

// Mended: a file that a link names was written in the link's target folder while the
// press held the link's folder, so that a press there at the same time went unseen; and
// a folder reached by two paths (a link to it) was held twice, the second hold waiting
// for the first. The folder written is held, once whatever path reaches it.
TEST_F(FolderLock, APressHoldsTheFolderThatItWrites) {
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
TEST_F(FolderLock, ACalculationInTwoStagesHoldsItsFolderUntilItsCommit) {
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

}  // namespace
}  // namespace zoq::folder_lock_test
