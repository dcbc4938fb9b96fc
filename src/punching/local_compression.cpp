// Local compression, modules 707-710: dialog 126, the edge-distance list, the two dialog
// routines, the distribution areas, the two calculations, the preview and the book
// picture of 708-710, and the registry rows.
#include "punching/local_compression.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "book/texheader.h"
#include "book/texlabels.h"
#include "book/texlines.h"
#include "book/texlocal.h"
#include "book/texprimitives.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "punching/punching.h"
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

// ------------------------------------------------------------------ dialog 126

// The loaded area and its distances on top, the strengths and the indirect
// reinforcement below, the load; the results at the bottom and the brief report in the
// pane below the closed height of 186.
DialogResource dialog126() {
  using namespace dlg126;
  DialogBuilder d(126, "ZOQ-707局部受压承载力计算", 430, 372, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 150, 146);
  d.frame(1001, "局压面积/mm（输入）", 160, 3, 90, 44).rows(10, 14).cells({{0, 34}, {3, 44}});
  d.pair(1006, "b", kB, ControlKind::Integer).pair(1008, "h", kH, ControlKind::Integer);
  d.end_frame();
  // The heading over the four distances, the lower pair set 2 further down.
  d.frame(1009, "外围面积（输入）", 255, 3, 170, 58).rows(8, 14).cells({{0, 160}});
  d.cell(1002, "底面积各边超出局压面积的尺寸/mm");
  d.cells({{0, 30}, {2, 44}, {6, 30}, {2, 44}});
  d.pair(1005, "左边", kLeft, ControlKind::Menu).pair(1011, "上边", kUpper, ControlKind::Menu);
  d.gap(2).pair(1014, "下边", kLower, ControlKind::Menu).pair(1010, "右边", kRight, ControlKind::Menu);
  d.end_frame();
  d.frame(1012, "强度/MPa（输入）", 160, 49, 90, 44).rows(10, 14).cells({{0, 34}, {3, 44}});
  d.pair(1043, "混凝土", kConcrete, ControlKind::Menu).pair(1045, "钢筋", kSteel, ControlKind::Menu);
  d.end_frame();
  d.add(1015, ControlKind::Label, "轴压力Fl (kN)（输入）", 260, 66, 96, 10);
  d.add(kLoad, ControlKind::Real, "10.00", 360, 64, 60, 12);
  // Three columns, each read top to bottom; the fields of the third reach one unit back
  // over their labels.
  d.frame(1013, "间接钢筋（输入）", 160, 95, 265, 56).rows(10, 14).cells({{0, 46}, {1, 36}});
  d.pair(1047, "钢筋直径/mm", kDiameter, ControlKind::Menu);
  d.pair(1031, "钢筋间距/mm", kSpacing, ControlKind::Integer);
  d.beside().cells({{5, 46}, {1, 36}});
  d.pair(1030, "横向筋长/mm", kLength1, ControlKind::Integer);
  d.pair(1032, "竖向筋根数", kCount1, ControlKind::Spin);
  d.beside().cells({{4, 46}, {-1, 36}});
  d.pair(1038, "竖向筋长/mm", kLength2, ControlKind::Integer);
  d.pair(1041, "横向筋根数", kCount2, ControlKind::Spin);
  d.end_frame();
  // The result line, the buttons beside it 13 apart.
  d.frame(1063, "输出结果", 5, 153, 420, 32).rows(11, 13).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().rows(6, 13).cells({{5, 50}, {5, 50}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 189, 420, 180);
  for (int id : {kB, kH, kLength1, kLength2, kSpacing}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {kCount1, kCount2}) {
    d.control(id).lo = 2;
    d.control(id).hi = 2147483647.0;
  }
  d.control(kLoad).lo = 0.0;
  d.control(kLoad).hi = 0.34028e39;
  d.control(kLoad).format = "(F8.2)";
  return d.build();
}

// ------------------------------------------------------------------ edge-distance list

namespace {
constexpr int kDistances[31] = {0,   20,  40,  50,  60,  80,  100, 120, 140, 150, 160, 180, 200, 220, 240, 250,
                                300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
}  // namespace

const std::string_view kEdgeDistanceList =
    "   0  20  40  50  60  80 100 120 140 150 160 180 200 220 240 250 300 350 400 450 500 550 600 650 700 750 800 850"
    " 900 9501000";

void SETCOMBS(int value, int field, std::string_view list) {
  int position = 1;
  for (int k = 0; k < 31; ++k) {
    if (std::abs(static_cast<long long>(value) - kDistances[k]) <= 1) {
      position = k + 1;
      break;
    }
  }
  WDialogPutMenu(field, list, 4, 31, position);
}

void GETCOMBS(int field, std::string_view /*list*/, int& value) {
  int position = -999;
  WDialogGetMenu(field, position);
  value = position >= 1 && position <= 31 ? kDistances[position - 1] : 50;
}

// ------------------------------------------------------------------ dialog routines

namespace {

const char* data_file(int module) {
  switch (module) {
    case 707: return "zoq-0707.TXT";
    case 708: return "zoq-0708.TXT";
    case 709: return "zoq-0709.TXT";
    case 710: return "zoq-0710.TXT";
    default: return nullptr;
  }
}

// The mesh drawing of 707, the spiral or plain circle (counts 0) of 708 and 710, the
// plain rectangle (counts 1) of 709.
void local_preview(int module, const LocVars& v) {
  IGrSelect(3, dlg::kPreview);
  if (module == 707) {
    FIGLOCC(707, loaded_area(v), {v.L1, v.N1, v.L2, v.N2});
  } else if (module == 709) {
    FIGLOCC(709, loaded_area(v), kPlainRectangle);
  } else {
    FIGLOCC(module, loaded_area(v), {});
  }
}

// The edge distances as the lists show them (the preview's redraw).
void get_distances(LocVars& v) {
  using namespace dlg126;
  GETCOMBS(kLeft, kEdgeDistanceList, v.JL);
  GETCOMBS(kUpper, kEdgeDistanceList, v.JU);
  GETCOMBS(kLower, kEdgeDistanceList, v.JD);
  GETCOMBS(kRight, kEdgeDistanceList, v.JR);
}

// A mesh length and a bar count of 707.
// Mended: a single bar, below the spin box's range of 2 up, was calculated, and the dialog
// opened again refused it: a mesh has 2 bars a direction at least.
void check_mesh(int length, const char* length_name, int count, const char* count_name, int& ierr) {
  if (count < 2) {
    message_box(std::string(count_name) + "不能小于 2 ！", "错误！");
    ierr = 1;
  } else if (count > 99) {
    // Mended: the lines write the count in two digits (a count of millions also drew
    // each bar of the figure).
    message_box(std::string(count_name) + "不能大于 99 ！", "错误！");
    ierr = 1;
  }
  if (length <= 0) {
    message_box(std::string(length_name) + "不能≤ 0 ！", "错误！");
    ierr = 1;
  } else if (length > 9999) {
    message_box(std::string(length_name) + "不能大于 9999 mm！", "错误！");
    ierr = 1;
  }
}

// The distances of the loaded area to the four edges: 40 mm without a file.
FieldTable<LocVars>& distance_rows(FieldTable<LocVars>& t) {
  using namespace dlg126;
  const Choice<int> distances{SETCOMBS, GETCOMBS, kEdgeDistanceList, 4, 31, 3};
  return t.grade(kLeft, &LocVars::JL, I_(6), "JL", distances)
      .at(1, 2)
      .grade(kUpper, &LocVars::JU, I_(6), "JU", distances)
      .at(1, 3)
      .grade(kLower, &LocVars::JD, I_(6), "JD", distances)
      .at(1, 4)
      .grade(kRight, &LocVars::JR, I_(6), "JR", distances)
      .at(1, 5)
      .grade(kDiameter, &LocVars::IDG, I_(6), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 2})
      .at(1, 8);
}

// The spacing and the load, which every module of the dialog checks, at the end of the
// record.
FieldTable<LocVars>& spacing_and_load_rows(FieldTable<LocVars>& t, int slot) {
  using namespace dlg126;
  return t.integer(kSpacing, &LocVars::JS, I_(6), "JS")
      .at(1, slot)
      .preset(100)
      .check({kSpacing}, spacing_check(&LocVars::JS))
      // Mended: a blank load (-999) was stored and a negative load reported as carried.
      .real(kLoad, &LocVars::FL, F_(12, 2), "FL", "")
      .at(1, slot + 1)
      .preset(10.0)
      .check({kLoad}, f2_check<LocVars>(&LocVars::FL, 12, [](float x) { return x <= 0.0f; }, "轴压力Fl", "不能≤ 0 ！"))
      .note(" 这是ZOQ-LOCC屏幕交互输入形成的输入数据文件");
}

// The fields of 707 in the order they are read back.
const FieldTable<LocVars>& fields707() {
  using namespace dlg126;
  static const FieldTable<LocVars> t = [] {
    FieldTable<LocVars> f("zoq-0707.TXT");
    f.integer(kB, &LocVars::IB, I_(6), "IB")
        .at(1, 0)
        .preset(200)
        .check({kB}, [](LocVars& v, int& ierr) {
          if (v.IB == 0) {
            message_box("b 不能是 0 ！", "错误！");
            ierr = 1;
          } else if (!size_accepted("b", v.IB, 9999)) {
            // Mended: the lines and the book's picture write the sizes in four digits.
            ierr = 1;
          }
        })
        .integer(kH, &LocVars::IH, I_(6), "IH")
        .at(1, 1)
        .preset(200)
        .check({kH}, [](LocVars& v, int& ierr) {
          if (!size_accepted("h", v.IH, 9999)) ++ierr;
        })
        .grade(kConcrete, &LocVars::ICS, I_(6), "ICS", concrete_grades())
        .at(1, 6)
        .informs([](const LocVars& v) { note_concrete_grade(v.ICS); })
        .grade(kSteel, &LocVars::JSS, I_(6), "JSS", slab_steel_grades())
        .at(1, 7)
        // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
        // and bars of 400 taken with C20, which it does not.
        .check({kConcrete, kSteel}, [](LocVars& v, int& ierr) {
          if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
        });
    distance_rows(f);
    // Mended: no bars or no mesh (a blank reads -999) left the core without area.
    f.integer(kCount1, &LocVars::N1, I_(6), "N1")
        .at(1, 10)
        .preset(8)
        .integer(kCount2, &LocVars::N2, I_(6), "N2")
        .at(1, 12)
        .preset(6)
        .integer(kLength1, &LocVars::L1, I_(6), "L1")
        .at(1, 9)
        .preset(300)
        .integer(kLength2, &LocVars::L2, I_(6), "L2")
        .at(1, 11)
        .preset(400)
        .check({kLength1, kCount2}, [](LocVars& v, int& ierr) { check_mesh(v.L1, "横向筋长", v.N2, "横向筋根数", ierr); })
        .check({kLength2, kCount1}, [](LocVars& v, int& ierr) { check_mesh(v.L2, "竖向筋长", v.N1, "竖向筋根数", ierr); });
    spacing_and_load_rows(f, 13);
    return f;
  }();
  return t;
}

// The fields of 708-710 in the order they are read back: the spiral (708), the plain
// rectangle (709) and the plain circle (710, whose h is not read back: it keeps what the
// record held).
FieldTable<LocVars> plain_fields(int module) {
  using namespace dlg126;
  const bool circle = module == 708 || module == 710;
  FieldTable<LocVars> f(data_file(module));
  f.integer(kB, &LocVars::IB, I_(6), "IB")
      .at(1, 0)
      .preset(circle ? 0 : 200)
      .at_least(50, circle ? "输入的 d 不能小于允许值 50 mm！" : "输入的 b 不能小于允许值 50 mm！")
      // Mended: the lines and the book's picture write the sizes in four digits.
      .at_most(9999, circle ? "输入的 d 不能大于允许值 9999 mm！" : "输入的 b 不能大于允许值 9999 mm！")
      .integer(kH, &LocVars::IH, I_(6), "IH")
      .at(1, 1)
      .preset(200);
  if (module == 710) {
    f.reads([](LocVars&) {});
  } else {
    f.check({kH}, [module](LocVars& v, int& ierr) {
      if (!size_accepted(module == 708 ? "dcor" : "h", v.IH, 9999)) ++ierr;
    });
  }
  f.grade(kConcrete, &LocVars::ICS, I_(6), "ICS", concrete_grades())
      .at(1, 6)
      .grade(kSteel, &LocVars::JSS, I_(6), "JSS", slab_steel_grades())
      .at(1, 7);
  if (module == 708) {
    // The spiral's grades are checked where the concrete is read back.
    f.informs([](const LocVars& v) { note_concrete_grade(v.ICS); });
    // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
    // and bars of 400 taken with C20, which it does not.
    f.check({kConcrete, kSteel}, [](LocVars& v, int& ierr) {
      if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
    });
  }
  distance_rows(f);
  spacing_and_load_rows(f, 9);
  return f;
}

const FieldTable<LocVars>& fields708(int module) {
  static const FieldTable<LocVars> tables[3] = {plain_fields(708), plain_fields(709), plain_fields(710)};
  return tables[std::clamp(module, 708, 710) - 708];
}

}  // namespace

void GPDLGLC(DialogContext& c, LocVars& v) {
  const bool from_file = fields707().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) local_preview(c.module, v);
    return;
  }
  fields707().read_back(c, v);
  WDialogSelect(126);
  local_preview(c.module, v);
}

