// The tie rules of circular columns: the minimum ratio of the dense zone with its spacing
// and the seismic shear term, with their lines.
#include "column_shear/circular_ties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"

namespace zoq::circular_ties_test {
namespace {

using Lines = std::vector<std::string>;
using CircularTies = test::CalculationFixture;

bool any_has(const Lines& lines, const std::string& what) {
  for (const std::string& l : lines) {
    if (l.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST_F(CircularTies, MinimumRatioAndTheSpacingOfEachDiameter) {
  // Grade 1, n 0.5, C30 (16.7 counts), fyv 270: λv 0.13, ρmin = 0.13 × 16.7 / 270 = 0.00804
  // above the floor 0.008. D 600, c 30: each diameter's spacing A_s Σl / (A_cor ρv).
  struct Case {
    int d_in;
    int d_out;
  };
  for (const Case c : {Case{6, 8}, Case{8, 8}, Case{10, 10}, Case{14, 14}, Case{16, 16}, Case{18, 18}}) {
    SCOPED_TRACE(c.d_in);
    const CircularMinimum m = PVMINC(1, 600, 30, c.d_in, 0, 14.3f, 270.0f, 0.5f);
    EXPECT_EQ(m.d_out, c.d_out);
    EXPECT_NEAR(m.rho_v, 0.13f * 16.7f / 270.0f, 1e-6f);
    EXPECT_GT(m.s, 80.0f);
  }
}

TEST_F(CircularTies, BelowEightyMillimetresTheNextDiameterTakesOver) {
  // Grade 1, n 0.9: λv 0.23, ρv 0.01423; D 400 with 6 mm: below 80 mm, so 8 mm at
  // s × 50.3 / 28.3.
  const CircularMinimum m6 = PVMINC(1, 400, 30, 6, 0, 14.3f, 270.0f, 0.9f);
  EXPECT_EQ(m6.d_out, 8);
  const float sum6 = 3.1416f * (340.0f - 6.0f) + 2.0f * 340.0f;
  const float cor6 = 0.7854f * 328.0f * 328.0f;
  EXPECT_NEAR(m6.s, 28.3f * sum6 / (cor6 * m6.rho_v) * 50.3f / 28.3f, 0.05f);
}

TEST_F(CircularTies, AShortColumnKeepsItsHoopsAt100) {
  // Grade 4 short column: floor 0.012; D 500 with 10 mm gives more than 100 mm.
  const CircularMinimum m = PVMINC(4, 500, 30, 10, 1, 14.3f, 270.0f, 0.2f);
  EXPECT_EQ(m.s, 100.0f);
  EXPECT_TRUE(any_has(book(), R"(短柱且箍筋间距s>100mm，则取$s=100mm$\\[9pt])"));
}

TEST_F(CircularTies, AShortColumnWithEightMillimetresHasNoLine) {
  const CircularMinimum m = PVMINC(4, 500, 30, 8, 1, 14.3f, 270.0f, 0.2f);
  EXPECT_EQ(m.s, 100.0f);
  EXPECT_FALSE(any_has(book(), "短柱"));
}

TEST_F(CircularTies, SeismicShearTermUnderLargeTensionAndWhenTheConcreteSuffices) {
  // Tension 2000 kN: V_cN 0 and Asv/s = 0.85 × 300000 / (270 × 480).
  EXPECT_NEAR(CALVCRCE(1, {282744.0f, 14.3f, 270.0f, 2.0e6f}, 3.125f, 1.43f * 528.0f * 480.0f, 480.0f, 300000.0f),
              0.85f * 300000.0f / (270.0f * 480.0f), 1e-5f);
  // Compression: V_cN = 1.05 × 362419 / 4 + 0.056 × 500000 = 123135 covers 0.85 × 100000.
  EXPECT_EQ(CALVCRCE(1, {282744.0f, 14.3f, 270.0f, -5.0e5f}, 3.125f, 1.43f * 528.0f * 480.0f, 480.0f, 100000.0f), 0.0f);
  EXPECT_TRUE(any_has(book(), "}{270.\\times 480.})= 0.000mm^2/mm$\\\\[9pt]"));
}

}  // namespace
}  // namespace zoq::circular_ties_test
