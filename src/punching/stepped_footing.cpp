// Module 705, the punching of a stepped footing: dialog 110, its dialog routine, the
// calculation, the preview and the book picture, and the registry row.
#include "punching/stepped_footing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "punching/punching.h"
#include "punching/slab_sketch.h"
#include "shared/slab_readback.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// Mended: the values of the result lines, the brief report and the book are written with
// `widened`: a value far beyond the usual (a ratio of the sides of 200, a capacity of
// millions of kN) grows its field instead of showing asterisks; one that fits keeps its bytes.

// ------------------------------------------------------------------ dialog 110

// The footing on the left, its sizes and the concrete to the right, the load below
// them and the results at the bottom; the brief report fills the pane below 195.
DialogResource dialog110() {
  using namespace dlg110;
  DialogBuilder d(110, "ZOQ-705矩形柱下阶形基础冲切计算", 430, 392, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 150, 150);

  d.frame(1001, "尺寸/mm(输入)", 160, 3, 150, 100).rows(10, 14).cells({{0, 93}, {1, 7}, {2, 38}});
  d.cell(1002, "基础顶面x方向的长度a").sub(1014, "t").cell(kTopX, ControlKind::Integer);
  d.cell(1005, "基础顶面y方向的长度b").sub(1016, "t").cell(kTopY, ControlKind::Integer);
  d.cells({{0, 100}, {3, 38}});
  d.pair(1006, "基础底面x方向的长度a", kBaseX, ControlKind::Integer);
  d.pair(1008, "基础底面y方向的长度b", kBaseY, ControlKind::Integer);
  d.pair(1010, "基础板厚h", kStep, ControlKind::Integer);
  d.cells({{0, 93}, {1, 7}, {2, 38}});
  d.cell(1012, "板筋中心至板表面距离a").sub(1018, "s").cell(kCover, ControlKind::Spin);
  d.end_frame();

  d.frame(1009, "材料信息(输入)", 315, 3, 110, 30).rows(10, 14).cells({{0, 55}, {2, 44}});
  d.pair(1020, "混凝土强度等级", kConcrete, ControlKind::Menu);
  d.end_frame();

  // The radio pair 12 over the load, M 14 under it.
  d.frame(1013, "荷载标准值(输入)", 160, 106, 265, 54).rows(11, 12).cells({{0, 60, 11}, {5, 60, 11}});
  d.cell(kOnTop, ControlKind::Radio, "基础顶面").cell(kBasePressure, ControlKind::Radio, "基底反力");
  d.control(kOnTop).checked = true;
  d.control(kBasePressure).group = kOnTop;
  d.cells({{0, 100}, {3, 58}, {4, 90}});
  d.pair(1011, "基础顶N或基底净反力ps", kLoad, ControlKind::Real, "10.00").cell(1015, "/kN或kN/m^2");
  d.gap(2).cells({{0, 100}, {3, 58}});
  d.pair(1017, "基础顶弯矩M/kN·m", kMoment, ControlKind::Real, "0.00");
  d.end_frame();

  // The result lines 11 apart, the buttons beside them 13 apart.
  d.frame(1024, "输出结果", 5, 161, 420, 33).rows(9, 11).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(6, 13).cells({{5, 50}, {5, 50}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 198, 420, 190);

  for (int id : {kTopX, kTopY, kBaseX, kBaseY, kStep, kCover}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {kLoad, kMoment}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F9.2)";
  }
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// GB 50010 Table 8.2.1, note 2: the concrete cover of a footing's bars is taken from the
// top of its cushion and 不应小于40mm (70 mm without a cushion, which the footings of this
// module are taken to have). as is to the bars' centre and the dialog takes no diameter:
// with the least bar of a footing, 10 mm (GB 50007-2011 8.2.1), the cover as − d/2 is 40
// mm from as = 45 on; a larger bar asks more, which a smaller as cannot give.
constexpr int kFootingCover = 40;
constexpr int kFootingBar = 10;
constexpr int kLeastFootingA = kFootingCover + kFootingBar / 2;

void footing_preview(const FootVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGPBASE(v.IB, v.IH, v.KDF, v.JA, v.JB, v.IBH);
}

// The fields in the order they are read back; the input data file keeps them in one
// record, IB first.
const FieldTable<FootVars>& fields705() {
  using namespace dlg110;
  static const FieldTable<FootVars> t =
      FieldTable<FootVars>("zoq-0705.TXT")
          // The input data file keeps N (or ps) and M in F9.2.
          .real(kLoad, &FootVars::FL, F_(9, 2), "FL", "(F9.2)")
          .at(1, 8)
          .preset(10.0, "(F9.2)")
          .check({kLoad}, f2_check<FootVars>(&FootVars::FL, 9, [](float x) { return x < 0.001f; }, "力设计值", "不能≤ 0 ！"))
          // Mended: the lines write h0 in five digits; a taller step came out as asterisks.
          .integer(kStep, &FootVars::IBH, I_(8), "IBH")
          .at(1, 7)
          .preset(100)
          // Mended: the message refuses a step of 50 mm (≤50), which was accepted.
          .at_least(51, "板厚不能≤50 mm ！")
          .at_most(9999, "板厚不能大于 9999 mm ！")
          // Mended: a base of 100 m or more is refused (it was 100 km).
          .integer(kBaseX, &FootVars::JA, I_(8), "JA")
          .at(1, 5)
          .preset(600)
          .check({kBaseX}, [](FootVars& v, int& ierr) {
            if (!size_accepted("a", v.JA, 99999)) ++ierr;
          })
          .integer(kBaseY, &FootVars::JB, I_(8), "JB")
          .at(1, 6)
          .preset(600)
          .check({kBaseY}, [](FootVars& v, int& ierr) {
            if (!size_accepted("b", v.JB, 99999)) ++ierr;
          })
          // Mended: a blank moment (read as -999) lowered the base pressure.
          .real(kMoment, &FootVars::XM, F_(9, 2), "XM", "(F9.2)")
          .at(1, 9)
          .check({kMoment}, f2_check<FootVars>(&FootVars::XM, 9, [](float x) { return x == -999.0f; }, "基础顶弯矩M",
                                    "不能是空白 ！"))
          // Mended: the book writes at and bt in four digits.
          .integer(kTopX, &FootVars::IB, I_(6), "IB")
          .at(1, 0)
          .preset(300)
          .check({kTopX}, [](FootVars& v, int& ierr) {
            if (!size_accepted("at", v.IB, 9999)) ++ierr;
          })
          .integer(kTopY, &FootVars::IH, I_(6), "IH")
          .at(1, 1)
          .preset(300)
          .check({kTopY}, [](FootVars& v, int& ierr) {
            if (!size_accepted("bt", v.IH, 9999)) ++ierr;
          })
          // Mended: an upper step as wide as the base leaves no base outside it.
          .check({kTopX, kBaseX}, [](FootVars& v, int& ierr) {
            if (v.IB >= v.JA && v.JA >= 50) {
              message_box("基础顶面at不能大于或等于基础底面a ！", "错误！");
              ierr = 1;
            }
          })
          .check({kTopY, kBaseY}, [](FootVars& v, int& ierr) {
            if (v.IH >= v.JB && v.JB >= 50) {
              message_box("基础顶面bt不能大于或等于基础底面b ！", "错误！");
              ierr = 1;
            }
          })
          .grade(kConcrete, &FootVars::ICS, I_(4), "ICS", concrete_grades())
          .at(1, 3)
          // Mended: a blank distance (-999) passed the test for 0 and gave h0 = h + 999.
          // Mended: 45 without a file (it was 30), the least as that Table 8.2.1's note 2
          // leaves a footing's bars of 10 mm (the calculation says why).
          .integer(kCover, &FootVars::IA, I_(4), "IA")
          .at(1, 2)
          .preset(kLeastFootingA)
          .check({kCover}, [](FootVars& v, int& ierr) {
            if (!cover_accepted(v.IA)) {
              ierr = 1;
            } else if (!fits_int(4, v.IA)) {
              message_box("钢筋中心至混凝土近边距离不能大于 9999 mm！", "错误！");
              ierr = 1;
            }
          })
          .check({kStep, kCover}, [](FootVars& v, int& ierr) {
            if (v.IA > 0 && fits_int(4, v.IA) && v.IBH > 50 && !depth_accepted(v.IBH, v.IA)) ierr = 1;
          })
          // 0 N and M on the top of the footing, 1 the net base pressure.
          .control(
              kOnTop, &FootVars::KDF, I_(4), "KDF",
              [](const FootVars& v) {
                if (v.KDF == 0) WDialogPutRadioButton(kOnTop);
                if (v.KDF == 1) WDialogPutRadioButton(kBasePressure);
              },
              [](FootVars& v) {
                int position = -999;
                WDialogGetRadioButton(kOnTop, position);
                v.KDF = position == 1 ? 0 : 1;
              })
          .at(1, 4)
          .otherwise([](const FootVars&) { WDialogPutRadioButton(kOnTop); })
          .note(" 这是ZOQ-PU屏幕交互输入形成的输入数据文件");
  return t;
}

}  // namespace

