#pragma once
// Dialog 114, shared by the crack width of eccentric-compression members (805) and the
// deflection of flexural members (807).
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"

namespace zoq {

namespace dlg114 {
constexpr int kB = 1086;          // web width b, mm
constexpr int kH = 1089;          // section height h, mm
constexpr int kConcrete = 1035;   // concrete grade list (805: C25 … C50; 807: C20 … C80)
constexpr int kA = 1057;          // a, centre of the tension bars to the near face, mm
constexpr int kCs = 1059;         // cs, outer edge of the tension bars to the tension face, mm (805)
constexpr int kAs = 1017;         // area As of the tension bars, mm²
constexpr int kAsp = 1015;        // area A's of the compression bars, mm²
constexpr int kBf = 1043;         // width bf of the tension flange, mm (0: none)
constexpr int kHf = 1046;         // height hf of the tension flange, mm
constexpr int kBfa = 1021;        // width b'f of the compression flange, mm (0: none)
constexpr int kHfa = 1023;        // height h'f of the compression flange, mm
constexpr int kDeq = 1065;        // equivalent diameter deq, mm (805)
constexpr int kEs = 1036;         // modulus Es of the bars, the Es list
constexpr int kL0 = 1042;         // effective length (805) or span (807) l0, mm
constexpr int kRepeated = 1060;   // member under directly repeated load (805)
constexpr int kMq = 1007;         // moment Mq, kN·m
constexpr int kNq = 1064;         // compressive force Nq, kN (805)
constexpr int kCalculate = 1;
constexpr int kReport = 1028;
// The labels of the fields that 807 hides.
constexpr int kCsLabel = 1032;
constexpr int kCsIndex = 1039;
constexpr int kNqLabel = 1030;
constexpr int kNqUnit = 1058;
constexpr int kDeqLabel = 1071;
constexpr int kDeqUnit = 1075;
}  // namespace dlg114

DialogResource dialog114();

// What the rows of 805 and 807 on dialog 114 have in common: the code, the report's
// and the view's names, the panes, the input item's dialog, height and lock, the
// preview's pane and the calculate button; each module adds its fill, edits, preview,
// sequence and calculation.
ModuleRow row_114(int code, const char* report, const char* view);

// A refusal of the read-back of 805 and 807: a message box under "错误！", and ierr set
// to 1 (these routines do not count their refusals).
void refuse_114(int& ierr, const char* text);

// The section as the dialog shows it, for the previews of 805 and 807: b, h and the
// flanges, without checks.
void read_section_114(int& b, int& h, float& bfa, float& hfa, float& bf, float& hf);

// A flange size read back: not negative, fit for its F7.1 field of the input data file
// and at most 9999 mm. A refusal is a message box under "错误！" and sets ierr to 1.
void check_flange_size_114(int& ierr, float size);

// The checks of the flanges b'f, h'f, bf and hf, read back, that 805 and 807 share, in
// this order: each size on its own; then each flange not narrower than the web b and
// not higher than the section h. Each check names the size, and b or h where it holds
// the size against them; each routine goes on with its own further checks.
//
// Mended: a flange as wide as the web and a flange as high as the section were refused,
// while the messages refuse only a flange narrower than the web (不得小于) and one higher
// than the section (不得大于); a flange of the web's width is the rectangle of γ'f = 0,
// one of the section's height a section without web below it, and both calculate.
template <class V>
void flange_checks_114(FieldTable<V>& t) {
  using namespace dlg114;
  t.check({kBfa}, [](V& v, int& ierr) { check_flange_size_114(ierr, v.BFA); });
  t.check({kHfa}, [](V& v, int& ierr) { check_flange_size_114(ierr, v.HFA); });
  t.check({kBf}, [](V& v, int& ierr) { check_flange_size_114(ierr, v.BF); });
  t.check({kHf}, [](V& v, int& ierr) { check_flange_size_114(ierr, v.HF); });
  t.check({kBfa, kB}, [](V& v, int& ierr) {
    if (v.BFA > 0.01f && v.BFA < static_cast<float>(v.IB)) refuse_114(ierr, "翼缘宽度不得小于腹板宽度！");
  });
  t.check({kHfa, kH}, [](V& v, int& ierr) {
    if (v.HFA > static_cast<float>(v.IH)) refuse_114(ierr, "翼缘厚度不得大于截面高度！");
  });
  t.check({kBf, kB}, [](V& v, int& ierr) {
    if (v.BF > 0.01f && v.BF < static_cast<float>(v.IB)) refuse_114(ierr, "翼缘宽度不得小于腹板宽度！");
  });
  t.check({kHf, kH}, [](V& v, int& ierr) {
    if (v.HF > static_cast<float>(v.IH)) refuse_114(ierr, "翼缘厚度不得大于截面高度！");
  });
}

}  // namespace zoq
