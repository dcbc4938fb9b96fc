// Crack widths of rectangular members (801-803) and of I and inverted-T flexural members
// (804): dialogs 113 and 125, their dialog routines, the four calculations, the
// registry rows.
#include "cracks/cracks.h"

#include <initializer_list>
#include <string>

#include "book/figio.h"
#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "cracks/crackwidth.h"
#include "cracks/readback.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resources

namespace {

constexpr double kInt = 2147483647.0;
constexpr double kReal = 0.34028e39;

// A real field: any value that is not negative, shown in `format` until filled.
void real_format(DialogBuilder& d, int id, const char* format) {
  Control& c = d.control(id);
  c.lo = 0.0;
  c.hi = kReal;
  c.format = format;
}

}  // namespace

// The section on the left, the sizes, the materials, the bars and the load to its right,
// the result under them; the brief report fills the pane below the closed height of 134.
// The e0 of the load row carries its index lower and smaller.
DialogResource dialog113() {
  using namespace dlg113;
  DialogBuilder d(113, "ZOQ-803矩形截面受弯构件裂缝宽度计算", 510, 280);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 125);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 92).cells({{0, 30}, {5, 46}});
  d.pair(1002, "b", kB, ControlKind::Integer).range(0, kInt);
  d.pair(1004, "h", kH, ControlKind::Integer).range(0, kInt);
  d.pair(kALabel, "a", kA, ControlKind::Integer).range(0, kInt);
  d.pair(1005, "c", kCover, ControlKind::Integer).range(0, kInt);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 226, 3, 92).cells({{0, 36}, {1, 44}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "Es", kEs, ControlKind::Menu);
  d.end_frame();

  d.frame(1013, "纵筋(输入)", 322, 3, 103).cells({{-1, 40}, {1, 52}});
  d.pair(1014, "As/mm^2", kAs, ControlKind::Real, "0.0");
  real_format(d, kAs, "(F8.1)");
  d.pair(1016, "deq/mm", kDeq, ControlKind::Real, "0.00");
  real_format(d, kDeq, "(F8.2)");
  d.end_frame();

  // One row, 2 higher in its frame than the builder's first: Mq, then e0 with its
  // subscript set below the row.
  d.frame(kLoadGroup, "内力(输入)", 226, 49, 199, 28).rows(10, 14);
  d.cells({{0, 44}, {1, 52}, {6, 6}, {0, 6}, {0, 18}, {3, 52}});
  d.pair(kLoadLabel, "Mq/kN·m", kLoad, ControlKind::Real, "0.00");
  real_format(d, kLoad, "(F8.2)");
  d.cell(kE0Label, "e").sub(kE0Index, "0");
  d.cell(kE0Unit, "/mm").cell(kE0, ControlKind::Real, "0.0");
  real_format(d, kE0, "(F8.1)");
  d.end_frame();
  d.add(kRepeated, ControlKind::CheckBox, "受重复荷载构件(ψ=1)", 130, 79, 180, 11);

  // The result line, and the buttons in a band beside it, reaching past the inputs: the
  // width with the notes of three rules on the inputs beside it takes some 370 pixels.
  d.frame(1024, "输出结果", 130, 91, 375, 40).rows(11, 14).cells({{0, 262}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().cells({{5, 48, 13}, {3, 48, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 99, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 136, 500, 140);
  return d.build();
}

// The section on the left, the sizes with the flange, the bars, the materials and the
// moment to its right; the brief report fills the pane below the closed height of 138.
DialogResource dialog125() {
  using namespace dlg125;
  DialogBuilder d(125, "ZOQ-804工形或倒T形截面受弯构件裂缝宽度计算", 510, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 125);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 92).cells({{0, 30}, {5, 46}});
  d.pair(1002, "b", kB, ControlKind::Integer).range(0, kInt);
  d.pair(1004, "h", kH, ControlKind::Integer).range(0, kInt);
  d.pair(1006, "bf", kBf, ControlKind::Integer);
  d.pair(1008, "hf", kHf, ControlKind::Real, "0.0");
  real_format(d, kHf, "(F8.1)");
  d.end_frame();

  d.frame(1013, "纵筋(输入)", 226, 3, 100).cells({{0, 40}, {1, 48}});
  d.pair(1014, "a/mm", kA, ControlKind::Integer).range(0, kInt);
  d.pair(1016, "c/mm", kCover, ControlKind::Integer).range(0, kInt);
  d.pair(1018, "As/mm^2", kAs, ControlKind::Real, "0.0");
  real_format(d, kAs, "(F8.1)");
  d.pair(1020, "deq/mm", kDeq, ControlKind::Real, "0.00");
  real_format(d, kDeq, "(F8.2)");
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 330, 3, 95).cells({{0, 36}, {1, 48}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "Es", kEs, ControlKind::Menu);
  d.end_frame();

  // The moment row lies 2 higher in its frame than the rows of the builder.
  d.frame(1012, "荷载准永久组合值(输入)", 330, 49, 95, 28).rows(10, 14).cells({{0, 36}, {1, 48}});
  d.pair(1044, "Mq/kN·m", kMq, ControlKind::Real, "0.00");
  d.end_frame();
  real_format(d, kMq, "(F11.2)");
  d.add(kRepeated, ControlKind::CheckBox, "受重复荷载构件(ψ=1)", 130, 79, 180, 11);

  // The result line, and the buttons in a band beside it, reaching past the inputs, as in
  // dialog 113.
  d.frame(1024, "输出结果", 130, 93, 375, 40).rows(11, 14).cells({{0, 262}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().cells({{5, 48, 13}, {3, 48, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 99, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 140, 500, 156);
  return d.build();
}

// ------------------------------------------------------------------ dialog routine 113

namespace {

// The rectangle that the module opens with, where no input data file is found.
constexpr CrackVars kDefaults113{200, 400, 40, 25, 30, 0, 800.0f, 20.0f, 200000.0f, 10.0f, 0.0f};

const char* data_file_113(int module) {
  if (module == 801) return "zoq-0801.TXT";
  if (module == 802) return "zoq-0802.TXT";
  return "zoq-0803.TXT";
}

// The preview: the rectangle with four bars (801, 802) or the two bottom bars (803).
void preview_113(int module, int b, int h) {
  IGrSelect(3, dlg::kPreview);
  BPUTFIG1(1, module == 803 ? 2 : 4, b, h, 0);
}

// a against h, after a on its own: in 802 the bars a's of the other face lie a from it
// too.
void check_depth_113(int module, CrackVars& v, int& ierr) {
  // Mended: a >= h left no h0 (801 prints it, 803 divides by it); in 802 a >= h/2
  // left h0 - a's <= 0 in the denominator of σsq.
  if (v.IA <= 0) return;
  if (!depth_accepted(v.IH, v.IA)) {
    ierr = 1;
  } else if (module == 802 && 2LL * v.IA >= v.IH) {
    message_box("h必须大于 2a ！", "错误！");
    ierr = 1;
  }
}

// The fields in the order they are read back, at their places in the record of the
// input data file; e0 is asked for in 802 only (0 in 801 and 803).
FieldTable<CrackVars> make_fields113(int module) {
  using namespace dlg113;
  using V = CrackVars;
  FieldTable<V> t(data_file_113(module));
  // Mended: a load of a million kN and more, or an As of ten million mm², which the
  // file keeps, came back as asterisks: they are shown as wide as the file keeps them.
  t.real(kLoad, &V::MorN, F_(12, 2), "MorN", "(F12.2)").at(1, 9).preset(10.0, "(F9.2)");
  t.check({kLoad}, [](V& v, int& ierr) {
    if (!positive_accepted(v.MorN, "荷载值不能≤ 0 ！", 12, 2, "输入的荷载值太大 ！")) ierr = 1;
  });
  t.real(kDeq, &V::DEQ, F_(7, 2), "DEQ", "(F7.2)").at(1, 7).preset(20.0, "(F9.2)");
  t.check({kDeq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.DEQ, "等效直径不能是 0 ！", 7, 2, "输入的等效直径太大 ！")) ierr = 1;
  });
  t.real(kAs, &V::AS, F_(9, 1), "AS", "(F10.2)").at(1, 6).preset(800.0, "(F9.1)");
  t.check({kAs}, [](V& v, int& ierr) {
    if (!positive_accepted(v.AS, "AS不能≤ 0 ！", 9, 1, "输入的AS太大 ！")) ierr = 1;
  });
  t.real(kE0, &V::E0, F_(7, 1), "E0", "(F7.1)").at(1, 10).preset(0.0, "(F7.1)");
  if (module == 802) {
    // Mended: a blank e0 (-999), one too wide for the file or one that the file keeps
    // as 0 was calculated.
    t.check({kE0}, [](V& v, int& ierr) {
      if (!nonnegative_accepted(v.E0, "e0不能< 0 ！", 7, 1, "输入的e0太大 ！", "输入的e0太小 ！")) ierr = 1;
    });
  } else {
    t.reads([](V&) {});
  }
  t.control(
       kRepeated, &V::KZY, I_(6), "KZY",
       [](const V& v) {
         if (v.KZY >= 1) WDialogPutCheckBox(kRepeated, 1);
       },
       [](V& v) { WDialogGetCheckBox(kRepeated, v.KZY); })
      .at(1, 5)
      .otherwise([](const V&) { WDialogPutCheckBox(kRepeated, 0); });
  // Mended: sizes of 10 m and more passed the file's I6 but the book writes b and h in
  // four digits (its lines and its picture), which showed asterisks.
  t.integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(200);
  t.check({kB}, [](V& v, int& ierr) { ierr += size_accepted("b", v.IB, 9999) ? 0 : 1; });
  t.integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(400);
  t.check({kH}, [](V& v, int& ierr) { ierr += size_accepted("h", v.IH, 9999) ? 0 : 1; });
  t.grade(kConcrete, &V::ICS, I_(6), "ICS", concrete_grades()).at(1, 3);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kEs, &V::ES, F_(9, 0), "ES", Choice<float>{STCOMBES, GTCOMBES, kModulusList, 6, 4, 2}).at(1, 8);
  // Mended: a blank cover (-999) passed the test for 0 and entered wmax as 20 mm; a
  // cover of a metre and more passed the file's I6, the lines write it in three digits.
  t.integer(kCover, &V::IC, I_(6), "IC").at(1, 4).preset(30);
  t.check({kCover}, [](V& v, int& ierr) {
    if (!clear_cover_accepted(v.IC, 999, "保护层厚度不能是 0 ！", "保护层厚度不能小于 0 ！")) ierr = 1;
  });
  t.integer(kA, &V::IA, I_(6), "IA").at(1, 2).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ierr = 1;
  });
  t.check({kA, kH}, [module](V& v, int& ierr) { check_depth_113(module, v, ierr); });
  t.note(" 这是ZOQ-CRA屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<CrackVars>& fields113(int module) {
  static const FieldTable<CrackVars> axial = make_fields113(801);
  static const FieldTable<CrackVars> eccentric = make_fields113(802);
  static const FieldTable<CrackVars> bending = make_fields113(803);
  if (module == 801) return axial;
  return module == 802 ? eccentric : bending;
}

}  // namespace

void GPDLGDCR(DialogContext& c, CrackVars& v) {
  v.E0 = 0.0f;
  const bool from_file = fields113(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview_113(c.module, v.IB, v.IH);
    } else {
      v = kDefaults113;
    }
    return;
  }
  fields113(c.module).read_back(c, v);
  WDialogSelect(113);
  preview_113(c.module, v.IB, v.IH);
}

// ------------------------------------------------------------------ dialog routine 125

namespace {

// The I section that the module opens with, where no input data file is found.
constexpr CrackTVars kDefaults125{250, 600, 400, 150.0f, 40, 25, 30, 0, 800.0f, 20.0f, 200000.0f, 10.0f};

void preview_125(int b, int h, int bf, float hf) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({-1, b, h, real(bf), hf, 0.0f, 0.0f, 0.0f});
}

// The tension flange bf × hf, after bf: both 0 or both given, narrower than the web
// refused.
void flange_checks_125(FieldTable<CrackTVars>& t) {
  using namespace dlg125;
  using V = CrackTVars;
  // Mended: a flange as wide as the web was refused, while the message refuses only a
  // narrower one (不应小于), as 805 and 807 take it: the section is then the rectangle.
  t.check({kBf, kB}, [](V& v, int& ierr) {
    if (v.IBF > 0 && v.IBF < v.IB) {
      message_box("b'f不应小于b！", "错误！");
      ierr = 1;
    }
  });
  // Mended: one flange size without the other was only named and calculated, and with
  // bf = 0 the area (bf - b)hf could leave Ate at 0 or below.
  // Mended: h'f is tested as the input data file keeps it (F7.1), which the calculation
  // takes: 0.06 without a b'f passed as 0 and was calculated as 0.1.
  t.check({kBf, kHf}, [](V& v, int& ierr) {
    const float hf = as_kept(1, v.HF);
    if ((v.IBF == 0 && hf >= 0.1f) || (v.IBF > 0 && hf < 0.1f)) {
      message_box("b'f与h'f应同为0或同＞0！", "错误！");
      ierr = 1;
    }
  });
  t.check({kBf}, [](V& v, int& ierr) {
    // Mended: a blank bf (-999) made the flange area negative.
    if (v.IBF < 0) {
      message_box("bf不能< 0 ！", "错误！");
      ierr = 1;
    } else if (v.IBF > 9999) {
      // Mended: the book writes bf in four digits (its line and its picture).
      message_box("输入的 bf 不能大于允许值 9999 mm！", "错误！");
      ierr = 1;
    }
  });
  // Mended: a flange as high as the section was refused, while the message refuses only
  // a higher one (不能大于).
  t.check({kHf, kH}, [](V& v, int& ierr) {
    if (v.HF > real(v.IH)) {
      message_box("h’f不能大于h！", "错误！");
      ierr = 1;
    }
  });
}

// The fields in the order they are read back, at their places in the record of the
// input data file.
FieldTable<CrackTVars> make_fields125() {
  using namespace dlg125;
  using V = CrackTVars;
  FieldTable<V> t("zoq-0804.TXT");
  // Mended: a moment or an As too wide for these fields, which the file keeps, came
  // back as asterisks: they are shown as wide as the file keeps them.
  t.real(kMq, &V::MorN, F_(12, 2), "MorN", "(F12.2)").at(1, 11).preset(10.0, "(F9.2)");
  t.check({kMq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.MorN, "荷载值不能≤ 0 ！", 12, 2, "输入的荷载值太大 ！")) ierr = 1;
  });
  t.real(kDeq, &V::DEQ, F_(7, 2), "DEQ", "(F8.2)").at(1, 9).preset(20.0, "(F9.2)");
  t.check({kDeq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.DEQ, "等效直径不能是 0 ！", 7, 2, "输入的等效直径太大 ！")) ierr = 1;
  });
  t.real(kAs, &V::AS, F_(12, 1), "AS", "(F12.1)").at(1, 8).preset(800.0, "(F9.1)");
  t.check({kAs}, [](V& v, int& ierr) {
    if (!positive_accepted(v.AS, "AS不能≤ 0 ！", 12, 1, "输入的AS太大 ！")) ierr = 1;
  });
  t.real(kHf, &V::HF, F_(7, 1), "HF", "(F6.1)").at(1, 3).preset(150.0, "(F6.1)");
  t.check({kHf}, [](V& v, int& ierr) {
    if (v.HF < -0.01f) {
      message_box("Hf不能< 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(7, 1, v.HF)) {
      message_box("输入的Hf太大 ！", "错误！");
      ierr = 1;
    }
  });
  // Mended: sizes of 10 m and more showed asterisks in the book's four digits.
  t.integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(250);
  t.check({kB}, [](V& v, int& ierr) { ierr += size_accepted("b", v.IB, 9999) ? 0 : 1; });
  t.integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(600);
  t.check({kH}, [](V& v, int& ierr) { ierr += size_accepted("h", v.IH, 9999) ? 0 : 1; });
  t.integer(kBf, &V::IBF, I_(6), "IBF").at(1, 2).preset(400);
  flange_checks_125(t);
  t.grade(kConcrete, &V::ICS, I_(4), "ICS", concrete_grades()).at(1, 5);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kEs, &V::ES, F_(9, 0), "ES", Choice<float>{STCOMBES, GTCOMBES, kModulusList, 6, 4, 2}).at(1, 10);
  // Mended: a cover of a metre and more fitted the file's I4, the lines write three digits.
  t.integer(kCover, &V::IC, I_(4), "IC").at(1, 6).preset(30);
  t.check({kCover}, [](V& v, int& ierr) {
    if (!clear_cover_accepted(v.IC, 999, "保护层厚度不能是 0 ！", "保护层厚度不能小于 0 ！")) ierr = 1;
  });
  // Mended: a >= h left h0 <= 0 in the denominator of σsq.
  t.integer(kA, &V::IA, I_(4), "IA").at(1, 4).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ierr = 1;
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    if (v.IA > 0 && !depth_accepted(v.IH, v.IA)) ierr = 1;
  });
  t.check({kA}, [](V& v, int& ierr) {
    if (v.IA > 0 && v.IA < v.IH && v.IA > 9999) {
      message_box("输入的 a 不能大于允许值 9999 mm！", "错误！");
      ierr = 1;
    }
  });
  t.control(
       kRepeated, &V::KZY, I_(4), "KZY",
       [](const V& v) {
         if (v.KZY >= 1) WDialogPutCheckBox(kRepeated, 1);
       },
       [](V& v) { WDialogGetCheckBox(kRepeated, v.KZY); })
      .at(1, 7)
      .otherwise([](const V&) { WDialogPutCheckBox(kRepeated, 0); });
  t.note(" 这是ZOQ-CRAVT屏幕交互输入形成的输入数据文件");
  // The name line has always left out KZY.
  t.names(1, {" IB,IH,IBF,HF,IA,ICS,IC,AS,DEQ,ES,MorN"});
  return t;
}

