// The rectangular joint core of modules 301 and 302 (RNDPJR9, RNDPJR).
#include "joints/joint_core.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "joints/joint_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/column_terms.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the spacing of ties
// that carry next to no shear (45825 mm where As = A's = 505.5 mm²)) was written as
// asterisks: every value of the brief report, the book and the result lines takes the
// narrowest wider field that holds it (R and N of widening_fields.h), and a value that
// fits keeps its bytes.

CoreLegs core_legs(float bc) {
  if (bc <= 410.0f) return {3, 3.414f * 0.5f};
  if (bc <= 610.0f) return {4, 2.0f};
  // Mended: above 1610 mm the table fell back to 3 legs with a diamond tie; the legs go on
  // one for every 200 mm as the bands below them.
  const int n = 4 + static_cast<int>(std::ceil((std::min(bc, 1.0e6f) - 610.0f) / 200.0f));
  return {n, 0.5f * static_cast<float>(n)};
}

// Mended (GB 50010 11.6.4: Asvj, the legs within the effective width bj of the core):
// every leg across the column was counted, also those outside bj where the beam is
// narrower than the column or off its axis.
float ties_within_width(float asv, float bj, float bc) {
  if (!(bj < bc)) return asv;
  const float asvj = asv * bj / bc;
  brief_report() << " 核心区有效验算宽度内的箍筋Asvj=Asv×bj/bc=" << R(7, 1, asv) << "×" << R(6, 1, bj) << "/"
                 << R(6, 1, bc) << "=" << R(7, 1, asvj) << "mm^2" << endl;
  calc_book() << R"(核心区有效验算宽度内的箍筋$A_{svj}=A_{sv}\frac{b_j}{b_c}=)" << R(7, 1, asv) << R"(\times\frac{)"
              << R(6, 1, bj) << "}{" << R(6, 1, bc) << "}=" << R(7, 1, asvj) << R"(mm^2$\\[9pt])" << endl;
  return asvj;
}

// Mended (GB 50010 11.6.3: ηj of 1.50, or 1.25, holds only where the beam and column axes
// coincide and every beam is at least half the column's width on its side, else "应取
// 1.00"): only the beam on one side was held to 1.00, and an eccentric or a narrow beam
// kept the 1.50 of the list (302: [Vj] 2498.3 kN where 1665.5 kN).
Restraint restraint_factor(float chosen, int bb, int width, int e0, bool circle, bool intensity_nine) {
  Restraint r;
  r.eta = chosen;
  if (!(chosen > 1.0f)) return r;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool off_axis = e0 != 0;
  // 不小于: a beam of exactly half the width keeps ηj.
  const bool narrow = 2 * static_cast<long long>(bb) < width;
  const char* side = circle ? "0.5D" : "b_c/2";
  if (!off_axis && !narrow) {
    book << R"($\eta_j=)" << R(4, 2, chosen) << R"($的条件：楼板现浇，正交方向两侧有梁，其宽度不小于)"
         << (circle ? "$0.5D$" : "$h_c/2$") << R"(、高度不小于框架梁高的3/4，本计算假定满足\\[9pt])" << endl;
    // Mended (GB 50010 11.6.3: "对9度设防烈度宜取1.25"): a joint at intensity 9 kept the
    // 1.50 of the list (303, 600 x 600: [Vj] 2725.4 kN where 2271.2, Vr 1087.1 where 950.8).
    if (intensity_nine && chosen > 1.25f) {
      r.eta = 1.25f;
      r.nine = true;
      report << " 9度设防烈度，约束影响系数ηj宜取1.25" << endl;
      book << R"(按混凝土规范11.6.3条，9度设防烈度宜取$\eta_j=1.25$\\[9pt])" << endl;
    }
    return r;
  }
  r.eta = 1.0f;
  r.reduced = true;
  Line why;
  Line why_book;
  if (off_axis) {
    why << "梁柱中心线不重合(e0=" << N(4, e0) << "mm)";
    why_book << "梁柱中心线不重合($e_0=" << N(4, e0) << "mm$)";
  }
  if (off_axis && narrow) {
    why << "、";
    why_book << "、";
  }
  if (narrow) {
    why << "梁宽bb=" << N(4, bb) << "mm<" << (circle ? "0.5D" : "bc/2") << "=" << R(6, 1, 0.5f * static_cast<float>(width))
        << "mm";
    why_book << "梁宽$b_b=" << N(4, bb) << "mm<" << side << "=" << R(6, 1, 0.5f * static_cast<float>(width)) << "mm$";
  }
  report << " " << why << "，约束影响系数ηj应取1.00" << endl;
  book << why_book << R"(，按混凝土规范11.6.3条约束影响系数应取$\eta_j=1.00$\\[9pt])" << endl;
  return r;
}

