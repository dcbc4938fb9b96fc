#pragma once
// The reader of a module's input data file: what a record holds, what the file gives each
// value of it, and how a file that cannot be read as its records stand is named.
//
// A dialog's field table (modules/fields.h) declares the records: for each, the variables
// its values go to and their names, in the order the file keeps them. The reader takes
// the file as a Fortran READ(5,*) takes a record (text/listread.h), once it has made sure
// that the file holds its records whole: an empty file, a folder or a file that cannot be
// opened in its place, a record with more or fewer values than its fields, or a file that
// ends before its records do, is named with the file (and the record), and none of its
// values is taken. In a file whose records stand whole, a value that cannot be read into
// its variable (a word, "200." for an integer, a NUL byte) costs itself alone: it is
// named with the file, its line and its name, and its variable keeps what it held.
//
//   InputFile file("zoq-0101.TXT", {{1, {&v.B, &v.H}, {"B", "H"}}, {2, {&v.M}, {"M"}}});
//   const InputFile::Read got = file.read(path);
//   file.name(got, ierr);   // "输入数据文件 zoq-0101.TXT 第 1 行的 H 无法读取！"
#include <cstddef>
#include <functional>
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
  size_t may_lack = 0;                         // items at its end that an older file's record lacks
  bool may_end = false;                        // read from its own line, which a slash closes
  std::function<void()> before;                // where it may end: the values of the items it lacks
  std::function<void()> unread;                // its values where an older file has no such record
};

// How the records of an input data file stand against their declaration: whole, or
// where the first fault is.
struct InputShape {
  int record = 0;     // the record with more or fewer values than its fields, from 1
  size_t want = 0;    // its fields
  size_t got = 0;     // its values
  bool cut = false;   // the file ends before its records
  bool whole() const { return record == 0 && !cut; }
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
    Misshapen,   // records that do not stand as declared
    Records,     // records read
  };
  // A value that cannot be read into its variable.
  struct Unreadable {
    size_t record = 0;  // the record, from 0
    size_t item = 0;    // its place in the record, from 0
    int line = 0;       // the line of the file that holds it, from 1
  };
  // What a reading of the file gave: by record, the values that it left without one (a
  // null value, or an item that cannot be read), and the values that cannot be read. A
  // record taken by `unread` ends the reading; the records after it keep their values,
  // and so does a record with no entry in `nulls`.
  struct Read {
    Found found = Found::None;
    std::vector<std::vector<bool>> nulls;
    std::vector<Unreadable> unreadable;
    // Whether the file's records were taken.
    bool taken() const { return found == Found::Records; }
    // Whether the file was taken with every value of it: the file as a press may write it
    // again, keeping what it refuses.
    bool whole() const { return taken() && unreadable.empty(); }
  };
  Read read(const WorkingPath& path) const;

  // Whether anything stands under the file's name (a file, empty or not, or a folder).
  static bool present(const WorkingPath& path);

  // The shape of the file's records (whole where the file cannot be opened).
  InputShape shape(const WorkingPath& path) const;

  // Names in message boxes, each counted, what a reading found that the dialog cannot
  // show: an empty file, a file that cannot be read, records that do not stand as
  // declared (with the record), each value that cannot be read (with its line and name).
  void name(const WorkingPath& path, const Read& got, int& ierr) const;

 private:
  bool read_records(const WorkingPath& path, Read& out) const;
  bool read_lines(const WorkingPath& path, Read& out) const;
  bool line_a_record() const;
  bool record_line(const std::string& line, size_t want) const;
  void name_shape(const WorkingPath& path, int& ierr) const;

  std::string name_;
  std::vector<InputRecord> records_;
  std::vector<std::string> after_;
};

}  // namespace zoq