void GPDLGDPBASE(DialogContext& c, FootVars& v) {
  const bool from_file = fields705().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) footing_preview(v);
    return;
  }
  fields705().read_back(c, v);
  WDialogSelect(110);
  footing_preview(v);
}

// ------------------------------------------------------------------ calculation

namespace {

// The result's words on a cover below Table 8.2.1's note 2, empty where it is met.
std::string cover_words(const FootVars& v) {
  if (v.IA >= kLeastFootingA) return {};
  return Line() << "保护层c≤" << widened(1, static_cast<long long>(v.IA - kFootingBar / 2)) << "mm<"
                << I(2, kFootingCover) << "mm,不满足表8.2.1注2";
}

void stop(const FootVars& v, const std::string& report_line, const std::string& book_line, const std::string& result) {
  brief_report() << report_line << endl;
  calc_book() << book_line << endl;
  WDialogPutString(dlg::kResult, fixed(result, 95));
  const std::string cover = cover_words(v);
  WDialogPutString(dlg::kResult2, cover.empty() ? std::string(" ") : fixed(cover, 95));
  finish_files();
}

// One side of the punching cone (6.5.5): the slope that faces the base's side `across`
// (a for the side in x, b for the side in y), the upper step's top side `top` along it
// and the base's side `along` it. bb = top + 2h0 is the slope's bottom side where the
// base is as wide (else the base's side); bm (6.5.5-3) the mean of the two; A the base
// outside the slope within the 45° spread of its ends (the polygon of 6.5.5). x is the
// distance from the slope's bottom to the base's edge, y how far the base reaches past
// the spread's ends along it.
struct Face {
  const char* across = "a";  // the letters of the book
  const char* along = "b";
  int base_across = 0, top_across = 0, base_along = 0, top_along = 0;
  float bb = 0, bm = 0, area = 0;
  float x = 0, y = 0;
};

Face face_of(const char* across, const char* along, int base_across, int top_across, int base_along, int top_along, float h0) {
  Face f{across, along, base_across, top_across, base_along, top_along};
  const float ba = static_cast<float>(base_along), ta = static_cast<float>(top_along);
  f.x = static_cast<float>(base_across) / 2.0f - static_cast<float>(top_across) / 2.0f - h0;
  f.y = ba / 2.0f - ta / 2.0f - h0;
  f.bb = ta + 2.0f * h0;
  if (ba < f.bb) {
    f.bm = (ta + ba) / 2.0f;
    f.area = f.x * ba;
  } else if (f.y <= f.x || f.x <= 0.0f) {
    // (With x ≤ 0 the cone reaches past the base: no area either way, written as the
    // polygon.)
    f.bm = (ta + f.bb) / 2.0f;
    f.area = f.x * ba - f.y * f.y;
  } else {
    // The base reaches past the spread on both ends: the trapezoid under the spread.
    f.bm = (ta + f.bb) / 2.0f;
    f.area = f.x * f.bb + f.x * f.x;
  }
  return f;
}

// The lines of a side: bb, bm and A, in the letters of its side (b and bt for the side
// in x, as the book has always written it; a and at for the side in y).
void face_lines(const Face& f, float h0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* c = f.across;
  const char* l = f.along;
  if (static_cast<float>(f.base_along) >= f.bb) {
    book << "$" << l << R"(\geq )" << l << "_t+2h_0=" << I(5, f.top_along) << R"(+2\times)" << widened(5, 0, h0) << "="
         << widened(5, 0, f.bb) << R"(mm,\ )" << l << "_b=" << l << "_t+2h_0=" << widened(5, 0, f.bb) << R"(mm$\\[9pt])"
         << endl;
    book << "按混规式(6.5.5-3)$b_m=(" << l << "_t+" << l << "_b)/2=(" << I(5, f.top_along) << "+" << widened(5, 0, f.bb)
         << ")/2=" << widened(5, 0, f.bm) << R"(mm$\\[9pt])" << endl;
    report << " 按混规式(6.5.5-3),bm=(" << l << "t+" << l << "b)/2=(" << I(5, f.top_along) << "+" << widened(5, 0, f.bb)
           << ")/2=" << widened(5, 0, f.bm) << "mm" << endl;
    if (f.y <= f.x || f.x <= 0.0f) {
      book << R"($A=(\frac{)" << c << R"(}{2}-\frac{)" << c << R"(_t}{2}-h_0))" << l << R"(-(\frac{)" << l
           << R"(}{2}-\frac{)" << l << R"(_t}{2}-h_0)^2$\\[9pt])" << endl;
      book << R"(\indent$=(\frac{)" << I(6, f.base_across) << R"(}{2}-\frac{)" << I(4, f.top_across) << "}{2}-"
           << widened(5, 0, h0) << R"()\times)" << I(6, f.base_along) << R"(-(\frac{)" << I(6, f.base_along)
           << R"(}{2}-\frac{)" << I(4, f.top_along) << "}{2}-" << widened(5, 0, h0) << ")^2=" << widened(9, 0, f.area)
           << R"(mm^2$\\[9pt])" << endl;
      report << " A=(" << c << "/2-" << c << "t/2-h0)×" << l << "-(" << l << "/2-" << l << "t/2-h0)^2="
             << widened(12, 0, f.area) << "mm^2" << endl;
    } else {
      book << R"($A=(\frac{)" << c << R"(}{2}-\frac{)" << c << R"(_t}{2}-h_0))" << l << R"(_b+(\frac{)" << c
           << R"(}{2}-\frac{)" << c << R"(_t}{2}-h_0)^2$\\[9pt])" << endl;
      book << R"(\indent$=(\frac{)" << I(6, f.base_across) << R"(}{2}-\frac{)" << I(4, f.top_across) << "}{2}-"
           << widened(5, 0, h0) << R"()\times)" << widened(6, 0, f.bb) << R"(+(\frac{)" << I(6, f.base_across)
           << R"(}{2}-\frac{)" << I(4, f.top_across) << "}{2}-" << widened(5, 0, h0) << ")^2=" << widened(9, 0, f.area)
           << R"(mm^2$\\[9pt])" << endl;
      report << " A=(" << c << "/2-" << c << "t/2-h0)×" << l << "b+(" << c << "/2-" << c << "t/2-h0)^2="
             << widened(12, 0, f.area) << "mm^2" << endl;
    }
    return;
  }
  book << "$" << l << "<" << l << "_t+2h_0=" << I(5, f.top_along) << R"(+2\times)" << widened(5, 0, h0) << "="
       << widened(5, 0, f.bb) << R"(mm$\\[9pt])" << endl;
  book << "按混规式(6.5.5-3)$b_m=(" << l << "_t+" << l << ")/2=(" << I(5, f.top_along) << "+" << I(6, f.base_along)
       << ")/2=" << widened(5, 0, f.bm) << R"(mm$\\[9pt])" << endl;
  book << R"($A=(\frac{)" << c << R"(}{2}-\frac{)" << c << R"(_t}{2}-h_0))" << l << R"(=(\frac{)" << I(6, f.base_across)
       << R"(}{2}-\frac{)" << I(4, f.top_across) << "}{2}-" << widened(5, 0, h0) << R"()\times)" << I(6, f.base_along)
       << "=" << widened(9, 0, f.area) << R"(mm^2$\\[9pt])" << endl;
  report << " A=(" << c << "/2-" << c << "t/2-h0)×" << l << "=" << widened(12, 0, f.area) << "mm^2" << endl;
}

// The side of the cone that punching checks: the side in x, as the book has always
// shown it; where the side in y carries more against its resistance (A/bm larger, the
// pressure and h0 being the same) it follows with its own lines. Mended: only the side
// in x was checked, so that a base long in y (2000 × 3000 under a column 400 × 400, h0
// 500: A 0.26 m² in x, 1.51 m² in y on the same bm 900) passed on a sixth of its load,
// and a cone past the base in x alone ("不需验算冲切") left the side in y unchecked; GB
// 50010 6.5.5 checks the slope on the least favourable side. Where the base reaches past
// the 45° spread of a slope (y > x) A is the trapezoid under the spread, bb x + x²
// (0.51 m² in x above); the polygon's b x − y² held too little there.
// The side in y governs where it carries more against its resistance.
bool y_governs(const Face& fx, const Face& fy) { return !(fy.area <= 0.0f || fy.area / fy.bm <= fx.area / fx.bm); }

Face governing_face(const FootVars& v, float h0) {
  const Face fx = face_of("a", "b", v.JA, v.IB, v.JB, v.IH, h0);
  face_lines(fx, h0);
  const Face fy = face_of("b", "a", v.JB, v.IH, v.JA, v.IB, h0);
  if (!y_governs(fx, fy)) return fx;
  calc_book() << R"(另一侧（基础底面y方向一侧）冲切更不利：\\[9pt])" << endl;
  brief_report() << " 基础底面y方向一侧冲切更不利:" << endl;
  face_lines(fy, h0);
  return fy;
}

// The net base pressure of N and M on the footing top, N/mm², with its lines; false
// when the eccentricity leaves no bearing (the files are closed then).
// The net base pressure of N and M on the footing top (N/mm²), the base partly lifted
// beyond e0 = a/6; 0 where e0 ≥ a/2 leaves no bearing.
float pressure_under(const FootVars& v) {
  const float n = v.FL;
  // Mended: the magnitude of M; a negative moment lowered the pressure.
  const float e0 = std::fabs(v.XM) * 1000.0f / n;
  const float a = static_cast<float>(v.JA);
  if (e0 >= a / 2.0f) return 0.0f;
  if (e0 > a / 6.0f) return 2.0f * n * 1000.0f / (3.0f * static_cast<float>(v.JB) * (a / 2.0f - e0));
  const long long ab = static_cast<long long>(v.JA) * v.JB;
  return n * 1000.0f * (1.0f + 6.0f * e0 / a) / static_cast<float>(ab);
}

bool base_pressure(const FootVars& v, float& ps) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float n = v.FL;
  const float m = std::fabs(v.XM);
  const float e0 = m * 1000.0f / n;
  const float a = static_cast<float>(v.JA);
  book << R"($e_0=\frac{M}{N}=\frac{)" << widened(9, 2, m) << R"(\times10^3}{)" << widened(9, 1, n)
       << "}=" << widened(7, 1, e0) << R"(mm$\\[9pt])" << endl;
  if (e0 >= a / 2.0f) {
    // Mended: the resultant outside the base leaves no compressed zone under it.
    stop(v, Line() << " e0=" << widened(6, 0, e0) << "≥a/2, 基础底面无受压区，无法验算！",
         Line() << "$e_0=" << widened(7, 1, e0) << R"(\geq a/2$,\ 基础底面无受压区，无法验算！\\[9pt])",
         "e0≥a/2,基础底面无受压区，无法验算！");
    return false;
  }
  if (e0 > a / 6.0f) {
    // Mended: beyond a/6 part of the base lifts and the pressure under the rest is
    // triangular (GB 50007-2011, 5.2.2-4): pmax = 2N/(3b(a/2 - e0)).
    ps = pressure_under(v);
    book << "$e_0>a/6=" << widened(7, 1, a / 6.0f) << R"(mm$,\ 基础底面部分脱开\\[9pt])" << endl;
    book << R"($p_s=\frac{2N}{3b(a/2-e_0)}=\frac{2\times)" << widened(9, 2, n) << R"(\times10^3}{3\times)" << I(6, v.JB)
         << R"(\times()" << I(6, v.JA) << "/2-" << widened(7, 1, e0) << ")}=" << widened(5, 3, ps)
         << R"(N/mm^2$\\[9pt])" << endl;
    report << " e0=" << widened(6, 0, e0) << "; ps=" << widened(9, 4, ps) << endl;
    report << " e0>a/6,基础底面部分脱开,ps=2N/[3b(a/2-e0)]=2×" << widened(9, 2, n) << "/[3×" << I(6, v.JB) << "×("
           << I(6, v.JA) << "/2-" << widened(7, 1, e0) << ")]=" << widened(5, 3, ps) << "N/mm^2" << endl;
    return true;
  }
  ps = pressure_under(v);
  book << R"($p_s=\frac{N}{ab}(1+\frac{6e_0}{a}))" << endl;
  book << R"(=\frac{)" << widened(9, 2, n) << R"(\times10^3}{)" << I(6, v.JA) << R"(\times)" << I(6, v.JB)
       << R"(}(1+\frac{6\times)" << widened(7, 1, e0) << "}{" << I(6, v.JA) << "})=" << widened(5, 3, ps)
       << R"(N/mm^2$\\[9pt])" << endl;
  report << " e0=" << widened(6, 0, e0) << "; ps=" << widened(9, 4, ps) << endl;
  report << " ps=(1+6e0/a)N/(ab)=(1+6×" << widened(7, 1, e0) << "/" << I(6, v.JA) << ")×" << widened(9, 2, n) << "/("
         << I(6, v.JA) << "×" << I(6, v.JB) << ")=" << widened(5, 3, ps) << "N/mm^2" << endl;
  return true;
}

