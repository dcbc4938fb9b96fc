// The chains of "=" that a brief report or a book prints, read with their numbers: a
// formula of printed numbers (+ − × / ÷ ^, brackets, \frac, \sqrt, √, a percentage)
// evaluated as the values that round to its numbers, against the number that ends its
// chain ("Asv=(Ns/Fyv)×sin(α/2)=(81437./270.)× 0.766= 393.7": the product is 231.0).
// A formula that holds a name, a word, a function or a number glued to a bracket is not
// read: only what the printed numbers settle is.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qt/verdicts.h"
#include "qt/verdicts_text.h"

namespace zoq::verdicts {

using namespace text;

namespace {

Interval plus(Interval a, Interval b) { return {a.lo + b.lo, a.hi + b.hi}; }
Interval minus(Interval a, Interval b) { return {a.lo - b.hi, a.hi - b.lo}; }

Interval times(Interval a, Interval b) {
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return {std::min({p[0], p[1], p[2], p[3]}), std::max({p[0], p[1], p[2], p[3]})};
}

std::optional<Interval> divided(Interval a, Interval b) {
  if (b.lo <= 0.0 && b.hi >= 0.0) return std::nullopt;
  return times(a, {1.0 / b.hi, 1.0 / b.lo});
}

// a^n for an exponent printed exactly (a whole number, or a fraction of a value not
// below 0).
std::optional<Interval> power(Interval a, double n) {
  const bool whole = n == std::floor(n);
  if (!whole && a.lo < 0.0) return std::nullopt;
  if (a.lo >= 0.0) {
    if (n >= 0.0) return Interval{std::pow(a.lo, n), std::pow(a.hi, n)};
    if (a.lo == 0.0) return std::nullopt;
    return Interval{std::pow(a.hi, n), std::pow(a.lo, n)};
  }
  if (n < 0.0) return std::nullopt;
  const bool even = std::fmod(n, 2.0) == 0.0;
  const double l = std::pow(a.lo, n), h = std::pow(a.hi, n);
  if (!even) return Interval{l, h};
  if (a.hi <= 0.0) return Interval{h, l};
  return Interval{0.0, std::max(l, h)};
}

// The significant digits of a printed number ("4688311296." has ten, "0.070" two).
int significant_digits(std::string_view number) {
  int n = 0;
  bool leading = true;
  for (const char c : number) {
    if (!is_digit(c)) continue;
    if (leading && c == '0') continue;
    leading = false;
    ++n;
  }
  return n;
}

// A formula read from its start: recursive descent over sums, products, powers and
// atoms; none at the first thing it cannot read.
class Formula {
 public:
  // `whole_division`: a quotient of two whole numbers may be the program's integer
  // division (599/2 is 299 there), as well as the quotient itself. `exact`: each number
  // of four significant digits or fewer (a strength, a length, a factor: 14.3, 9944,
  // 0.80) is the value printed, not the values that round to it; a longer one stays the
  // rounding of the value behind it (44239.8 of an area worked out, 104128136.0).
  Formula(std::string_view s, bool whole_division, bool exact = false)
      : s_(s), whole_division_(whole_division), exact_(exact) {}

  std::optional<Interval> read(bool& operation) {
    std::optional<Interval> v = sum();
    blanks();
    if (!v || at_ < s_.size()) return std::nullopt;
    operation = operation_;
    return v;
  }

  // The terms of the sum that the whole formula is (one where it is no sum), each with
  // its sign; none where it does not read whole.
  std::optional<std::vector<Interval>> terms(bool& operation) {
    std::vector<Interval> out;
    std::optional<Interval> v = product();
    while (v) {
      out.push_back(*v);
      if (take("+")) {
        v = product();
      } else if (take("-") || take("−")) {
        v = product();
        if (v) v = Interval{-v->hi, -v->lo};
      } else {
        break;
      }
      operation_ = true;
    }
    blanks();
    if (!v || at_ < s_.size()) return std::nullopt;
    operation = operation_;
    return out;
  }

 private:
  void blanks() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
  }
  bool take(std::string_view w) {
    blanks();
    if (!starts_with(s_.substr(at_), w)) return false;
    at_ += w.size();
    return true;
  }

