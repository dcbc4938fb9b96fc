#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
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

namespace zoq::recovery_test {
namespace {
namespace fs = std::filesystem;
using namespace press_cases;

class CrashRecovery : public Fixture {};

// Mended: a crash in the middle of a commit (the program killed, the machine losing
// power) between two renames left a mixed case, the input data file of the new press
// beside the brief report and the book of the old, and the old files under hidden names
// for good, which nothing found. A press over the files of an earlier one, stopped dead
// before each step of its commit in turn (its record taking its whole name; each file's
// exchange, or its old file linked or moved aside and its new file renamed in; the record
// marked; each old file removed; the records removed), by a kill of its process and within
// this process, on a disk that exchanges two names, one that holds hard links only, and
// one that holds neither (exFAT), and one that keeps no owners either (a FAT or exFAT
// stick mounted by root with umask=0: every file root's, the program run by another
// user): the next look at the folder finds the case wholly old where the commit had not
// passed its mark, wholly new where it had, leaves no hidden file and says what it did; a
// press after it writes its files.
//
// Mended: on the disk that keeps no owners, every record was taken for another user's,
// whose owner was root: the user's own crash was left mixed, said to be another user's
// at every opening, and the old file stayed hidden for good.
TEST_F(CrashRecovery, ACrashAtAnyStepOfACommitLeavesTheCaseWhole) {
  struct Disk {
    const char* name;
    bool exchange, links, kill;
    int steps;  // of a commit of three files
    bool owners = true;
  };
  const Disk disks[] = {{"exchanged, the process killed", true, true, true, 9},
                        {"exchanged", true, true, false, 9},
                        {"old files linked aside", false, true, false, 12},
                        {"old files moved aside", false, false, false, 12},
                        {"old files moved aside, no owners, the process killed", false, false, true, 12, false}};
  fs::create_directories(project());
  for (const Disk& d : disks) {
    SCOPED_TRACE(d.name);
    no_exchange_for_tests(!d.exchange);
    no_links_for_tests(!d.links);
    // Every file is root's, as the test runs; the program takes itself for another user.
    if (!d.owners && ::geteuid() != 0) continue;
    run_as_user_for_tests(d.owners ? -1 : 4242);
    EXPECT_EQ(stop_at_each_step(project(), d.kill, d.steps), d.steps);
  }
}

// Mended: a project folder moved (a USB stick mounted at another place) or copied after
// a crash had its record's absolute paths acted on: the old place's files "put back", the
// only copy of the old input data file removed as a hidden file of no live press, and the
// box saying that every file was put back while the input data file held the new case,
// at every opening. The record names its files relative to its folder: a folder copied
// after a press stopped before each step of its commit (the copy opened), and then moved
// (and opened), is put in order where it lies, as it would have been where it was, and a
// copy's look leaves the original folder as it was.
TEST_F(CrashRecovery, AFolderMovedOrCopiedAfterACrashIsPutInOrderWhereItLies) {
  struct Disk {
    const char* name;
    bool exchange, kill;
    int steps;
  };
  const Disk disks[] = {{"exchanged, the process killed", true, true, 9},
                        {"old files moved aside (exFAT)", false, false, 12}};
  fs::create_directories(project());
  for (const Disk& d : disks) {
    SCOPED_TRACE(d.name);
    no_exchange_for_tests(!d.exchange);
    no_links_for_tests(!d.exchange);
    EXPECT_EQ(stop_at_each_step(project(), d.kill, d.steps, Afterwards::CopiedAndMoved), d.steps);
  }
}

// The user running, as a record names it.
std::string uid() { return std::to_string(::geteuid()); }

// A record's text sealed as a press seals it: its checksum (FNV-1a, 64 bits, of every
// byte before it, the state byte taken as 0) on an END line.
std::string sealed(const std::string& text) {
  std::string bytes = text;
  bytes[11] = '0';
  unsigned long long h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", h);
  return text + "END\t" + hex + "\n";
}

unsigned long long fnv(const std::string& bytes) {
  unsigned long long h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// A file as a planted record names it: its place, its new file's hidden name, its old
// file's second name ("" where none stood), and the bytes that it says each holds.
struct Named {
  std::string name, beside, aside;
  std::string now, old;
};

// A whole record, sealed, of a commit marked done or not, its place among the records
// of its commit (`first` the host path of the first), made by the user running.
std::string planted_record(bool done, const std::vector<Named>& files, int index = 0, int count = 1,
                           const std::string& first = "", const std::string& id = "planted") {
  std::string t = test::cat({"ZOQ-COMMIT ", done ? "1" : "0", "\nU\t", uid(), "\n"});
  t += test::cat({"P\t", id, "\t", std::to_string(index), "\t", std::to_string(count), "\t", first, "\n"});
  for (const Named& f : files) {
    const bool fresh = f.aside.empty();
    t += test::cat({"F\t", fresh ? "1" : "0", "\t", std::to_string(f.now.size()), "\t", std::to_string(fnv(f.now)), "\t",
                    std::to_string(fresh ? 0 : f.old.size()), "\t", std::to_string(fresh ? 0 : fnv(f.old)), "\t0\t0\t",
                    f.name, "\t", f.beside, "\t", f.aside, "\n"});
  }
  return sealed(t);
}

// Every name under the drives folder with its bytes (a folder as the word "folder").
std::map<std::string, std::string> everything_in(const fs::path& drives) {
  std::map<std::string, std::string> out;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(drives)) {
    out[e.path().string()] = e.is_directory() ? "folder" : test::read_bytes(e.path());
  }
  return out;
}

// Mended: a record's paths were trusted without limit: a record of a process that no
// longer runs, planted in the project folder or copied in with it, had what it named
// moved or removed wherever it lay: files outside the folder (by absolute or "../"
// paths) removed as old files or moved in as old files put back, the user's own input
// data file and book removed as hidden files (101 then opened with M 0.00), another
// process's hidden files removed; and a sealed record (the seal tells damage, not a
// forgery) could name any plain file of its folder, a user's thesis.doc or the book alone
// as made afresh by a press not yet marked, which the look removed, saying that it was
// put back. A whole record (sealed, of the user running) that names anything but the
// files that one press writes together in its own folder, and the hidden names of its own
// process, is left alone, with one box, once a run: nothing inside or outside the folder
// is moved or removed.
TEST_F(CrashRecovery, ARecordNamingAnythingButItsOwnIsLeftAlone) {
  const fs::path other = drives_ / "d" / "OTHER";
  const std::string thesis = "a thesis\r\n", notes = "notes\r\n", data = "old zoq-0101.TXT\r\n";
  struct Case {
    const char* name;
    bool done;
    Named file;
  };
  const Case cases[] = {
      {"marked done, its old files named outside by their absolute paths", true,
       {"zoq-0101.TXT", (other / "thesis.doc").string(), (other / "notes.txt").string(), data, thesis}},
      {"marked done, its old files named by ../ paths", true,
       {"zoq-0101.TXT", "../OTHER/thesis.doc", "../../d/OTHER/notes.txt", data, thesis}},
      {"not marked, its old file named outside", false, {"zoq-0101.TXT", ".zoq-0101.TXT.77.part", "../OTHER/thesis.doc", "x", thesis}},
      {"the user's own files named as hidden files", true, {"a.OUT", "zoq-0101.TXT", "zoq0101.tex", "old a.OUT\r\n", data}},
      {"another process's hidden files", true,
       {"zoq-0101.TXT", ".zoq-0101.TXT.78.part", ".zoq-0101.TXT.78-1.part", data, "a hidden file of 78"}},
      {"a file in a folder below", false, {"sub/zoq-0101.TXT", ".zoq-0101.TXT.77.part", "", "x", ""}},
      // Hidden names made of the file's own name, as a press makes them: the file's name
      // alone names it outside.
      {"not marked, a file outside made afresh, named by its absolute path", false,
       {(other / "thesis.doc").string(), "." + (other / "thesis.doc").string() + ".77.part", "", thesis, ""}},
      {"not marked, a file outside made afresh, named through a folder below", false,
       {"sub/../../OTHER/thesis.doc", ".sub/../../OTHER/thesis.doc.77.part", "", thesis, ""}},
      {"the hidden name of another file", false, {"zoq-0101.TXT", ".zoq0101.tex.77.part", "", data, ""}},
      {"a hidden file as a file of the press", true, {".zoq-0101.TXT.78.part", ".zoq-0101.TXT.78.part.77.part", "", "x", ""}},
      // Files of the folder that no press writes, or not alone: each named as made afresh
      // by a press not yet marked, its present bytes as the new ones, so that putting it
      // back would remove it.
      {"not marked, a user's file of the folder made afresh", false, {"thesis.doc", ".thesis.doc.77.part", "", thesis, ""}},
      {"not marked, the book alone made afresh", false, {"zoq0101.tex", ".zoq0101.tex.77.part", "", "old zoq0101.tex\r\n", ""}},
      {"not marked, the input data file alone made afresh", false, {"zoq-0101.TXT", ".zoq-0101.TXT.77.part", "", data, ""}},
  };
  // The record planted beside the files it may name: nothing in or outside the folder is
  // moved or removed for it, and it is named once.
  const auto expect_left_alone = [&](const std::string& name, const std::string& record) {
    fs::remove_all(drives_ / "d");
    fs::create_directories(project() / "sub");
    fs::create_directories(other);
    for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
    test::write_bytes(project() / "sub" / "zoq-0101.TXT", "x");
    test::write_bytes(project() / ".zoq-0101.TXT.78.part", "a hidden file of 78");
    test::write_bytes(project() / ".zoq-0101.TXT.78-1.part", "a hidden file of 78");
    test::write_bytes(other / "thesis.doc", thesis);
    test::write_bytes(other / "notes.txt", notes);
    test::write_bytes(project() / "thesis.doc", thesis);
    test::write_bytes(project() / ".thesis.doc.77.part", "a user's own hidden file");
    test::write_bytes(project() / name, record);
    const std::map<std::string, std::string> planted = everything_in(drives_);
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(everything_in(drives_), planted) << "moved or removed";
    ASSERT_EQ(recoveries().size(), 1u);
    EXPECT_EQ(recoveries()[0].doubt, Recovery::Doubt::Foreign);
    EXPECT_EQ(recoveries()[0].record, "D:\\ZOQPROJ\\" + name);
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_TRUE(recoveries().empty()) << "named again";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_left_alone(".zoq-commit.77", planted_record(c.done, {c.file}));
  }
  // The same of a record being written, whose hidden files the look would remove.
  const struct {
    const char* name;
    std::string hidden;
  } writing[] = {
      {"being written, a file outside named by its absolute path", (other / "thesis.doc").string()},
      {"being written, a file outside named by a ../ path", "../OTHER/thesis.doc"},
      {"being written, the user's own input data file named", "zoq-0101.TXT"},
      {"being written, another process's hidden file named", ".zoq-0101.TXT.78.part"},
      {"being written, a hidden file of a file that no press writes", ".thesis.doc.77.part"},
  };
  for (const auto& c : writing) {
    SCOPED_TRACE(c.name);
    expect_left_alone(".zoq-writing.77", test::cat({"ZOQ-COMMIT 0\nU\t", uid(), "\nH\t", c.hidden, "\n"}));
  }
}

// Mended: a record whose commit (of several folders) named its first record in another
// folder made the look hold that folder and remove a ".video.mp4.20240101.part" there,
// said to be in D:\ZOQPROJ\. The look reads a first record elsewhere only to learn whether
// the commit was done, and only where it is a whole record of the same commit; it never
// holds, moves or removes anything there. Where the first cannot be read, nothing is
// done here either.
TEST_F(CrashRecovery, ARecordOfACommitOfAnotherFolderTouchesNothingThere) {
  const fs::path other = drives_ / "d" / "OTHER";
  const std::string book = "a user's book";
  const Named file{"zoq0101.tex", ".zoq0101.tex.20240101.part", "", book, ""};
  for (const bool other_stands : {true, false}) {
    SCOPED_TRACE(other_stands ? "a record of another commit there" : "no such folder");
    fs::remove_all(drives_ / "d");
    fs::create_directories(project());
    if (other_stands) {
      fs::create_directories(other);
      test::write_bytes(other / ".zoq0101.tex.20240101.part", book);
      test::write_bytes(other / ".zoq-commit.20240101", planted_record(false, {file}, 0, 2, "", "another"));
    }
    test::write_bytes(project() / ".zoq0101.tex.20240101.part", book);
    test::write_bytes(project() / ".zoq-commit.20240101",
                      planted_record(false, {file}, 1, 2, (other / ".zoq-commit.20240101").string()));
    const std::map<std::string, std::string> planted = everything_in(drives_);
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(everything_in(drives_), planted) << "moved or removed";
    ASSERT_EQ(recoveries().size(), 1u);
    const Recovery& r = recoveries()[0];
    EXPECT_EQ(r.doubt, Recovery::Doubt::Undecided);
    EXPECT_EQ(r.kept, std::vector<std::string>{"D:\\ZOQPROJ\\.zoq0101.tex.20240101.part"});
    EXPECT_EQ(r.files, std::vector<std::string>{"zoq0101.tex"});
  }
}

// Mended: in a shared folder (1777) another user, who cannot remove the owner's files,
// planted a record, and the owner's next opening removed the owner's input data file and
// book for it. A record made by another user (by the user it names, or by its file's
// owner) is left alone with one box, once a run, and so are the hidden files of its
// process: here a press of this process, stopped as it replaced its files, looked at by a
// program that takes itself for another user, (as root) its record given to another
// user, and its record naming another user (a folder of another user's copied by this
// one); the same record is put in order by the user who made it.
TEST_F(CrashRecovery, AnotherUsersRecordIsLeftAlone) {
  fs::create_directories(project());
  const fs::path record = project() / (".zoq-commit." + std::to_string(::getpid()));
  const fs::path writing = project() / (".zoq-writing." + std::to_string(::getpid()));
  // Whose the record is: the program takes itself for another user; the record's file is
  // given to another user (root only); the record names another user (a folder of another
  // user's copied by this one: the copy's files are this user's).
  enum class Whose { LookedAtByAnother, FileOfAnother, NamesAnother };
  struct Case {
    const char* name;
    int step;  // the step before which the press stopped
    Whose whose;
  };
  const Case cases[] = {{"as replacing its files, looked at by another user", 3, Whose::LookedAtByAnother},
                        {"as writing its record, looked at by another user", 1, Whose::LookedAtByAnother},
                        {"as replacing its files, its record another user's", 3, Whose::FileOfAnother},
                        {"as replacing its files, its record naming another user", 3, Whose::NamesAnother},
                        {"as writing its record, its record naming another user", 1, Whose::NamesAnother}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.whose == Whose::FileOfAnother && ::geteuid() != 0) continue;
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), c.step, false, before));
    const fs::path left = c.step > 1 ? record : writing;
    ASSERT_TRUE(fs::exists(left));
    const std::string made = test::read_bytes(left);
    if (c.whose == Whose::FileOfAnother) {
      ASSERT_EQ(::chown(left.c_str(), 4242, 4242), 0);
    } else if (c.whose == Whose::NamesAnother) {
      std::string other = made;
      const std::string u = "\nU\t" + uid() + "\n";
      ASSERT_NE(other.find(u), std::string::npos);
      other.replace(other.find(u), u.size(), "\nU\t4242\n");
      if (c.step > 1) other = sealed(other.substr(0, other.rfind("END\t")));
      test::write_bytes(left, other);
    } else {
      run_as_user_for_tests(static_cast<int>(::geteuid()) + 1);
    }
    const std::map<std::string, std::string> crashed = contents_of(project());
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(contents_of(project()), crashed) << "moved or removed";
    ASSERT_EQ(recoveries().size(), 1u);
    EXPECT_EQ(recoveries()[0].doubt, Recovery::Doubt::OtherUser);
    EXPECT_EQ(recoveries()[0].record, "D:\\ZOQPROJ\\" + left.filename().string());
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_TRUE(recoveries().empty()) << "named again";
    run_as_user_for_tests(-1);
    if (c.whose == Whose::FileOfAnother) {
      ASSERT_EQ(::chown(left.c_str(), ::geteuid(), ::getegid()), 0);
    } else if (c.whose == Whose::NamesAnother) {
      test::write_bytes(left, made);
    }
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(case_state(project(), before), "old");
    EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
  }
}

