#pragma once
// Book pictures of local compression: the loaded area, the calculation base area Ab,
// the member around it, the plates and ducts of anchorages and the indirect
// reinforcement mesh. Each writes one LaTeX picture to the book (unit 9), right after
// the book header; sizes are millimetres.

namespace zoq {

// Loaded area ib x ih at the distances jl, ju, jd, jr from the member edges (left, up,
// down, right), and a steel mesh l1 wide with n1 upright bars and l2 high with n2
// level bars. With both counts 0 (no mesh) the areas and the member are drawn alone;
// any other pair that is not both positive draws only the labels.
void TEXFLOCC(int ib, int ih, int jl, int ju, int jd, int jr, int l1, int n1, int l2, int n2);

// Anchorage or local-compression zone of module 711, 712 or 1501 (1502 draws as
// 1501): loaded and base area b1 wide, plate height or diameter (or section depth) h1,
// base height h2, nduct ducts of diameter dduct, and the mesh: nver upright bars of
// length lver, nhor level bars of length lhor.
void TEXFIGLOC(int module, int b1, int h1, int h2, int nduct, int dduct, int lhor, int nver, int lver, int nhor);

}  // namespace zoq
