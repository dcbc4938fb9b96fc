// The remedies with a figure that a calculation prints, read from its lines, the fields that
// their names are typed into, and the checks that a calculation finds not met, by their
// shapes (remedies.h).
#include "qt/remedies.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "columns/axial_dialog.h"
#include "columns/circular_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/two_faces_dialog.h"
#include "punching/stepped_footing.h"
#include "qt/verdicts.h"
#include "qt/verdicts_text.h"
#include "shared/ring_dialog.h"
#include "torsion/torsion_dialog.h"
#include "twoway_slabs/twoway.h"
#include "walls/coupling.h"
#include "walls/wall.h"

namespace zoq::remedies {

using verdicts::text::ends_with;
using verdicts::text::has;
using verdicts::text::is_digit;
using verdicts::text::is_letter;
using verdicts::text::starts_with;

namespace {

// The line with a book's signs and marks made plain: \geq and \leq as ≥ and ≤, "\ " as a
// blank, $, braces and the underscores of subscripts gone.
std::string plain(std::string_view line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    const std::string_view rest = line.substr(i);
    if (starts_with(rest, "\\geq") || starts_with(rest, "\\leq")) {
      out += rest[1] == 'g' ? "≥" : "≤";
      i += 4;
    } else if (starts_with(rest, "\\ ")) {
      out += ' ';
      i += 2;
    } else if (line[i] == '$' || line[i] == '{' || line[i] == '}' || line[i] == '_') {
      ++i;
    } else {
      out += line[i++];
    }
  }
  return out;
}

// The names that remedies use, the longest first, each with the one name it stands for.
struct Name {
  std::string_view written, name;
};
const Name kNames[] = {{"壁厚(D2-D1)/2", "壁厚"}, {"箍筋直径", "箍筋直径"}, {"A\"s", "A\"s"}, {"h\"f", "h\"f"}, {"b\"f", "b\"f"},
                       {"a\"", "a\""},          {"a'", "a\""},   {"as", "as"},     {"壁厚", "壁厚"},
                       {"a", "a"},               {"b", "b"},       {"h", "h"},       {"c", "c"},
                       {"t", "t"}};

// Whether the byte before `at` may be part of a symbol (so that a name does not start there).
bool symbol_before(std::string_view s, size_t at) {
  if (at == 0) return false;
  const char c = s[at - 1];
  return is_letter(c) || is_digit(c) || c == '"' || c == '\'' || c == '.';
}

// The name that ends at `end`: where it starts and the one name it stands for.
std::optional<std::pair<size_t, std::string_view>> name_ending(std::string_view s, size_t end) {
  for (const Name& n : kNames) {
    if (end < n.written.size()) continue;
    const size_t from = end - n.written.size();
    if (s.substr(from, n.written.size()) == n.written && !symbol_before(s, from)) {
      return std::make_pair(from, n.name);
    }
  }
  return std::nullopt;
}

// The figure after a sign at `at`: its digits and where it ends (its unit included).
std::optional<std::pair<std::string, size_t>> figure_at(std::string_view s, size_t at) {
  while (at < s.size() && s[at] == ' ') ++at;
  const size_t from = at;
  while (at < s.size() && (is_digit(s[at]) || s[at] == '.')) ++at;
  const std::string digits(s.substr(from, at - from));
  if (std::none_of(digits.begin(), digits.end(), is_digit)) return std::nullopt;
  for (std::string_view unit : {"mm^2", "mm2", "mm"}) {
    if (starts_with(s.substr(at), unit)) {
      at += unit.size();
      break;
    }
  }
  return std::make_pair(digits, at);
}

// Whether the text before a name (`ahead`) goes on with the figure that ended at `last`:
// only a separator (",", "，", "且") and blanks between them.
bool goes_on(std::string_view ahead, size_t last) {
  while (!ahead.empty() && ahead.back() == ' ') ahead.remove_suffix(1);
  for (std::string_view sep : {",", "，", "且"}) {
    if (ends_with(ahead, sep)) {
      ahead.remove_suffix(sep.size());
      while (!ahead.empty() && ahead.back() == ' ') ahead.remove_suffix(1);
      return ahead.size() == last;
    }
  }
  return false;
}

}  // namespace

