#include "beams/slab_lists.h"

#include <array>

#include "kit/kit.h"

namespace zoq {

namespace {

constexpr std::array<int, 4> kDiameters = {6, 8, 10, 12};
constexpr std::array<int, 10> kRatios = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12};

// Position (from 1) of a value in a table, 0 when it is not there.
template <size_t N>
int position_of(const std::array<int, N>& table, int value) {
  for (size_t i = 0; i < N; ++i) {
    if (table[i] == value) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The value at the selected position of a list field; `value` is kept without one.
template <size_t N>
void selected(int field, const std::array<int, N>& table, int& value) {
  int pos = -999;
  WDialogGetMenu(field, pos);
  if (pos >= 1 && pos <= static_cast<int>(N)) value = table[static_cast<size_t>(pos - 1)];
}

}  // namespace

void PUTDIMP(int field, int d) {
  int pos = position_of(kDiameters, d);
  if (pos > 0) WDialogPutMenu(field, kSlabDiameterList, 3, 4, pos);
}

void GETWIDEOFP(int field, int& ratio) { selected(field, kRatios, ratio); }

void STWIDEOFP(int ratio, int field) {
  int pos = position_of(kRatios, ratio);
  WDialogPutMenu(field, kSlabWidthList, 3, 10, pos > 0 ? pos : 1);
}

}  // namespace zoq
