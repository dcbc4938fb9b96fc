#include "beams/bending_dialog.h"

#include "modules/toolkit.h"

namespace zoq {

// The section on the left, three groups of inputs to its right, the results and the
// buttons under them; the brief report fills the pane below the closed height of 133.
DialogResource dialog105() {
  DialogBuilder d(105, "ZOQ-101单筋矩形截面梁正截面配筋计算", 430, 300, dlg105::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 125);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 92).cells({{0, 30}, {5, 46}});
  d.pair(1002, "b", dlg105::kB, ControlKind::Integer);
  d.pair(1005, "h", dlg105::kH, ControlKind::Integer);
  d.pair(1006, "a", dlg105::kA, ControlKind::Spin);
  d.pair(dlg105::kApLabel, "a\"", dlg105::kAp, ControlKind::Spin);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 226, 3, 92).cells({{0, 36}, {1, 44}});
  d.pair(1010, "混凝土", dlg105::kConcrete, ControlKind::Menu);
  d.pair(1011, "受拉纵筋", dlg105::kSteel, ControlKind::Menu);
  d.pair(dlg105::kSteelPLabel, "受压纵筋", dlg105::kSteelP, ControlKind::Menu);
  d.end_frame();

  d.add(dlg105::kInputGroup, ControlKind::GroupBox, "M，A's(输入)", 322, 3, 103, 84);
  d.add(dlg105::kMLabel, ControlKind::Label, "M/kN·m", 326, 17, 40, 10);
  d.add(dlg105::kM, ControlKind::Real, "0.00", 367, 15, 52, 12);
  d.add(dlg105::kAspLabel, ControlKind::Label, "A's/mm^2", 326, 31, 40, 10);
  d.add(dlg105::kAsp, ControlKind::Real, "0.0", 367, 29, 52, 12);
  d.add(dlg105::kBfLabel, ControlKind::Label, "b\"", 326, 45, 12, 10);
  d.add(dlg105::kBfIndex, ControlKind::Label, "f", 338, 48, 10, 8);
  d.add(dlg105::kBf, ControlKind::Integer, "0", 367, 43, 52, 12);
  d.add(dlg105::kHfLabel, ControlKind::Label, "h\"", 326, 59, 12, 10);
  d.add(dlg105::kHfIndex, ControlKind::Label, "f", 338, 62, 10, 8);
  d.add(dlg105::kHf, ControlKind::Real, "0.0", 367, 57, 52, 12);
  d.add(dlg105::kSeismic, ControlKind::CheckBox, "抗震设计", 326, 71, 90, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 130, 90, 295, 40);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 135, 101, 182, 12);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 135, 115, 182, 12);
  d.add(dlg105::kCalculate, ControlKind::PushButton, "计算", 322, 101, 48, 13);
  d.add(dlg105::kClose, ControlKind::PushButton, "关闭", 373, 101, 48, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 322, 115, 99, 13);
  d.add(dlg105::kReport, ControlKind::Report, "等待计算", 5, 136, 420, 160);

  Control& m = d.control(dlg105::kM);
  m.lo = 0.0;
  m.hi = 0.34028e39;
  m.format = "(F9.2)";
  Control& as = d.control(dlg105::kAsp);
  as.lo = 0.0;
  as.hi = 0.34028e39;
  as.format = "(F8.1)";
  Control& hf = d.control(dlg105::kHf);
  hf.lo = 0.0;
  hf.hi = 0.34028e39;
  hf.format = "(F6.1)";
  for (int id : {dlg105::kB, dlg105::kH, dlg105::kA, dlg105::kAp, dlg105::kBf}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  return d.build();
}

}  // namespace zoq
