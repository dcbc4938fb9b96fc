// Module 212: the design driver YEQPJ, its core YEQPJ1 (axial ratio, second-order
// moments, the arrangement search or the tension walk, the bars and the ratios), the
// tension walk BPJRT02, and the registry row.
#include "columns/biaxial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/biaxial_dialog.h"
#include "columns/biaxial_moments.h"
#include "columns/common.h"
#include "kernel/bank.h"
#include "kernel/barlayout.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/biaxial_design.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
namespace {

// How a design ends.
enum class Outcome { designed, failed, no_data };

// The steel class of the capacity database by the steel grade.
int steel_class(int grade) {
  if (grade < 310) return 1;
  if (grade <= 335) return 2;
  if (grade <= 400) return 3;
  return 4;
}

// The smallest bar diameter of a column: 14 mm below a width of 299 mm, else 12 mm.
int least_diameter(float b) { return b < 299.0f ? 14 : 12; }

// No arrangement can be given (an axial ratio above 1.1, the top arrangement too weak,
// a start above the top): the error line, and the largest ratio that the program can
// give the section.
void failure_block(const RecordStore& bank, int key) {
  ERRI(2502, " ", 1, 1, 1);
  const float r = GETPJLR(bank, key);
  brief_report() << " ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率=" << widened(5, 2, r) << " %" << endl;
  // Mended: the book said nothing of the failure and ended without a result.
  calc_book() << "ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率=" << widened(5, 2, r) << R"(\%\\[9pt])" << endl;
  put_result(dlg::kResult, "错误信息 ! 柱截面太小，正截面承载力不足 !", 0);
  put_result(dlg::kResult2, Line() << "该截面本软件能配的最大配筋率=" << widened(5, 2, r) << " %", 0);
  put_result(dlg153::kResult3, " ", 0);
}

// The sizes of the column bar-layout table: the depths h of the sections of width b (all
// its widths where b is 0), mm, in rising order; for 212 those its lists offer.
std::vector<int> table_sizes(int module, int b) {
  std::vector<std::int32_t> words(kBarLayoutWords);
  PUTPJBSE(words);
  std::vector<int> sizes;
  for (int r = 0; r < kBarLayoutRows; ++r) {
    const int key = words[static_cast<std::size_t>(5 * r)];
    const int width = key / 1000;
    const int size = b == 0 ? width : 10 * (key - 1000 * width);
    bool offered = module != 212;
    for (std::size_t at = 0; !offered && at + 4 <= kSectionSizeList.size(); at += 4) {
      offered = std::stoi(std::string(kSectionSizeList.substr(at, 4))) == size;
    }
    if ((b == 0 || width == b) && offered && std::find(sizes.begin(), sizes.end(), size) == sizes.end()) {
      sizes.push_back(size);
    }
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

// The sizes as a list, "200、250、300".
std::string size_list(const std::vector<int>& sizes) {
  std::string out;
  for (int s : sizes) out += (out.empty() ? "" : "、") + std::to_string(s);
  return out;
}

// A section that the bar-layout table does not hold: what sizes it holds, in both files
// and the result, and where the section turned a quarter is in it (b > h: the table has
// only sections with h ≥ b), that 212 designs it so with the moments about the two axes
// exchanged.
// Mended: the result and both files said the table's key, "IB,IH=    800    400 KSSCH=
// 800040 mm 截面暂不能配筋", which tells the user neither why nor what to enter.
void section_not_in_table(const RecordStore& bank, int module, const BiaxialColumn& c) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  brief << " 截面b×h=" << widened(5, c.b) << "×" << widened(5, c.h) << "mm不在本软件的柱配筋表中, 暂不能配筋" << endl;
  book << R"(截面$b\times h=)" << widened(5, c.b) << R"(\times)" << widened(5, c.h) << R"(mm$不在本软件的柱配筋表中，暂不能配筋\\[9pt])"
       << endl;
  const std::vector<int> depths = table_sizes(module, c.b);
  if (depths.empty()) {
    const std::string widths = size_list(table_sizes(module, 0));
    brief << " 配筋表中的截面h不小于b, 截面宽b(mm)可取:" << widths << endl;
    book << "配筋表中的截面$h$不小于$b$，截面宽$b$(mm)可取：" << widths << R"(\\[9pt])" << endl;
  } else {
    const std::string list = size_list(depths);
    brief << " 配筋表中的截面h不小于b, b=" << widened(4, c.b) << "mm时h(mm)可取:" << list << endl;
    book << "配筋表中的截面$h$不小于$b$，$b=" << widened(4, c.b) << "mm$时$h$(mm)可取：" << list << R"(\\[9pt])" << endl;
  }
  const bool turned = module == 212 && c.b > c.h && KFDSORT(bank, column_key(c.h, c.b)) == 2;
  if (turned) {
    brief << " 可将b与h互换(Mx与My、Mx1与My1随之互换)后再算: b=" << widened(4, c.h) << "mm, h=" << widened(4, c.b)
          << "mm的截面在配筋表中" << endl;
    book << "可将$b$与$h$互换（$M_x$与$M_y$、$M_{x1}$与$M_{y1}$随之互换）后再算：$b=" << widened(4, c.h) << R"(mm,\ h=)"
         << widened(4, c.b) << R"(mm$的截面在配筋表中\\[9pt])" << endl;
    put_result(dlg::kResult, Line() << "截面" << widened(1, c.b) << "×" << widened(1, c.h) << "不在配筋表中;可将b与h(Mx与My)互换为"
                                    << widened(1, c.h) << "×" << widened(1, c.b) << "后再算",
               0);
  } else {
    put_result(dlg::kResult, Line() << "截面" << widened(1, c.b) << "×" << widened(1, c.h) << "不在配筋表中,暂不能配筋;可取的b、h见简报", 0);
  }
}

// fy of the bars of a steel class of the capacity database, N/mm².
float database_fy(int kss) { return kss <= 2 ? 300.0f : kss == 3 ? 360.0f : 435.0f; }

// What the check by 6.2.21 says when no stored arrangement carries N, before the clauses.
constexpr const char* kExhausted = "截面可配的最大配筋仍不满足";

// The section of the design and its slenderness, with their lines.
struct BiaxialCase {
  int key = 0, kss = 0;
  float lc = 0;  // mm
  float b = 0, h = 0, area = 0, fc = 0;
  float nn = 0, n = 0;  // N, and the axial ratio N / (fc A)
  float gamma = 1.0f;   // γRE of a seismic design, else 1
  float nn_static = 0, n_static = 0;  // the force of the static problem, γRE N, and its ratio
  float lambda_x = 0, lambda_y = 0;
  int m1 = 0;     // the top index of the first arrangement
  int start = 0;  // the first index that meets the minimum ratios
  int dmin = 12;
};

BiaxialCase biaxial_section(const RecordStore& bank, const BiaxialColumn& c, float gamma, int kss, int key) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  BiaxialCase k;
  k.gamma = gamma;
  k.key = key;
  k.kss = kss;
  k.lc = 1000.0f * c.lc;
  const float lc = k.lc;
  const float b = static_cast<float>(c.b);
  const float h = static_cast<float>(c.h);
  k.b = b;
  k.h = h;
  k.area = b * h;
  const float area = k.area;
  const float ix2 = b * h * h * h / 12.0f;
  const float iy2 = h * b * b * b / 12.0f;
  k.m1 = KFDMXNR(bank, key);
  k.fc = GETFC(static_cast<float>(c.grade));
  brief << " KSCH=" << I(10, key) << " MAXNS=" << I(2, k.m1) << " 两方向上下支撑点间距离=" << widened(9, 0, lc) << " mm" << endl;
  const char* fy = kss <= 2 ? " mm,Fy=300 N/mm^2" : kss == 3 ? " mm,Fy=360 N/mm^2" : " mm,Fy=435 N/mm^2";
  brief << " Bc,Hc=" << widened(7, 0, b) << widened(7, 0, h) << fy << endl;

  // The start index: the first arrangement reaching the minimum ratio overall, and the
  // first whose bars on one side reach 0.2 % of b h.
  float ratio_copy = c.rho_min;
  const int idx1 = BCHECKPR(k.m1, b, h, ratio_copy, KFDND1(bank, key));
  const int idx2 = CEKPSIDE(b, h);
  k.start = std::max(idx1, idx2);

  k.nn = 1000.0f * c.n;
  k.n = k.nn / (k.fc * area);
  k.nn_static = 1000.0f * (gamma * c.n);
  k.n_static = k.nn_static / (k.fc * area);
  const float ix = std::sqrt(ix2 / area);
  const float iy = std::sqrt(iy2 / area);
  book << R"($i_x=h/\sqrt{12}=)" << widened(9, 2, ix) << R"(mm,\ i_y=b/\sqrt{12}=)" << widened(9, 2, iy) << R"(mm$\\[9pt])" << endl;
  k.lambda_x = lc / ix;
  k.lambda_y = lc / iy;
  book << "$l_c/i_x=" << widened(6, 0, lc) << "/" << widened(7, 2, ix) << "=" << widened(5, 1, k.lambda_x) << R"(,\ l_c/i_y=)" << widened(6, 0, lc)
       << "/" << widened(7, 2, iy) << "=" << widened(5, 1, k.lambda_y) << R"($\\[9pt])" << endl;
  if (k.n >= 0.0f) {
    brief << " ix,iy=" << widened(9, 2, ix) << widened(9, 2, iy) << " mm, lc/ix,lc/iy=" << widened(7, 1, k.lambda_x) << widened(7, 1, k.lambda_y)
          << endl;
  }
  k.dmin = least_diameter(b);
  return k;
}

// The bars' centres from the faces, mm (the capacity tables' a_s).
constexpr int kBiaxialCover = 40;

// The stored arrangements of the section as the checks lay them (index i − 1 for the
// arrangement index i), the ladder of them that the cover of the bars lets the design
// take (columns/biaxial_search.h), and the entry of it that the design takes (−1 while
// none). `check_from` walks the ladder again from an entry where a design must try
// heavier bars than it took (the minimum ratio), passing over those below a least area
// (mm²): the entry it takes, −1 when none carries.
struct Ladder : CoverLadder {
  std::vector<RectangleBars> arrangements;
  RectangleSection section;
  int taken = -1;
  std::function<int(std::size_t, float)> check_from;
  // The clauses of the check, as the line of the bars it takes names them.
  std::string clauses = "第6.2.21条";
};

// Whether the bars fit the cover of the tables' a_s (GB 50010 8.2.1-1).
bool fits_cover(const RectangleBars& r) {
  return cover_fits(kBiaxialCover, r.d) && (r.dc == 0 || cover_fits(kBiaxialCover, r.dc));
}

// The bars on the section, 40 mm in from the faces.
PlacedBars placed_212(const RectangleBars& r, const BiaxialCase& k) {
  return {r, static_cast<int>(k.b), static_cast<int>(k.h), kBiaxialCover};
}

// Whether the bars fit the cover and keep 50 mm in the clear as placed (GB 50010 8.2.1-1,
// 9.3.1-1), as the ladder takes them.
bool fits_212(const RectangleBars& r, const BiaxialCase& k) { return fits_cover(r) && spacing_holds(placed_212(r, k)); }

// The line of the search's bars that do not fit, before the walk takes more bars of those
// that do: the cover they lack, else the spacing.
void misfit_line(const RectangleBars& r, const BiaxialCase& k, int largest) {
  if (!fits_cover(r)) {
    fitting_bars_line(kBiaxialCover, r.d, largest);
  } else {
    spaced_bars_line(placed_212(r, k));
  }
}

// The largest bar of the first arrangement that fits the cover (0 where none does).
int largest_fitting_bar(const Ladder& l) { return l.first_fitting > 0 ? l.bars[l.first_fitting - 1].d : 0; }

// The entry of the ladder where a walk from the stored arrangement index i (from 0) begins.
std::size_t entry_of(const Ladder& l, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < l.stored.size() ? l.stored[static_cast<std::size_t>(i)] : l.bars.size();
}

// The bars taken in place of those that a search or a check began with, by the clauses
// named ("第6.2.21条").
void taken_line(const std::string& clauses, const RectangleBars& bars) {
  calc_book() << "按GB50010-2010" << clauses << "取" << bars_name(bars) << R"(钢筋\\[9pt])" << endl;
  brief_report() << " 按GB50010-2010" << clauses << "取" << bars_name(bars) << "钢筋" << endl;
}

// Mended (GB 50010 Table 8.5.1, 受弯构件、偏心受拉、轴心受拉构件一侧的受拉钢筋 max(0.20 %,
// 45 ft/fy)): the designs in tension and without an axial force held a face to the 0.2 % of
// the start index alone, and from C40 with bars of 400 (45 ft/fy 0.214 % and above) gave
// faces below the term. The faces of the symmetric arrangement, each of which the moments
// about either axis may put in tension, are held to both terms: the bars of each face at
// least that ratio of b h. The line in both files; the least area of a face, mm².
float least_tension_face(int grade, float fy, float area) {
  const float ft = GETFT(static_cast<float>(grade));
  const float term = 45.0f * ft / fy;
  const float least = std::max(0.20f, term);
  const float face = 0.01f * least * area;
  const Field shown = widened(5, 3, least);
  calc_book() << R"(一侧受拉钢筋最小配筋率$\rho_{min}=\max(0.20\%,45f_t/f_y)=\max(0.20\%,45\times)" << widened(4, 2, ft) << "/"
              << widened(3, static_cast<long long>(std::lround(fy))) << ")=" << shown << R"(\%$,\ 每侧纵筋不小于$)"
              << widened(8, 1, face) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 一侧受拉钢筋最小配筋率ρmin=max(0.20%,45ft/fy)=max(0.20%,45×" << widened(4, 2, ft) << "/"
                 << widened(3, static_cast<long long>(std::lround(fy))) << ")=" << shown << "%, 每侧纵筋不小于"
                 << widened(8, 1, face) << "mm^2" << endl;
  return face;
}

// Mended (GB 50010 6.2.21 and 6.2.25): without an axial force (below 1 N) neither the
// formula of compression nor that of tension gives a capacity, and the bars of the
// capacity tables stood unchecked, whose fitted Mx0 and My0 at n = 0 lie 4-12 % above the
// section's own. The bars carry the moment in its own plane with every bar, M ≤ Mu; the
// first of the stored arrangements from `from` up that does is taken.
// Each face at least `least_face` (mm², Table 8.5.1) and all the bars at least `least_area`;
// the lighter ones are passed over.
int bending_walk(const RectangleSection& s, float mx, float my, std::span<const RectangleBars> ladder, std::size_t from,
                 float least_face, float least_area) {
  Unit& book = calc_book();
  Unit& brief = brief_report();
  const float m = std::sqrt(mx * mx + my * my);
  book << R"(轴力$N=0$,\ 按弯矩作用平面以全部纵筋验算受弯承载力,\ $M=\sqrt{M^2_x+M^2_y}=)" << widened(10, 2, m / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " 轴力N=0, 按弯矩作用平面以全部纵筋验算受弯承载力, M=" << widened(10, 2, m / 1.0e6f) << "kN·m" << endl;
  const float area = static_cast<float>(s.b) * static_cast<float>(s.h);
  const RectangleBars* previous = nullptr;
  for (std::size_t i = from; i < ladder.size(); ++i) {
    const RectangleBars& bars = ladder[i];
    if (previous != nullptr && bars == *previous) continue;
    previous = &bars;
    // Beyond 5 % (9.3.1) not taken; the thicker bars at the ladder's end, in the order of
    // their diameter, may give less again.
    if (total_area(bars) > 0.05f * area || fewer_face_area(bars) < least_face || total_area(bars) < least_area) continue;
    const float mu = bending_capacity(s, bars, mx, my);
    const bool enough = !(m > mu);
    // Short of M, Mu in the decimals that show it below M, and M in them where the two
    // decimals of its line do not.
    const int places = enough ? 2 : decimals_below(mu / 1.0e6f, m / 1.0e6f, 2);
    const std::string shown_m =
        places > 2 ? std::string(Line() << "=" << widened(places + 8, places, m / 1.0e6f)) : std::string();
    book << bars_name(bars) << R"(钢筋,\ $M_u=)" << widened(places + 8, places, mu / 1.0e6f)
         << (enough ? R"(kN\bullet m\geq M$,\ 满足\\[9pt])" : R"(kN\bullet m<M)" + shown_m + R"($,\ 不满足\\[9pt])")
         << endl;
    brief << " " << bars_name(bars) << " Mu=" << widened(places + 8, places, mu / 1.0e6f) << "kN·m" << (enough ? " 满足" : " 不满足")
          << endl;
    if (enough) return static_cast<int>(i);
  }
  book << R"(截面可配的最大配筋仍不满足受弯承载力要求\\[9pt])" << endl;
  brief << " 截面可配的最大配筋仍不满足受弯承载力要求" << endl;
  return -1;
}

// Compression: the second-order design moments (the moments of `c` become them, N·mm),
// their angle and the search over the stored arrangements. `actual` holds the forces
// before γRE of a seismic design.
Outcome compression_search(const RecordStore& bank, const CapacityLookup& database, BiaxialColumn& c,
                           const BiaxialColumn& actual, const BiaxialCase& k, Ladder& l, BiaxialBars& bars) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const int as = 40;
  const BiaxialSlender slender{as, k.area, k.b, k.h, k.lambda_x, k.lambda_y, k.fc, k.lc};
  if (c.seismic > 0) {
    const BiaxialEndMoments m =
        seismic_design_moments(slender, actual.n, k.gamma, {actual.mx1, actual.mx2, actual.my1, actual.my2});
    c.mx1 = m.mx1;
    c.mx2 = m.mx2;
    c.my1 = m.my1;
    c.my2 = m.my2;
  } else {
    YEQPDELTA(slender, c.n, c.mx1, c.mx2, c.my1, c.my2);
  }
  // Mended (GB 50010 6.2.5, 6.2.17 and 6.2.21): the design moments take N·ea about each
  // axis that bends; ea entered only inside ηns, and the arrangement chosen fell short
  // of the moment with e_i = e0 + ea. In a seismic design N is γRE N, the moments' own.
  // The load of the check by 6.2.21, which takes ea itself.
  // Mended (GB 50010 6.2.15, 6.2.17): the bars were never checked as those of an axial
  // member, which a column bent about both axes is in every plane; at small moments a
  // slender column got a short column's bars (400 x 400, C30, bars of 400, lc 12 m, N
  // 2059.2, moments 1.65: eight bars of 14 mm, which carry 0.9 × 0.52 × (14.3 × 160000 + 360
  // × 1231.5) = 1278.3 kN). The check by 6.2.21 asks it too, φ by lc over the smaller side.
  const RectangleDemand demand{k.nn_static, c.mx2, c.my2, rectangle_axial_check(k.lc, c.b, c.h, database_fy(k.kss))};
  if (c.accidental) accidental_eccentricity(k.b, k.h, k.nn_static, c.mx2, c.my2);
  const float mx2 = c.mx2, my2 = c.my2;
  brief << " AN=" << widened(15, 0, k.nn_static) << " Mx2,My2=" << widened(15, 0, mx2) << widened(15, 0, my2) << "N·mm" << endl;
  float alpha = 0.0f;
  if (std::fabs(mx2) < 0.01f) {
    alpha = std::fabs(my2) >= 0.1f ? 1.5708f : 0.0f;
  } else {
    alpha = std::atan(std::fabs(my2) / std::fabs(mx2));
  }
  const float mx = mx2 * 1.0e-6f;
  const float my = my2 * 1.0e-6f;
  book << R"(考虑P-δ效应后$M_x=)" << widened(10, 3, mx) << R"(,\ M_y=)" << widened(10, 3, my)
       << R"(kN\bullet m,\ \alpha=\arctan\frac{M_y}{M_x}=)" << widened(5, 1, alpha * 180.0f / 3.1416f) << R"(^\circ$\\[9pt])"
       << endl;
  brief << " KSCH,JDB,MAXNS=" << I(10, k.key) << I(3, k.start) << I(3, k.m1) << ",α=" << widened(13, 3, alpha) << endl;
  brief << " 考虑P-δ后Mx,My=" << widened(10, 3, mx) << widened(10, 3, my) << "kN·m" << endl;
  const float ms = std::sqrt(mx * mx + my * my);
  book << R"(作用弯矩$M_s=\sqrt{M^2_x+M^2_y}=)" << widened(11, 1, ms) << R"(kN\bullet m$\\[9pt])" << endl;
  book << "柱纵向受力钢筋直径及摆法最大数MAXNS=" << I(2, k.m1) << R"(\\[9pt])" << endl;
  book << R"(找到截面一边的配筋率不小于$0.2\%$的纵筋开始序号=)" << I(2, k.start) << R"(\\[9pt])" << endl;

  ArrangementSearch s;
  s.kss = k.kss;
  s.key = k.key;
  s.start = k.start;
  s.grade = static_cast<float>(c.grade);
  s.alpha = alpha;
  s.b = k.b;
  s.h = k.h;
  s.n = k.n_static;
  s.mx = mx;
  s.my = my;
  s.mark = k.dmin;
  SSCPJR(bank, database, s);
  if (s.err == kBiaxialNoData) {
    biaxial_no_data_result(k.key, k.kss, s.layout_tried, s.tried);
    return Outcome::no_data;
  }
  if (s.refused) {
    biaxial_refused_result(k.key, c.steel, c.grade);
    return Outcome::failed;
  }
  // Mended (GB 50010 6.2.21): the arrangement of the tables, taken at 0.99 of their
  // fitted capacity, was not checked and at high axial ratios fell short of N with every
  // bar counted (700 x 1200, C30, 500 grade, lc 6.74 m, N 9619.7, Mx2 1953.6, My2 638.4:
  // twenty bars of 28 mm, Nu 0.948 of N; twenty of 32 mm carry it); and where even the
  // top arrangement of the tables fell short, the section was refused although lighter
  // ones carry N by 6.2.21. The arrangement found is now checked by 6.2.21 and the next
  // stored one taken while it falls short; where the tables find none, the stored
  // arrangements are checked from the start index up before the section is refused.
  const std::vector<RectangleBars>& ladder = l.bars;
  const bool found = s.err == 0;
  if (found) {
    // Mended: the bars named are those of the arrangement as the checks lay it (850 x 850
    // holds twenty-four bars in its second arrangement, where the layout table says 20).
    book << "将$M_{dx},M_{dy}$与数据库中各纵筋直径的压弯承载力比较，得"
         << I(2, bar_count(l.arrangements[static_cast<std::size_t>(s.index - 1)])) << "根直径" << I(2, s.d)
         << R"(mm满足要求\\[9pt])" << endl;
  }
  const std::size_t start = entry_of(l, (found ? s.index : k.start) - 1);
  // Mended (GB 50010 8.2.1-1): the tables' bars were taken whatever their cover, 40 − d/2
  // at a_s 40 (twenty-four bars of 40 mm on 850 x 850: 20 mm); bars above 26 mm do not fit
  // it, and the walk begins at more bars of 25 mm in place of them.
  const bool given = found && fits_212(l.arrangements[static_cast<std::size_t>(s.index - 1)], k);
  if (found && !given && l.first_fitting > 0) {
    misfit_line(l.arrangements[static_cast<std::size_t>(s.index - 1)], k, largest_fitting_bar(l));
  }
  const bool bending = !(demand.nn >= 1.0f);
  const RectangleSection section = l.section;
  l.clauses = bending ? "第6.2.1条" : walk_clauses(section, demand);
  if (bending) {
    const float least = least_tension_face(c.grade, section.fy, k.area);
    l.check_from = [section, mx2, my2, least, &ladder](std::size_t from, float least_area) {
      return bending_walk(section, mx2, my2, ladder, from, least, least_area);
    };
  } else {
    l.check_from = [section, demand, &ladder](std::size_t from, float least_area) {
      return walk_rectangle_bars(section, demand, {ladder, from, true, kExhausted, least_area});
    };
  }
  const int taken = bending ? l.check_from(start, 0.0f)
                            : walk_rectangle_bars(section, demand, {ladder, start, given, kExhausted});
  if (taken < 0) {
    // The count is that of the top arrangement: what the search left, or the last one the
    // check tried.
    bars.count = found ? bar_count(l.arrangements.back()) : s.count;
    failure_block(bank, k.key);
    return Outcome::failed;
  }
  l.taken = taken;
  if (!given || taken != static_cast<int>(start)) {
    taken_line(l.clauses, ladder[static_cast<std::size_t>(taken)]);
  }
  return Outcome::designed;
}

// Tension: the end moments without a second-order step (the M1 moments are not used),
// and the walk of BPJRT02.
Outcome tension_walk(const RecordStore& bank, const BiaxialColumn& c, const BiaxialCase& k, Ladder& l) {
  TensionRequest r;
  r.key = k.key;
  r.start = static_cast<int>(entry_of(l, k.start - 1)) + 1;
  r.b = k.b;
  r.h = k.h;
  r.nt = -k.nn_static;
  r.mx = std::fabs(c.mx2) * 1.0e6f;
  r.my = std::fabs(c.my2) * 1.0e6f;
  r.seismic = c.seismic > 0;
  r.section = l.section;
  r.ladder = l.bars;
  r.layout = l.layout;
  r.m1 = k.m1;
  r.top = static_cast<int>(l.arrangements.size());
  r.grade = c.grade;
  const TensionDesign t = BPJRT02(bank, r);
  if (t.err > 0) return Outcome::failed;
  l.taken = t.taken;
  r.least_face = t.least_face;
  l.check_from = [r](std::size_t from, float least_area) {
    TensionRequest held = r;
    held.least_area = least_area;
    return tension_arrangements(held, from);
  };
  return Outcome::designed;
}

// No bars that fit the cover and keep 50 mm in the clear carry the load (GB 50010 8.2.1-1,
// 9.3.1-1): the bars taken are said not to meet them, with the a they need or the spacing
// they keep, in both files; the words of field 1025 ("" where they meet both).
std::string rules_missed(const RectangleBars& bars, const BiaxialCase& k, const Ladder& l) {
  std::string cover;
  if (!cover_fits(kBiaxialCover, bars.d)) {
    if (l.first_fitting > 0) thicker_bars_line(largest_fitting_bar(l));
    cover = fixed_cover_not_met(kBiaxialCover, bars.d);
  } else if (!fits_212(bars, k)) {
    closer_bars_line(largest_fitting_bar(l));
  }
  return joined(cover, spacing_not_met(placed_212(bars, k)));
}

// Mended (GB 50010 Table 8.5.1, 11.4.12 Table 11.4.12-1): bars below the least ratio were
// raised to the first arrangement of the bar of 12 to 22 mm whose area is enough, with the
// count of the bars taken, and where 22 mm was not enough the bars stayed below it with the
// words "22mm直径钢筋仍不满足最小配筋率…请增大钢筋直径", naming bars not taken and advising
// bars that the cover at a 40 forbids (1000 x 1200, C50, bars of 400, corner column of
// grade 1: 26 bars of 25 mm, 1.064 % for 1.15 %, silent in field 1025); and the count of
// the first arrangement of that bar could fall below the area again. The bars are now the
// first of the ladder that fit the cover and keep the clear spacing (the fewest, the
// thinnest first) with at least `as_min` mm², checked by the design's own check over those
// that keep the area; the entry taken, or −1 where none of those that fit carries the load,
// with the line that says so.
int least_ratio_bars(const Ladder& l, float as_min) {
  const auto first = l.bars.begin();
  const auto last = first + static_cast<std::ptrdiff_t>(l.fitting);
  const auto enough = std::find_if(first, last, [&](const RectangleBars& r) { return !(total_area(r) < as_min); });
  const int checked = enough != last ? l.check_from(static_cast<std::size_t>(enough - first), as_min) : -1;
  if (checked >= 0 && static_cast<std::size_t>(checked) < l.fitting) {
    if (checked != enough - first) taken_line(l.clauses, l.bars[static_cast<std::size_t>(checked)]);
    return checked;
  }
  const char* words = enough != last ? "满足最小配筋率、保护层厚度和钢筋净距的配筋验算均不满足,取原配筋"
                                     : "满足保护层厚度和钢筋净距的配筋均达不到最小配筋率,取原配筋";
  brief_report() << " " << words << endl;
  calc_book() << words << R"(\\[9pt])" << endl;
  return -1;
}

// The bars of the arrangement found, or of the minimum-ratio fallback, with the ratios
// of the section and of one side, in both files and the fields.
void bars_found(const BiaxialColumn& c, const BiaxialCase& k, const Ladder& l, BiaxialBars& bars) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float area = k.area;
  // Under compression not below the least ratio of Table 8.5.1.
  const float rho_min = c.n < 0.0f ? c.rho_min : least_ratio(c.rho_min, c.steel, c.grade);
  // Mended: the bars named are those the check took, as it laid them; the layout table's
  // count of the second arrangement named twenty bars where twenty-four were checked.
  int taken = l.taken;
  const int layout = l.layout[static_cast<std::size_t>(taken)];
  int count = bar_count(l.bars[static_cast<std::size_t>(taken)]);
  int d = std::max(k.dmin, l.bars[static_cast<std::size_t>(taken)].d);
  brief << (layout == 2 ? " 摆法2柱配筋根数=" : " 摆法1柱配筋根数=") << I(2, count) << "、直径=" << I(2, d) << "mm" << endl;
  const float fd = static_cast<float>(d);
  float as_total = static_cast<float>(count) * 0.7853981f * fd * fd;
  float rho = as_total / area;
  // Mended: the one-side ratio took a share of the bars by their count alone (sixteen
  // bars four to a side, where 700 x 700 lays five: 0.16 % for 0.205 %); it is that of the
  // face with fewer bars as the section lays them.
  float rho_side = fewer_face_area(l.bars[static_cast<std::size_t>(taken)]) / area;
  book << "纵筋根数=" << I(2, count) << R"(,\ 直径=)" << I(2, d) << R"($mm,\ As=)" << widened(7, 1, as_total)
       << R"(mm^2,\ \rho_s=)" << widened(4, 2, 100.0f * rho) << R"(\%,\ \rho_{ss}=)" << widened(4, 2, 100.0f * rho_side)
       << R"(\%$\\[9pt])" << endl;
  brief << " bars" << I(2, count) << "D" << I(2, d) << " As=" << widened(7, 1, as_total) << " ρs=" << widened(4, 2, 100.0f * rho)
        << "%,ρss=" << widened(4, 2, 100.0f * rho_side) << "%" << endl;

  bool minimum_missed = false;
  if (100.0f * rho < rho_min) {
    least_ratio_line(rho_min, c.rho_min);
    const float as_min = rho_min * 0.01f * area;
    const float as1 = as_min / static_cast<float>(count);
    brief << " PJMIN,AS1=" << widened(20, 4, as_min) << widened(20, 4, as1) << endl;
    const int checked = least_ratio_bars(l, as_min);
    if (checked >= 0) {
      taken = checked;
      count = bar_count(l.bars[static_cast<std::size_t>(taken)]);
      d = l.bars[static_cast<std::size_t>(taken)].d;
      const float fd2 = static_cast<float>(d);
      as_total = static_cast<float>(count) * fd2 * fd2 * 3.1415925f * 0.25f;
      rho = as_total / area;
      rho_side = fewer_face_area(l.bars[static_cast<std::size_t>(taken)]) / area;
      brief << " 计算结果小于配筋率要求，按最小配筋率配筋，结果为:" << endl;
      brief << " bars" << I(2, count) << "D" << I(2, d) << " As=" << widened(7, 1, as_total) << " ρ=" << widened(4, 2, 100.0f * rho)
            << "%,ρs=" << widened(4, 2, 100.0f * rho_side) << "%" << endl;
    } else {
      minimum_missed = true;
    }
  }

  const RectangleBars& taken_bars = l.bars[static_cast<std::size_t>(taken)];
  bars.count = count;
  bars.d = d;
  bars.nh = taken_bars.nh;
  bars.nv = taken_bars.nv;
  // Mended (GB 50010 9.3.1): under tension the walk takes the stored arrangements up to the
  // top of the section, and bars above 5 % of it were given without a word (300 x 950, C30,
  // bars of 400, N −4500 kN, Mx2 20, My2 10: fourteen bars of 36 mm, 14250.3 mm², 5.0001 %);
  // the design keeps them and says so in the line of the ratio.
  const std::string most = largest_ratio_line(100.0f * rho);
  const std::string least_words =
      minimum_missed ? std::string(Line() << "不满足最小配筋率" << widened(5, 2, rho_min) << "%") : std::string();
  const std::string rules = joined(rules_missed(taken_bars, k, l), least_words);
  if (!rules.empty()) {
    put_result(dlg::kResult, Line() << I(2, count) << "根" << I(2, d) << "mm直径钢筋," << rules, 0);
  } else {
    put_result(dlg::kResult,
               Line() << I(2, count) << "根" << I(2, d) << "mm直径钢筋，As=" << widened(7, 1, as_total) << "mm^2", 1);
  }
  if (!most.empty()) {
    put_result(dlg::kResult2, most, 1);
  } else if (minimum_missed) {
    put_result(dlg::kResult2,
               Line() << "配筋率=" << widened(5, 2, 100.0f * rho) << "%,不满足最小配筋率" << widened(5, 2, rho_min) << "%", 1);
  } else {
    put_result(dlg::kResult2,
               Line() << "配筋率=" << widened(5, 2, 100.0f * rho) << "%,一侧配筋率=" << widened(5, 2, 100.0f * rho_side) << "%", 1);
  }
  put_result(dlg153::kResult3, " ", 0);
}

// The core of the design (YEQPJ1) of a column of the bar-layout table: bars 40 mm in from
// the faces; the moments of `c` become the design moments (N·mm) under compression.
Outcome design(const RecordStore& bank, const CapacityLookup& database, BiaxialColumn& c, const BiaxialColumn& actual,
               float gamma, int kss, int key, BiaxialBars& bars) {
  const BiaxialCase k = biaxial_section(bank, c, gamma, kss, key);
  bars.d = k.dmin;
  if (k.n > 1.1f) {
    calc_book() << "此柱轴压比=" << widened(7, 3, k.n) << R"(过大! 软件不能配筋,请修改截面。\\[9pt])" << endl;
    brief_report() << " 此柱轴压比=" << widened(7, 3, k.n) << " 过大! 软件不能配筋,请修改截面。" << endl;
    failure_block(bank, key);
    return Outcome::failed;
  }
  Ladder l;
  l.arrangements = stored_arrangements(bank, key, c.b, c.h, k.dmin);
  static_cast<CoverLadder&>(l) = cover_ladder(l.arrangements, k.m1, c.b, c.h, kBiaxialCover);
  l.section = rectangle_section(c.b, c.h, kBiaxialCover, c.grade, c.steel, database_fy(kss));
  const Outcome outcome = k.n >= 0.0f ? compression_search(bank, database, c, actual, k, l, bars)
                                      : tension_walk(bank, c, k, l);
  if (outcome != Outcome::designed) return outcome;
  bars_found(c, k, l, bars);
  return Outcome::designed;
}

}  // namespace

