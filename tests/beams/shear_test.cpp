// Modules 109, 110 and 111 from the menu item to their files, as a user goes: dialog
// 106, the calculate button, the result lines, the brief report, the book and the
// input data file, each compared with its golden file. Then the checks of the
// read-back, the fill mode, the section-limit coefficient and a calculation called
// with values the dialog would refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "beams/shear.h"
#include "beams/shear_section_limit.h"
#include "book/book_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::shear_test {
namespace {

constexpr int kDesign = 40033;     // 109
constexpr int kCheck = 40101;      // 110
constexpr int kComposite = 40209;  // 111

ModuleFiles files_of(int menu) {
  if (menu == kDesign) return {"矩形梁斜截面设计.OUT", "zoq0109.tex", "zoq-0109.TXT"};
  if (menu == kCheck) return {"矩形梁斜截面复核.OUT", "zoq0110.tex", "zoq-0110.TXT"};
  return {"叠合梁叠合面受剪.OUT", "zoq0111.tex", "zoq-0111.TXT"};
}

// List positions: concrete C20 1, C25 2, C30 3; steel 235 1, 300 2, 335 3, 400 4,
// 500 5; stirrups 6 mm 1, 6.5 mm 2, 8 mm 3, 10 mm 4, 12 mm 5; bent bars 20 mm 5;
// angle 45° 1, 60° 2.
// A beam b x h with a 40, its concrete, the grade, diameter and legs of its stirrups.
Script beam(int b, int h, int concrete, int stirrup_steel, int stirrup_diameter, int legs) {
  Script s;
  s.set(dlg106::kB, b).set(dlg106::kH, h).set(dlg106::kA, 40).pick(dlg106::kConcrete, concrete);
  s.pick(dlg106::kStirrupSteel, stirrup_steel).pick(dlg106::kStirrupDiameter, stirrup_diameter);
  s.set(dlg106::kLegs, legs);
  return s;
}

// The same with a of 35.
Script beam_a35(int b, int h, int concrete, int stirrup_steel, int stirrup_diameter, int legs) {
  Script s = beam(b, h, concrete, stirrup_steel, stirrup_diameter, legs);
  s.set(dlg106::kA, 35);
  return s;
}

// C25 and C30, with two legs of 8 mm stirrups of grade 300.
Script beam_200_500() { return beam(200, 500, 2, 2, 3, 2); }
Script beam_250_600() { return beam(250, 600, 3, 2, 3, 2); }

// beam_200_500 with two bent-up bars of 20 mm, grade 300, at 45°.
Script bent_beam_200_500() {
  Script s = beam_200_500();
  s.pick(dlg106::kBentSteel, 2).pick(dlg106::kBentDiameter, 5).set(dlg106::kBentCount, 2).pick(dlg106::kBentAngle, 1);
  return s;
}

const GoldenCase kCases[] = {
    {"109-c25-v150", kDesign, beam_200_500().set(dlg106::kV, 150),
     {"1025: 剪力满足截面限制条件！Vsize=273.7kN; V＞Vc=81.8kN", "1026: V＞Vc=81.8kN;Asv/s=0.549;s= 183.mm",
      " Vc=0.7Ft×b×h0=0.7×1.27× 200× 460=  81.79kN", "(270.× 460)= 0.549mm^2/mm"}},
    {"109-concentrated-300", kDesign,
     beam_200_500().check(dlg106::kConcentrated, true).set(dlg106::kLoadDistance, 300).set(dlg106::kV, 150),
     {" λ=a/h0=   300./ 460=  0.65", " λ=   1.50; Vc=   81.8 kN; Vb=    0.0kN",
      "1026: V＞Vc=81.8kN;Asv/s=0.549;s= 183.mm"}},
    {"109-bent-bars", kDesign, bent_beam_200_500().set(dlg106::kV, 200),
     {" Vb=   96.0kN", " 2根弯起筋; 直径=20mm; Asb=    628.3mm^2; 弯起筋Fyv=  270.MPa; 弯起角度=45°",
      "-  95.95)×10^3/(270.× 460)= 0.179mm^2/mm", "1026: 算出Asv/s=0.179mm^2/mm; 按构造配箍, 箍筋间距=200. mm",
      " 按以上配ρsv=0.251%"}},
    // Worked by hand: Vc = 0.7 × 1.43 × 300 × 560 = 168.17 kN; Asv/s = (200 − 168.17) ×
    // 10^3 / (270 × 560) = 0.211; s = 2 × 28.3 / 0.211 = 268.8 mm gives ρsv = 0.070 % <
    // ρsv,min = 0.24 × 1.43 / 270 = 0.127 %; the least ratio gives s = 2 × 28.3 × 270 /
    // (0.24 × 1.43 × 300) = 148.4, taken 148 mm, ρsv = 56.6 / (300 × 148) = 0.127 % ≥ ρsv,min.
    // The book ends on the 148 mm the design gives, where it said "ρsv ≥ ρsv,min" after
    // 0.070 %; the brief report's last ratio is that of 148 mm.
    {"109-minimum-ratio-spacing", kDesign,
     beam(300, 600, 3, 2, 1, 2).set(dlg106::kV, 200),
     {"1026: V＞Vc=168.2kN;Asv/s=0.211; s(据ρsv,min)=  148.mm", " 按以上配ρsv=0.127%,ρsvmin=0.127%"}},
    {"109-spacing-at-minimum-ratio", kDesign,
     beam(500, 540, 2, 2, 3, 2).set(dlg106::kV, "298.45"),
     {"1026: V＞Vc=222.3kN;Asv/s=0.564;s= 178.mm", " 按以上配ρsv=0.113%,ρsvmin=0.113%"}},
    {"109-section-too-small", kDesign,
     beam(200, 400, 2, 2, 3, 2).set(dlg106::kV, 300),
     {"1025: 剪力不满足截面限制条件！[V]=    214.2kN", "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    214.2kN"}},
    {"109-detailing", kDesign, beam_200_500().set(dlg106::kV, 60),
     {"1025: 剪力满足截面限制条件！Vsize=273.7kN; V≤Vc=81.8kN", "1026: V≤Vc,按构造配箍[箍筋最小直径= 6mm;最大间距=300.mm]"}},
    // Worked by hand: s 159 passes hb/4 = 125 mm, the largest spacing of an end zone at
    // any seismic grade (Table 11.3.6-2): the end zone is given 125 mm, in both files and
    // result 1049 (nothing said before).
    {"109-seismic", kDesign,
     beam_200_500().check(dlg106::kSeismic, true).check(dlg106::kSlender, true).set(dlg106::kV, 150),
     {" hw/b=   2.30; [V]=    257.6kN", " Vc=0.42Ft×b×h0=0.42×1.27× 200× 460=  49.07kN",
      "1026: V＞Vc=49.1kN;Asv/s=0.631;s= 159.mm",
      " 梁端箍筋加密区间距(表11.3.6-2,任一抗震等级)s≤min(hb/4,150)=125.0mm; s=159.0mm, 加密区取s=125.0mm"}},
    // Worked by hand: seismic, 250 × 700, C30, two legs of 8 mm of grade 300, V 200: Vc =
    // 0.42 × 1.43 × 250 × 660 = 99.10 kN, Asv/s = (170000 − 99099) / (270 × 660) = 0.398, s
    // = 100.6 / 0.398 = 252.8, held to 250 of Table 9.2.9 (V > 0.7 ft b h0 = 165.2 kN); the
    // end zone at any grade takes no more than min(hb/4 = 175, 150) = 150 mm (Table
    // 11.3.6-2): given in both files and in result 1049.
    {"109-seismic-end-zone-at-150", kDesign,
     beam(250, 700, 3, 2, 3, 2).check(dlg106::kSeismic, true).set(dlg106::kV, 200),
     {"1026: 算出Asv/s=0.398mm^2/mm; 按构造配箍, 箍筋间距=250. mm", "加密区取s=150.0mm"}},
    // The least ratio of seismic design, 0.30 ft/fyv (11.3.9): s = 56.6 × 210 / (0.30 ×
    // 1.27 × 200) = 155.98, cut down to 155 mm.
    // Worked by hand: seismic design, b 250, h 400, C30, two legs of 8 mm of grade 300,
    // V 60 kN between Vc = 0.42 × 1.43 × 250 × 360 = 54.05 kN and Vc / 0.85 = 63.6 kN: Asv/s
    // = (0.85 × 60 − 54.05) × 10^3 / (270 × 360) = −0.031 < 0, stirrups by detailing: V ≤
    // 0.7 ft b h0 = 90.1 kN, 300 mm of Table 9.2.9, held to the least ratio of 11.3.9, s = 2
    // × 50.3 × 270 / (0.30 × 1.43 × 250) = 253.3, taken 253 mm; the end zone at any grade
    // min(hb/4, 150) = 100 mm (Table 11.3.6-2), as V 53 and V 65 give.
    {"109-seismic-between-vc-and-vc-over-085", kDesign,
     beam(250, 400, 3, 2, 3, 2).check(dlg106::kSeismic, true).check(dlg106::kSlender, true).set(dlg106::kV, 60),
     {"=-0.031mm^2/mm", " 抗震设计, ρsv≥ρsv,min定的箍筋间距s=253.mm",
      "1026: 算出的Asv/s<0,按构造配箍[箍筋最小直径= 6mm;最大间距=253.mm]", "加密区取s=100.0mm"}},
    {"109-seismic-light-shear", kDesign,
     beam(200, 500, 2, 1, 1, 2).check(dlg106::kSeismic, true).set(dlg106::kV, 80),
     {" hw/b=   2.30; [V]=    193.2kN", "(0.85×  80.00-  49.07)×10^3/(210.× 460)= 0.196mm^2/mm",
      "1026: V＞Vc=49.1kN;Asv/s=0.196; s(据ρsv,min)=  155.mm", "s=155.0mm, 加密区取s=125.0mm"}},
    {"109-no-legs", kDesign, beam_200_500().set(dlg106::kLegs, 0).set(dlg106::kV, 150),
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？",
      " V＞Vc=   81.8kN; Asv/s=  0.549mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！",
      "1026: Asv/s=0.549mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！"}},

