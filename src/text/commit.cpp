#include "text/commit.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/press_state.h"
#include "text/record.h"

namespace zoq {

namespace press {

namespace {

// A commit stopped dead at a step, for tests (crash_at_for_tests).
struct CrashHook {
  int step = 0;
  bool kill = false;
  int taken = 0;      // the steps of the commit under way so far
  bool dead = false;  // stopped: nothing more is written, renamed or removed
};
CrashHook& crash_hook() {
  static CrashHook h;
  return h;
}

std::map<std::string, int>& failing_put_backs() {
  static auto* f = new std::map<std::string, int>;  // by name in lower case
  return *f;
}

// Forgets the folders held as a killed process does: the locks go with its descriptors,
// a lock file stays.
void drop_holds_as_dead() {
  for (const FolderHold& h : batch().holds) {
    if (h.fd >= 0) ::close(h.fd);
  }
  batch().holds.clear();
}

// Whether the commit under way stops dead before this step, as a program killed there
// would (tests only).
bool stops_here() {
  CrashHook& h = crash_hook();
  if (h.dead) return true;
  if (h.step == 0 || ++h.taken < h.step) return false;
  if (h.kill) ::kill(::getpid(), SIGKILL);
  h.dead = true;
  drop_holds_as_dead();
  return true;
}

}  // namespace

bool dead() { return crash_hook().dead; }

// ------------------------------------------------------------------ the record being written

namespace {

// Creates a record of this process of the kind in a folder, under a name that stands
// nowhere yet: its descriptor, or -1 (errno set).
int create_record(const fs::path& folder, RecordName::Kind kind, fs::path& path) {
  for (int k = 0; k < kHiddenNames; ++k) {
    path = folder / record_file_name(kind, k);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Adds to a record being written: 0, or the system's error number (then the record is
// as it was, no line cut).
int add_to(WritingRecord& w, const std::string& text) {
  // No record is larger than the look after a crash reads (text/record.h).
  if (w.text.size() + text.size() > static_cast<size_t>(kLargestRecord)) return EFBIG;
  // A write cut short (a limit of the file size) is followed by one that says why.
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(w.fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      const int e = n < 0 ? errno : EIO;
      if (::ftruncate(w.fd, static_cast<off_t>(w.text.size())) == 0) ::lseek(w.fd, 0, SEEK_END);
      return e;
    }
    done += static_cast<size_t>(n);
  }
  w.text += text;
  return 0;
}

// A record being written in a folder, naming these hidden files: 0, or the system's error
// number (then none stands).
int begin_record(const fs::path& folder, const struct stat& dir, const std::string& owner,
                 const std::vector<fs::path>& hidden, WritingRecord& w) {
  w = WritingRecord();
  w.folder = folder;
  w.dev = static_cast<unsigned long long>(dir.st_dev);
  w.ino = static_cast<unsigned long long>(dir.st_ino);
  w.owner = owner;
  errno = 0;
  w.fd = create_record(folder, RecordName::Kind::Writing, w.path);
  if (w.fd < 0) return errno != 0 ? errno : EIO;
  std::string text = record_head(running_user());
  for (const fs::path& h : hidden) text += hidden_line(h.filename().string());
  if (const int e = add_to(w, text)) {
    ::close(w.fd);
    ::unlink(w.path.c_str());
    return e;
  }
  w.hidden = hidden;
  return 0;
}

}  // namespace

// Mended: a hidden file was known as a press's own by the shape of its name alone, so
// that the look after a crash removed any file shaped ".NAME.<digits>.part". Each is now
// named in the press's record before it is made.
int name_hidden_file(const fs::path& hidden, const std::string& owner) {
  const fs::path folder = hidden.parent_path();
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) return errno;
  std::vector<WritingRecord>& records = batch().records;
  auto w = std::find_if(records.begin(), records.end(), [&](const WritingRecord& r) {
    return r.dev == static_cast<unsigned long long>(dir.st_dev) && r.ino == static_cast<unsigned long long>(dir.st_ino);
  });
  if (w == records.end()) {
    WritingRecord made;
    if (const int e = begin_record(folder, dir, owner, {}, made)) return e;
    records.push_back(made);
    w = records.end() - 1;
  }
  if (const int e = add_to(*w, hidden_line(hidden.filename().string()))) return e;
  w->hidden.push_back(hidden);
  return 0;
}

// Removes a record being written whose hidden files are all gone (placed or removed);
// one that cannot be removed is emptied, so that it names nothing, and kept in the list of
// left_behind().
void retire_writing_records() {
  if (dead()) return;
  std::vector<WritingRecord> still;
  for (WritingRecord& w : batch().records) {
    if (std::any_of(w.hidden.begin(), w.hidden.end(), [](const fs::path& h) { return live_hidden().count(h) > 0; })) {
      still.push_back(w);
      continue;
    }
    const int e = remove_plain(w.path);
    if (e != 0) left_behind().push_back({windows_name_of(w.owner, w.path), e, ::ftruncate(w.fd, 0) == 0, {}});
    ::close(w.fd);
  }
  batch().records.swap(still);
}

// ------------------------------------------------------------------ the record of a commit

namespace {

// The records of a commit under way, one in each folder of its press, open to be marked.
struct Records {
  std::vector<fs::path> paths;
  std::vector<std::string> owners;  // a file of the press in the same folder (a Windows path)
  std::vector<int> fds;
  Records() = default;
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;
  ~Records() {
    for (const int fd : fds) ::close(fd);
  }
};

int sync_folders(const std::vector<HeldFile>& files) {
  std::vector<fs::path> done;
  for (const HeldFile& f : files) {
    if (std::find(done.begin(), done.end(), f.folder) != done.end()) continue;
    done.push_back(f.folder);
    if (const int e = sync_folder(f.folder)) return e;
  }
  return 0;
}

// A name that stands nowhere yet for a file of this process in `folder` (`stem`, then
// "-1", "-2" … after the process's number).
fs::path free_name(const fs::path& folder, const std::string& stem, const std::string& end) {
  for (int k = 0;; ++k) {
    const fs::path p = folder / (stem + own_pid() + (k > 0 ? "-" + std::to_string(k) : "") + end);
    struct stat st {};
    if ((::lstat(p.c_str(), &st) != 0 && errno == ENOENT) || k == kHiddenNames) return p;
  }
}

// What the record says of a file: where its old file goes, and the old file's bytes.
RecordedFile recorded(const HeldFile& f, fs::path& aside) {
  RecordedFile r;
  r.size = f.size;
  r.hash = f.hash;
  r.name = f.target.filename().string();
  r.beside = f.beside.filename().string();
  struct stat st {};
  r.fresh = ::lstat(f.target.c_str(), &st) != 0;
  if (r.fresh) return r;
  r.old_dev = st.st_dev;
  r.old_ino = st.st_ino;
  const FileImage old = image_of_path(f.target);
  r.old_size = old.bytes.size();
  r.old_hash = hash_of(old.bytes);
  aside = free_name(f.folder, "." + r.name + ".", ".part");
  r.aside = aside.filename().string();
  return r;
}

// The commit, as its records of all folders name it.
std::string commit_id() {
  std::random_device random;
  char id[40];
  std::snprintf(id, sizeof id, "%08x%08x-%s", random(), random(), own_pid().c_str());
  return id;
}

// The commit stopped dead (tests).
constexpr int kStopped = -1;

// Seals the record being written in each folder of the files with what the commit will
// do there, syncs it, and gives it its whole name; `asides` takes the second name of
// each file's old file. 0, or the system's error number (then no record of the commit
// stands), or kStopped.
int write_records(const std::vector<HeldFile>& files, Records& out, std::vector<fs::path>& asides) {
  std::vector<WritingRecord>& records = batch().records;
  // The record of each file: the one that named its hidden file.
  std::vector<size_t> of;   // the records of the commit, in the order of their files
  std::vector<Record> commit;
  asides.assign(files.size(), fs::path());
  for (size_t k = 0; k < files.size(); ++k) {
    const auto w = std::find_if(records.begin(), records.end(), [&](const WritingRecord& r) {
      return std::find(r.hidden.begin(), r.hidden.end(), files[k].beside) != r.hidden.end();
    });
    if (w == records.end()) return ENOENT;
    const size_t at = static_cast<size_t>(w - records.begin());
    auto it = std::find(of.begin(), of.end(), at);
    if (it == of.end()) {
      of.push_back(at);
      commit.emplace_back();
      it = of.end() - 1;
    }
    commit[static_cast<size_t>(it - of.begin())].files.push_back(recorded(files[k], asides[k]));
  }
  std::vector<fs::path> whole;
  for (const size_t at : of) whole.push_back(free_name(records[at].folder, std::string(kCommitPrefix), ""));
  const std::string id = commit_id();
  for (size_t i = 0; i < of.size(); ++i) {
    Record& r = commit[i];
    r.id = id;
    r.index = static_cast<int>(i);
    r.count = static_cast<int>(of.size());
    if (i > 0) r.first = whole[0].string();
    WritingRecord& w = records[of[i]];
    std::string lines = commit_lines(r);
    lines += seal_of(w.text + lines);
    if (const int e = add_to(w, lines)) return e;
    if (::fsync(w.fd) != 0 && errno != EINVAL) return errno;
  }
  // A crash before a record takes its whole name finds it as one being written.
  if (stops_here()) return kStopped;
  // The hidden files that the records name besides those of the commit (units of this
  // process still writing there) go on in a record being written of their own.
  std::vector<WritingRecord> carried;
  int e = 0;
  for (size_t i = 0; i < of.size() && e == 0; ++i) {
    WritingRecord& w = records[of[i]];
    std::vector<fs::path> live;
    for (const fs::path& h : w.hidden) {
      if (live_hidden().count(h) > 0) live.push_back(h);
    }
    if (!live.empty()) {
      struct stat dir {};
      dir.st_dev = static_cast<dev_t>(w.dev);
      dir.st_ino = static_cast<ino_t>(w.ino);
      WritingRecord next;
      e = begin_record(w.folder, dir, w.owner, live, next);
      if (e == 0) carried.push_back(next);
    }
    if (e == 0) e = rename_to_free(w.path, whole[i]);
    if (e != 0) break;
    out.paths.push_back(whole[i]);
    out.owners.push_back(w.owner);
    out.fds.push_back(w.fd);
    w.fd = -1;
  }
  if (e == 0) e = sync_folders(files);
  // The records of the commit are no longer being written.
  std::vector<WritingRecord> still;
  for (size_t k = 0; k < records.size(); ++k) {
    if (records[k].fd >= 0) still.push_back(records[k]);
  }
  still.insert(still.end(), carried.begin(), carried.end());
  records.swap(still);
  if (e == 0) return 0;
  // Nothing is in its place yet: the records of the commit go.
  for (const fs::path& p : out.paths) ::unlink(p.c_str());
  return e;
}

// Marks the records as done, the first first: the commit's point of no return.
int mark_done(const Records& records) {
  for (size_t k = 0; k < records.fds.size(); ++k) {
    const int fd = records.fds[k];
    // A crash between two marks finds the first marked: the commit is done.
    if (k > 0 && stops_here()) return kStopped;
    if (::pwrite(fd, "1", 1, static_cast<off_t>(kStateAt)) != 1) return errno != 0 ? errno : EIO;
    if (::fsync(fd) != 0 && errno != EINVAL) return errno;
  }
  return 0;
}

// Removes the records of a commit; one that cannot be removed (an append-only folder)
// is emptied, so that it names nothing, and kept in the list of left_behind().
void remove_records(const Records& records) {
  for (size_t k = 0; k < records.paths.size(); ++k) {
    const int e = remove_plain(records.paths[k]);
    if (e == 0) continue;
    const bool emptied = k < records.fds.size() && ::ftruncate(records.fds[k], 0) == 0;
    left_behind().push_back({windows_name_of(records.owners[k], records.paths[k]), e, emptied, {}});
  }
}

// ------------------------------------------------------------------ putting files in place

int rename_flags(const fs::path& from, const fs::path& to, unsigned flags) {
  if ((flags & RENAME_EXCHANGE) != 0 && no_exchange()) return EINVAL;
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}
bool unsupported(int e) { return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP; }
int plain_rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno; }

// How a file took its place, so that it can be put back.
struct Placed {
  enum class How { Fresh, Exchanged, Linked, Moved };
  const HeldFile* file = nullptr;
  How how = How::Fresh;
  fs::path aside;  // Linked, Moved: the second name of the old file
  unsigned long long old_dev = 0, old_ino = 0;
};

// Puts back the old file of a file placed: true where it stands in its place again. One
// that cannot be put back stays under its hidden name and is kept in the list of
// left_behind() as holding it.
bool put_back(const Placed& p) {
  if (dead()) return false;
  const HeldFile& f = *p.file;
  const auto refused = failing_put_backs().find(lower(f.target.filename().string()));
  int e = refused != failing_put_backs().end() && p.how != Placed::How::Fresh ? refused->second : 0;
  fs::path holds;
  switch (p.how) {
    case Placed::How::Fresh:
      if (is_made(f.target, f.dev, f.ino)) e = remove_plain(f.target);
      break;
    case Placed::How::Exchanged:
      holds = f.beside;
      if (e == 0 && is_made(f.beside, p.old_dev, p.old_ino)) {
        e = rename_flags(f.beside, f.target, RENAME_EXCHANGE);
        if (unsupported(e)) e = plain_rename(f.beside, f.target);
      }
      break;
    case Placed::How::Linked:
    case Placed::How::Moved:
      holds = p.aside;
      if (e == 0 && is_made(p.aside, p.old_dev, p.old_ino)) e = plain_rename(p.aside, f.target);
      break;
  }
  if (e != 0 && !holds.empty()) left_behind().push_back({windows_name_of(f.name, holds), e, false, f.name});
  return e == 0;
}

// Puts a file in its place where the file system cannot exchange two names: its old
// file kept under a second name (a hard link; where the file system holds none, exFAT or
// FAT, moved there by a plain rename), then the new file renamed into its place, or where
// that is refused, the old file put back: 0, or the error of the step refused.
//
// Mended: where the file system could neither exchange two names nor hold a hard link
// (exFAT, as most USB sticks are), every press over a saved case was refused with
// link's error ("没有写入权限"), which was not the reason.
int place_aside(const HeldFile& f, Placed& out) {
  out.how = Placed::How::Linked;
  const int linked = no_links() ? EPERM : (::link(f.target.c_str(), out.aside.c_str()) == 0 ? 0 : errno);
  if (linked == EEXIST) return EEXIST;
  if (linked != 0) {
    out.how = Placed::How::Moved;
    if (const int e = plain_rename(f.target, out.aside)) return e;
  }
  // A crash before the link or the move finds the state of one before the exchange.
  if (stops_here()) return kStopped;
  const int refused = plain_rename(f.beside, f.target);
  if (refused == 0) return 0;
  if (out.how == Placed::How::Linked) {
    remove_made(out.aside, out.old_dev, out.old_ino, f.name);
  } else {
    put_back(out);
  }
  return refused;
}

// Puts one file in its place, its old file kept aside under the hidden name (exchanged
// with it) or, where the file system cannot exchange two names, under `aside`: 0, or the
// system's error number, nothing changed.
int place_one(const HeldFile& f, const fs::path& aside, Placed& out) {
  out.file = &f;
  out.aside = aside;
  if (!is_made(f.beside, f.dev, f.ino)) {
    // Mended: a hidden file removed under a press was named "文件夹不存在".
    struct stat dir {};
    return ::stat(f.folder.c_str(), &dir) == 0 ? kHiddenFileGone : ENOENT;
  }
  if (failing_renames().error != 0 && lower(f.target.filename().string()) == failing_renames().name) {
    return failing_renames().error;
  }
  struct stat old {};
  if (::lstat(f.target.c_str(), &old) != 0) {
    if (errno != ENOENT) return errno;
    out.how = Placed::How::Fresh;
    if (stops_here()) return kStopped;
    int e = rename_flags(f.beside, f.target, RENAME_NOREPLACE);
    if (unsupported(e)) e = plain_rename(f.beside, f.target);
    if (e != EEXIST) return e;
    if (::lstat(f.target.c_str(), &old) != 0) return errno;
  }
  if (!S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
  out.old_dev = old.st_dev;
  out.old_ino = old.st_ino;
  if (aside.empty()) return EEXIST;
  out.how = Placed::How::Exchanged;
  if (stops_here()) return kStopped;
  const int e = rename_flags(f.beside, f.target, RENAME_EXCHANGE);
  if (!unsupported(e)) return e;
  return place_aside(f, out);
}

// Removes the old file of a file placed, kept aside until every file of the press was
// in its place.
void drop_old(const Placed& p) {
  if (p.how == Placed::How::Exchanged) remove_made(p.file->beside, p.old_dev, p.old_ino, p.file->name);
  if (p.how == Placed::How::Linked || p.how == Placed::How::Moved) {
    remove_made(p.aside, p.old_dev, p.old_ino, p.file->name);
  }
}

// Puts back the files placed by a commit that failed and removes their new files; its
// records go where every old file stands again, else they stay, so that the next look
// at the folder puts back what could not be.
void roll_back(const std::vector<Placed>& done, const std::vector<HeldFile>& files, const Records& records) {
  bool all = true;
  for (auto it = done.rbegin(); it != done.rend(); ++it) all = put_back(*it) && all;
  for (const HeldFile& g : files) remove_made(g.beside, g.dev, g.ino, g.name);
  if (!all || dead()) return;
  sync_folders(files);
  remove_records(records);
}

}  // namespace

// Puts the files in their places together: each old file stays aside until the last new
// file is in its place; where one cannot take its place (a rename refused), each placed
// before it is put back. Before the first file takes its place, the record of the commit
// is sealed, synced and named as whole in each folder of the files; once the last is in
// place and the folders synced, the records are marked as done, then the old files
// removed, then the records. False where the files did not take their places (the
// failure in write_failures()); the hidden files are then removed.
//
// Mended: a rename refused after others had gone through (a book of another user in a
// folder with the sticky bit, an append-only book) left the files before it in place:
// the input data file held the new case beside the old book. A crash between two
// renames (the program killed, the machine losing power) left a mixed case that nothing
// found, and the old files under hidden names for good. A press whose lock file another
// instance had taken over as stale went on to its commit beside that instance's: it is
// refused as the folder held by another press; it checks its lock file as its commit
// begins, again before its first file takes its place, and again before its mark.
//
// Mended: a press checked its lock file only as its commit began, so that a lock file
// taken from it after that (by hand, or by another instance) let it go on to replace its
// files and mark its commit while another press held the folder.
bool place_together(const std::vector<HeldFile>& files) {
  if (dead()) return false;
  // Whatever the end, no hidden file of the commit is a file still written.
  for (const HeldFile& f : files) live_hidden().erase(f.beside);
  crash_hook().taken = 0;
  Records records;
  std::vector<fs::path> asides;
  int e = lock_files_stand() ? 0 : kFolderBusy;
  if (e == 0) e = write_records(files, records, asides);
  if (e == kStopped) return false;
  if (e == 0 && !lock_files_stand()) {
    // Nothing is in its place yet: the records of the commit go.
    e = kFolderBusy;
    remove_records(records);
  }
  if (e != 0) {
    write_failures().push_back({files.front().name, e, false, true});
    for (const HeldFile& g : files) remove_made(g.beside, g.dev, g.ino, g.name);
    return false;
  }
  std::vector<Placed> done;
  int refused = 0;
  const HeldFile* at = &files.front();
  for (size_t k = 0; k < files.size() && refused == 0; ++k) {
    Placed p;
    refused = place_one(files[k], asides[k], p);
    if (refused == kStopped) return false;
    if (refused == 0) done.push_back(p);
    at = &files[k];
  }
  if (refused == 0) refused = sync_folders(files);
  if (refused == 0 && stops_here()) return false;
  if (refused == 0 && !lock_files_stand()) refused = kFolderBusy;
  if (refused == 0) refused = mark_done(records);
  if (refused == kStopped) return false;
  if (refused != 0) {
    write_failures().push_back({at->name, refused, false, true});
    roll_back(done, files, records);
    return false;
  }
  for (const Placed& p : done) {
    if (stops_here()) return false;
    drop_old(p);
  }
  if (stops_here()) return false;
  remove_records(records);
  for (const HeldFile& f : files) remember_placed(f.target);
  return true;
}

namespace {

// Holds the folders of the files: false where another press holds one (the failure in
// write_failures()).
bool hold_folders(const std::vector<HeldFile>& files) {
  for (const HeldFile& f : files) {
    if (hold_folder(f.folder, windows_folder_of(f.name))) continue;
    write_failures().push_back({f.name, kFolderBusy, false, true});
    return false;
  }
  return true;
}

// Removes the held files (all, or those not kept).
void remove_held(bool all) {
  std::vector<HeldFile>& held = batch().held;
  auto gone = [all](const HeldFile& f) {
    if (!all && !(f.awaits_keep && !f.kept)) return false;
    remove_made(f.beside, f.dev, f.ino, f.name);
    return true;
  };
  held.erase(std::remove_if(held.begin(), held.end(), gone), held.end());
}

// Puts the held files that may take their places there (those kept, or all that await
// no keep) together; false where one was not whole or could not be put there, or the
// project folder is held by another press: none then takes its place, and each is
// removed.
bool place_held(bool kept_only) {
  Batch& b = batch();
  std::vector<HeldFile> ready, rest;
  for (const HeldFile& f : b.held) (f.awaits_keep ? f.kept : !kept_only) ? ready.push_back(f) : rest.push_back(f);
  b.held.swap(rest);
  if (ready.empty()) return true;
  const bool whole = std::all_of(ready.begin(), ready.end(), [](const HeldFile& f) { return f.whole; });
  if (!whole || !hold_folders(ready)) {
    for (const HeldFile& f : ready) remove_made(f.beside, f.dev, f.ino, f.name);
  } else if (place_together(ready)) {
    return true;
  }
  if (b.depth > 0) b.failed = true;
  return false;
}

bool any_writing(const std::vector<Unit*>& units) {
  return std::any_of(units.begin(), units.end(), [](const Unit* u) { return u->writing(); });
}

}  // namespace

}  // namespace press

using press::Batch;
using press::batch;

FileBatch::FileBatch(std::function<void(int hundredths)> wait) {
  Batch& b = batch();
  if (b.depth++ > 0) return;
  b.failed = false;
  b.wait = std::move(wait);
  // A press that goes on from its first stage keeps the units that it opened there.
  if (!b.carried) b.opened.clear();
}

FileBatch::~FileBatch() {
  Batch& b = batch();
  if (b.depth > 1) {
    --b.depth;
    return;
  }
  // A unit still open (the first stage of a calculation in two stages): the press goes
  // on in its next stage, and its files, the input data file accepted included, wait
  // to take their places with those that the next stage closes, all or none.
  //
  // Mended: the first stage put its input data file in place as it ended, so that where
  // the second stage's book could not be written the input data file held the new case
  // beside the brief report and the book of the last (1001: Fv 300 beside Fv 250).
  if (!b.failed && press::any_writing(b.opened)) {
    press::remove_held(false);
    b.carried = true;
  } else {
    if (!b.failed) commit_files();
    if (b.failed) {
      // Every unit of the press still open goes too: none of its files takes its place.
      const std::vector<Unit*> opened = b.opened;
      for (Unit* u : opened) {
        if (u->writing()) u->discard();
      }
      press::remove_held(true);
    }
    // A held file not kept (the input data file of a refused press).
    press::remove_held(false);
    b.opened.clear();
    b.carried = false;
  }
  // A press gone on to its next stage holds its folders until its files take their places.
  //
  // Mended: 1001 let its folder go between its two stages, while its three files of the
  // first waited beside their places and another press could write the folder.
  if (!b.carried) press::release_folders();
  b.depth = 0;
  b.failed = false;
  b.wait = nullptr;
}

bool press_under_way() { return batch().depth > 0; }

bool commit_files() {
  Batch& b = batch();
  if (b.failed) {
    press::remove_held(true);
    return false;
  }
  return press::place_held(false);
}

bool keep_held_files() {
  bool all = true;
  for (press::HeldFile& f : batch().held) {
    if (!f.awaits_keep || f.kept) continue;
    f.kept = true;
    if (f.whole) continue;
    all = false;
    write_failures().push_back({f.name, f.error, false, false});
    if (batch().depth > 0) batch().failed = true;
  }
  if (batch().depth > 0) return all && !batch().failed;
  // Outside a press the files kept take their places at once.
  const bool placed = press::place_held(true);
  press::release_if_idle();
  return placed && all;
}

void drop_held_files() {
  press::remove_held(false);
  press::release_if_idle();
}

std::filesystem::path hidden_name_of(const std::filesystem::path& target, int k) { return press::hidden_name(target, k); }

void fail_renames_for_tests(std::string file_name, int error) {
  press::failing_renames() = {press::lower(std::move(file_name)), error};
}

void fail_removals_for_tests(int error) { press::failing_removals() = error; }

void no_exchange_for_tests(bool none) { press::no_exchange() = none; }

void no_links_for_tests(bool none) { press::no_links() = none; }

void fail_put_backs_for_tests(std::string file_name, int error) {
  if (file_name.empty()) {
    press::failing_put_backs().clear();
  } else {
    press::failing_put_backs()[press::lower(std::move(file_name))] = error;
  }
}

void crash_at_for_tests(int step, bool kill) {
  press::CrashHook& h = press::crash_hook();
  if (h.dead) {
    // The press that stopped is forgotten: its units closed without a word, its files
    // and its records left where they stand, for the next look at the folder.
    close_all_units();
    Batch& b = batch();
    b.held.clear();
    b.opened.clear();
    b.writing.clear();
    for (const press::WritingRecord& w : b.records) ::close(w.fd);
    b.records.clear();
    b.carried = false;
    b.failed = false;
    press::live_hidden().clear();
  }
  h = press::CrashHook{step, kill, 0, false};
}

bool crashed_for_tests() { return press::crash_hook().dead; }

}  // namespace zoq
