#include "torsion/torsion_dialog.h"

#include <cmath>

#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

// The section on the left, three groups of inputs to its right (section, materials
// and ties, forces), the five result lines and the buttons under them; the brief
// report fills the pane below the closed height of 215.
DialogResource dialog108() {
  using namespace dlg108;
  DialogBuilder d(108, "ZOQ-601矩形截面受扭配筋计算", 440, 370, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 125);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 100).cells({{0, 53}, {1, 36}});
  d.pair(1002, "b", kB, ControlKind::Integer);
  d.pair(1005, "h", kH, ControlKind::Integer);
  d.pair(1006, "a", kA, ControlKind::Spin);
  d.pair(1032, "纵筋保护层厚度c", kCover, ControlKind::Spin);
  d.cells({{0, 12}, {0, 10}, {32, 36}});
  d.cell(kLabelFlangeB, "b'").sub(kLabelFlangeBSub, "f").cell(kFlangeWidth, ControlKind::Integer);
  d.cell(kLabelFlangeH, "h'").sub(kLabelFlangeHSub, "f").cell(kFlangeThick, ControlKind::Integer);
  d.end_frame();
  d.control(kLabelFlangeH).w = 40;  // the label of h'f runs on over its subscript

  // The grades, the ties (a heading over their diameter and legs, 13 apart), then the
  // spacing and the strength ratios.
  d.frame(1009, "材料/MPa(输入)", 234, 3, 100, 128).cells({{0, 53}, {1, 36}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", kBarGrade, ControlKind::Menu);
  d.pair(1014, "箍筋", kTieGrade, ControlKind::Menu);
  d.rows(52, 13).cells({{0, 89}}).cell(1016, "直径(mm) | 肢数");
  d.cells({{0, 44}, {3, 42}}).cell(kTieDiameter, ControlKind::Menu).cell(kLegs, ControlKind::Spin);
  d.rows(79, 14).cells({{0, 53}, {1, 36}});
  d.pair(kLabelSpacing, "箍筋间距s/mm", kSpacing, ControlKind::Integer);
  d.pair(kLabelZeta, "纵筋箍筋强度比ζ", kZeta, ControlKind::Menu);
  d.gap(2).cells({{0, 34}, {0, 6}, {14, 36}});
  d.cell(kLabelZetaFlange, "翼缘的ζ").sub(kLabelZetaFlangeSub, "f").cell(kZetaFlange, ControlKind::Menu);
  d.end_frame();

  // The four forces, then the concentrated load: its check box set 2 apart, the distance
  // under its label in the column of the fields.
  d.frame(1013, "内力(输入)", 338, 3, 97, 128).cells({{0, 38}, {1, 48}});
  d.pair(kLabelT, "T/kN·m", kT, ControlKind::Real, "0.00");
  d.pair(kLabelN, "N/kN压为正", kN, ControlKind::Real, "0.00");
  d.pair(1004, "V/kN", kV, ControlKind::Real, "0.00");
  d.pair(kLabelM, "M/kN·m", kM, ControlKind::Real, "0.00");
  d.gap(2).cells({{0, 87}}).cell(kConcentrated, ControlKind::CheckBox, "集中荷载为主");
  d.cell(kLabelLoadDistance, "集中力距支座/m");
  d.cells({{39, 48}}).cell(kLoadDistance, ControlKind::Real, "0.0");
  d.end_frame();

  // The result lines 12 apart, the buttons in a band beside them.
  d.frame(1024, "输出结果", 5, 134, 430).rows(11, 12).cells({{0, 330, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kTieLine, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult3, ControlKind::Result, "等待计算");
  d.cell(kBarLine, ControlKind::Result, "等待计算");
  d.beside().rows(11, 17).cells({{5, 85, 14}});
  d.cell(kCalculate, ControlKind::PushButton, "计算");
  d.cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 218, 430, 148);

  for (int id : {kB, kH, kA, kCover, kFlangeWidth, kFlangeThick, kLegs, kSpacing}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  // Every force but the axial force is entered as a positive value; N may be a tension.
  for (int id : {kT, kV, kM}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F8.2)";
  }
  d.control(kN).format = "(F8.2)";
  d.control(kLoadDistance).lo = 0.0;
  d.control(kLoadDistance).hi = 0.34028e39;
  d.control(kLoadDistance).format = "(F6.1)";
  return d.build();
}

// ------------------------------------------------------------------ the ζ list

namespace {
constexpr float kZetas[8] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f};
}

void STCOMBZT(float zeta, int field, std::string_view list) {
  int position = 1;
  for (int k = 0; k < 8; ++k) {
    if (std::fabs(zeta - kZetas[k]) < 0.04f) {
      position = k + 1;
      break;
    }
  }
  WDialogPutMenu(field, list, 3, 8, position);
}

void GTCOMBZT(int field, std::string_view /*list*/, float& zeta) {
  int position = 0;
  WDialogGetMenu(field, position);
  zeta = position >= 1 && position <= 8 ? kZetas[position - 1] : 1.2f;
}

}  // namespace zoq
