#pragma once
// Numbered file units, as the program uses them: 3 path file, 4 data bank, 5 input
// data file, 6 report read-back, 8 brief report, 9 calculation book, 11 and 18-27
// fiber data. Text units hold GBK lines ended by CR LF on disk (reading also takes
// bare LF); in memory the lines are UTF-8.
//
//   unit(8) << " b=" << I(5, b) << "; h=" << I(5, h) << endl;
//
// Writing to a unit that is not open does nothing. A file that cannot be opened makes
// the open return false; a failed write (also one found when the file is closed) is
// remembered until the unit is opened again.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "text/fortran.h"

namespace zoq {

struct Endl {};
inline constexpr Endl endl{};

class Unit {
 public:
  explicit Unit(int number) : number_(number) {}
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  int number() const { return number_; }

  // Opens the file that a Windows path names for writing from its first line: a
  // missing file (and missing folders of its path) is created, an existing one is
  // emptied. Any file open on this unit is closed first.
  bool open_write(std::string_view windows_path);
  // Opens an existing file for reading lines.
  bool open_read(std::string_view windows_path);
  bool is_open() const { return out_.is_open() || in_.is_open(); }
  bool writing() const { return out_.is_open(); }
  // Closes the file; an unfinished line is written as a last record.
  void close();
  // True when a write has failed since the file was opened (still after close()).
  bool failed() const { return failed_; }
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
  // Reads the next line as UTF-8 (false at the end of the file).
  bool read_line(std::string& utf8);
  // Reads the next line as its GBK bytes (false at the end of the file). A line ends at
  // CR LF, at LF, or at a CR alone; a UTF-8 byte-order mark before the first line is no
  // part of it.
  bool read_bytes_line(std::string& gbk);

 private:
  bool open_host_write(const std::filesystem::path& p);

  int number_;
  std::string name_;
  std::ofstream out_;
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

}  // namespace zoq
