// Module 1506, the post-tensioned beam with a circular-arc tendon: the calculation
// ZOQ1506P. Its values are worked first (the balanced depth of the capacity needs σp0,
// which follows from the losses), then written step by step in the order of the book.
// The dialog is in posttensioned_check_dialog.cpp.
#include "prestressed/posttensioned_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_lists.h"
#include "prestressed/prestressed_capacity.h"
#include "prestressed/pretensioned.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

using Beam = PosttensionedBeam;

bool threaded(int code) { return code == 980 || code == 1080 || code == 1230; }

// Upper tendons A'p: their terms enter the lines only where there are any.
bool upper(const Pc6Vars& v) { return v.APB > 0.0f; }

// ------------------------------------------------------------------ the values

void work_section(const Pc6Vars& v, Beam& s) {
  const float h = real(v.IH), b = real(v.IB), bfa = real(v.IBB), hfa = real(v.IHFA), bf = real(v.IBF),
              hf = real(v.IHF);
  s.hb = v.IH - v.IHFA - v.IHF;
  const float hb = real(s.hb);
  const float D = real(v.IDUCT);
  const float ap = real(v.IAP);
  s.duct = real(v.NDUCT) * 3.1416f * D * D / 4.0f;
  // Mended (GB 50010 10.1.6 and 10.1.7): the upper tendons A'p were echoed and left out
  // of every step. Their ducts are not among the inputs: the net section loses their
  // own area, as the section of a pretensioned beam does, and the transformed section
  // takes them at αEp.
  const float tp = h - real(v.IAPB);
  s.Ac = bfa * hfa + b * hb + bf * hf - v.AS - v.ASB - s.duct - v.APB;
  s.An = s.Ac + s.alpha_es * (v.AS + v.ASB);
  s.A0 = s.An + s.alpha_ep * (v.AP + v.APB);
  s.Sc = bfa * hfa * (h - hfa / 2.0f) + b * hb * (hf + hb / 2.0f) + bf * hf * hf / 2.0f;
  // Mended: the ducts were taken out of An and I but not out of the static moment, and
  // the transformed section added (αEp − 1)Ap to a section without ducts in S0 and I0
  // while A0 took αEp Ap (GB 50010 10.1.6 and 10.1.7: the net section without the ducts,
  // the transformed one with the tendons at αEp).
  s.Sd = s.duct * ap;
  s.Ss = (s.alpha_es - 1.0f) * (v.AS * real(v.IA) + v.ASB * (h - real(v.IAB)));
  s.Sn = s.Sc - s.Sd - v.APB * tp + s.Ss;
  s.S0 = s.Sn + s.alpha_ep * v.AP * ap + s.alpha_ep * v.APB * tp;
  s.section = s.An > 0.0f && s.A0 > 0.0f;
  if (!s.section) return;
  s.yn = s.Sn / s.An;
  s.ynp = h - s.yn;
  s.y0 = s.S0 / s.A0;
  s.y0p = h - s.y0;
  // The second moments about the bottom edge are printed whole, with more digits than a
  // REAL holds (8533333333 mm⁴ came out 8533333504.): they are worked in double, and the
  // steps after them take them as REAL again.
  const double d = v.IDUCT;
  s.own_top = double(v.IBB) * v.IHFA * v.IHFA * v.IHFA / 12.0;
  s.own_web = double(v.IB) * s.hb * s.hb * s.hb / 12.0;
  s.own_bottom = double(v.IBF) * v.IHF * v.IHF * v.IHF / 12.0;
  s.own_ducts = v.NDUCT * 3.1416 * d * d * d * d / 64.0;
  s.Iown = s.own_top + s.own_web + s.own_bottom - s.own_ducts;
  const double dt = v.IH - v.IHFA / 2.0;
  const double dw = v.IHF + s.hb / 2.0;
  const double db = v.IHF / 2.0;
  const double top = v.IH - v.IAB;
  const double upper_depth = v.IH - v.IAPB;
  const double ducts = v.NDUCT * 3.1416 * d * d / 4.0;
  s.I = s.Iown + double(v.IBB) * v.IHFA * dt * dt + double(v.IB) * s.hb * dw * dw + double(v.IBF) * v.IHF * db * db -
        ducts * v.IAP * v.IAP - v.APB * upper_depth * upper_depth +
        (s.alpha_es - 1.0) * (v.AS * double(v.IA) * v.IA + v.ASB * top * top);
  const float I_edge = static_cast<float>(s.I);
  s.In = I_edge - s.An * s.yn * s.yn;
  s.I0 = I_edge + s.alpha_ep * v.AP * ap * ap + s.alpha_ep * v.APB * tp * tp - s.A0 * s.y0 * s.y0;
  s.section = s.In > 0.0f && s.I0 > 0.0f;
}

void work_losses(const Pc6Vars& v, Beam& s) {
  s.sigma_con = v.PSI * s.fptk;
  s.straight = real(v.IT) * v.EP / (1000.0f * v.XLENG);
  s.k = v.CMU / v.RC + v.CK;
  s.lf = std::sqrt(real(v.IT) * v.EP / (1000.0f * s.sigma_con * s.k));
  s.x = v.XLENG / 2.0f;
  // Mended: σl1 was set to 0 by lf ≤ l0/2 but worked at x = l/2, so that with l > l0 it
  // came out negative; lf is compared with the x of the formula (J.0.3-1).
  s.sigma_l1 = s.lf <= s.x ? 0.0f : 2.0f * s.sigma_con * s.lf * s.k * (1.0f - s.x / s.lf);
  s.s = v.CK * v.XLENG / 2.0f + v.CMU * v.THE;
  s.sigma_l2 = s.s <= 0.3f ? s.sigma_con * s.s : s.sigma_con * (1.0f - 1.0f / std::exp(s.s));
  s.sigma_lI = s.sigma_l1 + s.sigma_l2;
  // The upper tendons: their profile is not among the inputs; they take the control
  // stress and the first losses of Ap, as the upper tendons of a pretensioned beam do.
  s.NpI = (s.sigma_con - s.sigma_lI) * (v.AP + v.APB);
  s.ypn = s.yn - real(v.IAP);
  s.yppn = real(v.IH - v.IAPB) - s.yn;
  s.yspn = real(v.IH - v.IAB) - s.yn;
  s.epnI = upper(v) ? (v.AP * s.ypn - v.APB * s.yppn) / (v.AP + v.APB) : s.ypn;
  if (threaded(v.JSS)) {
    s.sigma_l4 = 0.03f * s.sigma_con;
  } else if (v.PSI <= 0.5f) {
    // Mended: the relaxation formulas turn negative for σcon/fptk ≤ 0.5, where GB 50010
    // 10.2.1 (table 10.2.1, note) takes the relaxation loss as 0.
    s.sigma_l4 = 0.0f;
  } else if (v.KSC == 1) {
    s.sigma_l4 = 0.4f * (s.sigma_con / s.fptk - 0.5f) * s.sigma_con;
  } else if (v.PSI <= 0.7f) {
    s.sigma_l4 = 0.125f * (s.sigma_con / s.fptk - 0.5f) * s.sigma_con;
  } else {
    s.sigma_l4 = 0.2f * (s.sigma_con / s.fptk - 0.575f) * s.sigma_con;
  }
  s.rho = (v.AP + v.AS) / s.An;
  s.sigma_pcI = s.NpI / s.An + s.NpI * s.epnI * s.ypn / s.In;
  s.sigma_l5 = (55.0f + 300.0f * s.sigma_pcI / s.fcu) / (1.0f + 15.0f * s.rho);
  s.sigma_lII = s.sigma_l4 + s.sigma_l5;
  s.total = s.sigma_lI + s.sigma_lII;
  s.sigma_l = s.total < 80.0f ? 80.0f : s.total;
  s.sigma_pII = s.sigma_con - s.sigma_l;
  // The upper tendons' own shrinkage and creep (10.2.5-4, a tension σ'pc taken as 0),
  // second losses and total with the least value of 10.2.7.
  s.sigma_ppcI = s.NpI / s.An - s.NpI * s.epnI * s.yppn / s.In;
  s.rho_p = (v.APB + v.ASB) / s.An;
  s.sigma_l5p = (55.0f + 300.0f * std::max(s.sigma_ppcI, 0.0f) / s.fcu) / (1.0f + 15.0f * s.rho_p);
  s.sigma_lIIp = s.sigma_l4 + s.sigma_l5p;
  s.total_p = s.sigma_lI + s.sigma_lIIp;
  s.sigma_lp = s.total_p < 80.0f ? 80.0f : s.total_p;
  s.sigma_ppII = s.sigma_con - s.sigma_lp;
  // 10.1.7-3 and -4; without A'p the bars A's take no σ'l5 (the note of 10.1.7).
  const float bars_p = upper(v) ? s.sigma_l5p * v.ASB : 0.0f;
  s.Np = s.sigma_pII * v.AP + s.sigma_ppII * v.APB - s.sigma_l5 * v.AS - bars_p;
  s.ysn = s.yn - real(v.IA);
  s.resultant = s.Np != 0.0f;
  if (!s.resultant) return;
  s.epn = (s.sigma_pII * v.AP * s.ypn - s.sigma_ppII * v.APB * s.yppn - s.sigma_l5 * v.AS * s.ysn +
           bars_p * s.yspn) /
          s.Np;
  s.sigma_pcII = s.Np / s.An + s.Np * s.epn * s.yn / s.In;
  // σp0 and σ'p0 of the tendons of a post-tensioned member (GB 50010 10.1.6): the
  // effective prestress with the precompression of the concrete at their level.
  s.sigma_pcp = s.Np / s.An + s.Np * s.epn * s.ypn / s.In;
  s.sigma_p0 = s.sigma_con - s.sigma_l + s.alpha_ep * s.sigma_pcp;
  s.sigma_ppcp = s.Np / s.An - s.Np * s.epn * s.yppn / s.In;
  s.sigma_p0p = s.sigma_con - s.sigma_lp + s.alpha_ep * s.sigma_ppcp;
  s.sigma_ck = s.Mk * 1.0e6f * s.y0 / s.I0;
  s.delta = s.sigma_ck - s.sigma_pcII;
  // Mended: the prestress acted with the lever arm y0 and the self-weight over I0 at both
  // faces; at transfer the ducts are not grouted: the net section with epnI and the
  // fibre distances yn and h − yn (GB 50010 10.1.6 and 10.1.11).
  const float top = real(v.IH) - s.yn;
  s.sigma_cc = s.NpI / s.An + s.NpI * s.epnI * s.yn / s.In - s.MG * 1.0e6f * s.yn / s.In;
  s.sigma_ct = s.NpI * s.epnI * top / s.In - s.NpI / s.An - s.MG * 1.0e6f * top / s.In;
}

