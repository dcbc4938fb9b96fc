#include "book/figanchor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kit/kit.h"

namespace zoq {

void FIGLOC(const AnchorZone& z) {
  const auto& [module, b, h1, h2, nduct, d, mesh] = z;
  const auto& [l1, n1, l2, n2] = mesh;
  // The scale follows the zone's width and height; the plate's height is not considered.
  const long long m = std::max<long long>(b, h2);
  const double s = m <= 800 ? 1.0 : 1000.0 / (static_cast<double>(m) + 200.0);
  const double bs = s * b, h1s = s * h1, h2s = s * h2, ds = s * d, l1s = s * l1, l2s = s * l2;
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrAreaClear();
  WGrTextFont(102, 1, 0.00333, 0.009);
  WGrTextFont(-1, -1, 0.05, 0.11);
  IGrLineWidth(2.0);
  IGrColourN(160);
  const bool rectangular = module == 711 || module == 1501 || module == 1502;
  if (rectangular) {
    IGrRectangle(500.0 - bs / 2.0, 500.0 - h2s / 2.0, 500.0 + bs / 2.0, 500.0 + h2s / 2.0);
    IGrRectangle(500.0 - bs / 2.0, 500.0 - h1s / 2.0, 500.0 + bs / 2.0, 500.0 + h1s / 2.0);
    if (nduct == 2) {
      IGrCircle(500.0 - bs / 4.0, 500.0, ds / 2.0);
      IGrCircle(500.0 + bs / 4.0, 500.0, ds / 2.0);
    } else {
      IGrCircle(500.0, 500.0, ds / 2.0);
    }
  } else if (module == 712) {
    if (nduct == 1) IGrCircle(500.0, 500.0, bs / 2.0);
    if (nduct == 2) {
      IGrCircle(500.0 - 0.4 * bs, 500.0, bs / 2.0);
      IGrCircle(500.0 + 0.4 * bs, 500.0, bs / 2.0);
    }
    IGrRectangle(500.0 - h1s / 2.0, 500.0 - h2s / 2.0, 500.0 + h1s / 2.0, 500.0 + h2s / 2.0);
    if (nduct == 1) IGrCircle(500.0, 500.0, ds / 2.0);
    if (nduct == 2) {
      IGrCircle(500.0 - 0.4 * bs, 500.0, ds / 2.0);
      IGrCircle(500.0 + 0.4 * bs, 500.0, ds / 2.0);
    }
  }
  IGrColourN(223);
  IGrFillPattern(0, 2, 2);
  IGrLineType(0);
  IGrColourN(32);
  if (n1 > 0 && n2 > 0) {
    // A single bar has no spacing between bars: no bar lines are drawn for it.
    if (n2 > 1) {
      for (int k = 0; k < n2; ++k) {
        const double y = 500.0 - l2s / 2.0 + 25.0 + k * (l2s - 50.0) / (n2 - 1);
        IGrJoin(500.0 - l1s / 2.0, y, 500.0 + l1s / 2.0, y);
      }
    }
    if (n1 > 1) {
      for (int k = 0; k < n1; ++k) {
        const double x = 500.0 - l1s / 2.0 + 25.0 + k * (l1s - 50.0) / (n1 - 1);
        IGrJoin(x, 500.0 - l2s / 2.0, x, 500.0 + l2s / 2.0);
      }
    }
  }
  IGrColourN(223);
  // Mended: two heights written side by side ("200 300") could not be told apart; each
  // stands beside a dimension line of its own, as long as its height and ticked at its
  // ends, just left of it.
  if (h2 != h1) {
    const double across = module == 712 ? bs : h1s;
    for (const auto& [x, span] : {std::pair{800.0, across}, std::pair{900.0, h2s}}) {
      IGrJoin(x, 500.0 - span / 2.0, x, 500.0 + span / 2.0);
      IGrJoin(x - 15.0, 500.0 - span / 2.0, x + 15.0, 500.0 - span / 2.0);
      IGrJoin(x - 15.0, 500.0 + span / 2.0, x + 15.0, 500.0 + span / 2.0);
    }
  }
  // Mended: the size beside the first dimension line met the line's end ticks where the
  // span is shorter than its digits (712 with a plate of 51: "51" over a span of 51 units),
  // and the painter moved it across its line; between the ticks (15 units either side of
  // the line) and the next line 100 units on there is no room for its digits (some 40
  // units each, 70 across with their ground). It stands on the near side of its line,
  // clear of the ticks, where the zone leaves room for it.
  // Mended again: that room was judged by a fixed edge of the zone (665 units), which a
  // zone 400 wide passes (two plates of 51 in 400 × 500: "51" on a leader across its own
  // end tick). The side is decided by the room beside the line: the near side, between
  // what is drawn left of it (the zone's edge, 712's plates) and the ticks, where that
  // holds the digits across with their ground (some 80 units and 10 either side); the far
  // side, 85 units between the ticks and the next line, never does; else the size stands
  // as a short dimension's is written, on the line's axis beyond its upper tick.
  const double plates_right = module != 712 ? 0.0 : 500.0 + (nduct == 2 ? 0.9 : 0.5) * bs;
  const double drawn_right = std::max(500.0 + (module == 712 ? h1s : bs) / 2.0, plates_right);
  const auto first_size = [&](double span, int value) {
    const double length = 40.0 * static_cast<double>(std::to_string(value).size());
    if (h2 == h1 || span >= length + 20.0) {
      WGrTextInteger(840.0, 500.0, value, 5);
      return;
    }
    const double near_room = 785.0 - drawn_right;
    if (near_room >= 100.0) {
      WGrTextInteger(drawn_right + near_room / 2.0, 500.0, value, 5);
    } else {
      WGrTextInteger(800.0, 500.0 + span / 2.0 + 40.0 + (length + 25.0) / 2.0, value, 5);
    }
  };
  if (rectangular) {
    WGrTextInteger(500.0, 500.0 - h2s / 2.0 - 100.0, b, 5);
    WGrTextOrientation(1, 90.0, 0, 1);
    first_size(h1s, h1);
  } else if (module == 712) {
    WGrTextInteger(500.0, 500.0 - h2s / 2.0 - 100.0, h1, 5);
    WGrTextOrientation(1, 90.0, 0, 1);
    first_size(bs, b);
  }
  if (h2 != h1) WGrTextInteger(940.0, 500.0, h2, 5);
  WGrTextOrientation(1, 0.0, 0, 1);
}

}  // namespace zoq