void GPDLGLCC(DialogContext& c, LocVars& v) {
  const bool from_file = fields708(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) local_preview(c.module, v);
    return;
  }
  fields708(c.module).read_back(c, v);
  WDialogSelect(126);
  local_preview(c.module, v);
}

// ------------------------------------------------------------------ distribution areas

DistributionSides distribution_sides(int b, int h, int el, int eu, int ed, int er) {
  // 6.6.2: the area is extended on two opposite sides by the smaller of their distances
  // to the edges, and by no more than the shorter side of the loaded area.
  const int c = std::min(b, h);
  return {b + 2 * std::min({c, el, er}), h + 2 * std::min({c, eu, ed})};
}

float FDAB(int b, int h, int el, int eu, int ed, int er) {
  const DistributionSides sides = distribution_sides(b, h, el, eu, ed, er);
  const float x = static_cast<float>(sides.x);
  const float y = static_cast<float>(sides.y);
  const float ab = x * y;
  // Ab of more than eight digits (a large base), as its formula gives it.
  const Field ab_f = widened_exact(9, 0, ab, static_cast<double>(sides.x) * sides.y);
  calc_book() << R"(底面积$A_b$水平方向边长=)" << widened(6, 0, x) << R"(mm,\ 竖向边长=)" << widened(6, 0, y)
              << R"(mm\\[9pt])" << endl;
  calc_book() << "$A_b=" << widened(6, 0, x) << R"(\times)" << widened(6, 0, y) << "=" << ab_f << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " Ab=" << widened(6, 0, x) << "×" << widened(6, 0, y) << "=" << ab_f << "mm^2" << endl;
  return ab;
}

float FDABC(int d, int e1, int e2, int e3, int e4) {
  // The concentric extension is the smallest edge distance, at most one diameter.
  const int e = std::min({d, e1, e2, e3, e4});
  const float r = 0.5f * static_cast<float>(d) + static_cast<float>(e);
  const float ab = 3.1416f * r * r;
  // Ab of more than eight digits (a large base), as its formula gives it.
  const double r_exact = 0.5 * d + e;
  const Field ab_f = widened_exact(9, 0, ab, 3.1416 * r_exact * r_exact);
  if (e < d) {
    calc_book() << "局压面积边界到混凝土边缘最小距离为e=" << I(5, e) << R"(mm\\[9pt])" << endl;
  } else {
    calc_book() << "局压面积边界到混凝土边缘最小距离≥" << I(5, d) << R"(mm\\[9pt])" << endl;
  }
  calc_book() << R"($A_b=\frac{\pi(b+2e)^2}{4}=\frac{3.1416\times()" << I(5, d) << R"(+2\times)" << I(4, e)
              << ")^2}{4}=" << ab_f << R"(mm^2$\\[9pt])" << endl;
  if (e < d) {
    brief_report() << " Ab=π(d+2e)^2/4=π×(" << I(5, d) << "+2×" << I(4, e) << ")^2/4=" << ab_f << "mm^2" << endl;
  } else {
    brief_report() << " Ab=π(3d)^2/4=π×(3×" << I(4, d) << ")^2/4=" << ab_f << "mm^2" << endl;
  }
  return ab;
}

// Mended: βcor was taken as 1.0 only where Acor was less than 1.25 Al; GB 50010 6.6.3
// takes it where Acor is not larger (不大于) than 1.25 Al, and the comparison is made on
// whole numbers, where the areas of floats missed the boundary. A loaded area 200 × 200
// under a mesh 200 × 250 took βcor = √1.25 at the boundary: 707 F承载 2528.3 kN for
// 2424.4.
void apply_small_core(const ExactArea& core, const ExactArea& loaded, float& beta_cor) {
  const long long four_core = 4 * core.whole, five_loaded = 5 * loaded.whole;
  if (four_core > five_loaded) return;
  calc_book() << (four_core < five_loaded ? R"($A_{cor}<1.25A_l$,\ 取$\beta_{cor}=1$\\[9pt])"
                                          : R"($A_{cor}=1.25A_l$,\ 取$\beta_{cor}=1$\\[9pt])")
              << endl;
  beta_cor = 1.0f;
  // Mended: the brief report printed √(Acor/Al) (up to 1.12) and then used 1.00 without
  // a word; it says so, as the book does.
  brief_report() << (four_core < five_loaded ? " Acor<1.25Al, 取βcor=1.00" : " Acor=1.25Al, 取βcor=1.00") << endl;
}

// The core of the indirect reinforcement is credited only where it is larger than the
// loaded area (GB 50010 6.6.3: Acor shall exceed Al). Mended: a core not larger than Al
// was credited in full, with βcor 1.0 (a mesh 280 × 280 under a load 300 × 300 gave
// F承载 4026 kN for 0.9 βc βl fc Al = 1930.5 kN); its capacity is now that of the
// concrete alone, and the book, the brief report and the result say so.
bool core_credited(const ExactArea& core, const ExactArea& loaded) {
  if (core.whole > loaded.whole) return true;
  calc_book() << "$A_{cor}=" << widened(10, 0, core.mm2) << R"(\leq A_l=)" << widened(10, 0, loaded.mm2)
              << R"(mm^2$,\ 间接钢筋不计入（规范第6.6.3条：$A_{cor}$应大于$A_l$）\\[9pt])" << endl;
  brief_report() << " Acor=" << widened(10, 0, core.mm2) << "≤Al=" << widened(10, 0, loaded.mm2)
                 << "mm^2, 间接钢筋不计入" << endl;
  return false;
}

float mesh_volume_ratio(int n1, int l1, int n2, int l2, float as1, float acor, int s) {
  // 6.6.3-2: each bar length with the count of the bars that have it; the n2 level bars
  // are l1 long, the n1 upright bars l2.
  const long long bars = static_cast<long long>(n2) * l1 + static_cast<long long>(n1) * l2;
  return static_cast<float>(bars) * as1 / (acor * static_cast<float>(s));
}

