// The arrangement search of the biaxial columns: the start indexes, the walk from the
// top arrangement down with a fake database, and the worked search of a 300 x 600
// column with grade-500 bars on the real one.
#include "columns/biaxial_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "kernel/barlayout.h"
#include "kernel/calculation_fixture.h"

namespace zoq::test::biaxial_search_test {
namespace {

class BiaxialSearchTest : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
  }
  RecordStore bank_;
};

// A database that answers each index with the capacities the test gives (or "no
// data"), and remembers what it was asked.
class FakeDatabase : public CapacityLookup {
 public:
  struct Answer {
    float mx0, my0, beta;
    int err = 0;
  };
  std::map<int, Answer> answers;
  mutable std::vector<int> asked;
  mutable std::vector<int> diameters;

  void lookup(const CapacityQuery& q, CapacityAnswer& a) const override {
    asked.push_back(q.nid);
    diameters.push_back(q.d);
    auto it = answers.find(q.nid);
    if (it == answers.end() || it->second.err > 0) {
      a.err = it == answers.end() ? kBiaxialNoData : it->second.err;
      return;
    }
    a.mx0 = it->second.mx0;
    a.my0 = it->second.my0;
    a.rmi = it->second.beta;
  }
};

// A search of the 400 x 600 section (10 bars, indexes 1-9; 14 bars of 32 mm at 10).
ArrangementSearch search_400_600(float mx, float my, float alpha, int start) {
  ArrangementSearch s;
  s.kss = 3;
  s.key = 400060;
  s.start = start;
  s.grade = 30.0f;
  s.alpha = alpha;
  s.b = 400.0f;
  s.h = 600.0f;
  s.n = 0.3f;
  s.mx = mx;
  s.my = my;
  s.mark = 12;
  return s;
}

// Every index resists 100 kN·m about each axis times its number.
FakeDatabase growing(float beta = 1.5f) {
  FakeDatabase db;
  for (int i = 1; i <= 10; ++i) db.answers[i] = {100.0f * i, 100.0f * i, beta};
  return db;
}

TEST_F(BiaxialSearchTest, StartIndexes) {
  EXPECT_EQ(CEKPSIDE(400.0f, 600.0f), 3);  // 3 · 153.9 < 480 ≤ 3 · 201.1
  EXPECT_EQ(CEKPSIDE(300.0f, 600.0f), 2);  // 3 · 113.1 < 360 ≤ 3 · 153.9
  EXPECT_EQ(CEKPSIDE(200.0f, 400.0f), 1);
  EXPECT_EQ(CEKPSIDE(100.0f, 400.0f), 1);  // no side count: the first index
  float rho = 1.0f;
  EXPECT_EQ(BCHECKPR(8, 300.0f, 500.0f, rho, 10), 2);  // 1539 mm² ≥ 1500
  EXPECT_FLOAT_EQ(rho, 1539.0f / 150000.0f);
  // 200 x 850 has no row: 12 bars of the diameter (12 · 153.9 ≥ 1700).
  rho = 1.0f;
  EXPECT_EQ(BCHECKPR(7, 200.0f, 850.0f, rho, KFDND1(bank_, 200085)), 2);
  EXPECT_FLOAT_EQ(rho, 12.0f * 153.9f / 170000.0f);
  // A ratio beyond every arrangement: the first index, the ratio left as it was,
  // whatever an earlier call found.
  rho = 1.0f;
  EXPECT_EQ(BCHECKPR(9, 400.0f, 600.0f, rho, 10), 4);  // 2545 mm² ≥ 2400
  rho = 9.0f;
  EXPECT_EQ(BCHECKPR(9, 400.0f, 600.0f, rho, 10), 1);
  EXPECT_FLOAT_EQ(rho, 9.0f);
  // The 6-bar row ends at 25 mm.
  rho = 3.0f;
  EXPECT_EQ(BCHECKPR(6, 200.0f, 400.0f, rho, 6), 1);
  rho = 3.6f;  // 2880 mm²: 2945 at index 7, beyond M1 6
  EXPECT_EQ(BCHECKPR(6, 200.0f, 400.0f, rho, 6), 1);
  rho = 2.8f;  // 2240 mm²: 2281 at index 6
  EXPECT_EQ(BCHECKPR(6, 200.0f, 400.0f, rho, 6), 6);
}

