#include "shared/section_limit.h"

#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

SectionCoefficient non_seismic_section_coefficient(float h0, int b) {
  // Mended: the limit was 0.25 βc fc b h0 whatever hw/b, up to a quarter too high for a
  // deep, narrow section (GB 50010 6.3.1; hw of a rectangle is h0).
  const float ratio = h0 / static_cast<float>(b);
  SectionCoefficient c;
  if (ratio >= 6.0f) {
    c.k = 0.20f;
    c.text = "0.20";
    brief_report() << " hw/b=h0/b=" << F(5, 0, h0) << "/" << I(4, b) << "=" << widened(5, 2, ratio)
                   << "≥6, 按混凝土规范式(6.3.1-2)" << endl;
    calc_book() << "$h_w/b=h_0/b=" << F(5, 0, h0) << "/" << I(5, b) << "=" << widened(5, 2, ratio)
                << R"(\geq 6$,\ 按混凝土规范式(6.3.1-2)\\[9pt])" << endl;
  } else if (ratio > 4.0f) {
    c.k = 0.35f - 0.025f * ratio;
    c.text = F(6, 4, c.k).text;
    brief_report() << " hw/b=h0/b=" << F(5, 0, h0) << "/" << I(4, b) << "=" << F(5, 2, ratio)
                   << ">4, 按混凝土规范6.3.1条线性内插: 0.35-0.025hw/b=" << c.text << endl;
    calc_book() << "$h_w/b=h_0/b=" << F(5, 0, h0) << "/" << I(5, b) << "=" << F(5, 2, ratio)
                << R"(>4$,\ 按混凝土规范6.3.1条线性内插:\ $0.35-0.025h_w/b=)" << c.text << R"($\\[9pt])" << endl;
  }
  return c;
}

}  // namespace zoq
