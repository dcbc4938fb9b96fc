#include "text/paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "text/gbk.h"

namespace zoq {
namespace fs = std::filesystem;

fs::path drives_root() {
  if (const char* d = std::getenv("ZOQ_DRIVES"); d != nullptr && *d != '\0') return fs::path(d);
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/zoq/drives";
}

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The entry of `dir` named `name`, or one whose name differs only in letter case.
fs::path match_entry(const fs::path& dir, const std::string& name) {
  fs::path exact = dir / name;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (same_ignoring_case(it->path().filename().string(), name)) return it->path();
  }
  return exact;
}

}  // namespace

std::optional<fs::path> host_path(std::string_view windows_path) {
  std::string p(rtrim(windows_path));
  if (p.size() < 2 || !std::isalpha(static_cast<unsigned char>(p[0])) || p[1] != ':') return std::nullopt;
  std::string drive(1, static_cast<char>(std::tolower(static_cast<unsigned char>(p[0]))));
  std::vector<std::string> parts;
  std::string cur;
  for (size_t i = 2; i <= p.size(); ++i) {
    char c = i < p.size() ? p[i] : '\\';
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  fs::path out = drives_root() / drive;
  for (const std::string& part : parts) {
    if (part == "." || part == "..") return std::nullopt;
    out = match_entry(out, part);
  }
  return out;
}

std::string command_as_invoked(const char* argv0) {
  std::string name = argv0 != nullptr && *argv0 != '\0' ? argv0 : "zoq";
  if (name.find('/') != std::string::npos) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(name, ec);
    if (!ec) name = whole.lexically_normal().string();
  }
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '.' || c == '_' || c == '-' || c == '+';
  });
  if (plain) return name;
  std::string quoted = "'";
  for (char c : name) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

long long file_size(std::string_view windows_path) {
  auto p = host_path(windows_path);
  if (!p) return -1;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return -1;
  auto n = fs::file_size(*p, ec);
  return ec ? -1 : static_cast<long long>(n);
}

WorkingPath::WorkingPath() : bytes_(kLength, ' ') {}

WorkingPath::WorkingPath(std::string_view folder_utf8) : WorkingPath() { put(1, kLength, folder_utf8); }

std::string WorkingPath::text() const { return from_gbk(rtrim(bytes_)); }

std::string WorkingPath::slice(int from, int n) const {
  if (from < 1 || from > kLength || n <= 0) return {};
  return from_gbk(std::string_view(bytes_).substr(static_cast<size_t>(from - 1), static_cast<size_t>(n)));
}

void WorkingPath::put(int from, int n, std::string_view text_utf8) {
  if (from < 1 || from > kLength || n <= 0) return;
  if (n > kLength - from + 1) n = kLength - from + 1;
  // Cut on a character boundary, so that no half of a Chinese character is left.
  std::string g = to_gbk(fixed(text_utf8, n));
  bytes_.replace(static_cast<size_t>(from - 1), static_cast<size_t>(n), g);
}

}  // namespace zoq