// Mended: the capacity database refused a lookup (a section that the tables of the steel
// class do not hold, such as 450 x 900 with bars of 335): the result showed the section
// as too small, with the largest ratio the program gives it, while the brief report had
// the real reason. The real reason now stands in the book and in field 1025.
void biaxial_refused_result(int key, int steel, int grade) {
  std::string text = "错误信息 ! 双偏压数据库只有C25至C50混凝土的数据 !";
  if (grade > 24 && grade < 51) text = Line() << "错误信息 ! 双偏压数据库没有此截面配" << I(3, steel) << "级钢筋的数据 !";
  brief_report() << " " << text << endl;
  calc_book() << "截面 KSSCH=" << I(10, key) << " " << text << R"(\\[9pt])" << endl;
  put_result(dlg::kResult, text, 0);
  put_result(dlg::kResult2, " ", 0);
  put_result(dlg153::kResult3, " ", 0);
}

void biaxial_no_data_result(int key, int kss, int layout, int index) {
  calc_book() << "截面 KSSCH=" << I(10, key) << " 钢筋类别" << I(2, kss) << " 摆法" << I(1, layout) << " 序号"
              << I(3, index) << R"( 双偏压数据库暂无数据!\\[9pt])" << endl;
  put_result(dlg::kResult, "错误信息 ! 双偏压数据库暂无数据 !", 0);
  put_result(dlg::kResult2, " ", 0);
  put_result(dlg153::kResult3, " ", 0);
}

