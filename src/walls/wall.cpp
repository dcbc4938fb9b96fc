// Module 901, the design of a shear wall pier: dialog 115, its dialog routine and the
// registry row. The calculation is in wallcalc.cpp with the normal sections in
// wall_section_gb50010.cpp, the end reinforcement in endbars.cpp.
#include "walls/wall.h"

#include <algorithm>
#include <climits>
#include <string>

#include "book/figio.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"
#include "walls/wall_lists.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; the sizes, the two method choices, the materials, the
// seismic data and the loads in groups to its right; the results under them. The brief
// report fills the pane below the closed height of 205.
DialogResource dialog115() {
  using namespace dlg115;
  DialogBuilder d(115, "ZOQ-901剪力墙配筋计算", 603, 370);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 140);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 170).cells({{0, 18}, {2, 58}, {5, 18}, {2, 58}});
  d.pair(1002, "b", kB, ControlKind::Integer).pair(1004, "h", kH, ControlKind::Integer);
  d.pair(1005, "bf", kBf, ControlKind::Real, "0.").pair(1006, "hf", kHf, ControlKind::Real, "0.");
  d.pair(1008, "b\"f", kBfp, ControlKind::Real, "0.").pair(1010, "h\"f", kHfp, ControlKind::Real, "0.");
  d.pair(1011, "a", kA, ControlKind::Spin).pair(1012, "a\"", kAp, ControlKind::Spin);
  d.end_frame();

  d.frame(1030, "计算方法", 130, 77, 82).cells({{0, 72}});
  d.cell(kConcreteCode, ControlKind::Radio, "混规方法").cell(kTallBuilding, ControlKind::Radio, "高规方法");
  d.end_frame();
  d.frame(1031, "按混规方法选", 216, 77, 84).cells({{0, 76}});
  d.cell(kHswOneSide, ControlKind::Radio, "hsw=h0-a'").cell(kHswBothSides, ControlKind::Radio, "hsw=h0-a-2a'");
  d.end_frame();
  for (int id : {kConcreteCode, kTallBuilding}) d.control(id).group = kConcreteCode;
  for (int id : {kHswOneSide, kHswBothSides}) d.control(id).group = kHswOneSide;
  d.control(kConcreteCode).checked = true;
  d.control(kHswBothSides).checked = true;

  d.frame(1009, "材料(输入)", 304, 3, 120, 84).cells({{0, 56}, {1, 54}});
  d.pair(1014, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1015, "墙端筋强度", kEndBars, ControlKind::Menu);
  d.pair(1017, "分布筋强度", kWebBars, ControlKind::Menu);
  d.pair(1018, "水平筋间距s", kSpacing, ControlKind::Menu);
  d.cells({{0, 56}, {1, 44}, {2, 10}});
  d.pair(1019, "分布筋配筋率", kRatio, ControlKind::Real, "0.0000").cell(1020, "%");
  d.end_frame();

  d.frame(1022, "抗震(输入)", 304, 90, 120, 56).cells({{0, 56}, {1, 54}});
  d.pair(1027, "抗震等级", kGrade, ControlKind::Menu);
  d.pair(1029, "重要性系数γo", kImportance, ControlKind::Menu);
  d.pair(1032, "剪力增大系数", kShearFactor, ControlKind::Menu);
  d.end_frame();

  d.frame(1013, "荷载(输入)", 428, 3, 170, 84).cells({{0, 108}, {1, 52}});
  d.pair(1033, "弯矩设计值/kN·m", kM, ControlKind::Real, "0.00");
  d.pair(1034, "轴向力设计值/kN", kN, ControlKind::Real, "0.00");
  d.pair(1038, "剪力设计值/kN", kV, ControlKind::Real, "0.00");
  d.pair(1041, "重力荷载代表值作用轴力/kN", kN0, ControlKind::Real, "0.00");
  d.pair(1044, "墙长lc/m", kHeight, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(1045, "墙端与楼层", 428, 90, 170, 56).cells({{0, 150}});
  d.cell(kConstrained, ControlKind::CheckBox, "约束边缘构件");
  d.cell(kStrengthened, ControlKind::CheckBox, "底部加强部位");
  d.cell(kFirstStorey, ControlKind::CheckBox, "首层墙；");
  d.end_frame();

  // The two result lines, the buttons in a band beside them.
  d.frame(1024, "输出结果", 5, 150, 593, 52).rows(11, 14).cells({{0, 420, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(10, 14).cells({{8, 48, 13}, {4, 56, 13}, {4, 44, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 208, 593, 158);

  for (int id : {kBfp, kHfp, kBf, kHf}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F8.0)";
  }
  for (int id : {kM, kV, kN0}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  for (int id : {kM, kN, kHeight, kV, kN0}) d.control(id).format = "(F8.2)";
  d.control(kRatio).lo = 0.0;
  d.control(kRatio).hi = 0.34028e39;
  d.control(kRatio).format = "(F8.4)";
  for (int id : {kA, kAp, kH, kB}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

int wall_hsw(const WallVars& v) {
  // Mended: formed in 64 bits, so that an a or a' of billions (before its refusal)
  // gives a negative hsw instead of wrapping round to a positive one.
  const long long h = v.H;
  const long long a = static_cast<long long>(v.IA) + v.IAB;
  const long long hsw = v.KH == 0 && v.KSW == 1 ? h - a : h - 2 * a;
  return static_cast<int>(std::clamp<long long>(hsw, INT_MIN, INT_MAX));
}

namespace {

void preview(const WallVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({0, v.B, v.H, v.BF, v.HF, v.BFB, v.HFB, 0.0f});
}

// A check box from a saved flag: 1 checks, 0 unchecks, any other value leaves it.
void put_flag(int field, int flag) {
  if (flag == 1) WDialogPutCheckBox(field, 1);
  if (flag == 0) WDialogPutCheckBox(field, 0);
}

// A flag of the record in a check box of its own.
FieldTable<WallVars>& flag(FieldTable<WallVars>& t, int id, int WallVars::*m, std::string name) {
  return t.control(
      id, m, I_(2), std::move(name), [id, m](const WallVars& v) { put_flag(id, v.*m); },
      [id, m](WallVars& v) { WDialogGetCheckBox(id, v.*m); });
}

// A value for an Fw.d field of the input data file.
bool wall_fits_file(const char* name, int w, int d, float value) {
  if (fits(w, d, value)) return true;
  message_box(std::string("输入的") + name + "太大！", "错误！");
  return false;
}

// The flange pair at one end: both zero or both given.
bool flange_pair(float width, float depth, const char* message) {
  if ((width < 0.1f && depth >= 0.1f) || (width > 0.1f && depth < 0.1f)) {
    message_box(message, "错误！");
    return false;
  }
  return true;
}

// The flanges against the web and against each other, after the section.
void flange_checks(FieldTable<WallVars>& t) {
  using namespace dlg115;
  using V = WallVars;
  // Mended: a flange as wide as the web was refused, though the message bounds the width
  // only below b ("不应小于b"); it is accepted and calculated as no flange.
  t.check({kBfp, kB}, [](V& v, int& ierr) {
    if (v.BFB > 0.01f && v.BFB < static_cast<float>(v.B)) {
      message_box("b'f不应小于b！", "错误！");
      ++ierr;
    }
  });
  t.check({kBf, kB}, [](V& v, int& ierr) {
    if (v.BF > 0.01f && static_cast<float>(v.B) > v.BF) {
      message_box("b'f不应小于b！", "错误！");
      ++ierr;
    }
  });
  // Mended: a flange given by its width or its thickness alone only informed, and a
  // width of 0 with a thickness then entered the section area as (0 - b) h'f, a
  // negative area. Both pairs are refused, as the other flanged dialogs refuse them.
  t.check({kBfp, kHfp}, [](V& v, int& ierr) {
    if (!flange_pair(v.BFB, v.HFB, "b'f与h'f应同为0或同＞0！")) ++ierr;
  });
  // Mended: a flange as deep as the wall was refused, though the message bounds it only
  // above h ("不能大于h").
  t.check({kHfp, kH}, [](V& v, int& ierr) {
    if (static_cast<float>(v.H) < v.HFB) {
      message_box("h’f不能大于h！", "错误！");
      ++ierr;
    }
  });
  t.check({kBf, kHf}, [](V& v, int& ierr) {
    if (!flange_pair(v.BF, v.HF, "bf与hf应同为0或同＞0！")) ++ierr;
  });
  t.check({kHf, kH}, [](V& v, int& ierr) {
    if (static_cast<float>(v.H) < v.HF) {
      message_box("hf不能大于h！", "错误！");
      ++ierr;
    }
  });
  // The field ranges keep the flanges at 0 or above; a blank field reads -999.
  t.check({kBf, kHf, kBfp, kHfp}, [](V& v, int& ierr) {
    if (std::min({v.BF, v.HF, v.BFB, v.HFB}) < 0.0f) {
      message_box("bf、hf、b'f、h'f不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
}

// a and a' against 0 and against h, and the method against the flanges, after a'.
void cover_checks(FieldTable<WallVars>& t) {
  using namespace dlg115;
  using V = WallVars;
  // Mended: a and a' were refused only when exactly 0; a blank field (-999) or an a + a'
  // that leaves no zone of distributed bars (hsw <= 0) reached the calculation, which
  // divides by hsw / h0.
  t.check({kA}, [](V& v, int& ierr) {
    if (v.IA == 0) {
      message_box("钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
      ++ierr;
    } else if (v.IA < 0) {
      message_box("钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.check({kAp}, [](V& v, int& ierr) {
    if (v.IAB == 0) {
      message_box("受压钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
      ++ierr;
    } else if (v.IAB < 0) {
      message_box("受压钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  // hsw of the method and of its choice for the concrete code.
  t.check({kA, kAp, kH, kConcreteCode, kHswOneSide}, [](V& v, int& ierr) {
    if (v.IA > 0 && v.IAB > 0 && wall_hsw(v) <= 0) {
      message_box("a、a'太大，均匀配置纵向分布钢筋区段的高度hsw≤ 0 ！", "错误！");
      ++ierr;
    }
  });
  t.check({kConcreteCode, kBfp, kBf, kHfp, kHf}, [](V& v, int& ierr) {
    if (v.KH == 0 && (v.BFB != v.BF || v.HFB != v.HF)) {
      message_box("非对称翼缘墙请选用《高规》方法计算！", "提示！");
      ++ierr;
    }
  });
}

// What the input data file could not keep is refused, so that no value is calculated
// that was not saved.
void file_width_checks(FieldTable<WallVars>& t) {
  using namespace dlg115;
  using V = WallVars;
  t.check({kA, kAp}, [](V& v, int& ierr) {
    if (!fits_int(5, v.IA) || !fits_int(5, v.IAB)) {
      message_box("钢筋中心至混凝土近边距离不能大于 99999 mm！", "错误！");
      ++ierr;
    }
  });
  t.check({kBf, kHf, kBfp, kHfp}, [](V& v, int& ierr) {
    if (!wall_fits_file("翼缘尺寸", 7, 0, std::max({v.BF, v.HF, v.BFB, v.HFB}))) ++ierr;
  });
  t.check({kRatio}, [](V& v, int& ierr) {
    if (!wall_fits_file("分布筋配筋率", 8, 4, v.PSV)) ++ierr;
  });
  t.check({kHeight}, [](V& v, int& ierr) {
    if (!wall_fits_file("墙高", 12, 2, v.Lo)) ++ierr;
  });
  t.check({kV}, [](V& v, int& ierr) {
    if (!wall_fits_file("剪力设计值", 12, 2, v.V)) ++ierr;
  });
  t.check({kM}, [](V& v, int& ierr) {
    if (!wall_fits_file("弯矩设计值", 12, 2, v.M)) ++ierr;
  });
  t.check({kN}, [](V& v, int& ierr) {
    if (!wall_fits_file("轴向力设计值", 12, 2, v.N)) ++ierr;
  });
  t.check({kN0}, [](V& v, int& ierr) {
    if (!wall_fits_file("重力荷载代表值作用轴力", 12, 2, v.N0)) ++ierr;
  });
}

// The fields in the order they are read back, at their places in the two records of the
// input data file; the checks across fields at their places.
FieldTable<WallVars> make_fields115() {
  using namespace dlg115;
  using V = WallVars;
  FieldTable<V> t("zoq-0901.TXT");
  // The reals are calculated as the input data file keeps them, so that the dialog
  // opened again gives the same result.
  t.calculated_as_kept();
  // The two method choices, filled from the shell's variables even without a file.
  const auto methods = [](const V& v) {
    WDialogPutRadioButton(kConcreteCode);
    if (v.KH == 1) WDialogPutRadioButton(kTallBuilding);
    WDialogPutRadioButton(kHswBothSides);
    if (v.KSW == 1) WDialogPutRadioButton(kHswOneSide);
  };
  t.control(kConcreteCode, &V::KH, I_(2), "KH", methods, [](V& v) {
     int pos = 0;
     WDialogGetRadioButton(kConcreteCode, pos);
     v.KH = pos == 2 ? 1 : 0;
   }).at(1, 0).otherwise(methods);
  t.control(kHswOneSide, &V::KSW, I_(2), "KSW", nullptr, [](V& v) {
     int pos = 0;
     WDialogGetRadioButton(kHswOneSide, pos);
     v.KSW = pos == 1 ? 1 : 0;
   }).at(1, 3);
  flag(t, kConstrained, &V::KY, "KY").at(1, 4).otherwise([](const V&) { WDialogPutCheckBox(kConstrained, 1); });
  flag(t, kStrengthened, &V::KR, "KR").at(1, 1);
  flag(t, kFirstStorey, &V::KSC, "KSC").at(1, 2).otherwise([](const V&) { WDialogPutCheckBox(kFirstStorey, 0); });
  t.real(kBfp, &V::BFB, F_(7, 0), "BFB", "(F7.0)").at(2, 6);
  t.real(kHfp, &V::HFB, F_(7, 0), "HFB", "(F7.0)").at(2, 7);
  t.real(kBf, &V::BF, F_(7, 0), "BF", "(F7.0)").at(2, 4);
  t.real(kHf, &V::HF, F_(7, 0), "HF", "(F7.0)").at(2, 5);
  t.real(kN, &V::N, F_(12, 2), "N", "(F9.2)").at(2, 12);
  // Mended: an axial force that the file keeps as 0 (below 0.005 kN) but is not 0 gave an
  // eccentricity M/N of infinity; pure bending is N = 0 itself.
  t.refused_unless_kept("轴向力设计值应为 0 或其绝对值不小于 0.01 kN！");
  // The sizes go into I7 fields of the input data file.
  // Mended: sizes of 10 m and more printed asterisks in the four digits of the book's
  // picture of the section; they are refused.
  t.integer(kB, &V::B, I_(7), "B").at(2, 2).preset(200);
  t.at_least(50, "输入的 b 不能小于允许值 50 mm！").at_most(9999, "输入的 b 不能大于允许值 9999 mm！");
  t.integer(kH, &V::H, I_(7), "H").at(2, 3).preset(1000);
  t.at_least(50, "输入的 h 不能小于允许值 50 mm！").at_most(9999, "输入的 h 不能大于允许值 9999 mm！");
  flange_checks(t);
  // The field ranges keep the moment, the shear, the ratio and N0 at 0 or above; a
  // blank field reads -999.
  t.real(kM, &V::M, F_(12, 2), "M", "(F9.2)").at(2, 11).at_least(0, "弯矩设计值不能小于 0 ！");
  // Mended: a force, moment or ratio that the input data file writes as 0 but that is
  // not 0 is refused (a non-finite value would follow from the 0 calculated, or a
  // result other than the one the value typed gives).
  t.refused_unless_kept("弯矩设计值应为 0 或不小于 0.01 kN·m！");
  t.real(kHeight, &V::Lo, F_(12, 2), "Lo", "(F8.2)").at(2, 9).at_least(0.01, "墙高不能≤ 0 ！");
  // Mended: the lines write the height in metres with two decimals (F5.2).
  t.at_most(99.99, "墙高不能大于 99.99 m！");
  t.real(kV, &V::V, F_(12, 2), "V", "(F8.2)").at(2, 10).at_least(0, "剪力设计值不能小于 0 ！");
  t.refused_unless_kept("剪力设计值应为 0 或不小于 0.01 kN！");
  t.real(kRatio, &V::PSV, F_(8, 4), "PSV", "(F8.4)").at(2, 1).at_least(0, "分布筋配筋率不能小于 0 ！");
  t.refused_unless_kept("分布筋配筋率应为 0 或不小于 0.0001%！");
  t.real(kN0, &V::N0, F_(12, 2), "N0", "(F8.2)").at(2, 13).preset(0.0, "(F8.2)");
  t.at_least(0, "重力荷载代表值作用轴力不能小于 0 ！");
  t.refused_unless_kept("重力荷载代表值作用轴力应为 0 或不小于 0.01 kN！");
  t.grade(kConcrete, &V::IC, I_(5), "IC", concrete_grades()).at(1, 5);
  t.informs([](const V& v) { note_concrete_grade(v.IC); });
  t.grade(kEndBars, &V::IS, I_(5), "IS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 6);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kEndBars}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.IS)) ++ierr;
  });
  t.grade(kImportance, &V::CIM, F_(4, 1), "CIM", Choice<float>{STCOMBCI, GTCOMBCI, kImportanceList, 3, 2, 1}).at(2, 0);
  t.grade(kSpacing, &V::JSP, I_(5), "JS", Choice<int>{STCOMBJS, GTCOMBJS, kWallSpacingList, 4, 6, 3}).at(1, 10);
  // The list's last item, 1000 mm, gives the bars of a metre of the wall's height; the
  // design reminds that they are laid 300 mm apart at most (GB 50010 9.4.4).
  t.grade(kWebBars, &V::JS, I_(5), "JS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 7);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kWebBars}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.JS)) ++ierr;
  });
  t.grade(kShearFactor, &V::SCV, F_(5, 1), "SCV", Choice<float>{STCOMBCV, GTCOMBCV, kShearFactorList, 3, 4, 1})
      .at(2, 8);
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 8).preset(100);
  t.integer(kAp, &V::IAB, I_(5), "IAB").at(1, 9).preset(100);
  cover_checks(t);
  t.control(
       kGrade, &V::NF, I_(2), "NF",
       [](const V& v) { WDialogPutMenu(kGrade, kWallGradeList, 6, 5, v.NF >= 1 && v.NF <= 5 ? v.NF : 2); },
       [](V& v) {
         int grade = 0;
         WDialogGetMenu(kGrade, grade);
         v.NF = grade >= 1 && grade <= 5 ? grade : 3;
       })
      .at(1, 11)
      .otherwise([](const V&) { WDialogPutMenu(kGrade, kWallGradeList, 6, 5, 1); });
  file_width_checks(t);
  t.note(" 这是ZOQ-WAL屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<WallVars>& fields115() {
  static const FieldTable<WallVars> t = make_fields115();
  return t;
}

}  // namespace

void GPDLGDWL(DialogContext& c, WallVars& v) {
  const bool from_file = fields115().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) preview(v);
    return;
  }
  fields115().read_back(c, v);
  WDialogSelect(115);
  preview(v);
}

// ------------------------------------------------------------------ registry row

void register_walls(Registry& r) {
  r.add_dialog(dialog115());

  ModuleRow m;
  m.code = 901;
  m.report = "剪力墙承载力计算.OUT";
  m.pane_open = 370;
  m.pane_closed = 205;
  InputItem& item = m.item;
  item.dialog = 115;
  item.height = 205;
  item.lock = 9;
  item.sized_after_show = true;
  item.fill = fill_hook<WallVars>(901, GPDLGDWL);
  m.preview.pane_height = 205;
  m.preview.draw = [](Shell& s) {
    WallVars& v = s.fill_vars<WallVars>();
    WDialogGetReal(dlg115::kBfp, v.BFB);
    WDialogGetReal(dlg115::kHfp, v.HFB);
    WDialogGetReal(dlg115::kBf, v.BF);
    WDialogGetReal(dlg115::kHf, v.HF);
    WDialogGetInteger(dlg115::kB, v.B);
    WDialogGetInteger(dlg115::kH, v.H);
    FIGIO({0, v.B, v.H, v.BF, v.HF, v.BFB, v.HFB, 0.0f});
  };
  Sequence& q = m.seq;
  q.button = dlg115::kCalculate;
  q.order = "O S R E C P";
  q.read = read_hook<WallVars>(901, GPDLGDWL);
  q.calc = [](Shell& s) { ZOQWALL(s.calc_vars<WallVars>()); };
  q.report_field = dlg115::kReport;
  r.add(m);
}

}  // namespace zoq
