// The second-order moments of a column bent about both axes (YEQPDELTA).
#include "columns/biaxial_moments.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "columns/common.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"

namespace zoq {
namespace {

// Whether an axis may leave out the second-order moment (GB 50010 6.2.3): its
// slenderness within the limit 34 − 12 M1/M2, and
// Mended: also M1/M2 ≤ 0.9 and n ≤ 0.9, as the clause asks; the limit alone let a
// column with equal end moments or a high axial ratio go without it.
bool within_limit(float lambda, float limit, float ratio, float n) {
  return lambda <= limit && ratio <= 0.9f && n <= 0.9f;
}

// The book line that says why an axis within its slenderness limit takes the
// second-order moment all the same: its end-moment ratio or the axial ratio above 0.9.
// Each value in the decimals that show it above 0.9.
void reason_line(const char* m1, const char* m2, float ratio, float n) {
  if (ratio > 0.9f) {
    const int places = decimals_below(0.9, ratio, 3);
    calc_book() << "$M_{" << m1 << "}/M_{" << m2 << "}=" << widened(places + 3, places, ratio)
                << R"(>0.9$,\ 考虑$P-\delta$效应\\[9pt])" << endl;
  } else {
    const int places = decimals_below(0.9, n, 3);
    calc_book() << "$n=N/(f_cA)=" << widened(places + 3, places, n) << R"(>0.9$,\ 考虑$P-\delta$效应\\[9pt])" << endl;
  }
}

void magnifier_brief(const Magnifier& g) {
  if (g.e0 < 0.0f) {
    brief_report() << " N=0, e0=M2/N 无限大, ηns=1.0" << endl;
    return;
  }
  brief_report() << " h0/[1300×(e0+ea)]=" << widened(5, 0, g.h0) << "/[1300×(" << widened(7, 2, g.e0) << "+" << widened(6, 2, g.ea)
                 << ")]=" << widened(7, 5, g.share) << endl;
}

// The two book lines of ηns with the moment as received (kN·m) and N (kN).
void magnifier_book(const Magnifier& g, float m2_received, float n, float lc, float side, float zeta) {
  Unit& book = calc_book();
  book << R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
  book << R"($=1+\frac{1}{1300()" << widened(15, 2, m2_received) << R"(\times10^3/)" << widened(9, 2, n) << "+" << widened(6, 1, g.ea)
       << ")/" << widened(6, 0, g.h0) << R"(}(\frac{)" << widened(6, 0, lc) << "}{" << widened(6, 0, side) << R"(})^2\times)"
       << widened(5, 3, zeta) << "=" << widened(5, 3, g.eta) << R"($\\[9pt])" << endl;
}

// ζc = 0.5 fc A / N, at most 1.0, with its lines.
float zeta_c(float fc, float area, float nn) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  float zeta = 1.0f;
  // As for e0, a force of 1 N or less counts as none.
  if (nn > 1.0f) {
    zeta = 0.5f * fc * area / nn;
    // Mended: the book compared ζc with 1.0 in two decimals (0.5 × 16.7 × 180000/1503000 =
    // 1.00 > 1.0) and the brief report printed the 1.000 it took against ">1" (ζc 1.14); both
    // print the quotient, in the decimals that show it above 1 (up to six), and a quotient
    // that no such decimals show above 1 is 1.0 itself and needs no cut.
    const int book_places = decimals_below(1.0, zeta, 2);
    const int brief_places = decimals_below(1.0, zeta, 3);
    const bool above = zeta > 1.0f && std::stod(format_f(20, 6, zeta)) > 1.0;
    const Field book_zeta = widened(above ? book_places + 4 : 6, above ? book_places : 2, zeta);
    const Field brief_zeta = widened(above ? brief_places + 7 : 10, above ? brief_places : 3, zeta);
    book << R"($\zeta_c=0.5f_cA/N=0.5\times)" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area) << "/" << widened(9, 0, nn)
         << "=" << book_zeta << "$" << endl;
    if (above) {
      zeta = 1.0f;
      book << R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
      brief << " ζc=" << brief_zeta << " >1取1" << endl;
    } else {
      zeta = std::min(zeta, 1.0f);
      book << R"(\\[9pt])" << endl;
      brief << " ζc=" << brief_zeta << endl;
    }
  } else {
    // Mended: without an axial force 0.5 fc A / N has no value (or none that a field can
    // show); its upper limit 1.0 is taken and said so (the book showed the quotient).
    // Mended: the brief report printed "1.000 >1取1", a comparison false as printed; it
    // says why 1.0 is taken, as the book does.
    book << R"($\zeta_c=0.5f_cA/N$,\ $N=0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
    brief << " ζc=0.5Fc×A/N, N=0, 取ζc=1.0" << endl;
  }
  return zeta;
}

}  // namespace

