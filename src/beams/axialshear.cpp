// Shear design of beams under an axial force, module 118: dialog 144, its dialog
// routine, the calculation and the registry row.
#include "beams/axialshear.h"

#include <string>

#include "beams/shear_section_limit.h"
#include "beams/stirrups.h"
#include "beams/beam_fields.h"
#include "book/figsection.h"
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
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog 144

// The section on the left, its sizes, the strengths and stirrups, the forces; the
// results below. The brief report fills the pane below the closed height of 135.
DialogResource dialog144() {
  DialogBuilder d(144, "ZOQ-118受轴力梁受剪承载力设计", 430, 300, dlg144::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 105, 90);

  d.frame(1001, "截面尺寸/mm(输入)", 115, 3, 105, 58).rows(10, 14).cells({{0, 44}, {10, 42}});
  d.pair(1002, "b", dlg144::kB, ControlKind::Integer);
  d.pair(1005, "h", dlg144::kH, ControlKind::Integer);
  d.pair(1006, "a", dlg144::kA, ControlKind::Spin);
  d.end_frame();
  // The flange allowance of the template: this module hides it and blanks its labels.
  d.add(dlg144::kTLabel, ControlKind::Label, "T,工形翼缘高度t", 120, 64, 53, 10);
  d.add(dlg144::kT, ControlKind::Integer, "0", 174, 62, 42, 12);
  d.add(dlg144::kTNote, ControlKind::Label, "T形t=h'f; 工形t=hf+h'f-a", 120, 78, 96, 10);

  d.frame(1009, "强度/MPa(输入)", 224, 3, 100, 44).rows(10, 14).cells({{0, 36}, {3, 50}});
  d.pair(1010, "混凝土", dlg144::kConcrete, ControlKind::Menu);
  d.pair(1011, "箍筋", dlg144::kStirrupSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "箍筋配置(输入)", 224, 49, 100, 44).rows(10, 14).cells({{0, 38}, {1, 50}});
  d.pair(1014, "直径φ/mm", dlg144::kStirrupDiameter, ControlKind::Menu);
  d.pair(1018, "肢数", dlg144::kLegs, ControlKind::Spin);
  d.end_frame();

  d.frame(1013, "内力(输入)", 328, 3, 97, 58).rows(10, 14).cells({{0, 48}, {1, 38}});
  d.pair(1008, "N/kN(拉为正)", dlg144::kN, ControlKind::Real, "0.00");
  d.pair(1016, "M/kN·m", dlg144::kM, ControlKind::Real, "0.00");
  d.pair(1022, "V/kN", dlg144::kV, ControlKind::Real, "0.00");
  d.end_frame();

  // The result lines, and the buttons in a band beside them on rows of their own.
  d.frame(1024, "输出结果", 5, 99, 420, 34).rows(9, 12).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(7, 13).cells({{5, 50}, {5, 50}});
  d.cell(dlg144::kCalculate, ControlKind::PushButton, "计算").cell(dlg144::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg144::kReport, ControlKind::Report, "等待计算", 5, 137, 420, 159);

  for (int id : {dlg144::kT, dlg144::kA, dlg144::kLegs, dlg144::kB, dlg144::kH}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {dlg144::kN, dlg144::kM, dlg144::kV}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F8.2)";
  }
  // A compressive force is entered as a negative N.
  d.control(dlg144::kN).lo = -0.34028e39;
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// V, N and M: the input data file keeps them in F12.2, and wider values could not be
// read again.
void shear_force(BmvlVars& v, int& ierr) {
  if (v.VB < 0.0001f) {
    message_box("输入的剪力设计值应大于零！", "严重错误!");
    ierr = 1;
  } else if (v.VB >= 1.0e9f) {
    message_box("输入的剪力设计值太大！", "严重错误!");
    ierr = 1;
  } else {
    kept_or_refused(2, v.VB, "V", ierr);
  }
}

