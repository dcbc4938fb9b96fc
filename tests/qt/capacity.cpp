#include "qt/capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "qt/report_lines.h"

namespace zoq::capacity {

namespace {

// fc of the concrete grades, N/mm² (GB 50010 Table 4.1.4-1).
double fc_of_grade(int grade) {
  static const std::map<int, double> table = {{15, 7.2},  {20, 9.6},  {25, 11.9}, {30, 14.3}, {35, 16.7},
                                              {40, 19.1}, {45, 21.1}, {50, 23.1}, {55, 25.3}, {60, 27.5},
                                              {65, 29.7}, {70, 31.8}, {75, 33.8}, {80, 35.9}};
  const auto it = table.find(grade);
  return it != table.end() ? it->second : 0;
}

double area_of(double d) { return M_PI / 4 * d * d; }

// A point about the centre of the section.
struct Point {
  double x = 0, y = 0;
};

// N (compression positive) and its moments about the centre: mx with the lever y (across
// h), my with the lever x (across b).
struct Force {
  double n = 0, mx = 0, my = 0;
};

// The plane whose compressed corner is (+b/2, +h/2) and whose neutral axis lies xn below
// it, its normal at theta from the x axis toward y: the concrete within β1 xn of that
// corner at α1 fc, each bar at Es εcu (1 − depth / xn) within ±fy.
Force resultant(const Section& s, const std::vector<Bar>& bars, double theta, double xn) {
  const double c = std::cos(theta), sn = std::sin(theta);
  const double hb = s.b / 2, hh = s.h / 2;
  auto depth = [&](const Point& p) { return (hb - p.x) * c + (hh - p.y) * sn; };
  const double block = s.beta1 * xn;
  // The rectangle clipped to the half-plane depth ≤ β1 xn.
  const Point corners[4] = {{-hb, -hh}, {hb, -hh}, {hb, hh}, {-hb, hh}};
  std::vector<Point> zone;
  for (int k = 0; k < 4; ++k) {
    const Point p = corners[k], q = corners[(k + 1) % 4];
    const double dp = depth(p) - block, dq = depth(q) - block;
    if (dp <= 0) zone.push_back(p);
    if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
      const double t = dp / (dp - dq);
      zone.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  Force f;
  double twice = 0, sx = 0, sy = 0;
  for (size_t k = 0; k < zone.size(); ++k) {
    const Point p = zone[k], q = zone[(k + 1) % zone.size()];
    const double cross = p.x * q.y - q.x * p.y;
    twice += cross;
    sx += (p.x + q.x) * cross;
    sy += (p.y + q.y) * cross;
  }
  if (twice > 0) {
    const double concrete = s.alpha1 * s.fc * twice / 2;
    f.n = concrete;
    f.mx = concrete * sy / (3 * twice);
    f.my = concrete * sx / (3 * twice);
  }
  for (const Bar& bar : bars) {
    const Point at{bar.x - hb, bar.y - hh};
    const double sigma = std::clamp(s.es * s.ecu * (1 - depth(at) / xn), -s.fy, s.fy);
    const double force = sigma * area_of(bar.d);
    f.n += force;
    f.mx += force * at.y;
    f.my += force * at.x;
  }
  return f;
}

// Twenty depths halved 80 times: below what a double of the depth still tells apart.
constexpr int kHalvings = 80;

// The depth of the neutral axis where f, falling with the depth, changes sign.
template <class F>
double root(F f, double lo, double hi) {
  for (int k = 0; k < kHalvings; ++k) {
    const double mid = (lo + hi) / 2;
    (f(mid) > 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// ------------------------------------------------------------------ the report

using report_lines::compiled;
using report_lines::lines_of;

// A printed number and the half of its last digit.
struct Printed {
  double value = 0, half = 0;
};
Printed printed(const std::string& s) {
  const size_t point = s.find('.');
  const size_t decimals = point == std::string::npos ? 0 : s.size() - point - 1;
  return {std::atof(s.c_str()), point == std::string::npos ? 0.5 : 0.5 * std::pow(10.0, -double(decimals))};
}

// The concrete's grade: the one list item "C30" of the fields, or the report's "C= 30." or
// " C30 ".
int grade_of(const std::vector<std::string>& lines, const provision::Fields& fields) {
  std::set<int> grades;
  static const std::regex item("^C([0-9]{2})$");
  for (const auto& [id, text] : fields) {
    std::smatch m;
    if (std::regex_match(text, m, item)) grades.insert(std::atoi(m.str(1).c_str()));
  }
  if (grades.size() == 1) return *grades.begin();
  static const std::regex in_report("C= *([0-9]{2})\\.| C([0-9]{2}) ");
  for (const std::string& l : lines) {
    std::smatch m;
    if (std::regex_search(l, m, in_report)) return std::atoi((m[1].matched ? m.str(1) : m.str(2)).c_str());
  }
  return 0;
}

// Whether the bars of a report's line (n in all, of d mm, the four corners of dc where
// given) are the bars placed.
bool same_bars(const std::vector<Bar>& bars, int n, double d, double dc) {
  if (static_cast<int>(bars.size()) != n) return false;
  int corners = 0;
  for (const Bar& bar : bars) {
    if (dc > 0 && std::abs(bar.d - dc) < 0.01 && std::abs(dc - d) > 0.01) {
      ++corners;
    } else if (std::abs(bar.d - d) > 0.01) {
      return false;
    }
  }
  return dc <= 0 || std::abs(dc - d) < 0.01 || corners == 4;
}

class Comparison {
 public:
  Comparison(std::vector<Fault>& faults, int& compared) : faults_(faults), compared_(compared) {}
  void check(const std::string& what, const Printed& p, double worked) {
    ++compared_;
    if (std::abs(p.value - worked) > kTolerance * std::abs(worked) + p.half) faults_.push_back({what, p.value, worked});
  }

 private:
  std::vector<Fault>& faults_;
  int& compared_;
};

}  // namespace

std::optional<Section> section_of(double b, double h, int grade, double fy) {
  const double fc = fc_of_grade(grade);
  if (fc <= 0 || fy <= 0 || b <= 0 || h <= 0) return std::nullopt;
  Section s;
  s.b = b;
  s.h = h;
  s.fc = fc;
  const double over = std::max(0.0, grade - 50.0) / 30.0;  // C50 to C80
  s.alpha1 = 1.0 - 0.06 * over;
  s.beta1 = 0.8 - 0.06 * over;
  s.ecu = std::min(0.0033, 0.0033 - (grade - 50) * 1.0e-5);
  s.fy = fy;
  s.es = fy < 300 ? 2.1e5 : 2.0e5;  // HPB300, the ribbed bars (Table 4.2.5)
  return s;
}

double axial(const Section& s, const std::vector<Bar>& bars) {
  double as = 0;
  for (const Bar& bar : bars) as += area_of(bar.d);
  const double a = s.b * s.h;
  return s.fc * (as > 0.03 * a ? a - as : a) + s.fy * as;
}

double uniaxial(const Section& s, const std::vector<Bar>& bars, bool across_h, double ei) {
  const double nu0 = axial(s, bars);
  if (ei <= 0) return nu0;
  const double theta = across_h ? M_PI / 2 : 0, depth = across_h ? s.h : s.b;
  const auto excess = [&](double xn) {
    const Force f = resultant(s, bars, theta, xn);
    return (across_h ? f.mx : f.my) - ei * f.n;
  };
  const double xn = root(excess, 1e-6 * depth, 20 * depth);
  return std::clamp(resultant(s, bars, theta, xn).n, 0.0, nu0);
}

double bending(const Section& s, const std::vector<Bar>& bars, double mx, double my) {
  const double m = std::hypot(mx, my);
  auto balanced = [&](double theta) {
    const double reach = s.b * std::cos(theta) + s.h * std::sin(theta);
    const double xn = root([&](double x) { return -resultant(s, bars, theta, x).n; }, 1e-6 * reach, 20 * reach);
    return resultant(s, bars, theta, xn);
  };
  double theta = mx > 0 || m == 0 ? M_PI / 2 : 0;
  if (mx > 0 && my > 0) {
    const double target = std::atan2(mx, my);
    double lo = 0, hi = M_PI / 2;
    for (int k = 0; k < 50; ++k) {
      const double mid = (lo + hi) / 2;
      const Force f = balanced(mid);
      (std::atan2(f.mx, f.my) < target ? lo : hi) = mid;
    }
    theta = (lo + hi) / 2;
  }
  const Force f = balanced(theta);
  return m > 0 ? (f.mx * mx + f.my * my) / m : f.mx;
}

std::vector<Fault> compare(const std::string& report, const provision::Fields& fields, const std::vector<Bar>& bars,
                           double b, double h, int& compared) {
  std::vector<Fault> faults;
  compared = 0;
  const std::vector<std::string> lines = lines_of(report);
  std::smatch m;
  std::optional<double> fy;
  for (const std::string& l : lines) {
    if (std::regex_search(l, m, compiled("Fy= *([0-9]+)"))) {
      fy = std::atof(m.str(1).c_str());
      break;
    }
  }
  if (!fy || bars.empty()) return faults;
  const std::optional<Section> s = section_of(b, h, grade_of(lines, fields), *fy);
  if (!s) return faults;
  Comparison c(faults, compared);

  static const std::regex eccentricity("eix=.*= *([0-9.]+); *eiy=.*= *([0-9.]+)mm");
  static const std::regex checked(
      "^ *(?:([0-9]+)根([0-9]+)\\+ *)?([0-9]+)根([0-9]+)mm As= *[0-9.]+ Nux= *([0-9.]+) Nuy= *([0-9.]+) Nu0= *([0-9.]+) "
      "Nu= *[0-9.]+kN");
  static const std::regex bent("^ *(?:([0-9]+)根([0-9]+)\\+ *)?([0-9]+)根([0-9]+)mm Mu= *([0-9.]+)kN·m");
  static const std::regex plane("Mx,My= *([0-9.]+) +([0-9.]+) *kN·m");
  static const std::regex moment("轴力N=0, .*M= *([0-9.]+)kN·m");
  static const std::regex tension_plane("Mx,My= *([0-9.]+) +([0-9.]+) *\\(N-mm\\)");
  static const std::regex tension_mu("Nu0,Mu,e0/Mu= *[0-9.]+ +([0-9.]+)");
  static const std::regex tension_bars("摆法[0-9],d=([0-9]+),As= *([0-9.]+) ");
  std::optional<std::pair<double, double>> ei, kn_m, n_mm;
  std::optional<double> m_printed;
  std::optional<Printed> mu_tension;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (std::regex_search(l, m, eccentricity)) ei = {std::atof(m.str(1).c_str()), std::atof(m.str(2).c_str())};
    if (std::regex_search(l, m, plane)) kn_m = {std::atof(m.str(1).c_str()), std::atof(m.str(2).c_str())};
    if (std::regex_search(l, m, moment)) m_printed = std::atof(m.str(1).c_str());
    if (std::regex_search(l, m, tension_plane)) n_mm = {std::atof(m.str(1).c_str()), std::atof(m.str(2).c_str())};
    if (std::regex_search(l, m, tension_mu)) mu_tension = printed(m.str(1));
    const auto group = [&](int k) { return m[k].matched ? std::atof(m.str(k).c_str()) : 0.0; };
    if (std::regex_search(l, m, checked) && ei) {
      const int n = static_cast<int>(group(1) + group(3));
      if (!same_bars(bars, n, group(4), group(2))) continue;
      c.check("Nux of 6.2.21", printed(m.str(5)),
              uniaxial(*s, bars, true, ei->first) / 1000);
      c.check("Nuy of 6.2.21", printed(m.str(6)), uniaxial(*s, bars, false, ei->second) / 1000);
      c.check("Nu0 of 6.2.15", printed(m.str(7)), axial(*s, bars) / 1000);
    } else if (std::regex_search(l, m, bent) && kn_m && m_printed) {
      const int n = static_cast<int>(group(1) + group(3));
      if (!same_bars(bars, n, group(4), group(2))) continue;
      // The moment's plane is the one whose M the report prints.
      if (std::abs(std::hypot(kn_m->first, kn_m->second) - *m_printed) > 0.02) continue;
      c.check("Mu without an axial force", printed(m.str(5)), bending(*s, bars, kn_m->first, kn_m->second) / 1e6);
    } else if (std::regex_search(l, m, tension_bars) && mu_tension && n_mm && i + 1 < lines.size() &&
               lines[i + 1].find("轴拉抗力≥作用拉力") != std::string::npos) {
      const double d = std::atof(m.str(1).c_str());
      const int n = static_cast<int>(std::lround(std::atof(m.str(2).c_str()) / (3.1416 * d * d / 4)));
      if (!same_bars(bars, n, d, 0)) continue;
      c.check("Mu of 6.2.25", *mu_tension, bending(*s, bars, n_mm->first, n_mm->second));
    }
  }
  return faults;
}

}  // namespace zoq::capacity
