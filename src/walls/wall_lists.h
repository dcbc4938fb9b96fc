#pragma once
// The option lists of the wall dialogs (modules 901 and 902) that the kernel does not
// hold: the spacing of the horizontal distributed bars, the shear amplification factor
// of the strong-shear weak-bending rule and the importance factor γ0, each with its
// getter and setter. Getter (field, list, value out): the selected position gives its
// value, no selection or any other position the default. Setter (value, field, list):
// fills the field with the items and selects the value's position.
#include <string_view>

namespace zoq {

// Spacings 100, 150, 200, 250, 300 and 1000 mm, items of 4 bytes.
inline constexpr std::string_view kWallSpacingList = " 100 150 200 250 3001000";
// Shear amplification factors 1.0, 1.2, 1.4, 1.6, items of 3 bytes.
inline constexpr std::string_view kShearFactorList = "1.01.21.41.6";
// Importance factors 1.0 and 1.1, items of 3 bytes.
inline constexpr std::string_view kImportanceList = "1.01.1";
// Seismic grades one to four and non-seismic, items of 6 bytes; the position is the
// grade code NF (5 non-seismic).
inline constexpr std::string_view kWallGradeList = "  一级  二级  三级  四级非抗震";

// Spacing in mm; no selection gives 200. The setter selects position 1 for a spacing
// that the list does not hold.
void GTCOMBJS(int field, std::string_view list, int& spacing);
void STCOMBJS(int spacing, int field, std::string_view list);

// Shear amplification factor; no selection gives 1.0. The setter fills the list only
// for a factor within 0.05 of one of its items, and leaves the field as it is otherwise.
void GTCOMBCV(int field, std::string_view list, float& factor);
void STCOMBCV(float factor, int field, std::string_view list);

// Importance factor γ0; no selection gives 1.0. The setter fills the list only for a
// factor within 0.05 of 1.0 or 1.1.
void GTCOMBCI(int field, std::string_view list, float& gamma0);
void STCOMBCI(float gamma0, int field, std::string_view list);

}  // namespace zoq
