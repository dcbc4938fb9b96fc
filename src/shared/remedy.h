#pragma once
// The figures that a remedy names ("需a≥…", "需A"s≥…", "应取t≥…"): a need is written on the
// safe side of the value calculated, with the decimals that its dialog's field takes, so
// that the figure typed as printed meets the need.

namespace zoq {

// The least value with `decimals` decimals (0 for a field of whole millimetres) not below
// `need`: 37.5 → 38 for a whole-millimetre field, 5954.04 → 5954.1 at one decimal.
double need_up(double need, int decimals);

}  // namespace zoq
