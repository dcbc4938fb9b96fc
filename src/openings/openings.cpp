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

  d.add(1001, ControlKind::GroupBox, "尺寸/mm(输入)", 240, 3, 195, 88);
  d.add(1002, ControlKind::Label, "梁宽b", 245, 17, 40, 10);
  d.add(dlg127::kB, ControlKind::Integer, "", 287, 15, 44, 12);
  d.add(1004, ControlKind::Label, "梁高h", 245, 31, 40, 10);
  d.add(dlg127::kH, ControlKind::Integer, "", 287, 29, 44, 12);
  if (circular) {
    d.add(1005, ControlKind::Label, "孔直径d", 245, 45, 40, 10);
  } else {
    d.add(1005, ControlKind::Label, "孔洞高h", 245, 45, 28, 10);
    d.add(1006, ControlKind::Label, "h", 273, 48, 8, 8);
  }
  d.add(dlg127::kHole, ControlKind::Integer, "", 287, 43, 44, 12);
  if (circular) {
    d.add(1014, ControlKind::Label, "偏心距e", 245, 59, 40, 10);
    d.add(dlg137::kE, ControlKind::Integer, "", 287, 57, 44, 12);
  } else {
    d.add(1008, ControlKind::Label, "孔长L", 245, 59, 20, 10);
    d.add(1010, ControlKind::Label, "h", 265, 62, 8, 8);
    d.add(dlg127::kLength, ControlKind::Integer, "", 287, 57, 44, 12);
  }
  d.add(1018, ControlKind::Label, "a", 337, 17, 44, 10);
  d.add(dlg127::kA, ControlKind::Integer, "", 383, 15, 46, 12);
  if (circular) {
    d.add(1011, ControlKind::Label, "翼缘厚h'", 337, 31, 32, 10);
    d.add(1012, ControlKind::Label, "f", 369, 34, 8, 8);
  } else {
    d.add(1011, ControlKind::Label, "偏心距e", 337, 31, 44, 10);
  }
  d.add(dlg127::kE, ControlKind::Integer, "", 383, 29, 46, 12);
  d.add(dlg127::kBfLabel, ControlKind::Label, "b'", 337, 45, 10, 10);
  if (circular) d.add(1016, ControlKind::Label, "f", 347, 48, 8, 8);
  d.add(dlg127::kBf, ControlKind::Integer, "0", 383, 43, 46, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa；箍筋间距/mm(输入)", 5, 124, 140, 72);
  d.add(1020, ControlKind::Label, "混凝土", 10, 138, 40, 10);
  d.add(dlg127::kConcrete, ControlKind::Menu, "", 80, 136, 56, 12);
  d.add(1022, ControlKind::Label, "纵筋", 10, 152, 40, 10);
  d.add(dlg127::kSteel, ControlKind::Menu, "", 80, 150, 56, 12);
  d.add(1023, ControlKind::Label, "箍筋", 10, 166, 40, 10);
  d.add(dlg127::kStirrupSteel, ControlKind::Menu, "", 80, 164, 56, 12);
  d.add(1024, ControlKind::Label, "Sc(=St)", 10, 180, 40, 10);
  d.add(dlg127::kSpacing, ControlKind::Integer, "", 80, 178, 56, 12);

  d.add(1027, ControlKind::GroupBox, "内力/kN，kN·m(输入)", 150, 124, 160, 58);
  d.add(1029, ControlKind::Label, circular ? "梁剪跨比λ" : "洞边缘截面处较大剪力", 155, 138, 82, 10);
  d.add(dlg127::kV1, ControlKind::Real, "0.00", 240, 136, 64, 12);
  d.add(1032, ControlKind::Label, "孔中心V", 155, 152, 82, 10);
  d.add(dlg127::kV, ControlKind::Real, "0.00", 240, 150, 64, 12);
  d.add(1038, ControlKind::Label, "孔中心M", 155, 166, 82, 10);
  d.add(dlg127::kM, ControlKind::Real, "0.00", 240, 164, 64, 12);

  d.add(dlg127::kSteelGroup, ControlKind::GroupBox, "钢筋/mm^2", 315, 124, 120, 44);
  d.add(dlg127::kAvLabel, ControlKind::Label, "Av", 320, 138, 30, 10);
  d.add(dlg137::kAv, ControlKind::Real, "0.0", 355, 136, 72, 12);
  d.add(dlg127::kAdLabel, ControlKind::Label, "Ad", 320, 152, 30, 10);
  d.add(dlg137::kAd, ControlKind::Real, "0.0", 355, 150, 72, 12);

  d.add(1039, ControlKind::GroupBox, "输出结果", 5, 200, 430, 45);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 212, 300, 11);
  if (!circular) d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 227, 300, 11);
  d.add(dlg127::kCalculate, ControlKind::PushButton, "计算", 315, 210, 55, 13);
  d.add(2, ControlKind::PushButton, "关闭", 375, 210, 55, 13);
  d.add(dlg::kReportButton, ControlKind::PushButton, "打开简报", 315, 226, 115, 13);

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

