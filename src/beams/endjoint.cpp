// Module 117, the vertical joint at the end of a precast composite beam: dialog 142,
// its dialog routine, the preview and the book picture of the joint, the calculation
// and the registry row.
#include "beams/endjoint.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "book/texheader.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "beams/beam_fields.h"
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

// ------------------------------------------------------------------ dialog resource

// The preview on the left (an elevation beside the section, twice as wide as high),
// the sizes and the materials to its right, the result under the preview; the brief
// report fills the pane below the closed height of 165.
DialogResource dialog142() {
  DialogBuilder d(142, "ZOQ-117叠合梁端竖向接缝的受剪承载力复核", 430, 300, dlg142::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 240, 114);

  // Two columns, each read top to bottom.
  d.frame(1001, "尺寸/mm(输入)", 250, 3, 175, 72).cells({{0, 18}, {1, 60}});
  d.pair(1002, "b", dlg142::kB, ControlKind::Integer).pair(1004, "h1", dlg142::kH1, ControlKind::Spin);
  d.pair(1005, "h2", dlg142::kH2, ControlKind::Spin).pair(1006, "b1", dlg142::kB1, ControlKind::Spin);
  d.beside().cells({{6, 18}, {1, 60}});
  d.pair(1008, "a", dlg142::kA, ControlKind::Spin).pair(1010, "c", dlg142::kC, ControlKind::Spin);
  d.pair(1011, "d", dlg142::kD, ControlKind::Spin).pair(1012, "e", dlg142::kE, ControlKind::Spin);
  d.end_frame();

  d.frame(1009, "强度、面积(输入)", 250, 78, 175, 72).cells({{0, 48}, {1, 60}});
  d.pair(1013, "混凝土/MPa", dlg142::kConcrete, ControlKind::Menu);
  d.pair(1014, "纵筋/MPa", dlg142::kSteel, ControlKind::Menu);
  d.pair(1016, "Asd/mm^2", dlg142::kAsd, ControlKind::Real);
  d.gap(2).cells({{0, 90}}).cell(dlg142::kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  d.frame(1024, "最终结果", 5, 121, 240, 42).rows(11, 14).cells({{0, 230, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70, 13}, {5, 70, 13}, {5, 70, 13}});
  d.cell(dlg142::kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg142::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(dlg142::kReport, ControlKind::Report, "等待计算", 5, 170, 420, 126);

  for (int id : {dlg142::kB, dlg142::kH1, dlg142::kH2, dlg142::kB1, dlg142::kA, dlg142::kC, dlg142::kD, dlg142::kE}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  Control& asd = d.control(dlg142::kAsd);
  asd.lo = 0.0;
  asd.hi = 0.34028e39;
  asd.format = "(F7.1)";
  return d.build();
}

// ------------------------------------------------------------------ list pair

namespace {

constexpr std::array<int, 11> kGradesC30 = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};

}  // namespace

void GTCOMBC3(int field, std::string_view, int& grade) {
  // A field missing from the current dialog keeps the position read last, as the other
  // list getters do.
  int& position = kit().kept("GTCOMBC3");
  WDialogGetMenu(field, position);
  grade = position >= 1 && position <= 11 ? kGradesC30[static_cast<size_t>(position - 1)] : 30;
}

void STCOMBC3(int grade, int field, std::string_view list) {
  int position = 1;
  for (size_t i = 0; i < kGradesC30.size(); ++i) {
    if (kGradesC30[i] == grade) position = static_cast<int>(i) + 1;
  }
  WDialogPutMenu(field, list, 3, 11, position);
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The input data file keeps each size in I6.
constexpr int kWidestSize = 999999;

// A size that must be positive: zero and negative values (a blank field reads -999)
// and values too wide for the file are refused.
void check_size(int value, const char* zero_text, const char* negative_text, const char* name, int& ierr) {
  if (value == 0) {
    message_box(zero_text, "错误！");
    ++ierr;
  } else if (value < 0) {
    message_box(negative_text, "错误！");
    ++ierr;
  } else if (value > kWidestSize) {
    message_box(std::string("输入的 ") + name + " 不能大于允许值 999999 mm！", "错误！");
    ++ierr;
  }
}

// A size of the joint in I6 with its default; `zero` and `negative` name the refusals of
// a size that must be positive (none for a size that its own checks follow).
template <int BmdVars::*M>
FieldTable<BmdVars>& joint_size(FieldTable<BmdVars>& t, int id, const char* name, int slot, int preset,
                                const char* zero = nullptr, const char* negative = nullptr) {
  t.integer(id, M, I_(6), name).at(1, slot).preset(preset);
  if (zero == nullptr) return t;
  return t.check({id}, [zero, negative, name](BmdVars& v, int& ierr) { check_size(v.*M, zero, negative, name, ierr); });
}

// The fields of dialog 142, in the order they are read back; the input data file keeps
// B,H1,H2,B1,A,C,D,E,G,CS,JS,KDZ,ASD, G always 80.
FieldTable<BmdVars> make_fields142() {
  FieldTable<BmdVars> t("zoq-0117.TXT");
  t.real(dlg142::kAsd, &BmdVars::ASD, F_(9, 1), "ASD", "(F7.1)").at(1, 12).preset(500.0, "(F7.1)")
      .check({dlg142::kAsd}, [](BmdVars& v, int& ierr) {
        if (v.ASD < 0.0001f) {
          // No bars across the joint (or a blank field): not a joint this check is meant for.
          message_box("输入的纵筋截面积应大于零！", "严重错误!");
          ++ierr;
        } else if (v.ASD >= 1.0e7f) {
          // The input data file keeps Asd in F9.1: a wider value could not be read again.
          message_box("输入的纵筋截面积太大！", "严重错误!");
          ++ierr;
        } else {
          kept_or_refused(1, v.ASD, "Asd", ierr);
        }
      })
      .integer(dlg142::kB, &BmdVars::B, I_(6), "B").at(1, 0).preset(400)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(kWidestSize, "输入的 b 不能大于允许值 999999 mm！")
      .grade(dlg142::kConcrete, &BmdVars::CS, I_(6), "CS",
             Choice<int>{STCOMBC3, GTCOMBC3, kConcreteGradeListC30, 3, 11, 2})
      .at(1, 9)
      .grade(dlg142::kSteel, &BmdVars::JS, I_(6), "JS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2})
      .at(1, 10);
  joint_size<&BmdVars::H1>(t, dlg142::kH1, "h1", 1, 400, "预制高度不能是 0 ！", "预制高度不能小于 0 ！");
  joint_size<&BmdVars::H2>(t, dlg142::kH2, "h2", 2, 100, "现浇高度不能是 0 ！", "现浇高度不能小于 0 ！");
  joint_size<&BmdVars::C>(t, dlg142::kC, "c", 5, 14);
  joint_size<&BmdVars::B1>(t, dlg142::kB1, "b1", 3, 150);
  t.check({dlg142::kB1, dlg142::kB, dlg142::kC}, [](BmdVars& v, int& ierr) {
    // The sums are formed in 64 bits: a size near the integer limit must not wrap.
    const long long b = v.B, c = v.C;
    if (v.B1 > v.B) {
      message_box("b1不能大于b ！", "错误！");
      ++ierr;
    } else if (v.B1 < v.B && v.B1 > b - 2 * c - 100) {
      message_box("b1不能大于b-2c-100 mm ！", "错误！");
      ++ierr;
    }
  });
  t.check({dlg142::kC}, [](BmdVars& v, int& ierr) {
    // A key without its sloping rim is possible (c = 0); a negative rim or key width is not.
    if (v.C < 0) {
      message_box("宽度c不能小于 0 ！", "错误！");
      ++ierr;
    } else if (v.C > kWidestSize) {
      message_box("输入的 c 不能大于允许值 999999 mm！", "错误！");
      ++ierr;
    }
  });
  t.check({dlg142::kB1}, [](BmdVars& v, int& ierr) {
    if (v.B1 < 0) {
      message_box("b1不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  joint_size<&BmdVars::A>(t, dlg142::kA, "a", 4, 50, "高度a不能是 0 ！", "高度a不能小于 0 ！");
  joint_size<&BmdVars::D>(t, dlg142::kD, "d", 6, 100, "高度d不能是 0 ！", "高度d不能小于 0 ！");
  joint_size<&BmdVars::E>(t, dlg142::kE, "e", 7, 80, "高度e不能是 0 ！", "高度e不能小于 0 ！");
  t.check({dlg142::kH1, dlg142::kA, dlg142::kC, dlg142::kD, dlg142::kE}, [](BmdVars& v, int& ierr) {
     if (static_cast<long long>(v.H1) < static_cast<long long>(v.A) + 4LL * v.C + 2LL * v.D + v.E) {
       message_box("预制高度与凸槽尺寸有冲突 ！", "错误！");
       ++ierr;
     }
   })
      .control(dlg142::kSeismic, &BmdVars::KDZ, I_(6), "KDZ",
               [](const BmdVars& v) { put_flag(dlg142::kSeismic, v.KDZ); },
               [](BmdVars& v) { WDialogGetCheckBox(dlg142::kSeismic, v.KDZ); })
      .at(1, 11)
      .otherwise([](const BmdVars&) { WDialogPutCheckBox(dlg142::kSeismic, 0); })
      // A value the file has always kept and that nothing reads.
      .control(0, &BmdVars::G, I_(6), "G", nullptr, [](BmdVars& v) { v.G = 80; })
      .at(1, 8)
      .note(" 这是KUV-BM屏幕交互输入形成的输入数据文件")
      .names(1, {"B,H1,H2,B1,A,C,D,E,G,CS,JS,KDZ,ASD"});
  return t;
}

const FieldTable<BmdVars>& fields142() {
  static const FieldTable<BmdVars> t = make_fields142();
  return t;
}

void joint_preview(const BmdVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGBMD(v.B, v.H1, v.H2, v.B1, v.A, v.C, v.D, v.E);
}

}  // namespace

void GPDLGBM(DialogContext& c, BmdVars& v) {
  const bool from_file = fields142().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) joint_preview(v);
    return;
  }
  fields142().read_back(c, v);
  // Mended: Asd is calculated as the input data file keeps it (F9.1), not as typed: the
  // dialog opened again gave another result.
  v.ASD = as_kept(1, v.ASD);
  WDialogSelect(142);
  joint_preview(v);
}

// ------------------------------------------------------------------ preview

namespace {

// A polyline as joined segments.
void polyline(const std::vector<float>& xs, const std::vector<float>& ys) {
  for (size_t i = 1; i < xs.size(); ++i) IGrJoin(xs[i - 1], ys[i - 1], xs[i], ys[i]);
}

void polygon(const std::vector<float>& xs, const std::vector<float>& ys) {
  IGrPolygon(std::vector<double>(xs.begin(), xs.end()), std::vector<double>(ys.begin(), ys.end()));
}

// The levels and widths of the preview, in its units: the whole at most 600 wide and
// 600 high, the section's end view centred at (1500, 500).
struct JointPicture {
  float kw = 0.0f;                                   // width of the keys
  float hp = 0.0f;                                   // h1, the precast part
  float hc = 0.0f;                                   // h2, the cast-in-place layer
  float sa = 0.0f, sc = 0.0f, sd = 0.0f, se = 0.0f;  // a, c, d, e
  float y1 = 0.0f, y2 = 0.0f, yj = 0.0f;             // the section's bottom, top and joint level
  float x1 = 0.0f, x2 = 0.0f;                        // its sides
  float k1 = 0.0f, k2 = 0.0f, k3 = 0.0f, k4 = 0.0f;  // the upper key
  float l1 = 0.0f, l2 = 0.0f, l3 = 0.0f, l4 = 0.0f;  // the lower key
  bool full_width = false;                           // keys over the whole width b
};

JointPicture joint_picture(int b, int h1, int h2, int b1, int a, int c, int d, int e) {
  // The sum of the heights is formed in 64 bits, as the fields take any integer.
  const long long depth = static_cast<long long>(h1) + h2;
  float k = 1.0f;
  if (b > 600) k = 600.0f / static_cast<float>(b);
  if (depth > 600) k = k * 600.0f / static_cast<float>(depth);
  JointPicture p;
  const float bw = static_cast<float>(b) * k;
  const float ht = static_cast<float>(depth) * k;
  p.kw = static_cast<float>(b1) * k;
  p.hp = static_cast<float>(h1) * k;
  p.hc = static_cast<float>(h2) * k;
  p.sa = static_cast<float>(a) * k;
  p.sc = static_cast<float>(c) * k;
  p.sd = static_cast<float>(d) * k;
  p.se = static_cast<float>(e) * k;
  p.y1 = 500.0f - ht / 2.0f;
  p.y2 = 500.0f + ht / 2.0f;
  p.yj = p.y1 + p.hp;
  p.x1 = 1500.0f - bw / 2.0f;
  p.x2 = 1500.0f + bw / 2.0f;
  p.k1 = p.yj - p.sa;
  p.k2 = p.k1 - p.sc;
  p.k3 = p.k2 - p.sd;
  p.k4 = p.k3 - p.sc;
  p.l1 = p.yj - (p.sa + 2.0f * p.sc + p.sd + p.se);
  p.l2 = p.l1 - p.sc;
  p.l3 = p.l2 - p.sd;
  p.l4 = p.l3 - p.sc;
  p.full_width = b1 >= b;
  return p;
}

// The end view of the section with its two keys, across the width or b1 wide.
void end_view(const JointPicture& p) {
  IGrRectangle(p.x1, p.y1, p.x2, p.y2);
  IGrJoin(p.x1, p.yj, p.x2, p.yj);
  if (p.full_width) {
    for (float y : {p.k1, p.k2, p.k3, p.k4, p.l1, p.l2, p.l3, p.l4}) IGrJoin(p.x1, y, p.x2, y);
    return;
  }
  const float kx1 = 1500.0f - p.kw / 2.0f;
  const float kx2 = 1500.0f + p.kw / 2.0f;
  const float sc = p.sc;
  IGrRectangle(kx1, p.k1, kx2, p.k4);
  IGrRectangle(kx1 + sc, p.k2, kx2 - sc, p.k3);
  IGrRectangle(kx1, p.l1, kx2, p.l4);
  IGrRectangle(kx1 + sc, p.l2, kx2 - sc, p.l3);
  IGrJoin(kx1, p.k1, kx1 + sc, p.k2);
  IGrJoin(kx2, p.k1, kx2 - sc, p.k2);
  IGrJoin(kx1, p.k4, kx1 + sc, p.k3);
  IGrJoin(kx2, p.k4, kx2 - sc, p.k3);
  IGrJoin(kx1, p.l1, kx1 + sc, p.l2);
  IGrJoin(kx2, p.l1, kx2 - sc, p.l2);
  IGrJoin(kx1, p.l4, kx1 + sc, p.l3);
  IGrJoin(kx2, p.l4, kx2 - sc, p.l3);
}

// The elevation on the left: the beam end against the support, the keys 20 units deep,
// and the break lines of the support above and below and of the beam.
void elevation(const JointPicture& p) {
  const float y1 = p.y1;
  const float y2 = p.y2;
  IGrJoin(200.0, y2, 800.0, y2);
  IGrJoin(500.0, p.yj, 800.0, p.yj);
  IGrJoin(200.0, y1, 800.0, y1);
  IGrJoin(200.0, y1 - 100.0f, 200.0, y2 + 100.0f);
  IGrJoin(500.0, y2, 500.0, y2 + 100.0f);
  IGrJoin(500.0, p.k1, 520.0, p.k2);
  IGrJoin(520.0, p.k2, 520.0, p.k3);
  IGrJoin(520.0, p.k3, 500.0, p.k4);
  IGrJoin(500.0, p.l1, 520.0, p.l2);
  IGrJoin(520.0, p.l2, 520.0, p.l3);
  IGrJoin(520.0, p.l3, 500.0, p.l4);
  IGrJoin(500.0, p.yj, 500.0, p.k1);
  IGrJoin(500.0, p.k4, 500.0, p.l1);
  IGrJoin(500.0, p.l4, 500.0, y1 - 100.0f);
  if (!p.full_width) {
    // Beside the keys the end face runs straight on: dashed behind them.
    IGrLineType(2);
    IGrJoin(500.0, p.k1, 500.0, p.k4);
    IGrJoin(500.0, p.l1, 500.0, p.l4);
    IGrLineType(0);
  }

  IGrLineWidth(1);
  polyline({100.0f, 320.0f, 340.0f, 360.0f, 380.0f, 600.0f},
           {y2 + 100.0f, y2 + 100.0f, y2 + 130.0f, y2 + 70.0f, y2 + 100.0f, y2 + 100.0f});
  polyline({100.0f, 320.0f, 340.0f, 360.0f, 380.0f, 600.0f},
           {y1 - 100.0f, y1 - 100.0f, y1 - 130.0f, y1 - 70.0f, y1 - 100.0f, y1 - 100.0f});
  polyline({800.0f, 800.0f, 830.0f, 770.0f, 800.0f, 800.0f}, {y2 + 50.0f, 530.0f, 510.0f, 490.0f, 470.0f, y1 - 50.0f});
}

// The height dimensions of the section and of the keys.
void height_dimensions(const JointPicture& p) {
  for (float y : {p.y2, p.yj, p.y1}) IGrJoin(1100.0, y, 1200.0, y);
  IGrJoin(1130.0, p.y2 + 50.0f, 1130.0, p.y1 - 50.0f);
  // Left of their chain, clear of the section that the chain's ticks reach.
  WGrTextString(1070.0, p.yj + p.hc / 2.0f, "h2");
  WGrTextString(1070.0, p.y1 + p.hp / 2.0f, "h1");
  for (float y : {p.yj, p.k1, p.k2, p.k3, p.k4, p.l1, p.l2, p.l3, p.l4}) IGrJoin(1800.0, y, 1900.0, y);
  WGrTextString(1930.0, p.yj - p.sa / 2.0f, "a");
  WGrTextString(1930.0, p.k1 - p.sc / 2.0f, "c");
  WGrTextString(1930.0, p.k2 - p.sd / 2.0f, "d");
  WGrTextString(1930.0, p.k3 - p.sc / 2.0f, "c");
  WGrTextString(1930.0, p.k4 - p.se / 2.0f, "e");
  WGrTextString(1930.0, p.l1 - p.sc / 2.0f, "c");
  WGrTextString(1930.0, p.l2 - p.sd / 2.0f, "d");
  WGrTextString(1930.0, p.l3 - p.sc / 2.0f, "c");
  IGrJoin(1870.0, p.yj + 50.0f, 1870.0, p.y1 - 50.0f);
}

// The width dimensions: the keys below the section, the beam above it.
void width_dimensions(const JointPicture& p) {
  const float v1 = 1500.0f - p.kw / 2.0f;
  const float v2 = 1500.0f + p.kw / 2.0f;
  IGrJoin(v1 - 70.0f, 100.0, v2 + 70.0f, 100.0);
  if (!p.full_width) {
    IGrJoin(v1, 150.0, v1, 70.0);
    WGrTextString(v1 + p.sc / 2.0f, 50.0, "c");
    IGrJoin(v1 + p.sc, 150.0, v1 + p.sc, 70.0);
    IGrJoin(v2 - p.sc, 150.0, v2 - p.sc, 70.0);
    WGrTextString(v2 - p.sc / 2.0f, 50.0, "c");
  }
  WGrTextString(1495.0, 50.0, "b1");
  WGrTextString(1495.0, 900.0, "b");
  IGrJoin(p.x1 - 50.0f, 850.0, p.x2 + 50.0f, 850.0);
  IGrJoin(p.x1, 800.0, p.x1, 950.0);
  IGrJoin(p.x2, 800.0, p.x2, 950.0);
  IGrJoin(v1, 150.0, v1, 70.0);
  IGrJoin(v2, 150.0, v2, 70.0);
  WGrTextString(1490.0, p.yj + p.hc / 2.0f, "Ac1");
}

// The precast part and the support hatched in the elevation, the cast-in-place layer of
// the section filled.
void hatching(const JointPicture& p) {
  const float y1 = p.y1;
  const float y2 = p.y2;
  const float yj = p.yj;
  IGrColourN(160);
  IGrFillPattern(2, 2, 2);
  polygon({500.0f, 800.0f, 800.0f, 830.0f, 770.0f, 800.0f, 800.0f, 500.0f, 500.0f, 520.0f, 520.0f, 500.0f, 500.0f,
           520.0f, 520.0f, 500.0f, 500.0f},
          {yj, yj, 530.0f, 510.0f, 490.0f, 470.0f, y1, y1, p.l4, p.l3, p.l2, p.l1, p.k4, p.k3, p.k2, p.k1, yj});
  polygon({200.0f, 320.0f, 340.0f, 360.0f, 380.0f, 500.0f, 500.0f, 200.0f, 200.0f},
          {y2 + 100.0f, y2 + 100.0f, y2 + 130.0f, y2 + 70.0f, y2 + 100.0f, y2 + 100.0f, y2, y2, y2 + 100.0f});
  polygon({200.0f, 500.0f, 500.0f, 380.0f, 360.0f, 340.0f, 320.0f, 200.0f, 200.0f},
          {y1, y1, y1 - 100.0f, y1 - 100.0f, y1 - 70.0f, y1 - 130.0f, y1 - 100.0f, y1 - 100.0f, y1});

  IGrColourN(80);
  IGrFillPattern(1, 1, 1);
  IGrRectangle(p.x1 + 4.0f, yj + 4.0f, p.x2 - 4.0f, y2 - 4.0f);
}

}  // namespace

void FIGBMD(int b, int h1, int h2, int b1, int a, int c, int d, int e) {
  const JointPicture p = joint_picture(b, h1, h2, b1, a, c, d, e);
  IGrAreaClear();
  WGrTextFont(101, 2, 0.005, 0.015);
  WGrTextFont(-1, -1, 0.018, 0.05);  // the character size alone, fractions of the picture
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 2000.0, 1000.0);
  IGrLineWidth(2);
  IGrColourN(160);
  end_view(p);
  elevation(p);
  IGrColourN(223);
  height_dimensions(p);
  width_dimensions(p);
  hatching(p);
  IGrFillPattern(0, 2, 2);
  IGrColourN(48);
  IGrLineWidth(2);
}

// ------------------------------------------------------------------ book picture

namespace {

using book_lines::end_picture;
using book_lines::ifix;

// "\put(x,y){\line(dir){len}}" with every number three wide.
void put_line(int x, int y, const char* dir, int len) {
  unit(9) << "\\put(" << widened(3, x) << "," << widened(3, y) << "){\\line(" << dir << "){" << widened(3, len) << "}}"
          << endl;
}

}  // namespace

void TEXFIGBMD(int b, int h1, int h2, int b1, int a, int c, int d, int e) {
  // A tenth of a unit per millimetre, at most 60 units for the width and for the height.
  float k = 0.1f;
  if (b > 600) k = 60.0f / static_cast<float>(b);
  if (h1 + h2 > 600) k = k * 600.0f / static_cast<float>(h1 + h2);
  const double s = k;
  const int bw = ifix(b * s);
  const int ht = ifix((h1 + h2) * s);
  const int hp = ifix(h1 * s);
  const int sa = ifix(a * s);
  const int sc = ifix(c * s);
  const int sd = ifix(d * s);
  const int upper = sa + 2 * sc + sd;         // from the joint level to the foot of the upper key
  const int lower_top = ifix(upper + e * s);  // from the joint level to the top of the lower key
  const int kw = ifix(b1 * s);

  const int x1 = 150 - bw / 2;
  const int x2 = 150 + bw / 2;
  const int y1 = 50 - ht / 2;
  const int y2 = 50 + ht / 2;
  const int yj = hp - ht / 2 + 50;
  const int k1 = yj - sa;
  const int k2 = k1 - sc;
  const int k3 = k2 - sd;
  const int k4 = k3 - sc;
  const int l1 = yj - lower_top;
  const int l2 = l1 - sc;
  const int l3 = l2 - sd;
  const int l4 = l3 - sc;

  Unit& book = unit(9);
  book << R"(\begin{picture}(200,100)(0,0))" << endl;
  book << R"(\thicklines)" << endl;
  TEXRECTANGLE(x1, y1, x2, y2);
  put_line(x1, yj, "1,0", bw);
  if (b1 >= b) {
    for (int y : {k1, k2, k3, k4, l1, l2, l3, l4}) put_line(x1, y, "1,0", bw);
  } else {
    TEXRECTANGLE(150 - kw / 2, k4, 150 + kw / 2, k1);
    TEXRECTANGLE(150 - kw / 2 + sc, k3, 150 + kw / 2 - sc, k2);
    TEXRECTANGLE(150 - kw / 2, l4, 150 + kw / 2, l1);
    TEXRECTANGLE(150 - kw / 2 + sc, l3, 150 + kw / 2 - sc, l2);
  }
  put_line(20, y2, "1,0", 60);
  put_line(50, yj, "1,0", 30);
  put_line(20, y1, "1,0", 60);
  put_line(20, y1 - 10, "0,1", ht + 20);
  put_line(50, y2, "0,1", 10);
  put_line(52, k3, "0,1", sd);
  put_line(52, l3, "0,1", sd);
  put_line(50, y1 - 10, "0,1", l4 - y1 + 10);
  put_line(50, k1, "0,1", sa);
  put_line(50, l1, "0,1", lower_top - upper);
  if (b1 < b) {
    // Beside narrower keys the end face runs straight from the foot of the lower key to
    // the top of the upper one.
    put_line(50, l4, "0,1", k1 - l4);
  }
  book << R"(\thinlines)" << endl;
  WAVELINE(20, y2 + 10, 50, y2 + 10);
  WAVELINE(20, y1 - 10, 50, y1 - 10);
  WAVELINE(80, y1, 80, y2);
  book << R"(\color{black})" << endl;
  end_picture();
}

// ------------------------------------------------------------------ calculation

void KUVBMD(const BmdVars& v) {
  const int b = v.B;
  const int h1 = v.H1;
  const int h2 = v.H2;
  const int b1 = v.B1;
  const int a = v.A;
  const int c = v.C;
  const int d = v.D;
  const int e = v.E;
  const int cs = v.CS;
  const int js = v.JS;
  const int kdz = v.KDZ;
  const float asd = v.ASD;

  Unit& report = unit(8);
  Unit& book = unit(9);
  const float fc = GETFC(static_cast<float>(cs));
  const float fy = GETFY(js);
  // Areas are formed in 64 bits; the dialog keeps every size within six digits.
  const long long ac1_mm2 = static_cast<long long>(b) * h2;
  const float ac1 = static_cast<float>(ac1_mm2);
  report << " 叠合梁端剪切复核.out; b=" << widened(5, b) << "; h=" << widened(5, static_cast<long long>(h1) + h2)
         << "mm; Ac1=b×h2=" << widened(9, 0, ac1) << "mm^2" << endl;

  TEXHEADR(117, "zoq0117.pdf", "叠合梁端剪切复核");
  TEXFIGBMD(b, h1, h2, b1, a, c, d, e);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm$,\ $h_1=)" << widened(5, h1) << R"(mm$,\ $h_2=)" << widened(5, h2)
       << R"(mm$,\ 混凝土C)" << widened(2, cs) << R"(,\ 钢筋HRB)" << widened(3, js) << R"(,\ $A_{sd}=)"
       << widened(6, 1, asd) << R"(mm^2$\\[9pt])" << endl;
  book << "$b_1=" << widened(5, b1) << R"(mm,\ a=)" << widened(5, a) << R"(mm,\ c=)" << widened(5, c) << R"(mm,\ d=)"
       << widened(5, d) << R"(mm,\ e=)" << widened(5, e) << "mm$" << endl;
  report << " C" << widened(2, cs) << "; Fc=" << widened(5, 1, fc) << "; Fy=" << widened(5, 0, fy)
         << "; Asd=" << widened(7, 1, asd) << (kdz == 1 ? "mm^2; 抗震设计" : "mm^2; 非抗震设计") << endl;
  book << (kdz == 1 ? R"(,\ 抗震设计\\[9pt])" : R"(,\ 非抗震设计\\[9pt])") << endl;

  book << R"(\indent\heiti【解】①基本参数\songti\\[9pt])" << endl;
  book << R"(叠合梁端截面后浇混凝土叠合层截面面积：$A_{c1}=bh_2=)" << widened(4, b) << R"(\times)" << widened(4, h2)
       << "=" << widened(9, ac1_mm2) << R"(mm^2$\\[9pt])" << endl;

  // Root area of the precast keys and of the cast-in-place keys; the smaller governs.
  const long long two_c = 2LL * c;
  const long long ak1 = (static_cast<long long>(a) + c + e + two_c) * b1;
  book << R"(预制键槽根部截面面积：\\[9pt])" << endl;
  book << R"(\indent$A_{k1}=(a+c+e+2c)b_1=()" << widened(3, a) << "+" << widened(3, c) << "+" << widened(3, e) << "+"
       << widened(3, two_c) << R"()\times)" << widened(4, b1) << "=" << widened(9, ak1) << R"(mm^2$\\[9pt])" << endl;
  report << " 预制键槽根部截面面积：" << widened(9, ak1) << "mm^2" << endl;

  long long ak2 = 0;
  book << R"(后浇键槽根部截面面积：\\[9pt])" << endl;
  if (b1 < b) {
    ak2 = 2 * (d + two_c) * (b1 + two_c);
    book << R"(\indent$A_{k2}=2(d+2c)(b_1+2c)=2\times()" << widened(3, d) << "+" << widened(3, two_c) << R"()\times()"
         << widened(4, b1) << "+" << widened(3, two_c) << ")=" << widened(9, ak2) << R"(mm^2$\\[9pt])" << endl;
  } else {
    ak2 = 2 * (d + two_c) * b1;
    book << R"(\indent$A_{k2}=2(d+2c)b_1=2\times()" << widened(3, d) << "+" << widened(3, two_c) << R"()\times)"
         << widened(4, b1) << "=" << widened(9, ak2) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " 后浇键槽根部截面面积：" << widened(9, ak2) << "mm^2" << endl;

  const float ak = static_cast<float>(ak1 <= ak2 ? ak1 : ak2);
  book << R"(各键槽的根部截面面积之和，取上述二者较小值：$A_{k}=)" << widened(10, 0, ak) << R"(mm^2$\\[9pt])" << endl;
  report << " 各键槽的根部截面面积之和，取上述二者较小值：Ak=" << widened(10, 0, ak) << "mm^2" << endl;

  book << R"(②叠合梁端竖向接缝的受剪承载力计算\\[9pt])" << endl;
  float vu = 0.0f;
  if (kdz == 1) {
    vu = 0.04f * fc * ac1 + 0.06f * fc * ak + 1.65f * asd * std::sqrt(fc * fy);
    book << R"($V_{uE}=0.04f_cA_{c1}+0.06f_cA_k+1.65A_{sd}\sqrt{f_cf_y}$\\[9pt])" << endl;
    book << R"(\indent$=0.04\times)" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, ac1) << R"(+0.06\times)"
         << widened(4, 1, fc) << R"(\times)" << widened(9, 0, ak) << R"(+1.65\times)" << widened(8, 1, asd)
         << R"(\times\sqrt{)" << widened(4, 1, fc) << R"(\times)" << widened(4, 0, fy) << R"(}$\\[9pt])" << endl;
    report << " Vu=0.04Fc×Ac1+0.06Fc×Ak+1.65Asd√(Fc×Fy)=" << widened(9, 2, vu / 1000.0f) << "kN" << endl;
  } else {
    vu = 0.07f * fc * ac1 + 0.10f * fc * ak + 1.65f * asd * std::sqrt(fc * fy);
    book << R"($V_u=0.07f_cA_{c1}+0.1f_cA_k+1.65A_{sd}\sqrt{f_cf_y}$\\[9pt])" << endl;
    book << R"(\indent$=0.07\times)" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, ac1) << R"(+0.1\times)"
         << widened(4, 1, fc) << R"(\times)" << widened(9, 0, ak) << R"(+1.65\times)" << widened(8, 1, asd)
         << R"(\times\sqrt{)" << widened(4, 1, fc) << R"(\times)" << widened(4, 0, fy) << R"(}$\\[9pt])" << endl;
    report << " Vu=0.07Fc×Ac1+0.1Fc×Ak+1.65Asd√(Fc×Fy)=" << widened(9, 2, vu / 1000.0f) << "kN" << endl;
  }
  book << R"(\indent$=)" << widened(9, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  // Ac1 in F10.1: ordinary layers (500 × 200 mm and up) need more than seven places.
  WDialogPutString(
      dlg::kResult,
      fixed(Line() << "Ac1=" << widened(10, 1, ac1) << "mm^2,Vu=" << widened(7, 2, vu / 1000.0f) << "kN", 95));
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_endjoint_beams(Registry& r) {
  r.add_dialog(dialog142());

  ModuleRow m;
  m.code = 117;
  m.report = "叠合梁端剪切复核.OUT";
  m.view_title = "查看详细结果：叠合梁端剪切复核.OUT";
  m.view_missing = "工作路径中找不到报告：叠合梁端剪切复核.OUT！";
  m.pane_open = 300;
  m.pane_closed = 165;
  InputItem& item = m.item;
  item.dialog = 142;
  item.height = 165;
  item.lock = 1;
  item.fill = fill_hook<BmdVars>(117, GPDLGBM);
  m.preview.pane_height = 165;
  m.preview.draw = [](Shell& s) {
    BmdVars& v = s.fill_vars<BmdVars>();
    WDialogGetInteger(dlg142::kB, v.B);
    WDialogGetInteger(dlg142::kH1, v.H1);
    WDialogGetInteger(dlg142::kH2, v.H2);
    WDialogGetInteger(dlg142::kB1, v.B1);
    WDialogGetInteger(dlg142::kA, v.A);
    WDialogGetInteger(dlg142::kC, v.C);
    WDialogGetInteger(dlg142::kD, v.D);
    WDialogGetInteger(dlg142::kE, v.E);
    FIGBMD(v.B, v.H1, v.H2, v.B1, v.A, v.C, v.D, v.E);
  };
  Sequence& q = m.seq;
  q.button = dlg142::kCalculate;
  q.order = "O S R E C P";
  q.read = [](Shell& s) {
    read_hook<BmdVars>(117, GPDLGBM)(s);
    IGrSelect(3, dlg::kPreview);
  };
  q.calc = [](Shell& s) {
    const BmdVars& v = s.calc_vars<BmdVars>();
    KUVBMD(v);
  };
  r.add(m);
}

}  // namespace zoq