float mesh_ratio_lines(const BarMesh& mesh, float as1, float acor, int s, int width, int decimals) {
  // Mended: each bar length with the count of its own bars (6.6.3-2).
  const float rho = mesh_volume_ratio(mesh.n1, mesh.l1, mesh.n2, mesh.l2, as1, acor, s);
  brief_report() << " ρv=[(n2×l1+n1×l2)×As1]/[Acor×s]" << endl;
  brief_report() << " =[(" << I(2, mesh.n2) << "×" << I(5, mesh.l1) << "+" << I(2, mesh.n1) << "×" << I(5, mesh.l2)
                 << ")×" << widened(5, 1, as1) << "]/[" << widened(12, 0, acor) << "×" << I(3, s)
                 << "]=" << widened(8, 4, rho) << endl;
  calc_book() << R"($\rho=\frac{(n_2l_1+n_1l_2)A_{s1}}{A_{cor}s}=\frac{()" << I(2, mesh.n2) << R"(\times)" << I(5, mesh.l1)
              << "+" << I(2, mesh.n1) << R"(\times)" << I(5, mesh.l2) << R"()\times)" << widened(5, 1, as1) << "}{"
              << widened(12, 0, acor) << R"(\times)" << I(3, s) << "}=" << widened(width, decimals, rho)
              << R"($\\[9pt])" << endl;
  return rho;
}

// Mended (GB 50010 6.6.3, 宜): a mesh of 10 bars one way and 2 the other (areas per unit
// length 5 times apart) was credited without a word; the rule is one of detailing, and the
// bars stay counted in full as 6.6.3-2 counts them, which the line says.
std::string mesh_ratio_reminder(const BarMesh& mesh, bool verdict) {
  // The level bars (n2 of l1) spread over l2, the upright ones (n1 of l2) over l1.
  const long long level = static_cast<long long>(mesh.n2) * mesh.l1;
  const long long upright = static_cast<long long>(mesh.n1) * mesh.l2;
  const long long more = std::max(level, upright), less = std::min(level, upright);
  if (2 * more <= 3 * less) return {};
  const float ratio = static_cast<float>(more) / static_cast<float>(less);
  // Mended: a ratio just above 1.5 printed "1.50>1.5"; it prints the decimals that tell it apart.
  const int k = decimals_apart(ratio, 1.5f, 2);
  brief_report() << " 钢筋网两方向单位长度内钢筋截面面积之比=" << widened(k + 3, k, ratio)
                 << (verdict ? ">1.5,不满足第6.6.3条宜不大于1.5的要求;间接钢筋仍按式(6.6.3-2)全部计入"
                             : ">1.5,第6.6.3条宜不大于1.5;间接钢筋仍按式(6.6.3-2)全部计入")
                 << endl;
  // The larger over the smaller.
  const bool level_more = level >= upright;
  calc_book() << R"(钢筋网两个方向上单位长度内钢筋截面面积的比值$)"
              << (level_more ? R"(\frac{n_2/l_2}{n_1/l_1})" : R"(\frac{n_1/l_1}{n_2/l_2})") << R"(=\frac{)"
              << I(2, level_more ? mesh.n2 : mesh.n1) << "/" << I(5, level_more ? mesh.l2 : mesh.l1) << "}{"
              << I(2, level_more ? mesh.n1 : mesh.n2) << "/" << I(5, level_more ? mesh.l1 : mesh.l2) << "}="
              << widened(k + 3, k, ratio)
              << (verdict ? R"(>1.5$，不满足规范第6.6.3条此比值不宜大于1.5的要求！计算中间接钢筋仍按式(6.6.3-2)全部计入\\[9pt])"
                          : R"(>1.5$，规范第6.6.3条：此比值不宜大于1.5；计算中间接钢筋仍按式(6.6.3-2)全部计入\\[9pt])")
              << endl;
  return Line() << "两向比" << widened(k + 2, k, ratio) << ">1.5";
}

// Mended (GB 50010 6.6.3, 宜): a spacing of the meshes or of the spiral outside 30 to 80 mm
// was taken without a word.
std::string spacing_reminder(int s, bool spiral, bool verdict) {
  if (s >= 30 && s <= 80) return {};
  const char* kind = spiral ? "螺旋式" : "方格网式";
  if (verdict) {
    brief_report() << " 间接钢筋间距s=" << I(3, s) << "mm,不满足第6.6.3条" << kind << "间接钢筋的间距宜取30mm~80mm的要求"
                   << endl;
    calc_book() << "间接钢筋间距$s=" << I(3, s) << R"(mm$，不满足规范第6.6.3条)" << kind
                << R"(间接钢筋的间距宜取30mm～80mm的要求！\\[9pt])" << endl;
  } else {
    brief_report() << " 间接钢筋间距s=" << I(3, s) << "mm,第6.6.3条" << kind << "间接钢筋的间距宜取30mm~80mm" << endl;
    calc_book() << "间接钢筋间距$s=" << I(3, s) << R"(mm$，规范第6.6.3条：)" << kind << R"(间接钢筋的间距宜取30mm～80mm\\[9pt])"
                << endl;
  }
  return Line() << "间距s=" << widened(1, static_cast<long long>(s)) << (s < 30 ? "mm<30mm" : "mm>80mm");
}

std::string missed_words(std::initializer_list<std::string> rules) {
  std::string words;
  for (const std::string& r : rules) {
    if (!r.empty()) words += "," + r;
  }
  return words.empty() ? words : words + ",不满足第6.6.3条";
}

// Mended (GB 50010 6.6.3: Acor concentric with Al, taken concentric and symmetric): a mesh
// narrower than the loaded area one way (150 × 400 under a plate of 200 × 200, s 80, Fl
// 800) was counted as confining it, βcor 1.22 and F承载 2418 kN where the concrete alone
// carries 1544; a mesh that does not hold the plate within it confines no core round it,
// and its bars are not counted. The one rule of 707, 708, 711 and 712: both concentric,
// the core at least as wide and as high as the loaded area.
bool core_holds_load(const Outline& core, const Outline& loaded) {
  return core.across >= loaded.across && core.up >= loaded.up;
}

namespace {

// An outline's sides as its lines print them: "  150\times  400" or, for a circle, "  300".
std::string outline_sides(const Outline& o, const char* times) {
  return o.round ? std::string(Line() << I(5, o.across)) : std::string(Line() << I(5, o.across) << times << I(5, o.up));
}

}  // namespace

bool core_around_load(const char* kind, const Outline& core, const Outline& loaded) {
  if (core_holds_load(core, loaded)) return true;
  calc_book() << kind << "$" << core.book << "=" << outline_sides(core, R"(\times)") << "mm$未包住局部受压面积$"
              << loaded.book << "=" << outline_sides(loaded, R"(\times)")
              << R"(mm$,\ 间接钢筋不计入（规范第6.6.3条：$A_{cor}$的重心与$A_l$的重心重合，按同心、对称的原则取值）\\[9pt])"
              << endl;
  brief_report() << " " << kind << core.brief << "=" << outline_sides(core, "×") << "mm未包住局压面积" << loaded.brief
                 << "=" << outline_sides(loaded, "×") << "mm, 间接钢筋不计入" << endl;
  return false;
}

Outline mesh_outline(int l1, int l2) { return {R"(l_1\times l_2)", "L1×L2", l1, l2}; }

// ------------------------------------------------------------------ calculations

namespace {

// fc and the two factors of 6.6.1 and 6.6.3 by the concrete grade.
struct Bearing {
  float fy = 0, fc = 0;
  float betac = 1.0f;  // βc of the section limit (6.3.1)
  float alpha = 1.0f;  // α of the indirect reinforcement (6.6.3)
};

Bearing bearing_of(const LocVars& v) {
  Bearing b;
  b.fy = GETFY(v.JSS);
  const float fcu = static_cast<float>(v.ICS);
  b.fc = GETFC(fcu);
  if (fcu > 50.0f) {
    b.betac = 1.0f - 0.00667f * (fcu - 50.0f);
    // Mended: α falls from 1.0 at C50 to 0.85 at C80 (GB 50010 6.6.3 with 6.2.16), not to
    // 0.94.
    b.alpha = 1.0f - 0.005f * (fcu - 50.0f);
  }
  return b;
}

void put_result(const std::string& text) { WDialogPutString(dlg::kResult, squeezed(text, 2)); }

// Where the section limit holds, the verdict on the capacity fu in the book, the summary
// line and the result text, which `tail` ends; else the result that the limit fails.
void capacity_verdict(const LocVars& v, float flmax, float fu, bool within, const char* passes, const char* fails,
                      const std::string& tail) {
  if (!within) {
    // Mended: the result said the limit alone and dropped why the indirect reinforcement
    // is not counted, which the brief report and the book say.
    put_result(Line() << "Fl>Fl,max不满足截面限制条件要求" << tail);
    return;
  }
  // Mended: a load between the capacity and the section limit was said not met in the
  // book alone; the brief report and the result give the numbers and say it too.
  const bool carried = v.FL <= fu / 1000.0f;
  calc_book() << (carried ? passes : fails) << endl;
  brief_report() << "F尺限=" << widened(9, 1, flmax / 1000.0f) << ";F承载=" << widened(9, 1, fu / 1000.0f) << "kN"
                 << (carried ? "" : ",Fl>F承载,不满足要求") << endl;
  // The figures compacted before the words that follow them, so that the rules missed
  // stay within the line's 95 bytes.
  std::string line = squeezed(Line() << "F尺限=" << widened(9, 0, flmax / 1000.0f) << ";F承载=" << widened(9, 0, fu / 1000.0f)
                                     << "kN",
                              2);
  line.erase(line.find_last_not_of(' ') + 1);
  WDialogPutString(dlg::kResult, fixed(line + tail + (carried ? "" : ",不满足要求"), 95));
}

// The capacity of the concrete alone, 6.6.3-1 without the term of the indirect
// reinforcement: its lines, the verdict and the result text.
void concrete_capacity(const LocVars& v, const Bearing& m, float al, float beta_l, float flmax, bool within,
                       const char* why) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(⑤验算局部受压承载力，根据规范式(6.6.3-1)，不计间接钢筋\\[9pt])" << endl;
  report << " F承载=0.9×βc×βl×Fc×Al" << endl;
  book << R"($0.9\beta_c\beta_lf_cA_{ln}$\\[9pt])" << endl;
  const float fu = 0.9f * m.betac * beta_l * m.fc * al;
  book << R"(\indent$=0.9\times)" << widened(4, 2, m.betac) << R"(\times)" << widened(4, 2, beta_l) << R"(\times)"
       << widened(4, 1, m.fc) << R"(\times)" << widened(10, 0, al) << "=" << widened(9, 1, fu / 1000.0f) << R"(kN$\\[9pt])"
       << endl;
  report << " =0.9×" << widened(4, 2, m.betac) << "×" << widened(4, 2, beta_l) << "×" << widened(4, 1, m.fc) << "×"
         << widened(10, 0, al) << "=" << widened(9, 1, fu / 1000.0f) << "kN" << endl;
  capacity_verdict(v, flmax, fu, within, R"($F_l\leq 0.9\beta_c\beta_lf_cA_{ln}$满足要求\\[9pt])",
                   R"($F_l>0.9\beta_c\beta_lf_cA_{ln}$不满足要求\\[9pt])", why);
}

