#include "book/texlocal.h"

#include <algorithm>

#include "book/texlines.h"
#include "book/texprimitives.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
using book_lines::end_picture;
using book_lines::ifix;
using book_lines::segment;
using book_lines::segment5;

void TEXFLOCC(const LoadedArea& area, const BarMesh& bars) {
  const auto& [ib, ih, jl, ju, jd, jr] = area;
  const auto& [l1, n1, l2, n2] = bars;
  const int m = std::max(ib + jl + jr, ih + ju + jd);
  float s = m <= 800 ? 0.1f : 100.0f / (m + 20);
  // Mended: the mesh was drawn at the member's scale only, so a mesh side some three
  // times the member's extent ran out of its three-digit places (asterisks in the book).
  // A drawn mesh larger than the picture (120 units) at that scale sets the scale
  // itself, 100/(side + 20) as a large member does; a mesh that fits keeps the picture.
  if (n1 > 0 && n2 > 0) {
    const int side = std::max(l1, l2);
    if (side * static_cast<double>(s) > 120.0) s = 100.0f / static_cast<float>(static_cast<long long>(side) + 20);
  }
  // The scaled lengths are kept in single precision.
  const float ibs = static_cast<float>(ib * static_cast<double>(s));
  const float ihs = static_cast<float>(ih * static_cast<double>(s));
  const float jls = static_cast<float>(jl * static_cast<double>(s));
  const float jus = static_cast<float>(ju * static_cast<double>(s));
  const float jds = static_cast<float>(jd * static_cast<double>(s));
  const float jrs = static_cast<float>(jr * static_cast<double>(s));
  const float l1s = static_cast<float>(l1 * static_cast<double>(s));
  const float l2s = static_cast<float>(l2 * static_cast<double>(s));
  const int bs = ifix(ibs);
  const int hs = ifix(ihs);
  // The base area Ab (GB 50010 6.6.2): the loaded area extended on each side by the
  // smallest of its shorter side and the two distances in that direction, centred.
  const float shorter = ih <= ib ? ihs : ibs;
  const int g1 = ifix(ihs + 2.0 * std::min({shorter, jus, jds}));
  const int g2 = ifix(ibs + 2.0 * std::min({shorter, jls, jrs}));
  const bool mesh = n1 > 0 && n2 > 0;
  const bool areas = mesh || (n1 == 0 && n2 == 0);

  Unit& book = unit(9);
  book << "\\begin{picture}(120,120)(-10,-10)" << endl;
  book << "\\thicklines" << endl;
  book << "\\color{blue}" << endl;
  if (areas) TEXRECTANGLE(50 - bs / 2, 50 - hs / 2, 50 + bs / 2, 50 + hs / 2);
  book << "\\color{black}" << endl;
  if (areas) {
    const int x0 = 50 - g2 / 2;
    const int x1 = 50 + g2 / 2;
    const int y0 = 50 - g1 / 2;
    const int y1 = 50 + g1 / 2;
    book << "\\multiput(" << I(3, x0) << "," << I(3, y0) << ")(3,0){" << I(3, g2 / 3) << "}{\\line(1,0){2}}" << endl;
    book << "\\multiput(" << I(3, x0) << "," << I(3, y1) << ")(3,0){" << I(3, g2 / 3) << "}{\\line(1,0){2}}" << endl;
    book << "\\multiput(" << I(3, x0) << "," << I(3, y0) << ")(0,3){" << I(3, g1 / 3) << "}{\\line(0,1){2}}" << endl;
    book << "\\multiput(" << I(3, x1) << "," << I(3, y0) << ")(0,3){" << I(3, g1 / 3) << "}{\\line(0,1){2}}" << endl;
    TEXRECTANGLE(50 - (ifix(jls) + bs / 2), 50 - (ifix(jds) + hs / 2), 50 + bs / 2 + ifix(jrs),
                 50 + hs / 2 + ifix(jus));
  }
  if (mesh) {
    // The bars lie between 3 units inside one edge of the mesh and 2 inside the other.
    // A single bar of a family stands at the first place; it needs no spacing.
    const float dy = n2 > 1 ? static_cast<float>((l2s - 5.0) / (n2 - 1)) : 0.0f;
    const float ys = static_cast<float>(50 - l2s / 2.0 + 3);
    for (int i = 0; i < n2; ++i) {
      const float y = static_cast<float>(ys + static_cast<double>(i) * dy);
      book << "\\put(" << I(3, 50 - ifix(l1s / 2.0)) << "," << I(3, ifix(y)) << "){\\line(1,0){" << I(3, ifix(l1s))
           << "}}" << endl;
    }
    const float dx = n1 > 1 ? static_cast<float>((l1s - 5.0) / (n1 - 1)) : 0.0f;
    const float xs = static_cast<float>(50 - l1s / 2.0 + 3);
    for (int j = 0; j < n1; ++j) {
      const float x = static_cast<float>(xs + static_cast<double>(j) * dx);
      book << "\\put(" << I(3, ifix(x)) << "," << I(3, 50 - ifix(l2s / 2.0)) << "){\\line(0,1){" << I(3, ifix(l2s))
           << "}}" << endl;
    }
  }
  book << "\\put(42,-3){\\shortstack{" << I(4, ib) << "}}" << endl;
  book << "\\put(105,46){\\shortstack{" << I(4, ih) << "}}" << endl;
  end_picture();
}