// ------------------------------------------------------------------ the lines

// Steps 2 to 4 of the first half: the first brief lines, the header with the section
// and the echo of the inputs.
void write_entry(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << I(4, v.IB) << ";h=" << I(4, v.IH) << ";a=" << I(3, v.IA) << "mm,荷载gk=" << R(8, 1, v.GK)
         << ",qk=" << R(8, 1, v.QK) << "kN/m" << endl;
  report << " C" << I(2, v.ICS) << ";Fpy=" << R(5, 0, s.fpy) << "; Fy=" << R(5, 0, s.fy) << "MPa;ψ=" << R(4, 2, v.PSI)
         << endl;
  TEXHEADR(1506, "zoq1506.pdf", "后张法PC梁板复核");
  TEXFIGI(4, v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "截面尺寸$b=" << I(5, v.IB) << R"(,\ h=)" << I(5, v.IH) << R"(,\ b^’_f=)" << I(5, v.IBB) << R"(,\ h^’_f=)"
       << I(5, v.IHFA) << R"(,\ b_f=)" << I(5, v.IBF) << R"(,\ h_f=)" << I(5, v.IHF) << R"(mm$\\[9pt])" << endl;
  book << I(2, v.NDUCT) << "个直径" << I(3, v.IDUCT) << R"(mm孔,\ 非预应力筋到截面近边的距离$a_s=)" << I(3, v.IA)
       << R"(,\ a^’_s=)" << I(3, v.IAB) << R"(mm$\\[9pt])" << endl;
  book << "预应力筋到截面近边的距离$a_p=" << I(3, v.IAP) << R"(,\ a^’_p=)" << I(3, v.IAPB) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 普通钢筋$f_{yk}=)" << I(4, v.ISS) << R"(MPa$\\[9pt])" << endl;
  book << "预应力钢绞线$f_{pyk}=" << I(4, v.JSS) << R"(MPa$,\ 张拉控制应力比$\psi=)" << R(4, 2, v.PSI)
       << (v.KSC == 1 ? R"($普通松弛筋\\[9pt])" : R"($低松弛筋\\[9pt])") << endl;
  book << "$A_p=" << R(8, 2, v.AP) << R"(,\ A^’_p=)" << R(8, 2, v.APB) << R"(,\ A_s=)" << R(8, 1, v.AS)
       << R"(,\ A^’_s=)" << R(8, 1, v.ASB) << R"(mm^2$\\[9pt])" << endl;
  book << "受弯构件计算长度$l_0=" << R(7, 2, v.XL) << R"(m$,\ 筋的张拉投影长度$l=)" << R(8, 2, v.XLENG)
       << R"(m$\\[9pt])" << endl;
  book << "锚具变形和预应力筋内缩值$a=" << I(3, v.IT) << R"($mm\\[9pt])" << endl;
  book << "预应力筋曲率半径$r_c=" << R(8, 2, v.RC) << R"($,\ 曲线孔道夹角之和$\theta=)" << R(7, 4, v.THE)
       << R"($\\[9pt])" << endl;
  book << R"(考虑孔道每米长度局部偏差的摩擦系数$\kappa=)" << R(7, 4, v.CK) << R"($\\[9pt])" << endl;
  book << R"(预应力与孔道壁之间的摩擦系数$\mu=)" << R(7, 2, v.CMU) << R"($\\[9pt])" << endl;
  book << "均布荷载标准值：恒载$g_k=" << R(8, 1, v.GK) << R"($,\ 活载$q_k=)" << R(8, 1, v.QK) << R"(kN/m$\\[9pt])"
       << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// Step 5: the moments at mid-span.
void write_moments(const Pc6Vars& v, const Beam& s) {
  Unit& book = calc_book();
  book << R"(一、梁跨中弯矩计算\\[5pt])" << endl;
  brief_report() << " 一、梁跨中弯矩计算" << endl;
  book << R"(均布荷载设计值$q=1.3g_k+1.5q_k=1.3\times)" << R(8, 1, v.GK) << R"(+1.5\times)" << R(7, 1, v.QK) << "="
       << R(8, 2, s.q) << R"(kN/m$\\[9pt])" << endl;
  book << R"(梁跨中弯矩设计值$M=\frac{1}{8}ql^2=\frac{1}{8}\times)" << R(8, 2, s.q) << R"(\times)" << R(7, 1, v.XL)
       << "^2=" << R(9, 1, s.M) << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(恒载引起跨中弯矩$M_G=\frac{1}{8}g_kl^2=\frac{1}{8}\times)" << R(8, 2, v.GK) << R"(\times)"
       << R(7, 1, v.XL) << "^2=" << R(9, 1, s.MG) << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(荷载标准组合跨中弯矩$M_k=\frac{1}{8}(g_k+q_k)l^2=\frac{1}{8}\times()" << R(8, 1, v.GK) << "+"
       << R(8, 1, v.QK) << R"()\times)" << R(7, 1, v.XL) << "^2=" << R(9, 1, s.Mk) << R"(kN\bullet m$\\[9pt])"
       << endl;
}

// Step 6: the capacity, by the routine of an existing prestressed beam.
void write_capacity(const Pc6Vars& v, Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(二、承载力验算\\[5pt])" << endl;
  report << " 二、承载力验算" << endl;
  CapacityInput in;
  in.as = real(v.IA);
  in.asp = v.IAB;
  in.ap = v.IAP;
  in.b = v.IB;
  in.h = v.IH;
  in.bfp = v.IBB;
  in.hfp = real(v.IHFA);
  in.grade = v.ICS;
  in.fpy = s.fpy;
  in.fy = s.fy;
  in.Ap = v.AP;
  in.As = v.AS;
  in.Asp = v.ASB;
  in.sigma_p0 = s.sigma_p0;
  in.Ep = v.EP;
  in.App = v.APB;
  in.app = v.IAPB;
  in.sigma_p0p = s.sigma_p0p;
  in.fpyp = s.fpyp;
  if (s.section && s.resultant) {
    // The balanced depth of the tendons depends on σp0 of the losses worked below
    // (the formula of 6.2.7 for prestressed members), at every grade.
    book << R"($\sigma_{p0}=\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pc,p}=)" << R(7, 1, s.sigma_con) << "-"
         << R(6, 2, s.sigma_l) << "+" << R(4, 2, s.alpha_ep) << R"(\times)" << R(6, 2, s.sigma_pcp) << "="
         << R(7, 1, s.sigma_p0) << R"(MPa$\\[9pt])" << endl;
    report << " σp0=σcon-σl+αEp×σpc,p=" << R(7, 1, s.sigma_p0) << "MPa" << endl;
    if (upper(v)) {
      // σ'p0 of the upper tendons (10.1.6-6) with the stress σ'pc,p of the concrete at
      // their level; f'py of table 4.2.3-2.
      book << R"($\sigma^’_{p0}=\sigma_{con}-\sigma^’_l+\alpha_{Ep}\sigma^’_{pc,p}=)" << R(7, 1, s.sigma_con) << "-"
           << R(6, 2, s.sigma_lp) << "+" << R(4, 2, s.alpha_ep) << R"(\times)" << R(6, 2, s.sigma_ppcp) << "="
           << R(7, 1, s.sigma_p0p) << R"(MPa,\ f^’_{py}=)" << R(4, 0, s.fpyp) << R"(MPa$\\[9pt])" << endl;
      report << " σ\"p0=σcon-σ\"l+αEp×σ\"pc,p=" << R(7, 1, s.sigma_p0p) << "MPa; F\"py=" << R(4, 0, s.fpyp) << "MPa"
             << endl;
    }
    write_prestressed_xib(v.ICS, s.fpy, s.sigma_p0, v.EP);
  }
  float& Mu = s.Mu;
  RBMMU0(in, Mu);
  if (Mu >= s.M * 1.0e6f) {
    book << R"($M_u\geq M=)" << R(7, 2, s.M) << R"(kN\bullet m,\ $满足承载力要求。\\[9pt])" << endl;
    report << " Mu≥M=" << R(7, 2, s.M) << "kN,满足承载力要求！" << endl;
  } else {
    book << "$M_u<M=" << R(9, 2, s.M) << R"(kN\bullet m$不满足承载力要求。\\[9pt])" << endl;
    report << " Mu<M=" << R(9, 2, s.M) << "kN,不满足承载力要求！" << endl;
    ++s.failures;
  }
}

// Steps 7 to 9: the modular ratios and the areas.
void write_areas(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 三、使用阶段抗裂验算" << endl;
  report << " 1)截面几何特性计算" << endl;
  report << " ①混凝土截面面积Ac" << endl;
  book << R"(三、使用阶段抗裂验算\\[5pt])" << endl;
  book << R"(1)截面几何特性计算\\[5pt])" << endl;
  book << R"(①预应力钢筋、普通钢筋与混凝土弹性模量之比\\[5pt])" << endl;
  book << R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)" << R(8, 0, v.EP) << "}{" << R(7, 0, s.Ec) << "}="
       << R(4, 2, s.alpha_ep) << R"(;\ \alpha_{Es}=\frac{E_s}{E_c}=\frac{)" << R(8, 0, s.Es) << "}{" << R(7, 0, s.Ec)
       << "}=" << R(4, 2, s.alpha_es) << R"($\\[9pt])" << endl;
  book << R"(②混凝土截面面积\\[5pt])" << endl;
  book << R"(令\ $h_b=h-h^’_f-h_f=)" << I(4, v.IH) << "-" << I(5, v.IHFA) << "-" << I(5, v.IHF) << "=" << I(4, s.hb)
       << R"(mm$\\[9pt])" << endl;
  // The upper tendons' own area, where there are any (their ducts are not among the
  // inputs).
  const Line hole = upper(v) ? Line() << "-" << R(7, 2, v.APB) : Line();
  book << R"($A_c=b^’_fh^’_f+bh_b+b_fh_f-A_s-A^’_s-)" << (upper(v) ? "A^’_p-" : "") << I(2, v.NDUCT)
       << R"(\times\pi \frac{)" << I(3, v.IDUCT) << R"(^2}{4}$\\[9pt])" << endl;
  book << "$=" << I(4, v.IBB) << R"(\times)" << I(5, v.IHFA) << "+" << I(4, v.IB) << R"(\times)" << I(4, s.hb) << "+"
       << I(4, v.IBF) << R"(\times)" << I(5, v.IHF) << "-" << R(7, 2, v.AS) << "-" << R(7, 2, v.ASB) << hole << "-"
       << I(2, v.NDUCT) << R"(\times\pi \frac{)" << I(3, v.IDUCT) << "^2}{4}=" << R(9, 0, s.Ac) << R"(mm^2$\\[9pt])"
       << endl;
  // Mended: the line named the bars it takes off Ap and A″p, and left out the ducts ("200×
  // 800- 402.00- 0.00= 153943.", whose numbers give 159598); it names them as the book.
  report << " Ac=B″f×H″f+B×(H-H″f-Hf)+Bf×Hf-As-A″s" << (upper(v) ? "-A″p" : "") << "-nπD^2/4=" << I(4, v.IBB)
         << "×" << I(4, v.IHFA) << "+" << I(4, v.IB) << "×" << I(4, s.hb) << "+" << I(4, v.IBF) << "×" << I(4, v.IHF)
         << "-" << R(7, 2, v.AS) << "-" << R(7, 2, v.ASB) << hole << "-" << I(2, v.NDUCT) << "×π×" << I(3, v.IDUCT)
         << "^2/4=" << R(9, 0, s.Ac) << "mm^2" << endl;
  // The ducts hold the tendons Ap: 3.0 to 4.0 times their area (GB 50010 10.3.7-3); the
  // unbonded tendons of kind 5 lie in no duct.
  if (v.KD != 5) duct_area_reminder(s.duct, v.AP);
  book << R"(③换算截面面积\\[5pt])" << endl;
  report << " ③换算截面面积" << endl;
  book << R"($A_n=A_c+\alpha_{Es}(A_s+A″_s)=)" << R(9, 0, s.Ac) << "+" << R(5, 2, s.alpha_es) << R"(\times()"
       << R(7, 1, v.AS) << "+" << R(7, 1, v.ASB) << ")=" << R(9, 0, s.An) << R"(mm^2$\\[9pt])" << endl;
  if (upper(v)) {
    book << R"($A_0=A_n+\alpha_{Ep}(A_p+A^’_p)=)" << R(9, 0, s.An) << "+" << R(5, 2, s.alpha_ep) << R"(\times()"
         << R(7, 2, v.AP) << "+" << R(7, 2, v.APB) << ")=" << R(9, 0, s.A0) << R"(mm^2$\\[9pt])" << endl;
    report << " A0=Ac+αEs×(As+A″s)+αEp×(Ap+A″p)=" << R(9, 0, s.Ac) << "+" << R(4, 2, s.alpha_es) << "×("
           << R(7, 1, v.AS) << "+" << R(7, 1, v.ASB) << ")+" << R(4, 2, s.alpha_ep) << "×(" << R(7, 2, v.AP) << "+"
           << R(7, 2, v.APB) << ")=" << R(9, 0, s.A0) << "mm^2" << endl;
    return;
  }
  book << R"($A_0=A_n+\alpha_{Ep}A_p=)" << R(9, 0, s.An) << "+" << R(5, 2, s.alpha_ep) << R"(\times)" << R(7, 2, v.AP)
       << "=" << R(9, 0, s.A0) << R"(mm^2$\\[9pt])" << endl;
  // Mended: A0 is An + αEp Ap with An = Ac + αEs(As + A″s), as the book works it; the line
  // left out the bars ("153943.+6.00×1112.00= 163089.", whose numbers give 160615).
  report << " A0=Ac+αEs×(As+A″s)+αEp×Ap=" << R(9, 0, s.Ac) << "+" << R(4, 2, s.alpha_es) << "×(" << R(7, 1, v.AS)
         << "+" << R(7, 1, v.ASB) << ")+" << R(4, 2, s.alpha_ep) << "×" << R(7, 2, v.AP) << "=" << R(9, 0, s.A0)
         << "mm^2" << endl;
}

