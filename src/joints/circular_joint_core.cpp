// The core of a joint on a circular column, module 302 (RNDPJC, JCFZSOFGZ, CALRSVC).
#include <algorithm>
#include <cmath>
#include <string>

#include "joints/joint_core.h"
#include "joints/joint_dialog.h"
#include "kernel/bars.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/column_terms.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the spacing and ratios
// of ties that carry next to no shear) was written as asterisks: every value of the brief
// report, the book and the result lines takes the narrowest wider field that holds it (R
// and N of widening_fields.h), and a value that fits keeps its bytes.

int JCFZSOFGZ(float d) {
  if (d <= 250.0f) return 2;
  if (d <= 400.0f) return 3;
  if (d <= 600.0f) return 4;
  return 5;
}

float CALRSVC(int d, float diameter, float& c, float s) {
  Unit& book = calc_book();
  const float bar = d == 7 ? 6.5f : static_cast<float>(d);
  const float as1 = 3.1416f * bar * bar / 4.0f;
  c = std::max(c, 30.0f);
  const float dcor = diameter - 2.0f * c;
  const float acor = 0.7854f * dcor * dcor;
  book << R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times()" << R(6, 0, diameter) << "-" << R(4, 0, 2.0f * c) << ")^2/4="
       << R(12, 0, acor) << R"(mm^2$\\[9pt])" << endl;
  const float lc = 3.1416f * (dcor + 10.0f);
  book << R"(圆圈箍长度$l_c=\pi (D-2c+10)=3.1416\times()" << R(6, 0, diameter) << R"(-2\times)" << R(4, 0, c)
       << "+10)=" << R(12, 0, lc) << R"(mm$\\[9pt])" << endl;
  float sum_l = 0.0f;
  if (diameter <= 400.0f) {
    sum_l = lc + 2.0f * dcor;
    book << R"($D\leq 400mm$,\ 圆圈箍加上十字形拉筋后的总长度$\sum l=)" << R(12, 0, sum_l) << R"(mm$\\[9pt])" << endl;
  } else if (diameter <= 600.0f) {
    sum_l = lc + 3.0f * dcor;
    book << R"($400mm<D\leq 600mm$,\ 圆圈箍加上0.75核心直径长方形箍后的总长度$\sum l=)" << R(12, 0, sum_l)
         << R"(mm$\\[9pt])" << endl;
  } else if (diameter <= 800.0f) {
    sum_l = lc + 5.0f * dcor;
    book << R"($600mm<D\leq 800mm$,\ 圆圈箍加上0.75核心直径长方形箍加上十字形拉筋后的总长度$\sum l=)"
         << R(12, 0, sum_l) << R"(mm$\\[9pt])" << endl;
  } else if (diameter <= 1000.0f) {
    sum_l = lc + 4.5f * dcor;
  } else {
    sum_l = lc + 7.6f * dcor;
  }
  const float rho_v = as1 * sum_l / (acor * s);
  book << R"($\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{)" << R(12, 0, sum_l) << R"(\times)" << R(6, 1, as1) << "}{"
       << R(12, 0, acor) << R"(\times)" << R(6, 1, s) << "}=" << R(5, 3, 100.0f * rho_v) << R"(\%$\\[9pt])" << endl;
  return rho_v;
}

