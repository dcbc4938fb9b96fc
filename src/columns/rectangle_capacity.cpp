// The capacity of a rectangular section with given bars under biaxial eccentric
// compression (GB 50010 6.2.21, every bar at its stress), and the walk over the
// arrangements of a section.
#include "columns/rectangle_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "columns/axial_member.h"
#include "kernel/materials.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
namespace {

int corner_diameter(const RectangleBars& s) { return s.dc > 0 ? s.dc : s.d; }

// The bars of a face with n bars, corners included.
float face_area(const RectangleBars& s, int n) {
  return 2.0f * bar_area(corner_diameter(s)) + real(std::max(n - 2, 0)) * bar_area(s.d);
}

// A row of bars parallel to the neutral axis: its depth below the compressed face and
// its area.
struct Row {
  float depth = 0.0f;
  float area = 0.0f;
};

// The rows across a bending: the two faces of `face` bars each (corners included) at a
// from the faces, and between them the pairs of bars of the `side` bars of the other two
// faces, evenly spaced from corner bar to corner bar.
std::vector<Row> bar_rows(const RectangleSection& s, const RectangleBars& bars, bool across_h) {
  const int depth = across_h ? s.h : s.b;
  const int face = across_h ? bars.nh : bars.nv;
  const int side = across_h ? bars.nv : bars.nh;
  const float a = real(s.a);
  const float span = real(depth) - 2.0f * a;
  const float face_bars = face_area(bars, face);
  std::vector<Row> rows;
  rows.push_back({a, face_bars});
  for (int j = 1; j + 1 < side; ++j) rows.push_back({a + span * real(j) / real(side - 1), 2.0f * bar_area(bars.d)});
  rows.push_back({real(depth) - a, face_bars});
  return rows;
}

// The resultant of the section at the neutral-axis depth xn (mm): N (compression
// positive) and its moment about the centre line, toward the compressed face. The
// concrete by the stress block α1 fc over x = β1 xn, at most the whole depth (6.2.6);
// each row at the strain εcu (1 − y / xn) of the plane through εcu at the compressed face
// (6.2.1), its stress Es ε within ±fy (6.2.8-1).
struct Resultant {
  float n = 0.0f;
  float m = 0.0f;
};
Resultant resultant(const RectangleSection& s, float width, float depth, const std::vector<Row>& rows, float xn) {
  const float x = std::min(s.beta1 * xn, depth);
  const float concrete = s.alpha1 * s.fc * width * x;
  Resultant r{concrete, concrete * 0.5f * (depth - x)};
  for (const Row& row : rows) {
    const float sigma = std::clamp(s.es * s.ecu * (1.0f - row.depth / xn), -s.fy, s.fy);
    r.n += sigma * row.area;
    r.m += sigma * row.area * (0.5f * depth - row.depth);
  }
  return r;
}

// The halvings of the neutral-axis depth, from an interval of ten depths to below what a
// float of the depth still tells apart.
constexpr int kHalvings = 60;

}  // namespace

RectangleSection rectangle_section(int b, int h, int a, int grade, int steel, float fy) {
  const float fcu = real(grade);
  RectangleSection s;
  s.b = b;
  s.h = h;
  s.a = a;
  s.alpha1 = alpha1_of(fcu);
  s.beta1 = beta1_of(fcu);
  s.fc = GETFC(fcu);
  s.fy = fy;
  s.es = GETES(steel);
  s.ecu = std::min(0.0033f, 0.0033f - (fcu - 50.0f) * 1.0e-5f);
  return s;
}

float bar_area(int d) { return 0.7853981f * real(d) * real(d); }

float face_area_x(const RectangleBars& s) { return face_area(s, s.nh); }
float face_area_y(const RectangleBars& s) { return face_area(s, s.nv); }
float total_area(const RectangleBars& s) {
  return 4.0f * bar_area(corner_diameter(s)) + real(std::max(2 * (s.nh + s.nv) - 8, 0)) * bar_area(s.d);
}
float fewer_face_area(const RectangleBars& s) { return face_area(s, std::min(s.nh, s.nv)); }

