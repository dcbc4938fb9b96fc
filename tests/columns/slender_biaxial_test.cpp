// Module 220, slender columns under biaxial bending: golden runs from the menu item to
// the files, and the design on a database that the tests give (the axial-ratio limit,
// the curvature reduction, grade-500 bars, tension, and the axial check).
#include "columns/slender_biaxial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include "columns/biaxial_data.h"
#include "columns/biaxial_dialog.h"
#include "columns/biaxial_search.h"
#include "columns/rectangle_capacity.h"
#include "columns/stored_arrangements_support.h"
#include "kernel/barlayout.h"
#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::slender_biaxial_test {
namespace {

const ModuleFiles kFiles{"细长柱双偏压设计.OUT", "zoq0220.tex", "zoq-0220.TXT"};

// List positions: b and h 300 4, 400 6, 450 7, 550 9, 600 10, 900 16; C30 2, C45 5; steel
// 335 1, 400 2, 500 3.
struct Case {
  const char* name;
  int b, h;
  const char* lc;
  int concrete, steel;
  const char *n, *mx2, *my2;
  bool seismic;
  std::vector<const char*> expect;
};

const Case kCases[] = {
    // 1/r = 0.0051 / 400 = 1.275E-5, ν = 0.291; with N ea (20 mm about each axis), worked by
    // hand: μx = 120E6 / (14.3 × 240000 × 600) = 0.05828, μy = 70E6 / (14.3 × 240000 × 400) =
    // 0.05099, μ2x 0.0223, μ2y 0.0334, μd = 0.1370: Mdx 282.2, Mdy 188.1, α 33.7°, Ms 339.2;
    // 20 mm resists 328.9, 22 mm 362.8. Without ea μd 0.1124 and Ms 278.2 took 18 mm.
    {"220-worked", 6, 10, "6", 2, 2, "1000", "100", "50", false,
     {" V= 0.291 μx,μy=  0.05828  0.05099 1/r= 0.127E-04", "1025: 10根22mm直径钢筋，As=3801.3mm^2"}},
    // A short column under Mx2 100 and My2 5 with N ea (20 mm about each axis), worked by
    // hand: ν = 0.2914, μx = 120E6 / 2.0592E9 = 0.05828, μy = 25E6 / 1.3728E9 = 0.01821,
    // μ2x = 0.00557, μ2y = 0.00836, μS = 0.09042, μT = 0.000635, the discriminant 0.00141:
    // μd = 0.04521 + 0.03753 = 0.08274 gives Mdx 170.38 and Mdy 113.59 kN·m, Ms 204.8.
    {"220-one-moment", 6, 10, "3", 2, 2, "1000", "100", "5", false,
     {" μs,μt=    0.090    0.001 μssud=    0.001 μd=   0.08", " ACTMx,y=Aμd×Fc×Ac×h,b=  170.38  113.59kN·m"}},
    // Mx2 60 and My2 5: with N ea μx = 80E6 / 2.0592E9 = 0.03885, μy 0.01821, μS = 0.07099,
    // μT = 0.000473, the discriminant 0.000787 ≤ 0.001 (worked by hand): the larger root
    // μd = 0.03550 + 0.02806 = 0.06355 gives Mdx 130.87 and Mdy 87.25 kN·m (μS/2 gave Mdx
    // 73.09, below the 80 of Mx2 + N ea).
    {"220-small-discriminant", 6, 10, "3", 2, 2, "1000", "60", "5", false,
     {" μs,μt=    0.071    0.000 μssud=    0.001 μd=   0.06", " ACTMx,y=Aμd×Fc×Ac×h,b=  130.87   87.25kN·m"}},
    // Worked by hand: 700 x 700 under small moments, as 212: sixteen bars of 16 mm (0.55 % of
    // 490000 = 2695 mm²), 3217.0 mm², 0.66 %; five on each face, 0.205 % (0.16 % before).
    {"220-one-side-of-700", 12, 12, "3", 2, 2, "3000", "100", "50", false,
     {"1025: 16根16mm直径钢筋，As=3217.0mm^2", "1026: 配筋率=0.66%,一侧配筋率= 0.21 %"}},
    // Worked by hand (the tables' estimate a step, the check its verdict): 400 x 600, C30,
    // bars of 400, lc 6 m, N 1500, Mx2 200, My2 150: ν 0.437, 1/r = 0.0051/400; with N ea μx
    // = 230E6 / 2.0592E9 = 0.11169, μy = 180E6 / 1.3728E9 = 0.13112, μ2x 0.03344, μ2y 0.05016,
    // μS 0.32641, μT 0.011664, μd = 0.16321 + 0.12236 = 0.28557: Mdx 588.0, Mdy 392.0, Ms
    // 706.7 kN·m beyond the Rr 666.86 of the tables' top (fourteen bars of 32 mm). The brief
    // report said 截面尺寸太小! of that estimate while the check by 6.2.21 found bars: with Mx
    // 268.85 and My = 1.519 × 150 = 227.89 (ηnsy = 1 + 225 × 360 / (1300 × 120)), e_ix 199.23
    // and e_iy 171.92 mm, ten of 25 mm Nu 1475.5 < 1500, fourteen of 22 mm (four on a face of
    // 400, five on one of 600) Nux 2584.4, Nuy 2167.0, Nu0 5347.9, Nu 1512.0 kN ≥ 1500.
    {"220-tables-top-short-of-the-check", 6, 10, "6", 2, 2, "1500", "200", "150", false,
     {" 第   1 号柱    400060 按数据库估算: 配筋率= 4.69%时抵抗弯矩径Rr=   666.86kN·m<作用弯矩径Rm=   706.72, "
      "改按GB50010-2010第6.2.21条验算",
      "1025: 14根22mm直径钢筋，As=5321.9mm^2"}},
    // The top arrangement of 300 x 400 fails.
    {"220-too-small", 4, 6, "3", 2, 2, "500", "400", "300", false,
     {"1026:  ERROR ! 细长柱截面太小，正截面承载力不足!"}},
    // Checked as an axial member (GB 50010 6.2.15) at every υ, worked by hand: 400 x 600,
    // C25, bars of 335 (f'y 300), lc 11.2 m, N 3080, υ 1.078: l0/b 28, φ 0.56. Fourteen bars
    // of 32 mm carry N e_i by 6.2.21 (N/Nu 0.993) but, 4.69 % with A − A's, 0.9 × 0.56 ×
    // [11.9 × (240000 − 11259.5) + 300 × 11259.5] = 3074.3 < 3080 kN; fourteen of 36 mm pass
    // 5 %: the section is too small (the check above υ 0.4, after the walk, gave fourteen of
    // 36 mm at 5.94 %).
    {"220-axial-member-beyond-5pct", 6, 10, "11.2", 1, 1, "3080", "5", "5", false,
     {" 截面可配的最大配筋仍不满足GB50010-2010第6.2.15条", "1026:  ERROR ! 细长柱截面太小，正截面承载力不足!"}},
    // At υ 0.390 (800 x 800, C25, bars of 400, lc 27.6 m, N 2970.2), worked by hand: l0/b
    // 34.5, φ 0.43, the concrete alone 0.9 × 0.43 × 11.9 × 640000 = 2947.4 < 2970.2 kN: the
    // bars are checked as an axial member's too, sixteen of 40 mm (which the model column's
    // moments ask by 6.2.21) 0.9 × 0.43 × [11.9 × (640000 − 20106.2) + 360 × 20106.2] = 5656.0.
    {"220-axial-member-at-low-axial-ratio", 14, 14, "27.6", 1, 2, "2970.2", "0.5", "0.5", false,
     {" 按GB50010-2010第6.2.15条按轴心受压构件验算: 长细比lc/b= 27600/ 800= 34.5, φ=0.430",
      " 按GB50010-2010第6.2.21条和第6.2.15条取16根40mm钢筋"}},
    // γRE 0.80 on N and the moments, worked by hand in float: γRE N = 800 kN, with its ea
    // μx = (80E6 + 16E6) / 2.0592E9 = 0.04662, μy = (40E6 + 16E6) / 1.3728E9 = 0.04079; μ2x
    // 0.02229 and μ2y 0.03344 of the actual ν 0.2914, times γRE 0.01783 and 0.02675; μS 0.1320,
    // μT 0.002451, μd 0.10963: Mdx 225.76, Mdy 150.50, Ms 271.3, within the 283.0 of 18 mm at
    // the ratio 0.233 (the moments alone times γRE gave Ms 297.4 and 20 mm).
    {"220-seismic", 6, 10, "6", 2, 2, "1000", "100", "50", true, {"1025: 10根18mm直径钢筋，As=2544.7mm^2"}},
    // 600 x 600, lc 2 m, n = 1029.6 / (14.3 × 360000) = 0.200: γRE 0.80 on N and the moments,
    // worked by hand in float: γRE N = 823.68 kN, Mx 152 + 16.47 = 168.47 and My 76.8 + 16.47
    // = 93.27 kN·m, μx 0.05454, μy 0.03020; 1/r = 0.0051 / 600 = 8.5E-6, μ2x = μ2y = 0.00113
    // of ν 0.200, times γRE 0.00091; μS 0.0866, μT 0.000078, μd 0.08565: Mdx = Mdy = 264.55,
    // Ms 374.1; at the ratio 0.160 the 371.8 of 16 mm falls short, 18 mm resists 427.6. N kept
    // whole gave μd 0.08856, Ms 386.8 within the 394.9 of 16 mm at 0.200.
    {"220-seismic-scaled-force", 10, 10, "2", 2, 2, "1029.6", "190", "96", true,
     {"1025: 12根18mm直径钢筋，As=3053.6mm^2"}},
    // Where the μd method refuses, the stored arrangements by 6.2.21, worked by hand: 400 x
    // 550, C45, bars of 500, lc 4.11 m, N 3173.2, Mx2 176.7, My2 133.3, seismic: ν 0.684,
    // γRE 0.80; 1/r = 0.005475 / 400 / (2 × 0.684) = 1.0012E-5, e2 = 0.1 × 4110² × 1.0012E-5
    // = 16.91 mm; Mx = 0.8 × (176.7 + 3173.2 × 0.01691) = 184.29, My 149.57 kN·m at γRE N
    // 2538.56 kN (μd gave Mdx 460.2, Mdy 334.7 and refused). e_ix 92.60, e_iy 78.92: ten bars
    // of 14 mm take 2536.1 kN (N/Nu 1.001), of 16 mm Nux 3706.2, Nuy 3458.1, Nu0 5516.6, Nu
    // 2647.4.
    {"220-refused-by-the-tables", 6, 9, "4.11", 5, 3, "3173.2", "176.7", "133.3", true,
     {"1025: 10根16mm直径钢筋，As=2010.6mm^2"}},
    // 450 x 900 with bars of 335: the tables of that steel do not hold the section; the
    // result says so, as 212 does, not that the slender column is too small.
    {"220-335-not-in-tables", 7, 16, "3", 2, 1, "1000", "300", "100", false,
     {"1025: 错误信息 ! 双偏压数据库没有此截面配335级钢筋的数据 !", "1026: "}},
    // 850 x 850, whose second arrangement the checks lay as twenty-four bars of 40 mm (the
    // layout table says 20); the result names the bars checked.
    {"220-second-arrangement-850", 15, 15, "3", 2, 2, "5500", "3600", "0", false, {}},
    // Without M1, Cm ηns M2 of 6.2.4 with Cm = 1.0, worked by hand: ζc 1.0, ηnsx 1.3102, ηnsy
    // 3.0569: Mx 6635.1 and My 1783.7 kN·m above the module's own 6186.8 and 1706.2;
    // twenty-four bars of 40 mm, which the module took, carry 0.937 of N.
    {"220-equal-end-moments", 20, 20, "22.31", 3, 2, "5307.1", "5064.1", "583.5", false, {}},
};

void golden_run(const Case& c) {
  const std::string fields = Script()
                                 .pick(dlg153::kB, c.b)
                                 .pick(dlg153::kH, c.h)
                                 .set(dlg153::kLc, c.lc)
                                 .pick(dlg153::kConcrete, c.concrete)
                                 .pick(dlg153::kSteel, c.steel)
                                 .set(dlg153::kN, c.n)
                                 .set(dlg153::kMx2, c.mx2)
                                 .set(dlg153::kMy2, c.my2)
                                 .check(dlg153::kSeismic, c.seismic);
  GoldenCase g(c.name, fields, c.expect);
  const std::string script = Script()
                                 .menu(40267)
                                 .raw(fields)
                                 .button(dlg153::kCalculate)
                                 .print(dlg::kResult)
                                 .print(dlg::kResult2)
                                 .raw("print title")
                                 .button(dlg153::kClose)
                                 .menu(40268)
                                 .raw("print window\nclose child");
  expect_golden_run(run_program(script), "columns", g, kFiles);
}

ZOQ_GOLDEN_CASES(SlenderBiaxial, "columns", kCases, golden_run);

// Module 220 reads no M1 moments and refuses tension.
TEST(SlenderBiaxialInput, TensionIsRefused) {
  const ProgramRun run = run_in_process(Script()
                                            .menu(40267)
                                            .set(dlg153::kLc, "3")
                                            .set(dlg153::kN, "-100")
                                            .set(dlg153::kMx2, "100")
                                            .button(dlg153::kCalculate)
                                            .print(dlg::kResult));
  // The tension refused on a first entry: no input data file is written.
  expect_read_back(run, {"message: 错误！: 双向偏心受压矩形细长柱不能用于受拉柱计算！"}, false, kFiles.input);
  EXPECT_FALSE(std::filesystem::exists(run.file(kFiles.input))) << run.transcript;
}

class FakeDatabase : public CapacityLookup {
 public:
  std::map<int, float> capacity;  // by index; others 1.0E4
  void lookup(const CapacityQuery& q, CapacityAnswer& a) const override {
    auto it = capacity.find(q.nid);
    a.mx0 = a.my0 = it == capacity.end() ? 1.0e4f : it->second;
    a.rmi = 1.2f;
  }
};

class SlenderDesignTest : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    kit().add_dialog_resource(dialog153());
    WDialogLoad(153);
  }
  int design(SlenderColumn c, const FakeDatabase& db = {}) {
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    int ierr = 0;
    BSLESQRPJ(bank_, db, c, ierr);
    return ierr;
  }
  static std::string field(int id) {
    std::string s;
    WDialogGetString(id, s);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool mentions(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
  }
  RecordStore bank_;
};

