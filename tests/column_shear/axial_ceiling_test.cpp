// The axial ratio of the seismic columns of 501-504 by GB 50010 11.4.16, worked here from
// the clause: n = N / (fc A) as the lines print it (three decimals) against the limit of
// Table 11.4.16 for a column of a frame structure by the grade (0.65, 0.75, 0.85, 0.90 at
// C30 with λ above 2: a reminder, 不宜, where the module knows the grade) and against the
// ceiling that every note's increase stays under, 1.05 at every grade (不应: a design stops,
// a check says it is not met in its result line). A design that takes λv,min from Table
// 11.4.17 also stops beyond its last column (0.90 at grade 1). The rows put n at the
// grade's limit and at 1.05, and a step of 0.001 either side of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "column_shear/column_shear.h"
#include "column_shear/ring_shear.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::axial_ceiling_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The modules and the shapes: 501 and 502 on a 500 x 500 rectangle (a 40, h0 460) and a
// circle of D 500 (c 30), 503 on the rectangle, 504 on a ring of 500 / 300; C30 (fc 14.3),
// ties of grade 300, Hn 2.4 m (λ 2.61 on the rectangle, 3.00 on the circle and the ring:
// no note 3).
enum class Shape { Rectangle501, Circle501, Rectangle502, Circle502, Oblique503, Ring504 };

struct CeilingRow {
  std::string name;
  Shape shape;
  int grade;  // 1-4; 504 gives none
  double n;   // the ratio aimed at
};

double area_of(Shape s) {
  switch (s) {
    case Shape::Circle501:
    case Shape::Circle502: return 0.7854 * 500.0 * 500.0;
    case Shape::Ring504: return 3.1415925 * (250.0 * 250.0 - 150.0 * 150.0);
    default: return 500.0 * 500.0;
  }
}

// N in kN with the two decimals of its field, for the ratio aimed at.
std::string force_for(Shape s, double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", n * 14.3 * area_of(s) / 1000.0);
  return text;
}

std::string script(const CeilingRow& r) {
  const std::string n = force_for(r.shape, r.n);
  Script s;
  if (r.shape == Shape::Ring504) {
    return s.menu(40313)
        .set(dlg155::kD2, 500)
        .set(dlg155::kD1, 300)
        .set(dlg155::kLc, 2400)
        .pick(dlg155::kConcrete, 2)
        .pick(dlg155::kSteel, 2)
        .check(dlg155::kSeismic, true)
        .set(dlg155::kN, n)
        .set(dlg155::kM2, "100")
        .button(dlg155::kCalculate)
        .print(dlg::kResult)
        .print(dlg155::kReport);
  }
  const bool circle = r.shape == Shape::Circle501 || r.shape == Shape::Circle502;
  const bool check = r.shape == Shape::Rectangle502 || r.shape == Shape::Circle502;
  s.menu(r.shape == Shape::Oblique503 ? 40241 : check ? 40218 : 40217)
      .set(dlg131::kB, circle ? 0 : 500)
      .set(dlg131::kH, 500)
      .set(dlg131::kA, circle ? 30 : 40)
      .set(dlg131::kHn, "2.4")
      .pick(dlg131::kConcrete, 3)
      .pick(dlg131::kTieGrade, 2)
      .pick(dlg131::kSeismic, r.grade)
      .set(dlg131::kN, n);
  if (r.shape == Shape::Oblique503) s.set(dlg131::kVx, "150");
  if (check) {
    // φ10, four legs at 100 mm: the spacing field holds s.
    s.pick(dlg131::kTieDiameter, 4).set(dlg131::kLegs, 4).set(dlg131::kVy, "100");
  } else {
    s.set(dlg131::kVy, "150");
  }
  return s.button(dlg131::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg131::kReport);
}

std::vector<CeilingRow> rows() {
  struct Module {
    const char* name;
    Shape shape;
  };
  const Module modules[] = {{"501 rectangle", Shape::Rectangle501}, {"501 circle", Shape::Circle501},
                            {"502 rectangle", Shape::Rectangle502}, {"502 circle", Shape::Circle502},
                            {"503", Shape::Oblique503}};
  const double limits[] = {0.65, 0.75, 0.85, 0.90};
  std::vector<CeilingRow> r;
  for (const Module& m : modules) {
    for (int grade = 1; grade <= 4; ++grade) {
      const double limit = limits[grade - 1];
      const std::string g = std::string(m.name) + ", grade " + std::to_string(grade);
      r.push_back({g + ", n a step below the limit", m.shape, grade, limit - 0.001});
      r.push_back({g + ", n at the limit", m.shape, grade, limit});
      r.push_back({g + ", n a step above the limit", m.shape, grade, limit + 0.001});
      r.push_back({g + ", n 1.049", m.shape, grade, 1.049});
      r.push_back({g + ", n 1.05", m.shape, grade, 1.05});
      r.push_back({g + ", n 1.051", m.shape, grade, 1.051});
    }
  }
  r.push_back({"504, n 1.05", Shape::Ring504, 0, 1.05});
  r.push_back({"504, n 1.051", Shape::Ring504, 0, 1.051});
  r.push_back({"504, n 1.049", Shape::Ring504, 0, 1.049});
  return r;
}

const std::vector<CeilingRow> kRows = rows();

void check_row(const CeilingRow& r) {
  const ProgramRun run = run_in_process(script(r));
  const std::string& t = run.transcript;
  const double n = std::atof(force_for(r.shape, r.n).c_str()) * 1000.0 / (14.3 * area_of(r.shape));
  const long shown = std::lround(n * 1000.0);
  const bool above_ceiling = shown > 1050;
  const bool check = r.shape == Shape::Rectangle502 || r.shape == Shape::Circle502;
  const bool knows_grade = r.shape != Shape::Ring504;
  const double limits[] = {0.65, 0.75, 0.85, 0.90};
  const bool above_limit = knows_grade && shown > std::lround(limits[std::max(r.grade, 1) - 1] * 1000.0);
  // A design of 501 or 503 takes λv,min of Table 11.4.17, which ends at 0.90 for grade 1.
  const bool beyond_table = knows_grade && !check && shown > (r.grade == 1 ? 900 : 1050);
  const bool stops = !check && (above_ceiling || beyond_table);
  EXPECT_EQ(has(t, "不能设计"), stops) << t;
  EXPECT_EQ(has(t, ">表11.4.16中"), above_limit && !above_ceiling && !beyond_table) << t;
  // The ceiling is named by its clause where the module knows no other stop before it.
  if (above_ceiling && (check || !knows_grade)) {
    EXPECT_TRUE(has(t, ">1.05,大于规范11.4.16条")) << t;
  }
  if (check) {
    EXPECT_TRUE(has(t, "1026: Vu")) << t;
    EXPECT_EQ(has(t, ";轴压比>1.05"), above_ceiling) << t;
  } else if (r.shape == Shape::Ring504) {
    EXPECT_EQ(has(t, "1025: 轴压比n="), above_ceiling) << t;
    EXPECT_EQ(has(t, "1025: Asv/s="), !above_ceiling) << t;
  } else {
    EXPECT_EQ(has(t, "1026: 箍筋直径") || has(t, "1026: Asv/s="), !stops) << t;
  }
}
ZOQ_CASE_TESTS(AxialRatioCeiling, SeismicColumnsAsTheClauseAsks, kRows, check_row);

}  // namespace
}  // namespace zoq::test::axial_ceiling_test
