// Crack widths 801-804 from the menu item to their files: dialogs 113 and 125, the
// calculate button, the width in the status line, the brief report, the book and the
// input data file, each compared with its golden file; the checks of the read-back,
// the fill mode, the previews and the list of bar moduli.
#include "cracks/cracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "cracks/crackwidth.h"
#include "cracks/eccentric_and_deflection_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/read_back_bounds.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::cracks_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

ModuleFiles files_of(int menu) {
  switch (menu) {
    case 40064: return {"轴拉构件裂缝宽度.OUT", "zoq0801.tex", "zoq-0801.TXT"};
    case 40073: return {"偏拉构件裂缝宽度.OUT", "zoq0802.tex", "zoq-0802.TXT"};
    case 40067: return {"受弯构件裂缝宽度.OUT", "zoq0803.tex", "zoq-0803.TXT"};
    default: return {"工形受弯构件裂缝.out", "zoq0804.tex", "zoq-0804.TXT"};
  }
}

// A rectangular member in dialog 113: every field but the check box and the grade.
std::string rectangle(int b, int h, int a, int c, const char* as, const char* deq, const char* load,
                      const char* e0 = nullptr) {
  Script s;
  s.set(dlg113::kB, b).set(dlg113::kH, h).set(dlg113::kCover, c).set(dlg113::kAs, as).set(dlg113::kDeq, deq);
  s.set(dlg113::kLoad, load);
  if (a > 0) s.set(dlg113::kA, a);
  if (e0 != nullptr) s.set(dlg113::kE0, e0);
  return s;
}

// A flanged member in dialog 125.
std::string flanged(int b, int h, int bf, const char* hf, int a, int c, const char* as, const char* deq,
                    const char* mq) {
  return Script()
      .set(dlg125::kB, b)
      .set(dlg125::kH, h)
      .set(dlg125::kBf, bf)
      .set(dlg125::kHf, hf)
      .set(dlg125::kA, a)
      .set(dlg125::kCover, c)
      .set(dlg125::kAs, as)
      .set(dlg125::kDeq, deq)
      .set(dlg125::kMq, mq);
}

const std::string kC30 = Script().pick(dlg113::kConcrete, 3);
const std::string kRepeated = Script().check(dlg113::kRepeated, true);

struct Case {
  std::string name;    // also the folder of the golden files
  int menu;            // the input item
  std::string fields;  // the script lines that fill the dialog
  std::vector<const char*> expect;  // worked values the transcript must show
};

