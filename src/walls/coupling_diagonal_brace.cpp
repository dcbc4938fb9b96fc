// Module 906, the concentrated diagonal bars of a coupling beam: dialog 132, its dialog
// routine, the calculation ZOQLBX and the registry row.
#include "walls/coupling_diagonal_brace.h"

#include <cmath>
#include <string>

#include "book/texheader.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"
#include "walls/coupling_figures.h"
#include "walls/coupling_steps.h"

namespace zoq {

namespace {

// Grade one at intensity 9, grades one to four and non-seismic, items of 6 bytes; the
// position is the grade code NF.
constexpr std::string_view kBraceGradeList = "9度1级  一级  二级  三级  四级非抗震";

}  // namespace

// ------------------------------------------------------------------ dialog resource

// The elevation on the left, the sizes, strengths and loads to its right, the results
// under them; the brief report fills the pane below the closed height of 130.
DialogResource dialog132() {
  using namespace dlg132;
  DialogBuilder d(132, "ZOQ-906集中对角斜筋或暗撑连梁受剪配筋设计", 430, 300, 1105);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 76);

  d.frame(1001, "尺寸/mm(输入)", 130, 3, 95).cells({{0, 34}, {1, 50}});
  d.pair(1002, "b", kB, ControlKind::Integer, "50").range(0, 2000);
  d.pair(1004, "h", kH, ControlKind::Integer, "50").range(0, 2000);
  d.pair(1005, "a", kA, ControlKind::Spin, "40").range(0, 2147483647.0);
  d.pair(1006, "连梁净跨度", kSpan, ControlKind::Integer, "200").range(0, 5000);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 229, 3, 90).cells({{0, 30}, {1, 48}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "斜筋", kSteel, ControlKind::Menu);
  d.pair(1012, "抗震等级", kGrade, ControlKind::Menu);
  d.end_frame();

  d.frame(1013, "荷载(输入)", 323, 3, 102).cells({{0, 42}, {1, 48}});
  d.pair(1014, "Mlb/kN·m", kMl, ControlKind::Real, "0.0");
  d.pair(1016, "Mrb/kN·m", kMr, ControlKind::Real, "0.0");
  d.pair(1018, "VGb/kN", kVg, ControlKind::Real, "0.0").range(0.0, 0.34028e39);
  d.end_frame();
  // The angle of the bars stands with its label under the strengths.
  d.add(1020, ControlKind::Label, "斜筋倾斜角度α(°)", 229, 66, 60, 10);
  d.add(kAngle, ControlKind::Real, "10.0", 290, 64, 30, 12).range(10.0, 0.34028e39);

  // The two result lines, the buttons in a band beside them.
  d.frame(1024, "输出结果", 5, 84, 420, 44).rows(11, 14).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(9, 16).cells({{5, 50, 13}, {3, 52, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(1105, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 134, 420, 162);

  for (int id : {kMl, kMr, kVg, kAngle}) d.control(id).format = "(F8.1)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(const LbxVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGLBX(v.H, v.ALF, v.Ln);
}

// The seismic grade of the list as it stands: 1 is grade one at intensity 9.
int listed_grade() {
  int grade = 0;
  WDialogGetMenu(dlg132::kGrade, grade);
  return grade;
}

// The seismic grade: grade one at intensity 9 takes the moments of the bars as placed.
void grade_checks(FieldTable<LbxVars>& t) {
  using namespace dlg132;
  using V = LbxVars;
  t.informs([](const V&) {
    if (listed_grade() == 1) message_box("9度1级，弯矩填写由实配钢筋算出的弯矩值 ！", "提醒！");
  });
  t.check({kGrade, kMl, kMr}, [](V& v, int& ierr) {
    if (listed_grade() == 1) refuse_if(v.Ml <= 0.0f || v.Mr <= 0.0f, "梁端实配受弯承载力不能≤ 0 ！", ierr);
  });
}

// The angle, the gravity shear and what the input data file could not keep.
void load_and_size_checks(FieldTable<LbxVars>& t) {
  using namespace dlg132;
  using V = LbxVars;
  // Mended: the field ranges (the angle 10° and above, the gravity shear 0 and above)
  // also refuse a blank field (-999); an angle of 90° or more is no diagonal.
  t.check({kAngle}, [](V& v, int& ierr) {
    refuse_if(!(v.ALF >= 10.0f && v.ALF < 90.0f), "斜筋倾斜角度α应不小于10°且小于90° ！", ierr);
  });
  t.check({kVg}, [](V& v, int& ierr) { refuse_if(v.Vg < 0.0f, "VGb不能小于 0 ！", ierr); });
  // What the input data file could not keep is refused.
  t.check({kMl, kMr, kVg}, [](V& v, int& ierr) {
    refuse_if(!fits(9, 1, v.Ml) || !fits(9, 1, v.Mr) || !fits(9, 1, v.Vg), "输入的荷载值太大！", ierr);
  });
  // Mended: sizes and spans of 10 m and more printed asterisks in the four digits of the
  // lines and the book's picture, and an a of 1 m or more in the three digits of a; they
  // are refused.
  t.check({kB, kA, kH, kSpan}, [](V& v, int& ierr) {
    refuse_if(v.B > 9999 || v.IA > 999 || v.H > 9999 || v.Ln > 9999, "输入的尺寸太大！", ierr);
    v.KHIGH = 0;
    preview(v);
  });
}

// KHIGH has no field: the input data file keeps it as 0.
FieldRow<LbxVars> khigh_row() {
  FieldRow<LbxVars> r;
  r.name = "KHIGH";
  r.format = I_(5);
  r.get = [](LbxVars&) {};
  r.write = [](Unit& u, const LbxVars&) { u << I(5, 0); };
  r.target = [](LbxVars& v) { return ListReader::Target(&v.KHIGH); };
  return r;
}

// The fields in the order they are read back, at their places in the record of the
// input data file; the checks across fields at their places.
FieldTable<LbxVars> make_fields132() {
  using namespace dlg132;
  using V = LbxVars;
  FieldTable<V> t("zoq-0906.TXT");
  // The reals are calculated as the input data file keeps them, so that the dialog
  // opened again gives the same result.
  // Mended: the moments, the shear and α are checked and calculated as the input data
  // file keeps them (F9.1 and F6.1): 1e-30 was calculated and saved as 0.0, which the
  // dialog opened again calculated otherwise or refused.
  t.calculated_as_kept();
  t.row(khigh_row()).at(1, 0);
  t.integer(kB, &V::B, I_(5), "B").at(1, 5).at_least(400, "配集中对角斜筋连梁宽不能< 400mm ！");
  t.integer(kSpan, &V::Ln, I_(7), "Ln").at(1, 7).at_least(201, "跨度不能≤ 200mm ！");
  t.real(kMl, &V::Ml, F_(9, 1), "Ml", "(F9.1)").at(1, 8);
  // Mended: a force, moment or ratio that the input data file writes as 0 but that is
  // not 0 is refused (a non-finite value would follow from the 0 calculated, or a
  // result other than the one the value typed gives).
  t.refused_unless_kept("梁端弯矩应为 0 或其绝对值不小于 0.1 kN·m！");
  t.real(kMr, &V::Mr, F_(9, 1), "Mr", "(F9.1)").at(1, 9);
  t.refused_unless_kept("梁端弯矩应为 0 或其绝对值不小于 0.1 kN·m！");
  t.real(kVg, &V::Vg, F_(9, 1), "Vg", "(F7.1)").at(1, 10);
  t.refused_unless_kept("VGb应为 0 或不小于 0.1 kN！");
  t.real(kAngle, &V::ALF, F_(6, 1), "ALF", "(F5.1)").at(1, 11).preset(27.5, "(F5.1)");
  t.integer(kH, &V::H, I_(7), "H").at(1, 6).preset(600).at_least(50, "输入的 h 不能小于允许值 50 mm！");
  t.grade(kConcrete, &V::IC, I_(5), "IC", concrete_grades()).at(1, 1);
  t.informs([](const V& v) { note_concrete_grade(v.IC); });
  t.grade(kSteel, &V::IS, I_(5), "IS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 2);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.IC, v.IS)) ++ierr;
  });
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 3).preset(35);
  t.check({kA}, [](V& v, int& ierr) { check_coupling_a(v.IA, ierr); });
  t.check({kA, kH}, [](V& v, int& ierr) { check_coupling_depth(v.IA, v.H, ierr); });
  t.control(
       kGrade, &V::NF, I_(5), "NF",
       [](const V& v) { WDialogPutMenu(kGrade, kBraceGradeList, 6, 6, v.NF >= 1 && v.NF <= 6 ? v.NF : 2); },
       [](V& v) {
         int grade = 0;
         WDialogGetMenu(kGrade, grade);
         v.NF = grade >= 1 && grade <= 6 ? grade : 2;
       })
      .at(1, 4)
      .otherwise([](const V&) { WDialogPutMenu(kGrade, kBraceGradeList, 6, 6, 4); });
  grade_checks(t);
  load_and_size_checks(t);
  t.note(" 这是ZOQ-LBX屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<LbxVars>& fields132() {
  static const FieldTable<LbxVars> t = make_fields132();
  return t;
}

}  // namespace

void GPDLGLBX(DialogContext& c, LbxVars& v) {
  const bool from_file = fields132().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview(v);
    } else {
      v.IA = 35;
    }
    v.KHIGH = 0;
    return;
  }
  fields132().read_back(c, v);
  WDialogSelect(132);
  preview(v);
}

