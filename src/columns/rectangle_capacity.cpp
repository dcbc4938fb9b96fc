// The capacity of a rectangular section with given bars under biaxial eccentric
// compression (GB 50010 6.2.21 with 6.2.17 and 6.2.15), and the walk over the
// arrangements of a section.
#include "columns/rectangle_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {
namespace {

float real(int v) { return static_cast<float>(v); }

int corner_diameter(const RectangleBars& s) { return s.dc > 0 ? s.dc : s.d; }

// The bars of a face with n bars, corners included.
float face_area(const RectangleBars& s, int n) {
  return 2.0f * bar_area(corner_diameter(s)) + real(std::max(n - 2, 0)) * bar_area(s.d);
}

// The root of the concave quadratic −x²/2 + p x + q/c = 0 that lies above the range
// where the force equation changed its form: x = p + √(p² + 2q/c). A negative
// discriminant, which the ranges rule out but rounding might leave, counts as 0.
float upper_root(float p, float q_over_c) { return p + std::sqrt(std::max(p * p + 2.0f * q_over_c, 0.0f)); }

}  // namespace

float bar_area(int d) { return 0.7853981f * real(d) * real(d); }

float face_area_x(const RectangleBars& s) { return face_area(s, s.nh); }
float face_area_y(const RectangleBars& s) { return face_area(s, s.nv); }
float total_area(const RectangleBars& s) {
  return 4.0f * bar_area(corner_diameter(s)) + real(std::max(2 * (s.nh + s.nv) - 8, 0)) * bar_area(s.d);
}
float fewer_face_area(const RectangleBars& s) { return face_area(s, std::min(s.nh, s.nv)); }

// 6.2.17 with As = A's on the two faces: N = α1 fc b x + f'y A's − σs As and
// N e = α1 fc b x (h0 − x/2) + f'y A's (h0 − a'), e = ei + h/2 − a, solved for x range
// by range, each a quadratic in x.
float uniaxial_capacity(const RectangleSection& s, int width, int depth, float as_face, float ei) {
  const float a = real(s.a);
  const float d = real(depth);
  const float h0 = d - a;
  const float e = ei + 0.5f * d - a;
  const float c = s.alpha1 * s.fc * real(width);
  const float fa = s.fy * as_face;
  float nu = 0.0f;
  // σs = fy (ξ ≤ ξb): the steel forces cancel, N = c x.
  float x = upper_root(h0 - e, fa * (h0 - a) / c);
  if (x <= s.xib * h0) {
    nu = c * x;
  } else {
    // σs = fy (ξ − β1)/(ξb − β1) of 6.2.8-3, σs As = k (x − β1 h0).
    const float k = fa / ((s.xib - s.beta1) * h0);
    x = upper_root(h0 - e + e * k / c, (fa * (h0 - a - e) - e * k * s.beta1 * h0) / c);
    // From ξ = 2β1 − ξb on σs = −f'y: both faces yield in compression.
    const bool yielded = !(x < (2.0f * s.beta1 - s.xib) * h0);
    if (yielded) x = upper_root(h0 - e, (fa * (h0 - a) - 2.0f * fa * e) / c);
    // The whole section in compression: x = h in the moment equation.
    if (x > d) return (c * d * (h0 - 0.5f * d) + fa * (h0 - a)) / e;
    nu = yielded ? c * x + 2.0f * fa : c * x + fa - k * (x - s.beta1 * h0);
  }
  if (x >= 2.0f * a) return nu;
  // x < 2a' (6.2.14): moments about A's, N e' = fy As (h0 − a'), e' = ei − h/2 + a'. A
  // large eccentricity always has e' > 0; only a cover of more than a fifth of the depth
  // brings x below 2a' with the force inside the bars' line, and then the concrete alone is
  // counted, its stress block centred on the force.
  const float ep = ei - 0.5f * d + a;
  if (ep > 0.0f) return fa * (h0 - a) / ep;
  return c * (d - 2.0f * ei);
}

RectangleCapacity rectangle_capacity(const RectangleSection& s, const RectangleBars& bars, float eix, float eiy) {
  RectangleCapacity r;
  const float area = real(s.b) * real(s.h);
  const float as = total_area(bars);
  // 6.2.15: above 3 % the bars take their own room from A.
  const float concrete = as > 0.03f * area ? area - as : area;
  r.nu0 = s.fc * concrete + s.fy * as;
  // No eccentric capacity exceeds the axial one.
  r.nux = std::min(uniaxial_capacity(s, s.b, s.h, face_area_x(bars), eix), r.nu0);
  r.nuy = std::min(uniaxial_capacity(s, s.h, s.b, face_area_y(bars), eiy), r.nu0);
  r.nu = 1.0f / (1.0f / r.nux + 1.0f / r.nuy - 1.0f / r.nu0);
  return r;
}