void axial_force(BmvlVars& v, int& ierr) {
  std::string text;
  WDialogGetString(dlg144::kN, text);
  if (text.find_first_not_of(' ') == std::string::npos) {
    // A blank field reads -999, which would pass for a compressive force.
    message_box("轴力N不能空白，无轴力时输入 0 ！", "错误！");
    ierr = 1;
  } else if (!reads_as_real(text)) {
    // Mended: so does any other text that is no number ("-", "1e", "abc").
    message_box("输入的轴力N不是数值！", "错误！");
    ierr = 1;
  } else if (v.ZL >= 1.0e9f || v.ZL <= -1.0e8f) {
    message_box("输入的轴力设计值太大！", "错误！");
    ierr = 1;
  } else {
    kept_or_refused(2, v.ZL, "N", ierr);
  }
}

void moment(BmvlVars& v, int& ierr) {
  if (v.XM < 0.0f) {
    // A blank field reads -999.
    message_box("输入的弯矩设计值不能小于零！", "错误！");
    ierr = 1;
  } else if (v.XM >= 1.0e9f) {
    message_box("输入的弯矩设计值太大！", "错误！");
    ierr = 1;
  } else {
    kept_or_refused(2, v.XM, "M", ierr);
  }
}

// Beams deeper than 800 mm take stirrups of 8 mm or more.
bool stirrup_diameter_accepted(const BmvlVars& v) {
  if (v.IH > 800 && v.IDG < 8) {
    message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return false;
  }
  return true;
}

void put_force(int field, float value) { WDialogPutReal(field, value, "(F11.2)"); }

// The fields of dialog 144, in the order they are read back; the input data file keeps
// them as IB,IH,IT,ICS,ISS,IA,IDG,JZS,ZL,XM,VB.
const FieldTable<BmvlVars>& fields144() {
  static const FieldTable<BmvlVars> t =
      FieldTable<BmvlVars>("zoq-0118.TXT")
          .real(dlg144::kV, &BmvlVars::VB, F_(12, 2), "VB", "(F9.2)").at(1, 10).preset(0.0, "(F9.2)")
          .fills([](const BmvlVars& v) { put_force(dlg144::kV, v.VB); })
          .check({dlg144::kV}, shear_force)
          .real(dlg144::kN, &BmvlVars::ZL, F_(12, 2), "ZL", "(F9.2)").at(1, 8).preset(0.0, "(F9.2)")
          .fills([](const BmvlVars& v) { put_force(dlg144::kN, v.ZL); })
          .check({dlg144::kN}, axial_force)
          .real(dlg144::kM, &BmvlVars::XM, F_(12, 2), "XM", "(F9.2)").at(1, 9).preset(0.0, "(F9.2)")
          .fills([](const BmvlVars& v) { put_force(dlg144::kM, v.XM); })
          .check({dlg144::kM}, moment)
          .integer(dlg144::kB, &BmvlVars::IB, I_(5), "IB").at(1, 0).preset(200)
          .at_least(50, "输入的 b 不能小于允许值 50 mm！")
          .at_most(99999, "输入的 b 不能大于允许值 99999 mm！")
          .integer(dlg144::kH, &BmvlVars::IH, I_(5), "IH").at(1, 1).preset(500)
          .at_least(50, "输入的 h 不能小于允许值 50 mm！")
          .at_most(99999, "输入的 h 不能大于允许值 99999 mm！")
          .grade(dlg144::kConcrete, &BmvlVars::ICS, I_(5), "ICS", concrete_grades()).at(1, 3)
          .informs([](const BmvlVars& v) { note_concrete_grade(v.ICS); })
          .grade(dlg144::kStirrupSteel, &BmvlVars::ISS, I_(5), "ISS", steel_grades()).at(1, 4)
          .grade(dlg144::kStirrupDiameter, &BmvlVars::IDG, I_(4), "IDG",
                 Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
          .at(1, 6)
          .integer(dlg144::kA, &BmvlVars::IA, I_(4), "IA").at(1, 5).preset(40)
          .at_most(9999, "钢筋中心至混凝土近边距离不能大于 9999 mm！")
          .check({dlg144::kA}, [](BmvlVars& v, int& ierr) {
            if (!cover_accepted(v.IA)) ierr = 1;
          })
          .check({dlg144::kH, dlg144::kA}, [](BmvlVars& v, int& ierr) {
            if (!depth_accepted(v.IH, v.IA)) ierr = 1;
          })
          .integer(dlg144::kLegs, &BmvlVars::JZS, I_(4), "JZS").at(1, 7).preset(2)
          .at_least(0, "箍筋肢数不能小于 0 ！")
          .at_most(9999, "箍筋肢数不能大于 9999 ！")
          .informs([](const BmvlVars& v) {
            if (v.JZS == 0) message_box("箍筋肢数确实是 0 （无箍筋）吗？", "提醒！");
          })
          .check({dlg144::kStirrupDiameter, dlg144::kH}, [](BmvlVars& v, int& ierr) {
            if (!stirrup_diameter_accepted(v)) ierr = 1;
          })
          // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
          // and bars of 400 taken with C20, which it does not.
          .check({dlg144::kConcrete, dlg144::kStirrupSteel}, [](BmvlVars& v, int& ierr) {
            if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
          })
          // The flange allowance of the template is hidden here and always 0.
          .control(dlg144::kT, &BmvlVars::IT, I_(5), "IT", [](const BmvlVars& v) { WDialogPutInteger(dlg144::kT, v.IT); },
                   [](BmvlVars& v) { v.IT = 0; })
          .at(1, 2)
          .otherwise([](const BmvlVars&) { WDialogPutInteger(dlg144::kT, 0); })
          .check({dlg144::kT, dlg144::kH}, [](BmvlVars& v, int& ierr) {
            if (v.IT > v.IH) {
              message_box("t不得大于h！", "错误！");
              ierr = 1;
            }
          })
          .note(" 这是ZOQ-BMV屏幕交互输入形成的输入数据文件");
  return t;
}

}  // namespace