Magnifier magnifier(float m2, float nn, float side, int as, float lc, float zeta) {
  Magnifier g;
  g.ea = std::max(side / 30.0f, 20.0f);
  g.h0 = side - static_cast<float>(as);
  // Mended: without an axial force (1 N or less) e0 = M2 / N is unbounded and ηns is 1.0,
  // the limit of formula 6.2.4-3; e0 was taken as M2 in N·mm, a length of no meaning
  // that no field could show.
  if (!(nn > 1.0f)) {
    g.e0 = -1.0f;
    return g;
  }
  g.e0 = std::fabs(m2) / nn;
  g.share = g.h0 / (1300.0f * (g.e0 + g.ea));
  const float slender = lc / side;
  g.eta = 1.0f + slender * slender * zeta * g.h0 / (1300.0f * (g.e0 + g.ea));
  return g;
}

namespace {

// M1/M2 about an axis and its slenderness limit 34 − 12 M1/M2 (46 without a moment), with
// the ratio and the limit as printed.
struct AxisRatio {
  float ratio = 0.0f;
  float limit = 46.0f;
  double shown = 0.0;
  Field ratio_f;
  Field limit_f;
};

// Mended: without a moment about x the ratio is 0, as about y (it was M1/0).
AxisRatio x_ratio_lines(float mx1, float mx2) {
  AxisRatio r;
  const bool without = std::fabs(mx2) < 0.01f;
  if (!without) {
    r.ratio = mx1 / mx2;
    r.limit = 34.0f - 12.0f * r.ratio;
  }
  // The ratio of moments far apart and what follows from it, of more than eight digits: as
  // the printed moments give them.
  r.shown = without ? 0.0 : exact_where_long(6, 3, r.ratio, shown(9, 2, mx1 / 1.0e6f) / shown(9, 2, mx2 / 1.0e6f));
  r.ratio_f = widened_exact(6, 3, r.ratio, r.shown);
  r.limit_f = widened_exact(6, 2, r.limit, without ? 46.0 : 34.0 - 12.0 * r.shown);
  calc_book() << "$M_{x1}/M_{x2}=" << widened(9, 2, mx1 / 1.0e6f) << "/" << widened(9, 2, mx2 / 1.0e6f) << "="
              << r.ratio_f << R"(,\ [l_c/i_x]=)" << r.limit_f << R"($\\[9pt])" << endl;
  brief_report() << " Mx1/Mx2=" << r.ratio_f << " [lc/ix]=" << r.limit_f << endl;
  return r;
}

AxisRatio y_ratio_lines(float my1, float my2) {
  AxisRatio r;
  const bool without = std::fabs(my2) < 0.01f;
  if (!without) {
    r.ratio = my1 / my2;
    r.limit = 34.0f - 12.0f * r.ratio;
  }
  r.shown = without ? 0.0 : exact_where_long(6, 3, r.ratio, static_cast<double>(my1) / my2);
  r.ratio_f = widened_exact(6, 3, r.ratio, r.shown);
  r.limit_f = widened_exact(6, 2, r.limit, without ? 46.0 : 34.0 - 12.0 * r.shown);
  calc_book() << "$M_{y1}/M_{y2}=" << r.ratio_f << R"(,\ [l_c/i_y]=)" << r.limit_f << R"($\\[9pt])" << endl;
  brief_report() << " My1/My2=" << r.ratio_f << " [lc/iy]=" << r.limit_f << endl;
  return r;
}

// The magnifier's inputs common to both axes.
struct SlenderLoad {
  float n;  // kN
  float nn;  // N
  int as;
  float lc;
  float zeta;
};

// Cmy ηnsy where the moment about x takes no second-order moment: Cmy at least 0.7, the
// magnifier about y, the product at least 1.0.
float y_factor_alone(const AxisRatio& y, float my2, float b, const SlenderLoad& l) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  float cmy = 0.7f;
  if (std::fabs(my2) < 0.01f) {
    book << R"($C_{my}=0.7$\\[9pt])" << endl;
  } else {
    cmy = 0.7f + 0.3f * y.ratio;
    book << R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times)" << y.ratio_f << "="
         << widened_exact(7, 3, cmy, 0.7 + 0.3 * y.shown) << R"($\\[9pt])" << endl;
    if (cmy < 0.7f) {
      cmy = 0.7f;
      book << R"($C_{my}<0.7$,\ 取$C_{my}=0.7$\\[9pt])" << endl;
    }
  }
  const Magnifier g = magnifier(my2, l.nn, b, l.as, l.lc, l.zeta);
  book << R"($\eta_{nsy}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c=)" << widened(5, 3, g.eta)
       << R"($\\[9pt])" << endl;
  magnifier_brief(g);
  brief << " Cmx×ηnsx=1,Cmy,ηnsy=" << widened(7, 2, cmy) << widened(7, 2, g.eta) << endl;
  float cey = cmy * g.eta;
  if (cey <= 1.0f) {
    book << R"($C_{my}\eta_{ns}=)" << widened(5, 2, cey) << R"(\leq1.0$,\ 取$C_{my}\eta_{ns}=1.0,\ M=M_2$\\[9pt])"
         << endl;
    cey = 1.0f;
  }
  return cey;
}