// The moment of the resultant about the centre less ei times the resultant is positive
// while the neutral axis lies too high (all bars yield in tension near xn = 0, the moment
// is that of the concrete alone) and negative once it lies deep enough (at ten depths
// every bar yields in compression and the moment vanishes by symmetry); the force grows
// with the depth, and the capacity is the force where the two meet.
//
// Mended (GB 50010 6.2.21: Nux and Nuy "按全部纵向普通钢筋计算"): the capacities took the bars
// of the two faces across the bending alone, by 6.2.17, and left out those along the
// faces parallel to it "on the safe side"; sections that the code designs were refused or
// given heavier bars (a 50, 350 x 650, C25, bars of 335, corners of 18 mm, twelve bars of
// 40 mm: Nux 621.0 kN where every bar at its strain gives 969.7).
float uniaxial_capacity(const RectangleSection& s, const RectangleBars& bars, bool across_h, float ei) {
  const float width = real(across_h ? s.b : s.h);
  const float depth = real(across_h ? s.h : s.b);
  const std::vector<Row> rows = bar_rows(s, bars, across_h);
  const auto excess = [&](float xn) {
    const Resultant r = resultant(s, width, depth, rows, xn);
    return r.m - ei * r.n;
  };
  float lo = 1.0e-3f * depth;
  float hi = 10.0f * depth;
  float f_lo = excess(lo);
  float f_hi = excess(hi);
  for (int k = 0; k < kHalvings && f_lo > 0.0f && f_hi < 0.0f; ++k) {
    const float mid = 0.5f * (lo + hi);
    const float f = excess(mid);
    if (f > 0.0f) {
      lo = mid;
      f_lo = f;
    } else {
      hi = mid;
      f_hi = f;
    }
  }
  // The depth where the excess vanishes, between the last two.
  const float xn = f_lo > 0.0f && f_hi < 0.0f ? lo + (hi - lo) * f_lo / (f_lo - f_hi) : (f_lo > 0.0f ? hi : lo);
  return std::max(resultant(s, width, depth, rows, xn).n, 0.0f);
}

RectangleCapacity rectangle_capacity(const RectangleSection& s, const RectangleBars& bars, float eix, float eiy) {
  RectangleCapacity r;
  const float area = real(s.b) * real(s.h);
  const float as = total_area(bars);
  // 6.2.15: above 3 % the bars take their own room from A.
  const float concrete = as > 0.03f * area ? area - as : area;
  r.nu0 = s.fc * concrete + s.fy * as;
  // No eccentric capacity exceeds the axial one; a force on the axis has it.
  r.nux = eix > 0.0f ? std::min(uniaxial_capacity(s, bars, true, eix), r.nu0) : r.nu0;
  r.nuy = eiy > 0.0f ? std::min(uniaxial_capacity(s, bars, false, eiy), r.nu0) : r.nu0;
  r.nu = r.nux > 0.0f && r.nuy > 0.0f ? 1.0f / (1.0f / r.nux + 1.0f / r.nuy - 1.0f / r.nu0) : 0.0f;
  return r;
}