namespace {

void circle(int x, int y, int diameter) {
  unit(9) << "\\put(" << I(3, x) << "," << I(3, y) << "){\\circle{" << I(3, diameter) << "}}" << endl;
}

void zone_label(int x, int y, int value) {
  unit(9) << "\\put(" << I(3, x) << "," << I(3, y) << "){\\shortstack{" << I(4, value) << "}}" << endl;
}

}  // namespace

void TEXFIGLOC(const AnchorZone& z) {
  const auto& [module, b1, h1, h2, nduct, dduct, mesh] = z;
  const auto& [lhor, nver, lver, nhor] = mesh;
  Unit& book = unit(9);
  book << "\\begin{picture}(100,100)(0,0)" << endl;
  const int m = std::max(b1, h2);
  const float s = (m > 800 || h1 > 800) ? 100.0f / (m + 300) : 0.1f;
  const double ss = s;
  const int g = ifix(ss * b1);
  const int f = ifix(ss * h1);
  const int q = ifix(ss * h2);
  const int duct = ifix(ss * dduct);
  const int k = ifix(ss * lhor);
  const int mv = ifix(ss * lver);
  const int half_g = g / 2;
  const int half_f = f / 2;
  book << "\\thicklines" << endl;
  book << "\\color{black}" << endl;
  if (module == 711 || module == 1501 || module == 1502) {
    // Base area, then the plate (or the section) over it, then the ducts.
    TEXRECTANGLE(50 - half_g, 50 - q / 2, 50 + half_g, 50 + q / 2);
    TEXRECTANGLE(50 - half_g, 50 - half_f, 50 + half_g, 50 + half_f);
    if (nduct == 1) {
      circle(50, 50, duct);
    } else if (nduct == 2) {
      circle(50 - g / 4, 50, duct);
      circle(50 + g / 4, 50, duct);
    }
  } else if (module == 712) {
    // Circular plates of diameter h1, the base area, then the ducts.
    if (nduct == 1) {
      circle(50, 50, f);
    } else if (nduct == 2) {
      circle(50 - 2 * g / 5, 50, f);
      circle(50 + 2 * g / 5, 50, f);
    }
    TEXRECTANGLE(50 - half_g, 50 - q / 2, 50 + half_g, 50 + q / 2);
    if (nduct == 1) {
      circle(50, 50, duct);
    } else if (nduct == 2) {
      circle(50 - 2 * g / 5, 50, duct);
      circle(50 + 2 * g / 5, 50, duct);
    }
  }
  if (nver > 0 && nhor > 0) {
    // The mesh: bars from 2.5 units inside one edge to 2.5 inside the other. A single
    // bar of a family stands at the first place; it needs no spacing.
    const float ds = nhor > 1 ? static_cast<float>(mv - 5) / static_cast<float>(nhor - 1) : 0.0f;
    const float oy = static_cast<float>(50 - 0.5 * mv + 2.5);
    for (int j = 0; j < nhor; ++j) segment5(50 - k / 2, ifix(j * static_cast<double>(ds) + oy), "1,0", k);
    const float dx = nver > 1 ? static_cast<float>(k - 5) / static_cast<float>(nver - 1) : 0.0f;
    const float ox = static_cast<float>(50 - 0.5 * k + 2.5);
    for (int j = 0; j < nver; ++j) segment5(ifix(j * static_cast<double>(dx) + ox), 50 - mv / 2, "0,1", mv);
  }
  // Mended: the height's dimension stood 8 units right of the base area and the width 15
  // under it whatever else was drawn, so that plates wider or deeper than the base area
  // and a mesh beyond it ran through the sizes (712: two plates of 400 on a base area
  // 200 wide, " 400" on the right plate; a plate of 600 round a mesh narrower than it).
  // They stand as far out as the plates and the mesh reach, the height's size 3 units
  // beyond them.
  int reach_x = half_g, reach_y = q / 2;
  if (module == 712 && (nduct == 1 || nduct == 2)) {
    reach_x = std::max(reach_x, (nduct == 2 ? 2 * g / 5 : 0) + (f + 1) / 2);
    reach_y = std::max(reach_y, (f + 1) / 2);
  }
  if (nver > 0 && nhor > 0) {
    reach_x = std::max(reach_x, k - k / 2);
    reach_y = std::max(reach_y, mv / 2);
  }
  zone_label(43, std::min(35 - q / 2, 41 - reach_y), b1);
  book << "\\thinlines" << endl;
  segment(50 - half_g, 25 - half_f, "0,1", 15);
  segment(50 + half_g, 25 - half_f, "0,1", 15);
  segment(45 - half_g, 32 - half_f, "1,0", g + 10);
  const int x = std::max(half_g + 58, reach_x + 53);  // the height's left, 3 beyond a plate
  segment(x, half_f + 50, "1,0", 30);
  segment(x, 50 - half_f, "1,0", 30);
  segment(x + 24, 45 - half_f, "0,1", f + 10);
  zone_label(x, 48, h1);
  end_picture();
}

}  // namespace zoq
