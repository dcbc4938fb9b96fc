#include "qt/detailing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

#include "column_shear/column_shear.h"
#include "corbels/corbel.h"
#include "corbels/embedded.h"
#include "modules/toolkit.h"
#include "punching/anchorage.h"
#include "punching/local_compression.h"
#include "qt/detailing_spacing.h"
#include "qt/report_lines.h"
#include "shared/ring_dialog.h"
#include "walls/coupling.h"

namespace zoq::detailing {

namespace {

// ------------------------------------------------------------------ the words

using report_lines::compiled;
using report_lines::Numbers;

using Text = report_lines::Report;

class Rules {
 public:
  Rules(const Text& t, Outcome& out) : t_(t), out_(out) {}
  // A figure at least `needed` (within `slack`), or the result lines name the rule.
  void at_least(const std::string& what, double found, double needed, const char* words, double slack = 1e-9) {
    ++out_.compared;
    if (found < needed - slack && !t_.said(compiled(words))) out_.faults.push_back({what, needed, found});
  }
  void at_most(const std::string& what, double found, double most, const char* words, double slack = 1e-9) {
    ++out_.compared;
    if (found > most + slack && !t_.said(compiled(words))) out_.faults.push_back({what, most, found});
  }
  // A rule that holds or not (`needed` and `found` for the message), or the result lines
  // name it.
  void holds(const std::string& what, bool met, double needed, double found, const char* words) {
    ++out_.compared;
    if (!met && !t_.said(std::regex(words))) out_.faults.push_back({what, needed, found});
  }
  // A rule of "不宜": a figure above it passes where the result lines or the brief report
  // name it (a reminder).
  void at_most_or_reminded(const std::string& what, double found, double most, const char* words) {
    ++out_.compared;
    const std::regex w(words);
    if (found > most + 1e-9 && !t_.said(w) && !t_.has(w)) out_.faults.push_back({what, most, found});
  }
  // A figure printed that stands for another worked out (within the half of its last
  // printed digit).
  void printed_as(const std::string& what, double printed, double half, double worked) {
    ++out_.compared;
    if (std::abs(printed - worked) > half + 1e-9) out_.faults.push_back({what, worked, printed});
  }

