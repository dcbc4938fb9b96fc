#include "text/units.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/gbk.h"
#include "text/paths.h"

namespace zoq {
namespace fs = std::filesystem;

namespace {

// A file written and closed, waiting under its hidden name beside its place.
struct HeldFile {
  fs::path beside;
  fs::path target;
  fs::path folder;  // the project folder that the press holds while it writes
  std::string name;
  bool whole = true;
  bool awaits_keep = false;  // held: takes its place only once kept
  bool kept = false;
  int error = 0;  // the failed write of a held file, counted once it is kept
  unsigned long long dev = 0, ino = 0;  // the hidden file as its unit created it
};

// A project folder held by the press under way (an advisory lock on the folder itself).
struct FolderHold {
  fs::path folder;
  int fd = -1;
};

// The files of the press under way (and the held files outside one).
struct Batch {
  int depth = 0;
  bool failed = false;           // an open or a write of the batch failed
  bool carried = false;          // a press gone on to its next stage with units open
  std::vector<HeldFile> held;    // closed, waiting beside their places
  std::vector<Unit*> opened;     // the units opened for writing during the batch
  std::vector<FolderHold> holds; // the project folders held
  std::function<void(int)> wait; // the timed wait of the program, in hundredths
};
// Never destroyed: a unit closed as the program ends still finds it.
Batch& batch() {
  static auto* b = new Batch;
  return *b;
}

int& failing_writes() {
  static int error = 0;
  return error;
}

struct FailingOpen {
  std::string name;  // lower case
  int error = 0;
};
FailingOpen& failing_opens() {
  static FailingOpen f;
  return f;
}
FailingOpen& failing_renames() {
  static FailingOpen f;
  return f;
}
int& failing_removals() {
  static int error = 0;
  return error;
}
bool& no_exchange() {
  static bool none = false;
  return none;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The hidden names beside a file under which it may be written before it takes its
// place: the process's own, then a few more of its own where one stands already.
constexpr int kHiddenNames = 64;
fs::path hidden_name(const fs::path& target, int k) {
  std::string name = "." + target.filename().string() + "." + std::to_string(::getpid());
  if (k > 0) name += "-" + std::to_string(k);
  return target.parent_path() / (name + ".part");
}

// Why a file or a folder may not be written, as the system says it (0: it may): the
// process's access (a file or a folder of another user, a read-only disk, an immutable
// file), and a write bit for its owner, which a user who made it read-only cleared and
// which binds the program as it binds the owner, whoever runs it.
int write_refused(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return errno;
  if (::access(p.c_str(), W_OK) != 0) return errno;
  if ((st.st_mode & S_IWUSR) == 0) return EACCES;
  return 0;
}

// Whether what stands at `p` is the file made there (a link or a file put in its place
// since is never taken for it).
bool is_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev && st.st_ino == ino;
}

// The Windows path of a hidden file beside the file `name` (a Windows path).
std::string windows_name_of(const std::string& name, const fs::path& hidden) {
  const size_t slash = name.find_last_of('\\');
  return (slash == std::string::npos ? std::string() : name.substr(0, slash + 1)) + hidden.filename().string();
}

// Empties a hidden file that cannot be removed, so that it keeps no copy of a file at
// full size; only the one made, and only where no other name shares its bytes.
bool empty_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool emptied = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev && st.st_ino == ino &&
                       st.st_nlink == 1 && ::ftruncate(fd, 0) == 0;
  ::close(fd);
  return emptied;
}

// Removes a hidden file beside the file `owner` (a Windows path), only where it is the
// one made; one that cannot be removed (an append-only folder) is emptied and kept in
// the list of left_behind().
//
// Mended: a hidden file that could be neither put in place nor removed stayed at full
// size without a word, and one more was left by each press.
void remove_made(const fs::path& p, unsigned long long dev, unsigned long long ino, const std::string& owner) {
  if (!is_made(p, dev, ino)) return;
  int e = failing_removals();
  if (e == 0) {
    if (::unlink(p.c_str()) == 0) return;
    e = errno;
  }
  if (e == ENOENT) return;
  left_behind().push_back({windows_name_of(owner, p), e, empty_made(p, dev, ino), {}});
}

// The input data file as the open dialog read it.
struct Remembered {
  bool set = false;
  fs::path host;
  FileImage image;
};
Remembered& remembered() {
  static auto* r = new Remembered;
  return *r;
}

// What stands at a host path: nothing, what cannot be read as a file, or a file.
FileImage image_of_path(const fs::path& p) {
  FileImage out;
  std::error_code ec;
  if (fs::symlink_status(p, ec).type() == fs::file_type::not_found || ec) return out;
  out.kind = FileImage::Kind::Unreadable;
  if (!fs::is_regular_file(p, ec)) return out;
  std::ifstream in(p, std::ios::binary);
  if (!in) return out;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return out;
  out.kind = FileImage::Kind::Bytes;
  out.bytes = bytes.str();
  return out;
}

bool same_place(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return a == b || fs::equivalent(a, b, ec);
}

// What a host path holds for the program: a file that a press has accepted and that
// waits beside its place to take it with the press's other files (the input data file
// of a calculation's first stage, which its second stage reads) is the file; otherwise
// what stands there.
FileImage image_of_host(const fs::path& p) {
  for (const HeldFile& f : batch().held) {
    if ((f.awaits_keep && !f.kept) || !f.whole || !same_place(f.target, p)) continue;
    if (is_made(f.beside, f.dev, f.ino)) return image_of_path(f.beside);
  }
  return image_of_path(p);
}

// ------------------------------------------------------------------ the press's folder

// Holds the project folder for the press under way, so that one press at a time writes
// it: true where it is held (or cannot be held at all: a folder that cannot be opened, a
// file system without locks), false where another press holds it beyond a moment's
// wait (about 3 s, in waits of the program's own).
//
// Mended: two presses in one project folder at once could each put some of their files
// in place, so that the input data file of one stood beside the brief report and the
// book of the other, without a word.
constexpr int kFolderWaits = 30;  // of 10 hundredths
bool hold_folder(const fs::path& folder) {
  Batch& b = batch();
  for (const FolderHold& h : b.holds) {
    if (h.folder == folder) return true;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  for (int waits = 0;; ++waits) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      b.holds.push_back({folder, fd});
      return true;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) break;
    if (waits == kFolderWaits) {
      ::close(fd);
      return false;
    }
    if (b.wait) {
      b.wait(10);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ::close(fd);
  return true;
}

void release_folders() {
  for (const FolderHold& h : batch().holds) ::close(h.fd);
  batch().holds.clear();
}

// ------------------------------------------------------------------ putting files in place

int rename_flags(const fs::path& from, const fs::path& to, unsigned flags) {
  if ((flags & RENAME_EXCHANGE) != 0 && no_exchange()) return EINVAL;
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}
bool unsupported(int e) { return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP; }

// How a file took its place, so that it can be put back.
struct Placed {
  enum class How { Fresh, Exchanged, Linked };
  const HeldFile* file = nullptr;
  How how = How::Fresh;
  fs::path aside;  // Linked: the second name of the old file
  unsigned long long old_dev = 0, old_ino = 0;
};

// Puts one file in its place, its old file kept aside under the hidden name (exchanged
// with it) or, where the file system cannot exchange two names, under a second name of
// its own: 0, or the system's error number, nothing changed.
int place_one(const HeldFile& f, Placed& out) {
  out.file = &f;
  if (!is_made(f.beside, f.dev, f.ino)) return ENOENT;
  if (failing_renames().error != 0 && lower(f.target.filename().string()) == failing_renames().name) {
    return failing_renames().error;
  }
  struct stat old {};
  if (::lstat(f.target.c_str(), &old) != 0) {
    if (errno != ENOENT) return errno;
    out.how = Placed::How::Fresh;
    int e = rename_flags(f.beside, f.target, RENAME_NOREPLACE);
    if (unsupported(e)) e = ::rename(f.beside.c_str(), f.target.c_str()) == 0 ? 0 : errno;
    if (e != EEXIST) return e;
    if (::lstat(f.target.c_str(), &old) != 0) return errno;
  }
  if (!S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
  out.old_dev = old.st_dev;
  out.old_ino = old.st_ino;
  out.how = Placed::How::Exchanged;
  const int e = rename_flags(f.beside, f.target, RENAME_EXCHANGE);
  if (!unsupported(e)) return e;
  out.how = Placed::How::Linked;
  for (int k = 0; k < kHiddenNames && out.aside.empty(); ++k) {
    const fs::path aside = hidden_name(f.target, k);
    if (::link(f.target.c_str(), aside.c_str()) == 0) {
      out.aside = aside;
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  if (out.aside.empty()) return EEXIST;
  if (::rename(f.beside.c_str(), f.target.c_str()) == 0) return 0;
  const int refused = errno;
  remove_made(out.aside, out.old_dev, out.old_ino, f.name);
  return refused;
}

// Puts back the old file of a file placed; one that cannot be put back stays under its
// hidden name and is kept in the list of left_behind() as holding it.
void put_back(const Placed& p) {
  const HeldFile& f = *p.file;
  int e = 0;
  fs::path holds;
  switch (p.how) {
    case Placed::How::Fresh:
      if (is_made(f.target, f.dev, f.ino) && ::unlink(f.target.c_str()) != 0) e = errno;
      break;
    case Placed::How::Exchanged:
      holds = f.beside;
      if (is_made(f.beside, p.old_dev, p.old_ino)) e = rename_flags(f.beside, f.target, RENAME_EXCHANGE);
      break;
    case Placed::How::Linked:
      holds = p.aside;
      if (is_made(p.aside, p.old_dev, p.old_ino) && ::rename(p.aside.c_str(), f.target.c_str()) != 0) e = errno;
      break;
  }
  if (e != 0 && !holds.empty()) left_behind().push_back({windows_name_of(f.name, holds), e, false, f.name});
}

// Removes the old file of a file placed, kept aside until every file of the press was
// in its place.
void drop_old(const Placed& p) {
  if (p.how == Placed::How::Exchanged) remove_made(p.file->beside, p.old_dev, p.old_ino, p.file->name);
  if (p.how == Placed::How::Linked) remove_made(p.aside, p.old_dev, p.old_ino, p.file->name);
}

// Puts the files in their places together: each old file stays aside until the last new
// file is in its place; where one cannot take its place (a rename refused), each placed
// before it is put back. False where they did not (the failure in write_failures()); the
// hidden files are then removed.
//
// Mended: a rename refused after others had gone through (a book of another user in a
// folder with the sticky bit, an append-only book) left the files before it in place:
// the input data file held the new case beside the old book.
bool place_together(const std::vector<HeldFile>& files) {
  std::vector<Placed> done;
  for (const HeldFile& f : files) {
    Placed p;
    if (const int e = place_one(f, p)) {
      write_failures().push_back({f.name, e, false, true});
      for (auto it = done.rbegin(); it != done.rend(); ++it) put_back(*it);
      for (const HeldFile& g : files) remove_made(g.beside, g.dev, g.ino, g.name);
      return false;
    }
    done.push_back(p);
  }
  for (const Placed& p : done) drop_old(p);
  Remembered& r = remembered();
  for (const HeldFile& f : files) {
    if (r.set && same_place(r.host, f.target)) r.image = image_of_path(r.host);
  }
  return true;
}

// Holds the project folders of the files: false where another press holds one (the
// failure in write_failures()).
bool hold_folders(const std::vector<HeldFile>& files) {
  for (const HeldFile& f : files) {
    if (hold_folder(f.folder)) continue;
    write_failures().push_back({f.name, kFolderBusy, false, true});
    return false;
  }
  return true;
}

}  // namespace

Unit::~Unit() {
  close();
  std::vector<Unit*>& opened = batch().opened;
  opened.erase(std::remove(opened.begin(), opened.end(), this), opened.end());
}

bool Unit::refuse_open(int error) {
  note_failure(error != 0 ? error : EIO, true);
  return false;
}

bool Unit::open_write(std::string_view windows_path) {
  close();
  name_ = std::string(windows_path);
  failed_ = false;
  error_ = 0;
  awaits_keep_ = false;
  auto p = host_path(windows_path);
  if (!p) return refuse_open(ENOENT);
  folder_ = p->parent_path();
  // A press holds its project folder from its first open to its last file in place.
  if (batch().depth > 0 && !hold_folder(folder_)) return refuse_open(kFolderBusy);
  std::error_code ec;
  fs::path place = *p;
  if (fs::is_symlink(place, ec)) {
    // The file that a link names is written where it lies; a link that names no file
    // (or a loop of links) is not followed to make one.
    if (!fs::exists(place, ec)) return refuse_open(ENOLINK);
    place = fs::canonical(place, ec);
    if (ec) return refuse_open(ENOLINK);
  }
  target_ = place;
  struct stat old {};
  const bool existed = ::stat(target_.c_str(), &old) == 0;
  if (existed) {
    if (S_ISDIR(old.st_mode)) return refuse_open(EISDIR);
    if (!S_ISREG(old.st_mode)) return refuse_open(EINVAL);
    if (const int e = write_refused(target_)) return refuse_open(e);
  }
  const fs::path folder = target_.parent_path();
  if (!fs::is_directory(folder, ec)) {
    // Mended: a press whose project folder was removed while its dialog was open made
    // the folder again without a word (and without the data bank); a press makes none.
    if (fs::exists(folder, ec)) return refuse_open(ENOTDIR);
    if (batch().depth > 0) return refuse_open(ENOENT);
    fs::create_directories(folder, ec);
    if (ec) return refuse_open(ec.value());
  }
  if (const int e = write_refused(folder)) return refuse_open(e);
  if (failing_opens().error != 0 && lower(target_.filename().string()) == failing_opens().name) {
    return refuse_open(failing_opens().error);
  }
  // Mended: the hidden file had one name, opened as it stood: a link planted there was
  // followed and the press wrote through it into the file it names, and a stale hidden
  // file or folder left by a crash stood in the press's way. It is created afresh under
  // a name of the process's own, never through a link; a name that stands already is
  // passed over.
  int fd = -1;
  for (int k = 0; k < kHiddenNames && fd < 0; ++k) {
    beside_ = hidden_name(target_, k);
    fd = ::open(beside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return refuse_open(errno);
  }
  if (fd < 0) return refuse_open(EEXIST);
  struct stat made {};
  ::fstat(fd, &made);
  made_dev_ = made.st_dev;
  made_ino_ = made.st_ino;
  // The file replaced keeps the mode its user gave it.
  if (existed) ::fchmod(fd, old.st_mode & 07777);
  out_ = ::fdopen(fd, "wb");
  if (out_ == nullptr) {
    const int e = errno;
    ::close(fd);
    remove_made(beside_, made_dev_, made_ino_, name_);
    return refuse_open(e);
  }
  if (batch().depth > 0) batch().opened.push_back(this);
  return true;
}

bool Unit::open_read(std::string_view windows_path) {
  close();
  name_ = std::string(windows_path);
  failed_ = false;
  error_ = 0;
  auto p = host_path(windows_path);
  if (!p) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return false;
  in_.open(*p, std::ios::binary);
  at_start_ = true;
  return in_.is_open();
}

void Unit::note_failure(int error, bool opening) {
  if (failed_) return;
  failed_ = true;
  error_ = error;
  // A held file's failure counts once it is kept (keep_held_files).
  if (awaits_keep_) return;
  if (batch().depth > 0) batch().failed = true;
  write_failures().push_back({name_, error, opening, false});
}

// Writes the lines into the file beside the place, whole and to the disk, and closes
// it; false where that failed.
bool Unit::put_out() {
  errno = 0;
  if (failing_writes() != 0) {
    note_failure(failing_writes());
  } else if (!body_.empty() && std::fwrite(body_.data(), 1, body_.size(), out_) != body_.size()) {
    note_failure(errno != 0 ? errno : EIO);
  }
  if (!failed_ && std::fflush(out_) != 0) note_failure(errno != 0 ? errno : EIO);
  if (!failed_ && ::fsync(::fileno(out_)) != 0 && errno != EINVAL) note_failure(errno);
  if (std::fclose(out_) != 0 && !failed_) note_failure(errno != 0 ? errno : EIO);
  out_ = nullptr;
  return !failed_;
}

void Unit::close() {
  Batch& b = batch();
  if (out_ != nullptr) {
    if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
    const bool whole = put_out();
    HeldFile held{beside_, target_, folder_, name_, whole, awaits_keep_, false, error_, made_dev_, made_ino_};
    if (awaits_keep_ || b.depth > 0 || b.carried) {
      b.held.push_back(held);
    } else if (!whole) {
      remove_made(beside_, made_dev_, made_ino_, name_);
    } else {
      // A file written outside a press takes its place alone, as a press's files do.
      place_together({held});
    }
  }
  if (in_.is_open()) in_.close();
  pending_.clear();
  pending_gbk_.clear();
  body_.clear();
  awaits_keep_ = false;
  // The last unit of a press that went on to its next stage, closed outside a press (the
  // program ended between the stages): the press's files take their places together.
  if (b.carried && b.depth == 0 &&
      std::none_of(b.opened.begin(), b.opened.end(), [](const Unit* u) { return u->writing(); })) {
    FileBatch rest;
  }
}

std::string& Unit::written() {
  if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
  return body_;
}

void Unit::discard() {
  if (out_ != nullptr) {
    std::fclose(out_);
    out_ = nullptr;
    remove_made(beside_, made_dev_, made_ino_, name_);
  }
  close();
}

Unit& Unit::operator<<(std::string_view s) {
  if (writing()) pending_.append(s);
  return *this;
}

Unit& Unit::bytes(std::string_view gbk) {
  if (writing()) {
    pending_gbk_ += to_gbk(pending_);
    pending_gbk_.append(gbk);
    pending_.clear();
  }
  return *this;
}

Unit& Unit::operator<<(Endl) {
  if (writing()) {
    std::string line;
    line.swap(pending_);
    write_line(line);
  }
  return *this;
}

void Unit::write_line(std::string_view utf8) {
  if (!writing()) return;
  std::string line = pending_;
  pending_.clear();
  line.append(utf8);
  std::string gbk;
  gbk.swap(pending_gbk_);
  write_bytes_line(gbk + to_gbk(line));
}

void Unit::write_bytes_line(std::string_view gbk) {
  if (!writing()) return;
  body_.append(gbk);
  body_.append("\r\n");
}

// Mended: files edited by hand were misread: a UTF-8 byte-order mark made the first
// value unreadable and shifted the others, and a file with CR line ends alone read as
// one line, so that the dialog fell back to its defaults without a word.
bool Unit::read_bytes_line(std::string& gbk) {
  if (!in_.is_open()) return false;
  gbk.clear();
  std::istream::int_type c = in_.get();
  if (c == std::istream::traits_type::eof()) return false;
  while (c != std::istream::traits_type::eof() && c != '\n') {
    if (c == '\r') {
      if (in_.peek() == '\n') in_.get();
      break;
    }
    gbk.push_back(static_cast<char>(c));
    c = in_.get();
  }
  if (at_start_ && gbk.rfind("\xEF\xBB\xBF", 0) == 0) gbk.erase(0, 3);
  at_start_ = false;
  return true;
}

bool Unit::read_line(std::string& utf8) {
  std::string bytes;
  if (!read_bytes_line(bytes)) return false;
  utf8 = from_gbk(bytes);
  return true;
}

namespace {

std::map<int, std::unique_ptr<Unit>>& unit_table() {
  static std::map<int, std::unique_ptr<Unit>> table;
  return table;
}

}  // namespace

Unit& unit(int number) {
  auto& slot = unit_table()[number];
  if (!slot) slot = std::make_unique<Unit>(number);
  return *slot;
}

void close_all_units() {
  for (auto& [number, u] : unit_table()) u->close();
}

bool read_file_bytes(std::string_view windows_path, std::string& bytes) {
  auto p = host_path(windows_path);
  if (!p) return false;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return true;
}

std::vector<WriteFailure>& write_failures() {
  static auto* failures = new std::vector<WriteFailure>;  // never destroyed, as batch()
  return *failures;
}

std::vector<LeftBehind>& left_behind() {
  static auto* left = new std::vector<LeftBehind>;  // never destroyed, as batch()
  return *left;
}

// Mended: a reason that the table did not know was shown as the system says it, in
// English ("错误 20：Not a directory" for a project folder replaced by a file). Every
// reason is in Chinese; the system's own words stand after it only where the table does
// not know the number.
std::string failure_reason(int error) {
  switch (error) {
    case ENOSPC: return "磁盘空间已满";
#ifdef EDQUOT
    case EDQUOT: return "超出磁盘配额";
#endif
    case EFBIG: return "文件超出允许的大小";
    case EACCES:
    case EPERM: return "没有写入权限";
    case EROFS: return "磁盘只读";
    case EIO: return "读写错误";
    case ENOENT: return "文件夹不存在";
    case EISDIR: return "同名的文件夹占用了文件名";
    case EINVAL: return "同名的不是普通文件";
    case ENOLINK: return "链接指向的文件不存在";
    case kFolderBusy: return "另一个计算正在写入工程文件夹";
    case ENOTDIR: return "路径中的文件夹被同名的文件占用";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "链接层数太多";
    case EEXIST: return "同名的临时文件太多";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case ENOMEM: return "内存不足";
    case EBUSY:
    case ETXTBSY: return "文件正被其他程序占用";
    case EXDEV: return "文件不在同一个磁盘上";
    case ENOTEMPTY: return "同名的文件夹不是空的";
    case EMLINK: return "文件夹中的文件太多";
    case ESTALE: return "网络文件已经失效";
    case ENXIO:
    case ENODEV: return "设备不存在";
    case EOPNOTSUPP: return "文件系统不支持这项操作";
    case ENOLCK: return "文件系统不支持加锁";
    case ETIMEDOUT: return "磁盘访问超时";
    case EINTR: return "操作被中断";
    default: break;
  }
  return "系统错误 " + std::to_string(error) + "（" + std::strerror(error) + "）";
}

namespace {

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
  if (!b.failed && any_writing(b.opened)) {
    remove_held(false);
    b.carried = true;
  } else {
    if (!b.failed) commit_files();
    if (b.failed) {
      // Every unit of the press still open goes too: none of its files takes its place.
      const std::vector<Unit*> opened = b.opened;
      for (Unit* u : opened) {
        if (u->writing()) u->discard();
      }
      remove_held(true);
    }
    // A held file not kept (the input data file of a refused press).
    remove_held(false);
    b.opened.clear();
    b.carried = false;
  }
  release_folders();
  b.depth = 0;
  b.failed = false;
  b.wait = nullptr;
}

bool press_under_way() { return batch().depth > 0; }

bool commit_files() {
  Batch& b = batch();
  if (b.failed) {
    remove_held(true);
    return false;
  }
  return place_held(false);
}

bool keep_held_files() {
  bool all = true;
  for (HeldFile& f : batch().held) {
    if (!f.awaits_keep || f.kept) continue;
    f.kept = true;
    if (f.whole) continue;
    all = false;
    write_failures().push_back({f.name, f.error, false, false});
    if (batch().depth > 0) batch().failed = true;
  }
  if (batch().depth > 0) return all && !batch().failed;
  // Outside a press the files kept take their places at once.
  const bool placed = place_held(true);
  release_folders();
  return placed && all;
}

void drop_held_files() { remove_held(false); }

fs::path hidden_name_of(const fs::path& target, int k) { return hidden_name(target, k); }

FileImage image_of(std::string_view windows_path) {
  const auto p = host_path(windows_path);
  if (!p) return {};
  return image_of_host(*p);
}

FileImage remember_image(std::string_view windows_path) {
  Remembered& r = remembered();
  const auto p = host_path(windows_path);
  r.set = p.has_value();
  r.host = p.value_or(fs::path());
  r.image = p ? image_of_host(*p) : FileImage{};
  return r.image;
}

FileImage remembered_image(std::string_view windows_path) {
  const Remembered& r = remembered();
  const auto p = host_path(windows_path);
  if (!p) return {};
  if (r.set && *p == r.host) return r.image;
  return image_of_host(*p);
}

void fail_writes_for_tests(int error) { failing_writes() = error; }

void fail_opens_for_tests(std::string file_name, int error) {
  failing_opens() = {lower(std::move(file_name)), error};
}

void fail_renames_for_tests(std::string file_name, int error) {
  failing_renames() = {lower(std::move(file_name)), error};
}

void fail_removals_for_tests(int error) { failing_removals() = error; }

void no_exchange_for_tests(bool none) { no_exchange() = none; }

}  // namespace zoq
