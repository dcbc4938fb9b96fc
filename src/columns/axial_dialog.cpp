// Dialog 102 of modules 201 and 202: the resource and the dialog routine BCCGPDLG.
#include "columns/axial_dialog.h"

#include <cmath>

#include "book/figsection.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; sizes, strengths, minimum ratio and force to its right; the
// result and the buttons under them. The brief report fills the pane below the closed
// height of 148.
DialogResource dialog102() {
  DialogBuilder d(102, "ZOQ-201矩形、圆形截面柱轴心受压（拉）计算", 365, dlg102::kOpenHeight, dlg102::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 115, 138);

  d.add(1001, ControlKind::GroupBox, "柱尺寸/mm(输入)", 125, 3, 78, 58);
  d.add(1002, ControlKind::Label, "b", 130, 17, 20, 10);
  d.add(dlg102::kB, ControlKind::Integer, "", 152, 15, 46, 12);
  d.add(1005, ControlKind::Label, "h", 130, 31, 20, 10);
  d.add(dlg102::kH, ControlKind::Integer, "", 152, 29, 46, 12);
  d.add(1006, ControlKind::Label, "lo", 130, 45, 20, 10);
  d.add(dlg102::kL0, ControlKind::Integer, "0", 152, 43, 46, 12);
  d.add(1018, ControlKind::Label, "b填0是圆截面柱", 125, 64, 78, 10);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 207, 3, 72, 44);
  d.add(1010, ControlKind::Label, "混凝土", 211, 17, 28, 10);
  d.add(dlg102::kConcrete, ControlKind::Menu, "", 240, 15, 34, 12);
  d.add(1011, ControlKind::Label, "纵筋", 211, 31, 28, 10);
  d.add(dlg102::kSteel, ControlKind::Menu, "", 240, 29, 34, 12);

  d.add(1012, ControlKind::GroupBox, "最小配筋率", 283, 3, 79, 44);
  d.add(dlg102::kRatio, ControlKind::Menu, "", 287, 15, 36, 12);
  d.add(dlg102::kRatioOut, ControlKind::Real, "", 287, 29, 36, 12);
  d.add(dlg102::kRatioLabel, ControlKind::Label, "%（输入）", 325, 17, 36, 10);

  d.add(1013, ControlKind::GroupBox, "输入参数", 207, 49, 153, 28);
  d.add(dlg102::kForceLabel, ControlKind::Label, "轴压(拉填负值)力/kN", 211, 62, 84, 10);
  d.add(dlg102::kForce, ControlKind::Real, "0.00", 296, 60, 58, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 125, 79, 235, 64);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 130, 91, 225, 12);
  d.add(dlg102::kCalculate, ControlKind::PushButton, "计算", 130, 110, 70, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 205, 110, 70, 13);
  d.add(dlg102::kClose, ControlKind::PushButton, "关闭", 280, 110, 75, 13);
  d.add(dlg102::kReport, ControlKind::Report, "", 5, 150, 355, 165);

  for (int id : {dlg102::kL0, dlg102::kB, dlg102::kH}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  d.control(dlg102::kForce).format = "(f9.2)";
  Control& ratio = d.control(dlg102::kRatioOut);
  ratio.lo = 0.0;
  ratio.hi = 0.34028e39;
  ratio.format = "(F6.4)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

const char* data_file(int module) {
  if (module == 201) return "zoq-0201.TXT";
  if (module == 202) return "zoq-0202.TXT";
  return nullptr;
}

void preview(int nbar, int b, int h) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(2, nbar, b, h, 0);
}

void fill_defaults(int module) {
  WDialogPutInteger(dlg102::kB, 0);
  WDialogPutInteger(dlg102::kH, 500);
  WDialogPutMenu(dlg102::kConcrete, kConcreteGradeList, 3, 13, 2);
  WDialogPutMenu(dlg102::kSteel, kSteelGradeList, 3, 6, 2);
  if (module == 201) {
    WDialogPutMenu(dlg102::kRatio, kRatioList, 4, 18, 1);
  } else {
    WDialogPutReal(dlg102::kRatioOut, 0.0, "(F6.1)");
  }
}

