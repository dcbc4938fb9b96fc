#include "qt/verdicts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string_view>

#include "beams/bending_dialog.h"
#include "beams/deep.h"
#include "beams/doubly_dialog.h"
#include "columns/axial_dialog.h"
#include "columns/two_faces_dialog.h"
#include "columns/uniaxial_dialog.h"
#include "punching/anchorage.h"
#include "punching/local_compression.h"
#include "prestressed/posttensioned_check.h"
#include "prestressed/pretensioned_dialog.h"
#include "torsion/torsion_dialog.h"
#include "walls/coupling.h"
#include "walls/wall.h"
#include "qt/verdicts_text.h"

namespace zoq::verdicts {

using namespace text;

namespace {

// ------------------------------------------------------------------ phrasings in a line

// The code point of the UTF-8 character at `at` (0 past the end or for a stray byte).
char32_t code_point(std::string_view s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  const size_t n = char_size(c);
  if (at + n > s.size()) return 0;
  if (n == 1) return c;
  char32_t cp = c & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  return cp;
}

// The phrasings by the first character of their words (a code point of the basic plane),
// the longest first.
struct PhraseIndex {
  std::vector<int> slot = std::vector<int>(0x10000, -1);
  std::vector<std::vector<const Phrasing*>> lists;
};

const PhraseIndex& phrase_index() {
  static const PhraseIndex index = [] {
    PhraseIndex out;
    for (const Phrasing& p : phrasings()) {
      const char32_t first = code_point(p.words, 0);
      if (out.slot[first] < 0) {
        out.slot[first] = static_cast<int>(out.lists.size());
        out.lists.emplace_back();
      }
      out.lists[static_cast<size_t>(out.slot[first])].push_back(&p);
    }
    for (auto& list : out.lists) {
      std::sort(list.begin(), list.end(),
                [](const Phrasing* a, const Phrasing* b) { return a->words.size() > b->words.size(); });
    }
    return out;
  }();
  return index;
}

}  // namespace

std::vector<Found> text::phrasings_in(std::string_view line) {
  std::vector<Found> all;
  if (!has_han(line)) return all;
  const PhraseIndex& index = phrase_index();
  for (size_t i = 0; i < line.size(); i += char_size(static_cast<unsigned char>(line[i]))) {
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead < 0xE4 || lead > 0xE9) continue;
    const char32_t cp = code_point(line, i);
    if (cp >= 0x10000 || index.slot[cp] < 0) continue;
    for (const Phrasing* p : index.lists[static_cast<size_t>(index.slot[cp])]) {
      if (line.compare(i, p->words.size(), p->words) == 0) all.push_back({i, p});
    }
  }
  if (all.size() < 2) return all;
  std::vector<Found> out;
  for (const Found& f : all) {
    const bool within = std::any_of(all.begin(), all.end(), [&](const Found& g) {
      return &g != &f && g.at <= f.at && f.end() <= g.end() && g.p->words.size() > f.p->words.size();
    });
    if (!within) out.push_back(f);
  }
  return out;
}

namespace {

bool has_words(const std::vector<Found>& found, std::string_view words) {
  return std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.p->words == words; });
}

// Which way a limit quoted binds: a least value (不应小于, 须大于), a greatest (不应大于,
// 应小于), or neither (应为, 应满足).
enum class Bound { kNone, kLeast, kGreatest };

Bound bound_of(std::string_view words) {
  const bool negated = has(words, "不");
  auto any = [&](const std::vector<std::string_view>& list, std::initializer_list<std::string_view> signs) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view w) { return has(words, w); }) ||
           std::any_of(signs.begin(), signs.end(), [&](std::string_view w) { return has(words, w); });
  };
  if (any(kBelow, {"<", "≤", "＜"})) return negated ? Bound::kLeast : Bound::kGreatest;
  if (any(kAbove, {">", "≥", "＞", "至少"})) return negated ? Bound::kGreatest : Bound::kLeast;
  return Bound::kNone;
}

