// Module 903, the design of an ordinary coupling beam: dialog 116, its dialog routine,
// the calculation ZOQLB and the registry row.
#include "walls/coupling.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/remedy.h"
#include "shared/section_limit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"
#include "walls/coupling_steps.h"
#include "walls/endbars.h"
#include "walls/face_bars.h"

namespace zoq {

namespace {

// Grade one at intensity 9, grades one to four and non-seismic, items of 6 bytes; the
// position is the grade code NF.
constexpr std::string_view kBeamGradeList = "9度1级  一级  二级  三级  四级非抗震";

}  // namespace

// ------------------------------------------------------------------ dialog resource

// The section on the left, the sizes, strengths and loads to its right, the three
// result lines under them; the brief report fills the pane below the closed height 150.
DialogResource dialog116() {
  using namespace dlg116;
  constexpr double kSize = 9000000.0;
  constexpr double kReal = 0.34028e39;
  // The report field holds the line of a web's side bars whole (9.2.13), 109 columns.
  DialogBuilder d(116, "ZOQ-903剪力墙连梁配筋计算", 440, 300, 1105);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 110, 98);

  d.frame(1001, "尺寸/mm(输入)", 120, 3, 100).cells({{0, 40}, {1, 48}});
  d.pair(1002, "b", kB, ControlKind::Integer, "200").range(0, kSize);
  d.pair(1004, "h", kH, ControlKind::Integer, "200").range(50, kSize);
  d.pair(1005, "a(a'=a)", kA, ControlKind::Spin, "40").range(0, 2147483647.0);
  d.pair(1006, "连梁净跨度", kSpan, ControlKind::Integer, "2000").range(0, kSize);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 224, 3, 100).cells({{0, 40}, {1, 48}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "纵筋", kBars, ControlKind::Menu);
  d.pair(1012, "箍筋", kStirrups, ControlKind::Menu);
  d.end_frame();

  // The seismic grade: its label over a row of its own, the list under it.
  d.frame(1013, "荷载(输入)", 328, 3, 97).cells({{0, 38}, {1, 48}});
  d.pair(1014, "M/kN·m", kM, ControlKind::Real, "0.00").range(0, kReal);
  d.pair(1015, "V/kN", kV, ControlKind::Real, "0.00").range(0, kReal);
  d.cells({{0, 80}}).cell(1016, "抗震等级(输入)");
  d.cells({{17, 70}}).cell(kGrade, ControlKind::Menu);
  d.end_frame();

  d.frame(1024, "输出结果", 120, 78, 305).rows(11, 13).cells({{0, 295, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kResult3, ControlKind::Result, "等待计算");
  d.gap(2).cells({{0, 70, 13}, {5, 70, 13}, {5, 70, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(1105, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 154, 430, 142);

  for (int id : {kM, kV}) d.control(id).format = "(F7.2)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(int b, int h) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({0, b, h, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
}

// A value for an Fw.d field of the input data file.
bool fits_file(const char* name, int w, int d, float value) {
  if (fits(w, d, value)) return true;
  message_box(std::string("输入的") + name + "太大！", "错误！");
  return false;
}

// The depth h: a whole number in the dialog, kept as a REAL in an F7.0 field of the
// input data file.
FieldRow<LbVars> depth_row() {
  using namespace dlg116;
  FieldRow<LbVars> r;
  r.id = kH;
  r.name = "H";
  r.format = F_(7, 0);
  r.slot = 6;
  r.put = [](const LbVars& v) { WDialogPutInteger(kH, static_cast<int>(v.H + 0.2f)); };
  r.put_default = [](const LbVars&) { WDialogPutInteger(kH, 400); };
  r.get = [](LbVars& v) {
    WDialogGetInteger(kH, v.IH);
    v.H = static_cast<float>(v.IH);
  };
  r.write = [](Unit& u, const LbVars& v) { u << F(7, 0, v.H); };
  r.target = [](LbVars& v) { return ListReader::Target(&v.H); };
  r.refused = [](const LbVars& v, const Limit& l) { return l.refuses(v.IH); };
  return r;
}

// The fields in the order they are read back, at their places in the record of the
// input data file; the checks across fields at their places.
FieldTable<LbVars> make_fields116() {
  using namespace dlg116;
  using V = LbVars;
  FieldTable<V> t("zoq-0903.TXT");
  // The reals are calculated as the input data file keeps them, so that the dialog
  // opened again gives the same result.
  t.calculated_as_kept();
  t.integer(kB, &V::B, I_(5), "B").at(1, 5).at_least(51, "厚度不能≤ 50 mm ！");
  t.integer(kSpan, &V::LN, I_(7), "Lo").at(1, 7).at_least(50, "输入的 跨度 不能小于允许值 50 mm！");
  // Mended: spans of 100 m and more printed asterisks in the F7.0 of the lines.
  t.at_most(99999, "输入的 跨度 不能大于允许值 99999 mm！");
  t.reads_own([](V& v) {
    WDialogGetInteger(kSpan, v.LN);
    v.Lo = static_cast<float>(v.LN);
  });
  t.real(kM, &V::M, F_(9, 2), "M", "(F9.2)").at(1, 9);
  // Mended: a force, moment or ratio that the input data file writes as 0 but that is
  // not 0 is refused (a non-finite value would follow from the 0 calculated, or a
  // result other than the one the value typed gives).
  t.refused_unless_kept("弯矩设计值应为 0 或不小于 0.01 kN·m！");
  t.real(kV, &V::V, F_(9, 2), "V", "(F7.2)").at(1, 8);
  t.refused_unless_kept("剪力设计值应为 0 或不小于 0.01 kN！");
  t.row(depth_row()).at_least(50, "输入的 h 不能小于允许值 50 mm！");
  t.grade(kConcrete, &V::IC, I_(5), "IC", concrete_grades()).at(1, 0);
  t.informs([](const V& v) { note_concrete_grade(v.IC); });
  const Choice<int> steel{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2};
  t.grade(kBars, &V::IS, I_(5), "IS", steel).at(1, 1);
  t.grade(kStirrups, &V::JS, I_(5), "JS", steel).at(1, 2);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kBars}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.IS)) ++ierr;
  });
  t.check({kConcrete, kStirrups}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.JS)) ++ierr;
  });
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 3).preset(35);
  // Mended: a was refused only when exactly 0. A blank field (-999) and an a of half the
  // depth or more (no lever arm h0 - a for the bars, no h0 for the stirrups) are refused.
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ++ierr;
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    refuse_if(v.IA > 0 && 2LL * v.IA >= v.IH, "钢筋中心至混凝土近边距离a不能≥ h/2 ！", ierr);
  });
  t.control(
       kGrade, &V::NF, I_(5), "NF",
       [](const V& v) { WDialogPutMenu(kGrade, kBeamGradeList, 6, 6, v.NF >= 1 && v.NF <= 6 ? v.NF : 2); },
       [](V& v) {
         int grade = 0;
         WDialogGetMenu(kGrade, grade);
         v.NF = grade >= 2 && grade <= 6 ? grade : 2;
       })
      .at(1, 4)
      .otherwise([](const V&) { WDialogPutMenu(kGrade, kBeamGradeList, 6, 6, 2); });
  t.check({kGrade}, [](V&, int& ierr) {
    int grade = 0;
    WDialogGetMenu(kGrade, grade);
    refuse_if(grade == 1, "抗震等级:9度1级暂不能选！", ierr);
  });
  // The field ranges keep M and V at 0 or above (a blank field reads -999); what the
  // input data file could not keep is refused.
  t.check({kM}, [](V& v, int& ierr) { refuse_if(v.M < 0.0f, "弯矩设计值不能小于 0 ！", ierr); });
  t.check({kV}, [](V& v, int& ierr) { refuse_if(v.V < 0.0f, "剪力设计值不能小于 0 ！", ierr); });
  t.check({kM}, [](V& v, int& ierr) {
    if (!fits_file("弯矩设计值", 9, 2, v.M)) ++ierr;
  });
  // Mended: asterisks: the dialog shows V again in F7.2, so that a V of 10,000 kN
  // and more came back as asterisks when the dialog was opened again.
  t.check({kV}, [](V& v, int& ierr) {
    if (!fits_file("剪力设计值", 7, 2, v.V)) ++ierr;
  });
  // Mended: a b or h of 10 m and more printed asterisks in the four digits of the
  // book's picture of the section; they are refused.
  t.check({kB}, [](V& v, int& ierr) { refuse_if(v.B > 9999, "输入的 b 不能大于允许值 9999 mm！", ierr); });
  t.check({kH}, [](V& v, int& ierr) { refuse_if(v.IH > 9999, "输入的 h 不能大于允许值 9999 mm！", ierr); });
  // Mended: a is written in three digits in the book (asterisks from 1 m).
  t.check({kA}, [](V& v, int& ierr) { refuse_if(v.IA > 999, "钢筋中心至混凝土近边距离不能大于 999 mm！", ierr); });
  t.note(" 这是ZOQ-WLB屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<LbVars>& fields116() {
  static const FieldTable<LbVars> t = make_fields116();
  return t;
}

}  // namespace

