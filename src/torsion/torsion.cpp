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
#include "modules/fields.h"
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

// A force read back: a blank field (read as -999) would pass for a value, and a value
// wider than the F9.2 of the brief report's head could not be shown. `name` names it
// in the messages ("剪力V").
bool force_accepted(int field, const char* name, float value) {
  if (field_blank(field)) {
    message_box(std::string(name) + "不能空白，无此内力时输入 0 ！", "错误！");
    return false;
  }
  if (!fits(9, 2, value)) {
    message_box(std::string("输入的") + name + "值太大！", "错误！");
    return false;
  }
  return true;
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

void check_torque(DtVars& v, int& ierr) {
  if (v.T < 0.001f) {
    message_box("扭矩不能≤ 0 ！", "错误！");
    ierr = 1;
  } else if (!fits(9, 2, v.T)) {
    message_box("输入的扭矩T值太大！", "错误！");
    ierr = 1;
  }
}

// Mended: a negative shear (a blank field reads -999) was taken as no shear at all.
void check_shear(DtVars& v, int& ierr) {
  if (!force_accepted(dlg108::kV, "剪力V", v.V)) {
    ierr = 1;
  } else if (v.V < 0.0f) {
    message_box("剪力V不能小于 0 ！", "错误！");
    ierr = 1;
  }
}

using Table108 = FieldTable<DtVars>;

// ζ by its list, 1.2 by default.
Choice<float> zeta_ratios() { return {STCOMBZT, GTCOMBZT, kZetaList, 3, 8, 3}; }

// A force of the record in its field, shown in F9.2, in its slot of the file.
Table108& force(Table108& t, int id, float DtVars::*m, const char* name, int slot) {
  return t.real(id, m, F_(12, 2), name, "(F9.2)").at(1, slot).otherwise([id, m](const DtVars& v) {
    put_force_field(id, v.*m);
  });
}

// A slot of the record that this module neither shows nor reads, or sets itself.
void not_asked(Table108& t, std::function<void(DtVars&)> set = {}) {
  t.fills({}).otherwise({}).reads(set ? std::move(set) : [](DtVars&) {});
}

// The fields of 601: the torque, N, V and M, ζ, the load type and its distance.
void design_rows(Table108& t) {
  using namespace dlg108;
  using V = DtVars;
  force(t, kT, &V::T, "T", 13);
  t.check({kT}, check_torque);
  // Mended: a blank N read as a tension of 999 kN, a blank M or distance as -999.
  force(t, kN, &V::N, "N", 14);
  // Mended: a force, moment or distance that the input data file writes as 0 but that
  // is not 0 is refused: calculated as the file keeps it, it would be calculated as
  // none, and the dialog opened again would show 0.
  t.refused_unless_kept("轴力N应为 0 或绝对值不小于 0.005 kN！");
  t.check({kN}, [](V& v, int& ierr) {
    if (!force_accepted(kN, "轴力N", v.N)) ierr = 1;
  });
  force(t, kV, &V::V, "V", 15);
  t.refused_unless_kept("剪力V应为 0 或不小于 0.005 kN！");
  t.check({kV}, check_shear);
  force(t, kM, &V::M, "M", 16);
  t.refused_unless_kept("弯矩M应为 0 或绝对值不小于 0.005 kN·m！");
  t.check({kM}, [](V& v, int& ierr) {
    if (!force_accepted(kM, "弯矩M", v.M)) ierr = 1;
  });
  t.grade(kZeta, &V::ZETA, F_(12, 2), "ζ", zeta_ratios()).at(1, 12);
  concentrated_load_box(t, &V::KJZ, I_(4), "KJZ", 10);
  force(t, kLoadDistance, &V::AL, "AL", 11);
  t.refused_unless_kept("集中力距支座的距离应为 0 或不小于 0.005 m！");
  // The load type only chooses the message: a distance below 0 is refused either way.
  t.check({kLoadDistance}, [](V& v, int& ierr) {
    if (field_blank(kLoadDistance)) {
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
    } else if (v.AL < 0.0f) {
      // Mended: outside the method: a distance below 0 is no place on the beam; it was
      // kept and shown again whenever the load was not mainly concentrated.
      message_box("集中力距支座的距离不能小于 0 ！", "错误！");
      ierr = 1;
    }
  });
  t.integer(kSpacing, &V::JTS, I_(4), "JTS").at(1, 9);
  not_asked(t);
}

// The fields of 602: V, the torsion bars Astl and the spacing s of the ties.
void check_rows(Table108& t) {
  using namespace dlg108;
  using V = DtVars;
  force(t, kV, &V::V, "V", 15);
  t.refused_unless_kept("剪力V应为 0 或不小于 0.005 kN！");
  t.check({kV}, check_shear);
  // The torsion bars Astl (mm²) in the field and the slot of the load's distance N.
  force(t, kLoadDistance, &V::N, "Astl", 14);
  t.check({kLoadDistance}, [](V& v, int& ierr) {
    if (v.N < 0.001f) {
      message_box("AstL不能≤ 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(7, 1, v.N)) {
      message_box("输入的抗扭纵筋面积AstL太大！", "错误！");
      ierr = 1;
    }
  });
  t.integer(kSpacing, &V::JTS, I_(4), "JTS").at(1, 9).preset(100);
  t.check({kSpacing}, [](V& v, int& ierr) {
    if (v.JTS <= 0) {
      message_box("箍筋间距s不能≤ 0 ！", "错误！");
      ierr = 1;
    } else if (v.JTS > 9999) {
      message_box("箍筋间距s不能大于 9999 mm！", "错误！");
      ierr = 1;
    }
  });
  t.grade(kZeta, &V::ZETA, F_(12, 2), "ζ", zeta_ratios()).at(1, 12);
  not_asked(t, [](V& v) { v.ZETA = 1.2f; });
  t.real(kT, &V::T, F_(12, 2), "T", "(F9.2)").at(1, 13);
  not_asked(t, [](V& v) { v.T = 0.0f; });
  t.control(kConcentrated, &V::KJZ, I_(4), "KJZ", {}, {}).at(1, 10);
  not_asked(t);
  t.real(kLoadDistance, &V::AL, F_(12, 2), "AL", "(F9.2)").at(1, 11);
  not_asked(t);
  t.real(kM, &V::M, F_(12, 2), "M", "(F9.2)").at(1, 16);
  not_asked(t);
}

// The fields of the box 604: the wall t, ζ, the torque and V.
void box_rows(Table108& t) {
  using namespace dlg108;
  using V = DtVars;
  t.real(kN, &V::N, F_(12, 2), "N", "(F9.2)").at(1, 14);
  not_asked(t, [](V& v) { v.N = 0.0f; });
  // Mended: the moment, the load type and the load distance are not fields of the
  // box; what another module left in them must not reach this design.
  t.real(kM, &V::M, F_(12, 2), "M", "(F9.2)").at(1, 16);
  not_asked(t, [](V& v) { v.M = 0.0f; });
  t.control(kConcentrated, &V::KJZ, I_(4), "KJZ", {}, {}).at(1, 10);
  not_asked(t, [](V& v) { v.KJZ = 0; });
  t.real(kLoadDistance, &V::AL, F_(12, 2), "AL", "(F9.2)").at(1, 11);
  not_asked(t, [](V& v) { v.AL = 0.0f; });
  t.integer(kFlangeThick, &V::JTS, I_(4), "JTS").at(1, 9).preset(100);
  t.check({kFlangeThick}, [](V& v, int& ierr) {
    if (v.JTS < 50) {
      message_box("壁厚t不能＜50mm ！", "错误！");
      ierr = 1;
    } else if (v.JTS > 999) {
      message_box("壁厚t不能大于 999 mm！", "错误！");
      ierr = 1;
    }
  });
  t.grade(kZeta, &V::ZETA, F_(12, 2), "ζ", zeta_ratios()).at(1, 12);
  force(t, kT, &V::T, "T", 13);
  t.check({kT}, check_torque);
  force(t, kV, &V::V, "V", 15);
  t.refused_unless_kept("剪力V应为 0 或不小于 0.005 kN！");
  t.check({kV}, check_shear);
}

// The fields of one module in the order it reads them back. The file's record is the
// same for the three: 602 keeps Astl in the slot of N and s in that of the wall t, and
// what a module does not ask for is written as the record holds it.
FieldTable<DtVars> make_fields108(int module) {
  using namespace dlg108;
  using V = DtVars;
  FieldTable<V> t(data_file(module));
  // The forces and the distance are calculated as the input data file keeps them
  // (F12.2), so that the dialog opened again gives the same result.
  t.calculated_as_kept();
  if (module == 601) {
    design_rows(t);
  } else if (module == 602) {
    check_rows(t);
  } else {
    box_rows(t);
  }

  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(250);
  t.at_least(50, "输入的 b 不能小于允许值 50 mm！").at_most(9999, "输入的 b 不能大于允许值 9999 mm！");
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(500);
  t.at_least(50, "输入的 h 不能小于允许值 50 mm！").at_most(9999, "输入的 h 不能大于允许值 9999 mm！");
  if (module == 604) {
    t.check({kB, kH, kFlangeThick}, [](V& v, int& ierr) {
      if (sized(v.IB) && sized(v.IH) && v.JTS >= 50 && 2LL * v.JTS >= std::min(v.IB, v.IH)) {
        // Mended: outside the method: the void of the box, (b - 2t) x (h - 2t), would
        // vanish and the section would be no box.
        message_box("壁厚t过大，箱形截面的内孔尺寸b-2t和h-2t必须大于 0 ！", "错误！");
        ++ierr;
      }
    });
  }
  grade_rows(t);
  t.grade(kTieDiameter, &V::IDG, I_(4), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
      .at(1, 7);
  t.integer(kCover, &V::IC, I_(4), "IC").at(1, 6).preset(30);
  t.check({kCover}, [](V& v, int& ierr) {
    if (v.IC == 0) {
      message_box("保护层厚度不能是 0 ！", "错误！");
      ierr = 1;
    } else if (v.IC < 0) {
      // A blank field reads -999.
      message_box("保护层厚度不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.check({kCover, kB, kH}, [](V& v, int& ierr) {
    if (v.IC > 0 && sized(v.IB) && sized(v.IH) && (2LL * v.IC >= v.IB || 2LL * v.IC >= v.IH)) {
      // Mended: a non-finite value: the core (b - 2c) x (h - 2c) that the ties enclose
      // would vanish, and Acor and ucor divide; compared in 64 bits, so that a cover of
      // 2^31 - 1 mm is refused instead of overflowing.
      message_box("保护层厚度过大，截面核心尺寸b-2c和h-2c必须大于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.integer(kA, &V::IA, I_(4), "IA").at(1, 5).preset(40);
  bar_distance_checks(t);
  t.integer(kLegs, &V::JZS, I_(4), "JZS").at(1, 8).preset(2);
  tie_checks(t);
  t.note(" 这是ZOQ-TORS屏幕交互输入形成的输入数据文件");
  if (module == 601) t.names(1, {" IB,IH,ICS,ISS,JSS,IA,IC,IDG,JZS,JTS,KJZ,AL,ζ,T,N,V,M"});
  if (module == 602) t.names(1, {" IB,IH,ICS,ISS,JSS,IA,IC,IDG,JZS,JTS,KJZ,AL,ζ,T,Astl,V,S"});
  if (module == 604) t.names(1, {" IB,IH,ICS,ISS,JSS,IA,IC,0,JTS,KJZ,AL,ζ,T,Astl,V,S"});
  return t;
}

const FieldTable<DtVars>& fields108(int module) {
  static const FieldTable<DtVars> t601 = make_fields108(601);
  static const FieldTable<DtVars> t602 = make_fields108(602);
  static const FieldTable<DtVars> t604 = make_fields108(604);
  return module == 602 ? t602 : module == 604 ? t604 : t601;
}

// The labels and fields that dialog 108 does not show for the module.
void module_fields(int module) {
  using namespace dlg108;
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
}

}  // namespace

void GPDLGDT(DialogContext& c, DtVars& v) {
  module_fields(c.module);
  const bool from_file = fields108(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    preview(c.module, v.IB, v.IH, v.JTS);
    if (c.module == 602 && v.N < 0.001f) {
      message_box("AstL不能≤ 0 ！", "错误！");
      c.ierr = 1;
    }
    if (c.module == 602 && v.JTS <= 0) {
      message_box("箍筋间距s不能≤ 0 ！", "错误！");
      c.ierr = 1;
    }
    if (v.IH > 800 && v.IDG < 8) message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return;
  }
  fields108(c.module).read_back(c, v);
  WDialogSelect(108);
  preview(c.module, v.IB, v.IH, v.JTS);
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
  item.fill = fill_hook<DtVars>(code, GPDLGDT);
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
  q.read = read_hook<DtVars>(code, GPDLGDT);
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
