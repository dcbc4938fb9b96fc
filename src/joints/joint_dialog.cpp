// Beam-column joints, modules 301-303: dialog 103, its list helpers, the dialog routine
// J9GPDLG of module 301 and the registry rows. The calculations are in joint_design.cpp,
// the joint core in joint_core.cpp.
#include "joints/joint_dialog.h"

#include <cstdlib>
#include <string>

#include "book/figjoint.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/biaxial_design.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The joint on the left; the sizes, the materials and ties, the joint data and the forces
// in four groups to its right; the results below. The brief report fills the pane below
// the closed height of 268.
DialogResource dialog103() {
  using namespace dlg103;
  DialogBuilder d(103, "ZOQ-301九度的一级抗震框架节点计算", 430, 374);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 125, 170);

  // The note on round columns 12 under bc, the rows from hc on 14 apart; the heading of
  // Hc, the distance between the points of contraflexure, set 2 further down.
  d.frame(1001, "梁、柱截面尺寸 (mm)（输入）", 135, 3, 140, 118).rows(10, 12).cells({{0, 50}, {25, 54}});
  d.pair(1002, "柱宽bc", kBc, ControlKind::Integer);
  d.cells({{0, 60}, {1, 6}, {1, 6}});
  d.cell(kCircleNote, "填0是圆截面柱").cell(kCircleSub1, "c").cell(kCircleSub2, "c");
  d.rows(36, 14).cells({{0, 50}, {25, 54}});
  d.pair(1005, "柱高hc", kHc, ControlKind::Integer);
  d.pair(1006, "梁宽Bb", kBb, ControlKind::Integer);
  d.pair(1008, "梁高Hb", kHb, ControlKind::Integer);
  d.gap(2).cells({{0, 72}}).cell(kHcmNote, "柱反弯点间距");
  d.cells({{0, 50}, {25, 54}}).pair(kHcmLabel, "Hc (m)", kHcm, ControlKind::Real);
  d.end_frame();

  // The legs' row carries a note between its label and its field; the check box is set
  // 4 further down.
  d.frame(1009, "输入信息", 280, 3, 145, 118).rows(10, 14).cells({{0, 72}, {8, 54}});
  d.pair(1010, "混凝土强度", kConcrete, ControlKind::Menu);
  d.pair(1011, "箍筋强度等级", kTieGrade, ControlKind::Menu);
  d.pair(1014, "箍筋直径(mm)", kTieDiameter, ControlKind::Menu);
  d.pair(kGradeLabel, "构造抗震等级", kGradeList, ControlKind::Menu);
  d.cells({{0, 50}, {0, 28}, {2, 54}});
  d.cell(kLegsLabel, "箍筋肢数").pair(kLegsNote, "(bc=0)", kLegs, ControlKind::Spin, "4");
  d.cells({{0, 72}, {8, 54}});
  d.pair(1098, "箍筋间距(mm)", kSpacing, ControlKind::Menu);
  d.gap(4).cells({{0, 134, 11}}).cell(kIntensity9, ControlKind::CheckBox, "9度的一级抗震等级框架");
  d.end_frame();

  // The heading of a and a' 12 under e0, over the row of a and a'; the check box set 3
  // further down.
  d.frame(1012, "输入信息", 135, 123, 140, 84).rows(10, 14).cells({{0, 72}, {3, 54}});
  d.pair(1040, " 约束影响系数", kEta, ControlKind::Menu);
  d.pair(1041, "梁柱轴线偏心距", kE0, ControlKind::Spin, "0");
  d.rows(36, 14).cells({{0, 130}}).cell(1056, "梁钢筋重心至截面近边距离a");
  d.cells({{20, 40}, {5, 10}, {0, 54}});
  d.cell(kA, ControlKind::Spin, "40").cell(1058, "a'").cell(kAp, ControlKind::Spin, "40");
  d.gap(3).cells({{0, 130, 11}}).cell(kOneSide, ControlKind::CheckBox, "验算方向单侧有梁");
  d.end_frame();

  d.frame(kForceGroup, "节点内力/kN(输入)", 280, 123, 145, 84).rows(10, 14).cells({{0, 72}, {8, 54}});
  d.pair(kForce1Label, "轴力N(压为正)", kForce1, ControlKind::Real);
  d.pair(kForce2Label, "节点剪力Vj", kForce2, ControlKind::Real);
  d.gap(4).cells({{0, 134}}).cell(kNote, "注：顶层节点Hc和N均输入0.0。");
  d.end_frame();

  // The result lines 13 apart, the buttons beside them 14 apart.
  d.frame(1024, "输出结果", 5, 209, 420, 57).rows(10, 13).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kResult3, ControlKind::Result, "等待计算");
  d.beside().rows(9, 14).cells({{5, 105}});
  d.cell(kCalculate, ControlKind::PushButton, "计算");
  d.cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 270, 420, 100);

  d.control(kHcm).lo = 0.0;
  d.control(kHcm).hi = 500.0;
  d.control(kHcm).format = "(F7.2)";
  d.control(kE0).lo = -1000;
  d.control(kE0).hi = 1000;
  for (int id : {kForce1, kForce2}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F9.2)";
  }
  // a and a' within the depth of the beam (9999 mm at most); the legs as the lines
  // write them (I2). Both stay within the I5 of the input data file.
  for (int id : {kA, kAp}) {
    d.control(id).lo = 0;
    d.control(id).hi = 9999;
  }
  d.control(kLegs).lo = 0;
  d.control(kLegs).hi = 99;
  d.control(kBc).lo = 0;
  d.control(kBc).hi = 2000;
  for (int id : {kHc, kBb, kHb}) {
    d.control(id).lo = 0;
    d.control(id).hi = 90000;
  }
  return d.build();
}

