// Module 1001, the column corbel: dialogs 119 and 120, the dialog routine GPDLGCOR, the
// two stages of the calculation, the preview and the book picture, and the row with the
// two-stage sequence.
#include "corbels/corbel.h"

#include <cmath>
#include <string>

#include "book/errbook.h"
#include "book/texheader.h"
#include "book/texprimitives.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "shell/handlers.h"
#include "shell/shell.h"
#include "text/commit.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resources

// The corbel on the left, loads, edge height, sizes and materials to its right, the
// results under them; the brief report fills the pane below the closed height of 235.
DialogResource dialog119() {
  using namespace dlg119;
  DialogBuilder d(119, "ZOQ-1001柱牛腿的截面尺寸与受力钢筋计算", 440, 370);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 95, 170);

  d.frame(1001, "荷载/kN，β(输入)", 105, 3, 330, 74).rows(10, 14).cells({{0, 250}, {5, 65}});
  d.pair(1002, "作用于牛腿顶部按荷载效应标准值组合计算的竖向力值Fvk", kFvk, ControlKind::Real, "0.0");
  d.pair(1005, "作用于牛腿顶部按荷载效应标准值组合计算的水平拉力值Fhk", kFhk, ControlKind::Real, "0.0");
  d.cells({{0, 80}, {0, 60}, {10, 100}, {5, 65}});
  d.pair(1006, "竖向力设计值Fv", kFv, ControlKind::Real, "0.0").pair(1008, "水平拉力设计值Fh", kFh, ControlKind::Real, "0.0");
  d.gap(3).cells({{0, 70}, {10, 70}});
  d.cell(kBeta065, ControlKind::Radio, "β=0.65").cell(kBeta08, ControlKind::Radio, "β=0.8");
  d.end_frame();

  d.frame(1063, "牛腿外缘高/mm", 105, 80, 110, 66).rows(11, 13).cells({{0, 100}});
  d.cell(kHalf, ControlKind::Radio, "占牛腿高1/2").cell(kThird, ControlKind::Radio, "占牛腿高1/3");
  d.cells({{0, 55}, {1, 44}}).cell(kGiven, ControlKind::Radio, "直接输入").cell(kEdge, ControlKind::Integer);
  d.end_frame();
  for (int id : {kBeta065, kBeta08}) d.control(id).group = kBeta065;
  for (int id : {kHalf, kThird, kGiven}) d.control(id).group = kHalf;

  d.frame(1009, "尺寸/mm(输入)", 220, 80, 215, 66).rows(10, 14).cells({{0, 60}, {0, 40}, {5, 55}, {3, 42}});
  d.pair(1010, "牛腿宽度", kB, ControlKind::Integer).pair(1011, "吊车梁肋宽度", kRib, ControlKind::Integer);
  d.cells({{0, 160}, {3, 42}});
  d.pair(1014, "竖向力作用点至下柱边缘的水平距离a", kA, ControlKind::Integer, "0");
  // The row of as (a with its subscript s) sits 2 lower than the pitch above.
  d.gap(2).cells({{0, 6}, {0, 6}, {8, 44}});
  d.cell(1022, "a").sub(1004, "s").cell(kAs, ControlKind::Spin);
  d.end_frame();

  d.frame(1012, "材料强度/MPa(输入)", 105, 149, 330, 28).rows(10, 14).cells({{0, 40}, {0, 60}, {15, 45}, {0, 60}});
  d.pair(1016, "混凝土", kConcrete, ControlKind::Menu).pair(1018, "受拉纵筋", kBarGrade, ControlKind::Menu);
  d.end_frame();

  // The three result lines, the buttons in a band beside them.
  d.frame(1013, "输出结果", 5, 180, 430, 52).rows(10, 13).cells({{0, 320, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(1028, ControlKind::Result, "等待计算");
  d.beside().rows(9, 14).cells({{10, 90}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 238, 430, 128);

  for (int id : {kFvk, kFhk, kFv, kFh}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F8.1)";
  }
  for (int id : {kEdge, kA, kB, kRib}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  d.control(kAs).lo = 30;
  d.control(kAs).hi = 2147483647.0;
  return d.build();
}

DialogResource dialog120() {
  DialogBuilder d(120, "ZOQ-选取牛腿高度h", 230, 60);
  d.add(dlg120::kMinimum, ControlKind::Label, "计算出牛腿最小高度为", 10, 8, 180, 10);
  d.add(1006, ControlKind::Label, "mm", 195, 8, 20, 10);
  d.add(1005, ControlKind::Label, "选定牛腿高度h为：", 10, 24, 90, 10);
  d.add(dlg120::kHeight, ControlKind::Real, "", 105, 22, 60, 12);
  d.add(1008, ControlKind::Label, "mm", 170, 24, 20, 10);
  d.add(dlg120::kConfirm, ControlKind::PushButton, "确定", 80, 40, 70, 14);
  d.control(dlg120::kHeight).lo = 100.0;
  d.control(dlg120::kHeight).hi = 0.34028e39;
  d.control(dlg120::kHeight).format = "(f6.0)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview() {
  IGrSelect(3, dlg::kPreview);
  FIGCORBEL();
}

// A force read back: not below 0 (a blank field reads -999), and narrow enough for the
// r7.2 of the brief report's echo.
void check_force(const char* name, float value, int& ierr) {
  if (value < 0.0f) {
    message_box(std::string("输入的") + name + "不能小于 0 ！", "错误！");
    ++ierr;
  } else if (!fits(7, 2, value)) {
    message_box(std::string("输入的") + name + "值太大！", "错误！");
    ++ierr;
  }
}

void check_bar_distance(CorbelVars& v, int& ierr) {
  if (v.IAS == 0) {
    message_box("钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
    ++ierr;
  } else if (v.IAS < 0) {
    message_box("钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.IAS < 30) {
    // Mended: a_s below the spin box's range of 30 up was calculated, and the dialog
    // opened again refused it.
    message_box("钢筋中心至混凝土近边距离不能小于 30 mm！", "错误！");
    ++ierr;
  } else if (v.IAS > 99) {
    // a_s is written in i2 where the book adds it to h0.
    message_box("钢筋中心至混凝土近边距离不能大于 99 mm！", "错误！");
    ++ierr;
  }
}

void check_load_distance(CorbelVars& v, int& ierr) {
  if (v.IA < 0) {
    message_box("竖向力作用点至下柱边缘的水平距离a不能小于 0 ！", "错误！");
    ++ierr;
  } else if (v.IA > 9999) {
    message_box("竖向力作用点至下柱边缘的水平距离a不能大于 9999 mm！", "错误！");
    ++ierr;
  }
}

// Mended: a list left without a selection was read as the getter's default grade (C20,
// 300) and calculated; as in the shell's own sequence, it is an input error.
void check_selections(CorbelVars&, int& ierr) {
  int concrete = 0;
  int bars = 0;
  WDialogGetMenu(dlg119::kConcrete, concrete);
  WDialogGetMenu(dlg119::kBarGrade, bars);
  if (concrete < 1 || bars < 1) {
    message_box("下拉列表中没有选定的项，请选择！", "错误！");
    ++ierr;
  }
}

// The edge height h1: half or a third of the corbel's height, or given in mm.
void put_edge_rule(const CorbelVars& v) {
  using namespace dlg119;
  if (v.ICH == 1) {
    WDialogPutRadioButton(kHalf);
    WDialogFieldState(kEdge, 3);
  } else if (v.ICH == 2) {
    WDialogPutRadioButton(kThird);
    WDialogFieldState(kEdge, 3);
  } else if (v.ICH >= 3) {
    WDialogPutRadioButton(kGiven);
    WDialogPutInteger(kEdge, v.ICH);
  }
}

int edge_rule() {
  int rule = 0;
  WDialogGetRadioButton(dlg119::kHalf, rule);
  return rule;
}

void get_edge_rule(CorbelVars& v) {
  const int rule = edge_rule();
  if (rule == 1 || rule == 2) {
    v.ICH = rule;
  } else if (rule == 3) {
    WDialogGetInteger(dlg119::kEdge, v.ICH);
  }
}

void check_edge(CorbelVars& v, int& ierr) {
  if (edge_rule() != 3) return;
  // Mended: a given h1 of 0, 1 or 2 mm was taken as a rule (or none).
  if (v.ICH < 3) {
    message_box("直接输入的牛腿外缘高度h1不能小于 3 mm！", "错误！");
    ++ierr;
  } else if (v.ICH > 9999) {
    message_box("直接输入的牛腿外缘高度h1不能大于 9999 mm！", "错误！");
    ++ierr;
  }
}

// β of the crack control, 0.65 or 0.8; another value of the file is named as the dialog
// opens and shows neither.
void put_beta(const CorbelVars& v) {
  if (std::fabs(v.BETA - 0.8f) < 0.1f && std::fabs(v.BETA - 0.65f) >= 0.1f) {
    WDialogPutRadioButton(dlg119::kBeta08);
  } else {
    WDialogPutRadioButton(dlg119::kBeta065);
  }
}

void get_beta(CorbelVars& v) {
  int beta = 0;
  WDialogGetRadioButton(dlg119::kBeta065, beta);
  v.BETA = beta == 2 ? 0.8f : 0.65f;
}

// The fields in the order they are read back, at their places in the two records of
// the input data file.
FieldTable<CorbelVars> make_fields119() {
  using namespace dlg119;
  using V = CorbelVars;
  FieldTable<V> t("zoq-1001.TXT");
  // The forces are calculated as the input data file keeps them (F12.2), so that the
  // dialog opened again gives the same result.
  t.calculated_as_kept();
  t.integer(kAs, &V::IAS, I_(5), "IAS").at(1, 1).preset(40);
  t.check({kAs}, check_bar_distance);
  // Mended: blank forces (read as -999) were taken as values.
  t.real(kFvk, &V::FVK, F_(12, 2), "FVK", "(F9.2)").at(2, 4).preset(10.0, "(F7.2)");
  // Mended: a force that the input data file keeps as 0 while it is not 0 is refused; it
  // was calculated as typed and came back as 0 on reopening, with another result.
  t.refused_unless_kept("竖向力值Fvk应为 0 或不小于 0.01 kN！");
  t.check({kFvk}, [](V& v, int& ierr) { check_force("竖向力值Fvk", v.FVK, ierr); });
  t.real(kFhk, &V::FHK, F_(12, 2), "FHK", "(F9.2)").at(2, 2);
  t.refused_unless_kept("水平拉力值Fhk应为 0 或不小于 0.01 kN！");
  t.check({kFhk}, [](V& v, int& ierr) { check_force("水平拉力值Fhk", v.FHK, ierr); });
  t.real(kFv, &V::FV, F_(12, 2), "FV", "(F9.2)").at(2, 3);
  t.refused_unless_kept("竖向力设计值Fv应为 0 或不小于 0.01 kN！");
  t.check({kFv}, [](V& v, int& ierr) { check_force("竖向力设计值Fv", v.FV, ierr); });
  t.real(kFh, &V::FH, F_(12, 2), "FH", "(F9.2)").at(2, 1);
  t.refused_unless_kept("水平拉力设计值Fh应为 0 或不小于 0.01 kN！");
  t.check({kFh}, [](V& v, int& ierr) { check_force("水平拉力设计值Fh", v.FH, ierr); });
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 0);
  t.check({kA}, check_load_distance);
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 2).preset(300);
  t.check({kB}, [](V& v, int& ierr) { ierr += size_accepted("b", v.IB, 9999) ? 0 : 1; });
  t.integer(kRib, &V::IHL, I_(5), "IHL").at(1, 3).preset(200);
  t.at_least(50, "输入的 吊车梁肋条宽度 不能小于允许值 50 mm！");
  t.at_most(9999, "输入的 吊车梁肋条宽度 不能大于允许值 9999 mm！");
  // The lists without a selection are refused by themselves (no value for the file): the
  // check names them whichever it is, and refuses nothing more.
  t.check({}, check_selections);
  t.grade(kConcrete, &V::ICC, I_(5), "ICC", concrete_grades()).at(1, 5);
  t.informs([](const V& v) { note_concrete_grade(v.ICC); });
  t.grade(kBarGrade, &V::ISS, I_(5), "ISS", Choice<int>{STCOMBJQ, GTCOMBJQ, kBarGradeList, 3, 3, 2}).at(1, 6);
  // Mended: the stirrup grade was read from a field that dialog 119 lacks; it is the
  // getter's own default, 300, and only reaches the echo.
  t.integer(0, &V::JSS, I_(5), "JSS").at(1, 7).fills({}).reads([](V& v) { v.JSS = 300; });
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kBarGrade}, [](V& v, int& ierr) { ierr += concrete_for_bars_accepted(v.ICC, v.ISS) ? 0 : 1; });
  t.control(kHalf, &V::ICH, I_(5), "ICH", put_edge_rule, get_edge_rule)
      .at(1, 4)
      .otherwise([](const V&) { WDialogPutRadioButton(kHalf); });
  t.check({kHalf}, check_edge);
  // Mended: a first entry showed no β chosen, and the press wrote β 0.65: the dialog
  // shows the 0.65 that it calculates.
  t.real(kBeta065, &V::BETA, F_(12, 2), "BETA", "")
      .at(2, 0)
      .fills(put_beta)
      .reads_own(get_beta)
      .otherwise([](const V&) { WDialogPutRadioButton(kBeta065); });
  // Mended: a β of the file that is neither 0.65 nor 0.8, or an edge rule below 1, leaves
  // its group with no button chosen, which the two-stage press read as β 0.65 or as the
  // rule before and calculated; as in the shell's own sequence, it is an input error.
  t.check({}, [](V&, int& ierr) {
    if (field_gives_value(kHalf) && field_gives_value(kBeta065)) return;
    message_box("单选按钮没有选定的项，请选择！", "错误！");
    ++ierr;
  });
  t.note(" 这是Corbel屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<CorbelVars>& fields119() {
  static const FieldTable<CorbelVars> t = make_fields119();
  return t;
}

}  // namespace

void GPDLGCOR(DialogContext& c, CorbelVars& v) {
  const bool from_file = fields119().open(c, v);
  if (c.mode == DialogMode::Fill) {
    // β of another value than 0.65 or 0.8 is taken as 0.65.
    if (from_file && std::fabs(v.BETA - 0.65f) >= 0.1f && std::fabs(v.BETA - 0.8f) >= 0.1f) v.BETA = 0.65f;
    preview();
    return;
  }
  fields119().read_back(c, v);
  WDialogSelect(119);
  preview();
}

// ------------------------------------------------------------------ calculation

// Mended: a value of the lines too wide for its Fw.d or Iw field (the height, h0 and the
// bar areas of the largest loads far out, a bearing stress of thousands of N/mm²) was
// written as asterisks: every value of the brief report, the book and the result lines
// takes the narrowest wider field that holds it (R and N of widening_fields.h), and a
// value that fits keeps its bytes.

namespace {

// fy of the corbel bars by their grade, as the two stages look it up.
float bar_strength(int grade) {
  if (grade < 310) return 270.0f;
  if (grade == 335) return 300.0f;
  if (grade == 400) return 360.0f;
  if (grade == 500) return 435.0f;
  if (grade == 600) return 520.0f;
  return kNoValue;
}

float stirrup_strength(int grade) {
  if (grade <= 235) return 210.0f;
  if (grade == 300) return 270.0f;
  if (grade == 335) return 300.0f;
  return 360.0f;
}

// The lines of a condition that stops the calculation, and the first result line.
void stop_lines(const std::string& report_text, const std::string& book_text) {
  brief_report() << " " << report_text << endl;
  calc_book() << book_text << R"(\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(report_text, 0));
}

void stop(const std::string& report_text, const std::string& book_text) {
  stop_lines(report_text, book_text);
  finish_files();
}

// The factor 1 - 0.5 Fhk/Fvk of formula 9.3.10, 1 without a horizontal force (stage 1
// has stopped where Fvk is too small for it or the factor not above 0).
float horizontal_factor(const CorbelVars& v) { return v.FHK > 0.0f ? 1.0f - 0.5f * v.FHK / v.FVK : 1.0f; }

// h0 at which the crack control of formula 9.3.10 is just met: the positive root of
// β f ftk b h0² - 0.5 Fvk h0 - Fvk a = 0.
float crack_depth(const CorbelVars& v, float ftk, float f) {
  const float fv = 1000.0f * v.FVK;
  const float a = real(v.IA);
  const float b = real(v.IB);
  return (0.5f * fv + std::sqrt((0.5f * fv) * (0.5f * fv) + 4.0f * v.BETA * a * b * fv * ftk * f)) /
         (2.0f * v.BETA * b * ftk * f);
}

// An integer size a and a real b of a strict comparison as a line prints them: a in its
// own field and b in F5.0, or both with the decimals that tell them apart where F5.0
// would print them alike (the comparison holds for the numbers printed).
std::pair<Field, Field> apart_or_as_given(float a, float b, const Field& a_given) {
  if (!print_alike(0, a, b)) return {a_given, R(5, 0, b)};
  return told_apart(5, 0, a, b);
}

// The height h1 of the corbel's outer edge at the height h: half or a third of it, or given.
float edge_height(const CorbelVars& v, float h) {
  if (v.ICH == 1) return h / 2.0f;
  if (v.ICH == 2) return h / 3.0f;
  return real(v.ICH);
}

// Mended (GB 50010 9.3.10 sizes a corbel with a ≤ h0 whose outer edge h1 is at least h/3
// and 200 mm): the least height held the crack control alone, so that a load beyond h0
// was designed by the corbel's formulas without a word and an edge h1 = h/2 or h/3 could
// be offered below 200 mm. The least height is raised to h0 = a and to the 400 or 600 mm
// at which h/2 or h/3 reaches 200 mm; a given h1 below 200 mm, or below a third of the
// least height, leaves no height that the clause accepts, and the calculation stops.
bool least_of_the_method(const CorbelVars& v, float h0, float& height) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float a = real(v.IA);
  if (a > h0) {
    height = a + real(v.IAS);
    // Mended: a and h0 that printed alike stood either side of ">" ("500mm>h0=  500."); they
    // are written apart.
    const auto [a_text, h0_text] = apart_or_as_given(a, h0, N(4, v.IA));
    book << "$a=" << a_text << "mm>h_0=" << h0_text << R"(mm$,\ 牛腿应满足$a\leq h_0$,\ 取$h_0=a$,\ $h=a+a_s=)"
         << R(5, 0, height) << R"(mm$\\[9pt])" << endl;
    report << " a=" << a_text << "mm>h0=" << h0_text << "mm, 牛腿应满足a≤h0, 取h=a+as=" << R(5, 0, height) << "mm"
           << endl;
  }
  if (v.ICH == 1 || v.ICH == 2) {
    const float least = v.ICH == 1 ? 400.0f : 600.0f;
    if (height < least) {
      const char* rule = v.ICH == 1 ? "h/2" : "h/3";
      book << "牛腿外边缘高度$h_1=" << rule << R"($不应小于200mm,\ 取$h=)" << R(5, 0, least) << R"(mm$\\[9pt])" << endl;
      report << " 牛腿外边缘高度h1=" << rule << "不应小于200mm, 取h=" << R(5, 0, least) << "mm" << endl;
      height = least;
    }
  } else if (v.ICH < 200) {
    stop(Line() << "牛腿外边缘高度h1=" << N(4, v.ICH) << "mm<200mm, 不满足规范9.3.10条, 不能计算！",
         Line() << "牛腿外边缘高度$h_1=" << N(4, v.ICH) << R"(mm<200mm$,\ 不满足混凝土规范第9.3.10条,\ 不能计算！)");
    return false;
  } else if (height > 3.0f * real(v.ICH)) {
    const auto [h1_text, third_text] = apart_or_as_given(real(v.ICH), height / 3.0f, N(4, v.ICH));
    stop(Line() << "牛腿外边缘高度h1=" << h1_text << "mm<h/3=" << third_text << "mm, 不满足规范9.3.10条, 不能计算！",
         Line() << "牛腿外边缘高度$h_1=" << h1_text << "mm<h/3=" << third_text
                << R"(mm$,\ 不满足混凝土规范第9.3.10条,\ 不能计算！)");
    return false;
  }
  return true;
}

}  // namespace