void GPDLGBMVL(DialogContext& c, BmvlVars& v) {
  if (fields144().open(c, v)) {
    rectangle_preview(v.IB, v.IH);
    if (!stirrup_diameter_accepted(v)) c.ierr = 1;
  }
  if (c.mode == DialogMode::Fill) return;
  fields144().read_back(c, v);
  WDialogSelect(144);
  rectangle_preview(v.IB, v.IH);
}

// ------------------------------------------------------------------ steps of 118

namespace {

// Step 2, the shear span ratio λ = M / (V h0), held within 1.5 and 3, and the concrete
// share Vc = 1.75 ft b h0 / (λ + 1) (6.3.4). Returns λ and Vc in N.
struct SpanShare {
  float lambda;
  float vc;
};

SpanShare span_share(const ShearSection& s, float xm, float v) {
  Unit& book = calc_book();
  const float vkn = v / 1000.0f;
  const float h0m = s.h0f / 1000.0f;
  const float lambda0 = xm / (vkn * h0m);
  // λ of a large moment, of more than eight digits: as its formula gives it.
  const Field lambda_shown =
      widened_exact(6, 2, lambda0, static_cast<double>(xm) / (static_cast<double>(vkn) * shown(6, 3, h0m)));
  brief_report() << " λ=M/(V×h0)=" << widened(12, 2, xm) << "/(" << widened(8, 2, vkn) << "×" << widened(6, 3, h0m)
                 << ")=" << lambda_shown << endl;
  book << R"($\lambda=\frac{M}{Vh_0}=\frac{)" << widened(12, 2, xm) << "}{" << widened(8, 2, vkn) << R"(\times)"
       << widened(6, 3, h0m) << "}=" << lambda_shown << lambda_limit(lambda0) << endl;
  const float lambda = limited(lambda0);
  const float vc = 1.75f * s.m.ft * s.bf * s.h0f / (lambda + 1.0f);
  concentrated_share_book(s, lambda, vc);
  concentrated_share_report(s, lambda, vc);
  book << R"(③计算配箍\\[9pt])" << endl;
  return {lambda, vc};
}

// The share of the axial force Vn, -0.2 N in tension (6.3.14), 0.07 N in compression
// (6.3.12), N negative there, and Vcn = Vc + Vn. Where V ≤ 0.2 N in tension the
// stirrups carry all of V: Asv/s = V / (fyv h0), and fyv Asv h0 / s at least
// 0.36 ft b h0. In N, and Asv/s in mm²/mm (0 where it is not found here).
// Vc + Vn in kN as the book prints it: the sum of its two terms, in double, so that a sum
// of nine digits and more is the one its terms give.
double sum_printed(float vc, float vn) {
  return static_cast<double>(vc / 1000.0f) + static_cast<double>(vn / 1000.0f);
}

struct AxialShare {
  float vn;
  float vcn;
  float asv_s;
};

AxialShare axial_share(const ShearSection& s, float zl, float v, float vc) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ft = s.m.ft;
  const float vkn = v / 1000.0f;
  const float nn = zl * 1000.0f;
  float vn = 0.0f;
  float vcn = 0.0f;
  float asv_s = 0.0f;
  if (zl >= 0.0f && v > 0.2f * nn) {
    vn = -0.2f * nn;
    vcn = vc + vn;
    book << R"($V_n=-0.2N=-0.2\times)" << widened(10, 0, zl) << "=" << widened(8, 2, vn / 1000.0f) << R"(kN$\\[9pt])"
         << endl;
    book << "$V_{cn}=V_c+V_n=" << widened(8, 2, vc / 1000.0f) << widened(8, 2, vn / 1000.0f) << "="
         << widened(8, 2, sum_printed(vc, vn)) << R"(kN$\\[9pt])" << endl;
  } else if (zl > 0.0f) {
    // The tension takes all the concrete share: the stirrups carry V.
    vn = -0.2f * nn;
    vcn = 0.0f;
    book << R"($V<0.2N$,\ 箍筋须承担全部剪力,\ 按照《混凝土结构设计规范》6.3.14\\[9pt])" << endl;
    book << R"($\frac{A_{sv}}{s}=\frac{V}{f_{yv}h_0}=$)" << endl;
    asv_s = v / (s.fyv * s.h0f);
    book << R"($\frac{)" << widened(7, 2, vkn) << R"(\times10^3}{)" << widened(4, 0, s.fyv) << R"(\times)"
         << widened(4, s.h0) << "}=" << widened(6, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " Asv/s=V/(Fyv×h0)=" << widened(7, 2, vkn) << "×10^3/(" << widened(4, 0, s.fyv) << "×" << widened(4, s.h0)
           << ")=" << widened(6, 3, asv_s) << "mm^2/mm" << endl;
    if (s.fyv * asv_s * s.h0f >= 0.36f * ft * s.bf * s.h0f) {
      book << R"($f_{yv}\frac{A_{sv}}{s}h_0\geq 0.36f_tbh_0$满足要求！\\[9pt])" << endl;
    } else {
      book << R"($f_{yv}\frac{A_{sv}}{s}h_0<0.36f_tbh_0$需增加箍筋至\\[9pt])" << endl;
      report << " Fyv×Asv/s×h0<0.36Ft×b×h0, 需增加箍筋至" << endl;
      asv_s = 0.36f * ft * s.bf / s.fyv;
      report << " Asv/s=0.36×(Ft/Fyv)×b=0.36×(" << widened(4, 2, ft) << "/" << widened(4, 0, s.fyv) << ")×"
             << widened(4, s.b) << "=" << widened(7, 3, asv_s) << "mm^2/mm" << endl;
      book << R"($\frac{A_{sv}}{s}=0.36\frac{f_t}{f_{yv}}b=0.36\times\frac{)" << widened(4, 2, ft) << "}{"
           << widened(4, 0, s.fyv) << R"(}\times)" << widened(4, s.b) << "=" << widened(7, 3, asv_s)
           << R"(mm^2/mm$\\[9pt])" << endl;
    }
  } else {
    vn = 0.07f * nn;
    vcn = vc + vn;
    // 0.07 N of a large force, of more than eight digits: as its formula gives it, and so
    // into Vcn.
    const double vn_exact = 0.07 * shown(10, 0, zl);
    book << R"($V_n=0.07N=0.07\times)" << widened(10, 0, zl) << "=" << widened_exact(8, 2, vn / 1000.0f, vn_exact)
         << R"(kN$\\[9pt])" << endl;
    book << "$V_{cn}=V_c+V_n=" << widened(8, 2, vc / 1000.0f) << "+" << widened_exact(8, 2, vn / 1000.0f, vn_exact) << "="
         << widened(8, 2, static_cast<double>(vc / 1000.0f) + exact_where_long(8, 2, vn / 1000.0f, vn_exact))
         << R"(kN$\\[9pt])" << endl;
  }
  return {vn, vcn, asv_s};
}

// The verdict of step 2 in the book, the brief report and result 1025.
void axial_verdict(float v, float vc, float vcn, bool axial_small, float beta, float vlim) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  std::string result1;
  if (vcn < v) {
    if (axial_small) book << R"($V_{cn}<V$需要计算配箍\\[9pt])" << endl;
    report << " 剪力满足截面限制条件！Vsize=" << widened(4, 2, beta) << "βc×Fc×b×h0=" << widened(9, 1, vlim / 1000.0f)
           << "kN" << endl;
    if (axial_small) {
      // Mended: "V＞Vc" stood here whatever V was; stirrups are needed where V is above Vcn,
      // which lies below Vc, and V is compared with Vc as it stands.
      result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
                       << (v > vc ? "kN; V＞Vc=" : "kN; V≤Vc=") << widened(7, 1, vc / 1000.0f) << "kN";
    } else {
      result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f) << "kN";
    }
  } else {
    book << R"($V_{cn}\geq V$按构造配箍筋\\[9pt])" << endl;
    report << " 剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
           << "kN; V≤Vc=" << widened(7, 1, vc / 1000.0f) << "kN" << endl;
    result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
                     << "kN; V≤Vc=" << widened(7, 1, vc / 1000.0f) << "kN";
  }
  WDialogPutString(dlg::kResult, squeezed(result1, 2));
}

