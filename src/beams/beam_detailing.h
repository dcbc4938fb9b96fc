#pragma once
// The detailing rules of beams that several beam modules share: the longitudinal bars of
// a frame beam end in seismic design by the seismic grade, as modules 103, 104 and 115
// hold them (the ratio of the bottom to the top bars at the end, 11.3.6-2, the two through
// bars of each face and the most tension bars at the end, 11.3.7); what seismic design
// without a grade leaves out; the side bars of a deep web (9.2.13).

namespace zoq {

struct SeismicEndBars {
  // The least ratio of the bottom to the top bars at the end (11.3.6-2, 不应): 0.5 at
  // grade one, 0.3 at grades two and three; no rule at grade four (0).
  float bottom_over_top = 0.0f;
  // The two bars over the length of each face (11.3.7, 应): 2φ14 at grades one and two,
  // 2φ12 at three and four: their diameter, and their area in mm².
  int through_d = 0;
  float through_area = 0.0f;
};

// The rules of seismic grade 1 to 4 (any other grade: none, zeros).
SeismicEndBars seismic_end_bars(int grade);

// Whether a check's bars fall short of a least area: an area at it, within the REALs'
// rounding of the product that gives it (0.004 × 125000 = 500.00003), meets it.
inline bool short_of(float area, float least) { return area < least * (1.0f - 1.0e-5f); }

// The tension bars of a beam end are not to pass 2.5 % of b h0 (11.3.7, 不宜): a
// reminder in the book and the brief report where ρ, a ratio, passes it; true then.
bool reminded_of_most_end_steel(float rho);

// The seismic design of dialogs 105 and 106 (modules 101, 102, 105, 106, 109, 110)
// takes no seismic grade: γRE alone is applied, while 11.3.1 (the depth of the
// compression zone at the beam end), Table 11.3.6-1 (its least tension bars), Table
// 11.3.6-2 (its stirrups) and 11.3.8 (the legs' spacing) depend on the grade. The book
// and the brief report say so and name the modules that take the grade; result 1049
// says it in short, `shear` for the shear modules. Without seismic design 1049 is blank.
void seismic_grade_unknown(bool seismic, bool shear);

// The stirrups of a frame beam end's dense zone at any seismic grade (Table 11.3.6-2):
// the spacing no more than hb/4 and 150 mm (grades one and two also 100 mm, and 6 d or
// 8 d of the longitudinal bars, which dialog 106 does not know), cut down to whole
// millimetres; a spacing `s` beyond it is named in both files and in result 1049 beside
// the line of the missing grade: the design (109) gives the end zone that spacing, the
// check (110) says that the stirrups do not meet it as those of an end zone. Nothing
// where s is within it.
void end_zone_spacing_without_grade(int h, float s, bool design);

// A web at least 450 mm high (hw as 6.3.1 takes it) takes longitudinal bars on both
// faces (9.2.13): each face at least 0.1 % of b hw (应), spaced no more than 200 mm (宜).
// The flexural designs (101, 103, 105, 107) give the bending bars only: the brief report
// and the book print this requirement beside them. Nothing below 450 mm.
void side_bars_of_the_web(int b, float hw);

}  // namespace zoq
