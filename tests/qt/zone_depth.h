#pragma once
// The bars of an eccentric design against GB 50010 6.2.17 and 6.2.14 (6.2.18 for an I
// section, 6.2.23 in tension): the bars a design gives, As and A's, carry its N at its
// eccentricity, worked out here from the clauses alone with the figures its brief report
// prints (the section, the strengths, N, ei after the second-order effects, the bars) and
// never from the design's own equations of the bars:
//   - the depth of the compression zone that the bars themselves give, from the force
//     equation (6.2.17-1, 6.2.23-1): α1 fc b x = N − f'y A's + fy As (the flange b'f over
//     h'f first in an I section), N taken in tension with the other sign;
//   - x at least 2a' (6.2.17-3): N e ≤ α1 fc b x (h0 − x/2) + f'y A's (h0 − a'),
//     e = ei + h/2 − a (e0 − h/2 + a in tension);
//   - x below 2a': the compression bars do not reach f'y, and the bars carry N about them
//     (6.2.14): N e' ≤ fy As (h0 − a'), e' = ei − h/2 + a' (e0 + h/2 − a' in tension); or,
//     the compression bars not counted, the zone of the tension bars alone meets 6.2.17-2;
//   - small eccentric tension (e0 within h/2 − a): N e' ≤ fy As (h0 − a') and
//     N e ≤ f'y A's (h0 − a) (6.2.23-1, 6.2.23-2).
// A seismic design takes γRE N (11.1.6: 0.75 in compression below an axial ratio
// N/(fc A) of 0.15, else 0.80; 0.85 in tension). A zone beyond ξb h0 (small eccentric
// compression, 6.2.17 with σs of 6.2.8) is not read here. Each figure is taken with the half of its last printed digit in the design's favour.
// Read: the rectangular columns (205 in tension, 207, 208 with its tension, 218), the I
// sections (211 with its tension, 219) and the compression chord of a rectangular web
// opening (1301, b × hc under Nc and e0c + ea, As1 = As2). Not read: the biaxial designs
// (212, 213, 220) choose their bars by 6.2.21 from the capacities Nux and Nuy of the bars
// placed, which the capacity property works out again; a wall (901) is taken by 6.2.19 with
// its distributed web bars.
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::zone_depth {

// An eccentric member as a design prints it: N (N, compression positive), ei in
// compression or e0 in tension (mm), the section (mm; a flange b'f × h'f on the compressed
// face, none where bf is 0), the strengths (N/mm²) and the bars (mm²).
struct Member {
  double n = 0;
  double e = 0;
  double b = 0, h = 0, h0 = 0, a = 0, ap = 0;
  double bf = 0, hf = 0;
  double fc = 0, alpha1 = 1, fy = 0, fyp = 0, xib = 0;
  double as = 0, asp = 0;
  double gamma_re = 1;  // γRE of a seismic design (Table 11.1.6), which multiplies N
};

struct Fault {
  std::string what;
  double needed = 0;  // N·mm
  double found = 0;   // N·mm
};

struct Outcome {
  int compared = 0;  // calculations whose bars were held to the clauses
  int shallow = 0;   // those of them whose zone is shallower than 2a'
  std::vector<Fault> faults;
};

// The clauses above for one member: whether it was compared (not beyond ξb h0), whether
// its zone is below 2a', and the rule it fails, if any.
Outcome check(const Member& m);

// The bars of one calculation of `module`: its brief report (UTF-8) and its fields.
Outcome compare(int module, const std::string& report, const provision::Fields& fields);

bool has_rule(int module);

// Settings beside the spread at a limit: a design whose zone is 2a' and a millimetre either
// side of it.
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

}  // namespace zoq::zone_depth