// ------------------------------------------------------------------ list helpers

void GTCOMBET(int field, float& eta) {
  int position = -999;
  WDialogGetMenu(field, position);
  eta = position == 2 ? 1.25f : position == 3 ? 1.50f : 1.00f;
}

void STCOMBET(float eta, int field, const char* list) {
  int position = 1;
  if (std::abs(eta - 1.00f) < 0.2f) {
    position = 1;
  } else if (std::abs(eta - 1.25f) < 0.2f) {
    position = 2;
  } else if (std::abs(eta - 1.50f) < 0.2f) {
    position = 3;
  }
  WDialogPutMenu(field, list, 4, 3, position);
}

namespace {

// The beam bar grades of list 1053 in module 301: 335, 400, 500.
int beam_grade_of(int position) { return position == 1 ? 335 : position == 2 ? 400 : 500; }
int beam_grade_position(int grade) { return grade == 335 ? 1 : grade == 400 ? 2 : grade == 500 ? 3 : 2; }

// Mended: a calculation that stops before the ties (a section too small, say) writes
// the first two result lines only; the third kept what it showed, "等待计算" in a dialog
// just opened and a blank after an edit, so that the same input showed a calculation
// still to come after reopening. The calculation blanks it first, as S2 does line 2.
void clear_third_line() { WDialogPutString(dlg103::kResult3, " "); }

void joint_preview(int bc, int hc, int bb, int hb, int e0, int one_side) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIGJ(3, bc, hc, bb, hb, e0, one_side);
}

// The columns that the program cannot detail: the box of each, counted.
void column_size_boxes(int bc, int hc, int& ierr, const char* text250 = "b=250mm,h>900mm的柱暂不能配筋！") {
  struct Limit {
    int b, h;
    const char* text;
  };
  const Limit kLimits[] = {{200, 900, "b=200mm,h>900mm的柱暂不能配筋！"},
                               {300, 1200, "b=300mm,h>1200mm的柱暂不能配筋！"},
                               {350, 1200, "b=350mm,h>1200mm的柱暂不能配筋！"},
                               {250, 900, text250}};
  for (const Limit& l : kLimits) {
    if (bc == l.b && hc > l.h) {
      message_box(l.text, "警告！");
      ++ierr;
    }
  }
}

// A value that its field of the input data file cannot hold is refused.
void refuse_wide(bool fits_field, const char* text, int& ierr) {
  if (fits_field) return;
  message_box(text, "错误！");
  ++ierr;
}

}  // namespace

// ------------------------------------------------------------------ the fields of dialog 103