// Mended: a record damaged after its press had begun to replace files (cut before its
// END, a tab turned to a space, its head word altered) was taken for one cut before its
// first exchange: it and every hidden file were removed, the only copy of the old input
// data file among them, the case stayed mixed, and the box said "原有的文件都没有改动".
// A record of that name was whole when it took it (a record cut as its press wrote it
// is one being written, below): one that is not whole now, in any of those ways, by a
// line dropped or a digit changed (its checksum), keeps every hidden file of its process;
// nothing is moved or removed, the box names them and the files that they are of, once a
// run. A press stopped before it had replaced anything, on the other hand, leaves only a
// record being written, which the look clears whatever crash cut it (at step 1 of a commit
// above, and here cut in a line, emptied, or left with zeros by a power loss).
TEST_F(CrashRecovery, ADamagedRecordKeepsEveryHiddenFile) {
  const std::string pid = std::to_string(::getpid());
  const fs::path record = project() / (".zoq-commit." + pid);
  struct Case {
    const char* name;
    std::function<std::string(std::string)> damage;
  };
  const Case cases[] = {
      {"cut before its END", [](std::string r) { return r.substr(0, r.rfind("END")); }},
      {"cut in a line", [](std::string r) { return r.substr(0, r.find("\nF\t") + 20); }},
      {"a tab turned to a space", [](std::string r) { return r.replace(r.find("\nF\t") + 2, 1, " "); }},
      {"its head word altered", [](std::string r) { return r.replace(0, 10, "ZOQ_COMMIT"); }},
      {"a line dropped", [](std::string r) { return r.erase(r.rfind("\nF\t") + 1, r.rfind("END") - r.rfind("\nF\t") - 1); }},
      {"a digit changed", [](std::string r) {
         const size_t at = r.find("\nF\t") + 5;
         r[at] = r[at] == '9' ? '8' : static_cast<char>(r[at] + 1);
         return r;
       }},
  };
  fs::create_directories(project());
  for (const int step : {3, 7}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(test::cat({c.name, ", stopped before step ", std::to_string(step)}));
      std::map<std::string, Standing> before;
      ASSERT_TRUE(press_stopped_at(project(), step, false, before));
      test::write_bytes(record, c.damage(test::read_bytes(record)));
      const std::map<std::string, std::string> crashed = contents_of(project());
      recoveries().clear();
      recover_folder("D:\\ZOQPROJ\\");
      EXPECT_EQ(contents_of(project()), crashed) << "moved or removed";
      ASSERT_EQ(recoveries().size(), 1u);
      const Recovery& r = recoveries()[0];
      EXPECT_EQ(r.doubt, Recovery::Doubt::Damaged);
      EXPECT_EQ(r.record, "D:\\ZOQPROJ\\.zoq-commit." + pid);
      std::vector<std::string> hidden;
      for (const auto& [name, bytes] : crashed) {
        if (name.size() > 5 && name.substr(name.size() - 5) == ".part") hidden.push_back("D:\\ZOQPROJ\\" + name);
      }
      EXPECT_FALSE(hidden.empty());
      EXPECT_EQ(r.kept, hidden);
      std::vector<std::string> files;  // the files that the hidden files are of
      for (const std::string& h : hidden) files.push_back(h.substr(12, h.size() - 12 - pid.size() - 6));
      EXPECT_EQ(r.files, files);
      recoveries().clear();
      recover_folder("D:\\ZOQPROJ\\");
      EXPECT_TRUE(recoveries().empty()) << "named again";
    }
  }
  // A press stopped before its record took its whole name: whatever cut the record being
  // written, its hidden files (new bytes alone) are removed, and the old files stand.
  const fs::path writing = project() / (".zoq-writing." + pid);
  const Case cut[] = {
      {"cut in its last line", [](std::string r) { return r.substr(0, r.rfind("\nF\t") + 9); }},
      {"cut in its head", [](std::string) { return std::string("ZOQ-COM"); }},
      {"emptied", [](std::string) { return std::string(); }},
      {"its end left as zeros", [](std::string r) { return r.substr(0, r.find("\nP\t") + 1) + std::string(64, '\0'); }},
  };
  for (const Case& c : cut) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), 1, false, before));
    test::write_bytes(writing, c.damage(test::read_bytes(writing)));
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(case_state(project(), before), "old");
    const bool named = std::string(c.name) != "cut in its head" && std::string(c.name) != "emptied";
    EXPECT_EQ(names_in(project()), named ? "a.OUT zoq-0101.TXT zoq0101.tex "
                                         : test::cat({".a.OUT.", pid, ".part .zoq-0101.TXT.", pid, ".part .zoq0101.tex.",
                                                      pid, ".part a.OUT zoq-0101.TXT zoq0101.tex "}));
    EXPECT_EQ(recoveries().size(), named ? 1u : 0u);
  }
}

