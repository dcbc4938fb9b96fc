#pragma once
// Module 1504: the check of a pretensioned beam or slab of rectangular, T, inverted-T
// or I section with tendons Ap and A'p and bars As and A's (GB 50010-2010, chapter 10):
// the transformed section, the control stress, the losses and the concrete stresses at
// release, then crack resistance, crack width, deflection with camber and the flexural
// capacity, with a verdict over the four groups of requirements.
#include "serviceability/dialog149.h"
#include "shell/registry.h"

namespace zoq {

// What the steps of ZOQ1504P hand on to the steps after them (N/mm², mm, N).
struct PretensionedState {
  // Materials.
  float fcu = 0, fc = 0, ftk = 0, fck = 0, fy = 0, Ec = 0, Es = 0;
  float fptk = 0, fpy = 0, fpyp = 0;
  float alpha_ep = 0;  // Ep / Ec, the tendons
  float alpha_es = 0;  // Es / Ec, the ordinary bars
  float alpha1 = 0, beta1 = 0;
  // The transformed section.
  float hb = 0, Ac = 0, A0 = 0, h0 = 0;
  float y0 = 0, y0p = 0, yp = 0, ypp = 0, ys = 0, ysp = 0;
  float I0 = 0, W0 = 0;
  // Control stress and losses.
  float sigma_con = 0;
  float sigma_lI = 0, sigma_l5 = 0, sigma_l5p = 0, sigma_lII = 0, sigma_lIIp = 0, sigma_l = 0, sigma_lp = 0;
  // Release.
  float Np0I = 0, Np0I_ep0I = 0, sigma_pc = 0, sigma_pcp = 0;
  // The checks found not met.
  int failures = 0;
};

// The calculation of 1504: writes the brief report and the book and closes both.
void ZOQ1504P(const Pc3Vars& v);

void register_pretensioned_beam(Registry& r);

}  // namespace zoq