// The line without the limits it quotes (不应小于, 不宜大于, 不小于 …), so that what is
// left compares the values.
std::string without_rules(std::string_view line) {
  std::string out(line);
  std::vector<Found> found = phrasings_in(line);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at > b.at; });
  for (const Found& f : found) {
    if (f.says() == Says::kBeyond || f.p->words == "不宜") {
      size_t end = f.end();
      // a rule of 宜 with its comparison (不宜大于)
      for (const auto* list : {&kBelow, &kAbove}) {
        for (std::string_view c : *list) {
          if (f.p->words == "不宜" && starts_with(std::string_view(out).substr(end), c)) end += c.size();
        }
      }
      out.erase(f.at, end - f.at);
    }
  }
  return out;
}

// Whether a limit quoted at `f` (不应小于 …) is broken by a value that the line compares
// with it: a least value with a value below it (<, ＜, 小于), a greatest with one above.
bool rule_broken(std::string_view line, const Found& f) {
  const Bound bound = bound_of(f.p->words);
  if (bound == Bound::kNone) return false;
  const std::string others = without_rules(line);
  const std::vector<std::string_view> below = {"<", "＜", "\\lt", "小于"}, above = {">", "＞", "\\gt", "大于", "超过"};
  const auto& signs = bound == Bound::kLeast ? below : above;
  return std::any_of(signs.begin(), signs.end(), [&](std::string_view s) { return has(others, s); });
}

// The ends of the comparisons in words of a value with what a rule sets, in the same
// clause: below a least (输入的Av小于需要的最小值, 少于2φ12(规范11.7.11条)) or above a
// greatest (箍筋间距大于混凝土规范表9.2.9的梁中箍筋最大间距, 大于min(100,h/4)).
std::vector<size_t> beyond_in_words(std::string_view line) {
  static const std::vector<std::string_view> kLeastNames = {"最小", "需要", "要求", "规范"};
  static const std::vector<std::string_view> kGreatestNames = {"最大", "min(", "限值", "允许", "规范", "构造"};
  static const std::vector<std::string_view> kClauseEnds = {"，", ",", "；", ";", "。", "！", "!"};
  std::vector<size_t> ends;
  for (const auto* list : {&kBelow, &kAbove}) {
    for (std::string_view w : *list) {
      if (w == "超过") continue;
      for (size_t at = line.find(w); at != std::string_view::npos; at = line.find(w, at + 1)) {
        // a rule quoted (不应小于, 须大于, 不宜大于) is no comparison of a value
        static constexpr std::string_view kRuled[] = {"不", "应", "须", "需", "得", "能", "宜", "必"};
        const std::string_view before = line.substr(0, at);
        if (std::any_of(std::begin(kRuled), std::end(kRuled),
                        [&](std::string_view b) { return ends_with(before, b); })) {
          continue;
        }
        std::string_view clause = line.substr(at + w.size());
        for (std::string_view e : kClauseEnds) clause = clause.substr(0, clause.find(e));
        const auto& names = list == &kBelow ? kLeastNames : kGreatestNames;
        if (std::any_of(names.begin(), names.end(), [&](std::string_view n) { return has(clause, n); })) {
          ends.push_back(at + w.size());
        }
      }
    }
  }
  return ends;
}

// Whether the design meets at `at` the limit that the line has found: a remedy not asked
// of the user (请, 应 before it), or 按 … 配 (按构造配箍, 按最小配筋率配筋).
bool remedies_after(std::string_view line, size_t from, const std::vector<Found>& found) {
  for (const Found& f : found) {
    if (f.at < from || f.says() != Says::kRemedy) continue;
    const std::string_view before = line.substr(0, f.at);
    if (!ends_with(before, "请") && !ends_with(before, "应")) return true;
  }
  const std::string_view after = line.substr(from);
  const size_t by = after.find("按");
  return by != std::string_view::npos && has(after.substr(by), "配") && !ends_with(after.substr(0, by), "应") &&
         !ends_with(after.substr(0, by), "请");
}

// ------------------------------------------------------------------ the lines of not met

