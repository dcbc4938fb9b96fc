// Which lines carry a verdict: the marks that name a check (its name in words or
// symbols, its clauses, its values, the symbols it compares), the verdicts of one check
// gathered, and the lines that carry each (verdicts.h says how).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qt/verdicts.h"
#include "qt/verdicts_text.h"

namespace zoq::verdicts {

using namespace text;

namespace {

// The Greek letters that the reports print and the books name by command.
const std::vector<std::pair<std::string_view, std::string_view>> kGreek = {
    {"alpha", "α"}, {"beta", "β"},  {"gamma", "γ"},   {"delta", "δ"}, {"epsilon", "ε"}, {"zeta", "ζ"},
    {"eta", "η"},   {"theta", "θ"}, {"lambda", "λ"},  {"mu", "μ"},    {"xi", "ξ"},      {"pi", "π"},
    {"rho", "ρ"},   {"sigma", "σ"}, {"tau", "τ"},     {"phi", "φ"},   {"varphi", "φ"},  {"psi", "ψ"},
    {"omega", "ω"}, {"Delta", "Δ"}, {"triangle", "△"}};

// Whether the character at `at` is a Greek letter (or △ of a range).
bool is_greek(std::string_view s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  if (c == 0xCE || c == 0xCF) return true;
  return starts_with(s.substr(at), "△");
}

// Whether the line names a clause (9.7.4, G.0.5, 11.3.6-2): where it starts, or npos.
std::vector<Span> clauses_in(std::string_view s) {
  std::vector<Span> out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i > 0 && (is_digit(s[i - 1]) || s[i - 1] == '.' || is_letter(s[i - 1]))) continue;
    size_t j = i;
    if (s[j] >= 'A' && s[j] <= 'Z') {
      ++j;
    } else {
      while (j < s.size() && is_digit(s[j])) ++j;
    }
    if (j == i) continue;
    int parts = 1;
    while (parts < 3 && j + 1 < s.size() && s[j] == '.' && is_digit(s[j + 1])) {
      ++j;
      while (j < s.size() && is_digit(s[j])) ++j;
      ++parts;
    }
    if (parts < 3 || (j < s.size() && (s[j] == '.' && j + 1 < s.size() && is_digit(s[j + 1])))) continue;
    if (j + 1 < s.size() && s[j] == '-' && is_digit(s[j + 1])) {
      ++j;
      while (j < s.size() && is_digit(s[j])) ++j;
    }
    out.push_back({i, j});
    i = j;
  }
  return out;
}

// ------------------------------------------------------------------ the marks of a check

// The checks and the words or symbols that name them.
struct Check {
  std::string_view name;
  std::vector<std::string_view> words;
};

const std::vector<Check>& checks() {
  static const std::vector<Check> table = {
      {"capacity",
       {"承载力", "承载", "抗力", "不能承受", "不能承担", "抵抗弯矩", "作用弯矩", "最大配筋仍", "Mu", "M_u", "Nu",
        "N_u", "Mcr", "M_{cr}"}},
      {"section", {"截面限制",   "截面尺寸", "截面太小", "截面高度太小", "加大截面", "增大截面", "修改截面", "截面条件",
                   "截面的条件", "尺寸要求", "尺寸限制", "尺限",         "板太薄",   "墙厚",     "板厚",     "加厚",
                   "增大后再算", "弦杆尺寸", "孔洞尺寸", "截面偏小",     "截面不足", "最小高度", "[V]"}},
      {"ratio of bars", {"配筋率", "%bh", "\\%bh", "ρmin", "rho_{min}", "纵筋之比", "钢筋之比"}},
      {"ratio of stirrups", {"配箍率", "ρsv", "rho_{sv", "配箍特征值", "体积配筋率", "配箍"}},
      {"spacing", {"间距", "层距"}},
      {"diameter", {"直径"}},
      {"ties of the dense zone", {"加密区"}},
      {"wall bars", {"水平筋", "水平分布筋", "ρ_sh", "rho_{sh}"}},
      {"crack", {"抗裂", "裂缝", "拉应力"}},
      {"stress", {"压应力", "应力要求", "σ"}},
      {"axial ratio", {"轴压比"}},
      {"deflection", {"变形", "挠度", "fmax", "f_{max}", "Fmax"}},
      {"anchor plate", {"锚板厚度", "t/d"}},
      {"grade", {"强度等级", "应采用"}},
      {"legs", {"肢数"}},
      {"area", {"截面积", "根锚筋"}},
      {"bar count", {"根数"}},
      {"cover", {"保护层"}},
  };
  return table;
}

