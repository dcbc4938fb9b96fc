// Modules 103 and 104 from the menu item to their files, as a user goes: the dialog,
// the calculate button, the result lines, the brief report, the book and the input
// data file, each compared with its golden file.
#include "beams/doubly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "beams/doubly_dialog.h"
#include "kit/kit.h"
#include "kit/resource.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::doubly_test {
namespace {

ModuleFiles files_of(int menu) {
  if (menu == 40027) return {"双筋梁正截面设计.OUT", "zoq0103.tex", "zoq-0103.TXT"};
  return {"双筋梁正截面复核.OUT", "zoq0104.tex", "zoq-0104.TXT"};
}

// Positions in the lists: concrete C20 1, C25 2, C30 3, ..., C60 9; steel 235 1,
// 300 2, 335 3, 400 4, 500 5, 600 6; seismic grades one to four 1-4, non-seismic 5.
// A section b x h, a and a', and the list positions of its concrete, tension bars and
// compression bars; the cases add M or As, and A's. The common section is
// section(250, 500, 40, 40, 3, 4, 4): C30, tension and compression bars 400.
Script section(int b, int h, int a, int ap, int concrete, int steel, int steel_p) {
  Script s;
  s.set(dlg129::kB, b).set(dlg129::kH, h).set(dlg129::kA, a).set(dlg129::kAp, ap);
  s.pick(dlg129::kConcrete, concrete).pick(dlg129::kSteel, steel).pick(dlg129::kSteelP, steel_p);
  return s;
}

// The worked values of a case are looked for in the transcript and in the book.
const GoldenCase kCases[] = {
    // αs = 150e6 / (14.3 × 250 × 460²) = 0.198 ≤ 0.384: As as module 101 finds it.
    {"103-singly-sufficient",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 150).set(dlg129::kAsp, 0),
     {"1025: 单筋截面梁就可承担给定的弯矩", "1026: As=1019.6;A\"s=0.0mm^2;ρ=0.89%"}},
    // αs = 0.529 > 0.384: M1 = 0.384 α1 fc b h0² = 290.5 kN·m, A's = 109.5e6 / (360 × 420),
    // As = 0.518 × 14.3 × 250 × 460 / 360 + A's.
    {"103-find-asb",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 400).set(dlg129::kAsp, 0),
     {"1025: 双筋梁，混凝土承担弯矩 M1=290.5kN·m", " A\"s=(M-M1)/[F\"y(h0-a\")]=(", ")]=  724.3mm^2",
      "1026: As=3090.6;A\"s=724.3mm^2;ρ=2.69%"}},
    // Seismic grade one: M = 0.75 × 400 = 300, αmax = 0.21875, ξb = 0.25. Worked by hand:
    // A's = 889.7 and As = 2031.7 by 6.2.10; the bottom bars of a beam end of grade one
    // are at least 0.5 of the top bars (11.3.6-2): A's = 0.5 × 2031.7 = 1015.9 mm² (889.7,
    // 0.44, before).
    {"103-find-asb-seismic-1",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 400).set(dlg129::kAsp, 0),
     {"\\alpha_{max}=0.219$", "M=0.75M= 300.00kN", "h0^2=    165.5 kN-m", "=  889.7mm^2",
      "1025: 梁端纵筋按抗震构造要求加大(11.3.6条)", "1026: As=2031.7;A\"s=1015.9mm^2"}},
    // Seismic grade two (and three): αmax = 0.28875, ξb = 0.35. Worked by hand: A's 539.5
    // for As 2138.3 (0.25) is raised to 0.3 × 2138.3 = 641.5 mm² (11.3.6-2).
    {"103-find-asb-seismic-2",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 2).set(dlg129::kM, 400).set(dlg129::kAsp, 0),
     {"\\xi_{max}=0.35", "h0^2=    218.4 kN-m", "1026: As=2138.3;A\"s=641.5mm^2"}},
    // Seismic grade four: M × 0.75 with the limits of the steel grade; singly enough. Worked
    // by hand: no ratio of the faces at grade four, but each face holds 2φ12 over the
    // length (11.3.7): A's 0 raised to 2 × 113.1 = 226.2 mm².
    {"103-singly-seismic-4",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 4).set(dlg129::kM, 300).set(dlg129::kAsp, 0),
     {"M=0.75M= 225.00kN", "1025: 梁端纵筋按抗震构造要求加大(11.3.7条)", "1026: As=1660.5;A\"s=226.2mm^2"}},
    // Given A's 400: M2 = 360 × 400 × 420 = 60.48, M1 = 189.52 kN·m, x = 135.1 > 2a' = 80:
    // As = (14.3 × 250 × 135.1 + 360 × 400) / 360.
    {"103-given-x-above-2a",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 250).set(dlg129::kAsp, 400),
     {"M2=F\"yA\"s(h0-a\"s)=360.×", " M1=M-M2=   250.00-    60.48=    189.5kN·m", " x=  135.1mm", "且$x>2a\"_s$",
      "1025: 双筋梁，混凝土承担弯矩M1=189.5kN·m", "1026: As=1741.4;A\"s=400.0mm^2"}},
    // Given A's 1000: M2 = 151.2 kN·m exceeds M, so M1 and x are negative: x ≤ 2a' and
    // As = 150e6 / (360 × 420) = 992.1.
    {"103-given-x-below-2a",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 150).set(dlg129::kAsp, 1000),
     {"M1=M-M2=   150.00-   151.20=     -1.2kN·m", "且$x\\leq 2a\"_s$", "=  992.1mm^2",
      "1026: As=992.1;A\"s=1000.0mm^2"}},
    // Given A's with seismic grade four: M taken as 0.75 M, ξb of the steel grade.
    {"103-given-seismic-4",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 4).set(dlg129::kM, 300).set(dlg129::kAsp, 400),
     {"M=0.75M= 225.00kN", " M1=M-M2=   225.00-    60.48=    164.5kN·m", "1026: As=1534.3;A\"s=400.0mm^2"}},
    // A given A's too small for seismic grade one: αs passes αs,max, x passes 0.25 h0.
    {"103-given-asb-too-small",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 300).set(dlg129::kAsp, 300),
     {"1025: x>ξb×h0=0.250× 460=115.0mm, 已知的A\"s偏少！", "1026: 不满足要求，须增加A\"s再算！",
      " 不满足要求，须增加A\"s再算！"}},
    // b 200, h 400, C25, 300: αs = 282.72e6 / (11.9 × 200 × 360²) = 0.917 > 0.410 + 0.001.
    {"103-section-too-small",
     40027,
     section(200, 400, 40, 40, 2, 2, 2).set(dlg129::kM, 300).set(dlg129::kAsp, 200),
     {"1025: ξ>ξb,梁截面太小、强度低或受压筋少", " αs>αs_{max}=0.410"}},
    // Above C50: α1 = 0.98 in the lines (C60, 400).
    {"103-c60-find-asb",
     40027,
     section(300, 600, 60, 40, 9, 4, 4).set(dlg129::kM, 900).set(dlg129::kAsp, 0),
     {"0.980", "需要配受压钢筋"}},
    {"103-c60-given",
     40027,
     section(300, 600, 60, 40, 9, 4, 4).set(dlg129::kM, 600).set(dlg129::kAsp, 600),
     {"0.980", "且$x>2a\"_s$"}},
    // Worked by hand: a deep, lightly loaded section, M 50 on 250 × 1000: As = 145.8 <
    // ρmin b h = 0.002 × 250 × 1000 = 500.0 mm² (8.5.1); ρ = 500 / (250 × 960) = 0.208 %.
    {"103-minimum-raised",
     40027,
     section(250, 1000, 40, 40, 3, 4, 4).set(dlg129::kM, 50).set(dlg129::kAsp, 0),
     {"1025: 计算出As=145.8<最小配筋,取As=500.0mm^2", "1026: ρ=0.208%,ρmin=0.200%,0.45Ft/Fy=0.179%"}},
    // Worked by hand: seismic grade one, M 60: 0.75 M = 45 kN·m, αs = 45e6 / (14.3 × 250 ×
    // 460²) = 0.0595, ξ = 0.0614, As = 14.3 × 250 × 0.0614 × 460 / 360 = 280.3 mm²; a
    // beam end of grade one takes at least 0.40 % and 80 ft/fy = 0.318 % (Table 11.3.6-1):
    // As = 0.004 × 250 × 500 = 500.0 mm² (280.3 kept before against 0.2 % of 8.5.1). The
    // bottom bars then take 0.5 × 500 = 250 (11.3.6-2) and at least 2φ14 = 307.8 mm²
    // (11.3.7): A's 307.8 (0 before).
    // Worked by hand: a frame beam of seismic grade one on C25, below the C30 of GB 50010
    // 11.2.1-2 (不应): the design stops, naming the clause in both files and result 1025
    // (the moment was designed before without a word).
    {"103-grade-one-c25",
     40027,
     section(250, 500, 40, 40, 2, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 150).set(dlg129::kAsp, 0),
     {"1025: 混凝土C25<C30,不满足规范11.2.1条(一级抗震框架梁),不能设计！", "1026: \n",
      " 混凝土C25<C30,一级抗震等级的框架梁不应低于C30(规范11.2.1条),不满足,不能设计!",
      "混凝土强度等级C25低于C30，一级抗震等级的框架梁、柱及节点的混凝土强度等级不应低于C30"}},
    {"103-seismic-grade-one-minimum",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 60).set(dlg129::kAsp, 0),
     {" 计算出As=  280.3<最小配筋，取As=0.00400× 250× 500=  500.0mm^2", "1025: 梁端纵筋按抗震构造要求加大(11.3.6、11.3.7条)",
      "1026: As=500.0;A\"s=307.8mm^2;ρ=0.43%"}},
    // Worked by hand: grade three, A's 2000 given, M 650: 0.75 M = 487.5, M2 = 360 × 2000 ×
    // 420 = 302.4, M1 = 185.1 kN·m, αs = 185.1e6 / (14.3 × 250 × 460²) = 0.245, x = 460 ×
    // (1 − √(1 − 0.489)) = 131.3 within 0.35 h0 = 161.0 and above 2a': As = (14.3 × 250 ×
    // 131.29 + 360 × 2000) / 360 = 3303.8; A's / As = 0.61 ≥ 0.3 and both faces above 2φ12,
    // nothing raised; ρ = 3303.8 / (250 × 460) = 2.87 % > 2.5 %, which 11.3.7 advises
    // against: a reminder in the book and the brief report (nothing said before).
    {"103-seismic-end-above-two-and-a-half-percent",
     40027,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 3).set(dlg129::kM, 650).set(dlg129::kAsp, 2000),
     {"1026: As=3303.8;A\"s=2000.0mm^2;ρ=2.87%", " 梁端纵向受拉钢筋配筋率ρ= 2.87%＞2.5%, 不宜大于2.5%(11.3.7条)"}},
    {"103-c60-singly",
     40027,
     section(300, 600, 60, 40, 9, 4, 4).set(dlg129::kM, 300).set(dlg129::kAsp, 0),
     {"0.980", "1025: 单筋截面梁就可承担给定的弯矩"}},

    // The section of 103-given-x-above-2a with its As: 2a' ≤ x ≤ ξb h0 and Mu = 250.
    {"104-x-within",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, "1741.4").set(dlg129::kAsp, 400),
     {"1025: x=135.08mm;ξ=0.294", "1026: 双筋梁能承担弯矩Mu=250.00kN·m", " ρ= 0.0139, ρmin= 0.0020"}},
    // x = (360 × 1000 − 360 × 800) / 3575 = 20.1 < 80: Mu = fy As (h0 − a') = 151.2.
    {"104-x-below-2a",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 1000).set(dlg129::kAsp, 800),
     {"1025: 算出的x=20.1mm,取x=2a\"=80.0mm", "1026: 双筋梁能承担弯矩Mu=151.20kN·m", "式(6.2.14), Mu=FyAs(h0-a\")"}},
    // The same with seismic grade two: divided by γRE inside the formula.
    {"104-x-below-2a-seismic-2",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 2).set(dlg129::kM, 1000).set(dlg129::kAsp, 800),
     {"1026: 抗震设计双筋梁能承担弯矩Mu=201.60kN·m", "式(11.3.1), Mu=FyAs(h0-a\")/0.75", "{0.75}= 201.60kN"}},
    // x = (360 × 4000 − 360 × 400) / 3575 = 362.5 > 0.518 × 460 = 238.3: x = ξb h0.
    {"104-x-above-xib",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 4000).set(dlg129::kAsp, 400),
     {"1025: 算得x=362.5mm,取x=ξb×h0=238.3mm", "1026: 双筋梁能承担弯矩Mu=350.84kN·m",
      "取x=ξb×h0=0.518× 460=  238.3mm"}},
    // Seismic grade one: x ≤ 0.25 h0 (11.3.1), so the same x is cut to 115.0, which the
    // end does not meet; Mu divided by 0.75. Worked by hand: A's / As = 400 / 1741.4 =
    // 0.230 < 0.5 at a beam end of grade one (11.3.6-2): not met, both named in result
    // 1025 in place of the depth.
    // Worked by hand: grade one on C25 (below the C30 of 11.2.1-2), As 1500, A's 750: x =
    // 360 × (1500 − 750) / (11.9 × 250) = 90.76 ≤ 0.25 h0 = 115.0 and ≥ 2a' = 80; Mu = [2975
    // × 90.76 × (460 − 45.38) + 360 × 750 × 420] / 0.75 = 225.35 / 0.75 = 300.46 kN·m; the
    // end rules met (A's / As 0.5, 2φ14). The check goes on and says not met, naming the
    // clause, in both files and in result 1026 beside Mu.
    {"104-grade-one-c25",
     40089,
     section(250, 500, 40, 40, 2, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 1500).set(dlg129::kAsp, 750),
     {"1026: 抗震设计双筋梁能承担弯矩Mu=300.46kN·m;混凝土C25<C30,不满足11.2.1条",
      " 混凝土C25<C30,一级抗震等级的框架梁不应低于C30(规范11.2.1条),不满足要求!"}},
    {"104-seismic-1",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, "1741.4").set(dlg129::kAsp, 400),
     {"\\xi_b=0.25$", " x=  135.1mm>0.25h0=0.250× 460=  115.0mm, 不满足11.3.1条要求！", "取x=0.25h0=  115.0mm",
      " =      225.96kN·m", "Mu=Mu/0.75=      301.28kN·m", "1025: 梁端受压区高度及纵筋不满足抗震要求(11.3.1、11.3.6条)",
      "A\"s/As=0.230＜0.5, 不满足11.3.6条第2款要求！", "1026: 抗震设计双筋梁能承担弯矩Mu=301.28kN·m"}},
    // Worked by hand: grade one, As 2500, A's 1250 (0.5 of As, 11.3.6-2 met): x = 360 ×
    // 1250 / 3575 = 125.9 > 0.25 h0 = 115.0 (11.3.1): not met, said in both files and in
    // result 1025 (the check cut x and cited the clause without a word before); Mu =
    // [3575 × 115.0 × (460 − 57.5) + 360 × 1250 × 420] / 0.75 = 472.64 kN·m.
    {"104-seismic-1-zone-beyond-a-quarter",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 2500).set(dlg129::kAsp, 1250),
     {"1025: 算得x=125.9mm>0.25h0=115.0mm,不满足11.3.1条", "1026: 抗震设计双筋梁能承担弯矩Mu=472.64kN·m",
      "$x>0.25h_0=0.250\\times 460mm= 115.0mm$,\\ 不满足《混凝土结构设计规范》11.3.1条的要求！"}},
    // GB 50010 4.1.2 (采用强度等级400MPa及以上的钢筋时，混凝土强度等级不应低于C25): C20 with
    // bars of 400 (h 600, grade one, As 3000, A's 1500), which gave x = 225.0 > 0.25 h0 and
    // Mu 593.92 kN·m after a box that only informs, is refused: the input-error book. The
    // label of the cut x (取x=0.25h0) stands in 104-seismic-1.
    {"104-seismic-1-c20-quarter-of-h0",
     40089,
     section(250, 600, 40, 40, 1, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 3000).set(dlg129::kAsp, 1500),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "1025: 输入数据有误，或超出软件能力！"}},
    // Seismic grade four: ξb of the steel grade, Mu still divided by 0.75.
    {"104-seismic-4",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 4).set(dlg129::kM, "1741.4").set(dlg129::kAsp, 400),
     {"1025: x=135.08mm;ξ=0.294", "1026: 抗震设计双筋梁能承担弯矩Mu=333.33kN·m"}},
    // ρ = 200 / (250 × 500) = 0.0016 < ρmin = 0.002: no capacity.
    {"104-below-minimum",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 200).set(dlg129::kAsp, 400),
     {"1025:  ρ= 0.0016<ρmin= 0.0020 此梁承载力为0！"}},
    // Worked by hand: C40, bars of 400, 200 × 500: ρ = 213.65 / (200 × 500) = 0.0021365 below
    // ρmin = 0.45 × 1.71 / 360 = 0.0021375 (0.002136 < 0.002138 in six decimals), which four
    // decimals wrote as "0.0021<0.0021".
    {"104-below-minimum-in-the-last-digit",
     40089,
     section(200, 500, 40, 40, 5, 4, 4).set(dlg129::kM, "213.65").set(dlg129::kAsp, 200),
     {"1025:  ρ= 0.002136<ρmin= 0.002138 此梁承载力为0！", "$\\rho= 0.002136<\\rho_{min}= 0.002138$"}},
    // Worked by hand: the ratio on b h (8.5.1): 240 / 125000 = 0.00192 < 0.2 %, where on
    // b h0 it would have passed (240 / 115000 = 0.00209).
    {"104-minimum-on-b-h",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).set(dlg129::kM, 240).set(dlg129::kAsp, 400),
     {"1025:  ρ= 0.0019<ρmin= 0.0020 此梁承载力为0！"}},
    // Worked by hand: seismic grade one, As 450: 450 / (250 × 500) = 0.36 % < 0.40 % of a
    // beam end of grade one (Table 11.3.6-1; 80 ft/fy = 0.318 %), no capacity (it passed
    // the 0.2 % of 8.5.1 before).
    {"104-seismic-grade-one-minimum",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 1).set(dlg129::kM, 450).set(dlg129::kAsp, 226),
     {"1025:  ρ= 0.0036<ρmin= 0.0040 此梁承载力为0！"}},
    // Worked by hand: grade three, As 3000, A's 200: x = 360 × 2800 / 3575 = 282.0 > 0.35 ×
    // 460 = 161.0 (11.3.1, not met), x = 161.0; Mu = [14.3 × 250 × 161.0 × (460 − 80.5) +
    // 360 × 200 × 420] / 0.75 = 331.56 kN·m. A's / As = 0.067 < 0.3 (11.3.6-2) and A's 200
    // < 2φ12 = 226.2 (11.3.7): not met, named in result 1025 with 11.3.1; ρ = 3000 /
    // 115000 = 2.61 % > 2.5 %: a reminder (nothing said before).
    {"104-seismic-3-end-bars-short",
     40089,
     section(250, 500, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, 3).set(dlg129::kM, 3000).set(dlg129::kAsp, 200),
     {"1025: 梁端受压区高度及纵筋不满足抗震要求(11.3.1、11.3.6、11.3.7条)", "1026: 抗震设计双筋梁能承担弯矩Mu=331.56kN·m",
      " A\"s=  200.0mm^2＜2φ12=226.2mm^2, 不满足11.3.7条要求！", " 梁端纵向受拉钢筋配筋率ρ= 2.61%＞2.5%"}},
    {"104-c60",
     40089,
     section(300, 600, 60, 40, 9, 4, 4).set(dlg129::kM, 3000).set(dlg129::kAsp, 600),
     {")/(0.980×", "1026: 双筋梁能承担弯矩Mu=528.39kN·m", " ρ= 0.0167, ρmin= 0.0025"}},
};

