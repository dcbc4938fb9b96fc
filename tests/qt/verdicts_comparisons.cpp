// The comparisons that a brief report or a book prints, read with their numbers: a < b,
// a ≥ b, ＜, \le, \geq … with a number (and its unit) on each side, or a side of the form
// "name=…=number", or a bare symbol whose value the text printed before (verdicts.h says
// how a printed number and a rule applied are taken).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "qt/verdicts.h"
#include "qt/verdicts_text.h"

namespace zoq::verdicts {

using namespace text;

namespace {

// A printed number: its digits as printed.
struct Printed {
  std::string digits;
  std::string unit;
};

// A side of a comparison: the number printed, and the values it stands for, which a
// formula of printed numbers just before it may pin closer ("7001/ 500=14.00" is 14.002).
struct Side {
  std::string digits;
  Interval values;
};

Side side_of(const std::string& digits) { return {digits, span_of(digits)}; }

// Whether some values of the two sides make the comparison hold. Two prints of one value
// ("1.00 > 1.0", "1.000 > 1") do not show a strict comparison, whatever their rounding
// may hide, and whatever a formula before them gives: "599/30= 20.0mm <20mm" shows
// 20.0 < 20 to a reader who reads the numbers, though 599/30 is 19.967.
bool may_hold(const Side& a, std::string_view sign, const Side& b) {
  const double va = std::atof(a.digits.c_str()), vb = std::atof(b.digits.c_str());
  if ((sign == "<" || sign == ">") && va == vb) return false;
  if (sign == "<") return a.values.lo < b.values.hi;
  if (sign == ">") return a.values.hi > b.values.lo;
  if (sign == "≤") return a.values.lo <= b.values.hi;
  return a.values.hi >= b.values.lo;
}

// The side pinned by the formula printed just before its number in the chain (`chain`,
// the chain's segments with that number last): its values where they are narrower than
// the print's and agree with it.
Side pinned(Side s, const Chain& chain) {
  if (chain.segments.size() < 2) return s;
  bool operation = false;
  const std::optional<Interval> f = formula_value(chain.segments[chain.segments.size() - 2], operation);
  if (!f || !operation) return s;
  const double slack = 1e-6 * std::max(std::fabs(f->lo), std::fabs(f->hi));
  const Interval both{std::max(s.values.lo, f->lo - slack), std::min(s.values.hi, f->hi + slack)};
  if (both.lo > both.hi || (both.lo <= s.values.lo && both.hi >= s.values.hi)) return s;
  s.values = both;
  return s;
}

// The left side, pinned by the chain that ends in it.
Side left_pinned(const std::string& digits, std::string_view before) {
  for (const Chain& c : chains_in(before)) {
    const std::string_view last = c.segments.back();
    if (last.data() + last.size() == before.data() + before.size()) return pinned(side_of(digits), c);
  }
  return side_of(digits);
}

// The right side, pinned by the chain that it ends ("≥ξy=2β1-ξb=1.082").
Side right_pinned(const std::string& digits, std::string_view after) {
  const std::vector<Chain> chains = chains_in(after);
  if (chains.empty() || chains.front().segments.front().data() != after.data()) return side_of(digits);
  std::string unit;
  const Chain& c = chains.front();
  const std::optional<Interval> end = chain_end_value(c.segments.back(), unit);
  if (!end || std::atof(digits.c_str()) < end->lo || std::atof(digits.c_str()) > end->hi) return side_of(digits);
  return pinned(side_of(digits), c);
}

// The line with the book's signs and breaks made plain: \le, \geq, ＜ … as < > ≤ ≥, \%
// as %, $ and the line's end (\\[9pt]) as blanks, \times as ×; other commands stay.
std::string_view normalised(std::string_view line, std::string& out) {
  if (line.find_first_of("\\$^\xEF") == std::string_view::npos && !has(line, "<=") && !has(line, ">=")) return line;
  out.clear();
  for (size_t i = 0; i < line.size();) {
    const char c = line[i];
    if (c != '\\' && c != '$' && c != '^' && c != '\xEF' && c != '<' && c != '>') {
      // a run of bytes that stay as they are
      size_t j = i + 1;
      while (j < line.size() && line[j] != '\\' && line[j] != '$' && line[j] != '^' && line[j] != '\xEF' &&
             line[j] != '<' && line[j] != '>') {
        ++j;
      }
      out.append(line.substr(i, j - i));
      i = j;
      continue;
    }
    const std::string_view rest = line.substr(i);
    if (starts_with(rest, "\\\\")) {
      out += ' ';
      i += 2;
      if (i < line.size() && line[i] == '[') {
        const size_t close = line.find(']', i);
        i = close == std::string_view::npos ? line.size() : close + 1;
      }
      continue;
    }
    if (line[i] == '\\' && i + 1 < line.size() && is_letter(line[i + 1])) {
      size_t j = i + 1;
      while (j < line.size() && is_letter(line[j])) ++j;
      const std::string_view command = line.substr(i + 1, j - i - 1);
      if (const std::string_view sign = comparison_sign(command); !sign.empty()) {
        out += sign;
      } else if (command == "times") {
        out += "×";
      } else if (command == "bullet" || command == "cdot") {
        out += "·";
        if (j < line.size() && line[j] == ' ') ++j;  // kN\bullet m
      } else {
        out += line.substr(i, j - i);
      }
      i = j;
      continue;
    }
    if (starts_with(rest, "\\%")) {
      out += '%';
      i += 2;
      continue;
    }
    if (starts_with(rest, "\\ ") || starts_with(rest, "\\,") || starts_with(rest, "\\;")) {
      out += ' ';
      i += 2;
      continue;
    }
    if (line[i] == '$') {
      out += ' ';
      ++i;
      continue;
    }
    if (starts_with(rest, "^{2}")) {
      out += "^2";
      i += 4;
      continue;
    }
    if (starts_with(rest, "＜")) {
      out += '<';
      i += std::string_view("＜").size();
      continue;
    }
    if (starts_with(rest, "＞")) {
      out += '>';
      i += std::string_view("＞").size();
      continue;
    }
    if (starts_with(rest, "<=")) {
      out += "≤";
      i += 2;
      continue;
    }
    if (starts_with(rest, ">=")) {
      out += "≥";
      i += 2;
      continue;
    }
    out += line[i++];
  }
  return out;
}

// The units that a printed number may carry, the longest first.
const std::vector<std::string_view> kUnits = {"mm^2/mm", "mm2/mm", "N/mm^2", "N/mm²", "N/mm2", "kN/m^2", "mm^2", "mm²",
                                              "mm2",     "kN·m",   "kN.m",   "kN-m",  "kNm",   "kN/m",   "N·mm", "MPa",
                                              "kN",      "mm",     "m^2",    "‰",     "%",     "°",      "m",    "N"};

const std::vector<std::string_view> kSigns = {"≤", "≥", "<", ">"};

// Whether the character at `at` ends a number's side of a comparison: what follows a
// value that is not a formula (a letter, a command, ×, /, ^ make a formula).
bool ends_side(std::string_view s, size_t at) {
  if (at >= s.size()) return true;
  const char c = s[at];
  if (c == ' ' || c == ',' || c == ';' || c == ':' || c == ')' || c == '!' || c == '<' || c == '>' || c == '=' ||
      c == '(' || c == '|' || c == ']') {
    return true;
  }
  for (std::string_view w : {"，", "；", "：", "）", "！", "。", "、", "≤", "≥"}) {
    if (starts_with(s.substr(at), w)) return true;
  }
  return is_han(s, at);
}

// The number that starts at `at` ("-12.5", ".026"): its end, or npos.
size_t number_end(std::string_view s, size_t at) {
  size_t j = at;
  if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
  const size_t digits_from = j;
  bool point = false;
  while (j < s.size() && (is_digit(s[j]) || (s[j] == '.' && !point))) {
    if (s[j] == '.') point = true;
    ++j;
  }
  const bool any_digit =
      std::any_of(s.begin() + static_cast<long>(digits_from), s.begin() + static_cast<long>(j), is_digit);
  return any_digit ? j : std::string_view::npos;
}

// The unit at `at`, or "".
std::string_view unit_at(std::string_view s, size_t at) {
  for (std::string_view u : kUnits) {
    if (starts_with(s.substr(at), u)) return u;
  }
  return {};
}

// The number that ends the text before a sign, with its unit: "Mu=468.5kN·m" gives
// 468.5 kN·m; none where it is part of a formula (l0/300, 0.7×200) or of a name (h0).
std::optional<Printed> left_side(std::string_view before) {
  size_t end = before.size();
  while (end > 0 && before[end - 1] == ' ') --end;
  std::string_view unit;
  for (std::string_view u : kUnits) {
    if (ends_with(before.substr(0, end), u)) {
      unit = u;
      end -= u.size();
      break;
    }
  }
  while (end > 0 && before[end - 1] == ' ') --end;
  size_t from = end;
  while (from > 0 && (is_digit(before[from - 1]) || before[from - 1] == '.')) --from;
  if (from == end ||
      !std::any_of(before.begin() + static_cast<long>(from), before.begin() + static_cast<long>(end), is_digit)) {
    return std::nullopt;
  }
  if (from > 0 && before[from - 1] == '-' && (from == 1 || before[from - 2] == '=' || before[from - 2] == ' ')) --from;
  // what stands before the number: the start, a blank, =, a bracket, a separator or a
  // word; not a name (h0) nor a formula (l0/ 300, 0.7×200)
  if (from > 0) {
    const char c = before[from - 1];
    const bool opens = c == '=' || c == ' ' || c == '(' || c == ',' || c == ';' || c == ':' ||
                       (static_cast<unsigned char>(c) & 0x80) != 0;
    if (!opens) return std::nullopt;
    if ((static_cast<unsigned char>(c) & 0x80) != 0) {
      const size_t lead = previous(before, from);
      const std::string_view w = before.substr(lead, from - lead);
      if (!is_han(before, lead) && w != "，" && w != "；" && w != "：" && w != "（") return std::nullopt;
    }
    size_t k = from;
    while (k > 0 && before[k - 1] == ' ') --k;
    const std::string_view ahead = before.substr(0, k);
    for (std::string_view op : {"/", "×", "*", "+", "-", "^", "÷", "·"}) {
      if (ends_with(ahead, op)) return std::nullopt;
    }
  }
  return Printed{std::string(before.substr(from, end - from)), std::string(unit)};
}

// The number after a sign, with its unit: a number itself ("<0.2%"), or the value of an
// evaluated formula or a name ("<ρmin×bh=0.400%×250×500=500.0mm^2", "<M=662.50kN");
// none where the side is a formula (0.75fc, 2\phi14).
std::optional<Printed> right_side(std::string_view after) {
  size_t at = 0;
  while (at < after.size() && after[at] == ' ') ++at;
  if (at < after.size() && (is_digit(after[at]) || after[at] == '.' || after[at] == '-')) {
    const size_t end = number_end(after, at);
    if (end == std::string_view::npos) return std::nullopt;
    size_t u = end;
    while (u < after.size() && after[u] == ' ') ++u;
    const std::string_view unit = unit_at(after, u);
    const size_t stop = unit.empty() ? end : u + unit.size();
    if (!ends_side(after, stop)) return std::nullopt;
    return Printed{std::string(after.substr(at, end - at)), std::string(unit)};
  }
  // a name, then "=…=number unit" to the end of the chain
  size_t eq = at;
  int depth = 0;
  while (eq < after.size() && eq - at < 48) {
    const char c = after[eq];
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c == '=' && depth == 0) break;
    // the comma of a subscript (ρsv,min=) is part of the name
    const std::string_view more = after.substr(eq + 1);
    const size_t letters = std::find_if(more.begin(), more.end(), [](char x) { return !is_letter(x); }) - more.begin();
    const bool subscript = c == ',' && letters > 0 && letters <= 4 && letters < more.size() && more[letters] == '=';
    if (depth == 0 && !subscript &&
        (c == ' ' || c == ',' || c == ';' || c == '<' || c == '>' || starts_with(after.substr(eq), "，") ||
         starts_with(after.substr(eq), "；") || starts_with(after.substr(eq), "≤") ||
         starts_with(after.substr(eq), "≥"))) {
      return std::nullopt;
    }
    eq += char_size(static_cast<unsigned char>(c));
  }
  if (eq >= after.size() || after[eq] != '=' || eq == at) return std::nullopt;
  size_t chain_end = eq;
  while (chain_end < after.size()) {
    const std::string_view rest = after.substr(chain_end);
    if (after[chain_end] == ',' || after[chain_end] == ';' || after[chain_end] == '<' || after[chain_end] == '>' ||
        after[chain_end] == '!' || is_han(after, chain_end)) {
      break;
    }
    if (starts_with(rest, "，") || starts_with(rest, "；") || starts_with(rest, "！") || starts_with(rest, "。") ||
        starts_with(rest, "≤") || starts_with(rest, "≥") || starts_with(rest, "（") || starts_with(rest, "）")) {
      break;
    }
    chain_end += char_size(static_cast<unsigned char>(after[chain_end]));
  }
  const std::string_view chain = after.substr(0, chain_end);
  size_t value = chain.rfind('=') + 1;
  while (value < chain.size() && chain[value] == ' ') ++value;
  const size_t end = number_end(chain, value);
  if (end == std::string_view::npos) return std::nullopt;
  size_t u = end;
  while (u < chain.size() && chain[u] == ' ') ++u;
  const std::string_view unit = unit_at(chain, u);
  size_t stop = unit.empty() ? end : u + unit.size();
  while (stop < chain.size() && (chain[stop] == ' ' || chain[stop] == ')')) ++stop;
  if (stop != chain.size()) return std::nullopt;
  return Printed{std::string(chain.substr(value, end - value)), std::string(unit)};
}

bool percent(const Printed& p) { return p.unit == "%" || p.unit == "‰"; }

void in_words(std::string_view line, std::string_view s, std::vector<FalseComparison>& out);

// The comparisons of numbers on one line (made plain: `s`) that are false. A line that
// begins with its sign compares the number that ends the line before (`previous`, made
// plain): "…=1.00$" then "$>1.0$,\ 取…".
void numeric(std::string_view line, std::string_view s, std::string_view previous, std::vector<FalseComparison>& out) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<' && s[i] != '>' && s[i] != '\xE2') continue;
    const auto sign =
        std::find_if(kSigns.begin(), kSigns.end(), [&](std::string_view g) { return starts_with(s.substr(i), g); });
    if (sign == kSigns.end()) continue;
    std::string_view before = s.substr(0, i);
    if (trimmed(before).empty() && !previous.empty()) before = previous;
    const std::optional<Printed> a = left_side(before);
    const std::string_view after = s.substr(i + sign->size());
    const std::optional<Printed> b = a ? right_side(after) : std::nullopt;
    if (a && b && percent(*a) == percent(*b) &&
        !may_hold(left_pinned(a->digits, before), *sign, right_pinned(b->digits, after))) {
      out.push_back({std::string(line), a->digits + a->unit, std::string(*sign), b->digits + b->unit});
    }
    i += sign->size() - 1;
  }
  in_words(line, s, out);
}

