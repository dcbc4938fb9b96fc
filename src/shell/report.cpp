#include <algorithm>

#include "shell/handlers.h"
#include "text/units.h"

namespace zoq {

void RDPUTSTR(const WorkingPath& fname, std::string& buf) {
  constexpr size_t kSize = 6000, kSlot = 122, kWidth = 120, kLines = 49;
  buf.assign(kSize, ' ');
  Unit& in = unit(6);
  if (!in.open_read(fname.text())) return;
  std::string line;
  for (size_t k = 0; k < kLines && in.read_bytes_line(line); ++k) {
    // Bytes as they stand: a long line keeps its first 120 bytes.
    line.resize(kWidth, ' ');
    std::copy(line.begin(), line.end(), buf.begin() + static_cast<std::ptrdiff_t>(k * kSlot));
    buf[k * kSlot + kWidth] = '\r';
    buf[k * kSlot + kWidth + 1] = '\n';
  }
  in.close();
}

}  // namespace zoq
