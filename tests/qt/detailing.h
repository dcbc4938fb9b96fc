#pragma once
// The detailing rules that a design's or a check's own report or book prints, held to the
// bars, anchors, meshes and spirals it names, each worked out here from the clause and the
// figures printed or typed (never read back from the program's own result of the rule):
//   - a column's bars (201, 212, 213, 214, 216, 220, 221, 401): the ratio of all the bars
//     named not above 5 % (9.3.1-1) and not below the least ratio the report names (Table
//     8.5.1's as taken, the target ratio, and 401's Table 11.4.12-1 with its notes, which is
//     worked out here too); a ratio printed beside the bars is theirs;
//   - a seismic column's ties (401, 501, 503) and a joint core's (301, 302, by 11.6.8 those
//     of the columns' dense zone): the legs each way not farther apart than 11.4.15
//     allows by the grade (200, 250, 300 mm);
//   - a coupling beam's bars (903): the ratio printed in the result is the one of the bars
//     named on b h0, and not above the largest of JGJ 3 7.2.25 by ln/h and the seismic
//     grade;
//   - an embedded part's anchors (1002): the layer spacing z/(n − 1) not below 3 d and
//     45 mm, under shear alone (the layers along the shear) not below 6 d and 70 mm, under
//     shear not above 300 mm (9.7.4);
//   - a corbel designed (1001): its outer edge h1 not below h/3 and 200 mm (9.3.10), its
//     tension bars of grade 400 or 500 (9.3.12, 9.3.13), not below four of 12 mm and not above 0.6 % of b h0 (9.3.12), and where
//     a/h0 is 0.3 or more its bent bars not below half of them and two of 12 mm (9.3.13);
//   - the straight anchor bars of every embedded part (1002-1004): of HRB400 or HPB300
//     (9.7.1), not above 25 mm and in four layers at most (9.7.4);
//   - indirect reinforcement under local compression (707's meshes, 708's spirals): the
//     ratio of the two ways' bars per unit length not above 1.5, the spacing or pitch 30 to
//     80 mm, and the mesh or the spiral's core containing the loaded area (6.6.3);
//   - the meshes under a tendon's plate (711, 712): the core larger than the loaded area
//     (6.6.3) and the volume ratio not below 0.5 % (10.3.8), with the bar's area printed
//     as its diameter's; meshes that count, holding the loaded area within them (the
//     plate b1 × h1, n plates of D side by side), the ratio of their two ways not above 1.5
//     and the spacing 30 to 80 mm (6.6.3);
//   - a column's ties given to the shear check (502, rectangles and circles): the spacing
//     within 400 mm and the least side without seismic design (9.3.2), the dense ends' ties
//     of Table 11.4.12-2 with a grade, and under tension fyv Asv h0 / s not below
//     0.36 ft b h0 (6.3.14, 11.4.8);
//   - an annular column's hoops (504): 9.3.2 without seismic design, the dense ends of
//     grade one with it (Table 11.4.12-2);
//   - a wall's boundary element (1102): the wall not below 140 mm (11.7.12), a constrained
//     element's horizontal bars not below 8 mm (11.7.15), its hoops not farther apart than
//     150 mm up the wall (11.7.18-3, "不宜": a reminder in the brief report suffices) and
//     the horizontal bars counted in ρv at most as 30 % of it (JGJ 3 7.2.15 note).
//     (1101 prints ρv and λv of the hoops given for the engineer to compare, no rule.)
// A rule not met passes where the result lines name it (the words of each rule below).
#include <map>
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::detailing {

using provision::Fields;

struct Fault {
  std::string what;
  double needed = 0;
  double found = 0;
};

struct Outcome {
  int compared = 0;
  std::vector<Fault> faults;
};

// The rules of one calculation of `module`: its brief report (UTF-8) and its fields (the
// inputs and the result lines).
Outcome compare(int module, const std::string& report, const Fields& fields);

// Table 11.4.12-1 for a frame column of seismic grade one (per cent), with its notes: a
// corner column's 1.1, another's 1.0 (the frame structure's), 0.1 more for bars of 335 MPa
// and 0.05 for 400 MPa, 0.1 more above C60.
double grade_one_least_ratio(int steel, bool corner, int concrete);

// JGJ 3 7.2.25: the largest ratio of one face of a coupling beam (per cent): 0.6 up to
// ln/h 1.0, 1.2 up to 2.0, 1.5 up to 2.5 in seismic design, 2.5 otherwise.
double coupling_largest_ratio(double span_ratio, bool seismic);

// Settings calculated beside the spread where a fault that the spread does not reach is
// known, and settings at a limit (just at, below and above it).
std::vector<provision::FurtherSetting> further_settings(int module);

bool has_rule(int module);

// A fault found on main and left to its family's mend: the module, the setting (a spread's
// as the spread names it, or a golden case's name; empty: every calculation of the module
// that misses the rule) and the rule.
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
};

const std::vector<Known>& known();

const Known* known_fault(int module, const std::string& setting, const std::string& what);

}  // namespace zoq::detailing
