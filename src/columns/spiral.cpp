// Modules 203 and 204, circular columns with a spiral: dialog 118, its dialog routine
// SGPDLG, the calculation CENTPJS and the registry rows.
#include "columns/spiral.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; sizes, strengths, the spiral, the bars and the force to its
// right; the result and the buttons under them. The brief report fills the pane below
// the closed height of 120.
DialogResource dialog118() {
  DialogBuilder d(118, "ZOQ-203配置螺旋式间接钢筋的圆形截面柱轴心受压承载力计算", 456, dlg118::kOpenHeight,
                  dlg118::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 100, 110);

  d.frame(1001, "柱尺寸/mm(输入)", 110, 3, 105, 58).rows(10, 14).cells({{0, 50}, {0, 45}});
  d.pair(1002, "直径d", dlg118::kD, ControlKind::Integer, "0");
  d.pair(1006, "长度lo", dlg118::kL0, ControlKind::Integer, "0");
  d.pair(1008, "纵筋保护层厚", dlg118::kCover, ControlKind::Spin, "30");
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 220, 3, 90, 58).rows(10, 14).cells({{0, 35}, {2, 43}});
  d.pair(1010, "混凝土", dlg118::kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", dlg118::kSteel, ControlKind::Menu);
  d.pair(1014, "箍筋", dlg118::kSpiralSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "箍筋、纵筋、N(输入)", 315, 3, 136, 58).rows(10, 14).cells({{0, 70}, {5, 50}});
  d.pair(1016, "箍筋直径/mm", dlg118::kSpiralBar, ControlKind::Menu);
  d.pair(1018, "纵筋A's/mm^2", dlg118::kAs, ControlKind::Real, "0.0");
  d.pair(dlg118::kForceLabel, "轴压力/kN", dlg118::kForce, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(1024, "输出结果", 110, 64, 341, 52).rows(12, 20).cells({{0, 331}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 100, 13}, {10, 100, 13}, {10, 100, 13}});
  d.cell(dlg118::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg118::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg118::kReport, ControlKind::Report, "", 5, 124, 446, 172);

  d.control(dlg118::kD).lo = 0;
  d.control(dlg118::kD).hi = 2147483647.0;
  for (int id : {dlg118::kAs, dlg118::kForce}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  d.control(dlg118::kAs).format = "(F8.1)";
  d.control(dlg118::kForce).format = "(F8.2)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(const RecordStore& bank, SgpVars& v) {
  IGrSelect(3, dlg::kPreview);
  v.NBAR = KFDND1(bank, column_key(0, v.IH));
  BPUTFIG1(2, v.NBAR, 0, v.IH, 0);
}

void refuse_spiral(const std::string& text, const char* title, int& ierr) {
  message_box(text, title);
  ierr = 1;
}

// The fields in the order they are read back; the input data file keeps them on one
// record, the sizes and grades first. 203 takes the force N, 204 the pitch s of a given
// spiral in the same field.
FieldTable<SgpVars> table118(int module) {
  using namespace dlg118;
  using V = SgpVars;
  const bool design = module == 203;
  FieldTable<V> t(design ? "zoq-0203.TXT" : "zoq-0204.TXT");
  t.integer(kL0, &V::LH0, I_(7), "LH0").at(1, 6).preset(10)
      .at_least(1, "柱高度不能是 0 ！")
      // Mended: l0 of seven digits (the file keeps I7) was printed as asterisks in the
      // six digits of the book's line of the inputs.
      .at_most(999999, "输入的 lo 不能大于允许值 999999 mm！")
      .file_at_least(1, "柱高度 L0 有误！", "严重错误!")
      .real(kForce, &V::ZL, F_(12, 2), "ZL", "(F9.2)").at(1, 8)
      // Mended: N (or the pitch S) and the area are calculated as the dialog opened
      // again shows them (the file keeps F12.2; the fill shows A's in F8.1), so that it
      // gives the same result: 209.441 is taken as 209.44 (A's as 209.4), and a value
      // kept as 0 is refused as none.
      .reads_own([](V& v) {
        WDialogGetReal(kForce, v.ZL);
        v.ZL = as_kept(2, v.ZL);
      });
  if (design) {
    t.at_least(0.0001, "输入的轴压力设计值应大于零！", "严重错误!");
  } else {
    t.preset(60.0, "(F6.1)")
        .at_least(40.0, "螺旋式箍筋的间距 S 不得小于 40 mm！")
        .at_most(80.0, "螺旋式箍筋的间距 S 不得大于 80 mm！");
  }
  t.integer(kD, &V::IH, I_(5), "IH").at(1, 0).preset(400)
      .at_least(300, "圆截面直径 D 不得小于 300 mm！")
      // Mended: a diameter above 9999 mm passed and printed as asterisks in the four
      // digits of the lines and the book's picture.
      .at_most(9999, "输入的 D 不能大于允许值 9999 mm！")
      .grade(kConcrete, &V::ICC, I_(5), "ICC", concrete_grades()).at(1, 1)
      .informs([](const V& v) { note_concrete_grade(v.ICC); })
      .grade(kSteel, &V::ISS, I_(5), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 2)
      .grade(kSpiralSteel, &V::JSS, I_(5), "JSS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 3)
      .real(kAs, &V::AS, F_(12, 2), "AS", "(F8.1)").at(1, 7).preset(0.0, "(F8.1)")
      .reads_own([](V& v) {
        WDialogGetReal(kAs, v.AS);
        v.AS = as_kept(1, v.AS);
      })
      .at_least(0.0001, "输入的纵筋面积值应大于零！", "严重错误!")
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25 and bars of 400 taken with
      // C20; C25 and above is the rule for bars of 400 MPa and above.
      .check({kConcrete, kSteel}, [](V& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICC, v.ISS)) ierr = 1;
      })
      .check({kConcrete, kSpiralSteel}, [](V& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICC, v.JSS)) ierr = 1;
      })
      .grade(kSpiralBar, &V::IDG, I_(5), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
      .at(1, 4)
      .integer(kCover, &V::KAN, I_(5), "KAN").at(1, 5).preset(30)
      .check({kCover, kD}, [](V& v, int& ierr) {
        // Mended: a blank cover (read as -999) passed the check of a = 0, and a cover of
        // D/2 or more left no core (dcor = D - 2a not positive).
        if (v.KAN == 0) {
          refuse_spiral("保护层厚度不能是 0 ！", "错误！", ierr);
        } else if (v.KAN < 0) {
          refuse_spiral("保护层厚度不能小于 0 ！", "错误！", ierr);
        } else if (2LL * v.KAN >= v.IH) {
          // Mended: half of an odd D was taken in whole millimetres, so that a cover below
          // D/2 was refused (D 401, a 200).
          refuse_spiral("保护层厚度不能大于等于D/2 ！", "错误！", ierr);
        } else if (v.KAN > 999) {
          // Mended: a cover of four digits (below D/2 of a column of up to 9999 mm) was
          // printed as asterisks in the three digits of the book's line of the inputs.
          refuse_spiral("输入的保护层厚度不能大于允许值 999 mm！", "错误！", ierr);
        }
      })
      // Mended: values too wide for the record of the input data file were saved as
      // asterisks that the next fill could not read.
      .check({kD, kCover}, [](V& v, int& ierr) {
        if (!fits_int(5, v.IH) || !fits_int(5, v.KAN)) refuse_spiral("输入的尺寸超出允许范围！", "错误！", ierr);
      })
      .check({kAs}, [](V& v, int& ierr) {
        if (!fits(12, 2, v.AS)) refuse_spiral("输入的纵筋面积超出允许范围！", "错误！", ierr);
      })
      .check({kForce}, [](V& v, int& ierr) {
        if (!fits(12, 2, v.ZL)) refuse_spiral("输入的轴压力超出允许范围！", "错误！", ierr);
      })
      .note(" 这是ZOQ屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<SgpVars>& fields118(int module) {
  static const FieldTable<SgpVars> design = table118(203);
  static const FieldTable<SgpVars> check = table118(204);
  return module == 204 ? check : design;
}

}  // namespace