// Whether the numbers on either side of a word are parts of formulas: a name or a command
// just before the first (1\phi 12) or just after the second (2\phi 12少于…): bars, not values.
bool part_of_a_formula(std::string_view before, std::string_view after) {
  const auto blanks_back = [&](size_t l) {
    while (l > 0 && before[l - 1] == ' ') --l;
    return l;
  };
  size_t l = blanks_back(before.size());
  for (std::string_view u : kUnits) {
    if (ends_with(before.substr(0, l), u)) {
      l -= u.size();
      break;
    }
  }
  l = blanks_back(l);
  while (l > 0 && (is_digit(before[l - 1]) || before[l - 1] == '.')) --l;
  l = blanks_back(l);
  if (l > 0 && (is_letter(before[l - 1]) || is_greek(before, previous(before, l)))) return true;
  size_t r = 0;
  while (r < after.size() && after[r] == ' ') ++r;
  while (r < after.size() && (is_digit(after[r]) || after[r] == '.')) ++r;
  while (r < after.size() && after[r] == ' ') ++r;
  if (r >= after.size() || !unit_at(after, r).empty()) return false;
  return after[r] == '\\' || is_greek(after, r) || is_letter(after[r]);
}

// The comparisons in words between two numbers ("配筋率= 3.00% 大于 3%"): 大于, 超过 … as >,
// 小于, 少于 … as <, and with 不 before them as ≤ and ≥.
void in_words(std::string_view line, std::string_view s, std::vector<FalseComparison>& out) {
  for (const auto* list : {&kBelow, &kAbove}) {
    for (const std::string_view w : *list) {
      for (size_t at = s.find(w); at != std::string_view::npos; at = s.find(w, at + 1)) {
        const bool negated = ends_with(s.substr(0, at), "不");
        const std::string_view before = s.substr(0, negated ? at - std::string_view("不").size() : at);
        const std::string_view sign = list == &kBelow ? (negated ? "≥" : "<") : (negated ? "≤" : ">");
        const std::string_view after = s.substr(at + w.size());
        const std::optional<Printed> a = left_side(before);
        const std::optional<Printed> b = a ? right_side(after) : std::nullopt;
        if (a && b && !part_of_a_formula(before, after) && percent(*a) == percent(*b) &&
            !may_hold(side_of(a->digits), sign, side_of(b->digits))) {
          out.push_back({std::string(line), a->digits + a->unit, std::string(w), b->digits + b->unit});
        }
      }
    }
  }
}

