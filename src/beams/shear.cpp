// Beam shear, modules 109 (stirrup design), 110 (shear check) and 111 (interface of a
// composite beam): dialog 106, its dialog routine, the three calculations and their
// registry rows.
#include "beams/shear.h"

#include <cmath>
#include <string>

#include "beams/beam_detailing.h"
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

// ------------------------------------------------------------------ dialog 106

// The section on the left with the load options under it, the section sizes, then the
// strengths and stirrups, then the bent-up bars and V (or s); the results below. The
// brief report fills the pane below the closed height of 157.
DialogResource dialog106() {
  DialogBuilder d(106, "ZOQ-109矩形梁斜截面设计", 430, 312, dlg106::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 105, 60);

  // The load options; module 111 hides the frame and its fields.
  d.frame(dlg106::kLoadGroup, "", 5, 67, 105, 42).rows(7, 11, 4).cells({{0, 97, 11}});
  d.cell(dlg106::kConcentrated, ControlKind::CheckBox, "集中力为主");
  d.cells({{0, 58}, {1, 38}});
  d.pair(dlg106::kLoadDistanceLabel, "集中力距离支座", dlg106::kLoadDistance, ControlKind::Integer, "0");
  d.gap(1).cells({{0, 45, 11}, {1, 53, 11}});
  d.cell(dlg106::kSeismic, ControlKind::CheckBox, "抗震设计").cell(dlg106::kSlender, ControlKind::CheckBox, "跨高比>2.5");
  d.end_frame();

  d.frame(1001, "截面尺寸/mm(输入)", 115, 3, 105, 86).rows(10, 14).cells({{0, 44}, {10, 42}});
  d.pair(1002, "b", dlg106::kB, ControlKind::Integer);
  d.pair(1005, "h", dlg106::kH, ControlKind::Integer);
  d.pair(1006, "a", dlg106::kA, ControlKind::Spin);
  d.cells({{0, 53}, {1, 42}});
  d.pair(dlg106::kTLabel, "T,工形翼缘高度t", dlg106::kT, ControlKind::Integer, "0");
  d.end_frame();
  d.add(1110, ControlKind::Label, "T形t=h'f; 工形t=hf+h'f-a", 120, 72, 96, 10);

  d.frame(1009, "强度/MPa(输入)", 224, 3, 100, 58).rows(10, 14).cells({{0, 36}, {3, 50}});
  d.pair(1010, "混凝土", dlg106::kConcrete, ControlKind::Menu);
  d.pair(1011, "箍筋", dlg106::kStirrupSteel, ControlKind::Menu);
  d.pair(dlg106::kBentSteelLabel, "弯起筋", dlg106::kBentSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "箍筋(输入)", 224, 63, 100, 44).rows(10, 14).cells({{0, 36}, {3, 50}});
  d.pair(1014, "φ/mm", dlg106::kStirrupDiameter, ControlKind::Menu);
  d.pair(1018, "肢数", dlg106::kLegs, ControlKind::Spin);
  d.end_frame();

  d.frame(dlg106::kBentGroup, "弯起筋(输入)", 328, 3, 97, 58).rows(10, 14).cells({{0, 40}, {2, 44}});
  d.pair(dlg106::kBentDiameterLabel, "直径/mm", dlg106::kBentDiameter, ControlKind::Menu);
  d.pair(dlg106::kBentCountLabel, "根数", dlg106::kBentCount, ControlKind::Spin);
  d.pair(dlg106::kBentAngleLabel, "弯起角/°", dlg106::kBentAngle, ControlKind::Menu);
  d.end_frame();

  d.frame(dlg106::kInputGroup, "剪力/kN(输入)", 328, 63, 97, 30).rows(13, 14).cells({{0, 86}});
  d.cell(dlg106::kV, ControlKind::Real, "0.00");
  d.end_frame();

  // The result lines, and the buttons in a band beside them on rows of their own.
  // The third line says what seismic design without a grade leaves out.
  d.frame(1024, "输出结果", 5, 110, 420, 46).rows(9, 12).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult3, ControlKind::Result, "等待计算");
  d.beside().rows(7, 13).cells({{5, 50}, {5, 50}});
  d.cell(dlg106::kCalculate, ControlKind::PushButton, "计算").cell(dlg106::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg106::kReport, ControlKind::Report, "等待计算", 5, 160, 420, 148);

  for (int id : {dlg106::kA, dlg106::kLegs, dlg106::kBentCount, dlg106::kLoadDistance, dlg106::kT, dlg106::kB, dlg106::kH}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  Control& v = d.control(dlg106::kV);
  v.lo = 0.0;
  v.hi = 0.34028e39;
  v.format = "(F10.2)";
  return d.build();
}

// ------------------------------------------------------------------ option lists

void GTCOMBAG(int field, std::string_view /*list*/, int& angle) {
  int position = -999;
  WDialogGetMenu(field, position);
  if (position == 1) angle = 45;
  if (position == 2) angle = 60;
}

void STCOMBAG(int angle, int field, std::string_view list) {
  if (angle <= 45) WDialogPutMenu(field, list, 3, 2, 1);
  if (angle == 60) WDialogPutMenu(field, list, 3, 2, 2);
}

