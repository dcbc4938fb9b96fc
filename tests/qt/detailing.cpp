#include "qt/detailing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

#include "column_shear/column_shear.h"
#include "corbels/embedded.h"
#include "modules/toolkit.h"
#include "punching/anchorage.h"
#include "punching/local_compression.h"
#include "qt/report_lines.h"
#include "shared/ring_dialog.h"
#include "walls/coupling.h"

namespace zoq::detailing {

namespace {

// ------------------------------------------------------------------ the words

using report_lines::compiled;
using report_lines::lines_of;
using report_lines::numbers;
using report_lines::Numbers;

class Text {
 public:
  Text(const std::string& report, const Fields& fields) : lines_(lines_of(report)), fields_(fields) {}
  std::optional<Numbers> first(const std::regex& pattern) const {
    for (const std::string& l : lines_) {
      if (std::optional<Numbers> n = numbers(l, pattern)) return n;
    }
    return std::nullopt;
  }
  // Every line's figures of the pattern.
  std::vector<Numbers> all(const std::regex& pattern) const {
    std::vector<Numbers> out;
    for (const std::string& l : lines_) {
      if (std::optional<Numbers> n = numbers(l, pattern)) out.push_back(*n);
    }
    return out;
  }
  std::optional<Numbers> in_field(int id, const std::regex& pattern) const {
    const auto it = fields_.find(id);
    return it != fields_.end() ? numbers(it->second, pattern) : std::nullopt;
  }
  // A field's number as typed (a list's item: the number it starts with).
  std::optional<double> field(int id) const {
    const auto it = fields_.find(id);
    if (it == fields_.end() || it->second.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    const size_t at = it->second.find_first_of("-0123456789");
    return std::atof(it->second.c_str() + at);
  }
  std::string text(int id) const {
    const auto it = fields_.find(id);
    return it != fields_.end() ? it->second : std::string();
  }
  bool has(const std::regex& pattern) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return std::regex_search(l, pattern); });
  }
  // Whether a result line (a field's text) has the pattern.
  bool said(const std::regex& pattern) const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const auto& kv) { return std::regex_search(kv.second, pattern); });
  }

 private:
  std::vector<std::string> lines_;
  const Fields& fields_;
};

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
  r.at_most("the anchor bars' diameter of 9.7.4 (25 mm)", *d, 25, "25mm|d>25");
  r.at_most("the layers of 9.7.4 (four)", *n, 4, "4排|4层|层数>4");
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
    t[903] = coupling_beam;
    t[1002] = anchors;
    t[707] = [](const Text& text, Rules& r) { mesh(707, text, r); };
    t[708] = spiral;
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
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

bool has_rule(int module) { return readers().count(module) != 0; }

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
