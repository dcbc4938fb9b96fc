#pragma once
// The stress of the bars of the face far from the force in an eccentric member whose zone
// passes the balanced one (GB 50010 6.2.8): by the depth of the zone, formula 6.2.8-3,
// σs = fy (ξ − β1) / (ξb − β1), tension positive; and, whatever the formula gives, within
// −f'y ≤ σs ≤ fy. Where ξ ≤ ξb the bars yield in tension (σs = fy), where ξ ≥ 2β1 − ξb in
// compression (σs = −f'y). A module asks the rule and words the answer in its own lines.

namespace zoq {

// σs of formula 6.2.8-3 at the relative depth ξ, N/mm².
float stress_by_depth(float xi, float beta1, float xib, float fy);

// σs held within −f'y ≤ σs ≤ fy (6.2.8), N/mm².
float held_bar_stress(float sigma, float fy, float fyp);

}  // namespace zoq