TEST_F(BiaxialSearchTest, TheBarsOfAnIndex) {
  struct Case {
    int index, layout;
    Bars bars;
  } cases[] = {{1, 1, {1, 12, 10}}, {6, 1, {1, 22, 10}}, {7, 1, {1, 25, 10}},
               {9, 1, {1, 32, 10}}, {10, 1, {2, 32, 14}}, {3, 2, {2, 32, 14}}};
  for (const Case& c : cases) {
    const Bars b = FINDDR(bank_, c.index, 400060, c.layout, 0);
    EXPECT_EQ(b.layout, c.bars.layout) << c.index;
    EXPECT_EQ(b.d, c.bars.d) << c.index;
    EXPECT_EQ(b.count, c.bars.count) << c.index;
  }
}

TEST_F(BiaxialSearchTest, TheAnswerIsTheLowestIndexFromWhichAllPass) {
  // Along α = 0 index i resists 0.99 · 100 i: 450 fails at 4 and passes from 5 up.
  FakeDatabase db = growing();
  ArrangementSearch s = search_400_600(450.0f, 0.0f, 0.0f, 3);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(s.layout, 1);
  EXPECT_EQ(s.d, 20);
  EXPECT_EQ(s.count, 10);
  EXPECT_EQ(db.asked, (std::vector<int>{10, 9, 8, 7, 6, 5, 4}));
  EXPECT_EQ(s.mark, 20);
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], " KSCH,IDB,MAXNA=    400060   3  10 C= 30. 轴压比=0.300 作用弯矩Sm=  450.0 kN-m");
  EXPECT_EQ(lines[1], "    400060 第二摆法纵筋直径32");
  EXPECT_EQ(lines[2], " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=  2 10 32    1000.0    1000.0  1.500     990.0");
  EXPECT_EQ(lines[8], " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=  1  4 18     400.0     400.0  1.500     396.0");
  const std::vector<std::string> b = book();
  EXPECT_EQ(b[0], R"(抵抗弯矩矢径$M_r$取$0.99$乘数据库中存的弯矩值\\[9pt])");
  EXPECT_EQ(b[1], R"(摆法2,\ nod=10,\ d=32,\ 幂= 1.50,\ $M_r=      990.00kN\bullet m$\\[9pt])");
}

TEST_F(BiaxialSearchTest, EqualMomentsPassAndTheStartIsTheLastTested) {
  // Near α = π/2 the radius is 0.99 · My0: index 3 resists exactly the moment.
  FakeDatabase db = growing();
  ArrangementSearch s = search_400_600(0.0f, 0.99f * 300.0f, 1.5708f, 3);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(s.d, 16);
  EXPECT_EQ(db.asked.back(), 3);
  // The start passing at once: the answer is the start, nothing below it is asked.
  FakeDatabase db2 = growing();
  s = search_400_600(10.0f, 10.0f, 0.785f, 7);
  SSCPJR(bank_, db2, s);
  EXPECT_EQ(s.d, 25);
  EXPECT_EQ(db2.asked, (std::vector<int>{10, 9, 8, 7}));
}

TEST_F(BiaxialSearchTest, DirectionOfTheMomentOnTheContour) {
  // Mx0 400, My0 200, β 1.0: along 45° the contour x/400 + y/200 = 1 meets x = y at
  // 133.3, a radius of 188.6; 0.99 of it is 186.7.
  FakeDatabase db;
  for (int i = 1; i <= 10; ++i) db.answers[i] = {400.0f, 200.0f, 1.0f};
  ArrangementSearch s = search_400_600(100.0f, 100.0f, 0.785398f, 10);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(report()[2], " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=  2 10 32     400.0     200.0  1.000     186.7");
  // α = 0 takes 0.99 · Mx0, α within 0.1 of 1.571 takes 0.99 · My0.
  for (float alpha : {1.48f, 1.66f}) {
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    s = search_400_600(100.0f, 100.0f, alpha, 10);
    SSCPJR(bank_, db, s);
    EXPECT_TRUE(report()[2].ends_with("     198.0")) << alpha;
  }
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  s = search_400_600(100.0f, 0.0f, 0.0f, 10);
  SSCPJR(bank_, db, s);
  EXPECT_TRUE(report()[2].ends_with("     396.0"));
}

