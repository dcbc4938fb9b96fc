#pragma once
// The concrete and axial-force terms of the shear resistance of a rectangular column
// section (GB 50010-2010, 6.3.12, 6.3.14, 11.4.7 and 11.4.8), written into the brief
// report (unit 8) and the calculation book (unit 9) that the caller has opened.
//
// Forces in N (the axial force of CALCRVNE in kN), lengths in mm, stresses in N/mm².
// Shear span ratios λ are taken between 1 and 3.
namespace zoq {

// Tie area per unit spacing that the design shears need, mm²/mm.
struct TieDemand {
  float asvx_s = 0.0f;
  float asvy_s = 0.0f;
};

// CALVCRE, the seismic design of both directions (11.4.7, 11.4.8):
//   Vc  = 1.05 ft b h0 / (λ + 1), with λx, λy clamped in the caller's variables;
//   VcN = Vc + 0.056 N under compression (N at most 0.3 fc A), Vc - 0.2 N under tension
//         (not below 0);
//   Asv/s = (0.85 V - VcN) / (fyv h0), 0 where the concrete carries the shear.
// The x direction takes ft h b0 and b0, the y direction ft b h0 and h0, both ready made.
// `nt` is the axial force with tension positive. A report flag above 0 adds the brief
// lines of VcN and of the demand. The same variable may stand for λx and λy.
struct SeismicShearSection {
  float area = 0.0f;  // A, mm²
  float fc = 0.0f;
  float fyv = 0.0f;
  float nt = 0.0f;  // N, tension positive
};
// One direction: its shear span ratio λ (clamped in the caller's variable), its concrete
// term (ft h b0 for x, ft b h0 for y), its depth (b0, h0) and its shear V.
struct ShearDirection {
  float& lambda;
  float ft_term;
  float depth;
  float v;
};
TieDemand CALVCRE(int report_flag, const SeismicShearSection& s, const ShearDirection& x, const ShearDirection& y);

// CALCRVNE, the non-seismic shear capacity Vcal (N) of a section with ties Asv at
// spacing s (6.3.12, 6.3.14): 1.75 ft b h0 / (λ + 1) + fyv Asv h0 / s + 0.07 N, with
// N at most 0.3 fc A, or - 0.2 N under tension, and then not below fyv Asv h0 / s.
// λ = Hn / (2 h0) from the clear height Hn. `n_kn` is the axial force in kN,
// compression positive. The book shows the ties as `legs` bars of the kernel's area for
// `code`; the capacity takes Asv as passed.
struct ShearSection {
  float area = 0.0f;  // A, mm²
  float b = 0.0f, h0 = 0.0f;
  float fc = 0.0f, ft = 0.0f, fyv = 0.0f;
};
struct TieSet {
  int code = 0;  // diameter code
  int legs = 0;
  float asv = 0.0f;  // mm²
  float s = 0.0f;    // spacing, mm
};
float CALCRVNE(const ShearSection& c, const TieSet& t, float hn, float n_kn);

}  // namespace zoq
