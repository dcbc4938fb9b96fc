// Module 903, the design of an ordinary coupling beam, from the menu item to its files
// as a user goes: dialog 116, its read-back checks, the fill from the input data file,
// and the calculation with its golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/coupling.h"

namespace zoq::test::coupling_test {
namespace {

const ModuleFiles kFiles{"剪力墙连梁的配筋.OUT", "zoq0903.tex", "zoq-0903.TXT"};

// The menu item, then `more`.
std::string typed(const Script& more) { return "menu 40086\n" + more.str(); }

// ------------------------------------------------------------------ the calculation

// List positions: concrete C20 1, C25 2, C35 4, C50 7, C80 13; steel 235 1, 300 2, 400 4,
// 500 5;
// grades "9度1级" 1, "一级" 2, "二级" 3, "三级" 4, "四级" 5, "非抗震" 6.

Script beam(int b, int h, int ln, const char* m, const char* v) {
  Script s;
  s.set(dlg116::kB, b).set(dlg116::kH, h).set(dlg116::kSpan, ln).set(dlg116::kM, m).set(dlg116::kV, v);
  return s;
}

const GoldenCase kCases[] = {
    // The worked case: b 200, h 400, ln 2000, a 35, C25, 300/300, grade one, M 100, V 150.
    // Mended: two bars of 25 mm were given at a 35 (cover 22.5 mm). Worked by hand: As =
    // 0.75 × 100e6/(270 × (365 - 35)) = 841.8 mm²; two bars would be of 25 mm (2φ22 hold
    // 760.2), whose cover 35 - 12.5 = 22.5 is below 25 (GB 50010 8.2.1-1: a ≥ 1.5 d, 23.3
    // mm bars at most); three bars of 20 mm hold 942.6, their cover 25 ≥ 20, and they stand
    // (200 - 70)/2 - 20 = 45 mm apart, at least 30 and 1.5 d (9.2.1-3): 3φ20 (before:
    // 2φ25). The stirrups keep Smax = min(100, 6 × 20, 400/4) = 100 mm. Mended: the ratio
    // shown is that of 3φ20, 942.6/(200 × 365) = 1.29 % (1.15 % of the area worked out).
    {"903-grade-one", typed(beam(200, 400, 2000, "100", "150")),
     {" 纵筋保护层a-d/2= 22.5mm<d=25mm(混凝土规范8.2.1条)，改配 3φ20", "1025: 配 3φ20,As=942.6mm^2;ρ=1.29%",
      "1026: 剪力满足截面限制条件！[V]=204.4kN", "1028: 箍筋配置2肢直径10mm钢筋,s=100.mm"}},
    // Bars that fit no count at their a (b 200, h 400, a 20, ln 2000, C25, 300/300, grade
    // one, M 100, V 150). Worked by hand: h0 380, As = 0.75 × 100e6/(270 × 360) = 771.6
    // mm²; 2φ25 (2φ22 hold 760.2) need a ≥ 37.5; at a 20 bars of 12 mm at most fit (18 ≤ 20
    // < 21), and seven of them (791.7 mm²) stand (200 - 40)/6 - 12 = 14.7 mm apart, below
    // 30 mm: not met. Mended: the a named was the 1.5 d of 2φ25, 37.5 mm, which the field of
    // whole millimetres cannot take; it is the least a from 38 (1.5 d rounded up) at which
    // the design worked again takes bars that fit: at 38 h0 = 362, As = 0.75 × 100e6/(270 ×
    // 324) = 857.3 mm², 2φ25 (981.8) hold it with 38 - 12.5 = 25.5 ≥ 25 of cover and 200 -
    // 76 - 25 = 99 ≥ 37.5 mm clear: "需a≥38mm".
    {"903-cover-not-met", typed(beam(200, 400, 2000, "100", "150").set(dlg116::kA, 20)),
     {" 纵筋保护层a-d/2=  7.5mm<d=25mm，不满足混凝土规范8.2.1条，需a≥ 38mm",
      "1025: 配 2φ25,As=981.8mm^2;ρ=1.29%;保护层不满足,需a≥38mm"}},
    // ln/h 2.5: 0.15/γRE and the 0.38 formula; grade two; three bars for b 250.
    {"903-grade-two-short", typed(beam(250, 800, 2000, "300", "350").pick(dlg116::kGrade, 3)), {}},
    // ln/h 0.5 and the minimum ratio 0.002/0.45 raising As to ρmin b h; four bars.
    // Grade three: Smax = min(150, 8 × 16, 1000/4) = 128 mm (mended, once 150).
    {"903-deep-minimum", typed(beam(300, 1000, 500, "50", "200").pick(dlg116::kGrade, 4)),
     {"1028: 箍筋配置2肢直径 8mm钢筋,s=128.mm"}},
    // Non-seismic: 6.2.10-1, no Asv/s lines, 150 mm at most.
    {"903-non-seismic", typed(beam(250, 600, 3600, "150", "120").pick(dlg116::kGrade, 6)), {}},
    // A shear above the limit: no stirrups, 1028 blank.
    {"903-shear-above-limit", typed(beam(200, 400, 2000, "100", "400")),
     {"1026: 剪力不满足截面限制条件！[V]=204.4kN", "1028: \n"}},
    // A large shear at 100 mm: the next stocked diameter (mended). Mended: As = 0.75 ×
    // 100e6/(270 × 530) = 524.1 mm² lies below ρmin b h = 0.00455 × 200 × 600 = 546.0 mm²
    // (0.65 × 1.89/270, grade one) and is raised to it (GB 50010 8.5.1); the bars stay
    // 2φ20, the ratio shown is ρmin (0.46 % before). Worked by hand in single precision.
    // Mended: the ratio shown is that of the bars given, 628.4/(200 × 565) = 0.56 % (0.45 %,
    // ρmin, before).
    {"903-stirrups-at-100", typed(beam(200, 600, 1200, "100", "350").pick(dlg116::kConcrete, 7)),
     {"取标准箍筋直径", " 按构造要求实配的ρ=    0.0045; As=    546.0mm^2", "1025: 配 2φ20,As=628.4mm^2;ρ=0.56%"}},
    // ln/h above 5: the hint; C80 βc 0.80.
    {"903-slender-c80", typed(beam(200, 300, 1800, "30", "40").pick(dlg116::kConcrete, 13).pick(dlg116::kGrade, 5)),
     {"提示！跨高比$l_n/h>5$", "0.80\\times35.9\\times"}},
    // Non-seismic, deep and narrow: b 200, h 1100, a 35, C30, 400 bars, V 700. Mended: the
    // section limit of GB 50010 6.3.1 by hw/b. Worked by hand in single precision: hw/b
    // = 1065/200 = 5.325, 0.35 - 0.025 × 5.325 = 0.216875, [V] = 0.216875 × 14.3 × 200 ×
    // 1065 = 660.58 kN < 700 kN (before: 0.25 and 761.47 kN, the section passed).
    {"903-deep-narrow-non-seismic",
     typed(beam(200, 1100, 3000, "200", "700").pick(dlg116::kConcrete, 3).pick(dlg116::kBars, 4).pick(dlg116::kGrade, 6)),
     {"1026: 剪力不满足截面限制条件！[V]=660.6kN", "0.2169\\times1.00\\times14.3\\times  200\\times1065.=   660.58kN"}},
    // Grade four: b 200, h 600, ln 1800, C30, M 80, V 150. Mended: the largest spacing
    // is bounded by 8d of the longitudinal bars too (GB 50010 Table 11.3.6-2). Worked by
    // hand in single precision: As = 0.75 × 80e6/(270 × 530) = 419.3 mm², 2φ18; Asv/s =
    // (127500 - 0.42 × 1.43 × 200 × 565)/(270 × 565) = 0.391, s = 100.53/0.391 = 257 mm;
    // Smax = min(150, 8 × 18, 600/4) = 144 mm (before: 150).
    {"903-grade-four-8d", typed(beam(200, 600, 1800, "80", "150").pick(dlg116::kConcrete, 3).pick(dlg116::kGrade, 5)),
     {"1025: 配 2φ18,As=509.0mm^2;ρ=0.45%", "1028: 箍筋配置2肢直径 8mm钢筋,s=144.mm"}},
    // Grade two: b 340, h 750, a 40, ln 1500, C35, 500 bars, M 236.63, V 300. Mended: the
    // minimum ratio is tested on b h (GB 50010 8.5.1). Worked by hand in single
    // precision: As = 0.75 × 236.63e6/(435 × 670) = 608.93 mm², ρ = 608.93/(340 × 710) =
    // 0.00252, not below ρmin = 0.0025 (0.55 × 1.57/435 = 0.00199 is less), but As is
    // below 0.0025 × 340 × 750 = 637.5 mm²: As = 637.5 mm², 4φ16 of 804.4 mm² (before:
    // As kept, 4φ14 of 615.6 mm²); [V] = 0.15/0.85 × 16.7 × 340 × 710 = 711.42 kN; Asv/s
    // = (255000 - 0.38 × 1.57 × 340 × 710)/(0.9 × 270 × 710) = 0.643, s = 3 × 50.27/0.643
    // = 234.4 mm, cut to Smax = min(100, 8 × 16) = 100 mm.
    {"903-minimum-on-the-whole-section",
     typed(beam(340, 750, 1500, "236.63", "300")
               .set(dlg116::kA, 40)
               .pick(dlg116::kConcrete, 4)
               .pick(dlg116::kBars, 5)
               .pick(dlg116::kGrade, 3)),
     {" 按构造要求实配的ρ=    0.0025; As=    637.5mm^2", "1025: 配 4φ16,As=804.4mm^2;ρ=0.33%",
      "1028: 箍筋配置3肢直径 8mm钢筋,s=100.mm"}},
    // b 312, h 240, a 35, ln 3000, C25, 300/300, grade one, M 150, V 400. Worked by hand:
    // As = 0.75 × 150e6/(270 × 170) = 2451.0 mm²; four bars by the width, 4φ28 (2463.2),
    // cover 35 - 14 = 21 < 28; nothing fits at 35. Mended: "需a≥42.0mm", where at 42 As =
    // 2670.9 no longer fits ("纵筋量太大"). A larger a asks more steel: at 52 As = 0.75 ×
    // 150e6/(270 × 136) = 3063.7, ten bars of 20 mm in two layers of five, 45 mm apart, put
    // the outer at 52 - 22.5 = 29.5, cover 19.5 < 20; at 53 As = 3109.5, 10φ20 (3141.6), the
    // outer layer at 30.5 (cover 20.5 ≥ 20), 206/4 - 20 = 31.5 ≥ 30 mm clear: "需a≥53mm".
    // The bars' ratio 2463.2/(312 × 205) = 3.85 % above 2.5 % (ln/h 12.5): the reminder of
    // JGJ 3-2010 7.2.25 in the result line too.
    {"903-cover-mended-at-a-larger-a", typed(beam(312, 240, 3000, "150", "400")),
     {" 纵筋保护层a-d/2= 21.0mm<d=28mm，不满足混凝土规范8.2.1条，需a≥ 53mm",
      "1025: 配 4φ28,As=2463.2mm^2;ρ=3.85%;保护层不满足,需a≥53mm;ρ>最大配筋率2.5%,宜加大截面"}},
    // b 92, h 400, a 35, ln 3000, C25, grade one, M 80, V 100. Worked by hand: As = 0.75 ×
    // 80e6/(270 × 330) = 673.4 mm², 2φ22 (760.2) at (92 - 70) - 22 = 0 mm clear for 33.
    // Mended: "钢筋净距.0mm<33.0mm".
    {"903-bars-touching", typed(beam(92, 400, 3000, "80", "100")),
     {"1025: 配 2φ22,As=760.2mm^2;ρ=2.26%;钢筋净距0.0mm<33.0mm,不满足9.2.1条"}},
    // Mended: more than two bars of 28 mm fit in a 200 mm width.
    {"903-bars-do-not-fit", typed(beam(200, 400, 2000, "300", "150")),
     {"1025: As=", ",纵筋量太大，截面放不下。"}},
    // Worked by hand: non-seismic, b 200, h 500, a 35, ln 2000, C25, 300/300, M 80, V
    // 146.87. Asv/s = (146870 - 0.7 × 1.27 × 200 × 465)/(270 × 465) = 64193/125550 =
    // 0.5113; two legs of 6 mm: s = 2 × 0.25 × 3.1416 × 36/0.5113 = 110.6 mm, below Smax
    // = 150: adopted 110 mm, cut down (111 mm before, wider than the shear allows).
    {"903-spacing-cut-down", typed(beam(200, 500, 2000, "80", "146.87").pick(dlg116::kGrade, 6)),
     {" 算出的s=     110.6 mm", "1028: 箍筋配置2肢直径 6mm钢筋,s=110.mm"}},
    // Worked by hand (the least stirrup ratio of GB 50010 9.2.9-3): non-seismic, b 399, h
    // 600, a 35, ln 3600, C25, 300/300, M 150, V 205. V > 0.7 × 1.27 × 399 × 565 = 200.41
    // kN, so ρsv ≥ 0.24 × 1.27/270 = 0.113 %: Asv/s = (205000 - 200412)/(270 × 565) =
    // 0.030 is raised to 0.00112889 × 399 = 0.450 mm²/mm; two legs of 6 mm: s = 56.55/0.450
    // = 125.5 mm, below Smax 150, adopted 125 mm (mended: 150 mm, ρsv 0.0945 %). As =
    // 150e6/(270 × 530) = 1048.2 mm², ρmin = 0.45 × 1.27/270 = 0.0021, 4φ20 (1256.8 mm²);
    // hw/b = 565/399 = 1.42, [V] = 0.25 × 11.9 × 399 × 565 = 670.67 kN.
    {"903-least-stirrup-ratio", typed(beam(399, 600, 3600, "150", "205").pick(dlg116::kGrade, 6)),
     {" V>0.7Ft×b×h0=    200.4kN; ρsv,min=0.24Ft/Fyv=0.24×1.27/270.= 0.113%",
      " Asv/s=     0.030<ρsv,min×b=     0.450mm^2/mm, 取Asv/s=ρsv,min×b", " 算出的s=     125.5 mm",
      "1028: 箍筋配置2肢直径 6mm钢筋,s=125.mm"}},
    // Worked by hand: grade three, b 200, h 450, a 35, ln 2000, C25, M 48, V 50. As = 0.75
    // × 48e6/(270 × 380) = 350.9 mm², 2φ16; the concrete carries the shear (Asv/s < 0),
    // s = 150; Smax = min(150, 8 × 16) = 128, h/4 = 112.5 is less: adopted 112 mm (113 mm
    // before, beyond h/4).
    {"903-quarter-depth-cut-down", typed(beam(200, 450, 2000, "48", "50").pick(dlg116::kGrade, 4)),
     {" 构造要求的最大箍筋间距Smax=     112.5 mm", "1028: 箍筋配置2肢直径 8mm钢筋,s=112.mm"}},
    // b 200, h 300, ln 750, a 35, C30, 300/300, grade three, M 5, V 20. Mended: the bars of
    // a face began at 6 mm. Worked by hand: As = 0.75 × 5000000/(270 × 230) = 60.4 mm²,
    // raised to ρmin b h = (0.45 × 1.43/270) × 200 × 300 = 143.0 mm²; two bars of 10 mm
    // (157.0) would hold it, GB 50010 9.4.7 asks two of 12 mm at least: 2φ12, 226.2 mm²
    // (before: 2φ10, 157.0).
    {"903-face-bars-2d12", typed(beam(200, 300, 750, "5", "20").pick(dlg116::kConcrete, 3).pick(dlg116::kGrade, 4)),
     {" 据混凝土规范9.4.7条、11.7.11条，连梁上、下纵筋不应少于2根直径12mm的钢筋，取d=12mm",
      "1025: 配 2φ12,As=226.2mm^2;ρ=0.43%"}},
    // Worked by hand: b 300, h 500, a 50, ln 2000, C30, 400 bars, grade two, M 400, V 100.
    // As = 0.75 × 400e6/(360 × (450 - 50)) = 2083.3 mm² (ρmin 0.0025 b h = 375 is less);
    // four bars by the width: 4φ25 hold 1963.6, 4φ28 2463.2, cover 50 - 14 = 36 ≥ 28, but
    // (300 - 2 × 50)/3 - 28 = 38.7 mm clear for max(30, 1.5 × 28) = 42 (GB 50010 9.2.1-3,
    // the top bars' limit). More bars only come closer (5φ25: 25 for 37.5; 6φ22: 18 for
    // 33); three bars of 32 mm hold 3 × 804.2 = 2412.6 (3φ28 1847.4 fall short), cover 50 -
    // 16 = 34 ≥ 32, clear 200/2 - 32 = 68 ≥ 48: 3φ32 (before: 4φ28 and nothing said). The
    // stirrups keep Smax = min(100, 8 × 32, 500/4) = 100 mm.
    {"903-bars-spaced-by-9-2-1",
     typed(beam(300, 500, 2000, "400", "100")
               .set(dlg116::kA, 50)
               .pick(dlg116::kConcrete, 3)
               .pick(dlg116::kBars, 4)
               .pick(dlg116::kGrade, 3)),
     {" 纵筋净距(b-2a)/(n-1)-d=(300-2×50)/3-28=38.7mm<42.0mm(混凝土规范9.2.1条)，改配 3φ32",
      "1025: 配 3φ32,As=2412.6mm^2;ρ=1.79%", "1028: 箍筋配置2肢直径 8mm钢筋,s=100.mm"}},
    // Worked by hand: b 300, h 700, a 70, ln 2000, C30, 400 bars, grade two, M 800, V 200.
    // As = 0.75 × 800e6/(360 × 560) = 2976.2 mm²; four bars of 28 mm hold 2463.2 (before:
    // "纵筋量太大，截面放不下"). One row: 4φ32 stand 160/3 - 32 = 21.3 mm apart for 48, 5φ28
    // 12 for 42, 3φ36 80 - 36 = 44 for 54, 2φ40 hold 2513.3 only. Two layers of 28 mm:
    // three a row (160/2 - 28 = 52 ≥ 42; four: 25.3), five bars 3079.0 ≥ 2976.2, the layers
    // 28 + max(25, 28) = 56 apart with their centroid at a, the outer at 70 - 56 × 2/5 =
    // 47.6 ≥ 1.5 × 28 = 42; 25 mm would need seven bars, more than two rows of three, 32
    // mm put the outer layer at 70 - 64 × 2/5 = 44.4 < 48: 5φ28 in two layers, 3 + 2.
    // Worked by hand: grade three, b 250, h 600, a 35, ln 2000, C30, 300/300, M 150, V 400.
    // As = 0.75 × 150e6/(270 × 530) = 786.2 mm², 3φ20 (942.6; 70 mm clear). Asv/s =
    // (0.85 × 400000 - 0.42 × 1.43 × 250 × 565)/(270 × 565) = 1.673 mm²/mm; two legs of 8
    // mm: s = 100.5/1.673 = 60.1 < 100, so s = 100 and d ≥ √(1.673 × 400/(2 × 3.1416)) =
    // 10.3: φ12@100; Smax = min(150, 8 × 20, 600/4) = 150. The stirrups are within Smax:
    // no advice to thicken them to reach it (before: "应加粗箍筋直径，以达到构造要求的最大箍筋间距
    // Smax" in both files).
    {"903-stirrups-within-smax",
     typed(beam(250, 600, 2000, "150", "400").pick(dlg116::kConcrete, 3).pick(dlg116::kGrade, 4)),
     {" 设箍筋间距S=100mm，则箍筋直径应不小于 10.3mm", " 构造要求的最大箍筋间距Smax=     150.0 mm",
      "1028: 箍筋配置2肢直径12mm钢筋,s=100.mm"}},
    {"903-two-layers",
     typed(beam(300, 700, 2000, "800", "200")
               .set(dlg116::kA, 70)
               .pick(dlg116::kConcrete, 3)
               .pick(dlg116::kBars, 4)
               .pick(dlg116::kGrade, 3)),
     {" 配置 4φ28,As=  2463.2mm^2<As，改配 5φ28",
      " 分两排：外排 3φ28，内排 2φ28，外排中心距边缘 47.6mm，排间净距28.0mm，合力点距边缘a=70.0mm",
      "1025: 配 5φ28,As=3079.0mm^2;ρ=1.63%;两排3+2"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields + Script()
                                              .button(dlg116::kCalculate)
                                              .print(dlg::kResult)
                                              .print(dlg::kResult2)
                                              .print(dlg116::kResult3)
                                              .print(dlg116::kReport)
                                              .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.book))), c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(Coupling, "walls", kCases, golden_run);

// GB 50010 8.2.1-1 over a of 17 to 40 mm (b 200, h 400, ln 2000, C25, 300/300, grade
// one, M 100, V 150): the bars of a face have a cover a - d/2 of their diameter at least
// and stand in one row at least max(30, 1.5 d) apart where there are more than the
// width's two (9.2.1-3, the bars a from the sides), or the result line says that the cover
// is not met with the a, 1.5 d, that they need; either way they hold As.
struct CoverCase {
  const char* name;
  int a;
};

const CoverCase kCovers[] = {{"a 17", 17}, {"a 18", 18}, {"a 20", 20}, {"a 24", 24}, {"a 25", 25},
                             {"a 30", 30}, {"a 35", 35}, {"a 37", 37}, {"a 38", 38}};

void check_cover(const CoverCase& c) {
  const ProgramRun run = run_in_process(typed(beam(200, 400, 2000, "100", "150").set(dlg116::kA, c.a)) +
                                        Script().button(dlg116::kCalculate).print(dlg::kResult).str());
  const std::string key = "1025: 配";
  const size_t at = run.transcript.find(key);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string line = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  const std::string group = line.substr(key.size());
  const int n = std::stoi(group);
  const int d = std::stoi(group.substr(group.find("φ") + std::string("φ").size()));
  const double area = std::stod(line.substr(line.find(",As=") + 4));
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string as_key = " 算得As=A\"s=";
  ASSERT_NE(report.find(as_key), std::string::npos) << report;
  EXPECT_GE(area + 0.05, std::stod(report.substr(report.find(as_key) + as_key.size()))) << line;
  const bool fits = c.a - d / 2.0 >= d;
  EXPECT_EQ(line.find(";保护层不满足,") != std::string::npos, !fits) << line;
  if (!fits) {
    // The a named is one the field takes and mends: the beam designed again there keeps
    // every rule; or, where no a does, the section is named.
    const size_t need = line.find("需a≥");
    if (need == std::string::npos) {
      EXPECT_NE(line.find("应加大截面"), std::string::npos) << line;
    } else {
      const std::string figure = line.substr(need + std::string("需a≥").size());
      EXPECT_EQ(figure.find_first_not_of("0123456789"), figure.find("mm")) << line;
      const int a = std::stoi(figure);
      const ProgramRun again = run_in_process(typed(beam(200, 400, 2000, "100", "150").set(dlg116::kA, a)) +
                                              Script().button(dlg116::kCalculate).print(dlg::kResult).str());
      const size_t at2 = again.transcript.find(key);
      ASSERT_NE(at2, std::string::npos) << again.transcript;
      const std::string line2 = again.transcript.substr(at2, again.transcript.find('\n', at2) - at2);
      EXPECT_EQ(line2.find("不满足"), std::string::npos) << line << "\n" << line2;
    }
  }
  if (fits && n > 2) {
    EXPECT_GE((200.0 - 2.0 * c.a) / (n - 1) - d, std::max(30.0, 1.5 * d)) << line;
  }
}
ZOQ_CASE_TESTS(CouplingCover, BarsWithinTheirA, kCovers, check_cover);

// The bars of a face as GB 50010 places them (C30, 400 bars, grade two, ln 2000, V 100):
// they hold As; one row lies a from the face with its corner bars a from the sides, two
// layers keep their centroid at a with the outer full and 25 mm and d between them; every
// bar keeps a cover of its diameter (8.2.1-1) and the top bars' clear spacing, 30 mm and
// 1.5 d (9.2.1-3), or the result line says which is not met. The figures of 167.1 and the
// widths and a about them.
struct ArrangementCase {
  const char* name;
  int b, h, a;
  const char* m;
};

const ArrangementCase kArrangements[] = {
    {"b 300, a 50: 4φ28 38.7 mm apart", 300, 500, 50, "400"},
    {"b 260, a 50: 3φ32 48 mm apart, just the limit", 260, 500, 50, "400"},
    {"b 260, a 55: two layers", 260, 500, 55, "400"},
    {"b 260, a 40: 4φ25 35 mm apart, nothing fits", 260, 500, 40, "350"},
    {"b 300, a 70: two layers of 28", 300, 700, 70, "800"},
    {"b 300, a 35: within the width's group", 300, 500, 35, "150"},
    {"b 200, a 45: two bars", 200, 500, 45, "200"},
    {"b 400, a 45: four bars", 400, 800, 45, "900"},
};

void check_arrangement(const ArrangementCase& c) {
  const ProgramRun run = run_in_process(typed(beam(c.b, c.h, 2000, c.m, "100")
                                                  .set(dlg116::kA, c.a)
                                                  .pick(dlg116::kConcrete, 3)
                                                  .pick(dlg116::kBars, 4)
                                                  .pick(dlg116::kGrade, 3)) +
                                        Script().button(dlg116::kCalculate).print(dlg::kResult).str());
  const std::string key = "1025: 配";
  const size_t at = run.transcript.find(key);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string line = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  const std::string group = line.substr(key.size());
  const int n = std::stoi(group);
  const double d = std::stoi(group.substr(group.find("φ") + std::string("φ").size()));
  const double area = std::stod(line.substr(line.find(",As=") + 4));
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string as_key = " 算得As=A\"s=";
  ASSERT_NE(report.find(as_key), std::string::npos) << report;
  EXPECT_GE(area + 0.05, std::stod(report.substr(report.find(as_key) + as_key.size()))) << line;
  int outer = n;
  if (const size_t two = line.find(";两排"); two != std::string::npos) {
    outer = std::stoi(line.substr(two + std::string(";两排").size()));
    EXPECT_GE(2 * outer, n) << line;
  }
  const double span = c.b - 2.0 * c.a;
  const double clear = outer > 1 ? span / (outer - 1) - d : 1e9;
  // Two layers as the report places them: the outer layer's centre from the face and the
  // clear distance to the inner layer, read from the report; their centroid is worked out
  // from those places (the bars of one diameter: the mean of the bars' distances) and is
  // the a that h0 = h - a takes; the layers keep 9.2.1-3's 25 mm and d between them.
  double outer_a = c.a;
  if (outer < n) {
    const std::string placed = "外排中心距边缘";
    const size_t at_outer = report.find(placed);
    ASSERT_NE(at_outer, std::string::npos) << report;
    outer_a = std::stod(report.substr(at_outer + placed.size()));
    const std::string between = "排间净距";
    const size_t at_between = report.find(between, at_outer);
    ASSERT_NE(at_between, std::string::npos) << report;
    const double layers_clear = std::stod(report.substr(at_between + between.size()));
    const double inner_a = outer_a + d + layers_clear;
    const double centroid = (outer * outer_a + (n - outer) * inner_a) / n;
    EXPECT_NEAR(centroid, c.a, 0.1) << line << "\n" << report;
    EXPECT_GE(layers_clear, std::max(25.0, d) - 0.05) << line;
  }
  const bool cover = outer_a - d / 2.0 >= d - 0.05;
  const bool spaced = clear >= std::max(30.0, 1.5 * d) - 1e-9;
  EXPECT_EQ(line.find("保护层不满足,需a≥") == std::string::npos, cover) << line;
  EXPECT_EQ(line.find("不满足9.2.1条") == std::string::npos, spaced) << line;
  if (!spaced) {
    EXPECT_NE(line.find("钢筋净距"), std::string::npos) << line;
  }
}
ZOQ_CASE_TESTS(CouplingArrangement, PlacedByTheClauses, kArrangements, check_arrangement);

// The section limit of non-seismic design by hw/b = h0/b (GB 50010 6.3.1): 0.25 up to 4
// with no further line, linear to 0.20 at 6 and 0.20 beyond; b 200, C30: fc b = 2860 N/mm.
// Worked by hand in single precision.
struct LimitCase {
  const char* name;
  int h;
  std::vector<const char*> shows;
  const char* lacks;
};

const LimitCase kLimits[] = {
    // a 35: h0 765, hw/b 3.825; 0.25 × 2860 × 765 = 546.97 kN.
    {"hw/b below 4", 800, {" [V]=s×βc×Fc×b×h0=0.25×1.00×14.3×  200× 765.=    547.0kN"}, "hw/b="},
    // h0 835, hw/b 4.175: 0.35 - 0.104375 = 0.245625; 0.245625 × 2860 × 835 = 586.58 kN.
    {"hw/b just above 4", 870, {">4, 按混凝土规范6.3.1条线性内插: 0.35-0.025hw/b=0.2456", "=    586.6kN"}, nullptr},
    // h0 1365, hw/b 6.825 takes 0.20: 0.20 × 2860 × 1365 = 780.78 kN.
    {"hw/b above 6", 1400, {" hw/b=h0/b=1365./ 200= 6.82≥6, 按混凝土规范式(6.3.1-2)",
                            " [V]=s×βc×Fc×b×h0=0.20×1.00×14.3×  200×1365.=    780.8kN"}, nullptr},
};

void check_limit(const LimitCase& c) {
  ProgramRun run = run_program(
      typed(beam(200, c.h, 4000, "50", "100").pick(dlg116::kConcrete, 3).pick(dlg116::kGrade, 6)) +
      Script().button(dlg116::kCalculate).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  for (const char* line : c.shows) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  if (c.lacks != nullptr) {
    EXPECT_EQ(report.find(c.lacks), std::string::npos) << report;
  }
}
ZOQ_CASE_TESTS(CouplingLimit, NonSeismicByDepthToWidth, kLimits, check_limit);

// The least stirrup ratio of a beam without seismic design (GB 50010 9.2.9-3): where V >
// 0.7 ft b h0, Asv/(b s) ≥ 0.24 ft/fyv. b 350, h 635 (h0 600), ln 3000, C25 (ft 1.27),
// stirrups 300 (fyv 270), two legs of 6 mm, Smax 150 mm: 0.7 ft b h0 = 186.69 kN exactly
// (also in single precision, where the program compares it). Expectations by the clause.
struct LeastRatioCase {
  const char* name;
  const char* v;  // kN, two decimals
};

const LeastRatioCase kLeastRatio[] = {
    {"V just below 0.7 ft b h0", "186.68"},
    {"V at 0.7 ft b h0", "186.69"},
    {"V just above 0.7 ft b h0", "186.70"},
    {"the shear above the least ratio", "260.00"},
};

void check_least_ratio(const LeastRatioCase& c) {
  const ProgramRun run = run_in_process(
      typed(beam(350, 635, 3000, "100", c.v).pick(dlg116::kGrade, 6)) +
      Script().button(dlg116::kCalculate).print(dlg116::kResult3).str());
  const double b = 350.0, h0 = 600.0, ft = 1.27, fyv = 270.0;
  const double asv = 2.0 * 3.14159265 * 36.0 / 4.0;
  // V > 0.7 ft b h0 = 0.889 b h0 N, in whole numbers: V in hundredths of a kN, 100 V × 10⁴
  // against 889 b h0.
  const long long v100 = std::llround(std::stod(c.v) * 100.0);
  const bool above = v100 * 10000 > 889LL * 350 * 600;
  double s = 150.0;
  bool least_governs = false;
  if (above) {
    const double demand = (std::stod(c.v) * 1000.0 - 0.7 * ft * b * h0) / (fyv * h0);
    const double least = 0.24 * ft / fyv * b;
    least_governs = demand < least;
    s = std::min(150.0, std::floor(asv / std::max(demand, least)));
  }
  const std::string line = "1028: 箍筋配置2肢直径 6mm钢筋,s=" + std::to_string(static_cast<int>(s)) + ".mm";
  EXPECT_NE(run.transcript.find(line), std::string::npos) << line << "\n" << run.transcript;
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  EXPECT_EQ(report.find("ρsv,min=0.24Ft/Fyv") != std::string::npos, least_governs) << report;
}
ZOQ_CASE_TESTS(CouplingLeastRatio, BySection9_2_9, kLeastRatio, check_least_ratio);

// A span-to-depth ratio of 5 or more designs the beam as a frame beam (JGJ 3-2010 7.1.3:
// "不小于5"); h 600, ln/h exactly 5 at 3000 mm.
struct SlenderCase {
  const char* name;
  int span;
  const char* hint;  // nullptr: no hint
};

const SlenderCase kSlender[] = {
    {"ln/h just below 5", 2999, nullptr},
    {"ln/h of 5", 3000, "提示！跨高比$l_n/h=5$,\\ 应退出，然后按框架梁计算。"},
    {"ln/h just above 5", 3001, "提示！跨高比$l_n/h>5$,\\ 应退出，然后按框架梁计算。"},
};

void check_slender(const SlenderCase& c) {
  const ProgramRun run = run_in_process(typed(beam(200, 600, c.span, "50", "50").pick(dlg116::kGrade, 6)) +
                                        Script().button(dlg116::kCalculate).str());
  const std::string book = from_gbk(read_bytes(run.file(kFiles.book)));
  if (c.hint == nullptr) {
    EXPECT_EQ(book.find("提示！跨高比"), std::string::npos) << book;
  } else {
    EXPECT_NE(book.find(c.hint), std::string::npos) << book;
  }
}
ZOQ_CASE_TESTS(CouplingSlender, FrameBeamFromFive, kSlender, check_slender);

// The bars of a face from 12 mm (GB 50010 9.4.7, 11.7.11-1) on both sides of the areas of
// 2φ10 (157.0) and 2φ12 (226.2): b 200, h 300, ln 750, a 35, C30, 300/300, grade three,
// M from the least ratio's 143.0 mm² up. The diameter expected is the least of 12 mm and
// up whose two bars hold the area the report gives; the line of the raise stands where
// two bars of 10 mm would have held it.
struct FaceBarsCase {
  const char* name;
  const char* m;
};

const FaceBarsCase kFaceBars[] = {
    {"least ratio 143.0", "5"},  {"As 155.8", "12.9"}, {"As 158.2", "13.1"},
    {"As 225.8", "18.7"},        {"As 227.0", "18.8"},
};

void check_face_bars(const FaceBarsCase& c) {
  const ProgramRun run = run_in_process(
      typed(beam(200, 300, 750, c.m, "20").pick(dlg116::kConcrete, 3).pick(dlg116::kGrade, 4)) +
      Script().button(dlg116::kCalculate).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string key = " 算得As=A\"s=";
  const size_t at = report.find(key);
  ASSERT_NE(at, std::string::npos) << report;
  const double as = std::stod(report.substr(at + key.size()));
  int expected = 0;
  for (int d : {12, 14, 16, 18, 20}) {
    if (2.0 * 3.14159265 * d * d / 4.0 >= as) {
      expected = d;
      break;
    }
  }
  const std::string bars = std::string("配置 2φ") + std::to_string(expected);
  EXPECT_NE(report.find(bars), std::string::npos) << bars << "\n" << report;
  EXPECT_EQ(report.find("不应少于2根直径12mm") != std::string::npos, as <= 157.0) << report;
}
ZOQ_CASE_TESTS(CouplingFaceBars, AtLeastTwoOf12mm, kFaceBars, check_face_bars);

// The legs of the stirrups against GB 50010 11.3.8 (by 11.7.11-3): at most max(200, 20d)
// apart at grade one, max(250, 20d) at grades two and three, 300 mm at grade four, the legs
// across b - 2a (a 35). Widths either side of each bound: the legs given keep to it, and
// where the design added legs one fewer would not have.
struct LegsCase {
  const char* name;
  int b;
  int grade;  // list position: 一级 2, 二级 3, 三级 4, 四级 5
};

const LegsCase kLegs[] = {
    {"grade one, b 400", 400, 2}, {"grade one, b 435", 435, 2}, {"grade one, b 436", 436, 2},
    {"grade one, b 800", 800, 2}, {"grade two, b 535", 535, 3}, {"grade two, b 536", 536, 3},
    {"grade three, b 700", 700, 4}, {"grade four, b 635", 635, 5}, {"grade four, b 636", 636, 5},
};

void check_legs(const LegsCase& c) {
  const ProgramRun run = run_in_process(typed(beam(c.b, 800, 2000, "300", "200").pick(dlg116::kGrade, c.grade)) +
                                        Script().button(dlg116::kCalculate).print(dlg116::kResult3).str());
  const std::string key = "1028: 箍筋配置";
  const size_t at = run.transcript.find(key);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const int legs = std::stoi(run.transcript.substr(at + key.size(), 1));
  const std::string text = run.transcript.substr(at + key.size(), 20);
  const int d = std::stoi(text.substr(text.find("肢直径") + std::string("肢直径").size()));
  const double across = c.b - 70.0;
  const double most = c.grade == 2 ? std::max(200.0, 20.0 * d) : c.grade <= 4 ? std::max(250.0, 20.0 * d) : 300.0;
  EXPECT_LE(across / (legs - 1), most + 1e-6) << run.transcript;
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  if (report.find("11.3.8") != std::string::npos) {
    EXPECT_GT(across / (legs - 2), most) << report;
  }
}
ZOQ_CASE_TESTS(CouplingLegs, AtMostTheSpacingOf11_3_8, kLegs, check_legs);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b of 50", typed(beam(50, 400, 2000, "100", "150")), {"message: 错误！: 厚度不能≤ 50 mm ！"}, false},
    {"b of 51", typed(beam(51, 400, 2000, "10", "15")), {}, true},
    {"span of 50 and h of 50", typed(beam(200, 50, 50, "1", "1").set(dlg116::kA, 20)), {}, true},
    {"span of 49", typed(beam(200, 400, 49, "100", "150")), {"message: 错误！: 输入的 跨度 不能小于允许值 50 mm！"}, false},
    {"h of 49", typed(beam(200, 49, 2000, "1", "1").set(dlg116::kA, 20)),
     {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"},
     false},
    {"C20 only informs", typed(beam(200, 400, 2000, "100", "150").pick(dlg116::kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"C20 with 400 bars and stirrups",
     typed(beam(200, 400, 2000, "100", "150").pick(dlg116::kConcrete, 1).pick(dlg116::kBars, 4).pick(dlg116::kStirrups, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"grade one at intensity 9", typed(beam(200, 400, 2000, "100", "150").pick(dlg116::kGrade, 1)),
     {"message: 错误！: 抗震等级:9度1级暂不能选！"},
     false},
    {"a of zero", typed(beam(200, 400, 2000, "100", "150").set(dlg116::kA, 0)),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"},
     false},
    // Mended: a blank a and 2a >= h are refused.
    {"blank a", typed(beam(200, 400, 2000, "100", "150").blank(dlg116::kA)),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"},
     false},
    {"2a equal to h", typed(beam(200, 400, 2000, "100", "150").set(dlg116::kA, 200)),
     {"message: 错误！: 钢筋中心至混凝土近边距离a不能≥ h/2 ！"},
     false},
    {"shear too wide for the file", typed(beam(200, 400, 2000, "100", "1234567")),
     {"message: 错误！: 输入的剪力设计值太大！"},
     false},
    // The dialog shows V again in F7.2: 9999.99 kN is the widest it keeps.
    {"shear of 9999.99 kN", typed(beam(200, 400, 2000, "100", "9999.99")), {}, true},
    {"shear of 10000 kN", typed(beam(200, 400, 2000, "100", "10000")), {"message: 错误！: 输入的剪力设计值太大！"}, false},
    {"moment the file writes as 0", typed(beam(200, 400, 2000, "0.001", "150")),
     {"message: 错误！: 弯矩设计值应为 0 或不小于 0.01 kN·m！"},
     false},
    // The book's picture writes four digits.
    {"b and h of 10 m", typed(beam(10000, 10000, 2000, "100", "150")),
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！", "message: 错误！: 输入的 h 不能大于允许值 9999 mm！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg116::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Coupling, kInputCases, check_read_back);

// Grade one at intensity 9 is refused, and the refused press never reaches the input data
// file: it keeps the case saved before (grade two, NF 3) byte for byte, and a first entry
// leaves no file.
TEST(CouplingInput, GradeOneAtIntensityNineKeepsTheSavedGrade) {
  const std::string case_saved =
      typed(beam(200, 400, 2000, "100", "150").pick(dlg116::kGrade, 3)) + Script().button(dlg116::kCalculate).str();
  ProgramRun accepted = run_program(case_saved);
  ProgramRun saved = run_program(case_saved + Script().pick(dlg116::kGrade, 1).button(dlg116::kCalculate).str());
  EXPECT_NE(saved.transcript.find("message: 错误！: 抗震等级:9度1级暂不能选！"), std::string::npos) << saved.transcript;
  EXPECT_EQ(from_gbk(read_bytes(saved.file(kFiles.input))).substr(0, 30), "   25,  300,  300,   35,    3,");
  EXPECT_EQ(read_bytes(saved.file(kFiles.input)), read_bytes(accepted.file(kFiles.input)));
  ProgramRun first = run_program(typed(beam(200, 400, 2000, "100", "150").pick(dlg116::kGrade, 1)) +
                                 Script().button(dlg116::kCalculate).str());
  EXPECT_NE(first.transcript.find("message: 错误！: 抗震等级:9度1级暂不能选！"), std::string::npos) << first.transcript;
  EXPECT_FALSE(std::filesystem::exists(first.file(kFiles.input))) << first.transcript;
}

// ------------------------------------------------------------------ fill mode

TEST(CouplingDialog, DefaultsWithoutAFileAndTheirPreview) {
  ProgramRun run = run_program(Script()
                                   .menu(40086)
                                   .print(dlg116::kH)
                                   .print(dlg116::kConcrete)
                                   .print(dlg116::kBars)
                                   .print(dlg116::kStirrups)
                                   .print(dlg116::kGrade)
                                   .print(dlg116::kA)
                                   .print(dlg116::kB)
                                   .print(dlg116::kSpan)
                                   .raw("print draw 1003")
                                   .set(dlg116::kB, 300)
                                   .raw("print draw 1003"));
  EXPECT_NE(run.transcript.find("1086: 400\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n> print 1037\n1037: 300\n"
                                "> print 1053\n1053:   一级\n> print 1057\n1057: 35\n> print 1059\n1059: 200\n"
                                "> print 1042\n1042: 2000\n> print draw 1003\ndraw 1003: 3 items\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("\"  300\""), std::string::npos) << run.transcript;
}

TEST(CouplingDialog, FillsFromTheFile) {
  ProgramRun run = run_with_files(
      Script().menu(40086).print(dlg116::kH).print(dlg116::kGrade).print(dlg116::kM).raw("print draw 1003"),
      {{kFiles.input, "   30,  400,  300,   40,    4,  250,   400.,   2500,   150.00,   120.00\r\n"
                      " 这是ZOQ-WLB屏幕交互输入形成的输入数据文件\r\n IC,IS,JS,IA,NF,B,H,Lo,V,M\r\n"}});
  EXPECT_NE(run.transcript.find("1086: 400\n> print 1053\n1053:   三级\n> print 1017\n1017: 120.00\n"
                                "> print draw 1003\ndraw 1003: 3 items"),
            std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::coupling_test
