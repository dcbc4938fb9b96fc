#pragma once
// The preview of an I, T, inverted-T or rectangular section, the screen counterpart
// of the book's I-section picture.
namespace zoq {

// Draws into the selected picture field the web b x h (mm) with a bottom flange
// bf x hf and a top flange bf2 x hf2 (a flange narrower than the web is left out),
// and, for an overall height h2 above 1 mm, the web carried up to h2 in dashed lines
// with the added height as a number. k > 0 draws four corner bars; k < 0 draws the
// outline unfilled; k = 0 neither. `type` is not used (callers pass 13).
void FIGIO(int type, int k, int b, int h, float bf, float hf, float bf2, float hf2, float h2);

}  // namespace zoq
