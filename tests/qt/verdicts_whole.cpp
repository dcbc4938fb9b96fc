// What the result lines must hold whole: every rule that the report or the book shows
// missed, where the results say what is missed, and each verdict in the bytes that its
// field keeps (verdicts.h says how).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "qt/verdicts.h"
#include "qt/verdicts_text.h"
#include "text/gbk.h"

namespace zoq::verdicts {

using namespace text;

namespace {

// The rule of 宜 that the line quotes, by the way it binds: a greatest value (不宜大于,
// 不宜超过), a least (不宜小于, 不宜少于), or none said (宜加大截面).
enum class Wish { kNone, kGreatest, kLeast };

Wish wish_of(std::string_view line, size_t& rule_at, size_t& rule_end) {
  for (size_t at = line.find("不宜"); at != std::string_view::npos; at = line.find("不宜", at + 1)) {
    const std::string_view after = line.substr(at + std::string_view("不宜").size());
    for (const auto* list : {&kAbove, &kBelow}) {
      for (std::string_view w : *list) {
        if (!starts_with(after, w)) continue;
        rule_at = at;
        rule_end = at + std::string_view("不宜").size() + w.size();
        return list == &kAbove ? Wish::kGreatest : Wish::kLeast;
      }
    }
  }
  rule_at = rule_end = std::string_view::npos;
  return Wish::kNone;
}

// Whether the text compares a value beyond (above where `above`, else below) in a sign or
// in words.
bool compares(std::string_view text, bool above) {
  static const std::vector<std::string_view> kOver = {">", "＞", "\\gt", "大于", "超过", "多于", "高于"};
  static const std::vector<std::string_view> kUnder = {"<", "＜", "\\lt", "小于", "少于", "低于"};
  const auto& signs = above ? kOver : kUnder;
  return std::any_of(signs.begin(), signs.end(), [&](std::string_view s) { return has(text, s); });
}

// A line of a rule of 宜 that shows its value beyond the rule and names its clause.
bool misses_a_wish(std::string_view line) {
  if (!has(line, "宜") || !names_a_clause(line)) return false;
  size_t at = 0, end = 0;
  const Wish wish = wish_of(line, at, end);
  if (wish == Wish::kNone) return compares(line, true) || compares(line, false);
  std::string others(line);
  others.erase(at, end - at);
  return compares(others, wish == Wish::kGreatest);
}

// The limits that a line shows a value beyond: the number right after each sign or word
// that compares, where that is no rule quoted (不大于, 宜小于, 应小于), with the checks and
// clauses that the line names.
std::vector<Limit> limits_in(std::string_view line) {
  static const std::vector<std::string_view> kSigns = {">", "＞", "<", "＜", "\\gt", "\\lt", "大于", "小于",
                                                       "超过", "少于", "低于", "高于"};
  static constexpr std::string_view kRuled[] = {"不", "宜", "应", "须", "得"};
  std::vector<Limit> out;
  for (std::string_view sign : kSigns) {
    for (size_t at = line.find(sign); at != std::string_view::npos; at = line.find(sign, at + 1)) {
      const std::string_view before = line.substr(0, at);
      if (std::any_of(std::begin(kRuled), std::end(kRuled), [&](std::string_view r) { return ends_with(before, r); })) {
        continue;
      }
      size_t k = at + sign.size();
      while (k < line.size() && line[k] == ' ') ++k;
      size_t j = k;
      while (j < line.size() && (is_digit(line[j]) || line[j] == '.')) ++j;
      if (j == k) continue;
      out.push_back({checks_named(line), clauses_named(line), std::atof(std::string(line.substr(k, j - k)).c_str())});
    }
  }
  return out;
}

// Whether a rule of 宜 that a line shows missed is one that the module holds as binding:
// a limit of the same value, of a common check, and of a common clause where both name
// one.
bool held_binding(std::string_view line, const std::vector<Limit>& binding) {
  for (const Limit& l : limits_in(line)) {
    for (const Limit& b : binding) {
      if (std::fabs(l.value - b.value) > 1e-9 * std::max(1.0, std::fabs(b.value))) continue;
      const bool check = std::any_of(l.checks.begin(), l.checks.end(), [&](std::string_view c) {
        return std::find(b.checks.begin(), b.checks.end(), c) != b.checks.end();
      });
      const bool clause = l.clauses.empty() || b.clauses.empty() ||
                          std::any_of(l.clauses.begin(), l.clauses.end(), [&](const std::string& c) {
                            return std::find(b.clauses.begin(), b.clauses.end(), c) != b.clauses.end();
                          });
      if (check && clause) return true;
    }
  }
  return false;
}

// A part of a result line as a shape: each run of digits (with its decimal point) one '#'.
std::string part_shape(std::string_view part) {
  std::string out;
  for (size_t i = 0; i < part.size();) {
    if (is_digit(part[i])) {
      while (i < part.size() && (is_digit(part[i]) || part[i] == '.')) ++i;
      out += '#';
      continue;
    }
    out += part[i++];
  }
  return out;
}

// The clauses of a part of a result line, split at its commas outside brackets
// ("[F]=853.;Fu=747.kN,间距s=150mm>80mm,不满足第6.6.3条" gives three), trimmed.
std::vector<std::string> clauses_of(std::string_view part) { return split_outside_brackets(part, ',', "，"); }

}  // namespace

std::vector<Limit> binding_limits(const std::vector<std::string>& lines) {
  std::vector<Limit> out;
  for (const std::string& line : lines) {
    if (has(line, "宜") || !(says_not_met(line) || result_says_not_met(line))) continue;
    for (Limit& l : limits_in(line)) out.push_back(std::move(l));
  }
  return out;
}

std::vector<Verdict> misses_of(const std::string& text, const std::vector<Limit>& binding) {
  std::vector<Verdict> out = verdicts_of(text);
  for (std::string_view line : lines_of(text)) {
    const std::string_view t = trimmed(line);
    if (!says_not_met(std::string(t)) && misses_a_wish(t) && held_binding(t, binding)) out.push_back({std::string(t)});
  }
  return out;
}

std::vector<CutLine> cut_lines(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  // The clauses of the parts that say not met: what a verdict may end with.
  std::vector<std::string> said;
  for (const std::string& p : parts) {
    if (!result_says_not_met(p)) continue;
    for (std::string& c : clauses_of(p)) said.push_back(std::move(c));
  }
  std::vector<CutLine> out;
  for (const std::string& line : lines) {
    const std::string_view kept = rtrim(line);
    const std::vector<std::string> own = result_parts({std::string(kept)});
    if (own.empty()) continue;
    const std::vector<std::string> clauses = clauses_of(own.back());
    if (clauses.empty()) continue;
    const std::string& last = clauses.back();
    const std::string begins = part_shape(last);
    for (const std::string& whole : said) {
      const std::string shaped = part_shape(whole);
      if (shaped.size() <= begins.size() || !starts_with(shaped, begins)) continue;
      // The whole clause in the place of the one kept would run past the field: the field
      // cut it there.
      if (gbk_width(kept) - gbk_width(last) + gbk_width(whole) <= kResultLineBytes) continue;
      out.push_back({std::string(kept), last, whole});
      break;
    }
  }
  return out;
}

}  // namespace zoq::verdicts
