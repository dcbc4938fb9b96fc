// The end reinforcement of wall piers: the shadow area, the minimum steel of
// JGJ 3-2010 7.2.15 and 7.2.16, the bar-group ladders, the end-bar choice and the
// diameter picker, with the lines they write.
#include "walls/endbars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "modules/materials.h"
#include "text/gbk.h"
#include "walls/wallsteps.h"

namespace zoq::test::endbars_test {
namespace {

class EndBarsTest : public CalculationFixture {};

TEST_F(EndBarsTest, ShadowAreaOfRectangularEnds) {
  EXPECT_FLOAT_EQ(CALAZD(1, 200, 0, 0, 0, 0), 80000.0f);
  EXPECT_FLOAT_EQ(CALAZD(0, 500, 0, 0, 0, 0), 250000.0f);
  // A flange only as wide as the web is no flange.
  EXPECT_FLOAT_EQ(CALAZD(0, 300, 300, 300, 200, 200), 120000.0f);
  const std::vector<std::string> r = report();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " 高规7.2.15-16阴影面积AZD=   80000. mm^2");
  EXPECT_EQ(book()[1], "高规7.2.15-16阴影面积$A_c=  250000.mm^2$\\\\[9pt]");
}

TEST_F(EndBarsTest, ShadowAreaOfEndsWithFlanges) {
  struct Case {
    const char* name;
    int ky;
    float bf, hf, bfb, hfb;
    float ac;
  };
  const Case cases[] = {
      // Flange wall, constrained: max(2hf, 600) hf + max(b, 300) b = 600 × 250 + 300 × 200.
      {"constrained flange wall", 1, 600, 250, 0, 0, 210000},
      // Flange wall, constructional: (hf + 300) b.
      {"constructional flange wall", 0, 600, 250, 0, 0, 110000},
      // End column (hf ≥ 2b), constrained: hf bf + 300 b.
      {"constrained end column", 1, 500, 400, 0, 0, 260000},
      // End column, constructional: hf bf.
      {"constructional end column", 0, 500, 400, 0, 0, 200000},
      // Both ends: the larger.
      {"two ends", 0, 500, 400, 600, 250, 200000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(CALAZD(c.ky, 200, c.bf, c.bfb, c.hf, c.hfb), c.ac);
  }
  const std::vector<std::string> r = report();
  EXPECT_EQ(r[0], " 受拉翼墙");
  EXPECT_EQ(r[1], " 约束边缘构件:翼墙高规7.2.15b阴影面积AZD=  210000. mm^2");
  EXPECT_EQ(r[7], " 构造边缘构件:端柱高规7.2.16d阴影面积AZD=  200000. mm^2");
  // The second end of the last wall, a constructional flange wall.
  EXPECT_EQ(r.back(), " 构造边缘构件:翼墙高规7.2.16C阴影面积AZD=  110000. mm^2");
  const std::vector<std::string> b = book();
  EXPECT_EQ(b[b.size() - 2], "受压端柱翼墙\\\\[9pt]");
  EXPECT_EQ(b.back(), "构造边缘构件:翼墙高规7.2.16C阴影面积$A_c=(300+h_f)b_w=  110000.mm^2$\\\\[9pt]");
}

TEST_F(EndBarsTest, MinimumSteelByBoundaryElementZoneAndGrade) {
  struct Case {
    int ky, kr, nf;
    float as_min;
    int nmin, idmin;
  };
  const Case cases[] = {
      {1, 0, 1, 960, 8, 16}, {1, 1, 2, 800, 6, 16}, {1, 0, 3, 800, 6, 14}, {1, 0, 4, 640, 6, 14},
      // Mended: a constrained element of a non-seismic wall takes the constructional
      // minimum of 7.2.16-5.
      {1, 1, 5, 452, 4, 12},
      {0, 1, 1, 800, 6, 16}, {0, 1, 2, 640, 6, 14}, {0, 1, 3, 480, 6, 12}, {0, 1, 4, 400, 4, 12},
      {0, 1, 5, 452, 4, 12}, {0, 0, 1, 640, 6, 14}, {0, 0, 2, 480, 6, 12}, {0, 0, 3, 400, 6, 12},
      {0, 0, 4, 320, 4, 12}, {0, 0, 5, 452, 4, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "KY " << c.ky << ", KR " << c.kr << ", NF " << c.nf);
    const WallMinimum m = WASMIN(c.ky, c.nf, c.kr, 80000.0f);
    EXPECT_FLOAT_EQ(m.as_min, c.as_min);
    EXPECT_EQ(m.nmin, c.nmin);
    EXPECT_EQ(m.idmin, c.idmin);
  }
  const std::vector<std::string> r = report();
  ASSERT_EQ(r.size(), 15u);
  EXPECT_EQ(r[0], " 约束边缘构件, 据高规7.2.15-2条, As,min=0.012×   80000.=  960.0mm^2");
  EXPECT_EQ(r[4], " 构造边缘构件, 据高规7.2.16-5, As,min=452mm^2");
  EXPECT_EQ(r[7], " 构造边缘构件, 据高规表7.2.16, As,min=0.006×   80000.=  480.0mm^2");
  EXPECT_EQ(r[14], " 非底部加强区, 据高规7.2.16-5, As,min=452mm^2");
  const std::vector<std::string> b = book();
  EXPECT_EQ(b[0], "约束边缘构件,\\ 据高规7.2.15-2条,\\ $A_{s,min}=0.012\\times   80000.=  960.0mm^2$\\\\[9pt]");
  EXPECT_EQ(b[9], "构造边缘构件,\\ 据高规7.2.16-5,\\ $A_{s,min}=452mm^2$\\\\[9pt]");
}

TEST_F(EndBarsTest, LaddersGiveTheFirstRowThatCoversTheArea) {
  struct Case {
    const char* name;
    void (*ladder)(int&, int&, float, float&);
    float as;
    int n, d;
    float asr;
  };
  const Case cases[] = {
      {"4Φ12 at its bound", DETDIMA4, 452, 4, 12, 452},
      {"4Φ12 just above", DETDIMA4, 452.1f, 4, 14, 615},
      {"4Φ12, 1700", DETDIMA4, 1700, 6, 20, 1884},
      {"4Φ12, 2000", DETDIMA4, 2000, 8, 18, 2036},
      {"4Φ12, beyond its rows", DETDIMA4, 3000, 10, 18, 2545},
      {"6Φ14, beyond its rows", DETDA614, 5000, 8, 25, 3927},
      {"6Φ16", DETDA616, 1300, 6, 18, 1527},
      {"8Φ16", DETDIMA8, 2012, 8, 18, 2036},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int d = 0, n = 0;
    float asr = 0;
    c.ladder(d, n, c.as, asr);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(d, c.d);
    EXPECT_FLOAT_EQ(asr, c.asr);
  }
  // 8Φ16 has no row above 3142: the group is left as it was.
  int d = 16, n = 8;
  float asr = 4000;
  DETDIMA8(d, n, 4000, asr);
  EXPECT_EQ(n * 100 + d, 816);
  EXPECT_FLOAT_EQ(asr, 4000);

  int overflow = 7;
  DETDA612(overflow, d, n, 950, asr);
  EXPECT_EQ(overflow, 0);
  EXPECT_EQ(n * 100 + d, 616);
  DETDA612(overflow, d, n, 14727, asr);
  EXPECT_EQ(overflow, 0);
  EXPECT_EQ(n * 100 + d, 3025);
  DETDA612(overflow, d, n, 14727.1f, asr);
  EXPECT_EQ(overflow, 1);

  float asa = 0;
  // The flange ladder gives the area of its bars (mended: its bound, 1131 and 10053).
  ASSERT_TRUE(FDNBAST(1000, d, n, asa));
  EXPECT_EQ(n * 100 + d, 1012);
  EXPECT_FLOAT_EQ(asa, 1130.976f);
  ASSERT_TRUE(FDNBAST(10053.1f, d, n, asa));
  EXPECT_EQ(n * 100 + d, 840);
  EXPECT_FLOAT_EQ(asa, 10053.12f);
  EXPECT_FALSE(FDNBAST(10053.2f, d, n, asa));
  // A bound above its bars' area: 6Φ18 hold 1526.8 mm², so 1527 takes the next row, 10Φ14.
  ASSERT_TRUE(FDNBAST(1527, d, n, asa));
  EXPECT_EQ(n * 100 + d, 1014);
  EXPECT_TRUE(report().empty());
}

TEST_F(EndBarsTest, GradeMinimumDiameter) {
  struct Case {
    int ky, nf, d;
    int raised;
    float asa;
  };
  const Case cases[] = {
      {0, 1, 12, 16, 2010.624f}, {1, 2, 14, 16, 2010.624f}, {0, 2, 12, 14, 1539.384f},
      {0, 2, 14, 14, 100.0f},    {1, 3, 12, 14, 1539.384f}, {0, 3, 12, 12, 100.0f},
      // Grade 4 and non-seismic: 12 mm at least and 452 mm² at least.
      {0, 4, 10, 12, 1130.976f}, {1, 5, 12, 12, 452.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "KY " << c.ky << ", NF " << c.nf << ", d " << c.d);
    int d = c.d;
    float asa = 100.0f;
    DNDMIN(c.ky, c.nf, d, 10, asa);
    EXPECT_EQ(d, c.raised);
    EXPECT_FLOAT_EQ(asa, c.asa);
  }
}

TEST_F(EndBarsTest, DiameterPicker) {
  int d = 0;
  float asr = 0;
  EXPECT_TRUE(DETDIMA(d, 2, 300, asr));
  EXPECT_EQ(d, 14);
  EXPECT_FLOAT_EQ(asr, 307.8f);
  EXPECT_TRUE(DETDIMA(d, 2, 56.6f, asr));
  EXPECT_EQ(d, 6);
  EXPECT_TRUE(DETDIMA(d, 2, 1231.6f, asr));
  EXPECT_EQ(d, 28);
  // Two bars of 28 mm fall short: the picker says so and gives them.
  EXPECT_FALSE(DETDIMA(d, 2, 1300, asr));
  EXPECT_EQ(d, 28);
  EXPECT_FLOAT_EQ(asr, 1231.6f);
}

// ------------------------------------------------------------------ end-bar choice

struct ChoiceCase {
  const char* name;
  float as_star, as_req;
  WallMinimum minimum;
  float bf;
  int ky, nf;
  int n, d;
  float asa;
  bool overflow;
  const char* text;  // the result text without its trailing blanks
};

const ChoiceCase kChoices[] = {
    {"6Φ12 ladder", 950, 950, {480, 6, 12}, 0, 0, 3, 6, 16, 1206.3744f, false,
     "计算得As=A\"s=950.0mm^2墙端配 6φ16;As=1206.4mm^2"},
    {"4Φ12 ladder, 1700", 1700, 1700, {452, 4, 12}, 0, 0, 5, 6, 20, 1884.96f, false,
     "计算得As=A\"s=1700.0mm^2墙端配 6φ20;As=1885.0mm^2"},
    {"4Φ12 ladder, 2000", 2000, 2000, {452, 4, 12}, 0, 0, 5, 8, 18, 2035.7568f, false,
     "计算得As=A\"s=2000.0mm^2墙端配 8φ18;As=2035.8mm^2"},
    {"10Φ18 raised to 10Φ20", 3000, 3000, {452, 4, 12}, 0, 0, 5, 10, 20, 3141.6f, false,
     "计算得As=A\"s=3000.0mm^2墙端配10φ20;As=3141.6mm^2"},
    // Mended: a minimum steel beyond the ladder enlarges the bars as As* does.
    {"minimum steel beyond the ladder", 100, 3000, {3000, 4, 12}, 0, 0, 5, 10, 20, 3141.6f, false,
     "计算得As=A\"s=100.0mm^2墙端配10φ20;As=3141.6mm^2"},
    {"8Φ16 enlarged to 8Φ28", 4000, 4000, {960, 8, 16}, 0, 1, 1, 8, 28, 4926.0288f, false,
     "计算得As=A\"s=4000.0mm^2墙端配 8φ28;As=4926.0mm^2"},
    {"more than 30Φ25", 15000, 15000, {480, 6, 12}, 0, 0, 3, 0, 0, 0, true,
     "As=     15000.0,纵筋量太大，截面放不下。"},
    // The largest bars of the enlargement: 10Φ18 needs √(4 × 19600/(3.1416 × 10)) = 49.96
    // mm, 10Φ50 of 19635.0 mm².
    {"10Φ18 raised to 10Φ50", 19600, 19600, {452, 4, 12}, 0, 0, 5, 10, 50, 19635.0f, false,
     "计算得As=A\"s=19600.0mm^2墙端配10φ50;As=19635.0mm^2"},
    // Mended: beyond bars of 50 mm the ladder's group was given, far short of the area.
    {"beyond 10Φ50", 20000, 20000, {452, 4, 12}, 0, 0, 5, 0, 0, 0, true,
     "As=     20000.0,纵筋量太大，截面放不下。"},
    {"beyond 8Φ50 of the 8Φ16 group", 16000, 16000, {960, 8, 16}, 0, 1, 1, 0, 0, 0, true,
     "As=     16000.0,纵筋量太大，截面放不下。"},
    {"flanged end raised to the grade's diameter", 1000, 1000, {960, 8, 16}, 600, 1, 1, 10, 16, 2010.624f, false,
     "计算得As=A\"s=1000.0mm^2墙端配10φ16;As=2010.6mm^2"},
    // Mended: the flange ladder takes the minimum steel too.
    {"flanged end with its minimum", 500, 1200, {1200, 6, 14}, 600, 0, 3, 6, 16, 1206.3744f, false,
     "计算得As=A\"s=500.0mm^2墙端配 6φ16;As=1206.4mm^2"},
    // Mended: the row of the area, 6Φ22 (2281), has fewer bars than the 8 of grade one's
    // constrained minimum; the first row above it with 8 bars of 16 mm or more is 12Φ16.
    {"flanged end short of the minimum count", 100, 2160, {2160, 8, 16}, 600, 1, 1, 12, 16, 2412.7488f, false,
     "计算得As=A\"s=100.0mm^2墙端配12φ16;As=2412.7mm^2"},
    // Mended: the row of the area, 12Φ12 (1356), keeps its 12 mm through grade four's
    // raise, below the 14 mm of the constrained minimum; the next row, 6Φ18, holds both.
    {"flanged end short of the minimum diameter", 100, 1248, {1248, 6, 14}, 600, 1, 4, 6, 18, 1526.8176f, false,
     "计算得As=A\"s=100.0mm^2墙端配 6φ18;As=1526.8mm^2"},
    // Mended: beyond 8Φ40 the flanged end says that the steel does not fit.
    {"flanged end beyond 8Φ40", 12000, 12000, {960, 8, 16}, 600, 1, 1, 0, 0, 0, true,
     "As=     12000.0,纵筋量太大，截面放不下。"},
};

TEST_F(EndBarsTest, EndBarChoice) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE(c.name);
    const EndBars e = choose_end_bars(c.as_star, c.as_req, c.minimum, c.bf, 200, c.ky, c.nf);
    EXPECT_EQ(e.overflow, c.overflow);
    if (!c.overflow) {
      EXPECT_EQ(e.n, c.n);
      EXPECT_EQ(e.d, c.d);
      EXPECT_FLOAT_EQ(e.asa, c.asa);
    }
    EXPECT_EQ(from_gbk(to_gbk(e.text)).substr(0, std::string(c.text).size()), c.text);
    EXPECT_EQ(gbk_width(e.text), 95);
  }
  const std::vector<std::string> r = report();
  EXPECT_EQ(r[0], " 钢筋不小于, 墙端配 6φ16mm");
  EXPECT_EQ(r[1], " 计算得As=A\"s=       950.0; AsR=  1206.0 mm^2,墙端配 6φ16,As= 1206.4mm^2");
  EXPECT_EQ(r[12], " A\"s=     15000.0,纵筋量太大，截面放不下。");
  const std::vector<std::string> b = book();
  EXPECT_EQ(b[0], "墙端配$ 6\\Phi16,\\ A_s=A\"_s= 1206.4mm^2$\\\\[9pt]");
  EXPECT_EQ(b[6], "$A_{sbar}=     15000.0mm^2$纵筋量太大，截面放不下。\\\\[9pt]");
  EXPECT_EQ(b.back(), "$A_{sbar}=     12000.0mm^2$纵筋量太大，截面放不下。\\\\[9pt]");
}

