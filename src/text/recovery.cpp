#include "text/recovery.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "text/paths.h"
#include "text/press_state.h"
#include "text/record.h"

namespace zoq {

namespace press {

namespace {

int& user_for_tests() {
  static int uid = -1;
  return uid;
}

PressFiles& press_files() {
  static auto* files = new PressFiles;  // never destroyed, as the press's state
  return *files;
}

}  // namespace

unsigned running_user() {
  return user_for_tests() >= 0 ? static_cast<unsigned>(user_for_tests()) : static_cast<unsigned>(::geteuid());
}

namespace {

// A record or a hidden file found in a folder: its name, the process number it carries
// and, of a record, its kind.
struct Found {
  fs::path path;
  std::string name;
  std::string pid;
  struct stat st {};
  RecordName::Kind kind = RecordName::Kind::None;
};

// The records and the hidden files in a folder (plain files only), each in the order of
// its name, and the names of records at which something else stands (a link, a folder).
struct Leftovers {
  std::vector<Found> commits, writing, hidden, odd;
};

Leftovers leftovers_in(const fs::path& folder) {
  Leftovers out;
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return out;
  while (const dirent* e = ::readdir(d)) {
    Found f{folder / e->d_name, e->d_name, {}, {}, {}};
    if (::lstat(f.path.c_str(), &f.st) != 0) continue;
    const RecordName r = record_name(f.name);
    f.kind = r.kind;
    f.pid = r.kind != RecordName::Kind::None ? r.pid : hidden_pid(f.name);
    if (r.kind != RecordName::Kind::None && !S_ISREG(f.st.st_mode)) {
      out.odd.push_back(f);
    } else if (!S_ISREG(f.st.st_mode)) {
      continue;
    } else if (r.kind == RecordName::Kind::Commit) {
      out.commits.push_back(f);
    } else if (r.kind == RecordName::Kind::Writing) {
      out.writing.push_back(f);
    } else if (!f.pid.empty()) {
      out.hidden.push_back(f);
    }
  }
  ::closedir(d);
  for (std::vector<Found>* v : {&out.commits, &out.writing, &out.hidden, &out.odd}) {
    std::sort(v->begin(), v->end(), [](const Found& a, const Found& b) { return a.name < b.name; });
  }
  return out;
}

// Whether the file system of a folder says that it keeps no owners (FAT, exFAT: every
// file is the owner that the disk was mounted for).
bool ownerless_by_mount(const fs::path& folder) {
  struct statfs disk {};
  if (::statfs(folder.c_str(), &disk) != 0) return false;
  const auto type = static_cast<unsigned long>(disk.f_type);
  return type == MSDOS_SUPER_MAGIC || type == EXFAT_SUPER_MAGIC;
}

// Whether the file system of a folder keeps the owners of its files: not where it says
// so (above), nor where a file that this user makes there is not this user's (a disk
// mounted for one owner of every file, as a FAT or exFAT stick mounted by root). The file
// is made without a name where the file system can, else under a name of this process's
// own, removed at once; where none can be made, the owners are taken as kept.
bool keeps_owners(const fs::path& folder) {
  if (ownerless_by_mount(folder)) return false;
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    const fs::path probe = folder / (".zoq-owner." + own_pid());
    fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::unlink(probe.c_str());
  }
  if (fd < 0) return true;
  struct stat st {};
  const bool kept = ::fstat(fd, &st) != 0 || st.st_uid == running_user();
  ::close(fd);
  return kept;
}

// A look at a folder: where it lies, what a dead press left in it, and whether its file
// system keeps owners (asked once, where a file found is not the user's).
struct Look {
  fs::path folder;
  std::string windows;  // the folder's Windows path ("D:\ZOQPROJ\")
  Leftovers found;
  std::optional<bool> owners;

