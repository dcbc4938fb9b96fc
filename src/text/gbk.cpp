#include "text/gbk.h"

#include <errno.h>
#include <iconv.h>

#include <vector>

namespace zoq {
namespace {

// One iconv conversion between two code pages, used character by character so that a
// character the target lacks, or a broken byte sequence, costs one '?' and no more.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The conversion of one whole character; false when it has none.
  bool one(std::string_view in, std::string& out) {
    if (!ok()) return false;
    char buf[16];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char* dst = buf;
    size_t room = sizeof buf;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return false;
    out.append(buf, static_cast<size_t>(dst - buf));
    return true;
  }

  // The conversion of a whole text in one pass; false (and `out` as it was) where any
  // character of it has none, so that the caller can go character by character. For the
  // stateless code pages here a text that converts whole gives the bytes of its
  // characters converted one by one.
  bool all(std::string_view in, std::string& out) {
    if (!ok()) return false;
    const size_t kept = out.size();
    out.resize(kept + in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char* dst = out.data() + kept;
    size_t room = out.size() - kept;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    const bool done = iconv(cd_, &src, &left, &dst, &room) != static_cast<size_t>(-1) && left == 0;
    out.resize(done ? static_cast<size_t>(dst - out.data()) : kept);
    return done;
  }

  // The conversion of `in` as far as its first character that has none: the bytes of
  // `in` taken, all of them where every character converts. What is converted is
  // appended to `out`, character for character as `one` gives it.
  size_t most(std::string_view in, std::string& out) {
    if (!ok()) return 0;
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buf[4096];
    for (;;) {
      char* dst = buf;
      size_t room = sizeof buf;
      const bool stopped = iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (!stopped || errno != E2BIG) break;
    }
    return in.size() - left;
  }

 private:
  iconv_t cd_;
};

// The two converters of this file, opened once for each thread that asks: every use
// resets the conversion state first, so one opened earlier converts as a new one.
Converter& utf8_to_gbk() {
  thread_local Converter c("GBK", "UTF-8");
  return c;
}

Converter& gbk_to_utf8() {
  thread_local Converter c("UTF-8", "GBK");
  return c;
}

bool continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// Bytes of the UTF-8 character at the start of `s`: 1 for ASCII and for a byte that
// does not begin a well-formed sequence.
size_t utf8_char(std::string_view s) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
  if (n > s.size()) return 1;
  for (size_t i = 1; i < n; ++i) {
    if (!continuation(static_cast<unsigned char>(s[i]))) return 1;
  }
  return n;
}

// Bytes of the GBK character at the start of `s`: 2 for a lead byte followed by a
// trail byte, else 1.
size_t gbk_char(std::string_view s) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  if (c < 0x81 || c > 0xFE || s.size() < 2) return 1;
  unsigned char t = static_cast<unsigned char>(s[1]);
  return (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFE) ? 2 : 1;
}

bool ascii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Walks a UTF-8 text character by character with each character's GBK bytes; `take`
// returns false to stop.
template <typename Take>
void each_gbk_char(std::string_view utf8, Take take) {
  Converter& to = utf8_to_gbk();
  std::string g;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = utf8_char(utf8.substr(i));
    std::string_view ch = utf8.substr(i, n);
    // One byte pushed, not a text assigned: GCC 12's optimiser takes the copy of a
    // text into `g` for one of any length and warns of an overflow.
    g.clear();
    if (static_cast<unsigned char>(ch[0]) < 0x80) {
      g.push_back(ch[0]);
    } else if (!to.one(ch, g)) {
      g.push_back('?');
    }
    if (!take(ch, g)) return;
    i += n;
  }
}

}  // namespace

std::string to_gbk(std::string_view utf8) {
  if (ascii(utf8)) return std::string(utf8);
  std::string out;
  if (utf8_to_gbk().all(utf8, out)) return out;
  each_gbk_char(utf8, [&](std::string_view, const std::string& g) {
    out += g;
    return true;
  });
  return out;
}

std::string from_gbk(std::string_view gbk) {
  if (ascii(gbk)) return std::string(gbk);
  Converter& from = gbk_to_utf8();
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2 + 16);
  // Converted whole as far as a character that has no conversion (a byte sequence
  // broken by a cut, a binary file), that character alone, and on. A run that converts
  // gives the bytes of its characters converted one by one, and it stops where a
  // character starts, so each '?' stands where the walk character by character puts it.
  for (size_t i = 0; i < gbk.size();) {
    i += from.most(gbk.substr(i), out);
    if (i >= gbk.size()) break;
    size_t n = gbk_char(gbk.substr(i));
    std::string_view ch = gbk.substr(i, n);
    if (static_cast<unsigned char>(ch[0]) < 0x80) {
      out += ch;
    } else if (!from.one(ch, out)) {
      out.push_back('?');
    }
    i += n;
  }
  return out;
}

int gbk_width(std::string_view utf8) {
  if (ascii(utf8)) return static_cast<int>(utf8.size());
  return static_cast<int>(to_gbk(utf8).size());
}

std::string cut(std::string_view utf8, int width) {
  if (width <= 0) return {};
  if (ascii(utf8)) return std::string(utf8.substr(0, static_cast<size_t>(width)));
  std::string out;
  int w = 0;
  each_gbk_char(utf8, [&](std::string_view ch, const std::string& g) {
    if (w + static_cast<int>(g.size()) > width) return false;
    out += ch;
    w += static_cast<int>(g.size());
    return true;
  });
  return out;
}

std::string fixed(std::string_view utf8, int width) {
  if (width <= 0) return {};
  std::string out = cut(utf8, width);
  out.append(static_cast<size_t>(width - gbk_width(out)), ' ');
  return out;
}

std::string_view rtrim(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

}  // namespace zoq
