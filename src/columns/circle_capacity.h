#pragma once
// The capacity of a column section whose bars lie evenly on a circle, by GB 50010
// Appendix E (E.0.4 a solid circle, E.0.3 a ring), and the check of the bars that a
// design has chosen against the axial force at its eccentricity e_i = e0 + ea (6.2.17):
// while the bars fall short, the next arrangement of the bar rules is taken (the next
// listed bar at the same count; past the largest bar, or where it would pass 5 %, two
// bars more), within the largest ratio of 5 % (9.3.1). The designs of modules 214, 221 and 216 use it.
#include <functional>
#include <span>

#include "columns/common.h"

namespace zoq {

// The section as the formulas of Appendix E take it.
struct CircleSection {
  bool ring = false;    // E.0.3 with the inner radius r1; else E.0.4
  float r = 0.0f;       // the outer radius (r2 of a ring), mm
  float r1 = 0.0f;      // the inner radius of a ring, mm
  float rs = 0.0f;      // the radius of the bar circle, mm
  float area = 0.0f;    // the area A of the concrete, mm²
  float alpha1 = 1.0f;  // α1 of the stress block
  float fc = 0.0f;      // N/mm²
  float fy = 0.0f;      // N/mm², f'y alike
  // The walk keeps the bars 50 mm apart in the clear along their circle (GB 50010 9.3.1),
  // as a design does that takes more bars of a thinner diameter for the cover of 8.2.1.
  bool spaced = false;
};

// The bars of d mm that a circle of radius rs (mm) holds 50 mm apart in the clear, their
// centres on it (GB 50010 9.3.1): the most n with 2 rs sin(π/n) ≥ d + 50.
int bars_on_circle(float rs, int d);

// What the section gives for the bars `as` (mm²) under the force nn (N).
struct CircleCapacity {
  bool held = false;   // nn within α1 fc A + fy As, the force at α = 1
  float alpha = 0.0f;  // the relative angle of the compression zone
  float mu = 0.0f;     // the moment that the section takes with nn, N·mm
};

// α from the force equation (E.0.4-1 or E.0.3-1, by halving, at most 60 times) and the
// moment of E.0.4-2 or E.0.3-2 at that α.
CircleCapacity circle_capacity(const CircleSection& s, float as, float nn);

// The load of the check: N and e_i = Cm ηns M2 / N + ea.
struct CircleDemand {
  float nn = 0.0f;      // N, compression
  float factor = 1.0f;  // Cm ηns of 6.2.4, not below 1.0
  float m2 = 0.0f;      // the end moment M2, N·mm
  float ea = 0.0f;      // the accidental eccentricity of 6.2.5, mm
};

// The bars: `count` bars of the listed diameter at `index` of the bar tables.
struct CircleBars {
  int count = 0;
  int index = 0;
};

// The check of the bars, with their next arrangements while they fall short. The lines
// (both files) are written when the bars given fall short or when `tell` asks for them,
// after those of `explain` (how the caller formed the load, where the caller's own lines
// do not say it); bars given that carry the load write nothing. False, with its line,
// when no arrangement within 5 % carries the load; the bars are then the last ones tried.
// Where the section keeps its bars spaced and what the circle holds stops the walk short of
// 5 %, no closing line is written and `spacing_stopped` (where given) is set.
bool check_circle_bars(const CircleSection& s, const CircleDemand& m, CircleBars& bars,
                       std::span<const int> diameters, std::span<const float> areas, bool tell,
                       const std::function<void()>& explain = {}, bool* spacing_stopped = nullptr);

// The check of the bars under an axial tension nt (N) at the moment m (N·mm), GB 50010
// 6.2.25-1: nt ≤ 1 / (1/Nu0 + e0/Mu), Nu0 = fy As of every bar, e0 = m / nt, Mu the moment
// that Appendix E (E.0.4-1 and E.0.4-2, or E.0.3 for a ring) gives the section without an
// axial force; while the bars fall short, their next arrangements. Writes its lines, the
// heading and each arrangement tried. False, with its line, when none within 5 % carries
// nt; the bars are then the last ones tried.
bool check_circle_bars_in_tension(const CircleSection& s, float nt, float m, CircleBars& bars,
                                  std::span<const int> diameters, std::span<const float> areas,
                                  bool* spacing_stopped = nullptr);

// How one choice of a design's bars ends: they carry the load; none of the bars it may
// take does (within 5 % and, for those that fit the cover, what their circle holds); or
// the calculation has ended (its result written, both files closed).
enum class BarsStage { carried, short_of, closed };

// How many of the diameters (ascending, mm) fit the cover a of GB 50010 8.2.1-1: the
// first ones.
int fitting_count(int a, std::span<const int> diameters);

// The bars of a circular or annular design against the cover of GB 50010 8.2.1-1 (a to
// the bars' centres): chosen first among the listed bars that fit a, more of them where a
// thicker one would give the area, 50 mm apart in the clear (9.3.1); where none of them
// carries the load, among all of them, with the line that says so (the result then names
// the clause and the a they need). `choose(listed, again)` is one choice among the first
// `listed` diameters, `again` for a second one. False where the calculation has ended
// without bars.
template <class Choose>
bool bars_of_the_cover(int a, std::span<const int> diameters, Choose choose) {
  const int all = static_cast<int>(diameters.size());
  const int listed = fitting_count(a, diameters);
  if (listed > 0 && listed < all) {
    const BarsStage fitting = choose(listed, false);
    if (fitting != BarsStage::short_of) return fitting == BarsStage::carried;
    thicker_bars_line(diameters[static_cast<std::size_t>(listed - 1)]);
    return choose(all, true) == BarsStage::carried;
  }
  return choose(all, false) == BarsStage::carried;
}

}  // namespace zoq
