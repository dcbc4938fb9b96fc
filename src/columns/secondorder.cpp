/*
 * Works out how much a column's end moment M2 grows through its own deflection, and writes each
 * step of the arithmetic to the calculation book as it goes. The slenderness lc/i, the moment
 * ratio M1/M2 and the axial ratio N/(fcA) first decide whether the effect counts at all. If it
 * does not, a factor of 1 is returned early; otherwise Cm and ηns are computed and multiplied. The
 * brief report gets the main figures only on the second path, apart from the warning for lc/i
 * above 100. Calculation and output are interleaved, so moving a step also reorders the printed
 * text.
 */
#include "columns/secondorder.h"

#include <algorithm>
#include <cmath>

#include "modules/toolkit.h"
#include "text/fortran.h"

namespace zoq {

// The ratio keeps its sign: equal end moments (1) give 22, while opposite ones (-1) give 46 and so
// tolerate a more slender column.
float slenderness_limit(float ratio) { return 34.0f - 12.0f * ratio; }

// All three conditions must hold, and a value exactly on its limit still counts as left out.
bool deflection_effect_left_out(float ratio, float axial, float slenderness) {
  return ratio <= 0.9f && axial <= 0.9f && slenderness <= slenderness_limit(ratio);
}

// Lengths are in mm, forces in kN and moments in kN·m. The caller multiplies M2 by the third value
// returned, which is never below 1; the fourth flags lc/i above 100.
SecondOrder SCPDELTA(const SlenderSection& s, const EndActions& f) {
  const int a = s.a;
  const float area = s.area;
  const float shape = s.shape;
  const int h = s.h;
  const float fc = s.fc;
  const float lc = s.lc;
  const float i = s.i;
  const float n = f.n;
  const float m1 = f.m1;
  const float m2 = f.m2;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = static_cast<float>(h - a);
  const float hr = static_cast<float>(h);
  const float slenderness = lc / i;
  // Mended: M1 = M2 = 0 gave 0/0; a moment of next to nothing bends in no direction.
  const float ratio = std::fabs(m2) < 0.01f ? 0.0f : m1 / m2;
  // In newtons, to match fc times an area in mm².
  const float nn = 1000.0f * n;
  const float axial = nn / (area * fc);
  const float limit = slenderness_limit(ratio);

  // The shape only selects the wording for i (0.289h or 0.25D); the number used is the i passed
  // in.
  if (shape > 0.1f) {
    book << R"($l_c/i=l_c/(0.289h_c)=)" << widened(6, 0, lc) << R"(/(0.289\times)" << I(4, h)
         << ")=" << widened(5, 1, slenderness) << R"($\\[9pt])" << endl;
  } else {
    book << R"($l_c/i=l_c/(0.25D)=)" << widened(8, 0, lc) << R"(/(0.25\times)" << I(4, h)
         << ")=" << widened(5, 1, slenderness) << R"($\\[9pt])" << endl;
  }
  book << "$M_1/M_2=" << widened(8, 2, m1) << "/" << widened(7, 2, m2) << "=" << widened(6, 3, ratio) << R"($\\[9pt])"
       << endl;
  book << "$34-12M_1/M_2=" << widened(6, 1, limit)
       << (slenderness <= limit ? R"($,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])"
                                : R"($,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])")
       << endl;
  // The warning does not stop the calculation; the figures that follow are still produced and the
  // caller learns of it through the returned flag.
  if (slenderness > 100.0f) {
    book << R"($l_c/i>100.0$,\ 应按细长柱计算，这里以下计算不正确！\\[9pt])" << endl;
    report << " lc/i>100., 应按细长柱计算，这里以下计算不正确！" << endl;
  }
  book << "$N/(f_cA)=" << widened(9, 0, nn) << "/(" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area)
       << ")=" << widened(5, 3, axial) << R"($\\[9pt])" << endl;
  if (deflection_effect_left_out(ratio, axial, slenderness)) {
    book << R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])"
         << endl;
    return {1.0f, 0.7f, 1.0f, slenderness > 100.0f};
  }

  report << " 作用弯矩M2=" << widened(12, 1, m2 * 1.0e6f) << " N·mm; 长细比lc/i=" << widened(5, 1, slenderness) << endl;
  // kN·m over kN gives metres, hence the 1000: 200 kN·m with 1000 kN is 200 mm.
  const float e0 = 1000.0f * m2 / n;
  // The additional eccentricity (6.2.5): h/30, at least 20 mm.
  const float ea = std::max(hr / 30.0f, 20.0f);
  book << "$e_a=max[h/30,\\ 20]=" << widened(10, 1, ea) << R"(mm$\\[9pt])" << endl;
  // The first string opens the math mode that the second closes, so the two must be written
  // together.
  const char* moments = ratio <= 0.9f ? R"($M_1/M_2\leq0.9,\ )" : R"($M_1/M_2>0.9,\ )";
  const char* force = axial <= 0.9f ? R"(N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])" : R"(N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])";
  book << moments << force << endl;

  float cm = 0.7f + 0.3f * ratio;
  book << "$C_m=0.7+0.3M_1/M_2=" << widened(5, 2, cm) << R"($\\[9pt])" << endl;
  // Reached when M1 and M2 have opposite signs: a ratio of -0.5 gives 0.55, raised to 0.7.
  if (cm < 0.7f) {
    cm = 0.7f;
    book << R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
  }
  float zeta = 0.5f * fc * area / nn;
  book << R"($\zeta_c=0.5f_cA/N=0.5\times)" << widened(4, 1, fc) << R"(\times)" << widened(12, 0, area) << "/"
       << widened(9, 0, nn) << "=" << widened(7, 3, zeta) << "$" << endl;
  // The cap applies when N/(fcA) is below 0.5; 0.4 gives 1.25, cut to 1. Each branch also supplies
  // the row break that the line above leaves off.
  if (zeta > 1.0f) {
    zeta = 1.0f;
    book << R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
  } else {
    book << R"(\\[9pt])" << endl;
  }
  report << " [lc/i]=34-12M1/M2=" << widened(5, 1, limit) << "; ζc=" << widened(5, 3, zeta) << endl;

  const float lh = lc / hr;
  // With h = 500, a = 40, lc = 5000, ζc = 1, e0 = 200 and ea = 20 this is 1 + 460·100/(1300·220),
  // about 1.161.
  const float eta = 1.0f + h0 * (lh * lh) * zeta / (1300.0f * (e0 + ea));
  book << R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
  book << R"(\indent$=1+\frac{1}{1300(\frac{)" << widened(9, 3, m2) << R"(\times10^6}{)" << widened(9, 0, nn) << "}+"
       << widened(6, 1, ea) << ")/" << I(4, h - a) << R"(}\times(\frac{)" << widened(6, 0, lc) << "}{" << I(4, h)
       << R"(})^2\times)" << widened(6, 3, zeta) << "=" << widened(5, 3, eta) << R"($\\[9pt])" << endl;
  report << " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2" << endl;
  report << " =1+" << widened(5, 0, h0) << "/[1300×(" << widened(7, 2, e0) << "+" << widened(6, 2, ea) << ")]×"
         << widened(6, 3, zeta) << "×(" << widened(6, 0, lc) << "/" << I(4, h) << ")^2=" << widened(7, 5, eta) << endl;

  float factor = cm * eta;
  // A Cm below 1 can outweigh ηns: 0.85 × 1.161 is about 0.987, so 1 is used and M2 is not
  // reduced. The returned ηns and Cm stay as computed.
  if (factor <= 1.0f) {
    book << R"($C_m\eta_{ns}=)" << widened(6, 3, factor) << R"(\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])" << endl;
    factor = 1.0f;
  } else {
    book << R"($C_m\eta_{ns}=)" << widened(6, 3, factor) << R"(,\ M=C_m\eta_{ns}M_2=)" << widened(12, 2, factor * m2)
         << R"(kN\bullet m$\\[9pt])" << endl;
  }
  return {eta, cm, factor, slenderness > 100.0f};
}

}  // namespace zoq