    // Worked by hand: seismic, 400 × 900, C80 (ft 2.22), two legs of 8 mm of grade 300
    // (fyv 270), V 400: Vc = 0.42 × 2.22 × 400 × 860 = 320.75 kN, Asv/s = (340000 -
    // 320746) / (270 × 860) = 0.083; the least ratio of grade one, 0.30 ft/fyv (11.3.9),
    // gives s = 100.6 × 270 / (0.30 × 2.22 × 400) = 101.96, adopted 101 mm (127 mm by
    // 0.24 ft/fyv before), at which ρsv = 100.6 / (400 × 101) = 0.249 % ≥ 0.247 % (the
    // 0.021 % of the shear's spacing was given as the ratio adopted before).
    {"109-seismic-minimum-ratio", kDesign,
     beam(400, 900, 13, 2, 3, 2).check(dlg106::kSeismic, true).check(dlg106::kSlender, true).set(dlg106::kV, 400),
     {"1026: V＞Vc=320.7kN;Asv/s=0.083; s(据ρsv,min)=  101.mm", " 按以上配ρsv=0.249%,ρsvmin=0.247%"}},
    // Worked by hand: seismic, 200 × 500, C25, two legs of 6 mm of grade 300, V 40 ≤ Vc =
    // 0.42 × 1.27 × 200 × 460 = 49.07 kN: stirrups by detailing, yet the whole beam keeps
    // 0.30 ft/fyv (11.3.9): s ≤ 56.6 × 270 / (0.30 × 1.27 × 200) = 200.6, 200 mm (300 mm of
    // Table 9.2.9 before).
    {"109-seismic-detailing-minimum-ratio", kDesign,
     beam(200, 500, 2, 2, 1, 2).check(dlg106::kSeismic, true).set(dlg106::kV, 40),
     {"1026: V≤Vc,按构造配箍[箍筋最小直径= 6mm;最大间距=200.mm]", " 抗震设计, ρsv≥ρsv,min定的箍筋间距s=200.mm",
      "s=200.0mm, 加密区取s=125.0mm"}},
    {"110-s200", kCheck, beam_200_500().set(dlg106::kV, 200),
     {"1025: 截面限制条件[V]=273.7kN, Vcs=144.3kN", "1026:  Vu取Vcs和[V]较小值,Vu=144.26kN",
      " 配箍率ρsv=  0.252%；规定的最小配箍率ρsv,min=  0.113%"}},
    // s 500 is also beyond Table 9.2.9 (200 and 300 mm for h 500): a reminder, also in
    // result 1026.
    {"110-s500", kCheck, beam_200_500().set(dlg106::kV, 500),
     {"1025: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", "1026: 箍筋间距超过表9.2.9最大间距",
      " 配箍率ρsv=  0.101%；规定的最小配箍率ρsv,min=  0.113%", " 箍筋间距s= 500.mm, 表9.2.9最大间距200.mm(V>0.7Ftbh0)"}},
    {"110-no-web-bars", kCheck,
     beam(200, 1040, 2, 2, 3, 0).set(dlg106::kV, 200),
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？", "1025: 截面限制条件[V]=535.5kN, Vu=168.2kN",
      "1026:  Vu取Vcs和[V]较小值,Vu=168.15kN"}},
    {"110-very-deep-no-web-bars", kCheck,
     beam(300, 2540, 2, 2, 3, 0).set(dlg106::kV, 200),
     {"1025: 截面限制条件[V]=1785.0kN, Vu=530.2kN"}},
    {"110-concentrated-bent-bars", kCheck,
     bent_beam_200_500().check(dlg106::kConcentrated, true).set(dlg106::kLoadDistance, 1500).set(dlg106::kV, 200),
     // worked by hand: the stirrups' term in kN, 270 × 100.6 × 460 / 200 × 10^-3 = 62.47 kN,
     // so that 51.12 + 95.95 + 62.47 = 209.54 (the sum added N to kN before)
     {" λ=   3.26; Vc=   51.1kN", "1025: 截面限制条件[V]=273.7kN, Vcs=209.5kN", "1026:  Vu取Vcs和[V]较小值,Vu=209.54kN",
      " Vcs=Vc+Vb+Fyv×Asv×h0/s=  51.12+  95.95+270.×  100.6× 460/200.×10^-3=   209.54kN"}},
    // s 200 passes hb/4 = 125 mm, the largest spacing of an end zone at any seismic grade
    // (Table 11.3.6-2): not met as an end zone, in both files and result 1049.
    {"110-seismic", kCheck, beam_200_500().check(dlg106::kSeismic, true).set(dlg106::kV, 200),
     {" 跨高比≤2.5; [V]=0.15βc×Fc×b×h0/0.85=0.15×1.00×11.9× 200× 460/0.85=   193.20kN",
      "1025: 截面限制条件[V]=193.2kN, Vcs=131.2kN",
      "1026:  Vu取Vcs和[V]较小值,Vu=131.23kN"}},
    // Worked by hand: seismic, 400 × 900, C80, two legs of 8 mm of grade 300 at 120 mm:
    // ρsv = 100.6 / (400 × 120) = 0.210 %, short of 0.30 × 2.22 / 270 = 0.247 % (11.3.9;
    // it passed 0.24 ft/fyv = 0.197 % before).
    {"110-seismic-minimum-ratio", kCheck, beam(400, 900, 13, 2, 3, 2).check(dlg106::kSeismic, true).set(dlg106::kV, 120),
     {" 配箍率ρsv=  0.210%；规定的最小配箍率ρsv,min=  0.247%", "1025: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！"}},
    {"110-capacity-at-limit", kCheck,
     beam(200, 300, 2, 2, 5, 4).set(dlg106::kV, 100),
     {"1025: 截面限制条件[V]=154.7kN, Vcs=363.8kN", "1026:  Vu取Vcs和[V]较小值,Vu=154.70kN"}},

    {"111-s200", kComposite, beam_250_600().set(dlg106::kV, 200),
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  304.89kN", "1026: ρsv=0.201%≥ρsv,min=0.24Ft/Fyv=0.127%",
      " h0=  560.; hw/b=   2.24; [V]=    500.5kN"}},
    {"111-s400", kComposite, beam_250_600().set(dlg106::kV, 400),
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  272.56kN",
      "1026: ρsv=0.101%＜ρsv,min=0.24Ft/Fyv=0.127%不满足要求;箍筋间距超过表9.2.9最大间距",
      " ρsv=0.101%＜ρsv,min=0.24Ft/Fyv=0.127%不满足要求"}},
    // Worked by hand: 2φ10 (157.0 mm²) of grade 300 at 400 on 250 × 600, C30: Vu = 1.2 ×
    // 1.43 × 250 × 560 + 0.85 × 270 × 560 × 157.0 / 400 = 290.68 kN, above 0.7 ft b h0 =
    // 140.1 kN, where Table 9.2.9 takes 250 mm (350 mm at most below it): the reminder of
    // the beam's check (110) in both files and result 1026 (nothing said before).
    {"111-phi10-at-400-beyond-the-table", kComposite, beam(250, 600, 3, 2, 4, 2).set(dlg106::kV, 400),
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  290.68kN",
      "1026: ρsv=0.157%≥ρsv,min=0.24Ft/Fyv=0.127%;箍筋间距超过表9.2.9最大间距",
      " 箍筋间距s= 400.mm, 表9.2.9最大间距250.mm(V>0.7Ftbh0)、350.mm(V≤0.7Ftbh0), 不宜超过"}},
    // Worked by hand: seismic, 200 × 500, C25, two legs of 8 mm at 150: ρsv = 100.6 / (200
    // × 150) = 0.335 % above 0.30 × 1.27 / 270 = 0.141 %, within Table 9.2.9 (200 mm), but
    // beyond hb/4 = 125 mm, the largest spacing of an end zone at any seismic grade (Table
    // 11.3.6-2): not met as an end zone, in both files and result 1049.
    {"110-seismic-end-zone-spacing", kCheck, beam_200_500().check(dlg106::kSeismic, true).set(dlg106::kV, 150),
     {" 梁端箍筋加密区间距(表11.3.6-2,任一抗震等级)s≤min(hb/4,150)=125.0mm; s=150.0mm, 用作加密区时不满足！"}},
    // A published example, worked by hand: 250 × 500, a 35 (h0 465, hw/b 1.86), C20 (fc 9.6,
    // ft 1.10), two legs of φ8 of HPB235 (fyv 210, Asv 100.6), no bent bars, whose grade
    // stays at the list's 400: [V] = 0.25 × 1.0 × 9.6 × 250 × 465 = 279.0 kN; 0.7 ft b h0 =
    // 0.7 × 1.10 × 250 × 465 = 89.51 kN. 109, V 180: Asv/s = (180000 − 89512.5) / (210 × 465)
    // = 0.927, s = 100.6 / 0.927 = 108.6, given 108 mm (Table 9.2.9: 200 mm), ρsv = 100.6 /
    // (250 × 108.6) = 0.371 % ≥ 0.24 × 1.10 / 210 = 0.126 %. 110, s 150: Vcs = 89.51 + 210 × 100.6 × 465 / 150 = 89.51
    // + 65.49 = 155.00 kN < [V]. Both were refused by 4.1.2 for the bent bars' 400 that
    // they do not use ("400级和以上钢筋不能用在低于C25混凝土中").
    {"109-c20-unused-bent-grade", kDesign, beam_a35(250, 500, 1, 1, 3, 2).set(dlg106::kV, 180),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", " hw/b=   1.86; [V]=    279.0kN",
      " Vc=0.7Ft×b×h0=0.7×1.10× 250× 465=  89.51kN", "(210.× 465)= 0.927mm^2/mm", "1026: V＞Vc=89.5kN;Asv/s=0.927;s= 108.mm",
      " 按以上配ρsv=0.371%,ρsvmin=0.126%"}},
    {"110-c20-unused-bent-grade", kCheck, beam_a35(250, 500, 1, 1, 3, 2).set(dlg106::kV, 150),
     {"1025: 截面限制条件[V]=279.0kN, Vcs=155.0kN", "1026:  Vu取Vcs和[V]较小值,Vu=155.00kN",
      " Vcs=Vc+Vb+Fyv×Asv×h0/s=  89.51+   0.00+210.×  100.6× 465/150.×10^-3=   155.00kN"}},
    {"111-capacity-at-limit", kComposite,
     beam(150, 1000, 2, 2, 4, 4).set(dlg106::kV, 100),
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  342.72kN"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script =
      "menu " + std::to_string(c.menu) + "\n" + c.fields +
      Script().button(dlg106::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg106::kReport).str();
  expect_golden_run(run_program(script), "beams", c, files_of(c.menu));
}

