#include "qt/least_ratio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

#include "beams/bending_dialog.h"
#include "beams/doubly_dialog.h"
#include "beams/endshear.h"
#include "beams/slabbeam.h"
#include "columns/axial_dialog.h"
#include "columns/biaxial_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/two_faces_dialog.h"
#include "columns/uniaxial_dialog.h"
#include "corbels/corbel.h"
#include "cracks/composite.h"
#include "cracks/cracks.h"
#include "cracks/eccentric_and_deflection_dialog.h"
#include "fatigue/fatigue.h"
#include "modules/toolkit.h"
#include "openings/openings.h"
#include "qt/report_lines.h"
#include "torsion/torsion_dialog.h"
#include "twoway_slabs/twoway.h"
#include "walls/coupling.h"
#include "walls/wall.h"

namespace zoq::least_ratio {

using report_lines::compiled;
using report_lines::lines_of;

double ft_of_grade(int grade) {
  static const std::map<int, double> table = {{15, 0.91}, {20, 1.10}, {25, 1.27}, {30, 1.43}, {35, 1.57},
                                              {40, 1.71}, {45, 1.80}, {50, 1.89}, {55, 1.96}, {60, 2.04},
                                              {65, 2.09}, {70, 2.14}, {75, 2.18}, {80, 2.22}};
  const auto it = table.find(grade);
  return it != table.end() ? it->second : 0;
}

double fy_of_grade(int grade) {
  switch (grade) {
    case 300:
      return 270;
    case 335:
      return 300;
    case 400:
      return 360;
    case 500:
      return 435;
    default:
      return 0;
  }
}

double least_ratio(double ft, double fy, bool slab) { return std::max(slab && fy >= 360 ? 0.15 : 0.20, 45 * ft / fy); }

namespace {

// ------------------------------------------------------------------ the words

// A printed number: its value and the half of its last digit (an integer as typed is
// exact).
struct Printed {
  double value = 0, half = 0;
  double hi() const { return value + half; }
};

std::optional<Printed> printed(const std::string& s) {
  static const std::regex number("-?[0-9]+(\\.[0-9]*)?");
  std::smatch m;
  if (!std::regex_search(s, m, number)) return std::nullopt;
  const size_t decimals = m[1].matched ? m.str(1).size() - 1 : 0;
  return Printed{std::atof(m.str(0).c_str()), m[1].matched ? 0.5 * std::pow(10.0, -static_cast<double>(decimals)) : 0};
}

class Text {
 public:
  Text(const std::string& report, const Fields& fields) : lines_(lines_of(report)), fields_(fields) {}

  // The printed figures of the pattern's groups on the last line of the report that has
  // it; none where no line has it.
  std::optional<std::vector<Printed>> last(const std::regex& pattern) const {
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l) {
      if (auto g = groups(*l, pattern)) return g;
    }
    return std::nullopt;
  }
  // Every line's figures of the pattern, in order.
  std::vector<std::vector<Printed>> all(const std::regex& pattern) const {
    std::vector<std::vector<Printed>> out;
    for (const std::string& l : lines_) {
      if (auto g = groups(l, pattern)) out.push_back(*g);
    }
    return out;
  }
  // The figures of the pattern in a result line or another field.
  std::optional<std::vector<Printed>> in_field(int id, const std::regex& pattern) const {
    const auto it = fields_.find(id);
    return it != fields_.end() ? groups(it->second, pattern) : std::nullopt;
  }
  // A dialog field's number as typed (a list's item: its first number); none where the
  // dialog lacks it.
  std::optional<double> field(int id) const {
    const auto it = fields_.find(id);
    if (it == fields_.end()) return std::nullopt;
    const std::optional<Printed> p = printed(it->second);
    return p ? std::optional<double>(p->value) : std::nullopt;
  }
  // Whether the report or a field has the pattern.
  bool has(const std::regex& pattern) const {
    for (const std::string& l : lines_) {
      if (std::regex_search(l, pattern)) return true;
    }
    for (const auto& [id, text] : fields_) {
      if (std::regex_search(text, pattern)) return true;
    }
    return false;
  }