bool ZOQCORB1(const CorbelVars& v, float& height) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ftk = GETFTK(real(v.ICC));
  const float fy = bar_strength(v.ISS);
  const float fyv = stirrup_strength(v.JSS);
  TEXHEADR(1001, "zoq1001.pdf", "牛腿承载力设计");
  TEXFIGCORBEL();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "牛腿宽$b=" << N(5, v.IB) << R"(mm,\ $吊车梁肋宽$b_1=)" << N(5, v.IHL) << R"(mm,\ \beta=)" << R(4, 2, v.BETA)
       << R"($\\[9pt])" << endl;
  if (v.ICH == 1) {
    book << R"(牛腿外边缘高度$h_1$采用（牛腿高度/2）。\\[9pt])" << endl;
  } else if (v.ICH == 2) {
    book << R"(牛腿外边缘高度$h_1$采用（牛腿高度/3）。\\[9pt])" << endl;
  } else if (v.ICH >= 3) {
    book << "牛腿外边缘高度$h_1$取值为:$" << N(4, v.ICH) << R"(mm$\\[9pt])" << endl;
  }
  book << "$a=" << N(4, v.IA) << R"(mm,\ a_s=)" << N(4, v.IAS) << R"(mm$,\ 混凝土C)" << N(2, v.ICC) << R"(,\ 纵筋强度)"
       << N(3, v.ISS) << R"(MPa,\ 箍筋强度)" << N(3, v.JSS) << R"(MPa\\[9pt])" << endl;
  book << R"( 作用，$F_{vk}=)" << R(7, 2, v.FVK) << R"(kN,\ F_v=)" << R(7, 2, v.FV) << R"(kN$\\[9pt])" << endl;
  book << R"( 作用，$F_{hk}=)" << R(7, 2, v.FHK) << R"(kN,\ F_h=)" << R(7, 2, v.FH) << R"(kN$\\[9pt])" << endl;
  book << "$F_v$作用点至下柱边缘水平距离（包括安装偏差）$a=" << N(5, v.IA) << R"(mm$\\[9pt])" << endl;
  report << " 牛腿计算：牛腿宽b=" << R(7, 1, real(v.IB)) << " mm; 吊车梁肋宽h1=" << N(4, v.IHL) << " mm" << endl;
  report << " 作用，Fvk=" << R(7, 2, v.FVK) << " kN; Fv=" << R(7, 2, v.FV) << "kN" << endl;
  report << " 作用，Fhk=" << R(7, 2, v.FHK) << " kN; Fh=" << R(7, 2, v.FH) << "kN" << endl;
  report << " Fv作用点至下柱边缘水平距离（包括安装偏差）a=" << N(5, v.IA) << " mm" << endl;
  report << " 混凝土强度等级C" << N(2, v.ICC) << "; 钢筋设计强度Fy=" << R(5, 0, fy) << "; Fyv=" << R(5, 0, fyv)
         << " N/mm^2" << endl;
  if (v.ICH == 1) {
    report << " 牛腿外边缘高度h1采用（牛腿高度/2）。" << endl;
  } else if (v.ICH == 2) {
    report << " 牛腿外边缘高度h1采用（牛腿高度/3）。" << endl;
  } else if (v.ICH >= 3) {
    report << " 牛腿外边缘高度h1取值为:" << N(4, v.ICH) << " mm" << endl;
  }

  // The factor of the horizontal force in formula 9.3.10.
  float f = 1.0f;
  if (v.FHK > 0.0f) {
    if (v.FVK <= 1.0f) {
      book << R"(严重错误！$F_{vk}=)" << R(8, 3, v.FVK) << R"(kN$太小\\[9pt])" << endl;
      report << " 严重错误！Fvk=" << R(8, 3, v.FVK) << " kN 太小" << endl;
      // Mended: the height was then found with f = 1 as if there were no horizontal
      // force; the calculation stops.
      WDialogPutString(dlg::kResult, squeezed(Line() << "严重错误！Fvk=" << R(8, 3, v.FVK) << " kN 太小", 0));
      finish_files();
      return false;
    }
    f = 1.0f - 0.5f * v.FHK / v.FVK;
    if (f <= 0.0f) {
      // Mended: Fhk ≥ 2 Fvk gave a division by zero or the root of a negative number.
      stop(Line() << "Fhk=" << R(7, 2, v.FHK) << "kN≥2Fvk, 1-0.5Fhk/Fvk≤0, 不能计算！",
           Line() << "$F_{hk}=" << R(7, 2, v.FHK) << R"(kN\geq 2F_{vk}$,\ $1-0.5F_{hk}/F_{vk}\leq 0$,\ 不能计算！)");
      return false;
    }
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①计算牛腿高度$h$\\[9pt])" << endl;
  const float fv = 1000.0f * v.FVK;
  const float h0 = crack_depth(v, ftk, f);
  if (v.FHK <= 0.0f) {
    book << R"($h_0=\frac{0.5F_{vk}+\sqrt{(0.5F_{vk})^2+4\beta abF_{vk}f_{tk}}}{2\beta bf_{tk}}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{0.5\times)" << R(9, 0, fv) << R"(+\sqrt{(0.5\times)" << R(9, 0, fv) << R"()^2+4\times)"
         << R(4, 2, v.BETA) << R"(\times)" << N(4, v.IA) << R"(\times)" << N(4, v.IB) << R"(\times)" << R(9, 0, fv)
         << R"(\times)" << R(4, 2, ftk) << R"(}}{2\times)" << R(4, 2, v.BETA) << R"(\times)" << N(4, v.IB) << R"(\times)"
         << R(4, 2, ftk) << R"(}$\\[9pt])" << endl;
    book << R"(\indent$=)" << R(9, 0, h0) << R"(mm$\\[9pt])" << endl;
  } else {
    const float fh = 1000.0f * v.FHK;
    book << R"($h_0=\frac{0.5F_{vk}+\sqrt{(0.5F_{vk})^2+4\beta abF_{vk}f_{tk}(1-0.5F_{hk}/F_{vk})}}{2\beta bf_{tk}(1-0.5F_{hk}/F_{vk})}$\\[9pt])"
         << endl;
    book << R"(\begin{small})" << endl;
    book << R"($=\frac{0.5\times)" << R(9, 0, fv) << R"(+\sqrt{(0.5\times)" << R(9, 0, fv) << R"()^2+4\times)"
         << R(4, 2, v.BETA) << R"(\times)" << N(4, v.IA) << R"(\times)" << N(4, v.IB) << R"(\times)" << R(9, 0, fv)
         << R"(\times)" << R(4, 2, ftk) << R"(\times(1-0.5\times\frac{)" << R(9, 0, fh) << "}{" << R(9, 0, fv)
         << R"(})}}{2\times)" << R(4, 2, v.BETA) << R"(\times)" << N(4, v.IB) << R"(\times)" << R(4, 2, ftk)
         << R"(\times(1-0.5\times\frac{)" << R(9, 0, fh) << "}{" << R(9, 0, fv) << R"(})}$\\[9pt])" << endl;
    book << R"(\end{small})" << endl;
    book << "$=" << R(9, 0, h0) << R"(mm$\\[9pt])" << endl;
  }
  report << " 计算结果：h0=" << R(7, 1, h0) << " mm; 1-0.5Fhk/Fvk=" << R(5, 3, f) << endl;
  height = h0 + real(v.IAS);
  book << "则$h=h_0+a_s=" << R(5, 0, h0) << "+" << N(2, v.IAS) << "=" << R(5, 0, height) << R"(mm$\\[9pt])" << endl;
  return least_of_the_method(v, h0, height);
}