void GPDLGDLB(DialogContext& c, LbVars& v) {
  const bool from_file = fields116().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      v.Lo = static_cast<float>(v.LN);
      preview(v.B, static_cast<int>(v.H + 0.2f));
    }
    return;
  }
  fields116().read_back(c, v);
  WDialogSelect(116);
  preview(v.B, v.IH);
}

// ------------------------------------------------------------------ calculation

// Mended: M × 10⁶ of a moment of 10⁶ kN·m, which F9.2 of the input data file keeps,
// printed asterisks in the lines of A"s; every value of the lines is written by `widened`
// (its Fw.d where it fits, whole in a wider field otherwise).

namespace {

struct Beam {
  const LbVars& v;
  bool seismic;
  float b, a, h0, ratio;  // ratio: ln / h
  float fc, ft, fy, fyv, betac;
};

// Steps 1 and 2 of the book and the report: the inputs and the materials.
void input_lines(const Beam& s) {
  const LbVars& v = s.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << I(5, v.B) << "; h=" << widened(7, 0, v.H) << "; a=" << widened(7, 0, s.a) << "; h0=" << widened(7, 1, s.h0) << " mm"
         << endl;
  report << " Ln=" << widened(7, 0, v.Lo) << "mm; M=" << widened(9, 2, v.M) << "kN-m; V=" << widened(9, 2, v.V) << "kN" << endl;
  TEXHEADR(903, "zoq0903.pdf", "剪力墙连梁承载力设计");
  TEXFIG0101(8, v.B, static_cast<int>(v.H), 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.B) << R"(mm,\ h=)" << widened(5, 0, v.H) << R"(mm,\ a=a"=)" << I(3, v.IA) << R"(mm$,\ 连梁净跨$l_n=)"
       << widened(7, 0, v.Lo) << R"(mm$\\[9pt])" << endl;
  report << " C" << I(2, v.IC) << "; Fc=" << widened(6, 1, s.fc) << "; Fy=" << widened(6, 1, s.fy) << "; Fyv=" << widened(6, 1, s.fyv)
         << "MPa;";
  if (s.seismic) {
    report << I(2, v.NF - 1) << "级抗震等级" << endl;
  } else {
    report << "非抗震设计" << endl;
  }
  book << "混凝土C" << I(2, v.IC) << R"(,\ 墙端纵筋强度)" << I(3, v.IS) << R"(MPa,\ 分布筋强度)" << I(3, v.JS)
       << R"(MPa\\[9pt])" << endl;
  book << "$M=" << widened(7, 2, v.M) << R"(kN\bullet m,\ V=)" << widened(9, 2, v.V) << R"(kN,\ $)";
  if (s.seismic) {
    book << "抗震等级=" << I(2, v.NF - 1) << R"(\\[9pt])" << endl;
  } else {
    book << "非抗震设计" << R"(\\[9pt])" << endl;
  }
  report << " Ac=" << widened(11, 0, s.b * v.H) << "mm^2" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①受弯承载力计算\\[9pt])" << endl;
}

// The longitudinal steel of one face and its design ratio ρ (on b h0).
struct Flexure {
  float as = 0;
  float rho = 0;
  float bars_rho = 0;  // the ratio of the bars given on b h0; the design's where none are
  std::string reminder;  // the words of JGJ 3 7.2.25's reminder for the second result line
};