// Stirrups by calculation, formula 6.3.14 (6.3.12 in compression): Asv/s =
// (V - Vcn) / (fyv h0) with Vcn not below 0, and in tension fyv Asv h0 / s at least
// 0.36 ft b h0. In mm²/mm.
float stirrups_by_formula(const ShearSection& s, float zl, float v, float vcn) {
  Unit& book = calc_book();
  const float ft = s.m.ft;
  const float vkn = v / 1000.0f;
  book << R"(③按计算配箍\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.3.14)\\[9pt])" << endl;
  if (vcn < 0.0f) {
    book << R"($V_{cn}<0$，取$V_{cn}=0$\\[9pt])" << endl;
    vcn = 0.0f;
  }
  float asv_s = (v - vcn) / (s.fyv * s.h0f);
  book << R"($\frac{A_{sv}}{s}=\frac{V-V_{cn}}{f_{yv}h_0}=$)" << endl;
  book << R"($\frac{()" << widened(7, 2, vkn) << "-" << widened(7, 2, vcn / 1000.0f) << R"()\times10^3}{)"
       << widened(4, 0, s.fyv) << R"(\times)" << widened(4, s.h0) << "}=" << widened(6, 3, asv_s)
       << R"(mm^2/mm$\\[9pt])" << endl;
  if (zl >= 0.0f) {
    // In tension the stirrup term is at least 0.36 ft b h0.
    const float term = s.fyv * asv_s * s.h0f;
    const float least = 0.36f * ft * s.bf * s.h0f;
    book << R"($f_{yv}\frac{A_{sv}}{s}h_0=)" << widened(4, 0, s.fyv) << R"(\times)" << widened(6, 3, asv_s)
         << R"(\times)" << widened(4, s.h0) << "=" << widened(12, 0, term) << R"(N$\\[9pt])" << endl;
    book << R"($0.36f_tbh_0=0.36\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)"
         << widened(4, s.h0) << "=" << widened(12, 0, least) << R"(N$\\[9pt])" << endl;
    if (term < least) {
      book << R"($f_{yv}\frac{A_{sv}}{s}h_0<0.36f_tbh_0$需增加箍筋至\\[9pt])" << endl;
      asv_s = 0.36f * ft * s.bf / s.fyv;
      book << R"($\frac{A_{sv}}{s}=0.36\frac{f_t}{f_{yv}}b=0.36\times\frac{)" << widened(4, 2, ft) << "}{"
           << widened(4, 0, s.fyv) << R"(}\times)" << widened(4, s.b) << "=" << widened(7, 3, asv_s)
           << R"(mm^2/mm$\\[9pt])" << endl;
    } else {
      book << R"($f_{yv}\frac{A_{sv}}{s}h_0\geq 0.36f_tbh_0$满足要求！\\[9pt])" << endl;
    }
  }
  return asv_s;
}

