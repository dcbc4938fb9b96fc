#pragma once
// Section-limit coefficient of beam shear (GB 50010-2010 clause 6.3.1): V ≤ β βc fc b h0
// with β = 0.25 for hw/b ≤ 4, 0.20 for hw/b ≥ 6 and linear in between. The shear
// design, the shear check, the composite-beam interface and the beams under axial force
// all take it from here.

namespace zoq {

// β for the web height hw and the web width b (mm); writes the hw/b line of the
// calculation book (unit 9).
float DEFVSCALE(int b, int hw);

}  // namespace zoq
