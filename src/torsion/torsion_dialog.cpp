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

  d.add(1001, ControlKind::GroupBox, "截面尺寸/mm(输入)", 130, 3, 100, 100);
  d.add(1002, ControlKind::Label, "b", 135, 17, 53, 10);
  d.add(kB, ControlKind::Integer, "", 189, 15, 36, 12);
  d.add(1005, ControlKind::Label, "h", 135, 31, 53, 10);
  d.add(kH, ControlKind::Integer, "", 189, 29, 36, 12);
  d.add(1006, ControlKind::Label, "a", 135, 45, 53, 10);
  d.add(kA, ControlKind::Spin, "", 189, 43, 36, 12);
  d.add(1032, ControlKind::Label, "纵筋保护层厚度c", 135, 59, 53, 10);
  d.add(kCover, ControlKind::Spin, "", 189, 57, 36, 12);
  d.add(kLabelFlangeB, ControlKind::Label, "b'", 135, 73, 12, 10);
  d.add(kLabelFlangeBSub, ControlKind::Label, "f", 147, 76, 10, 8);
  d.add(kFlangeWidth, ControlKind::Integer, "", 189, 71, 36, 12);
  d.add(kLabelFlangeH, ControlKind::Label, "h'", 135, 87, 40, 10);
  d.add(kLabelFlangeHSub, ControlKind::Label, "f", 147, 90, 10, 8);
  d.add(kFlangeThick, ControlKind::Integer, "", 189, 85, 36, 12);

  d.add(1009, ControlKind::GroupBox, "材料/MPa(输入)", 234, 3, 100, 128);
  d.add(1010, ControlKind::Label, "混凝土", 239, 17, 53, 10);
  d.add(kConcrete, ControlKind::Menu, "", 293, 15, 36, 12);
  d.add(1011, ControlKind::Label, "纵筋", 239, 31, 53, 10);
  d.add(kBarGrade, ControlKind::Menu, "", 293, 29, 36, 12);
  d.add(1014, ControlKind::Label, "箍筋", 239, 45, 53, 10);
  d.add(kTieGrade, ControlKind::Menu, "", 293, 43, 36, 12);
  d.add(1016, ControlKind::Label, "直径(mm) | 肢数", 239, 57, 89, 10);
  d.add(kTieDiameter, ControlKind::Menu, "", 239, 68, 44, 12);
  d.add(kLegs, ControlKind::Spin, "", 286, 68, 42, 12);
  d.add(kLabelSpacing, ControlKind::Label, "箍筋间距s/mm", 239, 84, 53, 10);
  d.add(kSpacing, ControlKind::Integer, "", 293, 82, 36, 12);
  d.add(kLabelZeta, ControlKind::Label, "纵筋箍筋强度比ζ", 239, 98, 53, 10);
  d.add(kZeta, ControlKind::Menu, "", 293, 96, 36, 12);
  d.add(kLabelZetaFlange, ControlKind::Label, "翼缘的ζ", 239, 114, 34, 10);
  d.add(kLabelZetaFlangeSub, ControlKind::Label, "f", 273, 117, 6, 8);
  d.add(kZetaFlange, ControlKind::Menu, "", 293, 112, 36, 12);

  d.add(1013, ControlKind::GroupBox, "内力(输入)", 338, 3, 97, 128);
  d.add(kLabelT, ControlKind::Label, "T/kN·m", 343, 17, 38, 10);
  d.add(kT, ControlKind::Real, "0.00", 382, 15, 48, 12);
  d.add(kLabelN, ControlKind::Label, "N/kN压为正", 343, 31, 38, 10);
  d.add(kN, ControlKind::Real, "0.00", 382, 29, 48, 12);
  d.add(1004, ControlKind::Label, "V/kN", 343, 45, 38, 10);
  d.add(kV, ControlKind::Real, "0.00", 382, 43, 48, 12);
  d.add(kLabelM, ControlKind::Label, "M/kN·m", 343, 59, 38, 10);
  d.add(kM, ControlKind::Real, "0.00", 382, 57, 48, 12);
  d.add(kConcentrated, ControlKind::CheckBox, "集中荷载为主", 343, 73, 87, 12);
  d.add(kLabelLoadDistance, ControlKind::Label, "集中力距支座/m", 343, 89, 87, 10);
  d.add(kLoadDistance, ControlKind::Real, "0.0", 382, 101, 48, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 5, 134, 430, 77);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 145, 330, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 157, 330, 11);
  d.add(kTieLine, ControlKind::Result, "等待计算", 10, 169, 330, 11);
  d.add(dlg::kResult3, ControlKind::Result, "等待计算", 10, 181, 330, 11);
  d.add(kBarLine, ControlKind::Result, "等待计算", 10, 193, 330, 11);
  d.add(kCalculate, ControlKind::PushButton, "计算", 345, 145, 85, 14);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 345, 162, 85, 14);
  d.add(kClose, ControlKind::PushButton, "关闭", 345, 179, 85, 14);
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