namespace {

// Step 6 of stage 2: the horizontal stirrups of the upper 2h0/3 (9.3.13), two legs at
// 100 mm, or at 125 mm where 100 mm gives half as much again as needed and 125 mm
// still gives As/2. False when 12 mm stirrups at 100 mm are still not enough. `beside`:
// a verdict said after them in their result line.
bool corbel_stirrups(float h0, float need, float at, float& ash, const std::string& beside) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float zone = 2.0f * h0 / 3.0f;
  const int n100 = static_cast<int>(zone / 100.0f) + 1;
  const int diameters[3] = {8, 10, 12};
  const float areas[3] = {50.3f, 78.5f, 113.1f};
  report << " 总面积As=" << R(7, 1, at) << " mm^2; 假定箍筋间距100mm，箍筋层数=" << N(2, n100) << endl;
  // Mended: where no diameter was found the calculation went on with the stirrups of an
  // earlier one; an area equal to As/2 left a gap between the trial and the choice.
  int k = 0;
  while (k < 3 && real(n100) * 2.0f * areas[k] < need) ++k;
  if (k == 3) {
    const std::string text = "2肢直径12mm箍筋间距100mm仍小于As/2, 箍筋不足！";
    report << " " << text << endl;
    book << R"(2肢直径12mm箍筋间距100mm的$A_{sh}$仍小于$\frac{A_s}{2}$,\ 箍筋不足！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult2, squeezed(text + beside, 0));
    return false;
  }
  ash = real(n100) * 2.0f * areas[k];
  const std::string d = std::to_string(diameters[k]);
  report << " 试采用2肢直径" << d << "mm箍筋，箍筋间距100mm，箍筋层数="
         << N(2, n100) << "; 2/3牛腿h0的Ash=" << R(8, 1, ash) << "mm^2" << endl;
  book << "采用2肢直径" << d << "mm箍筋，箍筋间距100mm，箍筋层数="
       << N(2, n100) << "; 2/3牛腿$h_0$的$A_{sh}=" << R(7, 1, ash) << R"(mm^2$\\[9pt])" << endl;
  std::string text;
  // Mended: GB 50010 9.3.13 asks As/2 of the stirrups at the spacing they are laid at;
  // the bars chosen at 100 mm were spread at 125 mm even where the fewer layers fell
  // short of As/2. They go to 125 mm only where they still give As/2 there.
  const int n125 = static_cast<int>(zone / 125.0f) + 1;
  const float ash125 = real(n125) * 2.0f * areas[k];
  if (ash > 1.5f * need && ash125 >= need) {
    ash = ash125;
    report << " 采用2肢直径" << d << "mm箍筋，箍筋间距125mm，箍筋层数=" << N(2, n125) << "; 2/3牛腿h0的Ash="
           << R(8, 1, ash) << (k == 0 ? "mm^2" : " mm^2") << endl;
    // Mended: ten layers or more printed "*" in an i1 field.
    text = Line() << "As=" << R(6, 1, at) << "mm^2,箍筋2肢φ" << d << ",s=125mm,箍筋层数=" << N(2, n125);
  } else {
    report << " 采用2肢直径" << d << "mm箍筋，箍筋间距100mm，箍筋层数=" << N(2, n100) << "; 2/3牛腿h0的Ash="
           << R(8, 1, ash) << " mm^2" << endl;
    text = Line() << "As=" << R(6, 1, at) << "mm^2,箍筋2肢φ" << d << ",s=100mm,箍筋层数=" << N(2, n100);
  }
  WDialogPutString(dlg::kResult2, squeezed(text + beside, 2));
  return true;
}

}  // namespace