namespace {

// A point of the section about its centre, x across b and y across h (mm).
struct Point {
  double x = 0.0, y = 0.0;
};

// One bar: where it lies and its area.
struct PlacedBar {
  Point at;
  double area = 0.0;
};

// Every bar of the section: nh on each face of width b and nv on each face of height h,
// corners included and evenly spaced from corner bar to corner bar, a from the faces.
std::vector<PlacedBar> placed_bars(const RectangleSection& s, const RectangleBars& bars) {
  const double xb = 0.5 * s.b - s.a, yh = 0.5 * s.h - s.a;
  std::vector<PlacedBar> out;
  for (int i = 0; i < bars.nh; ++i) {
    for (int j = 0; j < bars.nv; ++j) {
      const bool edge_x = i == 0 || i == bars.nh - 1, edge_y = j == 0 || j == bars.nv - 1;
      if (!edge_x && !edge_y) continue;
      const double x = bars.nh > 1 ? -xb + 2.0 * xb * i / (bars.nh - 1) : 0.0;
      const double y = bars.nv > 1 ? -yh + 2.0 * yh * j / (bars.nv - 1) : 0.0;
      out.push_back({{x, y}, bar_area(edge_x && edge_y ? corner_diameter(bars) : bars.d)});
    }
  }
  return out;
}

// The force (compression positive) and its moments about the centre of the plane whose
// neutral axis has its normal at theta from the x axis toward y (0 to 90°, the compressed
// corner at +b/2, +h/2) at the depth xn below that corner.
struct SkewResultant {
  double n = 0.0, mx = 0.0, my = 0.0;
};
SkewResultant skew_resultant(const RectangleSection& s, const std::vector<PlacedBar>& bars, double theta, double xn) {
  const double c = std::cos(theta), sn = std::sin(theta);
  const double hb = 0.5 * s.b, hh = 0.5 * s.h;
  const auto depth = [&](const Point& p) { return (hb - p.x) * c + (hh - p.y) * sn; };
  // The stress block: the part of the section within β1 xn of the compressed corner.
  const double block = s.beta1 * xn;
  const Point corners[4] = {{-hb, -hh}, {hb, -hh}, {hb, hh}, {-hb, hh}};
  std::vector<Point> zone;
  for (int k = 0; k < 4; ++k) {
    const Point& p = corners[k];
    const Point& q = corners[(k + 1) % 4];
    const double dp = depth(p) - block, dq = depth(q) - block;
    if (dp <= 0.0) zone.push_back(p);
    if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0)) {
      const double t = dp / (dp - dq);
      zone.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  double area = 0.0, ax = 0.0, ay = 0.0;
  for (std::size_t k = 0; k < zone.size(); ++k) {
    const Point& p = zone[k];
    const Point& q = zone[(k + 1) % zone.size()];
    const double cross = p.x * q.y - q.x * p.y;
    area += cross;
    ax += (p.x + q.x) * cross;
    ay += (p.y + q.y) * cross;
  }
  SkewResultant r;
  if (area > 0.0) {
    const double force = double(s.alpha1) * s.fc * 0.5 * area;
    r.n = force;
    r.mx = force * ay / (3.0 * area);
    r.my = force * ax / (3.0 * area);
  }
  for (const PlacedBar& bar : bars) {
    const double sigma = std::clamp(double(s.es) * s.ecu * (1.0 - depth(bar.at) / xn), -double(s.fy), double(s.fy));
    r.n += sigma * bar.area;
    r.mx += sigma * bar.area * bar.at.y;
    r.my += sigma * bar.area * bar.at.x;
  }
  return r;
}

// The plane without an axial force at the axis angle theta: the force grows with the
// depth, from every bar yielding in tension to the whole section in compression.
SkewResultant pure_bending(const RectangleSection& s, const std::vector<PlacedBar>& bars, double theta) {
  const double reach = s.b * std::cos(theta) + s.h * std::sin(theta);
  double lo = 1.0e-3 * reach, hi = 10.0 * reach;
  for (int k = 0; k < kHalvings; ++k) {
    const double mid = 0.5 * (lo + hi);
    (skew_resultant(s, bars, theta, mid).n < 0.0 ? lo : hi) = mid;
  }
  return skew_resultant(s, bars, theta, 0.5 * (lo + hi));
}

}  // namespace

float bending_capacity(const RectangleSection& s, const RectangleBars& bars, float mx, float my) {
  const std::vector<PlacedBar> placed = placed_bars(s, bars);
  const double ax = std::fabs(double(mx)), ay = std::fabs(double(my));
  const double m = std::hypot(ax, ay);
  // The direction of the moment, from bending across b (0) to bending across h (90°); the
  // axis angle whose moment points there, by halving (the angle of the moment grows with
  // the axis angle, from 0 to 90° on a section symmetric about both axes).
  const double target = m > 0.0 ? std::atan2(ax, ay) : 0.5 * 3.14159265358979;
  double lo = 0.0, hi = 0.5 * 3.14159265358979;
  double theta = target;
  if (ay <= 0.0 || ax <= 0.0) {
    theta = ax > 0.0 || m == 0.0 ? hi : lo;
  } else {
    for (int k = 0; k < kHalvings; ++k) {
      theta = 0.5 * (lo + hi);
      const SkewResultant r = pure_bending(s, placed, theta);
      (std::atan2(r.mx, r.my) < target ? lo : hi) = theta;
    }
    theta = 0.5 * (lo + hi);
  }
  const SkewResultant r = pure_bending(s, placed, theta);
  // The component in the plane of the moment.
  const double ux = m > 0.0 ? ay / m : 0.0, uy = m > 0.0 ? ax / m : 1.0;
  return float(std::max(r.my * ux + r.mx * uy, 0.0));
}

int bar_count(const RectangleBars& s) { return 2 * (s.nh + s.nv) - 4; }

std::string bars_name(const RectangleBars& s) {
  const int n = 2 * (s.nh + s.nv) - 4;
  if (s.dc > 0) return Line() << "4根" << I(2, s.dc) << "+" << I(2, n - 4) << "根" << I(2, s.d) << "mm";
  return Line() << N(2, n) << "根" << I(2, s.d) << "mm";
}