 private:
  static std::optional<std::vector<Printed>> groups(const std::string& text, const std::regex& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, pattern)) return std::nullopt;
    std::vector<Printed> out;
    for (size_t i = 1; i < m.size(); ++i) out.push_back(printed(m.str(i)).value_or(Printed{}));
    return out;
  }

  std::vector<std::string> lines_;
  const Fields& fields_;
};

// ------------------------------------------------------------------ the member

// A face in tension: its bars (mm², as printed) on the area (mm²) that the table's notes
// take, or a ratio printed in per cent (area 100).
struct Face {
  std::string what;
  Printed steel;
  double area = 0;
};

struct Member {
  std::vector<Face> faces;
  double ft = 0, fy = 0;
  bool slab = false;  // a slab, whose bars of 400 and 500 MPa the table's note 2 holds to 0.15 %
};

using Reader = std::function<void(const Text&, Member&)>;

// ft and fy from the grades of two list fields.
void grades(const Text& t, Member& m, int concrete, int steel) {
  if (const std::optional<double> c = t.field(concrete)) m.ft = ft_of_grade(static_cast<int>(*c));
  if (const std::optional<double> s = t.field(steel)) m.fy = fy_of_grade(static_cast<int>(*s));
}

// fy of the term 45 ft/fy where a module takes the bars' modulus and no grade: the largest
// fy of the ordinary bars of that modulus, the term that asks least (2.1e5: 270; 2.0e5:
// 435); none for the moduli of strands and wires.
double fy_of_modulus(double es) {
  if (std::abs(es - 210000) < 1) return 270;
  if (std::abs(es - 200000) < 1) return 435;
  return 0;
}

Printed exact(double v) { return {v, 0}; }

double value(const std::optional<double>& v) { return v.value_or(0); }

// The area of a flexural member's tension bars: b h, less a compression flange narrower
// than the web (the top of a beam with a narrower top part: (b − b'f) h'f is no concrete),
// with a tension flange's overhang (bf − b) hf.
double flexural_area(double b, double h, double top_width = 0, double top_thick = 0, double bottom_width = 0,
                     double bottom_thick = 0) {
  double a = b * h;
  if (top_width > 0 && top_width < b) a -= (b - top_width) * top_thick;
  if (bottom_width > b) a += (bottom_width - b) * bottom_thick;
  return a;
}

// The tension bars of a beam design: the As of its result lines.
Reader beam_design(int concrete, int steel, bool narrower_top) {
  return [=](const Text& t, Member& m) {
    grades(t, m, concrete, steel);
    static const std::regex as("(?:^|[^\"])As=([0-9.]+)(?:mm|;|$)");
    std::optional<std::vector<Printed>> g = t.in_field(dlg::kResult2, as);
    if (!g) g = t.in_field(dlg::kResult, as);
    const double b = value(t.field(dlg105::kB)), h = value(t.field(dlg105::kH));
    if (!g || b <= 0 || h <= 0) return;
    // 101's slab strip (its report's "板0.45×Ft/Fy").
    m.slab = t.has(compiled("板0\\.45×Ft/Fy"));
    const double area =
        narrower_top ? flexural_area(b, h, value(t.field(dlg105::kBf)), value(t.field(dlg105::kHf))) : b * h;
    m.faces.push_back({"As", (*g)[0], area});
  };
}

// The tension bars given to a beam check.
Reader beam_check(int concrete, int steel, int as, bool narrower_top) {
  return [=](const Text& t, Member& m) {
    grades(t, m, concrete, steel);
    const double b = value(t.field(dlg105::kB)), h = value(t.field(dlg105::kH));
    const std::optional<double> given = t.field(as);
    if (!given || b <= 0 || h <= 0) return;
    const double area =
        narrower_top ? flexural_area(b, h, value(t.field(dlg105::kBf)), value(t.field(dlg105::kHf))) : b * h;
    m.faces.push_back({"As", exact(*given), area});
  };
}

