// Module 1504, the pretensioned beam or slab, after the losses: crack resistance, crack
// width, the deflection with the camber, the flexural capacity and the verdict.
#include <algorithm>
#include <string>

#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "prestressed/pretensioned.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// (b1 − b2)·h with a width difference over a missing flange (h = 0) as +0, not −0.
float flange_term(int b1, int b2, float h) { return (real(b1) - real(b2)) * h + 0.0f; }

// The stop of a calculation that has no prestress left after all losses: Np0II ≤ 0 has
// no point of action for e = ep + Mk/Np0II.
void stop_no_prestress(const PretensionedState& s) {
  brief_report() << " Np0II≤0,预应力已全部损失,无法计算！" << endl;
  calc_book() << R"($N_{p0II}\leq 0$,\ 预应力已全部损失,无法计算！\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, std::string("Np0II≤0,预应力已全部损失,无法计算！") + pretensioned_notes(s, true));
}

// ------------------------------------------------------------------ step 4

// σck under Mk, the prestress after all losses and σpcII at the bottom face, the
// crack-free test of crack-control grade two (GB 50010 7.1.1).
//
// Mended: as in the deflection (step 6), the values of steps 4 and 5 are written in the
// narrowest field that holds them: yp of tendons above the centroid (-121.3) and a
// steel stress σsk of 2778 N/mm² were rows of asterisks in F5.1.
void crack_resistance(const Pc3Vars& v, PretensionedState& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 4)使用阶段抗裂度验算" << endl;
  book << R"(4)使用阶段抗裂度验算\\[5pt])" << endl;
  book << R"(弯矩标准值下受拉边缘混凝土法向应力为：\\[5pt])" << endl;
  const float mk = v.XMK * 1.0e6f;
  s.sigma_ck = mk / s.W0;
  report << " σck=Mk/W0=" << widened(12, 0, mk) << "/" << widened(10, 0, s.W0) << "=" << widened(7, 2, s.sigma_ck)
         << "MPa" << endl;
  book << R"($\sigma_{ck}=M_k/W_0=)" << widened(12, 0, mk) << "/" << widened(10, 0, s.W0) << "="
       << widened(7, 2, s.sigma_ck) << R"(MPa$\\[9pt])" << endl;

  book << R"(扣除全部预应力损失后，截面下边缘混凝土法向应力为：\\[5pt])" << endl;
  // Mended (GB 50010 10.1.7): the ordinary bars take the shrinkage and creep loss σl5
  // and σ'l5 only; they were given the whole second group σlII with the relaxation of
  // the tendons.
  s.tendon_force = (s.sigma_con - s.sigma_l) * v.ARP;
  s.tendon_force_p = (s.sigma_con - s.sigma_lp) * v.APB;
  s.bar_force = s.sigma_l5 * v.AS;
  s.bar_force_p = s.sigma_l5p * v.ASB;
  s.Np0II = s.tendon_force + s.tendon_force_p - s.bar_force - s.bar_force_p;
  book << R"($N_{p0II}=(\sigma_{con}-\sigma_l)A_p+)"
       << R"((\sigma"_{con}-\sigma"_l)A"_p-\sigma_{l5}A_s-\sigma"_{l5}A"_s$\\[9pt])" << endl;
  book << "$=(" << widened(5, 0, s.sigma_con) << "-" << widened(6, 1, s.sigma_l) << R"()\times)" << widened(7, 2, v.ARP)
       << "+(" << widened(5, 0, s.sigma_con) << "-" << widened(6, 1, s.sigma_lp) << R"()\times)" << widened(7, 2, v.APB)
       << "-" << widened(7, 2, s.sigma_l5) << R"(\times)" << widened(7, 1, v.AS) << "-" << widened(7, 2, s.sigma_l5p)
       << R"(\times)" << widened(7, 1, v.ASB) << R"($\\[9pt])" << endl;
  book << "$=" << widened(12, 0, s.tendon_force) << "+" << widened(12, 0, s.tendon_force_p) << "-"
       << widened(12, 0, s.bar_force) << "-" << widened(12, 0, s.bar_force_p) << "=" << widened(12, 0, s.Np0II)
       << R"(N$\\[9pt])" << endl;
  book << R"(非预应力钢筋$A_s$、$A"_s$到换算截面形心的距离为：\\[5pt])" << endl;
  book << "$y_s=y_0-a_s=" << widened(5, 1, s.y0) << "-" << widened(3, v.IA) << "=" << widened(7, 1, s.ys)
       << R"(mm,\ y"_s=y"_0-a"_s=)" << widened(4, v.IH) << "-" << widened(5, 1, s.y0) << "-" << widened(3, v.IAB) << "="
       << widened(7, 1, s.ysp) << R"(mm$\\[9pt])" << endl;
  s.Np0II_ep0II =
      s.tendon_force * s.yp - s.tendon_force_p * s.ypp - s.bar_force * s.ys + s.bar_force_p * s.ysp;
  book << R"($N_{p0II}e_{p0II}=(\sigma_{con}-\sigma_l)A_py_p)"
       << R"(-(\sigma"_{con}-\sigma"_l)A"_py"_p-\sigma_{l5}A_sy_s+\sigma"_{l5}A"_sy"_s$\\[9pt])" << endl;
  book << "$=" << widened(12, 0, s.tendon_force) << R"(\times)" << widened(5, 1, s.yp) << "-"
       << widened(12, 0, s.tendon_force_p) << R"(\times)" << widened(5, 1, s.ypp) << "-" << widened(12, 0, s.bar_force)
       << R"(\times)" << widened(5, 1, s.ys) << "+" << widened(12, 0, s.bar_force_p) << R"(\times)"
       << widened(5, 1, s.ysp) << "=" << widened(10, 0, s.Np0II_ep0II) << R"(N\bullet mm$\\[9pt])" << endl;
  s.sigma_pcII = s.Np0II / s.A0 + s.Np0II_ep0II / s.W0;
  book << R"($\sigma_{pcII}=\frac{N_{p0II}}{A_0}+\frac{N_{p0II}e_{p0II}}{W_0}=\frac{)" << widened(12, 0, s.Np0II)
       << "}{" << widened(12, 0, s.A0) << R"(}+\frac{)" << widened(10, 0, s.Np0II_ep0II) << "}{" << widened(12, 0, s.W0)
       << "}=" << widened(7, 2, s.sigma_pcII) << R"(MPa$\\[9pt])" << endl;
  const float excess = s.sigma_ck - s.sigma_pcII;
  book << R"($\sigma_{ck}-\sigma_{pcII}=)" << widened(7, 2, s.sigma_ck) << "-" << widened(7, 2, s.sigma_pcII) << "="
       << widened(7, 2, excess) << R"(MPa$\\[9pt])" << endl;
  report << " σck-σpcII=" << widened(5, 2, s.sigma_ck) << "-" << widened(5, 2, s.sigma_pcII) << "="
         << widened(5, 2, excess) << "MPa" << endl;
  s.crack_checked = true;
  s.crack_free = excess <= s.ftk;
  if (s.crack_free) {
    report << " σck-σpcII≤Ftk=" << widened(5, 2, s.ftk) << "MPa,满足抗裂要求" << endl;
    book << R"($\sigma_{ck}-\sigma_{pcII}\leq f_{tk}=)" << widened(5, 2, s.ftk) << R"(MPa,$满足要求\\[9pt])" << endl;
    book << R"(符合裂缝控制等级为二级的抗裂要求\\[5pt])" << endl;
    book << R"(5)使用阶段裂缝宽度计算\\[5pt])" << endl;
    book << R"(使用阶段裂缝宽度不需要计算\\[5pt])" << endl;
  } else {
    report << " σck-σpcII>Ftk=" << widened(5, 2, s.ftk) << "MPa,不满足二级抗裂要求" << endl;
    book << R"($\sigma_{ck}-\sigma_{pcII}> f_{tk}=)" << widened(5, 2, s.ftk) << R"(MPa,$不满足二级抗裂要求\\[9pt])"
         << endl;
  }
}