// Whether punching (6.5.5-1) holds for a lower step h high with its bars as from the base:
// the governing side's load against 0.7 βh ft bm h0 (a cone past the base needs none).
bool punching_holds(const FootVars& v, int h, int as) {
  const float h0 = static_cast<float>(h - as);
  const Face fx = face_of("a", "b", v.JA, v.IB, v.JB, v.IH, h0);
  const Face fy = face_of("b", "a", v.JB, v.IH, v.JA, v.IB, h0);
  const Face& f = y_governs(fx, fy) ? fy : fx;
  if (f.area <= 0.0f) return true;
  const float fl = v.KDF == 0 ? pressure_under(v) * f.area : v.FL * f.area / 1000.0f;
  return fl <= 0.7f * punching_beta_h(h) * Materials::concrete(v.ICS).ft * f.bm * h0;
}

// The least h with which punching holds at the a_s that the cover asks, where the step
// given holds it only at its own a_s; 0 where the cover's a_s keeps it (or it fails either
// way, or the base bears nothing).
int depth_keeping_punching(const FootVars& v) {
  if (v.KDF == 0 && pressure_under(v) <= 0.0f) return 0;
  if (!punching_holds(v, v.IBH, v.IA) || punching_holds(v, v.IBH, kLeastFootingA)) return 0;
  for (int h = v.IBH + 1; h <= 9999; ++h) {
    if (punching_holds(v, h, kLeastFootingA)) return h;
  }
  return 0;
}