// 400 x 600, C30 (fc A = 3432 kN), steel 400, lc 6 m.
SlenderColumn column(float n, int steel = 400, float lc = 6.0f) {
  return {400, 600, 30, steel, 0, lc, 0.0f, n, 100.0f, 50.0f};
}

// ν = 1.1 is refused (212 still designs it), with the text in the result line.
TEST_F(SlenderDesignTest, AxialRatio1Point1IsRefused) {
  EXPECT_EQ(design(column(3775.2f)), 1);
  EXPECT_TRUE(mentions(report(), " 此柱轴压比=  1.100 过大! 软件不能配筋,请修改截面。"));
  EXPECT_EQ(field(dlg::kResult), "此柱轴压比=1.100 过大! 软件不能配筋,请修改截面。");
  EXPECT_TRUE(mentions(book(), "\\end{document}"));
}

// The curvature 0.0051 / 400 = 1.275E-5 (1.2749999E-5 in single precision) is kept at ν = 0.5 and divided by 2ν = 1.2 at
// ν = 0.6; grade-500 bars take fy 435: (0.0033 + 0.002175) / 400 = 1.369E-5. The relative
// moments take N ea (eax = eay = 20 mm): μx = (100E6 + 20 N) / (14.3 × 240000 × 600) and
// μy = (50E6 + 20 N) / (14.3 × 240000 × 400), worked by hand.
TEST_F(SlenderDesignTest, Curvature) {
  struct Row {
    float n;
    int steel;
    const char* ratio;
    const char* curvature;
  };
  const Row rows[] = {
      {1715.0f, 400, " V= 0.500 μx,μy=  0.06522  0.06141", " 1/r= 0.127E-04"},
      {2059.2f, 400, " V= 0.600 μx,μy=  0.06856  0.06642", " 1/r= 0.106E-04"},
      {1000.0f, 500, " V= 0.291 μx,μy=  0.05828  0.05099", " 1/r= 0.137E-04"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ratio);
    design(column(r.n, r.steel));
    const auto brief = report();
    EXPECT_TRUE(mentions(brief, r.ratio));
    EXPECT_TRUE(mentions(brief, r.curvature));
  }
  EXPECT_TRUE(mentions(report(), " Fy= 435."));
}