// ------------------------------------------------------------------ tension walk

namespace {

// The eccentricities e0x = My/N and e0y = Mx/N of the tension, mm.
struct Eccentricities {
  float x = 0, y = 0;
};

// The tension and its eccentricities in both files: small eccentricity where both lie
// within the bars, large otherwise (6.2.23).
Eccentricities tension_eccentricities(const TensionRequest& req) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float b = req.b, h = req.h, nt = req.nt, mx = req.mx, my = req.my;
  const float divisor = nt < 0.01f ? 0.01f : nt;
  const float e0x = my / divisor;
  const float e0y = mx / divisor;
  const float xb = (b - 80.0f) / 2.0f;
  const float xh = (h - 80.0f) / 2.0f;
  if (e0x <= xb && e0y <= xh) {
    book << "双向小偏心受拉,拉力$N=" << widened(9, 2, nt / 1000.0f) << R"(kN;\ e_{0x},e_{0y}=)" << widened(9, 1, e0x) << widened(9, 1, e0y)
         << R"(mm$\\[9pt])" << endl;
    brief << " 双向小偏心受拉,拉力=" << widened(9, 2, nt / 1000.0f) << "kN; e0x,e0y=" << widened(9, 1, e0x) << widened(9, 1, e0y) << " mm"
          << endl;
  } else {
    book << "大偏心受拉,拉力$N=" << widened(9, 2, nt / 1000.0f) << R"(kN;\ e_{0x},e_{0y}=)" << widened(9, 1, e0x) << widened(9, 1, e0y)
         << R"(mm$\\[9pt])" << endl;
    brief << " 大偏心受拉,拉力=" << widened(9, 2, nt / 1000.0f) << "kN; e0x,e0y=" << widened(9, 1, e0x) << widened(9, 1, e0y) << " mm"
          << endl;
  }
  return {e0x, e0y};
}