// A damaged record after whose crash its files were written anew (a good press since,
// here by hand) no longer asks for the hidden files to be put back: they are kept and
// named, the files said to be written since. Not where the hidden files were written
// anew too (the folder copied, every file a new one), nor where nothing was.
TEST_F(CrashRecovery, AHandPutBackIsAskedOnlyWhereNoPressWroteTheFilesSince) {
  struct Case {
    const char* name;
    bool files, hidden;  // written anew since the record
  };
  const Case cases[] = {{"its files written anew", true, false},
                        {"every file written anew, as a copy", true, true},
                        {"nothing written since", false, false}};
  const fs::path record = project() / (".zoq-commit." + std::to_string(::getpid()));
  fs::create_directories(project());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), 3, false, before));
    const std::string whole = test::read_bytes(record);
    test::write_bytes(record, whole.substr(0, whole.rfind("END")));
    const auto later = fs::last_write_time(record) + std::chrono::seconds(1);
    for (const fs::directory_entry& e : fs::directory_iterator(project())) {
      const bool hidden = e.path().extension() == ".part";
      if ((hidden && c.hidden) || (!hidden && e.path() != record && c.files)) fs::last_write_time(e.path(), later);
    }
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    ASSERT_EQ(recoveries().size(), 1u);
    EXPECT_EQ(recoveries()[0].doubt, Recovery::Doubt::Damaged);
    EXPECT_EQ(recoveries()[0].kept.size(), 3u);
    EXPECT_EQ(recoveries()[0].superseded, c.files && !c.hidden);
  }
}