// A direct call under tension: its single line, and the result line says so.
TEST_F(SlenderDesignTest, Tension) {
  EXPECT_EQ(design(column(-100.0f)), 1);
  EXPECT_TRUE(mentions(report(), " N= -100.00 kN 柱受拉可用非细长柱计算配筋！"));
  EXPECT_EQ(field(dlg::kResult), "N= -100.00 kN 柱受拉可用非细长柱计算配筋！");
}

// ν = 1.078 with lc 12 m: the tables (a database that the test gives) find only the top
// arrangement, 14 bars of 32 mm, which the axial check of 6.2.15 (φ 0.52) enlarged to
// 14 of 36 mm. By 6.2.21 with every bar (worked by hand: the model column's e2 = 0.1 ×
// 12000² × 0.0051 / 400 / (2 × 1.078) = 85.2 mm about each axis) 14 of 32 mm carry 3020.7 kN
// (Nux 4612.5, Nuy 3987.5, Nu0 7324.4) and 14 of 36 mm 3482 kN, both short of 3700: the
// section is refused, before any axial check. So is it with lc 20 m.
TEST_F(SlenderDesignTest, ASlenderColumnBeyondItsTopArrangementIsRefused) {
  FakeDatabase db;
  for (int i = 1; i <= 9; ++i) db.capacity[i] = 1.0f;
  EXPECT_EQ(design(column(3700.0f, 400, 12.0f), db), 1);
  const auto brief = report();
  EXPECT_TRUE(
      mentions(brief, " 14根32mm As= 11259.5 Nux=   4612.5 Nuy=   3987.5 Nu0=   7324.4 Nu=   3020.7kN N/Nu=1.225 不满足"));
  EXPECT_TRUE(mentions(brief, " 截面可配的最大配筋仍不满足GB50010-2010第6.2.21条"));
  EXPECT_EQ(field(dlg::kResult2), " ERROR ! 细长柱截面太小，正截面承载力不足!");

  EXPECT_EQ(design(column(3700.0f, 400, 20.0f), db), 1);
  EXPECT_EQ(field(dlg::kResult2), " ERROR ! 细长柱截面太小，正截面承载力不足!");
  EXPECT_TRUE(mentions(report(), " ERROR ! 细长柱截面太小，正截面承载力不足! "));
}

