#include "qt/provision.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

#include "beams/axialshear.h"
#include "beams/endshear.h"
#include "beams/shear.h"
#include "column_bars/column_bars.h"
#include "column_shear/column_shear.h"
#include "columns/circular_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "joints/joint_dialog.h"
#include "modules/toolkit.h"
#include "openings/openings.h"
#include "qt/report_lines.h"
#include "shared/ring_dialog.h"
#include "torsion/torsion_dialog.h"
#include "twoway_slabs/twoway.h"
#include "walls/coupling.h"
#include "walls/coupling_diagonal_brace.h"
#include "walls/wall.h"

namespace zoq::provision {

Fields fields_of(const Dialog& d) {
  Fields out;
  for (const auto& [id, f] : d.fields) {
    if (f.ctl == nullptr) continue;
    switch (f.ctl->kind) {
      case ControlKind::Integer:
      case ControlKind::Real:
      case ControlKind::Spin:
      case ControlKind::Text:
      case ControlKind::Result:
        out[id] = f.text;
        break;
      case ControlKind::Menu:
        if (f.selected >= 1 && f.selected <= static_cast<int>(f.items.size())) out[id] = f.items[f.selected - 1];
        break;
      case ControlKind::CheckBox:
      case ControlKind::Radio:
        out[id] = f.checked ? "1" : "0";
        break;
      default:
        break;
    }
  }
  return out;
}

namespace {

using report_lines::compiled;

// ------------------------------------------------------------------ printed figures

// A figure as printed: the values it may stand for, from its last digit rounded either
// way (183. is 182.5 to 183.5). An exact number (a count of legs, a bar's diameter, π)
// has no width. Sums, products and quotients keep the bounds, so that a quantity worked
// from printed figures holds the true one.
struct Figure {
  double lo = 0, hi = 0;
  double mid() const { return (lo + hi) / 2; }
};

Figure exact(double v) { return {v, v}; }

// The bounds of the four products or quotients of the ends.
Figure bounds(double a, double b, double c, double d) {
  return {std::min(std::min(a, b), std::min(c, d)), std::max(std::max(a, b), std::max(c, d))};
}

Figure operator+(Figure a, Figure b) { return {a.lo + b.lo, a.hi + b.hi}; }
Figure operator*(Figure a, Figure b) { return bounds(a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi); }
Figure operator*(double k, Figure a) { return exact(k) * a; }

// A quotient by a figure that may be 0 or less (a spacing printed "0.") may be anything.
Figure operator/(Figure a, Figure b) {
  if (b.lo <= 0) return {-INFINITY, INFINITY};
  return bounds(a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi);
}

// The number that starts a text (blanks before it skipped): its value and the half of
// its last printed digit (183. is 182.5 to 183.5, 0.549 is 0.5485 to 0.5495).
std::optional<Figure> number_at(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  size_t digits = 0, decimals = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i])) != 0) {
      ++digits;
      if (point) ++decimals;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  const double v = std::atof(std::string(s.substr(start, i - start)).c_str());
  // A number without a point is an integer as such (a count of bars, a diameter, a
  // spacing in whole millimetres): exact.
  const double half = point ? 0.5 * std::pow(10.0, -static_cast<double>(decimals)) : 0.0;
  return Figure{v - half, v + half};
}

// The area of a bar of diameter d (mm²). The bar tables round it to 0.1 mm² (50.3 for
// 8 mm, 33.2 for 6.5 mm): the figure takes that much either way.
Figure bar(Figure d) {
  const Figure a = (M_PI / 4) * d * d;
  return {a.lo - 0.05, a.hi + 0.05};
}

// The text of a dialog field (empty where the dialog has none).
std::string text(const Fields& f, int id) {
  const auto it = f.find(id);
  return it != f.end() ? it->second : std::string();
}

// The figures of a pattern's groups, where the text has it.
using Groups = std::vector<Figure>;
std::optional<Groups> match(const std::string& text, const std::regex& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) return std::nullopt;
  Groups g;
  for (size_t i = 1; i < m.size(); ++i) g.push_back(number_at(m.str(i)).value_or(Figure{}));
  return g;
}

// ------------------------------------------------------------------ the report

class Report {
 public:
  explicit Report(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  // The figure printed after `label` where it last stands.
  std::optional<Figure> last(std::string_view label) const {
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l) {
      const size_t at = l->rfind(label);
      if (at != std::string::npos) return number_at(std::string_view(*l).substr(at + label.size()));
    }
    return std::nullopt;
  }

  // The figure printed after `label` where it first stands.
  std::optional<Figure> first(std::string_view label) const {
    for (const std::string& l : lines_) {
      const size_t at = l.find(label);
      if (at != std::string::npos) return number_at(std::string_view(l).substr(at + label.size()));
    }
    return std::nullopt;
  }