// Eccentric tension (205): the bars of both faces that the design ends with (the line
// " As=  1228.6; A"s=   160.3取ρmin×b×h=  480.0 mm^2", each part its last value), As and A's
// each in tension in small eccentricity, As alone in large.
void eccentric_tension_design(const Text& t, Member& m) {
  grades(t, m, dlg128::kConcrete, dlg128::kSteel);
  const double b = value(t.field(dlg128::kB)), h = value(t.field(dlg128::kH));
  const auto g = t.last(compiled("^ *As= *([0-9.]+)(?:[^;]*= *([0-9.]+))?; *A\"s= *([0-9.]+)(?:[^=]*= *([0-9.]+))?"));
  if (!g || b <= 0 || h <= 0) return;
  auto taken = [](const Printed& first, const Printed& raised) { return raised.value != 0 ? raised : first; };
  m.faces.push_back({"As", taken((*g)[0], (*g)[1]), b * h});
  if (t.has(compiled("小偏心受拉"))) m.faces.push_back({"A's", taken((*g)[2], (*g)[3]), b * h});
}

// Eccentric tension checks (206, 223): the bars given, both faces in small eccentricity.
void eccentric_tension_check(const Text& t, Member& m) {
  grades(t, m, dlg128::kConcrete, dlg128::kSteel);
  const double b = value(t.field(dlg128::kB)), h = value(t.field(dlg128::kH));
  const std::optional<double> as = t.field(dlg128::kAs), asp = t.field(dlg128::kAsp);
  // A member that the check takes in tension (a force in compression stops it).
  if (!as || !asp || b <= 0 || h <= 0 || !t.in_field(dlg::kResult, compiled("偏心受拉|偏拉"))) return;
  m.faces.push_back({"As", exact(*as), b * h});
  if (t.has(compiled("小偏心受拉"))) m.faces.push_back({"A's", exact(*asp), b * h});
}

// Symmetric columns in tension (208, 211): As = A's as the design ends with them, on
// the whole section (an I's flanges included).
Reader symmetric_tension(int b_id, int h_id, int bf_id, int hf_id, int concrete, int steel) {
  return [=](const Text& t, Member& m) {
    if (!t.has(compiled("柱受拉"))) return;
    grades(t, m, concrete, steel);
    const double b = value(t.field(b_id)), h = value(t.field(h_id));
    const double bf = bf_id != 0 ? value(t.field(bf_id)) : 0, hf = hf_id != 0 ? value(t.field(hf_id)) : 0;
    const double area = b * h + (bf > b ? 2 * (bf - b) * hf : 0);
    std::optional<Printed> steel_taken;
    if (const auto g = t.last(compiled("As=A\"s= *(-?[0-9.]+) *mm\\^2(?:取.*= *([0-9.]+))?"))) {
      steel_taken = (*g)[1].value != 0 ? (*g)[1] : (*g)[0];
    }
    if (!steel_taken || b <= 0 || h <= 0) return;
    m.faces.push_back({"As = A's", *steel_taken, area});
  };
}

// Axial tension (201): the bars chosen, the fewest on a face where they lie round the
// rectangle as evenly as the four corners let them (⌊(n + 4)/4⌋), on the whole section.
void axial_tension(const Text& t, Member& m) {
  if (value(t.field(dlg102::kForce)) >= 0) return;
  grades(t, m, dlg102::kConcrete, dlg102::kSteel);
  const double b = value(t.field(dlg102::kB)), h = value(t.field(dlg102::kH));
  const auto g = t.in_field(dlg::kResult, compiled("配 *([0-9]+)根直径([0-9]+)mm的钢筋"));
  if (!g || b <= 10 || h <= 0) return;
  const int n = static_cast<int>((*g)[0].value), k = (n + 4) / 4;
  const double d = (*g)[1].value;
  m.faces.push_back({"one side", {k * M_PI / 4 * d * d, 0.05 * k}, b * h});
}

// Biaxial designs in tension (212): the ratio of one face that the result prints.
void biaxial_tension(const Text& t, Member& m) {
  if (value(t.field(dlg153::kN)) >= 0) return;
  grades(t, m, dlg153::kConcrete, dlg153::kSteel);
  if (const auto g = t.in_field(dlg::kResult2, compiled("一侧配筋率= *([0-9.]+)"))) {
    m.faces.push_back({"one side", (*g)[0], 100});
  }
}