// The indirect reinforcement as 6.6.3-1 takes it: credited or not (and the result's words
// on why not), ρv and βcor, and the result's words on the rules of its detailing that it
// misses.
struct Indirect {
  bool credited = false;
  float rho = 0.0f;
  float beta_cor = 0.0f;
  const char* why = ",Acor≤Al间接钢筋不计入";
  std::string missed;
};

// The section limit (6.6.1-1) and the capacity with indirect reinforcement (6.6.3-1), or
// of the concrete alone where the core is not credited: the lines, the verdict and the
// result text that 707 and 708 share.
void limit_and_capacity(const LocVars& v, const Bearing& m, float al, float beta_l, const Indirect& ind, bool spiral) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float flmax = 1.35f * m.betac * beta_l * m.fc * al;
  const bool within = v.FL <= flmax / 1000.0f;
  book << (within ? R"($F_l\leq F_{l,max}$满足要求\\[9pt])" : R"($F_l>F_{l,max}$不满足要求\\[9pt])") << endl;
  // Mended: the section limit not met was said in the book and the result alone.
  if (!within) report << " Fl=" << widened(8, 1, v.FL) << "kN>Fl,max,不满足截面限制条件要求" << endl;
  if (!ind.credited) {
    concrete_capacity(v, m, al, beta_l, flmax, within, ind.why);
    return;
  }
  const float rho = ind.rho;
  const float beta_cor = ind.beta_cor;
  book << R"(⑤验算局部受压承载力，根据规范式(6.6.3-1)\\[9pt])" << endl;
  report << (spiral ? " F承载=0.9×(βcβl×Fc+2×α1×ρv×βcor×Fyv)×AL" : " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Al") << endl;
  book << R"($0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$\\[9pt])" << endl;
  const float fu = 0.9f * (m.betac * beta_l * m.fc + 2.0f * m.alpha * rho * beta_cor * m.fy) * al;
  book << R"(\indent$=0.9()" << widened(4, 2, m.betac) << R"(\times)" << widened(4, 2, beta_l) << R"(\times)"
       << widened(4, 1, m.fc) << R"(+2\times)" << widened(4, 2, m.alpha) << R"(\times)" << widened(7, 5, rho)
       << R"(\times)" << widened(4, 2, beta_cor) << R"(\times)" << widened(4, 0, m.fy) << R"()\times)"
       << widened(10, 0, al) << "=" << widened(9, 1, fu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " =0.9(" << widened(4, 2, m.betac) << "×" << widened(4, 2, beta_l) << "×" << widened(4, 1, m.fc) << "+2×"
         << widened(4, 2, m.alpha) << "×" << widened(7, spiral ? 5 : 4, rho) << "×" << widened(4, 2, beta_cor) << "×"
         << widened(4, 0, m.fy) << ")×" << widened(10, 0, al) << "=" << widened(9, 1, fu / 1000.0f) << "kN" << endl;
  capacity_verdict(v, flmax, fu, within,
                   R"($F_l\leq 0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$满足要求\\[9pt])",
                   R"($F_l>0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$不满足要求\\[9pt])", ind.missed);
}

void solution_head() {
  calc_book() << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  calc_book() << R"(①确定受压面积\\[9pt])" << endl;
}

void beta_l_lines(float ab, float al, float beta_l, int book_decimals) {
  calc_book() << R"(②计算局部受压承载力提高系数，根据规范式(6.6.1-2)\\[9pt])" << endl;
  calc_book() << R"($\beta_l=\sqrt{\frac{A_b}{A_l}}=\sqrt{\frac{)" << widened(9, 0, ab) << "}{" << widened(9, 0, al)
              << "}}=" << widened(5, book_decimals, beta_l) << R"($\\[9pt])" << endl;
  brief_report() << " βl=√(Ab/Al)=√(" << widened(9, 0, ab) << "/" << widened(9, 0, al) << ")=" << widened(5, 2, beta_l)
                 << endl;
}

// 707's meshes with a core larger than the loaded area: Acor held to Ab, βcor with the
// rule of a small core, and ρv (6.6.3-2), with their lines.
Indirect mesh_indirect(const LocVars& v, const ExactArea& loaded, float ab, const ExactArea& mesh, float beta_l) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as1 = FASGJ(v.IDG);
  const float al = loaded.mm2;
  ExactArea held = mesh;
  float beta_cor = 0.0f;
  if (mesh.mm2 > ab) {
    const DistributionSides sides = distribution_sides(v.IB, v.IH, v.JL, v.JU, v.JD, v.JR);
    held = {ab, static_cast<long long>(sides.x) * sides.y};
    beta_cor = beta_l;
    book << R"($A_{cor}>A_b$,\ 取$A_{cor}=A_b)" << R"($\\[9pt])" << endl;
    book << R"($\beta_{cor}=\sqrt{\frac{A_{cor}}{a_l}}=\sqrt{\frac{)" << widened(9, 0, ab) << "}{" << widened(9, 0, al)
         << "}}=" << widened(5, 3, beta_cor) << R"($\\[9pt])" << endl;
    report << " βcor=√(Acor/Al)=√(" << widened(9, 0, ab) << "/" << widened(9, 0, al) << ")=" << widened(5, 2, beta_cor)
           << endl;
  } else {
    beta_cor = std::sqrt(mesh.mm2 / al);
    book << R"($\beta_{cor}=\sqrt{\frac{A_{cor}}{a_l}}=\sqrt{\frac{)" << I(5, v.L1) << R"(\times)" << I(5, v.L2) << "}{"
         << I(5, v.IB) << R"(\times)" << I(5, v.IH) << "}}=" << widened(5, 3, beta_cor) << R"($\\[9pt])" << endl;
    // Mended: "√(400×300/200×200)" reads (400×300/200)×200; the loaded area is bracketed.
    report << " βcor=√(Acor/Al)=√(" << I(5, v.L1) << "×" << I(5, v.L2) << "/(" << I(5, v.IB) << "×" << I(5, v.IH)
           << "))=" << widened(5, 2, beta_cor) << endl;
  }
  // Mended: 707 held no lower rule for βcor (6.6.3).
  apply_small_core(held, loaded, beta_cor);
  book << R"(③计算间接钢筋体积配筋率，根据规范式(6.6.3-2)\\[9pt])" << endl;
  // Mended: over the mesh's own core; Acor is held to Ab in βcor alone (6.6.3), and a
  // mesh larger than Ab had its ratio raised by Acor/Ab (the defaults, 300 × 400 over Ab =
  // 280²: 0.0212 for 0.0138, F承载 1176 kN for 976).
  const float rho = mesh_ratio_lines({v.L1, v.N1, v.L2, v.N2}, as1, mesh.mm2, v.JS, 9, 5);
  const std::string ratio_missed = mesh_ratio_reminder({v.L1, v.N1, v.L2, v.N2}, true);
  const std::string spacing_missed = spacing_reminder(v.JS, false, true);
  report << " Ab=" << widened(9, 0, ab) << "; Al=" << widened(9, 0, al) << "; ρv=" << widened(7, 5, rho)
         << "; βl=" << widened(5, 2, beta_l) << "; βcor=" << widened(5, 2, beta_cor) << endl;
  return {true, rho, beta_cor, "", missed_words({ratio_missed, spacing_missed})};
}

}  // namespace