ZOQ_GOLDEN_CASES(Shear, "beams", kCases, golden_run);

// ------------------------------------------------------------------ the least stirrup ratio by the clauses

// Stirrups worked here from GB 50010, independently of the program: Vc = 0.7 ft b h0
// (6.3.4), in seismic design 0.42 ft b h0 against 0.85 V (11.3.4); Asv/s from the
// rest; the least ratio ρsv,min = 0.24 ft/fyv (9.2.9), in seismic design 0.30 ft/fyv
// (11.3.9, grade one: the dialog names no grade); the largest spacing of Table 9.2.9;
// the spacing adopted cut down to whole millimetres. The check (110) stops below the
// least ratio.
struct RatioCase {
  const char* name;
  int menu;
  int b, h, concrete, steel, diameter;  // list positions
  bool seismic;
  double v;  // V in kN (109) or s in mm (110)
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

// The lists of dialog 106: C20 … C80 in steps of 5; 235, 300, 335, 400, 500; 6, 6.5, 8,
// 10, 12 mm.
double ft_of(int concrete) {
  const double ft[] = {1.10, 1.27, 1.43, 1.57, 1.71, 1.80, 1.89, 1.96, 2.04, 2.09, 2.14, 2.18, 2.22};
  return ft[concrete - 1];
}
double fyv_of_grade(int steel) {
  const double fyv[] = {210, 270, 300, 360, 360};
  return fyv[steel - 1];
}
double leg_area(int diameter) {
  const double area[] = {28.3, 33.2, 50.3, 78.5, 113.1};
  return area[diameter - 1];
}

const RatioCase kRatioCases[] = {
    {"109 C25, the shear governs", kDesign, 200, 500, 2, 2, 3, false, 150},
    {"109 C30 with 6 mm, 0.24 ft/fyv governs", kDesign, 300, 600, 3, 2, 1, false, 200},
    {"109 C80, 0.24 ft/fyv governs", kDesign, 400, 900, 13, 2, 3, false, 560},
    {"109 seismic C80, 0.30 ft/fyv governs", kDesign, 400, 900, 13, 2, 3, true, 400},
    {"109 seismic C80 with more shear, still 0.30 ft/fyv", kDesign, 400, 900, 13, 2, 3, true, 600},
    {"109 seismic C80, the shear governs", kDesign, 400, 900, 13, 2, 3, true, 700},
    {"109 seismic C40 with 400 MPa, 0.30 ft/fyv governs", kDesign, 500, 700, 5, 4, 3, true, 400},
    {"109 seismic C25 with 6 mm of 235, 0.30 ft/fyv governs", kDesign, 200, 500, 2, 1, 1, true, 80},
    {"109 the concrete carries V, Table 9.2.9", kDesign, 200, 500, 2, 2, 1, false, 60},
    {"109 seismic, the concrete carries V, 0.30 ft/fyv bounds the spacing", kDesign, 200, 500, 2, 2, 1, true, 40},
    {"109 seismic, the concrete carries V, Table 9.2.9 bounds the spacing", kDesign, 200, 500, 2, 2, 4, true, 40},
    {"110 at 0.21 %, above 0.24 ft/fyv", kCheck, 400, 900, 13, 2, 3, false, 120},
    {"110 seismic at 0.21 %, below 0.30 ft/fyv", kCheck, 400, 900, 13, 2, 3, true, 120},
    {"110 seismic at 0.25 %, above 0.30 ft/fyv", kCheck, 400, 900, 13, 2, 3, true, 100},
    {"110 seismic C30 at 0.10 %, below 0.30 ft/fyv", kCheck, 250, 600, 3, 4, 3, true, 400},
    {"110 seismic C30 at 0.13 %, above 0.30 ft/fyv", kCheck, 250, 600, 3, 4, 3, true, 300},
};

void check_ratio(const RatioCase& c) {
  Script s = beam(c.b, c.h, c.concrete, c.steel, c.diameter, 2);
  if (c.seismic) s.check(dlg106::kSeismic, true).check(dlg106::kSlender, true);
  s.set(dlg106::kV, std::to_string(c.v));
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + s.str() +
                                        Script().button(dlg106::kCalculate).print(dlg::kResult).print(dlg::kResult2).str());
  const std::string& t = run.transcript;
  const double ft = ft_of(c.concrete), fyv = fyv_of_grade(c.steel), nasv1 = 2 * leg_area(c.diameter);
  const double b = c.b, h0 = c.h - 40.0;
  const double k = c.seismic ? 0.30 : 0.24;
  const double rho_min = k * ft / fyv;
  if (c.menu == kCheck) {
    const bool short_of = nasv1 / (b * c.v) < rho_min;
    EXPECT_EQ(t.find("1025: 配箍率ρsv<规定的最小配箍率ρsv,min") != std::string::npos, short_of) << t;
    return;
  }
  const double v = c.v * 1000.0;
  const double vc = (c.seismic ? 0.42 : 0.7) * ft * b * h0;
  const double asv_s = ((c.seismic ? 0.85 : 1.0) * v - vc) / (fyv * h0);
  const double by_shear = nasv1 / asv_s, by_ratio = nasv1 / (b * rho_min);
  // Table 9.2.9: the largest spacing by h, the second column where V > 0.7 ft b h0.
  const bool high = v > 0.7 * ft * b * h0;
  const double smax = c.h <= 300 ? (high ? 150 : 200) : c.h <= 500 ? (high ? 200 : 300)
                      : c.h <= 800 ? (high ? 250 : 350) : (high ? 300 : 400);
  if (v <= vc) {
    // Stirrups by detailing: in seismic design the ratio of 11.3.9 holds all along the
    // beam (9.2.9 asks it only where V > 0.7 ft b h0).
    const double largest = c.seismic ? std::min(smax, std::floor(by_ratio)) : smax;
    char expected[64];
    std::snprintf(expected, sizeof expected, "最大间距=%3d.mm]", static_cast<int>(largest));
    EXPECT_NE(t.find(std::string("1026: V≤Vc,按构造配箍[箍筋最小直径=")), std::string::npos) << t;
    EXPECT_NE(t.find(expected), std::string::npos) << expected << "\n" << t;
    return;
  }
  ASSERT_LE(std::min(by_shear, by_ratio), smax) << "a row for the largest spacing";
  const std::string label = by_shear <= by_ratio ? ";s=" : "s(据ρsv,min)=";
  const size_t line = t.find("1026: ");
  ASSERT_NE(line, std::string::npos) << t;
  const size_t at = t.find(label, line);
  ASSERT_NE(at, std::string::npos) << t;
  EXPECT_EQ(std::strtod(t.c_str() + at + label.size(), nullptr), std::floor(std::min(by_shear, by_ratio))) << t;
}
ZOQ_CASE_TESTS(ShearRatio, StirrupsHeldToTheLeastRatioOfTheClauses, kRatioCases, check_ratio);

