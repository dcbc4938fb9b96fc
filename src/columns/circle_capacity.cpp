// The capacity of circular and annular sections by GB 50010 Appendix E, and the check of
// the bars chosen by their designs.
#include "columns/circle_capacity.h"

#include <cmath>

#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"

namespace zoq {
namespace {

constexpr float kPi = 3.1415925f;

// The force equation: E.0.4-1, α α1 fc A (1 − sin 2πα / 2πα) + (α − αt) fy As with
// αt = 1.25 − 2α (0 above α = 0.625); E.0.3-1, α α1 fc A + (α − αt) fy As with
// αt = 1 − 1.5α (0 above α = 2/3). Both grow with α.
float force(const CircleSection& s, float as, float alpha) {
  const float concrete = s.alpha1 * s.fc * s.area;
  if (s.ring) {
    const float at = alpha <= 2.0f / 3.0f ? 1.0f - 1.5f * alpha : 0.0f;
    return alpha * concrete + (alpha - at) * s.fy * as;
  }
  const float at = alpha <= 0.625f ? 1.25f - 2.0f * alpha : 0.0f;
  return concrete * (alpha - std::sin(2.0f * kPi * alpha) / (2.0f * kPi)) + (alpha - at) * s.fy * as;
}

// The moment equation: E.0.4-2, (2/3) α1 fc A r sin³πα / π + fy As rs (sin πα + sin παt) / π;
// E.0.3-2, α1 fc A (r1 + r2) sin πα / (2π) + fy As rs (sin πα + sin παt) / π.
float moment(const CircleSection& s, float as, float alpha) {
  const float concrete = s.alpha1 * s.fc * s.area;
  const float sa = std::sin(kPi * alpha);
  if (s.ring) {
    const float at = alpha <= 2.0f / 3.0f ? 1.0f - 1.5f * alpha : 0.0f;
    return concrete * (s.r1 + s.r) * sa / (2.0f * kPi) + s.fy * as * s.rs * (sa + std::sin(kPi * at)) / kPi;
  }
  const float at = alpha <= 0.625f ? 1.25f - 2.0f * alpha : 0.0f;
  return 2.0f / 3.0f * concrete * s.r * sa * sa * sa / kPi + s.fy * as * s.rs * (sa + std::sin(kPi * at)) / kPi;
}

// The halving of α stops after this many steps (float has reached its last digit well
// before).
constexpr int kCapacityHalvings = 60;

float total_of(const CircleBars& b, std::span<const float> areas) {
  return static_cast<float>(b.count) * areas[static_cast<size_t>(b.index)];
}

// An arrangement that the section does not take: beyond `most`, short of the least half,
// or, where the section keeps its bars spaced, closer than 50 mm in the clear.
bool beyond(const CircleSection& s, const CircleBars& b, std::span<const int> diameters, std::span<const float> areas,
            float most) {
  const float area = areas[static_cast<size_t>(b.index)];
  return total_of(b, areas) > most || static_cast<float>(half_of_circle(b.count)) * area < s.least_half ||
         (s.spaced && !spaced_on_circle(s.rs, b.count, diameters[static_cast<size_t>(b.index)]));
}

// The next arrangement of the bar rules within `most` (mm²): the next listed bar at the
// same count; past the largest bar, or where that one would pass `most`, two bars more of
// the smallest listed bar that gives more steel; where the section keeps its bars spaced
// and neither holds on the circle, one bar more, or fewer larger bars, that give more
// steel. False when none stays within `most`.
bool next_arrangement(const CircleSection& s, CircleBars& bars, std::span<const int> diameters,
                      std::span<const float> areas, float most) {
  CircleBars larger = bars;
  if (bars.index + 1 < static_cast<int>(areas.size())) {
    ++larger.index;
    if (!beyond(s, larger, diameters, areas, most)) {
      bars = larger;
      return true;
    }
  }
  CircleBars more{bars.count + 2, static_cast<int>(areas.size()) - 1};
  for (size_t j = 0; j < areas.size(); ++j) {
    if (static_cast<float>(more.count) * areas[j] > total_of(bars, areas)) {
      more.index = static_cast<int>(j);
      break;
    }
  }
  if (!beyond(s, more, diameters, areas, most)) {
    bars = more;
    return true;
  }
  // Below the two bars more: one more first, then fewer than now.
  if (!s.spaced || !fewer_larger_bars(s, more, diameters, areas, total_of(bars, areas), true, most)) return false;
  bars = more;
  return true;
}

// Whether a walk of spaced bars ended at what the circle holds, where the bars without
// that limit would still go on within 5 %.
bool stopped_by_spacing(const CircleSection& s, const CircleBars& bars, std::span<const int> diameters,
                        std::span<const float> areas) {
  if (!s.spaced) return false;
  CircleSection unspaced = s;
  unspaced.spaced = false;
  CircleBars next = bars;
  return next_arrangement(unspaced, next, diameters, areas, 0.05f * s.area);
}

// The arrangements tried at most (the ratio of 5 % stops the walk long before).
constexpr int kMostArrangements = 10000;

const char* appendix(const CircleSection& s) { return s.ring ? "E.0.3" : "E.0.4"; }

// Whether bars of total area as carry N e_i by the appendix and N as an axial member.
bool appendix_holds(const CircleSection& s, const CircleDemand& m, float as) {
  const CircleCapacity c = circle_capacity(s, as, m.nn);
  return c.held && !(c.mu < m.factor * m.m2 + m.nn * m.ea);
}
bool axial_holds_for(const CircleSection& s, const CircleDemand& m, float as) {
  return axial_check_holds(m.axial, s.fc, s.area, as, m.nn);
}

// The lines of one arrangement and whether it carries N e_i; where the concrete alone falls
// short of N as an axial member, the line of that check too, and whether it carries N so.
bool carries(const CircleSection& s, const CircleDemand& m, const CircleBars& bars, std::span<const int> diameters,
             std::span<const float> areas) {
  const float as = static_cast<float>(bars.count) * areas[static_cast<size_t>(bars.index)];
  const int d = diameters[static_cast<size_t>(bars.index)];
  const CircleCapacity c = circle_capacity(s, as, m.nn);
  const float demand = m.factor * m.m2 + m.nn * m.ea;
  const bool enough = c.held && !(c.mu < demand);
  if (!c.held) {
    calc_book() << N(3, bars.count) << "根" << I(2, d) << R"(mm钢筋,\ $A_s=)" << widened(8, 1, as)
                << R"(mm^2$,\ $N>\alpha_1f_cA+f_yA_s$,\ 不满足\\[9pt])" << endl;
    brief_report() << " " << N(2, bars.count) << "根" << I(2, d) << "mm As=" << widened(8, 1, as) << " N>α1fcA+fyAs 不满足"
                   << endl;
  } else {
    calc_book() << N(3, bars.count) << "根" << I(2, d) << R"(mm钢筋,\ $A_s=)" << widened(8, 1, as) << R"(mm^2,\ \alpha=)"
                << widened(6, 4, c.alpha) << R"(,\ M_u=)" << widened(10, 2, c.mu / 1.0e6f) << R"(kN\bullet m)"
                << (enough ? R"(\geq Ne_i$,\ 满足\\[9pt])" : R"(<Ne_i$,\ 不满足\\[9pt])") << endl;
    brief_report() << " " << N(2, bars.count) << "根" << I(2, d) << "mm As=" << widened(8, 1, as) << " α=" << widened(6, 4, c.alpha)
                   << " Mu=" << widened(10, 2, c.mu / 1.0e6f) << "kN·m" << (enough ? " 满足" : " 不满足") << endl;
  }
  if (!axial_check_governs(m.axial, s.fc, s.area, m.nn)) return enough;
  const bool axial = axial_check_line(m.axial, s.fc, s.area, as, m.nn);
  return enough && axial;
}

void heading(const CircleSection& s, const CircleDemand& m) {
  const float ei = m.factor * m.m2 / m.nn + m.ea;
  const float demand = m.factor * m.m2 + m.nn * m.ea;
  // ei and N ei of a large moment, of more than eight digits: as the printed numbers give
  // them.
  const double n_kn = shown(10, 2, m.nn / 1000.0f);
  const double ei_exact = shown(5, 3, m.factor) * shown(10, 2, m.m2 / 1.0e6f) * 1.0e3 / n_kn + shown(5, 1, m.ea);
  const Field ei_f = widened_exact(8, 1, ei, ei_exact);
  const Field demand_f = widened_exact(10, 2, demand / 1.0e6f, n_kn * exact_where_long(8, 1, ei, ei_exact) / 1.0e3);
  calc_book() << "按附录" << appendix(s) << R"(验算所配纵筋：$e_i=C_m\eta_{ns}M_2/N+e_a=)" << widened(5, 3, m.factor)
              << R"(\times)" << widened(10, 2, m.m2 / 1.0e6f) << R"(\times10^3/)" << widened(10, 2, m.nn / 1000.0f) << "+"
              << widened(5, 1, m.ea) << "=" << ei_f << R"(mm,\ Ne_i=)" << demand_f << R"(kN\bullet m$\\[9pt])" << endl;
  brief_report() << " 按附录" << appendix(s) << "验算: ei=CmηnsM2/N+ea=" << widened(5, 3, m.factor) << "×" << widened(10, 2, m.m2 / 1.0e6f)
                 << "×10^3/" << widened(10, 2, m.nn / 1000.0f) << "+" << widened(5, 1, m.ea) << "=" << ei_f
                 << "mm, N×ei=" << demand_f << "kN·m" << endl;
}

}  // namespace

void next_rules_line(const BarsRules& from, const BarsRules& to, int largest) {
  if (to.spaced) {
    thicker_bars_line(largest);
  } else if (from.spaced) {
    calc_book() << R"(按净距不小于50mm(GB50010-2010第9.3.1条)选配的钢筋均未能承受作用力,\ 以下选配不计净距\\[9pt])" << endl;
    brief_report() << " 按净距不小于50mm(GB50010-2010第9.3.1条)选配的钢筋均未能承受作用力, 以下选配不计净距" << endl;
  }
}

int fitting_count(int a, std::span<const int> diameters) {
  int n = 0;
  while (n < static_cast<int>(diameters.size()) && cover_fits(a, diameters[static_cast<std::size_t>(n)])) ++n;
  return n;
}

int half_of_circle(int count) { return count / 2; }

bool spaced_on_circle(float rs, int count, int d) {
  return clear_spacing_on_circle(rs, count, static_cast<float>(d)) >= kColumnClearSpacing;
}

bool fewer_larger_bars(const CircleSection& s, CircleBars& bars, std::span<const int> diameters,
                       std::span<const float> areas, float area, bool above, float most) {
  for (int n = bars.count - 1; n >= kFewestCircleBars; --n) {
    for (size_t j = 0; j < areas.size(); ++j) {
      const float total = static_cast<float>(n) * areas[j];
      if (above ? !(total > area) : total < area) continue;
      // Larger bars of this count stand closer still, and give more steel.
      if (total > most || !spaced_on_circle(s.rs, n, diameters[j])) break;
      const CircleBars fewer{n, static_cast<int>(j)};
      if (beyond(s, fewer, diameters, areas, most)) continue;
      bars = fewer;
      return true;
    }
  }
  return false;
}

void fewer_bars_line(float rs, int count, int d, int fewer, int larger) {
  const float clear = clear_spacing_on_circle(rs, count, static_cast<float>(d));
  const int places = decimals_below(clear, kColumnClearSpacing, 1);
  const Field shown = widened(places + 3, places, clear);
  calc_book() << N(2, count) << "根" << I(2, d) << R"(mm钢筋在$r_s=)" << widened(6, 1, rs) << R"(mm$的圆周上净距$)" << shown
              << R"(mm<50mm$(GB50010-2010第9.3.1条),\ 改配)" << N(2, fewer) << "根" << I(2, larger) << R"(mm钢筋\\[9pt])" << endl;
  brief_report() << " " << N(2, count) << "根" << I(2, d) << "mm钢筋在rs=" << widened(6, 1, rs) << "mm的圆周上净距" << shown
                 << "mm＜50mm(GB50010-2010第9.3.1条), 改配" << N(2, fewer) << "根" << I(2, larger) << "mm钢筋" << endl;
}

void estimate_beyond_the_circle_line(float rs, int count, int d, const char* rule) {
  const float clear = clear_spacing_on_circle(rs, count, static_cast<float>(d));
  const int places = decimals_below(clear, kColumnClearSpacing, 1);
  const Field shown = widened(places + 3, places, clear);
  calc_book() << "估算配筋" << N(2, count) << "根" << I(2, d) << R"(mm钢筋在$r_s=)" << widened(6, 1, rs) << R"(mm$的圆周上净距$)" << shown
              << R"(mm<50mm$(GB50010-2010第9.3.1条),\ 由最小配筋起按)" << rule << R"(配筋\\[9pt])" << endl;
  brief_report() << " 估算配筋" << N(2, count) << "根" << I(2, d) << "mm在rs=" << widened(6, 1, rs) << "mm的圆周上净距" << shown
                 << "mm＜50mm(GB50010-2010第9.3.1条)，由最小配筋起按" << rule << "配筋" << endl;
}

std::string circle_spacing_not_met(float rs, int count, int d) {
  const float clear = clear_spacing_on_circle(rs, count, static_cast<float>(d));
  if (clear >= kColumnClearSpacing) return {};
  const int places = decimals_below(clear, kColumnClearSpacing, 1);
  const Field centres = widened(places + 3, places, clear + static_cast<float>(d));
  // Bars whose centres stand closer than their diameter overlap: they do not fit the circle.
  if (clear < 0.0f) {
    const Field closer = apart(places + 3, places, clear + static_cast<float>(d), static_cast<float>(d));
    calc_book() << N(2, count) << "根" << I(2, d) << R"(mm钢筋在$r_s=)" << widened(6, 1, rs) << R"(mm$的圆周上,\ 中距$2r_s\sin(\pi/n)=)"
                << closer << "mm<d=" << I(2, d) << R"(mm$,\ 钢筋放不下,\ 不满足GB50010-2010第9.3.1条\\[9pt])" << endl;
    brief_report() << " " << N(2, count) << "根" << I(2, d) << "mm钢筋在rs=" << widened(6, 1, rs) << "mm的圆周上, 中距2rs×sin(π/n)="
                   << closer << "mm＜d=" << I(2, d) << "mm, 钢筋放不下, 不满足GB50010-2010第9.3.1条" << endl;
    return "钢筋放不下,不满足9.3.1条";
  }
  const Field shown = widened(places + 3, places, clear);
  calc_book() << N(2, count) << "根" << I(2, d) << R"(mm钢筋在$r_s=)" << widened(6, 1, rs) << R"(mm$的圆周上,\ 中距$2r_s\sin(\pi/n)=)"
              << centres << R"(mm$,\ 净距$)" << shown << R"(mm<50mm$,\ 不满足GB50010-2010第9.3.1条\\[9pt])" << endl;
  brief_report() << " " << N(2, count) << "根" << I(2, d) << "mm钢筋在rs=" << widened(6, 1, rs) << "mm的圆周上, 中距2rs×sin(π/n)="
                 << centres << "mm, 净距" << shown << "mm＜50mm, 不满足GB50010-2010第9.3.1条" << endl;
  // The result line takes the number in its narrowest field that keeps its leading digit
  // (0.0, not .0), without the blanks of the report's.
  return Line() << "钢筋净距" << widened(places + 2, places, clear) << "mm<50mm,不满足9.3.1条";
}

CircleCapacity circle_capacity(const CircleSection& s, float as, float nn) {
  CircleCapacity c;
  if (force(s, as, 1.0f) < nn) return c;
  c.held = true;
  float lo = 0.0f;
  float hi = 1.0f;
  for (int k = 0; k < kCapacityHalvings; ++k) {
    const float mid = 0.5f * (lo + hi);
    if (mid == lo || mid == hi) break;
    if (force(s, as, mid) < nn) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  c.alpha = hi;
  c.mu = moment(s, as, c.alpha);
  return c;
}

std::string circle_rules_missed(const CircleSection& s, const CircleDemand& m, float as) {
  const bool appendix_met = appendix_holds(s, m, as);
  const bool axial_met = axial_holds_for(s, m, as);
  if (!appendix_met && !axial_met) return std::string("附录") + appendix(s) + "和第6.2.15条";
  if (!axial_met) return "第6.2.15条";
  return std::string("附录") + appendix(s);
}

bool check_circle_bars(const CircleSection& s, const CircleDemand& m, CircleBars& bars,
                       std::span<const int> diameters, std::span<const float> areas, bool tell,
                       const std::function<void()>& explain, bool* spacing_stopped) {
  const auto total = [&](const CircleBars& b) { return static_cast<float>(b.count) * areas[static_cast<size_t>(b.index)]; };
  const auto enough = [&](const CircleBars& b) { return appendix_holds(s, m, total(b)) && axial_holds_for(s, m, total(b)); };
  const bool given_enough = enough(bars);
  if (!tell && given_enough) return true;

  if (explain) explain();
  heading(s, m);
  if (axial_check_governs(m.axial, s.fc, s.area, m.nn)) axial_check_heading(m.axial);
  carries(s, m, bars, diameters, areas);
  if (given_enough) return true;
  const std::string given_missed = circle_rules_missed(s, m, total(bars));
  // The walk: only the arrangement that carries the load (or the last within 5 %) is
  // written.
  for (int k = 0; k < kMostArrangements; ++k) {
    CircleBars next = bars;
    if (!next_arrangement(s, next, diameters, areas, 0.05f * s.area)) {
      if (k > 0) carries(s, m, bars, diameters, areas);
      if (stopped_by_spacing(s, bars, diameters, areas)) {
        if (spacing_stopped != nullptr) *spacing_stopped = true;
        return false;
      }
      const std::string missed = circle_rules_missed(s, m, total(bars));
      calc_book() << R"(配筋率达5\%仍不满足)" << missed << R"(，请加大截面再算\\[9pt])" << endl;
      brief_report() << " 配筋率达5%仍不满足" << missed << "，请加大截面再算" << endl;
      return false;
    }
    bars = next;
    if (enough(bars)) {
      carries(s, m, bars, diameters, areas);
      const int d = diameters[static_cast<size_t>(bars.index)];
      calc_book() << "所配纵筋不满足" << given_missed << "，增配为" << N(2, bars.count) << "根" << I(2, d)
                  << R"(mm直径钢筋\\[9pt])" << endl;
      brief_report() << " 所配纵筋不满足" << given_missed << "，增配为" << N(2, bars.count) << "根" << I(2, d)
                     << "mm直径钢筋" << endl;
      return true;
    }
  }
  const std::string missed = circle_rules_missed(s, m, total(bars));
  calc_book() << "增配钢筋试算" << I(5, kMostArrangements) << R"(次仍不满足)" << missed << R"(，请加大截面再算\\[9pt])" << endl;
  brief_report() << " 增配钢筋试算" << I(5, kMostArrangements) << "次仍不满足" << missed << "，请加大截面再算" << endl;
  return false;
}

namespace {

// Nu of 6.2.25-1 for the bars of area `as`, with its lines; whether it reaches nt.
bool carries_tension(const CircleSection& s, float nt, float e0, const CircleBars& bars, std::span<const int> diameters,
                     std::span<const float> areas) {
  const float as = static_cast<float>(bars.count) * areas[static_cast<size_t>(bars.index)];
  const int d = diameters[static_cast<size_t>(bars.index)];
  const float nu0 = s.fy * as;
  const float mu = circle_capacity(s, as, 0.0f).mu;
  const float nu = mu > 0.0f ? 1.0f / (1.0f / nu0 + e0 / mu) : 0.0f;
  const bool enough = !(nt > nu);
  calc_book() << N(3, bars.count) << "根" << I(2, d) << R"(mm钢筋,\ $A_s=)" << widened(8, 1, as) << R"(mm^2,\ N_{u0}=f_yA_s=)"
              << widened(9, 1, nu0 / 1000.0f) << R"(kN,\ M_u=)" << widened(9, 2, mu / 1.0e6f)
              << R"(kN\bullet m,\ N_u=\frac{1}{\frac{1}{N_{u0}}+\frac{e_0}{M_u}}=)" << widened(9, 1, nu / 1000.0f)
              << (enough ? R"(kN\geq N$,\ 满足\\[9pt])" : R"(kN<N$,\ 不满足\\[9pt])") << endl;
  brief_report() << " " << N(2, bars.count) << "根" << I(2, d) << "mm As=" << widened(8, 1, as) << " Nu0=" << widened(9, 1, nu0 / 1000.0f)
                 << "kN Mu=" << widened(9, 2, mu / 1.0e6f) << "kN·m Nu=" << widened(9, 1, nu / 1000.0f) << "kN"
                 << (enough ? " 满足" : " 不满足") << endl;
  return enough;
}

}  // namespace

bool check_circle_bars_in_tension(const CircleSection& s, float nt, float m, CircleBars& bars,
                                  std::span<const int> diameters, std::span<const float> areas, bool* spacing_stopped) {
  const float e0 = m / nt;
  calc_book() << "按GB50010-2010第6.2.25条验算所配纵筋：$e_0=M/N=" << widened(9, 1, e0)
              << R"(mm$,\ $M_u$按附录)" << appendix(s) << R"(取$N=0$计算\\[9pt])" << endl;
  brief_report() << " 按GB50010-2010第6.2.25条验算: e0=M/N=" << widened(9, 1, e0) << "mm, Mu按附录" << appendix(s) << "取N=0计算"
                 << endl;
  if (carries_tension(s, nt, e0, bars, diameters, areas)) return true;
  for (int k = 0; k < kMostArrangements; ++k) {
    if (!next_arrangement(s, bars, diameters, areas, 0.05f * s.area)) {
      if (stopped_by_spacing(s, bars, diameters, areas)) {
        if (spacing_stopped != nullptr) *spacing_stopped = true;
        return false;
      }
      calc_book() << R"(配筋率达5\%仍不满足第6.2.25条，请加大截面再算\\[9pt])" << endl;
      brief_report() << " 配筋率达5%仍不满足第6.2.25条，请加大截面再算" << endl;
      return false;
    }
    if (carries_tension(s, nt, e0, bars, diameters, areas)) {
      const int d = diameters[static_cast<size_t>(bars.index)];
      calc_book() << "所配纵筋不满足第6.2.25条，增配为" << N(2, bars.count) << "根" << I(2, d) << R"(mm直径钢筋\\[9pt])"
                  << endl;
      brief_report() << " 所配纵筋不满足第6.2.25条，增配为" << N(2, bars.count) << "根" << I(2, d) << "mm直径钢筋" << endl;
      return true;
    }
  }
  return false;
}

}  // namespace zoq
