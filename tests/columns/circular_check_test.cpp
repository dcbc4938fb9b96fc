// Module 215 from the menu item to its files, as a user goes: dialog 154 with As in
// place of the ratio, the calculate button, the verdict, the brief report, the book and
// the input data file, each compared with its golden file; the axial resistance and
// the core of the check on their own; the checks of the read-back that 215 adds.
#include "columns/circular_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "columns/circular_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test::circular_check_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The values typed into dialog 154. List positions: concrete C25 1, C30 2 ... C50 6;
// steel 335 1, 400 2, 500 3.
struct Input {
  int d, a, lc;
  int concrete, steel;
  bool seismic;
  const char *as, *n, *m2, *m1;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg154::kD, in.d)
      .set(dlg154::kA, in.a)
      .set(dlg154::kLc, in.lc)
      .pick(dlg154::kConcrete, in.concrete)
      .pick(dlg154::kSteel, in.steel)
      .check(dlg154::kSeismic, in.seismic)
      .set(dlg154::kAs, in.as)
      .set(dlg154::kN, in.n)
      .set(dlg154::kM2, in.m2)
      .set(dlg154::kM1, in.m1);
}

const ModuleFiles kFiles = {"圆形短中长柱复核.OUT", "zoq0215.tex", "zoq-0215.TXT"};

