#pragma once
// What a design provides against what its own brief report requires: the bars, legs,
// spacings and meshes that a design module chooses, turned into the quantity of each
// requirement that its report prints (an area, Asv/s, a ratio, a spacing limit), and
// compared with it. The figures are read from the report lines (and, where a report
// does not repeat an input such as the number of legs, from the dialog's fields); each
// is taken with the rounding of its printed digits in the design's favour, so that only
// a real shortfall counts. Beside them, every bar, tie and stirrup that a design chooses
// against the least diameter that the clause sets for its member, worked out here from
// the member's own figures (its height, grade, bars and ratio): a beam's stirrups (9.2.9)
// and bars (9.2.1), a column's bars (9.3.1) and ties (9.3.2, Table 11.4.12-2, which
// 11.6.8 gives the joint cores), a seismic beam's end stirrups (Table 11.3.6-2), a wall's
// distributed bars and boundary elements (9.4.4, 11.7.15, 11.7.18, 11.7.19), a coupling
// beam's bars and stirrups (9.4.7, 11.7.11) and diagonals (11.7.10), a corbel's stirrups
// (9.3.13).
#include <map>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace zoq::provision {

// The fields of a dialog: the text of an edit field or a result line, the item chosen
// in a list, "1" or "0" for a check box or radio button.
using Fields = std::map<int, std::string>;

Fields fields_of(const Dialog& d);

// A requirement that the provision does not meet.
struct Shortfall {
  std::string what;  // the requirement, as the rule names it
  double required = 0;
  double provided = 0;
};

// What one calculation of `module` gives against what its brief report (UTF-8) requires:
// how many requirements were compared, and those the provision falls short of.
struct Outcome {
  int compared = 0;
  std::vector<Shortfall> shortfalls;
};
Outcome compare(int module, const std::string& report, const Fields& fields);

// Whether the module designs bars, legs, spacings or meshes and has a rule here.
bool has_rule(int module);

// The golden cases, besides the one played for the module, that the spread starts from
// too: the one played leaves a branch of the design out.
std::vector<std::string> further_bases(int module);

// A setting calculated beside the spread: a golden case with some of its fields typed
// over (a number; a list's position; 1 or 0 for a check box), where a fault that the
// spread does not reach is known.
struct FurtherSetting {
  std::string base;
  std::vector<std::pair<int, std::string>> values;
};
std::vector<FurtherSetting> further_settings(int module);

// The design modules whose report prints no provided figure for its requirements, each
// with the reason.
const std::map<int, std::string>& without_rule();

// A shortfall found on main and left to its family's mend: the module, the setting of
// the spread (as the spread names it), the requirement and its figures.
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
  double required = 0;
  double provided = 0;
};

const std::vector<Known>& known();

// The known shortfall of the module's setting (a spread's setting or a golden case's
// name) and requirement; nullptr where none is known.
const Known* known_shortfall(int module, const std::string& setting, const std::string& what);

}  // namespace zoq::provision