// ------------------------------------------------------------------ step 5

// The crack width under Mk (GB 50010 7.1.2 and 7.1.4) of a section that is not
// crack-free. False when no prestress is left to form it with.
bool crack_width(const Pc3Vars& v, PretensionedState& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 5)使用阶段裂缝宽度计算" << endl;
  book << R"(5)使用阶段裂缝宽度计算\\[5pt])" << endl;
  // Mended: without prestress left after all losses the eccentricities below divided
  // by zero or by a negative force.
  // Mended: the stop came also where the lower steel's share σp0IIAp − σl5As was not
  // positive, while Np0II was (the text named Np0II ≤ 0); with ep measured to the
  // centre of Ap and As (below) that share divides nothing, and the stop is Np0II ≤ 0.
  if (s.Np0II <= 0.0f) {
    stop_no_prestress(s);
    return false;
  }
  const float ep0II = s.Np0II_ep0II / s.Np0II;
  book << R"($e_{p0II}=\frac{\sigma_{p0II}A_py_p-\sigma"_{p0lI}A"_py"_p-)"
       << R"(\sigma_{l5}A_sy_s+\sigma"_{l5}A"_sy"_s}{N_{p0II}}$\\[9pt])" << endl;
  book << R"(\begin{small})" << endl;
  book << R"($=\frac{()" << widened(6, 0, s.sigma_con) << "-" << widened(5, 1, s.sigma_l) << R"()\times)"
       << widened(7, 2, v.ARP) << R"(\times)" << widened(7, 1, s.yp) << "-(" << widened(6, 0, s.sigma_con) << "-"
       << widened(5, 1, s.sigma_lp) << R"()\times)" << widened(7, 1, v.APB) << R"(\times)" << widened(7, 1, s.ypp)
       << "-" << widened(7, 1, s.sigma_l5) << R"(\times)" << widened(7, 2, v.AS) << R"(\times)" << widened(7, 1, s.ys)
       << "+" << widened(7, 2, s.sigma_l5p) << R"(\times)" << widened(7, 2, v.ASB) << R"(\times)"
       << widened(7, 1, s.ysp) << "}{" << widened(12, 0, s.Np0II) << R"(}$\\[9pt])" << endl;
  book << R"(\end{small})" << endl;
  book << "$=" << widened(7, 2, ep0II) << R"(mm$\\[9pt])" << endl;

  book << R"($N_{p0II}$到预应力筋$A_p$和非预应力筋$A_s$合力点的距离\\[9pt])" << endl;
  // Mended (GB 50010 7.1.4): ep was measured to the point of the forces σp0IIAp and
  // −σl5As, which runs off as they near each other; ep = yps − ep0II runs to the
  // resultant point of the tension steel Ap and As, which take the same increment σsk
  // (the centre of their areas, to which h0 and z are measured as well).
  const float yps = (v.ARP * s.yp + v.AS * s.ys) / (v.ARP + v.AS);
  const float ep = yps - ep0II;
  s.ep = ep;
  book << R"($e_p=\frac{A_py_p+A_sy_s}{A_p+A_s}-e_{p0II}=\frac{)" << widened(7, 2, v.ARP) << R"(\times)"
       << widened(7, 1, s.yp) << "+" << widened(7, 2, v.AS) << R"(\times)" << widened(7, 1, s.ys) << "}{"
       << widened(7, 2, v.ARP) << "+" << widened(7, 2, v.AS) << "}-" << widened(7, 2, ep0II) << R"($\\[9pt])" << endl;
  book << "$=" << widened(7, 2, ep) << R"(mm$\\[9pt])" << endl;

  const float mk = v.XMK * 1.0e6f;
  const float e = ep + mk / s.Np0II;
  s.e = e;
  book << R"($e=e_p+\frac{M_k}{N_{p0II}}=)" << widened(7, 2, ep) << R"(+\frac{)" << widened(7, 2, v.XMK)
       << R"(\times10^6}{)" << widened(12, 0, s.Np0II) << "}=" << widened(7, 2, e) << R"(mm$\\[9pt])" << endl;
  // Mended (GB 50010 7.1.4): h'f is taken at most 0.2h0 in γ'f; the whole of a thick
  // flange lengthened z and gave the width too small.
  float hfp = v.HFA;
  if (hfp > 0.2f * s.h0) {
    hfp = 0.2f * s.h0;
    book << R"($h"_f>0.2h_0$,\ 取$h"_f=0.2h_0=)" << widened(6, 1, hfp) << R"(mm$\\[9pt])" << endl;
  }
  const float gamma_fp = flange_term(v.IBB, v.IB, hfp) / (real(v.IB) * s.h0);
  book << R"($\gamma"_f=\frac{(b"_f-b)h"_f}{bh_0}=\frac{()" << widened(4, v.IBB) << "-" << widened(4, v.IB)
       << R"()\times)" << widened(7, 1, hfp) << "}{" << widened(6, v.IB) << R"(\times)" << widened(6, 1, s.h0) << "}="
       << widened(6, 3, gamma_fp) << R"($\\[9pt])" << endl;
  const float ratio = s.h0 / e;
  float z = (0.87f - 0.12f * (1.0f - gamma_fp) * ratio * ratio) * s.h0;
  book << R"($z=[0.87-0.12(1-\gamma^’_f)(\frac{h_0}{e})^2]h_0$\\[9pt])" << endl;
  book << R"(\indent$=[0.87-0.12\times(1-)" << widened(5, 3, gamma_fp) << R"()\times(\frac{)" << widened(6, 1, s.h0)
       << "}{" << widened(7, 2, e) << R"(})^2]\times)" << widened(6, 1, s.h0) << "=" << widened(8, 1, z)
       << R"(mm$\\[9pt])" << endl;
  // Mended (GB 50010 7.1.4): z is taken at most 0.87h0; a flange with γ'f above 1 gave
  // a longer lever arm and a smaller σsk.
  if (z > 0.87f * s.h0) {
    z = 0.87f * s.h0;
    book << R"($z>0.87h_0$,\ 取$z=0.87h_0=)" << widened(8, 1, z) << R"(mm$\\[9pt])" << endl;
  }
  s.z = z;
  const float sigma_sk = (mk - s.Np0II * (z - ep)) / ((v.ARP + v.AS) * z);
  s.sigma_sk = sigma_sk;
  book << R"($\sigma_{sk}=\frac{M_k-N_{p0II}(z-e_p)}{(A_p+A_s)z}=\frac{)" << widened(7, 2, v.XMK) << R"(\times10^6-)"
       << widened(9, 0, s.Np0II) << R"(\times()" << widened(7, 2, z) << "-" << widened(7, 2, ep) << ")}{("
       << widened(7, 2, v.ARP) << "+" << widened(7, 1, v.AS) << R"()\times)" << widened(7, 2, z)
       << "}=" << widened(6, 1, sigma_sk) << R"(N/mm^2$\\[9pt])" << endl;

  float rho_te = (v.ARP + v.AS) / (0.5f * real(v.IB) * real(v.IH) + flange_term(v.IBF, v.IB, v.HF));
  book << R"($\rho_{te}=\frac{A_p+A_s}{0.5bh+(b_f-b)h_f}=\frac{)" << widened(7, 2, v.ARP) << "+" << widened(7, 1, v.AS)
       << R"(}{0.5\times)" << widened(4, v.IB) << R"(\times)" << widened(4, v.IH) << "+(" << widened(4, v.IBF) << "-"
       << widened(4, v.IB) << R"()\times)" << widened(7, 1, v.HF) << "}=" << widened(7, 5, rho_te) << R"($\\[9pt])"
       << endl;
  report << " ρte=" << widened(8, 5, rho_te) << endl;
  if (rho_te < 0.01f) {
    rho_te = 0.01f;
    report << " ρte＜0.01 取ρte=" << widened(8, 5, rho_te) << endl;
  }
  float psi = 1.1f - 0.65f * s.ftk / (rho_te * sigma_sk);
  book << R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)" << widened(4, 2, s.ftk) << "}{"
       << widened(7, 5, rho_te) << R"(\times)" << widened(5, 1, sigma_sk) << "}=" << widened(6, 4, psi) << R"($\\[9pt])"
       << endl;
  if (psi < 0.2f) {
    psi = 0.2f;
    book << R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])" << endl;
  }
  if (psi > 1.0f) {
    psi = 1.0f;
    book << R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])" << endl;
  }
  report << " σs1k=" << widened(9, 2, sigma_sk) << "MPa; ψ=" << widened(9, 4, psi) << endl;
  const int cs = std::clamp(v.IC, 20, 65);
  const float wmax = 1.5f * psi * sigma_sk * (1.9f * real(cs) + 0.08f * v.DEQ / rho_te) / v.EP;
  s.wmax = wmax;
  book << R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_s}{E_s}(1.9c_s+)"
       << R"(0.08\frac{d_{eq}}{\rho_{te}})$\\[9pt])" << endl;
  book << R"(\indent$=1.5\times)" << widened(5, 3, psi) << R"(\times\frac{)" << widened(9, 1, sigma_sk) << "}{"
       << widened(9, 0, v.EP) << R"(}(1.9\times)" << widened(2, cs) << R"(+\frac{0.08\times)" << widened(5, 2, v.DEQ)
       << "}{" << widened(9, 5, rho_te) << "})=" << widened(12, 4, wmax) << R"(mm$\\[9pt])" << endl;
  report << " Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es" << endl;
  report << " =1.5×" << widened(9, 4, psi) << "×" << widened(9, 1, sigma_sk) << "×(1.9×" << widened(3, cs) << "+0.08×"
         << widened(5, 2, v.DEQ) << "/" << widened(7, 5, rho_te) << ")/" << widened(7, 0, v.EP) << "="
         << widened(12, 4, wmax) << "mm" << endl;
  if (wmax <= 0.2f) {
    book << R"($w_{max}\leq 0.2mm$裂缝宽度满足要求。\\[5pt])" << endl;
    report << " Wmax≤0.2mm, 裂缝宽度满足要求。" << endl;
  } else {
    ++s.failures;
    book << R"($w_{max}>0.2mm$裂缝宽度不要满足要求！\\[5pt])" << endl;
    report << " Wmax>0.2mm, 裂缝宽度不要满足要求！" << endl;
  }
  return true;
}

