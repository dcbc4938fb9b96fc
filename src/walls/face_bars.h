#pragma once
// The longitudinal bars of one face of an ordinary coupling beam as they are placed: one
// row across the width, or two layers, held to their cover (GB 50010 8.2.1-1) and to the
// clear spacing of a beam's bars (9.2.1-3).
#include <optional>

namespace zoq {

// The bars of one face. The corner bars stand a from the sides, as the stirrup's corner
// holds them; one row lies a from the face, two layers keep their centroid at a.
struct FaceBars {
  int n = 0;             // bars of the face
  int d = 0;             // their diameter, mm
  float area = 0.0f;     // their area, mm² (the bar table of DETDIMA)
  int outer = 0;         // bars of the outer layer; n where there is one row
  float outer_a = 0.0f;  // the outer layer's centre from the face, mm
  float clear = 0.0f;    // clear spacing of the bars of the outer layer, mm
  float pitch = 0.0f;    // centre distance of the two layers, mm; 0 for one row
  bool two_layers() const { return outer < n; }
};

// GB 50010 9.2.1-3: the clear spacing that a coupling beam's bars keep. Its bars lie at
// the top and at the bottom of the beam, the same group on both faces whatever the sign
// of the moment (the moments reverse under the earthquake); the clause's limits follow
// where the bars lie as the beam is cast, the top bars through which the concrete is
// placed keeping 30 mm and 1.5 d, the bottom bars 25 mm and d. The group that both
// faces take keeps the top bars' limit, and so the bottom's as well.
float face_clear_limit(int d);

// GB 50010 9.2.1-3: the clear distance between two layers of bars, 25 mm and d.
float layer_clear_limit(int d);

// n bars of d mm (area of the bar table) in one row on the width b, a from the face and
// the corner bars a from the sides.
FaceBars one_row(float b, float a, int n, int d);

// The cover (a − d/2 ≥ d of the outer layer) and the clear spacing of the group hold.
bool cover_fits(const FaceBars& f);
bool spacing_fits(const FaceBars& f);

// An arrangement that holds `as` and fits where the width's group of n0 bars does not:
// n0 bars or more in one row (from 12 to 40 mm, the smallest that holds `as`), fewer
// bars of a larger diameter (down to two), or two layers of one diameter whose
// centroid lies a from the face (the outer layer full, the inner at least two bars; the
// one of least area). None where nothing fits.
std::optional<FaceBars> other_arrangement(float b, float a, float as, int n0);

}  // namespace zoq
