// Columns held to GB 50010 6.2.15 and 6.2.4: figures worked by hand that the property
// passes, and the faults it is made for caught. The spread is in dialog_layout_test.cpp
// (AxialCapacitySpread).
#include "qt/column_axial.h"

#include <gtest/gtest.h>

namespace zoq {
namespace {

using column_axial::Column;
using column_axial::Slenderness;

TEST(ColumnAxial, StabilityFactorsOfTable6215) {
  struct Case {
    Slenderness by;
    double ratio, phi;
  };
  const Case cases[] = {
      {Slenderness::B, 5, 1.0},     {Slenderness::B, 10, 0.98},      {Slenderness::B, 11.67, 0.955},
      {Slenderness::B, 16000.0 / 600, 0.58667}, {Slenderness::B, 24000.0 / 700, 0.43429}, {Slenderness::B, 60, 0.19},
      {Slenderness::D, 10, 0.9575}, {Slenderness::D, 20, 0.675},       {Slenderness::I, 56.43, 0.8577},
      {Slenderness::I, 62.67, 0.8043}, {Slenderness::I, 230, 0.19},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(column_axial::phi_of(c.by, c.ratio), c.phi, 0.0001) << c.ratio;
  }
}

// 400 × 400, C30, bars of 400, l0 4000 (φ 0.98), N 3538.9 kN: ten of 25 mm, 4908.8 mm²
// (3.07 %), carry 0.882 × (14.3 × 155091.2 + 360 × 4908.8) = 3514.7 kN with A − A's;
// twelve, 5890.5 mm², 3814.07 kN. The same ten taken over the gross area would seem to carry
// 3576.6 kN.
Column axial_201(double bars) {
  Column c;
  c.n = 3538.9e3;
  c.phi = 0.98;
  c.fc = 14.3;
  c.fyp = 360;
  c.area = 160000;
  c.bars = bars;
  return c;
}

TEST(ColumnAxial, BarsPastThreePerCentCarryTheForceByTheNetArea) {
  const column_axial::Outcome ten = column_axial::check(axial_201(4908.8));
  ASSERT_EQ(ten.faults.size(), 1u);
  EXPECT_EQ(ten.faults[0].what, "6.2.15 with the bars printed");
  EXPECT_NEAR(ten.faults[0].found / 1000, 3514.7, 0.1);
  EXPECT_EQ(ten.past_3, 1);
  EXPECT_TRUE(column_axial::check(axial_201(5890.5)).faults.empty());
  EXPECT_NEAR(column_axial::capacity(0.98, 14.3, 160000, 360, 4800) / 1000, 0.882 * (14.3 * 160000 + 360 * 4800) / 1000,
              1e-6);
}

// 209: 750 × 650, C25, bars of 400, As = A's = 9750, lc 3250 (φ 1): 11915.40 kN printed in
// the plane, 0.9 × (11.9 × 468000 + 360 × 19500) = 11330.28 kN as an axial member. 210:
// 300 × 700, C30, As 6300, A's 2520, lc 3500 (φ 0.955): a moment printed at N 5869.3 kN,
// above 5201.76. 204, D 500, l0 5000 (l0/d 10, φ 0.9575), A's 2000: 3040.08 kN by 6.2.15,
// 3660.2 with the spiral within 1.5 times it; at l0 7500 (l0/d 15) the spiral counts nothing.
TEST(ColumnAxial, ChecksPrintNoCapacityAboveTheAxialMember) {
  Column c209;
  c209.kind = Column::Capacity;
  c209.phi = 1;
  c209.fc = 11.9;
  c209.fyp = 360;
  c209.area = 487500;
  c209.bars = 19500;
  c209.printed = 11915.40e3;
  EXPECT_EQ(column_axial::check(c209).faults.size(), 1u);
  c209.printed = 11330.28e3;
  EXPECT_TRUE(column_axial::check(c209).faults.empty());

  Column c210;
  c210.kind = Column::Carried;
  c210.n = 5869.3e3;
  c210.phi = 0.955;
  c210.fc = 14.3;
  c210.fyp = 360;
  c210.area = 210000;
  c210.bars = 8820;
  EXPECT_EQ(column_axial::check(c210).faults.size(), 1u);
  c210.n = 5200e3;
  EXPECT_TRUE(column_axial::check(c210).faults.empty());

  Column spiral;
  spiral.kind = Column::Capacity;
  spiral.phi = 0.9575;
  spiral.fc = 14.3;
  spiral.fyp = 360;
  spiral.area = 196349.5;
  spiral.bars = 2000;
  spiral.most = 1.5;
  spiral.printed = 3660.2e3;
  EXPECT_TRUE(column_axial::check(spiral).faults.empty());
  spiral.most = 1.0;
  EXPECT_EQ(column_axial::check(spiral).faults.size(), 1u);
}

// 209, 600 × 800, C50 (fc 23.1): ζc = 0.5 fc A/Nu with Nu 8058.66 kN in the plane is 0.688;
// GB 50010-2002's ζ1 printed 0.456 beside Nu 8800.87 (0.5 fc A/Nu 0.630). 213, 400 × 600,
// C30, N 1500: the quotient 1.144 printed above 1, ζc 1 taken.
TEST(ColumnAxial, ZetaOfTheAxialForce) {
  Column c;
  c.fc = 23.1;
  c.area = 480000;
  c.zeta = 0.688;
  c.zeta_n = 8058.66e3;
  column_axial::Outcome out = column_axial::check(c);
  EXPECT_EQ(out.zeta, 1);
  EXPECT_TRUE(out.faults.empty());
  c.zeta = 0.456;
  c.zeta_n = 8800.87e3;
  out = column_axial::check(c);
  ASSERT_EQ(out.faults.size(), 1u);
  EXPECT_NEAR(out.faults[0].needed, 0.630, 0.001);
  Column quotient;
  quotient.fc = 14.3;
  quotient.area = 240000;
  quotient.zeta = 1.144;
  quotient.zeta_n = 1500e3;
  EXPECT_TRUE(column_axial::check(quotient).faults.empty());
  quotient.zeta = 1.0;
  EXPECT_TRUE(column_axial::check(quotient).faults.empty());
}

}  // namespace
}  // namespace zoq
