// Dialog 104 of module 401: the resource, the dialog routine GPDLG9S and the preview
// BPUTFIG4.
#include <algorithm>
#include <functional>
#include <string>

#include "column_bars/column_bars.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

DialogResource dialog104() {
  using namespace dlg104;
  DialogBuilder d(104, "ZOQ-401按单向梁实配钢筋计算柱配筋", 520, 285, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 110, 205);

  // The header of the four lists stands inside the frame, clear of its top line: it
  // keeps its place above the lists, off the rows, a line of the font high (11 units,
  // 19 pixels); the rows start under it. A window puts each of its words over its own
  // list.
  d.frame(1001, "柱信息/mm、MPa（输入）", 120, 3, 395, 59).rows(18, 13);
  d.cells({{0, 10}, {2, 40}, {3, 10}, {2, 40}, {8, 60}, {5, 60}, {5, 60}, {5, 60}});
  d.pair(1002, "b", kB, ControlKind::Integer, "400").pair(1005, "h", kH, ControlKind::Integer, "400");
  d.add(1010, ControlKind::Label, "混凝土｜纵筋强度｜箍筋强度｜箍筋直径", 240, 9, 270, 11)
      .heads({kConcrete, kSteel, kTieGrade, kTieD});
  d.cell(kConcrete, ControlKind::Menu).cell(kSteel, ControlKind::Menu);
  d.cell(kTieGrade, ControlKind::Menu).cell(kTieD, ControlKind::Menu);
  d.cells({{0, 80}, {0, 50}, {5, 195}, {3, 50}});
  d.pair(1014, "轴力N(压为正) (kN)", kN, ControlKind::Real, "0.00");
  d.pair(1016, "重力荷载代表值产生的轴向压力设计值Ng(压为正) (kN)", kNG, ControlKind::Real, "0.00");
  d.cells({{0, 40}, {5, 150}, {10, 180}});
  d.cell(kCorner, ControlKind::CheckBox, "角柱").cell(kMcua, ControlKind::CheckBox, "按砼(不选按抗震)规范计算Mcua");
  d.cell(1107, "柱截面尺寸范围见书中表5-1");
  d.end_frame();

  d.frame(1063, "层高/m(输入)", 120, 64, 142, 30).rows(11, 14, 4)
      .cells({{0, 16}, {0, 28}, {2, 16}, {0, 28}, {2, 16}, {0, 28}});
  d.pair(1067, "上层", kHU, ControlKind::Real, "3.000")
      .pair(1068, "本层", kHL, ControlKind::Real, "3.000")
      .pair(1071, "下层", kHD, ControlKind::Real, "3.000");
  d.end_frame();

  d.frame(1009, "梁材料(输入)", 266, 64, 249, 30).rows(11, 14, 4)
      .cells({{0, 28}, {0, 40}, {3, 35}, {0, 40}, {3, 33}, {0, 55}});
  d.pair(1011, "混凝土", kBeamConcrete, ControlKind::Menu)
      .pair(1012, "纵筋强度", kBeamSteel, ControlKind::Menu)
      .pair(1013, "板筋强度", kSlabSteel, ControlKind::Menu);
  d.end_frame();

  // The beam and slab at the column top, then at the column bottom. Where the column
  // stands on its base (no storey below) the As field of the bottom holds the moment at
  // the base as the calculation takes it: already raised by the 1.7 of GB 50010 11.4.2
  // (a grade-1 frame), which the calculation does not apply again.
  struct Row {
    int group;
    const char* caption;
    int y;
    int bw, bh, as, asb, a, ab, t, dt, st, db, sb, one_beam, one_slab;
  };
  const Row rows[] = {
      {1077, "本层顶梁、板/mm(输入)", 96, kBu, kHu, kAsU, kAsUB, kAU, kAUB, kTu, kDut, kSut, kDub, kSub, kOneBeamTop,
       kOneSlabTop},
      {1078, "本层底梁、板/mm（输入）  下层层高为0时As栏填柱根弯矩M(kN·m)，为已乘11.4.2条增大系数1.7的值", 154, kBd, kHd, kAsD, kAsDB, kAD, kADB, kTd, kDdt, kSdt, kDdb, kSdb,
       kOneBeamBottom, kOneSlabBottom},
  };
  int label = 1130;
  for (const Row& r : rows) {
    d.frame(r.group, r.caption, 120, r.y, 395, 56).rows(10, 13);
    d.cells({{0, 10}, {0, 40}, {3, 10}, {0, 40}, {4, 40}, {0, 45}, {3, 38}, {0, 45}, {3, 16}, {0, 40}, {3, 40}});
    d.pair(label++, "b", r.bw, ControlKind::Menu);
    d.pair(label++, "h", r.bh, ControlKind::Menu);
    d.pair(label++, r.as == kAsD ? "As或M柱根" : "As(mm^2)", r.as, ControlKind::Real, "0.0");
    d.pair(label++, "A's(mm^2)", r.asb, ControlKind::Real, "0.0");
    d.pair(label++, "a,a'", r.a, ControlKind::Spin, "40").cell(r.ab, ControlKind::Spin, "40");
    // The slab's top bars (diameter, spacing), its bottom bars and its thickness, each
    // under its word.
    d.cells({{0, 260}}).cell(label++, "楼板上部筋：           楼板下部筋  ｜板厚").heads({r.dt, r.db, r.t});
    d.cells({{0, 35}, {2, 40}, {8, 35}, {2, 40}, {5, 35}, {8, 75}, {5, 75}});
    d.cell(r.dt, ControlKind::Menu).cell(r.st, ControlKind::Menu);
    d.cell(r.db, ControlKind::Menu).cell(r.sb, ControlKind::Menu);
    d.cell(r.t, ControlKind::Integer, "100");
    d.cell(r.one_beam, ControlKind::CheckBox, "柱单侧有梁").cell(r.one_slab, ControlKind::CheckBox, "梁单侧有板");
    d.end_frame();
  }

  d.frame(1024, "输出结果", 5, 213, 510, 68).rows(12, 13).cells({{0, 500, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult3, ControlKind::Result, "等待计算");
  d.gap(9).cells({{0, 150, 14}, {25, 150, 14}, {25, 150, 14}});
  d.cell(kCalculate, ControlKind::PushButton, "计算");
  d.cell(dlg::kReportButton, ControlKind::PushButton, "打开简报");
  d.cell(kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  for (int id : {kHU, kHL, kHD}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 500.0;
    d.control(id).format = "(F7.3)";
  }
  for (int id : {kAsU, kAsUB, kAsD, kAsDB}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  d.control(kAsU).format = "(F8.1)";
  d.control(kAsD).format = "(F8.1)";
  d.control(kAsUB).format = "(F7.1)";
  d.control(kAsDB).format = "(F7.1)";
  d.control(kN).format = "(F8.2)";
  d.control(kNG).format = "(F8.2)";
  for (int id : {kB, kH, kTu, kTd, kAU, kAUB, kAD, kADB}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  return d.build();
}

// ------------------------------------------------------------------ preview

void BPUTFIG4(int /*figure*/, int b, int h, int /*bu*/, int /*hu*/, int one_top, int one_bottom) {
  // Mended: the section's a = 200 b / h was divided by zero while h was being typed;
  // an empty picture without a depth.
  if (h <= 0) {
    IGrAreaClear();
    return;
  }
  const float fb = static_cast<float>(b);
  const float fh = static_cast<float>(h);
  float s = 1.0f;
  if (b > 0) {
    s = 1000.0f / (std::max(2.0f * fb, fh) + 2000.0f);
  } else if (h > 400) {
    s = 400.0f / (fh + 1000.0f);
  }
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  IGrCharSize(0.05, 0.11);
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 2000.0);
  IGrLineWidth(2.0);
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
  double a = 200.0;
  if (!(2.0f * fb * s < 1.0f)) {
    a = static_cast<double>(static_cast<int>(200.0f * fb / fh));
    IGrRectangle(300.0, 1000.0 - a, 700.0, 1000.0 + a);
  } else {
    const double x = 500.0 - fb * s;
    const double hs = static_cast<double>(fh * s);
    IGrCircle(x, 1000.0 + hs, 1.1 * hs);
    IGrColourN(32);
    for (double y : {1000.0 + 0.1 * hs, 1000.0 + 1.9 * hs}) IGrCircle(x, y, 12.0);
    for (double dx : {-0.6928 * hs, 0.6928 * hs}) {
      for (double y : {1000.0 + 1.5 * hs, 1000.0 + 0.5 * hs}) IGrCircle(x + dx, y, 12.0);
    }
    a = 200.0;
  }
  // The column's edges, broken where the section stands.
  IGrJoin(300.0, 50.0, 300.0, 950.0 - a);
  IGrJoin(300.0, 1050.0 + a, 300.0, 1950.0);
  IGrJoin(700.0, 50.0, 700.0, 950.0 - a);
  IGrJoin(700.0, 1050.0 + a, 700.0, 1950.0);
  // The beams on the left, with their break lines.
  IGrJoin(100.0, 150.0, 300.0, 150.0);
  IGrJoin(100.0, 350.0, 300.0, 350.0);
  IGrJoin(100.0, 125.0, 100.0, 375.0);
  IGrJoin(100.0, 1850.0, 300.0, 1850.0);
  IGrJoin(100.0, 1650.0, 300.0, 1650.0);
  IGrJoin(100.0, 1625.0, 100.0, 1875.0);
  // The beams on the right by the one-side flags: 0 drawn, 1 drawn in colour 0.
  auto right_beam = [](int flag, double y1, double y2) {
    if (flag != 0 && flag != 1) return;
    if (flag == 1) IGrColourN(0);
    IGrJoin(700.0, y1, 900.0, y1);
    IGrJoin(700.0, y2, 900.0, y2);
    IGrJoin(900.0, y1 - 25.0, 900.0, y2 + 25.0);
    if (flag == 1) IGrColourN(48);
  };
  right_beam(one_bottom, 150.0, 350.0);
  right_beam(one_top, 1650.0, 1850.0);
  IGrColourN(32);
  IGrLineType(0);
  IGrJoin(20.0, 350.0, 80.0, 350.0);
  IGrJoin(20.0, 1850.0, 80.0, 1850.0);
  IGrJoin(50.0, 350.0, 50.0, 1850.0);
  WGrTextString(90.0, 980.0, "lc");
  WGrTextOrientation(0, 90.0, 0, 0);
  WGrTextOrientation(0, 0.0, 0, 0);
  // Hc under the section, its letters some 60 units high over their base line at 750,
  // or lower, clear of the section's lower edge, which they reach when it is square.
  WGrTextString(490.0, std::min(750.0, 1000.0 - a - 70.0), "Hc");
  WGrTextString(780.0, 970.0, "Bc");
  IGrFillPattern(3, 2, 2);
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

// ------------------------------------------------------------------ dialog routine

namespace {

void put_box(int field, int flag) {
  if (flag == 1) WDialogPutCheckBox(field, 1);
  if (flag == 0) WDialogPutCheckBox(field, 0);
}

int box(int field) {
  int on = 0;
  WDialogGetCheckBox(field, on);
  return on == 1 ? 1 : 0;
}

// Mended: a value that the dialog opened again would show as 0 but that is not 0 is
// refused, and the others are calculated as it shows them (N in F9.2, the storeys in
// F9.3, the areas in F9.1; the input data file keeps more), so that the dialog opened
// again gives the same result.
void as_shown(J9sVars& v, int& ierr) {
  const struct {
    float* x;
    int d;
  } shown[] = {{&v.N, 2},   {&v.NG, 2},   {&v.HFU, 3}, {&v.HFL, 3},  {&v.HFD, 3},
               {&v.ASU, 1}, {&v.ASUB, 1}, {&v.ASD, 1}, {&v.ASDB, 1}};
  for (const auto& f : shown) {
    if (!kept_by_file(f.d, *f.x)) {
      message_box("输入的数值太小，应为 0 或按所示的小数位数输入！", "错误！");
      ++ierr;
      break;
    }
  }
  for (const auto& f : shown) *f.x = as_kept(f.d, *f.x);
}

// The checks across fields after the forces, the storey heights and the bar areas, each
// over the fields it names, in the order of their messages.
void storeys_summed(J9sVars& v, int& ierr) {
  // Mended: the shares H_L / (H_L + H_U) and H_L / (H_L + H_D) were divided by zero, and a
  // storey no higher than the beam at its top left no clear height; both are refused.
  if (!(v.HFL + v.HFU > 0.0f) || (v.HFD >= 0.1f && !(v.HFL + v.HFD > 0.0f))) {
    message_box("层高之和不能是 0 ！", "错误！");
    ++ierr;
  }
}

void storey_above_beam(J9sVars& v, int& ierr) {
  if (!(1000.0f * v.HFL > static_cast<float>(v.IHU))) {
    message_box("本层层高必须大于顶梁截面高度 ！", "错误！");
    ++ierr;
  }
}

// Mended: bars a and a' from the faces must leave the beam a lever arm, a slab must be
// thinner than its beam, and the storeys stay within the 500 m of the dialog's range;
// larger values passed and gave moments that no line could show.
void beam_lever_arms(J9sVars& v, int& ierr) {
  if (static_cast<long long>(v.AU) + v.AUB >= v.IHU || static_cast<long long>(v.AD) + v.ADB >= v.IHD) {
    message_box("钢筋中心至混凝土近边距离太大, 梁无内力臂！", "错误！");
    ++ierr;
  }
}

void slabs_in_beams(J9sVars& v, int& ierr) {
  if (v.ITU >= v.IHU || v.ITD >= v.IHD) {
    message_box("楼板厚度不能大于梁截面高度！", "错误！");
    ++ierr;
  }
}

void storeys_within_range(J9sVars& v, int& ierr) {
  if (v.HFU > 500.0f || v.HFL > 500.0f || v.HFD > 500.0f) {
    message_box("层高不能大于 500 m！", "错误！");
    ++ierr;
  }
}

// Mended: outside the method: a storey height, a bar area or a slab thickness below 0 is
// no member at all and was calculated as one; so was the area A_s of the beam below. Where
// there is no storey below (H_D below 0.1), A_s of that field is the moment at the base,
// whose sign counts.
void storeys_below_zero(J9sVars& v, int& ierr) {
  if (v.HFU < 0.0f || v.HFL < 0.0f || v.HFD < 0.0f) {
    message_box("层高不能小于 0 ！", "错误！");
    ++ierr;
  }
}

void areas_below_zero(J9sVars& v, int& ierr) {
  if (v.ASU < 0.0f || v.ASUB < 0.0f || v.ASDB < 0.0f || (v.HFD >= 0.1f && v.ASD < 0.0f)) {
    message_box("梁的钢筋面积不能小于 0 ！", "错误！");
    ++ierr;
  }
}

void slabs_below_zero(J9sVars& v, int& ierr) {
  if (v.ITU < 0 || v.ITD < 0) {
    message_box("楼板厚度不能小于 0 ！", "错误！");
    ++ierr;
  }
}

// The values the file keeps in F12.3 (a wider one could not be read again).
void reals_kept(J9sVars& v, int& ierr) {
  for (float x : {v.HFD, v.HFL, v.HFU, v.N, v.NG, v.ASU, v.ASUB, v.ASD, v.ASDB}) {
    if (!fits(12, 3, x)) {
      message_box("输入的数值太大！", "错误！");
      ++ierr;
      break;
    }
  }
}

// The column's section: the messages of the sizes that the bar arrangements do not cover.
void check_section(J9sVars& v, int& ierr) {
  if (v.IB == 0 && v.IH < 300) {
    message_box("圆截面直径 H 不得小于 300 mm！", "错误！");
    ++ierr;
  }
  const struct {
    int b, h;
    const char* text;
  } limits[] = {{200, 900, "b=200mm,h>900mm的柱暂不能配筋！"},
                {300, 1200, "b=300mm,h>1200mm的柱暂不能配筋！"},
                {350, 1200, "b=350mm,h>1200mm的柱暂不能配筋！"},
                {250, 900, "b=250mm,h>900mm的柱暂不能配筋！"}};
  for (const auto& l : limits) {
    if (v.IB == l.b && v.IH > l.h) {
      message_box(l.text, "警告！");
      ++ierr;
    }
  }
}

using V = J9sVars;

const Choice<int> kConcreteChoice{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 1};
// Mended (GB 50010 11.2.1-2): the column of a grade-one frame opened with C25, below the
// C30 that the clause asks of it; it opens with C30.
const Choice<int> kColumnConcreteChoice{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 2};
const Choice<int> kBarChoice{STCOMBJQ, GTCOMBJQ, kBarGradeList, 3, 3, 2};
const Choice<int> kTieSteelChoice{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 1};
const Choice<int> kDiameterChoice{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1};
const Choice<int> kSpacingChoice{STCOMBJJ, GTCOMBJJ, kStirrupSpacingList, 3, 8, 1};
Choice<int> section_size(int position) { return {SETCOMBO, GETCOMBO, kSectionSizeList, 4, 22, position}; }

// A real of the dialog shown in `shown`; without a file it shows the record's value.
void real_row(FieldTable<V>& t, int id, float V::*m, const char* name, const char* shown, int line, int slot) {
  t.real(id, m, F_(12, 3), name, shown).at(line, slot).otherwise([id, m, shown](const V& v) {
    WDialogPutReal(id, v.*m, shown);
  });
}

// A distance a of a beam's bars: Mended: only 0 was refused; a blank field (-999) and a
// negative one passed.
void cover_row(FieldTable<V>& t, int id, int V::*m, const char* name, int slot, const char* text) {
  t.integer(id, m, I_(4), name).at(2, slot).preset(40).at_least(1, text);
}

// A check box of a beam or a slab on one side only, in record 3: 1 on, 0 off.
void box_row(FieldTable<V>& t, int id, int V::*m, const char* name, int slot) {
  t.control(
       id, m, I_(5), name, [id, m](const V& v) { put_box(id, v.*m); }, [id, m](V& v) { v.*m = box(id); })
      .at(3, slot);
}

// A check box of record 4. The corner flag stands alone on the line below that record,
// with a comma after it, and is read with it (a list read runs on into the next line):
// the row of Mcua ends the line and writes the flag below it, and the flag's own row
// writes nothing, the comma before it being the one after the flag.
FieldRow<V> last_box_row(int id, int V::*m, const char* name, int slot, std::function<void(Unit&, const V&)> write) {
  FieldRow<V> r;
  r.id = id;
  r.name = name;
  r.format = I_(5);
  r.line = 4;
  r.slot = slot;
  r.put = [id, m](const V& v) { put_box(id, v.*m); };
  r.get = [id, m](V& v) { v.*m = box(id); };
  r.write = std::move(write);
  r.target = [m](V& v) { return ListReader::Target(&(v.*m)); };
  return r;
}

// The value kept in the file that the dialog has no field for: the least ratio, always 0.
FieldRow<V> least_ratio_row() {
  FieldRow<V> r;
  r.name = "PJLMIN";
  r.format = F_(12, 3);
  r.line = 2;
  r.slot = 13;
  r.get = [](V& v) { v.PJLMIN = 0.0f; };
  r.write = [](Unit& u, const V& v) { u << F(12, 3, v.PJLMIN); };
  r.target = [](V& v) { return ListReader::Target(&v.PJLMIN); };
  return r;
}

// The fields of dialog 104 in the order they are read back; the input data file keeps
// them in its four records, the corner flag alone on a line below the last.
FieldTable<V> make_fields104() {
  using namespace dlg104;
  FieldTable<V> t("zoq-0401.TXT");
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(400)
      .at_least(200, "输入的 b 不能小于允许值 200 mm！")
      .at_most(1600, "输入的 b 不能大于允许值 1600 mm！");
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(400)
      .at_least(200, "输入的 h 不能小于允许值 200 mm！")
      .at_most(1600, "输入的 h 不能大于允许值 1600 mm！");
  t.check({kB, kH}, check_section);
  t.grade(kConcrete, &V::ICC, I_(5), "ICC", kColumnConcreteChoice).at(1, 7);
  // The column bars by their position in the list: 335, 400 (also without a choice), 500.
  t.grade(kSteel, &V::ISS, I_(5), "ISS", kBarChoice).at(1, 9).reads_own([](V& v) {
    int position = 0;
    WDialogGetMenu(kSteel, position);
    v.ISS = position == 1 ? 335 : position == 3 ? 500 : 400;
  });
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICC, v.ISS)) ++ierr;
  });
  t.row(least_ratio_row());
  t.grade(kBu, &V::IBU, I_(5), "IBU", section_size(1)).at(1, 4);
  // Informs only: a beam wider than the column.
  t.informs([](const V& v) {
    if (v.IB > 0 && v.IBU > v.IB) message_box("本层梁截面宽Bb不能大于柱截面宽Bc ！", "错误！");
  });
  t.grade(kHu, &V::IHU, I_(5), "IHU", section_size(3)).at(1, 5);
  t.grade(kBeamConcrete, &V::ICCB, I_(5), "ICCB", kConcreteChoice).at(1, 6);
  t.grade(kTieGrade, &V::ISG, I_(5), "ISG", kTieSteelChoice).at(1, 11);
  t.grade(kTieD, &V::IDG, I_(5), "IDG", kDiameterChoice).at(1, 10);
  t.grade(kDut, &V::IDUT, I_(5), "IDUT", kDiameterChoice).at(3, 6);
  t.grade(kSut, &V::ISUT, I_(5), "ISUT", kSpacingChoice).at(4, 0);
  t.grade(kDub, &V::IDUB, I_(5), "IDUB", kDiameterChoice).at(3, 7);
  t.grade(kSub, &V::ISUB, I_(5), "ISUB", kSpacingChoice).at(4, 1);
  t.grade(kBeamSteel, &V::ISSB, I_(5), "ISSB", kBarChoice).at(1, 8);
  t.grade(kSlabSteel, &V::IFYKP, I_(5), "IFYKP", kTieSteelChoice).at(1, 12);
  t.integer(kTu, &V::ITU, I_(5), "ITU").at(3, 4).preset(100);
  t.grade(kBd, &V::IBD, I_(5), "IBD", section_size(1)).at(1, 2);
  t.informs([](const V& v) {
    if (v.IB > 0 && v.IBD > v.IB) message_box("下层梁截面宽Bb不能大于柱截面宽Bc ！", "错误！");
  });
  t.grade(kHd, &V::IHD, I_(5), "IHD", section_size(3)).at(1, 3);
  t.integer(kTd, &V::ITD, I_(5), "ITD").at(3, 5).preset(100);
  t.grade(kDdt, &V::IDDT, I_(5), "IDDT", kDiameterChoice).at(3, 8);
  t.grade(kSdt, &V::ISDT, I_(5), "ISDT", kSpacingChoice).at(4, 2);
  t.grade(kDdb, &V::IDDB, I_(5), "IDDB", kDiameterChoice).at(3, 9);
  t.grade(kSdb, &V::ISDB, I_(5), "ISDB", kSpacingChoice).at(4, 3);
  cover_row(t, kAU, &V::AU, "AU", 9, "钢筋中心至混凝土近边距离不能是 0 ！");
  cover_row(t, kAUB, &V::AUB, "AUB", 10, "受压钢筋中心至混凝土近边距离不能是 0 ！");
  cover_row(t, kAD, &V::AD, "AD", 11, "钢筋中心至混凝土近边距离不能是 0 ！");
  cover_row(t, kADB, &V::ADB, "ADB", 12, "受压钢筋中心至混凝土近边距离不能是 0 ！");
  real_row(t, kN, &V::N, "N", "(F9.2)", 2, 3);
  real_row(t, kNG, &V::NG, "NG", "(F9.2)", 2, 4);
  real_row(t, kHU, &V::HFU, "HFU", "(F9.3)", 2, 2);
  real_row(t, kHL, &V::HFL, "HFL", "(F9.3)", 2, 1);
  real_row(t, kHD, &V::HFD, "HFD", "(F9.3)", 2, 0);
  real_row(t, kAsU, &V::ASU, "ASU", "(F9.1)", 2, 5);
  real_row(t, kAsUB, &V::ASUB, "ASUB", "(F9.1)", 2, 6);
  real_row(t, kAsD, &V::ASD, "ASD", "(F9.1)", 2, 7);
  real_row(t, kAsDB, &V::ASDB, "ASDB", "(F9.1)", 2, 8);
  t.check({kN, kNG, kHU, kHL, kHD, kAsU, kAsUB, kAsD, kAsDB}, as_shown);
  t.check({kHL, kHU, kHD}, storeys_summed);
  t.check({kHL, kHu}, storey_above_beam);
  t.check({kAU, kAUB, kHu, kAD, kADB, kHd}, beam_lever_arms);
  t.check({kTu, kHu, kTd, kHd}, slabs_in_beams);
  t.check({kHU, kHL, kHD}, storeys_within_range);
  t.check({kHU, kHL, kHD}, storeys_below_zero);
  t.check({kAsU, kAsUB, kAsDB, kAsD, kHD}, areas_below_zero);
  t.check({kTu, kTd}, slabs_below_zero);
  t.check({kHD, kHL, kHU, kN, kNG, kAsU, kAsUB, kAsD, kAsDB}, reals_kept);
  box_row(t, kOneBeamTop, &V::ITR, "ITR", 0);
  box_row(t, kOneBeamBottom, &V::IBR, "IBR", 1);
  box_row(t, kOneSlabTop, &V::ITS, "ITS", 2);
  box_row(t, kOneSlabBottom, &V::IBS, "IBS", 3);
  t.row(last_box_row(kMcua, &V::KMCUA, "KMCUA", 4,
                     [](Unit& u, const V& v) { u << I(5, v.KMCUA) << endl << I(5, v.KJZ); }));
  t.row(last_box_row(kCorner, &V::KJZ, "KJZ", 5, [](Unit&, const V&) {}));
  // The bar arrangements start at 200 mm: a smaller size, refused above, is kept as 200
  // (this refuses nothing itself).
  t.check({kB, kH}, [](V& v, int&) {
    if (v.IH < 200) v.IH = 200;
    if (v.IB < 200) v.IB = 200;
  });
  t.note(" 这是ZOQ_9S屏幕交互输入形成的输入数据文件");
  t.names(1, {" 柱截面宽,高,下梁截面宽,高,上梁截面宽,高,梁,柱砼强度,梁,柱钢筋强度,箍直径,强度,板筋强度"});
  t.names(2, {" 下,本,上层高,轴力N,NG,ASU,ASUB,ASD,ASDB,AU,AUB,AD,ADB,PJLMIN"});
  t.names(3, {" 柱本,下层单侧有梁,本,下层梁单侧有板,本,下层板厚,本,下层板上、下筋直径"});
  t.names(4, {" 上板上筋间距,上板下筋间距,下板上筋间距,下板下筋间距mm,按砼规算Mcua,KJZ"});
  return t;
}

const FieldTable<V>& fields104() {
  static const FieldTable<V> t = make_fields104();
  return t;
}

}  // namespace

void GPDLG9S(DialogContext& c, J9sVars& v) {
  using namespace dlg104;
  const bool from_file = fields104().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      if (v.HFL < 0.01f) message_box("柱高度 HE0 有误！", "严重错误!");
      IGrSelect(3, dlg::kPreview);
      BPUTFIG4(4, v.IB, v.IH, v.IBU, v.IHU, v.ITR, v.IBR);
    } else {
      // Mended: the four boxes were disabled until the dialog was opened again with a
      // file; they are enabled.
      for (int id : {kOneBeamTop, kOneBeamBottom, kCorner, kMcua}) WDialogFieldState(id, 1);
    }
    return;
  }
  fields104().read_back(c, v);
  WDialogSelect(104);
  IGrSelect(3, dlg::kPreview);
  BPUTFIG4(4, v.IB, v.IH, v.IBU, v.IHU, v.ITR, v.IBR);
}

}  // namespace zoq