// The largest arrangement is still too weak: its lines and its ratio in both files and
// fields 1025 and 1026.
void tension_too_large(const TensionRequest& req, const RectangleBars& top, int layout) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float b = req.b, h = req.h, nt = req.nt, mx = req.mx, my = req.my;
  const bool seismic = req.seismic;
  const int d = top.d;
  // Mended (GB 50010 11.1.6): the forces are shown in kN and kN·m as they act; only a
  // seismic design, whose tension and moments are γRE = 0.85 times them, divides by 850
  // and 850000. They were always divided so, and a seismic N, kept whole, was shown as
  // N / 0.85.
  const float unit_n = seismic ? 850.0f : 1000.0f;
  const float unit_m = seismic ? 850000.0f : 1.0e6f;
  book << " 柱最大配筋(d=" << I(2, d) << "mm摆法" << I(1, layout) << ") 仍不满足受拉承载力要求! N,Mx,My="
       << widened(11, 2, nt / unit_n) << widened(11, 2, mx / unit_m) << widened(11, 2, my / unit_m) << R"(\\[9pt])" << endl;
  brief << " 柱最大配筋(d=" << I(2, d) << "mm摆法" << I(1, layout) << ")仍不满足受拉承载力要求! N,Mx,My="
        << widened(11, 2, nt / unit_n) << widened(11, 2, mx / unit_m) << widened(11, 2, my / unit_m) << endl;
  ERRI(2502, " ", 1, 1, 1);
  const float fd = static_cast<float>(d);
  const float rho_max = static_cast<float>(bar_count(top)) * 3.1416f * fd * fd * 0.25f * 100.0f / (b * h);
  book << "ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率=" << widened(5, 2, rho_max) << R"(\%\\[9pt])" << endl;
  brief << " ERROR !!! 柱截面太小，正截面承载力不足 ! 配筋率=" << widened(5, 2, rho_max) << " %" << endl;
  put_result(dlg::kResult, "错误信息 ! 柱截面太小，正截面承载力不足 !", 0);
  put_result(dlg::kResult2, Line() << "该截面本软件能配的最大配筋率=" << widened(5, 2, rho_max) << " %", 0);
}

}  // namespace

