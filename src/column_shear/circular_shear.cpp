// Modules 501 and 502 for a circular column (b = 0, the diameter in h): RCCVPJ on the
// equivalent rectangle b = 1.76 r, h0 = 1.6 r (GB 50010 6.3.15), static (6.3.1, 6.3.12,
// 6.3.14) or seismic (11.4.6 to 11.4.8), and the hoop choice of module 501.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "book/texheader.h"
#include "book/texsections.h"
#include "column_shear/circular_ties.h"
#include "column_shear/column_shear.h"
#include "kernel/bars.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/column_terms.h"
#include "shared/frame_concrete.h"
#include "shared/shear_terms.h"
#include "shared/tie_spacing.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (N and V of 99999999 kN,
// the terms of a circle of 10 m) was written as asterisks: every value of the brief
// report, the book and the result lines takes the narrowest wider field that holds it (R
// and N of widening_fields.h), and a value that fits keeps its bytes.

namespace {

struct Circle {
  int module = 501, d = 0, c = 0, grade = 5, code = 6, legs = 2, cs = 0;
  float fc = 0, ft = 0, betac = 1, fyv = 0;
  float b = 0, h0 = 0, area = 0, n_kn = 0, n_n = 0, nc = 0, lambda = 0, lambda_c = 0, v_kn = 0, v_n = 0, cap = 0, hn = 0;
  float ft_b_h0 = 0;
  int short_flag = 0;
  bool seismic() const { return grade >= 1 && grade <= 4; }
};

// The stop of a core that has no room inside its hoops (D ≤ 2c and the like).
void no_core() {
  const char* text = "保护层厚度过大，圆柱箍筋内无核心区，不能计算体积配箍率";
  brief_report() << " " << text << endl;
  calc_book() << text << R"(\\[9pt])" << endl;
  WDialogPutString(dlg::kResult2, text);
  finish_files();
}

// 8.2 and 8.3: the hoop area per unit spacing without seismic action.
float static_demand(const Circle& k) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(②求$A_{sv}/s$\\[7pt])" << endl;
  const float vc = 1.75f * k.ft_b_h0 / (k.lambda_c + 1.0f);
  if (k.lambda < 1.0f) {
    book << R"($\lambda<1$,\ 取$\lambda=1,\ A=\pi D^2/4=3.1416\times)" << N(5, k.d) << "^2/4=" << R(12, 0, k.area)
         << R"(mm^2$\\[7pt])" << endl;
  } else if (k.lambda > 3.0f) {
    book << R"($\lambda>3$,\ 取$\lambda=3,\ A=\pi D^2/4=3.1416\times)" << N(5, k.d) << "^2/4=" << R(12, 0, k.area)
         << R"(mm^2$\\[7pt])" << endl;
  } else {
    book << R"($A=\pi D^2/4=3.1416\times)" << N(5, k.d) << "^2/4=" << R(12, 0, k.area) << R"(mm^2$\\[7pt])" << endl;
  }
  float n_used = k.n_n;
  if (k.n_n <= k.cap) {
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, k.fc) << R"(\times)" << widened(13, 1, k.area) << "="
         << widened_exact(9, 0, k.cap, 0.3 * shown(4, 1, k.fc) * static_cast<double>(k.area)) << R"(N\geq N$\\[7pt])" << endl;
  } else {
    n_used = k.cap;
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, k.fc) << R"(\times)" << widened(13, 1, k.area) << "="
         << widened_exact(9, 0, k.cap, 0.3 * shown(4, 1, k.fc) * static_cast<double>(k.area)) << R"(N<N$,\ 取$N=0.3f_cA=)" << widened_exact(9, 0, k.cap, 0.3 * shown(4, 1, k.fc) * static_cast<double>(k.area)) << R"(N$\\[7pt])" << endl;
  }
  const float fyv_h0 = k.fyv * k.h0;
  if (k.n_n < 0.0f) {
    report << "Asv/s=[Vu-1.75Ft×b×h0/(λ+1)+0.2N]/(Fyv×h0)" << endl;
    float vcn = vc + 0.2f * k.n_n;
    book << R"($V_{cN}=\frac{1.75}{\lambda+1}f_tbh_0-0.2N=)" << R(12, 0, vcn) << R"(N$\\[9pt])" << endl;
    if (vcn < 0.0f) {
      book << R"($\frac{1.75}{\lambda+1}f_tbh_0-0.2N<0$,\ 取$\frac{1.75}{\lambda+1}f_tbh_0-0.2N=0$\\[9pt])" << endl;
      vcn = 0.0f;
    }
    book << R"($\frac{A_{sv}}{s}=\frac{1}{f_{yv}h_0}(V_{u}-\frac{1.75}{\lambda+1}f_tbh_0+0.2N)$\\[9pt])" << endl;
    const float tension = std::fabs(n_used);
    book << R"(\indent$=\frac{1}{)" << R(4, 0, k.fyv) << R"(\times)" << R(6, 1, k.h0) << "}(" << R(9, 1, k.v_kn)
         << R"(\times10^3-\frac{1.75}{)" << R(4, 2, k.lambda_c) << R"(+1}\times)" << R(4, 2, k.ft) << R"(\times)"
         << R(6, 1, k.b) << R"(\times)" << R(6, 1, k.h0) << R"(+0.2\times)" << R(9, 0, tension) << R"()$\\[9pt])" << endl;
    const float least = 0.36f * k.b * k.ft / k.fyv;
    const float e = k.v_n - vcn;
    float asv_s = least;
    if (e > 0.0f) {
      book << R"(\indent$=\frac{1}{)" << R(8, 0, fyv_h0) << "}(" << R(9, 1, k.v_kn) << R"(\times10^3-)" << R(8, 0, vc) << "+"
           << R(9, 0, 0.2f * tension) << R"()$\\[9pt])" << endl;
      asv_s = e / fyv_h0;
      book << R"(\indent$=)" << R(5, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
      if (asv_s < least) {
        asv_s = least;
        book << R"($\frac{A_{sv}}{s}<0.36b\frac{f_t}{f_{yv}}$取$\frac{A_{sv}}{s}=0.36b\frac{f_t}{f_{yv}}=0.36\times)"
             << N(4, static_cast<long long>(k.b)) << R"(\times\frac{)" << R(6, 1, k.ft) << "}{" << R(4, 0, k.fyv) << "}="
             << R(9, 3, asv_s) << R"($\\[9pt])" << endl;
      }
    } else {
      book << R"(\indent$=\frac{1}{)" << R(8, 0, fyv_h0) << "}(" << R(9, 1, k.v_kn) << R"(\times10^3-)" << R(8, 0, vc) << "+"
           << R(9, 0, 0.2f * tension) << R"()\leq 0$\\[9pt])" << endl;
      book << R"(取$\frac{A_{sv}}{s}=0.36b\frac{f_t}{f_{yv}}=0.36\times)" << R(6, 1, k.b) << R"(\times\frac{)"
           << R(4, 2, k.ft) << "}{" << R(4, 0, k.fyv) << "}=" << R(9, 3, asv_s) << R"($\\[9pt])" << endl;
    }
    report << " Asv/s=" << R(9, 3, asv_s) << "mm^2/mm" << endl;
    return asv_s;
  }
  const float vcn = vc + 0.07f * n_used;
  book << R"($\frac{A_{sv}}{s}=\frac{1}{f_{yv}h_0}(V_{u}-\frac{1.75}{\lambda+1}f_tbh_0-0.07N)$\\[9pt])" << endl;
  report << " Asv/s=[Vu-1.75Ft×b×h0/(λ+1)-0.07N]/(Fyv×h0)" << endl;
  report << " =[" << R(9, 1, k.v_kn) << "×10^3-1.75×" << R(4, 2, k.ft) << "×" << R(6, 1, k.b) << "×" << R(6, 1, k.h0)
         << "/(" << R(4, 2, k.lambda_c) << "+1)-0.07×" << R(9, 0, n_used) << "]/(" << R(4, 0, k.fyv) << "×"
         << R(6, 1, k.h0) << ")" << endl;
  book << R"(\indent$=\frac{1}{)" << R(4, 0, k.fyv) << R"(\times)" << R(6, 1, k.h0) << "}(" << R(9, 1, k.v_kn)
       << R"(\times10^3-\frac{1.75}{)" << R(4, 2, k.lambda_c) << R"(+1}\times)" << R(4, 2, k.ft) << R"(\times)"
       << R(6, 1, k.b) << R"(\times)" << R(6, 1, k.h0) << R"(-0.07\times)" << R(9, 0, n_used) << R"()$\\[9pt])" << endl;
  book << R"(\indent$=\frac{1}{)" << R(8, 0, fyv_h0) << "}(" << R(9, 1, k.v_kn) << R"(\times10^3-)" << R(8, 0, vc) << "-"
       << R(9, 0, 0.07f * n_used) << R"()$\\[9pt])" << endl;
  const float e = k.v_n - vcn;
  if (e > 0.0f) {
    const float asv_s = e / fyv_h0;
    book << R"(\indent$=)" << R(9, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " =" << R(7, 3, asv_s) << "mm^2/mm" << endl;
    return asv_s;
  }
  book << R"(\indent$\leq 0$,\ 取其$=0mm^2/mm$\\[9pt])" << endl;
  report << " ≤0，取其=0mm^2/mm" << endl;
  return 0.0f;
}

// What the hoop choice of module 501 came to.
enum class Hoops { Chosen, NoCore, Stopped };

// The dense spacing s of a seismic column held to the spacing that the shear asks of ny
// legs of diameter d (11.4.7 with 6.3.15), in whole millimetres, cut down.
// Mended: the spacing of the least ratio or of the dense-zone rule replaced that of the
// shear, even where it was wider (D 500, grade 3, N 842, V 384.9: Asv/s 1.981 asked and
// 4 legs of 8 mm at 150, 1.341, given).
float held_to_the_shear(float s, int ny, int d, float asv_s) {
  float held = s;
  if (asv_s > 0.0f) {
    const float a = static_cast<float>(ny) * FASGJ(d);
    const float s_shear = a / asv_s;
    if (s_shear < held) {
      held = std::floor(s_shear);
      brief_report() << " 加密区箍筋间距尚应满足受剪要求s≤" << R(6, 1, s_shear) << "mm，取s=" << R(5, 0, held) << "mm" << endl;
      calc_book() << R"(加密区箍筋间距尚应满足受剪要求$s\leq \frac{)" << R(6, 1, a) << "}{" << R(5, 3, asv_s) << "}="
                  << R(6, 1, s_shear) << "mm$，取$s=" << R(5, 0, held) << R"(mm$\\[9pt])" << endl;
    }
  }
  return std::floor(held);
}

// The legs of a hoop set across a section, in either direction (GB 50010 6.3.15 with 6.3.4:
// Asv is the area of the legs that the section crosses): the circular hoop gives two, and
// of the straight ties of the pattern those that run along the shear: pattern 3 crosses
// two full ties at right angles (one along it), 4 sets two pairs of 0.9 D at right angles
// (two), 5 both (three); a column of 990 mm or more has the hoop alone.
int hoop_legs(int pattern) {
  switch (pattern) {
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    default: return 2;
  }
}

// The hoop choice of module 501.
// Mended: the legs each way were those of a rectangle of the width 0.88 D (JFZSOFGZ),
// more than the hoop set has: D 500, one hoop and two full ties crossing, counted 4 legs
// where a section crosses 3 (grade 3, N 842, V 384.9: 4φ8@101, 1.992 for the 1.981 asked,
// gave 1.494 with its 3 legs).
Hoops hoop_choice(const Circle& k, float asv_s, int& d_out, int& pattern) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int nx = hoop_legs(pattern);
  const int ny = nx;
  book << "根据截面尺寸确定箍筋肢数：x向" << N(2, nx) << "肢，y向" << N(2, ny) << R"(肢\\[6pt])" << endl;
  int d = 6;
  float smax = 300.0f;
  if (k.seismic()) {
    // Mended (note 3 of table 11.4.12-2: 6 mm ties at grade 3 only where the section is
    // not larger than 400 mm): the size of a circle is its diameter; the width 0.88 D of
    // the shear formulas let a circle up to 454 mm take 6 mm.
    const TieRule rule = SMAXDENR(k.grade, 20, static_cast<float>(k.d), static_cast<float>(k.d), 0.0f);
    d = rule.d;
    smax = rule.s;
    book << "抗震设计，初设箍筋直径" << N(2, d) << R"(mm\\[6pt])" << endl;
    d = short_column_tie(k.grade, k.lambda, d);
    if (k.short_flag == 1 && smax > 100.0f) smax = 100.0f;
  } else {
    book << R"(非抗震设计，初设箍筋直径6mm\\[6pt])" << endl;
  }
  report << " 初选箍筋直径=" << N(2, d) << "mm; X,Y向箍筋肢数为：" << N(3, nx) << "," << N(3, ny) << endl;
  auto area_of = [&] { return static_cast<float>(ny * d * d) * 3.1416f / 4.0f; };
  float asvy = area_of();
  book << R"(根据箍筋肢数，箍筋直径算出$A_{svy}=)" << R(6, 1, asvy) << R"(mm^2$\\[9pt])" << endl;
  float s = 300.0f;
  if (asv_s > 0.1f) {
    s = asvy / asv_s;
    book << R"(箍筋间距$s\leq \frac{)" << R(6, 1, asvy) << "}{" << R(5, 3, asv_s) << "}=" << R(6, 1, s) << R"(mm$\\[6pt])"
         << endl;
  }
  report << " 计算得Y向箍筋截面积=" << R(9, 1, asvy) << "mm^2,间距s=" << R(6, 1, s) << "mm" << endl;
  for (int pass = 1; pass <= 4 && s < 100.0f; ++pass) {
    d += 2;
    book << "箍筋间距太小，改选箍筋直径=" << N(2, d) << R"(mm\\[9pt])" << endl;
    report << " 箍筋间距太小，改选箍筋直径=" << N(2, d) << " mm" << endl;
    asvy = area_of();
    s = asvy / asv_s;
    book << R"(箍筋间距$s\leq \frac{)" << R(6, 1, asvy) << "}{" << R(5, 3, asv_s) << "}=" << R(6, 1, s) << R"(mm$\\[9pt])"
         << endl;
    if (pass == 2) {
      report << " 计算得Y向箍筋截面积和间距分别为：" << R(9, 1, asvy) << "mm^2;" << R(6, 1, s) << "mm" << endl;
      report << " 取二者较小值得箍筋间距=" << R(6, 1, s) << " mm" << endl;
    } else if (pass == 3) {
      report << " 计算得Y向箍筋截面积和间距为：" << R(9, 1, asvy) << "mm^2;" << R(6, 1, s) << "mm" << endl;
    } else {
      report << " 计算得Y向箍筋截面积=" << R(9, 1, asvy) << "mm^2,间距s=" << R(6, 1, s) << "mm" << endl;
    }
  }
  const int s_t = static_cast<int>(s);
  const float s_d = std::min(s, smax);
  d_out = d;
  if (!k.seismic()) {
    book << R"(体积配箍率\\[9pt])" << endl;
    const int s5 = SMAXR5(20, k.b, k.b, 0.0f, d);
    d_out = d;
    const int s_v = std::min(s_t, s5);
    float rho = 0.0f;
    if (!CCPVE(k.c, static_cast<float>(d), k.d, s_v, pattern, rho)) return Hoops::NoCore;
    put_shear_result(dlg::kResult2,
                     Line() << "Asv/s=" << R(9, 3, asv_s) << (asv_s < 0.001f ? "按构造配" : "配") << N(1, ny) << "肢φ"
                            << N(2, d) << "＠" << R(4, 0, s_d - 0.5f) << "ρv=" << R(4, 2, 100.0f * rho) << "%",
                     4);
    return Hoops::Chosen;
  }
  book << R"(以下按规范11.4.17确定柱加密区普通箍配箍特征值λv和最小配箍率\\[9pt])" << endl;
  book << R"(轴压比$n=\frac{N}{f_cA}=\frac{)" << R(9, 2, k.n_n / 1000.0f) << R"(\times10^3}{)" << R(4, 1, k.fc)
       << R"(\times)" << R(9, 0, k.area) << "}="
       << widened_exact(9, 3, k.nc, shown(9, 2, k.n_n / 1000.0f) * 1.0e3 / (shown(4, 1, k.fc) * k.area)) << R"($\\[9pt])"
       << endl;
  if (axial_ratio_check(k.grade, k.nc, k.cs, k.lambda) == AxialRatio::BeyondTable) {
    axial_ratio_too_large(k.nc);
    return Hoops::Stopped;
  }
  const CircularMinimum m = PVMINC(k.grade, k.d, k.c, d, k.short_flag, k.fc, k.fyv, k.nc);
  d = m.d_out;
  d_out = d;
  if (m.s <= 0.0f || m.a_cor <= 0.0f) return Hoops::NoCore;
  if (m.s <= smax) {
    s = m.s;
  } else {
    book << "箍筋间距大于构造要求的s=" << R(5, 0, smax) << "mm，则取s=" << R(5, 0, smax) << R"(mm\\[9pt])" << endl;
    s = smax;
  }
  s = held_to_the_shear(s, ny, d, asv_s);
  const float lx = FNDCLC(k.c, k.d, static_cast<float>(d));
  const float dd = static_cast<float>(d);
  const float rho = lx * dd * dd * 3.1416f / (4.0f * m.a_cor * s);
  book << R"(体积配箍率$\rho_{v}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{)" << R(7, 0, lx) << R"(\times)" << R(4, 1, dd)
       << R"(^2\pi}{4\times)" << R(12, 0, m.a_cor) << R"(\times)" << R(5, 0, s) << "}=" << R(8, 4, 100.0f * rho)
       << R"(\%$\\[9pt])" << endl;
  report << " ρ_{v,e}=Lx×d^2π/(4Acor×s)=" << R(7, 0, lx) << "×" << R(4, 1, dd) << "^2π/(4×" << R(12, 0, m.a_cor) << "×"
         << R(6, 1, s) << ")=" << R(8, 4, 100.0f * rho) << "%" << endl;
  if (k.fc >= 16.7f) {
    const float lambda_v = k.fyv * rho / k.fc;
    book << R"(最终$\lambda_v=f_{yv}\rho_v/f_c=)" << R(5, 0, k.fyv) << R"(\times)" << R(9, 5, rho) << "/" << R(5, 1, k.fc)
         << "=" << R(6, 3, lambda_v) << R"($\\[9pt])" << endl;
  } else {
    const float lambda_v = k.fyv * rho / 16.7f;
    book << R"(最终$\lambda_v=f_{yv}\rho_v/f_c=)" << R(5, 0, k.fyv) << R"(\times)" << R(9, 5, rho) << "/16.7="
         << R(6, 3, lambda_v) << R"($\\[9pt])" << endl;
  }
  const float bar = FASGJ(d);
  const float provided = static_cast<float>(ny) * bar / s;
  book << "$A_{sv}/s=" << N(2, ny) << R"(\times)" << R(7, 1, bar) << "/" << R(5, 0, s) << "=" << R(9, 3, provided)
       << R"($\\[9pt])" << endl;
  report << " Asv/s=" << R(9, 3, provided) << "按构造配" << N(1, ny) << "肢φ" << N(2, d) << "＠" << R(4, 0, s) << "ρv="
         << R(4, 2, 100.0f * rho) << "%" << endl;
  put_shear_result(dlg::kResult2,
                   Line() << "Asv/s=" << R(9, 3, provided) << "按构造配" << N(1, ny) << "肢φ" << N(2, d) << "＠"
                          << R(4, 0, s) << "ρv=" << R(4, 2, 100.0f * rho) << "%",
                   4);
  book << "$A_{sv}/s=" << R(9, 3, provided) << "$按构造配" << N(1, ny) << "肢φ" << N(2, d) << "＠" << R(4, 0, s)
       << R"($\rho_v=)" << R(4, 2, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  (void)pattern;
  return Hoops::Chosen;
}

// Step 1: the inputs in both files, after the book's header and the section's picture.
void input_lines(const VcVars& v, int module, int pattern) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float n_kn = v.N;
  const float s_given = v.VY;
  if (module == 501) {
    report << (n_kn < 0.0f ? " 轴向拉力N=" : " 轴向压力N=") << R(11, 2, std::fabs(n_kn)) << "kN; 剪力Vy=" << R(11, 2, v.VY)
           << "kN" << endl;
  } else if (n_kn < 0.0f) {
    report << " 轴向拉力N=" << R(11, 2, std::fabs(n_kn)) << "kN" << endl;
  }
  TEXHEADR(module, module == 501 ? "zoq0501.pdf" : "zoq0502.pdf", module == 501 ? "圆柱受剪承载力设计" : "圆柱受剪承载力复核");
  TEXZDCFIG(0, v.IH - 50, 50, v.IH, pattern);
  book << R"(\indent\heiti【输入信息】\songti\\[7pt])" << endl;
  book << "$D=" << N(5, v.IH) << R"(mm,\ $外层钢筋保护层厚度$c=)" << N(3, v.IA) << R"(mm,\ H_n=)" << R(6, 2, v.HN)
       << R"(m$\\[7pt])" << endl;
  book << "混凝土C" << N(2, v.ICS) << R"(,\ 钢筋)" << N(3, v.ISS) << R"(MPa,\ )" << endl;
  if (v.NF >= 1 && v.NF <= 4) {
    book << "抗震等级=" << N(2, v.NF) << R"(\\[7pt])" << endl;
  } else {
    book << R"(非抗震设计\\[7pt])" << endl;
  }
  if (module == 501) {
    book << "轴向压力$N=" << R(11, 2, n_kn) << R"(kN$,\ 剪力$V_y=)" << R(11, 2, v.VY) << R"(kN$\\[7pt])" << endl;
  } else if (v.IDG == 7) {
    book << "轴向压力$N=" << R(11, 2, n_kn) << R"(kN$,\ 箍筋直径$d_g=6.5mm$,\ 肢数)" << N(2, v.JZS) << ",间距$s="
         << R(6, 1, s_given) << R"(mm$\\[7pt])" << endl;
    report << " 轴向压力N=" << R(11, 2, n_kn) << "kN, 箍筋直径dg=6.5mm, 肢数" << N(2, v.JZS) << ", 间距s="
           << R(6, 1, s_given) << "mm" << endl;
  } else {
    book << "轴向压力$N=" << R(11, 2, n_kn) << R"(kN$,\ 箍筋直径$d_g=)" << N(2, v.IDG) << R"(mm$,\ 肢数)" << N(2, v.JZS)
         << ",间距$s=" << R(6, 1, s_given) << R"(mm$\\[7pt])" << endl;
    report << " 轴向压力N=" << R(11, 2, n_kn) << "kN, 箍筋直径dg=" << N(2, v.IDG) << "mm, 肢数" << N(2, v.JZS)
           << ", 间距s=" << R(6, 1, s_given) << "mm" << endl;
  }
  book << R"(\indent\heiti【解】\songti 根据《混凝土结构设计规范》6.3.15条\\[7pt])" << endl;
}

