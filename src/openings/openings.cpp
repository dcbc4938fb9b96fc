// Beams with an opening in the web, modules 1301 (rectangular opening) and 1302
// (circular opening), to GB 50906-2013, Appendix P: the dialogs 127 and 137, their
// dialog routine and the registry rows. The calculations are in rectangular.cpp and
// circular.cpp with the steps they share in chords.h, the pictures in figures.cpp.
#include "openings/openings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "book/texheader.h"
#include "book/texlines.h"
#include "book/texmembers.h"
#include "book/texprimitives.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialogs 127, 137

namespace {

// The two dialogs differ in a few labels and fields: 137 has no opening length (1089)
// and no second result line (1026), but the eccentricity in 1121, the flange in 1059
// and 1042, and the actual bar areas Av and Ad of the user.
DialogResource opening_dialog(bool circular) {
  DialogBuilder d(circular ? 137 : 127, circular ? "ZOQ-1302梁腹有圆孔的梁" : "ZOQ-1301梁腹有孔洞的梁", 440, 250);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 230, 115);

  // Two columns, each read top to bottom; a subscript takes the room of its label.
  d.frame(1001, "尺寸/mm(输入)", 240, 3, 195, 88).cells({{0, 40}, {2, 44}});
  d.pair(1002, "梁宽b", dlg127::kB, ControlKind::Integer);
  d.pair(1004, "梁高h", dlg127::kH, ControlKind::Integer);
  if (circular) {
    d.cell(1005, "孔直径d");
  } else {
    d.cells({{0, 28}, {0, 8}, {6, 44}}).cell(1005, "孔洞高h").sub(1006, "h");
  }
  d.cell(dlg127::kHole, ControlKind::Integer);
  if (circular) {
    d.pair(1014, "偏心距e", dlg137::kE, ControlKind::Integer);
  } else {
    d.cells({{0, 20}, {0, 8}, {14, 44}}).cell(1008, "孔长L").sub(1010, "h");
    d.cell(dlg127::kLength, ControlKind::Integer);
  }
  d.beside().cells({{6, 44}, {2, 46}});
  d.pair(1018, "a", dlg127::kA, ControlKind::Integer);
  if (circular) {
    d.cells({{6, 32}, {0, 8}, {6, 46}}).cell(1011, "翼缘厚h'").sub(1012, "f");
  } else {
    d.cell(1011, "偏心距e");
  }
  d.cell(dlg127::kE, ControlKind::Integer);
  if (circular) {
    d.cells({{6, 10}, {0, 8}, {28, 46}}).cell(dlg127::kBfLabel, "b'").sub(1016, "f");
  } else {
    d.cells({{6, 10}, {36, 46}}).cell(dlg127::kBfLabel, "b'");
  }
  d.cell(dlg127::kBf, ControlKind::Integer, "0");
  d.end_frame();

  d.frame(1009, "强度/MPa；箍筋间距/mm(输入)", 5, 124, 140).cells({{0, 40}, {30, 56}});
  d.pair(1020, "混凝土", dlg127::kConcrete, ControlKind::Menu);
  d.pair(1022, "纵筋", dlg127::kSteel, ControlKind::Menu);
  d.pair(1023, "箍筋", dlg127::kStirrupSteel, ControlKind::Menu);
  d.pair(1024, "Sc(=St)", dlg127::kSpacing, ControlKind::Integer);
  d.end_frame();

