// Modules 206 and 223 from their menu items to their files: dialog 128, the calculate
// button, the result line, the brief report, the book and the input data file, each
// compared with its golden file; the variants by the lines they change; the seismic
// flag of 206 by direct calls.
#include "columns/tension_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "columns/two_faces_dialog.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::tension_check_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book_name) {
  std::string all = run.transcript;
  for (const std::string& l : read_lines(run.file(book_name))) all += l + "\n";
  return all;
}

const ModuleFiles kFiles206{"矩形受拉构件复核.out", "zoq0206.tex", "zoq-0206.TXT"};
const ModuleFiles kFiles223{"矩形受拉杆e0复核.out", "zoq0223.tex", "zoq-0223.TXT"};

// The values typed into dialog 128 (a 40, b 400, h 600 unless the case says). List
// positions: concrete C30 3, C50 7; steel 400 2, 500 3. `axial` is N (206) or e0 (223).
struct Input {
  int module;
  int concrete, steel;
  const char *as, *asp, *axial, *m;
};

// The fields and the calculate button.
std::string fields(const Input& in) {
  Script s;
  s.set(dlg128::kB, 400)
      .set(dlg128::kH, 600)
      .set(dlg128::kA, 40)
      .pick(dlg128::kConcrete, in.concrete)
      .pick(dlg128::kSteel, in.steel)
      .set(dlg128::kAs, in.as)
      .set(dlg128::kAsp, in.asp)
      .set(dlg128::kAxial, in.axial);
  if (in.module == 206) s.set(dlg128::kMoment, in.m);
  return s.button(dlg128::kCalculate).print(dlg::kResult).print(dlg128::kReport);
}

// From the menu item on.
std::string typed(const Input& in) { return Script().menu(in.module == 206 ? 40204 : 40304).str() + fields(in); }

// The A's of 200 mm² that most cases give is 0.08 % of 400 × 600, below the 0.2 % of
// GB 50010 Table 8.5.1, which the checks say; 480 mm² meets it.
const GoldenCase kCases[] = {
    {"206-large", typed({206, 3, 2, "1300", "200", "200", "100"}),
     {"1025: 大偏拉e0=500.0mm;Nu= 320.21kN≥N满足,但不满足最小配筋率。", " e0= 500.0 mm; e= 240.0 mm; e\"= 760.0 mm,ξ=0.023",
      R"(\indent$=  0.023<\frac{2a"_s}{h_0}=\frac{2\times 40}{ 560}=  0.143$\\[9pt])"}},
    {"206-small", typed({206, 3, 2, "1300", "200", "500", "100"}),
     {" Nu=    624000.0,Nu1=    529043.5N, 取小者", "1025: 小偏心受拉e0=200.0 mm; Nu=      529.04kN"}},
    {"223-large", typed({223, 3, 2, "1300", "200", "500", ""}),
     {R"( Nu=[Fy×As×(h0-a"s)]/e"=[360.× 1300.0×( 560- 40)]/  760.0=  320.21kN)", "1025: 大偏心受拉e0=500.0 mm; Nu=      320.21kN"}},
    // 2a/h0 ≤ ξ ≤ ξb, and the failing verdict.
    {"206-middle", typed({206, 3, 2, "5000", "200", "990", "990"}),
     {"1025: 大偏拉e0=1000.0mm;Nu= 702.45kN＜N不满足,且不满足最小配筋率。"}},
    // ξ above ξb: the smaller of the two capacities, the second from (6.2.23-4).
    // Worked by hand: As 1300 mm² is 0.54 % (the least of the tension face max(0.2, 45 ×
    // 1.43/360 = 0.18) %), A's 480 mm² is 0.2 % exactly: both met, the verdict stands alone.
    {"206-large-bars-at-the-least", typed({206, 3, 2, "1300", "480", "200", "100"}),
     {"1025: 大偏拉e0=500.0mm;Nu="}},
    // The bars that 205 gives the issue's member, worked by hand: C50, N 345, M 20, e0 = 57.97
    // ≤ 260, small eccentric tension, both faces in tension, each at least max(0.2 %, 45 ×
    // 1.89 / 360 = 0.23625 %) of 240000 = 567.0 mm² (Table 8.5.1): A's 567 meets it exactly
    // (single precision found it a hair short, "ρ= 0.24%＜0.24%, 不满足"). Nu = 360 × 567 × 520 /
    // 202.03 = 525.38 kN, Nu1 = 360 × 586 × 520 / 317.97 = 345.00 kN, the smaller.
    {"206-small-at-the-least-of-45ft", typed({206, 7, 2, "586", "567", "345", "20"}),
     {"1025: 小偏心受拉e0=58.0 mm; Nu=      345.00kN\n"}},
    {"206-beyond-xi-b", typed({206, 3, 2, "10000", "200", "900", "900"}),
     {"1025: 大偏拉e0=1000.0mm;Nu= 981.03kN≥N满足,但不满足最小配筋率。"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = std::string(c.name).starts_with("223") ? kFiles223 : kFiles206;
  expect_shows(shown(run, files.book), c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), files);
}

ZOQ_GOLDEN_CASES(TensionCheck, "columns", kCases, golden_run);

// ------------------------------------------------------------------ variants

struct Variant {
  const char* name;
  Input in;
  std::vector<const char*> expect;
};