  // Whether a file found may be the user's running: it is, or the disk keeps no owners,
  // so that whose it is cannot be told.
  //
  // Mended: on a disk that keeps no owners (a FAT or exFAT stick mounted by root with
  // umask=0: every file root's, mode 777) the owner of every record was taken for
  // another user's, and the user's own crash was left mixed with an untrue box at every
  // opening, the only copy of the old input data file hidden for good.
  bool mine(const struct stat& st) {
    if (st.st_uid == running_user()) return true;
    if (!owners) owners = keeps_owners(folder);
    return !*owners;
  }
  // The Windows path of a file in the folder.
  std::string name_of(const fs::path& p) const { return windows + p.filename().string(); }
};

// Removes a hidden file that a dead press left; one that cannot be removed is named, and
// emptied where it holds bytes that no other name shares.
//
// Mended: one that could not be removed (a read error) was named only where it held
// bytes, and the box said that the hidden files were removed.
void remove_found(const fs::path& p, const Look& look, Recovery& out) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int e = remove_plain(p);
  if (e == 0) {
    ++out.hidden;
    return;
  }
  out.left.push_back({look.name_of(p), e, st.st_size > 0 && empty_made(p, st.st_dev, st.st_ino), {}});
}

// What this run has named already, each with what it said.
std::set<std::string>& named_this_run() {
  static auto* named = new std::set<std::string>;
  return *named;
}

// Keeps what a look found for the box; what a record left as it is (`left_as_is`) says,
// once a run. What a look did, and what it could not remove, is said at each look.
//
// Mended: a record that the look could not settle was named at the start of the program
// and again as each dialog opened and at each press.
void report(const Recovery& r, const Found* left_as_is) {
  if (left_as_is != nullptr) {
    const struct stat& st = left_as_is->st;
    std::string key = left_as_is->path.string() + "|" + std::to_string(st.st_dev) + "|" + std::to_string(st.st_ino) +
                      "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) + "." +
                      std::to_string(st.st_mtim.tv_nsec) + "|" + std::to_string(static_cast<int>(r.doubt));
    for (const std::string& k : r.kept) key += "|" + k;
    for (const LeftBehind& l : r.left) key += "|" + l.file + "," + std::to_string(l.error);
    if (!named_this_run().insert(key).second) return;
  }
  recoveries().push_back(r);
}

// Whether a file was written after a record was last written (a press since).
bool written_since(const fs::path& p, const struct stat& record) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return st.st_mtim.tv_sec > record.st_mtim.tv_sec ||
         (st.st_mtim.tv_sec == record.st_mtim.tv_sec && st.st_mtim.tv_nsec > record.st_mtim.tv_nsec);
}

// A record not acted on, and why: where it may be of a commit that replaced files or
// cannot be read as it stands, every hidden file of its process in the folder is kept
// and named (but those of this process's units still writing), with the files that they
// are of (`files`, where the record names them), and whether each of those was written
// anew since the record and none of the hidden files was (a press after the crash).
//
// Mended: a damaged record followed by a good press, which wrote its files anew, still
// asked for the older files to be put back by hand.
void leave(const Found& record, Recovery::Doubt doubt, const Look& look, std::vector<std::string> files = {}) {
  using Doubt = Recovery::Doubt;
  Recovery out;
  out.folder = look.windows;
  out.doubt = doubt;
  out.record = look.name_of(record.path);
  out.found_commit = record.kind == RecordName::Kind::Commit;
  out.whole = false;
  if (doubt != Doubt::Foreign && doubt != Doubt::OtherUser) {
    for (const Found& h : look.found.hidden) {
      if (h.pid != record.pid || live_hidden().count(h.path) > 0) continue;
      out.kept.push_back(look.name_of(h.path));
      std::string file;
      hidden_pid(h.name, &file);
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    out.files = files;
    // Its files written anew since, and its hidden files not (as a copy of the folder
    // would have written them all).
    out.superseded = !out.kept.empty() &&
                     std::all_of(files.begin(), files.end(),
                                 [&](const std::string& f) { return plain_name(f) && written_since(look.folder / f, record.st); }) &&
                     std::none_of(look.found.hidden.begin(), look.found.hidden.end(), [&](const Found& h) {
                       return h.pid == record.pid && written_since(h.path, record.st);
                     });
  }
  report(out, &record);
}

// Whether these names are the files of one press of a module, all of them (`all`) or
// some of them.
bool press_wrote(const std::vector<std::string>& names, bool all) {
  return press_files() && press_files()(names, all);
}

// Whether every name of a record is one that its press could have made in the record's
// own folder: the files of one press of a module (no hidden name, no folder), all of them
// where the commit wrote this folder alone, and hidden names of the process whose number
// the record's name carries, each of its own file, each once.
//
// Mended: a whole record could name any plain file of its folder (a user's thesis.doc as
// a fresh file of its press, not yet done), and the look removed it and said that it was
// put back; and a set of files that no press writes together (the book of a module alone,
// where its press writes its input data file and brief report with it).
bool names_its_own(const Record& r, const std::string& pid) {
  if (r.count < 1 || r.index < 0 || r.index >= r.count) return false;
  if (r.index > 0) {
    const fs::path first(r.first);
    const RecordName n = record_name(first.filename().string());
    if (!first.is_absolute() || n.kind != RecordName::Kind::Commit || n.pid != pid) return false;
  }
  for (const std::string& h : r.hidden) {
    if (!plain_name(h) || hidden_pid(h) != pid) return false;
  }
  std::set<std::string> names;
  std::vector<std::string> files;
  for (const RecordedFile& f : r.files) {
    if (!plain_name(f.name) || f.name[0] == '.' || f.beside.empty() || f.fresh != f.aside.empty()) return false;
    for (const std::string* h : {&f.beside, &f.aside}) {
      std::string of;
      if (h->empty()) continue;
      if (!plain_name(*h) || hidden_pid(*h, &of) != pid || of != f.name) return false;
    }
    for (const std::string* n : {&f.name, &f.beside, &f.aside}) {
      if (!n->empty() && !names.insert(*n).second) return false;
    }
    files.push_back(f.name);
  }
  return press_wrote(files, r.count == 1);
}

// The bytes of a record, or false where it cannot be read or holds more than any press
// writes (`larger`): a record found larger is read no further.
bool record_bytes(const fs::path& p, std::string& bytes, bool& larger) {
  larger = false;
  const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  larger = read && st.st_size > kLargestRecord;
  bytes.clear();
  char chunk[16384];
  while (read && !larger) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      read = n == 0;
      break;
    }
    bytes.append(chunk, static_cast<size_t>(n));
    larger = bytes.size() > static_cast<size_t>(kLargestRecord);
  }
  ::close(fd);
  return read && !larger;
}

