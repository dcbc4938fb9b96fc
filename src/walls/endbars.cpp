// The end reinforcement of wall piers: the shadow area of the boundary element, the
// minimum steel of JGJ 3-2010 7.2.15 and 7.2.16, the bar-group ladders and the end-bar
// choice, and the diameter picker of the distributed bars and coupling beams.
#include "walls/endbars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "kernel/compaction.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/remedy.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

// Mended: asterisks of the lines of a wall of 9998-9999 mm: every value prints whole
// (widened), as in wallcalc.cpp.

namespace {

// ------------------------------------------------------------------ shadow area

// The area of one end with a flange wider than b: an end column when the flange is at
// least 2b deep, a flange wall otherwise (JGJ 3-2010 7.2.15 for constrained, 7.2.16
// for constructional boundary elements).
float end_area(int ky, int b, float bf, float hf, bool second) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fb = static_cast<float>(b);
  const bool column = hf >= 2.0f * fb;
  if (!second) {
    report << (column ? " 受拉端柱" : " 受拉翼墙") << endl;
    book << (column ? R"(受拉端柱\\[9pt])" : R"(受拉翼墙\\[9pt])") << endl;
  }
  float a = 0.0f;
  const char* brief_text;
  const char* book_text;
  if (column && ky == 0) {
    a = hf * bf;
    brief_text = " 构造边缘构件:端柱高规7.2.16d阴影面积AZD=";
    book_text = "构造边缘构件:端柱高规7.2.16d阴影面积$A_c=";
  } else if (column) {
    a = hf * bf + 300.0f * fb;
    brief_text = " 约束边缘构件:端柱高规7.2.15c阴影面积AZD=";
    book_text = "约束边缘构件:端柱高规7.2.15c阴影面积$A_c=";
  } else if (ky == 0) {
    a = (hf + 300.0f) * fb;
    brief_text = second ? " 构造边缘构件:翼墙高规7.2.16C阴影面积AZD=" : " 构造边缘构件:翼墙高规7.2.16c阴影面积AZD=";
    book_text = second ? "构造边缘构件:翼墙高规7.2.16C阴影面积$A_c=(300+h_f)b_w="
                       : "构造边缘构件:翼墙高规7.2.16c阴影面积$A_c=";
  } else {
    a = std::max(2.0f * hf, 600.0f) * hf + std::max(fb, 300.0f) * fb;
    brief_text = " 约束边缘构件:翼墙高规7.2.15b阴影面积AZD=";
    book_text = "约束边缘构件:翼墙高规7.2.15b阴影面积$A_c=";
  }
  report << brief_text << widened(9, 0, a) << " mm^2" << endl;
  book << book_text << widened(9, 0, a) << R"(mm^2$\\[9pt])" << endl;
  return a;
}

// ------------------------------------------------------------------ ladders

struct Rung {
  float bound;  // the largest area of the row; the row's area unless `area` is given
  int n;
  int d;
  float area = 0.0f;
};

constexpr float kAbove = std::numeric_limits<float>::infinity();

// The first row whose bound is not below `as` and that has at least `least_n` bars of at
// least `least_d` mm; false when none is.
bool climb(std::span<const Rung> rungs, float as, int& d, int& n, float& area, int least_n = 0, int least_d = 0) {
  for (const Rung& r : rungs) {
    if (as <= r.bound && r.n >= least_n && r.d >= least_d) {
      d = r.d;
      n = r.n;
      area = r.area > 0.0f ? r.area : r.bound;
      return true;
    }
  }
  return false;
}

constexpr Rung kFrom4x12[] = {{452, 4, 12},   {615, 4, 14},   {678, 6, 12},   {804, 4, 16},   {904, 8, 12},
                              {923, 6, 14},   {1017, 4, 18},  {1206, 6, 16},  {1231, 8, 14},  {1256, 4, 20},
                              {1527, 6, 18},  {1608, 8, 16},  {1884, 6, 20},  {2036, 8, 18},  {kAbove, 10, 18, 2545}};

constexpr Rung kFrom6x12[] = {{678, 6, 12},     {904, 8, 12},     {923, 6, 14},     {1206, 6, 16},
                              {1231, 8, 14},    {1527, 6, 18},    {1608, 8, 16},    {1884, 6, 20},
                              {2036, 8, 18},    {2513, 8, 20},    {3041, 8, 22},    {3927, 8, 25},
                              {4909, 10, 25},   {5890.8f, 12, 25}, {6872.6f, 14, 25}, {7854.4f, 16, 25},
                              {8836.2f, 18, 25}, {9818, 20, 25},   {10799.8f, 22, 25}, {11781.6f, 24, 25},
                              {12763.4f, 26, 25}, {13745.2f, 28, 25}, {14727, 30, 25}};