namespace {

// Strength of the bent-up bars by grade.
float fyb_of(int grade) {
  if (grade < 240) return 210.0f;
  if (grade < 335) return 270.0f;
  if (grade < 360) return 300.0f;
  return 360.0f;
}

// The bent-up bars of 109 and 110: their strength, angle and area of one bar, and
// their share Vb = 0.8 fy Asb sin α (6.3.5) in N.
struct BentBars {
  int mss;
  int mdg;
  int mzs;
  int mag;
  float fyb;
  float sin_a;
  float bar_area;
  float vb;
};

BentBars bent_bars(const BmvVars& in) {
  BentBars bb{in.MSS, in.MDG, in.MZS, in.MAG, fyb_of(in.MSS), in.MAG > 59 ? 0.866f : 0.707f, 0.0f, 0.0f};
  bb.bar_area = 3.1416f * static_cast<float>(bb.mdg * bb.mdg) / 4.0f;
  if (bb.mzs > 0) {
    bb.vb = bb.fyb * static_cast<float>(bb.mzs) * (2.51328f * static_cast<float>(bb.mdg * bb.mdg) / 4.0f) * bb.sin_a;
  }
  return bb;
}

// The book's input line of the bent-up bars.
void book_bent_bars(const BentBars& bb) {
  calc_book() << "弯起筋：根数=" << widened(1, bb.mzs) << R"(,\ 直径=)" << widened(2, bb.mdg) << R"(mm;\ 倾斜角度=)"
              << widened(2, bb.mag) << R"(°,\ 强度等级=)" << widened(3, bb.mss) << R"(MPa\\[9pt])" << endl;
}

// The lines of Vb, in the book with Vb `width` wide.
void bent_bar_lines(const BentBars& bb, int width) {
  calc_book() << R"($V_b=0.8f_{yv}A_{sb}sin\alpha=0.8\times)" << widened(4, 0, bb.fyb) << R"(\times)"
              << widened(1, bb.mzs) << R"(\times)" << widened(6, 1, bb.bar_area) << R"(\times)"
              << widened(5, 3, bb.sin_a) << "=" << widened(width, 2, bb.vb / 1000.0f) << R"(kN$\\[9pt])" << endl;
  brief_report() << widened(2, bb.mzs) << "根弯起筋; 直径=" << widened(2, bb.mdg)
                 << "mm; Asb=" << widened(9, 1, static_cast<float>(bb.mzs) * bb.bar_area)
                 << "mm^2; 弯起筋Fyv=" << widened(6, 0, bb.fyb) << "MPa; 弯起角度=" << widened(2, bb.mag) << "°" << endl;
}

// The shear span ratio λ = a / h0 of a concentrated load, with its book line; the
// value returned is held within 1.5 and 3 (6.3.4).
float limited_lambda(float ldis, int h0, float lambda) {
  calc_book() << R"($\lambda=\frac{a}{h_0}=\frac{)" << widened(9, 0, ldis) << "}{" << widened(4, h0)
              << "}=" << widened(6, 2, lambda) << lambda_limit(lambda) << endl;
  return limited(lambda);
}

// ------------------------------------------------------------------ steps of 109

// The design's load line in the book: seismic or not, a concentrated load at a, V.
void book_design_load(const BmvVars& in, float v) {
  Unit& book = calc_book();
  const bool seismic = in.KDZ == 1;
  const bool concentrated = in.JIZONG == 1;
  if (concentrated) {
    book << (seismic ? R"(抗震设计,\ 集中力为主,$a=)" : R"(非抗震设计,\ 集中力为主,$a=)") << widened(5, 0, in.LDIS)
         << R"(mm,\ V=)" << widened(12, 2, v / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else if (!seismic) {
    book << R"(非抗震设计,\ 一般荷载梁,$V=)" << widened(7, 2, v / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    book << (in.KGB == 1 ? R"(抗震设计,\ 跨高比大于2.5,\ $V=)" : R"(抗震设计,\ 跨高比不大于2.5,\ $V=)")
         << widened(7, 2, v / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
}

// Step 2 of the design, the concrete share Vc: 1.75 ft b h0 / (λ + 1) under a
// concentrated load (1.05 ft b h0 / (λ + 1) in seismic design, 11.3.4), otherwise
// 0.7 βh ft b h0 (0.42 βh ft b h0), with βh only where there is no web reinforcement
// (6.3.3). Returns λ (held within 1.5 and 3) and Vc in N.
struct ConcreteShare {
  float lambda;
  float vc;
};

ConcreteShare concrete_share(const ShearSection& s, const BmvVars& in, bool bare, float beta_h, float vb) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool seismic = in.KDZ == 1;
  const float ft = s.m.ft;
  float lambda = 0.0f;
  float vc = 0.0f;
  if (in.JIZONG == 1) {
    lambda = in.LDIS / s.h0f;
    report << " λ=a/h0=" << widened(7, 0, in.LDIS) << "/" << widened(4, s.h0) << "=" << widened(6, 2, lambda) << endl;
    lambda = limited_lambda(in.LDIS, s.h0, lambda);
    if (!seismic) {
      vc = 1.75f * ft * s.bf * s.h0f / (lambda + 1.0f);
      book << R"($\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "="
           << widened(7, 2, vc / 1000.0f) << "$" << endl;
      concentrated_share_report(s, lambda, vc);
    } else {
      vc = 1.05f * ft * s.bf * s.h0f / (lambda + 1.0f);
      book << R"($\frac{1.05}{0.85\times(\lambda+1.0)}f_tbh_0=\frac{1.05}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "="
           << widened(7, 2, vc / 1000.0f) << "$" << endl;
      report << " Vc=1.05Ft×b×h0/(λ+1)=1.05" << widened(4, 2, ft) << "×" << widened(4, s.b) << "×" << widened(4, s.h0)
             << "/(" << widened(4, 2, lambda) << "+1)=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
    }
    report << " λ=" << widened(7, 2, lambda) << "; Vc=" << widened(7, 1, vc / 1000.0f)
           << " kN; Vb=" << widened(7, 1, vb / 1000.0f) << "kN" << endl;
  } else {
    if (!seismic) {
      vc = 0.7f * beta_h * ft * s.bf * s.h0f;
      if (bare) {
        book << R"($0.7\beta_hf_tbh_0=0.7\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft)
             << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f)
             << "$" << endl;
        report << " Vc=0.7βh×Ft×b×h0=0.7×" << widened(5, 3, beta_h) << "×" << widened(4, 2, ft) << "×"
               << widened(4, s.b) << "×" << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      } else {
        book << R"($0.7f_tbh_0=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)"
             << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f) << "$" << endl;
        report << " Vc=0.7Ft×b×h0=0.7×" << widened(4, 2, ft) << "×" << widened(4, s.b) << "×" << widened(4, s.h0) << "="
               << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      }
    } else {
      vc = 0.42f * beta_h * ft * s.bf * s.h0f;
      if (bare) {
        book << R"($V_c=0.42\beta_hf_tbh_0=0.42\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft)
             << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f)
             << "$" << endl;
        report << " Vc=0.42βh×Ft×b×h0=0.42×" << widened(5, 3, beta_h) << "×" << widened(4, 2, ft) << "×"
               << widened(4, s.b) << "×" << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      } else {
        book << R"($V_c=0.42f_tbh_0=0.42\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)"
             << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f) << "$" << endl;
        report << " Vc=0.42Ft×b×h0=0.42×" << widened(4, 2, ft) << "×" << widened(4, s.b) << "×" << widened(4, s.h0)
               << "=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      }
    }
    report << " Vb=" << widened(7, 1, vb / 1000.0f) << "kN" << endl;
  }
  return {lambda, vc};
}

// The design's verdict of step 2 in the book, the brief report and result 1025.
void design_verdict(float v, float vc, float beta, float vlim) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  std::string result1;
  if (v > vc) {
    book << R"($<V$需要计算配箍\\[9pt])" << endl;
    report << " 剪力满足截面限制条件！Vsize=" << widened(4, 2, beta) << "βc×Fc×b×h0=" << widened(9, 1, vlim / 1000.0f)
           << "kN" << endl;
    result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
                     << "kN; V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN";
  } else {
    book << R"($\geq V$按构造配箍筋\\[9pt])" << endl;
    report << " 剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
           << "kN; V≤Vc=" << widened(7, 1, vc / 1000.0f) << "kN" << endl;
    result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
                     << "kN; V≤Vc=" << widened(7, 1, vc / 1000.0f) << "kN";
  }
  WDialogPutString(dlg::kResult, squeezed(result1, 2));
}

// Detailing alone where the concrete (with the bent bars) carries V: the smallest
// diameter and the largest spacing of the height.
void detailing_alone(const Detailing& dt, bool concentrated) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (concentrated) {
    report << " V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin) << "mm;最大间距=" << widened(4, 0, dt.smax_low)
           << " mm]" << endl;
    WDialogPutString(dlg::kResult2, fixed(Line() << "V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin)
                                                 << "mm;最大间距=" << widened(4, 0, dt.smax_low) << " mm]",
                                          95));
  } else {
    book << "③按构造配箍[箍筋最小直径d=" << widened(2, dt.dmin) << "mm; 最大间距s=" << widened(4, 0, dt.smax_low)
         << R"(mm]\\[9pt])" << endl;
    report << " V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin) << "mm;最大间距=" << widened(4, 0, dt.smax_low)
           << "mm]" << endl;
    WDialogPutString(dlg::kResult2, fixed(Line() << "V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin)
                                                 << "mm;最大间距=" << widened(4, 0, dt.smax_low) << "mm]",
                                          95));
  }
}

// The largest spacing where the concrete carries V in seismic design: that of the
// detailing rules `dt`, or the spacing at which the stirrups of the diameter and legs
// given hold the least ratio of 11.3.9 along the whole beam, cut down to whole
// millimetres, whichever is smaller; the lines that say so where the ratio governs. The
// same for the ratio of 9.2.9 where a design without seismic design needs it.
// Mended: the stirrups by detailing took the largest spacing of 9.2.9 alone, short of
// the ratio 11.3.9 asks of a seismic beam whatever its shear (200 × 500, C25, two legs of
// 6 mm of grade 300: 300 mm where 0.30 ft/fyv allows 200 mm).
Detailing spaced_for_the_least_ratio(const ShearSection& s, Detailing dt, bool seismic) {
  if (s.n <= 0) return dt;
  const float s_rho = std::floor(static_cast<float>(s.n) * s.asv1 * s.fyv / (s.rho_coef * s.m.ft * s.bf));
  if (!(s_rho < dt.smax_low)) return dt;
  dt.smax_low = s_rho;
  calc_book() << (seismic ? R"(抗震设计,\ )" : "")
              << R"($\rho_{sv}\geq\rho_{sv,min}$定的箍筋间距$s=\frac{nA_{sv1}}{b\rho_{sv,min}}=)" << widened(4, 0, s_rho)
              << R"(mm$\\[9pt])" << endl;
  brief_report() << (seismic ? " 抗震设计, " : " ") << "ρsv≥ρsv,min定的箍筋间距s=" << widened(4, 0, s_rho) << "mm" << endl;
  return dt;
}