// Whether the commit of a record that is not its first passed its point of no return,
// as its first record (in another folder) says: read only, and only where it is a whole
// record of the same commit made by the user running; where that folder stands and the
// record is gone, it was put back there (a first record put in order as done stays, as
// done). Nothing where it cannot be told.
enum class First { UnderWay, Done, Unknown };
First first_says(const Record& r) {
  const fs::path first(r.first);
  struct stat st {};
  if (::lstat(first.c_str(), &st) != 0) {
    struct stat folder {};
    const bool gone = errno == ENOENT && ::stat(first.parent_path().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    return gone ? First::UnderWay : First::Unknown;
  }
  // Whose it is, where its disk keeps owners (nothing is made there to ask).
  if (!S_ISREG(st.st_mode) || (st.st_uid != running_user() && !ownerless_by_mount(first.parent_path()))) {
    return First::Unknown;
  }
  std::string bytes;
  bool larger = false;
  Record f;
  if (!record_bytes(first, bytes, larger) || !read_whole_record(bytes, f)) return First::Unknown;
  if (f.id != r.id || f.uid != running_user() || f.index != 0 || f.count != r.count) return First::Unknown;
  return f.done ? First::Done : First::UnderWay;
}

// What stands at a name of a recorded file: nothing, or a plain file with the old or the
// new bytes of the file (or neither, or none), whether it is the old file itself, and
// whether it may be the user's.
struct Seen {
  fs::path path;
  bool there = false;
  bool plain = true;  // nothing, or a plain file that can be read
  bool old = false, now = false, empty = false;
  bool old_itself = false;
  bool mine = true;
};

Seen seen(const fs::path& p, const RecordedFile& f, Look& look) {
  Seen s{p};
  if (p.empty()) return s;
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) {
    s.plain = errno == ENOENT;
    return s;
  }
  s.there = true;
  const FileImage image = S_ISREG(st.st_mode) ? image_of_path(p) : FileImage{};
  s.plain = image.kind == FileImage::Kind::Bytes;
  if (!s.plain) return s;
  const unsigned long long size = image.bytes.size(), hash = hash_of(image.bytes);
  s.now = size == f.size && hash == f.hash;
  s.old = !f.fresh && size == f.old_size && hash == f.old_hash;
  s.empty = size == 0;
  s.old_itself = s.old && st.st_dev == f.old_dev && st.st_ino == f.old_ino;
  s.mine = look.mine(st);
  return s;
}

// What puts one file of a record in order: the old file to put back in its place, or the
// new file to remove where none stood; the hidden files then removed; the bytes that its
// place holds after.
struct Plan {
  const RecordedFile* file = nullptr;
  fs::path place;
  fs::path from;              // the old file, renamed into its place
  bool remove_place = false;  // the new file of a place where none stood
  std::vector<fs::path> drop;
  bool finish = false;
};

