#pragma once
// Book pictures of member cross-sections: rectangles, T and I sections, circles and
// rings, boxes and confined column sections. Each writes one LaTeX picture to the book
// (unit 9), right after the book header; sizes are millimetres.
#include "book/section_outline.h"

namespace zoq {

// Rectangle, T with a top flange (bf > b) or a notch in the top edge (0 < bf < b),
// with its bars (bar_flag > 0), dimension labels (label_flag > 0) and, for biaxial
// bending, the moment arrows. `code` above 0.1 adds the top bars, 211.5 or more the
// arrows. The sixth argument is reserved (callers pass 0).
void TEXFIG0101(int bar_flag, int b, int h, int bf, int hf, int reserved, int label_flag, float code);

// The rectangle b x h with the longitudinal bars as a design of the rectangular columns
// placed them (the one placement of its check, ratios and spacing): nh on each face of
// width b and nv on each face of height h, corners included, the others evenly between the
// corner bars, whose centres lie a mm in from both faces. A line naming the placement,
// the picture with its two sizes.
void placed_bars_picture(int b, int h, int a, int nh, int nv);

// Circular or annular section: outer diameter `outer_d`, blue inner circle of diameter
// `d`, the inner diameter labelled when `label` > 0, internal ties by `pattern` (3 a
// cross, 4 a grid, 5 both). The first value selects this picture (callers pass 0).
void TEXZDCFIG(int first, int d, int label, int outer_d, int pattern);

// I, T or rectangular section of web width b and outlined height h with optional
// bottom and top flanges (the top one in whole millimetres), four corner bars
// (bars > 0) and, when the overall height h2 is above h, the part above drawn dashed.
// Gives the whole number nearest to h2 - h, the value written as the last label.
int TEXFIGIO(const SectionOutline& section);

// I, T or rectangular section with its width and depth (bottom flange bf x hf, top
// flange bft x hft; a zero width means no flange). `itype` changes nothing.
void TEXFIGI(int itype, int b, int h, int bf, int hf, int bft, int hft);

// Box section of outer size b x h and wall thickness t.
void TEXFIGBOX(int b, int h, int t);

// Rectangular column section b x h with its hoop and the inner hoop legs: nlb legs
// across the width and nlh across the depth (outer legs included), or a diamond hoop.
void TEXFIGST(int b, int h, int nlb, int nlh);

}  // namespace zoq