// Where a file of the record no longer stands as a step of its commit can have left it
// (the book edited after the crash, the old input data file removed by hand), nothing is
// moved or removed and every hidden file is kept and named.
TEST_F(CrashRecovery, FilesThatDoNotMatchTheirRecordAreKept) {
  const std::string pid = std::to_string(::getpid());
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> change;
  };
  const Case cases[] = {
      {"the book edited", [](const fs::path& p) { test::write_bytes(p / "zoq0101.tex", "edited\r\n"); }},
      {"the old input data file removed", [&](const fs::path& p) { fs::remove(p / (".zoq-0101.TXT." + pid + ".part")); }},
      {"a folder at a hidden name", [&](const fs::path& p) {
         fs::remove(p / (".a.OUT." + pid + ".part"));
         fs::create_directories(p / (".a.OUT." + pid + ".part"));
       }},
  };
  fs::create_directories(project());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), 3, false, before));
    c.change(project());
    const std::map<std::string, std::string> changed = contents_of(project());
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(contents_of(project()), changed) << "moved or removed";
    ASSERT_EQ(recoveries().size(), 1u);
    EXPECT_EQ(recoveries()[0].doubt, Recovery::Doubt::Unmatched);
    EXPECT_FALSE(recoveries()[0].kept.empty());
    for (const fs::directory_entry& e : fs::directory_iterator(project())) fs::remove_all(e.path());
  }
}