double Need::value() const { return std::atof(digits.c_str()); }

std::vector<Remedy> remedies_in(const std::string& raw) {
  const std::string s = plain(raw);
  std::vector<Remedy> out;
  size_t last = std::string::npos;  // where the last figure of a remedy ended
  for (size_t i = 0; i < s.size(); ++i) {
    const bool at_least = starts_with(std::string_view(s).substr(i), "≥");
    if (!at_least && !starts_with(std::string_view(s).substr(i), "≤")) continue;
    // the name, and the words that make it a remedy: 需a≥, 应取t≥, 应c≥, as应≥, or a figure
    // that goes on with one (应c≥32mm,a≥45mm; 需a≥45mm且壁厚≥66mm)
    size_t end = i;
    const bool after_should = ends_with(std::string_view(s).substr(0, end), "应");
    if (after_should) end -= std::string_view("应").size();
    const auto name = name_ending(s, end);
    const auto figure = figure_at(s, i + std::string_view("≥").size());
    i += std::string_view("≥").size() - 1;
    if (!name || !figure) continue;
    const std::string_view ahead = std::string_view(s).substr(0, name->first);
    const bool opens = after_should || ends_with(ahead, "需") || ends_with(ahead, "应") || ends_with(ahead, "应取");
    const bool more = !opens && last != std::string::npos && !out.empty() && goes_on(ahead, last);
    if (!opens && !more) continue;
    if (opens) out.push_back({{}, raw});
    out.back().needs.push_back({std::string(name->second), at_least, figure->first});
    last = figure->second;
  }
  return out;
}

std::vector<Remedy> printed(const std::vector<std::string>& results, const std::string& report,
                            const std::string& book) {
  std::vector<Remedy> out;
  auto add = [&](const std::string& line) {
    for (Remedy& r : remedies_in(line)) out.push_back(std::move(r));
  };
  for (const std::string& part : verdicts::result_parts(results)) add(part);
  for (const std::string_view line : verdicts::text::lines_of(report)) add(std::string(verdicts::text::trimmed(line)));
  for (const std::string_view line : verdicts::text::lines_of(book)) add(std::string(verdicts::text::trimmed(line)));
  return out;
}

std::string shape(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (is_digit(c) || c == '.' || c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '-' && i + 1 < line.size() && (is_digit(line[i + 1]) || line[i + 1] == '.')) continue;
    out += c;
  }
  return out;
}

std::vector<std::string> said_beside(const std::string& raw) {
  const std::string line = plain(raw);
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= line.size()) {
    size_t end = line.size();
    for (std::string_view sep : {",", "，", ";", "；"}) end = std::min(end, line.find(sep, from));
    const std::string clause = line.substr(from, end - from);
    if (has(clause, "不满足") && remedies_in(clause).empty() && !has(clause, "≥") && !has(clause, "≤")) {
      // a clause that names its check beyond the words of every verdict ("不满足9.2.1条" names
      // none once its numbers are taken out)
      std::string core = shape(clause);
      for (std::string_view w : {"不满足", "第", "条", "要求", "！", "!"}) {
        for (size_t at = core.find(w); at != std::string::npos; at = core.find(w)) core.erase(at, w.size());
      }
      if (!core.empty()) out.push_back(shape(clause));
    }
    if (end == line.size()) break;
    from = end + (starts_with(std::string_view(line).substr(end), ",") || starts_with(std::string_view(line).substr(end), ";")
                      ? 1
                      : std::string_view("，").size());
  }
  return out;
}

std::map<std::string, std::string> checks_not_met(const std::vector<std::string>& results,
                                                  const std::string& report, const std::string& book) {
  std::map<std::string, std::string> out;
  for (const std::string& part : verdicts::result_parts(results)) {
    if (verdicts::result_says_not_met(part) || !remedies_in(part).empty()) out.emplace(shape(part), part);
  }
  for (const std::string* text : {&report, &book}) {
    for (const std::string& line : verdicts::not_met(*text)) out.emplace(shape(line), line);
    for (const std::string_view line : verdicts::text::lines_of(*text)) {
      const std::string l(verdicts::text::trimmed(line));
      if (!remedies_in(l).empty()) out.emplace(shape(l), l);
    }
  }
  return out;
}

