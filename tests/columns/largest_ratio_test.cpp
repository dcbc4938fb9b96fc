// All longitudinal bars of a column above 5 % of the section (GB 50010 9.3.1: 全部纵向钢筋的
// 配筋率不宜大于5%): every design that can give such bars keeps them and says so, in the
// words of the axial design 201, in its brief report, its book and the result line that
// names the bars or their ratio; 5 % itself is not above.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "beams/axialshear.h"
#include "columns/biaxial_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/two_faces_dialog.h"
#include "columns/uniaxial_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::largest_ratio_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The words of the line, of the brief report (ρ in F5.2) and of the result (squeezed).
std::string brief_words(const char* rho) { return cat({" ρ=", rho, "%,超过5%表明截面太小，承载力不足！"}); }

// ------------------------------------------------------------------ a spread of 205

// Module 205, 350 × 450, a 40, C30, bars of 400 (fy 360), M 0: both faces of the small
// eccentric tension (6.2.23-1, 6.2.23-2) hold As + A's = N e'/(fy (h0 − a')) + N e/(fy (h0
// − a')) = N/fy, e + e' = h0 − a'. The ratio of all bars is N/(fy b h): 5 % at N = 0.05 ×
// 360 × 157500 = 2835 kN, which float holds exactly.
struct SpreadCase {
  const char* n;
  float kn;
};
void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.n; }

const SpreadCase kSpread[] = {{"2000", 2000.0f},    {"2834.99", 2834.99f}, {"2835", 2835.0f},
                              {"2835.01", 2835.01f}, {"4000", 4000.0f}};

class LargestRatioSpread : public testing::TestWithParam<SpreadCase> {};

TEST_P(LargestRatioSpread, SaysSoAboveFivePerCentOnly) {
  const SpreadCase& c = GetParam();
  const ProgramRun run = run_in_process(Script()
                                            .menu(40188)
                                            .set(dlg128::kB, 350)
                                            .set(dlg128::kH, 450)
                                            .set(dlg128::kA, 40)
                                            .pick(dlg128::kConcrete, 3)
                                            .pick(dlg128::kSteel, 2)
                                            .set(dlg128::kAxial, c.n)
                                            .set(dlg128::kMoment, "0")
                                            .button(dlg128::kCalculate)
                                            .print(dlg::kResult)
                                            .print(dlg128::kReport));
  const double rho = 100.0 * 1000.0 * c.kn / 360.0 / (350.0 * 450.0);
  const bool above = rho > 5.0 + 1e-9;
  char shown[8];
  std::snprintf(shown, sizeof shown, "%5.2f", rho);
  EXPECT_EQ(has(run.transcript, cat({"1028: ", brief_words(shown)})), above) << run.transcript;
  EXPECT_EQ(has(run.transcript, "1025: ρ="), above) << run.transcript;
  EXPECT_EQ(has(run.transcript, "1025: 小偏心受拉"), !above) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Columns, LargestRatioSpread, testing::ValuesIn(kSpread),
                         [](const auto& info) { return words_test_name(info.param.n); });

// ------------------------------------------------------------------ every design that can pass 5 %

// A design above 5 %: its script up to the calculate button, the field of the result line
// and that of the brief report, and the ratio as the brief report (F5.2) and the squeezed
// result show it.
struct AboveCase {
  const char* name;
  std::string script;
  int field;
  int report;
  const char* brief;
  const char* result;
};
void PrintTo(const AboveCase& c, std::ostream* os) { *os << c.name; }

// 350 × 450, a 40, C75, bars of 500, lc and l0 3 m, N 5567.2, M2 2324.9, M1 0: the case of
// the issue.
std::string dialog140(int menu, const std::string& flanges = "") {
  return Script()
      .menu(menu)
      .raw(flanges)
      .set(dlg140::kB, 350)
      .set(dlg140::kH, 450)
      .set(dlg140::kA, 40)
      .set(dlg140::kLc, 3000)
      .set(dlg140::kL0, 3000)
      .pick(dlg140::kConcrete, 12)
      .pick(dlg140::kSteel, 3)
      .set(dlg140::kN, "5567.2")
      .set(dlg140::kM2, "2324.9")
      .set(dlg140::kM1, "0")
      .button(dlg140::kCalculate);
}