// Mended (GB 50010 6.2.25): Mu of the formula N ≤ 1 / (1/Nu0 + e0/Mu) came from the capacity
// tables at n = 0, whose fits lie 4-12 % above the section's own capacity with every bar
// (1100 x 1100, 24 bars of 25 mm: 2801 against 2550 kN·m), and eight of 148 tension designs
// fell short (1100 x 1100, C35, bars of 500, N −2146.2, Mx2 1514.4, My2 583: twenty-four
// bars of 25 mm taken at a resistance of 2150.3 kN, where Mu 2541 gives 2029.7). Mu is now
// the section's own, with every bar, in the plane of the moment through the point where the
// tension acts; e0 is the eccentricity of that point, √(e0x² + e0y²). The arrangements are
// those the design names (the second of 850 x 850 with twenty-four bars).
int tension_arrangements(const TensionRequest& req, std::size_t from) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const float nt = req.nt, mx = req.mx, my = req.my;
  const float divisor = nt < 0.01f ? 0.01f : nt;
  const float e0 = std::sqrt(mx * mx + my * my) / divisor;
  const float fy = req.section.fy;
  for (std::size_t i = from; i < req.ladder.size(); ++i) {
    const RectangleBars& bars = req.ladder[i];
    if (fewer_face_area(bars) < req.least_face || total_area(bars) < req.least_area) continue;
    const int layout = req.layout[i];
    const int d = bars.d;
    if (layout == 2) brief << " KSBF,ID=" << I(4, layout) << I(4, d) << endl;
    const float fd = static_cast<float>(d);
    const float as = static_cast<float>(bar_count(bars)) * 3.1416f * fd * fd * 0.25f;
    const float nu0 = fy * as;
    const float mu = mx > 0.0f || my > 0.0f ? bending_capacity(req.section, bars, mx, my) : 0.0f;
    const float r = mu > 0.0f ? e0 / mu : 0.0f;
    brief << " Nu0,Mu,e0/Mu=" << widened(15, 0, nu0) << widened(15, 0, mu) << E(12, 4, r) << endl;
    const float nu = 1.0f / (1.0f / nu0 + r);
    brief << " 摆法" << I(1, layout) << ",d=" << I(2, d) << ",As=" << widened(7, 0, as) << " 轴拉抗力=" << widened(12, 0, nu) << " N"
          << endl;
    book << "摆法" << I(1, layout) << R"(,\ )" << bars_name(bars) << R"(,\ As=)" << widened(7, 0, as) << R"(,\ $M_u=)"
         << widened(9, 1, mu / 1.0e6f) << R"(kN\bullet m$,\ 轴拉抗力=)" << widened(12, 0, nu) << R"( N\\[9pt])" << endl;
    if (nt <= nu) {
      book << R"(轴拉抗力大于或等于作用拉力，计算完成。\\[9pt])" << endl;
      brief << " 轴拉抗力≥作用拉力，计算完成。" << endl;
      return static_cast<int>(i);
    }
  }
  return -1;
}

