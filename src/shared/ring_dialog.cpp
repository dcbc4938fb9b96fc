// Dialog 155 of the annular columns (216, 504) and the preview of the ring.
#include "shared/ring_dialog.h"

#include "book/figframe.h"
#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

// The section on the left; sizes, strengths, the ratio and the forces to its right; the
// result line and the buttons under them. The brief report fills the pane below the
// closed height of 130.
DialogResource dialog155() {
  DialogBuilder d(155, "ZOQ-216环形截面短或中长柱偏心受压设计", 360, dlg155::kOpenHeight, dlg155::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 98, 120);

  // The subscripts s and c follow their letters, the fields line up after them.
  d.frame(1001, "尺寸/mm（输入）", 107, 3, 76, 72).rows(11, 14, 4).cells({{0, 31}, {1, 36}});
  d.pair(dlg155::kD2Label, "外直径D2", dlg155::kD2, ControlKind::Integer, "0");
  d.pair(dlg155::kD1Label, "内直径D1", dlg155::kD1, ControlKind::Integer, "0");
  d.cells({{0, 6}, {0, 6}, {20, 36}});
  d.cell(dlg155::kALabel, "a").sub(dlg155::kASubscript, "s").cell(dlg155::kA, ControlKind::Spin, "40");
  d.cells({{0, 22}, {0, 6}, {4, 36}});
  d.cell(dlg155::kLcLabel, "柱长l").sub(dlg155::kLcSubscript, "c").cell(dlg155::kLc, ControlKind::Integer, "0");
  d.end_frame();

  d.frame(1009, "强度/MPa（输入）", 187, 3, 70, 44).rows(11, 14, 4).cells({{0, 28}, {1, 33}});
  d.pair(1010, "混凝土", dlg155::kConcrete, ControlKind::Menu).pair(dlg155::kSteelLabel, "纵筋", dlg155::kSteel, ControlKind::Menu);
  d.end_frame();

  // The ratio's list, or the steel area that replaces it in a check.
  d.frame(dlg155::kRatioGroup, "最小配筋率(输入)", 187, 49, 70, 26).rows(11, 14, 4).cells({{0, 40}, {3, 18}});
  d.cell(dlg155::kRatio, ControlKind::Menu).cell(dlg155::kRatioUnit, "/%");
  d.end_frame();
  d.add(dlg155::kM1Check, ControlKind::Real, "0.0", 191, 60, 58, 12);

  d.frame(dlg155::kForceGroup, "作用力/kN，kN·m（输入）", 261, 3, 94, 72).rows(11, 14, 4).cells({{0, 38}, {2, 46}});
  d.pair(1014, "N(压为正)", dlg155::kN, ControlKind::Real, "0.00");
  d.pair(dlg155::kM2Label, "M2", dlg155::kM2, ControlKind::Real, "0.00");
  d.pair(dlg155::kM1Label, "M1", dlg155::kM1, ControlKind::Real, "0.00");
  d.gap(3).cells({{0, 85}}).cell(dlg155::kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  d.frame(1024, "输出结果", 107, 78, 248, 48).rows(12, 18, 4).cells({{0, 240, 10}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 76}, {5, 76}, {5, 78}});
  d.cell(dlg155::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg155::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg155::kReport, ControlKind::Report, "等待计算", 5, 134, 350, 162);

  for (int id : {dlg155::kD2, dlg155::kD1, dlg155::kA, dlg155::kLc}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {dlg155::kN, dlg155::kM2, dlg155::kM1}) d.control(id).format = "(F8.2)";
  d.control(dlg155::kM1Check).format = "(F9.1)";
  return d.build();
}

void DBCIRCLE(int d1, int d2) {
  const float s = d2 <= 700 ? 1.0f : 700.0f / static_cast<float>(static_cast<long long>(d2) + 100);
  const float inner = s * static_cast<float>(d1);
  const float outer = s * static_cast<float>(d2);
  preview_frame();
  IGrLineWidth(3.0);
  IGrLineType(0);
  IGrFillPattern(0, 2, 1);
  IGrColourN(192);
  IGrCircle(500.0, 500.0, 0.53f * outer);
  IGrCircle(500.0, 500.0, 0.53f * inner);
  IGrColourN(160);
  WGrTextInteger(500.0, 80.0, d2, 5);
  WGrTextInteger(500.0, 170.0, d1, 5);
}

void read_ring_diameters(int& d1, int& d2, int& ierr) {
  WDialogGetInteger(dlg155::kD2, d2);
  WDialogGetInteger(dlg155::kD1, d1);
  check_ring_diameters(d1, d2, ierr);
}

void check_ring_diameters(int d1, int d2, int& ierr) {
  // Mended: the ratio D1 / D2 "不能小于 0.5" was held with half of D2 cut to whole mm, so
  // that D1 = 200 passed with D2 = 401 (0.499).
  if (2 * static_cast<long long>(d1) < d2) {
    message_box("（内直径/外直径）不能小于 0.5 ！", "错误！");
    ierr = 1;
  }
  if (d1 >= d2) {
    message_box("内直径 D1 必须小于外直径 D2 ！", "错误！");
    ierr = 1;
  }
}

}  // namespace zoq