constexpr Rung kFrom6x14[] = {{923, 6, 14},  {1206, 6, 16}, {1231, 8, 14}, {1527, 6, 18}, {1608, 8, 16},
                              {1884, 6, 20}, {2036, 8, 18}, {2513, 8, 20}, {3041, 8, 22}, {kAbove, 8, 25, 3927}};

constexpr Rung kFrom6x16[] = {{1206, 6, 16}, {1527, 6, 18}, {1608, 8, 16}, {1884, 6, 20},
                              {2036, 8, 18}, {2513, 8, 20}, {3041, 8, 22}, {kAbove, 8, 25, 3927}};

constexpr Rung kFrom8x16[] = {{1608, 8, 16}, {2011, 10, 16}, {2036, 8, 18}, {2545, 10, 18}, {3142, 10, 20}};

constexpr Rung kFlanged[] = {
    {678, 6, 12},   {904, 8, 12},   {923, 6, 14},   {1131, 10, 12}, {1206, 6, 16},  {1231, 8, 14},  {1356, 12, 12},
    {1527, 6, 18},  {1539, 10, 14}, {1608, 8, 16},  {1846, 12, 14}, {1884, 6, 20},  {2011, 10, 16}, {2036, 8, 18},
    {2281, 6, 22},  {2412, 12, 16}, {2513, 8, 20},  {2545, 10, 18}, {2945, 6, 25},  {3041, 8, 22},  {3054, 12, 18},
    {3142, 10, 20}, {3695, 6, 28},  {3768, 12, 20}, {3801, 10, 22}, {3927, 8, 25},  {4562, 12, 22}, {4826, 6, 32},
    {4909, 10, 25}, {4926, 8, 28},  {5890, 12, 25}, {6107, 6, 36},  {6158, 10, 28}, {6434, 8, 32},  {7390, 12, 28},
    {7540, 6, 40},  {8042, 10, 32}, {8143, 8, 36},  {9652, 12, 32}, {10053, 8, 40}};

// The area of n bars of d mm, as the grade's raise (DNDMIN) computes it.
float group_area(int n, int d) { return static_cast<float>(n) * 0.25f * 3.1416f * static_cast<float>(d * d); }

// The first row of the flange ladder whose bars hold `as` and that has at least `least_n`
// bars of at least `least_d` mm; its area is that of its bars. False when none is.
// Mended: the row's area was its bound, rounded from the bars' (12Φ14 given as 1846.0 for
// 1847.3 mm², 12Φ16 as 2412.0 for 2412.7), and a bound above the bars' area (6Φ18: 1527
// for 1526.8, 10Φ16: 2011 for 2010.6) let an area up to the bound take bars short of it;
// the area is that of the bars, and a row is taken where its bars hold the area.
bool climb_flanged(float as, int& d, int& n, float& area, int least_n = 0, int least_d = 0) {
  for (const Rung& r : kFlanged) {
    const float bars = group_area(r.n, r.d);
    if (as <= bars && r.n >= least_n && r.d >= least_d) {
      d = r.d;
      n = r.n;
      area = bars;
      return true;
    }
  }
  return false;
}

// The bar table of DETDIMA: diameters and the area of one bar.
constexpr int kPickDiameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr float kPickAreas[] = {28.3f,  50.3f,  78.5f,  113.1f, 153.9f, 201.1f, 254.5f,
                                314.2f, 380.1f, 490.9f, 615.8f, 804.2f, 1017.9f, 1256.6f};

// ------------------------------------------------------------------ minimum steel

struct MinimumRow {
  const char* ratio;  // as printed; nullptr for the fixed 452 mm²
  float factor;
  int nmin;
  int idmin;
};

// Rows by grade 1 to 5 (5 non-seismic).
constexpr MinimumRow kConstrainedLeast[] = {
    {"0.012", 0.012f, 8, 16}, {"0.01", 0.01f, 6, 16}, {"0.01", 0.01f, 6, 14}, {"0.008", 0.008f, 6, 14}};
constexpr MinimumRow kStrengthenedLeast[] = {{"0.01", 0.01f, 6, 16},   {"0.008", 0.008f, 6, 14}, {"0.006", 0.006f, 6, 12},
                                        {"0.005", 0.005f, 4, 12}, {nullptr, 0.0f, 4, 12}};
constexpr MinimumRow kOtherZones[] = {{"0.008", 0.008f, 6, 14}, {"0.006", 0.006f, 6, 12}, {"0.005", 0.005f, 6, 12},
                                      {"0.004", 0.004f, 4, 12}, {nullptr, 0.0f, 4, 12}};

// The least diameter of the grade's end bars, as DNDMIN raises them.
int grade_least_diameter(int ky, int nf) {
  if (nf == 1) return 16;
  if (nf == 2) return ky == 1 ? 16 : 14;
  if (nf == 3 && ky == 1) return 14;
  return 12;
}

