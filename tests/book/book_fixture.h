#pragma once
// A book on unit 9 for the tests of the book writers: open, write, read back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test {

class BookTest : public KitFixture {
 protected:
  static constexpr const char* kBook = "D:\\ZOQPROJ\\zoq0000.tex";

  // Opens the book, runs `write`, closes the book and returns its lines.
  std::vector<std::string> book(const std::function<void()>& write) {
    unit(9).open_write(kBook);
    write();
    unit(9).close();
    return read_lines(book_file());
  }

  // The host file of the book.
  std::filesystem::path book_file() const { return *host_path(kBook); }
};

// The lines of a text given one line per string.
inline std::vector<std::string> lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

// The lines joined by newlines, for same_lines.
inline std::string joined(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& x : l) s += x + "\n";
  return s;
}

// True when `all` holds `part` as consecutive lines.
inline bool has_run(const std::vector<std::string>& all, const std::vector<std::string>& part) {
  if (part.empty()) return true;
  for (size_t i = 0; i + part.size() <= all.size(); ++i) {
    if (std::equal(part.begin(), part.end(), all.begin() + static_cast<long>(i))) return true;
  }
  return false;
}

// How many lines of `all` contain `text`.
inline int count_containing(const std::vector<std::string>& all, const std::string& text) {
  int n = 0;
  for (const auto& l : all) n += l.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace zoq::test