  // The figure after the last "=" of the last line that has `label`: the result of a
  // formula written out.
  std::optional<Figure> result(std::string_view label) const {
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l) {
      if (l->find(label) == std::string::npos) continue;
      return number_at(std::string_view(*l).substr(l->rfind('=') + 1));
    }
    return std::nullopt;
  }

  // Whether a line has the text.
  bool has(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  // The figures of the pattern's groups on the last line that has it.
  std::optional<Groups> last_match(const std::regex& pattern) const {
    const size_t at = last_line(pattern);
    return at < lines_.size() ? match(lines_[at], pattern) : std::nullopt;
  }

  // The last line that has the pattern (the number of lines where none has it).
  size_t last_line(const std::regex& pattern) const {
    for (size_t i = lines_.size(); i-- > 0;) {
      if (std::regex_search(lines_[i], pattern)) return i;
    }
    return lines_.size();
  }

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// A dialog field's number, exact as typed (a list's item: the number it starts with).
std::optional<Figure> field(const Fields& f, int id) {
  const auto it = f.find(id);
  if (it == f.end()) return std::nullopt;
  return exact(std::atof(it->second.c_str()));
}

// ------------------------------------------------------------------ the checks

class Checks {
 public:
  // The provision covers the requirement.
  void at_least(const std::string& what, std::optional<Figure> provided, std::optional<Figure> required) {
    if (!provided || !required) return;
    ++out_.compared;
    if (provided->hi < required->lo) out_.shortfalls.push_back({what, required->mid(), provided->mid()});
  }
  // A spacing (or another figure of the provision) within its limit.
  void at_most(const std::string& what, std::optional<Figure> provided, std::optional<Figure> limit) {
    if (!provided || !limit) return;
    ++out_.compared;
    if (provided->lo > limit->hi) out_.shortfalls.push_back({what, limit->mid(), provided->mid()});
  }
  Outcome out_;
};

using Rule = std::function<void(const Report&, const Fields&, Checks&)>;

struct ModuleRule {
  std::vector<int> modules;
  Rule rule;
};

// ------------------------------------------------------------------ the rules

// Stirrups of n legs of diameter d at spacing s: Asv/s = n·π d²/4 / s.
Figure per_length(Figure legs, Figure area, Figure s) { return legs * area / s; }

// Beam stirrups (109, 118): the legs of the dialog, of the diameter the report names
// last (raised to the least diameter where the design raises it), at the spacing the
// design ends with (by detailing, by the least ratio, or by the shear), against the
// Asv/s it works out and the least ratio it names.
Rule beam_stirrups(int legs_field) {
  return [legs_field](const Report& r, const Fields& f, Checks& c) {
    const std::optional<Figure> legs = field(f, legs_field), d = r.last("箍筋直径="), b = r.first(" b=");
    std::optional<Figure> s = r.last("mm^2/mm; s=");
    if (r.has("最小配箍率定的s=")) s = r.last("最小配箍率定的s=");
    if (r.has("按构造配箍, 箍筋")) s = r.last("间距=");
    if (!legs || !d || !s || !b) return;
    const Figure asv_s = per_length(*legs, bar(*d), *s);
    c.at_least("Asv/s", asv_s, r.last("Asv/s="));
    c.at_least("ρsv,min", 100.0 * asv_s / *b, r.last("ρsvmin="));
  };
}

// The start of the line of a check that tries n bars of diameter d ("  8根28mm As=").
std::string trial(const Groups& bars) {
  return "^ *" + std::to_string(std::lround(bars[0].mid())) + "根" + std::to_string(std::lround(bars[1].mid())) +
         "mm As=";
}

// The least ratio of all bars that a column design names: Table 8.5.1's (or a seismic
// grade's) and the target ratio of the dialog, in per cent.
void least_ratio(const Report& r, Checks& c, std::optional<Figure> ratio) {
  c.at_least("the least ratio of Table 8.5.1", ratio, r.last("表8.5.1取"));
  c.at_least("the target least ratio", ratio, r.last("目标最小配筋率ρ="));
  c.at_least("the least ratio of the seismic grade", ratio, r.last("全部纵筋最小配筋率ρmin="));
}

// Biaxial columns (212, 213, 220): the bars chosen pass the check of 6.2.21 that the
// report writes for them (N/Nu not above 1), carry the least ratios it names, and a
// face's bars are not below 0.2 % of the section (Table 8.5.1).
void biaxial_bars(const Report& r, const Fields&, Checks& c) {
  // The bars of the tables' arrangement, or those that the check of 6.2.21 takes
  // after it, whichever the report writes last.
  static const std::regex tables("bars *([0-9]+)D([0-9]+) As= *[0-9.]+ ρs?= *([0-9.]+)[(]?%[)]?,ρss?= *([0-9.]+)");
  static const std::regex checked("取 *([0-9]+)根([0-9]+)mm直径钢筋");
  // Corner bars thicker than the others (213): their ratios alone.
  static const std::regex corners("[0-9]+根[0-9]+\\+ *[0-9]+根[0-9]+mm直径钢筋");
  const size_t t = r.last_line(tables), k = r.last_line(checked), none = r.lines().size();
  const size_t corner = r.last_line(corners);
  std::optional<Groups> m;
  std::optional<Figure> ratio, face;
  if (const std::optional<Groups> both = r.last_match(compiled("配筋率= *([0-9.]+)%, 一侧配筋率= *([0-9.]+)%"))) {
    ratio = (*both)[0];
    face = (*both)[1];
  }
  if (corner != none && (t == none || corner > t) && (k == none || corner > k)) {
    least_ratio(r, c, ratio);
    c.at_least("one face's ratio 0.2 %", face, exact(0.2));
    return;
  }
  if (t != none && (k == none || t > k)) {
    m = r.last_match(tables);
    ratio = (*m)[2];
    face = (*m)[3];
  } else if (k != none) {
    m = r.last_match(checked);
  } else {
    return;
  }
  if (const std::optional<Groups> check = r.last_match(compiled(trial(*m) + ".*N/Nu= *([0-9.]+)"))) {
    c.at_most("N/Nu of 6.2.21", (*check)[0], exact(1));
  }
  least_ratio(r, c, ratio);
  c.at_least("one face's ratio 0.2 %", face, exact(0.2));
}

// Circular and annular columns (214, 216, 221): the bars chosen carry the area the
// design works out (where no check of Appendix E decides), pass that check where the
// report writes it for them (Mu not below N ei; Nu not below N in tension), and carry
// the least ratios it names.
void circular_bars(const Report& r, const Fields&, Checks& c) {
  const std::optional<Groups> m = r.last_match(compiled("bars *([0-9]+)D([0-9]+) As= *[0-9.]+mm\\^2,ρ= *([0-9.]+)%"));
  if (!m) return;
  const Figure as = (*m)[0] * bar((*m)[1]);
  if (r.has("验算: ")) {
    if (const std::optional<Groups> check = r.last_match(compiled(trial(*m) + ".*Mu= *([0-9.]+)kN·m"))) {
      c.at_least("Mu not below N ei", (*check)[0], r.last("N×ei="));
    }
    if (const std::optional<Groups> check = r.last_match(compiled(trial(*m) + ".*Nu= *([0-9.]+)kN 满足"))) {
      // In seismic design the check takes γRE N (11.1.6).
      std::optional<Groups> n = r.last_match(compiled("γRE×N= *-([0-9.]+)kN"));
      if (!n) n = r.last_match(compiled("N= *-([0-9.]+) M2="));
      if (n) c.at_least("Nu not below N", (*check)[0], (*n)[0]);
    }
  } else {
    c.at_least("As", as, r.result("折减后纵筋面积As="));
    c.at_least("As", as, r.result("As=s1×Fc×Ac/Fy="));
  }
  least_ratio(r, c, (*m)[2]);
}

// Column shear (501, 504): the ties the design ends with against the Asv/s that the
// shear asks for in its direction, and the ratio ρv against those of λv and of 11.4.17:
// rectangular columns in seismic design give the dense zone and the spacing outside it
// (the legs of the y direction), circular and annular ones n legs φd＠s, and without
// seismic design the legs' area at the spacing the shear asks for.
void column_ties(const Report& r, const Fields&, Checks& c) {
  std::optional<Figure> need;
  if (const std::optional<Groups> m = r.last_match(compiled("^ +=\\s*(-?[0-9.]+)mm\\^2/mm"))) need = (*m)[0];
  if (const std::optional<Groups> m = r.last_match(compiled("Asvy/s= *-?[0-9.]+; *(-?[0-9.]+)"))) need = (*m)[0];
  if (const std::optional<Groups> m = r.last_match(compiled("; Asvy/s= *(-?[0-9.]+)"))) need = (*m)[0];
  if (const std::optional<Figure> y = r.last("Asv/sY=")) need = y;
  if (!need) return;
  const std::optional<Figure> rho_lv = r.last("相应的配箍率ρv=");
  std::optional<Figure> rho_min = r.last("ρv,min=");
  if (rho_min) rho_min = 100.0 * *rho_min;
  const std::optional<Groups> legs = r.last_match(compiled("X,Y向箍筋肢数为： *([0-9]+), *([0-9]+)"));
  if (const std::optional<Groups> m = r.last_match(
          compiled("HDZ *[0-9.]+ d *([0-9]+) s *([0-9.]+); λv= *[0-9.]+ ρv= *([0-9.]+)%.*非加密区s= *([0-9.]+)mm"))) {
    if (!legs) return;
    const Figure set = (*legs)[1] * bar((*m)[0]);
    c.at_least("Asv/s of the dense zone", set / (*m)[1], need);
    c.at_least("Asv/s outside the dense zone", set / (*m)[3], need);
    c.at_least("ρv of λv", (*m)[2], rho_lv);
    c.at_least("ρv,min of 11.4.17", (*m)[2], rho_min);
  } else if (const std::optional<Groups> m = r.last_match(compiled("配([0-9]+)肢φ *([0-9]+)＠([0-9.]+)"))) {
    c.at_least("Asv/s", (*m)[0] * bar((*m)[1]) / (*m)[2], need);
    const std::optional<Figure> rho = r.last("ρv=");
    if (r.last_match(compiled("＠[0-9.]+ρv="))) {
      c.at_least("ρv of λv", rho, rho_lv);
      c.at_least("ρv,min of 11.4.17", rho, rho_min);
    }
  } else if (const std::optional<Groups> m =
                 r.last_match(compiled("Y向箍筋截面积(?:=|和间距分别为：) *([0-9.]+)mm\\^2"))) {
    const Figure area = (*m)[0];
    std::optional<Figure> s = r.last("非加密间距=受剪需要的间距s=");
    if (!s) {
      if (const std::optional<Groups> m = r.last_match(compiled("×\\s*([0-9.]+)\\)=\\s*[0-9.]+%"))) s = (*m)[0];
    }
    if (s) c.at_least("Asv/s", area / *s, need);
  }
}

// Torsion (601, 603, 604): a leg of the web's ties at the spacing taken carries the
// torsion's Ast1/s and its share of the shear's Asv/s (n legs), and the n legs the
// least ratio ρsv,min of the report.
void torsion_ties(const Report& r, const Fields& f, Checks& c) {
  const std::optional<Figure> legs = field(f, dlg108::kLegs), leg = r.first("单肢箍面积="), b = r.first(" b=");
  std::optional<Figure> s = r.last("计算出箍筋间距St=");
  if (r.has("采用的箍筋间距s=")) s = r.last("采用的箍筋间距s=");
  if (r.has("采用箍筋间距s=")) s = r.last("采用箍筋间距s=");
  // The spacing taken, where the report stops at the one worked out.
  if (const std::optional<Groups> m = match(text(f, dlg108::kTieLine), compiled("采用s= *([0-9]+)mm"))) s = (*m)[0];
  if (!legs || !leg || !s) return;
  const Figure per_leg = *leg / *s;
  if (const std::optional<Groups> m = r.last_match(compiled("Asv/s= *([0-9.]+);? *Ast1/s= *([0-9.]+)"))) {
    c.at_least("Ast1/s + Asv/s / n", per_leg, (*m)[1] + (*m)[0] / *legs);
  } else if (const std::optional<Figure> shear = r.result("Asv/s=[V"), st = r.last("计算出箍筋间距St="); shear && st) {
    c.at_least("Ast1/s + Asv/s / n", per_leg, *leg / *st + *shear / *legs);
  } else {
    c.at_least("Ast1/s", per_leg, r.last("Ast1/s="));
  }
  if (b) c.at_least("ρsv,min", 100.0 * *legs * per_leg / *b, r.last("ρsv,min="));
}

const std::vector<ModuleRule>& rules() {
  static const std::vector<ModuleRule> table = {
      {{109}, beam_stirrups(dlg106::kLegs)},
      {{118}, beam_stirrups(dlg144::kLegs)},
      // Seismic beam ends (115): the stirrups of the result line (diameter, legs and
      // spacing by the grade) against the Asv/s and the least ratio of the report.
      {{115},
       [](const Report& r, const Fields& f, Checks& c) {
         const std::optional<Groups> m =
             match(text(f, dlg::kResult2), compiled("箍筋φ *([0-9]+);肢数=([0-9]+);s= *([0-9.]+);"));
         const std::optional<Figure> b = r.first(" b=");
         if (!m || !b) return;
         const Figure asv_s = per_length((*m)[1], bar((*m)[0]), (*m)[2]);
         c.at_least("Asv/s", asv_s, r.last("Asv/s="));
         c.at_least("ρsv,min", 100.0 * asv_s / *b, r.last("ρsvmin="));
       }},
      // Axial columns (201): the bars chosen against the area the axial force asks for
      // (again with the bars' area taken from the concrete above 3 %), against the least
      // ratio, and a face's bars against 0.2 % of the section (Table 8.5.1); in tension
      // against N/fy.
      {{201},
       [](const Report& r, const Fields&, Checks& c) {
         if (const std::optional<Groups> m = r.last_match(compiled("([0-9]+)φ([0-9]+)钢筋"))) {
           const Figure as = (*m)[0] * bar((*m)[1]);
           c.at_least("A's by N/(0.9φ)", as, r.result("=["));
           if (const std::optional<Groups> again = r.last_match(compiled("N/\\(0\\.9φ\\)=.*As= *(-?[0-9.]+)"))) {
             c.at_least("A's by N/(0.9φ)", as, (*again)[0]);
           }
           c.at_least("A's of the least ratio", as, r.last("PJLMIN*AC="));
           c.at_least("one face's ratio 0.2 %", r.last("单侧配筋率ρs="), exact(0.2));
         }
         if (const std::optional<Groups> m = r.last_match(compiled("选配 *([0-9]+)根直径([0-9]+)mm的钢筋"))) {
           c.at_least("As=N/fy", (*m)[0] * bar((*m)[1]), r.result("As=N/fy="));
         }
       }},
      // Spiral columns (203): the spiral at the spacing taken, as the area Ass0 =
      // π dcor Ass1 / s, against the Ass0 that the axial force asks for; the spacing
      // within 80 mm (6.2.16).
      {{203},
       [](const Report& r, const Fields&, Checks& c) {
         const std::optional<Figure> s = r.last("取s="), dcor = r.last("dcor="), d = r.last("箍筋直径=");
         if (!s || !dcor || !d) return;
         c.at_least("Ass0", exact(M_PI) * *dcor * bar(*d) / *s, r.result("Ass0=[ "));
         c.at_most("s within 80 mm", *s, exact(80));
       }},
      {{212, 213, 220}, biaxial_bars},
      {{214, 216, 221}, circular_bars},
      // Joint cores (301, 302): the ties within the joint's effective width at the
      // spacing taken, against the Asvj/s that the joint shear leaves to them: the one
      // the report writes, or RS / (fyv (hb0 - a's)).
      {{301, 302},
       [](const Report& r, const Fields&, Checks& c) {
         const std::optional<Figure> rs = r.last("RS=(0.85*Vje-RVjc)=");
         const std::optional<Groups> s = r.last_match(compiled(" d *[0-9.]+mm; s *([0-9]+)mm; λv"));
         std::optional<Figure> asvj = r.result("Asvj=Asv×bj/bc=");
         if (!asvj) asvj = r.last("箍筋截面积Asv=");
         // A joint whose ties cannot carry the shear says so and asks for a larger section.
         if (!rs || !s || !asvj || r.has("请增大截面")) return;
         std::optional<Figure> need;
         if (const std::optional<Groups> written = r.last_match(compiled("^ +=\\s*(-?[0-9.]+)mm\\^2/mm"))) {
           need = (*written)[0];
         } else if (const std::optional<Figure> fyv = r.first("Fyv="), lever = r.first("Hb0-a\"s="); fyv && lever) {
           need = 1000.0 * *rs / (*fyv * *lever);
         }
         c.at_least("Asvj/s", *asvj / (*s)[0], need);
       }},
      // Column bars and ties from the beams' bars (401): the bars as a biaxial design
      // gives them; the ties of the dense zone and those outside it against the Asv/s
      // of the column's shear, and the ratio ρv of the dense zone against the one of its
      // λv.
      {{401},
       [](const Report& r, const Fields& f, Checks& c) {
         biaxial_bars(r, f, c);
         const std::optional<Groups> t =
             r.last_match(compiled("箍筋肢数= *([0-9]+); 箍直径 *([0-9]+)mm; 间距 *([0-9.]+)mm.*ρv= *([0-9.]+) %"));
         if (!t) return;
         const Figure legs = (*t)[0] * bar((*t)[1]);
         const std::optional<Figure> need = r.last("需要的箍筋Asv/s=");
         c.at_least("Asv/s of the dense zone", legs / (*t)[2], need);
         if (const std::optional<Figure> outside = r.last("非加密区箍筋间距=")) {
           c.at_least("Asv/s outside the dense zone", legs / *outside, need);
         }
         c.at_least("ρv of λv", (*t)[3], r.last("相应的配箍率ρv="));
       }},
      {{501, 504}, column_ties},
      // Two-way column shear (503): the ties each way, at the spacing of the dense zone
      // and at the one outside it (the design shear holds over the clear height), against
      // the Asv/s of that way; the ratio ρv against the one of λv.
      {{503},
       [](const Report& r, const Fields&, Checks& c) {
         const std::optional<Groups> need = r.last_match(compiled("Asv/sX= *([0-9.]+); Asv/sY= *([0-9.]+)"));
         const std::optional<Groups> legs = r.last_match(compiled("X,Y向箍筋肢数为： *([0-9]+), *([0-9]+)"));
         if (!need || !legs) return;
         std::optional<Figure> d = r.last("箍筋直径=");
         std::vector<std::pair<std::string, Figure>> spacings;
         if (const std::optional<Groups> m =
                 r.last_match(compiled("非加密区,dg= *([0-9]+) s *([0-9.]+);.*ρv= *([0-9.]+)%.*, s= *([0-9.]+)mm"))) {
           d = (*m)[0];
           spacings = {{"the dense zone", (*m)[1]}, {"outside the dense zone", (*m)[3]}};
           c.at_least("ρv of λv", (*m)[2], r.last("相应的配箍率ρv="));
         } else if (const std::optional<Groups> w =
                        r.last_match(compiled("全高加密,dg= *([0-9]+), s= *([0-9.]+)mm;.*ρv= *([0-9.]+)%"))) {
           d = (*w)[0];
           spacings = {{"the whole height", (*w)[1]}};
           c.at_least("ρv of λv", (*w)[2], r.last("相应的配箍率ρv="));
         } else if (const std::optional<Figure> s = r.last("非加密区箍筋间距=")) {
           spacings = {{"the spacing taken", *s}};
         }
         if (!d) return;
         for (const auto& [where, s] : spacings) {
           c.at_least("Asv/s in x " + where, (*legs)[0] * bar(*d) / s, (*need)[0]);
           c.at_least("Asv/s in y " + where, (*legs)[1] * bar(*d) / s, (*need)[1]);
         }
       }},
      {{601, 603, 604}, torsion_ties},
      // Walls (901): the end bars against the area of the section's design and the
      // least area of the end element; the horizontal bars (two layers) against the Ash
      // of the shear and of the least ratio at their spacing, and against the ratio that
      // the report names for them.
      {{901},
       [](const Report& r, const Fields&, Checks& c) {
         if (const std::optional<Groups> m = r.last_match(compiled("墙端配 *([0-9]+)φ([0-9]+),As="))) {
           const Figure as = (*m)[0] * bar((*m)[1]);
           c.at_least("As of the section", as, r.last("计算得As=A\"s="));
           c.at_least("As,min of the end element", as, r.result("构造要求As,min="));
         }
         const std::optional<Figure> b = r.first(" b=");
         if (const std::optional<Groups> m = r.last_match(
                 compiled("配([0-9]+)φ *([0-9]+)水平分布筋Ash= *[0-9.]+mm\\^2;s= *([0-9]+)mm;ρ= *([0-9.]+)"))) {
           const Figure ash = (*m)[0] * bar((*m)[1]);
           c.at_least("Ash of the shear", ash, r.last("算得Ash="));
           c.at_least("Ash of the least ratio", ash, r.last("考虑配筋率要求后Ash="));
           if (b) c.at_least("the ratio named", ash / (*b * (*m)[2]), (*m)[3]);
         }
         if (const std::optional<Groups> m =
                 r.last_match(compiled("按构造配水平分布钢筋φ([0-9]+)@ *([0-9]+); ρ=([0-9.]+)"));
             m && b) {
           c.at_least("the ratio named", 2.0 * bar((*m)[0]) / (*b * (*m)[1]), (*m)[2]);
         }
       }},
      // Coupling beams (903): the bars of each face against the area of the moment and
      // the least ratio over b h0; the stirrups at the smaller of the spacing worked out
      // and the largest the rules allow, against the Asv/s of the shear.
      {{903},
       [](const Report& r, const Fields&, Checks& c) {
         if (const std::optional<Groups> m = r.last_match(compiled("配置 *([0-9]+)φ([0-9]+),As="))) {
           const Figure as = (*m)[0] * bar((*m)[1]);
           c.at_least("As of the moment", as, r.last("算得As=A\"s="));
           const std::optional<Groups> bh0 = r.last_match(compiled("b= *([0-9]+);.*h0= *([0-9.]+) mm"));
           if (const std::optional<Figure> rho = r.last("构造要求的ρmin="); rho && bh0) {
             c.at_least("As of the least ratio", as, *rho * (*bh0)[0] * (*bh0)[1]);
           }
         }
         const std::optional<Groups> legs = r.last_match(compiled("配置([0-9]+)肢直径 *([0-9]+)mm钢筋"));
         std::optional<Figure> s = r.last("构造要求的最大箍筋间距Smax=");
         if (const std::optional<Figure> worked = r.last("算出的s="); worked && s && worked->mid() < s->mid())
           s = worked;
         const std::optional<Groups> need = r.last_match(compiled("Asv/s= *(-?[0-9.]+) mm;"));
         if (legs && s && need) c.at_least("Asv/s", (*legs)[0] * bar((*legs)[1]) / *s, (*need)[0]);
       }},
      // Concentrated diagonals (906): the bars chosen against the area Asd.
      {{906},
       [](const Report& r, const Fields&, Checks& c) {
         if (const std::optional<Groups> m = r.last_match(compiled("可配([0-9]+)根直径= *([0-9]+)mm钢筋"))) {
           c.at_least("Asd", (*m)[0] * bar((*m)[1]), r.last("集中对角斜筋截面面积Asb="));
         }
       }},
      // Two-way slabs (1401, 1402): each group of bars (x and y, support and field) in
      // mm² a metre, φd@s, against the area worked out for it or the least area that
      // replaces it, written just before, and against the area of the result for it; a
      // spacing within the limit of 9.1.3 that the report names.
      {{1401, 1402},
       [](const Report& r, const Fields& f, Checks& c) {
         // The areas of the result, field and support bars each way, in the brief
         // report's last line or the result line.
         static const std::regex result("Asx= *([0-9.]+);Asy= *([0-9.]+);A’sx=A\"sx= *([0-9.]+);A’sy=A\"sy= *([0-9.]+)");
         std::optional<Groups> areas = r.last_match(result);
         if (!areas) areas = match(text(f, dlg::kResult2), result);
         const std::map<std::string, int> of_result = {{"x向跨中", 0}, {"y向跨中", 1}, {"x向支座", 2}, {"y向支座", 3}};
         std::optional<Figure> need;
         std::optional<Figure> widest;
         for (const std::string& line : r.lines()) {
           if (line.find("配筋计算值") != std::string::npos) need = number_at(line.substr(line.rfind('=') + 1));
           if (line.find("改配As,min=") != std::string::npos) need = number_at(line.substr(line.rfind('=') + 1));
           // The spacing that the area would take beyond the limit of 9.1.3: the bars
           // that follow stand within the limit.
           if (const std::optional<Groups> m = match(line, compiled("钢筋间距s= *([0-9]+)mm>([0-9]+)mm"))) {
             widest = (*m)[1];
           }
           if (const std::optional<Groups> m = match(line, compiled("配φ *([0-9]+)@ *([0-9]+), 实配Asr="))) {
             const size_t from = line.find_first_not_of(' ');
             const std::string group = line.substr(from, line.find("配φ") - from);
             const Figure as = 1000.0 * bar((*m)[0]) / (*m)[1];
             c.at_least(group + " As", as, need);
             if (const auto it = of_result.find(group); areas && it != of_result.end()) {
               c.at_least(group + " As of the result", as, (*areas)[it->second]);
             }
             if (widest) c.at_most("spacing of 9.1.3", (*m)[1], *widest);
             need.reset();
             widest.reset();
           }
         }
       }},
      // Corbels (1001): the stirrups of the upper two thirds of h0, layers of n legs
      // φd, against half the area of the tension bars (9.3.12).
      {{1001},
       [](const Report& r, const Fields&, Checks& c) {
         const std::optional<Groups> m =
             r.last_match(compiled("^ *采用([0-9]+)肢直径([0-9]+)mm箍筋，箍筋间距[0-9]+mm，箍筋层数= *([0-9]+)"));
         if (m) c.at_least("Ash of As/2", (*m)[2] * (*m)[0] * bar((*m)[1]), r.last("As/2="));
       }},
      // Embedded parts (1002, 1003): the anchors that the report finds sufficient
      // against the area it works out: n straight bars of the diameter given, n bent
      // bars φd.
      {{1002},
       [](const Report& r, const Fields&, Checks& c) {
         const std::optional<Groups> m = r.last_match(compiled("配 *([0-9]+)根锚筋\\(.*\\)满足要求"));
         const std::optional<Figure> d = r.first("锚筋直径d=");
         if (m && d && !r.has("锚筋不满足要求")) c.at_least("As", (*m)[0] * bar(*d), r.last("计算结果：As="));
       }},
      {{1003},
       [](const Report& r, const Fields&, Checks& c) {
         const std::optional<Groups> m = r.last_match(compiled("配([0-9]+)根直径 *([0-9]+)mm\\(.*\\)弯锚筋满足要求"));
         if (m) c.at_least("Asb", (*m)[0] * bar((*m)[1]), r.last("Asb="));
       }},
  };
  return table;
}

// ------------------------------------------------------------------ the least diameters

// The seismic grade of a list's item: 1 to 4, 0 for "非抗震", -1 where the item names none.
int seismic_grade(const std::string& item) {
  if (item.find("非抗震") != std::string::npos) return 0;
  if (item.find("1级") != std::string::npos) return 1;  // "9度1级"
  const char* const names[] = {"一级", "二级", "三级", "四级"};
  for (int g = 1; g <= 4; ++g) {
    if (item.find(names[g - 1]) != std::string::npos) return g;
  }
  return -1;
}

// The grade that a report names in its "N级构造" (joints, 401).
int report_grade(const Report& r) {
  const std::optional<Groups> m = r.last_match(compiled("([1-4])级构造"));
  return m ? static_cast<int>(std::lround((*m)[0].mid())) : -1;
}

// 9.2.9-2: a beam's stirrups 8 mm above 800 mm of height, 6 mm up to it.
Figure beam_stirrups_least(Figure h) { return exact(h.mid() > 800 ? 8 : 6); }

// Table 11.3.6-2: the stirrups at a frame beam's ends by grade, 2 mm more where the tension
// bars at the end exceed 2 % (note 2); 11.7.11 holds a seismic coupling beam's stirrups to
// the same.
Figure beam_end_stirrups_least(int grade, bool above_2pc) {
  const int least[] = {6, 10, 8, 8, 6};
  return exact(least[grade] + (above_2pc && grade > 0 ? 2 : 0));
}

// Table 11.4.12-2: a column's ties in the dense zone by grade; note 3 lets grade three take
// 6 mm where the section is not above 400 mm, and holds grade four to 8 mm where λ is not
// above 2; without seismic design 9.3.2-1's 6 mm.
Figure column_ties_least(int grade, bool small_section, std::optional<Figure> lambda) {
  switch (grade) {
    case 1: return exact(10);
    case 2: return exact(8);
    case 3: return exact(small_section ? 6 : 8);
    case 4: return exact(lambda && lambda->hi <= 2 ? 8 : 6);
    default: return exact(6);
  }
}

void least_diameter(Checks& c, const std::string& what, std::optional<Figure> d, std::optional<Figure> least) {
  c.at_least("the least diameter of " + what, d, least);
}

// A column's ties (9.3.2-1): not below a quarter of the longitudinal bars' diameter nor
// below 6 mm; 8 mm where the bars exceed 3 % of the section (9.3.2-6); in seismic design
// not below Table 11.4.12-2 either.
void column_ties(Checks& c, Figure d, std::optional<Figure> bar, std::optional<Figure> ratio, int grade,
                 bool small_section, std::optional<Figure> lambda) {
  least_diameter(c, "9.3.2 (6 mm)", d, exact(6));
  if (bar) least_diameter(c, "9.3.2 (d/4 of the bars)", d, 0.25 * *bar);
  if (ratio && ratio->lo > 3) least_diameter(c, "9.3.2 (8 mm above 3 %)", d, exact(8));
  if (grade > 0) least_diameter(c, "Table 11.4.12-2", d, column_ties_least(grade, small_section, lambda));
}

// The bars that a column design chooses in its result line ("12根28mm直径钢筋", the corner
// bars of 213 first: "4根20+ 6根12mm直径钢筋"): 12 mm at least (9.3.1-1).
void column_bars(const Fields& f, Checks& c) {
  std::smatch m;
  const std::string line = text(f, dlg::kResult);
  if (!std::regex_search(line, m, compiled("([0-9]+)根([0-9]+)(?:\\+ *([0-9]+)根([0-9]+))?mm直径钢筋"))) return;
  least_diameter(c, "9.3.1", number_at(m.str(2)), exact(12));
  if (m[4].matched) least_diameter(c, "9.3.1", number_at(m.str(4)), exact(12));
}

// The bars, ties and stirrups that each design chooses against the least diameter that the
// clause sets for its member.
const std::vector<ModuleRule>& least_diameter_rules() {
  static const std::vector<ModuleRule> table = {
      // Beam stirrups (109, 118) where the design spaces the diameter given: 9.2.9.
      {{109, 118},
       [](const Report& r, const Fields&, Checks& c) {
         if (!r.has("mm^2/mm; s=") && !r.has("最小配箍率定的s=") && !r.has("按构造配箍, 箍筋间距=")) return;
         const std::optional<Figure> h = r.first(" h=");
         if (h) least_diameter(c, "9.2.9", r.last("箍筋直径="), beam_stirrups_least(*h));
       }},
      // Seismic beam ends (115): the stirrups of the result line by the grade (Table
      // 11.3.6-2, raised 2 mm above 2 %) and by the height (9.2.9).
      {{115},
       [](const Report& r, const Fields& f, Checks& c) {
         const std::optional<Groups> m = match(text(f, dlg::kResult2), compiled("箍筋φ *([0-9]+);肢数"));
         const std::optional<Figure> h = r.first(" h=");
         const int grade = seismic_grade(text(f, dlg117::kDetailGrade));
         if (!m) return;
         if (h) least_diameter(c, "9.2.9", (*m)[0], beam_stirrups_least(*h));
         if (grade > 0) {
           const bool above = r.has("箍筋最小直径增大2mm");
           least_diameter(c, "Table 11.3.6-2", (*m)[0], beam_end_stirrups_least(grade, above));
         }
       }},
      // Axial columns in compression (201): the bars chosen, 9.3.1.
      {{201},
       [](const Report& r, const Fields&, Checks& c) {
         if (const std::optional<Groups> m = r.last_match(compiled("([0-9]+)φ([0-9]+)钢筋"))) {
           least_diameter(c, "9.3.1", (*m)[1], exact(12));
         }
       }},
      {{212, 213, 214, 216, 220, 221}, [](const Report&, const Fields& f, Checks& c) { column_bars(f, c); }},
      // Column bars and ties from the beams' bars (401): the bars as the columns' designs,
      // the ties of the dense zone by 9.3.2 with the bars chosen and by the grade of the
      // report's "N级构造".
      {{401},
       [](const Report& r, const Fields& f, Checks& c) {
         column_bars(f, c);
         const std::optional<Groups> t = r.last_match(compiled("箍筋肢数= *[0-9]+; 箍直径 *([0-9]+)mm"));
         if (!t) return;
         std::optional<Figure> bar, ratio;
         if (const std::optional<Groups> m = match(text(f, dlg::kResult), compiled("[0-9]+根([0-9]+)mm直径钢筋"))) {
           bar = (*m)[0];
         }
         if (const std::optional<Groups> m = r.last_match(compiled("bars *[0-9]+D[0-9]+ As= *[0-9.]+ ρs= *([0-9.]+)%"))) {
           ratio = (*m)[0];
         }
         const std::optional<Groups> bh = r.last_match(compiled("b×h= *([0-9]+)× *([0-9]+)"));
         const bool small = bh && std::min((*bh)[0].mid(), (*bh)[1].mid()) <= 400;
         column_ties(c, (*t)[0], bar, ratio, report_grade(r), small, r.last("λ="));
       }},
      // Joint cores (301, 302): the ties chosen, by 11.6.8 those of the columns' dense zone
      // (Table 11.4.12-2, its note 3 on the column's section) at the grade of the report.
      {{301, 302},
       [](const Report& r, const Fields& f, Checks& c) {
         std::optional<Groups> m = match(text(f, dlg103::kResult3), compiled("[0-9]+肢,d= *([0-9]+)mm"));
         if (!m) m = r.last_match(compiled(" d *([0-9]+)mm; s *[0-9]+mm; λv"));
         const int grade = report_grade(r);
         if (!m || grade < 0) return;
         const std::optional<Figure> bc = field(f, dlg103::kBc), hc = field(f, dlg103::kHc);
         const bool small = bc && hc && std::min(bc->mid() > 0 ? bc->mid() : hc->mid(), hc->mid()) <= 400;
         least_diameter(c, "9.3.2 (6 mm)", (*m)[0], exact(6));
         if (grade > 0) least_diameter(c, "Table 11.4.12-2", (*m)[0], column_ties_least(grade, small, std::nullopt));
       }},
      // Column shear (501, 503): the ties of the result line against 9.3.2 with the bars'
      // diameter that the design takes, and against Table 11.4.12-2 at the grade of the list.
      {{501, 503},
       [](const Report& r, const Fields& f, Checks& c) {
         std::optional<Groups> m = match(text(f, dlg::kResult2), compiled("φ *([0-9]+)＠"));
         if (!m) m = match(text(f, dlg::kResult2), compiled("箍筋直径 *([0-9]+);"));
         if (!m) return;
         const std::optional<Figure> b = field(f, dlg131::kB), h = field(f, dlg131::kH);
         const bool small = b && h && std::min(b->mid() > 0 ? b->mid() : h->mid(), h->mid()) <= 400;
         column_ties(c, (*m)[0], r.first("假定纵筋直径"), std::nullopt, seismic_grade(text(f, dlg131::kSeismic)), small,
                     std::nullopt);
       }},
      // Annular columns in shear (504): the hoops against 9.3.2, and where the report takes
      // the dense zone of grade one, against Table 11.4.12-2's 10 mm.
      {{504},
       [](const Report& r, const Fields& f, Checks& c) {
         const std::optional<Groups> m = match(text(f, dlg::kResult), compiled("φ *([0-9]+)＠"));
         if (!m) return;
         const int grade = r.has("柱端箍筋加密区按一级抗震等级") ? 1 : 0;
         column_ties(c, (*m)[0], r.first("假定纵筋直径"), std::nullopt, grade, false, std::nullopt);
       }},
      // Torsion (601, 603, 604): the ties, which are a beam's stirrups (9.2.9), and the
      // torsion bars that 601 and 604 choose by detailing, which are a beam's longitudinal
      // bars: 10 mm where h is 300 mm or more, 8 mm below it (9.2.1-2).
      {{601, 603, 604},
       [](const Report& r, const Fields& f, Checks& c) {
         const std::optional<Figure> h = field(f, dlg108::kH), d = field(f, dlg108::kTieDiameter);
         if (!h) return;
         const std::string lines = text(f, dlg::kResult2) + text(f, dlg108::kTieLine) + text(f, dlg::kResult3);
         if (d && (lines.find("采用") != std::string::npos || lines.find("算出s=") != std::string::npos ||
                   lines.find("箍筋间距s=") != std::string::npos || lines.find(";s=") != std::string::npos)) {
           least_diameter(c, "9.2.9", d, beam_stirrups_least(*h));
         }
         if (const std::optional<Groups> m = r.last_match(compiled("配 *([0-9]+)根纵筋，直径= *([0-9]+) mm"))) {
           least_diameter(c, "9.2.1", (*m)[1], exact(h->mid() >= 300 ? 10 : 8));
         }
       }},
      // Walls (901): the horizontal distributed bars, 8 mm (11.7.15; 9.4.4 without seismic
      // design); the bars of the ends, the least group's diameter of the boundary element by
      // its kind, zone and grade (11.7.18, Table 11.7.19, and JGJ 3 7.2.15 and Table 7.2.16
      // as the report cites them).
      {{901},
       [](const Report&, const Fields& f, Checks& c) {
         std::optional<Groups> m = match(text(f, dlg::kResult2), compiled("水平分布钢筋φ *([0-9]+)@"));
         if (!m) m = match(text(f, dlg::kResult2), compiled("配[0-9]+φ *([0-9]+)水平分布筋"));
         if (m) least_diameter(c, "11.7.15 and 9.4.4", (*m)[0], exact(8));
         const std::optional<Groups> e = match(text(f, dlg::kResult), compiled("墙端配 *[0-9]+φ([0-9]+)"));
         const int grade = seismic_grade(text(f, dlg115::kGrade));
         const bool constrained = text(f, dlg115::kConstrained) == "1", bottom = text(f, dlg115::kStrengthened) == "1";
         if (!e || grade < 0 || (constrained && grade == 0)) return;
         // By grade 0 (without seismic design) to 4.
         const int constrained_least[] = {0, 16, 16, 14, 14}, bottom_least[] = {12, 16, 14, 12, 12},
                   other_least[] = {12, 14, 12, 12, 12};
         const int least = constrained ? constrained_least[grade] : bottom ? bottom_least[grade] : other_least[grade];
         least_diameter(c, "the boundary element (11.7.18, 11.7.19)", (*e)[0], exact(least));
       }},
      // Coupling beams (903): the bars of each face 12 mm (9.4.7, 11.7.11); the stirrups 6 mm
      // without seismic design (9.4.7) and 8 mm above 800 mm of height (9.2.9), and in
      // seismic design those of a frame beam's ends (11.7.11, Table 11.3.6-2).
      {{903},
       [](const Report& r, const Fields& f, Checks& c) {
         if (const std::optional<Groups> m = match(text(f, dlg::kResult), compiled("配 *[0-9]+φ([0-9]+),As"))) {
           least_diameter(c, "9.4.7 and 11.7.11 (the face bars)", (*m)[0], exact(12));
         }
         std::optional<Groups> s = match(text(f, dlg116::kResult3), compiled("[0-9]+肢直径 *([0-9]+)mm"));
         if (!s) s = r.last_match(compiled("按构造配箍筋：[0-9]+肢直径 *([0-9]+)mm"));
         const int grade = seismic_grade(text(f, dlg116::kGrade));
         const std::optional<Figure> h = field(f, dlg116::kH);
         if (!s || grade < 0) return;
         least_diameter(c, "9.4.7 (the stirrups)", (*s)[0], exact(6));
         if (h) least_diameter(c, "9.2.9", (*s)[0], beam_stirrups_least(*h));
         if (grade > 0) {
           const bool above = r.has("箍筋最小直径增大2mm");
           least_diameter(c, "11.7.11 and Table 11.3.6-2", (*s)[0], beam_end_stirrups_least(grade, above));
         }
       }},
      // Concentrated diagonals (906): each group of at least 14 mm (11.7.10).
      {{906},
       [](const Report&, const Fields& f, Checks& c) {
         std::optional<Groups> m = match(text(f, dlg::kResult2), compiled("可配[0-9]+直径([0-9]+)mm"));
         if (!m) m = match(text(f, dlg::kResult2), compiled("需配[0-9]+根直径大于([0-9]+)mm"));
         if (m) least_diameter(c, "11.7.10", (*m)[0], exact(14));
       }},
      // Corbels (1001): the horizontal stirrups of 6 to 12 mm (9.3.13).
      {{1001},
       [](const Report&, const Fields& f, Checks& c) {
         if (const std::optional<Groups> m = match(text(f, dlg::kResult2), compiled("箍筋[0-9]+肢φ([0-9]+)"))) {
           least_diameter(c, "9.3.13", (*m)[0], exact(6));
           c.at_most("the greatest diameter of 9.3.13", (*m)[0], exact(12));
         }
       }},
      // Circular openings (1302): the chords' two-leg stirrups, those of the beam (9.2.9).
      {{1302},
       [](const Report&, const Fields& f, Checks& c) {
         const std::optional<Groups> m = match(text(f, dlg::kResult), compiled("二肢箍φ *([0-9]+)"));
         const std::optional<Figure> h = field(f, dlg127::kH);
         if (m && h) least_diameter(c, "9.2.9", (*m)[0], beam_stirrups_least(*h));
       }},
  };
  return table;
}

// ------------------------------------------------------------------ the cover of the bars

// Whether the result lines say that bars of d mm do not meet 8.2.1 and name an a that
// they fit ("…不满足8.2.1条,需a≥48mm", or where the line is short "保护层不满足,需a≥37.5mm"),
// or, in a design that fixes a (no field holds it), the section they need ("…不满足8.2.1条,
// 需加大截面"): a design may keep such bars where none that fits carries its load, as long
// as it says so where the user reads the result.
bool result_names_the_cover(const Fields& f, Figure d) {
  static const std::regex named("(?:8\\.2\\.1条|保护层不满足).*a≥ *([0-9.]+)");
  static const std::regex section("(?:8\\.2\\.1条|保护层不满足)[^;]*需加大截面");
  for (const auto& [id, t] : f) {
    std::smatch m;
    if (std::regex_search(t, m, named) && std::atof(m.str(1).c_str()) >= 1.5 * d.mid()) return true;
    if (std::regex_search(t, section)) return true;
  }
  return false;
}

// GB 50010 8.2.1-1 (受力钢筋的保护层厚度不应小于钢筋的公称直径d): a bar of d mm chosen by a
// design at `a` to its centre (cover a − d/2) or, where `to_centre` is false, at the cover
// `a` itself, unless the result names the clause and the a the bar needs.
void cover_of(Checks& c, std::optional<Figure> a, bool to_centre, Figure d, const Fields& f) {
  if (!a) return;
  if (result_names_the_cover(f, d)) {
    c.at_least("the cover of 8.2.1", d, d);
    return;
  }
  c.at_least("the cover of 8.2.1", to_centre ? *a + (-0.5) * d : *a, d);
}

// The a of a column's bars: the dialog's field, or the brief report's first " a=" where the
// fields of a golden case lack it.
std::optional<Figure> column_a(const Report& r, const Fields& f, int id) {
  if (const std::optional<Figure> a = field(f, id); a && f.count(id) != 0) return a;
  return r.first(" a=");
}

// The bars that a column design names in field 1025 ("12根28mm直径钢筋", "4根20+ 6根25mm直径
// 钢筋", "6根25mm,…"), or else, where `kept` (a circular design that names a ratio above 5 %
// in field 1025 and keeps its bars), the last bars of its brief report (" bars10D28"): each
// diameter.
std::vector<Figure> column_bar_diameters(const Report& r, const Fields& f, bool kept = false) {
  std::smatch m;
  const std::string line = text(f, dlg::kResult);
  if (std::regex_search(line, m, compiled("[0-9]+根([0-9]+)(?:\\+ *[0-9]+根([0-9]+))?mm"))) {
    std::vector<Figure> d = {exact(std::atof(m.str(1).c_str()))};
    if (m[2].matched) d.push_back(exact(std::atof(m.str(2).c_str())));
    return d;
  }
  if (!kept || line.find("超过最大配筋率") == std::string::npos) return {};
  if (const std::optional<Groups> g = r.last_match(compiled(" bars *[0-9]+D *([0-9]+)"))) return {(*g)[0]};
  return {};
}

// The bars that each design chooses against the cover that its a or c gives them.
const std::vector<ModuleRule>& cover_rules() {
  static const std::vector<ModuleRule> table = {
      // Biaxial columns and the columns of 401: the bars of the capacity tables, 40 mm from
      // the faces to their centres.
      {{212, 220, 401},
       [](const Report& r, const Fields& f, Checks& c) {
         for (const Figure& d : column_bar_diameters(r, f)) cover_of(c, exact(40), true, d, f);
       }},
      {{213},
       [](const Report& r, const Fields& f, Checks& c) {
         for (const Figure& d : column_bar_diameters(r, f)) cover_of(c, column_a(r, f, dlg101::kA), true, d, f);
       }},
      {{214, 221},
       [](const Report& r, const Fields& f, Checks& c) {
         for (const Figure& d : column_bar_diameters(r, f, true)) cover_of(c, column_a(r, f, dlg154::kA), true, d, f);
       }},
      {{216},
       [](const Report& r, const Fields& f, Checks& c) {
         for (const Figure& d : column_bar_diameters(r, f)) cover_of(c, column_a(r, f, dlg155::kA), true, d, f);
       }},
      // Coupling beams (903): the bars of each face, a to their centres (the dialog's, or the
      // report's "; a=").
      {{903},
       [](const Report& r, const Fields& f, Checks& c) {
         if (const std::optional<Groups> m = match(text(f, dlg::kResult), compiled("配 *[0-9]+φ([0-9]+),As"))) {
           cover_of(c, f.count(dlg116::kA) != 0 ? field(f, dlg116::kA) : r.first("; a="), true, (*m)[0], f);
         }
       }},
      // Two-way slabs (1401, 1402): every group of bars, a to their centres.
      {{1401, 1402},
       [](const Report& r, const Fields& f, Checks& c) {
         std::optional<Figure> a = f.count(dlg130::kCover) != 0 ? field(f, dlg130::kCover) : std::nullopt;
         if (!a) {
           if (const std::optional<Groups> m = r.last_match(compiled("; a= *([0-9]+)mm"))) a = (*m)[0];
         }
         for (const std::string& line : r.lines()) {
           if (const std::optional<Groups> m = match(line, compiled("配φ *([0-9]+)@"))) cover_of(c, a, true, (*m)[0], f);
         }
       }},
      // Torsion (601, 603, 604): the torsion bars chosen by detailing, c their cover.
      {{601, 603, 604},
       [](const Report& r, const Fields& f, Checks& c) {
         if (const std::optional<Groups> m = r.last_match(compiled("配 *[0-9]+根纵筋，直径= *([0-9]+) mm"))) {
           cover_of(c, field(f, dlg108::kCover), false, (*m)[0], f);
         }
       }},
  };
  return table;
}

}  // namespace