const std::map<std::string, Target>& targets(int module) {
  // The torsion modules: the bars' a, the cover c, a box's wall t, the sides b and h, a T's
  // flange h'f and b'f, the ties' diameter of its list (φ6.5 its second item).
  static const std::vector<double> ties = {6, 6.5, 8, 10, 12, 14, 16};
  static const std::map<std::string, Target> torsion = {{"a", {dlg108::kA}},
                                                        {"箍筋直径", {dlg108::kTieDiameter, 0, ties}},
                                                        {"c", {dlg108::kCover}},
                                                        {"t", {dlg108::kFlangeThick}},
                                                        {"b", {dlg108::kB}},
                                                        {"h", {dlg108::kH}},
                                                        {"h\"f", {dlg108::kFlangeThick}},
                                                        {"b\"f", {dlg108::kFlangeWidth}}};
  static const std::map<std::string, Target> twoway = {{"a", {dlg130::kCover}}, {"h", {dlg130::kThickness}}};
  static const std::map<int, std::map<std::string, Target>> table = {
      // 201, 212, 220, 401: the column's a is 40 mm, fixed; no field holds it. 201 names the
      // side of its section that mends bars short of their cover where a larger section
      // does not (需h≥305mm, 需b≤2945mm).
      {201, {{"b", {dlg102::kB}}, {"h", {dlg102::kH}}}},
      {205, {{"A\"s", {dlg128::kAsp}}}},
      {213, {{"a", {dlg101::kA}}}},
      {214, {{"a", {dlg154::kA}}}},
      {221, {{"a", {dlg154::kA}}}},
      {216, {{"a", {dlg155::kA}}, {"壁厚", {dlg155::kD1, dlg155::kD2}}}},
      {601, torsion},
      {602, torsion},
      {603, torsion},
      {604, torsion},
      {705, {{"as", {dlg110::kCover}}, {"h", {dlg110::kStep}}}},
      {901, {{"a", {dlg115::kA}}, {"a\"", {dlg115::kAp}}, {"b", {dlg115::kB}}}},
      {903, {{"a", {dlg116::kA}}}},
      {1401, twoway},
      {1402, twoway},
  };
  static const std::map<std::string, Target> none;
  const auto it = table.find(module);
  return it != table.end() ? it->second : none;
}

int list_item(const Target& t, const Need& n) {
  int item = 0;
  for (size_t k = 0; k < t.items.size(); ++k) {
    if (n.at_least && t.items[k] >= n.value() - 1e-9) return static_cast<int>(k) + 1;
    if (!n.at_least && t.items[k] <= n.value() + 1e-9) item = static_cast<int>(k) + 1;
  }
  return item;
}

bool list_offers(const Target& t, const Need& n) {
  return std::any_of(t.items.begin(), t.items.end(), [&](double v) { return std::fabs(v - n.value()) < 1e-9; });
}

