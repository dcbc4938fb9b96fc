// Dialog 128 of modules 205, 206, 209, 210 and 223: the resource, the dialog routine
// GPDLGENM and the row that the five modules share.
#include "columns/two_faces_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "book/figcircle.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; sizes, strengths, bars and forces to its right; the result
// and the buttons under them. The brief report fills the pane below the closed height.
DialogResource dialog128() {
  DialogBuilder d(128, "ZOQ-205非对称配筋矩形截面柱单向偏心受拉计算", 505, dlg128::kOpenHeight, dlg128::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 95, 95);

  d.frame(1001, "尺寸/mm（输入）", 105, 3, 85, 66).rows(10, 13).cells({{0, 28}, {2, 45}});
  d.pair(1002, "b", dlg128::kB, ControlKind::Integer, "50");
  d.pair(1005, "h", dlg128::kH, ControlKind::Integer, "50");
  d.pair(1014, "a=a'", dlg128::kA, ControlKind::Spin, "40");
  d.pair(dlg128::kLcLabel, "lc", dlg128::kLc, ControlKind::Integer, "0");
  d.end_frame();

  d.frame(1009, "强度(输入)", 195, 3, 85, 40).rows(10, 13).cells({{0, 30}, {5, 40}});
  d.pair(1010, "混凝土", dlg128::kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", dlg128::kSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1063, "As/mm^2(输入)", 285, 3, 95, 40).rows(10, 13).cells({{0, 30}, {5, 50}});
  d.pair(dlg128::kAsLabel, "As", dlg128::kAs, ControlKind::Real, "0.0");
  d.pair(1022, "A's", dlg128::kAsp, ControlKind::Real, "0.0");
  d.end_frame();

  d.frame(dlg128::kForceGroup, "内力信息(输入)", 385, 3, 115, 40).rows(10, 13).cells({{0, 45}, {5, 55}});
  d.pair(dlg128::kAxialLabel, "e0/mm", dlg128::kAxial, ControlKind::Real, "0.0");
  d.pair(dlg128::kMomentLabel, "M1/M2=", dlg128::kMoment, ControlKind::Real, "0.000");
  d.end_frame();
  d.add(dlg128::kSeismic, ControlKind::CheckBox, "抗震设计(仅用于As=A's)", 195, 50, 150, 12);

  d.frame(1013, "输出结果", 105, 70, 395, 32).rows(10, 11).cells({{0, 385, 10}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 90, 10}, {5, 90, 10}, {5, 90, 10}});
  d.cell(dlg128::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg128::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg128::kReport, ControlKind::Report, "等待计算", 5, 108, 495, 188);

  for (int id : {dlg128::kB, dlg128::kH, dlg128::kA, dlg128::kLc}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {dlg128::kAs, dlg128::kAsp, dlg128::kAxial}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  d.control(dlg128::kAs).format = "(F8.1)";
  d.control(dlg128::kAsp).format = "(F8.1)";
  d.control(dlg128::kAxial).format = "(F12.1)";
  Control& moment = d.control(dlg128::kMoment);
  moment.lo = -1.0;
  moment.hi = 3046.0;
  moment.format = "(F12.3)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

bool has_lc(int module) { return module == 209 || module == 210; }
bool has_seismic_box(int module) { return module == 205 || module == 206 || module == 210; }
// 209 and 223 take e0 in the axial field, 209 and 210 the ratio M1/M2 in the moment field.
bool takes_e0(int module) { return module == 209 || module == 223; }
bool takes_ratio(int module) { return module == 209 || module == 210; }

void preview(int b, int h) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG(1, 4, b, h);
}

void refuse_two_faces(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ++ierr;
}

// Mended: the reals are calculated as the dialog opened again shows them from the input
// data file (N or e0 in two decimals, the areas in one, the moment in three), so that it
// gives the same result (209.441 is taken as 209.44); a value that the file would keep as
// 0 while it is none (1e-6) came back as 0 after reopening and was calculated otherwise,
// and is refused.
std::function<void(EnmVars&, int&)> kept(int d, float EnmVars::*m, std::string too_small) {
  return [d, m, too_small](EnmVars& v, int& ierr) {
    if (!kept_by_file(d, v.*m)) refuse_two_faces(too_small, ierr);
    v.*m = as_kept(d, v.*m);
  };
}

// The checks that close the read-back: the widths of the input data file, the moment
// or its ratio, and the axial field of 210 and 223; one row a message, each over the
// fields it names.
void check_widths(FieldTable<EnmVars>& t, int module) {
  using namespace dlg128;
  using V = EnmVars;
  // Mended: the forces, the bars and the moment were not checked at all; a value too
  // wide for its field of the input data file was saved as asterisks, and the next fill
  // could not read the file.
  t.check({kB, kH, kA}, [](V& v, int& ierr) {
    if (!fits_int(6, v.b) || !fits_int(6, v.h) || !fits_int(6, v.a)) refuse_two_faces("输入的尺寸超出允许范围！", ierr);
  });
  t.check({kAxial}, [module](V& v, int& ierr) {
    if (!fits(12, 2, v.axial)) refuse_two_faces(takes_e0(module) ? "输入的e0超出允许范围！" : "输入的轴力超出允许范围！", ierr);
  });
  t.check({kAs}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.As)) refuse_two_faces("输入的As超出允许范围！", ierr);
  });
  t.check({kAsp}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.Asp)) refuse_two_faces("输入的A's超出允许范围！", ierr);
  });
  // Mended: the file keeps lc in nine digits but the lines and the book of 209 and 210
  // write it in seven; a longer column printed as asterisks there.
  t.check({kLc}, [](V& v, int& ierr) {
    if (!fits_int(7, v.lc)) refuse_two_faces("输入的 lc 不能大于允许值 9999999 mm！", ierr);
  });
  t.check({kMoment}, [module](V& v, int& ierr) {
    if (!fits(10, 3, v.moment)) {
      refuse_two_faces(takes_ratio(module) ? "输入的M1/M2超出允许范围！" : "输入的弯矩超出允许范围！", ierr);
    }
    // Mended: an unreadable or blank moment (read as -999) reached the calculation, and
    // M1/M2 was not bounded; M2 is the larger end moment, so that |M1/M2| ≤ 1.
    if (takes_ratio(module)) {
      if (!(v.moment >= -1.0f && v.moment <= 1.0f)) refuse_two_faces("M1/M2应在-1与1之间 ！", ierr);
    } else if (module != 223 && v.moment == -999.0f) {
      refuse_two_faces("弯矩输入有误 ！", ierr);
    }
  });
  t.check({kAxial}, [module](V& v, int& ierr) {
    // Mended: N of next to nothing (or none, or tension) made e of 210 a division by
    // nothing.
    if (module == 210 && !(v.axial >= 0.01f)) refuse_two_faces("轴压力不能小于 0.01 kN ！", ierr);
    // Mended: a negative e0 reached the check of module 223, which classes the case by e0
    // itself.
    if (module == 223 && v.axial < 0.0f) refuse_two_faces("偏心距e0不能小于 0 ！", ierr);
  });
}

