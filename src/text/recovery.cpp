#include "text/recovery.h"

#include <algorithm>
#include <cerrno>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

}  // namespace

unsigned running_user() {
  return user_for_tests() >= 0 ? static_cast<unsigned>(user_for_tests()) : static_cast<unsigned>(::geteuid());
}

namespace {

// A record or a hidden file found in a folder: its name and the process number it carries.
struct Found {
  fs::path path;
  std::string name;
  std::string pid;
  struct stat st {};
};

// The records and the hidden files in a folder (plain files only), each in the order of
// its name.
struct Leftovers {
  std::vector<Found> commits, writing, hidden;
};

Leftovers leftovers_in(const fs::path& folder) {
  Leftovers out;
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return out;
  while (const dirent* e = ::readdir(d)) {
    Found f{folder / e->d_name, e->d_name, {}, {}};
    if (::lstat(f.path.c_str(), &f.st) != 0 || !S_ISREG(f.st.st_mode)) continue;
    const RecordName r = record_name(f.name);
    f.pid = r.kind != RecordName::Kind::None ? r.pid : hidden_pid(f.name);
    if (r.kind == RecordName::Kind::Commit) {
      out.commits.push_back(f);
    } else if (r.kind == RecordName::Kind::Writing) {
      out.writing.push_back(f);
    } else if (!f.pid.empty()) {
      out.hidden.push_back(f);
    }
  }
  ::closedir(d);
  for (std::vector<Found>* v : {&out.commits, &out.writing, &out.hidden}) {
    std::sort(v->begin(), v->end(), [](const Found& a, const Found& b) { return a.name < b.name; });
  }
  return out;
}

// The Windows path of a file in the folder looked at (a Windows path).
std::string found_name(const std::string& windows_folder, const fs::path& p) {
  return windows_folder + p.filename().string();
}

// Removes a hidden file that a dead press left; one that cannot be removed and holds
// bytes is emptied (where no other name shares them) and named.
void remove_found(const fs::path& p, const std::string& windows_folder, Recovery& out) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int e = remove_plain(p);
  if (e == 0) {
    ++out.hidden;
    return;
  }
  if (st.st_size > 0) out.left.push_back({found_name(windows_folder, p), e, empty_made(p, st.st_dev, st.st_ino), {}});
}

// The records left as they are that this run has named already, each with what it said.
std::set<std::string>& named_this_run() {
  static auto* named = new std::set<std::string>;
  return *named;
}

// Keeps what a look found for the box; a record left as it is (`left_as_is`), once a run
// for what it says.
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

// A record not acted on, and why: where it is of a commit that may have replaced files,
// every hidden file of its process in the folder is kept and named, with the files that
// they are of (`files`, where the record names them).
void leave(const Found& record, Recovery::Doubt doubt, const Leftovers& found, const std::string& windows_folder,
           std::vector<std::string> files = {}) {
  Recovery out;
  out.folder = windows_folder;
  out.doubt = doubt;
  out.record = found_name(windows_folder, record.path);
  out.found_commit = doubt == Recovery::Doubt::Damaged || doubt == Recovery::Doubt::Unmatched ||
                     doubt == Recovery::Doubt::Undecided;
  out.whole = false;
  if (out.found_commit) {
    for (const Found& h : found.hidden) {
      if (h.pid != record.pid) continue;
      out.kept.push_back(found_name(windows_folder, h.path));
      std::string file;
      hidden_pid(h.name, &file);
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    out.files = files;
  }
  report(out, &record);
}

// Whether every name of a record is one that its press could have made in the record's
// own folder: the files of the press (no hidden name, no folder), and hidden names of
// the process whose number the record's name carries, each of its own file, each once.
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
  }
  return true;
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
  if (!S_ISREG(st.st_mode) || st.st_uid != running_user()) return First::Unknown;
  const FileImage image = image_of_path(first);
  Record f;
  if (image.kind != FileImage::Kind::Bytes || !read_whole_record(image.bytes, f)) return First::Unknown;
  if (f.id != r.id || f.uid != running_user() || f.index != 0 || f.count != r.count) return First::Unknown;
  return f.done ? First::Done : First::UnderWay;
}

// What stands at a name of a recorded file: nothing, or a plain file with the old or the
// new bytes of the file (or neither), and whether it is the old file itself.
struct Seen {
  fs::path path;
  bool there = false;
  bool plain = true;  // nothing, or a plain file that can be read
  bool old = false, now = false;
  bool old_itself = false;
};

