// The normal section of a wall pier under M and N >= 0 by the tall-building code
// JGJ 3-2010 7.2.8: the distributed web bars counted as 1.5 fyw Asw / hw0 in the depth x,
// the compression flange b'f x h'f (7.2.8-4), the moment of the web bars (7.2.8-9) and
// the end steel (7.2.8-2); small eccentricity by the closed formula for ξ with 0.43.
#include <cmath>

#include "kernel/materials.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"
#include "walls/wall.h"
#include "walls/wallsteps.h"

namespace zoq {

// Mended: asterisks of the lines of a wall of 9998-9999 mm: every value prints whole
// (widened), as in wallcalc.cpp.

namespace {

using wall::eccentricity;
using wall::seismic;

// What the steps of one section share.
struct HmSection {
  // A reference, so the WallVars given to WALLHM must outlive the section. WALLHM fills this
  // struct by position, and most fields are floats, so reordering them here without reordering the
  // initializer swaps values without a compile error.
  const WallVars& v;
  float hw0, asw, fc, fy, fyw, xib, alpha1, beta1;
  // d is a force per mm of depth (N/mm) and ff a force in N. Both, like e, depend on the fields
  // above, so WALLHM starts them at 0 and sets them once the struct exists; a step run before that
  // would work with zeros.
  float b, d, ff, e;  // b, 1.5 fyw Asw / hw0, the flange overhang force, e
  int ap;
};

// The start of a substituted line: "0.85×" Nn in seismic design, else γ0 "×" Nn.
void factored(Unit& book, const HmSection& s, int w) {
  // The factor written here must agree with the one inside wall::factored_force, since the numbers
  // printed are the reader's way to repeat x and ξ. The width w shapes the text and not the value;
  // N is held in kN and written in N.
  if (seismic(s.v)) {
    book << R"(0.85\times)" << widened(w, 0, 1000.0f * s.v.N);
  } else {
    book << widened(3, 1, s.v.CIM) << R"(\times)" << widened(w, 0, 1000.0f * s.v.N);
  }
}

// The same start with N e: "0.85×" or γ0 "×", then N in w digits "×" e in we digits, or
// in pure bending the moment that N e stands for.
void factored_times_e(Unit& book, const HmSection& s, int w, int we) {
  book << (seismic(s.v) ? std::string(R"(0.85\times)") : widened(3, 1, s.v.CIM).text + R"(\times)")
       << wall::force_times_eccentricity(w, we, s.e, s.v);
}

// The symbol follows the same seismic test as factored(), so the formula and the substituted line
// under it show the same factor.
const char* gamma_n(const HmSection& s) { return seismic(s.v) ? R"(\gamma_{RE}N)" : R"(\gamma_0N)"; }

// Step 6: the depth of the compression zone.
float depth(const HmSection& s, float ffl) {
  Unit& book = calc_book();
  const WallVars& v = s.v;
  const float gn = wall::factored_force(v);
  // Equilibrium of a symmetric section: the end bars at both ends yield and cancel, leaving γN =
  // α1 fc b x - fyw Asw (1 - 1.5x/hw0). Collecting x puts fyw Asw in the numerator and d = 1.5 fyw
  // Asw/hw0 in the denominator.
  const float top = gn + s.fyw * s.asw;
  if (v.BFB <= s.b) {
    // Example: α1 fc = 10 N/mm², b = 200, hw0 = 2800, fyw Asw = 280000 N and γN = 2000000 N give d
    // = 150 N/mm and x = 2280000/(2000 + 150) = 1060 mm.
    const float x = top / (s.alpha1 * s.fc * s.b + s.d);
    book << "$x=\\frac{" << gamma_n(s) << "+f_{yw}A_{sw}" << R"(}{\alpha_1f_cb+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])"
         << endl;
    book << R"(\indent$=\frac{)";
    factored(book, s, 9);
    book << "+" << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{" << widened(4, 2, s.alpha1)
         << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(5, v.B) << R"(+\frac{1.5\times)"
         << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{" << widened(7, 0, s.hw0)
         << "}}=" << widened(7, 1, x) << R"($mm\\[9pt])" << endl;
    return x;
  }
  // A first trial that takes the compressed zone as lying wholly within the flange, so the full
  // width b'f resists. It stands as the answer when x does not pass h'f.
  float x = top / (s.alpha1 * s.fc * v.BFB + s.d);
  book << "$x=\\frac{" << gamma_n(s) << "+f_{yw}A_{sw}" << R"(}{\alpha_1f_cb"_f+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])"
       << endl;
  book << R"(\indent$=\frac{)";
  factored(book, s, 9);
  book << "+" << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{" << widened(4, 2, s.alpha1)
       << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(5, 0, v.BFB) << R"(+1.5\times\frac{)"
       << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{" << widened(7, 0, s.hw0)
       << "}}=" << widened(7, 1, x) << R"($mm\\[9pt])" << endl;
  // A flange of 1 mm or less takes no part beyond the width of this first depth.
  if (wall::compression_flange(v) && x > v.HFB) {
    book << R"($x>h"_f$,\ 重新计算$x$\\[9pt])" << endl;
    // Below the flange only the web widens the zone, so the overhangs count as the fixed force ff
    // and leave the numerator. With the numbers above and a flange of 600 x 200, the trial is
    // 2280000/6150 = 371 mm > 200, ff = 10 x 400 x 200 = 800000 N and x = 1480000/2150 = 688 mm.
    // The text prints ffl, which equals ff here because WALLHM sets it under the same flange test.
    x = (top - s.ff) / (s.alpha1 * s.fc * s.b + s.d);
    book << "$x=\\frac{" << gamma_n(s) << R"(+f_{yw}A_{sw}-\alpha_1f_c(b"_f-b_w)h"_f})"
         << R"({\alpha_1f_cb_w+1.5\frac{f_{yw}A_{sw}}{h_{w0}}}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)";
    factored(book, s, 9);
    book << "+" << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "-" << widened(9, 1, ffl) << "}{"
         << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(5, v.B)
         << R"(+1.5\times\frac{)" << widened(4, 0, s.fyw) << R"(\times)" << widened(7, 1, s.asw) << "}{"
         << widened(7, 0, s.hw0) << "}}=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
  }
  // x is not held to hw0. The caller divides it by hw0 to choose the branch, and a value past ξb
  // is not used for the steel.
  return x;
}

// Step 8.2: the moment of the concrete in compression about the tension bars.
float concrete_moment(const HmSection& s, float x) {
  Unit& book = calc_book();
  const WallVars& v = s.v;
  // The web block alone: its force times the arm from its middle to the tension bars. For x =
  // 688.4 in the example this is 10 x 200 x 688.4 x (2800 - 344.2) = 3381 kN·m. It is the whole
  // answer without a flange and one of two parts when the zone passes the flange.
  const float mc1 = s.alpha1 * s.fc * s.b * x * (s.hw0 - 0.5f * x);
  if (!wall::compression_flange(v)) {
    book << R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
         << widened(5, v.B) << R"(\times)" << widened(7, 1, x) << R"(\times()" << widened(6, 0, s.hw0)
         << R"(-0.5\times)" << widened(7, 1, x) << ")=" << widened(9, 2, mc1 / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
         << endl;
    return mc1;
  }
  // This test agrees with the one in depth(): when the trial depth passes h'f, the recomputed
  // depth also does, because subtracting ff removes just the overhangs' share over h'f. So x
  // within the flange is the trial depth, found with the width b'f, and the moment must use that
  // width too.
  if (x <= v.HFB) {
    const float mc = s.alpha1 * s.fc * v.BFB * x * (s.hw0 - 0.5f * x);
    book << R"($M_c=\alpha_1f_cb"_fx(h_{w0}-0.5x)$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
         << widened(5, 0, v.BFB) << R"(\times)" << widened(7, 1, x) << R"(\times()" << widened(6, 0, s.hw0)
         << R"(-0.5\times)" << widened(7, 1, x) << ")=" << widened(9, 2, mc / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
         << endl;
    return mc;
  }
  // The overhangs act at the middle of the flange thickness. In the example 800000 x (2800 - 100)
  // = 2160 kN·m, which with the web's 3381 makes Mc = 5541 kN·m.
  const float mf = s.ff * (s.hw0 - 0.5f * v.HFB);
  const float mc = mc1 + mf;
  book << R"(按高规式(7.2.8-4),\ \\[9pt])" << endl;
  book << R"($M_c=\alpha_1f_cb_wx(h_{w0}-0.5x)+)" << R"(\alpha_1f_c(b"_f-b_w)h"_f(h_{w0}-0.5h"_f)$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
       << widened(5, v.B) << R"(\times)" << widened(7, 1, x) << R"(\times()" << widened(6, 0, s.hw0) << R"(-0.5\times)"
       << widened(7, 1, x) << R"()$\\[9pt])" << endl;
  book << R"(\indent$+)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times()"
       << widened(5, 0, v.BFB) << "-" << widened(4, v.B) << R"()\times)" << widened(7, 1, v.HFB) << R"(\times()"
       << widened(6, 0, s.hw0) << R"(-0.5\times)" << widened(7, 1, v.HFB) << R"()$\\[9pt])" << endl;
  // The two parts are written in N·mm and the sum in kN·m, hence the division by 1e6 for the last
  // value alone.
  book << R"(\indent$=)" << widened(14, 0, mc1) << "+" << widened(14, 0, mf) << "=" << widened(9, 2, mc / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  return mc;
}

// Step 8: large eccentricity.
float large_eccentricity(const HmSection& s, float x, float xi, float gne) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const WallVars& v = s.v;
  book << R"($\xi=x/h_{w0}=)" << widened(5, 3, xi) << R"(\leq \xi_b=)" << widened(5, 3, s.xib)
       << R"($,\ 属于大偏心受压\\[9pt])" << endl;
  report << " x=" << widened(6, 1, x) << "mm;ξ=" << widened(5, 3, xi) << "≤ξb,是大偏心受压" << endl;
  const float mc = concrete_moment(s, x);
  // The length of web whose vertical bars count as yielding in tension; bars within 1.5x of the
  // compressed edge are left out. It is positive while ξ is below 2/3, and the square in the next
  // step would hide a negative value.
  const float r = s.hw0 - 1.5f * x;
  // The counted bars carry fyw Asw r/hw0 and act r/2 from the tension steel. In the example r =
  // 2800 - 1.5 x 688.4 = 1767 mm and Msw = 0.5 x 1767² x 280000/2800 = 156 kN·m.
  const float msw = 0.5f * r * r * s.asw * s.fyw / s.hw0;
  book << R"(按高规式(7.2.8-9),\ \\[9pt])" << endl;
  book << R"($M_{sw}=0.5(h_{w0}-1.5x)^2A_{sw}f_{yw}/h_{w0}$\\[9pt])" << endl;
  book << R"(\indent$=0.5\times()" << widened(6, 0, s.hw0) << R"(-1.5\times)" << widened(7, 1, x) << R"()^2\times)"
       << widened(7, 1, s.asw) << R"(\times)" << widened(4, 0, s.fyw) << "/" << widened(7, 0, s.hw0) << "="
       << widened(9, 2, msw / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " Msw=" << widened(13, 0, msw) << "; Mc=" << widened(13, 0, mc) << " N·mm" << endl;
  // Moments about the tension bars: the concrete relieves the end steel, while the tension in the
  // web bars adds to it. With γNe = 6000 kN·m, fy = 360 and a' = 200, As = (6000 - 5541 + 156) x
  // 1e6/(360 x 2600) = 657 mm². The result can be negative where the concrete alone suffices;
  // ZOQWALL and steel_of take the larger of it and the out-of-plane steel, which is not below 0.
  // hw0 must exceed a'.
  const float as = (gne - mc + msw) / (s.fy * (s.hw0 - static_cast<float>(s.ap)));
  book << R"(按高规式(7.2.8-2),\ \\[9pt])" << endl;
  if (seismic(v)) {
    book << R"($A_s=A"_s=\frac{\gamma_{RE}Ne+M_{sw}-M_c}{f"_y(h_{w0}-a"_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{0.85\times)" << wall::force_times_eccentricity(9, 7, s.e, v) << "+" << widened(13, 0, msw)
         << "-" << widened(13, 0, mc) << "}{" << widened(4, 0, s.fy) << R"(\times()" << widened(6, 0, s.hw0) << "-"
         << widened(3, s.ap) << ")}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"($A_s=A"_s=\frac{\gamma_0Ne+M_{sw}-M_c}{f"_y(h_{w0}-a"_s)}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(3, 1, v.CIM) << R"(\times)" << wall::force_times_eccentricity(9, 7, s.e, v)
         << "-" << widened(12, 0, mc) << "+" << widened(13, 0, msw) << "}{" << widened(4, 0, s.fy) << R"(\times()"
         << widened(5, 0, s.hw0) << "-" << widened(3, s.ap) << ")}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " A\"s=" << widened(12, 1, as) << " mm^2" << endl;
  return as;
}

// Step 9 without a compression flange.
float small_without_flange(const HmSection& s, float gne) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const WallVars& v = s.v;
  const float gn = wall::factored_force(v);
  const float ap = static_cast<float>(s.ap);
  const float web = s.alpha1 * s.fc * s.b * s.hw0;
  // In small eccentricity the far end bars no longer yield, so N depends on As and ξ together; the
  // closed formula replaces ξ(1 - 0.5ξ) by 0.43 in one term to avoid a cubic. The web bars take no
  // part. Example: web = 5600000 N, ξb = 0.5, β1 = 0.8, γN = 4000000 N and γNe = 7522.4 kN·m give
  // 1200000/(1000000 + 5600000) + 0.5 = 0.682.
  const float xi = (gn - s.xib * web) / ((gne - 0.43f * web * s.hw0) / ((s.beta1 - s.xib) * (s.hw0 - ap)) + web) + s.xib;
  const float fz = (seismic(v) ? 0.85f * 1000.0f * v.N : 1000.0f * v.N) - s.xib * web;
  // An integer copy for the integer fields of the text. Nothing is lost, since s.hw0 was itself
  // made from an int.
  const int hw0 = static_cast<int>(s.hw0);
  book << "$\\xi=\\frac{" << gamma_n(s) << R"(-\xi_b\alpha_1f_cb_wh_{w0}})" << "{\\frac{" << gamma_n(s)
       << R"(e-0.43\alpha_1f_cb_wh^2_{w0}})" << R"({(\beta_1-\xi_b)(h_0-a")}+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])"
       << endl;
  book << R"($=\frac{)";
  factored(book, s, 12);
  book << "-" << widened(5, 3, s.xib) << R"(\times)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc)
       << R"(\times)" << widened(5, v.B) << R"(\times)" << widened(6, 0, s.hw0) << R"(}{\frac{)";
  factored_times_e(book, s, seismic(v) ? 11 : 9, 6);
  book << R"(-0.43\times)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
       << widened(4, v.B) << R"(\times)" << widened(5, hw0) << "^2}{(" << widened(4, 2, s.beta1) << "-"
       << widened(5, 3, s.xib) << R"()\times()" << widened(6, hw0) << "-" << widened(3, s.ap) << ")}+"
       << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.B) << R"(\times)"
       << widened(6, hw0) << "}+" << widened(5, 3, s.xib) << R"($\\[9pt])" << endl;
  report << "; FZ=" << widened(16, 1, fz) << endl;
  book << "$=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  report << " ξ=" << widened(16, 3, xi) << endl;
  // The steel uses the true ξ(1 - 0.5ξ) and not 0.43. In the example it is 0.682 x 0.659 = 0.449,
  // the concrete holds 7046 kN·m and As = 476 x 1e6/(360 x 2600) = 509 mm². As with large
  // eccentricity, a negative result is returned as it is.
  const float as = (gne - web * s.hw0 * xi * (1.0f - 0.5f * xi)) / (s.fy * (s.hw0 - ap));
  book << (seismic(v) ? R"($A_s=A"_s=\frac{\gamma_{RE}Ne)" : R"($A_s=A"_s=\frac{\gamma_0Ne)")
       << R"(-\alpha_1f_cb_wh^2_{w0}\xi(1-0.5\xi)})" << R"({f"_y(h_{w0}-a")}$\\[9pt])" << endl;
  book << R"($=\frac{)";
  factored_times_e(book, s, 9, 7);
  book << "-" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(5, v.B)
       << R"(\times)" << widened(6, 0, s.hw0) << R"(^2\times)" << widened(5, 3, xi) << R"(\times(1-0.5\times)"
       << widened(5, 3, xi) << ")}{" << widened(4, 0, s.fy) << R"(\times()" << widened(6, 0, s.hw0) << "-"
       << widened(3, s.ap) << ")}"
       << R"($\\[9pt])" << endl;
  book << "$=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// Step 9 with a compression flange.
float small_with_flange(const HmSection& s, float gne) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const WallVars& v = s.v;
  const float gn = wall::factored_force(v);
  const float ap = static_cast<float>(s.ap);
  const float web = s.alpha1 * s.fc * s.b * s.hw0;
  // The first term of the denominator, kept apart because the book also prints it on its own line
  // before ξ. The moment of the overhangs about the tension bars comes off first, so what remains
  // is the moment left to the web.
  const float t = (gne - s.ff * (s.hw0 - 0.5f * v.HFB) - 0.43f * web * s.hw0) / ((s.beta1 - s.xib) * (s.hw0 - ap));
  // The flange is counted as compressed over its full thickness. Adding ff = 800000 N at h'f = 200
  // to the example of small_without_flange, with γN = 4800000 N and γNe = 9682.4 kN·m, leaves the
  // same web problem: t = 1000000 N and ξ = 0.682.
  const float xi = (gn - s.ff - s.xib * web) / (t + web) + s.xib;
  const float fz = (seismic(v) ? 0.85f * 1000.0f * v.N : 1000.0f * v.N) - s.xib * web;
  const char* gne_text = seismic(v) ? R"(\gamma_{RE}Ne)" : R"(\gamma_0Ne)";
  book << "$\\xi=\\frac{" << gamma_n(s) << R"(-\alpha_1f_c(b"_f-b_w)h"_f-\xi_b\alpha_1f_cb_wh_{w0}})" << "{\\frac{"
       << gne_text << R"(-\alpha_1f_c(b"_f-b_w)h"_f(h_{w0}-0.5h"_f)-)"
       << R"(0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_0-a")})" << R"(+\alpha_1f_cb_wh_{w0}}+\xi_b$\\[9pt])" << endl;
  book << R"(分母第1项为：\\[9pt])" << endl;
  book << "$\\frac{" << gne_text << R"(-\alpha_1f_c(b"_f-b_w)h"_f(h_{w0}-0.5h"_f))"
       << R"(-0.43\alpha_1f_cb_wh^2_{w0}}{(\beta_1-\xi_b)(h_{w0}-a")}$\\[9pt])" << endl;
  // The long fractions are set in smaller type to fit the page. Each begin needs its end in the
  // book whatever the values are, so no return may be placed between the two.
  book << R"(\begin{scriptsize})" << endl;
  book << R"($=\frac{)";
  factored_times_e(book, s, 12, 7);
  book << "-" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times[()" << widened(5, 0, v.BFB)
       << "-" << widened(4, v.B) << R"()\times)" << widened(6, 1, v.HFB) << R"(\times()" << widened(5, 0, s.hw0) << "-"
       << widened(6, 1, 0.5f * v.HFB) << R"()+0.43\times)" << widened(4, v.B) << R"(\times)" << widened(5, 0, s.hw0)
       << "^2]}{(" << widened(4, 2, s.beta1) << "-" << widened(5, 3, s.xib) << R"()\times()" << widened(5, 0, s.hw0)
       << "-" << widened(3, s.ap) << R"()}$\\[9pt])" << endl;
  book << R"(\end{scriptsize})" << endl;
  book << "$=" << widened(15, 0, t) << R"($\\[9pt])" << endl;
  book << R"(\begin{small})" << endl;
  book << R"($\xi=\frac{)";
  factored(book, s, 12);
  book << "-" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times()" << widened(5, 0, v.BFB)
       << "-" << widened(5, v.B) << R"()\times)" << widened(5, 0, v.HFB) << "-" << widened(5, 3, s.xib) << R"(\times)"
       << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(5, v.B) << R"(\times)"
       << widened(5, 0, s.hw0) << "}{" << widened(9, 0, t) << "+" << widened(4, 2, s.alpha1) << R"(\times)"
       << widened(4, 1, s.fc) << R"(\times)" << widened(5, v.B) << R"(\times)" << widened(5, 0, s.hw0) << R"(}$\\[9pt])"
       << endl;
  book << R"(\end{small})" << endl;
  report << "; FZ=" << widened(16, 1, fz) << endl;
  // Closes the sum begun in the fraction above: ξb is added on a line of its own and the total ξ
  // follows.
  book << R"(\indent$+)" << widened(5, 3, s.xib) << "=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  report << " ξ=" << widened(16, 3, xi) << endl;
  // The overhang term is s.ff (hw0 - 0.5 h'f) written out, with α1 fc taken outside the bracket. A
  // change to how WALLHM forms ff must be made here as well, or ξ and As would rest on different
  // flange forces.
  const float as = (gne - s.alpha1 * s.fc *
                              (xi * (1.0f - 0.5f * xi) * s.b * s.hw0 * s.hw0 +
                               (v.BFB - s.b) * v.HFB * (s.hw0 - 0.5f * v.HFB))) /
                   (s.fy * (s.hw0 - ap));
  book << "$A_s=A\"_s=\\frac{" << gne_text << R"(-\alpha_1f_c[\xi(1-0.5\xi)b_wh^2_{w0})"
       << R"(+(b"_f-b_w)h"_f(h_0-0.5h"_f)]}{f"_y(h_{w0}-a")}$\\[9pt])" << endl;
  book << R"(\begin{scriptsize})" << endl;
  book << R"(\indent$)";
  factored_times_e(book, s, 9, 7);
  book << R"($\\[7pt])" << endl;
  book << R"($=\frac{-)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times[)"
       << widened(5, 3, xi) << R"(\times(1-0.5\times)" << widened(5, 3, xi) << R"()\times)" << widened(5, v.B)
       << R"(\times)" << widened(6, 0, s.hw0) << "^2+(" << widened(5, 0, v.BFB) << "-" << widened(5, v.B)
       << R"()\times)" << widened(5, 0, v.HFB) << R"(\times()" << widened(5, 0, s.hw0) << R"(-0.5\times)"
       << widened(5, 0, v.HFB) << ")]}{" << widened(4, 0, s.fy) << R"(\times()" << widened(6, 0, s.hw0) << "-"
       << widened(3, s.ap) << ")}"
       << R"($\\[9pt])" << endl;
  // Mended: "\\[9pt]\\[9pt]" after the end of this scriptsize block ended no line and
  // stopped the book from typesetting; the block ends alone, as the one above it does.
  book << R"(\end{scriptsize})" << endl;
  book << "$=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

}  // namespace