// ------------------------------------------------------------------ step 6

// The cracking moment Mcr = (σpcII + γftk)W0 of formula 7.2.3-6, with its lines and
// those of γ in the book.
float cracking_moment(const Pc3Vars& v, PretensionedState& s) {
  Unit& book = calc_book();
  const float gamma = resistance_moment_factor(v.IB, v.IBB, v.IBF, v.IH, v.HF);
  const float mcr = (s.sigma_pcII + gamma * s.ftk) * s.W0;
  book << R"($M_{cr}=(\sigma_{pcII}+\gamma f_{tk})W_0=()" << widened(7, 2, s.sigma_pcII) << "+" << widened(5, 2, gamma)
       << R"(\times)" << widened(5, 2, s.ftk) << R"()\times)" << widened(9, 0, s.W0) << "="
       << widened(9, 2, mcr / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  s.gamma = gamma;
  s.Mcr = mcr;
  return mcr;
}

// The short-term stiffness of a section that cracks (GB 50010 7.2.3-2 and -3).
float cracked_stiffness(const Pc3Vars& v, PretensionedState& s) {
  Unit& book = calc_book();
  const float mcr = cracking_moment(v, s);
  float kappa = mcr / (v.XMK * 1.0e6f);
  // Mended: κcr just above 1 was written 1.000 beside "κcr>1.0"; it takes the digits that
  // tell it from 1.
  book << R"($\kappa_{cr}=\frac{M_{cr}}{M_k}=\frac{)" << widened(7, 2, mcr / 1.0e6f) << "}{" << widened(7, 2, v.XMK)
       << "}=" << apart(7, 3, kappa, 1.0f) << R"($\\[9pt])" << endl;
  // Mended (GB 50010 7.2.3): κcr above 1 is taken as 1.0; above 1 it made the cracked
  // stiffness greater than that of the uncracked section.
  if (kappa > 1.0f) {
    kappa = 1.0f;
    book << R"($\kappa_{cr}>1.0$,\ 取$\kappa_{cr}=1.0$\\[9pt])" << endl;
  }
  const float rho = (v.ARP + v.AS) / (real(v.IB) * s.h0);
  book << R"(纵向受拉钢筋配筋率$\rho=\frac{A_p+A_s}{bh_0}=\frac{)" << widened(7, 2, v.ARP) << "+" << widened(7, 1, v.AS)
       << "}{" << widened(4, v.IB) << R"(\times)" << widened(7, 1, s.h0) << "}=" << widened(7, 5, rho) << R"($\\[9pt])"
       << endl;
  const float gamma_f = flange_term(v.IBF, v.IB, v.HF) / (real(v.IB) * s.h0);
  book << R"($\gamma_f=\frac{(b_f-b)h_f}{bh_0}=\frac{()" << widened(4, v.IBF) << "-" << widened(4, v.IB) << R"()\times)"
       << widened(6, 1, v.HF) << "}{" << widened(4, v.IB) << R"(\times)" << widened(7, 1, s.h0)
       << "}=" << widened(5, 3, gamma_f) << R"($\\[9pt])" << endl;
  const float omega = (1.0f + 0.21f / (s.alpha_ep * rho)) * (1.0f + 0.45f * gamma_f) - 0.7f;
  book << R"($\omega=(1+\frac{0.21}{\alpha_E \rho})(1+0.45\gamma_f)-0.7=)"
       << R"((1+\frac{0.21}{)" << widened(5, 2, s.alpha_ep) << R"(\times)" << widened(6, 3, rho)
       << R"(})\times(1+0.45\times)" << widened(5, 3, gamma_f) << ")-0.7=" << widened(5, 2, omega) << R"($\\[9pt])"
       << endl;
  book << R"(短期刚度：\\[5pt])" << endl;
  const float bs = 0.85f * s.Ec * s.I0 / (kappa + (1.0f - kappa) * omega);
  book << R"($B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega}=)"
       << R"(\frac{0.85\times)" << widened(9, 0, s.Ec) << R"(\times)" << widened_exact(12, 0, s.I0, s.I0_shown) << "}{"
       << widened(5, 3, kappa) << "+(1-" << widened(5, 3, kappa) << R"()\times)" << widened(5, 2, omega)
       << "}=" << widened(12, 2, bs / 1.0e12f) << R"(\times10^{12}N\bullet mm^2$\\[9pt])" << endl;
  return bs;
}

// The long-term deflection under Mk and Mq less the camber, against l0/n of GB 50010
// table 3.4.3 (7.2.2, 7.2.5).
//
// Mended: the deflection fl and the camber fpl were written in F5.2, so that a beam
// deflecting 100 mm or more (h 350 over 11.25 m: 173.19) printed "f_l=…=*****mm"
// beside the verdict on it, and a camber below -9.99 mm as well; every value of this
// step and of the cracked stiffness is written in the narrowest field that holds it, a
// value that fits in the same bytes as before.
void deflection(const Pc3Vars& v, PretensionedState& s) {
  Unit& book = calc_book();
  brief_report() << " 6)使用阶段挠度验算" << endl;
  book << R"(6)使用阶段挠度验算\\[5pt])" << endl;
  if (s.crack_free) {
    book << R"(短期刚度：\\[5pt])" << endl;
    s.Bs = 0.85f * s.Ec * s.I0;
    book << R"($B_s=0.85E_cI_0=0.85\times)" << widened(9, 0, s.Ec) << R"(\times)" << widened_exact(12, 0, s.I0, s.I0_shown) << "="
         << widened(12, 2, s.Bs / 1.0e12f) << R"(\times10^{12}N\bullet mm^2$\\[9pt])" << endl;
  } else {
    s.Bs = cracked_stiffness(v, s);
  }
  book << R"(长期刚度,\ 取$\theta =2.0$\\[9pt])" << endl;
  s.B = v.XMK * s.Bs / (v.XMQ * (2.0f - 1.0f) + v.XMK);
  book << R"($B=\frac{M_k}{M_q(\theta -1)+M_k}B_s=\frac{)" << widened(12, 2, v.XMK) << "}{" << widened(6, 2, v.XMQ)
       << R"(\times(2-1)+)" << widened(12, 2, v.XMK) << R"(}\times)" << widened(12, 2, s.Bs / 1.0e12f)
       << R"(\times10^{12}=)" << widened(12, 2, s.B / 1.0e12f) << R"(\times10^{12}N\bullet mm^2$\\[9pt])" << endl;
  const float span = 1000.0f * v.XL;
  book << R"(荷载作用下构件长期挠度：\\[5pt])" << endl;
  s.fl = 5.0f * (v.XMK * 1.0e6f) * span * span / (48.0f * s.B);
  book << R"($f_l=\frac{5M_kl^2_0}{48B}=\frac{5\times)" << widened(7, 2, v.XMK) << R"(\times10^6\times)"
       << widened(6, 0, span) << R"(^2}{48\times)" << widened(7, 2, s.B / 1.0e12f) << R"(\times10^{12}}=)"
       << widened(5, 2, s.fl) << R"(mm$\\[9pt])" << endl;
  book << R"(预应力产生的反拱值：\\[5pt])" << endl;
  s.fpl = s.Np0II_ep0II * span * span / (4.0f * s.Ec * s.I0);
  book << R"($f_{pl}=\frac{N_{p0}e_{p0}l^2_0}{4E_cI_0}=\frac{)" << widened(11, 0, s.Np0II_ep0II) << R"(\times)"
       << widened(6, 0, span) << R"(^2}{4\times)" << widened(12, 0, s.Ec) << R"(\times)" << widened_exact(12, 0, s.I0, s.I0_shown)
       << "}=" << widened(5, 2, s.fpl) << R"(mm$\\[9pt])" << endl;
  book << R"(荷载作用下构件长期挠度减去预应力产生的反拱值：\\[5pt])" << endl;
  const float f = s.fl - s.fpl;
  book << "$f_l-f_{pl}=" << widened(7, 2, s.fl) << "-" << widened(7, 2, s.fpl) << "=" << widened(7, 2, f)
       << R"(mm$\\[9pt])" << endl;
  // Mended (GB 50010 Table 3.4.3): the limit was l0/200 at every span; the table takes
  // l0/250 from 7 m to 9 m and l0/300 above (the simply supported beam has its span as
  // l0), and the lines name it.
  //
  // Mended: the line of the verdict said "f_l ≤ l0/n" where f_l, printed above it, is the
  // whole deflection (31.62 mm against l0/200 = 25.00 mm, met); the check is on fl − fpl,
  // and the line names it with its value, as the brief report does.
  const int n = deflection_limit_ratio(v.XL);
  const float limit = span / real(n);
  if (f <= limit) {
    book << "$f_l-f_{pl}=" << widened(7, 2, f) << R"(mm\leq l_0/)" << widened(3, n) << "=" << widened(7, 0, span)
         << "/" << widened(3, n) << "=" << widened(7, 2, limit) << R"(mm$满足变形要求\\[9pt])" << endl;
  } else {
    ++s.failures;
    const int d = decimals_below(limit, f, 2);
    book << "$f_l-f_{pl}=" << widened(d + 5, d, f) << "mm> l_0/" << widened(3, n) << "=" << widened(7, 0, span)
         << "/" << widened(3, n) << "=" << widened(d + 5, d, limit) << R"(mm$不满足变形要求\\[9pt])" << endl;
    // Mended: the deflection beyond its limit, counted in the verdict, stood in the book
    // alone; the brief report, which the user prints, says it.
    brief_report() << " fl-fpl=" << widened(d + 5, d, f) << "mm>l0/" << widened(3, n) << "="
                   << widened(d + 5, d, limit) << "mm,不满足变形要求" << endl;
  }
}

// ------------------------------------------------------------------ step 7

// σp0II, ξb of the tendons (GB 50010 6.2.7-2) and the limit x ≤ ξbh0.
void balanced_depth(const Pc3Vars& v, PretensionedState& s, float h0, float& x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float sp0 = s.sigma_con - s.sigma_l;
  report << " σp0II=σcon-σl=" << widened(7, 0, s.sigma_con) << "-" << widened(7, 2, s.sigma_l) << "="
         << widened(7, 2, sp0) << "N/mm^2" << endl;
  book << R"($\sigma_{p0II}=\sigma_{con}-\sigma_l=)" << widened(7, 0, s.sigma_con) << "-" << widened(7, 2, s.sigma_l)
       << "=" << widened(7, 2, sp0) << R"(N/mm^2$\\[9pt])" << endl;
  // Mended (GB 50010 6.2.6): εcu = 0.0033 − (fcu − 50)·10⁻⁵ above C50; 0.0033 was taken
  // for every grade.
  const bool high = s.fcu > 50.0f;
  const float ecu = high ? 0.0033f - (s.fcu - 50.0f) * 1.0e-5f : 0.0033f;
  const Field ecu_text = high ? widened(7, 5, ecu) : Field{"0.0033"};
  const float xib = s.beta1 / (1.0f + 0.002f / ecu + (s.fpy - sp0) / (v.EP * ecu));
  book << R"($\xi_b=\frac{\beta_1}{1+\frac{0.002}{\varepsilon_{cu}}+)"
       << R"(\frac{f_{py}-\sigma_{p0II}}{E_s\varepsilon_{cu}}}=\frac{)" << widened(4, 2, s.beta1)
       << R"(}{1+\frac{0.002}{)" << ecu_text << R"(}+\frac{)" << widened(6, 0, s.fpy) << "-" << widened(7, 2, sp0)
       << "}{" << widened(9, 0, v.EP) << R"(\times)" << ecu_text << "}}=" << widened(5, 3, xib) << R"($\\[9pt])"
       << endl;
  const float xb = xib * h0;
  report << " ξb=" << widened(5, 3, xib) << ", ξb×h0=" << widened(7, 1, xb) << "mm" << endl;
  if (xb >= x) {
    book << R"($\xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(7, 1, h0) << "=" << widened(7, 1, xb)
         << R"(mm\geq x$\\[9pt])" << endl;
    return;
  }
  book << R"($\xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(7, 1, h0) << "=" << widened(7, 1, xb)
       << R"(mm<x$\\[9pt])" << endl;
  book << R"(取$x=\xi_bh_0=)" << widened(7, 1, xb) << R"(mm$\\[9pt])" << endl;
  report << " 取x=ξb×h0=" << widened(7, 1, xb) << "mm" << endl;
  x = xb;
}

// The depth h0 of the capacity, to the resultant of the forces fpyAp and fyAs of the
// lower tendons and bars (GB 50010 6.2.10), with its lines where there are bars As.
//
// Mended (GB 50010 6.2.10): h0 was that of the serviceability steps, to the centre of
// the areas Ap and As, below the resultant of their forces where the tendons are the
// higher steel (300 × 800, C40, Ap 600 at 120, As 1500 at 40: h0 737.1 for 712.4, Mu
// 827.06 kN·m for 794.14).
float capacity_depth(const Pc3Vars& v, const PretensionedState& s) {
  if (v.AS <= 0.0f) return s.h0;
  const float tendons = s.fpy * v.ARP;
  const float bars = s.fy * v.AS;
  const float a = (tendons * v.AD + bars * real(v.IA)) / (tendons + bars);
  const float h0 = real(v.IH) - a;
  calc_book() << R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{)" << widened(5, 0, s.fpy) << R"(\times)"
              << widened(7, 2, v.ARP) << R"(\times)" << widened(6, 1, v.AD) << "+" << widened(5, 0, s.fy) << R"(\times)"
              << widened(7, 1, v.AS) << R"(\times)" << widened(3, v.IA) << "}{" << widened(5, 0, s.fpy) << R"(\times)"
              << widened(7, 2, v.ARP) << "+" << widened(5, 0, s.fy) << R"(\times)" << widened(7, 1, v.AS) << "}="
              << widened(6, 1, a) << R"(mm$\\[9pt])" << endl;
  calc_book() << "$h_0=h-a=" << widened(4, v.IH) << "-" << widened(6, 1, a) << "=" << widened(7, 1, h0)
              << R"(mm$\\[9pt])" << endl;
  brief_report() << " h0=h-(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)=" << widened(4, v.IH) << "-" << widened(6, 1, a) << "="
                 << widened(7, 1, h0) << "mm" << endl;
  return h0;
}

// x below 2a': the moments about the upper bars (GB 50010 6.2.14), without σp0II and
// ξb.
float about_upper_bars(const Pc3Vars& v, const PretensionedState& s, float sp0p) {
  Unit& book = calc_book();
  const float h = real(v.IH);
  const float mu = s.fpy * v.ARP * (h - v.AD - real(v.IAB)) + s.fy * v.AS * (h - real(v.IA) - real(v.IAB)) +
                   (sp0p - s.fpyp) * v.APB * (real(v.IAPB) - real(v.IAB));
  book << R"($M_u=f_{py}A_p(h-a_p-a"_s)+f_yA_s(h-a_s-a"_s)+)"
       << R"((\sigma"_{p0II}-f"_{py})A"_{py}(a"p-a"_s)$\\[9pt])" << endl;
  book << "$=" << widened(5, 0, s.fpy) << R"(\times)" << widened(7, 2, v.ARP) << R"(\times()" << widened(4, v.IH) << "-"
       << widened(6, 1, v.AD) << "-" << widened(3, v.IAB) << ")+" << widened(5, 0, s.fy) << R"(\times)"
       << widened(7, 1, v.AS) << R"(\times()" << widened(4, v.IH) << "-" << widened(4, v.IA) << "-" << widened(4, v.IAB)
       << ")+(" << widened(7, 2, sp0p) << "-" << widened(6, 0, s.fpyp) << R"()\times)" << widened(7, 2, v.APB)
       << R"(\times()" << widened(4, v.IAPB) << "-" << widened(4, v.IAB) << R"()$\\[9pt])" << endl;
  return mu;
}