const FieldTable<CrackTVars>& fields125() {
  static const FieldTable<CrackTVars> t = make_fields125();
  return t;
}

}  // namespace

void GPDLGDCVT(DialogContext& c, CrackTVars& v) {
  const bool from_file = fields125().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview_125(v.IB, v.IH, v.IBF, v.HF);
    } else {
      v = kDefaults125;
    }
    return;
  }
  fields125().read_back(c, v);
  WDialogSelect(125);
  preview_125(v.IB, v.IH, v.IBF, v.HF);
}

// ------------------------------------------------------------------ calculations 801-803

// Mended: a value of the lines too wide for its Fw.d field (a stress of a large load,
// an area or an eccentricity of the inputs) and an a of more digits than its Iw were
// written as asterisks; they take the narrowest wider field instead (R and N of
// widening_fields.h, up to 40 places: the extremes that the fields accept together
// pass the 20 places of the toolkit's `widened`).

namespace {

// The book's header, the section and the heading of the inputs.
void book_head(int module, const char* pdf, const char* title, int b, int h) {
  TEXHEADR(module, pdf, title);
  TEXFIG0101(8, b, h, 0, 0, 0, 1, 1.0f);
  calc_book() << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
}

void book_solution() { calc_book() << R"(\indent\heiti【解】\songti\\[9pt])" << endl; }

// The sizes of 801 and 803 in the book.
void book_sizes(const CrackVars& v) {
  calc_book() << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ a_s=)" << N(3, v.IA) << R"(mm,\ c_s=)"
              << I(3, v.IC) << R"(mm,\ d_{eq}=)" << R(5, 2, v.DEQ) << R"(mm$\\[9pt])" << endl;
}

