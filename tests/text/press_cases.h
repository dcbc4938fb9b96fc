#pragma once
// What the tests of the units, the commit, the folder lock and the recovery after a
// crash share: a fresh drives folder for each test with every hook of the files reset
// after it, the three files of a press as a calculation writes them, and a press stopped
// dead before each step of its commit in turn with the look at the folder after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_support.h"
#include "text/commit.h"
#include "text/folder_lock.h"
#include "text/recovery.h"
#include "text/units.h"

namespace zoq::press_cases {
namespace fs = std::filesystem;

// The three files of a press, as a calculation writes them: the input data file held
// and kept, then the brief report and the book.
inline const char* const kPressFiles[] = {"zoq-0101.TXT", "a.OUT", "zoq0101.tex"};

// The files that a press of these tests writes together: its three files (its brief
// report "a.OUT", or 101's own), or its brief report and its book (a press refused by its
// read-back); some of them, each once, as a record of a press that writes two folders
// names them.
inline bool press_of_the_tests(const std::vector<std::string>& names, bool all) {
  for (const char* report : {"a.OUT", "单筋梁正截面设计.OUT"}) {
    const std::vector<std::string> press = {"zoq-0101.TXT", report, "zoq0101.tex"};
    std::vector<bool> named(press.size(), false);
    bool of_it = !names.empty();
    for (const std::string& n : names) {
      const size_t k = static_cast<size_t>(std::find(press.begin(), press.end(), n) - press.begin());
      of_it = of_it && k < press.size() && !named[k];
      if (k < press.size()) named[k] = true;
    }
    if (of_it && (!all || (named[1] && named[2]))) return true;
  }
  return false;
}

class Fixture : public testing::Test {
 protected:
  void SetUp() override {
    drives_ = test::fresh_drives();
    set_press_files(press_of_the_tests);
  }
  void TearDown() override {
    close_all_units();
    fail_writes_for_tests(0);
    fail_opens_for_tests("", 0);
    fail_folder_looks_for_tests(0);
    fail_renames_for_tests("", 0);
    fail_removals_for_tests(0);
    no_exchange_for_tests(false);
    write_failures().clear();
    left_behind().clear();
    recoveries().clear();
    unlocked_folders().clear();
    no_links_for_tests(false);
    fail_locks_for_tests(0, 0);
    before_stale_lock_taken_for_tests({});
    after_stale_lock_moved_for_tests({});
    before_lock_checked_for_tests({});
    fail_put_backs_for_tests("", 0);
    run_as_user_for_tests(-1);
    crash_at_for_tests(0);
    setenv("ZOQ_DRIVES", drives_.c_str(), 1);
  }
  fs::path project() const { return drives_ / "d" / "ZOQPROJ"; }
  fs::path drives_;
};

// What stands in the project folder beside the file (a file written beside its place
// and left there shows here).
inline std::string others_than(const fs::path& folder, const std::string& name) {
  std::string out;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.path().filename() != name) out += e.path().filename().string() + " ";
  }
  return out;
}

// A file as it stands: its bytes and its inode (a file put in its place is another one).
struct Standing {
  std::string bytes;
  ino_t ino = 0;
  bool operator==(const Standing&) const = default;
};
inline Standing standing(const fs::path& p) {
  struct stat st {};
  return {test::read_bytes(p), ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0};
}

// The names in a folder, in order.
inline std::string names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += n + " ";
  return out;
}

// Every name in a folder with its bytes (a folder as the word "folder").
inline std::map<std::string, std::string> contents_of(const fs::path& folder) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    out[it->path().filename().string()] = it->is_directory() ? "folder" : test::read_bytes(it->path());
  }
  return out;
}