void golden_run(const GoldenCase& c) {
  const ModuleFiles files = files_of(c.menu);
  std::string script =
      "menu " + std::to_string(c.menu) + "\n" + c.fields +
      Script().button(dlg129::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg129::kReport).str();
  ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  // The worked values are looked for in the transcript (result lines, brief report)
  // and in the book.
  std::string shown = run.transcript;
  for (const std::string& line : read_lines(run.file(files.book))) shown += line + "\n";
  expect_shows(shown, c.expect);
  expect_golden_files(run, golden_folder("beams", c.name), files);
}

ZOQ_GOLDEN_CASES(Doubly, "beams", kCases, golden_run);

// The fields not named keep the defaults: b 200, h 500, a 40, a' 40, C25, 300, 300,
// non-seismic.
const ReadBackCase kInputCases[] = {
    {"zero moment", 40027, Script().set(dlg129::kM, 0), {"message: 严重错误!: 输入的弯矩设计值应大于零！"}, false},
    {"blank moment", 40027, Script().blank(dlg129::kM), {"message: 严重错误!: 输入的弯矩设计值应大于零！"}, false},
    {"zero As", 40089, Script().set(dlg129::kM, 0).set(dlg129::kAsp, 300), {"message: 严重错误!: 输入的As应大于零！"}, false},
    {"zero A's with a' in module 104",
     40089,
     Script().set(dlg129::kM, 1000).set(dlg129::kAsp, 0),
     {"message: 严重错误!: 输入的A's应大于零！"},
     false},
    {"narrow and low",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kB, 40).set(dlg129::kH, 40).set(dlg129::kA, 20).set(dlg129::kAp, 10),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"},
     false},
    {"C20 only informs",
     40027,
     Script().set(dlg129::kM, 100).pick(dlg129::kConcrete, 1),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"400 tension bars in C20",
     40027,
     Script().set(dlg129::kM, 100).pick(dlg129::kConcrete, 1).pick(dlg129::kSteel, 4).pick(dlg129::kSteelP, 3),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"600 compression bars in C20",
     40027,
     Script().set(dlg129::kM, 100).pick(dlg129::kConcrete, 1).pick(dlg129::kSteel, 3).pick(dlg129::kSteelP, 6),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"500 compression bars in C30", 40089,
     Script().set(dlg129::kM, 1000).set(dlg129::kAsp, 300).pick(dlg129::kConcrete, 3).pick(dlg129::kSteelP, 5),
     {}, true},
    {"a of zero", 40027, Script().set(dlg129::kM, 100).set(dlg129::kA, 0),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", 40027, Script().set(dlg129::kM, 100).blank(dlg129::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", 40089, Script().set(dlg129::kM, 1000).set(dlg129::kAsp, 300).set(dlg129::kA, 500),
     {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", 40027, Script().set(dlg129::kM, 100).set(dlg129::kA, 600), {"message: 错误！: h不能小于 a ！"}, false},
    {"a' of zero in module 103",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kAp, 0),
     {"message: 错误！: A's待求，a's不能等于0！"},
     false},
    {"a' of zero with A's in module 104",
     40089,
     Script().set(dlg129::kM, 1000).set(dlg129::kAsp, 300).set(dlg129::kAp, 0),
     {"message: 错误！: A's＞0，a's不能等于0！"},
     false},
    {"no compression steel in module 104",
     40089,
     Script().set(dlg129::kM, 1000).set(dlg129::kAsp, 0).set(dlg129::kAp, 0),
     {"message: 严重错误!: 输入的A's应大于零！"},
     false},
    {"blank a'",
     40027,
     Script().set(dlg129::kM, 100).blank(dlg129::kAp),
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"},
     false},
    {"a' reaching h - a in module 103",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kAp, 460),
     {"message: 错误！: a's必须小于 h-a ！"},
     false},
    {"a' beyond h - a in module 104",
     40089,
     Script().set(dlg129::kM, 1000).set(dlg129::kAsp, 300).set(dlg129::kAp, 470),
     {"message: 错误！: a's必须小于 h-a ！"},
     false},
    // h0 - a' = 1 mm: As = 100×10^6/(270 × 1) = 370370.4 mm² is beyond its F7.1; the
    // field widens and the result is shown, no longer refused.
    {"a' just below h - a", 40027, Script().set(dlg129::kM, 100).set(dlg129::kAsp, 100).set(dlg129::kAp, 459),
     {}, true},
    {"a' well below h - a", 40027, Script().set(dlg129::kM, 100).set(dlg129::kAsp, 100).set(dlg129::kAp, 400),
     {}, true},
    {"blank A's in module 103",
     40027,
     Script().set(dlg129::kM, 100).blank(dlg129::kAsp),
     {"message: 严重错误!: 输入的A's不能小于零！"},
     false},
    {"b too wide for the file",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kB, 12345),
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"},
     false},
    {"h too wide for the file",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kH, 10000),
     {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"},
     false},
    {"a too wide for the file",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kH, 3000).set(dlg129::kA, 1000),
     {"message: 错误！: 输入的 a 不能大于允许值 999 mm！"},
     false},
    {"a' too wide for the file",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kH, 3000).set(dlg129::kAp, 1000),
     {"message: 错误！: 输入的数据太大，输入数据文件不能保存！"},
     false},
    {"moment too wide for the file",
     40027,
     Script().set(dlg129::kM, 1234567890),
     {"message: 严重错误!: 输入的弯矩设计值太大！"},
     false},
    {"As too wide for the file", 40089, Script().set(dlg129::kM, "1e9").set(dlg129::kAsp, 300),
     {"message: 严重错误!: 输入的As太大！"}, false},
    {"A's too wide for the file",
     40027,
     Script().set(dlg129::kM, 100).set(dlg129::kAsp, "1e10"),
     {"message: 严重错误!: 输入的A's太大！"},
     false},
};