const char* restraint_note(const Restraint& r) {
  if (r.reduced) return ", ηj应取1.00";
  return r.nine ? ", 9度ηj宜取1.25" : "";
}

namespace {

// The minima of the joint core by seismic grade (GB 50010 11.6.8): λv and ρv.
struct CoreMinimum {
  float lambda_v;
  float rho_v;
};
CoreMinimum core_minimum(int grade) {
  if (grade == 1) return {0.12f, 0.006f};
  if (grade == 2) return {0.10f, 0.005f};
  return {0.08f, 0.004f};
}

// Step 3: the effective width bj of the joint (11.6.3).
float effective_width(const JointCore& j) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool lines = j.module == 302;
  const float e = std::fabs(static_cast<float>(j.e0));
  float bj = j.bc;
  if (j.e0 == 0) {
    // Mended (GB 50010 11.6.3: bj = bc where bb is not below bc/2): a beam from 0.495 bc
    // took the column's width, wider than bb + hc/2 where that is the smaller.
    if (2.0f * j.bb >= j.bc) {
      bj = j.bc;
      if (lines) book << R"($b_b\ge b_c/2,\ b_j=b_c=)" << R(6, 1, bj) << R"(mm$\\[9pt])" << endl;
    } else {
      const float wide = j.bb + 0.5f * j.hc;
      bj = std::min(j.bc, wide);
      if (lines) {
        book << R"($b_b<b_c/2,\ b_j=b_b+h_c/2=)" << R(6, 1, wide) << R"(mm$\\[9pt])" << endl;
        if (j.bc < wide) book << R"($b_c<b_j,\ b_j=b_c=)" << R(6, 1, j.bc) << R"(mm$\\[9pt])" << endl;
      }
    }
    return bj;
  }
  const float x = std::fabs(0.5f * j.bc + 0.5f * j.bb + 0.25f * j.hc - e);
  if (x < j.bc) {
    bj = x;
    report << " 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=" << R(9, 0, x) << " mm" << endl;
    if (lines) book << R"($b_j=0.5b_b+0.5b_c+0.25h_c-e_0=)" << R(6, 1, x) << R"(mm$\\[9pt])" << endl;
  }
  if (j.bb + 0.5f * j.hc < bj) {
    bj = j.bb + 0.5f * j.hc;
    if (lines) book << R"($b_b+0.5h_c<b_j,\ b_j=b_b+h_c/2=)" << R(6, 1, bj) << R"(mm$\\[9pt])" << endl;
  }
  if (e > 0.25f * j.bc) {
    if (lines) book << "节点梁柱中心线偏心距" << R(7, 0, e) << R"(mm,\ 大于1/4柱宽，应加水平腋)" << endl;
    report << " 节点梁柱中心线偏心距" << R(7, 0, e) << " mm,大于1/4柱宽，应加水平腋" << endl;
  }
  return bj;
}

// Steps 14 and 15: ρv of the ties at s, λv with fc not below 16.7, and the minima of the
// core.
struct Ratio {
  float rho_v = 0;
  float lambda_v = 0;
};

