#pragma once
// Book picture of a shear-wall boundary element: the constrained element with its hoops
// and numbered ties, or the constructional element as a shaded region, at the end of a
// plain wall (hidden column), of a wall with a flange (flange wall) or at the corner of
// two walls (corner wall).

namespace zoq {

// ktype 1 constrained, 2 constructional; kbw 1 hidden column, 2 flange wall, 3 corner
// wall; kg 1 the tall-building rule, 0 the concrete-code rule for the constructional
// region; ib the wall thickness bw and ih the flange thickness bf (mm); i2 to i5 the
// numbers of the ties 2 to 5 (1 to 5 drawn, other counts none); lc the length of the
// constrained element (mm). Writes the picture to the book (unit 9).
void TEXFSTRIPW(int ktype, int kbw, int kg, int ib, int ih, int i2, int i3, int i4, int i5, int lc);

}  // namespace zoq
