#include "beams/doubly_dialog.h"

#include "modules/toolkit.h"

namespace zoq {

// The section on the left, three groups of inputs to its right, the results under
// them; the brief report fills the pane below the closed height of 135.
DialogResource dialog129() {
  DialogBuilder d(129, "ZOQ-103双筋矩形截面梁正截面配筋计算", 430, 300, dlg129::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 85);

  d.add(1001, ControlKind::GroupBox, "截面尺寸/mm(输入)", 130, 3, 92, 72);
  d.add(1002, ControlKind::Label, "b", 135, 17, 30, 10);
  d.add(dlg129::kB, ControlKind::Integer, "", 170, 15, 46, 12);
  d.add(1005, ControlKind::Label, "h", 135, 31, 30, 10);
  d.add(dlg129::kH, ControlKind::Integer, "", 170, 29, 46, 12);
  d.add(1006, ControlKind::Label, "a", 135, 45, 30, 10);
  d.add(dlg129::kA, ControlKind::Spin, "", 170, 43, 46, 12);
  d.add(1008, ControlKind::Label, "a'", 135, 59, 30, 10);
  d.add(dlg129::kAp, ControlKind::Spin, "", 170, 57, 46, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 226, 3, 92, 72);
  d.add(1010, ControlKind::Label, "混凝土", 231, 17, 36, 10);
  d.add(dlg129::kConcrete, ControlKind::Menu, "", 268, 15, 44, 12);
  d.add(1011, ControlKind::Label, "受拉纵筋", 231, 31, 36, 10);
  d.add(dlg129::kSteel, ControlKind::Menu, "", 268, 29, 44, 12);
  d.add(1018, ControlKind::Label, "受压纵筋", 231, 45, 36, 10);
  d.add(dlg129::kSteelP, ControlKind::Menu, "", 268, 43, 44, 12);
  d.add(dlg129::kSeismicGrade, ControlKind::Menu, "", 231, 58, 81, 12);

  d.add(dlg129::kInputGroup, ControlKind::GroupBox, "M、A's(输入)", 322, 3, 103, 86);
  d.add(dlg129::kMLabel, ControlKind::Label, "M/kN·m", 326, 17, 40, 10);
  d.add(dlg129::kM, ControlKind::Real, "0.00", 367, 15, 52, 12);
  d.add(1031, ControlKind::Label, "A's/mm^2", 326, 31, 40, 10);
  d.add(dlg129::kAsp, ControlKind::Real, "0.0", 367, 29, 52, 12);
  d.add(dlg129::kAspNote, ControlKind::Label, "A's填0(小于0.01)时求A's，填正值时按已知的A's计算", 326, 45, 95, 40);

  d.add(1024, ControlKind::GroupBox, "输出结果", 5, 92, 420, 40);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 103, 300, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 117, 300, 11);
  d.add(dlg129::kCalculate, ControlKind::PushButton, "计算", 315, 101, 50, 13);
  d.add(dlg129::kClose, ControlKind::PushButton, "关闭", 370, 101, 50, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 315, 116, 105, 13);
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