// JGJ 3-2010 7.2.25: the longitudinal steel of one face "宜" keep to 0.6 % (ln/h up to
// 1.0), 1.2 % (up to 2.0) and 1.5 % (up to 2.5) in seismic design and to 2.5 % otherwise
// (a seismic beam of ln/h above 2.5, a frame beam's 2.5 % of GB 50010 11.3.7); the ratio
// of the bars given above it is a reminder (the section is the engineer's), in both files
// and the result line; returns the words of the result line, or "".
// Mended: a ratio above it was given without a word.
// Mended: the reminder took the ratio of the area worked out, not that of the bars given
// (b 200, h 400, a 55, ln 900, M 170.3: 2.36 % where 2φ36 give 2.95 %), and it was said in
// the brief report and the book alone.
std::string greatest_ratio_reminder(const Beam& s, float rho) {
  float most = 0.025f;
  if (s.seismic && s.ratio <= 1.0f) most = 0.006f;
  else if (s.seismic && s.ratio <= 2.0f) most = 0.012f;
  else if (s.seismic && s.ratio <= 2.5f) most = 0.015f;
  if (!(rho > most)) return "";
  const int places = decimals_below(100.0f * most, 100.0f * rho, 2);
  const Field ratio = widened(places + 4, places, 100.0f * rho);
  brief_report() << " 提示：单侧纵筋配筋率ρ=" << ratio << "%，大于最大配筋率" << widened(4, 1, 100.0f * most)
                 << "%(高规7.2.25条)，宜加大截面" << endl;
  calc_book() << R"(提示：单侧纵筋配筋率$\rho=)" << ratio << R"(\%$，大于最大配筋率)"
              << widened(4, 1, 100.0f * most) << R"(\%(高规7.2.25条)，宜加大截面\\[9pt])" << endl;
  return Line() << ";ρ>最大配筋率" << widened(1, 1, 100.0f * most) << "%,宜加大截面";
}

// The minimum ratio of a coupling beam by its span-to-depth ratio (GB 50010 11.7.11):
// the larger of the row's floor and its ft/fy term.
float least_ratio(const Beam& s) {
  float floor = 0.002f;
  float factor = 0.45f;
  if (s.seismic && s.ratio > 0.5f && s.ratio <= 1.5f) {
    floor = 0.0025f;
    factor = 0.55f;
  } else if (s.seismic && s.ratio > 1.5f && s.v.NF == 2) {
    floor = 0.003f;
    factor = 0.65f;
  } else if (s.seismic && s.ratio > 1.5f && s.v.NF == 3) {
    floor = 0.0025f;
    factor = 0.55f;
  }
  const float by_ft = factor * s.ft / s.fy;
  return by_ft > floor ? by_ft : floor;
}

// The area of one face by formula 11.7.7 (6.2.10-1 without seismic design) for bars a from
// the faces: the lever arm h0 - a with h0 = h - a.
float flexure_area(const Beam& s, float a) {
  const float lever = s.fy * ((s.v.H - a) - a);
  return s.seismic ? 0.75f * s.v.M * 1.0e6f / lever : s.v.M * 1.0e6f / lever;
}

// The section limit of the shear at an effective depth h0, N (step 6's value); the lines
// that the coefficient of GB 50010 6.3.1 writes are the caller's to put back.
float limit_at(const Beam& s, float h0) {
  if (!s.seismic) return non_seismic_section_coefficient(h0, s.v.B).k * s.fc * s.betac * s.b * h0;
  const float k = seismic_coupling_limit(s.ratio).k;
  return k / 0.85f * s.fc * s.betac * s.b * h0;
}

// Steps 2 to 4: the longitudinal steel of one face, raised to the minimum ratio.
Flexure longitudinal_steel(const Beam& s) {
  const LbVars& v = s.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  float as = 0.0f;
  if (s.seismic) {
    // GB 50010 11.7.7 with γRE = 0.75 for flexure.
    as = flexure_area(s, s.a);
    report << " A\"s=γRE×M/[Fy(h0-a)]=" << widened(4, 2, 0.75f) << "×" << widened(12, 0, v.M * 1.0e6f) << "/[" << widened(4, 0, s.fy)
           << "×(" << widened(5, 0, s.h0) << "-" << I(3, v.IA) << ")]=" << widened(11, 1, as) << "mm^2" << endl;
    book << R"(据混凝土规范式(11.7.7)\\[9pt])" << endl;
    book << R"($A_s=\frac{\gamma_{RE}M}{f_y(h_0-a")}=\frac{0.75\times)" << widened(7, 2, v.M) << R"(\times10^6}{)"
         << widened(4, 0, s.fy) << R"(\times()" << widened(6, 1, s.h0) << "-" << I(3, v.IA) << ")}=" << widened(11, 1, as)
         << R"(mm^2$\\[9pt])" << endl;
  } else {
    as = flexure_area(s, s.a);
    report << " A\"s=M/[Fy(h0-a)]=" << widened(12, 0, v.M * 1.0e6f) << "/[" << widened(4, 0, s.fy) << "×(" << widened(5, 0, s.h0) << "-"
           << I(3, v.IA) << ")]=" << widened(11, 1, as) << "mm^2" << endl;
    book << R"(据混凝土规范式(6.2.10-1)\\[9pt])" << endl;
    book << R"($A_s=\frac{M}{f_y(h_0-a")}=\frac{)" << widened(7, 2, v.M) << R"(\times10^6}{)" << widened(4, 0, s.fy)
         << R"(\times()" << widened(5, 0, s.h0) << "-" << I(3, v.IA) << ")}=" << widened(11, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  float rho = as / (s.b * s.h0);
  // Mended: asterisks: the area and its ratio of a large moment on a shallow lever arm
  // (h0 - a of a few mm) overflowed F10.1 and F7.4, and the least area ρmin b h of a
  // section of 9999 × 9999 the F7.1 of the book; they print whole.
  report << " 算出的As=" << widened(10, 1, as) << "mm^2; ρ=" << widened(7, 4, rho) << endl;

  book << "跨高比$l_n/h=" << widened(8, 0, v.Lo) << "/" << widened(6, 0, v.H) << "=" << widened(5, 2, s.ratio) << R"($\\[9pt])" << endl;
  // Mended: ln/h of 5 itself gave no hint; JGJ 3-2010 7.1.3 designs coupling beams of a
  // span-to-depth ratio not below 5 ("不小于5") as frame beams.
  if (s.ratio >= 5.0f) {
    book << (s.ratio > 5.0f ? R"(提示！跨高比$l_n/h>5$)" : R"(提示！跨高比$l_n/h=5$)") << R"(,\ 应退出，然后按框架梁计算。\\[9pt])"
         << endl;
  }

  // The minimum ratio of a coupling beam by its span-to-depth ratio (GB 50010 11.7.11).
  // Each row is at least both terms of Table 8.5.1 for the bars in tension, 0.20 % and 45
  // ft/fy (0.002 and 0.45 ft/fy at the least), and is taken on the whole section b h as
  // the table takes it: the bars of either face, in tension under the reversed moments,
  // hold the table's minimum with the clause's.
  const float rho_min = least_ratio(s);
  const float as_min = rho_min * s.b * v.H;
  report << " 构造要求的ρmin=" << widened(10, 4, rho_min) << endl;
  book << R"(构造要求的$\rho_{min}=)" << widened(10, 4, rho_min) << R"(,\ A_{s,min}=)" << widened(7, 1, as_min)
       << R"(mm^2$\\[9pt])" << endl;
  // Mended: the ratio on b h0 was compared with ρmin and As raised to ρmin b h only below
  // it, so that an As between ρmin b h0 and ρmin b h was kept, short of the minimum; GB
  // 50010 8.5.1 takes the minimum ratio of a flexural member on the whole section b h.
  if (as < as_min) {
    rho = rho_min;
    as = as_min;
    report << " 按构造要求实配的ρ=" << widened(10, 4, rho_min) << "; As=" << widened(9, 1, as) << "mm^2" << endl;
  }
  return {as, rho, rho, ""};
}