// Mended: as was taken down to 1 mm without a word (the default of 30 leaves a cover of 25
// mm or less under a footing, where the clause asks 40): the check goes on with the as
// given and says that the cover is not met, in both files and the result. Mended: the
// remedy "as应≥45mm" broke punching where it held (as 30, N 90, M 8: "Fl=19.6kN≤[Flu]=
// 23.0kN" became "Fl=22.7kN＞[Flu]=17.4kN" at h0 55): it names the step too that keeps it.
void cover_lines(const FootVars& v) {
  if (v.IA >= kLeastFootingA) return;
  const long long c = v.IA - kFootingBar / 2;
  calc_book() << R"($c=a_s-d/2\leq)" << I(3, v.IA) << "-" << I(2, kFootingBar) << "/2=" << widened(3, c) << "mm<"
              << I(2, kFootingCover) << R"(mm$，不满足规范表8.2.1注2的要求（基础有垫层时钢筋的混凝土保护层厚度不应小于40mm；)"
              << R"(受力钢筋直径不小于10mm时$a_s$不应小于45mm）\\[9pt])" << endl;
  const int h = depth_keeping_punching(v);
  const std::string step = h > 0 ? std::string(Line() << "且h≥" << widened(1, static_cast<long long>(h)) << "mm,冲切方仍满足")
                                 : std::string();
  brief_report() << " 保护层c=as-d/2≤" << I(3, v.IA) << "-" << I(1, kFootingBar / 2) << "=" << widened(3, c) << "mm<"
                 << I(2, kFootingCover) << "mm,不满足表8.2.1注2(基础有垫层时不应小于40mm,as应≥45mm" << step << ")" << endl;
}

}  // namespace