namespace {

// The detailing values of the joint core by seismic grade (GB 50010 11.6.8).
struct CircleMinimum {
  float lambda_v, rho_v;
  int d;
  float s;
};
CircleMinimum circle_minimum(int grade) {
  if (grade == 1) return {0.12f, 0.006f, 10, 100.0f};
  if (grade == 2) return {0.10f, 0.005f, 8, 100.0f};
  return {0.08f, 0.004f, 8, 150.0f};
}

std::string diameter_i2(int d) { return d == 7 ? "6.5" : format_i(2, d); }

struct Circle {
  float rho_v = 0, lambda_v = 0;
};

float lambda_of(float rho_v, float fyv, float fc, bool line) {
  const bool floor = fc < 16.7f;
  const float lambda_v = fyv * rho_v / (floor ? 16.7f : fc);
  if (line) {
    Unit& book = calc_book();
    if (floor) {
      book << R"($\lambda_v=\frac{f_{yv}\rho_v}{f_c}=\frac{)" << R(4, 0, fyv) << R"(\times)" << R(7, 5, rho_v)
           << "}{16.7}=" << R(7, 3, lambda_v) << R"($\\[9pt])" << endl;
    } else {
      book << R"($\lambda_v=\frac{f_{yv}\rho_v}{f_c}=\frac{)" << R(4, 0, fyv) << R"(\times)" << R(7, 5, rho_v) << "}{"
           << R(4, 1, fc) << "}=" << R(7, 3, lambda_v) << R"($\\[9pt])" << endl;
    }
  }
  return lambda_v;
}

// Step 8: the spacing tightened until ρv and λv reach the minima of the grade. The
// designed ties are held to them as well. Mended: only the detailing ties were (11.6.8).
void tightened(int d, float diameter, float fyv, float fc, const CircleMinimum& least, float& s, Circle& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float cover = 30.0f;
  if (c.rho_v < least.rho_v) {
    report << " 不满足混凝土规范表11.6.8配箍率要求，修改箍间距" << endl;
    book << R"($\rho_v<)" << R(7, 5, least.rho_v) << R"($不满足混凝土规范表11.6.8配箍率要求，修改箍间距\\[9pt])" << endl;
    // Mended: the tightened spacing kept its fraction and was shown rounded, up to half a
    // millimetre wider than the least ratio allows; it is cut down to whole millimetres.
    s = std::floor(s * c.rho_v / least.rho_v);
    c.rho_v = CALRSVC(d, diameter, cover, s);
    c.lambda_v = lambda_of(c.rho_v, fyv, fc, false);
  }
  if (c.lambda_v < least.lambda_v) {
    report << " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距" << endl;
    book << R"($\lambda_v<)" << R(7, 3, least.lambda_v) << R"($,\ 不满足混凝土规范表11.6.8配箍特征值要求\\[9pt])" << endl;
    s = std::floor(s * c.lambda_v / least.lambda_v);
    book << R"(修改箍间距为：$s=)" << R(7, 1, s) << R"(mm$\\[9pt])" << endl;
    c.rho_v = CALRSVC(d, diameter, cover, s);
    c.lambda_v = lambda_of(c.rho_v, fyv, fc, true);
  }
}

// Mended (outside the method: GB 50010 11.6.5 gives the core's area Aj of a circular
// joint for a beam of 0.4D and wider only): a narrower beam took 0.8D(bb + 0.5D) as well,
// a core the clause does not give. It is refused, with its lines, before the core.
bool within_the_method(const CircularCore& k) {
  const float dia = static_cast<float>(k.diameter);
  if (k.bb >= 0.4f * dia) return true;
  const Line text = Line() << "Bb=" << R(5, 0, k.bb) << "mm<0.4D=" << R(6, 1, 0.4f * dia)
                           << "mm,超出混凝土规范11.6.5条的适用范围，不能计算！";
  brief_report() << " " << text << endl;
  calc_book() << "$b_b=" << R(5, 0, k.bb) << "mm<0.4D=" << R(6, 1, 0.4f * dia)
              << R"(mm$,\ 超出混凝土规范11.6.5条的适用范围，不能计算！\\[9pt])" << endl;
  put_shear_result(dlg::kResult, text, 2);
  return false;
}

// Step 1: the effective area of the core (11.6.5).
float core_area(const CircularCore& k) {
  const float dia = static_cast<float>(k.diameter);
  const float bb = k.bb;
  Unit& book = calc_book();
  float aj = 0.0f;
  if (bb >= 0.5f * dia) {
    aj = 0.8f * dia * dia;
    book << R"($b_b\geq0.5D,\ A_j=0.8D^2=)" << R(12, 0, aj) << R"(mm^2$\\[9pt])" << endl;
  } else {
    aj = 0.8f * dia * (bb + 0.5f * dia);
    book << R"($b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=)" << R(12, 0, aj) << R"(mm^2$\\[9pt])" << endl;
  }
  brief_report() << " 中间层节点,节点核心区有效截面积Aj=" << R(12, 0, aj) << " mm^2" << endl;
  return aj;
}

// Steps 2 and 3: the section limit 0.3 ηj βc fc Aj / γRE (11.6.3); false, with its
// lines, where the shear exceeds it.
bool core_limit(const CircularCore& k, float aj, float vj) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float eta = k.eta;
  const float vlim = 0.3f * eta * k.betac * k.fc * aj / 0.85f;
  book << R"($0.3\eta_j\beta_c f_cA_j/\gamma_{RE}=0.3\times)" << R(3, 1, eta) << R"(\times)" << R(4, 2, k.betac)
       << R"(\times)" << R(4, 1, k.fc) << R"(\times)" << R(12, 0, aj) << "/0.85=" << widened(8, 2, vlim / 1000.0f)
       << R"(kN$\\[9pt])" << endl;
  if (vj > vlim) {
    report << " 柱上节点不满足尺寸要求！Vjmax=" << R(9, 2, vj / 1000.0f) << " >" << R(11, 2, vlim / 1000.0f) << "kN" << endl;
    book << "柱上节点不满足尺寸要求！$V_j=" << R(9, 2, vj / 1000.0f) << ">" << R(11, 2, vlim / 1000.0f) << R"(kN$\\[9pt])"
         << endl;
    put_shear_result(dlg::kResult, Line() << "不满足尺寸要求, 0.3ηj×Fc×Aj/0.85=" << R(9, 0, vlim / 1000.0f) << "kN"
                                              << k.eta_note,
                     2);
    return false;
  }
  book << "节点满足尺寸要求！$V_j=" << R(9, 2, vj / 1000.0f) << R"(\leq)" << R(11, 2, vlim / 1000.0f) << R"(kN$\\[9pt])"
       << endl;
  report << " 满足尺寸要求, 0.3ηj×Fc×Aj/0.85=" << R(9, 0, vlim / 1000.0f) << "kN" << endl;
  put_shear_result(dlg::kResult, Line() << "满足尺寸要求, 0.3ηj×Fc×Aj/0.85=" << R(9, 0, vlim / 1000.0f) << "kN"
                                            << k.eta_note,
                   2);
  return true;
}

