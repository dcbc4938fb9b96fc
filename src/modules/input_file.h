#pragma once
// The reader of a module's input data file: what a record holds, what the file gives each
// value of it, and how a file that does not stand as its records do is named.
//
// A dialog's field table (modules/fields.h) declares the records: for each, the variables
// its values go to, in the order the file keeps them. The reader takes the file as a
// Fortran READ(5,*) a record takes it (text/listread.h), after it has made sure that the
// file holds its records whole: a record with more or fewer values than its fields, or a
// file that ends before its records do, is named with the file and the record, and none
// of its values is taken.
//
//   InputFile file("zoq-0101.TXT", {{1, {&v.B, &v.H, &v.A}}, {2, {&v.M}}});
//   const InputFile::Read got = file.read(path);
//   if (!got.ok) file.name_shape(path, ierr);   // "输入数据文件 zoq-0101.TXT 不完整！"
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
  size_t may_lack = 0;                         // items at its end that an older file's record lacks
  bool may_end = false;                        // read from its own line, which a slash closes
  std::function<void()> before;                // where it may end: the values of the items it lacks
  std::function<void()> unread;                // its values where an older file has no such record
  std::function<void()> tolerated;             // its values where it cannot be read at all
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
  InputFile(std::string name, std::vector<InputRecord> records);

  // What a reading of the file gave: whether its records were taken, and by record the
  // values that it left without one (a null value, or an item that cannot be read). A
  // record taken by `unread` or `tolerated` ends the reading; the records after it keep
  // their values, and so does a record with no entry in `nulls`.
  struct Read {
    bool ok = false;
    std::vector<std::vector<bool>> nulls;
  };
  Read read(const WorkingPath& path) const;

  // The shape of the file's records (whole where the file cannot be opened).
  InputShape shape(const WorkingPath& path) const;

  // Names a file whose records do not stand as declared, with the file and the record,
  // in a message box, and counts it.
  void name_shape(const WorkingPath& path, int& ierr) const;

 private:
  bool read_records(const WorkingPath& path, Read& out) const;
  bool read_lines(const WorkingPath& path, Read& out) const;
  bool line_a_record() const;

  std::string name_;
  std::vector<InputRecord> records_;
};

}  // namespace zoq
