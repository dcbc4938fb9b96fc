// The hoop set of a circular column: its length by the pattern of the diameter and its
// effective volumetric ratio, with their lines.
#include "shared/circular_hoops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"

namespace zoq::circular_hoops_test {
namespace {

using Lines = std::vector<std::string>;
using CircularHoops = test::CalculationFixture;

bool any_has(const Lines& lines, const std::string& what) {
  for (const std::string& l : lines) {
    if (l.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST_F(CircularHoops, HoopLengthByThePatternOfTheDiameter) {
  // D 389: pattern 2, the hoop alone: 3.1416 × (389 - 60 - 8) = 1008.5.
  EXPECT_NEAR(FNDCLC(30, 389, 8.0f), 1008.45f, 0.01f);
  // D 390: pattern 3, + 2 × 330.
  EXPECT_NEAR(FNDCLC(30, 390, 8.0f), 3.1416f * 322.0f + 660.0f, 0.01f);
  // D 600, c 30, d 8: 3.1416 × 532 = 1671.3, pattern 4: + 3.6 × 540 = 3615.3.
  EXPECT_NEAR(FNDCLC(30, 600, 8.0f), 3615.33f, 0.01f);
  const Lines b = book();
  ASSERT_EQ(b.size(), 1u + 3u + 3u);
  EXPECT_EQ(b[0], R"(外圈筋长$l_x=\pi (D-2c-d)=\pi \times(  389-2\times 30- 8.0)=3.1416\times       321.0=       1008.mm$\\[9pt])");
  EXPECT_EQ(b[6], R"($l_x=l_x+4\times0.9\times(D-2c)=   1671.+3.6\times( 600-2\times 30)=   3615.mm$\\[9pt])");
  EXPECT_EQ(report(), (Lines{" Lx=Lx+2(D-2c)=   1012.+2×( 390-2× 30)=       1672.mm", " 箍筋长=外圈筋长+二直径长拉筋的长度",
                             " Lx=Lx+4×0.9×(D-2c)=   1671.+3.6×( 600-2× 30)=   3615.mm",
                             " 箍筋长=外圈筋长+四根0.9直径长拉筋的长度"}));
}

TEST_F(CircularHoops, EffectiveRatioOfTheHoopSet) {
  float rho = 0.0f;
  // t 740, l_x = 2356.2 + 5.464 × 740 = 6399.6, A_cor 430085, ρv,e 0.011687.
  ASSERT_TRUE(CCPVE(30, 10.0f, 800, 100, 5, rho));
  EXPECT_NEAR(rho, 0.011687f, 2e-6f);
  const Lines b = book();
  EXPECT_EQ(b.back(), R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{  6400.\times10.0^2\pi}{4\times     430085.\times100}=  1.1687\%$\\[9pt])");
  EXPECT_TRUE(any_has(b, R"(+5.464\times( 800-2\times 30)=   6400.mm$\\[9pt])"));
}

TEST_F(CircularHoops, EffectiveRatioWithTwoTies) {
  float rho = 0.0f;
  // l_x = 3.1416 × 448 + 880 = 2287.4, A_cor 152053, ρv,e 0.007562.
  ASSERT_TRUE(CCPVE(30, 8.0f, 500, 100, 3, rho));
  EXPECT_NEAR(rho, 0.007562f, 2e-6f);
}

TEST_F(CircularHoops, NoCoreAndNoSpacingAreRefusedWithoutDividing) {
  float rho = 1.0f;
  EXPECT_FALSE(CCPVE(150, 8.0f, 300, 100, 3, rho));
  EXPECT_EQ(rho, 0.0f);
  EXPECT_FALSE(CCPVE(30, 8.0f, 500, 0, 3, rho));
  expect_silent();
}

}  // namespace
}  // namespace zoq::circular_hoops_test