// ------------------------------------------------------------------ the least ratio by the clauses

// The least ratio of the tension bars worked here from GB 50010, independently of the
// program: 0.2 % and 45 ft/fy % (8.5.1) without seismic design; at the beam end of
// 11.3.1 the support column of Table 11.3.6-1: 0.40 % and 80 ft/fy % for grade one,
// 0.30 % and 65 ft/fy % for grade two, 0.25 % and 55 ft/fy % for grades three and four;
// the larger of each pair, on b h. The check (104) stops below it; C30 (ft 1.43) or C60
// (ft 2.04) with 400 MPa bars (fy 360), b 250, h 500, A's 226 at 40.
struct LeastRatioCase {
  const char* name;
  int grade;  // 1 to 4, 5 without seismic design
  int concrete;
  double as;
};
void PrintTo(const LeastRatioCase& c, std::ostream* os) { *os << c.name; }

const LeastRatioCase kLeastRatioCases[] = {
    {"no seismic design, above 0.2 %", 5, 3, 260},  {"no seismic design, below 0.2 %", 5, 3, 240},
    {"grade one, below 0.40 %", 1, 3, 480},          {"grade one, above 0.40 %", 1, 3, 520},
    {"grade one in C60, below 80 ft/fy", 1, 9, 560}, {"grade one in C60, above 80 ft/fy", 1, 9, 580},
    {"grade two, below 0.30 %", 2, 3, 360},          {"grade two, above 0.30 %", 2, 3, 390},
    {"grade three, below 0.25 %", 3, 3, 300},        {"grade three, above 0.25 %", 3, 3, 320},
    {"grade four, below 0.25 %", 4, 3, 300},         {"grade four, above 0.25 %", 4, 3, 320},
};