const GoldenCase kCases[] = {
    // The bars with their own area at their own radius rs = 210 (GB 50010 E.0.4).
    {"215-worked", typed({500, 40, 4000, 2, 2, false, "4000", "1500", "250", "100"}),
     {" 求解得α=    0.4734", " =      321.84kN·m", " Emax(=η×e0+ea)=Mmax/N=       321.8×10^6/    1500000.=    214.6mm",
      "1025: M2max=262.08kN·m≥M2, 柱承载力足够。"}},
    {"215-less-steel", typed({500, 40, 4000, 2, 2, false, "3500", "1500", "250", "100"}),
     {"1025: M2max=241.97kN·m＜M2, 柱承载力不足！"}},
    // γRE 0.80 (nE 0.53): the section solved for γRE N = 1200 kN, the end moment it carries
    // at N, 269.69 kN·m, divided by 0.80 (GB 50010 11.1.6).
    // Worked by hand (GB 50010 11.4.16 and Table 11.4.16): D 400, n = 2000000 / (14.3 ×
    // 3.1416 × 200²) = 1.1130 > 1.05, not met at any grade; the check still gives its
    // moment (it said "柱承载力足够" alone).
    {"215-seismic-axial-ratio-above-the-ceiling", typed({400, 40, 4000, 2, 2, true, "3000", "2000", "50", "50"}),
     {" 轴压比n=1.113>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足要求!应加大截面或提高混凝土等级",
      "1025: M2maxE=112.08kN·m≥M2, 柱承载力足够。", "1026: 轴压比n=1.113大于规范11.4.16条的上限1.05,不满足要求！"}},
    // Worked by hand: 10000 mm² on D 500 (196350 mm²) is 5.09 %, above the 5 % of GB 50010
    // 9.3.1 (不宜); the line stood in the book alone.
    {"215-bars-above-5pct", typed({500, 40, 4000, 2, 2, false, "10000", "1500", "250", "100"}),
     {" 全部纵向钢筋配筋率ρ= 5.09%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%", "柱承载力足够,但配筋率超过5%。"}},
    {"215-seismic", typed({500, 40, 4000, 2, 2, true, "4000", "1500", "250", "100"}),
     {" 抗震设计, n≥0.15, γRE=0.80", " 抗震计算将轴力N和弯矩M同乘以γRE=0.80, γRE×N=  1200.00kN用于计算",
      "1025: M2maxE=337.11kN·m≥M2, 柱承载力足够。"}},
    // Worked by hand (GB 50010 E.0.4 and 6.2.4), D 800 with the bars at rs = 360, where
    // (rs/r)/0.86 = 1.047 scaled them up: α = 0.4453, M = 0.667 × 14.3 × 502655 × 400 ×
    // sin³πα / π + 360 × 6000 × 360 × (sin πα + sin παt) / π = 1051.48, emax = 350.5; ηns =
    // 1 + 760 × 7.5² / (1300 × (296.67 + 26.67)) = 1.102; e2max = (350.5 − 26.7) / 1.102 =
    // 293.9, M2max = 881.79 < 890 (901.38 with the scaled bars, which passed).
    {"215-bars-on-their-radius", typed({800, 40, 6000, 2, 2, false, "6000", "3000", "890", "600"}),
     {" 求解得α=    0.4453", "1025: M2max=881.79kN·m＜M2, 柱承载力不足！"}},
    // Worked by hand, a low axial force in seismic design: N 400, nE = 0.142, γRE 0.75; a =
    // 35 puts the bars at (rs/r) = 0.86, so only γRE differs from before. At γRE N = 300
    // kN: α = 0.3224, M = 179.38, emax = 597.9; ηns = 1 + 465 × 8² / (1300 × (562.5 + 20))
    // = 1.039, e2max = 556.1, M2max = 300000 × 556.1 = 166.82, M2maxE = 166.82 / 0.75 =
    // 222.43 < 225 (233.93 with γRE on M2max alone, which passed).
    {"215-seismic-low-axial-force", typed({500, 35, 4000, 2, 2, true, "2000", "400", "225", "100"}),
     {" 抗震设计, 0≤n＜0.15, γRE=0.75", " 求解得α=    0.3224", "1025: M2maxE=222.43kN·m＜M2, 柱承载力不足！"}},
    // N above the resistance at α 0.625: the root in the upper range.
    // Worked by hand: Nk(0.625) = 0.7375 × 14.3 × 196350 + 0.625 × 360 × 4000 = 2070.9 + 900.0
    // = 2970.9 kN < N = 3000: the line says Nk < N (it said ≥ N).
    {"215-upper-range", typed({500, 40, 4000, 2, 2, false, "4000", "3000", "100", "100"}),
     {" 求解得α=    0.6", "(3α-1.25)Fy×As=  2970.86kN＜N"}},
    // A short column: ηns stays at 1, without the second factor.
    {"215-short", typed({500, 40, 2000, 2, 2, false, "4000", "1500", "250", "100"}), {"1025: M2max="}},
    // Worked by hand: Nk(0.625) = 0.7375 × 11.9 × 125664 + 0.625 × 360 × 1000 = 1102.9 + 225.0
    // = 1327.9 kN < N = 5000 (it said ≥ N); at α 1, 1495.4 + 360.0 = 1855.4 kN < 5000 still.
    {"215-too-small", typed({400, 40, 3000, 1, 2, false, "1000", "5000", "50", "0"}),
     {" 圆柱截面太小，承载力不足！", "柱承载力不足！", "(3α-1.25)Fy×As=  1327.92kN＜N"}},
    // Worked by hand (the second-order step, GB 50010 6.2.3): D 400, lc 11 m: i = D/4 = 100,
    // lc/i = 110 > 100: the column is to be taken as a slender one, which the second result
    // line now says (it stood in the brief report and the book alone).
    {"215-slender-above-100", typed({400, 40, 11000, 2, 2, false, "4000", "1500", "100", "50"}),
     // As an axial member (6.2.15), worked by hand: lc/d 27.5, φ 0.490, 4000 mm² past 3 %:
     // 0.9 × 0.490 × [14.3 × (125664 − 4000) + 360 × 4000] = 1402.3 kN < 1500.
     {"1025: M2max=65.07kN·m＜M2, 且不满足6.2.15条,柱承载力不足！", "1026: lc/i>100., 应按细长柱计算，这里以下计算不正确！"}},
    // Worked by hand: seismic, D 400, N 2000: n = 2E6 / (14.3 × 125664) = 1.113 > 1.05
    // (11.4.16), and lc/i = 110 > 100: both in the second line, the ratio in its fewest words.
    // As an axial member γRE N = 1600 kN against 0.9 × 0.490 × (14.3 × 125664 + 360 × 3000) =
    // 1268.8 kN.
    {"215-slender-above-the-ceiling", typed({400, 40, 11000, 2, 2, true, "3000", "2000", "50", "50"}),
     {"1025: M2maxE=46.29kN·m＜M2, 且不满足6.2.15条,柱承载力不足！",
      "1026: 轴压比不满足11.4.16条;lc/i>100., 应按细长柱计算，这里以下计算不正确！"}},
    // The bars that a slender column at small moments was given (GB 50010 6.2.15), worked
    // by hand: D 400, C30, bars of 400, Lc 8 m: l0/d 20, φ 0.675; 904.8 mm² carry M2 (3.62 ≥
    // 1.44 kN·m) but 0.9 × 0.675 × (14.3 × 125664 + 360 × 904.8) = 1289.6 kN < 1797 as an
    // axial member (it said "柱承载力足够").
    {"215-slender-axial-member", typed({400, 40, 8000, 2, 2, false, "904.8", "1797", "1.44", "1.44"}),
     {" 轴心受压0.9φ(fcAc+f\"yA\"s)=0.9×0.675×(14.3× 125663.7+360×   904.8)=   1289.6kN＜N=   1797.0kN 不满足第6.2.15条",
      "1025: M2max=3.62kN·m≥M2,但不满足6.2.15条,柱承载力不足！"}},
    // Next to no force and no steel: the root lies below α 0.1.
    {"215-no-root", typed({500, 40, 4000, 2, 2, false, "10", "5", "1", "0"}),
     {"1025: 迭代不收敛，不能求得α，请修改截面后再算"}},
    // Worked by hand (GB 50010 9.3.1-1): 3000 mm² on rs = 150 − 75 = 75 mm. Of each listed bar
    // as many as give the area, six at least: 6 of 28 (3694.8 mm²) stand 2 × 75 × sin 30° =
    // 75.0 mm apart, 47.0 in the clear, the most of any (6 of 32 43.0, 7 of 25 40.1, 8 of 22
    // 35.4; 6 of 25, 2945.4 mm², fall short of the area): not met, after the verdict on M2,
    // which stays (M2max 49.58 ≥ 47.80). Before, the check said nothing of it.
    {"215-clear-spacing", typed({300, 75, 3147, 6, 2, false, "3000", "1398", "47.8", "0"}),
     {" 纵筋As=   3000.0mm^2在rs=  75.0mm的圆周上以任一直径(12至40mm, 至少6根)布置, 净距以 6根28mm时最大, 为47.0mm＜50mm, 不满足GB50010-2010第9.3.1条",
      "1025: M2max=49.58kN·m≥M2, 柱承载力足够。", "1026: 钢筋净距至多47.0mm<50mm,不满足9.3.1条"}},
};

