#include "beams/doubly_dialog.h"

#include "modules/toolkit.h"

namespace zoq {

// The section on the left, three groups of inputs to its right, the results under
// them; the brief report fills the pane below the closed height of 135.
DialogResource dialog129() {
  DialogBuilder d(129, "ZOQ-103双筋矩形截面梁正截面配筋计算", 430, 300, dlg129::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 85);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 92).cells({{0, 30}, {5, 46}});
  d.pair(1002, "b", dlg129::kB, ControlKind::Integer);
  d.pair(1005, "h", dlg129::kH, ControlKind::Integer);
  d.pair(1006, "a", dlg129::kA, ControlKind::Spin);
  d.pair(1008, "a'", dlg129::kAp, ControlKind::Spin);
  d.end_frame();

  // The seismic grade list spans the frame's last row, a unit lower than a cell.
  d.frame(1009, "强度/MPa(输入)", 226, 3, 92, 72).cells({{0, 36}, {1, 44}});
  d.pair(1010, "混凝土", dlg129::kConcrete, ControlKind::Menu);
  d.pair(1011, "受拉纵筋", dlg129::kSteel, ControlKind::Menu);
  d.pair(1018, "受压纵筋", dlg129::kSteelP, ControlKind::Menu);
  d.gap(1).cells({{0, 81}}).cell(dlg129::kSeismicGrade, ControlKind::Menu);
  d.end_frame();

  // The note on A's fills the rest of the frame under its field.
  d.frame(dlg129::kInputGroup, "M、A's(输入)", 322, 3, 103, 86).rows(12, 14, 4).cells({{0, 40}, {1, 52}});
  d.pair(dlg129::kMLabel, "M/kN·m", dlg129::kM, ControlKind::Real, "0.00");
  d.pair(1031, "A's/mm^2", dlg129::kAsp, ControlKind::Real, "0.0");
  d.cells({{0, 95, 40}}).cell(dlg129::kAspNote, "A's填0(小于0.01)时求A's，填正值时按已知的A's计算");
  d.end_frame();

  // The result lines, and the buttons in a band beside them on rows of their own.
  d.frame(1024, "输出结果", 5, 92, 420, 40).rows(11, 14).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(9, 15).cells({{5, 50, 13}, {5, 50, 13}});
  d.cell(dlg129::kCalculate, ControlKind::PushButton, "计算").cell(dlg129::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg129::kReport, ControlKind::Report, "等待计算", 5, 138, 420, 158);

  Control& m = d.control(dlg129::kM);
  m.lo = 0.0;
  m.hi = 0.34028e39;
  m.format = "(F8.2)";
  Control& as = d.control(dlg129::kAsp);
  as.lo = 0.0;
  as.hi = 0.34028e39;
  as.format = "(F8.1)";
  for (int id : {dlg129::kB, dlg129::kH, dlg129::kA, dlg129::kAp}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  return d.build();
}

}  // namespace zoq