// The most bars of d mm across a width whose outer bars' centres may lie `span` apart, 50
// mm clear (GB 50010 9.3.1-1); 0 where the span is negative (no room for the cover).
int bars_across(float span, float d) {
  if (span < 0.0f) return 0;
  int k = 1;
  while (k < 100 && clear_spacing_in_row(span, k + 1, d) >= kColumnClearSpacing) ++k;
  return k;
}

// The group fits an end: a bar across the thickness with its cover, its centroid within
// the a taken there (the cover of the first row with it).
bool fits_end(int n, int d, const WallEnd& end) {
  const EndPlacement p = place_end_group(n, d, end);
  return p.across && p.centroid <= static_cast<float>(end.a);
}

bool group_fits(int n, int d, const WallEnd* ends) { return fits_end(n, d, ends[0]) && fits_end(n, d, ends[1]); }

// The decimals that show a centroid beyond the a as beyond it (100.04 beyond 100 as
// "100.04", not "100.0").
int centroid_places(float centroid, int a) { return decimals_below(a, centroid, 1); }

// The words of a group placed in rows at end j, as far as its centroid: "墙端10φ50每排1根
// (净距≥50mm,混凝土规范9.3.1条)共10排，合力点距墙端至少525.0mm>a=200mm".
std::string placed_words(int n, int d, const EndPlacement& p, int j, int a, bool book) {
  const char* symbol = j == 0 ? "a" : "a\"";
  const int places = centroid_places(p.centroid, a);
  Line l;
  l << "墙端" << widened(2, n) << (book ? R"($\Phi$)" : "φ") << widened(2, d) << "每排" << widened(1, p.first_row)
    << "根(净距" << (book ? R"($\geq$)" : "≥") << "50mm,混凝土规范9.3.1条)共" << widened(1, p.rows) << "排，合力点距墙端至少"
    << (book ? "$" : "") << widened(places + 4, places, p.centroid) << "mm>" << symbol << "=" << widened(1, a) << "mm"
    << (book ? "$" : "");
  return l;
}

// The group of the candidates that holds `as_req` with the least group's count and
// diameter and the grade's diameter (even counts up to the 30 bars of the longest ladder)
// and fits both ends (two bars across the thickness at least, with their cover, its
// centroid within the a taken at each end): in the order of the ladders, the least steel
// first, and of equal steel the fewer bars.
// Mended: the candidates were taken the fewest bars first, whatever their steel, while the
// ladders take the least steel (b 250, h 4000, a 100, grade one, N -500: 8φ20, 2513.3 mm²,
// where 12φ16, 2412.7, stands as well), and the fewest bars came to single bars of 50 mm
// (6φ50 in a wall of 200, one a row); the order is the ladders', and a single bar across
// is no group (place_end_group).
std::optional<EndGroup> fitting_group(const WallEnd* ends, float as_req, const WallMinimum& minimum, int ky, int nf) {
  const int least = std::max(minimum.idmin, grade_least_diameter(ky, nf));
  std::optional<EndGroup> best;
  for (int n = std::max(minimum.nmin, 2); n <= 30; n += 2) {
    for (int d : {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}) {
      if (d < least || group_area(n, d) < as_req) continue;
      if (best && !(group_area(n, d) < best->asa)) continue;
      if (!group_fits(n, d, ends)) continue;
      best = EndGroup{n, d, as_req, group_area(n, d), false, 0, 0};
    }
  }
  return best;
}

// The a and a' at which the design, worked again there, takes a group that fits both ends:
// each end that its group does not fit is given the a its centroid needs (whole
// millimetres, on the safe side), the steel is worked out again for it (a larger a
// shortens the lever arm, and the group grows), and so on until the group taken fits,
// at most 40 times. None where the dialog refuses the a (hsw ≤ 0), the design stops, the
// steel does not fit into the end or a bar does not fit across the wall.
// Mended: the a named was that of the group kept at the a typed: taken, the design took
// another group that asked a larger a again (25: "需a≥108.6mm", at 109 10φ20 asked 114.0),
// or the a could not be typed (525 mm: hsw ≤ 0), or the larger a asked more steel than the
// end holds (h 2000: "需a≥465.0mm", at 465 "纵筋量太大，截面放不下").
std::optional<std::pair<int, int>> mending_a(int n, int d, const WallEnd* ends, const EndChoice& c, const SteelAt& redo) {
  WallEnd at[] = {ends[0], ends[1]};
  for (int k = 0; k < 40; ++k) {
    for (WallEnd& end : at) {
      const EndPlacement p = place_end_group(n, d, end);
      if (!p.across) return std::nullopt;
      if (p.centroid > static_cast<float>(end.a)) end.a = static_cast<int>(need_up(p.centroid, 0));
    }
    const std::optional<RequiredSteel> steel = redo(at[0].a, at[1].a);
    if (!steel) return std::nullopt;
    const EndGroup g = ladder_group(steel->as_req, c);
    if (g.overflow) return std::nullopt;
    if (group_fits(g.n, g.d, at) || fitting_group(at, steel->as_req, c.minimum, c.ky, c.nf)) {
      return std::make_pair(at[0].a, at[1].a);
    }
    n = g.n;
    d = g.d;
  }
  return std::nullopt;
}