TensionDesign BPJRT02(const RecordStore& bank, const TensionRequest& req) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const int key = req.key, start = req.start;
  const float nt = req.nt, mx = req.mx, my = req.my;
  TensionDesign t;
  const int n2 = second_arrangement_count(bank, key);
  const int top = static_cast<int>(req.ladder.size());
  brief << " ND2=" << I(2, n2) << " MAXNS,MAXNA=" << I(3, req.m1) << I(3, req.top) << endl;
  book << "拉力$N=" << widened(15, 0, nt) << " (N) Mx,My=" << widened(12, 0, mx) << R"(,\ )" << widened(12, 0, my)
       << R"( (N\bullet mm)$\\[9pt])" << endl;
  brief << " KSCH=" << I(10, key) << ",拉力N=" << widened(15, 0, nt) << " (N) Mx,My=" << widened(12, 0, mx) << widened(12, 0, my)
        << " (N-mm)" << endl;
  const Eccentricities e0 = tension_eccentricities(req);
  book << R"(对数据库中纵筋布置（摆法）和直径循环，以找出适宜的配筋。\\[9pt])" << endl;
  if (start > top) {
    // Mended: nothing was tried and the design took the bars it was given as the answer.
    brief << " 起始序号IDB=" << I(3, start) << " 大于最大序号MAXNA=" << I(3, top) << ", 没有满足起始要求的标准配筋!"
          << endl;
    failure_block(bank, key);
    t.err = 1;
    return t;
  }
  const float e = std::sqrt(e0.x * e0.x + e0.y * e0.y);
  book << R"(按GB50010-2010第6.2.25条,\ $N\leq\frac{1}{\frac{1}{N_{u0}}+\frac{e_0}{M_u}}$,\ $e_0=\sqrt{e^2_{0x}+e^2_{0y}}=)"
       << widened(9, 1, e) << R"(mm$,\ $M_u$按通过轴向拉力作用点的弯矩平面以全部纵筋计算\\[9pt])" << endl;
  brief << " 按GB50010-2010第6.2.25条, e0=" << widened(9, 1, e) << "mm, Mu按通过轴向拉力作用点的弯矩平面以全部纵筋计算" << endl;
  TensionRequest held = req;
  held.least_face = least_tension_face(req.grade, req.section.fy, req.b * req.h);
  t.least_face = held.least_face;
  t.taken = tension_arrangements(held, static_cast<std::size_t>(std::max(start, 1) - 1));
  if (t.taken < 0) {
    tension_too_large(req, req.ladder.back(), req.layout.back());
    t.err = 1;
  }
  return t;
}

