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

  d.add(1001, ControlKind::GroupBox, "梁、柱截面尺寸 (mm)（输入）", 135, 3, 140, 118);
  d.add(1002, ControlKind::Label, "柱宽bc", 140, 15, 50, 10);
  d.add(kBc, ControlKind::Integer, "", 215, 13, 54, 12);
  d.add(kCircleNote, ControlKind::Label, "填0是圆截面柱", 140, 27, 60, 10);
  d.add(kCircleSub1, ControlKind::Label, "c", 201, 27, 6, 10);
  d.add(kCircleSub2, ControlKind::Label, "c", 208, 27, 6, 10);
  d.add(1005, ControlKind::Label, "柱高hc", 140, 41, 50, 10);
  d.add(kHc, ControlKind::Integer, "", 215, 39, 54, 12);
  d.add(1006, ControlKind::Label, "梁宽Bb", 140, 55, 50, 10);
  d.add(kBb, ControlKind::Integer, "", 215, 53, 54, 12);
  d.add(1008, ControlKind::Label, "梁高Hb", 140, 69, 50, 10);
  d.add(kHb, ControlKind::Integer, "", 215, 67, 54, 12);
  d.add(kHcmNote, ControlKind::Label, "柱反弯点间距", 140, 85, 72, 10);
  d.add(kHcmLabel, ControlKind::Label, "Hc (m)", 140, 99, 50, 10);
  d.add(kHcm, ControlKind::Real, "", 215, 97, 54, 12);

  d.add(1009, ControlKind::GroupBox, "输入信息", 280, 3, 145, 118);
  d.add(1010, ControlKind::Label, "混凝土强度", 285, 15, 72, 10);
  d.add(kConcrete, ControlKind::Menu, "", 365, 13, 54, 12);
  d.add(1011, ControlKind::Label, "箍筋强度等级", 285, 29, 72, 10);
  d.add(kTieGrade, ControlKind::Menu, "", 365, 27, 54, 12);
  d.add(1014, ControlKind::Label, "箍筋直径(mm)", 285, 43, 72, 10);
  d.add(kTieDiameter, ControlKind::Menu, "", 365, 41, 54, 12);
  d.add(kGradeLabel, ControlKind::Label, "构造抗震等级", 285, 57, 72, 10);
  d.add(kGradeList, ControlKind::Menu, "", 365, 55, 54, 12);
  d.add(kLegsLabel, ControlKind::Label, "箍筋肢数", 285, 71, 50, 10);
  d.add(kLegsNote, ControlKind::Label, "(bc=0)", 335, 71, 28, 10);
  d.add(kLegs, ControlKind::Spin, "4", 365, 69, 54, 12);
  d.add(1098, ControlKind::Label, "箍筋间距(mm)", 285, 85, 72, 10);
  d.add(kSpacing, ControlKind::Menu, "", 365, 83, 54, 12);
  d.add(kIntensity9, ControlKind::CheckBox, "9度的一级抗震等级框架", 285, 101, 134, 11);

  d.add(1012, ControlKind::GroupBox, "输入信息", 135, 123, 140, 84);
  d.add(1040, ControlKind::Label, " 约束影响系数", 140, 135, 72, 10);
  d.add(kEta, ControlKind::Menu, "", 215, 133, 54, 12);
  d.add(1041, ControlKind::Label, "梁柱轴线偏心距", 140, 149, 72, 10);
  d.add(kE0, ControlKind::Spin, "0", 215, 147, 54, 12);
  d.add(1056, ControlKind::Label, "梁钢筋重心至截面近边距离a", 140, 161, 130, 10);
  d.add(kA, ControlKind::Spin, "40", 160, 173, 40, 12);
  d.add(1058, ControlKind::Label, "a'", 205, 175, 10, 10);
  d.add(kAp, ControlKind::Spin, "40", 215, 173, 54, 12);
  d.add(kOneSide, ControlKind::CheckBox, "验算方向单侧有梁", 140, 190, 130, 11);

  d.add(kForceGroup, ControlKind::GroupBox, "节点内力/kN(输入)", 280, 123, 145, 84);
  d.add(kForce1Label, ControlKind::Label, "轴力N(压为正)", 285, 135, 72, 10);
  d.add(kForce1, ControlKind::Real, "", 365, 133, 54, 12);
  d.add(kForce2Label, ControlKind::Label, "节点剪力Vj", 285, 149, 72, 10);
  d.add(kForce2, ControlKind::Real, "", 365, 147, 54, 12);
  d.add(kNote, ControlKind::Label, "注：顶层节点Hc和N均输入0.0。", 285, 167, 134, 10);

  d.add(1024, ControlKind::GroupBox, "输出结果", 5, 209, 420, 57);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 219, 300, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 232, 300, 11);
  d.add(kResult3, ControlKind::Result, "等待计算", 10, 245, 300, 11);
  d.add(kCalculate, ControlKind::PushButton, "计算", 315, 218, 105, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 315, 232, 105, 12);
  d.add(dlg::kClose, ControlKind::PushButton, "关闭", 315, 246, 105, 12);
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
  for (int id : {kA, kAp, kLegs}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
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

// Mended: the sizes of the joint are written in I4 by the reports and books (and the
// joint's picture), so that at most 9999 mm is accepted; the file's I5 let 99999 pass,
// which printed as asterisks.
bool size_in_lines(int mm) { return mm <= 9999; }

// A value that its field of the input data file cannot hold is refused.
void refuse_wide(bool fits_field, const char* text, int& ierr) {
  if (fits_field) return;
  message_box(text, "错误！");
  ++ierr;
}

}  // namespace