// Cmx ηnsx (at least 1.0) of a moment about x beyond its limit, or within it where 6.2.3's
// other conditions fail.
float x_factor(const AxisRatio& x, float lambda_x, float ratio_n, float mx2, float mx2_received, float h,
               const SlenderLoad& l) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  if (lambda_x <= x.limit) {
    reason_line("x1", "x2", x.ratio, ratio_n);
  } else {
    book << R"($l_c/i_x\geq [l_c/i_x]$,\ 考虑$P-\delta$效应\\[9pt])" << endl;
  }
  float cmx = 0.7f;
  if (std::fabs(mx2) < 0.01f) {
    book << R"($M_{x2}=0$,\ 取$C_m=0.7$\\[9pt])" << endl;
  } else {
    cmx = 0.7f + 0.3f * x.ratio;
    book << R"($C_{mx}=0.7+0.3\frac{M_{x1}}{M_{x2}}=0.7+0.3\times)" << x.ratio_f << "="
         << widened_exact(7, 3, cmx, 0.7 + 0.3 * x.shown) << R"($\\[9pt])" << endl;
    if (cmx < 0.7f) {
      cmx = 0.7f;
      book << R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
    }
  }
  const Magnifier gx = magnifier(mx2, l.nn, h, l.as, l.lc, l.zeta);
  magnifier_brief(gx);
  brief << " Cmx=" << widened(7, 3, cmx) << " ηnsx=" << widened(7, 3, gx.eta) << endl;
  magnifier_book(gx, mx2_received, l.n, l.lc, h, l.zeta);
  return std::max(cmx * gx.eta, 1.0f);
}