// The nine integers of the static moment of the concrete, the halves rounded down.
Line concrete_terms(const Pc6Vars& v, int hb) {
  Line l;
  l << I(4, v.IBB) << R"(\times)" << I(4, v.IHFA) << R"(\times)" << I(4, v.IH - v.IHFA / 2) << "+" << I(4, v.IB)
    << R"(\times)" << I(4, hb) << R"(\times)" << I(4, v.IHF + hb / 2) << "+" << I(4, v.IBF) << R"(\times)"
    << I(4, v.IHF) << R"(\times)" << I(4, v.IHF / 2);
  return l;
}

// Steps 10 to 15: the centroids and the second moments.
void write_centroids(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // The ducts, and the upper tendons' own area where there are any, at their depths.
  Line ducts = Line() << "-" << I(2, v.NDUCT) << R"(\times\pi\times\frac{)" << I(3, v.IDUCT) << R"(^2}{4}\times)"
                      << I(4, v.IAP);
  if (upper(v)) ducts << "-" << R(7, 2, v.APB) << R"(\times)" << I(4, v.IH - v.IAPB);
  const char* hole = upper(v) ? "-A^’_p(h-a^’_p)" : "";
  book << R"(④换算截面重心至截面下边缘、上边缘距离\\[5pt])" << endl;
  // The formula in the small size of the figures under it: with the upper tendons' term
  // it is wider than the text.
  book << R"(\begin{small})" << endl;
  book << R"($y_n=\frac{b^’_fh^’_f(h-h^’_f/2)+bh_b(h_f+h_b/2)+)" << R"(b_fh_f^2/2-n\pi D^2a_p/4)" << hole
       << R"(+(\alpha_{Es}-1)[A_sa_s+A^’_s(h-a^’_s)]}{A_n}$\\[9pt])" << endl;
  book << R"($=\frac{)" << concrete_terms(v, s.hb) << ducts << "+" << R(5, 2, s.alpha_es - 1.0f) << R"(\times[)"
       << R(7, 2, v.AS) << R"(\times)" << I(4, v.IA) << "+" << R(7, 2, v.ASB) << R"(\times)" << I(4, v.IH - v.IAB)
       << "]}{" << R(10, 0, s.An) << R"(}$\\[9pt])" << endl;
  book << R"(\end{small})" << endl;
  book << R"($=\frac{)" << R(7, 2, s.Sn / 1.0e6f) << R"(\times10^6}{)" << R(10, 0, s.An) << "}=" << R(5, 1, s.yn)
       << R"(mm$\\[9pt])" << endl;
  book << "$y^’_n=h-y_n=" << I(4, v.IH) << "-" << R(6, 1, s.yn) << "=" << R(6, 1, s.ynp) << R"(mm$\\[9pt])" << endl;
  report << " yn=" << R(6, 1, s.yn) << "; y″n=" << R(6, 1, s.ynp) << "mm" << endl;

  book << R"(\begin{small})" << endl;
  book << R"($S_0=b^’_fh^’_f(h-h^’_f/2)+bh_b(h_f+h_b/2)+)" << R"(b_fh_f^2/2-n\pi D^2a_p/4)" << hole
       << R"(+\alpha_{Ep}A_pa_p+)" << (upper(v) ? R"(\alpha_{Ep}A^’_p(h-a^’_p)+)" : "")
       << R"((\alpha_{Es}-1)[A_sa_s+A^’_s(h-a^’_s)]$\\[9pt])" << endl;
  const Line transformed_S0 =
      upper(v) ? Line() << "+" << R(5, 2, s.alpha_ep) << R"(\times)" << R(7, 2, v.APB) << R"(\times)"
                        << I(4, v.IH - v.IAPB)
               : Line();
  book << "$=" << concrete_terms(v, s.hb) << ducts << "+" << R(5, 2, s.alpha_ep) << R"(\times)" << R(7, 2, v.AP)
       << R"(\times)" << I(4, v.IAP) << transformed_S0 << R"($\\[9pt])" << endl;
  book << R"(\end{small})" << endl;
  book << "$+" << R(5, 2, s.alpha_es - 1.0f) << R"(\times[)" << R(7, 2, v.AS) << R"(\times)" << I(4, v.IA) << "+"
       << R(7, 2, v.ASB) << R"(\times)" << I(4, v.IH - v.IAB) << "]=" << R(8, 2, s.S0 / 1.0e6f)
       << R"(\times10^6mm^2$\\[9pt])" << endl;
  book << R"($y_0=\frac{S_0}{A_0}=\frac{)" << R(8, 2, s.S0 / 1.0e6f) << R"(\times10^6}{)" << R(10, 0, s.A0) << "}="
       << R(6, 1, s.y0) << R"(mm$\\[9pt])" << endl;
  book << "$y^’_0=h-y_0=" << I(4, v.IH) << "-" << R(6, 1, s.y0) << "=" << R(6, 1, s.y0p) << R"(mm$\\[9pt])" << endl;
  report << " y0=" << R(6, 1, s.y0) << "; y″0=" << R(6, 1, s.y0p) << "mm" << endl;

  book << R"(截面混凝土各部分对自身中心的惯性矩之和\\[5pt])" << endl;
  book << R"($I″=\frac{1}{12}\times()" << I(4, v.IBB) << R"(\times)" << R(5, 1, real(v.IHFA)) << "^3+" << I(4, v.IB)
       << R"(\times)" << I(4, s.hb) << "^3+" << I(4, v.IBF) << R"(\times)" << I(4, v.IHF) << "^3)-" << I(2, v.NDUCT)
       << R"(\times\pi\times\frac{)" << I(3, v.IDUCT) << R"(^4}{64}$\\[9pt])" << endl;
  book << "$=" << R(12, 0, s.own_top) << "+" << R(12, 0, s.own_web) << "+" << R(12, 0, s.own_bottom) << "-"
       << R(12, 0, s.own_ducts) << "=" << R(12, 0, s.Iown) << R"(mm^4$\\[9pt])" << endl;
  book << R"(⑤静截面惯性矩\\[5pt])" << endl;
  book << R"(\ \ \ \ 对截面底边的静截面惯性矩\\[5pt])" << endl;
  book << "$I=I″+" << I(4, v.IBB) << R"(\times)" << R(5, 1, real(v.IHFA)) << R"(\times()" << I(4, v.IH) << "-"
       << R(5, 1, real(v.IHFA) / 2.0f) << ")^2+" << I(4, v.IB) << R"(\times)" << I(4, s.hb) << R"(\times()"
       << I(4, v.IHF) << "+" << R(5, 1, real(s.hb) / 2.0f) << R"()^2$\\[9pt])" << endl;
  const Line own_hole =
      upper(v) ? Line() << "-" << R(7, 2, v.APB) << R"(\times)" << I(4, v.IH - v.IAPB) << "^2" : Line();
  book << "$+" << I(4, v.IBF) << R"(\times)" << I(4, v.IHF) << R"(\times)" << I(4, v.IHF / 2) << "^2-" << I(2, v.NDUCT)
       << R"(\times\pi\times\frac{)" << I(4, v.IDUCT) << R"(^2}{4}\times)" << I(4, v.IAP) << "^2" << own_hole
       << R"($\\[9pt])" << endl;
  book << "$+(" << R(5, 2, s.alpha_es) << "-1)[" << R(7, 1, v.AS) << R"(\times)" << I(4, v.IA) << "^2+"
       << R(7, 1, v.ASB) << R"(\times()" << I(4, v.IH) << "-" << I(3, v.IAB) << ")^2]=" << R(15, 0, s.I)
       << R"(mm^4$\\[9pt])" << endl;
  book << R"($I_n=I-A_ny^2_n=)" << R(15, 0, s.I) << "-" << R(10, 0, s.An) << R"(\times)" << R(8, 1, s.yn) << "^2="
       << R(9, 2, s.In / 1.0e9f) << R"(\times10^9mm^4$\\[9pt])" << endl;
  book << R"(⑥换算截面惯性矩\\[5pt])" << endl;
  const Line transformed_I0 =
      upper(v) ? Line() << "+" << R(5, 2, s.alpha_ep) << R"(\times)" << R(8, 1, v.APB) << R"(\times)"
                        << I(4, v.IH - v.IAPB) << "^2"
               : Line();
  book << R"($I_0=I+\alpha_{Ep}A_pa^2_p)" << (upper(v) ? R"(+\alpha_{Ep}A^’_p(h-a^’_p)^2)" : "")
       << R"(-A_0y^2_0$\\[9pt])" << endl;
  book << "$=" << R(15, 0, s.I) << "+" << R(5, 2, s.alpha_ep) << R"(\times)" << R(8, 1, v.AP) << R"(\times)"
       << I(3, v.IAP) << "^2" << transformed_I0 << "-" << R(10, 0, s.A0) << R"(\times)" << R(8, 1, s.y0) << "^2="
       << R(9, 2, s.I0 / 1.0e9f) << R"(\times10^9mm^4$\\[9pt])" << endl;
}

