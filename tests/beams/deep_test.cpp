// Modules 112 and 113, deep flexural members, from the menu item to their files: the
// dialog with its sizes in metres, the calculate button, the four result lines, the
// brief report, the book and the input data file, each compared with its golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "beams/deep.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test::deep_test {
namespace {

ModuleFiles files_of(int menu) {
  if (menu == 40036) return {"深受弯构件的设计.OUT", "zoq0112.tex", "zoq-0112.TXT"};
  return {"深受弯构件的复核.OUT", "zoq0113.tex", "zoq-0113.TXT"};
}

// Positions in the lists: concrete C20 1, C25 2, C30 3, C40 5, C50 7, C60 9; steel 235 1,
// 300 2, 335 3, 400 4, 500 5, 600 6; section 1 mid-span, 2 support. Without an input
// data file the dialog shows C25, 400, 300, mid-span and a concentrated load.
const GoldenCase kCases[] = {
    // αs = 3000e6 / (11.9 × 300 × 3240²) = 0.080, ξ = 0.084 raised to 0.2; αd = 0.8667,
    // z = 0.8667 × (3240 − 324) = 2527; As = 3000e6 / (360 × 2527.2) = 3297.5 mm²;
    // [V] = 9 × 11.9 × 300 × 2880 / 60 = 1542.2 kN; Vc = 1.75 / 1.25 × 1.27 × 300 × 2880
    // = 1536192 N > V; 0.5 × 1.78 × 300 × 2880 = 768.96 kN < V.
    {"112-midspan-concentrated", 40036,
     Script().set(dlg107::kSpan, 6).set(dlg107::kH, "3.6").set(dlg107::kB, "0.3").set(dlg107::kM, 3000)
         .set(dlg107::kV, 1200).set(dlg107::kLoadDistance, "1.5"),
     {"1025: αs= 0.080; ξ= 0.084; αsmax= 0.384; ξb= 0.518", "1026: 底部纵筋As=      3297.5mm^2;ρ=0.31%",
      "1028: 梁端剪力满足截面限制条件！[V]=1542.2kN", "1049: 构造Ash/sv=0.750;构造Asv/sh=0.600mm^2/mm",
      " z=αd(h0-0.5x)=0.8667×(  3240.-0.5×     648.)=    2527.mm", "=      768.96kN", " V>0.5×Ftk×b×h0,"}},
    // Support section, uniform load, l0 = h (not below it, G.0.2): αs = 0.023, x raised to
    // 0.2 h0 = 480, αd = 0.84, z = 0.84 × (2400 − 240) = 1814.4; As = 1500e6 / (360 ×
    // 1814.4) = 2296.4 < 0.2% × 800 × 3000 of the whole section, so As = 4800; hw/b = 3:
    // [V] = 12 × 14.3 × 800 × 2400 / 60 = 5491.2 kN; Vc = 0.7 × 6 × 1.43 × 800 × 2400 / 3
    // = 3843840 N; Ash/sv = (4500000 − 3843840) / (0.5 × 360 × 2400) = 1.519. Worked by
    // hand: the horizontal distribution bars of 400 MPa take at least 0.20 % of b (Table
    // G.0.12): 0.002 × 800 = 1.600 mm²/mm (1.519 before), the vertical ones 0.15 %: 1.200
    // mm²/mm (none printed before). Worked by hand: V 4500 kN > 0.5 ftk b h0 = 0.5 × 2.01 ×
    // 800 × 2400 = 1929.6 kN, not met by G.0.5, said in result 1028 too (in the files
    // alone before).
    {"112-support-uniform", 40036,
     Script().set(dlg107::kSpan, 3).set(dlg107::kH, 3).set(dlg107::kB, "0.8").set(dlg107::kM, 1500)
         .set(dlg107::kV, 4500).set(dlg107::kLoadDistance, 0).check(dlg107::kConcentrated, false)
         .pick(dlg107::kSection, 2).pick(dlg107::kConcrete, 3).pick(dlg107::kDistributionSteel, 4),
     {"1026: 底部纵筋As取      4800.0mm^2;ρ=ρmin=0.20%", "1028: 梁端剪力满足截面限制条件！[V]=5491.2kN;V>0.5Ftkbh0,不满足G.0.5条",
      "1049: 构造Ash/sv=1.600;构造Asv/sh=1.200mm^2/mm", " 计算得Ash/s=    1.519",
      " z=αd(h0-0.5x)=0.8400×(  2400.-0.5×     480.)=    1814.mm",
      " V>0.5×Ftk×b×h0,"}},
    // Worked by hand: mid-span (h0 = 0.9h = 2700), b 300, h 3000, l0 = h, C30, 400 MPa
    // bars, uniform load, M 1800, V 1500: αs = 1800e6 / (14.3 × 300 × 2700²) = 0.058,
    // ξ = 0.059 raised to 0.2, x = 540; l0 is not below h, so αd = 0.8 + 0.04 × 1 = 0.84
    // and z = 0.84 × (2700 − 270) = 2041.2 (G.0.2; z = 0.6 l0 = 1800 was taken before);
    // As = 1800e6 / (360 × 2041.2) = 2449.5 mm² (2777.8 before), 0.272 % of b h. Shear at
    // the support, h0 = 2400: l0/h = 1 raised to 2, hw/b = 8 > 6, [V] = (7 + 2) × 14.3 ×
    // 300 × 2400 / 60 = 1544.4 kN; Vc = 0.7 × 6 × 1.43 × 300 × 2400 / 3 = 1441440 N,
    // Ash/sv = 58560 / (0.5 × 270 × 2400) = 0.181, raised to 0.25 % of b for 300 MPa bars
    // (Table G.0.12), 0.750 mm²/mm, with 0.20 %, 0.600, of vertical bars; 0.5 × 2.01 × 300
    // × 2400 = 723.6 kN < V.
    {"112-span-equal-to-height", 40036,
     Script().set(dlg107::kSpan, 3).set(dlg107::kH, 3).set(dlg107::kB, "0.3").set(dlg107::kM, 1800)
         .set(dlg107::kV, 1500).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3),
     {"1026: 底部纵筋As=      2449.5mm^2;ρ=0.27%", "1028: 梁端剪力满足截面限制条件！[V]=1544.4kN",
      "1049: 构造Ash/sv=0.750;构造Asv/sh=0.600mm^2/mm", " z=αd(h0-0.5x)=0.8400×(  2700.-0.5×     540.)=    2041.mm"}},
    // Worked by hand: l0 3 m, h 3 m, b 800, C30, support, uniform load, 400 MPa bars, M
    // 1500, V 4000: Vc = 0.7 × (8 − 2) / 3 × 1.43 × 800 × 2400 = 3843840 N, Ash/sv =
    // (4000000 − 3843840) / (0.5 × 360 × 2400) = 0.361 mm²/mm, short of 0.20 % × 800 =
    // 1.600 (Table G.0.12): raised to 1.600; the vertical bars 0.15 % × 800 = 1.200 mm²/mm
    // (0.361 and no vertical bars before).
    {"112-distribution-bars-least", 40036,
     Script().set(dlg107::kSpan, 3).set(dlg107::kH, 3).set(dlg107::kB, "0.8").set(dlg107::kM, 1500)
         .set(dlg107::kV, 4000).set(dlg107::kLoadDistance, 0).check(dlg107::kConcentrated, false)
         .pick(dlg107::kSection, 2).pick(dlg107::kConcrete, 3).pick(dlg107::kDistributionSteel, 4),
     {" 计算得Ash/s=    0.361", " Ash/sv＜ρsh,min×b=0.0020×  800.=  1.600, 取Ash/sv=  1.600mm^2/mm",
      " 竖向分布钢筋Asv/sh=ρsv,min×b=0.0015×  800.=  1.200mm^2/mm", "1049: 构造Ash/sv=1.600;构造Asv/sh=1.200mm^2/mm"}},
    // C60: α1 = 0.98, βc = 0.933; αs = 12000e6 / (0.98 × 27.5 × 400 × 2250²) = 0.220,
    // ξ = 0.252 < ξb = 0.499 stays; hw/b = 2000 / 400 = 5 interpolates:
    // [V] = (10 − 1.5 + 2) × 0.933 × 27.5 × 400 × 2000 / 60 = 3593.2 kN. Worked by hand
    // (G.0.2): the bars' own x = 2250 − √(2250² − 2 × 12000e6 / (0.864 × 0.98 × 27.5 ×
    // 400)) = 673.4 (ξ 0.299 < 0.499), z = 0.864 × (2250 − 336.7) = 1653.1, As = 12000e6 /
    // (360 × 1653.1) = 20164.2 mm² (19613.3 with x 565.9 of αs, whose own x 655.0 carried
    // 11728 kN·m).
    {"112-c60-interpolated", 40036,
     Script().set(dlg107::kSpan, 4).set(dlg107::kH, "2.5").set(dlg107::kB, "0.4").set(dlg107::kM, 12000)
         .set(dlg107::kV, 1000).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 9)
         .pick(dlg107::kDistributionSteel, 5),
     {"1025: αs= 0.220; ξ= 0.252; αsmax= 0.375; ξb= 0.499", "1026: 底部纵筋As=     20164.2mm^2;ρ=2.02%",
      "1028: 梁端剪力满足截面限制条件！[V]=3593.2kN", " V≤0.5×Ftk×b×h0,满足"}},
    // Worked by hand: mid-span, l0 3000, h 1500, b 400, C30, 400 MPa bars, 300 MPa
    // distribution bars, uniform load, M 1000, V 1500. Flexure (h0 = 0.9h = 1350): αs =
    // 1000e6 / (14.3 × 400 × 1350²) = 0.096, ξ = 0.101 raised to 0.2, x = 270; αd = 0.8 +
    // 0.04 × 2 = 0.88, z = 0.88 × (1350 − 135) = 1069.2; As = 1000e6 / (360 × 1069.2) =
    // 2598.0 mm², 0.433 % of b h. Shear at the support (h0 = 0.8h = 1200): l0/h = 2, hw/b
    // = 3 < 4, [V] = (10 + 2) × 1.0 × 14.3 × 400 × 1200 / 60 = 1372.8 kN < V = 1500 kN:
    // the section limit of G.0.3 is not met, which the brief report now says as the book and
    // result 1028 do (it printed [V] alone). The calculation goes on: Vc = 0.7 × 6 / 3 ×
    // 1.43 × 400 × 1200 = 960960 N, Ash/sv = 539040 / (0.5 × 270 × 1200) = 3.327 mm²/mm
    // (above 0.25 % × 400 = 1.000), Asv/sh = 0.20 % × 400 = 0.800; 0.5 × 2.01 × 400 × 1200
    // = 482.40 kN < V, G.0.5 not met either.
    {"112-shear-beyond-section-limit", 40036,
     Script().set(dlg107::kSpan, 3).set(dlg107::kH, "1.5").set(dlg107::kB, "0.4").set(dlg107::kM, 1000)
         .set(dlg107::kV, 1500).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3),
     {"1025: αs= 0.096; ξ= 0.101", "1026: 底部纵筋As=      2598.0mm^2;ρ=0.43%",
      "1028: 梁端剪力不满足截面限制条件！[V]=1372.8kN;V>0.5Ftkbh0,不满足G.0.5条",
      "1049: 计算得Ash/s=3.327;构造Asv/sh=0.800mm^2/mm",
      "; [V]=      1372.8kN\n1050:  梁端剪力不满足截面限制条件！[V]=      1372.8kN\n",
      "=      482.40kN\n1050:  V>0.5×Ftk×b×h0,不满足"}},
    // αs = 850e6 / (11.9 × 200 × 900²) = 0.441: ξ = 0.656 > ξb = 0.518.
    {"112-section-too-small", 40036,
     Script().set(dlg107::kSpan, 2).set(dlg107::kH, 1).set(dlg107::kB, "0.2").set(dlg107::kM, 850)
         .set(dlg107::kV, 100).check(dlg107::kConcentrated, false),
     {"1025: ξ＞ξb=0.518; 须加大截面", " ξ＞ξb=0.518; 须加大截面", "1026: \n"}},
    // αs = 1200e6 / 1.9278e9 = 0.622: 1 − 2αs has no real root.
    {"112-no-real-root", 40036,
     Script().set(dlg107::kSpan, 2).set(dlg107::kH, 1).set(dlg107::kB, "0.2").set(dlg107::kM, 1200)
         .set(dlg107::kV, 100).check(dlg107::kConcentrated, false),
     {"1025: ξ＞ξb=0.518; 须加大截面", " αs= 0.622; αsmax= 0.384; ξb= 0.518"}},
    // Worked by hand: mid-span (h0 = 0.9 h = 2700), b 300, h 3000, l0 4000, C30, 400 MPa
    // bars, uniform load, M 1269: αs = 0.041, ξ raised to 0.2, x = 540; αd = 0.8533,
    // z = 0.8533 × (2700 - 270) = 2073.6; As = 1269e6 / (360 × 2073.6) = 1699.9 mm²; on
    // the whole section ρ = 1699.9 / (300 × 3000) = 0.189 % < 0.2 % (G.0.12, 8.5.1), As =
    // 0.002 × 300 × 3000 = 1800.0 (kept 1699.9 before, 0.210 % of b h0).
    {"112-minimum-on-the-whole-section", 40036,
     Script().set(dlg107::kSpan, 4).set(dlg107::kH, 3).set(dlg107::kB, "0.3").set(dlg107::kM, 1269)
         .set(dlg107::kV, 500).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3),
     {"1026: 底部纵筋As取      1800.0mm^2;ρ=ρmin=0.20%", "mm^2;ρ=As/(b×h)=0.189%"}},
    // Worked by hand (G.0.2: M ≤ fy As z, z = αd (h0 − 0.5x), x by 6.2 from α1 fc b x = fy
    // As): mid-span (h0 = 0.9h = 2700), l0 4500, h 3000, b 300, C30, 400 MPa bars, uniform
    // load, M 6254.8, V 1000. αs = 6254.8e6 / (14.3 × 300 × 2700²) = 0.200, ξ = 0.225; αd =
    // 0.8 + 0.04 × 1.5 = 0.86; the bars' own x with As together: 14.3 × 300 × x × 0.86 ×
    // (2700 − 0.5x) = 6254.8e6, x = 2700 − √(2700² − 2 × 6254.8e6 / (0.86 × 14.3 × 300)) =
    // 725.3 mm (ξ 0.269 < 0.518); z = 0.86 × (2700 − 362.7) = 2010.1; As = 6254.8e6 / (360 ×
    // 2010.1) = 8643.5 mm² (0.960 % of b h), whose x = 360 × 8643.5 / (14.3 × 300) = 725.3.
    // It took x = ξ h0 = 608.6 of an ordinary beam: z 2060.3, As 8432.9, whose own x 707.7
    // carries 6125 kN·m. Shear at the support (h0 2400): l0/h 1.5 raised to 2, hw/b 8 > 6,
    // [V] = (7 + 2) × 14.3 × 300 × 2400 / 60 = 1544.4 kN; Vc = 0.7 × 6 / 3 × 1.43 × 300 ×
    // 2400 = 1441440 N < V; 0.5 × 2.01 × 300 × 2400 = 723.6 kN < V.
    {"112-lever-arm-of-the-bars", 40036,
     Script().set(dlg107::kSpan, "4.5").set(dlg107::kH, 3).set(dlg107::kB, "0.3").set(dlg107::kM, "6254.8")
         .set(dlg107::kV, 1000).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3),
     {"1025: αs= 0.200; ξ= 0.225", "1026: 底部纵筋As=      8643.5mm^2;ρ=0.96%",
      " x=h0-√(h0^2-2M/(αd×α1×Fc×b))=    725.3mm", " z=αd(h0-0.5x)=0.8600×(  2700.-0.5×     725.)=    2010.mm",
      "1028: 梁端剪力满足截面限制条件！[V]=1544.4kN"}},
    // Worked by hand (G.0.2, x by 6.2 up to ξb h0): mid-span (h0 = 0.9h = 1800), l0 1600 <
    // h 2000, b 300, C30, 400 MPa bars, uniform load, M 4000. z = 0.6 l0 = 960, so As = M /
    // (fy z) = 4000e6 / (360 × 960) = 11574.1 mm², whose x = fy As / (α1 fc b) = M / (α1 fc b
    // z) = 4000e6 / (14.3 × 300 × 960) = 971.3 mm passes ξb h0 = 0.518 × 1800 = 932.4 mm: the
    // section is too small. αs = 4000e6 / (14.3 × 300 × 1800²) = 0.288 gave ξ = 0.349 of an
    // ordinary beam, which passed, and As 11574.1 was given.
    {"112-short-span-bars-beyond-balanced", 40036,
     Script().set(dlg107::kSpan, "1.6").set(dlg107::kH, 2).set(dlg107::kB, "0.3").set(dlg107::kM, 4000)
         .set(dlg107::kV, 100).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3),
     {"1025: ξ＞ξb=0.518; 须加大截面", " x=M/(α1×Fc×b×z)=    971.3mm", " ξ=x/h0=0.540＞ξb=0.518; 须加大截面", "1026: \n"}},
    // Worked by hand: mid-span, b 300, h 2000, l0 3000, C30, 500 MPa bars (ρmin 0.15 %), As
    // 848: 848 / (300 × 2000) = 0.141 % < 0.15 % of the whole section (G.0.12, 8.5.1);
    // on b h0 = 300 × 1800 it was 0.157 % and passed.
    {"113-minimum-on-the-whole-section", 40215,
     Script().set(dlg107::kSpan, 3).set(dlg107::kH, 2).set(dlg107::kB, "0.3").set(dlg107::kM, 848)
         .check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3).pick(dlg107::kSteel, 5),
     {"1025: ρ<ρmin,不满足最小配筋率要求！", " 最小配筋率验算ρ=As/(b×h)=0.141%"}},
    // Support, uniform: λ = 0.25 × 4 / 2.5 = 0.4, ρbm = 0.19 × 0.4 × 11.9 / 360 = 0.251%
    // ≤ ρ = 2500 / (250 × 2000) = 0.5%.
    // Worked by hand: the brief report says the failure mode as the result and the book do
    // (it gave neither the mode nor a capacity): ρ = 0.500 % ≥ ρbm = 0.19 × 0.4 × 11.9 /
    // 360 = 0.251 %.
    {"113-web-crushing", 40215,
     Script().set(dlg107::kSpan, 4).set(dlg107::kH, "2.5").set(dlg107::kB, "0.25").set(dlg107::kM, 2500)
         .check(dlg107::kConcentrated, false).pick(dlg107::kSection, 2),
     {"1025: ρ≥ρmin,满足最小配筋率要求！", "1026: 为深梁腹板斜压破坏", "1049: \n", "=      445.00kN",
      "1050:  As= 2500.0mm^2; ρ=0.500%\n1050:  ρ=0.500%≥ρbm=0.251%,为深梁腹板斜压破坏\n"}},
    // C40, λ = 1.5 / 3.6 = 0.417, ρbm = 0.19 × 0.417 × 19.1 / 360 = 0.420% > ρ = 0.340%;
    // x = 360 × 3300 / (19.1 × 300) = 207.3 < 0.2 × 3240; z = 0.8667 × (3240 − 324) = 2527.2;
    // Mu = 360 × 3300 × 2527.2 = 3002 kN·m.
    {"113-bending-concentrated", 40215,
     Script().set(dlg107::kSpan, 6).set(dlg107::kH, "3.6").set(dlg107::kB, "0.3").set(dlg107::kM, 3300)
         .set(dlg107::kLoadDistance, "1.5").pick(dlg107::kConcrete, 5),
     {"1026: 为弯曲破坏", "1028: x=648.mm, 内力臂Z=2527.mm", "1049: Mu=Fy×As×Z=3002.kN·m"}},
    // ρ = 1000 / (300 × 3240) = 0.103% < 0.2%.
    // Worked by hand: the verdict stands in the brief report as in the result and the book:
    // ρ = 1000 / (300 × 3600) = 0.093 % < ρmin = 0.20 % of grade 400 bars (G.0.12).
    {"113-below-minimum", 40215,
     Script().set(dlg107::kSpan, 6).set(dlg107::kH, "3.6").set(dlg107::kB, "0.3").set(dlg107::kM, 1000)
         .check(dlg107::kConcentrated, false),
     {"1025: ρ<ρmin,不满足最小配筋率要求！", "1026: \n", "1028: \n", "1049: \n",
      " 最小配筋率验算ρ=As/(b×h)=0.093%\n1050:  ρ<ρmin=0.200%,不满足最小配筋率要求！"}},
    // C50 with 300 bars: ρ = 1500 / (300 × 1800) = 0.278%, ρmin 0.25%, ρbm = 0.19 × 0.25
    // × 23.1 / 270 = 0.406%; x = 270 × 1500 / (23.1 × 300) = 58.4 raised to 0.2 h0 = 360;
    // l0 = h is not below h (G.0.2): αd = 0.84, z = 0.84 × (1800 − 180) = 1360.8;
    // Mu = 270 × 1500 × 1360.8 = 551 kN·m.
    {"113-short-span", 40215,
     Script().set(dlg107::kSpan, 2).set(dlg107::kH, 2).set(dlg107::kB, "0.3").set(dlg107::kM, 1500)
         .check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 7).pick(dlg107::kSteel, 2),
     {"1028: x=360.mm, 内力臂Z=1361.mm", "1049: Mu=Fy×As×Z=551.kN·m"}},
    // Support, a / h = 1.2: ρbm = 0.19 × 1.2 × 14.3 / 360 = 0.906% > ρ = 4000 / (300 × 1600)
    // = 0.833%; x = 360 × 4000 / (14.3 × 300) = 335.7 > 0.2 × 1600 stays;
    // z = 0.88 × (1600 − 167.8) = 1260.3; Mu = 360 × 4000 × 1260.3 = 1815 kN·m.
    {"113-support-deep-zone", 40215,
     Script().set(dlg107::kSpan, 4).set(dlg107::kH, 2).set(dlg107::kB, "0.3").set(dlg107::kM, 4000)
         .set(dlg107::kLoadDistance, "2.4").pick(dlg107::kSection, 2).pick(dlg107::kConcrete, 3),
     {"1028: x=336.mm, 内力臂Z=1260.mm", "1049: Mu=Fy×As×Z=1815.kN·m"}},
    // Worked by hand (G.0.2, x by 6.2 up to ξb h0): mid-span (h0 = 0.9h = 900), l0 2000, h
    // 1000, b 300, C30, 400 MPa bars, a load 6 m from the support (λ = 6.000), As 8100: ρ =
    // 8100 / (300 × 900) = 3.000 % < ρbm = 0.19 × 6 × 14.3 / 360 = 4.528 %, bending; x =
    // 360 × 8100 / (14.3 × 300) = 679.7 > ξb h0 = 0.518 × 900 = 466.2: the bars do not reach
    // fy (6.2.8), x = ξb h0; αd = 0.88, z = 0.88 × (900 − 233.1) = 586.9; Mu = α1 fc b ξb h0 z
    // = 14.3 × 300 × 466.2 × 586.87 = 1174 kN·m. It took fy As z at x 679.7: z 492.9, Mu 1437.
    {"113-bars-beyond-balanced", 40215,
     Script().set(dlg107::kSpan, 2).set(dlg107::kH, 1).set(dlg107::kB, "0.3").set(dlg107::kM, 8100)
         .set(dlg107::kLoadDistance, 6).pick(dlg107::kConcrete, 3),
     {"1026: 为弯曲破坏", " x= 679.7mm>ξb×h0=0.518×  900.= 466.2mm, 超筋, 取x=ξb×h0",
      "1049: Mu=α1×Fc×b×ξb×h0×Z=1174.kN·m"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script = "menu " + std::to_string(c.menu) + "\n" + c.fields +
                             Script()
                                 .button(dlg107::kCalculate)
                                 .print(dlg::kResult)
                                 .print(dlg::kResult2)
                                 .print(dlg107::kShearResult)
                                 .print(dlg::kResult3)
                                 .print(dlg107::kReport)
                                 .str();
  expect_golden_run(run_program(script), "beams", c, files_of(c.menu));
}

ZOQ_GOLDEN_CASES(Deep, "beams", kCases, golden_run);

// The fields of a read-back case are typed after a complete set of valid fields.
const std::string kValid = Script()
                               .set(dlg107::kSpan, 6)
                               .set(dlg107::kH, "3.6")
                               .set(dlg107::kB, "0.3")
                               .set(dlg107::kM, 3000)
                               .set(dlg107::kV, 1200)
                               .set(dlg107::kLoadDistance, "1.5");

// ------------------------------------------------------------------ the distribution bars by the clauses

// The distribution bars of the design at the support, worked here from GB 50010: l0 = h
// = 3000 (l0/h taken as 2, G.0.4), b 800, C30 (ft 1.43), uniform load, h0 = 0.8 h =
// 2400: Vc = 0.7 (8 − 2) / 3 ft b h0, Ash/sv = (V − Vc) / (0.5 fyh h0), fyh 270 for 300
// MPa bars, 360 for 400 and 500; at least ρsh,min b, and the vertical bars ρsv,min b
// (Table G.0.12: 0.25 % and 0.20 % for 300 MPa, 0.20 % and 0.15 % for 400 MPa, 0.15 % and
// 0.10 % for 500 MPa). The shear V either side of the one that gives Ash/sv = ρsh,min b.
struct DistributionCase {
  const char* name;
  int grade;  // of the distribution bars
  double v;   // kN
};
void PrintTo(const DistributionCase& c, std::ostream* os) { *os << c.name; }

const DistributionCase kDistributionCases[] = {
    {"300 MPa, below the least", 300, 4400},   {"300 MPa, at the least", 300, 4491.84}, {"300 MPa, above", 300, 4600},
    {"400 MPa, concrete alone", 400, 3000},    {"400 MPa, below the least", 400, 4400},
    {"400 MPa, at the least", 400, 4535.04},   {"400 MPa, above", 400, 4700},
    {"500 MPa, below the least", 500, 4300},   {"500 MPa, above", 500, 4500},
};

void check_distribution(const DistributionCase& c) {
  const double b = 800.0, h0 = 2400.0, ft = 1.43;
  const double fyh = c.grade == 300 ? 270.0 : 360.0;
  const double rho_h = c.grade == 300 ? 0.0025 : c.grade == 400 ? 0.0020 : 0.0015;
  const double rho_v = c.grade == 300 ? 0.0020 : c.grade == 400 ? 0.0015 : 0.0010;
  const double ash = std::max((c.v * 1000.0 - 0.7 * 6.0 / 3.0 * ft * b * h0) / (0.5 * fyh * h0), rho_h * b);
  const int position = c.grade == 300 ? 2 : c.grade == 400 ? 4 : 5;
  char v[32];
  std::snprintf(v, sizeof v, "%.2f", c.v);
  const ProgramRun run = run_in_process(
      Script().menu(40036).set(dlg107::kSpan, 3).set(dlg107::kH, 3).set(dlg107::kB, "0.8").set(dlg107::kM, 1500)
          .set(dlg107::kV, v).set(dlg107::kLoadDistance, 0).check(dlg107::kConcentrated, false)
          .pick(dlg107::kSection, 2).pick(dlg107::kConcrete, 3).pick(dlg107::kDistributionSteel, position)
          .button(dlg107::kCalculate).print(dlg::kResult3).str());
  const std::string& t = run.transcript;
  const size_t at = t.find("1049: ");
  ASSERT_NE(at, std::string::npos) << t;
  const size_t h = t.find("=", at), vert = t.find("Asv/sh=", at);
  ASSERT_NE(vert, std::string::npos) << t;
  EXPECT_NEAR(std::strtod(t.c_str() + h + 1, nullptr), ash, 0.0006 + 1e-5 * ash) << t;
  EXPECT_NEAR(std::strtod(t.c_str() + vert + 7, nullptr), rho_v * b, 0.0006) << t;
}
ZOQ_CASE_TESTS(DeepDistribution, DistributionBarsAtLeastTheTable, kDistributionCases, check_distribution);

const ReadBackCase kInputCases[] = {
    {"blank moment", 40036, Script().blank(dlg107::kM), {"message: 错误！: 深受弯构件弯矩设计值不能小于 0 ！"}, false},
    {"negative steel area", 40215, Script().set(dlg107::kM, -5), {"message: 错误！: 深受弯构件纵筋截面积不能小于 0 ！"}, false},
    {"blank shear", 40036, Script().blank(dlg107::kV), {"message: 错误！: 深受弯构件剪力设计值不能小于 0 ！"}, false},
    {"zero moment and shear", 40036, Script().set(dlg107::kM, 0).set(dlg107::kV, 0), {}, true},
    {"moment too wide for the file", 40036, Script().set(dlg107::kM, 1000000), {"message: 错误！: 深受弯构件弯矩设计值太大 ！"}, false},
    {"steel area too wide for the file", 40215, Script().set(dlg107::kM, "999999.99"),
     {"message: 错误！: 深受弯构件纵筋截面积太大 ！"}, false},
    {"width too wide for the file", 40036, Script().set(dlg107::kB, 1000000), {"message: 错误！: 深受弯构件截面宽太大 ！"}, false},
    {"zero span", 40036, Script().set(dlg107::kSpan, 0), {"message: 错误！: 深受弯构件跨度不能是 0 ！"}, false},
    {"zero height", 40036, Script().set(dlg107::kH, 0),
     {"message: 错误！: 深受弯构件截面高不能是 0 ！"}, false},
    {"blank height", 40036, Script().blank(dlg107::kH), {"message: 错误！: 深受弯构件截面高不能是 0 ！"}, false,
     {"GL/HB.GT.2.0"}},
    {"span twice the height", 40036, Script().set(dlg107::kSpan, "7.2"), {}, true},
    {"span beyond twice the height", 40036, Script().set(dlg107::kSpan, "7.24"),
     {"message: 错误！: GL/HB.GT.2.0的深受弯构件暂不能计算 ！"}, false},
    {"zero width", 40215, Script().set(dlg107::kB, 0), {"message: 错误！: 深受弯构件截面宽不能是 0 ！"}, false},
    {"concentrated load at the support", 40036, Script().set(dlg107::kLoadDistance, 0),
     {"message: 错误！: 深受弯构件集中荷载到支座距离不能是 0 ！"}, false},
    {"uniform load with a of zero", 40036, Script().set(dlg107::kLoadDistance, 0).check(dlg107::kConcentrated, false),
     {}, true},
    {"uniform load with a blank distance", 40036,
     Script().blank(dlg107::kLoadDistance).check(dlg107::kConcentrated, false),
     {"message: 错误！: 深受弯构件集中荷载到支座距离不能小于 0 ！"}, false},
    {"C20 with 335 bars only informs", 40036, Script().pick(dlg107::kConcrete, 1).pick(dlg107::kSteel, 3), {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"600 longitudinal bars", 40215, Script().pick(dlg107::kSteel, 6), {"message: 提示！: 此功能对600级钢筋暂不能计算！"}, false},
    {"600 distribution bars", 40036, Script().pick(dlg107::kDistributionSteel, 6),
     {"message: 提示！: 此功能对600级钢筋暂不能计算！"}, false},
    {"400 bars of both kinds in C20", 40036,
     Script().pick(dlg107::kConcrete, 1).pick(dlg107::kSteel, 4).pick(dlg107::kDistributionSteel, 4), {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
};

// The number that follows `label` in a transcript, or -1 where there is none.
double number_after(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  return at == std::string::npos ? -1.0 : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// ------------------------------------------------------------------ the least ratio by the clauses

// The least ratio of the bottom bars of a deep member on the whole section b h (G.0.12,
// 8.5.1), worked here independently of the program: 0.25 % for bars of 235 and 300, 0.20 %
// for 335 and 400, 0.15 % for 500. The check (113) of a mid-span section b 300, h 2000
// (h0 1800), l0 3000, C30, uniform load, stops below it.
struct DeepRatioCase {
  const char* name;
  int steel;  // list position: 235 1, 300 2, 335 3, 400 4, 500 5
  double as;
};
void PrintTo(const DeepRatioCase& c, std::ostream* os) { *os << c.name; }

const DeepRatioCase kDeepRatioCases[] = {
    {"300, 0.24 % of b h", 2, 1440},  {"300, 0.26 % of b h", 2, 1560}, {"400, 0.19 % of b h", 4, 1140},
    {"400, 0.21 % of b h", 4, 1260},  {"500, 0.141 % of b h", 5, 848}, {"500, 0.16 % of b h", 5, 960},
};

void check_deep_ratio(const DeepRatioCase& c) {
  const double least[] = {0.0025, 0.0025, 0.002, 0.002, 0.0015};
  const bool stops = c.as / (300.0 * 2000.0) < least[c.steel - 1];
  const ProgramRun run = run_in_process(
      "menu 40215\n" +
      Script().set(dlg107::kSpan, 3).set(dlg107::kH, 2).set(dlg107::kB, "0.3").set(dlg107::kM, std::to_string(c.as))
          .check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, 3).pick(dlg107::kSteel, c.steel).str() +
      Script().button(dlg107::kCalculate).print(dlg::kResult).str());
  EXPECT_NE(run.transcript.find(stops ? "1025: ρ<ρmin,不满足最小配筋率要求！" : "1025: ρ≥ρmin,满足最小配筋率要求！"),
            std::string::npos)
      << run.transcript;
}
ZOQ_CASE_TESTS(DeepRatio, BottomBarsHeldToTheLeastRatioOfTheWholeSection, kDeepRatioCases, check_deep_ratio);

// ------------------------------------------------------------------ the lever arm by the clause

// The lever arm of a deep member (G.0.2): z = 0.6 l0 where l0 < h, else αd (h0 - 0.5x)
// with αd = 0.8 + 0.04 l0/h and x at least 0.2 h0, worked here independently of the
// program at spans just below, at and just above the height. Mid-span of b 300, h 3000
// (h0 = 0.9h = 2700), C30, 400 MPa bars: the design (112) of M 1800 under a uniform load
// gives As = M / (fy z); the check (113) of As 2500 under a load 1.5 m from the support
// (λ = a/h = 0.5, ρ = 0.309 % below ρbm = 0.19 λ fc/fy = 0.377 %: bending) gives
// Mu = fy As z.
struct LeverArmCase {
  const char* name;
  int menu;
  const char* span;  // l0 in m, as typed
  double l0;         // mm
};
void PrintTo(const LeverArmCase& c, std::ostream* os) { *os << c.name; }

const LeverArmCase kLeverArmCases[] = {
    {"design, span 10 mm short of the height", 40036, "2.99", 2990.0},
    {"design, span equal to the height", 40036, "3", 3000.0},
    {"design, span 10 mm beyond the height", 40036, "3.01", 3010.0},
    {"check, span 10 mm short of the height", 40215, "2.99", 2990.0},
    {"check, span equal to the height", 40215, "3", 3000.0},
    {"check, span 10 mm beyond the height", 40215, "3.01", 3010.0},
};

void check_lever_arm(const LeverArmCase& c) {
  const double h = 3000.0, b = 300.0, h0 = 0.9 * h, fc = 14.3, fy = 360.0;
  const bool design = c.menu == 40036;
  const double m = 1800.0, as_given = 2500.0;
  // x: of the design's bars, fc b x αd (h0 − 0.5x) = M, or fy As / (fc b) of the check, at
  // least 0.2 h0.
  const double alphad = 0.8 + 0.04 * c.l0 / h;
  double x = design ? h0 - std::sqrt(h0 * h0 - 2.0 * m * 1.0e6 / (alphad * fc * b)) : fy * as_given / (fc * b);
  x = std::max(x, 0.2 * h0);
  const double z = c.l0 < h ? 0.6 * c.l0 : alphad * (h0 - 0.5 * x);
  Script s;
  s.set(dlg107::kSpan, c.span).set(dlg107::kH, 3).set(dlg107::kB, "0.3").pick(dlg107::kConcrete, 3);
  if (design) {
    s.set(dlg107::kM, 1800).set(dlg107::kV, 1500).check(dlg107::kConcentrated, false);
  } else {
    s.set(dlg107::kM, 2500).set(dlg107::kLoadDistance, "1.5");
  }
  const ProgramRun run =
      run_in_process("menu " + std::to_string(c.menu) + "\n" + s.str() +
                     Script().button(dlg107::kCalculate).print(dlg::kResult2).print(dlg::kResult3).str());
  if (design) {
    const double as = m * 1.0e6 / (fy * z);
    ASSERT_GE(as / (b * h), 0.002);
    EXPECT_NEAR(number_after(run.transcript, "1026: 底部纵筋As="), as, 0.06) << run.transcript;
  } else {
    EXPECT_NEAR(number_after(run.transcript, "1049: Mu=Fy×As×Z="), fy * as_given * z / 1.0e6, 0.51) << run.transcript;
  }
}
ZOQ_CASE_TESTS(DeepLeverArm, TakesZAsTheClauseAtTheSpanEqualToTheHeight, kLeverArmCases, check_lever_arm);

// The check (113) holds the bars' own x = fy As / (α1 fc b) to ξb h0 (G.0.2 takes x by 6.2,
// 6.2.10-3): beyond it the bars do not reach fy (6.2.8) and Mu = α1 fc b ξb h0 z(ξb h0),
// the most the concrete of ξb h0 balances; within it Mu = fy As z. Worked here from the
// clause: bars of ξ = ξb − 0.01, ξb + 0.01 and ξb + 0.10 under a load far enough from the
// support that ρ stays below ρbm = 0.19 λ fc/fy (bending), a long span, a short one (z =
// 0.6 l0) and a support section of C60 with HRB500 (ξb 0.464 by 6.2.7-1).
struct HeldCase {
  const char* name;
  const char* span;
  const char* height;
  const char* width;
  const char* distance;  // a, m
  double l0, h, b, a;    // mm
  int concrete, steel;   // list positions
  double fc, alpha1, fy, xib;
  bool support;
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

const HeldCase kHeldCases[] = {
    {"mid-span, l0 2 h, C30, HRB400", "2", "1", "0.3", "6", 2000, 1000, 300, 6000, 3, 4, 14.3, 1.0, 360, 0.518, false},
    {"mid-span, l0 0.8 h, C30, HRB400", "1.6", "2", "0.3", "9", 1600, 2000, 300, 9000, 3, 4, 14.3, 1.0, 360, 0.518,
     false},
    {"support, l0 1.2 h, C60, HRB500", "3", "2.5", "0.5", "9", 3000, 2500, 500, 9000, 9, 5, 27.5, 0.98, 435,
     0.78 / (1.0 + 435.0 / (2.0e5 * 0.0032)), true},
};

void check_held(const HeldCase& c) {
  const double h0 = (c.support ? 0.8 : 0.9) * c.h;
  const double xb = c.xib * h0;
  const auto lever = [&](double x) { return c.l0 < c.h ? 0.6 * c.l0 : (0.8 + 0.04 * c.l0 / c.h) * (h0 - 0.5 * x); };
  for (const double xi : {c.xib - 0.01, c.xib + 0.01, c.xib + 0.10}) {
    char typed[32];
    std::snprintf(typed, sizeof typed, "%.1f", xi * c.alpha1 * c.fc * c.b * h0 / c.fy);
    const double as = std::atof(typed);
    const double x = c.fy * as / (c.alpha1 * c.fc * c.b);
    SCOPED_TRACE(std::string(c.name) + ", As " + typed);
    ASSERT_LT(as / (c.b * h0), 0.19 * (c.a / c.h) * c.fc / c.fy);
    const bool held = x > xb;
    const double mu = held ? c.alpha1 * c.fc * c.b * xb * lever(xb) : c.fy * as * lever(std::max(x, 0.2 * h0));
    Script s;
    s.set(dlg107::kSpan, c.span).set(dlg107::kH, c.height).set(dlg107::kB, c.width).set(dlg107::kM, typed)
        .set(dlg107::kLoadDistance, c.distance).pick(dlg107::kConcrete, c.concrete).pick(dlg107::kSteel, c.steel)
        .pick(dlg107::kSection, c.support ? 2 : 1);
    const ProgramRun run = run_in_process("menu 40215\n" + s.str() +
                                          Script().button(dlg107::kCalculate).print(dlg107::kShearResult)
                                              .print(dlg::kResult3).print(dlg107::kReport).str());
    const char* label = held ? "1049: Mu=α1×Fc×b×ξb×h0×Z=" : "1049: Mu=Fy×As×Z=";
    EXPECT_NEAR(number_after(run.transcript, label), mu / 1.0e6, 0.51) << run.transcript;
    EXPECT_EQ(run.transcript.find("超筋,取ξb×h0") != std::string::npos, held) << run.transcript;
    EXPECT_EQ(run.transcript.find("1050:  x=") != std::string::npos, held) << run.transcript;
  }
}
ZOQ_CASE_TESTS(DeepCheckDepth, HeldToTheBalancedDepth, kHeldCases, check_held);

// ------------------------------------------------------------------ the bars carry M, ξ up to ξb

// G.0.2, worked here from the clause for bars As: Mu = fy As z with z = αd (h0 − 0.5x),
// αd = 0.8 + 0.04 l0/h, x = fy As / (α1 fc b) of the bars themselves (6.2), at least 0.2 h0
// (l0 ≥ h), or z = 0.6 l0 where l0 < h. A design's As carries its M (Mu(As) ≥ M) and no
// more than the digits printed need (Mu of 0.1 mm² less falls short), unless raised to ρmin
// b h; where the bars that carry M would pass ξb h0 (M above α1 fc b ξb h0 z(ξb h0)) it
// stops instead, as it does where an ordinary beam's ξ of αs passes ξb (M above α1 fc b
// ξb h0² (1 − 0.5 ξb)). The spread: for each section the moments whose bars' own ξ is 0.10
// to 0.50 by 0.05, and ξb less and more 0.002 (ξb 0.518 of HRB400 and HRB500 to C50, 0.576
// of HPB300, 0.499 of HRB400 at C60).
struct DeepBeam {
  const char* name;
  const char* span;
  const char* height;
  const char* width;
  double l0, h, b;           // mm
  int concrete, steel;       // list positions
  double fc, alpha1, fy, xib, rho_min;
  bool support;              // h0 0.8 h, else 0.9 h
};

const DeepBeam kDeepBeams[] = {
    {"mid-span, l0 1.5 h, C30, HRB400", "4.5", "3", "0.3", 4500, 3000, 300, 3, 4, 14.3, 1.0, 360, 0.518, 0.002, false},
    {"support, l0 h, C30, HPB300", "2.42", "2.42", "0.6", 2420, 2420, 600, 3, 2, 14.3, 1.0, 270, 0.576, 0.0025, true},
    {"mid-span, l0 2 h, C40, HRB500", "6", "3", "0.4", 6000, 3000, 400, 5, 5, 19.1, 1.0, 435, 0.482, 0.0015, false},
    {"support, l0 1.2 h, C60, HRB400", "3", "2.5", "0.5", 3000, 2500, 500, 9, 4, 27.5, 0.98, 360, 0.499, 0.002, true},
    {"mid-span, l0 0.8 h, C30, HRB400", "1.6", "2", "0.3", 1600, 2000, 300, 3, 4, 14.3, 1.0, 360, 0.518, 0.002, false},
    {"support, l0 0.99 h, C40, HRB500", "2.97", "3", "0.4", 2970, 3000, 400, 5, 5, 19.1, 1.0, 435, 0.482, 0.0015, true},
};

// The lever arm at a depth x: 0.6 l0 where l0 < h, else αd (h0 − 0.5x).
double deep_lever(const DeepBeam& d, double h0, double x) {
  if (d.l0 < d.h) return 0.6 * d.l0;
  return (0.8 + 0.04 * d.l0 / d.h) * (h0 - 0.5 * x);
}

// Mu of bars As (N·mm), their own x taken at least 0.2 h0.
double deep_mu(const DeepBeam& d, double h0, double as) {
  return d.fy * as * deep_lever(d, h0, std::max(d.fy * as / (d.alpha1 * d.fc * d.b), 0.2 * h0));
}

TEST(DeepBarsCarryTheMoment, OwnDepthFromTenthToBalanced) {
  for (const DeepBeam& d : kDeepBeams) {
    const double h0 = (d.support ? 0.8 : 0.9) * d.h;
    const double m_max = std::min(d.alpha1 * d.fc * d.b * d.xib * h0 * deep_lever(d, h0, d.xib * h0),
                                  d.alpha1 * d.fc * d.b * d.xib * h0 * h0 * (1.0 - 0.5 * d.xib));
    std::vector<double> depths;
    for (int k = 2; k <= 10; ++k) depths.push_back(0.05 * k);
    depths.push_back(d.xib - 0.002);
    depths.push_back(d.xib + 0.002);
    for (double xi : depths) {
      const double x = xi * h0;
      char typed[32];
      std::snprintf(typed, sizeof typed, "%.1f", d.alpha1 * d.fc * d.b * x * deep_lever(d, h0, x) / 1.0e6);
      const double m = std::atof(typed) * 1.0e6;
      SCOPED_TRACE(std::string(d.name) + ", ξ " + std::to_string(xi) + ", M " + typed);
      Script s;
      s.set(dlg107::kSpan, d.span).set(dlg107::kH, d.height).set(dlg107::kB, d.width).set(dlg107::kM, typed)
          .set(dlg107::kV, 100).check(dlg107::kConcentrated, false).pick(dlg107::kConcrete, d.concrete)
          .pick(dlg107::kSteel, d.steel).pick(dlg107::kSection, d.support ? 2 : 1);
      const ProgramRun run = run_in_process("menu 40036\n" + s.str() +
                                            Script().button(dlg107::kCalculate).print(dlg::kResult).print(dlg::kResult2).str());
      if (m > m_max) {
        EXPECT_NE(run.transcript.find("1025: ξ＞ξb="), std::string::npos) << run.transcript;
        continue;
      }
      const double as = std::max(number_after(run.transcript, "1026: 底部纵筋As="), number_after(run.transcript, "1026: 底部纵筋As取"));
      ASSERT_GT(as, 0) << run.transcript;
      EXPECT_GE(deep_mu(d, h0, as + 0.05), m * (1 - 1e-5)) << run.transcript;
      if (as > d.rho_min * d.b * d.h + 0.05) {
        EXPECT_LT(deep_mu(d, h0, as - 0.1), m * (1 + 1e-5)) << run.transcript;
      }
    }
  }
}

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + kValid + c.fields +
                                        Script().button(dlg107::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, files_of(c.menu).input);
}
ZOQ_READ_BACK_CASES(Deep, kInputCases, check_read_back);

// Module 113 has no distribution bars: a grade that module 112 refuses, kept in the
// input data file of 113, is shown in the hidden list and neither refused nor lost.
TEST(DeepInput, CheckLeavesTheHiddenDistributionBarsAlone) {
  for (const char* grades : {"25,400,600", "25,400,500"}) {
    SCOPED_TRACE(grades);
    std::string file = std::string(grades) +
                       ",0,0,     0.00,     4.00,     2.50,     0.25,  2500.00,     0.00\n"
                       " 这是ZOQ-DBM屏幕交互输入形成的输入数据文件\n CC,Fy,Fyv,JIZONG,KDZ,ADIS,Lo,Hb,Bb,As,a_s\n";
    ProgramRun run = run_with_files(
        Script().menu(40215).print(dlg107::kDistributionSteel).button(dlg107::kCalculate).print(dlg::kResult),
        {{"zoq-0113.TXT", file}});
    EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("1025: ρ≥ρmin,满足最小配筋率要求！"), std::string::npos) << run.transcript;
    std::vector<std::string> lines = read_lines(run.file("zoq-0113.TXT"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(0, 10), std::string(grades));
  }
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
class DeepDataFileTest : public KitFixture {};

TEST_F(DeepDataFileTest, IsCountedAsAnInputError) {
  kit().add_dialog_resource(dialog107());
  WDialogLoad(107);
  WorkingPath path("D:\\ZOQPROJ\\");
  DbmVars v;
  v.Lo = 6.0f;
  v.Hb = 3.6f;
  v.Bb = 0.3f;
  v.ADIS = 1.5f;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 113, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 113, ierr};
  GPDLGDBM(fill, v);
  GPDLGDBM(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGDBM(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0113.TXT ！");
}

TEST(DeepDialog, FillsWithDefaultsAndDrawsThemAsItOpens) {
  ProgramRun run = run_program(Script()
                                   .menu(40036)
                                   .print(dlg107::kConcrete)
                                   .print(dlg107::kSteel)
                                   .print(dlg107::kDistributionSteel)
                                   .print(dlg107::kSection)
                                   .print(dlg107::kConcentrated)
                                   .print(dlg107::kM)
                                   .print(dlg107::kSpan)
                                   .draw(dlg::kPreview)
                                   .set(dlg107::kH, 3)
                                   .print(dlg::kResult)
                                   .raw("print size")
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("1035: C25\n> print 1036\n1036: 400\n> print 1037\n1037: 300\n> print 1039\n"
                                "1039: 跨中\n> print 1060\n1060: 1\n> print 1017\n1017: 0.00\n> print 1019\n1019: 0.00\n"
                                "> print draw 1003\ndraw 1003: 8 items\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。\n> print size\nsize: 174\n> print draw 1003\ndraw 1003: 8 items\n"
                                "  line 100.00 850.00 900.00 850.00 colour 110"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("  line 100.00 100.00 100.00 850.00 colour 110"), std::string::npos) << run.transcript;
}

TEST(DeepDialog, FillsFromTheInputDataFile) {
  const std::string file =
      "60,500,335,0,1,     0.00,     4.00,     2.50,     0.40, 12000.00,  1000.00\n"
      " 这是ZOQ-DBM屏幕交互输入形成的输入数据文件\n CC,Fy,Fyv,JIZONG,KDZ,ADIS,Lo,Hb,Bb,M,V\n";
  ProgramRun run = run_with_files(Script()
                                      .menu(40036)
                                      .print(dlg107::kConcrete)
                                      .print(dlg107::kSteel)
                                      .print(dlg107::kDistributionSteel)
                                      .print(dlg107::kSection)
                                      .print(dlg107::kConcentrated)
                                      .print(dlg107::kM)
                                      .print(dlg107::kSpan)
                                      .print(dlg107::kV)
                                      .print(dlg107::kH)
                                      .print(dlg107::kB)
                                      .print(dlg107::kLoadDistance)
                                      .draw(dlg::kPreview),
                                  {{"zoq-0112.TXT", file}});
  EXPECT_NE(run.transcript.find("1035: C60\n> print 1036\n1036: 500\n> print 1037\n1037: 335\n> print 1039\n"
                                "1039: 支座\n> print 1060\n1060: 0\n> print 1017\n1017: 12000.00\n> print 1019\n"
                                "1019: 4.00\n> print 1021\n1021: 1000.00\n> print 1023\n1023: 2.50\n> print 1043\n"
                                "1043: 0.40\n> print 1046\n1046: 0.00\n> print draw 1003\ndraw 1003: 8 items\n"),
            std::string::npos)
      << run.transcript;

  // A file whose one line holds a value that cannot be read and none of the others: each
  // value is named, and none is shown.
  ProgramRun bad =
      run_with_files(Script().menu(40036).print(dlg107::kConcrete).print(dlg107::kConcentrated),
                     {{"zoq-0112.TXT", "********************\n"}});
  EXPECT_NE(bad.transcript.find("message: 错误！: 输入数据文件 zoq-0112.TXT 第 1 行的 CC 无法读取！\n"), std::string::npos)
      << bad.transcript;
  EXPECT_NE(bad.transcript.find("message: 错误！: 输入数据文件 zoq-0112.TXT 第 1 行缺少 V！\n"), std::string::npos)
      << bad.transcript;
  EXPECT_NE(bad.transcript.find("1035: \n> print 1060\n1060: \n"), std::string::npos) << bad.transcript;
}

TEST(DeepDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(std::string("menu 40036\n") + kValid +
                               Script()
                                   .button(dlg107::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .raw("print size")
                                   .button(dlg107::kClose)
                                   .menu(40037)
                                   .raw("print window")
                                   .raw("close child")
                                   .menu(40215)
                                   .raw("print title")
                                   .print(dlg107::kMLabel)
                                   .print(dlg107::kVLabel)
                                   .print(dlg107::kDistributionLabel)
                                   .state(dlg107::kV)
                                   .state(dlg107::kDistributionSteel)
                                   .button(dlg107::kClose)
                                   .menu(40216)
                                   .str());
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 330"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：深受弯构件的设计.out\n|  L0=   6000.0; b=    300.0;"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("title: ZOQ-113深受弯构件正截面承载力复核\n> print 1005\n1005: As(mm^2)\n"
                                "> print 1008\n1008: \n> print 1020\n1020: \n> print state 1021\nstate 1021: 3\n"
                                "> print state 1037\nstate 1037: 3\n"),
            std::string::npos)
      << run.transcript;
  // No check has been calculated yet: two boxes say that its report is missing.
  EXPECT_NE(run.transcript.find("工作路径中找不到报告：深受弯构件的复核.out！"), std::string::npos) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::deep_test
