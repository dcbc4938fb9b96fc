// Punching of slabs, modules 701 (design) and 702-704 (checks): dialog 109, its dialog
// routine GPDLGDPU, the punching quantities that 706 shares, the four calculations, the
// preview and the book picture, and the registry rows.
#include "punching/punching.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// ------------------------------------------------------------------ dialog 109

// The preview with the loading kind under it on the left, the sizes and the strengths
// to its right, the load below them and the results at the bottom; the brief report
// fills the pane below the closed height of 216. The radio pair and the label above it
// read as module 706 uses them; GPDLGDPU relabels them for 701-704.
DialogResource dialog109() {
  using namespace dlg109;
  DialogBuilder d(109, "ZOQ-701板冲切计算", 430, 420, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 150, 118);
  d.add(kEdgeLabel, ControlKind::Label, "边柱弯矩作用平面与自由边", 5, 126, 150, 10);
  d.add(kSlabTop, ControlKind::Radio, "垂直", 9, 138, 70, 11);
  d.add(kLocalLoad, ControlKind::Radio, "平行", 82, 138, 70, 11);
  d.control(kSlabTop).checked = true;
  d.control(kLocalLoad).group = kSlabTop;
  d.add(kSeismic, ControlKind::CheckBox, "抗震设计", 9, 151, 70, 11);

  // The note on round columns sits 13 under L; the rows from h on follow it 14 apart.
  d.frame(1001, "尺寸/mm(输入)", 160, 3, 140, 110).rows(10, 14).cells({{0, 90}, {3, 38}});
  d.pair(1002, "短边B", kB, ControlKind::Integer);
  d.pair(1005, "长边L或D", kH, ControlKind::Integer);
  d.rows(37, 14).cells({{0, 130}}).cell(kCircleNote, "短边B填0是圆截面柱");
  d.cells({{0, 90}, {3, 38}});
  d.pair(1006, "板厚h", kSlab, ControlKind::Integer);
  d.pair(1008, "板筋中心至板表面距离a", kCover, ControlKind::Spin);
  d.cells({{0, 82}, {1, 9}, {1, 38}});
  d.cell(kDeductLabel, "临界周长应扣除的长度").cell(kDeductSymbol, "l").cell(kDeduct, ControlKind::Integer, "0");
  d.end_frame();

  d.frame(1009, "材料/MPa(输入)", 305, 3, 120, 86).rows(10, 14).cells({{0, 60}, {2, 48}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(kBentLabel, "弯起筋", kBentGrade, ControlKind::Menu);
  d.pair(kStirrupLabel, "箍筋", kStirrupGrade, ControlKind::Menu);
  d.pair(1012, "柱类型影响系数", kColumn, ControlKind::Menu);
  d.pair(kAngleLabel, "弯起筋弯起角度", kAngle, ControlKind::Menu);
  d.end_frame();

  d.frame(kLoadGroup, "荷载(输入)", 160, 116, 265, 44).rows(10, 14).cells({{0, 130}, {5, 60}, {4, 30}});
  d.pair(kLoadLabel, "局部荷载或集中反力设计值F", kLoad, ControlKind::Real, "10.00").cell(kLoadUnit, "kN");
  d.pair(kMomentLabel, "", kMoment, ControlKind::Real, "0.00").cell(kMomentUnit, "kN·m");
  d.end_frame();

  // The result lines 12 apart, the buttons beside them 14 apart.
  d.frame(1024, "输出结果", 5, 164, 420, 49).rows(9, 12).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kResult3, ControlKind::Result, "等待计算");
  d.beside().rows(8, 14).cells({{5, 50}, {5, 50}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 217, 420, 199);

  for (int id : {kB, kH, kSlab, kCover, kDeduct}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {kLoad, kMoment}) {
    d.control(id).lo = -0.34028e39;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F9.2)";
  }
  return d.build();
}

// ------------------------------------------------------------------ shared quantities

float punching_beta_h(int h) {
  if (h <= 800) return 1.0f;
  if (h >= 2000) return 0.9f;
  return 1.0f - 0.1f * static_cast<float>(h - 800) / 1200.0f;
}

namespace {

// The free edges of the slab at a column of position factor αs: one at an edge column
// (30), two at a corner column (20), none elsewhere.
int free_edges_of(int alpha_s) {
  if (alpha_s == 30) return 1;
  if (alpha_s == 20) return 2;
  return 0;
}

}  // namespace

// Mended: edge and corner columns (αs 30 and 20) kept the perimeter all round the
// column, which runs outside the slab there; GB 50010 6.5.1 takes um as the least
// perimeter at h0/2, which ends at the free edges (as the critical sections of
// Appendix F do). A column 400 × 400 on h0 170 had um 2280 where an edge column has
// 1540 and a corner column 970: a capacity 1.48 and 2.05 times too high.
Perimeter rectangle_perimeter(int bt, int ht, float h0, int alpha_s) {
  Perimeter p;
  p.bb = static_cast<float>(bt) + 2.0f * h0;
  // Mended: GB 50010 6.5.1 takes βs as the long side over the short side; ht/bt gave a
  // column typed with bt > ht an η1 of 1.0 from a ratio below 1 raised to 2, whatever
  // the shape, and a capacity too high.
  p.long_side = std::max(bt, ht);
  p.short_side = std::min(bt, ht);
  p.beta_s = static_cast<float>(p.long_side) / static_cast<float>(p.short_side);
  p.beta_s_used = p.beta_s < 2.0f ? 2.0f : p.beta_s;
  p.free_edges = free_edges_of(alpha_s);
  const float s = static_cast<float>(p.short_side), l = static_cast<float>(p.long_side);
  switch (p.free_edges) {
    case 1: p.um = 2.0f * (s + h0 / 2.0f) + l + h0; break;
    case 2: p.um = s + h0 / 2.0f + l + h0 / 2.0f; break;
    default: p.um = 2.0f * (static_cast<float>(bt) + static_cast<float>(ht) + 2.0f * h0); break;
  }
  return p;
}

Perimeter circle_perimeter(int d, float h0, int alpha_s) {
  Perimeter p;
  const float dd = static_cast<float>(d);
  p.beta_s = 2.0f;
  p.beta_s_used = 2.0f;
  p.free_edges = free_edges_of(alpha_s);
  if (p.free_edges > 0) p.phi = std::acos(dd / (dd + h0));
  switch (p.free_edges) {
    case 1: p.um = (dd + h0) * (3.1416f - p.phi); break;
    case 2: p.um = (dd + h0) / 2.0f * (1.5f * 3.1416f - 2.0f * p.phi); break;
    default: p.um = 3.1416f * (dd + h0); break;
  }
  return p;
}

// Mended: a load that stands on no column ("非柱", 99) took η = η1 and left η2 out;
// GB 50010 6.5.1 takes the smaller of 6.5.1-2 and 6.5.1-3 under every local load or
// concentrated reaction, and a load away from the columns has the αs of an interior
// column, 40. A load on 1000 × 1000 on a slab of 100 (h0 70), C30: um 4280, η2 0.664,
// Flu 199.0 kN, where η1 1.0 gave 299.9 kN and no steel for Fl 250.
EtaFactors punching_eta(float beta_s, int alpha_s, float h0, float um) {
  EtaFactors e;
  e.column = alpha_s < 50;
  e.alpha_s = e.column ? alpha_s : 40;
  e.eta1 = 0.4f + 1.2f / beta_s;
  e.eta2 = 0.5f + static_cast<float>(e.alpha_s) * h0 / (4.0f * um);
  e.eta = std::min(e.eta1, e.eta2);
  return e;
}

namespace {

// The line in both files that a load on no column takes αs of an interior column.
void no_column_lines() {
  calc_book() << R"(局部荷载不作用于柱上（非柱），按规范第6.5.1条取中柱的$\alpha_s=40$\\[9pt])" << endl;
  brief_report() << " 非柱:局部荷载不作用于柱上,按第6.5.1条取中柱的αs=40" << endl;
}

}  // namespace

// Mended: a slab thinner than 150 mm was given (701, 706) or credited with (703, 704)
// stirrups or bent-up bars; GB 50010 6.5.3 lets them carry punching only with the
// detailing of 9.1.11, whose first rule is a slab of at least 150 mm (不应小于).
void thin_slab_lines(int h, const char* then) {
  calc_book() << "板厚$h=" << I(4, h) << R"(mm<150mm$，规范第9.1.11条：配置抗冲切箍筋或弯起钢筋的板厚度不应小于150mm，)"
              << then << R"(\\[9pt])" << endl;
  brief_report() << " 板厚h=" << I(4, h) << "mm<150mm,配置抗冲切钢筋的板厚度不应小于150mm(第9.1.11条)," << then << endl;
}

// Mended: a flat slab thinner than 150 mm was calculated without a word (706 with h 120:
// "Fleq=112.2kN≤Flu=169.4kN可不配钢筋."; 701 at its default of 100): the check goes on with
// the slab given and says that Table 9.1.2 is not met, in both files and a result line.
void flat_slab_lines(int h) {
  if (h >= kLeastFlatSlab) return;
  calc_book() << "无梁楼板：板厚$h=" << I(4, h)
              << R"(mm<150mm$，不满足规范表9.1.2的要求（无梁楼板的厚度不应小于150mm），需加厚楼板\\[9pt])" << endl;
  brief_report() << " 无梁楼板板厚h=" << I(4, h) << "mm<150mm,不满足表9.1.2(无梁楼板不应小于150mm),需加厚楼板" << endl;
}

std::string flat_slab_words(int h) {
  if (h >= kLeastFlatSlab) return {};
  return Line() << "无梁楼板h=" << widened(1, static_cast<long long>(h)) << "mm<150mm,不满足表9.1.2,需加厚楼板";
}

void punching_steel_reminder(int h0, int h, bool stirrups, int angle) {
  Unit& book = calc_book();
  if (stirrups) {
    book << R"(提示：按规范第9.1.11条，抗冲切箍筋应配置在与45°冲切破坏锥面相交的范围内，自集中荷载作用面或柱截面边缘向外的分布长度不应小于$1.5h_0=)"
         << I(5, 3 * h0 / 2) << R"(mm$；箍筋直径不应小于6mm，应做成封闭式，间距不应大于$h_0/3=)" << I(4, h0 / 3)
         << R"(mm$，且不应大于100mm\\[9pt])" << endl;
  }
  if (angle > 0) {
    book << R"(提示：按规范第9.1.11条，弯起钢筋的弯起角度可根据板的厚度在30°～45°之间选取)"
         << (angle > 45 ? Line() << "（本计算取" << I(2, angle) << "°）" : Line())
         << R"(；弯起钢筋的倾斜段应与冲切破坏锥面相交，其交点应在集中荷载作用面或柱截面边缘以外$(1/2\sim2/3)h=)" << I(4, h / 2)
         << R"(\sim)" << I(4, 2 * h / 3) << R"(mm$的范围内；弯起钢筋直径不宜小于12mm，且每一方向不宜少于3根\\[9pt])" << endl;
  }
}

OuterCapacity outer_capacity(const SlabOutsideSteel& s, float d) {
  OuterCapacity c;
  c.u = s.perimeter(d) * s.share;
  c.eta = punching_eta(s.beta_s, s.alpha_s, s.h0, c.u).eta;
  const float k = s.seismic ? 0.42f / 0.85f : 0.7f;
  c.flu = k * s.beta_h * s.ft * c.eta * c.u * s.h0;
  return c;
}

OutsideSteel outside_the_steel(const SlabOutsideSteel& s, float fl) {
  OutsideSteel o;
  const float h0 = s.h0;
  o.at = outer_capacity(s, 2.0f * h0);
  o.carried = fl <= o.at.flu;
  if (o.carried) {
    o.extent = 3 * static_cast<int>(h0) / 2;
    return o;
  }
  float lo = 2.0f * h0, hi = 4.0f * h0;
  for (int i = 0; i < 60 && outer_capacity(s, hi).flu < fl; ++i) hi *= 2.0f;
  for (int i = 0; i < 60; ++i) {
    const float mid = 0.5f * (lo + hi);
    (outer_capacity(s, mid).flu < fl ? lo : hi) = mid;
  }
  o.extent = static_cast<int>(std::ceil(hi - 0.5f * h0));
  o.there = outer_capacity(s, static_cast<float>(o.extent) + 0.5f * h0);
  return o;
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The column position list: " 20 ", " 30 ", " 40 ", "非柱" for αs 20, 30, 40 and 99.
constexpr std::string_view kColumnList = " 20  30  40 非柱";
// The bend angles of the bent-up bars.
constexpr std::string_view kAngleList = " 30 45 60";

const char* punching_data_file(int module) {
  switch (module) {
    case 701: return "zoq-0701.TXT";
    case 702: return "zoq-0702.TXT";
    case 703: return "zoq-0703.TXT";
    case 704: return "zoq-0704.TXT";
    default: return nullptr;
  }
}

bool uses_bent_bars(int module) { return module == 701 || module == 704; }
bool uses_stirrups(int module) { return module == 701 || module == 703; }

int column_position(int kzhu) {
  switch (kzhu) {
    case 30: return 2;
    case 40: return 3;
    case 99: return 4;
    default: return 1;
  }
}

int angle_position(int lthe) {
  if (lthe == 45) return 2;
  if (lthe == 60) return 3;
  return 1;
}

void preview(const PunchVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
}

// The critical perimeter um of the loaded area, less the length deducted for openings.
float perimeter_left(const PunchVars& v) {
  const float h0 = static_cast<float>(v.IBH - v.IA);
  const Perimeter p = v.IB == 0 ? circle_perimeter(v.IH, h0, v.KZHU) : rectangle_perimeter(v.IB, v.IH, h0, v.KZHU);
  return p.um - static_cast<float>(v.LNG);
}

// Field 1007 of each module: the load, or the steel area that the module checks.
void check_load_field(int module, float fl, int& ierr) {
  if (module != 702 && fl < 0.001f) {
    const char* text = module == 703 ? "箍筋值不能是 0 ！" : (module == 704 ? "弯起筋值不能是 0 ！" : "力设计值不能是 0 ！");
    message_box(text, "错误！");
    ierr = 1;
  } else if (!fits(8, 2, fl)) {
    // The input data file keeps the value in F8.2: a wider one could not be read again.
    const char* text = module == 703 ? "箍筋值不能大于 99999.99 ！"
                                     : (module == 704 ? "弯起筋值不能大于 99999.99 ！" : "力设计值不能大于 99999.99 ！");
    message_box(text, "错误！");
    ierr = 1;
  } else if (module != 702 && !kept_by_file(2, fl)) {
    // Mended: nor could a value that F8.2 writes as 0.00, which came back as 0.
    const char* text = module == 703 ? "箍筋值太小 ！" : (module == 704 ? "弯起筋值太小 ！" : "力设计值太小 ！");
    message_box(text, "错误！");
    ierr = 1;
  }
}

// The load (or the steel area) of field 1007, the slab and the loaded area.
void size_rows(FieldTable<PunchVars>& t, int module) {
  using namespace dlg109;
  t.real(kLoad, &PunchVars::FL, F_(8, 2), "FL", "(F9.2)")
      .at(1, 11)
      .preset(10.0, "(F9.2)")
      .check({kLoad}, [module](PunchVars& v, int& ierr) { check_load_field(module, v.FL, ierr); })
      // Mended: the lines and the book write the thickness and h0 in four or five digits;
      // a thicker slab came out as asterisks.
      // Mended: 150 without a file (it was 100): the default is a floor slab on its
      // column, a flat slab, which Table 9.1.2 asks of at least 150 mm.
      .integer(kSlab, &PunchVars::IBH, I_(8), "IBH")
      .at(1, 10)
      .preset(kLeastFlatSlab)
      .at_least(1, "板厚不能≤0 ！")
      .at_most(9999, "板厚不能大于 9999 mm ！")
      // Mended: a negative length (a blank field reads -999) would lengthen the critical
      // perimeter and overstate the capacity; the book writes the length in four digits.
      .integer(kDeduct, &PunchVars::LNG, I_(8), "LNG")
      .at(1, 12)
      .preset(0)
      .at_least(0, "临界周长应扣除的长度不能小于 0 ！")
      .at_most(9999, "临界周长应扣除的长度不能大于 9999 mm ！")
      .integer(kB, &PunchVars::IB, I_(6), "IB")
      .at(1, 0)
      .preset(400)
      .check({kB}, [](PunchVars& v, int& ierr) {
        if (v.IB >= 1 && v.IB <= 49) {
          message_box("矩形输入的 b 不能小于允许值 50 mm！", "错误！");
          ++ierr;
        } else if (v.IB < 0) {
          // Mended: a negative side forms neither a rectangle nor a circle.
          message_box("矩形输入的 b 不能小于 0 ！", "错误！");
          ++ierr;
        } else if (v.IB > 9999) {
          // Mended: the book writes b in four digits; a wider load came out as asterisks.
          message_box("矩形输入的 b 不能大于允许值 9999 mm！", "错误！");
          ++ierr;
        }
      })
      .integer(kH, &PunchVars::IH, I_(6), "IH")
      .at(1, 1)
      .preset(400)
      .check({kH}, [](PunchVars& v, int& ierr) {
        if (!size_accepted("h", v.IH, 9999)) ++ierr;
      });
}

// The strengths, the column's position, the bend angle, the bars' distance and the kind
// of loading.
void choice_rows(FieldTable<PunchVars>& t, int module) {
  using namespace dlg109;
  t.grade(kConcrete, &PunchVars::ICS, I_(6), "ICS", concrete_grades())
      .at(1, 3)
      .informs([](const PunchVars& v) { note_concrete_grade(v.ICS); })
      .grade(kBentGrade, &PunchVars::ISS, I_(6), "ISS", slab_steel_grades())
      .at(1, 4)
      .grade(kStirrupGrade, &PunchVars::JSS, I_(6), "JSS", slab_steel_grades())
      .at(1, 5)
      // Mended: only the grades that the module calculates with are checked; a hidden
      // list no longer blocks a module that does not use it.
      .check({kBentGrade}, [module](PunchVars& v, int& ierr) {
        if (uses_bent_bars(module) && v.ISS == 600) {
          message_box("此功能对600级钢筋暂不能计算！", "提示！");
          ierr = 1;
        }
      })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({kConcrete, kBentGrade}, [module](PunchVars& v, int& ierr) {
        if (uses_bent_bars(module) && !concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
      })
      .check({kConcrete, kStirrupGrade}, [module](PunchVars& v, int& ierr) {
        if (uses_stirrups(module) && !concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
      })
      // αs 20, 30, 40 at positions 1 to 3, no column (99) at 4.
      .control(
          kColumn, &PunchVars::KZHU, I_(6), "KZHU",
          [](const PunchVars& v) { WDialogPutMenu(kColumn, kColumnList, 4, 4, column_position(v.KZHU)); },
          [](PunchVars& v) {
            int position = -999;
            WDialogGetMenu(kColumn, position);
            if (position >= 1 && position <= 4) v.KZHU = position == 4 ? 99 : 10 + 10 * position;
          })
      .at(1, 8)
      .otherwise([](const PunchVars&) { WDialogPutMenu(kColumn, kColumnList, 4, 4, 1); })
      // The bend angle 30, 45 or 60 degrees.
      .control(
          kAngle, &PunchVars::LTHE, I_(6), "LTHE",
          [](const PunchVars& v) { WDialogPutMenu(kAngle, kAngleList, 3, 3, angle_position(v.LTHE)); },
          [](PunchVars& v) {
            int position = -999;
            WDialogGetMenu(kAngle, position);
            if (position >= 1 && position <= 3) v.LTHE = 15 + 15 * position;
          })
      .at(1, 9)
      .otherwise([](const PunchVars&) { WDialogPutMenu(kAngle, kAngleList, 3, 3, 1); })
      // Mended: a blank (-999) or negative distance, or one not below the thickness, leaves
      // no effective depth.
      .integer(kCover, &PunchVars::IA, I_(6), "IA")
      .at(1, 2)
      .preset(30)
      .check({kCover}, [](PunchVars& v, int& ierr) {
        if (!cover_accepted(v.IA)) {
          ierr = 1;
        } else if (!fits_int(6, v.IA)) {
          message_box("钢筋中心至混凝土近边距离不能大于 999999 mm！", "错误！");
          ierr = 1;
        }
      })
      .check({kSlab, kCover}, [](PunchVars& v, int& ierr) {
        if (v.IA > 0 && fits_int(6, v.IA) && v.IBH >= 1 && !depth_accepted(v.IBH, v.IA)) ierr = 1;
      })
      // Mended: a deducted length that leaves no critical perimeter stopped the
      // calculation with "冲切线长UM不能是零!", also where it left less than none; input
      // that leaves um ≤ 0 is refused here, as the dialog's other values are.
      .check({kDeduct, kB, kH, kSlab, kCover, kColumn}, [](PunchVars& v, int& ierr) {
        if (v.IB < 0 || (v.IB > 0 && v.IB < 50) || v.IH < 50 || v.IA <= 0 || v.IBH <= v.IA) return;  // refused above
        if (perimeter_left(v) <= 0.0f) {
          message_box("扣除开洞长度后的冲切线长Um不能≤0 ！", "错误！");
          ierr = 1;
        }
      })
      // 1 a floor slab on the column, 2 a local load on the slab.
      .control(
          kSlabTop, &PunchVars::KB, I_(6), "KB",
          [](const PunchVars& v) { WDialogPutRadioButton(v.KB == 1 ? kSlabTop : kLocalLoad); },
          [](PunchVars& v) {
            int position = -999;
            WDialogGetRadioButton(kSlabTop, position);
            if (position == 1 || position == 2) v.KB = position;
          })
      .at(1, 6)
      .control(
          kSeismic, &PunchVars::KDZ, I_(6), "KDZ",
          [](const PunchVars& v) {
            if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
            if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
          },
          [](PunchVars& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
      .at(1, 7)
      .note(" 这是ZOQ-PU屏幕交互输入形成的输入数据文件");
}

// The fields of one module in the order they are read back; the input data file keeps
// them in one record, IB first.
FieldTable<PunchVars> punching_fields(int module) {
  FieldTable<PunchVars> t(punching_data_file(module));
  size_rows(t, module);
  choice_rows(t, module);
  return t;
}

const FieldTable<PunchVars>& fields109(int module) {
  static const FieldTable<PunchVars> tables[4] = {punching_fields(701), punching_fields(702), punching_fields(703),
                                                  punching_fields(704)};
  return tables[std::clamp(module, 701, 704) - 701];
}

}  // namespace

void GPDLGDPU(DialogContext& c, PunchVars& v) {
  using namespace dlg109;
  WDialogPutString(kSlabTop, "楼盖顶板");
  WDialogPutString(kLocalLoad, "局荷下板");
  WDialogPutString(kDeductSymbol, "l");
  WDialogPutString(kDeductLabel, "临界周长应扣除的长度");
  WDialogPutString(kEdgeLabel, " ");
  WDialogPutString(kMomentLabel, " ");
  WDialogFieldState(kMomentUnit, 3);
  WDialogFieldState(kMoment, 3);
  const bool from_file = fields109(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    // Without a file: the defaults, no preview.
    if (from_file) preview(v);
    if (!from_file) WDialogFieldState(kSlabTop, 1);
    return;
  }
  fields109(c.module).read_back(c, v);
  WDialogSelect(109);
  preview(v);
}

// ------------------------------------------------------------------ the calculations

namespace {

// The geometry of one punching calculation: βh, h0, the perimeter of the loaded area
// and um after the deduction for openings.
struct Geometry {
  float beta_h = 1.0f;
  float h0 = 0.0f;
  bool circle = false;
  Perimeter p;
  float um = 0.0f;  // after the deduction
};

Geometry geometry_of(const PunchVars& v) {
  Geometry g;
  g.beta_h = punching_beta_h(v.IBH);
  g.h0 = static_cast<float>(v.IBH - v.IA);
  g.circle = v.IB == 0;
  g.p = g.circle ? circle_perimeter(v.IH, g.h0, v.KZHU) : rectangle_perimeter(v.IB, v.IH, g.h0, v.KZHU);
  return g;
}

// The input line of the loaded area, of a rectangle or of a circle, in the wording of
// the design.
void area_input_line(const PunchVars& v) {
  const char* design = v.KDZ == 1 ? R"(抗震设计\\[9pt])" : R"(非抗震设计\\[9pt])";
  if (v.IB > 0) {
    calc_book() << "板宽$b_t=" << I(5, v.IB) << R"(mm$,\ 板长$h_t=)" << I(5, v.IH) << R"(mm$,\ 板厚$h=)" << I(6, v.IBH)
                << R"(mm,\ a_s=)" << I(3, v.IA) << R"(mm$,\ )" << design << endl;
  } else {
    calc_book() << R"(局部荷载面积的圆直径\ $D=)" << I(5, v.IH) << R"(mm$,\ 板厚$h=)" << I(6, v.IBH) << R"(mm,\ a_s=)"
                << I(3, v.IA) << R"(mm$,\ )" << design << endl;
  }
}

// The perimeter at an edge or a corner column, which ends at the free edges, before any
// deduction: its book line and its brief-report line.
void free_edge_book(const PunchVars& v, const Geometry& g) {
  const Perimeter& p = g.p;
  const float half = g.h0 / 2.0f;
  Unit& book = calc_book();
  if (!g.circle && p.free_edges == 1) {
    book << R"(边柱临界截面取三边（板自由边与柱外边齐平）：$u_m=2(b_{min}+\frac{h_0}{2})+b_{max}+h_0=2\times()"
         << I(5, p.short_side) << "+" << widened(5, 1, half) << ")+" << I(5, p.long_side) << "+" << widened(5, 0, g.h0)
         << "=" << widened(7, 0, p.um) << R"(mm$\\[9pt])" << endl;
  } else if (!g.circle) {
    book << R"(角柱临界截面取两边（板自由边与柱外边齐平）：$u_m=b_t+\frac{h_0}{2}+h_t+\frac{h_0}{2}=)" << I(5, v.IB)
         << "+" << widened(5, 1, half) << "+" << I(5, v.IH) << "+" << widened(5, 1, half) << "=" << widened(7, 0, p.um)
         << R"(mm$\\[9pt])" << endl;
  } else {
    const float dh = static_cast<float>(v.IH) + g.h0;
    book << (p.free_edges == 1 ? "边柱临界截面取板自由边以内的圆弧" : "角柱临界截面取两板自由边以内的圆弧")
         << R"(（自由边与柱边相切）：$\varphi=\arccos\frac{d}{d+h_0}=\arccos\frac{)" << I(5, v.IH) << "}{"
         << widened(6, 0, dh) << "}=" << widened(6, 4, p.phi);
    if (p.free_edges == 1) {
      book << R"(,\ u_m=(d+h_0)(\pi-\varphi)=)" << widened(6, 0, dh) << R"(\times(3.1416-)" << widened(6, 4, p.phi);
    } else {
      book << R"(,\ u_m=\frac{d+h_0}{2}(\frac{3\pi}{2}-2\varphi)=\frac{)" << widened(6, 0, dh)
           << R"(}{2}\times(4.7124-2\times)" << widened(6, 4, p.phi);
    }
    book << ")=" << widened(7, 0, p.um) << R"(mm$\\[9pt])" << endl;
  }
}
void free_edge_brief(const PunchVars& v, const Geometry& g) {
  const Perimeter& p = g.p;
  const float half = g.h0 / 2.0f;
  Unit& report = brief_report();
  if (!g.circle && p.free_edges == 1) {
    report << " 边柱临界截面取三边:Um=2×(" << I(5, p.short_side) << "+" << widened(5, 1, half) << ")+"
           << I(5, p.long_side) << "+" << widened(5, 0, g.h0) << "=" << widened(7, 0, p.um) << "mm" << endl;
  } else if (!g.circle) {
    report << " 角柱临界截面取两边:Um=" << I(5, v.IB) << "+" << widened(5, 1, half) << "+" << I(5, v.IH) << "+"
           << widened(5, 1, half) << "=" << widened(7, 0, p.um) << "mm" << endl;
  } else if (p.free_edges == 1) {
    report << " 边柱临界截面取自由边以内的圆弧:φ=arccos(d/(d+h0))=" << widened(6, 4, p.phi)
           << ";Um=(d+h0)(π-φ)=" << widened(7, 0, p.um) << "mm" << endl;
  } else {
    report << " 角柱临界截面取两自由边以内的圆弧:φ=arccos(d/(d+h0))=" << widened(6, 4, p.phi)
           << ";Um=(d+h0)/2×(3π/2-2φ)=" << widened(7, 0, p.um) << "mm" << endl;
  }
}

// How um of a rectangular loaded area is made up, before any deduction (module 701):
// the wording of the checks' um line without the deducted length.
void um_makeup_lines(const PunchVars& v, const Geometry& g) {
  if (g.p.free_edges > 0) {
    free_edge_book(v, g);
    return;
  }
  calc_book() << R"($u_m=2(b+h_0+h+h_0)=2\times()" << I(5, v.IB) << "+" << widened(5, 0, g.h0) << "+" << I(5, v.IH)
              << "+" << widened(5, 0, g.h0) << ")=" << widened(7, 0, g.p.um) << R"(mm$\\[9pt])" << endl;
}
void um_makeup_brief(const PunchVars& v, const Geometry& g) {
  if (g.p.free_edges > 0) {
    free_edge_brief(v, g);
    return;
  }
  brief_report() << " Um=2(b+h0+h+h0)=2×(" << I(5, v.IB) << "+" << widened(5, 0, g.h0) << "+" << I(5, v.IH) << "+"
                 << widened(5, 0, g.h0) << ")=" << widened(7, 0, g.p.um) << "mm" << endl;
}

// The checks 702-704 at an edge or a corner column: the perimeter that ends at the free
// edges, then the deducted length (always subtracted, as for a column all round).
void free_edge_at_check(const PunchVars& v, const Geometry& g) {
  free_edge_book(v, g);
  free_edge_brief(v, g);
  calc_book() << "$u_m-L=" << widened(7, 0, g.p.um) << "-" << I(6, v.LNG) << "=" << widened(7, 0, g.um)
              << R"(mm$\\[9pt])" << endl;
}

}  // namespace

int decimals_apart(float a, float b, int d) {
  for (int k = d; k < d + 3; ++k) {
    if (std::strtod(format_f(40, k, a).c_str(), nullptr) != std::strtod(format_f(40, k, b).c_str(), nullptr)) return k;
  }
  return d + 3;
}

void perimeter_used_up() {
  brief_report() << " 扣除开洞长度后的冲切线长Um≤0!" << endl;
  calc_book() << R"(扣除开洞长度后的冲切线长$u_m\leq0$!\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, fixed("扣除开洞长度后的冲切线长Um不能≤0!", 95));
  WDialogPutString(dlg::kResult2, " ");
  WDialogPutString(dlg109::kResult3, " ");
  finish_files();
}

namespace {

void put_result(int field, const std::string& text) { WDialogPutString(field, squeezed(text, 2)); }

// The slab of 701-704 is a flat slab (Table 9.1.2) where the column below carries it: a
// floor slab on its column ("楼盖顶板", KB 1) at a column's αs. A local load on a slab
// (KB 2) or a load that stands on no column ("非柱") leaves the kind of slab open: a slab
// on beams, a transfer slab or a footing, which the table asks other least thicknesses of.
bool flat_slab(const PunchVars& v) { return v.KB == 1 && v.KZHU < 50; }
std::string slab_words(const PunchVars& v) { return flat_slab(v) ? flat_slab_words(v.IBH) : std::string(); }
void slab_lines(const PunchVars& v) {
  if (flat_slab(v)) flat_slab_lines(v.IBH);
}

// ---- module 701

// Module 701, P3 to P5 with their lines: the perimeter of a rectangle or a circle and
// the deduction for openings (only a length of 1 mm or more is deducted).
void design_perimeter(const PunchVars& v, Geometry& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int l = v.LNG;
  g.um = l >= 1 ? g.p.um - static_cast<float>(l) : g.p.um;
  if (!g.circle) {
    book << R"($b_b=b_t+2h_0=)" << I(4, v.IB) << R"(+2\times)" << widened(5, 0, g.h0) << "=" << widened(5, 0, g.p.bb)
         << R"(mm$\\[9pt])" << endl;
    um_makeup_lines(v, g);
    book << R"($\beta_s=h/b=)" << I(5, g.p.long_side) << "/" << I(5, g.p.short_side) << "=" << widened(5, 2, g.p.beta_s)
         << (g.p.beta_s < 2.0f ? R"($,\ 取$\beta_s=2$\\[9pt])" : R"($\\[9pt])") << endl;
    um_makeup_brief(v, g);
    if (l >= 1) {
      book << R"(考虑开洞后$u_m=u_m-L=)" << widened(8, 0, g.p.um) << "-" << I(4, l) << "=" << widened(8, 0, g.um)
           << R"(mm$\\[9pt])" << endl;
      report << " 考虑开洞后u_m=u_m-L=" << widened(8, 0, g.p.um) << "-" << I(4, l) << "=" << widened(8, 0, g.um) << "mm"
             << endl;
    } else {
      book << "$u_m=" << widened(8, 0, g.um) << R"(mm$\\[9pt])" << endl;
      report << " ho=" << widened(6, 1, g.h0) << "mm; bb=" << widened(7, 0, g.p.bb) << "mm; um=" << widened(7, 0, g.um)
             << "mm; βs=" << widened(5, 2, g.p.beta_s_used) << endl;
    }
    return;
  }
  book << R"(圆形取$\beta_s=2$\\[9pt])" << endl;
  if (g.p.free_edges > 0) {
    free_edge_book(v, g);
    free_edge_brief(v, g);
  }
  if (l >= 1) {
    book << R"(考虑开洞后$u_m=u_m-L=)" << widened(5, 0, g.p.um) << "-" << I(4, l) << "=" << widened(5, 0, g.um)
         << R"(mm$\\[9pt])" << endl;
    report << " ho=" << widened(6, 1, g.h0) << "; 圆直径=" << I(5, v.IH) << "; Um=" << widened(7, 0, g.p.um)
           << "; 考虑开洞后Um=" << widened(7, 0, g.um) << "mm; βs=2" << endl;
  } else {
    book << "$u_m=" << widened(6, 0, g.um) << R"(mm$\\[9pt])" << endl;
    report << " ho=" << widened(6, 1, g.h0) << "mm; 圆直径=" << I(5, v.IH) << "mm; um=" << widened(7, 0, g.um)
           << "mm; βs=2" << endl;
  }
}

// Module 701, P6 and P7 with their lines.
EtaFactors design_eta(const PunchVars& v, const Geometry& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float bs = g.p.beta_s_used;
  const EtaFactors e = punching_eta(bs, v.KZHU, g.h0, g.um);
  const int h0 = static_cast<int>(g.h0);
  book << R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{)" << widened(5, 2, bs) << "}=" << widened(5, 2, e.eta1)
       << R"($\\[9pt])" << endl;
  report << " η1=0.4+1.2/βs=0.4+1.2/" << widened(5, 2, bs) << "=" << widened(5, 2, e.eta1) << endl;
  if (!e.column) no_column_lines();
  book << R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{)" << I(2, e.alpha_s) << R"(\times)" << I(6, h0)
       << R"(}{4\times)" << widened(7, 0, g.um) << "}=" << widened(5, 2, e.eta2) << R"($\\[9pt])" << endl;
  book << R"($\eta=)" << widened(5, 2, e.eta) << R"($\\[9pt])" << endl;
  report << " η2=0.5+αs×h0/(4×u_m)=0.5+" << I(2, e.alpha_s) << "×" << I(6, h0) << "/(4×" << widened(7, 0, g.um)
         << ")=" << widened(5, 2, e.eta2) << endl;
  report << " η1=" << widened(5, 3, e.eta1) << "; η2=" << widened(5, 3, e.eta2) << "; η=" << widened(5, 3, e.eta)
         << endl;
  return e;
}

// The perimeter at a distance d from the faces of the loaded area, as um is taken at
// h0/2 (6.5.1): a rectangle with its corners square, 2(bt + ht) + 8d, three sides at an
// edge column, 2 short + long + 4d, two at a corner, short + long + 2d; a circle π(D + 2d),
// or its arc inside the free edges.
float perimeter_at(const PunchVars& v, const Geometry& g, float d) {
  const Perimeter& p = g.p;
  if (!g.circle) {
    const float s = static_cast<float>(p.short_side), l = static_cast<float>(p.long_side);
    switch (p.free_edges) {
      case 1: return 2.0f * s + l + 4.0f * d;
      case 2: return s + l + 2.0f * d;
      default: return 2.0f * (static_cast<float>(v.IB) + static_cast<float>(v.IH)) + 8.0f * d;
    }
  }
  const float dd = static_cast<float>(v.IH) + 2.0f * d;
  if (p.free_edges == 0) return 3.1416f * dd;
  const float phi = std::acos(static_cast<float>(v.IH) / dd);
  return p.free_edges == 1 ? dd * (3.1416f - phi) : dd / 2.0f * (1.5f * 3.1416f - 2.0f * phi);
}

// The slab of 701-704 outside its punching steel (6.5.4): the perimeter round the loaded
// area at a distance d, of which openings take the share they take of um at h0/2.
SlabOutsideSteel slab_outside_steel(const PunchVars& v, const Geometry& g, float ft) {
  SlabOutsideSteel s;
  s.perimeter = [&v, &g](float d) { return perimeter_at(v, g, d); };
  s.share = g.um / g.p.um;
  s.h0 = g.h0;
  s.beta_h = g.beta_h;
  s.ft = ft;
  s.beta_s = g.p.beta_s_used;
  s.alpha_s = v.KZHU;
  s.seismic = v.KDZ == 1;
  return s;
}

// Module 701: the check of 6.5.4 outside the steel, with its lines in both files;
// returns the extent of the steel from the faces in mm.
// Mended: the check was never made (column 1000 × 1000, slab 250, C30, Fl 1700: the zone
// of 1.5 h0 leaves 1312.5 kN at its perimeter 0.5 h0 out, and the steel must reach 3.5 h0).
int outer_perimeter(const PunchVars& v, const Geometry& g, float ft) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = g.h0;
  const OutsideSteel o = outside_the_steel(slab_outside_steel(v, g, ft), 1000.0f * v.FL);
  const OuterCapacity& at = o.at;
  const char* formula = v.KDZ == 1 ? R"(0.42\beta_hf_t\eta u_mh_0/\gamma_{RE})" : R"(0.7\beta_hf_t\eta u_mh_0)";
  book << R"(按规范第6.5.4条，配置抗冲切钢筋的冲切破坏锥体以外0.5$h_0$处（自柱边$2h_0=)" << widened(5, 0, 2.0f * h0)
       << R"(mm$）：$u_m=)" << widened(7, 0, at.u) << R"(mm,\ \eta=)" << widened(5, 3, at.eta) << ",\\ " << formula << "="
       << widened(8, 2, at.flu / 1000.0f) << "kN";
  report << " 6.5.4条:配筋区(1.5h0)以外0.5h0处Um=" << widened(7, 0, at.u) << "mm,η=" << widened(5, 3, at.eta)
         << ",Flu=" << widened(8, 1, at.flu / 1000.0f) << "kN";
  if (o.carried) {
    book << R"(\geq F_l$，满足要求；抗冲切钢筋自柱边向外的分布长度取$1.5h_0=)" << I(5, o.extent) << R"(mm$\\[9pt])" << endl;
    report << "≥Fl" << endl;
    return o.extent;
  }
  const int extent = o.extent;
  const OuterCapacity& there = o.there;
  book << R"(<F_l$，抗冲切钢筋自柱边向外的分布长度应不小于)" << I(5, extent) << "mm（" << widened(4, 2, extent / h0)
       << R"($h_0$），其外0.5$h_0$处$u_m=)" << widened(7, 0, there.u) << R"(mm,\ \eta=)" << widened(5, 3, there.eta) << ",\\ "
       << formula << "=" << widened(8, 2, there.flu / 1000.0f) << R"(kN\geq F_l$\\[9pt])" << endl;
  report << "<Fl,抗冲切钢筋应自柱边向外配置至" << I(5, extent) << "mm(" << widened(4, 2, extent / h0) << "h0)" << endl;
  return extent;
}

// Module 701 with a load above the section limit or within it: the lines of the limit
// and, within it, of the areas Asvu and Asbu.
void design_reinforcement(const PunchVars& v, const Geometry& g, float ft, float eta, float flu) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool seismic = v.KDZ == 1;
  const float fl = 1000.0f * v.FL;
  const float base = ft * eta * g.um * g.h0;
  // The section limit of 6.5.3-1 (11.9.4 seismic), without βh.
  const float flim = seismic ? 0.72f * base / 0.85f : 1.2f * base;
  put_result(dlg::kResult,
             Line() << "Fl=" << widened(12, 1, v.FL) << "＞Flu=" << widened(12, 1, flu / 1000.0f) << "kN需要配钢筋.");
  report << " Fl=" << widened(12, 1, v.FL) << " kN＞Flu需要配钢筋." << endl;
  book << "$F_l=" << widened(9, 2, v.FL) << R"(kN> F_{lu}$,\ 需要配钢筋.\\[9pt])" << endl;
  if (v.IBH < kLeastReinforcedSlab) {
    thin_slab_lines(v.IBH, "需加厚楼板.");
    put_result(dlg::kResult2, "板厚h<150mm不能配置抗冲切钢筋,需加厚楼板.");
    WDialogPutString(dlg109::kResult3, " ");
    return;
  }
  if (seismic) {
    report << " 0.72×Ft×η×Um×h0/0.85=" << widened(12, 1, flim / 1000.0f) << "kN" << endl;
    book << R"($0.72f_t\eta u_mh_0/\gamma_{RE}=0.72\times)" << widened(4, 2, ft) << R"(\times)" << widened(5, 2, eta)
         << R"(\times)" << widened(6, 0, g.um) << R"(\times)" << widened(5, 0, g.h0)
         << "/0.85=" << widened(7, 2, flim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    report << " 1.2×Ft×η×Um×h0=" << widened(12, 1, flim / 1000.0f) << "kN" << endl;
    book << R"($1.2f_t\eta u_mh_0=1.2\times)" << widened(4, 2, ft) << R"(\times)" << widened(5, 2, eta) << R"(\times)"
         << widened(6, 0, g.um) << R"(\times)" << widened(5, 0, g.h0) << "=" << widened(7, 2, flim / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
  }
  if (fl > flim) {
    book << (seismic ? R"($F_l>0.72f_t\eta u_mh_0/\gamma_{RE}=)" : R"($F_l>1.2f_t\eta u_mh_0=)")
         << widened(12, 2, flim / 1000.0f) << R"(kN$不满足配筋的截面条件.\\[9pt])" << endl;
    // Mended: said in the book and the result alone.
    report << (seismic ? " Fl＞0.72×Ft×η×Um×h0/0.85,不满足配筋的截面条件." : " Fl＞1.2×Ft×η×Um×h0,不满足配筋的截面条件.")
           << endl;
    put_result(dlg::kResult2, Line() << (seismic ? "Fl＞0.72Ft×η×Um×h0/0.85=" : "Fl＞1.2FtηumH0=")
                                     << widened(12, 1, flim / 1000.0f) << "kN不满足配筋的截面条件.");
    WDialogPutString(dlg109::kResult3, " ");
    return;
  }
  // The limit's result, and, where the steel must reach beyond 1.5 h0 (6.5.4), how far.
  const auto limit_result = [&](int extent) {
    put_result(dlg::kResult2, Line() << (seismic ? "0.72×Ft×η×Um×h0/0.85=" : "1.2×Ft×η×Um×h0=")
                                     << widened(12, 1, flim / 1000.0f) << "kN＞Fl,板厚满足配筋要求。"
                                     << (extent > 0 ? "配筋区≥" + std::to_string(extent) + "mm" : std::string()));
  };
  limit_result(0);
  const Materials m = Materials::concrete(v.ICS).bars(v.ISS).stirrups(v.JSS);
  const float fy = m.fy;
  const float fyv = m.fyv;
  if (seismic) {
    // 11.9.4: γRE Fl ≤ 0.3 ft η um h0 + 0.8 fyv Asvu; bent-up bars are not counted.
    const float asvu = (850.0f * v.FL - 0.3f * base) / (0.8f * fyv);
    report << " 0.85Fl=" << widened(12, 1, 0.85f * v.FL) << "; 0.3×Ft×η×Um×H0=" << widened(12, 1, 0.3f * base / 1000.0f)
           << "kN" << endl;
    report << " Fyv=" << widened(5, 1, fyv) << "; Fy=" << widened(5, 1, fy) << "; Asvu=" << widened(8, 1, asvu)
           << "mm^2(仅配箍筋)" << endl;
    book << R"($F_l\leq0.72f_t\eta u_mh_0/\gamma_{RE}=)" << widened(12, 2, flim / 1000.0f)
         << R"(kN$板厚满足配筋的截面条件.\\[9pt])" << endl;
    book << R"(仅配箍筋\\[9pt])" << endl;
    book << R"($A_{svu}=\frac{\gamma_{RE}F_l-0.3f_t\eta u_mh_0}{0.8f_{yv}}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{0.85\times)" << widened(9, 0, fl) << R"(-0.3\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(4, 2, eta) << R"(\times)" << widened(9, 0, g.um) << R"(\times)" << widened(5, 0, g.h0)
         << R"(}{0.8\times)" << widened(4, 0, fyv) << "}=" << widened(8, 1, asvu) << R"(mm^2$\\[9pt])" << endl;
    put_result(dlg109::kResult3, Line() << "Asvu=" << widened(8, 1, asvu) << "mm^2(仅配箍筋)");
    if (const int extent = outer_perimeter(v, g, ft); extent > 3 * static_cast<int>(g.h0) / 2) limit_result(extent);
    punching_steel_reminder(static_cast<int>(g.h0), v.IBH, true, 0);
    return;
  }
  // 6.5.3-2 and 6.5.3-3: the stirrups alone, or the bent-up bars alone.
  const float sina = std::sin(static_cast<float>(v.LTHE) * 3.1416f / 180.0f);
  const float asvu = (fl - 0.5f * base) / (0.8f * fyv);
  const float asbu = (fl - 0.5f * base) / (0.8f * fy * sina);
  report << " Fl=" << widened(12, 1, v.FL) << "; 0.5*Ft*η*um*H0=" << widened(12, 1, 0.5f * base / 1000.0f) << "kN"
         << endl;
  report << " Fyv=" << widened(5, 1, fyv) << "; Fy=" << widened(5, 1, fy) << "; Asvu=" << widened(8, 1, asvu)
         << "mm^2(如仅配箍筋)" << endl;
  report << " α=" << I(3, v.LTHE) << "; SINα=" << widened(6, 3, sina) << endl;
  report << " Asbu=" << widened(8, 1, asbu) << "mm^2(如仅配弯起筋)" << endl;
  book << R"($F_l\leq1.2f_t\eta u_mh_0=)" << widened(12, 2, flim / 1000.0f) << R"(kN$板厚满足配筋的截面条件.\\[9pt])"
       << endl;
  book << R"(如仅配箍筋\\[9pt])" << endl;
  book << R"($A_{svu}=\frac{F_l-0.5f_t\eta u_mh_0}{0.8f_{yv}}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(9, 0, fl) << R"(-0.5\times)" << widened(4, 2, ft) << R"(\times)"
       << widened(4, 2, eta) << R"(\times)" << widened(9, 0, g.um) << R"(\times)" << widened(5, 0, g.h0)
       << R"(}{0.8\times)" << widened(4, 0, fyv) << "}=" << widened(8, 1, asvu) << R"(mm^2$\\[9pt])" << endl;
  book << R"(如仅配弯起筋\\[9pt])" << endl;
  book << R"($A_{sbu}=\frac{F_l-0.5f_t\eta u_mh_0}{0.8f_ysin\alpha}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(9, 0, fl) << R"(-0.5\times)" << widened(4, 2, ft) << R"(\times)"
       << widened(4, 2, eta) << R"(\times)" << widened(9, 0, g.um) << R"(\times)" << widened(5, 0, g.h0)
       << R"(}{0.8\times)" << widened(4, 0, fy) << R"(\times sin)" << I(3, v.LTHE) << R"(^\circ}=)"
       << widened(8, 1, asbu) << R"(mm^2$\\[9pt])" << endl;
  put_result(dlg109::kResult3, Line() << "Asvu=" << widened(8, 1, asvu)
                                      << "mm^2(如仅配箍筋);Asbu=" << widened(8, 1, asbu) << "mm^2(仅配弯起筋)");
  if (const int extent = outer_perimeter(v, g, ft); extent > 3 * static_cast<int>(g.h0) / 2) limit_result(extent);
  punching_steel_reminder(static_cast<int>(g.h0), v.IBH, true, v.LTHE);
}

}  // namespace

void ZOQPNCH(const PunchVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << I(5, v.IB) << "mm; h=" << I(5, v.IH) << "mm; 板厚h=" << I(5, v.IBH) << "mm; a=" << I(3, v.IA)
         << "mm; C" << I(2, v.ICS) << endl;
  TEXHEADR(701, "zoq0701.pdf", "板冲切承载力计算");
  TEXFIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  area_input_line(v);
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 箍筋)" << I(3, v.JSS) << R"(MPa,\ 弯起筋)" << I(3, v.ISS) << R"(MPa,\ 弯起角度)"
       << I(2, v.LTHE) << R"($^\circ$\\[9pt])" << endl;
  book << "临界周长应扣除的长度=" << widened(7, 0, static_cast<float>(v.LNG)) << R"(mm,\ 柱类型影响系数=)"
       << I(3, v.KZHU) << R"(\\[9pt])" << endl;
  book << R"(局部荷载或集中反力设计值$F_l=)" << widened(9, 2, v.FL) << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  Geometry g = geometry_of(v);
  book << "$h_0=h-a_s=" << I(6, v.IBH) << "-" << I(3, v.IA) << "=" << widened(5, 0, g.h0) << R"(mm$\\[9pt])" << endl;
  design_perimeter(v, g);
  if (g.um <= 0.0f) {
    perimeter_used_up();
    return;
  }
  const EtaFactors e = design_eta(v, g);
  const float ft = Materials::concrete(v.ICS).ft;
  const bool seismic = v.KDZ == 1;
  // 6.5.1-1; seismic 11.9.4 with γRE = 0.85.
  const float flu = seismic ? 0.42f * g.beta_h * ft * e.eta * g.um * g.h0 / 0.85f
                            : 0.7f * g.beta_h * ft * e.eta * g.um * g.h0;
  report << " βh=" << widened(5, 2, g.beta_h) << "; Ft=" << widened(5, 2, ft) << "MPa" << endl;
  if (seismic) {
    report << " Flu=0.42×βh×Ft×η×Um×h0/0.85=0.42×" << widened(5, 2, g.beta_h) << "×" << widened(4, 2, ft) << "×"
           << widened(5, 3, e.eta) << "×" << widened(6, 0, g.um) << "×" << widened(7, 0, g.h0)
           << "/0.85=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($F_{lu}=0.42\beta_hf_t\eta u_mh_0/\gamma_{RE}$\\[9pt])" << endl;
    book << R"(\indent$=0.42\times)" << widened(4, 2, g.beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(4, 2, e.eta) << R"(\times)" << widened(6, 0, g.um) << R"(\times)" << widened(7, 0, g.h0)
         << "/0.85=" << widened(8, 2, flu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    report << " Flu=0.7×βh×Ft×η×Um×h0=0.7×" << widened(5, 2, g.beta_h) << "×" << widened(4, 2, ft) << "×"
           << widened(5, 3, e.eta) << "×" << widened(6, 0, g.um) << "×" << widened(7, 0, g.h0) << "="
           << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($F_{lu}=0.7\beta_hf_t\eta u_mh_0$\\[9pt])" << endl;
    book << R"(\indent$=0.7\times)" << widened(4, 2, g.beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(4, 2, e.eta) << R"(\times)" << widened(6, 0, g.um) << R"(\times)" << widened(7, 0, g.h0) << "="
         << widened(8, 2, flu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  if (1000.0f * v.FL <= flu) {
    report << " Fl=" << widened(12, 1, v.FL) << " kN≤Flu可不配钢筋." << endl;
    book << "$F_l=" << widened(9, 2, v.FL) << R"(kN\leq F_{lu}$,\ 可不配钢筋.\\[9pt])" << endl;
    put_result(dlg::kResult,
               Line() << "Fl=" << widened(9, 1, v.FL) << "kN≤Flu=" << widened(9, 1, flu / 1000.0f) << "kN可不配钢筋.");
    WDialogPutString(dlg::kResult2, " ");
    WDialogPutString(dlg109::kResult3, " ");
  } else {
    design_reinforcement(v, g, ft, e.eta, flu);
  }
  slab_lines(v);
  if (const std::string slab = slab_words(v); !slab.empty()) put_result(dlg109::kResult3, slab);
  finish_files();
}

// ---- modules 702-704

namespace {

struct CheckKind {
  int module;
  const char* pdf;
  const char* title;
};

// The steps that the three checks share up to η, with their lines: the input section,
// βh (702 writes its step), h0, βs, um with the deducted length (always subtracted)
// and η. False when the openings leave no perimeter (the files are closed then).
bool check_geometry(const CheckKind& k, const PunchVars& v, Geometry& g, EtaFactors& e) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (k.module == 702) {
    report << " B=" << I(5, v.IB) << "; L=" << I(5, v.IH) << "; h=" << I(5, v.IBH) << "; a=" << I(3, v.IA) << "mm; C"
           << I(2, v.ICS) << endl;
  } else {
    report << " b=" << I(5, v.IB) << "; h=" << I(5, v.IH) << "; a=" << I(3, v.IA) << "mm; C" << I(2, v.ICS) << endl;
  }
  TEXHEADR(k.module, k.pdf, k.title);
  TEXFIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  // Mended: 703 and 704 wrote the rectangle line with bt = 0 for a circular area.
  area_input_line(v);
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 临界周长应扣除的长度=)" << I(6, v.LNG) << R"(mm,\ 柱类型影响系数$\alpha_s=)"
       << I(3, v.KZHU) << R"($\\[9pt])" << endl;
  if (k.module == 703) {
    book << "箍筋强度等级" << I(3, v.JSS) << R"(MPa,\ 箍筋总截面积$A_{svu}=)" << widened(8, 1, v.FL)
         << R"(mm^2$\\[9pt])" << endl;
  } else if (k.module == 704) {
    book << "弯起筋强度等级" << I(3, v.ISS) << R"(MPa,\ 弯起角度$=)" << I(2, v.LTHE)
         << R"(^\circ$,\ 弯起筋总截面积$A_{sbu}=)" << widened(8, 1, v.FL) << R"(mm^2$\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  g = geometry_of(v);
  if (k.module == 702) {
    if (v.IBH <= 800) {
      book << R"($h\le 800mm,\ \beta_h=1.0$\\[9pt])" << endl;
    } else if (v.IBH < 2000) {
      book << R"($\beta_h=1-0.1(h-800)/1200=1-0.1\times()" << I(6, v.IBH) << "-800)/1200=" << widened(4, 2, g.beta_h)
           << R"($\\[9pt])" << endl;
    } else {
      book << R"($h\ge 2000mm,\ \beta_h=0.9$\\[9pt])" << endl;
    }
  }
  book << R"($\beta_h=)" << widened(4, 2, g.beta_h) << R"(,\ h_0=h-a_s=)" << I(6, v.IBH) << "-" << I(3, v.IA) << "="
       << widened(5, 0, g.h0) << R"(mm$\\[9pt])" << endl;
  g.um = g.p.um - static_cast<float>(v.LNG);
  if (!g.circle) {
    book << R"($\beta_s=\frac{)" << I(5, g.p.long_side) << "}{" << I(5, g.p.short_side)
         << "}=" << widened(5, 3, g.p.beta_s) << R"($\\[9pt])" << endl;
    if (g.p.beta_s < 2.0f) book << R"($\beta_s<2.0$,\ 取$\beta_s=2.0$\\[9pt])" << endl;
    if (g.p.free_edges > 0) {
      free_edge_at_check(v, g);
    } else {
      book << R"($u_m=2(b+h_0+h+h_0)-L=2\times()" << I(5, v.IB) << "+" << widened(5, 0, g.h0) << "+" << I(5, v.IH)
           << "+" << widened(5, 0, g.h0) << ")-" << (k.module == 704 ? I(5, v.LNG) : I(6, v.LNG)) << "="
           << widened(7, 0, g.um) << R"(mm$\\[9pt])" << endl;
    }
    report << " ho=" << widened(6, 1, g.h0) << "; bb=" << widened(7, 0, g.p.bb) << "; Um=" << widened(7, 0, g.p.um)
           << "; 考虑开洞后Um=" << widened(7, 0, g.um) << "mm; βs=" << widened(5, 2, g.p.beta_s_used) << endl;
  } else {
    // Mended: h0 of a slab of 1 m or more widened in the narrow field, not asterisks.
    const bool narrow = k.module != 702;
    book << R"($\beta_s=2.0$\\[9pt])" << endl;
    if (g.p.free_edges > 0) {
      free_edge_at_check(v, g);
    } else {
      book << R"($u_m=\pi(d+h_0)-L=3.1416\times()" << I(5, v.IH) << "+"
           << (narrow ? widened(4, 0, g.h0) : widened(5, 0, g.h0)) << ")-" << (narrow ? I(5, v.LNG) : I(6, v.LNG))
           << "=" << widened(7, 0, g.um) << R"(mm$\\[9pt])" << endl;
    }
    report << " ho=" << widened(6, 1, g.h0) << "; 圆直径=" << I(5, v.IH) << "; Um=" << widened(7, 0, g.p.um)
           << "; 考虑开洞后Um=" << widened(7, 0, g.um) << "mm; βs=2" << endl;
  }
  if (g.um <= 0.0f) {
    perimeter_used_up();
    return false;
  }
  e = punching_eta(g.p.beta_s_used, v.KZHU, g.h0, g.um);
  if (!e.column) no_column_lines();
  report << " βh=" << widened(5, 2, g.beta_h) << "; η1=" << widened(5, 3, e.eta1) << "; η2=" << widened(5, 3, e.eta2)
         << "; η=" << widened(5, 3, e.eta) << endl;
  book << R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{)" << widened(5, 3, g.p.beta_s_used)
       << "}=" << widened(5, 3, e.eta1) << R"($\\[9pt])" << endl;
  book << R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{)" << I(2, e.alpha_s) << R"(\times)" << widened(5, 0, g.h0)
       << R"(}{4\times)" << widened(7, 0, g.um) << "}=" << widened(5, 3, e.eta2) << R"($\\[9pt])" << endl;
  book << R"($\eta=min(\eta_1,\ \eta_2)=)" << widened(5, 3, e.eta) << R"($\\[9pt])" << endl;
  return true;
}

// The values βh, ft, η, um and h0 as the capacity lines of the checks write them.
Line factors(const char* times, float bh, float ft, float eta, const Geometry& g) {
  return Line() << widened(4, 2, bh) << times << widened(4, 2, ft) << times << widened(5, 3, eta) << times
                << widened(7, 0, g.um) << times << widened(5, 0, g.h0);
}
// The same without βh, which 6.5.3 and 11.9.4 do not take (703 and 704).
Line factors(const char* times, float ft, float eta, const Geometry& g) {
  return Line() << widened(4, 2, ft) << times << widened(5, 3, eta) << times << widened(7, 0, g.um) << times
                << widened(5, 0, g.h0);
}

// Mended: 703 and 704 multiplied the concrete term of 6.5.3-2 and the section limit of
// 6.5.3-1 (11.9.4 seismic) by βh, which those formulas do not have and 701 and 706 do not
// apply: a slab of 1400 (βh 0.95) was rated about 1 % to 5 % below the load that 701 designs
// it for. βh belongs to the slab without punching steel (6.5.1-1) alone; where it is below
// 1 the book says that the formulas of the steel do not take it.
void no_beta_h_line(const Geometry& g) {
  if (g.beta_h < 1.0f) {
    calc_book() << R"(配置抗冲切钢筋时按规范式(6.5.3-1)、(6.5.3-2)计算，不乘$\beta_h$\\[9pt])" << endl;
  }
}

// The result lines that the three checks share: h0, βh, βs and η; um, and after it a
// flat slab thinner than Table 9.1.2 asks, whose lines close both files' verdicts.
void check_results(const PunchVars& v, const Geometry& g, const EtaFactors& e) {
  WDialogPutString(dlg::kResult,
                   fixed(Line() << "h0=" << widened(6, 1, g.h0) << "mm;βh=" << widened(5, 3, g.beta_h)
                                << ";βs=" << widened(5, 3, g.p.beta_s_used) << ";η=" << widened(5, 3, e.eta),
                         95));
  const std::string slab = slab_words(v);
  put_result(dlg::kResult2, Line() << "Um=" << widened(12, 1, g.um) << "mm" << (slab.empty() ? "" : ";") << slab);
}

// 703 and 704: the section limit of 6.5.3-1 (11.9.4 seismic, γRE 0.85), and the
// capacity held to it, which it returns (N).
float limited_capacity(int module, const PunchVars& v, const Geometry& g, float ft, float eta, float flu) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool seismic = v.KDZ == 1;
  const float flim = seismic ? 0.72f * ft * eta * g.um * g.h0 / 0.85f : 1.2f * ft * eta * g.um * g.h0;
  const float k = flim / 1000.0f;
  if (module == 703) {
    report << (seismic ? " 截面尺寸限制Flu,max=0.72×Ft×η×Um×h0/0.85=" : " 截面尺寸限制Flu,max=1.2×Ft×η×Um×h0=")
           << widened(7, 1, k) << "kN" << endl;
  } else if (seismic) {
    report << " Flu,max=0.72×Ft×η×Um×h0/0.85=0.72×" << factors("×", ft, eta, g) << "/0.85=" << widened(7, 1, k) << "kN"
           << endl;
  } else {
    report << " Flu,max=1.2×Ft×η×Um×h0=1.2×" << factors("×", ft, eta, g) << "=" << widened(7, 1, k) << "kN" << endl;
  }
  if (!seismic) {
    book << R"($F_{lu,max}=1.2f_t\eta u_mh_0=1.2\times)" << factors(R"(\times)", ft, eta, g) << "=" << widened(7, 1, k)
         << R"(kN$\\[9pt])" << endl;
  } else if (module == 703) {
    book << R"($F_{lu,max}=0.72f_t\eta u_mh_0/\gamma_{RE}=0.72\times)" << factors(R"(\times)", ft, eta, g)
         << "/0.85=" << widened(7, 1, k) << R"(kN$\\[9pt])" << endl;
  } else {
    book << R"($F_{lu,max}=0.72f_t\eta u_mh_0/\gamma_{RE}$\\[9pt])" << endl;
    book << R"($=0.72\times)" << factors(R"(\times)", ft, eta, g) << "/0.85=" << widened(7, 1, k) << R"(kN$\\[9pt])"
         << endl;
  }
  if (flu <= flim) {
    report << " Flu≤Flu,max" << endl;
    book << R"($F_{lu}\leq F_{lu,max}$\\[9pt])" << endl;
    put_result(dlg109::kResult3, Line() << "Flu=" << widened(9, 2, flu / 1000.0f) << "kN, Flu≤Flu,max");
    return flu;
  }
  report << " Flu>Flu,max, 取Flu=Flu,max=" << widened(7, 1, k) << "kN" << endl;
  book << R"($F_{lu}>F_{lu,max}$取$F_{lu}=F_{lu,max}=)" << widened(7, 1, k) << R"(kN$\\[9pt])" << endl;
  put_result(dlg109::kResult3, Line() << (module == 703 ? " Flu>Flu,max, 取Flu=Flu,max=" : "Flu>Flu,max, 取Flu=Flu,max=")
                                      << widened(9, 2, k) << "kN");
  return flim;
}

// 703 and 704: the section outside the punching steel (6.5.4). The dialog gives no extent
// of the steel: it is taken as the least that 9.1.11 asks, 1.5 h0 from the faces, as the
// book says. Where the perimeter 0.5 h0 beyond it carries less than the steel's section,
// that is the slab's capacity, in both files and the third result line, with the extent
// from the faces that the steel needs for its own.
// Mended: the checks rated the slab by the section of the steel alone (column 1000 × 1000,
// slab 250, C30, stirrups of 300 and 4491.3 mm², the steel that 701 designs for Fl 1700:
// 1700.0 kN, where the perimeter 0.5 h0 beyond the steel of 1.5 h0 carries 1312.5 kN).
void outside_the_steel_check(const PunchVars& v, const Geometry& g, float ft, float flu) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = g.h0;
  const OutsideSteel o = outside_the_steel(slab_outside_steel(v, g, ft), flu);
  const OuterCapacity& at = o.at;
  const char* formula = v.KDZ == 1 ? R"(0.42\beta_hf_t\eta u_mh_0/\gamma_{RE})" : R"(0.7\beta_hf_t\eta u_mh_0)";
  const int zone = 3 * static_cast<int>(h0) / 2;
  book << R"(按规范第6.5.4条验算抗冲切钢筋以外的截面：配筋范围未输入，取第9.1.11条的最小值，自柱边$1.5h_0=)" << I(5, zone)
       << R"(mm$，其冲切破坏锥体以外0.5$h_0$处（自柱边$2h_0=)" << widened(5, 0, 2.0f * h0) << R"(mm$）：$u_m=)"
       << widened(7, 0, at.u) << R"(mm,\ \eta=)" << widened(5, 3, at.eta) << ",\\ " << formula;
  report << " 6.5.4条:配筋区取1.5h0(第9.1.11条最小值),其外0.5h0处Um=" << widened(7, 0, at.u) << "mm,η="
         << widened(5, 3, at.eta);
  if (o.carried) {
    book << "=" << widened(7, 1, at.flu / 1000.0f) << R"(kN\geq F_{lu}=)" << widened(7, 1, flu / 1000.0f)
         << R"(kN$，不控制\\[9pt])" << endl;
    report << ",Flu=" << widened(7, 1, at.flu / 1000.0f) << "kN≥Flu=" << widened(7, 1, flu / 1000.0f) << "kN,不控制"
           << endl;
    return;
  }
  const auto [outer, steel] = told_apart(7, 1, at.flu / 1000.0f, flu / 1000.0f);
  book << "=" << outer << R"(kN<F_{lu}=)" << steel << R"(kN$，取$F_{lu}=)" << outer << R"(kN$\\[9pt])" << endl;
  book << "抗冲切钢筋自柱边向外配置至不小于" << I(5, o.extent) << "mm（" << widened(4, 2, o.extent / h0)
       << R"($h_0$）时，其外0.5$h_0$处的截面不控制\\[9pt])" << endl;
  report << ",Flu=" << outer << "kN<Flu=" << steel << "kN,取Flu=" << outer << "kN(配筋区自柱边≥" << I(5, o.extent)
         << "mm时不控制)" << endl;
  put_result(dlg109::kResult3,
             Line() << "Flu=" << widened(9, 2, at.flu / 1000.0f) << "kN(6.5.4条:配筋区1.5h0以外0.5h0处截面控制)");
}

// 703 and 704 on a slab too thin for punching reinforcement: the capacity of the slab
// without it (6.5.1-1; seismic 11.9.4 with γRE 0.85), its lines and results.
void plain_capacity(const PunchVars& v, const Geometry& g, const EtaFactors& e, const char* steel) {
  thin_slab_lines(v.IBH, (std::string(steel) + "不计入受冲切承载力.").c_str());
  const float ft = Materials::concrete(v.ICS).ft;
  const bool seismic = v.KDZ == 1;
  const float bh = g.beta_h;
  const float flu = seismic ? 0.42f * bh * ft * e.eta * g.um * g.h0 / 0.85f : 0.7f * bh * ft * e.eta * g.um * g.h0;
  const float k = flu / 1000.0f;
  if (seismic) {
    brief_report() << " Flu=0.42×βh×Ft×η×Um×h0/0.85" << endl;
    brief_report() << " =0.42×" << factors("×", bh, ft, e.eta, g) << "/0.85=" << widened(7, 1, k) << "kN" << endl;
    calc_book() << R"($F_{lu}=0.42\beta_hf_t\eta u_mh_0/\gamma_{RE}=0.42\times)" << factors(R"(\times)", bh, ft, e.eta, g)
                << "/0.85=" << widened(7, 1, k) << R"(kN$\\[9pt])" << endl;
  } else {
    brief_report() << " Flu=0.7×βh×Ft×η×Um×h0" << endl;
    brief_report() << " =0.7×" << factors("×", bh, ft, e.eta, g) << "=" << widened(7, 1, k) << "kN" << endl;
    calc_book() << R"($F_{lu}=0.7\beta_hf_t\eta u_mh_0=0.7\times)" << factors(R"(\times)", bh, ft, e.eta, g) << "="
                << widened(7, 1, k) << R"(kN$\\[9pt])" << endl;
  }
  check_results(v, g, e);
  put_result(dlg109::kResult3, Line() << "Flu=" << widened(9, 2, k) << "kN(h<150mm," << steel << "不计入)");
  slab_lines(v);
  finish_files();
}

}  // namespace

void ZOQPNCHC(const PunchVars& v) {
  Geometry g;
  EtaFactors e;
  if (!check_geometry({702, "zoq0702.pdf", "无腹筋板冲切复核"}, v, g, e)) return;
  const float ft = Materials::concrete(v.ICS).ft;
  const bool seismic = v.KDZ == 1;
  const float bh = g.beta_h;
  const float flu = seismic ? 0.42f * bh * ft * e.eta * g.um * g.h0 / 0.85f : 0.7f * bh * ft * e.eta * g.um * g.h0;
  // The loaded area in m², and the pressure on it that the slab carries.
  const float ac = g.circle ? 0.7854f * (static_cast<float>(v.IH) / 1000.0f) * (static_cast<float>(v.IH) / 1000.0f)
                            : (static_cast<float>(v.IB) / 1000.0f) * (static_cast<float>(v.IH) / 1000.0f);
  const float qmax = flu / (1000.0f * ac);
  const float k = flu / 1000.0f;
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (seismic) {
    report << " Flu=0.42×βh×Ft×η×Um×h0/0.85" << endl;
    report << " =0.42×" << factors("×", bh, ft, e.eta, g) << "/0.85=" << widened(7, 1, k)
           << "kN;Qmax=" << widened(7, 1, qmax) << "kN/m^2" << endl;
    book << R"($F_{lu}=0.42\beta_hf_t\eta u_mh_0/\gamma_{RE}=0.42\times)" << factors(R"(\times)", bh, ft, e.eta, g)
         << "/0.85=" << widened(7, 1, k) << R"(kN$\\[9pt])" << endl;
  } else {
    report << " Flu=0.7×βh×Ft×η×Um×h0" << endl;
    report << " =0.7×" << factors("×", bh, ft, e.eta, g) << "=" << widened(7, 1, k) << "kN;Qmax=" << widened(7, 1, qmax)
           << "kN/m^2" << endl;
    book << R"($F_{lu}=0.7\beta_hf_t\eta u_mh_0=0.7\times)" << factors(R"(\times)", bh, ft, e.eta, g) << "="
         << widened(7, 1, k) << R"(kN$\\[9pt])" << endl;
  }
  book << R"($q_{max}=\frac{F_{lu}}{A_c}=)" << widened(7, 1, k) << "/" << widened(9, 4, ac) << "="
       << widened(9, 1, qmax) << R"(kN/m^2$\\[9pt])" << endl;
  check_results(v, g, e);
  put_result(dlg109::kResult3,
             Line() << "Flu=" << widened(9, 2, k) << "kN;Qmax=Flu/Ac=" << widened(7, 1, qmax) << "kN/m^2");
  slab_lines(v);
  finish_files();
}

void ZOQPNCCG(const PunchVars& v) {
  Geometry g;
  EtaFactors e;
  if (!check_geometry({703, "zoq0703.pdf", "有箍筋板冲切复核"}, v, g, e)) return;
  if (v.IBH < kLeastReinforcedSlab) {
    plain_capacity(v, g, e, "箍筋");
    return;
  }
  const Materials m = Materials::concrete(v.ICS).stirrups(v.JSS);
  const float ft = m.ft;
  const float fyv = m.fyv;
  const bool seismic = v.KDZ == 1;
  const float asvu = v.FL;
  // 6.5.3-2; seismic 11.9.4.
  const float flu = seismic ? (0.3f * ft * e.eta * g.um * g.h0 + 0.8f * fyv * asvu) / 0.85f
                            : 0.5f * ft * e.eta * g.um * g.h0 + 0.8f * fyv * asvu;
  Unit& report = brief_report();
  Unit& book = calc_book();
  no_beta_h_line(g);
  if (seismic) {
    report << " Flu=(0.3Ft×η×Um×h0+0.8Fyv×Asvu)/0.85" << endl;
    report << " =(0.3×" << factors("×", ft, e.eta, g) << "+0.8×" << widened(4, 0, fyv) << "×" << widened(8, 1, asvu)
           << ")/0.85=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($F_{lu}=(0.3f_t\eta u_mh_0+0.8f_{yv}A_{svu})/\gamma_{RE}$\\[9pt])" << endl;
    book << R"(\indent$=(0.3\times)" << factors(R"(\times)", ft, e.eta, g) << R"(+0.8\times)" << widened(4, 0, fyv)
         << R"(\times)" << widened(8, 1, asvu) << ")/0.85=" << widened(7, 1, flu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    report << " Flu=0.5×Ft×η×Um×h0+0.8Fyv×Asvu" << endl;
    report << " =0.5×" << factors("×", ft, e.eta, g) << "+0.8×" << widened(4, 0, fyv) << "×" << widened(8, 1, asvu)
           << "=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($F_{lu}=0.5f_t\eta u_mh_0+0.8f_{yv}A_{svu}$\\[9pt])" << endl;
    book << R"(\indent$=0.5\times)" << factors(R"(\times)", ft, e.eta, g) << R"(+0.8\times)" << widened(4, 0, fyv)
         << R"(\times)" << widened(8, 1, asvu) << "=" << widened(7, 1, flu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  check_results(v, g, e);
  outside_the_steel_check(v, g, ft, limited_capacity(703, v, g, ft, e.eta, flu));
  punching_steel_reminder(static_cast<int>(g.h0), v.IBH, true, 0);
  slab_lines(v);
  finish_files();
}

void ZOQPNCCB(const PunchVars& v) {
  Geometry g;
  EtaFactors e;
  if (!check_geometry({704, "zoq0704.pdf", "弯起筋板冲切复核"}, v, g, e)) return;
  if (v.IBH < kLeastReinforcedSlab) {
    plain_capacity(v, g, e, "弯起钢筋");
    return;
  }
  const Materials m = Materials::concrete(v.ICS).bars(v.ISS);
  const float ft = m.ft;
  const float fy = m.fy;
  const float sina = std::sin(static_cast<float>(v.LTHE) * 3.1416f / 180.0f);
  const bool seismic = v.KDZ == 1;
  const float asbu = v.FL;
  // 6.5.3-2; in seismic design (11.9.4) the bent-up bars are not counted.
  const float flu = seismic ? 0.3f * ft * e.eta * g.um * g.h0 / 0.85f
                            : 0.5f * ft * e.eta * g.um * g.h0 + 0.8f * fy * asbu * sina;
  Unit& report = brief_report();
  Unit& book = calc_book();
  no_beta_h_line(g);
  if (seismic) {
    report << " Flu=0.3Ft×η×Um×h0/0.85" << endl;
    report << " =0.3×" << factors("×", ft, e.eta, g) << "/0.85=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($F_{lu}=0.3f_t\eta u_mh_0/\gamma_{RE}$\\[9pt])" << endl;
    book << R"(\indent$=0.3\times)" << factors(R"(\times)", ft, e.eta, g)
         << "/0.85=" << widened(7, 1, flu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    report << " Flu=0.5Ft×η×Um×h0+0.8Fy×Asbu×sina" << endl;
    report << " =0.5×" << factors("×", ft, e.eta, g) << "+0.8×" << widened(4, 0, fy) << "×" << widened(8, 1, asbu)
           << "×sin(" << I(2, v.LTHE) << ")=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($F_{lu}=0.5f_t\eta u_mh_0+0.8f_yA_{sbu}sin\alpha$\\[9pt])" << endl;
    book << R"(\indent$=0.5\times)" << factors(R"(\times)", ft, e.eta, g) << R"(+0.8\times)" << widened(4, 0, fy)
         << R"(\times)" << widened(8, 1, asbu) << R"(\times sin)" << I(2, v.LTHE) << R"(^\circ=)"
         << widened(7, 1, flu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  check_results(v, g, e);
  outside_the_steel_check(v, g, ft, limited_capacity(704, v, g, ft, e.eta, flu));
  if (!seismic) punching_steel_reminder(static_cast<int>(g.h0), v.IBH, false, v.LTHE);
  slab_lines(v);
  finish_files();
}

// ------------------------------------------------------------------ figures

namespace {

// The punching cone of a column seen from above, the same for every size: the outer
// edge of the cone, the critical perimeter and the column, joined corner to corner, or
// three circles for a circular column.
void fixed_cone_plan(int ib) {
  if (ib >= 1) {
    IGrLineType(2);
    IGrRectangle(200.0, 190.0, 800.0, 530.0);
    IGrLineType(3);
    IGrRectangle(300.0, 246.5, 700.0, 475.5);
    IGrLineType(0);
    IGrRectangle(400.0, 300.0, 600.0, 420.0);
    IGrJoin(200.0, 190.0, 400.0, 300.0);
    IGrJoin(800.0, 190.0, 600.0, 300.0);
    IGrJoin(800.0, 530.0, 600.0, 420.0);
    IGrJoin(200.0, 530.0, 400.0, 420.0);
  } else if (ib == 0) {
    IGrLineType(2);
    IGrCircle(500.0, 340.0, 300.0);
    IGrLineType(3);
    IGrCircle(500.0, 340.0, 200.0);
    IGrLineType(0);
    IGrCircle(500.0, 340.0, 100.0);
  }
}

// The slab's section between x = 80 and 920, cut off at both ends.
void slab_section(double top, double bottom) {
  IGrJoin(80.0, top, 920.0, top);
  IGrJoin(80.0, bottom, 920.0, bottom);
  break_mark_upright(80.0, bottom, top);
  break_mark_upright(920.0, bottom, top);
}

}  // namespace

void FIGPUNCH(int ib, int ih, int kb, int ibh) {
  slab_sketch_frame();
  const int m = std::max(ib, ih);
  // Mended: the sum in float, so that a size typed beyond any slab cannot overflow.
  float s = m > 1600 ? 1000.0f / (static_cast<float>(m) + 1600.0f) : 1000.0f / (static_cast<float>(m) + 800.0f);
  if (ibh > 300) s = s * 300.0f / static_cast<float>(ibh);
  const float bs = s * static_cast<float>(ib);
  const float ls = 0.54f * s * static_cast<float>(ih);  // the plan's depth, foreshortened
  const float hs = s * static_cast<float>(ibh);
  const float hd = 0.54f * hs;
  if (kb == 1) {
    fixed_cone_plan(ib);
    slab_section(905.0, 700.0);
    for (int i = 1; i <= 20; ++i) IGrArrowJoin(59.0 + 42.0 * i, 945.0, 59.0 + 42.0 * i, 907.0, 1);
    for (int i = 1; i <= 6; ++i) IGrArrowJoin(360.0 + 40.0 * i, 645.0, 360.0 + 40.0 * i, 695.0, 1);
  } else if (kb == 2) {
    float w = bs;
    if (ib >= 1) {
      const double x0 = 500.0 - bs / 2.0, x1 = 500.0 + bs / 2.0, y0 = 340.0 - ls / 2.0, y1 = 340.0 + ls / 2.0;
      IGrLineType(2);
      IGrRectangle(x0 - hs, y0 - hd, x1 + hs, y1 + hd);
      IGrLineType(3);
      IGrRectangle(x0 - hs / 2.0, y0 - hd / 2.0, x1 + hs / 2.0, y1 + hd / 2.0);
      IGrLineType(0);
      IGrRectangle(x0, y0, x1, y1);
      IGrJoin(x0, y0, x0 - hs, y0 - hd);
      IGrJoin(x1, y0, x1 + hs, y0 - hd);
      IGrJoin(x1, y1, x1 + hs, y1 + hd);
      IGrJoin(x0, y1, x0 - hs, y1 + hd);
    } else if (ib == 0) {
      const float r = ls / 2.0f;
      w = ls;
      IGrLineType(2);
      IGrCircle(500.0, 340.0, r + hs);
      IGrLineType(3);
      IGrCircle(500.0, 340.0, r + hs / 2.0f);
      IGrLineType(0);
      IGrFillPattern(3, 2, 2);
      IGrCircle(500.0, 340.0, r);
      IGrFillPattern(0, 2, 2);
    }
    slab_section(850.0, 850.0 - hs);
    IGrRectangle(500.0 - w / 2.0, 850.0, 500.0 + w / 2.0, 900.0);
    for (double x : {500.0 - w / 2.0, 500.0 - w / 4.0, 500.0, 500.0 + w / 4.0, 500.0 + w / 2.0}) {
      IGrArrowJoin(x, 940.0, x, 902.0, 1);
    }
  }
}

void TEXFIGPUNCH(int ib, int ih, int kb, int ibh) {
  using book_lines::ifix;
  Unit& book = calc_book();
  book << R"(\begin{picture}(120,120)(-10,-10))" << endl;
  book << R"(\thicklines)" << endl;
  const int m = std::max(ib, ih);
  ibh = m;  // the routine's work variable
  float s = m > 1600 ? 100.0f / static_cast<float>(m + 1600) : 100.0f / static_cast<float>(m + 800);
  if (m > 300) s = s * 300.0f / static_cast<float>(m);
  const int bs = ifix(static_cast<double>(s) * ib);
  const int ls = ifix(0.54 * s * ih);
  const int ms = ifix(static_cast<double>(s) * ibh);
  const int t = ifix(0.54 * ms);
  auto frame = [] {
    WAVELINE(8, -10, 8, 35);
    WAVELINE(92, -10, 92, 35);
    WAVELINE(8, 35, 92, 35);
    WAVELINE(8, -10, 92, -10);
  };
  if (kb == 1) {
    if (ib >= 1) {
      TEXRECTANGLE(20, -5, 80, 29);
      TEXRECTANGLE(30, 1, 70, 23);
      TEXRECTANGLE(40, 6, 60, 18);
    } else if (ib == 0) {
      for (int d : {30, 20, 10}) book << R"(\put(50,)" << I(3, ls) << R"(){\circle{)" << std::to_string(d) << "}}" << endl;
    }
    frame();
    book << R"(\put(8,)" << I(4, 79) << R"(){\line(1,0){32}})" << endl;
    book << R"(\put(60,)" << I(4, 79) << R"(){\line(1,0){32}})" << endl;
    book << R"(\put(8,)" << I(4, 90) << R"(){\line(1,0){84}})" << endl;
    for (int x = 10; x <= 90; x += 10) book << R"(\put()" << I(2, x) << R"(,100){\vector(0,-1){10}})" << endl;
    for (int x : {40, 50, 60}) book << R"(\put()" << I(2, x) << R"(,55){\vector(0,1){10}})" << endl;
    book << R"(\put(40,)" << I(4, 74) << R"(){\line(0,1){ 5}})" << endl;
    book << R"(\put(60,)" << I(4, 74) << R"(){\line(0,1){ 5}})" << endl;
    book << R"(\put(35,)" << I(4, 74) << R"(){\line(1,0){12}})" << endl;
    book << R"(\put(52,)" << I(4, 74) << R"(){\line(1,0){12}})" << endl;
    WAVELINE(8, 79, 8, 90);
  } else if (kb == 2) {
    if (ib >= 1) {
      TEXRECTANGLE(50 - bs / 2, ls - ls / 2, 50 + bs / 2, ls + ls / 2);
      const int x1 = 50 - bs / 2 - ms / 2, x2 = 50 + bs / 2 + ms / 2;
      const int y1 = ls - ls / 2 - t / 2, y2 = ls + ls / 2 + t / 2;
      DOT81LINEX(x1, y1, x2);
      DOT81LINEX(x1, y2, x2);
      DOT81LINEY(x1, y1, y2);
      DOT81LINEY(x2, y1, y2);
    } else if (ib == 0) {
      for (int d : {ms + ls / 2, ls / 2 + bs / 2, ls / 2}) {
        book << R"(\put(50,)" << I(3, ls) << R"(){\circle{)" << I(4, d) << "}}" << endl;
      }
    }
    frame();
    book << R"(\put(8,)" << I(4, 92 - t) << R"(){\line(1,0){84}})" << endl;
    book << R"(\put(8,)" << I(4, 94 - t) << R"(){\line(1,0){84}})" << endl;
    book << R"(\put(8,90){\line(1,0){84}})" << endl;
    const int w2 = ib == 0 ? ls / 2 : bs / 2;
    for (int x : {50 - w2, 50, 50 + w2}) book << R"(\put()" << I(4, x) << R"(,99){\vector(0,-1){9}})" << endl;
  }
  book_lines::end_picture();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow punching_row(int code, const char* report, const char* title, std::vector<FieldEdit> edits) {
  using namespace dlg109;
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 420;
  r.pane_closed = 216;
  InputItem& item = r.item;
  item.dialog = 109;
  item.height = 216;
  item.title = title;
  item.edits = std::move(edits);
  item.lock = 7;
  item.fill = fill_hook<PunchVars>(code, GPDLGDPU);
  r.preview.pane_height = 216;
  r.preview.draw = [](Shell&) {
    int b = 0, h = 0, slab = 0, p = 0;
    WDialogGetInteger(kB, b);
    WDialogGetInteger(kH, h);
    WDialogGetInteger(kSlab, slab);
    WDialogGetRadioButton(kSlabTop, p);
    FIGPUNCH(b, h, p, slab);
  };
  Sequence& q = r.seq;
  q.button = kCalculate;
  q.order = "R F O E S C P";
  q.read = read_hook<PunchVars>(code, GPDLGDPU);
  q.figures = {[](Shell& s) {
    const PunchVars& v = s.calc_vars<PunchVars>();
    FIGPUNCH(v.IB, v.IH, v.KB, v.IBH);
  }};
  q.report_field = kReport;
  return r;
}

}  // namespace

void register_slab_punching(Registry& r) {
  using namespace dlg109;
  r.add_dialog(dialog109());

  ModuleRow design = punching_row(701, "板冲切承载力计算.out", "ZOQ-701板冲切计算", {});
  design.seq.calc = [](Shell& s) { ZOQPNCH(s.calc_vars<PunchVars>()); };
  r.add(design);

  ModuleRow plain = punching_row(702, "无腹筋板冲切复核.out", "ZOQ-702无腹筋板冲切复核",
                                 {{FieldEdit::Blank, kAngleLabel, ""},
                                  {FieldEdit::Blank, kBentLabel, ""},
                                  {FieldEdit::Blank, kStirrupLabel, ""},
                                  {FieldEdit::Blank, kLoadLabel, ""},
                                  {FieldEdit::Blank, kLoadGroup, ""},
                                  {FieldEdit::Hide, kBentGrade, ""},
                                  {FieldEdit::Hide, kStirrupGrade, ""},
                                  {FieldEdit::Hide, kAngle, ""},
                                  {FieldEdit::Hide, kLoad, ""},
                                  {FieldEdit::Hide, kLoadUnit, ""}});
  plain.seq.calc = [](Shell& s) { ZOQPNCHC(s.calc_vars<PunchVars>()); };
  r.add(plain);

  ModuleRow stirrups = punching_row(703, "有箍筋板冲切复核.out", "ZOQ-703有箍筋板冲切复核",
                                    {{FieldEdit::Text, kLoadLabel, "箍筋总截面面积Asvu/mm^2"},
                                     {FieldEdit::Blank, kAngleLabel, ""},
                                     {FieldEdit::Blank, kBentLabel, ""},
                                     {FieldEdit::Blank, kLoadGroup, ""},
                                     {FieldEdit::Hide, kBentGrade, ""},
                                     {FieldEdit::Hide, kAngle, ""},
                                     {FieldEdit::Hide, kLoadUnit, ""}});
  stirrups.seq.calc = [](Shell& s) { ZOQPNCCG(s.calc_vars<PunchVars>()); };
  r.add(stirrups);

  ModuleRow bent = punching_row(704, "弯起筋板冲切复核.out", "ZOQ-704弯起筋板冲切复核",
                                {{FieldEdit::Text, kLoadLabel, "弯起筋总截面积Asbu/mm^2"},
                                 {FieldEdit::Blank, kStirrupLabel, ""},
                                 {FieldEdit::Blank, kLoadGroup, ""},
                                 {FieldEdit::Hide, kStirrupGrade, ""},
                                 {FieldEdit::Hide, kLoadUnit, ""}});
  bent.seq.calc = [](Shell& s) { ZOQPNCCB(s.calc_vars<PunchVars>()); };
  r.add(bent);
}

}  // namespace zoq
