// Modules 209 and 210 from their menu items to their files: dialog 128, the calculate
// button, the result line, the brief report, the book and the input data file, each
// compared with its golden file; the variants by the lines they change.
#include "columns/compression_check.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "columns/two_faces_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book_name) {
  std::string all = run.transcript;
  for (const std::string& l : read_lines(run.file(book_name))) all += l + "\n";
  return all;
}

const ModuleFiles kFiles209{"单偏压柱复核轴力.out", "zoq0209.tex", "zoq-0209.TXT"};
const ModuleFiles kFiles210{"单偏压柱复核弯矩.out", "zoq0210.tex", "zoq-0210.TXT"};

// The values typed into dialog 128 (a 40, b 400 unless the case says). List positions:
// concrete C30 3; steel 400 2, 500 3. `axial` is e0 (209) or N (210).
struct Input {
  int module;
  int h, lc;
  int concrete, steel;
  const char *as, *asp, *axial, *ratio;
  bool seismic = false;
};

std::string fields(const Input& in) {
  Script s;
  s.set(dlg128::kB, 400)
      .set(dlg128::kH, in.h)
      .set(dlg128::kA, 40)
      .set(dlg128::kLc, in.lc)
      .pick(dlg128::kConcrete, in.concrete)
      .pick(dlg128::kSteel, in.steel)
      .set(dlg128::kAs, in.as)
      .set(dlg128::kAsp, in.asp)
      .set(dlg128::kAxial, in.axial)
      .set(dlg128::kMoment, in.ratio);
  if (in.module == 210) s.check(dlg128::kSeismic, in.seismic);
  return s.button(dlg128::kCalculate).print(dlg::kResult).print(dlg128::kReport);
}

std::string typed(const Input& in) { return Script().menu(in.module == 209 ? 40191 : 40194).str() + fields(in); }

const ModuleFiles& files_of(int module) { return module == 209 ? kFiles209 : kFiles210; }

