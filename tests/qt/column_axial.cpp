#include "qt/column_axial.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>

#include "qt/report_lines.h"

namespace zoq::column_axial {

namespace {

using report_lines::compiled;
using report_lines::Numbers;
using Text = report_lines::Report;

constexpr double kPi = 3.14159265358979;

// ------------------------------------------------------------------ the clauses

// Table 6.2.15: the points of l0/b, l0/d and l0/i with their φ.
struct Point {
  double b, d, i, phi;
};
constexpr Point kTable[] = {
    {8, 7, 28, 1.00},      {10, 8.5, 35, 0.98},   {12, 10.5, 42, 0.95},  {14, 12, 48, 0.92},   {16, 14, 55, 0.87},
    {18, 15.5, 62, 0.81},  {20, 17, 69, 0.75},    {22, 19, 76, 0.70},    {24, 21, 83, 0.65},   {26, 22.5, 90, 0.60},
    {28, 24, 97, 0.56},    {30, 26, 104, 0.52},   {32, 28, 111, 0.48},   {34, 29.5, 118, 0.44}, {36, 31, 125, 0.40},
    {38, 33, 132, 0.36},   {40, 34.5, 139, 0.32}, {42, 36.5, 146, 0.29}, {44, 38, 153, 0.26},  {46, 40, 160, 0.23},
    {48, 41.5, 167, 0.21}, {50, 43, 174, 0.19},
};

double column(const Point& p, Slenderness by) { return by == Slenderness::B ? p.b : by == Slenderness::D ? p.d : p.i; }

// fc of Table 4.1.4-1 by the grade.
double fc_of(int grade) {
  static const std::map<int, double> table = {{15, 7.2},  {20, 9.6},  {25, 11.9}, {30, 14.3}, {35, 16.7},
                                              {40, 19.1}, {45, 21.1}, {50, 23.1}, {55, 25.3}, {60, 27.5},
                                              {65, 29.7}, {70, 31.8}, {75, 33.8}, {80, 35.9}};
  const auto it = table.find(grade);
  return it != table.end() ? it->second : 0;
}

// f'y of the bars of a member in compression (Table 4.2.3-1), 400 for those of 500 in axial
// compression (4.2.3); bars of 600, which the code does not list, as the program takes them.
double fyp_of(int steel) {
  switch (steel) {
    case 235: return 210;
    case 300: return 270;
    case 335: return 300;
    case 400: return 360;
    case 500: return 400;
    case 600: return 420;
    default: return 0;
  }
}

// γRE of an eccentrically compressed column (Table 11.1.6) by its axial ratio N/(fc A).
double gamma_re(bool seismic, double n, double fc, double area) {
  if (!seismic) return 1;
  return n / (fc * area) < 0.15 ? 0.75 : 0.80;
}

}  // namespace

double phi_of(Slenderness by, double ratio) {
  const auto first = std::begin(kTable);
  const auto last = std::end(kTable) - 1;
  if (ratio <= column(*first, by)) return first->phi;
  if (ratio >= column(*last, by)) return last->phi;
  for (auto p = first; p != last; ++p) {
    const double x0 = column(*p, by), x1 = column(*(p + 1), by);
    if (ratio <= x1) return p->phi + (ratio - x0) / (x1 - x0) * ((p + 1)->phi - p->phi);
  }
  return last->phi;
}

double capacity(double phi, double fc, double area, double fyp, double bars) {
  const double concrete = bars > 0.03 * area ? area - bars : area;
  return 0.9 * phi * (fc * concrete + fyp * bars);
}

Outcome check(const Column& c) {
  Outcome out;
  if (c.zeta >= 0 && c.zeta_n > 0) {
    ++out.zeta;
    // ζc taken: a quotient printed above 1 stands for 1.
    const double expected = std::min(0.5 * c.fc * c.area / c.zeta_n, 1.0);
    if (std::abs(std::min(c.zeta, 1.0) - expected) > 0.0015 + 0.002 * expected) {
      out.faults.push_back({"ζc of 6.2.4-4, 0.5 fc A/N", expected, c.zeta});
    }
  }
  if (c.phi <= 0 || c.fc <= 0 || c.fyp <= 0 || c.area <= 0 || c.bars < 0) return out;
  ++out.compared;
  if (c.bars > 0.03 * c.area) ++out.past_3;
  // The bars printed in the design's favour: half their last digit, either side of 3 %.
  const double nu = std::max({capacity(c.phi, c.fc, c.area, c.fyp, c.bars + 0.05),
                              capacity(c.phi, c.fc, c.area, c.fyp, std::max(c.bars - 0.05, 0.0))});
  const double allowed = c.most * nu * (1 + 1e-4);
  switch (c.kind) {
    case Column::Bars:
      if (c.n > allowed) out.faults.push_back({"6.2.15 with the bars printed", c.n, nu});
      break;
    case Column::Capacity:
      // The capacity printed to 0.01 kN.
      if (c.printed > allowed + 5) out.faults.push_back({"the capacity printed above 6.2.15", c.printed, c.most * nu});
      break;
    case Column::Carried:
      if (c.n > allowed) out.faults.push_back({"a moment or 足够 printed at N above 6.2.15", c.n, nu});
      break;
  }
  return out;
}

namespace {

// ------------------------------------------------------------------ the calculations

std::optional<double> one(const Text& t, const char* pattern, bool last = false) {
  const std::optional<Numbers> n = last ? t.last(compiled(pattern)) : t.first(compiled(pattern));
  if (n) return (*n)[0];
  return std::nullopt;
}

std::optional<double> in_field(const Text& t, int id, const char* pattern) {
  if (const std::optional<Numbers> n = t.in_field(id, compiled(pattern))) return (*n)[0];
  return std::nullopt;
}

// A calculation that stops and says its section cannot carry the force, or that gives no
// bars: not held to the rule.
bool stopped(const Text& t) {
  static const char* const kWords[] = {"截面太小", "太小!", "请增大", "承载力不够", "承载力不足", "无法选配",
                                       "不能承受", "后再算", "不能算", "超出本方法", "未收敛"};
  for (const char* w : kWords) {
    if (t.has(compiled(w)) || t.said(compiled(w))) return true;
  }
  return false;
}

// The final As = A's of a symmetric design: the last line that gives them, its figure after
// the last "=" where it is raised ("取…="), else the one it starts with.
std::optional<double> symmetric_bars(const std::vector<std::string>& lines) {
  static const std::regex given("As=A\"s= *(-?[0-9.]+) ?mm\\^2");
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

// The bars of 207 as they end: all of them after the least ratios, raised in proportion, or
// the total the axial check asks shared out; the last of these lines.
std::optional<double> asymmetric_bars(const std::vector<std::string>& lines) {
  static const std::regex patterns[] = {
      std::regex("全截面纵筋配筋率: \\(As\\+A\"s\\)/\\(b×h\\)=\\( *([0-9.]+)\\+ *([0-9.]+)\\)"),
      std::regex("按比例加大两侧钢筋, As= *([0-9.]+)mm\\^2, A\"s= *([0-9.]+)mm\\^2"),
      std::regex("平面外轴心受压控制,配筋As= *([0-9.]+)mm\\^2,A\"s= *([0-9.]+)mm\\^2")};
  for (auto l = lines.rbegin(); l != lines.rend(); ++l) {
    for (const std::regex& p : patterns) {
      std::smatch m;
      if (std::regex_search(*l, m, p)) return std::atof(m.str(1).c_str()) + std::atof(m.str(2).c_str());
    }
  }
  return std::nullopt;
}

// ζc as the report first prints it.
std::optional<double> zeta_of(const Text& t) { return one(t, "ζc= *([0-9.]+)(?![0-9.]*[A-Za-z×])"); }

// The area and the radius about the axis of the web of an I section b × h with flanges b'f
// × h'f on both faces.
struct ISection {
  double area = 0, i_web = 0;
};
ISection i_section(double b, double h, double bf, double hf) {
  ISection s;
  s.area = b * h + 2 * std::max(bf - b, 0.0) * hf;
  const double inertia = (2 * hf * bf * bf * bf + (h - 2 * hf) * b * b * b) / 12;
  s.i_web = s.area > 0 ? std::sqrt(inertia / s.area) : 0;
  return s;
}

// The I section as 211's and 219's reports print it (h'f as calculated, in its decimal).
std::optional<ISection> i_section_printed(const Text& t) {
  const auto n = t.first(compiled("^ b= *([0-9]+); h= *([0-9]+); bf= *([0-9]+); hf= *([0-9.]+); h0="));
  if (!n) return std::nullopt;
  return i_section((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

// The materials and the force of a calculation: grade and steel from the dialog's lists.
bool materials(const Text& t, Column& c, int grade_field, int steel_field) {
  const std::optional<double> grade = t.field(grade_field);
  const std::optional<double> steel = t.field(steel_field);
  if (!grade || !steel) return false;
  c.fc = fc_of(static_cast<int>(*grade));
  c.fyp = fyp_of(static_cast<int>(*steel));
  return c.fc > 0 && c.fyp > 0;
}

std::optional<Column> axial_201_202(int module, const Text& t) {
  Column c;
  const auto b = t.field(1057), h = t.field(1059), l0 = t.field(1042), v = t.field(1015);
  if (!b || !h || !l0 || !v || *h <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  const bool circle = *b <= 10;
  c.area = circle ? kPi * *h * *h / 4 : *b * *h;
  c.phi = circle ? phi_of(Slenderness::D, *l0 / *h) : phi_of(Slenderness::B, *l0 / std::min(*b, *h));
  if (module == 202) {
    const auto nu = in_field(t, 1025, "^N=0\\.9φ[^=]*= *([0-9.]+)kN");
    if (!nu) return std::nullopt;
    c.bars = *v;
    c.kind = Column::Capacity;
    c.printed = 1000 * *nu;
    return c;
  }
  if (*v <= 0) return std::nullopt;
  const auto bars = one(t, "φ ?[0-9]+钢筋,A\"?s= *([0-9.]+)", true);
  if (!bars) return std::nullopt;
  c.n = 1000 * *v;
  c.bars = *bars;
  return c;
}

std::optional<Column> spiral(const Text& t) {
  Column c;
  const auto d = t.field(1059), l0 = t.field(1057), as = t.field(1021);
  const auto nu = in_field(t, 1025, "Nu= *([0-9.]+)kN");
  if (!d || !l0 || !as || !nu || *d <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  c.area = kPi * *d * *d / 4;
  c.phi = phi_of(Slenderness::D, *l0 / *d);
  // 6.2.16: the spiral raises the capacity to 1.5 times 6.2.15's at most, and only up to
  // l0/d 12.
  c.most = *l0 / *d <= 12 ? 1.5 : 1.0;
  c.bars = *as;
  c.kind = Column::Capacity;
  c.printed = 1000 * *nu;
  return c;
}

// 207, 208, 218 and 219 (dialog 140): the length out of the plane (l0; 218 has its one l0 in
// the field of lc) over b, or over i about the web of 219's I section.
std::optional<Column> two_face_design(int module, const Text& t, const std::vector<std::string>& lines) {
  Column c;
  const auto b = t.field(1086), h = t.field(1089), n = t.field(1015);
  const auto l0 = t.field(module == 218 ? 1057 : 1059);
  if (!b || !h || !n || !l0 || *b <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  if (module == 219) {
    const std::optional<ISection> s = i_section_printed(t);
    if (!s) return std::nullopt;
    c.area = s->area;
    c.phi = s->i_web > 0 ? phi_of(Slenderness::I, *l0 / s->i_web) : 0;
  } else {
    c.area = *b * *h;
    c.phi = phi_of(Slenderness::B, *l0 / *b);
  }
  if (const auto z = zeta_of(t)) {
    c.zeta = *z;
    c.zeta_n = 1000 * *n;
  }
  if (*n <= 0 || stopped(t)) {
    c.fyp = 0;  // ζc alone
    return c;
  }
  const std::optional<double> bars = module == 207 ? asymmetric_bars(lines) : symmetric_bars(lines);
  if (!bars) {
    c.fyp = 0;
    return c;
  }
  c.bars = module == 207 ? *bars : 2 * std::max(*bars, 0.0);
  c.n = 1000 * *n * gamma_re(t.field(1060).value_or(0) == 1, 1000 * *n, c.fc, c.area);
  return c;
}

// 209 and 210 (dialog 128): lc over b.
std::optional<Column> two_face_check(int module, const Text& t) {
  Column c;
  const auto b = t.field(1086), h = t.field(1089), lc = t.field(1057), as = t.field(1017), asp = t.field(1019);
  const auto v = t.field(1015);
  if (!b || !h || !lc || !as || !asp || !v || *b <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  c.area = *b * *h;
  c.phi = phi_of(Slenderness::B, *lc / *b);
  c.bars = *as + *asp;
  if (module == 209) {
    // ζc of the capacity in the plane: the line of ζc taken, and Nu of the last depth found.
    if (const auto z = one(t, "; ζc=(?:0\\.5Fc×A/Nu|0\\.2\\+2\\.7×\\(e0\\+ea\\)/h0)= *([0-9.]+)", true)) {
      const auto x_nu = t.last(compiled("^ x= *[-0-9.]+mm; Nu= *([0-9.]+)kN"));
      const auto nu = x_nu ? std::optional<double>((*x_nu)[0]) : one(t, "^ Nu= *([0-9.]+)kN$", true);
      if (nu) {
        c.zeta = *z;
        c.zeta_n = 1000 * *nu;
      }
    }
    const auto nu = in_field(t, 1025, "Nu= *([0-9.]+)kN");
    if (!nu) {
      c.fyp = 0;
      return c;
    }
    c.kind = Column::Capacity;
    c.printed = 1000 * *nu;
    return c;
  }
  const auto mu = in_field(t, 1025, "Mu= *([0-9.]+)");
  if (!mu || *mu <= 0 || *v <= 0) return std::nullopt;
  c.kind = Column::Carried;
  c.n = 1000 * *v * gamma_re(t.field(1060).value_or(0) == 1, 1000 * *v, c.fc, c.area);
  return c;
}

// 211 and 213 (dialog 101): lc in metres; 211's I section over i about the web, 213's
// rectangle over its smaller side.
std::optional<Column> dialog_101(int module, const Text& t, const std::vector<std::string>& lines) {
  Column c;
  const auto b = t.field(1086), h = t.field(1089), lc = t.field(1007), n = t.field(1015);
  if (!b || !h || !lc || !n || *b <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  if (module == 211) {
    const std::optional<ISection> s = i_section_printed(t);
    if (!s) return std::nullopt;
    c.area = s->area;
    c.phi = s->i_web > 0 ? phi_of(Slenderness::I, 1000 * *lc / s->i_web) : 0;
  } else {
    c.area = *b * *h;
    c.phi = phi_of(Slenderness::B, 1000 * *lc / std::min(*b, *h));
  }
  if (const auto z = zeta_of(t)) {
    c.zeta = *z;
    c.zeta_n = 1000 * *n;
  }
  std::optional<double> bars;
  if (module == 211) {
    if (const auto face = symmetric_bars(lines)) bars = 2 * std::max(*face, 0.0);
  } else {
    bars = in_field(t, 1025, "As= *([0-9.]+)mm");
    if (!bars) bars = one(t, "bars *[0-9]+D[0-9]+ As= *([0-9.]+)", true);
  }
  if (*n <= 0 || stopped(t) || !bars) {
    c.fyp = 0;
    return c;
  }
  c.bars = *bars;
  c.n = 1000 * *n * gamma_re(t.field(1060).value_or(0) == 1, 1000 * *n, c.fc, c.area);
  return c;
}

// 212, 220 (dialog 153) and 401: the bars of the arrangement taken, lc over the smaller side.
std::optional<Column> biaxial(int module, const Text& t) {
  Column c;
  std::optional<double> b, h, lc, n;
  bool seismic = false;
  if (module == 401) {
    b = t.field(1119);
    h = t.field(1120);
    lc = one(t, "两方向上下支撑点间距离= *([0-9.]+)");
    n = t.field(1043);
    seismic = true;
  } else {
    b = t.field(1033);
    h = t.field(1034);
    if (const auto m = t.field(1007)) lc = 1000 * *m;
    n = t.field(1015);
    seismic = t.field(1060).value_or(0) == 1;
  }
  if (!b || !h || !lc || !n || *b <= 0 || *h <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  c.area = *b * *h;
  c.phi = phi_of(Slenderness::B, *lc / std::min(*b, *h));
  if (const auto z = zeta_of(t)) {
    c.zeta = *z;
    c.zeta_n = 1000 * *n;
  }
  const auto bars = one(t, "bars *[0-9]+D[0-9]+ As= *([0-9.]+)", true);
  if (*n <= 0 || stopped(t) || !bars) {
    c.fyp = 0;
    return c;
  }
  c.bars = *bars;
  c.n = 1000 * *n * gamma_re(seismic, 1000 * *n, c.fc, c.area);
  return c;
}

// 214, 215, 221 (dialog 154): Lc over D; 216 (dialog 155): the ring, Lc over its i.
std::optional<Column> round(int module, const Text& t) {
  Column c;
  std::optional<double> d, lc, n;
  double d1 = 0;
  if (module == 216) {
    d = t.field(1042);
    d1 = t.field(1057).value_or(0);
    lc = t.field(1086);
  } else {
    d = t.field(1042);
    lc = t.field(1059);
  }
  n = t.field(1007);
  if (!d || !lc || !n || *d <= 0 || !materials(t, c, 1035, 1036)) return std::nullopt;
  c.area = kPi * (*d * *d - d1 * d1) / 4;
  c.phi = module == 216 ? phi_of(Slenderness::I, *lc / (std::sqrt(*d * *d + d1 * d1) / 4))
                        : phi_of(Slenderness::D, *lc / *d);
  if (const auto z = zeta_of(t)) {
    c.zeta = *z;
    c.zeta_n = 1000 * *n;
  }
  const double gamma = gamma_re(t.field(1060).value_or(0) == 1, 1000 * *n, c.fc, c.area);
  if (module == 215) {
    const auto as = t.field(1019);
    if (!as || *n <= 0 || !t.said(compiled("足够"))) {
      c.fyp = 0;
      return c;
    }
    c.bars = *as;
    c.kind = Column::Carried;
    c.n = 1000 * *n * gamma;
    return c;
  }
  const auto bars = one(t, "bars *[0-9]+D[0-9]+ As= *([0-9.]+)", true);
  if (*n <= 0 || stopped(t) || !bars) {
    c.fyp = 0;
    return c;
  }
  c.bars = *bars;
  c.n = 1000 * *n * gamma;
  return c;
}

std::optional<Column> column_of(int module, const Text& t, const std::vector<std::string>& lines) {
  switch (module) {
    case 201:
    case 202:
      return axial_201_202(module, t);
    case 203:
    case 204:
      return spiral(t);
    case 207:
    case 208:
    case 218:
    case 219:
      return two_face_design(module, t, lines);
    case 209:
    case 210:
      return two_face_check(module, t);
    case 211:
    case 213:
      return dialog_101(module, t, lines);
    case 212:
    case 220:
    case 401:
      return biaxial(module, t);
    case 214:
    case 215:
    case 216:
    case 221:
      return round(module, t);
    default:
      return std::nullopt;
  }
}

}  // namespace

Outcome compare(int module, const std::string& report, const provision::Fields& fields) {
  const Text t(report, fields);
  const std::optional<Column> c = column_of(module, t, report_lines::lines_of(report));
  if (!c) return {};
  return check(*c);
}

bool has_rule(int module) {
  static const int kModules[] = {201, 202, 203, 204, 207, 208, 209, 210, 211, 212, 213,
                                 214, 215, 216, 218, 219, 220, 221, 401};
  return std::find(std::begin(kModules), std::end(kModules), module) != std::end(kModules);
}

std::vector<provision::FurtherSetting> further_settings(int module) {
  // Beside each module's spread: the length stocky (l0/b or l0/d about 3) and slender
  // (about 30) under a force that 6.2.15 governs, the bars either side of 3 %, the moments
  // small, and seismic where the dialog has it. List fields by their positions: concrete
  // C30 3 (2 in the lists from C25), bars of 400 4 in dialog 102, 2 elsewhere; dialog
  // 153's sides 400 at 6.
  static const std::map<int, std::vector<provision::FurtherSetting>> table = {
      {201,
       {{"201-rectangle", {{1042, "12000"}, {1015, "1500"}}},
        {"201-rectangle", {{1042, "1200"}, {1015, "3550"}}},
        {"201-rectangle", {{1042, "1200"}, {1015, "3700"}}},
        {"201-circle", {{1042, "15000"}, {1015, "1200"}}},
        {"201-circle", {{1042, "1500"}, {1015, "4600"}}}}},
      {202,
       {{"202-rectangle", {{1042, "12000"}}},
        {"202-rectangle", {{1042, "1200"}, {1015, "5000"}}},
        {"202-circle", {{1042, "15000"}, {1015, "6500"}}}}},
      {203, {{"203-design", {{1021, "6500"}, {1057, "1500"}, {1015, "5000"}}}, {"203-design", {{1057, "7500"}}}}},
      {204, {{"204-worked", {{1021, "6500"}, {1057, "1500"}}}, {"204-worked", {{1057, "7500"}}}}},
      {207,
       {{"207-slender", {{1057, "12000"}, {1059, "12000"}, {1015, "1500"}, {1017, "20"}, {1019, "20"}}},
        {"207-slender", {{1057, "1200"}, {1059, "1200"}, {1015, "4000"}, {1017, "100"}, {1019, "100"}}},
        {"207-slender",
         {{1086, "600"}, {1089, "600"}, {1057, "6000"}, {1059, "6000"}, {1035, "13"}, {1036, "3"}, {1015, "15082.2"},
          {1017, "1050"}, {1019, "1050"}}}}},
      {208,
       {{"208-large", {{1057, "12000"}, {1059, "12000"}, {1015, "2000"}, {1017, "20"}, {1019, "20"}}},
        {"208-large", {{1057, "1200"}, {1059, "1200"}, {1015, "3700"}, {1017, "100"}, {1019, "100"}}},
        {"208-large", {{1057, "10000"}, {1059, "10000"}, {1015, "3000"}, {1017, "50"}, {1019, "50"}, {1060, "1"}}},
        {"208-large",
         {{1086, "500"}, {1089, "500"}, {1035, "9"}, {1015, "8148.1"}, {1017, "69.26"}, {1019, "69.26"}}}}},
      {209,
       {{"209-worked", {{1057, "12000"}, {1017, "3000"}, {1019, "3000"}, {1015, "0"}}},
        {"209-worked", {{1057, "1200"}, {1017, "4000"}, {1019, "4000"}, {1015, "0"}}},
        {"209-worked", {{1057, "9000"}, {1015, "20"}, {1021, "1.0"}}}}},
      {210,
       {{"210-worked", {{1057, "12000"}, {1015, "1500"}}},
        {"210-worked", {{1057, "1200"}, {1017, "4000"}, {1019, "4000"}, {1015, "4000"}}},
        {"210-worked", {{1057, "9000"}, {1015, "3000"}, {1060, "1"}}},
        {"210-worked",
         {{1086, "300"}, {1089, "700"}, {1042, "50"}, {1057, "3500"}, {1017, "6300"}, {1019, "2520"}, {1015, "5869.3"}}}}},
      {211,
       {{"211-worked", {{1007, "15"}, {1015, "800"}, {1017, "10"}, {1019, "10"}}},
        {"211-worked", {{1007, "1.2"}, {1015, "2500"}, {1017, "50"}, {1019, "50"}}},
        {"211-worked", {{1007, "9"}, {1015, "1500"}, {1060, "1"}}}}},
      {212,
       {{"212-lightest-arrangement",
         {{1033, "6"}, {1034, "6"}, {1007, "12"}, {1015, "2059.2"}, {1017, "1.65"}, {1021, "1.65"}}},
        {"212-lightest-arrangement", {{1033, "6"}, {1034, "6"}, {1007, "1.2"}, {1015, "3000"}, {1017, "20"}}}}},
      {213,
       {{"213-worked", {{1086, "400"}, {1089, "400"}, {1007, "12"}, {1015, "2059.2"}, {1017, "1.65"}, {1021, "1.65"}}},
        {"213-worked", {{1007, "1.2"}, {1015, "4000"}, {1017, "50"}, {1021, "20"}}}}},
      {214,
       {{"214-worked", {{1042, "400"}, {1059, "8000"}, {1007, "1797"}, {1015, "1.44"}, {1017, "1.44"}}},
        {"214-worked", {{1059, "15000"}, {1007, "1000"}, {1015, "1"}, {1017, "1"}}},
        {"214-worked", {{1059, "1500"}, {1007, "3500"}, {1015, "50"}, {1017, "50"}}}}},
      {215,
       {{"215-worked", {{1042, "400"}, {1059, "8000"}, {1007, "1797"}, {1015, "1.44"}, {1017, "1.44"}, {1019, "904.8"}}},
        {"215-worked", {{1059, "12000"}, {1007, "2000"}, {1015, "1"}, {1017, "1"}}},
        {"215-worked", {{1059, "1500"}, {1007, "4000"}, {1015, "20"}, {1017, "20"}}}}},
      {216,
       {{"216-defaults", {{1086, "12000"}, {1007, "600"}, {1015, "1"}}},
        {"216-defaults", {{1086, "9000"}, {1007, "600"}, {1015, "1"}, {1017, "1"}}}}},
      {218,
       {{"218-worked", {{1057, "12000"}, {1015, "2000"}, {1017, "10"}}},
        {"218-worked", {{1057, "1500"}, {1015, "3800"}, {1017, "50"}}},
        {"218-worked", {{1057, "10000"}, {1015, "2500"}, {1017, "50"}, {1060, "1"}}}}},
      {219,
       {{"219-worked", {{1059, "12000"}, {1015, "1000"}, {1017, "20"}}},
        {"219-worked", {{1057, "3000"}, {1059, "3000"}, {1015, "3000"}, {1017, "40"}}},
        {"219-worked",
         {{1086, "200"}, {1119, "500"}, {1065, "150"}, {1057, "3000"}, {1059, "3000"}, {1035, "11"}, {1015, "9500"},
          {1017, "40"}}}}},
      {220,
       {{"220-worked", {{1007, "12"}, {1015, "1500"}, {1017, "2"}, {1021, "1"}}},
        {"220-worked", {{1007, "14"}, {1015, "1200"}, {1017, "2"}, {1021, "1"}}}}},
      {221,
       {{"221-worked", {{1042, "600"}, {1059, "18000"}, {1007, "5400.4"}, {1015, "6.48"}, {1017, "6.48"}}},
        {"221-worked", {{1059, "15000"}, {1007, "2000"}, {1015, "10"}, {1017, "10"}}}}},
      {401, {{"401-beams-and-slab", {{1043, "2500"}}}, {"401-beams-and-slab", {{1065, "12"}, {1043, "2000"}}}}},
  };
  const auto it = table.find(module);
  return it != table.end() ? it->second : std::vector<provision::FurtherSetting>();
}

const Known* known_fault(int module, const std::string& setting, const std::string& what) {
  for (const Known& k : known()) {
    if (k.module == module && (k.setting.empty() || k.setting == setting) && k.what == what) return &k;
  }
  return nullptr;
}

}  // namespace zoq::column_axial
