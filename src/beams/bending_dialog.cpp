#include "beams/bending_dialog.h"

#include "modules/toolkit.h"

namespace zoq {

// The section on the left, three groups of inputs to its right, the results and the
// buttons under them; the brief report fills the pane below the closed height of 148.
DialogResource dialog105() {
  DialogBuilder d(105, "ZOQ-101单筋矩形截面梁正截面配筋计算", 430, 315, dlg105::kClose);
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

  d.frame(dlg105::kInputGroup, "M，A's(输入)", 322, 3, 103, 84).rows(12, 14, 4).cells({{0, 40}, {1, 52}});
  d.pair(dlg105::kMLabel, "M/kN·m", dlg105::kM, ControlKind::Real, "0.00");
  d.pair(dlg105::kAspLabel, "A's/mm^2", dlg105::kAsp, ControlKind::Real, "0.0");
  d.cells({{0, 12}, {0, 10}, {19, 52}});
  d.cell(dlg105::kBfLabel, "b\"").sub(dlg105::kBfIndex, "f").cell(dlg105::kBf, ControlKind::Integer, "0");
  d.cell(dlg105::kHfLabel, "h\"").sub(dlg105::kHfIndex, "f").cell(dlg105::kHf, ControlKind::Real, "0.0");
  d.cells({{0, 90}}).cell(dlg105::kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  // The result lines, and the buttons in a band beside them.
  // The third line says what seismic design without a grade leaves out.
  d.frame(1024, "输出结果", 130, 90, 295, 55).rows(11, 14).cells({{0, 182}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult3, ControlKind::Result, "等待计算");
  d.beside().cells({{5, 48, 13}, {3, 48, 13}});
  d.cell(dlg105::kCalculate, ControlKind::PushButton, "计算").cell(dlg105::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 99, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg105::kReport, ControlKind::Report, "等待计算", 5, 151, 420, 160);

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