// Walls in tension (901): the end bars with the half of the vertical distributed bars that
// the tension side may hold at most, on the wall's b h.
void wall_tension(const Text& t, Member& m) {
  if (value(t.field(dlg115::kN)) >= 0) return;
  grades(t, m, dlg115::kConcrete, dlg115::kEndBars);
  const double b = value(t.field(dlg115::kB)), h = value(t.field(dlg115::kH));
  const auto g = t.in_field(dlg::kResult, compiled("墙端配 *[0-9]+φ[0-9]+;As=([0-9.]+)"));
  const auto web = t.last(compiled("纵向分布钢筋的总面积Asw= *([0-9.]+)"));
  if (!g || b <= 0 || h <= 0) return;
  Printed steel = (*g)[0];
  if (web) steel = {steel.value + (*web)[0].value / 2, steel.half + (*web)[0].half / 2};
  m.faces.push_back({"the end bars and half the web's", steel, b * h});
}

// Coupling beams (903): the bars of each face, a flexural member's on b h.
void coupling_beam(const Text& t, Member& m) {
  grades(t, m, dlg116::kConcrete, dlg116::kBars);
  const double b = value(t.field(dlg116::kB)), h = value(t.field(dlg116::kH));
  const auto g = t.in_field(dlg::kResult, compiled("配 *[0-9]+φ[0-9]+,As=([0-9.]+)"));
  if (g && b > 0 && h > 0) m.faces.push_back({"As = A's", (*g)[0], b * h});
}

// Torsion with bending (601, 603): the bending bars of the tension face, alone held to the
// flexural member's least ratio (9.2.5), on b h.
void torsion_bending(const Text& t, Member& m) {
  grades(t, m, dlg108::kConcrete, dlg108::kBarGrade);
  const double b = value(t.field(dlg108::kB)), h = value(t.field(dlg108::kH));
  std::optional<std::vector<Printed>> g = t.last(compiled("取As= *([0-9.]+)mm"));
  if (!g) g = t.last(compiled("抗弯纵筋As= *([0-9.]+)mm"));
  if (!g) g = t.last(compiled("^ *As= *([0-9.]+)mm\\^2;α1"));
  if (g && b > 0 && h > 0 && value(t.field(dlg108::kM)) > 0) m.faces.push_back({"As", (*g)[0], b * h});
}

// Crack widths of members in tension and in bending (801-804): the bars given, one side
// of an axial tie its half.
Reader crack_check(int module) {
  return [module](const Text& t, Member& m) {
    const bool flange = module == 804;
    const int b_id = flange ? dlg125::kB : dlg113::kB, h_id = flange ? dlg125::kH : dlg113::kH;
    if (const std::optional<double> c = t.field(dlg113::kConcrete)) m.ft = ft_of_grade(static_cast<int>(*c));
    m.fy = fy_of_modulus(value(t.field(dlg113::kEs)));
    const double b = value(t.field(b_id)), h = value(t.field(h_id));
    const std::optional<double> as = t.field(dlg113::kAs);
    if (!as || b <= 0 || h <= 0) return;
    const double area =
        flange ? flexural_area(b, h, 0, 0, value(t.field(dlg125::kBf)), value(t.field(dlg125::kHf))) : b * h;
    m.faces.push_back({module == 801 ? "one side" : "As", exact(module == 801 ? *as / 2 : *as), area});
  };
}

// Composite beams (806, 808): the bars given, on the composite section's b h.
void composite_check(const Text& t, Member& m) {
  grades(t, m, dlg139::kPrecast, dlg139::kSteel);
  if (m.fy == 0) m.fy = fy_of_modulus(value(t.field(dlg139::kEs)));
  const double b = value(t.field(dlg139::kB)), h = value(t.field(dlg139::kH));
  const std::optional<double> as = t.field(dlg139::kAs);
  if (as && b > 0 && h > 0) m.faces.push_back({"As", exact(*as), b * h});
}

// Deflections (807): the bars given, with a tension flange's overhang.
void deflection_check(const Text& t, Member& m) {
  if (const std::optional<double> c = t.field(dlg114::kConcrete)) m.ft = ft_of_grade(static_cast<int>(*c));
  m.fy = fy_of_modulus(value(t.field(dlg114::kEs)));
  const double b = value(t.field(dlg114::kB)), h = value(t.field(dlg114::kH));
  const std::optional<double> as = t.field(dlg114::kAs);
  if (!as || b <= 0 || h <= 0) return;
  m.faces.push_back(
      {"As", exact(*as), flexural_area(b, h, 0, 0, value(t.field(dlg114::kBf)), value(t.field(dlg114::kHf)))});
}