// The decimals that show a clear spacing below its limit as below it.
int spacing_places(const FaceBars& f) { return decimals_below(f.clear, face_clear_limit(f.d), 1); }

// The figures of the clear spacing of one row, "(b-2×a)/(n-1)-d=".
std::string spacing_terms(const Beam& s, const FaceBars& f, bool book = false) {
  return Line() << "(" << widened(1, s.v.B) << "-2" << (book ? R"(\times )" : "×") << widened(1, s.v.IA) << ")/" << widened(1, f.n - 1) << "-"
                << widened(1, f.d) << "=";
}

// The reason why the width's group gives way to another arrangement, with the group
// taken, in both files. `width` is null where n0 bars of 28 mm fall short of As.
void change_lines(const Beam& s, const FaceBars* width, int n0, const FaceBars& taken) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (width == nullptr) {
    const float na = static_cast<float>(n0) * picked_bar_area(28);
    report << " 配置" << I(2, n0) << "φ28,As=" << widened(8, 1, na) << "mm^2<As，改配" << I(2, taken.n) << "φ" << I(2, taken.d)
           << endl;
    book << "配置" << I(2, n0) << "φ28,$A_s=" << widened(8, 1, na) << "mm^2<A_s$，改配" << I(2, taken.n) << "φ" << I(2, taken.d)
         << R"(\\[9pt])" << endl;
  } else if (!cover_fits(*width)) {
    const float c = s.a - static_cast<float>(width->d) / 2.0f;
    report << " 纵筋保护层a-d/2=" << widened(5, 1, c) << "mm<d=" << I(2, width->d) << "mm(混凝土规范8.2.1条)，改配" << I(2, taken.n)
           << "φ" << I(2, taken.d) << endl;
    book << "纵筋保护层$a-d/2=" << widened(5, 1, c) << "mm<d=" << I(2, width->d) << R"(mm$(混凝土规范8.2.1条)，改配)"
         << I(2, taken.n) << "φ" << I(2, taken.d) << R"(\\[9pt])" << endl;
  } else {
    const int p = spacing_places(*width);
    const Field clear = widened(p + 3, p, width->clear);
    const Field least = widened(p + 3, p, face_clear_limit(width->d));
    report << " 纵筋净距(b-2a)/(n-1)-d=" << spacing_terms(s, *width) << clear << "mm<" << least << "mm(混凝土规范9.2.1条)，改配"
           << I(2, taken.n) << "φ" << I(2, taken.d) << endl;
    book << "纵筋净距$(b-2a)/(n-1)-d=" << spacing_terms(s, *width, true) << clear << "mm<" << least
         << R"(mm$(混凝土规范9.2.1条)，改配)" << I(2, taken.n) << "φ" << I(2, taken.d) << R"(\\[9pt])" << endl;
  }
  if (!taken.two_layers()) return;
  const int inner = taken.n - taken.outer;
  report << " 分两排：外排" << I(2, taken.outer) << "φ" << I(2, taken.d) << "，内排" << I(2, inner) << "φ"
         << I(2, taken.d) << "，外排中心距边缘" << widened(5, 1, taken.outer_a) << "mm，排间净距"
         << widened(4, 1, taken.pitch - static_cast<float>(taken.d)) << "mm，合力点距边缘a=" << widened(4, 1, s.a) << "mm"
         << endl;
  book << "分两排：外排" << I(2, taken.outer) << "φ" << I(2, taken.d) << "，内排" << I(2, inner) << "φ"
       << I(2, taken.d) << "，外排中心距边缘" << widened(5, 1, taken.outer_a) << "mm，排间净距"
       << widened(4, 1, taken.pitch - static_cast<float>(taken.d)) << "mm(混凝土规范9.2.1条)，合力点距边缘$a="
       << widened(4, 1, s.a) << R"(mm$\\[9pt])" << endl;
}

// The least a, whole millimetres above the a taken and not below `from`, at which the
// design worked again takes
// bars that hold their area, their cover and their clear spacing (the width's group or
// another arrangement): a larger a shortens the lever arm h0 - a, and the area grows with
// it. None where no a below h/2 (the dialog's bound) does, or where the shear that met the
// section limit at the a taken would fail it (h0 shorter).
// Mended: the a named was the 1.5 d of the bars kept at the a taken (b 312, h 240, ln 3000,
// M 150, V 400: "需a≥42.0mm", at a 42 As 2670.9 mm² no longer fits: "纵筋量太大，截面放不下"),
// and it could not be typed where 1.5 d is not whole ("需a≥37.5mm").
std::optional<int> first_mending_a(const Beam& s, int n0, int from) {
  const float v = s.v.V * 1000.0f;
  const bool limit_met = v <= limit_at(s, s.h0);
  const float least = least_ratio(s) * s.b * s.v.H;
  for (int a = std::max(s.v.IA + 1, from); 2 * a < static_cast<int>(s.v.H) && a <= 999; ++a) {
    const float fa = static_cast<float>(a);
    if (limit_met && v > limit_at(s, s.v.H - fa)) return std::nullopt;
    const float as = std::max(flexure_area(s, fa), least);
    int d = 0;
    float na = 0.0f;
    const bool holds = DETDIMA(d, n0, as, na, 12);
    const FaceBars width = one_row(s.b, fa, n0, d);
    if ((holds && cover_fits(width) && spacing_fits(width)) || other_arrangement(s.b, fa, as, n0)) return a;
  }
  return std::nullopt;
}

