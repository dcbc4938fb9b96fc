#pragma once
// The section limit of members in shear without seismic design (GB 50010 6.3.1), which
// the coupling beams (903 to 906) and the rectangular columns (501, 502) share.
#include <string>

namespace zoq {

// The coefficient of the section limit k βc fc b h0 by 6.3.1 with hw = h0 of a rectangle:
// 0.25 up to hw/b = 4, 0.20 from hw/b = 6 and 0.35 - 0.025 hw/b between; `text` is the
// coefficient as the lines of the limit print it ("0.25", "0.20", or four decimals
// between). Where hw/b is above 4 the rule applied is written into the brief report and
// the book.
struct SectionCoefficient {
  float k = 0.25f;
  std::string text = "0.25";
};
SectionCoefficient non_seismic_section_coefficient(float h0, int b);

}  // namespace zoq