namespace {

// The area of n bars 12 mm across (3.1416 × 12²/4 each, mm²).
float twelves(int n) { return static_cast<float>(n) * 3.1416f * 144.0f / 4.0f; }

// GB 50010 9.3.12: the tension bars of the vertical force not fewer than four bars 12 mm
// across (不宜, a least quantity: raised, with a line in both files). Mended: a light
// corbel kept the ratio's least area alone (b 400, h 400: As 320.0 for 452.4).
float at_least_four_bars(float as) {
  const float least = twelves(4);
  if (as >= least) return as;
  // Two areas that print alike are written apart, so that "<" holds for them.
  const bool alike = print_alike(1, as, least);
  const Field as_text = alike ? told_apart(8, 1, as, least).first : R(8, 1, as);
  const Field least_text = alike ? told_apart(5, 1, as, least).second : R(5, 1, least);
  calc_book() << "$A_s=" << as_text << R"(mm^2<4\phi12=)" << least_text
              << R"(mm^2$,\ 按规范第9.3.12条纵向受拉钢筋不宜少于4根直径12mm的钢筋，取$A_s=)" << R(5, 1, least)
              << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " As=" << as_text << "mm^2<4φ12=" << least_text << "mm^2, 按第9.3.12条取As=" << R(5, 1, least)
                 << "mm^2" << endl;
  return least;
}

// GB 50010 9.3.13: the bent bars not less than half the tension bars of the vertical
// force and not fewer than two bars 12 mm across (不宜, raised with a line in the book;
// half of tension bars held to four of 12 mm is never less, which the book says).
// Mended: the second rule was not applied (Asb 160.0 for 226.2).
float bent_bars_at_least(float half) {
  const float least = twelves(2);
  if (half >= least) {
    calc_book() << R"($A_{sb}\geq2\phi12=)" << R(5, 1, least) << R"(mm^2$,\ 满足规范第9.3.13条弯起钢筋不宜少于2根直径12mm的要求\\[9pt])"
                << endl;
    return half;
  }
  const bool alike = print_alike(1, half, least);
  calc_book() << "$A_{sb}=" << (alike ? told_apart(8, 1, half, least).first : R(8, 1, half)) << R"(mm^2<2\phi12=)"
              << (alike ? told_apart(5, 1, half, least).second : R(5, 1, least))
              << R"(mm^2$,\ 按规范第9.3.13条弯起钢筋不宜少于2根直径12mm的钢筋，取$A_{sb}=)" << R(5, 1, least)
              << R"(mm^2$\\[9pt])" << endl;
  return least;
}

// A stop of stage 2: its lines and the first result line; the other two are blanked.
void stage2_stop(const std::string& report_text, const std::string& book_text) {
  stop_lines(report_text, book_text);
  WDialogPutString(dlg::kResult2, " ");
  WDialogPutString(1028, " ");
}

// The chosen height against the sizes of GB 50010 9.3.10, before the bearing; false,
// with the lines of the first that fails, where the calculation stops.
// Mended (9.3.10: the corbel method for a ≤ h0; the crack control at the height built;
// h1 at least h/3 and 200 mm): a chosen height was designed whatever a/h0 and h1 were,
// and one below the least of stage 1 with a warning only.
bool section_of_the_method(const CorbelVars& v, float h, float h0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (real(v.IA) > h0) {
    const auto [a_text, h0_text] = apart_or_as_given(real(v.IA), h0, N(4, v.IA));
    stage2_stop(Line() << "a=" << a_text << "mm>h0=" << h0_text << "mm, 不符合牛腿a≤h0的条件, 应按悬臂梁设计！",
                Line() << "$a=" << a_text << "mm>h_0=" << h0_text
                       << R"(mm$,\ 不符合混凝土规范第9.3.10条牛腿$a\leq h_0$的条件,\ 应按悬臂梁设计！)");
    return false;
  }
  const float ftk = GETFTK(real(v.ICC));
  const float f = horizontal_factor(v);
  // The height of stage 1's crack control, to the whole millimetre that stage 1 offers.
  const float crack = crack_depth(v, ftk, f) + real(v.IAS);
  if (h < crack - 0.5f) {
    report << " 选定牛腿高度h=" << R(5, 0, h) << "mm小于计算出的最小高度" << R(5, 0, crack) << "mm, 不满足裂缝控制要求！"
           << endl;
    book << "选定牛腿高度$h=" << R(5, 0, h) << "mm$小于计算出的最小高度" << R(5, 0, crack)
         << R"(mm,\ 不满足裂缝控制要求！\\[9pt])" << endl;
    const float fcr = v.BETA * f * ftk * real(v.IB) * h0 / (0.5f + real(v.IA) / h0);
    // Mended: the two forces that printed alike stood either side of "<"; they are
    // written apart.
    const bool alike = print_alike(2, fcr / 1000.0f, v.FVK);
    const Field fcr_text = alike ? told_apart(9, 2, fcr / 1000.0f, v.FVK).first : R(9, 2, fcr / 1000.0f);
    const Field fvk_text = alike ? told_apart(7, 2, fcr / 1000.0f, v.FVK).second : R(7, 2, v.FVK);
    stage2_stop(Line() << "β(1-0.5Fhk/Fvk)ftk×b×h0/(0.5+a/h0)=" << fcr_text << "kN<Fvk=" << fvk_text
                       << "kN, 不满足裂缝控制要求！",
                Line() << R"($\beta(1-0.5\frac{F_{hk}}{F_{vk}})\frac{f_{tk}bh_0}{0.5+a/h_0}=)" << R(4, 2, v.BETA)
                       << R"(\times)" << R(5, 3, f) << R"(\times\frac{)" << R(4, 2, ftk) << R"(\times)" << N(4, v.IB)
                       << R"(\times)" << R(5, 0, h0) << R"(}{0.5+)" << N(4, v.IA) << "/" << R(5, 0, h0) << "}="
                       << fcr_text << "kN<F_{vk}=" << fvk_text << R"(kN$,\ 不满足裂缝控制要求！)");
    return false;
  }
  const float h1 = edge_height(v, h);
  if (h1 < 200.0f || h1 < h / 3.0f) {
    const float least = std::max(200.0f, h / 3.0f);
    const auto [h1_text, least_text] = told_apart(5, 0, h1, least);
    stage2_stop(Line() << "牛腿外边缘高度h1=" << h1_text << "mm<" << least_text
                       << "mm, 不满足h1≥h/3且h1≥200mm的要求！",
                Line() << "牛腿外边缘高度$h_1=" << h1_text << "mm<" << least_text
                       << R"(mm$,\ 不满足混凝土规范第9.3.10条$h_1\geq h/3$且$h_1\geq 200mm$的要求！)");
    return false;
  }
  return true;
}

// Stage 2's note where a given edge h1 stands above the chosen height.
void edge_above_the_height(const CorbelVars& v, float h) {
  if (v.ICH < 3 || real(v.ICH) <= h) return;
  brief_report() << " 牛腿外缘高度h1=" << N(4, v.ICH) << "mm大于牛腿高度h=" << R(5, 0, h) << "mm！" << endl;
  calc_book() << "牛腿外缘高度$h_1=" << N(4, v.ICH) << "mm$大于牛腿高度$h=" << R(5, 0, h) << R"(mm$！\\[9pt])" << endl;
}

// ② The local bearing under the crane beam, σ = Fvk/(b b1) against 0.75 fc (9.3.10);
// false, with its lines, where it is exceeded and the calculation ends.
bool local_bearing(const CorbelVars& v, float h, float h0, float fc) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(②牛腿局部受压承载力计算\\[9pt])" << endl;
  const float sigma = 1000.0f * v.FVK / (real(v.IB) * real(v.IHL));
  book << R"($\sigma=\frac{F_{vk}}{A}=\frac{)" << R(9, 0, 1000.0f * v.FVK) << "}{" << N(4, v.IB) << R"(\times)"
       << N(5, v.IHL) << "}=" << R(8, 3, sigma) << R"(N/mm^2$\\[9pt])" << endl;
  if (sigma <= 0.75f * fc) {
    report << " h=" << R(7, 1, h) << " mm; h0=" << R(7, 1, h0) << " mm; 局压应力σ=" << R(5, 2, sigma)
           << " N/mm^2 ≤0.75fc" << endl;
    // Mended: σ of 10 N/mm² or more (0.75 fc is up to 26.9) printed asterisks in F4.2; the
    // failing text's F5.2 serves both.
    const std::string stress = sigma < 9.995f ? R(4, 2, sigma).text : R(5, 2, sigma).text;
    WDialogPutString(dlg::kResult, squeezed(Line() << "h=" << R(5, 0, h) << "mm;h0=" << R(5, 0, h0) << "mm局压应力σ="
                                                   << stress << "N/mm^2≤0.75fc",
                                            0));
    book << R"($\sigma\leq0.75f_c=0.75\times)" << R(4, 1, fc) << "=" << R(8, 3, 0.75f * fc)
         << R"(N/mm^2$,\ 满足要求！\\[9pt])" << endl;
    return true;
  }
  report << " h=" << R(7, 1, h) << " mm; h0=" << R(7, 1, h0) << " mm; 局压应力σ=" << R(5, 2, sigma)
         << " N/mm^2 ＞0.75fc" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "h=" << R(5, 0, h) << "mm,h0=" << R(5, 0, h0) << "mm;局压应力σ="
                                                 << R(5, 2, sigma) << "N/mm^2＞0.75fc",
                                          0));
  report << " 局部承压应力不满足要求！" << endl;
  WDialogPutString(dlg::kResult2, squeezed("局部承压应力不满足要求！", 0));
  book << R"($\sigma>0.75f_c=0.75\times)" << R(4, 1, fc) << "=" << R(8, 3, 0.75f * fc)
       << R"(N/mm^2$,\ 不满足要求！\\[9pt])" << endl;
  return false;
}

