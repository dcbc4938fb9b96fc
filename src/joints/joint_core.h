#pragma once
// The tie design of the core of a rectangular beam-column joint for a joint shear Vj
// (GB 50010 11.6.3, 11.6.4, 11.6.8): the effective width bj, the section limit, the
// concrete's resistance, the tie legs across the core, the spacing, the resistance of
// the ties and the volumetric ratio. RNDPJR9 of module 301 (the joint of a grade-1 frame
// at intensity 9) and RNDPJR of module 302 are one routine that differs in a few terms.
// Writes the brief report (unit 8), the book (unit 9) and fields 1025, 1026 and 1028 of
// dialog 103; ends neither file.
namespace zoq {

struct JointCore {
  int module = 301;  // 301: RNDPJR9; 302: RNDPJR
  int ap = 0;        // a' of the top beam bars, mm
  int d = 6;         // tie diameter code (7 for 6.5 mm)
  int grade = 1;     // seismic grade 1-3 (302)
  float area = 0;    // column area bc hc (302)
  float betac = 1, fc = 0, ft = 0, fyv = 0;
  float n = 0;       // axial force of the column above, N (302)
  float hb0 = 0;     // effective beam depth Hb - a
  float vj = 0;      // joint shear, N
  float bb = 0, bc = 0, hc = 0;
  int e0 = 0;        // eccentricity of the beam axis, mm, either sign
  float eta = 1;     // ηj as the joint is designed with it (restraint_factor)
  const char* eta_note = "";  // restraint_note of that ηj
};

// ηj, the restraint of the joint core by the orthogonal beams (GB 50010 11.6.3; 11.6.5
// and 11.6.6 take it for a circular column): 1.50 (1.25) only where the slab is cast in
// place, the beam and column axes coincide, every beam is at least half the column's
// width on its side and the orthogonal beams are at least 3/4 of the frame beam's depth;
// otherwise 1.00. At intensity 9 the clause asks 1.25 where 1.50 would apply ("对9度设防
// 烈度宜取1.25"): the joint's intensity is known (301 always 9, 303 by its box, 302 never),
// so the 1.50 of the list is taken as 1.25 there. The beam on one side only is refused by
// the dialog; the eccentricity e0 and the width bb against bc (against D on a circular
// column) are checked here, with their lines, and the book says that the conditions
// which are no input are assumed.
struct Restraint {
  float eta = 1.0f;
  bool reduced = false;  // the list's value above 1.00 was taken as 1.00
  bool nine = false;     // the list's 1.50 was taken as 1.25 at intensity 9
};
Restraint restraint_factor(float chosen, int bb, int width, int e0, bool circle, bool intensity_nine);

// What the section limit's result line adds where ηj was taken below the list's value.
const char* restraint_note(const Restraint& r);

// The designed spacing in whole mm; `ierr` is 1 when the section limit is exceeded, else 0.
int joint_core(const JointCore& j, int& ierr);

// Tie legs across the core of a column bc wide and the tie area that crosses it, in two-leg
// areas Asv2: 3 legs with a diamond tie (1.707) up to 410 mm, then one leg more every
// 200 mm (half an Asv2 each).
struct CoreLegs {
  int n = 3;
  float factor = 1.707f;
};
CoreLegs core_legs(float bc);

// The ties' area Asvj that counts in the joint's resistance: the legs within the
// effective width bj (GB 50010 11.6.4), taken as the share bj/bc of the legs spread over
// the column's width; where bj is narrower than bc, with its lines.
float ties_within_width(float asv, float bj, float bc);

}  // namespace zoq
