// Module 222, the horizontal joint at the base of a precast column: dialog 143, its
// dialog routine GPDLGZHUDI, the calculation KUVZHUDI, the preview FIGZHUDI, the book
// picture TEXFIGZHUDI and the registry row.
#include "columns/basejoint.h"

#include <cmath>
#include <string>
#include <vector>

#include "book/texheader.h"
#include "book/texprimitives.h"
#include "columns/common.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The joint on the left; the strengths, the bars and the force to its right; the result
// and the buttons under them. The brief report fills the pane below the closed height.
DialogResource dialog143() {
  DialogBuilder d(143, "ZOQ-222预制柱底水平接缝受剪承载力复核", 330, dlg143::kOpenHeight, dlg143::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 130, 130);
  d.frame(1001, "输入信息", 140, 3, 185, 80).rows(11, 16).cells({{0, 95}, {5, 75}});
  d.pair(1010, "混凝土强度等级/MPa", dlg143::kConcrete, ControlKind::Menu);
  d.pair(1011, "钢筋强度等级/MPa", dlg143::kSteel, ControlKind::Menu);
  d.pair(1008, "钢筋面积Asd/mm^2", dlg143::kAsd, ControlKind::Real, "0.0");
  d.pair(1004, "轴向力(负为拉)/kN", dlg143::kN, ControlKind::Real, "0.0");
  d.end_frame();

  d.frame(1024, "输出结果", 140, 88, 185, 82).rows(12, 20).cells({{0, 175}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 55, 13}, {5, 55, 13}, {5, 55, 13}});
  d.cell(dlg143::kCalculate, ControlKind::PushButton, "计算")
      .cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报")
      .cell(dlg143::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg143::kReport, ControlKind::Report, "", 5, 180, 320, 96);
  // Mended: the resource showed A_sd and N with "(F8.1)" and "(F8.2)" while the dialog
  // routine puts them with "(F6.1)" and "(F9.1)"; the routine's formats are taken.
  d.control(dlg143::kAsd).format = "(F6.1)";
  d.control(dlg143::kN).format = "(F9.1)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// A value refused at read-back: its message, counted.
void refuse_joint(int& ierr, const char* text) {
  message_box(text, "错误！");
  ++ierr;
}

// The fields in the order they are read back; the input data file keeps them in the
// order of the record (the grades first).
const FieldTable<ZhudiVars>& fields143() {
  using namespace dlg143;
  using V = ZhudiVars;
  static const FieldTable<V> t =
      FieldTable<V>("zoq-0222.TXT")
          .real(kAsd, &V::ASD, F_(7, 1), "ASD", "(F6.1)").at(1, 2).preset(100.0, "(F6.1)")
          .refused_unless_kept("纵筋面积太小！")
          .real(kN, &V::ZL, F_(9, 2), "ZL", "(F9.1)").at(1, 3).preset(1.0, "(F6.1)")
          .refused_unless_kept("轴向力太小！")
          .check({kAsd}, [](V& v, int& ierr) {
            // Mended: A_sd was not checked (a negative area gave a negative capacity in
            // compression and passed the test of tension), and a value too wide for its
            // field of the input data file was saved as asterisks that the next fill
            // could not read; the dialog shows A_sd in F6.1, so that 10000 or more came
            // back as asterisks.
            if (v.ASD < 0.0f) {
              refuse_joint(ierr, "纵筋面积不能小于0！");
            } else if (!fits(6, 1, v.ASD)) {
              refuse_joint(ierr, "纵筋面积太大！");
            }
          })
          .check({kN}, [](V& v, int& ierr) {
            if (!fits(9, 2, v.ZL)) refuse_joint(ierr, "轴向力太大！");
          })
          .grade(kConcrete, &V::ICC, I_(6), "ICC", Choice<int>{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 2})
          .at(1, 0)
          .informs([](const V& v) { note_concrete_grade(v.ICC); })
          .grade(kSteel, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2})
          .at(1, 1)
          .check({kConcrete, kSteel}, [](V& v, int& ierr) {
            if (!concrete_for_bars_accepted(v.ICC, v.ISS)) ++ierr;
          })
          .note(" 这是KUV屏幕交互输入形成的输入数据文件")
          // Mended: A_sd and N are checked and calculated as the input data file keeps
          // them (F7.1, F9.2): A_sd of 0.01 was calculated with its bars and saved as
          // 0.0, and the dialog opened again gave 0.8N alone; such a value is refused.
          .calculated_as_kept();
  return t;
}

}  // namespace

void GPDLGZHUDI(DialogContext& c, ZhudiVars& v) {
  const bool from_file = fields143().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    if (v.ASD <= 0.0f) {
      message_box("纵筋面积不能小于等于0！", "严重错误!");
      c.ierr = 1;
    }
    IGrSelect(3, dlg::kPreview);
    FIGZHUDI(v.ZL);
    return;
  }
  fields143().read_back(c, v);
  WDialogSelect(143);
  IGrSelect(3, dlg::kPreview);
}

// ------------------------------------------------------------------ KUVZHUDI

