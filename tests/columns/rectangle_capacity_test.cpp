// The capacity of a rectangular section with given bars under biaxial eccentric
// compression (GB 50010 6.2.21, Nux and Nuy with every bar at its strain, Nu0 by
// 6.2.15): the uniaxial capacities against values worked by hand and against a second
// road (tests/columns/rectangle_reference.h), the 3 % rule of 6.2.15, the combination of
// the three capacities, and the walk over the arrangements of a section with its lines.
#include "columns/rectangle_capacity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "columns/bentframe.h"
#include "columns/biaxial.h"
#include "columns/biaxial_dialog.h"
#include "columns/isection.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/rectangle_reference.h"
#include "columns/simplebiaxial.h"
#include "columns/slender_biaxial.h"
#include "columns/symmetric.h"
#include "columns/uniaxial_dialog.h"
#include "kernel/bank.h"
#include "kernel/barlayout.h"
#include "kernel/calculation_fixture.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"

namespace zoq::test::rectangle_capacity_test {
namespace {

// C30 (α1 1.0, β1 0.8, εcu 0.0033), Es 2.0E5; fy 360 unless a case says 435 or 300.
RectangleSection section(int b, int h, int a, float fy, float fc = 14.3f) {
  RectangleSection s;
  s.b = b;
  s.h = h;
  s.a = a;
  s.fc = fc;
  s.fy = fy;
  return s;
}

bool has(const std::vector<std::string>& lines, const std::string& piece) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}

TEST(RectangleCapacity, EveryBarAtItsStrain) {
  // Worked by hand (python3, the plane through εcu = 0.0033 at the compressed face, the
  // depth xn of the neutral axis halved until the moment about the centre is ei N): e.g.
  // 400 x 600 with three bars of 20 mm on each face of width b and two more on each face
  // of height h, at ei 400: xn 262.94, x = 0.8 xn = 210.35; the rows at 40 mm (3 bars,
  // +360), 213.3 (2 bars, strain +0.000623, +124.5), 386.7 (2 bars, −310.5) and 560 (−360):
  // N = 14.3 × 400 × 210.35 + 942.5 × 360 + 628.3 × 124.5 − 628.3 × 310.5 − 942.5 × 360 =
  // 1086.35 kN; the same faces without the side bars carry 959.52 kN (xn 209.69). Beside
  // corner bars of 18 mm, twelve bars of 40 mm on 350 x 650 with a 50, C25 and bars of 335
  // carry 969.74 kN at ei 719.52, of which the faces alone 621.05 kN.
  struct Case {
    const char* name;
    int b, h, a;
    float fy, fc;
    RectangleBars bars;
    bool across_h;
    float ei, nu;  // mm, kN
  } cases[] = {
      {"two faces, large eccentricity", 400, 600, 40, 360, 14.3f, {3, 2, 0, 20}, true, 400, 959.52f},
      {"the side bars count", 400, 600, 40, 360, 14.3f, {3, 4, 0, 20}, true, 400, 1086.35f},
      {"small eccentricity", 500, 500, 40, 435, 14.3f, {4, 4, 0, 28}, true, 99.5f, 4329.34f},
      {"the block over the whole depth", 400, 600, 40, 360, 14.3f, {3, 4, 0, 25}, true, 20, 4806.73f},
      {"across b with a cover of 300", 640, 1500, 300, 360, 14.3f, {4, 9, 0, 32}, false, 72.18f, 13715.61f},
      {"beside corner bars", 350, 650, 50, 300, 11.9f, {3, 5, 18, 40}, true, 719.52f, 969.74f},
      {"the same faces alone", 350, 650, 50, 300, 11.9f, {3, 2, 18, 40}, true, 719.52f, 621.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RectangleSection s = section(c.b, c.h, c.a, c.fy, c.fc);
    const float nu = uniaxial_capacity(s, c.bars, c.across_h, c.ei) / 1000.0f;
    EXPECT_NEAR(nu, c.nu, 0.05f);
    const auto bars = reference_bars(s, c.bars.nh, c.bars.nv, c.bars.dc, c.bars.d);
    EXPECT_NEAR(nu, reference_uniaxial(s, bars, c.across_h, c.ei) / 1000.0, 0.0002 * c.nu);
  }
}

TEST(RectangleCapacity, AxialCapacityAndTheFormulaOf6221) {
  // 500 × 500, a 40, bars of 500, four on each face; e_ix 99.50 and e_iy 371.78 mm.
  // Worked by hand: 12 of 28 mm, 7389.0 mm² = 2.96 %, Nu0 = 14.3 × 250000 + 435 × 7389.0 =
  // 6789.2 kN; 12 of 32 mm, 9651.0 mm² = 3.86 % beyond 3 %, Nu0 = 14.3 × (250000 − 9651.0)
  // + 435 × 9651.0 = 7635.2 kN, Nux 4968.1, Nuy 2170.1 (every bar at its strain), 1/Nu =
  // 1/4968.1 + 1/2170.1 − 1/7635.2: Nu = 1882.8 kN.
  const RectangleSection s = section(500, 500, 40, 435);
  const RectangleCapacity light = rectangle_capacity(s, {4, 4, 0, 28}, 99.50f, 371.78f);
  EXPECT_NEAR(light.nu0 / 1000.0f, 6789.2f, 0.1f);
  const RectangleCapacity c = rectangle_capacity(s, {4, 4, 0, 32}, 99.50f, 371.78f);
  EXPECT_NEAR(c.nu0 / 1000.0f, 7635.2f, 0.1f);
  EXPECT_NEAR(c.nux / 1000.0f, 4968.1f, 0.1f);
  EXPECT_NEAR(c.nuy / 1000.0f, 2170.1f, 0.1f);
  EXPECT_NEAR(c.nu / 1000.0f, 1882.8f, 0.1f);
  EXPECT_NEAR(c.nu, nu_6221(s, 4, 4, 0, 32, 1661.4e3, 1661.4e3 * 79.5, 1661.4e3 * 351.78), 0.0002 * c.nu);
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

// The stress block and the ultimate strain by the concrete grade (6.2.6, 6.2.1-5), Es by
// the steel (Table 4.2.5).
TEST(RectangleCapacity, SectionOfTheGrades) {
  const RectangleSection c30 = rectangle_section(400, 600, 40, 30, 400, 360.0f);
  EXPECT_FLOAT_EQ(c30.fc, 14.3f);
  EXPECT_FLOAT_EQ(c30.alpha1, 1.0f);
  EXPECT_FLOAT_EQ(c30.beta1, 0.8f);
  EXPECT_FLOAT_EQ(c30.ecu, 0.0033f);
  EXPECT_FLOAT_EQ(c30.es, 2.0e5f);
  const RectangleSection c80 = rectangle_section(400, 600, 40, 80, 300, 270.0f);
  EXPECT_NEAR(c80.alpha1, 0.94f, 1e-6f);
  EXPECT_NEAR(c80.beta1, 0.74f, 1e-6f);
  EXPECT_NEAR(c80.ecu, 0.0030f, 1e-7f);
  EXPECT_FLOAT_EQ(c80.es, 2.1e5f);
}

// The walk over 400 x 600, C30, bars of 400 (three on each face of width b, four on each
// face of height h), N 1500 kN, Mx 400 and My 200 kN·m: e_ix 286.67, e_iy 153.33 mm. By
// the second road ten bars of 25 mm carry 1316.6 kN (N/Nu 1.139), of 28 mm 1462.9 (1.025),
// of 32 mm 1685.3 (0.890).
// The clear spacing of the bars as placed (GB 50010 9.3.1-1, 50 mm), worked by hand: the
// corner bars' centres a from the faces, the others evenly between them; beside corner bars
// of dc a gap takes half of each bar it lies between.
TEST(PlacedBars, ClearSpacingOfEveryFace) {
  struct Case {
    const char* name;
    PlacedBars p;
    float clear;  // the closer face, mm
    int side;     // its length
    bool holds;
  } cases[] = {
      // (300 − 80)/3 − 25 = 48.33 on the face of 300; (400 − 80)/3 − 25 = 81.67.
      {"twelve bars of 25 mm on 300 x 400", {{4, 4, 0, 25}, 300, 400, 40}, 48.33f, 300, false},
      {"twelve bars of 22 mm on 300 x 400", {{4, 4, 0, 22}, 300, 400, 40}, 51.33f, 300, true},
      // (300 − 140)/2 − 32 = 48 on the face of 300; (600 − 140)/3 − 32 = 121.3.
      {"ten bars of 32 mm at a 70", {{3, 4, 0, 32}, 300, 600, 70}, 48.0f, 300, false},
      // (280 − 80)/2 − 50 = 50 exactly: held.
      {"exactly 50 mm", {{3, 3, 0, 50}, 280, 400, 40}, 50.0f, 280, true},
      // 110 − (20 + 25)/2 = 87.5 beside the corner bars; on the face of 600 (4 bars) between
      // two middle bars 173.3 − 25 = 148.3, beside a corner 150.8.
      {"corner bars of 20 beside bars of 25", {{3, 4, 20, 25}, 300, 600, 40}, 87.5f, 300, true},
      // Corner bars alone: 300 − 80 − 40 = 180.
      {"four corner bars", {{2, 2, 40, 12}, 300, 300, 40}, 180.0f, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FaceSpacing f = closest_face(c.p);
    EXPECT_NEAR(f.clear, c.clear, 0.01f);
    EXPECT_EQ(f.side, c.side);
    EXPECT_EQ(spacing_holds(c.p), c.holds);
  }
}

class PlacedBarsLines : public CalculationFixture {};

// Bars closer than 50 mm are named in both files with the face, the spacing and the clause,
// and the words of the result line; the spacing in the decimals that show it below 50
// ((229 − 80)/2 − 25 = 49.5, not "50").
TEST_F(PlacedBarsLines, TheSpacingNotMetIsNamed) {
  EXPECT_EQ(spacing_not_met({{4, 4, 0, 25}, 300, 400, 40}), "钢筋净距48.3mm<50mm,不满足9.3.1条");
  EXPECT_EQ(spacing_not_met({{4, 4, 0, 22}, 300, 400, 40}), "");
  EXPECT_EQ(spacing_not_met({{3, 3, 0, 25}, 229, 400, 40}), "钢筋净距49.5mm<50mm,不满足9.3.1条");
  const auto brief = report();
  EXPECT_TRUE(has(brief, " 纵筋12根25mm, 边长 300mm上 4根, 中心距  73.3mm, 净距48.3mm<50mm, 不满足GB50010-2010第9.3.1条"));
  EXPECT_TRUE(has(book(), R"(纵筋12根25mm,\ 边长 300mm上 4根,\ 中心距  73.3mm,\ 净距$48.3mm<50mm$,\ 不满足GB50010-2010第9.3.1条\\[9pt])"));
}

class RectangleWalk : public CalculationFixture {
 protected:
  const RectangleSection s_ = section(400, 600, 40, 360);
  const RectangleDemand m_{1500.0e3f, 400.0e6f, 200.0e6f, {}};
  std::vector<RectangleBars> ladder(std::initializer_list<int> diameters) {
    std::vector<RectangleBars> l;
    for (int d : diameters) l.push_back({3, 4, 0, d});
    return l;
  }
};

TEST_F(RectangleWalk, FromTheGivenBarsUpToTheFirstThatCarries) {
  const std::vector<RectangleBars> l = ladder({20, 22, 25, 28, 32, 36});
  EXPECT_EQ(walk_rectangle_bars(s_, m_, {l, 1, true, "none"}), 4);
  const auto brief = report();
  EXPECT_TRUE(has(brief, " 按GB50010-2010第6.2.21条验算配筋："));
  EXPECT_TRUE(has(brief, " eix=e0x+eax= 266.67+ 20.00= 286.67; eiy=e0y+eay= 133.33+ 20.00= 153.33mm"));
  // The bars it begins with, and the two on either side of where it stops; not 25 mm.
  EXPECT_TRUE(has(brief, " 10根22mm As=  3801.3"));
  EXPECT_FALSE(has(brief, " 10根25mm"));
  EXPECT_TRUE(has(brief, " 10根28mm As=  6157.5"));
  EXPECT_TRUE(has(brief, "N/Nu=1.025 不满足"));
  EXPECT_TRUE(has(brief, " 10根32mm As=  8042.5"));
  EXPECT_TRUE(has(brief, "N/Nu=0.890 满足"));
  EXPECT_FALSE(has(brief, "36mm") || has(brief, "none"));
  EXPECT_TRUE(has(book(), R"($N_u=\frac{1}{\frac{1}{N_{ux}}+\frac{1}{N_{uy}}-\frac{1}{N_{u0}}}=   1685.3kN,\ )"
                          R"(N/N_u=0.890\leq1$,\ 满足\\[9pt])"));
}

// N above Nu by less than half a thousandth is written with the decimals that show N/Nu
// above 1 ("1.0003>1", not "1.000>1"), in both files.
TEST_F(RectangleWalk, AShortfallIsWrittenAboveOne) {
  const std::vector<RectangleBars> l = ladder({22});
  // The capacity at the eccentricities of m_, and N 1.0003 times it at the same ones.
  const float e0x = m_.mx / m_.nn, e0y = m_.my / m_.nn;
  const RectangleCapacity c = rectangle_capacity(s_, l[0], e0x + 20.0f, e0y + 20.0f);
  const float nn = 1.0003f * c.nu;
  EXPECT_EQ(walk_rectangle_bars(s_, {nn, e0x * nn, e0y * nn, {}}, {l, 0, true, "none"}), -1);
  EXPECT_TRUE(has(report(), "N/Nu=1.0003 不满足"));
  EXPECT_TRUE(has(book(), R"(N/N_u=1.0003>1$,\ 不满足\\[9pt])"));
}

// Given bars that carry N stand, with their lines alone; repeated bars (a least bar that
// two indexes share) are tried once; a ladder that ends within 5 % short of N says so.
TEST_F(RectangleWalk, GivenBarsThatCarryRepeatedBarsAndAnEndShortOfN) {
  const std::vector<RectangleBars> l = ladder({32, 36});
  EXPECT_EQ(walk_rectangle_bars(s_, m_, {l, 1, true, "none"}), 1);
  const std::vector<RectangleBars> twice = ladder({25, 25, 28});
  EXPECT_EQ(walk_rectangle_bars(s_, m_, {twice, 0, false, "截面可配的最大配筋仍不满足"}), -1);
  const auto brief = report();
  EXPECT_EQ(std::count_if(brief.begin(), brief.end(), [](const std::string& l) { return l.find(" 10根25mm") == 0; }),
            1);
  EXPECT_TRUE(has(brief, " 10根28mm As=  6157.5"));
  EXPECT_TRUE(has(brief, " 截面可配的最大配筋仍不满足GB50010-2010第6.2.21条"));
  EXPECT_TRUE(has(book(), R"(截面可配的最大配筋仍不满足GB50010-2010第6.2.21条\\[9pt])"));
}

// Bars beyond 5 % of b h (GB 50010 9.3.1) are not tried: 300 x 300 with eight bars of
// 32 mm holds 7.15 %.
TEST_F(RectangleWalk, NothingBeyondFivePerCent) {
  const RectangleSection s = section(300, 300, 40, 360);
  const std::vector<RectangleBars> l{{3, 3, 0, 25}, {3, 3, 0, 32}};
  EXPECT_EQ(walk_rectangle_bars(s, {1200.0e3f, 250.0e6f, 100.0e6f, {}}, {l, 0, false, "配筋率达5%仍不满足"}), -1);
  const auto brief = report();
  EXPECT_TRUE(has(brief, "  8根25mm As=  3927.0"));
  EXPECT_FALSE(has(brief, "32mm"));
  EXPECT_TRUE(has(brief, " 配筋率达5%仍不满足"));
}

// Without an axial force e0 = M/N has no bound: 6.2.21 is not applied, the given bars
// stand and a walk from the lightest takes none.
TEST_F(RectangleWalk, WithoutAxialForce) {
  const std::vector<RectangleBars> l = ladder({16, 18});
  EXPECT_EQ(walk_rectangle_bars(s_, {0.0f, 100.0e6f, 50.0e6f, {}}, {l, 1, true, "none"}), 1);
  EXPECT_EQ(walk_rectangle_bars(s_, {0.0f, 100.0e6f, 50.0e6f, {}}, {l, 0, false, "none"}), -1);
  const auto brief = report();
  EXPECT_TRUE(has(brief, " 轴力N=0, 不按GB50010-2010第6.2.21条验算"));
  EXPECT_FALSE(has(brief, "nan") || has(brief, "inf") || has(brief, "***"));
}


// ------------------------------------------------------------------ the three designs

// Sections across the axial range, seismic and not, designed by 212 (the capacity
// tables), 213 (the simplified method) and 220 (the slender column's μd): the bars that
// each gives carry N by GB 50010 6.2.21 with every bar on the second road (within 0.5 %),
// and the next lighter arrangement of the design's own ladder does not: by the second road
// where the design's check by 6.2.21 tried it; where the tables of 212 and 220 chose the
// bars, by their lines (the next lower index resists less than the design moment, or lies
// below the start), or by 6.2.15 where 220's axial check raised them (the simplified
// method of 213 gives the least bar that covers its areas, which the test does not
// restate); a section that nothing within the ladder and 5 % carries is refused with its
// message. End moments at the top (M1 = 0) and lc 2 m (one row
// 6.74 m) leave 212 and 213 without a second-order moment, so that their design moments
// are the end moments, times γRE with N in a seismic design; 220 adds the moment N e2 of
// its model column, e2 = 0.1 l0² (εcu + fy / Es) / b, divided by 2ν above ν = 0.5, and
// takes at least Cm ηns M2 of 6.2.4 with Cm = 1.0 (it is given no M1).
struct DesignRow {
  const char* name;
  int module;
  int b, h, grade, steel;
  float lc, n, mx, my;  // m, kN, kN·m
  bool seismic;
  bool designed;  // false: refused
  int dc = 0;     // 213: the corner bars
};

const DesignRow kDesignRows[] = {
    {"212 at n 0.10, seismic, walked up", 212, 250, 500, 35, 400, 2.0f, 215.2f, 150.2f, 49.4f, true, true},
    {"212 at n 0.47, walked up", 212, 600, 600, 30, 400, 2.0f, 2420.6f, 570.7f, 126.2f, false, true},
    {"212 at n 0.53", 212, 350, 500, 40, 500, 2.0f, 1758.8f, 127.9f, 68.8f, false, true},
    {"212 at n 0.65, seismic", 212, 400, 550, 30, 400, 2.0f, 2058.1f, 275.2f, 87.7f, true, true},
    {"212 at n 0.80, walked up", 212, 700, 1200, 30, 500, 6.74f, 9619.7f, 1953.6f, 638.4f, false, true},
    {"212 at n 0.92, seismic, walked up", 212, 500, 800, 40, 400, 2.0f, 6997.6f, 1135.5f, 412.3f, true, true},
    {"212 at n 1.00, beyond the tables' top", 212, 400, 400, 35, 500, 2.0f, 2661.4f, 169.4f, 154.2f, false, true},
    {"212 at n 1.08", 212, 600, 600, 40, 500, 2.0f, 7399.9f, 262.4f, 667.5f, false, true},
    {"212 refused at n 1.02", 212, 350, 500, 45, 400, 2.0f, 3749.4f, 326.4f, 103.4f, false, false},
    {"213 at n 0.09, seismic", 213, 300, 400, 45, 500, 2.0f, 236.1f, 23.2f, 54.0f, true, true},
    {"213 at n 0.32", 213, 300, 400, 40, 400, 2.0f, 723.7f, 117.3f, 78.1f, false, true},
    {"213 at n 0.55, walked up", 213, 600, 600, 45, 500, 2.0f, 4167.2f, 821.2f, 725.4f, false, true},
    {"213 at n 0.77, seismic", 213, 400, 550, 35, 500, 2.0f, 2819.7f, 469.0f, 195.5f, true, true},
    {"213 at n 0.90, seismic, from the lightest", 213, 350, 500, 45, 500, 2.0f, 3322.1f, 418.5f, 213.5f, true, true},
    {"213 at n 1.06, from the lightest", 213, 300, 600, 30, 400, 2.0f, 2726.3f, 120.8f, 90.3f, false, true},
    {"213 at n 0.32, seismic, corner bars of 20, walked up", 213, 400, 400, 30, 500, 2.0f, 727.7f, 184.4f, 136.5f, true,
     true, 20},
    {"213 at n 0.75, seismic, corner bars of 20, from the lightest", 213, 500, 500, 40, 400, 2.0f, 3603.4f, 370.2f, 552.6f,
     true, true, 20},
    {"213 refused at n 0.54", 213, 600, 900, 40, 400, 2.0f, 5569.7f, 2095.5f, 771.0f, false, false},
    {"220 at n 0.09, seismic", 220, 400, 600, 30, 500, 2.0f, 316.0f, 198.5f, 82.9f, true, true},
    {"220 at n 0.29, seismic", 220, 400, 550, 45, 500, 2.0f, 1333.0f, 99.2f, 103.1f, true, true},
    {"220 at n 0.53, from the lightest", 220, 250, 500, 50, 400, 2.0f, 1537.7f, 90.3f, 22.6f, false, true},
    {"220 at n 0.55, seismic, from the lightest", 220, 450, 450, 30, 400, 2.0f, 1580.9f, 206.2f, 305.4f, true, true},
    {"220 at n 0.68, seismic, lc 4.11", 220, 400, 550, 45, 500, 4.11f, 3173.2f, 176.7f, 133.3f, true, true},
    {"220 at n 0.73, seismic, from the lightest", 220, 600, 900, 40, 400, 2.0f, 7509.2f, 1826.5f, 430.3f, true, true},
    {"220 at n 0.97, from the lightest", 220, 400, 550, 45, 400, 2.0f, 4496.5f, 233.5f, 118.3f, false, true},
    {"220 refused at n 0.85", 220, 350, 500, 50, 500, 2.0f, 3448.6f, 474.1f, 138.1f, false, false},
};

class BiaxialDesignsBy6221 : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    kit().add_dialog_resource(dialog153());
    kit().add_dialog_resource(dialog101());
  }

  // Runs the row's design; its first result line and its brief report.
  std::string design(const DesignRow& r) {
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    int ierr = 0;
    if (r.module == 213) {
      WDialogLoad(101);
      BgpVars v;
      v.a = 40;
      v.b = r.b;
      v.h = r.h;
      v.CC = r.grade;
      v.JS = r.steel;
      v.JD = r.dc;
      v.KDZ = r.seismic ? 1 : 0;
      v.lc = r.lc;
      v.N = r.n;
      v.M2 = r.mx;
      v.My2 = r.my;
      RECPJ213(v);
    } else if (r.module == 212) {
      WDialogLoad(153);
      BiaxialColumn c{r.b, r.h, r.grade, r.steel, r.seismic ? 1 : 0, r.lc, 0.0f, r.n, 0.0f, r.mx, 0.0f, r.my, true};
      BiaxialBars bars;
      YEQPJ(bank_, 212, c, ierr, bars);
    } else {
      WDialogLoad(153);
      const CapacityLookup database;
      BSLESQRPJ(bank_, database, {r.b, r.h, r.grade, r.steel, r.seismic ? 1 : 0, r.lc, 0.0f, r.n, r.mx, r.my}, ierr);
    }
    std::string field;
    WDialogGetString(dlg::kResult, field);
    return field;
  }
  // The symmetric designs of one face, 208, 211 (web 100, flanges of r.b × 100) and 218,
  // with M1 = 0; the line of the face's area (field 1028).
  std::string face_design(const DesignRow& r) {
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    std::string field;
    if (r.module == 211) {
      WDialogLoad(101);
      BgpVars v;
      v.b = 100;
      v.bf = r.b;
      v.h = r.h;
      v.hf = 100.0f;
      v.CC = r.grade;
      v.JS = r.steel;
      v.KDZ = r.seismic ? 1 : 0;
      v.lc = r.lc;
      v.N = r.n;
      v.M2 = r.mx;
      ZOQPJI(v);
      WDialogGetString(dlg101::kResult3, field);
      return field;
    }
    WDialogLoad(140);
    CgpVars v;
    v.b = r.b;
    v.h = r.h;
    v.CC = r.grade;
    v.JS = r.steel;
    v.KDZ = r.seismic ? 1 : 0;
    v.lc = 1000.0f * r.lc;
    v.l0 = static_cast<int>(v.lc);
    v.lc_field = v.l0;
    v.N = r.n;
    v.M2 = r.mx;
    if (r.module == 208) {
      RECPJSN(v);
    } else {
      RECPJSNP(v);
    }
    WDialogGetString(dlg140::kResult3, field);
    return field;
  }
  RecordStore bank_;
};

// The bars on each face of a side as the database and the checks lay them.
int side_bars(int side) { return side <= 250 ? 2 : side <= 400 ? 3 : 3 + (side - 400 + 199) / 200; }

TEST_F(BiaxialDesignsBy6221, TheBarsCarryNAndTheNextLighterDoesNot) {
  constexpr int kList[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  for (const DesignRow& r : kDesignRows) {
    SCOPED_TRACE(r.name);
    const std::string result = design(r);
    const std::vector<std::string> brief = report();
    EXPECT_FALSE(has(brief, "nan") || has(brief, "inf") || has(brief, "***"));
    const float fc = GETFC(static_cast<float>(r.grade));
    const float fy = r.steel == 500 ? 435.0f : 360.0f;
    const RectangleSection s = section(r.b, r.h, 40, fy, fc);
    // The load as 6.2.21 takes it.
    const double area = double(r.b) * r.h;
    const double ratio = 1000.0 * r.n / (fc * area);
    const double gamma = !r.seismic ? 1.0 : ratio < 0.15 ? 0.75 : 0.80;
    double e2 = 0;
    if (r.module == 220) {
      const double curvature = (0.0033 + fy / 2.0e5) / r.b / (ratio > 0.5 ? 2 * ratio : 1.0);
      e2 = 0.1 * curvature * 1.0e6 * r.lc * r.lc;
    } else {
      EXPECT_TRUE(has(brief, " Cmx×ηnsx,Cmy×ηnsy=  1.000  1.000"));
    }
    const double nn = gamma * 1000.0 * r.n;
    double mx = gamma * (1.0e6 * r.mx + 1000.0 * r.n * e2);
    double my = gamma * (1.0e6 * r.my + 1000.0 * r.n * e2);
    if (r.module == 220) {
      // Without M1, at least Cm ηns M2 of 6.2.4 with Cm = 1.0 (equal end moments).
      const double zeta = std::min(1.0, 0.5 * fc * area / (1000.0 * r.n));
      const auto eta = [&](double side, double m2) {
        const double l0 = 1000.0 * r.lc;
        return 1 + (l0 / side) * (l0 / side) * zeta * (side - 40) /
                       (1300 * (1.0e6 * m2 / (1000.0 * r.n) + std::max(20.0, side / 30)));
      };
      mx = std::max(mx, gamma * eta(r.h, r.mx) * 1.0e6 * r.mx);
      my = std::max(my, gamma * eta(r.b, r.my) * 1.0e6 * r.my);
    }
    // The ladder: 212 and 220 the stored arrangements (N1 bars of each listed diameter, N2
    // of D2 with one bar more on each face), 213 the section's bars in each diameter; in the
    // order that the cover of a 40 lets the walk take them (GB 50010 8.2.1-1: a − d/2 ≥ d,
    // bars of 25 mm at most): those that fit, more bars of 25 mm on the faces that take one
    // more at 50 mm in the clear (9.3.1) within 5 %, then the thicker ones that give more.
    const int key = column_key(r.b, r.h);
    const int nh = side_bars(r.b), nv = side_bars(r.h);
    std::vector<RectangleBars> ladder;
    if (r.module == 213) {
      for (int d : kList) {
        if (d <= 25) ladder.push_back({nh, nv, r.dc, d});
      }
      const auto takes = [](int side, int n) { return side - 80 >= 75 * n; };
      for (RectangleBars more = ladder.back(); takes(r.b, more.nh) || takes(r.h, more.nv);) {
        if (takes(r.b, more.nh)) ++more.nh;
        if (takes(r.h, more.nv)) ++more.nv;
        if (total_area(more) > 0.05f * float(area)) break;
        ladder.push_back(more);
      }
      const float heaviest = total_area(ladder.back());
      for (int d : kList) {
        if (d > 25 && total_area({nh, nv, r.dc, d}) > heaviest) ladder.push_back({nh, nv, r.dc, d});
      }
    } else {
      std::vector<RectangleBars> stored;
      for (int i = 0; i < KFDMXNR(bank_, key); ++i) stored.push_back({nh, nv, 0, r.module == 212 && r.b < 299 ? std::max(kList[i], 14) : kList[i]});
      if (KFDND2(bank_, key) > 0) stored.push_back({nh + 1, nv + 1, 0, KFDDIM2(bank_, key)});
      for (const RectangleBars& b : cover_ladder(stored, KFDMXNR(bank_, key), r.b, r.h, 40).bars) {
        if (ladder.empty() || !(ladder.back() == b)) ladder.push_back(b);
      }
    }
    const auto nu = [&](const RectangleBars& bars) {
      return nu_6221(s, bars.nh, bars.nv, bars.dc, bars.d, nn, mx, my);
    };
    if (!r.designed) {
      EXPECT_NE(result.find(r.module == 220 ? "细长柱截面太小" : "柱截面太小"), std::string::npos) << result;
      // The heaviest arrangement within 5 % falls short.
      auto top = ladder.rbegin();
      while (total_area(*top) > 0.05f * float(area)) ++top;
      EXPECT_LT(nu(*top), nn) << bars_name(*top);
      continue;
    }
    int count = 0, corner = 0, middle = 0, d = 0;
    if (std::sscanf(result.c_str(), "%d根%d+%d根%dmm", &count, &corner, &middle, &d) == 4) count = 4 + middle;
    else ASSERT_EQ(std::sscanf(result.c_str(), "%d根%dmm", &count, &d), 2) << result;
    const auto taken = std::find_if(ladder.begin(), ladder.end(), [&](const RectangleBars& b) {
      return 2 * (b.nh + b.nv) - 4 == count && b.d == d;
    });
    ASSERT_NE(taken, ladder.end()) << result;
    EXPECT_GE(nu(*taken), 0.995 * nn) << result;
    if (taken == ladder.begin()) continue;
    const RectangleBars& lighter = *(taken - 1);
    const std::string lighter_line = cat({" ", bars_name(lighter), " As="});
    if (has(brief, "第6.2.21条取") || has(brief, lighter_line)) {
      // The check by 6.2.21 chose the bars: it tried the next lighter ones and found them
      // short, or began above them (at the minimum ratios).
      if (has(brief, lighter_line)) {
        EXPECT_LT(nu(lighter), 1.005 * nn) << bars_name(lighter);
      } else {
        EXPECT_TRUE(has(brief, cat({" ", bars_name(*taken), " As="}))) << result;
      }
    } else if (r.module != 213) {
      // The tables chose them: the next lower index resisted less than the design moment.
      // 220's check of 6.2.15 at ν above 0.4 may have raised them instead.
      const std::string search = " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=";
      const int index = lighter.nh == nh ? int(std::find(kList, kList + 12, lighter.d) - kList) + 1 : 0;
      // Or the next lower index lies below the start (the minimum ratios).
      bool short_by_tables = false;
      float ms = 0;
      for (const std::string& l : brief) {
        const std::size_t at = l.find("作用弯矩Sm=");
        if (at != std::string::npos) ms = std::stof(l.substr(at + std::string("作用弯矩Sm=").size()));
        int k = 0, start = 0;
        if (l.rfind(" KSCH,IDB,MAXNA=", 0) == 0 && std::sscanf(l.c_str() + 16, "%d%d", &k, &start) == 2) {
          short_by_tables = short_by_tables || index < start;
        }
        int layout = 0, nod = 0, dd = 0;
        float mx0 = 0, my0 = 0, beta = 0, rr = 0;
        if (l.rfind(search, 0) == 0 && std::sscanf(l.c_str() + search.size(), "%d%d%d%f%f%f%f", &layout, &nod, &dd, &mx0,
                                                    &my0, &beta, &rr) == 7 && nod == index) {
          short_by_tables = short_by_tables || rr < ms;
        }
      }
      const double axial = 0.9 * (fc * (area - total_area(lighter)) + std::min(fy, 400.0f) * total_area(lighter));
      EXPECT_TRUE(short_by_tables || (r.module == 220 && ratio > 0.4 && axial < nn)) << bars_name(lighter);
    }
  }
}

// The least ratio of all bars of Table 8.5.1 (GB 50010 8.5.1) under a light load and no
// minimum ratio in the dialog: the bars of 212, 213 and 220 reach 0.60 % with bars of 335
// and 0.55 % with bars of 400 (400 x 400: eight bars of 12 mm are 0.565 %, which the
// designs gave with bars of 335).
TEST_F(BiaxialDesignsBy6221, TheLeastRatioOfTable851) {
  struct Row {
    DesignRow r;
    float least;  // per cent
  } rows[] = {
      {{"212, bars of 335", 212, 400, 400, 30, 335, 2.0f, 300.0f, 10.0f, 5.0f, false, true}, 0.60f},
      {{"220, bars of 335", 220, 400, 400, 30, 335, 2.0f, 300.0f, 10.0f, 5.0f, false, true}, 0.60f},
      {{"213, bars of 335", 213, 400, 400, 30, 335, 2.0f, 300.0f, 10.0f, 5.0f, false, true}, 0.60f},
      {{"212, bars of 400", 212, 500, 500, 30, 400, 2.0f, 500.0f, 20.0f, 10.0f, false, true}, 0.55f},
      {{"220, bars of 400", 220, 500, 500, 30, 400, 2.0f, 500.0f, 20.0f, 10.0f, false, true}, 0.55f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r.name);
    const std::string result = design(row.r);
    const std::size_t at = result.find("As=");
    ASSERT_NE(at, std::string::npos) << result;
    const float as = std::stof(result.substr(at + 3));
    EXPECT_GE(100.0f * as / float(row.r.b * row.r.h), row.least) << result;
  }
  // The symmetric designs of one face: each face at least half the least ratio of all
  // bars (the 0.2 % of one face is 0.40 % of the section on both); where the face's own
  // area is above it, the design's area stands (worked by hand: 400 x 600 at C30 with bars
  // of 400, 0.55 % is 660 mm² a face; at C60 0.65 %, 780 mm²; 211's section 100 x 600 with
  // flanges 400 x 100, 120000 mm², 0.50 % with bars of 500, 300 mm² a face).
  struct Face {
    DesignRow r;
    float least;  // per cent
    bool raised;  // the least ratio of all bars governs
  } faces[] = {
      {{"208, light, C30, bars of 400", 208, 400, 600, 30, 400, 3.0f, 1000.0f, 50.0f, 0.0f, false, true}, 0.55f, true},
      {{"208, light, C60, bars of 400", 208, 400, 600, 60, 400, 3.0f, 1000.0f, 100.0f, 0.0f, false, true}, 0.65f, true},
      {{"208, light, seismic, bars of 335", 208, 400, 600, 30, 335, 6.0f, 2500.0f, 300.0f, 0.0f, true, true}, 0.60f, true},
      {{"208, heavy, bars of 400", 208, 400, 600, 30, 400, 6.0f, 1000.0f, 400.0f, 0.0f, false, true}, 0.55f, false},
      {{"211, light, bars of 500", 211, 400, 600, 30, 500, 3.0f, 600.0f, 10.0f, 0.0f, false, true}, 0.50f, true},
      {{"211, heavy, bars of 400", 211, 400, 600, 30, 400, 6.0f, 1000.0f, 300.0f, 0.0f, false, true}, 0.55f, false},
      {{"218, light, bars of 335", 218, 400, 600, 30, 335, 6.0f, 1000.0f, 50.0f, 0.0f, false, true}, 0.60f, true},
      {{"218, heavy, bars of 400", 218, 400, 600, 30, 400, 6.0f, 1000.0f, 400.0f, 0.0f, false, true}, 0.55f, false},
  };
  for (const Face& row : faces) {
    SCOPED_TRACE(row.r.name);
    const std::string line = face_design(row.r);
    // "As=A"s=  <as>mm^2…=  <least>mm^2": the face carries the larger of the two.
    const std::size_t first = line.find("s=", line.find("A\"s"));
    const std::size_t last = line.rfind('=');
    ASSERT_TRUE(first != std::string::npos && last != std::string::npos) << line;
    const float as = std::stof(line.substr(first + 2));
    const float face = std::max(as, std::stof(line.substr(last + 1)));
    const float area = row.r.module == 211 ? 100.0f * row.r.h + 2.0f * (row.r.b - 100) * 100.0f : float(row.r.b * row.r.h);
    EXPECT_GE(100.0f * 2.0f * face / area, row.least - 0.001f) << line;
    EXPECT_EQ(line.find("ρmin×A/2") != std::string::npos, row.raised) << line;
    if (!row.raised) {
      EXPECT_GE(100.0f * 2.0f * as / area, row.least) << line;
    }
  }
}

}  // namespace
}  // namespace zoq::test::rectangle_capacity_test
