// Module 1201, the fatigue check of flexural members: the fatigue tables, dialog 124, its
// dialog routine GPDFTGM, the calculation ZOQFTGM and the registry row.
#include "fatigue/fatigue.h"

#include <cmath>
#include <string>
#include <utility>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ fatigue tables

namespace {

constexpr float kBands[10] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr float kRange335[10] = {175, 162, 154, 144, 131, 115, 97, 77, 54, 28};
constexpr float kRange400[10] = {175, 162, 156, 149, 137, 123, 106, 85, 60, 31};
constexpr float kTension[9] = {0.63f, 0.66f, 0.69f, 0.72f, 0.74f, 0.76f, 0.80f, 0.90f, 1.0f};
// γρ of the concrete under tension-compression fatigue stress (a reversal, ρ below 0).
constexpr float kReversal = 0.60f;

}  // namespace

std::optional<float> GTDETY(float rho, int grade) {
  if (std::isnan(rho) || (grade != 335 && grade != 400)) return std::nullopt;
  const float* row = grade == 335 ? kRange335 : kRange400;
  if (rho <= 0.0f) return row[0];
  for (int k = 0; k < 9; ++k) {
    if (rho > kBands[k] && rho <= kBands[k + 1]) {
      return row[k] - (row[k] - row[k + 1]) * 10.0f * (rho - kBands[k]);
    }
  }
  brief_report() << " ρ>0.9,超出规范可用范围" << endl;
  return std::nullopt;
}

std::optional<float> GTGAMP(float rho) {
  if (std::isnan(rho)) return std::nullopt;
  if (rho >= 0.0f) {
    constexpr float kCompression[6] = {0.68f, 0.74f, 0.80f, 0.86f, 0.93f, 1.0f};
    for (int k = 0; k < 5; ++k) {
      if (rho < kBands[k + 1]) return kCompression[k];
    }
    return kCompression[5];
  }
  // Mended (GB 50010 4.1.6: γρ = 0.60 where the concrete is under tension-compression
  // fatigue stress): a reversal took the tension row by the size of ρ, 0.63 to 1.0.
  return kReversal;
}

std::optional<float> GTGAMPT(float rho) {
  if (std::isnan(rho)) return std::nullopt;
  // Mended (GB 50010 4.1.6, as above): a reversal took the 0.63 of the first band.
  if (rho < 0.0f) return kReversal;
  for (int k = 0; k < 8; ++k) {
    if (rho < kBands[k + 1]) return kTension[k];
  }
  return kTension[8];
}

float GETECF(float fcu) {
  // Mended: 24 itself had no value; it takes the 1.2 of the grades just above it.
  if (fcu >= 24.0f && fcu < 30.0f) return 1.2e4f;
  if (fcu >= 30.0f && fcu < 40.0f) return (1.3f + 0.1f * (fcu - 30.0f) / 5.0f) * 1.0e4f;
  if (fcu >= 40.0f && fcu <= 80.0f) return (1.5f + 0.4f * (fcu - 40.0f) / 40.0f) * 1.0e4f;
  kit().WindowOutStatusBar(3, " ERROR in GETECF");
  return fcu < 24.0f ? 1.2e4f : 1.9e4f;
}

// ------------------------------------------------------------------ dialog resource