// The verdict of the capacity before a stop's text in field 1025: every stop comes after
// the capacity, the one check counted before it.
// Mended: a stop showed its own text alone, where the capacity had been found short (Mu
// 468.5 for M 662.50, then σpc beyond f'cu/2: only "σpc>F"cu/2…不符合第10.2.5条").
std::string with_capacity(const Beam& s, const std::string& text) {
  return s.failures > 0 ? "Mu<M,不满足承载力要求！；" + text : text;
}

// A stop: its text in both files and field 1025; the book ends and both files close.
void stop(const Beam& s, const std::string& book_line, const std::string& text) {
  calc_book() << book_line << endl;
  brief_report() << " " << text << endl;
  WDialogPutString(dlg::kResult, squeezed(with_capacity(s, text), 2));
  finish_files();
}

// The first-stage prestress of the lower and the upper tendons together: the upper
// tendons take the control stress and the first losses of Ap, their profile not being
// among the inputs.
void write_upper_first_stage(const Pc6Vars& v, const Beam& s) {
  Unit& book = calc_book();
  book << R"(上部预应力筋$A^’_p$的张拉控制应力和第一批损失取与$A_p$相同\\[9pt])" << endl;
  book << R"($N_{pI}=(\sigma_{con}-\sigma_{lI})(A_p+A^’_p)=()" << R(6, 1, s.sigma_con) << "-" << R(6, 1, s.sigma_lI)
       << R"()\times()" << R(7, 1, v.AP) << "+" << R(7, 1, v.APB) << ")=" << R(8, 4, s.NpI / 1.0e6f)
       << R"(\times10^6\ N$\\[9pt])" << endl;
  book << "$y_{pn}=y_n-a_p=" << R(6, 1, s.yn) << "-" << I(3, v.IAP) << "=" << R(8, 1, s.ypn)
       << R"(mm,\ y^’_{pn}=h-a^’_p-y_n=)" << I(4, v.IH) << "-" << I(3, v.IAPB) << "-" << R(6, 1, s.yn) << "="
       << R(8, 1, s.yppn) << R"(mm$\\[9pt])" << endl;
  book << R"($e_{pnI}=\frac{A_py_{pn}-A^’_py^’_{pn}}{A_p+A^’_p}=\frac{)" << R(7, 1, v.AP) << R"(\times)"
       << R(6, 1, s.ypn) << "-" << R(7, 1, v.APB) << R"(\times)" << R(6, 1, s.yppn) << "}{" << R(7, 1, v.AP) << "+"
       << R(7, 1, v.APB) << "}=" << R(8, 1, s.epnI) << R"(mm$\\[9pt])" << endl;
}