// ------------------------------------------------------------------ the end zone at any seismic grade

// Seismic design without a grade: the largest spacing of a frame beam end's stirrups at
// any grade, min(hb/4, 150) mm (Table 11.3.6-2, grades three and four; one and two ask
// 100 mm and 6 d or 8 d besides), worked here from the table. The check (110) with a
// spacing beyond it says that the stirrups do not meet it as an end zone's, the design
// (109) gives the end zone that spacing cut down to whole millimetres; result 1049 says
// so beside the line of the missing grade, and nothing is added at or within it. Two legs
// of 8 mm of grade 300 on b 200 of C25 (0.30 ft/fyv asks s ≤ 356 mm).
struct EndZoneCase {
  const char* name;
  int menu;
  int h;
  const char* v;  // s (110) or V (109)
  double s;       // the spacing the design gives; that of the check
};
void PrintTo(const EndZoneCase& c, std::ostream* os) { *os << c.name; }

const EndZoneCase kEndZoneCases[] = {
    {"110 h 500 at hb/4", kCheck, 500, "125", 125.0},
    {"110 h 500 a step beyond hb/4", kCheck, 500, "125.01", 125.01},
    {"110 h 502 at hb/4 = 125.5", kCheck, 502, "125.5", 125.5},
    {"110 h 502 a step beyond", kCheck, 502, "125.51", 125.51},
    {"110 h 600 at 150", kCheck, 600, "150", 150.0},
    {"110 h 700 at 150 within hb/4", kCheck, 700, "150", 150.0},
    {"110 h 700 a step beyond 150", kCheck, 700, "150.01", 150.01},
    // s = 2 × 50.3 × 270 × 460 / (0.85 × 150000 − 0.42 × 1.27 × 200 × 460) = 159.3: 159.
    {"109 h 500, s 159 beyond hb/4", kDesign, 500, "150", 159.0},
    // The shear asks s = 100.6 × 270 × 860 / (127500 − 91745) = 653, 0.30 ft/fyv 356.5: 356
    // mm (Table 9.2.9: 400 mm, V ≤ 0.7 ft b h0 = 152.9 kN).
    {"109 h 900, s 356 beyond 150", kDesign, 900, "150", 356.0},
    // V 40 ≤ Vc: by detailing at 350 mm of Table 9.2.9 (0.30 ft/fyv allows 356), beyond 150.
    {"109 h 700, detailing beyond 150", kDesign, 700, "40", 350.0},
};