// The section on the left, sizes, strengths, bars, stirrups and loads to its right, the
// three results under them; the brief report below the closed height of 184.
DialogResource dialog124() {
  using namespace dlg124;
  DialogBuilder d(124, "ZOQ-1201受弯构件截面疲劳应力验算", 440, 330);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 120);
  d.frame(1001, "尺寸/mm(输入)", 130, 3, 100, 114).rows(10, 14).cells({{0, 40}, {1, 48}});
  d.pair(1002, "b", kB, ControlKind::Integer);
  d.pair(1005, "h", kH, ControlKind::Integer);
  d.pair(1008, "b\"f", kTopWidth, ControlKind::Integer, "10");
  d.pair(1018, "h\"f", kTopThick, ControlKind::Real, "0.0");
  d.pair(1010, "bf", kBotWidth, ControlKind::Integer, "10");
  d.pair(1011, "hf", kBotThick, ControlKind::Real, "0.0");
  d.cells({{0, 35}, {2, 26}, {2, 26}});
  d.pair(1006, "a | a\"", kA, ControlKind::Spin).cell(kAp, ControlKind::Spin);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 234, 3, 100, 58).rows(10, 14).cells({{0, 40}, {1, 48}});
  d.pair(1012, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1014, "纵筋", kBarGrade, ControlKind::Menu);
  d.pair(1016, "箍筋", kTieGrade, ControlKind::Menu);
  d.end_frame();
  d.frame(1013, "纵筋面积(输入)", 234, 63, 100, 54).rows(11, 14).cells({{0, 40}, {1, 48}});
  d.pair(1020, "As", kAs, ControlKind::Real, "0.0");
  d.pair(1022, "A\"s", kAsp, ControlKind::Real, "0.0");
  d.end_frame();

  // The stirrups' frame ends 2 units short of the strengths' beside it, so that the
  // four rows of forces under it stand inside their frame.
  d.frame(1024, "箍筋/mm(输入)", 338, 3, 97, 56).rows(10, 14).cells({{0, 30}, {7, 50}});
  d.pair(1030, "直径", kTieDiameter, ControlKind::Menu);
  d.pair(1031, "肢数", kLegs, ControlKind::Spin);
  d.pair(1032, "间距 s", kSpacing, ControlKind::Integer);
  d.end_frame();
  d.frame(1040, "内力/kN,m(输入)", 338, 61, 97, 65).rows(10, 13).cells({{0, 35}, {2, 50}});
  d.pair(1041, "Mfmax", kMmax, ControlKind::Real, "0.0");
  d.pair(1043, "Mfmin", kMmin, ControlKind::Real, "0.0");
  d.pair(1044, "Vfmax", kVmax, ControlKind::Real, "0.0");
  d.pair(1045, "Vfmin", kVmin, ControlKind::Real, "0.0");
  d.end_frame();

  // The result lines 13 apart, the buttons in a band beside them, 14 apart.
  d.frame(1047, "输出结果", 5, 128, 430, 54).rows(10, 13).cells({{0, 320, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(1028, ControlKind::Result, "等待计算");
  d.beside().rows(9, 14).cells({{10, 90}});
  d.cell(kCalculate, ControlKind::PushButton, "计算");
  d.cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 188, 430, 138);

  for (int id : {kB, kH, kA, kAp, kSpacing}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {kTopWidth, kBotWidth}) {
    d.control(id).lo = 0;
    d.control(id).hi = 100000;
  }
  d.control(kLegs).lo = 2;
  d.control(kLegs).hi = 9;
  for (int id : {kTopThick, kBotThick, kAs, kAsp, kMmax, kMmin, kVmax, kVmin}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F8.1)";
  }
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(const FtgVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({0, v.IB, v.IH, static_cast<float>(v.BF), v.HF, static_cast<float>(v.BFA), v.HFA, 0.0f});
}

void refuse(const char* text, int& ierr, const char* title = "错误！") {
  message_box(text, title);
  ierr = 1;
}

// The fields in the order they are read back; the input data file keeps them in one
// record, b, h and the grades first, the loads last.
FieldTable<FtgVars> make_fields124() {
  using namespace dlg124;
  using V = FtgVars;
  const Choice<int> steel{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2};
  FieldTable<V> t("zoq-1201.TXT");
  // The reals are calculated as the input data file keeps them (F7.1 and F8.1), so that
  // the dialog opened again gives the same result.
  t.calculated_as_kept();
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(400).at_least(50, "输入的 b 不能小于允许值 50 mm！");
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(800).at_least(50, "输入的 h 不能小于允许值 50 mm！");
  // b, h, a and s are written in i4 or narrower in the book.
  t.check({kB, kH}, [](V& v, int& ierr) {
    if (v.IB > 9999 || v.IH > 9999) refuse("输入的 b 和 h 不能大于允许值 9999 mm！", ierr);
  });
  t.real(kAs, &V::AS, F_(8, 1), "AS", "(F7.1)").at(1, 14);
  t.real(kAsp, &V::ASBAR, F_(8, 1), "ASBAR", "(F7.1)").at(1, 15);
  // Mended: an area, flange or force that the input data file writes as 0 but that is
  // not 0 is refused: calculated as the file keeps it, it would be calculated as none,
  // and the dialog opened again would show 0.
  t.refused_unless_kept("受压钢筋面积A's应为 0 或不小于 0.05 mm^2！");
  t.grade(kConcrete, &V::ICS, I_(5), "ICS", Choice<int>{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 2})
      .at(1, 2)
      .at_least(30, "承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！");
  t.grade(kBarGrade, &V::ISS, I_(5), "ISS", steel).at(1, 3);
  t.check({kBarGrade}, [](V& v, int& ierr) {
    if (v.ISS != 335 && v.ISS != 400) refuse("此功能对335和400级之外的钢筋不能计算！", ierr, "提示！");
  });
  t.grade(kTieGrade, &V::JSS, I_(5), "JSS", steel).at(1, 4);
  t.check({kTieGrade}, [](V& v, int& ierr) {
    if (v.JSS < 335 || v.JSS > 400) refuse("此功能对335和400级之外的箍筋不能计算！", ierr, "提示！");
  });
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25 by a rule of C30, where the
  // clause asks C25 for bars of 400 MPa and above (this fatigue check asks C30 anyway).
  t.check({kConcrete, kBarGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
  });
  t.check({kConcrete, kTieGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
  });
  // Mended: the defaults failed the first calculation (flange widths of 10, C25 below
  // C30, a' of 40 with no A's); a rectangle of C30 with no compression bars.
  t.integer(kTopWidth, &V::BFA, I_(6), "BFA").at(1, 12).preset(0);
  // Mended: the flange heights were saved as whole millimetres (80.4 came back as 80).
  t.real(kTopThick, &V::HFA, F_(7, 1), "HFA", "(F7.1)").at(1, 13);
  t.refused_unless_kept("翼缘厚度h'f应为 0 或不小于 0.05 mm！");
  t.integer(kBotWidth, &V::BF, I_(5), "BF").at(1, 10).preset(0);
  t.real(kBotThick, &V::HF, F_(7, 1), "HF", "(F7.1)").at(1, 11);
  t.refused_unless_kept("翼缘厚度hf应为 0 或不小于 0.05 mm！");
  // Mended: a flange as wide as the web, or as deep as the section, was refused though
  // the messages bound them only below b ("不应小于b") and above h ("不能大于h"); the
  // flange as wide as the web is calculated as a rectangle.
  t.check({kTopWidth, kB}, [](V& v, int& ierr) {
    if (v.BFA > 0 && v.BFA < v.IB) refuse("b'f不应小于b！", ierr);
  });
  t.check({kBotWidth, kB}, [](V& v, int& ierr) {
    if (v.BF > 0 && v.BF < v.IB) refuse("bf不应小于b！", ierr);
  });
  t.check({kTopWidth, kTopThick}, [](V& v, int& ierr) {
    if ((v.BFA == 0 && v.HFA >= 0.1f) || (v.BFA > 0 && v.HFA < 0.1f)) refuse("b'f与h'f应同为0或同＞0！", ierr);
  });
  t.check({kTopThick, kH}, [](V& v, int& ierr) {
    if (v.HFA > static_cast<float>(v.IH)) refuse("h’f不能大于h！", ierr);
  });
  t.check({kBotWidth, kBotThick}, [](V& v, int& ierr) {
    if ((v.BF == 0 && v.HF >= 0.1f) || (v.BF > 0 && v.HF < 0.1f)) refuse("bf与hf应同为0或同＞0！", ierr);
  });
  t.check({kBotThick, kH}, [](V& v, int& ierr) {
    if (v.HF > static_cast<float>(v.IH)) refuse("hf不能大于h！", ierr);
  });
  // Mended: a negative bf and hf (-1 each) passed every check above and the section was
  // calculated as if it had no bottom flange; a size that cannot be physical is refused.
  t.check({kBotWidth, kBotThick}, [](V& v, int& ierr) {
    if (v.BF < 0 || v.HF < 0.0f) refuse("输入的bf或hf有误！", ierr);
  });
  // Mended: a T section with a flange of 10 mm or less set up no equation for x0, and
  // widths or heights too wide for the input data file were saved as asterisks.
  t.check({kTopWidth, kB, kTopThick}, [](V& v, int& ierr) {
    if (v.BFA > v.IB && v.HFA >= 0.1f && v.HFA <= 10.0f) refuse("T形截面的翼缘厚度h'f应大于10mm！", ierr);
  });
  t.check({kTopWidth, kTopThick}, [](V& v, int& ierr) {
    if (v.BFA < 0 || v.HFA < 0.0f || v.BFA > 99999 || !fits(7, 1, v.HFA)) refuse("输入的b'f或h'f有误！", ierr);
  });
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 5).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (v.IA == 0) {
      refuse("钢筋中心至混凝土近边距离不能是 0 ！", ierr);
    } else if (v.IA < 0 || v.IA > 999) {
      refuse("钢筋中心至混凝土近边距离应在1～999 mm之间！", ierr);
    }
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    if (v.IA >= 1 && v.IA <= 999 && !depth_accepted(v.IH, v.IA)) ierr = 1;
  });
  t.integer(kAp, &V::IAB, I_(5), "IAB").at(1, 6).preset(0);
  t.check({kAsp, kAp}, [](V& v, int& ierr) {
    if (v.ASBAR > 0.0f && v.IAB == 0) refuse("A's＞0，a's不能等于0！", ierr);
    if (v.ASBAR <= 0.0f && v.IAB != 0) refuse("A's=0.0，a'应填 0 ！", ierr);
  });
  // Mended: a negative A's (0 is no compression steel) was calculated as an area; an
  // area that cannot be physical is refused.
  t.check({kAsp}, [](V& v, int& ierr) {
    if (v.ASBAR < 0.0f) refuse("受压钢筋面积A's不能小于 0 ！", ierr);
  });
  t.check({kAp}, [](V& v, int& ierr) {
    if (v.IAB < 0 || v.IAB > 999) refuse("a'不能小于0或大于999 mm！", ierr);
  });
  t.integer(kLegs, &V::JZS, I_(5), "JZS").at(1, 8).preset(2);
  // Mended: one leg, below the spin box's range of 2 to 9, was calculated, and the dialog
  // opened again refused it.
  t.check({kLegs}, [](V& v, int& ierr) {
    if (v.JZS < 2 || v.JZS > 9) refuse("箍筋肢数应在2～9之间！", ierr);
  });
  t.grade(kTieDiameter, &V::IDG, I_(5), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 2})
      .at(1, 7);
  t.integer(kSpacing, &V::KS, I_(5), "KS").at(1, 9).preset(150);
  t.check({kSpacing}, [](V& v, int& ierr) {
    if (v.KS <= 0) {
      refuse("箍筋间距s不能≤ 0 ！", ierr);
    } else if (v.KS > 999) {
      refuse("箍筋间距s不能大于 999 mm！", ierr);
    }
  });
  t.real(kMmax, &V::XM2, F_(8, 1), "XM2", "(F7.1)").at(1, 16);
  t.real(kMmin, &V::XM1, F_(8, 1), "XM1", "(F7.1)").at(1, 17);
  t.refused_unless_kept("最小弯矩Mfmin应为 0 或绝对值不小于 0.05 kN·m！");
  t.real(kVmax, &V::VM2, F_(8, 1), "VM2", "(F7.1)").at(1, 18);
  t.real(kVmin, &V::VM1, F_(8, 1), "VM1", "(F7.1)").at(1, 19);
  t.refused_unless_kept("最小剪力Vfmin应为 0 或绝对值不小于 0.05 kN！");
  // Mended: no tension steel gave no root for x0, a largest moment or shear of 0 a
  // division by zero, and the smallest moment or shear above the largest a ratio above 1.
  // Mended: so does a value that the input data file keeps as 0 (below 0.05), which gave
  // NaN in place of x0; and a smallest moment or shear larger in size than the largest
  // (a blank field reads -999) gave a ratio beyond the tables of GB 50010 4.1.6 and
  // 4.2.6, whose ratios lie within -1 and 1.
  t.check({kAs}, [](V& v, int& ierr) {
    if (!(v.AS > 0.0f) || !kept_by_file(1, v.AS)) refuse("受拉钢筋面积As应大于 0 ！", ierr);
  });
  t.check({kMmax}, [](V& v, int& ierr) {
    if (!(v.XM2 > 0.0f) || !kept_by_file(1, v.XM2)) refuse("最大弯矩Mfmax应大于 0 ！", ierr);
  });
  t.check({kVmax}, [](V& v, int& ierr) {
    if (!(v.VM2 > 0.0f) || !kept_by_file(1, v.VM2)) refuse("最大剪力Vfmax应大于 0 ！", ierr);
  });
  t.check({kMmin, kMmax}, [](V& v, int& ierr) {
    if (v.XM1 > v.XM2) refuse("最小弯矩Mfmin不能大于最大弯矩Mfmax！", ierr);
    if (v.XM1 < -v.XM2) refuse("最小弯矩Mfmin的绝对值不能大于最大弯矩Mfmax！", ierr);
  });
  t.check({kVmin, kVmax}, [](V& v, int& ierr) {
    if (v.VM1 > v.VM2) refuse("最小剪力Vfmin不能大于最大剪力Vfmax！", ierr);
    if (v.VM1 < -v.VM2) refuse("最小剪力Vfmin的绝对值不能大于最大剪力Vfmax！", ierr);
  });
  t.check({kAs, kAsp, kMmax, kMmin, kVmax, kVmin}, [](V& v, int& ierr) {
    for (float value : {v.AS, v.ASBAR, v.XM2, v.XM1, v.VM2, v.VM1}) {
      if (!fits(8, 1, value)) {
        refuse("输入的钢筋面积或内力值太大！", ierr);
        break;
      }
    }
  });
  t.check({kBotWidth, kBotThick}, [](V& v, int& ierr) {
    if (v.HF > 0.0f || v.BF > 0) refuse("ZOQ还不能用于工字形截面！", ierr, "提示!");
  });
  t.note(" 这是ZOQ-FATIG屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<FtgVars>& fields124() {
  static const FieldTable<FtgVars> t = make_fields124();
  return t;
}

}  // namespace