std::string typed_figure(const Need& n, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double v = n.at_least ? std::ceil(n.value() * scale - 1e-9) / scale : std::floor(n.value() * scale + 1e-9) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

int decimals_of(const Control& c) {
  if (c.kind != ControlKind::Real) return 0;
  const size_t dot = c.format.find('.');
  if (dot == std::string::npos) return 2;
  return std::atoi(c.format.c_str() + dot + 1);
}

bool field_takes(const Need& n, int decimals) {
  const size_t dot = n.digits.find('.');
  if (dot == std::string::npos) return true;
  std::string places = n.digits.substr(dot + 1);
  while (!places.empty() && places.back() == '0') places.pop_back();
  return static_cast<int>(places.size()) <= decimals;
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      // 201: 50 bars of 40 mm on 3500 × 1400 need an a of 60 mm, which the module fixes at 40.
      // Bars short of their cover where a face of few bars holds 0.2 % of b h: the side of
      // those faces lengthened (需h≥305mm), or the other shortened (需b≤2945mm).
      {201,
       {{"201-large-bars",
         {{dlg102::kB, "3500"}, {dlg102::kH, "1400"}, {dlg102::kL0, "11200"}, {dlg102::kForce, "21820.68"}}},
        {"201-short-face-least", {}},
        {"201-long-side-at-most", {}}}},
      // 205: A's 500 mm² short of what N 1000 kN and M 1650 kN·m ask of 160 × 600.
      {205, {{"205-given-x-above-xib", {{dlg128::kB, "160"}, {dlg128::kMoment, "1650"}, {dlg128::kAsp, "500"}}}}},
      // 213: the a that 6φ28's cover asks, 42 mm, at which the section carries N with no bars.
      {213, {{"213-cover-named-fails-there", {}}}},
      // 601: a cover stop whose c given meets its rule, within 6.4.2 where the design checks
      // its bars' centres against a (b 152, h 366, c 30, a 1, T 1, V 20) and at a section short
      // of the section limit (T 20, V 100), and bars that overlap on a face of 70 and stand
      // beyond a, whose rules overran the result field.
      {601,
       {{"601-torsion-alone",
         {{dlg108::kB, "152"}, {dlg108::kH, "366"}, {dlg108::kCover, "30"}, {dlg108::kA, "1"}, {dlg108::kT, "1"},
          {dlg108::kV, "20"}}},
        {"601-torsion-alone",
         {{dlg108::kB, "152"}, {dlg108::kH, "366"}, {dlg108::kCover, "30"}, {dlg108::kA, "1"}, {dlg108::kV, "100"}}},
        {"601-torsion-alone",
         {{dlg108::kB, "600"}, {dlg108::kH, "70"}, {dlg108::kCover, "30"}, {dlg108::kA, "30"}, {dlg108::kT, "0.6"},
          {dlg108::kV, "0.1"}}},
        {"601-torsion-alone",
         {{dlg108::kB, "400"}, {dlg108::kH, "100"}, {dlg108::kCover, "40"}, {dlg108::kA, "40"}, {dlg108::kT, "0.5"},
          {dlg108::kV, "0.1"}}}}},
      // 604: a box of 800 × 400 with walls of 60 and a cover of 40; boxes with ties of φ8
      // whose remedies went round in circles: a section limit that no wall of 400 × 300 mends
      // (c 100, T 80, V 100), a cover of 149 that no wall and no c of 300 × 600 mends (T 90),
      // a wall whose bars of 14 and their centres ask more than the least bars (400 × 600, c
      // 149, T 20, V 30, and at t 175), an outer cover short of a with a c too deep for the
      // wall (a 1), and an outer cover short at walls beyond hw/t ≤ 6 (400 × 600, t 60, c 5).
      {604,
       {{"604-wall-too-thin",
         {{dlg108::kB, "800"}, {dlg108::kH, "400"}, {dlg108::kFlangeThick, "60"}, {dlg108::kCover, "40"}}},
        {"604-with-shear",
         {{dlg108::kB, "400"}, {dlg108::kH, "300"}, {dlg108::kCover, "100"}, {dlg108::kT, "80"}, {dlg108::kV, "100"}}},
        {"604-with-shear",
         {{dlg108::kB, "300"}, {dlg108::kH, "600"}, {dlg108::kCover, "149"}, {dlg108::kT, "90"}, {dlg108::kV, "100"}}},
        {"604-with-shear", {{dlg108::kCover, "149"}, {dlg108::kV, "30"}}},
        {"604-with-shear", {{dlg108::kFlangeThick, "175"}, {dlg108::kCover, "149"}, {dlg108::kV, "30"}}},
        {"604-with-shear", {{dlg108::kB, "300"}, {dlg108::kCover, "149"}, {dlg108::kA, "1"}}},
        {"604-with-shear", {{dlg108::kFlangeThick, "60"}, {dlg108::kCover, "5"}}}}},
      // 705: as 30 on a footing whose punching is met at h0 of the cover asked.
      {705, {{"705-cover-30", {{dlg110::kCover, "30"}, {dlg110::kLoad, "90"}, {dlg110::kMoment, "8"}}}}},
      // 901: walls too thin for two end bars across, or whose a mends at no thickness
      // typed: the thickness named with its a and a'.
      {901, {{"901-thickness-named-with-its-a", {}}, {"901-thicker-wall-with-its-a", {}}, {"901-end-group-beyond-a", {}}}},
      // 1401: a cover below φ8's whose a the supports' bars then ask more of, at an h that no a
      // mends (4000 × 4000, h 80, a 10, C25, g 8, q 10, four fixed edges).
      {1401,
       {{"1401-four-fixed",
         {{dlg130::kThickness, "80"}, {dlg130::kCover, "10"}, {dlg130::kConcrete, "2"}, {dlg130::kLoad, "8"},
          {dlg130::kLive, "10"}}}}},
      // 1402, four simple edges, C30: a cover below φ8's at an h that no a mends (3500 square,
      // h 100, q 80), and a cover at which the bars ask an a that leaves the span over-reinforced
      // (5000 square, h 140, a 14, q 70).
      {1402,
       {{"1402-simply-supported",
         {{dlg130::kLx, "3500"}, {dlg130::kLy, "3500"}, {dlg130::kThickness, "100"}, {dlg130::kCover, "10"},
          {dlg130::kLoad, "80"}}},
        {"1402-simply-supported",
         {{dlg130::kLx, "5000"}, {dlg130::kLy, "5000"}, {dlg130::kThickness, "140"}, {dlg130::kCover, "14"},
          {dlg130::kLoad, "70"}}}}},
      // 903: 4φ28 in a coupling beam of 312 × 240.
      {903,
       {{"903-bars-do-not-fit",
         {{dlg116::kB, "312"}, {dlg116::kH, "240"}, {dlg116::kSpan, "3000"}, {dlg116::kM, "150"}, {dlg116::kV, "400"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

std::vector<provision::FurtherSetting> chain_settings(int module) {
  using namespace dlg108;
  // 1401's edges, each simply supported (its first button) or fixed (its second)
  const auto edges = [](int left, int top, int right, int bottom) {
    return std::vector<std::pair<int, std::string>>{
        {dlg130::kLeftSimple, std::to_string(left ? dlg130::kLeftFixed : dlg130::kLeftSimple)},
        {dlg130::kTopSimple, std::to_string(top ? dlg130::kTopFixed : dlg130::kTopSimple)},
        {dlg130::kRightSimple, std::to_string(right ? dlg130::kRightFixed : dlg130::kRightSimple)},
        {dlg130::kBottomSimple, std::to_string(bottom ? dlg130::kBottomFixed : dlg130::kBottomSimple)}};
  };
  static const std::map<int, std::vector<provision::FurtherSetting>> table = [&] {
    std::map<int, std::vector<provision::FurtherSetting>> t;
    // 601 from its defaults (250 × 500, c 30, a 40, φ8): cover stops whose section named
    // crosses h 300 (bars of 10 for 8) from either side, with the a given kept (b 152, h 256,
    // c 30, a 1); hw/b near 6 (b 80 and 77 under h 500); sections named deeper than 800 mm
    // with ties of 6 (h 790).
    for (const char* h : {"150", "290", "310"}) {
      t[601].push_back({"601-shear-torsion-bending",
                        {{kH, h}, {kCover, "4"}, {kTieDiameter, "2"}, {kT, "40"}, {kV, "150"}, {kM, "50"}}});
    }
    t[601].push_back({"601-shear-torsion-bending",
                      {{kB, "152"}, {kH, "256"}, {kA, "1"}, {kT, "20"}, {kV, "100"}, {kM, "0"}}});
    for (const char* b : {"80", "77"}) {
      t[601].push_back({"601-shear-torsion-bending",
                        {{kB, b}, {kCover, "5"}, {kTieDiameter, "1"}, {kT, "10"}, {kV, "60"}, {kM, "0"}}});
    }
    t[601].push_back({"601-shear-torsion-bending",
                      {{kH, "790"}, {kCover, "5"}, {kTieDiameter, "1"}, {kT, "120"}, {kV, "200"}, {kM, "0"}}});
    t[601].push_back({"601-shear-torsion-bending",
                      {{kH, "790"}, {kA, "1"}, {kTieDiameter, "1"}, {kT, "160"}, {kV, "200"}, {kM, "0"}}});
    // 603 from its defaults (250 × 500, b'f 800, h'f 100, c 30, a 40, φ6): the same across
    // h 300 and 800, and bars beyond a whose a the section limit fails (h 366).
    for (const char* h : {"150", "290", "310"}) {
      t[603].push_back({"603-web-shear-torsion", {{kH, h}, {kFlangeThick, "60"}, {kCover, "4"}, {kTieDiameter, "2"},
                                                  {kT, "40"}, {kV, "150"}, {kM, "50"}}});
    }
    t[603].push_back({"603-web-shear-torsion", {{kH, "790"}, {kA, "1"}, {kT, "200"}, {kV, "200"}, {kM, "0"}}});
    t[603].push_back({"603-web-shear-torsion", {{kB, "80"}, {kCover, "5"}, {kT, "5"}, {kV, "50"}, {kM, "0"}}});
    t[603].push_back({"603-web-shear-torsion", {{kB, "400"}, {kH, "366"}, {kFlangeWidth, "1500"}, {kFlangeThick, "60"},
                                                {kCover, "20"}, {kA, "17"}, {kTieDiameter, "4"}, {kT, "2"},
                                                {kV, "390"}, {kM, "0"}}});
    // 604 from 400 × 600, t 80 (φ8): an outer cover short with the a given above the a
    // named (40 and 60) on walls of 60 to 120, and a box that mends only deeper than 800 mm.
    for (const char* wall : {"60", "80", "100", "120"}) {
      t[604].push_back({"604-with-shear", {{kB, "300"}, {kH, "400"}, {kFlangeThick, wall}, {kCover, "5"}, {kA, "60"},
                                           {kT, "12"}, {kV, "50"}}});
    }
    t[604].push_back({"604-with-shear", {{kB, "400"}, {kH, "790"}, {kFlangeThick, "60"}, {kCover, "10"}, {kA, "60"},
                                         {kTieDiameter, "1"}, {kT, "200"}, {kV, "100"}}});
    // 1401: a cover below its bars (4500 × 5400, h 120, a 12, C40, g 6) at every setting of
    // its edges but the golden's four simple ones, under q 30, where a fixed edge's support
    // stops first at its cover, or goes over-reinforced at the a its bars need.
    for (int k = 1; k < 16; ++k) {
      provision::FurtherSetting f{"1401-span-cover-and-the-thickness", edges(k & 1, k & 2, k & 4, k & 8)};
      f.values.push_back({dlg130::kLive, "30"});
      t[1401].push_back(f);
    }
    return t;
  }();
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

// ------------------------------------------------------------------ remedies without a figure

const std::vector<Growth>& growths(int module) {
  // The torsion designs' "ξ＞ξb, 改配双筋梁或加大截面": the section b × h (a T's flange and a
  // box's wall with it, so that the section keeps its shape).
  static const std::vector<Growth> rectangle = {{"加大截面", {{dlg108::kB, 9999}, {dlg108::kH, 9999}}}};
  static const std::vector<Growth> tee = {
      {"加大截面",
       {{dlg108::kB, 9999}, {dlg108::kH, 9999}, {dlg108::kFlangeWidth, 9999}, {dlg108::kFlangeThick, 9999}}}};
  static const std::vector<Growth> box = {
      {"加大截面", {{dlg108::kB, 9999}, {dlg108::kH, 9999}, {dlg108::kFlangeThick, 999}}}};
  // The slabs' "ξ>ξb,需要加厚楼板", "请加厚楼板" of 9.1.2 and PLAS's "板太薄": the thickness h.
  static const std::vector<Growth> slab = {{"加厚楼板", {{dlg130::kThickness, 999}}},
                                           {"板太薄", {{dlg130::kThickness, 999}}}};
  static const std::map<int, std::vector<Growth>> table = {
      {601, rectangle}, {603, tee}, {604, box}, {1401, slab}, {1402, slab},
  };
  static const std::vector<Growth> none;
  const auto it = table.find(module);
  return it != table.end() ? it->second : none;
}

std::vector<std::string> all_lines(const std::vector<std::string>& results, const std::string& report,
                                   const std::string& book) {
  std::vector<std::string> out = verdicts::result_parts(results);
  for (const std::string* text : {&report, &book}) {
    for (const std::string_view line : verdicts::text::lines_of(*text)) out.emplace_back(verdicts::text::trimmed(line));
  }
  return out;
}

bool grows_the_same(int module, const Growth& g, const std::string& line) {
  const auto fields = [](const Growth& x) {
    std::set<int> out;
    for (const Size& z : x.sizes) out.insert(z.field);
    return out;
  };
  return std::any_of(growths(module).begin(), growths(module).end(),
                     [&](const Growth& other) { return has(line, other.words) && fields(other) == fields(g); });
}

bool printed_before(const std::string& line, const std::vector<Remedy>& before, bool figures) {
  const std::vector<Remedy> now = remedies_in(line);
  if (now.empty()) return false;
  const auto same = [figures](const Remedy& a, const Remedy& b) {
    if (figures) {
      return a.needs.size() == b.needs.size() &&
             std::equal(a.needs.begin(), a.needs.end(), b.needs.begin(), [](const Need& x, const Need& y) {
               return x.name == y.name && x.at_least == y.at_least && x.value() == y.value();
             });
    }
    return std::all_of(a.needs.begin(), a.needs.end(), [&](const Need& x) {
      return std::any_of(b.needs.begin(), b.needs.end(),
                         [&](const Need& y) { return x.name == y.name && x.at_least == y.at_least; });
    });
  };
  return std::all_of(now.begin(), now.end(), [&](const Remedy& r) {
    return std::any_of(before.begin(), before.end(), [&](const Remedy& b) { return same(r, b); });
  });
}

std::vector<Unfigured> unfigured(int module, const std::vector<std::string>& results, const std::string& report,
                                 const std::string& book) {
  std::vector<Unfigured> out;
  for (const std::string& line : all_lines(results, report, book)) {
    for (const Growth& g : growths(module)) {
      if (has(line, g.words)) {
        out.push_back({&g, line});
        break;
      }
    }
  }
  return out;
}

namespace {

// The number that ends at `end` (its digits, a point, a sign before them), or none.
std::optional<double> number_ending(std::string_view s, size_t end) {
  size_t from = end;
  while (from > 0 && (is_digit(s[from - 1]) || s[from - 1] == '.')) --from;
  if (from == end || std::none_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(end), is_digit)) {
    return std::nullopt;
  }
  if (from > 0 && s[from - 1] == '-') --from;
  return std::atof(std::string(s.substr(from, end - from)).c_str());
}

// The first number from `from` on (its sign, digits and point), or none.
std::optional<double> number_from(std::string_view s, size_t from) {
  for (size_t i = from; i < s.size(); ++i) {
    if (!is_digit(s[i])) continue;
    size_t at = i;
    if (at > 0 && s[at - 1] == '-') --at;
    size_t end = i;
    while (end < s.size() && (is_digit(s[end]) || s[end] == '.')) ++end;
    return std::atof(std::string(s.substr(at, end - at)).c_str());
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> excess(const std::string& raw) {
  const std::string s = plain(raw);
  static constexpr std::pair<std::string_view, bool> kSigns[] = {{">", true}, {"＞", true}, {"<", false}, {"＜", false}};
  for (size_t i = 0; i < s.size(); ++i) {
    for (const auto& [sign, more] : kSigns) {
      if (!starts_with(std::string_view(s).substr(i), sign)) continue;
      // the number just before the sign (its unit between them: 22.7kN), the first number of
      // the side after it, within the clause of the comparison
      size_t end = i;
      while (end > 0 && s[end - 1] == ' ') --end;
      for (std::string_view unit : {"N/mm^2", "kN·m", "mm^2", "mm", "kN", "%"}) {
        if (ends_with(std::string_view(s).substr(0, end), unit)) {
          end -= unit.size();
          break;
        }
      }
      const std::optional<double> left = number_ending(s, end);
      size_t stop = s.find_first_of(",;", i);
      const std::string_view after = std::string_view(s).substr(0, stop == std::string::npos ? s.size() : stop);
      const std::optional<double> right = number_from(after, i + sign.size());
      if (!left || !right || *left <= 0.0 || *right <= 0.0) return std::nullopt;
      return more ? *left / *right : *right / *left;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<double>> grown(const std::vector<double>& from, const std::vector<Size>& sizes, int step) {
  std::vector<double> v = from;
  for (size_t k = 0; k < v.size(); ++k) {
    if (k >= sizes.size() || v[k] > sizes[k].most) return std::nullopt;
  }
  for (int i = 0; i < step; ++i) {
    bool grew = false;
    for (size_t k = 0; k < v.size(); ++k) {
      if (v[k] >= sizes[k].most) continue;  // at its most: it stays, the others grow on
      v[k] = std::min(std::ceil(std::max(v[k] * 1.1, v[k] + 1.0) - 1e-9), sizes[k].most);
      grew = true;
    }
    if (!grew) return std::nullopt;  // every size at its most
  }
  return v;
}

const Known* known_fault(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && k.setting == setting && k.what == what) return &k;
  }
  return nullptr;
}

// ------------------------------------------------------------------ the program's texts

const std::vector<Phrasing>& phrasings() {
  static const std::vector<Phrasing> list = {
      // remedies with a figure, as the parser reads them
      {"需a≥", true},
      {R"(需$a\geq)", true},
      {"需a≤", true},
      {R"(需$a\leq)", true},
      {"需壁厚≥", true},
      {R"(需壁厚$(D_2-D_1)/2\geq)", true},
      {R"(需a\"≥)", true},
      {R"(需$a"\geq)", true},
      {"需b≥", true},
      {R"(需$b\geq)", true},
      {"需h≥", true},  // 201's side of the faces of few bars lengthened, or the other shortened
      {R"(需$h\geq)", true},
      {"需b≤", true},
      {R"(需$b\leq)", true},
      {"需h≤", true},
      {R"(需$h\leq)", true},
      {R"(需A"s≥)", true},
      {R"(需$A"_s\geq)", true},
      {"应取a≥", true},
      {R"(应取$a\geq)", true},
      {"应取c≥", true},
      {R"(应取$c\geq)", true},
      {"应c≥", true},
      {"应取c≤", true},  // the largest c that a box's wall holds on its inner face
      {R"(应取$c\leq)", true},
      {"应取t≥", true},
      {R"(应取$t\geq)", true},
      {"as应≥", true},
      {"应≥", true},  // b应≥ and h应≥ of the torsion bars' clear spacing
      // not remedies: a rule quoted, a step of the design, advice
      {R"(应满足: (As+A"s)/(b×h)≥)", false},  // the rule of the least ratio, then the ratio met
      {"尚应满足受剪要求s≤", false},          // the spacing that shear asks, then taken (取s=…)
      {R"(尚应满足受剪要求$s\leq)", false},
      {"牛腿应满足a≤h0", false},  // the corbel's height taken to meet it (取h=a+as)
      {R"(牛腿应满足$a\leq)", false},
      {R"(应符合$M_u\geq)", false},  // 10.1.17's rule quoted, then checked (Mu≥Mcr)
  };
  return list;
}

std::vector<std::string> unclassified(const std::string& source) {
  std::vector<std::string> out;
  for (const std::string& lit : verdicts::string_literals(source)) {
    if (!has(lit, "需") && !has(lit, "应") && !has(lit, "宜")) continue;
    for (std::string_view sign : {"≥", "≤", "\\geq", "\\leq"}) {
      for (size_t at = lit.find(sign); at != std::string::npos; at = lit.find(sign, at + 1)) {
        // the clause of the sign: back to a separator or a bracket
        size_t from = 0;
        for (std::string_view sep : {"，", ",", "；", ";", "。", "！", "（", "("}) {
          const size_t k = std::string_view(lit).substr(0, at).rfind(sep);
          if (k != std::string::npos) from = std::max(from, k + sep.size());
        }
        const std::string_view clause = std::string_view(lit).substr(from, at - from);
        if (!has(clause, "需") && !has(clause, "应") && !has(clause, "宜")) continue;
        const bool covered = std::any_of(phrasings().begin(), phrasings().end(), [&](const Phrasing& p) {
          const std::string_view w = p.words;
          for (size_t f = lit.find(w); f != std::string::npos; f = lit.find(w, f + 1)) {
            if (f <= at && at + sign.size() <= f + w.size()) return true;
          }
          return false;
        });
        if (!covered) out.push_back(lit);
      }
    }
  }
  return out;
}

}  // namespace zoq::remedies
