// The joint calculations: ZOQJPJ9 (301), the joint of a frame of seismic grade 1 at
// intensity 9, whose joint shear comes from the flexural capacities of the beams at their
// real bars (GB 50010 formulas 11.6.2-2 and 11.6.2-4); ZOQJPJ (302) for a given joint
// shear; ZOQJPJC (303), the check with given ties. The cores are designed by joint_core
// and circular_joint_core.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "book/texheader.h"
#include "book/texmembers.h"
#include "joints/joint_core.h"
#include "joints/joint_dialog.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/column_terms.h"
#include "shared/frame_concrete.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// The tie diameter of a rectangular core by 11.6.8 with Table 11.4.12-2 (宜, a least
// quantity: raised, and said so): 10 mm at grade 1, 8 mm at grades 2 and 3, 6 mm at grade
// 3 where neither side of the column exceeds 400 mm (note 3). `code` 7 is 6.5 mm.
// Mended: the diameter of the list was taken whatever the grade (8 mm at grade 1).
int core_tie_diameter(int code, int grade, int bc, int hc) {
  const int least = grade == 1 ? 10 : grade == 2 ? 8 : (bc <= 400 && hc <= 400 ? 6 : 8);
  const float d = code == 7 ? 6.5f : static_cast<float>(code);
  if (d >= static_cast<float>(least)) return code;
  brief_report() << " 按规范11.6.8条及表11.4.12-2," << N(1, grade) << "级抗震节点核心区箍筋直径不宜小于" << N(2, least)
                 << "mm, 取d=" << N(2, least) << "mm" << endl;
  calc_book() << "按规范11.6.8条及表11.4.12-2，" << N(1, grade) << "级抗震节点核心区箍筋直径不宜小于" << N(2, least)
              << "mm，取$d=" << N(2, least) << R"(mm$\\[9pt])" << endl;
  return least;
}

// Mended: a value of the lines too wide for its Fw.d or Iw field (the moments and shears
// of beam bars of square metres) was written as asterisks: every value of the brief
// report, the book and the result lines takes the narrowest wider field that holds it (R
// and N of widening_fields.h), and a value that fits keeps its bytes.

namespace {

// The strengths that both joint calculations take at their start.
struct JointMaterials {
  float betac = 1, fyv = 0, fc = 0, ft = 0;
};

JointMaterials joint_materials_of(int cs, int tie_grade) {
  JointMaterials m;
  m.betac = column_betac(cs);
  m.fyv = column_fyv(tie_grade);
  const Materials c = Materials::concrete(cs);
  m.fc = c.fc;
  m.ft = c.ft;
  return m;
}

// The strengths of 301 and 302, with the first line of their brief report.
JointMaterials joint_materials(int cs, int tie_grade) {
  const JointMaterials m = joint_materials_of(cs, tie_grade);
  brief_report() << X(3) << "框架节点配筋" << endl;
  return m;
}

// A column narrower than 255 mm and deeper than 370 mm: the program details no such core.
bool core_supported(int bc, int hc, int field) {
  if (!(bc < 255 && hc > 370)) return true;
  // Mended: such a joint ended without a word.
  const char* text = "柱宽小于255mm且柱高大于370mm, 本软件不能设计此节点核心区箍筋";
  brief_report() << " " << text << endl;
  calc_book() << text << R"(\\[9pt])" << endl;
  WDialogPutString(field, text);
  return false;
}

// A joint of a frame of grade one on concrete below C30 (GB 50010 11.2.1-2): the design
// stops, its result in 1025 and the other result lines blank; true where it stopped.
bool joint_stopped_below_frame_concrete(int grade, int cs) {
  if (!stopped_below_frame_concrete(grade, cs, "框架节点")) return false;
  WDialogPutString(dlg103::kResult3, " ");
  return true;
}

// The moments of the beams at their real bars, γRE 0.75 (11.6.2).
struct BeamMoments {
  float left = 0, right = 0, sum = 0;
  bool top_bars_left = false;  // one beam whose top bars govern
};

BeamMoments beam_moments(const J9Vars& v, float fyk, float lever) {
  BeamMoments m;
  m.left = fyk * v.AS * lever / 0.75f;
  if (v.KSBM > 0) {
    m.top_bars_left = v.ASP > v.AS;
    m.sum = m.top_bars_left ? fyk * v.ASP * lever / 0.75f : m.left;
  } else {
    m.right = fyk * v.ASP * static_cast<float>((v.HB - v.IAP) - v.IA) / 0.75f;
    m.sum = m.left + m.right;
  }
  return m;
}

void input_block(const J9Vars& v, const BeamMoments& m) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << "$b_c=" << N(5, v.BC) << R"(mm,\ h_c=)" << N(5, v.HC) << R"(mm,\ b_b=)" << N(4, v.BB) << R"(mm,\ h_b=)"
       << N(4, v.HB) << R"(mm,\ a_s=)" << N(3, v.IA) << R"(mm,\ a"_s=)" << N(3, v.IAP) << R"(mm$\\[9pt])" << endl;
  if (v.IEC == 7) {
    book << "混凝土C" << N(2, v.IC) << R"(,\ 箍筋)" << N(3, v.JS) << R"(MPa,\ 箍筋直径=6.5mm,\ $H_c=)" << R(7, 2, v.HCM)
         << R"(m$\\[9pt])" << endl;
  } else {
    book << "混凝土C" << N(2, v.IC) << R"(,\ 箍筋)" << N(3, v.JS) << R"(MPa,\ 箍筋直径=)" << N(2, v.IEC)
         << R"(mm,\ $H_c=)" << R(7, 2, v.HCM) << R"(m$\\[9pt])" << endl;
  }
  book << "梁纵筋" << N(3, v.MS) << R"(MPa,\ $A_s=)" << R(7, 1, v.AS) << R"(mm,\ A"_s=)" << R(7, 1, v.ASP)
       << R"(mm$\\[9pt])" << endl;
  book << R"(约束影响系数$\eta_j=)" << R(4, 2, v.ETA) << R"($,\ 梁柱偏心距$e=)" << N(4, v.E0) << R"(mm$,\)" << endl;
  // Mended: these lines showed the sum of the previous 301 calculation (0 on the first);
  // they show this joint's moment: the sum of a one-sided joint, the left beam's of two.
  if (v.KSBM > 0) {
    book << R"(节点只一侧有梁\\[9pt])" << endl;
    report << " 只一侧有梁，Mbua=" << R(9, 1, m.sum / 1.0e6f) << " kN-m" << endl;
  } else {
    book << R"(节点两侧有梁\\[9pt])" << endl;
    report << " 两侧有梁，一侧梁的Mbua" << R(9, 1, m.left / 1.0e6f) << " kN-m" << endl;
  }
}

