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
// A press writes all its files or none (text/commit.h), one press at a time in a folder
// (text/folder_lock.h); what a crash in the middle of one leaves is put in order by the
// next look at the folder (text/recovery.h).
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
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
  int unnamed_ = 0;  // the error of the press's record as it named the hidden file (0: named)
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
// The error number of a file whose hidden file, written whole, was removed or replaced
// by another program before it could take its place (no number of the system's).
inline constexpr int kHiddenFileGone = 0x10000;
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
// For tests: every look at the folder of a file opened for writing fails with this
// error number (EIO: a drive that cannot be read), 0: none.
void fail_folder_looks_for_tests(int error);

}  // namespace zoq
