#include "book/figt.h"

#include <algorithm>

#include "book/figframe.h"
#include "kit/kit.h"

namespace zoq {

void FIGT(int selector, int bars, int b, int h, int top, int thick, float asp) {
  // Sizes up to 800 mm are drawn one unit per millimetre; above, the largest of the
  // widths and the depth with 100 mm to spare fills the frame. The sums are formed in
  // 64 bits so that a size typed near the integer limit cannot wrap.
  float s = 1.0f;
  float c = 40.0f;
  long long m = std::max(b, top);
  if (m > 800 || h > 800) {
    m = std::max<long long>(m, h);
    s = 1000.0f / static_cast<float>(m + 100);
    c = 40.0f * s;
  }
  const float bw = static_cast<float>(b) * s;
  const float hh = static_cast<float>(h) * s;
  const float w = static_cast<float>(top) * s;
  const float t = static_cast<float>(thick) * s;
  const float yb = 500.0f - hh / 2.0f;
  const float yt = yb + hh;
  const float xl = 500.0f - bw / 2.0f;
  const float xr = 500.0f + bw / 2.0f;
  const float wl = 500.0f - w / 2.0f;
  const float wr = 500.0f + w / 2.0f;
  const bool grooved = selector == 107 || selector == 108;

  preview_frame();
  IGrColourN(160);
  if (grooved) {
    IGrJoin(wr, yt, xr, yt);
    IGrJoin(xr, yt, xr, yb);
    IGrJoin(xr, yb, xl, yb);
    IGrJoin(xl, yb, xl, yt);
    IGrJoin(xl, yt, wl, yt);
    IGrJoin(wl, yt, wl, yt - t);
    IGrJoin(wl, yt - t, wr, yt - t);
    IGrJoin(wr, yt - t, wr, yt);
  } else {
    IGrJoin(wl, yt, wr, yt);
    IGrJoin(wr, yt, wr, yt - t);
    IGrJoin(wr, yt - t, xr, yt - t);
    IGrJoin(xr, yt - t, xr, yb);
    IGrJoin(xl, yb, xr, yb);
    IGrJoin(xl, yt - t, xl, yb);
    IGrJoin(xl, yt - t, wl, yt - t);
    IGrJoin(wl, yt - t, wl, yt);
  }

  IGrColourN(32);
  if (selector == 603 || selector == 1) {
    // Mended: the web's width of the torsion T section stood at 500 + b, below the
    // section's lower-right corner and for a web of 500 mm and more outside the picture
    // ("737" at 1237), where it names no span; it stands centred under the web, as low
    // as the picture leaves it.
    WGrTextInteger(500.0, std::max(yb - 80.0f, 70.0f), b, 5);
  } else {
    WGrTextInteger(500.0f + bw, 70.0, b, 5);
  }
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(850.0, 500.0, h, 5);
  WGrTextOrientation(1, 0.0, 0, 1);

  if (bars > 0) {
    IGrFillPattern(3, 2, 2);
    draw_bar(xl + c, yb + c);
    draw_bar(xr - c, yb + c);
    if (!grooved && bars > 2) {
      draw_bar(xl + c, yt - c);
      draw_bar(xr - c, yt - c);
    }
  }
  if (grooved && asp > 0.01f) {
    draw_bar(xl + c, yt - c);
    draw_bar(xr - c, yt - c);
  }
}

}  // namespace zoq