// The second result line is printed where a case expects it (a seismic column above the
// ceiling of its axial ratio).
void golden_run(const GoldenCase& c) {
  Script s;
  s.button(dlg154::kCalculate).print(dlg::kResult);
  if (std::any_of(c.expect.begin(), c.expect.end(), [](const char* e) { return std::string(e).starts_with("1026:"); })) {
    s.print(dlg::kResult2);
  }
  expect_golden_run(run_program(Script().menu(40123).str() + c.fields + s.print(dlg154::kReport).str()), "columns", c,
                    kFiles);
}

ZOQ_GOLDEN_CASES(CircularCheck, "columns", kCases, golden_run);

// GB 50010 Table 8.5.1: all bars of a column at least 0.55 % (bars of 400); 1000 mm² on a
// circle of 500 mm (196350 mm²) is 0.51 %, 1080 mm² 0.55 %: the check says the first is not
// met, after its verdict; and 9.3.1's reminder above 5 % (10000 mm², 5.09 %).
TEST(CircularCheckLeastRatio, NotMetBelowTheTable) {
  struct Case {
    const char* as;
    bool short_of, above_five;
  } cases[] = {{"1000", true, false}, {"1080", false, false}, {"10000", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.as);
    const ProgramRun run = run_in_process(Script().menu(40123).str() + typed({500, 40, 4000, 2, 2, false, c.as, "1500", "250", "100"}) +
                                          Script().button(dlg154::kCalculate).print(dlg::kResult).print(dlg154::kReport).str());
    EXPECT_EQ(run.transcript.find("柱承载力不足,且不满足最小配筋率！\n") != std::string::npos, c.short_of) << run.transcript;
    EXPECT_EQ(run.transcript.find(" 全部纵向钢筋配筋率ρ= 0.51%＜0.55%(GB50010-2010表8.5.1), 不满足最小配筋率要求") != std::string::npos,
              c.short_of)
        << run.transcript;
    const std::string book = read_bytes(run.file(kFiles.book));
    EXPECT_EQ(book.find("9.3.1") != std::string::npos, c.above_five);
  }
}

