#include "walls/wall_lists.h"

#include <array>
#include <cmath>

#include "kit/kit.h"

namespace zoq {

namespace {

constexpr std::array<int, 6> kSpacings{100, 150, 200, 250, 300, 1000};
constexpr std::array<float, 4> kShearFactors{1.0f, 1.2f, 1.4f, 1.6f};

int selected(int field) {
  int position = -999;
  WDialogGetMenu(field, position);
  return position;
}

}  // namespace

void GTCOMBJS(int field, std::string_view, int& spacing) {
  const int p = selected(field);
  spacing = p >= 1 && p <= 6 ? kSpacings[static_cast<size_t>(p - 1)] : 200;
}

void STCOMBJS(int spacing, int field, std::string_view list) {
  int p = 1;
  for (size_t i = 0; i < kSpacings.size(); ++i) {
    if (kSpacings[i] == spacing) p = static_cast<int>(i) + 1;
  }
  WDialogPutMenu(field, list, 4, 6, p);
}

void GTCOMBCV(int field, std::string_view, float& factor) {
  const int p = selected(field);
  factor = p >= 2 && p <= 4 ? kShearFactors[static_cast<size_t>(p - 1)] : 1.0f;
}

void STCOMBCV(float factor, int field, std::string_view list) {
  for (size_t i = 0; i < kShearFactors.size(); ++i) {
    if (std::fabs(factor - kShearFactors[i]) < 0.05f) {
      WDialogPutMenu(field, list, 3, 4, static_cast<int>(i) + 1);
      return;
    }
  }
}

void GTCOMBCI(int field, std::string_view, float& gamma0) { gamma0 = selected(field) == 2 ? 1.1f : 1.0f; }

void STCOMBCI(float gamma0, int field, std::string_view list) {
  if (std::fabs(gamma0 - 1.0f) < 0.05f) {
    WDialogPutMenu(field, list, 3, 2, 1);
  } else if (std::fabs(gamma0 - 1.1f) < 0.05f) {
    WDialogPutMenu(field, list, 3, 2, 2);
  }
}

}  // namespace zoq