Ratio ratio_at(const JointCore& j, int s) {
  Ratio r;
  r.rho_v = CALRSV(j.d, j.bc, j.hc, 30.0f, static_cast<float>(s));
  r.lambda_v = r.rho_v * j.fyv / std::max(j.fc, 16.7f);
  return r;
}

// Mended: the core was not held to its minimum ratio and characteristic value (GB 50010
// 11.6.8), although the circular core is: the spacing is tightened, to whole millimetres,
// until both are reached.
Ratio raised_to_the_minimum(const JointCore& j, int& s, Ratio r) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const CoreMinimum least = core_minimum(j.grade);
  if (r.rho_v < least.rho_v) {
    report << " 不满足混凝土规范表11.6.8配箍率要求，修改箍间距" << endl;
    book << R"($\rho_v<)" << R(7, 5, least.rho_v) << R"($不满足混凝土规范表11.6.8配箍率要求，修改箍间距\\[9pt])" << endl;
    s = std::max(1, static_cast<int>(static_cast<float>(s) * r.rho_v / least.rho_v));
    book << R"(修改箍间距为：$s=)" << N(4, s) << R"(mm$\\[9pt])" << endl;
    r = ratio_at(j, s);
  }
  if (r.lambda_v < least.lambda_v) {
    report << " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距" << endl;
    book << R"($\lambda_v<)" << R(7, 3, least.lambda_v) << R"($,\ 不满足混凝土规范表11.6.8配箍特征值要求\\[9pt])" << endl;
    s = std::max(1, static_cast<int>(static_cast<float>(s) * r.lambda_v / least.lambda_v));
    book << R"(修改箍间距为：$s=)" << N(4, s) << R"(mm$\\[9pt])" << endl;
    r = ratio_at(j, s);
  }
  return r;
}

// The diameter as the lines write it: 6.5 for code 7.
std::string diameter_text(int d) { return d == 7 ? "6.5" : format_i(2, d); }

void result_lines(const JointCore& j, const CoreLegs& legs, int s, const Ratio& r) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* rsv = j.module == 302 ? "mm;RSV=" : "mm;RSV";
  if (j.d == 7) {
    report << " dg=6.5mm;s=" << N(3, s) << ";Bc,Hc=" << R(8, 0, j.bc) << R(8, 0, j.hc) << rsv << R(9, 5, r.rho_v)
           << ";Fyv=" << R(6, 0, j.fyv) << ";Fc=" << R(5, 2, j.fc) << "MPa" << endl;
    report << " d6.5mm; s" << N(4, s) << "mm; λv=" << R(5, 2, r.lambda_v) << " ρv=" << R(4, 2, 100.0f * r.rho_v)
           << "%,Vjmax=" << R(9, 2, j.vj / 1000.0f) << "kN" << endl;
  } else {
    report << " dg=" << N(2, j.d) << "mm;s=" << N(3, s) << ";Bc,Hc=" << R(8, 0, j.bc) << R(8, 0, j.hc) << rsv
           << R(9, 5, r.rho_v) << ";Fyv=" << R(6, 0, j.fyv) << ";Fc=" << R(5, 2, j.fc) << "MPa" << endl;
    report << " d" << N(2, j.d) << "mm; s" << N(4, s) << "mm; λv=" << R(5, 2, r.lambda_v) << " ρv="
           << R(4, 2, 100.0f * r.rho_v) << "%,Vjmax=" << R(9, 2, j.vj / 1000.0f) << "kN" << endl;
  }
  Line line;
  if (j.module == 302) {
    line << N(2, legs.n) << "肢,d=" << (j.d == 7 ? std::string("6.5") : format_i(2, j.d)) << "mm,s=" << N(4, s)
         << "mm;λv=" << R(5, 2, r.lambda_v) << ";ρv=" << R(4, 2, 100.0f * r.rho_v) << "%";
    put_shear_result(dlg103::kResult3, line, 0);
  } else {
    line << N(2, legs.n) << "肢,d=" << (j.d == 7 ? std::string("6.5") : format_i(2, j.d)) << "mm,s=" << N(4, s)
         << "mm, λv=" << R(5, 2, r.lambda_v) << "; ρv=" << R(4, 2, 100.0f * r.rho_v) << "%";
    put_shear_result(dlg103::kResult3, line, 4);
  }
  // Mended: the line divided by the grade's own fc (C30: "0.01181×270./14.3=0.19", whose
  // quotient is 0.22); λv takes fc not below C35's 16.7 (11.6.8), as it is worked.
  book << R"($\lambda_v=\rho_vf_{yv}/f_c=)" << R(7, 5, r.rho_v) << R"(\times)" << R(4, 0, j.fyv) << "/"
       << R(4, 1, std::max(j.fc, 16.7f)) << "=" << R(4, 2, r.lambda_v) << R"($\\[9pt])" << endl;
  if (j.module == 301) {
    book << "配" << N(2, legs.n) << "肢" << diameter_text(j.d) << R"(mm直径,\ 间距)" << N(3, s) << R"(mm的箍筋,\ $\lambda_v=)"
         << R(5, 2, r.lambda_v) << R"(,\ \rho_v=)" << R(4, 2, 100.0f * r.rho_v) << R"(\%$\\[9pt])" << endl;
  }
}

