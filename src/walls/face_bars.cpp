// The bars of one face of an ordinary coupling beam as they are placed.
#include "walls/face_bars.h"

#include <algorithm>
#include <cmath>

#include "shared/bar_rules.h"
#include "walls/endbars.h"

namespace zoq {

namespace {

// The largest count of a row, and the diameters tried for it.
constexpr int kMostInRow = 20;
constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

// The most bars of d mm that one row holds with their outer centres `span` apart at the
// clear spacing of the face: 1 where two do not fit.
int most_in_row(float span, int d) {
  const float fd = static_cast<float>(d);
  int k = 1;
  while (k < kMostInRow && clear_spacing_in_row(span, k + 1, fd) >= face_clear_limit(d)) ++k;
  return k;
}

// n bars of one row, the smallest diameter of 12 to 40 mm that holds `as`.
std::optional<FaceBars> row_holding(float b, float a, int n, float as) {
  int d = 0;
  float area = 0.0f;
  if (!DETDIMA(d, n, as, area, 12, 40)) return std::nullopt;
  return one_row(b, a, n, d);
}

// Two layers of d mm: the outer full, the inner the rest (two at least), their centroid a
// from the face; none where they cannot hold `as` or the outer layer loses its cover.
std::optional<FaceBars> two_layers_of(float b, float a, int d, float as) {
  const float fd = static_cast<float>(d);
  const float span = b - 2.0f * a;
  const int k = most_in_row(span, d);
  if (k < 2) return std::nullopt;
  const float one = picked_bar_area(d);
  const int n = std::max(k + 2, static_cast<int>(std::ceil(as / one)));
  if (n > 2 * k) return std::nullopt;
  FaceBars f;
  f.n = n;
  f.d = d;
  f.area = static_cast<float>(n) * one;
  f.outer = k;
  f.pitch = fd + layer_clear_limit(d);
  f.outer_a = a - f.pitch * static_cast<float>(n - k) / static_cast<float>(n);
  f.clear = clear_spacing_in_row(span, k, fd);
  if (!cover_fits(f) || f.area < as) return std::nullopt;
  return f;
}

}  // namespace

float face_clear_limit(int d) { return beam_clear_spacing(true, static_cast<float>(d)); }

float layer_clear_limit(int d) { return beam_clear_spacing(false, static_cast<float>(d)); }

FaceBars one_row(float b, float a, int n, int d) {
  FaceBars f;
  f.n = n;
  f.d = d;
  f.area = static_cast<float>(n) * picked_bar_area(d);
  f.outer = n;
  f.outer_a = a;
  f.clear = clear_spacing_in_row(b - 2.0f * a, n, static_cast<float>(d));
  return f;
}

bool cover_fits(const FaceBars& f) { return cover_holds(f.outer_a, static_cast<float>(f.d)); }

bool spacing_fits(const FaceBars& f) { return f.clear >= face_clear_limit(f.d); }

std::optional<FaceBars> other_arrangement(float b, float a, float as, int n0) {
  auto fits = [](const std::optional<FaceBars>& f) { return f && cover_fits(*f) && spacing_fits(*f); };
  for (int n = n0; n <= kMostInRow; ++n) {
    if (const std::optional<FaceBars> f = row_holding(b, a, n, as); fits(f)) return f;
  }
  for (int n = n0 - 1; n >= 2; --n) {
    if (const std::optional<FaceBars> f = row_holding(b, a, n, as); fits(f)) return f;
  }
  std::optional<FaceBars> best;
  for (int d : kDiameters) {
    const std::optional<FaceBars> f = two_layers_of(b, a, d, as);
    if (f && (!best || f->area < best->area)) best = f;
  }
  return best;
}

}  // namespace zoq
