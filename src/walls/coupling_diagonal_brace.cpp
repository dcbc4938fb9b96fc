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

  d.add(1001, ControlKind::GroupBox, "尺寸/mm(输入)", 130, 3, 95, 72);
  d.add(1002, ControlKind::Label, "b", 135, 17, 34, 10);
  d.add(kB, ControlKind::Integer, "50", 170, 15, 50, 12);
  d.add(1004, ControlKind::Label, "h", 135, 31, 34, 10);
  d.add(kH, ControlKind::Integer, "50", 170, 29, 50, 12);
  d.add(1005, ControlKind::Label, "a", 135, 45, 34, 10);
  d.add(kA, ControlKind::Spin, "40", 170, 43, 50, 12);
  d.add(1006, ControlKind::Label, "连梁净跨度", 135, 59, 34, 10);
  d.add(kSpan, ControlKind::Integer, "200", 170, 57, 50, 12);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 229, 3, 90, 58);
  d.add(1010, ControlKind::Label, "混凝土", 234, 17, 30, 10);
  d.add(kConcrete, ControlKind::Menu, "", 265, 15, 48, 12);
  d.add(1011, ControlKind::Label, "斜筋", 234, 31, 30, 10);
  d.add(kSteel, ControlKind::Menu, "", 265, 29, 48, 12);
  d.add(1012, ControlKind::Label, "抗震等级", 234, 45, 30, 10);
  d.add(kGrade, ControlKind::Menu, "", 265, 43, 48, 12);

  d.add(1013, ControlKind::GroupBox, "荷载(输入)", 323, 3, 102, 58);
  d.add(1014, ControlKind::Label, "Mlb/kN·m", 328, 17, 42, 10);
  d.add(kMl, ControlKind::Real, "0.0", 371, 15, 48, 12);
  d.add(1016, ControlKind::Label, "Mrb/kN·m", 328, 31, 42, 10);
  d.add(kMr, ControlKind::Real, "0.0", 371, 29, 48, 12);
  d.add(1018, ControlKind::Label, "VGb/kN", 328, 45, 42, 10);
  d.add(kVg, ControlKind::Real, "0.0", 371, 43, 48, 12);
  // The angle of the bars stands with its label under the strengths.
  d.add(1020, ControlKind::Label, "斜筋倾斜角度α(°)", 229, 66, 60, 10);
  d.add(kAngle, ControlKind::Real, "10.0", 290, 64, 30, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 5, 84, 420, 44);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 95, 300, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 109, 300, 11);
  d.add(kCalculate, ControlKind::PushButton, "计算", 315, 93, 50, 13);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 368, 93, 52, 13);
  d.add(1105, ControlKind::PushButton, "关闭", 315, 109, 50, 13);
  d.add(kReport, ControlKind::Report, "等待计算", 5, 134, 420, 162);

  for (int id : {kB, kH}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2000;
  }
  d.control(kSpan).lo = 0;
  d.control(kSpan).hi = 5000;
  d.control(kA).lo = 0;
  d.control(kA).hi = 2147483647.0;
  for (int id : {kMl, kMr, kVg, kAngle}) d.control(id).format = "(F8.1)";
  d.control(kVg).lo = 0.0;
  d.control(kVg).hi = 0.34028e39;
  d.control(kAngle).lo = 10.0;
  d.control(kAngle).hi = 0.34028e39;
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void preview(const LbxVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGLBX(v.H, v.ALF, v.Ln);
}

}  // namespace