// The materials and the axial force of 801 and 802 (a tension, named as the books
// have always named it).
void book_axial_force(const CrackVars& v) {
  calc_book() << "混凝土C" << I(2, v.ICS) << R"(,\ $E_s=)" << R(8, 0, v.ES) << R"(MPa,\ A_s=)" << R(6, 1, v.AS)
              << R"(mm^2,\ $轴压力$N_q=)" << R(9, 2, v.MorN) << R"(kN$\\[9pt])" << endl;
}

// W1 of the rectangular members with Ate = 0.5bh (802, 803): the book line with ρte
// before the floor, then the floor.
float half_section_ratio(const CrackVars& v) {
  float rho = v.AS / (0.5f * real(v.IB) * real(v.IH));
  calc_book() << R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)" << R(7, 1, v.AS) << "}{"
              << R"(0.5\times)" << I(4, v.IB) << R"(\times)" << I(4, v.IH) << "}=" << R(7, 4, rho) << R"($\\[9pt])"
              << endl;
  return rho;
}

// W3 and W4 of 801-803: ψ from its formula within its bounds, or 1.0 under directly
// repeated load. `ftk_name` is the symbol that the module's brief line writes.
float psi_of_rectangle(int kzy, float ftk, float rho, float sigma, const char* ftk_name) {
  if (kzy == 1) {
    brief_report() << " 重复荷载作用ψ=1" << endl;
    calc_book() << R"(重复荷载作用$\psi=1,\ $\\[9pt])" << endl;
    return 1.0f;
  }
  float psi = psi_formula(ftk, rho, sigma);
  brief_report() << " ψ=1.1-0.65" << ftk_name << "/(ρte×σsq)=1.1-0.65×" << R(4, 2, ftk) << "/(" << R(7, 5, rho) << "×"
                 << R(9, 1, sigma) << ")=" << R(7, 4, psi) << endl;
  calc_book() << R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)" << R(4, 2, ftk) << "}{"
              << R(7, 5, rho) << R"(\times)" << R(9, 1, sigma) << "}=" << R(6, 4, psi) << R"($\\[9pt])" << endl;
  limit_psi(psi, kPsiBoundLines);
  return psi;
}

