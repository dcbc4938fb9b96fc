#pragma once
// Detailing rules of column ties (GB 50010-2010, 9.3.2 and 11.4.12 to 11.4.18): the
// largest spacing and smallest diameter in and outside the dense zone of a seismic
// column and in a non-seismic column, and the minimum volumetric ratio of the dense zone
// with the spacing a tie diameter then needs.
//
// A seismic grade is 1 to 4; any other value (the dialogs use 5) is non-seismic. d_bar
// is the diameter of the longitudinal bars (mm), ρ their ratio in per cent (3.0 is 3 %).
// Tie diameters are in mm, 7 standing for 6.5 mm. Nothing is kept between calls.
namespace zoq {

// A tie diameter and its spacing.
struct TieRule {
  int d = 0;       // mm
  float s = 0.0f;  // mm
};

// Dense zone of a seismic column (11.4.12): the largest spacing and the smallest tie
// diameter of the grade, stricter above 3 % of longitudinal steel, and the spacing not
// above the shorter side. Both values are set whatever the caller held.
TieRule SMAXDENR(int grade, int d_bar, float b, float h, float rho);

// Outside the dense zone (11.4.18): 10 d_bar for grades 1 and 2, 15 d_bar below, at most
// twice the dense spacing s_dense. Above 3 % of steel the tie d_tie is raised to 8 mm and
// the spacing kept to 10 d_bar and 200 mm.
float SMAXRND(int grade, int d_bar, int& d_tie, float rho, float s_dense);

// Non-seismic column (9.3.2): the spacing in whole mm, at most 400 mm, the shorter side
// and 15 d_bar (above 3 % of steel 10 d_bar and 200 mm); d_tie is raised to 6 mm (8 mm
// above 3 %) and to a quarter of d_bar, at most to 10 mm. 6.5 mm is never raised by the
// quarter rule.
int SMAXR5(int d_bar, float b, float h, float rho, int& d_tie);

// Smallest characteristic value λv,min of ordinary hoops by the grade and the axial
// ratio n (table 11.4.17, each band with an allowance of 0.001). A grade outside 1-4
// takes the values of grade 4.
float FDALMDR(int grade, float n);

// Floor of the volumetric ratio ρv (11.4.17): by the grade for an ordinary
// column (short flag 0) and a short one (flag 1); 0.004 for any other flag and grade.
float FDPVMINR(int short_flag, int grade);

// The minimum volumetric ratio of the dense zone and the spacing it asks of a tie.
struct MinimumTies {
  int d_out = 0;         // the diameter taken, mm (7 for 6.5 mm)
  float sum_l = 0.0f;    // Σl of the tie set, mm
  float lambda_v = 0.0f; // characteristic value λv
  float rho_v = 0.0f;    // volumetric ratio, a fraction
  float s = 0.0f;        // spacing for ρv, mm; 0 for a diameter the list does not hold
};

// PVMINR1: λv,min, ρv,min = λv fc/fyv (fc taken as 16.7 at least, fyv as 210 at least,
// 11.4.17), raised to the floor of FDPVMINR, Σl by FINDCL and the spacing of tie d_in
// (6, 6.5, 8, 10, 12, 14, 16 or 18 mm) for that ratio; a spacing below 80 mm takes the
// next diameter up to 16 mm, and a short column (flag 1) no more than 100 mm. b ≤ h;
// the core is (b-60)(h-60). Writes its brief-report and book lines; an fyv below 210
// also puts " ERROR! FJC小于210 in PVMINR" into the current editor window. For seismic
// grades 1 to 4.
MinimumTies PVMINR1(int grade, int d_in, int short_flag, float fc, float fyv, float n, float b, float h);

}  // namespace zoq
