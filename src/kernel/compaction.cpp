#include "kernel/compaction.h"

#include "text/gbk.h"

namespace zoq {
namespace {

// The line works on its UTF-8 bytes: the mark and the blank are ASCII, and no byte of
// a multi-byte character, in UTF-8 or in GBK, can be taken for either, so the result is
// that of the same walk over the GBK bytes.
void compact(std::string_view in, std::string& out, char mark) {
  std::string result(in);
  const std::size_t n = in.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (in[i] != mark || in[i + 1] != ' ') continue;
    std::size_t k = 0;
    while (i + 1 + k < n && in[i + 1 + k] == ' ') ++k;
    result.assign(in.substr(0, i + 1));
    result.append(in.substr(i + 1 + k));
    result.append(k, ' ');
    break;
  }
  out = std::move(result);
}

}  // namespace

void ACOMP(std::string_view in, std::string& out) { compact(in, out, '='); }
void ACOMPDH(std::string_view in, std::string& out) { compact(in, out, ','); }
void ACOMS(std::string_view in, std::string& out) { compact(in, out, '-'); }

std::string squeezed(const std::string& text, int passes) {
  std::string line = fixed(text, 95);
  std::string other;
  for (int i = 0; i < passes; ++i) {
    ACOMP(line, other);
    line.swap(other);
  }
  return line;
}

std::string whole_or_shorter(const std::string& whole, const std::string& shorter) {
  return shorter.empty() || gbk_width(whole) <= kResultBytes ? whole : shorter;
}

void CHTOIN(int n, std::string_view text, std::vector<int>& codes) {
  std::string gbk = to_gbk(text);
  codes.assign(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
  for (std::size_t i = 0; i < codes.size() && i < gbk.size(); ++i) codes[i] = static_cast<unsigned char>(gbk[i]);
}

}  // namespace zoq