void check_least_ratio(const LeastRatioCase& c) {
  const double ft = c.concrete == 3 ? 1.43 : 2.04, fy = 360.0;
  const double pairs[][2] = {{0.004, 0.80}, {0.003, 0.65}, {0.0025, 0.55}, {0.0025, 0.55}, {0.002, 0.45}};
  const double rho_min = std::max(pairs[c.grade - 1][0], pairs[c.grade - 1][1] * ft / fy);
  const bool stops = c.as / (250.0 * 500.0) < rho_min;
  const ProgramRun run = run_in_process(
      "menu 40089\n" +
      section(250, 500, 40, 40, c.concrete, 4, 4).pick(dlg129::kSeismicGrade, c.grade).set(dlg129::kM, std::to_string(c.as))
          .set(dlg129::kAsp, 226).str() +
      Script().button(dlg129::kCalculate).print(dlg::kResult).str());
  EXPECT_EQ(run.transcript.find("此梁承载力为0！") != std::string::npos, stops) << run.transcript;
}
ZOQ_CASE_TESTS(DoublyLeastRatio, TensionBarsHeldToTheLeastRatioOfTheClauses, kLeastRatioCases, check_least_ratio);

// ------------------------------------------------------------------ the seismic beam end by the clauses

// A frame beam end in seismic design, taken at its hogging end (As the top bars, A's
// the bottom bars), worked here from GB 50010: the bottom bars at least 0.5 of the top
// bars at grade one, 0.3 at grades two and three (11.3.6-2); each face at least 2φ14 at
// grades one and two, 2φ12 at three and four (11.3.7); the top bars at least the support
// column of Table 11.3.6-1. The design (103) raises to them; the check (104) says where
// they are not met. b 250, h 500, a = a' = 40, C30, 400 MPa bars; the design's M is
// chosen so that with the A's typed x ≤ 2a' and As = γRE M / (fy (h0 - a')) (6.2.14,
// 11.1.6), which the test works out again.
struct SeismicEndCase {
  const char* name;
  int grade;      // 1 to 4, 5 without seismic design
  double asp;     // A's typed
  double as;      // As that M asks for (103) or As typed (104)
  int b = 250, h = 500;
};
void PrintTo(const SeismicEndCase& c, std::ostream* os) { *os << c.name; }