// The fields of dialog 128 for one module, in the order they are read back; the input
// data file keeps them on one record in the order of EnmVars, without name lines.
FieldTable<EnmVars> make_fields128(int module, const char* file) {
  using namespace dlg128;
  using V = EnmVars;
  FieldTable<V> t(file);
  t.integer(kLc, &V::lc, I_(9), "lc").at(1, 9);
  if (has_lc(module)) {
    t.preset(3000).file_at_least(1, "柱高度 Lc 有误！", "严重错误!").at_least(1, "柱高度不能是 0 ！");
  } else {
    t.fills({}).reads([](V& v) { v.lc = 1; });
  }
  t.real(kAxial, &V::axial, F_(12, 2), "axial", "(F9.2)").at(1, 8);
  t.check({kAxial}, kept(2, &V::axial, takes_e0(module) ? "输入的e0太小！" : "输入的轴力太小！"));
  t.real(kAs, &V::As, F_(12, 2), "As", "(F9.1)").at(1, 6);
  t.check({kAs}, kept(1, &V::As, "输入的As太小！"));
  // Mended: a negative area (A's of -1 gave "Nu=-0.15kN"; a blank one -999) was
  // calculated as steel; 0 stays a face without bars.
  t.check({kAs}, [](V& v, int& ierr) {
    if (v.As < 0.0f) refuse_two_faces("钢筋面积As不能小于 0 ！", ierr);
  });
  t.real(kAsp, &V::Asp, F_(12, 2), "Asp", "(F9.1)").at(1, 7);
  t.check({kAsp}, kept(1, &V::Asp, "输入的A's太小！"));
  t.check({kAsp}, [](V& v, int& ierr) {
    if (v.Asp < 0.0f) refuse_two_faces("钢筋面积A's不能小于 0 ！", ierr);
  });
  t.real(kMoment, &V::moment, F_(10, 3), "moment", "(F9.3)").at(1, 10);
  if (module == 223) {
    t.fills({}).reads([](V& v) { v.moment = 1.0f; });
  } else {
    t.check({kMoment}, kept(3, &V::moment, takes_ratio(module) ? "输入的M1/M2太小！" : "输入的弯矩太小！"));
  }
  // Mended: sizes above 9999 mm passed and printed as asterisks in the four or five
  // digits that the lines and the book's picture give them.
  t.integer(kB, &V::b, I_(6), "b").at(1, 1).preset(400);
  t.check({kB}, [](V& v, int& ierr) {
    if (!size_accepted("b", v.b, 9999)) ++ierr;
  });
  t.integer(kH, &V::h, I_(6), "h").at(1, 2).preset(600);
  t.check({kH}, [](V& v, int& ierr) {
    if (!size_accepted("h", v.h, 9999)) ++ierr;
  });
  if (has_seismic_box(module)) {
    t.control(
         kSeismic, &V::KDZ, I_(6), "KDZ",
         [](const V& v) {
           if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
           if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
         },
         [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
        .at(1, 5)
        .otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
    t.check({kSeismic, kAs, kAsp}, [](V& v, int& ierr) {
      // A difference of 0.1 mm² as typed: the areas are kept in single precision, where
      // 1000.1 − 1000.0 comes out a little below 0.1.
      const float slack = 8.0e-7f * std::max(std::fabs(v.As), std::fabs(v.Asp));
      if (v.KDZ == 1 && !(std::fabs(v.Asp - v.As) < 0.1f - slack)) refuse_two_faces("抗震计算仅用于A's=As的情况！", ierr);
    });
  } else {
    // No check box: the module keeps the flag for itself, as the file (or the defaults)
    // gave it.
    t.control(kSeismic, &V::KDZ, I_(6), "KDZ", {}, [](V&) {}).at(1, 5).reads([](V&) {});
  }
  t.integer(kA, &V::a, I_(6), "a").at(1, 0);
  t.check({kA}, [](V& v, int& ierr) {
    // Mended: a blank a (read as -999) passed the check of a = 0 and was saved and used.
    if (!cover_accepted(v.a)) ++ierr;
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    // Mended: half of an odd h was taken in whole millimetres, so that a below h/2 was
    // refused (h 601, a 300).
    if (2LL * v.a >= v.h) refuse_two_faces("钢筋中心至混凝土近边距离不能大于等于h/2 ！", ierr);
  });
  t.check({kA}, [](V& v, int& ierr) {
    // Mended: a cover of a metre and more passed within a deep section, but the lines and
    // the book write a in three digits and printed it as asterisks.
    if (v.a > 999) refuse_two_faces("输入的 a 不能大于允许值 999 mm！", ierr);
  });
  t.grade(kConcrete, &V::CC, I_(6), "CC", concrete_grades()).at(1, 3);
  t.informs([](const V& v) { note_concrete_grade(v.CC); });
  t.grade(kSteel, &V::JS, I_(6), "JS", Choice<int>{STCOMBJH, GTCOMBJH, kBarGradeListTo600, 3, 4, 2}).at(1, 4);
  t.check({kSteel}, [module](V& v, int& ierr) {
    if (module == 223 && v.JS >= 600) {
      message_box("此功能对600级钢筋暂不能计算！", "提示！");
      ++ierr;
    }
  });
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, and bars of 400 taken with
  // C20 after a box that only informs; C25 and above is the rule for bars of 400 MPa and
  // above.
  t.check({kSteel, kConcrete}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.CC, v.JS)) ++ierr;
  });
  check_widths(t, module);
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件").without_name_lines();
  return t;
}