void GPDFTGM(DialogContext& c, FtgVars& v) {
  const bool from_file = fields124().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) preview(v);
    return;
  }
  fields124().read_back(c, v);
  WDialogSelect(124);
  preview(v);
}

// ------------------------------------------------------------------ calculation

// Mended: areas, moments and shears of 10⁶, which F8.1 of the input data file keeps, and
// the coefficients of x0 of the widest flange printed asterisks; every value of the lines
// is written by `widened` (its Fw.d where it fits, whole in a wider field otherwise).

namespace {

// A value in Fw.d, or in a field two wider when it would print asterisks there, and wider
// still where that cannot hold it (a moment near 10⁶ kN·m, which F8.1 of the input data
// file keeps).
Field fitted(int w, int d, float v) { return fits(w, d, v) ? F(w, d, v) : widened(w + 2, d, v); }

const char* const kNotCovered = "超出规范可用范围，不能验算";

// A value above its limit and the limit, in Fw.d, w1 and w2 wide, or with the decimals that
// show the one above the other (a Δσ of 115.04 above 115 is not "115.0＞115.0").
std::pair<Field, Field> above_limit(int w1, int w2, int d, float value, float limit) {
  const int p = decimals_below(limit, value, d);
  return {widened(w1 + p - d, p, value), widened(w2 + p - d, p, limit)};
}

class Fatigue1201 {
 public:
  explicit Fatigue1201(const FtgVars& v) : v_(v), report_(brief_report()), book_(calc_book()) {}
  void run();

 private:
  void echo();
  void depth_of_compression_zone();
  void second_moment();
  void concrete();
  void steel();
  void shear();
  std::string stirrup_rules();
  std::string least_ratio();
  void factor_line(const char* table, float rho, float gp);
  float root(float a, float b, float c);