// ------------------------------------------------------------------ bare symbols

// The line made plain for its symbols: commands of Greek letters as the letters, other
// commands as blanks, braces and underscores gone, \% as %.
// `braces_apart`: the braces of a fraction or a root part their contents with a blank
// (\frac{200000.}{360.} is "200000. 360.", not one number), those of a subscript do not.
std::string_view symbolic(std::string_view line, std::string& out, bool braces_apart = false) {
  static const std::map<std::string_view, std::string_view> kGreek = {
      {"alpha", "α"}, {"beta", "β"},  {"gamma", "γ"},   {"delta", "δ"}, {"epsilon", "ε"}, {"zeta", "ζ"},
      {"eta", "η"},   {"theta", "θ"}, {"lambda", "λ"},  {"mu", "μ"},    {"xi", "ξ"},      {"pi", "π"},
      {"rho", "ρ"},   {"sigma", "σ"}, {"tau", "τ"},     {"phi", "φ"},   {"varphi", "φ"},  {"psi", "ψ"},
      {"omega", "ω"}, {"Delta", "Δ"}, {"triangle", "△"}};
  static thread_local std::string buffer;
  const std::string_view t = normalised(line, buffer);
  out.clear();
  std::vector<bool> subscripts;  // of each brace open, whether it opened a subscript
  for (size_t i = 0; i < t.size();) {
    if (braces_apart && (t[i] == '{' || t[i] == '}')) {
      if (t[i] == '{') subscripts.push_back(i > 0 && t[i - 1] == '_');
      const bool subscript = !subscripts.empty() && subscripts.back();
      if (t[i] == '}' && !subscripts.empty()) subscripts.pop_back();
      if (!subscript) out += ' ';
      ++i;
      continue;
    }
    if (t[i] != '\\' && t[i] != '{' && t[i] != '}' && t[i] != '_') {
      size_t j = i + 1;
      while (j < t.size() && t[j] != '\\' && t[j] != '{' && t[j] != '}' && t[j] != '_') ++j;
      out.append(t.substr(i, j - i));
      i = j;
      continue;
    }
    if (t[i] == '\\' && i + 1 < t.size() && is_letter(t[i + 1])) {
      size_t j = i + 1;
      while (j < t.size() && is_letter(t[j])) ++j;
      const auto g = kGreek.find(t.substr(i + 1, j - i - 1));
      out += g != kGreek.end() ? std::string(g->second) : std::string(" ");
      i = j;
      continue;
    }
    if (t[i] == '{' || t[i] == '}' || t[i] == '_') {
      ++i;
      continue;
    }
    out += t[i++];
  }
  return out;
}

