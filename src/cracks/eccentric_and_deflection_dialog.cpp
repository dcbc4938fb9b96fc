#include "cracks/eccentric_and_deflection_dialog.h"

#include "cracks/readback.h"
#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq {

// The section on the left; the sizes, the flanges, the materials, the bars and the loads
// to its right; the result under them; the brief report fills the pane below the closed
// height of 178.
DialogResource dialog114() {
  using namespace dlg114;
  constexpr double kInt = 2147483647.0;
  DialogBuilder d(114, "ZOQ-805矩形、工形偏压构件裂缝宽度计算", 545, 350);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 165);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 100).cells({{0, 30}, {7, 52}});
  d.pair(1002, "b", kB, ControlKind::Integer).range(0, kInt);
  d.pair(1004, "h", kH, ControlKind::Integer).range(0, kInt);
  d.pair(1006, "a", kA, ControlKind::Integer).range(0, kInt);
  // cs with its index lower and smaller.
  d.cells({{0, 6}, {0, 6}, {25, 52}}).cell(kCsLabel, "c").sub(kCsIndex, "s");
  d.cell(kCs, ControlKind::Integer).range(0, kInt);
  d.cells({{0, 30}, {7, 52}}).pair(1005, "l0", kL0, ControlKind::Integer).range(0, kInt);
  d.end_frame();
  d.add(kRepeated, ControlKind::CheckBox, "受重复荷载构件(ψ=1)", 130, 92, 100, 11);

  d.frame(1013, "翼缘/mm(输入)", 234, 3, 100).cells({{0, 30}, {7, 52}});
  d.pair(1008, "b\"f", kBfa, ControlKind::Real, "0.");
  d.pair(1016, "h\"f", kHfa, ControlKind::Real, "0.0");
  d.pair(1018, "bf", kBf, ControlKind::Real, "0.");
  d.pair(1020, "hf", kHf, ControlKind::Real, "0.0");
  d.end_frame();

  d.frame(1014, "纵筋(输入)", 234, 77, 100).cells({{0, 36}, {1, 52}});
  d.pair(1022, "As/mm^2", kAs, ControlKind::Real, "0.0");
  d.pair(1027, "A\"s/mm^2", kAsp, ControlKind::Real, "0.0");
  d.cells({{0, 16}, {0, 20}, {1, 52}}).cell(kDeqLabel, "deq").cell(kDeqUnit, "/mm");
  d.cell(kDeq, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 338, 3, 92).cells({{0, 30}, {2, 50}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "Es", kEs, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "荷载准永久组合值(输入)", 338, 49, 92).cells({{0, 36}, {1, 45}});
  d.pair(1044, "Mq/kN·m", kMq, ControlKind::Real, "0.000");
  d.cells({{0, 14}, {0, 18}, {5, 45}}).cell(kNqLabel, "Nq").cell(kNqUnit, "/kN");
  d.cell(kNq, ControlKind::Real, "0.00");
  d.end_frame();

  // The result line, and the buttons in a band beside it, reaching past the inputs: a stop
  // of 805 with the notes of the rules on the inputs beside it takes some 500 pixels.
  d.frame(1024, "输出结果", 130, 137, 410, 38).rows(11, 14).cells({{0, 300}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().cells({{5, 48, 13}, {3, 45, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 96, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 180, 535, 166);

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

void check_flange_size_114(int& ierr, float size) {
  // Mended: a blank flange size (-999) was calculated, drawn and printed as entered.
  if (!nonnegative_accepted(size, "翼缘尺寸不能< 0 ！", 7, 1, "输入的翼缘尺寸太大 ！", "输入的翼缘尺寸太小 ！")) {
    ierr = 1;
  } else if (size > 9999.0f) {
    // Mended: the book's picture writes the flange sizes in four digits.
    refuse_114(ierr, "输入的翼缘尺寸太大 ！");
  }
}

}  // namespace zoq