// Mended: an A_sd or N that the input data file keeps (F7.1, F9.2) was too wide for the
// F6.1 and F7.2 of the lines and printed as asterisks, and so were the capacities that
// follow from them; the fields of the lines widen just enough.
void KUVZHUDI(const ZhudiVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = GETFC(static_cast<float>(v.ICC));
  const float fy = GETFY(v.ISS);
  TEXHEADR(222, "zoq0222.pdf", "预制柱底剪切复核");
  TEXFIGZHUDI(v.ZL);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICC) << R"(,\ 钢筋HRB)" << I(3, v.ISS) << R"(,\ $A_{sd}=)" << widened(6, 1, v.ASD) << "mm^2$";
  const bool compression = v.ZL >= 0.0f;
  const float n_abs = std::fabs(v.ZL);
  report << " 混凝土C" << I(2, v.ICC) << ";钢筋HRB" << I(3, v.ISS) << ";Asd=" << widened(6, 1, v.ASD)
         << (compression ? "mm^2;轴压力N=" : "mm^2;轴拉力N=") << widened(7, 2, n_abs) << "kN" << endl;
  book << (compression ? R"(,\ 轴压力$N=)" : R"(,\ 轴拉力$N=)") << widened(7, 2, n_abs) << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti根据《装配式混凝土结构技术规程》式(7.2.3)\\[9pt])" << endl;
  report << " 根据《装配式混凝土结构技术规程》式(7.2.3)" << endl;
  const float nn = 1000.0f * n_abs;
  std::string result;
  if (compression) {
    const float vu = 800.0f * v.ZL + 1.65f * v.ASD * std::sqrt(fc * fy);
    report << " VuE=0.8N+1.65Asd√(Fc×Fy)=0.8×" << widened(9, 0, 1000.0f * v.ZL) << "+1.65×" << widened(7, 1, v.ASD) << "√("
           << widened(4, 1, fc) << "×" << widened(4, 0, fy) << ")=" << widened(7, 2, vu / 1000.0f) << "kN" << endl;
    book << R"($V_{uE}=0.8N+1.65A_{sd}\sqrt{f_cf_y}$\\[9pt])" << endl;
    book << R"(\indent$=0.8\times)" << widened(9, 0, 1000.0f * v.ZL) << R"(+1.65\times)" << widened(7, 1, v.ASD) << R"(\times\sqrt{)"
         << widened(4, 1, fc) << R"(\times)" << widened(4, 0, fy) << "}=" << widened(7, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
    result = Line() << "Vu=" << widened(9, 1, vu / 1000.0f) << "kN";
  } else if (nn >= v.ASD * fy) {
    report << " 钢筋太少，根号下小于0 ！" << endl;
    result = "钢筋太少，根号下小于0 ！";
    book << R"(钢筋太少，根号下小于0 ！\\[9pt])" << endl;
  } else {
    const float r = nn / (v.ASD * fy);
    book << R"($V_{uE}=1.65A_{sd}\sqrt{f_cf_y[1-(\frac{N}{A_{sd}f_y})^2]}$\\[9pt])" << endl;
    report << " VuE=1.65Asd√(Fc×Fy{1-[N/(Asd×Fy)]^2})" << endl;
    const float vu = 1.65f * v.ASD * std::sqrt(fc * fy * (1.0f - r * r));
    report << "=1.65×" << widened(7, 1, v.ASD) << "√(" << widened(4, 1, fc) << "×" << widened(4, 0, fy) << "{1-[" << widened(9, 0, nn) << "/("
           << widened(7, 1, v.ASD) << "×" << widened(4, 0, fy) << ")]^2})=" << widened(7, 2, vu / 1000.0f) << "kN" << endl;
    book << R"(\indent$=1.65\times)" << widened(7, 1, v.ASD) << R"(\times\sqrt{)" << widened(4, 1, fc) << R"(\times)" << widened(4, 0, fy)
         << R"(\times[1-(\frac{)" << widened(9, 0, nn) << "}{" << widened(7, 1, v.ASD) << R"(\times)" << widened(4, 0, fy) << "})^2]}="
         << widened(7, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
    result = Line() << "Vu=" << widened(9, 1, vu / 1000.0f) << "kN";
  }
  put_result(dlg::kResult, result, 1);
  finish_files();
}

// ------------------------------------------------------------------ pictures

namespace {

void line(double x1, double y1, double x2, double y2) { IGrJoin(x1, y1, x2, y2); }

// A polyline through the points.
void path(const std::vector<double>& xy) {
  for (std::size_t k = 0; k + 3 < xy.size(); k += 2) line(xy[k], xy[k + 1], xy[k + 2], xy[k + 3]);
}

// A filled region with the kit's hatch (style 1) or fill (style 3).
void region(const std::vector<double>& xs, const std::vector<double>& ys) { IGrPolygon(xs, ys); }

}  // namespace

void FIGZHUDI(float n) {
  IGrAreaClear();
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrColourN(160);
  IGrFillPattern(0, 2, 1);
  // The column above the joint, up to its break line.
  path({320, 665, 320, 800, 490, 800, 490, 830, 510, 770, 510, 800, 680, 800, 680, 665});
  // The member below the joint: its top lines, its lower edge and the break lines at
  // both ends.
  line(50, 640, 950, 640);
  line(50, 570, 950, 570);
  line(50, 360, 950, 360);
  path({50, 720, 50, 510, 80, 510, 20, 490, 50, 490, 50, 310});
  path({950, 720, 950, 510, 980, 510, 920, 490, 950, 490, 950, 310});
  // The socket walls with their shear-key notches.
  path({320, 570, 320, 525, 305, 525, 305, 490, 320, 490, 320, 439, 305, 439, 305, 404, 320, 404, 320, 396});
  path({680, 570, 680, 525, 695, 525, 695, 490, 680, 490, 680, 439, 695, 439, 695, 404, 680, 404, 680, 396});
  // The column below, to its break line.
  path({320, 396, 320, 200, 490, 200, 490, 230, 510, 170, 510, 200, 680, 200, 680, 396});
  // The three bars across the joint.
  IGrLineWidth(4.0);
  for (double x : {350.0, 500.0, 650.0}) line(x, 665, x, 364);
  IGrLineWidth(2.0);
  // The joint, filled.
  IGrColourN(80);
  IGrFillPattern(3, 2, 2);
  IGrRectangle(321, 641, 679, 664);
  // The column above and below and the two side blocks, hatched.
  IGrColourN(160);
  IGrFillPattern(1, 2, 1);
  region({321, 679, 679, 321}, {666, 666, 799, 799});
  region({321, 679, 679, 321}, {201, 201, 640, 640});
  region({51, 319, 319, 51}, {361, 361, 639, 639});
  region({681, 949, 949, 681}, {361, 361, 639, 639});
  // The axial force.
  IGrColourN(32);
  IGrLineWidth(4.0);
  if (n >= 0.0f) {
    IGrArrowJoin(500, 950, 500, 850, 1);
  } else {
    IGrArrowJoin(500, 850, 500, 950, 1);
  }
  WGrTextFont(102, 1, 0.033, 0.1);
  WGrTextString(550, 950, "N");
}

void TEXFIGZHUDI(float /*n*/) {
  Unit& book = calc_book();
  for (const char* l : {R"(\begin{picture}(200,200)(0,0))", R"(\thicklines)", R"(\put(32,65){\line(1,0){36}})",
                        R"(\put(5,65){\line(1,0){90}})", R"(\put(5,57){\line(1,0){27}})", R"(\put(68,57){\line(1,0){27}})",
                        R"(\put(5,36){\line(1,0){90}})", R"(\put(32,65){\line(0,1){25}})", R"(\put(68,65){\line(0,1){25}})",
                        R"(\put(32,47){\line(0,1){10}})", R"(\put(32,20){\line(0,1){19}})", R"(\put(68,47){\line(0,1){10}})",
                        R"(\put(68,20){\line(0,1){19}})", R"(\thicklines)", R"(\put(35,36){\line(0,1){60}})",
                        R"(\put(50,36){\line(0,1){60}})", R"(\put(65,36){\line(0,1){60}})", R"(\thinlines)"}) {
    book << l << endl;
  }
  WAVELINE(32, 90, 68, 90);
  WAVELINE(32, 20, 68, 20);
  WAVELINE(5, 31, 5, 72);
  WAVELINE(95, 31, 95, 72);
  TEXRECTANGLE(32, 64, 68, 66);
  book << R"(\end{picture})" << endl;
}

// ------------------------------------------------------------------ registry row

void register_base_joint(Registry& r) {
  r.add_dialog(dialog143());
  ModuleRow m;
  m.code = 222;
  m.report = "预制柱底受剪复核.OUT";
  m.view = "预制柱底受剪复核.out";
  m.pane_open = dlg143::kOpenHeight;
  m.pane_closed = dlg143::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 143;
  item.height = dlg143::kClosedHeight;
  item.lock = 2;
  item.fill = fill_hook<ZhudiVars>(222, GPDLGZHUDI);
  m.preview.pane_height = 0;
  m.preview.draw = [](Shell& s) {
    ZhudiVars& v = s.fill_vars<ZhudiVars>();
    WDialogGetReal(dlg143::kN, v.ZL);
    FIGZHUDI(v.ZL);
  };
  Sequence& q = m.seq;
  q.button = dlg143::kCalculate;
  q.order = "O F R E C P";
  q.figures = {[](Shell& s) {
    ZhudiVars& v = s.calc_vars<ZhudiVars>();
    WDialogGetReal(dlg143::kN, v.ZL);
    IGrSelect(3, dlg::kPreview);
    FIGZHUDI(v.ZL);
  }};
  q.read = read_hook<ZhudiVars>(222, GPDLGZHUDI);
  q.calc = [](Shell& s) { KUVZHUDI(s.calc_vars<ZhudiVars>()); };
  q.report_field = dlg143::kReport;
  r.add(m);
}

}  // namespace zoq
