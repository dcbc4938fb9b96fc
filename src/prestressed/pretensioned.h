#pragma once
// Module 1504: the check of a pretensioned beam or slab of rectangular, T, inverted-T
// or I section with tendons Ap and A'p and bars As and A's (GB 50010-2010, chapter 10):
// the transformed section, the control stress, the losses and the concrete stresses at
// release, then crack resistance, crack width, deflection with camber and the flexural
// capacity, with a verdict over the four groups of requirements.
#include <string>

#include "prestressed/pretensioned_dialog.h"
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
  // I0 as the lines print it: carried in double where its print passes eight digits (it
  // prints whole, in mm⁴), the steps after taking I0 as REAL.
  double I0_shown = 0;
  // Control stress and losses.
  float sigma_con = 0;
  float sigma_lI = 0, sigma_l5 = 0, sigma_l5p = 0, sigma_lII = 0, sigma_lIIp = 0, sigma_l = 0, sigma_lp = 0;
  // Release.
  float Np0I = 0, Np0I_ep0I = 0, sigma_pc = 0, sigma_pcp = 0;
  // After all losses: the forces of the tendons (σcon − σl)Ap, (σcon − σ'l)A'p and of the
  // bars σl5As, σ'l5A's, their resultant and its moment about the centroid.
  float tendon_force = 0, tendon_force_p = 0, bar_force = 0, bar_force_p = 0;
  float Np0II = 0, Np0II_ep0II = 0;
  // Crack resistance: σck under Mk, σpcII of the bottom face, σck − σpcII ≤ ftk.
  float sigma_ck = 0, sigma_pcII = 0;
  bool crack_checked = false, crack_free = false;
  // Crack width (GB 50010 7.1.2 and 7.1.4): ep, e and z of Np0II, σsk and wmax.
  float ep = 0, e = 0, z = 0, sigma_sk = 0, wmax = 0;
  // Deflection: the stiffnesses (N·mm²), the deflection under load and the camber (mm).
  float Bs = 0, B = 0, fl = 0, fpl = 0;
  // The flexural capacity, N·mm, and whether it falls short of M by 2 % at most (the
  // approximate pass, not counted).
  float Mu = 0;
  bool approximate_capacity = false;
  // γ of the section resistance moment (GB 50010 7.2.4), the cracking moment Mcr of
  // formula 7.2.3-6 (N·mm) and whether Mu falls below it (10.1.17).
  float gamma = 0, Mcr = 0;
  bool below_cracking = false;
  // The checks found not met.
  int failures = 0;
  // Whether a release check (step 3) was found not met, and the note of the cover of the
  // lower bars (GB 50010 8.2.1-1; empty where it is met), which no count takes.
  bool release_failed = false;
  std::string cover_note;
};

// The notes that a result line of 1504 carries beside its own text: what the steps found
// not met that its text does not say (a stop: the release and the crack resistance found
// before it; the verdict: the approximate capacity and the crack resistance of grade two,
// which the count leaves out), and the cover of the lower bars; "(…)" or nothing.
std::string pretensioned_notes(const PretensionedState& s, bool stopped);

// The calculation of 1504: writes the brief report and the book and closes both.
void ZOQ1504P(const Pc3Vars& v);
// The same, with the values it worked (those of the steps it reached).
PretensionedState check_pretensioned_beam(const Pc3Vars& v);

// The plasticity coefficient γm of the section resistance moment (GB 50010 table 7.2.4)
// by the shape: b'f the top flange in compression, bf the bottom flange in tension, 0
// where there is none. A negative width leaves γm as it was.
void FDGAMM(int b, int bfa, int bf, int h, float hf, float& gamma_m);

// γ = (0.7 + 120/h)γm of GB 50010 7.2.4, h taken within 400 … 1600 mm and γm by
// FDGAMM, with their lines in the book (the post-tensioned beams take it as well).
float resistance_moment_factor(int b, int bfa, int bf, int h, float hf);

// The zone of a section in tension at transfer (预拉区), the top or the bottom face, with
// its ordinary bars and tendons (mm²) and the area A of the section.
struct PretensionZone {
  bool top = true;
  bool post_tensioned = false;
  float bars = 0, tendons = 0, area = 0;
};

// Its reinforcement ratio (GB 50010 10.1.11: (A's + A'p)/A 不宜小于 0.15 %, A'p not
// counted in a post-tensioned member), with its line in the book and, where it falls
// short, in the brief report.
void pretension_zone_ratio(const PretensionZone& z);

// Steps 4 to 6 of ZOQ1504P: crack resistance, the crack width of a section that is not
// crack-free and the deflection with the camber. False when the calculation stopped.
bool pretensioned_service_steps(const Pc3Vars& v, PretensionedState& s);
// Step 7, the flexural capacity, and the verdict in field 1025.
void pretensioned_capacity_and_verdict(const Pc3Vars& v, PretensionedState& s);

void register_pretensioned_beam(Registry& r);

}  // namespace zoq