// A press that writes two folders (its input data file a link into another folder) keeps
// a record in each, the first of which holds the commit's point of no return. Stopped
// before each step of its commit (a crash between the two marks among them) and the two
// folders looked at in either order, every file of the press is old, or every one new;
// no hidden file is left, and at most the first record, kept as done.
TEST_F(CrashRecovery, ACommitOfTwoFoldersIsPutInOrderFromEitherFolder) {
  const fs::path other = drives_ / "d" / "OTHER";
  const std::string pid = std::to_string(::getpid());
  for (const bool other_first : {false, true}) {
    SCOPED_TRACE(other_first ? "the other folder looked at first" : "the project folder looked at first");
    int counted = 0;
    for (int step = 1; step < 20; ++step) {
      SCOPED_TRACE(test::cat({"stopped before step ", std::to_string(step)}));
      fs::remove_all(drives_ / "d");
      fs::create_directories(project());
      fs::create_directories(other);
      test::write_bytes(other / "zoq-0101.TXT", "old zoq-0101.TXT\r\n");
      fs::create_symlink(other / "zoq-0101.TXT", project() / "zoq-0101.TXT");
      for (const char* f : {"a.OUT", "zoq0101.tex"}) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
      crash_at_for_tests(step);
      {
        FileBatch press;
        write_press("new");
      }
      const bool stopped = crashed_for_tests();
      crash_at_for_tests(0);
      if (!stopped) {
        counted = step - 1;
        break;
      }
      for (const char* f : other_first ? std::vector<const char*>{"D:\\OTHER\\", "D:\\ZOQPROJ\\"}
                                       : std::vector<const char*>{"D:\\ZOQPROJ\\", "D:\\OTHER\\"}) {
        recover_folder(f);
      }
      const std::string state = test::read_bytes(other / "zoq-0101.TXT") + test::read_bytes(project() / "a.OUT") +
                                test::read_bytes(project() / "zoq0101.tex");
      const bool finished = step > 5;
      EXPECT_EQ(state, finished ? "new data\r\nnew 8\r\nnew 9\r\n" : "old zoq-0101.TXT\r\nold a.OUT\r\nold zoq0101.tex\r\n");
      EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
      const std::string kept_first = finished ? ".zoq-commit." + pid + " " : "";
      EXPECT_EQ(names_in(other), kept_first + "zoq-0101.TXT ");
    }
    EXPECT_EQ(counted, 10) << "a commit of three files in two folders: its record, three exchanges, two marks, "
                              "three old files removed, its records removed";
  }
}