// The least thickness above `from` at which bars of d mm stand one more across the wall
// than at `from`, two at least: each with its cover d to the face, 50 mm clear between
// them (9.3.1-1), 3d + k (d + 50) for k + 1 bars.
int thicker_for(int from, int d) {
  const int k = std::max(1, bars_across(static_cast<float>(from - 3 * d), static_cast<float>(d)));
  return std::max(3 * d + k * (d + 50), from + 1);
}

// The thickness, a and a' at which the design, worked again there by `at`, takes a group
// that stands at both ends: the wall made thicker, to each b at which the bars of the
// group taken stand one more across it, with at each the a and a' that the group's
// centroid needs there (as mending_a), at most 40 thicknesses; none where none does up to
// `widest`, the thickest wall that the dialog takes.
struct WallMend {
  int b = 0, a = 0, ap = 0;
};
std::optional<WallMend> mending_thickness(int n, int d, const WallEnd* ends, const WallAt& at, int widest) {
  int b = ends[0].b;
  for (int step = 0; step < 40; ++step) {
    b = thicker_for(b, d);
    if (b > widest) return std::nullopt;
    WallEnd here[] = {ends[0], ends[1]};
    for (WallEnd& end : here) end.b = b;
    for (int k = 0; k < 40; ++k) {
      const std::optional<EndBars> e = at(b, here[0].a, here[1].a);
      if (!e || e->overflow) break;
      if (!e->misfit) return WallMend{b, here[0].a, here[1].a};
      n = e->n;
      d = e->d;
      bool moved = false;
      bool stands = true;
      for (WallEnd& end : here) {
        const EndPlacement p = place_end_group(n, d, end);
        if (!p.across) stands = false;
        if (stands && p.centroid > static_cast<float>(end.a)) {
          end.a = static_cast<int>(need_up(p.centroid, 0));
          moved = true;
        }
      }
      if (!stands || !moved) break;
    }
  }
  return std::nullopt;
}

// The remedy of a group that fits no end as it stands (need_words from "需"; remedy_words
// after "，" in a line): the thickness, where the wall is to be thicker, and the a and a'
// that mend it with it, each named where it is to change ("，需a≥109mm,a\"≥109mm", "，需b≥
// 300mm,a≥120mm"), or, where nothing does, that the section is to be changed.
// Mended: where no a mended, the wall was to be thicker ("应加大墙厚") at the a typed,
// which its cover failed as well (a 10); the thickness is named with the a it asks.
std::string need_words(const EndBars& e, const WallEnd* ends, bool book) {
  struct Name {
    int figure;
    bool named;
    const char *first, *book_first, *next, *book_next;
  };
  const Name names[] = {
      {e.need_b, e.need_b > 0, "需b≥", R"(需$b\geq )", ",b≥", R"(,$b\geq )"},
      {e.need_a, e.need_a > ends[0].a, "需a≥", R"(需$a\geq )", ",a≥", R"(,$a\geq )"},
      {e.need_ap, e.need_ap > ends[1].a, "需a\"≥", R"(需$a"\geq )", ",a\"≥", R"(,$a"\geq )"}};
  Line l;
  bool first = true;
  for (const Name& n : names) {
    if (!n.named) continue;
    l << (first ? (book ? n.book_first : n.first) : (book ? n.book_next : n.next)) << widened(1, n.figure) << "mm"
      << (book ? "$" : "");
    first = false;
  }
  return l;
}

std::string remedy_words(const EndBars& e, const WallEnd* ends, bool book) {
  if (!e.mended) return "，增大a及墙厚均不满足，请修改截面";
  return "，" + need_words(e, ends, book);
}