// The flexural capacity of the normal section (GB 50010 6.2.10 and 6.2.11) against M.
void capacity(const Pc3Vars& v, PretensionedState& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(7)正截面承载力计算\\[5pt])" << endl;
  const float sp0p = s.sigma_con - s.sigma_lp;
  book << R"($\sigma"_{p0II}=\sigma"_{con}-\sigma"_l=)" << widened(7, 0, s.sigma_con) << "-"
       << widened(7, 2, s.sigma_lp) << "=" << widened(7, 2, sp0p) << R"(N/mm^2$\\[9pt])" << endl;
  const float fy = s.fy;
  const float steel = s.fpy * v.ARP + fy * v.AS - fy * v.ASB + (sp0p - s.fpyp) * v.APB;
  const float a1fc = s.alpha1 * s.fc;
  const float h0 = capacity_depth(v, s);
  // The test x ≥ 2a' of the compression bars A's (GB 50010 6.2.10-4), a' = a's.
  //
  // Mended (GB 50010 6.2.10-4 and 6.2.14): without bars A's the test took a' = a'p of
  // the upper tendons, and below 2a'p the moments about A's, where there are none. The
  // moments of 6.2.14 hold where compression bars are counted, and a' is a's where the
  // tendons A'p are absent or in tension ((σ'p0 − f'py) > 0). A top flange 600 × 120 of
  // the worked beam with A'p 100 at 80 (σ'p0 − f'py = 401.73) and a's of 10 took the
  // concrete at 10 mm from the top face: Mu 206.65 kN·m for 199.09 of formula 6.2.10-1.
  const int a_comp = v.ASB > 0.1f ? v.IAB : 0;
  float mu = 0.0f;
  // Mended: a section without top flange divided by b'f = 0 here and took its type
  // from the comparison of that quotient; it is of the second type, without the
  // first-type depth.
  const bool flange = v.IBB > v.IB && v.HFA > 0.0f;
  float x = 0.0f;
  if (flange) {
    x = steel / (a1fc * real(v.IBB));
    book << R"($x=\frac{f_{py}A_p+f_yA_s-f"_yA"_s+)"
         << R"((\sigma"_{p0II}-f"_{py})A"_p}{\alpha_1f_cb"_f}$\\[9pt])" << endl;
    book << R"($=\frac{)" << widened(6, 0, s.fpy) << R"(\times)" << widened(7, 2, v.ARP) << "+" << widened(5, 0, fy)
         << R"(\times)" << widened(7, 1, v.AS) << "-" << widened(6, 0, fy) << R"(\times)" << widened(7, 1, v.ASB)
         << "+(" << widened(7, 2, sp0p) << "-" << widened(6, 0, s.fpyp) << R"()\times)" << widened(7, 2, v.APB) << "}{"
         << widened(5, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.IBB) << "}="
         << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
    report << R"( x={Fpy×Ap+Fy×As-F"y×A"s+(σp0II-F"py)×A"P}/)"
           << R"({α1×Fc×b"f}=)" << widened(7, 1, x) << "mm" << endl;
  }
  if (flange && x <= v.HFA) {
    report << R"( x≤h"f=)" << widened(5, 1, v.HFA) << "mm, 属于第一类T形截面" << endl;
    book << R"($x\leq h"_f=)" << widened(5, 1, v.HFA) << R"(mm$属于第一类T形截面\\[5pt])" << endl;
    if (x >= 2.0f * real(a_comp)) {
      balanced_depth(v, s, h0, x);
      mu = a1fc * real(v.IBB) * x * (h0 - x / 2.0f) + fy * v.ASB * (h0 - real(v.IAB)) -
           (sp0p - s.fpyp) * v.APB * (h0 - real(v.IAPB));
      book << R"($M_u=\alpha_1f_cb"_fx(h_0-x/2)+f"_yA"_s(h_0-a"_s)-)"
           << R"((\sigma"_{p0II}-f"_{py})A"_{py}(h_0-a"_p)$\\[9pt])" << endl;
      book << "$=" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.IBB)
           << R"(\times)" << widened(7, 1, x) << R"(\times()" << widened(7, 1, h0) << "-" << widened(7, 1, x) << "/2)+"
           << widened(5, 0, fy) << R"(\times)" << widened(7, 1, v.ASB) << R"(\times()" << widened(6, 1, h0) << "-"
           << widened(4, v.IAB) << ")-(" << widened(7, 2, sp0p) << "-" << widened(6, 0, s.fpyp) << R"()\times)"
           << widened(6, 0, v.APB) << R"(\times()" << widened(6, 1, h0) << "-" << widened(4, v.IAPB) << R"()$\\[9pt])"
           << endl;
    } else {
      mu = about_upper_bars(v, s, sp0p);
    }
  } else {
    report << " 第二类T形截面，重求x！" << endl;
    book << R"(第二类T形截面，重求$x$！\\[5pt])" << endl;
    const float overhang = flange_term(v.IBB, v.IB, v.HFA);
    x = (steel - a1fc * overhang) / (a1fc * real(v.IB));
    book << R"($x=\frac{f_{py}A_p+f_yA_s-f"_yA"_s+)"
         << R"((\sigma"_{p0II}-f"_{py})A"_p-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$\\[9pt])" << endl;
    book << R"(\begin{small})" << endl;
    book << R"($=\frac{)" << widened(6, 0, s.fpy) << R"(\times)" << widened(7, 2, v.ARP) << "+" << widened(5, 0, fy)
         << R"(\times)" << widened(7, 1, v.AS) << "-" << widened(6, 0, fy) << R"(\times)" << widened(7, 1, v.ASB)
         << "+(" << widened(7, 2, sp0p) << "-" << widened(6, 0, s.fpyp) << R"()\times)" << widened(7, 2, v.APB) << "-"
         << widened(5, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times()" << widened(4, v.IBB) << "-"
         << widened(4, v.IB) << R"()\times)" << widened(6, 1, v.HFA) << "}{" << widened(5, 2, s.alpha1) << R"(\times)"
         << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.IB) << R"(}$\\[9pt])" << endl;
    book << R"(\end{small})" << endl;
    book << "$=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
    report << R"( x={Fpy×Ap+Fy×As-F"y×A"s+(σp0II-F"py)×A"P-α1×Fc×(b"f-b)h"f}/)"
           << R"({α1×Fc×b}=)" << widened(7, 1, x) << "mm" << endl;
    // Mended (GB 50010 6.2.14): a compression zone shallower than 2a' was taken with the
    // whole moment f'yA's(h0 − a's) of the compression bars, which they cannot develop
    // there, as in the first type; the moments are taken about the upper bars (300 ×
    // 300, C40, Ap 500 at 50, A's 880 at 60: x = 59.9, Mu 135.71 kN·m for 125.40).
    if (x < 2.0f * real(a_comp)) {
      mu = about_upper_bars(v, s, sp0p);
    } else {
      balanced_depth(v, s, h0, x);
      mu = a1fc * real(v.IB) * x * (h0 - x / 2.0f) + a1fc * overhang * (h0 - v.HFA / 2.0f) +
           fy * v.ASB * (h0 - real(v.IAB)) - (sp0p - s.fpyp) * v.APB * (h0 - real(v.IAPB));
      book << R"($M_u=\alpha_1f_cbx(h_0-x/2)+\alpha_1f_c(b"_f-b)h"_f(h_0-h"_f/2)+f"_yA"_s(h_0-a"_s)-)"
           << R"((\sigma"_{p0II}-f"_{py})A"_{py}(h_0-a"_p)$\\[9pt])" << endl;
      book << "$=" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(4, v.IB)
           << R"(\times)" << widened(7, 1, x) << R"(\times()" << widened(7, 1, h0) << "-" << widened(7, 1, x) << "/2)+"
           << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times()" << widened(4, v.IBB) << "-"
           << widened(4, v.IB) << R"()\times)" << widened(7, 1, v.HFA) << R"(\times()" << widened(7, 1, h0) << "-"
           << widened(7, 1, v.HFA) << R"(/2)$\\[9pt])" << endl;
      book << "$+" << widened(5, 0, fy) << R"(\times)" << widened(7, 1, v.ASB) << R"(\times()" << widened(6, 1, h0)
           << "-" << widened(4, v.IAB) << ")-(" << widened(7, 2, sp0p) << "-" << widened(6, 0, s.fpyp) << R"()\times)"
           << widened(6, 0, v.APB) << R"(\times()" << widened(6, 1, h0) << "-" << widened(4, v.IAPB) << R"()$\\[9pt])"
           << endl;
    }
  }
  book << "$=" << widened(9, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " Mu=" << widened(9, 2, mu / 1.0e6f) << "kN·m" << endl;
  s.Mu = mu;
  const float m = v.XM * 1.0e6f;
  if (mu >= m) {
    report << " Mu≥M, 正截面承载力满足要求。" << endl;
    book << R"($M_u\geq M$,\ 正截面承载力满足要求。\\[5pt])" << endl;
  } else if (mu >= 0.98f * m) {
    // A shortfall within 2 % is reported as an approximate pass and not counted.
    s.approximate_capacity = true;
    report << " Mu≥0.98M, 正截面承载力近似满足要求。" << endl;
    book << R"($M_u\geq 0.98M$,\ 正截面承载力近似满足要求。\\[5pt])" << endl;
  } else {
    ++s.failures;
    report << " Mu＜M, 正截面承载力不满足要求！" << endl;
    book << R"($M_u<M$,\ 正截面承载力不满足要求！\\[5pt])" << endl;
  }
}