// A hidden file of a press that runs (another unit of this process writing) is never
// taken for one of a dead press. A press that stopped before its commit replaced
// anything left a record being written, which names each hidden file before it is made:
// they are removed with it, however it was cut (in its last line, emptied, zeros where a
// power loss left its last lines). A file that looks like a hidden file and that no
// record names (a download of the user's, ".video.mp4.20240101.part") is never taken.
TEST_F(CrashRecovery, ALookAtTheFolderTakesOnlyWhatADeadPressLeft) {
  fs::create_directories(project());
  for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
  test::write_bytes(project() / ".a.OUT.99999999.part", "a new report\r\n");
  test::write_bytes(project() / ".zoq-writing.99999999",
                    test::cat({"ZOQ-COMMIT 0\nU\t", uid(), "\nH\t.a.OUT.99999999.part\nH\t.zoq0101.t"}));
  test::write_bytes(project() / ".zoq-writing.99999998", "");
  test::write_bytes(project() / ".zoq-0101.TXT.99999997.part", "new data\r\n");
  test::write_bytes(project() / ".zoq-writing.99999997",
                    test::cat({"ZOQ-COMMIT 0\nU\t", uid(), "\nH\t.zoq-0101.TXT.99999997.part\n"}) + std::string(40, '\0'));
  test::write_bytes(project() / ".video.mp4.20240101.part", "a user's download");
  test::write_bytes(project() / ".zoq0101.tex.12345.part", "a user's");
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\a.OUT"));
  unit(8) << "new 8" << endl;
  ASSERT_EQ(recoveries().size(), 1u);
  EXPECT_FALSE(recoveries()[0].found_commit);
  EXPECT_EQ(recoveries()[0].hidden, 2);
  EXPECT_TRUE(recoveries()[0].left.empty());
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
  EXPECT_EQ(names_in(project()), ".video.mp4.20240101.part .zoq0101.tex.12345.part a.OUT zoq-0101.TXT zoq0101.tex ");
  // Looked at again as the program starts again: they stay, without a word.
  recoveries().clear();
  recover_folder("D:\\ZOQPROJ\\");
  EXPECT_TRUE(recoveries().empty());
  EXPECT_EQ(test::read_bytes(project() / ".video.mp4.20240101.part"), "a user's download");
}