Outcome compare(int module, const std::string& report, const Fields& fields) {
  Checks c;
  const Report r(report);
  for (const auto* table : {&rules(), &least_diameter_rules(), &cover_rules()}) {
    for (const ModuleRule& m : *table) {
      if (std::find(m.modules.begin(), m.modules.end(), module) != m.modules.end()) m.rule(r, fields, c);
    }
  }
  return c.out_;
}

bool has_rule(int module) {
  auto in = [&](const std::vector<ModuleRule>& table) {
    return std::any_of(table.begin(), table.end(), [&](const ModuleRule& m) {
      return std::find(m.modules.begin(), m.modules.end(), module) != m.modules.end();
    });
  };
  return in(rules()) || in(least_diameter_rules()) || in(cover_rules());
}

std::vector<std::string> further_bases(int module) {
  static const std::map<int, std::vector<std::string>> table = {
      {201, {"201-rectangle", "201-tension"}},
      {212, {"212-accidental-eccentricity"}},
      {213, {"213-worked"}},
      {220, {"220-worked"}},
      {301, {"301-eta-of-a-narrow-beam"}},
      {401, {"401-corner"}},
      {503, {"503-seismic-outside-the-ends"}},
      {601, {"601-shear-torsion-bending", "601-tension-with-shear", "601-torsion-alone"}},
      {906, {"906-grade-three"}},
      {1003, {"1003-worked-case"}},
      {501, {"501-worked", "501-seismic-2-outside-zone", "501-circle-seismic-3-short"}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<std::string>();
}

std::vector<FurtherSetting> further_settings(int module) {
  static const std::map<int, std::vector<FurtherSetting>> table = {
      // A column of 400 × 400 under beams of 200 × 250 with As = A's = 3000 mm², storeys
      // of 3.0, 2.2 and 3.0 m, N 1200 kN, NG 960 kN, no slab, not at a corner.
      {401,
       {{"401-corner",
         {{dlg104::kHL, "2.2"},
          {dlg104::kN, "1200"},
          {dlg104::kNG, "960"},
          {dlg104::kAsU, "3000"},
          {dlg104::kAsUB, "3000"},
          {dlg104::kAsD, "3000"},
          {dlg104::kAsDB, "3000"},
          {dlg104::kTu, "0"},
          {dlg104::kCorner, "0"}}}}},
      // A circular column of D 500 in seismic grade three, Hn 3.0 m, N 842 kN, V 384.9 kN.
      {501,
       {{"501-circle-seismic-3-short",
         {{dlg131::kH, "500"}, {dlg131::kHn, "3.0"}, {dlg131::kN, "842"}, {dlg131::kVy, "384.9"}}}}},
      // Torsion bars by detailing (9.2.1-2: 10 mm from h 300, 8 mm below): 601's rectangles
      // of 250 × 299, 250 × 400, 540 × 600 and 119 × 629 under T 5; 604's boxes of 300 × 380
      // and 494 × 514 under T 4.
      {601,
       {{"601-detailing-shallow-beam", {{dlg108::kH, "299"}}},
        {"601-detailing-shallow-beam", {{dlg108::kH, "400"}}},
        {"601-detailing-shallow-beam", {{dlg108::kB, "540"}, {dlg108::kH, "600"}}},
        {"601-detailing-shallow-beam", {{dlg108::kB, "119"}, {dlg108::kH, "629"}}}}},
      {604,
       {{"604-torque-above-the-box-threshold", {{dlg108::kB, "300"}, {dlg108::kH, "380"}}},
        {"604-torque-above-the-box-threshold", {{dlg108::kB, "494"}, {dlg108::kH, "514"}}}}},
      // A circular opening in a beam of 900 and of 800 mm with Av 120 and Ad 300 mm² given,
      // whose chords take stirrups by detailing (the spread of the case played, without Av
      // and Ad, stops at the least area Avmin).
      {1302,
       {{"1302-deep-beam-eight-mm-stirrups", {{dlg137::kAv, "120"}, {dlg137::kAd, "300"}}},
        {"1302-deep-beam-eight-mm-stirrups", {{dlg127::kH, "800"}, {dlg137::kAv, "120"}, {dlg137::kAd, "300"}}}}},
      // Slabs of 3000 × 3000 fixed on four edges, 80 and 100 mm thick; and the slab of the golden
      // case at the dialog's first a of 10 mm, whose bars of 8 mm keep 6 mm of cover (GB 50010
      // 8.2.1-1).
      {1401,
       {{"1401-four-fixed", {{dlg130::kLx, "3000"}, {dlg130::kLy, "3000"}, {dlg130::kThickness, "80"}}},
        {"1401-four-fixed", {{dlg130::kLx, "3000"}, {dlg130::kLy, "3000"}, {dlg130::kThickness, "100"}}},
        {"1401-four-fixed", {{dlg130::kCover, "10"}}}}},
      {1402,
       {{"1402-four-fixed", {{dlg130::kLx, "3000"}, {dlg130::kLy, "3000"}, {dlg130::kThickness, "80"}}},
        {"1402-four-fixed", {{dlg130::kLx, "3000"}, {dlg130::kLy, "3000"}, {dlg130::kThickness, "100"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<FurtherSetting>();
}

const std::map<int, std::string>& without_rule() {
  static const std::map<int, std::string> table = {
      {101, "designs the areas As and A's of the section and chooses no bars"},
      {102, "checks the moment capacity of the bars given"},
      {103, "designs the areas As and A's of the section and chooses no bars"},
      {104, "checks the moment capacity of the bars given"},
      {105, "designs the areas As and A's of the section and chooses no bars"},
      {106, "checks the moment capacity of the bars given"},
      {107, "designs the areas As and A's of the section and chooses no bars"},
      {108, "checks the moment capacity of the bars given"},
      {110, "checks the shear capacity of the section as given"},
      {111, "checks the shear capacity of the section as given"},
      {112, "designs the area As and gives the web's distribution bars by detailing, in words"},
      {113, "checks the moment capacity of the bars given"},
      {114, "checks the moment capacity of the bars given"},
      {116, "works out the area of the added stirrups and the length they take, and chooses no stirrups"},
      {117, "checks the shear capacity of the section as given"},
      {119, "checks the shear capacity of the section as given"},
      {202, "checks the capacity of the bars given"},
      {204, "checks the capacity of the bars given"},
      {205, "designs the areas As and A's of the section and chooses no bars"},
      {206, "checks the capacity of the bars given"},
      {207, "designs the areas As and A's of the section and chooses no bars"},
      {208, "designs the areas As and A's of the section and chooses no bars"},
      {209, "checks the capacity of the bars given"},
      {210, "checks the capacity of the bars given"},
      {211, "designs the areas As and A's of the section and chooses no bars"},
      {215, "checks the capacity of the bars given"},
      {218, "designs the areas As and A's of the section and chooses no bars"},
      {219, "designs the areas As and A's of the section and chooses no bars"},
      {222, "checks the capacity of the bars given"},
      {223, "checks the capacity of the bars given"},
      {225, "draws the capacity curves of the bars given"},
      {226, "draws the capacity curves of the bars given"},
      {303, "checks the joint with the ties given"},
      {502, "checks the ties given"},
      {602, "checks the ties given"},
      {701, "works out the areas Asvu of stirrups or Asbu of bent bars, and chooses no bars"},
      {702, "checks the slab's or the footing's punching capacity as given"},
      {703, "checks the slab's or the footing's punching capacity as given"},
      {704, "checks the slab's or the footing's punching capacity as given"},
      {705, "checks the slab's or the footing's punching capacity as given"},
      {706, "works out the areas Asvu of stirrups or Asbu of bent bars, and chooses no bars"},
      {707, "checks the local compression with the mesh given"},
      {708, "checks the local compression with the mesh given"},
      {709, "checks the local compression with the mesh given"},
      {710, "checks the local compression with the mesh given"},
      {711, "checks the local compression with the mesh given"},
      {712, "checks the local compression with the mesh given"},
      {801, "checks crack widths or deflections of the bars given"},
      {802, "checks crack widths or deflections of the bars given"},
      {803, "checks crack widths or deflections of the bars given"},
      {804, "checks crack widths or deflections of the bars given"},
      {805, "checks crack widths or deflections of the bars given"},
      {806, "checks crack widths or deflections of the bars given"},
      {807, "checks crack widths or deflections of the bars given"},
      {808, "checks crack widths or deflections of the bars given"},
      {902, "checks the wall or the coupling beam with the bars given"},
      {904, "checks the wall or the coupling beam with the bars given"},
      {905, "checks the wall or the coupling beam with the bars given"},
      {907, "checks the wall or the coupling beam with the bars given"},
      {1004, "checks the embedded part with the anchors given"},
      {1101, "works out the volumetric ratio and λv of the hoops given"},
      {1102, "works out the volumetric ratio and λv of the hoops given"},
      {1201, "checks the fatigue of the bars and stirrups given"},
      {1301, "works out the areas of the chords' bars and stirrups, and chooses no bars"},
      {1501, "checks the prestressed member with the tendons given"},
      {1502, "checks the prestressed member with the tendons given"},
      {1503, "checks the prestressed member with the tendons given"},
      {1504, "checks the prestressed member with the tendons given"},
      {1505, "designs the area Ap of the tendons and chooses no tendons"},
      {1506, "checks the prestressed member with the tendons given"},
  };
  return table;
}

const Known* known_shortfall(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && k.setting == setting && k.what == what) return &k;
  }
  return nullptr;
}

}  // namespace zoq::provision
