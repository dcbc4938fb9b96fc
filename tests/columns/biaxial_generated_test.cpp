// The generated biaxial capacity database: rows derived again on the fiber engine equal
// the compiled ones, the generator's values at the rows that were given stay within
// their bounds, and the compiled tables are complete, hold the given rows unchanged and
// only exponents from 1.0 to 2.4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "columns/biaxial_data.h"
#include "columns/biaxial_fit.h"
#include "columns/biaxial_tables.h"
#include "kernel/barlayout.h"

// The rows as they were given, compiled here as well.
#include "../../tools/biaxial/printed_c12.cpp"
#include "../../tools/biaxial/printed_c3.cpp"
#include "../../tools/biaxial/printed_c4.cpp"

namespace zoq::test::biaxial_generated_test {
namespace {

const Layout1Entry* find1(const BiaxialTables& t, int key) {
  for (const Layout1Entry& e : t.layout1) if (e.key == key) return &e;
  return nullptr;
}
const Layout2Entry* find2(const BiaxialTables& t, int key) {
  for (const Layout2Entry& e : t.layout2) if (e.key == key) return &e;
  return nullptr;
}
const ExponentTable* find_table(const BiaxialTables& t, int key) {
  for (const ExponentTable& e : t.exponents) if (e.key == key) return &e;
  return nullptr;
}

void expect_near(const Quadratic& a, const Quadratic& b, const std::string& what) {
  EXPECT_NEAR(a.a0, b.a0, 0.0011) << what;
  EXPECT_NEAR(a.a1, b.a1, 0.0011) << what;
  EXPECT_NEAR(a.a2, b.a2, 0.0011) << what;
}

struct Class {
  int steel;
  float fy;
  const BiaxialTables& compiled;
  const BiaxialTables& given;
};
const Class kClasses[] = {{1, 300, biaxial_tables_c12(), printed::c12::printed_tables_c12()},
                          {3, 360, biaxial_tables_c3(), printed::c3::printed_tables_c3()},
                          {4, 435, biaxial_tables_c4(), printed::c4::printed_tables_c4()}};

// ------------------------------------------------------------------ derived again

TEST(BiaxialGenerated, RowsDerivedAgainEqualTheCompiledOnes) {
  struct Row {
    int cls;  // index into kClasses
    int key;
    char what;  // '1' layout 1, '2' layout 2, 'e' exponent row (nid, grade)
    int nid = 0, grade = 0;
  };
  const Row rows[] = {
      {0, 200045, '1'}, {0, 300050, '2'}, {0, 200045, 'e', 3, 0}, {1, 200025, '1'}, {1, 350045, '2'},
      {1, 250030, 'e', 2, 1}, {2, 250025, '1'}, {2, 300040, '2'}, {2, 200025, 'e', 1, 0}, {2, 300040, 'l', 0, 1},
  };
  for (const Row& r : rows) {
    const Class& c = kClasses[r.cls];
    const BiaxialSection s = biaxial_section(r.key);
    const std::string what = std::to_string(c.steel) + " " + std::to_string(r.key) + " " + r.what;
    ASSERT_EQ(s.key, r.key) << what;
    if (r.what == '1') {
      const Layout1Entry* e = find1(c.compiled, r.key);
      ASSERT_NE(e, nullptr) << what;
      const Layout1Entry g = biaxial_layout1_fit(s, c.fy).entry;
      expect_near(e->xa2, g.xa2, what + " XA2");
      expect_near(e->xb2, g.xb2, what + " XB2");
      expect_near(e->xa5, g.xa5, what + " XA5");
      expect_near(e->xb5, g.xb5, what + " XB5");
      expect_near(e->ya2, g.ya2, what + " YA2");
      expect_near(e->yb2, g.yb2, what + " YB2");
      expect_near(e->ya5, g.ya5, what + " YA5");
      expect_near(e->yb5, g.yb5, what + " YB5");
    } else if (r.what == '2') {
      const Layout2Entry* e = find2(c.compiled, r.key);
      ASSERT_NE(e, nullptr) << what;
      const Layout2Entry g = biaxial_layout2_fit(s, c.fy).entry;
      expect_near(e->rmx2, g.rmx2, what + " RMX2");
      expect_near(e->rmy2, g.rmy2, what + " RMY2");
      expect_near(e->rmx5, g.rmx5, what + " RMX5");
      expect_near(e->rmy5, g.rmy5, what + " RMY5");
    } else {
      const ExponentTable* t = find_table(c.compiled, r.key);
      ASSERT_NE(t, nullptr) << what;
      const float fc = r.grade == 0 ? 11.9f : 23.1f;
      const ExponentRow& compiled =
          r.what == 'e' ? t->rows[size_t(2 * (r.nid - 1) + r.grade)] : t->layout2[size_t(r.grade)];
      const ExponentRow g = biaxial_exponent_row(s, r.what == 'e' ? r.nid : s.m1 + 1, fc, c.fy);
      EXPECT_EQ(compiled, g) << what;
    }
  }
}

// ------------------------------------------------------------------ the given rows

// The generator's values at the rows that were given (tools/biaxial/samples.txt).
TEST(BiaxialGenerated, SamplesAtTheGivenRowsStayWithinTheirBounds) {
  std::ifstream in(std::filesystem::path(ZOQ_TEST_DIR) / "../tools/biaxial/samples.txt");
  ASSERT_TRUE(in.good());
  // Capacities: per entry the gaps between the given and the generated fit on the grid,
  // over the entry's largest given value. 1600 x 1600 of class 4 is a known deviation
  // (given about 15 % below the engine at mid n), shipped as given.
  std::map<std::string, std::vector<double>> gaps;
  std::map<std::string, double> top;
  int equal = 0, off1 = 0, off2 = 0, beyond = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string cls, key, kind;
    l >> cls >> key >> kind;
    if (kind == "L1" || kind == "L2") {
      std::string a, b, c, word;
      double given = 0, mine = 0;
      if (kind == "L1") l >> a >> b >> c >> word;  // grade, direction, d, n
      else l >> a >> b;                            // quadratic, n
      if (kind == "L2") word = b;
      std::string w;
      l >> w >> given >> w >> mine;
      const std::string entry = cls + " " + key + " " + kind;
      gaps[entry].push_back(std::fabs(given - mine));
      top[entry] = std::max(top[entry], given);
      continue;
    }
    if (line.find("(all 1.0)") != std::string::npos) continue;
    // An exponent row: "... given v0 … v10 generated w0 … w10".
    std::string word;
    while (l >> word && word != "given") {
    }
    std::vector<double> v(22);
    for (int k = 0; k < 11; ++k) l >> v[size_t(k)];
    l >> word;
    for (int k = 11; k < 22; ++k) l >> v[size_t(k)];
    for (int k = 0; k < 11; ++k) {
      const long gap = std::lround(std::fabs(v[size_t(k)] - v[size_t(k + 11)]) * 10);
      (gap == 0 ? equal : gap == 1 ? off1 : gap == 2 ? off2 : beyond)++;
    }
  }
  ASSERT_FALSE(gaps.empty());
  for (auto& [entry, g] : gaps) {
    std::sort(g.begin(), g.end());
    if (entry == "c4 1600160 L1") continue;
    EXPECT_LE(g.back() / top[entry], 0.05) << entry;
    EXPECT_LE(g[g.size() / 2] / top[entry], 0.02) << entry;
  }
  const int all = equal + off1 + off2 + beyond;
  ASSERT_GT(all, 250);
  EXPECT_GE(double(equal) / all, 0.80);
  EXPECT_GE(double(equal + off1) / all, 0.95);
  EXPECT_EQ(beyond, 0);
}

// The worked example of 300 x 600, grade-500 bars, C35, n 0.5, d 20 from the generated
// fit (given: Mx0 447.6, My0 219.1 kN·m).
TEST(BiaxialGenerated, TheWorkedExampleFromTheGeneratedFit) {
  const Layout1Entry g = biaxial_layout1_fit(biaxial_section(300060), 435).entry;
  auto at = [](const Quadratic& q) { return q.a0 + q.a1 * 0.5 + q.a2 * 0.25; };
  auto blend = [&](const Quadratic& q25, const Quadratic& q50) { return at(q25) + 0.4 * (at(q50) - at(q25)); };
  const double mx0 = blend(g.xa2, g.xa5) + 20 * blend(g.xb2, g.xb5);
  const double my0 = blend(g.ya2, g.ya5) + 20 * blend(g.yb2, g.yb5);
  EXPECT_NEAR(mx0, 447.6, 0.02 * 447.6);
  EXPECT_NEAR(my0, 219.1, 0.02 * 219.1);
}

// The other worked examples, from the generated fits: 200040 (classes 1-2, layout 1, d 20)
// at C30 and n 0.3 and at C25 and n 0, 300040 (classes 1-2, layout 2) at C30 and n 0.3,
// 300060 (grade 500, layout 2) at C50 and n 0.5.
TEST(BiaxialGenerated, TheWorkedExamplesOfEveryClassFromTheGeneratedFits) {
  auto at = [](const Quadratic& q, double n) { return q.a0 + q.a1 * n + q.a2 * n * n; };
  auto blend = [&](const Quadratic& q25, const Quadratic& q50, double n, double t) {
    return at(q25, n) + t * (at(q50, n) - at(q25, n));
  };
  struct Worked {
    int key;
    int layout;
    float fy;
    double n, t, mx0, my0;
  };
  const Worked kWorked[] = {{200040, 1, 300, 0.3, 0.2, 111.74, 55.27},
                            {200040, 1, 300, 0.0, 0.0, 90.41, 38.80},
                            {300040, 2, 300, 0.3, 0.2, 277.79, 195.28},
                            {300060, 2, 435, 0.5, 1.0, 881.0, 420.4}};
  for (const Worked& w : kWorked) {
    const BiaxialSection s = biaxial_section(w.key);
    double mx0 = 0, my0 = 0;
    if (w.layout == 1) {
      const Layout1Entry g = biaxial_layout1_fit(s, w.fy).entry;
      mx0 = blend(g.xa2, g.xa5, w.n, w.t) + 20 * blend(g.xb2, g.xb5, w.n, w.t);
      my0 = blend(g.ya2, g.ya5, w.n, w.t) + 20 * blend(g.yb2, g.yb5, w.n, w.t);
    } else {
      const Layout2Entry g = biaxial_layout2_fit(s, w.fy).entry;
      mx0 = blend(g.rmx2, g.rmx5, w.n, w.t);
      my0 = blend(g.rmy2, g.rmy5, w.n, w.t);
    }
    EXPECT_NEAR(mx0, w.mx0, 0.02 * w.mx0) << w.key << " n " << w.n;
    EXPECT_NEAR(my0, w.my0, 0.02 * w.my0) << w.key << " n " << w.n;
  }
}

// ------------------------------------------------------------------ completeness

TEST(BiaxialGenerated, EveryListedSectionHasItsRowsAndTheGivenOnesStandUnchanged) {
  for (const Class& c : kClasses) {
    SCOPED_TRACE(c.steel);
    const BiaxialKeys& k = biaxial_keys(c.steel);
    std::set<int> refused(k.refused.begin(), k.refused.end());
    for (int key : k.layout1) {
      if (refused.count(key)) continue;
      const Layout1Entry* e = find1(c.compiled, key);
      ASSERT_NE(e, nullptr) << key;
      EXPECT_FALSE(e->no_c25) << key;
    }
    for (auto list : {k.layout2, k.layout2_awaited}) {
      for (int key : list) EXPECT_NE(find2(c.compiled, key), nullptr) << key;
    }
    for (auto list : {k.exponents, k.exponents_awaited}) {
      for (int key : list) {
        const ExponentTable* t = find_table(c.compiled, key);
        ASSERT_NE(t, nullptr) << key;
        EXPECT_EQ(t->m, biaxial_section(key).m1) << key;
        ASSERT_EQ(t->rows.size(), size_t(2 * t->m)) << key;
        for (const ExponentRow& r : t->rows) {
          for (float v : r) {
            EXPECT_GE(v, 1.0f) << key;
            EXPECT_LE(v, 2.4f) << key;
            EXPECT_FLOAT_EQ(v, std::round(v * 10) / 10) << key;
          }
        }
      }
    }
    for (auto list : {k.layout2_rows, k.layout2_rows_awaited}) {
      for (int key : list) {
        const ExponentTable* t = find_table(c.compiled, key);
        ASSERT_NE(t, nullptr) << key;
        ASSERT_NE(t->layout2, nullptr) << key;
        for (int g = 0; g < 2; ++g) {
          for (float v : t->layout2[g]) {
            EXPECT_GE(v, 1.0f) << key;
            EXPECT_LE(v, 2.4f) << key;
          }
        }
      }
    }
    // The given rows, verbatim (250 x 300 of class 4 was given at C50 only: its C25 fits
    // are generated).
    auto same = [](const Quadratic& a, const Quadratic& b) { return a.a0 == b.a0 && a.a1 == b.a1 && a.a2 == b.a2; };
    for (const Layout1Entry& p : c.given.layout1) {
      const Layout1Entry* e = find1(c.compiled, p.key);
      ASSERT_NE(e, nullptr) << p.key;
      EXPECT_TRUE(same(e->xa5, p.xa5) && same(e->xb5, p.xb5) && same(e->ya5, p.ya5) && same(e->yb5, p.yb5)) << p.key;
      if (!p.no_c25) {
        EXPECT_TRUE(same(e->xa2, p.xa2) && same(e->xb2, p.xb2) && same(e->ya2, p.ya2) && same(e->yb2, p.yb2)) << p.key;
      }
    }
    for (const Layout2Entry& p : c.given.layout2) {
      const Layout2Entry* e = find2(c.compiled, p.key);
      ASSERT_NE(e, nullptr) << p.key;
      EXPECT_TRUE(same(e->rmx2, p.rmx2) && same(e->rmy2, p.rmy2) && same(e->rmx5, p.rmx5) && same(e->rmy5, p.rmy5))
          << p.key;
    }
    for (const ExponentTable& p : c.given.exponents) {
      const ExponentTable* t = find_table(c.compiled, p.key);
      ASSERT_NE(t, nullptr) << p.key;
      for (size_t r = 0; r < p.rows.size(); ++r) {
        if (has_data(p.rows[r])) {
          EXPECT_EQ(t->rows[r], p.rows[r]) << p.key << " row " << r;
        }
      }
      if (p.layout2 != nullptr) {
        ASSERT_NE(t->layout2, nullptr) << p.key;
        for (int g = 0; g < 2; ++g) {
          if (has_data(p.layout2[g])) {
            EXPECT_EQ(t->layout2[g], p.layout2[g]) << p.key;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zoq::test::biaxial_generated_test
