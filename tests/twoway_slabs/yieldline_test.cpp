// Module 1402, the two-way slab by yield lines, from the menu item to its files: dialog
// 135, the result lines, the brief report, the book and the input data file against
// their golden files, for each slab type the dialog accepts, with given and computed
// edge moments, separate and bent-up bars.
#include "twoway_slabs/yieldline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::yieldline_test {
namespace {

constexpr int kYield = 40212;
constexpr int kView = 40213;
const ModuleFiles kFiles{"铰线法双向板设计.OUT", "zoq1402.tex", "zoq-1402.TXT"};

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// LX = LY = 4000, h 120, a 20, C30, steel 400 (the default), q 10. Radio position 2
// fixes an edge: left 1110, top 1112, right 1116, bottom 1121; KEY 1122 (2: bent-up).
#define PANEL "set 1042 4000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\nset 1007 10\n"
#define LEFT "radio 1110 2\n"
#define TOP "radio 1112 2\n"
#define RIGHT "radio 1116 2\n"
#define BOTTOM "radio 1121 2\n"
#define BENT "radio 1122 2\n"

const GoldenCase kCases[] = {
    // α 1, D = 6(LY + αLX) = 12 LY: mx = q lx²(3ly − lx)/12/D = 106666.7/48000 = 2.222.
    {"1402-four-fixed", PANEL LEFT TOP RIGHT BOTTOM,
     {"1025: mx=2.22;my=2.22;m’x=m\"x=-4.44;m’y=m\"y=-4.44kN·m", " 四边固支板mx=           2.222 kN-m"}},
    // The interior panel: 0.8 of the load's work.
    {"1402-four-fixed-interior", PANEL LEFT TOP RIGHT BOTTOM "check 1060 1\n",
     {"1025: mx=1.78;my=1.78;m’x=m\"x=-3.56;m’y=m\"y=-3.56kN·m", "0.8×        106666.664/         48000.000=   1.778kN·m"}},
    // Worked by hand: four fixed edges, m’x = -15 given on the left. The work equation
    // takes the left edge at LY|m’x| = 60000 and the other three at β: D = 2LY + 2αLX +
    // 2LY + 2αLX + 2αLX = 40000, mx = (106666.7 − 60000)/40000 = 1.167 = my; the right
    // support takes m"x = 2mx = 2.333, the top and bottom 2my = 2.333. At h0 100 (C30,
    // 360) the left strip for 15: αs = 15e6/(14.3 × 1000 × 100²) = 0.1049, ξ = 0.1111,
    // As = 441.2 (φ8@110, 457.0); the right for 2.333: αs = 0.01632, As = 65.4, held to
    // 240 and φ8@200, 251; top and bottom at h0 90: 72.8, φ8@200, 251. The results gave
    // the pair the larger ("m’x=m"x=-15.00", "A’sx=A"sx=441."), and the book named both
    // supports β mx.
    {"1402-four-fixed-left-given", PANEL LEFT TOP RIGHT BOTTOM "set 1015 -15\n",
     {"1025: mx=1.17;my=1.17;m’x=-15.00;m\"x=-2.33;m’y=m\"y=-2.33kN·m",
      "1026: Asx=240.;Asy=240.;A’sx=441.;A\"sx=251.;A’sy=A\"sy=251.mm^2",
      " Asx= 240.;Asy= 240.;A’sx= 441.;A\"sx= 251.;A’sy=A\"sy= 251.mm^2"}},
    // Left and right fixed without given moments, separate bars: the work equation
    // D = 2LY + 2αLX + 2LY + 2LY = 32000: mx = 3.333, m'x = m''x = 6.667.
    {"1402-left-right-separate", PANEL LEFT RIGHT,
     {"1025: mx=3.333;my=3.333;m\"x=   6.667;m\"y=   0.000kN·m", " =[ 106.667-    0.00]/   32.00=   3.333kN·m"}},
    // Bent-up bars: D = 4LY + 2(LY − LX/4) + 1.5αLX = 28000, as the type's own formula.
    {"1402-left-right-bent", PANEL LEFT RIGHT BENT,
     {"1025: mx=3.810;my=3.810;m\"x=   7.619;m\"y=   0.000kN·m", "        106666.664/         28000.000=   3.810kN·m"}},
    // Four simply supported edges: D = 2LY + 2αLX = 16000.
    {"1402-simply-supported", PANEL, {"1025: mx=6.667;my=6.667kN·m", "1026: Asx=240.;Asy=240.mm^2"}},
    // Worked by hand, the same with bent-up bars: their work terms Mx = (LY − LX/4) mx and
    // My = 0.75α LX mx as in every other type, D = 2 × 3000 + 1.5 × 4000 = 12000: mx =
    // 106666.7 / 12000 = 8.889 (6.667 with the separate-bar terms); Asx: αs = 8.889e6 /
    // (14.3 × 1000 × 100²) = 0.0622, ξ = 0.0642, As = 255.1; Asy with h0 90: 285.8.
    {"1402-simply-supported-bent", PANEL BENT, {"1025: mx=8.889;my=8.889kN·m", "1026: Asx=255.;Asy=286.mm^2"}},
    // ITYP 2 with the left moment given: N = R − LY|m'x| = 106666.7 − 20000.
    {"1402-left-given", PANEL LEFT "set 1015 -5\n", {"1025: mx=5.417;my=5.417;m’x=  -5.000kN·m"}},
    // ITYP 2 without it: the left edge enters with 2LY mx, D = 24000.
    {"1402-left-not-given", PANEL LEFT, {"1025: mx=4.444;my=4.444;m’x=   8.889kN·m"}},
    // ITYP 6, both given, separate bars: D = 16000, N = R − 4000·3 − 4000·2.
    {"1402-left-top-given", PANEL LEFT TOP "set 1015 -3\nset 1019 -2\n",
     {"1025: mx=5.417;my=5.417;m\"x=   0.000;m\"y=   0.000kN·m"}},
    // ITYP 12 (top simple) with bent-up bars, the bottom given: the work equation.
    {"1402-type-12-bent", PANEL LEFT RIGHT BOTTOM BENT "set 1021 -4\n",
     {"1025: mx=3.24;my=3.24;m’x=m\"x=-6.48;m\"y=-4.00kN·m"}},
    // ITYP 13 (right simple), the left given, top and bottom computed: the type's own
    // formula; the fixed bottom edge is designed.
    {"1402-type-13", PANEL LEFT TOP BOTTOM "set 1015 -6\n",
     {"1025: mx=2.58;my=2.58;m\"x=0;m’y=m\"y=-5.17kN·m", " y向支座配筋计算值A\"sy="}},
    // ITYP 15 (bottom simple), the top given.
    {"1402-type-15", PANEL LEFT TOP RIGHT "set 1019 -5\n", {"1025: mx=2.71;my=2.71;m’x=m\"x=-5.42kN·m"}},
    // α given as 0.005 counts as not given: (3000/4000)² = 0.5625, no "取输入的值" line.
    {"1402-alpha-not-given", "set 1042 3000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\nset 1007 10\n"
                             "set 1023 0.005\n" LEFT TOP RIGHT BOTTOM,
     {" 跨中my=αmx=0.563×"}},
    {"1402-alpha-given", "set 1042 3000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\nset 1007 10\n"
                         "set 1023 0.6\n" LEFT TOP RIGHT BOTTOM,
     {" 跨中my=αmx=0.600×"}},
    // Worked by hand (GB 50010 8.5.1 and 9.1.6): four fixed edges, 2000 x 2000, h 100, a 20,
    // C30 (ft 1.43), steel 400 (fy 360), q 0.001 kN/m², separate bars. α = 1, R = 0.001 ×
    // 2000² × 4000/12 = 1333.3 (×10⁻⁶), D = 6(2000 + 2000) = 24000: mx = 5.6e-5 kN·m, every
    // support moment 2mx at most 0.01 and none designed. The spans take the least area,
    // max(0.2, 45 × 1.43/360 = 0.179) % of 1000 × 100 = 200.0 mm² (φ8@250 closed up to
    // φ8@200 by 9.1.3); the four fixed edges were left with no bars at all (A’sx = A"sx = 0):
    // each support is held to the same 200.0 mm² and then to φ8@200, 251 mm²/m, as every
    // support of the two modules.
    {"1402-light-load", "set 1042 2000\nset 1057 2000\nset 1059 100\nset 1089 20\npick 1035 3\nset 1007 0.001\n"
                        LEFT TOP RIGHT BOTTOM,
     {"1026: Asx=200.;Asy=200.;A’sx=A\"sx=251.;A’sy=A\"sy=251.mm^2",
      " 算出的x向支座配筋偏小，按ρmin=max(0.2,45ft/fy)%=0.200%改配As,min=ρmin×b×h=  200.0mm^2"}},
    // Worked by hand (a short python3 calculation in single precision, from the work
    // equation and GB 50010 6.2.10 and 8.5.1, independent of the program): four fixed
    // edges, 3000 x 3600, h 200, a 20, C30, steel 400, q 8, separate bars. α = (3000/3600)²
    // = 0.6944, D = 6(LY + αLX) = 34100, R = 8 × 3000² × 7800/12 = 46800 (×10⁻⁶): mx =
    // 1.372, my = 0.953, m'x = 2.745, m'y = 1.906 kN·m. The supports compute 42.5 (h0 180)
    // and 31.2 mm² (h0 170), below ρmin = max(0.2, 45 × 1.43/360 = 0.179) % of 1000 × 200 =
    // 400.0 (GB 50010 8.5.1): each takes 400.0, φ8@120 (bars that hold it whole:
    // 50265.6/400.0 = 125.7 → 120 mm, 418.9 mm²), as the spans; they kept 251 (φ8@200)
    // before.
    {"1402-supports-at-the-minimum", "set 1042 3000\nset 1057 3600\nset 1059 200\nset 1089 20\npick 1035 3\n"
                                     "set 1007 8\n" LEFT TOP RIGHT BOTTOM,
     {"1026: Asx=400.;Asy=400.;A’sx=A\"sx=400.;A’sy=A\"sy=400.mm^2",
      " 算出的x向支座配筋偏小，按ρmin=max(0.2,45ft/fy)%=0.200%改配As,min=ρmin×b×h=  400.0mm^2",
      " x向支座配φ 8@ 120, 实配Asr= 418.9mm^2", " y向支座配筋计算值A\"sy=   31.2mm^2"}},
    // Worked by hand: the panel of the case above 150 thick. Every computed area lies
    // below 0.2 % of 1000 × 150 = 300.0 mm² (GB 50010 8.5.1), and the bars chosen for it
    // hold it: 50265.6/300 = 167.6 → φ8@160, 314.2 mm² in the spans and at the supports
    // (φ8@170, 295.7 mm², chosen for 0.985 × 300 = 295.5, fell short of it).
    {"1402-minimum-held", "set 1042 3000\nset 1057 3600\nset 1059 150\nset 1089 20\npick 1035 3\n"
                          "set 1007 8\n" LEFT TOP RIGHT BOTTOM,
     {"1026: Asx=300.;Asy=300.;A’sx=A\"sx=300.;A’sy=A\"sy=300.mm^2", " x向跨中配φ 8@ 160, 实配Asr= 314.2mm^2",
      " y向跨中配φ 8@ 160, 实配Asr= 314.2mm^2", " y向支座配φ 8@ 160, 实配Asr= 314.2mm^2"}},
    // Worked by hand: four fixed edges, 4000 x 4800, h 168, a 20, C30, steel 400, q 57.5,
    // separate bars. α = (4000/4800)² = 0.6944, D = 6(4800 + 0.6944 × 4000) = 45466.7, R =
    // 57.5 × 4000² × 10400/12 = 797333 (×10⁻⁶): mx = 17.537 kN·m; at h0 148 αs = 17.537e6 /
    // (14.3 × 1000 × 148²) = 0.05599, ξ = 0.05765, Asx = 338.9 mm², above the least area
    // 0.2 % × 1000 × 168 = 336.0 (GB 50010 8.5.1), so the computed area governs with its
    // allowance, which stops at 336.0: 0.985 × 338.9 = 333.8 gave φ8@150 (335.1 mm², below
    // 336.0); the bars for 336.0 are 50265.6/336.0 = 149.6 → φ8@140, 359.0 mm².
    {"1402-allowance-stops-at-minimum", "set 1042 4000\nset 1057 4800\nset 1059 168\nset 1089 20\npick 1035 3\n"
                                        "set 1007 57.5\n" LEFT TOP RIGHT BOTTOM,
     {" x向跨中配筋计算值Asx=  338.9mm^2", " x向跨中配φ 8@ 140, 实配Asr= 359.0mm^2"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.2.10): four fixed edges, 4000 × 4000, h 120, C30,
    // steel 400, q 60, separate bars: mx = 60 × 16 × 8/(12 × 6 × 8) = 13.33 kN·m, m' = 2mx =
    // 26.67. A support at a: h0 = 120 − a (x), 110 − a (y). At a 12: A'sx = 751.7 mm²,
    // φ10 (a ≥ 15) not covered, φ8 at 60 mm closer than 70: no bars; at a 14: αs = 26.67e6 /
    // (14.3 × 1000 × 106²) = 0.1660, ξ = 0.1827, A'sx = 769.1 ≥ 754: φ12 (a ≥ 18), φ10 (a ≥
    // 15) not covered, φ8 at 65 mm: no bars. At a 15: A'sx = 778.1 (h0 105) and A'sy = 883
    // (h0 95) take φ10@100 and φ10@80 (a − 5 = 10 ≥ 10), the spans φ8: the whole design
    // holds. The stop at a 10 names 15 at once (before: "应取a≥12mm", then at 12 "应取a≥15mm").
    {"1402-cover-below-12-named-once", "set 1042 4000\nset 1057 4000\nset 1059 120\nset 1089 10\npick 1035 3\n"
                                       "set 1007 60\n" LEFT TOP RIGHT BOTTOM,
     {"1025: a=10mm,φ8保护层不满足第8.2.1条,应取a≥15mm\n"}},
    // h 60 on a 6 m panel under 40 kN/m² (no root of the strip's equation): below the 80
    // mm of GB 50010 9.1.2, the design stops there (it went on to the root). The slab made
    // thick enough takes bars that a 15 does not cover, named with it (as below).
    {"1402-too-thin", "set 1042 6000\nset 1057 6000\nset 1059 60\nset 1089 15\npick 1035 3\nset 1007 40\n"
                      LEFT TOP RIGHT BOTTOM,
     {"1025: 板厚h= 60mm<80mm,不满足第9.1.2条,请加厚楼板！;加厚后保护层不满足8.2.1条,应取a≥21mm,h≥117mm"}},
    // No root at 80 mm: the same panel, h0 65, C30. Worked by hand: α = 1, β = 2, the
    // four-fixed panel's mx = q lx²(3ly - lx)/(12 × 6(ly + α lx)) = 40 × 36 × 12/(12 × 72)
    // = 20.0 kN·m and m' = 2mx = 40.0 kN·m; the first strip designed gives αs = 20.0e6/
    // (14.3 × 1000 × 65²) = 0.331 (a root) or 40.0e6/(14.3 × 1000 × 65²) = 0.662 (none):
    // the supports, 1 - 2αs < 0. Mended: the slab made thicker stopped at its bars' cover;
    // the top and bottom supports (h0 h - a - 10) stay within αs,max = 0.518 × (1 - 0.259) =
    // 0.384 from h0² ≥ 40e6/(14.3e3 × 0.384), h0 ≥ 86: αs 0.378, ξ 0.507, As 1730 mm², φ14,
    // a ≥ 21 (φ12 would stand 60 mm apart): h ≥ 86 + 21 + 10 = 117.
    {"1402-no-root-at-80", "set 1042 6000\nset 1057 6000\nset 1059 80\nset 1089 15\npick 1035 3\nset 1007 40\n"
                           LEFT TOP RIGHT BOTTOM,
     {"1025: 根号下小于或等于0，说明板太薄或荷载过大！;加厚后保护层不满足8.2.1条,应取a≥21mm,h≥117mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.2.10): four simply supported edges 5000 × 5000, h
    // 140, a 14, C30 (fc 14.3, αs,max 0.3836), steel 400, q 70: mx = my = q l²/24 = 72.917
    // kN·m, the y span 10 mm inside. At a 14 the x span's φ14 (As 2011.9 at h0 126) is not
    // covered (14 − 7 < 14); φ14 asks a ≥ 21, where the y span (h0 109) passes αs,max:
    // 72.917e6/(14.3e3 × 109²) = 0.429. It stays within at h0 ≥ √(72.917e6/(14.3e3 ×
    // 0.3836)) = 115.3: at h0 116, αs 0.379, ξ 0.508, As 2340.7 mm², φ14 (φ12 would stand
    // 40 mm apart), a 21: h ≥ 116 + 21 + 10 = 147. Mended: "应取a≥21mm", and at a 21 "ξ>ξb,
    // 需要加厚楼板".
    {"1402-cover-and-the-thickness", "set 1042 5000\nset 1057 5000\nset 1059 140\nset 1089 14\npick 1035 3\nset 1007 70\n",
     {"1025: x向跨中钢筋保护层不满足第8.2.1条,应取a≥21mm,h≥147mm"}},
    // Worked by hand the same way: 3500 × 3500, h 100, a 10, q 80: mx = 80 × 3.5²/24 =
    // 40.833 kN·m; φ8 asks a ≥ 12, and at h 100 no a holds the y span within αs,max (h0 ≥
    // √(40.833e6/(14.3e3 × 0.3836)) = 86.3); at h0 87, αs 0.377, ξ 0.504, As 1743 mm², φ14,
    // a 21: h ≥ 87 + 21 + 10 = 118. Mended: "应取a≥12mm", then "应取a≥21mm", then ξ > ξb.
    {"1402-cover-below-12-and-the-thickness",
     "set 1042 3500\nset 1057 3500\nset 1059 100\nset 1089 10\npick 1035 3\nset 1007 80\n",
     {"1025: a=10mm,φ8保护层不满足第8.2.1条,应取a≥21mm,h≥118mm"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(kYield).raw(c.fields).button(dlg130::kCalculate).print(dlg::kResult)
                                   .print(dlg::kResult2).print(dlg130::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("twoway_slabs", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(YieldLine, "twoway_slabs", kCases, golden_run);

// The supports against the minimum of GB 50010 8.5.1, worked by hand as the golden case
// above: its panel 150 thick takes 0.2 % of 1000 × 150 = 300.0 mm², φ8@160 (50265.6/300 =
// 167.6 → 160, 314.2 provided; the bars hold the least area whole, without the 0.985 of
// a computed one, not below 251, so no φ8@200 line); under a load that needs more
// than the minimum (4000 x 4000, h 120, q 40: m'x = m'y = 2 × 8.889 = 17.78 kN·m, As
// 529.1 at h0 100 and 598.9 at h0 90, above 240) the computed areas stay and no minimum
// line is written.
struct SupportCase {
  const char* name;
  const char* fields;
  std::vector<const char*> expect;
  std::vector<const char*> absent;
};

const SupportCase kSupports[] = {
    {"h 150 takes 300 at the supports",
     "set 1042 3000\nset 1057 3600\nset 1059 150\nset 1089 20\npick 1035 3\nset 1007 8\n" LEFT TOP RIGHT BOTTOM,
     {"1026: Asx=300.;Asy=300.;A’sx=A\"sx=300.;A’sy=A\"sy=300.mm^2", " x向支座配φ 8@ 160, 实配Asr= 314.2mm^2"},
     {"改配为$\\phi8@200$"}},
    {"a support above the minimum keeps its area", PANEL "set 1007 40\n" LEFT TOP RIGHT BOTTOM,
     {";A’sx=A\"sx=529.;A’sy=A\"sy=599.mm^2"},
     {" 算出的x向支座配筋偏小", " 算出的y向支座配筋偏小"}},
};

void check_supports(const SupportCase& c) {
  ProgramRun run = run_in_process(Script().menu(kYield).raw(c.fields).button(dlg130::kCalculate).print(dlg::kResult2));
  ASSERT_EQ(run.status, 0) << run.transcript;
  std::string all = run.transcript + from_gbk(read_bytes(run.file(kFiles.report))) +
                    from_gbk(read_bytes(run.file(kFiles.book)));
  expect_shows(all, c.expect);
  for (const char* a : c.absent) EXPECT_FALSE(has(all, a)) << a;
}
ZOQ_CASE_TESTS(YieldLineSupports, HeldToTheMinimum, kSupports, check_supports);

const ReadBackCase kInputCases[] = {
    {"top fixed alone has no equation", PANEL TOP, {"message: 提示！: 功能待开发 ！"}, false},
    {"left simply supported, the others fixed", PANEL TOP RIGHT BOTTOM, {"message: 提示！: 功能待开发 ！"}, false},
    {"Lx longer than Ly", PANEL "set 1042 5000\n", {"message: 错误！: Lx 不能大于 Ly ！"}, false},
    {"no load", PANEL "set 1007 0\n", {"message: 错误！: 荷载设计值q不能≤ 0 ！"}, false},
    // The book writes q in F6.3, the spans in four digits and the lines α in F4.2.
    {"q of 100", PANEL "set 1007 100\n", {"message: 错误！: 荷载设计值q不能大于 99.999 ！"}, false},
    {"q of 99.999", PANEL "set 1007 99.999\n", {}, true},
    {"Ly of 10 m", PANEL "set 1057 10000\n", {"message: 错误！: y向跨度不能大于9999mm ！"}, false},
    {"α of 10", PANEL "set 1023 10\n", {"message: 错误！: α不能大于 9.99 ！"}, false},
    {"negative α", PANEL "set 1023 -1\n", {"message: 错误！: α不能小于 0 ！"}, false},
    {"a positive left moment", PANEL LEFT "set 1015 0.02\n", {"message: 错误！: 板左边弯矩M’x请输入负值 ！"}, false},
    {"a tiny left moment counts as none", PANEL LEFT "set 1015 -0.005\n", {}, true},
    {"C20 with 335 only informs", PANEL "pick 1035 1\npick 1036 3\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(kYield).raw(c.fields).button(dlg130::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(YieldLine, kInputCases, check_read_back);

TEST(YieldLineDialog, TheEnteredMomentsComeBackAndTheViewItemShowsTheReport) {
  ProgramRun run = run_program(Script()
                                   .menu(kYield)
                                   .raw(PANEL LEFT TOP RIGHT BOTTOM BENT "set 1015 -2.5\nset 1023 0.7\n")
                                   .button(dlg130::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .raw("print size\n")
                                   .button(dlg130::kClose)
                                   .menu(kYield)
                                   .raw("print 1015\nprint 1023\nprint 1123\nprint 1007\nprint draw 1003\n")
                                   .button(dlg130::kClose)
                                   .menu(kView)
                                   .raw("print window\nclose child\n"));
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 330\n")) << run.transcript;
  // The calculation keeps the case's support moments to itself: the given -2.50 is
  // stored and shown again.
  EXPECT_TRUE(has(run.transcript, "1015: -2.50\n> print 1023\n1023: 0.70\n> print 1123\n1123: 1\n> print 1007\n"
                                  "1007: 10.000\n> print draw 1003\ndraw 1003: "))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：铰线法双向板设计.out\n|  双向板正截面塑性铰线法设计Lx= 4000;"))
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::yieldline_test

// The test files of a program are compiled together: its macros end with it.
#undef PANEL
#undef LEFT
#undef TOP
#undef RIGHT
#undef BOTTOM
#undef BENT
