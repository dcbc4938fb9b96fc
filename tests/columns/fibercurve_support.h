#pragma once
// What the tests of the fiber curves share: a golden comparison in which the values of a
// curve may differ by a little (its searches stop at a tolerance), while every other
// byte is compared exactly.
//
//   EXPECT_TRUE(matches_curve_golden(run.file("force1NM.DAT"), golden / "force.DAT", from_line(2)));
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/module_test.h"
#include "text/gbk.h"

namespace zoq::test {

// Which lines (from 1) hold values of a curve.
using CurveLines = std::function<bool(std::size_t line, const std::string& text)>;

inline CurveLines from_line(std::size_t first) {
  return [first](std::size_t line, const std::string&) { return line >= first; };
}

// The lines of a transcript that print a curve figure: from "> print draw 1112" to the
// next command.
inline CurveLines curve_drawing() {
  auto inside = std::make_shared<bool>(false);
  return [inside](std::size_t, const std::string& text) {
    if (text.rfind("> ", 0) == 0) *inside = text == "> print draw 1112";
    return *inside;
  };
}

namespace curve_detail {

inline const std::regex& number() {
  static const std::regex re(R"([-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?)");
  return re;
}

// One unit of the last digit a number is written with (E forms by their exponent).
inline double last_unit(const std::string& s) {
  std::size_t e = s.find_first_of("EeDd");
  std::string mantissa = s.substr(0, e);
  std::size_t point = mantissa.find('.');
  int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  int exponent = e == std::string::npos ? 0 : std::atoi(s.c_str() + e + 1);
  return std::pow(10.0, exponent - decimals);
}

// The numbers of a line and the line with each number replaced by '#', blanks squeezed.
inline std::string skeleton(const std::string& line, std::vector<std::string>& numbers) {
  std::string out;
  auto begin = std::sregex_iterator(line.begin(), line.end(), number());
  std::size_t at = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    out += line.substr(at, static_cast<std::size_t>(it->position()) - at);
    out += '#';
    numbers.push_back(it->str());
    at = static_cast<std::size_t>(it->position() + it->length());
  }
  out += line.substr(at);
  std::string squeezed;
  for (char c : out) {
    if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ') continue;
    squeezed += c;
  }
  return squeezed;
}

// Two numbers of a curve agree within 0.1 % of the larger, or one unit of their last
// digit (a value on a rounding boundary), or are both asterisks.
inline bool close(const std::string& a, const std::string& b) {
  double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
  double allowed = std::max({1e-3 * std::max(std::fabs(x), std::fabs(y)), last_unit(a), last_unit(b)});
  return std::fabs(x - y) <= allowed * (1 + 1e-9);
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

}  // namespace curve_detail

// Compares two UTF-8 texts: the lines that `curve` names by their numbers within a
// tolerance and their other characters exactly (blanks squeezed), the rest exactly.
inline testing::AssertionResult same_curve_text(const std::string& expected, const std::string& actual,
                                                const CurveLines& curve) {
  using namespace curve_detail;
  std::vector<std::string> e = lines_of(expected), a = lines_of(actual);
  if (e.size() != a.size()) {
    return testing::AssertionFailure() << "expected " << e.size() << " lines, got " << a.size() << "\n"
                                       << same_lines(expected, actual).message();
  }
  for (std::size_t n = 0; n < e.size(); ++n) {
    const bool in_curve = curve(n + 1, e[n]);  // asked of every line, in order
    bool same = e[n] == a[n];
    if (!same && in_curve) {
      std::vector<std::string> ne, na;
      same = skeleton(e[n], ne) == skeleton(a[n], na) && ne.size() == na.size();
      for (std::size_t k = 0; same && k < ne.size(); ++k) same = close(ne[k], na[k]);
    }
    if (!same) {
      return testing::AssertionFailure() << "line " << n + 1 << " differs\n  expected: " << e[n]
                                         << "\n  actual:   " << a[n];
    }
  }
  return testing::AssertionSuccess();
}

// A file the program wrote against its golden file (GBK, or UTF-8 for a transcript), as
// same_curve_text compares them; with ZOQ_WRITE_GOLDEN=1 a missing golden file is
// written from the actual one.
inline testing::AssertionResult matches_curve_golden(const std::filesystem::path& actual,
                                                     const std::filesystem::path& golden, const CurveLines& curve,
                                                     bool gbk = true) {
  std::error_code ec;
  if (!std::filesystem::exists(golden, ec)) return matches_golden(actual, golden);
  if (!std::filesystem::exists(actual, ec)) return testing::AssertionFailure() << actual << " was not written";
  std::string a = read_bytes(actual), g = read_bytes(golden);
  if (a == g) return testing::AssertionSuccess();
  // Line ends are part of the bytes: a curve line may differ, its CR LF may not.
  if (std::count(a.begin(), a.end(), '\r') != std::count(g.begin(), g.end(), '\r')) {
    return testing::AssertionFailure() << golden.filename() << ": line ends differ";
  }
  testing::AssertionResult r = gbk ? same_curve_text(from_gbk(g), from_gbk(a), curve) : same_curve_text(g, a, curve);
  if (!r) return testing::AssertionFailure() << golden.filename() << ": " << r.message();
  return r;
}

// A rectangular section summed by hand on strips parallel to the neutral axis, which lies
// parallel to one side: strips of `w` (mm) across the depth, each at the strain of its
// centre; εcu at the compressed face (GB 50010 6.2.1), the far bars at most −0.01; the
// concrete fc[1 − (1 − ε/ε0)^n] up to ε0 and fc beyond, no tension; each bar elastic to
// fy, a compressed bar less the concrete it displaces.
struct StripSection {
  double width, depth;  // along the neutral axis, and across it (mm)
  double near, far;     // the two rows of bars from the compressed face, mm
  double row_area;      // the bars of one row, mm²
  double fc, fy;        // N/mm²
  double ecu = 0.0033, eps0 = 0.002, n = 2;
};

// The moment (N·mm) about the middle of the depth of the plane whose force is `force` (N).
inline double strip_moment(const StripSection& c, double w, double force) {
  const auto concrete = [&](double e) {
    return e <= 0 ? 0 : e >= c.eps0 ? c.fc : c.fc * (1 - std::pow(1 - e / c.eps0, c.n));
  };
  const int strips = static_cast<int>(c.depth / w);
  const double width = c.depth / strips;
  const double bars[2] = {c.near, c.far};
  const auto plane = [&](double x, double& m) {
    double k = c.ecu;  // the strain at the face
    if (k * (x - c.far) / x < -0.01) k = 0.01 * x / (c.far - x);
    double sum = 0;
    m = 0;
    for (int i = 0; i < strips; ++i) {
      const double centre = (i + 0.5) * width;
      if (centre >= x) break;
      const double f = concrete(k * (x - centre) / x) * width * c.width;
      sum += f;
      m += f * (c.depth / 2 - centre);
    }
    for (double y : bars) {
      const double e = k * (x - y) / x;
      const double sigma = std::clamp(2.0e5 * e, -c.fy, c.fy) - (e >= 0 ? concrete(e) : 0);
      sum += sigma * c.row_area;
      m += sigma * c.row_area * (c.depth / 2 - y);
    }
    return sum;
  };
  double lo = 1e-4, hi = 1e5, m = 0;
  for (int k = 0; k < 200; ++k) (plane((lo + hi) / 2, m) < force ? lo : hi) = (lo + hi) / 2;
  plane((lo + hi) / 2, m);
  return m;
}

// The curve of 6.2.1 of a cube strength fcu, from the clause: n = 2 − (fcu − 50)/60,
// ε0 = 0.002 + 0.5(fcu − 50)·10⁻⁵, εcu = 0.0033 − (fcu − 50)·10⁻⁵ above C50.
inline void clause_curve(double fcu, StripSection& c) {
  const double above = std::max(0.0, fcu - 50);
  c.n = 2 - above / 60;
  c.eps0 = 0.002 + 0.5 * above * 1e-5;
  c.ecu = 0.0033 - above * 1e-5;
}

}  // namespace zoq::test
