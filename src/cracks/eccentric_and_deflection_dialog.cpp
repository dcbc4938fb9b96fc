#include "cracks/eccentric_and_deflection_dialog.h"

#include "cracks/readback.h"
#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

// The section on the left; the sizes, the flanges, the materials, the bars and the loads
// to its right; the result under them; the brief report fills the pane below the closed
// height of 178.
DialogResource dialog114() {
  DialogBuilder d(114, "ZOQ-805矩形、工形偏压构件裂缝宽度计算", 435, 350);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 165);

  d.add(1001, ControlKind::GroupBox, "截面尺寸/mm(输入)", 130, 3, 100, 86);
  d.add(1002, ControlKind::Label, "b", 135, 17, 30, 10);
  d.add(dlg114::kB, ControlKind::Integer, "", 172, 15, 52, 12);
  d.add(1004, ControlKind::Label, "h", 135, 31, 30, 10);
  d.add(dlg114::kH, ControlKind::Integer, "", 172, 29, 52, 12);
  d.add(1006, ControlKind::Label, "a", 135, 45, 30, 10);
  d.add(dlg114::kA, ControlKind::Integer, "", 172, 43, 52, 12);
  d.add(dlg114::kCsLabel, ControlKind::Label, "c", 135, 59, 6, 10);
  d.add(dlg114::kCsIndex, ControlKind::Label, "s", 141, 62, 6, 8);
  d.add(dlg114::kCs, ControlKind::Integer, "", 172, 57, 52, 12);
  d.add(1005, ControlKind::Label, "l0", 135, 73, 30, 10);
  d.add(dlg114::kL0, ControlKind::Integer, "", 172, 71, 52, 12);
  d.add(dlg114::kRepeated, ControlKind::CheckBox, "受重复荷载构件(ψ=1)", 130, 92, 100, 11);

  d.add(1013, ControlKind::GroupBox, "翼缘/mm(输入)", 234, 3, 100, 72);
  d.add(1008, ControlKind::Label, "b\"f", 239, 17, 30, 10);
  d.add(dlg114::kBfa, ControlKind::Real, "0.", 276, 15, 52, 12);
  d.add(1016, ControlKind::Label, "h\"f", 239, 31, 30, 10);
  d.add(dlg114::kHfa, ControlKind::Real, "0.0", 276, 29, 52, 12);
  d.add(1018, ControlKind::Label, "bf", 239, 45, 30, 10);
  d.add(dlg114::kBf, ControlKind::Real, "0.", 276, 43, 52, 12);
  d.add(1020, ControlKind::Label, "hf", 239, 59, 30, 10);
  d.add(dlg114::kHf, ControlKind::Real, "0.0", 276, 57, 52, 12);

  d.add(1014, ControlKind::GroupBox, "纵筋(输入)", 234, 77, 100, 58);
  d.add(1022, ControlKind::Label, "As/mm^2", 239, 91, 36, 10);
  d.add(dlg114::kAs, ControlKind::Real, "0.0", 276, 89, 52, 12);
  d.add(1027, ControlKind::Label, "A\"s/mm^2", 239, 105, 36, 10);
  d.add(dlg114::kAsp, ControlKind::Real, "0.0", 276, 103, 52, 12);
  d.add(dlg114::kDeqLabel, ControlKind::Label, "deq", 239, 119, 16, 10);
  d.add(dlg114::kDeqUnit, ControlKind::Label, "/mm", 255, 119, 20, 10);
  d.add(dlg114::kDeq, ControlKind::Real, "0.00", 276, 117, 52, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 338, 3, 92, 44);
  d.add(1010, ControlKind::Label, "混凝土", 343, 17, 30, 10);
  d.add(dlg114::kConcrete, ControlKind::Menu, "", 375, 15, 50, 12);
  d.add(1011, ControlKind::Label, "Es", 343, 31, 30, 10);
  d.add(dlg114::kEs, ControlKind::Menu, "", 375, 29, 50, 12);

  d.add(1012, ControlKind::GroupBox, "荷载准永久组合值(输入)", 338, 49, 92, 44);
  d.add(1044, ControlKind::Label, "Mq/kN·m", 343, 63, 36, 10);
  d.add(dlg114::kMq, ControlKind::Real, "0.000", 380, 61, 45, 12);
  d.add(dlg114::kNqLabel, ControlKind::Label, "Nq", 343, 77, 14, 10);
  d.add(dlg114::kNqUnit, ControlKind::Label, "/kN", 357, 77, 18, 10);
  d.add(dlg114::kNq, ControlKind::Real, "0.00", 380, 75, 45, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 130, 137, 300, 38);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 135, 148, 190, 12);
  d.add(dlg114::kCalculate, ControlKind::PushButton, "计算", 330, 148, 48, 13);
  d.add(dlg::kClose, ControlKind::PushButton, "关闭", 381, 148, 45, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 330, 162, 96, 13);
  d.add(dlg114::kReport, ControlKind::Report, "等待计算", 5, 180, 425, 166);

  for (int id : {dlg114::kB, dlg114::kH, dlg114::kA, dlg114::kCs, dlg114::kL0}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  struct {
    int id;
    const char* format;
  } const reals[] = {{dlg114::kBfa, "(F8.0)"}, {dlg114::kBf, "(F8.0)"}, {dlg114::kHfa, "(F8.1)"},
                     {dlg114::kHf, "(F8.1)"},  {dlg114::kAs, "(F8.1)"}, {dlg114::kAsp, "(F8.1)"},
                     {dlg114::kMq, "(F9.3)"},  {dlg114::kNq, "(F8.2)"}, {dlg114::kDeq, "(F8.2)"}};
  for (const auto& r : reals) {
    Control& c = d.control(r.id);
    c.lo = 0.0;
    c.hi = 0.34028e39;
    c.format = r.format;
  }
  return d.build();
}