// GB 50010 9.3.1-1 (不应小于50mm) on rs = 75: 6 of 25 (2945.4 mm²) stand 75.0 − 25 = 50.0 mm
// apart in the clear, which meets it; a tenth of a mm² more asks 6 of 28 (47.0) or 7 of 25.
// The verdict goes into the second result line, or, where that holds lc/i above 100 (lc 8 m:
// 106.7), in its fewest words beside the verdict of the first. 12000 mm² are widest apart as
// 10 of 40: 2 × 75 × sin 18° − 40 = 6.4 mm, its figure without the blank of the report's field.
TEST(CircularCheckSpacing, FiftyMillimetresMeetTheClause) {
  struct Case {
    const char* as;
    int lc;
    const char* shown;  // "" where nothing is said of the spacing
  } cases[] = {{"2945.4", 3147, ""},
               {"2945.5", 3147, "1026: 钢筋净距至多47.0mm<50mm,不满足9.3.1条\n"},
               {"2945.5", 8000, ",且净距<50mm,不满足9.3.1条！\n"},
               {"12000", 3147, "1026: 钢筋净距至多6.4mm<50mm,不满足9.3.1条\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.as << " at lc " << c.lc);
    const ProgramRun run =
        run_in_process(Script().menu(40123).str() + typed({300, 75, c.lc, 6, 2, false, c.as, "1398", "40", "0"}) +
                       Script().button(dlg154::kCalculate).print(dlg::kResult).print(dlg::kResult2).str());
    if (*c.shown != 0) {
      EXPECT_TRUE(has(run.transcript, c.shown)) << run.transcript;
    }
    EXPECT_EQ(has(run.transcript, "9.3.1条"), *c.shown != 0) << run.transcript;
  }
}

// ------------------------------------------------------------------ the core on its own

TEST(CircularResistance, AtTheEndsOfTheTwoRanges) {
  const float fc = 2.0e6f;
  const float fs = 1.0e6f;
  EXPECT_NEAR(CALZLK(0.625f, fc, fs), 0.7375395f * fc + 0.625f * fs, 2.0f);
  EXPECT_NEAR(CALZLK(1.0f, fc, fs), fc + fs, 1.0f);
}

class CircularCore : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  std::string report() {
    unit(8).close();
    std::string all;
    for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\r.OUT"))) all += l + "\n";
    return all;
  }
};

// D 401: the bars As on the real radius r − a = 160.5 of the moment (GB 50010 E.0.4),
// with their own area; the lines print the integer radii 200 and 160. Worked by hand:
// α = 0.5479, emax = 103.03.
TEST_F(CircularCore, BarsWithTheirOwnAreaOnTheirRadius) {
  float emax = 0.0f;
  ASSERT_TRUE(RCCPJFH(40, 401, 14.3f, 360.0f, 1500.0f, 3000.0f, emax));
  EXPECT_NEAR(emax, 103.03f, 0.01f);
  const std::string r = report();
  EXPECT_TRUE(has(r, " 求解得α=    0.5479")) << r;
  EXPECT_FALSE(has(r, "0.86")) << r;
  EXPECT_TRUE(has(r, "×   3000.0× 160×[")) << r;
}

// ------------------------------------------------------------------ read-back

// The default dialog: D 400, a 40, Lc 3000, C25, 400, N 1000.00; As typed.
const ReadBackCase kInputCases[] = {
    {"As with M2 0", "set 1019 2000\n", {}, true},
    {"As 0", "set 1019 0\n", {"message: 错误！: 纵筋面积 As 必须大于 0 ！"}, false},
    {"As -100", "set 1019 -100\n", {"message: 错误！: 纵筋面积 As 必须大于 0 ！"}, false},
    {"N 0", "set 1019 2000\nset 1007 0\n", {"message: 错误！: 轴力不能是 0 ！"}, false},
    {"N -300", "set 1019 2000\nset 1007 -300\n", {"message: 错误！: 偏心受压圆柱复核不能用于受拉柱计算！"}, false},
    {"M2 -50", "set 1019 2000\nset 1015 -50\n", {"message: 错误！: M2 不能小于 0 ！"}, false},
    {"M1 above M2", "set 1019 2000\nset 1015 50\nset 1017 60\n", {"message: 错误！: M1 的绝对值不能大于 M2 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu 40123\n" + c.fields + "button 1\nprint 1025\n");
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(CircularCheck, kInputCases, check_read_back);

TEST(CircularCheckDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script().menu(40123).str() +
                               "print title\nprint 1063\nprint state 1037\nprint size\n" +
                               typed({500, 40, 4000, 2, 2, false, "4000", "1500", "250", "100"}) +
                               "button 1\nbutton 1124\nprint size\nset 1042 600\nprint size\nprint 1025\n"
                               "button 2\nmenu 40124\nprint window\nclose child\nprint dialog\n");
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-215短或中长圆柱偏心受压复核\n> print 1063\n1063: 纵筋As/mm^2(输入)\n"
                                  "> print state 1037\nstate 1037: 3\n> print size\nsize: 120\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 300\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 120\n> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：圆形短中长柱复核.out\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, " a= 40; D=  500; Lc=   4000 mm\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::circular_check_test