// Fatigue (1201): the bars given, with a bottom flange's overhang.
void fatigue_check(const Text& t, Member& m) {
  grades(t, m, dlg124::kConcrete, dlg124::kBarGrade);
  const double b = value(t.field(dlg124::kB)), h = value(t.field(dlg124::kH));
  const std::optional<double> as = t.field(dlg124::kAs);
  if (!as || b <= 0 || h <= 0) return;
  m.faces.push_back({"As", exact(*as),
                     flexural_area(b, h, 0, 0, value(t.field(dlg124::kBotWidth)), value(t.field(dlg124::kBotThick)))});
}

// Beams with slab and real bars (114): the ratio of each face that the report prints, on
// the area it names (with the slab's overhang in tension under −M).
void slab_beam(const Text& t, Member& m) {
  if (const auto g = t.last(compiled("由Fc=[0-9.]+得Ft= *([0-9.]+)"))) m.ft = (*g)[0].value - (*g)[0].half;
  m.fy = value(t.field(dlg112::kFy));
  for (const char* sign : {"+", "-"}) {
    const std::regex& face = compiled(std::string("^ *\\") + sign + "Mu: ρmin=[^;]*; ρ=[^=]*=([0-9.]+)%");
    for (const auto& g : t.all(face)) m.faces.push_back({std::string(sign) + "Mu", g[0], 100});
  }
}

// Seismic beam ends (115): the bars given at the top and the bottom, each in tension.
void beam_end(const Text& t, Member& m) {
  grades(t, m, dlg117::kConcrete, dlg117::kSteel);
  const double b = value(t.field(dlg117::kB)), h = value(t.field(dlg117::kH));
  const std::optional<double> as = t.field(dlg117::kAs), asp = t.field(dlg117::kAsp);
  if (!as || !asp || b <= 0 || h <= 0) return;
  m.faces.push_back({"As", exact(*as), b * h});
  m.faces.push_back({"A's", exact(*asp), b * h});
}

// Openings (1301): the tension chord's bars As3 and As4, on the chord's b ht.
void opening_chords(const Text& t, Member& m) {
  grades(t, m, dlg127::kConcrete, dlg127::kSteel);
  const double b = value(t.field(dlg127::kB));
  const auto ht = t.last(compiled("Ht= *([0-9.]+) *mm"));
  const auto g = t.in_field(dlg::kResult2, compiled("As3= *([0-9.]+); *As4= *([0-9.]+)"));
  if (!ht || !g || b <= 0) return;
  m.faces.push_back({"As3", (*g)[0], b * (*ht)[0].value});
  m.faces.push_back({"As4", (*g)[1], b * (*ht)[0].value});
}

// Two-way slabs (1401, 1402): every group of bars that the moments ask for, field and
// support, a metre of slab b = 1000 by h (the bars of a simply supported edge are 9.1.6's,
// by detailing).
void slab_bars(const Text& t, Member& m) {
  grades(t, m, dlg130::kConcrete, dlg130::kSteel);
  const double h = value(t.field(dlg130::kThickness));
  m.slab = true;
  if (h <= 0) return;
  for (const auto& g : t.all(compiled("[xy]向(?:跨中|支座)配φ *[0-9]+@ *[0-9]+, 实配Asr= *([0-9.]+)"))) {
    m.faces.push_back({"the slab's bars", g[0], 1000 * h});
  }
}

// Corbels (1001): the tension bars of the result, 9.3.12's 0.20 % and 0.45 ft/fy of b h.
void corbel(const Text& t, Member& m) {
  grades(t, m, dlg119::kConcrete, dlg119::kBarGrade);
  const double b = value(t.field(dlg119::kB));
  const auto h = t.in_field(dlg::kResult, compiled("h= *([0-9.]+)mm;"));
  const auto as = t.in_field(dlg::kResult2, compiled("^As=([0-9.]+)mm"));
  if (h && as && b > 0) m.faces.push_back({"As", (*as)[0], b * (*h)[0].value});
}