// The radius of the tendon's arc against GB 50010 10.3.12 (宜): rp ≥ P/(0.35fc dp) in m,
// P in kN the design force of the bundle in a duct, 1.2 times its control force (and at
// least fptk Ap for unbonded tendons, kind 5), dp the duct's diameter in mm, and rp not
// below 4 m; the book's reminder where rc falls short.
void curvature_reminder(const Pc6Vars& v, const Beam& s) {
  float least = 4.0f;
  float force = 0.0f, fc = 0.0f;
  const bool bundle = v.NDUCT > 0 && v.IDUCT > 0;
  if (bundle) {
    const float control = s.sigma_con * v.AP / real(v.NDUCT) / 1000.0f;
    force = v.KD == 5 ? std::max(1.2f * control, s.fptk * v.AP / real(v.NDUCT) / 1000.0f) : 1.2f * control;
    fc = GETFC(s.fcu);
    least = std::max(least, force / (0.35f * fc * real(v.IDUCT)));
  }
  if (v.RC >= least) return;
  const Line formula = bundle ? Line() << R"($\frac{P}{0.35f_cd_p}=\frac{)" << R(8, 1, force) << R"(}{0.35\times)"
                                       << R(4, 1, fc) << R"(\times)" << I(3, v.IDUCT) << "}="
                                       << R(6, 2, force / (0.35f * fc * real(v.IDUCT))) << "m$且"
                              : Line();
  calc_book() << "预应力筋曲率半径$r_c=" << R(6, 2, v.RC) << "m<" << R(6, 2, least)
              << "m$，GB50010-2010第10.3.12条：曲率半径不宜小于" << formula << R"(不宜小于4m\\[9pt])" << endl;
}

// Steps 1 to 5 of the second half: σcon, σl1, σl2 and the first-stage prestress.
void write_first_losses(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 2)张拉控制应力计算" << endl;
  book << R"(2)张拉控制应力计算\\[5pt])" << endl;
  book << R"($\sigma_{con}=\psi f_{ptk}=)" << R(4, 2, v.PSI) << R"(\times)" << R(5, 0, s.fptk) << "="
       << R(5, 0, s.sigma_con) << R"(MPa$\\[9pt])" << endl;
  report << " σcon=ψFptk=" << R(4, 2, v.PSI) << "×" << R(5, 0, s.fptk) << "=" << R(5, 0, s.sigma_con) << "MPa" << endl;
  report << " 3)预应力损失值计算" << endl;
  report << " ①锚具变形和钢筋内缩引起的预应力损失" << endl;
  report << " σl1=(a/l)Es=(" << I(3, v.IT) << "/" << R(10, 0, 1000.0f * v.XLENG) << ")×" << R(8, 0, v.EP) << "="
         << R(7, 2, s.straight) << "MPa" << endl;
  book << R"(2)预应力损失值计算\\[5pt])" << endl;
  book << R"(①锚具变形和钢筋内缩引起的预应力损失\\[5pt])" << endl;
  book << R"(反摩擦影响长度,\ 由规范式(J.0.3-2)\\[5pt])" << endl;
  book << R"($l_f=\sqrt{\frac{aE_p}{1000\sigma_{con}(\mu/r_c+\kappa)}}=)" << R"(\sqrt{\frac{)" << I(3, v.IT)
       << R"(\times)" << R(9, 0, v.EP) << R"(}{1000\times)" << R(7, 1, s.sigma_con) << R"(\times()" << R(4, 2, v.CMU)
       << "/" << R(6, 2, v.RC) << "+" << R(6, 4, v.CK) << ")}}=" << R(12, 3, s.lf) << R"(m$\\[9pt])" << endl;
  if (s.lf <= s.x) {
    book << R"($l_f\leq l/2$,\ 取$\sigma_{l1}=0$\\[9pt])" << endl;
  } else {
    book << R"(再由混凝土结构设计规范式(J.0.3-1)\\[5pt])" << endl;
    book << R"($\sigma_{l1}=2\sigma_{con}l_f(\frac{\mu}{r_c}+\kappa)(1-\frac{x}{l_f})$\\[9pt])" << endl;
    book << R"($=2\times)" << R(7, 1, s.sigma_con) << R"(\times)" << R(12, 3, s.lf) << R"(\times(\frac{)"
         << R(5, 2, v.CMU) << "}{" << R(6, 2, v.RC) << "}+" << R(6, 4, v.CK) << R"()\times(1-\frac{)" << R(7, 2, s.x)
         << "}{" << R(12, 3, s.lf) << R"(})$\\[9pt])" << endl;
    book << R"($=2\times)" << R(7, 1, s.sigma_con) << R"(\times)" << R(12, 3, s.lf) << R"(\times)" << R(9, 7, s.k)
         << R"(\times)" << R(7, 2, 1.0f - s.x / s.lf) << "=" << R(5, 1, s.sigma_l1) << R"(N/mm^2$\\[9pt])" << endl;
  }
  book << R"(②预应力钢筋与孔道之间摩擦引起的预应力损失\\[5pt])" << endl;
  const float half = v.XLENG / 2.0f;
  book << R"($\kappa x+\mu \theta=)" << R(6, 4, v.CK) << R"(\times)" << R(5, 1, half) << "+" << R(5, 2, v.CMU)
       << R"(\times)" << R(7, 3, v.THE) << "=" << R(7, 2, s.s) << R"($\\[9pt])" << endl;
  if (s.s <= 0.3f) {
    book << R"(由于$\kappa x+\mu \theta\leq 0.3$,\ 可取\\[9pt])" << endl;
    book << R"($\sigma_{l2}=\sigma_{con}(\kappa x+\mu \theta)=)" << R(5, 0, s.sigma_con) << R"(\times()"
         << R(6, 4, v.CK) << R"(\times)" << R(5, 1, half) << "+" << R(5, 2, v.CMU) << R"(\times)" << R(7, 3, v.THE)
         << ")=" << R(7, 2, s.sigma_l2) << R"(MPa$\\[9pt])" << endl;
    report << " σl2=σcon(kx+μθ)=" << R(5, 0, s.sigma_con) << "×(" << R(6, 4, v.CK) << "×" << R(7, 2, half) << "+"
           << R(5, 2, v.CMU) << "×" << R(7, 3, v.THE) << ")=" << R(7, 2, s.sigma_l2) << "MPa" << endl;
  } else {
    report << " σl2=σcon[1-1/e^(kx+μθ)]=" << R(5, 0, s.sigma_con) << "×[(1-1/e^(" << R(6, 4, v.CK) << "×"
           << R(7, 2, half) << "+" << R(5, 2, v.CMU) << "×" << R(7, 3, v.THE) << ")]=" << R(7, 2, s.sigma_l2) << "MPa"
           << endl;
    book << R"($\sigma_{l2}=\sigma_{con}(1-\frac{1}{e^{\kappa x+\mu \theta}})=)" << R(5, 0, s.sigma_con)
         << R"(\times(1-\frac{1}{e^{)" << R(6, 4, v.CK) << R"(\times)" << R(5, 1, half) << "+" << R(5, 2, v.CMU)
         << R"(\times)" << R(7, 3, v.THE) << "}})=" << R(7, 2, s.sigma_l2) << R"(MPa$\\[9pt])" << endl;
  }
  curvature_reminder(v, s);
  book << R"(第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l2}=)" << R(6, 2, s.sigma_l1) << "+"
       << R(6, 2, s.sigma_l2) << "=" << R(6, 2, s.sigma_lI) << R"(MPa$\\[9pt])" << endl;
  book << R"(预应力钢筋合力及其作用点的位置：\\[9pt])" << endl;
  if (upper(v)) {
    write_upper_first_stage(v, s);
    return;
  }
  book << R"($N_{pI}=(\sigma_{con}-\sigma_{lI})A_p=()" << R(6, 1, s.sigma_con) << "-" << R(6, 1, s.sigma_lI)
       << R"()\times)" << R(7, 1, v.AP) << "=" << R(8, 4, s.NpI / 1.0e6f) << R"(\times10^6\ N$\\[9pt])" << endl;
  book << "$e_{pnI}=y_n-a_p=" << R(6, 1, s.yn) << "-" << I(3, v.IAP) << "=" << R(8, 1, s.epnI) << R"(mm$\\[9pt])"
       << endl;
}

// The stop of σpc (or σ'pc) beyond 0.5 f'cu, the limit of GB 50010 10.2.5 beyond which
// the formula of σl5 does not hold.
void creep_limit_stop(const Beam& s, const char* book_sigma, const char* sigma) {
  const Line text = Line() << sigma << ">F\"cu/2=" << R(5, 1, s.fcu) << "/2，不符合GB50010-2010第10.2.5条！";
  calc_book() << "$" << book_sigma << R"(>f"_{cu}/2=)" << R(5, 1, s.fcu) << "/2$，不符合GB50010-2010第10.2.5条！\\\\[9pt]"
              << endl;
  brief_report() << " " << text << endl;
  WDialogPutString(dlg::kResult, squeezed(with_capacity(s, text), 2));
  finish_files();
}