namespace {

using namespace dlg103;

// A check box from a saved flag: 1 checks, 0 unchecks, any other value leaves it.
void put_flag(int field, int flag) {
  if (flag == 1) WDialogPutCheckBox(field, 1);
  if (flag == 0) WDialogPutCheckBox(field, 0);
}

// ηj of list 1039.
Choice<float> eta_list() {
  return {[](float eta, int field, std::string_view list) { STCOMBET(eta, field, std::string(list).c_str()); },
          [](int field, std::string_view, float& eta) { GTCOMBET(field, eta); }, kEtaList, 4, 3, 1};
}
Choice<int> tie_grades() { return {STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 1}; }
Choice<int> tie_diameters() { return {STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1}; }

// The one-side check box of the beam: 1 a beam on one side only.
template <class V>
void one_side(FieldTable<V>& t) {
  t.control(
      kOneSide, &V::KSBM, I_(5), "KSBM", [](const V& v) { put_flag(kOneSide, v.KSBM); },
      [](V& v) {
        int checked = 0;
        WDialogGetCheckBox(kOneSide, checked);
        v.KSBM = checked == 1 ? 1 : 0;
      });
  t.at(2, 2);
}

// The beam's axis farther than bc/2 - bb/2 from the column's ("不能大于": the beam's face
// at the column's face passes), compared in whole numbers.
bool e0_beyond_the_column(int e0, int bc, int bb) {
  return 2 * std::abs(static_cast<long long>(e0)) > static_cast<long long>(bc) - bb;
}

// ηj of a joint with a beam on one side: 1.00 (GB 50010 11.6.3 allows more only where
// beams frame into all four sides).
template <class V>
void one_sided_eta(FieldTable<V>& t) {
  t.check({kEta}, [](V& v, int& ierr) {
    if (v.KSBM == 1 && v.ETA > 1.01f) {
      message_box("单铡有梁节点的约束影响系数ηj不能大于1.0 ！", "错误！");
      ++ierr;
    }
  });
}

// The sizes bc, hc, Bb, Hb go into I5 fields; the lines write them in I4.
template <class V>
void size_limits(FieldTable<V>& t, const char* name_low, const char* name_wide) {
  t.at_least(50, std::string("输入的 ") + name_low + " 不能小于允许值 50 mm！");
  t.at_most(9999, std::string("输入的 ") + name_wide + " 太大 ！");
}

// ------------------------------------------------------------------ module 301

// The fields of J9GPDLG in the order they are read back; the areas, the covers and the
// lever at their places.
FieldTable<J9Vars> make_fields301() {
  using V = J9Vars;
  // Mended: the reals are checked and calculated as the input data file keeps them (Hc
  // in F7.2, the areas in F9.1): an A's of 1e-30 was calculated, saved as 0.0 and
  // refused when reopened, and an Hc of 4.005 m reopened as 4.01 m.
  FieldTable<V> t("zoq-0301.TXT");
  t.calculated_as_kept();
  // Mended: an Hc or an As that the file keeps as 0 while it is not 0 (Hc below 0.005 m,
  // As below 0.05 mm^2) was calculated as 0, a top joint or a beam without bottom bars,
  // and came back as 0 on reopening; it is refused.
  t.real(kHcm, &V::HCM, F_(7, 2), "Hc", "(F9.2)").at(2, 4).preset(10.0, "(F7.2)");
  t.refused_unless_kept("柱反弯点间距 Hc 应为 0 或不小于 0.01 m！");
  t.real(kForce1, &V::AS, F_(9, 1), "As", "(F9.1)").at(2, 5).preset(100.0, "(F9.1)");
  t.refused_unless_kept("梁纵筋截面积应为 0 或不小于 0.1 mm^2！");
  t.real(kForce2, &V::ASP, F_(9, 1), "A's", "(F9.1)").at(2, 6).preset(200.0, "(F9.1)");
  t.integer(kE0, &V::E0, I_(5), "E0").at(1, 7).preset(0);
  // Mended: only a = 0 was refused; a blank a (-999) and a negative a' passed.
  t.integer(kA, &V::IA, I_(5), "a").at(2, 0).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ++ierr;
  });
  t.integer(kAp, &V::IAP, I_(5), "a'").at(2, 1).preset(40);
  t.check({kAp, kForce2}, [](V& v, int& ierr) {
    if (v.IAP < 0) {
      message_box("a's不能小于 0 ！", "错误！");
      ++ierr;
    } else if (v.ASP > 0.0f && v.IAP == 0) {
      message_box("A's＞0，a's不能等于0！", "错误！");
      ++ierr;
    } else if (v.ASP <= 0.0f && v.IAP != 0) {
      message_box("A's=0.0，a'应填 0 ！", "错误！");
      ++ierr;
    }
  });
  // A blank area reads -999 and would give a negative moment; a blank Hc a top joint.
  t.check({kForce1, kForce2}, [](V& v, int& ierr) {
    if (v.AS < 0.0f || v.ASP < 0.0f) {
      message_box("梁纵筋截面积不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  // Mended: the report and the book write As and A's in F7.1; the file's F9.1 let areas
  // of 100 000 mm² and more pass, which printed as asterisks.
  t.check({kForce1, kForce2},
          [](V& v, int& ierr) { refuse_wide(fits(7, 1, v.AS) && fits(7, 1, v.ASP), "梁纵筋截面积太大 ！", ierr); });
  t.check({kHcm}, [](V& v, int& ierr) {
    if (v.HCM < 0.0f) {
      message_box("柱反弯点间距 Hc 不能小于 0 ！", "错误！");
      ++ierr;
    }
    refuse_wide(fits(7, 2, v.HCM), "柱反弯点间距 Hc 太大 ！", ierr);
  });
  // Mended: the sizes of the joint are written in I4 by the reports and books (and the
  // joint's picture), so that at most 9999 mm is accepted; the file's I5 let 99999 pass,
  // which printed as asterisks.
  t.integer(kBc, &V::BC, I_(5), "Bc").at(1, 0).preset(400).at_most(9999, "输入的 bc 太大 ！");
  t.check({kBc}, [](V& v, int& ierr) {
    if (v.BC == 0) {
      message_box("圆柱框架节点暂不能计算！", "暂不能用！");
      ++ierr;
    } else if (v.BC < 50) {
      message_box("输入的 bc 不能小于允许值 50 mm！", "错误！");
      ++ierr;
    }
  });
  t.integer(kHc, &V::HC, I_(5), "Hc").at(1, 1).preset(400);
  size_limits(t, "hc", "hc");
  t.check({kBc, kHc}, [](V& v, int& ierr) { column_size_boxes(v.BC, v.HC, ierr); });
  t.grade(kEta, &V::ETA, F_(7, 2), "ETA", eta_list()).at(2, 3);
  t.integer(kBb, &V::BB, I_(5), "Bb").at(1, 2).preset(250);
  size_limits(t, "Bb", "Bb");
  t.informs([](const V& v) {
    if (v.BC > 0 && v.BB > v.BC) message_box("梁截面宽Bb不能大于节点截面宽Bc ！", "错误！");
  });
  t.check({kE0, kBc, kBb}, [](V& v, int& ierr) {
    // Mended: the eccentricity counts on either side of the column axis (the core takes
    // |e0|); a blank e0 (-999) passed as a large negative one. A beam on the axis (e0 = 0)
    // has none to refuse, whatever its width. Mended: the halves were cut to whole mm, so
    // that e0 = 75 passed with bc 400 and Bb 251 (bc/2 - bb/2 = 74.5).
    if (v.BC > 0 && v.E0 != 0 && e0_beyond_the_column(v.E0, v.BC, v.BB)) {
      message_box("输入的 e0 不能大于bc/2-bb/2！", "错误！");
      ++ierr;
    }
  });
  t.integer(kHb, &V::HB, I_(5), "Hb").at(1, 3).preset(500);
  size_limits(t, "Hb", "Hb");
  t.check({kHb, kA, kAp, kHcm}, [](V& v, int& ierr) {
    // Mended: the lever hb0 - a' divides the joint shear, and Hc·1000 - Hb the reduction
    // k = 1 - (hb0 - a')/(Hc - Hb) of a joint below the top (11.6.2): a lever of nothing
    // divided by zero, and Hc 0.3 m with Hb 500 gave k = 3.1.
    // Compared in 64 bits: a and a' of 2^31 - 1 mm would overflow an int.
    const long long lever = static_cast<long long>(v.HB) - v.IA - v.IAP;
    if (v.HB >= 50 && v.IA > 0 && v.IAP >= 0) {
      if (lever <= 0) {
        message_box("梁的 hb0-a's 必须大于 0 ！", "错误！");
        ++ierr;
      } else if (v.HCM >= 0.1f && v.HCM * 1000.0f <= static_cast<float>(v.HB + lever)) {
        message_box("柱反弯点间距 Hc 太小，Hc 必须大于 Hb+hb0-a's ！", "错误！");
        ++ierr;
      }
    }
  });
  t.check({kBc, kHc}, [](V& v, int& ierr) {
    if (v.BC == 0 && v.HC < 300) {
      message_box("圆截面直径 D 不得小于 300 mm！", "错误！");
      ++ierr;
    }
  });
  // Mended (GB 50010 11.2.1-2): the joint of a grade-one frame opened with C25, below the
  // C30 that the clause asks of it; it opens with C30.
  t.grade(kConcrete, &V::IC, I_(5), "IC", Choice<int>{STCOMBCT, GTCOMBCT, kConcreteGradeList, 3, 13, 3}).at(1, 4);
  t.informs([](const V& v) { note_concrete_grade(v.IC); });
  t.grade(kTieGrade, &V::JS, I_(5), "JS", tie_grades()).at(1, 5);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kTieGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.JS)) ++ierr;
  });
  t.control(
       kGradeList, &V::MS, I_(5), "MS",
       [](const V& v) { WDialogPutMenu(kGradeList, kBeamGradeList, 4, 3, beam_grade_position(v.MS)); },
       [](V& v) {
         int position = -999;
         WDialogGetMenu(kGradeList, position);
         v.MS = beam_grade_of(position);
       })
      .at(1, 8)
      .otherwise([](const V&) { WDialogPutMenu(kGradeList, kBeamGradeList, 4, 3, 3); });
  // Mended (GB 50010 4.1.2): the beam bars anchored in the joint were taken at 400 and 500
  // with C20, which the clause does not allow to any bar of 400 MPa and above.
  t.check({kConcrete, kGradeList}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.MS)) ++ierr;
  });
  t.grade(kTieDiameter, &V::IEC, I_(5), "IEc", tie_diameters()).at(1, 6);
  one_side(t);
  t.otherwise([](const V&) { WDialogPutCheckBox(kOneSide, 0); });
  // Mended: 301 took 1.25 or 1.50 for a joint with a beam on one side.
  one_sided_eta(t);
  t.note(" 这是ZAVA9vude屏幕交互输入形成的输入数据文件");
  t.names(1, {" Bc,Hc,Bb,Hb,IC,JS,IEc"});
  t.names(2, {" a,a\",KSBM,ETA,Hc,N,VJ"});
  return t;
}

