// Dialog 102 of modules 201 and 202: the resource and the dialog routine BCCGPDLG.
#include "columns/axial_dialog.h"

#include <cmath>

#include "book/figsection.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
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

// The section on the left; sizes, strengths, minimum ratio and force to its right; the
// result and the buttons under them. The brief report fills the pane below the closed
// height of 148.
DialogResource dialog102() {
  // The result line of a check holds its capacity and Nk at their widest (two sizes of
  // 9944 mm of C80) and the least ratio's warning: 20 units wider than the fields above.
  DialogBuilder d(102, "ZOQ-201矩形、圆形截面柱轴心受压（拉）计算", 385, dlg102::kOpenHeight, dlg102::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 115, 138);

  d.frame(1001, "柱尺寸/mm(输入)", 125, 3, 78).cells({{0, 20}, {2, 46}});
  d.pair(1002, "b", dlg102::kB, ControlKind::Integer).range(0, 2147483647.0);
  d.pair(1005, "h", dlg102::kH, ControlKind::Integer).range(0, 2147483647.0);
  d.pair(1006, "lo", dlg102::kL0, ControlKind::Integer, "0").range(0, 2147483647.0);
  d.end_frame();
  d.add(1018, ControlKind::Label, "b填0是圆截面柱", 125, 64, 78, 10);

  d.frame(1009, "强度/MPa(输入)", 207, 3, 72, 44).rows(12, 14, 4).cells({{0, 28}, {1, 34}});
  d.pair(1010, "混凝土", dlg102::kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", dlg102::kSteel, ControlKind::Menu);
  d.end_frame();

  // The list, under it the total ratio that a check shows; the unit beside the list.
  d.frame(1012, "最小配筋率", 283, 3, 79, 44).rows(12, 14, 4).cells({{0, 36}});
  d.cell(dlg102::kRatio, ControlKind::Menu);
  d.cell(dlg102::kRatioOut, ControlKind::Real);
  d.beside().cells({{2, 36}}).cell(dlg102::kRatioLabel, "%（输入）");
  d.end_frame();

  d.frame(1013, "输入参数", 207, 49, 153, 28).rows(11, 14, 4).cells({{0, 84}, {1, 58}});
  d.pair(dlg102::kForceLabel, "轴压(拉填负值)力/kN", dlg102::kForce, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(1024, "输出结果", 125, 79, 255, 64).rows(12, 19).cells({{0, 245}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70, 13}, {5, 70, 13}, {5, 75, 13}});
  d.cell(dlg102::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg102::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg102::kReport, ControlKind::Report, "", 5, 150, 375, 165);

  d.control(dlg102::kForce).format = "(f9.2)";
  Control& ratio = d.control(dlg102::kRatioOut);
  ratio.lo = 0.0;
  ratio.hi = 0.34028e39;
  ratio.format = "(F6.4)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(int nbar, int b, int h) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(2, nbar, b, h, 0);
}

// The sizes: h at least 50 mm; b 0 to 10 for a circle, else at least 50 mm; each
// within the six digits that the input data file keeps. One check a message, in their
// order.
void depth_at_least(const BccVars& v, int& ierr) {
  if (v.IH < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
}

// Mended: a blank b (read as -999) designed a circle of diameter h, and a b between
// 10 and 50 mm passed as a rectangle; 0 to 10 stays the circle.
void width_at_least(const BccVars& v, int& ierr) {
  if (v.IB < 0) {
    message_box("输入的 b 不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.IB > 10 && v.IB < 50) {
    message_box("输入的 b 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
}

// Mended: sizes of five digits were kept by the file but printed as asterisks in the
// brief report, the book and its figure; a section is at most 9999 mm.
void width_at_most(const BccVars& v, int& ierr) {
  if (v.IB > 9999) {
    message_box("输入的 b 不能大于允许值 9999 mm！", "错误！");
    ++ierr;
  }
}

void depth_at_most(const BccVars& v, int& ierr) {
  if (v.IH > 9999) {
    message_box("输入的 h 不能大于允许值 9999 mm！", "错误！");
    ++ierr;
  }
}

// The fields in the order they are read back; the input data file keeps the sizes,
// grades, l0 and the ratio on its first record and N (202: A's) on the second. 201
// picks its minimum ratio from a list; 202 shows the total ratio of its last check,
// an output that the read-back does not take.
FieldTable<BccVars> table102(int module) {
  using namespace dlg102;
  using V = BccVars;
  const bool design = module == 201;
  FieldTable<V> t(design ? "zoq-0201.TXT" : "zoq-0202.TXT");
  t.integer(kL0, &V::LH0, I_(6), "LH0").at(1, 4)
      .at_least(1, "柱高度不能是 0 ！")
      .at_most(999999, "输入的 lo 不能大于允许值 999999 mm！")
      .file_at_least(1, "柱高度 LH0 有误！", "严重错误!")
      // A force or area saved as asterisks (too wide for its field) is a value that cannot
      // be read: named as the dialog opens, its field empty.
      .real(kForce, &V::ZL, F_(12, 2), "ZL", "(F9.2)").at(2, 0)
      .check({kForce}, [design](V& v, int& ierr) {
        if (design && !(std::fabs(v.ZL) >= 0.1f)) {
          message_box("轴力不能是 0 ！", "错误！");
          ierr = 1;
        } else if (!design && !(v.ZL >= 0.1f)) {
          message_box("钢筋截面积不能小于或等于 0 ！", "错误！");
          ierr = 1;
        } else if (!fits(12, 2, v.ZL)) {
          // The input data file keeps the value in F12.2: a wider one could not be read
          // again.
          message_box(design ? "轴力太大！" : "钢筋截面积太大！", "错误！");
          ierr = 1;
        }
      })
      .integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(0)
      .integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(500)
      .check({kH}, depth_at_least)
      .check({kB}, width_at_least)
      .check({kB}, width_at_most)
      .check({kH}, depth_at_most)
      .informs([](const V& v) {
        if (v.IB == 0 && v.IH < 300) message_box("圆截面直径 D 不得小于 300 mm !", "错误！");
      })
      .grade(kConcrete, &V::ICC, I_(6), "ICC", concrete_grades()).at(1, 2)
      .informs([](const V& v) { note_concrete_grade(v.ICC); })
      .grade(kSteel, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 3)
      .check({kConcrete, kSteel}, [](V& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICC, v.ISS)) ierr = 1;
      });
  if (design) {
    t.grade(kRatio, &V::PJLMIN, F_(7, 2), "PJLMIN", Choice<float>{STCOMBPJL, GETCMPJL, kRatioList, 4, 18, 1});
  } else {
    // Mended: the sixth value of module 202 is the ratio of its last check, which the
    // read-back does not read; the file keeps 0.0 in its place rather than a value that
    // another module left in the shell.
    t.real(kRatioOut, &V::PJLMIN, F_(7, 2), "PJLMIN", "(F6.4)").preset(0.0, "(F6.1)")
        .reads([](V& v) { v.PJLMIN = 0.0f; });
  }
  t.at(1, 5)
      .note(" 这是ZOQ屏幕交互输入形成的输入数据文件")
      // Mended: N (or A's) is calculated as the input data file keeps it (F12.2), so
      // that the dialog opened again gives the same result (209.441 is taken as
      // 209.44); a value that the file keeps as 0 is refused as none.
      .calculated_as_kept();
  return t;
}

const FieldTable<BccVars>& fields102(int module) {
  static const FieldTable<BccVars> design = table102(201);
  static const FieldTable<BccVars> check = table102(202);
  return module == 202 ? check : design;
}

}  // namespace

int dialog102_bars(const RecordStore& bank, int b, int h) {
  const bool listed = b >= 0 && b <= 999999 && h >= 0 && h <= 999999;
  return listed ? KFDND1(bank, column_key(b, h)) : 4;
}

void BCCGPDLG(DialogContext& c, BccVars& v) {
  const FieldTable<BccVars>& fields = fields102(c.module);
  const bool from_file = fields.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    v.NBAR = dialog102_bars(*c.bank, v.IB, v.IH);
    preview(v.NBAR, v.IB, v.IH);
    if (c.module == 202 && v.ZL <= 0.0f) message_box("纵筋面积不能小于等于0！", "严重错误!");
    return;
  }
  fields.read_back(c, v);
  WDialogSelect(102);
  preview(v.NBAR, v.IB, v.IH);
}

}  // namespace zoq
