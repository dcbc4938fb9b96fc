#pragma once
// Tie rules of circular and annular columns (GB 50010 11.4.17 and the seismic shear terms
// of 11.4.7, 11.4.8 on the equivalent rectangle): the minimum ratio of the dense zone with
// the spacing a hoop diameter then needs, and the hoop area per unit spacing that a design
// shear needs; the hoop set itself is in shared/circular_hoops.h. Each writes its lines
// into the brief report (unit 8) and the book (unit 9); none keeps anything between calls.
#include "shared/circular_hoops.h"
#include "shared/shear_terms.h"

namespace zoq {

// The minimum ratio of the dense zone of a seismic circular column and its spacing.
struct CircularMinimum {
  int d_out = 0;          // the hoop diameter taken, mm
  float a_cor = 0.0f;     // core area, mm²
  float lambda_v = 0.0f;
  float rho_v = 0.0f;
  float s = 0.0f;         // spacing for ρv, mm
};

// PVMINC: λv,min by the grade and the axial ratio n, ρv,min = λv fc/fyv (fc at least
// 16.7), raised to the floor of 11.4.17, and the spacing of hoops d_in (6 to 18 mm) for
// it; a spacing below 80 mm takes the next diameter, a short column no more than 100 mm.
CircularMinimum PVMINC(int grade, int diameter, int c, int d_in, int short_flag, float fc, float fyv, float n);

// CALVCRCE: the seismic concrete and axial term of a circular or annular column on its
// equivalent rectangle, V_cN = 1.05 ft b h0 / (λ + 1) - 0.2 Nt under tension (not below
// 0), + 0.056 N under compression (N at most 0.3 fc A), and Asv/s = (0.85 V - V_cN) /
// (fyv h0), 0 where the concrete carries the shear. Nt is the axial force with tension
// positive, in N; λ is held within 1 and 3.
float CALVCRCE(int report_flag, const SeismicShearSection& s, float lambda, float ft_b_h0, float h0, float v);

}  // namespace zoq
