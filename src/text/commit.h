#pragma once
// The files of a press (a calculation's input data file, brief report and book) written
// all or none. While a batch lives, every file opened for writing (text/units.h) waits,
// once closed, under its hidden name beside its place. commit_files() and the end of the
// outermost batch put every file that waits into its place where no open or write of
// the batch failed; where one did, none takes its place: each hidden file is removed,
// each old file stays byte for byte, and a unit of the batch still open is discarded.
// The files take their places together: each old file stays aside (under the hidden
// name of its new file, exchanged with it; where the file system cannot exchange two
// names, under a second name of its own, as a hard link or, where it holds none either,
// moved there) until the last new file is in its place, and where a rename is refused
// each file placed before it is put back.
// A commit is whole across a crash (the program killed, the machine losing power): each
// new file is on the disk before it takes its place; the press keeps a record of intent
// in each folder that it writes (text/record.h), which names each hidden file before it
// is made, and, before the first file takes its place, each file, its new file and where
// its old file goes, sealed by a checksum, synced and given its whole name; the record is
// marked as done once every file is in its place and the folder synced (the commit's
// point of no return), and removed once the old files are. The next press or opening of
// the folder (text/recovery.h) finds what a dead press left and puts the case back whole,
// where its record and its files say that it can.
// A unit still open at a batch that ends well (the first stage of a calculation in two
// stages) stays open: the press goes on, and every file of it, those already closed
// included, takes its place as the batch in which the last of its units is closed ends
// (or as that unit is closed, outside a batch); the press holds its folders until then
// (text/folder_lock.h).
#include <filesystem>
#include <functional>
#include <string>

namespace zoq {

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
// For tests: a commit stops dead before its step `step` (from 1: the record, written and
// sealed, taking its whole name; each rename, exchange or link that puts a file in its
// place or its old file aside; the record marked as done; each removal of an old file;
// the records removed), as if the program were killed there: with `kill`, it is
// (SIGKILL); else from then on this process writes, renames and removes nothing more and
// holds no folder, as a dead one, until the hook is set again (0: none), outside a press,
// which forgets the press that stopped.
void crash_at_for_tests(int step, bool kill = false);
// For tests: whether a commit stopped at the step of crash_at_for_tests().
bool crashed_for_tests();

}  // namespace zoq
