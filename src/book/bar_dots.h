#pragma once
// The bars of the books' pictures of a section, drawn as dots that a reader can count:
// each a dot of its own, whole inside the outline, whatever the section's size. The
// sketch of the input and the picture of the bars as placed draw them by this one rule.

namespace zoq::bar_dots {

// The diameter of the dots of a picture whose nearest two bars are drawn `pitch` apart:
// the picture's own dot (`largest`) where the bars stand far enough apart for it; else
// two thirds of that spacing less the tenth that the centres are rounded to, so that a
// third of it parts any two; never less than 0.6, a dot still seen. To a tenth. Bars
// drawn within a point of each other (a section of 10 m with its bars 100 mm apart)
// cannot be drawn apart.
double diameter(double pitch, double largest);

// How far in from a face to draw the centres of a row of dots of diameter `d`, wanted
// `wanted` in: that, or where it would put a dot on the edge (less than its half, the
// edge's half width 0.4 and 0.2), that far instead, where the section is drawn wide
// enough (`across`) for two such rows a point apart.
double inset(double wanted, double d, double across);

// Where a picture draws the bars of a section drawn `across` wide and `up` deep: a row
// of two at the bottom, their centres `in_x` in from the sides and `in_bottom` up, and
// where it has top bars a row of two `in_top` down, in dots of diameter `d`.
struct Rows {
  double in_x = 0, in_bottom = 0, in_top = 0, d = 0;
};

// The rows of bars wanted `want_x` in from the sides, `want_bottom` up and, where the
// section has `top` bars, `want_top` down, in dots of at most `largest`: each place as
// wanted, or a third of what is drawn across or up where that is less, so that two rows
// part it in thirds; the dots by the rule above, none larger than its place leaves room
// for inside the outline, each moved in to show whole. A bottom row of more than two
// bars drawn `along` apart (a strip of slab) counts that spacing among the bars'.
Rows two_rows(double across, double up, double want_x, double want_bottom, bool top, double want_top,
              double largest, double along = 0);

}  // namespace zoq::bar_dots
