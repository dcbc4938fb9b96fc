// Module 1401 from the menu item to its files, as a user goes: dialog 130, the result
// lines, the brief report, the book and the input data file against their golden
// files. Then the strip design and the bar choice that 1402 shares, both dialog
// routines' checks and the panel preview.
#include "twoway_slabs/twoway.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::twoway_test {
namespace {

constexpr int kElastic = 40243;  // 1401
constexpr int kView = 40244;
const ModuleFiles kFiles{"线弹性双向板设计.OUT", "zoq1401.tex", "zoq-1401.TXT"};

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The panel of the worked example: LX = LY = 4000, h 120, a 20, C30 (position 3),
// steel 400 (the default), G 5, Q 3. Radio position 2 fixes an edge.
#define PANEL "set 1042 4000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\nset 1007 5\nset 1015 3\n"
#define ALL_FIXED "radio 1110 2\nradio 1112 2\nradio 1116 2\nradio 1121 2\n"

const GoldenCase kCases[] = {
    // Item 16 at lx/ly = 1: m'x = m'y = −0.0513 × 8 × 4² = −6.566; the spans
    // 16 × (0.0211 × 6.5 + 0.0442 × 1.5) = 3.255; the span areas 91.5 and 101.9 below the
    // minimum 0.2 % × 1000 × 120 = 240; the supports 186.8 and 208.8 raised to it as well.
    // The bars hold the minimum: φ8@200 (251.3), where φ8@210 (239.4) fell short of it;
    // the supports then keep the φ8@200 line.
    {"1401-four-fixed", PANEL ALL_FIXED,
     {"1025: mx=3.26;my=3.26;m’x=m\"x=-6.57;m’y=m\"y=-6.57kN·m", "1026: Asx=240.;Asy=240.;A’sx=A\"sx=251.;A’sy=A\"sy=251.mm^2",
      " x向跨中配筋计算值Asx=   91.5mm^2", " y向支座配筋计算值A\"sy=  208.8mm^2",
      " 算出的y向支座配筋偏小，按ρmin=max(0.2,45ft/fy)%=0.200%改配As,min=ρmin×b×h=  240.0mm^2"}},
    // The same panel 150 thick, worked by hand (float32): the minimum 0.2 % × 1000 × 150 =
    // 300 (45 ft/fy = 0.179 %) exceeds φ8@200; the supports, αs = 6.5664e6 / (14.3 × 1000
    // × 130²) = 0.0272, ξ = 0.0276, A"sx = 142.3 (A"sy = 154.5 at h0 120), are raised to
    // 300 and take bars that hold it, φ8@160 (50265.6 / 300 = 167.6 → 160, 314.2), where
    // they had φ8@200 (251) and then φ8@170 (295.7, chosen for 0.985 × 300 = 295.5).
    {"1401-thick-slab", PANEL ALL_FIXED "set 1059 150\n",
     {"1026: Asx=300.;Asy=300.;A’sx=A\"sx=300.;A’sy=A\"sy=300.mm^2", " x向支座配筋计算值A\"sx=  142.3mm^2",
      " 算出的x向支座配筋偏小，按ρmin=max(0.2,45ft/fy)%=0.200%改配As,min=ρmin×b×h=  300.0mm^2",
      " x向支座配φ 8@ 160, 实配Asr= 314.2mm^2", " y向支座配筋计算值A\"sy=  154.5mm^2"}},
    // Worked by hand: C25 with grade 235 bars, h 125, a 20, the panel of four fixed edges
    // under G 4, Q 2. The least area of GB 50010 8.5.1 is 45 × 1.27/210 = 0.2721 % of 1000
    // × 125 = 340.2 mm², above every computed area; the bars chosen for it hold it:
    // 50265.6/340.2 = 147.8 → φ8@140, 359.0 mm² (φ8@150, 335.1 mm², chosen for 0.985 ×
    // 340.2 = 335.1, fell short of it).
    {"1401-minimum-held",
     "set 1042 4000\nset 1057 4000\nset 1059 125\nset 1089 20\npick 1035 2\npick 1036 1\nset 1007 4\nset 1015 2\n"
     ALL_FIXED,
     {"1026: Asx=340.;Asy=340.;A’sx=A\"sx=340.;A’sy=A\"sy=340.mm^2",
      " 算出的x向跨中配筋偏小，按ρmin=max(0.2,45ft/fy)%=0.272%改配As,min=ρmin×b×h=  340.2mm^2",
      " x向跨中配φ 8@ 140, 实配Asr= 359.0mm^2", " y向支座配φ 8@ 140, 实配Asr= 359.0mm^2"}},
    // The interior panel: supports and spans at 80 % before their design.
    {"1401-interior-panel", PANEL ALL_FIXED "check 1060 1\n",
     {"1025: mx=2.60;my=2.60;m’x=m\"x=-5.25;m’y=m\"y=-5.25kN·m", " 中间区格板，弯矩取8折得M\"x=  -5.25 ;M\"y=  -5.25 kN-m"}},
    // Four simply supported edges: 0.0442 × 8 × 16 = 5.658 kN·m, zero support moments; the
    // edges on their beams take top bars of a third of the span bars (φ8@200, 251.3), at
    // least φ8@200 (GB 50010 9.1.6).
    {"1401-simply-supported", PANEL,
     {"1025: mx=5.66;my=5.66;m’x=m\"x=0;m’y=m\"y=0kN·m", "1026: Asx=240.;Asy=240.;A’sx=A\"sx=251.;A’sy=A\"sy=251.mm^2"}},
    // Only the top edge fixed (type 3): no support across x, its area 0 and no bars; the
    // simply supported edges on their beams take the top bars of 9.1.6, φ8@200 (251).
    {"1401-top-fixed", PANEL "radio 1112 2\n",
     {" x向支座配筋计算值A\"sx=    0.0mm^2", "1026: Asx=240.;Asy=240.;A’sx=A\"sx=251.;A’sy=348.;A\"sy=251.mm^2"}},
    // Left and right fixed (type 7): the m'y column is zero.
    {"1401-left-right-fixed", PANEL "radio 1110 2\nradio 1116 2\nset 1007 10\nset 1015 6\n",
     {" y向支座配筋计算值A\"sy=    0.0mm^2"}},
    // LX 6000 > LY 4000: SM2 of 0.667 between 0.65 and 0.70, l = 4 m, y takes h0.
    {"1401-x-longer", "set 1042 6000\nset 1057 4000\nset 1059 120\nset 1089 20\npick 1035 3\nset 1007 5\nset 1015 3\n"
                      ALL_FIXED,
     {" ydx=0.667; r1= 0.65; r2= 0.70; I= 7; xm(10+i)= -0.0569; sm2= -0.0570", " x向支座配筋计算值A\"sx=  232.9mm^2"}},
    // A heavier load: the spans above the minimum.
    {"1401-heavy", "set 1042 4000\nset 1057 5000\nset 1059 120\nset 1089 20\npick 1035 3\nset 1007 15\nset 1015 10\n"
                   ALL_FIXED,
     {"1025: mx=14.62;my=9.90;m’x=m\"x=-26.56;m’y=m\"y=-22.36kN·m", "1026: Asx=429.;Asy=320.;A’sx=A\"sx=823.;A’sy=A\"sy=774.mm^2"}},
    // h 60 (h0 50 under 18 kN/m², whose supports gave ξ = 0.584 above ξb = 0.518): below
    // the 80 mm of GB 50010 9.1.2, the design stops there (it went on to ξ). The a of 10
    // below φ8's 12 is said with it (at h 80 it stopped the next press), with the a that the
    // design needs at 80: m' = 0.0513 × 18 × 4² = 14.77 kN·m on the y support (h0 80 - a -
    // 10): at a 15, αs = 14.77e6/(14.3 × 1000 × 55²) = 0.341, ξ 0.437, As 955.1 mm², φ12 by
    // the area, which a 15 does not cover (30 < 36), φ10@80 (30 ≥ 30, 80 ≥ 70 mm) does; φ8
    // would stand 50 mm apart: a ≥ 15, h ≥ 80.
    {"1401-over-reinforced", "set 1042 4000\nset 1057 4000\nset 1059 60\nset 1089 10\npick 1035 3\nset 1007 10\n"
                             "set 1015 8\n" ALL_FIXED,
     {"1025: 板厚h= 60mm<80mm,不满足第9.1.2条,请加厚楼板！;φ8保护层不满足8.2.1条,应取a≥15mm,h≥80mm", "1026: \n"}},
    // The over-reinforced support at 80 mm: h0 60 (x, the shorter span's bars outside),
    // C30 (fc 14.3), HRB400 (ξb 0.518), g 15, q 10, four fixed edges 4000 × 4000. Worked
    // by hand: m'x = 0.0513 × 25 × 4² = 20.52 kN·m, αs = 20.52e6/(14.3 × 1000 × 60²) =
    // 0.3986, ξ = 1 - √(1 - 0.7972) = 0.550 > 0.518: the design stops at the first support;
    // the span 4000/80 = 50 > 40 is reminded (9.1.2, 宜).
    {"1401-over-reinforced-at-80", "set 1042 4000\nset 1057 4000\nset 1059 80\nset 1089 20\npick 1035 3\nset 1007 15\n"
                                   "set 1015 10\n" ALL_FIXED,
     {"1025: ξ>ξb,需要加厚楼板，或提高混凝土强度等级", " ξ=0.550>ξb,需要加厚楼板，或提高混凝土强度等级"}},
    // Worked by hand: a panel 3000 × 3000 of four fixed edges, h 100, a 15, C30, steel
    // 400, G 3, Q 2. The spans: 9 × (0.0211 × 4 + 0.0442 × 1) = 1.157 kN·m, As 38.0 at h0
    // 85, below the least area 0.2 % × 1000 × 100 = 200 of 8.5.1, whose bars by the area
    // are φ8@250 (50265.6/200 = 251.3 → 250, 201.1 mm²/m): farther apart than the 200 mm
    // that 9.1.3 asks of a slab not thicker than 150 mm (不宜, a least quantity), so they
    // are closed up to φ8@200, 251.3 mm²/m, and both files say so. The supports (m' =
    // −0.0513 × 5 × 9 = −2.309 kN·m) take φ8@200 and need no word.
    {"1401-spacing-beyond-200",
     "set 1042 3000\nset 1057 3000\nset 1059 100\nset 1089 15\npick 1035 3\nset 1007 3\nset 1015 2\n" ALL_FIXED,
     {" x向跨中钢筋间距s= 250mm>200mm,按第9.1.3条受力钢筋间距的宜用上限取s= 200mm", " x向跨中配φ 8@ 200, 实配Asr= 251.3mm^2",
      " y向跨中钢筋间距s= 250mm>200mm,按第9.1.3条受力钢筋间距的宜用上限取s= 200mm"}},
    // Worked by hand: the panel 3000 × 3000 of four fixed edges, h 80, a 15, C30, steel
    // 400, G 3, Q 2. The supports m' = −0.0513 × 5 × 9 = −2.309 kN·m: x at h0 65, αs =
    // 2.309e6/(14.3 × 1000 × 65²) = 0.0382, ξ = 0.0390, A"sx = 100.6, raised to 0.2 % ×
    // 1000 × 80 = 160 (8.5.1) and to φ8@200 (251 in the result line); the bars are φ8@200,
    // 251.3 mm²/m (they were φ8@310, 162.1, for the area 160). The spans 9 × (0.0211 × 4 +
    // 0.0442 × 1) = 1.157 kN·m take the least 160: φ8@310 by the area, closed up to 200 mm
    // (GB 50010 9.1.3, a slab not thicker than 150 mm), 251.3 mm²/m.
    {"1401-thin-slab-supports",
     "set 1042 3000\nset 1057 3000\nset 1059 80\nset 1089 15\npick 1035 3\nset 1007 3\nset 1015 2\n" ALL_FIXED,
     {"1026: Asx=160.;Asy=160.;A’sx=A\"sx=251.;A’sy=A\"sy=251.mm^2", " x向支座配φ 8@ 200, 实配Asr= 251.3mm^2",
      " x向跨中钢筋间距s= 310mm>200mm,按第9.1.3条受力钢筋间距的宜用上限取s= 200mm", " y向跨中配φ 8@ 200, 实配Asr= 251.3mm^2"}},
    // Worked by hand (GB 50010 9.1.6): 5000 × 5000 simply supported on its four edge beams,
    // h 150, a 20, C30, steel 400, G 5, Q 3: mx = my = 0.0442 × 8 × 25 = 8.84 kN·m, As
    // 192.5 (h0 130) and 209.2 (h0 120), both raised to 0.2 % × 1000 × 150 = 300: φ8@160,
    // 314.2 mm²/m. Each edge takes top bars of a third of them, 104.7, at least φ8@200:
    // φ8@200, 251.3 mm²/m, reaching l0/4 = 1250 mm into the slab (A's 0 before).
    {"1401-simple-edges-on-beams",
     "set 1042 5000\nset 1057 5000\nset 1059 150\nset 1089 20\npick 1035 3\nset 1007 5\nset 1015 3\n",
     {"1026: Asx=300.;Asy=300.;A’sx=A\"sx=251.;A’sy=A\"sy=251.mm^2", " x向简支边配φ 8@ 200, 实配Asr= 251.3mm^2",
      " y向简支边板面构造钢筋(第9.1.6条)As≥Asry/3=  104.7mm^2,φ≥8,s≤200,伸入板内≥l0/4= 1250mm"}},
    // h 50 (no root of the strip's equation): below the 80 mm of GB 50010 9.1.2, the design
    // stops there (it went on to the root). The slab made thick enough takes bars that a 15
    // does not cover, named with it (as below: a ≥ 21, h ≥ 148).
    {"1401-too-thin", "set 1042 6000\nset 1057 6000\nset 1059 50\nset 1089 15\npick 1035 3\nset 1007 20\nset 1015 20\n"
                      ALL_FIXED,
     {"1025: 板厚h= 50mm<80mm,不满足第9.1.2条,请加厚楼板！;加厚后保护层不满足8.2.1条,应取a≥21mm,h≥148mm"}},
    // No root at 80 mm: h0 65, C30, g 20, q 20, four fixed edges 6000 × 6000. Worked by
    // hand: m'x = 0.0513 × 40 × 6² = 73.87 kN·m, αs = 73.87e6/(14.3 × 1000 × 65²) = 1.223,
    // 1 - 2αs < 0; the span 6000/80 = 75 > 40 is reminded in both files (9.1.2, 宜).
    // Mended: the slab made thicker stopped at its bars' cover ("板太薄", at h 146 "x向支座钢筋
    // …应取a≥21mm"). The y support (h0 = h - a - 10) at h 148, a 21, h0 117: αs = 73.87e6/
    // (14.3e3 × 117²) = 0.377, ξ 0.505 ≤ ξb 0.518, As 2346 mm², φ14 (a ≥ 1.5 × 14 = 21); at h
    // 147, h0 116: αs 0.384, ξ 0.5181 above ξb 0.5176; below a 21 neither φ14 nor φ12@40
    // (closer than 70 mm) is covered: a ≥ 21, h ≥ 148.
    {"1401-no-root-at-80", "set 1042 6000\nset 1057 6000\nset 1059 80\nset 1089 15\npick 1035 3\nset 1007 20\nset 1015 20\n"
                           ALL_FIXED,
     {"1025: 根号下小于或等于0，说明板太薄或荷载过大！;加厚后保护层不满足8.2.1条,应取a≥21mm,h≥148mm",
      " 提示：板的跨厚比l/h= 6000/ 80= 75.0>40，规范第9.1.2条双向板的跨厚比宜不大于40"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.2.10): four fixed edges 4000 × 4000, h 80, a 10,
    // C25 (fc 11.9, αs,max = 0.5176 × (1 − 0.2588) = 0.3836), steel 400 (fy 360), g 8, q 10.
    // m' = −0.0513 × 18 × 4² = −14.77 kN·m on both supports, the y support 10 mm inside (h0 =
    // h − a − 10). φ8 needs a ≥ 12. At h 80 no a holds every strip: the y support stays within
    // αs,max only at h0 ≥ √(14.77e6/(11.9e3 × 0.3836)) = 56.9, a ≤ 13, where its area (a 12:
    // αs 0.369, ξ 0.488, As 935.8 mm²) takes φ12 (a ≥ 18) or φ10@80 (a ≥ 15), φ8 standing 50
    // mm apart. At h 81, a 15: h0 56, αs 0.396 > 0.384; at h 82, a 15: h0 57, αs 0.382, ξ 0.514,
    // As 968.9 mm², φ10@80 (15 ≥ 1.5 × 10); the x support and the spans (mx 6.61 kN·m, the
    // least 164 mm²/m) hold φ8 and φ10. Mended: "应取a≥12mm", at 12 "y向支座钢筋…应取a≥18mm",
    // at 18 ξ > ξb.
    {"1401-strips-cover-and-thickness",
     "set 1042 4000\nset 1057 4000\nset 1059 80\nset 1089 10\nset 1007 8\nset 1015 10\n" ALL_FIXED,
     {"1025: a=10mm,φ8保护层不满足第8.2.1条,应取a≥15mm,h≥82mm"}},
    // Worked by hand (GB 50010 6.2.10, 8.2.1-1): four fixed edges 4000 × 4000, h 120, a 15,
    // C30 (fc 14.3), steel 400 (fy 360), g 20, q 15. m' = −0.0513 × 35 × 4² = −28.73 kN·m;
    // x support at h0 105: αs = 28.73e6/(14.3 × 1000 × 105²) = 0.1822, ξ = 0.2028, A"sx =
    // 845.8 mm²; y support at h0 95: αs = 0.2226, ξ = 0.2552, A"sy = 963.0. FDGANDS gives both
    // φ12, covered 15 − 6 = 9 < 12 mm: φ10, covered 15 − 5 = 10 (8.2.1-1), at 78540/845.8 =
    // 92.9 → 90 mm (872.7 mm²) and 78540/963.0 = 81.6 → 80 mm (981.8); they were φ12@130 and
    // φ12@110. The spans (φ8) fit their cover of 11.
    // Worked by hand (GB 50010 6.2.10, 8.2.1-1): four simple edges, 4500 × 5400, h 120, a 12,
    // C40 (fc 19.1, αs,max = 0.5176 × (1 − 0.2588) = 0.3837), steel 400 (fy 360), g 6, q 60.
    // mx = 0.0593 × 66 × 4.5² = 79.30 kN·m: at h0 108, αs = 79.30e6/(19.1e3 × 108²) = 0.356, ξ
    // = 0.463, As = 2654.4 mm², φ14, whose cover asks a ≥ 21 (φ12 stand closer than 70 mm); at
    // a 21 the span goes over-reinforced at h 120 (h0 99: αs 0.424) and up to h 125 (h0 104:
    // αs 0.3839 > 0.3837); at h 126, a 21 (h0 105): αs = 0.3766, ξ = 0.503, As = 2803.1, φ14@50;
    // y at h0 95: αs = 59.88e6/(19.1e3 × 95²) = 0.347, As = 2255.3, φ14@60; the edges' φ12
    // (a ≥ 18). Mended: "应取a≥21mm", and at a 21 "ξ>ξb,需要加厚楼板".
    {"1401-span-cover-and-the-thickness",
     "set 1042 4500\nset 1057 5400\nset 1059 120\nset 1089 12\npick 1035 5\nset 1007 6\nset 1015 60\n",
     {"1025: x向跨中钢筋保护层不满足第8.2.1条,应取a≥21mm,h≥126mm"}},
    {"1401-supports-held-by-their-cover",
     "set 1042 4000\nset 1057 4000\nset 1059 120\nset 1089 15\npick 1035 3\nset 1007 20\nset 1015 15\n" ALL_FIXED,
     {" x向支座φ12的保护层a-d/2= 15- 6.0=  9.0mm<12mm, 按第8.2.1条改配φ10", " x向支座配φ10@  90, 实配Asr= 872.7mm^2",
      " y向支座配φ10@  80, 实配Asr= 981.8mm^2"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(kElastic).raw(c.fields).button(dlg130::kCalculate).print(dlg::kResult)
                                   .print(dlg::kResult2).print(dlg130::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("twoway_slabs", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(TwoWay, "twoway_slabs", kCases, golden_run);

// The cover's stop typed in, its a and h, and the slab pressed once more: designed, no
// result line says a check not met or a stop.
TEST(TwoWayRemedies, TheSpanCoverWithTheThicknessTypedInIsDesigned) {
  std::string fields;
  for (const GoldenCase& g : kCases) {
    if (std::string(g.name) == "1401-span-cover-and-the-thickness") fields = g.fields;
  }
  ASSERT_FALSE(fields.empty());
  const ProgramRun run = run_in_process(Script().menu(kElastic).raw(fields).button(dlg130::kCalculate)
                                            .set(dlg130::kCover, 21).set(dlg130::kThickness, 126)
                                            .button(dlg130::kCalculate).print(dlg::kResult).print(dlg::kResult2));
  const std::string after = run.transcript.substr(run.transcript.rfind("> button"));
  for (const char* w : {"不满足", "ξ>ξb", "加厚", "应取", "根号下", "message:"}) {
    EXPECT_FALSE(has(after, w)) << w << "\n" << after;
  }
  EXPECT_TRUE(has(after, "1026: Asx=2803.;Asy=2255.")) << after;
}

// ------------------------------------------------------------------ the spacing of the bars

// GB 50010 9.1.3: the bars of a slab not thicker than 150 mm should stand no more than
// 200 mm apart, of a thicker one no more than 1.5 h and 250 mm. A light panel of four
// fixed edges takes the least area of 8.5.1 in its spans, max(0.2, 45 ft/fy) % of 1000 h,
// and φ8 bars for it, 10 mm short of π/4 × 8² × 1000/As rounded down; worked here from
// the clauses, the bars are closed up to the clause's spacing where the area alone
// spaced them farther apart (a demand below what φ8 at that spacing gives), with a line
// that says so, and keep the area's spacing where the demand is above it, in 1401 and in
// 1402. Either way the bars give at least the area.
struct SpacingCase {
  const char* name;
  int menu;
  int h;
  int steel;  // 300 or 400
};

const SpacingCase kSpacingCases[] = {
    {"1401 h 80", kElastic, 80, 400},    {"1401 h 100", kElastic, 100, 400},
    {"1401 h 110", kElastic, 110, 400},  {"1401 h 115", kElastic, 115, 400},
    {"1401 h 120", kElastic, 120, 400},  {"1401 h 125", kElastic, 125, 400},
    {"1401 h 130", kElastic, 130, 400},  {"1401 h 150", kElastic, 150, 400},
    {"1401 h 160", kElastic, 160, 400},  {"1401 h 100 grade 300", kElastic, 100, 300},
    {"1401 h 120 grade 300", kElastic, 120, 300}, {"1402 h 80", 40212, 80, 400},
    {"1402 h 100", 40212, 100, 400},     {"1402 h 120", 40212, 120, 400},
    {"1402 h 130", 40212, 130, 400},
};

void check_spacing(const SpacingCase& c) {
  const double fy = c.steel == 300 ? 270.0 : 360.0;
  const double least = std::max(0.2, 45.0 * 1.43 / fy) / 100.0 * 1000.0 * c.h;
  const double phi8 = 3.14159265358979 / 4.0 * 64.0 * 1000.0;
  const int by_area = 10 * static_cast<int>(phi8 / least / 10.0);
  const int limit = c.h <= 150 ? 200 : std::min(250, c.h * 3 / 2);
  const int spacing = std::min(by_area, 10 * (limit / 10));
  ASSERT_GE(phi8 / spacing, least);
  Script s;
  s.menu(c.menu).set(dlg130::kLx, 3000).set(dlg130::kLy, 3000).set(dlg130::kThickness, c.h);
  s.set(dlg130::kCover, 15).pick(dlg130::kConcrete, 3).pick(dlg130::kSteel, c.steel == 300 ? 2 : 4);
  s.set(dlg130::kLoad, c.menu == kElastic ? "3" : "5");
  if (c.menu == kElastic) s.set(dlg130::kLive, "2");
  s.raw(ALL_FIXED).button(dlg130::kCalculate);
  ProgramRun run = run_in_process(s);
  const std::string report = from_gbk(read_bytes(run.file(c.menu == kElastic ? kFiles.report : "铰线法双向板设计.OUT")));
  for (const char* dir : {"x", "y"}) {
    const std::string bars = " " + std::string(dir) + "向跨中配φ 8@ " + std::to_string(spacing) + ", 实配Asr=";
    EXPECT_TRUE(has(report, bars)) << bars << "\n" << report;
    EXPECT_EQ(has(report, std::string(dir) + "向跨中钢筋间距s=" + (by_area < 1000 ? " " : "") + std::to_string(by_area) +
                              "mm>"),
              by_area > limit)
        << report;
  }
}
ZOQ_CASE_TESTS(TwoWaySpacing, ClosedUpToTheClauseWhereWider, kSpacingCases, check_spacing);

// ------------------------------------------------------------------ GB 50010 9.1.2

// A cast two-way slab "不应小于" 80 mm: below it both modules stop, said in the result
// line; its shorter span "宜" be at most 40 times its thickness: beyond it a reminder in
// both files, the design going on. At 79 and 80 mm, and spans of 40 h and 40 h + 1 (four
// fixed edges, C30, a 15, a light load that the slab carries). The expectation is formed
// here from the clause.
struct SizeCase {
  const char* name;
  int menu;
  int h, lx, ly;
};

const SizeCase kSizes[] = {
    {"1401 h 79", kElastic, 79, 3000, 3000},        {"1401 h 80", kElastic, 80, 3000, 3000},
    {"1401 span 40 h", kElastic, 100, 4000, 5000},  {"1401 span 40 h + 1", kElastic, 100, 4001, 5000},
    {"1401 longer x", kElastic, 100, 6000, 4001},   {"1402 h 79", 40212, 79, 3000, 3000},
    {"1402 h 80", 40212, 80, 3000, 3000},           {"1402 span 40 h", 40212, 100, 4000, 5000},
    {"1402 span 40 h + 1", 40212, 100, 4001, 5000},
};

void check_size(const SizeCase& c) {
  Script s;
  s.menu(c.menu).set(dlg130::kLx, c.lx).set(dlg130::kLy, c.ly).set(dlg130::kThickness, c.h);
  s.set(dlg130::kCover, 15).pick(dlg130::kConcrete, 3).set(dlg130::kLoad, "2");
  if (c.menu == kElastic) s.set(dlg130::kLive, "1");
  s.raw(ALL_FIXED).button(dlg130::kCalculate).print(dlg::kResult).print(dlg::kResult2);
  const ProgramRun run = run_in_process(s);
  const std::string report = from_gbk(read_bytes(run.file(c.menu == kElastic ? kFiles.report : "铰线法双向板设计.OUT")));
  const std::string book = from_gbk(read_bytes(run.file(c.menu == kElastic ? kFiles.book : "zoq1402.tex")));
  const bool stops = c.h < 80;
  const bool reminded = !stops && std::min(c.lx, c.ly) > 40 * c.h;
  EXPECT_EQ(has(run.transcript, "1025: 板厚h= " + std::to_string(c.h) + "mm<80mm,不满足第9.1.2条,请加厚楼板！"), stops)
      << run.transcript;
  EXPECT_EQ(has(run.transcript, "1026: Asx="), !stops) << run.transcript;
  EXPECT_EQ(has(report, " 提示：板的跨厚比l/h="), reminded) << report;
  EXPECT_EQ(has(book, "提示：板的跨厚比$l/h="), reminded) << book;
  EXPECT_TRUE(has(book, "\\end{document}")) << book;
}
ZOQ_CASE_TESTS(TwoWaySize, ThicknessAndSpanOf9_1_2, kSizes, check_size);

// ------------------------------------------------------------------ GB 50010 8.2.1-1

// The cover a − d/2 of a slab's bars not less than d: the least bars, 8 mm, need a ≥ 12
// (both modules stop below it, naming it); a bar that the cover does not hold gives way to
// more bars of a smaller diameter, no closer than 70 mm (or than FDGANDS's own), and
// where none does the design stops with the a that FDGANDS's bars need. Worked out here
// from the clause, over areas and a's either side of each diameter's limit.
struct CoverCase {
  const char* name;
  int menu;
  int a;
};

const CoverCase kCoverCases[] = {
    {"1401 a 11", kElastic, 11}, {"1401 a 12", kElastic, 12}, {"1402 a 11", 40212, 11}, {"1402 a 12", 40212, 12}};

void check_cover(const CoverCase& c) {
  Script s;
  s.menu(c.menu).set(dlg130::kLx, 3000).set(dlg130::kLy, 3000).set(dlg130::kThickness, 100);
  s.set(dlg130::kCover, c.a).pick(dlg130::kConcrete, 3).set(dlg130::kLoad, "3");
  if (c.menu == kElastic) s.set(dlg130::kLive, "2");
  s.raw(ALL_FIXED).button(dlg130::kCalculate).print(dlg::kResult).print(dlg::kResult2);
  const ProgramRun run = run_in_process(s);
  const bool stops = 2 * c.a < 3 * 8;
  EXPECT_EQ(has(run.transcript, "1025: a=" + std::to_string(c.a) + "mm,φ8保护层不满足第8.2.1条,应取a≥12mm"), stops)
      << run.transcript;
  EXPECT_EQ(has(run.transcript, "1026: Asx="), !stops) << run.transcript;
}
ZOQ_CASE_TESTS(TwoWayCover, LeastBarsCoveredAtLeastTheirDiameter, kCoverCases, check_cover);

TEST(TwoWayRoutines, BarsThatTheirCoverHolds) {
  for (int a = 12; a <= 24; ++a) {
    for (float as = 100.0f; as < 3000.0f; as += 7.3f) {
      SCOPED_TRACE(std::to_string(a) + " " + std::to_string(as));
      float area = as;
      int wanted = 0, wanted_s = 0;
      FDGANDS(area, wanted, wanted_s);
      const FittedBars f = fitted_bars(as, a);
      EXPECT_EQ(f.wanted, wanted);
      if (2 * a >= 3 * wanted) {
        // FDGANDS's bars fit: they stay.
        EXPECT_TRUE(f.fits);
        EXPECT_EQ(f.id, wanted);
        EXPECT_EQ(f.is, wanted_s);
        continue;
      }
      // The largest smaller diameter that a holds, at the spacing of the area.
      int d = 0, s = 0;
      for (int each : {8, 10, 12}) {
        if (each < wanted && 2 * a >= 3 * each) d = each;
      }
      if (d > 0) s = 10 * static_cast<int>(0.7854f * static_cast<float>(d * d) * 1000.0f / as / 10.0f);
      const bool fits = d > 0 && s >= std::min(70, wanted_s);
      EXPECT_EQ(f.fits, fits);
      if (!fits) continue;
      EXPECT_EQ(f.id, d);
      EXPECT_EQ(f.is, s);
      EXPECT_GE(static_cast<double>(a) - f.id / 2.0, static_cast<double>(f.id));
      EXPECT_GE(bar_area(f.id, f.is), as);
    }
  }
}

// ------------------------------------------------------------------ what the bars provide

// Over a spread of both modules (thin and thick slabs, light and heavy loads, fixed and
// simply supported edges, square and long panels), each bars line of the brief report
// gives at least every area that the lines since the bars before it require (the
// computed area, the least of 8.5.1, the third of the span bars of 9.1.6), and stands
// no farther apart than a spacing that those lines name (9.1.3, 9.1.6). The areas of the
// result line are held by bars too.
double number_after(const std::string& line, const std::string& key) {
  const size_t at = line.rfind(key);
  return at == std::string::npos ? -1.0 : std::strtod(line.c_str() + at + key.size(), nullptr);
}

void expect_bars_cover_requirements(const std::string& report, const std::string& result, const std::string& what) {
  double required = 0.0, provided_most = 0.0;
  int limit = 100000, strips = 0;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("配φ") != std::string::npos && line.find("实配Asr=") != std::string::npos) {
      // GB 50010 8.2.1-1: the cover a − d/2 of the bars not less than d (a 20 here).
      const double d = number_after(line, "配φ");
      EXPECT_GE(20.0 - d / 2.0, d) << what << "\n" << line << "\n" << report;
      const int spacing = static_cast<int>(number_after(line, "@"));
      const double provided = number_after(line, "实配Asr=");
      EXPECT_GE(provided + 0.05, required) << what << "\n" << line << "\n" << report;
      EXPECT_LE(spacing, limit) << what << "\n" << line << "\n" << report;
      provided_most = std::max(provided_most, provided);
      required = 0.0;
      limit = 100000;
      ++strips;
    } else if (line.find("配筋计算值") != std::string::npos || line.find("改配As,min=") != std::string::npos ||
               line.find("/3=") != std::string::npos) {
      const size_t unit = line.find("mm^2");
      const size_t eq = line.rfind('=', unit);
      required = std::max(required, std::strtod(line.c_str() + eq + 1, nullptr));
      if (line.find("s≤200") != std::string::npos) limit = 200;
    } else if (line.find("取s=") != std::string::npos) {
      limit = static_cast<int>(number_after(line, "取s="));
    }
  }
  EXPECT_GE(strips, 2) << what << "\n" << report;
  std::istringstream values(result.substr(result.find(':') + 1));
  for (std::string item; std::getline(values, item, ';');) {
    const size_t eq = item.rfind('=');
    if (eq != std::string::npos) {
      EXPECT_LE(std::strtod(item.c_str() + eq + 1, nullptr), provided_most + 0.5) << what << result;
    }
  }
}

TEST(TwoWaySpread, TheBarsGiveWhatTheReportAsks) {
  struct Edges {
    const char* name;
    const char* radios;
  };
  const Edges edges[] = {{"four fixed", ALL_FIXED},
                         {"four simply supported", ""},
                         {"left fixed", "radio 1110 2\n"},
                         {"left and right fixed", "radio 1110 2\nradio 1116 2\n"},
                         {"all but the top fixed", "radio 1110 2\nradio 1116 2\nradio 1121 2\n"}};
  for (int module : {kElastic, 40212}) {
    for (int h : {80, 100, 130, 150, 180}) {
      for (const char* load : {"2", "12"}) {
        for (const Edges& e : edges) {
          for (int ly : {3000, 6000}) {
            const std::string what = std::to_string(module) + " h " + std::to_string(h) + " load " + load + " " +
                                     e.name + " ly " + std::to_string(ly);
            Script s;
            s.menu(module).set(dlg130::kLx, 3000).set(dlg130::kLy, ly).set(dlg130::kThickness, h);
            s.set(dlg130::kCover, 20).pick(dlg130::kConcrete, 3).set(dlg130::kLoad, load);
            if (module == kElastic) s.set(dlg130::kLive, load);
            s.raw(e.radios).button(dlg130::kCalculate).print(dlg::kResult2);
            ProgramRun run = run_in_process(s);
            const std::string report =
                from_gbk(read_bytes(run.file(module == kElastic ? kFiles.report : "铰线法双向板设计.OUT")));
            const size_t at = run.transcript.find("1026: ");
            ASSERT_NE(at, std::string::npos) << what << run.transcript;
            const std::string result = run.transcript.substr(at, run.transcript.find('\n', at) - at);
            if (result.find("Asx=") == std::string::npos) continue;  // a stop: no bars
            expect_bars_cover_requirements(report, result, what);
          }
        }
      }
    }
  }
}

// ------------------------------------------------------------------ shared routines

// The bars give the whole area (GB 50010 6.2.10); it was reduced by 0.985 first, and
// 1202.1 took φ14 (for 1184.07), 240 φ8@210 (239.4 mm²/m).
TEST(TwoWayRoutines, BarsForTheWholeArea) {
  struct Row {
    float as;
    int id, is;
  };
  // 1184 takes φ14 at 10⌊153938/1184/10⌋, 1183.9 φ12 at 10⌊113097/1183.9/10⌋.
  for (const Row& r : {Row{1202.1f, 14, 120}, Row{1184.0f, 14, 130}, Row{1183.9f, 12, 90}, Row{600.0f, 10, 130},
                       Row{240.0f, 8, 200}, Row{255.1f, 8, 190}}) {
    float as = r.as;
    int id = 0, is = 0;
    FDGANDS(as, id, is);
    EXPECT_FLOAT_EQ(as, r.as);
    EXPECT_EQ(id, r.id) << r.as;
    EXPECT_EQ(is, r.is) << r.as;
    EXPECT_GE(0.7854f * static_cast<float>(id * id) * 1000.0f / static_cast<float>(is), r.as) << r.as;
  }
}

TEST(TwoWayRoutines, StripDesignStops) {
  float as = -1.0f;
  int ierr = -1;
  // 100 kN·m on h0 50: 1 − 2αs ≤ 0.
  PLAS(30, 400, 50.0f, 100.0f, as, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(as, -1.0f);
  // 14.77 kN·m on h0 50: αs 0.413, ξ 0.584 > ξb 0.518.
  PLAS(30, 400, 50.0f, 14.77f, as, ierr);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(as, -1.0f);
  // A negative moment is designed by its magnitude.
  PLAS(30, 400, 100.0f, -6.566f, as, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(as, 186.8f, 0.05f);
}

class TwoWayDialog : public KitFixture {
 protected:
  void load(int dialog) {
    kit().add_dialog_resource(dialog130());
    kit().add_dialog_resource(dialog135());
    WDialogLoad(dialog);
  }
  const FieldValue& field(int id) { return kit().current_dialog()->fields.at(id); }
  WorkingPath path{"D:\\ZOQPROJ\\"};
  void yield_line_dialog(DialogMode mode, int& ierr, TwppVars& v) {
    DialogContext c{mode, 11, path, 1402, ierr};
    GPDLGTWPP(c, v);
  }
};

TEST_F(TwoWayDialog, BeamWidthList) {
  load(130);
  STCOMBMB(240, dlg130::kBeamX, kBeamWidthList);
  EXPECT_EQ(field(dlg130::kBeamX).selected, 4);
  int w = 0;
  GTCOMBMB(dlg130::kBeamX, kBeamWidthList, w);
  EXPECT_EQ(w, 240);
  STCOMBMB(170, dlg130::kBeamX, kBeamWidthList);
  EXPECT_EQ(field(dlg130::kBeamX).selected, 1);
  kit().user_pick(dlg130::kBeamX, 0);
  GTCOMBMB(dlg130::kBeamX, kBeamWidthList, w);
  EXPECT_EQ(w, 160);
}

// Dialog 135's checks: the slab types without an equation, the edge moments.
TEST_F(TwoWayDialog, TheYieldLineDialogRefusesTypesWithoutAnEquation) {
  load(135);
  TwppVars v;
  int ierr = 0;
  yield_line_dialog(DialogMode::Fill, ierr, v);
  WDialogPutString(dlg135::kLoad, "10");
  struct Row {
    int kl, ku, kr, kd;
    bool accepted;
  };
  for (const Row& r : {Row{0, 1, 0, 0, false}, Row{0, 1, 1, 1, false}, Row{1, 1, 1, 1, true}, Row{1, 0, 1, 1, true},
                       Row{0, 0, 0, 0, true}, Row{1, 1, 0, 1, true}}) {
    WDialogPutRadioButton(r.kl == 1 ? dlg130::kLeftFixed : dlg130::kLeftSimple);
    WDialogPutRadioButton(r.ku == 1 ? dlg130::kTopFixed : dlg130::kTopSimple);
    WDialogPutRadioButton(r.kr == 1 ? dlg130::kRightFixed : dlg130::kRightSimple);
    WDialogPutRadioButton(r.kd == 1 ? dlg130::kBottomFixed : dlg130::kBottomSimple);
    const size_t before = kit().message_log().size();
    yield_line_dialog(DialogMode::ReadBack, ierr, v);
    EXPECT_EQ(ierr == 0, r.accepted) << r.kl << r.ku << r.kr << r.kd;
    if (!r.accepted) {
      ASSERT_GT(kit().message_log().size(), before);
      EXPECT_EQ(kit().message_log()[before], std::make_pair(std::string("提示！"), std::string("功能待开发 ！")));
    }
  }
}

TEST_F(TwoWayDialog, TheYieldLineDialogTakesGivenMomentsOnFixedEdgesOnly) {
  load(135);
  TwppVars v;
  int ierr = 0;
  yield_line_dialog(DialogMode::Fill, ierr, v);
  WDialogPutString(dlg135::kLoad, "10");
  WDialogPutRadioButton(dlg130::kLeftFixed);
  WDialogPutString(dlg135::kLeftMoment, "-0.005");
  yield_line_dialog(DialogMode::ReadBack, ierr, v);
  EXPECT_EQ(ierr, 0);
  WDialogPutString(dlg135::kLeftMoment, "0.02");
  yield_line_dialog(DialogMode::ReadBack, ierr, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("板左边弯矩M’x请输入负值 ！");
  WDialogPutString(dlg135::kLeftMoment, "0");
  WDialogPutString(dlg135::kTopMoment, "-3");
  yield_line_dialog(DialogMode::ReadBack, ierr, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("上边简支，其上不能作用弯矩 ！");
  WDialogPutString(dlg135::kTopMoment, "");
  yield_line_dialog(DialogMode::ReadBack, ierr, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("支座弯矩不能是空白，未给出时填 0 ！");
  // Lx longer than Ly is refused here, not in 1401.
  WDialogPutString(dlg135::kTopMoment, "0");
  WDialogPutString(dlg130::kLx, "3000");
  yield_line_dialog(DialogMode::ReadBack, ierr, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("Lx 不能大于 Ly ！");
}

// ------------------------------------------------------------------ read-back checks of 1401

const ReadBackCase kInputCases[] = {
    {"top fixed alone is a type of 1401", PANEL "radio 1112 2\n", {}, true},
    {"interior panel without four fixed edges", PANEL "check 1060 1\n",
     {"message: 错误！: 非四周固支板，不能是“中间区格板” ！"}, false},
    {"C20 with 335 only informs", PANEL "pick 1035 1\npick 1036 3\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"steel 400 in C20", PANEL "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"span ratio below 0.5", PANEL "set 1042 1900\n", {"message: 错误！: 短跨与长跨之比不能小于0.5 ！"}, false},
    {"span ratio of 0.5", PANEL "set 1042 2000\n", {}, true},
    {"x span of 199", PANEL "set 1042 199\n", {"message: 错误！: x向跨度不能小于200mm ！"}, false},
    {"blank g", PANEL "set 1007\n", {"message: 错误！: 恒荷载设计值g不能小于 0 ！"}, false},
    {"negative q", PANEL "set 1015 -1\n", {"message: 错误！: 活荷载设计值q不能小于 0 ！"}, false},
    // GB 50010 3.3.2: a design is made for a load, and the slab's own weight is one; a
    // panel without load is refused, as 1402 refuses q of 0 (it was designed with the
    // least steel). A dead load alone, or a live load alone, is designed.
    {"no load", PANEL "set 1007 0\nset 1015 0\n", {"message: 错误！: 荷载设计值g+q不能是 0 ！"}, false},
    {"a dead load alone", PANEL "set 1007 0.01\nset 1015 0\n", {}, true},
    {"a live load alone", PANEL "set 1007 0\nset 1015 0.01\n", {}, true},
    // The book writes g and q in F6.3, the spans in four digits, h in three and a in two.
    {"g of 100", PANEL "set 1007 100\n", {"message: 错误！: 恒荷载设计值g不能大于 99.999 ！"}, false},
    {"q of 100", PANEL "set 1015 100\n", {"message: 错误！: 活荷载设计值q不能大于 99.999 ！"}, false},
    {"g that the dialog shows as 0.00", PANEL "set 1007 0.001\n", {"message: 错误！: 恒荷载设计值g太小 ！"}, false},
    {"x span of 10 m", PANEL "set 1042 10000\nset 1057 9000\n", {"message: 错误！: x向跨度不能大于9999mm ！"}, false},
    {"slab of 1 m", PANEL "set 1059 1000\n", {"message: 错误！: 板厚不能大于999mm ！"}, false},
    {"a of 100", PANEL "set 1059 300\nset 1089 100\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能大于 99 mm！"}, false},
    {"slab of 49", PANEL "set 1059 49\n", {"message: 错误！: 板厚不能小于50mm ！"}, false},
    {"a of zero", PANEL "set 1089 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", PANEL "set 1089\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"no depth left for the longer span", PANEL "set 1059 100\nset 1089 90\n", {"message: 错误！: 板厚h减a须大于10mm ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(kElastic).raw(c.fields).button(dlg130::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(TwoWay, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

// A first entry refused: the spans that the ratio check refuses are not saved and come
// back empty; the values accepted come back as typed. The default a is 20 mm, whose cover
// a − d/2 holds bars up to 12 mm (GB 50010 8.2.1-1; the 10 mm before left φ8 a cover of 6).
TEST(TwoWayDialogRuns, DefaultsWithTheirPreviewThenTheAcceptedValuesComeBack) {
  ProgramRun run = run_program(
      "menu 40243\nprint size\nprint 1042\nprint 1057\nprint 1059\nprint 1089\nprint 1035\nprint 1036\nprint 1037\n"
      "print 1039\nprint 1007\nprint 1015\nprint 1110\nprint draw 1003\n"
      PANEL "set 1042 1900\nradio 1116 2\nbutton 1104\nbutton 1105\nmenu 40243\nprint 1042\nprint 1120\nprint 1007\n"
      PANEL "radio 1116 2\nbutton 1104\nbutton 1105\nmenu 40243\nprint 1042\nprint 1120\nprint 1007\n");
  EXPECT_TRUE(has(run.transcript, "size: 140\n> print 1042\n1042: 2000\n> print 1057\n1057: 2000\n> print 1059\n1059: 100\n"
                                  "> print 1089\n1089: 20\n> print 1035\n1035: C25\n> print 1036\n1036: 400\n"
                                  "> print 1037\n1037: 200\n> print 1039\n1039: 200\n> print 1007\n1007: 0.00\n"
                                  "> print 1015\n1015: 0.00\n> print 1110\n1110: 1\n> print draw 1003\ndraw 1003: 11 items\n"))
      << run.transcript;
  // lx of 1900 is refused: nothing is saved, and the dialog opened again shows its defaults.
  EXPECT_NE(run.transcript.find("> button 1105\n> menu 40243\n> print 1042\n1042: 2000\n> print 1120\n1120: 1\n"
                                "> print 1007\n1007: 0.00\n"),
            std::string::npos)
      << run.transcript;
  // The press accepted saves the panel, which the dialog opened again shows.
  const size_t reopened = run.transcript.rfind("> menu 40243");
  EXPECT_NE(run.transcript.find("> menu 40243\n> print 1042\n1042: 4000\n> print 1120\n1120: 1\n"
                                "> print 1007\n1007: 5.00\n",
                                reopened),
            std::string::npos)
      << run.transcript;
}

TEST(TwoWayDialogRuns, AnEdgeFlagOutsideZeroAndOneIsNamedAndDrawsNoMark) {
  // The left edge stored as 2: it is named, its group shows no button (it showed the
  // resource's state and was calculated so) and the preview has no mark on it; the top
  // edge fixed draws eleven ticks, the others a dashed line each.
  ProgramRun run = run_with_files(
      "menu 40243\nprint 1110\nprint 1111\nprint 1115\nprint draw 1003\n",
      {{"zoq-1401.TXT", "  4000,  4000, 120,  30, 400,  20, 200, 200, 2, 1, 0, 0, 0,    5.000,    3.000\n"}});
  EXPECT_TRUE(has(run.transcript, "> menu 40243\nmessage: 错误！: 输入数据文件中的 KL 不是下拉列表中的值！\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1110: \n> print 1111\n1111: \n> print 1115\n1115: 1\n")) << run.transcript;
  // k = 1000/4800: the panel 833.3 wide from 83.3 to 916.7.
  EXPECT_TRUE(has(run.transcript, "rectangle 83.33 83.33 916.67 916.67")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "line 133.33 83.33 133.33 916.67")) << run.transcript;  // no dashed left edge
  EXPECT_FALSE(has(run.transcript, "line 83.33 83.33 33.33 83.33")) << run.transcript;    // no ticks on it
  EXPECT_TRUE(has(run.transcript, "line 83.33 916.67 83.33 966.67")) << run.transcript;   // the top's first tick
  EXPECT_TRUE(has(run.transcript, "line 866.67 83.33 866.67 916.67")) << run.transcript;  // the dashed right edge
}

TEST(TwoWayDialogRuns, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(kElastic)
                                   .raw(PANEL ALL_FIXED)
                                   .button(dlg130::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .raw("print size\nradio 1110 1\nprint size\nprint 1025\nprint draw 1003\n")
                                   .button(dlg130::kClose)
                                   .menu(kView)
                                   .raw("print window\nclose child\n"));
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 330\n> radio 1110 1\n> print size\nsize: 140\n"
                                  "> print 1025\n1025: 等待计算。。。\n> print draw 1003\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：线弹性双向板设计.out\n|  双向板正截面设计Lx= 4000;")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::twoway_test

// The test files of a program are compiled together: its macros end with it.
#undef PANEL
#undef ALL_FIXED
