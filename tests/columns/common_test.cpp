// What the column families share: the stress block, the minimum-ratio list, γRE with
// its lines, the one-side ratio, the stability factors and the bars on a circle.
#include "columns/biaxial_fit.h"
#include "columns/common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "columns/axial_dialog.h"
#include "columns/circlebars.h"
#include "columns/secondorder.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/calculation_fixture.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::common_test {
namespace {

// A kit, the project folder, the data bank, and the brief report and the book open as
// a calculation finds them.
class ColumnCommonTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  // The lines written so far to the brief report (it is closed to read them).
  std::vector<std::string> report() {
    unit(8).close();
    return read_lines(*host_path("D:\\ZOQPROJ\\r.OUT"));
  }
  std::vector<std::string> book() {
    unit(9).close();
    return read_lines(*host_path("D:\\ZOQPROJ\\b.tex"));
  }
  RecordStore bank_;
};

TEST_F(ColumnCommonTest, StressBlockByTheColumnRule) {
  struct Case {
    int grade;
    float alpha1, beta1;
  } cases[] = {{30, 1.0f, 0.8f}, {50, 1.0f, 0.8f}, {60, 0.98f, 0.78f}, {80, 0.94f, 0.74f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_NEAR(column_stress_block(c.grade).alpha1, c.alpha1, 1e-6);
    EXPECT_NEAR(column_stress_block(c.grade).beta1, c.beta1, 1e-6);
  }
}

TEST_F(ColumnCommonTest, RatioListSelectsTheFirstItemWithin003) {
  kit().add_dialog_resource(dialog102());
  WDialogLoad(102);
  struct Case {
    float ratio;
    int position;
  } cases[] = {{0.60f, 4}, {0.525f, 2}, {0.30f, 1}, {1.50f, 1}, {-0.50f, 1}, {1.30f, 18}, {0.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    STCOMBPJL(c.ratio, dlg102::kRatio, kRatioList);
    int position = 0;
    WDialogGetMenu(dlg102::kRatio, position);
    EXPECT_EQ(position, c.position);
  }
}

TEST_F(ColumnCommonTest, SeismicFactorAndItsLines) {
  EXPECT_FLOAT_EQ(seismic_factor(-0.01f), 0.85f);
  EXPECT_FLOAT_EQ(seismic_factor(0.149f), 0.75f);
  EXPECT_FLOAT_EQ(seismic_factor(0.15f), 0.80f);
  scaled_moments_heading();
  static_problem_follows();
  EXPECT_EQ(report(), (std::vector<std::string>{" 抗震设计, n＜0.0, γRE=0.85", " 抗震设计, 0≤n＜0.15, γRE=0.75",
                                                " 抗震设计, n≥0.15, γRE=0.80", " 静力方程左端项乘以γRE得到："}));
  EXPECT_EQ(book(), (std::vector<std::string>{R"(抗震设计,\ $n<0.0,\ \gamma_{RE}=0.85$\\[9pt])",
                                              R"(抗震设计,\ $0\leq n<0.15,\ \gamma_{RE}=0.75$\\[9pt])",
                                              R"(抗震设计,\ $n\geq 0.15,\ \gamma_{RE}=0.80$\\[9pt])",
                                              R"(静力方程左端项乘以$\gamma_{RE}$得到：\\[9pt])",
                                              R"(以下当做静力问题求解\\[9pt])"}));
}

// The one-side ratio is that of the face with fewer bars as the section lays them: the
// count of every row of the bar-layout table is that of its faces, 2 (nb + nh) − 4, so the
// face is known from b and h; a share by the count alone named four bars a face on
// 700 × 700 (sixteen bars, five a face: 0.16 % where they give 0.205 %).
TEST_F(ColumnCommonTest, OneSideRatioOfTheFaceWithFewerBars) {
  for (int b = 200; b <= 1600; b += 50) {
    for (int h = b; h <= 1600; h += 50) {
      const int key = column_key(b, h);
      if (KFDSORT(bank_, key) == 0) continue;
      SCOPED_TRACE(key);
      EXPECT_EQ(KFDND1(bank_, key), 2 * (biaxial_side_count(b) + biaxial_side_count(h)) - 4);
    }
  }
  struct Case {
    int b, h, count, face;
  } cases[] = {{400, 400, 8, 3},    {400, 800, 12, 3},   {800, 400, 12, 3},   {700, 700, 16, 5},   {600, 600, 12, 4},
               {1400, 1400, 28, 8}, {1000, 1800, 28, 6}, {700, 700, 20, 6},   {400, 800, 16, 4},   {250, 250, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b * 10000 + c.h);
    EXPECT_EQ(fewer_face_bars(c.b, c.h, c.count), c.face);
  }
  // 16 bars of 16 mm on 700 × 700: 0.6566 % of the section, 0.2052 % on a face.
  EXPECT_NEAR(one_side_ratio(700, 700, 16, 0.6566f), 0.2052f, 1e-4);
}

TEST_F(ColumnCommonTest, StabilityByLengthOverWidth) {
  struct Case {
    float r, phi;
  } cases[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {8.0f, 1.0f}, {12.0f, 0.95f}, {18.0f, 0.81f}, {28.0f, 0.56f},
               {46.0f, 0.23f}, {49.0f, 0.20f}, {50.0f, 0.19f}, {50.01f, 0.19f}, {60.0f, 0.19f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(GETRPHI(1, 1, c.r), c.phi, 5e-5);
  }
  // 50 is the table's last point (Table 6.2.15); only beyond it the note.
  EXPECT_EQ(report(), (std::vector<std::string>{" 砼轴心受压构件长细比=   50.0 > 50 超出规范,取=50 计算",
                                                " 砼轴心受压构件长细比=   60.0 > 50 超出规范,取=50 计算"}));
}

// GB 50010 9.3.1: all longitudinal bars of a column 不宜大于5%; "above" excludes 5 % itself.
// The ratios are those of bars on 350 × 450 (157500 mm²): 7875 mm² is 5 % exactly in
// float, a tenth of a square millimetre either side is not.
TEST_F(ColumnCommonTest, LargestRatioSaysSoAboveFivePerCentOnly) {
  struct Case {
    float total;
    bool above;
  } cases[] = {{7874.9f, false}, {7875.0f, false}, {7875.1f, true}, {33539.4f, true}};
  std::vector<std::string> said;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const float rho = 100.0f * c.total / 157500.0f;
    const std::string line = largest_ratio_line(rho);
    EXPECT_EQ(!line.empty(), c.above);
    if (!line.empty()) said.push_back(line);
  }
  EXPECT_EQ(said, (std::vector<std::string>{"ρ= 5.00%,超过5%表明截面太小，承载力不足！", "ρ=21.29%,超过5%表明截面太小，承载力不足！"}));
  EXPECT_EQ(report(), (std::vector<std::string>{" ρ= 5.00%,超过5%表明截面太小，承载力不足！", " ρ=21.29%,超过5%表明截面太小，承载力不足！"}));
  // The per cent sign of the book is escaped: TeX would take the words after it for a comment.
  EXPECT_EQ(book(), (std::vector<std::string>{R"(截面总配筋率$\rho= 5.00\%$,\ 超过5\%表明截面太小，承载力不足！\\[9pt])",
                                              R"(截面总配筋率$\rho=21.29\%$,\ 超过5\%表明截面太小，承载力不足！\\[9pt])"}));
}

TEST_F(ColumnCommonTest, StabilityByLengthOverRadiusOfGyration) {
  struct Case {
    float r, phi;
  } cases[] = {{0.0f, 1.0f}, {28.0f, 1.0f}, {31.5f, 0.99f}, {146.0f, 0.29f}, {170.5f, 0.20f},
               {174.0f, 0.19f}, {174.01f, 0.19f}, {200.0f, 0.19f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(GTRPHI(c.r), c.phi, 5e-5);
  }
  // A point that closes one segment and opens the next gives the same value.
  for (float r : {35.0f, 42.0f, 48.0f, 55.0f, 62.0f, 69.0f, 90.0f, 139.0f, 146.0f, 167.0f}) {
    SCOPED_TRACE(r);
    EXPECT_NEAR(GTRPHI(r), GTRPHI(r + 1e-3f), 2e-4);
  }
  // 174 is the table's last point; only beyond it the note.
  EXPECT_EQ(report(), (std::vector<std::string>{" 砼轴心受压构件长细比=  174.0 >174 超出规范,取=174计算",
                                                " 砼轴心受压构件长细比=  200.0 >174 超出规范,取=174计算"}));
}

TEST_F(ColumnCommonTest, StabilityOfACircle) {
  struct Case {
    float x, phi;
  } cases[] = {{7.0f, 1.0f}, {8.5f, 0.98f}, {10.0f, 0.9575f}, {12.0f, 0.92f}, {17.0f, 0.75f},
               {19.0f, 0.70f}, {21.0f, 0.65f}, {42.0f, 0.2033f}, {43.0f, 0.19f}, {43.01f, 0.19f}, {50.0f, 0.19f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(GETPHIC(c.x), c.phi, 5e-5);
  }
  // 43 is the table's last point; only beyond it the note.
  EXPECT_EQ(report(), (std::vector<std::string>{" 圆柱长细比=   43.0 > 43,按砼规条文说明计算",
                                                " 圆柱长细比=   50.0 > 43,按砼规条文说明计算"}));
}

TEST_F(ColumnCommonTest, BarsOnACircle) {
  EXPECT_EQ(IFDNBAR(400, 40.0f), 6);
  EXPECT_EQ(IFDNBAR(1000, 40.0f), 15);
  EXPECT_EQ(IFDNBAR(600, 40.0f), 9);

  static constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  static constexpr float kAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                                     490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};
  int n = 6, d = 0;
  float as = 1300.0f, provided = 0.0f;
  ASSERT_TRUE(FDASD1T(n, as, d, provided, kDiameters, kAreas));
  EXPECT_EQ(n, 8);
  EXPECT_FLOAT_EQ(as, 975.0f);
  EXPECT_EQ(d, 36);
  EXPECT_NEAR(provided, 8143.2f, 0.01f);

  n = 6;
  as = 314.2f;
  ASSERT_TRUE(FDASD1T(n, as, d, provided, kDiameters, kAreas));
  EXPECT_EQ(d, 20);
  n = 6;
  as = 0.0f;
  ASSERT_TRUE(FDASD1T(n, as, d, provided, kDiameters, kAreas));
  EXPECT_EQ(d, 12);

  // An area that no count reaches within the cap, and one that is no number at all.
  n = 6;
  as = 1.0e9f;
  EXPECT_FALSE(FDASD1T(n, as, d, provided, kDiameters, kAreas));
  EXPECT_EQ(d, 0);
  n = 6;
  as = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(FDASD1T(n, as, d, provided, kDiameters, kAreas));
  n = 6;
  as = -1.0f;
  EXPECT_FALSE(FDASD1T(n, as, d, provided, kDiameters, kAreas));
  EXPECT_EQ(report(), (std::vector<std::string>{" 钢筋根数增至1000根仍选不出钢筋，请加大截面再算",
                                                " 每根钢筋所需面积有误，不能选配钢筋",
                                                " 每根钢筋所需面积有误，不能选配钢筋"}));
}

// The second-order factor: the cases that decide it and the lines that show it.
struct SecondOrderCase {
  const char* name;
  float area, fc, lc, i, n, m1, m2;
  float eta, cm, factor;             // expected; eta 0: not checked
  std::vector<const char*> book;     // lines the book must hold
  std::vector<const char*> report;   // lines the brief report must hold
};

const SecondOrderCase kSecondOrderCases[] = {
    {"all three limits reached exactly", 100000, 10, 2320, 100, 900, 450, 500, 1.0f, 0.7f, 1.0f,
     {R"($34-12M_1/M_2=  23.2$,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])",
      R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])"},
     {}},
    {"reverse bending under a high axial ratio", 100000, 10, 2000, 100, 1000, -250, 500, 0, 0.7f, 0,
     {R"($34-12M_1/M_2=  40.0$,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])",
      R"($M_1/M_2\leq0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])", R"($C_m=0.7+0.3M_1/M_2= 0.55$\\[9pt])",
      R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])"},
     {}},
    {"a short column bent almost evenly", 100000, 10, 1000, 100, 100, 475, 500, 0, 0.985f, 0,
     {R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($\zeta_c=0.5f_cA/N=0.5\times10.0\times     100000./  100000.=  5.000$)", R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"},
     {" [lc/i]=34-12M1/M2= 22.6; ζc=1.000"}},
    {"a factor at most 1", 240000, 14.3f, 6000, 173.4f, 1200, 300, 500, 1.0987f, 0.88f, 1.0f,
     {R"($C_m\eta_{ns}= 0.967\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])"},
     {" =1+ 560./[1300×( 416.67+ 20.00)]× 1.000×( 6000./ 600)^2=1.09865"}},
    {"lc/i of 100", 240000, 14.3f, 10000, 100, 1200, 300, 500, 0, 0.88f, 0, {}, {}},
    {"lc/i above 100", 240000, 14.3f, 10010, 100, 1200, 300, 500, 0, 0.88f, 0,
     {R"($l_c/i>100.0$,\ 应按细长柱计算，这里以下计算不正确！\\[9pt])"},
     {" lc/i>100., 应按细长柱计算，这里以下计算不正确！"}},
    {"no moment at all", 240000, 14.3f, 10000, 100, 1200, 0, 0, 0, 0.7f, 0,
     {R"($M_1/M_2=    0.00/   0.00= 0.000$\\[9pt])"}, {}},
};

TEST_F(ColumnCommonTest, SecondOrderFactor) {
  for (const SecondOrderCase& c : kSecondOrderCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
    const SecondOrder so = SCPDELTA({40, c.area, 400.0f, 600, c.fc, c.lc, c.i}, {c.n, c.m1, c.m2});
    if (c.eta > 0) {
      EXPECT_NEAR(so.eta_ns, c.eta, 1e-4);
    }
    EXPECT_NEAR(so.cm, c.cm, 1e-6);
    if (c.factor > 0) {
      EXPECT_FLOAT_EQ(so.factor, c.factor);
    }
    EXPECT_GE(so.factor, 1.0f);
    const std::vector<std::string> b = book();
    const std::vector<std::string> r = report();
    for (const char* line : c.book) EXPECT_NE(std::find(b.begin(), b.end(), line), b.end()) << line;
    for (const char* line : c.report) EXPECT_NE(std::find(r.begin(), r.end(), line), r.end()) << line;
    const bool warned = std::find(r.begin(), r.end(), " lc/i>100., 应按细长柱计算，这里以下计算不正确！") != r.end();
    EXPECT_EQ(warned, c.lc / c.i > 100.0f);
  }
}

}  // namespace
}  // namespace zoq::test::common_test