// Step 3 of the design, the stirrups by calculation: Asv/s = (V - Vc - Vb) / (fyv h0)
// by formula 6.3.4-2, or (γRE V - Vc) / (fyv h0) by 11.3.4 in seismic design, where Vc
// is taken again without βh. Returns Asv/s (mm²/mm) and that Vc (N).
struct StirrupDemand {
  float asv_s;
  float vc;
};

StirrupDemand stirrup_demand(const ShearSection& s, bool concentrated, bool seismic, float lambda, float v, float vb) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ft = s.m.ft;
  float vc = 0.0f;
  book << R"(③按计算配箍\\[9pt])" << endl;
  float asv_s = 0.0f;
  if (!seismic) {
    book << R"(按照《混凝土结构设计规范》式(6.3.4-2)\\[9pt])" << endl;
    if (concentrated) {
      vc = 1.75f * ft * s.bf * s.h0f / (lambda + 1.0f);
      book << R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "="
           << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    } else {
      vc = 0.7f * ft * s.bf * s.h0f;
      book << R"($V_c=0.7f_tbh_0=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)"
           << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    }
    asv_s = (v - vc - vb) / (s.fyv * s.h0f);
    book << R"($\frac{A_{sv}}{s}=\frac{V-V_c-V_b}{f_{yv}h_0}=$)" << endl;
    book << R"($\frac{()" << widened(11, 2, v / 1000.0f) << "-" << widened(7, 2, vc / 1000.0f) << "-"
         << widened(7, 2, vb / 1000.0f) << R"()\times10^3}{)" << widened(4, 0, s.fyv) << R"(\times)" << widened(4, s.h0)
         << "}=" << widened(6, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " Asv/s=(V-Vc-Vb)/(Fyv×h0)=(" << widened(11, 2, v / 1000.0f) << "-" << widened(7, 2, vc / 1000.0f) << "-"
           << widened(7, 2, vb / 1000.0f) << ")×10^3/(" << widened(4, 0, s.fyv) << "×" << widened(4, s.h0)
           << ")=" << widened(6, 3, asv_s) << "mm^2/mm" << endl;
  } else {
    book << R"(按照《混凝土结构设计规范》式(11.3.4)\\[9pt])" << endl;
    if (concentrated) {
      vc = 1.05f * ft * s.bf * s.h0f / (lambda + 1.0f);
      book << R"($V_c=\frac{1.05}{0.85\times(\lambda+1.0)}f_tbh_0=\frac{1.05}{)" << widened(4, 2, lambda)
           << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0)
           << "=" << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    } else {
      vc = 0.42f * ft * s.bf * s.h0f;
      book << R"($V_c=0.42f_tbh_0=0.42\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)"
           << widened(4, s.h0) << "=" << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    }
    asv_s = (0.85f * v - vc) / (s.fyv * s.h0f);
    book << R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_c}{f_{yv}h_0}=$)" << endl;
    book << R"($\frac{(0.85\times)" << widened(7, 2, v / 1000.0f) << "-" << widened(6, 2, vc / 1000.0f)
         << R"()\times10^3}{)" << widened(4, 0, s.fyv) << R"(\times)" << widened(4, s.h0)
         << "}=" << widened(6, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " Asv/s=(γRE×V-Vc)/(Fyv×h0)=(0.85×" << widened(7, 2, v / 1000.0f) << "-" << widened(7, 2, vc / 1000.0f)
           << ")×10^3/(" << widened(4, 0, s.fyv) << "×" << widened(4, s.h0) << ")=" << widened(6, 3, asv_s) << "mm^2/mm"
           << endl;
  }
  return {asv_s, vc};
}

// Asv/s below zero (the seismic concrete share carries γRE V, or the bent bars carry what
// the concrete leaves): stirrups by detailing, at the largest spacing of Table 9.2.9 by V
// against 0.7 ft b h0, within the spacing that holds ρsv,min where the ratio applies
// (9.2.9 above 0.7 ft b h0; 11.3.9 in seismic design), and in seismic design the end zone
// of Table 11.3.6-2, as where V is not above Vc; both files finished.
// Mended: only "算出的Asv/s<0,按构造配箍筋" was given, with no spacing and no end-zone
// limit (seismic, b 250, h 400, C30, two legs of 8 mm, V 60 kN between Vc = 54.05 kN and
// Vc / 0.85), where V 53 and V 65 give both.
void negative_demand(const ShearSection& s, float v, bool seismic) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(按构造配箍\\[9pt])" << endl;
  report << " 算出的Asv/s<0,按构造配箍筋" << endl;
  const bool above_07 = v > 0.7f * s.m.ft * s.bf * s.h0f;
  Detailing dt = s.dt;
  if (above_07) dt.smax_low = dt.smax_high;
  if (seismic || above_07) dt = spaced_for_the_least_ratio(s, dt, seismic);
  book << "按构造配箍[箍筋最小直径d=" << widened(2, dt.dmin) << "mm; 最大间距s=" << widened(4, 0, dt.smax_low)
       << R"(mm]\\[9pt])" << endl;
  report << " 按构造配箍[箍筋最小直径=" << widened(2, dt.dmin) << "mm;最大间距=" << widened(4, 0, dt.smax_low) << "mm]" << endl;
  WDialogPutString(dlg::kResult2, fixed(Line() << "算出的Asv/s<0,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin)
                                               << "mm;最大间距=" << widened(4, 0, dt.smax_low) << "mm]",
                                        95));
  if (seismic) end_zone_spacing_without_grade(s.h, dt.smax_low, true);
  finish_files();
}

// ------------------------------------------------------------------ steps of 110

// The check's input lines of the book, up to the heading of the solution.
void book_check_input(const ShearSection& sec, const BmvVars& in, const BentBars& bb, float s) {
  Unit& book = calc_book();
  const bool seismic = in.KDZ == 1;
  const bool concentrated = in.JIZONG == 1;
  book << R"( zoq0110.pdf; 矩形梁斜截面复核\\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, sec.b) << R"(mm,\ h=)" << widened(5, sec.h) << R"(mm,\ a_s=)" << widened(3, sec.a)
       << R"(mm,\ $)" << endl;
  book << "混凝土C" << widened(2, sec.cs) << R"(,\ 钢筋)" << widened(3, sec.iss) << R"(MPa\\[9pt])" << endl;
  if (sec.idg == 7) {
    book << "箍筋：直径=6.5 mm,肢数=" << widened(1, sec.n) << R"(,\ 间距s=)" << widened(4, 0, s) << R"(mm\\[9pt])"
         << endl;
  } else {
    book << "箍筋：直径=" << widened(2, sec.idg) << " mm,肢数=" << widened(1, sec.n) << R"(,\ 间距s=)"
         << widened(4, 0, s) << R"(mm\\[9pt])" << endl;
  }
  book_bent_bars(bb);
  if (concentrated) {
    book << (seismic ? R"(抗震设计,\ 集中力为主,$a=)" : R"(非抗震设计,\ 集中力为主,$a=)") << widened(5, 0, in.LDIS)
         << R"(mm$\\[9pt])" << endl;
  } else if (!seismic) {
    book << R"(非抗震设计,\ 一般荷载梁\\[9pt])" << endl;
  } else {
    book << (in.KGB == 1 ? R"(抗震设计,\ 一般荷载梁,\ 跨高比＞2.5\\[9pt])"
                         : R"(抗震设计,\ 一般荷载梁,\ 跨高比≤2.5\\[9pt])")
         << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// The stirrup ratio ρsv = Asv / (b s) against ρsv,min (6.3.4, 9.2.9; 11.3.9 in seismic
// design); a member without any web bars is not held to it. True where the check stops
// there (files finished); result 1026 then says `also` where it is given (another
// verdict of the check), else the same as 1025.
bool stopped_below_ratio(const ShearSection& sec, int mzs, float asv, float s, const char* also) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float rho = asv / (sec.bf * s) * 100.0f;
  report << " 配箍率ρsv=" << widened(7, 3, rho) << "%；规定的最小配箍率ρsv,min=" << widened(7, 3, sec.rho_min) << "%"
         << endl;
  book << R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)" << widened(6, 1, asv) << "}{" << widened(4, sec.b)
       << R"(\times)" << widened(5, 0, s) << "}=" << widened(7, 3, rho) << R"(\%$\\[9pt])" << endl;
  book << R"(规定的最小配箍率$\rho_{sv,min}=)" << widened(4, 2, sec.rho_coef) << R"(f_t/f_{yv}=)" << widened(7, 3, sec.rho_min)
       << R"(\%$\\[9pt])" << endl;
  if ((sec.n > 0 || mzs > 0) && rho < sec.rho_min) {
    report << " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！" << endl;
    book << R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, fixed("配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", 95));
    WDialogPutString(dlg::kResult2, fixed(also != nullptr ? also : "配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", 95));
    finish_files();
    return true;
  }
  return false;
}

