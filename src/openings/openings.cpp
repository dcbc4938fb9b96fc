// Beams with an opening in the web, modules 1301 (rectangular opening) and 1302
// (circular opening), to GB 50906-2013, Appendix P: the dialogs 127 and 137, their
// dialog routine, the two calculations, the book picture and the screen previews, and
// the registry rows.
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

using book_lines::end_picture;
using book_lines::ifix;
using book_lines::segment;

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

// ------------------------------------------------------------------ module 1301

namespace {

// An area of longitudinal bars in an F6.1 field of a result; a negative area means that
// the concrete alone suffices, and the bars follow the detailing rules.
Field area_or_detailing(float as) {
  if (as < 0.0f) return {"按构造"};
  return widened(6, 1, as);
}

}  // namespace

void ZOQBMHR(const HrVars& in) {
  const int b = in.IB;
  const int h = in.IH;
  const int cs = in.ICS;
  const int ss = in.ISS;
  const int mss = in.MSS;
  const int a = in.IA;
  const int e = in.IE0;
  const int hh = in.IHH;
  const int l = in.LH;
  const int sc = in.S;
  const float m = in.M;
  const float v1 = in.V1;
  const float v = in.V;

  Unit& report = unit(8);
  Unit& book = unit(9);
  const float fcu = static_cast<float>(cs);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float fy = GETFY(ss);
  // The stirrups take the plain bar strength: grade 500 counts with 435.
  const float fyv = GETFY(mss);
  const float fb = static_cast<float>(b);
  const float fa = static_cast<float>(a);
  report << " B=" << widened(4, b) << "; H=" << widened(5, h) << "; a=" << widened(3, a) << "; Hh=" << widened(4, hh)
         << "; Lh=" << widened(4, l) << "mm; C" << widened(2, cs) << "; Fyd=" << widened(5, 0, fy)
         << "; Fyv=" << widened(5, 0, fyv) << endl;
  report << " e0=" << widened(3, e) << "mm; V1=" << widened(7, 2, v1) << "; V=" << widened(7, 2, v)
         << " kN; M=" << widened(7, 2, m) << " kN-m" << endl;
  const float xib = CKMAX(fcu, ss);
  // The compression chord above the opening and the tension chord below it.
  const float hc = static_cast<float>(h - hh) / 2.0f + static_cast<float>(e);
  const float ht = static_cast<float>(h - hh) - hc;

  TEXHEADR(1301, "zoq1301.pdf", "有矩形孔洞梁配筋计算");
  TEXFIGBHOLE(b, h, hh, l, e);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ h_h=)"
       << widened(6, hh) << R"(mm,\ l_h=)" << widened(6, l) << R"(mm,\ e_0=)" << widened(7, e) << R"(mm$\\[9pt])"
       << endl;
  book << "$h_c=(h-h_h)/2+e_0=" << widened(5, 0, hc) << R"(mm,\ h_t=)" << widened(5, 0, ht) << R"(mm$,\ 混凝土C)"
       << widened(2, cs) << R"(,\ 纵筋)" << widened(3, ss) << R"($MPa$\\[9pt])" << endl;
  book << "箍筋" << widened(3, mss) << R"(MPa,\ 箍筋间距$s_t=s_c=)" << widened(3, sc)
       << R"($mm,\ 孔洞边缘处较大的剪力$V_1=)" << widened(7, 2, v1) << R"(kN$\\[9pt])" << endl;
  book << "孔洞中心处剪力$V=" << widened(7, 2, v) << R"(kN$,\ 孔洞中心处弯矩$M=)" << widened(11, 2, m)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  // Every path ends here: the second result line (blank after an early stop), the end
  // of the book, both files closed.
  auto finish = [&](const std::string& line2) {
    WDialogPutString(dlg::kResult2, line2);
    finish_files();
  };

  // ① Size and position of the opening.
  const float fh = static_cast<float>(h);
  const float e_h = static_cast<float>(e) / fh;
  const float l_hh = static_cast<float>(l) / static_cast<float>(hh);
  book << R"(①检验孔洞尺寸,\ $e_0/h=)" << widened(6, 3, e_h) << R"(,\ l_h/h_h=)" << widened(6, 2, l_hh) << R"($\\[9pt])"
       << endl;
  report << " 1.检验孔洞尺寸,Hc=" << widened(6, 1, hc) << "; Ht=" << widened(6, 1, ht) << " mm" << endl;
  int count = 0;
  if (std::fabs(e_h) > 0.05f) {
    report << " 孔洞偏心不宜大于0.05h！" << endl;
    book << R"( 孔洞偏心不宜大于0.05h！\\[9pt])" << endl;
    count = 1;
  }
  const float hh_h = static_cast<float>(hh) / fh;
  const float l_h = static_cast<float>(l) / fh;
  const float hc_h = hc / fh;
  book << "$h_h/h=" << widened(4, hh) << "/" << widened(4, h) << "=" << widened(5, 2, hh_h) << R"(,\ l_h/h=)"
       << widened(4, l) << "/" << widened(4, h) << "=" << widened(6, 3, l_h) << R"(,\ h_c/h=)" << widened(5, 0, hc)
       << "/" << widened(4, h) << "=" << widened(5, 2, hc_h) << R"($\\[9pt])" << endl;
  if (hc < 150.0f) {
    report << " 孔洞上受压肢高不应小于150mm！" << endl;
    book << R"( 孔洞上受压肢高不应小于150mm！\\[9pt])" << endl;
    ++count;
  }
  if (ht < 150.0f) {
    report << " 孔洞下受拉肢高不应小于150mm！" << endl;
    book << R"( 孔洞下受拉肢高不应小于150mm！\\[9pt])" << endl;
    ++count;
  }
  if (hh_h > 0.4f) ++count;
  if (l_h > 1.6f) ++count;
  if (l_hh > 4.0f) ++count;
  if (hc_h < 0.3f) ++count;
  if (count > 0) {
    report << " 孔洞尺寸不符合要求！" << endl;
    book << R"( 孔洞尺寸不符合要求！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, "孔洞尺寸不符合要求！");
    finish(" ");
    return;
  }

  // ② Vertical stirrups and inclined bars beside the opening.
  report << " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad" << endl;
  book << R"(②孔洞两侧的垂直箍筋$A_v$和倾斜钢筋$A_d$\\[9pt])" << endl;
  const float av = 540.0f * v1 / fyv;
  book << R"($A_v=0.54V_1/f_{yv}=0.54\times)" << widened(10, 0, 1000.0f * v1) << "/" << widened(4, 0, fyv) << "="
       << widened(7, 1, av) << R"(mm^2$\\[9pt])" << endl;
  const float ad = 760.0f * v1 / (0.7071f * fy);
  book << R"($A_d=0.76V_1/(0.7071f_y)=0.76\times)" << widened(10, 0, 1000.0f * v1) << R"(/(0.7071\times)"
       << widened(4, 0, fy) << ")=" << widened(7, 1, ad) << R"(mm^2$\\[9pt])" << endl;
  report << " Av=" << widened(7, 1, av) << "; Ad=" << widened(7, 1, ad) << " mm^2" << endl;

  // ③ Stirrups of the two chords.
  report << " 3.受压弦杆箍筋AsvC和受拉弦杆钢筋AsvT" << endl;
  book << R"(③受压弦杆箍筋$A^c_{sv}$和受拉弦杆钢筋$A^t_{sv}$\\[9pt])" << endl;
  const float vc = 900.0f * v;
  book << R"($V_c=\beta V=0.9V=0.9\times)" << widened(10, 0, 1000.0f * v) << "=" << widened(10, 0, vc) << R"(N$\\[9pt])"
       << endl;
  const float vt = 1200.0f * v - vc;
  book << R"($V_t=1.2V-V_c=1.2\times)" << widened(10, 0, 1000.0f * v) << "-" << widened(10, 0, vc) << "="
       << widened(10, 0, vt) << R"(N$\\[9pt])" << endl;
  report << " Vc=" << widened(10, 1, vc) << "; Vt=" << widened(10, 1, vt) << " N" << endl;
  book << R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-3)\\[9pt])" << endl;
  // The moment at the opening as a pair of chord forces (P.0.4-3).
  const float nc = 1.0e6f * m / (static_cast<float>(hh) + 0.5f * hc + 0.55f * ht);
  book << R"($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{)" << widened(10, 2, m) << R"(\times10^6}{0.5\times)"
       << widened(5, 0, hc) << "+" << widened(4, hh) << R"(+0.55\times)" << widened(5, 0, ht)
       << "}=" << widened(10, 0, nc) << R"(N$\\[9pt])" << endl;
  report << " Nc=" << widened(10, 1, nc) << "; Nt=" << widened(10, 1, nc) << " N" << endl;
  const float hc0 = hc - fa;
  const float ht0 = ht - fa;
  book << R"($h_{c0}=h_c-a=)" << widened(6, 1, hc0) << R"(,\ h_{t0}=h_t-a=)" << widened(6, 1, ht0) << R"(mm$\\[9pt])"
       << endl;
  report << " Hc0=" << widened(6, 1, hc0) << "; Ht0=" << widened(6, 1, ht0) << " mm" << endl;
  book << R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-4)\\[9pt])" << endl;
  const float vc_limit = 0.25f * fc * fb * hc0;
  if (vc > vc_limit) {
    book << R"($V_c>0.25f_cbh_{c0}=0.25\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(5, 0, hc0) << "=" << widened(10, 0, vc_limit) << R"(N$受压弦杆尺寸不符合要求！\\[9pt])" << endl;
    report << " 受压弦杆尺寸不符合要求！" << endl;
    WDialogPutString(dlg::kResult, "Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！");
    finish(" ");
    return;
  }
  book << R"($V_c\leq 0.25f_cbh_{c0}=0.25\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
       << widened(5, 0, hc0) << "=" << widened(10, 0, vc_limit) << R"(N$受压弦杆尺寸符合要求！\\[9pt])" << endl;
  report << " 受压弦杆尺寸符合要求！" << endl;
  const float vt_limit = 0.25f * fc * fb * ht0;
  if (vt > vt_limit) {
    book << R"( 受拉弦杆尺寸不符合要求！\\[9pt])" << endl;
    report << " 受拉弦杆尺寸不符合要求！" << endl;
    WDialogPutString(dlg::kResult, "受拉弦杆尺寸不符合要求！");
    finish(" ");
    return;
  }
  book << R"($V_t\leq 0.25f_cbh_{t0}=0.25\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
       << widened(5, 0, ht0) << "=" << widened(10, 0, vt_limit) << R"(N$受拉弦杆尺寸符合要求！\\[9pt])" << endl;
  report << " 受拉弦杆尺寸符合要求！" << endl;

  // Shear span ratios of the chords, taken between 1 and 3.
  float lambda_c = 0.5f * static_cast<float>(l) / hc0;
  book << R"(取$A_{s1}=A_{s2},\ \lambda_c=0.5l_n/h_{c0}=0.5\times)" << widened(4, l) << "/" << widened(5, 1, hc0) << "="
       << widened(7, 3, lambda_c) << R"($\\[9pt])" << endl;
  lambda_c = std::clamp(lambda_c, 1.0f, 3.0f);
  float lambda_t = 0.75f * static_cast<float>(l) / ht0;
  book << R"(取$A_{s4}>A_{s3},\ \lambda_t=0.75l_n/h_{t0}=0.75\times)" << widened(4, l) << "/" << widened(5, 1, ht0)
       << "=" << widened(7, 3, lambda_t) << R"($\\[9pt])" << endl;
  lambda_t = std::clamp(lambda_t, 1.0f, 3.0f);
  report << " λc=" << widened(7, 3, lambda_c) << "; λt=" << widened(7, 3, lambda_t) << endl;

  // The axial force that the compression chord's stirrups may count on.
  const float n3 = 0.3f * fc * fb * hc;
  report << " 0.3B×HC×FC=" << widened(9, 1, n3) << endl;
  book << R"($0.3f_cbh_c=0.3\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
       << widened(5, 0, hc) << "=" << widened(10, 0, n3) << R"(N$\\[9pt])" << endl;
  float n = nc;
  if (n3 < nc) {
    n = n3;
    book << R"($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=)" << widened(10, 0, n3) << R"(N$\\[9pt])" << endl;
  }
  const float fsc = static_cast<float>(sc);
  book << R"($A^c_{sv}=(V_c-\frac{1.75}{\lambda_c+1}f_tbh_{c0}-0.07N_c)\frac{s_c}{f_{yv}h_{c0}}$\\[9pt])" << endl;
  const float asv_c = (vc - 1.75f * ft * fb * hc0 / (lambda_c + 1.0f) - 0.07f * n) * fsc / (fyv * hc0);
  book << R"(\indent$=()" << widened(9, 0, vc) << R"(-\frac{1.75}{)" << widened(5, 2, lambda_c) << R"(+1}\times)"
       << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(5, 0, hc0) << R"(-0.07\times)"
       << widened(9, 0, n) << R"()\frac{)" << widened(3, sc) << "}{" << widened(4, 0, fyv) << R"(\times)"
       << widened(5, 0, hc0) << "}=" << widened(6, 1, asv_c) << R"(mm^2$\\[9pt])" << endl;
  book << R"($A^t_{sv}=(V_t-\frac{1.75}{\lambda_t+1}f_tbh_{t0}+0.2N_t)\frac{s_t}{f_{yv}h_{t0}}$\\[9pt])" << endl;
  const float a1 = (vt - 1.75f * ft * fb * ht0 / (lambda_t + 1.0f) + 0.2f * nc) * fsc / (fyv * ht0);
  report << " AsvC=" << widened(7, 1, asv_c) << "; AsvT=" << widened(7, 1, a1) << " mm^2" << endl;
  book << R"(\indent$=()" << widened(9, 0, vt) << R"(-\frac{1.75}{)" << widened(5, 2, lambda_t) << R"(+1}\times)"
       << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(5, 0, ht0) << R"(+0.2\times)"
       << widened(9, 0, nc) << R"()\frac{)" << widened(3, sc) << "}{" << widened(4, 0, fyv) << R"(\times)"
       << widened(5, 0, ht0) << "}=" << widened(6, 1, a1) << R"(mm^2$\\[9pt])" << endl;
  // The stirrups of the tension chord carry at least 0.36 ft b ht0.
  float vs = fyv * a1 * ht0 / fsc;
  book << R"($V^t_{sv}=f_{yv}A^t_{sv}h_{t0}/s_t=)" << widened(4, 0, fyv) << R"(\times)" << widened(6, 1, a1)
       << R"(\times)" << widened(6, 0, ht0) << "/" << widened(3, sc) << "=" << widened(9, 0, vs) << R"(N$\\[9pt])"
       << endl;
  const float vmin = 0.36f * ft * fb * ht0;
  if (vs < vmin) {
    vs = vmin;
    book << R"($V^t_{sv}<0.36f_tbh_{t0}=0.36\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(6, 0, ht0) << "=" << widened(9, 0, vmin) << R"(N$取$V^t_{sv}=)" << widened(9, 0, vs)
         << R"(N$\\[9pt])" << endl;
  }
  report << " Vts=" << widened(9, 1, vs) << endl;
  book << R"($f_{yv}A^t_{sv}h_{t0}/s_t=)" << widened(4, 0, fyv) << R"(\times)" << widened(6, 1, a1) << R"(\times)"
       << widened(6, 0, ht0) << "/" << widened(3, sc) << "=" << widened(9, 0, vs)
       << R"(N\geq 0.36f_tbh_{t0}$,\ 可以\\[9pt])" << endl;
  // The stirrup shear Vs is already net of the concrete and the axial force, so the
  // final area is Vs st / (fyv ht0): the first area or the minimum, the larger.
  const float asv_t = std::max(a1, 0.36f * ft * fb * fsc / fyv);
  book << R"($A^t_{sv}=V^t_{sv}\frac{s_t}{f_{yv}h_{t0}}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(9, 0, vs) << R"(\frac{)" << widened(3, sc) << "}{" << widened(4, 0, fyv)
       << R"(\times)" << widened(5, 0, ht0) << "}=" << widened(6, 1, asv_t) << R"(mm^2$\\[9pt])" << endl;
  book << R"($0.36f_tbh_{t0}=0.36\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
       << widened(6, 0, ht0) << "=" << widened(9, 0, vmin) << R"(N$\\[9pt])" << endl;
  book << R"($f_{yv}A^t_{sv}h_{t0}/s_t\geq 0.36f_tbh_{t0}$\\[9pt])" << endl;

  // ④ Longitudinal bars of the compression chord, an eccentrically compressed member.
  book << R"(④孔洞受压弦杆纵向钢筋$A_{s2}$\\[9pt])" << endl;
  const float mc = 0.5f * vc * static_cast<float>(l);
  book << R"($M_c=V_cl_h/2=)" << widened(9, 0, vc) << R"(\times)" << widened(4, l) << "/2=" << widened(12, 0, mc)
       << R"(N\bullet mm$\\[9pt])" << endl;
  const float e0c = mc / nc;
  book << R"($e^c_0=M_c/N_c=)" << widened(12, 0, mc) << "/" << widened(9, 0, nc) << "=" << widened(8, 2, e0c)
       << R"(mm$\\[9pt])" << endl;
  const float ea = std::max(20.0f, hc / 30.0f);
  const float ee = e0c + ea + 0.5f * hc - fa;
  book << R"($e=e^c_0+e_a+0.5h_c-a=)" << widened(6, 2, e0c) << "+" << widened(9, 2, ea) << R"(+0.5\times)"
       << widened(5, 0, hc) << "-" << widened(3, a) << "=" << widened(8, 2, ee) << R"(mm$\\[9pt])" << endl;
  float xi = nc / (fc * fb * hc0);
  book << R"($\xi=\frac{N_c}{f_cbh_{c0}}=\frac{)" << widened(9, 0, nc) << "}{" << widened(4, 1, fc) << R"(\times)"
       << widened(4, b) << R"(\times)" << widened(5, 0, hc0) << "}=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  report << " AsvT=" << widened(7, 1, asv_t) << "; Mc=" << widened(15, 0, mc) << "; E0c=" << widened(7, 1, e0c)
         << "; E=" << widened(7, 1, ee) << " mm; ξ=" << widened(5, 3, xi) << endl;
  float as2 = 0.0f;
  if (xi <= xib) {
    book << R"($\xi\leq\xi_b=)" << widened(5, 3, xib) << R"($,\ 为大偏心受压\\[9pt])" << endl;
    book << R"($A_{s2}=\frac{N_ce-f_cbh^2_{c0}\xi(1-0.5\xi)}{f"_y(h_{c0}-a)}$\\[9pt])" << endl;
    as2 = (nc * ee - fc * fb * hc0 * hc0 * xi * (1.0f - 0.5f * xi)) / (fy * (hc0 - fa));
    book << R"(\indent$=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(7, 2, ee) << "-" << widened(4, 1, fc)
         << R"(\times)" << widened(4, b) << R"(\times)" << widened(5, 0, hc0) << R"(^2\times)" << widened(5, 3, xi)
         << R"(\times(1-0.5\times)" << widened(5, 3, xi) << ")}{" << widened(4, 0, fy) << R"(\times()"
         << widened(5, 0, hc0) << "-" << widened(3, a) << ")}=" << widened(7, 1, as2) << R"(mm^2$\\[9pt])" << endl;
  } else {
    // Small eccentricity, β1 = 0.8 and α1 = 1.
    book << R"($\xi>\xi_b=)" << widened(5, 3, xib) << R"($,\ 为小偏心受压\\[9pt])" << endl;
    book << R"($\xi=\frac{N_c-\xi_bf_cbh_{c0}}{\frac{N_ce-0.43f_cbh^2_{c0}})"
         << R"({(\beta_1-\xi_b)(h_{c0}-a")}+\alpha_1f_cbh_{c0}}+\xi_b$\\[9pt])" << endl;
    book << R"($=\frac{)" << widened(9, 0, nc) << "-" << widened(5, 3, xib) << R"(\times)" << widened(4, 1, fc)
         << R"(\times)" << widened(4, b) << R"(\times)" << widened(5, 0, hc0) << R"(}{\frac{)" << widened(9, 0, nc)
         << R"(\times)" << widened(6, 1, ee) << R"(-0.43\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b)
         << R"(\times)" << widened(5, 0, hc0) << R"(^2}{(0.8-)" << widened(5, 3, xib) << ")(" << widened(5, 0, hc0)
         << "-" << widened(3, a) << R"()}+1\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(5, 0, hc0) << "}+" << widened(5, 3, xib) << R"($\\[9pt])" << endl;
    xi = (nc - xib * fc * fb * hc0) /
             ((nc * ee - 0.43f * fc * fb * hc0 * hc0) / ((0.8f - xib) * (hc0 - fa)) + fc * fb * hc0) +
         xib;
    as2 = (nc * ee - xi * (1.0f - 0.5f * xi) * fc * fb * hc0 * hc0) / (fy * (hc0 - fa));
    if (!std::isfinite(xi) || !std::isfinite(as2)) {
      // The denominator of the formula vanishes: no depth of the compression zone
      // satisfies both equilibrium equations.
      book << R"( 受压弦杆小偏心受压求解失败！\\[9pt])" << endl;
      report << " 受压弦杆小偏心受压求解失败！" << endl;
      WDialogPutString(dlg::kResult, "受压弦杆小偏心受压求解失败！");
      finish(" ");
      return;
    }
    book << "$=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
    book << R"($A_{s1}=A_{s2}=\frac{N_ce-\xi(1-0.5\xi)\alpha_1f_cbh^2_{c0}})" << R"({f"_y(h"_{c0}-a)}$\\[9pt])"
         << endl;
    book << R"($=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(6, 1, ee) << "-" << widened(5, 3, xi)
         << R"(\times(1-0.5\times)" << widened(5, 3, xi) << R"()\times1\times)" << widened(4, 1, fc) << R"(\times)"
         << widened(4, b) << R"(\times)" << widened(5, 0, hc0) << "^2}{" << widened(4, 0, fy) << R"(\times()"
         << widened(5, 0, hc0) << "-" << widened(3, a) << ")}=" << widened(7, 1, as2) << R"(mm^2$\\[9pt])" << endl;
  }
  if (as2 < 0.0f) book << R"($A_{s2}<0$,\ 按构造配筋\\[9pt])" << endl;

  // ⑤ Longitudinal bars of the tension chord, an eccentrically tensioned member.
  book << R"(⑤孔洞受拉弦杆纵向钢筋$A_{s3},\ A_{s4}$\\[9pt])" << endl;
  const float fl = static_cast<float>(l);
  const float mt1 = 0.25f * vt * fl;
  book << R"($M_{t1}=0.25V_tl_h=0.25\times)" << widened(9, 0, vt) << R"(\times)" << widened(4, l) << "="
       << widened(12, 0, mt1) << R"(N\bullet mm$\\[9pt])" << endl;
  const float e01 = mt1 / nc;
  book << R"($e_0=M_{t1}/N_t=)" << widened(12, 0, mt1) << "/" << widened(9, 0, nc) << "=" << widened(8, 1, e01)
       << R"(mm$\\[9pt])" << endl;
  const float e3 = 0.45f * ht - fa + e01;
  book << R"($e"=0.45h_t-a"+e_0=0.45\times)" << widened(6, 1, ht) << "-" << widened(4, a) << "+" << widened(6, 1, e01)
       << "=" << widened(8, 1, e3) << R"(mm$\\[9pt])" << endl;
  report << " Mt1=" << widened(15, 0, mt1) << "; e0=" << widened(7, 2, e01) << "; e\"=" << widened(7, 2, e3) << " mm"
         << endl;
  const float lever = ht - 2.0f * fa;
  float as3 = nc * e3 / (fy * lever);
  book << R"($A_{s3}=\frac{N_te"}{f_y(h_t-a-a")}=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(7, 1, e3)
       << "}{" << widened(4, 0, fy) << R"(\times()" << widened(5, 0, ht) << "-" << widened(3, a) << "-" << widened(3, a)
       << ")}=" << widened(6, 1, as3) << R"(mm^2$\\[9pt])" << endl;
  if (as3 < 0.0f) book << R"($A_{s3}<0$,\ 按构造配筋\\[9pt])" << endl;
  const float mt2 = 0.75f * vt * fl;
  book << R"($M_{t2}=0.75V_tl_h=0.75\times)" << widened(9, 0, vt) << R"(\times)" << widened(4, l) << "="
       << widened(12, 0, mt2) << R"(N\bullet mm$\\[9pt])" << endl;
  const float e02 = mt2 / nc;
  book << R"($e_0=M_{t2}/N_t=)" << widened(12, 0, mt2) << "/" << widened(9, 0, nc) << "=" << widened(8, 1, e02)
       << R"(mm$\\[9pt])" << endl;
  const float e4 = 0.45f * ht - fa - e02;
  book << R"($e"=0.45h_t-a"-e_0=0.45\times)" << widened(6, 1, ht) << "-" << widened(4, a) << "-" << widened(6, 1, e02)
       << "=" << widened(8, 1, e4) << R"(mm$\\[9pt])" << endl;
  report << " Mt2=" << widened(15, 0, mt2) << "; e0=" << widened(7, 2, e02) << "; e\"=" << widened(7, 2, e4) << " mm"
         << endl;
  const float limit = 0.5f * lever;
  float as4 = 0.0f;
  const bool large_tension = e4 > limit;
  if (!large_tension) {
    book << R"($e"\leq 0.5(h_t-a-a")=0.5\times()" << widened(6, 1, ht) << "-" << widened(4, a) << "-" << widened(4, a)
         << ")=" << widened(8, 1, limit) << R"(mm$,\ 属于小偏心受拉\\[9pt])" << endl;
    const float e5 = 0.55f * ht - fa + e02;
    book << R"($e"=0.55h_t-a"+e_0=0.55\times)" << widened(6, 1, ht) << "-" << widened(4, a) << "+" << widened(6, 1, e02)
         << "=" << widened(8, 1, e5) << R"(mm$\\[9pt])" << endl;
    as4 = nc * e5 / (fy * lever);
    book << R"($A_{s4}=\frac{N_te"}{f_y(h_t-a-a")}=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(7, 1, e5)
         << "}{" << widened(4, 0, fy) << R"(\times()" << widened(5, 0, ht) << "-" << widened(3, a) << "-"
         << widened(3, a) << ")}=" << widened(6, 1, as4) << R"(mm^2$\\[9pt])" << endl;
    if (as4 < 0.0f) book << R"($A_{s4}<0$,\ 按构造配筋\\[9pt])" << endl;
  } else {
    book << R"($e">0.5(h_t-a-a")=0.5\times()" << widened(6, 1, ht) << "-" << widened(4, a) << "-" << widened(4, a)
         << ")=" << widened(8, 1, limit) << R"(mm$,\ 属于大偏心受拉\\[9pt])" << endl;
    book << R"( 拉杆为大偏心受拉，软件还不能算！\\[9pt])" << endl;
    report << " 拉杆为大偏心受拉，软件还不能算！" << endl;
    as3 = 0.0f;
  }
  // Large eccentric tension is not designed here: no areas are shown for the tension
  // chord, only that they could not be found.
  if (large_tension) {
    report << " 纵筋As1=As2=" << area_or_detailing(as2) << "; As3,As4:拉杆为大偏心受拉，软件还不能算！" << endl;
  } else {
    report << " 纵筋As1=As2=" << area_or_detailing(as2) << "; As3=" << area_or_detailing(as3)
           << "; As4=" << area_or_detailing(as4) << " mm^2" << endl;
  }

  // Result lines.
  Line line1;
  line1 << "箍Av=" << widened(7, 1, av) << ";AsvC,AsvT=" << widened(5, 1, asv_c) << "," << widened(5, 1, asv_t)
        << ";斜筋Ad=" << (ad < 1000.0f ? widened(5, 1, ad) : widened(5, 0, ad)) << " mm^2";
  WDialogPutString(dlg::kResult, squeezed(line1, 2));
  Line line2;
  if (large_tension) {
    line2 << "纵筋As1=As2=" << area_or_detailing(as2) << ";As3,As4:拉杆为大偏心受拉，软件还不能算！";
  } else {
    line2 << "纵筋As1=As2=" << area_or_detailing(as2) << "; As3=" << area_or_detailing(as3)
          << "; As4=" << area_or_detailing(as4) << "mm^2";
  }
  finish(squeezed(line2, 2));
}

// ------------------------------------------------------------------ module 1302

void ZOQBMHC(HcPasses& passes, HrVars& in) {
  const int b = in.IB;
  const int h = in.IH;
  const int cs = in.ICS;
  const int ss = in.ISS;
  const int mss = in.MSS;
  const int a = in.IA;
  const int bf = in.IBF;
  const int hf = in.LH;
  const int d = in.IHH;
  const int e = in.IE0;
  const int sc = in.S;
  const float m = in.M;
  const float ad = in.ADR;
  const float av = in.AVR;
  float& lambda = in.V1;  // the shear span ratio, which the calculation may cut
  const float v = in.V;

  Unit& report = unit(8);
  Unit& book = unit(9);
  const float fcu = static_cast<float>(cs);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float fy = GETFY(ss);
  // The stirrups take the plain bar strength: grade 500 counts with 435.
  const float fyv = GETFY(mss);
  const float fb = static_cast<float>(b);
  const float fh = static_cast<float>(h);
  const float fd = static_cast<float>(d);
  const float fa = static_cast<float>(a);
  const int h0 = h - a;
  const float fh0 = static_cast<float>(h0);
  const float hc = static_cast<float>(h - d) / 2.0f + static_cast<float>(e);
  const float ht = static_cast<float>(h - d) - hc;
  const float hc0 = hc - fa;
  // The flange counts when it is wider than the web.
  const bool flanged = b < bf;

  TEXHEADR(1302, "zoq1302.pdf", "有圆形孔洞梁配筋计算");
  TEXFIGBHOLC(b, h, d, hf, bf, e);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ b"_f=)" << widened(4, bf)
       << R"(mm,\ h"_f=)" << widened(3, hf) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ d_0=)" << widened(6, d)
       << R"(mm$\\[9pt])" << endl;
  book << "$e_0=" << widened(4, e) << R"(mm,\ h_c=(h-d_0)/2+e_0=)" << widened(5, 0, hc) << R"(mm,\ h_t=)"
       << widened(5, 0, ht) << R"(mm$,\ 混凝土C)" << widened(2, cs) << R"(,\ 纵筋)" << widened(3, ss)
       << R"($MPa$\\[9pt])" << endl;
  book << "箍筋" << widened(3, mss) << R"(MPa,\ 箍筋间距$s_t=s_c=)" << widened(3, sc) << R"($mm,\ 梁剪跨比$\lambda=)"
       << widened(7, 2, lambda) << R"($\\[9pt])" << endl;
  book << "孔洞中心处剪力$V=" << widened(7, 2, v) << R"(kN$,\ 孔洞中心处弯矩$M=)" << widened(11, 2, m)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①检验孔洞尺寸,\ $h_c=)" << widened(6, 1, hc) << R"(,\ h_t=)" << widened(6, 1, ht) << R"(mm$\\[9pt])"
       << endl;
  const float d_h = fd / fh;
  const float hc_h = hc / fh;
  book << "$d_0/h=" << widened(4, d) << "/" << widened(4, h) << "=" << widened(5, 2, d_h) << R"(,\ h_c/h=)"
       << widened(5, 0, hc) << "/" << widened(4, h) << "=" << widened(5, 2, hc_h) << R"($\\[9pt])" << endl;
  report << " b=" << widened(4, b) << "; h=" << widened(5, h) << "; a=" << widened(3, a) << "; d0=" << widened(4, d)
         << "mm; C" << widened(2, cs) << "; Fyd=" << widened(5, 0, fy) << "; Fyv=" << widened(5, 0, fyv) << endl;
  report << " T形截面梁，翼缘宽=" << widened(5, bf) << "; 翼缘厚=" << widened(4, hf) << " mm" << endl;
  report << " λ=" << widened(7, 2, lambda) << "; V=" << widened(7, 2, v) << " kN; M=" << widened(7, 2, m) << " kN-m"
         << endl;
  report << " 1.检验孔洞尺寸,Hc=" << widened(6, 1, hc) << "; Ht=" << widened(6, 1, ht) << " mm" << endl;

  // The pass: 0 gives the least Av, 1 the least Ad for the Av given, 2 the result for
  // both. The pass that the last press asked for is kept while the dialog is open.
  if (av <= 0.0f) {
    passes.pass = 0;
    passes.Avr = 0.0f;
  } else if (av > 0.001f) {
    if (av > passes.Avr) passes.pass = 1;
    if (ad > 0.001f) passes.pass = 2;
  }
  const int pass = passes.pass;

  // Size of the opening, checked again at every pass: the geometry may have changed.
  int count = 0;
  if (hc < 150.0f) {
    report << " 孔洞上受压肢高不应小于150mm！" << endl;
    book << R"( 孔洞上受压肢高不应小于150mm！\\[9pt])" << endl;
    count = 1;
  }
  if (ht < 150.0f) {
    report << " 孔洞下受拉肢高不应小于150mm！" << endl;
    book << R"( 孔洞下受拉肢高不应小于150mm！\\[9pt])" << endl;
    ++count;
  }
  if (d_h > 0.35f) {
    report << " Hh/H=" << widened(5, 3, d_h) << "＞0.35" << endl;
    ++count;
  }
  if (hc_h < 0.35f) {
    report << " Hc/H=" << widened(5, 3, hc_h) << "＜0.35" << endl;
    ++count;
  }
  if (count > 0) {
    book << R"( 孔洞尺寸不符合要求！\\[9pt])" << endl;
    report << " 孔洞尺寸不符合要求！" << endl;
    WDialogPutString(dlg::kResult, "孔洞尺寸不符合要求！");
    finish_files();
    return;
  }
  book << " Hh/H=" << widened(5, 3, d_h) << "≤0.35; Hc/H=" << widened(5, 3, hc_h)
       << R"(≥0.35,孔洞尺寸符合要求！\\[9pt])" << endl;
  report << " Hh/H=" << widened(5, 3, d_h) << "≤0.35; Hc/H=" << widened(5, 3, hc_h) << "≥0.35,孔洞尺寸符合要求！"
         << endl;
  book << R"(②孔洞两侧的垂直箍筋$A_v$和倾斜钢筋$A_d$\\[9pt])" << endl;
  report << " 2.孔洞两侧的垂直箍筋Av和倾斜钢筋Ad" << endl;

  const float opening = 1.0f - 1.61f * fd / fh;
  // The shear that the section weakened by the opening carries without web bars.
  auto concrete_by_lambda = [&] {
    lambda = std::clamp(lambda, 1.0f, 3.0f);
    const float vc = 1.75f / (lambda + 1.0f) * ft * fb * fh0 * opening;
    book << R"($V_c=\frac{1.75}{\lambda+1}f_tbh_0(1-1.61d_0/h)=\frac{1.75}{)" << widened(5, 2, lambda) << R"(+1}\times)"
         << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
         << R"(\times(1-1.61\times)" << widened(3, d) << "/" << widened(4, h) << ")=" << widened(9, 0, vc)
         << R"(N$\\[9pt])" << endl;
    return vc;
  };
  // The same for the least Av of the actual stirrups: a T section takes 0.7 ft b h0.
  auto concrete_for_av = [&] {
    if (!flanged) return concrete_by_lambda();
    const float vc = 0.7f * ft * fb * fh0 * opening;
    book << R"($V_c=0.7f_tbh_0(1-1.61d_0/h)=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b)
         << R"(\times)" << widened(4, h0) << R"(\times(1-1.61\times)" << widened(3, d) << "/" << widened(4, h)
         << ")=" << widened(9, 0, vc) << R"(N$\\[9pt])" << endl;
    return vc;
  };
  // The vertical stirrups on both sides at 45° to the crack: 2 × 2.414 fyv Av.
  auto least_av = [&](float vc) { return (1000.0f * v - vc) / (2.0f * 2.414f * fyv); };
  auto check_av = [&](float vc) {
    const float avmin = least_av(vc);
    if (av < avmin) {
      message_box("输入的Av小于需要的最小值，请重新输入！", "提示！");
      report << " 输入的Av小于需要的最小值Avmin=" << widened(6, 1, avmin) << " mm^2！" << endl;
      book << R"(输入的$A_v$小于需要的最小值$A_{v,min}=)" << widened(6, 1, avmin) << R"(mm^2$！\\[9pt])" << endl;
    }
  };
  auto least_ad = [&] {
    const float admin = 2.0f * fyv * av / fy;
    book << R"($A_d=2f_{yv}A_v/f_y=2\times)" << widened(4, 0, fyv) << R"(\times)" << widened(7, 1, av) << "/"
         << widened(4, 0, fy) << "=" << widened(6, 1, admin) << R"(mm^2$\\[9pt])" << endl;
    return admin;
  };

  if (pass == 0) {
    const float vc = concrete_by_lambda();
    const float avmin = least_av(vc);
    WDialogPutString(dlg::kResult, fixed(Line() << "垂直箍筋截面积至少为Avmin=" << widened(6, 1, avmin) << "mm^2", 95));
    passes.Avr = avmin;
    // With Av not given (the pass is 0 only then) the user is asked for the actual Av.
    report << " 垂直箍筋截面积至少为Avmin=" << widened(6, 1, avmin) << " mm^2,请输入实配垂直钢筋截面积Av" << endl;
    message_box("请输入实配垂直钢筋截面积Av，再计算...！", "提示！");
    passes.pass = 1;
    finish_files();
    return;
  }
  if (pass == 1) {
    const float vc = concrete_for_av();
    check_av(vc);
    report << " 输入的实配垂直钢筋截面积Avr=" << widened(6, 1, av) << " mm^2" << endl;
    const float admin = least_ad();
    report << " Vc=" << widened(8, 2, vc / 1000.0f) << " kN; Admin=" << widened(7, 1, admin)
           << " mm^2,请输入实配倾斜钢筋截面积Ad" << endl;
    WDialogPutString(dlg::kResult, fixed(Line() << "倾斜钢筋截面积至少为Admin=" << widened(6, 1, admin) << "mm^2", 95));
    // Ad is not given at this pass (else it would be pass 2): the user is asked for it.
    message_box("请输入实配倾斜钢筋截面积Ad，再计算...！", "提示！");
    passes.pass = 2;
    finish_files();
    return;
  }
  // Pass 2: both actual areas, each against its least value.
  check_av(concrete_for_av());
  const float admin = least_ad();
  if (ad < admin) {
    message_box("输入的Ad小于需要的最小值，请重新输入！", "提示！");
    report << " 输入的Ad小于需要的最小值Admin=" << widened(6, 1, admin) << " mm^2！" << endl;
    book << R"(输入的$A_d$小于需要的最小值$A_{d,min}=)" << widened(6, 1, admin) << R"(mm^2$！\\[9pt])" << endl;
  }
  report << " 输入的实配倾斜钢筋截面积Adr=" << widened(6, 1, ad) << " mm^2" << endl;

  // The section at the opening.
  const float v_limit = (flanged ? 0.30f : 0.25f) * fc * fb * (fh0 - fd);
  book << (flanged ? R"($[V]=0.30f_cb(h_0-d_0)=0.30\times)" : R"($[V]=0.25f_cb(h_0-d_0)=0.25\times)")
       << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times()" << widened(4, h0) << "-" << widened(4, d)
       << ")=" << widened(9, 0, v_limit) << R"(N$\\[9pt])" << endl;
  const bool section_ok = 1000.0f * v <= v_limit;
  if (section_ok) {
    report << " V≤[V]满足截面尺寸要求！[V]=" << widened(9, 0, v_limit) << endl;
    book << R"($V\leq [V]$,\ 满足截面尺寸要求！\\[9pt])" << endl;
  } else {
    report << " V>[V],不满足截面尺寸要求！[V]=" << widened(9, 0, v_limit) << endl;
    book << R"($V>[V]$,\ 不满足截面尺寸要求！\\[9pt])" << endl;
  }

  // ③ Stirrups of the compression chord.
  book << R"(③受压弦杆箍筋$A^c_{sv}$\\[9pt])" << endl;
  report << " 3.受压弦杆箍筋AsvC" << endl;
  book << R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-3)\\[9pt])" << endl;
  const float nc = 1.0e6f * m / (0.5f * hc + fd + 0.55f * ht);
  book << R"($N_c=N_t=\frac{M}{0.5h_c+h_h+0.55h_t}=\frac{)" << widened(10, 2, m) << R"(\times10^6}{0.5\times)"
       << widened(5, 0, hc) << "+" << widened(4, d) << R"(+0.55\times)" << widened(5, 0, ht)
       << "}=" << widened(10, 0, nc) << R"(N$\\[9pt])" << endl;
  report << " Vc=" << widened(12, 0, 800.0f * v) << " N; Nc=" << widened(10, 1, nc) << " N; Hc0=" << widened(6, 1, hc0)
         << " mm" << endl;
  const float n3 = 0.3f * fc * fb * hc;
  book << R"($0.3f_cbh_c=0.3\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
       << widened(5, 0, hc) << "=" << widened(10, 0, n3) << R"(N$\\[9pt])" << endl;
  report << " 0.3*B*HC*FC=" << widened(9, 1, n3) << endl;
  float n = nc;
  if (n3 < nc) {
    n = n3;
    book << R"($N_c>0.3f_cbh_c$取$N_c=0.3f_cbh_c=)" << widened(10, 0, n3) << R"(N$\\[9pt])" << endl;
  }
  float vcc = 0.0f;
  if (flanged) {
    vcc = 0.9f * ft * (fb * hc0 + static_cast<float>(hf) * static_cast<float>(bf - b));
    book << R"($V_c=0.9f_t[bh_{c0}+h"_f(b"_f-b)]=0.9\times)" << widened(4, 2, ft) << R"(\times[)" << widened(4, b)
         << R"(\times)" << widened(5, 0, hc0) << "+" << widened(3, hf) << R"(\times()" << widened(4, bf) << "-"
         << widened(4, b) << ")]=" << widened(9, 0, vcc) << R"(N$\\[9pt])" << endl;
  } else {
    vcc = 0.9f * ft * fb * hc0;
    book << R"($V_c=0.9f_tbh_{c0}=0.9\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(5, 0, hc0) << "=" << widened(9, 0, vcc) << R"(N$\\[9pt])" << endl;
  }
  book << R"($\frac{A^c_{sv}}{s_c}=\frac{0.8V-V_c-f_{yd}A_dsin\alpha-0.07N_c}{f_{yv}h_{c0}}$\\[9pt])" << endl;
  const float asv_c = static_cast<float>(sc) * (800.0f * v - vcc - 0.7071f * fy * ad - 0.07f * n) / (fyv * hc0);
  book << R"(\indent$=\frac{)" << widened(9, 0, 800.0f * v) << "-" << widened(9, 0, vcc) << R"(-0.7071\times)"
       << widened(4, 0, fy) << R"(\times)" << widened(6, 1, ad) << R"(-0.07\times)" << widened(9, 0, n) << "}{"
       << widened(4, 0, fyv) << R"(\times)" << widened(5, 0, hc0)
       << "}=" << widened(5, 2, asv_c / static_cast<float>(sc)) << R"(mm^2/mm$\\[9pt])" << endl;
  report << " AsvC=" << widened(7, 1, asv_c) << " mm^2" << endl;
  // One leg of a two-leg stirrup.
  const int dia = IFINDSD(asv_c / 2.0f);
  std::string result;
  if (dia <= 50) {
    book << "$A^c_{sv}=" << widened(7, 1, asv_c) << R"(mm^2$,\ 箍筋直径可选用)" << widened(2, dia) << R"($mm$\\[9pt])"
         << endl;
    result = Line() << "孔侧垂直箍Av=" << widened(5, 1, av) << ";斜筋Ad=" << widened(5, 1, ad)
                    << ";AsvC=" << widened(5, 1, asv_c) << ",可配二肢箍φ" << widened(2, dia);
    report << " " << result << endl;
  } else {
    book << R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！\\[9pt])" << endl;
    report << R"( 算出的箍筋直径过大(>50mm),\ 可能求解失败！)" << endl;
    result = R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！)";
  }
  // A section too small for V stands before the result.
  if (!section_ok) result = "V>[V],不满足截面尺寸要求！;" + result;
  WDialogPutString(dlg::kResult, fixed(result, 95));
  finish_files();
}