// ------------------------------------------------------------------ calculation

namespace {

const char* kGradeBrief[] = {" 抗震等级：9度一级", " 抗震等级：一级", " 抗震等级：二级", " 抗震等级：三级",
                             " 抗震等级：四级",    " 非抗震设计"};
const char* kGradeBook[] = {R"(抗震等级：9度一级\\[9pt])", R"(抗震等级：一级\\[9pt])", R"(抗震等级：二级\\[9pt])",
                            R"(抗震等级：三级\\[9pt])",    R"(抗震等级：四级\\[9pt])", R"(非抗震设计\\[9pt])"};

// Step 3: the design shear Vwb of GB 50010 11.7.8, kN.
float design_shear(const LbxVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ln = static_cast<float>(v.Ln) * 0.001f;
  const float al = std::fabs(v.Ml);
  const float ar = std::fabs(v.Mr);
  book << R"(①剪力计算,\ 据混凝土规范式(11.7.8)\\[9pt])" << endl;
  if (v.NF == 1) {
    // Grade one at intensity 9: the end moments of the bars provided, with 1.1.
    const float vwb = 1.1f * (al + ar) / ln + v.Vg;
    report << "Vwb=1.1×(MLbus+MRbua)/Ln+Vgb=" << widened(9, 1, vwb) << "kN" << endl;
    book << R"($V_{wb}=1.1\frac{M^l_{bua}+M^r_{bua}}{l_n}+V_{Gb}=1.1\frac{)" << F(9, 1, v.Ml) << "+" << F(9, 1, v.Mr)
         << "}{" << F(7, 1, ln) << "}+" << widened(7, 1, v.Vg) << "=" << widened(7, 1, vwb) << R"(kN$\\[9pt])" << endl;
    return vwb;
  }
  // Mended: the moment term was multiplied by ηvb 1.3, 1.2 and 1.1 for seismic grades one
  // to three, the factors that GB 50010 11.7.8 gives for coupling beams with ordinary
  // stirrups; for coupling beams with diagonal bars the clause takes ηvb = 1.0, whatever
  // the grade (the capacity of formula 11.7.10-4 is that of the diagonal bars).
  const float eta = 1.0f;
  report << " 连梁剪力增大系数ηvb=" << F(3, 1, eta) << endl;
  book << R"(连梁剪力增大系数$\eta_{vb}=)" << F(3, 1, eta) << R"($\\[9pt])" << endl;
  if (v.NF == 2 && v.Ml < 0.0f && v.Mr < 0.0f) {
    const float most = v.Mr < v.Ml ? ar : al;
    const float vwb = eta * most / ln + v.Vg;
    report << " 连梁两端弯矩均小于0，取其绝对值较大的" << endl;
    report << "Vwb=ηvb×Mb,max/Ln+Vgb=" << F(3, 1, eta) << "×" << widened(8, 1, most) << "/" << F(7, 2, ln) << "+"
           << widened(7, 1, v.Vg) << "=" << widened(9, 1, vwb) << "kN" << endl;
    book << R"(连梁两端弯矩均小于0，\ 取其绝对值较大的\\[9pt])" << endl;
    book << R"($V_{wb}=\eta_{vb}\frac{M_{b,max}}{l_n}+V_{Gb}=)" << F(3, 1, eta) << R"(\times\frac{)" << F(9, 1, most)
         << "}{" << F(7, 1, ln) << "}+" << widened(7, 1, v.Vg) << "=" << widened(7, 1, vwb) << R"(kN$\\[9pt])" << endl;
    return vwb;
  }
  const bool opposite = (v.Ml < 0.0f) != (v.Mr < 0.0f);
  const float moment = opposite ? al + ar : std::fabs(v.Ml - v.Mr);
  const float vwb = eta * moment / ln + v.Vg;
  const char* sign = opposite ? "+" : "-";
  report << "Vwb=ηvb×|MLb+MRb|/Ln+Vgb=" << F(3, 1, eta) << "×|" << widened(7, 1, al) << sign << widened(7, 1, ar) << "|/"
         << F(7, 2, ln) << "+" << widened(7, 1, v.Vg) << "=" << widened(9, 1, vwb) << "kN" << endl;
  book << R"($V_{wb}=\eta_{vb}\frac{|M^l_b+M^r_b|}{l_n}+V_{Gb}=)" << F(3, 1, eta) << R"(\times\frac{)" << endl;
  book << F(9, 1, al) << sign << F(9, 1, ar) << "}{" << F(7, 1, ln) << "}+" << widened(7, 1, v.Vg) << "=" << widened(7, 1, vwb)
       << R"(kN$\\[9pt])" << endl;
  return vwb;
}

// Step 4: the section limit [V], kN. GB 50010 11.7.10 gives 11.7.10-1 for beams of seismic
// grades one and two with ln/h not above 2.5; a seismic beam outside it keeps the limit of
// 11.7.9 (11.7.9-1 above 2.5, 11.7.9-3 else), its diagonal bars still carrying the whole
// shear by 11.7.10-4, which the book says; without seismic design the limit of 6.3.1.
// Mended: 11.7.10-1 was taken at every seismic grade and ratio (grade three, b 400, h 600, a
// 35, ln 1000, C25, Vwb 550 kN: [V] 791.0 kN, where 11.7.9-3 allows 0.15 × 11.9 × 400 × 565
// / 0.85 = 474.6 kN), and the book cited 11.7.10-1 for the limit of 6.3.1 too.
float section_limit(const LbxVars& v, float fc, float betac) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float b = static_cast<float>(v.B);
  const int h0 = v.H - v.IA;
  if (v.NF > 5) {
    book << R"(②验算截面限制条件,\ 据混凝土规范第6.3.1条\\[9pt])" << endl;
    // Mended: the limit was a flat 0.25 βc fc b h0 whatever hw/b; GB 50010 6.3.1 lowers
    // the coefficient for hw/b above 4, as the ordinary coupling beam's design and check
    // take it.
    const SectionCoefficient c = non_seismic_section_coefficient(static_cast<float>(h0), v.B);
    const float limit = c.k * 0.001f * betac * fc * b * static_cast<float>(h0);
    report << " [V]=" << c.text << "βc×Fc×b×h0=" << c.text << "×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×"
           << I(4, v.B) << "×" << I(4, h0) << "=" << widened(9, 1, limit) << "kN" << endl;
    book << "$[V]=" << c.text << R"(\beta_cbh_0=)" << c.text << R"(\times)" << F(4, 2, betac) << R"(\times)"
         << F(4, 1, fc) << R"(\times)" << I(4, v.B) << R"(\times)" << I(5, h0) << "=" << widened(7, 1, limit)
         << R"(kN$\\[9pt])" << endl;
    return limit;
  }
  const float ratio = static_cast<float>(v.Ln) / static_cast<float>(v.H);
  const bool one_or_two = v.NF <= 3;
  if (within_diagonal_clause(one_or_two, ratio)) {
    book << R"(②验算截面限制条件,\ 据混凝土规范式(11.7.10-1)\\[9pt])" << endl;
    const float limit = 0.00025f * betac * fc * b * static_cast<float>(h0) / 0.85f;
    report << " [V]=0.25βc×Fc×b×h0/γRE=0.25×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×" << I(4, v.B) << "×"
           << I(4, h0) << "/0.85=" << widened(9, 1, limit) << "kN" << endl;
    book << R"($[V]=0.25\beta_cbh_0/\gamma_{RE}=0.25\times)" << F(4, 2, betac) << R"(\times)" << F(4, 1, fc)
         << R"(\times)" << I(4, v.B) << R"(\times)" << I(5, h0) << "/0.85=" << widened(7, 1, limit) << R"(kN$\\[9pt])"
         << endl;
    return limit;
  }
  const SeismicCouplingLimit l = seismic_coupling_limit(ratio);
  const char* grade = v.NF == 4 ? "三级抗震等级" : "四级抗震等级";
  const Field shown_ratio = widened(4, 2, ratio);
  book << R"(②验算截面限制条件,\ 据混凝土规范式()" << l.formula << R"()\\[9pt])" << endl;
  book << "混凝土规范第11.7.10条用于一、二级抗震等级且跨高比不大于2.5的连梁，本连梁"
       << (one_or_two ? "" : grade) << (one_or_two || !(ratio > 2.5f) ? "" : "、")
       << (ratio > 2.5f ? Line() << "跨高比$l_n/h=" << shown_ratio << ">2.5$" : Line())
       << R"(，截面限制条件按第11.7.9条取用，集中对角斜筋按式(11.7.10-4)承担全部剪力\\[9pt])" << endl;
  report << " 混凝土规范11.7.10条用于一、二级抗震且跨高比≤2.5的连梁,本连梁" << (one_or_two ? "" : grade)
         << (one_or_two || !(ratio > 2.5f) ? "" : "、") << (ratio > 2.5f ? Line() << "Ln/h=" << shown_ratio << ">2.5" : Line())
         << ",截面限制条件按11.7.9条,对角斜筋按式(11.7.10-4)承担全部剪力" << endl;
  const float limit = l.k * 0.001f * betac * fc * b * static_cast<float>(h0) / 0.85f;
  report << " [V]=" << l.text << "βc×Fc×b×h0/γRE=" << l.text << "×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×"
         << I(4, v.B) << "×" << I(4, h0) << "/0.85=" << widened(9, 1, limit) << "kN" << endl;
  book << "$[V]=" << l.text << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << l.text << R"(\times)" << F(4, 2, betac) << R"(\times)"
       << F(4, 1, fc) << R"(\times)" << I(4, v.B) << R"(\times)" << I(5, h0) << "/0.85=" << widened(7, 1, limit)
       << R"(kN$\\[9pt])" << endl;
  return limit;
}

}  // namespace