std::string bars_name(const RectangleBars& s) {
  const int n = 2 * (s.nh + s.nv) - 4;
  if (s.dc > 0) return Line() << "4根" << I(2, s.dc) << "+" << I(2, n - 4) << "根" << I(2, s.d) << "mm";
  return Line() << N(2, n) << "根" << I(2, s.d) << "mm";
}

namespace {

// The lines of one arrangement, whose capacity is c, with whether it carries N.
void arrangement_lines(const RectangleDemand& m, const RectangleBars& bars, const RectangleCapacity& c) {
  const float ratio = m.nn / c.nu;
  const bool enough = !(ratio > 1.0f);
  const std::string name = bars_name(bars);
  const float as = total_area(bars);
  calc_book() << name << R"(钢筋,\ $A_s=)" << widened(8, 1, as) << R"(mm^2,\ N_{ux}=)" << widened(9, 1, c.nux / 1000.0f)
              << R"(kN,\ N_{uy}=)" << widened(9, 1, c.nuy / 1000.0f) << R"(kN,\ N_{u0}=)"
              << widened(9, 1, c.nu0 / 1000.0f) << R"(kN$\\[9pt])" << endl;
  calc_book() << R"($N_u=\frac{1}{\frac{1}{N_{ux}}+\frac{1}{N_{uy}}-\frac{1}{N_{u0}}}=)"
              << widened(9, 1, c.nu / 1000.0f) << R"(kN,\ N/N_u=)" << widened(5, 3, ratio)
              << (enough ? R"(\leq1$,\ 满足\\[9pt])" : R"(>1$,\ 不满足\\[9pt])") << endl;
  brief_report() << " " << name << " As=" << widened(8, 1, as) << " Nux=" << widened(9, 1, c.nux / 1000.0f)
                 << " Nuy=" << widened(9, 1, c.nuy / 1000.0f) << " Nu0=" << widened(9, 1, c.nu0 / 1000.0f)
                 << " Nu=" << widened(9, 1, c.nu / 1000.0f) << "kN N/Nu=" << widened(5, 3, ratio)
                 << (enough ? " 满足" : " 不满足") << endl;
}

}  // namespace

bool check_rectangle_bars(const RectangleSection& s, const RectangleDemand& m, float rho_min,
                          std::span<const int> diameters, RectangleBars& bars) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // e_i = e0 + ea about each axis (6.2.5, 6.2.21), ea = max(20, the side / 30).
  const float eax = std::max(real(s.h) / 30.0f, 20.0f);
  const float eay = std::max(real(s.b) / 30.0f, 20.0f);
  const float e0x = std::fabs(m.mx) / m.nn;
  const float e0y = std::fabs(m.my) / m.nn;
  const float eix = e0x + eax;
  const float eiy = e0y + eay;
  book << R"(按GB50010-2010第6.2.21条由轻到重验算截面的配筋：\\[9pt])" << endl;
  book << R"($e_{ix}=e_{0x}+e_{ax}=)" << widened(7, 2, e0x) << "+" << widened(6, 2, eax) << "=" << widened(7, 2, eix)
       << R"(mm,\ e_{iy}=e_{0y}+e_{ay}=)" << widened(7, 2, e0y) << "+" << widened(6, 2, eay) << "="
       << widened(7, 2, eiy) << R"(mm$\\[9pt])" << endl;
  report << " 按GB50010-2010第6.2.21条由轻到重验算截面的配筋：" << endl;
  report << " eix=e0x+eax=" << widened(7, 2, e0x) << "+" << widened(6, 2, eax) << "=" << widened(7, 2, eix)
         << "; eiy=e0y+eay=" << widened(7, 2, e0y) << "+" << widened(6, 2, eay) << "=" << widened(7, 2, eiy) << "mm"
         << endl;
  const float area = real(s.b) * real(s.h);
  // Without middle bars (four corner bars alone) there is one arrangement only.
  const bool middle = bars.dc == 0 || 2 * (bars.nh + bars.nv) - 8 > 0;
  bool tried = false;
  RectangleBars last = bars;
  RectangleCapacity last_capacity;
  for (int d : diameters) {
    RectangleBars next = bars;
    next.d = d;
    if (total_area(next) > 0.05f * area) break;
    if (100.0f * total_area(next) < rho_min * area || fewer_face_area(next) < 0.002f * area) {
      if (middle) continue;
    }
    tried = true;
    last = next;
    last_capacity = rectangle_capacity(s, next, eix, eiy);
    if (!(m.nn > last_capacity.nu)) {
      bars = next;
      arrangement_lines(m, bars, last_capacity);
      return true;
    }
    if (!middle) break;
  }
  if (tried) arrangement_lines(m, last, last_capacity);
  bars = last;
  book << R"(配筋率达5\%仍不满足GB50010-2010第6.2.21条\\[9pt])" << endl;
  report << " 配筋率达5%仍不满足GB50010-2010第6.2.21条" << endl;
  return false;
}

}  // namespace zoq