void ZOQPBASE(const FootVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float at = static_cast<float>(v.IB);
  const float bt = static_cast<float>(v.IH);
  const float h0 = static_cast<float>(v.IBH - v.IA);
  const float bb = bt + 2.0f * h0;
  TEXHEADR(705, "zoq0705.pdf", "矩形柱基础受冲切计算");
  TEXFIGPBASE(v.IB, v.IH, v.KDF, v.JA, v.JB, v.IBH);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "基础顶面边长$a_t=" << I(5, v.IB) << R"(mm,\ b_t=)" << I(5, v.IH) << R"(mm$,\ 截面高度$h=)" << I(6, v.IBH)
       << R"(mm$\\[9pt])" << endl;
  book << "基础底面边长$a=" << I(7, v.JA) << R"(mm,\ b=)" << I(7, v.JB) << R"(mm,\ a_s=)" << I(3, v.IA) << R"(mm$\\[9pt])"
       << endl;
  if (v.KDF == 0) {
    book << "混凝土C" << I(2, v.ICS) << R"(,\ 基础顶荷载$N=)" << widened(9, 2, v.FL) << R"(kN,\ M=)"
         << widened(9, 2, v.XM) << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    book << "混凝土C" << I(2, v.ICS) << R"(,\ 基底净反力$p_s=)" << widened(9, 2, v.FL) << R"(kN/m^2$\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  const float beta_h = punching_beta_h(v.IBH);
  if (v.IBH <= 800) {
    book << R"($\beta_h=1.0$\\[9pt])" << endl;
  } else if (v.IBH < 2000) {
    book << R"($\beta_h=1.0-0.1\times()" << I(5, v.IBH) << "-800)/1200=" << widened(7, 4, beta_h) << R"($\\[9pt])"
         << endl;
  } else {
    book << R"($\beta_h=0.9$\\[9pt])" << endl;
  }
  report << " at=" << widened(5, 0, at) << "; bt=" << widened(5, 0, bt) << "; ho=" << widened(5, 0, h0)
         << "; bb=" << widened(6, 0, bb) << "mm; βh=" << widened(6, 4, beta_h) << endl;
  cover_lines(v);
  const Face face = governing_face(v, h0);
  const float area = face.area;
  const float bm = face.bm;
  if (area <= 0.0f) {
    // Mended: a cone that reaches past the base leaves no base outside it to load the
    // section; the old result "满足要求" rested on a load of zero or less.
    stop(v, " 冲切破坏锥体落在基础底面以外，A≤0，不需验算冲切。", R"(冲切破坏锥体落在基础底面以外，$A\leq0$，不需验算冲切。\\[9pt])",
         "冲切破坏锥体落在基础底面以外，不需验算冲切。");
    return;
  }
  float fl = 0.0f;
  float p = v.FL;
  if (v.KDF == 0) {
    if (!base_pressure(v, p)) return;
    fl = p * area;
  } else {
    fl = p * area / 1000.0f;
  }
  report << " Fl=" << widened(9, 1, fl / 1000.0f) << "kN" << endl;
  book << "$F_l=p_sA=" << widened(9, 3, p) << R"(\times)" << widened(12, 3, area / 1.0e6f) << "="
       << widened(12, 2, fl / 1000.0f) << R"(kN$\\[9pt])" << endl;
  const float ft = Materials::concrete(v.ICS).ft;
  report << " C" << I(2, v.ICS) << "; Ft=" << widened(5, 2, ft) << "MPa" << endl;
  // 6.5.5-1: [Flu] = 0.7 βh ft bm h0.
  const float flu = 0.7f * beta_h * ft * bm * h0;
  book << R"($[F_{lu}]=0.7\beta_hf_tb_mh_0=0.7\times)" << widened(7, 4, beta_h) << R"(\times)" << widened(4, 2, ft)
       << R"(\times)" << widened(7, 0, bm) << R"(\times)" << widened(5, 0, h0) << "=" << widened(7, 1, flu / 1000.0f)
       << R"(kN$\\[9pt])" << endl;
  report << " [Flu]=0.7βh×ft×bm×h0=0.7×" << widened(7, 4, beta_h) << "×" << widened(4, 2, ft) << "×"
         << widened(7, 0, bm) << "×" << widened(5, 0, h0) << "=" << widened(7, 1, flu / 1000.0f) << "kN" << endl;
  const bool passes = fl <= flu;
  // Mended: a load above [Flu] by less than 0.05 kN printed "Fl=23.0kN＞[Flu]=23.0kN"; it
  // prints the decimals that tell the two apart.
  const int k = passes ? 1 : decimals_apart(fl / 1000.0f, flu / 1000.0f, 1);
  const Line compared = Line() << widened(k + 8, k, fl / 1000.0f) << (passes ? "kN≤[Flu]=" : "kN＞[Flu]=")
                               << widened(k + 8, k, flu / 1000.0f) << "kN";
  report << " Fl=" << compared << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "Fl=" << compared, 2));
  book << (passes ? R"($F_l\leq [F_{lu}]$,\ 满足要求。\\[9pt])" : R"($F_l>[F_{lu}]$,\ 不满足要求。\\[9pt])") << endl;
  const std::string cover = cover_words(v);
  if (cover.empty()) {
    WDialogPutString(dlg::kResult2, passes ? "满足要求。" : "不满足要求。");
  } else {
    WDialogPutString(dlg::kResult2, fixed(Line() << (passes ? "冲切满足要求。" : "不满足要求。") << cover, 95));
  }
  report << (passes ? " 满足要求。" : " 不满足要求。") << endl;
  finish_files();
}