const char* data_file(int module) { return module == 1302 ? "zoq-1302.TXT" : "zoq-1301.TXT"; }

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

void GPDLGHR(int mode, int lpath, WorkingPath& path, int module, int& ierr, HrVars& v) {
  const bool circular = module == 1302;
  PATHANDNAMEF(lpath, data_file(module), path);
  const long long size = WInfoFileSize(path.text());
  ierr = 0;

  if (mode == 1) {
    HrVars f = v;
    // Mended: an item of the file that cannot be read (the asterisks of a refused value)
    // keeps the default that the dialog shows without a file; the others are read.
    f.IB = 200;
    f.IH = 600;
    f.ICS = 30;
    f.ISS = 400;
    f.MSS = 300;
    f.IA = 40;
    f.IBF = 0;
    f.IE0 = 0;
    f.IHH = 200;
    f.LH = circular ? 0 : 300;
    f.S = 50;
    // A file that cannot be read (too few values, nothing readable) is taken as missing.
    const bool from_file = size >= 1 && ListReader::from_file(path.text())
                                            .read(f.IB, f.IH, f.ICS, f.ISS, f.MSS, f.IA, f.IBF, f.IE0, f.IHH, f.LH,
                                                  f.S, f.M, f.V1, f.V, f.ADR, f.AVR);
    if (!from_file) {
      WDialogPutInteger(dlg127::kB, 200);
      WDialogPutInteger(dlg127::kH, 600);
      WDialogPutMenu(dlg127::kConcrete, kShortConcreteGradeList, 3, 6, 2);
      WDialogPutMenu(dlg127::kSteel, kSteelGradeList, 3, 6, 4);
      WDialogPutMenu(dlg127::kStirrupSteel, kSteelGradeList, 3, 6, 2);
      WDialogPutReal(dlg127::kV1, v.V1, "(F9.2)");
      WDialogPutReal(dlg127::kV, v.V, "(F9.2)");
      WDialogPutReal(dlg127::kM, v.M, "(F9.2)");
      WDialogPutInteger(dlg127::kA, 40);
      WDialogPutInteger(dlg127::kHole, 200);
      if (circular) {
        WDialogPutInteger(dlg127::kBf, 0);
        WDialogPutInteger(dlg137::kHf, 0);
        WDialogPutInteger(dlg137::kE, 0);
        WDialogPutReal(dlg137::kAv, v.AVR, "(F7.1)");
        WDialogPutReal(dlg137::kAd, v.ADR, "(F7.1)");
      } else {
        WDialogPutInteger(dlg127::kE, 0);
        WDialogPutInteger(dlg127::kLength, 300);
      }
      WDialogPutInteger(dlg127::kSpacing, 50);
      return;
    }
    v = f;
    preview(module, v);
    WDialogPutInteger(dlg127::kB, v.IB);
    WDialogPutInteger(dlg127::kH, v.IH);
    STCOMBCC(v.ICS, dlg127::kConcrete, kShortConcreteGradeList);
    STCOMBGJ(v.ISS, dlg127::kSteel, kSteelGradeList);
    STCOMBGJ(v.MSS, dlg127::kStirrupSteel, kSteelGradeList);
    WDialogPutReal(dlg127::kV1, v.V1, "(F8.2)");
    WDialogPutReal(dlg127::kV, v.V, "(F8.2)");
    WDialogPutReal(dlg127::kM, v.M, "(F8.2)");
    WDialogPutInteger(dlg127::kA, v.IA);
    WDialogPutInteger(dlg127::kHole, v.IHH);
    if (circular) {
      WDialogPutInteger(dlg127::kBf, v.IBF);
      WDialogPutInteger(dlg137::kHf, v.LH);
      WDialogPutInteger(dlg137::kE, v.IE0);
      WDialogPutReal(dlg137::kAv, v.AVR, "(F7.1)");
      WDialogPutReal(dlg137::kAd, v.ADR, "(F7.1)");
    } else {
      WDialogPutInteger(dlg127::kE, v.IE0);
      WDialogPutInteger(dlg127::kLength, v.LH);
    }
    WDialogPutInteger(dlg127::kSpacing, v.S);
    return;
  }
  if (mode != 0) return;

  WDialogGetReal(dlg127::kV1, v.V1);
  WDialogGetReal(dlg127::kV, v.V);
  WDialogGetReal(dlg127::kM, v.M);
  WDialogGetInteger(dlg127::kB, v.IB);
  if (v.IB < 50) {
    message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
    ierr = 1;
  }
  WDialogGetInteger(dlg127::kH, v.IH);
  if (v.IH < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  GTCOMBCC(dlg127::kConcrete, kShortConcreteGradeList, v.ICS);
  GTCOMBGJ(dlg127::kSteel, kSteelGradeList, v.ISS);
  if (v.ISS == 600) {
    message_box("此功能对600级钢筋暂不能计算！", "提示！");
    ierr = 1;
  }
  GTCOMBGJ(dlg127::kStirrupSteel, kSteelGradeList, v.MSS);
  if (v.MSS == 600) {
    message_box("此功能对600级钢筋暂不能计算！", "提示！");
    ierr = 1;
  }
  if (!grade_accepted(v.ICS, v.ISS)) ierr = 1;
  if (!grade_accepted(v.ICS, v.MSS)) ierr = 1;
  WDialogGetInteger(dlg127::kA, v.IA);
  if (!cover_accepted(v.IA)) ierr = 1;
  WDialogGetInteger(dlg127::kHole, v.IHH);
  // Mended: a non-finite value: the calculation divides the opening's length by its
  // height; a blank field reads -999. A circular opening of no diameter is merely no
  // opening.
  if (!circular && v.IHH <= 0) {
    message_box("孔洞高必须大于 0 ！", "错误！");
    ++ierr;
  } else if (circular && v.IHH < 0) {
    message_box("孔直径不能小于 0 ！", "错误！");
    ++ierr;
  }

  // The chord checks halve h - hh ± e; the calculation takes hc = (h - hh)/2 + e.
  bool chords_pass = true;
  auto chord_checks = [&] {
    const float h_hole = static_cast<float>(v.IH) - static_cast<float>(v.IHH);
    if (0.5f * (h_hole + static_cast<float>(v.IE0)) < 150.0f) {
      message_box("孔洞上受压肢高不应小于150mm！", "错误！");
      ++ierr;
      chords_pass = false;
    }
    if (0.5f * (h_hole - static_cast<float>(v.IE0)) < 150.0f) {
      message_box("孔洞下受拉肢高不应小于150mm！", "错误！");
      ++ierr;
      chords_pass = false;
    }
  };
  if (!circular) {
    WDialogGetInteger(dlg127::kE, v.IE0);
    if (v.IE0 < 0) message_box("孔洞不宜向上偏！", "警告！");
    if (std::llabs(v.IE0) > v.IH / 20) {
      message_box("孔洞偏心距e不得大于h/20！", "错误！");
      ++ierr;
    }
    chord_checks();
    WDialogGetInteger(dlg127::kLength, v.LH);
    if (v.LH < 0) {
      message_box("孔长不能小于 0 ！", "错误！");
      ++ierr;
    }
    v.IBF = 0;
    v.ADR = 0.0f;
    v.AVR = 0.0f;
  } else {
    WDialogGetInteger(dlg137::kE, v.IE0);
    if (v.IE0 < 0) message_box("孔洞不宜向上偏！", "警告！");
    if (std::llabs(v.IE0) > v.IH / 10) {
      message_box("孔洞偏心距e不得大于h/10！", "错误！");
      ++ierr;
    }
    chord_checks();
    WDialogGetInteger(dlg137::kHf, v.LH);
    WDialogGetInteger(dlg127::kBf, v.IBF);
    if ((v.IBF == 0 && v.LH > 0) || (v.IBF > 0 && v.LH == 0)) {
      message_box("b'f与h'f应同为0或同＞0！", "错误！");
      WDialogPutString(dlg::kResult, "等待计算。。。");
      ierr = 1;
    } else if (v.IBF < 0 || v.LH < 0) {
      message_box("b'f与h'f不能小于 0 ！", "错误！");
      ++ierr;
    }
    WDialogGetReal(dlg137::kAv, v.AVR);
    WDialogGetReal(dlg137::kAd, v.ADR);
  }
  // Mended: a non-finite value: the chords hold a layer of bars at a from each face: a
  // rectangular opening's chords are designed with h0 - a between the layers, a circular
  // opening's compression chord with hc0 = hc - a, and both divide, so these must stay
  // positive.
  if (chords_pass && v.IA > 0) {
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
  WDialogGetInteger(dlg127::kSpacing, v.S);
  if (v.S == 0) {
    message_box("箍筋间距不能是 0 ！", "错误！");
    ierr = 1;
  } else if (v.S < 0) {
    message_box("箍筋间距不能小于 0 ！", "错误！");
    ierr = 1;
  }

  // The forces: a blank field reads -999. The chord forces of a rectangular opening
  // divide by the moment, so it must be above 0 there.
  if (!(v.V1 >= 0.0f)) {
    message_box(circular ? "梁剪跨比λ不能小于 0 ！" : "洞边缘截面处较大剪力不能小于 0 ！", "错误！");
    ++ierr;
  }
  if (!(v.V >= 0.0f)) {
    message_box("孔中心V不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.V == 0.0f) {
    // Mended: the shear span M / (V h0) and the chord shears divide by V.
    message_box("孔中心V必须大于 0 ！", "错误！");
    ++ierr;
  }
  // Mended: a force that the file's F8.2 would keep as 0.00 is refused, not calculated.
  for (const auto& [name, value] : {std::pair{"V", v.V}, std::pair{circular ? "λ" : "V1", v.V1},
                                    std::pair{"M", v.M}}) {
    if (!kept_by_file(2, value)) {
      message_box(std::string("输入的 ") + name + " 太小！", "错误！");
      ++ierr;
    }
  }
  if (!circular && !(v.M > 0.0f)) {
    message_box("孔中心M必须大于 0 ！", "错误！");
    ++ierr;
  } else if (circular && !(v.M >= 0.0f)) {
    message_box("孔中心M不能小于 0 ！", "错误！");
    ++ierr;
  }
  if (circular && !(v.AVR >= 0.0f)) {
    message_box("Av不能小于 0 ！", "错误！");
    ++ierr;
  } else if (circular) {
    kept_or_refused(2, v.AVR, "Av", ierr);
  }
  if (circular && !(v.ADR >= 0.0f)) {
    message_box("Ad不能小于 0 ！", "错误！");
    ++ierr;
  } else if (circular) {
    kept_or_refused(2, v.ADR, "Ad", ierr);
  }

  // Values that the input data file cannot keep: it would hold asterisks and could not
  // be read again.
  struct Wide {
    const char* name;
    bool wide;
    const char* limit;
  };
  const Wide wide[] = {
      {"b", too_wide(v.IB), "99999 mm"},
      {"h", too_wide(v.IH), "99999 mm"},
      {"a", too_wide(v.IA), "99999 mm"},
      {"b'f", too_wide(v.IBF), "99999 mm"},
      {"e", too_wide(v.IE0), "99999 mm"},
      {circular ? "d" : "hh", too_wide(v.IHH), "99999 mm"},
      {circular ? "h'f" : "L", too_wide(v.LH), "99999 mm"},
      {"Sc", too_wide(v.S), "99999 mm"},
      {"M", too_wide(v.M), "99999.99 kN·m"},
      {circular ? "λ" : "V1", too_wide(v.V1), circular ? "99999.99" : "99999.99 kN"},
      {"V", too_wide(v.V), "99999.99 kN"},
      {"Ad", too_wide(v.ADR), "99999.99 mm^2"},
      {"Av", too_wide(v.AVR), "99999.99 mm^2"},
  };
  for (const Wide& w : wide) {
    if (!w.wide) continue;
    message_box(std::string("输入的 ") + w.name + " 不能大于允许值 " + w.limit + "！", "错误！");
    ++ierr;
  }

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(5, v.IB) << "," << I(5, v.IH) << "," << I(5, v.ICS) << "," << I(5, v.ISS) << "," << I(5, v.MSS) << ","
         << I(5, v.IA) << "," << I(5, v.IBF) << "," << I(5, v.IE0) << "," << I(5, v.IHH) << "," << I(5, v.LH) << ","
         << I(5, v.S) << "," << F(8, 2, v.M) << "," << F(8, 2, v.V1) << "," << F(8, 2, v.V) << "," << F(8, 2, v.ADR)
         << "," << F(8, 2, v.AVR) << endl;
    file << " 这是ZOQ-BMH屏幕交互输入形成的输入数据文件" << endl;
    file << " IB,IH,ICS,ISS,MSS,IA,IBF,IE0,IHH,LH,S,M,V1,V,ADR,AVR" << endl;
  });
  WDialogSelect(circular ? 137 : 127);
  preview(module, v);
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
  item.fill = [code](Shell& s) { GPDLGHR(1, s.lpath, s.path, code, s.shell_ierr, s.fill_vars<HrVars>()); };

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
  q.read = [code](Shell& s) { GPDLGHR(0, s.lpath, s.path, code, s.ierr, s.calc_vars<HrVars>()); };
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