// Every section of the bar-layout table and every arrangement the search can give it (from
// the start index up, within 5 % of b h; the tables too weak below index i, strong from
// it), under a light load (ν 0.1 at 0.1 h and
// 0.05 b, lc 2 m): the result names the bars that the check by 6.2.21 found to carry, those
// of the stored arrangement the search gave; on 850 x 850 the twenty-four bars of 40 mm of
// the second arrangement, where the layout table's count is 20.
TEST_F(SlenderDesignTest, TheResultNamesTheArrangementThatWasChecked) {
  const auto least_bar = [](int) { return 12; };
  const int designs = for_each_stored_arrangement(bank_, least_bar, [&](int key, int b, int h, int i,
                                                                       const std::vector<RectangleBars>& ladder) {
    SCOPED_TRACE(key);
    const float n = 0.1f * 14.3f * float(b) * float(h) / 1000.0f;
    FakeDatabase db;
    for (int j = 1; j < i; ++j) db.capacity[j] = 0.001f;
    ASSERT_EQ(design({b, h, 30, 400, 0, 2.0f, 0.0f, n, n * 0.1f * float(h) / 1000.0f, n * 0.05f * float(b) / 1000.0f}, db),
              0)
        << i;
    const NamedBars result = named(field(dlg::kResult));
    EXPECT_EQ(result, last_carrying(report())) << i << " " << field(dlg::kResult);
    // The bars of 26 mm and more do not fit the cover of a_s 40 (GB 50010 8.2.1-1): the
    // walk begins at more bars of 25 mm in their place (the entry of the ladder of the
    // cover), which carry the light load.
    const CoverLadder cover = cover_ladder(ladder, KFDMXNR(bank_, key), b, h, 40);
    const RectangleBars& asked = cover.bars[cover.stored[static_cast<std::size_t>(i - 1)]];
    EXPECT_EQ(result, (NamedBars{bar_count(asked), asked.d})) << i;
  });
  EXPECT_GT(designs, 1000);
}

