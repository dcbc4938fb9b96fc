#include "text/units.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "text/gbk.h"
#include "text/paths.h"

namespace zoq {
namespace fs = std::filesystem;

namespace {

// The files that held units wrote, waiting beside their places.
struct HeldFile {
  fs::path beside;
  fs::path target;
  std::string name;
  bool whole = true;
};
// Never destroyed: a unit closed as the program ends still finds it.
std::vector<HeldFile>& held_files() {
  static auto* files = new std::vector<HeldFile>;
  return *files;
}

int& failing_writes() {
  static int error = 0;
  return error;
}

// The name beside a file under which it is written before it takes its place.
fs::path beside_of(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".part");
}

// The place of a file: the file that a link names is written where it lies; none for a
// link that names no place (a loop of links).
std::optional<fs::path> place_of(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_symlink(p, ec)) return p;
  const fs::path real = fs::weakly_canonical(p, ec);
  if (ec) return std::nullopt;
  return real;
}

}  // namespace

Unit::~Unit() { close(); }

bool Unit::open_write(std::string_view windows_path) {
  close();
  name_ = std::string(windows_path);
  failed_ = false;
  error_ = 0;
  held_ = false;
  auto p = host_path(windows_path);
  if (!p) return false;
  const std::optional<fs::path> place = place_of(*p);
  if (!place) return false;
  target_ = *place;
  std::error_code ec;
  if (fs::exists(target_, ec) && !fs::is_regular_file(target_, ec)) return false;
  fs::create_directories(target_.parent_path(), ec);
  beside_ = beside_of(target_);
  out_ = std::fopen(beside_.c_str(), "wb");
  return out_ != nullptr;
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

void Unit::note_failure(int error) {
  if (failed_) return;
  failed_ = true;
  error_ = error;
  write_failures().push_back({name_, error});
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
#ifndef _WIN32
  if (!failed_ && ::fsync(::fileno(out_)) != 0 && errno != EINVAL) note_failure(errno);
#endif
  if (std::fclose(out_) != 0 && !failed_) note_failure(errno != 0 ? errno : EIO);
  out_ = nullptr;
  return !failed_;
}

void Unit::close() {
  if (out_ != nullptr) {
    if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
    const bool whole = put_out();
    std::error_code ec;
    if (held_) {
      held_files().push_back({beside_, target_, name_, whole});
    } else if (!whole) {
      fs::remove(beside_, ec);
    } else {
      fs::rename(beside_, target_, ec);
      if (ec) {
        note_failure(ec.value());
        fs::remove(beside_, ec);
      }
    }
  }
  if (in_.is_open()) in_.close();
  pending_.clear();
  pending_gbk_.clear();
  body_.clear();
  held_ = false;
}

std::string& Unit::written() {
  if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
  return body_;
}

void Unit::discard() {
  if (out_ != nullptr) {
    std::fclose(out_);
    out_ = nullptr;
    std::error_code ec;
    fs::remove(beside_, ec);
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
  static auto* failures = new std::vector<WriteFailure>;  // never destroyed, as held_files()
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
    default: break;
  }
  return "错误 " + std::to_string(error) + "：" + std::strerror(error);
}

bool keep_held_files() {
  bool all = true;
  for (const HeldFile& f : held_files()) {
    std::error_code ec;
    if (f.whole) fs::rename(f.beside, f.target, ec);
    if (!f.whole || ec) {
      if (ec) write_failures().push_back({f.name, ec.value()});
      fs::remove(f.beside, ec);
      all = false;
    }
  }
  held_files().clear();
  return all;
}

void drop_held_files() {
  for (const HeldFile& f : held_files()) {
    std::error_code ec;
    fs::remove(f.beside, ec);
  }
  held_files().clear();
}

void fail_writes_for_tests(int error) { failing_writes() = error; }

}  // namespace zoq