// The check's section limit [V] (6.3.1; 11.3.3 in seismic design), with its lines and
// result 1025. In N.
float check_section_limit(const ShearSection& s, bool seismic, int kgb) {
  Unit& report = brief_report();
  const float betac = s.m.betac;
  const float fc = s.m.fc;
  calc_book() << R"(①剪压比允许的剪力\\[9pt])" << endl;
  float beta = DEFVSCALE(s.b, s.hw);
  if (seismic) beta = kgb == 1 ? 0.20f : 0.15f;
  const float vlim = section_limit(s, beta, seismic, 9, R"(kN$\\[9pt])");
  if (!seismic) {
    report << " h0=" << widened(6, 0, s.h0f) << "; hw/b=" << widened(7, 2, static_cast<float>(s.hw) / s.bf) << endl;
    report << " [V]=" << widened(4, 2, beta) << "βc×Fc×b×h0=" << widened(4, 2, beta) << "×" << widened(4, 2, betac)
           << "×" << widened(4, 1, fc) << "×" << widened(4, s.b) << "×" << widened(4, s.h0) << "="
           << widened(9, 2, vlim / 1000.0f) << "kN" << endl;
  } else {
    // Mended: the line left out γRE (11.3.3), "0.15×1.00×11.9× 200× 260= 109.20kN" where
    // the numbers give 92.82; it divides by 0.85 as the book does.
    report << (kgb == 1 ? " 跨高比>2.5; [V]=0.20βc×Fc×b×h0/0.85=" : " 跨高比≤2.5; [V]=0.15βc×Fc×b×h0/0.85=")
           << widened(4, 2, beta) << "×" << widened(4, 2, betac) << "×" << widened(4, 1, fc) << "×" << widened(4, s.b)
           << "×" << widened(4, s.h0) << "/0.85=" << widened(9, 2, vlim / 1000.0f) << "kN" << endl;
  }
  WDialogPutString(dlg::kResult, squeezed(Line() << "截面限制条件！[V]=" << widened(9, 1, vlim / 1000.0f) << "kN", 1));
  return vlim;
}

// The capacity of a member without web reinforcement, formula 6.3.3 with the depth
// factor βh: 0.7 βh ft b h0, or 1.75 βh ft b h0 / (λ + 1) under a concentrated load.
// In N.
float plain_capacity(const ShearSection& s, const BmvVars& in) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ft = s.m.ft;
  float capacity = 0.0f;
  // Without web reinforcement, formula 6.3.3, with the depth factor βh.
  book << R"(由GB50010-2010式(6.3.3)\\[9pt])" << endl;
  float beta_h = 1.0f;
  if (s.h0 > 800 && s.h0 < 2000) {
    beta_h = std::pow(800.0f / s.h0f, 0.25f);
    book << R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{)" << widened(4, s.h0)
         << "})^{1/4}=" << widened(5, 3, beta_h) << R"($\\[9pt])" << endl;
  } else if (s.h0 >= 2000) {
    beta_h = 0.795271f;
    book << R"($\beta_h=(\frac{800}{2000})^{1/4}=)" << widened(5, 3, beta_h) << R"($\\[9pt])" << endl;
  }
  if (in.JIZONG != 1) {
    capacity = 0.7f * beta_h * ft * s.bf * s.h0f;
    book << R"($V_u=0.7\beta_hf_tbh_0$\\[9pt])" << endl;
    book << R"($=0.7\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "=" << widened(9, 2, capacity / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
    report << " Vu=0.7×βh×Ft×b×h0=" << widened(7, 1, capacity / 1000.0f) << "; Vb=" << widened(7, 2, 0.0f)
           << "; Vs=" << widened(9, 2, 0.0f) << "kN" << endl;
  } else {
    const float lambda0 = in.LDIS / s.h0f;
    const float lambda = limited_lambda(in.LDIS, s.h0, lambda0);
    capacity = 1.75f * beta_h * ft * s.bf * s.h0f / (lambda + 1.0f);
    book << R"($V_u=\frac{1.75}{\lambda+1.0}\beta_hf_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
         << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, s.b) << R"(\times)"
         << widened(4, s.h0) << "=" << widened(9, 2, capacity / 1000.0f) << R"($\\[9pt])" << endl;
    report << " λ=" << widened(7, 2, lambda0) << "; Vc=1.75βh×Ft×b×h0/(λ+1)=" << widened(9, 2, capacity / 1000.0f)
           << "kN" << endl;
  }
  return capacity;
}

