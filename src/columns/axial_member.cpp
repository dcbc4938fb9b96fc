// A column checked as an axial member by GB 50010 6.2.15, and the lines of the check.
#include "columns/axial_member.h"

#include <algorithm>
#include <cmath>

#include "columns/stability.h"
#include "modules/toolkit.h"
#include "shared/axial_capacity.h"
#include "text/fortran.h"

namespace zoq {
namespace {

// f'y of a member in axial compression: fy, but at most 400 N/mm² (GB 50010 4.2.3).
float axial_fyp(float fy) { return std::min(fy, 400.0f); }

}  // namespace

AxialCheck rectangle_axial_check(float l0, int b, int h, float fy) {
  const int side = std::min(b, h);
  return {GETRPHI(1.0f, 1.0f, l0 / static_cast<float>(side)), axial_fyp(fy), l0, static_cast<float>(side), "b"};
}

AxialCheck circle_axial_check(float l0, int d, float fy) {
  return {GETPHIC(l0 / static_cast<float>(d)), axial_fyp(fy), l0, static_cast<float>(d), "d"};
}

AxialCheck ring_axial_check(float l0, float i, float fy) { return {GTRPHI(l0 / i), axial_fyp(fy), l0, i, "i"}; }

bool axial_check_governs(const AxialCheck& m, float fc, float area, float nn) {
  return m.phi > 0.0f && !axial_holds(m.phi, fc, area, m.fyp, 0.0f, nn);
}

bool axial_check_holds(const AxialCheck& m, float fc, float area, float as, float nn) {
  return !(m.phi > 0.0f) || axial_holds(m.phi, fc, area, m.fyp, as, nn);
}

void axial_check_heading(const AxialCheck& m) {
  // The length and a side or diameter in whole millimetres, a radius of gyration with its
  // tenth.
  const Field over = m.by[0] == 'i' ? widened(6, 1, m.over) : widened(4, std::lround(m.over));
  const Field length = widened(6, std::lround(m.length));
  const Field ratio = widened(5, 1, m.length / m.over);
  calc_book() << R"(按GB50010-2010第6.2.15条按轴心受压构件验算：长细比$l_c/)" << m.by << "=" << length << "/" << over << "=" << ratio
              << R"(,\ \varphi=)" << widened(5, 3, m.phi) << R"($,\ $A_c$取$A$(纵筋配筋率大于3\%时取$A-A"_s$)\\[9pt])" << endl;
  brief_report() << " 按GB50010-2010第6.2.15条按轴心受压构件验算: 长细比lc/" << m.by << "=" << length << "/" << over << "=" << ratio
                 << ", φ=" << widened(5, 3, m.phi) << R"(, Ac取A(纵筋配筋率大于3%时取A-A"s))" << endl;
}

// The lines of all bars are of one form, the concrete's area Ac a number (A, or A − A's past
// 3 %, as the heading says), so that a trial short of N and one that carries it read as the
// same check tried twice.
bool axial_check_line(const AxialCheck& m, float fc, float area, float as, float nn) {
  const AxialCapacity c = axial_capacity(m.phi, fc, area, m.fyp, as);
  const bool enough = !(c.nu < nn);
  const float nu_kn = c.nu / 1000.0f;
  const float n_kn = nn / 1000.0f;
  // Short of N, the two with the decimals that tell them apart.
  const Field nu = enough ? widened(9, 1, nu_kn) : apart(9, 1, nu_kn, n_kn);
  const Field n = enough ? widened(9, 1, n_kn) : apart(9, 1, n_kn, nu_kn);
  const Field phi = widened(5, 3, m.phi);
  const Field f = widened(4, 1, fc);
  const Field ac = widened(9, 1, c.concrete);
  const Field fyp = I(3, static_cast<int>(m.fyp));
  const Field bars = widened(8, 1, as);
  calc_book() << R"(轴心受压$0.9\varphi(f_cA_c+f"_yA"_s)=0.9\times)" << phi << R"(\times()" << f << R"(\times)" << ac << "+" << fyp
              << R"(\times)" << bars << ")=" << nu << (enough ? R"(kN\geq N=)" : "kN<N=") << n
              << (enough ? R"(kN$,\ 满足第6.2.15条\\[9pt])" : R"(kN$,\ 不满足第6.2.15条\\[9pt])") << endl;
  brief_report() << R"( 轴心受压0.9φ(fcAc+f"yA"s)=0.9×)" << phi << "×(" << f << "×" << ac << "+" << fyp << "×" << bars << ")=" << nu
                 << (enough ? "kN≥N=" : "kN＜N=") << n << (enough ? "kN 满足第6.2.15条" : "kN 不满足第6.2.15条") << endl;
  return enough;
}

}  // namespace zoq
