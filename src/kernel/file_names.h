#pragma once
// File names in the project folder. The working path holds the project folder in bytes
// 1 to L (L = 11 for "D:\ZOQPROJ\") and a file name in the name slot, bytes L + 1 to
// L + 20; trimmed of its trailing blanks it names the file.
#include <string_view>

#include "text/paths.h"

namespace zoq {

// Writes name, cut or padded with blanks to 20 GBK bytes, into the name slot behind a
// folder of l bytes; the rest of the path stays as it is. The whole slot is rewritten,
// so a shorter name leaves nothing of a longer one. A double-byte character that would
// straddle the end of the slot becomes a blank.
void PATHANDNAMEF(int l, std::string_view name, WorkingPath& path);

// Opens the input data file that the working path names on unit 5 for writing from
// its first line. A file that cannot be opened makes the result false: the dialog
// routine counts it as an input error, so that the calculation does not run on values
// that were not saved. A press names it once with the system's reason as it ends (the
// shell's as_a_press); a read-back outside a press names it in a message box ("错误！").
bool open_data_file(const WorkingPath& path);

// A press writes its input data file only where its read-back accepts it: while a hold
// lives, the file that open_data_file opens is written beside its place as it is closed
// and waits there; keep_data_file() lets it take its place with the press's other files
// once the press is accepted, and a hold that ends without that removes it, leaving the
// input data file byte for byte as it was.
class DataFileHold {
 public:
  DataFileHold();
  ~DataFileHold();
  DataFileHold(const DataFileHold&) = delete;
  DataFileHold& operator=(const DataFileHold&) = delete;
};

// Lets the input data file held by the press take its place as the press's files do:
// false where it, or another file of the press, could not be opened or written whole
// (the failure is in write_failures()).
bool keep_data_file();

}  // namespace zoq
