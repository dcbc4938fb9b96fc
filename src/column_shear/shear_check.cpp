// Module 502 for a rectangular column: RCVPJC, the shear capacity Vu along y of a column
// with given ties, non-seismic (GB 50010 6.3.1, 6.3.12, 6.3.14) or seismic (11.4.6 to
// 11.4.8).
#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "column_shear/column_shear.h"
#include "kernel/bars.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/column_terms.h"
#include "shared/shear_terms.h"
#include "shared/ties.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

void RCVPJC(const VcVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int b = v.IB, h = v.IH, a = v.IA, code = v.IDG, legs = v.JZS, grade = v.NF;
  const float s = v.VY;
  const bool seismic = grade >= 1 && grade <= 4;
  const float n_kn = v.N;
  const bool tension = n_kn < 0.0f;

  // Heading.
  report << (tension ? " 轴向拉力N=" : " 轴向压力N=") << F(9, 2, std::fabs(n_kn)) << "kN; 箍筋间距s=" << F(5, 0, s) << "mm"
         << endl;
  TEXHEADR(502, "zoq0502.pdf", "柱单向受剪承载力复核");
  TEXFIG0101(8, b, h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, b) << R"(mm,\ h=)" << I(5, h) << R"(mm,\ a=)" << I(3, a) << R"(mm,\ H_n=)" << F(6, 2, v.HN)
       << R"(m$\\[9pt])" << endl;
  if (code == 7) {
    book << "混凝土C" << I(2, v.ICS) << R"(,\ 箍筋强度等级)" << I(3, v.ISS) << R"(MPa,\ 直径6.5mm,\)" << I(2, legs)
         << R"(肢,\ 间距$s=)" << F(5, 0, s) << R"(mm$,\ )";
  } else {
    book << "混凝土C" << I(2, v.ICS) << R"(,\ 箍筋强度等级)" << I(3, v.ISS) << R"(MPa,\ 直径)" << I(2, code) << R"(mm,\)"
         << I(2, legs) << R"(肢,\ 间距$s=)" << F(5, 0, s) << R"(mm$,\ )";
  }
  if (seismic) {
    book << "抗震等级=" << I(2, grade) << R"(\\[9pt])" << endl;
  } else {
    book << R"(非抗震设计\\[9pt])" << endl;
  }
  book << (tension ? "轴向拉力$N=" : "轴向压力$N=") << F(11, 2, std::fabs(n_kn)) << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  const Materials m = Materials::concrete(v.ICS);
  const float fc = m.fc, ft = m.ft;
  const float betac = column_betac(v.ICS);
  const float fyv = column_fyv(v.ISS);
  const float bf = static_cast<float>(b), hf = static_cast<float>(h);
  const int h0 = h - a;
  const float h0f = static_cast<float>(h0);
  const float area = bf * hf;
  const float n_n = 1000.0f * n_kn;
  const float hn_mm = 1000.0f * v.HN;
  const float lambda = 0.5f * hn_mm / h0f;
  report << " C" << I(2, v.ICS) << "; Fc=" << F(5, 1, fc) << "; Ft=" << F(5, 2, ft) << "MPa; βc=" << F(5, 2, betac)
         << "; Fyv=" << F(4, 0, fyv) << "MPa" << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " 轴压比n=" << widened(6, 3, n_n / (fc * area)) << " 柱截面x,y方向尺寸=" << widened(6, 0, bf) << "mm;"
         << widened(6, 0, hf) << "mm; a=" << I(3, a) << "mm" << endl;
  // Mended: the line showed the one-bar area of the kernel while the non-seismic branch
  // computes with half the two-leg area of the tie table; it shows the area used.
  const TieArea two_legs = seismic ? TieArea{} : GETAS2G(1, code);
  if (!two_legs) {
    finish_files();
    return;
  }
  const float bar = seismic ? FASGJ(code) : two_legs.area / 2.0f;
  const float asv = static_cast<float>(legs) * bar;
  book << "$h_0=" << I(4, h) << "-" << I(3, a) << "=" << I(5, h0) << R"(mm,\ A_{sv}=)" << I(2, legs) << R"(\times)"
       << F(6, 1, bar) << "=" << F(6, 1, asv) << R"(mm^2$\\[9pt])" << endl;
  report << " 柱净高Hn=" << F(8, 1, hn_mm) << "mm; λy=0.5Hn/h0=" << F(7, 2, lambda) << endl;

  float vlim = 0.0f;
  float vcal = 0.0f;
  const float vs = fyv * asv * h0f / s;
  if (!seismic) {
    report << " 非抗震设计" << endl;
    report << " ①计算静载下柱斜截面受剪尺寸限制条件" << endl;
    book << R"(①计算静载下柱斜截面受剪尺寸限制条件\\[9pt])" << endl;
    vlim = 0.25f * betac * fc * bf * h0f;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($[V]=0.25\beta_cf_cbh_0=0.25\times)" << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc)
         << R"(\times)" << I(4, b) << R"(\times)" << I(4, h0) << "=" << widened(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])"
         << endl;
    report << " [V]=0.25βc×fc×b×h0=0.25×" << widened(4, 1, fc) << "×" << widened(5, 0, bf) << "×" << widened(5, 0, h0f)
           << "=" << widened(12, 1, vlim) << "N" << endl;
    put_shear_result(dlg::kResult, Line() << " [Vy]=" << F(6, 1, vlim / 1000.0f) << "kN", 0);
    report << " ②计算受剪承载力" << endl;
    book << R"(②计算受剪承载力\\[9pt])" << endl;
    vcal = CALCRVNE({area, bf, h0f, fc, ft, fyv}, {code, legs, asv, s}, hn_mm, n_kn);
  } else {
    report << " 抗震设计" << endl;
    report << " ①计算地震下柱斜截面受剪尺寸限制条件" << endl;
    book << R"(①计算地震下柱斜截面受剪尺寸限制条件\\[9pt])" << endl;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($\lambda=\frac{H_n}{2h_0}=\frac{)" << widened(7, 0, hn_mm) << R"(}{2\times)" << widened(6, 1, h0f)
         << "}=" << widened(6, 2, lambda) << R"($\\[9pt])" << endl;
    const float k = lambda > 2.0f ? 0.2f : 0.15f;
    vlim = k * betac * fc * bf * h0f / 0.85f;
    report << " [Vy]=s×βc×Fc×b×h0/γRE=" << F(4, 2, k) << "×" << F(4, 1, fc) << "×" << F(5, 0, bf) << "×" << F(5, 0, h0f)
           << "/0.85=" << F(12, 1, vlim) << "N" << endl;
    book << "$[V]=" << F(4, 2, k) << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << F(4, 2, k) << R"(\times)" << F(4, 2, betac)
         << R"(\times)" << F(4, 1, fc) << R"(\times)" << F(6, 1, bf) << R"(\times)" << F(6, 1, h0f) << "/0.85="
         << F(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
    put_shear_result(dlg::kResult, Line() << " 截面限制条件! [Vy]=" << F(6, 1, vlim / 1000.0f) << "kN", 0);
    report << " ②计算受剪承载力" << endl;
    book << R"(②计算受剪承载力\\[9pt])" << endl;
    // The concrete term with λ held within 1 and 3 (11.4.7).
    const float ftbh0 = ft * bf * h0f;
    float lambda_c = lambda;
    float vc = 0.0f;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($\lambda=\frac{H_n}{2h_0}=\frac{)" << widened(7, 0, hn_mm) << R"(}{2\times)" << widened(6, 1, h0f)
         << "}=" << widened(6, 2, lambda) << endl;
    if (lambda < 1.0f) {
      lambda_c = 1.0f;
      vc = 1.05f * ftbh0 / 2.0f;
      book << R"(<1$,\ 取$\lambda=1$\\[9pt])" << endl;
      report << " Vc=1.05×Ft×b×h0/(2.0)=1.05×" << F(4, 1, ft) << "×" << F(5, 0, bf) << "×" << F(5, 0, h0f)
             << "/(2.0)=" << F(12, 1, vc) << "N" << endl;
    } else if (lambda > 3.0f) {
      lambda_c = 3.0f;
      vc = 1.05f * ftbh0 / 4.0f;
      report << " Vc=1.05×Ft×b×h0/(4.0)=1.05×" << F(4, 1, ft) << "×" << F(5, 0, bf) << "×" << F(5, 0, h0f)
             << "/(4.0)=" << F(12, 1, vc) << "N" << endl;
      book << R"(>3$,\ 取$\lambda=3$\\[9pt])" << endl;
    } else {
      vc = 1.05f * ftbh0 / (lambda + 1.0f);
      report << " Vc=1.05×Ft×b×h0/(λ+1)=1.05×" << F(4, 1, ft) << "×" << F(5, 0, bf) << "×" << F(5, 0, h0f) << "/("
             << F(5, 3, lambda) << "+1)=" << F(12, 1, vc) << "N" << endl;
      book << R"($\\[9pt])" << endl;
    }
    const float cap = 0.3f * fc * area;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    book << R"($0.3f_cA=0.3\times)" << widened(4, 1, fc) << R"(\times)" << widened(6, 1, bf) << R"(\times)"
         << widened(6, 1, hf) << "=" << widened(9, 0, cap) << R"(N$\\[9pt])" << endl;
    book << R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)"
         << (tension ? R"(-0.2N]$\\[9pt])" : R"(+0.056N]$\\[9pt])") << endl;
    const float n_used = tension ? std::fabs(n_n) : std::min(n_n, cap);
    const float vn = tension ? -0.2f * n_used : 0.056f * n_used;
    report << " Vs=Fyv×Asv×h0/s=" << F(5, 0, fyv) << "×" << F(7, 1, asv) << "×" << F(5, 0, h0f) << "/" << F(6, 1, s) << "="
           << F(9, 2, vs) << "N" << endl;
    vcal = (vc + vn + vs) / 0.85f;
    book << R"(\indent$=\frac{1}{0.85}[\frac{1.05}{)" << F(4, 2, lambda_c) << R"(+1}\times)" << F(4, 2, ft) << R"(\times)"
         << F(6, 1, bf) << R"(\times)" << F(6, 1, h0f) << "+" << F(4, 0, fyv) << R"(\times\frac{)" << F(7, 1, asv) << "}{"
         << F(4, 0, s) << R"(}\times)" << F(6, 1, h0f) << (tension ? R"(-0.2\times)" : R"(+0.056\times)")
         << F(12, 0, n_used) << R"(]$\\[9pt])" << endl;
    book << R"(\indent$=)" << F(9, 2, vcal / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " Vcal=(Vc+Vn+Vs)/γRE=(" << F(9, 2, vc / 1000.0f) << (tension ? "-" : "+") << F(9, 2, std::fabs(vn) / 1000.0f)
           << "+" << F(9, 2, vs / 1000.0f) << ")/0.85=" << F(9, 2, vcal / 1000.0f) << "kN" << endl;
  }

  // Both branches: the tension checks (6.3.14, 11.4.8).
  if (tension) {
    const float ftbh0 = ft * bf * h0f;
    if (vs < 0.36f * ftbh0) {
      const float least = 0.36f * ftbh0 / (fyv * h0f);
      report << " y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=" << F(5, 3, least) << endl;
      book << R"(y方向箍筋不满足$0.36f_tbh_0$,\ 应按此配箍$A_{sv}/s=)" << F(5, 3, least) << R"(mm^2/mm$\\[9pt])" << endl;
    }
    if (vcal < vs) {
      vcal = vs;
      report << " 公式右端小于FyvAsvh0/sY=" << F(9, 2, vs / 1000.0f) << "kN, 取此值做为抗力值" << endl;
      book << "公式右端小于$f_{yv}A_{sv}h_0/s=" << F(9, 2, vs / 1000.0f) << R"(kN$,\ 取此值做为抗力值\\[9pt])" << endl;
    }
  }
  put_shear_result(dlg::kResult,
                   Line() << " [Vy]=" << F(8, 1, vlim / 1000.0f) << " kN; 计算值Vcal=" << F(8, 1, vcal / 1000.0f) << "kN",
                   2);
  const float vu = vcal < vlim ? vcal : vlim;
  report << " Vu取[Vy]和计算值Vcal的较小者，即Vu=" << F(9, 2, vu / 1000.0f) << "kN" << endl;
  book << R"($V_u$取$[V_y]$和计算值$V_{cal}$的较小者，即$V_{u}=)" << F(9, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  put_shear_result(dlg::kResult2, Line() << "Vu取[Vy]和Vcal的较小者,即Vu=" << F(9, 2, vu / 1000.0f) << "kN", 1);
  finish_files();
}

}  // namespace zoq
