#pragma once
// The preview of the fiber-section modules: a rectangular column section with NH bars
// along each horizontal face and NV along each vertical face, corners counted in both.
namespace zoq {

// Draws into the selected picture field the section of B x H mm, B and H as numbers
// and its bars. `type` is not looked at (callers pass 2).
void FIGHV(int type, int nh, int nv, int b, int h);

}  // namespace zoq
