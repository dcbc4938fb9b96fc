#pragma once
// The capacity of a column section whose bars lie evenly on a circle, by GB 50010
// Appendix E (E.0.4 a solid circle, E.0.3 a ring), and the check of the bars that a
// design has chosen against the axial force at its eccentricity e_i = e0 + ea (6.2.17),
// and against it as an axial member (6.2.15, columns/axial_member.h):
// while the bars fall short, the next arrangement of the bar rules is taken (the next
// listed bar at the same count; past the largest bar, or where it would pass 5 %, two
// bars more), within the largest ratio of 5 % (9.3.1). The designs of modules 214, 221 and 216 use it.
#include <functional>
#include <span>
#include <string>

#include "columns/axial_member.h"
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
  // The walk keeps the bars 50 mm apart in the clear on their circle (GB 50010 9.3.1-1),
  // taking fewer, larger bars where more of them would stand closer.
  bool spaced = false;
  // The least area of the bars of one half of the circle, mm² (GB 50010 Table 8.5.1, the
  // side of a member in tension); 0 where the design asks none.
  float least_half = 0.0f;
};

// The fewest bars of a circle (GB 50010 9.3.1: 圆柱中纵向钢筋不应少于6根).
inline constexpr int kFewestCircleBars = 6;

// The bars of one side of a circle of `count` bars (GB 50010 Table 8.5.1, note 4: of bars
// along the perimeter, those of one of the two halves facing the force): half of them,
// the fewer half of an odd count, which a line through the centre leaves on one side.
int half_of_circle(int count);

// Whether `count` bars of d mm, their centres evenly on a circle of radius rs (mm), keep
// the clear spacing of GB 50010 9.3.1-1 (50 mm), measured on the chord between two
// neighbours.
bool spaced_on_circle(float rs, int count, int d);

// What the section gives for the bars `as` (mm²) under the force nn (N).
struct CircleCapacity {
  bool held = false;   // nn within α1 fc A + fy As, the force at α = 1
  float alpha = 0.0f;  // the relative angle of the compression zone
  float mu = 0.0f;     // the moment that the section takes with nn, N·mm
};

// α from the force equation (E.0.4-1 or E.0.3-1, by halving, at most 60 times) and the
// moment of E.0.4-2 or E.0.3-2 at that α.
CircleCapacity circle_capacity(const CircleSection& s, float as, float nn);

// The load of the check: N and e_i = Cm ηns M2 / N + ea; and the column as an axial
// member of 6.2.15, which the bars carry N as too (φ 0: not asked).
struct CircleDemand {
  float nn = 0.0f;      // N, compression
  float factor = 1.0f;  // Cm ηns of 6.2.4, not below 1.0
  float m2 = 0.0f;      // the end moment M2, N·mm
  float ea = 0.0f;      // the accidental eccentricity of 6.2.5, mm
  AxialCheck axial;
};

// The bars: `count` bars of the listed diameter at `index` of the bar tables.
struct CircleBars {
  int count = 0;
  int index = 0;
};

// Fewer, larger bars where more of them would not keep their clear spacing on the circle
// (GB 50010 9.3.1-1): of the counts below that of `bars` down to six, the first that
// holds, 50 mm apart, the smallest listed bar giving at least `area` (mm²; more than it
// where `above`) within `most` and the least half of the section. False, the bars as they
// were, where none does.
bool fewer_larger_bars(const CircleSection& s, CircleBars& bars, std::span<const int> diameters,
                       std::span<const float> areas, float area, bool above, float most);

// The line of a design whose `count` bars of d mm would stand closer than 50 mm in the
// clear on the circle of radius rs (mm), before it takes `fewer` bars of `larger` mm.
void fewer_bars_line(float rs, int count, int d, int fewer, int larger);

// The line of a design whose estimate, `count` bars of d mm, would stand closer than 50 mm
// in the clear on the circle of radius rs (mm), and no fewer larger bars give its area:
// the bars are then chosen from the least up by the check of `rule` ("附录E.0.4",
// "附录E.0.3", "第6.2.25条").
void estimate_beyond_the_circle_line(float rs, int count, int d, const char* rule);

// Bars on a circle of radius rs (mm) that do not keep the clear spacing of GB 50010
// 9.3.1-1: a line in both files and the words of a result line ("钢筋净距48.9mm<50mm,不满足
// 9.3.1条"); nothing written and "" where they do.
std::string circle_spacing_not_met(float rs, int count, int d);

// What bars of total area as (mm²) do not meet of the check: "附录E.0.4" (the moment at N
// e_i, or "附录E.0.3" of a ring), "第6.2.15条" (N as an axial member), or both ("附录E.0.4和
// 第6.2.15条"); the appendix where they meet both.
std::string circle_rules_missed(const CircleSection& s, const CircleDemand& m, float as);

// The check of the bars, with their next arrangements while they fall short: the moment of
// the appendix at N e_i and, where the demand names the column as an axial member, N by
// 6.2.15 (each arrangement by its own ratio), filtered together. The lines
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

// The bars that one choice of a design may take: the first `listed` diameters of its
// tables, kept 50 mm apart in the clear on their circle or not.
struct BarsRules {
  int listed = 0;
  bool spaced = true;
};

// The lines of a design that found no bars under `from` to carry the load and goes on
// under `to` (the diameters `largest` mm at most where `from` takes fewer of them).
void next_rules_line(const BarsRules& from, const BarsRules& to, int largest);

// The bars of a circular or annular design against the cover of GB 50010 8.2.1-1 (the
// `fitting` first diameters fit it, on every face) and the clear spacing of 9.3.1-1:
// chosen first among the bars that fit, more of them where a thicker one would give the
// area, 50 mm apart in the clear; where none of them carries the load, among all bars 50
// mm apart (the result then naming the cover and what it needs); where none of those
// either, among the bars that fit without the spacing (or all, where none fits), the
// result naming the spacing. `choose(rules, again)` is one choice, `again` for each after
// the first. False where the calculation has ended without bars.
template <class Choose>
bool bars_of_the_rules(int fitting, std::span<const int> diameters, Choose choose) {
  const int all = static_cast<int>(diameters.size());
  BarsRules stages[3];
  int count = 0;
  if (fitting > 0 && fitting < all) stages[count++] = {fitting, true};
  stages[count++] = {all, true};
  stages[count++] = {fitting > 0 ? fitting : all, false};
  for (int i = 0; i < count; ++i) {
    if (i > 0) next_rules_line(stages[i - 1], stages[i], diameters[static_cast<std::size_t>(fitting > 0 ? fitting - 1 : 0)]);
    const BarsStage stage = choose(stages[i], i > 0);
    if (stage != BarsStage::short_of) return stage == BarsStage::carried;
  }
  return false;
}

}  // namespace zoq
