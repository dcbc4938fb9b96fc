#pragma once
// What the wall design's calculation and its two normal-section routines share.
#include <algorithm>
#include <cmath>
#include <string>

#include "modules/materials.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"
#include "walls/wall.h"

namespace zoq::wall {

// Seismic design: the grades one to four (NF 1-4); NF 5 is non-seismic.
inline bool seismic(const WallVars& v) { return v.NF <= 4; }

// The flange at the compression end takes part only when it is thicker than 1 mm.
inline bool compression_flange(const WallVars& v) { return v.HFB > 1.0f; }

// The factored axial force γN in N: 0.85 N (γRE) in seismic design, γ0 N otherwise.
inline float factored_force(const WallVars& v) {
  const float nn = 1000.0f * v.N;
  return seismic(v) ? 850.0f * v.N : v.CIM * nn;
}

// γN times an eccentricity e0 + `lever` of the axial force, in N·mm, formed from the
// moment so that it stays finite in pure bending: N e0 = |M| for N > 0.
inline float factored_moment(const WallVars& v, float lever) {
  const float gamma = seismic(v) ? 0.85f : v.CIM;
  return gamma * (std::fabs(v.M) * 1.0e6f + 1000.0f * v.N * lever);
}

// Pure bending: N = 0, where e0 = M/N has no finite value and N e stands for |M|.
inline bool pure_bending(const WallVars& v) { return v.N == 0.0f; }

// An eccentricity for its field, written wider where it does not fit (a small N with
// a large M gives an eccentricity of kilometres).
// Mended: an eccentricity of pure bending was a row of asterisks and one that did not fit
// its field was one too; pure bending now has lines of its own (pure_bending_lines) and
// never reaches this field.
inline Field eccentricity(int w, int d, float e) { return widened(w, d, e); }

// N e in a substituted book line: "N\times e" with their values (N in wn digits, e in
// we), or in pure bending the moment |M| in N·mm that N e stands for.
inline std::string force_times_eccentricity(int wn, int we, float e, const WallVars& v) {
  if (pure_bending(v)) return widened(wn + we, 0, std::fabs(v.M) * 1.0e6f).text;
  return widened(wn, 0, 1000.0f * v.N).text + R"(\times)" + eccentricity(we, 1, e).text;
}

// The lines of pure bending in place of those of e0, ei and e: N e = |M| for every
// eccentricity that adds a lever to e0.
inline void pure_bending_lines(const WallVars& v) {
  brief_report() << " N=0, 纯弯: e0=M/N为无穷大, 取N×e=|M|=" << widened(10, 2, std::fabs(v.M)) << "kN-m" << endl;
  calc_book() << R"($N=0$,\ 纯弯:\ $e_0=M/N$为无穷大,\ 取$Ne=|M|=)" << widened(10, 2, std::fabs(v.M))
              << R"(kN\bullet m$\\[9pt])" << endl;
}

// An eccentricity from the wall's axis carried to the tension steel: e + h/2 - a, as
// e = ei + h/2 - a of GB 50010 6.2.17-3 (JGJ 3-2010 7.2.8: e0 + hw0 - hw/2).
// Mended: e was taken to the compression steel, ei + h/2 - a', which is the tension
// steel's only where a = a'.
inline float to_tension_steel(const WallVars& v, float e) {
  return e + static_cast<float>(v.H) / 2.0f - static_cast<float>(v.IA);
}

// The accidental eccentricity ea: h/30, at least 20 mm.
inline float accidental_eccentricity(int h) { return std::max(20.0f, static_cast<float>(h) / 30.0f); }

// The section area with both flanges and its equivalent thickness Be for the
// out-of-plane check: the moment of inertia about the wall's axis, times 12, over A.
struct Equivalent {
  float area = 0.0f;
  float be = 0.0f;
};
inline Equivalent equivalent_section(const WallVars& v) {
  const float b = static_cast<float>(v.B);
  const float h = static_cast<float>(v.H);
  Equivalent q;
  q.area = static_cast<float>(static_cast<long long>(v.B) * v.H) + (v.BF - b) * v.HF + (v.BFB - b) * v.HFB;
  q.be = b;
  if (v.BF > b || v.BFB > b) {
    // Mended: the second flange entered with the width of the first (bf³ for both); each
    // flange now enters with its own width.
    const float i12 = v.HF * v.BF * v.BF * v.BF + v.HFB * v.BFB * v.BFB * v.BFB + (h - v.HF - v.HFB) * b * b * b;
    q.be = std::sqrt(i12 / q.area);
  }
  return q;
}

// The axial compression ratio μN = N0/(fc A) of the representative gravity load, on the
// section with its flanges (GB 50010 11.7.16).
inline float gravity_axial_ratio(const WallVars& v, float fc) {
  return v.N0 * 1000.0f / (fc * equivalent_section(v).area);
}

// The shaded zone of a plain (rectangular) end. A constrained boundary element of seismic
// grades one to three is lc long along the wall, by GB 50010 Table 11.7.18 (JGJ 3-2010
// Table 7.2.15, the rows of intensities 7 and 8): 0.15 hw while μN is not above 0.3
// (grade one) or 0.4 (grades two and three), 0.20 hw above; its shaded part is
// max(bw, lc/2, 400) long (Figure 11.7.18 a). A constructional element, and grade four or
// a wall without seismic design, which the table has no row for, take max(bw, 400).
struct PlainEnd {
  bool by_table = false;  // a constrained element of grades one to three
  float mu = 0.0f;        // μN
  float limit = 0.0f;     // the ratio that divides the table's columns
  float factor = 0.0f;    // lc / hw
  float lc = 0.0f;        // mm
  float length = 0.0f;    // the shaded length, mm
};
inline PlainEnd plain_end(const WallVars& v, float fc) {
  PlainEnd p;
  const float b = static_cast<float>(v.B);
  p.length = std::max(b, 400.0f);
  if (v.KY != 1 || v.NF < 1 || v.NF > 3) return p;
  p.by_table = true;
  p.mu = gravity_axial_ratio(v, fc);
  p.limit = v.NF == 1 ? 0.3f : 0.4f;
  p.factor = p.mu > p.limit ? 0.20f : 0.15f;
  p.lc = p.factor * static_cast<float>(v.H);
  p.length = std::max(p.length, p.lc / 2.0f);
  return p;
}

}  // namespace zoq::wall
