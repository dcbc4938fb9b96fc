// Module 1001 from the menu item through both stages to its files: the corbel height,
// the local bearing, the bars, the stirrups and the bent bars; the checks of dialog
// 119's read-back, its fill from the input data file and the two pictures.
#include "corbels/corbel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test::corbel_test {
namespace {

const ModuleFiles kFiles{"牛腿配筋构造设计.OUT", "zoq1001.tex", "zoq-1001.TXT"};

// Both stages: the fields that differ from the defaults (b 300, b1 200, a_s 40, Fvk 10,
// C25, 400, h1 half the height), stage 1, the height offered, stage 2 with `height`
// (empty: the one offered).
std::string stages(const std::string& fields, const std::string& height = "") {
  using namespace dlg119;
  Script s;
  s.menu(40011).raw(fields.empty() ? "# defaults" : fields.substr(0, fields.size() - 1));
  s.button(kCalculate).print(dlg120::kMinimum).print(dlg120::kHeight);
  if (!height.empty()) s.set(dlg120::kHeight, height);
  s.button(dlg120::kConfirm).print(dlg::kResult).print(dlg::kResult2).print(1028);
  return s.str();
}

std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

struct Case {
  const char* name;
  const char* fields;
  const char* height;
  std::vector<const char*> expect;
};

// The worked case (checked by hand in single precision): a 150, a_s 40, b 400, b1 300,
// C30, 400, β 0.65, Fvk 400, Fhk 0, Fv 540, Fh 0: h0 580.5, h 620.5 → 620 offered;
// stage 2 with 620: σ 3.33 ≤ 10.725, a/h0 0.259 → 0.3, As 529.4 (As,max 1392.0, As,min
// 496.0), N100 4, A8 402.4 > 1.5 × 264.7 → 8 mm at 125 mm, N125 4, Ash 402.4, no bent bars.
const char* const kWorked =
    "set 1059 150\nset 1042 40\nset 1086 400\nset 1089 300\npick 1035 3\npick 1036 2\nradio 1115 1\n"
    "set 1007 400\nset 1015 0\nset 1017 540\nset 1019 0\n";

const Case kCases[] = {
    {"1001-worked-case", kWorked, "",
     {"1002: 计算出牛腿最小高度为: 620.", "1025: h= 620.mm;h0= 580.mm局压应力σ=3.33N/mm^2≤0.75fc",
      "1026: As=529.4mm^2,箍筋2肢φ8,s=125mm,箍筋层数=4"}},
    // Fhk 100 with Fvk 500: f 0.900; a far load needs bent bars; Fh adds 1.2Fh/fy.
    {"1001-horizontal-force-and-bent-bars",
     "set 1059 300\nset 1086 400\nset 1089 300\npick 1035 3\nset 1007 500\nset 1015 100\nset 1017 700\nset 1019 120\n",
     "", {"1028: 箍筋总面积Ash="}},
    // Worked by hand: a 40, b 600, b1 200, C25, 400, Fvk 60, Fv 80, height 200 (h0 160):
    // As = 80000 × 0.3/(0.85 × 360) = 78.4 is raised to 0.002 × 600 × 200 = 240 and then
    // to four bars of 12 mm, 452.4 (GB 50010 9.3.12), As/2 = 226.2. The zone 2h0/3 = 106.7
    // holds 2 layers at 100 mm: 2φ8 give 201.2 < 226.2, 2φ10 314.0, below 1.5 × 226.2, so
    // the stirrups stay at 100 mm (with As 240 they were 2φ8, kept at 100 mm where 125 mm
    // left one layer, 100.6 < 120). Ash,tot = 314.0 × 1.5 × 200/160 = 588.8. The edge h1 is
    // given as 200 mm (h/3 and 200 mm of GB 50010 9.3.10; h/2 = 100 is refused now).
    {"1001-stirrups-stay-at-100-mm",
     "set 1059 40\nset 1086 600\nset 1089 200\nset 1007 60\nset 1017 80\nradio 1110 3\nset 1057 200\n", "200",
     {"1026: As=452.4mm^2,箍筋2肢φ10,s=100mm,箍筋层数=2",
      "1028: 箍筋总面积Ash=588.8mm^2,a/ho=0.25<0.3可不配弯筋."}},
    // Worked by hand (GB 50010 9.3.10, the crack control at the height built): a 150, b
    // 300, b1 60, C25 (ftk 1.78), β 0.65, Fvk 400: the least h0 is the root of 347.1 h0² -
    // 200000 h0 - 6.0e7 = 0, 793.9 mm, h 833.9 mm. The height 300 (h0 260) holds
    // 0.65 × 1.78 × 300 × 260 / (0.5 + 150/260) = 83.80 kN < 400: the calculation stops
    // (it warned and went on to the bearing).
    {"1001-height-below-the-least", "set 1059 150\nset 1086 300\nset 1089 60\nset 1007 400\nset 1017 540\n", "300",
     {" 选定牛腿高度h= 300.mm小于计算出的最小高度 834.mm, 不满足裂缝控制要求！",
      "1025: β(1-0.5Fhk/Fvk)ftk×b×h0/(0.5+a/h0)=    83.80kN<Fvk= 400.00kN, 不满足裂缝控制要求！"}},
    // Worked by hand (GB 50010 9.3.10 is for a ≤ h0): a 600, b 300, C25, β 0.65, Fvk 100,
    // Fv 150: the crack control gives h0 = (50000 + √(2.5e9 + 4 × 347.1 × 1e5 × 600)) /
    // 694.2 = 494.0 < a, so the least h0 is a, h = 640 (534 before, designed with a/h0
    // = 1.21 without a word). Stage 2 at 640: As = 150000 × 1.00 / (0.85 × 360) = 490.2.
    {"1001-load-beyond-h0", "set 1059 600\nset 1007 100\nset 1017 150\n", "",
     {"1002: 计算出牛腿最小高度为: 640.", " a= 600mm>h0= 494.mm, 牛腿应满足a≤h0, 取h=a+as= 640.mm"}},
    // Worked by hand (GB 50010 9.3.10: h1 at least h/3 and 200 mm): h1 a third of h, a 100,
    // Fvk 200, Fv 250, b 300, C25: the crack control gives h0 424.0, h 464.0; h/3 reaches
    // 200 mm at 600, the least height offered. A chosen 500 gives h1 = 166.7 < 200: the
    // calculation stops (it was designed).
    {"1001-edge-height-below-200", "radio 1110 2\nset 1059 100\nset 1007 200\nset 1017 250\n", "500",
     {"1002: 计算出牛腿最小高度为: 600.", "1025: 牛腿外边缘高度h1= 167.mm< 200.mm, 不满足h1≥h/3且h1≥200mm的要求！"}},
    // Worked by hand (GB 50010 9.3.12 and 9.3.13): a 108, b 400, b1 200, C30 (ft 1.43), 400
    // (fy 360), Fvk 50, Fv 70, height 400 (h0 360, a/h0 0.30): As = 70000 × 0.30/(0.85 ×
    // 360) = 68.6, raised to 0.002 × 400 × 400 = 320.0 (0.45 × 1.43/360 × 160000 = 286.0)
    // and then to four bars of 12 mm, 452.4 (it stayed at 320.0); As/2 226.2: three layers
    // of 2φ8 in 2 × 360/3 = 240 mm give 301.8 (1.5 × 226.2 = 339.3 keeps 100 mm), Ash,tot
    // = 301.8 × 1.5 × 400/360 = 503.0; the bent bars 226.2, two bars of 12 mm (160.0).
    {"1001-four-bars-of-12", "set 1059 108\nset 1086 400\npick 1035 3\nset 1007 50\nset 1017 70\n", "400",
     {" As=   320.0mm^2<4φ12=452.4mm^2, 按第9.3.12条取As=452.4mm^2", "1026: As=452.4mm^2,箍筋2肢φ8,s=100mm,箍筋层数=3",
      "1028: 箍筋总面积Ash=503.0mm^2,弯起筋Asb=226.2mm^2"}},
    // Worked by hand (GB 50010 9.3.12: As not less than 0.2 % and 0.45 ft/fy of b h, nor
    // best above 0.6 % of b h0): a 100, a_s 99, b 300, b1 300, C80 (ft 2.22), 335 (fy 300),
    // Fvk 10, Fv 20, h1 given as 200, height 220 (h0 121, a/h0 0.826): As = 20000 × 0.826
    // /(0.85 × 300) = 64.8; As,max = 0.006 × 300 × 121 = 217.8; As,min = 0.45 × 2.22/300 ×
    // 300 × 220 = 219.8 (0.2 % gives 132.0), above As,max (the line said "As< As,max"),
    // and four bars of 12 mm, 452.4, further above it, which the result line now says
    // (it said the bearing stress alone). The book gives both terms of As,min and the one
    // taken (it gave "A_{s,min}=0.002bh=…=132.0mm^2" and took 219.8).
    {"1001-least-bars-above-the-most",
     "set 1059 100\nset 1042 99\nset 1086 300\nset 1089 300\npick 1035 13\npick 1036 1\nradio 1110 3\n"
     "set 1057 200\nset 1007 10\nset 1017 20\n",
     "220",
     {" 取As=As,min=   219.8 mm^2; As> As,max=   217.8 mm^2",
      " As=   452.4mm^2>竖向力作用下纵向受拉钢筋最大配筋As,max=   217.8mm^2",
      "1025: As=452.4mm^2>竖向力下纵向受拉最大配筋As,max=217.8mm^2",
      R"($0.002bh=0.002\times 300\times 220.=   132.0mm^2<0.45f_tbh/f_y=0.45\times2.22\times 300\times 220./300.=   219.8mm^2$,\ 取$A_{s,min}=   219.8mm^2$)"}},
    // Worked by hand (GB 50010 9.3.12 and 9.3.13: the bars best of grade 400 or 500): the
    // worked case with bars of 335 (fy 300): h 620 (h0 580, stage 1 does not take fy), a/h0
    // 0.259 → 0.3, As = 540000 × 0.3/(0.85 × 300) = 635.3; As,min = 0.45 × 1.43/300 × 400 ×
    // 620 = 532.0 (0.2 % gives 496.0), As,max 1392.0; As/2 317.6: four layers of 2φ8 give
    // 402.4, below 1.5 × 317.6, at 100 mm. The grade is not met, in both files and the
    // stirrups' result line (before: the book's reminder alone).
    {"1001-worked-case-with-bars-of-335", "set 1059 150\nset 1042 40\nset 1086 400\nset 1089 300\npick 1035 3\n"
     "pick 1036 1\nradio 1115 1\nset 1007 400\nset 1015 0\nset 1017 540\nset 1019 0\n", "",
     {"1002: 计算出牛腿最小高度为: 620.", " 纵筋335MPa, 不满足第9.3.12条牛腿纵向受力钢筋宜采用HRB400级或HRB500级钢筋的要求！",
      "1026: As=635.3mm^2,箍筋2肢φ8,s=100mm,箍筋层数=4;纵筋宜采用HRB400或HRB500,不满足第9.3.12条\n"}},
    // Worked by hand: a 300, a_s 40, b 300, b1 200, C25 (ft 1.27), 400 (fy 360), Fvk 10, Fv
    // 300, Fh 0, height 1600 (h0 1560): a/h0 0.192 → 0.3, As = 300000 × 0.3/(0.85 × 360) =
    // 294.1, raised to 0.002 × 300 × 1600 = 960.0 (0.45 × 1.27/360 × 480000 = 762.0); As/2
    // 480.0 in the upper 2h0/3 = 2 × 1560/3 = 1040 mm (the book printed 0.667 h0, 1041.):
    // 11 layers of 2φ8 at 100 mm give 1106.6 > 1.5 × 480, and 9 at 125 mm 905.4 ≥ 480.
    {"1001-stirrup-zone-of-a-deep-corbel", "set 1059 300\nset 1017 300\n", "1600",
     {R"(即在$\frac{2h_0}{3}=\frac{2\times1560.}{3}=1040.mm$)", "1026: As=960.0mm^2,箍筋2肢φ8,s=125mm,箍筋层数=9"}},
};

class CorbelTest : public testing::TestWithParam<Case> {};

TEST_P(CorbelTest, BothStagesToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(stages(c.fields, c.height));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(everything(run), c.expect);
  expect_golden_files(run, golden_folder("corbels", c.name), kFiles);
}

INSTANTIATE_TEST_SUITE_P(Details, CorbelTest, testing::ValuesIn(kCases), CaseName());

ZOQ_BOOK_CASES(Corbel, "corbels", kCases);

// ------------------------------------------------------------------ the least bars

// GB 50010 9.3.12: the tension bars of the vertical force As = Fv a/(0.85 fy h0) (a/h0
// at least 0.3), not less than 0.2 % and 0.45 ft/fy of b h and not fewer than four bars
// of 12 mm (452.4 mm², 不宜: raised); 9.3.13: the bent bars where a/h0 ≥ 0.3 not less
// than As/2 and two bars of 12 mm (226.2 mm²). Worked here from the clauses for the
// corbel a 108, b 400, C30, 400, height 400 (h0 360, a/h0 0.3) with Fv either side of
// the load whose bars are four of 12 mm (461.4 kN) and at the ratio's least area.
struct LeastBarsCase {
  const char* name;
  double fv;
};

const LeastBarsCase kLeastBarsCases[] = {
    {"Fv 70, at the ratio's least", 70},  {"Fv 400", 400}, {"Fv 461", 461},
    {"Fv 462", 462},                      {"Fv 600", 600},
};

void check_least_bars(const LeastBarsCase& c) {
  const double b = 400, h = 400, fy = 360, ft = 1.43;
  const double computed = c.fv * 1000.0 * 0.3 / (0.85 * fy);
  const double ratio_least = std::max(0.002, 0.45 * ft / fy) * b * h;
  const double four12 = 4.0 * 3.14159265 * 144.0 / 4.0;
  const double as = std::max({computed, ratio_least, four12});
  const double asb = std::max(as / 2.0, four12 / 2.0);
  ProgramRun run = run_program(stages("set 1059 108\nset 1086 400\npick 1035 3\nset 1007 50\nset 1017 " +
                                          std::to_string(c.fv) + "\n",
                                      "400"));
  const std::string all = everything(run);
  EXPECT_EQ(all.find("按第9.3.12条取As=452.4mm^2") != std::string::npos, std::max(computed, ratio_least) < four12) << all;
  for (const auto& [line, value] : {std::pair<std::string, double>{" 竖向力所需的纵向受拉钢筋截面积As=", as},
                                    std::pair<std::string, double>{"弯起钢筋Asb=", asb}}) {
    const size_t at = all.find(line);
    ASSERT_NE(at, std::string::npos) << line << "\n" << all;
    EXPECT_NEAR(std::strtod(all.c_str() + at + line.size(), nullptr), value, 0.06) << line << "\n" << all;
  }
}
ZOQ_CASE_TESTS(CorbelLeastBars, AsTheClausesAsk, kLeastBarsCases, check_least_bars);

struct EdgeCase {
  const char* name;
  const char* fields;
  const char* height;
  std::vector<const char*> expect;
};

const EdgeCase kEdges[] = {
    {"Fhk 0: the short formula and 1.000", kWorked, "", {"1-0.5Fhk/Fvk=1.000", R"(f_{tk}}}{2\beta bf_{tk}}$)"}},
    {"Fhk 100 with Fvk 500: 0.900", "set 1007 500\nset 1015 100\nset 1017 600\nset 1059 100\n", "",
     {"1-0.5Fhk/Fvk=0.900", R"(\begin{small})"}},
    {"a/h0 of 0.3 takes bent bars", "set 1059 174\nset 1007 100\nset 1017 150\n", "620",
     {R"(\frac{a}{h_0}=\frac{ 174}{ 580.}=    0.30$)", "弯起钢筋Asb="}},
    {"σ of 0.75 fc passes", "pick 1035 3\nset 1086 200\nset 1089 200\nset 1007 429\nset 1017 500\n", "",
     {R"(满足要求！\\[9pt])"}},
    {"As/2 of 400 at h0 600: 8 mm at 100 mm", "set 1059 180\nset 1086 600\nset 1007 300\nset 1017 816\n", "640",
     {"1026: As=800.0mm^2,箍筋2肢φ8,s=100mm,箍筋层数=5", "2/3牛腿h0的Ash=   503.0 mm^2"}},
    {"12 mm stirrups at 100 mm not enough", "set 1059 400\nset 1086 1000\nset 1007 300\nset 1017 3000\n", "600",
     {"箍筋不足！"}},
    {"ten layers print in i2", "set 1059 300\nset 1086 1500\nset 1007 300\nset 1017 1500\n", "1500",
     {"箍筋层数=10"}},
    {"h1 above the chosen height", "radio 1110 3\nset 1057 700\nset 1007 400\nset 1017 540\n", "620",
     {"牛腿外缘高度h1= 700mm大于牛腿高度h= 620.mm！"}},
    {"σ above 0.75 fc stops", "set 1059 150\nset 1089 60\nset 1007 400\nset 1017 540\n", "",
     {"1026: 局部承压应力不满足要求！"}},
};

TEST(CorbelEdges, EachShowsWhatItMust) {
  for (const EdgeCase& c : kEdges) {
    SCOPED_TRACE(c.name);
    ProgramRun run = run_program(stages(c.fields, c.height));
    const std::string all = everything(run);
    expect_shows(all, c.expect);
    EXPECT_EQ(all.find("NaN"), std::string::npos);
    EXPECT_EQ(all.find("*"), std::string::npos);
  }
}

// ------------------------------------------------------------------ against the clauses

// A corbel of b 300, a_s 40, C25 (ftk 1.78, fc 11.9), bars of 400, β 0.65, Fhk 0, Fv 1.25
// Fvk; its load's distance a, Fvk, the rule of h1 (1 h/2, 2 h/3, else h1 in mm) and the
// height chosen in stage 2.
struct ClauseCase {
  const char* name;
  int a;
  double fvk;
  int edge;
  int height;
};

std::string clause_fields(const ClauseCase& c) {
  std::string f = "set 1059 " + std::to_string(c.a) + "\nset 1007 " + std::to_string(c.fvk) + "\nset 1017 " +
                  std::to_string(1.25 * c.fvk) + "\n";
  if (c.edge == 2) f += "radio 1110 2\n";
  if (c.edge > 2) f += "radio 1110 3\nset 1057 " + std::to_string(c.edge) + "\n";
  return f;
}

// By GB 50010 9.3.10, worked here from the clause: the corbel method for a ≤ h0; the crack
// control Fvk ≤ β ftk b h0 / (0.5 + a/h0), whose root h0 gives the least height h0 + a_s
// (the height chosen may fall short of it by the half millimetre to which stage 1 offers
// it); h1 at least h/3 and 200 mm. The least height of stage 1 is the largest of the
// crack control's, a + a_s and the 400 or 600 mm at which h/2 or h/3 reaches 200 mm. The
// text of the first condition that the chosen height fails, or the bearing that follows.
struct ByTheClause {
  double least;
  const char* text;
};

ByTheClause by_the_clause(const ClauseCase& c) {
  const double beta = 0.65, ftk = 1.78, b = 300.0, as = 40.0, fv = 1000.0 * c.fvk;
  const double crack = (0.5 * fv + std::sqrt(0.25 * fv * fv + 4.0 * beta * c.a * b * fv * ftk)) / (2.0 * beta * b * ftk);
  double least = std::max(crack + as, c.a + as);
  if (c.edge == 1) least = std::max(least, 400.0);
  if (c.edge == 2) least = std::max(least, 600.0);
  const double h = c.height, h0 = h - as;
  const double h1 = c.edge == 1 ? h / 2.0 : c.edge == 2 ? h / 3.0 : c.edge;
  if (c.a > h0) return {least, "应按悬臂梁设计！"};
  if (h < crack + as - 0.5) return {least, "不满足裂缝控制要求！"};
  if (h1 < 200.0 || h1 < h / 3.0) return {least, "不满足h1≥h/3且h1≥200mm的要求！"};
  return {least, "局压应力σ="};
}

// Each condition on both sides: a at h0 and beyond it; the height at the crack control's
// least and below it; h1 of h/2, h/3 and given at 200 mm and h/3, and below.
const ClauseCase kClauseCases[] = {
    {"a beyond h0", 300, 50, 300, 339},          {"a at h0", 300, 50, 300, 340},
    {"below the crack control", 100, 200, 300, 462}, {"at the crack control", 100, 200, 300, 466},
    {"h/2 below 200 mm", 100, 60, 1, 399},       {"h/2 of 200 mm", 100, 60, 1, 400},
    {"h/3 below 200 mm", 100, 60, 2, 599},       {"h/3 of 200 mm", 100, 60, 2, 600},
    {"h1 of h/3", 100, 60, 200, 600},            {"h1 below h/3", 100, 60, 200, 601},
    {"a given h1 below 200 mm", 100, 60, 199, 400},
};

void check_by_the_clause(const ClauseCase& c) {
  if (c.edge >= 3 && c.edge < 200) {
    // No height holds h1 ≥ 200 mm: stage 1 stops, and dialog 119 stays.
    const ProgramRun run = run_in_process(Script().menu(40011).raw(clause_fields(c)).button(1114).print(1025).str());
    EXPECT_NE(run.transcript.find("1025: 牛腿外边缘高度h1= 199mm<200mm, 不满足规范9.3.10条, 不能计算！"), std::string::npos)
        << run.transcript;
    return;
  }
  const ByTheClause e = by_the_clause(c);
  const ProgramRun run = run_in_process(stages(clause_fields(c), std::to_string(c.height)));
  const std::string all = everything(run);
  const std::string line = "1002: 计算出牛腿最小高度为:";
  const size_t at = all.find(line);
  ASSERT_NE(at, std::string::npos) << all;
  EXPECT_NEAR(std::strtod(all.c_str() + at + line.size(), nullptr), e.least, 0.6) << all;
  EXPECT_NE(all.find(e.text), std::string::npos) << all;
  // A height that fails a condition of 9.3.10 stops before the bearing.
  if (std::string(e.text) != "局压应力σ=") {
    EXPECT_EQ(all.find("局压应力σ="), std::string::npos) << all;
  }
  for (const char* other : {"应按悬臂梁设计！", "不满足裂缝控制要求！", "不满足h1≥h/3且h1≥200mm的要求！"}) {
    if (std::string(other) != e.text) {
      EXPECT_EQ(all.find(other), std::string::npos) << other << "\n" << all;
    }
  }
}
ZOQ_CASE_TESTS(CorbelClauses, SizesAsTheClauseAsks, kClauseCases, check_by_the_clause);

TEST(CorbelStops, FhkWithATinyFvkAndFhkOfTwiceFvkEndInStage1) {
  const struct {
    const char* fields;
    const char* text;
  } cases[] = {
      {"set 1007 1\nset 1015 5\n", "1025: 严重错误！Fvk=   1.000 kN 太小"},
      {"set 1007 100\nset 1015 200\n", "1025: Fhk= 200.00kN≥2Fvk, 1-0.5Fhk/Fvk≤0, 不能计算！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    ProgramRun run = run_program(Script().menu(40011).str() + c.fields + "button 1114\nprint dialog\nprint 1025\n");
    EXPECT_NE(run.transcript.find("dialog: 119 shown"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find(c.text), std::string::npos) << run.transcript;
    const std::vector<std::string> book = read_lines(run.file(kFiles.book));
    ASSERT_FALSE(book.empty());
    EXPECT_EQ(book.back(), R"(\end{document})");
  }
}

TEST(CorbelStages, ClosingDialog120OrTheProgramLeavesACompleteBook) {
  for (const char* end : {"close dialog\n", ""}) {
    SCOPED_TRACE(end);
    ProgramRun run = run_program(Script().menu(40011).button(1114).str() + end);
    const std::vector<std::string> book = read_lines(run.file(kFiles.book));
    ASSERT_FALSE(book.empty()) << run.transcript;
    EXPECT_EQ(book.back(), R"(\end{document})");
    EXPECT_FALSE(read_lines(run.file(kFiles.report)).empty());
  }
}

const ReadBackCase kInputCases[] = {
    {"b of 49", "set 1086 49\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"b of 50", "set 1086 50\n", {}, true},
    {"a_s of 0", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"C25 with 500 bars", "pick 1036 3\n", {}, true},
    {"C20 with 400 bars", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C20 with 335 bars informs only", "pick 1035 1\npick 1036 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"a given h1 of 2", "radio 1110 3\nset 1057 2\n", {"message: 错误！: 直接输入的牛腿外缘高度h1不能小于 3 mm！"}, false},
    {"a blank Fv", "set 1017\n", {"message: 错误！: 输入的竖向力设计值Fv不能小于 0 ！"}, false},
    // The input data file keeps the forces in F12.2: 0.001 would come back as 0.
    {"Fv of 0.001, kept as 0", "set 1017 0.001\n", {"message: 错误！: 竖向力设计值Fv应为 0 或不小于 0.01 kN！"}, false},
    {"Fhk of 0.004, kept as 0", "set 1015 0.004\n", {"message: 错误！: 水平拉力值Fhk应为 0 或不小于 0.01 kN！"}, false},
    // Mended: the custom two-stage press read a list without a selection as C20 or 300.
    {"no bar grade selected", "pick 1036 0\n", {"message: 错误！: 下拉列表中没有选定的项，请选择！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40011).str() + c.fields + "button 1114\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(run.transcript.find("dialog: 120") == std::string::npos, true);
}
ZOQ_READ_BACK_CASES(Corbel, kInputCases, check_read_back);

// β of the file chooses its button; one that is neither 0.65 nor 0.8 (it was snapped to
// the nearer, or to 0.65, and calculated so) is named, and the group shows no button, which
// the press refuses.
TEST(CorbelDialog, FillFromTheFileChoosesβOrNamesItAndShowsAGivenH1) {
  const struct {
    const char* beta;
    const char* selected;
  } cases[] = {{"0.65", "> print 1115\n1115: 1\n> print 1116\n1116: 0\n"},
               {"0.80", "> print 1115\n1115: 0\n> print 1116\n1116: 1\n"},
               {"0.70", "message: 错误！: 输入数据文件中的 BETA 不是下拉列表中的值！\n> print 1115\n1115: \n> print 1116\n1116: \n"},
               {"0.90", "message: 错误！: 输入数据文件中的 BETA 不是下拉列表中的值！\n> print 1115\n1115: \n> print 1116\n1116: \n"},
               {"0.50", "message: 错误！: 输入数据文件中的 BETA 不是下拉列表中的值！\n> print 1115\n1115: \n> print 1116\n1116: \n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beta);
    ProgramRun run = run_with_files(
        "menu 40011\nprint 1115\nprint 1116\nprint 1112\nprint 1057\nprint state 1057\nprint 1037\n",
        {{"zoq-1001.TXT", std::string("  150,   40,  400,  300,  250,   30,  400,  300\r\n        ") + c.beta +
                              ",        0.00,        0.00,      540.00,      400.00\r\n"}});
    EXPECT_NE(run.transcript.find(c.selected), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("> print 1112\n1112: 1\n> print 1057\n1057: 250\n"), std::string::npos)
        << run.transcript;
  }
}

TEST(CorbelDialog, DefaultsAndTheEdgeRule) {
  ProgramRun run = run_program(
      "menu 40011\nprint 1086\nprint 1089\nprint 1042\nprint 1007\nprint 1035\nprint 1036\nprint 1110\n"
      "print state 1057\nprint 1115\nprint 1116\nset 1086 350\nprint state 1057\nradio 1110 3\nprint state 1057\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1086: 300\n> print 1089\n1089: 200\n> print 1042\n1042: 40\n> print 1007\n1007: 10.00\n"
                   "> print 1035\n1035: C25\n> print 1036\n1036: 400\n> print 1110\n1110: 1\n"
                   "> print state 1057\nstate 1057: 1\n> print 1115\n1115: 1\n> print 1116\n1116: 0\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("> set 1086 350\n> print state 1057\nstate 1057: 3\n> radio 1110 3\n> print state 1057\nstate 1057: 1\n"),
            std::string::npos)
      << t;
}

// The preview is one fixed drawing, whatever the fields hold.
TEST(CorbelPictures, ThePreviewIsTheSameForEveryInput) {
  ProgramRun run = run_program(
      "menu 40011\nprint draw 1003\nset 1086 900\nprint draw 1003\nset 1059 0\nprint draw 1003\n");
  const std::string& t = run.transcript;
  const std::size_t first = t.find("draw 1003: ");
  ASSERT_NE(first, std::string::npos) << t;
  const std::string picture = t.substr(first, t.find("> set", first) - first);
  EXPECT_NE(picture.find("arrow 565.00 1780.00 565.00 1410.00"), std::string::npos) << picture;
  std::size_t at = t.find("> set 1086 900\n> print draw 1003\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(t.compare(at + 33, picture.size(), picture), 0) << t;
}

}  // namespace
}  // namespace zoq::test::corbel_test