// The I sections of 211 and 219: web 350, flanges 700 × 100, h 450: A = 350 × 450 + 2 ×
// 350 × 100 = 227500 mm².
std::string dialog101() {
  return Script()
      .menu(40129)
      .set(dlg101::kA, 40)
      .set(dlg101::kB, 350)
      .set(dlg101::kBf, 700)
      .set(dlg101::kH, 450)
      .set(dlg101::kHf, "100")
      .set(dlg101::kLc, "3")
      .pick(dlg101::kConcrete, 12)
      .pick(dlg101::kSteel, 3)
      .set(dlg101::kN, "5567.2")
      .set(dlg101::kM2, "2324.9")
      .set(dlg101::kM1, "0")
      .button(dlg101::kCalculate);
}

// The biaxial designs: section positions, lc, C and steel positions, N, Mx2 5 and My2 5.
std::string dialog153(int menu, int b, int h, const char* lc, int concrete, int steel, const char* n) {
  return Script()
      .menu(menu)
      .pick(dlg153::kB, b)
      .pick(dlg153::kH, h)
      .set(dlg153::kLc, lc)
      .pick(dlg153::kConcrete, concrete)
      .pick(dlg153::kSteel, steel)
      .set(dlg153::kN, n)
      .set(dlg153::kMx2, "5")
      .set(dlg153::kMx1, "0")
      .set(dlg153::kMy2, "5")
      .set(dlg153::kMy1, "0")
      .button(dlg153::kCalculate);
}

// The axial design 201 words the ratio of the area its force asks for, "所需配筋率ρ=", which
// the bars it chooses pass by their steps: its cases are golden (201-ratio-at-5pct, 201-tension-
// count-raised).
const AboveCase kAbove[] = {
    // N/fy = 3000000 / 360 = 8333.3 mm² of 157500: 5.29 % (worked by hand, the spread above).
    {"205 small tension", Script().menu(40188).set(dlg128::kB, 350).set(dlg128::kH, 450).set(dlg128::kA, 40)
                              .pick(dlg128::kConcrete, 3).pick(dlg128::kSteel, 2).set(dlg128::kAxial, "3000")
                              .set(dlg128::kMoment, "200").button(dlg128::kCalculate),
     dlg::kResult, dlg128::kReport, " 5.29", "5.29"},
    // As 9361.1 and A's 17521.8 mm² (worked by hand in the golden case 207-ratio-above-5pct):
    // 17.07 %.
    {"207 the issue's column", dialog140(40185), dlg140::kResult3, dlg140::kReport, "17.07", "17.07"},
    // As = A's = 16769.7 mm² (golden case 208-ratio-above-5pct): 21.29 %.
    {"208 the issue's column", dialog140(40106), dlg140::kResult3, dlg140::kReport, "21.29", "21.29"},
    // As = A's = 14402.8 mm² of 227500: 12.66 %.
    {"211 the issue's forces on an I section", dialog101(), dlg101::kResult3, dlg101::kReport, "12.66", "12.66"},
    // As = A's = 16967.7 mm²: 21.55 %.
    {"218 the issue's column", dialog140(40163), dlg140::kResult3, dlg140::kReport, "21.55", "21.55"},
    // As = A's = 14688.4 mm² of 227500: 12.91 %.
    {"219 the issue's forces on an I section",
     dialog140(40254, Script().set(dlg140::kBf, 700).set(dlg140::kHf, "100")), dlg140::kResult3, dlg140::kReport,
     "12.91", "12.91"},
    // The walk of tension up to the top of 300 × 950: fourteen bars of 36 mm, 14 × 1017.88 =
    // 14250.3 mm² against 0.05 × 285000 = 14250: 5.0001 %, above 5 % by a hair.
    {"212 tension at the top of the section", dialog153(40051, 4, 17, "3.0", 2, 2, "-4500"), dlg::kResult2,
     dlg153::kReport, " 5.00", "5.00"},
};

class LargestRatioAbove : public testing::TestWithParam<AboveCase> {};

TEST_P(LargestRatioAbove, KeepsTheBarsAndSaysSo) {
  const AboveCase& c = GetParam();
  const ProgramRun run = run_in_process(Script().raw(c.script).print(c.field).print(c.report));
  EXPECT_TRUE(has(run.transcript, cat({std::to_string(c.field), ": ρ=", c.result, "%,超过5%表明截面太小，承载力不足！\n"})))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, cat({std::to_string(c.report), ": ", brief_words(c.brief), "\n"}))) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Columns, LargestRatioAbove, testing::ValuesIn(kAbove),
                         [](const auto& info) { return words_test_name(info.param.name); });

}  // namespace
}  // namespace zoq::test::largest_ratio_test