void LOCCOMPR(int /*module*/, const LocVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Bearing m = bearing_of(v);
  if (v.IDG == 7) {
    report << " b=" << I(4, v.IB) << "; h=" << I(4, v.IH) << "; C" << I(2, v.ICS) << "; Fyv=" << widened(5, 0, m.fy)
           << "MPa; 筋直径d=6.5mm; Fl=" << widened(8, 1, v.FL) << "kN" << endl;
  } else {
    report << " b=" << I(4, v.IB) << "; h=" << I(4, v.IH) << "; C" << I(2, v.ICS) << "; Fyv=" << widened(5, 0, m.fy)
           << "MPa; 筋直径d=" << I(2, v.IDG) << "; Fl=" << widened(8, 1, v.FL) << "kN" << endl;
  }
  report << " 底面积超出左、右、上、下边的尺寸" << I(5, v.JL) << "," << I(5, v.JR) << "," << I(5, v.JU) << "," << I(5, v.JD)
         << " mm" << endl;
  TEXHEADR(707, "zoq0707.pdf", "矩形面积局压计算");
  TEXFLOCC(loaded_area(v), {v.L1, v.N1, v.L2, v.N2});
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "局部受压面积边长$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm$,\ 压力设计值$F_l=)"
       << widened(9, 2, v.FL) << R"(kN$\\[9pt])" << endl;
  if (v.IDG == 7) {
    book << "钢筋网片边长$L1=" << I(5, v.L1) << R"(mm,\ L2=)" << I(5, v.L2) << R"(mm$,\ 钢筋直径$d=6.5mm$网片间距s=)"
         << I(3, v.JS) << R"(mm\\[9pt])" << endl;
  } else {
    book << "钢筋网片边长$L1=" << I(5, v.L1) << R"(mm,\ L2=)" << I(5, v.L2) << R"(mm$,\ 钢筋直径$d=)" << I(2, v.IDG)
         << R"(mm$网片间距s=)" << I(3, v.JS) << R"(mm\\[9pt])" << endl;
  }
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.JSS) << R"($MPa$\\[9pt])" << endl;
  solution_head();
  const float al = static_cast<float>(v.IB) * static_cast<float>(v.IH);
  book << "$A_l=bh=" << I(5, v.IB) << R"(\times)" << I(5, v.IH) << "=" << widened(10, 0, al) << R"(mm^2$\\[9pt])"
       << endl;
  const float ab = FDAB(v.IB, v.IH, v.JL, v.JU, v.JD, v.JR);
  const float acor = static_cast<float>(v.L1) * static_cast<float>(v.L2);
  book << "$A_{cor}=l_1l_2=" << I(5, v.L1) << R"(\times)" << I(5, v.L2) << "=" << widened(10, 0, acor)
       << R"(mm^2$\\[9pt])" << endl;
  report << " Acor=L1×L2=" << I(5, v.L1) << "×" << I(5, v.L2) << "=" << widened(10, 0, acor) << "mm^2" << endl;
  const float beta_l = std::sqrt(ab / al);
  beta_l_lines(ab, al, beta_l, 3);
  const ExactArea loaded{al, static_cast<long long>(v.IB) * v.IH};
  const ExactArea mesh{acor, static_cast<long long>(v.L1) * v.L2};
  const Outline load_outline{R"(b\times h)", "b×h", v.IB, v.IH};
  if (mesh.whole <= loaded.whole || !core_holds_load(mesh_outline(v.L1, v.L2), load_outline)) {
    book << R"(③计算间接钢筋体积配筋率，根据规范式(6.6.3-2)\\[9pt])" << endl;
  }
  Indirect ind;
  if (core_credited(mesh, loaded)) {
    if (core_around_load("钢筋网", mesh_outline(v.L1, v.L2), load_outline)) {
      ind = mesh_indirect(v, loaded, ab, mesh, beta_l);
    } else {
      ind.why = ",钢筋网未包住Al,间接钢筋不计入";
    }
  }
  book << R"(④验算截面限制条件，根据规范式(6.6.1-1)\\[9pt])" << endl;
  const float flmax = 1.35f * m.betac * beta_l * m.fc * al;
  report << " [F]=1.35×βc×βl×Fc×Al=1.35×" << widened(4, 2, m.betac) << "×" << widened(4, 2, beta_l) << "×"
         << widened(4, 1, m.fc) << "×" << widened(9, 0, al) << "=" << widened(9, 1, flmax / 1000.0f) << "kN" << endl;
  book << R"($F_{l,max}=1.35\beta_c\beta_lf_cA_{ln}=1.35\times)" << widened(4, 2, m.betac) << R"(\times)"
       << widened(4, 2, beta_l) << R"(\times)" << widened(4, 1, m.fc) << R"(\times)" << I(4, v.IB) << R"(\times)"
       << I(5, v.IH) << "=" << widened(9, 1, flmax / 1000.0f) << R"(kN$\\[9pt])" << endl;
  limit_and_capacity(v, m, al, beta_l, ind, false);
  finish_files();
}

namespace {

// 708's spiral with a core larger than the loaded area: βcor with the rule of a small
// core and ρv (6.6.3-3), with their lines. The areas, all circles, are compared as the
// squares of their diameters.
Indirect spiral_indirect(const LocVars& v, const ExactArea& loaded, const ExactArea& held) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as1 = FASGJ(v.IDG);
  const float dcor = static_cast<float>(v.IH);
  const float al = loaded.mm2;
  const float acor = held.mm2;
  float beta_cor = std::sqrt(acor / al);
  book << R"($\beta_{cor}=\sqrt{\frac{A_{cor}}{a_l}}=\sqrt{\frac{)" << widened(9, 0, acor) << "}{" << widened(9, 0, al)
       << "}}=" << widened(5, 2, beta_cor) << R"($\\[9pt])" << endl;
  report << " βcor=√(Acor/Al)=√(" << widened(9, 0, acor) << "/" << widened(9, 0, al) << ")=" << widened(5, 2, beta_cor)
         << endl;
  apply_small_core(held, loaded, beta_cor);
  book << R"(③计算间接钢筋体积配筋率，根据规范式(6.6.3-2)\\[9pt])" << endl;
  const float rho = 4.0f * as1 / (dcor * static_cast<float>(v.JS));
  report << " ρv=4×As1/[Dcor×s]=4×" << widened(5, 1, as1) << "/[" << widened(12, 0, dcor) << "×" << I(3, v.JS)
         << "]=" << widened(8, 4, rho) << endl;
  book << R"($\rho=\frac{4A_{ss1}}{d_{cor}s}=\frac{4\times)" << widened(5, 1, as1) << "}{" << I(5, v.IH) << R"(\times)"
       << I(3, v.JS) << "}=" << widened(9, 5, rho) << R"($\\[9pt])" << endl;
  // Mended: a pitch outside 30 to 80 mm (100, 995 or 1 mm) was said in the brief report
  // alone; the result says it too.
  return {true, rho, beta_cor, "", missed_words({spacing_reminder(v.JS, true, true)})};
}

// 708's section limit (6.6.1-1), with its lines.
void spiral_limit(const Bearing& m, float al, float beta_l) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(④验算截面限制条件，根据规范式(6.6.1-1)\\[9pt])" << endl;
  const float flmax = 1.35f * m.betac * beta_l * m.fc * al;
  const Line values = Line() << widened(4, 2, m.betac) << "×" << widened(4, 2, beta_l) << "×" << widened(4, 1, m.fc)
                             << "×" << widened(9, 0, al) << "=" << widened(9, 1, flmax / 1000.0f) << "kN";
  report << " [F]=1.35×βc×βl×Fc×Al=1.35×" << values << endl;
  book << R"($F_{l,max}=1.35\beta_c\beta_lf_cA_{ln}=1.35\times)" << widened(4, 2, m.betac) << R"(\times)"
       << widened(4, 2, beta_l) << R"(\times)" << widened(4, 1, m.fc) << R"(\times)" << widened(9, 0, al) << "="
       << widened(9, 1, flmax / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " F尺限=1.35βcβl×Fc×Al=1.35×" << values << endl;
}

// 708: the spiral around a circular area.
void spiral_capacity(const LocVars& v, const Bearing& m) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float d = static_cast<float>(v.IB);
  const float al = 3.1416f / 4.0f * d * d;
  book << R"($A_{l}=\frac{\pi d^2}{4}=\frac{3.1416\times)" << I(5, v.IB) << "^2}{4}=" << widened(9, 0, al)
       << R"(mm^2$\\[9pt])" << endl;
  if (v.IDG == 7) {
    report << " dcor=" << I(4, v.IH) << "; C" << I(2, v.ICS) << "; Fyv=" << widened(5, 0, m.fy)
           << "MPa; 筋直径d=6.5mm; Fl=" << widened(8, 1, v.FL) << "kN" << endl;
  } else {
    report << " dcor=" << I(4, v.IH) << "; C" << I(2, v.ICS) << "; Fyv=" << widened(5, 0, m.fy)
           << "MPa; 筋直径d=" << I(2, v.IDG) << "; Fl=" << widened(8, 1, v.FL) << "kN" << endl;
  }
  report << " Al=3.1416×" << I(5, v.IB) << "^2/4=" << widened(9, 0, al) << "mm^2" << endl;
  const float ab = FDABC(v.IB, v.JL, v.JU, v.JD, v.JR);
  const float dcor = static_cast<float>(v.IH);
  const float core = 3.1416f / 4.0f * dcor * dcor;
  const float acor = core;
  book << R"($A_{cor}=\frac{\pi d_{cor}^2}{4}=\frac{3.1416\times)" << I(5, v.IH) << "^2}{4}=" << widened(9, 0, acor)
       << R"(mm^2$\\[9pt])" << endl;
  report << " Acor=3.1416×" << I(5, v.IH) << "^2/4=" << widened(9, 0, acor) << "mm^2" << endl;
  // Al, Acor and Ab (a circle of d + 2e) as the squares of their diameters.
  const long long d_whole = v.IB, dcor_whole = v.IH;
  const long long db_whole = d_whole + 2LL * std::min({v.IB, v.JL, v.JU, v.JD, v.JR});
  const ExactArea loaded{al, d_whole * d_whole};
  const ExactArea spiral{core, dcor_whole * dcor_whole};
  ExactArea held = spiral;
  if (acor > ab) {
    book << R"($A_{cor}>A_b$,\ 取$A_{cor}=A_b$\\[9pt])" << endl;
    report << " Acor>Ab, 取Acor=Ab" << endl;
    held = {ab, db_whole * db_whole};
  }
  const float beta_l = std::sqrt(ab / al);
  beta_l_lines(ab, al, beta_l, 2);
  // The core as the spiral gives it, before it is held to Ab, against Al. A spiral larger
  // than the loaded circle holds it, both concentric: the rule of containment follows the
  // one of the areas and stops no spiral that passes it.
  const Outline spiral_round{"d_{cor}", "dcor", v.IH, v.IH, true};
  const Outline load_round{"d", "d", v.IB, v.IB, true};
  if (spiral.whole <= loaded.whole || !core_holds_load(spiral_round, load_round)) {
    book << R"(③计算间接钢筋体积配筋率，根据规范式(6.6.3-2)\\[9pt])" << endl;
  }
  Indirect ind;
  if (core_credited(spiral, loaded)) {
    if (core_around_load("螺旋筋", spiral_round, load_round)) {
      ind = spiral_indirect(v, loaded, held);
    } else {
      ind.why = ",螺旋筋未包住Al,间接钢筋不计入";
    }
  }
  spiral_limit(m, al, beta_l);
  limit_and_capacity(v, m, al, beta_l, ind, true);
}