// Step 7: the strengths and the equivalent rectangle b = 1.76 r, h0 = 1.6 r (6.3.15),
// with their lines.
Circle equivalent_rectangle(const VcVars& v, int module) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Circle k;
  k.module = module;
  k.d = v.IH;
  k.c = v.IA;
  k.grade = v.NF;
  k.cs = v.ICS;
  k.code = v.IDG;
  k.legs = v.JZS;
  k.v_kn = v.VY;
  k.hn = v.HN;
  const Materials m = Materials::concrete(v.ICS);
  k.fc = m.fc;
  k.ft = m.ft;
  k.betac = column_betac(v.ICS);
  k.fyv = column_fyv(v.ISS);
  const float dia = static_cast<float>(k.d);
  const int r = k.d / 2;
  k.b = 0.88f * dia;
  k.h0 = 0.8f * dia;
  k.area = 0.7854f * dia * dia;
  k.n_kn = v.N;
  k.n_n = 1000.0f * v.N;
  k.nc = k.n_n / (k.fc * k.area);
  k.lambda = 0.5f * 1000.0f * v.HN / k.h0;
  k.lambda_c = std::clamp(k.lambda, 1.0f, 3.0f);
  k.v_n = 1000.0f * v.VY;
  k.cap = 0.3f * k.fc * k.area;
  k.ft_b_h0 = k.ft * k.b * k.h0;
  // A short column (Hn/b of 4 or less) takes the dense spacing of 100 mm (11.4.12).
  k.short_flag = 1000.0f * v.HN / k.b <= 3.99f ? 1 : 0;
  report << " C" << N(2, v.ICS) << "; Fc=" << R(5, 1, k.fc) << "; Ft=" << R(5, 2, k.ft) << "MPa; βc=" << R(5, 2, k.betac)
         << "; Fyv=" << R(4, 0, k.fyv) << "MPa" << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " 轴压比n=" << widened(6, 3, k.nc) << " 柱截面x,y方向尺寸=" << widened(6, 0, k.b) << "mm;"
         << widened(6, 0, k.b) << "mm; a=" << N(3, k.c) << "mm" << endl;
  report << " 假定纵筋直径20mm,柱净高Hn=" << R(8, 1, 1000.0f * v.HN) << "mm; λy=0.5Hn/h0=" << R(7, 2, k.lambda) << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($b=1.76r=1.76\times)" << N(4, r) << "=" << widened(7, 1, k.b) << R"(mm,\ h_0=1.6r=1.6\times)" << N(4, r)
       << "=" << widened(7, 1, k.h0) << R"(mm$\\[9pt])" << endl;
  book << R"($A=\pi D^2/4=)" << widened(12, 1, k.area) << R"(mm^2,\ \lambda=H_n/(2h_0)=)"
       << widened(9, 0, 1000.0f * v.HN) << R"(/(2\times)" << widened(6, 1, k.h0) << ")=" << widened(6, 2, k.lambda)
       << R"($\\[9pt])" << endl;
  return k;
}

