// The tie geometry of the joint and column-shear modules: two-leg areas, legs across a
// side, the length of the tie set and the volumetric ratio with its lines.
#include "shared/ties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "text/gbk.h"

namespace zoq::ties_test {
namespace {

using Lines = std::vector<std::string>;
using TiesTest = test::CalculationFixture;

TEST_F(TiesTest, TwoLegAreasOfEveryTieDiameter) {
  struct Case {
    int code;
    float area;
  };
  // 18 mm ties are reached by the column shear designs after four diameter steps.
  const Case cases[] = {{0, 1.0f},    {6, 57.0f},    {7, 66.4f},    {8, 101.0f}, {10, 157.0f},
                        {12, 226.0f}, {14, 308.0f}, {16, 402.0f}, {18, 509.0f}};
  for (const Case& c : cases) {
    const TieArea a = GETAS2G(1, c.code);
    EXPECT_TRUE(a.ok) << c.code;
    EXPECT_EQ(a.area, c.area) << c.code;
  }
  expect_silent();
}

TEST_F(TiesTest, WrongTieDiameterIsReportedAndStopsTheCaller) {
  const TieArea a = GETAS2G(1, 9);
  EXPECT_FALSE(a);
  EXPECT_EQ(a.area, 0.0f);
  const std::string editor = kit().current_editor_text();
  EXPECT_EQ(editor, " 柱箍筋直径有误！可能是纵筋配筋失败引起。\r\n");
  EXPECT_EQ(to_gbk(editor).size(), 43u);
  EXPECT_EQ(report(), Lines{" GETAS2G, 第   1 号柱箍筋直径有误 9 可能是纵筋配筋失败引起。"});
  EXPECT_TRUE(book().empty());
  EXPECT_TRUE(kit().message_log().empty());
}

TEST_F(TiesTest, LegsAcrossASide) {
  struct Case {
    float x;
    int legs;
  };
  const Case cases[] = {{200.0f, 2},  {251.0f, 2},  {251.5f, 3},   {405.0f, 3},   {405.5f, 4},  {610.0f, 4},
                        {611.0f, 5},  {810.0f, 5},  {1010.0f, 6},  {1010.5f, 7},  {1210.0f, 7}, {1210.5f, 8},
                        {1600.0f, 8}, {5000.0f, 8}};
  for (const Case& c : cases) EXPECT_EQ(JFZSOFGZ(c.x), c.legs) << c.x;
  expect_silent();
}

TEST_F(TiesTest, LengthOfTheTieSet) {
  struct Case {
    float b, h;
    float sum;
    const char* why;
  };
  const Case cases[] = {
      {200, 200, 740.0f, "one inner leg across b"},
      {235, 410, 1265.0f, "one inner leg up to 410"},
      {235, 411, 1450.0f, "two inner legs above 410"},
      {200, 800, 2236.0f, "three inner legs up to 810"},
      {200, 850, 2484.0f, "four inner legs above 810, not the hoop alone"},
      {400, 400, 2376.29f, "diamond tie through the mid-side bars"},
      {236, 410, 1889.03f, "diamond from 236 mm"},
      {400, 600, 3036.0f, "one leg across h, two across b"},
      {500, 500, 3584.0f, "two legs each way"},
      {500, 605, 4004.0f, "605 still two legs across b"},
      {500, 606, 4456.0f, "three legs across b above 605"},
      {600, 1300, 9376.0f, "six legs across b above 1205, not two"},
      {1300, 1300, 19968.0f, "six legs each way above 1205, not the hoop alone"},
  };
  for (const Case& c : cases) EXPECT_NEAR(FNDCL(c.b, c.h), c.sum, 0.01f) << c.why;
  expect_silent();
}

// A wider or longer section never has a shorter tie set: every leg band goes on where
// the bands of the table stop. (The diamond tie of a section up to 405 x 410 may be
// longer than the straight legs of a slightly longer one: another arrangement.)
TEST_F(TiesTest, TieSetGrowsWithTheSection) {
  for (int b = 150; b <= 2400; b += 5) {
    for (int h = b; h <= 3000; h += 5) {
      const float here = FNDCL(static_cast<float>(b), static_cast<float>(h));
      const bool diamond = b > 235 && b <= 405 && h <= 410;
      if (!diamond || h + 5 <= 410) {
        ASSERT_LE(here, FNDCL(static_cast<float>(b), static_cast<float>(h + 5))) << b << " x " << h;
      }
      if (b + 5 <= h) {
        ASSERT_LE(here, FNDCL(static_cast<float>(b + 5), static_cast<float>(h))) << b << " x " << h;
      }
    }
  }
}

TEST_F(TiesTest, DerivationOfTheTieSetNamesEveryLegSummed) {
  struct Case {
    float b, h;
    const char* hoop;
    const char* legs;
  };
  const Case cases[] = {
      {500, 605, "    2002.", R"(加内部两方向各二肢箍筋长$l=l_c+2[(h-52)+(b-52)]=    4004.mm$\\[9pt])"},
      {500, 606, "    2004.", R"(加内部两方向2和3肢箍筋长$l=l_c+2(h-52)+3(b-52)=    4456.mm$\\[9pt])"},
      {500, 900, "    2592.", R"(加内部两方向2和4肢箍筋长$l=l_c+2(h-52)+4(b-52)=    6080.mm$\\[9pt])"},
      {500, 1100, "    2992.", R"(加内部两方向2和5肢箍筋长$l=l_c+2(h-52)+5(b-52)=    7328.mm$\\[9pt])"},
      {700, 700, "    2592.", R"(加内部两方向各三肢箍筋长$l=l_c+3[(h-52)+(b-52)]=    6480.mm$\\[9pt])"},
      {700, 900, "    2992.", R"(加内部两方向3和4肢箍筋长$l=l_c+3(h-52)+4(b-52)=    8128.mm$\\[9pt])"},
      {700, 1100, "    3392.", R"(加内部两方向3和5肢箍筋长$l=l_c+3(h-52)+5(b-52)=    9776.mm$\\[9pt])"},
      {900, 900, "    3392.", R"(加内部两方向各四肢箍筋长$l=l_c+4[(h-52)+(b-52)]=   10176.mm$\\[9pt])"},
      {900, 1100, "    3792.", R"(加内部两方向4和5肢箍筋长$l=l_c+4(h-52)+5(b-52)=   12224.mm$\\[9pt])"},
      {1100, 1100, "    4192.", R"(加内部两方向各五肢箍筋长$l=l_c+5[(h-52)+(b-52)]=   14672.mm$\\[9pt])"},
      {200, 200, "     592.", R"(加内部一方向1肢箍筋长$l=l_c+(b-52)=     740.mm$\\[9pt])"},
      {200, 850, "    1892.", R"(加内部一方向4肢箍筋长$l=l_c+4(b-52)=    2484.mm$\\[9pt])"},
      {400, 400, "    1392.", R"(加内部菱形箍筋长$l=l_c+2\sqrt{(h-52)^2+(b-52)^2}=    2376.mm$\\[9pt])"},
      {400, 600, "    1792.", R"(加内部两方向1和2肢箍筋长$l=l_c+(h-52)+2(b-52)=    3036.mm$\\[9pt])"},
      {1300, 1300, "    4992.", R"(加内部两方向各六肢箍筋长$l=l_c+6[(h-52)+(b-52)]=   19968.mm$\\[9pt])"},
  };
  for (const Case& c : cases) {
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    EXPECT_EQ(FINDCL(c.b, c.h), FNDCL(c.b, c.h));
    EXPECT_EQ(book(), (Lines{R"(计算矩形截面箍筋长度\\[9pt])",
                             std::string("外围矩形箍筋长度$l_c=2[(h-52)+(b-52)]=") + c.hoop + R"(mm$\\[9pt])", c.legs}))
        << c.b << " x " << c.h;
  }
  EXPECT_TRUE(report().empty());
}

TEST_F(TiesTest, VolumetricRatioOfSixAndAHalfMillimetreTies) {
  // 400 x 400, cover 30, 6.5 mm at 100: As1 33.1831, Acor 340 x 340 = 115600,
  // Σl = 1392 + 2√(348² + 348²) = 2376.29, ρv = 33.1831 x 2376.29 / (115600 x 100).
  EXPECT_NEAR(CALRSV(7, 400, 400, 30, 100), 0.0068212f, 1e-7f);
  EXPECT_EQ(report(), (Lines{
                          " Bc=   400.mm; Hc=   400.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  340.0  340.0mm",
                          " Σl=    2376.mm",
                          " dg=6.5mm;As1=,   33.2mm^2;CL=    2376.mm;Acor=  115600.mm^2;s=  100.0mm",
                          " ρv=As1×Σl/(Acor×s)=  0.00682",
                      }));
  EXPECT_EQ(book(), (Lines{
                        R"($b_{cor}=   340.mm;\ h_{cor}=   340.mm;\ A_{cor}=     115600.mm^2$\\[9pt])",
                        R"($\sum l=    2376.mm$\\[9pt])",
                        R"($d_g=6.5mm;\ A_{s1}=   33.2mm^2;\ CL=    2376.mm;\ A_{cor}=  115600.mm^2;\ s=  100.0mm;\ )"
                        R"(\rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=    0.682\%$\\[9pt])",
                    }));
}

TEST_F(TiesTest, VolumetricRatioTakesTheSidesInEitherOrder) {
  // 600 x 400, 8 mm at 120: As1 = 3.1416 x 64 / 4 = 50.27, Acor 540 x 340 = 183600,
  // Σl of 400 x 600 = 1792 + 548 + 2 x 348 = 3036, ρv = 50.27 x 3036 / (183600 x 120).
  EXPECT_NEAR(CALRSV(8, 600, 400, 30, 120), 0.0069266f, 1e-7f);
  EXPECT_EQ(report(), (Lines{
                          " Bc=   600.mm; Hc=   400.mm; 纵筋保护层厚= 30.mm; 箍筋内表面Bcor,Hcor=  540.0  340.0mm",
                          " Σl=    3036.mm",
                          " dg= 8mm;As1=   50.3mm^2;CL=    3036.mm;Acor=  183600.mm^2;s=  120.0mm",
                          " ρv=As1×Σl/(Acor×s)=  0.00693",
                      }));
  EXPECT_EQ(book(), (Lines{
                        R"($b_{cor}=   540.mm;\ h_{cor}=   340.mm;\ A_{cor}=     183600.mm^2$\\[9pt])",
                        R"($\sum l=    3036.mm$\\[9pt])",
                        R"($d_g= 8mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{    50.3\times  3036.0}{     183600.)"
                        R"(\times 120.}=    0.693\%$\\[9pt])",
                    }));
  EXPECT_EQ(CALRSV(8, 400, 600, 30, 120), CALRSV(8, 600, 400, 30, 120));
}

}  // namespace
}  // namespace zoq::ties_test