// ------------------------------------------------------------------ J9GPDLG

void J9GPDLG(int mode, int lpath, WorkingPath& path, int /*module*/, int& ierr, J9Vars& v) {
  using namespace dlg103;
  ierr = 0;
  PATHANDNAMEF(lpath, "zoq-0301.TXT", path);
  const long long size = WInfoFileSize(path.text());
  if (mode == 1) {
    J9Vars f = v;
    bool from_file = false;
    if (size >= 1) {
      ListReader r = ListReader::from_file(path.text());
      from_file = r.read(f.BC, f.HC, f.BB, f.HB, f.IC, f.JS, f.IEC, f.E0, f.MS) &&
                  r.read(f.IA, f.IAP, f.KSBM, f.ETA, f.HCM, f.AS, f.ASP);
    }
    if (!from_file) {
      WDialogPutInteger(kBc, 400);
      WDialogPutInteger(kHc, 400);
      WDialogPutMenu(kEta, kEtaList, 4, 3, 1);
      WDialogPutInteger(kBb, 250);
      WDialogPutInteger(kHb, 500);
      WDialogPutMenu(kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutMenu(kTieGrade, kSteelGradeList, 3, 6, 1);
      WDialogPutMenu(kGradeList, kBeamGradeList, 4, 3, 3);
      WDialogPutMenu(kTieDiameter, kStirrupDiameterList, 3, 7, 1);
      WDialogPutReal(kHcm, 10.0, "(F7.2)");
      WDialogPutInteger(kE0, 0);
      joint_preview(300, 300, 200, 300, 0, 0);
      WDialogPutReal(kForce1, 100.0, "(F9.1)");
      WDialogPutReal(kForce2, 200.0, "(F9.1)");
      WDialogPutInteger(kA, 40);
      WDialogPutInteger(kAp, 40);
      WDialogPutCheckBox(kOneSide, 0);
      return;
    }
    v = f;
    WDialogPutInteger(kBc, v.BC);
    WDialogPutInteger(kHc, v.HC);
    STCOMBET(v.ETA, kEta, kEtaList);
    WDialogPutInteger(kBb, v.BB);
    WDialogPutInteger(kHb, v.HB);
    joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
    WDialogPutReal(kHcm, v.HCM, "(F9.2)");
    STCOMBCT(v.IC, kConcrete, kConcreteGradeList);
    STCOMBGJ(v.JS, kTieGrade, kSteelGradeList);
    WDialogPutMenu(kGradeList, kBeamGradeList, 4, 3, beam_grade_position(v.MS));
    STCOMBGD(v.IEC, kTieDiameter, kStirrupDiameterList);
    WDialogPutReal(kForce1, v.AS, "(F9.1)");
    WDialogPutReal(kForce2, v.ASP, "(F9.1)");
    WDialogPutInteger(kE0, v.E0);
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kAp, v.IAP);
    if (v.KSBM == 1) WDialogPutCheckBox(kOneSide, 1);
    if (v.KSBM == 0) WDialogPutCheckBox(kOneSide, 0);
    return;
  }
  if (mode != 0) return;

  WDialogGetReal(kHcm, v.HCM);
  // Mended: the areas are checked and calculated as the input data file keeps them
  // (F9.1): an A's of 1e-30 was calculated, saved as 0.0 and refused when reopened.
  WDialogGetReal(kForce1, v.AS);
  v.AS = as_kept(1, v.AS);
  WDialogGetReal(kForce2, v.ASP);
  v.ASP = as_kept(1, v.ASP);
  WDialogGetInteger(kE0, v.E0);
  // Mended: only a = 0 was refused; a blank a (-999) and a negative a' passed.
  WDialogGetInteger(kA, v.IA);
  if (!cover_accepted(v.IA)) ++ierr;
  WDialogGetInteger(kAp, v.IAP);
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
  // A blank area reads -999 and would give a negative moment; a blank Hc a top joint.
  if (v.AS < 0.0f || v.ASP < 0.0f) {
    message_box("梁纵筋截面积不能小于 0 ！", "错误！");
    ++ierr;
  }
  // Mended: the report and the book write As and A's in F7.1; the file's F9.1 let areas of
  // 100 000 mm² and more pass, which printed as asterisks.
  refuse_wide(fits(7, 1, v.AS) && fits(7, 1, v.ASP), "梁纵筋截面积太大 ！", ierr);
  if (v.HCM < 0.0f) {
    message_box("柱反弯点间距 Hc 不能小于 0 ！", "错误！");
    ++ierr;
  }
  refuse_wide(fits(7, 2, v.HCM), "柱反弯点间距 Hc 太大 ！", ierr);

  WDialogGetInteger(kBc, v.BC);
  if (v.BC == 0) {
    message_box("圆柱框架节点暂不能计算！", "暂不能用！");
    ++ierr;
  } else if (v.BC < 50) {
    message_box("输入的 bc 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.BC), "输入的 bc 太大 ！", ierr);
  WDialogGetInteger(kHc, v.HC);
  if (v.HC < 50) {
    message_box("输入的 hc 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.HC), "输入的 hc 太大 ！", ierr);
  column_size_boxes(v.BC, v.HC, ierr);
  GTCOMBET(kEta, v.ETA);
  WDialogGetInteger(kBb, v.BB);
  if (v.BB < 50) {
    message_box("输入的 Bb 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.BB), "输入的 Bb 太大 ！", ierr);
  if (v.BC > 0 && v.BB > v.BC) message_box("梁截面宽Bb不能大于节点截面宽Bc ！", "错误！");
  // Mended: the eccentricity counts on either side of the column axis (the core takes
  // |e0|); a blank e0 (-999) passed as a large negative one. A beam on the axis (e0 = 0)
  // has none to refuse, whatever its width.
  if (v.BC > 0 && v.E0 != 0 && std::abs(v.E0) > v.BC / 2 - v.BB / 2) {
    message_box("输入的 e0 不能大于bc/2-bb/2！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(kHb, v.HB);
  if (v.HB < 50) {
    message_box("输入的 Hb 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.HB), "输入的 Hb 太大 ！", ierr);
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
  if (v.BC == 0 && v.HC < 300) {
    message_box("圆截面直径 D 不得小于 300 mm！", "错误！");
    ++ierr;
  }
  GTCOMBCT(kConcrete, kConcreteGradeList, v.IC);
  note_concrete_grade(v.IC);
  GTCOMBGJ(kTieGrade, kSteelGradeList, v.JS);
  if (!grade_accepted(v.IC, v.JS)) ++ierr;
  int position = -999;
  WDialogGetMenu(kGradeList, position);
  v.MS = beam_grade_of(position);
  GTCOMBGD(kTieDiameter, kStirrupDiameterList, v.IEC);
  int checked = 0;
  WDialogGetCheckBox(kOneSide, checked);
  v.KSBM = checked == 1 ? 1 : 0;

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(5, v.BC) << "," << I(5, v.HC) << "," << I(5, v.BB) << "," << I(5, v.HB) << "," << I(5, v.IC) << ","
         << I(5, v.JS) << "," << I(5, v.IEC) << "," << I(5, v.E0) << "," << I(5, v.MS) << endl;
    file << I(5, v.IA) << "," << I(5, v.IAP) << "," << I(5, v.KSBM) << "," << F(7, 2, v.ETA) << "," << F(7, 2, v.HCM)
         << "," << F(9, 1, v.AS) << "," << F(9, 1, v.ASP) << endl;
    file << " 这是ZAVA9vude屏幕交互输入形成的输入数据文件" << endl;
    file << " Bc,Hc,Bb,Hb,IC,JS,IEc" << endl;
    file << " a,a\",KSBM,ETA,Hc,N,VJ" << endl;
  });
  WDialogSelect(103);
  joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
}

// ------------------------------------------------------------------ JGPDLGR

namespace {

// The seismic grades of list 1053 in module 302.
int seismic_grade_of(int position) { return position == 1 || position == 2 || position == 3 ? position : 3; }
int seismic_grade_position(int grade) { return grade >= 1 && grade <= 3 ? grade : 2; }

void show_legs(bool shown) {
  using namespace dlg103;
  if (shown) {
    WDialogPutString(kLegsLabel, "箍筋肢数");
    WDialogFieldState(kLegs, 1);
  } else {
    WDialogPutString(kLegsLabel, " ");
    WDialogFieldState(kLegs, 3);
  }
}

void fill_jgpdlgr(int module, long long size, const WorkingPath& path, JointVars& v) {
  using namespace dlg103;
  JointVars f = v;
  bool from_file = false;
  if (size >= 1) {
    ListReader r = ListReader::from_file(path.text());
    from_file = module == 302 ? r.read(f.BC, f.HC, f.BB, f.HB, f.IC, f.JSS, f.IEC, f.E0, f.JS, f.JZS)
                              : r.read(f.BC, f.HC, f.BB, f.HB, f.IC, f.JSS, f.IEC, f.E0, f.JS, f.JZS, f.K9);
    from_file = from_file && r.read(f.IA, f.IAP, f.KSBM, f.ETA, f.N, f.VJ);
  }
  if (!from_file) {
    WDialogPutInteger(kBc, 400);
    WDialogPutInteger(kHc, 400);
    WDialogPutInteger(kBb, 250);
    WDialogPutInteger(kHb, 500);
    WDialogPutMenu(kConcrete, kConcreteGradeList, 3, 13, 2);
    WDialogPutMenu(kTieGrade, kSteelGradeList, 3, 6, 1);
    WDialogPutMenu(kGradeList, kSeismicList, 4, 3, 3);
    WDialogPutMenu(kTieDiameter, kStirrupDiameterList, 3, 7, 1);
    WDialogPutMenu(kEta, kEtaList, 4, 3, 1);
    if (module == 303) {
      WDialogPutCheckBox(kIntensity9, 0);
      WDialogPutMenu(kSpacing, kStirrupSpacingList, 3, 8, 1);
    }
    WDialogPutReal(kHcm, 10.0, "(F7.2)");
    joint_preview(300, 300, 200, 300, 0, 0);
    WDialogPutReal(kForce1, 10.0, "(F9.2)");
    WDialogPutReal(kForce2, 20.0, "(F9.2)");
    WDialogPutInteger(kE0, 0);
    WDialogPutInteger(kA, 40);
    WDialogPutInteger(kAp, 40);
    return;
  }
  v = f;
  if (module == 302) show_legs(v.BC <= 0);
  if (module == 303) {
    if (v.K9 == 1) WDialogPutCheckBox(kIntensity9, 1);
    if (v.K9 == 0) WDialogPutCheckBox(kIntensity9, 0);
    STCOMBJJ(v.JS, kSpacing, kStirrupSpacingList);
  }
  WDialogPutInteger(kBc, v.BC);
  WDialogPutInteger(kHc, v.HC);
  WDialogPutInteger(kBb, v.BB);
  WDialogPutInteger(kHb, v.HB);
  STCOMBET(v.ETA, kEta, kEtaList);
  joint_preview(v.BC, v.HC, v.BB, v.HB, v.E0, v.KSBM);
  STCOMBCT(v.IC, kConcrete, kConcreteGradeList);
  STCOMBGJ(v.JSS, kTieGrade, kSteelGradeList);
  WDialogPutMenu(kGradeList, kSeismicList, 4, 3, seismic_grade_position(v.JS));
  STCOMBGD(v.IEC, kTieDiameter, kStirrupDiameterList);
  WDialogPutReal(kForce1, v.N, "(F9.2)");
  WDialogPutReal(kForce2, v.VJ, "(F9.2)");
  WDialogPutInteger(kE0, v.E0);
  WDialogPutInteger(kA, v.IA);
  WDialogPutInteger(kAp, v.IAP);
  if (v.KSBM == 1) WDialogPutCheckBox(kOneSide, 1);
  if (v.KSBM == 0) WDialogPutCheckBox(kOneSide, 0);
  WDialogPutInteger(kLegs, v.JZS);
}

}  // namespace

void JGPDLGR(int mode, int lpath, WorkingPath& path, int module, int& ierr, JointVars& v) {
  using namespace dlg103;
  ierr = 0;
  PATHANDNAMEF(lpath, module == 303 ? "zoq-0303.TXT" : "zoq-0302.TXT", path);
  const long long size = WInfoFileSize(path.text());
  if (mode == 1) {
    fill_jgpdlgr(module, size, path, v);
    return;
  }
  if (mode != 0) return;

  // Mended: the report and the book write N and Vj in F9.2; the file's F12.2 let forces of
  // a million kN and more pass, which printed as asterisks.
  WDialogGetReal(kForce1, v.N);
  refuse_wide(fits(9, 2, v.N), "轴力 N 太大 ！", ierr);
  WDialogGetReal(kForce2, v.VJ);
  refuse_wide(fits(9, 2, v.VJ), "节点剪力 Vj 太大 ！", ierr);
  if (module == 302 && v.VJ < 0.0f) {
    // A blank Vj reads -999.
    message_box("节点剪力 Vj 不能小于 0 ！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(kBc, v.BC);
  if (v.BC != 0 && v.BC < 50) {
    message_box("输入的 bc 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.BC), "输入的 bc 太大 ！", ierr);
  WDialogGetInteger(kHc, v.HC);
  if (v.HC < 50) {
    message_box("输入的 Hc 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.HC), "输入的 hc 太大 ！", ierr);
  if (module == 302) {
    show_legs(v.BC <= 0);
    WDialogGetInteger(kLegs, v.JZS);
    // Mended: the legs of a circular core are written in I2; a blank count read -999 and
    // printed as asterisks before the design stopped on it. Fewer than 2 legs still reach
    // the design, which stops with its own line.
    if (v.BC == 0 && v.JZS < 0) {
      message_box("箍筋肢数不能小于 0 ！", "错误！");
      ++ierr;
    } else if (v.BC == 0) {
      refuse_wide(v.JZS <= 99, "箍筋肢数太大 ！", ierr);
    }
  }
  column_size_boxes(v.BC, v.HC, ierr, "b=250 mm,h>900mm的柱暂不能配筋！");
  GTCOMBET(kEta, v.ETA);
  if (module == 303) {
    if (v.BC == 0) {
      message_box("暂不能对圆截面柱节点进行受剪承载力复核！", "错误！");
      ++ierr;
    }
    WDialogGetCheckBox(kIntensity9, v.K9);
    GTCOMBJJ(kSpacing, kStirrupSpacingList, v.JS);
    show_legs(true);
    WDialogGetInteger(kLegs, v.JZS);
    // A blank count reads -999. No legs or one leg is checked as given: Asvj = n Asv2/2
    // takes the concrete alone or the one leg.
    if (v.JZS < 0) {
      message_box("箍筋肢数不能小于 0 ！", "错误！");
      ++ierr;
    }
    // Mended: the report and the book write the legs in I2.
    refuse_wide(v.JZS <= 99, "箍筋肢数太大 ！", ierr);
  }
  WDialogGetInteger(kBb, v.BB);
  if (v.BB < 50) {
    message_box("输入的 Bb 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.BB), "输入的 Bb 太大 ！", ierr);
  if (v.BC > 0 && v.BB > v.BC) message_box("梁截面宽Bb不能大于节点截面宽Bc ！", "错误！");
  WDialogGetInteger(kHb, v.HB);
  if (v.HB < 50) {
    message_box("输入的 Hb 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  refuse_wide(size_in_lines(v.HB), "输入的 Hb 太大 ！", ierr);
  if (v.BC == 0 && v.HC < 300) {
    // Mended: a circular core below 300 mm was only named; the other dialogs refuse it.
    message_box("节点圆截面直径 D 不得小于 300 mm！", "错误！");
    ++ierr;
  }
  GTCOMBCT(kConcrete, kConcreteGradeList, v.IC);
  note_concrete_grade(v.IC);
  WDialogGetInteger(kE0, v.E0);
  if (v.BC == 0 && v.E0 != 0) {
    message_box("暂不能计算圆截面柱与梁偏心的节点！", "错误！");
    v.E0 = 0;
  } else if (v.BC > 0 && v.E0 != 0 && std::abs(v.E0) > v.BC / 2 - v.BB / 2) {
    // Mended: the eccentricity counts on either side (the core takes |e0|).
    message_box("输入的 e0 不能大于bc/2-bb/2！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(kA, v.IA);
  if (!cover_accepted(v.IA)) ++ierr;
  WDialogGetInteger(kAp, v.IAP);
  if (v.IAP < 0) {
    message_box("a's不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.HB >= 50 && v.IA > 0 && static_cast<long long>(v.HB) - v.IA - v.IAP <= 0) {
    // Mended: a non-finite value: the lever hb0 - a' of the ties divides the required
    // Asvj/s.
    message_box("梁的 hb0-a's 必须大于 0 ！", "错误！");
    ++ierr;
  }
  GTCOMBGJ(kTieGrade, kSteelGradeList, v.JSS);
  // Mended: counted, as in module 301 and the other dialogs.
  if (!grade_accepted(v.IC, v.JSS)) ++ierr;
  if (module == 302) {
    int position = -999;
    WDialogGetMenu(kGradeList, position);
    v.JS = seismic_grade_of(position);
  }
  GTCOMBGD(kTieDiameter, kStirrupDiameterList, v.IEC);
  int checked = 0;
  WDialogGetCheckBox(kOneSide, checked);
  v.KSBM = checked == 1 ? 1 : 0;
  if (v.KSBM == 1 && v.ETA > 1.01f) {
    message_box("单铡有梁节点的约束影响系数ηj不能大于1.0 ！", "错误！");
    ++ierr;
  }

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(5, v.BC) << "," << I(5, v.HC) << "," << I(5, v.BB) << "," << I(5, v.HB) << "," << I(5, v.IC) << ","
         << I(5, v.JSS) << "," << I(5, v.IEC) << "," << I(5, v.E0) << "," << I(5, v.JS) << "," << I(5, v.JZS);
    if (module == 303) file << "," << I(5, v.K9);
    file << endl;
    file << I(5, v.IA) << "," << I(5, v.IAP) << "," << I(5, v.KSBM) << "," << F(5, 2, v.ETA) << "," << F(12, 2, v.N) << ","
         << F(12, 2, v.VJ) << endl;
    if (module == 303) {
      file << " 这是ZOQJcn屏幕交互输入形成的输入数据文件" << endl;
      file << " Bc,Hc,Bb,Hb,IC,JSS,IEC,JS,JZS,K" << endl;
      for (int i = 0; i < 8; ++i) file << endl;
    } else {
      file << " 这是ZOQJoint屏幕交互输入形成的输入数据文件" << endl;
      file << " Bc,Hc,Bb,Hb,IC,JS,IEc" << endl;
    }
    file << " a,a\",KSBM,ETA,N,VJ" << endl;
  });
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
  item.fill = [](Shell& s) { J9GPDLG(1, s.lpath, s.path, 301, s.shell_ierr, s.fill_vars<J9Vars>()); };
  m.preview.blank = {dlg::kResult2, kResult3, kReport};
  m.preview.draw = [](Shell&) { redraw_joint(301); };
  Sequence& q = m.seq;
  q.button = kCalculate;
  // Mended: the section refusal tests the values just read back (the order of the
  // calculate sequence), not those of the last fill.
  q.order = "R F Z O E S2 C P";
  q.report_field = kReport;
  q.read = [](Shell& s) { J9GPDLG(0, s.lpath, s.path, 301, s.ierr, s.calc_vars<J9Vars>()); };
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
    it.fill = [code](Shell& s) { JGPDLGR(1, s.lpath, s.path, code, s.shell_ierr, s.fill_vars<JointVars>()); };
    row.preview.blank = {dlg::kResult2, kResult3, kReport};
    row.preview.draw = [code](Shell&) { redraw_joint(code); };
    Sequence& seq = row.seq;
    seq.button = kCalculate;
    seq.order = "R F Z O E S2 C P";
    seq.report_field = kReport;
    seq.read = [code](Shell& s) {
      if (code == 303) {
        WDialogPutString(kLegsLabel, "箍筋肢数");
        WDialogFieldState(kLegs, 1);
      }
      JointVars& v = s.calc_vars<JointVars>();
      JGPDLGR(0, s.lpath, s.path, code, s.ierr, v);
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