const std::map<int, Reader>& readers() {
  static const std::map<int, Reader> table = {
      {101, beam_design(dlg105::kConcrete, dlg105::kSteel, false)},
      {103, beam_design(dlg129::kConcrete, dlg129::kSteel, false)},
      {105, beam_design(dlg105::kConcrete, dlg105::kSteel, false)},
      {107, beam_design(dlg105::kConcrete, dlg105::kSteel, true)},
      {102, beam_check(dlg105::kConcrete, dlg105::kSteel, dlg105::kM, false)},
      {104, beam_check(dlg129::kConcrete, dlg129::kSteel, dlg129::kM, false)},
      {106, beam_check(dlg105::kConcrete, dlg105::kSteel, dlg105::kM, false)},
      {108, beam_check(dlg105::kConcrete, dlg105::kSteel, dlg105::kM, true)},
      {114, slab_beam},
      {115, beam_end},
      {201, axial_tension},
      {205, eccentric_tension_design},
      {206, eccentric_tension_check},
      {223, eccentric_tension_check},
      {208, symmetric_tension(dlg140::kB, dlg140::kH, 0, 0, dlg140::kConcrete, dlg140::kSteel)},
      {211, symmetric_tension(dlg101::kB, dlg101::kH, dlg101::kBf, dlg101::kHf, dlg101::kConcrete, dlg101::kSteel)},
      {212, biaxial_tension},
      {601, torsion_bending},
      {603, torsion_bending},
      {801, crack_check(801)},
      {802, crack_check(802)},
      {803, crack_check(803)},
      {804, crack_check(804)},
      {806, composite_check},
      {808, composite_check},
      {807, deflection_check},
      {901, wall_tension},
      {903, coupling_beam},
      {1001, corbel},
      {1201, fatigue_check},
      {1301, opening_chords},
      {1401, slab_bars},
      {1402, slab_bars},
  };
  return table;
}

// Whether the module says a face is short of its least ratio, in its result lines or its
// brief report.
bool says_not_met(const Text& t) {
  // "…＜ρmin×bh=…, 不满足要求！"; a check that takes the beam's capacity as nothing below
  // its least ratio ("ρ= 0.0016<ρmin= 0.0020 此梁承载力为0！").
  static const std::regex words(
      "配筋率不足|不满足.*最小配筋|最小配筋.*不满足|表8\\.5\\.1.*不满足|不满足.*表8\\.5\\.1|此梁不可用|ρmin.*不满足|"
      "[<＜] *ρmin.*承载力为0");
  return t.has(words);
}

}  // namespace