const Variant kVariants[] = {
    // e0 exactly h/2 − a is small tension; the force on the line of A's bounds nothing
    // by the moments about A's.
    {"e0 at the limit", {206, 3, 2, "1300", "200", "500", "130"},
     {R"($e_0\leq 0.5(h_0-a"_s)=0.5\times( 560- 40)= 260mm$属于小偏心受拉\\[9pt])", "e≤0, Nu=Nu1=",
      R"($e\leq0$,\ 取$N_u=N_{u1}$\\[9pt])", "1025: 小偏心受拉e0=260.0 mm; Nu=      468.00kN"}},
    {"M of nothing", {206, 3, 2, "1300", "200", "500", "0"},
     {" e0=   0.0 mm; e= 260.0 mm; e\"= 260.0 mm", "1025: 小偏心受拉e0=0.0 mm; Nu=      144.00kN"}},
    // ξ exactly ξb (As 8170.0 found by a search in single precision): the middle case.
    {"xi at xi_b", {206, 3, 2, "8170", "200", "100", "86"},
     {R"(\indent$=  0.518\geq\frac{2a"_s}{h_0}=\frac{2\times 40}{ 560}=  0.143$,\ 且$\leq\xi_b=0.518$\\[9pt])"}},
    {"grade 500", {206, 3, 3, "1300", "200", "200", "100"},
     {R"( C30 Fy= 435, F"y= 410 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482)", R"(-410.\times  200.0\times  760.0)"}},
    {"223 grade 500", {223, 3, 3, "1300", "200", "500", ""}, {R"( C30 Fy= 435, F"y= 410 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482)"}},
    {"no tension", {206, 3, 2, "1300", "200", "0", "100"}, {"1025: 受拉复核，拉力应填正数！"}},
    // A's a hair below the least of the face: the ratios printed with the decimals that tell
    // them apart (566 mm² is 0.23583 %, the least 0.23625 %).
    {"A's just short of 45 ft/fy", {206, 7, 2, "586", "566", "345", "20"},
     {R"( 一侧受拉钢筋A"s配筋率ρ= 0.2358%＜0.2362%(GB50010-2010表8.5.1), 不满足最小配筋率要求)",
      "1025: 小偏心受拉e0=58.0 mm; Nu=      345.00kN,不满足最小配筋率"}},
    {"no real xi", {206, 3, 2, "20000", "0", "990", "990"},
     {"1025: 根号下小于0, ξ无实数解", R"(根号下小于0,\ $\xi$无实数解\\[9pt])"}},
};

TEST(TensionCheckVariants, TheLinesTheyChange) {
  for (const Variant& c : kVariants) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(c.in));
    const std::string all = shown(run, c.in.module == 206 ? kFiles206.book : kFiles223.book);
    expect_shows(all, c.expect);
    EXPECT_FALSE(has(all, "****")) << all;
    EXPECT_FALSE(has(all, "nan")) << all;
    EXPECT_FALSE(has(all, "inf")) << all;
  }
}

// The seismic flag of 206 is exactly 1 (the box is hidden; the flag comes from the input
// data file): 0 and 2 check without γRE.
class SeismicTensionCheck : public KitFixture {
 protected:
  std::string check(int flag) {
    std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
    EXPECT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    EXPECT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
    EnmVars v;
    v.a = 40;
    v.b = 400;
    v.h = 600;
    v.CC = 30;
    v.JS = 400;
    v.KDZ = flag;
    v.As = 1300.0f;
    v.Asp = 1300.0f;
    v.axial = 200.0f;
    v.moment = 100.0f;
    ZOQRSLC(v);
    std::string all;
    for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\r.OUT"))) all += l + "\n";
    for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\b.tex"))) all += l + "\n";
    return all;
  }
};

TEST_F(SeismicTensionCheck, OnlyTheFlagOneDividesByGammaRE) {
  for (int flag : {0, 2}) {
    const std::string all = check(flag);
    EXPECT_TRUE(has(all, R"(kN\bullet m$,\ 非抗震设计\\[9pt])")) << all;
    EXPECT_TRUE(has(all, " 大偏拉e0=   500.0mm;Nu= 320.21kN≥N满足。")) << all;
  }
  const std::string all = check(1);
  EXPECT_TRUE(has(all, R"(kN\bullet m$,\ 抗震设计\\[9pt])")) << all;
  EXPECT_TRUE(has(all, R"($N_u=\frac{f_yA_s(h_0-a"_s)}{\gamma_{RE}e"}=\frac{360.\times 1300.0\times( 560- 40)}{0.85\times  760.0}=  376.72kN$\\[9pt])"))
      << all;
  EXPECT_TRUE(has(all, " 大偏拉e0=   500.0mm;Nu= 376.72kN≥N满足。")) << all;
}

TEST(TensionCheckDialog, FromTheMenusThroughCalculateToTheViewItems) {
  for (const auto& [module, view, title, report] :
       {std::tuple{206, 40205, "ZOQ-206矩形截面单向偏心受拉构件承载力复核", "矩形受拉构件复核.out"},
        std::tuple{223, 40305, "ZOQ-223矩形截面单偏拉杆承载力复核（已知e0求N）", "矩形受拉杆e0复核.out"}}) {
    SCOPED_TRACE(module);
    const Input in{module, 3, 2, "1300", "200", module == 206 ? "200" : "500", "100"};
    ProgramRun run = run_program(Script().menu(module == 206 ? 40204 : 40304).raw("print title").raw("print 1008").str() +
                                 fields(in) + "button 1124\nprint size\nbutton 2\nmenu " + std::to_string(view) +
                                 "\nprint window\nclose child\n");
    ASSERT_EQ(run.status, 0) << run.transcript;
    expect_shows(run.transcript, {title, module == 206 ? "1008: N拉为正/kN\n" : "1008: e0/mm\n", "size: 300\n"});
    EXPECT_TRUE(has(run.transcript, std::string("window: 查看详细结果：") + report)) << run.transcript;
  }
}

}  // namespace
}  // namespace zoq::test::tension_check_test