  std::optional<Interval> sum() {
    std::optional<Interval> v = product();
    while (v) {
      if (take("+")) {
        const std::optional<Interval> b = product();
        if (!b) return std::nullopt;
        v = plus(*v, *b);
      } else if (take("-") || take("−")) {
        const std::optional<Interval> b = product();
        if (!b) return std::nullopt;
        v = minus(*v, *b);
      } else {
        break;
      }
      operation_ = true;
    }
    return v;
  }

  std::optional<Interval> product() {
    std::optional<Interval> v = signed_power();
    while (v) {
      if (take("×") || take("*") || take("·")) {
        const std::optional<Interval> b = signed_power();
        if (!b) return std::nullopt;
        v = times(*v, *b);
      } else if (take("/") || take("÷")) {
        const std::optional<Interval> b = signed_power();
        if (!b) return std::nullopt;
        v = quotient(*v, *b);
      } else {
        break;
      }
      operation_ = true;
    }
    return v;
  }

  std::optional<Interval> signed_power() {
    if (take("-") || take("−")) {
      const std::optional<Interval> v = signed_power();
      if (!v) return std::nullopt;
      return Interval{-v->hi, -v->lo};
    }
    return raised();
  }

  std::optional<Interval> raised() {
    std::optional<Interval> v = atom();
    if (!v || !take("^")) return v;
    // the exponent: a number, or one in braces, a sign allowed
    const bool braced = take("{");
    blanks();
    size_t from = at_;
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    while (at_ < s_.size() && (is_digit(s_[at_]) || s_[at_] == '.')) ++at_;
    if (at_ == from || (at_ == from + 1 && s_[from] == '-')) return std::nullopt;
    const double n = std::atof(std::string(s_.substr(from, at_ - from)).c_str());
    if (braced && !take("}")) return std::nullopt;
    operation_ = true;
    return power(*v, n);
  }

  // What may close the bracket opened by `open`.
  static std::string_view closing(std::string_view open) {
    if (open == "(") return ")";
    if (open == "[") return "]";
    if (open == "{") return "}";
    if (open == "\\left(") return "\\right)";
    if (open == "\\left[") return "\\right]";
    return "）";
  }

  std::optional<Interval> bracketed(std::string_view open) {
    std::optional<Interval> v = sum();
    if (!v || !take(closing(open))) return std::nullopt;
    return v;
  }

  std::optional<Interval> atom() {
    blanks();
    if (at_ >= s_.size()) return std::nullopt;
    for (std::string_view open : {"\\left(", "\\left[", "(", "[", "{", "（"}) {
      if (take(open)) return glued(bracketed(open));
    }
    if (take("\\frac")) {
      if (!take("{")) return std::nullopt;
      const std::optional<Interval> a = bracketed("{");
      if (!a || !take("{")) return std::nullopt;
      const std::optional<Interval> b = bracketed("{");
      if (!b) return std::nullopt;
      operation_ = true;
      return glued(quotient(*a, *b));
    }
    if (take("\\sqrt")) {
      if (!take("{")) return std::nullopt;
      return root(bracketed("{"));
    }
    if (take("√")) return root(atom());
    // a number, a percentage or a per mille after it
    const size_t from = at_;
    while (at_ < s_.size() && (is_digit(s_[at_]) || s_[at_] == '.')) ++at_;
    const std::string_view digits = s_.substr(from, at_ - from);
    if (digits.empty() || digits.find_first_of("0123456789") == std::string_view::npos ||
        digits.find('.') != digits.rfind('.')) {
      return std::nullopt;
    }
    Interval v = span_of(digits);
    if (exact_ && significant_digits(digits) <= 4) v.lo = v.hi = 0.5 * (v.lo + v.hi);
    if (at_ < s_.size() && s_[at_] == '%') {
      ++at_;
      v = {v.lo / 100.0, v.hi / 100.0};
    } else if (starts_with(s_.substr(at_), "‰")) {
      at_ += std::string_view("‰").size();
      v = {v.lo / 1000.0, v.hi / 1000.0};
    }
    return glued(v);
  }

  std::optional<Interval> quotient(const Interval& a, const Interval& b) const {
    std::optional<Interval> v = divided(a, b);
    const auto whole = [](const Interval& x) { return x.lo == x.hi && x.lo == std::trunc(x.lo); };
    if (v && whole_division_ && whole(a) && whole(b)) *v = {std::min(v->lo, std::trunc(v->lo)), std::max(v->hi, std::trunc(v->hi))};
    return v;
  }

