#include "book/figjoint.h"

#include <algorithm>

#include "kit/kit.h"

namespace zoq {
namespace {

// The joint of a circular column: a fixed schematic whatever the sizes.
void circular_joint(float bc, int one_sided) {
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrCircle(500.0, 750.0, 250.0);
  IGrColourN(32);
  constexpr double kBars[6][2] = {{500, 650}, {500, 850}, {327, 800}, {327, 700}, {673, 800}, {673, 700}};
  for (const auto& bar : kBars) IGrCircle(bar[0], bar[1], 12.0);
  IGrColourN(110);
  // Stubs of the transverse beams.
  IGrJoin(375.0, 580.0, 375.0, 650.0);
  IGrJoin(625.0, 580.0, 625.0, 650.0);
  IGrJoin(350.0, 580.0, 650.0, 580.0);
  IGrJoin(375.0, 950.0, 375.0, 850.0);
  IGrJoin(625.0, 850.0, 625.0, 950.0);
  IGrJoin(350.0, 950.0, 650.0, 950.0);
  // The column in the elevation and the section of the transverse beam.
  IGrJoin(250.0, 60.0, 250.0, 550.0);
  IGrJoin(750.0, 60.0, 750.0, 550.0);
  IGrJoin(225.0, 550.0, 775.0, 550.0);
  IGrJoin(225.0, 60.0, 775.0, 60.0);
  IGrRectangle(375.0, 380.0, 625.0, 220.0);
  // Left beam, in the plan and in the elevation.
  IGrJoin(100.0, 815.0, 282.0, 815.0);
  IGrJoin(100.0, 685.0, 282.0, 685.0);
  IGrJoin(100.0, 660.0, 100.0, 840.0);
  IGrJoin(100.0, 380.0, 250.0, 380.0);
  IGrJoin(100.0, 220.0, 250.0, 220.0);
  IGrJoin(100.0, 195.0, 100.0, 405.0);
  if (one_sided == 0 || one_sided == 1) {
    if (one_sided == 1) IGrColourN(0);
    IGrJoin(710.0, 815.0, 900.0, 815.0);
    IGrJoin(710.0, 685.0, 900.0, 685.0);
    IGrJoin(900.0, 660.0, 900.0, 840.0);
    IGrJoin(750.0, 380.0, 900.0, 380.0);
    IGrJoin(750.0, 220.0, 900.0, 220.0);
    IGrJoin(900.0, 195.0, 900.0, 405.0);
    if (one_sided == 1) IGrColourN(110);
  }
  IGrColourN(32);
  IGrLineType(3);
  IGrJoin(150.0, 750.0, bc + 850.0f, 750.0);
  IGrLineType(0);
  WGrTextString(50.0, 300.0, "Hb");
  WGrTextString(50.0, 750.0, "Bb");
}

}  // namespace

JointPreview BPUTFIGJ(int /*mode*/, int bc, int hc, int bb, int hb, int e, int one_sided) {
  JointPreview out;
  // The sums are formed in 64 bits: a typed size near the integer limit must not wrap.
  if (bc <= 0) {
    if (hc > 400) out.s = 400.0f / static_cast<float>(static_cast<long long>(hc) + 400);
  } else {
    out.s = 1000.0f / static_cast<float>(std::max(2LL * bc, static_cast<long long>(hc)) + 1000);
  }
  const float s = out.s;
  const float ecc = static_cast<float>(e) * s;
  const float beam_b = static_cast<float>(bb) * s;
  const float col_b = static_cast<float>(bc) * s;
  const float col_h = static_cast<float>(hc) * s;
  const float beam_h = static_cast<float>(hb) * s;
  const float m = std::min(beam_b, col_h);  // the transverse beams, never wider than the column

  IGrAreaClear();
  WGrTextFont(102, 1, 0.01, 0.032);
  WGrTextFont(-1, -1, 0.04, 0.08);  // the character size alone; family and style kept
  IGrColourN(110);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1824.0);
  out.yb = col_h / 2.0f + 1150.0f;
  out.xl = 500.0f;
  IGrLineWidth(2.0);
  IGrFillPattern(0, 2, 2);
  IGrColourN(110);