void book_width_formula() {
  calc_book() << R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_s}{E_s}(1.9c_s+)" << R"(0.08\frac{d_{eq}}{\rho_{te}})$\\[9pt])"
              << endl;
}

// The width into the status line, with the notes of the rules on the inputs.
void put_width(const Field& wmax, const std::string& notes) {
  WDialogPutString(dlg::kResult, squeezed(with_notes(Line() << "输出Wmax=" << wmax << "mm", notes), 1));
}

// The rules on the inputs of a rectangle (801-803): 4.1.2 under repeated load, the least
// ratio of table 8.5.1 on the whole section bh and the cover of the bars (8.2.1-1). In
// axial tension (801) the bars lie at the faces in two equal halves, and the table holds
// each face's half to the whole section (its note 4), 0.5As/(bh); its a, which it hides,
// places no bar.
std::string rectangle_rules(const CrackVars& v, bool axial) {
  TensionRatio r = tension_bars_ratio(v.AS, v.IB, v.IH, 0.0f, 0.0f, "");
  if (axial) {
    r.steel = 0.5f * v.AS;
    r.name = "一侧受拉钢筋";
    r.book_formula = R"(\frac{0.5A_s}{bh})";
    r.brief_formula = "0.5As/(bh)";
    r.book_values = Line() << R"(\frac{0.5\times)" << R(7, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)" << I(4, v.IH)
                           << "}";
  }
  r.ft = GETFT(real(v.ICS));
  fy_of_modulus(v.ES, r);
  const std::string grade = repeated_load_grade(v.KZY, v.ICS);
  const std::string ratio = least_tension_ratio(r);
  return joined(joined(grade, ratio), cover_of_the_bars(v.IC, axial ? 0 : v.IA, v.DEQ));
}

}  // namespace

