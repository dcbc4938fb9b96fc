#include "support/latex.h"

#include <cstddef>
#include <cstdio>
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

// The files the books need beyond xelatex, each with the Debian package that brings it.
// Every book begins with the book header, which loads geometry, ctex (options space and
// fntef), graphpap and xcolor. Under xelatex ctex works through xeCJK, its option fntef
// underlines through xeCJKfntef and ulem, and its fonts on Linux are the Fandol fonts.
struct TexFile {
  const char* package;  // the name in \usepackage, or nullptr for a file a package loads
  const char* file;
  const char* debian;
};
constexpr TexFile kBookFiles[] = {
    {"geometry", "geometry.sty", "texlive-xetex"},
    {"ctex", "ctex.sty", "texlive-lang-chinese"},
    {nullptr, "xeCJK.sty", "texlive-lang-chinese"},
    {nullptr, "xeCJKfntef.sty", "texlive-lang-chinese"},
    {nullptr, "ulem.sty", "texlive-plain-generic"},
    {nullptr, "FandolSong-Regular.otf", "texlive-lang-chinese"},
    {"graphpap", "graphpap.sty", "texlive-xetex"},
    {"xcolor", "xcolor.sty", "texlive-xetex"},
};

// The output of a shell command ("" when it cannot be run).
std::string output_of(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  char buf[512];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

std::string find_missing() {
  if (std::system("command -v xelatex > /dev/null 2>&1") != 0) return "xelatex is not installed (texlive-xetex)";
  // kpsewhich prints the path of each file it finds, in no promised order.
  std::string cmd = "kpsewhich";
  for (const TexFile& f : kBookFiles) cmd += std::string(" '") + f.file + "'";
  const std::string found = output_of(cmd + " 2> /dev/null");
  std::string missing;
  for (const TexFile& f : kBookFiles) {
    if (found.find(std::string("/") + f.file + "\n") != std::string::npos) continue;
    missing += (missing.empty() ? "" : ", ") + std::string(f.file) + " (" + f.debian + ")";
  }
  return missing.empty() ? "" : "TeX files that the books load are not installed: " + missing;
}

// The packages a book loads: the names in its \usepackage lines.
std::vector<std::string> packages_of(const std::string& book) {
  std::vector<std::string> names;
  std::istringstream in(book);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("\\usepackage", 0) != 0) continue;
    const std::size_t open = line.find('{', line.find(']') == std::string::npos ? 0 : line.rfind(']'));
    const std::size_t close = line.find('}', open);
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream list(line.substr(open + 1, close - open - 1));
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  }
  return names;
}

}  // namespace

std::string cannot_typeset() {
  static const std::string why = find_missing();
  return why;
}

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
  const std::string book = for_xelatex(from_gbk(read_bytes(gbk_book)));
  // A package that the check of the installed files does not know would fail on a
  // machine that lacks it instead of being skipped.
  for (const std::string& name : packages_of(book)) {
    bool known = false;
    for (const TexFile& f : kBookFiles) known = known || (f.package != nullptr && name == f.package);
    if (!known) {
      return testing::AssertionFailure() << gbk_book << " loads the package " << name
                                         << ", which cannot_typeset() does not look for";
    }
  }
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("zoq-xelatex-" + std::to_string(rd()));
  fs::create_directories(dir);
  {
    std::ofstream tex(dir / "book.tex", std::ios::binary);
    tex << book;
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