// Step 4: the resistance of the concrete and of the axial force (11.6.5).
float concrete_resistance(const CircularCore& k, float aj, float n_force) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float dia = static_cast<float>(k.diameter);
  const float eta = k.eta;
  const float fc = k.fc;
  const float ft = k.ft;
  // Mended (GB 50010 11.6.4: N = 0 when the column above is in tension): |N| counted a
  // tension as a compression.
  const float n_used = std::clamp(n_force, 0.0f, 0.5f * fc * 0.7854f * dia * dia);
  const float vc = 1.5f * eta * ft * aj;
  const float vn = 0.05f * eta * n_used * aj / (dia * dia);
  const float rvjc = vc + vn;
  book << R"($\eta_j=)" << R(4, 1, eta) << R"($;\ 混凝土的抗力\\[9pt])" << endl;
  book << R"($1.5\eta_jf_tAj=1.5\times)" << R(4, 1, eta) << R"(\times)" << R(5, 2, ft) << R"(\times)" << R(9, 0, aj) << "="
       << R(12, 1, vc) << R"(N$\\[9pt])" << endl;
  report << " ηj=" << R(4, 1, eta) << "; 混凝土的抗力 1.5ηj×Ft×Aj=" << R(12, 1, vc) << endl;
  book << R"(上柱底压力产生的抗力\\[9pt])" << endl;
  book << R"($0.05\eta_jNA_j/D^2=0.05\times)" << R(4, 1, eta) << R"(\times)" << R(12, 2, n_used) << R"(\times)"
       << R(9, 0, aj) << "/" << R(7, 0, dia) << "^2=" << R(12, 1, vn) << R"(N$\\[9pt])" << endl;
  report << " 上柱底压力产生的抗力 0.05ηj×N×Aj/D^2=" << R(12, 1, vn) << endl;
  book << "混凝土的抗力＋上柱底压力产生的抗力$R_{vjc}=" << R(12, 1, rvjc) << R"(N$\\[9pt])" << endl;
  report << " 混凝土的抗力 ＋ 上柱底压力产生的抗力 Rvjc=" << R(12, 1, rvjc) << endl;
  return rvjc;
}

// The ties chosen: diameter code, spacing and their ratios.
struct CircleCoreTies {
  int tie = 0;
  float s = 0.0f;
  Circle c;
};