double through_bars(int grade) { return grade <= 2 ? 2 * 3.14159265 / 4 * 14 * 14 : 2 * 3.14159265 / 4 * 12 * 12; }
double bottom_over_top(int grade) { return grade == 1 ? 0.5 : grade <= 3 ? 0.3 : 0.0; }

const SeismicEndCase kSeismicEndDesigns[] = {
    {"grade one, bottom bars 0.45 of the top", 1, 540, 1200}, {"grade one, at 0.5", 1, 600, 1200},
    {"grade one, 0.55", 1, 660, 1200},                         {"grade two, 0.27", 2, 270, 1000},
    {"grade two, at 0.3", 2, 300, 1000},                       {"grade two, 0.33", 2, 330, 1000},
    {"grade three, 0.27", 3, 270, 1000},                       {"grade three, 0.33", 3, 330, 1000},
    {"grade four, below 2φ12", 4, 200, 800},                   {"grade four, above 2φ12", 4, 240, 800},
    {"grade one, 0.5 As below 2φ14", 1, 300, 600},             {"grade one, above 2φ14", 1, 320, 600},
    {"no seismic design", 5, 300, 1000},
};

void check_seismic_end_design(const SeismicEndCase& c) {
  const double fy = 360.0, fc = 14.3, b = c.b, h0 = c.h - 40.0, arm = h0 - 40.0;
  const double gamma = c.grade <= 4 ? 0.75 : 1.0;
  char m[32];
  std::snprintf(m, sizeof m, "%.2f", c.as * fy * arm / gamma / 1.0e6);
  const double md = std::atof(m) * 1.0e6 * gamma;
  const double alphas = (md - fy * c.asp * arm) / (fc * b * h0 * h0);
  ASSERT_LE(h0 * (1.0 - std::sqrt(1.0 - 2.0 * alphas)), 80.0) << "x ≤ 2a' is the row's premise";
  double as = md / (fy * arm), asp = c.asp;
  const double least[] = {0.004, 0.003, 0.0025, 0.0025, 0.002};
  as = std::max(as, least[c.grade - 1] * b * c.h);
  if (c.grade <= 4) {
    as = std::max(as, through_bars(c.grade));
    asp = std::max({asp, bottom_over_top(c.grade) * as, through_bars(c.grade)});
  }
  char asp_typed[16];
  std::snprintf(asp_typed, sizeof asp_typed, "%.1f", c.asp);
  const ProgramRun run = run_in_process(
      "menu 40027\n" +
      section(c.b, c.h, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, c.grade).set(dlg129::kM, m)
          .set(dlg129::kAsp, asp_typed).str() +
      Script().button(dlg129::kCalculate).print(dlg::kResult2).str());
  const size_t at = run.transcript.find("1026: As=");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const size_t at_asp = run.transcript.find(";A\"s=", at);
  ASSERT_NE(at_asp, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + 9, nullptr), as, 0.06 + 1e-4 * as) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at_asp + 5, nullptr), asp, 0.06 + 1e-4 * asp) << run.transcript;
}
ZOQ_CASE_TESTS(DoublySeismicEndDesign, DesignRaisesTheBarsOfTheBeamEnd, kSeismicEndDesigns, check_seismic_end_design);