// The capacity of the concrete, the bent-up bars and the stirrups, Vcs = Vc + Vb +
// fyv Asv h0 / s (6.3.4, 6.3.5), or Vc + fyv Asv h0 / (0.85 s) in seismic design, where
// bent bars are not used (11.3.4). In N.
float stirrup_capacity(const ShearSection& sec, const BmvVars& in, const BentBars& bb, float asv, float s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool seismic = in.KDZ == 1;
  const bool concentrated = in.JIZONG == 1;
  const float ft = sec.m.ft;
  float capacity = 0.0f;
  book << R"(②混凝土、箍筋、弯起筋承担和剪力\\[9pt])" << endl;
  if (bb.mzs > 0) bent_bar_lines(bb, 9);
  // The stirrup share fyv Asv h0 / s.
  const float vs = sec.fyv * asv * sec.h0f / s;
  float vc = 0.0f;
  if (!concentrated && !seismic) {
    vc = 0.7f * ft * sec.bf * sec.h0f;
    book << R"($V_c=0.7f_tbh_0=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, sec.b) << R"(\times)"
         << widened(4, sec.h0) << "=" << widened(9, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " Vc=0.7×Ft×b×h0=" << widened(7, 1, vc / 1000.0f) << "; Vb=" << widened(7, 2, bb.vb / 1000.0f)
           << "; Vs=" << widened(9, 2, vs / 1000.0f) << "kN" << endl;
  } else if (!concentrated) {
    vc = 0.42f * ft * sec.bf * sec.h0f / 0.85f;
    book << R"($V_c=0.42f_tbh_0/0.85=0.42\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, sec.b)
         << R"(\times)" << widened(4, sec.h0) << "/0.85=" << widened(9, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " Vc=0.42×Ft×B×H0/0.85=" << widened(7, 1, vc / 1000.0f) << "; Vs=" << widened(9, 2, vs / 1000.0f)
           << "kN" << endl;
  } else {
    const float lambda0 = in.LDIS / sec.h0f;
    const float lambda = limited_lambda(in.LDIS, sec.h0, lambda0);
    if (!seismic) {
      vc = 1.75f * ft * sec.bf * sec.h0f / (lambda + 1.0f);
      book << R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, sec.b) << R"(\times)" << widened(4, sec.h0) << "="
           << widened(7, 2, vc / 1000.0f) << R"($\\[9pt])" << endl;
      report << " Vc=1.75×Ft×b×h0/(λ+1)=1.75×" << widened(4, 2, ft) << "×" << widened(4, sec.b) << "×"
             << widened(4, sec.h0) << "/(" << widened(4, 2, lambda) << "+1)=" << widened(9, 2, vc / 1000.0f) << "kN"
             << endl;
    } else {
      vc = 1.05f * ft * sec.bf * sec.h0f / (0.85f * (lambda + 1.0f));
      book << R"($V_c=\frac{1.05}{0.85(\lambda+1.0)}\beta_hf_tbh_0=\frac{1.05}{0.85\times()" << widened(4, 2, lambda)
           << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, sec.b) << R"(\times)"
           << widened(4, sec.h0) << "=" << widened(9, 2, vc / 1000.0f) << R"($\\[9pt])" << endl;
      report << " Vc=1.05×Ft×b×h0/[0.85(λ+1)]=1.05×" << widened(4, 2, ft) << "×" << widened(4, sec.b) << "×"
             << widened(4, sec.h0) << "/[0.85(" << widened(4, 2, lambda) << "+1)=" << widened(9, 2, vc / 1000.0f)
             << "kN" << endl;
    }
    report << " λ=" << widened(7, 2, lambda0) << "; Vc=" << widened(7, 1, vc / 1000.0f) << "kN" << endl;
  }
  if (!seismic) {
    capacity = vc + bb.vb + vs;
    // The sum of its terms as printed, where it passes eight digits (bent bars of a
    // large section).
    const double capacity_exact = static_cast<double>(vc / 1000.0f) + static_cast<double>(bb.vb / 1000.0f) +
                                  static_cast<double>(sec.fyv) * asv * sec.h0 / s * 1.0e-3;
    book << R"($V_{cs}=V_c+V_b+F_{yv}A_{sv}h_0/s$\\[9pt])" << endl;
    book << "$=" << widened(7, 2, vc / 1000.0f) << "+" << widened(7, 2, bb.vb / 1000.0f) << "+"
         << widened(4, 0, sec.fyv) << R"(\times)" << widened(7, 1, asv) << R"(\times)" << widened(4, sec.h0) << "/"
         << widened(4, 0, s) << R"(\times10^{-3}=)" << widened_exact(9, 2, capacity / 1000.0f, capacity_exact)
         << R"(kN$\\[9pt])" << endl;
    report << " Vcs=Vc+Vb+Fyv×Asv×h0/s=" << widened(7, 2, vc / 1000.0f) << "+" << widened(7, 2, bb.vb / 1000.0f) << "+"
           << widened(4, 0, sec.fyv) << "×" << widened(7, 1, asv) << "×" << widened(4, sec.h0) << "/"
           << widened(4, 0, s) << "×10^-3=" << widened_exact(9, 2, capacity / 1000.0f, capacity_exact) << "kN" << endl;
  } else {
    // Bent bars are not used in seismic design.
    capacity = vc + sec.fyv * asv * sec.h0f / (0.85f * s);
    book << R"($V_{cs}=V_c+f_{yv}A_{sv}h_0/(0.85s)=)" << widened(7, 2, vc / 1000.0f) << "+" << widened(4, 0, sec.fyv)
         << R"(\times)" << widened(7, 1, asv) << R"(\times)" << widened(4, sec.h0) << R"(/(0.85\times)"
         << widened(4, 0, s) << R"()\times10^{-3}=)" << widened(9, 2, capacity / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " Vcs=Vc+Fyv×Asv×h0/(0.85s)=" << widened(7, 2, vc / 1000.0f) << "+" << widened(4, 0, sec.fyv) << "×"
           << widened(7, 1, asv) << "×" << widened(4, sec.h0) << "/(0.85×" << widened(4, 0, s)
           << ")×10^-3=" << widened(9, 2, capacity / 1000.0f) << "kN" << endl;
  }
  return capacity;
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

// V (109) or the stirrup spacing s (110, 111): the input data file keeps it in F12.2,
// and a wider value could not be read again.
void shear_or_spacing(int module, BmvVars& v, int& ierr) {
  if (v.V < 0.0001f) {
    message_box(module == 110 ? "输入的箍筋间距应大于零！" : "输入的剪力设计值应大于零！", "严重错误!");
    ierr = 1;
  } else if (v.V >= 1.0e9f) {
    message_box(module == 109 ? "输入的剪力设计值太大！" : "输入的箍筋间距太大！", "严重错误!");
    ierr = 1;
  } else {
    kept_or_refused(2, v.V, module == 109 ? "V" : "s", ierr);
  }
}

// Beams deeper than 800 mm take stirrups of 8 mm or more.
bool stirrup_diameter_accepted(const BmvVars& v) {
  if (v.IH > 800 && v.IDG < 8) {
    message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return false;
  }
  return true;
}

// A check box of the record: a saved 1 checks it, 0 clears it; unchecked without a file.
template <int BmvVars::*M>
FieldTable<BmvVars>& flag(FieldTable<BmvVars>& t, int id, std::string name, int slot) {
  return t.control(id, M, I_(3), std::move(name), [id](const BmvVars& v) { put_flag(id, v.*M); },
                   [id](BmvVars& v) { WDialogGetCheckBox(id, v.*M); })
      .at(1, slot)
      .otherwise([id](const BmvVars&) { WDialogPutCheckBox(id, 0); });
}

// The fields of dialog 106 for one of its modules, in the order they are read back; the
// input data file keeps IB,IH,IT,ICS,ISS,IA,IDG,JZS,JIZONG,KDZ,KGB,LDIS,V (S for the
// spacing of 110 and 111) and the bent-up bars MSS,MDG,MZS,MAG, which a file without
// them takes as 400, 20, 0 and 45.
FieldTable<BmvVars> make_fields106(int module) {
  FieldTable<BmvVars> t(module == 109 ? "zoq-0109.TXT" : module == 110 ? "zoq-0110.TXT" : "zoq-0111.TXT");
  t.real(dlg106::kV, &BmvVars::V, F_(12, 2), module == 109 ? "V" : "S", "(F11.2)").at(1, 12)
      .otherwise([](const BmvVars& v) { WDialogPutReal(dlg106::kV, v.V, "(F11.2)"); })
      .check({dlg106::kV}, [module](BmvVars& v, int& ierr) { shear_or_spacing(module, v, ierr); })
      .integer(dlg106::kLoadDistance, &BmvVars::LDIS, I_(6), "LDIS").at(1, 11).preset(0)
      .at_least(0, "集中力距离支座不能小于 0 ！")
      .at_most(999999, "集中力距离支座不能大于 999999 mm！")
      .integer(dlg106::kB, &BmvVars::IB, I_(5), "IB").at(1, 0).preset(250)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(99999, "输入的 b 不能大于允许值 99999 mm！")
      .integer(dlg106::kH, &BmvVars::IH, I_(5), "IH").at(1, 1).preset(500)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .at_most(99999, "输入的 h 不能大于允许值 99999 mm！")
      .grade(dlg106::kConcrete, &BmvVars::ICS, I_(5), "ICS", concrete_grades()).at(1, 3)
      .informs([](const BmvVars& v) { note_concrete_grade(v.ICS); })
      .grade(dlg106::kStirrupSteel, &BmvVars::ISS, I_(5), "ISS", steel_grades()).at(1, 4)
      .grade(dlg106::kBentSteel, &BmvVars::MSS, I_(5), "MSS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 4})
      .at(2, 0)
      .grade(dlg106::kStirrupDiameter, &BmvVars::IDG, I_(3), "IDG",
             Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
      .at(1, 6)
      .grade(dlg106::kBentDiameter, &BmvVars::MDG, I_(5), "MDG", Choice<int>{STCOMDIA, GTCOMDIA, kBarDiameterList, 3, 12, 10})
      .at(2, 1)
      .grade(dlg106::kBentAngle, &BmvVars::MAG, I_(5), "MAG", Choice<int>{STCOMBAG, GTCOMBAG, kBentAngleList, 3, 2, 1})
      .at(2, 3);
  flag<&BmvVars::JIZONG>(t, dlg106::kConcentrated, "JIZONG", 8);
  flag<&BmvVars::KDZ>(t, dlg106::kSeismic, "KDZ", 9);
  flag<&BmvVars::KGB>(t, dlg106::kSlender, "KGB", 10);
  t.check({dlg106::kSeismic, dlg106::kSlender}, [](BmvVars& v, int& ierr) {
     if (v.KDZ != 1 && v.KGB == 1) {
       message_box("跨高比选项只对抗震设计起作用！", "提示！");
       ierr = 1;
     }
   })
      .integer(dlg106::kA, &BmvVars::IA, I_(3), "IA").at(1, 5).preset(40)
      .check({dlg106::kA}, [](BmvVars& v, int& ierr) {
        if (!cover_accepted(v.IA)) {
          ierr = 1;
        } else if (v.IA > 999) {
          message_box("钢筋中心至混凝土近边距离不能大于 999 mm！", "错误！");
          ierr = 1;
        }
      })
      .check({dlg106::kH, dlg106::kA}, [](BmvVars& v, int& ierr) {
        if (!depth_accepted(v.IH, v.IA)) ierr = 1;
      })
      .integer(dlg106::kLegs, &BmvVars::JZS, I_(3), "JZS").at(1, 7).preset(2)
      .at_least(0, "箍筋肢数不能小于 0 ！")
      .at_most(999, "箍筋肢数不能大于 999 ！")
      .check({dlg106::kLegs, dlg106::kSeismic}, [](BmvVars& v, int& ierr) {
        if (v.JZS == 0 && v.KDZ == 1) {
          message_box("抗震设计时，箍筋肢数不能是 0 ！", "错误");
          ierr = 1;
        }
      })
      .informs([](const BmvVars& v) {
        if (v.JZS == 0 && v.KDZ != 1) message_box("箍筋肢数确实是 0 （无箍筋）吗？", "提醒！");
      })
      .integer(dlg106::kBentCount, &BmvVars::MZS, I_(5), "MZS").at(2, 2).preset(0)
      .at_least(0, "弯起筋根数不能小于 0 ！")
      .at_most(99999, "弯起筋根数不能大于 99999 ！")
      .check({dlg106::kBentCount, dlg106::kSeismic}, [](BmvVars& v, int& ierr) {
        if (v.KDZ == 1 && v.MZS > 0) {
          message_box("抗震设计，不能使用弯起筋！", "错误！");
          ierr = 1;
        }
      })
      .check({dlg106::kConcentrated, dlg106::kSeismic}, [](BmvVars& v, int& ierr) {
        if (v.KDZ == 1 && v.JIZONG == 1) {
          message_box("抗震设计，不能再设置集中荷载！", "错误！");
          ierr = 1;
        }
      })
      .check({dlg106::kStirrupDiameter, dlg106::kH}, [](BmvVars& v, int& ierr) {
        if (!stirrup_diameter_accepted(v)) ierr = 1;
      })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      // Mended (GB 50010 4.1.2: C25 where bars of 400 MPa and above are used): a grade is
      // held to the concrete only where its bars are used. The checks of 110 and 111 count
      // the stirrups given, none where the legs are 0; the design of 109 asks for stirrups
      // whatever is given. The bent-up bars are used where their count is above 0 (the
      // composite interface of 111 has none: its hidden list keeps 400). A beam of C20 with
      // stirrups of 235 and no bent bars was refused for the bent bars' 400 it does not use.
      .check({dlg106::kConcrete, dlg106::kStirrupSteel, dlg106::kLegs}, [module](BmvVars& v, int& ierr) {
        const bool used = module == 109 || v.JZS > 0;
        if (used && !concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
      })
      .check({dlg106::kConcrete, dlg106::kBentSteel, dlg106::kBentCount}, [module](BmvVars& v, int& ierr) {
        const bool used = module != 111 && v.MZS > 0;
        if (used && !concrete_for_bars_accepted(v.ICS, v.MSS)) ierr = 1;
      })
      .integer(dlg106::kT, &BmvVars::IT, I_(5), "IT").at(1, 2).preset(0);
  if (module == 111) {
    // The composite beam's interface has no flange allowance: its field is hidden.
    t.reads([](BmvVars& v) { v.IT = 0; });
  } else {
    t.at_least(0, "t不得小于 0 ！");
  }
  t.check({dlg106::kT, dlg106::kH}, [](BmvVars& v, int& ierr) {
     if (v.IT > v.IH) {
       message_box("t不得大于h！", "错误！");
       ierr = 1;
     }
   })
      .unread(2, [](BmvVars& v) {
        v.MSS = 400;
        v.MDG = 20;
        v.MZS = 0;
        v.MAG = 45;
      })
      .note(" 这是ZOQ-BMV屏幕交互输入形成的输入数据文件")
      .names(2, {"MSS,MDG,MZS,MAG ! 弯起筋强度等级，直径，根数，角度"});
  return t;
}

const FieldTable<BmvVars>& fields106(int module) {
  static const FieldTable<BmvVars> design = make_fields106(109);
  static const FieldTable<BmvVars> check = make_fields106(110);
  static const FieldTable<BmvVars> composite = make_fields106(111);
  return module == 109 ? design : module == 110 ? check : composite;
}

}  // namespace

void GPDLGBMV(DialogContext& c, BmvVars& v) {
  if (fields106(c.module).open(c, v)) {
    rectangle_preview(v.IB, v.IH);
    if (!stirrup_diameter_accepted(v)) c.ierr = 1;
  }
  if (c.mode == DialogMode::Fill) return;
  fields106(c.module).read_back(c, v);
  // Mended: V (or s) is calculated as the input data file keeps it in F12.2 (209.441 as
  // 209.44), not as typed: the dialog opened again gave another result.
  v.V = as_kept(2, v.V);
  WDialogSelect(106);
  rectangle_preview(v.IB, v.IH);
}

// ------------------------------------------------------------------ module 109

void ZOQBMV(const BmvVars& in, int n) {
  ShearSection s = shear_section(in.IB, in.IH, in.IA, in.IT, in.ICS, in.ISS, in.IDG, n);
  const BentBars bb = bent_bars(in);
  const float v = in.V * 1000.0f;  // the shear force in N
  const bool seismic = in.KDZ == 1;
  const bool concentrated = in.JIZONG == 1;

  if (seismic) hold_seismic_minimum_ratio(s);
  raise_thin_stirrups(s);
  report_shear_input(s, Line() << ";剪力设计值V=" << widened(11, 2, v / 1000.0f) << "kN");
  TEXHEADR(109, "zoq0109.pdf", "矩形梁斜截面设计");
  TEXFIG0101(2, s.b, s.h, 0, 0, 0, 1, 0.0f);
  book_shear_input(s);
  book_bent_bars(bb);
  book_design_load(in, v);
  seismic_grade_unknown(seismic, true);
  book_minimum_ratio(s);

  // Step 1, the section limit (6.3.1; in seismic design 11.3.3 with γRE = 0.85).
  const float beta = seismic ? (in.KGB == 1 ? 0.20f : 0.15f) : DEFVSCALE(s.b, s.hw);
  const float vlim = section_limit(s, beta, seismic, 12, R"(kN$\\[9pt])");
  brief_report() << " hw/b=" << widened(7, 2, static_cast<float>(s.hw) / s.bf)
                 << "; [V]=" << widened(9, 1, vlim / 1000.0f) << "kN" << endl;

  // Depth factor βh of members without web reinforcement (6.3.3).
  const bool bare = bb.mzs <= 0 && n <= 0;
  float beta_h = 1.0f;
  if (bare && s.h0 > 800 && s.h0 < 2000) beta_h = std::pow(800.0f / s.h0f, 0.25f);
  if (bare && s.h0 >= 2000) beta_h = 0.795271f;

  if (stopped_above_limit(v, beta, vlim, R"($[V]< V$不满足截面限制条件！\\[9pt])", false)) return;

  // Step 2, the concrete share Vc, and whether it carries V.
  const auto [lambda, vc2] = concrete_share(s, in, bare, beta_h, bb.vb);
  design_verdict(v, vc2, beta, vlim);
  if (bb.mzs > 0) bent_bar_lines(bb, 7);
  // Detailing alone where the concrete (with the bent bars) carries V. The test takes
  // the Vc of step 2, which in seismic design is the 0.42 ft b h0 of formula 11.3.4.
  if (v <= vc2) {
    const Detailing dt = seismic ? spaced_for_the_least_ratio(s, s.dt, true) : s.dt;
    detailing_alone(dt, concentrated);
    if (seismic) end_zone_spacing_without_grade(s.h, dt.smax_low, true);
    finish_files();
    return;
  }

  // Step 3, stirrups by calculation, and step 4, their spacing and ratio.
  const auto [asv_s, vc] = stirrup_demand(s, concentrated, seismic, lambda, v, bb.vb);
  if (asv_s < 0.0f) {
    negative_demand(s, v, seismic);
    return;
  }
  SpacingWords words{!concentrated, 7, true};
  words.seismic_end_zone = seismic;
  space_stirrups(s, v, vc, asv_s, words);
}

// ------------------------------------------------------------------ module 110

// A spacing beyond Table 9.2.9 for V > 0.7 ft b h0 (宜) is named in a reminder in both
// files, and true; the checks have no V to choose the column by. (Stirrups thinner than
// 8 mm in a beam higher than 800 mm the dialog refuses.)
// Mended: the check took any spacing without a word (h 500, s 500).
bool stirrup_detailing_reminders(const Detailing& dt, float sp) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (!(sp > dt.smax_high)) return false;
  report << " 箍筋间距s=" << widened(5, 0, sp) << "mm, 表9.2.9最大间距" << widened(4, 0, dt.smax_high)
         << "mm(V>0.7Ftbh0)、" << widened(4, 0, dt.smax_low) << "mm(V≤0.7Ftbh0), 不宜超过" << endl;
  book << "箍筋间距$s=" << widened(5, 0, sp) << R"(mm$,\ 按《混凝土结构设计规范》表9.2.9,\ 最大间距不宜超过)"
       << widened(4, 0, dt.smax_high) << R"(mm($V>0.7f_tbh_0$)或)" << widened(4, 0, dt.smax_low)
       << R"(mm($V\leq0.7f_tbh_0$)\\[9pt])" << endl;
  return true;
}

// The result lines' word of a spacing beyond Table 9.2.9.
constexpr const char* kWideSpacing = "箍筋间距超过表9.2.9最大间距";

void ZOQBMVC(const BmvVars& in, int n) {
  ShearSection s = shear_section(in.IB, in.IH, in.IA, in.IT, in.ICS, in.ISS, in.IDG, n);
  const BentBars bb = bent_bars(in);
  const float sp = in.V;  // the stirrup spacing, mm
  const bool seismic = in.KDZ == 1;

  if (seismic) hold_seismic_minimum_ratio(s);
  if (n > 0) raise_thin_stirrups(s);
  report_shear_input(s, Line() << "; s=" << widened(9, 2, sp) << " mm");
  TEXHEADR(110, "zoq0110.pdf", "矩形梁斜截面复核");
  TEXFIG0101(2, s.b, s.h, 0, 0, 0, 1, 0.0f);
  book_check_input(s, in, bb, sp);
  seismic_grade_unknown(seismic, true);
  const bool wide = n > 0 && stirrup_detailing_reminders(s.dt, sp);
  if (seismic && n > 0) end_zone_spacing_without_grade(s.h, sp, false);

  const float asv = static_cast<float>(n) * s.asv1;
  if (stopped_below_ratio(s, bb.mzs, asv, sp, wide ? kWideSpacing : nullptr)) return;
  const float vlim = check_section_limit(s, seismic, in.KGB);

  // The inclined section.
  std::string result1;
  float capacity = 0.0f;
  if (n <= 0 && bb.mzs <= 0) {
    capacity = plain_capacity(s, in);
    result1 = Line() << "截面限制条件[V]=" << widened(9, 1, vlim / 1000.0f)
                     << "kN, Vu=" << widened(7, 1, capacity / 1000.0f) << "kN";
  } else {
    capacity = stirrup_capacity(s, in, bb, asv, sp);
    result1 = Line() << "截面限制条件[V]=" << widened(9, 1, vlim / 1000.0f)
                     << "kN, Vcs=" << widened(9, 1, capacity / 1000.0f) << "kN";
  }
  WDialogPutString(dlg::kResult, squeezed(result1, 2));

  // The capacity: the smaller of the inclined section and the section limit.
  const float vu = capacity < vlim ? capacity : vlim;
  calc_book() << R"(③$V_u$取$V_{cs}$和剪压比算出的剪力的较小值，$V_u=)" << widened(11, 2, vu / 1000.0f)
              << R"(kN$\\[9pt])" << endl;
  brief_report() << " Vu取Vcs和[V]较小值,Vu=" << widened(11, 2, vu / 1000.0f) << "kN" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << " Vu取Vcs和[V]较小值,Vu=" << widened(11, 2, vu / 1000.0f) << "kN"
                                                  << (wide ? std::string(";") + kWideSpacing : std::string()),
                                           1));
  finish_files();
}

// ------------------------------------------------------------------ module 111

void SPOSEDV(const BmvVars& in, int n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // The third result line of dialog 106 (hidden here) holds nothing of this module.
  WDialogPutString(dlg::kResult3, " ");
  const float s = in.V;  // the stirrup spacing, mm
  const Materials m = Materials::concrete(in.ICS);
  const float fyv = fyv_of(in.ISS);
  const float rho_min = 0.24f * m.ft / fyv;
  const int h0 = in.IH - in.IA;
  const float h0f = static_cast<float>(h0);
  const float bf = static_cast<float>(in.IB);
  const int hw = in.IH - in.IA - in.IT;
  const float asv = static_cast<float>(n) * FASGJ(in.IDG);
  const float rho = asv / (bf * s);

  report << " b=" << widened(7, 0, bf) << "; h=" << widened(7, 0, static_cast<float>(in.IH))
         << "; h0=" << widened(7, 1, h0f) << "mm" << endl;
  report << " C" << widened(2, in.ICS) << "; Fc=" << widened(5, 1, m.fc) << "; 箍筋Fyv=" << widened(6, 0, fyv)
         << "MPa; 箍筋S=" << widened(9, 0, s) << "mm" << endl;
  TEXHEADR(111, "zoq0111.pdf", "叠合梁叠合面受剪");
  TEXFIG0101(2, in.IB, in.IH, 0, 0, 0, 1, 0.0f);
  book << R"( zoq0111.pdf; 叠合梁叠合面受剪\\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  if (in.IDG == 7) {
    book << "$b=" << widened(5, in.IB) << R"(mm,\ h=)" << widened(5, in.IH) << R"(mm,\ a=)" << widened(3, in.IA)
         << R"(mm,\ h_0=)" << widened(4, h0) << R"(mm$,\ 箍筋直径6.5mm,\ 肢数=)" << widened(2, n) << R"(\\[9pt])"
         << endl;
  } else {
    book << "$b=" << widened(5, in.IB) << R"(mm,\ h=)" << widened(5, in.IH) << R"(mm,\ a=)" << widened(3, in.IA)
         << R"(mm,\ h_0=)" << widened(4, h0) << R"(mm$,\ 箍筋直径)" << widened(2, in.IDG) << R"(mm,\ 肢数=)"
         << widened(2, n) << R"(\\[9pt])" << endl;
  }
  book << "混凝土C" << widened(2, in.ICS) << R"(,\ 钢筋)" << widened(3, in.ISS) << R"(MPa,\ 箍筋间距$s=)"
       << widened(7, 2, s) << R"(mm$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"($\rho_{sv,min}=0.24f_t/f_{yv}=0.24\times)" << widened(4, 2, m.ft) << "/" << widened(4, 0, fyv) << "="
       << widened(5, 3, 100.0f * rho_min) << R"(\%$\\[9pt])" << endl;

  // The section limit (6.3.1); the interface has no seismic variant.
  const float beta = DEFVSCALE(in.IB, hw);
  const float vlim = beta * m.betac * m.fc * bf * h0f;
  report << " h0=" << widened(6, 0, h0f) << "; hw/b=" << widened(7, 2, h0f / bf)
         << "; [V]=" << widened(9, 1, vlim / 1000.0f) << "kN" << endl;

  // Shear capacity of the interface (clause H.0.4).
  const float vcap = 1.2f * m.ft * bf * h0f + 0.85f * fyv * asv * h0f / s;
  book << R"(由$V=1.2f_tbh_0+0.85f_{yv}\frac{A_{sv}}{s}h_0$\\[9pt])" << endl;
  book << R"($V=1.2\times)" << widened(4, 2, m.ft) << R"(\times)" << widened(4, in.IB) << R"(\times)" << widened(4, h0)
       << R"(+0.85\times)" << widened(4, 0, fyv) << R"(\times\frac{)" << widened(6, 1, asv) << "}{" << widened(5, 0, s)
       << R"(}\times)" << widened(4, h0) << "=" << widened(8, 2, vcap / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " V=1.2Ft×B×H0+0.85Fyv×H0×JZS×Ag/S" << endl;
  report << " =1.2×" << widened(4, 2, m.ft) << "×" << widened(4, in.IB) << "×" << widened(4, h0) << "+0.85×"
         << widened(4, 0, fyv) << "×" << widened(4, h0) << "×" << widened(6, 1, asv) << "/" << widened(5, 0, s) << "="
         << widened(8, 2, vcap / 1000.0f) << "kN" << endl;

  const float vu = vcap <= vlim ? vcap : vlim;
  book << R"($V_u$取截面限制条件和受剪承载力二者较小值=)" << widened(8, 2, vu / 1000.0f) << R"($kN, \rho_{sv}=)"
       << widened(5, 3, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  report << " Vu取截面限制条件和受剪承载力二者较小值=" << widened(8, 2, vu / 1000.0f)
         << "kN,ρsv=" << widened(5, 3, 100.0f * rho) << "%" << endl;
  WDialogPutString(
      dlg::kResult,
      fixed(Line() << "Vu取截面限制条件和受剪承载力二者较小值=" << widened(8, 2, vu / 1000.0f) << "kN", 95));

  // The stirrup ratio against 0.24 ft / fyv; a ratio below it is said in all three places.
  // Mended: a spacing beyond Table 9.2.9 was taken without a word, where the check of the
  // beam's shear (110) reminds of it (b 250, h 600, 2φ10 at 400: Vu 290.68 kN above 0.7 ft
  // b h0 = 140.1 kN, the table's 250 mm): the same reminder, said in result 1026 too.
  const bool wide = n > 0 && stirrup_detailing_reminders(detailing_of(in.IH), s);
  const std::string also = wide ? std::string(";") + kWideSpacing : std::string();
  if (rho < rho_min) {
    WDialogPutString(dlg::kResult2, fixed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho) << "%＜ρsv,min=0.24Ft/Fyv="
                                                 << widened(5, 3, 100.0f * rho_min) << "%不满足要求" << also,
                                          95));
    report << " ρsv=" << widened(5, 3, 100.0f * rho) << "%＜ρsv,min=0.24Ft/Fyv=" << widened(5, 3, 100.0f * rho_min)
           << "%不满足要求" << endl;
    book << R"($\rho_{sv}=)" << widened(5, 3, 100.0f * rho) << R"(\%<\rho_{sv,min}=0.24f_t/f_{yv}=)"
         << widened(5, 3, 100.0f * rho_min) << R"(\%$不满足要求\\[9pt])" << endl;
  } else {
    WDialogPutString(dlg::kResult2, fixed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho)
                                                 << "%≥ρsv,min=0.24Ft/Fyv=" << widened(5, 3, 100.0f * rho_min) << "%"
                                                 << also,
                                          95));
  }
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow shear_row(int code, const char* report, const char* title) {
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 312;
  r.pane_closed = 157;
  InputItem& item = r.item;
  item.dialog = 106;
  item.height = 157;
  item.title = title;
  item.lock = 1;
  // The legs of the stirrups are the shell's, which the calculation takes.
  item.fill = [code](Shell& s) {
    s.fill_vars<BmvVars>().JZS = s.JZS;
    fill_hook<BmvVars>(code, GPDLGBMV)(s);
    s.JZS = s.fill_vars<BmvVars>().JZS;
  };
  r.preview.pane_height = 157;
  r.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg106::kB, b);
    WDialogGetInteger(dlg106::kH, h);
    BPUTFIG1(1, 4, b, h, 0);
  };
  Sequence& q = r.seq;
  q.button = dlg106::kCalculate;
  q.order = "R F O E C P";
  q.read = [code](Shell& s) {
    s.calc_vars<BmvVars>().JZS = s.JZS;
    read_hook<BmvVars>(code, GPDLGBMV)(s);
    s.JZS = s.calc_vars<BmvVars>().JZS;
  };
  q.figures = {[](Shell& s) {
    const BmvVars& v = s.calc_vars<BmvVars>();
    BPUTFIG1(1, 4, v.IB, v.IH, 0);
  }};
  return r;
}

}  // namespace

