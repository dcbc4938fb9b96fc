#pragma once
// Column previews: the circular column section of the column-shear modules and the
// uniaxial column section with its bars along the bottom and top faces.
namespace zoq {

// Draws into the selected picture field the circular section of diameter D mm: the
// concrete circle, the hoop, the cross-ties of the pattern code (3 two diagonals,
// 4 a square, 5 and above the diagonals and a rhombus, others none), D as a number
// and six bars. The third argument is not read; callers pass 0.
void CIRCLEV(int d, int code, int unused);

// Draws into the selected picture field the column section of B x H mm with `count`
// bars along its bottom and top faces only, or for B = 0 the circular section of
// BPUTFIG1 (type 1 and 2 as there). No box and no moment vectors.
void BPUTFIG(int type, int count, int b, int h);

}  // namespace zoq
