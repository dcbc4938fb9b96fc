// The stress of the far bars as a calculation prints it, held to GB 50010 6.2.8: lines of
// 207 and 209 read as worked by hand, and the faults the property is made for caught. The
// spread is in dialog_layout_test.cpp (BarStressSpread).
#include "qt/zone_stress.h"

#include <gtest/gtest.h>

#include <string>

namespace zoq {
namespace {

// HRB400: fy = f'y = 360.
zone_stress::Outcome read(const std::string& text) { return zone_stress::check(text, 360, 360); }

TEST(ZoneStress, WithinTheBoundsAsPrinted) {
  // 207-ei-at-three-tenths-h0 (ξ 0.525 > ξb): 360 × (0.525 − 0.8) / (0.518 − 0.8) = 351.4.
  const zone_stress::Outcome out = read(" x=  293.84mm;ξ=0.525; σs=  351.42MPa;ξcy=1.082\n");
  EXPECT_EQ(out.read, 1);
  EXPECT_EQ(out.held, 0);
  EXPECT_TRUE(out.faults.empty());
  // A stress named by its symbol alone is not a figure: "σs=-F"y; B=".
  EXPECT_EQ(read(" ξ≥ξy, σs=-F\"y; B=  -125.0; C=    -18000.\n").read, 0);
  EXPECT_EQ(read(R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}$\\[9pt])").read, 0);
}

TEST(ZoneStress, TheFormulasFigureThenTheBoundTaken) {
  // 209-reverse-failure-stress-bound: ξ 1.154, 360 × (1.154 − 0.8) / (0.518 − 0.8) = −451.9
  // (−451.7 as its unrounded figures give it), then −f'y on the same line.
  const zone_stress::Outcome book = read(
      R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{1.154-0.80}{0.518-0.80}= -451.7N/mm^2$,\ 取$\sigma_s=-f"_y= -360.0N/mm^2$\\[9pt])");
  EXPECT_EQ(book.read, 2);
  EXPECT_EQ(book.held, 1);
  EXPECT_TRUE(book.faults.empty()) << book.faults[0];
  // 207-small-deepest: ξ 1.091 ≥ ξcy 1.082, σs −371.84 and the bound on the next line.
  const zone_stress::Outcome deepest =
      read(" x=  240.08mm;ξ=1.091; σs= -371.84MPa;ξcy=1.082\n ξ≥ξcy, 取σs=-F\"y= -360.00MPa\n");
  EXPECT_EQ(deepest.held, 1);
  EXPECT_TRUE(deepest.faults.empty());
  // 207-given-no-large-root: ξ 0.472 < ξb, 419.29 above fy, then fy.
  EXPECT_TRUE(read(" σs=Fy(ξ-β1)/(ξb-β1)=  419.29MPa\n ξ≤ξb, 取σs=Fy=  360.00MPa\n").faults.empty());
}

TEST(ZoneStress, AFigureBeyondItsBoundLeftAsItCame) {
  // The lines of 207 before the mend: σs of 6.2.8-3 beyond −f'y and beyond fy, no bound.
  EXPECT_EQ(read(" x=  240.08mm;ξ=1.091; σs= -371.84MPa;ξcy=1.082\n ξ>ξb, 属于小偏心受压\n").faults.size(), 1u);
  EXPECT_EQ(read(" σs=Fy(ξ-β1)/(ξb-β1)=  419.29MPa\n x=  264.07mm\n").faults.size(), 1u);
  // A bound that is not the one passed, or two lines on.
  EXPECT_EQ(read(" σs=  419.29MPa\n 取σs=-F\"y= -360.00MPa\n").faults.size(), 1u);
  EXPECT_EQ(read(" σs=  419.29MPa\n x=  251.70mm\n 取σs=Fy=  360.00MPa\n").faults.size(), 1u);
  // The half of the last digit: 360.00 holds fy, 360.01 passes it.
  EXPECT_TRUE(read(" σs=  360.00MPa\n").faults.empty());
  EXPECT_EQ(read(" σs=  360.01MPa\n").faults.size(), 1u);
  EXPECT_EQ(read(" σs= -360.1N/mm^2\n").faults.size(), 1u);
}

}  // namespace
}  // namespace zoq
