#pragma once
// What the readers of the verdicts share (verdicts.cpp, verdicts_carried.cpp,
// verdicts_comparisons.cpp): the UTF-8 text of a report, a book or a result line taken
// a character at a time, the program's phrasings found in a line, and the lines that
// sum up a verdict.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qt/verdicts.h"

namespace zoq::verdicts::text {

inline bool starts_with(std::string_view s, std::string_view w) { return s.substr(0, w.size()) == w; }
inline bool ends_with(std::string_view s, std::string_view w) {
  return s.size() >= w.size() && s.substr(s.size() - w.size()) == w;
}
inline bool has(std::string_view s, std::string_view w) { return s.find(w) != std::string_view::npos; }

// The bytes of the UTF-8 character that starts with `lead`.
inline size_t char_size(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The sign that a book's comparison command prints ("leq" ≤, "geq" ≥, "lt" <, "gt" >);
// empty for any other command.
inline std::string_view comparison_sign(std::string_view command) {
  if (command == "leq" || command == "le") return "≤";
  if (command == "geq" || command == "ge") return "≥";
  if (command == "lt") return "<";
  if (command == "gt") return ">";
  return {};
}

// Whether the character at `at` is a Chinese one (U+4E00-U+9FFF: lead bytes E4-E9).
inline bool is_han(std::string_view s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  return c >= 0xE4 && c <= 0xE9;
}

// Whether the line holds a Chinese character (every phrasing begins with one).
inline bool has_han(std::string_view line) {
  for (size_t k = 0; k < line.size(); ++k) {
    if (is_han(line, k)) return true;
  }
  return false;
}

// Whether the character at `at` is a Greek letter (or △ of a range).
inline bool is_greek(std::string_view s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  return c == 0xCE || c == 0xCF || starts_with(s.substr(at), "△");
}

// The start of the character before `at` (> 0).
inline size_t previous(std::string_view s, size_t at) {
  size_t k = at - 1;
  while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
  return k;
}

// Whether the character at `at` may be part of a symbol: letters, digits, Greek, [ ] " '
// and the comma of a subscript (ρsv,min).
inline bool symbol_char(std::string_view s, size_t at) {
  const char c = s[at];
  return is_letter(c) || is_digit(c) || c == '[' || c == ']' || c == '"' || c == '\'' || c == ',' || is_greek(s, at);
}

inline std::string_view trimmed(std::string_view s) {
  const size_t from = s.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  const size_t to = s.find_last_not_of(" \t\r");
  return s.substr(from, to - from + 1);
}

// The lines of a text as views into it, their CR taken off.
inline std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

// The parts of a text split at `mark` and at `wide` (its full-width form) where no
// bracket is open, trimmed, empty ones left out.
std::vector<std::string> split_outside_brackets(std::string_view text, char mark, std::string_view wide);

// The comparisons in words: below a value, and above it.
inline const std::vector<std::string_view> kBelow = {"小于", "少于", "低于"};
inline const std::vector<std::string_view> kAbove = {"大于", "多于", "高于", "超过"};

// A stretch of a line: from `at` to `end`.
struct Span {
  size_t at, end;
};

// A phrasing found in a line: where it starts and which.
struct Found {
  size_t at;
  const Phrasing* p;
  size_t end() const { return at + p->words.size(); }
  Says says() const { return p->says; }
};

// Every phrasing in the line, in their order, those within a longer one left out (超过
// within 不超过, 不应 within 不应小于).
std::vector<Found> phrasings_in(std::string_view line);

// Whether a line sums up the verdicts above it: it names a clause and prints no value of
// its own (梁端纵筋不满足抗震构造要求(11.3.6条)).
bool sums_up(std::string_view line);

// Whether a line names a clause (9.3.1, G.0.5, 11.3.6-2), and the clauses it names.
bool names_a_clause(std::string_view line);
std::vector<std::string> clauses_named(std::string_view line);

// The checks that a line names in words or symbols (the table of checks in
// verdicts_carried.cpp: "ratio of bars" for 配筋率, "cover" for 保护层 …).
std::vector<std::string_view> checks_named(std::string_view line);

// Whether a line prints a value of its own (a number that is not a clause's nor a factor
// of a formula).
bool prints_a_value(std::string_view line);

// ------------------------------------------------------------------ chains of "="

// The values that a printed number or a formula of printed numbers stands for.
struct Interval {
  double lo = 0, hi = 0;
};

// The values that round to a printed number: half a unit of its last digit either way;
// a whole number printed without a point is exact.
Interval span_of(std::string_view digits);

// The value of a formula of printed numbers (+ − × / ÷ ^, brackets, \frac, \sqrt, √, a
// percentage), each number standing for the values that round to it; none where the
// formula holds a name, a word or a function, or does not read whole. `operation` says
// whether it computes anything (a number alone does not).
std::optional<Interval> formula_value(std::string_view formula, bool& operation);

// Where a book's formula ends ($), in a line made plain for its chains.
inline constexpr char kFormulaEnd = '\x1F';

// A chain of "=" of a line made plain: its segments, the name or formula before the
// first "=" first, the number that ends it last.
struct Chain {
  std::vector<std::string_view> segments;
  bool part_of_another = false;  // it begins glued to a word (层高的1/20=…)
};

// The chains of a line made plain (a separator, a word, a comparison or the end of a
// book's formula ends one).
std::vector<Chain> chains_in(std::string_view plain);

// The value of the number that ends a chain ("  393.7mm^2", "60.00(kN·m)", "0.070%"),
// its unit in `unit`; none where a name or a word stays.
std::optional<Interval> chain_end_value(std::string_view last, std::string& unit);

// The chains of the line (made plain: `plain`; the line before made plain: `before`)
// whose formula does not give the number that ends them, in any of the units a thousand
// apart: each as a comparison of the formula and that number, with the sign "=". The
// first formula of a line that goes on with the line before is not read.
void false_chains(std::string_view line, std::string_view plain, std::string_view before,
                  std::vector<FalseComparison>& out);

}  // namespace zoq::verdicts::text