 private:
  const Text& t_;
  Outcome& out_;
};

double area_of(double d) { return M_PI / 4 * d * d; }

// ------------------------------------------------------------------ columns

// The bars that a column's result names: their area (the four corner bars of their own
// diameter where named), or none.
std::optional<double> column_steel(const Text& t) {
  if (const auto m = t.in_field(dlg::kResult, compiled("([0-9]+)根([0-9]+)\\+ *([0-9]+)根([0-9]+)mm直径钢筋"))) {
    return (*m)[0] * area_of((*m)[1]) + (*m)[2] * area_of((*m)[3]);
  }
  if (const auto m = t.in_field(dlg::kResult, compiled("([0-9]+)根([0-9]+)mm直径钢筋"))) {
    return (*m)[0] * area_of((*m)[1]);
  }
  if (const auto m = t.in_field(dlg::kResult, compiled("配 *([0-9]+)根直径([0-9]+)mm的钢筋"))) {
    return (*m)[0] * area_of((*m)[1]);
  }
  return std::nullopt;
}

// The concrete of a column's section (mm²) as its report gives it.
std::optional<double> column_area(int module, const Text& t) {
  auto rect = [&](const char* pattern) -> std::optional<double> {
    if (const auto m = t.first(compiled(pattern)); m && (*m)[0] > 0 && (*m)[1] > 0) return (*m)[0] * (*m)[1];
    return std::nullopt;
  };
  auto round = [&](const char* pattern, double inner = 0) -> std::optional<double> {
    if (const auto m = t.first(compiled(pattern)); m && (*m)[0] > inner) {
      return M_PI / 4 * ((*m)[0] * (*m)[0] - inner * inner);
    }
    return std::nullopt;
  };
  switch (module) {
    case 201:
      if (auto a = round("DC= *([0-9.]+) *mm")) return a;
      if (auto a = round("^ *D= *([0-9.]+) *mm; *Ac=")) return a;
      return rect("B,H= *([0-9.]+), *([0-9.]+) *mm");
    case 212:
    case 220:
      if (auto a = rect("Bc,Hc= *([0-9.]+) +([0-9.]+)")) return a;
      // Six columns each, run together from 1000 mm up ("1200.01200.0").
      return rect("BC,HC,AC,FC,FCAC=(.{6})(.{6})");
    case 401:
      return rect("b×h= *([0-9]+)× *([0-9]+)");
    case 213:
      return rect("a= *[0-9]+; *b= *([0-9]+); *h= *([0-9]+) *mm");
    case 214:
    case 221:
      return round("a= *[0-9]+; *D= *([0-9]+)");
    case 216:
      if (const std::optional<double> inner = t.field(dlg155::kD1)) return round("a= *[0-9]+; *D= *([0-9]+)", *inner);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The least ratio of all the bars that the report names (per cent): the target ratio, Table
// 8.5.1's as the column takes it, and grade one's of Table 11.4.12-1, which is worked out
// here as well from the bars' grade and whether the column stands at a corner.
std::optional<double> column_least(int module, const Text& t) {
  std::optional<double> least;
  auto raise = [&](double v) { least = std::max(least.value_or(0.0), v); };
  for (const char* pattern : {"全部纵筋最小配筋率ρmin= *([0-9.]+)%", "目标最小配筋率ρ= *([0-9.]+)%",
                              "全部纵向钢筋最小配筋率按GB50010-2010表8\\.5\\.1取 *([0-9.]+)%"}) {
    for (const Numbers& n : t.all(compiled(pattern))) raise(n[0]);
  }
  if (module == 401) {
    const std::optional<double> steel = t.field(1036), concrete = t.field(1035);
    if (steel && concrete) raise(grade_one_least_ratio(static_cast<int>(*steel), t.text(1102) == "1", int(*concrete)));
  }
  return least;
}

void column(int module, const Text& t, Rules& r) {
  const std::optional<double> steel = column_steel(t), area = column_area(module, t);
  if (!steel || !area) return;
  const double ratio = 100 * *steel / *area;
  r.at_most("the largest ratio of 9.3.1 (5 %)", ratio, 5.0, "5%|最大配筋率");
  // A least ratio printed to two decimals stands for one up to 0.005 % below it.
  if (const std::optional<double> least = column_least(module, t)) {
    r.at_least("the least ratio of all the bars", ratio, *least, "最小配筋率", 0.005);
  }
  std::optional<Numbers> printed = t.in_field(dlg::kResult2, compiled("^配筋率= *([0-9.]+)%"));
  if (!printed) printed = t.in_field(dlg::kResult, compiled("直径钢筋,As=[0-9.]+mm\\^2,ρ= *([0-9.]+)%"));
  if (printed) r.printed_as("the ratio printed beside the bars", (*printed)[0], 0.005, ratio);
}

// ------------------------------------------------------------------ coupling beams

void coupling_beam(const Text& t, Rules& r) {
  const std::optional<Numbers> bars =
      t.in_field(dlg::kResult, compiled("配 *([0-9]+)φ([0-9]+),As=([0-9.]+)mm\\^2(?:;ρ=([0-9.]+)%)?"));
  const std::optional<Numbers> bh0 = t.first(compiled("b= *([0-9]+); *h= *([0-9.]+); *a= *[0-9.]+; *h0= *([0-9.]+) mm"));
  const std::optional<double> span = t.field(dlg116::kSpan), h = t.field(dlg116::kH);
  if (!bars || !bh0) return;
  const double steel = (*bars)[0] * area_of((*bars)[1]);
  const double ratio = 100 * steel / ((*bh0)[0] * (*bh0)[2]);
  // The bar tables give a bar's area to 0.1 mm² (201.1 for 16 mm).
  r.printed_as("the area of the bars printed", (*bars)[2], 0.05 + 0.05 * (*bars)[0], steel);
  if ((*bars)[3] > 0) r.printed_as("the ratio printed of the bars named (b h0)", (*bars)[3], 0.005 + 0.0005, ratio);
  if (span && h && *h > 0) {
    const bool seismic = t.text(dlg116::kGrade).find("非抗震") == std::string::npos;
    r.at_most("the largest ratio of JGJ 3 7.2.25", ratio, coupling_largest_ratio(*span / *h, seismic), "最大配筋率");
  }
}

// ------------------------------------------------------------------ embedded parts

void anchors(const Text& t, Rules& r) {
  const std::optional<double> d = t.field(dlg122::kDiameter), z = t.field(dlg122::kZ), n = t.field(dlg122::kLayers);
  const double shear = t.field(dlg122::kV).value_or(0);
  if (!d || !z || !n || *n < 2) return;
  const double s = *z / (*n - 1);
  static const char* spacing_words = "层距.*9\\.7\\.4|9\\.7\\.4.*层距";
  r.at_least("the layer spacing of 9.7.4 (3 d, 45 mm)", s, std::max(3 * *d, 45.0), spacing_words);
  // A part in shear (V of 0.01 kN or more, with or without N and M): V acts along z, so
  // the layers' spacing is b1, along the shear.
  if (std::abs(shear) >= 0.01) {
    r.at_least("the layer spacing along the shear of 9.7.4 (6 d, 70 mm)", s, std::max(6 * *d, 70.0), spacing_words);
    r.at_most("the spacing of 9.7.4 under shear (300 mm)", s, 300, spacing_words);
  }
}

// ------------------------------------------------------------------ embedded parts' straight bars

// The straight anchor bars of every embedded part (1002-1004), as typed: of HRB400 or
// HPB300 (9.7.1, 应), not above 25 mm across and in four layers at most (9.7.4, 不宜). A
// bent bar of 25 mm named in 1003's result ("3根直径25mm") does not name the rule.
void straight_anchors(const Text& t, Rules& r) {
  const std::optional<double> d = t.field(dlg122::kDiameter), n = t.field(dlg122::kLayers),
                              grade = t.field(dlg122::kSteel);
  if (grade) {
    r.holds("the anchor bars' grade of 9.7.1 (HRB400, HPB300)", *grade == 300 || *grade == 400, 400, *grade,
            "9\\.7\\.1");
  }
  if (d) r.at_most("the anchor bars' diameter of 9.7.4 (25 mm)", *d, 25, ">25mm|d>25");
  if (n) r.at_most("the layers of 9.7.4 (four)", *n, 4, "4排|4层|层数>4");
}

// ------------------------------------------------------------------ corbels

// A corbel designed at the height chosen (1001), from its brief report's h, h0 and the
// tension bars As it takes, and the inputs a, b, the bars' grade and the rule of h1: the
// outer edge h1 not below h/3 and 200 mm (9.3.10); the bars of grade 400 or 500, As not
// below four bars of 12 mm and not above 0.6 % of b h0 (9.3.12); where a/h0 is 0.3 or
// more, bent bars not below As/2 and two bars of 12 mm (9.3.13).
void corbel(const Text& t, Rules& r) {
  const std::optional<Numbers> hh0 = t.first(std::regex("^ *h= *([0-9.]+) mm; h0= *([0-9.]+) mm; 局压应力"));
  std::optional<Numbers> as = t.first(std::regex("竖向力所需的纵向受拉钢筋截面积As= *([0-9.]+) mm\\^2"));
  if (!as) as = t.first(std::regex("^ *As= *([0-9.]+) mm\\^2; 1\\.2Fh/Fy="));
  const std::optional<double> a = t.field(dlg119::kA), b = t.field(dlg119::kB);
  if (!hh0 || !a || !b) return;
  const double h = (*hh0)[0], h0 = (*hh0)[1];
  // h and h0 printed to 0.1 mm.
  double h1 = t.text(dlg119::kHalf) == "1" ? h / 2 : t.text(dlg119::kThird) == "1" ? h / 3 : 0;
  if (t.text(dlg119::kGiven) == "1") h1 = t.field(dlg119::kEdge).value_or(0);
  r.at_least("the outer edge h1 of 9.3.10 (h/3, 200 mm)", h1, std::max(h / 3, 200.0), "h1", 0.05);
  if (!as) return;
  if (const std::optional<double> grade = t.field(dlg119::kBarGrade)) {
    r.holds("the bars' grade of 9.3.12 (HRB400, HRB500)", *grade >= 400, 400, *grade, "9\\.3\\.12");
  }
  r.at_least("the four bars of 12 mm of 9.3.12", (*as)[0], 4 * area_of(12), "4φ12|9\\.3\\.12", 0.05);
  r.at_most("the largest ratio of 9.3.12 (0.6 % of b h0)", (*as)[0], 0.006 * *b * h0, "最大配筋", 0.05 + 0.0003 * *b);
  if (!t.has(std::regex("箍筋总面积Ash="))) return;
  const std::optional<Numbers> asb = t.in_field(1028, std::regex("弯起筋Asb= *([0-9.]+)mm"));
  if (*a / h0 >= 0.3 + 1e-6) {
    const double need = std::max((*as)[0] / 2, 2 * area_of(12));
    r.at_least("the bent bars of 9.3.13 (As/2, two of 12 mm)", asb ? (*asb)[0] : 0.0, need, "弯起.*不满足", 0.05);
  }
}

// ------------------------------------------------------------------ indirect reinforcement

// A mesh of L1 wide with N1 upright bars and L2 high with N2 level bars at s: the ratio
// of the two ways' bars per unit length (N1/L1 against N2/L2), s within 30 to 80 mm, and
// (707) the mesh round the loaded area b × h, their centres together.
void mesh(int module, const Text& t, Rules& r) {
  const std::optional<double> l1 = t.field(dlg126::kLength1), n1 = t.field(dlg126::kCount1),
                              l2 = t.field(dlg126::kLength2), n2 = t.field(dlg126::kCount2),
                              s = t.field(dlg126::kSpacing);
  if (!l1 || !n1 || !l2 || !n2 || !s || *l1 <= 0 || *l2 <= 0 || *n1 <= 0 || *n2 <= 0) return;
  // A calculation that counts no mesh has no rule of it.
  if (!t.has(compiled("ρv="))) return;
  const double upright = *n1 / *l1, level = *n2 / *l2;
  r.at_most("the ratio of the mesh's two ways of 6.6.3 (1.5)", std::max(upright / level, level / upright), 1.5, "1\\.5");
  r.at_least("the mesh's spacing of 6.6.3 (30 mm)", *s, 30, "间距");
  r.at_most("the mesh's spacing of 6.6.3 (80 mm)", *s, 80, "间距");
  if (module == 707) {
    const std::optional<double> b = t.field(dlg126::kB), h = t.field(dlg126::kH);
    if (b && h && t.has(compiled("βcor×Fyv"))) {
      r.at_least("the mesh round the loaded area of 6.6.3 (L1 ≥ b)", *l1, *b, "Acor|不计入");
      r.at_least("the mesh round the loaded area of 6.6.3 (L2 ≥ h)", *l2, *h, "Acor|不计入");
    }
  }
}

// A spiral of pitch s round a core dcor under a loaded circle of d.
void spiral(const Text& t, Rules& r) {
  const std::optional<double> d = t.field(dlg126::kB), core = t.field(dlg126::kH), s = t.field(dlg126::kSpacing);
  if (!d || !core || !s || !t.has(compiled("βcor×Fyv"))) return;
  r.at_least("the spiral's pitch of 6.6.3 (30 mm)", *s, 30, "间距|螺距");
  r.at_most("the spiral's pitch of 6.6.3 (80 mm)", *s, 80, "间距|螺距");
  r.at_least("the spiral's core round the loaded area of 6.6.3", *core, *d, "Acor|不计入");
}

// ------------------------------------------------------------------ anchorage zones

// The meshes under a tendon's bearing plate (711: a plate b1 × h1; 712: n circles of D):
// counted where their core L1 × L2 is larger than the loaded area (6.6.3) and their volume
// ratio (n2 l1 + n1 l2) As1/(L1 L2 s) is at least 0.5 % (10.3.8); a mesh counted holds the
// loaded area within it and 6.6.3's ratio of its two ways (1.5) and its spacing (30 to 80
// mm). The area of one bar
// is the one its ratio's line prints, held to the bar's diameter.
void anchorage_mesh(int module, const Text& t, Rules& r) {
  const std::optional<double> l1 = t.field(dlg145::kLength1), n1 = t.field(dlg145::kCount1),
                              l2 = t.field(dlg145::kLength2), n2 = t.field(dlg145::kCount2),
                              s = t.field(dlg145::kSpacing), b = t.field(dlg145::kB), h = t.field(dlg145::kH),
                              plates = t.field(dlg145::kDucts);
  if (!l1 || !n1 || !l2 || !n2 || !s || !b || !h || !plates) return;
  if (*l1 <= 0 || *l2 <= 0 || *n1 <= 0 || *n2 <= 0 || *s <= 0) return;
  // A calculation whose meshes' ratio is not worked out has no rule of them.
  const std::optional<Numbers> as1 = t.first(std::regex("^ =\\[\\( *[0-9]+× *[0-9]+\\+ *[0-9]+× *[0-9]+\\)× *([0-9.]+)\\]/\\["));
  if (!as1) return;
  if (const std::optional<double> d = t.field(dlg145::kDiameter)) {
    r.printed_as("the area of one bar of the mesh", (*as1)[0], 0.05, area_of(*d));
  }
  // The plates' area as the report takes π (3.1416).
  const double loaded = module == 712 ? *plates * 3.1416 / 4 * *b * *b : *b * *h;
  const double core = *l1 * *l2;
  r.at_least("the mesh's core larger than the loaded area of 6.6.3", core, loaded + 1e-6, "Acor≤Al", 0);
  const double rho = (*n2 * *l1 + *n1 * *l2) * (*as1)[0] / (core * *s);
  r.at_least("the meshes' volume ratio of 10.3.8 (0.5 %)", rho, 0.005, "ρv<0\\.5%.*10\\.3\\.8", 1e-12);
  if (core <= loaded || rho < 0.005 - 1e-12) return;
  // A mesh counted holds the loaded area within it, the two concentric (6.6.3): 711's plate
  // b1 × h1, 712's n plates of D side by side across the zone, n D × D at the least.
  const double across = module == 712 ? *plates * *b : *b, up = module == 712 ? *b : *h;
  r.at_least("the mesh round the loaded area of 6.6.3 (L1 ≥ the plates' width)", *l1, across, "未包住");
  r.at_least("the mesh round the loaded area of 6.6.3 (L2 ≥ the plates' height)", *l2, up, "未包住");
  const double upright = *n1 / *l1, level = *n2 / *l2;
  r.at_most("the ratio of the mesh's two ways of 6.6.3 (1.5)", std::max(upright / level, level / upright), 1.5, "两向比.*>1\\.5",
            1e-12);
  r.at_least("the mesh's spacing of 6.6.3 (30 mm)", *s, 30, "间距");
  r.at_most("the mesh's spacing of 6.6.3 (80 mm)", *s, 80, "间距");
}

// ------------------------------------------------------------------ ties

// GB 50010 11.4.15: the legs of a seismic column's ties not farther apart than 200 mm in
// grade one, 250 in grades two and three, 300 in grade four; the legs of a side set
// evenly between its outer legs, whose centres lie 30 mm inside the faces (a tie's cover
// and half its bar).
double greatest_leg_spacing(int grade) { return grade == 1 ? 200 : grade <= 3 ? 250 : 300; }

double leg_spacing(double side, double legs) { return legs > 1 ? (side - 60) / (legs - 1) : side - 60; }

// The legs printed each way over a rectangle b × h, the way round that sets them closest.
void legs_apart(Rules& r, double b, double h, double across, double up, int grade) {
  if (grade < 1 || grade > 4 || b <= 0 || h <= 0 || across < 2 || up < 2) return;
  const double one = std::max(leg_spacing(b, across), leg_spacing(h, up));
  const double other = std::max(leg_spacing(h, across), leg_spacing(b, up));
  r.at_most("the ties' leg spacing of 11.4.15", std::min(one, other), greatest_leg_spacing(grade), "肢距");
}

// The seismic grade of a list's item ("一级" to "四级"; 0 without seismic design).
int grade_of_item(const std::string& item) {
  const char* const names[] = {"一级", "二级", "三级", "四级"};
  for (int g = 1; g <= 4; ++g) {
    if (item.find(names[g - 1]) != std::string::npos) return g;
  }
  return 0;
}

// Column shear (501, 503): the legs each way of a rectangular column's ties.
void column_shear_ties(const Text& t, Rules& r) {
  const std::optional<Numbers> legs = t.first(compiled("X,Y向箍筋肢数为： *([0-9]+), *([0-9]+)"));
  const std::optional<double> b = t.field(dlg131::kB), h = t.field(dlg131::kH);
  if (!legs || !b || !h) return;
  legs_apart(r, *b, *h, (*legs)[0], (*legs)[1], grade_of_item(t.text(dlg131::kSeismic)));
}

// 401: the column of a grade-one frame, its ties of n legs each way.
void column_bars_ties(const Text& t, Rules& r) {
  const std::optional<Numbers> legs = t.first(compiled("箍筋肢数= *([0-9]+);"));
  const std::optional<Numbers> bh = t.first(compiled("b×h= *([0-9]+)× *([0-9]+)"));
  if (legs && bh) legs_apart(r, (*bh)[0], (*bh)[1], (*legs)[0], (*legs)[0], 1);
}

// Joint cores designed (301, 302): the ties of n legs each way, as the columns' dense zone
// (11.6.8), at the grade of the report's "N级构造". (The check 303 takes the legs given and
// prints no rule of their spacing.)
void joint_ties(const Text& t, Rules& r) {
  const std::optional<Numbers> legs = t.first(compiled("([0-9]+)肢,(?:箍筋截面积Asv=|d= *[0-9]+mm;s=)"));
  const std::optional<Numbers> bh = t.first(compiled("b×h= *([0-9]+)(?:mm)?× *([0-9]+)"));
  int grade = 0;
  if (const std::optional<Numbers> g = t.first(compiled("([1-4])级构造"))) grade = static_cast<int>((*g)[0]);
  if (legs && bh) legs_apart(r, (*bh)[0], (*bh)[1], (*legs)[0], (*legs)[0], grade);
}

// ------------------------------------------------------------------ ties given, hoops, boundary elements

// Table 11.4.12-2: the least diameter and the largest spacing of the ties of a seismic
// column's dense ends, the longitudinal bars taken as 20 mm as these modules print (6 d
// and 100 mm at grade one, 8 d and 100 at grade two, 8 d and 150 at grades three and four),
// with its notes: 6 mm at grade three where the section is not above 400 mm, 8 mm at grade
// four where λ is not above 2.
struct DenseZone {
  double diameter = 0;
  double spacing = 0;
};

DenseZone dense_zone(int grade, bool small, double lambda) {
  const double bar = 20;
  switch (grade) {
    case 1: return {10, std::min(6 * bar, 100.0)};
    case 2: return {8, std::min(8 * bar, 100.0)};
    case 3: return {small ? 6.0 : 8.0, std::min(8 * bar, 150.0)};
    default: return {lambda <= 2 ? 8.0 : 6.0, std::min(8 * bar, 150.0)};
  }
}

// The area of a leg of d mm (mm²).
double leg_area(double d) { return M_PI / 4 * d * d; }

// The column shear check with the ties given (502), a rectangle or a circle (b = 0, D in
// h, the equivalent rectangle b = 0.88 D, h0 = 0.8 D of 6.3.15): without seismic design
// the spacing not above 400 mm and the section's least side (9.3.2); with a grade the
// dense ends' ties of Table 11.4.12-2; under tension fyv Asv h0 / s not below 0.36 ft b h0
// (6.3.14, 11.4.8), ft and fyv as the report prints them. A check that ends before its
// capacity (no "Vu" in its second result line) is held to nothing.
void column_shear_check(const Text& t, Rules& r) {
  const std::optional<double> b = t.field(dlg131::kB), h = t.field(dlg131::kH), a = t.field(dlg131::kA),
                              hn = t.field(dlg131::kHn), n = t.field(dlg131::kN), s = t.field(dlg131::kVy),
                              d = t.field(dlg131::kTieDiameter), legs = t.field(dlg131::kLegs);
  if (!b || !h || !a || !hn || !n || !s || !d || !legs || *s <= 0) return;
  if (t.text(dlg::kResult2).find("Vu") == std::string::npos) return;
  const bool circle = *b <= 10;
  const double least = circle ? *h : std::min(*b, *h);
  const double width = circle ? 0.88 * *h : *b, h0 = circle ? 0.8 * *h : *h - *a;
  const int grade = grade_of_item(t.text(dlg131::kSeismic));
  if (grade == 0) {
    r.at_most("the ties' spacing of 9.3.2 (400 mm, the least side)", *s, std::min(400.0, least), "9\\.3\\.2");
  } else {
    const double lambda = 1000 * *hn / (2 * h0);
    const DenseZone zone = dense_zone(grade, least <= 400, lambda);
    r.at_least("the dense ends' tie diameter of Table 11.4.12-2", *d, zone.diameter, "加密区箍筋");
    r.at_most("the dense ends' tie spacing of Table 11.4.12-2", *s, zone.spacing, "加密区箍筋");
  }
  const std::optional<Numbers> strengths = t.first(std::regex("Ft= *([0-9.]+)MPa.*Fyv= *([0-9.]+)MPa"));
  if (*n < 0 && strengths && (*strengths)[1] > 0) {
    // fyv Asv h0 / s ≥ 0.36 ft b h0: the legs' area per unit length against 0.36 ft b / fyv,
    // the tie tables' areas up to 0.8 % above π d²/4 (57.0 mm² for two legs of 6 mm).
    const double asv_s = *legs * leg_area(*d) / *s, needed = 0.36 * (*strengths)[0] * width / (*strengths)[1];
    r.at_least("the ties under tension of 6.3.14 and 11.4.8 (0.36 ft b h0)", asv_s, needed, "0\\.36", 0.01 * needed);
  }
}

// The annular column's hoops (504, two legs φd＠s in its result line): without seismic
// design not above 400 mm, the least side D2 and 15 d of the 20-mm bars the report takes
// (9.3.2), φ6 at least; with seismic design (no grade taken) the dense ends of grade one,
// which every grade meets (Table 11.4.12-2: φ10 at 100 mm).
void ring_hoops(const Text& t, Rules& r) {
  const std::optional<Numbers> hoops = t.in_field(dlg::kResult, std::regex("2肢φ *([0-9]+)＠ *([0-9.]+)mm"));
  const std::optional<double> d2 = t.field(dlg155::kD2);
  if (!hoops || !d2) return;
  const double d = (*hoops)[0], s = (*hoops)[1];
  if (t.text(dlg155::kSeismic) == "1") {
    const DenseZone zone = dense_zone(1, false, 3);
    r.at_least("the dense ends' hoop diameter of Table 11.4.12-2", d, zone.diameter, "加密区");
    r.at_most("the dense ends' hoop spacing of Table 11.4.12-2", s, zone.spacing, "加密区");
  } else {
    r.at_least("the hoops' diameter of 9.3.2 (6 mm)", d, 6, "9\\.3\\.2");
    r.at_most("the hoops' spacing of 9.3.2 (400 mm, D2, 15 d)", s, std::min({400.0, *d2, 15 * 20.0}), "9\\.3\\.2");
  }
}

// A wall's boundary element (1102), read from its report's input lines: the wall not
// thinner than 140 mm (11.7.12-1) and, in a constrained element, the horizontal bars that
// form its hoop not below 8 mm (11.7.15), both "不应"; the hoops not farther apart up the
// wall than 150 mm, the most that 11.7.18-3 allows at any grade with constrained elements
// ("不宜", a reminder the brief report names); and the horizontal bars (the hoop, ④, ⑤)
// counted in ρv at most as 30 % of it (JGJ 3 7.2.15 note), so that the ρv of the result
// is not above ρvt / 0.7 with ρvt that of the ties ② and ③ worked out here from the sizes
// (the core and the ties' lengths of the shape, as the report's formulas name them).
void boundary_element(const Text& t, Rules& r) {
  if (const std::optional<Numbers> bw = t.first(std::regex("墙厚Bw= *([0-9]+)mm"))) {
    r.at_least("the wall's thickness of 11.7.12 (140 mm)", (*bw)[0], 140, "墙厚不满足");
  }
  if (!t.has(std::regex("剪力墙约束边缘构件"))) return;
  const std::optional<Numbers> sizes =
      t.first(std::regex("墙厚Bw= *([0-9]+)mm, 翼墙厚Bf= *([0-9]+)mm, 约束边缘构件长Lc= *([0-9]+)mm"));
  const std::optional<Numbers> bars = t.first(std::regex("墙水平筋直径d= *([0-9.]+)mm, 拉筋直径d= *([0-9.]+)mm"));
  const std::optional<Numbers> groups = t.first(std::regex(
      "②筋 *([0-9]+)根, ③筋 *([0-9]+)根, ④筋 *([0-9]+)根, ⑤筋 *([0-9]+)根, 纵筋保护层厚c= *([0-9]+)mm, "
      "水平筋间距= *([0-9]+)mm"));
  if (!sizes || !bars || !groups) return;
  r.at_least("the horizontal bars' diameter of 11.7.15 (8 mm)", (*bars)[0], 8, "墙水平筋直径不满足");
  const double s = (*groups)[5];
  r.at_most_or_reminded("the hoops' spacing of 11.7.18-3 (150 mm)", s, 150, "箍筋间距的限值.*11\\.7\\.18");
  const std::optional<Numbers> rho = t.in_field(dlg::kResult, std::regex("ρv= *([0-9.]+)%"));
  if (!rho || s <= 0) return;
  const double bw = (*sizes)[0], bf = (*sizes)[1], lc = (*sizes)[2], c = (*groups)[4];
  const double d = (*bars)[0], tie = leg_area((*bars)[1]);
  double core = 0, across_flange = 0, lw = 0;
  if (t.has(std::regex("约束边缘构件：暗柱"))) {
    lw = std::max({std::floor(lc / 2), bw, 400.0});
    core = (lw - c) * (bw - 2 * c);
  } else {
    const bool flange = t.has(std::regex("约束边缘构件：翼墙"));
    lw = std::max(bw, 300.0) + bf;
    const double lf = flange ? (bf < 300 ? bw + 600 : bw + 2 * bf) : bw + std::max(bf, 300.0);
    core = (flange ? lf : lf - c) * (bf - 2 * c) + (c + lw - bf) * (bw - 2 * c);
    across_flange = bf - 2 * c + d;
  }
  if (core <= 0) return;
  // Ties ② across the wall; ③ along the hidden column, or across the flange (the other wall).
  const double along = across_flange > 0 ? across_flange : lw - c + d / 2;
  const double ties = tie * ((*groups)[0] * (bw - 2 * c + d) + (*groups)[1] * along) / (core * s);
  r.at_most("the horizontal bars' share of ρv of JGJ 3 7.2.15 (30 %)", (*rho)[0], 100 * ties / 0.7, "30%",
            0.0005 + 1e-4 * (*rho)[0]);
}

using Reader = std::function<void(const Text&, Rules&)>;

const std::map<int, Reader>& readers() {
  static const std::map<int, Reader> table = [] {
    std::map<int, Reader> t;
    for (int module : {201, 212, 213, 214, 216, 220, 221, 401}) {
      t[module] = [module](const Text& text, Rules& r) { column(module, text, r); };
    }
    t[401] = [](const Text& text, Rules& r) {
      column(401, text, r);
      column_bars_ties(text, r);
    };
    t[301] = joint_ties;
    t[302] = joint_ties;
    t[501] = column_shear_ties;
    t[503] = column_shear_ties;
    t[502] = column_shear_check;
    t[504] = ring_hoops;
    t[1102] = boundary_element;
    t[903] = coupling_beam;
    t[1002] = [](const Text& text, Rules& r) {
      anchors(text, r);
      straight_anchors(text, r);
    };
    t[1001] = corbel;
    t[1003] = straight_anchors;
    t[1004] = straight_anchors;
    t[707] = [](const Text& text, Rules& r) { mesh(707, text, r); };
    t[708] = spiral;
    t[711] = [](const Text& text, Rules& r) { anchorage_mesh(711, text, r); };
    t[712] = [](const Text& text, Rules& r) { anchorage_mesh(712, text, r); };
    return t;
  }();
  return table;
}

}  // namespace

double grade_one_least_ratio(int steel, bool corner, int concrete) {
  double least = corner ? 1.1 : 1.0;
  if (steel == 335) least += 0.1;
  if (steel == 400) least += 0.05;
  if (concrete > 60) least += 0.1;
  return least;
}

double coupling_largest_ratio(double span_ratio, bool seismic) {
  if (!seismic) return 2.5;
  if (span_ratio <= 1.0) return 0.6;
  if (span_ratio <= 2.0) return 1.2;
  if (span_ratio <= 2.5) return 1.5;
  return 2.5;
}

Outcome compare(int module, const std::string& report, const Fields& fields) {
  Outcome out;
  // The spacings of stirrups and ties and the torsion bars (detailing_spacing.cpp).
  spacing::compare(module, report, fields, out);
  const auto it = readers().find(module);
  if (it == readers().end()) return out;
  const Text t(report, fields);
  Rules r(t, out);
  it->second(t, r);
  return out;
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      // C50, HRB400, 1000 × 1200 and 1200 × 1200, a corner column under N 6876 kN, beams of
      // 250 × 600 with As 1050 and A's 525 mm² above and below: 26φ25 (1.064 %) and 28φ25
      // (0.954 %) where Table 11.4.12-1 asks 1.15 %.
      {401,
       {{"401-corner",
         {{1119, "1000"}, {1120, "1200"}, {1035, "6"}, {1036, "2"}, {1043, "6876"}, {1040, "3"}, {1051, "10"},
          {1042, "3"}, {1083, "10"}, {1046, "1050"}, {1047, "525"}, {1048, "1050"}, {1087, "525"}, {1102, "1"}}},
        {"401-corner",
         {{1119, "1200"}, {1120, "1200"}, {1035, "6"}, {1036, "2"}, {1043, "6876"}, {1040, "3"}, {1051, "10"},
          {1042, "3"}, {1083, "10"}, {1046, "1050"}, {1047, "525"}, {1048, "1050"}, {1087, "525"}, {1102, "1"}}}}},
      // b 200, h 400, a 55, ln 900, M 170.3 kN·m: "配 2φ36,As=2035.8mm^2;ρ=2.36%" where 2φ36
      // give 2035.8 / (200 × 345) = 2.95 %, above the 1.5 % of ln/h 2.25 in seismic design.
      {903, {{"903-grade-one", {{1059, "200"}, {1086, "400"}, {1057, "55"}, {1042, "900"}, {1017, "170.3"}}}}},
      // Anchors of 20 mm, C30, HRB400, three layers of two rows over z 120, t 16, V 100 kN
      // alone: 60 mm between the layers along the shear, where 9.7.4 asks 6 d = 120.
      {1002,
       {{"1002-shear",
         {{dlg122::kDiameter, "7"}, {dlg122::kZ, "120"}, {dlg122::kLayers, "3"}, {dlg122::kRows, "2"},
          {dlg122::kThick, "16"}, {dlg122::kV, "100"}, {dlg122::kN, "0"}, {dlg122::kM, "0"}}}}},
      // A plate of 200 × 200 under a mesh of 600 (5 bars) × 150 (10 bars) of 8 mm at 120,
      // Fl 1500 kN: the ways' ratio 8.0 and the spacing 120; a mesh of 150 × 400 at 80 under
      // the plate, Fl 800: narrower than the plate it is counted to confine.
      {707,
       {{"707-unequal-mesh",
         {{dlg126::kLength1, "600"}, {dlg126::kCount1, "5"}, {dlg126::kLength2, "150"}, {dlg126::kCount2, "10"},
          {dlg126::kSpacing, "120"}, {dlg126::kLoad, "1500"}}},
        {"707-unequal-mesh",
         {{dlg126::kLength1, "150"}, {dlg126::kCount1, "5"}, {dlg126::kLength2, "400"}, {dlg126::kCount2, "5"},
          {dlg126::kSpacing, "80"}, {dlg126::kLoad, "800"}}}}},
      // The meshes under a tendon's plate at 6.6.3's limits: 712's plate of 200 under a mesh
      // 250 × 250 at the spacing of 80 mm, 81, 30 and 29; the ways 4 and 6 bars (6/250 against
      // 4/250: 1.5) and the level bars 251 long (1.506); two bars each way over 332 × 332 at
      // 80 in a zone 400 × 400: ρv = 1328 × 33.2/(332² × 80) = 0.5 % of 10.3.8 just, over
      // 333 × 333 0.4985 %. 711's plate 200 × 200 under a mesh 200 × 250 at 80 and 81 mm,
      // and with 8 upright and 15 level bars (15/250 against 8/200: 1.5).
      // The mesh against the plate a millimetre either side (6.6.3): 711's plate 200 × 200
      // under a mesh 199 and 200 wide (no wider is let through), 400 high; 712's plate of 200
      // in a zone 600 × 600 under a mesh 199, 200 and 201 wide and high, and two plates in a
      // zone 400 × 500 under a mesh 399 wide.
      {711,
       {{"711-core-at-1-25-al", {{dlg145::kSpacing, "80"}}},
        {"711-core-at-1-25-al", {{dlg145::kSpacing, "81"}}},
        {"711-core-at-1-25-al", {{dlg145::kCount1, "8"}, {dlg145::kCount2, "15"}}},
        {"711-mesh-narrower-than-the-plate", {{dlg145::kLength1, "199"}}},
        {"711-mesh-narrower-than-the-plate", {{dlg145::kLength1, "200"}}}}},
      {712,
       {{"712-mesh-narrower-than-the-plate", {{dlg145::kLength1, "199"}}},
        {"712-mesh-narrower-than-the-plate", {{dlg145::kLength1, "200"}}},
        {"712-mesh-narrower-than-the-plate", {{dlg145::kLength1, "201"}}},
        {"712-mesh-narrower-than-the-plate", {{dlg145::kLength1, "400"}, {dlg145::kLength2, "199"}}},
        {"712-mesh-narrower-than-the-plate", {{dlg145::kLength1, "400"}, {dlg145::kLength2, "200"}}},
        {"712-mesh-narrower-than-the-plate", {{dlg145::kLength1, "400"}, {dlg145::kLength2, "201"}}},
        {"712-two-plates", {{dlg145::kLength1, "399"}}},
        {"712-one-plate", {{dlg145::kSpacing, "81"}}},
        {"712-one-plate", {{dlg145::kSpacing, "30"}}},
        {"712-one-plate", {{dlg145::kSpacing, "29"}}},
        {"712-one-plate", {{dlg145::kCount1, "4"}, {dlg145::kCount2, "6"}}},
        {"712-one-plate", {{dlg145::kLength1, "251"}, {dlg145::kCount1, "4"}, {dlg145::kCount2, "6"}}},
        {"712-one-plate",
         {{dlg145::kH, "400"}, {dlg145::kH2, "400"}, {dlg145::kLength1, "332"}, {dlg145::kLength2, "332"},
          {dlg145::kCount1, "2"}, {dlg145::kCount2, "2"}}},
        {"712-one-plate",
         {{dlg145::kH, "400"}, {dlg145::kH2, "400"}, {dlg145::kLength1, "333"}, {dlg145::kLength2, "333"},
          {dlg145::kCount1, "2"}, {dlg145::kCount2, "2"}}}}},
      // Circles of D 600 in tension with few ties, C30: two legs of φ8 at 300 mm at grade
      // two (N −2000 kN) and four of φ6.5 at 300 mm without seismic design (N −2000 kN),
      // 0.335 and 0.443 mm²/mm where 0.36 ft b h0 / (fyv h0) asks 1.007; the ties of 400 ×
      // 600 at 400 and 400.01 mm without seismic design (9.3.2), at 100 and 100.01 mm at
      // grade two (Table 11.4.12-2).
      {502,
       {{"502-circle-large-tension", {{dlg131::kLegs, "2"}, {dlg131::kVy, "300"}}},
        {"502-circle-6mm5", {{dlg131::kN, "-2000"}, {dlg131::kVy, "300"}}},
        {"502-worked", {{dlg131::kVy, "400"}}},
        {"502-worked", {{dlg131::kVy, "400.01"}}},
        {"502-seismic-2", {{dlg131::kVy, "100"}}},
        {"502-seismic-2", {{dlg131::kVy, "100.01"}}}}},
      // A hidden column's hoops 150 mm apart up the wall (the most of 11.7.18-3 at grades
      // two and three) and 200 mm (beyond it at every grade).
      {1102, {{"1102-hidden-column", {{1040, "2"}}}, {"1102-hidden-column", {{1040, "3"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

bool has_rule(int module) { return readers().count(module) != 0 || spacing::has_rule(module); }

// The faults that the property finds on main as it stands, each left to its family's mend;
// a mend that meets one makes the test name it as met: its entry goes.
const std::vector<Known>& known() {
  static const std::vector<Known> table = {};
  return table;
}

const Known* known_fault(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && (k.setting.empty() || k.setting == setting) && k.what == what) return &k;
  }
  return nullptr;
}

}  // namespace zoq::detailing
