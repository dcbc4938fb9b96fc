#pragma once
// What the designs of the two openings share (GB 50906-2013, Appendix P): the chords
// above and below the opening, the size rules of the chords, the pair of chord forces
// that carries the moment at the opening and the axial force that the compression
// chord's stirrups may count on. Each step computes its value and writes its own lines.
#include <string>

#include "modules/materials.h"
#include "openings/openings.h"
#include "text/fortran.h"

namespace zoq::opening {

// The values of one beam with an opening that the steps share.
struct OpeningBeam {
  const HrVars& v;
  Materials m;    // fc, ft of the concrete; fy and ξb of the longitudinal bars
  float fyv = 0;      // the stirrups in shear: their strength, at most 360 (4.2.3)
  float fyv_bar = 0;  // their strength as bars, 435 for grade 500
  float hc = 0;   // the compression chord above the opening, (h - hh)/2 + e, mm
  float ht = 0;   // the tension chord below it, mm
  float hc0 = 0;  // hc - a, mm

  explicit OpeningBeam(const HrVars& in);
  float b() const { return static_cast<float>(v.IB); }
  float h() const { return static_cast<float>(v.IH); }
  float a() const { return static_cast<float>(v.IA); }
};

// The size rules of the opening that it does not meet: how many, and their short names
// for the result field ("Lh/H>1.60;Lh/Hh>4.00").
struct SizeRules {
  int count = 0;
  std::string names;
  void broken(const char* name);
};

// The chords of at least 150 mm: a line in both files for each that is lower, counted
// and named in `rules`.
void short_chords(const OpeningBeam& o, SizeRules& rules);

// A ratio of the opening beyond its limit: a line in both files with its value
// ("Lh/H=1.667＞1.60"), counted and named in `rules` ("Lh/H>1.60").
// `above`: the ratio is above the limit (else below it).
void ratio_beyond(const char* name, const char* tex, float value, bool above, float limit, SizeRules& rules);

// The size of the opening does not allow the calculation: a line in both files and in
// the result field, which names the rules not met. The caller closes the files.
void size_refused(const SizeRules& rules);

// The heading of the vertical stirrups and inclined bars beside the opening.
void side_bars_heading();

// The chord forces Nc = Nt of the moment at the opening's centre (P.0.4-3), N; the book
// lines.
float chord_force(const OpeningBeam& o);

// The axial force that the compression chord's stirrups may count on: Nc, at most
// 0.3 fc b hc, N. `label` starts the brief-report line of 0.3 fc b hc.
float counted_axial_force(const OpeningBeam& o, float nc, const char* label);

// An area of bars or stirrups in an F6.1 field (or as wide as `width`) of a result; a
// negative area means that the concrete alone suffices, and the bars or stirrups follow
// the detailing rules: "按构造".
Field area_or_detailing(float as, int width = 6);

}  // namespace zoq::opening
