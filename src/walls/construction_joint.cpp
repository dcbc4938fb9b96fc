// Module 907, the slip of a horizontal construction joint of a shear wall: dialog 141,
// its dialog routine, the calculation ZOQSLIDE, the preview FIGSLIDE and the registry
// row.
#include "walls/construction_joint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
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

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The wall on the left, the two groups of bars and the axial force to its right, the
// result under them; the brief report fills the pane below the closed height of 190.
DialogResource dialog141() {
  using namespace dlg141;
  constexpr double kInt = 2147483647.0;
  DialogBuilder d(141, "ZOQ-907剪力墙水平施工缝处抗滑移能力复核", 430, 290);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 100, 140);

  // The two groups of bars side by side inside the frame of the joint, the axial force
  // and the choice of the code under them. The frame of the joint holds frames, so it and
  // its rows under them stand in coordinates.
  d.add(1001, ControlKind::GroupBox, "水平施工缝处信息（输入）", 110, 3, 315, 142);
  d.frame(1002, "一个墙端纵向钢筋信息", 115, 15, 150).cells({{0, 50}, {30, 58}});
  d.pair(1004, "强度等级", kEndSteel, ControlKind::Menu);
  d.pair(1005, "直径/mm", kEndDiameter, ControlKind::Menu);
  d.pair(1006, "根数", kEndBars, ControlKind::Spin, "10").range(0, kInt);
  d.end_frame();
  d.frame(1008, "墙身竖向分布钢筋信息", 270, 15, 150).cells({{0, 50}, {30, 58}});
  d.pair(1009, "强度等级", kWebSteel, ControlKind::Menu);
  d.pair(1010, "直径/mm", kWebDiameter, ControlKind::Menu);
  d.pair(1011, "排数", kRows, ControlKind::Spin, "10").range(0, kInt);
  d.pair(1012, "每排根数", kPerRow, ControlKind::Spin, "10").range(0, kInt);
  d.end_frame();
  d.add(1013, ControlKind::Label, "轴力设计值（负为拉力）/kN", 120, 97, 130, 10);
  // Mended: the force is negative in tension, as its label says; the range lets it be.
  d.add(kN, ControlKind::Real, "0.0", 270, 95, 70, 12).range(-0.34028e39, 0.34028e39);
  d.add(kPrecast, ControlKind::CheckBox, "按装配式混凝土规程", 120, 115, 150, 12);

  // The result line, the buttons in a band beside it.
  d.frame(1024, "输出结果", 5, 148, 420, 40).rows(11, 14).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().rows(9, 15).cells({{5, 50, 13}, {3, 52, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 194, 420, 92);

  d.control(kN).format = "(F8.1)";
  return d.build();
}

// ------------------------------------------------------------------ preview

void FIGSLIDE(int d1, int d2) {
  float s = 1.0f;
  float c = 40.0f;
  if (d1 > 800 || d2 > 800) {
    s = 1000.0f / (static_cast<float>(std::max(d1, d2)) + 100.0f);
    c = 40.0f * s;
  }
  const float w = static_cast<float>(d1) * s;
  const float h = static_cast<float>(d2) * s;
  const float x0 = 500.0f - w / 2.0f;
  const float y0 = 500.0f - h / 2.0f;
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  WGrTextFont(-1, -1, 0.05, 0.11);
  IGrColourN(110);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrFillPattern(1, 2, 1);
  IGrRectangle(x0, y0, x0 + w, y0 + h);
  IGrColourN(32);
  IGrFillPattern(3, 2, 2);
  IGrCircle(x0 + c, y0 + c, 12);
  IGrCircle(x0 + c, y0 + h - c, 12);
  IGrCircle(x0 + w - c, y0 + c, 12);
  IGrCircle(x0 + w - c, y0 + h - c, 12);
  IGrCircle(x0 + c, y0 + c + w, 12);
  IGrCircle(x0 + c, y0 + h - c - w, 12);
  IGrCircle(x0 + w - c, y0 + c + w, 12);
  IGrCircle(x0 + w - c, y0 + h - c - w, 12);
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview() {
  IGrSelect(3, dlg::kPreview);
  FIGSLIDE(200, 2000);
}

// The counts and the force, after the last field.
void count_and_force_checks(FieldTable<SlideVars>& t) {
  using namespace dlg141;
  using V = SlideVars;
  // Mended: nothing was checked; a blank count (-999) gave a negative area and a blank
  // force a tension of 999 kN. Counts below 0 and a blank force are refused.
  t.check({kEndBars, kRows, kPerRow}, [](V& v, int& ierr) {
    refuse_if(v.NBAR < 0 || v.NP < 0 || v.NG < 0, "钢筋根数或排数不能小于 0 ！", ierr);
  });
  t.check({kN}, [](V&, int& ierr) {
    std::string force;
    WDialogGetString(kN, force);
    refuse_if(force.find_first_not_of(' ') == std::string::npos, "轴力设计值不能空缺！", ierr);
  });
  // What the input data file could not keep is refused.
  t.check({kN}, [](V& v, int& ierr) { refuse_if(!fits(8, 2, v.ZL), "输入的轴力设计值太大！", ierr); });
  // Mended: the lines write the end bars and the bars of a row in three digits and the
  // rows in two (asterisks beyond); larger counts are refused, and the areas and the
  // capacity of many bars are written wider.
  t.check({kEndBars, kRows, kPerRow}, [](V& v, int& ierr) {
    refuse_if(v.NBAR > 999 || v.NP > 99 || v.NG > 999, "钢筋根数或排数太大！", ierr);
  });
}

// The fields in the order they are read back, at their places in the record of the
// input data file; the checks at the end.
FieldTable<SlideVars> make_fields141() {
  using namespace dlg141;
  using V = SlideVars;
  FieldTable<V> t("zoq-0907.TXT");
  // The reals are calculated as the input data file keeps them, so that the dialog
  // opened again gives the same result.
  t.calculated_as_kept();
  // The end-bar count keeps the resource's 10 without a file (mended: it showed
  // whatever count the shell held).
  t.integer(kEndBars, &V::NBAR, I_(6), "NBAR").at(1, 4);
  t.grade(kEndSteel, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 0);
  t.grade(kWebSteel, &V::JSS, I_(6), "JSS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 4}).at(1, 1);
  t.grade(kEndDiameter, &V::IB, I_(6), "IB", Choice<int>{STCOMDIA, GTCOMDIA, kBarDiameterList, 3, 12, 10}).at(1, 2);
  t.grade(kWebDiameter, &V::ID, I_(6), "ID", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1}).at(1, 3);
  t.integer(kRows, &V::NP, I_(6), "NP").at(1, 5).preset(2);
  t.integer(kPerRow, &V::NG, I_(6), "NG").at(1, 6).preset(20);
  t.real(kN, &V::ZL, F_(8, 2), "ZL", "(F8.1)").at(1, 8).preset(2000.0, "(F8.1)");
  // Mended: a force, moment or ratio that the input data file writes as 0 but that is
  // not 0 is refused (a non-finite value would follow from the 0 calculated, or a
  // result other than the one the value typed gives).
  t.refused_unless_kept("轴力设计值应为 0 或其绝对值不小于 0.01 kN！");
  t.control(
       kPrecast, &V::KDZ, I_(6), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(kPrecast, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(kPrecast, 0);
       },
       [](V& v) { WDialogGetCheckBox(kPrecast, v.KDZ); })
      .at(1, 7)
      .otherwise([](const V&) { WDialogPutCheckBox(kPrecast, 0); });
  count_and_force_checks(t);
  t.note(" 这是ZOQ-SLI屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<SlideVars>& fields141() {
  static const FieldTable<SlideVars> t = make_fields141();
  return t;
}

}  // namespace

void GPDLGSL(DialogContext& c, SlideVars& v) {
  const bool from_file = fields141().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview();
    } else {
      v.KDZ = 0;
    }
    return;
  }
  fields141().read_back(c, v);
  WDialogSelect(141);
  preview();
}