// The upper tendons' shrinkage and creep (10.2.5-4 with ρ' = (A'p + A's)/An, a tension
// σ'pc taken as 0) and their second losses. False when σ'pc passes the limit of 10.2.5.
bool write_upper_second_losses(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"($\sigma^’_{pcI}(y^’_{pn})=\frac{N_{pI}}{A_n}-\frac{N_{pI}e_{pnI}}{I_n}y^’_{pn}=\frac{)" << R(9, 0, s.NpI)
       << "}{" << R(9, 0, s.An) << R"(}-\frac{)" << R(9, 0, s.NpI) << R"(\times)" << R(6, 1, s.epnI) << "}{"
       << R(9, 2, s.In / 1.0e9f) << R"(\times10^9}\times)" << R(5, 1, s.yppn) << "=" << R(12, 2, s.sigma_ppcI)
       << R"(N/mm^2$\\[9pt])" << endl;
  if (s.sigma_ppcI > 0.5f * s.fcu) {
    creep_limit_stop(s, R"(\sigma^’_{pc})", "σ\"pc");
    return false;
  }
  const float pc = std::max(s.sigma_ppcI, 0.0f);
  if (s.sigma_ppcI < 0.0f) book << R"($\sigma^’_{pcI}<0$,\ 取$\sigma^’_{pcI}=0$\\[9pt])" << endl;
  book << R"($\rho^’=\frac{A^’_p+A^’_s}{A_n}=\frac{)" << R(7, 2, v.APB) << "+" << R(7, 1, v.ASB) << "}{"
       << R(9, 0, s.An) << "}=" << R(7, 5, s.rho_p) << R"($\\[9pt])" << endl;
  report << " 配筋率ρ\"=(A\"p+A\"s)/An=" << R(6, 5, s.rho_p) << endl;
  book << R"($\sigma^’_{l5}=\frac{55+300\sigma^’_{pc}/f″_{cu}}{1+15\rho^’}=\frac{55+300\times)" << R(6, 2, pc) << "/"
       << I(2, v.ICS) << R"(}{1+15\times)" << R(7, 5, s.rho_p) << "}=" << R(5, 1, s.sigma_l5p) << R"(N/mm^2$\\[9pt])"
       << endl;
  book << R"($\sigma^’_{lII}=\sigma_{l4}+\sigma^’_{l5}=)" << R(6, 2, s.sigma_l4) << "+" << R(6, 2, s.sigma_l5p) << "="
       << R(6, 2, s.sigma_lIIp) << R"(MPa$\\[9pt])" << endl;
  return true;
}

// Steps 6 and 7: relaxation, then shrinkage and creep with the limit of 10.2.5. False
// when that limit stops the calculation.
bool write_second_losses(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (threaded(v.JSS)) {
    book << R"(③钢筋应力松弛损失\\[5pt])" << endl;
    report << " σl4=0.03σcon=0.03×" << R(6, 1, s.sigma_con) << "=" << R(6, 2, s.sigma_l4) << "MPa" << endl;
    book << R"($\sigma_{l4}=00.3\sigma_{con}=0.03\times)" << R(6, 1, s.sigma_con) << "=" << R(6, 2, s.sigma_l4)
         << R"(MPa$\\[9pt])" << endl;
  } else if (v.KSC == 1) {
    book << R"(③钢筋应力松弛损失(普通松弛)\\[5pt])" << endl;
    report << " ③钢筋应力松弛损失(普通松弛)" << endl;
    if (v.PSI <= 0.5f) {
      report << " σcon/Fptk≤0.5, σl4=0" << endl;
      book << R"($\sigma_{con}/f_{ptk}\leq 0.5$,\ 取$\sigma_{l4}=0$\\[9pt])" << endl;
    } else {
      // Mended: the strand's list code was printed where fptk belongs (1866 for 1860:
      // "0.4(1172./1866-0.5)×1172.= 60.93", whose numbers give 59.98); fptk is printed.
      const long long fptk = static_cast<long long>(s.fptk);
      report << " σl4=0.4(σcon/Fptk-0.5)σcon=0.4(" << R(5, 0, s.sigma_con) << "/" << I(4, fptk) << "-0.5)×"
             << R(5, 0, s.sigma_con) << "=" << R(6, 2, s.sigma_l4) << "MPa" << endl;
      book << R"($\sigma_{l4}=0.4(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.4()" << R(5, 0, s.sigma_con) << "/"
           << I(4, fptk) << R"(-0.5)\times)" << R(5, 0, s.sigma_con) << "=" << R(6, 2, s.sigma_l4) << R"(MPa$\\[9pt])"
           << endl;
    }
  } else {
    book << R"(③钢筋应力松弛损失(低松弛)\\[5pt])" << endl;
    report << " ③钢筋应力松弛损失(低松弛)" << endl;
    if (v.PSI <= 0.5f) {
      report << " σcon/Fptk≤0.5, σl4=0" << endl;
      book << R"($\sigma_{con}/f_{ptk}\leq 0.5$,\ 取$\sigma_{l4}=0$\\[9pt])" << endl;
    } else if (v.PSI <= 0.7f) {
      book << R"($\sigma_{l4}=0.125(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.125()" << R(5, 2, v.PSI)
           << R"(-0.5)\times)" << R(5, 0, s.sigma_con) << "=" << R(6, 2, s.sigma_l4) << R"(MPa$\\[9pt])" << endl;
    } else {
      book << R"($\sigma_{l4}=0.2(\sigma_{con}/f_{ptk}-0.575)\sigma_{con}=0.2()" << R(5, 2, v.PSI)
           << R"(-0.575)\times)" << R(5, 0, s.sigma_con) << "=" << R(6, 2, s.sigma_l4) << R"(MPa$\\[9pt])" << endl;
    }
  }
  book << R"(④混凝土收缩和徐变引起的预应力损失\\[5pt])" << endl;
  book << R"(预压区预应力钢筋和非预应力钢筋配筋率\\[5pt])" << endl;
  book << R"($\rho=\frac{A_p+A_s}{A_n}=\frac{)" << R(7, 2, v.AP) << "+" << R(7, 1, v.AS) << "}{" << R(9, 0, s.An)
       << "}=" << R(7, 5, s.rho) << R"($\\[9pt])" << endl;
  report << " 配筋率ρ=(Ap+As)/An=" << R(6, 5, s.rho) << endl;
  book << R"(预应力钢筋合力点处由预应力产生的混凝土法向应力：\\[9pt])" << endl;
  book << R"($\sigma_{pcI}(y_{pn})=\frac{N_{pI}}{A_n}+)" << R"(\frac{N_{pI}e_{pnI}}{I_n}y_{pn}$\\[9pt])" << endl;
  book << "$=" << R"(\frac{)" << R(9, 0, s.NpI) << "}{" << R(9, 0, s.An) << R"(}+\frac{)" << R(9, 0, s.NpI)
       << R"(\times)" << R(6, 1, s.epnI) << "}{" << R(9, 2, s.In / 1.0e9f) << R"(\times10^9}\times)" << R(5, 1, s.ypn)
       << "=" << R(12, 2, s.sigma_pcI) << R"(N/mm^2$\\[9pt])" << endl;
  // Mended: σpcI entered σl5 without the limit of GB 50010 10.2.5 (σpc ≤ 0.5 f'cu),
  // beyond which the formula does not hold.
  if (s.sigma_pcI > 0.5f * s.fcu) {
    creep_limit_stop(s, R"(\sigma_{pc})", "σpc");
    return false;
  }
  book << R"($\sigma_{l5}=\frac{55+300\sigma_{pc}/f″_{cu}}{1+15\rho})" << R"(=\frac{55+300\times)"
       << R(6, 2, s.sigma_pcI) << "/" << I(2, v.ICS) << R"(}{1+15\times)" << R(7, 5, s.rho) << "}="
       << R(5, 1, s.sigma_l5) << R"(N/mm^2$\\[9pt])" << endl;
  book << R"(第二批预应力损失$\sigma_{lII}=\sigma_{l4}+\sigma_{l5}=)" << R(6, 2, s.sigma_l4) << "+"
       << R(6, 2, s.sigma_l5) << "=" << R(6, 2, s.sigma_lII) << R"(MPa$\\[9pt])" << endl;
  return !upper(v) || write_upper_second_losses(v, s);
}

// The resultant after all losses with the upper tendons (GB 50010 10.1.7-3): Np and the
// distances of the bars from the net centroid.
void write_upper_resultant(const Pc6Vars& v, const Beam& s) {
  calc_book() << R"($N_p=\sigma_{pII}A_p+\sigma^’_{pII}A^’_p-\sigma_{l5}A_s-\sigma^’_{l5}A^’_s=)" << R(7, 1, s.sigma_pII)
              << R"(\times)" << R(7, 1, v.AP) << "+" << R(7, 1, s.sigma_ppII) << R"(\times)" << R(7, 1, v.APB) << "-"
              << R(7, 1, s.sigma_l5) << R"(\times)" << R(7, 1, v.AS) << "-" << R(7, 1, s.sigma_l5p) << R"(\times)"
              << R(7, 1, v.ASB) << "=" << R(12, 0, s.Np) << R"(N$\\[9pt])" << endl;
  calc_book() << "$y_{sn}=y_n-a_s=" << R(6, 1, s.yn) << "-" << I(3, v.IA) << "=" << R(8, 1, s.ysn)
              << R"(mm,\ y^’_{sn}=h-a^’_s-y_n=)" << I(4, v.IH) << "-" << I(3, v.IAB) << "-" << R(6, 1, s.yn) << "="
              << R(8, 1, s.yspn) << R"(mm$\\[9pt])" << endl;
}