  const FtgVars& v_;
  Unit& report_;
  Unit& book_;
  float h0_ = 0, es_ = 0, ecf_ = 0, fc_ = 0, ft_ = 0, ae_ = 0;
  int h0i_ = 0;
  bool tee_ = false;
  float a_ = 0, b_ = 0, c_ = 0, x0_ = 0, i0_ = 0;
  // I0f carried in double for the brief report's line that prints it whole, with more
  // digits than a REAL holds.
  double i0_exact_ = 0;
  // The verdicts of checks ② and ③, which go into their result lines with the notes of
  // the rules on the bars and stirrups after them.
  std::string steel_text_, shear_text_;
};

void Fatigue1201::echo() {
  report_ << " b=" << widened(7, 0, real(v_.IB)) << "; h=" << widened(7, 0, real(v_.IH)) << " bf=" << I(6, v_.BF) << "; hf="
          << widened(7, 0, v_.HF) << "; b\"f=" << I(6, v_.BFA) << "; h\"f=" << widened(7, 0, v_.HFA) << "mm" << endl;
  h0i_ = v_.IH - v_.IA;
  h0_ = real(h0i_);
  report_ << " H0=" << widened(7, 1, h0_) << "mm; C" << I(2, v_.ICS) << ";纵筋强度=" << I(4, v_.ISS) << "; 箍筋强度="
          << I(4, v_.JSS) << "MPa; As=" << widened(7, 1, v_.AS) << "; A\"s=" << widened(7, 1, v_.ASBAR) << "mm^2" << endl;
  report_ << " Mfmax=" << widened(7, 1, v_.XM2) << "; Mfmin=" << widened(7, 1, v_.XM1) << "kN-m; Vfmax=" << widened(7, 1, v_.VM2)
          << "; Vfmin=" << widened(7, 1, v_.VM1) << "kN" << endl;
  const float fcu = real(v_.ICS);
  ecf_ = GETECF(fcu);
  es_ = GETES(v_.ISS);
  fc_ = GETFC(fcu);
  ft_ = GETFT(fcu);
  ae_ = es_ / ecf_;
  report_ << " Es=" << widened(9, 0, es_) << "; Ecf=" << widened(9, 0, ecf_) << "; αef=" << widened(6, 3, ae_) << endl;
  TEXHEADR(1201, "zoq1201.pdf", "受弯构件疲劳验算");
  TEXFIGI(4, v_.IB, v_.IH, v_.BF, static_cast<int>(v_.HF), v_.BFA, static_cast<int>(v_.HFA));
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book_ << "$b=" << I(4, v_.IB) << R"(mm,\ h=)" << I(4, v_.IH) << R"(mm,\ b_f=)" << I(6, v_.BF) << R"(mm,\ h_f=)"
        << widened(6, 1, v_.HF) << R"(mm,\ b"_f=)" << I(6, v_.BFA) << R"(mm,\ h"_f=)" << widened(6, 1, v_.HFA) << R"(mm$\\[9pt])"
        << endl;
  book_ << "$a=" << I(3, v_.IA) << R"(mm,\ a"=)" << I(3, v_.IAB) << R"(mm$,\ 混凝土C)" << I(2, v_.ICS) << R"(,\ 纵筋)"
        << I(3, v_.ISS) << R"(MPa,\ 箍筋)" << I(3, v_.JSS) << R"(MPa\\[9pt])" << endl;
  book_ << "$A_s=" << widened(7, 1, v_.AS) << R"(mm^2,\ A"_s=)" << widened(7, 1, v_.ASBAR) << R"(mm^2$,\ 箍筋直径=)" << I(2, v_.IDG)
        << R"(mm,\ 肢数=)" << I(1, v_.JZS) << R"(,\ 间距=)" << I(3, v_.KS) << R"(mm\\[9pt])" << endl;
  // Mended: moments of 1000 kN·m or more printed asterisks in the F5.1 of this line.
  book_ << "$M^f_{max}=" << fitted(5, 1, v_.XM2) << R"(kN\bullet m,\ M^f_{min}=)" << fitted(5, 1, v_.XM1)
        << R"(kN\bullet m,\ V^f_{max}=)" << fitted(5, 1, v_.VM2) << R"(kN,\ V^f_{min}=)" << fitted(5, 1, v_.VM1)
        << R"(kN$\\[9pt])" << endl;
  book_ << R"(①验算受压区边缘纤维的混凝土应力\\[9pt])" << endl;
  book_ << "$h_0=" << I(4, v_.IH) << "-" << I(3, v_.IA) << "=" << I(4, h0i_) << R"(mm$\\[9pt])" << endl;
  book_ << R"($\alpha^f_E=\frac{E_s}{E^f_c}=\frac{)" << widened(9, 0, es_) << "}{" << widened(7, 0, ecf_) << "}=" << widened(7, 3, ae_)
        << R"($\\[9pt])" << endl;
}

// The positive root of A x² + B x + C = 0; the read-back keeps As above 0, so that C < 0
// and the discriminant is positive.
float Fatigue1201::root(float a, float b, float c) {
  const float d = std::sqrt(b * b - 4.0f * a * c);
  report_ << " 方程系数A=" << widened(7, 0, a) << "; B=" << widened(9, 1, b) << "; C=" << widened(12, 0, c) << " √BB-4AC=" << widened(12, 1, d)
          << "; X0=" << widened(7, 2, (d - b) / (2.0f * a)) << endl;
  return (d - b) / (2.0f * a);
}

// Step 6: the depth of the compression zone of the transformed section (6.7.6).
void Fatigue1201::depth_of_compression_zone() {
  const float b = real(v_.IB);
  const float as = v_.AS;
  const float asp = v_.ASBAR;
  const float ap = real(v_.IAB);
  tee_ = v_.BFA > v_.IB && v_.HFA > 10.0f;
  a_ = 0.5f * b;
  if (!tee_) {
    book_ << R"(换算截面的受压区高度$x_0$由混凝土规范式(6.7.6-1),\ 即\\[9pt])" << endl;
    book_ << R"($0.5bx^2_0+\alpha^f_EA"_s(x_0-a"_s)-\alpha^f_EA_s(h_0-x_0)=0$\\[9pt])" << endl;
    if (asp < 0.01f) {
      b_ = ae_ * as;
      c_ = -ae_ * as * h0_;
      book_ << R"($0.5\times)" << I(5, v_.IB) << R"(\times x^2_0-)" << widened(5, 2, ae_) << R"(\times)" << widened(7, 1, as)
            << R"(\times()" << I(4, h0i_) << R"(-x_0)=0$\\[9pt])" << endl;
    } else {
      b_ = ae_ * (as + asp);
      c_ = -ae_ * (asp * ap + as * h0_);
      book_ << R"($0.5\times)" << I(5, v_.IB) << R"(\times x^2_0+)" << widened(5, 2, ae_) << R"(\times)" << widened(7, 1, asp)
            << R"(\times(x_0-)" << I(4, v_.IAB) << ")-" << widened(5, 2, ae_) << R"(\times)" << widened(7, 1, as) << R"(\times()"
            << I(4, h0i_) << R"(-x_0)=0$\\[9pt])" << endl;
      book_ << "$" << widened(7, 1, a_) << "x^2_0+" << widened(9, 1, b_) << "x_0" << widened(12, 1, c_) << R"(=0$\\[9pt])" << endl;
    }
  } else {
    const float overhang = real(v_.BFA - v_.IB);
    const float hf = v_.HFA;
    book_ << R"(换算截面的受压区高度$x_0$由混凝土规范式(6.7.6-3),\ 即\\[9pt])" << endl;
    book_ << R"($\frac{b"_fx^2_0}{2}-\frac{(b"_f-b)(x_0-h"_f)^2}{2}+\alpha^f_EA"_s(x_0-a"_s)-\alpha^f_EA_s(h_0-x_0)=0$\\[9pt])"
          << endl;
    b_ = overhang * hf + ae_ * (as + asp);
    const float c1 = overhang * hf * hf / 2.0f;
    const float c2 = ae_ * (as * h0_ + asp * ap);
    c_ = -(c1 + c2);
    book_ << "$" << widened(7, 1, a_) << "x^2_0+" << widened(9, 1, b_) << "x_0" << widened(12, 1, c_) << R"(=0$\\[9pt])" << endl;
    report_ << " c1=" << widened(12, 0, -c1) << "; c2=" << widened(12, 0, -c2) << endl;
  }
  const float d = std::sqrt(b_ * b_ - 4.0f * a_ * c_);
  x0_ = (d - b_) / (2.0f * a_);
  book_ << "解之,\\ 得$x_0=" << widened(6, 1, x0_) << R"(mm$\\[9pt])" << endl;
  report_ << " 方程系数A=" << widened(7, 0, a_) << "; B=" << widened(9, 1, b_) << "; C=" << widened(12, 0, c_) << " √BB-4AC="
          << widened(12, 1, d) << "; X0=" << widened(7, 2, x0_) << endl;
}