// ------------------------------------------------------------------ book picture

void TEXFIGBHOLE(int b, int h, int hh, int l, int e) {
  // Chords by the integer half of h - hh.
  const int c0 = (h - hh) / 2;
  const int upper = c0 + e;
  const int lower = c0 - e;
  // A tenth of a unit per millimetre, less for long openings, wide or deep beams.
  float t = 0.1f;
  if (l > 400) t = 80.0f / static_cast<float>(l + 400);
  if (b > 350) t = static_cast<float>(t * 350.0 / b);
  if (h > 500) t = static_cast<float>(t * 500.0 / h);
  const double st = t;
  const int bs = ifix(st * b);
  const int hs = ifix(st * h);
  const int hhs = ifix(st * hh);
  const int ls = ifix(st * l);
  const int es = ifix(st * e);
  const int los = ifix(st * lower);
  const int ups = ifix(st * upper);
  const int b2 = bs / 2;
  const int h2 = hs / 2;
  const int hh2 = hhs / 2;
  const int l2 = ls / 2;
  const int e2 = es / 2;
  // Bottom and top of the opening.
  const int op_b = 50 - (hh2 + es);
  const int op_t = hh2 - es + 50;

  Unit& book = unit(9);
  auto label = [&](int x, int y, int value, int wx) {
    book << "\\put(" << widened(wx, x) << "," << widened(3, y) << "){\\shortstack{" << widened(4, value) << "}}"
         << endl;
  };
  auto axis = [&](int x, int y, int count) {
    book << "\\multiput(" << widened(3, x) << "," << widened(3, y) << ")(3,0){" << widened(3, count)
         << "}{\\line(1,0){2}}" << endl;
  };
  auto bar = [&](int x, int y) {
    book << "\\put(" << widened(5, x) << "," << widened(5, y) << "){\\circle*{3}}" << endl;
  };

  book << R"(\begin{picture}(220,120)(0,0))" << endl;
  book << R"(\thicklines)" << endl;
  book << R"(\color{blue})" << endl;
  // The opening in the elevation centred on x = 70, the section on x = 170, the
  // opening seen in the section.
  TEXRECTANGLE(70 - l2, op_b, 70 + l2, op_t);
  TEXRECTANGLE(170 - b2, 50 - h2, 170 + b2, 50 + h2);
  TEXRECTANGLE(170 - b2, op_b, 170 + b2, op_t);
  segment(10, 50 + h2, "1,0", 120);
  segment(10, 50 - h2, "1,0", 120);
  WAVELINE(10, 50 - h2, 10, 50 + h2);
  WAVELINE(130, 50 - h2, 130, 50 + h2);
  book << R"(\color{black})" << endl;
  book << R"(\thinlines)" << endl;
  segment(65 - l2, 92, "1,0", ls + 10);
  segment(70 - l2, 87, "0,1", 11);
  segment(70 + l2, 87, "0,1", 11);
  book << R"(\put(63,99){\shortstack{)" << widened(4, l) << "}}" << endl;
  segment(165 - b2, 92, "1,0", bs + 10);
  segment(170 - b2, 87, "0,1", 11);
  segment(170 + b2, 87, "0,1", 11);
  book << R"(\put(163,99){\shortstack{)" << widened(4, b) << "}}" << endl;
  for (int y : {50 - h2, op_b, op_t, 50 + h2}) segment(135, y, "1,0", 15);
  segment(145, 45 - h2, "0,1", hs + 10);
  book << R"(\put(141,)" << widened(3, 47 - es) << R"(){\shortstack{)" << widened(4, hh) << "}}" << endl;
  book << R"(\put(141,)" << widened(3, (hs - ups) / 2 - e2 + 47) << R"(){\shortstack{)" << widened(4, upper) << "}}"
       << endl;
  book << R"(\put(141,)" << widened(3, 47 - ((hs - ups) / 2 + e2)) << R"(){\shortstack{)" << widened(4, lower) << "}}"
       << endl;
  segment(187, 50 - h2, "1,0", 11);
  segment(187, 50 + h2, "1,0", 11);
  segment(196, 45 - h2, "0,1", hs + 10);
  book << R"(\put(198,)" << widened(3, 48) << R"(){\shortstack{)" << widened(4, h) << "}}" << endl;
  axis(0, 50, 47);
  if (e != 0) {
    // The axis of an eccentric opening and its offset.
    axis(40, 50 - es, 24);
    if (e > 0) {
      segment(l2 + 80, 45 - es, "0,1", es + 10);
    } else {
      segment(l2 + 80, 45, "0,1", 10 - es);
    }
    label(l2 + 85, 47 - e2, std::abs(e), 4);
  }
  // Reinforcement in red: the stirrups and bars of the chords in the section, the bars
  // of the elevation.
  book << R"(\color{red})" << endl;
  book << R"(\thicklines)" << endl;
  TEXRECTANGLE(172 - b2, op_t + 2, 168 + b2, h2 + 48);
  TEXRECTANGLE(172 - b2, 52 - h2, 168 + b2, op_b - 2);
  bar(174 - b2, h2 + 46);
  bar(174 - b2, op_t + 4);
  bar(166 + b2, h2 + 46);
  bar(166 + b2, op_t + 4);
  bar(174 - b2, op_b - 4);
  bar(174 - b2, 54 - h2);
  bar(166 + b2, op_b - 4);
  bar(166 + b2, 54 - h2);
  segment(10, h2 + 48, "1,0", 120);
  segment(48 - l2, op_b - 2, "1,0", ls + 44);
  segment(48 - l2, op_t + 2, "1,0", ls + 44);
  segment(10, 52 - h2, "1,0", 120);
  // Two pairs of inclined bars crossing beside the opening, with their end pieces.
  const int k = ifix(static_cast<double>(0.7071f) * (hh2 + 3));
  const int x0 = l2 - h2 + k + e2 + 76;
  const int xl = los - l2 - e2 + 67;
  const int yb = 54 - h2;
  const int yt = hs + 45 - h2;
  const int len = hs - 9;
  segment(x0, yb, "1,1", len);
  segment(x0 - es, yt, "1,-1", len);
  segment(hs + x0 - es - 10, yb, "1,0", 8);
  segment(hs + x0 + es - 11, yt, "1,0", 8);
  segment(xl, yb, "-1,1", len);
  if (xl < x0) segment(xl, yb, "1,0", std::abs(x0 - xl));
  segment(xl + es, yt, "-1,-1", len);
  if (xl + es < x0 - es) segment(xl + es, yt, "1,0", std::abs(x0 - xl - 2 * es));
  segment(xl - hs + es + 1, yb, "1,0", 8);
  segment(xl - hs - es + 3, yt, "1,0", 8);
  // Three stirrups on each side of the opening at 50 mm, then the stirrups of the
  // chords over the opening's length, split by it.
  const int s50 = ifix(50.0 * st);
  for (int i = 0; i <= 2; ++i) {
    segment(l2 + 72 + i * s50, 51 - h2, "0,1", hs - 2);
    segment(69 - l2 - e2 - i * s50, 51 - h2, "0,1", hs - 2);
  }
  const int xb = 68 - l2;
  const int w = (l2 + 72) - xb;
  const int n = w / 4;
  for (int j = 1; j <= n - 2; ++j) {
    const int x = (j * w) / (n - 1) + xb;
    segment(x, 51 - h2, "0,1", (hs - hhs) / 2 - es - 2);
    segment(x, h2 + 49, "0,-1", (hs - hhs) / 2 + es - 2);
  }
  end_picture();
}