// ------------------------------------------------------------------ figures

namespace {

// The scale of both pictures: by the upper step, held down for a tall step and a
// long base.
float footing_scale(float unit, int at, int bt, int a, int h) {
  const int m = std::max(at, bt);
  // Mended: the sum in float, so that a size typed beyond any footing cannot overflow.
  float s = m > 1600 ? unit / (static_cast<float>(m) + 1600.0f) : unit / (static_cast<float>(m) + 800.0f);
  if (h > 300) s = s * 300.0f / static_cast<float>(h);
  if (a > 4000) s = s * 4000.0f / static_cast<float>(a);
  return s;
}

}  // namespace

void FIGPBASE(int at, int bt, int kdf, int a, int b, int h) {
  const float s = footing_scale(1000.0f, at, bt, a, h);
  const double ax = s * a, atx = s * at, hx = s * h;
  const double by = 0.54 * s * b, bty = 0.54 * s * bt, hy = 0.54 * s * h;
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  WGrTextFont(-1, -1, 0.05, 0.11);
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrColourN(160);
  IGrLineType(0);
  // Plan: the base, the upper step, the step widened by h/2 and, dashed, by h.
  IGrRectangle(500.0 - ax / 2.0, 360.0 - by / 2.0, 500.0 + ax / 2.0, 360.0 + by / 2.0);
  IGrFillPattern(0, 2, 2);
  IGrRectangle(500.0 - atx / 2.0, 360.0 - bty / 2.0, 500.0 + atx / 2.0, 360.0 + bty / 2.0);
  IGrRectangle(500.0 - atx / 2.0 - hx / 2.0, 360.0 - bty / 2.0 - hy / 2.0, 500.0 + atx / 2.0 + hx / 2.0,
               360.0 + bty / 2.0 + hy / 2.0);
  IGrLineType(2);
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) {
      IGrJoin(500.0 + sx * (atx / 2.0 + hx), 360.0 + sy * (bty / 2.0 + hy), 500.0 + sx * atx / 2.0,
              360.0 + sy * bty / 2.0);
    }
  }
  IGrRectangle(500.0 - atx / 2.0 - hx, 360.0 - bty / 2.0 - hy, 500.0 + atx / 2.0 + hx, 360.0 + bty / 2.0 + hy);
  IGrLineType(0);
  // Section: the lower step's faces, the upper step, the base's sides and the cone.
  for (double y : {850.0 - hy, 848.0 - hy, 847.0 - hy, 837.0 - hy}) IGrJoin(500.0 - ax / 2.0, y, 500.0 + ax / 2.0, y);
  IGrJoin(500.0 - atx / 2.0, 940.0, 500.0 + atx / 2.0, 940.0);
  for (double sx : {-1.0, 1.0}) {
    const double edge = 500.0 + sx * ax / 2.0;
    const double middle = 500.0 + sx * (atx / 2.0 + hx / 2.0);
    IGrJoin(500.0 + sx * atx / 2.0, 940.0, 500.0 + sx * atx / 2.0, 850.0);
    IGrJoin(edge, 837.0 - hy, edge, 850.0 - 0.4 * hy);
    IGrJoin(middle, 850.0, 500.0 + sx * atx / 2.0, 850.0);
    IGrJoin(middle, 850.0 - 0.4 * hy, middle, 850.0);
    IGrJoin(edge, 850.0 - 0.4 * hy, middle, 850.0 - 0.4 * hy);
  }
  IGrLineType(2);
  IGrJoin(500.0 - (atx / 2.0 + hx), 850.0 - hy, 500.0 - atx / 2.0, 850.0);
  IGrJoin(500.0 + (atx / 2.0 + hx), 850.0 - hy, 500.0 + atx / 2.0, 850.0);
  IGrLineType(0);
  IGrColourN(32);
  if (kdf == 0) {
    IGrArrowJoin(500.0, 990.0, 500.0, 945.0, 2);
    IGrFillPattern(0, 3, 1);
    IGrArc(500.0, 880.0, 150.0, 55.0, 70.0);
    IGrFillPattern(0, 2, 1);
    IGrJoin(395.0, 950.0, 430.0, 950.0);
    IGrJoin(395.0, 950.0, 425.0, 970.0);
  } else if (kdf == 1) {
    for (int i = 0; i <= 10; ++i) {
      const double x = 500.0 - ax / 2.0 + i * ax / 10.0;
      IGrArrowJoin(x, 750.0 - hy + 5.0 * i, x, 836.0 - hy, 1);
    }
    IGrJoin(500.0 - ax / 2.0, 750.0 - hy, 500.0 + ax / 2.0, 800.0 - hy);
  }
}

