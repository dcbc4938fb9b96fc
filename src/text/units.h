#pragma once
// Numbered file units, as the program uses them: 3 path file, 4 data bank, 5 input
// data file, 6 report read-back, 8 brief report, 9 calculation book, 11 and 18-27
// fiber data. Text units hold GBK lines ended by CR LF on disk (reading also takes
// bare LF); in memory the lines are UTF-8.
//
//   unit(8) << " b=" << I(5, b) << "; h=" << I(5, h) << endl;
//
// Writing to a unit that is not open does nothing. A file that cannot be opened makes
// the open return false, and is kept in the list of write_failures() with the system's
// reason. A file is replaced whole: its lines go to a hidden file beside it, created
// afresh under a name of its own (no link, stale file or folder already in the folder
// can redirect it or stand in its way), which takes its place when the unit is closed,
// so that a write that fails (a full disk) leaves the file as it was, never cut. A
// failed write (also one found when the file is closed) is remembered until the unit is
// opened again, and kept in the list of write_failures().
//
// A press writes all its files or none (FileBatch, below).
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/fortran.h"

namespace zoq {

struct Endl {};
inline constexpr Endl endl{};

class Unit {
 public:
  explicit Unit(int number) : number_(number) {}
  ~Unit();
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  int number() const { return number_; }

  // Opens the file that a Windows path names for writing from its first line: a
  // missing file is created, an existing one is replaced as the unit is closed. Any
  // file open on this unit is closed first. Outside a press a missing folder of the path
  // is made; a press makes none (the program's start makes the project folder). False,
  // and the failure kept with its reason, where no file can be written in its place: a
  // folder of that name, a link that names no file, a missing folder during a press, a
  // file or a folder that its own mode keeps from being written (a file made read-only
  // by its user is not replaced by a rename, which its mode would not stop), a hidden
  // file that cannot be created.
  bool open_write(std::string_view windows_path);
  // Opens an existing file for reading lines.
  bool open_read(std::string_view windows_path);
  bool is_open() const { return out_ != nullptr || in_.is_open(); }
  bool writing() const { return out_ != nullptr; }
  // Closes the file; an unfinished line is written as a last record. A file written
  // takes the place of the file of its name, unless held (below).
  void close();
  // Closes a file opened for writing without putting it in place: the file of its name
  // stays as it was.
  void discard();
  // The file being written waits, once closed, beside its place until
  // keep_held_files() lets it take its place or drop_held_files() removes it (the input
  // data file of a press, written before the press is accepted).
  void hold() { awaits_keep_ = true; }
  // True when a write has failed since the file was opened (still after close()).
  bool failed() const { return failed_; }
  // The system's error number of the failed write (0: none).
  int error() const { return error_; }
  // The Windows path the unit was opened with.
  const std::string& name() const { return name_; }

  Unit& operator<<(std::string_view s);
  Unit& operator<<(const char* s) { return *this << std::string_view(s); }
  Unit& operator<<(const std::string& s) { return *this << std::string_view(s); }
  Unit& operator<<(const Field& f) { return *this << std::string_view(f.text); }
  Unit& operator<<(const Line& l) { return *this << std::string_view(l.str()); }
  Unit& operator<<(Endl);
  // Puts GBK bytes into the line as they stand (a value of a file kept byte for byte).
  Unit& bytes(std::string_view gbk);

  // Writes one whole line.
  void write_line(std::string_view utf8);
  // Writes one line given as GBK bytes.
  void write_bytes_line(std::string_view gbk);
  // The lines written so far, as GBK bytes with their line ends (an unfinished line is
  // ended first, as close() ends it); a writer may mend them before the unit is closed.
  std::string& written();

  // Reads the next line as UTF-8 (false at the end of the file).
  bool read_line(std::string& utf8);
  // Reads the next line as its GBK bytes (false at the end of the file). A line ends at
  // CR LF, at LF, or at a CR alone; a UTF-8 byte-order mark before the first line is no
  // part of it.
  bool read_bytes_line(std::string& gbk);

 private:
  void note_failure(int error, bool opening = false);
  bool refuse_open(int error);
  bool put_out();