// Steps 6 to 9: the ties of the detailing rules (Table 11.4.12-2, not at the column
// root), tightened to the least ratios of 11.6.8.
CircleCoreTies detailing_ties(const CircularCore& k, const CircleMinimum& least, int n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float dia = static_cast<float>(k.diameter);
  const int d = k.d;
  float cover = 30.0f;
  CircleCoreTies t;
  book << R"(混凝土 ＋ 上柱底压力产生的抗力＞0.85作用剪力,按构造要求配箍筋\\[9pt])" << endl;
  report << " 混凝土 ＋ 上柱底压力产生的抗力＞0.85作用剪力,按构造要求配箍筋" << endl;
  book << R"(按混凝土规范表11.4.12-2中非柱根的规定构造要求配箍筋\\[9pt])" << endl;
  report << " 按混凝土规范表11.4.12-2中非柱根的规定构造要求配箍筋" << endl;
  t.tie = std::max(d == 7 ? 6 : d, least.d);
  const float as1 = FASGJ(t.tie);
  t.s = least.s;
  t.c.rho_v = CALRSVC(t.tie, dia, cover, t.s);
  t.c.lambda_v = lambda_of(t.c.rho_v, k.fyv, k.fc, true);
  tightened(t.tie, dia, k.fyv, k.fc, least, t.s, t.c);
  report << " 箍筋直径=" << diameter_i2(t.tie) << " 单肢截面积=" << R(6, 1, as1) << " 肢数(包括圆形箍筋)=" << N(2, n) << endl;
  book << R"(混凝土的抗力＞作用剪力,按构造要求配箍筋\\[9pt])" << endl;
  book << " 箍筋直径=" << diameter_i2(t.tie) << R"(,\ 单肢截面积=)" << R(6, 1, as1) << R"($mm^2$,\ 肢数(包括圆形箍筋)=)"
       << N(2, n) << R"(\\[9pt])" << endl;
  WDialogPutString(dlg::kResult2, "混凝土的抗力＞作用剪力,按构造要求配箍筋");
  return t;
}

// Steps 10 to 13: the ties the shear needs (11.6.5), the hoop counting 1.57 legs; n
// receives the legs.
CircleCoreTies shear_ties(const CircularCore& k, const CircleMinimum& least, float vj, float rvjc, int& n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float dia = static_cast<float>(k.diameter);
  // Mended (GB 50010 11.6.8 with Table 11.4.12-2, 宜): the designed ties kept the diameter
  // of the list below the grade's, which the detailing ties are raised to; raised, and
  // said so.
  const int d = (k.d == 7 ? 6.5f : static_cast<float>(k.d)) < static_cast<float>(least.d) ? least.d : k.d;
  if (d != k.d) {
    report << " 按规范11.6.8条及表11.4.12-2,节点核心区箍筋直径不宜小于" << N(2, least.d) << "mm, 取d=" << N(2, d) << "mm" << endl;
    book << "按规范11.6.8条及表11.4.12-2，节点核心区箍筋直径不宜小于" << N(2, least.d) << "mm，取$d=" << N(2, d)
         << R"(mm$\\[9pt])" << endl;
  }
  const float fyv = k.fyv;
  const float hb0 = k.hb0;
  const int ap = k.ap;
  float cover = 30.0f;
  CircleCoreTies t;
  t.tie = d;
  const float as1 = FASGJ(d);
  const int zs = JCFZSOFGZ(dia);
  n = zs;
  const float asvj = as1 * (1.57f + static_cast<float>(zs) - 2.0f);
  report << " 箍筋直径=" << diameter_i2(d) << " 单肢截面积=" << R(6, 1, as1) << " 肢数(包括圆形箍筋)=" << N(2, zs) << endl;
  book << " 箍筋直径=" << diameter_i2(d) << R"(,\ 单肢截面积=)" << R(6, 1, as1) << R"($mm^2$,\ 肢数(包括圆形箍筋)=)"
       << N(2, zs) << R"(\\[9pt])" << endl;
  // Mended (GB 50010 11.6.4): the lever of the ties is hb0 − a's with the a's given; a
  // fixed 35 mm left the ties short wherever the top bars lie deeper.
  const float lever = hb0 - static_cast<float>(ap);
  const Field a_s{std::to_string(ap)};
  float exact = asvj * fyv * lever / (0.85f * vj - rvjc);
  book << R"($s=\frac{f_{yv}A_{sv}(h_{b0}-a")(1.57+zs-2)}{\gamma_{RE}V_j-V_c}=\frac{)" << R(5, 0, fyv) << R"(\times)"
       << R(9, 1, as1) << R"(\times()" << R(5, 0, hb0) << "-" << a_s << R"()\times(1.57+)" << N(2, zs - 2)
       << R"()}{0.85\times)" << R(9, 0, vj) << "-" << R(9, 0, rvjc) << "}=" << R(9, 0, exact) << R"(mm$\\[9pt])" << endl;
  report << " FYV=" << R(7, 0, fyv) << " ASVJ" << R(7, 1, as1) << " (HB0-" << a_s << ".0)" << R(7, 0, lever)
         << "(1.57+JZSOFGZ-2.0)" << R(4, 1, 1.57f + static_cast<float>(zs) - 2.0f) << endl;
  report << " HB0=" << R(7, 0, hb0) << " 箍直径" << diameter_i2(d) << " 箍间距" << R(9, 1, exact) << endl;
  if (exact < 1.0f) {
    report << " 箍直径" << diameter_i2(d) << " 箍间距S<1.0mm设其=1.0mm,请增大截面或箍直径" << endl;
    exact = 1.0f;
  }
  // Mended: the cap was 100 mm for every grade; grade 3 takes 150 (11.6.8).
  float asv_s = asvj / exact;
  // Mended: the spacing was rounded to the nearest millimetre, up to half a millimetre
  // wider than the shear allows (110.6 taken as 111); it is cut down.
  t.s = std::floor(exact);
  if (t.s > least.s) {
    t.s = least.s;
    asv_s = asvj / least.s;
  }
  t.c.rho_v = CALRSVC(d, dia, cover, t.s);
  t.c.lambda_v = lambda_of(t.c.rho_v, fyv, k.fc, false);
  tightened(d, dia, fyv, k.fc, least, t.s, t.c);
  put_shear_result(dlg::kResult2, Line() << "计算需配Asvj/s=" << R(9, 3, asv_s) << "mm", 2);
  return t;
}