// The line as a shape: the comparisons made one, the numbers and blanks taken out (those
// after a "/", a limit such as l0/300, kept), and the words of met and not met taken out.
// Two lines of one shape are the same check tried twice.
std::string shape(std::string_view line) {
  std::string s;
  for (size_t i = 0; i < line.size();) {
    bool compared = false;
    static constexpr std::string_view kComparisons[] = {"\\leq", "\\geq", "\\le", "\\ge", "\\lt", "\\gt",
                                                        "<",     ">",     "＜",   "＞",   "≤",    "≥"};
    // A comparison starts with one of these bytes (＜ ＞ with 0xEF, ≤ ≥ with 0xE2).
    const char first = line[i];
    const bool may_compare = first == '\\' || first == '<' || first == '>' || first == '\xEF' || first == '\xE2';
    for (size_t k = 0; may_compare && k < std::size(kComparisons); ++k) {
      const std::string_view c = kComparisons[k];
      if (starts_with(line.substr(i), c)) {
        s += "\x01";
        i += c.size();
        compared = true;
        break;
      }
    }
    if (compared) continue;
    auto digit = [&](size_t at) { return at < line.size() && is_digit(line[at]); };
    const char ch = line[i];
    if (digit(i) || ch == '.' || ((ch == '-' || ch == '+') && digit(i + 1))) {
      const bool kept = !s.empty() && s.back() == '/';
      size_t j = i + 1;
      while (digit(j) || (j < line.size() && line[j] == '.')) ++j;
      if (kept) s += line.substr(i, j - i);
      i = j;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(ch)) == 0) s += ch;
    ++i;
  }
  if (!has_han(s)) return s;
  std::vector<Found> found = phrasings_in(s);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at > b.at; });
  for (const Found& f : found) {
    if (f.says() == Says::kNotMet || f.says() == Says::kBeyond) s.erase(f.at, f.p->words.size());
  }
  for (size_t at = s.find("满足"); at != std::string::npos; at = s.find("满足"))
    s.erase(at, std::string_view("满足").size());
  return s;
}

// Whether the line, on its own, says that a check is not met.
bool says_not_met_in(std::string_view line);

// The lines (their indices) of a text that say a check is not met as the outcome of the
// calculation.
std::vector<size_t> not_met_at(const std::vector<std::string_view>& lines);

// Whether the design takes its bars on the line ("按GB50010-2010第6.2.21条取12根28mm钢筋").
bool takes_bars(std::string_view line) {
  const size_t at = line.find("取");
  return at != std::string_view::npos && (has(line.substr(at), "根") || has(line.substr(at), "钢筋"));
}

// Whether the line tries bars: "8根25mm As=…".
bool tries_bars(std::string_view line) {
  for (size_t at = line.find("根"); at != std::string_view::npos; at = line.find("根", at + 1)) {
    const bool count = at > 0 && is_digit(line[at - 1]);
    const std::string_view rest = line.substr(at + std::string_view("根").size());
    size_t k = 0;
    while (k < rest.size() && is_digit(rest[k])) ++k;
    if (count && k > 0 && starts_with(rest.substr(k), "mm")) return true;
  }
  return false;
}

// Whether the line only advises (a rule of 宜, a reminder).
bool advises(std::string_view line) { return has(line, "宜") || has(line, "提示") || has(line, "提醒"); }

}  // namespace

// ------------------------------------------------------------------ the readers

const std::vector<std::string_view>& marks_of_phrasings() {
  static const std::vector<std::string_view> marks = {"不",   "超",   "偏小", "偏少", "偏大",  "太", "过大",
                                                      "过小", "过少", "过多", "应",   "须",    "需", "请",
                                                      "无法", "错",   "有误", "缺",   "达不到"};
  return marks;
}