// The name that a record gives to the old file of one of its files (its F line's last
// field).
std::string aside_of(const std::string& record, const std::string& file) {
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream tabs(line);
    for (std::string f; std::getline(tabs, f, '\t');) fields.push_back(f);
    if (fields.size() == 11 && fields[0] == "F" && fields[8] == file) return fields[10];
  }
  return "";
}

// Mended: in a shared folder (1777) a press stopped after its first exchange, and another
// user planted at the name that its record gives to the old input data file (where no
// file stood) a copy of the old input data file, mode 0666: the look put that file in
// place as the owner's input data file (another user could then rewrite it), or, where
// the owner's old file stood beside it, removed it. A hidden file of another user is
// never put in place nor removed: nothing is moved or removed, and every hidden file is
// kept and named, in the folder as it was and in a copy of it.
TEST_F(CrashRecovery, AHiddenFileOfAnotherUserIsNeverPutInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
  const fs::path copy = drives_ / "e" / "ZOQPROJ";
  fs::create_directories(project());
  for (const bool copied : {false, true}) {
    SCOPED_TRACE(copied ? "the folder copied" : "the folder as it was");
    fs::remove_all(copy);
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), 3, false, before));
    const fs::path folder = copied ? copy : project();
    if (copied) {
      fs::create_directories(copy.parent_path());
      fs::copy(project(), copy);
    }
    const std::string aside = aside_of(test::read_bytes(folder / (".zoq-commit." + std::to_string(::getpid()))), "zoq-0101.TXT");
    ASSERT_FALSE(aside.empty());
    ASSERT_FALSE(fs::exists(folder / aside));
    test::write_bytes(folder / aside, before.at("zoq-0101.TXT").bytes);
    ASSERT_EQ(::chown((folder / aside).c_str(), 4242, 4242), 0);
    fs::permissions(folder / aside, static_cast<fs::perms>(0666));
    const std::map<std::string, std::string> planted = contents_of(folder);
    recoveries().clear();
    recover_folder(copied ? "E:\\ZOQPROJ\\" : "D:\\ZOQPROJ\\");
    EXPECT_EQ(contents_of(folder), planted) << "moved or removed";
    struct stat st {};
    EXPECT_TRUE(::stat((folder / aside).c_str(), &st) == 0 && st.st_uid == 4242u) << "not kept";
    ASSERT_EQ(recoveries().size(), 1u);
    const Recovery& r = recoveries()[0];
    EXPECT_EQ(r.doubt, Recovery::Doubt::OtherOwner);
    EXPECT_NE(std::find(r.kept.begin(), r.kept.end(), (copied ? "E:\\ZOQPROJ\\" : "D:\\ZOQPROJ\\") + aside), r.kept.end());
  }
}

// Mended: a record replaced by a link (or a folder at its name) was passed over without
// a word while the case stayed mixed. Nothing is moved or removed for it, and one box, once
// a run, names it and every hidden file of its process: of a commit stopped after its
// first exchange, and of a record being written.
TEST_F(CrashRecovery, ARecordReplacedByALinkIsNamed) {
  const std::string pid = std::to_string(::getpid());
  struct Case {
    const char* name;
    int step;
    bool folder;  // a folder in its place, else a link to a copy of it
  };
  const Case cases[] = {{"a commit's record replaced by a link", 3, false},
                        {"a commit's record replaced by a folder", 3, true},
                        {"a record being written replaced by a link", 1, false}};
  fs::create_directories(project());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), c.step, false, before));
    const fs::path record = project() / ((c.step > 1 ? ".zoq-commit." : ".zoq-writing.") + pid);
    const fs::path elsewhere = drives_ / "record";
    fs::rename(record, elsewhere);
    if (c.folder) {
      fs::create_directories(record);
    } else {
      fs::create_symlink(elsewhere, record);
    }
    const std::map<std::string, std::string> crashed = contents_of(project());
    const std::string kept = test::read_bytes(elsewhere);
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(contents_of(project()), crashed) << "moved or removed";
    EXPECT_EQ(test::read_bytes(elsewhere), kept);
    ASSERT_EQ(recoveries().size(), 1u);
    const Recovery& r = recoveries()[0];
    EXPECT_EQ(r.doubt, Recovery::Doubt::NotAFile);
    EXPECT_EQ(r.record, "D:\\ZOQPROJ\\" + record.filename().string());
    EXPECT_EQ(r.found_commit, c.step > 1);
    std::vector<std::string> hidden;
    for (const auto& [name, bytes] : crashed) {
      if (name.size() > 5 && name.substr(name.size() - 5) == ".part") hidden.push_back("D:\\ZOQPROJ\\" + name);
    }
    EXPECT_FALSE(hidden.empty());
    EXPECT_EQ(r.kept, hidden);
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_TRUE(recoveries().empty()) << "named again";
    fs::remove_all(record);
    fs::remove(elsewhere);
  }
}

