// Module 205 from the menu item to its files, as a user goes: dialog 128, the calculate
// button, the result line, the brief report, the book and the input data file, each
// compared with its golden file where the case is a design of its own; the variants
// that change a line or two by the lines they change.
#include "columns/tension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "columns/two_faces_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::tension_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The transcript and the book of a run, one text.
std::string shown(const ProgramRun& run, const std::string& book_name) {
  std::string all = run.transcript;
  for (const std::string& l : read_lines(run.file(book_name))) all += l + "\n";
  return all;
}

const ModuleFiles kFiles{"单偏拉非对称筋柱.OUT", "zoq0205.tex", "zoq-0205.TXT"};

// The values typed into dialog 128. List positions: concrete C25 2, C30 3, C60 9;
// steel 335 1, 400 2, 500 3, 600 4.
struct Input {
  int b, h, a;
  int concrete, steel;
  const char *n, *m, *asp;
};

std::string typed(const Input& in) {
  return Script()
      .set(dlg128::kB, in.b)
      .set(dlg128::kH, in.h)
      .set(dlg128::kA, in.a)
      .pick(dlg128::kConcrete, in.concrete)
      .pick(dlg128::kSteel, in.steel)
      .set(dlg128::kAxial, in.n)
      .set(dlg128::kMoment, in.m)
      .set(dlg128::kAsp, in.asp);
}

std::string calculated(const Input& in) {
  return Script().menu(40188).str() + typed(in) +
         Script().button(dlg128::kCalculate).print(dlg::kResult).print(dlg128::kReport).str();
}