// ③ The tension bars for the vertical force (formula 9.3.12), with a/h0 = r taken at
// least 0.3.
float vertical_force_bars(const CorbelVars& v, float h0, float fy, float r) {
  Unit& book = calc_book();
  book << R"(③求承受竖向力所需的纵向受拉钢筋截面面积\\[9pt])" << endl;
  book << R"($\frac{a}{h_0}=\frac{)" << N(4, v.IA) << "}{" << R(5, 0, h0) << "}=" << R(8, 2, r) << "$" << endl;
  float r1 = r;
  if (r < 0.3f) {
    book << R"($<0.3$,\ 取$\frac{a}{h_0}=0.3$\\[9pt])" << endl;
    r1 = 0.3f;
  } else {
    book << R"(\\[9pt])" << endl;
  }
  const float as = 1000.0f * v.FV * r1 / (0.85f * fy);
  book << R"($A_s=\frac{F_va}{0.85f_yh_0}=\frac{)" << R(9, 0, 1000.0f * v.FV) << R"(\times)" << R(4, 2, r1)
       << R"(}{0.85\times)" << R(4, 0, fy) << "}=" << R(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// As above As,max, in its three places; the two areas in the decimals that tell them
// apart where one decimal would print them alike.
void above_the_most(float taken, float as_max) {
  const auto [as_text, max_text] = told_apart(8, 1, taken, as_max);
  calc_book() << "$A_s=" << as_text << "mm^2>$竖向力作用下纵向受拉钢筋最大配筋$A_{s,max}=" << max_text
              << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " As=" << as_text << "mm^2>竖向力作用下纵向受拉钢筋最大配筋As,max=" << max_text << "mm^2" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "As=" << as_text << "mm^2>竖向力下纵向受拉最大配筋As,max="
                                                 << max_text << "mm^2",
                                          2));
}