// A symbol as one name: the part after a comma unless that is a subscript (ρsv,min).
std::string name_of(std::string_view run) {
  while (!run.empty() && run.back() == ',') run.remove_suffix(1);
  const size_t comma = run.rfind(',');
  if (comma != std::string_view::npos) {
    const std::string_view last = run.substr(comma + 1);
    if (last == "min" || last == "max" || last == "eq" || last == "lim") {
      const size_t before = run.rfind(',', comma - 1);
      run = before == std::string_view::npos ? run : run.substr(before + 1);
    } else {
      run = last;
    }
  }
  if (run.empty() || is_digit(run[0]) || run[0] == ',') return {};
  return std::string(run);
}

// The run of symbol characters that ends at `end`.
std::string_view run_before(std::string_view s, size_t end) {
  size_t from = end;
  while (from > 0 && symbol_char(s, previous(s, from))) from = previous(s, from);
  return s.substr(from, end - from);
}

// The values that the text printed for each name ("name=…=number unit"), as the lines go,
// by the name in lower case (fmax and Fmax are one): a name printed with two values
// (the precast and the composite fmax, an iteration's s) is not read.
struct Value {
  Printed printed;
  bool twice = false;
};
using Values = std::map<std::string, Value>;

std::string lower(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

const Printed* value_of(const Values& values, const std::string& name) {
  const auto it = values.find(lower(name));
  return it == values.end() || it->second.twice ? nullptr : &it->second.printed;
}

// Whether a subscript of a name (min, max, eq, lim) starts at `at`, no letter after it.
bool subscript_at(std::string_view s, size_t at) {
  for (std::string_view w : {"min", "max", "eq", "lim"}) {
    if (starts_with(s.substr(at), w) && (at + w.size() >= s.size() || !is_letter(s[at + w.size()]))) return true;
  }
  return false;
}

// Where the chain of "=" that goes on at `at` ends: at a separator, a word or a
// comparison.
size_t chain_end_from(std::string_view s, size_t at) {
  int depth = 0;
  while (at < s.size()) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (c == ',' && subscript_at(s, at + 1)) {  // the comma of As,min goes on with the name
      ++at;
      continue;
    }
    // a comma within brackets goes on with the formula (b_1(h_1+2\min(b_1,h_1)))
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if ((c == ',' || c == ';') && depth > 0) {
      ++at;
      continue;
    }
    if (c == ',' || c == ';' || c == '<' || c == '>') return at;
    if (c >= 0xE4 && c <= 0xE9) return at;  // a word
    if (c == 0xEF && (starts_with(s.substr(at), "，") || starts_with(s.substr(at), "；"))) return at;
    if (c == 0xE2 && (starts_with(s.substr(at), "≤") || starts_with(s.substr(at), "≥"))) return at;
    at += char_size(c);
  }
  return at;
}

