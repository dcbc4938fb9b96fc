#include "text/units.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/commit.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/press_state.h"

namespace zoq {
namespace fs = std::filesystem;

using press::Batch;
using press::batch;
using press::dead;
using press::hash_of;
using press::HeldFile;
using press::hold_folder;
using press::is_made;
using press::live_hidden;
using press::remove_made;
using press::windows_folder_of;

namespace {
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

// What a host path holds for the program: a file that a press has accepted and that
// waits beside its place to take it with the press's other files (the input data file
// of a calculation's first stage, which its second stage reads) is the file; otherwise
// what stands there.
FileImage image_of_host(const fs::path& p) {
  for (const HeldFile& f : batch().held) {
    if ((f.awaits_keep && !f.kept) || !f.whole || !press::same_place(f.target, p)) continue;
    if (is_made(f.beside, f.dev, f.ino)) return press::image_of_path(f.beside);
  }
  return press::image_of_path(p);
}

int& failing_folder_looks() {
  static int error = 0;
  return error;
}

// What stands at the folder of a file: 0 a folder, ENOTDIR something else, or the
// system's error number of the look (ENOENT: nothing; EIO: a drive that cannot be read;
// ELOOP: a loop of links).
int folder_look(const fs::path& folder) {
  if (const int e = failing_folder_looks()) return e;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}


}  // namespace

namespace press {

void forget_writing(Unit* u) {
  std::vector<Unit*>& writing = batch().writing;
  writing.erase(std::remove(writing.begin(), writing.end(), u), writing.end());
}

void remember_placed(const fs::path& target) {
  Remembered& r = remembered();
  if (r.set && same_place(r.host, target)) r.image = image_of_path(r.host);
}

}  // namespace press

using press::forget_writing;

Unit::~Unit() {
  close();
  std::vector<Unit*>& opened = batch().opened;
  opened.erase(std::remove(opened.begin(), opened.end(), this), opened.end());
  forget_writing(this);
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
  if (!p || dead()) return refuse_open(p ? EIO : ENOENT);
  folder_ = p->parent_path();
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
  // A press holds the folder that it writes from its first open there to its last file
  // in place (a file written outside a press, until it takes its place).
  const fs::path folder = target_.parent_path();
  if (!hold_folder(folder, windows_folder_of(name_))) return refuse_open(kFolderBusy);
  struct stat old {};
  const bool existed = ::stat(target_.c_str(), &old) == 0;
  if (existed) {
    if (S_ISDIR(old.st_mode)) return refuse_open(EISDIR);
    if (!S_ISREG(old.st_mode)) return refuse_open(EINVAL);
    if (const int e = write_refused(target_)) return refuse_open(e);
  }
  // Mended: a folder that could not be looked at (a drive that cannot be read, EIO) was
  // named "文件夹不存在"; the system's reason is named.
  if (const int looked = folder_look(folder)) {
    // Mended: a press whose project folder was removed while its dialog was open made
    // the folder again without a word (and without the data bank); a press makes none.
    if (looked != ENOENT) return refuse_open(looked);
    if (batch().depth > 0) return refuse_open(ENOENT);
    fs::create_directories(folder, ec);
    if (ec) return refuse_open(ec.value());
    if (!hold_folder(folder, windows_folder_of(name_))) return refuse_open(kFolderBusy);
  }
  if (const int e = write_refused(folder)) return refuse_open(e);
  if (press::failing_opens().error != 0 && press::lower(target_.filename().string()) == press::failing_opens().name) {
    return refuse_open(press::failing_opens().error);
  }
  // Mended: the hidden file had one name, opened as it stood: a link planted there was
  // followed and the press wrote through it into the file it names, and a stale hidden
  // file or folder left by a crash stood in the press's way. It is created afresh under
  // a name of the process's own, never through a link; a name that stands already is
  // passed over.
  // Each is named in the press's record before it is made (text/record.h), so that
  // the look after a crash knows it for the press's own.
  int fd = -1;
  unnamed_ = 0;
  for (int k = 0; k < press::kHiddenNames && fd < 0; ++k) {
    beside_ = press::hidden_name(target_, k);
    struct stat standing {};
    if (::lstat(beside_.c_str(), &standing) == 0) continue;
    // A record that cannot take the name (a full disk, a limit of the file size) fails
    // the file as its own write would fail, as it is closed: it never takes its place.
    unnamed_ = press::name_hidden_file(beside_, name_);
    fd = ::open(beside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return refuse_open(errno);
  }
  if (fd < 0) return refuse_open(EEXIST);
  struct stat made {};
  ::fstat(fd, &made);
  made_dev_ = made.st_dev;
  made_ino_ = made.st_ino;
  live_hidden().insert(beside_);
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
  batch().writing.push_back(this);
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
  if (unnamed_ != 0) {
    note_failure(unnamed_);
  } else if (press::failing_writes() != 0) {
    note_failure(press::failing_writes());
  } else if (!body_.empty() && std::fwrite(body_.data(), 1, body_.size(), out_) != body_.size()) {
    note_failure(errno != 0 ? errno : EIO);
  }
  if (!failed_ && std::fflush(out_) != 0) note_failure(errno != 0 ? errno : EIO);
  // The data on the disk before the file takes its place.
  if (!failed_ && ::fsync(::fileno(out_)) != 0 && errno != EINVAL) note_failure(errno);
  if (std::fclose(out_) != 0 && !failed_) note_failure(errno != 0 ? errno : EIO);
  out_ = nullptr;
  hash_ = hash_of(body_);
  return !failed_;
}

void Unit::close() {
  Batch& b = batch();
  if (out_ != nullptr && dead()) {
    // A process stopped dead (tests) writes nothing more.
    std::fclose(out_);
    out_ = nullptr;
  } else if (out_ != nullptr) {
    if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
    const bool whole = put_out();
    HeldFile held{beside_, target_,    target_.parent_path(), name_, whole, awaits_keep_, false, error_,
                  made_dev_, made_ino_, body_.size(),          hash_};
    if (awaits_keep_ || b.depth > 0 || b.carried) {
      b.held.push_back(held);
    } else if (!whole) {
      remove_made(beside_, made_dev_, made_ino_, name_);
    } else {
      // A file written outside a press takes its place alone, as a press's files do.
      press::place_together({held});
    }
  }
  if (in_.is_open()) in_.close();
  pending_.clear();
  pending_gbk_.clear();
  body_.clear();
  awaits_keep_ = false;
  // The last unit of a press that went on to its next stage, closed outside a press (the
  // program ended between the stages): the press's files take their places together.
  forget_writing(this);
  if (b.carried && b.depth == 0 &&
      std::none_of(b.opened.begin(), b.opened.end(), [](const Unit* u) { return u->writing(); })) {
    FileBatch rest;
  }
  press::release_if_idle();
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
    case kHiddenFileGone: return "写好的临时文件被删除或替换";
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

void fail_writes_for_tests(int error) { press::failing_writes() = error; }

void fail_opens_for_tests(std::string file_name, int error) {
  press::failing_opens() = {press::lower(std::move(file_name)), error};
}

void fail_folder_looks_for_tests(int error) { failing_folder_looks() = error; }

}  // namespace zoq