// ------------------------------------------------------------------ the driver

// Mended: moments beyond the usual, which the input data file keeps, gave e0, the ratios
// and the moments of the lines too wide for their fields, printed as asterisks; the
// fields of the lines of the design, its second-order moments and its search widen just
// enough.
void YEQPJ(const RecordStore& bank, const CapacityLookup& database, int module, BiaxialColumn& c, int& ierr,
           BiaxialBars& bars) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const int key = column_key(c.b, c.h);
  const bool listed = KFDSORT(bank, key) == 2;
  float fc = GETFC(static_cast<float>(c.grade));
  const float n = 1000.0f * c.n / (static_cast<float>(c.b) * fc * static_cast<float>(c.h));
  if (module == 212) {
    TEXHEADR(212, "zoq0212.pdf", "双偏压矩形柱承载力计算");
    TEXFIG0101(8, c.b, c.h, 0, 0, 0, 1, 212.0f);
    book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
    book << "$b=" << I(5, c.b) << R"(mm,\ h=)" << I(5, c.h) << R"(mm,\ a_s=40mm,\ h_0=)" << I(5, c.h - 40)
         << R"(mm,\ b_0=)" << I(5, c.b - 40) << R"(mm$\\[9pt])" << endl;
    book << "混凝土C" << I(2, c.grade) << R"(,\ 钢筋)" << I(3, c.steel) << R"(MPa,\ $l_c=)" << widened(7, 2, c.lc)
         << R"(m,\ N=)" << widened(12, 2, c.n) << R"(kN$\\[9pt])" << endl;
    book << "$M_{x2}=" << widened(11, 2, c.mx2) << R"(,\ M_{x1}=)" << widened(11, 2, c.mx1) << R"(,\ M_{y2}=)" << widened(11, 2, c.my2)
         << R"(,\ M_{y1}=)" << widened(11, 2, c.my1) << R"(kN\bullet m$\\[9pt])" << endl;
    if (c.seismic > 0) {
      brief << " 抗震设计, n=N/(Fc×A)=" << widened(12, 2, c.n) << "/(" << widened(5, 1, fc) << "×" << I(4, c.b) << "×" << I(4, c.h)
            << ")=" << widened(6, 3, n) << endl;
      book << R"(抗震设计,\ $n=N/(f_cA)=)" << widened(12, 2, c.n) << "/(" << widened(5, 1, fc) << R"(\times)" << I(4, c.b)
           << R"(\times)" << I(4, c.h) << ")=" << widened(6, 3, n) << R"($\\[9pt])" << endl;
    } else if (c.seismic == 0) {
      book << R"(非抗震设计\\[9pt])" << endl;
    }
    book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
    if (c.seismic > 0 && stopped_at_axial_ratio_ceiling(n, {dlg::kResult2, dlg153::kResult3})) {
      ierr = 1;
      finish_files();
      return;
    }
  }
  book << "由截面尺寸确定的截面尺寸编号为：KSSCH=" << I(9, key) << R"(\\[9pt])" << endl;
  // Mended (GB 50010 11.1.6): S ≤ R/γRE is solved as the static problem γRE S ≤ R, the
  // force multiplied by γRE as well as the moments, as the circular designs do; the
  // moments alone were multiplied and N kept whole, which below the balanced point credits
  // the section with more moment than it carries (400 x 600, C30, bars 400, lc 3 m, N 686.4,
  // Mx2 350, My2 100 kept 10φ18, whose 304.4 kN·m at γRE N fall short of the 304.9 asked;
  // now 10φ20), and in tension set the whole N against the resistance at eccentricities
  // γRE e0. The second-order moments stay those of the actual forces (6.2.4: ζc and
  // e0 = M2/N of N and M as they act; ηns took γRE M2/N), and are then multiplied by γRE.
  const BiaxialColumn actual = c;
  float gamma = 1.0f;
  if (c.seismic > 0) {
    gamma = seismic_factor(n);
    scaled_moments_heading();
    c.mx1 *= gamma;
    c.mx2 *= gamma;
    c.my1 *= gamma;
    c.my2 *= gamma;
    brief << " Mx2=" << widened(11, 2, c.mx2) << ", Mx1=" << widened(11, 2, c.mx1) << ", My2=" << widened(11, 2, c.my2)
          << ", My1=" << widened(11, 2, c.my1) << "kN·m" << endl;
    book << "$M_{x2}=" << widened(11, 2, c.mx2) << R"(,\ M_{x1}=)" << widened(11, 2, c.mx1) << R"(,\ M_{y2}=)" << widened(11, 2, c.my2)
         << R"(,\ M_{y1}=)" << widened(11, 2, c.my1) << R"(kN\bullet m$\\[9pt])" << endl;
    scaled_force_line(gamma, c.n);
    static_problem_follows();
  }
  const int kss = steel_class(c.steel);
  if (listed) {
    const Outcome outcome = design(bank, database, c, actual, gamma, kss, key, bars);
    // Mended: every failure raises the error flag (only an absent section did), which
    // the joint design of module 401 relies on.
    if (outcome != Outcome::designed) ierr = 1;
    // The book's picture of the bars where the design placed them.
    if (outcome == Outcome::designed && module == 212) placed_bars_picture(c.b, c.h, kBiaxialCover, bars.nh, bars.nv);
  } else {
    section_not_in_table(bank, module, c);
    ierr = 1;
  }
  if (module == 212) finish_files();
}