// ------------------------------------------------------------------ bars as placed

FaceSpacing face_spacing(const PlacedBars& p, bool width_face) {
  FaceSpacing f;
  f.side = width_face ? p.b : p.h;
  f.n = width_face ? p.bars.nh : p.bars.nv;
  const int dc = corner_diameter(p.bars), d = p.bars.d;
  f.holds = row_keeps_column_spacing(f.side - 2 * p.a, f.n, d, dc);
  const float span = real(f.side - 2 * p.a);
  if (f.n < 2) {
    f.clear = clear_spacing_in_row(span, f.n, real(d));
    return f;
  }
  f.pitch = span / real(f.n - 1);
  if (dc == d) {
    f.clear = clear_spacing_in_row(span, f.n, real(d));
  } else {
    // A corner bar and its neighbour take half of each; two middle bars, where a face has
    // them, a whole d.
    const float next = f.n == 2 ? real(dc) : 0.5f * real(dc + d);
    f.clear = f.pitch - (f.n > 3 ? std::max(next, real(d)) : next);
  }
  return f;
}

FaceSpacing closest_face(const PlacedBars& p) {
  const FaceSpacing x = face_spacing(p, true);
  const FaceSpacing y = face_spacing(p, false);
  return y.clear < x.clear ? y : x;
}

namespace {

// The clear spacing written with the decimals that show it below 50 mm.
Field clear_field(float clear) {
  const int places = decimals_below(clear, kColumnClearSpacing, 1);
  return widened(places + 3, places, clear);
}

}  // namespace

bool face_keeps_spacing(const PlacedBars& p, bool width_face) { return face_spacing(p, width_face).holds; }

bool spacing_holds(const PlacedBars& p) { return face_keeps_spacing(p, true) && face_keeps_spacing(p, false); }

// Mended (GB 50010 9.3.1-1: 纵向钢筋的净间距不应小于50mm): the stored arrangements and the
// bars of the simplified method were taken as the tables laid them, only the bars a design
// added to a face held to 50 mm (300 x 400 with twelve bars of 25 mm, four on a face of
// 300: 48.3 mm; 213 at a 70 ten bars of 32 mm, three on a face of 300: 48 mm).
std::string spacing_not_met(const PlacedBars& p) {
  if (spacing_holds(p)) return {};
  const FaceSpacing f = closest_face(p);
  const Field clear = clear_field(f.clear);
  const std::string name = bars_name(p.bars);
  calc_book() << "纵筋" << name << R"(,\ 边长)" << I(4, f.side) << "mm上" << I(2, f.n) << R"(根,\ 中心距)"
              << widened(6, 1, f.pitch) << R"(mm,\ 净距$)" << clear << R"(mm<50mm$,\ 不满足GB50010-2010第9.3.1条\\[9pt])"
              << endl;
  brief_report() << " 纵筋" << name << ", 边长" << I(4, f.side) << "mm上" << I(2, f.n) << "根, 中心距" << widened(6, 1, f.pitch)
                 << "mm, 净距" << clear << "mm<50mm, 不满足GB50010-2010第9.3.1条" << endl;
  return Line() << "钢筋净距" << clear << "mm<50mm,不满足9.3.1条";
}

void spaced_bars_line(const PlacedBars& p) {
  const FaceSpacing f = closest_face(p);
  const Field clear = clear_field(f.clear);
  const std::string name = bars_name(p.bars);
  calc_book() << "纵筋" << name << "时边长" << I(4, f.side) << "mm上净距$" << clear
              << R"(mm<50mm$(GB50010-2010第9.3.1条),\ 改用净距不小于50mm的配筋\\[9pt])" << endl;
  brief_report() << " 纵筋" << name << "时边长" << I(4, f.side) << "mm上净距" << clear
                 << "mm<50mm(GB50010-2010第9.3.1条), 改用净距不小于50mm的配筋" << endl;
}

void closer_bars_line(int largest) {
  if (largest <= 0) return;
  calc_book() << "直径不大于" << I(2, largest) << R"(mm、净距不小于50mm的配筋均未能承受作用力,\ 改用净距小于50mm的配筋\\[9pt])"
              << endl;
  brief_report() << " 直径不大于" << I(2, largest) << "mm、净距不小于50mm的配筋均未能承受作用力, 改用净距小于50mm的配筋"
                 << endl;
}

