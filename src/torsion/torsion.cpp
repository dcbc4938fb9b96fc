// The rectangular and box torsion modules 601, 602 and 604 on dialog 108: the dialog
// routine GPDLGDT and the registry rows. The calculations are in design.cpp (601),
// check.cpp (602) and box.cpp (604).
#include "torsion/torsion.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "book/figsection.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"
#include "torsion/readback.h"
#include "torsion/torsion_dialog.h"

namespace zoq {

namespace {

std::string data_file(int module) {
  char name[16];
  std::snprintf(name, sizeof name, "zoq-%04d.TXT", module);
  return name;
}

// The section of the module in the picture field: the box of 604, the rectangle of
// the others.
void preview(int module, int b, int h, int t) {
  IGrSelect(3, dlg::kPreview);
  if (module == 604) {
    BPUTFIG1(7, 16, b, h, t);
  } else {
    BPUTFIG1(1, 4, b, h, 0);
  }
}

// Whether a field of the current dialog holds nothing but blanks (it reads -999).
bool blank(int field) {
  std::string text;
  WDialogGetString(field, text);
  return text.find_first_not_of(' ') == std::string::npos;
}

// A force read back: a blank field (read as -999) would pass for a value, and a value
// wider than the F9.2 of the brief report's head could not be shown. `name` names it
// in the messages ("剪力V").
bool force_accepted(int field, const char* name, float value) {
  if (blank(field)) {
    message_box(std::string(name) + "不能空白，无此内力时输入 0 ！", "错误！");
    return false;
  }
  if (!fits(9, 2, value)) {
    message_box(std::string("输入的") + name + "值太大！", "错误！");
    return false;
  }
  return true;
}

void put_force(int field, float value) { WDialogPutReal(field, value, "(F9.2)"); }

}  // namespace

// ------------------------------------------------------------------ dialog routine

void GPDLGDT(int mode, int lpath, WorkingPath& path, int module, int& ierr, DtVars& v) {
  using namespace dlg108;
  PATHANDNAMEF(lpath, data_file(module), path);
  if (module == 601 || module == 602) WDialogPutString(kLabelFlangeH, " ");
  if (module == 604) {
    WDialogFieldState(kN, 3);
    WDialogFieldState(kM, 3);
    WDialogPutString(kLabelN, " ");
    WDialogPutString(kLabelM, " ");
  }
  for (int label : {kLabelFlangeB, kLabelFlangeHSub, kLabelFlangeBSub, kLabelZetaFlange, kLabelZetaFlangeSub}) {
    WDialogPutString(label, " ");
  }
  WDialogFieldState(kZetaFlange, 3);
  ierr = 0;
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    DtVars f = v;
    const bool from_file = size >= 1 && ListReader::from_file(path.text())
                                            .read(f.IB, f.IH, f.ICS, f.ISS, f.JSS, f.IA, f.IC, f.IDG, f.JZS, f.JTS,
                                                  f.KJZ, f.AL, f.ZETA, f.T, f.N, f.V, f.M);
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults, no preview.
      WDialogPutInteger(kB, 250);
      WDialogPutInteger(kH, 500);
      WDialogPutMenu(kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutMenu(kBarGrade, kSteelGradeList, 3, 6, 2);
      WDialogPutMenu(kTieGrade, kSteelGradeList, 3, 6, 2);
      WDialogPutMenu(kTieDiameter, kStirrupDiameterList, 3, 7, 1);
      WDialogPutInteger(kCover, 30);
      WDialogPutInteger(kA, 40);
      WDialogPutInteger(kLegs, 2);
      if (module == 601) {
        WDialogPutMenu(kZeta, kZetaList, 3, 8, 3);
        put_force(kT, v.T);
        put_force(kN, v.N);
        put_force(kV, v.V);
        put_force(kM, v.M);
        put_force(kLoadDistance, v.AL);
      } else if (module == 602) {
        put_force(kV, v.V);
        put_force(kLoadDistance, v.N);
        WDialogPutInteger(kSpacing, 100);
      } else if (module == 604) {
        WDialogPutInteger(kFlangeThick, 100);
        WDialogPutMenu(kZeta, kZetaList, 3, 8, 3);
        put_force(kT, v.T);
        put_force(kV, v.V);
      }
      return;
    }
    v = f;
    preview(module, v.IB, v.IH, v.JTS);
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    STCOMBCT(v.ICS, kConcrete, kConcreteGradeList);
    STCOMBGJ(v.ISS, kBarGrade, kSteelGradeList);
    STCOMBGJ(v.JSS, kTieGrade, kSteelGradeList);
    STCOMBGD(v.IDG, kTieDiameter, kStirrupDiameterList);
    if (module == 601) {
      STCOMBZT(v.ZETA, kZeta, kZetaList);
      put_force(kT, v.T);
      put_force(kN, v.N);
      put_force(kV, v.V);
      put_force(kM, v.M);
      if (v.KJZ == 0) WDialogPutCheckBox(kConcentrated, 0);
      if (v.KJZ == 1) WDialogPutCheckBox(kConcentrated, 1);
      put_force(kLoadDistance, v.AL);
    } else if (module == 602) {
      put_force(kV, v.V);
      put_force(kLoadDistance, v.N);
      if (v.N < 0.001f) {
        message_box("AstL不能≤ 0 ！", "错误！");
        ierr = 1;
      }
      WDialogPutInteger(kSpacing, v.JTS);
      if (v.JTS <= 0) {
        message_box("箍筋间距s不能≤ 0 ！", "错误！");
        ierr = 1;
      }
    } else if (module == 604) {
      WDialogPutInteger(kFlangeThick, v.JTS);
      STCOMBZT(v.ZETA, kZeta, kZetaList);
      put_force(kT, v.T);
      put_force(kV, v.V);
    }
    WDialogPutInteger(kCover, v.IC);
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kLegs, v.JZS);
    if (v.IH > 800 && v.IDG < 8) message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return;
  }
  if (mode != 0) return;

  auto read_torque = [&] {
    WDialogGetReal(kT, v.T);
    if (v.T < 0.001f) {
      message_box("扭矩不能≤ 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(9, 2, v.T)) {
      message_box("输入的扭矩T值太大！", "错误！");
      ierr = 1;
    }
  };
  // Mended: a negative shear (a blank field reads -999) was taken as no shear at all.
  auto read_shear = [&] {
    WDialogGetReal(kV, v.V);
    if (!force_accepted(kV, "剪力V", v.V)) {
      ierr = 1;
    } else if (v.V < 0.0f) {
      message_box("剪力V不能小于 0 ！", "错误！");
      ierr = 1;
    }
  };
  if (module == 601) {
    read_torque();
    // Mended: a blank N read as a tension of 999 kN, a blank M or distance as -999.
    WDialogGetReal(kN, v.N);
    if (!force_accepted(kN, "轴力N", v.N)) ierr = 1;
    read_shear();
    WDialogGetReal(kM, v.M);
    if (!force_accepted(kM, "弯矩M", v.M)) ierr = 1;
    GTCOMBZT(kZeta, kZetaList, v.ZETA);
    int checked = 0;
    WDialogGetCheckBox(kConcentrated, checked);
    v.KJZ = checked == 1 ? 1 : 0;
    WDialogGetReal(kLoadDistance, v.AL);
    if (blank(kLoadDistance)) {
      message_box("集中力距支座的距离不能空白，无集中力时输入 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(7, 2, v.AL)) {
      message_box("输入的集中力距支座的距离太大！", "错误！");
      ierr = 1;
    } else if (v.KJZ == 1 && v.AL < 0.0f) {
      // A load at the support itself (a = 0) gives λ = 0, which the calculation raises
      // to 1.5 as formula 6.3.4-2 does; a distance below 0 is none.
      message_box("集中荷载为主时，集中力距支座的距离不能小于 0 ！", "错误！");
      ierr = 1;
    }
  } else if (module == 602) {
    read_shear();
    WDialogGetReal(kLoadDistance, v.N);
    if (v.N < 0.001f) {
      message_box("AstL不能≤ 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(7, 1, v.N)) {
      message_box("输入的抗扭纵筋面积AstL太大！", "错误！");
      ierr = 1;
    }
    WDialogGetInteger(kSpacing, v.JTS);
    if (v.JTS <= 0) {
      message_box("箍筋间距s不能≤ 0 ！", "错误！");
      ierr = 1;
    } else if (v.JTS > 9999) {
      message_box("箍筋间距s不能大于 9999 mm！", "错误！");
      ierr = 1;
    }
    v.ZETA = 1.2f;
    v.T = 0.0f;
  } else if (module == 604) {
    v.N = 0.0f;
    // Mended: the moment, the load type and the load distance are not fields of the
    // box; what another module left in them must not reach this design.
    v.M = 0.0f;
    v.KJZ = 0;
    v.AL = 0.0f;
    WDialogGetInteger(kFlangeThick, v.JTS);
    if (v.JTS < 50) {
      message_box("壁厚t不能＜50mm ！", "错误！");
      ierr = 1;
    } else if (v.JTS > 999) {
      message_box("壁厚t不能大于 999 mm！", "错误！");
      ierr = 1;
    }
    GTCOMBZT(kZeta, kZetaList, v.ZETA);
    read_torque();
    read_shear();
  }

  WDialogGetInteger(kB, v.IB);
  const bool b_ok = size_accepted("b", v.IB, 9999);
  if (!b_ok) ++ierr;
  WDialogGetInteger(kH, v.IH);
  const bool h_ok = size_accepted("h", v.IH, 9999);
  if (!h_ok) ++ierr;
  if (module == 604 && b_ok && h_ok && v.JTS >= 50 && 2LL * v.JTS >= std::min(v.IB, v.IH)) {
    // Mended: outside the method: the void of the box, (b - 2t) x (h - 2t), would vanish
    // and the section would be no box.
    message_box("壁厚t过大，箱形截面的内孔尺寸b-2t和h-2t必须大于 0 ！", "错误！");
    ++ierr;
  }
  GTCOMBCT(kConcrete, kConcreteGradeList, v.ICS);
  note_concrete_grade(v.ICS);
  GTCOMBGJ(kBarGrade, kSteelGradeList, v.ISS);
  if (v.ISS == 600) {
    message_box("此功能对600级钢筋暂不能计算！", "提示！");
    ierr = 1;
  }
  GTCOMBGJ(kTieGrade, kSteelGradeList, v.JSS);
  if (!grade_accepted(v.ICS, v.ISS)) ierr = 1;
  if (!grade_accepted(v.ICS, v.JSS)) ierr = 1;
  GTCOMBGD(kTieDiameter, kStirrupDiameterList, v.IDG);
  WDialogGetInteger(kCover, v.IC);
  if (v.IC == 0) {
    message_box("保护层厚度不能是 0 ！", "错误！");
    ierr = 1;
  } else if (v.IC < 0) {
    // A blank field reads -999.
    message_box("保护层厚度不能小于 0 ！", "错误！");
    ++ierr;
  } else if (b_ok && h_ok && (2LL * v.IC >= v.IB || 2LL * v.IC >= v.IH)) {
    // Mended: a non-finite value: the core (b - 2c) x (h - 2c) that the ties enclose would
    // vanish, and Acor and ucor divide; compared in 64 bits, so that a cover of
    // 2^31 - 1 mm is refused instead of overflowing.
    message_box("保护层厚度过大，截面核心尺寸b-2c和h-2c必须大于 0 ！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(kA, v.IA);
  check_bar_distance(v.IA, v.IH, h_ok, ierr);
  WDialogGetInteger(kLegs, v.JZS);
  check_ties(v.JZS, v.IH, v.IDG, ierr);

  // The file keeps what was read, whatever the checks found.
  write_data_file(path, ierr, [&](Unit& file) {
    file << I(5, v.IB) << "," << I(5, v.IH) << "," << I(5, v.ICS) << "," << I(5, v.ISS) << "," << I(5, v.JSS) << ","
         << I(4, v.IA) << "," << I(4, v.IC) << "," << I(4, v.IDG) << "," << I(4, v.JZS) << "," << I(4, v.JTS) << ","
         << I(4, v.KJZ) << "," << F(12, 2, v.AL) << "," << F(12, 2, v.ZETA) << "," << F(12, 2, v.T) << ","
         << F(12, 2, v.N) << "," << F(12, 2, v.V) << "," << F(12, 2, v.M) << endl;
    file << " 这是ZOQ-TORS屏幕交互输入形成的输入数据文件" << endl;
    if (module == 601) file << " IB,IH,ICS,ISS,JSS,IA,IC,IDG,JZS,JTS,KJZ,AL,ζ,T,N,V,M" << endl;
    if (module == 602) file << " IB,IH,ICS,ISS,JSS,IA,IC,IDG,JZS,JTS,KJZ,AL,ζ,T,Astl,V,S" << endl;
    if (module == 604) file << " IB,IH,ICS,ISS,JSS,IA,IC,0,JTS,KJZ,AL,ζ,T,Astl,V,S" << endl;
  });
  WDialogSelect(108);
  preview(module, v.IB, v.IH, v.JTS);
}

// ------------------------------------------------------------------ registry rows

namespace {

// The rows that 601, 602 and 604 share: dialog 108 at its closed height of 215 with the
// report pane of 370, the module's own fields hidden and labels blanked after the show.
ModuleRow row(int code, const char* title, const char* report) {
  using namespace dlg108;
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 370;
  r.pane_closed = 215;
  InputItem& item = r.item;
  item.dialog = 108;
  item.height = 215;
  item.lock = 6;
  item.title = title;
  item.title_after_show = true;
  item.fill = [code](Shell& s) { GPDLGDT(1, s.lpath, s.path, code, s.shell_ierr, s.fill_vars<DtVars>()); };
  r.preview.pane_height = code == 604 ? 0 : 215;
  r.preview.draw = [code](Shell&) {
    int b = 0, h = 0, t = 0;
    WDialogGetInteger(kB, b);
    WDialogGetInteger(kH, h);
    if (code == 604) {
      WDialogGetInteger(kFlangeThick, t);
      BPUTFIG1(7, 16, b, h, t);
    } else {
      BPUTFIG1(1, 4, b, h, 0);
    }
  };
  Sequence& q = r.seq;
  q.button = kCalculate;
  q.order = "R F O E S C P";
  q.report_field = kReport;
  q.read = [code](Shell& s) { GPDLGDT(0, s.lpath, s.path, code, s.ierr, s.calc_vars<DtVars>()); };
  q.figures = {[code](Shell& s) {
    const DtVars& v = s.calc_vars<DtVars>();
    if (code == 604) {
      BPUTFIG1(7, 16, v.IB, v.IH, v.JTS);
    } else {
      BPUTFIG1(1, 4, v.IB, v.IH, 0);
    }
  }};
  return r;
}

}  // namespace

void register_torsion(Registry& r) {
  using namespace dlg108;
  r.add_dialog(dialog108());

  ModuleRow design = row(601, "ZOQ-601矩形截面受扭配筋计算", "矩形截面受扭设计.OUT");
  design.item.edits = {{FieldEdit::Blank, kLabelSpacing, ""},    {FieldEdit::Hide, kSpacing, ""},
                       {FieldEdit::Hide, kFlangeWidth, ""},      {FieldEdit::Hide, kFlangeThick, ""},
                       {FieldEdit::Hide, kZetaFlange, ""},       {FieldEdit::Hide, kLabelZetaFlange, ""}};
  design.seq.calc = [](Shell& s) { ZOQTORS(s.calc_vars<DtVars>()); };
  r.add(design);

  ModuleRow check = row(602, "ZOQ-602矩形截面纯扭或剪扭构件承载力复核", "矩形截面纯扭复核.OUT");
  check.item.edits = {{FieldEdit::Text, kLabelLoadDistance, "抗扭纵筋Astl/mm^2"},
                      {FieldEdit::Blank, kLabelZeta, ""},
                      {FieldEdit::Blank, kLabelZetaFlangeSub, ""},
                      {FieldEdit::Blank, kLabelT, ""},
                      {FieldEdit::Blank, kLabelN, ""},
                      {FieldEdit::Blank, kLabelM, ""}};
  for (int id : {kFlangeWidth, kFlangeThick, kConcentrated, kLabelZetaFlange, kZeta, kZetaFlange, kT, kN, kM}) {
    check.item.edits.push_back({FieldEdit::Hide, id, ""});
  }
  check.seq.calc = [](Shell& s) { ZOQTORC(s.calc_vars<DtVars>()); };
  r.add(check);

  ModuleRow box = row(604, "ZOQ-604箱形截面受扭配筋计算", "箱形截面受扭设计.OUT");
  box.item.edits = {{FieldEdit::Text, kLabelFlangeH, "壁厚t"}, {FieldEdit::Text, kLabelZeta, "纵筋箍筋强度比ζ"}};
  for (int id : {kLabelFlangeHSub, kLabelFlangeB, kLabelFlangeBSub, kLabelSpacing, kLabelZetaFlange,
                 kLabelZetaFlangeSub}) {
    box.item.edits.push_back({FieldEdit::Blank, id, ""});
  }
  for (int id : {kSpacing, kFlangeWidth, kZetaFlange, kLabelLoadDistance, kLoadDistance, kConcentrated}) {
    box.item.edits.push_back({FieldEdit::Hide, id, ""});
  }
  box.seq.calc = [](Shell& s) { ZOQTORB(s.calc_vars<DtVars>()); };
  r.add(box);
}

}  // namespace zoq