// Step 7: the second moment of area of the transformed section (6.7.6).
void Fatigue1201::second_moment() {
  const float b = real(v_.IB);
  const float as = v_.AS;
  const float asp = v_.ASBAR;
  const float ap = real(v_.IAB);
  // I0f = bw x0³/3 − (bw − b)(x0 − tw)³/3 + αE A's (x0 − a's)² + αE As (h0 − x0)², in double.
  const auto exact = [&](double width, double wide, double thick, bool top_bars = true) {
    const double x = x0_, web = x - thick;
    return width * x * x * x / 3.0 - (width - wide) * web * web * web / 3.0 +
           (top_bars ? static_cast<double>(ae_) * asp * (x - ap) * (x - ap) : 0.0) +
           static_cast<double>(ae_) * as * (h0_ - x) * (h0_ - x);
  };
  i0_exact_ = 0.0;
  if (!tee_) {
    book_ << R"(换算截面的惯性矩由混凝土规范式(6.7.6-2),\ 即\\[9pt])" << endl;
    if (asp < 0.01f) {
      i0_ = b * x0_ * x0_ * x0_ / 3.0f + ae_ * as * (h0_ - x0_) * (h0_ - x0_);
      i0_exact_ = exact(b, b, 0.0, false);
      book_ << R"($I^f_0=\frac{bx^3_0}{3}+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])" << endl;
      book_ << R"(\indent$=\frac{)" << widened(3, v_.IB) << R"(\times)" << widened(6, 1, x0_) << "^3}{3}+" << widened(5, 2, ae_)
            << R"(\times)" << widened(6, 1, as) << R"(\times()" << I(4, h0i_) << "-" << widened(6, 1, x0_) << ")^2="
            << widened(12, 3, i0_ / 1.0e9f) << R"(\times10^9mm^4$\\[9pt])" << endl;
    } else {
      i0_ = b * x0_ * x0_ * x0_ / 3.0f + ae_ * asp * (x0_ - ap) * (x0_ - ap) + ae_ * as * (h0_ - x0_) * (h0_ - x0_);
      i0_exact_ = exact(b, b, 0.0);
      book_ << R"($I^f_0=\frac{bx^3_0}{3}+\alpha^f_EA"_s(x_0-a"_s)^2+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])" << endl;
      book_ << R"(\indent$=)" << widened(12, 3, i0_ / 1.0e9f) << R"(\times10^9mm^4$\\[9pt])" << endl;
    }
    return;
  }
  const float bf = real(v_.BFA);
  const float hf = v_.HFA;
  book_ << R"(换算截面的惯性矩由混凝土规范式(6.7.6-4),\ 即\\[9pt])" << endl;
  if (x0_ >= hf) {
    const float web = x0_ - hf;
    i0_ = bf * x0_ * x0_ * x0_ / 3.0f - (bf - b) * web * web * web / 3.0f + ae_ * asp * (x0_ - ap) * (x0_ - ap) +
          ae_ * as * (h0_ - x0_) * (h0_ - x0_);
    i0_exact_ = exact(bf, b, hf);
    book_ << R"($I^f_0=\frac{b"_fx^3_0}{3}-\frac{(b"_f-b)(x_0-h"_f)^3}{3}+\alpha^f_EA"_s(x_0-a"_s)^2+\alpha^f_EA_s(h_0-x_0)^2$\\[9pt])"
          << endl;
    book_ << R"(\indent$=)" << widened(12, 3, i0_ / 1.0e9f) << R"(\times10^9mm^4$\\[9pt])" << endl;
    return;
  }
  // The compression zone lies in the flange: a rectangle of width b'f.
  report_ << " 初次算出x0小于翼缘厚度,下面按b=b\"f重新计算x0" << endl;
  const float first = x0_;
  // Mended: the second solution left the compression bars out of B and C while I0f kept
  // them; the transformed rectangle of width b'f takes them in both (formula 6.7.6-1).
  x0_ = root(0.5f * bf, ae_ * (as + asp), -ae_ * (as * h0_ + asp * ap));
  i0_ = bf * x0_ * x0_ * x0_ / 3.0f + ae_ * asp * (x0_ - ap) * (x0_ - ap) + ae_ * as * (h0_ - x0_) * (h0_ - x0_);
  i0_exact_ = exact(bf, bf, 0.0);
  // Mended: the book kept the first x0 while the later steps used the second.
  book_ << "$x_0=" << widened(6, 1, first) << R"(<h"_f$,\ 按宽度$b"_f$的矩形截面重新计算,\ 得$x_0=)" << widened(6, 1, x0_)
        << R"(mm$\\[9pt])" << endl;
  book_ << R"($I^f_0=\frac{b"_fx^3_0}{3}+\alpha^f_EA"_s(x_0-a"_s)^2+\alpha^f_EA_s(h_0-x_0)^2=)" << widened(12, 3, i0_ / 1.0e9f)
        << R"(\times10^9mm^4$\\[9pt])" << endl;
}

