// Module 1201 from the menu item to its files: the fatigue tables, the checks of dialog
// 124's read-back, the three fatigue checks on rectangles and T sections.
#include "fatigue/fatigue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test::fatigue_test {
namespace {

const ModuleFiles kFiles{"受弯构件疲劳验算.OUT", "zoq1201.tex", "zoq-1201.TXT"};

// ------------------------------------------------------------------ the tables

class FatigueTables : public KitFixture {};

TEST_F(FatigueTables, StressRangesOfTheSteel) {
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\tables.OUT"));
  const struct {
    float rho;
    int grade;
    float range;
  } cases[] = {{0.9f, 335, 28.0f}, {0.9f, 400, 31.0f}, {0.85f, 335, 41.0f}, {0.25f, 400, 152.5f}, {-0.3f, 335, 175.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rho);
    const std::optional<float> r = GTDETY(c.rho, c.grade);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, c.range, 0.01f);
  }
  EXPECT_FALSE(GTDETY(0.95f, 335).has_value());
  EXPECT_FALSE(GTDETY(0.5f, 500).has_value());
  EXPECT_FALSE(GTDETY(std::nanf(""), 335).has_value());
  unit(8).close();
  const std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\tables.OUT"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " ρ>0.9,超出规范可用范围");
}

// γρ by GB 50010 4.1.6, worked here from the clause: table 4.1.6-1 in compression and
// table 4.1.6-2 in tension by the ratio ρ of the smaller to the larger stress, and 0.60
// where the concrete is under tension-compression fatigue stress (ρ below 0).
float gamma_by_the_clause(double rho, bool compression) {
  if (rho < 0.0) return 0.60f;
  if (compression) {
    const double upper[] = {0.1, 0.2, 0.3, 0.4, 0.5};
    const float value[] = {0.68f, 0.74f, 0.80f, 0.86f, 0.93f};
    for (int k = 0; k < 5; ++k) {
      if (rho < upper[k]) return value[k];
    }
    return 1.0f;
  }
  const double upper[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
  const float value[] = {0.63f, 0.66f, 0.69f, 0.72f, 0.74f, 0.76f, 0.80f, 0.90f};
  for (int k = 0; k < 8; ++k) {
    if (rho < upper[k]) return value[k];
  }
  return 1.0f;
}

// Both sides of a reversal (ρ = 0 and just below it), reversals to the largest, and the
// bands of the tables (each ratio a value that single precision holds near its decimal).
TEST_F(FatigueTables, CorrectionFactorsOfTheConcrete) {
  const float ratios[] = {-1.0f, -0.85f, -0.75f, -0.5f, -0.3f, -0.1f, -0.05f, -0.001f, 0.0f, 0.05f,
                          0.15f, 0.25f,  0.3f,   0.35f, 0.45f, 0.49f, 0.5f,   0.65f,   0.79f, 0.8f, 0.95f};
  for (float rho : ratios) {
    SCOPED_TRACE(rho);
    EXPECT_FLOAT_EQ(GTGAMP(rho).value(), gamma_by_the_clause(rho, true));
    EXPECT_FLOAT_EQ(GTGAMPT(rho).value(), gamma_by_the_clause(rho, false));
  }
  EXPECT_FALSE(GTGAMP(std::nanf("")).has_value());
  EXPECT_FALSE(GTGAMPT(std::nanf("")).has_value());
}

TEST_F(FatigueTables, FatigueModulusOfTheConcrete) {
  const struct {
    float fcu;
    float ecf;
    bool error;
  } cases[] = {{30, 13000, false}, {35, 14000, false}, {40, 15000, false}, {45, 15500, false}, {50, 16000, false},
               {80, 19000, false}, {85, 19000, true},  {24, 12000, false}, {20, 12000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fcu);
    kit().WindowOutStatusBar(3, "");
    EXPECT_NEAR(GETECF(c.fcu), c.ecf, 0.5f);
    const std::vector<std::string>& status = kit().status_bar();
    const bool shown = status.size() > 3 && status[3].find("ERROR in GETECF") != std::string::npos;
    const bool shown2 = status.size() > 2 && status[2].find("ERROR in GETECF") != std::string::npos;
    EXPECT_EQ(shown || shown2, c.error);
  }
}

// ------------------------------------------------------------------ the calculation

// The worked case: b 250, h 500, a 40, a' 0, no flanges, C30, 335/335, As 1256, M 120/50,
// V 100/50, 2 legs of φ8 at 150. Checked by hand in single precision: αE 15.385, x0 200.3,
// I0 1.9729e9, ρc 0.417 → γp 0.93, f^f_c 13.30, σc 12.19 ≤ 13.30; Δσs 141.73 > Δfy 128.33;
// ρv 0.5 → γp 0.76, f^f_t 1.087, z0 393.2, τ 1.017 > 0.652, Δσsv 165.9 > 115.
std::string worked(const std::string& more = "") {
  return "menu 40149\nset 1090 250\nset 1120 500\npick 1035 2\npick 1036 3\npick 1037 3\nset 1007 1256\n"
         "set 1017 120\nset 1019 50\nset 1064 100\nset 1065 50\npick 1054 3\n" +
         more + "button 1\nprint 1025\nprint 1026\nprint 1028\n";
}

struct Case {
  const char* name;
  std::string script;
  std::vector<const char*> expect;
};

const Case kCases[] = {
    {"1201-worked-case", worked(),
     {"1025: σcf=12.19≤ 13.30=Fcf,满足要求", "1026: △σsf=141.73＞128.33=△Fyf,不满足要求"}},
    {"1201-rectangle-with-compression-bars", worked("set 1015 402\nset 1057 40\n"), {"1025: σcf="}},
    {"1201-t-section", worked("set 1090 200\nset 1089 600\nset 1023 100\nset 1007 2000\nset 1017 300\n"),
     {"1025: σcf="}},
    {"1201-t-section-resolved-in-the-flange",
     worked("set 1089 1200\nset 1023 150\nset 1015 402\nset 1057 40\nset 1007 1256\n"), {"1025: σcf="}},
    // Worked by hand (GB 50010 9.2.9, Table 9.2.9): the worked section with V^f_max 120 kN
    // and stirrups at 250 mm. 0.7 ft b h0 = 0.7 × 1.43 × 250 × 460 = 115.1 kN < 120, so the
    // design shear passes it too and the table's column of V > 0.7 ft b h0 asks 200 mm at
    // h 500: s 250 exceeds it (the column of the smaller shear, 300 mm, was taken: no line),
    // said in both files and in result line ③ beside the check of the stirrups (a 提示 in
    // the files alone before). ρv = 50/120 = 0.42 → γp 0.74 (4.1.6-2), f^f_t = 1.058, τ =
    // 120000/(250 × 393.2) = 1.22 > 0.6 f^f_t = 0.63; the bending checks as the worked
    // case's.
    {"1201-spacing-where-the-shear-passes", worked("set 1064 120\nset 1086 250\n"),
     {"1028: τf=1.22＞0.63=0.6Fcf;计入箍筋抗剪△σsf=397.5＞128.3=△Fyf,不满足要求;箍筋间距超过表9.2.9"}},
    // Worked by hand from GB 50010 table 8.5.1 (the larger of 0.20 % and 45 ft/fy): the
    // worked section with As 150 under M^f 12/6 and V^f 40/20: ρ = 150 / (250 × 500) =
    // 0.120 % below 45 × 1.43 / 300 = 0.2145 % (HRB335, C30), while the three fatigue
    // checks are met (given without a word). αE = 15.385, x0 = 83.4, I0 = 3.756e8: σc =
    // 12e6 × 83.4 / 3.756e8 = 2.66 ≤ 14.30; σs 185.1 − 92.6 = 92.6 ≤ 115 (ρs 0.5); τ =
    // 40000 / (250 × 432.2) = 0.37 ≤ 0.6 × 0.76 × 1.43 = 0.65.
    {"1201-ratio-below-least", worked("set 1007 150\nset 1017 12\nset 1019 6\nset 1064 40\nset 1065 20\n"),
     {"1025: σcf=2.66≤ 14.30=Fcf,满足要求", "1026: △σsf=92.55≤115.00=△Fyf,满足要求;配筋率不足"}},
    // Worked by hand (GB 50010 4.1.6: γρ = 0.60 under tension-compression fatigue stress):
    // the worked section with M^f_min = -90 and V^f_min = -10. ρc = -90/120 = -0.75: γp
    // 0.60, f^f_c = 0.60 × 14.3 = 8.58 < σc 12.19 (0.90 and 12.87 before: it passed).
    // ρv = -0.1: γp 0.60, f^f_t = 0.858, 0.6 f^f_t = 0.515 (0.63, 0.901, 0.541 before).
    {"1201-moment-and-shear-reversal", worked("set 1019 -90\nset 1065 -10\n"),
     {"1025: σcf=12.19＞  8.58=Fcf,不满足要求", "1028: τf=1.02＞0.51=0.6Fcf"}},
};

class FatigueTest : public testing::TestWithParam<Case> {};

TEST_P(FatigueTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(c.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("fatigue", c.name), kFiles);
}

INSTANTIATE_TEST_SUITE_P(Details, FatigueTest, testing::ValuesIn(kCases), CaseName());

ZOQ_BOOK_CASES(Fatigue, "fatigue", kCases);

std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

// The stirrups against GB 50010 9.2.9 on both sides of its bounds and at them: the least
// diameter (8 mm above a depth of 800 mm, 6 mm else) and the spacing of Table 9.2.9 in its
// column of V > 0.7 ft b h0 (200 mm up to a depth of 500, 250 to 800, 300 above) where the
// largest fatigue shear passes 0.7 ft b h0, of V <= 0.7 ft b h0 (300, 350, 400) otherwise.
// The expectations are formed here from the clause; the worked section otherwise (b 250,
// a 40, C30: ft 1.43; V^f_max 100 kN unless given).
struct StirrupRuleCase {
  const char* name;
  int h;
  int diameter;  // list position: 6 1, 6.5 2, 8 3
  int s;
  double vmax = 100.0;  // kN, one decimal
};

const StirrupRuleCase kStirrupRules[] = {
    {"h 500, s 300", 500, 3, 300}, {"h 500, s 301", 500, 3, 301}, {"h 501, s 350", 501, 3, 350},
    {"h 800, φ6", 800, 1, 150},    {"h 801, φ6.5", 801, 2, 150},  {"h 801, φ8, s 400", 801, 3, 400},
    {"h 900, s 401", 900, 3, 401},
    // 0.7 × 1.43 × 250 × 460 = 115.115 kN at h 500; 0.7 × 1.43 × 250 × 860 = 215.215 at h
    // 900 (the input data file keeps V^f_max to 0.1 kN).
    {"h 500, V 115.1, s 300", 500, 3, 300, 115.1}, {"h 500, V 115.2, s 201", 500, 3, 201, 115.2},
    {"h 500, V 115.2, s 200", 500, 3, 200, 115.2}, {"h 900, V 215.2, s 400", 900, 3, 400, 215.2},
    {"h 900, V 215.3, s 350", 900, 3, 350, 215.3}, {"h 900, V 215.3, s 300", 900, 3, 300, 215.3},
    {"h 700, V 170, s 251", 700, 3, 251, 170.0},
};

void check_stirrup_rules(const StirrupRuleCase& c) {
  char vmax[16];
  std::snprintf(vmax, sizeof vmax, "%.1f", c.vmax);
  const ProgramRun run = run_in_process(worked("set 1120 " + std::to_string(c.h) + "\npick 1054 " +
                                               std::to_string(c.diameter) + "\nset 1086 " + std::to_string(c.s) +
                                               "\nset 1064 " + vmax + "\n"));
  const std::string all = everything(run);
  const double d = c.diameter == 1 ? 6.0 : c.diameter == 2 ? 6.5 : 8.0;
  const bool above = c.vmax * 1000.0 > 0.7 * 1.43 * 250.0 * (c.h - 40);
  const int most = above ? (c.h > 800 ? 300 : c.h > 500 ? 250 : c.h > 300 ? 200 : 150)
                         : (c.h > 800 ? 400 : c.h > 500 ? 350 : c.h > 300 ? 300 : 200);
  EXPECT_EQ(all.find("提示：箍筋直径") != std::string::npos, d < (c.h > 800 ? 8.0 : 6.0)) << all;
  // A spacing beyond the table is said in both files and in result line ③.
  EXPECT_EQ(all.find("mm，超过混凝土规范表9.2.9的梁中箍筋最大间距") != std::string::npos, c.s > most) << all;
  EXPECT_EQ(all.find("=△Fyf,不满足要求;箍筋间距超过表9.2.9\n") != std::string::npos ||
                all.find("=△Fyf,满足要求;箍筋间距超过表9.2.9\n") != std::string::npos ||
                all.find("按构造配箍筋;箍筋间距超过表9.2.9\n") != std::string::npos,
            c.s > most)
      << all;
}
ZOQ_CASE_TESTS(FatigueStirrups, AgainstSection9_2_9, kStirrupRules, check_stirrup_rules);

// GB 50010 table 8.5.1, the larger of 0.20 % and 45 ft/fy, on the worked section 250 × 500
// at C30 and C50 with bars of 335 (fy 300) and 400 (fy 360): As a tenth of a mm² either
// side of the least area, worked here from the clause (ft 1.43 and 1.89); named in both
// files and in result line ② where As falls below it.
TEST(FatigueBars, LeastRatioOfBothTerms) {
  struct Grade {
    int position, bars;  // concrete and bar lists: C30 2, C50 6; 335 3, 400 4
    double ft, fy;
  };
  const Grade grades[] = {{2, 3, 1.43, 300.0}, {2, 4, 1.43, 360.0}, {6, 3, 1.89, 300.0}, {6, 4, 1.89, 360.0}};
  const double area = 250.0 * 500.0;
  int named = 0;
  for (const Grade& g : grades) {
    const double at = std::max(area / 500.0, 0.45 * g.ft / g.fy * area);
    for (const double as : {(std::ceil(at * 10.0) - 1.0) / 10.0, std::ceil(at * 10.0) / 10.0}) {
      char typed[16];
      std::snprintf(typed, sizeof typed, "%.1f", as);
      SCOPED_TRACE(std::string("position ") + std::to_string(g.position) + ", " + std::to_string(g.bars) + " As " + typed);
      const bool expected = as < at;
      const ProgramRun run = run_in_process(worked("pick 1035 " + std::to_string(g.position) + "\npick 1036 " +
                                                   std::to_string(g.bars) + "\nset 1007 " + typed + "\n"));
      const std::string all = everything(run);
      EXPECT_EQ(all.find(",不满足GB50010-2010表8.5.1的最小配筋率") != std::string::npos, expected) << all;
      EXPECT_EQ(all.find(";配筋率不足\n") != std::string::npos, expected) << all;
      named += expected ? 1 : 0;
    }
  }
  EXPECT_EQ(named, 4);
}

TEST(FatigueEdges, EachShowsWhatItMust) {
  const struct {
    const char* name;
    std::string script;
    std::vector<const char*> expect;
  } cases[] = {
      {"a rectangle without A's writes I in full", worked(), {R"(\indent$=\frac{250\times)", R"(\times x^2_0-15.38)"}},
      {"b'f 600 on b 200 is a T with c1", worked("set 1090 200\nset 1089 600\nset 1023 100\nset 1007 2000\n"),
       {" c1=", "(6.7.6-3)"}},
      {"a T section resolved in the flange", worked("set 1089 1200\nset 1023 150\n"),
       {" 初次算出x0小于翼缘厚度,下面按b=b\"f重新计算x0", R"(按宽度$b"_f$的矩形截面重新计算)"}},
      // Mended (GB 50010 4.1.6): 0.60 under tension-compression (0.69 of the tension row before).
      {"a moment reversal takes 0.60", worked("set 1019 -30\n"), {"γp=  0.60", "△Fyf"}},
      {"a negative steel ratio gives 175", worked("set 1019 -30\n"), {R"(\triangle f^f_y= 175.0)"}},
      {"6.5 mm stirrups echoed as 7", worked("pick 1054 2\n"), {"箍筋直径= 7mm", R"(}{  66.4\times)"}},
      {"a ratio above 0.9 cannot be checked", worked("set 1019 115\nset 1065 95\n"),
       {"1026: △σsf=", "超出规范可用范围，不能验算", " ρ>0.9,超出规范可用范围"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = run_program(c.script);
    const std::string all = everything(run);
    expect_shows(all, c.expect);
    EXPECT_EQ(all.find("NaN"), std::string::npos);
  }
}

const ReadBackCase kInputCases[] = {
    {"defaults calculate once As and the loads are given", worked(), {}, true},
    {"b and h of 40", worked("set 1090 40\nset 1120 40\n"),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    // Mended: the messages bound b'f only below b and h'f only above h; the widths and
    // depths at the bound are accepted (b'f = b is a rectangle).
    {"b'f equal to b", worked("set 1089 250\nset 1023 100\n"), {}, true},
    {"b'f a millimetre below b", worked("set 1089 249\nset 1023 100\n"), {"message: 错误！: b'f不应小于b！"}, false},
    {"h'f equal to h", worked("set 1089 600\nset 1023 500\n"), {}, true},
    {"h'f just above h", worked("set 1089 600\nset 1023 500.1\n"), {"message: 错误！: h’f不能大于h！"}, false},
    // h'f of 0.05 is kept as 0.1 by the input data file (F7.1) and calculated so: a
    // flange of 0.1 mm, which b'f of 0 does not have and which is too thin for a T.
    {"b'f 0 with h'f 0.05 as kept", worked("set 1089 0\nset 1023 0.05\n"),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"b'f 600 with h'f 0.05 as kept", worked("set 1089 600\nset 1023 0.05\n"),
     {"message: 错误！: T形截面的翼缘厚度h'f应大于10mm！"}, false},
    {"a flange of 8 mm", worked("set 1089 600\nset 1023 8\n"), {"message: 错误！: T形截面的翼缘厚度h'f应大于10mm！"}, false},
    {"grade 500 on C25", worked("pick 1035 1\npick 1036 5\n"),
     {"message: 错误！: 承受重复荷载作用的钢筋混凝土结构构件，混凝土强度等级不能低于C30 ！", "message: 提示！: 此功能对335和400级之外的钢筋不能计算！"},
     false},
    {"A's 0 with a' 40", worked("set 1057 40\n"), {"message: 错误！: A's=0.0，a'应填 0 ！"}, false},
    {"a bottom flange", worked("set 1119 600\nset 1046 100\n"), {"message: 提示!: ZOQ还不能用于工字形截面！"}, false},
    {"no tension steel", worked("set 1007 0\n"), {"message: 错误！: 受拉钢筋面积As应大于 0 ！"}, false},
    {"the smallest moment above the largest", worked("set 1019 130\n"),
     {"message: 错误！: 最小弯矩Mfmin不能大于最大弯矩Mfmax！"}, false},
    {"no shear", worked("set 1064 0\n"), {"message: 错误！: 最大剪力Vfmax应大于 0 ！"}, false},
    // Mended: the smallest shear above the largest gave a shear ratio above 1, beyond the
    // tables, as the moments already did; equal ones (a constant shear) pass.
    {"the smallest shear above the largest", worked("set 1065 130\n"),
     {"message: 错误！: 最小剪力Vfmin不能大于最大剪力Vfmax！"}, false},
    {"the smallest shear equal to the largest", worked("set 1065 100\n"), {}, true},
    // Mended: a reversal larger than the largest moment or shear (a blank field reads
    // -999) and an As the input data file keeps as 0 are refused; a full reversal is not.
    {"a blank smallest moment", worked("set 1019\n"),
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"a blank smallest shear", worked("set 1065\n"),
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"a full reversal", worked("set 1019 -120\nset 1065 -100\n"), {}, true},
    {"As below the file's last digit", worked("set 1007 0.01\n"), {"message: 错误！: 受拉钢筋面积As应大于 0 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields);
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(Fatigue, kInputCases, check_read_back);

TEST(FatigueDialog, DefaultsAndAFlangeHeightThatComesBack) {
  ProgramRun run = run_program(
      "menu 40149\nprint 1090\nprint 1120\nprint 1089\nprint 1119\nprint 1035\nprint 1057\nprint draw 1003\n" +
      std::string("set 1089 600\nset 1023 80.4\nset 1007 1256\nset 1017 120\nset 1064 100\npick 1036 3\npick 1037 3\n"
                  "button 1\nbutton 2\n"
                  "menu 40149\nprint 1023\nmenu 40151\nprint window\nclose child\n"));
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1090: 400\n> print 1120\n1120: 800\n> print 1089\n1089: 0\n> print 1119\n1119: 0\n"
                   "> print 1035\n1035: C30\n> print 1057\n1057: 0\n> print draw 1003\ndraw 1003: 3 items\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("> print 1023\n1023: 80.4\n"), std::string::npos) << t;
  EXPECT_NE(t.find("window: 查看详细结果：受弯构件疲劳验算.out\n"), std::string::npos) << t;
}

}  // namespace
}  // namespace zoq::test::fatigue_test
