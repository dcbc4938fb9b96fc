#pragma once
// Not for the program: the record of intent of a press (text/commit.h), as the commit
// writes it and the look after a crash reads it back (text/recovery.h).
//
// A press keeps a record in each folder that it writes. From its first hidden file
// there it is a record being written, ".zoq-writing.<pid>" (or "-k" after the process's
// number where that name stands already), which names each hidden file before the file
// is made; nothing in that folder has been replaced yet. As the commit begins, the
// files of the press, where each old file goes and the bytes of both are added, the
// record is sealed by a checksum of all it holds and synced, and only then takes its
// name ".zoq-commit.<pid>": a record of that name was whole when it took it, so that a
// record of that name that is not whole now was damaged afterwards, never cut by the
// crash. Its state byte is marked as the commit passes its point of no return.
//
//   ZOQ-COMMIT 0                  under way (1: done, the commit's point of no return;
//                                 2: done and put in order, the first record of a commit
//                                 of several folders kept for the records of the others,
//                                 or a record whose hidden files could not all be removed;
//                                 3: put back in order, its hidden files not all removed)
//   U <tab> 1000                  the user that the press ran as
//   H <tab> .a.OUT.4711.part      a hidden file made (each, in its order)
//   P <tab> id <tab> 0 <tab> 1 <tab> first    the commit, this record's place among the
//                                 records of its folders, and the first one's host path
//   F <tab> 0 <tab> size <tab> hash <tab> old size <tab> old hash <tab> old dev <tab>
//     old inode <tab> a.OUT <tab> .a.OUT.4711.part <tab> .a.OUT.4711-1.part
//                                 a file: fresh (no old file), its new and old bytes, its
//                                 name, its new file's hidden name and its old file's second
//   END <tab> 0123456789abcdef    the checksum of every byte before it (the state byte as 0)
//
// Every name is a name in the record's own folder: a file of the press, or a hidden
// name of the process whose number the record's own name carries.
//
// No press writes a record larger than kLargestRecord: each file of a press is named in
// an H line for each hidden name tried (at most kHiddenNames, each of at most 255 bytes)
// and in an F line (at most about 900 bytes), and the P line holds at most a host path:
// some 300 KB for a press of 16 files, the largest (226: its input data file, its brief
// report and nine case files). A record larger than that was made by no press.
#include <string>
#include <string_view>
#include <vector>

namespace zoq::press {

constexpr std::string_view kWritingPrefix = ".zoq-writing.";
constexpr std::string_view kCommitPrefix = ".zoq-commit.";
// Where the state byte stands ("ZOQ-COMMIT " before it).
constexpr size_t kStateAt = 11;
constexpr long long kLargestRecord = 1 << 20;

// What a name in a folder is of a record: none, a record being written or a record of a
// commit, and the process number that it carries.
struct RecordName {
  enum class Kind { None, Writing, Commit };
  Kind kind = Kind::None;
  std::string pid;
};
RecordName record_name(const std::string& name);
// The name of a record of this process of the kind, the k-th of its names.
std::string record_file_name(RecordName::Kind kind, int k);

// The process number that a hidden name (".NAME.<pid>.part", ".NAME.<pid>-k.part")
// carries, "" where the name is none; `file` takes NAME.
std::string hidden_pid(const std::string& name, std::string* file = nullptr);

// Whether a name names a file in its folder (no folder, no separator).
bool plain_name(const std::string& name);

struct RecordedFile {
  bool fresh = false;                      // no file stood at its place
  unsigned long long size = 0, hash = 0;   // the new file's bytes
  unsigned long long old_size = 0, old_hash = 0, old_dev = 0, old_ino = 0;  // the old file
  std::string name, beside, aside;  // its place, the new file's hidden name, the old file's second name
};
struct Record {
  bool done = false;
  bool settled = false;  // put in order (state 2 or 3): only its hidden files may be left
  unsigned uid = 0;
  std::vector<std::string> hidden;
  std::string id;       // of the commit, the same in the record of each of its folders
  int index = 0;        // this record's place among them, marked in this order
  int count = 1;
  std::string first;    // the host path of the first record, where there are more
  std::vector<RecordedFile> files;
};

// The first lines of a record being written, and the line that names a hidden file.
std::string record_head(unsigned uid);
std::string hidden_line(const std::string& name);
// The lines that a commit adds: its place and its files.
std::string commit_lines(const Record& r);
// The END line that seals a record's text.
std::string seal_of(std::string_view text);

// Reads a record of a commit: false where its bytes are not a whole record, sealed as
// written (a record cut, a line changed, dropped or added, its head altered).
bool read_whole_record(const std::string& bytes, Record& r);

// What a record being written names: false where a whole line of it is none of its
// lines (what a crash cut from its last line, or left as zeros, is no line of it).
struct WritingNames {
  bool has_uid = false;
  unsigned uid = 0;
  std::vector<std::string> hidden;
};
bool read_writing_record(std::string bytes, WritingNames& w);

}  // namespace zoq::press
