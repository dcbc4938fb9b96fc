#pragma once
// The reader of a module's input data file: what a record holds, what the file gives each
// value of it, and how a file that cannot be read as its records stand is named.
//
// A dialog's field table (modules/fields.h) declares the records: for each, the variables
// its values go to and their names, in the order the file keeps them. The reader finds
// the lines of each record (one a record as the program writes them; a record written on
// more lines, as a READ runs on into the next line, is taken so where the lines after it
// still hold the records that follow), then takes each record's values as a Fortran
// READ(5,*) takes them (text/listread.h). An empty file, a folder or a file that cannot be
// opened in its place is named with the file, and none of its values is taken. Otherwise
// each value costs itself alone: one that cannot be read into its variable (a word, "200."
// for an integer, a NUL byte, a slash and the values after it in its record), one left
// blank (a null value: ",," or blanks between two commas), or one that its record or the
// file lacks, is named with the file, its line and its name, and its variable keeps what
// it held. What a record holds beyond its fields (a value appended, a note after its last
// value), and a line of values after the last record, is named with its line as not
// read; the values before it are taken in their places. A record that an older file
// lacks, where the table gives its values, and a last record without its line end (a file
// that may be cut inside its last value) are named as well, the values taken shown.
//
//   InputFile file("zoq-0101.TXT", {{1, {&v.B, &v.H}, {"B", "H"}}, {2, {&v.M}, {"M"}}});
//   const InputFile::Read got = file.read(path);
//   file.name(got, ierr);   // "输入数据文件 zoq-0101.TXT 第 1 行的 H 无法读取！"
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text/listread.h"
#include "text/paths.h"

namespace zoq {

// One record of an input data file as a field table declares it.
struct InputRecord {
  int line = 0;                                // its number among the table's records, from 1
  std::vector<ListReader::Target> values;      // the variables of its values, in order
  std::vector<std::string> names;              // their names, as the file's name line gives them
  std::vector<bool> own;                       // the values that the module sets itself
  size_t may_lack = 0;                         // items at its end that an older file's record lacks
  std::function<void()> before;                // the values of the items an older file lacks
  std::function<void()> unread;                // its values where an older file has no such record
};

class InputFile {
 public:
  // `after`: the lines that the file holds after its records (its notes and name lines),
  // which never count as a record.
  InputFile(std::string name, std::vector<InputRecord> records, std::vector<std::string> after = {});

  // What stands in the project folder under the file's name.
  enum class Found {
    None,        // no file: the dialog's defaults, without a word
    Empty,       // a file of no bytes
    Unreadable,  // a folder, or a file that cannot be opened
    Records,     // records read
  };
  // What the reader names of a value, or of a record.
  enum class Fault {
    Unreadable,    // a value that cannot be read into its variable (a slash too)
    Missing,       // a value that its record lacks or leaves blank, or a record that the file lacks
    Surplus,       // what a record holds beyond its fields, or a line of values after the last
    Taken,         // the values of a record (or of its last items) that an older file lacks
    Unterminated,  // a last record without its line end: its last value may be cut
  };
  struct Named {
    Fault fault = Fault::Unreadable;
    size_t record = 0;  // the record, from 0
    size_t item = 0;    // the first of its values concerned, from 0
    int line = 0;       // the line of the file that holds it, from 1 (0: none)
    std::string taken;  // Taken: the values taken, as "NAME=value, ..."
    size_t count = 0;   // Surplus: the items of the line (0: a line after the last record)
    bool blank = false; // Missing: a null value in its place (the file keeps its other values)
  };
  // What a reading of the file gave, by record: the values that it left without one (a
  // null value, an item that cannot be read, one that is missing), those of them that it
  // names, and the text of each value as the file holds it (GBK) where it stands alone
  // between its commas (the last of its line with the comma after it, where the line
  // ends with one); and the faults named, in the order of the file.
  struct Read {
    Found found = Found::None;
    std::vector<std::vector<bool>> nulls;
    std::vector<std::vector<bool>> named_items;
    std::vector<std::vector<std::optional<std::string>>> texts;
    std::vector<Named> named;
    // Whether the file's records were taken.
    bool taken() const { return found == Found::Records; }
    // Whether the file was taken with every value of it but its blanks: the file as a
    // press may write it again, keeping what it refuses (a blank as a null value).
    bool whole() const;
  };
  Read read(const WorkingPath& path) const;

  // Whether anything stands under the file's name (a file, empty or not, or a folder).
  static bool present(const WorkingPath& path);

  // Names in message boxes what a reading found that the dialog cannot show: an empty
  // file, a file that cannot be read, each value that cannot be read or is missing or
  // blank (with its line and name), each record that the file lacks, each line that holds
  // more than its record's fields or values after the last record, each counted; and,
  // without a count, the values taken for what an older file lacks and a last record that
  // may be cut, whose values the dialog shows.
  void name(const Read& got, int& ierr) const;

 private:
  struct Lines;
  void find_records(const Lines& file, std::vector<std::vector<size_t>>& spans, std::vector<Named>& surplus) const;
  void read_record(size_t k, const Lines& file, const std::vector<size_t>& span, Read& out) const;
  bool record_line(const std::string& line, size_t want) const;
  size_t value_lines_from(const Lines& file, size_t from) const;
  size_t values_from(const Lines& file, size_t from) const;

  std::string name_;
  std::vector<InputRecord> records_;
  std::vector<std::string> after_;
};

}  // namespace zoq
