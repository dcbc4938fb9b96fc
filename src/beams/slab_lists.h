#pragma once
// The option lists of the slab bars: bar spacing, bar diameter and the slab width as a
// multiple of its thickness. Dialogs 112 (module 114) and 117 (module 115) use them; the
// spacing pair PUTSPANP/GETPLSPN, which two coupling-beam dialogs use too, is in the
// module toolkit.
#include <string_view>

#include "shared/spacing_lists.h"

namespace zoq {

// Diameters 6, 8, 10, 12 mm, 4 items of 3 bytes.
inline constexpr std::string_view kSlabDiameterList = " 6  8 10 12 ";
// Slab width over slab thickness: 0, 1, 2, 3, 4, 5, 6, 8, 10, 12; 10 items of 3 bytes,
// kept as the dialogs have always shown them.
inline constexpr std::string_view kSlabWidthList = "  0  1  2  3  4 5  6  8 10 12 ";

// Fills the list field with the diameters and selects `d`; any other value leaves the
// field untouched.
void PUTDIMP(int field, int d);
// The selected width ratio; without a selection `ratio` keeps its value.
void GETWIDEOFP(int field, int& ratio);
// Fills the list field with the width ratios and selects `ratio` (any other value: the first).
void STWIDEOFP(int ratio, int field);

}  // namespace zoq
