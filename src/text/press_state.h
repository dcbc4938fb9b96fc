#pragma once
// Not for the program: what the units (text/units.h), the commit of a press
// (text/commit.h), the folder lock (text/folder_lock.h) and the recovery after a crash
// (text/recovery.h) share: the files that the press under way holds, the folders it
// holds, the records of its commits being written, and the few plain-file helpers that
// each of them uses on the disk.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/units.h"

namespace zoq::press {
namespace fs = std::filesystem;

// A file written and closed, waiting under its hidden name beside its place.
struct HeldFile {
  fs::path beside;
  fs::path target;
  fs::path folder;  // the folder written, which the press holds while it writes
  std::string name;
  bool whole = true;
  bool awaits_keep = false;  // held: takes its place only once kept
  bool kept = false;
  int error = 0;  // the failed write of a held file, counted once it is kept
  unsigned long long dev = 0, ino = 0;  // the hidden file as its unit created it
  unsigned long long size = 0, hash = 0;  // its bytes
};

// A folder held by the press under way: an advisory lock on the folder itself (`fd`), or
// a lock file in it.
struct FolderHold {
  unsigned long long dev = 0, ino = 0;  // the folder
  int fd = -1;
  fs::path lock_file;
  unsigned long long lock_dev = 0, lock_ino = 0;
  std::string lock_bytes;  // what it says: this process and its machine
};

// The record of a commit being written in a folder (text/record.h): the hidden files that
// the press has made there since its last commit in that folder, each named in it before
// it is made.
struct WritingRecord {
  fs::path folder;
  unsigned long long dev = 0, ino = 0;  // the folder
  fs::path path;
  std::string owner;  // the Windows path of a file of the press in that folder
  int fd = -1;
  std::string text;                  // what it holds so far
  std::vector<fs::path> hidden;      // the hidden files named in it
};

// The files of the press under way (and the held files outside one).
struct Batch {
  int depth = 0;
  bool failed = false;            // an open or a write of the batch failed
  bool carried = false;           // a press gone on to its next stage with units open
  std::vector<HeldFile> held;     // closed, waiting beside their places
  std::vector<Unit*> opened;      // the units opened for writing during the batch
  std::vector<Unit*> writing;     // every unit writing, in a batch or not
  std::vector<FolderHold> holds;  // the folders held
  std::vector<WritingRecord> records;  // the records being written, a folder each
  std::function<void(int)> wait;  // the timed wait of the program, in hundredths
};
// Never destroyed: a unit closed as the program ends still finds it.
Batch& batch();

// The hidden files that units of this process made and that are not yet placed or
// removed: no look for the leftovers of a dead press takes them.
std::set<fs::path>& live_hidden();

// ------------------------------------------------------------------ what tests inject

int& failing_writes();
struct FailingName {
  std::string name;  // lower case
  int error = 0;
};
FailingName& failing_opens();
FailingName& failing_renames();
int& failing_removals();
bool& no_exchange();
bool& no_links();

// Whether the press under way stopped dead at a step of its commit, as if killed there
// (tests only; text/commit.h, crash_at_for_tests): it then writes, renames and removes
// nothing more and holds no folder.
bool dead();

// The user that the program runs as (its effective user), or the one that a test makes
// it take itself for (text/recovery.h, run_as_user_for_tests).
unsigned running_user();

// ------------------------------------------------------------------ plain files

std::string lower(std::string s);

// FNV-1a, 64 bits: the bytes of a new file, by which a record tells it from the old one.
unsigned long long hash_of(std::string_view bytes);

// This process's number as the names of its files carry it.
std::string own_pid();

// The hidden names beside a file under which it may be written before it takes its
// place: ".NAME.<pid>.part", then ".NAME.<pid>-k.part" where one stands already.
constexpr int kHiddenNames = 64;
fs::path hidden_name(const fs::path& target, int k);

// Whether what stands at `p` is the file made there (a link or a file put in its place
// since is never taken for it).
bool is_made(const fs::path& p, unsigned long long dev, unsigned long long ino);
// Whether a plain file (no link, no folder) stands at `p`.
bool is_plain_file(const fs::path& p);

// The Windows path of a file beside the file `name` (a Windows path).
std::string windows_name_of(const std::string& name, const fs::path& hidden);
// The folder part of a Windows path ("D:\ZOQPROJ\").
std::string windows_folder_of(const std::string& name);

// Empties a hidden file that cannot be removed, so that it keeps no copy of a file at
// full size; only the one made, and only where no other name shares its bytes.
bool empty_made(const fs::path& p, unsigned long long dev, unsigned long long ino);
// Removes a plain file, as a test may refuse it: 0, or the system's error number.
int remove_plain(const fs::path& p);
// Removes a hidden file beside the file `owner` (a Windows path), only where it is the
// one made; one that cannot be removed (an append-only folder) is emptied and kept in
// the list of left_behind().
void remove_made(const fs::path& p, unsigned long long dev, unsigned long long ino, const std::string& owner);
// Syncs a folder, so that the names renamed in it stand after a power loss: 0, or the
// system's error number (none where the file system cannot sync a folder).
int sync_folder(const fs::path& folder);

// What stands at a host path: nothing, what cannot be read as a file, or a file.
FileImage image_of_path(const fs::path& p);
bool same_place(const fs::path& a, const fs::path& b);
// Whether the plain file at `p` holds these bytes (by their size and hash).
bool holds_bytes(const fs::path& p, unsigned long long size, unsigned long long hash);
// Renames `from` to `to` where nothing stands at `to`: 0, or the system's error number.
int rename_to_free(const fs::path& from, const fs::path& to);

// ------------------------------------------------------------------ across the files

// text/folder_lock.cpp: holds the folder that a press writes (a folder newly held is
// looked at for what a press that no longer runs left in it); false where another press
// holds it beyond a moment's wait (none where `wait` is false).
bool hold_folder(const fs::path& folder, const std::string& windows_folder, bool wait = true);
// Whether each lock file that the press holds its folders by still stands as it made it
// (the file itself, saying what it said).
bool lock_files_stand();
void release_folders();
// Lets the folders go once nothing of this process writes them.
void release_if_idle();

// text/commit.cpp: names a hidden file in the record being written in its folder before
// it is made: 0, or the system's error number (the file is then not to be made).
int name_hidden_file(const fs::path& hidden, const std::string& owner);
// Puts the files in their places together (the commit).
bool place_together(const std::vector<HeldFile>& files);
// The records being written whose hidden files are all gone are removed.
void retire_writing_records();

// text/recovery.cpp: puts in order what presses that no longer run left in a folder
// that this process has just taken hold of.
void recover_held(const fs::path& folder, const std::string& windows_folder);

// text/units.cpp: forgets a unit that no longer writes; remembers a file put in its
// place as written, where it is the input data file that a dialog read.
void forget_writing(Unit* u);
void remember_placed(const fs::path& target);

}  // namespace zoq::press