const FieldTable<J9Vars>& fields301() {
  static const FieldTable<J9Vars> t = make_fields301();
  return t;
}

// ------------------------------------------------------------------ modules 302 and 303

// The seismic grades of list 1053 in module 302.
int seismic_grade_of(int position) { return position == 1 || position == 2 || position == 3 ? position : 3; }
int seismic_grade_position(int grade) { return grade >= 1 && grade <= 3 ? grade : 2; }

void show_legs(bool shown) {
  if (shown) {
    WDialogPutString(kLegsLabel, "箍筋肢数");
    WDialogFieldState(kLegs, 1);
  } else {
    WDialogPutString(kLegsLabel, " ");
    WDialogFieldState(kLegs, 3);
  }
}

// The legs of the ties: 302 on a circular column, 303 always.
void legs_row(FieldTable<JointVars>& t) { t.integer(kLegs, &JointVars::JZS, I_(5), "JZS").at(1, 9); }

// The fields of JGPDLGR in the order they are read back for `module`, the checks of the
// circular column, the eccentricity and the lever at their places.
FieldTable<JointVars> make_fields_joint(int module) {
  using V = JointVars;
  // Mended: N and Vj are checked and calculated as the input data file keeps them
  // (F12.2): a Vj of 209.441 kN was designed, saved as 209.44 and gave another result
  // when reopened.
  FieldTable<V> t(module == 303 ? "zoq-0303.TXT" : "zoq-0302.TXT");
  t.calculated_as_kept();
  // Mended: the report and the book write N and Vj in F9.2; the file's F12.2 let forces
  // of a million kN and more pass, which printed as asterisks.
  t.real(kForce1, &V::N, F_(12, 2), "N", "(F9.2)").at(2, 4).preset(10.0, "(F9.2)");
  t.check({kForce1}, [](V& v, int& ierr) {
    refuse_wide(fits(9, 2, v.N), "轴力 N 太大 ！", ierr);
    // Mended: a force that the input data file keeps as 0 (below 0.005 kN) but is not 0
    // came back as 0 on reopening; N = 0 itself is a joint without axial force.
    float typed = 0.0f;
    WDialogGetReal(kForce1, typed);
    refuse_wide(kept_by_file(2, typed), "轴力 N 应为 0 或其绝对值不小于 0.01 kN！", ierr);
  });
  t.real(kForce2, &V::VJ, F_(12, 2), "VJ", "(F9.2)").at(2, 5).preset(20.0, "(F9.2)");
  // Mended: a Vj that the file keeps as 0 while it is not 0 came back as 0 on reopening.
  t.refused_unless_kept("节点剪力 Vj 应为 0 或不小于 0.01 kN！");
  t.check({kForce2}, [module](V& v, int& ierr) {
    refuse_wide(fits(9, 2, v.VJ), "节点剪力 Vj 太大 ！", ierr);
    if (module == 302 && v.VJ < 0.0f) {
      // A blank Vj reads -999.
      message_box("节点剪力 Vj 不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.integer(kBc, &V::BC, I_(5), "Bc").at(1, 0).preset(400).at_most(9999, "输入的 bc 太大 ！");
  t.check({kBc}, [](V& v, int& ierr) {
    if (v.BC != 0 && v.BC < 50) {
      message_box("输入的 bc 不能小于允许值 50 mm！", "错误！");
      ++ierr;
    }
  });
  t.integer(kHc, &V::HC, I_(5), "Hc").at(1, 1).preset(400);
  size_limits(t, "Hc", "hc");
  if (module == 302) {
    // The legs are shown on a circular column only: a field state, never a refusal.
    t.informs([](const V& v) { show_legs(v.BC <= 0); });
    legs_row(t);
    t.check({kLegs}, [](V& v, int& ierr) {
      // Mended: the legs of a circular core are written in I2; a blank count read -999
      // and printed as asterisks before the design stopped on it. Fewer than 2 legs still
      // reach the design, which stops with its own line.
      if (v.BC == 0 && v.JZS < 0) {
        message_box("箍筋肢数不能小于 0 ！", "错误！");
        ++ierr;
      } else if (v.BC == 0) {
        refuse_wide(v.JZS <= 99, "箍筋肢数太大 ！", ierr);
      }
    });
  }
  t.check({kBc, kHc}, [](V& v, int& ierr) { column_size_boxes(v.BC, v.HC, ierr, "b=250 mm,h>900mm的柱暂不能配筋！"); });
  t.grade(kEta, &V::ETA, F_(5, 2), "ETA", eta_list()).at(2, 3);
  if (module == 303) {
    t.check({kBc}, [](V& v, int& ierr) {
      if (v.BC == 0) {
        message_box("暂不能对圆截面柱节点进行受剪承载力复核！", "错误！");
        ++ierr;
      }
    });
    t.control(
         kIntensity9, &V::K9, I_(5), "K", [](const V& v) { put_flag(kIntensity9, v.K9); },
         [](V& v) { WDialogGetCheckBox(kIntensity9, v.K9); })
        .at(1, 10)
        .otherwise([](const V&) { WDialogPutCheckBox(kIntensity9, 0); });
    t.grade(kSpacing, &V::JS, I_(5), "JS", Choice<int>{STCOMBJJ, GTCOMBJJ, kStirrupSpacingList, 3, 8, 1}).at(1, 8);
    t.informs([](const V&) { show_legs(true); });
    legs_row(t);
    t.check({kLegs}, [](V& v, int& ierr) {
      // A blank count reads -999. No legs or one leg is checked as given: Asvj = n Asv2/2
      // takes the concrete alone or the one leg.
      if (v.JZS < 0) {
        message_box("箍筋肢数不能小于 0 ！", "错误！");
        ++ierr;
      }
      // Mended: the report and the book write the legs in I2.
      refuse_wide(v.JZS <= 99, "箍筋肢数太大 ！", ierr);
    });
  }
  t.integer(kBb, &V::BB, I_(5), "Bb").at(1, 2).preset(250);
  size_limits(t, "Bb", "Bb");
  t.informs([](const V& v) {
    if (v.BC > 0 && v.BB > v.BC) message_box("梁截面宽Bb不能大于节点截面宽Bc ！", "错误！");
  });
  t.integer(kHb, &V::HB, I_(5), "Hb").at(1, 3).preset(500);
  size_limits(t, "Hb", "Hb");
  t.check({kBc, kHc}, [](V& v, int& ierr) {
    if (v.BC == 0 && v.HC < 300) {
      // Mended: a circular core below 300 mm was only named; the other dialogs refuse it.
      message_box("节点圆截面直径 D 不得小于 300 mm！", "错误！");
      ++ierr;
    }
  });
  t.grade(kConcrete, &V::IC, I_(5), "IC", concrete_grades()).at(1, 4);
  t.informs([](const V& v) { note_concrete_grade(v.IC); });
  t.integer(kE0, &V::E0, I_(5), "E0").at(1, 7).preset(0);
  // A circular column takes no eccentricity: GB 50010 11.6.5 and 11.6.6 give the section
  // and the resistance of a circular joint only where the beam and column axes coincide.
  // Mended: the box only informed, and the joint was calculated with e0 = 0 (and ηj 1.50
  // where the axes do not coincide) after a box that says it cannot be calculated; the
  // box refuses it.
  t.check({kE0}, [](V& v, int& ierr) {
    if (v.BC == 0 && v.E0 != 0) {
      message_box("暂不能计算圆截面柱与梁偏心的节点！", "错误！");
      ++ierr;
    }
  });
  t.check({kE0, kBc, kBb}, [](V& v, int& ierr) {
    if (v.BC > 0 && v.E0 != 0 && e0_beyond_the_column(v.E0, v.BC, v.BB)) {
      // Mended: the eccentricity counts on either side (the core takes |e0|), against
      // bc/2 - bb/2 itself (its halves were cut to whole mm).
      message_box("输入的 e0 不能大于bc/2-bb/2！", "错误！");
      ++ierr;
    }
  });
  t.integer(kA, &V::IA, I_(5), "a").at(2, 0).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ++ierr;
  });
  t.integer(kAp, &V::IAP, I_(5), "a'").at(2, 1).preset(40);
  t.check({kAp}, [](V& v, int& ierr) {
    if (v.IAP < 0) {
      message_box("a's不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.check({kAp, kHb, kA}, [](V& v, int& ierr) {
    if (v.IAP >= 0 && v.HB >= 50 && v.IA > 0 && static_cast<long long>(v.HB) - v.IA - v.IAP <= 0) {
      // Mended: a non-finite value: the lever hb0 - a' of the ties divides the required
      // Asvj/s.
      message_box("梁的 hb0-a's 必须大于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.grade(kTieGrade, &V::JSS, I_(5), "JSS", tie_grades()).at(1, 5);
  // Mended: counted, as in module 301 and the other dialogs.
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kTieGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.JSS)) ++ierr;
  });
  if (module == 302) {
    t.control(
         kGradeList, &V::JS, I_(5), "JS",
         [](const V& v) { WDialogPutMenu(kGradeList, kSeismicList, 4, 3, seismic_grade_position(v.JS)); },
         [](V& v) {
           int position = -999;
           WDialogGetMenu(kGradeList, position);
           v.JS = seismic_grade_of(position);
         })
        .at(1, 8)
        .otherwise([](const V&) { WDialogPutMenu(kGradeList, kSeismicList, 4, 3, 3); });
  }
  t.grade(kTieDiameter, &V::IEC, I_(5), "IEC", tie_diameters()).at(1, 6);
  one_side(t);
  one_sided_eta(t);
  if (module == 303) {
    t.note(" 这是ZOQJcn屏幕交互输入形成的输入数据文件");
    t.names(1, {" Bc,Hc,Bb,Hb,IC,JSS,IEC,JS,JZS,K", "", "", "", "", "", "", "", ""});
  } else {
    t.note(" 这是ZOQJoint屏幕交互输入形成的输入数据文件");
    t.names(1, {" Bc,Hc,Bb,Hb,IC,JS,IEc"});
  }
  t.names(2, {" a,a\",KSBM,ETA,N,VJ"});
  return t;
}

const FieldTable<JointVars>& fields_joint(int module) {
  static const FieldTable<JointVars> t302 = make_fields_joint(302);
  static const FieldTable<JointVars> t303 = make_fields_joint(303);
  return module == 303 ? t303 : t302;
}

}  // namespace

// ------------------------------------------------------------------ the dialog routines

void J9GPDLG(DialogContext& c, J9Vars& v) {
  const bool from_file = fields301().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
    } else {
      joint_preview(300, 300, 200, 300, 0, 0);
    }
    return;
  }
  fields301().read_back(c, v);
  WDialogSelect(103);
  joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
}

void JGPDLGR(DialogContext& c, JointVars& v) {
  const FieldTable<JointVars>& t = fields_joint(c.module);
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    // The seismic grade list of 302, hidden in 303, holds the grade that 302 would show.
    if (c.module == 303) WDialogPutMenu(kGradeList, kSeismicList, 4, 3, from_file ? seismic_grade_position(v.JS) : 3);
    if (!from_file) {
      // Hc of module 301 stays in its hidden field.
      WDialogPutReal(dlg103::kHcm, 10.0, "(F7.2)");
      joint_preview(300, 300, 200, 300, 0, 0);
      return;
    }
    if (c.module == 302) show_legs(v.BC <= 0);
    joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
    return;
  }
  t.read_back(c, v);
  WDialogSelect(103);
  joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
}

