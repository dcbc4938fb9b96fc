// The detailing rules of column ties: spacings and diameters in and outside the dense
// zone and in non-seismic columns, λv,min and the floor of ρv, and the spacing that the
// minimum ratio asks of a tie with its lines.
#include "shared/tie_spacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "text/gbk.h"

namespace zoq::tie_spacing_test {
namespace {

using Lines = std::vector<std::string>;
using TieSpacingTest = test::CalculationFixture;

TEST_F(TieSpacingTest, DenseZoneRules) {
  struct Case {
    int grade, d_bar;
    float b, h, rho;
    int d;
    float s;
    const char* why;
  };
  const Case cases[] = {
      {1, 20, 500, 500, 2.0f, 10, 100.0f, "grade 1: 100 mm and 10 mm"},
      {1, 14, 500, 500, 2.0f, 10, 84.0f, "grade 1: 6 d_bar below 100"},
      {2, 20, 500, 500, 0.0f, 8, 100.0f, "grade 2: 8 d_bar above 100"},
      {3, 25, 350, 450, 0.0f, 8, 150.0f, "grade 3: one side of 400 or more keeps 8 mm"},
      {3, 25, 350, 350, 0.0f, 6, 150.0f, "grade 3: both sides below 400 take 6 mm"},
      // Mended (note 3 of table 11.4.12-2, 不大于400mm): 400 x 400 took 8 mm.
      {3, 25, 400, 400, 0.0f, 6, 150.0f, "grade 3: both sides of 400 take 6 mm"},
      {3, 25, 400, 401, 0.0f, 8, 150.0f, "grade 3: a side of 401 keeps 8 mm"},
      {4, 20, 500, 500, 0.0f, 6, 150.0f, "grade 4: 150 mm and 6 mm"},
      {4, 16, 500, 500, 3.5f, 8, 128.0f, "above 3 %: 8 mm and 10 d_bar"},
      {4, 16, 120, 500, 3.5f, 8, 120.0f, "above 3 %: then the shorter side"},
      {5, 20, 500, 500, 0.0f, 6, 300.0f, "non-seismic: 15 d_bar"},
      {5, 32, 600, 600, 0.0f, 8, 400.0f, "non-seismic: 400 mm, 8 mm above 24 mm bars"},
      {5, 50, 600, 600, 0.0f, 10, 400.0f, "non-seismic: 10 mm above 40 mm bars"},
      {1, 20, 90, 500, 0.0f, 10, 90.0f, "the shorter side caps every grade"},
  };
  for (const Case& c : cases) {
    const TieRule r = SMAXDENR(c.grade, c.d_bar, c.b, c.h, c.rho);
    EXPECT_EQ(r.d, c.d) << c.why;
    EXPECT_EQ(r.s, c.s) << c.why;
  }
  expect_silent();
}

TEST_F(TieSpacingTest, OutsideTheDenseZone) {
  struct Case {
    int grade, d_bar, d_in;
    float rho, s_dense;
    int d;
    float s;
    const char* why;
  };
  const Case cases[] = {
      {2, 20, 8, 0.0f, 100.0f, 8, 200.0f, "grade 2: 10 d_bar"},
      {3, 20, 8, 0.0f, 100.0f, 8, 200.0f, "grade 3: twice the dense spacing governs over 15 d_bar"},
      {3, 20, 8, 0.0f, 150.0f, 8, 300.0f, "grade 3: 15 d_bar"},
      {1, 16, 6, 3.5f, 150.0f, 8, 160.0f, "above 3 %: 8 mm and 10 d_bar"},
      {4, 25, 10, 3.5f, 150.0f, 10, 200.0f, "above 3 %: at most 200, a thicker tie kept"},
  };
  for (const Case& c : cases) {
    int d = c.d_in;
    EXPECT_EQ(SMAXRND(c.grade, c.d_bar, d, c.rho, c.s_dense), c.s) << c.why;
    EXPECT_EQ(d, c.d) << c.why;
  }
  expect_silent();
}

TEST_F(TieSpacingTest, NonSeismicColumns) {
  struct Case {
    int d_bar;
    float b, h, rho;
    int d_in, d;
    int s;
    const char* why;
  };
  const Case cases[] = {
      {25, 300.4f, 600, 1.0f, 6, 8, 300, "the shorter side to the whole mm; 6 < 25/4 gives 8 mm"},
      {25, 300.5f, 600, 1.0f, 6, 8, 301, "a half rounds up"},
      {20, 500, 350.5f, 1.0f, 6, 6, 300, "15 d_bar below the depth"},
      {40, 600, 600, 1.0f, 6, 10, 400, "6 -> 8 -> 10 mm for 40 mm bars"},
      {50, 800, 800, 1.0f, 6, 10, 400, "10 mm is the largest the quarter rule gives"},
      {32, 600, 600, 1.0f, 6, 8, 400, "a quarter of 32 mm bars: 8 mm, not 10"},
      {40, 600, 600, 1.0f, 7, 7, 400, "6.5 mm is not raised by the quarter rule"},
      {20, 600, 600, 3.5f, 6, 8, 200, "above 3 %: 8 mm, 10 d_bar and 200"},
      {16, 600, 600, 3.5f, 10, 10, 160, "above 3 %: 10 d_bar"},
  };
  for (const Case& c : cases) {
    int d = c.d_in;
    EXPECT_EQ(SMAXR5(c.d_bar, c.b, c.h, c.rho, d), c.s) << c.why;
    EXPECT_EQ(d, c.d) << c.why;
  }
  expect_silent();
}

TEST_F(TieSpacingTest, SmallestCharacteristicValueOfTheTies) {
  struct Case {
    int grade;
    float n;
    float lambda;
  };
  const Case cases[] = {
      // Mended (table 11.4.17, the column "≤0.3"): grade 1 at 0.3005 took 0.10.
      {2, 0.3f, 0.08f},    {2, 0.30001f, 0.09f}, {1, 0.3f, 0.10f},   {1, 0.3005f, 0.11f}, {1, 0.302f, 0.11f},
      {3, 0.3005f, 0.07f}, {4, 0.401f, 0.07f},   {4, 0.402f, 0.09f}, {1, 0.5f, 0.13f},    {2, 0.601f, 0.13f},
      {3, 0.75f, 0.15f},   {1, 0.801f, 0.20f},   {2, 0.9f, 0.19f},   {1, 0.95f, 0.30f},   {2, 1.0f, 0.22f},
      {4, 1.05f, 0.22f},   {2, 1.06f, 0.30f},    {3, -0.5f, 0.06f},
  };
  for (const Case& c : cases) EXPECT_EQ(FDALMDR(c.grade, c.n), c.lambda) << c.grade << " " << c.n;
  // A grade outside 1-4 takes grade 4, whatever was asked before.
  for (float n : {0.2f, 0.5f, 1.2f}) {
    EXPECT_EQ(FDALMDR(1, 0.95f), 0.30f);
    EXPECT_EQ(FDALMDR(5, n), FDALMDR(4, n)) << n;
  }
  expect_silent();
}

TEST_F(TieSpacingTest, FloorOfTheVolumetricRatio) {
  struct Case {
    int flag, grade;
    float rho;
  };
  const Case cases[] = {
      {0, 1, 0.008f}, {0, 2, 0.006f}, {0, 3, 0.004f}, {0, 4, 0.004f}, {0, 5, 0.004f}, {1, 1, 0.015f},
      {1, 2, 0.012f}, {1, 3, 0.012f}, {1, 4, 0.012f}, {1, 5, 0.004f}, {2, 1, 0.004f}, {-1, 2, 0.004f},
  };
  for (const Case& c : cases) EXPECT_EQ(FDPVMINR(c.flag, c.grade), c.rho) << c.flag << " " << c.grade;
}

TEST_F(TieSpacingTest, MinimumRatioAndItsSpacingWithTheirLines) {
  // Grade 2, n 0.45, C30 (taken as 16.7), fyv 270, 400 x 600, 8 mm ties:
  // ρmin = 0.11 x 16.7 / 270 = 0.006804 > 0.006; Σl = 3036, Acor = 340 x 540,
  // s = 50.3 x 3036 / (183600 x 0.006804) = 122.25.
  const MinimumTies m = PVMINR1(2, 8, 0, 14.3f, 270.0f, 0.45f, 400.0f, 600.0f);
  EXPECT_EQ(m.d_out, 8);
  EXPECT_EQ(m.sum_l, 3036.0f);
  EXPECT_FLOAT_EQ(m.lambda_v, 0.11f);
  EXPECT_NEAR(m.rho_v, 0.0068037f, 1e-7f);
  EXPECT_NEAR(m.s, 122.25f, 0.01f);
  EXPECT_EQ(report(), (Lines{
                          " 2级抗震, n=0.450的柱λv,min=0.11",
                          " 2级抗震等级要求加密区的λv=0.110 相应的配箍率ρv=0.680 %",
                          " Σl=       3036.mm",
                      }));
  EXPECT_EQ(book(), (Lines{
                        R"(2级抗震,\ n=0.450的柱$\lambda_{v,min}=0.11)",
                        R"(,\ \rho_{min}=\lambda_vf_c/f_{yv}=0.11\times16.7/270.=0.0068$\\[9pt])",
                        R"(现在的配箍小于规范要求的配箍率,\ 选两者的大值$\rho_v=  0.0068$\\[9pt])",
                        R"(计算矩形截面箍筋长度\\[9pt])",
                        R"(外围矩形箍筋长度$l_c=2[(h-52)+(b-52)]=    1792.mm$\\[9pt])",
                        R"(加内部两方向1和2肢箍筋长$l=l_c+(h-52)+2(b-52)=    3036.mm$\\[9pt])",
                        R"($\sum l=       3036.mm,\ A_{cor}=(h-60)\times(b-60)=     183600.mm^2$\\[9pt])",
                        R"(箍筋直径8mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{50.3\times    3036.}{  183600.)"
                        R"(\times0.0068}= 122.3mm$\\[9pt])",
                    }));
  EXPECT_EQ(kit().current_editor_text(), "");
}

// Grade 1, n 0.5, C30, fyv 270, 400 x 400 (ρv = 0.13 x 16.7 / 270 = 0.008041,
// Σl 2376.29, Acor 115600) unless a case says otherwise.
TEST_F(TieSpacingTest, SpacingForEachTieDiameter) {
  struct Case {
    int grade, d_in, flag;
    float fc, fyv, n, b, h;
    int d_out;
    float s, rho_v, lambda_v;
    const char* tie_line;  // the book's spacing line up to its result, or "" for none
    const char* why;
  };
  const Case cases[] = {
      {1, 6, 0, 14.3f, 270, 0.5f, 400, 400, 8, 128.59f, 0.0080407f, 0.13f,
       R"(箍筋直径6mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{28.3\times    2376.}{  115600.\times0.0080}=  72.3mm$\\[9pt])",
       "72.3 mm with 6 mm: 8 mm at 72.35 x 50.3 / 28.3"},
      {1, 7, 0, 14.3f, 270, 0.5f, 400, 400, 7, 84.88f, 0.0080407f, 0.13f,
       R"(箍筋直径6.5mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{33.2\times    2376.}{  115600.\times0.0080}=  84.9mm$\\[9pt])",
       "6.5 mm has its own spacing"},
      {1, 7, 1, 14.3f, 270, 0.5f, 400, 400, 8, 68.93f, 0.015f, 0.24251f,
       R"(箍筋直径6.5mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{33.2\times    2376.}{  115600.\times0.0150}=  45.5mm$\\[9pt])",
       "short column: the floor 1.5 % governs, λv stated back with 16.7; 6.5 mm at 45.5 goes to 8 mm"},
      {1, 18, 0, 14.3f, 270, 0.5f, 400, 400, 18, 650.63f, 0.0080407f, 0.13f,
       R"(箍筋直径18mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{254.5\times    2376.}{  115600.\times0.0080}= 650.6mm$\\[9pt])",
       "18 mm has its own spacing"},
      {1, 16, 0, 35.9f, 210, 0.85f, 1300, 1300, 16, 66.42f, 0.039319f, 0.23f,
       R"(箍筋直径16mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{201.1\times   19968.}{ 1537600.\times0.0393}=  66.4mm$\\[9pt])",
       "16 mm below 80 mm stays as it is"},
      {1, 14, 0, 35.9f, 210, 0.85f, 1300, 1300, 16, 66.42f, 0.039319f, 0.23f,
       R"(箍筋直径14mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{153.9\times   19968.}{ 1537600.\times0.0393}=  50.8mm$\\[9pt])",
       "14 mm below 80 mm goes to 16 mm"},
      {3, 10, 1, 14.3f, 300, 0.2f, 400, 400, 10, 100.0f, 0.016137f, 0.28988f,
       R"(箍筋直径10mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{78.5\times    2376.}{  115600.\times0.0120}= 134.5mm$\\[9pt])",
       "short column at 134.5 mm: 100 mm, ρv and λv of 100 mm"},
      {3, 12, 1, 14.3f, 300, 0.2f, 400, 400, 12, 100.0f, 0.023249f, 0.41765f,
       R"(箍筋直径12mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{113.1\times    2376.}{  115600.\times0.0120}= 193.7mm$\\[9pt])",
       "short column with 12 mm: 100 mm too"},
      {3, 8, 1, 14.3f, 300, 0.2f, 400, 400, 8, 86.16f, 0.012f, 0.21557f,
       R"(箍筋直径8mm，则$s=\frac{A_s\sum l}{A_{cor}\rho_v}=\frac{50.3\times    2376.}{  115600.\times0.0120}=  86.2mm$\\[9pt])",
       "floor 1.2 % governs: λv = 0.012 x 300 / 16.7"},
      {2, 9, 0, 14.3f, 270, 0.45f, 400, 600, 9, 0.0f, 0.0068037f, 0.11f, "",
       "a diameter outside the list gets no spacing"},
  };
  for (const Case& c : cases) {
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    const MinimumTies m = PVMINR1(c.grade, c.d_in, c.flag, c.fc, c.fyv, c.n, c.b, c.h);
    EXPECT_EQ(m.d_out, c.d_out) << c.why;
    EXPECT_NEAR(m.s, c.s, 0.01f) << c.why;
    EXPECT_NEAR(m.rho_v, c.rho_v, 1e-6f) << c.why;
    EXPECT_NEAR(m.lambda_v, c.lambda_v, 1e-5f) << c.why;
    const Lines b = book();
    ASSERT_GE(b.size(), 6u) << c.why;
    // The spacing line follows the Σl line; only the short column with 10 mm ties says
    // that 100 mm is taken.
    size_t at = 0;
    while (at < b.size() && b[at].rfind(R"($\sum l=)", 0) != 0) ++at;
    ASSERT_LT(at, b.size()) << c.why;
    Lines after(b.begin() + static_cast<long>(at) + 1, b.end());
    Lines expected;
    if (*c.tie_line != '\0') expected.push_back(c.tie_line);
    if (c.d_in == 10 && c.flag == 1) expected.push_back(R"(短柱且箍筋间距s>100mm，则取$s=100mm$\\[9pt])");
    EXPECT_EQ(after, expected) << c.why;
  }
}

TEST_F(TieSpacingTest, TieStrengthBelow210IsTakenAs210) {
  const MinimumTies m = PVMINR1(2, 8, 0, 14.3f, 200.0f, 0.45f, 400.0f, 600.0f);
  const std::string editor = kit().current_editor_text();
  EXPECT_EQ(editor, " ERROR! FJC小于210 in PVMINR\r\n");
  EXPECT_EQ(to_gbk(editor).size(), 30u);
  // ρmin = 0.11 x 16.7 / 210 = 0.008748.
  EXPECT_NEAR(m.rho_v, 0.0087476f, 1e-7f);
  EXPECT_NEAR(m.s, 95.08f, 0.01f);
  const Lines r = report();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[1], " ERROR!!! FJC<210.0 in PVMINR,软件取210");
  EXPECT_EQ(r[2], " 2级抗震等级要求加密区的λv=0.110 相应的配箍率ρv=0.875 %");
  const Lines b = book();
  ASSERT_GE(b.size(), 2u);
  EXPECT_EQ(b[1], R"(,\ \rho_{min}=\lambda_vf_c/f_{yv}=0.11\times16.7/210.=0.0087$\\[9pt])");
}

}  // namespace
}  // namespace zoq::tie_spacing_test