// A value printed: the number, its decimals, and whether it is a factor of a formula
// (0.9 of 0.9βcβlfcAln, 1.27 of 0.7×1.27×200), which marks a check but does not name it.
struct Value {
  double number;
  int decimals;
  bool factor;
};

// The units that may follow a value (a letter after a number makes it a factor, but not
// these).
bool unit_follows(std::string_view rest) {
  for (std::string_view u : {"mm", "kN", "N", "MPa", "m"}) {
    if (starts_with(rest, u)) return true;
  }
  return false;
}

// The names of the codes that a line cites, "GB50010-2010", "JGJ 3-2010": their
// numbers and years are no values of a check (two verdicts that cite the code are not one
// check for its year).
std::vector<Span> codes_in(std::string_view s) {
  std::vector<Span> out;
  for (std::string_view name : {"GB", "JGJ"}) {
    for (size_t at = s.find(name); at != std::string_view::npos; at = s.find(name, at + 1)) {
      size_t j = at + name.size();
      if (j < s.size() && s[j] == ' ') ++j;
      const size_t digits = j;
      while (j < s.size() && is_digit(s[j])) ++j;
      if (j == digits) continue;
      if (j + 1 < s.size() && s[j] == '-' && is_digit(s[j + 1])) {
        ++j;
        while (j < s.size() && is_digit(s[j])) ++j;
      }
      out.push_back({at, j});
    }
  }
  return out;
}

std::vector<Value> values_in(std::string_view s) {
  std::vector<Value> out;
  std::string t(s);
  for (const Span& c : clauses_in(s))
    std::fill(t.begin() + static_cast<long>(c.at), t.begin() + static_cast<long>(c.end), ' ');
  for (const Span& c : codes_in(s))
    std::fill(t.begin() + static_cast<long>(c.at), t.begin() + static_cast<long>(c.end), ' ');
  for (size_t i = 0; i < t.size();) {
    if (!is_digit(t[i]) && !(t[i] == '.' && i + 1 < t.size() && is_digit(t[i + 1]))) {
      ++i;
      continue;
    }
    const char before = i > 0 ? t[i - 1] : ' ';
    size_t j = i;
    bool point = false;
    while (j < t.size() && (is_digit(t[j]) || (t[j] == '.' && !point))) {
      if (t[j] == '.') point = true;
      ++j;
    }
    const std::string number = t.substr(i, j - i);
    const bool in_name = is_letter(before) || before == '_' || before == '^' || before == '{' || before == '\\';
    i = j;
    if (in_name) continue;
    const double v = std::atof(number.c_str());
    if (v == 0 || (!point && v < 10)) continue;
    const std::string_view rest = std::string_view(t).substr(j);
    const bool letter_after = !rest.empty() && (is_letter(rest[0]) || rest[0] == '\\' || rest[0] == '(' ||
                                                rest[0] == '*' || is_greek(rest, 0) || starts_with(rest, "×"));
    const std::string_view ahead = std::string_view(t).substr(0, j - number.size());
    const bool factor = (letter_after && !unit_follows(rest)) || ends_with(ahead, "*") || ends_with(ahead, "×");
    const size_t dot = number.find('.');
    out.push_back({v, dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1), factor});
  }
  return out;
}