// Its eccentricity about the net centroid (10.1.7-4).
void write_upper_eccentricity(const Pc6Vars& v, const Beam& s) {
  Unit& book = calc_book();
  book << R"($e_{pn}=\frac{\sigma_{pII}A_py_{pn}-\sigma^’_{pII}A^’_py^’_{pn}-\sigma_{l5}A_sy_{sn})"
       << R"(+\sigma^’_{l5}A^’_sy^’_{sn}}{N_p}$\\[9pt])" << endl;
  book << R"(\begin{small})" << endl;
  book << R"($=\frac{)" << R(8, 1, s.sigma_pII) << R"(\times)" << R(7, 1, v.AP) << R"(\times)" << R(6, 1, s.ypn) << "-"
       << R(8, 1, s.sigma_ppII) << R"(\times)" << R(7, 1, v.APB) << R"(\times)" << R(6, 1, s.yppn) << "-"
       << R(8, 1, s.sigma_l5) << R"(\times)" << R(7, 1, v.AS) << R"(\times)" << R(6, 1, s.ysn) << "+"
       << R(8, 1, s.sigma_l5p) << R"(\times)" << R(7, 1, v.ASB) << R"(\times)" << R(6, 1, s.yspn) << "}{"
       << R(12, 0, s.Np) << "}=" << R(7, 1, s.epn) << R"(mm$\\[9pt])" << endl;
  book << R"(\end{small})" << endl;
}

// Steps 8 to 10: the total loss, the resultant after all losses and the precompression
// of the bottom face. False when the resultant vanishes.
bool write_effective(const Pc6Vars& v, const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(总预应力损失为：\\[5pt])" << endl;
  book << R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)" << R(5, 1, s.sigma_lI) << "+" << R(5, 1, s.sigma_lII) << "="
       << R(5, 1, s.total) << R"(N/mm^2$\\[9pt])" << endl;
  if (s.total < 80.0f) book << R"($\sigma_l<80.0N/mm^2$,\ 取$\sigma_l=80.0N/mm^2$\\[9pt])" << endl;
  if (upper(v)) {
    book << R"($\sigma^’_l=\sigma_{lI}+\sigma^’_{lII}=)" << R(5, 1, s.sigma_lI) << "+" << R(5, 1, s.sigma_lIIp) << "="
         << R(5, 1, s.total_p) << R"(N/mm^2$\\[9pt])" << endl;
    if (s.total_p < 80.0f) book << R"($\sigma^’_l<80.0N/mm^2$,\ 取$\sigma^’_l=80.0N/mm^2$\\[9pt])" << endl;
  }
  report << " 扣除第二批预应力损失后：" << endl;
  book << R"(有效预应力值$\sigma_{pII}=\sigma_{con}-\sigma_{l}=)" << R(7, 1, s.sigma_con) << "-" << R(6, 2, s.sigma_l)
       << "=" << R(7, 1, s.sigma_pII) << R"(MPa$\\[9pt])" << endl;
  if (upper(v)) {
    book << R"($\sigma^’_{pII}=\sigma_{con}-\sigma^’_l=)" << R(7, 1, s.sigma_con) << "-" << R(6, 2, s.sigma_lp) << "="
         << R(7, 1, s.sigma_ppII) << R"(MPa$\\[9pt])" << endl;
  }
  book << R"(3)正截面抗裂验算\\[5pt])" << endl;
  book << R"(所有预应力损失完成后，预应力钢筋与非预应力钢筋的合力及偏心距：\\[5pt])" << endl;
  if (upper(v)) {
    write_upper_resultant(v, s);
  } else {
    book << R"($N_p=\sigma_{pII}A_p-\sigma_{l5}A_s=)" << R(7, 1, s.sigma_pII) << R"(\times)" << R(7, 1, v.AP) << "-"
         << R(7, 1, s.sigma_l5) << R"(\times)" << R(7, 1, v.AS) << "=" << R(12, 0, s.Np) << R"(N$\\[9pt])" << endl;
    book << "$y_{sn}=y_n-a_s=" << R(6, 1, s.yn) << "-" << I(3, v.IA) << "=" << R(8, 1, s.ysn) << R"(mm$\\[9pt])"
         << endl;
  }
  if (!s.resultant) {
    // Mended: the eccentricity of a resultant of 0 was 0/0.
    stop(s, R"(预应力钢筋与非预应力钢筋的合力$N_p=0$,\ 无法计算偏心距$e_{pn}$\\[9pt])",
         "预应力钢筋与非预应力钢筋的合力Np=0，无法计算偏心距epn！");
    return false;
  }
  if (upper(v)) {
    write_upper_eccentricity(v, s);
  } else {
    book << R"($e_{pn}=\frac{\sigma_{pII}A_py_{pn}-\sigma_{l5}A_sy_{sn}})"
         << R"({\sigma_{pII}A_p-\sigma_{l5}A_s}$\\[9pt])" << endl;
    book << R"($=\frac{)" << R(8, 1, s.sigma_pII) << R"(\times)" << R(7, 1, v.AP) << R"(\times)" << R(6, 1, s.ypn)
         << "-" << R(8, 1, s.sigma_l5) << R"(\times)" << R(7, 1, v.AS) << R"(\times)" << R(6, 1, s.ysn) << "}{"
         << R(8, 1, s.sigma_pII) << R"(\times)" << R(7, 1, v.AP) << "-" << R(8, 1, s.sigma_l5) << R"(\times)"
         << R(7, 1, v.AS) << "}=" << R(7, 1, s.epn) << R"(mm$\\[9pt])" << endl;
  }
  book << R"(混凝土受拉边缘的有效预压应力：\\[5pt])" << endl;
  book << R"($\sigma_{pcII}=\frac{N_{p}}{A_n}+\frac{N_{p}e_{pn}}{I_n}y_n=)" << R"(\frac{)" << R(9, 0, s.Np) << "}{"
       << R(9, 0, s.An) << R"(}+\frac{)" << R(9, 0, s.Np) << R"(\times)" << R(7, 1, s.epn) << "}{"
       << R(9, 2, s.In / 1.0e9f) << R"(\times10^9}\times)" << R(7, 1, s.yn) << "=" << R(6, 2, s.sigma_pcII)
       << R"(N/mm^2$\\[9pt])" << endl;
  return true;
}

