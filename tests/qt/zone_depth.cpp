#include "qt/zone_depth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/two_faces_dialog.h"
#include "columns/uniaxial_dialog.h"
#include "openings/openings.h"
#include "qt/report_lines.h"

namespace zoq::zone_depth {

namespace {

using report_lines::compiled;
using report_lines::Numbers;
using Text = report_lines::Report;

// ------------------------------------------------------------------ the clauses

// fc of the concrete grades (Table 4.1.4-1), α1 and ξb (6.2.6, 6.2.7: β1 0.8 to C50 and
// 0.74 at C80, εcu 0.0033 − (fcu − 50) 10⁻⁵, Es 2.1 × 10⁵ for the plain bars of 300, 2.0 ×
// 10⁵ for the others).
double fc_of(int grade) {
  static const std::map<int, double> table = {{15, 7.2},  {20, 9.6},  {25, 11.9}, {30, 14.3}, {35, 16.7},
                                              {40, 19.1}, {45, 21.1}, {50, 23.1}, {55, 25.3}, {60, 27.5},
                                              {65, 29.7}, {70, 31.8}, {75, 33.8}, {80, 35.9}};
  const auto it = table.find(grade);
  return it != table.end() ? it->second : 0;
}

double alpha1_of(int grade) { return grade <= 50 ? 1.0 : 1.0 - 0.002 * (grade - 50); }

double xib_of(int grade, double fy) {
  const double over = std::max(0, grade - 50);
  const double beta1 = 0.8 - 0.002 * over, ecu = 0.0033 - 1e-5 * over;
  const double es = fy <= 270 ? 2.1e5 : 2.0e5;
  return beta1 / (1 + fy / (es * ecu));
}

// The concrete's part of the force equation at a zone x: α1 fc times the area within x of
// the compressed face (the flange first), and its moment about As.
struct Zone {
  double force = 0, moment = 0;
};

Zone concrete(const Member& m, double x) {
  const double k = m.alpha1 * m.fc;
  if (m.bf <= m.b || m.hf <= 0 || x <= m.hf) {
    const double w = m.bf > m.b && m.hf > 0 ? m.bf : m.b;
    return {k * w * x, k * w * x * (m.h0 - x / 2)};
  }
  const double over = (m.bf - m.b) * m.hf;
  return {k * (m.b * x + over), k * (m.b * x * (m.h0 - x / 2) + over * (m.h0 - m.hf / 2))};
}

// The zone x whose concrete takes the force c (N), from the force equation.
double zone_of(const Member& m, double c) {
  const double k = m.alpha1 * m.fc;
  const bool flanged = m.bf > m.b && m.hf > 0;
  if (!flanged) return c / (k * m.b);
  if (c <= k * m.bf * m.hf) return c / (k * m.bf);
  return (c - k * (m.bf - m.b) * m.hf) / (k * m.b);
}

}  // namespace

Outcome check(const Member& m) {
  Outcome out;
  std::vector<Fault>& faults = out.faults;
  const bool tension = m.n < 0;
  const double n = m.gamma_re * std::abs(m.n);
  // The force the concrete takes with the compression bars counted, and without them.
  const double counted = tension ? m.fy * m.as - m.fyp * m.asp - n : n - m.fyp * m.asp + m.fy * m.as;
  const double alone = tension ? m.fy * m.as - n : n + m.fy * m.as;
  // N e about As and N e' about A's (6.2.17, 6.2.23).
  const double e = tension ? m.e - m.h / 2 + m.a : m.e + m.h / 2 - m.a;
  const double ep = tension ? m.e + m.h / 2 - m.ap : m.e - m.h / 2 + m.ap;
  // The half of the last digit of the bars and of the eccentricity printed, in the
  // design's favour (0.05 mm² of each bar at its lever, N at 0.05 mm), and a ten-thousandth.
  const double slack = 0.05 * (m.fy + m.fyp) * m.h0 + 0.05 * n + 1e-4 * n * (std::abs(e) + std::abs(ep));
  if (tension && m.e <= m.h / 2 - m.a) {
    // Small eccentric tension: both faces by the moments about the other (6.2.23-1, -2).
    if (n * ep > m.fy * m.as * (m.h0 - m.ap) + slack) {
      faults.push_back({"As of small eccentric tension (6.2.23-2)", n * ep, m.fy * m.as * (m.h0 - m.ap)});
    }
    const double ep0 = m.h - m.ap;
    const double ea = m.h / 2 - m.a - m.e;
    if (n * ea > m.fyp * m.asp * (ep0 - m.a) + slack) {
      faults.push_back({"A's of small eccentric tension (6.2.23-1)", n * ea, m.fyp * m.asp * (ep0 - m.a)});
    }
    ++out.compared;
    return out;
  }
  const double x = zone_of(m, counted);
  if (x > m.xib * m.h0) return out;  // beyond ξb h0: not this rule
  ++out.compared;
  if (x >= 2 * m.ap) {
    const double have = concrete(m, x).moment + m.fyp * m.asp * (m.h0 - m.ap);
    if (n * e > have + slack) faults.push_back({"the bars by 6.2.17-2 with x ≥ 2a'", n * e, have});
    return out;
  }
  // Below 2a': about A's (6.2.14), or without counting A's (x of As alone, within ξb h0).
  ++out.shallow;
  const double about = m.fy * m.as * (m.h0 - m.ap);
  if (n * ep <= about + slack) return out;
  const double x0 = zone_of(m, alone);
  if (x0 >= 0 && x0 <= m.xib * m.h0 && n * e <= concrete(m, x0).moment + slack) return out;
  faults.push_back({"the bars of a zone below 2a' by 6.2.14 (6.2.17-3)", n * ep, about});
  return out;
}

namespace {

// ------------------------------------------------------------------ the reports

// N as typed (kN, compression positive): the field of 205-208, 211, 218 and 219.
constexpr int kAxialField = 1015;

std::optional<double> one(const Text& t, const char* pattern) {
  if (const std::optional<Numbers> n = t.first(compiled(pattern))) return (*n)[0];
  return std::nullopt;
}

// The final As = A's of a symmetric design: the last line that gives them, its figure after
// the last "=" where it is raised ("取…="), else the one it starts with.
std::optional<double> symmetric_bars(const std::vector<std::string>& lines) {
  static const std::regex given("As=A\"s= *([0-9.]+) ?mm\\^2");
  static const std::regex raised("取[^=]*= *([0-9.]+) ?mm\\^2");
  for (auto l = lines.rbegin(); l != lines.rend(); ++l) {
    std::smatch m;
    if (!std::regex_search(*l, m, given)) continue;
    std::optional<double> value = std::atof(m.str(1).c_str());
    for (auto it = std::sregex_iterator(l->begin(), l->end(), raised); it != std::sregex_iterator(); ++it) {
      value = std::atof((*it)[1].str().c_str());
    }
    return value;
  }
  return std::nullopt;
}

// The materials of a grade and a steel strength: fc, α1, fy = f'y and ξb.
void materials(Member& m, int grade, double fy) {
  m.fc = fc_of(grade);
  m.alpha1 = alpha1_of(grade);
  m.fy = m.fyp = fy;
  m.xib = xib_of(grade, fy);
}

// 1301: the compression chord b × hc (hc0 = hc − a) under Nc at ei = e − hc/2 + a, the
// bars As1 = As2 of the second result line (and the brief report's last line of them).
std::optional<Member> opening_chord(const Text& t) {
  const auto head = t.first(compiled("^ B= *([0-9]+); H= *[0-9]+; a= *([0-9]+);.*; C([0-9]+); Fyd= *([0-9.]+)"));
  const auto hc = one(t, "Hc= *([-0-9.]+); Ht=");
  const auto nc = one(t, "^ Nc= *([0-9.]+);");
  const auto e = one(t, "; E= *([-0-9.]+) mm; ξ=");
  const auto as = t.last(compiled("纵筋As1=As2= *([0-9.]+);"));
  if (!head || !hc || !nc || !e || !as) return std::nullopt;
  Member m;
  m.b = (*head)[0];
  m.a = m.ap = (*head)[1];
  materials(m, static_cast<int>((*head)[2]), (*head)[3]);
  m.h = *hc;
  m.h0 = *hc - m.a;
  m.n = *nc;
  m.e = *e - m.h / 2 + m.a;
  m.as = m.asp = (*as)[0];
  return m;
}

// A rectangle with a = a' and bars of its own on each face (205, 207): N and e, the sizes
// b, a, h and h0, the concrete's grade and fy, and As with A's, as their lines print them.
Member asymmetric_member(double n, double e, const Numbers& size, const Numbers& steel, const Numbers& bars) {
  Member m;
  m.n = n;
  m.e = e;
  m.b = size[0];
  m.a = m.ap = size[1];
  m.h = size[2];
  m.h0 = size[3];
  materials(m, static_cast<int>(steel[0]), steel[1]);
  m.as = bars[0];
  m.asp = bars[1];
  return m;
}

// 205: N in tension (kN, positive in tension), M, the rectangle with a = a', As and A's.
std::optional<Member> tension_design(const Text& t) {
  const auto load = t.first(compiled("^ N= *([-0-9.]+)kN拉为正;M= *([-0-9.]+)kN"));
  const auto size = t.first(compiled("^ b= *([0-9.]+)mm; a=a\"= *([0-9.]+)mm; h= *([0-9.]+)mm; h0= *([0-9.]+)mm"));
  const auto steel = t.first(compiled("^ C([0-9]+); Fy= *([0-9.]+) N/mm"));
  const auto bars = t.last(compiled("^ As= *([0-9.]+); A\"s= *([0-9.]+)mm\\^2"));
  if (!load || !size || !steel || !bars || (*load)[0] <= 0) return std::nullopt;
  return asymmetric_member(-1000 * (*load)[0], 1000 * (*load)[1] / (*load)[0], *size, *steel, *bars);
}

// 207: N (kN), the rectangle with a = a', ei after the second-order effects, the last As
// and A's given together (raised in proportion where the ratio asked it).
std::optional<Member> asymmetric_design(const Text& t) {
  const auto n = t.field(kAxialField);
  const auto size = t.first(compiled("^ b= *([0-9.]+)mm; a=a\"= *([0-9]+)mm; h= *([0-9]+)mm; h0= *([0-9]+)mm"));
  const auto steel = t.first(compiled("^ C([0-9]+); .*Fy= *([0-9.]+) N/mm"));
  const auto ei = one(t, "; ei= *([-0-9.]+); e=");
  const auto bars = t.last(compiled("As= *([0-9.]+) ?mm\\^2[;,] A\"s= *([0-9.]+) ?mm\\^2"));
  if (!n || !size || !steel || !ei || !bars || *n <= 0) return std::nullopt;
  return asymmetric_member(1000 * *n, *ei, *size, *steel, *bars);
}

// e0 of a symmetric design in tension, from "e0= 400.0mm; e"=".
std::optional<Member> symmetric_tension(const Text& t, Member m) {
  const auto e0 = one(t, "e0= *([0-9.]+) ?mm; e\"=");
  if (!e0) return std::nullopt;
  m.e = *e0;
  return m;
}

// 208 and 218: the rectangle (a = h − h0 in 208), N, ei, As = A's.
std::optional<Member> symmetric_design(int module, const Text& t, const std::vector<std::string>& lines) {
  Member m;
  std::optional<double> grade, fy, ei;
  const std::optional<double> n = t.field(kAxialField);
  if (module == 208) {
    const auto size = t.first(compiled("^ b= *([0-9.]+)mm; h= *([0-9.]+)mm; h0= *([0-9.]+)mm"));
    if (!size) return std::nullopt;
    m.b = (*size)[0];
    m.h = (*size)[1];
    m.h0 = (*size)[2];
    grade = one(t, "^ C([0-9]+) 两方向");
    fy = one(t, "Fy=F\"y= *([0-9.]+) N/mm");
    ei = one(t, "ei= *([-0-9.]+)mm");
  } else {
    const auto size = t.first(compiled("^ b= *([0-9.]+)mm; h= *([0-9.]+)mm; a= *([0-9]+)mm; h0= *([0-9.]+)mm"));
    if (!size) return std::nullopt;
    m.b = (*size)[0];
    m.h = (*size)[1];
    m.h0 = (*size)[3];
    grade = one(t, "^ C([0-9]+) 计算长度");
    fy = one(t, "; N= *[-0-9.]+ kN; Fy= *([0-9.]+)");
    ei = one(t, "计入ηs后ei= *([-0-9.]+) ?mm");
  }
  const auto as = symmetric_bars(lines);
  if (!grade || !fy || !as || !n || *n == 0) return std::nullopt;
  m.a = m.ap = m.h - m.h0;
  materials(m, static_cast<int>(*grade), *fy);
  m.as = m.asp = *as;
  m.n = 1000 * *n;
  if (*n < 0) return module == 208 ? symmetric_tension(t, m) : std::nullopt;
  if (!ei) return std::nullopt;
  m.e = *ei;
  return m;
}

// 211 and 219: the I section (a = h − h0), N (N), ei, As = A's; 211 in tension too.
std::optional<Member> i_section(int module, const Text& t, const std::vector<std::string>& lines) {
  const auto size = t.first(compiled("^ b= *([0-9]+); h= *([0-9]+); bf= *([0-9]+); hf= *([0-9.]+); h0= *([0-9]+)\\.mm"));
  const auto grade = one(t, module == 211 ? "^ C([0-9]+) 两方向" : "^ C([0-9]+) 计算长度");
  const auto fy = one(t, "Fy= *([0-9.]+)\\.? ?N/mm");
  const auto as = symmetric_bars(lines);
  const auto n = t.field(kAxialField);
  if (!size || !grade || !fy || !as || !n || *n == 0) return std::nullopt;
  Member m;
  m.b = (*size)[0];
  m.h = (*size)[1];
  m.bf = (*size)[2];
  m.hf = (*size)[3];
  m.h0 = (*size)[4];
  m.a = m.ap = m.h - m.h0;
  materials(m, static_cast<int>(*grade), *fy);
  m.as = m.asp = *as;
  m.n = 1000 * *n;
  if (*n < 0) {
    if (module != 211) return std::nullopt;
    const auto e0 = one(t, "e0= *([0-9.]+) mm; e\"=");
    if (!e0) return std::nullopt;
    m.e = *e0;
    return m;
  }
  const auto ei = one(t, module == 211 ? "; ei= *([-0-9.]+)mm;" : "ei=ηs×e0\\+ea= *([-0-9.]+)mm");
  if (!ei) return std::nullopt;
  m.e = *ei;
  return m;
}

std::optional<Member> member_of(int module, const Text& t, const std::vector<std::string>& lines) {
  switch (module) {
    case 205:
      return tension_design(t);
    case 207:
      return asymmetric_design(t);
    case 208:
    case 218:
      return symmetric_design(module, t, lines);
    case 211:
    case 219:
      return i_section(module, t, lines);
    case 1301:
      return opening_chord(t);
    default:
      return std::nullopt;
  }
}

// γRE of a seismic design (the check box 1060 of 208, 211, 218 and 219 ticked) by Table
// 11.1.6: eccentric tension 0.85; eccentric compression 0.75 below an axial ratio N/(fc A)
// of 0.15, else 0.80, A the whole section (an I section's two flanges b'f × h'f).
double gamma_re(int module, const Text& t, const Member& m) {
  if (module != 208 && module != 211 && module != 218 && module != 219) return 1;
  const std::optional<double> seismic = t.field(1060);
  if (!seismic || *seismic != 1) return 1;
  if (m.n < 0) return 0.85;
  const double area = m.b * m.h + (m.bf > m.b ? 2 * (m.bf - m.b) * m.hf : 0.0);
  return m.n / (m.fc * area) < 0.15 ? 0.75 : 0.80;
}

}  // namespace

Outcome compare(int module, const std::string& report, const provision::Fields& fields) {
  const Text t(report, fields);
  std::optional<Member> m = member_of(module, t, report_lines::lines_of(report));
  if (!m || m->fc <= 0 || m->h0 <= m->ap) return {};
  m->gamma_re = gamma_re(module, t, *m);
  return check(*m);
}

bool has_rule(int module) {
  return module == 205 || module == 207 || module == 208 || module == 211 || module == 218 || module == 219 ||
         module == 1301;
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  // The zone at 2a' and a millimetre either side, worked out from the force and moment
  // equations of each design: a symmetric section's x = N / (α1 fc b) (b'f of an I section's
  // flange): N 451.9, 457.6 and 463.3 kN on 400 mm (or a flange of 400) in C30 give x 79.0,
  // 80.0 and 81.0 with a' 40. 205 (a 50, A's 460 given, N 300 kN in tension): N e = 14.3 ×
  // 400 x (550 − x/2) + 360 × 460 × 500 with e = M/N − 250 gives x 99, 101 at M 457.41,
  // 462.57 kN·m. 207 (A's at its least 480, N 300 kN, no second-order effect): N (ei + 260) =
  // 14.3 × 400 x (560 − x/2) + 360 × 480 × 520, x 79, 80, 81 at M2 241.06, 243.81, 246.55
  // kN·m, and x 40 (half of 2a', the bars clear of the least ratios) with N 80 kN at M2
  // 191.0. 218 at M 300 kN·m, whose bars the least ratio does not govern, and 218-x-below-2a
  // (N 300 kN, x 52.4) at M 300. 1301's chord (b 250, hc 200, Nc = M / 0.41 m): x = Nc / (14.3 × 250) 79.0, 80.0,
  // 81.0 at M 115.79, 117.26, 118.73 kN·m.
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      {205,
       {{"205-given-x-at-2a", {{dlg128::kMoment, "457.41"}}}, {"205-given-x-at-2a", {{dlg128::kMoment, "462.57"}}}}},
      {207,
       {{"207-raised-x-below-2a", {{dlg140::kN, "300"}, {dlg140::kM2, "241.06"}}},
        {"207-raised-x-below-2a", {{dlg140::kN, "300"}, {dlg140::kM2, "243.81"}}},
        {"207-raised-x-below-2a", {{dlg140::kN, "300"}, {dlg140::kM2, "246.55"}}},
        {"207-raised-x-below-2a", {{dlg140::kN, "80"}, {dlg140::kM2, "191.0"}}}}},
      {208, {{"208-x-exactly-2a", {{dlg140::kN, "451.9"}}}, {"208-x-exactly-2a", {{dlg140::kN, "463.3"}}}}},
      {211,
       {{"211-flange-below-2a", {{dlg101::kN, "451.9"}}},
        {"211-flange-below-2a", {{dlg101::kN, "457.6"}}},
        {"211-flange-below-2a", {{dlg101::kN, "463.3"}}}}},
      {218,
       {{"218-x-exactly-2a", {{dlg140::kN, "451.9"}, {dlg140::kM2, "300"}}},
        {"218-x-exactly-2a", {{dlg140::kN, "457.6"}, {dlg140::kM2, "300"}}},
        {"218-x-exactly-2a", {{dlg140::kN, "463.3"}, {dlg140::kM2, "300"}}},
        {"218-x-below-2a", {{dlg140::kM2, "300"}}}}},
      {219,
       {{"219-flange-below-2a", {{dlg140::kN, "451.9"}}},
        {"219-flange-below-2a", {{dlg140::kN, "457.6"}}},
        {"219-flange-below-2a", {{dlg140::kN, "463.3"}}}}},
      {1301,
       {{"1301-chord-below-2a", {{dlg127::kM, "115.79"}}},
        {"1301-chord-below-2a", {{dlg127::kM, "117.26"}}},
        {"1301-chord-below-2a", {{dlg127::kM, "118.73"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

const std::vector<Known>& known() {
  // None: 207 with A's given too small for a large eccentricity (N 2000 kN at ei 245, 400 ×
  // 600, C30, HRB400, A's 500), which took σs of 6.2.8-3 beyond fy (419.29 at ξ 0.472), is
  // mended: σs is held to fy and x found again (251.70 where 264.07, A's 2056.3 where 1942.1).
  static const std::vector<Known> table;
  return table;
}

const Known* known_fault(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && (k.setting.empty() || k.setting == setting) && k.what == what) return &k;
  }
  return nullptr;
}

}  // namespace zoq::zone_depth