// The same, the lines that the steps write on the way put back as they were.
std::optional<int> mending_a(const Beam& s, int n0, int from) {
  const LinesKept kept;
  return first_mending_a(s, n0, from);
}

// The rules that the width's group keeps its bars against where no arrangement fits: its
// cover (8.2.1-1) and its clear spacing (9.2.1-3), each not met with what it needs, in
// both files; returns the words of the result line.
std::string not_met_lines(const Beam& s, const FaceBars& width, int n0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  std::string words;
  const float fd = static_cast<float>(width.d);
  if (!cover_fits(width)) {
    const float c = s.a - fd / 2.0f;
    // From the a at which the bars kept have their cover (1.5 d, whole millimetres up).
    if (const std::optional<int> a = mending_a(s, n0, static_cast<int>(need_up(1.5 * width.d, 0)))) {
      report << " 纵筋保护层a-d/2=" << widened(5, 1, c) << "mm<d=" << I(2, width.d) << "mm，不满足混凝土规范8.2.1条，需a≥"
             << I(3, *a) << "mm" << endl;
      book << "纵筋保护层$a-d/2=" << widened(5, 1, c) << "mm<d=" << I(2, width.d) << R"(mm$，不满足混凝土规范8.2.1条，需$a\geq )"
           << I(3, *a) << R"(mm$\\[9pt])" << endl;
      words = Line() << ";保护层不满足,需a≥" << widened(1, *a) << "mm";
    } else {
      report << " 纵筋保护层a-d/2=" << widened(5, 1, c) << "mm<d=" << I(2, width.d)
             << "mm，不满足混凝土规范8.2.1条，增大a后纵筋随之增加仍放不下，应加大截面" << endl;
      book << "纵筋保护层$a-d/2=" << widened(5, 1, c) << "mm<d=" << I(2, width.d)
           << R"(mm$，不满足混凝土规范8.2.1条，增大a后纵筋随之增加仍放不下，应加大截面\\[9pt])" << endl;
      words = ";保护层不满足,应加大截面";
    }
  }
  if (!spacing_fits(width)) {
    const int p = spacing_places(width);
    const Field clear = widened(p + 3, p, width.clear);
    const Field least = widened(p + 3, p, face_clear_limit(width.d));
    report << " 纵筋净距(b-2a)/(n-1)-d=" << spacing_terms(s, width) << clear << "mm<" << least << "mm，不满足混凝土规范9.2.1条"
           << endl;
    book << "纵筋净距$(b-2a)/(n-1)-d=" << spacing_terms(s, width, true) << clear << "mm<" << least
         << R"(mm$，不满足混凝土规范9.2.1条\\[9pt])" << endl;
    // Mended: a spacing below 1 mm was written without the digit before its point
    // ("钢筋净距.0mm<33.0mm"); the field holds it.
    std::string shown = widened(p + 3, p, width.clear).text;
    shown.erase(0, shown.find_first_not_of(' '));
    words += Line() << ";钢筋净距" << shown << "mm<" << widened(1, p, face_clear_limit(width.d))
                    << "mm,不满足9.2.1条";
  }
  return words;
}

// Step 5: the bars of one face by the width; their diameter for the stirrup spacing.
// Mended: the bars were held to their clear spacing only where their cover failed (b 300,
// a 50, HRB400, M 400: 4φ28 with (300 - 2 × 50)/3 - 28 = 38.7 mm clear for the 42 mm of
// GB 50010 9.2.1-3). The width's group is taken where it holds As, its cover and its
// clear spacing; otherwise the first arrangement that does (more bars of a smaller
// diameter, fewer of a larger one, two layers), or the group is kept and the rules it
// misses are not met, with what they need.
int longitudinal_bars(const Beam& s, Flexure& f) {
  const float as = f.as;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int n0 = s.v.B <= 200 ? 2 : s.v.B <= 250 ? 3 : 4;
  int d = 0;
  float na = 0.0f;
  // Mended: the bars began at 6 mm (b 200, h 300, ln 750, grade three, M 5: 2φ10); GB
  // 50010 9.4.7 asks the bars above and below an opening for at least two of 12 mm
  // ("不应少于2根直径不小于12mm"), 11.7.11-1 a coupling beam's face for 2φ12.
  const bool holds = DETDIMA(d, n0, as, na, 12);
  if (holds && d == 12 && static_cast<float>(n0) * 78.5f >= as) {
    report << " 据混凝土规范9.4.7条、11.7.11条，连梁上、下纵筋不应少于2根直径12mm的钢筋，取d=12mm" << endl;
    book << R"(据混凝土规范9.4.7条、11.7.11条，连梁上、下纵筋不应少于2根直径12mm的钢筋，取$d=12$mm\\[9pt])" << endl;
  }
  const FaceBars width = one_row(s.b, s.a, n0, d);
  FaceBars face = width;
  std::string verdict;
  if (!holds || !cover_fits(width) || !spacing_fits(width)) {
    if (const std::optional<FaceBars> other = other_arrangement(s.b, s.a, as, n0)) {
      change_lines(s, holds ? &width : nullptr, n0, *other);
      face = *other;
    } else if (!holds) {
      // Mended: n bars of 28 mm that fall short of As were given as a design; the steel
      // does not fit into the width, as for the wall ends.
      report << " As=" << widened(12, 1, as) << ",纵筋量太大，截面放不下。" << endl;
      book << "$A_s=" << widened(12, 1, as) << R"(mm^2$纵筋量太大，截面放不下。\\[9pt])" << endl;
      WDialogPutString(dlg::kResult, fixed(Line() << "As=" << widened(12, 1, as) << ",纵筋量太大，截面放不下。", 95));
      return d;
    } else {
      verdict = not_met_lines(s, width, n0);
    }
  }
  report << " 算得As=A\"s=" << widened(10, 1, as) << " mm^2,配置" << I(2, face.n) << "φ" << I(2, face.d) << ",As="
         << widened(10, 1, face.area) << "mm^2" << endl;
  book << "根据梁宽算得配置" << I(2, face.n) << "φ" << I(2, face.d) << R"(,\ $A_s=)" << widened(10, 1, face.area)
       << R"(mm^2$\\[9pt])" << endl;
  // Mended: the ratio shown was that of the area worked out, not that of the bars given
  // (b 200, h 400, a 55, ln 900, M 170.3: "配 2φ36,As=2035.8mm^2;ρ=2.36%" where 2φ36 give
  // 2035.8/(200 × 345) = 2.95 %): it is the bars' own on b h0.
  f.bars_rho = face.area / (s.b * s.h0);
  std::string text = squeezed(Line() << "配" << I(2, face.n) << "φ" << I(2, face.d) << ",As=" << widened(8, 1, face.area)
                                     << "mm^2;ρ=" << widened(6, 2, f.bars_rho * 100.0f) << "%",
                              2);
  if (face.two_layers()) verdict = Line() << ";两排" << widened(1, face.outer) << "+" << widened(1, face.n - face.outer);
  // The reminder of the largest ratio follows the bars' verdicts where the line holds it,
  // else the second result line's.
  const std::string reminder = greatest_ratio_reminder(s, f.bars_rho);
  if (gbk_width(std::string(rtrim(text)) + verdict + reminder) <= 95) {
    verdict += reminder;
  } else {
    f.reminder = reminder;
  }
  WDialogPutString(dlg::kResult, verdict.empty() ? text : fixed(std::string(rtrim(text)) + verdict, 95));
  return face.d;
}

