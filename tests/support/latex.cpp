#include "support/latex.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq::test {
namespace fs = std::filesystem;

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool xelatex_available() { return std::system("command -v xelatex > /dev/null 2>&1") == 0; }

std::string for_xelatex(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 16);
  size_t i = 0;
  while (i < utf8.size()) {
    const char c = utf8[i];
    if (c != '\\' || i + 1 >= utf8.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (!is_letter(utf8[i + 1])) {
      // A control symbol ("\\", "\ ", "\{"): the backslash and the character after it.
      out.append(utf8.substr(i, 2));
      i += 2;
      continue;
    }
    size_t end = i + 1;
    while (end < utf8.size() && is_letter(utf8[end])) ++end;
    out.append(utf8.substr(i, end - i));
    if (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) out.push_back(' ');
    i = end;
  }
  return out;
}

testing::AssertionResult typesets(const fs::path& gbk_book) {
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("zoq-xelatex-" + std::to_string(rd()));
  fs::create_directories(dir);
  {
    std::ofstream tex(dir / "book.tex", std::ios::binary);
    tex << for_xelatex(from_gbk(read_bytes(gbk_book)));
  }
  const std::string cmd = "cd '" + dir.string() +
                          "' && xelatex -interaction=nonstopmode book.tex < /dev/null > xelatex.out 2>&1";
  const int rc = std::system(cmd.c_str());
  std::vector<std::string> log;
  {
    std::istringstream in(read_bytes(dir / "book.log"));
    for (std::string line; std::getline(in, line);) log.push_back(line);
  }
  const bool made_pdf = fs::exists(dir / "book.pdf");
  std::ostringstream errors;
  for (size_t n = 0; n < log.size(); ++n) {
    if (log[n].rfind("!", 0) != 0) continue;
    errors << "\n  " << log[n];
    for (size_t k = n + 1; k < log.size() && k <= n + 3; ++k) errors << "\n    " << log[k];
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (log.empty()) return testing::AssertionFailure() << gbk_book << ": xelatex wrote no log (exit " << rc << ")";
  if (!errors.str().empty()) return testing::AssertionFailure() << gbk_book << " does not typeset:" << errors.str();
  if (!made_pdf) return testing::AssertionFailure() << gbk_book << ": xelatex made no pdf (exit " << rc << ")";
  return testing::AssertionSuccess();
}

}  // namespace zoq::test
