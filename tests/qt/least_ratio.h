#pragma once
// GB 50010 Table 8.5.1 on every face that a module treats as in tension: the tension bars
// of a flexural member, one side's tension bars of a member in eccentric or axial tension,
// not below the larger of 0.20 % and 45 ft/fy (a slab's bars of 400 and 500 MPa: 0.15 %
// and 45 ft/fy, note 2), on the area that the table's notes take (the whole section b h; a
// flexural member's without the part of b h that a top narrower than the web leaves out,
// with the overhang of a flange in tension (bf − b) hf; a corbel's b h by 9.3.12, whose two
// terms are the table's). Beside the provision, which holds a design's bars to the least
// ratios its own report names and a column's face to 0.20 %, this works both terms out
// from the grades and asks them of checks too. Each face is read from the design's result
// or its brief report (the bars it ends with) or, in a check, from the dialog's fields (the
// bars given), ft from the concrete's grade (Table 4.1.4-2) and fy from the bars' grade
// (Table 4.2.3-1), or, where a module takes the bars' modulus and no grade, the largest fy
// of that modulus, the term that asks least. A printed area is taken with the rounding of
// its digits in the design's favour. A face short of both terms passes where the module
// says it is not met ("配筋率不足", "表8.5.1…不满足", "不满足…最小配筋率", "＜ρmin×bh…不满足").
#include <map>
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::least_ratio {

using provision::Fields;

// ft of a concrete grade (C15 to C80, N/mm², GB 50010 Table 4.1.4-2); 0 outside.
double ft_of_grade(int grade);
// fy of a bar grade (HPB300, HRB335, HRB400, HRB500, N/mm², Table 4.2.3-1); 0 for another.
double fy_of_grade(int grade);
// The least ratio of Table 8.5.1 for tension bars, per cent: max(0.20, 45 ft/fy); a slab's
// bars of 400 and 500 MPa max(0.15, 45 ft/fy) (note 2).
double least_ratio(double ft, double fy, bool slab = false);

// A face in tension short of both terms, with the ratios (per cent) needed and provided.
struct Shortfall {
  std::string what;
  double needed = 0;
  double provided = 0;
};

struct Outcome {
  int compared = 0;
  std::vector<Shortfall> shortfalls;
};

// The faces in tension of one calculation of `module`: its brief report (UTF-8) and its
// fields (the inputs and the result lines).
Outcome compare(int module, const std::string& report, const Fields& fields);

// Settings calculated beside the spread, where a shortfall that the spread does not reach
// is known: a golden case with some of its fields typed over.
std::vector<provision::FurtherSetting> further_settings(int module);

// Whether the module has a face in tension and a rule here.
bool has_rule(int module);

// The modules with a dialog and no rule here, each with the reason.
const std::map<int, std::string>& without_rule();

// A shortfall found on main and left to its family's mend.
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
  double needed = 0;
  double provided = 0;
};

const std::vector<Known>& known();

const Known* known_shortfall(int module, const std::string& setting, const std::string& what);

}  // namespace zoq::least_ratio
