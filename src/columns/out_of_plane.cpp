/*
 * Checks a column with equal bars on two faces as an axial member and reports through the return
 * value whether the bars hold, were raised or cannot fit. The steel both faces need together is
 * found first on the gross section, then on the net section where the bars pass 3 %, and is held
 * to 5 % before it is compared with the bars given. Each step writes to both the calculation book
 * and the brief report. Decisions use the float values; the double ones serve only the printed
 * figures. On TooSmall the ratio handed back is what the closing routine prints.
 */
#include "columns/out_of_plane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "columns/common.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/axial_capacity.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// φ of a chain printed whole: as printed where the REAL differs from its print in no more
// than its last bits (0.92 − 0.025 in REAL is 0.89500004 for the table's 0.895), else as
// held (0.9575 between the rows, printed 0.958), so that a figure of more than eight digits
// is the one its printed numbers give.
double phi_of_chain(float phi) {
  const double printed = std::atof(widened(5, 3, phi).text.c_str());
  // The tolerance lies well above float rounding near 1 and well below the 0.0005 that rounding to
  // three decimals can shift, so only representation noise is dropped.
  return std::abs(printed - static_cast<double>(phi)) <= 1.0e-6 ? printed : static_cast<double>(phi);
}

}  // namespace

OutOfPlane out_of_plane_check(const OutOfPlaneLength& l, const AxialMember& m, float& as, float& rho) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // The slenderness is only printed; φ comes ready from the caller and must belong to this same
  // ratio.
  const float lambda = l.l0 / l.over;
  book << "长细比$" << l.book << "=" << widened(7, 0, l.l0) << "/" << widened(6, l.over_decimals, l.over) << "="
       << widened(6, 1, lambda) << R"(,\ \varphi=)" << widened(5, 3, l.phi) << R"($\\[9pt])" << endl;
  report << " " << l.brief << "=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, l.phi) << endl;
  report << " Ac=" << widened(9, 0, m.area) << "mm^2, Fc×Ac=" << widened(11, 1, m.fc * m.area) << " N" << endl;
  const float nphi = m.n / (0.9f * l.phi);
  // N, N/(0.9φ) and A's of a large force, of more than eight digits: as their numbers give
  // them.
  const double nphi_exact = m.n_exact / (0.9 * phi_of_chain(l.phi));
  const double concrete = shown(4, 1, m.fc) * static_cast<double>(m.area);
  const AxialSteel steel = axial_steel(l.phi, m.fc, m.area, m.fyp, m.n);
  // Total for both faces, negative where the concrete alone carries N. With N 2500 kN, φ 0.9, fc
  // 14.3, A 160000 and f'y 360 it is (3086420 − 2288000) / 360 = 2217.8 mm².
  const float gross = (nphi - m.fc * m.area) / m.fyp;
  report << " N/(0.9φ)=" << widened_exact(11, 1, nphi, nphi_exact)
         << "N, As=" << widened_exact(12, 1, gross, (nphi_exact - concrete) / shown(5, 0, m.fyp)) << "mm^2" << endl;
  book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y}=\frac{\frac{)" << widened_exact(12, 0, m.n, m.n_exact)
       << R"(}{0.9\times)" << widened(5, 3, l.phi) << "}-" << widened(4, 1, m.fc) << R"(\times)" << widened(9, 0, m.area) << "}{"
       << widened(5, 0, m.fyp) << "}=" << widened_exact(12, 2, gross, (nphi_exact - concrete) / shown(5, 0, m.fyp))
       << R"(\ mm^2$\\[9pt])" << endl;
  if (gross < 0.0f) {
    book << R"(满足垂直弯矩作用平面的承载力复核。\\[9pt])" << endl;
    report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    return OutOfPlane::Holds;
  }
  // A's of the net area (the note to 6.2.15), with its book line.
  const auto net_lines = [&] {
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened_exact(9, 0, m.n, m.n_exact)
         << R"(}{0.9\times)" << widened(5, 3, l.phi) << "}-" << widened(4, 1, m.fc) << R"(\times)" << widened(9, 0, m.area)
         << "}{" << widened(5, 0, m.fyp) << "-" << widened(4, 1, m.fc) << "}="
         << widened_exact(7, 2, steel.past_net, (nphi_exact - concrete) / (shown(5, 0, m.fyp) - shown(4, 1, m.fc)))
         << R"(\ mm^2$\\[9pt])" << endl;
  };
  // `as` is one face, while the steel needed counts both, so the comparison takes twice `as`.
  const float given = 2.0f * as;
  float needed = gross;
  if (steel.net) {
    report << " 配筋率=" << widened(5, 2, 100.0f * gross / m.area) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * gross / m.area) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
    net_lines();
    needed = steel.past_net;
  } else if (needed <= given && given / m.area > kNetAreaRatio &&
             net_area_lines(l.phi, m.fc, m.area, m.fyp, given, m.n) < m.n) {
    // The gross formula is met, yet the bars given displace enough concrete to fall short. With
    // the same section, 4750 needed (2.97 %) and 4900 given (3.06 %), the net formula asks 4750 ×
    // 360 / 345.7 = 4946.5, so the bars are raised after all.
    net_lines();
    needed = steel.past_net;
  }
  // Tested before the comparison with the bars given, so a need above 5 % stops the check even
  // where those bars would cover it; `as` stays as it was.
  if (needed / m.area > 0.05f) {
    rho = 100.0f * std::max(needed, given) / m.area;
    report << " 配筋率=" << widened(5, 2, rho) << "%大于5%, 截面太小，请增大后再算" << endl;
    book << " 配筋率=" << widened(5, 2, rho) << R"(\%$>$5\%, 截面太小，请增大后再算\\[5pt])" << endl;
    return OutOfPlane::TooSmall;
  }
  if (needed <= given) {
    report << " N/(0.9φ)=" << widened_exact(11, 1, nphi, nphi_exact) << "N,轴压As=" << widened(9, 1, needed) << "≤2×" << widened(9, 1, as)
           << "mm^2" << endl;
    book << "轴压$A_s=" << widened(9, 1, needed) << R"(\leq)" << widened(9, 1, given)
         << R"(mm^2$满足垂直弯矩作用平面的承载力复核。\\[9pt])" << endl;
    report << " 满足垂直弯矩作用平面的承载力复核。" << endl;
    return OutOfPlane::Holds;
  }
  book << "为满足垂直弯矩作用平面的稳定,$A_s$应增加至$" << widened(9, 1, needed) << R"(mm^2$\\[9pt])" << endl;
  report << " N/(0.9φ)=" << widened_exact(11, 1, nphi, nphi_exact) << "N,轴压As=" << widened(9, 1, needed) << "＞2×" << widened(9, 1, as)
         << "mm^2" << endl;
  report << " 为满足垂直弯矩作用平面的稳定,As应增加至" << widened(9, 1, needed) << "mm^2" << endl;
  as = 0.5f * needed;
  book << R"(取$A_s=A"_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << R"( 取As=A"s=)" << widened(9, 1, as) << "mm^2" << endl;
  return OutOfPlane::Raised;
}

void out_of_plane_too_small(float rho, int result3) {
  put_result(dlg::kResult2, Line() << "配筋率=" << widened(5, 2, rho) << "%大于5%, 截面太小，请增大后再算", 1);
  put_result(result3, "截面尺寸偏小，承载力不够 !", 1);
  finish_files();
}

}  // namespace zoq
