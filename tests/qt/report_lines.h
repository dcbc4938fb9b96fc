#pragma once
// What the readers of the printed rules share (arrangement, capacity, detailing, least
// ratio): a brief report's lines, and the figures of a pattern's groups in a text.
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

}  // namespace zoq::report_lines
