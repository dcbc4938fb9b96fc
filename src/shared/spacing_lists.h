#pragma once
// The stirrup-spacing list of the slab-bar and coupling-beam dialogs (dialogs 112, 117,
// 133 and 134): spacings 100 to 200 mm, and its setter and getter.
#include <string_view>

namespace zoq {

// Spacings 100 to 200 mm, 12 items of 3 bytes.
inline constexpr std::string_view kSlabSpacingList = "100110120125130140150160170180190200";

// Fills the list field with the spacings and selects `spacing` (any other value: the first).
void PUTSPANP(int field, int spacing);
// The selected spacing; without a selection `spacing` keeps its value.
void GETPLSPN(int field, int& spacing);

}  // namespace zoq