// Step 2: the joint's data in the brief report; N of the column above, as 302 counts it.
float axial_force(const JointCore& j) {
  Unit& report = brief_report();
  if (j.module == 301) {
    report << " ηj=" << R(5, 2, j.eta) << " Bc=" << R(9, 0, j.bc) << "mm; Hc=" << R(9, 0, j.hc) << "mm; e0=" << N(6, j.e0)
           << "mm" << endl;
    return 0.0f;
  }
  report << " 抗震等级=" << N(1, j.grade) << "; Bb,Bj,Hj=" << R(9, 1, j.bb) << R(9, 1, j.bc) << R(9, 1, j.hc)
         << "mm; ec=" << N(5, j.e0) << " mm" << endl;
  // Mended (GB 50010 11.6.4: N = 0 when the column above is in tension): |N| counted a
  // tension as a compression.
  const float n_used = std::clamp(j.n, 0.0f, 0.5f * j.fc * j.bc * j.hc);
  report << " ηj=" << R(5, 2, j.eta) << " Bc=" << R(9, 0, j.bc) << "mm; Hc=" << R(9, 0, j.hc) << "mm; e0="
         << R(7, 0, std::fabs(static_cast<float>(j.e0))) << "mm" << endl;
  return n_used;
}

// Step 4: the section limit 0.3 ηj βc fc bj hj / γRE (11.6.3).
float section_limit(const JointCore& j, float bj) {
  const float vlim = 0.3f * j.eta * j.betac * j.fc * bj * j.hc / 0.85f;
  calc_book() << R"($0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$\\[9pt])" << endl;
  calc_book() << R"($=0.3\times)" << R(4, 2, j.eta) << R"(\times)" << R(4, 2, j.betac) << R"(\times)" << R(4, 1, j.fc)
              << R"(\times)" << R(6, 1, bj) << R"(\times)" << R(6, 1, j.hc) << "/0.85=" << R(12, 2, vlim / 1000.0f)
              << R"(kN$\\[9pt])" << endl;
  brief_report() << " Bj=" << R(8, 0, bj) << "mm; Hj=" << R(8, 0, j.hc) << "mm; Fc=" << R(5, 2, j.fc)
                 << "MPa; 0.3×ηj×Fc×Bj×Hj/0.85=" << R(16, 1, vlim / 1000.0f) << "kN" << endl;
  return vlim;
}

