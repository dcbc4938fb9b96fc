// Added stirrups of folded beams, module 116: dialog 138, its dialog routine, the
// preview, the book picture, the calculation and the registry rows.
#include "beams/folded.h"

#include <cmath>
#include <string>

#include "beams/beam_fields.h"
#include "book/figframe.h"
#include "book/texheader.h"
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

// ------------------------------------------------------------------ dialog 138

// The schematic on the left, the inputs to its right, the result line under them; the
// brief report fills the pane below the closed height of 145.
DialogResource dialog138() {
  DialogBuilder d(138, "ZOQ-116折梁附加箍筋计算", 380, 280, dlg138::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 104);

  d.frame(1001, "输入信息", 130, 3, 245, 106).rows(11, 14).cells({{0, 80}, {3, 50}});
  d.pair(1002, "折梁截面高度H/mm", dlg138::kH, ControlKind::Integer);
  d.pair(1004, "内折角(度)(>90度)", dlg138::kAngle, ControlKind::Integer);
  d.pair(1005, "箍筋强度等级/MPa", dlg138::kStirrupSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1006, "纵向受力钢筋(输入)", 135, 57, 235, 48).rows(11, 16).cells({{0, 60}, {2, 50}, {10, 22}, {2, 50}, {4, 20}});
  d.pair(1008, "强度等级/MPa", dlg138::kSteel, ControlKind::Menu)
      .pair(1010, "直径", dlg138::kDiameter, ControlKind::Menu)
      .cell(1011, "/mm");
  d.cells({{0, 80}, {2, 36}, {4, 72}, {0, 32}});
  d.pair(1012, "全部受拉钢筋根数", dlg138::kBars, ControlKind::Spin)
      .pair(1014, "未在受压区锚固根数", dlg138::kUnanchored, ControlKind::Spin);
  d.end_frame();

  // The result line, and the buttons in a band beside it on rows of their own.
  d.frame(1016, "输出结果", 5, 111, 370, 31).rows(11, 14).cells({{0, 250, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().rows(4, 13).cells({{5, 52}, {3, 52}});
  d.cell(dlg138::kCalculate, ControlKind::PushButton, "计算").cell(dlg138::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 107}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg138::kReport, ControlKind::Report, "等待计算", 5, 148, 370, 128);

  for (int id : {dlg138::kAngle, dlg138::kH}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The fields of dialog 138, in the order they are read back; the input data file keeps
// every value in I5 (IA,IDG,IH,ISS,JSS,ISL,ISY): a wider one could not be read again.
const FieldTable<FoldVars>& fields138() {
  static const FieldTable<FoldVars> t =
      FieldTable<FoldVars>("zoq-0116.TXT")
          .integer(dlg138::kH, &FoldVars::IH, I_(5), "IH").at(1, 2).preset(500)
          .at_least(50, "输入的 h 不能小于允许值 50 mm！")
          .at_most(99999, "输入的 h 不能大于允许值 99999 mm！")
          .grade(dlg138::kStirrupSteel, &FoldVars::ISS, I_(5), "ISS", steel_grades()).at(1, 3)
          .grade(dlg138::kSteel, &FoldVars::JSS, I_(5), "JSS", steel_grades()).at(1, 4)
          .grade(dlg138::kDiameter, &FoldVars::IDG, I_(5), "IDG",
                 Choice<int>{STCOMDIA, GTCOMDIA, kBarDiameterList, 3, 12, 1})
          .at(1, 1)
          // The inner angle of a folded beam lies between a right angle and a straight
          // line. Mended: outside the method: from 180° on (a straight beam has no inner
          // corner), cos(α/2) turns the bar forces of 9.2.12 negative, and at 360°
          // sin(α/2), which divides Asv and h, vanishes (a non-finite value).
          .integer(dlg138::kAngle, &FoldVars::IA, I_(5), "IA").at(1, 0).preset(120)
          .at_least(91, "内折角必须大于 90 度！")
          .at_most(179, "内折角必须小于 180 度！")
          // A blank field reads -999.
          .integer(dlg138::kBars, &FoldVars::ISL, I_(5), "ISL").at(1, 5).preset(2)
          .at_least(0, "全部受拉钢筋根数不能小于 0 ！")
          .at_most(99999, "全部受拉钢筋根数不能大于 99999 ！")
          .integer(dlg138::kUnanchored, &FoldVars::ISY, I_(5), "ISY").at(1, 6).preset(2)
          .at_least(0, "未在受压区锚固根数不能小于 0 ！")
          .check({dlg138::kUnanchored, dlg138::kBars}, [](FoldVars& v, int& ierr) {
            if (v.ISY >= 0 && v.ISY > v.ISL) {
              // Mended: outside the method: the bars not anchored in the compression zone
              // (As1 of 9.2.12) are some of all tension bars (As); more of them than
              // there are bars is no section.
              message_box("未在受压区锚固根数不能大于全部受拉钢筋根数！", "错误！");
              ++ierr;
            }
          })
          .note(" 这是ZOQFOLDER屏幕交互输入形成的数据文件");
  return t;
}

}  // namespace

void GPDLGFOLD(DialogContext& c, FoldVars& v) {
  if (fields138().open(c, v)) {
    IGrSelect(3, dlg::kPreview);
    FIGFOLDER();
  }
  if (c.mode == DialogMode::Fill) return;
  fields138().read_back(c, v);
  WDialogSelect(138);
  IGrSelect(3, dlg::kPreview);
  FIGFOLDER();
}

// ------------------------------------------------------------------ pictures

void FIGFOLDER() {
  preview_frame();
  IGrLineWidth(1.0);
  IGrColourN(160);
  // Outer and inner edges of the two legs.
  IGrJoin(20.0, 655.0, 500.0, 770.0);
  IGrJoin(500.0, 770.0, 980.0, 655.0);
  IGrJoin(85.0, 395.0, 500.0, 500.0);
  IGrJoin(500.0, 500.0, 915.0, 395.0);
  // The ends, each with a break mark.
  IGrJoin(100.0, 340.0, 56.0, 520.0);
  IGrJoin(56.0, 520.0, 62.0, 534.0);
  IGrJoin(62.0, 534.0, 42.0, 524.0);
  IGrJoin(42.0, 524.0, 52.0, 538.0);
  IGrJoin(52.0, 538.0, 10.0, 670.0);
  IGrJoin(900.0, 340.0, 944.0, 520.0);
  IGrJoin(944.0, 520.0, 938.0, 534.0);
  IGrJoin(938.0, 534.0, 958.0, 524.0);
  IGrJoin(958.0, 524.0, 948.0, 538.0);
  IGrJoin(948.0, 538.0, 990.0, 670.0);
  // The bars along the outer edges and the two crossing at the inner corner, their
  // anchored ends dashed.
  IGrLineWidth(2.0);
  IGrJoin(30.0, 625.0, 500.0, 740.0);
  IGrJoin(500.0, 740.0, 970.0, 625.0);
  IGrJoin(78.0, 429.0, 710.0, 582.0);
  IGrJoin(290.0, 582.0, 922.0, 429.0);
  IGrLineType(2);
  IGrJoin(710.0, 582.0, 920.0, 635.0);
  IGrJoin(290.0, 582.0, 80.0, 635.0);
  IGrLineType(0);
  // The added stirrups at the corner.
  IGrJoin(500.0, 530.0, 545.0, 728.0);
  IGrJoin(596.0, 508.0, 646.0, 704.0);
  IGrJoin(694.0, 484.0, 740.0, 680.0);
  IGrJoin(500.0, 530.0, 455.0, 728.0);
  IGrJoin(404.0, 508.0, 354.0, 704.0);
  IGrJoin(306.0, 484.0, 260.0, 680.0);
  // The inner angle.
  IGrLineWidth(1.0);
  WGrTextString(500.0, 320.0, "α");
  IGrFillPattern(0, 1, 1);
  IGrArc(500.0, 500.0, 150.0, 195.0, 150.0);
  IGrArrowJoin(633.0, 430.0, 646.0, 464.0, 1);
  IGrArrowJoin(367.0, 430.0, 354.0, 464.0, 1);
}

void TEXFIGZBM(int h) {
  Unit& book = unit(9);
  // 0.1 picture units per mm; a deep section is scaled to keep the picture 100 high.
  const float k = h > 800 ? 100.0f / static_cast<float>(h + 300) : 0.1f;
  const int v = static_cast<int>(static_cast<float>(h) * k);
  book << R"(\begin{picture}(120,100)(0,0))" << endl;
  book << R"(\put(60,90){\line(5,-2){60}})" << endl;
  book << R"(\put(60,)" << widened(3, 90 - v) << R"(){\line(5,-2){38}})" << endl;
  book << R"(\put(60,90){\line(-5,-2){60}})" << endl;
  book << R"(\put(60,)" << widened(3, 90 - v) << R"(){\line(-5,-2){38}})" << endl;
  book << R"(\put(120,75){\line(-2,-5){27}})" << endl;
  book << R"(\put(0,75){\line(2,-5){27}})" << endl;
  book << R"(\thicklines)" << endl;
  book << R"(\put(60,83){\line(5,-2){58}})" << endl;
  book << R"(\put(40,)" << widened(3, 105 - v) << R"(){\line(5,-2){60}})" << endl;
  book << R"(\put(60,83){\line(-5,-2){58}})" << endl;
  book << R"(\put(80,)" << widened(3, 105 - v) << R"(){\line(-5,-2){60}})" << endl;
  book << R"(\end{picture})" << endl;
  book << R"(\ \\[9pt])" << endl;
}

// ------------------------------------------------------------------ calculation

void ZOQFOLDER(const FoldVars& v, int& flag) {
  Unit& report = unit(8);
  Unit& book = unit(9);
  flag = 0;
  const int alpha = v.IA;
  const float fa = static_cast<float>(alpha);
  const float fy = GETFY(v.JSS);
  const float fyv = GETFYV(v.ISS);
  const float a1 = FASGJ(v.IDG);
  // The half angle, 3α/8 and 180° − 7α/8 in radians; the lines show α/2 and 3α/8 as
  // whole degrees.
  const float half = fa * 1.5708f / 180.0f;
  const float three_eighths = fa * 1.1781f / 180.0f;
  const float supplement = (1.0f - 0.875f * fa / 180.0f) * 3.1416f;
  const int alpha2 = alpha / 2;
  const int alpha38 = 3 * alpha / 8;

  report << " H=" << widened(7, 0, v.IH) << "mm; α=" << widened(3, alpha) << "°,纵筋强度=" << widened(3, v.JSS)
         << "MPa,箍筋强度=" << widened(3, v.ISS) << "MPa" << endl;
  report << " 纵向受拉钢筋直径=" << widened(2, v.IDG) << "mm,全部受拉钢筋根数=" << widened(2, v.ISL)
         << ",未在受压区锚固的钢筋根数=" << widened(2, v.ISY) << endl;

  TEXHEADR(116, "zoq0116.pdf", "折梁附加箍筋计算");
  TEXFIGZBM(v.IH);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$H=" << widened(5, v.IH) << R"(mm,\ \alpha=)" << widened(3, alpha) << R"(^\circ$,\ 纵筋)"
       << widened(3, v.JSS) << R"(MPa,\ 箍筋)" << widened(3, v.ISS) << R"(MPa\\[9pt])" << endl;
  book << "纵向受拉钢筋直径=" << widened(2, v.IDG) << R"(mm,\ 伸入受拉区根数=)" << widened(2, v.ISL)
       << R"(,\ 伸入受压区根数=)" << widened(2, v.ISY) << R"(\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(9.2.12)\\[9pt])" << endl;

  const float as = static_cast<float>(v.ISL) * a1;
  const float as1 = static_cast<float>(v.ISY) * a1;
  book << "全部纵向受拉钢筋截面面积$A_s=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  book << "伸入受压区纵向受拉钢筋截面面积$A_{s1}=" << widened(8, 1, as1) << R"(mm^2$\\[9pt])" << endl;

  // Formula 9.2.12-1: the bars not anchored in the compression zone.
  const float ns1 = 2.0f * fy * as1 * std::cos(half);
  report << " Ns1=2Fy×As1×cos(α/2)=2×" << widened(4, 0, fy) << "×" << widened(8, 1, as1) << "×cos" << widened(3, alpha2)
         << "°=" << widened(9, 0, ns1) << "N" << endl;
  book << R"($N_{s1}=2f_yA_{s1}cos\frac{\alpha}{2}=2\times)" << widened(4, 0, fy) << R"(\times)" << widened(8, 1, as1)
       << R"(\times cos)" << widened(3, alpha2) << R"(^\circ=)" << widened(9, 0, ns1) << R"(N$\\[9pt])" << endl;
  // Formula 9.2.12-2: all tension bars.
  const float ns2 = 0.7f * fy * as * std::cos(half);
  report << " Ns2=0.7Fy×As×cos(α/2)=0.7×" << widened(4, 0, fy) << "×" << widened(8, 1, as) << "×cos"
         << widened(3, alpha2) << "°=" << widened(9, 0, ns2) << "N" << endl;
  book << R"($N_{s2}=0.7f_yA_scos\frac{\alpha}{2}=0.7\times)" << widened(4, 0, fy) << R"(\times)" << widened(8, 1, as)
       << R"(\times cos)" << widened(3, alpha2) << R"(^\circ=)" << widened(9, 0, ns2) << R"(N$\\[9pt])" << endl;
  const float ns = ns1 >= ns2 ? ns1 : ns2;
  report << " Ns=max{Ns1,Ns2}=" << widened(9, 0, ns) << "N" << endl;
  book << R"($N_s=max\{N_{s1},N_{s2}\}=)" << widened(9, 0, ns) << R"(N$\\[9pt])" << endl;

  const float sin_half = std::sin(half);
  const float asv = ns / (fyv * sin_half);
  // Mended: the line wrote the quotient as a product, "(Ns/Fyv)×sin(α/2)=(81437./270.)×
  // 0.766= 393.7", whose numbers give 231.0; it is Ns/(fyv sin(α/2)), as the book writes it.
  report << " Asv=Ns/(Fyv×sin(α/2))=" << widened(9, 0, ns) << "/(" << widened(4, 0, fyv) << "×"
         << widened(6, 3, sin_half) << ")=" << widened(8, 1, asv) << "mm^2" << endl;
  book << R"($A_{sv}=\frac{N_s}{f_{yv}sin(\alpha/2)}=\frac{)" << widened(9, 0, ns) << "}{" << widened(4, 0, fyv)
       << R"(\times)" << widened(6, 3, sin_half) << "}=" << widened(8, 1, asv) << R"(mm^2$\\[9pt])" << endl;
  report << " As=" << widened(8, 1, as) << "mm^2,As1=" << widened(8, 1, as1) << "mm^2, Asv=" << widened(8, 1, asv)
         << "mm^2" << endl;

  // The range s of the added stirrups and its length along the member axis.
  const float hh = static_cast<float>(v.IH) / sin_half;
  report << " h=H/sin(α/2)=" << widened(4, v.IH) << "/sin" << widened(2, alpha2) << "°=" << widened(8, 1, hh) << "mm"
         << endl;
  book << R"($h=\frac{H}{sin(\alpha/2)}=\frac{)" << widened(4, v.IH) << "}{sin" << widened(2, alpha2) << R"(^\circ}=)"
       << widened(8, 1, hh) << R"(mm$\\[9pt])" << endl;
  const float s = hh * std::tan(three_eighths);
  report << " s=h×tan(3×α/8)=" << widened(7, 1, hh) << "×tan" << widened(4, 1, alpha38) << "°=" << widened(8, 1, s)
         << "mm" << endl;
  book << R"($s=h\times tan(\frac{3\alpha}{8})=)" << widened(7, 1, hh) << R"(\times tan)" << widened(4, 1, alpha38)
       << R"(^\circ=)" << widened(8, 1, s) << R"(mm$\\[9pt])" << endl;
  const float length = s * std::cos(supplement) / (2.0f * std::sin(three_eighths));
  const float deg_supplement = 180.0f - 0.875f * fa;
  const float deg_three_eighths = 0.375f * fa;
  report << " 沿构件轴线布置附加箍筋长度" << endl;
  report << " L=[s×cos(180^\\circ-7α/8)]/[2×sin(3α/8)]=[" << widened(7, 1, s) << "×cos" << widened(4, 1, deg_supplement)
         << "°]/[2×sin" << widened(4, 1, deg_three_eighths) << "°]=" << widened(7, 1, length) << "mm" << endl;
  book << R"(沿构件轴线布置附加箍筋长度\\[9pt])" << endl;
  book << R"($L=\frac{s\times cos(180^\circ-7\alpha/8)}{2\times sin(3\alpha/8)})"
       << R"(=\frac{)" << widened(7, 1, s) << R"(\times cos)" << widened(4, 1, deg_supplement)
       << R"(^\circ}{2\times sin)" << widened(4, 1, deg_three_eighths) << R"(^\circ}=)" << widened(7, 1, length)
       << R"(mm$\\[9pt])" << endl;
  // Where 180° − 7α/8 reaches 90° (α up to 102.9°) the length along the axis comes out
  // nil or negative: the added stirrups then stand over the range s itself that 9.2.12
  // of GB 50010 gives them, as the lines say.
  // Mended: "沿构件轴线总布箍长度=-36.mm" was given at α 100°.
  if (!(length > 0.0f)) {
    report << " L≤0, 附加箍筋按9.2.12条布置在范围s=" << widened(8, 1, s) << "mm内" << endl;
    book << R"($L\leq0$,\ 按《混凝土结构设计规范》9.2.12条,\ 附加箍筋布置在范围$s=)" << widened(8, 1, s)
         << R"(mm$内\\[9pt])" << endl;
    WDialogPutString(dlg::kResult,
                     squeezed(Line() << "Ns=" << widened(7, 2, ns / 1000.0f) << "kN;Asv=" << widened(8, 1, asv)
                                     << "mm^2,布箍范围s=" << widened(6, 0, s) << "mm(9.2.12条)",
                              3));
    finish_files();
    return;
  }
  report << " 沿构件轴线总布箍长度=" << widened(6, 0, 2.0f * length) << "mm" << endl;

  WDialogPutString(dlg::kResult,
                   squeezed(Line() << "Ns=" << widened(7, 2, ns / 1000.0f) << "kN;Asv=" << widened(8, 1, asv)
                                   << "mm^2,沿构件轴线总布箍长度=" << widened(6, 0, 2.0f * length) << "mm",
                            3));
  finish_files();
}

// ------------------------------------------------------------------ registry rows

void register_folded_beams(Registry& r) {
  r.add_dialog(dialog138());

  ModuleRow row;
  row.code = 116;
  row.report = "折梁附加箍筋计算.OUT";
  row.pane_open = 280;
  row.pane_closed = 145;
  InputItem& item = row.item;
  item.dialog = 138;
  item.height = 145;
  item.lock = 1;
  item.fill = fill_hook<FoldVars>(116, GPDLGFOLD);
  row.preview.pane_height = 145;
  row.preview.draw = [](Shell&) { FIGFOLDER(); };
  Sequence& q = row.seq;
  q.button = dlg138::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<FoldVars>(116, GPDLGFOLD);
  q.figures = {[](Shell&) { FIGFOLDER(); }};
  q.calc = [](Shell& s) { ZOQFOLDER(s.calc_vars<FoldVars>(), s.ierr); };
  q.report_field = dlg138::kReport;
  r.add(row);
}

}  // namespace zoq