  std::optional<Interval> root(std::optional<Interval> v) {
    if (!v || v->hi < 0.0) return std::nullopt;
    operation_ = true;
    return Interval{std::sqrt(std::max(0.0, v->lo)), std::sqrt(v->hi)};
  }

  // A value followed at once by a bracket or a number is a product written without its
  // sign (2(3+4)) or a misprint: not read.
  std::optional<Interval> glued(std::optional<Interval> v) {
    if (v && at_ < s_.size() && (s_[at_] == '(' || s_[at_] == '[' || is_digit(s_[at_]))) return std::nullopt;
    return v;
  }

  std::string_view s_;
  bool whole_division_ = false;
  bool exact_ = false;
  size_t at_ = 0;
  bool operation_ = false;
};

// The units that the number ending a chain may carry, the longest first; in brackets
// too ("60.00(kN·m)").
const std::vector<std::string_view> kChainUnits = {
    "mm^2/mm", "mm2/mm", "N/mm^2", "N/mm²", "N/mm2", "N/mm^3", "kN/m^2", "kN·m/m", "mm^2", "mm²", "mm2", "mm^3",
    "mm^4",    "mm³",    "mm⁴",    "kN·m",  "kN.m",  "kN-m",   "kNm",    "kN/m",   "N·mm", "MPa", "kN",  "mm",
    "m^2",     "m",      "N",      "°"};

// The number that ends a chain, without its unit: the formula, or none where a word or
// a name stays after the unit is taken off.
std::string_view without_unit(std::string_view last, std::string& unit) {
  last = trimmed(last);
  unit.clear();
  if (ends_with(last, ")")) {
    const size_t open = last.rfind('(');
    if (open != std::string_view::npos) {
      const std::string_view inside = last.substr(open + 1, last.size() - open - 2);
      for (std::string_view u : kChainUnits) {
        if (inside == u) {
          unit = std::string(u);
          return trimmed(last.substr(0, open));
        }
      }
    }
  }
  for (std::string_view u : kChainUnits) {
    if (ends_with(last, u)) {
      unit = std::string(u);
      return trimmed(last.substr(0, last.size() - u.size()));
    }
  }
  return last;
}

// Whether the character at `at` ends a chain: a separator, a word or a comparison.
bool ends_chain(std::string_view s, size_t at) {
  const char c = s[at];
  if (c == ',' || c == ';' || c == ':' || c == '<' || c == '>' || c == '!') return true;
  if (is_han(s, at)) return true;
  for (std::string_view w : {"，", "；", "：", "！", "。", "≤", "≥", "＜", "＞"}) {
    if (starts_with(s.substr(at), w)) return true;
  }
  return false;
}

// Whether the formula's value, the sum of its terms, may be the printed result: the
// formula's numbers are in the units of its inputs, and the result may be in units a
// thousand times apart any number of times (N·mm and kN·m), the whole sum at one scale (a
// term in kN beside one in N is a sum of two units: "51.12+95.95+270.×100.6×460/200.=
// 209.54kN" adds N to kN); a result in per cent may be the formula's value as a ratio or as
// a percentage (45ft/fy). The program's arithmetic in single precision may move the digits
// of a result printed with up to eight significant digits; one printed with more shows
// digits that its formula does not give where they differ ("4577083392." for 4577083333).
bool gives(const std::vector<Interval>& terms, const Interval& r, bool per_cent, bool all_digits_shown) {
  const auto meets = [&](Interval f) {
    const double slack = all_digits_shown ? 1e-12 : 1e-5 * std::max(std::fabs(f.lo), std::fabs(f.hi)) + 1e-12;
    return f.lo - slack <= r.hi && f.hi + slack >= r.lo;
  };
  Interval whole{0.0, 0.0};
  for (const Interval& t : terms) whole = plus(whole, t);
  for (const double ratio : {1.0, 0.01}) {
    if (ratio != 1.0 && !per_cent) continue;
    for (int k = -4; k <= 4; ++k) {
      const double scale = std::pow(1000.0, k) * ratio;
      if (meets({whole.lo * scale, whole.hi * scale})) return true;
    }
  }
  return false;
}

// Whether a result printed with more than eight significant digits shows the digits of
// single precision where its formula's own are others: the formula of the numbers as
// printed (those of four digits or fewer exact, a strength, a length, a factor) gives a
// value that does not round to the print, while a REAL within a few of its steps (ulps)
// of that value does ("14.3 × 100 × 150 × 485 = 104032496." for 104032500, "0.80×
// 104128136.0=83302512.0" for 83302508.8). Where its longer numbers are the rounded
// prints of values worked out, whose rounding reaches further than a REAL's step, its
// digits are not pinned and are not read ("14.3×9944×600+2×360.×47209.1=119310048." of
// the area 47209.067 taken).
bool single_precision_digits(const std::vector<Interval>& exact, std::string_view printed) {
  Interval whole{0.0, 0.0};
  for (const Interval& t : exact) whole = plus(whole, t);
  const double r = std::atof(std::string(printed).c_str());
  // a REAL that prints as the number: the one nearest it
  const float f = static_cast<float>(r);
  const size_t dot = printed.find('.');
  const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(printed.size() - dot - 1);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(f));
  if (std::atof(buffer) != r) return false;
  const double step = std::fabs(static_cast<double>(std::nextafter(f, 2.0f * f)) - static_cast<double>(f));
  if (0.5 * (whole.hi - whole.lo) > step) return false;
  const double value = 0.5 * (whole.lo + whole.hi);
  const Interval shown = span_of(printed);
  if (shown.lo <= value && value <= shown.hi) return false;
  return std::fabs(value - r) <= 4.0 * step;
}