// Records the values printed by the chains of "=" of the line that start within
// [from, to): the name before the first "=", the number after the last.
void record(std::string_view s, Values& values, size_t from = 0, size_t to = std::string_view::npos) {
  for (size_t eq = s.find('=', from); eq != std::string_view::npos && eq < to; eq = s.find('=', eq + 1)) {
    const size_t chain_end = chain_end_from(s, eq + 1);
    const std::string name = name_of(run_before(s, eq));
    const size_t next = eq;
    eq = chain_end > eq ? chain_end - 1 : eq;
    if (name.empty()) continue;
    const std::string_view chain = s.substr(0, chain_end);
    size_t value = chain.rfind('=') + 1;
    if (value <= next) value = next + 1;
    while (value < chain.size() && chain[value] == ' ') ++value;
    const size_t end = number_end(chain, value);
    if (end == std::string_view::npos) continue;
    std::string unit;
    for (size_t k = end; k < chain.size(); ++k) {
      if (chain[k] != ' ') unit += chain[k];
    }
    if (!unit.empty() && unit_at(unit, 0).size() != unit.size()) continue;
    Printed printed{std::string(chain.substr(value, end - value)), unit};
    // each name of the chain takes its number: "取As=As,min= 219.8" prints As and As,min
    std::vector<std::string> names = {name};
    for (size_t e = chain.find('=', next + 1), b = next + 1; e != std::string_view::npos && e < value;
         b = e + 1, e = chain.find('=', e + 1)) {
      std::string_view between = trimmed(chain.substr(b, e - b));
      if (!between.empty() && run_before(between, between.size()).size() == between.size()) {
        if (std::string n = name_of(between); !n.empty()) names.push_back(std::move(n));
      }
    }
    for (const std::string& n : names) {
      const auto [it, added] = values.try_emplace(lower(n), Value{printed});
      if (!added && (it->second.printed.digits != printed.digits || it->second.printed.unit != printed.unit)) {
        it->second.twice = true;
      }
    }
  }
}

// Whether a symbol may start at `from`: after the start, a blank, a separator or a word,
// not within a formula (after =, /, ×, +, -, ^).
bool opens_symbol(std::string_view s, size_t from) {
  if (from == 0) return true;
  const char c = s[from - 1];
  if (c == ' ' || c == ',' || c == ';' || c == ':' || c == '(') return true;
  const size_t lead = previous(s, from);
  const std::string_view w = s.substr(lead, from - lead);
  return is_han(s, lead) || w == "，" || w == "；" || w == "：" || w == "（";
}

// Whether a symbol that ends at `at` stands alone: a separator, a word, the end or
// another comparison follows, not a formula's sign (/, +, ×, ^, a bracket).
bool closes_symbol(std::string_view s, size_t at) {
  while (at < s.size() && s[at] == ' ') ++at;
  if (at >= s.size()) return true;
  const char c = s[at];
  if (c == ',' || c == ';' || c == ':' || c == ')' || c == '!' || c == '<' || c == '>') return true;
  for (std::string_view w : {"，", "；", "：", "）", "！", "。", "≤", "≥"}) {
    if (starts_with(s.substr(at), w)) return true;
  }
  return is_han(s, at);
}

// Whether the text after a remedy's 需 goes on with its needs alone (a≥25mm, b≥403mm,
// $h\geq 369mm$, 箍筋直径≥8mm): names, signs of at least or at most, figures and their units,
// separators; no word, no = or sign of comparison between them.
bool needs_alone(std::string_view rest) {
  for (size_t i = 0; i < rest.size();) {
    const char c = rest[i];
    if (is_letter(c) || is_digit(c) || c == '.' || c == ' ' || c == ',' || c == '$' || c == '\\' || c == '{' ||
        c == '}' || c == '_' || c == '"' || c == '\'' || c == '^') {
      ++i;
      continue;
    }
    bool known = false;
    for (std::string_view w : {"≥", "≤", "，", "箍筋直径"}) {
      if (starts_with(rest.substr(i), w)) {
        i += w.size();
        known = true;
        break;
      }
    }
    if (!known) return false;
  }
  return true;
}