  if (col_b < 1.0f) {
    circular_joint(col_b, one_sided);
  } else {
    const float xl = 500.0f - col_h / 2.0f;
    const float xr = col_h / 2.0f + 500.0f;
    const float yb = out.yb;
    const float yt = yb + col_b;
    // The plan: column, transverse beam stubs, left and right beams.
    IGrRectangle(xl, yb, xr, yt);
    const float xa = 500.0f - m / 2.0f;
    const float xb = m / 2.0f + 500.0f;
    IGrJoin(xa, yt, xa, yt + 100.0f);
    IGrJoin(xb, yt, xb, yt + 100.0f);
    IGrJoin(xa - 30.0f, yt + 100.0f, xb + 30.0f, yt + 100.0f);
    IGrJoin(xa, yb, xa, yb - 100.0f);
    IGrJoin(xb, yb, xb, yb - 100.0f);
    IGrJoin(xa - 30.0f, yb - 100.0f, xb + 30.0f, yb - 100.0f);
    const float y1 = (col_b - beam_b) / 2.0f + ecc + yb;
    const float y2 = beam_b + y1;
    IGrJoin(xl - 170.0f, y1, xl, y1);
    IGrJoin(xl - 170.0f, y2, xl, y2);
    IGrJoin(xl - 170.0f, y1 - 20.0f, xl - 170.0f, y2 + 20.0f);
    if (one_sided == 0 || one_sided == 1) {
      if (one_sided == 1) IGrColourN(0);
      IGrJoin(xr, y1, xr + 200.0f, y1);
      IGrJoin(xr, y2, xr + 200.0f, y2);
      IGrJoin(xr + 200.0f, y1 - 20.0f, xr + 200.0f, y2 + 20.0f);
      if (one_sided == 1) IGrColourN(110);
    }
    out.xl = xl;

    // The elevation: column, section of the transverse beam, left and right beams.
    const float xr2 = xl + col_h;
    const float bottom = 500.0f - beam_h;
    IGrJoin(xl - 30.0f, 750.0, xr2 + 30.0f, 750.0);
    IGrJoin(xl, 750.0, xl, bottom);
    IGrJoin(xr2, 750.0, xr2, bottom);
    IGrJoin(xl - 20.0f, bottom, xr2 + 20.0f, bottom);
    const float xc = xl + col_h / 2.0f;
    IGrRectangle(xc - beam_b / 2.0f, 620.0, beam_b / 2.0f + xc, 620.0f - beam_h);
    IGrJoin(xl - 170.0f, 620.0, xl, 620.0);
    IGrJoin(xl - 170.0f, 620.0f - beam_h, xl, 620.0f - beam_h);
    IGrJoin(xl - 170.0f, 650.0, xl - 170.0f, 590.0f - beam_h);
    if (one_sided == 0 || one_sided == 1) {
      // Drawn in the background colour, the right beam's lines start one unit clear of
      // the column face so as not to wipe it out.
      const float from = one_sided == 1 ? xr2 + 1.0f : xr2;
      if (one_sided == 1) IGrColourN(0);
      IGrJoin(from, 620.0, xr2 + 200.0f, 620.0);
      IGrJoin(from, 620.0f - beam_h, xr2 + 200.0f, 620.0f - beam_h);
      IGrJoin(xr2 + 200.0f, 650.0, xr2 + 200.0f, 590.0f - beam_h);
      if (one_sided == 1) IGrColourN(110);
    }

    // The column axis, and the beam axis of an eccentric beam.
    const float yc = col_b / 2.0f + yb;
    IGrColourN(32);
    IGrLineWidth(1.0);
    IGrLineType(3);
    IGrJoin(xl - 250.0f, yc, xr2 + 250.0f, yc);
    if (e != 0) {
      IGrColourN(192);
      IGrJoin(xl - 250.0f, yc + ecc, xr2 + 250.0f, yc + ecc);
      // Mended: the names took the light grey of the beam axis and could hardly be read;
      // they keep the dark red of the column axis, eccentric beam or not.
      IGrColourN(32);
    }
    IGrLineWidth(2.0);
    IGrLineType(0);
    WGrTextString(500.0, yb - 180.0f, "Hc");
    // Mended: "Bc" stood right of the column on its axis (xr + 90, yc), inside the right
    // beam, and the painter moved it to the far end of the dashed axis, where it read as
    // the axis's label rather than the column's width. It stands beside the column's right
    // edge, whose length it names, by the part of that edge that the beams leave free:
    // above them, else below them, else at the column's top corner.
    float bc_at = yt;
    if (y2 < yt) {
      bc_at = (std::max(y2, yb) + yt) / 2.0f;
    } else if (y1 > yb) {
      bc_at = (yb + std::min(y1, yt)) / 2.0f;
    }
    WGrTextString(xr + 60.0f, bc_at, "Bc");
    WGrTextString(50.0, 620.0f - beam_h / 2.0f, "Hb");
    WGrTextString(50.0, yc + ecc, "Bb");
  }
  IGrFillPattern(3, 2, 2);
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
  IGrLineType(0);
  return out;
}

}  // namespace zoq
