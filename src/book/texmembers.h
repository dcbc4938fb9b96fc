#pragma once
// Book pictures of whole members: a two-way slab panel, a deep member on two supports,
// a beam with a circular web opening, a column between two floors and a beam-column
// joint. Each writes one LaTeX picture to the book (unit 9), right after the book
// header; sizes are millimetres.

namespace zoq {

// Two-way slab panel of spans lx x ly with the codes of its left, top, right and bottom
// edges (1 fixed: ticks outside, 0 simply supported: a dashed line inside, other
// values: no mark) and the moment directions.
void TEXFIGPL(int lx, int ly, int k1, int k2, int k3, int k4);

// The fixed outline of a deep flexural member on two supports.
void TEXFIGDB();

// Beam of web width b and depth h with a circular web opening of diameter d0 whose
// centre lies e0 below mid-height (negative: above), flanged when hf and bf are both
// 11 or more: the elevation with chords, diagonal bars and stirrups, and the section.
void TEXFIGBHOLC(int b, int h, int d0, int hf, int bf, int e0);

// The widest flange b'f that the dialog of a beam b x h with a circular opening takes:
// 989 units at a tenth of a unit per millimetre, 35/b for b of 351 mm and more, then
// times 500/h for h of 501 and more.
int widest_drawn_flange(int b, int h);

// Column of section bc x hc between the beams of two floors; ntr nonzero leaves out
// the upper beam on the right, nbr nonzero the lower one. u1 and u2 are not used.
void TEXFIG4(int bc, int hc, int u1, int u2, int ntr, int nbr);

// Beam-column joint: a plan (column bc x hc, or a circle of diameter hc when bc is 0;
// no plan when bc is negative) above an elevation, beams bb x hb with the eccentricity
// e, a beam on the left only when `one_sided` is not 0.
void TEXFIGJ0(int bc, int hc, int bb, int hb, int e, int one_sided);

// The content of the joint picture; `s` receives the scale in picture units per mm.
void TEXFIGJB(int bc, int hc, int bb, int hb, int e, int one_sided, float& s);

}  // namespace zoq
