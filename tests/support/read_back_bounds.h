#pragma once
// A value typed at the bound that a read-back message states, and one step either side
// of it. The message says which side it refuses and whether the bound goes with it:
// "跨度不能≤50mm" refuses 50 and below, "翼缘宽度不得小于腹板宽度" a narrower flange only,
// "翼缘厚度不得大于截面高度" a higher one only. The expectation of each value is worked from
// these words, apart from the module's code:
//
//   const MessageBound kBounds[] = {
//       {"l0 against 50", dlg114::kL0, 50, 1, Refuses::AtOrBelow, {"message: 错误！: 跨度不能≤50mm ！"}},
//   };
//   const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);
//   void check_bound(const BoundCase& c) { … run c.fields, expect c.messages and c.calculated … }
//   ZOQ_CASE_TESTS(EccentricBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zoq::test {

// What a message refuses of the value it holds against its bound.
enum class Refuses {
  Below,      // 不得小于, 不应小于, 不能小于: below the bound
  Above,      // 不得大于, 不能大于: above the bound
  AtOrBelow,  // 不能≤: the bound and below
  AtOrAbove,  // 不能≥: the bound and above
};

// A value of one field against the bound of its message.
struct MessageBound {
  const char* name;                   // the value against its bound ("b'f against b")
  int field;                          // the field typed
  double bound;                       // the value that the message holds it against
  double step;                        // the step either side of the bound
  Refuses refuses;
  std::vector<const char*> messages;  // the boxes of a refusal, in order
  std::string others = {};            // the script lines of the partner fields, typed first
};

// Whether the words of the message refuse `value`.
inline bool refused(Refuses r, double value, double bound) {
  switch (r) {
    case Refuses::Below:
      return value < bound;
    case Refuses::Above:
      return value > bound;
    case Refuses::AtOrBelow:
      return value <= bound;
    case Refuses::AtOrAbove:
      return value >= bound;
  }
  return false;
}

// One read-back run: the fields typed, the boxes shown and whether it calculates.
struct BoundCase {
  std::string name;                   // the bound and the value typed
  std::string fields;                 // the script lines
  std::vector<const char*> messages;  // the boxes, in order (none where it passes)
  bool calculated;
};

inline void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

// The value as typed into a field: whole numbers without decimals.
inline std::string typed(double value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

// The cases of a table of bounds: each bound typed one step below, at and one step above.
template <class Bounds>
std::vector<BoundCase> bound_cases(const Bounds& bounds) {
  std::vector<BoundCase> cases;
  for (auto it = std::begin(bounds); it != std::end(bounds); ++it) {
    const MessageBound& b = *it;
    for (double value : {b.bound - b.step, b.bound, b.bound + b.step}) {
      const bool refuses = refused(b.refuses, value, b.bound);
      cases.push_back({std::string(b.name) + " at " + typed(value),
                       b.others + "set " + std::to_string(b.field) + " " + typed(value) + "\n",
                       refuses ? b.messages : std::vector<const char*>{}, !refuses});
    }
  }
  return cases;
}

}  // namespace zoq::test