TEST_F(BiaxialSearchTest, TheSecondArrangementAnswersWhenTheFirstFailsAtItsTop) {
  FakeDatabase db = growing();
  db.answers[9] = {100.0f, 100.0f, 1.5f};
  ArrangementSearch s = search_400_600(500.0f, 0.0f, 0.0f, 3);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(s.layout, 2);
  EXPECT_EQ(s.count, 14);
  EXPECT_EQ(s.d, 32);
  for (const std::string& line : report()) EXPECT_EQ(line.find(" 组合"), std::string::npos) << line;
}

TEST_F(BiaxialSearchTest, TheTopFailingIsAnEstimateThatTheCheckDecides) {
  FakeDatabase db = growing();
  ArrangementSearch s = search_400_600(2000.0f, 0.0f, 0.0f, 3);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, 1);
  EXPECT_EQ(s.d, 99);
  EXPECT_EQ(s.layout, 2);
  EXPECT_EQ(s.count, 14);
  EXPECT_EQ(db.asked, (std::vector<int>{10}));
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 6u);
  // 14 bars of 32 mm: 11259.4 mm² over 240000 mm². The tables' estimate is a step, which
  // the check by 6.2.21 that follows decides (not "截面尺寸太小!").
  EXPECT_EQ(lines[3], " 第   1 号柱    400060 按数据库估算: 配筋率= 4.69%时抵抗弯矩径Rr=   990.00kN·m<作用弯矩径Rm=  2000.00, "
                      "改按GB50010-2010第6.2.21条验算");
  EXPECT_EQ(lines[4], " 弯矩作用方向角 α=   0.00 弧度");
  EXPECT_EQ(lines[5], " 组合  1摆法二,纵筋根数=14 直径ID= 99");
}

// The stored arrangements of every section of the bar-layout table at a_s 40 (212, 220 and
// 401), placed as the checks lay them: the ladder's bars that fit keep 50 mm in the clear
// on every face (GB 50010 9.3.1-1) as well as their cover, and the three second arrangements
// that do not, worked by hand, lie beyond them: 300 x 400 and 300 x 500 twelve and
// fourteen bars of 25 mm with four on the face of 300, (300 − 80)/3 − 25 = 48.3 mm; 300 x
// 600 fourteen of 28, 45.3 mm (and 26 mm of cover).
TEST_F(BiaxialSearchTest, EveryRowOfTheTableKeepsItsSpacingAsPlaced) {
  std::vector<std::int32_t> tab(kBarLayoutWords);
  PUTPJBSE(tab);
  std::vector<int> closer;
  for (int row = 0; row < kBarLayoutRows; ++row) {
    const int key = tab[static_cast<std::size_t>(5 * row)];
    const int b = key / 1000, h = 10 * (key % 1000);
    SCOPED_TRACE(key);
    const std::vector<RectangleBars> stored = stored_arrangements(bank_, key, b, h, b < 299 ? 14 : 12);
    const CoverLadder l = cover_ladder(stored, KFDMXNR(bank_, key), b, h, 40);
    for (std::size_t i = 0; i < l.fitting; ++i) {
      EXPECT_TRUE(spacing_holds({l.bars[i], b, h, 40})) << bars_name(l.bars[i]);
      EXPECT_TRUE(2 * 40 >= 3 * l.bars[i].d) << bars_name(l.bars[i]);
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
      if (spacing_holds({stored[i], b, h, 40})) continue;
      closer.push_back(key);
      // A walk from it begins after the first arrangements that fit.
      EXPECT_EQ(l.stored[i], l.first_fitting);
      EXPECT_EQ(std::find(l.bars.begin(), l.bars.begin() + static_cast<std::ptrdiff_t>(l.fitting), stored[i]),
                l.bars.begin() + static_cast<std::ptrdiff_t>(l.fitting));
    }
  }
  EXPECT_EQ(closer, (std::vector<int>{300040, 300050, 300060}));
}