// ------------------------------------------------------------------ calculation

namespace {

// The strengths of the module's own tables, N/mm²: the wall-end bars by their grade,
// the distributed bars at most 360.
float end_bar_strength(int grade) {
  switch (grade) {
    case 235: return 210.0f;
    case 300: return 270.0f;
    case 335: return 300.0f;
    case 400: return 360.0f;
    case 500: return 435.0f;
    default: return 520.0f;
  }
}

float web_bar_strength(int grade) {
  switch (grade) {
    case 235: return 210.0f;
    case 300: return 270.0f;
    case 335: return 300.0f;
    default: return 360.0f;
  }
}

}  // namespace

void ZOQSLIDE(const SlideVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as = 2.0f * static_cast<float>(v.NBAR) * FASGJ(v.IB);
  const float asf = static_cast<float>(v.NP * v.NG) * FASGJ(v.ID);
  const float fy = end_bar_strength(v.ISS);
  report << " 一个墙端纵筋：强度等级" << I(3, v.ISS) << "MPa, d=" << I(2, v.IB) << "mm; 根数=" << I(3, v.NBAR)
         << "; As=" << widened(9, 1, as) << "mm^2" << endl;
  if (v.ID == 7) {
    report << " 墙身竖向分布钢筋：强度等级" << I(3, v.JSS) << "MPa, d=6.5mm; 排数=" << I(2, v.NP) << "; 每排的根数="
           << I(3, v.NG) << ", Asf=" << widened(9, 1, asf) << "mm^2" << endl;
  } else {
    report << " 墙身竖向分布钢筋：强度等级" << I(3, v.JSS) << "MPa, d=" << I(2, v.ID) << "mm; 排数=" << I(2, v.NP)
           << "; 每排的根数=" << I(3, v.NG) << ", Asf=" << widened(9, 1, asf) << "mm^2" << endl;
  }

  TEXHEADR(907, "zoq0907.pdf", "墙施工缝滑移复核");
  TEXFIG0101(8, 200, 1700, 0, 0, 0, 0, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "一个墙端纵筋：强度等级" << I(3, v.ISS) << "MPa,直径=" << I(2, v.IB) << "mm; 根数=" << I(3, v.NBAR)
       << R"(,\ $A_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  if (v.ID == 7) {
    book << "墙身竖向分布钢筋：强度等级" << I(3, v.JSS) << "MPa,直径=6.5mm; 排数=" << I(2, v.NP) << "; 每排的根数="
         << I(3, v.NG) << R"(\\[9pt])" << endl;
  } else {
    book << "墙身竖向分布钢筋：强度等级" << I(3, v.JSS) << "MPa,直径=" << I(2, v.ID) << "mm; 排数=" << I(2, v.NP)
         << "; 每排的根数=" << I(3, v.NG) << R"(\\[9pt])" << endl;
  }
  book << "$A_{sf}=" << widened(9, 1, asf) << R"(mm^2$,\ 轴向力（负为拉力）N=)" << F(8, 1, v.ZL) << R"(kN\\[9pt])" << endl;
  report << " 轴向力（负为拉力）N=" << F(8, 1, v.ZL) << "kN" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  const float fyf = web_bar_strength(v.JSS);
  const bool gb = v.KDZ == 0;
  const float sum = 0.6f * fy * as + 0.6f * fyf * asf + 0.8f * v.ZL * 1000.0f;
  float vu = gb ? sum / 0.85f : sum;
  const char* sign = v.ZL >= 0.0f ? "+" : "-";
  const float n = std::fabs(v.ZL) * 1000.0f;
  if (gb) {
    report << " 解：据《混凝土结构设计规范》式(11.7.6)" << endl;
    report << " V_u=(0.6f_yA_s+0.6f_{yf}A_{sf}" << sign << "0.8N)/0.85" << endl;
    report << " =(0.6×" << F(4, 0, fy) << "×" << widened(7, 1, as) << "+0.6×" << F(4, 0, fyf) << "×" << widened(7, 1, asf) << sign
           << "0.8×" << F(9, 0, n) << ")/0.85=" << widened(9, 2, vu / 1000.0f) << "kN" << endl;
    book << R"(据《混凝土结构设计规范》式(11.7.6)\\[9pt])" << endl;
    book << "$V_u=(0.6f_yA_s+0.6f_{yf}A_{sf}" << sign << R"(0.8N)/0.85$\\[9pt])" << endl;
    book << R"(\indent$=(0.6\times)" << F(4, 0, fy) << R"(\times)" << widened(7, 1, as) << R"(+0.6\times)" << F(4, 0, fyf)
         << R"(\times)" << widened(7, 1, asf) << sign << R"(0.8\times)" << F(9, 0, n) << ")/0.85=" << widened(9, 2, vu / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
  } else {
    report << " 解：据《装配式混凝土结构设计规程》式(8.3.7)" << endl;
    report << " V_u=0.6f_yA_s+0.6f_{yf}A_{sf}" << sign << "0.8N" << endl;
    report << " =0.6×" << F(4, 0, fy) << "×" << widened(7, 1, as) << "+0.6×" << F(4, 0, fyf) << "×" << widened(7, 1, asf) << sign
           << "0.8×" << F(9, 0, n) << "=" << widened(9, 2, vu / 1000.0f) << "kN" << endl;
    book << R"(据《装配式混凝土结构设计规程》式(8.3.7)\\[9pt])" << endl;
    book << "$V_u=0.6f_yA_s+0.6f_{yf}A_{sf}" << sign << R"(0.8N$\\[9pt])" << endl;
    book << R"(\indent$=0.6\times)" << F(4, 0, fy) << R"(\times)" << widened(7, 1, as) << R"(+0.6\times)" << F(4, 0, fyf)
         << R"(\times)" << widened(7, 1, asf) << sign << R"(0.8\times)" << F(9, 0, n) << "=" << widened(9, 2, vu / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
  }
  if (vu < 0.0f) {
    // Mended: a tension that exceeds what the bars can hold left a negative capacity
    // reported as one; the joint then has no slip capacity.
    vu = 0.0f;
    report << " 轴拉力过大，抗滑移承载力取0" << endl;
    book << R"(轴拉力过大，抗滑移承载力取0\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, fixed("轴拉力过大，抗滑移承载力取0", 95));
    finish_files();
    return;
  }
  WDialogPutString(dlg::kResult, fixed(gb ? Line() << "据《混规》Vu=(0.6FyAs+0.8N)/0.85=" << widened(7, 1, vu / 1000.0f) << "kN"
                                          : Line() << "据《装配式混规》Vu=0.6FyAs+0.8N=" << widened(7, 1, vu / 1000.0f) << "kN",
                                       95));
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_construction_joints(Registry& r) {
  r.add_dialog(dialog141());

  ModuleRow m;
  m.code = 907;
  m.report = "墙施工缝滑移复核.OUT";
  m.pane_open = 290;
  m.pane_closed = 190;
  InputItem& item = m.item;
  item.dialog = 141;
  item.height = 190;
  item.lock = 9;
  item.fill = fill_hook<SlideVars>(907, GPDLGSL);
  m.preview.pane_height = 190;
  // The preview does not follow the values typed.
  m.preview.draw = [](Shell&) { FIGSLIDE(200, 2000); };
  Sequence& q = m.seq;
  q.button = dlg141::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<SlideVars>(907, GPDLGSL);
  q.figures = {[](Shell&) { FIGSLIDE(200, 2000); }};
  q.calc = [](Shell& s) { ZOQSLIDE(s.calc_vars<SlideVars>()); };
  q.report_field = dlg141::kReport;
  r.add(m);
}

}  // namespace zoq
