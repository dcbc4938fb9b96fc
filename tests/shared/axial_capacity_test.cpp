// The capacity of a column in axial compression by 6.2.15, with the net area above 3 %.
#include "shared/axial_capacity.h"

#include <gtest/gtest.h>

namespace zoq::axial_capacity_test {
namespace {

struct Column {
  const char* name;
  float phi, fc, area, fyp;
};

// 650 × 650, C80 (fc 35.9), bars of 400, l0 26 m: φ 0.32 (l0/b 40).
constexpr Column kSlenderC80{"650 x 650, C80, l0/b 40", 0.32f, 35.9f, 650.0f * 650.0f, 360.0f};
// 400 × 400, C30, bars of 400, l0 4 m: φ 0.98 (l0/b 10).
constexpr Column kShortC30{"400 x 400, C30, l0/b 10", 0.98f, 14.3f, 400.0f * 400.0f, 360.0f};

TEST(AxialCapacity, BarsPastThreePerCentTakenOutOfTheConcrete) {
  struct Case {
    Column c;
    float as;
    bool net;
    float nu_kn;  // worked by hand
  };
  const Case cases[] = {
      // 26φ25 = 12762.8 mm², 3.02 %: 0.9 × 0.32 × (35.9 × (422500 − 12762.8) + 360 × 12762.8)
      {kSlenderC80, 12762.8f, true, 5559.6f},
      // the same bars counted in the gross area would carry 5691.6 kN
      {kSlenderC80, 12675.0f, false, 0.9f * 0.32f * (35.9f * 422500.0f + 360.0f * 12675.0f) / 1000.0f},
      // 10φ25 = 4908.8 mm², 3.07 %: 0.9 × 0.98 × (14.3 × (160000 − 4908.8) + 360 × 4908.8)
      {kShortC30, 4908.8f, true, 3514.7f},
      // exactly 3 % stays on the gross area
      {kShortC30, 4800.0f, false, 0.9f * 0.98f * (14.3f * 160000.0f + 360.0f * 4800.0f) / 1000.0f},
  };
  for (const Case& k : cases) {
    const AxialCapacity got = axial_capacity(k.c.phi, k.c.fc, k.c.area, k.c.fyp, k.as);
    EXPECT_EQ(got.net, k.net) << k.c.name << ", A's " << k.as;
    EXPECT_NEAR(got.nu / 1000.0f, k.nu_kn, 0.05f) << k.c.name << ", A's " << k.as;
    EXPECT_FLOAT_EQ(got.concrete, k.net ? k.c.area - k.as : k.c.area) << k.c.name;
  }
}

TEST(AxialCapacity, SteelNeededCarriesTheForceByItsOwnRatio) {
  struct Case {
    Column c;
    float n;  // N
    bool net;
    float as, past_net;  // worked by hand, mm²
  };
  const Case cases[] = {
      // 2.99 % by the gross area; bars past 3 % need (N/(0.9φ) − fc A)/(f'y − fc) = 14040
      {kSlenderC80, 5678.8e3f, false, 12639.7f, 14040.0f},
      // within 3 %: (3538.9e3/(0.9 × 0.98) − 14.3 × 160000)/360 = 4789.9, past it 4988.0
      {kShortC30, 3538.9e3f, false, 4789.9f, 4988.0f},
      // past 3 % even by the gross area (7816.8, 4.9 %): (4500e3/(0.9 × 0.98) − 14.3 ×
      // 160000)/(360 − 14.3)
      {kShortC30, 4500.0e3f, true, 8140.1f, 8140.1f},
      // the concrete alone carries it
      {kShortC30, 1000.0e3f, false, -3206.1f, -3338.8f},
  };
  for (const Case& k : cases) {
    const AxialSteel got = axial_steel(k.c.phi, k.c.fc, k.c.area, k.c.fyp, k.n);
    EXPECT_EQ(got.net, k.net) << k.c.name << ", N " << k.n;
    EXPECT_NEAR(got.as, k.as, 0.5f) << k.c.name << ", N " << k.n;
    EXPECT_NEAR(got.past_net, k.past_net, 0.5f) << k.c.name << ", N " << k.n;
    if (got.as <= 0.0f) continue;
    // What is found carries the force, and a tenth of a per cent less does not.
    const auto holds = [&](float as) { return axial_holds(k.c.phi, k.c.fc, k.c.area, k.c.fyp, as, k.n); };
    EXPECT_TRUE(holds(got.as * 1.0001f)) << k.c.name;
    EXPECT_FALSE(holds(got.as * 0.999f)) << k.c.name;
    // Bars just past 3 % fall short up to the net area's need.
    if (!got.net) {
      EXPECT_TRUE(holds(k.c.area * kNetAreaRatio)) << k.c.name;
      EXPECT_FALSE(holds(k.c.area * kNetAreaRatio * 1.001f)) << k.c.name;
      EXPECT_FALSE(holds(got.past_net * 0.999f)) << k.c.name;
      EXPECT_TRUE(holds(got.past_net * 1.0001f)) << k.c.name;
    }
  }
}

}  // namespace
}  // namespace zoq::axial_capacity_test