// Whether a file of a record stands as a step of its commit (or of a look that put it in
// order and stopped) can have left it, and what puts it in order: the new file in its
// place where the commit had passed its point of no return (`finish`), else the old file
// or none, and its hidden names holding a copy of either or nothing. Doubt::None where
// it does; else why not.
//
// Mended: a hidden file of another user at a name that the record gives (a copy of the
// old input data file, mode 0666, planted where no file stood by a user of a shared
// folder) was put in place as the owner's input data file.
Recovery::Doubt plan_file(const RecordedFile& f, Look& look, bool finish, Plan& plan) {
  using Doubt = Recovery::Doubt;
  const Seen t = seen(look.folder / f.name, f, look), b = seen(look.folder / f.beside, f, look);
  const Seen a = seen(f.aside.empty() ? fs::path() : look.folder / f.aside, f, look);
  plan = {&f, t.path, {}, false, {}, finish};
  if (!t.plain || !b.plain || !a.plain) return Doubt::Unmatched;
  for (const Seen* s : {&b, &a}) {
    if (s->there && !s->mine) return Doubt::OtherOwner;
    if (s->there && !s->old && !s->now) return Doubt::Unmatched;
  }
  if (finish || f.fresh) {
    if (t.there && !t.now) return Doubt::Unmatched;
    if (finish && !t.there) return Doubt::Unmatched;
    plan.remove_place = !finish && t.there;
  } else {
    if (t.there && !t.old && !t.now) return Doubt::Unmatched;
    // The old file itself where it stands (the folder neither moved to another disk nor
    // copied), else a copy of its bytes.
    const Seen* from = nullptr;
    for (const Seen* s : {&t, &a, &b}) {
      if (from == nullptr && s->old_itself) from = s;
    }
    for (const Seen* s : {&t, &a, &b}) {
      if (from == nullptr && s->old) from = s;
    }
    if (from == nullptr) return Doubt::Unmatched;
    if (from != &t) plan.from = from->path;
    if (from == &a) {
      if (b.there) plan.drop.push_back(b.path);
      return Doubt::None;
    }
    if (from == &b) {
      if (a.there) plan.drop.push_back(a.path);
      return Doubt::None;
    }
  }
  for (const Seen* s : {&b, &a}) {
    if (s->there) plan.drop.push_back(s->path);
  }
  return Doubt::None;
}

// Carries out a plan: true where the file then stands in order with its bytes.
bool carry_out(const Plan& p, const Look& look, Recovery& out) {
  const RecordedFile& f = *p.file;
  int e = 0;
  if (!p.from.empty()) {
    e = ::rename(p.from.c_str(), p.place.c_str()) == 0 ? 0 : errno;
    if (e != 0) out.left.push_back({look.name_of(p.from), e, false, look.name_of(p.place)});
  } else if (p.remove_place) {
    e = remove_plain(p.place);
    if (e != 0) out.left.push_back({look.name_of(p.place), e, false, {}});
  }
  if (e != 0) return false;
  for (const fs::path& d : p.drop) remove_found(d, look, out);
  // Put in order only where the place holds its bytes now.
  if (p.finish) return holds_bytes(p.place, f.size, f.hash);
  if (f.fresh) {
    struct stat st {};
    return ::lstat(p.place.c_str(), &st) != 0 && errno == ENOENT;
  }
  return holds_bytes(p.place, f.old_size, f.old_hash);
}

// The bytes of a record that the user running may have made (its file's owner, where
// its disk keeps owners), no larger than a press writes: false, the record left as it is
// and said so, where another user made it, it is larger or it cannot be read.
//
// Mended: a record of 30 MB was read whole and parsed at every opening (33 s).
bool own_record(const Found& record, Look& look, std::string& bytes) {
  if (!look.mine(record.st)) {
    leave(record, Recovery::Doubt::OtherUser, look);
    return false;
  }
  bool larger = false;
  if (!record_bytes(record.path, bytes, larger)) {
    leave(record, larger ? Recovery::Doubt::Foreign : Recovery::Doubt::Damaged, look);
    return false;
  }
  return true;
}