// Cmy ηnsy (at least 1.0) where the moment about x is magnified too.
float y_factor_with_x(const AxisRatio& y, float lambda_y, float ratio_n, float my2, float my2_received, float b,
                      const SlenderLoad& l) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  if (lambda_y <= y.limit) {
    reason_line("y1", "y2", y.ratio, ratio_n);
  } else {
    book << R"($l_c/i_y\geq [l_c/i_y]$,\ 考虑$P-\delta$效应\\[9pt])" << endl;
  }
  float cmy = 0.7f;
  if (std::fabs(my2) > 0.001f) {
    cmy = 0.7f + 0.3f * y.ratio;
    book << R"($C_{my}=0.7+0.3\frac{M_{y1}}{M_{y2}}=0.7+0.3\times)" << y.ratio_f << "="
         << widened_exact(7, 3, cmy, 0.7 + 0.3 * y.shown) << R"($\\[9pt])" << endl;
    if (cmy < 0.7f) {
      cmy = 0.7f;
      book << R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
    }
  } else {
    book << R"($M_{y2}=0$,\ 取$C_m=0.7$\\[9pt])" << endl;
  }
  const Magnifier gy = magnifier(my2, l.nn, b, l.as, l.lc, l.zeta);
  magnifier_brief(gy);
  brief << " ea=" << widened(7, 2, gy.ea) << " Cmy,ηnsy=" << widened(7, 2, cmy) << widened(7, 2, gy.eta) << endl;
  magnifier_book(gy, my2_received, l.n, l.lc, b, l.zeta);
  return std::max(cmy * gy.eta, 1.0f);
}

}  // namespace

