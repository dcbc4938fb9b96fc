#include "shell/handlers.h"
#include "text/units.h"

namespace zoq {

void RDPUTSTR(const WorkingPath& fname, std::string& buf) {
  constexpr size_t kSize = 6000, kWidth = 120, kLines = 49;
  buf.assign(kSize, ' ');
  Unit& in = unit(6);
  if (!in.open_read(fname.text())) return;
  std::string line;
  buf.clear();
  for (size_t k = 0; k < kLines && in.read_bytes_line(line); ++k) {
    // Mended: a line longer than 120 bytes was cut there, so that a result written at
    // its end lost its value in the dialog (the flanged capacity "Mu=α1×Fc×b"f×x(h0-
    // 0.5x)+Fy×A"s(h0-a")=" without its "730.18kN·m"). A line keeps all its bytes as
    // they stand; a shorter one is padded to 120, and the buffer grows past 6,000 bytes
    // where the lines need it.
    if (line.size() < kWidth) line.resize(kWidth, ' ');
    buf += line;
    buf += "\r\n";
  }
  in.close();
  if (buf.size() < kSize) buf.resize(kSize, ' ');
}

}  // namespace zoq
