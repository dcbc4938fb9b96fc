#include "shell/handlers.h"
#include "text/units.h"

namespace zoq {

void RDPUTSTR(const WorkingPath& fname, std::string& buf) {
  constexpr size_t kSize = 6000, kWidth = 120;
  buf.assign(kSize, ' ');
  Unit& in = unit(6);
  if (!in.open_read(fname.text())) return;
  std::string line;
  buf.clear();
  // Mended: only the first 49 lines were read, so that a longer report lost its last
  // lines in the dialog, the verdict among them (1504 with x held to ξb h0: the pane
  // ended at "Mu≥M" without the line "Mu＜Mcr…不满足…10.1.17", which the report file
  // holds). Every line of the report is read.
  while (in.read_bytes_line(line)) {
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
