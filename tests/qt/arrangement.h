#pragma once
// Where the bars of a design lie, and whether they can lie there. Each arrangement that a
// design prints (a count and a diameter in a result line or its brief report) is placed
// as the dialog's preview draws it after the calculation (read from the preview's display
// list: the outline of the section and the filled bars), or, where the preview draws no
// bars of its own or the calculation is read from its files alone, as the brief report
// describes it (bars per face, on a circle of the cover's radius, a group at the end of a
// wall), taking where the words leave it open the placement that gives the bars the most
// room, so that only a sure fault counts. Then every bar is held to the clauses, worked
// out here and not asked of the program:
//   - it lies inside the section, its cover a − d/2 not below its diameter d to every face
//     (GB 50010 8.2.1-1), the inner faces of rings and boxes too;
//   - its clear spacing to its nearest neighbour, measured on the straight line between
//     the centres less d, not below its clause's: a column's 50 mm (9.3.1-1); a beam's or
//     a coupling beam's 30 mm and 1.5 d at the top, 25 mm and d at the bottom (9.2.1-3);
//   - a group that a calculation takes at a centroid a (a wall's end bars) has its placed
//     centroid within that a;
//   - the count the preview draws is the count printed, and a ratio of one face that the
//     result prints counts the bars the preview puts on that face.
// A rule not met passes where the result lines say so and name what is needed: "净距"
// with the clause ("9.2.1条", "9.3.1条") for the spacing, the cover's words with the a
// the bars need ("…8.2.1条…需a≥48mm", "保护层不满足,需a≥37.5mm"), "需a≥" for a centroid.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "qt/provision.h"

namespace zoq::arrangement {

using provision::Fields;

// A bar as placed: its centre (mm, x across the width from the left face, y from the
// bottom face; a circle's or a ring's from its centre) and its diameter.
struct Bar {
  double x = 0, y = 0, d = 0;
};

// The concrete the bars lie in: a rectangle of b × h, a box of b × h with walls of t, a
// circle of diameter b, a ring of outer diameter b and inner diameter t.
enum class Shape { Rectangle, Box, Circle, Ring };
struct Section {
  Shape shape = Shape::Rectangle;
  double b = 0, h = 0, t = 0;
};

// The least clear spacing a clause sets between two bars of d mm.
enum class Spacing { Column, BeamTop, BeamBottom };
double least_clear(Spacing s, double d);

// An arrangement as placed, with what the calculation says of it.
struct Placed {
  std::string name;  // as printed, "12φ25"
  Section section;
  std::vector<Bar> bars;
  Spacing spacing = Spacing::Column;
  // The rows of a beam's bars: the bars above the middle of the section are top bars.
  bool beam = false;
  // The a (mm) that the calculation takes to the centroid of the bars from the face y = 0:
  // of all the bars, or of those below the middle of the section alone (a beam's tension
  // face), the centroid taken within the rounding of the words that place the bars.
  std::optional<double> centroid_a;
  bool centroid_of_lower_face = false;
  double centroid_rounding = 0;
};

// A rule that an arrangement does not meet, with the figure it needs and the one it has.
struct Fault {
  std::string what;
  double needed = 0;
  double found = 0;
};

// What the arrangements of one calculation give: how many were placed, and the faults.
struct Outcome {
  int placed = 0;
  int capacities = 0;  // the capacities printed and worked out again for the bars placed
  std::vector<Fault> faults;
};

// The arrangements of one calculation of `module`: its brief report (UTF-8), its fields
// (the inputs and the result lines), the preview's display list after it (nullptr where
// none was kept) and its book (UTF-8; empty where none was kept). The bars of a
// rectangular column are held to the capacities the report prints for them (capacity.h)
// and to the book's line of their placement; a coupling beam's two layers to the book's.
Outcome compare(int module, const std::string& report, const Fields& fields, const DisplayList* drawing,
                const std::string& book = {});

// The checks of one arrangement as placed, against the result lines' words.
std::vector<Fault> check(const Placed& p, const Fields& fields);

// The bars that a preview draws in its section, placed in millimetres from the section's
// left and bottom faces: the outline of `b` × `h` mm and the filled dots of the bars drawn
// after the last clearing of the field; the bars drawn at another distance from the faces
// than the calculation's a (a layout table's 40 mm) moved to that a, those drawn at it (a
// design's bars where it placed them) left where they are. Empty where the list draws no
// rectangle with bars.
std::vector<Bar> drawn_bars(const DisplayList& list, double b, double h, double a, double d);

// The least distance from the faces of a section b × h at which a preview draws its bars
// (mm); none where the list draws no rectangle with bars.
std::optional<double> drawn_offset(const DisplayList& list, double b, double h);

// Settings calculated beside the spread, where a fault that the spread does not reach is
// known: a golden case with some of its fields typed over.
std::vector<provision::FurtherSetting> further_settings(int module);

// Whether the module prints an arrangement and has a rule here.
bool has_rule(int module);

// The design modules that print no arrangement to place, each with the reason.
const std::map<int, std::string>& without_rule();

// A fault found on main and left to its family's mend: the module, the setting (as the
// spread names it, or a golden case's name), the rule and its figures.
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
  double needed = 0;
  double found = 0;
};

const std::vector<Known>& known();

// The known fault of the module's setting and rule; nullptr where none is known.
const Known* known_fault(int module, const std::string& setting, const std::string& what);

}  // namespace zoq::arrangement