// Step 5: the concrete's resistance (11.6.4): 0.9 ηj ft bj hj at intensity 9 (301);
// 1.1 ηj ft bj hj and 0.05 ηj N bj/bc (302).
struct Concrete {
  float vc = 0;    // 1.1 ηj ft bj hj (302)
  float vn = 0;    // 0.05 ηj N bj/bc (302)
  float rvjc = 0;  // their sum, or 0.9 ηj ft bj hj (301)
};

Concrete concrete_resistance(const JointCore& j, float bj, float n_used) {
  Unit& report = brief_report();
  Concrete c;
  if (j.module == 301) {
    c.rvjc = 0.9f * j.eta * j.ft * bj * j.hc;
    report << " Ft=" << R(5, 2, j.ft) << "MPa; 0.9×ηj×Bj×Hj×Ft=" << R(14, 1, c.rvjc) << " RVJc="
           << R(14, 1, c.rvjc / 1000.0f) << "kN" << endl;
    return c;
  }
  c.vc = 1.1f * j.eta * j.ft * bj * j.hc;
  c.vn = 0.05f * j.eta * n_used * bj / j.bc;
  c.rvjc = c.vc + c.vn;
  report << " Ft=" << R(5, 2, j.ft) << " 1.1×Bj×Hj×Ft=" << R(14, 1, c.vc) << "; 0.05×ηj×N×Bj/BC=" << R(12, 1, c.vn)
         << " RVJc=" << R(14, 1, c.rvjc) << endl;
  return c;
}

// Step 6: the section check; equality passes. False when Vj exceeds the limit, with the
// lines and the results that say so.
bool within_section_limit(const JointCore& j, float vlim) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool k301 = j.module == 301;
  if (j.vj > vlim) {
    book << R"($V_j>0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$不满足截面尺寸要求\\[9pt])" << endl;
    if (k301) {
      const char* shape = std::fabs(j.bc - j.hc) < 1.0f ? "S" : "R";
      report << shape << "形柱上节点" << "不满足尺寸要求！Vjmax=" << R(9, 2, j.vj / 1000.0f) << " >"
             << R(12, 2, vlim / 1000.0f) << " kN" << endl;
      put_shear_result(dlg::kResult2, Line() << "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=" << R(9, 0, vlim / 1000.0f) << "kN"
                                              << j.eta_note,
                       1);
    } else {
      report << " 矩形柱上节点,不满足尺寸要求！Vjmax=" << R(9, 2, j.vj / 1000.0f) << " >" << R(12, 2, vlim / 1000.0f)
             << "kN" << endl;
      put_shear_result(dlg::kResult,
                       Line() << "不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=" << R(9, 0, vlim / 1000.0f) << "kN"
                              << j.eta_note,
                       1);
      WDialogPutString(dlg::kResult2, " ");
      WDialogPutString(dlg103::kResult3, " ");
    }
    return false;
  }
  book << R"($V_j\leq 0.3\eta_j\beta_cf_cb_jh_j/\gamma_{RE}$满足截面尺寸要求\\[9pt])" << endl;
  if (k301) {
    put_shear_result(dlg::kResult2,
                     Line() << "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=" << R(9, 0, vlim / 1000.0f) << "kN"
                            << j.eta_note,
                     1);
  } else {
    put_shear_result(dlg::kResult,
                     Line() << "满足尺寸要求, 0.3ηj×Fc×Bj×Hj/γRE=" << R(9, 0, vlim / 1000.0f) << "kN"
                            << j.eta_note,
                     1);
  }
  return true;
}

// The ties across the core: the legs, the area of one set, the lever hb0 - a' and the
// Asvj/s that the shear asks for.
struct RectangleCoreTies {
  CoreLegs legs;
  float asv2 = 0;      // two-leg area of the diameter
  float asv = 0;       // area of one set across bc
  float asvj = 0;      // of its legs within bj
  float lever = 0;     // hb0 - a', mm
  float required = 0;  // Asvj/s, mm²/mm
};