void YEQPDELTA(const BiaxialSlender& s, float n, float& mx1, float& mx2, float& my1, float& my2) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  brief << " Mx1,Mx2,My1,My2=" << widened(13, 3, mx1) << widened(13, 3, mx2) << widened(13, 3, my1) << widened(13, 3, my2) << " kN-m" << endl;
  const float mx2_received = mx2;
  const float my2_received = my2;
  const float mx1_typed = mx1;
  const float my1_typed = my1;
  const float nn = 1000.0f * n;
  // An axial ratio for the test of 6.2.3 (0 without a force).
  const float ratio_n = nn > 0.0f && s.fc * s.area > 0.0f ? nn / (s.fc * s.area) : 0.0f;

  if (std::fabs(mx2) > 1.0e-5f) mx2 *= 1.0e6f;
  if (std::fabs(mx1) > 1.0e-5f) mx1 *= 1.0e6f;
  if (std::fabs(my2) > 0.001f) my2 *= 1.0e6f;
  if (std::fabs(my1) > 0.001f) my1 *= 1.0e6f;
  // The moments in N·mm: of more than eight digits, the moments in kN·m × 10^6 in double
  // (single precision printed 3870000128. for 3870 kN·m); a moment that the line above
  // prints whole (one typed: 169.4, held by a REAL as 169.399994) as printed there.
  const auto newton_mm = [](float m, float typed) { return widened_exact(13, 0, m, shown(13, 3, typed) * 1.0e6); };
  brief << " Mx1,Mx2,My1,My2=" << newton_mm(mx1, mx1_typed) << newton_mm(mx2, mx2_received) << newton_mm(my1, my1_typed)
        << newton_mm(my2, my2_received) << " N-m" << endl;

  // The slenderness limits, 34 − 12 M1/M2; 46 for an axis without a moment.
  const AxisRatio x = x_ratio_lines(mx1, mx2);
  const AxisRatio y = y_ratio_lines(my1, my2);
  const SlenderLoad load{n, nn, s.as, s.lc, zeta_c(s.fc, s.area, nn)};

  float cex = 1.0f;
  float cey = 1.0f;
  if (within_limit(s.lambda_x, x.limit, x.ratio, ratio_n)) {
    // No second-order moment about x; Mx2 keeps its sign.
    book << R"($l_c/i_x\leq [l_c/i_x],\ C_{mx}\eta_{nsx}=1.0$\\[9pt])" << endl;
    book << R"(考虑P-δ效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=)" << widened(10, 3, mx2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    if (within_limit(s.lambda_y, y.limit, y.ratio, ratio_n)) {
      book << R"($l_c/i_y\leq [l_c/i_y],\ C_{my}\eta_{nsy}=1.0$\\[9pt])" << endl;
    } else {
      if (s.lambda_y <= y.limit) reason_line("y1", "y2", y.ratio, ratio_n);
      cey = y_factor_alone(y, my2, s.b, load);
    }
  } else {
    cex = x_factor(x, s.lambda_x, ratio_n, mx2, mx2_received, s.h, load);
    if (std::fabs(mx2) > 1.0e-5f) mx2 = cex * std::fabs(mx2);
    book << R"($C_{mx}\eta_{nsx}=)" << widened(7, 3, cex) << R"($\\[9pt])" << endl;
    book << R"(考虑P-δ效应后$M_x=C_{mx}\eta_{nsx}M_{x2}=)" << widened(10, 3, mx2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;

    // Mended (GB 50010 6.2.3: lc/i ≤ 34 − 12 M1/M2 needs no second-order moment): with the
    // moment about x magnified, a weak axis at its limit took it.
    if (!within_limit(s.lambda_y, y.limit, y.ratio, ratio_n)) {
      cey = y_factor_with_x(y, s.lambda_y, ratio_n, my2, my2_received, s.b, load);
    }
  }

  brief << " Cmx×ηnsx,Cmy×ηnsy=" << widened(7, 3, cex) << widened(7, 3, cey) << endl;
  if (std::fabs(my2) > 1.0e-5f) {
    my2 = cey * std::fabs(my2);
    book << R"(考虑P-δ效应后$M_y=C_{my}\eta_{nsy}M_{y2}=)" << widened(10, 3, my2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  }
}

BiaxialEndMoments seismic_design_moments(const BiaxialSlender& s, float n, float gamma, BiaxialEndMoments actual) {
  second_order_of_actual_forces_line();
  BiaxialEndMoments m = actual;
  YEQPDELTA(s, n, m.mx1, m.mx2, m.my1, m.my2);
  const BiaxialEndMoments scaled{gamma * m.mx1, gamma * m.mx2, gamma * m.my1, gamma * m.my2};
  calc_book() << R"($\gamma_{RE}M_x=)" << widened(4, 2, gamma) << R"(\times)" << widened(10, 3, m.mx2 / 1.0e6f) << "="
              << widened(10, 3, scaled.mx2 / 1.0e6f) << R"(,\ \gamma_{RE}M_y=)" << widened(4, 2, gamma) << R"(\times)"
              << widened(10, 3, m.my2 / 1.0e6f) << "=" << widened(10, 3, scaled.my2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
              << endl;
  brief_report() << " γRE×Mx=" << widened(4, 2, gamma) << "×" << widened(10, 3, m.mx2 / 1.0e6f) << "="
                 << widened(10, 3, scaled.mx2 / 1.0e6f) << ", γRE×My=" << widened(4, 2, gamma) << "×"
                 << widened(10, 3, m.my2 / 1.0e6f) << "=" << widened(10, 3, scaled.my2 / 1.0e6f) << "kN·m" << endl;
  return scaled;
}

void accidental_eccentricity(float b, float h, float nn, float& mx, float& my) {
  const float eax = std::fabs(mx) > 0.01f ? std::max(h / 30.0f, 20.0f) : 0.0f;
  const float eay = std::fabs(my) > 0.01f ? std::max(b / 30.0f, 20.0f) : 0.0f;
  mx = std::copysign(std::fabs(mx) + nn * eax, mx);
  my = std::copysign(std::fabs(my) + nn * eay, my);
  calc_book() << R"(计入附加偏心距$e_{ax}=)" << widened(6, 1, eax) << R"(mm,\ e_{ay}=)" << widened(6, 1, eay)
              << R"(mm$:\ $M_x+Ne_{ax}=)" << widened(10, 3, mx / 1.0e6f) << R"(,\ M_y+Ne_{ay}=)" << widened(10, 3, my / 1.0e6f)
              << R"(kN\bullet m$\\[9pt])" << endl;
  brief_report() << " eax,eay=" << widened(6, 1, eax) << widened(6, 1, eay) << " mm, 计入附加偏心距后Mx,My=" << widened(10, 3, mx / 1.0e6f)
                 << widened(10, 3, my / 1.0e6f) << "kN·m" << endl;
}

}  // namespace zoq