// The comparisons on one line with a bare symbol on a side (ρsv ≥ ρsv,min; fmax >
// l0/300 = 20.0mm) that the values printed before make false; a rule quoted or applied
// (按, 若, 当, 应, 满足, 要求, 条件 before it) or a condition (则, 时 after it) states no
// fact.
void symbols(std::string_view s, Values& values, std::string_view line, std::vector<FalseComparison>& out) {
  size_t recorded = 0;  // the line's values are taken up to each comparison (取s=80, 40≤s≤80)
  static constexpr std::string_view kRules[] = {"按", "若", "当", "如", "应", "满足", "要求", "条件", "时"};
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<' && s[i] != '>' && s[i] != '\xE2') continue;
    const auto sign =
        std::find_if(kSigns.begin(), kSigns.end(), [&](std::string_view g) { return starts_with(s.substr(i), g); });
    if (sign == kSigns.end()) continue;
    record(s, values, recorded, i);
    recorded = i;
    const size_t after = i + sign->size();
    // the left side: a symbol standing alone, or a number
    size_t l = i;
    while (l > 0 && s[l - 1] == ' ') --l;
    const std::string_view left_run = run_before(s, l);
    const size_t left_from = l - left_run.size();
    std::optional<Printed> a;
    std::string a_name;
    if (const std::string name = name_of(left_run); !name.empty() && opens_symbol(s, left_from)) {
      if (const Printed* v = value_of(values, name)) {
        a = *v;
        a_name = name + "=";
      }
    } else {
      a = left_side(s.substr(0, i));
    }
    // the right side: a symbol standing alone, or a number (an evaluated formula)
    size_t r = after;
    while (r < s.size() && s[r] == ' ') ++r;
    size_t r_end = r;
    while (r_end < s.size() && symbol_char(s, r_end)) r_end += char_size(static_cast<unsigned char>(s[r_end]));
    std::optional<Printed> b;
    std::string b_name;
    if (const std::string name = name_of(s.substr(r, r_end - r)); !name.empty() && closes_symbol(s, r_end)) {
      if (const Printed* v = value_of(values, name)) {
        b = *v;
        b_name = name + "=";
      }
    } else {
      b = right_side(s.substr(after));
    }
    i = after - 1;
    if (!a || !b || (a_name.empty() && b_name.empty()) || a_name == b_name || a->unit != b->unit) continue;
    const std::string_view ahead = s.substr(0, left_from), behind = s.substr(after);
    if (std::any_of(std::begin(kRules), std::end(kRules), [&](std::string_view w) { return has(ahead, w); })) continue;
    // a remedy's need (需a≥156mm, 需$a\geq156mm$ after a= 40mm), or one that goes on with it
    // (需a≥25mm,b≥403mm), not a comparison
    if (const size_t need = ahead.rfind("需"); need != std::string_view::npos &&
                                                needs_alone(ahead.substr(need + std::string_view("需").size()))) {
      continue;
    }
    if (has(behind, "则") || has(behind, "时")) continue;  // the condition of an if … then
    if (!may_hold(side_of(a->digits), *sign, side_of(b->digits))) {
      out.push_back(
          {std::string(line), a_name + a->digits + a->unit, std::string(*sign), b_name + b->digits + b->unit});
    }
  }
  record(s, values, recorded);
}

// Whether the raw line may hold a comparison: <, >, ≤, ≥, ＜, ＞, \le, \ge, \lt, \gt.
bool may_compare(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '<' || c == '>') return true;
    if (c == '\\' && i + 2 < line.size() && (line[i + 1] == 'l' || line[i + 1] == 'g') &&
        (line[i + 2] == 'e' || line[i + 2] == 't')) {
      return true;
    }
    if (c == '\xE2' && i + 2 < line.size() && line[i + 1] == '\x89' && (line[i + 2] == '\xA4' || line[i + 2] == '\xA5')) {
      return true;
    }
    if (c == '\xEF' && i + 2 < line.size() && line[i + 1] == '\xBC' && (line[i + 2] == '\x9C' || line[i + 2] == '\x9E')) {
      return true;
    }
  }
  return false;
}

// Whether a line made plain for its symbols compares a symbol that stands alone on one
// side (where the values printed before must be read).
bool compares_a_symbol(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<' && s[i] != '>' && s[i] != '\xE2') continue;
    const auto sign =
        std::find_if(kSigns.begin(), kSigns.end(), [&](std::string_view g) { return starts_with(s.substr(i), g); });
    if (sign == kSigns.end()) continue;
    size_t l = i;
    while (l > 0 && s[l - 1] == ' ') --l;
    const std::string_view left = run_before(s, l);
    if (!name_of(left).empty() && opens_symbol(s, l - left.size())) return true;
    size_t r = i + sign->size();
    while (r < s.size() && s[r] == ' ') ++r;
    size_t r_end = r;
    while (r_end < s.size() && symbol_char(s, r_end)) r_end += char_size(static_cast<unsigned char>(s[r_end]));
    if (!name_of(s.substr(r, r_end - r)).empty() && closes_symbol(s, r_end)) return true;
    i += sign->size() - 1;
  }
  return false;
}

// The lengths printed without the digit before their point (".0mm", "-.9mm", as a
// format of Fortran's prints a value below 1 mm): no number as printed.
void bare_points(std::string_view line, std::vector<FalseComparison>& out) {
  for (size_t at = line.find('.'); at != std::string_view::npos; at = line.find('.', at + 1)) {
    size_t from = at;
    if (from > 0 && line[from - 1] == '-') --from;
    if (from > 0 && (is_digit(line[from - 1]) || is_letter(line[from - 1]) || line[from - 1] == '.')) continue;
    size_t end = at + 1;
    while (end < line.size() && is_digit(line[end])) ++end;
    if (end == at + 1) continue;
    size_t u = end;
    while (u < line.size() && line[u] == ' ') ++u;
    if (!starts_with(line.substr(u), "mm")) continue;
    const std::string_view after = line.substr(u + 2);
    if (starts_with(after, "^") || starts_with(after, "2") || starts_with(after, "²") || starts_with(after, "/")) continue;
    out.push_back({std::string(line), std::string(line.substr(from, end - from)) + "mm", "",
                   "(a length printed without the digit before its point)"});
  }
}


