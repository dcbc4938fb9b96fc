#pragma once
// The second-order moments of a rectangular column bent about both axes (P-δ between
// the column's ends, GB 50010 6.2.3 and 6.2.4), axis by axis: whether the effect must
// be considered, the factor Cm and the magnifier ηns. Used by the biaxial designs of
// modules 212 and 213; writes its steps into the brief report and the book, both open.
//
// x is the strong axis (Mx bends the section along its depth h), y the weak one (My
// along the width b). M2 is the end moment of larger magnitude, M1 the other with its
// sign (opposite signs mean double curvature); they are taken as entered.
namespace zoq {

// a_s the distance of the bars' centres from the near face (mm); area = b h (mm²);
// lambda_x = lc / ix with ix = h/√12, lambda_y = lc / iy with iy = b/√12; fc (N/mm²);
// lc the length between the supports (mm); n the axial force (kN, compression).
// The moments come in kN·m; every moment above the conversion threshold (1.0E-5 about
// x, 0.001 about y) is turned into N·mm in place, and on return mx2 and my2 hold the
// design moments (N·mm): Mx2 with its sign where x needs no second order, magnified
// moments positive. Call it once per calculation on the same variables.
struct BiaxialSlender {
  int as = 0;
  float area = 0.0f;
  float b = 0.0f, h = 0.0f;
  float lambda_x = 0.0f, lambda_y = 0.0f;
  float fc = 0.0f;
  float lc = 0.0f;
};
void YEQPDELTA(const BiaxialSlender& s, float n, float& mx1, float& mx2, float& my1, float& my2);

// The end moments of a column about both axes (kN·m as given; the design moments in
// N·mm once the second-order step has made them).
struct BiaxialEndMoments {
  float mx1 = 0.0f, mx2 = 0.0f, my1 = 0.0f, my2 = 0.0f;
};

// The second-order design moments of a seismic design: Cm ηns of the forces as they act
// (GB 50010 6.2.4: ζc and e0 = M2/N of N and of the end moments before γRE), then the
// design moments times γRE for the static problem (11.1.6), with their lines. n in kN;
// the moments as given (kN·m); returns the design moments (N·mm) times γRE.
BiaxialEndMoments seismic_design_moments(const BiaxialSlender& s, float n, float gamma, BiaxialEndMoments actual);

// The magnifier of one axis, formula 6.2.4-3: ηns = 1 + (lc/side)² ζc h0 / (1300 (e0 + ea))
// with e0 = M2 / N, ea = side / 30 but at least 20 mm, h0 = side − a_s.
struct Magnifier {
  float e0 = 0.0f;
  float ea = 0.0f;
  float h0 = 0.0f;
  float share = 0.0f;  // h0 / (1300 (e0 + ea))
  float eta = 1.0f;
};
// Without an axial force (nn, in N, 1 or less) e0 is unbounded: e0 is set to −1 and ηns is 1.0.
Magnifier magnifier(float m2, float nn, float side, int as, float lc, float zeta);

// The accidental eccentricity of GB 50010 6.2.5 in the design moments of a column in
// compression: e_i = e0 + ea about each axis that bends (6.2.17, 6.2.21), so the moment
// about x grows by N eax with eax = h/30 and the one about y by N eay with eay = b/30,
// each at least 20 mm. An axis without a moment (0.01 N·mm or less) has no eccentric
// direction and takes none. b, h in mm; nn the axial force in N; mx, my the design
// moments in N·mm, in place (their signs kept). Writes one book line and one brief line.
void accidental_eccentricity(float b, float h, float nn, float& mx, float& my);

}  // namespace zoq