// Step 8, check ①: the concrete at the compression edge (6.7.5-1).
void Fatigue1201::concrete() {
  book_ << R"(混凝土疲劳应力比值计算\\[9pt])" << endl;
  const float rho = v_.XM1 / v_.XM2;
  book_ << R"($\rho^f_c=\frac{\sigma^f_{c,min}}{\sigma^f_{c,max}}=\frac{M^f_{min}}{M^f_{max}}=\frac{)" << widened(7, 2, v_.XM1)
        << "}{" << widened(7, 2, v_.XM2) << "}=" << widened(6, 3, rho) << R"($\\[9pt])" << endl;
  const std::optional<float> gamma = GTGAMP(rho);
  const float gp = gamma.value_or(0.0f);
  factor_line("4.1.6-1", rho, gp);
  report_ << " I0f=" << widened_exact(18, 0, i0_, i0_exact_) << "; ρcf=" << widened(4, 2, rho) << "; γp=" << widened(6, 2, gp) << endl;
  const float fcf = gp * fc_;
  book_ << R"(混凝土疲劳强度设计值为：$f^f_c=\gamma_pf_c=)" << widened(4, 2, gp) << R"(\times)" << widened(4, 1, fc_) << "="
        << widened(5, 2, fcf) << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(由混凝土规范式(6.7.5-1),\ 受压区边缘纤维的混凝土应力为\\[9pt])" << endl;
  const float sigma = v_.XM2 * 1.0e6f * x0_ / i0_;
  book_ << R"($\sigma^f_{c,max}=\frac{M^f_{max}x_0}{I^f_0}=\frac{)" << widened(7, 2, v_.XM2) << R"(\times10^6\times)"
        << widened(6, 1, x0_) << "}{" << widened(7, 3, i0_ / 1.0e9f) << R"(\times10^9}=)" << widened(5, 2, sigma) << "N/mm^2" << endl;
  std::string text;
  if (!gamma) {
    book_ << R"($\\[9pt])" << endl;
    book_ << kNotCovered << R"(\\[9pt])" << endl;
    text = Line() << "σcf=" << widened(7, 2, sigma) << "," << kNotCovered;
  } else if (sigma <= fcf) {
    book_ << R"(\leq f^f_c=)" << widened(5, 2, fcf) << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(满足要求\\[9pt])" << endl;
    text = Line() << "σcf=" << widened(7, 2, sigma) << "≤" << widened(6, 2, fcf) << "=Fcf,满足要求";
  } else {
    book_ << "> f^f_c=" << widened(5, 2, fcf) << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(不满足要求\\[9pt])" << endl;
    const auto [shown, limit] = above_limit(7, 6, 2, sigma, fcf);
    text = Line() << "σcf=" << shown << "＞" << limit << "=Fcf,不满足要求";
  }
  report_ << " " << text << endl;
  WDialogPutString(dlg::kResult, squeezed(text, 4));
}

// Step 9, check ②: the stress range of the tension steel (6.7.5-2, table 4.2.6-1).
void Fatigue1201::steel() {
  book_ << R"(②据混凝土规范式(6.7.5-2),\ 验算纵向受拉钢筋的应力幅\\[9pt])" << endl;
  const float smin = ae_ * v_.XM1 * 1.0e6f * (h0_ - x0_) / i0_;
  book_ << R"($\sigma^f_{si,min}=\alpha^f_E\frac{M^f_{min}(h_{01}-x_0)}{I^f_0}=\frac{)" << widened(6, 2, ae_) << R"(\times)"
        << widened(7, 2, v_.XM1) << R"(\times10^6\times()" << I(4, h0i_) << "-" << widened(6, 1, x0_) << ")}{"
        << widened(7, 3, i0_ / 1.0e9f) << R"(\times10^9}=)" << widened(5, 1, smin) << R"(N/mm^2$\\[9pt])" << endl;
  const float smax = ae_ * v_.XM2 * 1.0e6f * (h0_ - x0_) / i0_;
  book_ << R"($\sigma^f_{si,max}=\alpha^f_E\frac{M^f_{min}(h_{01}-x_0)}{I^f_0}=\frac{)" << widened(6, 2, ae_) << R"(\times)"
        << widened(7, 2, v_.XM2) << R"(\times10^6\times()" << I(4, h0i_) << "-" << widened(6, 1, x0_) << ")}{"
        << widened(7, 3, i0_ / 1.0e9f) << R"(\times10^9}=)" << widened(5, 1, smax) << R"(N/mm^2$\\[9pt])" << endl;
  const float range = smax - smin;
  book_ << R"($\triangle \sigma^f_{si}=\sigma^f_{si,max}-\sigma^f_{si,min}=)" << widened(6, 1, smax) << "-" << widened(6, 1, smin)
        << "=" << widened(6, 1, range) << R"(N/mm^2$\\[9pt])" << endl;
  const std::optional<float> allowed = GTDETY(smin / smax, v_.ISS);
  std::string text;
  if (!allowed) {
    // Mended: a ratio outside the table gave no value and the check compared with
    // whatever stood in its place; it is named as not covered by the code.
    book_ << R"(据$\rho^f_s$查混凝土规范表4.2.6-1,\ )" << kNotCovered << R"(\\[9pt])" << endl;
    text = Line() << "△σsf=" << widened(7, 2, range) << "," << kNotCovered;
  } else {
    book_ << R"(据$\rho^f_c$查混凝土规范表4.2.6-1得$\triangle f^f_y=)" << widened(6, 1, *allowed) << R"(N/mm^2$\\[9pt])"
          << endl;
    if (range <= *allowed) {
      book_ << R"($\triangle \sigma^f_{si}\leq \triangle f^f_y$满足要求\\[9pt])" << endl;
      text = Line() << "△σsf=" << widened(7, 2, range) << "≤" << widened(6, 2, *allowed) << "=△Fyf,满足要求";
    } else {
      book_ << R"($\triangle \sigma^f_{si}>\triangle f^f_y$不满足要求\\[9pt])" << endl;
      const auto [shown, limit] = above_limit(7, 6, 2, range, *allowed);
      text = Line() << "△σsf=" << shown << "＞" << limit << "=△Fyf,不满足要求";
    }
  }
  report_ << " " << text << endl;
  steel_text_ = text;
}