std::vector<std::string> string_literals(std::string_view source) {
  std::vector<std::string> literals;
  for (size_t i = 0; i < source.size();) {
    if (starts_with(source.substr(i), "//")) {
      i = source.find('\n', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (starts_with(source.substr(i), "/*")) {
      i = source.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      i += 2;
      continue;
    }
    if (source[i] == '\'') {
      size_t j = i + 1;
      while (j < source.size() && source[j] != '\'') j += source[j] == '\\' ? 2 : 1;
      i = j + 1;
      continue;
    }
    if (source[i] == 'R' && starts_with(source.substr(i + 1), "\"") && (i == 0 || !is_letter(source[i - 1]))) {
      const size_t open = source.find('(', i + 2);
      const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = source.find(close, open);
      literals.emplace_back(source.substr(open + 1, end - open - 1));
      i = end + close.size();
      continue;
    }
    if (source[i] == '"') {
      size_t j = i + 1;
      while (j < source.size() && source[j] != '"') j += source[j] == '\\' ? 2 : 1;
      literals.emplace_back(source.substr(i + 1, j - i - 1));
      i = j + 1;
      continue;
    }
    ++i;
  }
  return literals;
}

std::vector<std::string> unclassified(std::string_view source) {
  const std::vector<std::string> literals = string_literals(source);
  std::vector<std::string> out;
  for (const std::string& lit : literals) {
    std::vector<Span> covered;
    for (const Phrasing& p : phrasings()) {
      for (size_t at = lit.find(p.words); at != std::string::npos; at = lit.find(p.words, at + 1)) {
        covered.push_back({at, at + p.words.size()});
      }
    }
    for (std::string_view mark : marks_of_phrasings()) {
      for (size_t at = lit.find(mark); at != std::string::npos; at = lit.find(mark, at + 1)) {
        const bool in = std::any_of(covered.begin(), covered.end(),
                                    [&](const Span& c) { return c.at <= at && at + mark.size() <= c.end; });
        if (!in) out.push_back(lit.substr(at));
      }
    }
  }
  return out;
}

bool says_not_met(const std::string& line) { return says_not_met_in(line); }

namespace {

// The reminders of a rule of 宜 that the program words without it: 11.7.11-1's diagonal
// bars of a coupling beam, each way not fewer than 2φ12 (不宜少于).
bool reminds_of_a_wish(std::string_view line) { return has(line, "对角斜筋"); }

bool says_not_met_in(std::string_view line) {
  if (!has_han(line)) return false;
  const std::vector<Found> found = phrasings_in(line);
  if (has_words(found, "继续迭代") || has_words(found, "停止迭代")) return false;
  // a suggestion, and the first trial of an equation that another way then solves
  if (has(line, "建议") || has(trimmed(line).substr(0, 6), "首次")) return false;
  const bool reminder = has_words(found, "提示") || has_words(found, "提醒");
  if (reminder && (has(line, "宜") || reminds_of_a_wish(line))) return false;
  std::vector<size_t> ends;
  for (const Found& f : found) {
    // what follows a rule of 宜 on its line is that rule's (不宜大于…，输入的b"f偏大)
    if (has(line.substr(0, f.at), "宜")) continue;
    if (f.says() == Says::kNotMet) {
      if (f.p->words == "超过" && has(line.substr(f.end()), "宜")) continue;
      ends.push_back(f.end());
    } else if (f.says() == Says::kBeyond && rule_broken(line, f)) {
      ends.push_back(f.end());
    }
  }
  if (!has(line, "宜")) {
    for (size_t e : beyond_in_words(line)) ends.push_back(e);
  }
  if (ends.empty()) return false;
  return !remedies_after(line, *std::max_element(ends.begin(), ends.end()), found);
}

std::vector<size_t> not_met_at(const std::vector<std::string_view>& lines) {
  std::vector<size_t> candidates;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (says_not_met_in(lines[k])) candidates.push_back(k);
  }
  if (candidates.empty()) return {};
  size_t taken = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (takes_bars(lines[k])) taken = k;
  }
  // the shapes of the lines from the first candidate on, as a later line asks for them
  std::vector<std::string> shapes(lines.size());
  std::vector<bool> shaped(lines.size(), false);
  auto shape_of = [&](size_t k) -> const std::string& {
    if (!shaped[k]) {
      shapes[k] = shape(lines[k]);
      shaped[k] = true;
    }
    return shapes[k];
  };
  std::vector<size_t> out;
  for (size_t k : candidates) {
    if (k < taken) continue;
    bool tried_again = false;
    for (size_t j = k + 1; j < lines.size() && !tried_again; ++j) tried_again = shape_of(j) == shape_of(k);
    if (tried_again) continue;
    if (k + 1 < lines.size()) {
      // the book writes "修改箍间距为：" apart
      const std::string_view next = trimmed(lines[k + 1]);
      static constexpr std::string_view kNextRemedies[] = {"修改", "改配", "改选", "增配"};
      if (std::any_of(std::begin(kNextRemedies), std::end(kNextRemedies),
                      [&](std::string_view r) { return starts_with(next, r); })) {
        continue;
      }
    }
    out.push_back(k);
  }
  return out;
}

}  // namespace

