#include "text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace zoq {
namespace {

// One conversion with iconv; an unconvertible or invalid input character is replaced
// by '?' and the conversion goes on after it.
std::string convert(const char* to, const char* from, std::string_view in, bool from_utf8) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  std::vector<char> buf(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf.data();
    size_t room = buf.size();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), dst - buf.data());
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one input character.
      out.push_back('?');
      size_t skip = 1;
      if (from_utf8) {
        unsigned char c = static_cast<unsigned char>(*src);
        skip = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      } else {
        unsigned char c = static_cast<unsigned char>(*src);
        skip = (c >= 0x81 && c <= 0xFE && left >= 2) ? 2 : 1;
      }
      if (skip > left) skip = left;
      src += skip;
      left -= skip;
    }
  }
  iconv_close(cd);
  return out;
}

// Bytes of one UTF-8 character starting with c.
int utf8_len(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

}  // namespace

std::string to_gbk(std::string_view utf8) {
  bool ascii = true;
  for (unsigned char c : utf8) ascii = ascii && c < 0x80;
  if (ascii) return std::string(utf8);
  return convert("GBK", "UTF-8", utf8, true);
}

std::string from_gbk(std::string_view gbk) {
  bool ascii = true;
  for (unsigned char c : gbk) ascii = ascii && c < 0x80;
  if (ascii) return std::string(gbk);
  return convert("UTF-8", "GBK", gbk, false);
}

int gbk_width(std::string_view utf8) {
  int w = 0;
  for (size_t i = 0; i < utf8.size();) {
    int n = utf8_len(static_cast<unsigned char>(utf8[i]));
    w += n == 1 ? 1 : 2;
    i += n;
  }
  return w;
}

std::string cut(std::string_view utf8, int width) {
  std::string out;
  int w = 0;
  for (size_t i = 0; i < utf8.size();) {
    int n = utf8_len(static_cast<unsigned char>(utf8[i]));
    int cw = n == 1 ? 1 : 2;
    if (w + cw > width) break;
    out.append(utf8.substr(i, n));
    w += cw;
    i += n;
  }
  return out;
}

std::string fixed(std::string_view utf8, int width) {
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
