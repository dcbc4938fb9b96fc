#pragma once
// Book picture of a shear-wall boundary element: the constrained element with its hoops
// and numbered ties, or the constructional element as a shaded region, at the end of a
// plain wall (hidden column), of a wall with a flange (flange wall) or at the corner of
// two walls (corner wall).

namespace zoq {

// A boundary element at a wall end as its pictures show it.
struct StripSection {
  int type = 0;   // 1 constrained, 2 constructional
  int shape = 0;  // 1 hidden column, 2 flange wall, 3 corner wall
  int code = 0;   // the constructional region: 1 the tall-building rule, 0 the concrete code
  int bw = 0;     // wall thickness, mm
  int bf = 0;     // flange thickness, mm
  // The numbers of the ties ② to ⑤ (1 to 5 drawn, other counts none).
  int ties2 = 0, ties3 = 0, ties4 = 0, ties5 = 0;
  int lc = 0;  // length of the constrained element, mm
};

// Writes the picture to the book (unit 9).
void TEXFSTRIPW(const StripSection& e);

}  // namespace zoq
