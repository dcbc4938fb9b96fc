#pragma once
// Every column against GB 50010 6.2.15 and 6.2.4, worked out here from the clauses alone
// with the figures of each calculation (the dialog's fields as typed, the bars or the
// capacity that the brief report and the result lines print), never from a module's own φ
// or capacity:
//   - 6.2.15-1: N ≤ 0.9 φ (fc A + f'y A's), A's all the longitudinal bars and A the net
//     area A − A's where they pass 3 % of A (the note); φ of Table 6.2.15 by the module's
//     own length over b, d or i, linear between the points of the table and its last value
//     beyond it; f'y of the bars in compression, 400 for those of 500 (4.2.3); fc of Table
//     4.1.4-1. A seismic design holds γRE N to it (Table 11.1.6: 0.75 below an axial ratio
//     N/(fc A) of 0.15, else 0.80), which the modules that take N itself meet a fortiori.
//     6.2.17 asks it of every eccentric member out of the plane of bending, and the circles,
//     rings and biaxial designs are held to it as axial members. A design's bars carry N; a
//     check's capacity printed is not above it; a check of the moment prints no moment where
//     N passes it, nor a check of given bars "足够"; a spiral column's capacity is not above
//     1.5 times it (6.2.16), and not above it where l0/d passes 12.
//   - 6.2.4-4: ζc = 0.5 fc A/N, at most 1 (a quotient printed above 1 stands for 1), N
//     the design's axial force as given (not γRE N: 11.1.6 puts γRE on the capacity), or the
//     capacity found in the plane where a check finds N (209).
// Each figure is taken with the half of its last printed digit in the design's favour.
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::column_axial {

// The columns of Table 6.2.15: l0/b of a rectangle, l0/d of a circle, l0/i of any section.
enum class Slenderness { B, D, I };

// φ of Table 6.2.15 at l0 over b, d or i.
double phi_of(Slenderness by, double ratio);

// Nu = 0.9 φ (fc Ac + f'y A's) (N), Ac = A − A's where A's passes 3 % of A.
double capacity(double phi, double fc, double area, double fyp, double bars);

// One calculation as the clauses see it.
struct Column {
  double n = 0;           // the force held to 6.2.15 (N): γRE N in a seismic design
  double phi = 1;
  double fc = 0, fyp = 0;
  double area = 0;        // A (mm²)
  double bars = 0;        // all the longitudinal bars (mm²)
  double most = 1;        // the capacity allowed as a multiple of 6.2.15's (1.5 for a spiral)
  enum Kind { Bars, Capacity, Carried } kind = Bars;
  double printed = 0;     // Capacity: the capacity printed (N)
  // ζc printed and the force it is worked with (N, 0: none printed).
  double zeta = -1, zeta_n = 0;
};

struct Fault {
  std::string what;
  double needed = 0;
  double found = 0;
};

struct Outcome {
  int compared = 0;  // calculations held to 6.2.15
  int past_3 = 0;    // of them, bars past 3 %
  int zeta = 0;      // ζc compared
  std::vector<Fault> faults;
};

// The clauses for one calculation.
Outcome check(const Column& c);

// One calculation of `module`: its brief report (UTF-8) and its fields.
Outcome compare(int module, const std::string& report, const provision::Fields& fields);

bool has_rule(int module);

// The settings calculated beside the spread: the lengths from stocky to slender, the bars
// either side of 3 %, the moments from none to large, seismic and not.
std::vector<provision::FurtherSetting> further_settings(int module);

// A fault found on main and left to its family's mend; a mend that meets it takes its entry
// off.
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
};
const std::vector<Known>& known();
const Known* known_fault(int module, const std::string& setting, const std::string& what);

}  // namespace zoq::column_axial
