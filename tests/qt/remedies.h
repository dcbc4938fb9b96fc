#pragma once
// What a remedy with a figure promises, held to it: "需a≥60mm", "需A"s≥5954.0mm^2", "应取t≥
// 62mm", "as应≥45mm", "需壁厚≥84mm", "应c≥32mm,a≥45mm", "需a≥45mm且壁厚≥66mm", wherever a
// result line, the brief report or the book prints one. Each is applied at its figure to
// the dialog field it names (the figure rounded to the decimals that the field takes, on
// the side of the need: 108.6 mm typed 109 in a field of whole millimetres), every figure of
// the remedy at once, and the module pressed again: the check that the remedy names passes
// (no line of that check's shape says it is not met any more), no check that passed fails
// (no verdict of not met that was absent before appears: neither a new line of not met, nor
// a stop, nor a refusal of the figure typed), the figure is one its field takes as printed
// ("需a≥37.5mm" for a field of whole millimetres is not), and the remedy names only what the
// dialog can change (a that the module fixes at 40 mm and no field holds is not).
//
// The names of remedies are taken to the fields of each module's dialog by a table per
// module (remedies.cpp), the field ids as the family headers name them (dlg115::kA).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "qt/provision.h"

namespace zoq::remedies {

// One figure of a remedy: the quantity named (as one name: a, a", as, t, b, h, c, A"s,
// 壁厚, a T's flange h"f and b"f), whether it asks at least (≥) or at most (≤), and the figure as printed.
struct Need {
  std::string name;
  bool at_least = true;
  std::string digits;
  double value() const;
};

// A remedy: its figures, named together ("应c≥32mm,a≥45mm" is one remedy of two figures),
// and the line (or the part of a result line) that prints it.
struct Remedy {
  std::vector<Need> needs;
  std::string line;
};

// The remedies of one line (a line of a brief report or a book, UTF-8; or a part of a
// result line).
std::vector<Remedy> remedies_in(const std::string& line);

// The remedies that a calculation prints: its result lines, split at ";", its brief
// report's lines and its book's.
std::vector<Remedy> printed(const std::vector<std::string>& results, const std::string& report,
                            const std::string& book);

// The shape of a line, by which one check is known from one calculation to another: its
// numbers and blanks taken out ("墙端10φ18…需a≥108.6mm" and "墙端10φ20…需a≥114.0mm" are one).
std::string shape(const std::string& line);

// The verdicts that a remedy's line says beside its remedy: its clauses (between "," "，"
// ";" "；") that say not met and name no figure of a remedy, each by its shape
// ("箱壁内侧保护层不满足第8.2.1条,不满足截面尺寸限制条件,应取t≥122mm": the shapes of the inner
// cover's clause and of "不满足截面尺寸限制条件"). A remedy mends them too: none stands in a
// line of the calculation pressed again ("错误！不满足截面尺寸限制条件！" at t 122).
std::vector<std::string> said_beside(const std::string& line);

// The shapes of the checks that a calculation finds not met: the lines of not met of its
// brief report and book, the parts of its result lines that say not met or stop, and every
// line that prints a remedy: each shape with the first line of it.
std::map<std::string, std::string> checks_not_met(const std::vector<std::string>& results, const std::string& report,
                                     const std::string& book);

// Where a name of a remedy is typed: a field of the module's dialog, the wall of a ring
// (壁厚 = (D2 − D1)/2, typed as the inner diameter D1 = D2 − 2 × wall), or a list whose items
// are the values it offers (the ties' diameters of dialog 108: 6, 6.5, 8 … 16 mm), chosen
// by its item.
struct Target {
  int field = 0;
  int outer = 0;              // a ring's wall: the field of D2; 0 for a field of its own
  std::vector<double> items = {};  // a list's values by item (the first item 1); empty for a field typed
};

// The item of a list (`t.items`) that a need chooses: the first whose value meets a need of
// at least, the last for one of at most; 0 where none does. Whether the figure as printed
// is one of the list's values.
int list_item(const Target& t, const Need& n);
bool list_offers(const Target& t, const Need& n);

// The fields that the names of the module's remedies are typed into; an empty map where the
// module's dialog holds none of the names its remedies use.
const std::map<std::string, Target>& targets(int module);

// The text typed for a need: its figure rounded to the decimals that the field takes
// (`decimals`), up for a need of at least and down for one of at most.
std::string typed_figure(const Need& n, int decimals);

// The decimals that a field of the dialog takes: none for an integer field, those of its
// format (F9.1) for a real one.
int decimals_of(const Control& c);

// Whether the figure as printed is one its field takes (no more decimals than it has,
// trailing zeros aside: 109.0 is, 108.6 is not, in a field of whole millimetres).
bool field_takes(const Need& n, int decimals);

// Settings calculated beside the spread where a remedy is known that the spread does not
// print: a golden case with some of its fields typed over.
std::vector<provision::FurtherSetting> further_settings(int module);

// Settings that the remedy property alone calculates beside the spread, where a remedy
// leads on to another (a chain): the depths and the ties on either side of a limit that
// changes what the section named takes (h 300, h 800 with ties below 8 mm), an a given above
// the a named, hw/b near 6, a stop that another hides, a slab at every setting of its edges.
std::vector<provision::FurtherSetting> chain_settings(int module);

// ------------------------------------------------------------------ remedies without a figure

// A remedy without a figure ("改配双筋梁或加大截面", "需要加厚楼板", "应加大墙厚"): the words that say it
// and the sizes that it names, as the fields of the module's dialog that are grown together,
// in proportion, to mend it, each up to the most that its field takes (the section's b and h
// and a box's wall; a slab's h; a wall's thickness). The property grows them a tenth at a
// time (at least a millimetre) until the check that the remedy's line says not met is not
// met no more, and fails where it never is within the fields' limits (a size that the
// read-back refuses, as it refuses h above 800 with ties below 8 mm, stays at its last
// figure taken while the others grow on), or where the check grows (excess() further
// beyond its limit) as the sizes grow.
struct Size {
  int field = 0;
  double most = 0;
};
struct Growth {
  std::string words;
  std::vector<Size> sizes;
};

// The remedies without a figure of the module's results, each with the sizes that it
// grows: one table per module (remedies.cpp), empty where the module's remedies of this
// kind are not typed in.
const std::vector<Growth>& growths(int module);

// A remedy without a figure that a calculation prints: its growth, and the line (or the
// part of a result line) that prints it, by whose shape its check is known again.
struct Unfigured {
  const Growth* growth = nullptr;
  std::string line;
};
std::vector<Unfigured> unfigured(int module, const std::vector<std::string>& results, const std::string& report,
                                 const std::string& book);

// Whether the line prints a remedy without a figure of the module that grows the same sizes
// as `g` ("需要加厚楼板" after "板太薄": the one check of a slab too thin, said two ways).
bool grows_the_same(int module, const Growth& g, const std::string& line);

// Whether every remedy that the line prints was printed before (`before`), by its names and
// `figures`: the line names a check already not met, where its words differ ("纵筋直径14mm,
// 箱壁内侧保护层不满足第8.2.1条,应取t≥179mm" in the result line for "纵筋放不下,应取t≥179mm,
// a≥156mm", once a ≥ 156 is typed and the whole fits the field). Without `figures`, by its
// names alone, each among those of a remedy before: a check already not met whose figures
// follow the sizes grown ("应c≥32mm,a≥37mm" of a section grown beyond 300 mm for "应c≥32mm,
// a≥36mm,b≥111mm,h≥106mm").
bool printed_before(const std::string& line, const std::vector<Remedy>& before, bool figures);

// Every line of a calculation by which the check of a remedy without a figure is known
// again: the parts of its result lines (split at ";"), the lines of its brief report and
// of its book.
std::vector<std::string> all_lines(const std::vector<std::string>& results, const std::string& report,
                                   const std::string& book);

// How far a check is beyond its limit, by the first comparison of two numbers in its line
// ("ξ=0.620>ξb=0.550", "ρ=3.60%＞3%", "Fl=22.7kN＞[Flu]=17.4kN"): the larger over the smaller
// side of its sign of more or less (above 1 where it is not met); nothing where the line
// compares no two numbers.
std::optional<double> excess(const std::string& line);

// The sizes grown `step` times by a tenth (each at least a millimetre more than the step
// before, rounded up to a whole millimetre), from the figures typed (`from`), each up to
// the most its field takes, where it stays while the others grow on; nothing once every
// size is at its most.
std::optional<std::vector<double>> grown(const std::vector<double>& from, const std::vector<Size>& sizes, int step);

// A fault found on main and left to its family's mend: the module, the setting (as the
// spread names it, or a golden case's name), and what it is: "cannot change" (the remedy
// names a quantity that no field of the dialog holds), "figure" (a figure its field cannot
// take as printed), "refused" (the read-back refuses the figure typed, or the calculation
// writes no brief report), "not mended" (the check it names still fails), "breaks" (a
// verdict of not met absent before appears), "never mends" (a remedy without a figure whose
// sizes grown to their fields' limits leave its check not met), "grows" (its check further
// beyond its limit as they grow).
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
};

const std::vector<Known>& known();
const Known* known_fault(int module, const std::string& setting, const std::string& what);

// A text of the program that compares with ≥ or ≤ (\geq, \leq) after 需, 应 or 宜 in the
// same string literal, and what it is: a remedy with a figure that the parser reads, or
// another kind (a rule quoted, a step of the design, advice), each with its reason.
struct Phrasing {
  const char* words;
  bool remedy;
};
const std::vector<Phrasing>& phrasings();

// The texts (string literals) of a C++ source that compare after 需, 应 or 宜 at a place no
// phrasing covers, each as the literal.
std::vector<std::string> unclassified(const std::string& source);

}  // namespace zoq::remedies