// As raised to As,min, max(0.2 %, 0.45 ft/fy) of b h (9.3.12), with its lines; the
// lines of As within the limits where it needs no raising and is not above As,max.
float at_least_the_least_ratio(const CorbelVars& v, float h, float ft, float fy, float as, float as_max) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float as_min = 0.002f * real(v.IB) * h;
  const float by_ft = 0.45f * ft / fy * real(v.IB) * h;
  // Mended (GB 50010 9.3.12, 0.20 % and 0.45 ft/fy, the larger): the line gave 0.002 b h
  // alone and the larger term was taken without a word (C80, bars of 335, 300 × 300:
  // "A_{s,min}=0.002bh=…=180.0mm^2", then As,min 299.7); where 0.45 ft/fy governs, the
  // line gives both terms and the one taken.
  if (by_ft > as_min) {
    const auto [least_text, ft_text] = told_apart(8, 1, as_min, by_ft);
    book << R"($0.002bh=0.002\times)" << N(4, v.IB) << R"(\times)" << R(5, 0, h) << "=" << least_text
         << R"(mm^2<0.45f_tbh/f_y=0.45\times)" << R(4, 2, ft) << R"(\times)" << N(4, v.IB) << R"(\times)" << R(5, 0, h)
         << "/" << R(4, 0, fy) << "=" << ft_text << R"(mm^2$,\ 取$A_{s,min}=)" << R(8, 1, by_ft) << R"(mm^2$\\[9pt])"
         << endl;
    as_min = by_ft;
  } else {
    book << R"($A_{s,min}=0.002bh=0.002\times)" << N(4, v.IB) << R"(\times)" << R(5, 0, h) << "=" << R(8, 1, as_min)
         << R"(mm^2$\\[9pt])" << endl;
  }
  if (as < as_min) {
    report << " As=" << apart(8, 1, as, as_min) << "mm^2<竖向力作用下纵向受拉钢筋最小配筋As,min=" << apart(8, 1, as_min, as)
           << "mm^2" << endl;
    // Mended: a shallow corbel (a_s 99, h 220, C80, 335) has As,min 219.8 above As,max
    // 217.8, and the line said "As< As,max"; it says the relation of its numbers.
    const auto [min_text, max_text] = told_apart(8, 1, as_min, as_max);
    const char* relation = as_min < as_max ? "<" : (as_min > as_max ? ">" : "=");
    report << " 取As=As,min=" << min_text << " mm^2; As" << relation << " As,max=" << max_text << " mm^2" << endl;
    book << R"($A_s<A_{s,min}$,\ 取$A_s=A_{s,min}=)" << R(8, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
    return as_min;
  }
  if (as <= as_max) {
    book << R"($A_{s,min}\leq A_s \leq A_{s,max}$,\ 满足要求。\\[9pt])" << endl;
    // Mended: "<" stood between areas that printed alike (As at As,min or As,max); "≤" there.
    report << " As,min=" << R(8, 1, as_min) << (print_alike(1, as_min, as) ? " mm^2 ≤As=" : " mm^2 <As=") << R(8, 1, as)
           << (print_alike(1, as, as_max) ? " ≤ As,max=" : " < As,max=") << R(8, 1, as_max) << " mm^2" << endl;
  }
  return as;
}

// ④ The ratio limits of the bars (9.3.12): at most 0.6 %, at least 0.2 % and 0.45 ft/fy,
// and not fewer than four bars of 12 mm; the As taken.
float within_the_ratio_limits(const CorbelVars& v, float h, float h0, float ft, float fy, float as) {
  Unit& book = calc_book();
  book << R"(④竖向力作用下纵向受力钢筋配筋率验算\\[9pt])" << endl;
  const float as_max = 0.006f * real(v.IB) * h0;
  book << R"($A_{s,max}=0.006bh_0=0.006\times)" << N(4, v.IB) << R"(\times)" << R(5, 0, h0) << "=" << R(8, 1, as_max)
       << R"(mm^2$\\[9pt])" << endl;
  const bool above = as > as_max;
  if (above) above_the_most(as, as_max);
  as = at_least_four_bars(at_least_the_least_ratio(v, h, ft, fy, as, as_max));
  // Mended: As raised to As,min or to four bars of 12 mm beyond As,max (0.6 % of b h0 in
  // a shallow corbel) was taken without a word; it is said as a computed As above it is.
  if (!above && as > as_max) above_the_most(as, as_max);
  return as;
}

// 9.3.12 and 9.3.13: the tension and the bent bars of a corbel of grade 400 or 500 (宜),
// with its lines where lower bars are chosen; the item of the result line, or "".
// Mended: bars of 335 were reminded in the book alone beside a design said met; they are
// said not met in both files and the result.
std::string bars_of_the_grade(const CorbelVars& v) {
  if (v.ISS >= 400) return "";
  calc_book() << "纵向受力钢筋强度等级" << N(3, v.ISS)
              << R"(MPa,\ 不满足规范第9.3.12条及第9.3.13条牛腿的纵向受力钢筋和弯起钢筋宜采用HRB400级或HRB500级热轧带肋钢筋的要求！\\[9pt])"
              << endl;
  brief_report() << " 纵筋" << N(3, v.ISS) << "MPa, 不满足第9.3.12条牛腿纵向受力钢筋宜采用HRB400级或HRB500级钢筋的要求！" << endl;
  return ";纵筋宜采用HRB400或HRB500,不满足第9.3.12条";
}