void TEXFIGPBASE(int at, int bt, int /*kdf*/, int a, int b, int h) {
  using book_lines::ifix;
  using book_lines::segment5;
  const float s = footing_scale(100.0f, at, bt, a, h);
  const int ta = ifix(static_cast<double>(s) * at / 2.0);
  const int tb = ifix(0.54 * s * bt / 2.0);
  const int hx = ifix(static_cast<double>(s) * h);
  const int hy = ifix(0.54 * hx);
  const int ax = ifix(static_cast<double>(s) * a);
  const int by = ifix(0.54 * s * b);
  Unit& book = calc_book();
  // Mended: the picture was 100 high, as high as the top of the strokes of the punching
  // cone (84 + 4 x 4), so that they touched the heading "三、示意图" above it; 4 units
  // more keep them clear of it.
  book << R"(\begin{picture}(120,104)(0,0))" << endl;
  book << R"(\color{black})" << endl;
  book << R"(\thicklines)" << endl;
  book << R"(\thinlines)" << endl;
  TEXRECTANGLE(50 - ax / 2, 32 - by / 2, 50 + ax / 2, 32 + by / 2);
  TEXRECTANGLE(50 - ta, 32 - tb, 50 + ta, 32 + tb);
  TEXRECTANGLE(50 - ta - hx / 2, 32 - tb - hy / 2, 50 + ta + hx / 2, 32 + tb + hy / 2);
  TEXRECTANGLE(50 - ta - hx, 32 - tb - hy, 50 + ta + hx, 32 + tb + hy);
  segment5(50 - ta, 94, "1,0", 2 * ta);
  segment5(50 - ta, 84, "0,1", 10);
  segment5(50 + ta, 84, "0,1", 10);
  segment5(50 - ax / 2, 84 - hy, "0,-1", hy);
  segment5(50 + ax / 2, 84 - hy, "0,-1", hy);
  segment5(50 - ax / 2, 84 - hy, "1,0", ax / 2 - ta - hx / 2);
  segment5(50 + ax / 2, 84 - hy, "-1,0", ax / 2 - ta - hx / 2);
  segment5(50 - ta - hx / 2, 84 - hy, "0,1", hy);
  segment5(50 + ta + hx / 2, 84 - hy, "0,1", hy);
  segment5(50 - ta - hx / 2, 84, "1,0", hx / 2);
  segment5(50 + ta, 84, "1,0", hx / 2);
  segment5(50 - ax / 2, 84 - 2 * hy, "1,0", ax);
  book << R"(\multiput()" << I(5, 50 - ta) << "," << I(5, 84) << R"()(4,4){5}{\line(-1,-1){2}})" << endl;
  book << R"(\multiput()" << I(5, 50 + ta) << "," << I(5, 84) << R"()(4,4){5}{\line(1,-1){2}})" << endl;
  book_lines::end_picture();
}