// Mu against the cracking moment (GB 50010 10.1.17: Mu ≥ Mcr, Mcr of formula 7.2.3-6);
// a section that is crack-free under Mk has its Mcr worked here.
//
// Mended (GB 50010 10.1.17): the capacity was held to M alone; a beam of little
// prestress under a small M passed with Mu below its cracking moment, and would fail as
// it cracks (the worked beam with Ap 60 and M 30: Mu 30.52 kN·m for Mcr 68.1).
void capacity_against_cracking(const Pc3Vars& v, PretensionedState& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(预应力混凝土受弯构件的正截面受弯承载力应符合$M_u\geq M_{cr}$(GB50010-2010第10.1.17条)：\\[5pt])" << endl;
  if (s.crack_free) cracking_moment(v, s);
  const Field mcr = widened(9, 2, s.Mcr / 1.0e6f);
  s.below_cracking = s.Mu < s.Mcr;
  if (!s.below_cracking) {
    report << " Mu≥Mcr=" << mcr << "kN·m, 满足GB50010-2010第10.1.17条要求。" << endl;
    book << R"($M_u\geq M_{cr}=)" << mcr << R"(kN\bullet m$,\ 满足GB50010-2010第10.1.17条要求。\\[5pt])" << endl;
    return;
  }
  ++s.failures;
  report << " Mu＜Mcr=" << mcr << "kN·m, 不满足GB50010-2010第10.1.17条要求！" << endl;
  book << R"($M_u<M_{cr}=)" << mcr << R"(kN\bullet m$,\ 不满足GB50010-2010第10.1.17条要求！\\[5pt])" << endl;
}

}  // namespace