// ⑤ The horizontal stirrups (9.3.13): As/2 of the bars in the upper 2h0/3, the total
// with 1.2 Fh/fy beside it; false where no stirrups are enough.
bool horizontal_stirrups(const CorbelVars& v, float h0, float fy, float as, float& ash, const std::string& beside) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(⑤求牛腿的水平箍筋\\[9pt])" << endl;
  const float need = as / 2.0f;
  float at = as;
  if (v.FH <= 0.0f) {
    book << R"(牛腿上部$2h_0/3$范围内的水平箍筋面积不小于承受竖向力的受拉钢筋面积的1/2。\\[9pt])" << endl;
    // Mended: the zone was printed as 0.667 h0, whose last digit its numbers do not give
    // (h0 1560: "\frac{2\times 1560.}{3}= 1041.", for 1040); it is 2h0/3, as the stirrups
    // take it.
    book << R"(即在$\frac{2h_0}{3}=\frac{2\times)" << R(5, 0, h0) << "}{3}=" << R(5, 0, 2.0f * h0 / 3.0f)
         << R"(mm$范围内的水平箍筋面积不小于$\frac{A_s}{2}=\frac{)" << R(7, 1, as) << "}{2}=" << R(6, 1, need)
         << R"(mm^2$\\[9pt])" << endl;
    report << " 竖向力所需的纵向受拉钢筋截面积As=" << R(8, 1, as) << " mm^2; As/2=" << R(8, 1, need) << "mm^2" << endl;
  } else {
    const float t = 1.2f * 1000.0f * v.FH / fy;
    at = as + t;
    book << R"($A_s=\frac{F_va}{0.85f_yh_0}+\frac{1.2F_h}{f_y}=)" << R(7, 1, as) << R"(+\frac{1.2\times)"
         << R(9, 0, 1000.0f * v.FH) << "}{" << R(4, 0, fy) << "}=" << R(8, 1, as) << "+" << R(8, 1, t) << "="
         << R(8, 1, at) << R"(mm^2$\\[9pt])" << endl;
    report << " As=" << R(8, 1, as) << " mm^2; 1.2Fh/Fy=" << R(8, 1, t) << " mm^2; As/2=" << R(8, 1, need) << " mm^2"
           << endl;
  }
  return corbel_stirrups(h0, need, at, ash, beside);
}

// ⑥ The bent bars (9.3.14 with 9.3.12), where a/h0 = r is 0.3 or more, beside the
// stirrups of the zone spread over the whole height.
void bent_bars(float h, float h0, float r, float as, float ash) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(⑥求牛腿的弯起钢筋\\[9pt])" << endl;
  const float need = as / 2.0f;
  const float ash_total = ash * 1.5f * h / h0;
  if (r >= 0.3f) {
    book << R"($\frac{a}{h_0}\geq 0.3$,\ 宜设置弯起钢筋,\ 其截面积不宜小于承受竖向力的受拉钢筋截面积的一半，\\[9pt])"
         << endl;
    book << R"(\indent即$A_{sb}=)" << R(8, 1, as) << "/2=" << R(8, 1, need) << R"(mm^2$\\[9pt])" << endl;
    const float asb = bent_bars_at_least(need);
    report << " 箍筋总面积Ash=" << R(7, 1, ash_total) << " mm^2,弯起钢筋Asb=" << R(8, 1, asb) << " mm^2" << endl;
    WDialogPutString(1028, squeezed(Line() << "箍筋总面积Ash=" << R(6, 1, ash_total) << "mm^2,弯起筋Asb="
                                           << R(8, 1, asb) << "mm^2",
                                    2));
    return;
  }
  book << R"($\frac{a}{h_0}<0.3$,\ 可不配弯起钢筋。即$A_{sb}=0$\\[9pt])" << endl;
  // Mended: a/h0 just below 0.3 read "0.30<0.3"; it is written in the decimals that
  // tell it apart.
  const Field r_text = told_apart(4, 2, r, 0.3f).first;
  report << " 箍筋总面积Ash=" << R(7, 1, ash_total) << " mm^2,a/ho=," << r_text << "<0.3可不配弯起钢筋." << endl;
  WDialogPutString(1028, squeezed(Line() << "箍筋总面积Ash=" << R(7, 1, ash_total) << "mm^2,a/ho=" << r_text
                                         << "<0.3可不配弯筋.",
                                  2));
}

}  // namespace

void ZOQCORB2(const CorbelVars& v, float height) {
  const float fcu = real(v.ICC);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float fy = bar_strength(v.ISS);
  const float h = height;
  const float h0 = h - real(v.IAS);
  calc_book() << "选定牛腿高度$h=" << R(5, 0, h) << R"(mm$,\ 有效高度$h_0=)" << R(5, 0, h0) << R"(mm$\\[9pt])" << endl;
  auto end = [&] {
    preview();
    finish_files();
  };
  if (!section_of_the_method(v, h, h0)) return end();
  edge_above_the_height(v, h);
  if (!local_bearing(v, h, h0, fc)) return end();
  const float r = real(v.IA) / h0;
  const float as = within_the_ratio_limits(v, h, h0, ft, fy, vertical_force_bars(v, h0, fy, r));
  const std::string grade = bars_of_the_grade(v);
  float ash = 0.0f;
  if (!horizontal_stirrups(v, h0, fy, as, ash, grade)) return end();
  bent_bars(h, h0, r, as, ash);
  end();
}

// ------------------------------------------------------------------ figures

void FIGCORBEL() {
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  IGrCharSize(0.05, 0.11);
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 2000.0);
  IGrLineWidth(2.0);
  IGrFillPattern(1, 2, 1);
  auto polyline = [](std::initializer_list<std::pair<double, double>> points) {
    const std::pair<double, double>* last = nullptr;
    for (const auto& p : points) {
      if (last != nullptr) IGrJoin(last->first, last->second, p.first, p.second);
      last = &p;
    }
  };
  IGrColourN(111);
  IGrJoin(50, 150, 50, 1800);
  IGrJoin(400, 150, 400, 850);
  IGrJoin(400, 1400, 400, 1800);
  IGrJoin(400, 1400, 700, 1400);
  IGrJoin(700, 1150, 700, 1400);
  IGrJoin(700, 1150, 400, 850);
  IGrRectangle(480, 1680, 650, 1410);
  polyline({{10, 1800}, {200, 1800}, {240, 1870}, {260, 1730}, {300, 1800}, {500, 1800}});
  polyline({{10, 150}, {200, 150}, {240, 220}, {260, 80}, {300, 150}, {500, 150}});
  // The loads: the kit draws an arrow from its tail to its head (Fv downwards onto the
  // corbel top, Fh outwards along it).
  IGrColourN(32);
  IGrArrowJoin(565, 1410 + 370, 565, 1410, 1);
  IGrArrowJoin(980 - 430, 1410, 980, 1410, 1);
  WGrTextOrientation(1, 0.0, 0, 1);
  WGrTextString(580, 1850, "Fv");
  WGrTextString(780, 1520, "Fh");
  IGrColourN(223);
  IGrJoin(70, 150, 70, 1800);
  IGrJoin(380, 150, 380, 1800);
  IGrJoin(86, 1370, 680, 1370);
  IGrJoin(90, 1200, 90, 1370);
  IGrJoin(680, 1180, 680, 1370);
  IGrJoin(680, 1180, 300, 795);
  IGrJoin(450, 1370, 650, 1150);
  IGrJoin(70, 1340, 680, 1340);
  IGrJoin(70, 1260, 680, 1260);
  IGrJoin(70, 1180, 680, 1180);
  IGrJoin(70, 1100, 600, 1100);
  IGrJoin(70, 1020, 530, 1020);
  WGrTextString(150, 1520, "As");
  WGrTextString(200, 820, "Ash");
  WGrTextString(660, 950, "Asb");
  IGrColourN(20);
  IGrJoin(200, 1450, 275, 1370);
  IGrJoin(150, 1355, 150, 900);
  IGrJoin(638, 1150, 638, 1000);
  IGrColourN(160);
  IGrJoin(750, 1150, 850, 1150);
  IGrJoin(800, 1100, 800, 1200);
  IGrJoin(800, 1350, 800, 1450);
  WGrTextString(800, 1270, "h1");
  IGrJoin(450, 850, 950, 850);
  IGrJoin(890, 1170, 890, 1450);
  IGrJoin(890, 800, 890, 920);
  WGrTextString(890, 1050, "h");
  IGrJoin(330, 550, 630, 550);
  IGrJoin(565, 500, 565, 750);
  WGrTextString(500, 630, "a");
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