// Step 14: the ties taken, in both files and field 1049.
void tie_result(const CircleCoreTies& t, int n, float vj) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int tie = t.tie;
  const float s = t.s;
  const Circle& c = t.c;
  if (tie == 7) {
    book << N(2, n) << R"(肢,d=6.5mm;s=)" << R(4, 0, s) << R"(mm;\ $\lambda_v=)" << R(5, 2, c.lambda_v) << R"(;\rho_v=)"
         << R(4, 2, 100.0f * c.rho_v) << R"(\%,\ V_{jmax}=)" << R(9, 2, vj / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << N(2, n) << "肢,d=6.5mm;s=" << R(4, 0, s) << "mm; λv=" << R(5, 2, c.lambda_v) << ";ρv="
           << R(4, 2, 100.0f * c.rho_v) << "%,Vjmax=" << R(9, 2, vj / 1000.0f) << "kN" << endl;
    put_shear_result(dlg103::kResult3, Line() << N(2, n) << "肢,d=6.5mm;s=" << R(4, 0, s) << ";λv=" << R(5, 2, c.lambda_v)
                                              << ";ρv=" << R(4, 2, 100.0f * c.rho_v) << "%",
                     2);
  } else {
    book << N(2, n) << "肢,d=" << N(2, tie) << R"(mm;s=)" << R(4, 0, s) << R"(mm;\ $\lambda_v=)" << R(5, 2, c.lambda_v)
         << R"(;\rho_v=)" << R(4, 2, 100.0f * c.rho_v) << R"(\%,\ V_{jmax}=)" << R(9, 2, vj / 1000.0f) << R"(kN$\\[9pt])"
         << endl;
    report << N(2, n) << "肢,d=" << N(2, tie) << "mm;s=" << R(4, 0, s) << "mm; λv=" << R(5, 2, c.lambda_v) << ";ρv="
           << R(4, 2, 100.0f * c.rho_v) << "%,Vjmax=" << R(9, 2, vj / 1000.0f) << "kN" << endl;
    put_shear_result(dlg103::kResult3, Line() << N(2, n) << "肢,d=" << N(2, tie) << "mm;s=" << R(4, 0, s) << ";λv="
                                              << R(5, 2, c.lambda_v) << ";ρv=" << R(4, 2, 100.0f * c.rho_v) << "%",
                     2);
  }
}

}  // namespace

void RNDPJC(const CircularCore& k, float n_force, float vj, int& n, int& ierr) {
  ierr = 0;
  if (!within_the_method(k)) {
    ierr = 1;
    return;
  }
  const float aj = core_area(k);
  if (!core_limit(k, aj, vj)) {
    ierr = 1;
    return;
  }
  const float rvjc = concrete_resistance(k, aj, n_force);
  const CircleMinimum least = circle_minimum(k.grade);
  const CircleCoreTies t = rvjc >= 0.85f * vj ? detailing_ties(k, least, n) : shear_ties(k, least, vj, rvjc, n);
  tie_result(t, n, vj);
}

}  // namespace zoq