// The group of the end bars held to both ends: where its bars do not fit (their cover,
// or their centroid beyond the a taken at an end), the first of the candidates that fits
// both (fitting_group); where none does, the group stays and the files say what is not
// met and the a and a' that mend it. Null ends take the group as it is.
// Mended: the group was taken whatever its a (a = a' 25: 8φ25, cover 12.5 mm).
// Mended: the group was held to the cover of its a alone, as though all its bars stood
// in one row at a: b 200, a 200 gave 10φ50, of which one fits across 200 mm with its
// cover, ten rows 100 mm apart whose centroid lies 525 mm from the end, not at the 200
// mm that h0 = h - a takes. The rows keep 9.3.1-1's 50 mm clear.
// Mended: the candidates were more bars of a smaller diameter alone (b 250, h 3000, C55,
// a 100, N -100: 8φ25 kept with "合力点不满足,需a≥103.1mm" where 6φ28, centroid 81 mm,
// fits); fewer, larger bars are candidates too.
void fit_group(EndBars& e, const WallEnd* ends, float as_req, const EndChoice& c, const EndRedo* redo) {
  if (ends == nullptr || group_fits(e.n, e.d, ends)) return;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int a = std::min(ends[0].a, ends[1].a);
  const float fd = static_cast<float>(e.d);
  const float cover = static_cast<float>(a) - fd / 2.0f;
  const bool covered = cover_holds(static_cast<float>(a), fd);
  if (const std::optional<EndGroup> g = fitting_group(ends, as_req, c.minimum, c.ky, c.nf)) {
    if (!covered) {
      report << " 纵筋保护层a-d/2=" << widened(5, 1, cover) << "mm<d=" << widened(2, e.d)
             << "mm(混凝土规范8.2.1条)，改配" << widened(2, g->n) << "φ" << widened(2, g->d) << endl;
      book << "纵筋保护层$a-d/2=" << widened(5, 1, cover) << "mm<d=" << widened(2, e.d)
           << R"(mm$(混凝土规范8.2.1条)，改配)" << widened(2, g->n) << R"($\Phi$)" << widened(2, g->d) << R"(\\[9pt])" << endl;
    } else {
      const int j = fits_end(e.n, e.d, ends[0]) ? 1 : 0;
      const EndPlacement p = place_end_group(e.n, e.d, ends[j]);
      report << " " << placed_words(e.n, e.d, p, j, ends[j].a, false) << "，改配" << widened(2, g->n) << "φ"
             << widened(2, g->d) << endl;
      book << placed_words(e.n, e.d, p, j, ends[j].a, true) << "，改配" << widened(2, g->n) << R"($\Phi$)"
           << widened(2, g->d) << R"(\\[9pt])" << endl;
    }
    e.n = g->n;
    e.d = g->d;
    e.asa = g->asa;
    return;
  }
  e.misfit = true;
  e.cover_short = !covered;
  for (int j = 0; j < 2; ++j) {
    if (!place_end_group(e.n, e.d, ends[j]).across) e.thickness_needed = static_cast<float>(4 * e.d + 50);
  }
  // The a and a' that mend the group; where none do (or its bars stand not two across the
  // wall), the thickness with the a and a' it asks.
  // Mended: the thickness named was that of the bars kept (需b≥150mm of 50 mm bars), at
  // which the group's centroid then lay beyond a ("合力点不满足,应加大墙厚"), and "应加大墙
  // 厚" left the a whose cover failed too (a 10); each remedy names every figure to change.
  if (redo != nullptr) {
    std::optional<std::pair<int, int>> m;
    if (e.thickness_needed == 0.0f) m = mending_a(e.n, e.d, ends, c, redo->steel);
    if (m) {
      e.mended = true;
      e.need_a = m->first;
      e.need_ap = m->second;
    } else if (const std::optional<WallMend> w = mending_thickness(e.n, e.d, ends, redo->wall, redo->widest)) {
      e.mended = true;
      e.need_b = w->b;
      e.need_a = w->a;
      e.need_ap = w->ap;
    }
  }
  if (!covered) {
    report << " 纵筋保护层a-d/2=" << widened(5, 1, cover) << "mm<d=" << widened(2, e.d) << "mm，不满足混凝土规范8.2.1条"
           << remedy_words(e, ends, false) << endl;
    book << "纵筋保护层$a-d/2=" << widened(5, 1, cover) << "mm<d=" << widened(2, e.d) << "mm$，不满足混凝土规范8.2.1条"
         << remedy_words(e, ends, true) << R"(\\[9pt])" << endl;
  }
  for (int j = 0; j < 2; ++j) {
    const EndPlacement p = place_end_group(e.n, e.d, ends[j]);
    if (!p.across) {
      // Said once where both ends are as thin.
      if (j == 1 && !place_end_group(e.n, e.d, ends[0]).across && ends[1].bf == ends[0].bf && ends[1].hf == ends[0].hf) {
        continue;
      }
      const int b = ends[j].b;
      report << " 墙端纵筋φ" << widened(2, e.d) << ": 墙厚b=" << widened(1, b) << "mm<4d+50=" << widened(1, 4 * e.d + 50)
             << "mm(每排两根,各有保护层d,净距50mm)，不满足混凝土规范8.2.1条、9.3.1条" << remedy_words(e, ends, false) << endl;
      book << R"(墙端纵筋$\Phi$)" << widened(2, e.d) << "：墙厚$b=" << widened(1, b) << "mm<4d+50=" << widened(1, 4 * e.d + 50)
           << R"(mm$(每排两根,各有保护层$d$,净距50mm)，不满足混凝土规范8.2.1条、9.3.1条)" << remedy_words(e, ends, true)
           << R"(\\[9pt])" << endl;
      continue;
    }
    // A group in one row needs the a of its cover, said above; a second end like the
    // first, at the same a, is said with it.
    if (p.centroid <= static_cast<float>(ends[j].a) || p.rows == 1) continue;
    if (j == 1 && ends[1].a == ends[0].a && ends[1].bf == ends[0].bf && ends[1].hf == ends[0].hf &&
        !fits_end(e.n, e.d, ends[0])) {
      continue;
    }
    report << " " << placed_words(e.n, e.d, p, j, ends[j].a, false) << "，不满足" << remedy_words(e, ends, false) << endl;
    book << placed_words(e.n, e.d, p, j, ends[j].a, true) << "，不满足" << remedy_words(e, ends, true) << R"(\\[9pt])"
         << endl;
  }
}