// Concrete positions: C20 1, C25 2, C30 3. Es positions: 195000 1, 200000 2 (the default).
// ftk of C30 is 2.01, of C25 1.78.
const Case kCases[] = {
    // ρte = 1256 / 62500 = 0.02010; σsq = 180000 / 1256 = 143.31; ψ = 1.1 − 0.65 × 2.01 /
    // (0.020096 × 143.31) = 0.6464; wmax = 2.7 × 0.6464 × 143.31 / 200000 × (57 + 79.62)
    // = 0.1708 mm.
    {"801-worked", 40064, rectangle(250, 250, 0, 30, "1256", "20", "180") + kC30,
     {"1025: 输出Wmax=0.1708mm", "ρte=  0.02010", "=   143.31 MPa", ")= 0.6464"}},
    // Nq 10: σsq = 7.96, ψ = 1.1 − 1.3065 / 0.160 = −7.066, taken as 0.2; wmax = 2.7 × 0.2 ×
    // 7.96 / 200000 × 136.62 = 0.0029.
    {"801-psi-below-zero", 40064, rectangle(250, 250, 0, 30, "1256", "20", "10") + kC30,
     {")=-7.0656", " ψ<0.2,取ψ=0.2", "1025: 输出Wmax=0.0029mm"}},
    // Directly repeated load: ψ = 1.0 with no formula line; wmax = 2.7 × 143.31 / 200000 ×
    // 136.62 = 0.2643.
    {"801-repeated-load", 40064, rectangle(250, 250, 0, 30, "1256", "20", "180") + kC30 + kRepeated,
     {" 重复荷载作用ψ=1", "1025: 输出Wmax=0.2643mm"}},
    // e0 = 0: e' = 250 − 40 = 210, σsq = 500000 × 210 / (1520 × (460 − 40)) = 164.47;
    // ρte = 1520 / 75000 = 0.02027; ψ = 1.1 − 1.3065 / 3.3333 = 0.7080;
    // wmax = 2.4 × 0.7080 × 164.47 / 200000 × (57 + 86.84) = 0.2010.
    {"802-e0-zero", 40073, rectangle(300, 500, 40, 30, "1520", "22", "500", "0") + kC30,
     {"e\"=e0+h/2-a\"s=   210.0mm", "×( 460- 40)]=  164.5N/mm^2", "1025: 输出Wmax=0.2010mm"}},
    // e0 = 150: e' = 360, σsq = 300000 × 360 / 638400 = 169.17; ψ = 1.1 − 1.3065 / 3.4286 =
    // 0.7189; wmax = 2.4 × 0.7189 × 169.17 / 200000 × 143.84 = 0.2099.
    {"802-e0-150", 40073, rectangle(300, 500, 40, 30, "1520", "22", "300", "150") + kC30,
     {"e\"=e0+h/2-a\"s=   360.0mm", "1025: 输出Wmax=0.2099mm"}},
    // ρte = 800 / 160000 = 0.0050, floored in both files.
    {"802-rho-floor", 40073, rectangle(400, 800, 50, 30, "800", "16", "150", "100") + kC30,
     {" ρte=As/(0.5bh)=  800.0/(0.5× 400× 800)= 0.0050", " ρte<0.01, 取ρte=0.01", " ρte=   0.0100"}},
    // ρte = 1520 / 75000 = 0.0203; σsq = 150e6 / (0.87 × 555 × 1520) = 204.4; ψ = 1.1 −
    // 1.3065 / 4.142 = 0.785; wmax = 1.9 × 0.785 × 204.4 / 200000 × (66.5 + 86.84) = 0.2336.
    {"803-worked", 40067, rectangle(250, 600, 45, 35, "1520", "22", "150") + kC30,
     {"1025: 输出Wmax=0.2336mm", "=   0.0203", ")=  204.4N/mm^2", ")= 0.7846"}},
    {"803-repeated-load", 40067, rectangle(250, 600, 45, 35, "1520", "22", "150") + kC30 + kRepeated,
     {"; c=   35mm受重复荷载构件", " 重复荷载作用ψ=1", "1025: 输出Wmax=0.2977mm"}},
    // Mq 500: σsq = 681.3, ψ = 1.1 − 1.3065 / 13.81 = 1.0054, taken as 1.0; wmax = 1.9 ×
    // 681.3 / 200000 × 153.34 = 0.9924.
    {"803-psi-above-one", 40067, rectangle(250, 600, 45, 35, "1520", "22", "500") + kC30,
     {" ψ>1.0$,取ψ=1.0", "1025: 输出Wmax=0.9924mm"}},
    // c 15 enters the width as 20, c 70 as 65; the inputs show 15 and 70.
    {"803-cover-15", 40067, rectangle(250, 600, 45, 15, "1520", "22", "150") + kC30,
     {"; c=   15mm", "×(1.9×20+0.08×", "1025: 输出Wmax=0.1902mm"}},
    {"803-cover-70", 40067, rectangle(250, 600, 45, 70, "1520", "22", "150") + kC30,
     {"; c=   70mm", "×(1.9×65+0.08×", "1025: 输出Wmax=0.3204mm"}},
    // C25 and ρte = 600 / 150000 = 0.0040 in brief line 3, floored to 0.01 in ψ and wmax:
    // σsq = 80e6 / (0.87 × 940 × 600) = 163.0, ψ = 1.1 − 0.65 × 1.78 / 1.630 = 0.3904.
    {"803-rho-floor", 40067, rectangle(300, 1000, 60, 30, "600", "16", "80"),
     {"=   0.0040", "/(0.01000×    163.0)= 0.3904", "1025: 输出Wmax=0.1119mm"}},
    // No flange: Ate = 0.5bh, the rectangular case of 803 with αcr 1.9.
    {"804-rectangular", 40158, flanged(250, 600, 0, "0", 45, 35, "1520", "22", "150") + kC30,
     {"1025: 输出Wmax=0.2336 mm", " As= 1520.0mm^2; deq= 22.00mm; ρte=   0.0203"}},
    // Ate = 75000 + 1750 × 200 = 425000, ρte = 0.00358 < 0.01; ψ = 1.1 − 1.3065 / 2.044 =
    // 0.4607; wmax = 1.9 × 0.4607 × 204.4 / 200000 × (66.5 + 176) = 0.2169.
    {"804-wide-flange", 40158, flanged(250, 600, 2000, "200", 45, 35, "1520", "22", "150") + kC30,
     {"+(2000- 250)×200.0]=0.00358\n1028:  取ρte=0.01\n", "; ρte=   0.0100", "1025: 输出Wmax=0.2169 mm"}},
    // Ate = 75000 + 250 × 120 = 105000, ρte = 0.01448; Mq 30: σsq = 40.9, ψ = 1.1 − 1.3065 /
    // 0.592 = −1.108, taken as 0.2 with 804's lines.
    {"804-psi-low", 40158, flanged(250, 600, 500, "120", 45, 35, "1520", "22", "30") + kC30,
     {")=  -1.1080\n", " ψ<0.2, 取ψ=0.2", "1025: 输出Wmax=0.0146 mm"}},
    // Worked by hand: a flange as wide as the web, which its message allows (不应小于) and
    // which was refused: Ate = 0.5 × 250 × 600 + (250 − 250) × 120 = 75000, the rectangle of
    // 804-rectangular and 803-worked, wmax = 0.2336.
    {"804-flange-as-wide-as-web", 40158, flanged(250, 600, 250, "120", 45, 35, "1520", "22", "150") + kC30,
     {"1025: 输出Wmax=0.2336 mm", "+( 250- 250)×120.0]=0.02027"}},
    // Worked by hand from GB 50010 4.1.2 (承受重复荷载的钢筋混凝土构件，混凝土强度等级不应
    // 低于C30): 803-repeated-load in C25, the grade the dialog opens with. ψ = 1.0 leaves
    // wmax as in C30, 0.2977; the clause is named at the end of both files and in the result
    // (it was checked without a word).
    {"803-repeated-load-c25", 40067, rectangle(250, 600, 45, 35, "1520", "22", "150") + kRepeated,
     {" 受重复荷载构件,混凝土强度等级不应低于C30(GB50010-2010第4.1.2条),本构件为C25",
      "1025: 输出Wmax=0.2977mm;不应低于C30"}},
    // Worked by hand from GB 50010 table 8.5.1: As 150 on 250 × 500 in C25 under Mq 20, ρ =
    // 150 / 125000 = 0.120 % below 0.20 %. h0 = 460, σsq = 20e6 / (0.87 × 460 × 150) =
    // 333.2; ρte = 0.0024 raised to 0.01; ψ = 1.1 − 0.65 × 1.78 / 3.332 = 0.7528; wmax = 1.9 ×
    // 0.7528 × 333.2 / 200000 × (57 + 160) = 0.5170 (given without a word).
    {"803-ratio-below-least", 40067, rectangle(250, 500, 40, 30, "150", "20", "20"),
     {" 受拉钢筋ρ=As/(bh)=0.120%<0.20%,不满足GB50010-2010表8.5.1的最小配筋率",
      "1025: 输出Wmax=0.5170mm;配筋率不足"}},
    // Worked by hand from GB 50010 table 8.5.1 (note 4, the bars of each face on the whole
    // section): the tie 250 × 250 with As 240 in C25 has 120 at each face, 0.5 × 240 /
    // 62500 = 0.192 % below 0.20 %. Nq 50: σsq = 208.3, ρte = 0.00384 raised to 0.01, ψ =
    // 1.1 − 1.157 / 2.0833 = 0.5446; wmax = 2.7 × 0.5446 × 208.33 / 200000 × (57 + 128) =
    // 0.2834.
    {"801-ratio-of-a-face-below-least", 40064, rectangle(250, 250, 0, 30, "240", "16", "50"),
     {" 一侧受拉钢筋ρ=0.5As/(bh)=0.192%<0.20%,不满足GB50010-2010表8.5.1的最小配筋率",
      "1025: 输出Wmax=0.2834mm;配筋率不足"}},
    {"804-repeated-load", 40158,
     flanged(250, 600, 500, "120", 45, 35, "1520", "22", "150") + kC30 + Script().check(dlg125::kRepeated, true).str(),
     {" 重复荷载作用, 取ψ=1.0", "1025: 输出Wmax=0.3652 mm"}},
    // Worked by hand from GB 50010 table 8.5.1 (the larger of 0.20 % and 45 ft/fy): 250 ×
    // 500 in C80 with As 275 under Mq 40, the other fields at the dialog's defaults (a 40,
    // c 30, deq 20, Es 2.0e5). ρ = 275 / 125000 = 0.220 %; the grade of the bars is no
    // input, Es 2.0e5 admits bars up to HRB500, fy 435, the term that asks the least: 45 ×
    // 2.22 / 435 = 0.2297 % > 0.20 % (As 287.1). h0 = 460, σsq = 40e6 / (0.87 × 460 ×
    // 275) = 363.5; ρte = 0.0044 raised to 0.01; ψ = 1.1 − 0.65 × 3.11 / 3.635 = 0.5438;
    // wmax = 1.9 × 0.5438 × 363.5 / 200000 × (57 + 160) = 0.4075 (given without a word).
    {"803-least-ratio-at-c80", 40067,
     rectangle(250, 500, 40, 30, "275", "20", "40") + Script().pick(dlg113::kConcrete, 13).str(),
     {" 受拉钢筋ρ=As/(bh)=0.220%<45ft/fy=45×2.22/435=0.230%,不满足GB50010-2010表8.5.1的最小配筋率",
      "1025: 输出Wmax=0.4075mm;配筋率不足"}},
    // Worked by hand from GB 50010 8.2.1-1 (受力钢筋的保护层厚度不应小于钢筋的公称直径): the I
    // section of 804-psi-low with a 22 and deq 28: bars centred 22 mm from the face have a
    // cover of 22 − 28/2 = 8 mm < 28 (c 30 as given meets it). Ate = 75000 + 250 × 120 =
    // 105000, ρte = 0.01448; h0 = 578, σsq = 150e6 / (0.87 × 578 × 1520) = 196.2; ψ = 1.1 −
    // 1.3065 / 2.841 = 0.6401; wmax = 1.9 × 0.6401 × 196.2 / 200000 × (57 + 0.08 × 28 /
    // 0.01448) = 0.2527 (given without a word).
    {"804-tension-bars-22-from-the-face", 40158, flanged(250, 600, 500, "120", 22, 30, "1520", "28", "150") + kC30,
     {" 受拉钢筋保护层厚度a-deq/2= 22-28.00/2= 8.00mm<deq=28.00mm,不满足GB50010-2010第8.2.1条",
      "1025: 输出Wmax=0.2527 mm;保护层不足"}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CracksTest : public testing::TestWithParam<Case> {};

TEST_P(CracksTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(c.menu).str() + c.fields +
                               Script().button(dlg113::kCalculate).print(dlg::kResult).print(dlg113::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("cracks", c.name), files_of(c.menu));
}

ZOQ_BOOK_CASES(Cracks, "cracks", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, CracksTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ 4.1.2 and 8.5.1

std::string valid_fields(int menu);

// GB 50010 4.1.2 in 801-804: a member under directly repeated load in C25 and in C30, with
// and without the box: the clause (不应低于C30) is named, in both files and in the result,
// where the load is repeated and the grade below C30 alone; the width is calculated in
// every case.
TEST(CrackRules, RepeatedLoadAndTheLeastGrade) {
  int named = 0;
  for (const int menu : {40064, 40073, 40067, 40158}) {
    for (const int grade : {25, 30}) {
      for (const bool repeated : {false, true}) {
        SCOPED_TRACE(std::to_string(menu) + " C" + std::to_string(grade) + (repeated ? " repeated" : ""));
        const bool expected = repeated && grade < 30;
        Script s;
        s.pick(dlg113::kConcrete, grade == 25 ? 2 : 3).check(dlg113::kRepeated, repeated);
        const ProgramRun run = run_in_process(Script().menu(menu).str() + valid_fields(menu) + s.str() +
                                              Script().button(dlg113::kCalculate).print(dlg::kResult).str());
        const ModuleFiles files = files_of(menu);
        const std::string report = from_gbk(read_bytes(run.file(files.report)));
        const std::string book = from_gbk(read_bytes(run.file(files.book)));
        EXPECT_EQ(has(report, "不应低于C30(GB50010-2010第4.1.2条),本构件为C25"), expected) << report;
        EXPECT_EQ(has(book, "不应低于C30（GB50010-2010第4.1.2条），本构件为C25"), expected) << book;
        EXPECT_EQ(has(run.transcript, ";不应低于C30"), expected) << run.transcript;
        EXPECT_TRUE(has(run.transcript, "1025: 输出Wmax=")) << run.transcript;
        named += expected ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(named, 4);
}

// GB 50010 table 8.5.1 in 801-804, the ratio of the tension bars at 0.20 % and a tenth of
// a mm² either side: As/(bh) in 802 and 803 (250 × 500: As 250.0), the bars of each face
// 0.5As/(bh) in 801 (250 × 250: As 250.0), As/(bh + (bf − b)hf) in 804 (250 × 600 with
// the flange 500 × 120: As 360.0). Named where the ratio is below 0.20 % alone, worked
// here from the areas.
TEST(CrackRules, LeastRatioOfTheTensionBars) {
  struct Member {
    int menu;
    std::string fields;
    double area;     // the section of the ratio
    double share;    // the part of As that the ratio takes
    double at;       // As at 0.20 %
  };
  const Member members[] = {
      {40064, rectangle(250, 250, 0, 30, "250", "16", "50"), 62500.0, 0.5, 250.0},
      {40073, rectangle(250, 500, 40, 30, "250", "16", "50", "100"), 125000.0, 1.0, 250.0},
      {40067, rectangle(250, 500, 40, 30, "250", "16", "20"), 125000.0, 1.0, 250.0},
      {40158, flanged(250, 600, 500, "120", 45, 35, "360", "16", "20"), 180000.0, 1.0, 360.0},
  };
  int named = 0;
  for (const Member& m : members) {
    for (const double as : {m.at - 0.1, m.at, m.at + 0.1}) {
      std::ostringstream typed;
      typed << as;
      SCOPED_TRACE(std::to_string(m.menu) + " As " + typed.str());
      const bool expected = m.share * as < 0.002 * m.area;
      Script s;
      s.set(m.menu == 40158 ? dlg125::kAs : dlg113::kAs, typed.str());
      const ProgramRun run = run_in_process(Script().menu(m.menu).str() + m.fields + s.str() +
                                            Script().button(dlg113::kCalculate).print(dlg::kResult).str());
      const std::string report = from_gbk(read_bytes(run.file(files_of(m.menu).report)));
      EXPECT_EQ(has(report, "%<0.20%,不满足GB50010-2010表8.5.1的最小配筋率"), expected) << report;
      EXPECT_EQ(has(run.transcript, ";配筋率不足"), expected) << run.transcript;
      named += expected ? 1 : 0;
    }
  }
  EXPECT_EQ(named, 4);
}

// GB 50010 table 8.5.1 with both its terms in 803 (250 × 500, Mq 20, Es 2.0e5: fy 435, the
// largest of the bars of that modulus): at C50 the 0.20 % is the larger (45 × 1.89 / 435
// = 0.196 %), from C55 up 45 ft/fy; As a tenth of a mm² either side of each term's area
// and at the 0.20 % (which the larger term names too). The 2.1e5 of HPB300 takes fy 270:
// at C25 45 × 1.27 / 270 = 0.212 %. Named where As falls below the larger term, worked
// here from the clause.
TEST(CrackRules, LeastRatioOfBothTerms) {
  struct Grade {
    int grade, position;  // the grade and its place in the list
    double ft;            // GB 50010 table 4.1.4-2
    int es_position;      // 2: 2.0e5, 4: 2.1e5
    double fy;
  };
  const Grade grades[] = {{50, 7, 1.89, 2, 435.0}, {55, 8, 1.96, 2, 435.0}, {60, 9, 2.04, 2, 435.0},
                          {80, 13, 2.22, 2, 435.0}, {25, 2, 1.27, 4, 270.0}};
  const double area = 250.0 * 500.0;
  int named = 0, by_term = 0;
  for (const Grade& g : grades) {
    const double least = std::max(0.002, 0.45 * g.ft / g.fy);
    const double at = std::max(area / 500.0, 0.45 * g.ft / g.fy * area);
    for (const double as : {249.9, 250.0, std::floor(at * 10.0) / 10.0, std::ceil(at * 10.0) / 10.0}) {
      std::ostringstream typed;
      typed << as;
      SCOPED_TRACE("C" + std::to_string(g.grade) + " As " + typed.str());
      const bool expected = as < at;
      Script s;
      s.pick(dlg113::kConcrete, g.position).pick(dlg113::kEs, g.es_position).set(dlg113::kAs, typed.str());
      const ProgramRun run = run_in_process(Script().menu(40067).str() + rectangle(250, 500, 40, 30, "250", "16", "20") +
                                            s.str() + Script().button(dlg113::kCalculate).print(dlg::kResult).str());
      const std::string report = from_gbk(read_bytes(run.file(files_of(40067).report)));
      const std::string book = from_gbk(read_bytes(run.file(files_of(40067).book)));
      EXPECT_EQ(has(report, ",不满足GB50010-2010表8.5.1的最小配筋率"), expected) << report;
      EXPECT_EQ(has(report, "%<45ft/fy=45×"), expected && least > 0.002) << report;
      EXPECT_EQ(has(book, "不满足GB50010-2010表8.5.1的最小配筋率"), expected) << book;
      EXPECT_EQ(has(run.transcript, ";配筋率不足"), expected) << run.transcript;
      named += expected ? 1 : 0;
      by_term += expected && least > 0.002 ? 1 : 0;
    }
  }
  EXPECT_EQ(named, 13);
  EXPECT_EQ(by_term, 12);
}

// GB 50010 8.2.1-1 in 801-805: the cover of the tension bars against deq 20, as given (c)
// and as a places the bars (a − deq/2), each at the bound and a millimetre short of it.
// 801 hides a, which places no bar of its width; 805 names its cover Cs. Worked here from
// the clause.
TEST(CrackRules, CoverOfTheBarsAgainstTheirDiameter) {
  struct Member {
    int menu;
    int a, c;
  };
  const Member members[] = {{40064, 0, 20}, {40064, 0, 19}, {40073, 30, 20}, {40073, 29, 20}, {40067, 30, 19},
                            {40067, 29, 25}, {40158, 30, 20}, {40158, 29, 30}, {40076, 30, 20}, {40076, 29, 20},
                            {40076, 30, 19}};
  int named = 0;
  for (const Member& m : members) {
    SCOPED_TRACE(std::to_string(m.menu) + " a " + std::to_string(m.a) + " c " + std::to_string(m.c));
    const double deq = 20.0;
    const bool expected = m.c < deq || (m.a > 0 && m.a - deq / 2.0 < deq);
    std::string fields;
    if (m.menu == 40076) {
      fields = Script()
                   .set(dlg114::kB, 300)
                   .set(dlg114::kH, 500)
                   .set(dlg114::kA, m.a)
                   .set(dlg114::kCs, m.c)
                   .set(dlg114::kAs, "1256")
                   .set(dlg114::kDeq, "20")
                   .set(dlg114::kL0, 4000)
                   .set(dlg114::kMq, "150")
                   .set(dlg114::kNq, "500")
                   .str();
    } else if (m.menu == 40158) {
      fields = flanged(250, 600, 500, "120", m.a, m.c, "1520", "20", "150");
    } else {
      fields = rectangle(250, 600, m.a, m.c, "1520", "20", "150");
    }
    const ProgramRun run = run_in_process(Script().menu(m.menu).str() + fields +
                                          Script().button(dlg113::kCalculate).print(dlg::kResult).str());
    const std::string report = from_gbk(read_bytes(run.file(m.menu == 40076 ? std::string("偏压构件裂缝宽度.OUT")
                                                                              : files_of(m.menu).report)));
    EXPECT_EQ(has(report, ",不满足GB50010-2010第8.2.1条"), expected) << report;
    EXPECT_EQ(has(run.transcript, "保护层不足"), expected) << run.transcript;
    named += expected ? 1 : 0;
  }
  EXPECT_EQ(named, 7);
}

// ------------------------------------------------------------------ read-back checks

// A complete set of valid fields of a module's dialog (801 hides a, which stays 40).
std::string valid_fields(int menu) {
  if (menu == 40158) return flanged(250, 600, 500, "120", 45, 35, "1520", "22", "150");
  return rectangle(250, 600, menu == 40064 ? 0 : 45, 35, "1520", "22", "150");
}

const ReadBackCase kInputCases[] = {
    {"zero load", 40067, "set 1007 0\n", {"message: 错误！: 荷载值不能≤ 0 ！"}, false},
    {"blank load", 40064, "set 1007\n", {"message: 错误！: 荷载值不能≤ 0 ！"}, false},
    {"load too wide for the file", 40073, "set 1007 1000000000\n", {"message: 错误！: 输入的荷载值太大 ！"}, false},
    {"zero deq", 40067, "set 1015 0\n", {"message: 错误！: 等效直径不能是 0 ！"}, false},
    {"deq too wide for the file", 40067, "set 1015 10000\n", {"message: 错误！: 输入的等效直径太大 ！"}, false},
    {"zero As", 40064, "set 1017 0\n", {"message: 错误！: AS不能≤ 0 ！"}, false},
    {"As too wide for the file", 40067, "set 1017 10000000\n", {"message: 错误！: 输入的AS太大 ！"}, false},
    {"b below the least", 40067, "set 1059 49\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    // The book writes b and h in four digits, c in three.
    {"h too wide for the book", 40064, "set 1086 10000\n", {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"cover too wide for the book", 40064, "set 1042 1000\n", {"message: 错误！: 输入的 c 不能大于允许值 999 mm！"}, false},
    {"C20 only informs", 40067, "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"zero cover", 40067, "set 1042 0\n", {"message: 错误！: 保护层厚度不能是 0 ！"}, false},
    // A blank cover (-999) passed the test for 0 and entered wmax as 20 mm.
    {"blank cover", 40064, "set 1042\n", {"message: 错误！: 保护层厚度不能小于 0 ！"}, false},
    {"blank a", 40067, "set 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"zero a", 40067, "set 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    // a >= h left no h0 for σsq.
    {"a equal to h", 40067, "set 1057 600\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a beyond h", 40067, "set 1057 601\n", {"message: 错误！: h不能小于 a ！"}, false},
    // 802 divides by h0 - a's = h - 2a.
    {"a at half of h", 40073, "set 1057 300\n", {"message: 错误！: h必须大于 2a ！"}, false},
    {"a just below half of h", 40073, "set 1057 299\n", {}, true},
    {"blank e0", 40073, "set 1019\n", {"message: 错误！: e0不能< 0 ！"}, false},
    {"e0 too wide for the file", 40073, "set 1019 100000\n", {"message: 错误！: 输入的e0太大 ！"}, false},
    // Values that the file keeps as 0 came back as 0 on reopening.
    {"e0 that the file keeps as 0", 40073, "set 1019 0.04\n", {"message: 错误！: 输入的e0太小 ！"}, false},
    {"As that the file keeps as 0", 40067, "set 1017 0.04\n", {"message: 错误！: AS不能≤ 0 ！"}, false},
    {"every check of 803 at once", 40067, "set 1007 0\nset 1015 0\nset 1017 0\nset 1059 0\nset 1086 0\nset 1042 0\n",
     {"message: 错误！: 荷载值不能≤ 0 ！", "message: 错误！: 等效直径不能是 0 ！", "message: 错误！: AS不能≤ 0 ！", "message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！", "message: 错误！: 保护层厚度不能是 0 ！"},
     false},

    {"zero moment of 804", 40158, "set 1007 0\n", {"message: 错误！: 荷载值不能≤ 0 ！"}, false},
    {"As of 804 too wide for the file", 40158, "set 1017 10000000000\n", {"message: 错误！: 输入的AS太大 ！"}, false},
    {"negative hf", 40158, "set 1019 -1\n",
     {"message: 错误！: Hf不能< 0 ！"}, false},
    {"hf too wide for the file", 40158, "set 1019 100000\n",
     {"message: 错误！: 输入的Hf太大 ！"}, false},
    // One flange size without the other was only named, and bf = 0 with hf > 0 gave
    // Ate = 0.5bh - b hf.
    {"flange height without width", 40158, "set 1086 0\n", {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"flange width without height", 40158, "set 1019 0\n", {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"blank flange width", 40158, "set 1086\n", {"message: 错误！: bf不能< 0 ！"}, false},
    {"no flange", 40158, "set 1086 0\nset 1019 0\n", {}, true},
    {"cover of 804 too wide for the book", 40158, "set 1042 1000\n",
     {"message: 错误！: 输入的 c 不能大于允许值 999 mm！"}, false},
    {"h of 804 too wide for the book", 40158, "set 1089 10000\n",
     {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"bf of 804 too wide for the book", 40158, "set 1086 10000\n",
     {"message: 错误！: 输入的 bf 不能大于允许值 9999 mm！"}, false},
    {"a of 804 equal to h", 40158, "set 1057 600\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"C20 in 804 only informs", 40158, "pick 1035 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).str() + valid_fields(c.menu) + c.fields +
                               Script().button(dlg113::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Cracks, kInputCases, check_read_back);

// The flange of 804 at the bound that each of its messages states, and a step either
// side, on the I section of the read-back (b 250, h 600, bf 500, hf 120): a flange as
// wide as the web (不应小于) and one as high as the section (不能大于) calculate, as
// 805 and 807 take them.
const MessageBound kBounds[] = {
    {"bf of 804 against b", dlg125::kBf, 250, 1, Refuses::Below, {"message: 错误！: b'f不应小于b！"}},
    {"hf of 804 against h", dlg125::kHf, 600, 1, Refuses::Above, {"message: 错误！: h’f不能大于h！"}},
};
const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);

void check_bound(const BoundCase& c) {
  ProgramRun run = run_program(Script().menu(40158).str() + valid_fields(40158) + c.fields +
                               Script().button(dlg125::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, files_of(40158).input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  if (c.calculated) {
    EXPECT_TRUE(has(run.transcript, "1025: 输出Wmax=")) << run.transcript;
  }
}
ZOQ_CASE_TESTS(CracksBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);

// 801 hides a and e0: the a of its input data file is still checked (the press refused
// leaves the file's bytes), and the e0 that the module sets itself (0) is kept in the
// file as the file holds it.
TEST(CracksInput, HiddenFieldsOf801) {
  const auto file = [](const char* a, const char* e0) {
    return std::string("   250,   250,") + a + ",    30,    30,     0,   1256.0,  20.00,  200000.,      180.00," + e0 +
           "\n 这是ZOQ-CRA屏幕交互输入形成的输入数据文件\n IB,IH,IA,ICS,IC,KZY,AS,DEQ,ES,MorN,E0\n";
  };
  const std::string script = "menu 40064\nprint state 1057\nprint state 1019\nbutton 1\nprint 1025\n";
  ProgramRun run = run_with_files(script, {{"zoq-0801.TXT", file("     0", "  50.0")}});
  EXPECT_TRUE(has(run.transcript, "state 1057: 3\n> print state 1019\nstate 1019: 3\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！")) << run.transcript;
  EXPECT_EQ(from_gbk(read_bytes(run.file("zoq-0801.TXT"))), file("     0", "  50.0"));
  const ProgramRun e50 = run_with_files(script, {{"zoq-0801.TXT", file("    40", "  50.0")}});
  EXPECT_FALSE(has(e50.transcript, "输入数据有误")) << e50.transcript;
  const std::vector<std::string> lines = read_lines(e50.file("zoq-0801.TXT"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "   250,   250,    40,    30,    30,     0,   1256.0,  20.00,  200000.,      180.00,  50.0");
}

// An input data file that cannot be written (a folder stands in its place) is named and
// counted, so that values that were not saved are not calculated.
class CracksDataFileTest : public KitFixture {};

TEST_F(CracksDataFileTest, IsCountedAsAnInputError) {
  kit().add_dialog_resource(dialog113());
  kit().add_dialog_resource(dialog125());
  WorkingPath path("D:\\ZOQPROJ\\");
  int ierr = -1;
  WDialogLoad(113);
  CrackVars v;
  DialogContext fill{DialogMode::Fill, 11, path, 802, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 802, ierr};
  GPDLGDCR(fill, v);
  GPDLGDCR(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGDCR(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0802.TXT ！");

  WDialogUnload();
  WDialogLoad(125);
  CrackTVars t;
  DialogContext fill_t{DialogMode::Fill, 11, path, 804, ierr};
  DialogContext read_t{DialogMode::ReadBack, 11, path, 804, ierr};
  GPDLGDCVT(fill_t, t);
  GPDLGDCVT(read_t, t);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGDCVT(read_t, t);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0804.TXT ！");
}

// ------------------------------------------------------------------ the Es list

class ModulusListTest : public KitFixture {};

TEST_F(ModulusListTest, SetterTolerancesAndGetter) {
  kit().add_dialog_resource(dialog113());
  WDialogLoad(113);
  struct {
    float es;
    int position;
  } const cases[] = {{195000.0f, 1}, {195010.1f, 1}, {194989.9f, 1}, {195010.3f, 2}, {200000.1f, 2},
                     {205000.1f, 3}, {205000.3f, 2}, {209999.9f, 4}, {210000.3f, 2}, {0.0f, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.es);
    STCOMBES(c.es, dlg113::kEs, kModulusList);
    int position = 0;
    WDialogGetMenu(dlg113::kEs, position);
    EXPECT_EQ(position, c.position);
  }
  const float values[] = {195000.0f, 200000.0f, 205000.0f, 210000.0f};
  for (int p = 1; p <= 4; ++p) {
    kit().user_pick(dlg113::kEs, p);
    float es = 0.0f;
    GTCOMBES(dlg113::kEs, kModulusList, es);
    EXPECT_EQ(es, values[p - 1]);
  }
  kit().user_pick(dlg113::kEs, 0);
  float es = 0.0f;
  GTCOMBES(dlg113::kEs, kModulusList, es);
  EXPECT_EQ(es, 200000.0f);
}

// ------------------------------------------------------------------ the dialogs

TEST(CracksDialog, DefaultsThenTheInputDataFile) {
  const std::string fields =
      "print 1059\nprint 1086\nprint 1057\nprint 1035\nprint 1036\nprint 1042\nprint 1007\nprint 1015\n"
      "print 1017\nprint 1019\nprint 1060\nprint draw 1003\n";
  ProgramRun run = run_program("menu 40073\nprint title\nprint size\n" + fields + "set 1057 50\nset 1019 120\n" +
                               "pick 1036 1\ncheck 1060 1\nbutton 1\nbutton 2\nmenu 40073\n" + fields);
  // Without a file: the defaults and their picture.
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-802矩形截面偏心受拉构件裂缝宽度计算\n> print size\nsize: 134\n> print 1059\n1059: 200\n"
                  "> print 1086\n1086: 400\n> print 1057\n1057: 40\n> print 1035\n1035: C25\n> print 1036\n"
                  "1036: 200000\n> print 1042\n1042: 30\n> print 1007\n1007: 10.00\n> print 1015\n1015: 20.00\n"
                  "> print 1017\n1017: 800.0\n> print 1019\n1019: 0.0\n> print 1060\n1060: 0\n"
                  "> print draw 1003\ndraw 1003: 7 items\n"))
      << run.transcript;
  // Reopened: the values of the file, As with two decimals, and the section with four bars.
  EXPECT_TRUE(has(run.transcript,
                  "> print 1057\n1057: 50\n> print 1035\n1035: C25\n> print 1036\n1036: 195000\n> print 1042\n"
                  "1042: 30\n> print 1007\n1007: 10.00\n> print 1015\n1015: 20.00\n> print 1017\n1017: 800.00\n"
                  "> print 1019\n1019: 120.0\n> print 1060\n1060: 1\n> print draw 1003\ndraw 1003: 7 items\n"))
      << run.transcript;
}

TEST(CracksDialog, FlangedDefaultsThenTheInputDataFile) {
  const std::string fields =
      "print 1059\nprint 1089\nprint 1086\nprint 1019\nprint 1057\nprint 1042\nprint 1007\nprint 1015\n"
      "print 1017\nprint 1036\nprint draw 1003\n";
  ProgramRun run = run_program("menu 40158\nprint title\nprint size\n" + fields +
                               "set 1007 150\nbutton 1\nbutton 2\nmenu 40158\n" + fields);
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-804工形或倒T形截面受弯构件裂缝宽度计算\n> print size\nsize: 138\n> print 1059\n1059: 250\n"
                  "> print 1089\n1089: 600\n> print 1086\n1086: 400\n> print 1019\n1019: 150.0\n> print 1057\n"
                  "1057: 40\n> print 1042\n1042: 30\n> print 1007\n1007: 10.00\n> print 1015\n1015: 20.00\n"
                  "> print 1017\n1017: 800.0\n> print 1036\n1036: 200000\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1007\n1007: 150.00\n> print 1015\n1015: 20.00\n> print 1017\n"
                                  "1017: 800.0\n> print 1036\n1036: 200000\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
}

// A change redraws the section (803 with its two bottom bars) and closes the report pane.
TEST(CracksDialog, ChangeRedrawsThePreview) {
  ProgramRun run = run_program("menu 40067\nbutton 1124\nprint size\nset 1059 300\nprint size\nprint 1025\n"
                               "print draw 1003\n");
  EXPECT_TRUE(has(run.transcript, "size: 280\n> set 1059 300\n> print size\nsize: 134\n> print 1025\n"
                                  "1025: 等待计算。。。\n> print draw 1003\ndraw 1003: 5 items\n"
                                  "  rectangle 350.00 300.00 650.00 700.00 colour 48 fill 1\n"))
      << run.transcript;
}

TEST(CracksDialog, FromTheMenuThroughCalculateToTheViewItem) {
  struct {
    int input, view;
    const char* title;
    const char* first;  // the first line of the report
  } const modules[] = {
      {40064, 40065, "查看详细结果：轴拉构件裂缝宽度.out", "|  b= 250.; h= 600; ho= 560.; c= 35mm"},
      {40073, 40074, "查看详细结果：偏拉构件裂缝宽度.out", "|  b= 250.; h= 600; ho= 555.; c= 35mm"},
      {40067, 40068, "查看详细结果：受弯构件裂缝宽度.out", "|  b= 250.; h= 600; a=45; ho= 555.; c=   35mm"},
      {40158, 40159, "查看详细结果：工形受弯构件裂缝.out",
       "|  b= 250.; h= 600; bf= 500; hf=120.0; a=45; ho= 555.; c= 35mm"},
  };
  for (const auto& m : modules) {
    SCOPED_TRACE(m.title);
    ProgramRun run = run_program(Script().menu(m.view).menu(m.input).str() + valid_fields(m.input) +
                                 Script().button(1).button(dlg::kPaneButton).raw("print size").button(2).menu(m.view)
                                     .raw("print window").raw("close child").raw("print dialog").str());
    // Before any calculation the report is missing.
    EXPECT_TRUE(has(run.transcript, std::string("message: 请重新选择路径。: 工作路径中找不到报告：") + (m.title + 21) +
                                        "！\n"))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, std::string("window: ") + m.title + "\n> print window\nwindow: " + m.title + "\n" +
                                        m.first + "\n"))
        << run.transcript;
  }
}

// The extremes that every field of 803 accepts at once (a 50 mm beam with h0 = 1 mm, As
// 0.1 mm², the least its field of the input data file keeps, deq 9999.99 mm under Mq
// 99999999 kN·m) give a width of 15 digits before the point: written in full, never as
// asterisks.
TEST(CracksBooks, ExtremesOfEveryFieldAtOnce) {
  ProgramRun run = run_program(Script().menu(40067).str() + rectangle(50, 50, 49, 1, "0.1", "9999.99", "99999999") +
                               kC30 + Script().button(dlg113::kCalculate).print(dlg::kResult).str());
  const std::string report = read_bytes(run.file(files_of(40067).report));
  const std::string book = read_bytes(run.file(files_of(40067).book));
  EXPECT_TRUE(has(run.transcript, "1025: 输出Wmax=873977190809600.0000mm")) << run.transcript;
  EXPECT_FALSE(has(report, "**")) << from_gbk(report);
  EXPECT_FALSE(has(book, "**")) << from_gbk(book);
}

}  // namespace
}  // namespace zoq::test::cracks_test