// ------------------------------------------------------------------ registry row

void register_stepped_footing(Registry& r) {
  using namespace dlg110;
  r.add_dialog(dialog110());
  ModuleRow m;
  m.code = 705;
  m.report = "矩形柱基础受冲切.out";
  m.pane_open = 392;
  m.pane_closed = 195;
  InputItem& item = m.item;
  item.dialog = 110;
  item.height = 195;
  item.title = "ZOQ-705矩形柱下阶形基础冲切计算";
  item.lock = 7;
  item.fill = fill_hook<FootVars>(705, GPDLGDPBASE);
  m.preview.pane_height = 195;
  m.preview.draw = [](Shell&) {
    int at = 0, bt = 0, h = 0, a = 0, b = 0, p = 0;
    WDialogGetInteger(kTopX, at);
    WDialogGetInteger(kTopY, bt);
    WDialogGetInteger(kStep, h);
    WDialogGetInteger(kBaseX, a);
    WDialogGetInteger(kBaseY, b);
    WDialogGetRadioButton(kOnTop, p);
    FIGPBASE(at, bt, p == 1 ? 0 : 1, a, b, h);
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F O E S C P";
  q.read = read_hook<FootVars>(705, GPDLGDPBASE);
  q.figures = {[](Shell& s) {
    const FootVars& v = s.calc_vars<FootVars>();
    FIGPBASE(v.IB, v.IH, v.KDF, v.JA, v.JB, v.IBH);
  }};
  q.calc = [](Shell& s) { ZOQPBASE(s.calc_vars<FootVars>()); };
  q.report_field = kReport;
  r.add(m);
}

}  // namespace zoq