// The resistance Vu, the smaller of [Vy] and Vcal, in both files and field 1026, which
// names what the column does not meet; the end of module 502.
void capacity_result(float vu, const std::vector<std::string>& unmet) {
  brief_report() << " Vu取[Vy]和计算值Vcal的较小者，即Vu=" << R(9, 2, vu / 1000.0f) << "kN" << endl;
  calc_book() << R"($V_u$取$[V_y]$和计算值$V_{cal}$的较小者，即$V_{u}=)" << R(9, 2, vu / 1000.0f) << R"(kN$\\[9pt])"
              << endl;
  put_shear_result(dlg::kResult2, capacity_line(vu / 1000.0f, unmet), 4);
  finish_files();
}

// 8.1: the section limit without seismic action, [Vy] = 0.25 βc fc b h0 (6.3.1).
float static_limit(const Circle& k) {
  Unit& report = brief_report();
  report << " 非抗震设计" << endl;
  report << " 检验静载下柱斜截面受剪尺寸限制条件" << endl;
  calc_book() << R"(验算静载下柱斜截面受剪尺寸限制条件\\[7pt])" << endl;
  const float vlim = 0.25f * k.betac * k.fc * k.b * k.h0;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  calc_book() << R"($[V_y]=0.25\beta_cf_cbh_0=0.25\times)" << betac_field(4, k.betac) << R"(\times)"
              << widened(4, 1, k.fc) << R"(\times)" << widened(6, 1, k.b) << R"(\times)" << widened(6, 1, k.h0) << "="
              << widened(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  return vlim;
}

// 8.1 of module 501: V within the limit, with its lines; false (the stop written) when
// the section is too small.
bool static_section_holds(const Circle& k, float vlim) {
  if (k.v_n > vlim) {
    section_too_small(false);
    return false;
  }
  brief_report() << " 满足截面限制条件! [Vy]=" << R(4, 2, 0.25f) << "βc×Fc×b×h0=" << R(12, 1, vlim / 1000.0f) << "kN"
                 << endl;
  put_shear_result(dlg::kResult, Line() << "满足截面限制条件! [Vy]=" << R(12, 1, vlim / 1000.0f) << "kN", 2);
  calc_book() << R"($V_y\leq0.25\beta_cf_cbh_0$,\ 满足截面限制条件!\\[9pt])" << endl;
  return true;
}

// 8.4: the check of module 502 with the given hoops without seismic action (6.3.12,
// 6.3.14); writes the end of both files.
void static_capacity(const Circle& k, float vlim) {
  Unit& report = brief_report();
  report << " ②计算受剪承载力" << endl;
  calc_book() << R"(②计算受剪承载力\\[9pt])" << endl;
  const TieArea two = GETAS2G(1, k.code);
  if (!two) {
    finish_files();
    return;
  }
  const float s_given = k.v_kn;
  const float asv = static_cast<float>(k.legs) * two.area / 2.0f;
  const float vcal =
      CALCRVNE({k.area, k.b, k.h0, k.fc, k.ft, k.fyv}, {k.code, k.legs, asv, s_given}, 1000.0f * k.hn, k.n_kn);
  report << " 截面限制条件! [Vy]=" << R(4, 2, 0.25f) << "βc×Fc×b×h0=" << R(12, 1, vlim / 1000.0f) << "kN" << endl;
  put_shear_result(dlg::kResult, Line() << "截面限制条件! [Vy]=" << R(12, 1, vlim / 1000.0f) << "kN", 2);
  std::vector<std::string> unmet;
  // Mended (GB 50010 6.3.15 with 6.3.14, 不应小于): a circle in tension was not held to
  // the least ties 0.36 ft b h0 of its equivalent rectangle, which the rectangle's check
  // names (D 600, C30, N −2000 kN, 4φ6.5@300: fyv Asv h0 / s 57.37 kN for 0.36 ft b h0
  // 130.47 kN, Vu 57.37 kN said alone).
  if (k.n_n < 0.0f) {
    const float vs = k.fyv * asv * k.h0 / s_given;
    if (std::string least = least_ties_under_tension(vs, k.ft_b_h0, k.fyv, k.h0); !least.empty()) unmet.push_back(least);
  }
  const std::string ties =
      given_ties_detailing(k.grade, static_cast<float>(k.d), static_cast<float>(k.d), k.code, s_given, k.lambda);
  if (!ties.empty()) unmet.push_back(ties);
  capacity_result(std::min(vlim, vcal), unmet);
}

// 9.1: the seismic section limit, [Vy] = α βc fc b h0 / γRE with α 0.2 or 0.15 by λ
// (11.4.6).
float seismic_limit(const Circle& k) {
  brief_report() << " 抗震等级=" << N(2, k.grade) << endl;
  const float alpha = k.lambda > 2.0f ? 0.2f : 0.15f;
  const float vlim = alpha * k.betac * k.fc * k.b * k.h0 / 0.85f;
  brief_report() << " 截面限制条件! [Vy]=" << R(4, 2, alpha) << "βc×Fc×b×h0=" << R(12, 1, vlim / 1000.0f) << "kN" << endl;
  put_shear_result(dlg::kResult, Line() << "截面限制条件! [Vy]=" << R(12, 1, vlim / 1000.0f) << "kN", 2);
  calc_book() << "$[V_y]=" << R(4, 2, alpha) << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << R(4, 2, alpha) << R"(\times)"
              << betac_field(4, k.betac) << R"(\times)" << R(4, 1, k.fc) << R"(\times)" << R(6, 1, k.b) << R"(\times)"
              << R(6, 1, k.h0) << "/0.85=" << R(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  return vlim;
}

// 9.1 of module 501: V within the seismic limit; false (the stop written) when the
// section is too small.
bool seismic_section_holds(const Circle& k, float vlim) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha = k.lambda > 2.0f ? 0.2f : 0.15f;
  if (k.v_n > vlim) {
    // Mended: βc was left out of the numbers, as in 501's line.
    const double vlim_exact = shown(4, 2, alpha) * std::atof(betac_field(4, k.betac).text.c_str()) * shown(4, 1, k.fc) *
                              k.b * static_cast<double>(k.h0) / 0.85;
    report << " V=" << R(12, 1, k.v_n) << ">Fv=AvβcFcBHo/γRE=" << R(4, 2, alpha) << "×" << betac_field(4, k.betac) << "×"
           << R(4, 1, k.fc) << "×" << R(5, 0, k.b) << "×" << R(5, 0, k.h0) << "/0.85=" << widened_exact(12, 1, vlim, vlim_exact)
           << endl;
    section_too_small(false);
    return false;
  }
  report << " 满足截面限制条件! [Vy]=" << R(4, 2, alpha) << "βc×b×h0/γRE=" << R(12, 1, vlim / 1000.0f) << "kN" << endl;
  put_shear_result(dlg::kResult, Line() << " 满足截面限制条件! [Vy]=" << R(12, 1, vlim / 1000.0f) << "kN", 2);
  book << R"($V_y\leq)" << R(4, 2, alpha) << R"(\beta_cf_cbh_0/\gamma_{RE}$,\ 满足截面限制条件!\\[9pt])" << endl;
  report << " N/(Fc×A)=" << R(6, 3, k.nc) << "; Ft×b×hy=" << R(9, 1, k.ft_b_h0 / 1000.0f) << "kN" << endl;
  book << R"(②求$A_{sv}/s$\\[7pt])" << endl;
  return true;
}

// 9.2: the terms of the seismic resistance, ft b h0 and the cap 0.3 fc A of the axial
// force, and the note of a short column.
void seismic_terms(const Circle& k) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ratio = 1000.0f * k.hn / k.b;
  report << " 柱净高/柱截面高Hj/B=" << R(6, 2, ratio) << "; Bc,Hc=" << R(7, 0, k.b) << R(7, 0, k.b) << "mm,λ="
         << R(5, 2, k.lambda) << endl;
  book << "$f_tbh_0=" << R(5, 2, k.ft) << R"(\times)" << R(5, 0, k.b) << R"(\times)" << R(5, 0, k.h0) << "="
       << R(9, 0, k.ft_b_h0) << R"(N$\\[9pt])" << endl;
  // Mended: N in newtons of a force of 10 000 kN and more (or a tension of 1000 kN and
  // more) does not fit its F8.0; the field grows instead of showing asterisks.
  report << " Ft×B×Hy=" << R(12, 0, k.ft_b_h0) << " N=" << widened(8, 0, k.n_n) << " FYV=" << R(6, 0, k.fyv) << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($0.3f_cA=0.3\times)" << widened(4, 1, k.fc) << R"(\times)" << widened(13, 1, k.area) << "="
       << widened_exact(9, 0, k.cap, 0.3 * shown(4, 1, k.fc) * static_cast<double>(k.area)) << R"(N$\\[9pt])" << endl;
  if (ratio <= 4.0f) report << " 号柱净高/柱截面高=" << R(4, 1, ratio) << " ≤ 4.0 !" << endl;
}