void TEXFIGCORBEL() {
  Unit& book = calc_book();
  for (const char* line : {R"(\begin{picture}(120,200)(0,0))", R"(\color{black})", R"(\thicklines)",
                           R"(\put(5,15){\line(0,1){165}})", R"(\put(40,15){\line(0,1){70}})",
                           R"(\put(40,140){\line(0,1){40}})", R"(\put(40,140){\line(0,1){40}})",
                           R"(\put(40,140){\line(1,0){30}})", R"(\put(70,115){\line(0,1){25}})",
                           R"(\put(70,115){\line(-1,-1){30}})"}) {
    book << line << endl;
  }
  TEXRECTANGLE(48, 141, 65, 168);
  WAVELINE(5, 180, 40, 180);
  WAVELINE(5, 15, 40, 15);
  for (const char* line :
       {R"(\color{red})", R"(\put(57,178){\vector(0,-1){37}})", R"(\put(55,141){\vector(1,0){43}})",
        R"(\put(58,185){\shortstack{Fv}})", R"(\put(78,152){\shortstack{Fh}})", R"(\color{black})",
        R"(\put(7,15){\line(0,1){165}})", R"(\put(38,15){\line(0,1){165}})", R"(\put(9,137){\line(1,0){59}})",
        R"(\put(9,120){\line(0,1){17}})", R"(\put(68,118){\line(0,1){19}})", R"(\put(68,118){\line(-1,-1){40}})",
        R"(\put(45,136){\line(1,-1){21}})", R"(\put(7,134){\line(1,0){61}})", R"(\put(7,126){\line(1,0){61}})",
        R"(\put(7,118){\line(1,0){61}})", R"(\put(7,110){\line(1,0){53}})", R"(\put(7,102){\line(1,0){46}})",
        R"(\put(15,152){\shortstack{As}})", R"(\put(11,82){\shortstack{Ash}})", R"(\put(66,95){\shortstack{Asb}})",
        R"(\color{blue})", R"(\thinlines)", R"(\put(28,137){\line(0,1){17}})", R"(\put(15,90){\line(0,1){45}})",
        R"(\put(63,98){\line(0,1){17}})", R"(\put(75,115){\line(1,0){10}})", R"(\put(80,110){\line(0,1){10}})",
        R"(\put(80,135){\line(0,1){10}})", R"(\put(78,125){\shortstack{h1}})", R"(\put(45,85){\line(1,0){50}})",
        R"(\put(89,117){\line(0,1){28}})", R"(\put(89,80){\line(0,1){12}})", R"(\put(89,105){\shortstack{h}})",
        R"(\put(33,55){\line(1,0){30}})", R"(\put(56,50){\line(0,1){26}})", R"(\put(47,61){\shortstack{a}})",
        R"(\end{picture})", R"(\ \\[9pt])"}) {
    book << line << endl;
  }
}

// ------------------------------------------------------------------ registry row

namespace {

// The brief report and the book, which the first stage opens and the second closes.
// A file that cannot be opened ends the press, which names it with its reason; neither
// file takes its place.
// Mended: where the book could not be opened, the empty brief report opened before it
// was closed and so put in its place (the report of the last calculation cut to
// nothing). The press's files wait beside their places until it ends well.
bool open_files(Shell& s, const ModuleRow& row) {
  PATHANDNAMEF(s.lpath, row.report, s.path);
  if (!unit(8).open_write(s.path.text())) return false;
  PATHANDNAMEF(s.lpath, "zoq1001.tex         ", s.path);
  return unit(9).open_write(s.path.text());
}

// The brief report into the dialog, once the files of the press have taken their
// places (none where one failed).
void report_into_dialog(Shell& s, const ModuleRow& row) {
  if (!commit_files()) return;
  PATHANDNAMEF(s.lpath, row.report, s.path);
  RDPUTSTR(s.path, s.report_buffer);
  WDialogPutString(dlg119::kReport, from_gbk(s.report_buffer));
}

// Stage 1 (button 1114 of dialog 119): the files, the read-back, the least height, and
// dialog 120 in place of dialog 119. Stage 2 (button 1117 of dialog 120): the chosen
// height, dialog 119 again, filled from the file of stage 1, and the design.
void two_stages(Shell& s, int button) {
  const ModuleRow& row = *s.row();
  CorbelVars& v = s.calc_vars<CorbelVars>();
  if (button == dlg119::kCalculate) {
    if (!open_files(s, row)) return;
    WDialogPutString(dlg::kResult, "计算中。。。");
    WDialogPutString(dlg::kResult2, " ");
    DialogContext c{DialogMode::ReadBack, s.lpath, s.path, 1001, s.ierr, &s.bank};
    GPDLGCOR(c, v);
    // An input data file that could not be opened ends the press; a press that its
    // read-back refused goes on to name the input error first.
    if (!write_failures().empty() && s.ierr == 0) return;
    if (s.ierr > 0) {
      ERRDEALW(1001);
      return;
    }
    // The read-back accepted the press: its input data file waits to take its place with
    // the brief report and the book that the second stage closes (all or none; the second
    // stage fills the dialog from it), or the press ends with the files of the last
    // calculation as they were.
    if (!keep_data_file()) {
      unit(8).discard();
      unit(9).discard();
      return;
    }
    float least = 0.0f;
    if (!ZOQCORB1(v, least)) {
      report_into_dialog(s, row);
      return;
    }
    WDialogHide();
    WDialogUnload();
    WDialogLoad(120);
    WDialogPutString(dlg120::kMinimum, fixed(Line() << "计算出牛腿最小高度为:" << R(5, 0, least), 95));
    WDialogPutReal(dlg120::kHeight, static_cast<float>(static_cast<int>(least + 0.5f)), "(F5.0)");
    WDialogShow(-1, 125, 0, 2);
    return;
  }
  if (button != dlg120::kConfirm) return;
  float height = 0.0f;
  WDialogGetReal(dlg120::kHeight, height);
  // Mended: a non-finite value: a chosen height that leaves no effective depth divides
  // by h0 = 0 or less; asterisks: a height beyond F7.1. The dialog stays for another
  // value.
  if (!(height > static_cast<float>(v.IAS) + 1.0f) || !fits(7, 1, height)) {
    message_box("选定牛腿高度h必须大于as ！", "错误！");
    return;
  }
  WDialogHide();
  WDialogUnload();
  WDialogLoad(119);
  WDialogSize(-1, 235);
  s.pane = 0;
  DialogContext c{DialogMode::Fill, s.lpath, s.path, 1001, s.ierr, &s.bank};
  GPDLGCOR(c, v);
  WDialogShow(-1, 125, 0, 2);
  ZOQCORB2(v, height);
  unit(8).close();
  unit(9).close();
  report_into_dialog(s, row);
}

}  // namespace

void register_corbel(Registry& r) {
  r.add_dialog(dialog119());
  r.add_dialog(dialog120());
  ModuleRow m;
  m.code = 1001;
  m.report = "牛腿配筋构造设计.OUT";
  m.pane_open = 370;
  m.pane_closed = 235;
  InputItem& item = m.item;
  item.dialog = 119;
  item.height = 235;
  item.lock = 10;
  item.fill = fill_hook<CorbelVars>(1001, GPDLGCOR);
  m.preview.pane_height = 235;
  m.preview.blank = {dlg::kResult2, 1028};
  m.preview.draw = [](Shell& s) {
    int rule = 0;
    WDialogGetRadioButton(dlg119::kHalf, rule);
    if (rule == 1 || rule == 2) {
      WDialogFieldState(dlg119::kEdge, 3);
      s.fill_vars<CorbelVars>().ICH = rule;
    } else if (rule == 3) {
      WDialogFieldState(dlg119::kEdge, 1);
    }
    FIGCORBEL();
  };
  m.seq.button = dlg119::kCalculate;
  m.seq.more_buttons = {dlg120::kConfirm};
  m.seq.report_field = dlg119::kReport;
  m.seq.custom = two_stages;
  r.add(m);
}

}  // namespace zoq