// Step 7: the resistance in the book. Mended: the ties' lever is hb0 - a' throughout
// (11.6.4); the spacing used hb0 - 40 and a larger a' left the joint short of Vj.
RectangleCoreTies core_ties(const JointCore& j, float asv2, float bj, float n_used, const Concrete& c) {
  Unit& book = calc_book();
  RectangleCoreTies t;
  t.asv2 = asv2;
  t.lever = j.hb0 - static_cast<float>(j.ap);
  t.required = (0.85f * j.vj - c.rvjc) / (j.fyv * t.lever);
  t.legs = core_legs(j.bc);
  t.asv = t.legs.factor * asv2;
  t.asvj = ties_within_width(t.asv, bj, j.bc);
  if (j.module == 301) {
    book << R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[0.9\eta_jf_tb_jh_j+\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])"
         << endl;
    book << R"(即\\[9pt])" << endl;
    book << "$" << R(11, 0, j.vj) << R"(\leq\frac{1}{0.85}[0.9\times)" << R(4, 2, j.eta) << R"(\times)" << R(4, 2, j.ft)
         << R"(\times)" << R(5, 0, bj) << R"(\times)" << R(6, 0, j.hc) << "+" << R(4, 0, j.fyv)
         << R"(\times\frac{A_{svj}}{s}\times)" << R(6, 0, t.lever) << R"(]$\\[9pt])" << endl;
    // Mended: the concrete's share of a joint of metres is written wider than F9.0, not
    // as asterisks.
    book << R"($0.85\times)" << R(11, 0, j.vj) << R"(\leq )" << widened(9, 0, c.rvjc) << "+"
         << widened(8, 0, j.fyv * t.lever) << R"(\times\frac{A_{svj}}{s}$\\[9pt])" << endl;
    return t;
  }
  book << R"(根据$V_j\leq\frac{1}{\gamma_{RE}}[1.1\eta_jf_tb_jh_j+0.05\eta_jN\frac{b_J}{b}+\frac{f_{yv}A_{svj}}{s}(h_{b0}-a"_s)]$\\[9pt])"
       << endl;
  book << R"(即\\[9pt])" << endl;
  book << R"($\frac{A_{svj}}{s}=\frac{\gamma_{RE}V_j-1.1\eta_jf_tb_jh_j-0.05\eta_jN\frac{b_J}{b}}{f_{yv}(h_{b0}-a"_s)}$\\[9pt])"
       << endl;
  book << R"(\indent$=\frac{0.85\times)" << R(9, 0, j.vj) << R"(-1.1\times)" << R(3, 1, j.eta) << R"(\times)"
       << R(4, 2, j.ft) << R"(\times)" << R(5, 0, bj) << R"(\times)" << R(5, 0, j.hc) << R"(-0.05\times)"
       << R(3, 1, j.eta) << R"(\times)" << R(9, 0, n_used) << R"(\times\frac{)" << R(5, 0, bj) << "}{" << R(5, 0, j.bc)
       << "}}{" << R(4, 0, j.fyv) << R"(\times()" << R(5, 0, j.hb0) << "-" << N(3, j.ap) << R"()}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << R(9, 0, 0.85f * j.vj) << "-" << R(9, 0, c.vc) << "-" << R(9, 0, c.vn) << "}{"
       << R(4, 0, j.fyv) << R"(\times)" << R(5, 0, t.lever) << R"(}$\\[9pt])" << endl;
  book << R"(\indent$=)" << R(9, 3, t.required) << R"(mm^2/mm$\\[9pt])" << endl;
  put_shear_result(dlg::kResult2, Line() << "计算需配Asvj/s=" << R(9, 3, t.required) << "mm", 1);
  return t;
}

// The spacing as designed; below_one when the shear asked for ties closer than 1 mm.
struct Spacing {
  int s = 0;
  bool below_one = false;
};

