#pragma once
// The screen preview of a T section, or of a rectangle with a groove in the middle of
// its top face (a beam whose top part is narrower than its web), in the picture field
// of a module dialog. The flanged-beam dialogs (modules 105-108) and the T-section
// torsion dialog draw it.

namespace zoq {

// Draws into the picture field that the caller selected (IGrSelect(3, 1003)) in user
// units 0 to 1000, centred at (500, 500), at one unit per millimetre up to 800 mm and
// scaled down above. `selector` 107 or 108 draws the grooved rectangle, any other
// value the T. `top` is the flange width b'f of the T or the groove width b - b'f,
// `thick` the flange thickness or the groove depth. Bars: with `bars` above 0 two
// bottom bars; for the T, above 2 also two top bars; for the grooved rectangle two top
// bars when `asp` (A's, mm²) exceeds 0.01.
void FIGT(int selector, int bars, int b, int h, int top, int thick, float asp);

}  // namespace zoq
