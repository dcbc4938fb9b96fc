#pragma once
// The program names its files the Windows way ("D:\ZOQPROJ\zoq-0101.TXT"). On this
// host drive X is the folder x/ under $ZOQ_DRIVES (default
// $HOME/.local/share/zoq/drives), backslashes are folder separators, and names are
// matched without regard to the case of letters, as on Windows.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zoq {

// The folder that holds the drive folders.
std::filesystem::path drives_root();

// The host path of a Windows path, or nothing when the path does not name a place
// inside the drives folder (no drive letter, "..", an absolute host path). Each
// component that exists in some other letter case is taken as it exists.
std::optional<std::filesystem::path> host_path(std::string_view windows_path);

// The command that runs this program again, for a sentence that tells the user how to
// run it (a script in place of the window): the name as typed where the shell found it
// on the PATH ("zoq" once installed), else the program's path made absolute from the
// folder it was started in ("/home/li/zoq/build/run/zoq" after scripts/run, which starts
// it from the project's folder, wherever the user stands); quoted for the shell where
// it holds a blank or another character that the shell would take.
std::string command_as_invoked(const char* argv0);

// Size in bytes of the file a Windows path names, -1 when it does not exist.
long long file_size(std::string_view windows_path);

// The working path: 100 bytes of GBK text, the project folder in bytes 1 to L and the
// file-name slot in bytes L+1 to L+20, blanks after.
class WorkingPath {
 public:
  static constexpr int kLength = 100;
  WorkingPath();
  explicit WorkingPath(std::string_view folder_utf8);

  // The 100 bytes, GBK.
  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }
  // The path without trailing blanks, UTF-8.
  std::string text() const;
  // Bytes `from` to `from + n - 1` (1-based) as UTF-8, trailing blanks kept.
  std::string slice(int from, int n) const;
  // Writes the GBK bytes of `text_utf8`, cut or padded with blanks to n bytes, into
  // bytes `from` to `from + n - 1` (1-based).
  void put(int from, int n, std::string_view text_utf8);

 private:
  std::string bytes_;
};

}  // namespace zoq
