// The capacity of a rectangular section with given bars under biaxial eccentric
// compression (GB 50010 6.2.21 with Nux, Nuy by 6.2.17 and Nu0 by 6.2.15): each range of
// the compression depth against values worked by hand and against a solution of the two
// equations of 6.2.17 by halving x (a different road from the program's quadratics), the
// 3 % rule of 6.2.15 and the combination of the three capacities.
#include "columns/rectangle_capacity.h"

#include <gtest/gtest.h>

#include "columns/rectangle_reference.h"

namespace zoq::test {
namespace {

// C30 with α1 1.0 and β1 0.8; the bars of grade 400 (fy 360, ξb 0.518) unless a case
// says 500 (435, 0.482).
RectangleSection section(int b, int h, int a, float fy, float xib) {
  RectangleSection s;
  s.b = b;
  s.h = h;
  s.a = a;
  s.fc = 14.3f;
  s.fy = fy;
  s.xib = xib;
  return s;
}

TEST(RectangleCapacity, EachRangeOfTheCompressionDepth) {
  // Worked by hand (python3 in float32, the quadratic of each range of 6.2.17 solved
  // directly): e.g. the large eccentricity e = 400 + 300 − 40 = 660, x = −100 +
  // √(100² + 2 × 360 × 1000 × 520 / 5720) = 174.69, N = 5720 × 174.69 = 999.23 kN; below
  // 2a' x = 79.2 < 80 and N = 360 × 3000 × 520 / 1240 = 452.90 kN; the whole depth
  // (5720 × 600 × 280 + 435 × 5000 × 560) / 300 = 7263.20 kN.
  struct Case {
    const char* name;
    float fy, xib;
    int width, depth, a;
    float as, ei, nu;  // mm², mm, kN
  } cases[] = {
      {"large eccentricity", 360, 0.518f, 400, 600, 40, 1000, 400, 999.23f},
      {"x below 2a'", 360, 0.518f, 400, 600, 40, 3000, 1500, 452.90f},
      {"small eccentricity, σs of 6.2.8-3", 435, 0.482f, 500, 500, 40, 2463, 99.5f, 3816.31f},
      {"both faces yield in compression", 360, 0.518f, 400, 600, 100, 500, 20, 3537.28f},
      {"the whole depth in compression", 435, 0.482f, 400, 600, 20, 5000, 20, 7263.20f},
      {"a cover past a fifth of the depth", 360, 0.518f, 1500, 640, 300, 2463, 72.18f, 679.71f},
      {"the force inside the bars' line", 360, 0.518f, 1500, 640, 250, 25000, 30, 12441.00f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RectangleSection s = section(c.width, c.depth, c.a, c.fy, c.xib);
    const float nu = uniaxial_capacity(s, c.width, c.depth, c.as, c.ei) / 1000.0f;
    EXPECT_NEAR(nu, c.nu, 0.02f);
    EXPECT_NEAR(nu, by_halving(s, c.width, c.depth, c.as, c.ei) / 1000.0, 0.0002 * c.nu);
  }
}

TEST(RectangleCapacity, AxialCapacityAndTheFormulaOf6221) {
  // 500 × 500, a 40, bars of 500, four on each face; e_ix 99.50 and e_iy 371.78 mm.
  // Worked by hand (python3, float32): 12 of 28 mm, 7389.0 mm² = 2.96 %, Nu0 = 14.3 ×
  // 250000 + 435 × 7389.0 = 6789.2 kN; 12 of 32 mm, 9651.0 mm² = 3.86 % beyond 3 %,
  // Nu0 = 14.3 × (250000 − 9651.0) + 435 × 9651.0 = 7635.2 kN, Nux 4273.9, Nuy 2036.1,
  // 1/Nu = 1/4273.9 + 1/2036.1 − 1/7635.2: Nu = 1683.1 kN.
  const RectangleSection s = section(500, 500, 40, 435, 0.482f);
  const RectangleCapacity light = rectangle_capacity(s, {4, 4, 0, 28}, 99.50f, 371.78f);
  EXPECT_NEAR(light.nu0 / 1000.0f, 6789.2f, 0.1f);
  const RectangleCapacity c = rectangle_capacity(s, {4, 4, 0, 32}, 99.50f, 371.78f);
  EXPECT_NEAR(c.nu0 / 1000.0f, 7635.2f, 0.1f);
  EXPECT_NEAR(c.nux / 1000.0f, 4273.9f, 0.1f);
  EXPECT_NEAR(c.nuy / 1000.0f, 2036.1f, 0.1f);
  EXPECT_NEAR(c.nu / 1000.0f, 1683.1f, 0.1f);
}

TEST(RectangleCapacity, BarsOfTheFacesWithCornerBars) {
  // 400 × 600: three bars on each side of width b, four on each side of height h, ten
  // in all; four corners of 25 and six of 28 mm.
  const RectangleBars bars{3, 4, 25, 28};
  EXPECT_NEAR(face_area_x(bars), 2 * 490.87f + 615.75f, 0.1f);
  EXPECT_NEAR(face_area_y(bars), 2 * 490.87f + 2 * 615.75f, 0.1f);
  EXPECT_NEAR(total_area(bars), 4 * 490.87f + 6 * 615.75f, 0.1f);
  EXPECT_FLOAT_EQ(fewer_face_area(bars), face_area_x(bars));
  // Without corner bars of their own all ten are of d.
  EXPECT_NEAR(total_area({3, 4, 0, 28}), 10 * 615.75f, 0.1f);
}

}  // namespace
}  // namespace zoq::test