// The line made plain: a book's commands to their Greek letters and signs, braces, $ and
// underscores gone, ＜ ＞ as < >.
std::string plain(std::string_view line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '\\' && i + 1 < line.size() && is_letter(line[i + 1])) {
      size_t j = i + 1;
      while (j < line.size() && is_letter(line[j])) ++j;
      const std::string_view command = line.substr(i + 1, j - i - 1);
      if (const std::string_view sign = comparison_sign(command); !sign.empty()) {
        out += sign;
      } else {
        const auto g = std::find_if(kGreek.begin(), kGreek.end(), [&](const auto& p) { return p.first == command; });
        out += g != kGreek.end() ? std::string(g->second) : std::string(" ");
      }
      i = j;
      continue;
    }
    if (line[i] == '\\') {
      ++i;
      continue;
    }
    if (line[i] == '$' || line[i] == '{' || line[i] == '}' || line[i] == '_') {
      if (line[i] == '$') out += ' ';
      ++i;
      continue;
    }
    if (starts_with(line.substr(i), "＜")) {
      out += '<';
      i += std::string_view("＜").size();
      continue;
    }
    if (starts_with(line.substr(i), "＞")) {
      out += '>';
      i += std::string_view("＞").size();
      continue;
    }
    out += line[i++];
  }
  return out;
}

const std::vector<std::string_view> kSigns = {"<=", ">=", "<", ">", "≤", "≥"};

// The symbols that the line compares (of two characters or more: Fl of "Fl>[F]"), in
// lower case.
std::vector<std::string> symbols_in(std::string_view line) {
  const std::string t = plain(line);
  const std::string_view s = t;
  std::vector<std::string> out;
  // a ratio of two names is one name: "l_h/h_h" and "Lh/Hh" are "lh/hh" (not "l0/300")
  auto ratio_from = [&](size_t from) {
    if (from < 2 || s[from - 1] != '/') return from;
    size_t f = from - 1;
    while (f > 0 && symbol_char(s, previous(s, f))) f = previous(s, f);
    return f < from - 1 && is_letter(s[f]) ? f : from;
  };
  auto ratio_end = [&](size_t from, size_t end) {
    if (end == from || !is_letter(s[from]) || end + 1 >= s.size() || s[end] != '/' || !is_letter(s[end + 1])) {
      return end;
    }
    size_t e = end + 1;
    while (e < s.size() && symbol_char(s, e)) e += char_size(static_cast<unsigned char>(s[e]));
    return e;
  };
  auto keep = [&](std::string name) {
    while (!name.empty() && name.back() == ',') name.pop_back();
    while (!name.empty() && name.front() == ',') name.erase(0, 1);
    size_t chars = 0;
    bool letters = false;
    for (size_t k = 0; k < name.size(); k += char_size(static_cast<unsigned char>(name[k]))) {
      ++chars;
      letters = letters || !is_digit(name[k]);
    }
    if (chars < 2 || !letters || is_digit(name[0])) return;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.push_back(name);
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const auto sign =
        std::find_if(kSigns.begin(), kSigns.end(), [&](std::string_view g) { return starts_with(s.substr(i), g); });
    if (sign == kSigns.end()) continue;
    // the left: "name" or "name=value unit" just before the sign
    size_t k = i;
    while (k > 0 && s[k - 1] == ' ') --k;
    size_t from = k;
    while (from > 0 &&
           (symbol_char(s, previous(s, from)) || s[previous(s, from)] == '.' || s[previous(s, from)] == '%')) {
      from = previous(s, from);
    }
    from = ratio_from(from);
    std::string left(s.substr(from, k - from));
    if (from > 0 && s[from - 1] == '=') {
      size_t name_end = from - 1;
      size_t name_from = name_end;
      while (name_from > 0 && symbol_char(s, previous(s, name_from))) name_from = previous(s, name_from);
      name_from = ratio_from(name_from);
      left = std::string(s.substr(name_from, name_end - name_from));
    }
    keep(left);
    size_t r = i + sign->size();
    while (r < s.size() && s[r] == ' ') ++r;
    size_t end = r;
    while (end < s.size() && symbol_char(s, end)) end += char_size(static_cast<unsigned char>(s[end]));
    end = ratio_end(r, end);
    keep(std::string(s.substr(r, end - r)));
    i += sign->size() - 1;
  }
  // the names said not met or compared in words: "Av,Ad不足", "输入的Ad小于需要的最小值"
  std::vector<size_t> said;
  for (const Found& f : phrasings_in(s)) {
    if (f.says() == Says::kNotMet) said.push_back(f.at);
  }
  for (const auto* list : {&kBelow, &kAbove}) {
    for (std::string_view w : *list) {
      for (size_t at = s.find(w); at != std::string_view::npos; at = s.find(w, at + 1)) said.push_back(at);
    }
  }
  for (size_t at : said) {
    size_t from = at;
    while (from > 0 && symbol_char(s, previous(s, from))) from = previous(s, from);
    const std::string_view run = s.substr(from, at - from);
    for (size_t a = 0; a <= run.size();) {
      const size_t comma = std::min(run.find(',', a), run.size());
      if (comma > a && is_letter(run[a])) keep(std::string(run.substr(a, comma - a)));
      a = comma + 1;
    }
  }
  return out;
}

