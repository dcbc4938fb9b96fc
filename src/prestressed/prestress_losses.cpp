// The relaxation loss and the least total loss of the prestressed members.
#include "prestressed/prestress_losses.h"

#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

bool threaded_bar(int code) { return code == 980 || code == 1080 || code == 1230; }

float relaxation_loss(const Relaxation& r) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const std::string mark = r.mark;
  const float con = r.sigma_con;
  if (threaded_bar(r.code)) {
    const float l4 = 0.03f * con;
    book << mark << R"(钢筋应力松弛损失\\[5pt])" << endl;
    report << " σl4=0.03σcon=0.03×" << F(6, 1, con) << "=" << F(6, 2, l4) << "MPa" << endl;
    book << R"($\sigma_{l4}=0.03\sigma_{con}=0.03\times)" << F(6, 1, con) << "=" << F(6, 2, l4) << R"(MPa$\\[9pt])"
         << endl;
    return l4;
  }
  const float share = con / r.fptk;
  float l4 = 0.0f;
  if (r.relaxation == 1) {
    l4 = 0.4f * (share - 0.5f) * con;
    book << mark << R"(钢筋应力松弛损失(普通松弛)\\[5pt])" << endl;
    report << " " << mark << "钢筋应力松弛损失(普通松弛)" << endl;
    Line brief;
    Line line;
    if (r.ratio_in_ordinary_line) {
      brief << F(5, 2, r.ratio);
      line << F(5, 2, r.ratio);
    } else {
      brief << F(5, 0, con) << "/" << I(4, static_cast<long long>(r.fptk));
      line << F(5, 0, con) << "/" << I(4, static_cast<long long>(r.fptk));
    }
    report << " σl4=0.4(σcon/Fptk-0.5)σcon=0.4(" << brief.str() << "-0.5)×" << F(5, 0, con) << "=" << F(6, 2, l4)
           << "MPa" << endl;
    book << R"($\sigma_{l4}=0.4(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.4()" << line.str() << R"(-0.5)\times)"
         << F(5, 0, con) << "=" << F(6, 2, l4) << R"(MPa$\\[9pt])" << endl;
  } else {
    book << mark << R"(钢筋应力松弛损失(低松弛)\\[5pt])" << endl;
    report << " " << mark << "钢筋应力松弛损失(低松弛)" << endl;
    if (r.ratio <= 0.7f) {
      l4 = 0.125f * (share - 0.5f) * con;
      book << R"($\sigma_{l4}=0.125(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.125()" << F(5, 2, r.ratio)
           << R"(-0.5)\times)" << F(5, 0, con) << "=" << F(6, 2, l4) << R"(MPa$\\[9pt])" << endl;
    } else {
      l4 = 0.2f * (share - 0.575f) * con;
      book << R"($\sigma_{l4}=0.2(\sigma_{con}/f_{ptk}-0.575)\sigma_{con}=0.2()" << F(5, 2, r.ratio)
           << R"(-0.575)\times)" << F(5, 0, con) << "=" << F(6, 2, l4) << R"(MPa$\\[9pt])" << endl;
    }
  }
  // Mended (GB 50010 10.2.1): with σcon/fptk ≤ 0.5 the relaxation loss is 0; the
  // formulas gave a negative loss that lowered the totals.
  if (share <= 0.5f) {
    l4 = 0.0f;
    report << " σcon/Fptk≤0.5,取σl4=0" << endl;
    book << R"($\sigma_{con}/f_{ptk}\leq 0.5$,\ 取$\sigma_{l4}=0$\\[9pt])" << endl;
  }
  return l4;
}

float least_total_loss(float sigma_l, float least) {
  if (sigma_l >= least) return sigma_l;
  // Mended (GB 50010 10.2.7): the ties applied no least total loss.
  brief_report() << " σl<" << F(5, 1, least) << "MPa,取σl=" << F(5, 1, least) << "MPa" << endl;
  calc_book() << R"($\sigma_l<)" << F(5, 1, least) << R"(N/mm^2$,\ 取$\sigma_l=)" << F(5, 1, least)
              << R"(N/mm^2$\\[9pt])" << endl;
  return least;
}

}  // namespace zoq