void YEQPJ(const RecordStore& bank, int module, BiaxialColumn& c, int& ierr, BiaxialBars& bars) {
  const CapacityLookup database;
  YEQPJ(bank, database, module, c, ierr, bars);
}

// ------------------------------------------------------------------ registry row

namespace {

void redraw(Shell& s) {
  GpdlgrVars& v = s.fill_vars<GpdlgrVars>();
  GETCOMBO(dlg153::kB, kSectionSizeList, v.B);
  GETCOMBO(dlg153::kH, kSectionSizeList, v.H);
  if (v.B == 250 && v.H > 900) WMessageBox(0, 3, 1, "b=250mm ,h>900mm的柱暂不能配筋！", "警告！");
  v.NBAR = KFDND1(s.bank, column_key(v.B, v.H));
}

}  // namespace

void register_biaxial_columns(Registry& r) {
  r.add_dialog(dialog153());
  // The joint design of module 401 sizes its column bars with this design.
  install_biaxial_design([](const RecordStore& bank, int module, BiaxialColumn& c, int& ierr, BiaxialBars& bars) {
    YEQPJ(bank, module, c, ierr, bars);
  });

  ModuleRow m;
  m.code = 212;
  m.report = "双偏压(拉)柱设计.OUT";
  m.pane_open = dlg153::kOpenHeight;
  m.pane_closed = dlg153::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 153;
  item.height = dlg153::kClosedHeight;
  item.lock = 2;
  item.fill = fill_hook<GpdlgrVars>(212, GPDLGR);
  m.preview.pane_height = dlg153::kClosedHeight;
  m.preview.blank = {dlg::kResult2, dlg153::kResult3, dlg153::kReport};
  m.preview.draw = [](Shell& s) {
    redraw(s);
    const GpdlgrVars& v = s.fill_vars<GpdlgrVars>();
    if (v.B >= 0) first_arrangement_preview(1, v.NBAR, v.B, v.H);
  };
  Sequence& q = m.seq;
  dialog153_steps(q, 212, "ZOQ-212矩形截面柱双向偏心压（拉）计算");
  // Mended: a design that stops with its first result line alone (a section that the
  // bar-layout table lacks, b 1400 from the last item of its list) left the second line
  // as the dialog showed it: blank after a change of a field, but "等待计算" in a dialog
  // opened again, so that the same input gave two different results. The second line is
  // blanked as the calculation begins, as a change of a field blanks it.
  q.order = "R F T Z O E S2 C P";
  q.calc = [](Shell& s) {
    const GpdlgrVars& v = s.calc_vars<GpdlgrVars>();
    BiaxialColumn c{v.B, v.H, v.ICC, v.ISS, v.KDZ, v.LC, v.PJLMIN, v.N, v.MX1, v.MX2, v.MY1, v.MY2, true};
    int ierr = s.ierr;
    BiaxialBars bars;
    YEQPJ(s.bank, 212, c, ierr, bars);
    // The preview shows the bars the design gave, where it placed them.
    if (ierr == 0 && bars.nh > 0) {
      IGrSelect(3, 1003);
      placed_bars_preview(1, v.B, v.H, kBiaxialCover, bars.nh, bars.nv, 212);
    }
  };
  q.report_field = dlg153::kReport;
  r.add(m);
}

}  // namespace zoq