struct Marks {
  std::set<std::string_view> checks;
  std::set<std::string> clauses;
  std::set<std::string> symbols;
  std::vector<Value> values;

  // Whether the marks name a check (a factor or a symbol only marks it).
  bool name_a_check() const {
    return !checks.empty() || !clauses.empty() ||
           std::any_of(values.begin(), values.end(), [](const Value& v) { return !v.factor; });
  }
  void add(const Marks& m) {
    checks.insert(m.checks.begin(), m.checks.end());
    clauses.insert(m.clauses.begin(), m.clauses.end());
    symbols.insert(m.symbols.begin(), m.symbols.end());
    values.insert(values.end(), m.values.begin(), m.values.end());
  }
};

Marks marks_of(std::string_view line) {
  Marks m;
  for (const Check& c : checks()) {
    if (std::any_of(c.words.begin(), c.words.end(), [&](std::string_view w) { return has(line, w); })) {
      m.checks.insert(c.name);
    }
  }
  for (const Span& c : clauses_in(line)) m.clauses.insert(std::string(line.substr(c.at, c.end - c.at)));
  for (std::string& s : symbols_in(line)) m.symbols.insert(std::move(s));
  m.values = values_in(line);
  return m;
}

// The same value at the coarser of its two printings.
bool same_value(const Value& a, const Value& b) {
  return std::fabs(a.number - b.number) <= 0.5 * std::pow(10.0, -std::min(a.decimals, b.decimals)) + 1e-9;
}

template <class T>
bool meet(const std::set<T>& a, const std::set<T>& b) {
  return std::any_of(a.begin(), a.end(), [&](const T& x) { return b.count(x) != 0; });
}

bool share(const Marks& a, const Marks& b) {
  if (meet(a.checks, b.checks) || meet(a.clauses, b.clauses) || meet(a.symbols, b.symbols)) return true;
  return std::any_of(a.values.begin(), a.values.end(), [&](const Value& x) {
    return std::any_of(b.values.begin(), b.values.end(), [&](const Value& y) { return same_value(x, y); });
  });
}

// A verdict without the remedy that follows it ("…,不满足要求!应加大截面或提高混凝土等级"):
// the remedy names other checks (a section, a grade) than the one not met, and two
// verdicts are not one check for what they advise.
std::string_view without_remedy(std::string_view line) {
  for (const Found& f : phrasings_in(line)) {
    if (f.says() != Says::kNotMet) continue;
    size_t k = f.end();
    for (std::string_view mark : {"要求", "!", "！", ",", "，", "。", ";", "；", " "}) {
      if (starts_with(line.substr(k), mark)) k += mark.size();
    }
    for (std::string_view advice : {"应", "宜", "请", "可", "建议", "需"}) {
      if (starts_with(line.substr(k), advice)) return line.substr(0, f.end());
    }
  }
  return line;
}

// The phrasings of a line that ends the calculation without a result: what it says
// before is carried by it.
bool ends_without_result(std::string_view line) {
  for (std::string_view w : {"不能计算", "不能算", "不能设计", "不能配筋", "不能求得", "无法"}) {
    if (has(line, w)) return true;
  }
  return false;
}

}  // namespace