// 9.3: the hoop area per unit spacing of module 501 under seismic action (11.4.7), not
// below 0.36 ft b h0 / (fyv h0) under tension (11.4.8).
float seismic_demand(const Circle& k) {
  float asv_s = CALVCRCE(1, {k.area, k.fc, k.fyv, -k.n_n}, k.lambda_c, k.ft_b_h0, k.h0, k.v_n);
  if (k.n_n < 0.0f) {
    const float least = 0.36f * k.ft_b_h0 / (k.fyv * k.h0);
    if (k.fyv * asv_s * k.h0 < 0.36f * k.ft_b_h0) asv_s = least;
    brief_report() << " 拉,0.36×Ft×b×hy/(Fyv×h0)=" << R(8, 2, least) << endl;
  }
  return asv_s;
}

// 9.4: the seismic check of module 502 with the given hoops (11.4.7, 11.4.8); writes the
// end of both files.
void seismic_capacity(const Circle& k, float vlim) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float s_given = k.v_kn;
  const float bar = FASGJ(k.code);
  const float asv = static_cast<float>(k.legs) * bar / s_given;
  book << "$A_{sv}/s=" << N(2, k.legs) << R"(\times)" << R(7, 1, bar) << "/" << R(6, 1, s_given) << "=" << R(9, 3, asv)
       << R"($\\[9pt])" << endl;
  const float vc = 1.05f * k.ft_b_h0 / (k.lambda_c + 1.0f);
  const float vs = k.fyv * asv * k.h0;
  float vcal = 0.0f;
  if (k.n_n >= 0.0f) {
    const float used = k.n_n < k.cap ? k.n_n : k.cap;
    vcal = (vc + vs + 0.056f * used) / 0.85f;
    book << R"($V_{cal}=(\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0+0.056N)/\gamma_{RE}$\\[9pt])" << endl;
    book << R"($=(\frac{1.05}{)" << R(5, 3, k.lambda_c) << R"(+1}\times)" << R(9, 0, k.ft_b_h0) << "+" << R(5, 0, k.fyv)
         << R"(\times)" << R(6, 3, asv) << R"(\times)" << R(7, 1, k.h0) << R"(+0.056\times)" << R(9, 0, used)
         << ")/0.85=" << R(9, 0, vcal) << R"(N$\\[9pt])" << endl;
  } else {
    vcal = (vc + vs - 0.2f * std::fabs(k.n_n)) / 0.85f;
    book << R"($V_{cal}=(\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0-0.2N)/\gamma_{RE}$\\[9pt])" << endl;
    book << R"($=(\frac{1.05}{)" << R(5, 3, k.lambda_c) << R"(+1}\times)" << R(9, 0, k.ft_b_h0) << "+" << R(5, 0, k.fyv)
         << R"(\times)" << R(6, 3, asv) << R"(\times)" << R(7, 1, k.h0) << R"(-0.2\times)" << R(9, 0, std::fabs(k.n_n))
         << ")/0.85=" << R(9, 0, vcal) << R"(N$\\[9pt])" << endl;
    // Mended: a large tension gave a resistance below the hoops' own, or below zero;
    // it is not taken below fyv Asv h0 / s / γRE (GB 50010 11.4.8).
    if (vcal < vs / 0.85f) {
      vcal = vs / 0.85f;
      report << " 公式右端小于FyvAsvh0/sY=" << R(9, 2, vcal / 1000.0f) << "kN, 取此值做为抗力值" << endl;
      book << "公式右端小于$f_{yv}A_{sv}h_0/s=" << R(9, 2, vcal / 1000.0f) << R"(kN$,\ 取此值做为抗力值\\[9pt])" << endl;
    }
  }
  float vu = vcal;
  if (vcal > vlim) {
    book << R"($V_u$不能大于$[V_y]$，取$V_u=[V_y]=)" << R(9, 0, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " Vu不能大于[Vy]，取Vu=[Vy]=" << R(9, 0, vlim / 1000.0f) << "kN" << endl;
    vu = vlim;
  }
  std::vector<std::string> unmet;
  if (const FrameConcreteVerdict c30 = frame_concrete(k.grade, k.cs, "框架柱", FrameConcreteUse::Check); c30.below) {
    unmet.push_back(c30.name);
  }
  // Mended (GB 50010 6.3.15 with 11.4.8, 不应小于): the least ties under tension, as the
  // check without seismic design.
  if (k.n_n < 0.0f) {
    if (std::string least = least_ties_under_tension(vs, k.ft_b_h0, k.fyv, k.h0); !least.empty()) unmet.push_back(least);
  }
  if (axial_ratio_ceiling(k.nc, CeilingUse::Check).above) {
    unmet.push_back("轴压比>1.05");
  } else {
    axial_ratio_reminder(k.grade, k.nc, k.cs, k.lambda);
  }
  const std::string ties =
      given_ties_detailing(k.grade, static_cast<float>(k.d), static_cast<float>(k.d), k.code, s_given, k.lambda);
  if (!ties.empty()) unmet.push_back(ties);
  capacity_result(vu, unmet);
}

}  // namespace

int RCCVPJ(const VcVars& v, int module) {
  int pattern = module == 501 ? hoop_pattern(v.IH) : v.JZS;
  input_lines(v, module, pattern);
  const Circle k = equivalent_rectangle(v, module);
  if (module == 501 && stopped_below_frame_concrete(v.NF, v.ICS, "框架柱")) return pattern;

  float asv_s = 0.0f;
  if (!k.seismic()) {
    const float vlim = static_limit(k);
    if (module == 502) {
      static_capacity(k, vlim);
      return pattern;
    }
    if (!static_section_holds(k, vlim)) return pattern;
    asv_s = static_demand(k);
  } else {
    const float vlim = seismic_limit(k);
    if (module == 501 && !seismic_section_holds(k, vlim)) return pattern;
    seismic_terms(k);
    if (module == 502) {
      seismic_capacity(k, vlim);
      return pattern;
    }
    asv_s = seismic_demand(k);
  }
  int d_out = 6;
  const Hoops hoops = hoop_choice(k, asv_s, d_out, pattern);
  if (hoops == Hoops::NoCore) {
    no_core();
    return pattern;
  }
  if (hoops == Hoops::Stopped) return pattern;
  finish_files();
  return pattern;
}

}  // namespace zoq