// Meant for N >= 0; the callers send tension to eccentric_tension instead. The order matters: the
// derived fields and e are set first, then depth() gives ξ, which picks the branch that finds As.
// It writes to both shared output files as it goes, so trial calls such as steel_at hold a
// LinesKept around it to put the lines back.
WallSection WALLHM(const WallVars& v, float asw) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Materials m = Materials::compressive(v.IC).bars(v.IS);
  const int hw0 = v.H - v.IA;
  report << " b=" << widened(5, v.B) << "; h=" << widened(7, v.H) << "; h0=" << widened(7, 1, hw0) << "mm; C"
         << widened(2, v.IC) << ";竖向、水平筋" << widened(4, v.IS) << "、" << widened(4, v.JS) << "级" << endl;
  report << " 翼缘尺寸bf=" << widened(6, 0, v.BF) << "; hf=" << widened(5, 0, v.HF) << "; b\"f=" << widened(6, 0, v.BFB)
         << "; h\"f=" << widened(5, 0, v.HFB) << " mm" << endl;
  // The values follow the order of the fields in HmSection. The three zeros are d, ff and e,
  // filled in below.
  HmSection s{v,
              static_cast<float>(hw0),
              asw,
              m.fc,
              m.fy,
              GETFY(v.JS),
              m.xib,
              m.alpha1,
              m.beta1,
              static_cast<float>(v.B),
              0,
              0,
              0,
              v.IAB};
  s.d = 1.5f * s.fyw * s.asw / s.hw0;
  // Where b'f is less than b the difference is negative, so ff has a meaning only behind a flange
  // test; its readers in this file all stand behind one.
  s.ff = s.alpha1 * s.fc * (v.BFB - s.b) * v.HFB;

  // Used here for the brief report alone; none of the strength steps below reads the area or the
  // equivalent thickness.
  const wall::Equivalent q = wall::equivalent_section(v);
  report << " Ac=" << widened(11, 0, q.area) << "mm^2; 截面等效Be=" << widened(7, 0, q.be) << "mm" << endl;

  const float ea = wall::accidental_eccentricity(v.H);
  // M in kN·m times 1000 over N in kN gives mm: M = 3000 and N = 2000 give 1500 mm. The sign of M
  // is dropped because the ends carry equal steel. N = 0 would divide by zero, so e0 stays 0 there
  // and the moment enters through factored_moment.
  const float e0 = v.N == 0.0f ? 0.0f : std::fabs(1000.0f * v.M / v.N);
  const float ei = e0 + ea;
  s.e = wall::to_tension_steel(v, ei);
  // In pure bending e has no finite value to print, so other lines take the place of the
  // eccentricity lines.
  if (wall::pure_bending(v)) {
    wall::pure_bending_lines(v);
  } else {
    book << "$e_i=e_0+e_a=" << eccentricity(7, 1, e0) << "+" << widened(7, 1, ea) << "=" << eccentricity(7, 1, ei)
         << R"(mm$\\[9pt])" << endl;
    report << " 偏心距e=" << eccentricity(10, 1, s.e) << "mm; e0=" << eccentricity(10, 1, e0) << " mm" << endl;
    book << R"($e=e_i+h_w/2-a_s=)" << eccentricity(7, 1, ei) << "+" << widened(7, v.H) << "/2-" << widened(4, v.IA)
         << "=" << eccentricity(7, 1, s.e) << R"(mm$\\[9pt])" << endl;
  }

  // Mended: a flange of exactly 1 mm left the printed force undefined; up to 1 mm there
  // is no flange and the force shown is 0.
  float ffl = 0.0f;
  if (wall::compression_flange(v)) {
    ffl = s.ff;
    report << " α1×Fc(Bf-B)Hf=" << widened(10, 0, ffl) << endl;
  }
  const float x = depth(s, ffl);
  const float xi = x / s.hw0;
  // Only alpha1, asw and as are set. Both branches use closed formulas, so there is no iteration
  // that could fail, and settled keeps its default.
  WallSection out;
  out.alpha1 = s.alpha1;
  out.asw = asw;
  // γN e, formed from the moment so that it stays finite in pure bending.
  const float gne = wall::factored_moment(v, wall::to_tension_steel(v, ea));
  // ξ equal to ξb counts as large eccentricity. Past it, x assumed yielding tension bars that do
  // not yield, so it is dropped and the functions below find ξ anew.
  if (xi <= s.xib) {
    out.as = large_eccentricity(s, x, xi, gne);
    return out;
  }
  book << R"($\xi=x/h_{w0}>\xi_b=)" << widened(5, 3, s.xib) << R"($,\ 是小偏心受压\\[9pt])" << endl;
  report << " ξ=" << widened(5, 3, xi) << "＞ξb,是小偏心受压" << endl;
  // The split is by width, as in depth(), so a section treated there as plain web is treated so
  // here too.
  out.as = v.BFB <= s.b ? small_without_flange(s, gne) : small_with_flange(s, gne);
  return out;
}

}  // namespace zoq
