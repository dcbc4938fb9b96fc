#pragma once
// Numbered file units, as the program uses them: 3 path file, 4 data bank, 5 input
// data file, 6 report read-back, 8 brief report, 9 calculation book, 11 and 18-27
// fiber data. Text units hold GBK lines ended by CR LF on disk (reading also takes
// bare LF); in memory the lines are UTF-8.
//
//   unit(8) << " b=" << I(5, b) << "; h=" << I(5, h) << endl;
//
// Writing to a unit that is not open does nothing. A file that cannot be opened makes
// the open return false. A file is replaced whole: its lines go to a file of another
// name beside it, which takes its place when the unit is closed, so that a write that
// fails (a full disk) leaves the file as it was, never cut. A failed write (also one
// found when the file is closed) is remembered until the unit is opened again, and
// kept in the list of write_failures().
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
  // missing file (and missing folders of its path) is created, an existing one is
  // replaced as the unit is closed. Any file open on this unit is closed first. False
  // where no file can be written in its place (a folder of that name, a folder that
  // takes no file).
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
  // keep_held_files() puts it there or drop_held_files() removes it.
  void hold() { held_ = true; }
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
  void note_failure(int error);
  bool put_out();

  int number_;
  std::string name_;
  std::filesystem::path target_;  // the file written, and the one that takes its place
  std::filesystem::path beside_;
  std::FILE* out_ = nullptr;
  std::string body_;
  bool held_ = false;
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

// A write that failed: the file (its Windows path) and the system's error number.
struct WriteFailure {
  std::string file;
  int error = 0;
};
// The writes that failed since the list was last cleared, in their order.
std::vector<WriteFailure>& write_failures();
// Why a write failed, in words ("磁盘空间已满").
std::string failure_reason(int error);

// Puts the files that held units wrote into their places; false where one could not be
// put there (kept in write_failures()) or was not written whole.
bool keep_held_files();
// Removes the files that held units wrote: the files of their names stay as they were.
void drop_held_files();

// For tests: every file written from now on fails as a write with this error number
// fails (0: none), as a full disk or a limit of the file size makes it fail.
void fail_writes_for_tests(int error);

}  // namespace zoq