// γm of table 7.2.4 of GB 50010 by the shape of the section; the top flange b'f is in
// compression, the bottom flange bf in tension.
void FDGAMM(int b, int bfa, int bf, int h, float hf, float& gamma_m) {
  if (b < 0 || bfa < 0 || bf < 0) return;
  const bool wide = real(bf) / real(b) > 2.0f && hf / real(h) < 0.2f;
  if (bfa == 0 && bf == 0) {
    gamma_m = 1.55f;
  } else if (bf == 0) {
    gamma_m = 1.50f;
  } else if (bfa > 0) {
    gamma_m = 1.45f;
    if (wide) {
      gamma_m = 1.35f;
      if (bfa > bf) gamma_m = 1.35f + 0.15f * (real(bf) - real(b)) / real(bfa);
    }
  } else {
    gamma_m = wide ? 1.40f : 1.50f;
  }
}

float resistance_moment_factor(int b, int bfa, int bf, int h, float hf) {
  Unit& book = calc_book();
  float gamma_m = 0.0f;
  FDGAMM(b, bfa, bf, h, hf, gamma_m);
  book << R"(由截面尺寸查砼规范表7.2.4,\ 得$\gamma_m =)" << widened(5, 2, gamma_m) << R"($\\[9pt])" << endl;
  // Mended (GB 50010 7.2.4): h is taken at least 400 mm and at most 1600 mm in γ; a
  // shallower section had γ, Mcr and the stiffness too high.
  const int hg = std::clamp(h, 400, 1600);
  if (hg != h) {
    book << "$h=" << widened(4, h)
         << (h < hg ? R"(mm<400mm$,\ 取$h=400mm$\\[9pt])" : R"(mm>1600mm$,\ 取$h=1600mm$\\[9pt])") << endl;
  }
  const float gamma = (0.7f + 120.0f / real(hg)) * gamma_m;
  book << R"($\gamma=(0.7+120/h)\gamma_m =(0.7+120/)" << widened(4, hg) << R"()\times)" << widened(5, 2, gamma_m)
       << "=" << widened(5, 2, gamma) << R"($\\[9pt])" << endl;
  return gamma;
}