void SGPDLG(DialogContext& c, SgpVars& v) {
  const FieldTable<SgpVars>& fields = fields118(c.module);
  const bool from_file = fields.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    preview(*c.bank, v);
    if (c.module == 204 && v.ZL > 80.0f) message_box("螺旋式箍筋的间距 S 不得大于 80 mm！", "错误！");
    return;
  }
  fields.read_back(c, v);
  WDialogSelect(118);
  preview(*c.bank, v);
}

// ------------------------------------------------------------------ CENTPJS

namespace {

// f'y of the longitudinal bars of a spiral column.
float spiral_column_fyp(int grade) {
  // Mended: grade 235 took 270, as grade 300; it takes 210, the value of GB 50010-2002
  // Table 4.2.3-1, as in the other axial compression checks.
  if (grade < 236) return 210.0f;
  if (grade < 310) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 400.0f;
  return 420.0f;
}

// fyv of the spiral.
float spiral_fyv(int grade) {
  if (grade <= 235) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 435.0f;
  return 520.0f;
}

// A pitch that F4.1 cannot keep is written wider, never as asterisks.
Field pitch_field(float s) { return fits(4, 1, s) ? F(4, 1, s) : F(6, 1, s); }

// The values of the column that the steps share.
struct Spiral {
  const SgpVars& v;
  bool design = true;  // 203; 204 checks a given pitch, held in ZL
  float d = 0, fc = 0, alpha = 0, fyp = 0, fyv = 0;
  int dcor_i = 0;
  float dcor = 0, acor = 0, area = 0;
  float ass1 = 0;  // the area of the spiral bar
};

// The inputs in the book.
void input_lines(int module, const SgpVars& v) {
  Unit& book = calc_book();
  const bool design = module == 203;
  TEXHEADR(module, design ? "zoq0203.pdf" : "zoq0204.pdf", design ? "螺旋配筋轴压柱计算" : "螺旋配筋轴压柱复核");
  TEXZDCFIG(0, v.IH, 0, v.IH, 0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$h=" << I(5, v.IH) << R"(mm,\ a=)" << I(3, v.KAN) << R"(mm,\ l_0=)" << I(6, v.LH0) << R"(mm,\ A_s=)"
       << widened(8, 1, v.AS) << R"(mm^2$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICC) << R"(,\ 纵筋)" << I(3, v.ISS) << R"(MPa,\ 箍筋)" << I(3, v.JSS) << R"(MPa,\ 箍筋直径=)";
  if (v.IDG == 7) {
    book << R"(6.5mm\\[9pt])" << endl;
  } else {
    book << I(2, v.IDG) << R"(mm\\[9pt])" << endl;
  }
  if (design) {
    book << "轴压力$N=" << widened(12, 2, v.ZL) << R"(kN$\\[9pt])" << endl;
  } else {
    book << "箍筋间距$s=" << widened(9, 1, v.ZL) << R"(mm$\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// ①: a spiral counts only for l0/d ≤ 12 (6.2.16); sets φ of l0/d; false for a column
// too slender, with its lines and the reason in the result line's short form in `why`.
bool slenderness(const SgpVars& v, float& phi, std::string& why) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(①确定是否考虑间接钢筋\\[9pt])" << endl;
  const float lambda = real(v.LH0) / real(v.IH);
  book << "$l_0/d=" << I(7, v.LH0) << "/" << I(5, v.IH) << "=" << widened(6, 1, lambda) << "$";
  phi = GETPHIC(lambda);
  report << " φ=" << widened(5, 3, phi) << endl;
  if (lambda > 12.0f) {
    book << R"($>12$,\ 不能采用螺旋式配筋。\\[9pt])" << endl;
    report << " Lo/D=" << widened(7, 2, lambda) << "＞12不能采用螺旋式配筋。" << endl;
    why = Line() << "Lo/D=" << widened(7, 2, lambda) << "＞12,";
    return false;
  }
  book << R"($\leq12$,\ 可以采用螺旋式配筋。\\[9pt])" << endl;
  report << " Lo/D=" << widened(7, 2, lambda) << "≤12可以采用螺旋式配筋。" << endl;
  return true;
}

// The strengths, the core and the spiral bar, with their lines.
Spiral spiral_section(int module, const SgpVars& v) {
  Unit& report = brief_report();
  Spiral k{v};
  k.design = module == 203;
  k.d = real(v.IH);
  const float fcu = real(v.ICC);
  k.fc = GETFC(fcu);
  k.alpha = fcu <= 50.0f ? 1.0f : 1.0f - 0.005f * (fcu - 50.0f);
  k.fyp = spiral_column_fyp(v.ISS);
  k.fyv = spiral_fyv(v.JSS);
  report << " C" << I(2, v.ICC) << "; Fc=" << widened(4, 1, k.fc) << "; Fy=" << widened(4, 0, k.fyp) << "; Fyv="
         << widened(4, 0, k.fyv) << "MPa; 箍筋直径=";
  if (v.IDG == 7) {
    report << "6.5mm; Lo=" << I(7, v.LH0) << "mm" << endl;
  } else {
    report << I(2, v.IDG) << "mm; Lo=" << I(7, v.LH0) << "mm" << endl;
  }
  k.dcor_i = v.IH - 2 * v.KAN;
  k.dcor = real(k.dcor_i);
  k.acor = 0.7854f * k.dcor * k.dcor;
  k.area = 0.7854f * k.d * k.d;
  k.ass1 = v.IDG == 7 ? 33.18315f : 0.7854f * real(v.IDG) * real(v.IDG);
  return k;
}

// ②: the converted area Ass0 of the spiral, from N in the design (6.2.16-1) or from the
// given pitch in the check (6.2.16-2).
float spiral_area(const Spiral& k) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const SgpVars& v = k.v;
  const float d = k.d, fc = k.fc, acor = k.acor, fyp = k.fyp, fyv = k.fyv, alpha = k.alpha;
  book << R"(②计算间接钢筋$A_{ss0}$\\[9pt])" << endl;
  if (k.design) {
    report << " D=" << widened(7, 0, d) << " mm; Ac=" << widened(9, 0, k.area) << " mm^2; N=" << widened(12, 2, v.ZL) << "kN" << endl;
  } else {
    report << " D=" << widened(7, 0, d) << " mm; Ac=" << widened(9, 0, k.area) << " mm^2; S=" << widened(7, 2, v.ZL) << "mm" << endl;
  }
  report << " dcor=" << widened(5, 0, k.dcor) << "mm; Acor=" << widened(9, 0, acor) << "mm^2; Fc×Acor=" << widened(11, 1, fc * acor) << " N"
         << endl;
  report << " As=" << widened(8, 1, v.AS) << "mm^2" << endl;
  if (k.design) {
    const float nn = 1000.0f * v.ZL;
    const float ass0 = (nn / 0.9f - (fc * acor + fyp * v.AS)) / (2.0f * alpha * fyv);
    // The force, its terms and Ass0 printed whole: of more than eight digits under a large
    // force or area, as their numbers give them.
    const double nn_exact = 1000.0 * static_cast<double>(v.ZL);
    const double core = shown(4, 1, fc) * static_cast<double>(acor);
    const double bars = shown(4, 0, fyp) * static_cast<double>(v.AS);
    const double spiral = 2.0 * shown(4, 2, alpha) * shown(4, 0, fyv);
    const double ass0_exact = (nn_exact / 0.9 - (core + bars)) / spiral;
    report << " Ass0=[N/0.9-(Fc×Acor+Fy×As)]/(2α×Fyv)" << endl;
    book << R"($A_{ss0}=\frac{N/0.9-(f_cA_{cor}+f"_yA"_s)}{2\alpha f_{yv}}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened_exact(12, 0, nn, nn_exact) << "/0.9-(" << widened(4, 1, fc) << R"(\times)"
         << widened(9, 0, acor) << "+" << widened(4, 0, fyp) << R"(\times)" << widened(9, 1, v.AS) << R"()}{2\times)"
         << widened(4, 2, alpha) << R"(\times)" << widened(4, 0, fyv) << "}=" << widened_exact(9, 1, ass0, ass0_exact)
         << R"(mm^2$\\[9pt])" << endl;
    report << " Ass0=[" << widened_exact(12, 0, nn / 0.9f, nn_exact / 0.9) << " - (" << widened_exact(12, 0, fc * acor, core)
           << " +" << widened_exact(8, 0, fyp * v.AS, bars) << ")]/" << widened(5, 0, 2.0f * alpha * fyv) << " ="
           << widened_exact(8, 1, ass0, ass0_exact) << "mm^2" << endl;
    return ass0;
  }
  const float ass0 = 3.1416f * k.dcor * k.ass1 / v.ZL;
  book << R"($A_{ss0}=\frac{\pi d_{cor}A_{ss1}}{s}=\frac{\pi \times)" << I(5, k.dcor_i) << R"(\times)" << widened(7, 1, k.ass1)
       << "}{" << widened(4, 0, v.ZL) << "}=" << widened(7, 1, ass0) << R"(mm^2$\\[9pt])" << endl;
  report << " Ass0=π×Dcor×Ass1/s=3.1416×" << I(4, k.dcor_i) << "×" << widened(7, 1, k.ass1) << "/" << widened(3, 0, v.ZL) << "="
         << widened(7, 1, ass0) << "mm^2" << endl;
  return ass0;
}

// A spiral of Ass0 below 0.25 A's is not counted (6.2.16): its lines and the reason in the
// result line's short form in `why`, false.
bool spiral_counts(const SgpVars& v, float ass0, std::string& why) {
  if (ass0 < 0.25f * v.AS) {
    calc_book() << "$A_{ss0}=" << widened(8, 1, ass0) << R"(mm^2<0.25A_s$,\ 不应计入间接钢筋的影响。\\[9pt])" << endl;
    brief_report() << " Ass0=" << widened(8, 2, ass0) << "mm^2＜0.25×As,不应计入间接钢筋的影响。" << endl;
    why = "Ass0＜0.25As,";
    return false;
  }
  return true;
}

// A pitch beyond dcor/5 does not count the spiral either (6.2.16, 9.3.2): its lines and the
// reason in the result line's short form in `why`, false.
bool pitch_counts(const Spiral& k, float s, std::string& why) {
  if (!(s > 0.2f * k.dcor)) return true;
  calc_book() << "$s=" << widened(5, 1, s) << R"(mm>d_{cor}/5=)" << widened(6, 1, 0.2f * k.dcor)
              << R"(mm$,\ 不应计入间接钢筋的影响(GB50010-2010第9.3.2条)。\\[9pt])" << endl;
  brief_report() << " s=" << widened(5, 1, s) << "mm＞dcor/5=" << widened(6, 1, 0.2f * k.dcor) << "mm,不应计入间接钢筋的影响。"
                 << endl;
  why = "s＞dcor/5,";
  return false;
}

// The pitch of the design: π dcor Ass1 / Ass0, not above dcor/5 nor 80 mm, rounded down
// to 10 mm (9.3.2); sets the pitch and the result line, false (the files closed) for a
// pitch below 40 mm.
bool design_pitch(const Spiral& k, float ass0, float& s, std::string& result) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const SgpVars& v = k.v;
  const float dcor = k.dcor, ass1 = k.ass1;
  book << R"($A_{ss0}\geq 0.25A_s=0.25\times)" << widened(8, 1, v.AS) << "=" << widened(8, 1, 0.25f * v.AS)
       << R"(mm^2$符合间接配筋条件。\\[9pt])" << endl;
  const float sc = 3.1416f * dcor * ass1 / ass0;
  book << R"($s=\frac{\pi d_{cor}A_{ss1}}{A_{ss0}}=\frac{\pi \times)" << I(5, k.dcor_i) << R"(\times)" << widened(6, 1, ass1)
       << "}{" << widened(8, 1, ass0) << "}=" << widened(8, 1, sc) << R"(mm$\\[9pt])" << endl;
  report << " st=π×Dcor×Ass1/Ass0=3.14×" << I(5, k.dcor_i) << "×" << widened(6, 1, ass1) << "/" << widened(8, 1, ass0) << "="
         << widened(8, 1, sc) << "mm" << endl;
  const float s1 = std::min(sc, 0.2f * dcor);
  s = 10.0f * std::trunc(s1 / 10.0f);
  if (s > 80.0f) {
    s = 80.0f;
    report << " 算出的箍筋间距=" << pitch_field(s1) << "大于80mm,可选细点的箍筋！" << endl;
  }
  if (s < 40.0f) {
    book << "算出的箍筋间距$s=" << pitch_field(s1) << R"($小于40mm，应选更粗的箍筋！\\[9pt])" << endl;
    report << " 算出的箍筋间距=" << pitch_field(s1) << "小于40 mm，应选更粗的箍筋！" << endl;
    put_result(dlg::kResult, Line() << "算出的箍筋间距=" << pitch_field(s1) << "小于40 mm，应选更粗的箍筋！", 0);
    finish_files();
    return false;
  }
  const float taken = 3.1416f * dcor * ass1 / s;
  book << "取$s=" << widened(5, 0, s) << R"(mm,\ 40mm\leq s \leq 80mm,\ $且$s\leq \frac{d_{cor}}{5}=\frac{)" << widened(7, 0, dcor)
       << "}{5}=" << widened(6, 1, dcor / 5.0f) << R"(mm$满足要求。\\[9pt])" << endl;
  book << R"($A_{ss0}=\frac{\pi d_{cor}A_{ss1}}{s}=\frac{\pi \times)" << I(5, k.dcor_i) << R"(\times)" << widened(7, 1, ass1)
       << "}{" << widened(4, 0, s) << "}=" << widened(7, 1, taken) << R"(mm^2$\\[9pt])" << endl;
  report << " 取s=" << widened(5, 1, s) << "mm;Ass0=" << widened(8, 1, taken) << "mm^2" << endl;
  result = Line() << "取s=" << widened(5, 1, s) << "mm;Ass0=" << widened(8, 1, taken) << "mm^2";
  return true;
}

// ③: the capacity with the spiral, N = 0.9 (fc Acor + f'y A's + 2α fyv Ass0)
// (6.2.16-1), N.
float spiral_capacity(const Spiral& k, float s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const SgpVars& v = k.v;
  const float fc = k.fc, acor = k.acor, fyp = k.fyp, fyv = k.fyv, alpha = k.alpha;
  const float ass0 = 3.1416f * k.dcor * k.ass1 / s;
  const float nsp = 0.9f * (fc * acor + fyp * v.AS + 2.0f * alpha * fyv * ass0);
  book << R"(③考虑间接钢筋柱能承受的最大压力\\[9pt])" << endl;
  book << R"($N=0.9(f_cA_{cor}+f"_yA"_s+2\alpha f_{yv}A_{ss0})$\\[9pt])" << endl;
  book << R"(\indent$=0.9()" << widened(4, 1, fc) << R"(\times)" << widened(12, 1, acor) << "+" << widened(4, 0, fyp) << R"(\times)"
       << widened(7, 1, v.AS) << R"(+2\times)" << widened(4, 2, alpha) << R"(\times)" << widened(4, 0, fyv) << R"(\times)" << widened(9, 1, ass0)
       << ")=" << widened(8, 1, nsp / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " 采用螺旋式配筋的承载力" << endl;
  report << " N=0.9(Fc×Acor+Fy×As+2α×Fyv×Ass0)" << endl;
  report << "   =0.9(" << widened(4, 1, fc) << "×" << widened(9, 0, acor) << "+" << widened(4, 0, fyp) << "×" << widened(7, 1, v.AS) << "+2×"
         << widened(4, 2, alpha) << "×" << widened(4, 0, fyv) << "×" << widened(9, 1, ass0) << ")=" << widened(9, 1, nsp / 1000.0f) << " kN"
         << endl;
  return nsp;
}

// ④: the capacity without the spiral, 0.9 φ (fc A + f'y A's) (6.2.15), with A less A's
// above a ratio of 3 %, N.
float plain_capacity(const Spiral& k, float phi) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const SgpVars& v = k.v;
  const float fc = k.fc, area = k.area, fyp = k.fyp;
  book << R"(④不考虑间接钢筋柱能承受的最大压力\\[9pt])" << endl;
  if (v.AS / area <= 0.03f) {
    const float nord = 0.9f * phi * (fc * area + fyp * v.AS);
    report << " 按普通柱N=0.9φ(Fc×Ac+As×Fy)=" << widened(11, 2, nord / 1000.0f) << "kN" << endl;
    book << R"($N_u=0.9\varphi(f_cA+A_sf"_y)$\\[9pt])" << endl;
    book << R"(\indent$=0.9\times)" << widened(5, 3, phi) << "(" << widened(4, 1, fc) << R"(\times)" << widened(12, 1, area) << "+"
         << widened(4, 0, fyp) << R"(\times)" << widened(7, 1, v.AS) << ")=" << widened(8, 1, nord / 1000.0f) << R"(kN$\\[9pt])" << endl;
    return nord;
  }
  report << " 配筋率=" << widened(5, 2, 100.0f * v.AS / area) << "% 大于 3%, 截面积扣除钢筋面积计算" << endl;
  const float nord = 0.9f * phi * ((area - v.AS) * fc + fyp * v.AS);
  report << " N=0.9φ[Fc×(Ac-As)+As×Fy]=" << widened(11, 2, nord / 1000.0f) << "kN" << endl;
  book << R"($N_u=0.9\varphi[f_c(A_c-A_s)+A_sf"_y]$\\[9pt])" << endl;
  book << R"(\indent$=0.9\times)" << widened(5, 3, phi) << "[" << widened(4, 1, fc) << R"(\times()" << widened(12, 1, area) << "-"
       << widened(9, 1, v.AS) << ")+" << widened(4, 0, fyp) << R"(\times)" << widened(7, 1, v.AS) << "]=" << widened(8, 1, nord / 1000.0f)
       << R"(kN$\\[9pt])" << endl;
  return nord;
}