// Mended: a hidden file that the look could not remove (a read error) was named after a
// box that said that every hidden file was removed, and its record went, so that no later
// look named it again. The case is put in order all the same (old where the commit had
// not passed its mark, new where it had, and none replaced where its record was being
// written); what could not be removed is named with its reason, and its record stays,
// put in order, so that each look tries again and names what it cannot remove, until it
// can: then the hidden files and the record go, and the look says so once.
TEST_F(CrashRecovery, AHiddenFileThatCannotBeRemovedIsNamedUntilItIs) {
  const std::string pid = std::to_string(::getpid());
  struct Case {
    const char* name;
    int step;
    const char* state;
  };
  const Case cases[] = {{"its record being written", 1, "old"},
                        {"after its first exchange", 3, "old"},
                        {"as it removed the old files", 7, "new"}};
  fs::create_directories(project());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Standing> before;
    ASSERT_TRUE(press_stopped_at(project(), c.step, false, before));
    // The hidden files that stand after a look (an old file put back is one no longer).
    const auto hidden_files = [&] {
      std::vector<std::string> hidden;
      for (const auto& [name, bytes] : contents_of(project())) {
        if (name.size() > 5 && name.substr(name.size() - 5) == ".part") hidden.push_back("D:\\ZOQPROJ\\" + name);
      }
      return hidden;
    };
    fail_removals_for_tests(EIO);
    for (const char* look : {"the first look", "the next look"}) {
      SCOPED_TRACE(look);
      recoveries().clear();
      recover_folder("D:\\ZOQPROJ\\");
      EXPECT_EQ(case_state(project(), before), c.state);
      ASSERT_EQ(recoveries().size(), 1u);
      const Recovery& r = recoveries()[0];
      EXPECT_EQ(r.doubt, Recovery::Doubt::None);
      EXPECT_EQ(r.hidden, 0);
      std::vector<std::string> named;
      for (const LeftBehind& l : r.left) {
        EXPECT_TRUE(l.holds.empty()) << l.file;
        EXPECT_EQ(l.error, EIO) << l.file;
        named.push_back(l.file);
      }
      std::sort(named.begin(), named.end());
      EXPECT_FALSE(named.empty());
      EXPECT_EQ(named, hidden_files());
    }
    const std::vector<std::string> hidden = hidden_files();
    fail_removals_for_tests(0);
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_EQ(case_state(project(), before), c.state);
    EXPECT_EQ(names_in(project()), "a.OUT zoq-0101.TXT zoq0101.tex ");
    ASSERT_EQ(recoveries().size(), 1u);
    EXPECT_EQ(recoveries()[0].hidden, static_cast<int>(hidden.size()));
    EXPECT_TRUE(recoveries()[0].left.empty());
    recoveries().clear();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_TRUE(recoveries().empty());
  }
}

// Mended: a record of 30 MB was read whole and parsed at every opening (33 s; of 300 MB,
// more than a minute). A record larger than any press writes is left alone at once, as
// one that no press made, and read no further: here of a terabyte (a sparse file, which
// no look could read), a record of a commit and one being written.
TEST_F(CrashRecovery, ARecordLargerThanAnyPressWritesIsLeftUnread) {
  fs::create_directories(project());
  for (const char* name : {".zoq-commit.77", ".zoq-writing.78"}) {
    SCOPED_TRACE(name);
    for (const fs::directory_entry& e : fs::directory_iterator(project())) fs::remove_all(e.path());
    for (const char* f : kPressFiles) test::write_bytes(project() / f, test::cat({"old ", f, "\r\n"}));
    const fs::path record = project() / name;
    test::write_bytes(record, test::cat({"ZOQ-COMMIT 0\nU\t", uid(), "\nH\t.zoq-0101.TXT.77.part\n"}));
    if (::truncate(record.c_str(), 1LL << 40) != 0) {
      ASSERT_EQ(::truncate(record.c_str(), 1LL << 31), 0);
    }
    recoveries().clear();
    const auto start = std::chrono::steady_clock::now();
    recover_folder("D:\\ZOQPROJ\\");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "read";
    ASSERT_EQ(recoveries().size(), 1u);
    EXPECT_EQ(recoveries()[0].doubt, Recovery::Doubt::Foreign);
    EXPECT_EQ(names_in(project()), test::cat({name, " a.OUT zoq-0101.TXT zoq0101.tex "}));
  }
}

}  // namespace
}  // namespace zoq::recovery_test