const FieldTable<EnmVars>& fields128(int module) {
  static const FieldTable<EnmVars> t205 = make_fields128(205, "zoq-0205.TXT");
  static const FieldTable<EnmVars> t206 = make_fields128(206, "zoq-0206.TXT");
  static const FieldTable<EnmVars> t209 = make_fields128(209, "zoq-0209.TXT");
  static const FieldTable<EnmVars> t210 = make_fields128(210, "zoq-0210.TXT");
  static const FieldTable<EnmVars> t223 = make_fields128(223, "zoq-0223.TXT");
  switch (module) {
    case 206: return t206;
    case 209: return t209;
    case 210: return t210;
    case 223: return t223;
    default: return t205;
  }
}

}  // namespace

void GPDLGENM(DialogContext& c, EnmVars& v) {
  const FieldTable<EnmVars>& t = fields128(c.module);
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview(v.b, v.h);
    } else {
      v.KDZ = 0;  // the defaults, no preview
    }
    return;
  }
  t.read_back(c, v);
  WDialogSelect(128);
  preview(v.b, v.h);
}

// ------------------------------------------------------------------ the row

ModuleRow dialog128_row(int module, const std::string& report, const std::string& title, std::vector<FieldEdit> edits,
                        bool select_before_show, std::function<void(EnmVars&)> calc) {
  ModuleRow m;
  m.code = module;
  m.report = report;
  m.pane_open = dlg128::kOpenHeight;
  m.pane_closed = dlg128::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 128;
  item.height = dlg128::kClosedHeight;
  item.title = title;
  item.lock = 2;
  item.edits = std::move(edits);
  item.select_before_show = select_before_show;
  item.fill = fill_hook<EnmVars>(module, GPDLGENM);
  m.preview.pane_height = dlg128::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    EnmVars& v = s.fill_vars<EnmVars>();
    WDialogGetInteger(dlg128::kB, v.b);
    WDialogGetInteger(dlg128::kH, v.h);
    BPUTFIG(1, 4, v.b, v.h);
  };
  Sequence& q = m.seq;
  q.button = dlg128::kCalculate;
  q.order = "O S R E C P";
  q.read = read_hook<EnmVars>(module, GPDLGENM);
  q.calc = [calc = std::move(calc)](Shell& s) { calc(s.calc_vars<EnmVars>()); };
  q.report_field = dlg128::kReport;
  return m;
}

}  // namespace zoq