// The formula with its brackets paired where one is closed by another kind ("[60+340×
// 0.55/(1.00×30]/(1+15×0.02238)": the "(" closed by "]"), or none where they pair or do not
// balance.
std::optional<std::string> mispaired(std::string_view formula) {
  std::string fixed(formula);
  std::vector<size_t> open;
  bool crossed = false;
  for (size_t i = 0; i < fixed.size(); ++i) {
    const char c = fixed[i];
    if (c == '(' || c == '[') open.push_back(i);
    if (c != ')' && c != ']') continue;
    if (open.empty()) return std::nullopt;
    const char opened = fixed[open.back()];
    open.pop_back();
    if ((opened == '(') != (c == ')')) {
      fixed[i] = opened == '(' ? ')' : ']';
      crossed = true;
    }
  }
  if (!crossed || !open.empty()) return std::nullopt;
  return fixed;
}

// Whether a line made plain begins with a sign that goes on with a formula of the line
// before (+ − × / ·), or the line before ends with one or an open bracket: its first
// formula is part of another.
bool goes_on(std::string_view plain) {
  std::string_view t = trimmed(plain);
  for (bool more = true; more;) {
    more = false;
    if (starts_with(t, "\\indent")) {
      t = trimmed(t.substr(7));
      more = true;
    }
    if (!t.empty() && t.front() == kFormulaEnd) {
      t = trimmed(t.substr(1));
      more = true;
    }
  }
  for (std::string_view sign : {"+", "-", "−", "×", "*", "/", "÷", "·"}) {
    if (starts_with(t, sign)) return true;
  }
  return false;
}

bool left_open(std::string_view plain) {
  std::string_view t = trimmed(plain);
  while (!t.empty() && t.back() == kFormulaEnd) t = trimmed(t.substr(0, t.size() - 1));
  for (std::string_view sign : {"+", "-", "−", "×", "*", "/", "÷", "·", "(", "[", "{"}) {
    if (ends_with(t, sign)) return true;
  }
  return false;
}

}  // namespace

Interval text::span_of(std::string_view digits) {
  const double v = std::atof(std::string(digits).c_str());
  const size_t dot = digits.find('.');
  if (dot == std::string_view::npos) return {v, v};
  const double half = 0.5 * std::pow(10.0, -static_cast<double>(digits.size() - dot - 1));
  return {v - half, v + half};
}

std::optional<Interval> text::formula_value(std::string_view formula, bool& operation) {
  operation = false;
  return Formula(formula, false).read(operation);
}

