#pragma once
// The strengths that the confinement of columns (1101) and of wall boundary elements
// (1102) take: the concrete at least as strong as C35, and the hoop steel at its full
// design strength.

namespace zoq {

// fc of the concrete grade, raised to 16.7 N/mm² (C35) where it is lower.
float confinement_fc(int fcu);

// fyv of the hoop steel by its grade, without the cap of 360 N/mm² of the shear design:
// 235 → 210, 300 → 270, 335 → 300, 400 → 360, 500 → 435, 600 → 520.
float confinement_fyv(int grade);

}  // namespace zoq