// The words of the result line for a group kept where it does not fit: its cover, its
// centroid at either end, or its bars that stand not two across the wall, with the
// thickness, a and a' that mend it, or that the section is to be changed.
std::string short_words(const EndBars& e, const WallEnd* ends) {
  if (!e.misfit) return {};
  Line l;
  if (e.thickness_needed > 0.0f) {
    l << ";保护层,净距不满足";
  } else {
    l << (e.cover_short ? ";保护层,合力点不满足" : ";合力点不满足");
  }
  l << "," << (e.mended ? need_words(e, ends, false) : std::string("请修改截面"));
  return l;
}

// The result lines of a group: the book line, the brief-report line and the result text.
void write_group(float as_star, EndBars& e, const WallEnd* ends) {
  calc_book() << "墙端配$" << widened(2, e.n) << R"(\Phi)" << widened(2, e.d) << R"(,\ A_s=A"_s=)"
              << widened(7, 1, e.asa) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 计算得As=A\"s=" << widened(12, 1, as_star) << "; AsR=" << widened(8, 1, e.asr) << " mm^2,墙端配"
                 << widened(2, e.n) << "φ" << widened(2, e.d) << ",As=" << widened(7, 1, e.asa) << "mm^2" << endl;
  e.text = squeezed(Line() << "计算得As=A\"s=" << widened(12, 1, as_star) << "mm^2墙端配" << widened(2, e.n) << "φ"
                           << widened(2, e.d) << ";As=" << widened(7, 1, e.asa) << "mm^2",
                    2);
  const std::string words = ends != nullptr ? short_words(e, ends) : std::string();
  if (words.empty()) return;
  std::string line = std::string(rtrim(e.text)) + words;
  // The words whole in the 95 bytes of the field: where they would pass them, the area
  // given goes from the line (the book and the brief report keep it).
  if (gbk_width(line) > 95) {
    line = std::string(rtrim(squeezed(Line() << "计算得As=A\"s=" << widened(12, 1, as_star) << "mm^2墙端配" << widened(2, e.n)
                                             << "φ" << widened(2, e.d),
                                      2))) +
           words;
  }
  e.text = fixed(line, 95);
}

// The steel does not fit into the end: the area alone, in both files and the result.
// Mended: the area of an enormous axial force or of a very slender wall printed asterisks;
// its field is written wider.
void write_overflow(float as_req, EndBars& e) {
  e.overflow = true;
  brief_report() << " A\"s=" << widened(12, 1, as_req) << ",纵筋量太大，截面放不下。" << endl;
  calc_book() << "$A_{sbar}=" << widened(12, 1, as_req) << R"(mm^2$纵筋量太大，截面放不下。\\[9pt])" << endl;
  e.text = fixed(Line() << "As=" << widened(12, 1, as_req) << ",纵筋量太大，截面放不下。", 95);
}

}  // namespace

// ------------------------------------------------------------------ shadow area

float CALAZD(int ky, int b, float bf, float bfb, float hf, float hfb, float plain_length) {
  const float fb = static_cast<float>(b);
  if (bf <= fb && bfb <= fb) {
    const float ac = fb * std::max({fb, 400.0f, plain_length});
    brief_report() << " 高规7.2.15-16阴影面积AZD=" << widened(9, 0, ac) << " mm^2" << endl;
    calc_book() << "高规7.2.15-16阴影面积$A_c=" << widened(9, 0, ac) << R"(mm^2$\\[9pt])" << endl;
    return ac;
  }
  float a1 = 0.0f;
  float a2 = 0.0f;
  if (bf > fb) a1 = end_area(ky, b, bf, hf, false);
  if (bfb > fb) {
    brief_report() << " 受压端柱翼墙" << endl;
    calc_book() << R"(受压端柱翼墙\\[9pt])" << endl;
    a2 = end_area(ky, b, bfb, hfb, true);
  }
  return std::max(a1, a2);
}

// ------------------------------------------------------------------ minimum steel