// Step 10, check ③: the shear at the neutral axis (6.7.8) and the stirrups (6.7.9).
void Fatigue1201::shear() {
  book_ << R"(③验算斜截面疲劳强度\\[9pt])" << endl;
  const float rho_v = v_.VM1 / v_.VM2;
  book_ << R"($\rho^f_c=\frac{V^f_{c,min}}{V^f_{c,max}}=\frac{)" << widened(7, 0, 1000.0f * v_.VM1) << "}{"
        << widened(7, 0, 1000.0f * v_.VM2) << "}=" << widened(5, 2, rho_v) << R"($\\[9pt])" << endl;
  const std::optional<float> gamma = GTGAMPT(rho_v);
  const float gp = gamma.value_or(0.0f);
  factor_line("4.1.6-2", rho_v, gp);
  const float ftf = gp * ft_;
  book_ << R"(混凝土抗拉疲劳强度设计值为：$f^f_t=\gamma_pf_t=)" << widened(4, 2, gp) << R"(\times)" << widened(5, 2, ft_) << "="
        << widened(5, 3, ftf) << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(受压区合力点至受拉钢筋合力点的距离为\\[9pt])" << endl;
  const float z0 = h0_ - x0_ / 3.0f;
  book_ << R"($z_0=h_0-\frac{x_0}{3}=)" << I(4, h0i_) << R"(-\frac{)" << widened(6, 1, x0_) << "}{3}=" << widened(6, 1, z0)
        << R"(mm$\\[9pt])" << endl;
  report_ << " Ftf=" << widened(7, 3, ftf) << "; ρcf=" << widened(4, 2, rho_v) << "; γp=" << widened(6, 2, gp) << "; Z0=" << widened(6, 1, z0)
          << " mm" << endl;
  book_ << R"(按混凝土规范式(6.7.8)计算梁中和轴处切应力\\[9pt])" << endl;
  const float tau = 1000.0f * v_.VM2 / (real(v_.IB) * z0);
  book_ << R"($\tau^f=\frac{V^f_{max}}{bz_0}=\frac{)" << widened(8, 0, 1000.0f * v_.VM2) << "}{" << I(4, v_.IB) << R"(\times)"
        << widened(6, 1, z0) << "}=" << widened(5, 2, tau) << R"(N/mm^2$\\[9pt])" << endl;
  const float limit = 0.6f * ftf;
  std::string text;
  if (!gamma) {
    book_ << kNotCovered << R"(\\[9pt])" << endl;
    text = Line() << "τf=" << widened(7, 2, tau) << "," << kNotCovered;
  } else if (tau <= limit) {
    book_ << R"($\tau^f\leq 0.6f^f_t=)" << widened(5, 3, limit) << R"(N/mm^2$剪力可由混凝土全部承担,按构造配箍筋\\[9pt])"
          << endl;
    text = Line() << "τf=" << widened(7, 2, tau) << "≤" << widened(6, 2, limit) << "=0.6Fcf剪力可由混凝土全部承担,按构造配箍筋";
    report_ << " " << text << endl;
  } else {
    const float rho_p = v_.VM1 / v_.VM2;
    book_ << R"(钢筋疲劳应力比值$\rho ^f_p=)" << widened(5, 2, rho_p) << R"($\\[9pt])" << endl;
    const std::optional<float> allowed = GTDETY(rho_p, v_.JSS);
    const float dv = v_.VM2 - v_.VM1;
    const float eta = dv / v_.VM2;
    const float asv = FASGJ(v_.IDG) * real(v_.JZS);
    const float range =
        (1000.0f * dv - 0.1f * eta * ftf * real(v_.IB) * h0_) * real(v_.KS) / (asv * z0);
    if (!allowed) {
      book_ << R"(查混凝土规范表4.2.6-1,\ )" << kNotCovered << R"(\\[9pt])" << endl;
      text = Line() << "τf=" << widened(7, 2, tau) << "＞0.6Fcf," << kNotCovered;
      report_ << " " << text << endl;
    } else {
      book_ << R"(查混凝土规范表4.2.6-1得$\triangle f^f_y=)" << widened(7, 1, *allowed) << R"(N/mm^2$\\[9pt])" << endl;
      book_ << R"($\triangle V^f_{max}=V^f_{max}-V^f_{min}=)" << widened(7, 2, v_.VM2) << "-" << widened(7, 2, v_.VM1) << "="
            << widened(7, 2, dv) << R"(kN$\\[9pt])" << endl;
      book_ << R"($\eta =\triangle V^f_{max}/V^f_{max}=)" << widened(7, 2, dv) << "/" << widened(7, 2, v_.VM2) << "=" << widened(7, 2, eta)
            << R"($\\[9pt])" << endl;
      book_ << R"($\triangle \sigma^f_{sv}=\frac{(\triangle V^f_{max}-0.1\eta f^f_tbh_0)s}{A_{sv}z_0}$\\[9pt])" << endl;
      book_ << R"(\indent$=\frac{()" << widened(7, 0, 1000.0f * dv) << R"(-0.1\times)" << widened(4, 2, eta) << R"(\times)"
            << widened(5, 3, ftf) << R"(\times)" << I(4, v_.IB) << R"(\times)" << I(4, h0i_) << R"()\times)" << I(3, v_.KS)
            << "}{" << widened(6, 1, asv) << R"(\times)" << widened(6, 1, z0) << "}=" << widened(6, 1, range) << R"(N/mm^2$\\[9pt])"
            << endl;
      if (range <= *allowed) {
        book_ << R"($\triangle \sigma^f_{sv}=)" << widened(6, 1, range) << R"(\leq \triangle f^f_y$\\[9pt])" << endl;
        book_ << R"($\tau^f>0.6f^f_t=)" << widened(5, 3, limit) << R"(N/mm^2$计入箍筋抗剪,\ 满足要求\\[9pt])" << endl;
        const auto [tau5, limit5] = above_limit(5, 5, 2, tau, limit);
        const auto [tau4, limit4] = above_limit(4, 4, 2, tau, limit);
        report_ << " τf=" << tau5 << "＞" << limit5 << "=0.6Fcf;计入箍筋抗剪△σsf=" << widened(7, 2, range) << "≤"
                << widened(6, 2, *allowed) << " =△Fyf,满足要求" << endl;
        text = Line() << "τf=" << tau4 << "＞" << limit4 << "=0.6Fcf;计入箍筋抗剪△σsf=" << widened(5, 1, range) << "≤"
                      << widened(5, 1, *allowed) << "=△Fyf,满足要求";
      } else {
        book_ << R"($\triangle \sigma^f_{sv}>\triangle f^f_y$不满足要求\\[9pt])" << endl;
        const auto [tau5, limit6] = above_limit(5, 6, 2, tau, limit);
        const auto [tau4, limit4] = above_limit(4, 4, 2, tau, limit);
        const auto [range7, allowed6] = above_limit(7, 6, 2, range, *allowed);
        const auto [range5, allowed5] = above_limit(5, 5, 1, range, *allowed);
        report_ << " τf=" << tau5 << "＞" << limit6 << "=0.6Fcf;计入箍筋抗剪△σsf=" << range7 << "＞" << allowed6
                << " =△Fyf,不满足要求" << endl;
        text = Line() << "τf=" << tau4 << "＞" << limit4 << "=0.6Fcf;计入箍筋抗剪△σsf=" << range5 << "＞" << allowed5
                      << "=△Fyf,不满足要求";
      }
    }
  }
  if (!gamma) report_ << " " << text << endl;
  shear_text_ = text;
}

// The book's line of γp: from its table, or 0.60 of a reversal (GB 50010 4.1.6).
void Fatigue1201::factor_line(const char* table, float rho, float gp) {
  if (rho < 0.0f) {
    book_ << R"(拉-压疲劳应力，按混凝土规范第4.1.6条取$\gamma_p=)" << widened(4, 2, gp) << R"($\\[9pt])" << endl;
  } else {
    book_ << "查混凝土规范表" << table << R"(得$\gamma_p=)" << widened(4, 2, gp) << R"($\\[9pt])" << endl;
  }
}

