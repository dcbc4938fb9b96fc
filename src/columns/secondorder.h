#pragma once
// The second-order effect of member deflection (P-δ) of a column under an axial force
// and end moments in one plane, GB 50010 6.2.3 and 6.2.4: whether it must be
// considered, and the factor Cm ηns on the larger end moment.
namespace zoq {

struct SecondOrder {
  float eta_ns = 1.0f;  // ηns (formula 6.2.4-3)
  float cm = 0.7f;      // Cm = 0.7 + 0.3 M1/M2, at least 0.7 (6.2.4-2)
  float factor = 1.0f;  // Cm ηns, at least 1.0
  bool slender = false; // lc/i above 100: the column is to be taken as a slender one
};

// The column as the factor takes it: a, h (the diameter D of a circle, the outer
// diameter of a ring) in mm; area A in mm²; `shape` above 0.1 a rectangle (the book
// names i = 0.289h), else a circle (0.25D); fc in N/mm²; lc and the radius of gyration
// i in mm.
struct SlenderSection {
  int a = 0;
  float area = 0.0f;
  float shape = 0.0f;
  int h = 0;
  float fc = 0.0f;
  float lc = 0.0f;
  float i = 0.0f;
};

// N in kN, compression positive; M1 (signed) and M2 in kN·m.
struct EndActions {
  float n = 0.0f;
  float m1 = 0.0f, m2 = 0.0f;
};

// The limit of the slenderness lc/i within which GB 50010 6.2.3 lets the effect go
// unconsidered: 34 − 12 M1/M2.
float slenderness_limit(float ratio);

// Whether the second-order effect of member deflection may be left out (GB 50010 6.2.3):
// only where all three hold, M1/M2 ≤ 0.9, the axial compression ratio N/(fc A) ≤ 0.9 and
// lc/i ≤ 34 − 12 M1/M2. `ratio` is M1/M2, `axial` N/(fc A), `slenderness` lc/i.
bool deflection_effect_left_out(float ratio, float axial, float slenderness);

// SCPDELTA writes its steps into the book and some lines into the brief report, both
// open. With M2 of next to nothing (below 0.01 kN·m) M1/M2 is taken as 0.
SecondOrder SCPDELTA(const SlenderSection& s, const EndActions& f);

}  // namespace zoq
