#pragma once
// The record of an I, T, inverted-T or rectangular section, shared by its screen preview
// (FIGIO) and its book picture (TEXFIGIO); sizes in mm.

namespace zoq {

// The web b × h with a bottom flange bf × hf and a top flange bf2 × hf2 (a flange
// narrower than the web is left out) and, for an overall height h2 above h, the web
// carried up to h2 in dashed lines with the added height as a number.
struct SectionOutline {
  int bars = 0;  // > 0 four corner bars; < 0 the outline unfilled (preview); 0 neither
  int b = 0, h = 0;
  float bf = 0, hf = 0;
  float bf2 = 0, hf2 = 0;
  float h2 = 0;
};

}  // namespace zoq
