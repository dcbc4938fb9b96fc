#include "kit/kit.h"
#include "shell/handlers.h"

namespace zoq {

void ZOQTITLE() {
  IGrSelect(1, 0);
  IGrUnits(-10, -10, 90, 54);
  IGrAreaClear();
  IGrColourN(20);
  IGrCharSize(1.5, 1.5);
  WGrTextString(40, 40, "钢筋混凝土构件配筋软件 ZOQ");
  IGrColourN(160);
  IGrCharSize(1.0, 1.0);
  WGrTextString(40, 1, "2023年2月3日");
}

}  // namespace zoq