std::vector<std::string> not_met(const std::string& text) {
  const std::vector<std::string_view> lines = lines_of(text);
  std::vector<std::string> out;
  for (size_t k : not_met_at(lines)) out.emplace_back(trimmed(lines[k]));
  return out;
}

std::vector<Verdict> verdicts_of(const std::string& text) {
  const std::vector<std::string_view> views = lines_of(text);
  std::vector<size_t> at = not_met_at(views);
  if (at.empty()) return {};
  std::vector<std::string_view> lines(views.size());
  for (size_t k = 0; k < views.size(); ++k) lines[k] = trimmed(views[k]);
  // The trials of bars before a line that says the largest bars still fail are its steps.
  size_t still = 0;
  for (size_t k : at) {
    if (has(lines[k], "仍")) still = k;
  }
  std::erase_if(at, [&](size_t k) { return k < still && tries_bars(lines[k]) && !has(lines[k], "仍"); });

  std::vector<Verdict> out;
  std::vector<size_t> run;  // the verdicts since the last line that is neither a verdict nor advice
  size_t last = 0;
  for (size_t k : at) {
    if (!run.empty()) {
      for (size_t j = last + 1; j < k; ++j) {
        if (!advises(lines[j])) {
          run.clear();
          break;
        }
      }
    }
    if (sums_up(lines[k]) && !run.empty()) {
      Verdict summed;
      for (size_t j : run) summed.emplace_back(lines[j]);
      summed.emplace_back(lines[k]);
      std::erase_if(
          out, [&](const Verdict& v) { return v.size() == 1 && std::count(summed.begin(), summed.end(), v[0]) != 0; });
      out.push_back(std::move(summed));
      run.clear();
    } else {
      out.push_back({std::string(lines[k])});
      run.push_back(k);
    }
    last = k;
  }
  return out;
}

bool result_says_not_met(const std::string& text) {
  if (!has_han(text)) return false;
  for (const Found& f : phrasings_in(text)) {
    if (ends_with(std::string_view(text).substr(0, f.at), "宜")) continue;
    if (f.says() == Says::kNotMet || f.says() == Says::kStopped) return true;
    if (f.says() == Says::kBeyond && (starts_with(f.p->words, "不应") || starts_with(f.p->words, "不得"))) return true;
  }
  return !beyond_in_words(text).empty() && !has(text, "宜");
}

std::vector<std::string> text::split_outside_brackets(std::string_view text, char mark, std::string_view wide) {
  std::vector<std::string> out;
  std::string part;
  auto flush = [&] {
    const std::string t(trimmed(part));
    if (!t.empty()) out.push_back(t);
    part.clear();
  };
  int open = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (text[i] == '(' || starts_with(rest, "（")) ++open;
    if ((text[i] == ')' || starts_with(rest, "）")) && open > 0) --open;
    if (text[i] == mark && open == 0) {
      flush();
    } else if (starts_with(rest, wide) && open == 0) {
      flush();
      i += wide.size() - 1;
    } else {
      part += text[i];
    }
  }
  flush();
  return out;
}

std::vector<std::string> result_parts(const std::vector<std::string>& results) {
  std::vector<std::string> out;
  // a ";" within brackets goes on with the part that opened them: "孔洞尺寸不符合要求！
  // (Lh/H>1.60;Lh/Hh>4.00)" is one verdict with its two ratios
  for (const std::string& r : results) {
    for (std::string& p : split_outside_brackets(r, ';', "；")) out.push_back(std::move(p));
  }
  return out;
}