// A member in tension whose concrete, less 0.2 N, carries V still takes stirrups for
// fyv Asv h0 / s of at least 0.36 ft b h0 (6.3.14): Asv/s = 0.36 ft b / fyv, in mm²/mm.
// Mended: with V ≤ Vcn the spacing followed from the 0.24 ft / fyv of a beam without
// axial force (b 250, h 600, C30, 300 MPa, two legs of 8 mm, N 100 kN in tension,
// V 100 kN: s 317 mm where 6.3.14 allows 211 mm).
float least_stirrups_in_tension(const ShearSection& s) {
  const float ft = s.m.ft;
  const float asv_s = 0.36f * ft * s.bf / s.fyv;
  calc_book() << R"(受拉构件,\ 按照《混凝土结构设计规范》6.3.14,\ $f_{yv}\frac{A_{sv}}{s}h_0\geq 0.36f_tbh_0$\\[9pt])"
              << endl;
  calc_book() << R"($\frac{A_{sv}}{s}=0.36\frac{f_t}{f_{yv}}b=0.36\times\frac{)" << widened(4, 2, ft) << "}{"
              << widened(4, 0, s.fyv) << R"(}\times)" << widened(4, s.b) << "=" << widened(7, 3, asv_s)
              << R"(mm^2/mm$\\[9pt])" << endl;
  brief_report() << " 受拉构件Asv/s=0.36×(Ft/Fyv)×b=0.36×(" << widened(4, 2, ft) << "/" << widened(4, 0, s.fyv) << ")×"
                 << widened(4, s.b) << "=" << widened(7, 3, asv_s) << "mm^2/mm" << endl;
  return asv_s;
}

}  // namespace