bool text::sums_up(std::string_view line) {
  if (clauses_in(line).empty()) return false;
  const std::vector<Value> values = values_in(line);
  return std::all_of(values.begin(), values.end(), [](const Value& v) { return v.factor; });
}

bool text::names_a_clause(std::string_view line) { return !clauses_in(line).empty(); }

std::vector<std::string> text::clauses_named(std::string_view line) {
  std::vector<std::string> out;
  for (const Span& c : clauses_in(line)) out.emplace_back(line.substr(c.at, c.end - c.at));
  return out;
}

std::vector<std::string_view> text::checks_named(std::string_view line) {
  std::vector<std::string_view> out;
  for (const Check& c : checks()) {
    if (std::any_of(c.words.begin(), c.words.end(), [&](std::string_view w) { return has(line, w); })) {
      out.push_back(c.name);
    }
  }
  return out;
}

bool text::prints_a_value(std::string_view line) {
  const std::vector<Value> values = values_in(line);
  return std::any_of(values.begin(), values.end(), [](const Value& v) { return !v.factor; });
}

std::vector<Verdict> not_carried(const std::vector<Verdict>& verdicts, const std::vector<std::string>& lines) {
  if (verdicts.empty()) return {};
  if (std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return ends_without_result(l); })) return {};
  // The verdicts of one check as one: those whose marks meet, gathered.
  std::vector<Marks> marks(verdicts.size());
  for (size_t k = 0; k < verdicts.size(); ++k) {
    for (const std::string& l : verdicts[k]) marks[k].add(marks_of(without_remedy(l)));
  }
  std::vector<size_t> parent(verdicts.size());
  std::iota(parent.begin(), parent.end(), size_t{0});
  auto root = [&](size_t k) {
    while (parent[k] != k) k = parent[k];
    return k;
  };
  for (size_t i = 0; i < verdicts.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (share(marks[i], marks[j])) parent[root(i)] = root(j);
    }
  }
  std::map<size_t, std::pair<Verdict, Marks>> checks;
  for (size_t k = 0; k < verdicts.size(); ++k) {
    auto& [lines_of_check, marks_of_check] = checks[root(k)];
    for (const std::string& l : verdicts[k]) {
      if (std::find(lines_of_check.begin(), lines_of_check.end(), l) == lines_of_check.end()) {
        lines_of_check.push_back(l);
      }
    }
    marks_of_check.add(marks[k]);
  }

  std::vector<Marks> carried(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) carried[k] = marks_of(lines[k]);
  // the lines that say not met themselves (a line that quotes a limit or advises carries
  // only the verdicts of its own check)
  std::vector<bool> says(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) says[k] = result_says_not_met(lines[k]);
  const bool not_counted =
      std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return has(l, "不计入"); });
  std::set<size_t> used;
  std::vector<const Verdict*> left;
  for (const auto& [root_of_check, check] : checks) {
    const auto& [v, m] = check;
    if (not_counted && std::any_of(v.begin(), v.end(), [](const std::string& l) { return has(l, "不计入"); })) continue;
    bool hit = false;
    for (size_t k = 0; k < lines.size(); ++k) {
      if (share(m, carried[k])) {
        used.insert(k);
        hit = true;
      }
    }
    if (hit) continue;
    if (!m.name_a_check()) {
      if (std::find(says.begin(), says.end(), true) == says.end()) left.push_back(&v);
      continue;
    }
    left.push_back(&v);
  }
  // A verdict whose marks no line shares takes a line that says not met and carries no
  // other.
  size_t free_lines = 0;
  for (size_t k = 0; k < lines.size(); ++k) free_lines += says[k] && used.count(k) == 0 ? 1 : 0;
  std::vector<Verdict> out;
  for (const Verdict* v : left) {
    if (free_lines > 0) {
      --free_lines;
    } else {
      out.push_back(*v);
    }
  }
  return out;
}

}  // namespace zoq::verdicts
