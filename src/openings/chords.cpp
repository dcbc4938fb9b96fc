#include "openings/chords.h"

#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq::opening {

// Mended: the stirrups of grade 500 entered the shear of the chords and the stirrups
// beside the opening with 435; GB 50010 4.2.3 takes the strength of transverse bars in
// shear at most as 360 (AsvC 240.7 and AsvT 119.7 mm² where 290.9 and 144.6 are needed,
// 17 % short).
OpeningBeam::OpeningBeam(const HrVars& in)
    : v(in), m(Materials::concrete(in.ICS).bars(in.ISS)), fyv(GETFYV(in.MSS)), fyv_bar(GETFY(in.MSS)) {
  hc = static_cast<float>(v.IH - v.IHH) / 2.0f + static_cast<float>(v.IE0);
  ht = static_cast<float>(v.IH - v.IHH) - hc;
  hc0 = hc - a();
}

void SizeRules::broken(const char* name) {
  ++count;
  names += (names.empty() ? "" : ";") + std::string(name);
}

void short_chords(const OpeningBeam& o, SizeRules& rules) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (o.hc < 150.0f) {
    report << " 孔洞上受压肢高不应小于150mm！" << endl;
    book << R"( 孔洞上受压肢高不应小于150mm！\\[9pt])" << endl;
    rules.broken("Hc<150mm");
  }
  if (o.ht < 150.0f) {
    report << " 孔洞下受拉肢高不应小于150mm！" << endl;
    book << R"( 孔洞下受拉肢高不应小于150mm！\\[9pt])" << endl;
    rules.broken("Ht<150mm");
  }
}

void ratio_beyond(const char* name, const char* tex, float value, bool above, float limit, SizeRules& rules) {
  brief_report() << " " << name << "=" << widened(5, 3, value) << (above ? "＞" : "＜") << widened(4, 2, limit) << endl;
  calc_book() << "$" << tex << "=" << widened(5, 3, value) << (above ? ">" : "<") << widened(4, 2, limit)
              << R"($,\ 不符合要求！\\[9pt])" << endl;
  rules.broken(std::string(Line() << name << (above ? ">" : "<") << widened(4, 2, limit)).c_str());
}

// Mended: the result said "孔洞尺寸不符合要求！" alone, and four of the rules of 1301 (hh/h,
// Lh/h, Lh/hh, hc/h) stopped the calculation without a line of their own (L 1000 on h 600,
// hh 200: Lh/H 1.667, Lh/Hh 5.0): each rule not met is named in both files and the result.
void size_refused(const SizeRules& rules) {
  brief_report() << " 孔洞尺寸不符合要求！" << endl;
  calc_book() << R"( 孔洞尺寸不符合要求！\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, "孔洞尺寸不符合要求！(" + rules.names + ")");
}

void side_bars_heading() {
  brief_report() << " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad" << endl;
  calc_book() << R"(②孔洞两侧的垂直箍筋$A_v$和倾斜钢筋$A_d$\\[9pt])" << endl;
}

float chord_force(const OpeningBeam& o) {
  Unit& book = calc_book();
  book << R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-3)\\[9pt])" << endl;
  const float nc = 1.0e6f * o.v.M / (static_cast<float>(o.v.IHH) + 0.5f * o.hc + 0.55f * o.ht);
  // Nc of more than eight digits (a moment of 10^5 kN·m) as its formula gives it.
  const double nc_exact = 1.0e6 * static_cast<double>(o.v.M) /
                          (static_cast<double>(o.v.IHH) + 0.5 * static_cast<double>(o.hc) + 0.55 * static_cast<double>(o.ht));
  book << R"($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{)" << widened(10, 2, o.v.M) << R"(\times10^6}{0.5\times)"
       << widened(5, 0, o.hc) << "+" << widened(4, o.v.IHH) << R"(+0.55\times)" << widened(5, 0, o.ht)
       << "}=" << widened_exact(10, 0, nc, nc_exact) << R"(N$\\[9pt])" << endl;
  return nc;
}

float counted_axial_force(const OpeningBeam& o, float nc, const char* label) {
  Unit& book = calc_book();
  const float n3 = 0.3f * o.m.fc * o.b() * o.hc;
  brief_report() << label << widened(9, 1, n3) << endl;
  book << R"($0.3f_cbh_c=0.3\times)" << widened(4, 1, o.m.fc) << R"(\times)" << widened(4, o.v.IB) << R"(\times)"
       << widened(5, 0, o.hc) << "=" << widened(10, 0, n3) << R"(N$\\[9pt])" << endl;
  if (!(n3 < nc)) return nc;
  book << R"($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=)" << widened(10, 0, n3) << R"(N$\\[9pt])" << endl;
  return n3;
}

Field area_or_detailing(float as, int width) {
  if (as < 0.0f) return {"按构造"};
  return widened(width, 1, as);
}

}  // namespace zoq::opening
