#include "kernel/materials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"

namespace zoq::materials_test {
namespace {

using MaterialsTest = test::CalculationFixture;
using Lookup = float (*)(float);

TEST_F(MaterialsTest, ConcreteValuesAtAndBetweenGrades) {
  struct Case {
    const char* name;
    Lookup lookup;
    float fcu;
    float want;
    float tolerance;
  };
  const Case cases[] = {
      {"fc at C15", GETFC, 15.0f, 7.2f, 0.0f},
      {"fc at C30", GETFC, 30.0f, 14.3f, 0.0f},
      {"fc at C80", GETFC, 80.0f, 35.9f, 0.0f},
      {"fc between C35 and C40", GETFC, 37.5f, 17.9f, 0.0005f},
      {"fck at C35", GETFCK, 35.0f, 23.4f, 0.0f},
      {"fck at C15", GETFCK, 15.0f, 10.0f, 0.0f},
      {"fck at C80", GETFCK, 80.0f, 50.2f, 0.0f},
      {"fck between C35 and C40", GETFCK, 37.5f, 25.1f, 0.0005f},
      {"ft at C45", GETFT, 45.0f, 1.80f, 0.0f},
      {"ft between C35 and C40", GETFT, 37.5f, 1.64f, 0.00005f},
      {"ft between C40 and C45", GETFT, 42.5f, 1.755f, 0.00005f},
      {"ft at C15", GETFT, 15.0f, 0.91f, 0.0f},
      {"ft at C80", GETFT, 80.0f, 2.22f, 0.0f},
      {"ftk between C35 and C40", GETFTK, 37.5f, 2.295f, 0.00005f},
      {"ftk at C65", GETFTK, 65.0f, 2.93f, 0.0f},
      {"ftk at C80", GETFTK, 80.0f, 3.11f, 0.0f},
      {"Ec at C30 is 3.00e4", GETEC, 30.0f, 3.00e4f, 0.0f},
      {"Ec between C35 and C40", GETEC, 37.5f, 3.20e4f, 0.5f},
      {"Ec at C15", GETEC, 15.0f, 2.20e4f, 0.0f},
      {"Ec at C80", GETEC, 80.0f, 3.80e4f, 0.0f},
  };
  for (const Case& c : cases) {
    if (c.tolerance == 0.0f) {
      EXPECT_FLOAT_EQ(c.lookup(c.fcu), c.want) << c.name;
    } else {
      EXPECT_NEAR(c.lookup(c.fcu), c.want, c.tolerance) << c.name;
    }
  }
  expect_silent();
}

TEST_F(MaterialsTest, EveryGradeGivesItsTableValueAndTheValuesAreContinuous) {
  const float fc[] = {7.2f, 9.6f, 11.9f, 14.3f, 16.7f, 19.1f, 21.1f, 23.1f, 25.3f, 27.5f, 29.7f, 31.8f, 33.8f, 35.9f};
  const float ftk[] = {1.27f, 1.54f, 1.78f, 2.01f, 2.20f, 2.39f, 2.51f,
                       2.64f, 2.74f, 2.85f, 2.93f, 2.99f, 3.05f, 3.11f};
  for (int i = 0; i < 14; ++i) {
    float g = 15.0f + 5.0f * static_cast<float>(i);
    EXPECT_EQ(GETFC(g), fc[i]) << "C" << g;
    EXPECT_EQ(GETFTK(g), ftk[i]) << "C" << g;
    for (Lookup lookup : {GETFC, GETFCK, GETFT, GETFTK, GETEC}) {
      float at = lookup(g);
      if (i > 0) {
        EXPECT_NEAR(lookup(g - 0.001f), at, 0.001f * at) << "just below C" << g;
      }
      if (i < 13) {
        EXPECT_NEAR(lookup(g + 0.001f), at, 0.001f * at) << "just above C" << g;
      }
    }
  }
  EXPECT_NEAR(GETFCK(39.999f), 26.8f, 0.001f);
  EXPECT_NEAR(GETFCK(40.001f), 26.8f, 0.001f);
  expect_silent();
}

TEST_F(MaterialsTest, CubeStrengthBelowC15IsReportedAndGivesTheC15Value) {
  EXPECT_EQ(GETFC(14.99f), 7.2f);
  EXPECT_EQ(GETFCK(10.0f), 10.0f);
  using Msg = std::pair<std::string, std::string>;
  EXPECT_EQ(kit().message_log(),
            (std::vector<Msg>{{"错误", "砼立方抗压强度 < C15！"}, {"错误", "砼立方抗压强度 < C15！"}}));
  EXPECT_TRUE(kit().wait_log().empty());

  EXPECT_EQ(GETFT(0.0f), 0.91f);
  EXPECT_EQ(GETFTK(-5.0f), 1.27f);
  EXPECT_EQ(kit().current_editor_text(), " ERROR in FTK < C15\r\n ERROR in FT < C15\r\n");
  EXPECT_EQ(kit().wait_log(), (std::vector<int>{1500, 1500}));

  EXPECT_EQ(GETEC(14.99f), 2.20e4f);
  ASSERT_EQ(kit().status_bar().size(), 3u);
  EXPECT_EQ(kit().status_bar()[2], " ERROR in GETEC");
  EXPECT_EQ(kit().wait_log().size(), 2u) << "GETEC does not pause";

  // GETFTK below C15 writes no report line.
  EXPECT_EQ(report(), (std::vector<std::string>{" ERROR in FT < C15. set FT=0.91"}));
  EXPECT_EQ(kit().message_log().size(), 2u);
}

TEST_F(MaterialsTest, CubeStrengthAboveC80IsReportedAndGivesTheC80Value) {
  EXPECT_EQ(GETFC(80.01f), 35.9f);
  EXPECT_EQ(GETFCK(100.0f), 50.2f);
  using Msg = std::pair<std::string, std::string>;
  EXPECT_EQ(kit().message_log(),
            (std::vector<Msg>{{"错误", "砼立方抗压强度 > C80！"}, {"错误", "砼立方抗压强度 > C80！"}}));

  EXPECT_EQ(GETFT(80.01f), 2.22f);
  EXPECT_EQ(GETFTK(90.0f), 3.11f);
  EXPECT_EQ(GETEC(81.0f), 3.80e4f);
  EXPECT_EQ(kit().current_editor_text(), " ERROR in FTK > C80\r\n ERROR in FT > C80\r\n");
  EXPECT_EQ(kit().wait_log(), (std::vector<int>{1500, 1500}));
  EXPECT_EQ(kit().status_bar()[2], " ERROR in GETEC");
  EXPECT_EQ(report(),
            (std::vector<std::string>{" ERROR in FT > C80. set FT=2.22", " ERROR in FTK > C80. set FTK=3.11"}));
}

TEST_F(MaterialsTest, TwoLookupsOutOfRangeInOneCalculation) {
  EXPECT_EQ(GETFC(85.0f), 35.9f);
  EXPECT_EQ(GETFT(85.0f), 2.22f);
  EXPECT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().current_editor_text(), " ERROR in FT > C80\r\n");
  EXPECT_EQ(kit().wait_log(), (std::vector<int>{1500}));
  EXPECT_EQ(report(), (std::vector<std::string>{" ERROR in FT > C80. set FT=2.22"}));
}

TEST_F(MaterialsTest, NoReportOpenAndNoEditorWindow) {
  // Outside a calculation the lookups still return their end value; their lines go
  // nowhere.
  unit(8).close();
  kit().WindowCloseChild(editor_);
  EXPECT_EQ(GETFT(10.0f), 0.91f);
  EXPECT_EQ(GETFTK(99.0f), 3.11f);
  EXPECT_EQ(kit().current_editor_text(), "");
  EXPECT_EQ(kit().wait_log().size(), 2u);
}

TEST_F(MaterialsTest, SteelStrengthsAndModuli) {
  struct Case {
    int grade;
    float fy, fyv, es;
  };
  const Case cases[] = {
      {235, 210.0f, 210.0f, 2.1e5f}, {300, 270.0f, 270.0f, 2.1e5f}, {335, 300.0f, 300.0f, 2.0e5f},
      {400, 360.0f, 360.0f, 2.0e5f}, {500, 435.0f, 360.0f, 2.0e5f}, {600, 520.0f, 360.0f, 2.0e5f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GETFY(c.grade), c.fy) << c.grade;
    EXPECT_EQ(GETFYV(c.grade), c.fyv) << c.grade;
    EXPECT_EQ(GETES(c.grade), c.es) << c.grade;
  }
  EXPECT_EQ(GETES(301), 2.0e5f);
  EXPECT_EQ(GETES(601), 2.05e5f);
  // A grade that the table lacks gives no strength.
  for (int grade : {0, 250, 450, 700}) {
    EXPECT_EQ(GETFY(grade), kNoValue) << grade;
    EXPECT_EQ(GETFYV(grade), kNoValue) << grade;
  }
  expect_silent();
}

TEST_F(MaterialsTest, BalancedDepthAndLargestSectionCoefficient) {
  struct Case {
    const char* name;
    float got;
    float want;
  };
  const Case cases[] = {
      {"ξb of 400 at C50", CKMAX(50.0f, 400), 0.518f},
      {"ξb of 235 at C50", CKMAX(50.0f, 235), 0.614f},
      {"ξb up to 235 takes the 235 row", CKMAX(30.0f, 200), 0.614f},
      {"ξb from 236 to 300 takes the 300 row", CKMAX(30.0f, 236), 0.576f},
      {"ξb of 600 at C30", CKMAX(30.0f, 600), 0.447f},
      {"ξb of 400 at C60 by formula 6.2.7-1", CKMAX(60.0f, 400), 0.4992f},
      {"ξb of 500 at C80 by formula 6.2.7-1", CKMAX(80.0f, 500), 0.4290f},
      {"αs,max of 235 is that of 300", ALFSMAX(50.0f, 235), 0.410f},
      {"αs,max of 500 at C50", ALFSMAX(50.0f, 500), 0.366f},
      {"αs,max of 335 at C30", ALFSMAX(30.0f, 335), 0.399f},
      {"αs,max of 400 at C60", ALFSMAX(60.0f, 400), 0.3747f},
      {"αs,max of 600 at C80", ALFSMAX(80.0f, 600), 0.3280f},
      {"αs,max of 300 at C70", ALFSMAX(70.0f, 300), 0.410f - 20 * 0.000867f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 0.00005f) << c.name;
  // The formula meets the table at C50.
  for (int grade : {335, 400, 500, 600}) EXPECT_NEAR(CKMAX(50.001f, grade), CKMAX(50.0f, grade), 0.0005f) << grade;
  // Grades that the tables do not serve.
  EXPECT_EQ(CKMAX(30.0f, 450), kNoValue);
  EXPECT_EQ(CKMAX(60.0f, 250), kNoValue);
  EXPECT_EQ(ALFSMAX(30.0f, 450), kNoValue);
  EXPECT_EQ(ALFSMAX(60.0f, 700), kNoValue);
  expect_silent();
}

TEST_F(MaterialsTest, PrestressingSteels) {
  struct Case {
    int code;
    float fpy, fpyb;
  };
  const Case cases[] = {
      {650, 430.0f, 410.0f},   {980, 650.0f, 400.0f},   {1080, 770.0f, 400.0f},  {1230, 900.0f, 400.0f},
      {1470, 1040.0f, 410.0f}, {1570, 1110.0f, 410.0f}, {1720, 1220.0f, 390.0f}, {1860, 1320.0f, 390.0f},
      {1866, 1320.0f, 420.0f}, {1960, 1390.0f, 390.0f}, {1577, 1110.0f, 390.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GETFPY(c.code), c.fpy) << c.code;
    EXPECT_EQ(GETFPYB(c.code), c.fpyb) << c.code;
  }
  for (int code : {800, 970, 1270}) EXPECT_EQ(GETFPYB(code), 410.0f) << code;
  expect_silent();
}

TEST_F(MaterialsTest, PrestressingSteelWithoutAValueIsReportedAndGivesNone) {
  // The list of the prestressed dialog offers 800, 970 and 1270; 1577, the strand of 1570, has values.
  EXPECT_EQ(GETFPY(800), kNoValue);
  EXPECT_EQ(GETFPY(1270), kNoValue);
  EXPECT_EQ(GETFPYB(1500), kNoValue);
  EXPECT_EQ(report(), (std::vector<std::string>{
                          " 提取预应力钢绞线强度设计值错！JSS=  800",
                          " 提取预应力钢绞线强度设计值错！JSS= 1270",
                          " 提取预应力钢绞线强度设计值错！JSS= 1500",
                      }));
  EXPECT_EQ(book(), (std::vector<std::string>{
                        "提取预应力钢绞线强度设计值错！JSS=  800\\\\[9pt]",
                        "提取预应力钢绞线强度设计值错！JSS= 1270\\\\[9pt]",
                        "提取预应力钢绞线强度设计值错！JSS= 1500\\\\[9pt]",
                    }));
  EXPECT_TRUE(kit().message_log().empty());
  EXPECT_TRUE(kit().wait_log().empty());
}

// Table 3.4.3 by the span: the two bounds, 7 m and 9 m, belong to l0/250.
TEST(DeflectionLimit, SpanBandsOfTheTable) {
  struct Case {
    float l0_m;
    int n;
  };
  const Case cases[] = {{0.5f, 200}, {6.99f, 200}, {7.0f, 250}, {7.46f, 250}, {9.0f, 250}, {9.01f, 300}, {24.0f, 300}};
  for (const Case& c : cases) EXPECT_EQ(deflection_limit_ratio(c.l0_m), c.n) << c.l0_m;
}

// The stress-strain curve of 6.2.1 by the cube strength: 6.2.1-3 to 6.2.1-5 above C50,
// worked by hand (C55: n = 2 − 5/60, ε0 = 0.002 + 0.5 × 5 × 10⁻⁵, εcu = 0.0033 − 5 × 10⁻⁵).
TEST(ConcreteLaw, ConstantsOfTheGrade) {
  struct Case {
    float fcu;
    float n, eps0, ecu;
  };
  const Case cases[] = {
      {15, 2, 0.002f, 0.0033f},         {50, 2, 0.002f, 0.0033f},
      {55, 1.916667f, 0.002025f, 0.00325f}, {65.714f, 1.7381f, 0.00207857f, 0.00314286f},
      {80, 1.5f, 0.00215f, 0.003f},     {90, 1.5f, 0.00215f, 0.003f},
  };
  for (const Case& c : cases) {
    const ConcreteLaw law = concrete_law_of(c.fcu);
    EXPECT_NEAR(law.n, c.n, 1e-6f) << c.fcu;
    EXPECT_NEAR(law.eps0, c.eps0, 1e-9f) << c.fcu;
    EXPECT_NEAR(law.ecu, c.ecu, 1e-9f) << c.fcu;
  }
  // Up to C50 the values themselves, to the bit.
  EXPECT_EQ(concrete_law_of(50).n, 2.0f);
  EXPECT_EQ(concrete_law_of(50).eps0, 0.002f);
  EXPECT_EQ(concrete_law_of(50).ecu, 0.0033f);
}

// The grade of a design strength fc by Table 4.1.4-1: exact at a grade, linear between.
TEST(ConcreteLaw, CubeStrengthOfTheDesignStrength) {
  struct Case {
    float fc, fcu;
  };
  const Case cases[] = {{5.0f, 15}, {7.2f, 15}, {14.3f, 30}, {23.1f, 50}, {24.2f, 52.5f},
                        {30.0f, 65.714286f}, {35.9f, 80}, {40.0f, 80}};
  for (const Case& c : cases) EXPECT_NEAR(cube_strength_of(c.fc), c.fcu, 1e-4f) << c.fc;
  for (float fcu = 15; fcu <= 80; fcu += 5) EXPECT_EQ(cube_strength_of(GETFC(fcu)), fcu) << fcu;
}

}  // namespace
}  // namespace zoq::materials_test
