// Column shear, modules 501-503: dialog 131, its dialog routine GPDLGVC, the preview and
// the registry rows. The calculations are in shear_design.cpp (501).
#include "column_shear/column_shear.h"

#include <cmath>
#include <string>

#include "book/figcircle.h"
#include "book/figsection.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// Mended: βc was printed in F4.2 in the lines of numbers of the section limits, so that a
// grade above C50 gave a product its numbers do not give (502, C60, 400 × 600, a 40:
// "0.25×0.93×27.5× 400.× 560.=   1437282.0N", whose numbers give 1432200; βc 0.9333).
Field betac_field(int w, float betac) {
  for (int d = 2; d < 5; ++d) {
    const double scale = std::pow(10.0, d);
    if (std::fabs(std::round(static_cast<double>(betac) * scale) / scale - betac) < 5.0e-7) return R(w + d - 2, d, betac);
  }
  return R(w + 3, 5, betac);
}

// ------------------------------------------------------------------ dialog resource

// The section on the left, the sizes, strengths and forces in three columns to its
// right, the ties of module 502 under the strengths; the results below, reaching past
// the forces. The brief report fills the pane below the closed height of 150.
DialogResource dialog131() {
  using namespace dlg131;
  DialogBuilder d(131, "ZOQ-501柱单向受剪承载力设计", 460, 350);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 110, 110);
  d.add(kHint, ControlKind::Label, "x是水平向,y竖直向", 5, 118, 110, 10);

  d.frame(1001, "截面尺寸/mm(输入)", 120, 3, 100, 100).rows(10, 14).cells({{0, 40}, {3, 46}});
  d.pair(1002, "b", kB, ControlKind::Integer);
  d.pair(1005, "h", kH, ControlKind::Integer);
  d.pair(1006, "a", kA, ControlKind::Spin, "40");
  d.cells({{0, 90}});
  d.cell(kCircleNote, "b填0是圆柱，h=D");
  d.cells({{0, 42}, {1, 46}});
  d.pair(1008, "柱净高Hn/m", kHn, ControlKind::Real);
  d.end_frame();

  d.frame(1009, "材料/MPa(输入)", 224, 3, 100, 58).rows(10, 14).cells({{0, 36}, {3, 50}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "箍筋", kTieGrade, ControlKind::Menu);
  d.pair(1013, "抗震等级", kSeismic, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "箍筋(输入)", 224, 63, 100, 40).rows(10, 14).cells({{0, 36}, {3, 50}});
  d.pair(kDiameterLabel, "直径φ", kTieDiameter, ControlKind::Menu);
  d.pair(kLegsLabel, "肢数", kLegs, ControlKind::Spin, "2");
  d.end_frame();

  d.frame(1023, "内力/kN(输入)", 328, 3, 97, 58).rows(10, 14).cells({{0, 38}, {1, 47}});
  d.pair(kNLabel, "N(压为正)", kN, ControlKind::Real, "0.00");
  d.pair(kVxLabel, "Vx", kVx, ControlKind::Real, "0.00");
  d.pair(kVyLabel, "Vy", kVy, ControlKind::Real, "0.00");
  d.end_frame();

  // The second result line shares its row with the buttons, which leave it the room of
  // its longest line: 503's ties around the least core of 1 mm² (ρv of thousands of per
  // cent), 501's circle whose hoops leave no core, some 330 pixels.
  d.frame(1024, "输出结果", 120, 105, 335, 42).rows(10, 13).cells({{0, 325, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 210, 11}, {5, 32}, {3, 40}, {3, 32}}).cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kCalculate, ControlKind::PushButton, "计算");
  d.cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 152, 450, 193);

  for (int id : {kB, kH, kA}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  // Mended: a value of the file beyond a spin box's range is refused, and 502 takes no
  // legs (the message only informs; the section is checked on its concrete alone), which
  // a press saves: the range takes 0 beside 2 to 9, whose 1 the read-back refuses.
  d.control(kLegs).lo = 0;
  d.control(kLegs).hi = 9;
  d.control(kHn).lo = 0.0;
  d.control(kHn).hi = 0.34028e39;
  d.control(kHn).format = "(F7.3)";
  d.control(kN).format = "(F9.2)";
  for (int id : {kVx, kVy}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F9.2)";
  }
  return d.build();
}