const GoldenCase kCases[] = {
    {"209-worked", typed({209, 600, 4000, 3, 2, "1500", "1000", "400", "0.5"}),
     {"1025: x=230.2mm, Nu=     1136.84kN", R"($\eta_{ns}=1.0$\\[9pt])"}},
    // The second-order effect considered, ζc above 1 taken as 1.
    {"209-slender", typed({209, 600, 9000, 3, 2, "1500", "1000", "400", "1.0"}),
     {R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"}},
    {"209-small", typed({209, 600, 3000, 3, 2, "1500", "1000", "50", "0.5"}), {"小偏心受压"}},
    {"209-fully-compressed", typed({209, 600, 3000, 3, 2, "1500", "1000", "10", "0.5"}), {R"(\geq\xi_yh_0=)"}},
    {"209-x-below-2a", typed({209, 600, 3000, 3, 2, "1500", "1000", "2000", "0.5"}),
     {R"($x\leq2a"_s$,\ 大偏心受压\\[9pt])"}},
    {"210-worked", typed({210, 600, 6000, 3, 2, "1500", "1000", "800", "1.0"}),
     {"1025: 大偏心受压Mu=394.93kN·m", " x=  171.33mm; e=  815.06mm; e0=  535.06mm; M=      428.05 kN-m"}},
    {"210-small", typed({210, 600, 6000, 3, 2, "1500", "1000", "2500", "1.0"}), {"是小偏心受压"}},
    {"210-seismic", typed({210, 600, 6000, 3, 2, "1500", "1500", "800", "1.0", true}),
     {R"(,\ \gamma_{RE}=0.8$\\[9pt])", R"($M_E=Ne_0/\gamma_{RE}=)"}},
    {"210-x-at-2a", typed({210, 600, 6000, 3, 2, "1500", "1000", "277.6", "1.0"}),
     {R"($x\leq 2a"_s= 80.mm$\\[9pt])"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = files_of(std::string(c.name).starts_with("209") ? 209 : 210);
  expect_shows(shown(run, files.book), c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), files);
}

ZOQ_GOLDEN_CASES(CompressionCheck, "columns", kCases, golden_run);

// ------------------------------------------------------------------ variants

struct Variant {
  const char* name;
  Input in;
  std::vector<const char*> expect;
};

const Variant kVariants[] = {
    // lc/i exactly 34 − 12 × 0.9 = 23.2 (h 1250, lc 8381): no second-order effect.
    {"209 lc/i at the limit", {209, 1250, 8381, 3, 2, "1500", "1000", "400", "0.9"},
     {R"(且$\frac{l_c}{i}=\frac{   8381}{ 361.25}= 23.20\leq 34-12(M_1/M_2)= 23.20$不考虑自身挠曲二阶效应\\[9pt])"}},
    // Cm ηns just below 1 (0.985 × 1.010): ei stays e0 + ea.
    {"209 Cm ηns below 1", {209, 600, 1873, 3, 2, "1500", "1000", "400", "0.95"},
     {R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a=)", " Cm=0.985; ηns= 1.010;"}},
    {"209 h 450, ea 20", {209, 450, 3000, 3, 2, "1500", "1000", "400", "0.5"},
     {R"(}{30},\ 20\}=   20.0mm$\\[9pt])"}},
    {"209 h 900, ea 30", {209, 900, 3000, 3, 2, "1500", "1000", "400", "0.5"},
     {R"(}{30},\ 20\}=   30.0mm$\\[9pt])"}},
    {"209 grade 500", {209, 600, 4000, 3, 3, "1500", "1000", "400", "0.5"}, {"; Fy=435.MPa; As= 1500.0"}},
    {"209 no real x", {209, 600, 4000, 3, 2, "0", "1000", "400", "0.5"},
     {R"(方程无实数解，按全截面受压计算，取$x=\xi_yh_0$\\[9pt])", R"(\geq\xi_yh_0=)"}},
    // No As and ei exactly h/2 − a: x = 2a with the force on the line of A's (e' = 0).
    {"209 force on the near bars", {209, 600, 3000, 3, 2, "0", "1000", "240", "0.5"},
     {"1025: e\"=0.0mm≤0, 轴力作用于两侧钢筋之间, 超出本方法适用范围"}},
    {"210 x below 2a", {210, 600, 6000, 3, 2, "1500", "1000", "100", "1.0"}, {R"(③计算偏心距$e"$\\[9pt])"}},
    {"210 Cm raised", {210, 600, 6000, 3, 2, "1500", "1000", "800", "-1"},
     {R"(=0.7+0.3\times-1.000=  0.400$$<0.7$,\ 取$C_m=0.7$\\[9pt])"}},
    {"210 non-seismic", {210, 600, 6000, 3, 2, "1500", "1000", "800", "1.0"}, {R"(kN$,\ 非抗震设计\\[9pt])"}},
    {"210 seismic n 0.15", {210, 600, 6000, 3, 2, "1500", "1500", "514.8", "1.0", true},
     {R"(}= 0.15,\ \gamma_{RE}=0.8$\\[9pt])"}},
    {"210 seismic n 0.149", {210, 600, 6000, 3, 2, "1500", "1500", "511.3", "1.0", true},
     {R"(}= 0.15,\ \gamma_{RE}=0.75$\\[9pt])"}},
    {"210 small with ζc above 1", {210, 600, 6000, 3, 2, "3000", "1000", "1200", "1.0"},
     {R"(>1.0$,\ 取$\zeta_c=1.0,\ M=C_m\eta_{ns}M_2$得：)"}},
    {"210 small, ei below ea", {210, 600, 6000, 3, 2, "1500", "1000", "4000", "1.0"},
     {"1025: 小偏心受压,Mu=0 kN·m, 建议按轴压计算"}},
    {"210 reverse bending within ea", {210, 600, 6000, 3, 2, "1500", "1000", "4400", "1.0"},
     {"反向弯曲", R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算\\[9pt])", "1025: 小偏心受压,Mu=0 kN·m, 建议按轴压计算",
      R"($\eta_{ns}=1.000$\\[9pt])"}},
    {"210 reverse bending beyond ea", {210, 600, 6000, 3, 2, "1500", "1000", "5000", "1.0"},
     {"反向弯曲", "1025: 小偏心受压Mu=114.47kN·m"}},
    {"210 lc/i within the limit", {210, 600, 3000, 3, 2, "1500", "1000", "800", "0.5"},
     {R"(以下仍偏安全地按$M=C_m\eta_{ns}M_2$求$M_2$\\[9pt])"}},
};

TEST(CompressionCheckVariants, TheLinesTheyChange) {
  for (const Variant& c : kVariants) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(c.in));
    const std::string all = shown(run, files_of(c.in.module).book);
    expect_shows(all, c.expect);
    EXPECT_FALSE(has(all, "****")) << all;
    EXPECT_FALSE(has(all, "nan")) << all;
    EXPECT_FALSE(has(all, "inf")) << all;
  }
}

TEST(CompressionCheckDialog, FromTheMenusThroughCalculateToTheViewItems) {
  for (const auto& [module, view, title, report] :
       {std::tuple{209, 40192, "ZOQ-209矩形截面柱单向偏心受压复核（已知e0求N）", "单偏压柱复核轴力.out"},
        std::tuple{210, 40195, "ZOQ-210矩形截面柱单向偏心受压复核（已知N求Mu）", "单偏压柱复核弯矩.out"}}) {
    SCOPED_TRACE(module);
    const Input in{module, 600, 4000, 3, 2, "1500", "1000", module == 209 ? "400" : "800", "0.5"};
    ProgramRun run = run_program(Script()
                                     .menu(module == 209 ? 40191 : 40194)
                                     .raw("print title")
                                     .raw("print 1008")
                                     .raw("print 1057")
                                     .raw("print state 1060")
                                     .str() +
                                 fields(in) + "button 1124\nprint size\nbutton 2\nmenu " + std::to_string(view) +
                                 "\nprint window\nclose child\n");
    ASSERT_EQ(run.status, 0) << run.transcript;
    expect_shows(run.transcript, {title, module == 209 ? "1008: e0/mm\n" : "1008: N（kN）\n", "1057: 3000\n",
                                  module == 209 ? "state 1060: 3\n" : "state 1060: 1\n", "size: 300\n"});
    EXPECT_TRUE(has(run.transcript, std::string("window: 查看详细结果：") + report)) << run.transcript;
  }
}

}  // namespace
}  // namespace zoq::test
