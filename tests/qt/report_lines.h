#pragma once
// What the readers of the printed rules share (arrangement, capacity, detailing, least
// ratio): a brief report's lines, the figures of a pattern's groups in a text, and one
// calculation's report and result lines read together.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zoq::report_lines {

// The lines of a brief report, each without its CR.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// A pattern compiled once for the run: the readers look for the same patterns in every
// line of every calculation, and compiling one costs more than most searches with it
// (some hundred allocations under the sanitizer). Matched as std::regex(text) matches.
inline const std::regex& compiled(std::string_view text) {
  static std::map<std::string, std::regex, std::less<>> made;
  auto it = made.find(text);
  if (it == made.end()) it = made.emplace(std::string(text), std::regex(text.begin(), text.end())).first;
  return it->second;
}

// The numbers of a pattern's groups where a text has it (an empty group is 0).
using Numbers = std::vector<double>;
inline std::optional<Numbers> numbers(const std::string& text, const std::regex& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) return std::nullopt;
  Numbers out;
  for (size_t i = 1; i < m.size(); ++i) out.push_back(m[i].matched ? std::atof(m.str(i).c_str()) : 0.0);
  return out;
}

// One calculation as the readers see it: its brief report, line by line, and its result
// lines (the dialog's fields by id).
class Report {
 public:
  Report(const std::string& report, const std::map<int, std::string>& fields)
      : lines_(lines_of(report)), fields_(fields) {}
  // The numbers of the pattern on the first line of the report that has it.
  std::optional<Numbers> first(const std::regex& pattern) const {
    for (const std::string& l : lines_) {
      if (std::optional<Numbers> n = numbers(l, pattern)) return n;
    }
    return std::nullopt;
  }
  // The same on the last line.
  std::optional<Numbers> last(const std::regex& pattern) const {
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l) {
      if (std::optional<Numbers> n = numbers(*l, pattern)) return n;
    }
    return std::nullopt;
  }
  // Every line's figures of the pattern.
  std::vector<Numbers> all(const std::regex& pattern) const {
    std::vector<Numbers> out;
    for (const std::string& l : lines_) {
      if (std::optional<Numbers> n = numbers(l, pattern)) out.push_back(*n);
    }
    return out;
  }
  // Every figure of the pattern's first group, in every line of the report.
  std::vector<double> every(const std::regex& pattern) const {
    std::vector<double> out;
    for (const std::string& l : lines_) each(l, pattern, out);
    return out;
  }
  // Every figure of the pattern's first group in the result lines.
  std::vector<double> every_in_fields(const std::regex& pattern) const {
    std::vector<double> out;
    for (const auto& [id, text] : fields_) each(text, pattern, out);
    return out;
  }
  // The numbers of the pattern in a result line or field.
  std::optional<Numbers> in_field(int id, const std::regex& pattern) const {
    const auto it = fields_.find(id);
    return it != fields_.end() ? numbers(it->second, pattern) : std::nullopt;
  }
  // A field's number as typed (a list's item: the number it starts with).
  std::optional<double> field(int id) const {
    const auto it = fields_.find(id);
    if (it == fields_.end() || it->second.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    const size_t at = it->second.find_first_of("-0123456789");
    return std::atof(it->second.c_str() + at);
  }
  std::string text(int id) const {
    const auto it = fields_.find(id);
    return it != fields_.end() ? it->second : std::string();
  }
  // Whether a line of the report has the pattern.
  bool has(const std::regex& pattern) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return std::regex_search(l, pattern); });
  }
  // Whether a result line (a field's text) has the pattern.
  bool said(const std::regex& pattern) const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const auto& kv) { return std::regex_search(kv.second, pattern); });
  }

 private:
  static void each(const std::string& text, const std::regex& pattern, std::vector<double>& out) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
      out.push_back(std::atof((*it)[1].str().c_str()));
    }
  }
  std::vector<std::string> lines_;
  const std::map<int, std::string>& fields_;
};

}  // namespace zoq::report_lines