std::vector<Chain> text::chains_in(std::string_view s) {
  // the depth of brackets before each byte
  std::vector<int> depth(s.size() + 1, 0);
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    depth[i + 1] = depth[i] + (c == '(' || c == '[' || c == '{') - (c == ')' || c == ']' || c == '}');
  }
  // The "=" of one chain stand at one depth; a chain ends where a separator, a word or a
  // comparison stands at that depth or above it (a comma within brackets goes on with
  // the formula: \max(0,\ …)), or where a bracket closes the one it stands in (max(0.2%,
  // 45ft/fy=…=0.179%)=0.200%: the inner chain ends at its bracket).
  const auto stops = [&](size_t i, int d) {
    const char c = s[i];
    if (depth[i] < d || depth[i + 1] < d) return true;  // the bracket the chain stands in
    if (depth[i] > d) return false;
    return c == kFormulaEnd || ends_chain(s, i);
  };
  std::vector<Chain> out;
  std::vector<bool> taken(s.size(), false);
  for (size_t e = 0; e < s.size(); ++e) {
    if (s[e] != '=' || taken[e]) continue;
    const int d = depth[e];
    size_t from = e;
    while (from > 0) {
      const size_t k = previous(s, from);
      if (stops(k, d)) break;
      from = k;
    }
    size_t to = e + 1;
    while (to < s.size() && !stops(to, d)) to += char_size(static_cast<unsigned char>(s[to]));
    Chain c;
    // a formula glued to a word is a phrase of it (层高的1/20): not read
    c.part_of_another = from > 0 && is_han(s, previous(s, from));
    size_t b = from;
    for (size_t k = from; k < to; ++k) {
      if (s[k] != '=' || depth[k] != d) continue;
      taken[k] = true;
      c.segments.push_back(s.substr(b, k - b));
      b = k + 1;
    }
    c.segments.push_back(s.substr(b, to - b));
    out.push_back(std::move(c));
  }
  return out;
}

std::optional<Interval> text::chain_end_value(std::string_view last, std::string& unit) {
  bool operation = false;
  const std::string_view number = without_unit(last, unit);
  if (number.empty()) return std::nullopt;
  std::optional<Interval> v = formula_value(number, operation);
  // a whole number printed without a point may be a value cut to it (s = 71 mm for 71.46)
  if (v && !operation && number.find('.') == std::string_view::npos) v = Interval{v->lo - 1.0, v->hi + 1.0};
  return v;
}

void text::false_chains(std::string_view line, std::string_view plain, std::string_view before,
                        std::vector<FalseComparison>& out) {
  const bool continued = goes_on(plain) || left_open(before);
  bool first = true;
  for (const Chain& c : chains_in(plain)) {
    const bool part_of_another = first && continued;
    first = false;
    if (c.segments.size() < 2) continue;
    std::string unit;
    const std::optional<Interval> r = chain_end_value(c.segments.back(), unit);
    if (!r) continue;
    const bool per_cent = ends_with(trimmed(c.segments.back()), "%");
    const bool all_digits_shown = significant_digits(without_unit(c.segments.back(), unit)) > 8;
    for (size_t k = 0; k + 1 < c.segments.size(); ++k) {
      if (k == 0 && (part_of_another || c.part_of_another)) continue;
      bool operation = false;
      // a formula whose brackets do not pair is false as printed, whatever it gives
      if (const std::optional<std::string> paired = mispaired(c.segments[k])) {
        if (Formula(*paired, true).terms(operation) && operation) {
          out.push_back({std::string(line), std::string(trimmed(c.segments[k])), "=",
                         "(its brackets do not pair) " + std::string(without_unit(c.segments.back(), unit)) + unit});
        }
        continue;
      }
      const std::optional<std::vector<Interval>> terms = Formula(c.segments[k], true).terms(operation);
      if (!terms || !operation) continue;
      if (gives(*terms, *r, per_cent, all_digits_shown)) {
        // a result of more than eight digits: the formula's own, not those of a REAL
        bool exact_operation = false;
        const std::optional<std::vector<Interval>> exact = Formula(c.segments[k], true, true).terms(exact_operation);
        const std::string_view printed = without_unit(c.segments.back(), unit);
        const bool number_alone = printed.find_first_not_of("-0123456789.") == std::string_view::npos;
        if (!all_digits_shown || per_cent || !number_alone || !exact || !single_precision_digits(*exact, printed)) {
          continue;
        }
        out.push_back({std::string(line), std::string(trimmed(c.segments[k])), "=",
                       std::string(printed) + unit + " (the digits of single precision)"});
        continue;
      }
      out.push_back({std::string(line), std::string(trimmed(c.segments[k])), "=",
                     std::string(without_unit(c.segments.back(), unit)) + unit});
    }
  }
}

}  // namespace zoq::verdicts