TEST_F(BiaxialSearchTest, FailuresOfTheGradeAndOfTheDatabase) {
  for (float grade : {24.0f, 51.0f}) {
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    FakeDatabase db = growing();
    ArrangementSearch s = search_400_600(450.0f, 0.0f, 0.0f, 3);
    s.grade = grade;
    SSCPJR(bank_, db, s);
    EXPECT_EQ(s.err, 1);
    EXPECT_TRUE(db.asked.empty());
    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], " !! 错误: 混凝土不在 C25 至 C50 之间 !!");
    EXPECT_EQ(lines[3], " ERROR in GETMXYR !");
  }
  // The database lacks the data of index 8: the search ends with its answer, no
  // too-small lines.
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  FakeDatabase db = growing();
  db.answers.erase(8);
  ArrangementSearch s = search_400_600(450.0f, 0.0f, 0.0f, 3);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, kBiaxialNoData);
  EXPECT_EQ(report().size(), 4u);
}

TEST_F(BiaxialSearchTest, NothingToTryIsAFailure) {
  // A start above the top index.
  FakeDatabase db = growing();
  ArrangementSearch s = search_400_600(450.0f, 0.0f, 0.0f, 11);
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, 1);
  EXPECT_TRUE(db.asked.empty());
  // No width.
  s = search_400_600(450.0f, 0.0f, 0.0f, 3);
  s.b = 0.0f;
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.err, 1);
  EXPECT_TRUE(db.asked.empty());
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], " 起始序号IDB= 11 大于最大序号MAXNA= 10, 没有满足起始要求的标准配筋!");
  EXPECT_EQ(lines[2], " BC=0 in SSCPJR");
}

TEST_F(BiaxialSearchTest, NarrowSectionsAreTestedWithTheDiameterOfTheIndex) {
  // 250 x 650 (h > 610, b within 30 of 250): index 3 is 16 mm in the test and the answer.
  FakeDatabase db = growing();
  ArrangementSearch s = search_400_600(250.0f, 0.0f, 0.0f, 1);
  s.key = 250065;
  s.b = 250.0f;
  s.h = 650.0f;
  SSCPJR(bank_, db, s);
  EXPECT_EQ(s.d, 16);
  EXPECT_EQ(db.diameters, (std::vector<int>{25, 22, 20, 18, 16, 14}));
}

TEST_F(BiaxialSearchTest, WorkedSearchWithGrade500Bars) {
  // 300 x 600, grade 500, C35, n 0.5 (N 1503 kN), Mx 760 kN·m, My 0, no minimum ratio.
  ArrangementSearch s;
  s.kss = 4;
  s.key = 300060;
  float rho = 0.0f;
  s.start = std::max(BCHECKPR(KFDMXNR(bank_, 300060), 300.0f, 600.0f, rho, KFDND1(bank_, 300060)), CEKPSIDE(300.0f, 600.0f));
  s.grade = 35.0f;
  s.b = 300.0f;
  s.h = 600.0f;
  s.n = 0.5f;
  s.mx = 760.0f;
  s.my = 0.0f;
  s.alpha = 0.0f;
  s.mark = 12;
  SSCPJR(bank_, CapacityLookup(), s);
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(s.layout, 2);
  EXPECT_EQ(s.count, 14);
  EXPECT_EQ(s.d, 28);
  EXPECT_EQ(report(), (std::vector<std::string>{
                          " KSCH,IDB,MAXNA=    300060   2  10 C= 35. 轴压比=0.500 作用弯矩Sm=  760.0 kN-m",
                          "    300060 第二摆法纵筋直径28",
                          " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=  2 10 28     812.6     383.8  1.200     804.5",
                          " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=  1  9 32     730.8     354.4  1.200     723.5",
                      }));
  EXPECT_EQ(book(), (std::vector<std::string>{
                        R"(抵抗弯矩矢径$M_r$取$0.99$乘数据库中存的弯矩值\\[9pt])",
                        R"(摆法2,\ nod=10,\ d=28,\ 幂= 1.20,\ $M_r=      804.51kN\bullet m$\\[9pt])",
                        R"(摆法1,\ nod= 9,\ d=32,\ 幂= 1.20,\ $M_r=      723.45kN\bullet m$\\[9pt])",
                    }));
}

}  // namespace
}  // namespace zoq::test::biaxial_search_test
