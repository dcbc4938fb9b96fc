// GB 50010 4.1.2: where bars of 400 MPa and above are used, the concrete is C25 or above.
// The modules whose dialogs take the grade of bars that the inputs may leave out hold
// that grade to the concrete only where the bars are there. Read from every dialog that
// checks 4.1.2 (the read-backs of all families), the bars that an input may leave out
// are the compression bars of the flanged beams (105-108, A's 0), the bent-up bars of the
// shear of a beam (109, 110, a count of 0), the stirrups of its check (110, legs 0) and
// the slab bars of the seismic beam end (115, no slab); every other grade of a 4.1.2 check
// is that of bars that the member always has (a design gives them: 109's stirrups, 103's
// compression bars where x > ξb h0), or its module already asks only where they are (111,
// 113, 701-704). For each: C20 with the grade at 400 and the bars left out is calculated,
// with the bars in use it is refused with the box of 4.1.2, and C20 with bars of 235 or
// 300 in use is calculated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beams/bending_dialog.h"
#include "beams/endshear.h"
#include "beams/shear.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::bar_grades_test {
namespace {

constexpr const char* kRule = "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！";
constexpr const char* kRefused = "输入数据有误，或超出软件能力！";

// List positions of the steel grades in every dialog here: 235 1, 300 2, 335 3, 400 4.
constexpr int k300 = 2, k400 = 4;

struct GradeCase {
  const char* name;
  int menu, calculate;
  std::string base;      // C20, every grade below 400, the bars of the grade read given
  int grade;             // the list of the grade read
  std::string left_out;  // the lines that leave those bars out
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }

// A flanged beam of 105-108: 300 × 600, a 40, C20, tension bars of 300, M 200 (As 1500
// for the checks), the flange b'f × h'f, A's 300 at a' 40.
std::string flanged(bool check, int bf, const char* hf) {
  Script s;
  s.set(dlg105::kB, 300).set(dlg105::kH, 600).set(dlg105::kA, 40).set(dlg105::kAp, 40).set(dlg105::kBf, bf);
  s.set(dlg105::kHf, hf).pick(dlg105::kConcrete, 1).pick(dlg105::kSteel, k300).pick(dlg105::kSteelP, k300);
  return s.set(dlg105::kM, check ? "1500" : "200").set(dlg105::kAsp, "300");
}

std::string without_compression_bars() { return Script().set(dlg105::kAsp, "0").set(dlg105::kAp, 0); }

// The beam of 109 and 110: 250 × 500, a 35, C20, two legs of φ8 of 235, two bent-up bars
// of 20 mm of 235 at 45°; V 180 (109) or s 150 (110).
std::string sheared(const char* v) {
  Script s;
  s.set(dlg106::kB, 250).set(dlg106::kH, 500).set(dlg106::kA, 35).pick(dlg106::kConcrete, 1);
  s.pick(dlg106::kStirrupSteel, 1).pick(dlg106::kStirrupDiameter, 3).set(dlg106::kLegs, 2);
  s.pick(dlg106::kBentSteel, 1).pick(dlg106::kBentDiameter, 5).set(dlg106::kBentCount, 2).pick(dlg106::kBentAngle, 1);
  return s.set(dlg106::kV, v);
}

// The beam end of 115: 250 × 500, C20, bars, stirrups and slab bars of 300, grade two,
// As 1500, A's 600, ln 3000, VGb 80, a slab of 120.
std::string beam_end() {
  Script s;
  s.set(dlg117::kB, 250).set(dlg117::kH, 500).set(dlg117::kSlab, 120).pick(dlg117::kConcrete, 1);
  s.pick(dlg117::kSteel, k300).pick(dlg117::kStirrupSteel, k300).pick(dlg117::kSlabSteel, k300);
  s.pick(dlg117::kDetailGrade, 2).set(dlg117::kAs, 1500).set(dlg117::kAsp, 600).set(dlg117::kSpan, 3000);
  return s.set(dlg117::kGravityShear, 80);
}

const GradeCase kCases[] = {
    {"105 compression bars", 40099, dlg105::kCalculate, flanged(false, 800, "100"), dlg105::kSteelP,
     without_compression_bars()},
    {"106 compression bars", 40030, dlg105::kCalculate, flanged(true, 800, "100"), dlg105::kSteelP,
     without_compression_bars()},
    {"107 compression bars", 40140, dlg105::kCalculate, flanged(false, 200, "150"), dlg105::kSteelP,
     without_compression_bars()},
    {"108 compression bars", 40207, dlg105::kCalculate, flanged(true, 200, "150"), dlg105::kSteelP,
     without_compression_bars()},
    {"109 bent-up bars", 40033, dlg106::kCalculate, sheared("180"), dlg106::kBentSteel,
     Script().set(dlg106::kBentCount, 0)},
    {"110 bent-up bars", 40101, dlg106::kCalculate, sheared("150"), dlg106::kBentSteel,
     Script().set(dlg106::kBentCount, 0)},
    {"110 stirrups", 40101, dlg106::kCalculate, sheared("150"), dlg106::kStirrupSteel,
     Script().set(dlg106::kLegs, 0)},
    {"115 slab bars", 40095, dlg117::kCalculate, beam_end(), dlg117::kSlabSteel, Script().set(dlg117::kSlab, 0)},
};

std::string transcript(const GradeCase& c, const std::string& more) {
  const std::string press = Script().button(c.calculate).print(dlg::kResult);
  return run_in_process("menu " + std::to_string(c.menu) + "\n" + c.base + more + press).transcript;
}

void held_where_used(const GradeCase& c) {
  const std::string at_400 = Script().pick(c.grade, k400);
  // C20 with the bars of lower grades in use, and without them: calculated.
  for (const std::string& s : {std::string(), c.left_out}) {
    const std::string t = transcript(c, s);
    EXPECT_EQ(t.find(kRule), std::string::npos) << t;
    EXPECT_EQ(t.find(kRefused), std::string::npos) << t;
  }
  // The grade at 400 with its bars left out: calculated.
  const std::string unused = transcript(c, at_400 + c.left_out);
  EXPECT_EQ(unused.find(kRule), std::string::npos) << unused;
  EXPECT_EQ(unused.find(kRefused), std::string::npos) << unused;
  // The grade at 400 with its bars in use: refused by 4.1.2.
  const std::string used = transcript(c, at_400);
  EXPECT_NE(used.find(kRule), std::string::npos) << used;
  EXPECT_NE(used.find(kRefused), std::string::npos) << used;
}

ZOQ_CASE_TESTS(BarGrades, HeldToTheConcreteWhereTheBarsAreUsed, kCases, held_where_used);

}  // namespace
}  // namespace zoq::test::bar_grades_test
