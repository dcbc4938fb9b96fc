#include "text/press_state.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zoq::press {

Batch& batch() {
  static auto* b = new Batch;
  return *b;
}

std::set<fs::path>& live_hidden() {
  static auto* live = new std::set<fs::path>;
  return *live;
}

int& failing_writes() {
  static int error = 0;
  return error;
}

FailingName& failing_opens() {
  static FailingName f;
  return f;
}

FailingName& failing_renames() {
  static FailingName f;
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

bool& no_links() {
  static bool none = false;
  return none;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

unsigned long long hash_of(std::string_view bytes) {
  unsigned long long h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string own_pid() { return std::to_string(::getpid()); }

fs::path hidden_name(const fs::path& target, int k) {
  std::string name = "." + target.filename().string() + "." + own_pid();
  if (k > 0) name += "-" + std::to_string(k);
  return target.parent_path() / (name + ".part");
}

bool is_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev && st.st_ino == ino;
}

bool is_plain_file(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string windows_name_of(const std::string& name, const fs::path& hidden) {
  const size_t slash = name.find_last_of('\\');
  return (slash == std::string::npos ? std::string() : name.substr(0, slash + 1)) + hidden.filename().string();
}

std::string windows_folder_of(const std::string& name) {
  const size_t slash = name.find_last_of('\\');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

bool empty_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool emptied = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev && st.st_ino == ino &&
                       st.st_nlink == 1 && ::ftruncate(fd, 0) == 0;
  ::close(fd);
  return emptied;
}

int remove_plain(const fs::path& p) {
  if (const int e = failing_removals()) return e;
  return ::unlink(p.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// Mended: a hidden file that could be neither put in place nor removed stayed at full
// size without a word, and one more was left by each press.
void remove_made(const fs::path& p, unsigned long long dev, unsigned long long ino, const std::string& owner) {
  if (dead() || !is_made(p, dev, ino)) return;
  live_hidden().erase(p);
  const int e = remove_plain(p);
  if (e == 0) return;
  left_behind().push_back({windows_name_of(owner, p), e, empty_made(p, dev, ino), {}});
}

int sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  const int e = ::fsync(fd) == 0 || errno == EINVAL || errno == EBADF || errno == EROFS ? 0 : errno;
  ::close(fd);
  return e;
}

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

bool holds_bytes(const fs::path& p, unsigned long long size, unsigned long long hash) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) != size) {
    return false;
  }
  const FileImage image = image_of_path(p);
  return image.kind == FileImage::Kind::Bytes && hash_of(image.bytes) == hash;
}

int rename_to_free(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace zoq::press