WallMinimum WASMIN(int ky, int nf, int kr, float ac) {
  const int grade = std::clamp(nf, 1, 5);
  // Mended: a constrained boundary element of a non-seismic wall had no minimum at all
  // (As,min and the minimum diameter unset); it takes the constructional minimum of
  // JGJ 3-2010 7.2.16-5 that non-seismic walls have, 4 bars of 12 mm and 452 mm².
  const bool constrained = ky == 1 && grade <= 4;
  const MinimumRow& row = constrained ? kConstrainedLeast[grade - 1]
                          : kr == 1   ? kStrengthenedLeast[grade - 1]
                                      : kOtherZones[grade - 1];
  const char* brief_prefix;
  const char* book_prefix;
  if (constrained) {
    brief_prefix = " 约束边缘构件, 据高规7.2.15-2条, ";
    book_prefix = R"(约束边缘构件,\ 据高规7.2.15-2条,\ )";
  } else if (kr == 1) {
    brief_prefix = row.ratio != nullptr ? " 构造边缘构件, 据高规表7.2.16, " : " 构造边缘构件, 据高规7.2.16-5, ";
    book_prefix = row.ratio != nullptr ? R"(构造边缘构件,\ 据高规表7.2.16,\ )" : R"(构造边缘构件,\ 据高规7.2.16-5,\ )";
  } else {
    brief_prefix = row.ratio != nullptr ? " 非底部加强区, 据高规表7.2.16, " : " 非底部加强区, 据高规7.2.16-5, ";
    book_prefix = row.ratio != nullptr ? R"(非底部加强区,\ 据高规表7.2.16,\ )" : R"(非底部加强区,\ 据高规7.2.16-5,\ )";
  }
  WallMinimum m;
  m.nmin = row.nmin;
  m.idmin = row.idmin;
  if (row.ratio == nullptr) {
    m.as_min = 452.0f;
    brief_report() << brief_prefix << "As,min=452mm^2" << endl;
    calc_book() << book_prefix << R"($A_{s,min}=452mm^2$\\[9pt])" << endl;
  } else {
    m.as_min = row.factor * ac;
    brief_report() << brief_prefix << "As,min=" << row.ratio << "×" << widened(9, 0, ac) << "="
                   << widened(7, 1, m.as_min) << "mm^2" << endl;
    calc_book() << book_prefix << "$A_{s,min}=" << row.ratio << R"(\times)" << widened(9, 0, ac) << "="
                << widened(7, 1, m.as_min) << R"(mm^2$\\[9pt])" << endl;
  }
  return m;
}

// ------------------------------------------------------------------ ladders

void DETDIMA4(int& d, int& n, float as, float& asr) { climb(kFrom4x12, as, d, n, asr); }

void DETDA612(int& overflow, int& d, int& n, float as, float& asr) {
  overflow = climb(kFrom6x12, as, d, n, asr) ? 0 : 1;
}

void DETDA614(int& d, int& n, float as, float& asr) { climb(kFrom6x14, as, d, n, asr); }

void DETDA616(int& d, int& n, float as, float& asr) { climb(kFrom6x16, as, d, n, asr); }

void DETDIMA8(int& d, int& n, float as, float& asr) { climb(kFrom8x16, as, d, n, asr); }

bool FDNBAST(float as, int& d, int& n, float& asa) { return climb_flanged(as, d, n, asa); }

void DNDMIN(int ky, int nf, int& d, int n, float& asa) {
  int least = 0;
  if (nf == 1) least = 16;
  if (nf == 2) least = ky == 1 ? 16 : 14;
  if (nf == 3 && ky == 1) least = 14;
  if (nf >= 4) least = 12;
  if (d < least) {
    d = least;
    asa = group_area(n, d);
  }
  if (nf >= 4 && asa < 452.0f) asa = 452.0f;
}

bool DETDIMA(int& d, int n, float as, float& asr, int least, int most) {
  for (int i = 0; i < 14 && kPickDiameters[i] <= most; ++i) {
    d = kPickDiameters[i];
    if (d < least) continue;
    asr = static_cast<float>(n) * kPickAreas[i];
    if (asr >= as) return true;
  }
  return false;
}

float picked_bar_area(int d) {
  for (int i = 0; i < 14; ++i) {
    if (kPickDiameters[i] == d) return kPickAreas[i];
  }
  return 0.0f;
}

// ------------------------------------------------------------------ end-bar choice

