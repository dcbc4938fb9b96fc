#include "punching/slab_sketch.h"

#include "book/figframe.h"
#include "kit/kit.h"

namespace zoq {

void slab_sketch_frame() {
  preview_frame();
  IGrColourN(160);
}

void break_mark_upright(double x, double y1, double y2) {
  const double m = (y1 + y2) / 2.0;
  IGrJoin(x, y1, x, m - 12.0);
  IGrJoin(x, m - 12.0, x + 10.0, m - 4.0);
  IGrJoin(x + 10.0, m - 4.0, x - 10.0, m + 4.0);
  IGrJoin(x - 10.0, m + 4.0, x, m + 12.0);
  IGrJoin(x, m + 12.0, x, y2);
}

void break_mark_level(double x1, double x2, double y) {
  const double m = (x1 + x2) / 2.0;
  IGrJoin(x1, y, m - 12.0, y);
  IGrJoin(m - 12.0, y, m - 4.0, y + 10.0);
  IGrJoin(m - 4.0, y + 10.0, m + 4.0, y - 10.0);
  IGrJoin(m + 4.0, y - 10.0, m + 12.0, y);
  IGrJoin(m + 12.0, y, x2, y);
}

}  // namespace zoq