namespace {

// The lines of one arrangement, whose capacity is c, with whether it carries N.
void arrangement_lines(const RectangleDemand& m, const RectangleBars& bars, const RectangleCapacity& c) {
  const bool enough = !(m.nn > c.nu);
  // A force far outside the section leaves a capacity that rounds to nothing; the ratio
  // then has no value to show.
  const bool capacity = c.nu > 0.0f;
  // Mended: N/Nu above 1 by less than 0.0005 printed "1.000>1" (N 1500, Nu 1499.4 kN); the
  // ratio has the decimals that show it above 1.
  const float share = capacity ? m.nn / c.nu : 0.0f;
  const int places = enough ? 3 : decimals_below(1.0, share, 3);
  const std::string ratio = capacity ? std::string(Line() << widened(places + 2, places, share)) : std::string();
  const std::string name = bars_name(bars);
  const float as = total_area(bars);
  calc_book() << name << R"(钢筋,\ $A_s=)" << widened(8, 1, as) << R"(mm^2,\ N_{ux}=)" << widened(9, 1, c.nux / 1000.0f)
              << R"(kN,\ N_{uy}=)" << widened(9, 1, c.nuy / 1000.0f) << R"(kN,\ N_{u0}=)"
              << widened(9, 1, c.nu0 / 1000.0f) << R"(kN$\\[9pt])" << endl;
  calc_book() << R"($N_u=\frac{1}{\frac{1}{N_{ux}}+\frac{1}{N_{uy}}-\frac{1}{N_{u0}}}=)"
              << widened(9, 1, c.nu / 1000.0f) << (capacity ? R"(kN,\ N/N_u=)" + ratio : std::string("kN"))
              << (enough ? R"(\leq1$,\ 满足\\[9pt])" : capacity ? R"(>1$,\ 不满足\\[9pt])" : R"($,\ 不满足\\[9pt])")
              << endl;
  brief_report() << " " << name << " As=" << widened(8, 1, as) << " Nux=" << widened(9, 1, c.nux / 1000.0f)
                 << " Nuy=" << widened(9, 1, c.nuy / 1000.0f) << " Nu0=" << widened(9, 1, c.nu0 / 1000.0f)
                 << " Nu=" << widened(9, 1, c.nu / 1000.0f) << (capacity ? "kN N/Nu=" + ratio : std::string("kN"))
                 << (enough ? " 满足" : " 不满足") << endl;
}

// The heading of a walk and the eccentricities e_i = e0 + ea about each axis (6.2.5,
// 6.2.21), ea = max(20, the side / 30).
void walk_heading(bool given, float e0x, float e0y, float eax, float eay) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* what = given ? "按GB50010-2010第6.2.21条验算配筋：" : "按GB50010-2010第6.2.21条由轻到重验算截面的配筋：";
  book << what << R"(\\[9pt])" << endl;
  book << R"($e_{ix}=e_{0x}+e_{ax}=)" << widened(7, 2, e0x) << "+" << widened(6, 2, eax) << "=" << widened_exact(7, 2, e0x + eax, static_cast<double>(e0x) + eax)
       << R"(mm,\ e_{iy}=e_{0y}+e_{ay}=)" << widened(7, 2, e0y) << "+" << widened(6, 2, eay) << "="
       << widened_exact(7, 2, e0y + eay, static_cast<double>(e0y) + eay) << R"(mm$\\[9pt])" << endl;
  report << " " << what << endl;
  report << " eix=e0x+eax=" << widened(7, 2, e0x) << "+" << widened(6, 2, eax) << "=" << widened_exact(7, 2, e0x + eax, static_cast<double>(e0x) + eax)
         << "; eiy=e0y+eay=" << widened(7, 2, e0y) << "+" << widened(6, 2, eay) << "=" << widened_exact(7, 2, e0y + eay, static_cast<double>(e0y) + eay) << "mm"
         << endl;
}

}  // namespace

std::string walk_clauses(const RectangleSection& s, const RectangleDemand& m) {
  const bool axial = m.nn >= 1.0f && axial_check_governs(m.axial, s.fc, real(s.b) * real(s.h), m.nn);
  return axial ? "第6.2.21条和第6.2.15条" : "第6.2.21条";
}