// Mended: a group stood one bar across where the wall held no two (b 200, 10φ50 one to a
// row in ten rows), which no hoop of the boundary element ties; two across are the least.
EndPlacement place_end_group(int n, int d, const WallEnd& end) {
  EndPlacement p;
  const float fd = static_cast<float>(d);
  p.pitch = fd + kColumnClearSpacing;
  float x = 1.5f * fd;
  float moment = 0.0f;
  for (int left = n; left > 0; x += p.pitch) {
    // A row within the flange's depth, its cover to the flange's inner face with it,
    // spreads across the flange.
    const bool in_flange = end.bf > static_cast<float>(end.b) && x + 1.5f * fd <= end.hf;
    const float width = in_flange ? end.bf : static_cast<float>(end.b);
    const int k = bars_across(width - 3.0f * fd, fd);
    if (k < 2) {
      p.across = false;
      return p;
    }
    const int here = std::min(k, left);
    if (p.rows == 0) p.first_row = here;
    moment += static_cast<float>(here) * x;
    left -= here;
    ++p.rows;
  }
  p.centroid = moment / static_cast<float>(n);
  return p;
}

EndGroup ladder_group(float as_req, const EndChoice& c) {
  const WallMinimum& minimum = c.minimum;
  EndGroup g;
  g.n = minimum.nmin;
  g.d = minimum.idmin;
  g.asr = as_req;
  int overflow = 0;
  if (minimum.nmin == 4) {
    DETDIMA4(g.d, g.n, as_req, g.asr);
  } else if (minimum.nmin == 6 && minimum.idmin == 12) {
    DETDA612(overflow, g.d, g.n, as_req, g.asr);
  } else if (minimum.nmin == 6 && minimum.idmin == 14) {
    DETDA614(g.d, g.n, as_req, g.asr);
  } else if (minimum.nmin == 6 && minimum.idmin == 16) {
    DETDA616(g.d, g.n, as_req, g.asr);
  } else if (minimum.nmin == 8) {
    DETDIMA8(g.d, g.n, as_req, g.asr);
  }
  g.ladder_n = g.n;
  g.ladder_d = g.d;

  if (c.bf > static_cast<float>(c.b)) {
    // Mended: the flange ladder was asked for As* and so never saw the minimum steel
    // As,min of the end; it is asked for the required area max(As*, As,min). Above its
    // last row (8 bars of 40 mm) the steel does not fit, as at a rectangular end.
    int d = g.d;
    int n = g.n;
    float asa = 0.0f;
    if (!FDNBAST(as_req, d, n, asa)) {
      g.overflow = true;
      return g;
    }
    DNDMIN(c.ky, c.nf, d, n, asa);
    // Mended: the row of the area could have fewer bars than the minimum group that the
    // lines above have stated (6Φ22 where 8 bars are asked for) or thinner ones that the
    // grade's raise leaves (12Φ12 where 14 mm are asked for); JGJ 3-2010 7.2.15 and
    // 7.2.16 (GB 50010 11.7.18 and 11.7.19) ask for both. The group is then the first
    // row of the ladder that holds the area, the count and the diameter.
    if (n < minimum.nmin || d < minimum.idmin) {
      if (!climb_flanged(as_req, d, n, asa, minimum.nmin, minimum.idmin)) {
        g.overflow = true;
        return g;
      }
      DNDMIN(c.ky, c.nf, d, n, asa);
    }
    g.d = d;
    g.n = n;
    g.asa = asa;
    return g;
  }
  // Mended: the group was enlarged only up to As*, so that a minimum steel beyond the
  // last row of the ladder was not given; it is enlarged up to max(As*, As,min).
  const float fn = static_cast<float>(g.n);
  int d = g.d;
  if (fn * 3.1416f * static_cast<float>(d * d) / 4.0f < as_req) {
    const float need = std::sqrt(4.0f * as_req / (3.1416f * fn));
    d = 0;
    for (int stocked : {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}) {
      if (static_cast<float>(stocked) >= need) {
        d = stocked;
        break;
      }
    }
  }
  // Mended: where even bars of 50 mm fell short, the ladder's smaller group was given as
  // the design; the steel does not fit into the end, as above the last row of a ladder.
  if (overflow == 1 || d == 0) {
    g.overflow = true;
    return g;
  }
  g.d = d;
  g.asa = fn * static_cast<float>(g.d * g.d) * 3.1416f / 4.0f;
  return g;
}

EndBars choose_end_bars(float as_star, float as_req, const WallMinimum& minimum, float bf, int b, int ky, int nf,
                        const WallEnd* ends, const EndRedo* redo) {
  const EndChoice c{minimum, bf, b, ky, nf};
  const EndGroup g = ladder_group(as_req, c);
  EndBars e;
  e.n = g.n;
  e.d = g.d;
  e.asr = g.asr;
  if (g.overflow) {
    write_overflow(as_req, e);
    return e;
  }
  if (bf <= static_cast<float>(b)) {
    brief_report() << " 钢筋不小于, 墙端配" << widened(2, g.ladder_n) << "φ" << widened(2, g.ladder_d) << "mm" << endl;
  }
  e.asa = g.asa;
  fit_group(e, ends, as_req, c, redo);
  write_group(as_star, e, ends);
  return e;
}

}  // namespace zoq