// Step 6: the section limit of the shear, N.
float section_limit(const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const LbVars& v = s.v;
  book << R"(②受剪承载力计算\\[9pt])" << endl;
  if (!s.seismic) {
    // GB 50010 6.3.1, the coefficient by hw/b with hw = h0.
    const SectionCoefficient c = non_seismic_section_coefficient(s.h0, v.B);
    const float limit = c.k * s.fc * s.betac * s.b * s.h0;
    report << " [V]=s×βc×Fc×b×h0=" << c.text << "×" << widened(4, 2, s.betac) << "×" << widened(4, 1, s.fc) << "×"
           << I(5, v.B) << "×" << widened(5, 0, s.h0) << "=" << widened(9, 1, limit / 1000.0f) << "kN" << endl;
    book << "$" << c.text << R"(\beta_cf_cbh_0=)" << c.text << R"(\times)" << widened(4, 2, s.betac) << R"(\times)"
         << widened(4, 1, s.fc) << R"(\times)" << I(5, v.B) << R"(\times)" << widened(5, 0, s.h0) << "="
         << widened(9, 2, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
    return limit;
  }
  const bool slender = s.ratio > 2.5f;
  const float k = slender ? 0.20f : 0.15f;
  const float limit = limit_at(s, s.h0);
  report << " Ln/H=" << widened(6, 2, s.ratio) << "; [V]=s×βc×Fc×b×h0/0.85=" << widened(4, 2, k) << "×" << widened(4, 2, s.betac) << "×"
         << widened(4, 1, s.fc) << "×" << I(5, v.B) << "×" << widened(5, 0, s.h0) << "/0.85=" << widened(9, 1, limit / 1000.0f) << "kN"
         << endl;
  book << (slender ? R"($\frac{0.20\beta_cf_cbh_0}{\gamma_{RE}}=\frac{0.20\times)"
                   : R"($\frac{0.15\beta_cf_cbh_0}{\gamma_{RE}}=\frac{0.15\times)")
       << endl;
  book << widened(4, 2, s.betac) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << I(5, v.B) << R"(\times)" << widened(5, 0, s.h0)
       << "}{0.85}=" << widened(9, 2, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  return limit;
}

// Step 9: the stirrup area per unit length (GB 50010 11.7.9), mm²/mm.
// Mended: asterisks: the demand of a wide section (b of 9998-9999 mm, the concrete term
// alone some 20 mm²/mm, negative where it carries the shear) overflowed the F5.3 of the
// book; it prints whole.
float stirrup_demand(const Beam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const LbVars& v = s.v;
  const float vn = v.V * 1000.0f;
  if (!s.seismic) return (vn - 0.7f * s.ft * s.b * s.h0) / (s.fyv * s.h0);
  if (s.ratio > 2.5f) {
    const float asv = (0.85f * vn - 0.42f * s.ft * s.b * s.h0) / (s.fyv * s.h0);
    report << " Asv/s=(γRE×V-0.42Ft×b×h0)/(Fyv×h0)" << endl;
    report << " =(" << widened(6, 4, 0.85f) << "×" << widened(9, 0, vn) << "-0.42×" << widened(4, 2, s.ft) << "×" << I(4, v.B) << "×"
           << widened(5, 0, s.h0) << ")/(" << widened(4, 0, s.fyv) << "×" << widened(5, 0, s.h0) << ")=" << widened(10, 3, asv)
           << "mm^2/mm" << endl;
    book << R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-0.42f_tbh_0}{f_{yv}h_0})" << R"($\\[9pt])" << endl;
    book << R"(\indent$=\frac{0.85\times)" << widened(10, 0, vn) << R"(-0.42\times)" << widened(4, 2, s.ft) << R"(\times)"
         << I(5, v.B) << R"(\times)" << widened(6, 0, s.h0) << "}{" << widened(4, 0, s.fyv) << R"(\times)" << widened(5, 0, s.h0)
         << "}=" << widened(5, 3, asv) << R"(mm^2/mm$\\[9pt])" << endl;
    return asv;
  }
  const float asv = (0.85f * vn - 0.38f * s.ft * s.b * s.h0) / (0.9f * s.fyv * s.h0);
  report << " Asv/s=(γRE×V-0.38Ft×b×h0)/(0.9Fyv×h0)" << endl;
  report << " =(" << widened(6, 4, 0.85f) << "×" << widened(9, 0, vn) << "-0.38×" << widened(4, 2, s.ft) << "×" << I(4, v.B) << "×"
         << widened(5, 0, s.h0) << ")/(0.9×" << widened(4, 0, s.fyv) << "×" << widened(5, 0, s.h0) << ")=" << widened(10, 3, asv)
         << "mm^2/mm" << endl;
  book << R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-0.38f_tbh_0})" << R"({0.9f_{yv}h_0}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{0.85\times)" << widened(10, 0, vn) << R"(-0.38\times)" << widened(4, 2, s.ft) << R"(\times)"
       << I(5, v.B) << R"(\times)" << widened(6, 0, s.h0) << R"(}{0.9\times)" << widened(4, 0, s.fyv) << R"(\times)"
       << widened(5, 0, s.h0) << "}=" << widened(9, 3, asv) << R"(mm^2/mm$\\[9pt])" << endl;
  return asv;
}