// Whatever the area, the group given holds the minimum group that the book has stated,
// its count and its diameter, and the area asked for (to the 0.05 mm² the lines print),
// at a rectangular end and at an end with a flange, for every kind of boundary element,
// zone and grade (JGJ 3-2010 7.2.15 and 7.2.16). A ladder gives the same row for every
// area up to the row's bound, so the areas tried are the bounds of the rows of the five
// rectangular ladders and of the flange ladder, and a tenth above each (where a bound of
// the flange ladder lies above its bars' area). The area given is that of its bars
// (mended: the flange ladder gave its rounded bound, 1846 for 12Φ14's 1847.3).
TEST_F(EndBarsTest, EveryGroupHoldsTheStatedMinimumAndTheArea) {
  const float bounds[] = {452, 615, 678, 804, 904, 923, 1017, 1131, 1206, 1231, 1256,
                          1356, 1527, 1539, 1608, 1846, 1884, 2011, 2036, 2281, 2412, 2513,
                          2545, 2945, 3041, 3054, 3142, 3695, 3768, 3801, 3927, 4562, 4826,
                          4909, 4926, 5890, 5890.8f, 6107, 6158, 6434, 6872.6f, 7390, 7540, 7854.4f,
                          8042, 8143, 8836.2f, 9652, 9818, 10053, 10799.8f, 11781.6f, 12763.4f, 13745.2f, 14727};
  std::string faults;  // the first ten
  int count = 0;
  for (int ky : {0, 1}) {
    for (int kr : {0, 1}) {
      for (int nf = 1; nf <= 5; ++nf) {
        const WallMinimum m = WASMIN(ky, nf, kr, 80000.0f);
        for (float bf : {0.0f, 600.0f}) {
          for (float bound : bounds) {
            for (float as_star : {bound, bound + 0.1f}) {
              const float as_req = std::max(as_star, m.as_min);
              const EndBars e = choose_end_bars(as_star, as_req, m, bf, 200, ky, nf);
              if (e.overflow) continue;
              const double bars = e.n * 0.25 * 3.1416 * e.d * e.d;
              if ((e.n < m.nmin || e.d < m.idmin || e.asa < as_req - 0.05f || std::fabs(e.asa - bars) > 0.05) &&
                  ++count <= 10) {
                faults += "KY " + std::to_string(ky) + ", KR " + std::to_string(kr) + ", NF " + std::to_string(nf) +
                          ", bf " + std::to_string(bf) + ", As " + std::to_string(as_req) + ": " +
                          std::to_string(e.n) + "φ" + std::to_string(e.d) + "\n";
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(count, 0) << faults;
}

// The order in which a group gives way where the ladders' does not stand at both ends:
// of the candidates (even counts from the minimum group's, two at least, to 30; the
// diameters of the list from the minimum group's and the grade's) that hold the area
// asked, the least steel first, and of equal steel the fewer bars. Over walls from 160 to
// 400 mm thick, a flange or none at the first end, a and a' from 50 to 250 mm, every
// kind of element, zone and grade and the ladders' bounds: a group that changed stands at
// both ends and no candidate of less steel (of equal steel, fewer bars) does; a group
// kept where none stands has no candidate that does. (Mended: the fewest bars first took
// 8φ20, 2513.3 mm², where 12φ16, 2412.7, stands.)
TEST_F(EndBarsTest, AGroupThatGivesWayIsTheLeastSteelThatStands) {
  const float bounds[] = {452, 804, 1017, 1206, 1539, 1846, 2036, 2412, 2945, 3142, 3801, 4562, 4926, 6107, 7390, 8836.2f};
  const int diameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  // The least diameter of the grade's end bars (DNDMIN).
  const auto grade_least = [](int ky, int nf) { return nf == 1 ? 16 : nf == 2 ? (ky == 1 ? 16 : 14) : nf == 3 && ky == 1 ? 14 : 12; };
  const auto stands = [](int n, int d, const WallEnd* ends) {
    for (int j = 0; j < 2; ++j) {
      const EndPlacement p = place_end_group(n, d, ends[j]);
      if (!p.across || p.centroid > static_cast<float>(ends[j].a)) return false;
    }
    return true;
  };
  std::string faults;  // the first ten
  int count = 0, changed = 0;
  for (int ky : {0, 1}) {
    for (int kr : {0, 1}) {
      for (int nf = 1; nf <= 5; ++nf) {
        const WallMinimum m = WASMIN(ky, nf, kr, 80000.0f);
        const int least = std::max(m.idmin, grade_least(ky, nf));
        for (int b : {160, 200, 250, 300, 400}) {
          for (float bf : {0.0f, 600.0f}) {
            for (int a : {50, 100, 150, 250}) {
              const WallEnd ends[] = {{b, bf, bf > 0.0f ? 300.0f : 0.0f, a}, {b, 0.0f, 0.0f, a}};
              for (float as_req : bounds) {
                const float req = std::max(as_req, m.as_min);
                const EndChoice choice{m, bf, b, ky, nf};
                const EndGroup ladder = ladder_group(req, choice);
                const EndBars e = choose_end_bars(req, req, m, bf, b, ky, nf, ends);
                if (e.overflow) continue;
                const bool gave_way = e.n != ladder.n || e.d != ladder.d;
                if (!gave_way && !e.misfit) continue;
                changed += gave_way ? 1 : 0;
                std::string wrong;
                if (gave_way && !stands(e.n, e.d, ends)) wrong = "does not stand";
                const double given = e.n * 0.25 * 3.1416 * e.d * e.d;
                for (int n = std::max(m.nmin, 2); n <= 30 && wrong.empty(); n += 2) {
                  for (int d : diameters) {
                    const double area = n * 0.25 * 3.1416 * d * d;
                    if (d < least || area < req - 0.05) continue;
                    const bool before = e.misfit || area < given - 0.05 || (std::fabs(area - given) <= 0.05 && n < e.n);
                    if (before && stands(n, d, ends)) {
                      wrong = std::to_string(n) + "φ" + std::to_string(d) + " stands before it";
                      break;
                    }
                  }
                }
                if (!wrong.empty() && ++count <= 10) {
                  faults += "KY " + std::to_string(ky) + ", KR " + std::to_string(kr) + ", NF " + std::to_string(nf) +
                            ", b " + std::to_string(b) + ", bf " + std::to_string(bf) + ", a " + std::to_string(a) +
                            ", As " + std::to_string(req) + ": " + std::to_string(e.n) + "φ" + std::to_string(e.d) +
                            (e.misfit ? " kept, " : " given, ") + wrong + "\n";
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(changed, 100);
  EXPECT_EQ(count, 0) << faults;
}

// A group placed at one end by GB 50010 8.2.1-1 and 9.3.1-1, worked by hand: each bar 1.5 d
// from the faces, 50 mm clear across and between the rows, two across at least (the
// corners of the hoops, 11.7.18), the first row 1.5 d from the end; a row within a
// flange's depth (its cover to the flange's inner face with it) spreads across the flange.
TEST(EndPlacementTest, RowsAcrossTheWallAndAlongIt) {
  struct Case {
    const char* name;
    int n, d;
    WallEnd end;
    bool across;
    int rows, first_row;
    float centroid;
  };
  const Case cases[] = {
      // (200 - 48)/2 - 16 = 60 ≥ 50, three: 34.7; rows 3, 3, 2 at 24, 90, 156.
      {"8φ16 in 200", 8, 16, {200, 0, 0, 100}, true, 3, 3, (3 * 24 + 3 * 90 + 2 * 156) / 8.0f},
      // One bar of 50 across 200 with its cover, two 0 clear: no two stand across, in the
      // corners of the hoops (mended: one a row in ten rows, centroid 525 mm).
      {"10φ50 in 200", 10, 50, {200, 0, 0, 200}, false, 0, 0, 0.0f},
      // Two across 250 = 4 × 50 + 50 (50 mm clear), five rows 100 apart from 75.
      {"10φ50 in 250", 10, 50, {250, 0, 0, 275}, true, 5, 2, 275.0f},
      // A flange 400 wide and 200 deep: (400 - 48)/5 - 16 = 54.4, six a row; the second row
      // at 90 keeps 90 + 24 ≤ 200 within the flange.
      {"12φ16 in a flange", 12, 16, {200, 400, 200, 100}, true, 2, 6, (6 * 24 + 6 * 90) / 12.0f},
      // The same flange only 100 deep: the second row at 90 + 24 > 100 is the web's, three.
      {"12φ16 past a shallow flange", 12, 16, {200, 400, 100, 100}, true, 3, 6, (6 * 24 + 3 * 90 + 3 * 156) / 12.0f},
      // 140 < 3 × 50: no bar of 50 mm keeps its cover to both faces.
      {"φ50 in 140", 4, 50, {140, 0, 0, 100}, false, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EndPlacement p = place_end_group(c.n, c.d, c.end);
    EXPECT_EQ(p.across, c.across);
    if (!c.across) continue;
    EXPECT_EQ(p.rows, c.rows);
    EXPECT_EQ(p.first_row, c.first_row);
    EXPECT_NEAR(p.centroid, c.centroid, 0.01);
  }
}

// ------------------------------------------------------------------ normal-section values

TEST(WallSteps, StressBlockByGrade) {
  struct Case {
    int ic;
    float alpha1, beta1;
  };
  const Case cases[] = {{50, 1.0f, 0.8f}, {60, 0.98f, 0.78f}, {80, 0.94f, 0.74f}, {25, 1.0f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ic);
    const Materials m = Materials::compressive(c.ic);
    EXPECT_FLOAT_EQ(m.alpha1, c.alpha1);
    EXPECT_FLOAT_EQ(m.beta1, c.beta1);
  }
  EXPECT_FLOAT_EQ(wall::accidental_eccentricity(900), 30.0f);
  EXPECT_FLOAT_EQ(wall::accidental_eccentricity(600), 20.0f);
}

TEST(WallSteps, EquivalentThicknessTakesEachFlangeWithItsOwnWidth) {
  WallVars v;
  v.B = 200;
  v.H = 2000;
  v.BF = 600;
  v.HF = 200;
  // Mended: the second flange enters with b'f, not bf.
  v.BFB = 400;
  v.HFB = 300;
  const wall::Equivalent q = wall::equivalent_section(v);
  EXPECT_FLOAT_EQ(q.area, 200.0f * 2000 + 400 * 200 + 200 * 300);
  EXPECT_NEAR(q.be, std::sqrt((200.0 * 216e6 + 300.0 * 64e6 + 1500.0 * 8e6) / 540000.0), 0.01);
  v.BF = v.HF = v.BFB = v.HFB = 0;
  EXPECT_FLOAT_EQ(wall::equivalent_section(v).be, 200.0f);
}

}  // namespace
}  // namespace zoq::test::endbars_test