void ZOQLBX(const LbxVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = static_cast<float>(v.IC);
  const float fc = GETFC(fcu);
  const float fy = GETFY(v.IS);
  const float betac = betac_of(fcu);
  const bool seismic = v.NF <= 5;
  const int h0 = v.H - v.IA;
  const int grade = v.NF >= 1 && v.NF <= 6 ? v.NF : 6;
  report << " b=" << I(4, v.B) << "; h=" << I(4, v.H) << "; a=" << I(3, v.IA) << "; h0=" << F(7, 1, h0) << "mm, C"
         << I(2, v.IC) << "; Fc=" << F(6, 1, fc) << "; HRB" << I(3, v.IS) << "; Fy=" << F(4, 0, fy) << "MPa" << endl;
  // Mended: ML, MR and VGb of 10⁷, which F9.1 of the input data file keeps, printed
  // asterisks here (F9.2) and in the lines of Vwb; they are written wider.
  report << " Ln=" << I(6, v.Ln) << "mm; ML=" << widened(9, 2, v.Ml) << "kN-m; MR=" << widened(9, 2, v.Mr) << "kN-m; V="
         << widened(9, 2, v.Vg) << "kN" << endl;

  TEXHEADR(906, "zoq0906.pdf", "集中对角斜筋连梁");
  TEXFIGLBX(v.H, v.ALF, v.Ln);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(4, v.B) << R"(mm,\ h=)" << I(4, v.H) << R"(mm,\ a=a"=)" << I(3, v.IA) << R"(mm$,\ 连梁净跨$l_n=)"
       << I(6, v.Ln) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.IC) << R"(,\ 斜筋强度)" << I(3, v.IS) << R"(MPa\\[9pt])" << endl;
  book << "$M^l_b=" << F(9, 1, v.Ml) << R"(,\ M^r_b=)" << F(9, 1, v.Mr) << R"(kN\bullet m,\ V_{Gb}=)" << F(9, 1, v.Vg)
       << R"(kN,\ $)" << kGradeBook[grade - 1] << endl;
  report << kGradeBrief[grade - 1] << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  const float vwb = design_shear(v);
  const float limit = section_limit(v, fc, betac);
  if (vwb > limit) {
    report << " Vwb>[V], 剪力不满足截面限制条件！" << endl;
    book << R"($V_{wb}>[V]$,\ 剪力不满足截面限制条件！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "Vwb=" << widened(7, 1, vwb) << "kN>[V]=" << widened(7, 1, limit) << "kN", 1));
    // Mended: the second result line was left blank, and the not met of the section limit
    // was said in the brief report and the book alone.
    WDialogPutString(dlg::kResult2, "剪力不满足截面限制条件！");
    finish_files();
    return;
  }
  report << " Vwb≤[V], 剪力满足截面限制条件！" << endl;
  book << R"($V_{wb}\leq [V]$,\ 剪力满足截面限制条件！\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "Vwb=" << widened(7, 1, vwb) << "kN≤[V]=" << widened(7, 1, limit) << "kN", 1));

  // Formula 11.7.10-4: the area of one diagonal group.
  // Mended: the shears, the limit and the areas of large loads and sections printed
  // asterisks; their fields are written wider.
  const float vn = vwb * 1000.0f;
  const float sin_alpha = std::sin(v.ALF * 3.1416f / 180.0f);
  const float asd = seismic ? 0.85f * vn / (2.0f * fy * sin_alpha) : vn / (2.0f * fy * sin_alpha);
  book << R"(③计算集中对角斜筋截面面积,\ 据混凝土规范式(11.7.10-4)\\[9pt])" << endl;
  if (seismic) {
    report << " Asd=0.85×Vwb/(2Fy×sinα)=0.85×" << widened(9, 0, vn) << "/(2×" << F(4, 0, fy) << "×sin(" << F(6, 1, v.ALF)
           << "))=" << widened(8, 1, asd) << "mm^2" << endl;
    book << R"($A_{sd=}\frac{\gamma_{RE}V}{2f_ysin\alpha}=\frac{0.85\times)";
  } else {
    report << " Asd=Vwb/(2Fy×sinα)=" << widened(9, 0, vn) << "/(2×" << F(4, 0, fy) << "×sin(" << F(6, 1, v.ALF)
           << "))=" << widened(8, 1, asd) << "mm^2" << endl;
    book << R"($A_{sd=}\frac{V}{2f_ysin\alpha}=\frac{)";
  }
  book << widened(11, 0, vn) << R"(}{2\times)" << F(4, 0, fy) << "sin(" << F(5, 1, v.ALF) << ")}=" << widened(9, 1, asd)
       << R"(mm^2$\\[9pt])" << endl;
  report << " 集中对角斜筋截面面积Asb=" << widened(7, 1, asd) << "mm^2" << endl;
  int d = IFINDSD(0.25f * asd);
  // Mended: a small Asd gave four bars of 6 to 12 mm; GB 50010 11.7.11 (item 1) makes every
  // group of concentrated diagonal bars (or of a diagonal brace) at least four bars of
  // 14 mm (b 400, h 800, ln 3000, grade three, Ml 60, Mr -40: four of 8 mm before).
  if (d < 14) {
    report << " 按混凝土规范11.7.11条, 每组对角斜筋至少4根直径14mm" << endl;
    book << R"(据混凝土规范11.7.11条,\ 每组对角斜筋应至少由4根直径不小于14mm的钢筋组成\\[9pt])" << endl;
    d = 14;
  }
  std::string text;
  if (d <= 50) {
    const float area = 3.1416f * static_cast<float>(d * d);
    report << " 可配4根直径=" << I(2, d) << "mm钢筋，实配面积=" << widened(9, 1, area) << "mm^2" << endl;
    book << "可配4根直径=" << I(2, d) << "mm钢筋，实配面积=" << widened(9, 1, area) << R"($mm^2$\\[9pt])" << endl;
    text = Line() << "集中对角斜筋截面积Asb=" << widened(7, 1, asd) << "mm^2可配4直径" << I(2, d) << "mm";
    // Mended: the design gave the diagonal bars alone; GB 50010 11.7.11-2 asks a beam
    // with concentrated diagonal bars for ties both ways, hooked round the outer
    // longitudinal bars, at least 8 mm and at most 200 mm apart ("应"), which the design
    // now states with its bars.
    report << " 据混凝土规范11.7.11条, 梁内沿水平及竖向设双向拉筋φ8@200(直径不小于8mm, 间距不大于200mm), 勾住外侧纵筋"
           << endl;
    book << R"(据混凝土规范11.7.11条,\ 梁截面内沿水平方向及竖向设置双向拉筋$\phi8@200$,\ 拉筋应勾住外侧纵向钢筋,\ )"
         << R"(直径不应小于8mm,\ 间距不应大于200mm\\[9pt])" << endl;
  } else {
    report << " 需配4根直径大于50mm钢筋，实配面积=" << widened(9, 1, asd) << "mm^2" << endl;
    book << "需配4根直径大于50mm钢筋，实配面积=" << widened(9, 1, asd) << R"($mm^2$\\[9pt])" << endl;
    text = Line() << "需配4根直径大于50mm钢筋，实配面积=" << widened(9, 1, asd) << "mm^2";
  }
  side_bar_lines(seismic, static_cast<float>(v.Ln) / static_cast<float>(v.H), static_cast<float>(v.B), static_cast<float>(h0));
  WDialogPutString(dlg::kResult2, squeezed(text, 1));
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_diagonal_braced_beams(Registry& r) {
  r.add_dialog(dialog132());

  ModuleRow m;
  m.code = 906;
  m.report = "集中对角斜筋连梁.OUT";
  m.pane_open = 300;
  m.pane_closed = 130;
  InputItem& item = m.item;
  item.dialog = 132;
  item.height = 130;
  item.lock = 9;
  item.fill = fill_hook<LbxVars>(906, GPDLGLBX);
  m.preview.pane_height = 130;
  // The angle is taken from its field like the sizes.
  m.preview.draw = [](Shell& s) {
    LbxVars& v = s.fill_vars<LbxVars>();
    WDialogGetInteger(dlg132::kSpan, v.Ln);
    WDialogGetInteger(dlg132::kH, v.H);
    WDialogGetReal(dlg132::kAngle, v.ALF);
    FIGLBX(v.H, v.ALF, v.Ln);
  };
  Sequence& q = m.seq;
  q.button = dlg132::kCalculate;
  q.order = "O S R E C P";
  q.read = read_hook<LbxVars>(906, GPDLGLBX);
  q.calc = [](Shell& s) { ZOQLBX(s.calc_vars<LbxVars>()); };
  q.report_field = dlg132::kReport;
  r.add(m);
}

}  // namespace zoq