// The moments of the check by 6.2.21: about each axis the larger of the module's own, M2 +
// μ2 fc A h, and Cm ηns M2 of 6.2.4 with Cm = 1.0 (no M1 is given), worked by hand:
// - 1200 x 1200, C35, bars of 400, lc 22.31 m, N 5307.1, Mx2 5064.1, My2 583.5: ζc =
//   0.5 × 16.7 × 1.44E6 / 5307100 = 2.27 → 1.0, (l0/h)² = 345.65; ηnsx = 1 + 345.65 × 1160 /
//   (1300 × (954.21 + 40)) = 1.3102, Mx 6635.1 beside 5064.1 + 1122.7 = 6186.8; ηnsy = 1 +
//   345.65 × 1160 / (1300 × (109.95 + 40)) = 3.0569, My 1783.7 beside 583.5 + 1122.7 = 1706.2;
// - 400 x 600, C30, bars of 400, lc 6 m, N 1000, Mx2 100, My2 50: ζc 1.0; ηnsx = 1 + 100 × 560 /
//   (1300 × 120) = 1.3590 (135.9) below 100 + 45.9 = 145.9; ηnsy = 1 + 225 × 360 / (1300 × 70)
//   = 1.8901 (94.5) below 50 + 45.9 = 95.9;
// - 600 x 600, seismic (γRE 0.80 at n 0.20), lc 9 m, N 1029.6, Mx2 300, My2 20: ζc 1.0 of the
//   actual N; ηnsx = 1 + 225 × 560 / (1300 × (291.38 + 20)) = 1.3113, γRE ηns Mx2 314.7 beside
//   240 + 0.8 × 1029.6 × 0.1 × 9000² × 0.0051 / 600 / 1000² = 240 + 56.7 = 296.7; ηnsy = 1 +
//   225 × 560 / (1300 × (19.43 + 20)) = 3.4584, 55.3 beside 16 + 56.7 = 72.7.
TEST_F(SlenderDesignTest, EqualEndMomentsWithoutM1) {
  struct Row {
    const char* name;
    SlenderColumn c;
    const char* x;
    const char* y;
  } rows[] = {
      {"1200 x 1200, Cm ηns M2 about both axes", {1200, 1200, 35, 400, 0, 22.31f, 0.0f, 5307.1f, 5064.1f, 583.5f},
       " 按6.2.21条验算: Mx=max(Mx2+μ2x×Fc×Ac×h,Cm×ηnsx×Mx2)=max(  6186.752,  6635.094)=  6635.094kN·m",
       " My=max(My2+μ2y×Fc×Ac×b,Cm×ηnsy×My2)=max(  1706.152,  1783.702)=  1783.702kN·m"},
      {"400 x 600, the module's own", {400, 600, 30, 400, 0, 6.0f, 0.0f, 1000.0f, 100.0f, 50.0f},
       ")=   145.900kN·m", ")=    95.900kN·m"},
      {"600 x 600, seismic", {600, 600, 30, 400, 1, 9.0f, 0.0f, 1029.6f, 300.0f, 20.0f}, ")=   314.7", ")=    72.7"},
  };
  const float expected[][4] = {{1.310f, 3.057f, 6635.1f, 1783.7f}, {1.359f, 1.890f, 145.9f, 95.9f},
                               {1.311f, 3.458f, 314.7f, 72.7f}};
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(rows[k].name);
    design(rows[k].c);
    const auto brief = report();
    EXPECT_TRUE(mentions(brief, rows[k].x));
    EXPECT_TRUE(mentions(brief, rows[k].y));
    float eta_x = 0, eta_y = 0;
    for (const std::string& l : brief) {
      const std::size_t at = l.find("ηnsx,ηnsy=");
      if (at != std::string::npos) std::sscanf(l.c_str() + at + std::string("ηnsx,ηnsy=").size(), "%f%f", &eta_x, &eta_y);
    }
    EXPECT_NEAR(eta_x, expected[k][0], 0.0015f);
    EXPECT_NEAR(eta_y, expected[k][1], 0.0015f);
    float mx = 0, my = 0;
    ASSERT_EQ(std::sscanf(field(dlg153::kResult3).c_str(), "无M1取Cm=1.0,验算弯矩Mx=%f,My=%f", &mx, &my), 2)
        << field(dlg153::kResult3);
    EXPECT_NEAR(mx, expected[k][2], 0.15f);
    EXPECT_NEAR(my, expected[k][3], 0.15f);
  }
}

}  // namespace
}  // namespace zoq::test::slender_biaxial_test