void ZOQCRAN(const CrackVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = real(v.IH - v.IA);
  report << " b=" << R(5, 0, real(v.IB)) << "; h=" << I(4, v.IH) << "; ho=" << R(5, 0, h0) << "; c=" << I(3, v.IC)
         << "mm" << endl;
  book_head(801, "zoq0801.pdf", "轴心受拉构件裂缝宽度计算", v.IB, v.IH);
  book_sizes(v);
  book_axial_force(v);
  book_solution();

  // W1: the whole section is in tension, Ate = bh.
  float rho = v.AS / (real(v.IB) * real(v.IH));
  book << R"($\rho_{te}=\frac{A_s}{bh}=\frac{)" << R(7, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)" << I(4, v.IH)
       << "}=" << R(7, 5, rho) << R"($\\[9pt])" << endl;
  floor_rho_te(rho);
  report << " Nq=" << R(12, 2, v.MorN) << "kN; ρte=" << R(9, 5, rho) << endl;

  // W2: σsq = Nq / As (7.1.4-1).
  const float sigma = 1000.0f * v.MorN / v.AS;
  // N and σ of a large force, of more than eight digits: as their numbers give them.
  const double nn_exact = 1000.0 * static_cast<double>(v.MorN);
  report << " σsk=N/As=" << widened_exact(9, 0, 1000.0f * v.MorN, nn_exact) << "/" << R(7, 1, v.AS) << "="
         << widened_exact(9, 2, sigma, nn_exact / v.AS) << " MPa" << endl;
  book << R"($\sigma_{sq}=\frac{N}{A_s}=\frac{)" << R(8, 2, v.MorN) << R"(\times10^3}{)" << R(9, 1, v.AS)
       << "}=" << widened_exact(9, 1, sigma, nn_exact / v.AS) << R"(N/mm^2$\\[9pt])" << endl;

  const float ftk = GETFTK(real(v.ICS));
  const float psi = psi_of_rectangle(v.KZY, ftk, rho, sigma, "Ftk");
  const int cs = crack_cover(v.IC);
  const float term = 1.9f * real(cs) + 0.08f * v.DEQ / rho;
  const float wmax = crack_width(2.7f, psi, sigma, v.ES, cs, v.DEQ, rho);
  report << " Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es" << endl;
  report << " =2.7×" << R(9, 4, psi) << "×" << R(9, 1, sigma) << "×(1.9×" << I(3, cs) << "+0.08×" << R(5, 2, v.DEQ)
         << "/" << R(7, 5, rho) << ")/" << R(7, 0, v.ES) << "=" << R(12, 4, wmax) << "mm" << endl;
  book_width_formula();
  book << R"(\indent$=2.7\times)" << R(5, 3, psi) << R"(\times\frac{)" << R(9, 1, sigma) << "}{" << R(9, 0, v.ES)
       << R"(}(1.9\times)" << I(2, cs) << "+"
       << R"(\frac{0.08\times)" << R(5, 1, v.DEQ) << "}{" << R(9, 5, rho) << R"(})$\\[9pt])" << endl;
  book << R"(\indent$=2.7\times)" << R(7, 3, psi) << R"(\times\frac{)" << R(9, 1, sigma) << "}{" << R(9, 0, v.ES)
       << R"(}\times)" << R(6, 2, term) << "=" << R(12, 4, wmax) << R"(mm$\\[9pt])" << endl;
  put_width(R(9, 4, wmax), rectangle_rules(v, true));
  finish_book_first();
}

void ZOQCRANE(const CrackVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.IH - v.IA;
  // The distance from Nq to the bars at the far face: e' = e0 + h/2 - a's.
  const float ep = v.E0 + 0.5f * real(v.IH) - real(v.IA);
  report << " b=" << R(5, 0, real(v.IB)) << "; h=" << I(4, v.IH) << "; ho=" << R(5, 0, real(h0)) << "; c=" << I(3, v.IC)
         << "mm" << endl;
  report << " Nq=" << R(12, 2, v.MorN) << "kN; e\"=e0+h/2-a\"s=" << R(8, 1, ep) << "mm" << endl;
  book_head(802, "zoq0802.pdf", "偏心受拉构件裂缝宽度计算", v.IB, v.IH);
  book << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ a_s=)" << N(3, v.IA) << R"(mm,\ c_s=)"
       << I(3, v.IC) << R"(mm,\ d_{eq}=)" << R(5, 2, v.DEQ) << R"(mm,\ e_0=)" << R(4, 0, v.E0) << R"(mm$\\[9pt])"
       << endl;
  book_axial_force(v);
  book_solution();
  book << R"($e"=e_0+h/2-a"_s=)" << R(4, 0, v.E0) << "+" << I(4, v.IH) << "/2-" << I(4, v.IA) << "=" << R(6, 1, ep)
       << R"(mm$\\[9pt])" << endl;

  float rho = half_section_ratio(v);
  report << " ρte=As/(0.5bh)=" << R(7, 1, v.AS) << "/(0.5×" << I(4, v.IB) << "×" << I(4, v.IH) << ")=" << R(7, 4, rho)
         << endl;
  floor_rho_te(rho, " ρte<0.01, 取ρte=0.01");

  // W2: σsq = Nq e' / (As (h0 - a's)) (7.1.4-2).
  const float sigma = 1000.0f * v.MorN * ep / (v.AS * real(h0 - v.IA));
  // σ of a large force, of more than eight digits: as its numbers give it.
  const Field sigma_f =
      widened_exact(7, 1, sigma, 1000.0 * v.MorN * static_cast<double>(ep) / (static_cast<double>(v.AS) * (h0 - v.IA)));
  report << " σsq=(Ne\")/[As(h0-as)]=(" << R(8, 2, v.MorN) << "×10^3×" << R(7, 0, ep) << ")/[" << R(7, 1, v.AS) << "×("
         << I(4, h0) << "-" << N(3, v.IA) << ")]=" << sigma_f << "N/mm^2" << endl;
  book << R"($\sigma_{sq}=\frac{Ne"}{A_s(h_0-a_s)}=\frac{)" << R(8, 2, v.MorN) << R"(\times10^3\times)" << R(7, 0, ep)
       << "}{" << R(7, 1, v.AS) << R"(\times()" << I(4, h0) << "-" << N(3, v.IA) << ")}=" << sigma_f << R"(N/mm^2$\\[9pt])"
       << endl;

  const float ftk = GETFTK(real(v.ICS));
  const float psi = psi_of_rectangle(v.KZY, ftk, rho, sigma, "ftk");
  const int cs = crack_cover(v.IC);
  const float wmax = crack_width(2.4f, psi, sigma, v.ES, cs, v.DEQ, rho);
  report << " ρte=" << R(9, 4, rho) << "; ψ=" << R(9, 4, psi) << "; αcr=" << R(4, 2, 2.4f) << endl;
  report << " Wmax=αcr×ψ×σsq[1.9cs+0.08(deq/ρte)]/Es" << endl;
  report << " =2.4×" << R(7, 3, psi) << "×" << R(7, 1, sigma) << "×[1.9×" << I(2, cs) << "+0.08×(" << R(5, 2, v.DEQ)
         << "/" << R(7, 5, rho) << ")]/" << R(9, 0, v.ES) << "=" << R(9, 4, wmax) << "mm" << endl;
  book_width_formula();
  book << R"(\indent$=2.4\times)" << R(7, 3, psi) << R"(\times\frac{)" << R(9, 1, sigma) << "}{" << R(9, 0, v.ES)
       << R"(}(1.9\times)" << I(2, cs) << "+"
       << R"(\frac{0.08\times)" << R(5, 1, v.DEQ) << "}{" << R(7, 5, rho) << "})=" << R(12, 4, wmax) << R"(mm$\\[9pt])"
       << endl;
  put_width(R(9, 4, wmax), rectangle_rules(v, false));
  finish_book_first();
}