// The sizes: h at least 50 mm; b 0 to 10 for a circle, else at least 50 mm; each
// within the six digits that the input data file keeps.
void check_sizes(const BccVars& v, int& ierr) {
  if (v.IH < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  // Mended: a blank b (read as -999) designed a circle of diameter h, and a b between
  // 10 and 50 mm passed as a rectangle; 0 to 10 stays the circle.
  if (v.IB < 0) {
    message_box("输入的 b 不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.IB > 10 && v.IB < 50) {
    message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  // Mended: sizes of five digits were kept by the file but printed as asterisks in the
  // brief report, the book and its figure; a section is at most 9999 mm.
  if (v.IB > 9999) {
    message_box("输入的 b 不能大于允许值 9999 mm！", "错误！");
    ++ierr;
  }
  if (v.IH > 9999) {
    message_box("输入的 h 不能大于允许值 9999 mm！", "错误！");
    ++ierr;
  }
}

}  // namespace

int dialog102_bars(const RecordStore& bank, int b, int h) {
  const bool listed = b >= 0 && b <= 999999 && h >= 0 && h <= 999999;
  return listed ? KFDND1(bank, column_key(b, h)) : 4;
}

void BCCGPDLG(int mode, int lpath, WorkingPath& path, int module, const RecordStore& bank, BccVars& v, int& ierr) {
  ierr = 0;
  if (const char* name = data_file(module)) PATHANDNAMEF(lpath, name, path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    BccVars f = v;
    ListReader file = ListReader::from_file(path.text());
    const bool from_file =
        size > 0 && file.read(f.IB, f.IH, f.ICC, f.ISS, f.LH0, f.PJLMIN);
    // Mended: a force or area that the read-back refused as too wide for its field was
    // saved as asterisks, and the whole file then counted as unreadable; it costs only
    // itself now (0.0 in its place).
    if (from_file && !file.read(f.ZL)) f.ZL = 0.0f;
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults, no preview.
      fill_defaults(module);
      return;
    }
    v = f;
    WDialogPutInteger(dlg102::kL0, v.LH0);
    if (v.LH0 <= 0) {
      message_box("柱高度 LH0 有误！", "严重错误!");
      ierr = 1;
    }
    WDialogPutInteger(dlg102::kB, v.IB);
    WDialogPutInteger(dlg102::kH, v.IH);
    v.NBAR = dialog102_bars(bank, v.IB, v.IH);
    preview(v.NBAR, v.IB, v.IH);
    STCOMBCT(v.ICC, dlg102::kConcrete, kConcreteGradeList);
    STCOMBGJ(v.ISS, dlg102::kSteel, kSteelGradeList);
    if (module == 201) {
      STCOMBPJL(v.PJLMIN, dlg102::kRatio, kRatioList);
    } else {
      WDialogPutReal(dlg102::kRatioOut, v.PJLMIN, "(F6.4)");
    }
    WDialogPutInteger(dlg102::kL0, v.LH0);
    WDialogPutReal(dlg102::kForce, v.ZL, "(F9.2)");
    if (module == 202 && v.ZL <= 0.0f) message_box("纵筋面积不能小于等于0！", "严重错误!");
    return;
  }
  if (mode != 0) return;

  WDialogGetInteger(dlg102::kL0, v.LH0);
  if (v.LH0 < 1) {
    message_box("柱高度不能是 0 ！", "错误！");
    ierr = 1;
  } else if (!fits_int(6, v.LH0)) {
    message_box("输入的 lo 不能大于允许值 999999 mm！", "错误！");
    ierr = 1;
  }
  WDialogGetReal(dlg102::kForce, v.ZL);
  // Mended: N (or A's) is calculated as the input data file keeps it (F12.2), so that the
  // dialog opened again gives the same result (209.441 is taken as 209.44); a value that
  // the file keeps as 0 is refused below as none.
  v.ZL = as_kept(2, v.ZL);
  if (module == 201 && !(std::fabs(v.ZL) >= 0.1f)) {
    message_box("轴力不能是 0 ！", "错误！");
    ierr = 1;
  } else if (module == 202 && !(v.ZL >= 0.1f)) {
    message_box("钢筋截面积不能小于或等于 0 ！", "错误！");
    ierr = 1;
  } else if (!fits(12, 2, v.ZL)) {
    // The input data file keeps the value in F12.2: a wider one could not be read again.
    message_box(module == 202 ? "钢筋截面积太大！" : "轴力太大！", "错误！");
    ierr = 1;
  }
  WDialogGetInteger(dlg102::kB, v.IB);
  WDialogGetInteger(dlg102::kH, v.IH);
  check_sizes(v, ierr);
  if (v.IB == 0 && v.IH < 300) message_box("圆截面直径 D 不得小于 300 mm !", "错误！");
  GTCOMBCT(dlg102::kConcrete, kConcreteGradeList, v.ICC);
  note_concrete_grade(v.ICC);
  GTCOMBGJ(dlg102::kSteel, kSteelGradeList, v.ISS);
  if (!grade_accepted(v.ICC, v.ISS)) ierr = 1;
  if (module == 201) {
    GETCMPJL(dlg102::kRatio, kRatioList, v.PJLMIN);
  } else {
    // Mended: the sixth value of module 202 is the ratio of its last check, which the
    // read-back does not read; the file keeps 0.0 in its place rather than a value
    // that another module left in the shell.
    v.PJLMIN = 0.0f;
  }

  write_data_file(path, ierr, [&](Unit& file) {
    file << I(6, v.IB) << "," << I(6, v.IH) << "," << I(6, v.ICC) << "," << I(6, v.ISS) << "," << I(6, v.LH0) << ","
         << F(7, 2, v.PJLMIN) << endl;
    file << F(12, 2, v.ZL) << endl;
    file << " 这是ZOQ屏幕交互输入形成的输入数据文件" << endl;
    file << " IB,IH,ICC,ISS,LH0,PJLMIN" << endl;
    file << " ZL" << endl;
  });
  WDialogSelect(102);
  preview(v.NBAR, v.IB, v.IH);
}

}  // namespace zoq
