#include "qt/verdicts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string_view>

#include "punching/anchorage.h"
#include "punching/local_compression.h"
#include "prestressed/pretensioned_dialog.h"
#include "torsion/torsion_dialog.h"

namespace zoq::verdicts {

namespace {

// The words that say a check is not met.
const std::vector<std::string_view> kWords = {
    "不满足", "不足",     "不符合",   "不够",       "近似满足", "太小",   "过大",   "偏少",   "过少",   "不可用", "不能承",
    "加大截面", "增大截面", "修改截面", "增大后再算", "请增大", "请加大", "须加大", "应加大", "请增加", "须增加", "加厚"};

// The words of a limit: 超过 a limit, and a rule quoted with its limit (不应小于 150 mm).
const std::vector<std::string_view> kLimits = {"超过", "不应", "不得"};

// The comparisons that follow 不应 or 不得: those of a least value, then those of a
// greatest.
const std::vector<std::string_view> kLeast = {"小于", "少于", "低于"};
const std::vector<std::string_view> kGreatest = {"大于", "超过", "多于", "高于"};

// What the design does at once about a limit it has found (a value taken, bars changed,
// the spacing revised, the area calculated); after 请 or 应 it is asked of the user.
const std::vector<std::string_view> kRemedies = {"取",   "改配",   "改选",   "增配",  "按此配",
                                                 "修改", "计算配筋", "配筋计算", "按计算配"};

// The same, as the first words of the next line (the book writes "修改箍间距为：" apart).
const std::vector<std::string_view> kNextRemedies = {"修改", "改配", "改选", "增配"};

// What a result line may say beside the words of not met: the calculation could not
// reach a result, or a check is met only approximately.
const std::vector<std::string_view> kStopped = {"近似", "不能", "无法", "超出", "有误", "错误"};

bool starts_with(std::string_view s, std::string_view w) { return s.substr(0, w.size()) == w; }
bool ends_with(std::string_view s, std::string_view w) {
  return s.size() >= w.size() && s.substr(s.size() - w.size()) == w;
}
bool has(std::string_view s, std::string_view w) { return s.find(w) != std::string_view::npos; }

// A word found in a line: where it starts and what it is.
struct Found {
  size_t at;
  std::string_view word;
  size_t end() const { return at + word.size(); }
};

// The words of not met and of a limit in the line, in their order. A word of a rule of
// 宜 (不宜超过, 宜加大截面) is no verdict, nor 不超过 (not beyond).
std::vector<Found> words_of(std::string_view line) {
  std::vector<Found> out;
  auto scan = [&](const std::vector<std::string_view>& words) {
    for (std::string_view w : words) {
      for (size_t at = line.find(w); at != std::string_view::npos; at = line.find(w, at + 1)) {
        const std::string_view before = line.substr(0, at);
        if (ends_with(before, "宜")) continue;
        if (w == "超过" && (ends_with(before, "不") || ends_with(before, "不应"))) continue;
        out.push_back({at, w});
      }
    }
  };
  scan(kWords);
  scan(kLimits);
  std::sort(out.begin(), out.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
  return out;
}

// The line without the rules it quotes (不应小于, 不宜大于, 不得小于, 不小于 …), so that
// what is left compares the values.
std::string without_rules(std::string line) {
  for (std::string_view no : {"不应", "不宜", "不得", "不"}) {
    for (const auto* list : {&kLeast, &kGreatest}) {
      for (std::string_view c : *list) {
        const std::string rule = std::string(no) + std::string(c);
        for (size_t at = line.find(rule); at != std::string::npos; at = line.find(rule)) line.erase(at, rule.size());
      }
    }
  }
  return line;
}

// Whether a rule quoted at `w` (不应小于 …) is broken by a value that the line compares
// with it: a least value with a value below it (<, ＜, 小于), a greatest with one above.
bool rule_broken(std::string_view line, const Found& w) {
  const std::string_view rest = line.substr(w.end());
  const std::vector<std::string_view>* bound = nullptr;
  std::string_view comparison;
  for (const auto* list : {&kLeast, &kGreatest}) {
    for (std::string_view c : *list) {
      if (starts_with(rest, c)) {
        bound = list;
        comparison = c;
      }
    }
  }
  if (bound == nullptr) return false;
  const std::string others =
      without_rules(std::string(line.substr(0, w.at)) + " " + std::string(rest.substr(comparison.size())));
  const std::vector<std::string_view> below = {"<", "＜", "\\lt", "小于"}, above = {">", "＞", "\\gt", "大于", "超过"};
  const auto& signs = bound == &kLeast ? below : above;
  return std::any_of(signs.begin(), signs.end(), [&](std::string_view s) { return has(others, s); });
}

// The line as a shape: the comparisons made one, the numbers and blanks taken out
// (those after a "/", a limit such as l0/300, kept), and the words of met and not met
// taken out. Two lines of one shape are the same check tried twice.
std::string shape(std::string_view line) {
  std::string s;
  for (size_t i = 0; i < line.size();) {
    bool compared = false;
    static constexpr std::string_view kComparisons[] = {"\\leq", "\\geq", "\\le", "\\ge", "\\lt", "\\gt",
                                                        "<",     ">",     "＜",    "＞",    "≤",     "≥"};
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
    auto digit = [&](size_t at) { return at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) != 0; };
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
  for (const auto* list : {&kWords, &kLimits}) {
    for (std::string_view w : *list) {
      for (size_t at = s.find(w); at != std::string::npos; at = s.find(w)) s.erase(at, w.size());
    }
  }
  for (size_t at = s.find("满足"); at != std::string::npos; at = s.find("满足")) s.erase(at, std::string_view("满足").size());
  return s;
}

std::string trimmed(std::string_view s) {
  const size_t from = s.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  const size_t to = s.find_last_not_of(" \t\r");
  return std::string(s.substr(from, to - from + 1));
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Whether the design takes its bars on the line ("按GB50010-2010第6.2.21条取12根28mm钢筋").
bool takes_bars(std::string_view line) {
  const size_t at = line.find("取");
  return at != std::string_view::npos && (has(line.substr(at), "根") || has(line.substr(at), "钢筋"));
}

}  // namespace

bool says_not_met(const std::string& line) {
  if (has(line, "提示") || has(line, "提醒")) return false;
  if (has(line, "继续迭代") || has(line, "停止迭代")) return false;
  std::vector<Found> kept;
  for (const Found& w : words_of(line)) {
    if (w.word == "超过" && has(std::string_view(line).substr(w.end()), "宜")) continue;
    if ((w.word == "不应" || w.word == "不得") && !rule_broken(line, w)) continue;
    kept.push_back(w);
  }
  if (kept.empty()) return false;
  const std::string_view after = std::string_view(line).substr(kept.back().end());
  for (std::string_view r : kRemedies) {
    for (size_t at = after.find(r); at != std::string_view::npos; at = after.find(r, at + 1)) {
      const std::string_view before = after.substr(0, at);
      if (!ends_with(before, "请") && !ends_with(before, "应")) return false;
    }
  }
  return true;
}

std::vector<std::string> not_met(const std::string& text) {
  const std::vector<std::string> lines = lines_of(text);
  std::vector<size_t> candidates;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (says_not_met(lines[k])) candidates.push_back(k);
  }
  if (candidates.empty()) return {};
  std::vector<std::string> shapes(lines.size());
  std::map<std::string, size_t> last;
  size_t taken = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    shapes[k] = shape(lines[k]);
    last[shapes[k]] = k;
    if (takes_bars(lines[k])) taken = k;
  }
  std::vector<std::string> out;
  for (size_t k : candidates) {
    if (last[shapes[k]] != k || k < taken) continue;
    if (k + 1 < lines.size()) {
      const std::string next = trimmed(lines[k + 1]);
      auto opens = [&](std::string_view r) { return starts_with(next, r); };
      if (std::any_of(kNextRemedies.begin(), kNextRemedies.end(), opens)) continue;
    }
    out.push_back(trimmed(lines[k]));
  }
  return out;
}

bool result_says_not_met(const std::string& text) {
  if (std::any_of(kStopped.begin(), kStopped.end(), [&](std::string_view w) { return has(text, w); })) return true;
  return !words_of(text).empty();
}

bool results_say(const std::vector<std::string>& verdicts, const std::vector<std::string>& results) {
  if (std::any_of(results.begin(), results.end(), [](const std::string& r) { return result_says_not_met(r); })) {
    return true;
  }
  const bool not_counted =
      std::any_of(results.begin(), results.end(), [](const std::string& r) { return has(r, "不计入"); });
  return not_counted &&
         std::all_of(verdicts.begin(), verdicts.end(), [](const std::string& v) { return has(v, "不计入"); });
}

std::vector<std::string> pane_misses(const std::string& report, const std::string& pane) {
  auto rtrim = [](std::vector<std::string> lines) {
    for (std::string& l : lines) {
      while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  };
  const std::vector<std::string> wanted = rtrim(lines_of(report)), shown = rtrim(lines_of(pane));
  std::vector<std::string> missed;
  for (size_t k = 0; k < wanted.size(); ++k) {
    if (k >= shown.size() || shown[k] != wanted[k]) missed.push_back(wanted[k]);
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
      // Six legs of φ8 at 450 mm: ρsv 0.27 % above its least, the spacing beyond the
      // 300 mm of Table 9.2.9 that 9.2.10 holds the ties of a member in torsion to.
      {602, {{"602-torsion-with-shear", {{dlg108::kLegs, "6"}, {dlg108::kSpacing, "450"}}}}},
      // Local compression with the load between the capacity and the section's limit:
      // 707 Fl 2200 over Fu 2091.3 (limit 2316.6); 708 Fl 3000 over 2555 (limit 3184);
      // 711 Fl 700 over 568.6 (limit 852.9); 712 Fl 1900 over 1839.7 (limit 2028.8).
      {707, {{"707-unequal-mesh", {{dlg126::kLoad, "2200"}}}}},
      {708, {{"708-small-spiral", {{dlg126::kLoad, "3000"}}}}},
      {711, {{"711-example", {{dlg145::kLoad, "700"}}}}},
      {712, {{"712-two-plates", {{dlg145::kLoad, "1900"}}}}},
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
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

}  // namespace zoq::verdicts