// ------------------------------------------------------------------ strengths in formulas

// The strengths of the materials, in lower case, the longest first: a formula that names
// one and then prints its numbers ("Vc=1.05×Ft×b×h0/(4.0)=1.05× 1.7× 600.×…") prints for it
// the strength itself.
constexpr std::string_view kStrengths[] = {"fptk", "fpyk", "ftk", "fck", "fcu", "fyk", "fyv", "fpy", "ft", "fc", "fy"};

// The strength that starts at `at` of a run of symbol characters and ends where a name
// may end (the run's end, a capital, a digit, a Greek letter or a quote after it): its
// length, or 0 ("Fc" of "Fcor" is no strength, of "ψFptk" and "fcA" it is one).
size_t strength_at(std::string_view run, size_t at) {
  if (at < run.size() && run[at] != 'f' && run[at] != 'F') return 0;
  for (const std::string_view s : kStrengths) {
    if (at + s.size() > run.size()) continue;
    bool same = true;
    for (size_t k = 0; k < s.size() && same; ++k) same = std::tolower(static_cast<unsigned char>(run[at + k])) == s[k];
    if (!same) continue;
    const size_t end = at + s.size();
    if (end == run.size() || (run[end] >= 'A' && run[end] <= 'Z') || is_digit(run[end]) || is_greek(run, end) ||
        run[end] == '"' || run[end] == '\'') {
      return s.size();
    }
  }
  return 0;
}

// A formula's atoms and signs: numbers, names (a run of symbol characters, split before
// each strength in it: "ψFptk" is ψ and Fptk) and the signs + - / ( ) [ ] ^ √ %; the
// signs of a product (× · *) and blanks are passed over, so that "0.4(σcon/Fptk-0.5)σcon"
// and "0.4(1172./1866-0.5)×1172." have the same shape.
struct Atom {
  enum Kind { kNumber, kName, kSign } kind;
  std::string_view text;
};

std::vector<Atom> atoms_of(std::string_view s) {
  std::vector<Atom> out;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == ' ' || c == '*' || starts_with(s.substr(i), "×") || starts_with(s.substr(i), "·")) {
      i += c == ' ' || c == '*' ? 1 : std::string_view("×").size();
      continue;
    }
    if (is_digit(c) || (c == '.' && i + 1 < s.size() && is_digit(s[i + 1]))) {
      size_t j = i;
      while (j < s.size() && (is_digit(s[j]) || s[j] == '.')) ++j;
      out.push_back({Atom::kNumber, s.substr(i, j - i)});
      i = j;
      continue;
    }
    if (is_letter(c) || is_greek(s, i) || c == '"' || c == '\'') {
      size_t j = i;
      while (j < s.size() && (is_letter(s[j]) || is_digit(s[j]) || is_greek(s, j) || s[j] == '"' || s[j] == '\'')) {
        j += char_size(static_cast<unsigned char>(s[j]));
      }
      const std::string_view run = s.substr(i, j - i);
      size_t from = 0;
      for (size_t k = 0; k < run.size();) {
        const size_t n = k > 0 ? strength_at(run, k) : 0;
        if (n == 0) {
          k += char_size(static_cast<unsigned char>(run[k]));
          continue;
        }
        out.push_back({Atom::kName, run.substr(from, k - from)});
        from = k;
        k += n;
      }
      out.push_back({Atom::kName, run.substr(from)});
      i = j;
      continue;
    }
    bool sign = false;
    for (const std::string_view w : {"−", "÷", "√"}) {
      if (!sign && starts_with(s.substr(i), w)) {
        out.push_back({Atom::kSign, w == "−" ? "-" : w == "÷" ? "/" : w});
        i += w.size();
        sign = true;
      }
    }
    if (sign) continue;
    if (std::string_view("+-/()[]^%,").find(c) == std::string_view::npos) return {};  // no formula's: not read
    out.push_back({Atom::kSign, s.substr(i, 1)});
    ++i;
  }
  return out;
}

// The numbers that a formula of numbers (`numbers`) prints for the strengths that the
// formula of names before it (`names`) names, where the two have one shape: each number
// where the other has a number, the same number, each sign where the other has it.
std::vector<std::pair<std::string_view, std::string_view>> strengths_printed(std::string_view names,
                                                                              std::string_view numbers) {
  const std::vector<Atom> a = atoms_of(names), b = atoms_of(numbers);
  if (a.empty() || a.size() != b.size()) return {};
  std::vector<std::pair<std::string_view, std::string_view>> out;
  for (size_t k = 0; k < a.size(); ++k) {
    if (b[k].kind == Atom::kName) return {};
    if (a[k].kind == Atom::kSign || b[k].kind == Atom::kSign) {
      if (a[k].kind != b[k].kind || a[k].text != b[k].text) return {};
      continue;
    }
    if (a[k].kind == Atom::kNumber) {
      if (std::atof(std::string(a[k].text).c_str()) != std::atof(std::string(b[k].text).c_str())) return {};
      continue;
    }
    if (strength_at(a[k].text, 0) == a[k].text.size()) out.emplace_back(a[k].text, b[k].text);
  }
  return out;
}

// The decimals of a printed number.
int decimals_of(std::string_view digits) {
  const size_t dot = digits.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
}

