#pragma once
// The data bank "BANK.YEQ": the paged record store that keeps the program's
// precomputed tables (the column bar-layout table, the two-way slab coefficient
// tables) in a direct-access file of the project folder.
//
// Design. Everything the store keeps between calls lives in one RecordStore object
// that the shell owns for the whole run (no static state):
//   - the workspace IA(1) to IA(N), one array of 32-bit words: a control block of 400
//     words (IA(1) to IA(400)), then the areas of the logical files, each beginning with
//     its directory of the records, then the resident copies of the records;
//   - the page buffer: one page of 512 words, the number of the file record it holds and
//     whether it holds changes that are not yet in the file, and the count of file records
//     written in this run;
//   - the bank file itself, opened in place (an existing file is neither emptied nor
//     shortened).
// The append position, the next free place of the file, is kept in control words 91 and
// 92 of the workspace; the start-up reads it with append_position(), hands it to CREATF,
// PUTREC, MNAREC and SAVMST and stores it back with set_append_position().
//
// The routines carry the store's own names. Sizes, offsets and positions
// count 32-bit words; a REAL is kept in a word by its bit pattern. A file position is a
// (block, word) pair: block b is file record b+1, whose first 2,048 bytes are the 512
// little-endian words of the block and whose other 6,144 bytes are zero.
//
// Errors. A bad request is reported by ERRORZ (a brief-report line, a text in the
// current editor window and the "严重错误!" message box), then the routine returns at
// once, so that nothing is read or written outside the workspace, the caller's buffer
// or the file; a value that the routine returns is then 0 (IGETDR, INFRET's length).
// The one exception is OPFILE with a directory length that is not a multiple of 4
// (error 10): the area is set up before the report and the directory is finished after
// it. No caller needs to test for an error; the routines that carry out a request
// return true, false after a report. Requests that could reach outside the workspace
// or the file are refused with the number that fits them best: a file number below 1
// (1), a record number below 1 or an entry outside the directory (0), a negative
// length (4), a directory that does not fit in its area (10), an item number below 1
// (1001), a file position before the first block (6, file and record given as 0).
// While no brief report is open the report lines are dropped (a unit that is not open
// takes nothing), and while no editor window is open the kit drops the editor text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string_view>
#include <vector>

#include "text/paths.h"

namespace zoq {

// A place in the bank file: the block (which file record block + 1 holds) and the word,
// 0 to 511 once normalised.
struct Position {
  std::int32_t block = 0;
  std::int32_t word = 0;
  bool operator==(const Position&) const = default;
};

// Normalises a position: 0 <= word < 512, whole pages moved into the block.
void MOD2(Position& pos);

// Copies A(IFROM+1)..A(IFROM+N) onto B(ITO+1)..B(ITO+N) (1-based words). When the two
// are the same array and the target lies higher, the words are copied from the last
// one back so that none is overwritten before it is copied. A range outside either
// array copies nothing.
void TRVECT(int n, int ifrom, int ito, std::span<const std::int32_t> a, std::span<std::int32_t> b);

// Reports error number I of the store with the values J, K, L: the brief-report line
// "      ERROR" with four I12 fields, the text "第   I号错误,I=    J ,J=           K,K=           L"
// followed by CR LF in the current editor window, and the message box "严重错误!".
void ERRORZ(int i, int j, int k, int l);

// Writes an empty line and " >>>$$$<<< error" ICODE(I5) CH(A1) I1(I3) I2(I9) I3(I9)
// to the brief report (unit 8).
void ERRI(int icode, std::string_view ch, int i1, int i2, int i3);

class RecordStore {
 public:
  static constexpr int kPageWords = 512;
  static constexpr int kRecordBytes = 8192;
  // The workspace size that the program gives the store.
  static constexpr int kWorkspaceWords = 5499970;

  RecordStore() = default;
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // Opens the bank file that a Windows path names, for reading and writing in place; a
  // missing file is created (its folder is not). False when it cannot be opened.
  bool open(std::string_view windows_path);
  bool is_open() const { return file_.is_open(); }
  // True once a read or a write of the bank file has failed.
  bool file_failed() const { return file_failed_; }

  // ---------------------------------------------------------------- set-up
  // Clears the workspace and sets the control block and the page state for N words.
  void INISSCA(int n);
  // Opens logical file IFILE with an area of NWORDS words, a directory of NHDR words and
  // NREC records; gives the directory its room in the file at POS (advanced past it)
  // and returns its coded file address in IADDR.
  bool CREATF(int ifile, int nwords, int& iaddr, int nhdr, int nrec, Position& pos);
  // The workspace half of CREATF: the area and the directory of logical file IFILE.
  bool OPFILE(int ifile, int nwords, int iaddr, int nhdr, int nrec);

  // ---------------------------------------------------------------- records
  // Makes record IREC resident with room for LEN words (raised to a multiple of 4);
  // new room is zero.
  bool ALLOCV(int ifile, int irec, int len);
  // The directory entry of kind KIND (1 address code, 2 length, 3 residence) of record
  // IREC; for kind 3 of a resident record the workspace index x, the record being
  // IA(x+1) onward; 0 for a record that is not resident.
  int IGETDR(int ifile, int kind, int irec) const;
  // Gives record IREC (LEN words) its place in the file at POS, advances POS past it and
  // writes the resident copy there.
  bool PUTREC(int ifile, int irec, int len, Position& pos);
  // Writes the resident copy of record IREC to its place in the file.
  bool WTRECD(int ifile, int irec);
  // Gives up the resident copy of record IREC; its place and length stay known.
  bool SWRECD(int ifile, int irec);
  // Makes record IREC resident by reading it from the file, unless it is resident
  // already. IERR becomes 0.
  bool LDRECD(int ifile, int irec, int& ierr);
  // The position of record IREC in the file.
  bool RECBS2(int ifile, int irec, Position& pos) const;