const GoldenCase kCases[] = {
    // The issue's case, worked by hand: C50 (ft 1.89), N 345, M 20: e0 58.0 ≤ 260, small
    // eccentric tension, both faces in tension. e = 202.0, e' = 318.0; A's = 345000 × 202.03 /
    // (360 × 520) = 372.3, As = 345000 × 317.97 / 187200 = 586.0 mm². Each face at least
    // max(0.2 %, 45 × 1.89 / 360 = 0.236 %) of 240000 = 567.0 mm² (Table 8.5.1, 偏心受拉构件一侧
    // 的受拉钢筋): A's 567.0, where 480.0 (0.2 % alone) was taken.
    {"205-small-both-terms", typed({400, 600, 40, 7, 2, "345", "20", "0"}),
     {R"(1025: 小偏心受拉A"s=567.0; As=   586.0mm^2)", R"( As=   586.0; A"s=   372.3取ρmin×b×h=  567.0 mm^2)",
      R"(小偏心受拉,\ 两侧均受拉,\ 最小配筋$A_{s,min}=A"_{s,min}=  567.0mm^2$\\[9pt])"}},
    {"205-small", typed({400, 600, 40, 3, 2, "500", "100", "0"}),
     {" e0=M/N=     100000./  500.00=  200.0mm", R"(1025: 小偏心受拉A"s=480.0; As=  1228.6mm^2)",
      R"( A"s=Ne/[fy(h"0-a)]=  500000.×   60.0/[360.×( 560- 40)]=    160.3mm^2)",
      R"( As=  1228.6; A"s=   160.3取ρmin×b×h=  480.0 mm^2)"}},
    // Worked by hand: N 1500, M 60, e0 40 ≤ h/2 − a: e = 300 − 40 − 40 = 220, e' = 300;
    // A's = 1.5E6 × 220 / (360 × 520) = 1762.8 above the given 1111, which it replaces;
    // As = 1.5E6 × 300 / 187200 = 2403.8 mm²; the result names both.
    {"205-small-given-raised", typed({400, 600, 40, 3, 2, "1500", "60", "1111"}),
     {R"(1025: 小偏心受拉A"s=1762.8; As=  2403.8mm^2)"}},
    {"205-small-given-at-limit", typed({400, 600, 40, 3, 2, "500", "130", "600"}),
     {R"(1025: As=N×e"/(Fy×(h0-a))=1388.9mm^2)"}},
    {"205-large-raised-below-2a", typed({400, 600, 40, 3, 2, "200", "100", "0"}),
     {R"(1025: 大偏心受拉A"s=480.0; As=   812.0mm^2)"}},
    {"205-large-by-xi-b", typed({400, 600, 40, 3, 2, "1200", "1200", "0"}),
     {R"(1025: 大偏心受拉A"s=1065.6; As=  9008.0mm^2)"}},
    {"205-given-dropped", typed({400, 600, 40, 3, 2, "200", "100", "300"}),
     {R"(1025: 取A"s=480.0得As=Ne"/[fy(h"0-a)]=   812.0mm^2)"}},
    // The issue's case, worked by hand: e0 1000, e = 740; R = 1 − 2(2000000 × 740 − 360 × 1000 ×
    // 520)/(14.3 × 400 × 560²) = −0.4415 ≤ 0: no x. The lines said the given A's was too large;
    // a larger A's raises R. At ξb 0.518 (6.2.23-4): A's = (1480000000 − 14.3 × 400 × 560² ×
    // 0.518 × 0.741)/(360 × 520) = (1480000000 − 688525534)/187200 = 4228.0 mm², and As =
    // (14.3 × 400 × 0.518 × 560 + 360 × 4228.0 + 2000000)/360 = 14392.6 mm²: together 7.76 % of
    // b h, above 5 %: the section is too small as well, and the A's at ξb is a step, not a
    // need (typed as printed it left bars above 5 %).
    {"205-given-too-much", typed({400, 600, 40, 3, 2, "2000", "2000", "1000"}),
     {R"(1025: 截面尺寸偏小，承载力不够 !按ξ=ξb,ρ=7.76%>5%)", R"( 已知的A"s过小，致使根号下数小于0)",
      R"( 按ξ=ξb取A"s=  4228.0mm^2, 相应As= 14392.6mm^2, ρ=(As+A"s)/(b×h)= 7.76%)"}},
    // Worked by hand: N 500, M 1230, A's 500: e0 2460, e = 2200; R = 1 − 2(500000 × 2200 − 360
    // × 500 × 520)/1793792000 = −0.1220: no x. A's = (1100000000 − 688525534)/187200 =
    // 2198.047 mm², named up to the tenth that field 1019 takes, 2198.1 (2198.0 before, at
    // which x = 290.086 > ξb h0 = 290.080); As = (14.3 × 400 × 0.518 × 560 + 360 × 2198.047 +
    // 500000)/360 = 8196.0 mm², 4.33 %.
    {"205-given-need-rounded-up", typed({400, 600, 40, 3, 2, "500", "1230", "500"}),
     {R"(1025: 已知的A"s过小，致使根号下数小于0,需A"s≥2198.1mm^2)",
      R"( 按ξ=ξb需A"s≥  2198.1mm^2, 相应As=  8196.0mm^2, ρ=(As+A"s)/(b×h)= 4.33%)"}},
    // Worked by hand: the same at A's 2198.0: R = 1 − 2(1100000000 − 360 × 2198 × 520)/1793792000
    // = 0.232314, x = 560(1 − √0.232314) = 290.086 > ξb h0 = 0.518 × 560 = 290.080, which one
    // decimal prints alike ("x=290.1mm>ξbh0=290.1mm" before): two decimals tell them apart.
    {"205-given-x-a-hair-above-xib", typed({400, 600, 40, 3, 2, "500", "1230", "2198"}),
     {R"(1025: x=290.09mm>ξbh0=290.08mm,A"s配置不足，请输入A"s=0再算！)",
      R"($x=  290.09mm>\xi_bh_0=  290.08mm$,\ $A"_s$配置不足，请输入$A"_s=0$再算！\\[9pt])"}},
    // Worked by hand: N 500, M 1200, A's 500: e0 2400, e = 2140; R = 1 − 2(500000 × 2140 − 360 ×
    // 500 × 520)/1793792000 = −0.0887: no x, the given A's too small. A's = (1070000000 −
    // 688525534)/187200 = 2037.8 mm², As = (1659257.6 + 360 × 2037.8 + 500000)/360 = 8035.7 mm²,
    // 4.20 %: the section takes them.
    {"205-given-too-small", typed({400, 600, 40, 3, 2, "500", "1200", "500"}),
     {R"(1025: 已知的A"s过小，致使根号下数小于0,需A"s≥2037.8mm^2)",
      R"( 按ξ=ξb需A"s≥  2037.8mm^2, 相应As=  8035.7mm^2, ρ=(As+A"s)/(b×h)= 4.20%)"}},
    {"205-given-x-above-2a", typed({400, 600, 40, 3, 2, "800", "800", "600"}),
     {R"(1025: As=(α1×Fc×B×x+Fy×A"s+N)/Fy=  5651.4mm^2)"}},
    {"205-given-x-below-2a", typed({400, 600, 40, 3, 2, "300", "300", "600"}),
     {R"(1025: As=N×e"/(Fy×(h0-a))=2019.2mm^2)"}},
    // x comes out exactly 2a: the branch x ≥ 2a.
    {"205-given-x-at-2a", typed({400, 600, 50, 3, 2, "300", "460", "550"}),
     {R"(\indent $=  100.0mm,\ \xi=0.182$\\[9pt])", R"($x\geq 2a"_s=2\times 50= 100mm$\\[9pt])"}},
    // Worked by hand: a deep section with a large moment. e0 4000, e 3290, e' 4710;
    // A's at ξb comes out negative and is raised to 0.002bh = 900; the moment equation
    // 2145x² − 6263400x + 2829920000 = 0 gives x = 558.7 ≥ 2a', so As is taken from the
    // force equation (6.2.23-3): (14.3 × 300 × 558.7 + 360 × 900 + 1000000)/360 =
    // 10336.0 mm². The moments about A's gave 1000000 × 4710/(360 × 1420) = 9213.6,
    // 10.9 % short.
    {"205-large-raised-above-2a", typed({300, 1500, 40, 3, 2, "1000", "4000", "0"}),
     {" e0=4000.0 mm; e=3290.0 mm; e\"=4710.0 mm", "解得\\ $x=   558.7mm$",
      R"(\indent$=\frac{1.00\times14.3\times 300\times 558.7+360.\times  900.0+ 1000000.}{360.}= 10336.0mm^2$\\[9pt])",
      R"(1025: 大偏心受拉A"s=900.0; As= 10336.0mm^2)"}},
    // Worked by hand: a given A's of 500 (above 0.002bh = 480) under N 1000, M 1100:
    // e 840, R = 1 − 2(1000000 × 840 − 360 × 500 × 520)/(14.3 × 400 × 560²) = 0.1678,
    // x = 560(1 − √0.1678) = 330.6 > ξb h0 = 0.518 × 560 = 290.1: the given A's is not
    // enough, and no As follows from it (it printed As = 8530.8 before).
    {"205-given-x-above-xib", typed({400, 600, 40, 3, 2, "1000", "1100", "500"}),
     {R"(1025: x=330.6mm>ξbh0=290.1mm,A"s配置不足，请输入A"s=0再算！)",
      R"($x=  330.6mm>\xi_bh_0=  290.1mm$,\ $A"_s$配置不足，请输入$A"_s=0$再算！\\[9pt])"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(40188).str() + c.fields +
                               Script().button(dlg128::kCalculate).print(dlg::kResult).print(dlg128::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(Tension, "columns", kCases, golden_run);

// ------------------------------------------------------------------ variants

struct Variant {
  const char* name;
  Input in;
  std::vector<const char*> expect;
  const char* absent = "********";  // a text the transcript and the book must not show
};

const Variant kVariants[] = {
    // |e0| exactly h/2 − a is small eccentric tension.
    {"e0 at the limit", {400, 600, 40, 3, 2, "500", "130", "0"},
     {R"($\leq 0.5h-a_s=0.5\times  600- 40=  260mm$\\[9pt])", "属小偏心受拉", R"(1025: 小偏心受拉A"s=480.0; As=  1388.9mm^2)"}},
    // C60 (ft 2.04): each face of a small eccentric tie max(0.2 %, 45 × 2.04 / 360 = 0.255 %) of
    // 240000 = 612.0 mm², A's too (480.0 before).
    {"C60 small eccentric tension", {400, 600, 40, 9, 2, "345", "20", "0"},
     {R"(1025: 小偏心受拉A"s=612.0; As=   612.0mm^2)"}},
    {"grade 600", {400, 600, 40, 3, 4, "500", "100", "0"},
     {" C30;Fy=520 N/mm^2;Fc=14.3N/mm^2;ξb=0.447", R"(1025: 小偏心受拉A"s=480.0; As=   850.6mm^2)"}},
    {"grade 500 with A's in compression", {400, 600, 40, 3, 3, "800", "800", "600"},
     {" C30;Fy=435 N/mm^2;Fc=14.3N/mm^2;ξb=0.482", R"(-435.\times  600.0\times( 560- 40)]}{1.000\times14.3\times 400\times 560^2}})$\\[9pt])"}},
    {"C60", {400, 600, 40, 9, 2, "800", "800", "600"}, {R"(]}{0.980\times27.5\times 400\times 560^2}})$\\[9pt])"}},
    {"A's of 0 is not given", {400, 600, 40, 3, 2, "500", "100", "0"},
     {R"(1025: 小偏心受拉A"s=480.0; As=  1228.6mm^2)"}, "以下按"},
    // A formula text would name a value below the minimum: the values taken show.
    {"As raised in a given design", {400, 600, 40, 3, 2, "100", "5", "600"},
     {R"(1025: 小偏心受拉A"s=600.0; As=   480.0mm^2)", "算出的受拉侧配筋小于最小配筋，取$A_s=A_{s,min}=  480.0mm^2$"}},
    {"no tension", {400, 600, 40, 3, 2, "0", "100", "0"}, {"1025: 偏心受压要用其他菜单项计算"}},
    // The deep section of "205-large-raised-above-2a" with a given A's below 0.002bh:
    // dropped, raised to 900, and As from the force equation as there.
    {"given A's dropped, x above 2a", {300, 1500, 40, 3, 2, "1000", "4000", "500"},
     {R"(1025: 取A"s=900.0得As=(α1×Fc×B×x+Fy×A"s+N)/Fy= 10336.0mm^2)", R"( As=(α1×Fc×B×x+Fy×A"s+N)/Fy= 10336.0mm^2)"},
     R"("/[Fy(h"0-a)]=)"},
};

TEST(TensionVariants, TheLinesTheyChange) {
  for (const Variant& c : kVariants) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(calculated(c.in));
    const std::string all = shown(run, kFiles.book);
    expect_shows(all, c.expect);
    EXPECT_FALSE(has(all, c.absent)) << all;
  }
}

// The seismic flag comes from the input data file (its box is hidden in 205) and
// multiplies N by 0.85 in every formula and line.
TEST(TensionVariants, SeismicFromTheFile) {
  ProgramRun run = run_with_files(
      Script().menu(40188).button(dlg128::kCalculate).print(dlg::kResult).print(dlg128::kReport),
      {{"zoq-0205.TXT",
        "    40,   400,   600,    30,   400,     1,        0.00,        0.00,      500.00,        1,   100.000\r\n"
        " 这是ZOQ屏幕交互输入形成的输入数据文件\r\n"}});
  ASSERT_EQ(run.status, 0) << run.transcript;
  std::string book;
  for (const std::string& l : read_lines(run.file(kFiles.book))) book += l + "\n";
  expect_shows(book, {R"(mm^2$,\ 抗震设计\\[9pt])",
                      R"($A"_s=\frac{\gamma_{RE}Ne}{f_y(h_0-a"_s)}=\frac{0.85\times  500000.\times   60.00}{360.\times( 560- 40)}=  136.2mm^2$\\[9pt])",
                      R"($A_s=\frac{\gamma_{RE}Ne"}{f_y(h_0-a"_s)}=\frac{0.85\times  500000.\times  460.00}{360.\times( 560- 40)}= 1044.3mm^2$\\[9pt])"});
  expect_shows(run.transcript, {R"( A"s=γRE×N×e/[fy(h"0-a)]=0.85×  500000.×   60.0/[360.×( 560- 40)]=   136.2mm^2)",
                                R"(1025: 小偏心受拉A"s=480.0; As=  1044.3mm^2)"});
  EXPECT_EQ(read_lines(run.file(kFiles.input))[0],
            "    40,   400,   600,    30,   400,     1,        0.00,        0.00,      500.00,        1,   100.000");
}

TEST(TensionDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40188\nprint title\nprint size\nprint 1008\nprint 1004\nprint 1012\n"
                               "print state 1060\nprint state 1017\nprint state 1057\nprint draw 1003\n" +
                               typed({400, 600, 40, 3, 2, "500", "100", "0"}) +
                               "button 1123\nbutton 1124\nprint size\nset 1015 600\nprint size\nprint 1025\n"
                               "print draw 1003\nbutton 2\nmenu 40189\nprint window\nclose child\nprint dialog\n");
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript,
               {"title: ZOQ-205非对称配筋矩形截面柱单向偏心受拉计算\n", "size: 105\n", "1008: N拉为正/kN\n",
                "1004: M/kN·m\n", "1012: 内力N/kN(输入)\n", "state 1060: 3\n", "state 1017: 3\n", "state 1057: 3\n",
                "draw 1003: 7 items\n", "> print size\nsize: 300\n", "> print size\nsize: 105\n",
                "1025: 等待计算。。。\n", "window: 查看详细结果：单偏拉非对称筋柱.out\n"});
  EXPECT_TRUE(has(run.transcript, "> print draw 1003\ndraw 1003: ")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> print draw 1003\ndraw 1003: 0 items\n> button 2")) << run.transcript;
}

// Mended: 205's seismic flag (its box hidden) left blank in the file was not named; the
// press calculated the non-seismic tie and wrote the flag 0 over the blank. A blank is a
// value missing: named as the dialog opens, the press refused, the file kept.
TEST(TensionInput, ABlankSeismicFlagIsNamedAndTheFileKept) {
  std::string file = from_gbk(read_bytes(golden_folder("columns", "205-small") / "input.TXT"));
  // The sixth value, KDZ.
  size_t at = 0;
  for (int k = 0; k < 5; ++k) at = file.find(',', at) + 1;
  ASSERT_EQ(file.substr(at, 6), "     0");
  file.replace(at, 6, "      ");
  const ProgramRun run = run_with_files(Script().menu(40188).button(1123).print(1025), {{"zoq-0205.TXT", file}});
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件 zoq-0205.TXT 第 1 行缺少 KDZ！\n"), std::string::npos) << t;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件中的 KDZ 有误"), std::string::npos) << t;
  EXPECT_EQ(t.find("As="), std::string::npos) << "not calculated: " << t;
  EXPECT_EQ(read_bytes(run.file("zoq-0205.TXT")), to_gbk(file));
}
}  // namespace
}  // namespace zoq::test::tension_test
