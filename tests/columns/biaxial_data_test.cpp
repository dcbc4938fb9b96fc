// The biaxial capacity database: the capacities of steel classes 1-2 and 3 by layout and
// grade, the exponents from a table and from the rows of a second arrangement, the
// dispatcher's refusals, and the "no data" answer of a listed section whose fits are not
// in the tables.
#include "columns/biaxial_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "kernel/barlayout.h"
#include "kernel/calculation_fixture.h"
#include "text/fortran.h"

namespace zoq::test::biaxial_data_test {
namespace {

class BiaxialDataTest : public CalculationFixture {};

// A capacity as the reports print it, F7.2.
std::string two_decimals(float v) { return format_f(7, 2, v).substr(format_f(7, 2, v).find_first_not_of(' ')); }

// The value of a fit as classes 1-3 evaluate it.
float fit(const Quadratic& q, float n) { return q.a2 * (n * n) + q.a1 * n + q.a0; }

const Layout1Entry& entry(const BiaxialTables& t, int key) {
  return *std::find_if(t.layout1.begin(), t.layout1.end(), [key](const Layout1Entry& e) { return e.key == key; });
}

TEST_F(BiaxialDataTest, WorkedCapacitiesOfClasses1And2) {
  // 200 x 400, first arrangement, d 20: C30 at n 0.3, and C25 at n 0 (the a0 terms).
  Capacity c = GTSRMXY(200040, 1, 20, 30.0f, 0.3f);
  EXPECT_EQ(c.found, Found::yes);
  EXPECT_EQ(two_decimals(c.mx0), "111.74");
  EXPECT_EQ(two_decimals(c.my0), "55.27");
  c = GTSRMXY(200040, 1, 20, 25.0f, 0.0f);
  EXPECT_FLOAT_EQ(c.mx0, -50.773f + 20.0f * 7.059f);
  EXPECT_FLOAT_EQ(c.my0, -22.243f + 20.0f * 3.052f);
  // 300 x 400, second arrangement, C30 at n 0.3; d is not used.
  c = GTSRMXY(300040, 2, 12, 30.0f, 0.3f);
  EXPECT_EQ(two_decimals(c.mx0), "277.79");
  EXPECT_EQ(two_decimals(c.my0), "195.28");
  const Capacity c40 = GTSRMXY(300040, 2, 40, 30.0f, 0.3f);
  EXPECT_EQ(c40.mx0, c.mx0);
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, AnchorGradesAndTheShareBetweenThem) {
  const Layout1Entry& e2 = entry(biaxial_tables_c12(), 200040);
  const Layout1Entry& e3 = entry(biaxial_tables_c3(), 200040);
  const float n = 0.4f;
  auto mx = [n](const Layout1Entry& e, float t, int d) {
    const float xa = fit(e.xa2, n) + t * (fit(e.xa5, n) - fit(e.xa2, n));
    const float xb = fit(e.xb2, n) + t * (fit(e.xb5, n) - fit(e.xb2, n));
    return xa + static_cast<float>(d) * xb;
  };
  struct Case {
    const char* name;
    int steel_class;
    float grade;
    float t;  // the share of the C50 fit the capacity must show
  } cases[] = {
      {"classes 1-2 at C25", 2, 25.0f, 0.0f},      {"classes 1-2 at C50", 2, 50.0f, 1.0f},
      {"classes 1-2 at C25.5", 2, 25.5f, 0.02f},   {"classes 1-2 at C26", 2, 26.0f, 0.04f},
      {"class 1 as class 2", 1, 25.5f, 0.02f},     {"class 3 at C25", 3, 25.0f, 0.0f},
      {"class 3 at C25.5 takes C25", 3, 25.5f, 0.0f}, {"class 3 at C26", 3, 26.0f, 0.04f},
      {"class 3 at C49.5 takes C50", 3, 49.5f, 1.0f}, {"class 3 at C50", 3, 50.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Capacity got = c.steel_class == 3 ? GTS3RMXY(200040, 1, 22, c.grade, n) : GTSRMXY(200040, 1, 22, c.grade, n);
    const float want = mx(c.steel_class == 3 ? e3 : e2, c.t, 22);
    EXPECT_NEAR(got.mx0, want, 2e-4f * std::fabs(want));
  }
  // The second arrangement takes an anchor grade within 1 of it, in every class.
  for (float grade : {25.5f, 26.0f}) {
    EXPECT_EQ(GTSRMXY(300040, 2, 0, grade, n).mx0, GTSRMXY(300040, 2, 0, 25.0f, n).mx0);
    EXPECT_EQ(GTS3RMXY(300040, 2, 0, grade, n).my0, GTS3RMXY(300040, 2, 0, 25.0f, n).my0);
  }
  EXPECT_EQ(GTS3RMXY(300040, 2, 0, 49.0f, n).mx0, GTS3RMXY(300040, 2, 0, 50.0f, n).mx0);
  EXPECT_NE(GTS3RMXY(300040, 2, 0, 30.0f, n).mx0, GTS3RMXY(300040, 2, 0, 25.0f, n).mx0);
}

TEST_F(BiaxialDataTest, SquareSectionBendsAlikeAboutBothAxes) {
  for (float n : {0.0f, 0.35f, 0.8f}) {
    for (float grade : {25.0f, 35.0f, 50.0f}) {
      const Capacity c = GTS3RMXY(350035, 1, 25, grade, n);
      EXPECT_EQ(c.mx0, c.my0);
    }
  }
}

TEST_F(BiaxialDataTest, SectionsTheClassDoesNotHoldAreRefusedWithTheirLines) {
  EXPECT_EQ(GTSRMXY(300085, 1, 20, 30.0f, 0.3f).found, Found::refused);
  EXPECT_EQ(GTSRMXY(400140, 1, 20, 30.0f, 0.3f).found, Found::refused);
  EXPECT_EQ(GTSRMXY(200030, 2, 20, 30.0f, 0.3f).found, Found::refused);
  EXPECT_EQ(GTS3RMXY(240040, 1, 20, 30.0f, 0.3f).found, Found::refused);
  EXPECT_EQ(GTS3RMXY(200040, 2, 20, 30.0f, 0.3f).found, Found::refused);
  EXPECT_EQ(report(), (std::vector<std::string>{
                          " 截面 KSSCH=    300085 RAVO还不能配II级筋!",
                          " 截面 KSSCH=    400140 RAVO还不能配II级筋!",
                          " KSSCH错,在 SUBROUTINE GTSRMXY, kssch=    200030",
                          " 截面 KSSCH=    240040 RAVO还不能配400级筋!",
                          " KSSCH错,在 SUBROUTINE GTS3RMXY, kssch=    200040",
                      }));
}

TEST_F(BiaxialDataTest, WorkedExponentsOfClasses1And2) {
  // 300 x 400, arrangement 1, C30.
  Exponent e = GETMI2(300040, 30.0f, 0.35f, 1);
  EXPECT_NEAR(e.rmi, 1.55f, 1e-5f);
  e = GETMI2(300040, 30.0f, 0.05f, 1);
  EXPECT_NEAR(e.rmi, 2.1f + 0.2f * 0.1f, 1e-5f);  // RMI25 2.1, RMI50 2.2, t 0.2
  EXPECT_NEAR(GETMI2(300040, 35.0f, 0.05f, 1).rmi, 2.14f, 1e-5f);
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, TableAndSecondArrangementRowsReadTheLevelsApart) {
  // 300 x 400 of class 3: arrangement 1 from the table, 9 (M + 1) from the rows of the
  // second arrangement. C25 and C50 give the rows themselves.
  struct Case {
    const char* name;
    float n;
    float grade;
    int nid;
    float rmi;
  } cases[] = {
      {"n 0 from a table: level 0.0", 0.0f, 25.0f, 1, 2.3f},
      {"n 0 from second-arrangement rows: 1.0", 0.0f, 25.0f, 9, 1.0f},
      {"n 0.005 from second-arrangement rows: level 0.0", 0.005f, 25.0f, 9, 1.4f},
      {"n 0.005 from a table: near level 0.0", 0.005f, 25.0f, 1, 2.3f - 0.05f * 0.5f},
      {"n on a level, table", 0.3f, 50.0f, 1, 1.6f},
      {"n on a level, rows", 0.3f, 50.0f, 9, 1.4f},
      {"n 0.05 from a table: mean of two levels", 0.05f, 25.0f, 1, 2.05f},
      {"n 0.55 from rows: between 0.5 and 0.6", 0.55f, 50.0f, 9, 1.35f},
      {"n 1.1 from a table: level 1.0", 1.1f, 25.0f, 1, 1.9f},
      {"n 1.1 from rows: level 1.0", 1.1f, 50.0f, 9, 1.5f},
      {"n 1.3 from a table: 1.2", 1.3f, 25.0f, 1, 1.2f},
      {"n 1.3 from rows: level 1.0", 1.3f, 25.0f, 9, 1.4f},
      {"C35 between the rows", 0.1f, 35.0f, 1, 1.8f + 0.4f * 0.2f},
      {"C25.5 takes the C25 row", 0.1f, 25.5f, 1, 1.8f},
      {"C49.5 takes the C50 row", 0.1f, 49.5f, 1, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Exponent e = GETMI3(300040, c.grade, c.n, c.nid);
    EXPECT_EQ(e.found, Found::yes);
    EXPECT_NEAR(e.rmi, c.rmi, 2e-6f);
  }
  // Classes 1-2 always share between the rows: C25.5 is 2 % of the way to C50.
  EXPECT_NEAR(GETMI2(300040, 25.5f, 0.1f, 1).rmi, 1.9f + 0.02f * 0.2f, 2e-6f);
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, CalrmiSnapsToALevelWithin001) {
  const ExponentRow row = {1.3f, 1.3f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.3f, 1.3f, 1.3f};
  const ExponentRow row50 = {1.4f, 1.4f, 1.3f, 1.3f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f, 1.4f};
  EXPECT_EQ(CALRMI(0.0f, row), 1.0f);
  EXPECT_EQ(CALRMI(0.00009f, row), 1.0f);
  EXPECT_EQ(CALRMI(0.0001f, row), 1.3f);
  EXPECT_EQ(CALRMI(0.305f, row50), 1.3f);
  EXPECT_EQ(CALRMI(0.295f, row50), 1.3f);
  EXPECT_NEAR(CALRMI(0.25f, row), 1.25f, 1e-6f);
  EXPECT_NEAR(CALRMI(0.75f, row), 1.25f, 1e-6f);
  EXPECT_EQ(CALRMI(1.0f, row50), 1.4f);
  EXPECT_EQ(CALRMI(1.3f, row50), 1.4f);
}

TEST_F(BiaxialDataTest, AnIndexBeyondTheArrangementsIsRefusedWithItsLine) {
  EXPECT_EQ(GETMI2(300040, 30.0f, 0.3f, 10).found, Found::refused);
  EXPECT_EQ(GETMI3(300040, 30.0f, 0.3f, 10).found, Found::refused);
  EXPECT_EQ(GETMI3(200040, 30.0f, 0.3f, 7).found, Found::refused);
  EXPECT_EQ(GETMI2(300095, 30.0f, 0.3f, 1).found, Found::refused);
  EXPECT_EQ(GETMI2(200030, 30.0f, 0.3f, 1).found, Found::refused);
  EXPECT_EQ(report(), (std::vector<std::string>{
                          " NID= 10 大于程序允许值 !",
                          " 300040, NID= 10 大于程序允许值 !",
                          " 200040, NId=  7 大于程序允许值 !",
                          " 截面 KSSCH=    300095 RAVO不能配II级纵筋!",
                          " 截面 KSSCH=    200030 RAVO还不能配筋 mi!",
                      }));
}

TEST_F(BiaxialDataTest, TheLeadOfTheIndexLineFollowsTheSection) {
  const ExponentRow one = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  static const ExponentRow rows[2] = {one, one};
  const ExponentTable tables[] = {{350050, 1, rows, rows}, {350075, 1, rows, rows}, {400045, 1, rows, rows}};
  const BiaxialTables fixture{{}, {}, tables};
  BiaxialTablesOverride use(2, fixture);
  for (int key : {350050, 350075, 400045}) EXPECT_EQ(GETMI2(key, 30.0f, 0.3f, 3).found, Found::refused);
  EXPECT_EQ(report(), (std::vector<std::string>{
                          " 350050 NID=  3 大于程序允许值 !",
                          " 350075, NID=  3 大于程序允许值 !",
                          " 400045, NId=  3 大于程序允许值 !",
                      }));
}

TEST_F(BiaxialDataTest, DispatcherGivesCapacitiesAndExponent) {
  CapacityAnswer a{0, 0.0f, 0.0f, 0.0f};
  // 300 x 400 of class 2, second arrangement (index 9), C30, n 0.3.
  GETMXYR({25, 2, 2, 300040, 9, 30.0f, 0.3f}, 0, a);
  EXPECT_EQ(a.err, 0);
  EXPECT_EQ(two_decimals(a.mx0), "277.79");
  EXPECT_EQ(two_decimals(a.my0), "195.28");
  EXPECT_NEAR(a.rmi, 1.5f, 1e-5f);
  // 200 x 400 of class 3, arrangement 6 (22 mm).
  GETMXYR({22, 1, 3, 200040, 6, 25.0f, 0.2f}, 0, a);
  EXPECT_EQ(a.err, 0);
  EXPECT_NEAR(a.rmi, 1.3f, 1e-6f);
  EXPECT_EQ(a.mx0, GTS3RMXY(200040, 1, 22, 25.0f, 0.2f).mx0);
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, DispatcherRefusesAndLeavesTheResults) {
  struct Case {
    const char* name;
    int kss, key, layout, nid;
    float grade;
    const char* line;
  } cases[] = {
      {"C24", 2, 300040, 2, 9, 24.0f, " !! 错误: 混凝土不在 C25 至 C50 之间 !!"},
      {"C51", 3, 300040, 2, 9, 51.0f, " !! 错误: 混凝土不在 C25 至 C50 之间 !!"},
      {"C20", 3, 300040, 2, 9, 20.0f, " !! 错误: 混凝土不在 C25 至 C50 之间 !!"},
      {"steel class 5", 5, 300040, 2, 9, 30.0f, " CC= 30.0 KSS=        5 非法 in GETMXYR !"},
      {"300 x 850 in class 2", 2, 300085, 1, 1, 30.0f, " 截面 KSSCH=    300085 RAVO还不能配II级筋!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapacityAnswer a{0, -1.0f, -2.0f, -3.0f};
    GETMXYR({20, c.layout, c.kss, c.key, c.nid, c.grade, 0.3f}, 0, a);
    EXPECT_EQ(a.err, kBiaxialRefused);
    EXPECT_EQ(a.rmi, -1.0f);
    EXPECT_EQ(a.mx0, -2.0f);
    EXPECT_EQ(a.my0, -3.0f);
  }
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 6u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i], cases[i].line);
  EXPECT_EQ(lines[5], " 截面 KSSCH=    300085 RAVO不能配II级纵筋!");
}

TEST_F(BiaxialDataTest, TheSectionsOnceWithoutDataAnswerAndAMissingRowStillSaysSo) {
  struct Case {
    const char* name;
    int kss, key, layout, nid, d;
  } cases[] = {
      {"a first arrangement not given", 3, 300085, 1, 1, 12},
      {"an arrangement of a given table", 2, 300040, 1, 2, 14},
      {"a capacity given, its exponents not", 2, 200040, 1, 5, 20},
      {"400 x 1400 of classes 1-2", 2, 400140, 2, 12, 22},
      {"850 x 850 of classes 1-2", 1, 850085, 2, 12, 40},
      {"450 x 600 of class 3", 3, 450060, 2, 11, 32},
      {"grade-500 bars", 4, 350035, 2, 9, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapacityAnswer a{0, -1.0f, -2.0f, -3.0f};
    GETMXYR({c.d, c.layout, c.kss, c.key, c.nid, 30.0f, 0.3f}, 0, a);
    EXPECT_EQ(a.err, 0);
    EXPECT_GE(a.rmi, 1.0f);
    EXPECT_LE(a.rmi, 2.4f);
    EXPECT_GT(a.mx0, 0.0f);
    EXPECT_GT(a.my0, 0.0f);
  }
  // Tables without the section's entry (the lookups never borrow a neighbour's).
  const BiaxialTables none{};
  BiaxialTablesOverride use(3, none);
  CapacityAnswer a{0, -1.0f, -2.0f, -3.0f};
  GETMXYR({12, 1, 3, 300085, 1, 30.0f, 0.3f}, 0, a);
  EXPECT_EQ(a.err, kBiaxialNoData);
  EXPECT_EQ(a.rmi, -1.0f);
  EXPECT_EQ(a.mx0, -2.0f);
  EXPECT_EQ(a.my0, -3.0f);
  // The one line of the report is that of the missing entry.
  EXPECT_EQ(report(), std::vector<std::string>{" 截面 KSSCH=    300085 钢筋类别 3 摆法1 序号  1 双偏压数据库暂无数据!"});
}

TEST_F(BiaxialDataTest, AnExponentBelowOneIsReturnedWithTheErrorFlag) {
  // Classes 1-2 share between the rows also just below C25: 1.0 at C25 and 1.1 at C50
  // give 0.998 at C24.5.
  static const ExponentRow rows[2] = {{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                                      {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}};
  const ExponentTable tables[] = {{300040, 1, rows, nullptr}};
  Layout1Entry layout1[] = {entry(biaxial_tables_c12(), 200040)};
  layout1[0].key = 300040;
  const BiaxialTables fixture{layout1, {}, tables};
  BiaxialTablesOverride use(1, fixture);
  CapacityAnswer a{0, 0.0f, 0.0f, 0.0f};
  GETMXYR({12, 1, 2, 300040, 1, 24.5f, 0.3f}, 0, a);
  EXPECT_EQ(a.err, kBiaxialRefused);
  EXPECT_NEAR(a.rmi, 0.998f, 1e-6f);
  EXPECT_EQ(a.mx0, GTSRMXY(300040, 1, 12, 24.5f, 0.3f).mx0);
  EXPECT_EQ(report(), (std::vector<std::string>{
                          " KSSCH,    300040 NID= 1 CC,CD,RMI25,RMI50,GETMI2=  24.50  -0.02   1.00   1.10   1.00",
                          " RMI.LT.1.0 in GETMXYR !",
                      }));
}

TEST_F(BiaxialDataTest, KeyListsFollowTheBarLayoutTable) {
  std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), nullptr));
  std::set<int> rows, second;
  for (int b = 200; b <= 1600; b += 50) {
    for (int h = b; h <= 1600; h += 50) {
      const int key = column_key(b, h);
      if (KFDSORT(bank, key) != 2) continue;
      rows.insert(key);
      if (KFDND2(bank, key) > 0) second.insert(key);
    }
  }
  ASSERT_EQ(rows.size(), 159u);
  ASSERT_EQ(second.size(), 58u);
  auto as_set = [](std::span<const int> keys) { return std::set<int>(keys.begin(), keys.end()); };
  const BiaxialKeys& c12 = biaxial_keys(2);
  const BiaxialKeys& c3 = biaxial_keys(3);
  EXPECT_EQ(c12.layout1.size(), 78u);
  EXPECT_EQ(c12.layout2.size(), 28u);
  EXPECT_EQ(c12.layout2_rows.size(), 27u);
  EXPECT_EQ(as_set(c12.exponents), as_set(c12.layout1));
  for (int key : c12.layout1) EXPECT_TRUE(rows.count(key)) << key;
  for (int key : c12.layout2) EXPECT_TRUE(second.count(key)) << key;
  EXPECT_EQ(as_set(c3.layout1), rows);
  EXPECT_EQ(as_set(c3.exponents), rows);
  EXPECT_EQ(as_set(c3.layout2), second);
  EXPECT_EQ(c3.layout2_rows.size(), 56u);
  // Every exponent table has the arrangements of its section in the bar-layout table,
  // and every entry belongs to a listed section.
  for (int cls : {2, 3}) {
    const BiaxialTables& t = biaxial_tables(cls);
    const BiaxialKeys& k = biaxial_keys(cls);
    for (const ExponentTable& e : t.exponents) {
      EXPECT_EQ(e.m, KFDMXNR(bank, e.key)) << e.key;
      EXPECT_EQ(e.rows.size(), 2u * static_cast<size_t>(e.m)) << e.key;
      EXPECT_TRUE(as_set(k.exponents).count(e.key) || as_set(k.exponents_awaited).count(e.key)) << e.key;
    }
    for (const Layout1Entry& e : t.layout1) EXPECT_TRUE(as_set(k.layout1).count(e.key)) << e.key;
    for (const Layout2Entry& e : t.layout2) EXPECT_TRUE(as_set(k.layout2).count(e.key)) << e.key;
  }
}

// ------------------------------------------------------------------ grade-500 bars

TEST_F(BiaxialDataTest, Grade500CapacitiesOfTheWorkedSection) {
  // 300 x 600, first arrangement, n 0.5, C35 (t 0.4), d 20.
  Capacity c = GTS5RMXY(300060, 1, 20, 0, 35.0f, 0.5f);
  EXPECT_EQ(c.found, Found::yes);
  EXPECT_EQ(format_f(6, 1, c.mx0), " 447.6");
  EXPECT_EQ(format_f(6, 1, c.my0), " 219.1");
  // The second arrangement at C50 for any d.
  for (int d : {12, 40}) {
    c = GTS5RMXY(300060, 2, d, 0, 50.0f, 0.5f);
    EXPECT_EQ(format_f(6, 1, c.mx0), " 881.0");
    EXPECT_EQ(format_f(6, 1, c.my0), " 420.4");
  }
  // n 0: the a0 terms at the anchor grades.
  c = GTS5RMXY(300060, 1, 20, 0, 25.0f, 0.0f);
  EXPECT_FLOAT_EQ(c.mx0, -235.47f + 29.086f * 20.0f);
  EXPECT_FLOAT_EQ(c.my0, -115.927f + 14.175f * 20.0f);
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, Grade500AnchorGradesAndSquareSections) {
  const float n = 0.45f;
  const Capacity c25 = GTS5RMXY(300060, 1, 25, 0, 25.0f, n);
  const Capacity c50 = GTS5RMXY(300060, 1, 25, 0, 50.0f, n);
  EXPECT_EQ(GTS5RMXY(300060, 1, 25, 0, 25.5f, n).mx0, c25.mx0);
  EXPECT_EQ(GTS5RMXY(300060, 1, 25, 0, 49.5f, n).mx0, c50.mx0);
  // C30 and C26 share by (C − 25) / 25; the parts are shared before the diameter is
  // applied, so the capacity lies within rounding of the shared capacities.
  EXPECT_NEAR(GTS5RMXY(300060, 1, 25, 0, 30.0f, n).mx0, c25.mx0 + 0.2f * (c50.mx0 - c25.mx0), 0.01f);
  EXPECT_NEAR(GTS5RMXY(300060, 1, 25, 0, 26.0f, n).mx0, c25.mx0 + 0.04f * (c50.mx0 - c25.mx0), 0.01f);
  const Capacity l25 = GTS5RMXY(300060, 2, 0, 0, 25.0f, n);
  EXPECT_EQ(GTS5RMXY(300060, 2, 0, 0, 26.0f, n).mx0, l25.mx0);
  EXPECT_EQ(GTS5RMXY(300060, 2, 0, 0, 49.0f, n).my0, GTS5RMXY(300060, 2, 0, 0, 50.0f, n).my0);
  for (int key : {200020, 1600160}) {
    for (float grade : {25.0f, 40.0f, 50.0f}) {
      const Capacity c = GTS5RMXY(key, 1, 18, 0, grade, 0.6f);
      EXPECT_EQ(c.mx0, c.my0) << key;
    }
  }
  const Capacity big = GTS5RMXY(1200120, 2, 0, 0, 35.0f, 0.3f);
  EXPECT_EQ(big.mx0, big.my0);
}

TEST_F(BiaxialDataTest, Grade500OtherLayoutAndTraceLines) {
  // Another layout: nothing looked up, nothing written.
  EXPECT_EQ(GTS5RMXY(300060, 3, 20, 1, 35.0f, 0.5f).found, Found::refused);
  // Trace off: no line in either layout; on: the lines after the results.
  GTS5RMXY(300060, 1, 20, 0, 35.0f, 0.5f);
  GTS5RMXY(300060, 2, 20, 0, 35.0f, 0.5f);
  EXPECT_TRUE(report().empty());
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  GTS5RMXY(300060, 1, 20, 1, 35.0f, 0.5f);
  GTS5RMXY(300060, 2, 20, 1, 50.0f, 0.5f);
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " KSSCH=   300060 KBF=1,XM0,YM9=             447.609             219.103");
  EXPECT_EQ(lines[1], " KSSCH=   300060 KBF=2,XM0,YM9=             880.979             420.395");
  EXPECT_EQ(lines[2].substr(0, 11), " RMX2,RMY2=");
  EXPECT_EQ(lines[3].substr(0, 11), " RMX5,RMY5=");
  EXPECT_EQ(lines[3].size(), 51u);
}

TEST_F(BiaxialDataTest, Grade500FitsOf250By300AreTakenWithTheAxesRight) {
  // Only C50 was given: the y fit as it was given bends the x axis, and the other way.
  const float n = 0.3f;
  const Capacity c = GTS5RMXY(250030, 1, 16, 0, 50.0f, n);
  auto q = [n](float a0, float a1, float a2) { return a0 + a1 * n + a2 * (n * n); };
  EXPECT_FLOAT_EQ(c.mx0, q(-54.35f, 273.7f, -263.5f) + q(7.554f, -8.849f, 7.08f) * 16.0f);
  EXPECT_FLOAT_EQ(c.my0, q(-54.92f, 213.3f, -207.6f) + q(6.729f, -3.594f, 2.536f) * 16.0f);
  EXPECT_EQ(GTS5RMXY(250030, 1, 16, 0, 49.5f, n).found, Found::yes);
  // The C25 fits are the generated ones: h = 300 bends more strongly than b = 250.
  for (float grade : {25.0f, 45.0f}) {
    const Capacity g = GTS5RMXY(250030, 1, 16, 0, grade, n);
    EXPECT_EQ(g.found, Found::yes) << grade;
    EXPECT_GT(g.mx0, g.my0) << grade;
    EXPECT_GT(g.my0, 0.0f) << grade;
  }
}

TEST_F(BiaxialDataTest, Grade500Exponents) {
  struct Case {
    const char* name;
    int key, nid;
    float n, grade, rmi;
  } cases[] = {
      {"300 x 600, 5, n 0.45, C35", 300060, 5, 0.45f, 35.0f, 1.27f},
      {"second arrangement, n 0.305 snaps to 0.3", 300060, 10, 0.305f, 50.0f, 1.3f},
      {"from a table, n 0.305 goes on to 0.4", 300060, 9, 0.305f, 25.0f, 1.2f},
      {"800 x 800, 2: 1.0", 800080, 2, 0.6f, 40.0f, 1.0f},
      {"800 x 800, 4, C45", 800080, 4, 0.2f, 45.0f, 1.6f + 0.8f * 0.1f},
      {"C exactly 26: 1.1", 300060, 5, 0.45f, 26.0f, 1.1f},
      {"C25.5 takes RMI25", 300060, 5, 0.45f, 25.5f, 1.25f},
      {"C49.5 takes RMI50", 300060, 5, 0.45f, 49.5f, 1.3f},
      {"n 0 from a table: level 0.0", 200020, 2, 0.0f, 25.0f, 2.1f},
      {"n 0 from second-arrangement rows: 1.0", 1200120, 12, 0.0f, 25.0f, 1.0f},
      {"n 1.1 from a table: level 1.0", 200020, 1, 1.1f, 50.0f, 1.9f},
      {"n 1.1 from rows: level 1.0", 1200120, 12, 1.1f, 50.0f, 1.6f},
      {"n 1.3 from a table: 1.2", 200020, 1, 1.3f, 50.0f, 1.2f},
      {"n 1.3 from rows: level 1.0", 1200120, 12, 1.3f, 25.0f, 1.5f},
      {"1600 x 1600, 7: 1.0", 1600160, 7, 0.5f, 30.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Exponent e = GETMI5(c.key, c.grade, c.n, c.nid);
    EXPECT_EQ(e.found, Found::yes);
    EXPECT_NEAR(e.rmi, c.rmi, 2e-6f);
  }
  // 300 x 600, 5 at n 0.45: RMI25 halfway between 1.3 and 1.2.
  EXPECT_NEAR(GETMI5(300060, 25.0f, 0.45f, 5).rmi, 1.25f, 2e-6f);
  EXPECT_NEAR(GETMI5(300060, 50.0f, 0.45f, 5).rmi, 1.30f, 2e-6f);
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, Grade500GapsFilledAndRefusals) {
  struct Case {
    const char* name;
    int key, layout, nid, d;
    float grade;
    int err;
    std::vector<std::string> lines;
  } cases[] = {
      {"400 x 1400, second arrangement", 400140, 2, 12, 22, 35.0f, 0, {}},
      {"400 x 850: its exponent table", 400085, 1, 3, 16, 35.0f, 0, {}},
      {"450 x 600, second arrangement", 450060, 2, 11, 32, 35.0f, 0, {}},
      {"250 x 300 below C50", 250030, 1, 2, 14, 40.0f, 0, {}},
      {"a row not given", 300060, 1, 3, 16, 35.0f, 0, {}},
      {"300 x 600, index 11", 300060, 2, 11, 28, 35.0f, kBiaxialRefused, {" NID= 11 大于程序允许值 !"}},
      {"1200 x 1200, index 13", 1200120, 2, 13, 40, 35.0f, kBiaxialRefused,
       {" 1200120, NId= 13 大于程序允许值 !"}},
      {"a key outside the tables", 240040, 1, 1, 12, 35.0f, kBiaxialRefused,
       {" 截面 KSSCH=    240040 QEVM还不能配筋!", " 截面 KSSCH=    240040 还不能配HRB500筋 mi!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    CapacityAnswer a{0, -1.0f, -2.0f, -3.0f};
    GETMXYR({c.d, c.layout, 4, c.key, c.nid, c.grade, 0.3f}, 0, a);
    EXPECT_EQ(a.err, c.err);
    if (c.err == 0) {
      EXPECT_GE(a.rmi, 1.0f);
      EXPECT_GT(a.mx0, 0.0f);
      EXPECT_GT(a.my0, 0.0f);
    } else {
      EXPECT_EQ(a.rmi, -1.0f);
      EXPECT_EQ(a.mx0, -2.0f);
      EXPECT_EQ(a.my0, -3.0f);
    }
    EXPECT_EQ(report(), c.lines);
  }
}

TEST_F(BiaxialDataTest, Grade500DispatcherGivesTheWorkedArrangements) {
  // 300 x 600, C35, n 0.5: the second arrangement (index 10, 14 bars of 28 mm) and
  // index 9 (32 mm) of the first, as the arrangement search asks them.
  CapacityAnswer a{0, 0.0f, 0.0f, 0.0f};
  GETMXYR({28, 2, 4, 300060, 10, 35.0f, 0.5f}, 0, a);
  EXPECT_EQ(a.err, 0);
  EXPECT_EQ(format_f(10, 1, a.mx0), "     812.6");
  EXPECT_EQ(format_f(10, 1, a.my0), "     383.8");
  EXPECT_EQ(format_f(7, 3, a.rmi), "  1.200");
  GETMXYR({32, 1, 4, 300060, 9, 35.0f, 0.5f}, 0, a);
  EXPECT_EQ(a.err, 0);
  EXPECT_EQ(format_f(10, 1, a.mx0), "     730.8");
  EXPECT_EQ(format_f(10, 1, a.my0), "     354.4");
  EXPECT_EQ(format_f(7, 3, a.rmi), "  1.200");
  EXPECT_TRUE(report().empty());
}

TEST_F(BiaxialDataTest, Grade500KeyListsFollowTheBarLayoutTable) {
  std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), nullptr));
  std::set<int> rows, second;
  for (int b = 200; b <= 1600; b += 50) {
    for (int h = b; h <= 1600; h += 50) {
      const int key = column_key(b, h);
      if (KFDSORT(bank, key) != 2) continue;
      rows.insert(key);
      if (KFDND2(bank, key) > 0) second.insert(key);
    }
  }
  auto as_set = [](std::span<const int> keys) { return std::set<int>(keys.begin(), keys.end()); };
  const BiaxialKeys& k = biaxial_keys(4);
  EXPECT_EQ(as_set(k.layout1), rows);
  std::set<int> layout2 = second;
  layout2.erase(400140);
  EXPECT_EQ(as_set(k.layout2), layout2);
  std::set<int> exponents = rows;
  exponents.erase(400085);
  EXPECT_EQ(as_set(k.exponents), exponents);
  std::set<int> layout2_rows = layout2;
  layout2_rows.erase(450060);
  layout2_rows.insert(400140);
  EXPECT_EQ(as_set(k.layout2_rows), layout2_rows);
  EXPECT_EQ(k.layout1.size(), 159u);
  EXPECT_EQ(k.layout2.size(), 57u);
  EXPECT_EQ(k.exponents.size(), 158u);
  EXPECT_EQ(k.layout2_rows.size(), 57u);
  for (const ExponentTable& e : biaxial_tables(4).exponents) {
    EXPECT_EQ(e.m, KFDMXNR(bank, e.key)) << e.key;
    EXPECT_EQ(e.rows.size(), 2u * static_cast<size_t>(e.m)) << e.key;
  }
}

}  // namespace
}  // namespace zoq::test::biaxial_data_test