// The capacity Nu: that with the spiral, not above 1.5 times nor below that without it
// (6.2.16), N.
float capacity_taken(float nsp, float nord) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float nu = 0.0f;
  if (nsp > 1.5f * nord) {
    nu = 1.5f * nord;
    book << "按螺旋筋柱$>1.5$倍按普通柱算的N，取$N_u=" << widened(9, 1, nu / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " 按螺旋筋柱＞1.5倍按普通柱算的N, 取Nu=" << widened(9, 1, nu / 1000.0f) << " kN" << endl;
  } else if (nsp > nord) {
    nu = nsp;
    book << R"(按螺旋筋柱$\leq1.5$倍按普通柱算的N，取$N_u=)" << widened(9, 1, nu / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " 按螺旋筋柱≤1.5倍按普通柱算的N, 取Nu=" << widened(9, 1, nu / 1000.0f) << " kN" << endl;
  } else {
    nu = nord;
    report << " 按螺旋筋柱不比按普通柱的承载力大，取Nu=" << widened(9, 1, nu / 1000.0f) << "kN" << endl;
    book << "按螺旋筋柱不比按普通柱的承载力大，取$N_u=" << widened(9, 1, nu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  return nu;
}

// The result line of the capacities.
std::string capacity_result(const Spiral& k, float nord, float nu) {
  if (k.v.AS / k.area <= 0.03f) {
    return Line() << "0.9φ(Fc×Ac+As×Fy)=" << widened(11, 2, nord / 1000.0f) << "kN,Nu=" << widened(12, 1, nu / 1000.0f) << "kN";
  }
  return Line() << "0.9φ[Fc(Ac-As)+AsFy]=" << widened(11, 2, nord / 1000.0f) << "kN,Nu=" << widened(9, 1, nu / 1000.0f) << "kN";
}

// The design compares Nu with N, in both files; the words of the result line (none for
// the check).
std::string against_force(const Spiral& k, float nu) {
  if (!k.design) return {};
  const SgpVars& v = k.v;
  // Mended: the design never compared the capacity with the force N; where the cap of
  // 1.5 Nord or Nord governed, a capacity below N was shown as the design.
  const bool enough = nu / 1000.0f >= v.ZL;
  brief_report() << " Nu=" << widened(9, 1, nu / 1000.0f) << (enough ? "kN≥N=" : "kN＜N=") << widened(12, 2, v.ZL)
                 << (enough ? "kN, 满足要求。" : "kN, 不满足要求！") << endl;
  calc_book() << "$N_u=" << widened(9, 1, nu / 1000.0f) << (enough ? R"(kN\geq N=)" : "kN<N=") << widened(12, 2, v.ZL)
              << (enough ? R"(kN$,\ 满足要求。\\[9pt])" : R"(kN$,\ 不满足要求！\\[9pt])") << endl;
  return enough ? "≥N满足。" : "＜N不满足。";
}

// The given longitudinal bars against the least ratio of all bars and against 5 % of the
// section: their lines and the words of the result line.
std::string ratio_words(const Spiral& k) {
  // Mended (GB 50010 Table 8.5.1: 不应小于; 9.3.1: 不宜大于5%): the given longitudinal bars
  // were taken whatever their ratio; below the least of all bars the result says so.
  const float rho = 100.0f * k.v.AS / k.area;
  const std::string short_of =
      least_ratio_short_of(k.v.AS, k.area, least_total_percent(k.v.ISS, k.v.ICC), "全部纵向钢筋", "全部纵向钢筋");
  return both_words(short_of, largest_ratio_reminder(rho));
}

// Mended (GB 50010 6.2.16: 不应计入间接钢筋的影响，而应按本规范第6.2.15条的规定进行计算):
// where the spiral may not be counted (l0/d above 12, Ass0 below 0.25 A's, a pitch beyond
// dcor/5) the calculation stopped without a capacity, and without the lines of the least
// ratio and of 5 % that its other branch gives (D 500, C30, bars of 400, l0 5 m, φ10@40,
// A's 10889.9: 5.55 % unsaid). The column is taken by 6.2.15, Nu that of the column
// without the spiral (D 500, l0 6.5 m, C40, bars of 335, A's 3041.1: 3755.7 kN, as the
// axial check 202 gives it), which the design compares with N. `why` is the reason in the
// result line's short form, beside the capacity and the verdicts within its 95 bytes.
// Closes the files.
void without_spiral(const Spiral& k, float phi, const std::string& why) {
  calc_book() << R"(按GB50010-2010第6.2.16条不计入间接钢筋的影响，按第6.2.15条计算\\[9pt])" << endl;
  brief_report() << " 按GB50010-2010第6.2.16条不计入间接钢筋的影响，按第6.2.15条计算" << endl;
  const float nu = plain_capacity(k, phi);
  calc_book() << "取$N_u=" << widened(9, 1, nu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  brief_report() << " 取Nu=" << widened(9, 1, nu / 1000.0f) << " kN" << endl;
  const std::string words = ratio_words(k);
  const std::string result = Line() << why << "螺旋筋不计入,Nu=" << widened(9, 1, nu / 1000.0f) << "kN" << against_force(k, nu);
  put_result(dlg::kResult, verdict_with(result, words), 2);
  finish_files();
}

}  // namespace

// Mended: an A's beyond the usual gave areas and capacities too wide for their fields,
// printed as asterisks; the fields of the lines widen just enough.
void CENTPJS(int module, const SgpVars& v) {
  input_lines(module, v);
  float phi = 0.0f;
  std::string why;
  const bool counted = slenderness(v, phi, why);
  const Spiral k = spiral_section(module, v);
  if (!counted) {
    without_spiral(k, phi, why);
    return;
  }
  const float ass0 = spiral_area(k);
  if (!spiral_counts(v, ass0, why)) {
    without_spiral(k, phi, why);
    return;
  }
  float s = v.ZL;
  std::string result;
  if (k.design) {
    if (!design_pitch(k, ass0, s, result)) return;
  } else {
    // Mended (GB 50010 6.2.16, 9.3.2): the spiral counts only at a pitch not above 80 mm
    // nor dcor/5; the check counted it up to 80 mm whatever the core (D 300, a 30: dcor/5 =
    // 48 mm, a pitch of 70 mm credited).
    if (!pitch_counts(k, s, why)) {
      without_spiral(k, phi, why);
      return;
    }
    calc_book() << R"($A_{ss0}\geq 0.25A"_s=0.25\times)" << widened(7, 1, v.AS) << "=" << widened(7, 1, 0.25f * v.AS)
                << R"(mm^2$,\ 符合间接配筋条件。\\[9pt])" << endl;
    result = Line() << "S=" << widened(5, 1, s) << ";Ass0=" << widened(8, 1, ass0) << "mm^2";
  }
  put_result(dlg::kResult, result, 2);

  const float nsp = spiral_capacity(k, s);
  const float nord = plain_capacity(k, phi);
  const float nu = capacity_taken(nsp, nord);
  const std::string words = ratio_words(k);
  const std::string verdict = capacity_result(k, nord, nu) + against_force(k, nu);
  put_result(dlg::kResult, verdict_with(verdict, words), 2);
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow spiral_row(int module) {
  ModuleRow m;
  m.code = module;
  m.report = module == 203 ? "螺旋筋柱轴压设计.OUT" : "螺旋筋柱轴压复核.OUT";
  m.view = module == 203 ? "螺旋筋柱轴压设计.out" : "螺旋筋柱轴压复核.out";
  m.pane_open = dlg118::kOpenHeight;
  m.pane_closed = dlg118::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 118;
  item.height = dlg118::kClosedHeight;
  if (module == 204) {
    item.title = "ZOQ-204配置螺旋式间接钢筋的圆形截面柱轴心受压复核";
    item.edits = {{FieldEdit::Text, dlg118::kForceLabel, "箍筋间距(mm)"}};
  }
  item.lock = 2;
  item.fill = fill_hook<SgpVars>(module, SGPDLG);
  m.preview.pane_height = dlg118::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    SgpVars& v = s.fill_vars<SgpVars>();
    WDialogGetInteger(dlg118::kD, v.IH);
    BPUTFIG1(2, KFDND1(s.bank, column_key(0, v.IH)), 0, v.IH, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg118::kCalculate;
  q.order = module == 203 ? "O S R F E C P" : "O S R T F E C P";
  q.read = read_hook<SgpVars>(module, SGPDLG);
  if (module == 204) {
    q.checks = [](Shell& s) {
      if (s.calc_vars<SgpVars>().ZL > 80.0f) message_box("螺旋式箍筋的间距 S 不得大于 80 mm！", "错误！");
    };
  }
  q.figures = {[](Shell& s) {
    const SgpVars& v = s.calc_vars<SgpVars>();
    BPUTFIG1(2, KFDND1(s.bank, column_key(0, v.IH)), 0, v.IH, 0);
  }};
  q.calc = [module](Shell& s) { CENTPJS(module, s.calc_vars<SgpVars>()); };
  q.report_field = dlg118::kReport;
  return m;
}

}  // namespace

void register_spiral_columns(Registry& r) {
  r.add_dialog(dialog118());
  r.add(spiral_row(203));
  r.add(spiral_row(204));
}

}  // namespace zoq