  // ---------------------------------------------------------------- multi-item records
  // Creates record IREC as a resident multi-item header of kind KIND (10: items of one
  // length, 20: each item with its own length) for NITEM items and gives it its place in
  // the file at POS.
  bool MNAREC(int kind, int nitem, int ifile, int irec, Position& pos);
  // Writes item ITEM, the LEN words BUF(1)..BUF(LEN), at POS and notes its address (and
  // for kind 20 its length) in the resident header; advances POS without normalising it.
  bool SAVMST(int ifile, int irec, int item, std::span<const std::int32_t> buf, int len, Position& pos);
  bool SAVMST(int ifile, int irec, int item, std::span<const float> buf, int len, Position& pos);
  // Reads (MODE 1) item ITEM into BUF(1) onward and returns its length in LEN. An item
  // that was never stored has length 0; words that do not fit in BUF are not
  // transferred.
  bool INFRET(int mode, int ifile, int irec, int item, std::span<std::int32_t> buf, int& len);
  bool INFRET(int mode, int ifile, int irec, int item, std::span<float> buf, int& len);

  // ---------------------------------------------------------------- paging
  // Moves N words between ARRAY(OFF+1)..ARRAY(OFF+N) (ARRAY(k) is array[k-1]) and the
  // file from POS on: MODE > 0 reads the file, MODE <= 0 writes it. POS is normalised in
  // place. Words outside the array are not transferred.
  void INOUT(int mode, Position& pos, int off, int n, std::span<std::int32_t> array);

  // ---------------------------------------------------------------- the workspace
  // Control word 91 and 92: the append position.
  Position append_position() const;
  void set_append_position(const Position& pos);
  // IA(i), 0 outside the workspace.
  std::int32_t word(int i) const;
  // The n words IA(x+1)..IA(x+n), e.g. a resident record at the index IGETDR gives;
  // empty when they are not all inside the workspace. The span holds until the next call
  // that writes into the workspace: the words in use may then move.
  std::span<std::int32_t> words(int x, int n);
  std::span<const std::int32_t> words(int x, int n) const;

  // ---------------------------------------------------------------- the page
  // The file record the page holds: 0 none, negative while it holds changes that are
  // not yet in the file.
  int page_record() const { return page_changed_ ? -page_record_ : page_record_; }
  // File records written in this run.
  int records_written() const { return written_; }

 private:
  // The index into ia_ of directory entry KIND of record IREC of file IFILE, after the
  // checks of IGETDR (reported through ERRORZ); 0 when the request is refused.
  int entry(int ifile, int kind, int irec) const;
  // IGETDR that tells a refused request (false) from an entry of 0.
  bool getdr(int ifile, int kind, int irec, int& v) const;
  // IA(1) onward, so that ARRAY(k) of INOUT is IA(k), with IA(off+1)..IA(off+n) in use.
  std::span<std::int32_t> workspace(int off, int n);
  // Brings the words below index `end` into use (up to the size of the workspace).
  void reach(std::size_t end) const;
  // INOUT on a caller's array of words or REALs; a const array is only written out.
  template <typename T>
  void transfer(int mode, Position& pos, int off, int n, std::span<T> array);
  template <typename T>
  bool save_item(int ifile, int irec, int item, std::span<const T> buf, int len, Position& pos);
  template <typename T>
  bool fetch_item(int mode, int ifile, int irec, int item, std::span<T> buf, int& len);
  // The base B of a logical file (control word 47 + IFILE).
  int base(int ifile) const { return word(47 + ifile); }
  void set(int i, std::int32_t v);
  // The position that a logical file's directory has in the file.
  Position directory_position(int b) const;

  void write_record(int record, const std::array<std::int32_t, kPageWords>& page);
  void read_record(int record);
  // Makes the page hold file record r, adding and writing back records as needed.
  void page_in(int r);

  // The workspace IA(0)..IA(size_-1). Only the part in use is held: ia_[i] is IA(i) for i
  // below ia_.size(), and every word above it is zero. It grows on first use of a word,
  // so that the start-up neither fills nor keeps 22 MB that the tables never touch.
  static constexpr std::size_t kFirstWords = 4096;
  std::size_t size_ = 1;
  mutable std::vector<std::int32_t> ia_ = std::vector<std::int32_t>(1, 0);
  std::array<std::int32_t, kPageWords> page_{};
  int page_record_ = 0;
  bool page_changed_ = false;
  int written_ = 0;
  std::fstream file_;
  bool file_failed_ = false;
};

// The start-up of the data bank, in this order: "BANK.YEQ" is written into the name
// slot (bytes LPATH+1 to LPATH+20) of a copy of the working path and that file is
// opened; INISSCA(5,499,970); CREATF(1, 1,500,000, address, 80, 16, append position);
// RPJBASE (the column bar-layout table, record (1, 12)); store_slab_tables (TWPBASE,
// the two-way slab coefficient tables, record (1, 16)); LDRECD(1, 12, status), which
// leaves the bar-layout table resident for the lookups.
// False when the bank file cannot be opened; the workspace and logical file 1 are then
// set up all the same, without tables: the bar-layout lookups treat every section as
// one that is not in the table.
using BankTablesWriter = void (*)(RecordStore&);
bool build_data_bank(RecordStore& store, int lpath, const WorkingPath& path, BankTablesWriter store_slab_tables);

}  // namespace zoq
