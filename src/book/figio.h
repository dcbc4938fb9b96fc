#pragma once
// The preview of an I, T, inverted-T or rectangular section, the screen counterpart
// of the book's I-section picture.
#include "book/section_outline.h"

namespace zoq {

// Draws the section into the selected picture field; the dashed part above h is drawn
// for an overall height h2 above 1 mm.
void FIGIO(const SectionOutline& section);

}  // namespace zoq