void ZOQCRACK(const CrackVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.IH - v.IA;
  book_head(803, "zoq0803.pdf", "受弯构件裂缝宽度计算", v.IB, v.IH);
  book_sizes(v);
  book << "混凝土C" << I(2, v.ICS) << R"(,\ $E_s=)" << R(8, 0, v.ES) << R"(MPa,\ A_s=)" << R(6, 1, v.AS)
       << R"(mm^2,\ $弯矩$M_q=)" << R(9, 2, v.MorN) << R"(kN\bullet m$\\[9pt])" << endl;
  if (v.KZY > 0) book << R"(受重复荷载作用构件裂缝宽度计算,\ 取$\psi=1.0$\\[9pt])" << endl;
  book_solution();

  report << " b=" << R(5, 0, real(v.IB)) << "; h=" << I(4, v.IH) << "; a=" << N(2, v.IA) << "; ho=" << R(5, 0, real(h0))
         << "; c=" << I(5, v.IC) << "mm" << (v.KZY > 0 ? "受重复荷载构件" : "") << endl;
  report << " As=" << R(7, 1, v.AS) << "mm^2; deq=" << R(6, 2, v.DEQ) << "mm" << endl;
  float rho = half_section_ratio(v);
  report << " ρte=AS/(0.5×b×h)=" << R(8, 1, v.AS) << "/(0.5×" << I(4, v.IB) << "×" << I(4, v.IH) << ")=" << R(9, 4, rho)
         << endl;
  floor_rho_te(rho);

  // W2: σsq = Mq / (0.87 h0 As) (7.1.4-3).
  const float sigma = 1.0e6f * v.MorN / (0.87f * real(h0) * v.AS);
  // σ of a large moment, of more than eight digits: as its numbers give it.
  const Field sigma_f = widened_exact(7, 1, sigma, 1.0e6 * v.MorN / (0.87 * h0 * static_cast<double>(v.AS)));
  report << " σsk=M/(0.87h0×As)=" << R(8, 2, v.MorN) << "×10^6/(0.87×" << I(4, h0) << "×" << R(7, 1, v.AS)
         << ")=" << sigma_f << "N/mm^2" << endl;
  book << R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=\frac{)" << R(8, 2, v.MorN) << R"(\times10^6}{0.87\times)" << I(4, h0)
       << R"(\times)" << R(7, 1, v.AS) << "}=" << sigma_f << R"(N/mm^2$\\[9pt])" << endl;

  const float ftk = GETFTK(real(v.ICS));
  const float psi = psi_of_rectangle(v.KZY, ftk, rho, sigma, "Ftk");
  const int cs = crack_cover(v.IC);
  const float wmax = crack_width(1.9f, psi, sigma, v.ES, cs, v.DEQ, rho);
  report << " Es=" << R(8, 0, v.ES) << "MPa; Ftk=" << R(5, 2, ftk) << "MPa; Mq=" << R(9, 2, v.MorN) << "kN·m" << endl;
  report << " Wmax=1.9ψ×σsq(1.9Cs+0.08d_eq/ρte)/Es" << endl;
  report << " =1.9×" << R(6, 3, psi) << "×" << R(5, 1, sigma) << "×(1.9×" << I(2, cs) << "+0.08×" << R(5, 2, v.DEQ)
         << "/" << R(7, 5, rho) << ")/" << R(9, 0, v.ES) << "=" << R(12, 4, wmax) << "mm" << endl;
  book_width_formula();
  book << R"(\indent$=1.9\times)" << R(7, 3, psi) << R"(\times\frac{)" << R(7, 1, sigma) << "}{" << R(9, 0, v.ES)
       << R"(}(1.9\times)" << I(2, cs) << "+"
       << R"(\frac{0.08\times)" << R(5, 2, v.DEQ) << "}{" << R(7, 5, rho) << "})=" << R(12, 4, wmax) << R"(mm$\\[9pt])"
       << endl;
  put_width(R(12, 4, wmax), rectangle_rules(v, false));
  finish_book_first();
}

// ------------------------------------------------------------------ calculation 804

namespace {

// The bound lines of 804.
const PsiBoundLines kFlangedPsiBoundLines{R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])", " ψ<0.2, 取ψ=0.2",
                                          R"($\psi>1.0$,\ 取$\psi=1$\\[9pt])", " ψ>1.0, 取ψ=1.0"};