// 709 and 710: plain concrete (D.5.1-1), the capacity against the load.
// Mended: the verdict was in the book and the result alone; the brief report says it too.
// A load above the capacity by less than the last decimal of its line is printed with
// the decimals that tell the two apart.
void plain_verdict(const LocVars& v, float fc, float al, float beta_l, float fu) {
  calc_book() << R"(③计算局部受压承载力，根据规范式(D.5.1-1)\\[9pt])" << endl;
  const bool passes = v.FL <= fu / 1000.0f;
  const int k = passes ? 1 : decimals_apart(v.FL, fu / 1000.0f, 1);
  calc_book() << "$F_l=" << widened(k + 6, k, v.FL) << (passes ? R"(\leq\beta_lf_{cc}A_l=)" : R"(>\beta_lf_{cc}A_l=)")
              << widened(5, 3, beta_l) << R"(\times0.85\times)" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, al)
              << "=" << widened(k + 8, k, fu / 1000.0f)
              << (passes ? R"(kN$,\ 满足要求\\[9pt])" : R"(kN$,\ 不满足要求\\[9pt])") << endl;
  brief_report() << " Fl=" << widened(k + 7, k, v.FL) << (passes ? "kN≤F承载=" : "kN>F承载=") << widened(k + 8, k, fu / 1000.0f)
                 << (passes ? "kN,满足要求" : "kN,不满足要求") << endl;
  put_result(Line() << "F承载=" << widened(9, 1, fu / 1000.0f) << (passes ? "kN,满足要求" : "kN,不满足要求"));
}

}  // namespace

void LOCCOMPC(int module, const LocVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Bearing m = bearing_of(v);
  report << " 底面积超出左、右、上、下边的尺寸" << I(5, v.JL) << "," << I(5, v.JR) << "," << I(5, v.JU) << "," << I(5, v.JD)
         << " mm" << endl;
  const char* pdf = module == 708 ? "zoq0708.pdf" : (module == 709 ? "zoq0709.pdf" : "zoq0710.pdf");
  const char* title = module == 708 ? "圆形面积局压计算" : (module == 709 ? "素砼矩形局压计算" : "素砼圆形局压计算");
  TEXHEADR(module, pdf, title);
  if (module == 709) {
    TEXFIGLOCC(loaded_area(v), kPlainRectangle);
  } else {
    LoadedArea area = loaded_area(v);
    if (module == 710) area.h = 0;
    TEXFIGLOCC(area, {});
  }
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  if (module == 708) {
    book << "圆形局部受压面积直径$b=" << I(5, v.IB) << R"(mm,\ d_{cor}=)" << I(5, v.IH) << R"(mm$,\ 压力设计值$F_l=)"
         << widened(9, 2, v.FL) << R"(kN$\\[9pt])" << endl;
    if (v.IDG == 7) {
      book << "混凝土C" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.JSS) << R"($MPa$,\ 螺旋钢筋直径$d=6.5mm$钢筋间距s=)"
           << I(3, v.JS) << R"(mm\\[9pt])" << endl;
    } else {
      book << "混凝土C" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.JSS) << R"($MPa$,\ 螺旋钢筋直径$d=)" << I(2, v.IDG)
           << R"(mm$钢筋间距s=)" << I(3, v.JS) << R"(mm\\[9pt])" << endl;
    }
  } else if (module == 709) {
    book << "矩形局部受压面积边长$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm$,\ 压力设计值$F_l=)"
         << widened(9, 2, v.FL) << R"(kN$\\[9pt])" << endl;
    book << "混凝土C" << I(2, v.ICS) << R"(\\[9pt])" << endl;
  } else {
    // Mended: 710 has no core; the value held in its place is not printed.
    book << "圆形局部受压面积直径$b=" << I(5, v.IB) << R"(mm$,\ 压力设计值$F_l=)" << widened(9, 2, v.FL)
         << R"(kN$\\[9pt])" << endl;
    book << "混凝土C" << I(2, v.ICS) << R"(\\[9pt])" << endl;
  }
  solution_head();
  if (module == 708) {
    spiral_capacity(v, m);
  } else if (module == 709) {
    const float al = static_cast<float>(v.IB) * static_cast<float>(v.IH);
    book << "$A_l=bh=" << I(5, v.IB) << R"(\times)" << I(5, v.IH) << "=" << widened(10, 0, al) << R"(mm^2$\\[9pt])"
         << endl;
    report << " b=" << I(4, v.IB) << "; h=" << I(4, v.IH) << "; C" << I(2, v.ICS) << "; Fl=" << widened(8, 1, v.FL)
           << "kN" << endl;
    report << " Al=bh=" << I(5, v.IB) << "×" << I(5, v.IH) << "=" << widened(10, 0, al) << "mm^2" << endl;
    const float ab = FDAB(v.IB, v.IH, v.JL, v.JU, v.JD, v.JR);
    const float beta_l = std::sqrt(ab / al);
    beta_l_lines(ab, al, beta_l, 3);
    // fcc = 0.85 fc, the load distribution factor 1 (D.5.1).
    const float fu = beta_l * 0.85f * m.fc * al;
    report << " Ab=" << widened(9, 0, ab) << "; Al=" << widened(9, 0, al) << "; βl=" << widened(5, 2, beta_l) << endl;
    report << " F承载=0.85×βl×Fc×Al=0.85×" << widened(5, 2, beta_l) << "×" << widened(4, 1, m.fc) << "×"
           << widened(9, 0, al) << "=" << widened(7, 1, fu / 1000.0f) << "kN" << endl;
    plain_verdict(v, m.fc, al, beta_l, fu);
  } else {
    const float d = static_cast<float>(v.IB);
    const float al = 3.1416f / 4.0f * d * d;
    book << R"($A_{l}=\frac{\pi d^2}{4}=\frac{3.1416\times)" << I(5, v.IB) << "^2}{4}=" << widened(9, 0, al)
         << R"(mm^2$\\[9pt])" << endl;
    report << " b=" << I(4, v.IB) << "; C" << I(2, v.ICS) << "; Fl=" << widened(8, 1, v.FL) << "kN" << endl;
    const float ab = FDABC(v.IB, v.JL, v.JU, v.JD, v.JR);
    const float beta_l = std::sqrt(ab / al);
    beta_l_lines(ab, al, beta_l, 3);
    const float fu = beta_l * 0.85f * m.fc * al;
    report << " Ab=" << widened(9, 0, ab) << "; Al=" << widened(9, 0, al) << "; βl=" << widened(5, 2, beta_l)
           << "; F承载=" << widened(9, 1, fu / 1000.0f) << "kN" << endl;
    plain_verdict(v, m.fc, al, beta_l, fu);
  }
  finish_files();
}

// ------------------------------------------------------------------ figures

