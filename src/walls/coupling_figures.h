#pragma once
// The elevation of a coupling beam between two wall piers with its diagonal bars: the
// screen previews of modules 905 (crossing diagonals) and 906 (concentrated diagonals)
// and their pictures in the calculation book. Sizes in mm, the angle α of the diagonal
// bars in degrees. Nothing is kept from one drawing to the next.
namespace zoq {

// The shared screen elevation: the piers, the beam h deep over the clear span ln (drawn
// 500 units long), the break lines and the values of ln and h (h where the lines of the
// drawing leave it room). Into the selected picture field.
void FIGLBX0(int h, float alpha, int ln);
// The elevation with the crossing diagonals of module 905.
void FIGLBCC(int h, float alpha, int ln);
// The elevation with the concentrated diagonals of module 906.
void FIGLBX(int h, float alpha, int ln);

// The shared book elevation, written inside the picture its caller opened.
void TEXFIGLBX0(int h, float alpha, int ln);
// The book picture of module 905: the elevation of a fixed size with the beam's own
// labels and the crossing diagonals.
void TEXFIGLBCC(int h, float alpha, int ln);
// The book picture of module 906.
void TEXFIGLBX(int h, float alpha, int ln);

}  // namespace zoq