// W1 of 804: the tension flange adds (bf - b)hf to the half section, Ate = 0.5bh + (bf - b)hf.
float flanged_ratio(const CrackTVars& v) {
  const float ate = 0.5f * real(v.IB) * real(v.IH) + real(v.IBF - v.IB) * v.HF;
  float rho = v.AS / ate;
  // ρte of a large area, of more than eight digits: as its numbers give it.
  const double ate_exact = 0.5 * v.IB * static_cast<double>(v.IH) + static_cast<double>(v.IBF - v.IB) * v.HF;
  brief_report() << " ρte=As/[0.5bh+(bf-b)hf]=" << R(7, 1, v.AS) << "/[0.5×" << I(4, v.IB) << "×" << I(4, v.IH) << "+("
                 << I(4, v.IBF) << "-" << I(4, v.IB) << ")×" << R(5, 1, v.HF) << "]="
                 << widened_exact(7, 5, rho, v.AS / ate_exact) << endl;
  calc_book() << R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)" << R(7, 1, v.AS) << R"(}{0.5\times)" << I(4, v.IB)
              << R"(\times)" << I(4, v.IH) << "+(" << I(4, v.IBF) << "-" << I(4, v.IB) << R"()\times)" << R(5, 1, v.HF)
              << R"(}$\\[9pt])" << endl;
  // Mended: the quotient in single precision printed digits that its numbers do not give
  // (9928820736.0 / 7028354.5 as 1412.68066); the book's is taken in double.
  calc_book() << R"(\indent$=\frac{)" << R(7, 1, v.AS) << "}{" << R(10, 1, ate)
              << "}=" << R(7, 5, static_cast<double>(v.AS) / static_cast<double>(ate)) << R"($\\[9pt])" << endl;
  floor_rho_te(rho, " 取ρte=0.01");
  brief_report() << " As=" << R(7, 1, v.AS) << "mm^2; deq=" << R(6, 2, v.DEQ) << "mm; ρte=" << R(9, 4, rho) << endl;
  return rho;
}

// W4 of 804.
float flanged_psi(const CrackTVars& v, float ftk, float rho, float sigma) {
  if (v.KZY == 1) {
    brief_report() << " 重复荷载作用, 取ψ=1.0" << endl;
    calc_book() << R"(重复荷载作用,\ 取$\psi=1$\\[9pt])" << endl;
    return 1.0f;
  }
  float psi = psi_formula(ftk, rho, sigma);
  brief_report() << " ψ=1.1-0.65F_tk/(ρte×σsq)=1.1-0.65×" << R(4, 2, ftk) << "/(" << R(7, 5, rho) << "×"
                 << R(5, 1, sigma) << ")=" << R(9, 4, psi) << endl;
  calc_book() << R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)" << R(4, 2, ftk) << "}{"
              << R(7, 5, rho) << R"(\times)" << R(5, 1, sigma) << "}=" << R(9, 4, psi) << R"($\\[9pt])" << endl;
  limit_psi(psi, kFlangedPsiBoundLines);
  return psi;
}

}  // namespace

void ZOQCRKVT(const CrackTVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.IH - v.IA;
  report << " b=" << R(5, 0, real(v.IB)) << "; h=" << I(4, v.IH) << "; bf=" << I(4, v.IBF) << "; hf=" << R(5, 1, v.HF)
         << "; a=" << N(2, v.IA) << "; ho=" << R(5, 0, real(h0)) << "; c=" << I(3, v.IC) << "mm" << endl;
  report << " 混凝土C" << I(2, v.ICS) << ", Es=" << R(8, 0, v.ES) << "MPa, As=" << R(6, 1, v.AS)
         << "mm^2, 弯矩Mq=" << R(9, 2, v.MorN) << "kN·m" << endl;
  TEXHEADR(804, "zoq0804.pdf", "工形受弯构件裂缝宽度计算");
  TEXFIGI(4, v.IB, v.IH, v.IBF, static_cast<int>(v.HF), 0, 0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ b_f=)" << I(4, v.IBF) << R"(mm,\ h_f=)"
       << R(5, 1, v.HF) << R"(mm$\\[9pt])" << endl;
  book << "$a_s=" << N(3, v.IA) << R"(mm,\ c_s=)" << I(3, v.IC) << R"(mm,\ d_{eq}=)" << R(5, 2, v.DEQ)
       << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ $E_s=)" << R(8, 0, v.ES) << R"(MPa,\ A_s=)" << R(6, 1, v.AS)
       << R"(mm^2,\ $弯矩$M_q=)" << R(9, 2, v.MorN) << R"(kN\bullet m$\\[9pt])" << endl;
  book_solution();

  const float rho = flanged_ratio(v);
  // W2: σsq = Mq / (0.87 h0 As) (7.1.4-3).
  const float sigma = 1.0e6f * v.MorN / (0.87f * real(h0) * v.AS);
  // σ of a large moment, of more than eight digits: as its numbers give it.
  const double sigma_exact = 1.0e6 * v.MorN / (0.87 * h0 * static_cast<double>(v.AS));
  report << " σsq=Mq/(0.87h_0A_s)=" << R(9, 2, v.MorN) << "×10^6/(0.87×" << I(4, h0) << "×" << R(7, 1, v.AS)
         << ")=" << widened_exact(5, 1, sigma, sigma_exact) << "N/mm^2" << endl;
  book << R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=\frac{)" << R(8, 2, v.MorN) << R"(\times10^6}{0.87\times)" << I(4, h0)
       << R"(\times)" << R(7, 1, v.AS) << "}=" << widened_exact(7, 1, sigma, sigma_exact) << R"(N/mm^2$\\[9pt])" << endl;

  const float ftk = GETFTK(real(v.ICS));
  const float psi = flanged_psi(v, ftk, rho, sigma);
  const int cs = crack_cover(v.IC);
  const float wmax = crack_width(1.9f, psi, sigma, v.ES, cs, v.DEQ, rho);
  report << " Es=" << R(8, 0, v.ES) << "MPa; Ftk=" << R(6, 2, ftk) << "MPa; αcr=1.9" << endl;
  report << " Wmax=αcr×ψ×σsq(1.9Cs+0.08deq/ρte)/Es" << endl;
  report << " =1.9×" << R(9, 4, psi) << "×" << R(6, 1, sigma) << "×(1.9×" << I(3, cs) << "+0.08×" << R(5, 2, v.DEQ)
         << "/" << R(7, 5, rho) << ")/" << R(7, 0, v.ES) << "=" << R(9, 4, wmax) << "mm" << endl;
  book_width_formula();
  book << R"(\indent$=1.9\times)" << R(5, 3, psi) << R"(\times\frac{)" << R(7, 1, sigma) << "}{" << R(9, 0, v.ES)
       << R"(}(1.9\times)" << I(2, cs) << "+"
       << R"(\frac{0.08\times)" << R(5, 1, v.DEQ) << "}{" << R(7, 5, rho) << "})=" << R(9, 4, wmax) << R"(mm$\\[9pt])"
       << endl;
  // The rules on the inputs: 4.1.2 under repeated load, table 8.5.1 on the section of web
  // and tension flange, and the cover of the bars (8.2.1-1).
  TensionRatio r = tension_bars_ratio(v.AS, v.IB, v.IH, real(v.IBF), v.HF, I(4, v.IBF).text);
  r.ft = GETFT(real(v.ICS));
  fy_of_modulus(v.ES, r);
  const std::string grade = repeated_load_grade(v.KZY, v.ICS);
  const std::string ratio = least_tension_ratio(r);
  const std::string notes = joined(joined(grade, ratio), cover_of_the_bars(v.IC, v.IA, v.DEQ));
  WDialogPutString(dlg::kResult, squeezed(with_notes(Line() << "输出Wmax=" << R(9, 4, wmax) << " mm", notes), 1));
  finish_book_first();
}