Seen seen(const fs::path& p, const RecordedFile& f) {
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
  s.old_itself = s.old && st.st_dev == f.old_dev && st.st_ino == f.old_ino;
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
// or none, and its hidden names holding a copy of either or nothing.
bool plan_file(const RecordedFile& f, const fs::path& folder, bool finish, Plan& plan) {
  const Seen t = seen(folder / f.name, f), b = seen(folder / f.beside, f);
  const Seen a = seen(f.aside.empty() ? fs::path() : folder / f.aside, f);
  plan = {&f, t.path, {}, false, {}, finish};
  if (!t.plain || !b.plain || !a.plain) return false;
  for (const Seen* s : {&b, &a}) {
    if (s->there && !s->old && !s->now) return false;
  }
  if (finish || f.fresh) {
    if (t.there && !t.now) return false;
    if (finish && !t.there) return false;
    plan.remove_place = !finish && t.there;
  } else {
    if (t.there && !t.old && !t.now) return false;
    // The old file itself where it stands (the folder neither moved to another disk nor
    // copied), else a copy of its bytes.
    const Seen* from = nullptr;
    for (const Seen* s : {&t, &a, &b}) {
      if (from == nullptr && s->old_itself) from = s;
    }
    for (const Seen* s : {&t, &a, &b}) {
      if (from == nullptr && s->old) from = s;
    }
    if (from == nullptr) return false;
    if (from != &t) plan.from = from->path;
    if (from == &a) {
      if (b.there) plan.drop.push_back(b.path);
      return true;
    }
    if (from == &b) {
      if (a.there) plan.drop.push_back(a.path);
      return true;
    }
  }
  for (const Seen* s : {&b, &a}) {
    if (s->there) plan.drop.push_back(s->path);
  }
  return true;
}

// Carries out a plan: true where the file then stands in order with its bytes.
bool carry_out(const Plan& p, const std::string& windows_folder, Recovery& out) {
  const RecordedFile& f = *p.file;
  int e = 0;
  if (!p.from.empty()) {
    e = ::rename(p.from.c_str(), p.place.c_str()) == 0 ? 0 : errno;
    if (e != 0) out.left.push_back({found_name(windows_folder, p.from), e, false, found_name(windows_folder, p.place)});
  } else if (p.remove_place) {
    e = remove_plain(p.place);
    if (e != 0) out.left.push_back({found_name(windows_folder, p.place), e, false, {}});
  }
  if (e != 0) return false;
  for (const fs::path& d : p.drop) remove_found(d, windows_folder, out);
  // Put in order only where the place holds its bytes now.
  if (p.finish) return holds_bytes(p.place, f.size, f.hash);
  if (f.fresh) {
    struct stat st {};
    return ::lstat(p.place.c_str(), &st) != 0 && errno == ENOENT;
  }
  return holds_bytes(p.place, f.old_size, f.old_hash);
}

// The bytes of a record that the user running made (its file's owner): false, the record
// left as it is and said so, where another user made it or it cannot be read.
bool own_record(const Found& record, const Leftovers& found, const std::string& windows_folder, std::string& bytes) {
  if (record.st.st_uid != running_user()) {
    leave(record, Recovery::Doubt::OtherUser, found, windows_folder);
    return false;
  }
  FileImage image = image_of_path(record.path);
  if (image.kind != FileImage::Kind::Bytes) {
    leave(record, Recovery::Doubt::Damaged, found, windows_folder);
    return false;
  }
  bytes = std::move(image.bytes);
  return true;
}

// Puts in order what the press of a whole record of a commit left, where its record and
// its files say how: true where nothing of it is left to keep.
bool settle_commit(const Found& c, const fs::path& folder, const std::string& windows_folder, const Leftovers& found) {
  std::string bytes;
  if (!own_record(c, found, windows_folder, bytes)) return false;
  Record r;
  if (!read_whole_record(bytes, r)) {
    leave(c, Recovery::Doubt::Damaged, found, windows_folder);
    return false;
  }
  // Put in order already, and kept for the records of the commit in other folders.
  if (r.settled) return true;
  if (r.uid != running_user()) {
    leave(c, Recovery::Doubt::OtherUser, found, windows_folder);
    return false;
  }
  if (!names_its_own(r, c.pid)) {
    leave(c, Recovery::Doubt::Foreign, found, windows_folder);
    return false;
  }
  std::vector<std::string> files;
  for (const RecordedFile& f : r.files) files.push_back(f.name);
  bool finish = r.done;
  if (!finish && r.index > 0) {
    const First first = first_says(r);
    if (first == First::Unknown) {
      leave(c, Recovery::Doubt::Undecided, found, windows_folder, files);
      return false;
    }
    finish = first == First::Done;
  }
  std::vector<Plan> plans(r.files.size());
  for (size_t k = 0; k < r.files.size(); ++k) {
    if (!plan_file(r.files[k], folder, finish, plans[k])) {
      leave(c, Recovery::Doubt::Unmatched, found, windows_folder, files);
      return false;
    }
  }
  Recovery out;
  out.folder = windows_folder;
  out.found_commit = true;
  out.finished = finish;
  out.files = files;
  for (const Plan& p : plans) out.whole = carry_out(p, windows_folder, out) && out.whole;
  sync_folder(folder);
  if (!out.whole) {
    report(out, &c);
    return false;
  }
  Recovery quiet;
  if (finish && r.index == 0 && r.count > 1) {
    // The first record of a commit of several folders, whose others may still be marked
    // as under way: kept, as put in order, to say that the commit was done.
    const int fd = ::open(c.path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::pwrite(fd, "2", 1, static_cast<off_t>(kStateAt)) != 1 || ::fsync(fd) != 0) {
      quiet.left.push_back({found_name(windows_folder, c.path), fd < 0 ? errno : (errno != 0 ? errno : EIO), false, {}});
    }
    if (fd >= 0) ::close(fd);
  } else {
    remove_found(c.path, windows_folder, quiet);
  }
  out.left.insert(out.left.end(), quiet.left.begin(), quiet.left.end());
  report(out, nullptr);
  return true;
}

// Whether a record being written is one of this process's own presses under way.
bool written_now(const fs::path& p) {
  const std::vector<WritingRecord>& records = batch().records;
  return std::any_of(records.begin(), records.end(), [&](const WritingRecord& w) { return same_place(w.path, p); });
}

// Removes what a press that stopped before its commit replaced anything left: the hidden
// files that its record being written names (new bytes only), and the record. False
// where the record is left as it is.
bool clear_writing(const Found& w, const fs::path& folder, const std::string& windows_folder, const Leftovers& found,
                   Recovery& loose) {
  std::string bytes;
  if (!own_record(w, found, windows_folder, bytes)) return false;
  WritingNames names;
  if (!read_writing_record(bytes, names)) {
    leave(w, Recovery::Doubt::Damaged, found, windows_folder);
    return false;
  }
  if (names.has_uid && names.uid != running_user()) {
    leave(w, Recovery::Doubt::OtherUser, found, windows_folder);
    return false;
  }
  for (const std::string& h : names.hidden) {
    if (!plain_name(h) || hidden_pid(h) != w.pid) {
      leave(w, Recovery::Doubt::Foreign, found, windows_folder);
      return false;
    }
  }
  for (const std::string& h : names.hidden) {
    const fs::path p = folder / h;
    struct stat st {};
    if (live_hidden().count(p) > 0 || ::lstat(p.c_str(), &st) != 0 || st.st_uid != running_user()) continue;
    remove_found(p, windows_folder, loose);
  }
  Recovery quiet;
  remove_found(w.path, windows_folder, quiet);
  loose.left.insert(loose.left.end(), quiet.left.begin(), quiet.left.end());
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
void recover_held(const fs::path& folder, const std::string& windows_folder) {
  if (dead()) return;
  const Leftovers found = leftovers_in(folder);
  // A hidden-looking file that no record names is never taken.
  if (found.commits.empty() && found.writing.empty()) return;
  std::set<std::string> left_as_is;  // the processes whose records are left as they are
  for (const Found& c : found.commits) {
    if (!settle_commit(c, folder, windows_folder, found)) left_as_is.insert(c.pid);
  }
  Recovery loose;
  loose.folder = windows_folder;
  for (const Found& w : found.writing) {
    if (left_as_is.count(w.pid) > 0 || written_now(w.path)) continue;
    if (!clear_writing(w, folder, windows_folder, found, loose)) left_as_is.insert(w.pid);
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

void run_as_user_for_tests(int uid) { press::user_for_tests() = uid; }

}  // namespace zoq