namespace {

// A line of the preview in user units: level at y = at from x = from to to, or upright at
// x = at from y = from to to.
struct PreviewLine {
  double at, from, to;
};

// Whether the box of a size's digits, with 10 units of room round it, meets no line.
bool digits_clear(double x0, double y0, double x1, double y1, const std::vector<PreviewLine>& level,
                  const std::vector<PreviewLine>& upright) {
  const auto meets = [](const PreviewLine& l, double a0, double a1, double b0, double b1) {
    return l.at > a0 && l.at < a1 && l.to > b0 && l.from < b1;
  };
  return std::none_of(level.begin(), level.end(), [&](const PreviewLine& l) { return meets(l, y0 - 15, y1 + 15, x0 - 15, x1 + 15); }) &&
         std::none_of(upright.begin(), upright.end(), [&](const PreviewLine& l) { return meets(l, x0 - 15, x1 + 15, y0 - 15, y1 + 15); });
}

// A size's digits take some 40 units each along their line and 60 across it.
constexpr double kDigit = 45.0, kDigitsAcross = 70.0;
double digits_length(int v) { return kDigit * static_cast<double>(std::to_string(v).size()); }

// Mended: the two sizes of a loaded area without a bar mesh stood at fixed fractions of
// the drawing (the height at 0.7 X' from the centre, the width 65 units above the
// outline's foot): in a band far from the span they name, or across the lines that bound
// it, so that the painter moved them along those lines away from it (709's "200" under
// the hatched area). Each stands in the first band outward from the loaded area that holds
// its digits clear of the lines, beside its span: the width under it, the height right
// of it; past the outline where no band does.
struct SizePlaces {
  double width_y = 0, height_x = 0;
};
// The loaded area as the preview draws it (user units): its sides (a circle's diameter
// bs), the sides of the distribution area (xs × ys, or the dashed circle's radius r2),
// the edge distances, and the two sizes in mm.
struct DrawnArea {
  bool circle = false;
  double bs = 0, hs = 0, xs = 0, ys = 0, r2 = 0;
  double els = 0, eus = 0, eds = 0, ers = 0;
  int b = 0, h = 0;
};
SizePlaces sizes_beside(const DrawnArea& a) {
  const auto& [circle, bs, hs, xs, ys, r2, els, eus, eds, ers, b, h] = a;
  const double half_w = bs / 2.0, half_h = circle ? bs / 2.0 : hs / 2.0;
  // The distribution area: the dashed rectangle, or the dashed circle taken as its square.
  const double ab_w = circle ? r2 : xs / 2.0, ab_h = circle ? r2 : ys / 2.0;
  const double left = 500.0 - half_w - els, right = 500.0 + half_w + ers;
  const double foot = 500.0 - half_h - eds, top = 500.0 + half_h + eus;
  const std::vector<PreviewLine> level = {{500.0 - half_h, 500.0 - half_w, 500.0 + half_w},
                                          {500.0 + half_h, 500.0 - half_w, 500.0 + half_w},
                                          {500.0 - ab_h, 500.0 - ab_w, 500.0 + ab_w},
                                          {500.0 + ab_h, 500.0 - ab_w, 500.0 + ab_w},
                                          {foot, left, right},
                                          {top, left, right}};
  const std::vector<PreviewLine> upright = {{500.0 - half_w, 500.0 - half_h, 500.0 + half_h},
                                            {500.0 + half_w, 500.0 - half_h, 500.0 + half_h},
                                            {500.0 - ab_w, 500.0 - ab_h, 500.0 + ab_h},
                                            {500.0 + ab_w, 500.0 - ab_h, 500.0 + ab_h},
                                            {left, foot, top},
                                            {right, foot, top}};
  const double across = kDigitsAcross / 2.0 + 16.0;
  SizePlaces p;
  const double lw = digits_length(b) / 2.0;
  for (const double edge : {500.0 - half_h, std::min(500.0 - half_h, 500.0 - ab_h), std::min({500.0 - half_h, 500.0 - ab_h, foot})}) {
    p.width_y = std::max(30.0, edge - across);
    if (digits_clear(500.0 - lw, p.width_y - kDigitsAcross / 2.0, 500.0 + lw, p.width_y + kDigitsAcross / 2.0, level, upright)) break;
  }
  const double lh = digits_length(h) / 2.0;
  for (const double edge : {500.0 + half_w, std::max(500.0 + half_w, 500.0 + ab_w), std::max({500.0 + half_w, 500.0 + ab_w, right})}) {
    p.height_x = std::min(950.0, edge + across);
    if (digits_clear(p.height_x - kDigitsAcross / 2.0, 500.0 - lh, p.height_x + kDigitsAcross / 2.0, 500.0 + lh, level, upright)) break;
  }
  return p;
}

}  // namespace