// ------------------------------------------------------------------ screen previews

namespace {

// The frame of both previews: an elevation beside the section in user units 2000 wide
// and 1000 high.
void opening_frame() {
  IGrAreaClear();
  WGrTextFont(101, 2, 0.005, 0.015);
  WGrTextFont(-1, -1, 0.018, 0.05);  // the character size alone; family and style kept
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 2000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrColourN(160);
}

// The break marks of the elevation's ends at x: a zigzag across the axis and straight
// pieces up to 50 units beyond the beam's edges.
void break_mark(float x, float y_bottom, float y_top) {
  IGrJoin(x, 520.0, x, y_top + 50.0f);
  IGrJoin(x, 480.0, x, y_bottom - 50.0f);
  IGrJoin(x, 520.0, x + 30.0f, 510.0);
  IGrJoin(x + 30.0f, 510.0, x - 30.0f, 490.0);
  IGrJoin(x - 30.0f, 490.0, x, 480.0);
}

// A dimension line across the top at y 920 from x1 to x2 with its ticks.
void width_dimension(float x1, float x2) {
  IGrJoin(x1 - 50.0f, 920.0, x2 + 50.0f, 920.0);
  IGrJoin(x1, 870.0, x1, 980.0);
  IGrJoin(x2, 870.0, x2, 980.0);
}

}  // namespace