// Mu against the cracking moment (GB 50010 10.1.17: Mu ≥ Mcr, Mcr of formula 7.2.3-6
// with σpcII and W0 = I0/y0 of the crack check).
//
// Mended (GB 50010 10.1.17): the capacity was held to M alone; a beam of little
// prestress under a small load passed with Mu below its cracking moment.
void write_cracking_moment(const Pc6Vars& v, Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(预应力混凝土受弯构件的正截面受弯承载力应符合$M_u\geq M_{cr}$(GB50010-2010第10.1.17条)：\\[5pt])" << endl;
  s.gamma = resistance_moment_factor(v.IB, v.IBB, v.IBF, v.IH, real(v.IHF));
  s.W0 = s.I0 / s.y0;
  s.Mcr = (s.sigma_pcII + s.gamma * s.ftk) * s.W0;
  book << R"($M_{cr}=(\sigma_{pcII}+\gamma f_{tk})\frac{I_0}{y_0}=()" << R(6, 2, s.sigma_pcII) << "+" << R(5, 2, s.gamma)
       << R"(\times)" << R(5, 2, s.ftk) << R"()\times\frac{)" << R(9, 2, s.I0 / 1.0e9f) << R"(\times10^9}{)"
       << R(7, 1, s.y0) << "}=" << R(8, 2, s.Mcr / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  const Line mcr = Line() << R(8, 2, s.Mcr / 1.0e6f);
  s.below_cracking = s.Mu < s.Mcr;
  if (!s.below_cracking) {
    report << " Mu≥Mcr=" << mcr << "kN·m,满足GB50010-2010第10.1.17条要求！" << endl;
    book << R"($M_u\geq M_{cr}=)" << mcr << R"(kN\bullet m,\ $满足GB50010-2010第10.1.17条要求。\\[9pt])" << endl;
    return;
  }
  ++s.failures;
  report << " Mu<Mcr=" << mcr << "kN·m,不满足GB50010-2010第10.1.17条要求！" << endl;
  book << R"($M_u<M_{cr}=)" << mcr << R"(kN\bullet m$不满足GB50010-2010第10.1.17条要求。\\[9pt])" << endl;
}

// Steps 11 to 14: the crack check, the stresses at transfer and the verdict.
void write_checks(const Pc6Vars& v, Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(在荷载效应的标准组合下，混凝土的法向应力为：\\[5pt])" << endl;
  report << " σck=Mk×y0/I0=" << R(12, 0, s.Mk) << "×10^6×" << R(7, 1, s.y0) << "/(" << R(9, 2, s.I0 / 1.0e9f)
         << "×10^9)=" << R(7, 2, s.sigma_ck) << "MPa" << endl;
  book << R"($\sigma_{ck}=\frac{M_ky_0}{I_0}=\frac{)" << R(12, 0, s.Mk) << R"(\times10^6\times)" << R(7, 1, s.y0) << "}{"
       << R(9, 2, s.I0 / 1.0e9f) << R"(\times10^9}=)" << R(7, 2, s.sigma_ck) << R"(MPa$\\[9pt])" << endl;
  book << R"($\sigma_{ck}-\sigma_{pcII}=)" << R(7, 2, s.sigma_ck) << "-" << R(7, 2, s.sigma_pcII) << "="
       << R(7, 2, s.delta) << R"(MPa$\\[9pt])" << endl;
  report << " σck-σpcII=" << R(5, 2, s.sigma_ck) << "-" << R(5, 2, s.sigma_pcII) << "=" << R(5, 2, s.delta) << "MPa"
         << endl;
  if (s.delta <= s.ftk) {
    report << " σck-σpc≤Ftk=" << R(5, 2, s.ftk) << "MPa,满足抗裂要求" << endl;
    book << R"($\sigma_{ck}-\sigma_{pc}\leq f_{tk}=)" << R(5, 2, s.ftk) << R"(MPa,$满足要求\\[9pt])" << endl;
    book << R"(符合裂缝控制等级为二级的抗裂要求\\[5pt])" << endl;
  } else {
    ++s.failures;
    report << " σck-σpc>Ftk=" << R(5, 2, s.ftk) << "MPa,不满足抗裂要求" << endl;
    book << R"($\sigma_{ck}-\sigma_{pc}> f_{tk}=)" << R(5, 2, s.ftk) << R"(MPa,$不满足要求\\[9pt])" << endl;
  }
  write_cracking_moment(v, s);

  const float top = real(v.IH) - s.yn;
  book << R"(4)施工阶段混凝土应力验算\\[5pt])" << endl;
  book << R"(跨中截面边缘混凝土法向应力：\\[5pt])" << endl;
  book << R"($\sigma_{cc}$或$\sigma_{ct}=\frac{N_{pI}}{A_n}\pm)" << R"(\frac{N_{pI}e_{pnI}}{I_n}y_n\pm\frac{M_g}{I_n}y_n$\\[9pt])"
       << endl;
  book << R"($\sigma_{cc}=-(-\frac{)" << R(9, 0, s.NpI) << "}{" << R(9, 0, s.An) << R"(}-\frac{)" << R(9, 0, s.NpI)
       << R"(\times)" << R(7, 1, s.epnI) << "}{" << R(9, 2, s.In / 1.0e9f) << R"(\times10^9}\times)" << R(7, 1, s.yn)
       << R"(+\frac{)" << R(7, 1, s.MG) << R"(\times10^6}{)" << R(9, 2, s.In / 1.0e9f) << R"(\times10^9}\times)"
       << R(7, 1, s.yn) << R"()$\\[9pt])" << endl;
  book << "$=" << R(6, 2, s.sigma_cc) << R"(N/mm^2$\\[9pt])" << endl;
  // Mended: the line subtracted the moment of the prestress that the stress adds.
  book << R"($\sigma_{ct}=-\frac{)" << R(9, 0, s.NpI) << "}{" << R(9, 0, s.An) << R"(}+\frac{)" << R(9, 0, s.NpI)
       << R"(\times)" << R(7, 1, s.epnI) << "}{" << R(9, 2, s.In / 1.0e9f) << R"(\times10^9}\times()" << I(4, v.IH)
       << "-" << R(7, 1, s.yn) << R"()-\frac{)" << R(7, 1, s.MG) << R"(\times10^6}{)" << R(9, 2, s.In / 1.0e9f)
       << R"(\times10^9}\times)" << R(7, 1, top) << R"($\\[9pt])" << endl;
  book << "$=" << R(6, 2, s.sigma_ct) << R"(N/mm^2$\\[9pt])" << endl;

  const float limit = 0.8f * s.fck;
  // Mended (GB 50010 10.1.11): each face is held to the limit of its sign, σcc of the
  // bottom face (compression-positive) and σct of the top face (tension-positive): a
  // compression to 0.8fck, a tension to ftk. The bottom face was held to the compression
  // limit alone, which every tension passed, and the top face to the tension limit alone
  // (gk 42 on the worked beam: σcc = −3.27 beyond ftk = 2.39, not counted).
  const bool bottom_in_tension = s.sigma_cc < 0.0f;
  const bool top_in_compression = s.sigma_ct < 0.0f;
  const bool bottom_ok = bottom_in_tension ? -s.sigma_cc <= s.ftk : s.sigma_cc <= limit;
  const bool top_ok = top_in_compression ? -s.sigma_ct <= limit : s.sigma_ct <= s.ftk;
  const Line limits = Line() << "0.8Fck=0.8×" << R(4, 1, s.fck) << "=" << R(5, 2, limit) << "MPa,";
  const Line compressed = Line() << "0.8f_{ck}=0.8\\times" << R(4, 1, s.fck) << "=" << R(5, 2, limit)
                                 << R"($MPa,)";
  const Line stretched = Line() << "f_{tk}=" << R(5, 2, s.ftk) << R"($MPa,)";
  if (bottom_ok && top_ok) {
    report << " σcc≤" << limits << "满足混凝土应力要求" << endl;
  }
  // Mended: the brief lines of a face beyond its limit wrote "σcc>Ftk=0.8Fck=…" (ftk
  // equal to 0.8fck) for the bottom face in compression, and the same line, naming σcc
  // and 0.8fck, for the top face in tension: each names its face and its limit.
  if (!bottom_ok) {
    ++s.failures;
    if (bottom_in_tension) {
      report << " -σcc>Ftk=" << R(5, 2, s.ftk) << "MPa,不满足混凝土拉应力要求" << endl;
    } else {
      report << " σcc>" << limits << "不满足混凝土压应力要求" << endl;
    }
  }
  if (!top_ok) {
    // Mended: with both stresses beyond their limits nothing was written; each failing
    // check writes its line and counts.
    ++s.failures;
    if (top_in_compression) {
      report << " -σct>" << limits << "不满足混凝土压应力要求" << endl;
    } else {
      report << " σct>Ftk=" << R(5, 2, s.ftk) << "MPa,不满足混凝土拉应力要求" << endl;
    }
  }
  // A face's line in the book: its stress, written positive where it is of the other
  // sign than the stress is counted, against the limit of that sign.
  auto face_line = [&](const char* sigma, bool negated, bool in_tension, bool ok) {
    book << "$" << (negated ? "-" : "") << R"(\sigma_{)" << sigma << "}" << (ok ? R"(\leq )" : "> ")
         << (in_tension ? stretched : compressed) << (ok ? "满足" : "不满足") << "混凝土" << (in_tension ? "拉" : "压")
         << R"(应力要求\\[9pt])" << endl;
  };
  face_line("cc", bottom_in_tension, bottom_in_tension, bottom_ok);
  face_line("ct", top_in_compression, !top_in_compression, top_ok);
  // Mended (GB 50010 10.1.11): a face in tension at transfer was checked for its stress
  // alone; the zone's least ratio of ordinary bars (不宜小于 0.15 %, A'p not counted in a
  // post-tensioned member) was never named.
  const float area = real(v.IBB) * real(v.IHFA) + real(v.IB) * real(s.hb) + real(v.IBF) * real(v.IHF);
  if (s.sigma_ct > 0.0f) pretension_zone_ratio({true, true, v.ASB, v.APB, area});
  if (bottom_in_tension) pretension_zone_ratio({false, true, v.AS, v.AP, area});

  // Mended: the verdict named a fourth requirement, deflection, that the module does not
  // check.
  const std::string text = s.failures == 0
                               ? std::string("满足承载力、抗裂和施工阶段三项要求")
                               : (Line() << "承载力、抗裂和施工阶段要求中有" << I(2, s.failures) << "项不满足要求").str();
  WDialogPutString(dlg::kResult, squeezed(text, 2));
}

}  // namespace

void ZOQ1506P(const Pc6Vars& v) { check_posttensioned_beam(v); }

PosttensionedBeam check_posttensioned_beam(const Pc6Vars& v) {
  Beam s;
  s.fcu = real(v.ICS);
  s.ftk = GETFTK(s.fcu);
  s.fck = GETFCK(s.fcu);
  s.Ec = GETEC(s.fcu);
  s.fy = GETFY(v.ISS);
  s.Es = GETES(v.ISS);
  s.fpy = GETFPY(v.JSS);
  s.fpyp = fpyp_of(v.JSS);
  s.fptk = fptk_of(v.JSS);
  s.alpha_ep = v.EP / s.Ec;
  s.alpha_es = s.Es / s.Ec;
  s.q = 1.3f * v.GK + 1.5f * v.QK;
  s.M = s.q * v.XL * v.XL / 8.0f;
  s.MG = v.GK * v.XL * v.XL / 8.0f;
  s.Mk = (v.GK + v.QK) * v.XL * v.XL / 8.0f;
  work_section(v, s);
  if (s.section) work_losses(v, s);

  write_entry(v, s);
  write_moments(v, s);
  // The capacity takes σp0 of the losses, which rest on σcon: a control stress beyond the
  // limit of 10.1.3 stops the calculation before them.
  const std::string beyond = control_stress_beyond_limit(v.JSS, v.PSI, s.fptk);
  if (!beyond.empty()) {
    WDialogPutString(dlg::kResult, squeezed(beyond, 2));
    finish_files();
    return s;
  }
  write_capacity(v, s);
  write_areas(v, s);
  if (s.An <= 0.0f || s.A0 <= 0.0f) {
    // Mended: a section taken up by its ducts and bars went on with An or A0 ≤ 0.
    stop(s, R"(净截面或换算截面面积$\leq 0$,\ 截面有误！\\[9pt])", "净截面或换算截面面积≤0，截面有误！");
    return s;
  }
  write_centroids(v, s);
  if (!s.section) {
    stop(s, R"(净截面或换算截面惯性矩$\leq 0$,\ 截面有误！\\[9pt])", "净截面或换算截面惯性矩≤0，截面有误！");
    return s;
  }
  write_first_losses(v, s);
  if (!write_second_losses(v, s) || !write_effective(v, s)) return s;
  write_checks(v, s);
  finish_files();
  return s;
}

}  // namespace zoq