ModuleRow row_114(int code, const char* report, const char* view) {
  ModuleRow m;
  m.code = code;
  m.report = report;
  m.view = view;
  m.pane_open = 350;
  m.pane_closed = 178;
  m.item.dialog = 114;
  m.item.height = 178;
  m.item.lock = 8;
  m.preview.pane_height = 178;
  m.seq.button = dlg114::kCalculate;
  return m;
}

void refuse_114(int& ierr, const char* text) {
  message_box(text, "错误！");
  ierr = 1;
}

void read_section_114(int& b, int& h, float& bfa, float& hfa, float& bf, float& hf) {
  WDialogGetInteger(dlg114::kB, b);
  WDialogGetInteger(dlg114::kH, h);
  WDialogGetReal(dlg114::kBfa, bfa);
  WDialogGetReal(dlg114::kHfa, hfa);
  WDialogGetReal(dlg114::kBf, bf);
  WDialogGetReal(dlg114::kHf, hf);
}

void read_flanges_114(int& ierr, int b, int h, float& bfa, float& hfa, float& bf, float& hf) {
  WDialogGetReal(dlg114::kBfa, bfa);
  WDialogGetReal(dlg114::kHfa, hfa);
  WDialogGetReal(dlg114::kBf, bf);
  WDialogGetReal(dlg114::kHf, hf);
  // Mended: a blank flange size (-999) was calculated, drawn and printed as entered.
  for (float size : {bfa, hfa, bf, hf}) {
    if (!nonnegative_accepted(size, "翼缘尺寸不能< 0 ！", 7, 1, "输入的翼缘尺寸太大 ！", "输入的翼缘尺寸太小 ！")) {
      ierr = 1;
    } else if (size > 9999.0f) {
      // Mended: the book's picture writes the flange sizes in four digits.
      refuse_114(ierr, "输入的翼缘尺寸太大 ！");
    }
  }
  const float web = static_cast<float>(b);
  const float height = static_cast<float>(h);
  if (bfa > 0.01f && bfa <= web) refuse_114(ierr, "翼缘宽度不得小于腹板宽度！");
  if (hfa >= height) refuse_114(ierr, "翼缘厚度不得大于截面高度！");
  if (bf > 0.01f && bf <= web) refuse_114(ierr, "翼缘宽度不得小于腹板宽度！");
  if (hf >= height) refuse_114(ierr, "翼缘厚度不得大于截面高度！");
}

}  // namespace zoq
