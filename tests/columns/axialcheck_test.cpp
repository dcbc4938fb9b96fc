// Module 202 from its menu item to its files: dialog 102 with the variant of the check,
// the calculate button, fields 1017 and 1025, the brief report, the book and the input
// data file compared with their golden files; the variants by the lines they change.
#include "columns/axialcheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "columns/axial_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::axialcheck_test {
namespace {

std::string shown(const ProgramRun& run, const std::string& book_name) {
  std::string all = run.transcript;
  for (const std::string& l : read_lines(run.file(book_name))) all += l + "\n";
  return all;
}

const ModuleFiles kFiles{"轴心受压柱的复核.OUT", "zoq0202.tex", "zoq-0202.TXT"};

// List positions: concrete C30 3; steel 235 1, 300 2, 335 3, 400 4, 500 5.
std::string typed(int b, int h, int l0, int steel, const char* asp) {
  return Script()
      .menu(40119)
      .set(dlg102::kB, b)
      .set(dlg102::kH, h)
      .set(dlg102::kL0, l0)
      .pick(dlg102::kConcrete, 3)
      .pick(dlg102::kSteel, steel)
      .set(dlg102::kForce, asp)
      .button(dlg102::kCalculate)
      .print(dlg102::kRatioOut)
      .print(dlg::kResult)
      .print(dlg102::kReport);
}

const GoldenCase kCases[] = {
    {"202-rectangle", typed(400, 400, 4000, 4, "2000"),
     {"1017: 1.2500", "1025: N=0.9φ(Fc×Ac+As×Fy)=2653.06kN,标准值Nk=3542.11kN"}},
    // A's/A exactly 0.03 keeps the gross area; just above, the bars come out of it.
    {"202-ratio-at-3pct", typed(400, 400, 4000, 4, "4800"), {"1017: 3.0000", "标准值Nk="}},
    // Worked by hand: 4801 / 160000 = 3.000625 %, which two decimals print as 3 % itself; the
    // line says it with the third decimal that tells it above 3 % (it said "3.00% 大于 3%").
    {"202-ratio-above-3pct", typed(400, 400, 4000, 4, "4801"),
     {" 配筋率= 3.001% 大于 3%, 截面积扣除钢筋面积计算", "1025: N=0.9φ[Fc×(Ac-As)+As×Fy]="}},
    {"202-circle", typed(0, 500, 5000, 4, "2000"), {R"(长细比$l_0/d=   5000/ 500=  10.0,\ \varphi=0.958$\\[9pt])"}},
    // Worked by hand: 600 mm² on 400 × 400 is 0.375 %, below the 0.55 % of Table 8.5.1 for
    // bars of 400: Nu = 0.9 × 0.98 × (14.3 × 160000 + 360 × 600) = 2208.53 kN, Nk = 0.882 ×
    // (20.1 × 160000 + 400 × 600) = 3048.19 kN, not met.
    // Worked by hand: 8500 mm² on 400 × 400 is 5.31 %, above the 5 % of GB 50010 9.3.1 (不宜):
    // above 3 % the bars come out of the area, Nu = 0.9 × 0.98 × (14.3 × 151500 + 360 × 8500)
    // = 4609.73 kN; the line stood in the book alone, then in the brief report too; the result
    // line says it as those of 204, 209, 210 and 215 do.
    {"202-ratio-above-5pct", typed(400, 400, 4000, 4, "8500"),
     {" 全部纵向钢筋配筋率ρ= 5.31%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%",
      "1025: N=0.9φ[Fc×(Ac-As)+As×Fy]=4609.7kN,Nk=5684.62kN,配筋率超过5%\n"}},
    // Worked by hand: 8001 / 160000 = 5.000625 % is above the 5 % of 9.3.1 by a hair that two
    // decimals hide ("ρ= 5.00%＞5%" before): the third decimal shows it, 5.001 %.
    {"202-ratio-a-hair-above-5pct", typed(400, 400, 4000, 4, "8001"),
     {" 全部纵向钢筋配筋率ρ= 5.001%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%",
      R"(全部纵向钢筋配筋率$\rho= 5.001\%>5\%$)"}},
    {"202-below-least-ratio", typed(400, 400, 4000, 4, "600"),
     {" 全部纵向钢筋配筋率ρ= 0.38%＜0.55%(GB50010-2010表8.5.1), 不满足最小配筋率要求",
      "1025: N=0.9φ(Fc×Ac+As×Fy)=2208.53kN,Nk=3048.19kN,不满足ρmin"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(AxialCheck, "columns", kCases, golden_run);

TEST(AxialCheckVariants, TheLinesTheyChange) {
  struct Variant {
    const char* name;
    std::string script;
    std::vector<const char*> expect;
  };
  const Variant variants[] = {
      // Grade 500 in compression takes 400 (GB 50010 4.2.3), its characteristic value 500.
      {"steel 500", typed(400, 400, 4000, 5, "2000"), {"400.×", "500.×", " C30; Fyk=500. N/mm^2"}},
      {"steel 235", typed(400, 400, 4000, 1, "2000"), {"210.×", "235.×"}},
      // h below b: l0 over h.
      {"h below b", typed(500, 400, 4000, 4, "2000"), {R"(长细比$l_0/b=   4000/ 400=  10.0,)"}},
      // The circle prints b = 0.
      {"circle prints b 0", typed(0, 500, 5000, 4, "2000"), {"$b=    0mm$", " B,H=     0.,   500.mm"}},
      // 8500 mm² is 5.31 % of 400 × 400: a reminder of 9.3.1 (不宜大于5%); the least is met.
      {"above 5 %", typed(400, 400, 4000, 4, "8500"),
       {R"(全部纵向钢筋配筋率$\rho= 5.31\%>5\%$,\ GB50010-2010第9.3.1条:\ 全部纵向钢筋的配筋率不宜大于5\%\\[9pt])"}},
      // 0.55 % exactly (880 mm²) meets the least.
      {"at the least", typed(400, 400, 4000, 4, "880"), {"1025: N=0.9φ(Fc×Ac+As×Fy)=2297.43kN,标准值Nk=3146.98kN\n"}},
  };
  for (const Variant& c : variants) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(c.script);
    expect_shows(shown(run, kFiles.book), c.expect);
  }
}

// The sixth value of the file is 0.0 (the ratio of the last check is not kept), and the
// next fill shows it in its field, which is an output and takes no input.
TEST(AxialCheckDialog, TheFileAndTheViewItem) {
  ProgramRun run = run_program(typed(400, 400, 4000, 4, "2000") +
                               "button 1105\nmenu 40119\nprint title\nprint 1016\nprint 1004\nprint state 1037\n"
                               "print state 1017\nprint 1017\nprint 1015\nbutton 1105\nmenu 40120\nprint window\nclose child\n");
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(read_lines(run.file(kFiles.input))[0], "   400,   400,    30,   400,  4000,   0.00");
  expect_shows(run.transcript, {"title: ZOQ-202矩形、圆形截面柱轴心受压复核\n", "1016: 纵筋面积（mm^2）\n",
                                "1004: %（输出）\n", "state 1037: 3\n", "state 1017: 2\n", "1017: 0.0000\n",
                                "1015: 2000.00\n", "window: 查看详细结果：轴心受压柱的复核.out"});
}

}  // namespace
}  // namespace zoq::test::axialcheck_test