void pretension_zone_ratio(const PretensionZone& z) {
  const float steel = z.post_tensioned ? z.bars : z.bars + z.tendons;
  const float percent = 100.0f * steel / z.area;
  const bool ok = percent >= 0.15f;
  // The zone's steel as each module names it: A's + A'p of the top, As + Ap of the bottom,
  // the tendons of a post-tensioned member left out.
  const std::string prime = !z.top ? "" : z.post_tensioned ? "^’" : "\"";
  const std::string names = "A" + prime + "_s" + (z.post_tensioned ? "" : "+A" + prime + "_p");
  const Line areas = z.post_tensioned ? Line() << widened(7, 1, z.bars)
                                      : Line() << widened(7, 1, z.bars) << "+" << widened(7, 2, z.tendons);
  const std::string left_out = z.post_tensioned ? "(后张法构件不计入$A" + prime + "_p$)" : "";
  calc_book() << (z.top ? "施工阶段截面上边缘" : "施工阶段截面下边缘") << R"(出现拉应力，预拉区纵向钢筋配筋率$\frac{)" << names
              << R"(}{A}=\frac{)" << areas << "}{" << widened(9, 0, z.area) << "}=" << widened(6, 3, percent)
              << (ok ? R"(\%\geq 0.15\%$,\ 满足GB50010-2010第10.1.11条要求)"
                     : R"(\%<0.15\%$，GB50010-2010第10.1.11条：预拉区纵向钢筋的配筋率不宜小于0.15\%)")
              << left_out << R"(\\[9pt])" << endl;
  if (ok) return;
  const std::string brief_prime = !z.top ? "" : z.post_tensioned ? "″" : "\"";
  const std::string brief_names =
      z.post_tensioned ? "A" + brief_prime + "s" : "(A" + brief_prime + "s+A" + brief_prime + "p)";
  brief_report() << " 预拉区配筋率" << brief_names << "/A=" << widened(6, 3, percent)
                 << "%<0.15%,GB50010-2010第10.1.11条:不宜小于0.15%" << endl;
}