// Marks a record as put in order (2 where its commit was done, else 3): 0, or the
// system's error number.
int mark_settled(const fs::path& p, bool done) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  int e = ::pwrite(fd, done ? "2" : "3", 1, static_cast<off_t>(kStateAt)) == 1 ? 0 : (errno != 0 ? errno : EIO);
  if (e == 0 && ::fsync(fd) != 0 && errno != EINVAL) e = errno;
  ::close(fd);
  return e;
}

// Whether something that the look could not remove is left: a hidden file, or the record.
bool removals_left(const Recovery& r) {
  return std::any_of(r.left.begin(), r.left.end(), [](const LeftBehind& l) { return l.holds.empty(); });
}

// Removes what a record put in order at an earlier look left: its hidden files that
// still stand, as the user's and with either bytes of their file (or none, emptied), and
// then the record (but the first record of a commit done in several folders, kept for
// the others). True where nothing of it is left to keep.
bool clear_settled(const Found& c, const Record& r, Look& look) {
  Recovery out;
  out.folder = look.windows;
  out.found_commit = true;
  out.finished = r.done;
  out.hidden_only = true;
  for (const RecordedFile& f : r.files) {
    out.files.push_back(f.name);
    for (const std::string* h : {&f.beside, &f.aside}) {
      if (h->empty()) continue;
      const Seen s = seen(look.folder / *h, f, look);
      if (s.there && s.plain && s.mine && (s.old || s.now || s.empty)) remove_found(s.path, look, out);
    }
  }
  const bool kept_for_others = r.done && r.index == 0 && r.count > 1;
  if (!removals_left(out) && !kept_for_others) {
    if (const int e = remove_plain(c.path)) out.left.push_back({look.name_of(c.path), e, false, {}});
  }
  if (out.hidden > 0 || !out.left.empty()) report(out, nullptr);
  return out.left.empty();
}

// Puts in order what the press of a whole record of a commit left, where its record and
// its files say how: true where nothing of it is left to keep. A hidden file or the
// record that cannot be removed is named, and the record is kept, marked as put in
// order, for the next look, which tries again and names what it cannot remove.
//
// Mended: a hidden file that could not be removed (a read error) was said to be removed,
// and its record went, so that no later look named it.
bool settle_commit(const Found& c, Look& look) {
  std::string bytes;
  if (!own_record(c, look, bytes)) return false;
  Record r;
  if (!read_whole_record(bytes, r)) {
    leave(c, Recovery::Doubt::Damaged, look);
    return false;
  }
  if (r.uid != running_user()) {
    leave(c, Recovery::Doubt::OtherUser, look);
    return false;
  }
  if (!names_its_own(r, c.pid)) {
    leave(c, Recovery::Doubt::Foreign, look);
    return false;
  }
  // Put in order at an earlier look.
  if (r.settled) return clear_settled(c, r, look);
  std::vector<std::string> files;
  for (const RecordedFile& f : r.files) files.push_back(f.name);
  bool finish = r.done;
  if (!finish && r.index > 0) {
    const First first = first_says(r);
    if (first == First::Unknown) {
      leave(c, Recovery::Doubt::Undecided, look, files);
      return false;
    }
    finish = first == First::Done;
  }
  std::vector<Plan> plans(r.files.size());
  for (size_t k = 0; k < r.files.size(); ++k) {
    if (const Recovery::Doubt doubt = plan_file(r.files[k], look, finish, plans[k]); doubt != Recovery::Doubt::None) {
      leave(c, doubt, look, files);
      return false;
    }
  }
  Recovery out;
  out.folder = look.windows;
  out.found_commit = true;
  out.finished = finish;
  out.files = files;
  for (const Plan& p : plans) out.whole = carry_out(p, look, out) && out.whole;
  sync_folder(look.folder);
  if (!out.whole) {
    report(out, &c);
    return false;
  }
  // The first record of a commit of several folders, whose others may still be marked
  // as under way, is kept, as put in order, to say that the commit was done; so is one
  // whose hidden files could not all be removed, for the next look.
  const bool kept_for_others = finish && r.index == 0 && r.count > 1;
  int e = 0;
  if (kept_for_others || removals_left(out)) {
    e = mark_settled(c.path, finish);
  } else if ((e = remove_plain(c.path)) != 0) {
    mark_settled(c.path, finish);
  }
  if (e != 0) out.left.push_back({look.name_of(c.path), e, false, {}});
  report(out, nullptr);
  return out.left.empty();
}