  int number_;
  std::string name_;
  std::filesystem::path folder_;  // the folder of the file as its path names it
  std::filesystem::path target_;  // the file written, and the one that takes its place
  std::filesystem::path beside_;  // the hidden file that this unit created
  std::FILE* out_ = nullptr;
  std::string body_;
  bool batched_ = false;      // opened during a press: waits for the press's end
  bool awaits_keep_ = false;  // held: waits for keep_held_files()
  unsigned long long made_dev_ = 0, made_ino_ = 0;  // the hidden file, as created
  unsigned long long hash_ = 0;                     // of the lines written, once closed
  int error_ = 0;
  std::ifstream in_;
  std::string pending_;      // the line so far, UTF-8 ...
  std::string pending_gbk_;  // ... after these GBK bytes
  bool failed_ = false;
  bool at_start_ = false;  // no line read since the file was opened for reading
};

// The program's unit table.
Unit& unit(int number);

// Closes every open unit (used between test cases and at shutdown).
void close_all_units();

// The whole content of a file as GBK bytes, or nothing when it cannot be read.
bool read_file_bytes(std::string_view windows_path, std::string& bytes);

// A file that could not be opened for writing (`opening`), written, or put in its place
// (`placing`: a rename refused, or the project folder held by another press): the file
// (its Windows path) and the system's error number (kFolderBusy: another press).
struct WriteFailure {
  std::string file;
  int error = 0;
  bool opening = false;
  bool placing = false;
};
// The error number of a file whose project folder another press held.
inline constexpr int kFolderBusy = EWOULDBLOCK;
// The opens and writes that failed since the list was last cleared, in their order.
std::vector<WriteFailure>& write_failures();
// Why an open or a write failed, in Chinese ("磁盘空间已满"); the system's own words
// follow only a number that the program does not know.
std::string failure_reason(int error);

// A hidden file that could not be removed (an append-only folder): its Windows path, the
// system's error number, whether it was emptied (a hidden file whose bytes no other name
// shares); or an old file that could not be put back after a failed press, which `holds`
// (the Windows path of the file whose old bytes it keeps; empty for the others).
struct LeftBehind {
  std::string file;
  int error = 0;
  bool emptied = false;
  std::string holds;
};
// The hidden files left since the list was last cleared, in their order.
std::vector<LeftBehind>& left_behind();

// What a press or an opening of a folder found of a press that a crash stopped in the
// middle of its commit, and did: `folder` the Windows path of the folder looked at
// ("D:\ZOQPROJ\"); `found_commit` whether it found a record of that commit (else hidden
// files alone, of a press that stopped before its first file took its place); `finished`
// whether that press had passed the point of no return of its commit (its new files
// stand, its old ones are removed) or not (every old file is put back); `files` the names
// of the files of that press; `hidden` how many hidden files of presses that no longer
// run were removed; `left` what could not be put back (`holds`) or removed.
struct Recovery {
  std::string folder;
  bool found_commit = false;
  bool finished = false;
  std::vector<std::string> files;
  int hidden = 0;
  std::vector<LeftBehind> left;
};
// What was found since the list was last cleared, in its order.
std::vector<Recovery>& recoveries();
// Looks at the folder of a Windows path ("D:\ZOQPROJ\") for what a press that no longer
// runs left in it (above), where no other press holds the folder now; found, it is put in
// order and kept in recoveries().
void recover_folder(std::string_view windows_folder);

// A folder that no lock could be had on (the flock refused and no lock file could be
// created): the Windows path of its folder and the error of the flock. Each folder once a
// run.
struct Unlocked {
  std::string folder;
  int error = 0;
};
std::vector<Unlocked>& unlocked_folders();

// The files of a press. While a batch lives, every file opened for writing waits, once
// closed, under its hidden name beside its place. commit_files() and the end of the
// outermost batch put every file that waits into its place where no open or write of
// the batch failed; where one did, none takes its place: each hidden file is removed,
// each old file stays byte for byte, and a unit of the batch still open is discarded.
// The files take their places together: each old file stays aside (under the hidden
// name of its new file, exchanged with it; where the file system cannot exchange two
// names, under a second name of its own, as a hard link or, where it holds none either,
// moved there) until the last new file is in its place, and where a rename is refused
// each file placed before it is put back.
// A commit is whole across a crash (the program killed, the machine losing power): each
// new file is on the disk before it takes its place; a record of the commit, naming each
// file, its new file and where its old file goes, is written and synced in each folder
// of the press before the first file takes its place, marked as done once every file is
// in its place and the folder synced (the commit's point of no return), and removed once
// the old files are. The next press or opening of the folder (recover_folder) finds what
// a dead press left: a record not marked puts every old file back, one marked removes
// the old files, and a hidden file of no press under way is removed.
// A unit still open at a batch that ends well (the first stage of a calculation in two
// stages) stays open: the press goes on, and every file of it, those already closed
// included, takes its place as the batch in which the last of its units is closed ends
// (or as that unit is closed, outside a batch); the press holds its folders until then.
// One press at a time writes a folder: from its first open there to its last file in
// place the press holds an advisory lock on the folder that it writes (the folder of the
// file that a link names, where a link stands at the name): flock of the folder itself,
// so that no file is made for it, or where the file system refuses flock (ENOLCK; a
// network disk) a lock file created afresh in the folder, naming its process (one left
// by a process of this machine that no longer runs is stale, and removed). An open of a
// folder that another press holds waits about 3 s, in the waits of `wait` (hundredths
// of a second; none given: sleeps), and then fails with kFolderBusy, so that the press
// writes nothing. A file written outside a press holds its folder from its open until it
// takes its place. Where no lock can be had at all, the press goes on unlocked and the
// folder is named once in unlocked_folders().
class FileBatch {
 public:
  explicit FileBatch(std::function<void(int hundredths)> wait = {});
  ~FileBatch();
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;
};
// Whether a batch lives: a press is under way.
bool press_under_way();
// Puts the closed files of the batch into their places where no open or write of the
// batch failed; false where one did (the files are then removed). A file held and not
// kept (a refused press's input data file) is removed without a failure.
bool commit_files();

// Lets the files that held units wrote take their places (at once outside a batch,
// with the batch's other files within one); false where one was not written whole or
// could not be put there, or another file of the batch failed (kept in write_failures()).
// A held file's failed write counts only once it is kept: one dropped (a refused press's
// input data file) was never to replace its file.
bool keep_held_files();
// Removes the files that held units wrote and that are not kept: the files of their
// names stay as they were.
void drop_held_files();

// The hidden names beside `target` under which a file is written before it takes its
// place, in the order they are tried (k from 0): a name that stands already (a link, a
// stale file or folder) is passed over for the next.
std::filesystem::path hidden_name_of(const std::filesystem::path& target, int k = 0);

// The input data file as a dialog read it as it opened: a press takes from it the
// values that the dialog does not show, not from a file that another program put in its
// place meanwhile. One file is remembered at a time; a file that a press puts in place
// under its name is remembered as written.
struct FileImage {
  enum class Kind { Missing, Unreadable, Bytes };
  Kind kind = Kind::Missing;  // nothing under its name; a folder or a file that cannot be read; a file
  std::string bytes;
};
// The file as it stands now.
FileImage image_of(std::string_view windows_path);
// Remembers the file as it stands now, and gives it.
FileImage remember_image(std::string_view windows_path);
// The file as remembered where it is the one remembered, else as it stands now.
FileImage remembered_image(std::string_view windows_path);

// For tests: every file written from now on fails as a write with this error number
// fails (0: none), as a full disk or a limit of the file size makes it fail.
void fail_writes_for_tests(int error);
// For tests: the hidden file of every file named `file_name` (its last component, any
// letter case) opened for writing from now on cannot be created, with this error number
// (ENOSPC: a disk without a free inode); an empty name: none.
void fail_opens_for_tests(std::string file_name, int error);
// For tests: every file named `file_name` cannot take its place from now on, its rename
// refused with this error number (EPERM: a book of another user in a folder with the
// sticky bit, an append-only book); an empty name: none.
void fail_renames_for_tests(std::string file_name, int error);
// For tests: no hidden file can be removed from now on (EPERM: an append-only folder);
// 0: none.
void fail_removals_for_tests(int error);
// For tests: the file system cannot exchange two names (a network disk), so that each old
// file is kept aside under a second name of its own; false: as the system says.
void no_exchange_for_tests(bool none);
// For tests: the file system holds no hard link either (exFAT, FAT: link() refused with
// EPERM), so that each old file is moved aside by a plain rename; false: as the system
// says.
void no_links_for_tests(bool none);
// For tests: the old file of every file named `file_name` cannot be put back after a
// failed press from now on, its rename refused with this error number (one more name each
// call; an empty name: none).
void fail_put_backs_for_tests(std::string file_name, int error);
// For tests: flock of every folder fails with this error number (ENOLCK: a file system
// without locks; EBADF: a network disk), 0: none; and a lock file cannot be created, with
// this error number, 0: none.
void fail_locks_for_tests(int flock_error, int lock_file_error = 0);
// For tests: a commit stops dead before its step `step` (from 1: the record written, each
// rename, exchange or link that puts a file in its place or its old file aside, the
// record marked as done, each removal of an old file, the records removed), as if the
// program were killed there: with `kill`, it is (SIGKILL); else from then on this process
// writes, renames and removes nothing more and holds no folder, as a dead one, until the
// hook is set again (0: none), outside a press, which forgets the press that stopped.
void crash_at_for_tests(int step, bool kill = false);
// For tests: whether a commit stopped at the step of crash_at_for_tests().
bool crashed_for_tests();

}  // namespace zoq