std::vector<std::string> result_verdicts(const std::vector<std::string>& results) {
  std::vector<std::string> out = result_parts(results);
  std::erase_if(out, [](const std::string& t) { return !result_says_not_met(t) && !has(t, "不计入"); });
  return out;
}

std::vector<std::string> report_checks(const std::string& report) {
  std::vector<std::string> out;
  const std::vector<std::string_view> lines = lines_of(report);
  // a line of numbers that compares and says nothing in words ("Lh/Hh=5.000＞4.00")
  auto compares_alone = [](std::string_view l) {
    if (has_han(l)) return false;
    for (std::string_view sign : {"<", ">", "≤", "≥", "＜", "＞"}) {
      if (has(l, sign)) return true;
    }
    return false;
  };
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    if (!has_han(line)) continue;
    const std::vector<Found> found = phrasings_in(line);
    const bool not_met =
        std::any_of(found.begin(), found.end(), [](const Found& f) { return f.says() == Says::kNotMet; });
    const bool checks = not_met || std::any_of(found.begin(), found.end(), [](const Found& f) {
                          return f.says() == Says::kBeyond || f.says() == Says::kStopped;
                        });
    if (checks || has(line, "宜") || !beyond_in_words(line).empty() || has(line, "不计入") ||
        has(line, "可认为满足")) {
      std::string carrying(trimmed(line));
      // a verdict that prints no value of its own says the comparisons of the lines just
      // above it: "Lh/H=1.667＞1.60" / "Lh/Hh=5.000＞4.00" / "孔洞尺寸不符合要求！"
      if (not_met && !prints_a_value(line)) {
        for (size_t j = k; j > 0 && compares_alone(lines[j - 1]); --j) {
          carrying = std::string(trimmed(lines[j - 1])) + " / " + carrying;
        }
      }
      out.push_back(std::move(carrying));
    }
  }
  return out;
}

