#pragma once
// Book pictures of local compression: the loaded area, the calculation base area Ab,
// the member around it, the plates and ducts of anchorages and the indirect
// reinforcement mesh. Each writes one LaTeX picture to the book (unit 9), right after
// the book header; sizes are millimetres.
#include "book/local_zone.h"

namespace zoq {

// The loaded area at its distances from the member edges, and the steel mesh. With both
// counts 0 (no mesh) the areas and the member are drawn alone; any other pair that is not
// both positive draws only the labels.
void TEXFLOCC(const LoadedArea& area, const BarMesh& mesh);

// Anchorage or local-compression zone of module 711, 712 or 1501 (1502 draws as
// 1501): loaded and base area b wide, plate height or diameter (or section depth) h1,
// base height h2, nduct ducts of diameter d, and the mesh: n1 upright bars of length
// l2, n2 level bars of length l1.
void TEXFIGLOC(const AnchorZone& zone);

}  // namespace zoq