// Steps 9 and 10, where the concrete suffices: the spacing of the column's dense zone.
// Mended: 0.85 Vj = RVJc divided by zero in 301; the concrete suffices there as in 302.
int detailing_spacing(const JointCore& j, const CoreLegs& legs) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (j.module == 301) {
    book << R"(混凝土抗力足够，按构造取柱加密区箍距\\[9pt])" << endl;
    return 100;
  }
  if (j.grade == 3) {
    book << R"($\frac{A_{svj}}{s}<0$按构造取柱加密区箍距,\ )" << N(2, legs.n)
         << R"(肢箍,\ 三级抗震等级，箍筋间距s=150mm。\\[9pt])" << endl;
    report << "Asvj/s<0按构造取柱加密区箍距" << N(2, legs.n) << "肢箍,三级抗震,s=150mm" << endl;
    return 150;
  }
  book << R"($\frac{A_{svj}}{s}<0$按构造取柱加密区箍距,\ )" << N(2, legs.n)
       << R"(肢箍,\ 二级抗震等级，箍筋间距s=100mm。\\[9pt])" << endl;
  report << "Asvj/s<0按构造取柱加密区箍距" << N(2, legs.n) << "肢箍,二级抗震,s=100mm" << endl;
  return 100;
}

// Steps 9 and 10, where the ties carry the rest RS = 0.85 Vj - RVJc: s = Asv fyv (hb0 - a')
// / RS, not above 100 mm (150 mm at grade 3 of 302).
Spacing shear_spacing(const JointCore& j, const RectangleCoreTies& t, float rvjc, float rs) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool k301 = j.module == 301;
  const float smax = k301 || j.grade <= 2 ? 100.0f : 150.0f;
  if (k301) {
    book << R"($\frac{A_{svj}}{s}\geq \frac{0.85\times)" << R(11, 0, j.vj) << "-" << R(9, 0, rvjc) << "}{"
         << R(8, 0, j.fyv * t.lever) << "}=" << R(8, 2, rs / (j.fyv * t.lever)) << R"(mm^2/mm$\\[9pt])" << endl;
  }
  report << " Vj=" << R(15, 1, j.vj / 1000.0f) << "kN; RVJc=" << R(15, 1, rvjc / 1000.0f)
         << "kN; RS=(0.85*Vje-RVjc)=" << R(15, 1, rs / 1000.0f) << "kN" << endl;
  if (!k301) {
    report << " Asvj/s=(γRE×Vj-1.1ηj×Ft×bj×hj-0.05ηj×N×bJ/b)/[Fyv×(h_b0-a\"s)]" << endl;
    report << X(7) << "=" << R(9, 3, t.required) << "mm^2/mm" << endl;
  }
  // Mended: a spacing below 1 mm was cut to 0 and divided by; it is 1 mm at least.
  const float exact = t.asvj * j.fyv * t.lever / rs;
  Spacing sp;
  sp.below_one = exact < 1.0f;
  sp.s = sp.below_one ? 1 : static_cast<int>(std::min(exact, 1.0e6f));
  report << N(2, t.legs.n) << "肢,箍筋截面积Asv=" << R(7, 1, t.asv) << "mm^2; Hbo=" << R(6, 1, j.hb0)
         << "mm; 箍筋间距s=" << N(4, sp.s) << "mm" << endl;
  if (!k301) {
    // Mended: three legs with a diamond tie count 3.414 legs (1 + 1 + 2 × 0.707), as the
    // area is worked; the line wrote 3 ("3× 50.5/1.528= 112.8", whose quotient is 99.1).
    const float legs = 2.0f * t.legs.factor;
    const Line n = legs == static_cast<float>(t.legs.n) ? Line() << N(1, t.legs.n) : Line() << R(5, 3, legs);
    book << R"($s=\frac{nA_{sv1}}{)" << R(9, 3, t.required) << R"(}=\frac{)" << n << R"(\times)"
         << R(5, 1, t.asv2 / 2.0f) << "}{" << R(9, 3, t.required) << "}=" << R(6, 1, t.asv / t.required)
         << R"(mm$\\[9pt])" << endl;
  }
  if (static_cast<float>(sp.s) > smax) {
    sp.s = static_cast<int>(smax);
    if (!k301) book << "其比构造要求的箍筋间距大，按构造要求的要求取s=" << N(3, sp.s) << R"(mm\\[9pt])" << endl;
  }
  return sp;
}