void FIGBHOLE(int b, int h, int hh, int l, int e) {
  // Sums in 64 bits: a typed size near the integer limit must not wrap.
  const long long c0 = (static_cast<long long>(h) - hh) / 2;
  const long long hc = c0 + e;
  const long long ht = c0 - e;
  float s = 1.0f;
  if (l > 400) s = 800.0f / (static_cast<float>(l) + 400.0f);
  if (b > 350) s = s * 350.0f / static_cast<float>(b);
  if (h > 500) s = s * 500.0f / static_cast<float>(h);
  const float c = 20.0f * s;  // cover of the stirrups
  const float d = 32.0f * s;  // inset of the bars
  const float bs = static_cast<float>(b) * s;
  const float hs = static_cast<float>(h) * s;
  const float hhs = static_cast<float>(hh) * s;
  const float ls = static_cast<float>(l) * s;
  const float es = static_cast<float>(e) * s;
  const float hcs = static_cast<float>(hc) * s;
  const float hts = static_cast<float>(ht) * s;

  opening_frame();
  // The opening in the elevation centred on x 700, the section on x 1700.
  const float xl = 700.0f - ls / 2.0f;
  const float xr = 700.0f + ls / 2.0f;
  const float yb = 500.0f - hhs / 2.0f - es;
  const float yt = 500.0f + hhs / 2.0f - es;
  const float x_left = 1700.0f - bs / 2.0f;
  const float x_right = 1700.0f + bs / 2.0f;
  const float y_bottom = 500.0f - hs / 2.0f;
  const float y_top = 500.0f + hs / 2.0f;

  IGrRectangle(xl, yb, xr, yt);
  IGrRectangle(x_left, y_bottom, x_right, y_top);
  IGrRectangle(x_left, yb, x_right, yt);
  IGrJoin(100.0, y_top, 1300.0, y_top);
  IGrJoin(100.0, y_bottom, 1300.0, y_bottom);
  break_mark(100.0f, y_bottom, y_top);
  break_mark(1300.0f, y_bottom, y_top);

  IGrColourN(223);
  width_dimension(xl, xr);
  WGrTextInteger(700.0, 940.0, l, 5);
  width_dimension(x_left, x_right);
  WGrTextInteger(1700.0, 940.0, b, 5);
  for (float y : {y_bottom, yb, yt, y_top}) IGrJoin(1450.0, y, 1500.0, y);
  IGrJoin(1480.0, y_bottom - 50.0f, 1480.0, y_top + 50.0f);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(1410.0, 500.0f - es, hh, 5);
  WGrTextInteger(1410.0, 500.0f + (hs - hcs) / 2.0f, hc, 5);
  WGrTextInteger(1410.0, 500.0f - (hs - hts) / 2.0f, ht, 5);
  IGrJoin(1870.0, y_bottom, 1980.0, y_bottom);
  IGrJoin(1870.0, y_top, 1980.0, y_top);
  IGrJoin(1960.0, y_bottom - 50.0f, 1960.0, y_top + 50.0f);
  WGrTextInteger(1930.0, 500.0, h, 5);
  IGrLineType(3);
  IGrJoin(50.0, 500.0, 1450.0, 500.0);
  if (e != 0) {
    // The axis of an eccentric opening, and its offset beside the opening.
    IGrJoin(400.0, 500.0f - es, 1050.0, 500.0f - es);
    IGrLineType(0);
    if (e > 0) {
      IGrJoin(xr + 100.0f, 550.0, xr + 100.0f, 450.0f - es);
    } else {
      IGrJoin(xr + 100.0f, 450.0, xr + 100.0f, 550.0f - es);
    }
    WGrTextInteger(xr + 150.0f, 500.0f - es / 2.0f + 10.0f, std::llabs(e), 5);
  } else {
    IGrLineType(0);
  }

  // Reinforcement: the stirrups and bars of both chords in the section, the bars and
  // stirrups of the elevation.
  IGrColourN(32);
  IGrLineWidth(3.0);
  IGrRectangle(x_left + c, y_top - c, x_right - c, yt + c);
  IGrRectangle(x_left + c, y_bottom + c, x_right - c, yb - c);
  IGrFillPattern(3, 2, 2);
  IGrCircle(x_left + d, y_top - d, 9.0);
  IGrCircle(x_left + d, yt + d, 9.0);
  IGrCircle(x_right - d, y_top - d, 9.0);
  IGrCircle(x_right - d, yt + d, 9.0);
  IGrCircle(x_left + d, y_bottom + d, 9.0);
  IGrCircle(x_left + d, yb - d, 9.0);
  IGrCircle(x_right - d, y_bottom + d, 9.0);
  IGrCircle(x_right - d, yb - d, 9.0);
  IGrJoin(100.0, y_top - c, 1300.0, y_top - c);
  IGrJoin(xl - 220.0f, yb - c, xr + 220.0f, yb - c);
  IGrJoin(xl - 220.0f, yt + c, xr + 220.0f, yt + c);
  IGrJoin(100.0, y_bottom + c, 1300.0, y_bottom + c);

  // Two pairs of inclined bars crossing beside the opening, joined along the beam.
  const float k = 0.7071f * (d + hhs / 2.0f);
  const float rise = hs - 2.0f * d;
  const float lo = y_bottom + d;
  const float hi = y_top - d;
  const float xa = 700.0f + ls / 2.0f + k + d - (hs / 2.0f - d);
  const float xa2 = xa + es / 2.0f;
  IGrJoin(xa2, lo, xa2 + rise, hi);
  IGrJoin(xa, hi, xa2 + rise, lo);
  IGrJoin(xa2 + rise, lo, xa2 + rise + 90.0f, lo);
  IGrJoin(xa2 + rise, hi, xa2 + rise + 50.0f, hi);
  const float xm = 700.0f - ls / 2.0f - k - d + (hs / 2.0f - d);
  IGrJoin(xm, lo, xa2, lo);
  IGrJoin(xa2, hi, xm, hi);
  IGrJoin(xm, lo, xm - rise, hi);
  IGrJoin(xm, hi, xm - rise, lo);
  IGrJoin(xm - rise, lo, xm - rise - 90.0f, lo);
  IGrJoin(xm - rise, hi, xm - rise - 50.0f, hi);

  // Three stirrups at 50 mm on each side of the opening, then the stirrups of the
  // chords along it, split by the opening.
  for (int i = 0; i <= 2; ++i) {
    const float step = 50.0f * s * static_cast<float>(i);
    IGrJoin(xr + c + step, y_bottom + c, xr + c + step, y_top - c);
    IGrJoin(xl - c - step, y_bottom + c, xl - c - step, y_top - c);
  }
  const float span = ls + 2.0f * c;
  // More pieces than the picture has units could not be told apart: the count is
  // capped, so that an absurd length cannot flood the drawing.
  const float spans = span / (50.0f * s);
  const int n = spans >= 1000.0f ? 1000 : spans > 0.0f ? static_cast<int>(spans) : 0;
  for (int j = 1; j <= n - 2; ++j) {
    const float x = (xl - c) + static_cast<float>(j) * span / static_cast<float>(n - 1);
    IGrJoin(x, y_bottom + c, x, yb - c);
    IGrJoin(x, yt + c, x, y_top - c);
  }
  IGrFillPattern(0, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(48);
  IGrLineWidth(2.0);
}

void FIGBHOLC(int b, int h, int d, int hf, int bf, int e) {
  const long long c0 = (static_cast<long long>(h) - d) / 2;
  float s = 1.0f;
  if (b > 350) s = 350.0f / static_cast<float>(b);
  if (h > 500) s = s * 500.0f / static_cast<float>(h);
  const float c = 16.5f * s;  // cover of the stirrups
  const float dd = 31.0f * s;  // inset of the bars
  const float bs = static_cast<float>(b) * s;
  const float hs = static_cast<float>(h) * s;
  const float ds = static_cast<float>(d) * s;
  const float es = static_cast<float>(e) * s;
  const float hfs = static_cast<float>(hf) * s;
  const float bfs = std::max(static_cast<float>(bf) * s, bs);
  const bool flange = hf >= 11 && bf >= 11;

  opening_frame();
  // The opening in the elevation centred on x 550, the section on x 1500.
  const float x_left = 1500.0f - bs / 2.0f;
  const float x_right = 1500.0f + bs / 2.0f;
  const float f_left = 1500.0f - bfs / 2.0f;
  const float f_right = 1500.0f + bfs / 2.0f;
  const float y_bottom = 500.0f - hs / 2.0f;
  const float y_top = 500.0f + hs / 2.0f;
  const float yb = 500.0f - ds / 2.0f - es;
  const float yt = 500.0f + ds / 2.0f - es;

  IGrCircle(550.0, 500.0f - es, ds / 2.0f);
  IGrLineType(3);
  IGrJoin(60.0, 500.0, 1850.0, 500.0);
  if (e != 0) IGrJoin(100.0, 500.0f - es, 1810.0, 500.0f - es);
  IGrLineType(0);
  if (flange) {
    IGrPolygon({f_left, f_left, f_right, f_right, x_right, x_right, x_left, x_left},
               {y_top - hfs, y_top, y_top, y_top - hfs, y_top - hfs, y_bottom, y_bottom, y_top - hfs});
    IGrJoin(x_left, yb, x_right, yb);
    IGrJoin(x_left, yt, x_right, yt);
  } else {
    IGrRectangle(x_left, y_bottom, x_right, y_top);
    IGrRectangle(x_left, yb, x_right, yt);
  }
  IGrJoin(100.0, y_top, 1000.0, y_top);
  IGrJoin(100.0, y_bottom, 1000.0, y_bottom);
  break_mark(100.0f, y_bottom, y_top);
  break_mark(1000.0f, y_bottom, y_top);

  IGrColourN(223);
  if (b < bf) {
    // The flange's width above the section and its thickness beside it.
    width_dimension(f_left, f_right);
    WGrTextInteger(1455.0, 940.0, bf, 5);
    IGrJoin(1155.0, y_top, 1230.0, y_top);
    IGrJoin(1155.0, y_top - hfs, 1230.0, y_top - hfs);
    IGrJoin(1170.0, y_top - hfs - 30.0f, 1170.0, y_top + 30.0f);
    WGrTextOrientation(1, 90.0, 0, 1);
    WGrTextInteger(1140.0, y_top - hfs / 2.0f, hf, 5);
    WGrTextOrientation(1, 0.0, 0, 1);
  }
  if (e != 0) {
    if (e < 0) {
      IGrJoin(1170.0, 470.0, 1170.0, 500.0f - es + 30.0f);
    } else {
      IGrJoin(1170.0, 530.0, 1170.0, 500.0f - es - 30.0f);
    }
    WGrTextOrientation(1, 90.0, 0, 1);
    WGrTextInteger(1140.0, 500.0f + 1.5f * es, std::llabs(e), 5);
    WGrTextOrientation(1, 0.0, 0, 1);
  }
  IGrJoin(x_left - 50.0f, 80.0, x_right + 50.0f, 80.0);
  IGrJoin(x_left, 130.0, x_left, 20.0);
  IGrJoin(x_right, 130.0, x_right, 20.0);
  WGrTextInteger(1500.0, 50.0, b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  for (float y : {y_bottom, y_top, yb, yt}) IGrJoin(1870.0, y, 1980.0, y);
  IGrJoin(1960.0, y_bottom - 30.0f, 1960.0, y_top + 30.0f);
  const float c0s = static_cast<float>(c0) * s;
  WGrTextInteger(1930.0, 500.0f - es, d, 5);
  WGrTextInteger(1930.0, 500.0f - es + (hs - c0s) / 2.0f, c0 + e, 5);
  WGrTextInteger(1930.0, 500.0f - es - (hs - c0s) / 2.0f, c0 - e, 5);
  IGrJoin(30.0, y_top, 80.0, y_top);
  IGrJoin(30.0, y_bottom, 80.0, y_bottom);
  IGrJoin(58.0, y_top + 30.0f, 58.0, y_bottom - 30.0f);
  WGrTextInteger(30.0, 500.0, h, 5);

  // Reinforcement: the stirrups and bars of the chords (and of the flange) in the
  // section, the bars and stirrups of the elevation.
  IGrColourN(32);
  IGrLineWidth(3.0);
  IGrRectangle(x_left + c, y_top - c, x_right - c, yt + c);
  IGrRectangle(x_left + c, y_bottom + c, x_right - c, yb - c);
  if (flange) IGrRectangle(f_left + c, y_top - c, f_right - c, y_top - hfs + c);
  IGrFillPattern(3, 2, 2);
  IGrCircle(x_left + dd, y_top - dd, 9.0);
  IGrCircle(x_left + dd, yt + dd, 9.0);
  IGrCircle(x_right - dd, y_top - dd, 9.0);
  IGrCircle(x_right - dd, yt + dd, 9.0);
  IGrCircle(x_left + dd, y_bottom + dd, 9.0);
  IGrCircle(x_left + dd, yb - dd, 9.0);
  IGrCircle(x_right - dd, y_bottom + dd, 9.0);
  IGrCircle(x_right - dd, yb - dd, 9.0);
  if (flange) {
    IGrCircle(f_left + dd, y_top - dd, 9.0);
    IGrCircle(f_right - dd, y_top - dd, 9.0);
    IGrCircle(f_left + dd, y_top - hfs + dd, 9.0);
    IGrCircle(f_right - dd, y_top - hfs + dd, 9.0);
  }
  IGrJoin(100.0, y_top - c, 1000.0, y_top - c);
  if (flange) IGrJoin(100.0, y_top - hfs + c, 1000.0, y_top - hfs + c);
  IGrJoin(270.0, yb - c, 830.0, yb - c);
  IGrJoin(270.0, yt + c, 830.0, yt + c);
  IGrJoin(100.0, y_bottom + c, 1000.0, y_bottom + c);

  // Two crossing pairs of inclined bars beside the opening, with their end pieces.
  const float k = 1.414f * (dd + ds / 2.0f);
  const float base = 500.0f - hs / 2.0f + dd;
  const float rise = hs - 2.0f * dd;
  const float lo = y_bottom + dd;
  const float hi = y_top - dd;
  for (float x : {base + k + es + 1.5f * dd, base - k + es + 2.2f * dd}) {
    IGrJoin(x, lo, x + rise, hi);
    IGrJoin(x - 2.0f * es, hi, x - 2.0f * es + rise, lo);
    IGrJoin(x, lo, x - 90.0f, lo);
    IGrJoin(x - 2.0f * es, hi, x - 2.0f * es - 50.0f, hi);
    IGrJoin(x + rise - 2.0f * es, lo, x + rise - 2.0f * es + 90.0f, lo);
    IGrJoin(x + rise, hi, x + rise + 50.0f, hi);
  }

  // Four stirrups at 60 mm on each side of the opening, four across it split by it.
  const float xr = 550.0f + ds / 2.0f + c;
  const float xl = 550.0f - ds / 2.0f - c;
  for (int i = 0; i <= 3; ++i) {
    const float step = 60.0f * s * static_cast<float>(i);
    IGrJoin(xr + step, y_bottom + c, xr + step, y_top - c);
    IGrJoin(xl - step, y_bottom + c, xl - step, y_top - c);
  }
  for (int i = 1; i <= 4; ++i) {
    const float x = xl + 0.2f * static_cast<float>(i) * (xr - xl);
    IGrJoin(x, y_bottom + c, x, yb - c);
    IGrJoin(x, yt + c, x, y_top - c);
  }
  IGrFillPattern(0, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(223);
  IGrLineWidth(2.0);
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
      HrVars& v = s.calc_vars<HrVars>();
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
