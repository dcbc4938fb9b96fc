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

#include <fcntl.h>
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
  std::string name;
  bool whole = true;
  bool awaits_keep = false;  // held: takes its place only once kept
  bool kept = false;
  int error = 0;  // the failed write of a held file, counted once it is kept
  unsigned long long dev = 0, ino = 0;  // the hidden file as its unit created it
};

// The files of the press under way (and the held files outside one).
struct Batch {
  int depth = 0;
  bool failed = false;           // an open or a write of the batch failed
  std::vector<HeldFile> held;    // closed, waiting beside their places
  std::vector<Unit*> opened;     // the units opened for writing during the batch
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

// Removes a hidden file, only where it is the one made.
void remove_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  if (is_made(p, dev, ino)) ::unlink(p.c_str());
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
FileImage image_of_host(const fs::path& p) {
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

// Puts a hidden file into its place: 0, or the system's error number (the hidden file
// then removed).
int put_in_place(const fs::path& beside, const fs::path& target, unsigned long long dev, unsigned long long ino) {
  if (!is_made(beside, dev, ino)) return ENOENT;
  std::error_code ec;
  fs::rename(beside, target, ec);
  if (ec) {
    remove_made(beside, dev, ino);
    return ec.value();
  }
  Remembered& r = remembered();
  if (r.set && fs::equivalent(r.host, target, ec)) r.image = image_of_host(r.host);
  return 0;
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
    remove_made(beside_, made_dev_, made_ino_);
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
  write_failures().push_back({name_, error, opening});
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
  if (out_ != nullptr) {
    if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
    const bool whole = put_out();
    if (awaits_keep_ || batch().depth > 0) {
      batch().held.push_back({beside_, target_, name_, whole, awaits_keep_, false, error_, made_dev_, made_ino_});
    } else if (!whole) {
      remove_made(beside_, made_dev_, made_ino_);
    } else if (const int e = put_in_place(beside_, target_, made_dev_, made_ino_)) {
      note_failure(e);
    }
  }
  if (in_.is_open()) in_.close();
  pending_.clear();
  pending_gbk_.clear();
  body_.clear();
  awaits_keep_ = false;
}

std::string& Unit::written() {
  if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
  return body_;
}

void Unit::discard() {
  if (out_ != nullptr) {
    std::fclose(out_);
    out_ = nullptr;
    remove_made(beside_, made_dev_, made_ino_);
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
    default: break;
  }
  return "错误 " + std::to_string(error) + "：" + std::strerror(error);
}

namespace {

// Removes the held files (all, or those not kept).
void remove_held(bool all) {
  std::vector<HeldFile>& held = batch().held;
  auto gone = [all](const HeldFile& f) {
    if (!all && !(f.awaits_keep && !f.kept)) return false;
    remove_made(f.beside, f.dev, f.ino);
    return true;
  };
  held.erase(std::remove_if(held.begin(), held.end(), gone), held.end());
}

// Puts the held files that may take their places there (those kept, or all that await
// no keep); false where one was not whole or could not be put there: the rest removed.
bool place_held(bool kept_only) {
  std::vector<HeldFile>& held = batch().held;
  std::vector<HeldFile> rest;
  bool all = true;
  for (const HeldFile& f : held) {
    const bool ready = f.awaits_keep ? f.kept : !kept_only;
    if (!ready) {
      rest.push_back(f);
      continue;
    }
    if (!all || !f.whole) {
      remove_made(f.beside, f.dev, f.ino);
      all = false;
      continue;
    }
    if (const int e = put_in_place(f.beside, f.target, f.dev, f.ino)) {
      write_failures().push_back({f.name, e, false});
      if (batch().depth > 0) batch().failed = true;
      all = false;
    }
  }
  held.swap(rest);
  return all;
}

}  // namespace

FileBatch::FileBatch() {
  Batch& b = batch();
  if (b.depth++ > 0) return;
  b.failed = false;
  b.opened.clear();
}

FileBatch::~FileBatch() {
  Batch& b = batch();
  if (b.depth > 1) {
    --b.depth;
    return;
  }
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
  b.depth = 0;
  b.failed = false;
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
    write_failures().push_back({f.name, f.error, false});
    if (batch().depth > 0) batch().failed = true;
  }
  if (batch().depth > 0) return all && !batch().failed;
  // Outside a press the files kept take their places at once.
  return place_held(true) && all;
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

}  // namespace zoq