// Whether a record being written is one of this process's own presses under way.
bool written_now(const fs::path& p) {
  const std::vector<WritingRecord>& records = batch().records;
  return std::any_of(records.begin(), records.end(), [&](const WritingRecord& w) { return same_place(w.path, p); });
}

// Removes what a press that stopped before its commit replaced anything left: the hidden
// files that its record being written names (new bytes only), and the record, once each
// is gone (one that cannot be removed is named, and the record kept for the next look).
// False where the record is left as it is.
bool clear_writing(const Found& w, Look& look, Recovery& loose) {
  std::string bytes;
  if (!own_record(w, look, bytes)) return false;
  WritingNames names;
  if (!read_writing_record(bytes, names)) {
    leave(w, Recovery::Doubt::Damaged, look);
    return false;
  }
  if (names.has_uid && names.uid != running_user()) {
    leave(w, Recovery::Doubt::OtherUser, look);
    return false;
  }
  for (const std::string& h : names.hidden) {
    std::string file;
    if (!plain_name(h) || hidden_pid(h, &file) != w.pid || !press_wrote({file}, false)) {
      leave(w, Recovery::Doubt::Foreign, look);
      return false;
    }
  }
  Recovery these;
  for (const std::string& h : names.hidden) {
    const fs::path p = look.folder / h;
    struct stat st {};
    if (live_hidden().count(p) > 0 || ::lstat(p.c_str(), &st) != 0 || !look.mine(st)) continue;
    remove_found(p, look, these);
  }
  if (!removals_left(these)) {
    if (const int e = remove_plain(w.path)) these.left.push_back({look.name_of(w.path), e, false, {}});
  }
  loose.hidden += these.hidden;
  loose.left.insert(loose.left.end(), these.left.begin(), these.left.end());
  return true;
}

}  // namespace

// Mended: a crash in the middle of a commit left a mixed case (the input data file of
// the new case beside the brief report and the book of the old) and the old files at
// full size under hidden names, which the next opening neither found nor removed. And
// then the look trusted its record without limit: a record planted or copied in with a
// folder, naming files elsewhere (absolute or "../" paths), the user's own files, the
// hidden-looking files of another folder, or made by another user in a shared folder,
// had those files moved or removed; a folder moved or copied after a crash had its
// record's absolute paths put back over the old place, the only copy of its old input
// data file removed and an untrue box repeated at each opening; a damaged record was
// taken for one cut before its first exchange, its hidden files removed and the case
// left mixed; and any file shaped ".NAME.<digits>.part" was removed as left by a crash.
// A record replaced by a link was passed over without a word, the case left mixed.
void recover_held(const fs::path& folder, const std::string& windows_folder) {
  if (dead()) return;
  Look look{folder, windows_folder, leftovers_in(folder), {}};
  // A hidden-looking file that no record names is never taken.
  const Leftovers& found = look.found;
  if (found.commits.empty() && found.writing.empty() && found.odd.empty()) return;
  std::set<std::string> left_as_is;  // the processes whose records are left as they are
  for (const Found& o : found.odd) {
    if (written_now(o.path)) continue;
    leave(o, Recovery::Doubt::NotAFile, look);
    left_as_is.insert(o.pid);
  }
  for (const Found& c : found.commits) {
    if (left_as_is.count(c.pid) > 0) continue;
    if (!settle_commit(c, look)) left_as_is.insert(c.pid);
  }
  Recovery loose;
  loose.folder = windows_folder;
  for (const Found& w : found.writing) {
    if (left_as_is.count(w.pid) > 0 || written_now(w.path)) continue;
    if (!clear_writing(w, look, loose)) left_as_is.insert(w.pid);
  }
  if (loose.hidden > 0 || !loose.left.empty()) recoveries().push_back(loose);
}

}  // namespace press

std::vector<Recovery>& recoveries() {
  static auto* found = new std::vector<Recovery>;  // never destroyed, as the press's state
  return *found;
}

void recover_folder(std::string_view windows_folder) {
  const auto p = host_path(windows_folder);
  struct stat st {};
  if (!p || press::dead() || ::stat(p->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  std::string folder(windows_folder);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  // A folder held already was looked at as it was taken; one that another press holds
  // now is that press's to write.
  if (press::hold_folder(*p, folder, false)) press::release_if_idle();
}

void set_press_files(PressFiles press_files) { press::press_files() = std::move(press_files); }

void run_as_user_for_tests(int uid) { press::user_for_tests() = uid; }

}  // namespace zoq
