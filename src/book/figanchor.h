#pragma once
// The screen preview of an anchorage zone under tendon plates (modules 711 and 712) and
// of the section of a prestressed tie (modules 1501 and 1502, which pass 1501): drawn
// into the picture field that the caller selected (IGrSelect(3, 1003)), user units 0
// to 1000, at one unit per millimetre up to 800 mm and scaled down above.
#include "book/local_zone.h"

namespace zoq {

// Module 711, 1501 or 1502: a rectangular plate b × h1 in the zone b × h2 with one duct
// of diameter d at the centre or two at a quarter of b either side; module 712: one or
// two circular plates of diameter b (two at 0.4 b either side) in the zone h1 × h2, the
// ducts at the plate centres; another code draws neither. With n1 > 0 and n2 > 0 the
// mesh: n2 level bars of length l1 and n1 upright bars of length l2 (a count of 1 draws
// no bar lines). The labels b and h1, and h2 where it differs from h1.
void FIGLOC(const AnchorZone& z);

}  // namespace zoq