// ------------------------------------------------------------------ registry rows

namespace {

// The field-change redraw of 301-303: the legs of a circular column (301, 302) and the
// joint from the current fields.
void redraw_joint(int module) {
  using namespace dlg103;
  WDialogSelect(103);
  int bc = 0, hc = 0, e0 = 0, bb = 0, hb = 0, one_side = 0;
  WDialogGetInteger(kBc, bc);
  WDialogGetInteger(kHc, hc);
  WDialogGetInteger(kE0, e0);
  WDialogGetInteger(kBb, bb);
  WDialogGetInteger(kHb, hb);
  WDialogGetCheckBox(kOneSide, one_side);
  if (module != 303) {
    if (bc == 0) {
      WDialogPutString(kLegsLabel, "箍筋肢数");
      WDialogFieldState(kLegs, 1);
    } else {
      WDialogPutString(kLegsLabel, " ");
      WDialogFieldState(kLegs, 3);
    }
  }
  IGrSelect(3, dlg::kPreview);
  BPUTFIGJ(3, bc, hc, bb, hb, e0, one_side);
}

}  // namespace

void register_joints(Registry& r) {
  using namespace dlg103;
  r.add_dialog(dialog103());

  ModuleRow m;
  m.code = 301;
  m.report = "九度一级节点计算.OUT";
  m.pane_open = 375;
  m.pane_closed = 268;
  InputItem& item = m.item;
  item.dialog = 103;
  item.height = 268;
  item.lock = 3;
  item.edits = {{FieldEdit::Text, kForceGroup, "梁实配钢筋截面积/mm^2(输入)"},
                {FieldEdit::Text, kNote, "注：顶层节点Hc输入0.0。    "},
                {FieldEdit::Text, kForce1Label, "   梁下部纵筋As"},
                {FieldEdit::Text, kGradeLabel, "梁纵筋强度"},
                {FieldEdit::Text, kForce2Label, "上部筋A\"s"},
                {FieldEdit::Blank, kLegsLabel, ""},
                {FieldEdit::Blank, kLegsNote, ""},
                {FieldEdit::Blank, kCircleNote, ""},
                {FieldEdit::Blank, kCircleSub1, ""},
                {FieldEdit::Blank, kCircleSub2, ""},
                {FieldEdit::Hide, kIntensity9, ""},
                {FieldEdit::Hide, kLegs, ""},
                {FieldEdit::Hide, kSpacing, ""},
                {FieldEdit::Enable, kOneSide, ""}};
  item.fill = fill_hook<J9Vars>(301, J9GPDLG);
  m.preview.blank = {dlg::kResult2, kResult3, kReport};
  m.preview.draw = [](Shell&) { redraw_joint(301); };
  Sequence& q = m.seq;
  q.button = kCalculate;
  // Mended: the section refusal tests the values just read back (the order of the
  // calculate sequence), not those of the last fill.
  q.order = "R F Z O E S2 C P";
  q.report_field = kReport;
  q.read = read_hook<J9Vars>(301, J9GPDLG);
  q.figures = {[](Shell& s) {
    const J9Vars& v = s.calc_vars<J9Vars>();
    BPUTFIGJ(3, v.BC, v.HC, v.BB, v.HB, v.E0, 0);
  }};
  q.refuse = [](Shell& s) {
    const J9Vars& v = s.calc_vars<J9Vars>();
    return section_refusal(v.BC, v.HC);
  };
  q.calc = [](Shell& s) {
    int ierr = 0;
    clear_third_line();
    ZOQJPJ9(s.calc_vars<J9Vars>(), ierr);
  };
  r.add(m);

  // 302 and 303: the read-back ends with the check box 1060 read into the one-side flag
  // that the preview and the calculation take; 303 first labels and enables the legs.
  for (int code : {302, 303}) {
    ModuleRow row;
    row.code = code;
    row.report = code == 302 ? "抗震框架节点计算.OUT" : "抗震框架节点复核.OUT";
    const std::string name = code == 302 ? "抗震框架节点计算.out" : "抗震框架节点复核.out";
    row.view_title = "查看详细结果: " + name;
    row.view_missing = "工作路径中找不到报告: " + name + "！";
    row.pane_open = 375;
    row.pane_closed = 268;
    InputItem& it = row.item;
    it.dialog = 103;
    it.height = 268;
    it.lock = 3;
    if (code == 302) {
      it.title = "ZOQ-302非“九度一级抗震”框架节点计算";
      it.edits = {{FieldEdit::Text, kForce1Label, "轴力N(压为正)"}, {FieldEdit::Text, kGradeLabel, "构造抗震等级"},
                  {FieldEdit::Text, kForce2Label, "节点剪力Vj"},    {FieldEdit::Blank, kHcmLabel, ""},
                  {FieldEdit::Blank, kNote, ""},                   {FieldEdit::Blank, kHcmNote, ""},
                  {FieldEdit::Blank, kLegsLabel, ""},              {FieldEdit::Blank, kLegsNote, ""},
                  {FieldEdit::Hide, kIntensity9, ""},              {FieldEdit::Hide, kHcm, ""},
                  {FieldEdit::Hide, kSpacing, ""},                 {FieldEdit::Hide, kLegs, ""}};
    } else {
      it.title = "ZOQ-303框架节点受剪承载力复核";
      it.edits = {{FieldEdit::Text, kForce1Label, "轴力N(压为正)"}, {FieldEdit::Text, kLegsLabel, "箍筋肢数"},
                  {FieldEdit::Blank, kHcmLabel, ""},               {FieldEdit::Blank, kNote, ""},
                  {FieldEdit::Blank, kHcmNote, ""},                {FieldEdit::Blank, kGradeLabel, ""},
                  {FieldEdit::Blank, kForce2Label, ""},            {FieldEdit::Hide, kGradeList, ""},
                  {FieldEdit::Hide, kHcm, ""},                     {FieldEdit::Hide, kForce2, ""}};
    }
    it.fill = fill_hook<JointVars>(code, JGPDLGR);
    row.preview.blank = {dlg::kResult2, kResult3, kReport};
    row.preview.draw = [code](Shell&) { redraw_joint(code); };
    Sequence& seq = row.seq;
    seq.button = kCalculate;
    seq.order = "R F Z O E S2 C P";
    seq.report_field = kReport;
    seq.read = [code, read = read_hook<JointVars>(code, JGPDLGR)](Shell& s) {
      if (code == 303) {
        WDialogPutString(kLegsLabel, "箍筋肢数");
        WDialogFieldState(kLegs, 1);
      }
      read(s);
      int checked = 0;
      WDialogGetCheckBox(kOneSide, checked);
      s.session<JointSide>().one_side = checked == 1 ? 1 : 0;
    };
    seq.figures = {[](Shell& s) {
      const JointVars& v = s.calc_vars<JointVars>();
      BPUTFIGJ(3, v.BC, v.HC, v.BB, v.HB, v.E0, s.session<JointSide>().one_side);
    }};
    seq.refuse = [](Shell& s) {
      const JointVars& v = s.calc_vars<JointVars>();
      return section_refusal(v.BC, v.HC);
    };
    seq.calc = [code](Shell& s) {
      int ierr = 0;
      const JointVars& v = s.calc_vars<JointVars>();
      clear_third_line();
      if (code == 302) {
        ZOQJPJ(v, s.session<JointSide>().one_side, ierr);
      } else {
        ZOQJPJC(v, s.session<JointSide>().one_side, ierr);
      }
    };
    r.add(row);
  }
}

}  // namespace zoq