int walk_rectangle_bars(const RectangleSection& s, const RectangleDemand& m, const RectangleLadder& ladder) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // 6.2.21 is a formula of compression: without N (below 1 N) e0 = M/N has no bound. The
  // design's own bars stand; where it gave none, the walk has nothing to take.
  if (!(m.nn >= 1.0f)) {
    book << R"(轴力$N=0$,\ 不按GB50010-2010第6.2.21条验算\\[9pt])" << endl;
    report << " 轴力N=0, 不按GB50010-2010第6.2.21条验算" << endl;
    return ladder.given && ladder.start < ladder.bars.size() ? static_cast<int>(ladder.start) : -1;
  }
  // ea about an axis that bends (6.2.5); without a moment about an axis (0.01 N·mm or
  // less, as the designs take it) the force lies on that axis, its capacity is Nu0 and
  // 6.2.21 gives the capacity of the other direction alone.
  const float eax = std::fabs(m.mx) > 0.01f ? std::max(real(s.h) / 30.0f, 20.0f) : 0.0f;
  const float eay = std::fabs(m.my) > 0.01f ? std::max(real(s.b) / 30.0f, 20.0f) : 0.0f;
  walk_heading(ladder.given, std::fabs(m.mx) / m.nn, std::fabs(m.my) / m.nn, eax, eay);
  const float eix = std::fabs(m.mx) / m.nn + eax;
  const float eiy = std::fabs(m.my) / m.nn + eay;
  const float area = real(s.b) * real(s.h);
  // The column as an axial member (6.2.15), where its concrete alone falls short of N: each
  // arrangement carries N so too, by its own ratio, and its lines say so.
  const bool axial = axial_check_governs(m.axial, s.fc, area, m.nn);
  if (axial) axial_check_heading(m.axial);
  const auto lines = [&](const RectangleBars& bars, const RectangleCapacity& c) {
    arrangement_lines(m, bars, c);
    if (axial) axial_check_line(m.axial, s.fc, area, total_area(bars), m.nn);
  };
  const auto carried_axially = [&](const RectangleBars& bars) {
    return axial_check_holds(m.axial, s.fc, area, total_area(bars), m.nn);
  };
  // The arrangement the walk begins with and the last one short of N, each written once;
  // the last one tried.
  int first = -1, before = -1, last = -1;
  RectangleCapacity before_capacity, last_capacity;
  const RectangleBars* previous = nullptr;
  for (std::size_t i = ladder.start; i < ladder.bars.size(); ++i) {
    const RectangleBars& bars = ladder.bars[i];
    if (previous != nullptr && bars == *previous) continue;
    previous = &bars;
    // Beyond 5 % (9.3.1) not taken; a ladder whose thicker bars come last, in the order of
    // their diameter, may give less again after it.
    if (total_area(bars) > 0.05f * area || total_area(bars) < ladder.least_area) continue;
    const RectangleCapacity c = rectangle_capacity(s, bars, eix, eiy);
    const bool enough = !(m.nn > c.nu) && carried_axially(bars);
    last = static_cast<int>(i);
    last_capacity = c;
    if (first < 0) {
      first = static_cast<int>(i);
      lines(bars, c);
      if (enough) return first;
      continue;
    }
    if (enough) {
      if (before >= 0) lines(ladder.bars[static_cast<std::size_t>(before)], before_capacity);
      lines(bars, c);
      return static_cast<int>(i);
    }
    before = static_cast<int>(i);
    before_capacity = c;
  }
  if (before >= 0) lines(ladder.bars[static_cast<std::size_t>(before)], before_capacity);
  // The clauses that the last arrangement tried does not meet (6.2.21 where none was tried).
  const bool short_by_6221 = last < 0 || m.nn > last_capacity.nu;
  const bool short_by_6215 = last >= 0 && !carried_axially(ladder.bars[static_cast<std::size_t>(last)]);
  const char* clauses = short_by_6215 ? (short_by_6221 ? "GB50010-2010第6.2.21条和第6.2.15条" : "GB50010-2010第6.2.15条")
                                      : "GB50010-2010第6.2.21条";
  // In the book a per cent sign is escaped: TeX takes a bare one for a comment, and the
  // rest of the line (here "仍不满足…第6.2.21条" and the line break) was lost from the
  // typeset book.
  std::string in_book;
  for (const char ch : std::string_view(ladder.exhausted)) {
    if (ch == '%') in_book += '\\';
    in_book += ch;
  }
  book << in_book << clauses << R"(\\[9pt])" << endl;
  report << " " << ladder.exhausted << clauses << endl;
  return -1;
}

}  // namespace zoq
