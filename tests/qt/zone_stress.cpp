#include "qt/zone_stress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "columns/uniaxial_dialog.h"
#include "qt/report_lines.h"

namespace zoq::zone_stress {

namespace {

// A σs printed: its figure, the half of its last digit, and the line it stands on.
struct Printed {
  double value = 0;
  double half = 0;
  size_t line = 0;
};

// Every σs of the text with its unit, in order: "σs=" or "\sigma_s=" and the chain that
// follows it, up to the first figure with MPa or N/mm^2 before a ";" or the end of the
// formula ("σs=-F"y; B=" has none).
std::vector<Printed> stresses(const std::vector<std::string>& lines) {
  static const std::regex stress(R"((?:σs|\\sigma_s)=([^;$]*?)(-? *[0-9]+\.?([0-9]*)) *(?:MPa|N/mm\^2))");
  std::vector<Printed> out;
  for (size_t k = 0; k < lines.size(); ++k) {
    for (auto it = std::sregex_iterator(lines[k].begin(), lines[k].end(), stress); it != std::sregex_iterator(); ++it) {
      std::string digits = (*it)[2].str();
      digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
      out.push_back({std::atof(digits.c_str()), 0.5 * std::pow(10.0, -static_cast<double>((*it)[3].length())), k});
    }
  }
  return out;
}

std::string figure(double v) {
  std::ostringstream os;
  os << v;
  return os.str();
}

// fy of a steel grade (GB 50010 Table 4.2.3-1; 600 as the programme takes it), 0 where
// the grade is not one of them.
double fy_of(double grade) {
  static const std::map<int, double> table = {{335, 300}, {400, 360}, {500, 435}, {600, 520}};
  const auto it = table.find(static_cast<int>(std::lround(grade)));
  return it != table.end() ? it->second : 0;
}

}  // namespace

Outcome check(const std::string& text, double fy, double fyp) {
  Outcome out;
  const std::vector<std::string> lines = report_lines::lines_of(text);
  const std::vector<Printed> all = stresses(lines);
  for (size_t k = 0; k < all.size(); ++k) {
    const Printed& p = all[k];
    ++out.read;
    const bool above = p.value - p.half > fy;
    const bool below = p.value + p.half < -fyp;
    if (!above && !below) continue;
    // The bound taken next, on this line or the next.
    const double bound = above ? fy : -fyp;
    if (k + 1 < all.size() && all[k + 1].line <= p.line + 1 && std::fabs(all[k + 1].value - bound) <= all[k + 1].half) {
      ++out.held;
      ++out.read;
      ++k;
      continue;
    }
    out.faults.push_back("σs " + figure(p.value) + (above ? " > fy " + figure(fy) : " < -f'y " + figure(-fyp)) +
                         " and no bound taken after it: \"" + lines[p.line] + "\"");
  }
  return out;
}

Outcome compare(int module, const std::string& report, const std::string& book, const provision::Fields& fields) {
  const report_lines::Report t(report, fields);
  const std::optional<double> grade = t.field(dlg140::kSteel);
  const double fy = grade ? fy_of(*grade) : 0;
  if (!has_rule(module) || fy <= 0) return {};
  Outcome out = check(report, fy, fy);
  const Outcome in_book = check(book, fy, fy);
  out.read += in_book.read;
  out.held += in_book.held;
  for (const std::string& f : in_book.faults) out.faults.push_back("book: " + f);
  return out;
}

bool has_rule(int module) {
  return module == 205 || module == 207 || module == 208 || module == 209 || module == 210 || module == 211 ||
         module == 218 || module == 219;
}

bool prints_stress(int module) { return module == 207 || module == 209; }

bool prints_bound(int module) { return module == 207 || module == 209; }

}  // namespace zoq::zone_stress