void register_shear_beams(Registry& r) {
  r.add_dialog(dialog106());

  ModuleRow design = shear_row(109, "矩形梁斜截面设计.OUT", "ZOQ-109矩形梁斜截面设计");
  design.seq.calc = [](Shell& s) {
    ZOQBMV(s.calc_vars<BmvVars>(), s.JZS);
  };
  r.add(design);

  ModuleRow check = shear_row(110, "矩形梁斜截面复核.OUT", "ZOQ-110梁斜截面承载力复核");
  check.item.edits = {{FieldEdit::Text, dlg106::kInputGroup, "箍S/mm(输入)"}};
  check.seq.calc = [](Shell& s) {
    ZOQBMVC(s.calc_vars<BmvVars>(), s.JZS);
  };
  r.add(check);

  ModuleRow composite = shear_row(111, "叠合梁叠合面受剪.OUT", "ZOQ-111叠合梁叠合面受剪承载力复核");
  composite.item.edits = {{FieldEdit::Text, dlg106::kInputGroup, "箍S/mm(输入)"},
                          {FieldEdit::Blank, dlg106::kBentAngleLabel, ""},
                          {FieldEdit::Blank, dlg106::kLoadDistanceLabel, ""},
                          {FieldEdit::Blank, dlg106::kBentDiameterLabel, ""},
                          {FieldEdit::Blank, dlg106::kBentCountLabel, ""},
                          {FieldEdit::Blank, dlg106::kTLabel, ""},
                          {FieldEdit::Hide, dlg106::kConcentrated, ""},
                          {FieldEdit::Hide, dlg106::kSeismic, ""},
                          {FieldEdit::Hide, dlg106::kSlender, ""},
                          {FieldEdit::Hide, dlg106::kLoadDistance, ""},
                          {FieldEdit::Hide, dlg106::kBentSteel, ""},
                          {FieldEdit::Hide, dlg106::kLoadGroup, ""},
                          {FieldEdit::Hide, dlg106::kBentDiameter, ""},
                          {FieldEdit::Hide, dlg106::kBentAngle, ""},
                          {FieldEdit::Hide, dlg106::kBentCount, ""},
                          {FieldEdit::Hide, dlg106::kT, ""},
                          {FieldEdit::Hide, dlg::kResult3, ""}};
  composite.seq.calc = [](Shell& s) {
    SPOSEDV(s.calc_vars<BmvVars>(), s.JZS);
  };
  r.add(composite);
}

}  // namespace zoq