const SeismicEndCase kSeismicEndChecks[] = {
    {"grade one, 0.495", 1, 990, 2000},          {"grade one, at 0.5", 1, 1000, 2000},
    {"grade one, 0.505", 1, 1010, 2000},         {"grade two, 0.295", 2, 590, 2000},
    {"grade two, at 0.3", 2, 600, 2000},         {"grade two, 0.305", 2, 610, 2000},
    {"grade three, 0.295", 3, 590, 2000},        {"grade three, 0.305", 3, 610, 2000},
    {"grade four, below 2φ12", 4, 226.1, 2000},  {"grade four, at 2φ12", 4, 226.2, 2000},
    {"grade one, A's below 2φ14", 1, 300, 560},   {"grade one, A's above 2φ14", 1, 307.9, 560},
    // 200 × 300: 0.40 % of b h is 240, so that the top bars reach the through bars' rule.
    {"grade one, As below 2φ14", 1, 300, 280, 200, 300}, {"grade one, As above 2φ14", 1, 310, 310, 200, 300},
    {"no seismic design", 5, 100, 2000},
};

void check_seismic_end_check(const SeismicEndCase& c) {
  const bool short_of = c.grade <= 4 && (c.asp < bottom_over_top(c.grade) * c.as || c.as < through_bars(c.grade) ||
                                         c.asp < through_bars(c.grade));
  char asp_typed[16], as_typed[16];
  std::snprintf(asp_typed, sizeof asp_typed, "%.1f", c.asp);
  std::snprintf(as_typed, sizeof as_typed, "%.1f", c.as);
  const ProgramRun run = run_in_process(
      "menu 40089\n" +
      section(c.b, c.h, 40, 40, 3, 4, 4).pick(dlg129::kSeismicGrade, c.grade).set(dlg129::kM, as_typed)
          .set(dlg129::kAsp, asp_typed).str() +
      Script().button(dlg129::kCalculate).print(dlg::kResult).print(dlg::kResult2).str());
  ASSERT_NE(run.transcript.find("能承担弯矩Mu="), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("1025: 梁端纵筋不满足抗震构造要求") != std::string::npos, short_of) << run.transcript;
}
ZOQ_CASE_TESTS(DoublySeismicEndCheck, CheckSaysWhereTheBeamEndFallsShort, kSeismicEndChecks, check_seismic_end_check);

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                        Script().button(dlg129::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, files_of(c.menu).input);
  // This dialog routine has no closing box: the count alone decides.
  EXPECT_EQ(run.transcript.find("请改正错误后"), std::string::npos) << run.transcript;
}
ZOQ_READ_BACK_CASES(Doubly, kInputCases, check_read_back);