std::vector<std::string> pane_misses(const std::string& report, const std::string& pane) {
  auto rtrim = [](std::vector<std::string_view> lines) {
    for (std::string_view& l : lines) {
      while (!l.empty() && l.back() == ' ') l.remove_suffix(1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  };
  const std::vector<std::string_view> wanted = rtrim(lines_of(report)), shown = rtrim(lines_of(pane));
  std::vector<std::string> missed;
  for (size_t k = 0; k < wanted.size(); ++k) {
    if (k >= shown.size() || shown[k] != wanted[k]) missed.emplace_back(wanted[k]);
  }
  return missed;
}

const Known* known_fault(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && k.setting == setting && k.what == what) return &k;
  }
  return nullptr;
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      // The limits that a strict comparison prints, reached within their last printed digit
      // on both sides. 102: ρ = As/(b h0) against ρmin h/h0 (C25, bars of 270 MPa, 200 × 500:
      // 0.230 % at As 211.67 mm²).
      {102,
       {{"102-unusable", {{dlg105::kM, "211.6"}}},
        {"102-unusable", {{dlg105::kM, "211.65"}}},
        {"102-unusable", {{dlg105::kM, "211.7"}}}}},
      // 104: ρ = As/(b h) against ρmin = 45 ft/fy (C40, 400 MPa: 0.0021375 at As 213.75 mm²).
      {104,
       {{"104-below-minimum",
         {{dlg129::kB, "200"}, {dlg129::kConcrete, "5"}, {dlg129::kM, "213.65"}, {dlg129::kAsp, "200"}}},
        {"104-below-minimum",
         {{dlg129::kB, "200"}, {dlg129::kConcrete, "5"}, {dlg129::kM, "213.75"}, {dlg129::kAsp, "200"}}},
        {"104-below-minimum",
         {{dlg129::kB, "200"}, {dlg129::kConcrete, "5"}, {dlg129::kM, "213.85"}, {dlg129::kAsp, "200"}}}}},
      // 106: As/(b h) against 0.20 % on 300 × 600 (360 mm²); 108: on 300 × 600 less the
      // (b − b'f) h'f of a top narrower than the web, 165000 mm² (330 mm²).
      {106,
       {{"106-below-minimum", {{dlg105::kM, "359.9"}}},
        {"106-below-minimum", {{dlg105::kM, "360"}}},
        {"106-below-minimum", {{dlg105::kM, "360.1"}}}}},
      {108,
       {{"108-below-minimum", {{dlg105::kM, "329.9"}}},
        {"108-below-minimum", {{dlg105::kM, "330"}}},
        {"108-below-minimum", {{dlg105::kM, "330.1"}}}}},
      // 112: ξ = 1 − √(1 − 2αs) within the last printed digit of ξb = 0.518 (C25, bars of
      // 360, 200 × 1000 at mid-span: ξ 0.5176 at M 739.55 kN·m).
      {112,
       {{"112-section-too-small", {{dlg107::kM, "739.55"}}},
        {"112-section-too-small", {{dlg107::kM, "739.6"}}}}},
      // 202: the ratio of 400 × 400 against 3 % (4800 mm²) and 5 % (8000 mm²).
      {202,
       {{"202-ratio-above-3pct", {{dlg102::kForce, "4799.5"}}},
        {"202-ratio-above-3pct", {{dlg102::kForce, "4800"}}},
        {"202-ratio-above-3pct", {{dlg102::kForce, "4800.5"}}},
        {"202-ratio-above-5pct", {{dlg102::kForce, "7999.5"}}},
        {"202-ratio-above-5pct", {{dlg102::kForce, "8000"}}},
        {"202-ratio-above-5pct", {{dlg102::kForce, "8000.5"}}}}},
      // 205: x against ξb h0 = 290.1 mm (160 × 600, C30, N 1000 kN, M 1650 kN·m: A's 5954.0).
      {205,
       {{"205-given-x-above-xib", {{dlg128::kB, "160"}, {dlg128::kMoment, "1650"}, {dlg128::kAsp, "5953.9"}}},
        {"205-given-x-above-xib", {{dlg128::kB, "160"}, {dlg128::kMoment, "1650"}, {dlg128::kAsp, "5954.0"}}},
        {"205-given-x-above-xib", {{dlg128::kB, "160"}, {dlg128::kMoment, "1650"}, {dlg128::kAsp, "5954.1"}}}}},
      // 209: ξ beyond ξy = 2β1 − ξb, σs held at −f'y: x held to h = 300 mm over h0 260 mm
      // (ξ 1.154, whose numbers give −451.9 N/mm²) and to h = 320 mm (ξ 1.143).
      {209,
       {{"209-depth-held-reverse-failure", {{dlg128::kH, "300"}}},
        {"209-depth-held-reverse-failure", {{dlg128::kH, "320"}}}}},
      // 208, 219: h/30 just below its least of 20 mm (h 599: 19.967 mm); 218, 219: ζc =
      // 0.5 fc A/N just above 1 (218: 0.5 × 14.3 × 240000/1710000 = 1.0035; 219: × 152000/
      // 1086500 = 1.00028).
      {208, {{"208-ea-below-20", {{dlg140::kH, "599"}}}}},
      {218, {{"218-zeta-exactly-one", {{dlg140::kN, "1710"}}}}},
      {219,
       {{"219-ea-below-20", {{dlg140::kH, "599"}}},
        {"219-worked", {{dlg140::kN, "1086.5"}}}}},
      // 903: two bars of 22 mm in a coupling beam 92 mm wide, and of 25 mm in one 95 mm wide,
      // 0.0 mm apart in the clear.
      {903,
       {{"903-bars-do-not-fit",
         {{dlg116::kB, "92"}, {dlg116::kSpan, "3000"}, {dlg116::kM, "80"}, {dlg116::kV, "100"}}},
        {"903-bars-do-not-fit",
         {{dlg116::kB, "95"}, {dlg116::kSpan, "3000"}, {dlg116::kM, "100"}, {dlg116::kV, "100"}}}}},
      // 201: 10φ36 at 5.09 % above 5 % (9.3.1) whose cover at 40 mm is short of d (8.2.1-1):
      // both in the result line.
      {201, {{"201-ratio-and-cover-in-result", {}}}},
      // 901: the axial ratio of Table 11.7.18 against 0.40 (200 × 8000, C30: N0 9152 kN).
      {901,
       {{"901-constrained-end-by-lc", {{dlg115::kN0, "9150"}}},
        {"901-constrained-end-by-lc", {{dlg115::kN0, "9152"}}},
        {"901-constrained-end-by-lc", {{dlg115::kN0, "9160"}}},
        {"901-constrained-end-by-lc", {{dlg115::kN0, "9266"}}}}},
      // Six legs of φ8 at 450 mm: ρsv 0.27 % above its least, the spacing beyond the
      // 300 mm of Table 9.2.9 that 9.2.10 holds the ties of a member in torsion to.
      {602, {{"602-torsion-with-shear", {{dlg108::kLegs, "6"}, {dlg108::kSpacing, "450"}}}}},
      // Local compression with the load between the capacity and the section's limit:
      // 707 Fl 2200 over Fu 2091.3 (limit 2316.6); 708 Fl 3000 over 2555 (limit 3184);
      // 711 Fl 700 over 568.6 (limit 852.9); 712 Fl 820 over 747.3 (limit 852.9).
      {707, {{"707-unequal-mesh", {{dlg126::kLoad, "2200"}}}}},
      {708, {{"708-small-spiral", {{dlg126::kLoad, "3000"}}}}},
      {711, {{"711-example", {{dlg145::kLoad, "700"}}}}},
      {712, {{"712-load-above-the-capacity", {{dlg145::kLoad, "820"}}}}},
      // 1506 with the strand of 1860 under its second list code (1866) and ordinary
      // relaxation: σl4 of fptk.
      {1506, {{"1506-worked", {{dlg150::kOrdinary, "1"}}}}},
      // A pretensioned beam of 200 × 400 whose x is held to ξb h0: the brief report of
      // 50 lines ends with 10.1.17's verdict.
      {1504,
       {{"1504-worked",
         {{dlg149::kH, "400"},
          {dlg149::kAp, "80"},
          {dlg149::kAreaP, "900"},
          {dlg149::kM, "10"},
          {dlg149::kMk, "150"},
          {dlg149::kMq, "120"},
          {dlg149::kBeta, "1.0"}}}}},
  };
  // The widest result lines, several rules failing at once with long numbers (the settings
  // of WidestResultLines in dialog_layout_test.cpp, by the fields' numbers): read for their
  // verdicts as every other calculation, and for each verdict whole in its field.
  static const std::map<int, std::vector<provision::FurtherSetting>> widest = {
      {202, {{"202-below-least-ratio", {{1057, "9944"}, {1059, "9944"}}}}},
      {903,
       {{"903-cover-not-met",
         {{1059, "140"}, {1086, "800"}, {1057, "40"}, {1042, "2000"}, {1017, "300"}, {1019, "100"}}}}},
      {201, {{"201-circle", {{1059, "9989"}, {1037, "18"}}}}},
      {215,
       {{"215-bars-above-5pct",
         {{1042, "300"}, {1057, "120"}, {1059, "6000"}, {1035, "1"}, {1007, "1050"}, {1017, "249.609"}, {1060, "1"}}}}},
      {303,
       {{"303-axial-ratio-above-1-05",
         {{1119, "50"}, {1120, "750"}, {1035, "1"}, {1103, "1"}, {1039, "3"}, {1042, "0"}, {1057, "39"}}}}},
      {711, {{"711-beyond-limit", {{1060, "75"}, {1035, "1"}, {1007, "126.557"}, {1054, "1"}, {1119, "993"}}}}},
      {712,
       {{"712-load-above-the-capacity", {{1120, "279"}, {1121, "4951"}, {1035, "1"}, {1086, "300"}, {1119, "300"}}}}},
      {902,
       {{"902-below-least-ratio",
         {{1059, "51"}, {1089, "0"}, {1120, "0"}, {1035, "13"}, {1040, "1"}, {1057, "2"}, {1007, "300"}, {1054, "4"},
          {1060, "1"}}}}},
  };
  std::vector<provision::FurtherSetting> out;
  if (const auto it = table.find(module); it != table.end()) out = it->second;
  if (const auto it = widest.find(module); it != widest.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  return out;
}

}  // namespace zoq::verdicts