void FIGLOCC(int module, const LoadedArea& area, const BarMesh& mesh) {
  const auto& [b, h, el, eu, ed, er] = area;
  const auto& [l1, n1, l2, n2] = mesh;
  const long long w = static_cast<long long>(b) + el + er;
  const long long t = static_cast<long long>(h) + eu + ed;
  const long long m = std::max(w, t);
  const bool rectangle = n1 > 0 && n2 > 0;
  const bool circle = n1 == 0 && n2 == 0;
  const bool bars = rectangle && ((n1 > 1 && n1 <= 99) || (n2 > 1 && n2 <= 99));
  double s = m <= 800 ? 1.0 : 1000.0 / (static_cast<double>(m) + 200.0);
  // The bar mesh of 707 fills the band between the outline and the loaded area, so its
  // two sizes stand outside the outline; an outline that would come within 100 units of
  // the field's edges (a member of more than 800 mm) is drawn smaller to leave them room.
  if (bars) s = std::min(s, 800.0 / static_cast<double>(m));
  // Mended: the outline stands off the loaded area's centre where the edge distances
  // differ, and the mesh reaches as far as its lengths; one distance far larger than the
  // others (10 m on one side) ran past the picture. Every side, and the mesh, keeps
  // within the 500 units from the centre to the field's edge, and 100 units short of
  // it with a mesh, whose sizes stand outside it.
  const double reach = std::max({b / 2.0 + el, b / 2.0 + er, h / 2.0 + eu, h / 2.0 + ed, l1 / 2.0, l2 / 2.0});
  const double room = bars ? 400.0 : 500.0;
  if (reach * s > room) s = room / reach;
  const double bs = s * b, hs = s * h, els = s * el, eus = s * eu, eds = s * ed, ers = s * er;
  const double l1s = s * l1, l2s = s * l2;
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrAreaClear();
  WGrTextFont(102, 1, 0.00333, 0.009);
  WGrTextFont(-1, -1, 0.05, 0.11);
  IGrLineWidth(2.0);
  IGrFillPattern(1, 2, 1);
  IGrColourN(160);
  if (rectangle) IGrRectangle(500.0 - bs / 2.0, 500.0 - hs / 2.0, 500.0 + bs / 2.0, 500.0 + hs / 2.0);
  if (circle) IGrCircle(500.0, 500.0, bs / 2.0);
  IGrColourN(223);
  IGrFillPattern(0, 2, 2);
  const double c = h <= b ? hs : bs;
  const double xs = bs + 2.0 * std::min({c, els, ers});
  const double ys = hs + 2.0 * std::min({c, eus, eds});
  if (rectangle) {
    IGrLineType(2);
    IGrRectangle(500.0 - xs / 2.0, 500.0 - ys / 2.0, 500.0 + xs / 2.0, 500.0 + ys / 2.0);
    IGrLineType(0);
    IGrRectangle(500.0 - bs / 2.0 - els, 500.0 - hs / 2.0 - eds, 500.0 + bs / 2.0 + ers, 500.0 + hs / 2.0 + eus);
  } else if (circle) {
    const double e = std::min({bs, eus, eds, els, ers});
    IGrLineType(2);
    IGrCircle(500.0, 500.0, bs / 2.0 + e + 10.0);
    IGrLineType(0);
    IGrRectangle(500.0 - bs / 2.0 - els, 500.0 - bs / 2.0 - eds, 500.0 + bs / 2.0 + ers, 500.0 + bs / 2.0 + eus);
  }
  IGrColourN(32);
  if (rectangle) {
    // Mended: a single bar has no spacing between bars; no bar lines are drawn for it.
    // Nor for more bars than the dialog accepts (99): a count typed in the millions
    // drew every one of them before the read-back refused it.
    if (n2 > 1 && n2 <= 99) {
      for (int k = 0; k < n2; ++k) {
        const double y = 500.0 - l2s / 2.0 + 25.0 + k * (l2s - 50.0) / (n2 - 1);
        IGrJoin(500.0 - l1s / 2.0, y, 500.0 + l1s / 2.0, y);
      }
    }
    if (n1 > 1 && n1 <= 99) {
      for (int k = 0; k < n1; ++k) {
        const double x = 500.0 - l1s / 2.0 + 25.0 + k * (l1s - 50.0) / (n1 - 1);
        IGrJoin(x, 500.0 - l2s / 2.0, x, 500.0 + l2s / 2.0);
      }
    }
  } else if (circle && module == 708) {
    IGrCircle(500.0, 500.0, hs / 2.0);
  }
  IGrColourN(223);
  IGrFillPattern(3, 2, 2);
  WGrTextOrientation(1, 0.0, 0, 1);
  // With 707's bar mesh the two sizes stand under and right of everything drawn (below);
  // without one, beside their spans (sizes_beside).
  const double loaded = 500.0 - (circle ? bs : hs) / 2.0;
  double outline = loaded - eds;
  double height_at = std::min(500.0 + 0.7 * xs, 900.0);
  // The bar mesh of 707 crosses that band and reaches past the outline: the two sizes
  // stand under it and right of it as well, where no bar runs through their digits.
  if (bars) {
    outline = std::min(outline, 500.0 - l2s / 2.0);
    const double right = std::max({500.0 + xs / 2.0, 500.0 + bs / 2.0 + ers, 500.0 + l1s / 2.0});
    height_at = std::min(std::max(height_at, right + 45.0), 950.0);
  }
  double width_at = 500.0 - bs / 2.0 - eds + 65.0;
  if (bars || width_at - 30.0 < outline || width_at + 30.0 > loaded) width_at = std::max(30.0, outline - 40.0);
  if (!bars) {
    const double e = std::min({bs, eus, eds, els, ers});
    const SizePlaces p = sizes_beside({circle, bs, hs, xs, ys, bs / 2.0 + e + 10.0, els, eus, eds, ers, b, h});
    width_at = p.width_y;
    height_at = p.height_x;
  }
  WGrTextInteger(500.0, width_at, b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  if (n2 > 0) WGrTextInteger(height_at, 500.0, h, 5);
  WGrTextOrientation(1, 0.0, 0, 1);
}

// Mended: the sizes stood where a loaded area of the usual proportions leaves room, the
// width 10 units under the area and the height 2 units right of it, and lay on the
// edges of the base area or of the member wherever those came nearer (709 at 300 x 200
// and at 75 x 50, 708's circles): each stands there where that is clear, else as much
// lower (the width) or further right (the height) as it needs.
void TEXFIGLOCC(const LoadedArea& area, const BarMesh& mesh) {
  const auto& [b, h, el, eu, ed, er] = area;
  const int n1 = mesh.n1, n2 = mesh.n2;
  using book_lines::ifix;
  const long long w = static_cast<long long>(b) + el + er;
  const long long t = static_cast<long long>(h) + eu + ed;
  const long long m = std::max(w, t);
  const float s = m <= 800 ? 0.1f : 100.0f / (static_cast<float>(m) + 200.0f);
  const int bs = ifix(static_cast<double>(s) * b), hs = ifix(static_cast<double>(s) * h);
  const int els = ifix(static_cast<double>(s) * el), eds = ifix(static_cast<double>(s) * ed);
  const int ers = ifix(static_cast<double>(s) * er), eus = ifix(static_cast<double>(s) * eu);
  // What the sizes keep clear of: the outlines, solid and dashed.
  std::vector<PictureBox> drawn;
  auto rectangle = [&drawn](int x1, int y1, int x2, int y2) {
    TEXRECTANGLE(x1, y1, x2, y2);
    for (const PictureBox& side : {line_box(x1, y1, 1, 0, x2 - x1), line_box(x2, y1, 0, 1, y2 - y1),
                                   line_box(x1, y2, 1, 0, x2 - x1), line_box(x1, y1, 0, 1, y2 - y1)}) {
      drawn.push_back(side);
    }
  };
  auto circle = [&drawn](int diameter) {
    calc_book() << R"(\put(50,50){\circle{)" << I(3, diameter) << "}}" << endl;
    for (const PictureBox& arc : circle_boxes(50, 50, diameter)) drawn.push_back(arc);
  };
  Unit& book = calc_book();
  book << R"(\begin{picture}(120,120)(-10,-10))" << endl;
  book << R"(\thicklines)" << endl;
  const bool rectangle_area = n1 > 0 && n2 > 0;
  const bool circle_area = n1 == 0 && n2 == 0;
  if (rectangle_area) rectangle(50 - bs / 2, 50 - hs / 2, 50 + bs / 2, 50 + hs / 2);
  if (circle_area) circle(bs / 2);
  const int c = h <= b ? hs : bs;
  const int ys = hs + 2 * std::min({c, eus, eds});
  const int xs = bs + 2 * std::min({c, els, ers});
  // The sizes keep within the picture's box but to the right, where a size of a member
  // drawn to its box's edge stands on the empty rest of the picture's line, as far as 120
  // (" 200" right of the member's edge at 93, from 94 to 110.4, where within the box it
  // found no clear place and stood on the base area's dashed edge).
  const PictureBox frame{-10, -10, 120, 110};
  if (rectangle_area) {
    book << R"(\multiput()" << I(3, 50 - xs / 2) << "," << I(3, 50 - ys / 2) << R"()(3,0){)" << I(3, xs / 3)
         << R"(}{\line(1,0){2}})" << endl;
    book << R"(\multiput()" << I(3, 50 - xs / 2) << "," << I(3, 50 + ys / 2) << R"()(3,0){)" << I(3, xs / 3)
         << R"(}{\line(1,0){2}})" << endl;
    book << R"(\multiput()" << I(3, 50 - xs / 2) << "," << I(3, 50 - ys / 2) << R"()(0,3){)" << I(3, ys / 3)
         << R"(}{\line(0,1){2}})" << endl;
    book << R"(\multiput()" << I(3, 50 + xs / 2) << "," << I(3, 50 - ys / 2) << R"()(0,3){)" << I(3, ys / 3)
         << R"(}{\line(0,1){2}})" << endl;
    for (const PictureBox& side : {line_box(50 - xs / 2, 50 - ys / 2, 1, 0, xs / 3 * 3 - 1),
                                   line_box(50 - xs / 2, 50 + ys / 2, 1, 0, xs / 3 * 3 - 1),
                                   line_box(50 - xs / 2, 50 - ys / 2, 0, 1, ys / 3 * 3 - 1),
                                   line_box(50 + xs / 2, 50 - ys / 2, 0, 1, ys / 3 * 3 - 1)}) {
      drawn.push_back(side);
    }
    rectangle(50 - bs / 2 - els, 50 - hs / 2 - eds, 50 + bs / 2 + ers, 50 + hs / 2 + eus);
    const std::string width = I(4, b).text, height = I(4, h).text;
    const LabelPlace width_at = clear_along(width, 41, 40 - hs / 2, 0, -1, drawn, frame);
    drawn.push_back(ground_box(width, width_at.x, width_at.y));
    const LabelPlace height_at = clear_along(height, bs / 2 + 52, 47, 1, 0, drawn, frame);
    book << R"(\put()" << std::to_string(width_at.x) << "," << I(4, width_at.y) << "){" << I(4, b) << "}" << endl;
    book << R"(\put()" << I(4, height_at.x) << "," << std::to_string(height_at.y) << "){" << I(4, h) << "}" << endl;
  } else if (circle_area) {
    const int e = std::min({bs, eus, eds, els, ers});
    circle(e + bs / 2 + 10);
    rectangle(50 - bs / 2 - els, 50 - bs / 2 - eds, 50 + bs / 2 + ers, 50 + bs / 2 + eus);
    const LabelPlace width_at = clear_along(I(4, b).text, 41, 35 - hs / 2, 0, -1, drawn, frame);
    book << R"(\put()" << std::to_string(width_at.x) << "," << I(4, width_at.y) << "){" << I(4, b) << "}" << endl;
  }
  book_lines::end_picture();
}

// ------------------------------------------------------------------ registry rows

namespace {

// The preview of a field change: the distances from their lists and the sizes of the
// module.
void redraw(int module) {
  using namespace dlg126;
  LocVars v;
  WDialogGetInteger(kB, v.IB);
  if (module != 710) WDialogGetInteger(kH, v.IH);
  get_distances(v);
  if (module == 707) {
    WDialogGetInteger(kCount1, v.N1);
    WDialogGetInteger(kCount2, v.N2);
    WDialogGetInteger(kLength2, v.L2);
    WDialogGetInteger(kLength1, v.L1);
  }
  local_preview(module, v);
}

ModuleRow local_row(int code, const char* report, const char* title, std::vector<FieldEdit> edits) {
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 372;
  r.pane_closed = 186;
  InputItem& item = r.item;
  item.dialog = 126;
  item.height = 186;
  item.title = title;
  item.edits = std::move(edits);
  item.lock = 7;
  if (code == 707) {
    item.fill = fill_hook<LocVars>(707, GPDLGLC);
  } else {
    item.fill = fill_hook<LocVars>(code, GPDLGLCC);
  }
  r.preview.pane_height = 186;
  r.preview.draw = [code](Shell&) { redraw(code); };
  Sequence& q = r.seq;
  q.button = dlg126::kCalculate;
  q.order = "R W O E S C P";
  if (code == 707) {
    q.read = read_hook<LocVars>(707, GPDLGLC);
    q.calc = [](Shell& s) { LOCCOMPR(707, s.calc_vars<LocVars>()); };
  } else {
    q.read = read_hook<LocVars>(code, GPDLGLCC);
    q.calc = [code](Shell& s) { LOCCOMPC(code, s.calc_vars<LocVars>()); };
  }
  return r;
}

}  // namespace

void register_local_compression(Registry& r) {
  r.add_dialog(dialog126());
  r.add(local_row(707, "矩形面积局压计算.OUT", "", {}));
  r.add(local_row(708, "圆形面积局压计算.OUT", "ZOQ-708圆形局部受压承载力计算",
                  {{FieldEdit::Text, 1006, "d"},
                   {FieldEdit::Text, 1008, "dcor"},
                   {FieldEdit::Blank, 1032, ""},
                   {FieldEdit::Blank, 1038, ""},
                   {FieldEdit::Blank, 1041, ""},
                   {FieldEdit::Blank, 1030, ""},
                   {FieldEdit::Hide, dlg126::kCount1, ""},
                   {FieldEdit::Hide, dlg126::kCount2, ""},
                   {FieldEdit::Hide, dlg126::kLength2, ""},
                   {FieldEdit::Hide, dlg126::kLength1, ""}}));
  const std::vector<FieldEdit> plain = {{FieldEdit::Blank, 1031, ""},
                                        {FieldEdit::Blank, 1032, ""},
                                        {FieldEdit::Blank, 1038, ""},
                                        {FieldEdit::Blank, 1041, ""},
                                        {FieldEdit::Blank, 1030, ""},
                                        {FieldEdit::Blank, 1045, ""},
                                        {FieldEdit::Blank, 1047, ""},
                                        {FieldEdit::Hide, 1013, ""},
                                        {FieldEdit::Hide, dlg126::kSteel, ""},
                                        {FieldEdit::Hide, dlg126::kDiameter, ""},
                                        {FieldEdit::Hide, dlg126::kCount1, ""},
                                        {FieldEdit::Hide, dlg126::kCount2, ""},
                                        {FieldEdit::Hide, dlg126::kLength2, ""},
                                        {FieldEdit::Hide, dlg126::kLength1, ""},
                                        {FieldEdit::Hide, dlg126::kSpacing, ""}};
  r.add(local_row(709, "素砼矩形局部受压.OUT", "ZOQ-709素混凝土矩形局部受压承载力计算", plain));
  std::vector<FieldEdit> circle = plain;
  circle.push_back({FieldEdit::Text, 1006, "d"});
  circle.push_back({FieldEdit::Blank, 1008, ""});
  circle.push_back({FieldEdit::Hide, dlg126::kH, ""});
  r.add(local_row(710, "素砼圆形局部受压.OUT", "ZOQ-710素混凝土圆形局部受压承载力计算", circle));
}

}  // namespace zoq