  d.frame(1027, "内力/kN，kN·m(输入)", 150, 124, 160).cells({{0, 82}, {3, 64}});
  d.pair(1029, circular ? "梁剪跨比λ" : "洞边缘截面处较大剪力", dlg127::kV1, ControlKind::Real, "0.00");
  d.pair(1032, "孔中心V", dlg127::kV, ControlKind::Real, "0.00");
  d.pair(1038, "孔中心M", dlg127::kM, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(dlg127::kSteelGroup, "钢筋/mm^2", 315, 124, 120).cells({{0, 30}, {5, 72}});
  d.pair(dlg127::kAvLabel, "Av", dlg137::kAv, ControlKind::Real, "0.0");
  d.pair(dlg127::kAdLabel, "Ad", dlg137::kAd, ControlKind::Real, "0.0");
  d.end_frame();

  // The result lines, and the buttons in a band beside them on rows of their own.
  d.frame(1039, "输出结果", 5, 200, 430, 45).rows(12, 15).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  if (!circular) d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(10, 16).cells({{5, 55, 13}, {5, 55, 13}});
  d.cell(dlg127::kCalculate, ControlKind::PushButton, "计算").cell(2, ControlKind::PushButton, "关闭");
  d.cells({{5, 115, 13}}).cell(dlg::kReportButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  for (int id : {dlg127::kB, dlg127::kH, dlg127::kHole, dlg127::kA, dlg127::kE, dlg127::kBf, dlg127::kSpacing,
                 dlg127::kLength, dlg137::kE}) {
    if (id == dlg127::kLength && circular) continue;
    if (id == dlg137::kE && !circular) continue;
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  // The eccentricity may point upward.
  if (circular) {
    d.control(dlg137::kE).lo = -1000;
  } else {
    d.control(dlg127::kE).lo = -500;
  }
  for (int id : {dlg127::kV1, dlg127::kV, dlg127::kM, dlg137::kAv, dlg137::kAd}) {
    Control& c = d.control(id);
    c.lo = 0.0;
    c.hi = 0.34028e39;
    c.format = "(F7.1)";
  }
  return d.build();
}

}  // namespace

DialogResource dialog127() { return opening_dialog(false); }
DialogResource dialog137() { return opening_dialog(true); }

// ------------------------------------------------------------------ helpers

namespace {

void preview(int module, const HrVars& v) {
  IGrSelect(3, dlg::kPreview);
  if (module == 1302) {
    FIGBHOLC(v.IB, v.IH, v.IHH, v.LH, v.IBF, v.IE0);
  } else {
    FIGBHOLE(v.IB, v.IH, v.IHH, v.LH, v.IE0);
  }
}

// Whether a value shows as asterisks in the field of the input data file that keeps it
// (I5 for the integers, F8.2 for the reals): such a file could not be read again.
bool too_wide(int v) { return format_i(5, v).find('*') != std::string::npos; }
bool too_wide(float v) { return !fits(8, 2, v); }

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

// The chord checks halve h - hh ± e; the calculation takes hc = (h - hh)/2 + e. True
// where both chords are 150 mm or more; `say` names each that is not and counts it.
bool chords_pass(const HrVars& v, bool say, int& ierr) {
  bool pass = true;
  const float h_hole = static_cast<float>(v.IH) - static_cast<float>(v.IHH);
  if (0.5f * (h_hole + static_cast<float>(v.IE0)) < 150.0f) {
    if (say) message_box("孔洞上受压肢高不应小于150mm！", "错误！");
    if (say) ++ierr;
    pass = false;
  }
  if (0.5f * (h_hole - static_cast<float>(v.IE0)) < 150.0f) {
    if (say) message_box("孔洞下受拉肢高不应小于150mm！", "错误！");
    if (say) ++ierr;
    pass = false;
  }
  return pass;
}

// The eccentricity against h/20 (rectangular) or h/10 (circular).
void eccentricity_check(HrVars& v, bool circular, int& ierr) {
  if (std::llabs(v.IE0) > v.IH / (circular ? 10 : 20)) {
    message_box(circular ? "孔洞偏心距e不得大于h/10！" : "孔洞偏心距e不得大于h/20！", "错误！");
    ++ierr;
  }
}

// Mended: a non-finite value: the calculation divides the opening's length by its
// height; a blank field reads -999. A circular opening of no diameter is merely no
// opening.
void opening_height(HrVars& v, bool circular, int& ierr) {
  if (!circular && v.IHH <= 0) {
    message_box("孔洞高必须大于 0 ！", "错误！");
    ++ierr;
  } else if (circular && v.IHH < 0) {
    message_box("孔直径不能小于 0 ！", "错误！");
    ++ierr;
  }
}

// The flange of 1302: b'f and h'f both 0 (no flange) or both above 0.
void flange_pair(HrVars& v, int& ierr) {
  if ((v.IBF == 0 && v.LH > 0) || (v.IBF > 0 && v.LH == 0)) {
    message_box("b'f与h'f应同为0或同＞0！", "错误！");
    WDialogPutString(dlg::kResult, "等待计算。。。");
    ierr = 1;
  } else if (v.IBF < 0 || v.LH < 0) {
    message_box("b'f与h'f不能小于 0 ！", "错误！");
    ++ierr;
  }
}

// A flange that its pair check accepts, on a section whose sizes are accepted.
bool flange_on_section(const HrVars& v) {
  const bool pair = (v.IBF == 0) == (v.LH == 0) && v.IBF >= 0 && v.LH >= 0;
  return pair && v.IBF > 0 && v.IH >= 50 && !too_wide(v.IH) && v.IB >= 50 && !too_wide(v.IB);
}

// Mended: a flange as deep as the beam or deeper leaves no web (the book's section drew
// the web upward, in asterisks where the flange was much deeper); a flange wider than
// the book's section can draw (its scale follows b and h alone) printed the lines of the
// flange in asterisks (b'f 20000 at b 500, h 700). Both are refused.
void flange_depth(HrVars& v, int& ierr) {
  if (flange_on_section(v) && v.LH >= v.IH) {
    message_box("翼缘厚h'f必须小于梁高h！", "错误！");
    ++ierr;
  }
}

void flange_width(HrVars& v, int& ierr) {
  if (!flange_on_section(v)) return;
  const int widest = widest_drawn_flange(v.IB, v.IH);
  if (v.IBF > widest) {
    message_box("输入的 b'f 不能大于允许值 " + std::to_string(widest) + " mm！", "错误！");
    ++ierr;
  }
}

// Mended: a non-finite value: the chords hold a layer of bars at a from each face: a
// rectangular opening's chords are designed with h0 - a between the layers, a circular
// opening's compression chord with hc0 = hc - a, and both divide, so these must stay
// positive. Checked where the chords themselves pass.
void chord_bars(HrVars& v, bool circular, int& ierr) {
  int unsaid = 0;
  if (!chords_pass(v, false, unsaid) || v.IA <= 0) return;
  const float half = 0.5f * (static_cast<float>(v.IH) - static_cast<float>(v.IHH));
  const float hc = half + static_cast<float>(v.IE0);
  const float ht = half - static_cast<float>(v.IE0);
  const float two_a = 2.0f * static_cast<float>(v.IA);
  if (!circular && (two_a >= hc || two_a >= ht)) {
    message_box("钢筋中心至混凝土近边距离a应小于弦杆高度的一半！", "错误！");
    ++ierr;
  } else if (circular && static_cast<float>(v.IA) >= hc) {
    message_box("钢筋中心至混凝土近边距离a应小于孔洞上受压肢高！", "错误！");
    ++ierr;
  }
}

// The forces and the bars of the user: a blank field reads -999. The chord forces of a
// rectangular opening divide by the moment, so it must be above 0 there.
void shear_at_edge(HrVars& v, bool circular, int& ierr) {
  if (!(v.V1 >= 0.0f)) {
    message_box(circular ? "梁剪跨比λ不能小于 0 ！" : "洞边缘截面处较大剪力不能小于 0 ！", "错误！");
    ++ierr;
  }
}

void shear_at_centre(HrVars& v, int& ierr) {
  if (!(v.V >= 0.0f)) {
    message_box("孔中心V不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.V == 0.0f) {
    // Mended: the shear span M / (V h0) and the chord shears divide by V.
    message_box("孔中心V必须大于 0 ！", "错误！");
    ++ierr;
  }
}

// Mended: a force that the file's F8.2 would keep as 0.00 is refused, not calculated.
void force_kept(float value, const char* name, int& ierr) {
  if (!kept_by_file(2, value)) {
    message_box(std::string("输入的 ") + name + " 太小！", "错误！");
    ++ierr;
  }
}

void moment_at_centre(HrVars& v, bool circular, int& ierr) {
  if (!circular && !(v.M > 0.0f)) {
    message_box("孔中心M必须大于 0 ！", "错误！");
    ++ierr;
  } else if (circular && !(v.M >= 0.0f)) {
    message_box("孔中心M不能小于 0 ！", "错误！");
    ++ierr;
  }
}

void bar_area_kept(float value, const char* negative, const char* name, int& ierr) {
  if (!(value >= 0.0f)) {
    message_box(negative, "错误！");
    ++ierr;
  } else {
    kept_or_refused(2, value, name, ierr);
  }
}

// Values that the input data file cannot keep: it would hold asterisks and could not be
// read again. One row per field, in the order of their messages.
template <class T>
void width_check(FieldTable<HrVars>& t, int id, T HrVars::*m, const std::string& name, const char* limit) {
  t.check({id}, [m, name, limit](HrVars& v, int& ierr) {
    if (!too_wide(v.*m)) return;
    message_box("输入的 " + name + " 不能大于允许值 " + limit + "！", "错误！");
    ++ierr;
  });
}

void width_checks(FieldTable<HrVars>& t, bool circular) {
  width_check(t, dlg127::kB, &HrVars::IB, "b", "99999 mm");
  width_check(t, dlg127::kH, &HrVars::IH, "h", "99999 mm");
  width_check(t, dlg127::kA, &HrVars::IA, "a", "99999 mm");
  width_check(t, dlg127::kBf, &HrVars::IBF, "b'f", "99999 mm");
  width_check(t, circular ? dlg137::kE : dlg127::kE, &HrVars::IE0, "e", "99999 mm");
  width_check(t, dlg127::kHole, &HrVars::IHH, circular ? "d" : "hh", "99999 mm");
  width_check(t, circular ? dlg137::kHf : dlg127::kLength, &HrVars::LH, circular ? "h'f" : "L", "99999 mm");
  width_check(t, dlg127::kSpacing, &HrVars::S, "Sc", "99999 mm");
  width_check(t, dlg127::kM, &HrVars::M, "M", "99999.99 kN·m");
  width_check(t, dlg127::kV1, &HrVars::V1, circular ? "λ" : "V1", circular ? "99999.99" : "99999.99 kN");
  width_check(t, dlg127::kV, &HrVars::V, "V", "99999.99 kN");
  width_check(t, dlg137::kAd, &HrVars::ADR, "Ad", "99999.99 mm^2");
  width_check(t, dlg137::kAv, &HrVars::AVR, "Av", "99999.99 mm^2");
}

// A force of the dialog: shown in F8.2 from the file, in F9.2 as the shell holds it
// without one.
FieldTable<HrVars>& force(FieldTable<HrVars>& t, int id, float HrVars::*m, const char* name, int slot) {
  return t.real(id, m, F_(8, 2), name, "(F8.2)").at(1, slot).otherwise([id, m](const HrVars& v) {
    WDialogPutReal(id, v.*m, "(F9.2)");
  });
}

// A bar area of 1302 in F7.1, with or without a file.
FieldTable<HrVars>& bar_area(FieldTable<HrVars>& t, int id, float HrVars::*m, const char* name, int slot,
                             bool circular) {
  t.real(id, m, F_(8, 2), name, "(F7.1)").at(1, slot);
  if (circular) return t.otherwise([id, m](const HrVars& v) { WDialogPutReal(id, v.*m, "(F7.1)"); });
  // The rectangular opening has no bars of the user: their fields stay hidden and empty.
  return t.fills({}).reads([m](HrVars& v) { v.*m = 0.0f; });
}

// The fields of dialog 127 (1301) or 137 (1302), in the order they are read back; the
// input data file keeps IB,IH,ICS,ISS,MSS,IA,IBF,IE0,IHH,LH,S in I5 and M,V1,V,ADR,AVR
// in F8.2.
FieldTable<HrVars> make_fields(bool circular) {
  FieldTable<HrVars> t(circular ? "zoq-1302.TXT" : "zoq-1301.TXT");
  const int e = circular ? dlg137::kE : dlg127::kE;
  force(t, dlg127::kV1, &HrVars::V1, "V1", 12);
  force(t, dlg127::kV, &HrVars::V, "V", 13);
  force(t, dlg127::kM, &HrVars::M, "M", 11);
  t.integer(dlg127::kB, &HrVars::IB, I_(5), "IB").at(1, 0).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .integer(dlg127::kH, &HrVars::IH, I_(5), "IH").at(1, 1).preset(600)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .grade(dlg127::kConcrete, &HrVars::ICS, I_(5), "ICS",
             Choice<int>{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 2})
      .at(1, 2)
      .grade(dlg127::kSteel, &HrVars::ISS, I_(5), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 4})
      .at(1, 3)
      .check({dlg127::kSteel}, [](HrVars& v, int& ierr) {
        if (v.ISS != 600) return;
        message_box("此功能对600级钢筋暂不能计算！", "提示！");
        ierr = 1;
      })
      .grade(dlg127::kStirrupSteel, &HrVars::MSS, I_(5), "MSS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2})
      .at(1, 4)
      .check({dlg127::kStirrupSteel}, [](HrVars& v, int& ierr) {
        if (v.MSS == 600) {
          message_box("此功能对600级钢筋暂不能计算！", "提示！");
          ierr = 1;
        }
      })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({dlg127::kConcrete, dlg127::kSteel}, [](HrVars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
      })
      .check({dlg127::kConcrete, dlg127::kStirrupSteel}, [](HrVars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, v.MSS)) ierr = 1;
      })
      .integer(dlg127::kA, &HrVars::IA, I_(5), "IA").at(1, 5).preset(40)
      .check({dlg127::kA}, [](HrVars& v, int& ierr) {
        if (!cover_accepted(v.IA)) ierr = 1;
      })
      .integer(dlg127::kHole, &HrVars::IHH, I_(5), "IHH").at(1, 8).preset(200)
      .check({dlg127::kHole}, [circular](HrVars& v, int& ierr) { opening_height(v, circular, ierr); })
      .integer(e, &HrVars::IE0, I_(5), "IE0").at(1, 7).preset(0)
      .informs([](const HrVars& v) {
        if (v.IE0 < 0) message_box("孔洞不宜向上偏！", "警告！");
      })
      .check({e, dlg127::kH}, [circular](HrVars& v, int& ierr) { eccentricity_check(v, circular, ierr); })
      .check({dlg127::kH, dlg127::kHole, e}, [](HrVars& v, int& ierr) { chords_pass(v, true, ierr); });
  if (circular) {
    t.integer(dlg137::kHf, &HrVars::LH, I_(5), "LH").at(1, 9).preset(0)
        .integer(dlg127::kBf, &HrVars::IBF, I_(5), "IBF").at(1, 6).preset(0)
        .check({dlg127::kBf, dlg137::kHf}, flange_pair)
        .check({dlg137::kHf, dlg127::kH}, flange_depth)
        .check({dlg127::kBf, dlg127::kB, dlg127::kH}, flange_width);
  } else {
    t.integer(dlg127::kLength, &HrVars::LH, I_(5), "LH").at(1, 9).preset(300)
        .at_least(0, "孔长不能小于 0 ！")
        // No flange beside a rectangular opening.
        .control(0, &HrVars::IBF, I_(5), "IBF", nullptr, [](HrVars& v) { v.IBF = 0; })
        .at(1, 6);
  }
  bar_area(t, dlg137::kAv, &HrVars::AVR, "AVR", 15, circular);
  bar_area(t, dlg137::kAd, &HrVars::ADR, "ADR", 14, circular);
  t.check({dlg127::kA, dlg127::kH, dlg127::kHole, e},
          [circular](HrVars& v, int& ierr) { chord_bars(v, circular, ierr); })
      .integer(dlg127::kSpacing, &HrVars::S, I_(5), "S").at(1, 10).preset(50)
      .check({dlg127::kSpacing}, [](HrVars& v, int& ierr) {
        if (v.S == 0) {
          message_box("箍筋间距不能是 0 ！", "错误！");
          ierr = 1;
        } else if (v.S < 0) {
          message_box("箍筋间距不能小于 0 ！", "错误！");
          ierr = 1;
        }
      })
      .check({dlg127::kV1}, [circular](HrVars& v, int& ierr) { shear_at_edge(v, circular, ierr); })
      .check({dlg127::kV}, shear_at_centre)
      .check({dlg127::kV}, [](HrVars& v, int& ierr) { force_kept(v.V, "V", ierr); })
      .check({dlg127::kV1}, [circular](HrVars& v, int& ierr) { force_kept(v.V1, circular ? "λ" : "V1", ierr); })
      .check({dlg127::kM}, [](HrVars& v, int& ierr) { force_kept(v.M, "M", ierr); })
      .check({dlg127::kM}, [circular](HrVars& v, int& ierr) { moment_at_centre(v, circular, ierr); });
  if (circular) {
    t.check({dlg137::kAv}, [](HrVars& v, int& ierr) { bar_area_kept(v.AVR, "Av不能小于 0 ！", "Av", ierr); })
        .check({dlg137::kAd}, [](HrVars& v, int& ierr) { bar_area_kept(v.ADR, "Ad不能小于 0 ！", "Ad", ierr); });
  }
  width_checks(t, circular);
  t.note(" 这是ZOQ-BMH屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<HrVars>& fields(int module) {
  static const FieldTable<HrVars> rectangular = make_fields(false);
  static const FieldTable<HrVars> circular = make_fields(true);
  return module == 1302 ? circular : rectangular;
}

// Mended: an item of the file that cannot be read (the asterisks of a refused value)
// keeps the default that the dialog shows without a file; the others are read.
void unreadable_items_as_defaults(HrVars& v, bool circular) {
  v.IB = 200;
  v.IH = 600;
  v.ICS = 30;
  v.ISS = 400;
  v.MSS = 300;
  v.IA = 40;
  v.IBF = 0;
  v.IE0 = 0;
  v.IHH = 200;
  v.LH = circular ? 0 : 300;
  v.S = 50;
}

}  // namespace

void GPDLGHR(DialogContext& c, HrVars& v) {
  // A file that cannot be read (too few values, nothing readable) is taken as missing.
  HrVars f = v;
  if (c.mode == DialogMode::Fill) unreadable_items_as_defaults(f, c.module == 1302);
  if (fields(c.module).open(c, f)) {
    v = f;
    preview(c.module, v);
  }
  if (c.mode == DialogMode::Fill) return;
  fields(c.module).read_back(c, v);
  // Mended: the forces are calculated as the input data file keeps them (F8.2), Av and
  // Ad of 1302 as their fields show them when the dialog is opened again (F7.1), not as
  // typed: the reopened dialog gave another result.
  v.M = as_kept(2, v.M);
  v.V1 = as_kept(2, v.V1);
  v.V = as_kept(2, v.V);
  v.AVR = as_kept(1, v.AVR);
  v.ADR = as_kept(1, v.ADR);
  WDialogSelect(c.module == 1302 ? 137 : 127);
  preview(c.module, v);
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow opening_row(int code) {
  ModuleRow r;
  r.code = code;
  const bool circular = code == 1302;
  r.report = circular ? "梁腹圆形孔边配筋.OUT" : "梁腹矩形孔边配筋.OUT";
  // Button 1125 shows the report in a window; then the preview is drawn again with the
  // last read-back, the eccentricity and the opening's length (or the flange) read
  // afresh.
  r.after_report_window = [circular](Shell& s) {
    HrVars& v = s.calc_vars<HrVars>();
    IGrSelect(3, dlg::kPreview);
    if (circular) {
      WDialogGetInteger(dlg137::kE, v.IE0);
      WDialogGetInteger(dlg137::kHf, v.LH);
      FIGBHOLC(v.IB, v.IH, v.IHH, v.LH, v.IBF, v.IE0);
    } else {
      WDialogGetInteger(dlg127::kE, v.IE0);
      WDialogGetInteger(dlg127::kLength, v.LH);
      FIGBHOLE(v.IB, v.IH, v.IHH, v.LH, v.IE0);
    }
  };
  InputItem& item = r.item;
  item.dialog = circular ? 137 : 127;
  item.lock = 13;
  item.keep_pane = true;
  if (!circular) {
    item.edits = {{FieldEdit::Blank, dlg127::kBfLabel, ""}, {FieldEdit::Blank, dlg127::kAvLabel, ""},
                  {FieldEdit::Blank, dlg127::kAdLabel, ""}, {FieldEdit::Hide, dlg127::kSteelGroup, ""},
                  {FieldEdit::Hide, dlg127::kBf, ""},       {FieldEdit::Hide, dlg137::kAv, ""},
                  {FieldEdit::Hide, dlg137::kAd, ""}};
  }
  item.fill = fill_hook<HrVars>(code, GPDLGHR);

  // No report pane; only dialog 127 has a second result line.
  r.preview.pane_height = 0;
  r.preview.blank = circular ? std::vector<int>{} : std::vector<int>{1026};
  r.preview.draw = [circular](Shell&) {
    int b = 0, h = 0, i1059 = 0, i1086 = 0;
    WDialogGetInteger(dlg127::kB, b);
    WDialogGetInteger(dlg127::kH, h);
    WDialogGetInteger(dlg127::kE, i1059);
    WDialogGetInteger(dlg127::kHole, i1086);
    if (circular) {
      int i1042 = 0, i1121 = 0;
      WDialogGetInteger(dlg127::kBf, i1042);
      WDialogGetInteger(dlg137::kE, i1121);
      FIGBHOLC(b, h, i1086, i1059, i1042, i1121);
    } else {
      int i1089 = 0;
      WDialogGetInteger(dlg127::kLength, i1089);
      FIGBHOLE(b, h, i1086, i1089, i1059);
    }
  };

  Sequence& q = r.seq;
  q.button = dlg127::kCalculate;
  q.report_field = 0;
  q.read = read_hook<HrVars>(code, GPDLGHR);
  if (circular) {
    q.order = "R O F W S E C";
    // The eccentricity and the flange thickness are read once more before the drawing.
    q.figures = {[](Shell& s) {
      HrVars& v = s.calc_vars<HrVars>();
      WDialogGetInteger(dlg137::kE, v.IE0);
      WDialogGetInteger(dlg137::kHf, v.LH);
      FIGBHOLC(v.IB, v.IH, v.IHH, v.LH, v.IBF, v.IE0);
    }};
    q.calc = [](Shell& s) {
      const HrVars& v = s.calc_vars<HrVars>();
      ZOQBMHC(s.session<HcPasses>(), v);
    };
  } else {
    q.order = "R O F W S E F C";
    q.figures = {[](Shell& s) {
      const HrVars& v = s.calc_vars<HrVars>();
      FIGBHOLE(v.IB, v.IH, v.IHH, v.LH, v.IE0);
    }};
    q.calc = [](Shell& s) {
      const HrVars& v = s.calc_vars<HrVars>();
      ZOQBMHR(v);
    };
  }
  return r;
}

}  // namespace

void register_opening_beams(Registry& r) {
  r.add_dialog(dialog127());
  r.add_dialog(dialog137());
  r.add(opening_row(1301));
  r.add(opening_row(1302));
}

}  // namespace zoq
