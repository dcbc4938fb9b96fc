#pragma once
// The section preview with bars that most module dialogs show in their picture field
// and redraw whenever a value changes.
namespace zoq {

// Draws into the picture field that the caller selected (IGrSelect(3, 1003)) the
// cross-section of B x H mm with `count` longitudinal bars placed by count and width,
// B and H written as numbers:
//   type 7 a box whose wall is `extra` mm thick; 1 and 2 a rectangle;
//   B = 0 (or a width drawn narrower than one unit) a circle of diameter H, its
//   outline of radius h for type 1 and 1.1 h for type 2, none for other types;
//   extra 212 or 221 (the biaxial column modules) adds the moment vectors Mx and My.
// Repaints the whole field; keeps nothing between calls.
void BPUTFIG1(int type, int count, int b, int h, int extra);

// The same section with its bars as a design of the rectangular columns places them (the
// check, the ratios and the spacing of the design take the same places): nh on the bottom
// and the top face and nv on each side face, corners included, the others evenly from
// corner bar to corner bar, the corner bars' centres a mm in from both faces. A section
// without a width, or fewer than two bars on a face, is drawn by BPUTFIG1.
void placed_bars_preview(int type, int b, int h, int a, int nh, int nv, int extra);

}  // namespace zoq