void check_end_zone(const EndZoneCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" +
                                        beam(200, c.h, 2, 2, 3, 2).check(dlg106::kSeismic, true).set(dlg106::kV, c.v).str() +
                                        Script().button(dlg106::kCalculate).print(dlg::kResult3).str());
  const double limit = std::min(c.h / 4.0, 150.0);
  std::string expected = "1049: 无抗震等级:未按表11.3.6-2、11.3.8条,见115";
  if (c.s > limit) {
    char tail[64];
    if (c.menu == kCheck) {
      std::snprintf(tail, sizeof tail, ";加密区s>%5.1fmm,不满足", limit);
    } else {
      std::snprintf(tail, sizeof tail, ";加密区s取%5.1fmm", std::floor(limit));
    }
    expected += tail;
  }
  const size_t at = run.transcript.find(expected);
  ASSERT_NE(at, std::string::npos) << expected << "\n" << run.transcript;
  const char after = run.transcript[at + expected.size()];
  EXPECT_TRUE(after == ' ' || after == '\n') << expected << "\n" << run.transcript;
}
ZOQ_CASE_TESTS(ShearEndZone, SpacingAgainstTheEndZoneOfAnyGrade, kEndZoneCases, check_end_zone);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"zero shear", kDesign, Script().set(dlg106::kV, 0), {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"zero spacing in the check is explained", kCheck,
     Script().set(dlg106::kV, 0), {"message: 严重错误!: 输入的箍筋间距应大于零！"}, false},
    {"zero spacing at the interface", kComposite,
     Script().set(dlg106::kV, 0), {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"shear too wide for the file", kDesign,
     Script().set(dlg106::kV, 1234567890), {"message: 严重错误!: 输入的剪力设计值太大！"}, false},
    {"spacing too wide for the file", kCheck,
     Script().set(dlg106::kV, 1234567890), {"message: 严重错误!: 输入的箍筋间距太大！"}, false},
    {"narrow and low", kDesign,
     Script().set(dlg106::kV, 150).set(dlg106::kB, 40).set(dlg106::kH, 40).set(dlg106::kA, 20),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b too wide for the file", kDesign, Script().set(dlg106::kV, 150).set(dlg106::kB, 123456),
     {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"C20 with 335 bent-up bars only informs", kDesign,
     Script().set(dlg106::kV, 150).pick(dlg106::kConcrete, 1).pick(dlg106::kBentSteel, 3),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"span box without seismic design", kDesign, Script().set(dlg106::kV, 150).check(dlg106::kSlender, true),
     {"message: 提示！: 跨高比选项只对抗震设计起作用！"}, false},
    {"a of zero", kDesign,
     Script().set(dlg106::kV, 150).set(dlg106::kA, 0), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", kDesign,
     Script().set(dlg106::kV, 150).blank(dlg106::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", kDesign, Script().set(dlg106::kV, 150).set(dlg106::kA, 500), {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", kDesign, Script().set(dlg106::kV, 150).set(dlg106::kA, 600), {"message: 错误！: h不能小于 a ！"}, false},
    {"no legs only asks", kCheck,
     Script().set(dlg106::kV, 150).set(dlg106::kLegs, 0), {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？"}, true},
    {"no legs in seismic design", kDesign,
     Script().set(dlg106::kV, 150).check(dlg106::kSeismic, true).set(dlg106::kLegs, 0),
     {"message: 错误: 抗震设计时，箍筋肢数不能是 0 ！"}, false},
    {"blank legs", kCheck, Script().set(dlg106::kV, 150).blank(dlg106::kLegs), {"message: 错误！: 箍筋肢数不能小于 0 ！"}, false},
    {"bent bars and a concentrated load in seismic design", kDesign,
     Script().set(dlg106::kV, 150).check(dlg106::kSeismic, true).set(dlg106::kBentCount, 2)
         .check(dlg106::kConcentrated, true),
     {"message: 错误！: 抗震设计，不能使用弯起筋！", "message: 错误！: 抗震设计，不能再设置集中荷载！"}, false},
    {"blank bent-bar count", kCheck,
     Script().set(dlg106::kV, 150).blank(dlg106::kBentCount), {"message: 错误！: 弯起筋根数不能小于 0 ！"}, false},
    {"blank load distance", kDesign,
     Script().set(dlg106::kV, 150).blank(dlg106::kLoadDistance), {"message: 错误！: 集中力距离支座不能小于 0 ！"}, false},
    {"deep beam with 6.5 mm stirrups", kDesign,
     Script().set(dlg106::kV, 150).set(dlg106::kH, 850).pick(dlg106::kStirrupDiameter, 2),
     {"message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！"}, false},
    {"400 stirrups and bent bars in C20", kDesign,
     Script().set(dlg106::kV, 150).pick(dlg106::kConcrete, 1).pick(dlg106::kStirrupSteel, 4).pick(dlg106::kBentSteel, 4)
         .set(dlg106::kBentCount, 2),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"t above h", kCheck, Script().set(dlg106::kV, 150).set(dlg106::kT, 600), {"message: 错误！: t不得大于h！"}, false},
    {"blank t", kDesign, Script().set(dlg106::kV, 150).blank(dlg106::kT), {"message: 错误！: t不得小于 0 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                        Script().button(dlg106::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, files_of(c.menu).input);
  // No summary box in this dialog.
  EXPECT_EQ(run.transcript.find("请改正错误后"), std::string::npos) << run.transcript;
}
ZOQ_READ_BACK_CASES(Shear, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(ShearDialog, DefaultsAndThePreviewAfterAFieldChange) {
  ProgramRun run = run_program(Script()
                                   .menu(kDesign)
                                   .print(dlg106::kB)
                                   .print(dlg106::kH)
                                   .print(dlg106::kConcrete)
                                   .print(dlg106::kStirrupSteel)
                                   .print(dlg106::kBentSteel)
                                   .print(dlg106::kStirrupDiameter)
                                   .print(dlg106::kBentDiameter)
                                   .print(dlg106::kBentAngle)
                                   .print(dlg106::kV)
                                   .print(dlg106::kLoadDistance)
                                   .print(dlg106::kT)
                                   .print(dlg106::kA)
                                   .print(dlg106::kLegs)
                                   .print(dlg106::kBentCount)
                                   .print(dlg106::kConcentrated)
                                   .print(dlg106::kSeismic)
                                   .print(dlg106::kSlender)
                                   .draw(dlg::kPreview)
                                   .set(dlg106::kB, 300)
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("1119: 250\n> print 1090\n1090: 500\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n"
                                "> print 1037\n1037: 400\n> print 1054\n1054:   6\n> print 1070\n1070:  36\n"
                                "> print 1076\n1076:  45\n> print 1015\n1015: 0.00\n> print 1042\n1042: 0\n"
                                "> print 1089\n1089: 0\n> print 1057\n1057: 40\n> print 1059\n1059: 2\n"
                                "> print 1086\n1086: 0\n> print 1060\n1060: 0\n> print 1103\n1103: 0\n"
                                "> print 1069\n1069: 0\n> print draw 1003\ndraw 1003: 7 items"),
            std::string::npos)
      << run.transcript;
  // The 300 × 500 rectangle at one unit per millimetre, centred.
  EXPECT_NE(run.transcript.find("rectangle 350.00 250.00 650.00 750.00"), std::string::npos) << run.transcript;
}

TEST(ShearDialog, TheValuesOfTheLastCalculationComeBack) {
  const std::string typed = bent_beam_200_500()
                                .check(dlg106::kConcentrated, true)
                                .set(dlg106::kLoadDistance, 300)
                                .set(dlg106::kT, 80)
                                .set(dlg106::kV, 150)
                                .button(dlg106::kCalculate)
                                .button(dlg106::kClose);
  ProgramRun run = run_program(Script().menu(kDesign).str() + typed +
                               Script()
                                   .menu(kDesign)
                                   .print(dlg106::kB)
                                   .print(dlg106::kT)
                                   .print(dlg106::kBentSteel)
                                   .print(dlg106::kBentDiameter)
                                   .print(dlg106::kBentCount)
                                   .print(dlg106::kBentAngle)
                                   .print(dlg106::kConcentrated)
                                   .print(dlg106::kLoadDistance)
                                   .print(dlg106::kLegs)
                                   .print(dlg106::kV)
                                   .str());
  size_t reopened = run.transcript.rfind("> menu 40033");
  ASSERT_NE(reopened, std::string::npos);
  EXPECT_NE(run.transcript.find("1119: 200\n> print 1089\n1089: 80\n> print 1037\n1037: 300\n> print 1070\n1070:  20\n"
                                "> print 1086\n1086: 2\n> print 1076\n1076:  45\n> print 1060\n1060: 1\n"
                                "> print 1042\n1042: 300\n> print 1059\n1059: 2\n> print 1015\n1015: 150.00",
                                reopened),
            std::string::npos)
      << run.transcript;
}

TEST(ShearDialog, EachModuleFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* title;
    const char* window;
  };
  const Item items[] = {
      {kDesign, 40034, "ZOQ-109矩形梁斜截面设计", "window: 查看详细结果：矩形梁斜截面设计.out\n|  b= 250; h= 500;"},
      {kCheck, 40102, "ZOQ-110梁斜截面承载力复核", "window: 查看详细结果：矩形梁斜截面复核.out\n|  b= 250; h= 500;"},
      {kComposite, 40210, "ZOQ-111叠合梁叠合面受剪承载力复核", "window: 查看详细结果：叠合梁叠合面受剪.out\n|  b=   250.;"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.title);
    ProgramRun run = run_program(Script()
                                     .menu(it.menu)
                                     .raw("print title")
                                     .set(dlg106::kV, 150)
                                     .button(dlg106::kCalculate)
                                     .button(dlg::kPaneButton)
                                     .print(dlg::kPaneButton)
                                     .raw("print size")
                                     .button(dlg106::kClose)
                                     .menu(it.view)
                                     .raw("print window")
                                     .raw("close child"));
    EXPECT_NE(run.transcript.find(std::string("title: ") + it.title), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 312"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find(it.window), std::string::npos) << run.transcript;
  }
}

TEST(ShearDialog, TheCheckAndTheInterfaceRelabelAndHide) {
  ProgramRun run = run_program(Script()
                                   .menu(kCheck)
                                   .raw("print size")
                                   .print(dlg106::kInputGroup)
                                   .state(dlg106::kT)
                                   .button(dlg106::kClose)
                                   .menu(kComposite)
                                   .print(dlg106::kInputGroup)
                                   .print(dlg106::kBentAngleLabel)
                                   .print(dlg106::kLoadDistanceLabel)
                                   .print(dlg106::kBentDiameterLabel)
                                   .print(dlg106::kBentCountLabel)
                                   .print(dlg106::kTLabel)
                                   .state(dlg106::kConcentrated)
                                   .state(dlg106::kSeismic)
                                   .state(dlg106::kSlender)
                                   .state(dlg106::kLoadDistance)
                                   .state(dlg106::kBentSteel)
                                   .state(dlg106::kLoadGroup)
                                   .state(dlg106::kBentDiameter)
                                   .state(dlg106::kBentAngle)
                                   .state(dlg106::kBentCount)
                                   .state(dlg106::kT)
                                   .state(dlg106::kLegs)
                                   .state(dlg106::kStirrupDiameter)
                                   .print(dlg106::kBentSteelLabel)
                                   .print(dlg106::kBentGroup));
  EXPECT_NE(run.transcript.find("size: 157\n> print 1020\n1020: 箍S/mm(输入)\n> print state 1089\nstate 1089: 1"),
            std::string::npos)
      << run.transcript;
  size_t composite = run.transcript.find("> menu 40209");
  ASSERT_NE(composite, std::string::npos);
  EXPECT_NE(run.transcript.find("1020: 箍S/mm(输入)\n> print 1022\n1022: \n> print 1016\n1016: \n> print 1032\n1032: \n"
                                "> print 1038\n1038: \n> print 1109\n1109: \n",
                                composite),
            std::string::npos)
      << run.transcript;
  for (int id : {dlg106::kConcentrated, dlg106::kSeismic, dlg106::kSlender, dlg106::kLoadDistance, dlg106::kBentSteel,
                 dlg106::kLoadGroup, dlg106::kBentDiameter, dlg106::kBentAngle, dlg106::kBentCount, dlg106::kT}) {
    EXPECT_NE(run.transcript.find("state " + std::to_string(id) + ": 3", composite), std::string::npos) << id;
  }
  for (int id : {dlg106::kLegs, dlg106::kStirrupDiameter}) {
    EXPECT_NE(run.transcript.find("state " + std::to_string(id) + ": 1", composite), std::string::npos) << id;
  }
  // The labels of the template stay.
  EXPECT_NE(run.transcript.find("1004: 弯起筋\n> print 1023\n1023: 弯起筋(输入)", composite), std::string::npos);
}

// The fill mode from input data files that the program did not write itself.
class ShearFill : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog106());
    WDialogLoad(106);
  }

  // Writes the input data file of module 109 and fills the dialog from it.
  int fill(const std::string& content) {
    write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0109.TXT"), content);
    WorkingPath path("D:\\ZOQPROJ\\");
    int ierr = -1;
    DialogContext c{DialogMode::Fill, 11, path, 109, ierr};
    GPDLGBMV(c, vars);
    return ierr;
  }

  const FieldValue& field(int id) { return kit().current_dialog()->fields.at(id); }

  BmvVars vars;
};

TEST_F(ShearFill, AFirstLineOnlyGivesTheBentBarDefaults) {
  EXPECT_EQ(fill("  200,  500,    0,   25,  300, 40,  8,  2,  0,  0,  0,     0,      150.00\r\n"), 0);
  EXPECT_EQ(vars.MSS, 400);
  EXPECT_EQ(vars.MDG, 20);
  EXPECT_EQ(vars.MZS, 0);
  EXPECT_EQ(vars.MAG, 45);
  EXPECT_EQ(field(1037).selected, 4);
  EXPECT_EQ(field(1070).selected, 5);
  EXPECT_EQ(field(1086).text, "0");
  EXPECT_EQ(field(1076).selected, 1);
  EXPECT_EQ(field(1015).text, "150.00");
  EXPECT_EQ(vars.JZS, 2);
  // The preview is drawn from the file.
  EXPECT_FALSE(kit().display_list(106, 1003).empty());
}

// An angle of the input data file that the list does not offer (45 and 60 only) is named
// and counted, and the list shows its items with none chosen, so that the press refuses
// it: 30 is not calculated as the 45 that the setter selects for it.
TEST_F(ShearFill, TheAngleListTakesOnly45And60) {
  struct AngleCase {
    int stored;
    int selected;  // -999: no item chosen
  };
  for (AngleCase c : {AngleCase{30, -999}, AngleCase{45, 1}, AngleCase{50, -999}, AngleCase{60, 2}, AngleCase{75, -999}}) {
    SCOPED_TRACE(c.stored);
    WDialogUnload();
    WDialogLoad(106);
    const size_t before = kit().message_log().size();
    const int ierr = fill("  200,  500,    0,   25,  300, 40,  8,  2,  0,  0,  0,     0,      150.00\r\n  400,   20,    0,   " +
                          std::to_string(c.stored) + "\r\n");
    EXPECT_EQ(field(1076).selected, c.selected);
    EXPECT_EQ(field(1076).items.size(), 2u);
    EXPECT_EQ(ierr, c.selected == -999 ? 1 : 0);
    EXPECT_EQ(kit().message_log().size() - before, c.selected == -999 ? 1u : 0u);
    // Reading a list without a chosen item back leaves the angle as it is.
    int angle = c.stored;
    GTCOMBAG(1076, kBentAngleList, angle);
    EXPECT_EQ(angle, c.selected == -999 ? c.stored : (c.selected == 1 ? 45 : 60));
  }
}

TEST_F(ShearFill, AStoredDeepBeamWithThinStirrupsIsReportedAgain) {
  EXPECT_EQ(fill("  200,  850,    0,   25,  300, 40,  7,  2,  0,  0,  0,     0,      150.00\r\n"
                 "  400,   20,    0,   45\r\n"),
            1);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].second, "梁截面高大于800 mm，箍筋直径不得小于 8 mm！");
  // The values still reach the dialog.
  EXPECT_EQ(field(1090).text, "850");
  EXPECT_EQ(field(1054).selected, 2);
}

// V, or the spacing s, is calculated as the input data file keeps it in F12.2, as the
// dialog opened again reads it: 209.441 as 209.44.
TEST_F(ShearFill, TheShearIsCalculatedAsTheInputDataFileKeepsIt) {
  for (int module : {109, 110, 111}) {
    SCOPED_TRACE(module);
    WorkingPath path("D:\\ZOQPROJ\\");
    int ierr = -1;
    DialogContext fill{DialogMode::Fill, 11, path, module, ierr};
    DialogContext read{DialogMode::ReadBack, 11, path, module, ierr};
    GPDLGBMV(fill, vars);
    WDialogPutString(dlg106::kV, "209.441");
    GPDLGBMV(read, vars);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(vars.V, 209.44f);
  }
}

// A first record cut short (and a value unreadable besides): each value missing or that
// cannot be read is named and shown empty, the values read are shown, and the bent bars
// of the missing second record take the values of an older file, named with them.
TEST_F(ShearFill, AFirstLineCutShortShowsTheValuesRead) {
  const size_t before = kit().message_log().size();
  EXPECT_EQ(fill("  200,  ***,    0\r\n"), 11);
  const auto& log = kit().message_log();
  ASSERT_EQ(log.size(), before + 12);
  EXPECT_EQ(log[before].second, "输入数据文件 zoq-0109.TXT 第 1 行的 IH 无法读取！");
  EXPECT_EQ(log[before + 1].second, "输入数据文件 zoq-0109.TXT 第 1 行缺少 ICS！");
  EXPECT_EQ(log[before + 10].second, "输入数据文件 zoq-0109.TXT 第 1 行缺少 V！");
  EXPECT_EQ(log.back().second, "输入数据文件 zoq-0109.TXT 缺少第 2 行，取为 MSS=400, MDG=20, MZS=0, MAG=45！");
  EXPECT_EQ(field(1119).text, "200");
  EXPECT_EQ(field(1090).text, "");
  EXPECT_EQ(field(1015).text, "");
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
TEST_F(ShearFill, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  WorkingPath path("D:\\ZOQPROJ\\");
  int ierr = 0;
  vars.V = 150.0f;
  DialogContext fill{DialogMode::Fill, 11, path, 110, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 110, ierr};
  GPDLGBMV(fill, vars);
  WDialogPutReal(1015, 200.0);
  GPDLGBMV(read, vars);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBMV(read, vars);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0110.TXT ！");
}

// ------------------------------------------------------------------ DEFVSCALE

class SectionLimit : public BookTest {};

TEST_F(SectionLimit, CoefficientByWebHeightOverWidth) {
  struct LimitCase {
    int b, hw;
    float beta;
    const char* line;
  };
  const LimitCase cases[] = {
      {200, 460, 0.25f, R"($h_w/b=  460/ 200= 2.30\leq4$\\[9pt])"},
      {200, 800, 0.25f, R"($h_w/b=  800/ 200= 4.00\leq4$\\[9pt])"},
      {200, 1000, 0.225f, R"($4< h_w/b= 1000/ 200= 5.00<6$\\[9pt])"},
      {200, 1200, 0.20f, R"($h_w/b= 1200/ 200= 6.00\geq6$\\[9pt])"},
      {150, 2500, 0.20f, R"($h_w/b= 2500/ 150=16.67\geq6$\\[9pt])"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.hw);
    float beta = 0.0f;
    const auto got = book([&] { beta = DEFVSCALE(c.b, c.hw); });
    EXPECT_NEAR(beta, c.beta, 1e-6f);
    EXPECT_TRUE(same_lines(joined({c.line}), joined(got)));
  }
}

// ------------------------------------------------------------------ called directly

// A calculation called with values that the dialog refuses, as another caller might.
class ShearCalculation : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog106());
    WDialogLoad(106);
    unit(8).open_write(kReport);
    unit(9).open_write(kBook);
  }
  static constexpr const char* kReport = "D:\\ZOQPROJ\\report.OUT";
  static constexpr const char* kBook = "D:\\ZOQPROJ\\book.tex";
};

TEST_F(ShearCalculation, ThinStirrupsOfADeepBeamAreRaisedTo8mm) {
  BmvVars in{0, 0, 250, 850, 0, 25, 300, 40, 7, 0, 400, 20, 0, 45, 0, 300.0f};
  ZOQBMV(in, 2);
  EXPECT_FALSE(unit(8).is_open());
  EXPECT_FALSE(unit(9).is_open());
  const auto report = read_lines(*host_path(kReport));
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[0], " 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！程序改设为8mm了。");
  EXPECT_EQ(report[1], " b= 250; h= 850; h0= 810; t=   0; hw= 810; 箍筋直径= 8 mm");
  const std::string book = from_gbk(read_bytes(*host_path(kBook)));
  EXPECT_NE(book.find(R"(\frac{ 2\times 50.3})"), std::string::npos) << book;
}

}  // namespace
}  // namespace zoq::test::shear_test
