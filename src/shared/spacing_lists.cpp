#include "shared/spacing_lists.h"

#include <array>

#include "kit/kit.h"

namespace zoq {

namespace {

constexpr std::array<int, 12> kSpacings = {100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200};

}  // namespace

void PUTSPANP(int field, int spacing) {
  int pos = 1;
  for (size_t i = 0; i < kSpacings.size(); ++i) {
    if (kSpacings[i] == spacing) {
      pos = static_cast<int>(i) + 1;
      break;
    }
  }
  WDialogPutMenu(field, kSlabSpacingList, 3, 12, pos);
}

void GETPLSPN(int field, int& spacing) {
  int pos = -999;
  WDialogGetMenu(field, pos);
  if (pos >= 1 && pos <= static_cast<int>(kSpacings.size())) spacing = kSpacings[static_cast<size_t>(pos - 1)];
}

}  // namespace zoq