// ------------------------------------------------------------------ registry rows

namespace {

struct RowText {
  int code;
  const char* report;
  const char* view;
  const char* title;
};

ModuleRow row_113(const RowText& t) {
  ModuleRow r;
  r.code = t.code;
  r.report = t.report;
  r.view = t.view;
  r.pane_open = 280;
  r.pane_closed = 134;
  InputItem& item = r.item;
  item.dialog = 113;
  item.height = 134;
  item.title = t.title;
  item.lock = 8;
  const int code = t.code;
  item.fill = fill_hook<CrackVars>(code, GPDLGDCR);
  r.preview.pane_height = 134;
  r.preview.draw = [code](Shell& s) {
    CrackVars& v = s.fill_vars<CrackVars>();
    WDialogGetInteger(dlg113::kB, v.IB);
    WDialogGetInteger(dlg113::kH, v.IH);
    BPUTFIG1(1, code == 803 ? 2 : 4, v.IB, v.IH, 0);
  };
  Sequence& q = r.seq;
  q.button = dlg113::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<CrackVars>(code, GPDLGDCR);
  q.figures = {[code](Shell& s) {
    const CrackVars& v = s.calc_vars<CrackVars>();
    BPUTFIG1(1, code == 803 ? 2 : 4, v.IB, v.IH, 0);
  }};
  return r;
}

}  // namespace

void register_crack_widths(Registry& r) {
  r.add_dialog(dialog113());
  r.add_dialog(dialog125());

  ModuleRow axial = row_113({801, "轴拉构件裂缝宽度.OUT", "轴拉构件裂缝宽度.out", "ZOQ-801矩形截面轴心受拉构件裂缝宽度计算"});
  axial.item.edits = {{FieldEdit::Text, dlg113::kLoadLabel, "Nq拉为正"}, {FieldEdit::Blank, dlg113::kALabel, ""},
                      {FieldEdit::Blank, dlg113::kE0Label, ""},          {FieldEdit::Blank, dlg113::kE0Index, ""},
                      {FieldEdit::Blank, dlg113::kE0Unit, ""},           {FieldEdit::Hide, dlg113::kA, ""},
                      {FieldEdit::Hide, dlg113::kE0, ""}};
  axial.seq.calc = [](Shell& s) { ZOQCRAN(s.calc_vars<CrackVars>()); };
  r.add(axial);

  ModuleRow eccentric =
      row_113({802, "偏拉构件裂缝宽度.OUT", "偏拉构件裂缝宽度.out", "ZOQ-802矩形截面偏心受拉构件裂缝宽度计算"});
  eccentric.item.edits = {{FieldEdit::Text, dlg113::kLoadLabel, "Nq拉为正"}};
  eccentric.seq.calc = [](Shell& s) { ZOQCRANE(s.calc_vars<CrackVars>()); };
  r.add(eccentric);

  ModuleRow bending = row_113({803, "受弯构件裂缝宽度.OUT", "受弯构件裂缝宽度.out", "ZOQ-803矩形截面受弯构件裂缝宽度计算"});
  bending.item.edits = {{FieldEdit::Text, dlg113::kLoadGroup, "荷载准永久组合值(输入)"},
                        {FieldEdit::Blank, dlg113::kE0Label, ""},
                        {FieldEdit::Blank, dlg113::kE0Index, ""},
                        {FieldEdit::Blank, dlg113::kE0Unit, ""},
                        {FieldEdit::Hide, dlg113::kE0, ""}};
  bending.seq.calc = [](Shell& s) { ZOQCRACK(s.calc_vars<CrackVars>()); };
  r.add(bending);

  ModuleRow flanged;
  flanged.code = 804;
  flanged.report = "工形受弯构件裂缝.out";
  flanged.pane_open = 300;
  flanged.pane_closed = 138;
  InputItem& item = flanged.item;
  item.dialog = 125;
  item.height = 138;
  item.title = "ZOQ-804工形或倒T形截面受弯构件裂缝宽度计算";
  item.lock = 8;
  item.fill = fill_hook<CrackTVars>(804, GPDLGDCVT);
  flanged.preview.pane_height = 138;
  flanged.preview.draw = [](Shell& s) {
    CrackTVars& v = s.fill_vars<CrackTVars>();
    WDialogGetInteger(dlg125::kB, v.IB);
    WDialogGetInteger(dlg125::kH, v.IH);
    WDialogGetInteger(dlg125::kBf, v.IBF);
    WDialogGetReal(dlg125::kHf, v.HF);
    FIGIO({-1, v.IB, v.IH, real(v.IBF), v.HF, 0.0f, 0.0f, 0.0f});
  };
  Sequence& q = flanged.seq;
  q.button = dlg125::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<CrackTVars>(804, GPDLGDCVT);
  q.figures = {[](Shell& s) {
    const CrackTVars& v = s.calc_vars<CrackTVars>();
    FIGIO({-1, v.IB, v.IH, real(v.IBF), v.HF, 0.0f, 0.0f, 0.0f});
  }};
  q.calc = [](Shell& s) { ZOQCRKVT(s.calc_vars<CrackTVars>()); };
  r.add(flanged);
}

}  // namespace zoq