// ------------------------------------------------------------------ preview

namespace {

const char* data_file(int module) {
  switch (module) {
    case 501: return "zoq-0501.TXT";
    case 502: return "zoq-0502.TXT";
    case 503: return "zoq-0503.TXT";
    default: return nullptr;
  }
}

// The bar count of the first standard arrangement of the section (KFDND1 of the key
// 1000 b + h / 10); a size that no key can hold draws the four corner bars.
int bar_count(int b, int h, const RecordStore& bank) {
  if (b < 0 || b > 99999 || h < 0 || h > 99999) return 4;
  return KFDND1(bank, column_key(b, h));
}

}  // namespace

void column_shear_preview(int type, int module, int b, int h, int legs, const RecordStore& bank) {
  if (b > 0) {
    WDialogPutString(dlg131::kHint, "x是水平向,y竖直向");
    BPUTFIG1(type, bar_count(b, h, bank), b, h, 0);
    return;
  }
  WDialogPutString(dlg131::kHint, "b=0,a填保护层厚c");
  if (module == 501) CIRCLEV(h, 2, 0);
  if (module == 502) CIRCLEV(h, legs, 0);
}

// ------------------------------------------------------------------ dialog routine

namespace {

// A force or a spacing of the input data file (F12.2): too wide a value could not be read
// again.
void check_width(float value, const char* text, int& ierr) {
  if (fits(12, 2, value)) return;
  message_box(text, "错误！");
  ++ierr;
}

// A force field: text that is typed but is no number ("nan", "-"), which the kit reads
// as -999, is refused as a value too wide is; a blank field keeps its reading.
void check_force(int field, float value, const char* text, int& ierr) {
  std::string typed;
  WDialogGetString(field, typed);
  if (typed.find_first_not_of(' ') != std::string::npos && !reads_as_real(typed)) {
    message_box(text, "错误！");
    ++ierr;
    return;
  }
  check_width(value, text, ierr);
}

// b = 0 is the circular column; a blank or negative b is no section at all.
void check_width_b(VcVars& v, int module, int& ierr) {
  if (v.IB != 0 && v.IB < 50) {
    message_box("矩形截面输入的 b 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  } else if (v.IB > 9999) {
    // Mended: the reports and books write b in I4; 99999 passed and printed as asterisks.
    message_box("矩形截面输入的 b 不能大于允许值 9999 mm！", "错误！");
    ++ierr;
  }
  if (v.IB == 0 && module == 503) {
    message_box("不能对圆截面柱进行双向（斜向）受剪承载力复核！", "错误！");
    ierr = 1;
  }
}

// h (or D) and what the section leaves for the ties and the bars, each check over the
// fields it names.
// Mended: h (or D) at most 9999 mm, as the reports and books write it (I4).
bool depth_written(const VcVars& v) { return v.IH >= 50 && v.IH <= 9999; }

void check_depth(VcVars& v, int& ierr) {
  if (!size_accepted("h", v.IH, 9999)) ++ierr;
}

// Mended: the core of the ties, (b - 60)(h - 60), divides the volumetric ratio of a
// rectangular column; a side of 60 mm or less has none.
void check_core(VcVars& v, int& ierr) {
  if (v.IB >= 50 && v.IH >= 50 && (v.IB <= 60 || v.IH <= 60)) {
    message_box("矩形截面的边长须大于 60 mm（箍筋核心区）！", "错误！");
    ++ierr;
  }
}

void check_h0(VcVars& v, int& ierr) {
  if (v.IA > 0 && depth_written(v) && !depth_accepted(v.IH, v.IA)) ++ierr;
}

// Mended: outside the method: a core of non-positive width. b of 61 mm with a of 40 mm
// (b - 2a = -19 mm) was calculated, and 503 gave a ρv of hundreds of per cent for ties
// around a core that is not there; the ratio of a core of no width is meaningless. A
// side not greater than 2a, or a circle's D not greater than twice its cover c, is
// refused; a side that an earlier check refuses (50 mm, 60 mm, 9999 mm, h to a, D to
// 300 mm) is not named again.
// The least hoop that a design of 501 takes (mm).
constexpr int kLeastHoop = 6;

void check_core_width(VcVars& v, int module, int& ierr) {
  if (v.IA <= 0) return;
  const bool depth_taken = depth_written(v) && v.IH > v.IA;
  if (v.IB > 60 && v.IB <= 9999 && v.IB <= 2LL * v.IA) {
    message_box("截面宽度 b 必须大于 2a ！", "错误！");
    ++ierr;
  }
  if (v.IB >= 50 && depth_taken && v.IH > 60 && v.IH <= 2LL * v.IA) {
    message_box("截面高度 h 必须大于 2a ！", "错误！");
    ++ierr;
  }
  // Mended: the cover c of 501's circle lies outside its hoops, and their core is
  // d_cor = D - 2c - 2d (GB 50010 6.6.3: within the hoops' inner faces); a cover of 298 on
  // D 600 left 4 mm, a core of -12 mm inside hoops of 8 and ρv -3.09 % was printed. The
  // core must be there inside the least hoop of the design, 6 mm: D > 2c + 12. A larger
  // hoop chosen later that leaves none stops the calculation.
  if (v.IB == 0 && module == 501 && depth_taken && v.IH >= 300 && v.IH <= 2LL * v.IA + 2 * kLeastHoop) {
    message_box("圆截面直径 D 必须大于 2c+12 mm（箍筋核心区）！", "错误！");
    ++ierr;
  } else if (v.IB == 0 && module == 502 && depth_taken && v.IH >= 300 && v.IH <= 2LL * v.IA) {
    message_box("圆截面直径 D 必须大于 2 倍保护层厚度 c ！", "错误！");
    ++ierr;
  }
}

// Mended: 502 checked a circle of any diameter (and its core may vanish); it is held
// to the 300 mm of module 501.
void check_circle(VcVars& v, int module, int& ierr) {
  if (v.IB == 0 && v.IH < 300 && (module == 501 || module == 502)) {
    WDialogPutString(dlg131::kHint, "b=0,a填保护层厚c");
    message_box("圆截面直径 D 不得小于 300 mm！", "错误！");
    ierr = 1;
  }
  if (v.IB > 0) WDialogPutString(dlg131::kHint, "x是水平向,y竖直向");
}

// The ties of 502: their legs and the spacing s (in the field of Vy). No legs informs
// only, and the section is checked on its concrete alone. Legs outside the dialog's range
// of 2 to 9 (a blank field reads -999) are refused. Mended: the message said 2 to 9
// while no legs are taken as well.
void check_given_legs(VcVars& v, int& ierr) {
  if (v.JZS != 0 && (v.JZS < 2 || v.JZS > 9)) {
    message_box("箍筋肢数应为 0（无箍筋）或在 2 至 9 之间！", "错误！");
    ++ierr;
  }
}

// Mended: a non-finite value: a spacing of 0 or less divided the tie term, so the
// spacing must be there.
void check_given_spacing(VcVars& v, int& ierr) {
  if (v.VY <= 0.0f) {
    message_box("箍筋间距 s 必须大于 0 ！", "错误！");
    ++ierr;
  } else if (v.VY < 10.0f) {
    // Mended: the ties' term fyv Asv h0 / s grew without bound as s went to nothing (a
    // spacing of 1e-45 mm gave an infinite capacity); no tie is placed closer than the
    // 10 mm to which the designs of ties round their spacing.
    message_box("箍筋间距 s 不能小于 10 mm！", "错误！");
    ++ierr;
  } else if (v.VY > 9999.0f) {
    // Mended: the reports write s in F5.0.
    message_box("箍筋间距 s 太大 ！", "错误！");
    ++ierr;
  }
}

// The fields of one module in the order they are read back. Module 502 checks the ties
// it is given (their diameter, legs and the spacing s in the field of Vy); 501 and 503
// design theirs, and their input data file keeps 6 mm and two legs.
FieldTable<VcVars> make_fields131(int module) {
  using namespace dlg131;
  using V = VcVars;
  const bool check = module == 502;
  FieldTable<V> t(data_file(module));
  // The reals are calculated as the input data file keeps them (Hn in F9.3, the forces
  // in F12.2), so that the dialog opened again gives the same result.
  t.calculated_as_kept();
  // Mended: a blank a (-999) passed the check of a = 0 and gave h0 = h + 999; both are
  // refused, and so is an a that leaves no h0.
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 2);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ierr = 1;
  });
  // Mended: the dialog opened again showed Hn in F9.2, so that a height typed to the
  // millimetre (0.896 m) came back rounded to the centimetre and was calculated so; it
  // shows the three decimals that the input data file keeps.
  t.real(kHn, &V::HN, F_(9, 3), "HN", "(F9.3)").at(1, 5).preset(10.0, "(F7.2)");
  t.file_at_least(0.01, "柱高度 HE0 有误！", "严重错误!");
  t.check({kHn}, [](V& v, int& ierr) {
    if (v.HN < 0.01f) {
      message_box("柱高度 HE0 有误！", "严重错误!");
      ierr = 1;
    } else if (!fits(6, 2, v.HN)) {
      // Mended: the books write Hn in F6.2 (m); a height of 1000 m and more passed the
      // file's F9.3 and printed as asterisks.
      message_box("柱高度 HE0 太大 ！", "严重错误!");
      ++ierr;
    }
  });
  t.real(kN, &V::N, F_(12, 2), "N", "(F9.2)").at(2, 0);
  // Mended: a force that the input data file writes as 0 but that is not 0 is refused:
  // calculated as the file keeps it, it would be calculated as none, and the dialog
  // opened again would show 0.
  t.refused_unless_kept("轴力 N 应为 0 或绝对值不小于 0.005 kN！");
  t.check({kN}, [](V& v, int& ierr) { check_force(kN, v.N, "轴力 N 太大 ！", ierr); });
  t.real(kVx, &V::VX, F_(12, 2), "VX", "(F9.2)").at(2, 1);
  t.refused_unless_kept("剪力 Vx 应为 0 或不小于 0.005 kN！");
  t.check({kVx}, [](V& v, int& ierr) { check_force(kVx, v.VX, "剪力 Vx 太大 ！", ierr); });
  t.real(kVy, &V::VY, F_(12, 2), "VY", "(F9.2)").at(2, 2);
  if (!check) t.refused_unless_kept("剪力 Vy 应为 0 或不小于 0.005 kN！");
  t.check({kVy}, [module](V& v, int& ierr) {
    check_force(kVy, v.VY, module == 502 ? "箍筋间距 s 太大 ！" : "剪力 Vy 太大 ！", ierr);
  });
  // Mended: the shears are magnitudes (the fields' range starts at 0); a blank field
  // reads -999 and turned the oblique shear of 503 to a negative angle.
  t.check({kVx}, [module](V& v, int& ierr) {
    if (module == 503 && v.VX < 0.0f) {
      message_box("剪力 Vx 不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.check({kVy}, [module](V& v, int& ierr) {
    if (module != 502 && v.VY < 0.0f) {
      message_box("剪力 Vy 不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(300);
  t.check({kB}, [module](V& v, int& ierr) { check_width_b(v, module, ierr); });
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(300);
  t.check({kH}, check_depth);
  t.check({kB, kH}, check_core);
  t.check({kH, kA}, check_h0);
  t.check({kB, kH}, [module](V& v, int& ierr) { check_circle(v, module, ierr); });
  t.check({kB, kH, kA}, [module](V& v, int& ierr) { check_core_width(v, module, ierr); });
  t.grade(kConcrete, &V::ICS, I_(5), "ICS", concrete_grades()).at(1, 3);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kTieGrade, &V::ISS, I_(5), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 4);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kTieGrade}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
  });
  // The seismic grade by its position in the list; no selection keeps the record's.
  t.control(
       kSeismic, &V::NF, I_(5), "NF",
       [](const V& v) { WDialogPutMenu(kSeismic, kSeismicList, 6, 5, v.NF >= 1 && v.NF <= 5 ? v.NF : 2); },
       [](V& v) {
         int position = -999;
         WDialogGetMenu(kSeismic, position);
         if (position >= 1 && position <= 5) v.NF = position;
       })
      .at(1, 6)
      .otherwise([](const V&) { WDialogPutMenu(kSeismic, kSeismicList, 6, 5, 3); });
  // The ties of 501 and 503 are designed: their fields are neither filled from the file
  // nor read back.
  t.grade(kTieDiameter, &V::IDG, I_(5), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
      .at(1, 7);
  if (!check) t.fills({}).reads([](V&) {});
  t.integer(kLegs, &V::JZS, I_(5), "JZS").at(1, 8);
  if (!check) t.fills({}).reads([](V&) {});
  if (check) {
    t.informs([](const V& v) {
      if (v.JZS == 0) message_box("箍筋肢数不能是 0！", "错误！");
    });
    t.check({kLegs}, check_given_legs);
    t.check({kVy}, check_given_spacing);
  }
  t.note(" 这是YEQ屏幕交互输入形成的输入数据文件");
  t.without_name_lines();
  return t;
}

const FieldTable<VcVars>& fields131(int module) {
  static const FieldTable<VcVars> t501 = make_fields131(501);
  static const FieldTable<VcVars> t502 = make_fields131(502);
  static const FieldTable<VcVars> t503 = make_fields131(503);
  return module == 502 ? t502 : module == 503 ? t503 : t501;
}

}  // namespace

void GPDLGVC(DialogContext& c, VcVars& v) {
  // Modules 501 and 503 design their ties: 6 mm and two legs stand in the record.
  v.IDG = 6;
  v.JZS = 2;
  const bool from_file = fields131(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    // Without a file a, the legs and the forces keep the texts of the resource; no preview.
    if (from_file) {
      IGrSelect(3, dlg::kPreview);
      column_shear_preview(1, c.module, v.IB, v.IH, v.JZS, *c.bank);
    }
    return;
  }
  fields131(c.module).read_back(c, v);
  WDialogSelect(131);
  IGrSelect(3, dlg::kPreview);
  column_shear_preview(1, c.module, v.IB, v.IH, v.JZS, *c.bank);
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow column_shear_row(int code, const char* report, const char* title) {
  ModuleRow m;
  m.code = code;
  m.report = report;
  m.pane_open = 350;
  m.pane_closed = 150;
  InputItem& item = m.item;
  item.dialog = 131;
  item.height = 150;
  item.title = title;
  item.lock = 5;
  item.title_after_show = true;
  item.edits_after_show = true;
  item.fill = fill_hook<VcVars>(code, GPDLGVC);
  m.preview.pane_height = 150;
  m.preview.blank = {dlg::kResult2, dlg131::kReport};
  m.preview.draw = [code](Shell& s) {
    VcVars& v = s.fill_vars<VcVars>();
    WDialogSelect(131);
    WDialogGetInteger(dlg131::kB, v.IB);
    WDialogGetInteger(dlg131::kH, v.IH);
    if (code == 502 && v.IB <= 0) WDialogGetInteger(dlg131::kLegs, v.JZS);
    IGrSelect(3, dlg::kPreview);
    column_shear_preview(2, code, v.IB, v.IH, v.JZS, s.bank);
  };
  Sequence& q = m.seq;
  q.button = dlg131::kCalculate;
  q.order = "R F O E S C P";
  q.read = read_hook<VcVars>(code, GPDLGVC);
  return m;
}

}  // namespace

void register_column_shear(Registry& r) {
  r.add_dialog(dialog131());

  // 501: the preview after the read-back with the hint of field 1079; a rectangle (b of
  // 11 mm or more) to RCVPJ1.
  ModuleRow m501 = column_shear_row(501, "柱单向受剪的设计.OUT", "ZOQ-501柱单向受剪承载力设计");
  m501.item.edits = {{FieldEdit::Blank, dlg131::kVxLabel, ""},     {FieldEdit::Blank, dlg131::kLegsLabel, ""},
                     {FieldEdit::Blank, dlg131::kDiameterLabel, ""}, {FieldEdit::Hide, dlg131::kVx, ""},
                     {FieldEdit::Hide, dlg131::kTieDiameter, ""},    {FieldEdit::Hide, dlg131::kLegs, ""}};
  m501.seq.figures = {[](Shell& s) {
    const VcVars& v = s.calc_vars<VcVars>();
    column_shear_preview(1, 501, v.IB, v.IH, 2, s.bank);
  }};
  m501.seq.calc = [](Shell& s) {
    const VcVars& v = s.calc_vars<VcVars>();
    if (v.IB >= 11) {
      RCVPJ1(v);
    } else {
      const int pattern = RCCVPJ(v, 501);
      IGrSelect(3, dlg::kPreview);
      CIRCLEV(v.IH, pattern, 0);
    }
  };
  r.add(m501);

  // 502: the ties are given; a rectangle (b of 11 mm or more) to RCVPJC.
  ModuleRow m502 = column_shear_row(502, "柱单向受剪的复核.OUT", "ZOQ-502柱单向受剪承载力复核");
  m502.item.edits = {{FieldEdit::Text, dlg131::kVxLabel, "箍筋信息"},
                     {FieldEdit::Text, dlg131::kVyLabel, "间距s"},
                     {FieldEdit::Hide, dlg131::kVx, ""}};
  m502.seq.figures = {[](Shell& s) {
    const VcVars& v = s.calc_vars<VcVars>();
    if (v.IB >= 0) column_shear_preview(1, 502, v.IB, v.IH, v.JZS, s.bank);
  }};
  m502.seq.calc = [](Shell& s) {
    const VcVars& v = s.calc_vars<VcVars>();
    if (v.IB >= 11) {
      RCVPJC(v);
    } else {
      RCCVPJ(v, 502);
    }
  };
  r.add(m502);

  // 503: the oblique shear of a rectangle.
  ModuleRow m503 = column_shear_row(503, "柱受剪承载力设计.OUT", "ZOQ-503柱双向受剪承载力计算");
  m503.item.edits = {{FieldEdit::Blank, dlg131::kLegsLabel, ""},
                     {FieldEdit::Blank, dlg131::kDiameterLabel, ""},
                     {FieldEdit::Blank, dlg131::kCircleNote, ""},
                     {FieldEdit::Hide, dlg131::kTieDiameter, ""},
                     {FieldEdit::Hide, dlg131::kLegs, ""}};
  m503.seq.figures = {[](Shell& s) {
    const VcVars& v = s.calc_vars<VcVars>();
    BPUTFIG1(1, bar_count(v.IB, v.IH, s.bank), v.IB, v.IH, 0);
  }};
  m503.seq.calc = [](Shell& s) { RCVPJ(s.calc_vars<VcVars>()); };
  r.add(m503);
}

}  // namespace zoq