// ------------------------------------------------------------------ module 118

void ZOQBMVL(const BmvlVars& in, int n) {
  ShearSection s = shear_section(in.IB, in.IH, in.IA, in.IT, in.ICS, in.ISS, in.IDG, n);
  const float v = in.VB * 1000.0f;  // the shear force in N

  raise_thin_stirrups(s);
  report_shear_input(s, "");
  brief_report() << " 非抗震设计, N=" << widened(9, 2, in.ZL) << "kN, V=" << widened(9, 2, v / 1000.0f)
                 << "kN, M=" << widened(9, 2, in.XM) << "kN·m" << endl;
  TEXHEADR(118, "zoq0118.pdf", "受轴力梁受剪设计");
  TEXFIG0101(2, s.b, s.h, 0, 0, 0, 1, 0.0f);
  book_shear_input(s);
  calc_book() << R"(非抗震设计,\ $N=)" << widened(9, 2, in.ZL) << R"(kN,\ V=)" << widened(9, 2, v / 1000.0f)
              << R"(kN,\ M=)" << widened(9, 2, in.XM) << R"(kN\bullet m$\\[9pt])" << endl;
  book_minimum_ratio(s);

  // Step 1, the section limit (6.3.1).
  const float beta = DEFVSCALE(s.b, s.hw);
  const float vlim = section_limit(s, beta, false, 7, "kN$");
  brief_report() << " hw/b=" << widened(7, 2, s.h0f / s.bf) << "; [V]=" << widened(9, 1, vlim / 1000.0f) << "kN"
                 << endl;
  if (stopped_above_limit(v, beta, vlim, R"($< V$不满足截面限制条件！\\[9pt])", true)) return;

  // Step 2, λ and Vc; step 3, the share of the axial force and the stirrups.
  const auto [lambda, vc] = span_share(s, in.XM, v);
  const AxialShare axial = axial_share(s, in.ZL, v, vc);
  brief_report() << " λ=" << widened(7, 2, lambda) << "; Vc=" << widened(7, 1, vc / 1000.0f)
                 << " kN; Vn=" << widened(7, 1, axial.vn / 1000.0f) << "kN" << endl;
  const bool axial_small = 0.2f * (in.ZL * 1000.0f) < v;
  axial_verdict(v, vc, axial.vcn, axial_small, beta, vlim);
  float asv_s = axial.asv_s;
  const bool by_formula = axial_small && axial.vcn < v;
  if (by_formula) asv_s = stirrups_by_formula(s, in.ZL, v, axial.vcn);
  const bool least_in_tension = !by_formula && in.ZL > 0.0f && !(asv_s > 0.0f);
  if (least_in_tension) asv_s = least_stirrups_in_tension(s);

  // Step 4, the spacing and its ratio; with Asv/s = 0 the calculation sets no bound and
  // the spacing follows from the minimum ratio and the detailing rules.
  space_stirrups(s, v, vc, asv_s, {false, 9, false, least_in_tension, true});
}