bool pretensioned_service_steps(const Pc3Vars& v, PretensionedState& s) {
  crack_resistance(v, s);
  if (!s.crack_free && !crack_width(v, s)) return false;
  deflection(v, s);
  return true;
}

void pretensioned_capacity_and_verdict(const Pc3Vars& v, PretensionedState& s) {
  capacity(v, s);
  capacity_against_cracking(v, s);
  std::string text;
  if (s.failures > 0) {
    text = Line() << "承载力、抗裂、变形和施工阶段要求中有" << widened(2, s.failures) << "项不满足要求";
  } else {
    text = "满足承载力、抗裂、变形和施工阶段四项要求";
  }
  WDialogPutString(dlg::kResult, squeezed(text + pretensioned_notes(s, false), 2));
}

// Mended: the two results that the brief report names and the count leaves out were not
// said where the user reads the verdict: a capacity up to 2 % below M (正截面承载力近似
// 满足要求, Mu 177.75 for M 180 read "满足…四项要求") and a section that is not
// crack-free (不满足二级抗裂要求) whose crack width passes. The notes stand in the field
// beside the count.
// Mended: the crack resistance was noted only where every counted check was met, so that
// a release check found not met dropped it (the count read "1项不满足", the report two
// verdicts); a stop, which shows no count, dropped what the steps before it found (Np0II
// ≤ 0 after a section found not crack-free).
std::string pretensioned_notes(const PretensionedState& s, bool stopped) {
  std::string notes;
  if (stopped) {
    if (s.release_failed) notes = "施工阶段不满足";
    // The crack width is reached only where the section is not crack-free.
    if (s.crack_checked && !s.crack_free) notes = joined(notes, "二级抗裂不满足");
  } else {
    if (s.approximate_capacity) notes = "承载力近似满足";
    if (!s.crack_free && s.wmax <= 0.2f) notes = joined(notes, "二级抗裂不满足");
  }
  notes = joined(notes, s.cover_note);
  return notes.empty() ? std::string() : "(" + notes + ")";
}

}  // namespace zoq