void GPDLGLBX(int mode, int lpath, WorkingPath& path, LbxVars& v, int& ierr) {
  using namespace dlg132;
  ierr = 0;
  PATHANDNAMEF(lpath, "zoq-0906.TXT", path);
  const long long size = WInfoFileSize(path.text());

  if (mode == 1) {
    LbxVars f = v;
    const bool from_file = size >= 1 && ListReader::from_file(path.text())
                                            .read(f.KHIGH, f.IC, f.IS, f.IA, f.NF, f.B, f.H, f.Ln, f.Ml, f.Mr, f.Vg,
                                                  f.ALF);
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults.
      WDialogPutInteger(kH, 600);
      WDialogPutMenu(kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutMenu(kSteel, kSteelGradeList, 3, 6, 2);
      WDialogPutMenu(kGrade, kBraceGradeList, 6, 6, 4);
      WDialogPutInteger(kA, 35);
      v.IA = 35;
      WDialogPutReal(kAngle, 27.5, "(F5.1)");
      v.KHIGH = 0;
      return;
    }
    v = f;
    WDialogPutInteger(kH, v.H);
    STCOMBCT(v.IC, kConcrete, kConcreteGradeList);
    STCOMBGJ(v.IS, kSteel, kSteelGradeList);
    WDialogPutMenu(kGrade, kBraceGradeList, 6, 6, v.NF >= 1 && v.NF <= 6 ? v.NF : 2);
    WDialogPutInteger(kB, v.B);
    WDialogPutInteger(kSpan, v.Ln);
    WDialogPutReal(kMl, v.Ml, "(F9.1)");
    WDialogPutReal(kMr, v.Mr, "(F9.1)");
    WDialogPutReal(kVg, v.Vg, "(F7.1)");
    WDialogPutReal(kAngle, v.ALF, "(F5.1)");
    WDialogPutInteger(kA, v.IA);
    preview(v);
    v.KHIGH = 0;
    return;
  }
  if (mode != 0) return;

  WDialogGetInteger(kB, v.B);
  if (v.B < 400) {
    message_box("配集中对角斜筋连梁宽不能< 400mm ！", "错误！");
    ++ierr;
  }
  WDialogGetInteger(kSpan, v.Ln);
  if (v.Ln <= 200) {
    message_box("跨度不能≤ 200mm ！", "错误！");
    ++ierr;
  }
  // Mended: the moments, the shear and α are checked and calculated as the input data
  // file keeps them (F9.1 and F6.1): 1e-30 was calculated and saved as 0.0, which the
  // dialog opened again calculated otherwise or refused.
  WDialogGetReal(kMl, v.Ml);
  v.Ml = as_kept(1, v.Ml);
  WDialogGetReal(kMr, v.Mr);
  v.Mr = as_kept(1, v.Mr);
  WDialogGetReal(kVg, v.Vg);
  v.Vg = as_kept(1, v.Vg);
  WDialogGetReal(kAngle, v.ALF);
  v.ALF = as_kept(1, v.ALF);
  WDialogGetInteger(kH, v.H);
  if (v.H < 50) {
    message_box("输入的 h 不能小于允许值 50 mm！", "错误！");
    ++ierr;
  }
  GTCOMBCT(kConcrete, kConcreteGradeList, v.IC);
  note_concrete_grade(v.IC);
  GTCOMBGJ(kSteel, kSteelGradeList, v.IS);
  if (!grade_accepted(v.IC, v.IS)) ++ierr;
  WDialogGetInteger(kA, v.IA);
  check_coupling_a(v.IA, v.H, ierr);
  int grade = 0;
  WDialogGetMenu(kGrade, grade);
  v.NF = grade >= 1 && grade <= 6 ? grade : 2;
  if (grade == 1) {
    message_box("9度1级，弯矩填写由实配钢筋算出的弯矩值 ！", "提醒！");
    if (v.Ml <= 0.0f || v.Mr <= 0.0f) {
      message_box("梁端实配受弯承载力不能≤ 0 ！", "错误！");
      ++ierr;
    }
  }
  // Mended: the field ranges (the angle 10° and above, the gravity shear 0 and above)
  // also refuse a blank field (-999); an angle of 90° or more is no diagonal.
  if (!(v.ALF >= 10.0f && v.ALF < 90.0f)) {
    message_box("斜筋倾斜角度α应不小于10°且小于90° ！", "错误！");
    ++ierr;
  }
  if (v.Vg < 0.0f) {
    message_box("VGb不能小于 0 ！", "错误！");
    ++ierr;
  }
  // What the input data file could not keep is refused.
  if (!fits(9, 1, v.Ml) || !fits(9, 1, v.Mr) || !fits(9, 1, v.Vg)) {
    message_box("输入的荷载值太大！", "错误！");
    ++ierr;
  }
  // Mended: sizes and spans of 10 m and more printed asterisks in the four digits of the
  // lines and the book's picture, and an a of 1 m or more in the three digits of a; they
  // are refused.
  if (v.B > 9999 || v.IA > 999 || v.H > 9999 || v.Ln > 9999) {
    message_box("输入的尺寸太大！", "错误！");
    ++ierr;
  }

  v.KHIGH = 0;
  preview(v);
  write_data_file(path, ierr, [&](Unit& file) {
    file << I(5, 0) << "," << I(5, v.IC) << "," << I(5, v.IS) << "," << I(5, v.IA) << "," << I(5, v.NF) << ","
         << I(5, v.B) << "," << I(7, v.H) << "," << I(7, v.Ln) << "," << F(9, 1, v.Ml) << "," << F(9, 1, v.Mr) << ","
         << F(9, 1, v.Vg) << "," << F(6, 1, v.ALF) << endl;
    file << " 这是ZOQ-LBX屏幕交互输入形成的输入数据文件" << endl;
    file << " KHIGH,IC,IS,IA,NF,B,H,Ln,Ml,Mr,Vg,ALF" << endl;
  });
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
         << "}{" << F(7, 1, ln) << "}+" << F(7, 1, v.Vg) << "=" << widened(7, 1, vwb) << R"(kN$\\[9pt])" << endl;
    return vwb;
  }
  // Mended: no factor multiplied the moment term; GB 50010 11.7.8 takes ηvb 1.3, 1.2 and
  // 1.1 for seismic grades one to three, 1.0 for grade four and without seismic design.
  const float eta = v.NF == 2 ? 1.3f : v.NF == 3 ? 1.2f : v.NF == 4 ? 1.1f : 1.0f;
  report << " 连梁剪力增大系数ηvb=" << F(3, 1, eta) << endl;
  book << R"(连梁剪力增大系数$\eta_{vb}=)" << F(3, 1, eta) << R"($\\[9pt])" << endl;
  if (v.NF == 2 && v.Ml < 0.0f && v.Mr < 0.0f) {
    const float most = v.Mr < v.Ml ? ar : al;
    const float vwb = eta * most / ln + v.Vg;
    report << " 连梁两端弯矩均小于0，取其绝对值较大的" << endl;
    report << "Vwb=ηvb×Mb,max/Ln+Vgb=" << F(3, 1, eta) << "×" << F(8, 1, most) << "/" << F(7, 2, ln) << "+"
           << F(7, 1, v.Vg) << "=" << widened(9, 1, vwb) << "kN" << endl;
    book << R"(连梁两端弯矩均小于0，\ 取其绝对值较大的\\[9pt])" << endl;
    book << R"($V_{wb}=\eta_{vb}\frac{M_{b,max}}{l_n}+V_{Gb}=)" << F(3, 1, eta) << R"(\times\frac{)" << F(9, 1, most)
         << "}{" << F(7, 1, ln) << "}+" << F(7, 1, v.Vg) << "=" << widened(7, 1, vwb) << R"(kN$\\[9pt])" << endl;
    return vwb;
  }
  const bool opposite = (v.Ml < 0.0f) != (v.Mr < 0.0f);
  const float moment = opposite ? al + ar : std::fabs(v.Ml - v.Mr);
  const float vwb = eta * moment / ln + v.Vg;
  const char* sign = opposite ? "+" : "-";
  report << "Vwb=ηvb×|MLb+MRb|/Ln+Vgb=" << F(3, 1, eta) << "×|" << F(7, 1, al) << sign << F(7, 1, ar) << "|/"
         << F(7, 2, ln) << "+" << F(7, 1, v.Vg) << "=" << widened(9, 1, vwb) << "kN" << endl;
  book << R"($V_{wb}=\eta_{vb}\frac{|M^l_b+M^r_b|}{l_n}+V_{Gb}=)" << F(3, 1, eta) << R"(\times\frac{)" << endl;
  book << F(9, 1, al) << sign << F(9, 1, ar) << "}{" << F(7, 1, ln) << "}+" << F(7, 1, v.Vg) << "=" << widened(7, 1, vwb)
       << R"(kN$\\[9pt])" << endl;
  return vwb;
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
  report << " Ln=" << I(6, v.Ln) << "mm; ML=" << F(9, 2, v.Ml) << "kN-m; MR=" << F(9, 2, v.Mr) << "kN-m; V="
         << F(9, 2, v.Vg) << "kN" << endl;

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
  // Formula 11.7.10-1, kN.
  const float b = static_cast<float>(v.B);
  const float limit = seismic ? 0.00025f * betac * fc * b * static_cast<float>(h0) / 0.85f
                              : 0.00025f * betac * fc * b * static_cast<float>(h0);
  book << R"(②验算截面限制条件,\ 据混凝土规范式(11.7.10-1)\\[9pt])" << endl;
  if (seismic) {
    report << " [V]=0.25βc×Fc×b×h0/γRE=0.25×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×" << I(4, v.B) << "×"
           << I(4, h0) << "/0.85=" << widened(9, 1, limit) << "kN" << endl;
    book << R"($[V]=0.25\beta_cbh_0/\gamma_{RE}=0.25\times)" << F(4, 2, betac) << R"(\times)" << F(4, 1, fc)
         << R"(\times)" << I(4, v.B) << R"(\times)" << I(5, h0) << "/0.85=" << widened(7, 1, limit) << R"(kN$\\[9pt])" << endl;
  } else {
    report << " [V]=0.25βc×Fc×b×h0=0.25×" << F(4, 2, betac) << "×" << F(4, 1, fc) << "×" << I(4, v.B) << "×"
           << I(4, h0) << "=" << widened(9, 1, limit) << "kN" << endl;
    book << R"($[V]=0.25\beta_cbh_0=0.25\times)" << F(4, 2, betac) << R"(\times)" << F(4, 1, fc) << R"(\times)"
         << I(4, v.B) << R"(\times)" << I(5, h0) << "=" << widened(7, 1, limit) << R"(kN$\\[9pt])" << endl;
  }
  if (vwb > limit) {
    report << " Vwb>[V], 剪力不满足截面限制条件！" << endl;
    book << R"($V_{wb}>[V]$,\ 剪力不满足截面限制条件！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "Vwb=" << widened(7, 1, vwb) << "kN>[V]=" << widened(7, 1, limit) << "kN", 1));
    WDialogPutString(dlg::kResult2, " ");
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
  const int d = IFINDSD(0.25f * asd);
  std::string text;
  if (d <= 50) {
    const float area = 3.1416f * static_cast<float>(d * d);
    report << " 可配4根直径=" << I(2, d) << "mm钢筋，实配面积=" << widened(9, 1, area) << "mm^2" << endl;
    book << "可配4根直径=" << I(2, d) << "mm钢筋，实配面积=" << widened(9, 1, area) << R"($mm^2$\\[9pt])" << endl;
    text = Line() << "集中对角斜筋截面积Asb=" << widened(7, 1, asd) << "mm^2可配4直径" << I(2, d) << "mm";
  } else {
    report << " 需配4根直径大于50mm钢筋，实配面积=" << widened(9, 1, asd) << "mm^2" << endl;
    book << "需配4根直径大于50mm钢筋，实配面积=" << widened(9, 1, asd) << R"($mm^2$\\[9pt])" << endl;
    text = Line() << "需配4根直径大于50mm钢筋，实配面积=" << widened(9, 1, asd) << "mm^2";
  }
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
  item.fill = [](Shell& s) { GPDLGLBX(1, s.lpath, s.path, s.fill_vars<LbxVars>(), s.shell_ierr); };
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
  q.read = [](Shell& s) { GPDLGLBX(0, s.lpath, s.path, s.calc_vars<LbxVars>(), s.ierr); };
  q.calc = [](Shell& s) { ZOQLBX(s.calc_vars<LbxVars>()); };
  q.report_field = dlg132::kReport;
  r.add(m);
}

}  // namespace zoq