// Steps 7 to 11: the joint shear Vj in N; a rule of the beam bars not met adds its words
// to `notes`.
float joint_shear(const J9Vars& v, const BeamMoments& m, float fyk, const JointMaterials& mat, std::string& notes) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int hb0 = v.HB - v.IA;
  const float lever = static_cast<float>(hb0 - v.IAP);
  report << " Fyk=" << R(5, 0, fyk) << "MPa; As=" << R(7, 1, v.AS) << "mm^2; Hb0-a\"s=" << R(7, 1, lever) << "mm" << endl;
  book << R"($M^l_{bua}=f_{yk}A_s(h_{b0}-a"_s)/\gamma_{RE}=)" << R(4, 0, fyk) << R"(\times)" << R(7, 1, v.AS) << R"(\times()"
       << N(4, hb0) << "-" << N(3, v.IAP) << ")/0.75=" << R(8, 2, m.left / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  if (v.KSBM > 0) {
    if (m.top_bars_left) {
      book << R"($A"_s>A_s$取下式的结果。\\[9pt])" << endl;
      book << R"($M^l_{bua}=f_{yk}A"_s(h_{b0}-a"_s)/\gamma_{RE}=)" << R(4, 0, fyk) << R"(\times)" << R(7, 1, v.ASP)
           << R"(\times()" << N(4, hb0) << "-" << N(3, v.IAP) << ")/0.75=" << R(8, 2, m.sum / 1.0e6f)
           << R"(kN\bullet m$\\[9pt])" << endl;
    }
  } else {
    book << R"($M^r_{bua}=f_{yk}A"_s(h"_{b0}-a_s)/\gamma_{RE}=)" << R(4, 0, fyk) << R"(\times)" << R(7, 1, v.ASP)
         << R"(\times()" << N(4, v.HB - v.IAP) << "-" << N(3, v.IA) << ")/0.75=" << R(8, 2, m.right / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
    book << R"($\sum M_{bua}=M^l_{bua}+M^r_{bua}=)" << R(8, 2, m.left / 1.0e6f) << "+" << R(8, 2, m.right / 1.0e6f) << "="
         << R(9, 1, m.sum / 1.0e6f) << R"(kN$\\[9pt])" << endl;
  }
  report << " 左、右梁弯矩和ΣMbua=" << R(9, 1, m.sum / 1.0e6f) << " kN-m" << endl;
  const float top = 1.15f * m.sum / lever;
  report << " 1.15×ΣMbua/(Hb0-A\"s)=" << R(9, 1, top / 1000.0f) << " kN" << endl;

  if (v.HCM < 0.1f) {
    book << R"($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}=1.15\times\frac{)" << R(8, 2, m.sum / 1.0e6f) << "}{" << N(4, hb0)
         << "-" << N(3, v.IAP) << "}=" << R(9, 1, top / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " 框架顶节点剪力Vj=" << R(9, 1, top / 1000.0f) << " kN" << endl;
    if (v.KSBM > 0) {
      // The top bars of a top end joint (11.6.9 via 9.3.8): at most 0.35 βc fc bb hb0 / fy.
      const float most = 0.35f * mat.betac * mat.fc * static_cast<float>(v.BB) * static_cast<float>(hb0) / GETFY(v.MS);
      if (v.ASP > most) {
        report << " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=" << R(9, 1, most) << endl;
        // Mended: the limit's line was in the brief report alone; the result line says it.
        add_note(notes, "顶层端节点As不应大于0.35βcFcBbH0/FY");
      }
    }
    return top;
  }
  const float hc_mm = v.HCM * 1000.0f;
  report << " 柱反弯点间距离HF=" << R(7, 0, hc_mm) << "mm" << endl;
  book << R"($V_j=1.15\frac{\sum M_{bua}}{h_{b0}-a"_s}(1-\frac{h_{b0}-a"_s}{H_c-h_b})$\\[9pt])" << endl;
  const float k = 1.0f - lever / (hc_mm - static_cast<float>(v.HB));
  const float vj = k * top;
  book << R"(\indent$=1.15\times\frac{)" << R(8, 2, m.sum / 1.0e6f) << "}{" << N(4, hb0) << "-" << N(3, v.IAP)
       << R"(}(1-\frac{)" << N(4, hb0) << "-" << N(3, v.IAP) << "}{" << R(7, 0, hc_mm) << "-" << N(4, v.HB)
       << "})=" << R(9, 1, vj / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " (1.0-(Hb0-A\"s)/(Hc-Hb))=" << R(6, 3, k) << " 节点剪力Vj" << R(13, 1, vj / 1000.0f) << " kN" << endl;
  return vj;
}

// The axial ratio of the column above the joint, n = N / (fc A), which the joint takes
// with its force: the column is a seismic frame column in the scope of GB 50010 11.4.16,
// and the joint's design takes its section and force as they stand. Above the ceiling of
// 1.05 (调整后的柱轴压比限值不应大于1.05) no such column is allowed at any grade, and the
// design stops with field 1025 saying so; above the grade's limit of the table a reminder
// (the shear span of the column is no input: the table's values without note 3).
// Mended: the design was completed at n 1.311 (400 x 400, C30, N 3000) with "zyb= 1.311".
bool column_ratio_stops(float ratio, int grade, int cs) {
  if (const CeilingVerdict c = axial_ratio_ceiling(ratio, CeilingUse::Design); c.above) {
    put_shear_result(dlg::kResult, c.result, 1);
    WDialogPutString(dlg::kResult2, " ");
    WDialogPutString(dlg103::kResult3, " ");
    finish_files();
    return true;
  }
  axial_ratio_reminder(grade, ratio, cs, 3.0f);
  return false;
}

}  // namespace

void ZOQJPJ9(const J9Vars& v, int& ierr) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  ierr = 0;
  const JointMaterials mat = joint_materials(v.IC, v.JS);
  report << " 矩形b×h=" << N(4, v.BC) << "×" << N(4, v.HC) << "; Bb=" << N(4, v.BB) << "; Hb=" << N(4, v.HB) << "; C"
         << N(2, v.IC) << "; Fc=" << R(5, 1, mat.fc) << "; Fyv=" << R(5, 0, mat.fyv) << ";1级构造" << endl;
  TEXHEADR(301, "zoq0301.pdf", "9度的一级抗震框架结构节点配筋设计");
  TEXFIGJ0(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
  book << R"(\ \\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;

  // fyk of the beam bars is their grade number in N/mm².
  const float fyk = static_cast<float>(v.MS);
  const float lever = static_cast<float>(v.HB - v.IA - v.IAP);
  const BeamMoments m = beam_moments(v, fyk, lever);
  input_block(v, m);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  // A joint of 301 is of grade one always.
  if (joint_stopped_below_frame_concrete(1, v.IC)) return;
  if (!GETAS2G(1, v.IEC)) {
    finish_files();
    return;
  }
  // A joint of 301 is one of a grade-one frame at intensity 9.
  const Restraint eta = restraint_factor(v.ETA, v.BB, v.BC, v.E0, false, true);
  std::string notes;
  const float vj = joint_shear(v, m, fyk, mat, notes);
  put_shear_result(dlg::kResult, Line() << "算出的节点剪力Vje=" << R(9, 0, vj / 1000.0f) << "kN" << notes, 1);

  if (core_supported(v.BC, v.HC, dlg::kResult2)) {
    JointCore j;
    j.module = 301;
    j.ap = v.IAP;
    j.d = core_tie_diameter(v.IEC, 1, v.BC, v.HC);
    j.grade = 1;
    j.betac = mat.betac;
    j.fc = mat.fc;
    j.ft = mat.ft;
    j.fyv = mat.fyv;
    j.hb0 = static_cast<float>(v.HB - v.IA);
    j.vj = vj;
    j.bb = static_cast<float>(v.BB);
    j.bc = static_cast<float>(v.BC);
    j.hc = static_cast<float>(v.HC);
    j.e0 = v.E0;
    j.eta = eta.eta;
    j.eta_note = restraint_note(eta);
    joint_core(j, ierr);
  }
  finish_files();
}

// ------------------------------------------------------------------ module 302

void ZOQJPJ(const JointVars& v, int one_side, int& ierr) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  ierr = 0;
  const bool circle = v.BC < 1;
  const JointMaterials mat = joint_materials(v.IC, v.JSS);
  if (v.BC > 40) {
    report << " 矩形 b×h=" << N(4, v.BC) << "mm×" << N(4, v.HC) << "mm; Bb=" << N(4, v.BB) << "mm; Bh=" << N(4, v.HB)
           << "mm" << endl;
    report << " C" << N(2, v.IC) << "; Fc=" << R(5, 1, mat.fc) << ";Ft=" << R(5, 2, mat.ft) << ";Fyv=" << R(5, 0, mat.fyv)
           << "MPa," << N(1, v.JS) << "级构造" << endl;
  } else if (circle) {
    report << " 圆形柱，直径H=" << N(4, v.HC) << "mm; Bb=" << N(4, v.BB) << "mm; Bh=" << N(4, v.HB) << "; C" << N(2, v.IC)
           << " Fc=" << R(5, 1, mat.fc) << ";Ft=" << R(5, 2, mat.ft) << ";Fyv=" << R(5, 0, mat.fyv) << "MPa,"
           << N(1, v.JS) << "级构造" << endl;
  }
  TEXHEADR(302, "zoq0302.pdf", "框架节点配筋设计");
  TEXFIGJ0(v.BC, v.HC, v.BB, v.HB, v.E0, one_side);
  book << R"(\ \\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  if (circle) {
    book << "圆形柱，直径$d=" << N(5, v.HC) << endl;
  } else {
    book << "$b_c=" << N(5, v.BC) << R"(mm,\ h_c=)" << N(5, v.HC) << endl;
  }
  book << R"(mm,\ b_b=)" << N(4, v.BB) << R"(mm,\ h_b=)" << N(4, v.HB) << R"(mm,\ a_s=)" << N(3, v.IA) << R"(mm,\ a"_s=)"
       << N(3, v.IAP) << R"(mm$\\[9pt])" << endl;
  if (v.IEC == 7) {
    book << "混凝土C" << N(2, v.IC) << R"(,\ 箍筋)" << N(3, v.JSS) << R"(MPa,\ 直径=6.5mm\\[9pt])" << endl;
  } else {
    book << "混凝土C" << N(2, v.IC) << R"(,\ 箍筋)" << N(3, v.JSS) << R"(MPa,\ 直径=)" << N(2, v.IEC) << R"(mm\\[9pt])"
         << endl;
  }
  if (circle) {
    book << "圆柱箍筋肢数=" << N(2, v.JZS) << R"(\\[9pt])" << endl;
    report << " 圆柱箍筋肢数=" << N(2, v.JZS) << endl;
  }
  book << N(2, v.JS) << R"(级构造抗震等级,\ 轴压力$N=)" << R(9, 2, v.N) << R"(kN$,\ 剪力$V=)" << R(9, 2, v.VJ)
       << R"(kN$\\[9pt])" << endl;
  book << R"(约束影响系数$\eta_j=)" << R(4, 2, v.ETA) << R"($,\ 梁柱偏心距$e_0=)" << N(4, v.E0) << R"(mm$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  if (joint_stopped_below_frame_concrete(v.JS, v.IC)) return;
  if (circle && v.JZS < 2) {
    book << R"(箍筋肢数不得小于2\\[9pt])" << endl;
    report << " 箍筋肢数不得小于2 !" << endl;
    WDialogPutString(dlg::kResult, "箍筋肢数不得小于2 !");
    finish_files();
    return;
  }
  if (!GETAS2G(1, v.IEC)) {
    finish_files();
    return;
  }

  // 302 takes the joints that are not those of a grade-one frame at intensity 9, and at
  // intensity 9 every frame is of grade one (GB 50011 Table 6.1.2): never intensity 9.
  const Restraint eta = restraint_factor(v.ETA, v.BB, circle ? v.HC : v.BC, v.E0, circle, false);

  // Step 14: the area and the axial ratio, shown only.
  float area = 0.0f;
  if (circle) {
    area = 0.7854f * static_cast<float>(v.HC) * static_cast<float>(v.HC);
    book << R"(柱截面积$A=\frac{\pi }{4}d^2=\frac{3.1416}{4}\times)" << N(4, v.HC) << "^2=" << R(12, 0, area)
         << R"(mm^2$\\[9pt])" << endl;
  } else {
    area = static_cast<float>(v.BC) * static_cast<float>(v.HC);
    book << R"(柱截面积$A=bh=)" << N(4, v.BC) << R"(\times)" << N(4, v.HC) << "=" << R(12, 0, area) << R"(mm^2$\\[9pt])"
         << endl;
  }
  report << " 上层柱底压力=" << R(9, 2, v.N) << "kN; 地震下节点剪力Vje=" << R(9, 2, v.VJ) << "kN" << endl;
  const float n_force = 1000.0f * v.N;
  const float vj = 1000.0f * v.VJ;
  const float ratio = n_force / (mat.fc * area);
  book << R"(上柱底轴压比$n=\frac{N}{f_cA}=\frac{)" << R(9, 2, v.N) << R"(\times10^3}{)" << R(4, 1, mat.fc) << R"(\times)"
       << R(9, 0, area) << "}=" << R(9, 3, ratio) << R"($\\[9pt])" << endl;

  if (column_ratio_stops(ratio, v.JS, v.IC)) return;

  const float hb0 = static_cast<float>(v.HB - v.IA);
  if (circle) {
    int legs = v.JZS;
    const CircularCore core{v.HC, v.IEC, v.JS, mat.betac, mat.fc, mat.ft, mat.fyv,
                            hb0,  v.IAP, static_cast<float>(v.BB), eta.eta, restraint_note(eta)};
    RNDPJC(core, n_force, vj, legs, ierr);
  } else if (core_supported(v.BC, v.HC, dlg::kResult)) {
    report << " FN=" << R(15, 2, n_force) << "(N); zyb=" << R(7, 3, ratio) << " ec=" << N(4, v.E0) << "mm" << endl;
    JointCore j;
    j.module = 302;
    j.ap = v.IAP;
    j.d = core_tie_diameter(v.IEC, v.JS, v.BC, v.HC);
    j.grade = v.JS;
    j.area = area;
    j.betac = mat.betac;
    j.fc = mat.fc;
    j.ft = mat.ft;
    j.fyv = mat.fyv;
    j.n = n_force;
    j.hb0 = hb0;
    j.vj = vj;
    j.bb = static_cast<float>(v.BB);
    j.bc = static_cast<float>(v.BC);
    j.hc = static_cast<float>(v.HC);
    j.e0 = v.E0;
    j.eta = eta.eta;
    j.eta_note = restraint_note(eta);
    joint_core(j, ierr);
  }
  finish_files();
}

// ------------------------------------------------------------------ module 303

namespace {

// Step 4 of the check: the effective width (11.6.3). Mended: the halves and quarters of
// the sizes were cut to whole millimetres, so that an odd width lost half a millimetre
// (column 401 × 400, beam 200, e0 1: bj 399.0 for 399.5); they are taken as they are, as
// 301 and 302 take them.
float check_width(const JointVars& v) {
  Unit& book = calc_book();
  const int e = std::abs(v.E0);
  const float bc = static_cast<float>(v.BC);
  const float bb = static_cast<float>(v.BB);
  const float hc = static_cast<float>(v.HC);
  if (e == 0) {
    if (2 * v.BB >= v.BC) {
      book << R"($e=0,\ b_b\ge 0.5b_c,\ b_j=b_c=)" << N(4, v.BC) << R"(mm$\\[9pt])" << endl;
      return bc;
    }
    return std::min(bc, bb + 0.5f * hc);
  }
  const float ef = static_cast<float>(e);
  if (4 * e <= v.BC) {
    book << R"($e\leq b_c/4$\\[9pt])" << endl;
    return std::min({bc, bb + 0.5f * hc, 0.5f * bc + 0.5f * bb + 0.25f * hc - ef});
  }
  book << R"($e\ge b_c/4$\\[9pt])" << endl;
  // Mended (GB 50010 11.6.3 gives bj = min(bc, bb + hc/2, bc/2 + bb/2 + hc/4 - e0) only
  // for e0 up to bc/4): a larger e0 was taken as bc/4, a wider core than the same formula
  // gives with the e0 there is. It keeps e0, as 301 and 302 do, and says that the joint
  // wants a haunch.
  const float bj = std::min({bc, bb + 0.5f * hc, 0.5f * bc + 0.5f * bb + 0.25f * hc - ef});
  book << "节点梁柱中心线偏心距" << R(7, 0, ef) << R"(mm,\ 大于1/4柱宽，应加水平腋\\[9pt])" << endl;
  brief_report() << " 节点梁柱中心线偏心距" << R(7, 0, ef) << " mm,大于1/4柱宽，应加水平腋" << endl;
  return bj;
}

// The given ties of the core against 11.6.8, which takes the spacing and the diameter of
// Table 11.4.12-2 (宜): a joint of a grade-1 frame at intensity 9 asks 10 mm at 100 mm at
// most; the dialog gives no grade otherwise, and the least that any checked grade asks is
// grade 3's, 8 mm (6 mm where neither side of the column exceeds 400 mm) at 150 mm at
// most. A reminder in both files where the ties fall short; the check goes on.
// Mended: the given ties were never compared (spacings of 180 and 200 mm of the list
// passed without a word).
bool core_ties_reminder(const JointVars& v, bool nine) {
  const float d = v.IEC == 7 ? 6.5f : static_cast<float>(v.IEC);
  const float d_least = nine ? 10.0f : (v.BC <= 400 && v.HC <= 400 ? 6.0f : 8.0f);
  const int s_most = nine ? 100 : 150;
  if (v.JS <= s_most && d >= d_least) return false;
  const char* rule = nine ? "对9度一级抗震" : "对三级抗震";
  brief_report() << " 核心区箍筋(" << R(4, 1, d) << "mm@" << N(3, v.JS) << "mm)不满足11.6.8条按表11.4.12-2" << rule << "的要求(直径≥"
                 << R(4, 1, d_least) << "mm,间距≤" << N(3, s_most) << "mm)" << endl;
  calc_book() << "核心区箍筋直径" << R(4, 1, d) << "mm、间距" << N(3, v.JS) << "mm不满足规范11.6.8条按表11.4.12-2" << rule
              << "的要求（直径不小于" << R(4, 1, d_least) << "mm，间距不大于" << N(3, s_most) << "mm"
              << (nine ? "" : "；一、二级的要求更严") << R"(），宜加密或加粗箍筋\\[9pt])" << endl;
  return true;
}

// The volumetric ratio of the given ties of the core against 11.6.8 (宜): ρv at least 0.6 %
// and λv at least 0.12 in a joint of a grade-1 frame at intensity 9; the dialog gives no
// grade otherwise, and grade 3 asks the least, 0.4 % and 0.08. The ties are n legs each way
// over the core (bc - 60)(hc - 60), ρv = n As1 (bcor + hcor) / (bcor hcor s), and λv = ρv
// fyv / fc with fc taken at C35 at least (11.4.17). A reminder in both files where either
// falls short, with the ratio; nothing where both are met.
// Mended: the ratio was never compared (2φ6@200 on 400 x 400, 0.166 %, passed without a word).
bool core_ratio_reminder(const JointVars& v, bool nine, float fc, float fyv) {
  const float d = v.IEC == 7 ? 6.5f : static_cast<float>(v.IEC);
  const float as1 = 3.1416f * d * d / 4.0f;
  const float bcor = static_cast<float>(v.BC - 60);
  const float hcor = static_cast<float>(v.HC - 60);
  // A column of 60 mm or less has no core inside its ties to take a ratio over.
  if (bcor <= 0.0f || hcor <= 0.0f || v.JS <= 0) return false;
  const float rho = static_cast<float>(v.JZS) * as1 * (bcor + hcor) / (bcor * hcor * static_cast<float>(v.JS));
  const float fcc = std::max(fc, 16.7f);
  const float lambda = rho * fyv / fcc;
  const float rho_least = nine ? 0.006f : 0.004f;
  const float lambda_least = nine ? 0.12f : 0.08f;
  if (std::lround(rho * 100000.0f) >= std::lround(rho_least * 100000.0f) &&
      std::lround(lambda * 1000.0f) >= std::lround(lambda_least * 1000.0f)) {
    return false;
  }
  const char* rule = nine ? "9度一级抗震" : "三级抗震";
  brief_report() << " 核心区ρv=" << R(5, 3, 100.0f * rho) << "%,λv=" << R(5, 3, lambda) << ",不满足11.6.8条" << rule
                 << "节点的要求(ρv≥" << R(3, 1, 100.0f * rho_least) << "%,λv≥" << R(4, 2, lambda_least) << "),宜加密或加粗箍筋"
                 << endl;
  calc_book() << R"(核心区体积配箍率$\rho_v=\frac{nA_{s1}(b_{cor}+h_{cor})}{b_{cor}h_{cor}s}=\frac{)" << N(2, v.JZS)
              << R"(\times)" << R(5, 1, as1) << R"(\times()" << R(5, 0, bcor) << "+" << R(5, 0, hcor) << ")}{"
              << R(5, 0, bcor) << R"(\times)" << R(5, 0, hcor) << R"(\times)" << N(3, v.JS) << "}=" << R(5, 3, 100.0f * rho)
              << R"(\%$（两方向各按)" << N(2, v.JZS) << R"(肢计），$\lambda_v=\rho_vf_{yv}/f_c=)" << R(5, 3, lambda)
              << R"($\\[9pt])" << endl;
  calc_book() << "不满足规范11.6.8条对" << rule << "节点核心区的要求（体积配箍率不宜小于" << R(3, 1, 100.0f * rho_least)
              << R"(\%，配箍特征值不宜小于)" << R(4, 2, lambda_least) << (nine ? "" : "；一、二级的要求更严")
              << R"(），宜加密或加粗箍筋\\[9pt])" << endl;
  return true;
}

}  // namespace

void ZOQJPJC(const JointVars& v, int one_side, int& /*ierr*/) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const JointMaterials mat = joint_materials_of(v.IC, v.JSS);
  const int s = v.JS;
  const int n = v.JZS;
  report << X(3) << "ZOQ303框架节点配筋复核" << endl;
  report << " 矩形bc×hc=" << N(4, v.BC) << "mm×" << N(4, v.HC) << "mm; bb=" << N(4, v.BB) << "mm; hb=" << N(4, v.HB)
         << "mm; a=" << N(4, v.IA) << "mm; a\"=" << N(4, v.IAP) << "mm, e0=" << N(4, v.E0) << "mm" << endl;
  if (v.IEC == 7) {
    report << " C" << N(2, v.IC) << "; Fc=" << R(5, 1, mat.fc) << ";Ft=" << R(5, 2, mat.ft) << ";Fyv=" << R(5, 0, mat.fyv)
           << "MPa; ηj=" << R(4, 2, v.ETA) << "; 箍筋:肢数=" << N(2, n) << ", 直径=6.5, s=" << N(3, s) << "mm" << endl;
  } else {
    report << " C" << N(2, v.IC) << "; Fc=" << R(5, 1, mat.fc) << ";Ft=" << R(5, 2, mat.ft) << ";Fyv=" << R(5, 0, mat.fyv)
           << "MPa; ηj=" << R(4, 2, v.ETA) << "; 箍筋:肢数=" << N(2, n) << ", 直径=" << N(2, v.IEC) << ", s=" << N(3, s)
           << "mm" << endl;
  }
  TEXHEADR(303, "zoq0303.pdf", "框架节点配筋复核");
  TEXFIGJ0(v.BC, v.HC, v.BB, v.HB, v.E0, one_side);
  book << R"(\ \\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b_c=" << N(5, v.BC) << R"(mm,\ h_c=)" << N(5, v.HC) << R"(mm,\ b_b=)" << N(4, v.BB) << R"(mm,\ h_b=)"
       << N(4, v.HB) << R"(mm,\ a_s=)" << N(3, v.IA) << R"(mm,\ a"_s=)" << N(3, v.IAP) << R"(mm$\\[9pt])" << endl;
  if (v.IEC == 7) {
    book << "混凝土C" << N(2, v.IC) << R"(,\ 箍筋)" << N(3, v.JSS) << R"(MPa,\ 直径=6.5mm,\ 肢数=)" << N(2, n)
         << R"(mm,\ s=)" << N(3, s) << R"(mm,\ 轴压力$N=)" << R(9, 2, v.N) << R"(kN$\\[9pt])" << endl;
  } else {
    book << "混凝土C" << N(2, v.IC) << R"(,\ 箍筋)" << N(3, v.JSS) << R"(MPa,\ 直径=)" << N(2, v.IEC) << R"(mm,\ 肢数=)"
         << N(2, n) << R"(mm,\ s=)" << N(3, s) << R"(mm,\ 轴压力$N=)" << R(9, 2, v.N) << R"(kN$\\[9pt])" << endl;
  }
  const bool nine = v.K9 == 1;
  book << R"(约束影响系数$\eta_j=)" << R(4, 2, v.ETA) << R"($,\ 梁柱偏心距$e=)" << N(4, v.E0) << R"(mm$,\ )"
       << (nine ? "9度的一级抗震框架节点" : "非9度一级抗震框架节点") << R"(\\[9pt])" << endl;
  report << (nine ? " 9度的一级抗震框架节点,约束影响系数ηj=" : " 非9度一级抗震框架节点,约束影响系数ηj=") << R(4, 2, v.ETA) << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  // Only a joint of a grade-one frame at intensity 9 is known to be of grade one.
  const FrameConcreteVerdict c30 = frame_concrete(nine ? 1 : 0, v.IC, "框架节点", FrameConcreteUse::Check);
  const Restraint restraint = restraint_factor(v.ETA, v.BB, v.BC, v.E0, false, nine);
  const float eta = restraint.eta;

  const float bj = check_width(v);
  const float asv2 = GETAS2G(1, v.IEC).area;
  const float bc = static_cast<float>(v.BC);
  const float legs = static_cast<float>(n) * asv2 / 2.0f;
  report << " Asvj=" << N(2, n) << "×" << R(6, 1, asv2 / 2.0f) << "=" << R(7, 1, legs) << "mm^2" << endl;
  const float asvj = ties_within_width(legs, bj, bc);
  const float hc = static_cast<float>(v.HC);
  const float area = bc * hc;
  book << R"(柱截面积$A=bh=)" << N(4, v.BC) << R"(\times)" << N(4, v.HC) << "=" << R(12, 0, area) << R"(mm^2$\\[9pt])" << endl;
  report << " 上层柱底压力=" << R(9, 2, v.N) << "kN" << endl;
  book << R"(上柱底轴压比$n=\frac{N}{f_cA}=\frac{)" << R(9, 2, v.N) << R"(\times10^3}{)" << R(4, 1, mat.fc) << R"(\times)"
       << R(9, 0, area) << "}=" << R(9, 2, 1000.0f * v.N / (mat.fc * area)) << R"($\\[9pt])" << endl;
  // The column above against 11.4.16: the ceiling at every grade (不应: the check is not
  // met), the limit of grade 1 where the joint belongs to a grade-1 frame at intensity 9.
  // Mended: a ratio of 1.311 (400 x 400, C30, N 3000) was checked without a word.
  const float ratio = 1000.0f * v.N / (mat.fc * area);
  const CeilingVerdict ceiling = axial_ratio_ceiling(ratio, CeilingUse::Check);
  if (!ceiling.above && nine) axial_ratio_reminder(1, ratio, v.IC, 3.0f);
  if (!core_supported(v.BC, v.HC, dlg::kResult)) {
    if (ceiling.above) put_shear_result(dlg::kResult2, ceiling.result, 1);
    if (c30.below) put_shear_result(dlg103::kResult3, c30.result, 1);
    finish_files();
    return;
  }
  const float n_used = std::clamp(1000.0f * v.N, 0.0f, 0.5f * mat.fc * bc * hc);
  report << " FN=" << R(15, 2, n_used) << "N; ec=" << N(4, v.E0) << "mm" << endl;

  // Step 8: the section limit (11.6.3).
  const float limit = 0.3f * eta * mat.betac * mat.fc * bj * hc / 0.85f;
  book << R"($[V_j]=0.3\eta_j f_cb_jh_j/0.85=0.3\times)" << R(4, 2, eta) << R"(\times)" << R(4, 2, mat.betac) << R"(\times)"
       << R(4, 1, mat.fc) << R"(\times)" << R(6, 1, bj) << R"(\times)" << R(6, 0, hc) << "/0.85=" << R(12, 2, limit / 1000.0f)
       << R"(kN$\\[9pt])" << endl;
  report << " [Vj]=0.3ηj×βc×Fc×bj×hj/0.85=0.3×" << R(3, 1, eta) << "×" << R(4, 2, mat.betac) << "×" << R(4, 1, mat.fc)
         << "×" << R(6, 1, bj) << "×" << R(8, 1, hc) << "/0.85=" << R(9, 2, limit / 1000.0f) << "kN" << endl;
  put_shear_result(dlg::kResult, Line() << "[Vj]=0.3ηj×βc×Fc×bj×hj/0.85=" << R(9, 2, limit / 1000.0f) << "kN"
                                          << restraint_note(restraint),
                   1);

  // Steps 9 and 10: the resistance of concrete, axial force and ties (11.6.4).
  const float hb0 = static_cast<float>(v.HB - v.IA);
  const float ties = mat.fyv * asvj * (hb0 - static_cast<float>(v.IAP)) / static_cast<float>(s);
  float vr = 0.0f;
  if (!nine) {
    vr = (1.1f * eta * mat.ft * bj * hc + 0.05f * eta * n_used * bj / bc + ties) / 0.85f;
    book << R"($V_r=(1.1\eta_j f_tb_jh_j+0.05\eta N\frac{b_j}{b_c}+f_{yv}A_{svj}\frac{h_{b0}-a"_s}{s})/0.85$\\[9pt])"
         << endl;
    report << " Vr=[1.1ηj×Ft×Bj×Hj+0.05ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/0.85" << endl;
    // Mended: the force of a core of metres, in newtons, is written wider than F9.0, not
    // as asterisks.
    book << R"(\indent$=\frac{1}{0.85}(1.1\times)" << R(4, 2, eta) << R"(\times)" << R(4, 2, mat.ft) << R"(\times)"
         << R(6, 1, bj) << R"(\times)" << R(6, 0, hc) << R"(+0.05\times)" << R(4, 2, eta) << R"(\times)"
         << widened(9, 0, n_used) << R"(\times\frac{)" << R(6, 1, bj) << "}{" << N(5, v.BC) << R"(})$\\[9pt])" << endl;
    book << R"(\indent$+\frac{1}{0.85}()" << R(4, 0, mat.fyv) << R"(\times)" << R(6, 1, asvj) << R"(\times\frac{)"
         << R(6, 1, hb0) << "-" << N(3, v.IAP) << "}{" << N(3, s) << "})=" << R(12, 2, vr / 1000.0f) << R"(kN$\\[9pt])"
         << endl;
    put_shear_result(dlg::kResult2, Line() << "Vr=[Vc+Vn+Fyv×Asvj×(hb0-a\")/s]/0.85=" << R(9, 2, vr / 1000.0f) << "kN", 1);
  } else {
    vr = (0.9f * eta * mat.ft * bj * hc + ties) / 0.85f;
    book << R"($V_r=(0.9\eta_j f_tb_jh_j+f_{yv}A_{svj}\frac{h_{b0}-a"_s}{s})/0.85$\\[9pt])" << endl;
    report << " Vr=[0.9ηj×Ft×Bj×Hj+Fyv×Asvj×(Hb0-a\")/s]/0.85" << endl;
    // Mended: a section or a force of the greatest accepted size gives values wider than
    // these fields; they grow instead of showing asterisks.
    report << " Vr=[0.9×" << widened(3, 1, eta) << "×" << widened(4, 2, mat.ft) << "×" << widened(5, 0, bj) << "×"
           << widened(5, 0, hc) << "+" << widened(4, 0, mat.fyv) << "×" << widened(6, 1, asvj) << "×("
           << N(4, v.HB - v.IA) << "-" << N(3, v.IAP) << ")/" << N(3, s) << "]/0.85=" << widened(7, 2, vr / 1000.0f)
           << "kN" << endl;
    book << R"(\indent$=\frac{1}{0.85}(0.9\times)" << widened(4, 2, eta) << R"(\times)" << widened(4, 2, mat.ft)
         << R"(\times)" << widened(6, 1, bj) << R"(\times)" << widened(6, 0, hc) << "+" << widened(4, 0, mat.fyv)
         << R"(\times)" << widened(6, 1, asvj) << R"(\times\frac{)" << widened(6, 1, hb0) << "-" << N(3, v.IAP) << "}{"
         << N(3, s) << "})=" << widened(7, 2, vr / 1000.0f) << R"(kN$\\[9pt])" << endl;
    put_shear_result(dlg::kResult2, Line() << "Vr=[Vc+Fyv×Asvj×(hb0-a\")/s]/0.85=" << R(9, 2, vr / 1000.0f) << "kN", 1);
  }

  // The rules the column and the core do not meet end the result line of the capacity.
  // Mended: the core's ties short of 11.6.8 were said in the brief report and the book only.
  std::string notes;
  if (c30.below) add_note(notes, c30.note);
  if (ceiling.above) add_note(notes, ceiling.note);
  const bool ties_short = core_ties_reminder(v, nine);
  if (core_ratio_reminder(v, nine, mat.fc, mat.fyv) || ties_short) add_note(notes, "核心区箍筋不满足11.6.8条");
  // Step 11.
  const float vj = std::min(limit, vr);
  // Mended: with C20, the axial ratio and the core's ties all short (bc 400, hc 50, C20,
  // intensity 9) the line ran to 105 bytes and its field cut the last verdict to "核心区
  // 箍筋"; where the whole does not fit, Vj is named alone, and every verdict stays whole.
  std::string value = Line() << R(9, 2, vj / 1000.0f) << "kN";
  value.erase(0, value.find_first_not_of(' '));
  put_shear_result(dlg103::kResult3,
                   whole_or_shorter(Line() << "Vj=min{[Vj],Vr}=" << value << notes, Line() << "Vj=" << value << notes), 1);
  report << " Vj=min{[Vj],Vr}=" << R(9, 2, vj / 1000.0f) << "kN" << endl;
  book << R"(取两者较小值$V_j=min{\{[V_j],V_r\}}=)" << R(9, 2, vj / 1000.0f) << R"(kN$\\[9pt])" << endl;
  finish_files();
}

}  // namespace zoq