// Steps 11 and 12: the resistance of the ties as placed, Rv = RVJc/γRE + Rvs; true when it
// falls short of Vj, which only ties closer than 1 mm leave now.
bool short_of_vj(const JointCore& j, const RectangleCoreTies& t, float rvjc, const Spacing& sp) {
  Unit& report = brief_report();
  const bool k301 = j.module == 301;
  const float s = static_cast<float>(sp.s);
  const float rvs = t.asvj / s * j.fyv * t.lever / 0.85f;
  const float rv = rvjc / 0.85f + rvs;
  if (k301) {
    calc_book() << R"(实配箍筋$A_{svj}/s=)" << R(9, 3, t.asvj / s) << R"($\\[9pt])" << endl;
    report << " Asvj/s=" << R(9, 3, t.asvj / s) << " 实配箍筋承载力Rvs=" << R(15, 1, rvs / 1000.0f)
           << "kN; 总抗力Rv=" << R(15, 1, rv / 1000.0f) << "kN" << endl;
  } else {
    report << " 实配RS=Rvs=" << R(9, 1, rvs / 1000.0f) << "kN; 总抗力Rv=" << R(9, 1, rv / 1000.0f) << "kN" << endl;
  }
  const bool short_of = rv < j.vj;
  if (short_of) {
    if (sp.below_one) {
      report << " 箍直径" << diameter_text(j.d) << " 箍间距S<1mm设其=1mm,请增大截面或箍直径" << endl;
    }
    report << " FyvAsv/s=" << R(9, 2, j.fyv * t.asv / s) << "; Asv=" << R(9, 3, t.asv2) << "mm^2; s=" << N(5, sp.s)
           << (k301 ? "mm" : "") << endl;
  }
  if (!k301) {
    report << " Ac,N,ZYB,RVC,RVS,RVMIN" << E(10, 3, j.area) << E(10, 3, j.n) << R(6, 3, j.n / (j.fc * j.area))
           << E(10, 3, rvjc) << E(11, 3, rvs) << E(11, 3, rv) << endl;
  }
  return short_of;
}

}  // namespace

int joint_core(const JointCore& j, int& ierr) {
  ierr = 0;
  const float asv2 = GETAS2G(1, j.d).area;
  const float n_used = axial_force(j);
  const float bj = effective_width(j);
  const float vlim = section_limit(j, bj);
  const Concrete c = concrete_resistance(j, bj, n_used);
  if (!within_section_limit(j, vlim)) {
    ierr = 1;
    return 0;
  }
  const RectangleCoreTies t = core_ties(j, asv2, bj, n_used, c);
  const float rs = 0.85f * j.vj - c.rvjc;
  Spacing sp;
  if (rs <= 0.0f) {
    sp.s = detailing_spacing(j, t.legs);
  } else {
    sp = shear_spacing(j, t, c.rvjc, rs);
  }
  const bool short_of = short_of_vj(j, t, c.rvjc, sp);

  // Steps 14 and 15: the volumetric ratio, raised to the minima of the core.
  int s = sp.s;
  const Ratio r = raised_to_the_minimum(j, s, ratio_at(j, s));
  result_lines(j, t.legs, s, r);
  if (short_of) {
    // Mended: an insufficient design was shown as the result.
    const char* text = "箍间距S<1mm, 节点抗力Rv<Vj, 请增大截面或箍直径";
    brief_report() << " " << text << endl;
    calc_book() << text << R"(\\[9pt])" << endl;
    put_shear_result(dlg103::kResult3, text, 0);
  }
  return s;
}

}  // namespace zoq