// GB 50010 9.2.9 for the stirrups that the inputs give, after the checks: at least 8 mm
// in a beam deeper than 800 mm and 6 mm otherwise (9.2.9-2, 不宜小于: a reminder), and at
// most the spacing of Table 9.2.9 by the depth: in the column of V > 0.7 ft b h0 (150,
// 200, 250 and 300 mm above 150, 300, 500 and 800 mm) where the largest fatigue shear
// V^f_max passes 0.7 ft b h0, the design shear being at least as large; in the column of
// V <= 0.7 ft b h0 (200, 300, 350 and 400 mm) otherwise, as the design shear is no input.
// Returns the note of result line ③ (empty where the spacing is within the table).
// Mended: stirrups beyond these were checked for fatigue without a word.
// Mended: the wider column was taken whatever the shear (h 500, C30, V^f_max 120 kN above
// 0.7 ft b h0 = 115.1 kN: s 250 passed the 300 mm of the wider column, not the 200).
// Mended: a spacing beyond the table, which the stirrups of check ③ are given, was a
// reminder (提示) in the files alone; it is said as exceeded (超过) in both files and in
// result line ③, as the check of a beam's given stirrups (110) says it. (9.2.9-3 writes
// 宜符合 for the table: the lines name the table and its spacing, not a clause of 应.)
std::string Fatigue1201::stirrup_rules() {
  const float d = v_.IDG == 7 ? 6.5f : real(v_.IDG);
  const float least = v_.IH > 800 ? 8.0f : 6.0f;
  if (v_.JZS > 0 && d < least) {
    report_ << " 提示：箍筋直径" << widened(3, 1, d) << "mm，小于混凝土规范9.2.9条梁高" << (v_.IH > 800 ? "大于" : "不大于")
            << "800mm时的箍筋最小直径" << I(1, static_cast<int>(least)) << "mm" << endl;
    book_ << "提示：箍筋直径" << widened(3, 1, d) << "mm，小于混凝土规范9.2.9条梁高" << (v_.IH > 800 ? "大于" : "不大于")
          << "800mm时的箍筋最小直径" << I(1, static_cast<int>(least)) << R"(mm\\[9pt])" << endl;
  }
  const float shear_limit = 0.7f * ft_ * real(v_.IB) * h0_;
  const bool shear_above = 1000.0f * std::fabs(v_.VM2) > shear_limit;
  const int most = shear_above ? (v_.IH > 800 ? 300 : v_.IH > 500 ? 250 : v_.IH > 300 ? 200 : 150)
                               : (v_.IH > 800 ? 400 : v_.IH > 500 ? 350 : v_.IH > 300 ? 300 : 200);
  if (v_.JZS <= 0 || v_.KS <= most) return {};
  report_ << " 箍筋间距" << widened(3, v_.KS) << "mm，超过混凝土规范表9.2.9的梁中箍筋最大间距" << I(3, most) << "mm";
  book_ << "箍筋间距" << widened(3, v_.KS) << "mm，超过混凝土规范表9.2.9的梁中箍筋最大间距" << I(3, most) << "mm";
  if (shear_above) {
    report_ << "(Vf,max=" << widened(7, 2, std::fabs(v_.VM2)) << "kN>0.7Ftbh0=" << widened(7, 2, shear_limit / 1000.0f)
            << "kN)";
    book_ << R"(($V^f_{max}=)" << widened(7, 2, std::fabs(v_.VM2)) << R"(kN>0.7f_tbh_0=)"
          << widened(7, 2, shear_limit / 1000.0f) << "kN$)";
  }
  report_ << endl;
  book_ << R"(\\[9pt])" << endl;
  return "箍筋间距超过表9.2.9";
}

// Mended (GB 50010 table 8.5.1): the tension bars were never held to the least ratio, the
// larger of 0.20 % and 45 ft/fy (C30, HRB335, As 150 on 250 × 500: 0.120 % for 45 × 1.43 /
// 300 = 0.215 %, both bending checks "满足要求"). On b × h: a top flange lies in the
// compression zone (note 5 of the table), and the dialog takes no bottom flange. Returns
// the note of result line ②.
std::string Fatigue1201::least_ratio() {
  TensionRatio r;
  r.steel = v_.AS;
  r.area = real(v_.IB) * real(v_.IH);
  r.name = "受拉钢筋";
  r.book_symbol = R"(\rho)";
  r.brief_symbol = "ρ";
  r.book_formula = R"(\frac{A_s}{bh})";
  r.brief_formula = "As/(bh)";
  r.book_values = Line() << R"(\frac{)" << widened(7, 1, v_.AS) << "}{" << I(4, v_.IB) << R"(\times)" << I(4, v_.IH) << "}";
  r.ft = ft_;
  r.fy = GETFY(v_.ISS);
  return least_tension_ratio(r);
}

void Fatigue1201::run() {
  echo();
  depth_of_compression_zone();
  second_moment();
  concrete();
  steel();
  shear();
  const std::string spacing = stirrup_rules();
  const std::string ratio = least_ratio();
  WDialogPutString(dlg::kResult2, squeezed(with_notes(steel_text_, ratio), 2));
  WDialogPutString(1028, squeezed(with_notes(shear_text_, spacing), 4));
  finish_files();
}

}  // namespace

void ZOQFTGM(const FtgVars& v) { Fatigue1201(v).run(); }

// ------------------------------------------------------------------ registry row

void register_fatigue(Registry& r) {
  using namespace dlg124;
  r.add_dialog(dialog124());
  ModuleRow m;
  m.code = 1201;
  m.report = "受弯构件疲劳验算.OUT";
  m.pane_open = 330;
  m.pane_closed = 184;
  InputItem& item = m.item;
  item.dialog = 124;
  item.height = 184;
  item.lock = 12;
  item.fill = fill_hook<FtgVars>(1201, GPDFTGM);
  m.preview.pane_height = 184;
  m.preview.draw = [](Shell&) {
    int b = 0, h = 0, bfa = 0, bf = 0;
    float hfa = 0.0f, hf = 0.0f;
    WDialogGetInteger(kB, b);
    WDialogGetInteger(kH, h);
    WDialogGetInteger(kTopWidth, bfa);
    WDialogGetReal(kTopThick, hfa);
    WDialogGetInteger(kBotWidth, bf);
    WDialogGetReal(kBotThick, hf);
    FIGIO({0, b, h, static_cast<float>(bf), hf, static_cast<float>(bfa), hfa, 0.0f});
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R O E S C P";
  q.report_field = kReport;
  q.read = read_hook<FtgVars>(1201, GPDFTGM);
  q.calc = [](Shell& s) { ZOQFTGM(s.calc_vars<FtgVars>()); };
  r.add(m);
}

}  // namespace zoq