inline void write_press(const std::string& what) {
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

// The three files of a press after a crash: "old" where each keeps its bytes (and its
// inode, where `same_files`: the folder was not copied), "new" where each holds the new
// press's bytes in another file, else "mixed".
inline std::string case_state(const fs::path& project, const std::map<std::string, Standing>& before,
                              bool same_files = true) {
  const std::map<std::string, std::string> fresh = {
      {"zoq-0101.TXT", "new data\r\n"}, {"a.OUT", "new 8\r\n"}, {"zoq0101.tex", "new 9\r\n"}};
  bool old = true, now_new = true;
  for (const char* f : kPressFiles) {
    const Standing now = standing(project / f);
    old = old && now.bytes == before.at(f).bytes && (!same_files || now.ino == before.at(f).ino);
    now_new = now_new && now.bytes == fresh.at(f) && now.ino != before.at(f).ino;
  }
  return old ? "old" : (now_new ? "new" : "mixed");
}

// A press in a child process, killed (SIGKILL) before step `step` of its commit: whether
// it was.
inline bool press_killed_at(int step) {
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

// The press over the files of an earlier one in the project folder, stopped dead before
// `step` of its commit by a kill of its process or within this process: whether it
// stopped (else it went through); `before` takes the earlier files as they stood.
inline bool press_stopped_at(const fs::path& project, int step, bool kill, std::map<std::string, Standing>& before) {
  for (const fs::directory_entry& e : fs::directory_iterator(project)) fs::remove_all(e.path());
  for (const char* f : kPressFiles) {
    test::write_bytes(project / f, test::cat({"old ", f, "\r\n"}));
    before[f] = standing(project / f);
  }
  if (kill) return press_killed_at(step);
  crash_at_for_tests(step);
  {
    FileBatch press;
    write_press("new");
  }
  const bool stopped = crashed_for_tests();
  crash_at_for_tests(0);
  return stopped;
}

// What becomes of the project folder between the crash and the next look at it: it stays
// where it was, or it is copied to another drive (E:\ZOQPROJ\, every file a new one) and
// the copy opened, and then moved (its drives folder renamed, as a USB stick mounted at
// another place) and opened where it lies.
enum class Afterwards { Stays, CopiedAndMoved };

// The look at a folder after a press stopped before `step` of a commit of `steps`: the
// case wholly old before the mark (the commit's last 4 steps are the mark, the removal of
// each old file and of the records), wholly new after it, no hidden file, what was done
// said, once; then a press goes through.
inline void expect_put_in_order(const fs::path& folder, const std::string& windows, int step, int steps,
                                const std::map<std::string, Standing>& before, bool same_files) {
  recoveries().clear();
  write_failures().clear();
  left_behind().clear();
  recover_folder(windows);
  const bool finished = step > steps - 4;
  EXPECT_EQ(case_state(folder, before, same_files), finished ? "new" : "old");
  EXPECT_EQ(names_in(folder), "a.OUT zoq-0101.TXT zoq0101.tex ");
  ASSERT_EQ(recoveries().size(), 1u);
  const Recovery& r = recoveries()[0];
  EXPECT_EQ(r.folder, windows);
  EXPECT_EQ(r.found_commit, step > 1);
  EXPECT_EQ(r.finished, finished);
  EXPECT_TRUE(r.whole);
  EXPECT_EQ(r.doubt, Recovery::Doubt::None);
  EXPECT_TRUE(r.left.empty());
  if (step > 1) {
    EXPECT_EQ(r.files, (std::vector<std::string>{"zoq-0101.TXT", "a.OUT", "zoq0101.tex"}));
  } else {
    EXPECT_EQ(r.hidden, 3);
  }
  // Found once: a second look finds nothing.
  recoveries().clear();
  recover_folder(windows);
  EXPECT_TRUE(recoveries().empty());
}

// A press over the files of an earlier one in `project` ("D:\\ZOQPROJ\\" under the
// drives folder), stopped dead before each step of its commit in turn, by a kill of its
// process or within this process, the folder left, or copied and moved, and looked at
// after each where it then lies (the copy, and then the original moved); then a press
// goes through. Gives the steps of the commit.
inline int stop_at_each_step(const fs::path& project, bool kill, int steps, Afterwards then = Afterwards::Stays) {
  const fs::path drives = project.parent_path().parent_path();
  const fs::path moved = drives.string() + "-moved";
  const fs::path copy = drives / "e" / "ZOQPROJ";
  int counted = 0;
  for (int step = 1; step < 20; ++step) {
    SCOPED_TRACE(test::cat({"stopped before step ", std::to_string(step)}));
    std::map<std::string, Standing> before;
    if (!press_stopped_at(project, step, kill, before)) {
      counted = step - 1;
      EXPECT_EQ(case_state(project, before), "new");
      EXPECT_EQ(names_in(project), "a.OUT zoq-0101.TXT zoq0101.tex ");
      break;
    }
    if (then == Afterwards::CopiedAndMoved) {
      {
        SCOPED_TRACE("the folder copied, the copy opened");
        fs::create_directories(copy.parent_path());
        fs::copy(project, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const std::map<std::string, std::string> original = contents_of(project);
        expect_put_in_order(copy, "E:\\ZOQPROJ\\", step, steps, before, false);
        EXPECT_EQ(contents_of(project), original) << "the original folder touched";
        fs::remove_all(copy);
      }
      SCOPED_TRACE("the folder moved");
      fs::rename(drives, moved);
      setenv("ZOQ_DRIVES", moved.c_str(), 1);
      expect_put_in_order(moved / "d" / "ZOQPROJ", "D:\\ZOQPROJ\\", step, steps, before, true);
      fs::rename(moved, drives);
      setenv("ZOQ_DRIVES", drives.c_str(), 1);
    } else {
      expect_put_in_order(project, "D:\\ZOQPROJ\\", step, steps, before, true);
    }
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

}  // namespace zoq::press_cases