Outcome compare(int module, const std::string& report, const Fields& fields) {
  Outcome out;
  const auto it = readers().find(module);
  if (it == readers().end()) return out;
  const Text t(report, fields);
  Member m;
  it->second(t, m);
  if (m.ft <= 0 || m.fy <= 0) return out;
  const double needed = least_ratio(m.ft, m.fy, m.slab);
  const bool said = says_not_met(t);
  for (const Face& f : m.faces) {
    if (f.area <= 0) continue;
    ++out.compared;
    const double provided = 100 * f.steel.hi() / f.area;
    if (provided < needed - 1e-9 && !said) {
      out.shortfalls.push_back({"Table 8.5.1 (" + f.what + ")", needed, 100 * f.steel.value / f.area});
    }
  }
  return out;
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      // b 400, h 600, a 40, HRB400, N 345 kN in tension, M 20 kN·m, A's 0, at C50 and C60:
      // small eccentric tension, A's held to 0.2 % (480 mm²) while 45 ft/fy asks 567.0 and
      // 612.0 mm².
      {205,
       {{"205-small", {{1035, "7"}, {1015, "345"}, {1021, "20"}}},
        {"205-small", {{1035, "9"}, {1015, "345"}, {1021, "20"}}}}},
      // The same member checked with As 612 and A's 480 mm² at C60; and at C50 with both
      // faces just below, at and just above 45 ft/fy = 0.23625 % (567.0 mm²): 566 mm² is
      // 0.2358 %, within the last digit of "0.24%" (a comparison printed with two decimals
      // reads "0.24%＜0.24%").
      {206,
       {{"206-small", {{1035, "9"}, {1017, "612"}, {1019, "480"}, {1015, "345"}, {1021, "20"}}},
        {"206-small", {{1035, "7"}, {1017, "566"}, {1019, "566"}, {1015, "345"}, {1021, "20"}}},
        {"206-small", {{1035, "7"}, {1017, "567"}, {1019, "567"}, {1015, "345"}, {1021, "20"}}},
        {"206-small", {{1035, "7"}, {1017, "568"}, {1019, "568"}, {1015, "345"}, {1021, "20"}}}}},
      // A crack check at C80 with bars of 2.0e5 on 250 × 600: 45 × 2.22 / 435 = 0.2297 %
      // (344.5 mm²), As 344 just below it and 345 just above.
      {803, {{"803-least-ratio-at-c80", {{1017, "344"}}}, {"803-least-ratio-at-c80", {{1017, "345"}}}}},
      // Members in tension at the least bars, at the highest grade of concrete their lists
      // hold (C80; 212's C50 with bars of 335), where 45 ft/fy is above 0.20 %.
      {201, {{"201-tension", {{1035, "13"}, {1015, "-100"}}}}},
      {208, {{"208-tension-minimum", {{1035, "13"}}}}},
      {211, {{"211-tension-045ft", {{1035, "13"}}}}},
      {212, {{"212-seismic-tension", {{1035, "6"}, {1036, "1"}}}}},
      {223, {{"223-large", {{1035, "13"}}}}},
      {901, {{"901-tension", {{1035, "13"}}}}},
      {903, {{"903-non-seismic", {{1035, "13"}, {1017, "20"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

bool has_rule(int module) { return readers().count(module) != 0; }

const std::map<int, std::string>& without_rule() {
  static const std::string shear = "designs or checks shear, and has no longitudinal tension bars of its own";
  static const std::string compression =
      "a member in compression: Table 8.5.1 holds its sides to 0.20 % alone, which the provision holds";
  static const std::string circle =
      "its bars lie round a circle, where the table's one side has no face; the whole is held to the compression "
      "rows";
  static const std::string prestressed =
      "a prestressed member: its least steel is its cracking moment's (10.1.17), not Table 8.5.1's";
  static const std::map<int, std::string> table = {
      {109, shear},
      {110, shear},
      {111, shear},
      {116, shear},
      {117, shear},
      {118, shear},
      {119, shear},
      {112, "a deep flexural member: its least ratio is Appendix G's (Table G.0.12)"},
      {113, "a deep flexural member: its least ratio is Appendix G's (Table G.0.12)"},
      {202, compression},
      {203, compression},
      {204, compression},
      {207, compression},
      {209, compression},
      {210, compression},
      {213, compression},
      {218, compression},
      {219, compression},
      {220, compression},
      {401, compression},
      {805, compression},
      {214, circle},
      {215, circle},
      {216, circle},
      {221, circle},
      {222, "checks the shear of a precast column's base joint"},
      {225, "draws the capacity curves of the bars given"},
      {226, "draws the capacity curves of the bars given"},
      {301, "designs a joint core's ties"},
      {302, "designs a joint core's ties"},
      {303, "checks a joint core's ties"},
      {501, shear},
      {502, shear},
      {503, shear},
      {504, shear},
      {602, "checks torsion alone with the bars given"},
      {604, "designs a box's torsion bars and prints no bending bars"},
      {701, shear},
      {702, shear},
      {703, shear},
      {704, shear},
      {705, shear},
      {706, shear},
      {707, "checks local compression"},
      {708, "checks local compression"},
      {709, "checks local compression"},
      {710, "checks local compression"},
      {711, "checks local compression"},
      {712, "checks local compression"},
      {902, shear},
      {904, "checks a coupling beam's stirrups"},
      {905, "checks a coupling beam's diagonal bars"},
      {906, "designs a coupling beam's diagonal bars"},
      {907, "checks a construction joint's slip"},
      {1002, "checks an embedded part's anchors"},
      {1003, "checks an embedded part's anchors"},
      {1004, "checks an embedded part's anchors"},
      {1101, "works out the confinement of a column"},
      {1102, "works out the confinement of a wall's end"},
      {1302, "designs the chords' stirrups"},
      {1501, prestressed},
      {1502, prestressed},
      {1503, prestressed},
      {1504, prestressed},
      {1505, prestressed},
      {1506, prestressed},
  };
  return table;
}

const Known* known_shortfall(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && k.setting == setting && k.what == what) return &k;
  }
  return nullptr;
}

}  // namespace zoq::least_ratio
