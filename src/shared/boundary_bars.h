#pragma once
// The least vertical bars of the shaded zone of a seismic wall's boundary element: the
// larger of a ratio of the shaded area Ac and a least group of bars ("取较大值"). GB 50010
// 11.7.18-2 for a constrained element (grades one to three: 1.2 %, 1.0 % and 1.0 % of Ac,
// and 8φ16, 6φ16 and 6φ14) and Table 11.7.19 for a constructional one (the part at the
// wall's bottom that is strengthened, and the other parts; grades one to four); JGJ
// 3-2010 7.2.15-2 and Table 7.2.16 ask the same. A module asks the rule for a grade and
// words the answer in its own lines.

namespace zoq {

// Where the element stands: a constrained element, or a constructional one in the
// strengthened part or in the other parts of the wall.
enum class BoundaryZone { Constrained, Strengthened, Other };

// One row of the rule.
struct BoundaryLeast {
  float ratio = 0.0f;      // of Ac
  const char* percent;     // the ratio as the lines write it, "1.2%"
  const char* fraction;    // and as the book's formulas write it, "0.012"
  int count = 0;           // the least group: bars
  int diameter = 0;        // of mm
  // The area of the least group, count × 0.7854 d², mm².
  float group_area() const;
  // The least area of the vertical bars for a shaded area ac, mm²: the larger of the two.
  float area(float ac) const;
};

// The grades the rule has a row for: 1 to 3 for a constrained element, 1 to 4 otherwise.
int boundary_grades(BoundaryZone zone);

// The row of a zone and a seismic grade (1 to boundary_grades(zone); a grade outside is
// taken as the nearest within).
BoundaryLeast boundary_least(BoundaryZone zone, int grade);

// The grade as the lines name it: "一级" to "四级".
const char* boundary_grade_name(int grade);

}  // namespace zoq
