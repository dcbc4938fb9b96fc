#pragma once
// What the spread tests type into a module's dialog: the choices of its fields, their
// other values, and the least and greatest value of a number field that the read-back
// takes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit.h"

namespace zoq::spread {

// What a field is set to: a text typed into an edit field, the position of a list's
// item, a check box's state, or the button of a radio group chosen.
struct Choice {
  int field = 0;
  ControlKind kind = ControlKind::Integer;
  std::string text;  // an edit field
  int n = 0;         // a list's position, a check box's state (0 or 1), a radio button's id

  bool operator==(const Choice& o) const { return field == o.field && text == o.text && n == o.n; }
  std::string shown() const;
};
using Setting = std::vector<Choice>;

std::string shown(const Setting& s);

bool is_number(ControlKind k);

// A value as typed into its field: an integer, or a real with the decimals it needs.
std::string typed(ControlKind kind, double v);

// The fields of the dialog that the user can change, each with the choice it holds.
Setting choices_of(const Dialog& d);

// The other choices of a list (its first and last item), a check box or a radio group.
std::vector<Choice> other_choices(const Dialog& d, const Choice& c);

// Puts the choices into the selected dialog, as typed.
void put_choices(const Setting& s);

// The opening choices with `changes` put over them; the fields changed come last, so
// that a redraw follows the last of them.
Setting over(const Setting& base, const Setting& changes);

// The least and the greatest value of a number field that `takes`: from the value the
// field opens with, outwards by steps that grow tenfold, then halving the gap to the
// first value refused. Within 1 %.
std::pair<double, double> extremes(const Choice& c, const std::function<bool(double)>& takes);

}  // namespace zoq::spread