// GB 50010 9.2.9-3: a beam without seismic design whose shear passes 0.7 ft b h0 holds
// its stirrups to ρsv = Asv/(b s) ≥ 0.24 ft/fyv, an Asv/s of at least ρsv,min b. A
// demand below it is raised to it, with its lines; otherwise the demand stands.
// Mended: the stirrups were spaced by the shear alone and then held only to 150 mm, so
// that a shear just above 0.7 ft b h0 gave stirrups below the least ratio (399 × 600,
// C25, HPB300, V 205 kN: φ6@150, ρsv 0.0945 % for 0.113 %; s ≤ 125.5 mm).
float least_ratio_demand(const Beam& s, float asv) {
  const float vn = s.v.V * 1000.0f;
  const float concrete = 0.7f * s.ft * s.b * s.h0;
  if (s.seismic || !(vn > concrete)) return asv;
  const float rho_min = 0.24f * s.ft / s.fyv;
  const float least = rho_min * s.b;
  if (asv >= least) return asv;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " V>0.7Ft×b×h0=" << widened(9, 1, concrete / 1000.0f) << "kN; ρsv,min=0.24Ft/Fyv=0.24×" << widened(4, 2, s.ft)
         << "/" << widened(4, 0, s.fyv) << "=" << widened(6, 3, 100.0f * rho_min) << "%" << endl;
  report << " Asv/s=" << widened(10, 3, asv) << "<ρsv,min×b=" << widened(10, 3, least) << "mm^2/mm, 取Asv/s=ρsv,min×b"
         << endl;
  book << R"($V>0.7f_tbh_0=0.7\times)" << widened(4, 2, s.ft) << R"(\times)" << I(5, s.v.B) << R"(\times)" << widened(5, 0, s.h0)
       << "=" << widened(9, 1, concrete / 1000.0f) << R"(kN$,\ 据混凝土规范9.2.9条,\ $\rho_{sv,min}=0.24\frac{f_t}{f_{yv}}=0.24\times\frac{)"
       << widened(4, 2, s.ft) << "}{" << widened(4, 0, s.fyv) << "}=" << widened(6, 3, 100.0f * rho_min) << R"(\%$\\[9pt])"
       << endl;
  book << R"($\frac{A_{sv}}{s}=)" << widened(6, 3, asv) << R"(<\rho_{sv,min}b=)" << widened(6, 3, least)
       << R"(mm^2/mm$,\ 取$\frac{A_{sv}}{s}=\rho_{sv,min}b$\\[9pt])" << endl;
  return least;
}

// GB 50010 11.3.8 (by 11.7.11-3 for coupling beams, "不宜"): the legs of the stirrups at
// most max(200, 20d) apart at grade one, max(250, 20d) at grades two and three, 300 mm at
// four; the legs across the width stand b - 2a apart at the outer bars. A count by the
// width that leaves them wider is raised, with its line.
// Mended: wide beams kept two or three legs whatever their width (b 800, grade one: two
// legs 730 mm apart).
int legs_by_their_spacing(const Beam& s, int nv, int dv) {
  if (!s.seismic) return nv;
  const float d20 = 20.0f * static_cast<float>(dv);
  const float most = s.v.NF == 2 ? std::max(200.0f, d20) : s.v.NF <= 4 ? std::max(250.0f, d20) : 300.0f;
  const float across = s.b - 2.0f * s.a;
  int legs = nv;
  while (legs < 9 && across / static_cast<float>(legs - 1) > most) ++legs;
  if (legs == nv) return nv;
  brief_report() << " 据混凝土规范11.3.8条，箍筋肢距不宜大于" << widened(4, 0, most) << "mm，(b-2a)/(n-1)="
                 << widened(6, 1, across / static_cast<float>(legs - 1)) << "mm，取" << I(1, legs) << "肢" << endl;
  calc_book() << "据混凝土规范11.3.8条，箍筋肢距不宜大于" << widened(4, 0, most) << R"(mm，$(b-2a)/(n-1)=)"
              << widened(6, 1, across / static_cast<float>(legs - 1)) << "mm$，取" << I(1, legs) << R"(肢\\[9pt])" << endl;
  return legs;
}

