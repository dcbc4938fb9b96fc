#pragma once
// The check of a column with equal bars on its two faces (As = A's) out of the plane of
// bending, GB 50010 6.2.17 with 6.2.15: the column taken as an axial member, the moment
// left out, φ of its own length over the radius or the side out of the plane, f'y at most
// 400 (4.2.3); the bars of both faces carry N by their own ratio (the net area A − A's
// past 3 %, shared/axial_capacity.h). Where they do not, each face takes half of what
// carries it; where not even 5 % of the section does, the section is too small.
namespace zoq {

// The slenderness out of the plane as the lines print it: the book's symbol and the brief
// report's ("l_0/i_y", "Lo/iy"), the length (mm), what it is divided by (mm, with the
// decimals printed) and φ taken for it.
struct OutOfPlaneLength {
  const char* book = "l_0/b";
  const char* brief = "Lo/b";
  float l0 = 0.0f;
  float over = 0.0f;
  int over_decimals = 0;
  float phi = 1.0f;
};

// The column: N (N, compression; carried in double for the lines that print it whole), the
// area A of its section (mm²), fc and f'y (N/mm²).
struct AxialMember {
  float n = 0.0f;
  double n_exact = 0.0;
  float area = 0.0f;
  float fc = 0.0f, fyp = 0.0f;
};

enum class OutOfPlane { Holds, Raised, TooSmall };

// The check with its lines under the heading that the caller writes, the bars of each face
// `as` (mm²): Holds; Raised with `as` raised to half of what carries N; TooSmall where the
// bars that carry N pass 5 % of A, `rho` then the ratio (per cent) that they would take,
// the larger of it and the ratio of the bars given.
OutOfPlane out_of_plane_check(const OutOfPlaneLength& l, const AxialMember& m, float& as, float& rho);

// The stop where the check finds the section too small: the ratio `rho` (per cent) in the
// second result line, the dialog's third result line `result3` says the section is short,
// both files closed.
void out_of_plane_too_small(float rho, int result3);

}  // namespace zoq