TEST(DoublyDialog, DefaultsThenTheValuesOfTheInputDataFile) {
  ProgramRun run = run_program(Script()
                                   .menu(40027)
                                   .print(dlg129::kB)
                                   .print(dlg129::kH)
                                   .print(dlg129::kA)
                                   .print(dlg129::kAp)
                                   .print(dlg129::kConcrete)
                                   .print(dlg129::kSteel)
                                   .print(dlg129::kSteelP)
                                   .print(dlg129::kSeismicGrade)
                                   .draw(dlg::kPreview)
                                   .set(dlg129::kB, 300)
                                   .set(dlg129::kH, 700)
                                   .set(dlg129::kA, 60)
                                   .set(dlg129::kAp, 35)
                                   .pick(dlg129::kConcrete, 4)
                                   .pick(dlg129::kSteel, 5)
                                   .pick(dlg129::kSteelP, 3)
                                   .pick(dlg129::kSeismicGrade, 3)
                                   .set(dlg129::kM, "420.5")
                                   .set(dlg129::kAsp, 628)
                                   .button(dlg129::kCalculate)
                                   .button(dlg129::kClose)
                                   .menu(40027)
                                   .print(dlg129::kB)
                                   .print(dlg129::kH)
                                   .print(dlg129::kA)
                                   .print(dlg129::kAp)
                                   .print(dlg129::kConcrete)
                                   .print(dlg129::kSteel)
                                   .print(dlg129::kSteelP)
                                   .print(dlg129::kSeismicGrade)
                                   .print(dlg129::kM)
                                   .print(dlg129::kAsp)
                                   .draw(dlg::kPreview));
  // Defaults, and their preview as the dialog opens.
  EXPECT_NE(run.transcript.find("1086: 200\n> print 1089\n1089: 500\n> print 1057\n1057: 40\n> print 1059\n1059: 40\n"
                                "> print 1035\n1035: C25\n> print 1036\n1036: 300\n> print 1039\n1039: 300\n"
                                "> print 1037\n1037: 非抗震\n> print draw 1003\ndraw 1003: 7 items"),
            std::string::npos)
      << run.transcript;
  // The file written by the calculation fills the dialog again, with the preview.
  EXPECT_NE(run.transcript.find("1086: 300\n> print 1089\n1089: 700\n> print 1057\n1057: 60\n> print 1059\n1059: 35\n"
                                "> print 1035\n1035: C35\n> print 1036\n1036: 500\n> print 1039\n1039: 335\n"
                                "> print 1037\n1037: 三级抗震\n> print 1015\n1015: 420.50\n> print 1021\n"
                                "1021: 628.0\n> print draw 1003\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 350.00 150.00 650.00 850.00"), std::string::npos) << run.transcript;
  EXPECT_EQ(
      read_lines(run.file("zoq-0103.TXT")),
      (std::vector<std::string>{" 300, 700,  35, 500, 335,   3,      420.50, 60, 35,       628.0",
                                " 这是ZOQ-BM屏幕交互输入形成的输入数据文件", "IB,IH,ICS,ISS,JSB,KDZ,XM2,IA,IAB,ASB"}));
}