// ------------------------------------------------------------------ registry row

void register_axial_shear_beams(Registry& r) {
  r.add_dialog(dialog144());

  ModuleRow m;
  m.code = 118;
  m.report = "受轴力梁受剪设计.OUT";
  m.view_title = "查看详细结果：受轴力梁受剪设计.OUT";
  m.view_missing = "工作路径中找不到报告：受轴力梁受剪设计.OUT！";
  m.pane_open = 300;
  m.pane_closed = 135;
  InputItem& item = m.item;
  item.dialog = 144;
  item.height = 135;
  item.lock = 1;
  item.sized_after_edits = true;
  item.edits = {{FieldEdit::Blank, dlg144::kTLabel, ""}, {FieldEdit::Blank, dlg144::kTNote, ""}, {FieldEdit::Hide, dlg144::kT, ""}};
  // The legs of the stirrups are the shell's, which the calculation takes.
  item.fill = [](Shell& s) {
    s.fill_vars<BmvlVars>().JZS = s.JZS;
    fill_hook<BmvlVars>(118, GPDLGBMVL)(s);
    s.JZS = s.fill_vars<BmvlVars>().JZS;
  };
  m.preview.pane_height = 135;
  m.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg144::kB, b);
    WDialogGetInteger(dlg144::kH, h);
    BPUTFIG1(1, 4, b, h, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg144::kCalculate;
  q.order = "R F O E C P";
  q.read = [](Shell& s) {
    s.calc_vars<BmvlVars>().JZS = s.JZS;
    read_hook<BmvlVars>(118, GPDLGBMVL)(s);
    s.JZS = s.calc_vars<BmvlVars>().JZS;
  };
  q.figures = {[](Shell& s) {
    const BmvlVars& v = s.calc_vars<BmvlVars>();
    BPUTFIG1(1, 4, v.IB, v.IH, 0);
  }};
  q.calc = [](Shell& s) {
    ZOQBMVL(s.calc_vars<BmvlVars>(), s.JZS);
  };
  r.add(m);
}

}  // namespace zoq