// The characteristic strengths fptk of the prestressing steels of GB 50010 Table 4.2.3-2
// (wires, strands, threaded and medium-strength bars) and the steels of 650 N/mm²: a
// number printed for fptk is one of them, not a code of the program's list (1577, 1866).
constexpr double kTendonStrengths[] = {650, 800, 970, 980, 1080, 1230, 1270, 1470, 1570, 1720, 1860, 1960};

// The strengths that a formula prints otherwise than they are: each strength (ft, fc, fy,
// fyv, fptk …) that a formula of names names and the formula of numbers after it prints
// - is not the rounding of the value that the text prints for it by name with more
//   decimals ("1.05× 1.4×…" where the report gave "Ft= 1.43MPa": the line's numbers do
//   not give its result, though its rounding hides it), and
// - for fptk, is the strength of a prestressing steel, not a code of the program's list
//   that names one (1506's "0.4(1172./1866-0.5)×1172.= 60.93" for fptk 1860).
void strengths_otherwise(const std::vector<std::string_view>& lines, std::vector<FalseComparison>& out) {
  std::string plain;
  struct Printing {
    size_t line;
    std::string name, number;
  };
  std::vector<Printing> printings;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view l = lines[k];
    if (l.find('=') == std::string_view::npos || (l.find('f') == std::string_view::npos && l.find('F') == std::string_view::npos)) {
      continue;
    }
    const std::string_view s = symbolic(l, plain, true);
    for (const Chain& c : chains_in(s)) {
      for (size_t j = 0; j + 1 < c.segments.size(); ++j) {
        for (const auto& [name, number] : strengths_printed(c.segments[j], c.segments[j + 1])) {
          printings.push_back({k, lower(std::string(name)), std::string(number)});
        }
      }
    }
  }
  if (printings.empty()) return;
  // the values printed for a strength by name ("Ft= 1.43MPa", "fc=…=14.3"); a name printed
  // with two values (two concretes, two grades of bars) is not read
  std::map<std::string, std::vector<std::string>> named;
  for (const std::string_view l : lines) {
    if (l.find('=') == std::string_view::npos) continue;
    for (const Chain& c : chains_in(symbolic(l, plain, true))) {
      const std::string_view name = trimmed(c.segments.front());
      if (c.segments.size() < 2 || name.empty() || strength_at(name, 0) != name.size()) continue;
      const std::string_view last = trimmed(c.segments.back());
      const size_t end = number_end(last, 0);
      if (end == std::string_view::npos) continue;
      const std::string_view unit = trimmed(last.substr(end));
      if (!unit.empty() && unit != "MPa" && unit != "N/mm^2" && unit != "N/mm2" && unit != "N/mm²") continue;
      std::vector<std::string>& v = named[lower(std::string(name))];
      const std::string digits(last.substr(0, end));
      if (std::find(v.begin(), v.end(), digits) == v.end()) v.push_back(digits);
    }
  }
  for (const Printing& p : printings) {
    const double shown = std::atof(p.number.c_str());
    if (p.name == "fptk" && std::find(std::begin(kTendonStrengths), std::end(kTendonStrengths), shown) ==
                                std::end(kTendonStrengths)) {
      out.push_back({std::string(lines[p.line]), "fptk: " + p.number, "=",
                     "(no prestressing steel has this strength: a code of the program's list)"});
      continue;
    }
    const auto n = named.find(p.name);
    if (n == named.end() || n->second.size() != 1) continue;
    const std::string& given = n->second.front();
    const Interval a = span_of(p.number);
    const double value = std::atof(given.c_str());
    if (decimals_of(p.number) < decimals_of(given) && value != shown && a.lo <= value && value <= a.hi) {
      out.push_back({std::string(lines[p.line]), p.name + ": " + p.number, "=",
                     p.name + ": " + given + " (the value the text prints for it, rounded)"});
    }
  }
}

}  // namespace

std::vector<FalseComparison> false_comparisons(const std::string& text) {
  std::vector<FalseComparison> out;
  std::vector<std::string_view> lines;
  std::string plain, previous, chained, chained_before, buffer;
  bool symbols_compared = false;
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    from = end + 1;
    lines.push_back(line);
    if (line.find('.') != std::string_view::npos) bare_points(line, out);
    // the chains of "=", each book formula on its own; a book's line that the next
    // goes on with its per cent ("=   0.887" then "\%\ge …") ends in it
    chained.assign(line);
    if (starts_with(std::string_view(text).substr(std::min(from, text.size())), "\\%")) chained += "\\%";
    std::replace(chained.begin(), chained.end(), '$', kFormulaEnd);
    const std::string_view chain_plain = normalised(chained, buffer);
    if (line.find('=') != std::string_view::npos) false_chains(line, chain_plain, chained_before, out);
    chained_before.assign(chain_plain);
    const std::string_view s = normalised(line, buffer);
    if (may_compare(line)) {
      numeric(line, s, previous, out);
    } else if (has_han(line)) {
      in_words(line, s, out);
    }
    if (may_compare(line)) {
      symbols_compared = symbols_compared || compares_a_symbol(symbolic(line, plain));
    }
    previous.assign(trimmed(s));
  }
  strengths_otherwise(lines, out);
  // the values printed are read only where a symbol stands alone in a comparison
  if (!symbols_compared) return out;
  Values values;
  for (const std::string_view l : lines) {
    const bool compares = may_compare(l);
    if (!compares && l.find('=') == std::string_view::npos) continue;
    const std::string_view s = symbolic(l, plain);
    if (compares) {
      symbols(s, values, l, out);
    } else {
      record(s, values);
    }
  }
  return out;
}

}  // namespace zoq::verdicts