TEST(DoublyDialog, PreviewFollowsTheFields) {
  ProgramRun run = run_program(Script()
                                   .menu(40089)
                                   .set(dlg129::kB, 400)
                                   .set(dlg129::kH, 600)
                                   .draw(dlg::kPreview)
                                   .print(dlg::kResult)
                                   .raw("print size"));
  EXPECT_NE(run.transcript.find("rectangle 300.00 200.00 700.00 800.00"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。\n> print size\nsize: 135"), std::string::npos) << run.transcript;
}

TEST(DoublyDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(40027)
                                   .raw("print title")
                                   .raw("print size")
                                   .set(dlg129::kM, 150)
                                   .button(dlg129::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .raw("print size")
                                   .button(dlg129::kClose)
                                   .menu(40028)
                                   .raw("print window")
                                   .raw("close child")
                                   .menu(40089)
                                   .raw("print title")
                                   .print(dlg129::kInputGroup)
                                   .print(dlg129::kMLabel)
                                   .print(dlg129::kAspNote)
                                   .set(dlg129::kM, 1000)
                                   .set(dlg129::kAsp, 300)
                                   .button(dlg129::kCalculate)
                                   .print(dlg::kResult2)
                                   .button(dlg129::kClose)
                                   .menu(40090)
                                   .raw("print window")
                                   .raw("close child"));
  EXPECT_NE(run.transcript.find("title: ZOQ-103双筋矩形截面梁正截面配筋计算\n> print size\nsize: 135"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 300"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：双筋梁正截面设计.out\n|  b=  200; h=  500;"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("title: ZOQ-104双筋矩形截面梁正截面承载力复核\n> print 1013\n1013: 纵筋面积(输入)\n"
                                "> print 1014\n1014: As/mm^2\n> print 1032\n1032: \n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1026: 双筋梁能承担弯矩Mu="), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：双筋梁正截面复核.out\n|  b=  200; h=  500;"), std::string::npos)
      << run.transcript;
}

class SeismicGradeList : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(
        DialogBuilder(901, "list", 300, 200).add(1037, ControlKind::Menu, "", 10, 10, 60, 12).build());
    WDialogLoad(901);
  }
  const FieldValue& field() { return kit().current_dialog()->fields.at(1037); }
};

TEST_F(SeismicGradeList, CodesAndPositions) {
  int code = 0;
  // Nothing selected yet.
  GTCOMBDZ(1037, kSeismicGradeList, code);
  EXPECT_EQ(code, 1);
  STCOMBDZ(3, 1037, kSeismicGradeList);
  EXPECT_EQ(field().items, (std::vector<std::string>{"一级抗震", "二级抗震", "三级抗震", "四级抗震", "非抗震  "}));
  EXPECT_EQ(field().selected, 3);
  STCOMBDZ(5, 1037, kSeismicGradeList);
  GTCOMBDZ(1037, kSeismicGradeList, code);
  EXPECT_EQ(code, 5);
  // A code outside 1 to 5 selects the first grade.
  STCOMBDZ(9, 1037, kSeismicGradeList);
  EXPECT_EQ(field().selected, 1);
  GTCOMBDZ(1037, kSeismicGradeList, code);
  EXPECT_EQ(code, 1);
}

}  // namespace
}  // namespace zoq::test::doubly_test