// Steps 8 to 11: the stirrups; the text of field 1028.
std::string stirrups(const Beam& s, int dl, float rho) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const LbVars& v = s.v;
  int nv = 2;
  int dv = 8;
  if (!s.seismic) {
    nv = v.B >= 400 ? 3 : 2;
    dv = v.H > 800.0f ? 8 : 6;
  } else if (v.NF == 2) {
    nv = v.B > 250 ? 3 : 2;
    dv = 10;
  } else {
    nv = v.B > 300 ? 3 : 2;
  }
  // Mended: Table 11.3.6-2's note raises the least diameter of the stirrups by 2 mm where
  // the longitudinal tension steel passes 2 % ("应"); it was not applied.
  if (s.seismic && rho > 0.02f) {
    dv += 2;
    report << " 纵筋配筋率ρ=" << widened(6, 2, 100.0f * rho) << "%>2%，据混凝土规范表11.3.6-2注，箍筋最小直径增大2mm，取"
           << I(2, dv) << "mm" << endl;
    book << R"(纵筋配筋率$\rho=)" << widened(6, 2, 100.0f * rho) << R"(\%>2\%$，据混凝土规范表11.3.6-2注，箍筋最小直径增大2mm，取)"
         << I(2, dv) << R"(mm\\[9pt])" << endl;
  }
  nv = legs_by_their_spacing(s, nv, dv);
  const float asv = least_ratio_demand(s, stirrup_demand(s));
  book << "按构造配：" << I(1, nv) << "肢直径" << I(2, dv) << R"(mm箍筋\\[9pt])" << endl;
  float sp = 150.0f;
  if (asv > 0.0f) {
    sp = static_cast<float>(nv) * 0.25f * 3.1416f * static_cast<float>(dv * dv) / asv;
    report << " Asv/s=" << widened(10, 3, asv) << " mm;配置" << I(1, nv) << "肢直径" << I(2, dv) << "mm钢筋" << endl;
    report << " 算出的s=" << widened(10, 1, sp) << " mm" << endl;
    book << "算出的箍筋间距Smax=" << widened(6, 0, sp) << R"(mm\\[9pt])" << endl;
    if (sp < 100.0f) {
      sp = 100.0f;
      const float need = std::sqrt(asv * 400.0f / (static_cast<float>(nv) * 3.1416f));
      report << " 设箍筋间距S=100mm，则箍筋直径应不小于" << widened(5, 1, need) << "mm" << endl;
      book << "设箍筋间距S=100mm，则箍筋直径应不小于" << widened(5, 1, need) << R"(mm\\[9pt])" << endl;
      // Mended: the diameter was the whole part of the one needed plus 1 (11, 13, 15 mm
      // ... are not stocked); it is the next standard diameter not below it.
      int stocked = 0;
      for (int d : {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}) {
        if (static_cast<float>(d) >= need) {
          stocked = d;
          break;
        }
      }
      if (stocked == 0) {
        report << " 箍筋直径需大于50mm，截面放不下，应加大截面" << endl;
        book << R"(箍筋直径需大于50mm，截面放不下，应加大截面\\[9pt])" << endl;
        return "箍筋直径需大于50mm，截面放不下，应加大截面";
      }
      dv = stocked;
      report << " 取标准箍筋直径" << I(2, dv) << "mm" << endl;
      book << "取标准箍筋直径" << I(2, dv) << R"(mm\\[9pt])" << endl;
      report << " 箍筋配置" << I(1, nv) << "肢直径" << I(2, dv) << "mm钢筋,s=" << widened(4, 0, 100.0f) << "mm" << endl;
      book << "箍筋配置" << I(1, nv) << "肢直径" << I(2, dv) << "mm钢筋,s=" << widened(4, 0, 100.0f) << R"(mm\\[9pt])" << endl;
    }
  } else {
    report << " 剪力小，按构造配箍筋：" << I(1, nv) << "肢直径" << I(2, dv) << "mm钢筋" << endl;
    book << R"(剪力小，按构造配箍筋\\[9pt])" << endl;
  }

  float smax = 150.0f;
  if (s.seismic) {
    const float fdl = static_cast<float>(dl);
    if (v.NF == 2) smax = std::min(100.0f, 6.0f * fdl);
    if (v.NF == 3) smax = std::min(100.0f, 8.0f * fdl);
    // Mended: grades three and four took 150 mm whatever the bars; GB 50010 Table
    // 11.3.6-2 (by 11.7.11 for coupling beams) bounds their spacing by 8d too.
    if (v.NF >= 4) smax = std::min(150.0f, 8.0f * fdl);
    if (v.H / 4.0f < smax) smax = v.H / 4.0f;
  }
  report << " 构造要求的最大箍筋间距Smax=" << widened(10, 1, smax) << " mm" << endl;
  book << "构造要求的最大箍筋间距Smax=" << widened(6, 0, smax) << R"(mm\\[9pt])" << endl;
  // Mended: below Smax both files advised "应加粗箍筋直径，以达到构造要求的最大箍筋间距Smax"
  // (φ10@100 against 150, φ6@110 against 150), though a spacing within Smax meets every
  // rule and the stirrups that the shear asks for below 100 mm are already thickened
  // above; the spacing is held to Smax here, so the stirrups taken are always within it
  // and the advice applies nowhere.
  if (sp > smax) sp = smax;
  // Mended: the spacing adopted was written to the nearest millimetre, so that a spacing
  // of 110.6 mm that the shear asks for was adopted as 111 mm (and an h/4 of 112.5 mm as
  // 113); a spacing is cut down to whole millimetres, never rounded up past its bound.
  sp = std::floor(sp);
  return Line() << "箍筋配置" << I(1, nv) << "肢直径" << I(2, dv) << "mm钢筋,s=" << widened(4, 0, sp) << "mm";
}

}  // namespace

void ZOQLB(const LbVars& v) {
  const float fcu = static_cast<float>(v.IC);
  Beam s{v, v.NF <= 5, static_cast<float>(v.B), static_cast<float>(v.IA), v.H - static_cast<float>(v.IA), v.Lo / v.H,
         0, 0, 0, 0, 0};
  s.fc = GETFC(fcu);
  s.ft = GETFT(fcu);
  s.fy = GETFY(v.IS);
  s.fyv = GETFYV(v.JS);
  s.betac = betac_of(fcu);
  input_lines(s);

  Flexure flexure = longitudinal_steel(s);
  flexure.bars_rho = flexure.rho;
  const int dl = longitudinal_bars(s, flexure);
  const float limit = section_limit(s);
  // The second result line, with the reminder of the largest ratio where the first had no
  // room for it.
  const auto second = [&](const std::string& text) {
    return flexure.reminder.empty() ? text : fixed(std::string(rtrim(text)) + flexure.reminder, 95);
  };
  if (v.V * 1000.0f > limit) {
    brief_report() << " 剪力不满足截面限制条件！[V]=" << widened(9, 1, limit / 1000.0f) << "kN" << endl;
    calc_book() << R"(剪力不满足截面限制条件！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult2, second(squeezed(Line() << "剪力不满足截面限制条件！[V]=" << widened(9, 1, limit / 1000.0f) << "kN", 1)));
    WDialogPutString(dlg116::kResult3, " ");
    finish_files();
    return;
  }
  brief_report() << " 剪力满足截面限制条件！[V]=" << widened(9, 1, limit / 1000.0f) << "kN" << endl;
  calc_book() << R"(剪力满足截面限制条件！\\[9pt])" << endl;
  WDialogPutString(dlg::kResult2, second(squeezed(Line() << "剪力满足截面限制条件！[V]=" << widened(9, 1, limit / 1000.0f) << "kN", 1)));
  WDialogPutString(dlg116::kResult3, fixed(stirrups(s, dl, flexure.bars_rho), 95));
  side_bar_lines(s.seismic, s.ratio, s.b, s.h0);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_coupling_beams(Registry& r) {
  r.add_dialog(dialog116());

  ModuleRow m;
  m.code = 903;
  m.report = "剪力墙连梁的配筋.OUT";
  m.pane_open = 300;
  m.pane_closed = 150;
  InputItem& item = m.item;
  item.dialog = 116;
  item.height = 150;
  item.lock = 9;
  item.fill = fill_hook<LbVars>(903, GPDLGDLB);
  m.preview.pane_height = 150;
  m.preview.draw = [](Shell& s) {
    LbVars& v = s.fill_vars<LbVars>();
    int h = 0;
    WDialogGetInteger(dlg116::kB, v.B);
    WDialogGetInteger(dlg116::kH, h);
    v.H = static_cast<float>(h);
    FIGIO({0, v.B, h, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  };
  Sequence& q = m.seq;
  q.button = dlg116::kCalculate;
  q.order = "O S R E C P";
  q.read = read_hook<LbVars>(903, GPDLGDLB);
  q.calc = [](Shell& s) { ZOQLB(s.calc_vars<LbVars>()); };
  q.report_field = dlg116::kReport;
  r.add(m);
}

}  // namespace zoq
